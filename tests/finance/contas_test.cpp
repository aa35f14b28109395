// Cash-flow accounts: the tree's save rules, codes, calculated texts, the accounting-link check, the rewrite
// of an account's movements when it becomes a bank account, the customer's own account, the other values of
// a title, an account's balance over a period and the statement-history rows.
#include "BancoFinanceiro.h"
#include "partners/dmParceiros.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

// Accounts are seeded with Conta and edited through the quCXContas dataset, so that its field and
// save rules run as they do for a clerk. In this table SENHA holds the account's level in the
// tree, 1 at the root and 7 for analytic accounts, not a password.
class Contas : public BancoFinanceiro {
public:
    db::Query& C() { return F().quCXContas; }
    // A new account typed with the columns given (text values); the save is the test's.
    void Nova(const QList<QPair<const char*, QString>>& valores)
    {
        // The dataset has to be loaded before a row can be appended. "0" is none of the six-digit
        // codes used by the tests.
        F().CarregaCXConta("0");
        C().Append();
        // Fields are set in the order of the list, and some check their value at once: a bad
        // parent is refused here and not at the save.
        for (const auto& [campo, valor] : valores)
            C().FieldByName(campo).SetAsString(valor);
    }
    QVariant DaConta(const QString& conta, const QString& coluna)
    {
        Confirma();
        return Valor("select " + coluna + " from ACXC9001 where CONTA = '" + conta + "'");
    }
};

TEST_F(Contas, GravacaoRecusadaPorCadaRegraDaArvore)
{
    Conta("000003", "Sintética 3", "SENHA = '3', XCMODO = 'S'");
    // A synthetic account whose level is not a number, used below as a parent that cannot be
    // compared with its child.
    Conta("000004", "Sintética x", "SENHA = 'x', XCMODO = 'S'");
    Conta("000005", "Analítica", "SENHA = '7', XCMODO = 'A'");
    Conta("000006", "Ordenada", "SENHA = '1', XCMODO = 'S', XCMASCARAORDENACAO = '102003'");
    struct Caso {
        QList<QPair<const char*, QString>> valores;
        const char* mensagem;
    };
    // Each case is correct up to the one rule it breaks. Level 3 under the level 3 account fails
    // because a parent needs a lower number than its child; level 6 under "000004" fails because
    // that parent's level is "x". The duplicate code 000010 is an account the base fixture already
    // has, and the duplicate order 102003 belongs to "000006".
    const Caso casos[] = {
        {{{"DESCRICAO", ""}, {"SENHA", "1"}, {"XCMODO", "S"}}, "Descrição não informada. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "9"}, {"XCMODO", "S"}}, "Nível inválido. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "3"}, {"XCMODO", "S"}},
         "Contas acima do nível 1 devem ter uma conta sintética vinculada. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "1"}, {"XCMODO", "S"}, {"XCCODIGOSINTETICO", "000003"}},
         "Conta de Nível 1 não pode estar vinculada a outra conta sintética. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "6"}, {"XCMODO", "A"}, {"XCCODIGOSINTETICO", "000003"}},
         "Conta analítica deve ser de nível 7. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "7"}, {"XCMODO", "S"}, {"XCCODIGOSINTETICO", "000003"}},
         "Conta Sintética NÃO deve ser de nível 7. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "1"}}, "Você deve informar o Modo de Operação da Conta. Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "3"}, {"XCMODO", "S"}, {"XCCODIGOSINTETICO", "000003"}},
         "Conta \"Pai\" deve ser de nivel superior ao da conta \"filha\". Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "6"}, {"XCMODO", "S"}, {"XCCODIGOSINTETICO", "000004"}},
         "Conta \"Pai\" deve ser de nivel superior ao da conta \"filha\". Gravação abortada"},
        {{{"DESCRICAO", "d"}, {"SENHA", "1"}, {"XCMODO", "S"}, {"CONTA", "000010"}},
         "Código da Conta já cadastrado. Gravação abortada, para continuar selecione outra conta e tente novamente."},
        {{{"DESCRICAO", "d"}, {"SENHA", "1"}, {"XCMODO", "S"}, {"XCMASCARAORDENACAO", "102003"}},
         "Ordenação já existe. Gravação abortada"},
    };
    for (const Caso& c : casos) {
        Nova(c.valores);
        EXPECT_THROW(C().Post(), db::EAbort) << c.mensagem;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // A refused save leaves the insert open with what was typed, so the clerk can correct it.
        // The test has to cancel it before the next case.
        EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
        C().Cancel();
    }
    // a parent that does not exist or is not synthetic is refused as it is typed
    Nova({{"DESCRICAO", "d"}});
    for (const auto& [pai, mensagem] : {std::pair{"000999", "Conta Sintética não encontrada."},
                                        std::pair{"000005", "Conta selecionada não é uma conta sintética."}}) {
        EXPECT_THROW(C().FieldByName("XCCODIGOSINTETICO").SetAsString(pai), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(mensagem));
        // The refused parent does not stay in the field; it is empty again, so a later save cannot
        // pick it up.
        EXPECT_TRUE(C().FieldByName("XCCODIGOSINTETICO").IsNull());
    }
    C().FieldByName("XCCODIGOSINTETICO").SetAsString("000003");
    // A valid parent is accepted at once and the calculated PAI shows its description, before any
    // save.
    EXPECT_EQ(C().FieldByName("PAI").AsString(), QString::fromUtf8("Sintética 3"));
    C().Cancel();
}

TEST_F(Contas, CodigoDigitadoComSeisDigitosOuOProximoLivre)
{
    // The table is emptied so that the highest code is known. With 1, 50 and 123 in place, the
    // next code is 124, one above the highest and not the first gap.
    Executa("delete from ACXC9001");
    Conta("000001", "Raiz", "SENHA = '1', XCMODO = 'S'");
    Conta("000050", "Grupo", "SENHA = '6', XCMODO = 'S', XCCODIGOSINTETICO = '000001'");
    Conta("000123", "Outra", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '000050'");
    Nova({{"DESCRICAO", "Nova"}, {"SENHA", "1"}, {"XCMODO", "S"}});
    // Cleared on purpose: the save must fill an empty XCATIVO with "S".
    C().FieldByName("XCATIVO").Clear();
    C().Post();
    EXPECT_EQ(C().FieldByName("CONTA").AsString(), "000124");
    EXPECT_EQ(DaConta("000124", "XCATIVO").toString(), "S");
    // The log uses the wording for a change even when the account is new, so a search of the log
    // by that text finds both.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Cta Fluxo:000124' and OBSERVACAO = 'Cta:Nova'")
                  .toInt(),
              1);
    Nova({{"DESCRICAO", "Digitada"}, {"SENHA", "1"}, {"XCMODO", "S"}});
    // Typed text is filled with zeros to six digits. When "12a" is refused below, the field keeps
    // the earlier 000012.
    C().FieldByName("CONTA").SetText("12");
    EXPECT_EQ(C().FieldByName("CONTA").AsString(), "000012");
    EXPECT_THROW(C().FieldByName("CONTA").SetText("12a"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("O código da conta deve  ser um número inteiro."));
    EXPECT_EQ(C().FieldByName("CONTA").AsString(), "000012");
    C().Cancel();
}

TEST_F(Contas, ModalidadeOrdenacaoDoPaiEModoComMovimento)
{
    Empresa("CXMASCARACONTA = '9.99.999'");
    Conta("000099", "Despesas Gerais", "SENHA = '1', XCMODO = 'S', XCMASCARAORDENACAO = '102003'");
    Conta("000100", "Cem", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '000099', CONTA_DE_BANCO = 'N'");
    Conta("000101", "Cento e um", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '000099', CONTA_DE_BANCO = 'N'");
    F().CarregaCXConta({});
    // The company's mask gets two more parts: "0" keeps the separators out of the stored value and
    // "_" is the blank. The order is therefore stored as 102003 and shown as 1.02.003.
    EXPECT_EQ(C().FieldByName("XCMASCARAORDENACAO").EditMask, "9.99.999;0;_");
    ASSERT_TRUE(C().Locate("CONTA", "000100"));
    // The two accounts have the same parent, level, mode and CONTA_DE_BANCO "N", yet their texts
    // differ. The text therefore does not depend on that column alone.
    EXPECT_EQ(C().FieldByName("Modalidade").AsString(), "Conta Banco");
    EXPECT_EQ(C().FieldByName("descOrdPai").AsString(), "Despesas Gerais (1.02.003)");
    ASSERT_TRUE(C().Locate("CONTA", "000101"));
    EXPECT_EQ(C().FieldByName("Modalidade").AsString(), "Conta de Despesa/Receita");
    EXPECT_EQ(C().FieldByName("XCMODO").DisplayText(), QString::fromUtf8("Analítico"));
    Movimento("000101", 1, "000010", "2024-04-02", 10, 0);
    C().Edit();
    C().FieldByName("XCMODO").SetAsString("S");
    // The level changes together with the mode, because a synthetic account at level 7 would break
    // a rule of its own. That leaves the existing movement as the reason for the refusal.
    C().FieldByName("SENHA").SetAsString("6");
    EXPECT_THROW(C().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Não é possível alterar o modo de operação quando houver movimento. Gravação abortada"));
    C().Cancel();
    // the code lists, both ways
    C().Edit();
    // The list shows code and text but stores the letter. A text that is not in the list is
    // ignored and the earlier letter stays.
    C().FieldByName("CONTA_DE_DESPESA").SetText("T - Tarifa");
    EXPECT_EQ(C().FieldByName("CONTA_DE_DESPESA").AsString(), "T");
    C().FieldByName("CONTA_DE_DESPESA").SetText("outra");
    EXPECT_EQ(C().FieldByName("CONTA_DE_DESPESA").AsString(), "T");
    C().FieldByName("TIPO_CONTA").SetAsString("V");
    EXPECT_EQ(C().FieldByName("TIPO_CONTA").DisplayText(), "V - Custos Sobre Vendas (CMV/CSV/CMP) ");
    // A code without an entry in the list is shown as it is, so unknown data stays visible.
    C().FieldByName("TIPO_CONTA").SetAsString("Q");
    EXPECT_EQ(C().FieldByName("TIPO_CONTA").DisplayText(), "Q");
    C().Cancel();
}

// Sets up a small tree: the root 000900, the synthetic 001000 with accounting links, and three
// analytic children. Two children share the parent's accounting account and the third has its own,
// which shows who takes part when the parent changes.
class Ligacao : public Contas {
public:
    void SetUp() override
    {
        Contas::SetUp();
        Conta("000900", "Raiz", "SENHA = '1', XCMODO = 'S'");
        Conta("001000", "Receitas", "SENHA = '6', XCMODO = 'S', XCCODIGOSINTETICO = '000900', CONTA_CONTABIL = '3.1.01', "
                                    "PCCODIGODEBITO = 310");
        for (const char* filha : {"001001", "001002"})
            Conta(filha, "Filha", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '001000', CONTA_CONTABIL = '3.1.01'");
        Conta("001003", "Filha", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '001000', CONTA_CONTABIL = '9.9.99'");
        // Forecast rows of kind "F" exist for the parent in two branches and for 001003 in one,
        // with a different debit account. The "R" row of 001003 is there to show that the copy
        // leaves other kinds alone.
        Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL, PCCODIGODEBITO) values (9001, 'F', '001000', '01', 1)");
        Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL, PCCODIGODEBITO) values (9002, 'F', '001000', '02', 2)");
        Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL, PCCODIGODEBITO) values (9003, 'F', '001003', '01', 9)");
        Executa("insert into ACXC94XP (XPCODIGO, XPID, XCCODIGO, XPLOCAL) values (9004, 'R', '001003', '01')");
    }
};

TEST_F(Ligacao, SinteticaLevaAContaContabilAsFilhasQueAtinham)
{
    // This setting turns on the questions about accounting links; the next test makes the same
    // change without it.
    Empresa("CXBANCODEFAULT = 'L'");
    F().CarregaCXConta("001000");
    C().Edit();
    // The count in the question is of children that still have the parent's old account 3.1.01:
    // two of the three.
    tela->AnswerQuestion("Sim", "Deseja substituir essa conta contábil para 2 conta(s) analítica(s) do caixa relacionada(s)?");
    C().FieldByName("CONTA_CONTABIL").SetAsString("3.1.02");
    C().Post();
    // Nothing pending means the queued question was really asked, with this count in its text.
    EXPECT_EQ(tela->Pending(), 0);
    for (const char* filha : {"001001", "001002"})
        EXPECT_EQ(DaConta(filha, "CONTA_CONTABIL").toString(), "3.1.02") << filha;
    // The third child had a different account before the change, so it is not overwritten.
    EXPECT_EQ(DaConta("001003", "CONTA_CONTABIL").toString(), "9.9.99");

    // an analytic account takes the synthetic account's links and forecast configuration
    F().CarregaCXConta("001003");
    C().Edit();
    tela->AnswerQuestion("Sim", "Deseja carregar contas contábeis da conta sintética?");
    // The 999 merely triggers the question. After a yes, the parent's 310 replaces it, and 3.1.02
    // comes along because the first half of the test already changed the parent. The halves depend
    // on this order.
    C().FieldByName("PCCODIGODEBITO").SetAsInteger(999);
    C().Post();
    EXPECT_EQ(DaConta("001003", "PCCODIGODEBITO").toInt(), 310);
    EXPECT_EQ(DaConta("001003", "CONTA_CONTABIL").toString(), "3.1.02");
    EXPECT_EQ(DaConta("001003", "XCCODIGOSINTETICO").toString(), "001000");
    // The child's own row, branch 01 with debit 9, is replaced by the parent's two rows and not
    // added to them.
    EXPECT_EQ(Valor("select list(XPLOCAL || ':' || PCCODIGODEBITO, ' ') from (select XPLOCAL, PCCODIGODEBITO from "
                    "ACXC94XP where XCCODIGO = '001003' and XPID = 'F' order by XPLOCAL)")
                  .toString(),
              "01:1 02:2");
    // The copies have new codes. 9003 is gone, and 9001 and 9002 still belong to the parent, as
    // the last count confirms: the rows are copied, not moved.
    EXPECT_EQ(Valor("select count(*) from ACXC94XP where XCCODIGO = '001003' and XPID = 'F' and XPCODIGO in (9001, 9002, 9003)")
                  .toInt(),
              0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP where XCCODIGO = '001003' and XPID = 'R'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP where XCCODIGO = '001000'").toInt(), 2);
}

TEST_F(Ligacao, SemOParametroNenhumaFilhaMuda)
{
    F().CarregaCXConta("001000");
    C().Edit();
    C().FieldByName("CONTA_CONTABIL").SetAsString("3.1.02");
    C().Post();
    // Without the setting the save is silent, and the children keep 3.1.01 although the parent now
    // has 3.1.02.
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(DaConta("001001", "CONTA_CONTABIL").toString(), "3.1.01");
}

TEST_F(Contas, ContaQueViraBancoTemOsLancamentosRevistos)
{
    Conta("000499", "Grupo", "SENHA = '6', XCMODO = 'S'");
    Conta("000500", "Aplicação", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '000499', CONTA_DE_BANCO = 'N'");
    LancamentoCompleto l;
    l.conta = "000500";
    l.contaPartida = "000010";
    l.filial = "01";
    l.documento = "000001";
    l.historico = "Aplicação";
    l.data = QDateTime(QDate(2024, 4, 2), QTime(0, 0));
    l.saida = 80.00;
    // The returned control number is kept because the checks below find the entry by it, and its
    // counterpart by the next number.
    const int n = F().InseriCXLancamentoCompleto(l);
    F().CarregaCXConta("000500");
    C().Edit();
    // Setting the field does the whole job: the notice comes up, the movements are revised and the
    // account is saved. That is why the state is dsBrowse without a Post, and why a caller cannot
    // cancel the change afterwards.
    C().FieldByName("CONTA_DE_BANCO").SetAsString("S");
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Serão revisados os lançamentos do caixa nessa conta, para ajuste como conta de banco. "
                                "Pressione \"OK\" para continuar."));
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(DaConta("000500", "CONTA_DE_BANCO").toString(), "S");
    // After the revision control n still holds the 80.00 as money out and n + 1 the same 80.00 as
    // money in, so the two balance.
    EXPECT_DOUBLE_EQ(Valor(QString("select VALOR_ENTRADA from ACXM9201 where CONTROLE = %1").arg(n + 1)).toDouble(), 80);
    EXPECT_DOUBLE_EQ(Valor(QString("select VALOR_SAIDA from ACXM9201 where CONTROLE = %1").arg(n + 1)).toDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor(QString("select VALOR_SAIDA from ACXM9201 where CONTROLE = %1").arg(n)).toDouble(), 80);
}

TEST_F(Contas, ClienteNovoGanhaSuaContaAnaliticaSobASinteticaAnterior)
{
    // Emptied so that 000123 is the highest account. The new account takes the next code, 000124,
    // and 000123 also serves as the model for its parent.
    Executa("delete from ACXC9001");
    Conta("000001", "Raiz", "SENHA = '1', XCMODO = 'S'");
    Conta("000050", "Clientes", "SENHA = '6', XCMODO = 'S', XCCODIGOSINTETICO = '000001'");
    Conta("000123", "Outro cliente", "SENHA = '7', XCMODO = 'A', XCCODIGOSINTETICO = '000050'");
    // Records calls to the sibling module and gives the scripted answer, so it has to exist before
    // the service runs.
    siblings::Recorder gravador;
    gravador.AnswerWith("Mor3Tec70", "ContratoNovoAutomatico", true);
    // The service is a callable that something has to register; if it is empty, the test stops
    // here instead of calling it.
    ASSERT_TRUE(ServicoContaCaixaCliente());
    // No parent is passed. The new account ends up under 000050, the parent of the last analytic
    // account, at level 7 and in mode "A".
    ServicoContaCaixaCliente()("00042", "Loja Centro", false);
    EXPECT_EQ(DaConta("000124", "DESCRICAO").toString(), "Loja Centro");
    EXPECT_EQ(DaConta("000124", "CLCODIGO").toString(), "00042");
    EXPECT_EQ(DaConta("000124", "SENHA").toString(), "7");
    EXPECT_EQ(DaConta("000124", "XCMODO").toString(), "A");
    EXPECT_EQ(DaConta("000124", "XCCODIGOSINTETICO").toString(), "000050");
    const auto chamadas = gravador.CallsOf("Mor3Tec70", "ContratoNovoAutomatico");
    ASSERT_EQ(chamadas.size(), 1);
    // The sibling gets the client and the code just created, so the account must be numbered
    // before that call.
    EXPECT_EQ(chamadas[0].args, (QVariantList{"00042", "000124"}));
}

// ---------------------------------------------------------------- other values of a title
TEST_F(Contas, OutroValorDoTituloAbertoComNumeroSeguinte)
{
    Titulo("00001", "000100", 1, "01");
    // A row of another title with code 4. The new row below gets 5, so the numbering runs over the
    // whole table and not per title.
    Executa("insert into ACRC54OV (OVCODIGO, OVID, OVVALOR, OVTIPO, OVDOCUMENTO) values (4, 'P', 1, 'D', '000999')");
    // The title has to be loaded first: the new row takes its document, client, branch and
    // sequence from it.
    F().CarregaParcelasReceber("00001", "000100", {});
    F().CarregaContaVal("000100", "00001", "01", "1", "R");
    db::Query& v = F().quContaVal;
    EXPECT_EQ(v.RecordCount(), 0);
    // Tag tells the append which side the row is for: 0 fills it from the receivable, 1 makes it a
    // payable's. It is read on Append, so it has to be set before.
    v.Tag = 0;
    v.Append();
    EXPECT_EQ(v.FieldByName("OVID").AsString(), "R");
    EXPECT_EQ(v.FieldByName("OVDOCUMENTO").AsString(), "000100");
    EXPECT_EQ(v.FieldByName("OVEMITENTE").AsString(), "00001");
    EXPECT_EQ(v.FieldByName("OVLOCAL").AsString(), "01");
    EXPECT_DOUBLE_EQ(v.FieldByName("CRSEQUENCIA").AsFloat(), 1);
    EXPECT_EQ(v.FieldByName("CPSEQUENCIA").AsString(), "00");
    EXPECT_EQ(v.FieldByName("OVTIPO").AsString(), "I");
    EXPECT_EQ(v.FieldByName("OVTIPO").DisplayText(), "Informativo");
    v.FieldByName("OVVALOR").SetAsFloat(12.50);
    v.Post();
    EXPECT_EQ(v.FieldByName("OVCODIGO").AsInteger(), 5);
    Confirma();
    // The logged amount uses a decimal comma, unlike the amounts in SQL.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Alterou Outro Valor Conta:000100'").toString(),
              "Valor:12,50");
    F().CarregaContaVal("000100", "00001", "01", "1", "R");
    EXPECT_EQ(v.RecordCount(), 1);
    v.Edit();
    v.FieldByName("OVTIPO").SetAsString("D");
    EXPECT_EQ(v.FieldByName("OVTIPO").DisplayText(), QString::fromUtf8("Devolução"));
    // An unknown type shows as empty here, whereas an unknown TIPO_CONTA of an account shows its
    // letter.
    v.FieldByName("OVTIPO").SetAsString("X");
    EXPECT_EQ(v.FieldByName("OVTIPO").DisplayText(), "");
    v.Cancel();
    // a payable's row while the payables are not in the module: the kind and zero sequence only
    v.Tag = 1;
    v.Append();
    EXPECT_EQ(v.FieldByName("OVID").AsString(), "P");
    EXPECT_DOUBLE_EQ(v.FieldByName("CRSEQUENCIA").AsFloat(), 0);
    EXPECT_TRUE(v.FieldByName("OVDOCUMENTO").IsNull());
    v.Cancel();
}

// ---------------------------------------------------------------- balances and statement histories
TEST_F(Contas, SaldoDoPeriodoAPartirDoUltimoSaldoFechado)
{
    // Two closed balances exist before the date asked for; the later one, of 31 March, must be the
    // starting point.
    Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('000010', '2024-02-29', 800)");
    Executa("insert into ACXC9301 (CONTA, DATA, VALOR, LIVRO, PAGINA) values ('000010', '2024-03-31', 1000, 3, 12)");
    // Dated on the closing day, so it is already part of the 1000 and must not be added again.
    Movimento("000010", 1, "000020", "2024-03-31", 50, 0);
    Movimento("000010", 2, "000020", "2024-04-05", 200, 0);
    Movimento("000010", 3, "000020", "2024-04-10", 0, 75.50);
    // Dated on the day asked for. The period ends before that day, so this 30.00 stays out, as
    // does the movement of 20 April.
    Movimento("000010", 4, "000020", "2024-04-15", 30, 0);
    Movimento("000010", 5, "000020", "2024-04-20", 10, 0);
    // A movement of branch 02, there to show the difference between asking for one branch and for
    // all.
    Movimento("000010", 6, "000020", "2024-04-06", 999, 0, "02");
    SaldoPeriodo s = F().RetornaSaldoPeriodo("000010", QDate(2024, 4, 15), "01");
    // 1000.00 closed + 200.00 in - 75.50 out = 1124.50. The summary lists the closed balance, the
    // money in, the money out and the number of movements counted.
    EXPECT_DOUBLE_EQ(s.saldo, 1124.50);
    EXPECT_EQ(s.dataSaldoAnterior, QDate(2024, 3, 31));
    EXPECT_EQ(s.livro, 3);
    EXPECT_EQ(s.pagina, 12);
    EXPECT_EQ(s.resumo, "1.000,00;200,00;75,50;2");
    // An empty branch takes in every branch: the 999 joins, so 1000 + 1199 - 75.50 = 2123.50 from
    // three movements.
    s = F().RetornaSaldoPeriodo("000010", QDate(2024, 4, 15), "");
    EXPECT_DOUBLE_EQ(s.saldo, 2123.50);
    EXPECT_EQ(s.resumo, "1.000,00;1.199,00;75,50;3");
    // without a closed balance every movement before the date counts
    Movimento("000020", 7, "000010", "2024-04-02", 100, 0);
    Movimento("000020", 8, "000010", "2024-04-03", 0, 40);
    // Called through the free function this time. The earlier movements have 000020 as the other
    // account and do not count for it, so the balance is 100 - 40 = 60.
    s = RetornaSaldoPeriodo("000020", QDate(2024, 4, 15), "01");
    EXPECT_DOUBLE_EQ(s.saldo, 60.00);
    // With no closed balance the date is invalid and the book is 0, so callers must test isValid()
    // before showing the date.
    EXPECT_FALSE(s.dataSaldoAnterior.isValid());
    EXPECT_EQ(s.livro, 0);
    EXPECT_EQ(s.resumo, "0,00;100,00;40,00;2");
}

TEST_F(Contas, HistoricosDaConciliacaoNumeradosEmSequencia)
{
    // No code is passed in; the insert numbers the rows itself. The second row must follow with 2,
    // although its bank text and account differ from the first.
    InsereACXC90HS("000010", "01", "TED RECEBIDA", "Transferência recebida", "001", "000200");
    InsereACXC90HS("000010", "01", "TARIFA", "Tarifa bancária", "001", "000600");
    Confirma();
    EXPECT_EQ(Valor("select list(HSCODIGO || ':' || HSHISTCONCILIACAO, ' ') from (select HSCODIGO, HSHISTCONCILIACAO "
                    "from ACXC90HS order by HSCODIGO)")
                  .toString(),
              "1:TED RECEBIDA 2:TARIFA");
}

} // namespace
