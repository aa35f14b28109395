// The operation register's rules: the tax-situation checks, the CFOP questions, the kind guard, the delete with
// the transfer of documents, the copy under a new code and the password kept as a hash.
#include "BancoDocumentos.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// Runs the save, delete and copy of fiscal operations against a test database and checks what is
// refused, asked and stored. Rows are prepared by direct SQL and then sent through the operation
// query, whose Post, Delete or SetText applies the rules. A refusal arrives as db::EAbort with its
// text as the last message on tela. Answers to questions have to be queued on tela before the call
// that asks them. Operation 1 is the one mostly changed, and operation 2 is the unused one that
// can receive its documents.
class Operacoes : public BancoDocumentos {
protected:
    // Only CFOPs 5102 and 1102 are registered, which leaves other codes free to stand for a
    // missing one. The client and the product are there for the documents that Documento writes.
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Executa("insert into ALFC2101 (CODIGO_OPERACAO) values ('5102')");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO) values ('1102')");
        Operacao(1, "TIPO_OP = '1', COD_NATUREZA = '5102', DESC_OP_NF = 'VENDA', ICMS = 18");
        Operacao(2, "TIPO_OP = '1', COD_NATUREZA = '5102', DESC_OP_NF = 'OUTRA VENDA', ICMS = 18");
        Cliente("00001");
        Produto("P1");
    }
    db::Query& Op() { return Fiscal().quOperacao; }
    // Narrows the query to one operation. The query is closed before its SQL text is replaced, and
    // opened again to read what direct updates have left in the table.
    void Abre(int codigo)
    {
        Op().Close();
        Op().SetSQLText(QString("select Ope.* from afvc0901 Ope where COD_OP = %1").arg(codigo));
        Op().Open();
    }
    // A row of operation 1 changed and posted; the refusal (an abort) reaches the caller.
    void Grava(const QString& atribuicao)
    {
        // The values go straight into the table and no field handler sees them; the Edit and Post
        // below, with no field changed, then run the save rules on them. A refused Post does not
        // undo this update, so a test that goes on has to set the columns again.
        Executa("update AFVC0901 set " + atribuicao + " where COD_OP = 1");
        Abre(1);
        Op().Edit();
        Op().Post();
    }
    // Writes a header and one item under the same operation, so n documents also mean n items in
    // the counts.
    void Documento(int numero, int operacao)
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values"
                        " (%1, '01', '01', '00001', %2, '2026-03-01')").arg(numero).arg(operacao));
        // The second marker appears twice and arg() fills both places, so COD_OP and MEITCFOP
        // start with the same operation code. The delete test relies on this to see both columns
        // move.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, MEITCFOP) values (%1, '00001', %2, '01', 1, '01', 'P1', 1, %2)")
                    .arg(numero).arg(operacao));
    }
    int Contar(const QString& sql) { return Valor(sql).toInt(); }
};

// The percent sign is plain text: the string is compared as it stands and does not go through
// arg().
const QString m1 = "A condição tributária exige o preenchimento do \"% ICMS Crédito (Simples)\"";

// Each case sets the company first and the operation afterwards, since the rule depends on both.
// The cases with UGCRT = 1 turn on OFCSOSN, those with UGCRT = 3 on COD_TRIB.
TEST_F(Operacoes, SituacaoTributariaDaSaida)
{
    struct Caso {
        const char* nome;
        QString empresa;
        QString operacao;
        QString aviso;       // "" = saved
    };
    // Several cases differ by one value that lifts a demand. Code 101 is refused with both credit
    // rates at 0, but saved once the company has 1.25. Code 202 is saved with OFICMSSUBST = 0 when
    // OFCALCULARDIFAL = 1, and CST 10 when OFTIPOCALCBASEDIFAL = 2.
    const std::vector<Caso> casos{
        {"simples_101_sem_credito", "UGCRT = 1, UGICMSCREDITO = 0", "OFCSOSN = '101', OFICMSCREDITO = 0", m1},
        {"simples_101_credito_empresa", "UGCRT = 1, UGICMSCREDITO = 1.25", "OFCSOSN = '101', OFICMSCREDITO = 0", ""},
        {"simples_sem_csosn", "UGCRT = 1", "OFCSOSN = null",
         "Para Empresa Optante do Simples Nacional é Obrigatório informar CSOSN."},
        {"simples_202_difal_dispensa", "UGCRT = 1", "OFCSOSN = '202', OFICMSSUBST = 0, OFCALCULARDIFAL = 1", ""},
        {"normal_20_sem_reducao", "UGCRT = 3", "COD_TRIB = '20', PERC_CALC = 0",
         "A condição tributária exige o preenchimento da \"Base Reduzida ICMS\""},
        {"normal_10_duas_bases", "UGCRT = 3", "COD_TRIB = '10', OFICMSSUBST = 0, OFTIPOCALCBASEDIFAL = 2", ""},
        {"normal_40_com_substituicao", "UGCRT = 3", "COD_TRIB = '40', ICMS = 0, OFICMSSUBST = 5",
         "Para essa CST não deve ser preenchido o \"% ICMS de Substituição\""},
        {"entrada_00_sem_icms", "UGCRT = 3", "TIPO_OP = '5', COD_NATUREZA = '1102', COD_TRIB = '00', ICMS = 0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Empresa(c.empresa);
        // Values from the previous case are still in the row, even after a refusal. Without this
        // reset the OFICMSSUBST = 5 of the CST 40 case would carry over into the entry case.
        Executa("update AFVC0901 set OFCSOSN = null, COD_TRIB = '00', ICMS = 18, OFICMSSUBST = 0, PERC_CALC = 0,"
                " OFCALCULARDIFAL = 0, OFTIPOCALCBASEDIFAL = 0, TIPO_OP = '1', COD_NATUREZA = '5102' where COD_OP = 1");
        // Makes sure the last message read below comes from this case.
        tela->Clear();
        if (c.aviso.isEmpty()) {
            EXPECT_NO_THROW(Grava(c.operacao));
        } else {
            EXPECT_THROW(Grava(c.operacao), db::EAbort);
            EXPECT_EQ(tela->LastMessage(), c.aviso);
            // The refused Post leaves the row in edit mode; Cancel ends that before the next case
            // opens the query again.
            Op().Cancel();
        }
    }
}

TEST_F(Operacoes, CST30GravaTotalizadorZero)
{
    Empresa("UGCRT = 2");
    Grava("COD_TRIB = '30', OFICMSSUBST = 5, OFICMSZERO = 'N'");
    // Read by SQL from the table: the row went in with 'N', so the 'T' can only come from the
    // save.
    EXPECT_EQ(Valor("select OFICMSZERO from AFVC0901 where COD_OP = 1").toString(), "T");
}

// The kind decides on which side of 5000 the CFOP belongs: 5102 with kind 5 and 1102 with kind 1
// are asked about, while 1102 with kind 5 is saved without a question.
TEST_F(Operacoes, CFOPForaDaFaixaDoTipoPergunta)
{
    struct Caso {
        const char* nome;
        QString tipo, cfop, pergunta;   // "" = no question
    };
    const std::vector<Caso> casos{
        {"entrada_acima_5000", "5", "5102", "Operações com CFOP acima de 5000"},
        {"saida_abaixo_5000", "1", "1102", "Operações com CFOP abaixo de 5000"},
        {"entrada_abaixo_5000", "5", "1102", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->Clear();
        // Queued beforehand because the question comes up inside Post. "Não" declines the save,
        // hence the EAbort expected below.
        if (!c.pergunta.isEmpty())
            tela->AnswerQuestion("Não", c.pergunta);
        const QString atribuicao = "TIPO_OP = '" + c.tipo + "', COD_NATUREZA = '" + c.cfop + "'";
        if (c.pergunta.isEmpty()) {
            EXPECT_NO_THROW(Grava(atribuicao));
        } else {
            EXPECT_THROW(Grava(atribuicao), db::EAbort);
            Op().Cancel();
        }
        // Zero shows that the queued answer was used, so the question was really asked and the
        // abort had no other cause.
        EXPECT_EQ(tela->Pending(), 0);
    }
    // a CFOP the fiscal book lacks
    tela->Clear();
    // 5405 fits kind 1, being above 5000, so the range question stays out of the way and only the
    // missing registration can refuse it.
    EXPECT_THROW(Grava("TIPO_OP = '1', COD_NATUREZA = '5405'"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "CFOP não cadastrada. Operação Cancelada.");
}

// Defaults are checked right after Insert, before any field is typed; the password is checked in
// the table after Post.
TEST_F(Operacoes, NovaOperacaoComPadroesESenhaGuardadaComoHash)
{
    Abre(1);
    Op().Insert();
    EXPECT_EQ(Op().FieldByName("OFICMSZERO").AsString(), "S");
    EXPECT_EQ(Op().FieldByName("OFFORMACF").AsString(), "01");
    EXPECT_EQ(Op().FieldByName("OFORIGEMDEVOLUCAO").AsString(), "N");
    EXPECT_DOUBLE_EQ(Op().FieldByName("ICMS").AsFloat(), 0);
    Op().FieldByName("COD_OP").SetAsInteger(7);
    Op().FieldByName("TIPO_OP").SetAsString("1");
    Op().FieldByName("COD_NATUREZA").SetAsString("5102");
    Op().FieldByName("ICMS").SetAsFloat(18);
    Op().FieldByName("OFSENHA").SetAsString("segredo");
    Op().Post();
    const QString gravada = Valor("select OFSENHA from AFVC0901 where COD_OP = 7").toString();
    EXPECT_NE(gravada, "segredo");
    // The stored text is verified against the password and not compared with a fixed hash, so the
    // test does not depend on what the hash looks like.
    EXPECT_TRUE(os::VerifyPassword("segredo", gravada));
    EXPECT_EQ(Op().FieldByName("TIPO_OP").DisplayText(), "1 - Venda à Vista (-)");

    // the same code again
    Op().Insert();
    Op().FieldByName("COD_OP").SetAsInteger(7);
    Op().FieldByName("TIPO_OP").SetAsString("1");
    Op().FieldByName("COD_NATUREZA").SetAsString("5102");
    Op().FieldByName("ICMS").SetAsFloat(18);
    // Code 7 was saved just above. The duplicate is accepted while it is typed and refused only at
    // Post.
    EXPECT_THROW(Op().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Código já cadastrado. Gravação abortada, para continuar selecione outro código e tente novamente.");
}

// The guard acts in SetText, as soon as the kind is typed and before any Post. It depends on
// existing documents: operation 1 has one, while operation 2 has none and may change to 8.
TEST_F(Operacoes, TipoNaoMudaComDocumentos)
{
    Documento(1, 1);
    Abre(1);
    Op().Edit();
    // even the same kind typed again
    EXPECT_THROW(Op().FieldByName("TIPO_OP").SetText("1"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "O Tipo da Operação não pode ser alterado, pois existem 1 documentos que usam esta operação");
    Op().Cancel();
    Abre(2);
    Op().Edit();
    Op().FieldByName("TIPO_OP").SetText("8");
    EXPECT_EQ(Op().FieldByName("TIPO_OP").AsString(), "8");
    Op().Cancel();
}

TEST_F(Operacoes, AlteracaoDeOperacaoEmUsoPerguntaETextosDosCodigos)
{
    Documento(1, 1);
    Documento(2, 1);
    Empresa("LFOPERACAOITEM = 'O'");
    // The question asks whether to cancel the change, so "Sim" aborts the save and "Não" lets it
    // go on.
    tela->AnswerQuestion("Sim", "A Operação [1] está sendo utilizada no cabeçalho de [2] Documentos. Cancelar Alteração?");
    EXPECT_THROW(Grava("DESC_OP_NF = 'VENDA'"), db::EAbort);
    Op().Cancel();
    // Two questions come in a fixed order, first for the headers and then for the items, and both
    // need "Não". A fragment such as "cabeçalho" is enough to identify a question.
    tela->AnswerQuestion("Não", "cabeçalho").AnswerQuestion("Não", "apuração de impostos em [2] Itens de Documentos");
    EXPECT_NO_THROW(Grava("BASE_CALC_IPI = 'B', CON_REV = 'X'"));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Op().FieldByName("BASE_CALC_IPI").DisplayText(), "Base Substituição");
    // 'X' has no text of its own, so the column shows nothing, although the save accepted it.
    EXPECT_EQ(Op().FieldByName("CON_REV").DisplayText(), "");
}

// Tries three target codes in turn; the first two must leave the operation and its documents in
// place, so the third still finds all three documents to move.
TEST_F(Operacoes, ExclusaoTransfereDocumentosItensEOperacaoDeImposto)
{
    for (int n : {1, 2, 3})
        Documento(n, 1);
    Abre(1);
    // The "Sim" agrees to the transfer, and the text after it is the target code. "123456" is
    // turned down as invalid, with a different message from the one for 9, which is merely not
    // registered.
    tela->AnswerQuestion("Sim", "não pode ser excluída sem transferência, pois existem 3 documentos").AnswerText("123456");
    EXPECT_THROW(Op().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código da operação inválida");
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where OPERACAO_DOC = 1"), 3);

    tela->AnswerQuestion("Sim").AnswerText("9");
    EXPECT_THROW(Op().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código da Operação não cadastrada. Exclusão abortada.");

    tela->AnswerQuestion("Sim").AnswerText("2");
    Op().Delete();
    // Commits the transfer and the delete but keeps the transaction context open for the counts
    // below.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Contar("select count(*) from ACEM1401 where OPERACAO_DOC = 2"), 3);
    EXPECT_EQ(Contar("select count(*) from ACEM14IT where COD_OP = 2 and MEITCFOP = 2"), 3);
    EXPECT_EQ(Contar("select count(*) from AFVC0901 where COD_OP = 1"), 0);
    // Exactly one entry also shows that the two refused attempts were not logged as deletions.
    EXPECT_EQ(Contar("select count(*) from ARQLOG where ACAO = 'Deletou Operação'"), 1);
}

TEST_F(Operacoes, CopiaSobNovoCodigo)
{
    tela->AnswerQuestion("Sim", "Confirma Cópia da Operação/Transação[1]?");
    EXPECT_TRUE(Fiscal().DuplicaCadastroOperacaoTransacao("1", "8"));
    EXPECT_EQ(tela->LastMessage(), "Novo Cadastro \"Operação/Transação:8\" efetuado com sucesso!");
    EXPECT_EQ(Valor("select DESC_OP_NF from AFVC0901 where COD_OP = 8").toString(), "VENDA");

    tela->AnswerQuestion("Não");
    // Declining the question returns false without an exception, unlike the failure below, which
    // raises EAbort.
    EXPECT_FALSE(Fiscal().DuplicaCadastroOperacaoTransacao("1", "9"));

    // the new code is taken: the table stays as it was
    tela->AnswerQuestion("Sim");
    EXPECT_THROW(Fiscal().DuplicaCadastroOperacaoTransacao("1", "2"), db::EAbort);
    // Only the fixed beginning is compared, since the text after the line break may vary with the
    // cause of the failure.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao duplicar Cadastro da Operação/Transação.\r"));
    // Three rows are operations 1 and 2 and the copy 8; neither the declined nor the failed copy
    // added one.
    EXPECT_EQ(Contar("select count(*) from AFVC0901"), 3);
}

} // namespace
