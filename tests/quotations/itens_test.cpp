// Quotation item rules: the field changes, the defaults of a new item, the save and the calculated values.
#include "BancoOrcamento.h"
#include <functional>

namespace {

// Most tests type into the fields of the open quotation item through F and watch what the change
// handlers do to the other fields; some then post and read the stored row back.
class Itens : public BancoOrcamento {
public:
    // Quotation 00042 revision 1 with one item (P1, 2 x 50) in edit.
    void EmEdicao(const QString& item = {})
    {
        // The rows must exist before the load, and the load must come before Edit, which opens the
        // item just read. The optional text sets further columns of the item.
        Revisao("00042", 1);
        Item("00042", 1, 1, "P1", 2, 50, item);
        O().CarregaOrcamento("00042");
        O().quOrcamentoItem.Edit();
    }
    db::Field& F(const char* nome) { return O().quOrcamentoItem.FieldByName(nome); }
};

TEST_F(Itens, IPIRecalculaOsValoresComIPI)
{
    EmEdicao();
    F("VALOR").SetAsFloat(100);
    F("IPI").SetAsFloat(10);
    // 100 plus 10 percent is 110 in all three fields. With a rate of 0, below, they become 0 and
    // do not fall back to the plain price.
    for (const char* c : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"})
        EXPECT_NEAR(F(c).AsFloat(), 110, 1e-9) << c;
    F("IPI").SetAsFloat(0);
    for (const char* c : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"})
        EXPECT_EQ(F(c).AsFloat(), 0) << c;
    F("IPI").SetAsFloat(10);
    // The reverse way: a typed price with tax gives the price without it, 220 / 1.10 = 200.
    F("VEITVALORUNITARIOIPI").SetAsFloat(220);
    EXPECT_NEAR(F("VALOR").AsFloat(), 200, 1e-9);
    // The two prices set each other, so the handler must still be attached after the change, or
    // the next typed value would have no effect.
    EXPECT_TRUE(bool(F("VEITVALORUNITARIOIPI").OnChange));
    O().quOrcamentoItem.Cancel();
}

TEST_F(Itens, TotalDigitadoMudaOValorUnitario)
{
    struct Caso {
        const char* libera;
        double quantidade, total, valor;
        const char* alterado;
        double totalFinal;
    };
    // With S the typed total rules: 100 / 4 = 25 and the item is flagged as altered, while a total
    // of 0 gives price 0 and no flag. With N the price stays at 50 and the total is only rounded
    // to 33.33.
    const Caso casos[] = {
        {"S", 4, 100, 25, "S", 100},
        {"S", 4, 0, 0, "N", 0},
        {"N", 4, 33.333, 50, "N", 33.33},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.libera) + " " + std::to_string(c.total));
        // Each case stores quotation 00042 anew, so the previous one is removed first, items
        // before their header.
        Executa("delete from AVEC85ORIT");
        Executa("delete from AVEC85OR");
        Empresa(QString("PVLIBERATOTALITEM = '%1'").arg(c.libera));
        EmEdicao("VEITTOTALALTERADO = 'N'");
        // The quantity goes first, because the unit price is the total divided by it.
        F("QUANTIDADE").SetAsFloat(c.quantidade);
        F("TOTAL_UNIT").SetAsFloat(c.total);
        EXPECT_NEAR(F("TOTAL_UNIT").AsFloat(), c.totalFinal, 1e-9);
        EXPECT_NEAR(F("VALOR").AsFloat(), c.valor, 1e-9);
        EXPECT_EQ(F("VEITTOTALALTERADO").AsString(), c.alterado);
        O().quOrcamentoItem.Cancel();
    }
}

TEST_F(Itens, ValorDoDescontoViraPercentual)
{
    EmEdicao();
    F("VALOR").SetAsFloat(50);
    F("QUANTIDADE").SetAsFloat(2);
    // The gross value is 50 * 2 = 100, so a discount of 10 is 10 percent. With quantity 0 the
    // gross value is 0 and the percentage must become 0 instead of dividing by it.
    F("VEITVALORDESCONTO").SetAsFloat(10);
    EXPECT_NEAR(F("DESCONTO").AsFloat(), 10, 1e-9);
    F("QUANTIDADE").SetAsFloat(0);
    F("VEITVALORDESCONTO").SetAsFloat(11);
    EXPECT_EQ(F("DESCONTO").AsFloat(), 0);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Itens, NovoItemNaRevisaoSeguinteDaSequencia)
{
    Revisao("00042", 1);
    // Revision 1 gets three items and revision 2 one. The new item must be number 2 in the
    // revision loaded, not 4, so the count runs within a revision.
    for (int cod = 1; cod <= 3; ++cod)
        Item("00042", 1, cod, "P1", 1, 10);
    Revisao("00042", 2);
    Item("00042", 2, 1, "P1", 1, 10);
    Empresa("ACEITA_NEGATIVO = 'S', PVPARCIALUNICO = 'S'");
    O().CarregaOrcamento("00042");
    O().quOrcamentoItem.Append();
    EXPECT_EQ(F("QUANTIDADE").AsFloat(), 1);
    EXPECT_EQ(F("VEITENTREGATOTAL").AsFloat(), 1);
    EXPECT_EQ(F("VEITENTREGA").AsString(), "I");
    EXPECT_EQ(F("VEITLIBERAPRODUCAO").AsString(), "S");
    F("CODIGO").SetAsString("P2");
    F("VALOR").SetAsFloat(5);
    O().quOrcamentoItem.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select COD from AVEC85ORIT where NUMERO_REVISAO = 2 and CODIGO = 'P2'").toInt(), 2);

    // Only this setting changes, so it alone decides whether a new item starts with quantity 1 or
    // 0.
    Empresa("ACEITA_NEGATIVO = 'N'");
    O().quOrcamentoItem.Append();
    EXPECT_EQ(F("QUANTIDADE").AsFloat(), 0);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Itens, GravarCalculaOTotalDoItem)
{
    EmEdicao();
    F("QUANTIDADE").SetAsFloat(3);
    F("VALOR").SetAsFloat(10);
    F("DESCONTO").SetAsFloat(10);
    O().quOrcamentoItem.Post();
    dm->ConfirmaRetendo();
    // 3 * 10 = 30 gross, less 10 percent is 27. The discounted price, 9, is per unit, while the
    // discount value, 3, is for the whole item.
    EXPECT_NEAR(Valor("select TOTAL_UNIT from AVEC85ORIT").toDouble(), 27, 1e-9);
    EXPECT_NEAR(Valor("select VEITVALORBRUTOITEM from AVEC85ORIT").toDouble(), 30, 1e-9);
    EXPECT_NEAR(Valor("select VEITVALORCOMDESCONTO from AVEC85ORIT").toDouble(), 9, 1e-9);
    EXPECT_NEAR(Valor("select VEITVALORDESCONTO from AVEC85ORIT").toDouble(), 3, 1e-9);
    // the header's totals follow the item
    EXPECT_NEAR(O().quOrcamento.FieldByName("VALOR_TOTAL").AsFloat(), 27, 1e-9);
}

// The returned sale and the warranty document typed on a quoted item are stored as six digits.
TEST_F(Itens, DocumentosDigitadosComSeisDigitos)
{
    EmEdicao();
    F("QUANTIDADE").SetAsFloat(1);
    F("VALOR").SetAsFloat(10);
    F("VEITREFERENCIADOCUMENTO").SetText("15");
    F("VEITGARANTIADOCUMENTO").SetText("7");
    O().quOrcamentoItem.Post();
    dm->ConfirmaRetendo();
    // In SQL a null on either side makes the whole joined text null, so this one comparison fails
    // if either document was not stored.
    EXPECT_EQ(Valor("select VEITREFERENCIADOCUMENTO || '/' || VEITGARANTIADOCUMENTO from AVEC85ORIT").toString(),
              "000015/000007");
}

TEST_F(Itens, ItemSemClienteNoCabecalhoNaoGrava)
{
    Revisao("00042", 1, "CODIGO_CLIENTE = null");
    Item("00042", 1, 1, "P1", 2, 50);
    O().CarregaOrcamento("00042");
    O().quOrcamentoItem.Edit();
    F("QUANTIDADE").SetAsFloat(5);
    // The missing customer is noticed when the item is posted: the message is shown, the post
    // throws and the stored quantity stays at 2. The item is still in edit afterwards, hence the
    // Cancel.
    EXPECT_THROW(O().quOrcamentoItem.Post(), std::exception);
    EXPECT_EQ(tela->LastMessage(), "Campo 'Cliente' não informado.");
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85ORIT").toDouble(), 2);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Itens, CamposCalculados)
{
    Empresa("PVMOSTRACMV = 'S'");
    EmEdicao("TOTAL_UNIT = 27, QUANTIDADE = 3, VALOR = 10, VEITVALORIPI = 2.70, VEITVALORICMS = 4.86, VEITCMV = 6");
    O().quOrcamentoItem.Cancel();
    // Net price 27 / 3 = 9; with both taxes (27 + 2.70 + 4.86) / 3 = 11.52. Total cost 6 * 3 = 18,
    // which leaves a difference of 27 - 18 = 9 and a markup of 27 / 18 = 1.5.
    const std::pair<const char*, double> esperado[] = {
        {"veitValorLiquido", 9},       {"veitPrecoComIPIST", 11.52},   {"veitValorCustoDif", 25},
        {"veitValorCMVTotal", 18},     {"veitValorCMVDiferenca", 9},   {"veitValorCMVMarkup", 1.5}};
    for (const auto& [campo, valor] : esperado)
        EXPECT_NEAR(F(campo).AsFloat(), valor, 1e-9) << campo;
}

} // namespace

namespace {

// A quotation as the window types it: the header, a customer, an item by its product, saved.
TEST_F(Itens, OrcamentoDigitadoDoCabecalhoAoItem)
{
    // An empty number opens the datasets without a quotation, ready for a new one.
    O().CarregaOrcamento({});
    O().quOrcamento.Insert();
    O().quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    O().quOrcamento.FieldByName("OPERACAO").SetAsString("00001");
    O().quOrcamentoItem.Append();   // posts the header first
    EXPECT_EQ(O().quOrcamento.FieldByName("NUMERO_PEDIDO").AsString(), "00001");
    // No price is typed: choosing the product brings it in, and 2 * 10 gives the 20.00 checked
    // below.
    F("CODIGO").SetAsString("P1");
    F("QUANTIDADE").SetAsFloat(2);
    O().quOrcamentoItem.Post();
    // The header is posted again after the item, so that the total which the item has just changed
    // is stored too.
    O().quOrcamento.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select COD || ' ' || CODIGO || ' ' || cast(TOTAL_UNIT as numeric(9, 2)) from AVEC85ORIT "
                    "where NUMERO_PEDIDO = '00001' and NUMERO_REVISAO = 1")
                  .toString(),
              "1 P1 20.00");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC85OR where NUMERO_PEDIDO = '00001'").toDouble(), 20);
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(),
              O().quOrcamento.FieldByName("NOME").AsString());
}

} // namespace
