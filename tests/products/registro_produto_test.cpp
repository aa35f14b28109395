// The product record and the product services on a real database: the loader the main window uses, the
// rollback of an abandoned edit, multiples with their release password, the branch check, the last packaging
// number, the last cost-relevant entry and the preferred supplier.
#include "BancoRegrasProdutos.h"
#include "core/uJanelasModulo.h"
#include "platform/os/Protect.h"
#include <QString>
#include <QStringList>
#include <vector>
#include <string>

namespace {

class RegistroProduto : public BancoRegrasProdutos {
protected:
    // The extra columns and values are raw SQL that starts with a comma, as in ", PRLOCAL" with ",
    // '02'". The row has no unit of measure, which is enough for the services tested here; a save
    // through quProdutos would ask for one.
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO" + colunas + ") values ('" + codigo + "', 'PRODUTO " +
                codigo + "'" + valores + ")");
    }
};

TEST_F(RegistroProduto, OCarregadorDaJanelaPrincipalAbreOProdutoDigitadoESalvo)
{
    P().CarregarProduto("");
    // A reference to the data set itself, so it shows each later load without being fetched again.
    db::Query& q = P().quProdutos;
    ASSERT_TRUE(q.Active());
    EXPECT_TRUE(q.IsEmpty()) << "an empty code opens nothing";
    q.Insert();
    q.FieldByName("CODIGO").SetText("abc1");
    q.FieldByName("DESCRICAO").SetAsString("PARAFUSO");
    q.FieldByName("UNIDADE_MEDIDA").SetAsString("UN");   // a product is saved only with its unit
    q.Post();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = 'ABC1'").toString(), "PARAFUSO");

    // The empty load takes the saved record out of the data set first, so the one found next comes
    // from the database and not from the buffer left by the insert.
    P().CarregarProduto("");
    // The lower-case code must find the row stored as ABC1.
    P().CarregarProduto("abc1");
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO").AsString(), "ABC1");
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "PARAFUSO");
}

TEST_F(RegistroProduto, CancelarAEdicaoDesfazOQueAsRegrasGravaram)
{
    Produto("P1");
    P().CarregarProduto("P1");
    db::Query& q = P().quProdutos;
    q.Edit();
    // Stands for what a rule writes while the product is being edited, in the same transaction. It
    // is asserted because a failed update would leave PRLOCAL null, and the last check would then
    // pass without proving anything.
    ASSERT_TRUE(dm->ExecutaSQL("update ACEC1101 set PRLOCAL = '09' where CODIGO = 'P1'"));
    q.Cancel();
    // The commit comes after the cancel, so an update that was still pending would now be made
    // permanent and be seen below.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_TRUE(Valor("select PRLOCAL from ACEC1101 where CODIGO = 'P1'").isNull());
}

TEST_F(RegistroProduto, FecharOProdutoFechaSeusGrupos)
{
    Produto("P1");
    P().CarregarProduto("P1");
    // The group data set is opened by hand, so it can be found closed only if closing the product
    // closed it.
    P().quProdGru.Open();
    P().quProdutos.Close();
    EXPECT_FALSE(P().quProdGru.Active());
}

struct CasoMultipla {
    double quantidade;
    double esperado;
};

class QuantidadeMultipla : public RegistroProduto, public ::testing::WithParamInterface<CasoMultipla> {};

TEST_P(QuantidadeMultipla, ArredondaParaCimaAteAMultiplaDeCompra)
{
    Produto("P1", ", PRMULTIPLACOMPRA", ", 6");
    // The fourth argument picks the sale multiple when it is true; false, as here, leaves the
    // purchase multiple of 6. The fifth decides whether the user is asked to choose between the
    // multiple and the typed quantity.
    EXPECT_DOUBLE_EQ(P().VerificaQuantidadeMultiplaProduto("P1", GetParam().quantidade, true, false, false),
                     GetParam().esperado);
    // Without the question the rounding is silent: no prompt and no notice.
    EXPECT_TRUE(tela->History().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, QuantidadeMultipla,
                         ::testing::Values(CasoMultipla{13, 18}, CasoMultipla{12, 12}, CasoMultipla{6.0001, 6.0001}));

TEST_F(RegistroProduto, AVendaVenceACompraEUmaMultiplaZeroDeixaAQuantidade)
{
    Produto("P1", ", PRMULTIPLACOMPRA, PRMULTIPLAVENDA", ", 6, 5");
    Produto("P2");
    // The purchase multiple 6 would give 18; the sale multiple 5 gives 15. P2 has neither, and 13
    // comes back unchanged.
    EXPECT_DOUBLE_EQ(P().VerificaQuantidadeMultiplaProduto("P1", 13, true, true, false), 15);
    EXPECT_DOUBLE_EQ(P().VerificaQuantidadeMultiplaProduto("P2", 13, true, true, false), 13);
}

struct CasoDigitada {
    const char* nome;
    const char* especifico;     // UGESPECIFICOEMPRESA
    const char* senha;          // typed; nullptr: prompt cancelled, "-": no prompt expected
    double esperado;
    // The complete list of messages in their order, so an extra one fails the case as well.
    QStringList mensagens;
};

class QuantidadeDigitada : public RegistroProduto, public ::testing::WithParamInterface<CasoDigitada> {};

TEST_P(QuantidadeDigitada, ManterADigitadaPedeASenhaDeLiberacao)
{
    const CasoDigitada& c = GetParam();
    Produto("P1", ", PRMULTIPLACOMPRA", ", 6");
    // especifico goes into the statement without quotes, so it must be text that SQL reads as a
    // number.
    Empresa("SENHAMORREL = '" + os::HashPassword("libera", 1000) + "', UGESPECIFICOEMPRESA = " + c.especifico);
    tela->AnswerQuestion("Digitada", "quantidade múltipla ou a quantidade digitada");
    // nullptr is sorted out first because it stands for a cancelled prompt. For "-" nothing is
    // queued at all, since no prompt may come.
    if (!c.senha)
        tela->Cancel(ui::PromptKind::Password);
    else if (QString(c.senha) != "-")
        tela->AnswerPassword(c.senha);
    EXPECT_DOUBLE_EQ(P().VerificaQuantidadeMultiplaProduto("P1", 13, true, false, true), c.esperado);
    EXPECT_EQ(tela->MessageTexts(), c.mensagens);
    // An answer still in the queue means that an expected prompt never appeared.
    EXPECT_EQ(tela->Pending(), 0);
}

// The 6 is the purchase multiple given to P1 in the test. The notice comes in all four cases, even
// where the typed 13 is kept in the end.
const QString avisoMultipla = "Quantidade alterada devido a quantidade múltipla cadastrada do produto: 6";

// A wrong password and a cancelled prompt both fall back to 18, but only the wrong one adds a
// message. The correct password keeps 13, and so does the company setting 22, which asks for none.
INSTANTIATE_TEST_SUITE_P(
    Casos, QuantidadeDigitada,
    ::testing::Values(CasoDigitada{"senha_errada", "0", "outra", 18, {avisoMultipla, "Senha inválida."}},
                      CasoDigitada{"senha_certa", "0", "libera", 13, {avisoMultipla}},
                      CasoDigitada{"cancelada", "0", nullptr, 18, {avisoMultipla}},
                      CasoDigitada{"cliente_22_sem_senha", "22", "-", 13, {avisoMultipla}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RegistroProduto, UmaSenhaDeLiberacaoEmClaroValeUmaVezEViraHash)
{
    Produto("P1", ", PRMULTIPLACOMPRA", ", 6");
    // Here the column holds the password as plain text instead of a hash. One successful release
    // must accept it and replace it by its hash, which is what the last two checks read back.
    Empresa("SENHAMORREL = 'antiga'");
    tela->AnswerQuestion("Digitada").AnswerPassword("antiga");
    EXPECT_DOUBLE_EQ(P().VerificaQuantidadeMultiplaProduto("P1", 13, true, false, true), 13);
    const QString gravada = Valor("select SENHAMORREL from EA").toString();
    EXPECT_TRUE(os::IsPasswordHash(gravada));
    EXPECT_TRUE(os::VerifyPassword("antiga", gravada));
}

TEST_F(RegistroProduto, ProdutoDeOutraFilialRecusaOItem)
{
    Produto("P1", ", PRLOCAL", ", '02'");
    Produto("P2", ", PRLOCAL", ", '01'");
    EXPECT_THROW(P().ProdutoVerificaFilialPermitida("P1", "01", "P"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Produto não permitido para filial conectada (01)");
    // The history is emptied after the refusal, so the final check covers just the two calls that
    // have to pass silently.
    tela->Clear();
    EXPECT_NO_THROW(P().ProdutoVerificaFilialPermitida("P2", "01", "P"));
    // The same product and branch as in the refused call; "N" in place of "P" is what lets it
    // through.
    EXPECT_NO_THROW(P().ProdutoVerificaFilialPermitida("P1", "01", "N"));
    EXPECT_TRUE(tela->History().isEmpty());
}

// One document item of the product, AUX2 its packaging number.
void Item(BancoRegrasProdutos& b, int documento, const QString& data, double embalagem, const QString& baixa)
{
    // The sequence and the rest of the key are fixed, so each call needs its own document number.
    // An empty baixa is written as null, not as an empty text.
    b.Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, CODIGOPRODUTO, DATA, AUX2, "
                      "BAIXA) values (%1, '00001', 1, 'NF', 1, 'P1', '%2', %3, %4)")
                  .arg(documento)
                  .arg(data)
                  .arg(embalagem)
                  .arg(baixa.isEmpty() ? "null" : "'" + baixa + "'"));
}

TEST_F(RegistroProduto, AUltimaEmbalagemVoltaParaAMaisRecenteQueFicou)
{
    Empresa("USOREMANEIO = 'S'");
    Produto("P1", ", PRULTIMAEMBALAGEM", ", 7");
    Item(*this, 1, "2026-01-01", 3, "S");
    Item(*this, 2, "2026-01-05", 5, "");
    Item(*this, 3, "2026-01-09", 9, "C");   // cancelled, and the newest
    // The 7 passed in equals the stored last number, so a replacement is looked for. The item of 9
    // January is cancelled, which leaves the one of 5 January with number 5.
    P().AtualizaProdutoUltimaEmbalagem("P1", 7);
    EXPECT_EQ(Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = 'P1'").toDouble(), 5);
}

TEST_F(RegistroProduto, AUltimaEmbalagemSoMudaQuandoERemaneioEEraADeletada)
{
    Produto("P1", ", PRULTIMAEMBALAGEM", ", 7");
    Item(*this, 2, "2026-01-05", 5, "");
    // The arguments would justify a change, but without USOREMANEIO the call must do nothing.
    P().AtualizaProdutoUltimaEmbalagem("P1", 7);
    EXPECT_EQ(Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = 'P1'").toDouble(), 7) << "no USOREMANEIO";
    Empresa("USOREMANEIO = 'P'");
    // "P" switches the rule on just as "S" does in the test above. The number 4 is not the stored
    // 7, so the last packaging did not go away and 7 stays.
    P().AtualizaProdutoUltimaEmbalagem("P1", 4);
    EXPECT_EQ(Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = 'P1'").toDouble(), 7) << "another number";
    Executa("delete from ACEM14IT");
    // With the right number and no items left, the column falls back to 0.
    P().AtualizaProdutoUltimaEmbalagem("P1", 7);
    EXPECT_EQ(Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = 'P1'").toDouble(), 0) << "none left";
}

TEST_F(RegistroProduto, AUltimaEntradaQueContaParaOCusto)
{
    Produto("P1");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values (10, '5', 'S')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (11, '5')");   // null counts as "N"
    auto entrada = [this](int documento, int operacao, const QString& data) {
        // %3 appears twice and one arg call fills both places, so the date and the time of the
        // movement fall on the same day.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, HORAMOVIMENTO, BAIXA) values (%1, '00009', %2, 'NF', 1, '01', 'P1', '%3', "
                        "'%3 10:00:00', 'S')")
                    .arg(documento)
                    .arg(operacao)
                    .arg(data));
    };
    entrada(100, 10, "2026-02-01");
    entrada(101, 10, "2026-03-01");
    entrada(102, 11, "2026-04-01");   // newer, but its operation does not count for the cost
    // Of the two entries under operation 10, 101 is the later one. Entry 102 is newer still but is
    // left out of the comparison, so it neither displaces 101 nor counts as the last one itself.
    EXPECT_TRUE(P().VerificaUltimaNotaEntradaItem("101", "NF", "01", "10", "00009", "P1"));
    EXPECT_FALSE(P().VerificaUltimaNotaEntradaItem("100", "NF", "01", "10", "00009", "P1"));
    EXPECT_FALSE(P().VerificaUltimaNotaEntradaItem("102", "NF", "01", "11", "00009", "P1"));
}

TEST_F(RegistroProduto, OFornecedorPreferencialEntraNaRelacaoUmaVez)
{
    Produto("P1", ", COD_FORNECEDOR, PCO_CUSTO, PRCODIGOFORNECEDOR", ", '00007', 12.5, 'X-9'");
    // The first call runs without the setting and must add nothing; otherwise the count of 1
    // further down could not be put down to the calls made with it.
    P().InserirFornecedorPreferencialProduto("P1", "00007");
    EXPECT_EQ(Conta("AUGM2101"), 0) << "PRAUTOFORNEC is not S";
    Empresa("PRAUTOFORNEC = 'S'");
    P().InserirFornecedorPreferencialProduto("P1", "00007");
    // The repeated call must find the existing relation and not add a second row.
    P().InserirFornecedorPreferencialProduto("P1", "00007");
    EXPECT_EQ(Conta("AUGM2101"), 1);
    EXPECT_EQ(Valor("select FORNECEDOR || '|' || FICODIGOFORNECEDOR from AUGM2101").toString(), "00007|X-9");
    // The product's cost of 12.5 goes into the relation's PCO_VENDA, the supplier's selling price.
    EXPECT_DOUBLE_EQ(Valor("select PCO_VENDA from AUGM2101").toDouble(), 12.5);
    EXPECT_EQ(P().quProdXForn.RecordCount(), 1) << "the relation reopened on the product";
}

} // namespace
