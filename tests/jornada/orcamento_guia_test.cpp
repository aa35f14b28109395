// The clerk's guide's quotation, on the database scripts/run --exemplos makes, typed as the guide tells it:
// "Pedido Vendas & Orçamento" answered "Orçamento", the customer and four try-it items typed key by key into the
// quotation window and saved; then "Desconto Geral" typed and saved again. The stored total, the total the window
// shows, the order "Gera Pedido" makes and the order search all read the items less the discount.
#include "Jornada.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "quotations/uOrcamento.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uVendas.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class OrcamentoDoGuia : public Jornada {
protected:
    void SetUp() override
    {
        exemplos = true;
        Jornada::SetUp();
    }

public:
    // An edit typed into as the clerk does: focus, the old text replaced, Tab out.
    static void Digita(QWidget& janela, const char* nome, const QString& texto)
    {
        auto* e = janela.findChild<QLineEdit*>(nome);
        ASSERT_NE(e, nullptr) << nome;
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, texto);
        QTest::keyClick(e, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // A grid cell typed into: the first key opens its editor, Return writes it.
    static void NaCelula(ui::DBGrid& g, int coluna, const QString& texto)
    {
        g.setFocus(Qt::TabFocusReason);
        g.setCurrentIndex(g.model()->index(std::max(g.currentIndex().row(), 0), coluna));
        QTest::keyClicks(&g, texto.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != &g) << "no cell editor opened";
        QTest::keyClicks(editor, texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    static void Clica(QWidget& janela, const char* botao)
    {
        auto* b = janela.findChild<QAbstractButton*>(botao);
        ASSERT_NE(b, nullptr) << botao;
        ui::Guard([&] { b->click(); });
        QCoreApplication::processEvents();
    }
};

TEST_F(OrcamentoDoGuia, DescontoGeralDigitadoPorUltimoEntraNoTotalENoPedido)
{
    tela->AnswerQuestion(QString::fromUtf8("Orçamento"), "Deseja abrir Pedido de Venda ou Orçamento?");
    ASSERT_TRUE(Menu("miPrincFaturamentoPedido"));
    ASSERT_NE(fmOrcamento, nullptr) << "the guide's answer opens the quotation window";
    TfmOrcamento& f = *fmOrcamento;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 10000)) << "the keys go to the window in front";
    Digita(f, "dbedCodCLi", "00001");
    // the try-it items: 10 × 18,90 + 20 × 4,75 + 100 × 0,35 + 12 × 2,99 = 189,00 + 95,00 + 35,00 + 35,88 = 354,88;
    // no freight, no IPI, taxes not per item; the last row is still being typed when "Salvar" is pressed
    ui::DBGrid& g = f.Itens();
    const std::pair<const char*, const char*> itens[] = {{"00001", "10"}, {"00002", "20"}, {"00004", "100"}, {"00005", "12"}};
    for (size_t i = 0; i < std::size(itens); ++i) {
        g.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&g, Qt::Key_Insert);
        NaCelula(g, 0, itens[i].first);
        QTest::keyClick(&g, Qt::Key_Tab);   // out of the code: the window takes the clerk to the quantity
        QCoreApplication::processEvents();
        EXPECT_EQ(g.currentIndex().column(), 3) << itens[i].first;
        NaCelula(g, 3, itens[i].second);
    }
    Clica(f, "bbSalvar");
    const QString numero = f.findChild<QLineEdit*>("dbedNumPed")->text().trimmed();
    ASSERT_FALSE(numero.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    const QString onde = " from AVEC85OR where NUMERO_PEDIDO = '" + numero + "' and NUMERO_REVISAO = 1";
    EXPECT_EQ(Coluna("select CODIGO || ' ' || cast(QUANTIDADE as integer) from AVEC85ORIT where NUMERO_PEDIDO = '" + numero +
                     "' order by COD"),
              (QStringList{"00001 10", "00002 20", "00004 100", "00005 12"}));
    EXPECT_DOUBLE_EQ(Numero("select VALOR_TOTAL" + onde), 354.88);

    // the general discount typed in the header, and saved
    Digita(f, "dbedDesconto", "14,88");
    Clica(f, "bbSalvar");
    EXPECT_DOUBLE_EQ(Numero("select DESCONTO_GERAL" + onde), 14.88);
    EXPECT_DOUBLE_EQ(Numero("select VALOR_TOTAL" + onde), 340.00) << "354,88 less 14,88";
    EXPECT_EQ(f.findChild<QLineEdit*>("dbteValorTotal")->text(), "340,00");
    Tela("05-orcamento", &f);

    // the order it makes, and the order search
    Clica(f, "bbGeraPedido");
    const QString pedido = Valor("select PDNUMERO_PEDIDO" + onde).toString();
    ASSERT_FALSE(pedido.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_DOUBLE_EQ(Numero("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'"), 340.00);
    EXPECT_EQ(f.findChild<QLabel*>("lblInfo")->text(), "Gerou pedido: " + pedido);
    QString naPesquisa;
    NaJanelaModal(
        [&](QWidget& w) {
            auto* p = dynamic_cast<TfmPesquisaVendas*>(&w);
            ASSERT_NE(p, nullptr);
            CriterioPesquisaVendas c;
            c.texto = pedido;
            c.campo = 0;
            c.modo = 3;
            p->DefineCriterio(c);
            p->bbOkClick();
            if (p->Consulta().Active() && p->Consulta().Locate("NUMERO_PEDIDO", pedido))
                naPesquisa = p->Consulta().FieldByName("VALOR_TOTAL").DisplayText();
            p->SetModalResult(ui::mrCancel);
        },
        [] {
            QString escolhido;
            SelecionaVenda(escolhido);
        });
    EXPECT_EQ(naPesquisa, "340,00");

    // the guide's next step: the order opened from the label, in the order window
    ui::Guard([&] { QTest::mouseClick(f.findChild<QLabel*>("lblInfo"), Qt::LeftButton); });
    QCoreApplication::processEvents();
    ASSERT_NE(fmVendas, nullptr) << "the label opens the order";
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), pedido);
    EXPECT_DOUBLE_EQ(dmVendas()->quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 340.00);
    Tela("06-pedido-do-orcamento", fmVendas);
}

} // namespace
