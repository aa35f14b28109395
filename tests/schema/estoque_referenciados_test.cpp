// Companion items made, followed and removed with their main item.
#include "BancoEsquema.h"
#include "schema/catalogue/itens_referenciados.h"
#include <memory>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

using namespace schema;

namespace teste {

class ItensReferenciados : public BancoEsquema {
protected:
    // The manual upgrade window's line over the new database; the new database alone when false.
    virtual bool LinhaManual() const { return true; }
    void SetUp() override
    {
        BancoEsquema::SetUp();
        e().Ctx().MostraSQLDetectado = [this](const QString& rotulo, const QString& sql) {
            mostrados << rotulo + " " + sql.section('\n', 0, 0);
        };
        if (LinhaManual())
            CriarSTPBaixaItemReferente(e());
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        for (const char* sql : {
                 "update or insert into EA (CODIGO, PRBAIXAREFERENTE) values ('01', 'S')",
                 "update or insert into EA (CODIGO, PRBAIXAREFERENTE) values ('02', 'N')",
                 "insert into ACEC1101 (CODIGO, PRCODIGOALTERNATIVO, PRQUANTIDADEREFERENTE) values ('P', 'Q', 3)",
                 "insert into ACEC1101 (CODIGO, PRCODIGOALTERNATIVO) values ('R', '')",
                 "insert into ACEC1101 (CODIGO) values ('Q')"})
            copia->Exec(sql);
    }
    void Item(int seq, const char* produto, double qtd, const char* local = "01", const char* serie = "1")
    {
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                            " QUNATIDADEPRODUTO) values (1, '00001', 5, '%1', %2, '%3', '%4', %5)")
                        .arg(serie).arg(seq).arg(local).arg(produto).arg(qtd));
    }
    QString Itens()
    {
        QStringList v;
        for (int i = 1;; ++i) {
            const QVariant x = copia->Scalar(QString(
                "select SEQUENCIA || ' ' || CODIGOPRODUTO || ' ' || cast(QUNATIDADEPRODUTO as integer) || ' ' ||"
                " coalesce(cast(MEITREFERENCIASEQUENCIA as varchar(10)), '-') || ' ' || coalesce(OBSERVACAO_PRODUTO, '-')"
                " from ACEM14IT order by MELOCAL, SERIE, SEQUENCIA rows %1 to %1").arg(i));
            if (!x.isValid() || x.isNull())
                break;
            v << x.toString();
        }
        return v.join(", ");
    }
    // The companion is made with its item, follows its quantity, goes with it, and a new product on the item
    // takes it away.
    void CicloDoCompanheiro()
    {
        Item(1, "P", 2);
        EXPECT_EQ(Itens(), "1 P 2 2 -, 2 Q 6 1 COLECAO FECHADA");
        copia->Exec("update ACEM14IT set QUNATIDADEPRODUTO = 4 where SEQUENCIA = 1");
        EXPECT_EQ(Itens(), "1 P 4 2 -, 2 Q 12 1 COLECAO FECHADA");
        copia->Exec("delete from ACEM14IT where SEQUENCIA = 1");
        EXPECT_EQ(Itens(), "");

        // a new product on the item removes its companion and makes none
        Item(1, "P", 1);
        copia->Exec("update ACEM14IT set CODIGOPRODUTO = 'Q' where SEQUENCIA = 1");
        EXPECT_EQ(Itens(), "1 Q 1 2 -");
        copia->Exec("delete from ACEM14IT");

        // deleting the companion itself touches nothing else
        Item(1, "P", 1);
        copia->Exec("delete from ACEM14IT where SEQUENCIA = 2");
        EXPECT_EQ(Itens(), "1 P 1 2 -");
    }
    QStringList mostrados;   // the statements shown to the developer
};

TEST_P(ItensReferenciados, CompanheiroNasceMudaEMorreComOItem)
{
    EXPECT_EQ(avisos.first(), "Triggers excluidas");
    EXPECT_EQ(avisos.last(), "Operação efetuada com sucesso! TRIGGER TR_MEITDELETAITEMREFERENTE Criada.");
    // each trigger's script before it runs
    EXPECT_EQ(mostrados, (QStringList{
        "[CriarSTPBaixaItemReferente] CREATE OR ALTER TRIGGER TR_MEITINSERIITEMREFERENTE FOR ACEM14IT ACTIVE BEFORE INSERT POSITION 0",
        "[CriarSTPBaixaItemReferente] CREATE OR ALTER TRIGGER TR_MEITALTERAITEMREFERENTE FOR ACEM14IT ACTIVE BEFORE UPDATE POSITION 0",
        "[CriarSTPBaixaItemReferente] CREATE OR ALTER TRIGGER TR_MEITDELETAITEMREFERENTE FOR ACEM14IT ACTIVE BEFORE DELETE POSITION 0"}));
    CicloDoCompanheiro();
}

// A new database has the whole set from the chain, without the manual line.
class ItensReferenciadosBancoNovo : public ItensReferenciados {
protected:
    bool LinhaManual() const override { return false; }
};

TEST_P(ItensReferenciadosBancoNovo, CompanheiroSegueOItemSemALinhaManual)
{
    for (const char* t : {"TR_MEITINSERIITEMREFERENTE", "TR_MEITALTERAITEMREFERENTE", "TR_MEITDELETAITEMREFERENTE"})
        EXPECT_EQ(Inteiro(QString("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME = '%1' and "
                                  "RDB$RELATION_NAME = 'ACEM14IT' and coalesce(RDB$TRIGGER_INACTIVE, 0) = 0").arg(t)),
                  1) << t;
    CicloDoCompanheiro();
}

// Two stations write one document at the same time: the second one's companion skips the numbers the
// first one holds and not yet committed, instead of failing the item.
TEST_P(ItensReferenciados, DuasEstacoesNoMesmoDocumento)
{
    Item(1, "P", 1);   // item 1 and its companion 2, committed
    auto estacao = [&](const char* nome) {
        auto t = std::make_unique<db::Transaction>(bancoPtr, nome);
        t->Params = QStringList{"read_committed", "rec_version", "nowait"};
        t->StartTransaction();
        return t;
    };
    auto t1 = estacao("ESTACAO1");
    auto t2 = estacao("ESTACAO2");
    auto inserir = [&](db::Transaction& t, int seq) {
        db::Query q(bancoPtr, &t);
        q.SetSQLText(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                             " QUNATIDADEPRODUTO) values (1, '00001', 5, '1', %1, '01', 'P', 1)").arg(seq));
        q.ExecSQL();
    };
    inserir(*t1, 3);   // its companion takes 4
    inserir(*t2, 5);   // sees only 1 and 2: 3 and 4 are held, 5 is the item itself
    t2->Commit();
    t1->Commit();
    EXPECT_EQ(Itens(), "1 P 1 2 -, 2 Q 3 1 COLECAO FECHADA, 3 P 1 4 -, 4 Q 3 3 COLECAO FECHADA, 5 P 1 6 -,"
                       " 6 Q 3 5 COLECAO FECHADA");
}

// A trigger that cannot be made is reported with the server's own cause, and the routine goes on with the next.
TEST_P(ItensReferenciadosBancoNovo, FalhaDeUmObjetoMostraACausaDoServidor)
{
    // a table holding the update procedure's name: the server refuses the procedure
    copia->Exec("drop trigger TR_MEITALTERAITEMREFERENTE");
    copia->Exec("drop procedure SPALTERAACEM14ITREFERENTE");
    copia->Exec("create table SPALTERAACEM14ITREFERENTE (A integer)");
    Novo();
    avisos.clear();
    CriarSTPBaixaItemReferente(e());
    const QString prefixo = "2) Não foi possível Criar STP. Causa do Erro ";
    QString falha;
    for (const QString& a : avisos)
        if (a.startsWith(prefixo))
            falha = a.mid(prefixo.size());
    EXPECT_FALSE(falha.trimmed().isEmpty()) << avisos.join('\n').toStdString();
    EXPECT_NE(falha, "SPALTERAACEM14ITREFERENTE");
    EXPECT_TRUE(avisos.contains("Operação efetuada com sucesso! STP: SPDELETAACEM14ITREFERENTE"));
    EXPECT_EQ(avisos.last(), "Operação efetuada com sucesso! TRIGGER TR_MEITDELETAITEMREFERENTE Criada.");
}

TEST_P(ItensReferenciados, SemCompanheiro)
{
    Item(1, "P", 2, "02");        // branch without the option
    Item(1, "P", 2, "01", "AC");  // a count
    Item(2, "R", 2);              // empty alternative
    copia->Exec("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                " OBSERVACAO_PRODUTO) values (1, '00001', 5, '1', 7, '01', 'P', 'COLECAO FECHADA')");
    EXPECT_EQ(Inteiro("select count(*) from ACEM14IT"), 4);
}

TEST_P(ItensReferenciados, VersaoDoisNaoRecria)
{
    const QStringList uma = Metadados();
    AtualizaTriggerSPINSERIACEM14ITREFERENTE(Novo());
    AtualizaTriggerTR_MEITINSERIITEMREFERENTE(e());
    EXPECT_EQ(Metadados(), uma);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, ItensReferenciados, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Dialetos, ItensReferenciadosBancoNovo, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
