/*
 * Lays out the instalment slip from two constant tables and shows it in the report viewer. The
 * constructor turns the tables into bands and objects over the quReceber dataset, then hangs
 * lambdas on the report and its bands that fill in the values while printing. The document's
 * heading is read by NotaDasParcelas when the group header prints and is shared with the group
 * footer. At start-up the file hands its preview function to the finance services, which is how a
 * receivable split reaches it.
 */
#include "printing/uNotaFicalParc.h"
#include "finance/uServicosExternos.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QDate>
#include <QTime>
#include <memory>

namespace {

const char* const kSQLNomeCliente = "select nome from augc0301 where codigo_cliente = :CODIGO";
// The document column is converted to text inside the statement, because it is compared with the
// receivable's number, which is bound as a string. "first 1" keeps the result to a single row.
const QString kSQLNotaDasParcelas =
    "select first 1 Doc.DOCUMENTO, Doc.DATA, Doc.TOTAL_DOC from ACEM1401 Doc where " +
    chaves::SQLTextoDocumento("Doc.DOCUMENTO") +
    " = :DOCUMENTO and Doc.SERIE_DOC = :SERIE and Doc.LOCAL_DOC = :FILIAL and Doc.COD_CLI = :CLIENTE and "
    "Doc.ENTRADA_SAIDA = 'S'";
// kSQLNotaDasParcelas is a QString built during static initialisation, so it has to stay above
// this object, whose lambda reads it.
const RegistroInstrucoes kInstrucoesParcela{"TqrNotaFiscalParcelamento",
                                            [] { return QStringList{kSQLNomeCliente, kSQLNotaDasParcelas}; }};

using report::BandKind;
using report::HAlign;

// One band of the slip. The constructor adds the bands in table order and finds them again by
// nome.
struct FaixaParcela {
    const char* nome;
    BandKind tipo;
    double altura;
};
// The names are keys: kElementosParcela refers to them in faixa, and the constructor looks some of
// them up to attach handlers. Renaming a band means changing all of these places together.
const FaixaParcela kFaixasParcela[] = {
    {"TitleBand1", BandKind::Title, 27},
    {"QRBand1", BandKind::ColumnHeader, 7},
    {"qrgrNota", BandKind::GroupHeader, 7},
    {"QRBand2", BandKind::Detail, 6},
    {"qrbnTotal", BandKind::GroupFooter, 12},
    {"QRBand3", BandKind::PageFooter, 7},
};

// A label (campo empty), a field of the receivables (campo given) or a value put in by a rule (texto "=").
struct ElementoParcela {
    // Must be the name of a band in kFaixasParcela, as the constructor uses the band it finds
    // without testing for null.
    const char* faixa;
    const char* nome;
    double esquerda, topo, largura;
    // "=" makes the constructor create the label empty; a handler finds it by nome and writes its
    // text at print time.
    const char* texto;
    // Use "" and not a null pointer for a plain label: the constructor reads the first character
    // to choose between a label and a data field.
    const char* campo;
    const char* mascara;
    HAlign alinhamento;
};
// Within 188 mm from the left margin: the slip fits the width of an A4 sheet as well as the Letter it is set to.
const ElementoParcela kElementosParcela[] = {
    {"TitleBand1", "QRLabel1", 46, 1, 96, "Parcelamento de Contas a Receber", "", "", HAlign::Center},
    {"TitleBand1", "QRLabel2", 0, 9, 20, " Empresa:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaEmpresa", 20, 9, 78, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel3", 0, 14, 20, "CNPJ:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaCNPJ", 20, 14, 78, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel4", 0, 19, 98, "Mor3 - Gestão Empresarial", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel5", 133, 9, 25, "Programa:      ", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel6", 158, 9, 30, "Contas a Receber", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel7", 133, 14, 25, "Data Emissão:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaData", 158, 14, 30, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel8", 133, 19, 25, "Hora Emissão:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaHora", 158, 19, 30, "=", "", "", HAlign::Left},
    {"QRBand1", "QRLabel9", 0, 1, 20, "Documento", "", "", HAlign::Left},
    {"QRBand1", "QRLabel10", 21, 1, 9, "Seq.", "", "", HAlign::Left},
    {"QRBand1", "QRLabel11", 31, 1, 11, "Filial", "", "", HAlign::Left},
    {"QRBand1", "QRLabel12", 43, 1, 68, "Cliente", "", "", HAlign::Left},
    {"QRBand1", "QRLabel13", 113, 1, 20, "Vencimento", "", "", HAlign::Left},
    {"QRBand1", "QRLabel14", 135, 1, 20, "Emissão", "", "", HAlign::Left},
    {"QRBand1", "QRLabel15", 158, 1, 30, "Valor", "", "", HAlign::Right},
    {"qrgrNota", "QRLabel16", 0, 1, 24, "Nota Fiscal", "", "", HAlign::Left},
    {"qrgrNota", "qrlaDocumento", 24, 1, 30, "=", "", "", HAlign::Left},
    {"qrgrNota", "QRLabel17", 62, 1, 12, "Data", "", "", HAlign::Left},
    {"qrgrNota", "qrlaDataNota", 74, 1, 24, "=", "", "", HAlign::Left},
    {"qrgrNota", "QRLabel18", 113, 1, 25, "Valor Total", "", "", HAlign::Left},
    {"qrgrNota", "qrlaTotalNota", 146, 1, 42, "=", "", "", HAlign::Right},
    {"QRBand2", "QRDBText1", 0, 0.5, 20, "", "NUMERO_DOCUMENTO", "", HAlign::Left},
    {"QRBand2", "QRDBText2", 21, 0.5, 9, "", "SEQUENCIA", "", HAlign::Left},
    {"QRBand2", "QRDBText7", 31, 0.5, 11, "", "CODIGO_FILIAL", "", HAlign::Left},
    {"QRBand2", "QRDBText3", 43, 0.5, 68, "", "CODIGO_CLIENTE", "", HAlign::Left},
    {"QRBand2", "QRDBText4", 113, 0.5, 20, "", "DATA_VENCIMENTO", "dd/mm/yy", HAlign::Left},
    {"QRBand2", "QRDBText5", 135, 0.5, 20, "", "DATA_EMISSAO", "dd/mm/yy", HAlign::Left},
    {"QRBand2", "QRDBText6", 158, 0.5, 30, "", "VALOR_DOCUMENTO", "###,###,##0.00", HAlign::Right},
    {"qrbnTotal", "QRLabel19", 0, 1, 35, "Total de Parcelas", "", "", HAlign::Left},
    {"qrbnTotal", "qrexContagem", 36, 1, 20, "=", "", "", HAlign::Left},
    {"qrbnTotal", "QRLabel20", 113, 1, 30, "Total Parcelado", "", "", HAlign::Left},
    {"qrbnTotal", "qrlaTotalParcelado", 146, 1, 42, "=", "", "", HAlign::Right},
    {"QRBand3", "QRSysData1", 156, 1, 32, "Página:  ", "", "", HAlign::Right},
};

// The document whose instalments the slip lists (number, date and total): the invoicing window's document when its
// dataset is on that document, else the document read by the first instalment's keys (the window's grid holds the
// documents of a run only once the run is over, after its split asked).
struct NotaDoParcelamento {
    // Already formatted for printing; an empty string prints as a blank.
    QString documento, data, total;
};
NotaDoParcelamento NotaDasParcelas(db::DataSet* receber)
{
    // Returned empty when there are no receivables to take the keys from, so the slip still prints
    // with a blank heading.
    NotaDoParcelamento n;
    if (!receber || !receber->Active() || receber->IsEmpty() || !dmGlobal)
        return n;
    // Reads the receivable's current record; a field the dataset lacks counts as empty text
    // instead of raising an error.
    auto campo = [receber](const char* c) {
        const db::Field* f = receber->FindField(c);
        return f ? f->AsString() : QString();
    };
    const auto& documentoJanela = ServicosParcelamento().DocumentoJanela;
    db::DataSet* janela = documentoJanela ? documentoJanela() : nullptr;
    // Only the window's number is put through TextoDocumento, so a window document 1234 matches a
    // receivable that holds "001234". With any other document, or with no window open, the keys
    // below decide.
    if (janela && janela->Active() && !janela->IsEmpty() && janela->FindField("DOCUMENTO") &&
        chaves::TextoDocumento(janela->FieldByName("DOCUMENTO").AsString()) == campo("NUMERO_DOCUMENTO")) {
        const db::Field* data = janela->FindField("DATA");
        const db::Field* total = janela->FindField("TOTAL_DOC");
        // the window holds the number as an INTEGER: printed in six digits, as the one read by the keys
        n.documento = chaves::TextoDocumento(janela->FieldByName("DOCUMENTO").AsString());
        // QDate patterns use MM for the month, unlike the "dd/mm/yy" masks of the element table,
        // which go to the report's own formatter.
        n.data = data && !data->IsNull() ? data->AsDateTime().date().toString("dd/MM/yy") : QString();
        n.total = total && !total->IsNull() ? db::FormatFloat("0.00", total->AsFloat()) : QString();
        return n;
    }
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNotaParcelamento");
    q.SetSQLText(kSQLNotaDasParcelas);
    // All four keys come from the same receivable record. The number alone is not enough, since
    // series, branch and customer are part of the match.
    q.ParamByName("DOCUMENTO").SetAsString(campo("NUMERO_DOCUMENTO"));
    q.ParamByName("SERIE").SetAsString(campo("CRSERIE"));
    q.ParamByName("FILIAL").SetAsString(campo("CODIGO_FILIAL"));
    q.ParamByName("CLIENTE").SetAsString(campo("CODIGO_CLIENTE"));
    q.Open();
    // No such outgoing document: the heading stays blank and the instalments are still listed.
    if (q.IsEmpty())
        return n;
    n.documento = chaves::TextoDocumento(q.FieldByName("DOCUMENTO").AsString());
    n.data = q.FieldByName("DATA").IsNull() ? QString() : q.FieldByName("DATA").AsDateTime().date().toString("dd/MM/yy");
    n.total = q.FieldByName("TOTAL_DOC").IsNull() ? QString() : db::FormatFloat("0.00", q.FieldByName("TOTAL_DOC").AsFloat());
    return n;
}

} // namespace

TqrNotaFiscalParcelamento::TqrNotaFiscalParcelamento() : report::Report("qrNotaFiscalParcelamento")
{
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.Columns = 1;
    Page.FirstPageHeader = true;
    Page.LastPageFooter = true;
    Page.PrintIfEmpty = true;
    db::DataSet* receber = dmGlobal ? dmGlobal->DataSetPorNome("quReceber") : nullptr;
    if (!receber)
        RotinaNaoDisponivel("quReceber");
    // The name given here is the one the data fields below use to refer to the dataset.
    SetDataSet("quReceber", receber);
    report::FontSpec base;
    base.SetSizePixels(13);
    for (const FaixaParcela& f : kFaixasParcela) {
        report::Band& b = AddBand(f.tipo, f.nome, f.altura);
        // Only the detail band is tied to the dataset, so it is the one repeated for the
        // instalments.
        if (f.tipo == BandKind::Detail)
            b.DataSet = receber;
    }
    // Both bands must exist before they can be linked, so this comes after the loop.
    FindBand("qrgrNota")->Footer = FindBand("qrbnTotal");
    for (const ElementoParcela& e : kElementosParcela) {
        report::Band& b = *FindBand(e.faixa);
        // The "=" test goes through QString so that it compares the text and not the two pointers.
        // Labels are read as UTF-8 because several carry accents.
        report::ReportObject& o = *e.campo ? b.AddDataText(e.nome, e.esquerda, e.topo, e.largura, "quReceber", e.campo)
                                           : b.AddLabel(e.nome, e.esquerda, e.topo, e.texto == QString("=") ? QString() : QString::fromUtf8(e.texto), e.largura);
        o.Font = base;
        o.Mask = QString::fromLatin1(e.mascara);
        o.Alignment = e.alinhamento;
        // The widths of the table hold whatever the text is; the right-aligned amounts depend on
        // that to line up at 188.
        o.AutoSize = false;
    }
    // After the element loop, which gives every object the base font and would undo this one.
    report::ReportObject& titulo = *FindObject("QRLabel1");
    titulo.Font.SetSizePixels(16);
    titulo.Font.Bold = titulo.Font.Underline = true;
    // Takes the place of the table's label, which has no page number in it.
    FindObject("QRSysData1")->Text = QString::fromUtf8("Página:  [Page#]");
    report::Band& cabecalho = *FindBand("TitleBand1");
    cabecalho.FrameSides = report::fsTop | report::fsBottom;
    // The rules stand in the gaps of the title: the left block ends at 98 (20 + 78) and the right
    // one begins at 133. From 8 with a height of 18 they end at 26, inside the band's 27.
    for (double x : {100.0, 131.0})
        cabecalho.Add(report::ObjectKind::Shape, QString(), x, 8, 0.2, 18).Shape = report::ShapeKind::VerticalLine;

    // Filled when printing starts and not at construction, so the date and time are those of the
    // print.
    BeforePrint = [](report::Report& r) {
        r.FindObject("qrlaEmpresa")->Text = dmGlobal ? dmGlobal->ParamEmpresa("NOME") : QString();
        r.FindObject("qrlaCNPJ")->Text = dmGlobal ? dmGlobal->ParamEmpresa("CICCGC") : QString();
        r.FindObject("qrlaData")->Text = QDate::currentDate().toString("dd/MM/yy");
        r.FindObject("qrlaHora")->Text = QTime::currentTime().toString("hh:mm:ss");
    };
    // Held by a shared pointer copied into both lambdas, since they run long after the constructor
    // has returned. The header fills it and the footer reads it, so the header has to print first.
    auto nota = std::make_shared<NotaDoParcelamento>();
    FindBand("qrgrNota")->BeforePrint = [this, receber, nota](report::Band&, bool&) {
        *nota = NotaDasParcelas(receber);
        FindObject("qrlaDocumento")->Text = nota->documento;
        FindObject("qrlaDataNota")->Text = nota->data;
        FindObject("qrlaTotalNota")->Text = nota->total;
    };
    // the count of instalments printed, started again once the total has printed
    auto contagem = std::make_shared<int>(0);
    // Counted after each detail band, so with three instalments the footer finds 3.
    FindBand("QRBand2")->AfterPrint = [contagem](report::Band&) { ++*contagem; };
    FindBand("qrbnTotal")->BeforePrint = [this, contagem, nota](report::Band&, bool&) {
        FindObject("qrexContagem")->Text = db::FormatFloat("0", *contagem);
        // The document's total as read for the header, not a sum over the instalments printed.
        FindObject("qrlaTotalParcelado")->Text = nota->total;
    };
    FindBand("qrbnTotal")->AfterPrint = [contagem](report::Band&) { *contagem = 0; };
    // The handler keeps this object's address, so the slip must stay alive while it prints.
    FindObject("QRDBText3")->OnPrint = [this](QString& texto) { QRDBText3Print(texto); };
    OnPreview = [](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r); };
}

// Runs a query for each customer cell on the shared quAux, so nothing else may be relying on
// quAux's contents while the slip prints. The incoming text is the code and is bound before it is
// rewritten: "123" becomes "123 - " plus the name, and an unknown customer leaves just "123 - ".
void TqrNotaFiscalParcelamento::QRDBText3Print(QString& texto)
{
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText(kSQLNomeCliente);
    q.ParamByName("CODIGO").SetAsString(texto);
    q.Open();
    const QString nome = q.IsEmpty() ? QString() : q.FieldByName("NOME").AsString();
    q.Close();
    texto = texto + " - " + nome;
}

void TqrNotaFiscalParcelamento::QuickRepPreview()
{
    Preview();
}

TServicosParcelamento& ServicosParcelamento()
{
    // Created on the first call, so start-up code of another source file can fill it in whatever
    // the order of static initialisation.
    static TServicosParcelamento s;
    return s;
}

void VisualizarParcelamentoNotaFiscal()
{
    TraceScope t("VisualizarParcelamentoNotaFiscal");
    // A local object is enough because the preview returns only when the viewer closes; the slip
    // is destroyed after that.
    TqrNotaFiscalParcelamento slip;
    slip.QuickRepPreview();
}

namespace {

// The receivable split offers the slip at its end ("Deseja visualizar parcelamento?").
const bool parcelamentoRegistrado = [] {
    // Runs during static initialisation; the constant exists only to give the assignment a place
    // to run.
    ServicosExternosFinanceiro().ImprimeParcelamento = &VisualizarParcelamentoNotaFiscal;
    return true;
}();

} // namespace
