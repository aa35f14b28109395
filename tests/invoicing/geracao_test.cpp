// A queued order becomes its invoices: numbers, lines, taxes, totals, stock, the order's state and the
// receivable splits, as one unit that leaves nothing behind when any part of it fails.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include <QDate>

namespace {

using Geracao = BancoNotaFiscal;

TEST_F(Geracao, UmPedidoDeTresItensViraDuasNotasComImpostosEstoqueEContasAReceber)
{
    Pesquisa("00042");
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 1");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where SERIE_DOC = '01' and LOCAL_DOC = '01' and ENTRADA_SAIDA = 'S' "
                    "and COD_PEDIDO = '00042' and TAB_VENC = '01' and OBSERVACAO_NF = 'ENTREGAR CEDO'"),
              2);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where DOCUMENTO = 1").toDouble(), 81.00);
    EXPECT_DOUBLE_EQ(Valor("select BCI from ACEM1401 where DOCUMENTO = 1").toDouble(), 81.00);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_ICMS from ACEM1401 where DOCUMENTO = 1").toDouble(), 14.58);
    EXPECT_DOUBLE_EQ(Valor("select QTDE_VOLUMES from ACEM1401 where DOCUMENTO = 1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_DOC from ACEM1401 where DOCUMENTO = 2").toDouble(), 7.99);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_ICMS from ACEM1401 where DOCUMENTO = 2").toDouble(), 1.44);
    EXPECT_DOUBLE_EQ(Valor("select QTDE_VOLUMES from ACEM1401 where DOCUMENTO = 2").toDouble(), 1);
    struct Linha {
        int documento, sequencia;
        const char* produto;
        double quantidade, unitario, total, base, icms;
    };
    for (const Linha& l : {Linha{1, 0, "P1", 3, 10.00, 30.00, 30.00, 5.40}, Linha{1, 1, "P2", 2, 25.50, 51.00, 51.00, 9.18},
                           Linha{2, 0, "P3", 1, 7.99, 7.99, 7.99, 1.44}}) {
        const QString onde = QString(" from ACEM14IT where DOCUMENTO = %1 and SEQUENCIA = %2").arg(l.documento).arg(l.sequencia);
        EXPECT_EQ(Valor("select CODIGOPRODUTO" + onde).toString(), l.produto);
        EXPECT_DOUBLE_EQ(Valor("select QUNATIDADEPRODUTO" + onde).toDouble(), l.quantidade);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIOPRODUTO" + onde).toDouble(), l.unitario);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL_UNIT" + onde).toDouble(), l.total);
        EXPECT_DOUBLE_EQ(Valor("select MEITBASEICMS" + onde).toDouble(), l.base);
        EXPECT_DOUBLE_EQ(Valor("select MEITVALORICMS" + onde).toDouble(), l.icms) << l.produto << " " << Valor("select ICMS_ITEM" + onde).toString().toStdString();
    }
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where BAIXA = 'S' and UNIDADE_MEDIDA = 'UN'"), 3);
    EXPECT_EQ(Conta("select count(*) from ACEM14IT It join ACEM1401 Mov on Mov.DOCUMENTO = It.DOCUMENTO and "
                    "Mov.SERIE_DOC = It.SERIE and Mov.MECHAVE = It.MECHAVE"),
              3);
    EXPECT_EQ(Conta("select count(distinct MECHAVE) from ACEM1401"), 2);
    EXPECT_EQ(Valor("select list(cast(ESTOQUE as integer), ',') from (select ESTOQUE from ACEC1101 where CODIGO in "
                    "('P1', 'P2', 'P3') order by CODIGO)")
                  .toString(),
              "97,98,99");
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042' and VEITCONTROLENF = 'S'"), 3);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "S");
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO in ('Inseriu Nota Fiscal nº 000001', "
                    "'Inseriu Nota Fiscal nº 000002')"),
              2);
    // each invoice split on the order's term 01 in two instalments due 30 and 60 days after today's issue:
    // 81.00 / 2 = 40.50 each; 7.99 / 2 = 3.995, rounded 4.00, the -0.01 rest on the first
    const QString d30 = QDate::currentDate().addDays(30).toString("yyyy-MM-dd");
    const QString d60 = QDate::currentDate().addDays(60).toString("yyyy-MM-dd");
    const QStringList colunas{"TVCODIGO", "CODIGO_CLIENTE", "CRSERIE", "CODIGO_FILIAL", "PEDIDO"};
    EXPECT_EQ(Parcelas("000001", colunas),
              (QStringList{"1:40.50 " + d30 + "/01/00001/01/01/00042", "2:40.50 " + d60 + "/01/00001/01/01/00042"}));
    EXPECT_EQ(Parcelas("000002"), (QStringList{"1:3.99 " + d30, "2:4.00 " + d60}));
    EXPECT_EQ(Titulos(), 4);
    EXPECT_EQ(regras->qnota.RecordCount(), 2);
    EXPECT_EQ(regras->laRegEnc, "Núm. Pedidos: 0");
}

} // namespace
