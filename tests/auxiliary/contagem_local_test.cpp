// Counts by location on a real database: the count comes with its first count row, the guards of the table, the
// products' refusals and differences, and the deletes.
#include "BancoOut.h"
#include "core/uJanelasModulo.h"
#include "products/dmProdutos.h"

namespace {

// Fixture over three linked datasets: CT is the count header, DT its count rows and IT the items
// of a count row. A test makes a header with NovaContagem, adds items with ContaProduto and then
// checks both the datasets and the tables through SQL. NovaContagem has to come first, because the
// items go into the count that was loaded last.
class ContagemLocal : public BancoOut {
protected:
    // Both values feed later cases: the reserved 1.5 separates customer 4's difference from the
    // common one, and position A1 is what the position tests match or miss.
    void LinhasDeTodoCaso() override
    {
        Executa("update ACEC1101 set QTDE_PRODUCAO = 1.5, PRPOSICIONAMENTO = 'A1' where CODIGO = 'P1'");
    }
    void SetUp() override
    {
        BancoOut::SetUp();
        Empresa("LOCALESTOQUE = 'N', PRCONTAGEM = 'P', UGESPECIFICOEMPRESA = 0");
    }
    db::Query& CT() { return O().QuContProd; }
    db::Query& DT() { return O().QuContProdDT; }
    db::Query& IT() { return O().QuContProdIT; }
    // Loading count 0 opens the datasets so that a header can be inserted. Posting the header also
    // saves its first count row, so callers get a document ready for items. An empty position is
    // the default.
    int NovaContagem(const QString& posicao = {})
    {
        O().CarregarContagem(0);
        CT().Insert();
        CT().FieldByName("CTMOTIVO").SetAsString("INVENTARIO");
        CT().FieldByName("CTPOSICIONAMENTO").SetAsString(posicao);
        CT().Post();
        // The number is assigned by the save and read while the new row is still current; the
        // reload below needs it.
        const int codigo = CT().FieldByName("CTCODIGO").AsInteger();
        O().CarregarContagem(codigo);
        return codigo;
    }
    // A product typed into the first count row is saved at once; then its quantity.
    void ContaProduto(const QString& produto, double quantidade)
    {
        IT().Insert();
        // The product goes in before the quantity because assigning it runs the product checks,
        // which can abort the row at this point.
        IT().FieldByName("PRCODIGO").SetAsString(produto);
        IT().FieldByName("CONTAGEM").SetAsFloat(quantidade);
        IT().Post();
    }
    // Passes only when the action aborts with db::EAbort and the last message equals the text
    // exactly. An action with two statements passes whichever of them aborts, so the message is
    // what tells the refusals apart.
    void Recusado(const std::function<void()>& acao, const QString& texto)
    {
        EXPECT_THROW(acao(), db::EAbort) << texto.toStdString();
        EXPECT_EQ(tela->LastMessage(), texto);
    }
};

TEST_F(ContagemLocal, AContagemNasceComASuaPrimeiraContagemEOsItensGuardamADiferenca)
{
    const int codigo = NovaContagem();
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(CT().FieldByName("CTSTATUS").DisplayText(), "Aberta");
    EXPECT_EQ(Valor("select CTDTNUMERO || ':' || CTDTSTATUS from ACEM16CTDT where CTCODIGO = 1").toString(), "1:A");
    ASSERT_EQ(DT().RecordCount(), 1);
    // The single row counted above came from the header's own save; the same insert made directly
    // is refused.
    Recusado([&] { DT().Insert(); }, "Você não pode incluir nova contagem manualmente.");

    ContaProduto("P1", 5);
    // The casts to integer make the joined text independent of the columns' decimals: 5 counted
    // less 2 in stock gives 3.
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) || '|' || cast(ESTOQUEATUAL as integer) || '|' || "
                    "cast(DIFERENCA as integer) from ACEM16CTIT")
                  .toString(),
              "5|2|3")
        << "counted 5 of a stock of 2, committed";
    EXPECT_DOUBLE_EQ(IT().FieldByName("ESTOQUE_COMP").AsFloat(), 2);
    IT().Cancel();
    Recusado([&] { IT().Insert(); IT().FieldByName("PRCODIGO").SetAsString("P1"); }, "Produto já consta nesta contagem.");
    // The refusal interrupts a row that is still being typed. Cancel drops it, so the next Insert
    // starts afresh and the table still holds one item at the end.
    IT().Cancel();
    Recusado([&] { IT().Insert(); IT().FieldByName("PRCODIGO").SetAsString("NADA"); }, "Produto Inválido.");
    IT().Cancel();
    EXPECT_EQ(Conta("ACEM16CTIT"), 1);
}

TEST_F(ContagemLocal, GuardasDeUmaContagemFinalizada)
{
    const int codigo = NovaContagem();
    ContaProduto("P1", 1);
    // The status is written by SQL on both levels, count rows and header, so the case does not
    // depend on the program's own finishing routine.
    Executa("update ACEM16CTDT set CTDTSTATUS = 'F'");
    Executa("update ACEM16CT set CTSTATUS = 'F'");
    // The open datasets still hold the rows read before the updates; without this reload the
    // guards would be tried on an open count.
    O().CarregarContagem(codigo);
    EXPECT_EQ(DT().FieldByName("CTDTSTATUS").DisplayText(), "Finalizada");
    // The refusal texts are not uniform: this one ends in a full stop, while those for editing a
    // count row or an item do not. Recusado compares whole strings, so the difference counts.
    Recusado([&] { CT().Edit(); }, "Contagem já finalizada.");
    Recusado([&] { DT().Edit(); }, "Contagem já finalizada");
    Recusado([&] { DT().Delete(); }, "Você não pode excluir uma contagem já finalizada.");
    Recusado([&] { IT().Edit(); }, "Contagem já finalizada");
    Recusado([&] { IT().Delete(); }, "Você não pode excluir uma contagem já finalizada");
    EXPECT_EQ(Conta("ACEM16CTIT"), 1);
}

TEST_F(ContagemLocal, ItensSoNaPrimeiraContagem)
{
    NovaContagem();
    // A second count row can't be inserted through DT, whose guard refuses it, so SQL adds it. The
    // fixed CTCODIGO 1 relies on the first document of the case getting number 1.
    Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTNUMERO, CTDTSTATUS) values (2, 1, 2, 'A')");
    O().CarregarContagem(1);
    // Moves DT to count 2, since the item guard depends on which count row is current; on count 1
    // the insert would be accepted.
    ASSERT_TRUE(DT().Locate("CTDTNUMERO", 2));
    Recusado([&] { IT().Insert(); }, "Você só pode incluir itens na primeira contagem");
}

TEST_F(ContagemLocal, ExcluirAContagemLevaSuasContagensEItens)
{
    const int codigo = NovaContagem();
    ContaProduto("P1", 3);
    NovaContagem();
    ContaProduto("12345", 1);
    // NovaContagem left the second document loaded. Without loading the first one again, Delete
    // would remove the wrong count.
    O().CarregarContagem(codigo);
    CT().Delete();
    EXPECT_EQ(Coluna("select CTCODIGO from ACEM16CT"), QStringList{"2"});
    EXPECT_EQ(Coluna("select CTCODIGO from ACEM16CTDT"), QStringList{"2"});
    EXPECT_EQ(Coluna("select PRCODIGO from ACEM16CTIT"), QStringList{"12345"});
}

// Customer 4 counts the reserved quantity as found (count rows dated after 15/02/2015).
struct CasoCliente {
    const char* nome;
    int cliente;
    // Expected for 5 counted with 2 in stock and 1.5 reserved: 5 - 2 = 3 for a common customer,
    // and 5 + 1.5 - 2 = 4.5 for customer 4.
    double diferenca;
};
class DiferencaCliente : public ContagemLocal, public ::testing::WithParamInterface<CasoCliente> {};

TEST_P(DiferencaCliente, DiferencaDaContagem)
{
    Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(GetParam().cliente));
    NovaContagem();
    ContaProduto("P1", 5);
    EXPECT_DOUBLE_EQ(Valor("select DIFERENCA from ACEM16CTIT").toDouble(), GetParam().diferenca);
}

INSTANTIATE_TEST_SUITE_P(Casos, DiferencaCliente,
                         ::testing::Values(CasoCliente{"comum", 0, 3}, CasoCliente{"cliente4", 4, 4.5}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ContagemLocal, PosicionamentoValidado)
{
    // Value 'V' turns on the comparison between the count's position and the product's; P1 sits at
    // A1, so a count at B2 must refuse it.
    Empresa("PRCONTAGEM = 'V'");
    NovaContagem("B2");
    EXPECT_EQ(CT().FieldByName("CTVALIDAPOSIONAMENTO").AsString(), "S");
    // The answer has to be queued beforehand, because the question comes up inside the assignment
    // of the product code.
    tela->AnswerQuestion("Não");
    IT().Insert();
    EXPECT_THROW(IT().FieldByName("PRCODIGO").SetAsString("P1"), db::EAbort);
    EXPECT_EQ(tela->History().last().text,
              "Produto não pertence a este posicionamento. \r\nDeseja acessar cadastro de produtos?");
    IT().Cancel();
    Recusado([&] { IT().Insert(); IT().FieldByName("PRCODIGO").SetAsString("12345"); },
             "Produto sem posicionamento configurado.");
    IT().Cancel();
    EXPECT_EQ(Conta("ACEM16CTIT"), 0);
    NovaContagem("a1 ");
    ContaProduto("P1", 2);
    EXPECT_EQ(Conta("ACEM16CTIT"), 1) << "the position compares trimmed and in capitals";
}

TEST_F(ContagemLocal, ProdutoDeOutroPosicionamentoAbreOCadastroDeProdutos)
{
    Empresa("PRCONTAGEM = 'V'");
    NovaContagem("B2");
    tela->AnswerQuestion("Sim");
    IT().Insert();
    // Answering yes opens the register but still aborts the typing, so the product is not taken
    // into the count.
    EXPECT_THROW(IT().FieldByName("PRCODIGO").SetAsString("P1"), db::EAbort);
    ASSERT_NE(dmProdutos(), nullptr);
    ASSERT_TRUE(dmProdutos()->quProdutos.Active()) << "the product register is loaded on the product typed";
    EXPECT_EQ(dmProdutos()->quProdutos.FieldByName("CODIGO").AsString(), "P1");
    IT().Cancel();
    EXPECT_EQ(Conta("ACEM16CTIT"), 0);
}

TEST_F(ContagemLocal, FalhaAoAbrirAContagem)
{
    errosEsperados = 1;
    // CTCODIGOX is not a column, so the open fails in the database, while the parameter keeps its
    // name and the loader can still fill it.
    O().QuContProd.SetSQLText("select * from ACEM16CT where CTCODIGOX = :CTCODIGO");
    O().CarregarContagem(1);
    // Only the start is compared, since the text after the line break comes from the database
    // error.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao abrir os dados da Contagem.\r"));
    EXPECT_FALSE(O().QuContProd.Active());
}

// The first count row is the one insert the guard lets through: when its save fails, the guard is back in place.
TEST_F(ContagemLocal, FalhaDaPrimeiraContagemMantemAGuarda)
{
    bool falhar = true;
    int falhas = 0;
    // Makes the developer hook throw after the first count row is posted, which happens inside the
    // header's Post. The flag limits the failure to that save.
    gravador->Answer("Mor3Cpr70", "DrvDevVerificarEvento", [&](QVariantList& a) -> QVariant {
        if (falhar && a.value(0).toString() == "QuContProdDT" && a.value(2).toString() == "AFTERPOST") {
            ++falhas;
            throw db::EDatabaseError("falha de teste");
        }
        return {};
    });
    O().CarregarContagem(0);
    CT().Insert();
    CT().FieldByName("CTMOTIVO").SetAsString("INVENTARIO");
    // The error raised in the count row's save must reach the caller of the header's Post and not
    // be swallowed on the way.
    EXPECT_THROW(CT().Post(), db::EDatabaseError);
    falhar = false;
    EXPECT_EQ(falhas, 1) << "the first count row's save failed";
    // The failed save may leave the row in edit or insert state; it is cancelled only then, so
    // that the next Insert meets the guard and not a pending row.
    if (DT().State() != db::DataSetState::dsBrowse)
        DT().Cancel();
    Recusado([&] { DT().Insert(); }, "Você não pode incluir nova contagem manualmente.");
}

} // namespace
