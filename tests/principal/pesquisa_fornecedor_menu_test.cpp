// The user's road to a partner: the main window's "Fornecedor" button opens the partner search, the typed
// name finds the partners, a double click confirms and the supplier register runs with the chosen code;
// under UGPESQAVANCADA "S" the same button opens the generic search. Screenshots of both windows are
// saved beside the test binary for a person to look at.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBGrid.h"
#include "partners/dmParceiros.h"
#include "partners/uFornecedor.h"
#include "search/uPesquisaFornecedor.h"
#include <memory>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <QObject>

namespace {

// Runs `passo` on the modal window as soon as it shows.
void NaJanelaModal(std::function<void(QWidget*)> passo)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, passo] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            passo(w);
        }
    });
    timer->start();
}

class PesquisaFornecedorMenu : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // the partners part loads the chosen supplier (the fixture creates no parts)
        dm->AdicionarParte("Parceiros", std::make_unique<TdmParceiros>(*dm));
        for (const char* sql : {"insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'F', 'JOSE DA SILVA')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'F', 'MARIA SILVA')",
                                "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'T', 'PEDRO SOUZA')"})
            Executa(sql);
        dm->quEmpresa.Close();
        dm->quEmpresa.SetSQLText(dm->quEmpresa.SQLText() + " ");   // prepared again, with the new column
        dm->quEmpresa.Open();
    }
    void TearDown() override
    {
        delete fmFornecedor;   // the register the button opened works on the part, which goes with the data module
        PrincipalTeste::TearDown();
    }
};

TEST_F(PesquisaFornecedorMenu, BotaoFornecedorAchaEConfirmaOParceiro)
{
    TfmPrincipal& j = Janela();
    QString titulo;
    QStringList achados;
    NaJanelaModal([&](QWidget* d) {
        titulo = d->windowTitle();
        d->findChild<QLineEdit*>("edTexto")->setText("silva");
        d->findChild<QPushButton*>("bbOk")->click();
        auto* g = d->findChild<ui::DBGrid*>("dbgdPesquisaFornecedor");
        for (g->DataSet()->First(); !g->DataSet()->Eof(); g->DataSet()->Next())
            achados << g->DataSet()->FieldByName("FCOD").AsString();
        g->DataSet()->Locate("FCOD", "00002");
        d->grab().save(QCoreApplication::applicationDirPath() + "/pesquisa_fornecedores.png");
        if (g->OnDblClick)
            g->OnDblClick();
    });
    j.Acao("ttFornecedores")->trigger();
    EXPECT_EQ(titulo, "Pesquisa de Fornecedores");
    EXPECT_EQ(achados, (QStringList{"00001", "00002"}));
    ASSERT_TRUE(dmParceiros->quPrestador.Active());
    EXPECT_EQ(dmParceiros->quPrestador.FieldByName("FCOD").AsString(), "00002")
        << "the supplier register runs with the chosen code";
}

TEST_F(PesquisaFornecedorMenu, PesquisaAvancadaAbreAPesquisaGeral)
{
    Empresa("UGPESQAVANCADA = 'S'");
    TfmPrincipal& j = Janela();
    QString titulo;
    NaJanelaModal([&](QWidget* d) {
        titulo = d->windowTitle();
        d->grab().save(QCoreApplication::applicationDirPath() + "/pesquisa_geral_fornecedores.png");
        d->close();
    });
    j.Acao("ttFornecedores")->trigger();
    EXPECT_EQ(titulo.toStdString(), "Consulta de Fornecedores");
}

} // namespace
