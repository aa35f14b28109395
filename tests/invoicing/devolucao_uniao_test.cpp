// Queued returns merged into the first selected one or into a new one, in one transaction; serials and remarks
// follow their items.
#include "BancoDevolucao.h"
#include "support/TestDatabase.h"
#include "platform/db/Errors.h"

namespace {

// Merges three queued returns, 10, 11 and 12, through the window's command and checks where their
// items, serials, remarks and totals end up. SetUp replaces the stored returns, runs the search
// that fills quPedido, and installs a selection that hands over each row found. The command then
// asks how to merge, so answers are queued in the order of the questions. Joining into the first
// return deletes the others; joining into a new one keeps all three and marks them. A refusal or
// failure has to leave the tables as they were.
class UniaoDevolucao : public BancoDevolucao {
public:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is tested here
        // before going on with a database that may not be ready.
        if (HasFatalFailure())
            return;
        // Items go before their headers, so no item is left without its return in between.
        Executa("delete from ADEC01DEIT");
        Executa("delete from ADEC01DE");
        Devolucao(10, ", DEOBSERVACAO", ", 'A'");
        Devolucao(11, ", DEOBSERVACAO", ", 'B'");
        Devolucao(12, ", DEOBSERVACAO", ", 'C'");
        ItemDevolucao(10, 1, "P1", 1, 10.00, 0, 10.00);
        // This item carries a discount, a sold quantity and a reference document so that the merge
        // can be seen to copy them. The serial and the remark below also hang on it, as return 11,
        // item 1.
        ItemDevolucao(11, 1, "P2", 1, 20.00, 5, 20.00, ", DEITQUANTIDADEVENDIDA, DEITREFERENCIADOCUMENTO",
                      ", 4, '000555'");
        ItemDevolucao(11, 2, "P3", 1, 30.00, 0, 30.00);
        ItemDevolucao(12, 1, "P4", 1, 40.00, 0, 40.00);
        Executa("insert into AUGC50NS (NSCODIGO, DECODIGO, DEITSEQUENCIA, NSNUMERO, PRCODIGO) values "
                "(gen_id(GEN_NSCODIGO, 1), 11, 1, 'SN11', 'P2')");
        Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('11', 'D', 1, 'RISCADO')");
        // The generator stands at the highest return in use, so the next number drawn is 13.
        Executa(test::GeradorEm("GEN_DECODIGO", 12));
        regras->rgTipo = 1;
        regras->edTexto.clear();
        regras->bbPesquisarClick();
        // The rows are walked at the time of the call, so a later search changes the selection
        // too. The first row is the return that receives the others.
        regras->LinhasSelecionadas = [this] {
            QList<db::Bookmark> todas;
            for (regras->quPedido.First(); !regras->quPedido.Eof(); regras->quPedido.Next())
                todas << regras->quPedido.GetBookmark();
            return todas;
        };
    }
    QString Itens(int numero)
    {
        return Valor(QString("select list(DEITSEQUENCIA || PRCODIGO, ' ') from (select DEITSEQUENCIA, PRCODIGO from "
                             "ADEC01DEIT where DECODIGO = %1 order by DEITSEQUENCIA)")
                         .arg(numero))
            .toString();
    }
};

TEST_F(UniaoDevolucao, NaPrimeira)
{
    tela->AnswerQuestion("1)Unir na 1º").AnswerQuestion("Não", "Deseja selecionar fornecedor");
    regras->miPedUnirPedidosClick(false);
    // Items are renumbered on from the target's last: 11/1 becomes 2, 11/2 becomes 3 and 12/1
    // becomes 4.
    EXPECT_EQ(Itens(10), "1P1 2P2 3P3 4P4");
    // Each remark is added after a blank, the target's own included, hence the blank at the start.
    EXPECT_EQ(Valor("select DEOBSERVACAO from ADEC01DE where DECODIGO = 10").toString(), " A B C");
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 10").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Valor("select DEVALORBONUS from ADEC01DE where DECODIGO = 10").toDouble(), 100.00);
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DECODIGO in (11, 12)"), 0);
    // The serial follows its item from 11/1 to 10/2; the remark below makes the same move.
    EXPECT_EQ(Valor("select DECODIGO || '/' || DEITSEQUENCIA from AUGC50NS where NSNUMERO = 'SN11'").toString(), "10/2");
    EXPECT_EQ(Valor("select OBCODIGO || '/' || OBSEQUENCIA from AUGC70OB where OBID = 'D'").toString(), "10/2");
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Uniu Devoluções 10' and OBSERVACAO = 'Números:11,12'"), 1);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    tela->Clear();
}

TEST_F(UniaoDevolucao, EmNovaPeloGerador)
{
    tela->AnswerQuestion("2)Unir Nova").AnswerQuestion("Não", "Deseja selecionar fornecedor");
    regras->miPedUnirPedidosClick(false);
    const QString cab = "select %1 from ADEC01DE where DECODIGO = 13";
    EXPECT_EQ(Valor(cab.arg("DEFILAIMPRESSAO")).toString(), "N");
    EXPECT_EQ(Valor(cab.arg("DEREFERENCIASERIE")).toString(), "DE");
    EXPECT_EQ(Valor(cab.arg("FNCODIGO")).toString(), "00007");
    EXPECT_EQ(Valor(cab.arg("DELOCAL")).toString(), "01");
    EXPECT_DOUBLE_EQ(Valor(cab.arg("DEVALORTOTAL")).toDouble(), 100.00);
    EXPECT_EQ(Itens(13), "1P1 2P2 3P3 4P4");
    // Item 2 of the new return is the former 11/1. The casts fix the decimals so the four values
    // can be compared as one text.
    EXPECT_EQ(Valor("select cast(DEITDESCONTO as numeric(9,2)) || '/' || cast(DEITICMS as numeric(9,2)) || "
                    "'/' || cast(DEITQUANTIDADEVENDIDA as integer) || '/' || DEITREFERENCIADOCUMENTO from ADEC01DEIT where DECODIGO = 13 and DEITSEQUENCIA = 2")
                  .toString(),
              "5.00/18.00/4/000555");
    // The sources stay in the table here, marked "U", and their own remarks give way to the number
    // of the new return.
    EXPECT_EQ(Conta("select count(*) from ADEC01DE where DEFILAIMPRESSAO = 'U' and DEOBSERVACAO = 'Unida na Devolução Nº "
                    "13'"),
              3);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO = 'Uniu Devoluções 13' and OBSERVACAO = 'Números:'"), 1);
    // The next number is 14, so the merge drew a single one.
    EXPECT_EQ(Valor("select gen_id(GEN_DECODIGO, 1) from RDB$DATABASE").toInt(), 14);
    tela->Clear();
}

TEST_F(UniaoDevolucao, RecusasNaoMudamNada)
{
    const QString antes = Itens(10) + Itens(11) + Itens(12);
    Executa("update ADEC01DE set OFCODIGO = '12' where DECODIGO = 12");
    // The search runs again so that the selection carries the changed operation; without it
    // quPedido would hold the old rows.
    regras->bbPesquisarClick();
    tela->AnswerQuestion("Não", "As devoluções selecionadas possuem tipo de operações diferentes. Deseja continuar?");
    EXPECT_THROW(regras->miPedUnirPedidosClick(false), db::EAbort);
    // Declining the question stops the merge silently, while cancelling at the choice below leaves
    // a message.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    tela->AnswerQuestion("Sim").AnswerQuestion("3)Cancelar");
    EXPECT_THROW(regras->miPedUnirPedidosClick(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível unir devoluções. Operação Abortada!");
    EXPECT_EQ(Itens(10) + Itens(11) + Itens(12), antes);
    EXPECT_EQ(Conta("select count(*) from ARQLOGEXCEPT"), 0) << "a choice cancelled is no failure";
    // a stray remark holds the key 12's item would take: the whole merge goes back
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('10', 'D', 4, 'OCUPADO')");
    // Moving this remark with its item means the key 10, 'D', 4, which the row above already
    // holds. The clash comes at the last of the items, after those of return 11.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('12', 'D', 1, 'DOZE')");
    Executa("update ADEC01DE set OFCODIGO = '11' where DECODIGO = 12");
    regras->bbPesquisarClick();
    tela->AnswerQuestion("1)Unir na 1º");
    EXPECT_THROW(regras->miPedUnirPedidosClick(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível unir devoluções. Operação Abortada!");
    EXPECT_EQ(Itens(10) + Itens(11) + Itens(12), antes);
    EXPECT_EQ(Conta("select count(*) from ADEC01DE"), 3);
    // The serial is back at 11/1, so work done before the clash was undone as well.
    EXPECT_EQ(Valor("select DECODIGO || '/' || DEITSEQUENCIA from AUGC50NS where NSNUMERO = 'SN11'").toString(), "11/1");
    errosEsperados = 1;   // the item the stray remark stopped
    Executa("update ADEC01DE set DELOCAL = '02' where DECODIGO = 12");
    Executa("update ADEC01DEIT set DELOCAL = '02' where DECODIGO = 12");
    regras->bbPesquisarClick();
    // No answer is queued: the branch is checked before the user is asked how to merge.
    EXPECT_THROW(regras->miPedUnirPedidosClick(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione apenas devoluções da filial conectada.");
    EXPECT_EQ(Conta("select count(*) from ADEC01DE"), 3);
    tela->Clear();
}

} // namespace
