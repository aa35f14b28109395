/*
 * Plays a queue of steps against real dialogs and opens a data module session on a private copy of
 * a template database. An application-wide event filter notices a dialog being shown, and a zero
 * timer then runs the next step inside that dialog's modal loop, while a one-second timer closes a
 * dialog that stalls. The fixture prepares the copy, the station file and the login hook before it
 * creates the data module, and undoes them in TearDown. Its read helper uses a separate
 * transaction, so tests see committed rows only.
 */
#include "support/ApoioBusca.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "platform/os/os.h"
#include "partners/dmParceirosInterno.h"
#include "schema/NovoBanco.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "shared/uGlobal.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <QEvent>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <list>
#include <vector>

namespace teste {

// ---------------------------------------------------------------- the script of dialogs

Roteiro::Roteiro() : vigia_(new QTimer(this))
{
    // Installed on the application, the filter sees the show events of windows the test has no
    // pointer to yet.
    qApp->installEventFilter(this);
    QObject::connect(vigia_, &QTimer::timeout, this, [this] { Vigia(); });
    vigia_->start(1000);
}

// A dialog left open by its step for ten seconds is a test that would hang: it fails and is closed.
void Roteiro::Vigia()
{
    QWidget* aberta = QApplication::activeModalWidget();
    if (!aberta) {
        ticksParado_ = 0;
        return;
    }
    // Ticks come every 1000 ms, so the tenth in a row with a modal window open reports it. The
    // count restarts when a step begins or when a tick finds no modal window.
    if (++ticksParado_ < 10)
        return;
    ticksParado_ = 0;
    ADD_FAILURE() << "the dialog \"" << aberta->windowTitle().toStdString() << "\" stayed open";
    if (auto* d = qobject_cast<QDialog*>(aberta))
        d->reject();
}

Roteiro::~Roteiro()
{
    qApp->removeEventFilter(this);
    // Both checks run at destruction, so the script has to outlive the dialogs it serves; a step
    // still queued here means an expected dialog never showed.
    EXPECT_TRUE(passos_.empty()) << passos_.size() << " step(s) never ran";
    EXPECT_TRUE(inesperados_.isEmpty()) << "unexpected: " << inesperados_.join(", ").toStdString();
}

Roteiro& Roteiro::Depois(Passo passo)
{
    passos_.push_back(std::move(passo));
    return *this;
}

bool Roteiro::eventFilter(QObject* obj, QEvent* evento)
{
    if (evento->type() == QEvent::Show && obj->isWidgetType()) {
        auto* w = static_cast<QWidget*>(obj);
        // the module's progress window waits for no answer: it is no step of the script
        if (w->isWindow() && qobject_cast<QDialog*>(w) && w->objectName() != QLatin1String("fmProgresso")) {
            // The show event can arrive before the dialog has entered its modal loop, so the step
            // waits for the next turn of the event loop. The guarded pointer turns null if the
            // window is destroyed in between.
            QPointer<QWidget> janela(w);
            QTimer::singleShot(0, this, [this, janela] { Executa(janela); });
        }
    }
    // The filter only observes: returning true would keep the event from its receiver.
    return false;
}

void Roteiro::Executa(QPointer<QWidget> janela)
{
    // A window destroyed or hidden before the timer fired uses up no step.
    if (!janela || !janela->isVisible())
        return;
    vistos_ << janela->windowTitle();
    if (passos_.empty()) {
        inesperados_ << janela->windowTitle();
        if (auto* d = qobject_cast<QDialog*>(janela.data()))
            d->reject();
        return;
    }
    ticksParado_ = 0;
    // The step leaves the queue before it runs, because it may open another dialog whose nested
    // loop re-enters this method. With A and B queued, a dialog opened by A is served by B while A
    // is still on the stack.
    Passo p = std::move(passos_.front());
    passos_.pop_front();
    p(janela);
}

void Clica(QWidget* janela, const QString& texto)
{
    // A button labelled "&Gravar" matches "Gravar"; text() returns a copy, so the button keeps its
    // mnemonic. The loop ends right after the click, which may have closed the window.
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == texto) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no visible button " << texto.toStdString();
}

void Foca(QWidget* w)
{
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    // Delivers the pending activation and focus events before any key is sent.
    QApplication::processEvents();
}

void Digita(QWidget* w, const QString& texto)
{
    Foca(w);
    // typing into a mask starts where the user clicks: at its first position
    if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->inputMask().isEmpty())
        e->home(false);
    QTest::keyClicks(w, texto);
}

void Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) { QTest::keyClick(w, Qt::Key(tecla), mod); }

// ---------------------------------------------------------------- the session

namespace {

// The template's own rows: two more branches (test data).
const QStringList linhasModelo{"update EA set NOME = 'MATRIZ', UGGERAL = '2', TEMPOOCIOSO = 0 where CODIGO = '01'",
                               "insert into EA (CODIGO, NOME) values ('02', 'FILIAL CENTRO')",
                               "insert into EA (CODIGO, NOME) values ('03', 'FILIAL NORTE')"};

QString Modelo()
{
    // Declared before the path, whose initialiser uses it. Both are static, so the template is
    // built once per process; a failed copy is remembered as an empty path and stops each later
    // SetUp at its assertion.
    static QTemporaryDir pasta;
    static const QString caminho = [] {
        const QString p = pasta.filePath("modelo.fdb");
        if (!test::CopiaModeloNovo(p, linhasModelo))
            return QString();
        return p;
    }();
    return caminho;
}

} // namespace

void SessaoBusca::SetUp()
{
    // Equal sizes mean the fixture added no rows, so the shared template will do. With two rows
    // added to the three basic ones the list has five, and a template with those rows is asked for
    // instead.
    const QStringList linhas = linhasDoModelo.Recolhe(linhasModelo, [this] { LinhasDeTodoCaso(); });
    const QString modelo = linhas.size() == linhasModelo.size() ? Modelo() : test::ModeloComLinhas(linhas);
    ASSERT_FALSE(modelo.isEmpty());
    banco = test::TestDatabase::CopyOf(modelo, 3);
    test::PreparaSessao(banco->Folder());
    bPrimeiroLog = false;
    SetFuncaoEncerramento([](int) {});
    // The data module learns the path of the copy from this file, so it is written before
    // DataModuleCreate.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", {banco->Path(), "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    RegistrarLogin([](TdmGlobal&) {
        IbPassword = "masterkey";
        return true;
    });
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());

}

void SessaoBusca::TearDown()
{
    // The data module goes before the database copy it is connected to.
    dm.reset();
    banco.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = false;
}

QStringList SessaoBusca::Linhas(const QString& sql)
{
    // Read committed with record versions returns the last committed version of a row, even while
    // the session holds an uncommitted change to it. A row with 01 and MATRIZ comes back as
    // "01|MATRIZ".
    db::Transaction t(&banco->Db());
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    db::Query q(&banco->Db(), &t);
    q.SetSQLText(sql);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next()) {
        QStringList colunas;
        for (int i = 0; i < q.FieldCount(); ++i)
            colunas << q.Fields(i).AsString().trimmed();
        r << colunas.join('|');
    }
    q.Close();
    t.Commit();
    return r;
}

void SessaoBusca::Parametro(const QString& campo, const QString& valor)
{
    // Reopening fetches the new value, which an open record would not show. The update has no
    // condition, so every branch gets it.
    dm->quEmpresa.Close();
    dm->ExecutaSQLComita("update EA set " + campo + " = " + StrToSQL(valor));
    dm->quEmpresa.Open();
}

QString SessaoBusca::LerTrace() const
{
    QFile f(ArquivoLogAtual());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace teste
