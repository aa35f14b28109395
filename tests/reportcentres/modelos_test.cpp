// The module's templates: each loads and prepares over tables of the fields it reads, and the product centre's
// tables print by their captions, the total rows bold.
#include "ModeloRelatorios.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/Template.h"
#include "reportcentres/dmRelUG.h"
#include <QList>
#include <QRegularExpression>
#include <QVariant>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace {

using teste::SessaoCentro;

// Fixture of the template tests: the session is opened over the order fixture before each test, so
// a TdmRelUG can be created at once. Tests that need particular rows build their own memory tables
// or change the fixture's products.
class Modelos : public SessaoCentro {
protected:
    void SetUp() override { Abre(teste::FixturePedidos()); }
};

// Every field a template names, by dataset.
std::map<QString, QSet<QString>> CamposDoModelo(const report::Report& r)
{
    std::map<QString, QSet<QString>> campos;
    // Matches a reference such as <Dados."COLUNA1">: capture 1 is the data set, Dados, and capture
    // 2 the field, COLUNA1. A data set name with a dot or a closing angle bracket in it would not
    // match. The expression is static so that it is compiled once for all calls.
    static const QRegularExpression ref("<([^>.]+)\\.\"([^\"]+)\">");
    // Adds every reference found in one expression, since a single text can name several fields.
    // The set drops repeats, so a field used in ten objects still becomes one column.
    const auto anota = [&](const QString& texto) {
        for (auto it = ref.globalMatch(texto); it.hasNext();) {
            const auto m = it.next();
            campos[m.captured(1)].insert(m.captured(2));
        }
    };
    for (const auto& b : r.Bands()) {
        anota(b->GroupKey);
        anota(b->PrintWhen);
        for (const auto& o : b->Objects()) {
            // An object bound directly to a field has no reference in its text for the expression
            // to find, so the pair is added here. Both halves must be filled, otherwise a nameless
            // table or column would be created.
            if (!o->DataSetName.isEmpty() && !o->DataField.isEmpty()) campos[o->DataSetName].insert(o->DataField);
            anota(o->Text);
            anota(o->PrintWhen);
            anota(o->BoldWhen);
        }
    }
    return campos;
}

// The template prepared over one-row tables of the fields it reads (the tables stay alive in `tabelas`).
std::unique_ptr<report::Report> PreparaSobreSeusCampos(TdmRelUG& m, const QString& nome,
                                                       std::vector<std::unique_ptr<db::MemTable>>& tabelas)
{
    // The fields are gathered from the same report instance that is then prepared, so the tables
    // match exactly what this instance reads.
    std::unique_ptr<report::Report> r = m.ModeloRelatorio(nome);
    for (const auto& [ds, campos] : CamposDoModelo(*r)) {
        if (ds == "Empresa") continue;
        auto t = std::make_unique<db::MemTable>(ds);
        int n = 0;
        // The template's name for the field goes to the caption, while the column itself is called
        // CAMPO1, CAMPO2 and so on. Preparing therefore works only if the report finds columns by
        // DisplayLabel. The set has no fixed order, so a number may fall on another field in the
        // next run, which changes nothing.
        for (const QString& c : campos)   // reached by caption, as the product centre's tables are
            t->AddField(QString("CAMPO%1").arg(++n), db::FieldType::ftString, 60).DisplayLabel = c;
        t->CreateDataSet();
        // One row is posted with no values, so that data bands have a record to print and the
        // expressions are evaluated over blank fields.
        t->Append();
        t->Post();
        // The report receives a plain pointer and the table then moves into the caller's vector.
        // Moving the unique_ptr does not move the table, so the pointer stays valid for as long as
        // the caller keeps the vector.
        r->SetDataSet(ds, t.get());
        tabelas.push_back(std::move(t));
    }
    // Comes after the loop because preparing reads all the data sets bound above.
    r->Prepare();
    return r;
}

TEST_F(Modelos, CadaModeloPreparaSobreSeusCampos)
{
    TdmRelUG m;
    for (const QString& nome : TdmRelUG::NomesModelos()) {
        // This first instance serves the checks of name, options and variables; it is replaced
        // below by one bound to tables and prepared.
        std::unique_ptr<report::Report> r = m.ModeloRelatorio(nome);
        EXPECT_EQ(r->Name, nome);
        EXPECT_FALSE(r->OptionsName.isEmpty()) << nome.toStdString();
        // The space that begins " Relatorio" is part of the variable's name and has to be kept.
        for (const char* v : {" Relatorio", "DataIni", "DataFim", "VarNroPedido"})
            EXPECT_TRUE(r->HasVariable(v)) << nome.toStdString() << " " << v;
        std::vector<std::unique_ptr<db::MemTable>> tabelas;
        // An exception becomes a failure that names the template, and the loop goes on, so one run
        // reports all the templates that do not prepare.
        try {
            r = PreparaSobreSeusCampos(m, nome, tabelas);
            EXPECT_GE(r->Prepared().PageCount(), 1) << nome.toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << nome.toStdString() << ": " << e.what();
        }
    }
}

// Every caption of every template prints whole in its box, and nothing prints past the right margin.
TEST_F(Modelos, LegendasInteirasDentroDaMargem)
{
    TdmRelUG m;
    for (const QString& nome : TdmRelUG::NomesModelos()) {
        // Declared before the report so that it is destroyed after it: the report holds plain
        // pointers to these tables.
        std::vector<std::unique_ptr<db::MemTable>> tabelas;
        std::unique_ptr<report::Report> r = PreparaSobreSeusCampos(m, nome, tabelas);
        for (const auto& p : r->Prepared().Pages)
            for (const auto& item : p.items) {
                // The limit is the page width less the right margin, with 0.01 mm of slack for
                // rounding. On a page 210 mm wide with a margin of 10 mm, an item may end at
                // 200.01 mm.
                EXPECT_LE(item.rect.right(), p.size.width() - r->Page.RightMargin + 0.01)
                    << nome.toStdString() << ": " << item.objectName.toStdString();
                // Only fixed captions are judged for clipping; texts that come from fields depend
                // on the data and are left to other tests.
                if (item.type == report::PageItem::Type::Text && item.objectKind == "Label" && !item.text.isEmpty()) {
                    // Receives the width the text needs. It only feeds the failure message, beside
                    // the width of the box; the verdict itself comes from item.clip.
                    double precisa = 0;
                    report::BreakLines(item.text, item.font, 0, false, &precisa);
                    EXPECT_FALSE(item.clip) << nome.toStdString() << ": " << item.objectName.toStdString() << " \""
                                            << item.text.toStdString() << "\" " << item.rect.width() << " mm of "
                                            << precisa << " mm";
                }
            }
    }
}

// The order lists print a long customer name whole: the name wraps in its column and the row grows.
TEST_F(Modelos, NomeDoClienteInteiroNasListasDePedidos)
{
    // The name has 54 characters, so it fits the 60 of the column created below and any cut seen
    // in the print comes from the layout, not from the table.
    const QString nome = QString::fromUtf8("COMERCIAL DEMONSTRAÇÃO DE FERRAGENS E FERRAMENTAS LTDA");
    TdmRelUG m;
    for (const char* modelo : {"frPedidoPorNro", "frPedidoPorItem", "frPedidoPorEmissao", "frPedidoPorEntrega",
                               "frPedidoPorVendedor"}) {
        std::unique_ptr<report::Report> r = m.ModeloRelatorio(modelo);
        std::vector<std::unique_ptr<db::MemTable>> tabelas;
        // Built here and not through PreparaSobreSeusCampos because the columns must carry their
        // real names: the customer is filled in by looking up CLIENTE, which would not be found
        // among CAMPO1, CAMPO2.
        for (const auto& [ds, campos] : CamposDoModelo(*r)) {
            if (ds == "Empresa") continue;
            auto t = std::make_unique<db::MemTable>(ds);
            for (const QString& c : campos)
                t->AddField(c, db::FieldType::ftString, 60);
            t->CreateDataSet();
            t->Append();
            // FindField gives null for a table without this column, so only the data sets that
            // print a customer receive the name.
            if (db::Field* f = t->FindField("CLIENTE")) f->SetAsString(nome);
            t->Post();
            r->SetDataSet(ds, t.get());
            tabelas.push_back(std::move(t));
        }
        r->Prepare();
        int achados = 0;
        for (const auto& p : r->Prepared().Pages)
            for (const auto& item : p.items)
                if (item.objectName == "frmeCLIENTE") {
                    ++achados;
                    EXPECT_FALSE(item.clip) << modelo;
                    // Wrapping puts line breaks into the prepared text. They are turned back into
                    // spaces, on a copy since the item is const, so the comparison fails if a word
                    // is lost but not because of where the lines break.
                    EXPECT_EQ(QString(item.text).replace('\n', ' ').simplified(), nome) << modelo;
                }
        // Without this count the test would pass when the object is missing, as the checks in the
        // loop would never run.
        EXPECT_EQ(achados, 1) << modelo;
    }
}

TEST_F(Modelos, TabelaDoCentroDeProdutosPelasLegendas)
{
    db::MemTable t("mtFabricante");
    // These captions are the key by which the template finds the columns, so spelling and accents
    // matter. The last one ends in two no-break spaces, which belong to the caption.
    const char* const legendas[] = {"Fabricante", "Data", "Documento", "Código", "Cliente/Fornecedor", "Produto",
                                    "Vendedor", "Qtde. Total", "Valor Unit.", "Valor Total\u00a0\u00a0"};
    int i = 0;
    for (const char* l : legendas) {
        // Names follow the position: DESCRICAO first, then COLUNA1 to COLUNA9. Nothing in the
        // names tells the report which column is which; the captions do.
        db::Field& f = t.AddField(i == 0 ? QString("DESCRICAO") : QString("COLUNA%1").arg(i), db::FieldType::ftString, 40);
        f.DisplayLabel = QString::fromUtf8(l);
        ++i;
    }
    t.CreateDataSet();
    for (const QStringList& linha : {QStringList{"ACME", "04/03/2024", "000501", "P1", "ALFA", "PARAFUSO", "CARLOS", "2", "10", "20"},
                                     QStringList{"TOTAL >>", "", "", "", "", "", "", "2", "", "20"}}) {
        t.Append();
        for (int c = 0; c < linha.size(); ++c) t.Fields(c).SetAsString(linha[c]);
        t.Post();
    }
    TdmRelUG m;
    std::unique_ptr<report::Report> r = m.ModeloRelatorio("frProdutoPorFabricante");
    // Connects the table to the report under the name its template uses, and so has to come before
    // Prepare.
    CarregaAliasDescription(t, *r, "RelProdutoPorFabricante");
    r->Prepare();
    QStringList negrito, normal;
    // Sorts the texts of the first page by weight, so the total row can be told from the detail
    // row. Two rows fit on that page.
    for (const auto& item : r->Prepared().Pages.at(0).items)
        if (item.type == report::PageItem::Type::Text) (item.font.Bold ? negrito : normal) << item.text;
    EXPECT_TRUE(negrito.contains("TOTAL >>"));
    EXPECT_TRUE(normal.contains("ACME"));
    EXPECT_TRUE(normal.contains("PARAFUSO"));
    // The cell was stored as the text 20, so this also shows that the template formats the amount
    // with two decimals and a comma.
    EXPECT_TRUE(normal.contains("20,00"));
}

TEST_F(Modelos, ProdutosPorOrigem)
{
    // P1 gets an origin that prints with a description and a stock of 12, which must come out as
    // 12,00. P2 gets origin 9, whose heading is checked by its code alone.
    Executa("update ACEC1101 set COM_FAB_S_FS = '1', ESTOQUE = 12 where CODIGO = 'P1'");
    Executa("update ACEC1101 set COM_FAB_S_FS = '9' where CODIGO = 'P2'");
    // The report is opened through the global pointer. There is no delete here because the module
    // is expected to be gone, and the pointer null, once the viewer closes.
    dmRelUG = new TdmRelUG();
    // Ordering by origin first keeps the products of one origin together, as a heading per origin
    // requires.
    dmRelUG->quProdPorOrigem.SetSQLText("select * from ACEC1101 order by COM_FAB_S_FS, CODIGO");
    dmRelUG->quProdPorOrigem.Open();
    const QString pdf = PdfDoVisualizador([] { dmRelUG->AbreFrPorOrigem("", "P1", "P2", "", ""); }, "origem.pdf");
    EXPECT_FALSE(dmRelUG);
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"Cód. Produto de: P1 até: P2;", "Origem: 1 - MATÉRIA PRIMA COMPRADA", "Origem: 9", "ESTOQUE ATUAL",
                          "12,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

} // namespace

namespace {

// A table of the product centre's shape: DESCRICAO and COLUNA1 to COLUNA30.
std::unique_ptr<db::MemTable> Dados(const QList<QStringList>& linhas)
{
    auto t = std::make_unique<db::MemTable>("Dados");
    t->AddField("DESCRICAO", db::FieldType::ftString, 100);
    // With DESCRICAO this makes 31 columns, so a row in the calls below may have up to 31 cells.
    for (int i = 1; i <= 30; ++i) t->AddField(QString("COLUNA%1").arg(i), db::FieldType::ftString, 30);
    t->CreateDataSet();
    for (const QStringList& l : linhas) {
        t->Append();
        // A shorter row leaves its remaining columns unset: {"CURVA A"} fills DESCRICAO alone.
        for (int i = 0; i < l.size(); ++i) t->Fields(i).SetAsString(l[i]);
        t->Post();
    }
    return t;
}

// Builds the single row of filters that the templates test in their conditions. Filters not listed
// by the caller stay unset, which stands for not chosen.
std::unique_ptr<db::MemTable> Filtros(const QList<std::pair<const char*, const char*>>& valores)
{
    auto t = std::make_unique<db::MemTable>("Filtros");
    for (const char* c : {"DATA", "PRODUTO", "TIPO_OP", "CLIENTE", "FILIAL", "SERIE", "GRUPO", "FORNECEDOR", "VENDEDOR",
                          "COMPRADOR", "ORDENACAO", "COLECAO", "CIDADE", "RAMO", "ExibirVendedor", "ExibirTotalizador",
                          "ExibirCsFinSobreVlrVenda", "ExibirTransporte", "ExibirCidade"})
        t->AddField(c, db::FieldType::ftString, 60);
    t->CreateDataSet();
    t->Append();
    for (const auto& [c, v] : valores) t->FieldByName(c).SetAsString(v);
    t->Post();
    return t;
}

// What a prepared report shows, split by font weight. Tem compares whole item texts, so "Vendedor"
// is not found inside a longer text.
struct Impresso {
    QStringList negrito, normal;
    int sombras = 0;
    bool Tem(const QString& s) const { return negrito.contains(s) || normal.contains(s); }
};

Impresso Imprime(report::Report& r)
{
    r.Prepare();
    Impresso i;
    for (const auto& p : r.Prepared().Pages)
        for (const auto& item : p.items) {
            if (item.type == report::PageItem::Type::Text) (item.font.Bold ? i.negrito : i.normal) << item.text;
            // Counts filled rectangles; one without a valid background colour is just an outline
            // and is left out.
            if (item.type == report::PageItem::Type::Rect && item.background.isValid()) ++i.sombras;
        }
    return i;
}

TEST_F(Modelos, CurvasEFaturamentoDoCentroDeProdutos)
{
    // Pins the size of the template list: adding or removing a template means changing this
    // number.
    EXPECT_EQ(TdmRelUG::NomesModelos().size(), 34);
    TdmRelUG m;
    auto dados = Dados({{"CURVA A"}, {"P1 PARAFUSO", "100,00"}, {"TOTAL GERAL", "100,00"}});
    // The same data is printed without and with a branch. Comparing Tem with the condition checks
    // both directions: the caption must be absent for "" and present for "01".
    for (const char* filial : {"", "01"}) {
        auto filtros = Filtros({{"FILIAL", filial}});
        std::unique_ptr<report::Report> r = m.ModeloRelatorio("fABCItem");
        r->SetDataSet("Dados", dados.get());
        r->SetDataSet("Filtros", filtros.get());
        const Impresso i = Imprime(*r);
        EXPECT_TRUE(i.negrito.contains("CURVA A"));
        EXPECT_TRUE(i.negrito.contains("TOTAL GERAL"));
        EXPECT_TRUE(i.normal.contains("P1 PARAFUSO"));
        EXPECT_EQ(i.Tem("Est. Filial"), QString(filial) == "01") << filial;
    }
    // One filter table serves both reports that follow; the rows in dados are shared too, as
    // preparing a report only reads them.
    auto filtros = Filtros({{"ExibirVendedor", "1"}});
    std::unique_ptr<report::Report> c = m.ModeloRelatorio("fABCCliente");
    c->SetDataSet("Dados", dados.get());
    c->SetDataSet("Filtros", filtros.get());
    EXPECT_TRUE(Imprime(*c).Tem("Vendedor"));
    std::unique_ptr<report::Report> mes = m.ModeloRelatorio("fFATMes");
    mes->SetDataSet("Dados", dados.get());
    mes->SetDataSet("Filtros", filtros.get());
    EXPECT_TRUE(Imprime(*mes).Tem("Página: 1 de 1"));
}

TEST_F(Modelos, FaturamentoDiarioMargemDoDocumento)
{
    TdmRelUG m;
    auto dia = std::make_unique<db::MemTable>("dsFatDiariaCr");
    for (const char* c : {"Documento", "Serie", "Data", "Pedido", "Codigo", "Descricao", "Qtde", "Desconto", "VlrVenda",
                          "VlrCusto", "CsFin", "CsFinSobreVlrVenda", "VlrMargem", "VlrMargemCsFin", "VlrMargemPerc",
                          "VlrMargemPercCsFin", "ContasAReceber", "Vendedor", "Cliente", "VlrDocumento", "Dias", "Juros",
                          "TotCs", "VlrCustoTot", "VlrVendaTot", "Identificador", "ExibirVendedor",
                          "ExibirCsFinSobreVlrVenda", "ExibirTotalizadores"}) {
        // The type follows the name: Vlr and Cs prefixes and Qtde become numbers, the others text.
        // VlrCusto is therefore a float, while TotCs and Desconto are strings.
        const bool numero = QString(c).startsWith("Vlr") || QString(c).startsWith("Cs") || QString(c) == "Qtde";
        dia->AddField(c, numero ? db::FieldType::ftFloat : db::FieldType::ftString, numero ? 0 : 60);
    }
    dia->CreateDataSet();
    dia->Append();
    const std::pair<const char*, QVariant> linha[] = {{"Documento", "000501"}, {"Codigo", "P1"}, {"Descricao", "PARAFUSO"},
                                                      {"Qtde", 2.0}, {"VlrVenda", 200.0}, {"VlrCusto", 120.0},
                                                      {"CsFin", 6.0}, {"CsFinSobreVlrVenda", 4.0}};
    for (const auto& [c, v] : linha) dia->FieldByName(c).SetValue(v);
    dia->Post();
    // The margin is taken over the cost. With N it is (200 - 120) / 120 = 66,67 %. With S the 4,00
    // of CsFinSobreVlrVenda is deducted as well: (200 - 120 - 4) / 120 = 63,33 %. The 6,00 of
    // CsFin enters neither figure.
    for (const auto& [flag, margem] : {std::pair<const char*, const char*>{"N", "66,67"}, {"S", "63,33"}}) {
        auto filtros = Filtros({{"ExibirTotalizador", "S"}, {"ExibirCsFinSobreVlrVenda", flag}});
        std::unique_ptr<report::Report> r = m.ModeloRelatorio("fFATDiariaCR");
        r->SetDataSet("dsFatDiariaCr", dia.get());
        r->SetDataSet("Filtros", filtros.get());
        const Impresso i = Imprime(*r);
        EXPECT_TRUE(i.normal.contains("100,00")) << flag;      // 200 / 2
        EXPECT_TRUE(i.negrito.contains(margem)) << flag << " " << i.negrito.join('|').toStdString();
    }
}

} // namespace
