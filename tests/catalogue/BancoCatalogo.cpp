/*
 * Opens a database with the catalogue's basic rows for each case and gives the tests the means to
 * work the product register. The set-up must succeed before a window is opened, and the tear-down
 * deletes the register before closing the database. The helpers that answer modal windows only arm
 * a timer and return, so a test calls them before the action that opens the window. The timer then
 * fires in that window's event loop while the action is still blocked.
 */
#include "BancoCatalogo.h"
#include "core/uJanelasModulo.h"
#include "products/uPesquisaProdutos.h"
#include "shared/uGlobal.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {

// The rows every case starts from.
const QStringList linhasCatalogo{
    "update EA set PRGRADE = 'N'",
    "insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')",
    "insert into ACEC1201 (CODIGO, DESCRICAO) values ('234', 'ELETRICOS')",
    "insert into ACEC1301 (CODIGO, DESCRICAO) values ('001', 'CAIXA')",
    "insert into UNMED (CODIGO, DESCRICAO) values ('PC', 'PC')",
    "insert into UNMED (CODIGO, DESCRICAO) values ('CX', 'CX')",
    "insert into UNMED (CODIGO, DESCRICAO) values ('UN', 'UN')",
    "insert into UNMED (CODIGO, DESCRICAO) values ('V', '')",
    "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'I', 'IMPORTADORA UM')",
    "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'F', 'FORNECEDOR DOIS')",
    "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'B', 'FABRICANTE TRES')",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, ICMS, OFISSQN) values (1102, '5', 'COMPRA', 18, 5)",
    "insert into AGPC7601 (MOEDA, ANO_MES, DESCRICAO) values ('02', '202601', 'DOLAR')",
};

} // namespace

void BancoCatalogo::SetUp()
{
    // A fatal failure inside AbreBanco only leaves that function; the wrapper makes this set-up
    // stop as well, before the data module is asked for.
    ASSERT_NO_FATAL_FAILURE(AbreBanco(linhasCatalogo));
    ASSERT_NE(dmProdutos(), nullptr);
}

void BancoCatalogo::TearDown()
{
    delete fmProduto;
    FechaBanco();
}

BancoCatalogo::OutraEstacao::OutraEstacao(const QString& arquivo, const QString& sql)
{
    banco.DatabaseName = arquivo;
    banco.Params = test::EmbeddedParams();
    banco.Open();
    transacao = std::make_unique<db::Transaction>(&banco);
    transacao->StartTransaction();
    // Run in a transaction that stays open, so the rows it touches remain locked for the test's
    // own connection until this object is destroyed.
    banco.ExecuteImmediate(sql, transacao.get());
}

BancoCatalogo::OutraEstacao::~OutraEstacao()
{
    // The order matters: the work is undone first, then the transaction goes while the database it
    // points to is still open, and the connection closes last.
    transacao->Rollback();
    transacao.reset();
    banco.Close();
}

void BancoCatalogo::Produto(const QString& codigo, const QString& descricao, const QString& colunas,
                            const QString& valores)
{
    // The extra columns and values are two comma-separated lists that must match in number and
    // order, the values being ready SQL. Quotes are doubled in the description only, so D'AGUA is
    // stored as written.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO" + (colunas.isEmpty() ? QString() : ", " + colunas) +
            ") values ('" + codigo + "', '" + QString(descricao).replace("'", "''") + "'" +
            (valores.isEmpty() ? QString() : ", " + valores) + ")");
}

void BancoCatalogo::LinhasCalculoCusto()
{
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCPIS, MCCOFINS, MCCREDPISPER) "
            "values ('DEFAULT', 'DEFAULT', 0, 1.65, 7.6, 9.25)");
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('MARKUP', 'MARKUP', 1)");
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('MARKUPDEF', 'MARKUPDEF', 2)");
}

TfmProduto& BancoCatalogo::Abre()
{
    AbrirJanelaModulo("TfmProduto", ModoJanela::PrimeiroUso, "Produto");
    // EXPECT is used because the fatal ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_NE(fmProduto, nullptr);
    if (!fmProduto->isVisible())
        fmProduto->show();
    return *fmProduto;
}

bool BancoCatalogo::AbaVisivel(const char* aba)
{
    QTabWidget& abas = fmProduto->Abas();
    // The page is looked up by its object name. An unknown name fails the case in Controle and
    // gives index -1, which counts as not visible.
    return abas.isTabVisible(abas.indexOf(Controle(aba)));
}

void BancoCatalogo::Clica(const char* botao)
{
    if (auto* b = Controle<QAbstractButton>(botao))
        b->click();
}

void BancoCatalogo::Tecla(int tecla, Qt::KeyboardModifiers m)
{
    QKeyEvent e(QEvent::KeyPress, tecla, m);
    // Delivered at once, without the event queue. A key the description field ignores passes on to
    // its parent widgets, so the window's key handling can see it too.
    QCoreApplication::sendEvent(Controle("dbedDescricao"), &e);
}

void BancoCatalogo::EscolheProduto(const QString& codigo)
{
    // Fires on the first pass of an event loop, so the very next action must open the search, or
    // the case fails with the message below. The code is captured by value because this function
    // has returned by then.
    QTimer::singleShot(0, [codigo] {
        if (!fmPesquisaProdutos) {
            ADD_FAILURE() << "the product search did not open";
            return;
        }
        TfmPesquisaProdutos& f = *fmPesquisaProdutos;
        if (codigo.isEmpty()) {
            f.SetModalResult(ui::mrCancel);
            return;
        }
        f.Pesquisar(codigo, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
        f.SetModalResult(ui::mrOk);
    });
}

void BancoCatalogo::EscolheParceiro(const QString& nome)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, nome] {
        QWidget* janela = QApplication::activeModalWidget();
        // The partner search is recognised by its edTexto field; until such a modal window is
        // active the timer keeps polling.
        if (!janela || !janela->findChild<QLineEdit*>("edTexto"))
            return;
        // Stopped before the window is touched, so events processed by the click cannot start a
        // second answer. Deletion is deferred because the timer is still running its own slot.
        timer->stop();
        timer->deleteLater();
        auto* f = dynamic_cast<ui::Form*>(janela);
        if (nome.isEmpty()) {
            if (f)
                f->SetModalResult(ui::mrCancel);
            return;
        }
        janela->findChild<QLineEdit*>("edTexto")->setText(nome);
        janela->findChild<QPushButton*>("bbOk")->click();
        if (f)
            f->SetModalResult(ui::mrOk);
    });
    timer->start();
}

void BancoCatalogo::NaJanelaModal(std::function<void(QWidget*)> ve)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, ve] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela)
            return;
        timer->stop();
        timer->deleteLater();
        // The callback sees the window still open and the timer already stopped, so it runs once
        // even if it processes events itself.
        ve(janela);
        if (auto* f = dynamic_cast<ui::Form*>(janela))
            f->SetModalResult(ui::mrCancel);
        else
            janela->close();
    });
    timer->start();
}
