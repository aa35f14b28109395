// A queued order becomes its invoices: numbers, lines, taxes, totals, stock, the order's state and the
// receivable splits, as one unit that leaves nothing behind when any part of it fails.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "support/LinhasFaturamento.h"
#include "support/ModeloNovoBanco.h"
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

// The demo road's first invoice: the try-it customer and products of newdb --exemplos, one of each product on an
// order of the customer 00001 (in the company's state) under operation 1 and the term 01. Every line carries its
// product's fiscal classification, so the run asks nothing about it, and each line's approximate taxes are its
// classification's national rate over its total (one unit at the product's price), rounded to the cent:
// 18,90 x 16,45 % = 3,109 -> 3,11; 4,75 x 17,25 % = 0,819 -> 0,82; 15,60 x 31,20 % = 4,867 -> 4,87;
// 0,35 x 33,34 % = 0,117 -> 0,12; 2,99 x 32,17 % = 0,962 -> 0,96.
class NotaDosExemplos : public BancoVendas {
protected:
    bool CopiaModelo(const QString& destino) override { return test::CopiaModeloExemplos(destino); }
    void SetUp() override
    {
        BancoVendas::SetUp();
        if (HasFatalFailure())
            return;
        Empresa(QString(test::EmpresaFaturamento()).remove("ESTADO = 'SP', "));
        regras = std::make_unique<TRegrasNotaFiscal>();
    }
    void TearDown() override
    {
        regras.reset();
        BancoVendas::TearDown();
    }
    std::unique_ptr<TRegrasNotaFiscal> regras;
};

TEST_F(NotaDosExemplos, APrimeiraNotaDosProdutosDeExperimentarLevaASuaClassificacaoFiscal)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, IMPRESSO_NF, "
            "AUX2, AUX1, DESCONTO_GERAL, VEVALORDESPESA, DATA_EMISSAO, DATA_ENTREGA) values ('00001', '01', '00001', "
            "'1', '01', 'N', '0', 0, 0, 0, current_date, current_date)");
    const struct {
        const char* produto;
        double preco, aproximado;
    } linhas[] = {{"00001", 18.90, 3.11}, {"00002", 4.75, 0.82}, {"00003", 15.60, 4.87}, {"00004", 0.35, 0.12},
                  {"00005", 2.99, 0.96}};
    int cod = 0;
    for (const auto& l : linhas)
        Executa(test::ItemFaturamento("00001", ++cod, l.produto, 1, l.preco));
    regras->rgTipo = 0;
    regras->rgCampo = 0;
    regras->edTexto = "00001";
    regras->bbPesquisarClick();
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    ASSERT_NO_THROW(regras->bbGeraNotaClick()) << tela->MessageTexts().join("\n").toStdString();
    for (const QString& m : tela->MessageTexts())
        EXPECT_FALSE(m.contains(QString::fromUtf8("Classificação Fiscal"))) << m.toStdString();
    EXPECT_GE(Valor("select count(*) from ACEM1401 where ENTRADA_SAIDA = 'S' and COD_PEDIDO = '00001'").toInt(), 1);
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.produto);
        const QString onde = QString(" from ACEM14IT where SERIE <> 'AC' and CODIGOPRODUTO = '%1'").arg(l.produto);
        EXPECT_DOUBLE_EQ(Valor("select MEITVALORTOTALIMPOSTOS" + onde).toDouble(), l.aproximado);
    }
}

} // namespace
