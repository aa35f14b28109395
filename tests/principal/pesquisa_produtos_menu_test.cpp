// The user's road to a product: "Produtos > Cadastros > Pesquisa Produto" opens "Pesquisa Estoque", a
// description search fills the grid with its status text, F3 confirms the first row and the product register
// is asked to load the chosen code. A screenshot is saved beside the test binary.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include <memory>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>
#include <QString>
#include <functional>

namespace {

void NaJanelaModalProduto(std::function<void(QWidget*)> passo)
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

class PesquisaProdutosMenu : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // the products part loads the chosen product into the register (the fixture creates no parts)
        dm->AdicionarParte("Produtos", std::make_unique<TdmProdutos>(*dm));
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO SEXTAVADO')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')");
    }
};

TEST_F(PesquisaProdutosMenu, PesquisaProdutoAchaConfirmaComF3ECarregaOProduto)
{
    Janela();
    QString titulo, status;
    NaJanelaModalProduto([&](QWidget* d) {
        titulo = d->windowTitle();
        ASSERT_NE(fmPesquisaProdutos, nullptr);
        TfmPesquisaProdutos& f = *fmPesquisaProdutos;
        f.findChild<ui::MaskEdit*>("edDescricao")->SetText("PARAF");
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        f.bbPesquisaClick();
        status = f.Rodape()[1].Text();
        d->grab().save(QCoreApplication::applicationDirPath() + "/pesquisa_produtos.png");
        QCoreApplication::sendEvent(f.Controle("edDescricao"), &f3);
    });
    EXPECT_TRUE(Executar("miPrincProdutosPesquisa"));
    EXPECT_EQ(titulo, "Pesquisa Estoque");
    EXPECT_EQ(status, "Registros Encontrados: 1");
    ASSERT_TRUE(dmProdutos()->quProdutos.Active());
    EXPECT_EQ(dmProdutos()->quProdutos.FieldByName("CODIGO").AsString(), "P1");
    EXPECT_EQ(fmPesquisaProdutos, nullptr);
    // the product register the search opened goes with the test: a later test's menu would find it open
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != fmPrincipal)
            w->close();
    QCoreApplication::processEvents();
}

} // namespace
