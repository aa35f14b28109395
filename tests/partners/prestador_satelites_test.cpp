// The partner's satellites: supplier status, product lines, descendant sellers, routes and seller types.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks the tables that hang from a partner, with supplier 00012 loaded before each database
// test. LinhasDeTodoCaso supplies its row and SetUp loads it once the base is ready, so the order
// inside SetUp matters. Each test opens or loads one satellite query, appends to it and reads the
// result back from the table or the audit. The seller type functions at the end are plain text
// lookups and need no database.
class SatelitesPrestador : public BancoParceiros {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00012', 'FORNECEDOR', 'F')");
    }
    void SetUp() override
    {
        BancoParceiros::SetUp();
        P().CarregaPrestador("00012");
    }
};

TEST_F(SatelitesPrestador, StatusCodigoQuatroDigitosEDuplicado)
{
    db::Query& s = P().quStatusFornec;
    s.Open();
    s.Append();
    s.FieldByName("CODIGO").SetText("7");
    EXPECT_EQ(s.FieldByName("CODIGO").AsString(), "0007");
    // The refused letter leaves 0007 in the field, which is the code saved below.
    EXPECT_THROW(s.FieldByName("CODIGO").SetText("A"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código deve ser um número inteiro");
    EXPECT_THROW(s.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Descrição não preenchida.");
    // The aborted Post kept the row in insert state, so filling the description is enough to save
    // it.
    s.FieldByName("DESCRICAO").SetAsString("ATIVO");
    s.Post();
    EXPECT_EQ(Auditoria().last(), "Alterou Cadastro de Status|Codigo/Nome : 0007-ATIVO|augc1501|");
    s.Append();
    s.FieldByName("CODIGO").SetText("7");
    s.FieldByName("DESCRICAO").SetAsString("OUTRO");
    // "7" becomes 0007 again, and the repeated code is only noticed at Post.
    EXPECT_THROW(s.Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Status já cadastrado."));
}

TEST_F(SatelitesPrestador, LinhasDoFornecedorEExclusaoSemCommit)
{
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO) values (40, 'ZINCO', '00099')");
    // An empty code with false loads nothing; with true, further down, it loads the lines of every
    // supplier.
    P().CarregaLinhaFornecedor("", false);
    EXPECT_EQ(P().quPrestLinha.RecordCount(), 0);
    P().CarregaLinhaFornecedor("00012", false);
    db::Query& l = P().quPrestLinha;
    l.Append();
    EXPECT_EQ(l.FieldByName("FOCODIGO").AsString(), "00012");
    l.FieldByName("LBDESCRICAO").SetAsString("ACO");
    l.Post();
    // Numbering runs over the whole table: 40 belongs to supplier 00099, so the next line is 41.
    EXPECT_EQ(Valor("select LBCODIGO from AUGC05LB where FOCODIGO = '00012'").toInt(), 41);
    P().CarregaLinhaFornecedor("", true);
    EXPECT_EQ(P().quPrestLinha.RecordCount(), 2);
    // ACO comes first despite its higher code, so it is the line the Delete removes.
    EXPECT_EQ(P().quPrestLinha.FieldByName("LBDESCRICAO").AsString(), "ACO");
    P().quPrestLinha.Delete();
    EXPECT_EQ(Auditoria().last(), "Deletou Linha Fornecedor|Desc.:ACO|AUGC05LB|");
    EXPECT_EQ(Conta("AUGC05LB"), 2);   // committed with the next commit of the main transaction
    // Makes the delete permanent and keeps the transaction open; only then does Conta drop from 2
    // to 1.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AUGC05LB"), 1);
}

TEST_F(SatelitesPrestador, DescendentesERotas)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00013', 'SUBORDINADO', 'V')");
    GravaCliente("00001", "CLIENTE");
    P().CarregaPrestadorItem("00012");
    db::Query& it = P().quPrestIt;
    it.Append();
    it.FieldByName("FOCODIGODESCENDENTE").SetAsString("00013");
    EXPECT_EQ(it.FieldByName("FNOME").AsString(), "SUBORDINADO");
    it.Post();
    // Number 1 joined to owner 00012 reads "100012".
    EXPECT_EQ(Valor("select VDCODIGO || FOCODIGO from AUGC05VD").toString(), "100012");

    P().CarregaRotaVendedor("00012");
    db::Query& r = P().quRotasVendedor;
    r.Append();
    EXPECT_EQ(r.FieldByName("FOROCODIGO").AsInteger(), 1);
    // Cleared on purpose: the save has to put back the seller the routes were loaded for.
    r.FieldByName("FOCODIGO").Clear();
    r.FieldByName("CLCODIGO").SetAsString("00001");
    EXPECT_EQ(r.FieldByName("NOME").AsString(), "CLIENTE");
    r.FieldByName("FORODIASEMANA").SetAsString("3");
    r.FieldByName("FOROTIPO").SetAsString("S");
    // Day 3 is Tuesday, so the week counts from Sunday as 1.
    EXPECT_EQ(r.FieldByName("FORODIASEMANA").DisplayText(), "3 - Terça");
    EXPECT_EQ(r.FieldByName("FOROTIPO").DisplayText(), "S - Semanal");
    r.Post();
    EXPECT_EQ(Valor("select FOCODIGO from AUGC05FORO").toString(), "00012");
}

TEST(TiposVendedor, NomesELista)
{
    EXPECT_EQ(RetornaFOVENDEDORTIPO("E"), "Externo");
    // The letter is case sensitive, and an unknown one gives an empty text.
    EXPECT_EQ(RetornaFOVENDEDORTIPO("e"), "");
    EXPECT_EQ(RetornaFOVENDEDORTIPOLista(), "Externo\rInterno\rAmbos\rSupervisor\rGerente\rDiretor");
    // Six names need five separators, so none trails at the end.
    EXPECT_EQ(RetornaFOVENDEDORTIPOLista().count('\r'), 5);
}

} // namespace
