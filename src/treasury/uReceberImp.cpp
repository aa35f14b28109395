// The receivables list, letter portrait, in millimetres.
#include "treasury/uReceberImp.h"
#include "treasury/uReceberTitulo.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "reports/uVisualizadorRelatorio.h"
#include <map>

using report::BandKind;
using report::ObjectKind;

namespace {

// Prints a list of receivables, either one title or those still open, with an estimated interest
// per row and totals at the end. The constructor lays out the bands and installs the handlers;
// Seleciona then chooses the statement, and the query is opened only when the report is prepared.
// During preparation the detail handler fills the computed texts and adds up the row, and the
// summary handler writes the sums. The two free functions at the end build a report, select and
// preview it.
const QString rimSelecao = QStringLiteral(
    "select rec.crnossonumero, rec.bonificacao, rec.codigo_cliente, rec.codigo_filial, rec.codigo_portador_banco, "
    "rec.codigo_vendedor, rec.data_emissao, rec.data_pagamento, rec.data_vencimento, rec.numero_do_banco, "
    "rec.numero_documento, rec.sequencia, rec.situacao_documento, rec.tipo_documento, rec.valor_desconto, "
    "rec.observacao, rec.valor_devolucao, rec.valor_documento, rec.valor_juros, rec.valor_pago, rec.crvalordespesa, "
    "cli.nome as nomecliente from ACRC5001 rec left outer join augc0301 cli on cli.codigo_cliente = rec.codigo_cliente ");
// one title: its whole key, so that another customer's title of the same number is not listed
const QString rimUm = QStringLiteral(
    "Where numero_documento = :DOC and Sequencia        = :SEQ and rec.codigo_cliente = :CLI and rec.codigo_filial = :FIL");
// Open titles are stored as a blank or as null, so both are tested; 'P' adds those partly paid and
// still in progress. Titles marked '*' or '#' stay out.
const QString rimAbertos = QStringLiteral(
    " where ((situacao_documento = ' ' ) or  (situacao_documento = 'P')  or (situacao_documento is null)  )     ");
// Registers the two statements Seleciona can set; a new variant there belongs here as well.
const RegistroInstrucoes rimInstrucoes{"TqrReceberImpressao",
                                        [] { return QStringList{rimSelecao + rimUm, rimSelecao + rimAbertos}; }};

// Uses the same mask as the amount columns of the detail band, so computed and stored amounts look
// alike.
QString rimDinheiro(double v) { return db::FormatFloat("###,###,##0.00", v); }

} // namespace

// The code is trimmed first, so null, "" and " " all read as open and "P " as 'P'. A code outside
// the table, such as "V", gives an empty text.
QString TqrReceberImpressao::TextoSituacao(const QString& codigo)
{
    static const std::map<QString, QString> textos{{"*", "*  -  Paga"},
                                                   {"D", "D - Devolução"},
                                                   {"", "  - Aberta"},
                                                   {"P", "P  - Paga parcialmente em andamento"},
                                                   {"#", "#  - Paga parcialmente"},
                                                   {"C", "C  - Crédito"}};
    const auto i = textos.find(codigo.trimmed());
    return i == textos.end() ? QString() : i->second;
}

TqrReceberImpressao::TqrReceberImpressao()
    : report::Report("qrReceberImpressao"), quRelatorio(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelatorio")
{
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.PrintIfEmpty = true;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    Title = "Relatório de Contas a Receber";
    // The name given here is the one the data texts of the detail band refer to; the two must
    // agree.
    SetDataSet("quRelatorio", &quRelatorio);
    const auto empresa = [](const char* c) { return dmGlobal->ParamEmpresa(c); };

    report::Band& t = AddBand(BandKind::Title, "qrbnTitulo", 34);
    t.FrameSides = 0xF;
    report::ReportObject& titulo = t.AddLabel("qrlaTitulo", 50, 2, "Relatório de Contas a Receber", 96);
    titulo.Font.Bold = true;
    titulo.Alignment = report::HAlign::Center;
    t.AddLabel("qrlaEmpresaTitulo", 1, 9, " Empresa:", 18);
    t.AddLabel("qrlaEmpresa", 19, 9, empresa("NOME"), 100);
    t.AddLabel("qrlaCNPJTitulo", 1, 14, "CNPJ:", 18);
    t.AddLabel("qrlaCNPJ", 19, 14, empresa("CICCGC"), 60);
    t.AddLabel("qrlaSistema", 1, 19, "Sistemas:   Dravento Morvanto 3", 80);
    t.AddLabel("qrlaDataTitulo", 130, 9, "Data Emissão:", 24);
    t.Add(ObjectKind::SystemData, "qrsdData", 155, 9, 35, 5).System = report::SystemKind::Date;
    t.AddLabel("qrlaHoraTitulo", 130, 14, "Hora Emissão:", 24);
    t.Add(ObjectKind::SystemData, "qrsdHora", 155, 14, 35, 5).System = report::SystemKind::Time;
    t.AddLabel("qrlaProgramaTitulo", 130, 19, "Programa:      ", 24);
    t.AddLabel("qrlaPrograma", 155, 19, "Contas a Receber", 35);
    // The pointer is kept so that Seleciona can clear the subtitle later. The label belongs to the
    // band.
    subtitulo_ = &t.AddLabel("qrlaObs", 1, 27, "Documentos em Aberto", 190);
    subtitulo_->Font.Bold = true;

    report::Band& ph = AddBand(BandKind::PageHeader, "qrbnCabecalho", 6);
    ph.AddLabel("qrlaPagina", 160, 0, "Página:  ", 16);
    ph.Add(ObjectKind::SystemData, "qrsdPagina", 176, 0, 14, 5).System = report::SystemKind::PageNumber;

    // In 8 points within 190 mm (an A4 sheet as well as the Letter it is set to); a long name takes a second line
    // under its own column, where the second row of captions leaves room.
    constexpr double fonte = 8;
    // Positions and widths are in millimetres, and linha2 moves a caption 5 mm down to the second
    // row. The last column ends at 146 + 44 = 190, the full printable width.
    const struct { const char* nome; const char* texto; double x, w; bool linha2; } colunas[] = {
        {"qrlaDcto", "Dcto.", 0, 13, false},          {"qrlaSq", "Sq.", 13, 7, false},
        {"qrlaCliente", "Cliente", 21, 40, false},    {"qrlaEmissao", "Emissão", 62, 14, false},
        {"qrlaVcto", "Vcto.", 77, 14, false},         {"qrlaPagamento", "Pagamento", 92, 16, false},
        {"qrlaValorDcto", "Valor Dcto", 109, 18, false}, {"qrlaValorPgto", "Valor Pgto.", 128, 17, false},
        {"qrlaSituacao", "Situação", 146, 44, false}, {"qrlaJurosEstimado", "Juros Estimado", 62, 26, true},
        {"qrlaValorJuros", "Valor Juros", 89, 19, true}, {"qrlaDesconto", "Desconto", 109, 18, true},
        {"qrlaMulta", "Multa", 128, 17, true},        {"qrlaNossoNumero", "Nosso Nº", 146, 44, true}};
    report::Band& ch = AddBand(BandKind::ColumnHeader, "qrbnColunas", 10);
    for (const auto& c : colunas) {
        report::ReportObject& o = ch.AddLabel(c.nome, c.x, c.linha2 ? 5 : 0, c.texto, c.w);
        o.Font.Bold = true;
        o.Font.Size = fonte;
    }

    report::Band& d = AddBand(BandKind::Detail, "qrbnDetalhe", 10);
    d.DataSet = &quRelatorio;
    // Each x and w repeats the caption's entry in colunas, for instance 128 and 17 for the amount
    // paid, so a column has to be moved in both tables. Situation and estimated interest are
    // absent because they are computed: they are labels filled while printing.
    const struct { const char* nome; const char* campo; double x, w; bool linha2, dinheiro; } dados[] = {
        {"qrdbDcto", "NUMERO_DOCUMENTO", 0, 13, false, false}, {"qrdbSq", "SEQUENCIA", 13, 7, false, false},
        {"qrdbCliente", "NOMECLIENTE", 21, 40, false, false},  {"qrdbEmissao", "DATA_EMISSAO", 62, 14, false, false},
        {"qrdbVcto", "DATA_VENCIMENTO", 77, 14, false, false}, {"qrdbPagamento", "DATA_PAGAMENTO", 92, 16, false, false},
        {"qrdbValorDcto", "VALOR_DOCUMENTO", 109, 18, false, true}, {"qrdbValorPgto", "VALOR_PAGO", 128, 17, false, true},
        {"qrdbValorJuros", "VALOR_JUROS", 89, 19, true, true}, {"qrdbDesconto", "VALOR_DESCONTO", 109, 18, true, true},
        {"qrdbMulta", "CRVALORDESPESA", 128, 17, true, true}, {"qrdbNossoNumero", "CRNOSSONUMERO", 146, 44, true, false}};
    for (const auto& c : dados) {
        report::ReportObject& o = d.AddDataText(c.nome, c.x, c.linha2 ? 5 : 0, c.w, "quRelatorio", c.campo);
        o.Font.Size = fonte;
        if (c.dinheiro) {
            o.Mask = "###,###,##0.00";
            o.Alignment = report::HAlign::Right;
        } else if (QString(c.campo).startsWith("DATA_")) {
            o.Mask = "dd/mm/yy";   // a four-digit year runs into the next column
        }
    }
    report::ReportObject& cliente = *FindObject("qrdbCliente");
    // The name may wrap over the whole 10 mm of the band. Nothing lies beneath it: the second row
    // starts at 62, past the end of this column at 21 + 40 = 61.
    cliente.WordWrap = true;
    cliente.Height = 10;
    report::ReportObject& situacao = d.AddLabel("qrlaSituacaoTexto", 146, 0, {}, 44);
    situacao.Font.Size = 7;   // the longest text fits the column
    report::ReportObject& estimado = d.AddLabel("qrlacrJurosEstimado", 62, 5, {}, 26);
    estimado.Alignment = report::HAlign::Right;
    estimado.Font.Size = fonte;

    report::Band& s = AddBand(BandKind::Summary, "qrbnResumo", 12);
    // Adds one summary text and returns it, so that the value labels can be kept by reference and
    // filled when the band prints. The captions ignore the result.
    const auto soma = [&s, fonte](const char* nome, double x, double y, const QString& texto, double w, bool titulo) -> report::ReportObject& {
        report::ReportObject& o = s.AddLabel(nome, x, y, texto, w);
        o.Font.Bold = titulo;
        o.Font.Size = fonte;
        return o;
    };
    soma("qrlaTotalParcelasTitulo", 0, 1, "Total de Parcelas", 30, true);
    report::ReportObject& parcelas = soma("qrlaTotalParcelas", 30, 1, {}, 14, false);
    soma("qrlaTotalDctoTitulo", 48, 1, "Total Dcto.: ", 22, true);
    report::ReportObject& totalDcto = soma("qrlaTotalDcto", 70, 1, {}, 26, false);
    soma("qrlaTotalPagoTitulo", 100, 1, "Total Pago:", 20, true);
    report::ReportObject& totalPago = soma("qrlaTotalPago", 120, 1, {}, 26, false);
    soma("qrlaJurosMultaTitulo", 48, 6, "Juros/Multa: ", 22, true);
    report::ReportObject& jurosMulta = soma("qrlaJurosMulta", 70, 6, {}, 26, false);
    soma("qrlaDescontoTitulo", 100, 6, "Desconto", 20, true);
    report::ReportObject& desconto = soma("qrlaTotalDesconto", 120, 6, {}, 26, false);

    struct Somas { int n = 0; double documento = 0, pago = 0, juros = 0, desconto = 0; };
    // Shared ownership because the handlers run long after the constructor has returned, and all
    // three must see the same sums.
    auto somas = std::make_shared<Somas>();
    // Runs for each row before it is printed. The captured references point to labels owned by the
    // report's bands, and this is captured too, so the report must stay at the same address while
    // its handlers are in use.
    d.BeforePrint = [this, somas, &situacao, &estimado](report::Band&, bool&) {
        auto v = [this](const char* c) { return quRelatorio.FieldByName(c).AsFloat(); };
        const QString codigo = quRelatorio.FieldByName("SITUACAO_DOCUMENTO").AsString();
        situacao.Text = TextoSituacao(codigo);
        // The interest is estimated for the date in dReferencia, which therefore has to be set
        // before the report is prepared.
        juros_ = receber::CRJurosEstimado(dReferencia, quRelatorio.FieldByName("DATA_VENCIMENTO").AsDate(),
                                          v("VALOR_DOCUMENTO"), v("VALOR_PAGO"), codigo);
        estimado.Text = rimDinheiro(juros_);
        ++somas->n;
        somas->documento += v("VALOR_DOCUMENTO");
        somas->pago += v("VALOR_PAGO");
        // The summary shows one figure for three columns: estimated 5, expense 2 and charged
        // interest 3 add 10 to it.
        somas->juros += juros_ + v("CRVALORDESPESA") + v("VALOR_JUROS");
        somas->desconto += v("VALOR_DESCONTO");
    };
    // Relies on the summary being printed after the last detail row, when the sums are complete.
    s.BeforePrint = [somas, &parcelas, &totalDcto, &totalPago, &jurosMulta, &desconto](report::Band&, bool&) {
        parcelas.Text = QString::number(somas->n);
        totalDcto.Text = rimDinheiro(somas->documento);
        totalPago.Text = rimDinheiro(somas->pago);
        jurosMulta.Text = rimDinheiro(somas->juros);
        desconto.Text = rimDinheiro(somas->desconto);
    };
    // Resets the sums in place, so the other handlers keep their shared object. Without this a
    // second preparation of the same report would add to the first: 3 titles would be counted as
    // 6.
    BeforePrint = [this, somas](report::Report&) {
        *somas = {};
        // Opens the query only if the caller has not done so already.
        if (!quRelatorio.Active())
            quRelatorio.Open();
    };
    // Closing here makes the next preparation open the query again and read current data.
    AfterPrepare = [this](report::Report&) { quRelatorio.Close(); };
}

QString TqrReceberImpressao::Subtitulo() const { return subtitulo_->Text; }

// Only the document decides: when it is blank the open titles are chosen and the other arguments
// are ignored. Otherwise the four key parts are bound, after the statement that defines them has
// been set. The query stays closed until the report is prepared.
void TqrReceberImpressao::Seleciona(const QString& documento, const QString& cliente, const QString& filial,
                                     int sequencia)
{
    quRelatorio.Close();
    if (documento.trimmed().isEmpty()) {
        quRelatorio.SetSQLText(rimSelecao + rimAbertos);
        return;
    }
    quRelatorio.SetSQLText(rimSelecao + rimUm);
    quRelatorio.ParamByName("DOC").SetAsString(documento);
    quRelatorio.ParamByName("SEQ").SetAsInteger(sequencia);
    quRelatorio.ParamByName("CLI").SetAsString(cliente);
    quRelatorio.ParamByName("FIL").SetAsString(filial);
    // The subtitle speaks of open documents, which need not be true of a single title.
    subtitulo_->Text.clear();
}

namespace {
// The report lives only for this call. The selection comes first because Preview works from the
// statement it sets.
void rimMostra(const QString& documento, const QString& cliente, const QString& filial, int sequencia)
{
    TqrReceberImpressao r;
    r.Seleciona(documento, cliente, filial, sequencia);
    UsaVisualizador(r);
    r.Preview();
}
} // namespace

// A blank documento gives the list of open titles here too, since Seleciona makes that choice.
void ImprimeContasReceber(const QString& documento, const QString& cliente, const QString& filial, int sequencia)
{
    rimMostra(documento, cliente, filial, sequencia);
}

// The empty document is what asks for the open titles; the sequence 0 is not used.
void ImprimeContasReceberAbertas() { rimMostra({}, {}, {}, 0); }
