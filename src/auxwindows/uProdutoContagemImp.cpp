/*
 * Lays out and previews the stock count report, which takes two shapes from one set of bands. The
 * constructor builds the objects; then either PreparaContagem opens the count's own queries or
 * PreparaSincronia puts a list computed by the caller behind the detail band, and Preview prints.
 * While printing, the detail band's BeforePrint reads the flags those two methods set to decide
 * whether a row appears and, in composed mode, fills the three count cells. One of the two must
 * therefore run between construction and Preview.
 */
#include "auxwindows/uProdutoContagemImp.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "reports/uVisualizadorRelatorio.h"

namespace {

// Row 0 of a count holds its header and the rows above 0 its products, so both statements read one
// table and split it by CGSEQUENCIA.
const char* const kSQLCabecalhoImp = "select * from ACEM16CG where CGSEQUENCIA = 0 and CGCODIGO = :CGCODIGO";
// in simple mode count 2 lists what differed after count 1, count 3 what differed after count 2
const char* const kSQLItensImp =
    "select cg.*, pr.DESCRICAO, pr.ESTOQUE, pr.PRCUSTOMEDIO, pr.PCO_VENDA, pr.UNIDADE_MEDIDA, pr.PRPOSICIONAMENTO,\n"
    "  pr.PRCODIGOFORNECEDOR\n"
    "from ACEM16CG cg join ACEC1101 pr on pr.CODIGO = cg.PRCODIGO\n"
    "where cg.CGSEQUENCIA > 0 and cg.CGCODIGO = :CGCODIGO\n"
    "  and (cast(:SITUACAO as integer) = 0\n"
    "    or (cast(:SITUACAO2 as integer) = 2 and coalesce(cg.CGQUANTIDADEC1, 0) <> coalesce(pr.ESTOQUE, 0))\n"
    "    or (cast(:SITUACAO3 as integer) = 3 and coalesce(cg.CGQUANTIDADEC2, 0) <> coalesce(pr.ESTOQUE, 0)))\n"
    "order by cg.CGCODIGO, cg.CGSEQUENCIA";
const char* const kSQLPrimeirasContagens =
    "select first 3 CGQUANTIDADEC1 from ACEM16CG where PRCODIGO = :PRCODIGO and CGSEQUENCIA > 0\n"
    "order by CGDATAC1, CGCODIGO";

const RegistroInstrucoes instrucoesContagemImp{"TqrProdutoContagemImp", [] {
    return QStringList{kSQLCabecalhoImp, kSQLItensImp, kSQLPrimeirasContagens};
}};

// Formats for Brazil whatever the machine's locale: 1234.5 becomes 1.234,50.
QString Quantidade(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// One column of the sheet, whose title and cell share x and width. A null campo means no field
// stands behind the cell, which then starts as an empty label.
struct ColunaContagem {
    const char* rotulo;
    const char* nomeRotulo;
    const char* nomeTexto;
    const char* campo;
    double x, largura;
};
// Within the 190 mm of an A4 sheet, in 8 points: the code's 11 digits and a description of the register's 40
// characters fit their columns.
const ColunaContagem kColunasContagem[] = {
    {"Código", "qrlaCodigo", "qrteCodigo", "PRCODIGO", 0, 20},
    {"Descrição", "qrlaDescricao", "qrteDescricao", "DESCRICAO", 21, 70},
    {"UN", "qrlaUnidade", "qrteUnidade", "UNIDADE_MEDIDA", 92, 7},
    {"Prateleira", "qrlaPrateleira", "qrtePrateleira", "PRPOSICIONAMENTO", 100, 17},
    {"1º Contagem", "qrlaQtde1", "qrteQtde1", nullptr, 118, 18},
    {"2º Contagem", "qrlaQtde2", "qrteQtde2", nullptr, 137, 18},
    {"3º Contagem", "qrlaQtde3", "qrteQtde3", nullptr, 156, 18},
    {"OK", "qrlaOK", "qrteOK", nullptr, 175, 15},
};
constexpr double kFonteColunas = 8;
// Captions in printing order. Position i here goes with position i of daJanela in
// PreparaSincronia, so moving a caption means moving its index too.
const char* const kFiguras[] = {"Produtos Cadastrados", "Produtos Contados",      "Custo Médio Contado",
                                "Preço Venda Contado",  "% Variação",             "Diferença Sincronização",
                                "Custo Médio Atual",    "Diferença Custo Médio",  "% Variação Custo Médio"};

} // namespace

// Builds the layout for both reports without opening their queries. The preparation methods find
// the objects again by name to fill, enable or disable them, so renaming one here breaks them
// there.
TqrProdutoContagemImp::TqrProdutoContagemImp()
    : report::Report("qrProdutoContagemImp"),
      quContImp(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContImp"),
      quContItImp(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContItImp")
{
    using report::BandKind;
    using report::ObjectKind;
    Title = "Relatório de Contagem do Estoque";
    // The data texts refer to these names and not to the queries themselves, which lets
    // PreparaSincronia put another data set behind quContItImp.
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("quContImp", &quContImp);
    SetDataSet("quContItImp", &quContItImp);
    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 22);
    ti.AddLabel("qrlaTitulo", 60, 1, "Relatório de Contagem do Estoque", 90).Font.Bold = true;
    ti.AddLabel("qrlaEmpresa", 0, 7, "Empresa:", 16);
    ti.AddDataText("qrteEmpresa", 16, 7, 100, "quEmpresa", "NOME");
    ti.AddLabel("qrlaCNPJ", 0, 12, "CNPJ:", 16);
    ti.AddDataText("qrteCNPJ", 16, 12, 60, "quEmpresa", "CICCGC");
    ti.AddLabel("qrlaSistema", 0, 17, "Sistema:  ", 16);
    ti.AddLabel("qrlaNomeSistema", 16, 17, "Morvanto 3", 50);
    ti.AddLabel("qrlaPrograma", 140, 7, "Programa : ", 20);
    ti.AddLabel("qrlaProdutos", 160, 7, "Produtos", 30);
    ti.AddLabel("qrlaDataEmissao", 140, 12, "Data Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdData", 165, 12, 25, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", 140, 17, "Hora Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 165, 17, 25, 5).System = report::SystemKind::Time;

    report::Band& ph = AddBand(BandKind::PageHeader, "qrbnCabecalhoPagina", 7);
    ph.AddLabel("qrlaContagem", 0, 1, "Contagem", 18).Font.Bold = true;
    ph.AddDataText("qrteContagem", 19, 1, 20, "quContImp", "CGCODIGO").Mask = "000000";
    ph.AddLabel("qrlaResponsavel", 45, 1, "Responsável", 22).Font.Bold = true;
    ph.AddDataText("qrteResponsavel", 68, 1, 60, "quContImp", "CGRESPONSAVELC1");
    ph.AddLabel("qrlaData", 135, 1, "Data", 10).Font.Bold = true;
    ph.AddDataText("qrteData", 146, 1, 40, "quContImp", "CGDATAC1");

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnTitulos", 6);
    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 6);
    det.DataSet = &quContItImp;
    det.FrameSides = 15;
    for (const ColunaContagem& c : kColunasContagem) {
        report::ReportObject& r = cab.AddLabel(c.nomeRotulo, c.x, 1, QString::fromUtf8(c.rotulo), c.largura);
        r.Font.Bold = true;
        r.Font.Size = kFonteColunas;
        report::ReportObject& t = c.campo ? det.AddDataText(c.nomeTexto, c.x, 1, c.largura, "quContItImp", c.campo)
                                          : det.AddLabel(c.nomeTexto, c.x, 1, {}, c.largura);
        t.Font.Size = kFonteColunas;
    }
    // Each separator stands 1 mm left of a column that starts at 118, 137, 156 or 175.
    for (double x : {117.0, 136.0, 155.0, 174.0}) {
        report::ReportObject& l = det.Add(ObjectKind::Shape, QString("qrshLinha%1").arg(int(x)), x, 0, 0.3, 6);
        l.Shape = report::ShapeKind::VerticalLine;
    }
    // hidden unless the simple-mode synchronisation shows them
    for (report::ReportObject* o : {&cab.AddLabel("qrlaPerVar", 156, 1, "% Var.", 18),
                                    &cab.AddLabel("qrlaDifCusto", 175, 1, "Dif.Custo Médio", 15),
                                    &det.AddLabel("qrtePerVar", 156, 1, {}, 18), &det.AddLabel("qrteDifCusto", 175, 1, {}, 15)}) {
        o->Enabled = false;
        o->Font.Size = kFonteColunas;
        o->Font.Bold = o->Parent == &cab;
    }
    // Runs for each detail row; setting imprime to false drops the row. The data set is read from
    // the band at print time because PreparaSincronia may have replaced it since construction.
    det.BeforePrint = [this](report::Band&, bool& imprime) {
        db::DataSet& ds = *FindBand("qrbnDetalhe")->DataSet;
        if (sincronia_) {
            // Only an exact N drops the row; a group with an empty GRINVENTARIO still prints.
            imprime = !(apenasInventario_ && ds.FieldByName("GRINVENTARIO").AsString() == "N");
            return;
        }
        if (simples_)
            return;
        QuantidadesProduto();
        // An absent count leaves its cell blank, while a real zero prints as 0,00. The same flag
        // guards the test below: a product never counted prints even when its stock is 0, whereas
        // a first count of 10 against a stock of 10 drops the row.
        for (int i = 0; i < 3; ++i)
            FindObject(QString("qrteQtde%1").arg(i + 1))->Text = temQtde_[i] ? Quantidade(qtde_[i]) : QString();
        // what the first count already matched is left off the sheet
        imprime = !(temQtde_[0] && qtde_[0] == ds.FieldByName("ESTOQUE").AsFloat());
    };

    report::Band& so = AddBand(BandKind::Summary, "qrbnSumario", 30);
    so.Enabled = false;
    for (int i = 0; i < 9; ++i) {
        // Three figures to a line: i = 4 falls in the middle of the second line, at x = 64 and y =
        // 10.
        const double x = (i % 3) * 64, y = 1 + (i / 3) * 9;
        report::ReportObject& figura = so.AddLabel(QString("qrlaFigura%1").arg(i + 1), x, y, QString::fromUtf8(kFiguras[i]), 38);
        figura.Font.Bold = true;
        figura.Font.Size = kFonteColunas;
        report::ReportObject& valor = so.AddLabel(QString("qrlaValor%1").arg(i + 1), x + 38, y, {}, 24);
        valor.Alignment = report::HAlign::Right;
        valor.Font.Size = kFonteColunas;
    }
    report::Band& rod = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    report::ReportObject& pagina = rod.Add(ObjectKind::SystemData, "qrsdPagina", 160, 1, 30, 5);
    pagina.System = report::SystemKind::PageNumber;
    pagina.Text = "Página: ";
    UsaVisualizador(*this);
}

// Loads temQtde_ and qtde_ for the product on the current row of quContItImp, at the cost of one
// query per row. It reads that member directly, so it does not serve the synchronisation, whose
// rows come from another data set.
void TqrProdutoContagemImp::QuantidadesProduto()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPrimeirasContagens");
    q.SetSQLText(kSQLPrimeirasContagens);
    q.ParamByName("PRCODIGO").SetAsString(quContItImp.FieldByName("PRCODIGO").AsString());
    int i = 0;
    for (q.Open(); !q.Eof() && i < 3; q.Next(), ++i) {
        temQtde_[i] = !q.Fields(0).IsNull();
        qtde_[i] = q.Fields(0).AsFloat();
    }
    // Slots without a row are cleared, or the previous product's counts would show again. qtde_
    // keeps its old number there, so read it only when temQtde_ is true.
    for (; i < 3; ++i)
        temQtde_[i] = false;
}

// Sets up the count sheet. The header has to be opened before the items because, in simple mode,
// its CGSITUACAO picks their filter.
void TqrProdutoContagemImp::PreparaContagem(const QString& contagem)
{
    if (contagem.trimmed().isEmpty())
        MostraAviso("Documento inválido!", true);
    simples_ = dmGlobal->ParamEmpresa("PRCONTAGEM") == "S";
    quContImp.Close();
    quContImp.SetSQLText(kSQLCabecalhoImp);
    quContImp.ParamByName("CGCODIGO").SetAsInteger(contagem.toInt());
    quContImp.Open();
    quContImp.FieldByName("PRCODIGO").DisplayLabel = QString::fromUtf8("Situação Contagem");
    const QString situacao = simples_ ? quContImp.FieldByName("CGSITUACAO").AsString().trimmed() : QString();
    quContItImp.Close();
    quContItImp.SetSQLText(kSQLItensImp);
    quContItImp.ParamByName("CGCODIGO").SetAsInteger(contagem.toInt());
    // Situation 2 keeps the products whose first count differs from the stock, such as 8 counted
    // against 10; situation 3 does the same with the second count. Anything else, and composed
    // mode, gives 0, which applies no such test.
    const int filtro = situacao == "2" || situacao == "3" ? situacao.toInt() : 0;
    for (const char* p : {"SITUACAO", "SITUACAO2", "SITUACAO3"})
        quContItImp.ParamByName(p).SetAsInteger(filtro);
    quContItImp.Open();
    // the simple sheet is filled in by hand
    for (int i = 1; i <= 3; ++i)
        FindObject(QString("qrteQtde%1").arg(i))->Enabled = !simples_;
}

// Turns the layout into the synchronisation report. lista stays the caller's and is only pointed
// to, so it must outlive the preview. It needs the fields named below and those of
// kColunasContagem, plus GRINVENTARIO when apenasInventario is set.
void TqrProdutoContagemImp::PreparaSincronia(db::DataSet& lista, const QStringList& figuras, bool apenasInventario)
{
    sincronia_ = true;
    apenasInventario_ = apenasInventario;
    simples_ = dmGlobal->ParamEmpresa("PRCONTAGEM") == "S";
    // The name and the band both need the new data set: the cells look it up by name, while the
    // band walks its rows.
    SetDataSet("quContItImp", &lista);
    FindBand("qrbnDetalhe")->DataSet = &lista;
    // the page header shrunk to nothing prints nothing: its captions would lie over the column titles
    report::Band& cabecalho = *FindBand("qrbnCabecalhoPagina");
    cabecalho.Height = 0.1;
    for (const auto& o : cabecalho.Objects())
        o->Enabled = false;
    const std::pair<const char*, const char*> titulos[] = {
        {"qrlaQtde1", "Qtde.Atual"}, {"qrlaQtde2", "Contado"}, {"qrlaQtde3", "Diferença"}};
    // Same order as titulos, since one index picks both the title and the field.
    const char* campos[] = {"ESTOQUE", "CGQUANTIDADEC1", "CGDIFERENCA"};
    for (int i = 0; i < 3; ++i) {
        FindObject(titulos[i].first)->Text = QString::fromUtf8(titulos[i].second);
        report::ReportObject* t = FindObject(QString("qrteQtde%1").arg(i + 1));
        // The constructor made these cells plain labels, so the kind has to change before a field
        // can feed them.
        t->Kind = report::ObjectKind::DataText;
        t->DataSetName = "quContItImp";
        t->DataField = campos[i];
        t->Enabled = true;
    }
    FindObject("qrlaOK")->Text.clear();
    report::Band* so = FindBand("qrbnSumario");
    so->Enabled = true;
    // the window's figures in the print's order
    const int daJanela[] = {0, 1, 2, 3, 8, 7, 4, 5, 6};
    // The fifth value, under "% Variação", takes text 8 of the list and the seventh takes text 4.
    // A list shorter than nine leaves blanks, since value() returns an empty text past the end.
    for (int i = 0; i < 9; ++i)
        FindObject(QString("qrlaValor%1").arg(i + 1))->Text = figuras.value(daJanela[i]);
    if (simples_) {
        for (const auto& [nome, campo] : {std::pair{"qrtePerVar", "CGPERVAR"}, std::pair{"qrteDifCusto", "CGDIFERENCAPRECOMEDIO"}}) {
            report::ReportObject* t = FindObject(nome);
            t->Kind = report::ObjectKind::DataText;
            t->DataSetName = "quContItImp";
            t->DataField = campo;
        }
        for (const char* n : {"qrlaPerVar", "qrlaDifCusto", "qrtePerVar", "qrteDifCusto"})
            FindObject(n)->Enabled = true;
        FindObject("qrlaOK")->Enabled = false;
    }
}

void ImprimeContagem(const QString& contagem)
{
    TqrProdutoContagemImp r;
    r.PreparaContagem(contagem);
    r.Preview();
}

// Opens no count query: the rows and the figures come ready from the caller.
void ImprimeSincroniaContagem(db::DataSet& lista, const QStringList& figuras, bool apenasInventario)
{
    TqrProdutoContagemImp r;
    r.PreparaSincronia(lista, figuras, apenasInventario);
    r.Preview();
}
