// The deletion of a whole document through quMov: its passwords and the electronic-document veto before
// anything is written, then one unit that removes the items, observations, records, cash movements and links
// (or leaves every one of them when a statement fails), and the follow-ups after the commit. Also the edit
// lock of authorised electronic documents and the serial-number status of an annulment.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include "support/TestDatabase.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Fixture for the header delete. It hangs two listeners on the base fixture, the splash handler
// and the package recorder, so a test can prove what the delete showed or called as well as what
// it removed.
class ExclusaoDocumento : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        // The handler captures this and appends to the splash member, so it must not outlive the
        // fixture. RegistrarSplash hands back the previous handler, kept for TearDown.
        splashAnterior = RegistrarSplash([this](int, const QString& texto, const QString& acao) {
            splash << acao + ":" + texto;
        });
    }
    void TearDown() override
    {
        // The earlier handler goes back before the base class tears down, so a splash text raised
        // there no longer reaches this object.
        RegistrarSplash(splashAnterior);
        DocumentoRegras::TearDown();
    }
    // Document 123 with two items, an observation, an electronic record, a cash movement and two links.
    void DocumentoCompleto()
    {
        Abre();
        NovoItem("P1", 1, 10);
        NovoItem("P2", 2, 10);
        dm->IBTransaction1.CommitRetaining();
        // This row has no document columns. Its tie to the document is the OBCODIGO text, which
        // contains 000123, so the text has to change together with the number opened above.
        Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('0100012301100001', 'M', 1, 'obs')");
        Executa("insert into ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, NESEQUENCIA, NESITUACAO)"
                " values ('000123', '01', '01', '00001', '1', 1, 'E')");
        Executa("insert into ACXM80MV (MVCODIGO, MVFILIAL, MVCAIXA, DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC,"
                " LOCAL_DOC, MVVALORENTRADA) values (1, '01', 1, '000123', '00001', '01', '1', '01', 30)");
        // The two links name the document from opposite sides, the first in the REFO columns and
        // the second in the REFD columns. A delete that cleared one side would leave a count of 1.
        Executa("insert into ACEM14REF (REFCODIGO, REFODOCUMENTO, REFOCOD_CLI, REFOSERIE_DOC, REFOOPERACAO_DOC,"
                " REFOLOCAL_DOC, REFODATA) values (1, '000123', '00001', '01', '1', '01', '2026-03-10')");
        Executa("insert into ACEM14REF (REFCODIGO, REFDDOCUMENTO, REFDCOD_CLI, REFDSERIE_DOC, REFDOPERACAO_DOC,"
                " REFDLOCAL_DOC, REFDDATA) values (2, '000123', '00001', '01', '1', '01', '2026-03-10')");
        // The rows above were written by SQL behind the datasets, so the document is loaded again
        // before a test deletes it.
        Recarrega();
    }
    // What the document still has: header, items, observations, records, cash movements, links.
    QString Restante()
    {
        // The first two counts look at document 123, while the other four take in the whole table
        // or every 'M' observation. They describe the document as long as a test adds no such rows
        // for another one. A full document reads "1 2 1 1 1 2".
        QStringList r;
        for (const char* sql :
             {"select count(*) from ACEM1401 where DOCUMENTO = 123", "select count(*) from ACEM14IT where DOCUMENTO = 123",
              "select count(*) from AUGC70OB where OBID = 'M'", "select count(*) from ACEM14NE",
              "select count(*) from ACXM80MV", "select count(*) from ACEM14REF"})
            r << Valor(sql).toString();
        return r.join(" ");
    }
    // the texts the progress window showed, move by move
    QStringList Andamento() const
    {
        QStringList t;
        for (const ui::ProgressShown& p : tela->Progress())
            t << p.text;
        return t;
    }
    // Entries have the form action:text. An empty list means that no splash was raised.
    QStringList splash;
    SplashFn splashAnterior;
    // Collects the calls made to the sibling packages and plays the answers a test scripts for
    // them.
    siblings::Recorder pacotes;
};

TEST_F(ExclusaoDocumento, TudoDoDocumentoSaiNumaUnidade)
{
    // Integration is switched on so that the deleted rows leave keys in ARQLOG, one for each of
    // the two items and one for the header.
    Empresa("UGUTILIZAINTEGRA = 'S'");
    DocumentoCompleto();
    ASSERT_EQ(Restante(), "1 2 1 1 1 2");
    M().Delete();
    EXPECT_EQ(Restante(), "0 0 0 0 0 0");
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'ACEM14IT'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'ACEM1401'").toInt(), 1);
    const QStringList andamento = Andamento();
    // This contains() wants a whole entry of the list, whereas filter() in the loop below matches
    // part of a text. The numbered texts must turn up once each, so an item processed twice would
    // fail.
    EXPECT_TRUE(andamento.contains("Aguarde. Atualizando Estoque...")) << andamento.join("|").toStdString();
    for (const char* t : {"Aguarde. Atualizando Estoque (1)...", "Aguarde. Atualizando Estoque (2)...", "Finalizando..."})
        EXPECT_TRUE(andamento.filter(QString::fromUtf8(t)).size() == 1) << t << " " << andamento.join("|").toStdString();
    // The window pointer may still be null, hence the test before isVisible(). This and the next
    // two lines check that the delete leaves no window, no stock flag and no open unit behind for
    // the next operation.
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    EXPECT_FALSE(bAtualizarEstoque);
    EXPECT_FALSE(dm->EmUnidade());
}

// The progress window's stop while the items go: the whole deletion is undone, the document stays as it was
// and can be deleted later.
TEST_F(ExclusaoDocumento, PararNosItensDesfazAExclusaoInteira)
{
    // A third product gives the delete a third item, so the stop falls with two items already
    // processed and one still to come.
    Produto("P3", "ESTOQUE = 0");
    DocumentoCompleto();
    NovoItem("P3", 1, 10);
    dm->IBTransaction1.CommitRetaining();
    Recarrega();
    ASSERT_EQ(Restante(), "1 3 1 1 1 2");
    tela->StopProgressAt(3);   // shown, the first item, the second: the stop is seen before the third
    EXPECT_THROW(M().Delete(), db::EAbort);
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
        // The maximum is the number of items, not the number of steps in the whole delete.
        EXPECT_EQ(p.maximum, 3);
        posicoes << p.position;
    }
    // Position 0 is the window being shown, 1 and 2 follow the first and second item. A 3 here
    // would mean that the third item was processed in spite of the stop.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Exclusão cancelada pelo usuário.\rO documento não foi excluído."));
    // Two items had already gone through the delete when the stop was seen, so equal counts prove
    // a rollback and not merely an early exit.
    EXPECT_EQ(Restante(), "1 3 1 1 1 2");
    EXPECT_FALSE(dm->EmUnidade());
    EXPECT_FALSE(bAtualizarEstoque);
    // The same document is deleted again in the same session. A flag, transaction or window state
    // left over from the cancelled run would show up here.
    Recarrega();
    M().Delete();
    EXPECT_EQ(Restante(), "0 0 0 0 0 0");
}

TEST_F(ExclusaoDocumento, SemIntegracaoNenhumaChaveRegistrada)
{
    // Counterpart of the first test, with the same document but no integration switched on. The
    // two tables that gave 2 and 1 keys there must give none.
    DocumentoCompleto();
    M().Delete();
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA in ('ACEM14IT', 'ACEM1401')").toInt(), 0);
}

TEST_F(ExclusaoDocumento, DocumentoSemItensAindaLevaRegistrosCaixaEVinculos)
{
    DocumentoCompleto();
    // The items go by SQL, so their observation stays behind as an orphan. That is the single 1
    // expected after the delete.
    Executa("delete from ACEM14IT");
    Recarrega();
    M().Delete();
    EXPECT_EQ(Restante(), "0 0 1 0 0 0");   // the observations go with the items
    // With no item to walk through, the stock step must not announce itself.
    EXPECT_FALSE(Andamento().contains("Aguarde. Atualizando Estoque..."));
}

// Another station holds the document's cash movement: the deletion stops there and nothing of it stays.
TEST_F(ExclusaoDocumento, UmaFalhaNoMeioNaoDeixaNadaPelaMetade)
{
    DocumentoCompleto();
    test::FechaConexoes(caminhoBanco);
    db::Database outra;
    outra.DatabaseName = caminhoBanco;
    outra.Params = test::EmbeddedParams();
    outra.Open();
    db::Transaction t(&outra);
    t.StartTransaction();
    db::Query trava(&outra, &t);
    // The update stays uncommitted, so this second connection holds a pending version of the
    // movement row and the delete of the same row fails with a conflict.
    trava.SetSQLText("update ACXM80MV set MVVALORENTRADA = 31 where MVCODIGO = 1");
    trava.ExecSQL();
    // Any exception will do, since the point is the state afterwards and not the kind of database
    // error.
    EXPECT_ANY_THROW(M().Delete());
    // The other connection lets go before the counts are read. Its change to MVVALORENTRADA is
    // dropped too, so the retry below meets the row as it was first stored.
    t.Rollback();
    outra.Close();
    EXPECT_EQ(Restante(), "1 2 1 1 1 2");
    EXPECT_FALSE(dm->EmUnidade());
    EXPECT_FALSE(bAtualizarEstoque);
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible()) << "the progress window hidden after the failure";
    // the document can still be deleted once the other station lets go
    Recarrega();
    M().Delete();
    EXPECT_EQ(Restante(), "0 0 0 0 0 0");
}

TEST_F(ExclusaoDocumento, SenhaDeExclusaoConformeODocumento)
{
    DocumentoCompleto();
    // The company row holds a hash, while the answers scripted below are the plain text a user
    // would type.
    Empresa("SENHAEXCLUSAOSAIDA = '" + os::HashPassword("123", 1000) + "'");
    Recarrega();
    // The history is emptied so that its first entry is the password prompt of this delete. The
    // refusal message comes after it and is read with LastMessage().
    tela->Clear();
    tela->AnswerPassword("999");
    EXPECT_THROW(M().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(tela->History().first().title, "Senha de Exclusão de Movimento de Estoque");
    EXPECT_EQ(tela->History().first().text, "Informe a senha de segurança:");
    EXPECT_EQ(Restante(), "1 2 1 1 1 2");
    // Closing the prompt must count as a refusal, just like a wrong password, and leave the rows
    // alone.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(M().Delete(), db::EAbort);
    EXPECT_EQ(Restante(), "1 2 1 1 1 2");
    tela->AnswerPassword("123");
    M().Delete();
    EXPECT_EQ(Restante(), "0 0 0 0 0 0");

    // a count with no entry or exit flag asks the count's password
    Empresa("SENHAEXCLUSAOBALANCO = '" + os::HashPassword("bal", 1000) + "'");
    // Operation 99 is created with TIPO_OP 'C' and the document gets a null ENTRADA_SAIDA. The
    // prompt title checked below shows that this pair leads to the count's password.
    Operacao(99, "TIPO_OP = 'C'");
    Abre(500, 99, "AC", "ENTRADA_SAIDA = null");
    tela->Clear();
    tela->AnswerPassword("bal");
    M().Delete();
    EXPECT_EQ(tela->History().first().title, "Senha de Exclusão de Balanço de Estoque");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 500").toInt(), 0);
}

TEST_F(ExclusaoDocumento, PacoteEletronicoBloqueiaAntesDeQualquerGravacao)
{
    // The package is consulted for this document with NFE on and the series E1. The plain series
    // 01 of the other tests makes no use of it.
    Empresa("NFE = 'S'");
    Abre(123, 1, "E1");
    NovoItem("P1", 1, 10);
    dm->IBTransaction1.CommitRetaining();
    Executa("insert into ACXM80MV (MVCODIGO, MVFILIAL, MVCAIXA, DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC,"
            " LOCAL_DOC) values (1, '01', 1, '000123', '00001', 'E1', '1', '01')");
    Recarrega(123, 1, "E1");
    // IbPassword is a global. It gets a known value so the fourth package argument can be
    // compared, and is cleared at the end because it outlives the test.
    IbPassword = "segredo";
    // The scripted reply writes "B" into the argument at index 4, and the delete takes that as a
    // refusal and aborts.
    pacotes.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {}, {{4, QString("B")}});
    EXPECT_THROW(M().Delete(), db::EAbort);
    const auto chamadas = pacotes.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "D");
    // The second argument is a text built from a template. It must carry the real number 123 and
    // no longer the :DOCUMENTO placeholder, otherwise the package could not tell which document is
    // meant.
    EXPECT_TRUE(chamadas[0].args.value(1).toString().contains("123")) << chamadas[0].args.value(1).toString().toStdString();
    EXPECT_FALSE(chamadas[0].args.value(1).toString().contains(":DOCUMENTO"));
    EXPECT_EQ(chamadas[0].args.value(2).toString(), "SYSDBA");
    EXPECT_EQ(chamadas[0].args.value(3).toString(), "segredo");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACXM80MV").toInt(), 1);
    // No splash and no progress text prove that the refusal came before the delete started its
    // visible work, and the counts above show that nothing had been removed.
    EXPECT_TRUE(splash.isEmpty());
    EXPECT_TRUE(tela->Progress().isEmpty());
    IbPassword.clear();
}

TEST_F(ExclusaoDocumento, PedidoDeOrigemReabertoConformeAResposta)
{
    Executa("insert into ADEC01DE (DECODIGO, DELOCAL, DEFILAIMPRESSAO) values (55, '01', 'S')");
    // COD_PEDIDO '55' is what ties the document to the order inserted above, whose DEFILAIMPRESSAO
    // starts as 'S'.
    Abre(300, 5, "01", "COD_PEDIDO = '55'");
    tela->AnswerQuestion("Não", "Deseja abrir situação do pedido?");
    M().Delete();
    // Answering no deletes the document but leaves the order's mark. The second round answers yes,
    // and the mark becomes null.
    EXPECT_EQ(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 55").toString(), "S");
    Abre(301, 5, "01", "COD_PEDIDO = '55'");
    tela->AnswerQuestion("Sim", "Deseja abrir situação do pedido?");
    M().Delete();
    EXPECT_TRUE(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 55").isNull());
    // no question under NFTRANSFERENCIA "O"
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S'");
    Empresa("NFTRANSFERENCIA = 'O'");
    Abre(302, 5, "01", "COD_PEDIDO = '55'");
    tela->Clear();
    M().Delete();
    EXPECT_TRUE(Valor("select DEFILAIMPRESSAO from ADEC01DE where DECODIGO = 55").isNull());
    // The order is reopened here as well, but with no prompt or message at all.
    EXPECT_EQ(tela->History().size(), 0);
}

// Customer 47: the series "F" document of the same order goes with the invoice, its receivables first.
TEST_F(ExclusaoDocumento, DocumentoSerieFDoMesmoPedidoVaiJunto)
{
    Empresa("UGESPECIFICOEMPRESA = 47, NFTRANSFERENCIA = 'O'");
    QStringList receber;
    // The lambda writes to a local list by reference, so the hook is reset to nullptr before the
    // test ends. The sixth argument is not recorded.
    ServicosFinanceiro().DeletaContasReceberSaida = [&](const QString& d, const QString& s, const QString& c,
                                                        const QString& o, const QString& f, double) {
        receber << QStringList{d, s, c, o, f}.join("/");
    };
    // Document 124 shares order 777 with the invoice, and 125 has the same series F but order 778.
    // The invoice is opened last so that it is the current document when Delete runs.
    Abre(124, 1, "F", "COD_PEDIDO = '777'");
    Abre(125, 1, "F", "COD_PEDIDO = '778'");
    Abre(123, 1, "01", "COD_PEDIDO = '777'");
    M().Delete();
    ServicosFinanceiro().DeletaContasReceberSaida = nullptr;
    // Only 125 remains, which shows that the order number is compared and not just the series.
    EXPECT_EQ(Valor("select list(DOCUMENTO, ' ') from ACEM1401").toString(), "125");
    // A single call is expected, for 124. The document number arrives padded to six digits.
    EXPECT_EQ(receber, (QStringList{"000124/F/00001/1/01"}));
}

TEST_F(ExclusaoDocumento, ConhecimentoDeixaDeSerOFreteDeOutraNota)
{
    // Document 124 names 000900 as its freight document. Deleting 900, of series CN, must clear
    // both freight columns of 124 and leave the document itself in place.
    Abre(124, 1, "01", "MEFRETEDOCUMENTO = '000900', MEFRETECN = 12");
    Abre(900, 1, "CN");
    M().Delete();
    EXPECT_TRUE(Valor("select MEFRETEDOCUMENTO from ACEM1401 where DOCUMENTO = 124").isNull());
    EXPECT_TRUE(Valor("select MEFRETECN from ACEM1401 where DOCUMENTO = 124").isNull());
}

// ---------------------------------------------------------------- authorised electronic documents
TEST_F(ExclusaoDocumento, DocumentoEletronicoAutorizadoNaoSeAltera)
{
    // Both kinds of electronic document are switched on, so the series and the record rows alone
    // decide the outcome of a case.
    Empresa("NFE = 'S', NFSE = 'S'");
    struct Caso {
        const char* nome;
        const char* serie;
        const char* registros;   // ACEM14NE rows: "motivo situação autorizado;..."
        bool recusa;
    };
    // Each case gets its own document number, while the record sequence runs on through all the
    // cases, so rows of different cases do not share one.
    int numero = 600, sequencia = 0;
    // The first two cases hold the same record, 539 E N, and differ in the series: E1 is refused
    // and S1 passes. In the third case two records, 100 E N and 200 P N, together lead to a
    // refusal, while a lone 204 E N does not.
    for (const Caso& c : {Caso{"nfe_539", "E1", "539 E N", true}, Caso{"nfs_539", "S1", "539 E N", false},
                          Caso{"nfe_pendente", "E1", "100 E N;200 P N", true}, Caso{"nfe_rejeitada", "E1", "204 E N", false},
                          Caso{"nfs_autorizada", "S1", "100 E A", true}}) {
        ++numero;
        Abre(numero, 1, c.serie);
        for (const QString& r : QString::fromLatin1(c.registros).split(';')) {
            const QStringList p = r.split(' ');
            Executa(QString("insert into ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, NESEQUENCIA,"
                            " NECODIGOMOTIVO, NESITUACAO, NEAUTORIZADO) values ('%1', '%2', '01', '00001', '1', %3, %4,"
                            " '%5', '%6')")
                        .arg(QString::number(numero).rightJustified(6, '0'), c.serie)
                        .arg(++sequencia)
                        .arg(p[0], p[1], p[2]));
        }
        Recarrega(numero, 1, c.serie);
        // The lock is tried on a header already in edit. A refusal has to take it back to browse,
        // whereas a pass must leave the edit open.
        M().Edit();
        tela->Clear();
        if (c.recusa) {
            EXPECT_THROW(Fiscal().BloquearNFeAutorizada(), db::EAbort) << c.nome;
            EXPECT_EQ(M().State(), db::DataSetState::dsBrowse) << c.nome;
            // The first letter of the series picks the expected wording, E for the NF-e and any
            // other for the NFS-e.
            EXPECT_EQ(tela->LastMessage(), QString(c.serie[0] == 'E' ? "Não é possível Alterar uma NF-e autorizada, cancelada ou denegada."
                                                                     : "Não é possível Alterar uma NFS-e autorizada, cancelada."))
                << c.nome;
        } else {
            EXPECT_NO_THROW(Fiscal().BloquearNFeAutorizada()) << c.nome;
            EXPECT_EQ(M().State(), db::DataSetState::dsEdit) << c.nome;
            // The edit left open by a pass is dropped, so the next case starts from a header in
            // browse state.
            M().Cancel();
        }
    }
}

// ---------------------------------------------------------------- the receivable of a processed invoice
TEST_F(ExclusaoDocumento, ReceberDeNotaProcessadaPedeSenha)
{
    Empresa("UGESPECIFICOEMPRESA = 4, SENHACONSIGNACAO = '" + os::HashPassword("123", 1000) + "'");
    Abre();
    // Subtracting 1 from a timestamp goes back one day, so the record is dated yesterday.
    Executa("insert into ACEM14NE (MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, NESEQUENCIA, NECODIGOMOTIVO,"
            " NEDATA) values ('000123', '01', '01', '00001', '1', 1, 100, current_timestamp - 1)");
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA, CRSERIE) values"
            " ('000123', '00001', '01', 1, '01')");
    // The query runs on the data module's own database and transaction, and is opened on the
    // receivable row because the check takes the dataset as its argument.
    db::Query receber(&dm->Database1, &dm->IBTransaction1, "quReceber");
    receber.SetSQLText("select * from ACRC5001 where NUMERO_DOCUMENTO = '000123'");
    receber.Open();
    tela->Clear();
    tela->AnswerPassword("999");
    EXPECT_THROW(Fiscal().BloqueiaCR_NFeProcessada(receber), db::EAbort);
    // A wrong password gives two messages in this order, the refusal and then the abort.
    EXPECT_EQ(tela->MessageTexts(), (QStringList{"Senha inválida.", "Operação Abortada."}));
    EXPECT_EQ(tela->History().first().title, "Senha para alteração do CR");
    EXPECT_EQ(tela->History().first().text, "Informe a senha para permitir alteração do contas a receber:");
    tela->AnswerPassword("123");
    EXPECT_NO_THROW(Fiscal().BloqueiaCR_NFeProcessada(receber));
    // a cancelled document asks nothing
    Executa("update ACEM1401 set OPERACAOP = 'CA' where DOCUMENTO = 123");
    tela->Clear();
    // No answer is scripted for this call. The empty history shows that the check returned before
    // any prompt.
    EXPECT_NO_THROW(Fiscal().BloqueiaCR_NFeProcessada(receber));
    EXPECT_TRUE(tela->History().isEmpty());
}

// ---------------------------------------------------------------- serial numbers of an annulment
TEST_F(ExclusaoDocumento, SituacaoDosNumerosDeSerieDaAnulacao)
{
    Operacao(9, "TIPO_OP = '9'");
    // One line of the decision table: the annul flag, the UGNSPORUNIDADE setting, the operation
    // and the status expected.
    struct Caso {
        bool anular;
        const char* ns;
        int operacao;
        const char* status;
    };
    for (const Caso& c : {Caso{true, "S", 9, "E"}, Caso{true, "S", 5, "I"}, Caso{true, "S", 1, "D"},
                          Caso{true, "L", 9, "I"}, Caso{false, "S", 9, "I"}, Caso{false, "S", 5, "D"},
                          Caso{false, "S", 1, "I"}, Caso{false, "L", 1, "D"}}) {
        Empresa(QString("UGNSPORUNIDADE = '%1'").arg(c.ns));
        // The rows are rebuilt for each case with status X, which is no expected result, so a row
        // the call did not touch can be told apart.
        Executa("delete from AUGC50NS");
        Executa(QString("insert into AUGC50NS (NSCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, NSSTATUS)"
                        " values (1, '000123', '01', '%1', '00001', '01', 'X')")
                    .arg(c.operacao));
        // This row differs from the first in its code and document number. It must keep its X,
        // which proves that the update is limited to the document.
        Executa(QString("insert into AUGC50NS (NSCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, NSSTATUS)"
                        " values (2, '000124', '01', '%1', '00001', '01', 'X')")
                    .arg(c.operacao));
        // The number is passed as "123" while the table holds '000123', so the call has to bridge
        // the padding to find the row.
        Fiscal().NFCancelamentoNSSatus("123", "01", QString::number(c.operacao), "00001", "01", {}, {}, {}, c.anular, false);
        dm->IBTransaction1.CommitRetaining();
        EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 1").toString(), c.status)
            << c.anular << " " << c.ns << " " << c.operacao;
        EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSCODIGO = 2").toString(), "X");
    }
    // every argument blank: every row with a code; the delete flag removes them
    Fiscal().NFCancelamentoNSSatus("", "", "", "", "", {}, {}, {}, true, false);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSSTATUS = 'I'").toInt(), 2);
    // With a document number and the last flag set, row 1 is removed and the row of document 124
    // stays, hence the count of 1.
    Fiscal().NFCancelamentoNSSatus("123", "", "", "", "", {}, {}, {}, true, true);
    EXPECT_EQ(Valor("select count(*) from AUGC50NS").toInt(), 1);
}

} // namespace
