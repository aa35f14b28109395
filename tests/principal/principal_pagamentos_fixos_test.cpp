// "Pagamentos Fixos" from the main menu with the finance part in the module: the grid opens on the fixed
// accounts, F8 generates the month's payable and saving the grid keeps what the user typed.
#include "principal_fixture.h"
#include "finance/dmFinanceiro.h"
#include "search/uPesquisa.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

namespace {

// Plays the fixed-accounts menu item from start to end on a real database. Rows and company
// options go in first, then the finance part joins the data module and the answers are scripted,
// since the menu call blocks in a modal window. A callback queued beforehand works inside that
// window and closes it, and the payable and its log row are then read back.
class PagamentosFixosMenu : public PrincipalTeste {};

TEST_F(PagamentosFixosMenu, F8GeraOMesDaContaFixa)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'Papelaria Sul')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO) values ('000300', 'Despesas')");
    Executa("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, PFID, DIA_VENCIMENTO, VALOR, XCCODIGO, PFLOCAL, "
            "CONTA_CONTABIL) values ('00007', 1, 'P', 10, 500, '000300', '01', 'P')");
    Empresa("CPOPCAO = 'N', CRPREVISAOCX = 'N', CPSERIE = 'N', CBLOTEDIARIO = 'N', UGVERVALORDESDOBRE = 'N', "
            "CXPREVISAOCONTACAD = 'N'");
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));
    IbUserName = "ANA";
    Janela();
    tela->AnswerQuestion("Individual").AnswerText("03/24").AnswerQuestion("Aberta");
    QString fornecedor;
    // Executar does not return while the modal grid is open, so this zero-delay timer has to be
    // queued before it and fires in the grid's own event loop. The ASSERT leaves only the lambda,
    // not the test.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        fornecedor = f->dbgdPesquisa->DataSet()->FieldByName("NOMEFORNECEDOR").AsString();
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(f, &f8);
        f->Close();
    });
    EXPECT_TRUE(Executar("miPrincCPagFixo"));
    EXPECT_EQ(fornecedor, "Papelaria Sul");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    dm->IBTransaction1.CommitRetaining();
    // Due day 10 joined to the answered month 03/24 gives document 100324; 000300 is the XCCODIGO
    // of the fixed account.
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO || '|' || SEQUENCIA_DOCUMENTO || '|' || CONTA_CAIXA_ACESSO from ACPC6001")
                  .toString(),
              "100324|1|000300");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 500.00);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where OBSERVACAO = 'Mês: 03/24'").toInt(), 1);
}

} // namespace
