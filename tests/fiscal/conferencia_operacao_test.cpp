// The fiscal operation register's save checks held against their texts: the tax situation of the regime, the
// CFOP, the contributions and the kind against the CFOP.
#include "BancoRegistrosFiscais.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace conferencia_operacao {

// Each case here writes an operation row straight into the database, then edits and posts it
// through the register's dataset, so the save checks run as they would on a user's change. Grava
// turns the outcome into one string that the tests compare with the expected text: empty when the
// post went through, the last message when it was aborted. The tests differ in the company regime
// set beforehand and in the columns they override on a common valid-CFOP row.
class ConfOperacao : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        Empresa("UGCRT = 3, UGSPED = 'N', LFOPERACAOITEM = 'N'");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('5102', 'S', 'VENDA')");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('1102', 'E', 'COMPRA')");
        tela->CancelUnscripted = true;
    }
    // The operation's columns set on its row, then saved through the register; "" when it was saved.
    QString Grava(const QString& atribuicao)
    {
        // Row 200 is rebuilt on each call, so nothing from an earlier case survives. The
        // assignment goes in a separate update and can therefore override a baseline column such
        // as ICMS = 0 or the CFOP.
        Executa("delete from AFVC0901 where COD_OP = 200");
        Operacao(200, "1", "COD_NATUREZA = '5102', DESC_OP_NF = 'VENDA', ICMS = 0, PERC_CALC = 0, OFICMSSUBST = 0");
        Executa("update AFVC0901 set " + atribuicao + " where COD_OP = 200");
        auto& q = Fiscal().quOperacao;
        // The row was changed by SQL behind the dataset, so it is reopened before locating;
        // otherwise the edit could start from old values.
        q.Close();
        q.Open();
        Fiscal().LocalizaOperacao("200");
        q.Edit();
        q.FieldByName("DESC_OP_NF").SetAsString("VENDA A");
        // Messages accumulate over a whole test. Without this count, an abort that shows no text
        // would return the message of an earlier case.
        const int antes = int(tela->MessageTexts().size());
        try {
            q.Post();
        } catch (const db::EAbort&) {
            q.Cancel();
            const QStringList textos = tela->MessageTexts();
            return textos.size() > antes ? textos.last() : QString("(silêncio)");
        }
        return {};
    }
};

const QString kExige = "A condição tributária exige o preenchimento ";

TEST_F(ConfOperacao, SituacaoTributariaDoRegimeNormal)
{
    struct Caso {
        const char* nome;
        const char* colunas;
        QString mensagem;
    };
    // Columns not named stay at zero. CST 20 shows the order: with rate and base both zero the
    // rate is reported, with ICMS = 18 the base is, and with PERC_CALC = 60 it saves.
    const std::vector<Caso> casos = {
        {"00_sem_icms", "COD_TRIB = '00'", kExige + "do \"% ICMS\""},
        {"00", "COD_TRIB = '00', ICMS = 18", ""},
        {"10_sem_st", "COD_TRIB = '10', ICMS = 18", kExige + "da \"% ICMS de Substituição\""},
        {"20_sem_icms", "COD_TRIB = '20'", kExige + "da \"% ICMS\""},
        {"20_sem_base", "COD_TRIB = '20', ICMS = 18", kExige + "da \"Base Reduzida ICMS\""},
        {"20", "COD_TRIB = '20', ICMS = 18, PERC_CALC = 60", ""},
        {"30_sem_st", "COD_TRIB = '30'", kExige + "da \"% ICMS de Substituição\""},
        {"70_sem_base", "COD_TRIB = '70', OFICMSSUBST = 18, ICMS = 18", kExige + "da \"% Base Reduzida ICMS\""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Grava(c.colunas), c.mensagem) << c.nome;
    // CST 30 saved: the totaliser zero
    EXPECT_EQ(Grava("COD_TRIB = '30', OFICMSSUBST = 18"), "");
    // Reads the row the last Grava left, so it must come before the next call, which deletes it.
    EXPECT_EQ(Valor("select OFICMSZERO from AFVC0901 where COD_OP = 200").toString(), "T");
    // CST 40 with an ICMS rate: a notice, saved all the same
    EXPECT_EQ(Grava("COD_TRIB = '40', ICMS = 7"), "");
    EXPECT_TRUE(tela->MessageTexts().join("|").contains("%  ICMS só deve ser preenchido quando exonerado."))
        << tela->MessageTexts().join("|").toStdString();
}

TEST_F(ConfOperacao, SituacaoTributariaDoSimples)
{
    // With the company's credit rate at 0, the 2 in the CSOSN 101 case can come only from the
    // operation.
    Empresa("UGCRT = 1, UGICMSCREDITO = 0");
    struct Caso {
        const char* nome;
        const char* colunas;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"101_credito_da_operacao", "OFCSOSN = '101', OFICMSCREDITO = 2", ""},
        {"202_sem_st", "OFCSOSN = '202', ICMS = 5", kExige + "da \"% ICMS de Substituição\""},
        {"202_sem_icms", "OFCSOSN = '202', OFICMSSUBST = 18", kExige + "da \"% ICMS de ICMS\""},
        {"102", "OFCSOSN = '102'", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Grava(c.colunas), c.mensagem) << c.nome;
}

TEST_F(ConfOperacao, CFOPEContribuicoes)
{
    // ICMS 18 with CST 00 already passes the tax situation check, which leaves the unregistered
    // 5999 as the reason for refusal.
    EXPECT_EQ(Grava("ICMS = 18, COD_TRIB = '00', COD_NATUREZA = '5999'"), "CFOP não cadastrada. Operação Cancelada.");
    EXPECT_EQ(Grava("ICMS = 18, COD_TRIB = '00', OFPIS = 1.65, OFCALCPIS = 'N'"),
              "Cálculo de Pis não pode ser Nenhum quando informado Percentual.");
    EXPECT_EQ(Grava("ICMS = 18, COD_TRIB = '00', OFCOFINS = 7.6, OFCALCCOFINS = 'N'"),
              "Cálculo de Cofins não pode ser Nenhum quando informado Percentual.");
    // an entry kind on an exit CFOP: asked, "Não" stops it
    tela->AnswerQuestion("Não", "Operações com CFOP acima de 5000 devem ser de tipo saída");
    EXPECT_EQ(Grava("TIPO_OP = '5'"), "(silêncio)");
}

} // namespace conferencia_operacao
