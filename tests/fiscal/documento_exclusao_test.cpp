// The delete of a document item: passwords by the kind of document, the electronic packages, and the
// closed-collection lines that follow a deleted collection line.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QString>
#include <gtest/gtest.h>

namespace {

class ExclusaoItem : public DocumentoRegras {
protected:
    siblings::Recorder pacotes;
};

TEST_F(ExclusaoItem, SenhaConformeOTipoDoDocumento)
{
    Operacao(99, "TIPO_OP = 'C'");
    // Three different passwords are stored together, so a case succeeds only if the delete
    // compared the answer with the column meant for that kind of document.
    Empresa("SENHAEXCLUSAOENTRADA = '" + os::HashPassword("entrada", 1000) + "', SENHAEXCLUSAOSAIDA = '" +
            os::HashPassword("saida", 1000) + "', SENHAEXCLUSAOBALANCO = '" + os::HashPassword("balanco", 1000) + "'");
    struct Caso {
        const char* nome;
        int numero, operacao;
        const char* serie;
        const char* senha;
        const char* extra;
    };
    // Operation 5 leads to the entry password and operation 1 to the exit password. The count is
    // operation 99, of type 'C', with a blank ENTRADA_SAIDA.
    for (const Caso& c : {Caso{"entrada", 300, 5, "01", "entrada", ""}, Caso{"saida", 123, 1, "01", "saida", ""},
                          Caso{"balanco", 500, 99, "AC", "balanco", "ENTRADA_SAIDA = ''"}}) {
        Abre(c.numero, c.operacao, c.serie, c.extra);
        NovoItem("P1", 1, 10);
        I().First();
        tela->AnswerPassword("errada");
        EXPECT_THROW(I().Delete(), db::EAbort) << c.nome;
        EXPECT_EQ(tela->LastMessage(), "Senha inválida.") << c.nome;
        // The wrong answer must have left the item in place, since the second Delete works on the
        // same current line.
        tela->AnswerPassword(c.senha);
        I().Delete();
        EXPECT_EQ(Valor(QString("select count(*) from ACEM14IT where DOCUMENTO = %1").arg(c.numero)).toInt(), 0)
            << c.nome;
    }
    // nothing stored: nothing asked
    Empresa("SENHAEXCLUSAOSAIDA = ''");
    Abre(124, 1);
    NovoItem("P1", 1, 10);
    I().First();
    I().Delete();
    // Pending() also shows that the cases above used up their scripted answers.
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ExclusaoItem, PacoteEletronicoPodeRecusar)
{
    Empresa("NFE = 'S'");
    Abre(123, 1, "E1");
    NovoItem("P1", 1, 10);
    // As in the header delete, "B" at index 4 of the package's arguments is the refusal. The item
    // count of 1 below shows that it came in time.
    pacotes.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {}, {{4, QString("B")}});
    I().First();
    EXPECT_THROW(I().Delete(), db::EAbort);
    const auto chamadas = pacotes.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "D");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 1);
}

TEST_F(ExclusaoItem, ChaveDoItemExcluidoVaiParaAIntegracao)
{
    // ARQLOG holds two kinds of row for an item delete. Integration keys have a null ACAO, which
    // this filter uses to leave out the 'Deletou Item' entries.
    auto chaves = [this] {
        return Valor("select count(*) from ARQLOG where ACAO is null and TABELA = 'ACEM14IT'").toInt();
    };
    Abre(124, 1);
    NovoItem("P1", 1, 10);
    I().First();
    I().Delete();
    EXPECT_EQ(chaves(), 0) << "without integration no key is kept";

    Empresa("UGUTILIZAINTEGRA = 'S'");
    Abre(123, 1);
    NovoItem("P1", 1, 10);
    NovoItem("P2", 2, 10);
    // The second line is the one deleted, so the key must say SEQUENCIA=2 and not the number of
    // the first line.
    I().Last();
    I().Delete();
    ASSERT_EQ(chaves(), 1);
    const QString chave = Valor("select INSTRUCAOSQL from ARQLOG where ACAO is null and TABELA = 'ACEM14IT'").toString();
    EXPECT_TRUE(chave.contains("DOCUMENTO=") && chave.contains("SEQUENCIA=2")) << chave.toStdString();
    // Two log entries are expected, one from document 124 without integration and one from 123
    // with it. This log does not depend on the integration setting.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Item'").toInt(), 2);
}

TEST_F(ExclusaoItem, LinhasDaColecaoFechadaAteAPrimeiraQueNaoE)
{
    for (const char* p : {"C1", "C2", "C3", "C4"})
        Produto(p, "COD_EMB_COLECAO = '015'");
    // The collection product is matched to its members by the digits, COL015 against
    // COD_EMB_COLECAO '015'.
    Produto("COL015");
    Abre();
    // The lines are inserted by SQL to fix the exact sequence and observation text, which is what
    // the delete goes by when it looks for followers.
    auto linha = [this](int s, const char* produto, const char* obs) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
                        " QUNATIDADEPRODUTO, BAIXA, OBSERVACAO_PRODUTO) values (123, '01', '00001', 1, '01', %1, '%2', 1,"
                        " 'S', '%3')")
                    .arg(s)
                    .arg(produto, obs));
    };
    linha(1, "P1", "");
    linha(2, "P2", "");
    linha(3, "COL015", "");
    linha(4, "C1", "COLECAO FECHADA");
    linha(5, "C2", "COLECAO FECHADA");
    linha(6, "C3", "");
    linha(7, "C4", "COLECAO FECHADA");
    Recarrega();
    ASSERT_TRUE(I().Locate("CODIGOPRODUTO", QString("COL015")));
    I().Delete();
    EXPECT_EQ(Valor("select list(SEQUENCIA) from (select SEQUENCIA from ACEM14IT order by SEQUENCIA)").toString(),
              "1,2,6,7");
}

TEST_F(ExclusaoItem, ColecaoAbertaOuFechadaNaInclusao)
{
    for (const char* p : {"C1", "C2"})
        Produto(p, "COD_EMB_COLECAO = '123'");
    Produto("col123");
    Abre();
    tela->AnswerQuestion("Não", "Deseja abrir coleção?");
    // Refusing to open keeps the collection line and adds C1 and C2 marked as closed. Accepting,
    // for document 124 below, puts C1 and C2 in its place.
    NovoItem("col123", 2, 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where OBSERVACAO_PRODUTO = 'COLECAO FECHADA'").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = 'col123'").toInt(), 1);
    Abre(124);
    tela->AnswerQuestion("Sim", "Deseja abrir coleção?");
    NovoItem("col123", 2, 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 124 and CODIGOPRODUTO in ('C1', 'C2')").toInt(), 2);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 124 and CODIGOPRODUTO = 'col123'").toInt(), 0);
}

} // namespace
