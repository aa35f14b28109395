// What the invoicing run writes, read by what follows it: every invoice of a run (the last one too) totals its
// lines, freight and expenses in the default configuration, the grid of the run's invoices and a later save of
// the document keep that total, and the receivables split from it add up to it.
#include "support/DocumentosDoModulo.h"
#include "support/TextoNoTeste.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uNotaFiscalRegras.h"
#include <QString>

namespace {

class NotasDoPedido : public fixtures::BancoDoModulo {
protected:
    void SetUp() override
    {
        fixtures::BancoDoModulo::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("PRODUTOSPORNOTAFISCAL = 2, NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', CRRELATORIOAPOSNF = 'N'");
    }
    double Receber(int documento)
    {
        return Valor(QString("select sum(VALOR_DOCUMENTO) from ACRC5001 where NUMERO_DOCUMENTO = '%1'")
                         .arg(documento, 6, 10, QChar('0')))
            .toDouble();
    }
};

struct CasoCalculo {
    const char* nome;
    const char* porItem;   // NFCALCULAPORITEM
};

class TotalDaUltimaNota : public NotasDoPedido, public ::testing::WithParamInterface<CasoCalculo> {};

// Three items split two and one, freight 12 on each invoice of the order: the last invoice's lines are counted
// as the first's are.
TEST_P(TotalDaUltimaNota, SomaAsLinhasComFreteEFechaComAsContas)
{
    Empresa(QString("NFCALCULAPORITEM = '%1'").arg(GetParam().porItem));
    fixtures::PedidoVenda p;
    p.frete = 12;
    p.itens = {{"P1", 3, 10.00}, {"P2", 2, 25.00}, {"P3", 2, 10.00}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 2);
    double itens = 0;
    for (const auto& n : notas) {
        const double linhas = Valor(QString("select sum(VALOR_TOTAL_UNIT) from ACEM14IT where DOCUMENTO = %1")
                                        .arg(n.documento))
                                  .toDouble();
        const double frete = Valor(QString("select FRETE from ACEM1401 where DOCUMENTO = %1").arg(n.documento)).toDouble();
        EXPECT_GT(linhas, 0) << n.documento;
        EXPECT_DOUBLE_EQ(n.total, linhas + frete) << "invoice " << n.documento;
        EXPECT_DOUBLE_EQ(Receber(n.documento), n.total) << "receivables of " << n.documento;
        EXPECT_EQ(Valor(QString("select count(*) from ACEM14IT where DOCUMENTO = %1 and MEITCFOP = ''")
                            .arg(n.documento))
                      .toInt(),
                  0)
            << "no empty operation stands for none";
        itens += linhas;
    }
    EXPECT_DOUBLE_EQ(itens, 100.00);
}

INSTANTIATE_TEST_SUITE_P(Casos, TotalDaUltimaNota,
                         ::testing::Values(CasoCalculo{"padrao", "N"}, CasoCalculo{"por_item", "S"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// An order a station sends to the queue before anyone opened the invoicing window reserves its stock.
TEST_F(NotasDoPedido, PedidoNaFilaReservaOEstoqueSemAJanelaDaNota)
{
    fixtures::PedidoVenda p;
    p.itens = {{"P1", 3, 10.00}, {"P2", 2, 10.00}};
    const QString numero = fixtures::GravaPedido(p);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'").toString(), "N");
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P1'").toDouble(), 3);
    EXPECT_DOUBLE_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = 'P2'").toDouble(), 2);
}

// The grid of the run's invoices and a later save of the exit document read the same total.
TEST_F(NotasDoPedido, GradeDaGeracaoESalvarDeNovoMantemOTotal)
{
    Empresa("NFCALCULAPORITEM = 'N'");
    fixtures::PedidoVenda p;
    p.frete = 12;
    p.itens = {{"P1", 5, 20.00}};
    TRegrasNotaFiscal regras;
    const auto notas = fixtures::FaturaPedido(fixtures::GravaPedido(p), regras);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_DOUBLE_EQ(notas[0].total, 112.00);
    ASSERT_TRUE(regras.qnota.Active());
    ASSERT_FALSE(regras.qnota.IsEmpty());
    EXPECT_DOUBLE_EQ(regras.qnota.FieldByName("TOTAL_DOC").AsFloat(), 112.00) << "Notas Fiscais Geradas";
    EXPECT_DOUBLE_EQ(Receber(notas[0].documento), 112.00);

    TdmFiscal& f = *dmFiscal();
    f.CarregarDocumento(QString::number(notas[0].documento), notas[0].cliente, notas[0].serie,
                        QString::number(notas[0].operacao), notas[0].filial);
    ASSERT_FALSE(f.quMov.IsEmpty());
    f.quMov.Edit();
    f.quMov.FieldByName("OBSERVACAO_NF").SetAsString("Conferida");
    f.quMov.Post();
    dm->ConfirmaRetendo();
    EXPECT_DOUBLE_EQ(Valor(QString("select TOTAL_DOC from ACEM1401 where DOCUMENTO = %1").arg(notas[0].documento))
                         .toDouble(),
                     112.00);
}

} // namespace
