#include "printing/uNotaFicalParc.h"
#include "finance/uServicosExternos.h"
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
const RegistroInstrucoes kInstrucoesParcela{"TqrNotaFiscalParcelamento", [] { return QStringList{kSQLNomeCliente}; }};

using report::BandKind;
using report::HAlign;

struct FaixaParcela {
    const char* nome;
    BandKind tipo;
    double altura;
};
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
    const char* faixa;
    const char* nome;
    double esquerda, topo, largura;
    const char* texto;
    const char* campo;
    const char* mascara;
    HAlign alinhamento;
};
const ElementoParcela kElementosParcela[] = {
    {"TitleBand1", "QRLabel1", 60, 1, 96, "Parcelamento de Contas a Receber", "", "", HAlign::Center},
    {"TitleBand1", "QRLabel2", 2, 9, 20, " Empresa:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaEmpresa", 22, 9, 80, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel3", 2, 14, 20, "CNPJ:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaCNPJ", 22, 14, 80, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel4", 2, 19, 100, "Mor3 - Gestão Empresarial", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel5", 140, 9, 25, "Programa:      ", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel6", 165, 9, 40, "Contas a Receber", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel7", 140, 14, 25, "Data Emissão:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaData", 165, 14, 40, "=", "", "", HAlign::Left},
    {"TitleBand1", "QRLabel8", 140, 19, 25, "Hora Emissão:", "", "", HAlign::Left},
    {"TitleBand1", "qrlaHora", 165, 19, 40, "=", "", "", HAlign::Left},
    {"QRBand1", "QRLabel9", 2, 1, 22, "Documento", "", "", HAlign::Left},
    {"QRBand1", "QRLabel10", 26, 1, 10, "Seq.", "", "", HAlign::Left},
    {"QRBand1", "QRLabel11", 38, 1, 12, "Filial", "", "", HAlign::Left},
    {"QRBand1", "QRLabel12", 52, 1, 70, "Cliente", "", "", HAlign::Left},
    {"QRBand1", "QRLabel13", 124, 1, 22, "Vencimento", "", "", HAlign::Left},
    {"QRBand1", "QRLabel14", 148, 1, 22, "Emissão", "", "", HAlign::Left},
    {"QRBand1", "QRLabel15", 172, 1, 30, "Valor", "", "", HAlign::Right},
    {"qrgrNota", "QRLabel16", 2, 1, 24, "Nota Fiscal", "", "", HAlign::Left},
    {"qrgrNota", "qrlaDocumento", 26, 1, 30, "=", "", "", HAlign::Left},
    {"qrgrNota", "QRLabel17", 70, 1, 12, "Data", "", "", HAlign::Left},
    {"qrgrNota", "qrlaDataNota", 82, 1, 30, "=", "", "", HAlign::Left},
    {"qrgrNota", "QRLabel18", 130, 1, 25, "Valor Total", "", "", HAlign::Left},
    {"qrgrNota", "qrlaTotalNota", 160, 1, 42, "=", "", "", HAlign::Right},
    {"QRBand2", "QRDBText1", 2, 0.5, 22, "", "NUMERO_DOCUMENTO", "", HAlign::Left},
    {"QRBand2", "QRDBText2", 26, 0.5, 10, "", "SEQUENCIA", "", HAlign::Left},
    {"QRBand2", "QRDBText7", 38, 0.5, 12, "", "CODIGO_FILIAL", "", HAlign::Left},
    {"QRBand2", "QRDBText3", 52, 0.5, 70, "", "CODIGO_CLIENTE", "", HAlign::Left},
    {"QRBand2", "QRDBText4", 124, 0.5, 22, "", "DATA_VENCIMENTO", "dd/mm/yy", HAlign::Left},
    {"QRBand2", "QRDBText5", 148, 0.5, 22, "", "DATA_EMISSAO", "dd/mm/yy", HAlign::Left},
    {"QRBand2", "QRDBText6", 172, 0.5, 30, "", "VALOR_DOCUMENTO", "###,###,##0.00", HAlign::Right},
    {"qrbnTotal", "QRLabel19", 2, 1, 35, "Total de Parcelas", "", "", HAlign::Left},
    {"qrbnTotal", "qrexContagem", 40, 1, 20, "=", "", "", HAlign::Left},
    {"qrbnTotal", "QRLabel20", 130, 1, 30, "Total Parcelado", "", "", HAlign::Left},
    {"qrbnTotal", "qrlaTotalParcelado", 160, 1, 42, "=", "", "", HAlign::Right},
    {"QRBand3", "QRSysData1", 170, 1, 32, "Página:  ", "", "", HAlign::Right},
};

// A field of the invoicing window's document, "" when that window's dataset is not there.
QString CampoNota(const char* campo)
{
    db::DataSet* nota = dmGlobal ? dmGlobal->DataSetPorNome("qnota") : nullptr;
    if (!nota || !nota->Active())
        return {};
    const db::Field* f = nota->FindField(campo);
    return f ? f->AsString() : QString();
}

QString TotalNota()
{
    db::DataSet* nota = dmGlobal ? dmGlobal->DataSetPorNome("qnota") : nullptr;
    const db::Field* f = nota && nota->Active() ? nota->FindField("TOTAL_DOC") : nullptr;
    return f && !f->IsNull() ? db::FormatFloat("0.00", f->AsFloat()) : QString();
}

QString DataNota()
{
    db::DataSet* nota = dmGlobal ? dmGlobal->DataSetPorNome("qnota") : nullptr;
    const db::Field* f = nota && nota->Active() ? nota->FindField("DATA") : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date().toString("dd/MM/yy") : QString();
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
    SetDataSet("quReceber", receber);
    report::FontSpec base;
    base.SetSizePixels(13);
    for (const FaixaParcela& f : kFaixasParcela) {
        report::Band& b = AddBand(f.tipo, f.nome, f.altura);
        if (f.tipo == BandKind::Detail)
            b.DataSet = receber;
    }
    FindBand("qrgrNota")->Footer = FindBand("qrbnTotal");
    for (const ElementoParcela& e : kElementosParcela) {
        report::Band& b = *FindBand(e.faixa);
        report::ReportObject& o = *e.campo ? b.AddDataText(e.nome, e.esquerda, e.topo, e.largura, "quReceber", e.campo)
                                           : b.AddLabel(e.nome, e.esquerda, e.topo, e.texto == QString("=") ? QString() : QString::fromUtf8(e.texto), e.largura);
        o.Font = base;
        o.Mask = QString::fromLatin1(e.mascara);
        o.Alignment = e.alinhamento;
        o.AutoSize = false;
    }
    report::ReportObject& titulo = *FindObject("QRLabel1");
    titulo.Font.SetSizePixels(16);
    titulo.Font.Bold = titulo.Font.Underline = true;
    FindObject("QRSysData1")->Text = QString::fromUtf8("Página:  [Page#]");
    report::Band& cabecalho = *FindBand("TitleBand1");
    cabecalho.FrameSides = report::fsTop | report::fsBottom;
    for (double x : {105.0, 138.0})
        cabecalho.Add(report::ObjectKind::Shape, QString(), x, 8, 0.2, 18).Shape = report::ShapeKind::VerticalLine;

    BeforePrint = [](report::Report& r) {
        r.FindObject("qrlaEmpresa")->Text = dmGlobal ? dmGlobal->ParamEmpresa("NOME") : QString();
        r.FindObject("qrlaCNPJ")->Text = dmGlobal ? dmGlobal->ParamEmpresa("CICCGC") : QString();
        r.FindObject("qrlaData")->Text = QDate::currentDate().toString("dd/MM/yy");
        r.FindObject("qrlaHora")->Text = QTime::currentTime().toString("hh:mm:ss");
    };
    FindBand("qrgrNota")->BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrlaDocumento")->Text = CampoNota("DOCUMENTO");
        FindObject("qrlaDataNota")->Text = DataNota();
        FindObject("qrlaTotalNota")->Text = TotalNota();
    };
    // the count of instalments printed, started again once the total has printed
    auto contagem = std::make_shared<int>(0);
    FindBand("QRBand2")->AfterPrint = [contagem](report::Band&) { ++*contagem; };
    FindBand("qrbnTotal")->BeforePrint = [this, contagem](report::Band&, bool&) {
        FindObject("qrexContagem")->Text = db::FormatFloat("0", *contagem);
        FindObject("qrlaTotalParcelado")->Text = TotalNota();
    };
    FindBand("qrbnTotal")->AfterPrint = [contagem](report::Band&) { *contagem = 0; };
    FindObject("QRDBText3")->OnPrint = [this](QString& texto) { QRDBText3Print(texto); };
    OnPreview = [](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r); };
}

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

void VisualizarParcelamentoNotaFiscal()
{
    TraceScope t("VisualizarParcelamentoNotaFiscal");
    TqrNotaFiscalParcelamento slip;
    slip.QuickRepPreview();
}

namespace {

// The receivable split offers the slip at its end ("Deseja visualizar parcelamento?").
const bool parcelamentoRegistrado = [] {
    ServicosExternosFinanceiro().ImprimeParcelamento = &VisualizarParcelamentoNotaFiscal;
    return true;
}();

} // namespace
