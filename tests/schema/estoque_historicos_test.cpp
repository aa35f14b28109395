// Price history and sales-order situation history written by their triggers.
#include "BancoEsquema.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/historicos.h"
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

using namespace schema;

namespace teste {

class Historicos : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        CriarTabelaACECE11HP(e());
        // Adding a column that already exists is an error, so the catalogue is asked first. The
        // column has to be there before the price triggers are created, since they write the
        // operation letter into it.
        if (Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC11HP'"
                    " and rdb$field_name = 'HPOPERACAO'") == 0)
            copia->Exec("alter table ACEC11HP add HPOPERACAO VARCHAR(1)");   // the yearly step adds it
        CriarTabelaSalvaEstoqueLocal(e());
        // The trigger on ACEC11PO records these three prices, so they too must exist before it is
        // created.
        for (const char* c : {"POPRECOCUSTO", "POPRECOVENDA", "POPRECOMEDIO"})     // the 2012 layout adds them
            if (Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC11PO'"
                                " and rdb$field_name = '%1'").arg(c)) == 0)
                copia->Exec(QString("alter table ACEC11PO add %1 DOUBLE PRECISION").arg(c));
        Novo();
        CriarTriggerTR_ACEC1101_HP(e());
        CriarTriggerTR_ACEC11PO_HP(e());
        CriarTabelaAATC01ASHS(e());
        CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO(e());
        e().CommitRetaining();
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
    }
    // Returns a single column, one row per query, so callers concatenate their fields in SQL. A
    // null ends the list like a missing row does, and the query needs a fixed order for the row
    // numbers to be stable.
    QString Linhas(const QString& sql)
    {
        QStringList v;
        for (int i = 1;; ++i) {
            const QVariant x = copia->Scalar(sql + QString(" rows %1 to %1").arg(i));
            if (!x.isValid() || x.isNull())
                break;
            v << x.toString().trimmed();
        }
        return v.join(", ");
    }
    // Shows each history row as id, field, old>new, operation and branch. In SQL a null operand
    // makes the whole concatenation null, which would end the list early; hence the coalesce on
    // prices and branch. HPCODIGO gives the order of writing.
    QString Precos()
    {
        return Linhas("select HPID || ' ' || HPCAMPO || ' ' || coalesce(cast(HPVALORANTERIOR as integer), 0) || '>' ||"
                      " coalesce(cast(HPVALORNOVO as integer), 0) || ' ' || HPOPERACAO || ' ' || coalesce(LECODIGO, '-')"
                      " from ACEC11HP order by HPCODIGO");
    }
};

TEST_P(Historicos, MudancaDePrecoEscreveUmaLinha)
{
    copia->Exec("insert into ACEC1101 (CODIGO, PCO_VENDA) values ('P1', 10)");
    // An insert records five price fields, although only PCO_VENDA was given a value. HPID 1 marks
    // rows from the product table, 2 those from ACEC11PO.
    EXPECT_EQ(Inteiro("select count(*) from ACEC11HP where HPOPERACAO = 'I' and HPID = 1 and PRCODIGO = 'P1'"), 5);
    copia->Exec("delete from ACEC11HP");
    copia->Exec("update ACEC1101 set PCO_VENDA = 12 where CODIGO = 'P1'");
    EXPECT_EQ(Precos(), "1 PCO_VENDA 10>12 U -");
    EXPECT_EQ(Valor("select HPUSUARIO from ACEC11HP"), "SYSDBA");
    // An update that touches no price must add nothing, so the count stays at the one row from
    // before.
    copia->Exec("update ACEC1101 set DESCRICAO = 'Outro' where CODIGO = 'P1'");
    EXPECT_EQ(Inteiro("select count(*) from ACEC11HP"), 1);

    copia->Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOCUSTO) values ('P1', '01', 4)");
    // Clears what the insert recorded, so that only the rows of the following delete are left.
    // Those cover all three prices, with unset ones shown as 0>0.
    copia->Exec("delete from ACEC11HP");
    copia->Exec("delete from ACEC11PO");
    EXPECT_EQ(Precos(), "2 POPRECOCUSTO 4>0 D 01, 2 POPRECOVENDA 0>0 D 01, 2 POPRECOMEDIO 0>0 D 01");
}

TEST_P(Historicos, MudancaDeSituacaoEscreveUmaLinha)
{
    const QString sit = "select ASCODIGOANTERIOR || '>' || ASCODIGONOVO from AATC01ASHS order by HSCODIGO";
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, ASCODIGO) values ('P100', 3)");
    // A new order has no earlier situation, which is recorded as 0.
    EXPECT_EQ(Linhas(sit), "0>3");
    copia->Exec("update AVEC8501 set ASCODIGO = 5");
    EXPECT_EQ(Linhas(sit), "0>3, 3>5");
    // Naming ASCODIGO in the update is not enough: 5 to 5 is no change and writes no row.
    copia->Exec("update AVEC8501 set ASCODIGO = 5, VELOCAL = '01'");
    EXPECT_EQ(Linhas(sit), "0>3, 3>5");
    EXPECT_EQ(Valor("select distinct HSID || ' ' || NUMERO_PEDIDO || ' ' || USUARIO from AATC01ASHS"), "1 P100 SYSDBA");
    // The history does not outlive its order: deleting the order removes its rows.
    copia->Exec("delete from AVEC8501");
    EXPECT_EQ(Inteiro("select count(*) from AATC01ASHS"), 0);
}

TEST_P(Historicos, CriadoresDuasVezesNadaMudam)
{
    // SetUp has already run the creators once, so this is the state after one run; the second run
    // below must leave it identical.
    const QStringList uma = Metadados();
    Novo();
    CriarTabelaACECE11HP(e());
    CriarTriggerTR_ACEC1101_HP(e());
    CriarTriggerTR_ACEC11PO_HP(e());
    CriarTabelaAATC01ASHS(e());
    CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO(e());
    EXPECT_EQ(Metadados(), uma);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Historicos, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
