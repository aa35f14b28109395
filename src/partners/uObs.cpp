// The shared memo dialog of additional observations.
#include "partners/uObs.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "platform/ui/DBControls.h"
#include "search/uPesquisaGeral.h"
#include "ui_uObs.h"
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

TfmObservacao* fmObservacao = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
const bool fmObservacaoRegistrada = (RegistrarJanelaModulo("TfmObservacao", fmObservacao), true);
} // namespace

TfmObservacao::TfmObservacao(QWidget* parent)
    : ui::Form("fmObservacao", parent), ui_(std::make_unique<Ui::fmObservacao>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ui_->meObservacao->hide();
    KeyPreview = true;
}

TfmObservacao::~TfmObservacao() = default;

void TfmObservacao::Vincula(db::DataSet& ds, const QString& campo, int limite)
{
    ds_ = &ds;
    campo_ = campo;
    limite_ = limite;
    ui_->dbmeObservacao->Link().Bind(&ds, campo);
    if (limite > 0)
        connect(ui_->dbmeObservacao, &QPlainTextEdit::textChanged, this, [this] {
            QPlainTextEdit* m = ui_->dbmeObservacao;
            if (m->toPlainText().size() > limite_) {
                const QSignalBlocker quieto(m);
                m->setPlainText(m->toPlainText().left(limite_));
                m->moveCursor(QTextCursor::End);
            }
        });
}

void TfmObservacao::ModoTexto(const QString& texto)
{
    ui_->dbmeObservacao->hide();
    ui_->meObservacao->show();
    ui_->meObservacao->setPlainText(texto);
}

QString TfmObservacao::TextoLivre() const { return ui_->meObservacao->toPlainText(); }

bool TfmObservacao::FormKeyDown(QKeyEvent* event)
{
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
    ui_->dbmeObservacao->Link().UpdateRecord();
    if (ds_->State() == db::DataSetState::dsBrowse)
        ds_->Edit();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    db::Field& f = ds_->FieldByName(campo_);
    f.SetAsString(f.AsString() + "\n" + "Data/Hora: " + br.toString(QDate::currentDate(), QLocale::ShortFormat) + " / " +
                  br.toString(QTime::currentTime(), QLocale::LongFormat));
}

void TfmObservacao::PesquisaMensagem()
{
    QString codigo, descricao, m1;
    if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, m1, "Codigo", "DESCRICAO", "mensagem_1"))
        return;
    const QString condicao = " where CODIGO = " + StrToSQL(codigo);
    const QString m2 = dmGlobal->CarregaDado("MENSAGEM_2", "ALFC2601", condicao);
    const QString m3 = dmGlobal->CarregaDado("MENSAGEM_3", "ALFC2601", condicao);
    ui_->dbmeObservacao->Link().UpdateRecord();
    if (ds_->State() == db::DataSetState::dsBrowse)
        ds_->Edit();
    db::Field& f = ds_->FieldByName(campo_);
    f.SetAsString(f.AsString() + "\n" + descricao + "\n" + m1 + "\n" + m2 + "\n" + m3);
}

bool SelecionaObservacao(QString& texto)
{
    auto d = std::make_unique<TfmObservacao>();
    d->ModoTexto(texto);
    d->ShowModal();
    texto = d->TextoLivre();
    return true;
}
