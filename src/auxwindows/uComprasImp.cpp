/*
 * Lays out one purchase order or quotation as a banded report and previews it. The constructor
 * creates the bands and their objects under fixed names, then Prepara picks the printer, opens the
 * item, header and supplier queries and settles the options, partly by asking the user. Once
 * printing begins, AntesDeImprimir totals the items and resets the weights, Linha fills the
 * computed texts of a detail line and adds its weights, and the table of text rules fills title
 * and summary. The steps meet through object names and the queries' current rows, which they must
 * leave in place.
 */
#include "auxwindows/uComprasImp.h"
#include "core/uArquivoGravavel.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Printing.h"
#include "reports/uPosicionamentoPagina.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QFileInfo>
#include <QPrinterInfo>

namespace {

using report::BandKind;
using report::ObjectKind;

// Left joins keep an item on the order even when its product, group or collection row is gone;
// coalesce then turns its weights into 0 instead of null. Weights are already multiplied by the
// quantity, so a product of 2.5 ordered 4 times yields 10. The text ends in a newline because
// Prepara appends the order by clause.
constexpr const char* kSQLItemOC =
    "select it.*, p.OUTRO_CODIGO, p.COMPLEMENTO_DESC, p.DESCRICAO as DESCITEM, p.COMPLEMENTO_DESC as DESCCOMPLEMENTOITEM,\n"
    "  p.UNIDADE_MEDIDA as UN, coalesce(p.PESO_BRUTO, 0) * coalesce(it.QUANTIDADE, 0) as PESOBRUTO,\n"
    "  coalesce(p.PESO_MERCADORIA, 0) * coalesce(it.QUANTIDADE, 0) as PESOLIQUIDO, p.COD_FORNECEDOR,\n"
    "  p.PRCODIGOFORNECEDOR, p.PRDESCRICAOCOMERCIAL, g.CODCABECALHO, col.MARCA,\n"
    "  coalesce(it.VALOR_UNITARIO, 0) * (1 - coalesce(it.DESCONTO, 0) / 100) as VALORUNITARIOCOMDESCONTO\n"
    "from ACOC80IT it\n"
    "left outer join ACEC1101 p on p.CODIGO = it.CODIGO\n"
    "left outer join ACEC1201 g on g.CODIGO = p.GRUPO\n"
    "left outer join ACEC1301 col on col.CODIGO = p.COD_EMB_COLECAO\n"
    "where it.NUMERO_PEDIDO = :pnp\n";
// AUGC0501 is joined twice, as f for the supplier and as t for the carrier, whose columns get TRA
// aliases to keep the two apart. The test for a blank currency sits in the join and not in the
// where clause, so an order without currency still returns its row, with MODESCRICAO null.
constexpr const char* kSQLPedidoOC =
    "select c.*, cc.CCDESCRICAO, f.FOPAIS, f.FOPORTADOR, cli.BAIRRO, cli.CEP, cli.CIDADE, cli.CGC_CNPJ, cli.ENDERECO,\n"
    "  cli.ESTADO, cli.FAX, cli.NOME, cli.TELEFONE1, cli.CONTATO, cli.CODIGO_CLIENTE,\n"
    "  t.FNOME as NOMETRANSPORTADORA, t.FENDERECO as TRAENDERECO, t.FFONE1 as TRATELEFONE, t.FBAIRRO as TRABAIRRO,\n"
    "  t.FCIDADE as TRACIDADE, t.FUF as TRAESTADO, t.FCEP as TRACEP, t.FOBS2 as TRAEMAIL,\n"
    "  tab.DESCRICAO as DESCRICAOCONDICAO, m.DESCRICAO as MODESCRICAO\n"
    "from ACOC8001 c\n"
    "left outer join AUGC19CC cc on cc.CCCODIGO = c.CCCODIGO\n"
    "left outer join AUGC0501 f on f.FCOD = c.CODIGO_FORNECEDOR\n"
    "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = c.CLCODIGO\n"
    "left outer join AUGC0501 t on t.FCOD = c.TRANSPORTADOR\n"
    "left outer join AFVT0101 tab on tab.CODIGO = c.CONDICAO_PAGAMENTO\n"
    "left outer join AGPC7601 m on m.MOEDA = c.MOMOEDA and coalesce(c.MOMOEDA, '') <> ''\n"
    "where c.NUMERO_PEDIDO = :pnp";
// Pcf takes the supplier code read from the open header query, so this one runs after Qpedido.
constexpr const char* kSQLFornecedorOC = "select * from AUGC0501 where FCOD = :Pcf";

QString Num(double v, const char* formato = "###,###,###,###,##0.00") { return db::FormatFloat(formato, v); }

// One text rule of a single field: the object and how its text is made.
struct RegraTexto {
    const char* objeto;
    QString (*texto)(TfmComprasImpressao&);
};
// Reads from the row the query stands on at that moment, so the answer changes as the detail band
// advances QITEM.
QString T(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }
// With phone 3333 and fax 4444 the text is 3333 / 4444; a blank fax leaves the phone alone,
// without the slash.
QString Fone(const QString& fone, const QString& fax) { return fax.trimmed().isEmpty() ? fone : fone + " / " + fax; }
// The whole table runs for the title and again for the summary. Objects of the other band are
// simply set twice, which matters for the weights: at the title they are still 0, and the summary
// pass writes the full sums.
const RegraTexto kRegrasTextoOC[] = {
    {"qrteFrete", [](TfmComprasImpressao& r) {
         const QString f = T(r.Qpedido, "FRETE_CF");
         return f == "C" ? QString("CIF (Pago)") : f == "F" ? QString("FOB (A Pagar)") : f;
     }},
    {"qrteFoneEmpresa", [](TfmComprasImpressao&) {
         return Fone(dmGlobal->ParamEmpresa("FONE"), dmGlobal->ParamEmpresa("FAX"));
     }},
    {"qrteFoneFornecedor", [](TfmComprasImpressao& r) { return Fone(T(r.QCLI, "FFONE1"), T(r.QCLI, "FFAX")); }},
    {"qrteEnderecoFornecedor", [](TfmComprasImpressao& r) {
         return T(r.QCLI, "FENDERECO") + " - Bairro " + T(r.QCLI, "FBAIRRO") + " - CEP " + T(r.QCLI, "FCEP");
     }},
    {"qrteCidadeFornecedor", [](TfmComprasImpressao& r) { return T(r.QCLI, "FCIDADE") + "/" + T(r.QCLI, "FUF"); }},
    {"qrteEnderecoTransportador", [](TfmComprasImpressao& r) {
         return T(r.Qpedido, "TRAENDERECO") + " - Bairro " + T(r.Qpedido, "TRABAIRRO") + " - CEP " +
                T(r.Qpedido, "TRACEP");
     }},
    {"qrteCidadeTransportador", [](TfmComprasImpressao& r) {
         return T(r.Qpedido, "TRACIDADE") + "/" + T(r.Qpedido, "TRAESTADO");
     }},
    {"qrlaPesoLiquido", [](TfmComprasImpressao& r) { return "Peso Líquido: " + Num(r.rPesoLiquido); }},
    {"qrlaPesoBruto", [](TfmComprasImpressao& r) { return "Peso Bruto:   " + Num(r.rPesoBruto); }},
};

// The remark of the order (sequence -1) or of an item, from the notes table.
QString Observacao(const QString& codigo, int sequencia)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quObsOC");
    q.SetSQLText("select OBTEXTO from AUGC70OB where OBCODIGO = :C and OBID = 'C' and OBSEQUENCIA = :S");
    q.ParamByName("C").SetAsString(codigo);
    q.ParamByName("S").SetAsInteger(sequencia);
    q.Open();
    // No remark gives an empty text; with several matching rows the first one counts.
    const QString t = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return t;
}

} // namespace

QString ImpressoraOrdemCompra()
{
    // Failure here does not stop the print: an error while reading the file or listing the
    // printers ends in the empty name, just like a missing file.
    try {
        QString arquivo = ArquivoPrograma("ACIPC.INI");
        if (!QFileInfo::exists(arquivo))
            arquivo = ArquivoProgramaGravavel("ACIPC.INI");
        if (!QFileInfo::exists(arquivo))
            return {};
        const QString nome = dmGlobal->RetornaLinhaArquivo(arquivo, 1).trimmed();
        // a name only selects among the printers the system lists
        if (!nome.isEmpty() && QPrinterInfo::availablePrinterNames().contains(nome))
            return nome;
    } catch (...) {
    }
    return {};
}

// Names given here are the keys by which Prepara, AntesDeImprimir, Linha and the rule table look
// objects up later. Apart from the rule table, those lookups dereference the result without a
// test, so removing or renaming an object here means changing its users too.
TfmComprasImpressao::TfmComprasImpressao(int pedido)
    : report::Report("qrComprasImpressao"),
      QITEM(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "QITEM"),
      Qpedido(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "Qpedido"),
      QCLI(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "QCLI"),
      pedido_(pedido)
{
    Title = "Impressão de Ordem de Compra";
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    SetDataSet("QITEM", &QITEM);
    SetDataSet("Qpedido", &Qpedido);
    SetDataSet("QCLI", &QCLI);

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 62);
    ti.FrameSides = 2;
    report::ReportObject& empresa = ti.AddDataText("qrdbEmpresa", 0, 1, 190, "quEmpresa", "NOME");
    empresa.Font.Bold = true;
    empresa.Font.Underline = true;
    empresa.Alignment = report::HAlign::Center;
    ti.AddLabel("qrlaNumero", 130, 8, "Ordem de Compra nº", 36).Font.Bold = true;
    ti.AddDataText("qrdbNumero", 166, 8, 24, "Qpedido", "NUMERO_PEDIDO").Mask = "00000";
    const std::tuple<const char*, const char*, double, double, const char*, double> empresaCampos[] = {
        {"qrlaEndereco", "Endereço", 0, 8, "ENDERECO", 100}, {"qrlaCidadeEmp", "Cidade ", 0, 13, "CIDADE", 60},
        {"qrlaUF", "UF", 80, 13, "ESTADO", 10},            {"qrlaCGC", "CGC", 0, 18, "CICCGC", 40},
        {"qrlaIE", "I.E. ", 60, 18, "INSC_EST", 40},        {"qrlaEmailEmp", "Email", 0, 23, "EMAIL", 80}};
    for (const auto& [nome, rotulo, x, y, campo, largura] : empresaCampos) {
        ti.AddLabel(nome, x, y, QString::fromUtf8(rotulo), 18);
        // The value starts 18 to the right of its caption and takes its name from it: qrlaUF at 80
        // gets qrdbUF at 98.
        ti.AddDataText(QString(nome).replace("qrla", "qrdb"), x + 18, y, largura, "quEmpresa", campo);
    }
    ti.AddLabel("qrlaFoneEmpresa", 100, 23, "Fone/Fax", 18);
    ti.AddLabel("qrteFoneEmpresa", 118, 23, {}, 60);
    ti.AddLabel("qrlaDataEmissao", 130, 13, "Data Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdData", 160, 13, 30, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", 130, 18, "Hora Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 160, 18, 30, 5).System = report::SystemKind::Time;
    ti.AddLabel("qrlaLinha1", 0, 28, QString(95, '_'), 190);
    ti.AddLabel("qrlaFornecedor", 0, 33, "Fornecedor ", 22).Font.Bold = true;
    ti.AddDataText("qrdbFornecedor", 22, 33, 110, "QCLI", "FNOME");
    ti.AddDataText("qrdbCodFornecedor", 135, 33, 20, "QCLI", "FCOD");
    ti.AddLabel("qrlaEnderecoForn", 0, 38, "Endereço", 22);
    ti.AddLabel("qrteEnderecoFornecedor", 22, 38, {}, 168);
    ti.AddLabel("qrlaCidadeForn", 0, 43, "Cidade", 22);
    ti.AddLabel("qrteCidadeFornecedor", 22, 43, {}, 60);
    ti.AddLabel("qrlaFoneForn", 85, 43, "Fone/Fax", 18);
    ti.AddLabel("qrteFoneFornecedor", 103, 43, {}, 87);
    ti.AddLabel("qrlaEmailForn", 0, 48, "Email", 22);
    ti.AddDataText("qrdbEmailForn", 22, 48, 100, "QCLI", "FOBS2");
    ti.AddLabel("qrlaTransporte", 0, 53, "Transporte", 22).Font.Bold = true;
    ti.AddDataText("qrdbTransportador", 22, 53, 80, "Qpedido", "NOMETRANSPORTADORA");
    ti.AddLabel("qrlaTelefoneTra", 105, 53, "Telefone", 18);
    ti.AddDataText("qrdbTelefoneTra", 123, 53, 40, "Qpedido", "TRATELEFONE");
    ti.AddLabel("qrlaEnderecoTra", 0, 57, "Endereço", 22);
    ti.AddLabel("qrteEnderecoTransportador", 22, 57, {}, 90);
    ti.AddLabel("qrlaCidadeTra", 115, 57, "Cidade", 14);
    ti.AddLabel("qrteCidadeTransportador", 129, 57, {}, 40);
    ti.AddLabel("qrlaEmailTra", 170, 57, "Email", 10);
    ti.AddDataText("qrdbEmailTra", 180, 57, 10, "Qpedido", "TRAEMAIL");
    // present for the personalised layout only
    for (const char* nome : {"qrlaPortador", "qrlaBanco", "qrlaConta", "qrlaAgencia", "qrimLogo"})
        ti.AddLabel(nome, 0, 0, QString(nome).mid(4), 20).Enabled = false;
    for (int i = 1; i <= 10; ++i)
        ti.AddLabel(QString("qrlaLivre%1").arg(i), 0, 0, {}, 20).Enabled = false;

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 7);
    const std::tuple<const char*, const char*, double, double> titulos[] = {
        {"qrlaCodigo", "Código", 0, 24},         {"qrlaCodigoSec", "Código", 25, 18},
        {"qrlaDescricao", "Descrição", 44, 66},  {"qrlaQtde", "Qtde.", 111, 16},
        {"qrlaValorUnitario", "Valor Unitário", 128, 22}, {"qrlaIPI", "% IPI ", 151, 10},
        {"qrlaDesconto", "% Desc.", 162, 11},    {"qrlaUN", "UN.", 174, 7}, {"qrlaMarca", "Marca", 182, 12},
        {"qrlaValorTotal", "Valor Total", 128, 22}};
    for (const auto& [nome, texto, x, w] : titulos)
        cab.AddLabel(nome, x, 1, QString::fromUtf8(texto), w).Font.Bold = true;
    // Both start hidden: the second code column waits for Prepara, and qrlaValorTotal shares x 128
    // with qrlaValorUnitario, so the two would print over each other.
    FindObject("qrlaCodigoSec")->Enabled = false;
    FindObject("qrlaValorTotal")->Enabled = false;
    cab.AddLabel("qrlaLinhaCab", 0, 3, QString(95, '_'), 190);

    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 10);
    det.DataSet = &QITEM;
    det.AddLabel("qrteCodigo", 0, 0, {}, 24);
    det.AddDataText("qrdbCodigoSec", 25, 0, 18, "QITEM", "CODIGO").Enabled = false;
    det.AddLabel("qrteDescricao", 44, 0, {}, 66).WordWrap = true;
    det.AddDataText("qrdbQtde", 111, 0, 16, "QITEM", "QUANTIDADE").Mask = "###,###,##0.####";
    det.AddLabel("qrteUnidade", 174, 0, {}, 7);
    det.AddDataText("qrdbValorUnitario", 128, 0, 22, "QITEM", "VALOR_UNITARIO").Mask = "###,###,##0.00";
    det.AddDataText("qrdbIPI", 151, 0, 10, "QITEM", "IPI").Mask = "0";
    det.AddDataText("qrdbDesconto", 162, 0, 11, "QITEM", "DESCONTO").Mask = "0.##";
    det.AddDataText("qrdbMarca", 182, 0, 12, "QITEM", "MARCA");
    det.AddDataText("qrdbValorTotal", 128, 0, 22, "QITEM", "VALOR_TOTAL").Enabled = false;
    det.AddLabel("qrmeObsItem", 44, 5, {}, 146).WordWrap = true;
    // Off and of zero height at first; Linha turns it on for an item marked for a photo and gives
    // it its height once a picture has loaded.
    report::Band& foto = AddBand(BandKind::Child, "qrbnFoto", 0);
    foto.Enabled = false;
    foto.Add(ObjectKind::Picture, "qrimFoto", 44, 0, 40, 30);
    det.BeforePrint = [this](report::Band&, bool&) { Linha(); };

    AddBand(BandKind::PageFooter, "qrbnRodape", 6).AddLabel("qrlaPagina", 150, 1, "Página: [Page#]", 40).Font.Bold = true;
    FindObject("qrlaPagina")->Alignment = report::HAlign::Right;

    report::Band& so = AddBand(BandKind::Summary, "qrbnSumario", 58);
    so.FrameSides = 2;
    const std::tuple<const char*, const char*, double, double> rotulos[] = {
        {"qrlaQtdeTotal", "Quantidade Total ", 0, 2},  {"qrlaSubTotal", "Valor SubTotal", 100, 2},
        {"qrlaValorIPI", "Valor IPI", 100, 7},         {"qrlaTotal", "Valor Total", 100, 12},
        {"qrlaPagamento", "Pagamento", 0, 7},          {"qrlaFrete", "Frete", 0, 12},
        {"qrlaObservacao", "Observação", 0, 22},       {"qrlaPrevisao", "Previsão de Entrega:", 0, 40},
        {"qrlaComprador", "Comprador", 100, 40}};
    for (const auto& [nome, texto, x, y] : rotulos)
        so.AddLabel(nome, x, y, QString::fromUtf8(texto), 32);
    FindObject("qrlaSubTotal")->Font.Bold = true;
    FindObject("qrlaTotal")->Font.Bold = true;
    so.AddLabel("qrteQtdeTotal", 32, 2, {}, 30);
    so.AddLabel("qrteSubTotal", 132, 2, {}, 30).Font.Bold = true;
    so.AddDataText("qrdbValorIPI", 132, 7, 30, "Qpedido", "TOTAL_IPI").Mask = "###,###,##0.00";
    report::ReportObject& total = so.AddDataText("qrdbTotal", 132, 12, 30, "Qpedido", "TOTAL_DOCUMENTO");
    total.Mask = "###,###,##0.00";
    total.Font.Bold = true;
    so.AddDataText("qrdbPagamento", 32, 7, 60, "Qpedido", "DESCRICAOCONDICAO");
    so.AddLabel("qrteFrete", 32, 12, {}, 40);
    // Hidden by default; Prepara shows both weights for an order in the standard layout, and the
    // rule table writes their text.
    so.AddLabel("qrlaPesoLiquido", 0, 17, {}, 80).Enabled = false;
    so.AddLabel("qrlaPesoBruto", 100, 17, {}, 80).Enabled = false;
    so.AddDataText("qrdbObservacao", 32, 22, 150, "Qpedido", "OBSERVACAO");
    so.AddLabel("qrmeObservacao", 0, 27, {}, 190).WordWrap = true;
    so.AddDataText("qrdbPrevisao", 40, 40, 30, "Qpedido", "DATA_ENTREGA").Mask = "dd/mm/yy";
    so.AddDataText("qrdbComprador", 132, 40, 58, "Qpedido", "OCCOMPRADOR");
    so.AddLabel("qrlaAssComprador", 0, 50, "Ass. Comprador:________________________", 90);
    so.AddLabel("qrlaAssCliente", 100, 50, "Ass. Cliente:       ________________________", 90);
    for (const auto& [nome, campo] : {std::pair{"qrdbCentroCusto", "CCDESCRICAO"}, std::pair{"qrdbDescontoTotal", "TOTAL_DESCONTO"},
                                      std::pair{"qrdbPlaca", "OCPLACA"}, std::pair{"qrdbValorFrete", "VALOR_FRETE"},
                                      std::pair{"qrdbNacionalidade", "FOPAIS"}, std::pair{"qrdbMoeda", "MODESCRICAO"}})
        so.AddDataText(nome, 0, 45, 30, "Qpedido", campo).Enabled = false;
    for (const auto& [nome, texto] : {std::pair{"qrlaCentroCusto", "Centro de Custo"}, std::pair{"qrlaPlaca", "Placa"},
                                      std::pair{"qrlaValorFrete", "Valor Frete"},
                                      std::pair{"qrlaNacionalidade", "Nacionalidade Fornecedor"}})
        so.AddLabel(nome, 0, 45, QString::fromUtf8(texto), 40).Enabled = false;
    so.BeforePrint = [this](report::Band&, bool&) {
        for (const RegraTexto& r : kRegrasTextoOC)
            if (report::ReportObject* o = FindObject(r.objeto))
                o->Text = r.texto(*this);
    };
    ti.BeforePrint = so.BeforePrint;
    BeforePrint = [this](report::Report&) { AntesDeImprimir(); };
    // Last on purpose: Prepara looks up objects from the bands built above.
    Prepara();
}

// Finishes the report once its objects exist: printer, layout, queries, questions. With OCPERSONAL
// set to S the personal layout applies and no question is asked here; otherwise the user chooses
// supplier codes and description complement, so constructing the report can open dialogs.
void TfmComprasImpressao::Prepara()
{
    Impressora = ImpressoraOrdemCompra();
    report::SetSelectedPrinter(Impressora);
    const bool personal = dmGlobal->ParamEmpresa("OCPERSONAL") == "S";
    // Personal layout: frames go, margins are set to 5 and supplier codes are always on.
    // Positioning comes after these defaults so that what it sets is not overwritten by them.
    if (personal) {
        for (const char* b : {"qrbnTitulo", "qrbnDetalhe", "qrbnSumario", "qrbnRodape"})
            FindBand(b)->FrameSides = 0;
        Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 5;
        bCodigoFornecedor = true;
        FindObject("qrlaCodigo")->Text = "Código Fornecedor";
        AplicaPosicionamentoPagina(*this, 7, *this, *FindBand("qrbnTitulo"));
    }
    // C sorts by product code, D by description; another value, empty included, keeps the item
    // sequence of the order.
    const QString ordem = dmGlobal->ParamEmpresa("OCORDEM");
    QITEM.SetSQLText(QString(kSQLItemOC) + (ordem == "C"   ? "order by it.CODIGO"
                                            : ordem == "D" ? "order by p.DESCRICAO"
                                                           : "order by it.SEQ"));
    QITEM.ParamByName("pnp").SetAsInteger(pedido_);
    QITEM.Open();
    Qpedido.SetSQLText(kSQLPedidoOC);
    Qpedido.ParamByName("pnp").SetAsInteger(pedido_);
    Qpedido.Open();
    QCLI.SetSQLText(kSQLFornecedorOC);
    QCLI.ParamByName("Pcf").SetAsString(Qpedido.FieldByName("CODIGO_FORNECEDOR").AsString());
    QCLI.Open();
    QITEM.First();
    if (!personal) {
        if (MostraPergunta("Deseja imprimir produtos com código do fornecedor?", {"Sim", "Não"}) == "Sim") {
            bCodigoFornecedor = true;
            FindObject("qrlaCodigo")->Text = "Código Fornecedor";
        }
        // With supplier codes on, the first column carries the supplier's code, so the product's
        // own code appears in the second one.
        FindObject("qrlaCodigoSec")->Enabled = bCodigoFornecedor;
        FindObject("qrdbCodigoSec")->Enabled = bCodigoFornecedor;
        // BAIXADO C marks a quotation, which prints without weights.
        if (Qpedido.FieldByName("BAIXADO").AsString() != "C") {
            FindObject("qrlaPesoLiquido")->Enabled = true;
            FindObject("qrlaPesoBruto")->Enabled = true;
        }
        bComplemento =
            MostraPergunta("Deseja imprimir complemento da descrição dos produtos?", {"Sim", "Não"}) == "Sim";
    }
}

void TfmComprasImpressao::AntesDeImprimir()
{
    sEmailDestino = QCLI.FieldByName("FOBS2").AsString();
    // A quotation changes the heading and switches off the fields listed here; nothing switches
    // them back on, so this holds for the life of the report object.
    if (Qpedido.FieldByName("BAIXADO").AsString() == "C") {
        FindObject("qrlaNumero")->Text = "Cotação de Preço Nº:";
        for (const char* o : {"qrdbValorIPI", "qrdbTotal", "qrlaValorUnitario", "qrdbValorUnitario", "qrlaIPI", "qrdbIPI"})
            FindObject(o)->Enabled = false;
    }
    // Linha adds to these on every detail line, so without the reset a second print of the same
    // report object would start from the old sums.
    rPesoLiquido = rPesoBruto = 0;
    double quantidade = 0, subtotal = 0;
    // Sums unit prices before discount and IPI: 3 units at 10.00 and 2 at 4.50 give quantity 5 and
    // subtotal 39.00.
    for (QITEM.First(); !QITEM.Eof(); QITEM.Next()) {
        quantidade += QITEM.FieldByName("QUANTIDADE").AsFloat();
        subtotal += QITEM.FieldByName("VALOR_UNITARIO").AsFloat() * QITEM.FieldByName("QUANTIDADE").AsFloat();
    }
    // The loop leaves the query past its last row, so it is put back on the first item for the
    // detail lines.
    QITEM.First();
    FindObject("qrteQtdeTotal")->Text = Num(quantidade, "###,###,##0.00");
    FindObject("qrteSubTotal")->Text = Num(subtotal, "###,###,##0.00");
    const QString obs = Observacao(QString::number(pedido_), -1);
    // The code FIXO stands in for an order number and fetches one text shared by all orders.
    const QString fixo = Observacao("FIXO", -1);
    report::ReportObject& memo = *FindObject("qrmeObservacao");
    // With both texts present they print on separate lines; if just the fixed one exists, the memo
    // opens with an empty line.
    memo.Text = fixo.isEmpty() ? obs : obs + "\n" + fixo;
    // Bold applies to the whole memo, the order's own remark included, as soon as the fixed text
    // holds more than blanks.
    memo.Font.Bold = !fixo.trimmed().isEmpty();
}

// The first matching rule wins. The product group comes first: CODCABECALHO 2 or 3 picks another
// column even when supplier codes are on. Then comes the product's own code if they are off, and
// last the supplier's code, from the product row or from AUGM2101.
QString TfmComprasImpressao::TextoCodigo()
{
    const QString cab = T(QITEM, "CODCABECALHO");
    if (cab == "2")
        return T(QITEM, "COMPLEMENTO_DESC");
    if (cab == "3")
        return T(QITEM, "OUTRO_CODIGO");
    if (!bCodigoFornecedor)
        return T(QITEM, "CODIGO");
    const QString fornecedor = T(Qpedido, "CODIGO_FORNECEDOR");
    // The product row holds the code of one supplier; it serves when that is the order's supplier,
    // compared without regard to case. An empty code there prints empty, without trying AUGM2101.
    if (fornecedor.toUpper() == T(QITEM, "COD_FORNECEDOR").toUpper())
        return T(QITEM, "PRCODIGOFORNECEDOR");
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCodigoFornecedorOC");
    q.SetSQLText("select FICODIGOFORNECEDOR from AUGM2101 where PRODUTO = :P and upper(FORNECEDOR) = upper(:F)");
    q.ParamByName("P").SetAsString(T(QITEM, "CODIGO"));
    q.ParamByName("F").SetAsString(fornecedor);
    q.Open();
    // A product without an entry for this supplier prints its own code.
    const QString r = q.IsEmpty() ? T(QITEM, "CODIGO") : q.Fields(0).AsString();
    q.Close();
    return r;
}

// Later rules overwrite earlier ones, so the order below is the priority: description with
// optional complement, the item's remark for a generic product, the supplier's alternative
// description, and on top the commercial description. Putting one rule above another changes the
// printed text.
QString TfmComprasImpressao::TextoDescricao()
{
    QString d = T(QITEM, "DESCITEM");
    if (bComplemento)
        d += " " + T(QITEM, "DESCCOMPLEMENTOITEM");
    const QString produto = T(QITEM, "CODIGO");
    if (ProdutoGenerico(produto))
        d = T(QITEM, "OBSERVACAO");
    if (dmGlobal->ParamEmpresa("NFDESCRICAOALT") == "S") {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDescricaoAltOC");
        q.SetSQLText("select DADESCRICAO from ACEC11DA where PRCODIGO = :P and DACODIGOEMITENTE = :F and "
                     "DAIDENTIFICADOR = 'F'");
        q.ParamByName("P").SetAsString(produto);
        q.ParamByName("F").SetAsString(T(Qpedido, "CODIGO_FORNECEDOR"));
        q.Open();
        if (!q.IsEmpty())
            d = q.Fields(0).AsString();
        q.Close();
    }
    // An empty commercial description does not count, so it never blanks the line.
    if (dmGlobal->ParamEmpresa("PRSALVARDESCCOM") == "S" && !T(QITEM, "PRDESCRICAOCOMERCIAL").isEmpty())
        d = T(QITEM, "PRDESCRICAOCOMERCIAL");
    return d;
}

QString TfmComprasImpressao::TextoUnidade()
{
    return dmGlobal->ParamEmpresa("UGALTERAUNIDADE") == "S" ? T(QITEM, "OCITUNIDADE") : T(QITEM, "UN");
}

// Called for a detail line before it prints. The weights accumulate here, so a second call for the
// same row would count it twice, and the sums are complete only after the last line.
void TfmComprasImpressao::Linha()
{
    rPesoLiquido += QITEM.FieldByName("PESOLIQUIDO").AsFloat();
    rPesoBruto += QITEM.FieldByName("PESOBRUTO").AsFloat();
    FindObject("qrteCodigo")->Text = TextoCodigo();
    FindObject("qrteDescricao")->Text = TextoDescricao();
    FindObject("qrteUnidade")->Text = TextoUnidade();
    // a line prints even when its remark or picture fails
    try {
        FindObject("qrmeObsItem")->Text = Observacao(QString::number(pedido_), QITEM.FieldByName("SEQ").AsInteger());
        report::Band& foto = *FindBand("qrbnFoto");
        // Decided anew for each line, so an item not marked for a photo does not inherit the band
        // from the one before. The personal layout leaves pictures out.
        foto.Enabled = dmGlobal->ParamEmpresa("OCPERSONAL") != "S" && T(QITEM, "OCITFOTO") == "S";
        if (foto.Enabled) {
            QImage imagem;
            if (CarregaQRImagemTabela(T(QITEM, "CODIGO"), "P", 0, imagem)) {
                FindObject("qrimFoto")->Picture = imagem;
                foto.Height = 30;
            }
        }
    } catch (...) {
    }
}

void ImprimeOrdemCompra(int pedido)
{
    TraceScope t("[TfmComprasImpressao.QuickRepPreview]");
    TfmComprasImpressao r(pedido);
    UsaVisualizador(r);
    r.Preview();
}
