// Annulment of stored documents held against its rules: the refusals, the confirmation, the audit rows and the
// adjusting document kept when the user declines its deletion.
#include "DocumentoRegras.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_documento {

class ConfAnulacao : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Empresa("NFTRANSFERENCIA = 'N', NFE = 'N', NFSE = 'N', NFCE = 'N', USOREMANEIO = 'N', UGESPECIFICOEMPRESA = 0");
    }
    void Anula(int numero, const QString& serie = "01")
    {
        try {
            Fiscal().AnularDocumento(QString::number(numero), "00001", serie, "1", "01", true, false, true);
        } catch (...) {   // a refusal stops the routine; what it left is read below
        }
    }
    QString Estado(int numero)
    {
        return Valor(QString("select coalesce(OPERACAOP, '') from ACEM1401 where DOCUMENTO = %1").arg(numero)).toString();
    }
};

TEST_F(ConfAnulacao, CupomRecusadoENaoMantem)
{
    // a coupon series of an exit operation is cancelled only by the coupon system
    Abre(123, 1, "03");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"123\" ?");
    Anula(123, "03");
    EXPECT_EQ(Estado(123), "");
    EXPECT_TRUE(tela->MessageTexts().contains("Série do documento refere-se a cupom fiscal. Documento só pode ser "
                                              "cancelar via sistema de Emissão de Cupom Fiscal!"))
        << tela->MessageTexts().join("|").toStdString();
    // "Não" to the confirmation: nothing changes
    Abre(124);
    NovoItem("P1", 1, 10);
    const QString baixa = Valor("select coalesce(BAIXA, '') from ACEM14IT where DOCUMENTO = 124").toString();
    tela->AnswerQuestion("Não", "Tem certeza de que deseja cancelar Documento \"124\" ?");
    Anula(124);
    EXPECT_EQ(Estado(124), "");
    EXPECT_EQ(Valor("select coalesce(BAIXA, '') from ACEM14IT where DOCUMENTO = 124").toString(), baixa);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfAnulacao, AuditoriaEAcertoMantidoNoNao)
{
    Abre(124);
    NovoItem("P1", 1, 10);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"124\" ?");
    Anula(124);
    ASSERT_EQ(Estado(124), "CA");
    // an adjusting document made at that cancellation (series A, DATA_BALANCO holding the number)
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
            "values (900, 'A', '01', '00000', 5, '2026-03-11', 'E')");
    Executa("update ACEM1401 set DATA_BALANCO = (select DOCUMENTO from ACEM1401 where DOCUMENTO = 124 and "
            "SERIE_DOC = '01') where SERIE_DOC = 'A'");
    tela->AnswerQuestion("Sim", "O documento \"124\" está cancelado. Deseja torná-lo válido ?");
    tela->AnswerQuestion("Não", "provavelmente inserido na anulação deste. Deseja excluir o acerto?");
    Anula(124);
    EXPECT_EQ(Estado(124), "");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'A'").toInt(), 1) << "the adjusting document stays";
    EXPECT_EQ(tela->Pending(), 0);
    const QString log = Valor("select list(ACAO || '|' || coalesce(OBSERVACAO, '') || '|' || TABELA, '\n') from ARQLOG")
                            .toString();
    EXPECT_TRUE(log.contains("Anulou Documento|Doc.124 Sér.01|ACEM1401")) << log.toStdString();
    EXPECT_TRUE(log.contains("Validou Documento que estava Cancelado|Doc.124 Sér.01|ACEM1401")) << log.toStdString();
}

} // namespace conferencia_documento
