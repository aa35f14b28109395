// Deleting a product on a real database: the password, the grade parent, the reviews of what refers to the
// product (one unit with the delete) and the clean-up and audit afterwards.
#include "BancoRegrasProdutos.h"
#include "platform/os/Protect.h"
#include <QString>
#include <QStringList>

namespace {

// Fixture with one product, P1, loaded into quProdutos. Each test adds the rows that refer to it,
// scripts the answers to the expected questions and calls Delete, which either removes everything
// or aborts.
class ExclusaoProduto : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 'UN')");
    }
    db::Query& Q() { return P().quProdutos; }
    void Abre() { P().CarregarProduto("P1"); }
    // Adds one movement line of P1. The series decides its role: AC marks the lines removed with
    // the product, while other series count as movement documents.
    void Item(int n, const char* serie)
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) "
                        "values (%1, '%2', '00001', '1', '01', 1, 'P1')")
                    .arg(n)
                    .arg(serie));
    }
    // The condition is appended to an existing where clause, so it has to begin with "and".
    int Itens(const char* condicao = "") { return Conta("ACEM14IT", QString("where CODIGOPRODUTO = 'P1' ") + condicao); }
};

TEST_F(ExclusaoProduto, SemSenhaMovimentoNemReferenciasExcluiSemPerguntarELimpaOsSatelites)
{
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO) values (1, 'P1', 'NS1')");
    // This serial number belongs to product X and has P1 only in CMCODIGO, yet it must go too.
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, CMCODIGO, NSNUMERO) values (2, 'X', 'P1', 'NS2')");
    // Three notes that differ only in sequence: 0 and 2 go with the product and 1 stays, as the
    // list query below shows.
    for (int s : {0, 1, 2})
        Executa(QString("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', %1, 'P1', 'o')").arg(s));
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID) values (1, 'P1', 'P')");
    Abre();
    Q().Delete();
    // An empty history means that neither a question nor a message appeared.
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Conta("ACEC1101"), 0);
    EXPECT_EQ(Conta("AUGC50NS"), 0);
    EXPECT_EQ(Valor("select list(OBSEQUENCIA) from AUGC70OB").toString(), "1");
    EXPECT_EQ(Conta("ACEC11PD"), 0);
    EXPECT_EQ(Auditoria(), QStringList{"Deletou Produto|Cód./Nome:P1/PARAFUSO|ACEC1101|"});
}

TEST_F(ExclusaoProduto, ComMovimentoOSPEDRecusaEOutroModoPerguntaEApagaOsBalancos)
{
    // Three documents of series 1 and one of series AC: the question further down says 3, so the
    // AC one is not counted.
    for (int n : {1, 2, 3})
        Item(n, "1");
    Item(9, "AC");
    Empresa("UGSPED = 'C'");
    Abre();
    EXPECT_THROW(Q().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é Possível excluir Produto com Movimentação. UGSPED");
    // The refusal leaves the product loaded and in browse state, which lets the second Delete run
    // without loading it again.
    EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Conta("ACEC1101"), 1);

    Empresa("UGSPED = 'N'");
    tela->AnswerQuestion("Continuar", "Produto possui movimentação em 3 documentos (NF)! Deseja continuar?");
    Q().Delete();
    EXPECT_EQ(Conta("ACEC1101"), 0);
    EXPECT_EQ(Itens("and SERIE = 'AC'"), 0);
    // Confirming removes the AC line only; the three ordinary movement lines outlive their
    // product.
    EXPECT_EQ(Itens(), 3);
}

TEST_F(ExclusaoProduto, CancelarNosContratosDesfazOQueAsRevisoesApagaram)
{
    Item(9, "AC");
    Executa("insert into AATC05ACIT (ACCODIGO, ACITCODIGO, CLCODIGO, PRCODIGO) values (1, 1, '00001', 'P1')");
    Abre();
    // The contracts are asked about after the AC lines have been deleted, so cancelling here has
    // something to undo.
    tela->AnswerQuestion("Cancelar", "contratos de assistência técnica");
    EXPECT_THROW(Q().Delete(), db::EAbort);
    // The commit comes before the counts on purpose: a delete left pending in the transaction
    // would become permanent here and show as a missing row.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Itens("and SERIE = 'AC'"), 1);
    EXPECT_EQ(Conta("AATC05ACIT"), 1);
    EXPECT_EQ(Conta("ACEC1101"), 1);
}

TEST_F(ExclusaoProduto, AsReferenciasConfirmadasSaemComOProduto)
{
    // P1 is a component of KIT in this row and the composed product in the next. The question
    // counts 1 composition, but both rows have to disappear.
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMGENERICO) values ('KIT', 1, 'P1', 'N')");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMGENERICO) values ('P1', 1, 'PECA', 'N')");
    Executa("insert into AUGM2101 (FORNECEDOR, PRODUTO) values ('00001', 'P1')");
    Abre();
    tela->AnswerQuestion("Continuar", "Produto consta em 1 composições de produtos no sistema de produção")
        .AnswerQuestion("Continuar", "Produto possui relação com 1 fornecedores");
    Q().Delete();
    EXPECT_EQ(Conta("AGPC03CM"), 0);
    EXPECT_EQ(Conta("AUGM2101"), 0);
    // No scripted answer is left over, so both questions were really asked.
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ExclusaoProduto, OPaiDeUmaGradeComFilhasERecusadoAntesDaRevisao)
{
    Empresa("PRGRADE = 'M'");
    // The movement would make the review ask its question. As the grade message is the only one
    // shown, the refusal came before it.
    Item(1, "1");
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO) values (1, 'P1')");
    Abre();
    EXPECT_THROW(Q().Delete(), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Você deve deletar primeiro as caracteristicas \"Filhas\" para depois "
                                                "excluir o produto \"Pai\""});
    EXPECT_EQ(Conta("ACEC1101"), 1);
}

TEST_F(ExclusaoProduto, ASenhaDeExclusaoErradaRecusa)
{
    // The company record keeps a hash of the password, while the answers below give the plain text
    // typed by the user.
    Empresa("SENHAEXCLUSAOPRODUTO = '" + os::HashPassword("apaga", 1000) + "'");
    Abre();
    tela->AnswerPassword("outra");
    EXPECT_THROW(Q().Delete(), db::EAbort);
    EXPECT_EQ(tela->History().first().title, "Senha de Exclusão de Produtos");
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    // A wrong password does not block the next attempt: the same loaded product is deleted once
    // the right one is given.
    tela->AnswerPassword("apaga");
    Q().Delete();
    EXPECT_EQ(Conta("ACEC1101"), 0);
}

} // namespace
