// What the invoicing run writes, read by what follows it: every invoice of a run (the last one too) totals its
// lines, freight and expenses in the default configuration, the grid of the run's invoices and a later save of
// the document keep that total, and the receivables split from it add up to it.
#include "support/DocumentosDoModulo.h"
#include "support/TextoNoTeste.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uNotaFiscal.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <ostream>
#include <utility>
#include <vector>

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

// Three items split two and one, freight 12 on the order: the last invoice's lines are counted as the first's
// are, and the order's freight is billed once over the two invoices (80,00 and 20,00 of lines: 12 x 80/100 =
// 9,60 and 2,40), so together they total 100 + 12 = 112,00.
TEST_P(TotalDaUltimaNota, SomaAsLinhasComFreteEFechaComAsContas)
{
    Empresa(QString("NFCALCULAPORITEM = '%1'").arg(GetParam().porItem));
    fixtures::PedidoVenda p;
    p.frete = 12;
    p.itens = {{"P1", 3, 10.00}, {"P2", 2, 25.00}, {"P3", 2, 10.00}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 2);
    double itens = 0, fretes = 0, totais = 0;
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
        fretes += frete;
        totais += n.total;
    }
    EXPECT_DOUBLE_EQ(itens, 100.00);
    EXPECT_NEAR(fretes, 12.00, 0.001) << "the order's freight, once";
    EXPECT_NEAR(totais, 112.00, 0.001);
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

// ---------------------------------------------------------------- a split by services

struct CasoEntrega {
    const char* nome;
    const char* empresa;
};

void PrintTo(const CasoEntrega& c, std::ostream* os) { *os << c.nome; }

class EntregaNaDivisao : public NotasDoPedido, public ::testing::WithParamInterface<CasoEntrega> {
protected:
    QStringList Linhas() const override
    {
        return {"insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, "
                "AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA) values ('S1', 'Montagem', '7', 'T', 'N', 0, 0, "
                "'UN', 0, 0, 30)"};
    }
};

// An order of a service and a product, both of immediate delivery with part of them delivered before, that the
// electronic invoice splits into a services run and a products run: neither run is the whole order, so neither
// changes the delivery state of the items the other is still to invoice. The services invoice holds the
// service (1 x 30,00) and the products invoice the product (2 x 10,00 = 20,00), each with its receivables.
TEST_P(EntregaNaDivisao, UmaParteNaoMexeNaEntregaDaOutra)
{
    Empresa(QString("NFE = 'S', PRODUTOSPORNOTAFISCAL = 19, ") + GetParam().empresa);
    fixtures::PedidoVenda p;
    const QStringList colunas{"VEITENTREGA", "VEITENTREGAQUANTIDADE"};
    const QVariantList valores{"I", 1};
    p.itens = {{"S1", 1, 30.00, 0, colunas, valores}, {"P1", 2, 10.00, 0, colunas, valores}};
    const auto notas = fixtures::VendaFaturada(p);
    ASSERT_EQ(notas.size(), 2);
    QStringList linhas;
    for (const auto& n : notas) {
        linhas << Valor(QString("select list(CODIGOPRODUTO || ':' || cast(VALOR_TOTAL_UNIT as numeric(15,2)), ',') "
                                "from ACEM14IT where DOCUMENTO = %1 and SERIE = '%2'")
                            .arg(n.documento)
                            .arg(n.serie))
                      .toString();
        // both series start at number 1: the receivables are the invoice's by its series too
        EXPECT_NEAR(Valor(QString("select coalesce(sum(VALOR_DOCUMENTO), 0) from ACRC5001 where NUMERO_DOCUMENTO = "
                                  "'%1' and CRSERIE = '%2'")
                              .arg(n.documento, 6, 10, QChar('0'))
                              .arg(n.serie))
                        .toDouble(),
                    n.total, 0.001)
            << "receivables of " << n.serie.toStdString() << " " << n.documento;
    }
    EXPECT_EQ(linhas, (QStringList{"S1:30.00", "P1:20.00"}));
    EXPECT_NEAR(notas[0].total + notas[1].total, 50.00, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Casos, EntregaNaDivisao,
                         ::testing::Values(CasoEntrega{"entrega_finalizada", "PVCONTACOMISSAO = 'C', I_PEDIDOS = 'S'"},
                                           CasoEntrega{"parcial_unico", "PVPARCIALUNICO = 'S'"}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace

namespace {

// The generic search windows that show in turn, each answered by the row whose column holds the value (a window
// is taken for the next choice when its grid has that column); a search window that no choice fits, still open
// after ten seconds, is closed, so that a failure never waits forever.
class EscolhasNaPesquisa {
public:
    explicit EscolhasNaPesquisa(std::vector<std::pair<QString, QString>> escolhas) : escolhas_(std::move(escolhas))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* janela = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "fmPesquisaGeral" && w->isVisible())
                    janela = w;
            if (!janela) {
                espera_ = 0;
                return;
            }
            auto* grade = janela->findChild<ui::DBGrid*>("dbgdPesquisaGeral");
            if (grade && grade->DataSet() && !grade->DataSet()->Active())
                if (auto* b = janela->findChild<QPushButton*>("bbPesquisa"))
                    b->click();   // the search lists its rows first
            if (feitas_ < escolhas_.size() && grade && grade->DataSet() && grade->DataSet()->Active() &&
                grade->DataSet()->FindField(escolhas_[feitas_].first)) {
                const auto& [coluna, valor] = escolhas_[feitas_++];
                espera_ = 0;
                if (grade->DataSet()->Locate(coluna, valor) && grade->OnDblClick)
                    grade->OnDblClick();
                else
                    janela->close();
                return;
            }
            if (++espera_ > 500) {
                ADD_FAILURE() << "a search window no choice fits";
                janela->close();
            }
        });
        timer_.start();
    }
    size_t Feitas() const { return feitas_; }

private:
    std::vector<std::pair<QString, QString>> escolhas_;
    size_t feitas_ = 0;
    int espera_ = 0;
    QTimer timer_;
};

class TransferenciaDeLocal : public NotasDoPedido {
protected:
    QStringList Linhas() const override
    {
        return {"insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (8, '0', 'ENTRADA SEM BAIXA')",
                "insert into ACEC1401 (CODIGO, DESCRICAO) values ('009', 'Deposito 9')"};
    }
    void TearDown() override
    {
        delete fmNotaFiscal;
        NotasDoPedido::TearDown();
    }
};

// "Transferência de Local" on an invoice of an electronic series enters that invoice's items, by its own key.
TEST_F(TransferenciaDeLocal, NotaDeSerieEletronicaEntraComSeusItens)
{
    Empresa("NFE = 'S'");
    AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Emissão de Nota Fiscal");
    ASSERT_NE(fmNotaFiscal, nullptr);
    fixtures::PedidoVenda p;
    p.itens = {{"P1", 3, 10.00}, {"P2", 2, 10.00}};
    const auto notas = fixtures::FaturaPedido(fixtures::GravaPedido(p), fmNotaFiscal->Regras);
    ASSERT_EQ(notas.size(), 1);
    ASSERT_EQ(notas[0].serie, "E1");
    ASSERT_FALSE(fmNotaFiscal->Regras.qnota.IsEmpty());
    tela->AnswerQuestion("Sim", "Deseja entrar a mercadoria dessa Nota Fiscal em outro local?");
    EscolhasNaPesquisa escolhas({{"CODIGO", "009"}, {"COD_OP", "8"}});
    QAction* item = fmNotaFiscal->findChild<QAction*>("miTransLocal");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(escolhas.Feitas(), 2u);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'TE'").toInt(), 1);
    EXPECT_EQ(Valor("select list(CODIGOPRODUTO || ':' || cast(QUNATIDADEPRODUTO as integer), ',') from "
                    "(select CODIGOPRODUTO, QUNATIDADEPRODUTO from ACEM14IT where SERIE = 'TE' order by SEQUENCIA)")
                  .toString(),
              "P1:3,P2:2");
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where SERIE = 'TE' and LECODIGO = '009'").toInt(), 2);
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso!")) << tela->LastMessage().toStdString();
}

// An invoice whose items are not found gives no entry document and says so.
TEST_F(TransferenciaDeLocal, NotaSemItensNaoGravaEntrada)
{
    fixtures::PedidoVenda p;
    p.itens = {{"P1", 1, 10.00}};
    TRegrasNotaFiscal regras;
    const auto notas = fixtures::FaturaPedido(fixtures::GravaPedido(p), regras);
    ASSERT_EQ(notas.size(), 1);
    EXPECT_THROW(regras.GravaTransferenciaEntrada(QString::number(notas[0].documento), "XX", "009", "8"), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'TE'").toInt(), 0);
    EXPECT_TRUE(tela->LastMessage().contains("nenhuma entrada foi gravada")) << tela->LastMessage().toStdString();
    tela->Clear();
}

} // namespace
