// The accounting export window: its pages, the value formats of the files and their writing.
#include "messaging/Uexportaarquivos.h"
#include "messaging/UexportaarquivosInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Events.h"
#include "ui_Uexportaarquivos.h"
#include <QDir>
#include <QSaveFile>
#include <QRadioButton>
#include <stdexcept>

// Turns a click on btnExpTXT into the ticked export files and supplies the tools the exports
// share. btnExpTXTClick has the period checked and then runs the ticked Exporta methods in a fixed
// order. Such a method gives Registros a statement and a function that formats one row, and passes
// the resulting lines to GravaArquivo. The small functions in between turn a column value into the
// text of one field. The dates are read from the controls at the moment they are asked for, and
// cancelados_ adds up over one run.
TfmExportaArquivos* fmExportaArquivos = nullptr;

namespace {
// Runs during static initialisation, while fmExportaArquivos is still null, and enters the
// variable under the class name.
const bool registradaExporta = [] {
    RegistrarJanelaModulo("TfmExportaArquivos", fmExportaArquivos);
    return true;
}();
} // namespace

namespace exportacao {

QString Dinheiro(double v)
{
    // QString::number ignores the system locale, so the decimal mark is a point; a comma would
    // split the field in the comma-separated records.
    return QString::number(ArredondaCasas(v, 2), 'f', 2);
}

QString Taxa(double v)
{
    return QString::number(ArredondaCasas(v, 3), 'f', 3);
}

namespace {
QString Zeros(const QVariant& v, int largura)
{
    // Blank or non-numeric text converts to 0, so a missing code becomes "00000" at width 5. The
    // width is a minimum: 123 gives "00123", but 1234567 keeps its seven digits.
    const qint64 n = qint64(std::llround(v.toString().trimmed().toDouble()));
    return QString("%1").arg(n, largura, 10, QChar('0'));
}
} // namespace

QString Codigo5(const QVariant& v) { return Zeros(v, 5); }
QString Codigo9(const QVariant& v) { return Zeros(v, 9); }

QString Data8(const QDateTime& d)
{
    // 5 March 2024 gives "20240305"; an invalid date leaves the field empty between its
    // separators.
    return d.isValid() ? d.toString("yyyyMMdd") : QString();
}

QString Aspas(const QString& texto)
{
    // Inner double quotes become apostrophes so that they cannot end the field early: TUBO 3/4" is
    // written as "TUBO 3/4'". Commas may stay, being inside the quotes.
    return '"' + QString(texto).replace('"', '\'') + '"';
}

QString Serie(const QString& serie)
{
    const QString s = serie.trimmed();
    // One or two characters both fill five places: "1" gets four spaces and "10" gets three.
    // Longer series also get three, so "001" takes six.
    return Aspas(s + QString(s.size() == 1 ? 4 : 3, ' '));
}

QString Natureza(const QString& codNatureza)
{
    // Skips the first character and takes the next four: "15102" gives "5102".
    return codNatureza.trimmed().mid(1, 4);
}

QString SemPontuacao(const QString& cnpj)
{
    return QString(cnpj).remove('.').remove('/').remove('-');
}

QString SoDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

int IndicadorFrete(const QString& frete12)
{
    // Blank or non-numeric text gives 0.
    return frete12.trimmed().toInt();
}

QString Origem(const QString& comFab)
{
    static const std::pair<const char*, const char*> mapa[] = {{"1", "01"}, {"2", "04"}, {"3", "05"}, {"4", "00"},
                                                               {"5", "07"}, {"6", "10"}, {"7", "09"}};
    for (const auto& [de, para] : mapa)
        if (comFab.trimmed() == de)
            return para;
    // A code outside the table gives an empty field.
    return {};
}

QString CodigoModelo(const QString& modelo, Arquivo arquivo, bool saida)
{
    // {model, entries, exits, items}; items: "01" gives "NF" for an exit document
    static const struct {
        const char* modelo;
        const char* entradas;
        const char* saidas;
        const char* itens;
    } tabela[] = {
        {"01", "NFEE", "NF", "NFEE"}, {"55", "Nf-e", "Nf-e", "Nf-e"}, {"02", "", "CF", ""},
        {"07", "CTR", "CTR", "CTR"},  {"08", "CTR", "CTR", "CTR"},    {"8B", "CTR", "CTR", "CTR"},
        {"09", "CTR", "CTR", "CTR"},  {"10", "CTR", "CTR", "CTR"},    {"11", "CTR", "CTR", "CTR"},
        {"26", "CTR", "CTR", "CTR"},  {"27", "CTR", "CTR", "CTR"},    {"57", "CTR", "CTR", "CTR"},
    };
    // The comparison is exact after trimming, so " 57 " is found but "8b" is not.
    const QString m = modelo.trimmed();
    for (const auto& l : tabela)
        if (m == l.modelo) {
            if (arquivo == Arquivo::Itens)
                return saida && m == "01" ? QStringLiteral("NF") : QString::fromLatin1(l.itens);
            return QString::fromLatin1(arquivo == Arquivo::Entradas ? l.entradas : l.saidas);
        }
    // A model outside the table counts as "NF" in the exits file and as an empty code in the
    // entries and items files.
    return arquivo == Arquivo::Saidas ? QStringLiteral("NF") : QString();
}

QStringList Registros(const QString& sql, const std::function<QString(db::DataSet&)>& registro)
{
    // The query object is shared through dmGlobal, so the registro function must not use quAux or
    // call Registros itself: that would replace the rows being read. The rows are copied to text
    // and the query closed before returning, so calls may follow one another.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText(sql);
    if (bDetectarErroSQL)
        MostraAviso(sql);
    q.Open();
    QStringList linhas;
    for (; !q.Eof(); q.Next())
        linhas << registro(q);
    q.Close();
    return linhas;
}

void GravaArquivo(const QString& caminho, const QStringList& linhas)
{
    // The whole content is built first and QSaveFile replaces the target at commit(), so a failure
    // throws and leaves the previous file in place. An empty list still writes an empty file and
    // reports success.
    QByteArray dados;
    for (const QString& l : linhas)
        dados += Para1252(l) + "\r\n";
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + f.errorString()).toStdString());
    MostraAviso("Arquivo de exportação gerado com sucesso: [" + QDir::toNativeSeparators(caminho) + "].");
}

} // namespace exportacao

TfmExportaArquivos::TfmExportaArquivos(QWidget* parent)
    : ui::Form("fmExportaArquivos", parent), quPesquisa(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisa"),
      ui_(std::make_unique<Ui::TfmExportaArquivos>())
{
    (void)registradaExporta;
    ui_->setupUi(this);
    SetCaption("Exportação de Arquivos");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    dmGlobal->LigarTrace(quPesquisa);
    BindFields({&quPesquisa});
    ui::DBGrid* grade = ui_->dbgdPesquisa;
    // the movements' columns: {field, caption, width}
    static const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"TP_LANC", "Tipo Lanç.", -1},        {"CONTA", "Conta Origem", 80},
                   {"CONTA_CONTABIL", "Conta Ext. Origem", 100}, {"CODIGO_BANCO", "Conta Destino", 80},
                   {"CPCTACTB", "Conta Ext. Destino", 100},  {"DATA_MVTO", "Data", 60},
                   {"VALOR_ENTRADA", "Valor Entrada", 80},  {"VALOR_SAIDA", "Valor Saída", 80},
                   {"HISTORICO", "Histórico", -1}};
    for (const auto& c : colunas)
        grade->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
    grade->ApplyColumns();
    DefaultButton = ui_->btPesquisar;
    ui::OnClick(ui_->btnExpTXT, this, [this] { btnExpTXTClick(); });
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btGerarArquivos, this, [this] { btGerarArquivosClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmExportaArquivos::~TfmExportaArquivos() = default;

void TfmExportaArquivos::FormShow()
{
    // Runs after the constructor, so the four dates start at today whatever
    // CarregarConfiguracaoJanela restored.
    const QDate hoje = QDate::currentDate();
    for (ui::DateEdit* d : {ui_->mdEXPDataINI, ui_->mdEXPDataFIN, ui_->mdEXPCTBDataINI, ui_->mdEXPCTBDataFIN})
        d->SetDate(hoje);
}

void TfmExportaArquivos::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    quPesquisa.Close();
    action = ui::CloseAction::caFree;
}

bool TfmExportaArquivos::Livros() const { return ui_->rdLivros->isChecked(); }

namespace {
QDate DataDoCampo(const ui::DateEdit* d)
{
    const QDate data = d->Date();
    if (!data.isValid())
        MostraAviso("Data informada inválida.", true);
    return data;
}
} // namespace

QDate TfmExportaArquivos::Inicio() const { return DataDoCampo(ui_->mdEXPDataINI); }
QDate TfmExportaArquivos::Fim() const { return DataDoCampo(ui_->mdEXPDataFIN); }

void TfmExportaArquivos::btnExpTXTClick()
{
    TraceScope t("[TfmExportaArquivos.btnExpTXTClick]");
    // Both are called here for their check alone, so a bad date is reported before the first file
    // is started.
    Inicio();
    Fim();
    PastaDataCempro();
    // The window can run several exports, so the count restarts here; the document exports add to
    // it. A write failure throws out of the loop, skipping the remaining files and the notice
    // below.
    cancelados_ = 0;
    // entries, suppliers, exits, customers, items: each when ticked ("Fluxo de Caixa" selects nothing)
    const std::pair<QCheckBox*, void (TfmExportaArquivos::*)()> arquivos[] = {
        {ui_->ckDocEntrada, &TfmExportaArquivos::ExportaDocumentosEntradas_DATACEMPRO},
        {ui_->ckFornecedores, &TfmExportaArquivos::ExportaFornecedores_DATACEMPRO},
        {ui_->ckDocSaida, &TfmExportaArquivos::ExportaDocumentosSaidas_DATACEMPRO},
        {ui_->ckClientes, &TfmExportaArquivos::ExportaClientes_DATACEMPRO},
        {ui_->ckDocItens, &TfmExportaArquivos::ExportaItens_DATACEMPRO}};
    for (const auto& [caixa, exporta] : arquivos)
        if (caixa->isChecked())
            (this->*exporta)();
    if (cancelados_ > 0)
        MostraAviso(QString("O período tem %1 documento(s) cancelado(s) ou denegado(s), exportados como os demais.")
                        .arg(cancelados_));
}
