// Document numbering held against its rules: the highest plus one, the preset number once or as a moving lower
// bound over gaps, the coupon's number and the print number.
#include "BancoDocumentos.h"
#include "support/TextoNoTeste.h"
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_numeracao {

class ConfNumeracao : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Empresa("NFNUMEROPORIMPRESSORA = 'N', UGNFNUMEROGENERATOR = 'N', ULT_NF = null, NFLACUNA = 'N', "
                "NFVIOLACAOCHAVE = 'N', NFDADOSRODAPE = 'N'");
    }
    void Documento(const QString& numero, const QString& serie, const QString& extra = {})
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values "
                        "('%1', '%2', '01', '00001', 1)")
                    .arg(numero, serie));
        if (!extra.isEmpty())
            Executa(QString("update ACEM1401 set %1 where DOCUMENTO = '%2' and SERIE_DOC = '%3'").arg(extra, numero, serie));
    }
    QString Proximo(const QString& serie, bool consumir = true, const QString& cupom = {})
    {
        QString numero, origem;
        Fiscal().RetornaProximoDocumentoAcem1401(numero, origem, serie, "01", "1", "00001", cupom, consumir);
        return numero;
    }
};

TEST_F(ConfNumeracao, CasosDeBordaDoNumeroPreparado)
{
    Documento("000012", "01");
    Empresa("ULT_NF = '000050'");
    // without consuming, the number stays as passed (blank here), and the preset is kept
    EXPECT_EQ(Proximo("01", false), "");
    EXPECT_EQ(Valor("select ULT_NF from EA").toString().trimmed(), "000050");
    // with gaps searched, a preset that is not a number is refused
    Empresa("ULT_NF = 'ABC', NFLACUNA = 'S'");
    tela->CancelUnscripted = true;
    EXPECT_THROW(Proximo("01"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Número da próxima Nota Fiscal informada nos dados da empresa inválido!");
}

TEST_F(ConfNumeracao, SerieForaDaListaNaoTomaOCupom)
{
    QString numero, origem;
    Fiscal().RetornaProximoDocumentoAcem1401(numero, origem, "55", "01", "1", "00001", "000321", true);
    EXPECT_EQ(numero, "000001");
    EXPECT_TRUE(origem.isEmpty());
}

TEST_F(ConfNumeracao, NumeroDeImpressaoSoComDadosNoRodape)
{
    Documento("000001", "01", "MENUMEROIMPRESSAO = '00000041'");
    Documento("000003", "01");
    Fiscal().NFSalvarNumeroImpressao("000003", "01", "01", "1", "00001", false);
    EXPECT_TRUE(Valor("select MENUMEROIMPRESSAO from ACEM1401 where DOCUMENTO = '000003'").toString().isEmpty());
}

} // namespace conferencia_numeracao
