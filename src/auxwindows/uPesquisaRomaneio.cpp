/*
 * Searches the ACVC04RO manifests by one chosen field and opens the picked one in the register.
 * The caption tables fill the combos and are read back through ColunaDe, so column names in the
 * SQL come from the tables and the typed text travels as parameters. bbOKClick builds, binds and
 * opens the statement; the grid's double click passes the row's code to dmOut and closes the
 * window.
 */
#include "auxwindows/uPesquisaRomaneio.h"
#include "ui_uPesquisaRomaneio.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include <QComboBox>
#include <QLineEdit>

TfmPesquisaRomaneio* fmPesquisaRomaneio = nullptr;

namespace {

const bool registradaPesquisaRomaneio = [] {
    RegistrarJanelaModulo("TfmPesquisaRomaneio", fmPesquisaRomaneio);
    return true;
}();

// "Pelo Campo": the column compared.
const std::pair<const char*, const char*> kCamposPesquisa[] = {
    {"Código", "ro.ROCODIGO"}, {"Transportador", "mot.FNOME"}, {"Data", "ro.RODATA"},
    {"Cód. Transportador", "ro.FCOD"}, {"Documento", "roit.DOCUMENTO"}};
// "Onde": the pattern of a word; "Igual" asks for every blank-separated word.
const char* const kOndePesquisa[] = {"Começando com", "Contendo", "Terminando com", "Igual"};
// "Ordenar Por ": the column.
const std::pair<const char*, const char*> kOrdemPesquisa[] = {
    {"Código", "ro.ROCODIGO"}, {"Transportador", "mot.FNOME"}, {"Data", "ro.RODATA"}, {"Cód. Transportador", "ro.FCOD"}};

// A caption not found falls back to the first entry, which is ro.ROCODIGO in both tables, so the
// result is a usable column even for an empty text.
template <size_t N>
QString ColunaDe(const std::pair<const char*, const char*> (&tabela)[N], const QString& texto)
{
    for (const auto& [t, c] : tabela)
        if (texto == QString::fromUtf8(t))
            return QString::fromLatin1(c);
    return QString::fromLatin1(tabela[0].second);
}

// Covers each field with each way of comparing, 5 times 4 statements. The sample text has two
// words so that "Igual" produces two conditions.
const RegistroInstrucoes instrucoesPesquisaRomaneio{"TfmPesquisaRomaneio", [] {
    QStringList r;
    for (const auto& [campo, coluna] : kCamposPesquisa)
        for (const char* onde : kOndePesquisa)
            r << SQLPesquisaRomaneio(QString::fromUtf8(campo), QString::fromUtf8(onde), "A B", "Data", nullptr);
    return r;
}};

} // namespace

QString SQLPesquisaRomaneio(const QString& campo, const QString& onde, const QString& texto, const QString& ordem,
                            std::vector<std::pair<QString, QVariant>>* valores)
{
    const bool documento = campo == QLatin1String("Documento");
    // The columns offered for ordering are all in this list, as standard SQL asks of an "order by"
    // under "distinct"; a new ordering needs its column here too. FTIPO is tested in the join and
    // not in the "where", so a manifest without a matching carrier is still listed.
    QString sql = "select distinct ro.ROCODIGO, ro.RODATA, mot.FNOME, ro.FCOD" +
                  QString(documento ? ", roit.ROITCODIGO" : "") +
                  "\nfrom ACVC04RO ro\nleft join AUGC0501 mot on mot.FCOD = ro.FCOD and mot.FTIPO = 'T'\n";
    if (documento)
        sql += "left join ACVC04ROIT roit on roit.ROCODIGO = ro.ROCODIGO\n";
    sql += "where 1=1";
    std::vector<std::pair<QString, QVariant>> v;
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        // Codes and dates are compared as text, so part of a number can be searched; a date is
        // matched against the text the database itself makes of it.
        const QString coluna = "upper(cast(" + ColunaDe(kCamposPesquisa, campo) + " as varchar(60)))";
        // Names follow the position, PTEXTO1, PTEXTO2 and so on, read before the value is added,
        // so several conditions on the same column do not collide.
        const auto liga = [&](const QString& operador, const QString& valor) {
            const QString nome = QString("PTEXTO%1").arg(v.size() + 1);
            sql += "\n  and " + coluna + " " + operador + " :" + nome;
            v.emplace_back(nome, valor.toUpper());
        };
        // "Igual" with "A B" asks for PTEXTO1 = A and PTEXTO2 = B, both contained, in whatever
        // order they stand in the column. The other choices keep the typed text in one piece, and
        // an unknown caption acts as "Contendo".
        if (onde == QString::fromUtf8("Começando com"))
            liga("like", t + "%");
        else if (onde == QLatin1String("Terminando com"))
            liga("like", "%" + t);
        else if (onde == QLatin1String("Igual"))
            for (const QString& palavra : t.split(' ', Qt::SkipEmptyParts))
                liga("containing", palavra);
        else
            liga("containing", t);
    }
    if (valores)
        *valores = std::move(v);
    return sql + "\norder by " + ColunaDe(kOrdemPesquisa, ordem);
}

TfmPesquisaRomaneio::TfmPesquisaRomaneio(QWidget* parent)
    : ui::Form("fmPesquisaRomaneio", parent),
      quConsulta(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsulta"),
      ui_(std::make_unique<Ui::TfmPesquisaRomaneio>())
{
    ui_->setupUi(this);
    setObjectName("fmPesquisaRomaneio");
    DefaultButton = ui_->bbOK;
    for (const auto& [texto, coluna] : kCamposPesquisa)
        ui_->cbCampo->addItem(QString::fromUtf8(texto));
    for (const char* onde : kOndePesquisa)
        ui_->cbOnde->addItem(QString::fromUtf8(onde));
    for (const auto& [texto, coluna] : kOrdemPesquisa)
        ui_->cbOrdenar->addItem(QString::fromUtf8(texto));
    ui::DBGrid& g = *ui_->dbgdConsulta;
    {
        ui::ColumnsUpdate lote(g);
        g.AddColumn("ROCODIGO", QString::fromUtf8("Código"));
        g.AddColumn("RODATA", "Data");
        g.AddColumn("FNOME", "Transportador");
    }
    g.ReadOnly = true;
    g.OnDblClick = [this] { dbgdConsultaDblClick(); };
    BindFields({&quConsulta});
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
}

TfmPesquisaRomaneio::~TfmPesquisaRomaneio() = default;

QLineEdit& TfmPesquisaRomaneio::Texto() { return *ui_->edTexto; }
QComboBox& TfmPesquisaRomaneio::Campo() { return *ui_->cbCampo; }
QComboBox& TfmPesquisaRomaneio::Onde() { return *ui_->cbOnde; }
QComboBox& TfmPesquisaRomaneio::Ordenar() { return *ui_->cbOrdenar; }
ui::DBGrid& TfmPesquisaRomaneio::Grade() { return *ui_->dbgdConsulta; }

// Each showing starts from the default filters with no result; rows appear after bbOKClick.
void TfmPesquisaRomaneio::FormShow()
{
    ui_->edTexto->clear();
    ui_->cbCampo->setCurrentText(QString::fromUtf8("Código"));
    ui_->cbOrdenar->setCurrentText(QString::fromUtf8("Código"));
    ui_->cbOnde->setCurrentText("Contendo");
    quConsulta.Close();
}

void TfmPesquisaRomaneio::bbOKClick()
{
    TraceScope t("[TfmPesquisaRomaneio.bbOKClick]");
    ui::BusyCursor ampulheta;
    try {
        std::vector<std::pair<QString, QVariant>> valores;
        quConsulta.Close();
        quConsulta.SetSQLText(SQLPesquisaRomaneio(ui_->cbCampo->currentText(), ui_->cbOnde->currentText(),
                                                  ui_->edTexto->text(), ui_->cbOrdenar->currentText(), &valores));
        for (const auto& [nome, valor] : valores)
            quConsulta.ParamByName(nome).Value = valor;
        quConsulta.Open();
        // The field can be looked up once the query is open, and the format has to be set again
        // after each search.
        if (db::Field* f = quConsulta.FindField("RODATA"))
            f->DisplayFormat = "dd/mm/yy";
    } catch (const db::EAbort&) {
        // An abort passes on unchanged, so it does not bring up the search failure notice below.
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível realizar a pesquisa.\n" + TratarExcecao(e), true);
    }
}

void TfmPesquisaRomaneio::dbgdConsultaDblClick()
{
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    bool ok = false;
    // The code is read as text and converted; one that is not a number is passed on as 0.
    const int codigo = quConsulta.FieldByName("ROCODIGO").AsString().toInt(&ok);
    dmOut->CarregaRomaneio(ok ? codigo : 0);
    Close();
}
