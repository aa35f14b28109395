// Card-brand receivables: fee and tariff, reimbursement dates, the split by product account, payment,
// deletion, and which generation of the triggers the creators leave installed.
#include "BancoTitulos.h"
#include "schema/catalogue/cartoes.h"
#include <string>
#include <QChar>
#include <QString>
#include <QStringList>

namespace teste {

class Cartoes : public BancoTitulos {
protected:
    void SetUp() override
    {
        BancoTitulos::SetUp();
        Exec("update EA set AV_BANDEIRA = 'S' where CODIGO = '01'");
        Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, TAXA, TARIFA, CXCONTA, CXCONTACREDITO, BACODIGO,"
             " DIASEMANAREEMBOLSO) values (1, 0, 2, 2.5, 0.5, '9001', '9002', 7, '')");
        Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, BACODIGO, DIASEMANAREEMBOLSO) values (2, 0, 3, 8, '4')");
        Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, TAXA, BACODIGO) values (3, 0, 1, 2, 9)");
        Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, TAXA, CXCONTA, BACODIGO) values (4, 0, 7, 1, '0', 5)");
        Exec("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2026-12-25')");
        Exec("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (2, 'F', '2027-01-04')");
        Exec("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (3, 'C', '2026-12-23')");
    }
    QString Incluir(int sequencia, int forma, const QString& vencimento, const QString& valor)
    {
        return Erro(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL,"
                            " DATA_EMISSAO, DATA_VENCIMENTO, VALOR_DOCUMENTO, IDCODIGO, CRSERIE) values ('C0001',"
                            " '123', %1, '01', '2026-12-01', '%2', %3, %4, '1')")
                        .arg(sequencia).arg(vencimento, valor).arg(forma));
    }
    QStringList Cartao(int sequencia = 1)
    {
        return Linhas(QString("select IDCODIGO, BACODIGO, CRBAVALOR, CRBAVALORCR, CRBAVALORDESPESAS,"
                              " CRBADATAVENCIMENTO, CRBADATAPAGAMENTO from ACRC50CRBA where SEQUENCIA = %1"
                              " order by CRBACODIGO").arg(sequencia));
    }
    QStringList Previsao(int sequencia = 1)
    {
        return Linhas(QString("select XCCODIGO, XPVALOR, XPDATA, XPTIPO from ACXC94XP where XPID = 'R'"
                              " and CRSEQUENCIA = %1 order by XPCODIGO").arg(sequencia));
    }
};

TEST_P(Cartoes, TaxaETarifaSobreOValor)
{
    ASSERT_EQ(Incluir(1, 1, "2026-12-16", "100"), "");
    EXPECT_EQ(Cartao(), QStringList{"1|7|97.00|100.00|3.00|2026-12-16|null"});
    EXPECT_EQ(Previsao(), (QStringList{"9001|3.00|2026-12-16|-", "9002|100.00|2026-12-16|+"}));
}

TEST_P(Cartoes, DataDeReembolsoPassaFimDeSemanaEFeriado)
{
    struct Caso { const char* nome; int forma; const char* vencimento; const char* reembolso; };
    const Caso casos[] = {
        {"quarta", 1, "2026-12-16", "2026-12-16"},
        {"sabado", 1, "2026-12-19", "2026-12-21"},
        {"domingo", 1, "2026-12-20", "2026-12-21"},
        {"feriado_sexta", 1, "2026-12-25", "2026-12-28"},
        {"sabado_antes_de_feriado", 1, "2027-01-02", "2027-01-05"},
        {"compromisso_nao_e_feriado", 1, "2026-12-23", "2026-12-23"},
        {"dia_da_semana_quarta", 2, "2026-12-17", "2026-12-23"},
    };
    int sequencia = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ++sequencia;
        ASSERT_EQ(Incluir(sequencia, c.forma, c.vencimento, "50"), "");
        EXPECT_EQ(Linhas(QString("select CRBADATAVENCIMENTO from ACRC50CRBA where SEQUENCIA = %1").arg(sequencia)),
                  QStringList{c.reembolso});
    }
}

TEST_P(Cartoes, SemTaxaOCartaoSalvaSemDespesa)
{
    ASSERT_EQ(Incluir(1, 2, "2026-12-16", "50"), "");
    EXPECT_EQ(Cartao(), QStringList{"2|8|50.00|50.00|0.00|2026-12-16|null"});
    EXPECT_EQ(Previsao(), QStringList{});
}

TEST_P(Cartoes, NadaParaParcelaZeroBoletoOuFilialSemControle)
{
    ASSERT_EQ(Incluir(1, 1, "2026-12-16", "0"), "");
    ASSERT_EQ(Incluir(2, 3, "2026-12-16", "100"), "");
    Exec("update EA set AV_BANDEIRA = 'N' where CODIGO = '01'");
    ASSERT_EQ(Incluir(3, 1, "2026-12-16", "100"), "");
    EXPECT_EQ(Inteiro("select count(*) from ACRC50CRBA"), 0);
    EXPECT_EQ(Inteiro("select count(*) from ACXC94XP"), 0);
}

TEST_P(Cartoes, ContaDeDespesaZeroNaoPreve)
{
    ASSERT_EQ(Incluir(1, 4, "2026-12-16", "100"), "");
    EXPECT_EQ(Cartao(), QStringList{"4|5|99.00|100.00|1.00|2026-12-16|null"});
    EXPECT_EQ(Previsao(), QStringList{});
}

TEST_P(Cartoes, PagamentoReconstroiEDataAsLinhas)
{
    ASSERT_EQ(Incluir(1, 1, "2026-12-16", "100"), "");
    const QString codigo = Valor("select CRBACODIGO from ACRC50CRBA");
    Exec("update ACRC5001 set TIPO_DOCUMENTO = '3' where SEQUENCIA = 1");   // not watched
    EXPECT_EQ(Valor("select CRBACODIGO from ACRC50CRBA"), codigo);
    Exec("update ACRC5001 set SITUACAO_DOCUMENTO = '*', DATA_PAGAMENTO = '2026-12-17', VALOR_PAGO = 100"
         " where SEQUENCIA = 1");
    EXPECT_EQ(Cartao(), QStringList{"1|7|97.00|100.00|3.00|2026-12-16|2026-12-17"});
    EXPECT_EQ(Previsao().size(), 2);
    Exec("update ACRC5001 set VALOR_DOCUMENTO = 200 where SEQUENCIA = 1");
    EXPECT_EQ(Cartao(), QStringList{"1|7|194.50|200.00|5.50|2026-12-16|null"});
}

TEST_P(Cartoes, ExclusaoRemoveSuasLinhas)
{
    ASSERT_EQ(Incluir(1, 1, "2026-12-16", "100"), "");
    ASSERT_EQ(Incluir(2, 1, "2026-12-16", "100"), "");
    Exec("update ACRC5001 set CRSERIE = NULL where SEQUENCIA = 2");
    Exec("update ACRC50CRBA set CRSERIE = '' where SEQUENCIA = 2");
    Exec("delete from ACRC5001 where SEQUENCIA = 1");
    EXPECT_EQ(Cartao(1), QStringList{});
    EXPECT_EQ(Previsao(1), QStringList{});
    EXPECT_EQ(Cartao(2).size(), 1);
    Exec("delete from ACRC5001 where SEQUENCIA = 2");
    EXPECT_EQ(Inteiro("select count(*) from ACRC50CRBA"), 0);
    EXPECT_EQ(Inteiro("select count(*) from ACXC94XP"), 0);
}

TEST_P(Cartoes, RateioPorContaDoProdutoSomaOTodo)
{
    Exec("update EA set CXPELAORIGEM = 'P' where CODIGO = '01'");
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO, XCCODIGO) values ('PA', 'A', 'A')");
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO, XCCODIGO) values ('PB', 'B', 'B')");
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO, XCCODIGO) values ('PC', 'C', 'C')");
    Exec("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (123, '1', '01', 'C0001', 5102)");
    for (int i = 1; i <= 3; ++i)
        Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO,"
                     " VALOR_TOTAL_UNIT) values (123, 'C0001', 5102, '1', %1, '01', 'P%2', 100)")
                 .arg(i).arg(QChar('A' + i - 1)));
    ASSERT_EQ(Incluir(1, 1, "2026-12-19", "100"), "");
    EXPECT_EQ(Cartao(), (QStringList{"1|7|30.33|33.33|3.00|2026-12-21|null", "1|7|33.33|33.33|0.00|2026-12-21|null",
                                     "1|7|33.34|33.34|0.00|2026-12-21|null"}));
    // income by product account on the due date; the fee on the reimbursement date
    EXPECT_EQ(Previsao(), (QStringList{"9001|3.00|2026-12-21|-", "A|33.33|2026-12-19|+", "B|33.33|2026-12-19|+",
                                       "C|33.34|2026-12-19|+"}));
    EXPECT_EQ(Valor("select sum(CRBAVALORCR) from ACRC50CRBA"), "100");

    // a document whose items sum to 0 falls back to the payment form's account
    Exec("update ACEM14IT set VALOR_TOTAL_UNIT = 0");
    Exec("update ACRC5001 set VALOR_DOCUMENTO = 50 where SEQUENCIA = 1");
    EXPECT_EQ(Cartao(), QStringList{"1|7|48.25|50.00|1.75|2026-12-21|null"});
    EXPECT_EQ(Previsao(), (QStringList{"9001|1.75|2026-12-21|-", "9002|50.00|2026-12-21|+"}));
}

TEST_P(Cartoes, VersoesDoUpgradeNaoRebaixamAsDoCatalogo)
{
    const QString fonte = "select rdb$trigger_source from rdb$triggers where rdb$trigger_name = '%1'";
    schema::CriarTriggerTR_RECEBER_BANDEIRA_INSERT(e());
    schema::CriarTriggerTR_RECEBER_BANDEIRA_UPDATE(e());
    schema::CriarTriggerTR_RECEBER_BANDEIRA_DELETE(e());
    EXPECT_TRUE(Valor(fonte.arg("TR_BANDEIRA_INSERT")).contains("VERSAO_TR:1.8"));
    EXPECT_TRUE(Valor(fonte.arg("TR_BANDEIRA_DELETE")).contains("VERSAO_TR:1.8"));

    // over a trigger without the newer mark the older generation is installed, and works
    Exec("drop trigger TR_BANDEIRA_INSERT");
    Exec("drop trigger TR_BANDEIRA_UPDATE");
    Exec("create trigger TR_RECEBER_BANDEIRA_INSERT for ACRC5001 active after insert position 11 as begin end");
    schema::CriarTriggerTR_RECEBER_BANDEIRA_INSERT(Novo());
    EXPECT_TRUE(Valor(fonte.arg("TR_BANDEIRA_INSERT")).contains("VERSAO_TR:1.4"));
    EXPECT_EQ(Valor(fonte.arg("TR_RECEBER_BANDEIRA_INSERT")), "");
    ASSERT_EQ(Incluir(1, 1, "2027-01-02", "100"), "");
    EXPECT_EQ(Cartao(), QStringList{"1|7|97.00|100.00|3.00|2027-01-05|null"});
    EXPECT_EQ(Valor("select CRBACODIGO from ACRC50CRBA"), "0");
    EXPECT_EQ(Previsao(), (QStringList{"9002|100.00|2027-01-05|+", "9001|3.00|2027-01-05|-"}));

    schema::AtualizaTrBandeira1_5(Novo());
    EXPECT_TRUE(Valor(fonte.arg("TR_BANDEIRA_INSERT")).contains("VERSAO_TR:1.8"));
    EXPECT_TRUE(Valor(fonte.arg("TR_BANDEIRA_UPDATE")).contains("VERSAO_TR:1.8"));
}

// The generation the older steps install, on a database without the catalogue's newer text.
TEST_P(Cartoes, GeracaoDoUpgradeSemATerceira)
{
    Exec("drop trigger TR_BANDEIRA_INSERT");
    Exec("drop trigger TR_BANDEIRA_UPDATE");
    Exec("drop trigger TR_BANDEIRA_DELETE");
    schema::CriarTriggerTR_RECEBER_BANDEIRA_INSERT(Novo());
    schema::CriarTriggerTR_RECEBER_BANDEIRA_UPDATE(e());
    schema::CriarTriggerTR_RECEBER_BANDEIRA_DELETE(e());
    Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, TAXA, TARIFA, CXCONTA, CXCONTACREDITO, BACODIGO,"
         " DIASEMANAREEMBOLSO) values (5, 0, 2, 2.5, 0.35, '9001', '9002', 7, '2')");
    Exec("insert into AUGC72ID (IDCODIGO, IDDIAS, IDTIPOPAG, TAXA, CXCONTA, CXCONTACREDITO, BACODIGO)"
         " values (6, 0, 3, 1, '0', '9002', 8)");

    struct Caso { int sequencia; int forma; const char* vencimento; const char* valor;
                  QStringList cartao; QStringList previsao; };
    const Caso casos[] = {
        // a Friday, refunded on Mondays: the Monday after, or the Tuesday when that Monday is a holiday
        {1, 5, "2027-01-08", "100", {"5|7|97.15|100.00|2.85|2027-01-11|null"},
         {"9002|100.00|2027-01-11|+", "9001|2.85|2027-01-11|-"}},
        {2, 5, "2027-01-01", "100", {"5|7|97.15|100.00|2.85|2027-01-05|null"},
         {"9002|100.00|2027-01-05|+", "9001|2.85|2027-01-05|-"}},
        // fee account "0": no fee forecast
        {4, 6, "2027-01-06", "200", {"6|8|198.00|200.00|2.00|2027-01-06|null"}, {"9002|200.00|2027-01-06|+"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sequencia);
        ASSERT_EQ(Incluir(c.sequencia, c.forma, c.vencimento, c.valor), "");
        EXPECT_EQ(Cartao(c.sequencia), c.cartao);
        EXPECT_EQ(Previsao(c.sequencia), c.previsao);
    }

    // value 0: no card row and no forecast, and the instalment's earlier ones go
    Exec("insert into ACRC50CRBA (CRBACODIGO, BACODIGO, IDCODIGO, CRBAVALOR, CRBAVALORCR, CRBAVALORDESPESAS,"
         " CRBADATAEMISSAO, CRBADATAVENCIMENTO, NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA, CRSERIE)"
         " values (50, 7, 5, 1, 1, 0, '2027-01-01', '2027-01-01', '123', 'C0001', '01', 3, '1')");
    Exec("insert into ACXC94XP (XPID, XPCODIGO, XCCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, XPVALOR,"
         " XPDATA, XPTIPO) values ('R', 900, '9002', 'C0001', '123', '01', 3, 1, '2027-01-01', '+')");
    ASSERT_EQ(Incluir(3, 5, "2027-01-08", "0"), "");
    EXPECT_EQ(Cartao(3), QStringList{});
    EXPECT_EQ(Previsao(3), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Cartoes, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
