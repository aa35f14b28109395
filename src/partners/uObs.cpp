// The shared memo dialog of additional observations.
#include "partners/uObs.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "core/uSessao.h"
#include "search/uPesquisaGeral.h"
#include "ui_uObs.h"
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QPalette>
#include <QSettings>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QString>
#include <QTime>
#include <memory>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QWidget>

// Runs a memo window in one of two modes: Vincula binds it to a field of a data set, ModoTexto
// gives it a plain string. There is one memo for each mode, and the bound one shows unless
// ModoTexto swaps them. F8 and F9 write into the bound field, so they depend on ds_ being set.
// Fonts and colours are read from a settings file on showing and written on closing, if the flags
// allow it.
TfmObservacao* fmObservacao = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
const bool fmObservacaoRegistrada = (RegistrarJanelaModulo("TfmObservacao", fmObservacao), true);
} // namespace

// Held in a std::function, so another chooser can be put in its place. An empty result means the
// font dialog was cancelled; cancelling just the colour dialog keeps the new font with the old
// colour.
std::function<std::optional<TfmObservacao::FonteEscolhida>(const QFont&, const QColor&, QWidget*)>
    TfmObservacao::EscolheFonte = [](const QFont& fonte, const QColor& cor, QWidget* pai)
    -> std::optional<TfmObservacao::FonteEscolhida> {
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, fonte, pai);
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour: the colour dialog follows it
    const QColor c = QColorDialog::getColor(cor, pai);
    return FonteEscolhida{escolhida, c.isValid() ? c : cor};
};

namespace {

// The settings file of the dialog's fonts, in the program folder: font attributes only.
QString ArquivoFontes() { return sCaminhoSistema + "ConfigFontObs.ini"; }

void AplicaFonte(QPlainTextEdit* memo, const QFont& fonte, const QColor& cor)
{
    memo->setFont(fonte);
    // An invalid colour, as when the file has no Cor, changes the font and leaves the palette as
    // it is.
    if (cor.isValid()) {
        QPalette p = memo->palette();
        p.setColor(QPalette::Text, cor);
        memo->setPalette(p);
    }
}

} // namespace

TfmObservacao::TfmObservacao(QWidget* parent)
    : ui::Form("fmObservacao", parent), ui_(std::make_unique<Ui::fmObservacao>())
{
    // Read before this window is shown, while the caller's can still be the active one; the
    // read-only rule below depends on its name.
    if (QWidget* ativa = QApplication::activeWindow())
        janelaAtiva_ = ativa->objectName();
    ui_->setupUi(this);
    SetToolWindow(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, true);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    ui_->meObservacao->hide();
    KeyPreview = true;
    addAction(ui_->miMudarFonte);
    connect(ui_->miMudarFonte, &QAction::triggered, this, [this] { ui::Guard([this] { MudarFonte(); }); });
    // customer 10: an ordinary user reads, but does not change, what the product search opened
    const bool leitura = janelaAtiva_ == "fmPesquisaProdutos" && dmGlobal &&
                         dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "10" && !UsuarioMestre();
    ui_->dbmeObservacao->setReadOnly(leitura);
    ui_->meObservacao->setReadOnly(leitura);
}

bool TfmObservacao::SomenteLeitura() const { return ui_->dbmeObservacao->isReadOnly() && ui_->meObservacao->isReadOnly(); }
QFont TfmObservacao::Fonte() const { return ui_->dbmeObservacao->font(); }

// Takes the starting font from the free-text memo but applies the choice to both, whichever is
// showing; a cancelled dialog changes neither.
void TfmObservacao::MudarFonte()
{
    const auto escolhida = EscolheFonte(ui_->meObservacao->font(), ui_->meObservacao->palette().color(QPalette::Text), this);
    if (!escolhida)
        return;
    AplicaFonte(ui_->meObservacao, escolhida->fonte, escolhida->cor);
    AplicaFonte(ui_->dbmeObservacao, escolhida->fonte, escolhida->cor);
}

void TfmObservacao::CarregaFontes()
{
    QSettings s(ArquivoFontes(), QSettings::IniFormat);
    for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(ui_->dbmeObservacao), ui_->meObservacao}) {
        s.beginGroup(memo->objectName());
        // Nome marks a saved group: without it the memo keeps its font and the other keys are not
        // read.
        if (s.contains("Nome")) {
            QFont f(s.value("Nome").toString());
            f.setPointSizeF(s.value("Tamanho", 9).toDouble());
            f.setBold(s.value("Negrito").toBool());
            f.setItalic(s.value("Italico").toBool());
            f.setUnderline(s.value("Sublinhado").toBool());
            f.setStrikeOut(s.value("Riscado").toBool());
            AplicaFonte(memo, f, QColor(s.value("Cor").toString()));
        }
        s.endGroup();
    }
}

void TfmObservacao::SalvaFontes()
{
    QSettings s(ArquivoFontes(), QSettings::IniFormat);
    for (QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(ui_->dbmeObservacao), ui_->meObservacao}) {
        const QFont f = memo->font();
        s.beginGroup(memo->objectName());
        s.setValue("Nome", f.family());
        s.setValue("Tamanho", f.pointSizeF());
        s.setValue("Negrito", f.bold());
        s.setValue("Italico", f.italic());
        s.setValue("Sublinhado", f.underline());
        s.setValue("Riscado", f.strikeOut());
        s.setValue("Cor", memo->palette().color(QPalette::Text).name());
        s.endGroup();
    }
}

void TfmObservacao::FormShow()
{
    if (!bNaoGravarArquivo)
        CarregaFontes();
}

void TfmObservacao::FormClose(ui::CloseAction&)
{
    // Both flags must allow the saving. SelecionaObservacao clears bTratarFechamento, so a font
    // changed in its window is not written to the file.
    if (bTratarFechamento && !bNaoGravarArquivo)
        SalvaFontes();
}

TfmObservacao::~TfmObservacao() = default;

void TfmObservacao::Vincula(db::DataSet& ds, const QString& campo, int limite)
{
    // The data set is kept by address and not owned, so it must outlive its use by the window. A
    // limite of 0 or less sets no limit.
    ds_ = &ds;
    campo_ = campo;
    limite_ = limite;
    ui_->dbmeObservacao->Link().Bind(&ds, campo);
    if (limite > 0)
        connect(ui_->dbmeObservacao, &QPlainTextEdit::textChanged, this, [this] {
            QPlainTextEdit* m = ui_->dbmeObservacao;
            if (m->toPlainText().size() > limite_) {
                // setPlainText would emit textChanged and enter this handler again, so the memo's
                // signals are blocked meanwhile. With a limit of 10, a paste that makes 25
                // characters keeps the first 10; the cursor is then moved to the end because
                // setPlainText puts it back at the start.
                const QSignalBlocker quieto(m);
                m->setPlainText(m->toPlainText().left(limite_));
                m->moveCursor(QTextCursor::End);
            }
        });
}

// ds_ is not touched here, so without a call to Vincula the F8 and F9 keys stay off.
void TfmObservacao::ModoTexto(const QString& texto)
{
    ui_->dbmeObservacao->hide();
    ui_->meObservacao->show();
    ui_->meObservacao->setPlainText(texto);
}

QString TfmObservacao::TextoLivre() const { return ui_->meObservacao->toPlainText(); }

bool TfmObservacao::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F7) {
        MudarFonte();
        return true;
    }
    // F7 works in both modes and is handled before this test. Returning false reports the key as
    // not used.
    if (!ds_)
        return false;
    if (event->key() == Qt::Key_F9) {
        InsereDataHora();
        return true;
    }
    if (event->key() == Qt::Key_F8) {
        PesquisaMensagem();
        return true;
    }
    return false;
}

void TfmObservacao::InsereDataHora()
{
    if (!ds_)
        return;
    // Moves what was typed in the memo into the field first: the new text is built from the field,
    // and typing not yet passed on would be missing from it.
    ui_->dbmeObservacao->Link().UpdateRecord();
    if (ds_->State() == db::DataSetState::dsBrowse)
        ds_->Edit();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    db::Field& f = ds_->FieldByName(campo_);
    f.SetAsString(f.AsString() + "\n" + "Data/Hora: " + br.toString(QDate::currentDate(), QLocale::ShortFormat) + " / " +
                  br.toString(QTime::currentTime(), QLocale::LongFormat));
}

// Needs ds_ to be set, which FormKeyDown tests before the call. The search brings the description
// and the first message; the other two are read by the code chosen.
void TfmObservacao::PesquisaMensagem()
{
    QString codigo, descricao, m1;
    if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, m1, "Codigo", "DESCRICAO", "mensagem_1"))
        return;
    const QString condicao = " where CODIGO = " + StrToSQL(codigo);
    const QString m2 = dmGlobal->CarregaDado("MENSAGEM_2", "ALFC2601", condicao);
    const QString m3 = dmGlobal->CarregaDado("MENSAGEM_3", "ALFC2601", condicao);
    // Comes after the search, so a cancelled search leaves the record untouched.
    ui_->dbmeObservacao->Link().UpdateRecord();
    if (ds_->State() == db::DataSetState::dsBrowse)
        ds_->Edit();
    db::Field& f = ds_->FieldByName(campo_);
    f.SetAsString(f.AsString() + "\n" + descricao + "\n" + m1 + "\n" + m2 + "\n" + m3);
}

bool SelecionaObservacao(QString& texto)
{
    auto d = std::make_unique<TfmObservacao>();
    d->bTratarFechamento = false;
    d->ModoTexto(texto);
    d->ShowModal();
    // The text is taken back however the window was closed, and the result is true either way, so
    // the caller's string is replaced.
    texto = d->TextoLivre();
    return true;
}
