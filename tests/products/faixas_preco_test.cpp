// Price bands on a real database: the delete with its product rows, the rows of a new product, the
// band-by-group factors and the price-band check of a sales-order item for customer 11.
#include "BancoRegrasProdutos.h"
#include "admin/uPermissoes.h"
#include "platform/os/Protect.h"
#include "support/PedidoAbertoTeste.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// Drives the price bands through the product module and reads the stored rows back with SQL. The
// base fixture seeds bands 1 to 3, a product at price 100 and a group; the derived one adds priced
// product rows, two users and an in-memory order item for the price check. Prompts are scripted
// through tela, so an answer has to be queued before the call that asks for it.
class FaixasPreco : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        for (int i = 1; i <= 3; ++i)
            Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXDESCONTO) values (%1, 'FAIXA %1', %1)").arg(i));
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'PARAFUSO', 100)");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')");
    }
};

TEST_F(FaixasPreco, OProdutoNovoGanhaUmaLinhaPorFaixa)
{
    // Another product already holds sequence 40, so the new rows must start at 41: the sequence
    // runs over the whole table, not per product.
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID) values (40, 'OUTRO', 'P')");
    P().InserirFaixaPrecoProduto("P1");
    EXPECT_FALSE(P().quProdFx.Active());
    // Each entry reads sequence:band:description:id. The ordering sits in the inner select because
    // list() has no order clause of its own.
    EXPECT_EQ(Valor("select list(PDSEQUENCIA || ':' || PXCODIGO || ':' || PDFAIXAVENDA || ':' || PDID, ',') from "
                    "(select * from ACEC11PD where PRCODIGO = 'P1' order by PDSEQUENCIA)")
                  .toString(),
              "41:1:FAIXA 1:P,42:2:FAIXA 2:P,43:3:FAIXA 3:P");
    EXPECT_EQ(Conta("ACEC11PD", "where PRCODIGO = 'P1' and PDVALOR = 0"), 3);
}

TEST_F(FaixasPreco, ExcluirAFaixaLevaSuasLinhasDeProdutoOuNada)
{
    P().InserirFaixaPrecoProduto("P1");
    P().quProdFx.Open();
    ASSERT_TRUE(P().quProdFx.Locate("PXCODIGO", 2));
    // Answering no raises EAbort without a message and keeps the band's product row.
    tela->AnswerQuestion("Não", "Deseja excluir a faixa com todos os produtos relacionados a mesma?");
    EXPECT_THROW(P().quProdFx.Delete(), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{}) << "no message";
    EXPECT_EQ(Conta("ACEC11PD", "where PXCODIGO = 2"), 1);
    tela->AnswerQuestion("Sim");
    // The refused delete leaves the cursor on band 2, so no new Locate is needed.
    P().quProdFx.Delete();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC11PX", "where PXCODIGO = 2"), 0);
    EXPECT_EQ(Conta("ACEC11PD", "where PXCODIGO = 2"), 0);
    // One row per band was inserted; without band 2's, those of bands 1 and 3 remain.
    EXPECT_EQ(Conta("ACEC11PD"), 2);
}

TEST_F(FaixasPreco, ANovaFaixaGuardaASenhaSoComoResumo)
{
    P().quProdFx.Open();
    P().quProdFx.Append();
    P().quProdFx.FieldByName("PXDESCRICAO").SetAsString("NOVA");
    P().quProdFx.FieldByName("PXSENHA").SetText("segredo");
    // Six asterisks for a seven-letter password: the mask does not follow the length of the text.
    EXPECT_EQ(P().quProdFx.FieldByName("PXSENHA").DisplayText(), "******");
    P().quProdFx.Post();
    dm->IBTransaction1.CommitRetaining();
    // No code was typed; after bands 1 to 3 the post assigns 4.
    EXPECT_EQ(Valor("select max(PXCODIGO) from ACEC11PX").toInt(), 4);
    EXPECT_TRUE(os::VerifyPassword("segredo", Valor("select PXSENHA from ACEC11PX where PXCODIGO = 4").toString()));
}

TEST_F(FaixasPreco, FatoresPorGrupo)
{
    P().quProdFx.Open();
    ASSERT_TRUE(P().quProdFx.Locate("PXCODIGO", 1));
    P().AbreFaixaXGrupo(-1, 1, "");
    db::Query& g = P().QuPXFatorGR;
    g.Append();
    EXPECT_EQ(g.FieldByName("PXCODIGO").AsInteger(), 1);
    // An unknown group is refused on assignment, before any post.
    EXPECT_THROW(g.FieldByName("GRCODIGO").SetAsString("999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Grupo não encontrado");
    g.FieldByName("GRCODIGO").SetAsString("001");
    EXPECT_EQ(g.FieldByName("DESCRICAO").AsString(), "FERRAGENS");
    g.Post();
    g.Append();
    g.FieldByName("GRCODIGO").SetAsString("001");
    // Group 001 with band 1 is already stored. The refused row stays in insert, so the next steps
    // correct it in place instead of appending again.
    EXPECT_THROW(g.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Grupo já cadastrado para esta Faixa");
    // Band 0 counts as no band at all.
    g.FieldByName("PXCODIGO").SetAsInteger(0);
    EXPECT_THROW(g.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar a Faixa de Preço");
    g.FieldByName("PXCODIGO").SetAsInteger(2);
    g.Post();
    // The second stored row has key 2, so the two refused posts left no gap in the numbering.
    EXPECT_EQ(Valor("select list(PXGRCODIGO || ':' || PXCODIGO, ',') from (select * from ACEC11PXGR order by PXGRCODIGO)")
                  .toString(),
              "1:1,2:2");
}

class ChecagemFaixa : public FaixasPreco {
protected:
    void SetUp() override
    {
        // P1 gets two priced bands, 50 with 3 % commission and 80 with 5 %; the tests choose
        // values around these limits.
        FaixasPreco::SetUp();
        Empresa("UGESPECIFICOEMPRESA = 11, SENHAMORREL = '" + os::HashPassword("comissao", 1000) + "'");
        Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PXCODIGO, PDVALOR, PDCOMISSAO) "
                "values (1, 'P1', 'P', 1, 50, 3)");
        Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PXCODIGO, PDVALOR, PDCOMISSAO) "
                "values (2, 'P1', 'P', 2, 80, 5)");
        GaranteUsuarioTabela("SEMLIBERA", "");
        GaranteUsuarioTabela("GERENTE", "");
        GravaSenhaLiberacao("SEMLIBERA", "abc");
        GravaSenhaLiberacao("GERENTE", "xyz");
        dm->IBTransaction1.CommitRetaining();
        // Both users have a password but only GERENTE gets the release flag, so a refusal of
        // SEMLIBERA comes from the permission and not from the login.
        Executa("update AUGC01USER set USERLIBERAVALORFAIXA = 'S' where USERNOME = 'GERENTE'");
        item = std::make_unique<db::MemTable>("quVendaItem");
        item->AddField("NUMERO_PEDIDO", db::FieldType::ftString, 20);
        item->AddField("VEITSEQUENCIA", db::FieldType::ftInteger);
        item->AddField("CODIGO", db::FieldType::ftString, 11);
        item->AddField("VALOR", db::FieldType::ftFloat);
        item->AddField("VEITCOMISSAO", db::FieldType::ftFloat);
        item->CreateDataSet();
        // Counts how often the change rule fires, which shows whether the check puts the handler
        // back and whether it fires it by itself.
        item->FieldByName("VALOR").OnChange = [this](db::Field&) { ++mudancasValor; };
        aberto = std::make_unique<PedidoAbertoTeste>(nullptr, item.get());
        item->Append();
        item->FieldByName("NUMERO_PEDIDO").SetAsString("123");
        item->FieldByName("VEITSEQUENCIA").SetAsInteger(1);
        item->FieldByName("CODIGO").SetAsString("P1");
        mudancasValor = 0;
    }
    void TearDown() override
    {
        // The open-order helper holds a raw pointer to the item, so it has to go first.
        aberto.reset();
        item.reset();
        FaixasPreco::TearDown();
    }
    std::unique_ptr<db::MemTable> item;
    std::unique_ptr<PedidoAbertoTeste> aberto;
    int mudancasValor = 0;
};

TEST_F(ChecagemFaixa, AbaixoDeTodasAsFaixasPedeQuemLibera)
{
    // 40 lies under both bands, 50 and 80, so somebody has to release it.
    item->FieldByName("VALOR").SetAsFloat(40);
    tela->AnswerLogin("semlibera", "abc");
    EXPECT_THROW(P().BloquearAlteracaoValorPorFaixaPreco(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Usuário não encontrado ou sem permissão para continuar a operação!");
    EXPECT_TRUE(Auditoria().isEmpty());
    ASSERT_TRUE(item->FieldByName("VALOR").OnChange) << "the change rule is back after a refusal";
    item->FieldByName("VALOR").SetAsFloat(41);
    // Two changes, to 40 and to 41; the refused check added none.
    EXPECT_EQ(mudancasValor, 2);

    tela->AnswerLogin("gerente", "xyz");
    EXPECT_NO_THROW(P().BloquearAlteracaoValorPorFaixaPreco());
    // The audit row carries the order number and item sequence as 123/1, and only the released
    // attempt writes one.
    EXPECT_EQ(Auditoria(), QStringList{"Liberou valor fora de Faixa para: SYSDBA|Pedido/Item: 123/1|AVEC85IT|"});
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ChecagemFaixa, ComissaoAcimaDaFaixaPedeASenhaDeOperacoesEspeciais)
{
    item->FieldByName("VALOR").SetAsFloat(90);
    item->FieldByName("VEITCOMISSAO").SetAsFloat(4);
    EXPECT_NO_THROW(P().BloquearAlteracaoValorPorFaixaPreco()) << "within the 80 band's 5 %";
    // At 90 the item reached the 80 band and its 5 %. At 60 it reaches only the 50 band, whose
    // limit is 3 %, so the same commission of 4 now needs the password.
    item->FieldByName("VALOR").SetAsFloat(60);
    tela->AnswerPassword("errada");
    EXPECT_THROW(P().BloquearAlteracaoValorPorFaixaPreco(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: Operação Abortada.\rA Senha Informada não é Válida!");
    // The blanks around the password do not matter; the stored hash is that of the bare word.
    tela->AnswerPassword(" comissao ");
    EXPECT_NO_THROW(P().BloquearAlteracaoValorPorFaixaPreco());
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ChecagemFaixa, OutraEmpresaNaoChecaNada)
{
    Empresa("UGESPECIFICOEMPRESA = 12");
    // A value of 1 is below both bands and would ask for a release under customer 11.
    item->FieldByName("VALOR").SetAsFloat(1);
    EXPECT_NO_THROW(P().BloquearAlteracaoValorPorFaixaPreco());
    EXPECT_TRUE(tela->History().isEmpty());
}

} // namespace
