// A document item as it is typed: what choosing a product fills in, how quantity, unit value, discount and
// total recompute each other, the stock an exit needs, and the guards on the item's key and location.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QString>

namespace item_digitado {

class ItemDigitado : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Executa("update ACEC1101 set PCO_VENDA = 100, PCO_CUSTO = 60, PCO_VDA_ANTERIOR = 90, ESTOQUE = 5 where "
                "CODIGO = 'P1'");
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        DocumentoRegras::TearDown();
    }
    // A new item with the product typed.
    void Produto(const QString& codigo)
    {
        I().Append();
        I().FieldByName("CODIGOPRODUTO").SetAsString(codigo);
    }
    double F(const char* c) { return I().FieldByName(c).AsFloat(); }
};

// On an exit the sale price and no quantity; on an entry quantity 1 and the cost under I_CC "0"; on a count
// the product's stock.
TEST_F(ItemDigitado, ProdutoEscolhidoPreencheOItem)
{
    Abre();
    Produto("P1");
    EXPECT_DOUBLE_EQ(F("VALOR_UNITARIOPRODUTO"), 100);
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 0);
    EXPECT_EQ(I().FieldByName("DESCRICAOPRODUTO").AsString(), "PRODUTO P1");
    I().Cancel();

    Empresa("I_CC = '0'");
    Abre(124, 5, "01");
    Produto("P1");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 1);
    EXPECT_DOUBLE_EQ(F("VALOR_UNITARIOPRODUTO"), 60);
    I().Cancel();

    Abre(125, 1, "AC", "ENTRADA_SAIDA = null");
    Produto("P1");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 5);
    I().Cancel();
}

TEST_F(ItemDigitado, OrdemDeCompraUmTomaOPrecoAnterior)
{
    for (const auto& [ordem, preco] : {std::pair{1, 90.0}, std::pair{2, 100.0}, std::pair{0, 100.0}}) {
        Abre(200 + ordem, 1, "01", QString("ORDEM_COMPRA = %1").arg(ordem));
        Produto("P1");
        EXPECT_DOUBLE_EQ(F("VALOR_UNITARIOPRODUTO"), preco) << ordem;
        I().Cancel();
    }
}

TEST_F(ItemDigitado, ProdutoDesconhecidoOuInativoRecusado)
{
    Abre();
    I().Append();
    EXPECT_THROW(I().FieldByName("CODIGOPRODUTO").SetAsString("NAOHA"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Produto não cadastrado");
    I().Cancel();
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = 'P2'");
    I().Append();
    EXPECT_THROW(I().FieldByName("CODIGOPRODUTO").SetAsString("P2"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Produto está inativo.");
    I().Cancel();
}

// The payment term's discount and then its increase: 100 x 0.9 x 1.1 = 99.
TEST_F(ItemDigitado, AjusteDaTabelaDeVencimento)
{
    Empresa("PVDESCACRESCTV = 'S'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, DESCONTO, ACRESCIMO) values ('07', 'AJUSTE', 10, 10)");
    Abre(123, 1, "01", "TAB_VENC = '07'");
    Produto("P1");
    EXPECT_NEAR(F("VALOR_UNITARIOPRODUTO"), 99, 1e-9);
    I().Cancel();
}

// A discount value typed becomes the percentage: 10 on 2 x 50 is 10 %, total 90; 0 leaves the percentage.
TEST_F(ItemDigitado, ValorDeDescontoViraPercentual)
{
    Abre();
    Produto("P1");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(2);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(50);
    I().FieldByName("MEITVALORDESCONTO").SetAsFloat(10);
    EXPECT_NEAR(F("DESCONTOPRODUTO"), 10, 1e-9);
    EXPECT_NEAR(F("VALOR_TOTAL_UNIT"), 90, 1e-9);
    EXPECT_NEAR(F("MEITVALORBRUTOITEM"), 100, 1e-9);   // 2 x 50 before the discount
    I().FieldByName("MEITVALORDESCONTO").SetAsFloat(0);
    EXPECT_NEAR(F("DESCONTOPRODUTO"), 10, 1e-9);
    // the discount percentage typed: the total follows and the value is worked out again
    I().FieldByName("DESCONTOPRODUTO").SetAsFloat(20);
    EXPECT_NEAR(F("VALOR_TOTAL_UNIT"), 80, 1e-9);       // 100 less 20 %
    EXPECT_NEAR(F("MEITVALORDESCONTO"), 20, 1e-9);
    EXPECT_NEAR(I().FieldByName("MEITVALORUNITARIOCOMDESCONTO").AsFloat(), 40, 1e-9);   // 50 less 20 %
    I().Cancel();
}

// The gross value of a service goes to the services' column; manual option "I" keeps the total as the goods'.
TEST_F(ItemDigitado, ValorBrutoPorTipoDeItem)
{
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P2'");
    Abre();
    Produto("P2");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(3);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(10.005);
    EXPECT_NEAR(F("MEITVALORBRUTOSERVICO"), 30.02, 1e-9);   // 30,015 to the cent
    EXPECT_DOUBLE_EQ(F("MEITVALORBRUTOITEM"), 0);
    I().Cancel();
    Produto("P1");
    I().FieldByName("MEITOPCAOMANUAL").SetAsString("I");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(2);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(50);
    I().FieldByName("DESCONTOPRODUTO").SetAsFloat(10);
    EXPECT_NEAR(F("MEITVALORBRUTOITEM"), F("VALOR_TOTAL_UNIT"), 0.005);
    EXPECT_DOUBLE_EQ(F("MEITVALORDESCONTO"), 0);
    EXPECT_DOUBLE_EQ(F("MEITVALORBRUTOSERVICO"), 0);
    I().Cancel();
}

// An exit beyond the stock is refused; up to the stock it stands.
TEST_F(ItemDigitado, SaidaAlemDoEstoqueRecusada)
{
    Empresa("ACEITA_NEGATIVO = 'N'");
    Abre();
    Produto("P1");
    EXPECT_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(6), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        "Quantidade requerida não possui estoque suficiente. Saldo em estoque: 5"))
        << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 0);
    EXPECT_NO_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(5));
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 5);
    I().Cancel();
    // an entry never asks
    Abre(124, 5, "01");
    Produto("P1");
    EXPECT_NO_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(60));
    I().Cancel();
}

// Under "C" the special-operations password releases it; a wrong one puts the quantity to 0.
TEST_F(ItemDigitado, SenhaLiberaEstoqueNegativo)
{
    Empresa(QString("ACEITA_NEGATIVO = 'C', SENHAMORREL = '%1'").arg(os::HashPassword("libera", 1000)));
    Abre();
    Produto("P1");
    tela->AnswerPassword("libera");
    EXPECT_NO_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(8));
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 8);
    tela->AnswerPassword("errada");
    EXPECT_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetText("9"), db::EAbort);   // as the clerk types it
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 0);
    I().Cancel();
}

TEST_F(ItemDigitado, QuantidadeIlegivelRecusada)
{
    Abre();
    Produto("P1");
    EXPECT_THROW(I().FieldByName("QUNATIDADEPRODUTO").SetText("dois"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Quantidade Inválida");
    I().FieldByName("QUNATIDADEPRODUTO").SetText("2,5");
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 2.5);
    I().Cancel();
}

// The printed quantity of an entry divided by the product's volumes (NFDIVIDEVOLUME "S").
TEST_F(ItemDigitado, QuantidadeImpressaPorVolume)
{
    Empresa("NFDIVIDEVOLUME = 'S'");
    Executa("update ACEC1101 set NO_VOLUMES = 4 where CODIGO = 'P1'");
    Abre(124, 5, "01");
    Produto("P1");
    I().FieldByName("MEITQUANTIDADEIMPRESSA").SetAsFloat(12);
    EXPECT_DOUBLE_EQ(F("QUNATIDADEPRODUTO"), 3);
    I().Cancel();
}

// The item's key must stay the header's.
TEST_F(ItemDigitado, ChaveDoItemEhADoCabecalho)
{
    Abre();
    NovoItem("P1", 1, 10);
    I().Edit();
    EXPECT_THROW(I().FieldByName("COD_OP").SetAsString("5"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Você não pode mudar a chave de referência do item com o cabeçalho (Operação)\rCab:1\rItem:5");
    EXPECT_EQ(I().FieldByName("COD_OP").AsString(), "1");
    EXPECT_THROW(I().FieldByName("SERIE").SetAsString("02"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você não pode mudar a chave de referência do item com o cabeçalho (Série)");
    EXPECT_THROW(I().FieldByName("MELOCAL").SetAsString("02"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você não pode mudar a chave de referência do item com o cabeçalho (Local)");
    I().Cancel();
}

TEST_F(ItemDigitado, LocalInexistenteRecusado)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Abre();
    Produto("P1");
    EXPECT_THROW(I().FieldByName("LECODIGO").SetAsString("ZZ"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Local inválido");
    EXPECT_NO_THROW(I().FieldByName("LECODIGO").SetAsString("L1"));
    I().Cancel();
}

// Under LOCALESTOQUE "S" the branch's first location, but not on a count.
TEST_F(ItemDigitado, LocalDaFilialNoItem)
{
    Empresa("LOCALESTOQUE = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Abre();
    Produto("P1");
    EXPECT_EQ(I().FieldByName("LECODIGO").AsString(), "L1");
    I().Cancel();
    Abre(125, 1, "AC", "ENTRADA_SAIDA = null");
    Produto("P1");
    EXPECT_EQ(I().FieldByName("LECODIGO").AsString(), "");
    I().Cancel();
}

// A converted document's items are not edited.
TEST_F(ItemDigitado, ItemDeDocumentoConvertidoNaoSeEdita)
{
    Abre();
    NovoItem("P1", 1, 10);
    Executa("insert into ALFM20NF (FMNFCODIGO, MEDOCUMENTO, MEEMITENTE, MESERIE, MEOPERACAO, MELOCAL) values (1, "
            "'000123', '00001', '01', '1', '01')");
    EXPECT_THROW(I().Edit(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Registro não pode ser alterado após a conversão do livro fiscal."));
}

// The measure total of an item: its lines' sum, 1 without lines.
TEST_F(ItemDigitado, MedidaTotalDoItem)
{
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeMedidaNotaItem("000123", "1", "00001", "01", "01", "P1", 1), 1);
    for (const auto& [c, m] : {std::pair{1, 2.5}, std::pair{2, 1.5}})
        Executa(QString("insert into ACEM14MEME (MEMECODIGO, MEITDOCUMENTO, MEITLOCAL, MEITOPCODIGO, MEITCLCODIGO, "
                        "MEITSERIE, MEITPRCODIGO, MEITSEQUENCIA, MEMEMEDIDATOTAL) values (%1, '000123', '01', '1', "
                        "'00001', '01', 'P1', 1, %2)").arg(c).arg(m));
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeMedidaNotaItem("000123", "1", "00001", "01", "01", "P1", 1), 4);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeMedidaNotaItem("000123", "1", "00001", "01", "01", "P1", 2), 1);
}

} // namespace item_digitado

namespace item_digitado {

// ---- amounts typed over the item's taxes: thousands separators dropped, kept to the cent; letters refused
TEST_F(ItemDigitado, ValoresDigitadosDosImpostos)
{
    const std::pair<const char*, const char*> colunas[] = {
        {"MEITBASEICMS", "Valor da Base de ICMS Inválido."},
        {"MEITVALORICMS", "Valor de ICMS Inválido."},
        {"MEITSUBST", "Valor da Base de ICMS ST Inválido."},
        {"MEITVALORSUBST", "Valor de ICMS ST Inválido."},
        {"TOTAL_IPI_ITEM", "Valor de IPI Inválido."},
        {"MEITPIS", "Valor de PIS Inválido."},
        {"MEITCOFINS", "Valor de COFINS Inválido."},
        {"MEITVALORDESCONTO", "Valor de Desconto Inválido."},
        {"MEITIMPIMPOSTO", "Valor do Imposto de Importação Inválido."},
        {"MEITINSS", "Valor de INSS Inválido."},
        {"MEITCSLL", "Valor de CSLL Inválido."},
        {"MEITIR", "Valor de IR Inválido."},
        {"MEITIRSUB", "Valor de IR à Subtrair Inválido."},
        {"MEITINSSSUB", "Valor de INSS à Subtrair Inválido."},
        {"MEITCOFINSSUB", "Valor de COFINS à Subtrair Inválido."},
        {"MEITCSLLSUB", "Valor de CSLL à Subtrair Inválido."},
        {"MEITPISSUB", "Valor de PIS à Subtrair Inválido."},
    };
    Abre();
    Produto("P1");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(2);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(1000);
    for (const auto& [coluna, mensagem] : colunas) {
        db::Field& f = I().FieldByName(coluna);
        f.SetText("1.234,567");
        EXPECT_NEAR(f.AsFloat(), 1234.57, 1e-9) << coluna;
        EXPECT_THROW(f.SetText("mil"), db::EAbort) << coluna;
        EXPECT_EQ(tela->LastMessage(), mensagem) << coluna;
        EXPECT_NEAR(f.AsFloat(), 1234.57, 1e-9) << coluna;
    }
    I().Cancel();
}

// A typed total gives back the unit value that the discount brings to it.
TEST_F(ItemDigitado, TotalDigitadoRecalculaUnitario)
{
    Abre();
    for (const auto& [desconto, unitario] : {std::pair{10.0, 50.0}, std::pair{0.0, 45.0}}) {
        Produto("P1");
        I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(2);
        I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(50);
        I().FieldByName("DESCONTOPRODUTO").SetAsFloat(desconto);
        tela->AnswerQuestion("Sim", "Deseja recalcular valor unitário?");
        I().FieldByName("VALOR_TOTAL_UNIT").SetText("90");
        EXPECT_NEAR(F("VALOR_UNITARIOPRODUTO"), unitario, 1e-9) << desconto;   // 90 / (2 x (1 - d))
        EXPECT_DOUBLE_EQ(F("VALOR_TOTAL_UNIT"), 90);
        I().Cancel();
    }
    EXPECT_EQ(tela->Pending(), 0);
    // no unit value: nothing asked
    Produto("P1");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(2);
    I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(0);
    I().FieldByName("VALOR_TOTAL_UNIT").SetText("90,456");
    EXPECT_DOUBLE_EQ(F("VALOR_TOTAL_UNIT"), 90.46);
    EXPECT_DOUBLE_EQ(F("VALOR_UNITARIOPRODUTO"), 0);
    I().Cancel();
}

TEST_F(ItemDigitado, OperacaoDoItemDeveExistir)
{
    Abre();
    Produto("P1");
    I().FieldByName("MEITCFOP").SetText("5");
    EXPECT_EQ(I().FieldByName("MEITCFOP").AsString(), "5");
    EXPECT_NO_THROW(I().FieldByName("MEITCFOP").SetText("77"));
    EXPECT_EQ(tela->LastMessage(), "Operação não cadastrada!");
    EXPECT_EQ(I().FieldByName("MEITCFOP").AsString(), "5");
    I().FieldByName("MEITCFOP").SetText("");
    EXPECT_EQ(I().FieldByName("MEITCFOP").AsString(), "");
    I().FieldByName("MEITDEVABATERCOMISSAO").SetText("n");
    EXPECT_EQ(I().FieldByName("MEITDEVABATERCOMISSAO").AsString(), "N");
    I().Cancel();
}

TEST_F(ItemDigitado, CodigosDoItemMostradosEmPalavras)
{
    const struct {
        const char* coluna;
        const char* valor;
        const char* texto;
    } casos[] = {
        {"BAIXA", "C", "Cancelado"},          {"BAIXA", "S", "OK"},
        {"MEITROMANEIO", "S", "Sim"},         {"MEITROMANEIO", "R", "Rejeitado"},
        {"MEITROMANEIO", "", "Não"},          {"MEITDEVABATERCOMISSAO", "N", "Não"},
        {"MEITDEVABATERCOMISSAO", "", "Sim"}, {"MEITSERVICO", "S", "Sim"},
        {"MEITSERVICO", "N", "Não"},
    };
    Abre();
    Produto("P1");
    for (const auto& c : casos) {
        db::Field& f = I().FieldByName(c.coluna);
        if (*c.valor)
            f.SetAsString(c.valor);
        else
            f.Clear();
        EXPECT_EQ(f.DisplayText(), c.texto) << c.coluna << " = " << c.valor;
    }
    I().Cancel();
}

} // namespace item_digitado
