// The toolbar's "Receber" and "Cheque" buttons: the finance searches pick the title or the cheque, then the
// register opens and the data module's loader gets the chosen keys.
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Query.h"
#include <memory>
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaReceber.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Both tests drive a toolbar click that opens a modal search, so the user's choice has to be
// queued before the click. Each test inserts its row, opens the main window and posts a zero-delay
// timer that searches with an empty filter and closes the dialog with mrOk. The click then returns
// with the choice made. The receivable test checks the keys handed to a replaced loader, and the
// cheque test checks the window request and the loaded dataset.
class BarraTitulos : public PrincipalTeste {};

TEST_F(BarraTitulos, ReceberCarregaOTituloEscolhido)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANA LIMA')");
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, "
            "DATA_EMISSAO, DATA_VENCIMENTO) values ('000100', '00001', 1, '01', 100, '2025-01-05', current_date)");
    Empresa("UGRECUPERAPESQ = 'N', UGFILTRAFILIAL = 'N', UGCREATORPESQUISA = 'N'");
    TfmPrincipal& j = Janela();
    QStringList recebido;
    // The original loader is kept and put back after the click, because the replacement captures
    // the local list by reference and must not outlive this test.
    const auto antes = ServicosPrincipal().CarregaParcelasReceber;
    ServicosPrincipal().CarregaParcelasReceber = [&](const QString& cliente, const QString& documento,
                                                     const QString& condicao, const QString& pedido) {
        recebido = QStringList{cliente, documento, condicao, pedido};
    };
    // The timer fires once the dialog opened by the click runs its event loop; queued after the
    // click, it would come too late.
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaReceber, nullptr);
        fmPesquisaReceber->Pesquisar(FiltroTitulo{});
        fmPesquisaReceber->quConsulta.Locate("NUMERO_DOCUMENTO", "000100");
        fmPesquisaReceber->SetModalResult(ui::mrOk);
    });
    tela->CancelUnscripted = true;
    j.ttreceberClick();
    ServicosPrincipal().CarregaParcelasReceber = antes;
    // The branch arrives as a ready SQL condition built with the row's '01', while the last
    // argument stays empty.
    EXPECT_EQ(recebido, (QStringList{"00001", "000100", " and Rec.CODIGO_FILIAL = '01'", ""}));
}

TEST_F(BarraTitulos, ChequeAbreNoCaixa)
{
    Executa("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, TIPO_LANCAMENTO, CHSITUACAO, "
            "VALOR) values ('237', '0001', '000222', 0, 'F', 'P', 40)");
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));   // its cheque dataset is loaded
    TfmPrincipal& j = Janela();
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaCheque, nullptr);
        fmPesquisaCheque->Pesquisar(FiltroCheque{});
        fmPesquisaCheque->SetModalResult(ui::mrOk);
    });
    j.ttCheqClick();
    // The size is asserted first because the next line indexes the first call.
    ASSERT_EQ(Chamadas("Mor3Cxa70", "ShowJanelaCxa").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Cxa70", "ShowJanelaCxa")[0].args.value(0).toString(), "fmCheque");
    db::Query& cheque = dmFinanceiro()->quCheque;
    ASSERT_TRUE(cheque.Active());
    ASSERT_EQ(cheque.RecordCount(), 1);
    EXPECT_EQ((QStringList{cheque.FieldByName("NUMERO_BANCO").AsString(), cheque.FieldByName("AGENCIA").AsString(),
                           cheque.FieldByName("NUMERO_CHEQUE").AsString(), cheque.FieldByName("CHSEQUENCIA").AsString()}),
              (QStringList{"237", "0001", "000222", "0"}));
}

} // namespace
