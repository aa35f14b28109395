// What the tax sequence looks up about a product's earlier documents and registers: the last purchase's
// figures, the substitution of the last entry per unit, the warranty document's item and serials, a figure of
// the last purchase, the guideline value of a state and whether the ICMS is shared between the states.
#include "DocumentoRegras.h"
#include "platform/db/Errors.h"
#include <QString>

namespace consultas_item {

class ConsultasItem : public DocumentoRegras {};

// The warranty document must hold the item and, for a product with required serials, each serial.
TEST_F(ConsultasItem, DocumentoDeGarantia)
{
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "QUNATIDADEPRODUTO) values (555, '00009', 5, '01', 2, '01', 'P1', '2026-01-05', 1)");
    EXPECT_THROW(Fiscal().NFVerificaDocumentoGarantia(1, "P1", "555", "01", "00009", "5", "01", "", "", true),
                 db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Documento de garantia não possui item vinculado!\rVerifique o item P1 - PRODUTO P1."
                                   "\rDocumento de Entrada: 555\rSérie: 01\rFilial: 01\rCódigo Operação: 5\rCódigo "
                                   "Fornecedor: 00009");
    tela->Clear();
    EXPECT_NO_THROW(Fiscal().NFVerificaDocumentoGarantia(2, "P1", "555", "01", "00009", "5", "01", "", "", true));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    // required serials: the order's serial is not on the warranty document
    Executa("update ACEC1101 set PRGERANS = 'O' where CODIGO = 'P1'");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, VECODIGO) values (1, 'SN-77', 'P1', '00042')");
    EXPECT_THROW(Fiscal().NFVerificaDocumentoGarantia(2, "P1", "555", "01", "00009", "5", "01", "00042", "", true),
                 db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Documento de garantia não possui Número de série SN-77 vinculado!\r"))
        << tela->LastMessage().toStdString();
}

TEST_F(ConsultasItem, PautaFiscalDoEstado)
{
    Executa("update ACEC1101 set PRPAUTAFISCALVALOR = 9, PRPAUTAFISCALPERC = 7 where CODIGO = 'P1'");
    double valor = -1, perc = -1;
    Fiscal().RetornaPautaFiscal("P1", "RJ", valor, perc);   // no row for the state: the product's
    EXPECT_DOUBLE_EQ(valor, 9);
    EXPECT_DOUBLE_EQ(perc, 7);
    Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFUF, PFVALOR, PFPERCENTUAL) values (1, 'P1', 'RJ', 5, 0)");
    Fiscal().RetornaPautaFiscal("P1", "RJ", valor, perc);   // the state's value, the product's percentage
    EXPECT_DOUBLE_EQ(valor, 5);
    EXPECT_DOUBLE_EQ(perc, 7);
}

// Sharing: only to a final consumer of another state who is not a taxpayer.
struct CasoPartilha {
    const char* nome;
    const char* estado;
    const char* ie;
    const char* indicador;
    bool consumidorFinal, partilha, contribuinte;
};
class PartilhaICMS : public ConsultasItem, public ::testing::WithParamInterface<CasoPartilha> {};

TEST_P(PartilhaICMS, PelaSituacaoDoCliente)
{
    const auto& c = GetParam();
    Cliente("00002", QString("ESTADO = '%1', CLIE = '%2', CLINDIEDEST = %3")
                         .arg(c.estado, c.ie, *c.indicador ? QString("'%1'").arg(c.indicador) : QString("null")));
    QString destino = "??", origem;
    bool contribuinte = true;
    EXPECT_EQ(Fiscal().PartilharICMS("00002", "1", "01", c.consumidorFinal, destino, origem, contribuinte), c.partilha);
    if (c.consumidorFinal) {
        EXPECT_EQ(destino, c.estado);
        EXPECT_EQ(origem, "SP");
        EXPECT_EQ(contribuinte, c.contribuinte);
    } else {
        EXPECT_EQ(destino, "??");   // left as the caller passed it
    }
}
INSTANTIATE_TEST_SUITE_P(
    Casos, PartilhaICMS,
    ::testing::Values(CasoPartilha{"mesmo_estado", "SP", "NÃO CONTRIBUINTE", "", true, false, false},
                      CasoPartilha{"nao_contribuinte", "RJ", "NÃO CONTRIBUINTE", "", true, true, false},
                      CasoPartilha{"indicador_9", "RJ", "123456", "9", true, true, false},
                      CasoPartilha{"contribuinte", "RJ", "123456", "1", true, false, true},
                      CasoPartilha{"nao_consumidor", "RJ", "NÃO CONTRIBUINTE", "", false, false, false}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace consultas_item

namespace consultas_item {

// ---- the approximate tax burden of an item and the invoice's sentence
class TributosAproximados : public ConsultasItem {
protected:
    void SetUp() override
    {
        ConsultasItem::SetUp();
        Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, FLALIQIMPOSTONAC, FLALIQIMPOSTOIMP) values (11, "
                "'1234.56.78', 31.45, 40)");
        Executa("insert into AFVC1201IBPT (IBPTCODIGO, IBPTFILIAL, IBPTCLASSIFICACAO, IBPTNACIONAL, IBPTIMPORTADO, "
                "IBPTESTADUAL, IBPTMUNICIPAL, IBPTVERSAO, UGMODIFICADOREG) values (1, '01', '12345678', 10, 15, 18, "
                "null, '26.1.A', '2026-01-02 10:00:00')");
        tela->Clear();
    }
    ValorImpostosItem Item(const QString& origem, const QString& tipo, const QString& operacao, double total,
                           const QString& classificacao = "11")
    {
        return Fiscal().NFVerificaValorTotalImpostos("P1", classificacao, origem, tipo, operacao, total, "01");
    }
};

TEST_F(TributosAproximados, SemClassificacaoOuOperacaoMarcada)
{
    Empresa("UGMSGIBPT = 1");
    EXPECT_DOUBLE_EQ(Item("0", "1", "1", 200, "").total, 0);
    EXPECT_EQ(tela->LastMessage(), "Classificação Fiscal do Produto Cód.: P1 não informada ou não encontrada.");
    Executa("update AFVC0901 set OFCALCAPROXIMP = 'N' where COD_OP = 1");
    EXPECT_DOUBLE_EQ(Item("0", "1", "1", 200).total, 0);
    EXPECT_EQ(tela->LastMessage(), "Operação marcada para não calcular valor aproximado dos tributos.");
}

// A transfer (kind "3") counts only when its other-movement kind is a sale's.
TEST_F(TributosAproximados, OutrosMovimentosPeloTipoDeVenda)
{
    Empresa("UGMSGIBPT = 1");
    Operacao(3, "TIPO_OP = '3'");
    EXPECT_DOUBLE_EQ(Item("0", "3", "3", 200).total, 0);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    Executa("update AFVC0901 set OFTIPOOUTRO = '2' where COD_OP = 3");
    EXPECT_DOUBLE_EQ(Item("0", "3", "3", 200).total, 62.90);
}

} // namespace consultas_item
