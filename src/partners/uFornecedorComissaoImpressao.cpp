// The listing and the receipt of the commission tool.
#include "partners/uFornecedorComissaoImpressao.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uFornecedorComissaoCalculo.h"
#include "platform/db/Query.h"
#include "platform/db/DataSet.h"
#include "platform/db/FieldFormat.h"
#include "partners/uServicosParceiros.h"
#include "reports/uRelatorio.h"
#include "shared/uGlobal.h"
#include <QLocale>
#include <algorithm>
#include <QString>
#include <utility>

// Builds three printouts from commission data: a plain listing, a receipt page per row and a
// detailed report grouped by seller and document. The constructors lay out the bands and attach
// handlers that fill the labels by name at print time, so the object names tie layout and handlers
// together. In the detailed report the detail handler adds each row to document, seller and
// overall sums kept in members. The document footer hands its commission to the seller, and the
// seller's total band hands it to the overall figure that the summary prints. Each of these steps
// clears what it has passed on, so the bands have to print in that order, and the option members
// must be set before printing starts.
TqrFornecedorComissaoImp* qrFornecedorComissaoImp = nullptr;

namespace {

// The listing's columns: caption, field, width in mm.
const struct {
    // Captions are stored as UTF-8 literals and are converted with fromUtf8 where the labels are
    // made; the widths also fix the column positions.
    const char* titulo;
    const char* campo;
    double largura;
} colunasListagem[] = {{"Código", "FOCODIGO", 20}, {"Nome", "FONOME", 100}, {"Comissão", "CVVALOR", 30}};

// Gives an empty text when there is no dmGlobal, so a layout can be built without the data module.
QString Empresa(const char* campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// An invalid date gives an empty text, since QDate formats it that way; the year is printed with
// two digits.
QString Data(const QDate& d) { return d.toString("dd/MM/yy"); }

} // namespace

// Starts from the ready-made TqrRelatorio layout, sets its titles and adds the columns to its
// heading and record bands. The caller owns the returned report, but the report keeps a pointer to
// the data set, which has to outlive it.
std::unique_ptr<TqrRelatorio> RelatorioListagemComissao(db::DataSet& comissao)
{
    auto r = std::make_unique<TqrRelatorio>();
    r->SetDataSet(comissao.Name, &comissao);
    report::Band* cab = r->FindBand("qrbnCabecalho");
    report::Band* reg = r->FindBand("qrbnRegistros");
    reg->DataSet = &comissao;
    r->FindObject("qrlaTitulo")->Text = "Listagem de Comissão";
    r->FindObject("qrlaNomeSistema")->Text = "Morvanto 3";
    r->FindObject("qrlaNomePrograma")->Text = "Fornecedor";
    double x = 0;
    int i = 0;
    for (const auto& c : colunasListagem) {
        ++i;
        // Cell and heading are made in the same pass with the same x and width, which keeps them
        // aligned; the field name binds the cell to its column.
        report::ReportObject& t = reg->AddDataText(QString("qrteComissao%1").arg(i), x, 0, c.largura, "", c.campo);
        // The font is taken from the band's first object, so the added columns follow the look of
        // the base layout.
        t.Font = reg->Objects().front()->Font;
        report::ReportObject& l =
            cab->AddLabel(QString("qrlaComissao%1").arg(i), x, 0, QString::fromUtf8(c.titulo), c.largura);
        l.Font = cab->Objects().front()->Font;
        l.Font.Bold = true;
        // Leaves a 2 mm gap after each column: the three columns start at 0, 22 and 124 mm.
        x += c.largura + 2;
    }
    return r;
}

// ---------------------------------------------------------------- the receipt
TqrFornecedorComissaoImp::TqrFornecedorComissaoImp(db::DataSet& comissao, const QDate& inicio, const QDate& fim)
    : report::Report("qrFornecedorComissaoImp"), comissao_(comissao), inicio_(inicio), fim_(fim)
{
    using report::BandKind;
    // The data set is registered by address and also drives the receipt band below, so it must
    // stay alive for as long as the report is used.
    SetDataSet("cdsComissao", &comissao);
    Title = "Recibo de Pagamento de Comissão";
    Page.SetPaper("A4");
    report::Band& cab = AddBand(BandKind::PageHeader, "qrbnCabecalho", 32);
    report::ReportObject& tit = cab.AddLabel("qrlaTitulo", 0, 1, "Recibo de Pagamento de Comissão", 190);
    tit.Alignment = report::HAlign::Center;
    tit.Font.Size = 12;
    tit.Font.Bold = true;
    cab.AddLabel("qrlaRotuloEmpresa", 0, 10, " Empresa:", 20);
    cab.AddLabel("qrlaEmpresa", 20, 10, Empresa("NOME"), 110);
    cab.AddLabel("qrlaRotuloCNPJ", 0, 16, "CNPJ:", 20);
    cab.AddLabel("qrlaCNPJ", 20, 16, Empresa("CICCGC"), 60);
    cab.AddLabel("qrlaRotuloSistema", 0, 22, "Sistema:  ", 20);
    cab.AddLabel("qrlaSistema", 20, 22, "Controle de Comissionamento", 80);
    cab.AddLabel("qrlaRotuloData", 140, 10, "Data Emissão", 25);
    cab.Add(report::ObjectKind::SystemData, "qrsdData", 166, 10, 28, 5).System = report::SystemKind::Date;
    cab.AddLabel("qrlaRotuloHora", 140, 16, "Hora Emissão", 25);
    cab.Add(report::ObjectKind::SystemData, "qrsdHora", 166, 16, 28, 5).System = report::SystemKind::Time;

    report::Band& rec = AddBand(BandKind::Detail, "qrbnRecibo", 120);
    rec.DataSet = &comissao;
    // The lines with an empty text are the ones qrbnReciboBeforePrint fills for each row; renaming
    // one here means renaming it there too.
    const struct {
        const char* nome;
        double topo;
        double esquerda;
        double largura;
        const char* texto;
    } linhas[] = {
        {"qrlaRecebi", 5, 0, 190, ""},
        {"qrlaRotuloImportancia", 15, 0, 35, "A importância de"},
        {"qrlaImportancia", 15, 35, 155, ""},
        {"qrlaExtenso", 21, 0, 190, ""},
        {"qrlaReferente", 31, 0, 190, ""},
        {"qrlaRotuloEnderecoEmpresa", 41, 0, 30, "Endereço"},
        {"qrlaEnderecoEmpresa", 41, 30, 160, ""},
        {"qrlaRotuloComissionado", 51, 0, 30, "Comissionado"},
        {"qrlaComissionado", 51, 30, 160, ""},
        {"qrlaRotuloEnderecoVendedor", 57, 0, 30, "Endereço"},
        {"qrlaEnderecoVendedor", 57, 30, 160, ""},
        {"qrlaAssinatura", 80, 20, 30, "Assinatura     "},
        {"qrlaLinha", 80, 50, 100, "________________________________________"},
        {"qrlaLocalData", 95, 0, 190, ""},
    };
    // The table holds the top before the left, while AddLabel takes the left first, hence the
    // swapped order.
    for (const auto& l : linhas)
        rec.AddLabel(l.nome, l.esquerda, l.topo, QString::fromUtf8(l.texto), l.largura);
    rec.BeforePrint = [this](report::Band&, bool& imprime) {
        imprime = true;
        qrbnReciboBeforePrint();
    };
    // one page for every seller
    rec.AfterPrint = [this](report::Band&) { NewPage(); };
}

// Deducts the withheld percentage under the personalised variation with a rate above zero;
// otherwise the commission passes unchanged. A commission of 1000 with rIRRF at 1.5 gives 1000 -
// 15 = 985.
double TqrFornecedorComissaoImp::ValorRecibo(double comissao) const
{
    if (sTotalizador == "Variação Personalizada" && rIRRF > 0)
        return comissao - comissao * rIRRF / 100;
    return comissao;
}

// Spreads the amount in words over two stretches of 60 characters, each padded with blanks, so the
// result has 120 characters whatever the length of the words. A text of 70 characters fills the
// first stretch and puts 10 characters plus 50 blanks in the second.
QString TqrFornecedorComissaoImp::ValorPorExtenso(double valor)
{
    const QString extenso = ValorExtenso(valor);
    return extenso.left(60).leftJustified(60, ' ') + extenso.mid(60, 60).leftJustified(60, ' ');
}

// Runs before each receipt, with the data set on that seller's row, and rewrites the labels that
// were left empty in the layout.
void TqrFornecedorComissaoImp::qrbnReciboBeforePrint()
{
    // The net value is worked out once and kept, so the figure in digits and the one in words
    // cannot differ.
    rValor = ValorRecibo(comissao_.FieldByName("cvValor").AsFloat());
    auto texto = [this](const char* nome, const QString& t) { FindObject(nome)->Text = t; };
    texto("qrlaRecebi", "Recebi de " + Empresa("NOME"));
    texto("qrlaImportancia", db::FormatFloat("###,###,##0.00", rValor));
    texto("qrlaExtenso", " (" + ValorPorExtenso(rValor) + ")");
    texto("qrlaReferente", "Referente a pagamento de comissões do período de " + Data(inicio_) + " até " + Data(fim_));
    texto("qrlaEnderecoEmpresa", Empresa("ENDERECO"));
    texto("qrlaComissionado", comissao_.FieldByName("foNome").AsString());
    // The address is not taken from the commission rows: it is looked up by the seller's code for
    // each receipt, and stays blank without the data module.
    texto("qrlaEnderecoVendedor",
          dmGlobal ? dmGlobal->CarregaDado("FENDERECO", "AUGC0501",
                                           "where FCOD = " + StrToSQL(comissao_.FieldByName("foCodigo").AsString()))
                   : QString());
    // The locale is given explicitly so that the month name comes out in Portuguese whatever the
    // machine's regional settings are.
    texto("qrlaLocalData", Empresa("CIDADE") + ", " +
                               QLocale(QLocale::Portuguese, QLocale::Brazil)
                                   .toString(QDate::currentDate(), "dd 'de' MMMM 'de' yyyy"));
}

// ---------------------------------------------------------------- the commission report
QString FormataDados(const QString& texto, QChar preenche, int largura)
{
    const QString t = texto.trimmed();
    // A text wider than its column gives an empty result, not a cut one, and not even padding.
    // Callers therefore have to shorten the text or choose a sufficient width: 8 characters in a
    // column of 7 would vanish and shift the rest of the line.
    if (t.size() > largura)
        return QString();
    return t.rightJustified(largura, preenche);
}

namespace {

const char* const mascaraValor = "###,###,##0.00";
const char* const mascaraLonga = "###,###,###,###,##0.00";
const char* const variacaoPersonalizada = "Variação Personalizada";

// Shorthand for reading a numeric field of the current row.
double F(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsFloat(); }
// Trims the value, so that comparisons with codes such as "7" or "C" are not upset by padding
// blanks.
QString S(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed(); }

// The column header and the detail cells: caption, cell name, left, width.
const struct {
    // Shared by the heading band and the detail band, so a change here moves both. The heading's
    // object name is the cell's name plus "Titulo", which the show and hide code relies on.
    const char* titulo;
    const char* celula;
    double esquerda;
    double largura;
} colunasRelatorio[] = {
    {"Produto", "qrlaProduto", 0, 40},       {"Valor Un.", "qrlaValorUnitario", 42, 22},
    {"%Desc.", "qrlaDesconto", 66, 16},      {"Total", "qrlaTotal", 84, 22},
    {"Devolução", "qrlaDevolucao", 108, 20}, {"Com. (R$)", "qrlaComissaoVal", 130, 20},
    {"Com. (%)", "qrlaComissaoPer", 152, 16}, {"%Result.", "qrlaResultado", 170, 18},
};

} // namespace

// Lays out the bands and attaches the handlers; no figure is calculated here. The query and the
// calculation are used again by the handlers during printing, so both must outlive the report.
TqrFornecedorComissaoImpRel::TqrFornecedorComissaoImpRel(db::Query& quRelCom, TCalculoComissao& calculo)
    : report::Report("qrFornecedorComissaoImpRel"), qu_(quRelCom), calc_(calculo)
{
    using report::BandKind;
    SetDataSet("quRelCom", &quRelCom);
    Title = "Relatório de Comissão";
    Page.SetPaper("A4");
    const TFiltrosComissao& f = calc_.filtros;

    report::Band& tit = AddBand(BandKind::PageHeader, "qrbnTitulo", 36);
    tit.AddLabel("qrlaRotuloEmpresa", 0, 1, " Empresa:", 20);
    tit.AddLabel("qrlaEmpresa", 20, 1, Empresa("NOME"), 110);
    tit.AddLabel("qrlaRotuloCNPJ", 0, 7, "CNPJ:", 20);
    tit.AddLabel("qrlaCNPJ", 20, 7, Empresa("CICCGC"), 60);
    tit.AddLabel("qrlaRotuloSistema", 0, 13, "Sistema:  ", 20);
    tit.AddLabel("qrlaSistema", 20, 13, "Dravento Morvanto 3", 80);
    report::ReportObject& titulo = tit.AddLabel("qrlaTitulo", 0, 20, "Relatório de Comissão", 190);
    titulo.Alignment = report::HAlign::Center;
    titulo.Font.Size = 12;
    titulo.Font.Bold = true;
    tit.AddLabel("qrlaControle", 140, 1, "Controle de Comissão", 50);
    tit.AddLabel("qrlaPrograma", 140, 7, "Programa", 50);
    tit.AddLabel("qrlaRotuloData", 140, 13, "Data Emissão", 25);
    tit.Add(report::ObjectKind::SystemData, "qrsdData", 166, 13, 28, 5).System = report::SystemKind::Date;
    tit.AddLabel("qrlaRotuloHora", 140, 19, "Hora Emissão", 25);
    tit.Add(report::ObjectKind::SystemData, "qrsdHora", 166, 19, 28, 5).System = report::SystemKind::Time;
    // Without a valid start date the subtitle is left blank; the end date is not tested.
    tit.AddLabel("qrlaSubTitulo", 0, 28, f.dataInicial.isValid()
                                             ? "Período de " + Data(f.dataInicial) + " até " + Data(f.dataFinal)
                                             : QString(), 190)
        .Alignment = report::HAlign::Center;

    report::Band& vend = AddBand(BandKind::GroupHeader, "qrgrVendedor", 8);
    // Groups follow the order of the rows, so the query has to deliver each seller's rows
    // together, and within them those of each document.
    vend.GroupKey = "quRelCom.VENDEDOR";
    vend.NewPage = true;
    vend.AddLabel("qrlaVendedor", 0, 1, "Vendedor:", 190).Font.Bold = true;
    // With bEmpresaUnica the name comes from sVendedorUnico, because the heading then does not
    // follow the row's VENDEDOR.
    vend.BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrlaVendedor")->Text =
            "Vendedor: " + (bEmpresaUnica ? sVendedorUnico : qu_.FieldByName("VENDEDOR").AsString().trimmed());
    };

    report::Band& cab = AddBand(BandKind::GroupHeader, "qrbnColunas", 6);
    // Same key as the seller group, so the column titles are printed again under each seller's
    // heading.
    cab.GroupKey = "quRelCom.VENDEDOR";
    for (const auto& c : colunasRelatorio) {
        report::ReportObject& l =
            cab.AddLabel(QString("%1Titulo").arg(c.celula), c.esquerda, 0, QString::fromUtf8(c.titulo), c.largura);
        l.Font.Bold = true;
        // The product column, at position 0, stays left aligned; the numeric ones go to the right.
        if (c.esquerda > 0)
            l.Alignment = report::HAlign::Right;
    }

    report::Band& doc = AddBand(BandKind::GroupHeader, "qrgrDocumento", 6);
    // The series is part of the key because the same document number in two series stands for two
    // documents.
    doc.GroupKey = "quRelCom.DOCUMENTO + quRelCom.SERIE";
    doc.AddLabel("qrlaDocumento", 0, 0, "", 60);
    doc.AddLabel("qrlaData", 62, 0, "", 30);
    doc.AddLabel("qrlaCliente", 94, 0, "", 96);
    doc.BeforePrint = [this](report::Band&, bool& imprime) {
        // Under the personalised variation a document with no total commission is left out. The
        // detail and the footer apply the same test, so heading, items and footer disappear
        // together.
        imprime = !bVariacaoPersonalizada || F(qu_, "total_comissao") != 0;
        FindObject("qrlaDocumento")->Text = "Nº NF: " + S(qu_, "DOCUMENTO") + S(qu_, "SERIE");
        FindObject("qrlaData")->Text = "Data : " + qu_.FieldByName("DATA").AsDate().toString("dd/MM/yy");
        FindObject("qrlaCliente")->Text = "Cliente: " + S(qu_, "CLIENTE");
    };

    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    det.DataSet = &quRelCom;
    for (const auto& c : colunasRelatorio) {
        report::ReportObject& l = det.AddLabel(c.celula, c.esquerda, 0, "", c.largura);
        if (c.esquerda > 0)
            l.Alignment = report::HAlign::Right;
    }
    det.BeforePrint = [this](report::Band& b, bool& imprime) {
        // The height is set back for each row, as the previous one may have left it at zero.
        b.Height = 5;
        qrbnDetalheBeforePrint(imprime);
        // Hiding the items collapses the band but keeps imprime true. The handler above must still
        // run for each row, because it is what gathers the totals.
        if (imprime && sMostrarItens == "Não")
            b.Height = 0;
    };

    report::Band& rodDoc = AddBand(BandKind::GroupFooter, "qrbnRodapeDocumento", 7);
    doc.Footer = &rodDoc;
    rodDoc.AddLabel("qrlaTotalNF", 0, 0, "Total NF", 20).Font.Bold = true;
    rodDoc.AddLabel("qrlaDocTotal", 84, 0, "", 22).Alignment = report::HAlign::Right;
    rodDoc.AddLabel("qrlaDocDevolucao", 108, 0, "", 20).Alignment = report::HAlign::Right;
    rodDoc.AddLabel("qrlaDocComissao", 130, 0, "", 20).Alignment = report::HAlign::Right;
    // Sits exactly over qrlaDocComissao; the footer handler shows one of the two, depending on
    // docCRPago_.
    rodDoc.AddLabel("qrlaDocComissaoTmp", 130, 0, "", 20).Alignment = report::HAlign::Right;
    rodDoc.AddLabel("qrlaObservacao", 152, 0, "", 20);
    rodDoc.AddLabel("qrlaDocTotalDoc", 22, 0, "", 40);
    rodDoc.BeforePrint = [this](report::Band&, bool& imprime) { qrbnRodapeDocumentoBeforePrint(imprime); };

    report::Band& rodVend = AddBand(BandKind::GroupFooter, "qrbnRodapeVendedor", 0);
    vend.Footer = &rodVend;
    report::ReportObject& memo = rodVend.Add(report::ObjectKind::Memo, "qrmeDevolucoes", 0, 0, 190, 5);
    memo.AutoStretch = true;
    // the footer always prints (its child carries the seller's totals); the memo only under the option
    rodVend.BeforePrint = [this](report::Band& b, bool&) {
        // The option is read at print time, and the returns are looked up only when it is ticked.
        // Otherwise the memo is emptied and hidden and the band takes no space.
        const bool discriminar = calc_.filtros.ck("ckDiscriminarDevolucoes");
        report::ReportObject* memo = FindObject("qrmeDevolucoes");
        memo->Visible = discriminar;
        memo->Text = discriminar ? MemoDevolucoes() : QString();
        b.Height = discriminar ? 5 : 0;
    };
    report::Band& totVend = AddBand(BandKind::Child, "qrbnTotalVendedor", 18);
    // Attached to the seller's footer, so the totals come out after the returns memo, however far
    // that has stretched.
    totVend.Master = &rodVend;
    totVend.AddLabel("qrlaTotalVendedor", 0, 1, "Total Vendedor", 30).Font.Bold = true;
    totVend.AddLabel("qrlaVendTotal", 84, 1, "", 22).Alignment = report::HAlign::Right;
    totVend.AddLabel("qrlaVendDevolucao", 108, 1, "", 20).Alignment = report::HAlign::Right;
    totVend.AddLabel("qrlaVendComissao", 130, 1, "", 20).Alignment = report::HAlign::Right;
    totVend.AddLabel("qrlaVendTotalDoc", 32, 1, "", 40);
    totVend.AddLabel("qrlaIRRF", 0, 7, "", 190);
    report::ReportObject& tab = totVend.Add(report::ObjectKind::Memo, "qrreTotais", 0, 13, 190, 5);
    tab.AutoStretch = true;
    // The totals table is aligned with padding blanks, which needs a fixed-width font.
    tab.Font.Family = "Courier New";
    totVend.BeforePrint = [this](report::Band&, bool&) { qrbnTotalVendedorBeforePrint(); };

    report::Band& sum = AddBand(BandKind::Summary, "qrbnTotalGeral", 8);
    sum.AddLabel("qrlaTotalGeral", 0, 1, "Total Geral", 30).Font.Bold = true;
    sum.AddLabel("qrlaGeralTotal", 84, 1, "", 22).Alignment = report::HAlign::Right;
    sum.AddLabel("qrlaGeralDevolucao", 108, 1, "", 20).Alignment = report::HAlign::Right;
    sum.AddLabel("qrlaGeralItens", 32, 1, "0", 10);
    sum.AddLabel("qrlaGeralTotalDoc", 44, 1, "", 38);
    sum.AddLabel("qrlaGeralComissao", 130, 1, "", 20).Alignment = report::HAlign::Right;
    // The overall commission is complete only once the last seller's total band has run, so these
    // texts are set here and not earlier.
    sum.BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrlaGeralTotal")->Text = db::FormatFloat(mascaraValor, geralTotal_);
        FindObject("qrlaGeralDevolucao")->Text = db::FormatFloat(mascaraValor, geralDevolucao_);
        FindObject("qrlaGeralTotalDoc")->Text = db::FormatFloat(mascaraLonga, rTotalDocGeral);
        FindObject("qrlaGeralComissao")->Text = db::FormatFloat(mascaraLonga, rComissaoGeral);
    };

    report::Band& rod = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    rod.AddLabel("qrlaPagina", 160, 0, "Página:", 15);
    rod.Add(report::ObjectKind::SystemData, "qrsdPagina", 176, 0, 14, 5).System = report::SystemKind::PageNumber;

    // Starts each printing from zero, so that running the same report twice does not double the
    // sums. The options are turned into titles, visible columns and group keys here, so changing
    // them after this point does not rearrange the layout.
    BeforePrint = [this](report::Report&) {
        FindObject("qrmeDevolucoes")->Text.clear();
        rTotalDocVendedor = rTotalDocGeral = rComissaoVendedor = rComissaoGeral = 0;
        docTotal_ = docComissao_ = docDevolucao_ = docTotalDoc_ = docComissaoTmp_ = docTotalComissao_ = 0;
        vendTotal_ = vendDevolucao_ = geralTotal_ = geralDevolucao_ = 0;
        totaisItens.clear();
        totaisResumo.clear();
        // The markup comes from an optional service; when none is registered it is 0 and the
        // result column is hidden below.
        rMarkup = ServicosParceiros().RetornaCustoFixoMarkup ? ServicosParceiros().RetornaCustoFixoMarkup() : 0;
        Title = bPeloCR ? "Relatório de Comissão Pelo CR" : "Relatório de Comissão";
        FindObject("qrlaTitulo")->Text = Title;
        FindObject("qrlaResultadoTitulo")->Visible = rMarkup > 0 && !bVariacaoPersonalizada;
        FindObject("qrlaResultado")->Visible = rMarkup > 0 && !bVariacaoPersonalizada;
        FindObject("qrlaDescontoTitulo")->Visible = !bVariacaoPersonalizada;
        FindObject("qrlaDesconto")->Visible = !bVariacaoPersonalizada;
        FindObject("qrlaTotalNF")->Visible = !bVariacaoPersonalizada;
        FindObject("qrlaDocTotalDoc")->Visible = !bVariacaoPersonalizada;
        // For a single seller the key is emptied so that the row's VENDEDOR no longer splits the
        // report; the column titles must follow the same key.
        FindBand("qrgrVendedor")->GroupKey = bEmpresaUnica ? QString() : QString("quRelCom.VENDEDOR");
        FindBand("qrbnColunas")->GroupKey = FindBand("qrgrVendedor")->GroupKey;
    };
}

// Works out the return and commission of the current row. With several sellers it takes the rate
// and value stored with the item; with bEmpresaUnica it picks a rate from the rule's options and
// calculates the value itself. An early return leaves the commission at its initial value.
TqrFornecedorComissaoImpRel::Item TqrFornecedorComissaoImpRel::CalcularItem()
{
    Item r;
    const double total = F(qu_, "VALOR_TOTAL_UNIT");
    const double devValor = F(qu_, "MEITCOMISSAODEVVALOR");
    const double percMontante = F(qu_, "CVMONPERCENTUAL");
    // A row whose total is not positive keeps the return at its initial value.
    if (total > 0) {
        r.devolucao = devValor;
        // When the rule counts only part of the sale, the part left out is added to the stored
        // return. With a total of 200, a percentage of 80 and a stored return of 160, the result
        // is 160 + 20 / 100 * 200 = 200, the full sale.
        if (percMontante > 0 && percMontante < 100 && devValor > 0)
            r.devolucao = devValor + (100 - percMontante) / 100 * total;
    }
    if (!bEmpresaUnica) {
        r.comissaoPer = F(qu_, "MEITCOMISSAOPER");
        r.comissaoVal = F(qu_, "COMISSAO");
        return r;
    }
    // A return equal to the total leaves nothing to earn commission on.
    if (r.devolucao == total)
        return r;
    const bool servico = S(qu_, "COM_FAB_S_FS") == "7";
    // Services earn nothing under "N" and have their own rate under "V"; with another value they
    // go on to the same rates as products.
    if (servico && sServico == "N")
        return r;
    if (servico && sServico == "V")
        r.comissaoPer = rComServico;
    else if (sAliquota == "V")
        r.comissaoPer = rComVendedor;
    else if (sAliquota == "C")
        r.comissaoPer = F(qu_, "CLCOMISSAO");
    else if (sAliquota == "D") {
        // The rate depends on the discount, so the rule is asked for it with the list value
        // (quantity times PCO_VENDA), the amount sold and the item's discount. A total that is not
        // positive skips the query.
        if (total > 0)
            r.comissaoPer = calc_.RetornaComissaoEquivalente(
                iCodigoRegra, F(qu_, "QUNATIDADEPRODUTO") * F(qu_, "PCO_VENDA"), total,
                calc_.filtros.ck("ckDescontoPrecoCadastro"), F(qu_, "DESCONTOPRODUTO"));
    } else {
        // No known kind of rate: the flag makes the commission cells print blank instead of as a
        // zero.
        r.comissaoVazia = true;
        return r;
    }
    // The percentage of the amount counted is applied before the rate: 1000 at 80 percent and a
    // rate of 2.5 gives 800 * 2.5 / 100 = 20.
    r.comissaoVal = Trunc2Casas(total * rPercentualMontante / 100 * r.comissaoPer / 100);
    return r;
}

// Shows the discount stored on the item or, under ckDescontoPrecoCadastro, the one implied by the
// list price. Two units at 100 sold for 150 give 100 - 150 * 100 / 200 = 25.
QString TqrFornecedorComissaoImpRel::CelulaDesconto()
{
    if (!calc_.filtros.ck("ckDescontoPrecoCadastro"))
        return db::FormatFloat(mascaraLonga, F(qu_, "DESCONTOPRODUTO"));
    const double total = F(qu_, "VALOR_TOTAL_UNIT");
    const double cadastro = F(qu_, "QUNATIDADEPRODUTO") * F(qu_, "PCO_VENDA");
    // Requiring a positive total below the list value also keeps the divisor above zero; a sale at
    // or above list price shows no discount.
    if (F(qu_, "PCO_VENDA") > 0 && total > 0 && total < cadastro)
        return db::FormatFloat(mascaraLonga, 100 - total * 100 / cadastro);
    return "0,00";
}

// Margin left on the unit price after the fixed-cost markup and the product's cost, as a
// percentage of that price. A price of 100, a markup of 20 and a cost of 60 give (80 - 60) * 100 /
// 100 = 20. Without a markup or a positive price the result is 0, which also avoids dividing by
// zero.
double TqrFornecedorComissaoImpRel::PercentualResultado()
{
    const double unitario = F(qu_, "VALOR_UNITARIOPRODUTO");
    if (rMarkup <= 0 || unitario <= 0)
        return 0;
    // PRCMV is preferred as the cost; PCO_CUSTO stands in when it is not above zero.
    const double custo = F(qu_, "PRCMV") > 0 ? F(qu_, "PRCMV") : F(qu_, "PCO_CUSTO");
    return (unitario * (1 - rMarkup / 100) - custo) * 100 / unitario;
}

// Finds the range of the seller's rule whose rate equals the item's and adds the item to that
// range's totals. Every row counted here costs one query, which is why the caller first checks
// that a totals table was asked for.
void TqrFornecedorComissaoImpRel::AdicionaTotalEspecifico(const Item& item)
{
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTotalEspecifico");
        q.SetSQLText("select CVVARMAIORQUE, CVVARMENORQUE from AUGC05CV where CVCODIGO = :CODIGO and "
                     "CVSEQUENCIA > 0 and CVVARCOMISSAO = (:PERCENTUAL/100.00) order by CVSEQUENCIA");
        q.ParamByName("CODIGO").SetAsInteger(qu_.FieldByName("CVCODIGO").AsInteger());
        // The rate travels as a whole number of hundredths and is divided in the statement, so the
        // equality test does not depend on a binary fraction: 2.5 is sent as 250 and compared as
        // 2.50.
        q.ParamByName("PERCENTUAL").SetAsLargeInt(qRound64(Trunc2Casas(item.comissaoPer) * 100));
        q.Open();
        // An item whose rate matches no range of the rule stays out of the table.
        if (q.IsEmpty())
            return;
        Total t;
        // The range's bounds become its label, padded to two digits: 0 and 5 give "00-05%".
        t.desconto = QString::number(q.Fields(0).AsFloat(), 'f', 0).rightJustified(2, '0') + "-" +
                     QString::number(q.Fields(1).AsFloat(), 'f', 0).rightJustified(2, '0') + "%";
        t.venda = F(qu_, "VALOR_TOTAL_UNIT");
        t.comissaoPer = Trunc2Casas(item.comissaoPer);
        t.comissaoVlr = Trunc2Casas(item.comissaoVal);
        t.resultadoPer = PercentualResultado();
        t.resultadoVlr = t.venda * t.resultadoPer / 100;
        totaisItens.push_back(t);
        // Ranges are merged by label, so two with the same bounds share one line, which keeps the
        // rate of the first item that opened it.
        auto resumo = std::find_if(totaisResumo.begin(), totaisResumo.end(),
                                   [&](const Total& r) { return r.desconto == t.desconto; });
        if (resumo == totaisResumo.end()) {
            totaisResumo.push_back(t);
            return;
        }
        resumo->venda += t.venda;
        resumo->comissaoVlr += t.comissaoVlr;
        resumo->resultadoVlr += t.resultadoVlr;
        // The percentage is recalculated from the sums, not averaged: 100 at 20 percent and 300 at
        // 10 percent give 50 / 400 = 12.5 percent. The test avoids dividing by a zero sale total.
        resumo->resultadoPer = resumo->venda != 0 ? resumo->resultadoVlr / resumo->venda * 100 : 0;
    } catch (const std::exception&) {
        // a row that cannot be placed in a band is left out of the totals
    }
}

// Formats the summary by range as fixed-width text lines. It gives nothing when no table was
// chosen, and only the separator lines when the choice is neither the complete nor the summarised
// one.
QStringList TqrFornecedorComissaoImpRel::TabelaTotais() const
{
    QStringList linhas;
    if (sTotalizador.isEmpty() || sTotalizador == "Nenhum")
        return linhas;
    const bool completo = sTotalizador == "Variações Comissão (Completo)";
    const bool resumido = sTotalizador == "Variações Comissão (Resumido)";
    // An empty text padded with dashes makes the 62-character rule.
    const QString separador = FormataDados("", '-', 62);
    auto v = [](double x) { return db::FormatFloat(mascaraValor, x); };
    linhas << separador;
    // The widths are at least the length of each caption; a narrower one would make FormataDados
    // drop the caption altogether.
    if (completo)
        linhas << FormataDados("|Tot.Venda R$", ' ', 13) + FormataDados("|Desc.%", ' ', 7) +
                      FormataDados("|Comis.%", ' ', 8) + FormataDados("|Vlr.Comis.R$", ' ', 13) +
                      FormataDados("|Result.%", ' ', 9) + FormataDados("|Result.R$|", ' ', 11);
    else if (resumido)
        linhas << FormataDados("|Tot.Venda R$", ' ', 18) + FormataDados("|Desc.%", ' ', 12) +
                      FormataDados("|Comis.%", ' ', 13) + FormataDados("|Vlr.Comis.R$|", ' ', 18);
    linhas << separador;
    for (const Total& t : totaisResumo) {
        // The label is cut to 7 characters because a longer one would come back empty from
        // FormataDados.
        if (completo)
            linhas << FormataDados(v(t.venda), ' ', 14) + FormataDados(t.desconto.left(7), ' ', 7) +
                          FormataDados(v(t.comissaoPer), ' ', 8) + FormataDados(v(t.comissaoVlr), ' ', 13) +
                          FormataDados(v(t.resultadoPer), ' ', 9) + FormataDados(v(t.resultadoVlr), ' ', 11);
        else if (resumido)
            linhas << FormataDados(v(t.venda), ' ', 18) + FormataDados(t.desconto.left(7), ' ', 12) +
                          FormataDados(v(t.comissaoPer), ' ', 13) + FormataDados(v(t.comissaoVlr), ' ', 18);
    }
    linhas << separador;
    return linhas;
}

// Lists the returns that match none of the sales, for the seller remembered from the last detail
// row. The two sums are required by the call but not used here; only the described lines are
// printed.
QString TqrFornecedorComissaoImpRel::MemoDevolucoes()
{
    QStringList linhas{"Devoluções:"};
    double valor = 0, comissao = 0;
    calc_.RetornaDevolucaoPosterior(vendedor_, calc_.SetarCampoVendedor(), percentualMontante_, valor, comissao,
                                    &linhas);
    return linhas.join('\n');
}

// Calculates the item, adds it to the running sums, remembers what the footers need and then fills
// the cells. The sums come before the decision to print, so they do not depend on whether the
// items are shown.
void TqrFornecedorComissaoImpRel::qrbnDetalheBeforePrint(bool& imprime)
{
    const Item item = CalcularItem();
    const double total = F(qu_, "VALOR_TOTAL_UNIT");
    // the document's sums, read here since its footer prints on the next document's row
    docTotal_ += total;
    docDevolucao_ += item.devolucao;
    docComissao_ += item.comissaoVal;
    // Document-level values repeat on each of its rows, so they are assigned, not added; adding
    // them would multiply them by the number of items.
    docTotalDoc_ = F(qu_, bVariacaoPersonalizada ? "Total_Sem_ipi" : "TOTAL_DOC");
    docComissaoTmp_ = F(qu_, "MECOMISSAOTMP");
    docTotalComissao_ = F(qu_, "total_comissao");
    const QString pagamento = S(qu_, "CVPAGAMENTO");
    // Marks a document reported through receivables whose payment kind is "C" or "F"; its footer
    // then uses MECOMISSAOTMP in place of the sum of the items.
    docCRPago_ = bPeloCR && (pagamento == "C" || pagamento == "F");
    // Kept for MemoDevolucoes, which runs in the seller's footer, when the query may already be on
    // the next seller.
    vendedor_ = S(qu_, "fcod");
    percentualMontante_ = F(qu_, "CVMONPERCENTUAL");
    vendTotal_ += total;
    vendDevolucao_ += item.devolucao;
    geralTotal_ += total;
    geralDevolucao_ += item.devolucao;
    if (!sTotalizador.isEmpty() && sTotalizador != "Nenhum")
        AdicionaTotalEspecifico(item);

    auto texto = [this](const char* nome, const QString& t) { FindObject(nome)->Text = t; };
    texto("qrlaProduto", S(qu_, "CODIGOPRODUTO"));
    texto("qrlaValorUnitario", db::FormatFloat(mascaraValor, F(qu_, "VALOR_UNITARIOPRODUTO")));
    texto("qrlaDesconto", CelulaDesconto());
    texto("qrlaTotal", db::FormatFloat(mascaraValor, total));
    texto("qrlaDevolucao", db::FormatFloat(mascaraValor, item.devolucao));
    texto("qrlaComissaoVal", item.comissaoVazia ? QString() : db::FormatFloat(mascaraValor, item.comissaoVal));
    // With the auxiliary seller option the rate cell shows the auxiliary rate, while the value
    // cell still shows the item's commission.
    const double taxa = calc_.filtros.ck("ckCalcVendedorAux") ? F(qu_, "meitcomissaoaux") : item.comissaoPer;
    texto("qrlaComissaoPer", item.comissaoVazia ? QString() : db::FormatFloat("0.00", taxa));
    texto("qrlaResultado", db::FormatFloat(mascaraLonga, PercentualResultado()));
    imprime = !bVariacaoPersonalizada || docTotalComissao_ != 0;
}

// Prints the document's sums and passes its total and commission on to the seller. It works from
// the remembered members, not from the query's current row.
void TqrFornecedorComissaoImpRel::qrbnRodapeDocumentoBeforePrint(bool& imprime)
{
    imprime = !bVariacaoPersonalizada || docTotalComissao_ != 0;
    FindObject("qrlaDocTotal")->Text = db::FormatFloat(mascaraValor, docTotal_);
    FindObject("qrlaDocDevolucao")->Text = db::FormatFloat(mascaraValor, docDevolucao_);
    FindObject("qrlaDocTotalDoc")->Text = db::FormatFloat(mascaraLonga, docTotalDoc_);
    // The document's total counts for the seller and the report only when its footer is printed.
    if (imprime) {
        rTotalDocVendedor += docTotalDoc_;
        rTotalDocGeral += docTotalDoc_;
    }
    FindObject("qrlaDocComissao")->Visible = !docCRPago_;
    FindObject("qrlaDocComissaoTmp")->Visible = docCRPago_;
    FindObject("qrlaDocComissao")->Text = db::FormatFloat(mascaraValor, docComissao_);
    FindObject("qrlaDocComissaoTmp")->Text = db::FormatFloat(mascaraLonga, docComissaoTmp_);
    FindObject("qrlaObservacao")->Text = docCRPago_ ? QString("(CR Pago)") : QString();
    // Adds the same figure that was made visible above, so the seller's total agrees with the
    // footers on paper.
    rComissaoVendedor += docCRPago_ ? docComissaoTmp_ : docComissao_;
    // Only the sums gathered item by item need clearing; the other document members are
    // overwritten by the next row. This has to come after the commission was passed on.
    docTotal_ = docComissao_ = docDevolucao_ = 0;
}

// Closes a seller: prints his totals and range table, adds his commission to the overall one and
// clears what the next seller starts from.
void TqrFornecedorComissaoImpRel::qrbnTotalVendedorBeforePrint()
{
    FindObject("qrlaVendTotal")->Text = db::FormatFloat(mascaraValor, vendTotal_);
    FindObject("qrlaVendDevolucao")->Text = db::FormatFloat(mascaraValor, vendDevolucao_);
    FindObject("qrlaVendTotalDoc")->Text = db::FormatFloat(mascaraLonga, rTotalDocVendedor);
    FindObject("qrreTotais")->Text = TabelaTotais().join('\n');
    // Tax is worked out only on a positive commission: 1000 with a rate of 1.5 gives 15. It is
    // shown and deducted only under the personalised variation, which would then print 985.
    const double irrf = rComissaoVendedor > 0 ? rComissaoVendedor * rIRRF / 100 : 0;
    report::ReportObject* linhaIRRF = FindObject("qrlaIRRF");
    linhaIRRF->Text = "IRRF conforme Lei No. 9.430/96 Art. 67 R$ " + db::FormatFloat(mascaraLonga, irrf);
    linhaIRRF->Visible = bVariacaoPersonalizada;
    FindObject("qrlaVendComissao")->Text =
        db::FormatFloat(mascaraLonga, bVariacaoPersonalizada ? rComissaoVendedor - irrf : rComissaoVendedor);
    // Has to happen before the seller's sum is zeroed, or the overall commission would lose this
    // seller.
    rComissaoGeral += rComissaoVendedor;
    rComissaoVendedor = 0;
    rTotalDocVendedor = 0;
    vendTotal_ = vendDevolucao_ = 0;
    // Cleared after TabelaTotais has read them, so one seller's ranges do not run into the next
    // one's table.
    totaisItens.clear();
    totaisResumo.clear();
}
