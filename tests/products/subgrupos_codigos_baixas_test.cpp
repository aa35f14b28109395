// Subgroups, bar codes that stand for a quantity, receivable write-off rows and the city lists.
#include "BancoProdutos.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

namespace {

class Subgrupos : public BancoProdutos {
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')");
        for (const char* s : {"(1, '001', '7', 'PREGOS')", "(2, '001', '5', 'ARRUELAS')", "(3, '002', '9', 'OUTRO')"})
            Executa(QString("insert into ACEC12SG (SGCODIGO, GRCODIGO, SGNUMERO, SGDESCRICAO) values ") + s);
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, SGCODIGO) values ('000001', 'PREGO 10', 1)");
        quGrupo->Open();
    }
};

TEST_F(Subgrupos, SemNumeroVemDepoisDoMaiorDoGrupo)
{
    TDmUG& u = Ug();
    u.AbreSubGrupo("001");
    u.QuSubGrupo.Insert();
    EXPECT_EQ(u.QuSubGrupo.FieldByName("GRCODIGO").AsString(), "001");
    EXPECT_EQ(u.QuSubGrupo.FieldByName("SGATIVO").AsString(), "S");
    u.QuSubGrupo.FieldByName("SGDESCRICAO").SetAsString("PARAFUSOS");
    u.QuSubGrupo.Post();
    EXPECT_EQ(Valor("select SGNUMERO || '/' || SGCODIGO from ACEC12SG where SGDESCRICAO = 'PARAFUSOS'").toString(), "8/4");
    EXPECT_EQ(Auditoria(), QStringList{"Alterou SubGrupo 4| NOME:PARAFUSOS|ACEC12SG|4"});
}

TEST_F(Subgrupos, Recusas)
{
    TDmUG& u = Ug();
    u.AbreSubGrupo("001");
    struct Caso { const char* nome; std::function<void()> acao; const char* mensagem; };
    const Caso casos[] = {
        {"sem_descricao", [&] { u.QuSubGrupo.Insert(); u.QuSubGrupo.Post(); }, "Você deve informar a descrição"},
        {"sem_grupo",
         [&] {
             u.QuSubGrupo.Insert();
             u.QuSubGrupo.FieldByName("SGDESCRICAO").SetAsString("X");
             u.QuSubGrupo.FieldByName("GRCODIGO").Clear();
             u.QuSubGrupo.Post();
         },
         "Você deve informar o grupo a qual pertence este subgrupo"},
        {"numero_de_usado",
         [&] {
             ASSERT_TRUE(u.QuSubGrupo.Locate("SGCODIGO", 1));
             u.QuSubGrupo.Edit();
             u.QuSubGrupo.FieldByName("SGNUMERO").SetAsString("70");
             u.QuSubGrupo.Post();
         },
         "SubGrupo já está sendo utilizado em um produto.\rNão é possível modificar a numeração.\rOperação abortada."},
        {"usado_nao_sai",
         [&] {
             ASSERT_TRUE(u.QuSubGrupo.Locate("SGCODIGO", 1));
             u.QuSubGrupo.Delete();
         },
         "SubGrupo já está sendo utilizado em um produto.\rOperação abortada."},
    };
    for (const Caso& c : casos) {
        tela->Clear();
        try {
            c.acao();
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(tela->MessageTexts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.nome;
        if (u.QuSubGrupo.State() != db::DataSetState::dsBrowse)
            u.QuSubGrupo.Cancel();
    }
    EXPECT_EQ(Valor("select SGNUMERO from ACEC12SG where SGCODIGO = 1").toString(), "7");
    EXPECT_EQ(Conta("ACEC12SG"), 3);
    // a subgroup no product uses takes a new number
    ASSERT_TRUE(u.QuSubGrupo.Locate("SGCODIGO", 2));
    u.QuSubGrupo.Edit();
    u.QuSubGrupo.FieldByName("SGNUMERO").SetAsString("50");
    u.QuSubGrupo.Post();
    EXPECT_EQ(Valor("select SGNUMERO from ACEC12SG where SGCODIGO = 2").toString(), "50");
}

TEST_F(Subgrupos, NovoSubgrupoGravaOGrupoEmDigitacaoAntes)
{
    quGrupo->Insert();
    quGrupo->FieldByName("CODIGO").SetAsString("003");
    quGrupo->FieldByName("DESCRICAO").SetAsString("TINTAS");
    TDmUG& u = Ug();
    u.AbreSubGrupo("003");
    u.QuSubGrupo.Insert();
    EXPECT_EQ(u.QuSubGrupo.FieldByName("GRCODIGO").AsString(), "003");
    u.QuSubGrupo.FieldByName("SGDESCRICAO").SetAsString("ACRILICAS");
    u.QuSubGrupo.Post();
    EXPECT_EQ(quGrupo->State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1201 where CODIGO = '003'").toString(), "TINTAS");
    EXPECT_EQ(Valor("select SGNUMERO from ACEC12SG where SGDESCRICAO = 'ACRILICAS'").toString(), "1");
}

TEST_F(Subgrupos, GrupoRecusadoNaoImpedeOSubgrupo)
{
    ASSERT_TRUE(quGrupo->Locate("CODIGO", "001"));
    quGrupo->Edit();
    quGrupo->FieldByName("DESCRICAO").Clear();
    TDmUG& u = Ug();
    u.AbreSubGrupo("001");
    u.QuSubGrupo.Insert();
    u.QuSubGrupo.FieldByName("SGDESCRICAO").SetAsString("BUCHAS");
    u.QuSubGrupo.Post();
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Grupo sem descrição"});
    EXPECT_EQ(quGrupo->State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Conta("ACEC12SG", "where SGDESCRICAO = 'BUCHAS' and GRCODIGO = '001'"), 1);
}

class CodigosDeBarras : public BancoProdutos {};

TEST_F(CodigosDeBarras, NovaLinhaDoProdutoAtualComQuantidadeZero)
{
    quProdutos->Append();
    quProdutos->FieldByName("CODIGO").SetAsString("000001");
    quProdutos->Post();
    TDmUG& u = Ug();
    u.AbreCBQ("000001");
    db::Query& q = u.QuProdCBQ;
    q.Insert();
    EXPECT_EQ(q.FieldByName("PRCODIGO").AsString(), "000001");
    EXPECT_FALSE(q.FieldByName("CBQQUANTIDADE").IsNull());
    EXPECT_EQ(q.FieldByName("CBQQUANTIDADE").AsFloat(), 0.0);
    q.FieldByName("CBQEAN").SetAsString("7891000100103");
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar a quantidade");
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    q.FieldByName("CBQEAN").Clear();
    q.FieldByName("CBQQUANTIDADE").SetAsFloat(12);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o código EAN");
    q.FieldByName("PRCODIGO").Clear();
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o código do produto");
    q.FieldByName("PRCODIGO").SetAsString("000001");
    q.FieldByName("CBQEAN").SetAsString("7891000100103");
    q.Post();
    EXPECT_EQ(Valor("select CBQCODIGO from ACEC11CBQ").toInt(), 1);
    EXPECT_EQ(Valor("select CBQQUANTIDADE from ACEC11CBQ").toDouble(), 12.0);
    q.Delete();
    EXPECT_EQ(Conta("ACEC11CBQ"), 0);
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Cód. EAN 7891000100103| Quant:12|ACEC11CBQ|1",
                                        "Deletou Cód. EAN 1/7891000100103-12||ACEC11CBQ|"}));
}

class BaixasReceber : public BancoProdutos {};

TEST_F(BaixasReceber, SoComOVencimentoRecebeAsChavesPadraoEFicaGravada)
{
    db::Query& q = Ug().quReceberBX;
    q.Open();
    q.Insert();
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate(2026, 5, 10), QTime(0, 0)));
    q.Post();
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO || '/' || SEQUENCIA || '/' || SITUACAO || '/' || CRNOSSONUMERO "
                    "from ACRC50BX").toString(),
              "000000/0/0/00000000000000000000");
    EXPECT_TRUE(Auditoria().isEmpty());
    q.Delete();
    EXPECT_EQ(Conta("ACRC50BX"), 0);
}

// A cancelled edit drops only the row's own changes; work other rules left on the main transaction stays.
TEST_F(BaixasReceber, CancelarUmaEdicaoNaoDesfazOutroTrabalhoDaTransacao)
{
    Executa("insert into ACRC50BX (NUMERO_DOCUMENTO, SEQUENCIA, SITUACAO, CRNOSSONUMERO) values ('000010', 1, 2, '99')");
    quMov->Append();
    quMov->FieldByName("DOCUMENTO").SetAsString("000123");
    quMov->FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    for (const char* c : {"LOCAL_DOC", "OPERACAO_DOC", "SERIE_DOC", "COD_CLI"})
        quMov->FieldByName(c).SetAsString("1");
    quMov->Post();
    TDmUG& u = Ug();
    u.AbreSaidaDocsRef();
    u.quSaidaDocsRef.Insert();
    u.quSaidaDocsRef.FieldByName("DFRTIPO").SetAsString("9");
    u.quSaidaDocsRef.Post();
    u.quReceberBX.Open();
    u.quReceberBX.Edit();
    u.quReceberBX.FieldByName("CRNOSSONUMERO").SetAsString("77");
    u.quReceberBX.Cancel();
    EXPECT_EQ(u.quReceberBX.FieldByName("CRNOSSONUMERO").AsString(), "99");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEM14DFR"), 1);
    EXPECT_EQ(Valor("select CRNOSSONUMERO from ACRC50BX").toString(), "99");
}

class ListasDeCidades : public BancoProdutos {};

TEST_F(ListasDeCidades, CidadesESemIdentificadorNuncaRegioes)
{
    for (const char* c : {"('0001', 'TUPA', 'SP', 'C')", "('0002', 'BAURU', 'SP', null)", "('0003', 'OESTE', 'SP', 'R')",
                          "('0004', 'ASSIS', 'SP', ' ')", "('0005', 'MARILIA', 'SP', '')"})
        Executa(QString("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCID) values ") + c);
    TDmUG& u = Ug();
    u.CarregaCidadeCombo();
    for (db::Query* q : {&u.quCidades, &u.QuCidadesAux})
        EXPECT_EQ(Coluna(*q, "NOME"), (QStringList{"ASSIS", "BAURU", "MARILIA", "TUPA"})) << q->Name.toStdString();
    EXPECT_EQ(u.quCidades.FieldByName("ESTADO").DisplayLabel, "UF");
    EXPECT_EQ(u.QuCidadesAux.FieldByName("ESTADO").DisplayLabel, "");
}

} // namespace
