/*
 * Prints the manifests and their notes, narrowed by the filters on the form. The button handler
 * gathers the edits into a filter, SQLRelatorioRomaneio turns it into a statement, named values
 * and a printable description, and the shared query quRelRomaneio is reopened on them before the
 * report is built and shown. The search buttons fill the same edits, so a picked value and a typed
 * one take the same path.
 */
#include "auxwindows/uRelatorioRomaneio.h"
#include "ui_uRelatorioRomaneio.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/report/Report.h"
#include "platform/ui/Events.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QLineEdit>

TfmRelatorioRomaneio* fmRelatorioRomaneio = nullptr;

namespace {

// Runs during static initialization, which registers the window without an explicit call; the
// constant is there to give the lambda a place to run.
const bool registradaRelatorioRomaneio = [] {
    RegistrarJanelaModulo("TfmRelatorioRomaneio", fmRelatorioRomaneio);
    return true;
}();

// The inner join drops a manifest that has no notes, while the left joins keep a note whose
// driver, customer or cargo movement is not found. The closing 1=1 lets each filter be appended
// with a plain "and".
const char* const kSelecaoRelatorio =
    "select rom.ROCODIGO, rom.FCOD, rom.RODATA, tr.FNOME as MOTORISTA, nr.DOCUMENTO, nr.COD_CLI, cl.ENDERECO,\n"
    "  cl.NOME, cl.CIDADE, me.VOLUME, me.DATA\nfrom ACVC04RO rom\njoin ACVC04ROIT nr on nr.ROCODIGO = rom.ROCODIGO\n"
    "left join AUGC0501 tr on tr.FCOD = rom.FCOD\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = nr.COD_CLI\n"
    "left join ACEM1401 me on me.DOCUMENTO = nr.DOCUMENTO and me.COD_CLI = nr.COD_CLI and me.SERIE_DOC = nr.SERIE_DOC\n"
    "  and me.OPERACAO_DOC = nr.OPERACAO_DOC and me.DATA = nr.DATA\nwhere 1=1";

// Hands over two shapes of the statement, the bare one and one with every filter filled, so each
// optional condition appears in the text.
const RegistroInstrucoes instrucoesRelatorioRomaneio{"TfmRelatorioRomaneio", [] {
    return QStringList{SQLRelatorioRomaneio({}, nullptr, nullptr),
                       SQLRelatorioRomaneio({"01/01/2024", "31/12/2024", "1", "9", "00001", "00009", "X"}, nullptr,
                                            nullptr)};
}};

// Tries a four-digit year first. With two digits Qt reads the year in the 1900s, so 15/03/24
// becomes 1924 and the hundred years bring it to 2024. Text that fits neither format stays an
// invalid date, which the caller tests for.
QDate DataDoFiltro(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), "dd/MM/yyyy");
    return d.isValid() ? d : QDate::fromString(texto.trimmed(), "dd/MM/yy").addYears(100);
}

// An empty masked date can still hold its slashes, so they are removed before the test.
bool Preenchido(const QString& s) { return !QString(s).remove('/').trimmed().isEmpty(); }

} // namespace

QString SQLRelatorioRomaneio(const FiltroRelatorioRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores,
                             QString* filtros)
{
    QString sql = kSelecaoRelatorio, texto;
    std::vector<std::pair<QString, QVariant>> v;
    // Adds a condition and its value together, so each placeholder in the statement has an entry
    // in v under the same name.
    const auto liga = [&](const QString& condicao, const QString& nome, const QVariant& valor) {
        sql += "\n  and " + condicao;
        v.emplace_back(nome, valor);
    };
    if (Preenchido(f.dataDe) && Preenchido(f.dataAte)) {
        const QDate de = DataDoFiltro(f.dataDe), ate = DataDoFiltro(f.dataAte);
        if (!de.isValid() || !ate.isValid())
            MostraAviso("Data informada inválida.", true);
        liga("rom.RODATA >= :PDATAINICIAL", "PDATAINICIAL", QDateTime(de, QTime(0, 0)));
        // The last second of the day keeps manifests dated after midnight on the final date.
        liga("rom.RODATA <= :PDATAFINAL", "PDATAFINAL", QDateTime(ate, QTime(23, 59, 59)));
        texto += "Data de: " + f.dataDe.trimmed() + " até: " + f.dataAte.trimmed() + "; ";
    }
    if (Preenchido(f.documentoDe) && Preenchido(f.documentoAte)) {
        liga("nr.DOCUMENTO >= :PDOCINICIAL", "PDOCINICIAL", f.documentoDe.trimmed());
        liga("nr.DOCUMENTO <= :PDOCFINAL", "PDOCFINAL", f.documentoAte.trimmed());
        texto += "Nota de: " + f.documentoDe.trimmed() + " até: " + f.documentoAte.trimmed() + "; ";
    }
    if (Preenchido(f.clienteDe) && Preenchido(f.clienteAte)) {
        liga("nr.COD_CLI >= :PCLIINICIAL", "PCLIINICIAL", f.clienteDe.trimmed());
        liga("nr.COD_CLI <= :PCLIFINAL", "PCLIFINAL", f.clienteAte.trimmed());
        texto += "Cod. Cliente de: " + f.clienteDe.trimmed() + " até: " + f.clienteAte.trimmed() + ";";
    }
    // This is an equality on the name, so the full name is needed, and a manifest without a
    // matching driver row drops out despite the left join.
    if (!f.transportador.trimmed().isEmpty()) {
        liga("tr.FNOME = :PTRANSPORTADOR", "PTRANSPORTADOR", f.transportador.trimmed());
        texto += "Transportador: " + f.transportador.trimmed() + ";";
    }
    if (valores)
        *valores = std::move(v);
    if (filtros)
        *filtros = texto.isEmpty() ? QStringLiteral("Sem Filtro;") : texto;
    // Column 1 is ROCODIGO, so the notes of one manifest stay together, in ROITORDENACAO order
    // within it.
    return sql + "\norder by 1, nr.ROITORDENACAO";
}

TfmRelatorioRomaneio::TfmRelatorioRomaneio(QWidget* parent)
    : ui::Form("fmRelatorioRomaneio", parent), ui_(std::make_unique<Ui::TfmRelatorioRomaneio>())
{
    ui_->setupUi(this);
    setObjectName("fmRelatorioRomaneio");
    ui_->edDataInicial->SetEditMask("!99/99/9999;1;_");
    ui_->edDataFinal->SetEditMask("!99/99/9999;1;_");
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbDocumento, this, [this] { sbDocumentoClick(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbTransportador, this, [this] { sbTransportadorClick(); });
}

TfmRelatorioRomaneio::~TfmRelatorioRomaneio() = default;

// The name must complete that of an existing edit, since the pointer found is dereferenced at
// once.
QLineEdit& TfmRelatorioRomaneio::Edit(const QString& nome) { return *findChild<QLineEdit*>("ed" + nome); }

void TfmRelatorioRomaneio::bbVisualizarClick()
{
    TraceScope t("[TfmRelatorioRomaneio.bbVisualizarClick]");
    FiltroRelatorioRomaneio f{ui_->edDataInicial->text(),      ui_->edDataFinal->text(),
                              ui_->edDocumentoInicial->text(), ui_->edDocumentoFinal->text(),
                              ui_->edClienteInicial->text(),   ui_->edClienteFinal->text(),
                              ui_->edTransportador->text()};
    std::vector<std::pair<QString, QVariant>> valores;
    db::Query& q = dmOut->quRelRomaneio;
    q.Close();
    // The statement and the values come from one call, so each name bound below exists in the
    // text. ultimoFiltro_ keeps the description after the edits are cleared.
    q.SetSQLText(SQLRelatorioRomaneio(f, &valores, &ultimoFiltro_));
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).Value = valor;
    q.Open();
    std::unique_ptr<report::Report> r = dmOut->RelatorioRomaneio(ultimoFiltro_);
    ExibirRelatorioFR(*r);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
}

void TfmRelatorioRomaneio::sbDocumentoClick()
{
    QString documento, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpNotasRomaneio, documento, r2, r3, "DOCUMENTO")) {
        // The same number in both bounds narrows the range to that one document; a single filled
        // bound would be ignored.
        ui_->edDocumentoInicial->setText(documento);
        ui_->edDocumentoFinal->setText(documento);
    }
}

void TfmRelatorioRomaneio::sbClienteClick()
{
    QString cliente, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpCliente, cliente, r2, r3, "CODIGO_CLIENTE")) {
        ui_->edClienteInicial->setText(cliente);
        ui_->edClienteFinal->setText(cliente);
    }
}

void TfmRelatorioRomaneio::sbTransportadorClick()
{
    QString nome, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpTransportador, nome, r2, r3, "FNOME"))
        ui_->edTransportador->setText(nome);
}
