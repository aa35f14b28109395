// The document model from the series, and the loyalty points written by order items, receivable postings
// and document items, with their install and removal by mode.
#include "BancoEsquema.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/pontuacao.h"
#include "schema/catalogue/razao_receber.h"
#include <string>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

class Pontuacao : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        CriarTabelaAUGC03VP(e());
        CriarTabelaACRC50LC(e());
        // what the 2016 and 2018 steps add to the point ledger
        e().CriarCampoTabela("AUGC03VP", "DOCSEQUENCIA INTEGER", "FK-ACEM14IT");
        e().CriarCampoTabela("AUGC03VP", "CRLCSEQUENCIA INTEGER", "FK ACRC50LC");
        e().CriarCampoTabela("AUGC03VP", "VPMOTIVO VARCHAR(255)", "Motivo do registro");
        // a point row written before the feature had its generator
        copia->Exec("insert into AUGC03VP (VPCODIGO, CLCODIGO) values (7, 'C0')");
        CriaTriggerPontuacao(Novo(), 1);
        ASSERT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
        for (const char* sql : {
                 "update or insert into EA (CODIGO, UGCONTROLEPONTUACAO, UGVALORPONTOS) values ('01', 1, 0.5)",
                 "update or insert into EA (CODIGO, UGCONTROLEPONTUACAO, UGVALORPONTOS) values ('02', 2, 0.5)",
                 "insert into AFVT0101 (CODIGO, TVTIPOESPECIFICO) values ('R1', 'R')",
                 "insert into AFVT0101 (CODIGO, TVTIPOESPECIFICO) values ('N1', 'N')",
                 "insert into ACEC1101 (CODIGO, PRFATORPONTUCAOTROCA) values ('P1', 2)",
                 "insert into AUGC0301 (CODIGO_CLIENTE, CLFATORPONTUCAO) values ('C1', 3)"})
            copia->Exec(sql);
    }
    QString Pontos() { return Linhas("select VPCODIGO, VPPONTOSCREDITO, VPPONTOSDEBITO from AUGC03VP order by VPCODIGO"); }
};

TEST_P(Pontuacao, ModeloDoDocumentoPelaSerie)
{
    CriarTriggerAcem1401Modelo(e());
    const QStringList uma = Metadados();
    CriarTriggerAcem1401Modelo(Novo());
    EXPECT_EQ(Metadados(), uma);
    struct Caso {
        const char* serie;
        const char* modelo;     // as typed; nullptr for none
        const char* esperado;   // "-" when it stays empty
    } casos[] = {{"S1", nullptr, "55"}, {"E", "", "55"}, {"CN", nullptr, "08"}, {"1", nullptr, "01"},
                 {"03", nullptr, "2D"}, {"RZ", nullptr, "2D"}, {"X", nullptr, "-"}, {"S1", "01", "01"}};
    int documento = 0;
    for (const Caso& c : casos) {
        ++documento;
        copia->Exec(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, MEMODELO)"
                            " values (%1, '%2', '01', '00001', 5, %3)")
                        .arg(documento).arg(c.serie).arg(c.modelo ? QString("'%1'").arg(c.modelo) : QString("null")));
        EXPECT_EQ(Linhas(QString("select MEMODELO from ACEM1401 where DOCUMENTO = %1").arg(documento)), c.esperado)
            << c.serie;
    }
    copia->Exec("update ACEM1401 set MEMODELO = '' where DOCUMENTO = 8");
    EXPECT_EQ(Valor("select MEMODELO from ACEM1401 where DOCUMENTO = 8"), "55");
}

TEST_P(Pontuacao, InstalaERemovePeloModo)
{
    const QString gatilhos = "select count(*) from rdb$triggers where rdb$trigger_name in"
                             " ('TR_AVEC85IT_PONTUACAO_1', 'TR_ACRC50LC_PONTUACAO_1', 'TR_ACEM14IT_PONTUACAO_1')";
    EXPECT_EQ(Inteiro(gatilhos), 3);
    const QStringList instalado = Metadados();
    CriaTriggerPontuacao(Novo(), 2);   // a later save changes nothing
    EXPECT_EQ(Metadados(), instalado);
    CriaTriggerPontuacao(Novo(), 7);
    EXPECT_EQ(Metadados(), instalado);
    CriaTriggerPontuacao(Novo(), 0);
    e().CommitRetaining();
    EXPECT_EQ(Inteiro(gatilhos), 0);
    CriaTriggerPontuacao(Novo(), 0);   // nothing left to drop
    CriaTriggerPontuacao(Novo(), 1);
    EXPECT_EQ(Metadados(), instalado);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.join('\n').toStdString();
}

TEST_P(Pontuacao, ItensDoPedidoPorModo)
{
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, TABELA_VENCIMENTO) values ('V1', '01', 'R1')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, TABELA_VENCIMENTO) values ('V2', '01', 'N1')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('V3', '02')");
    const QString item = "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT,"
                         " VEITFATORPONTUACAO, VEITPONTOSUTILIZADOS) values ('%1', %2, 'P1', %3, %4, %5, 2, %6)";
    // mode 1: points used only on a payment term of kind "R"
    copia->Exec(item.arg("V1").arg(1).arg(2).arg(10).arg(20).arg(0));
    copia->Exec(item.arg("V2").arg(1).arg(2).arg(10).arg(20).arg(9));
    // mode 2: points earned from the product's factor, points used become a discount
    copia->Exec(item.arg("V3").arg(1).arg(2).arg(10).arg(20).arg(10));
    copia->Exec(item.arg("V3").arg(2).arg(0).arg(10).arg(0).arg(4));      // no quantity: no percentage
    EXPECT_EQ(Linhas("select NUMERO_PEDIDO, COD, VEITPONTOSUTILIZADOS, coalesce(VEITPONTOSGERADOS, 0), TOTAL_UNIT,"
                     " coalesce(VEITVALORDESCONTO, 0), DESCONTO from AVEC85IT order by NUMERO_PEDIDO, COD"),
              "V1 1 40 0 20.00 0.00 0.00, V2 1 0 0 20.00 0.00 0.00, V3 1 10 40 15.00 5.00 25.00,"
              " V3 2 4 0 -2.00 2.00 0.00");
}

TEST_P(Pontuacao, LancamentosDoContasAReceberEItensDoDocumento)
{
    const QString lancamento = "insert into ACRC50LC (CRLCSEQUENCIA, CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA,"
                               " CODIGO_FILIAL, CRLCVALOR_CREDITO, CRLCVALOR_DEBITO, CRLC_TIPOLANCAMENTO)"
                               " values (%1, 'C1', 'D1', 1, '01', %2, 0, '%3')";
    copia->Exec(lancamento.arg(1).arg(100).arg("01"));   // issue: no points
    copia->Exec(lancamento.arg(2).arg(40).arg("02"));    // payment: factor 3
    EXPECT_EQ(Pontos(), "7 - -, 8 120.00 0.00");   // numbered after the row already there
    copia->Exec("update ACRC50LC set CRLC_HISTORICO = 'x'");                 // already has its row
    copia->Exec("delete from AUGC03VP where VPCODIGO = 8");
    copia->Exec("update ACRC50LC set CRLC_HISTORICO = 'y' where CRLCSEQUENCIA = 2");   // missing: written again
    EXPECT_EQ(Pontos(), "7 - -, 9 120.00 0.00");
    copia->Exec("delete from ACRC50LC where CRLCSEQUENCIA = 2");
    EXPECT_EQ(Pontos(), "7 - -");

    const QString item = "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, DATA,"
                         " BAIXA, MEITPONTOSUTILIZADOS) values (55, 'C1', 5, '1', %1, '01', '2026-03-01', 'S', %2)";
    copia->Exec(item.arg(1).arg(30));
    EXPECT_EQ(Linhas("select VPPONTOSDEBITO, CLCODIGO, DOCDOCUMENTO, DOCSEQUENCIA, VPMOTIVO from AUGC03VP"
                     " where VPCODIGO > 7"), "30.00 C1 55 1 Lançamento de Débito de Pontos na Saída: 55");
    copia->Exec("update ACEM14IT set MEITPONTOSUTILIZADOS = 12 where SEQUENCIA = 1");
    EXPECT_EQ(Linhas("select VPPONTOSDEBITO from AUGC03VP where VPCODIGO > 7"), "12.00");
    copia->Exec("update ACEM14IT set BAIXA = 'C' where SEQUENCIA = 1");     // cancelled: its debit goes
    EXPECT_EQ(Inteiro("select count(*) from AUGC03VP where VPCODIGO > 7"), 0);
    copia->Exec(item.arg(2).arg(5));
    copia->Exec("delete from ACEM14IT where SEQUENCIA = 2");
    EXPECT_EQ(Inteiro("select count(*) from AUGC03VP where VPCODIGO > 7"), 0);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Pontuacao, ::testing::Values(1, 3),
                         [](const auto& i) { return "Dialeto" + std::to_string(i.param); });

} // namespace teste
