// The follow-ups of a saved or deleted movement linked to a title: the detailed write-off of the complement
// dialog, the split over the title's forecast accounts, the receivables an entry generates, a complement entry
// written whole or not at all, and the cancellation of a write-off.
#include "BancoMovimento.h"
#include <QDate>
#include <QDateTime>
#include <QString>

namespace {

class AcertoCaixa : public BancoMovimento {
protected:
    void TearDown() override
    {
        financeiro::RotinasPagar().GerarCXPrevisaoLancamento = nullptr;
        financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao = nullptr;
        BancoMovimento::TearDown();
    }
    // The complement dialog confirming the amounts given.
    void Dialogo(double pago, double juros, double desconto, const QString& contaJuros)
    {
        ServicosExternosFinanceiro().SelecionaCxMovimentoComplemento =
            [=](double, QString& cj, QString&, double& p, double& j, double& d, double& q) {
                cj = contaJuros;
                p = pago;
                j = juros;
                d = desconto;
                q = pago + desconto - juros;
                return true;
            };
    }
    const QDateTime dia{QDate(2024, 3, 5), QTime(0, 0)};
};

TEST_F(AcertoCaixa, BaixaDetalhadaComJuros)
{
    Empresa("CXESTORNO = 'L'");
    Dialogo(110.00, 10.00, 0, "000710");
    siblings::Recorder r;
    r.AnswerWith("Mor3Cxa70", "BaixarContasReceber", true);
    Recebe(110.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010", "CONTROLE = 1").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000200").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000710").toDouble(), 10.00);
    const auto chamadas = r.CallsOf("Mor3Cxa70", "BaixarContasReceber");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args, (QVariantList{"000100", 1, "00001", 110.00, dia, "01", 0.0, 10.00, true}));
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 0);
}

TEST_F(AcertoCaixa, BaixaDetalhadaParcialReparcela)
{
    Empresa("CXESTORNO = 'L'");
    Dialogo(60.00, 0, 0, {});
    siblings::Recorder r;
    r.AnswerWith("Mor3Cxa70", "BaixarContasReceber", true);
    Recebe(100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010").toDouble(), 60.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000200").toDouble(), 60.00);
    EXPECT_DOUBLE_EQ(r.CallsOf("Mor3Cxa70", "BaixarContasReceber").value(0).args.value(3).toDouble(), 60.00);
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 60.00);
    EXPECT_EQ(Tit("OBS1").toString(), "Lançamento para Acerto de Saldo");
}

TEST_F(AcertoCaixa, SemDialogoOMovimentoFicaGravado)
{
    Empresa("CXESTORNO = 'L'");
    Recebe(100.00);
    EXPECT_EQ(Movimentos(), 2);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(AcertoCaixa, RateioPelasContasDaPrevisao)
{
    Executa("update ACRC5001 set VALOR_DOCUMENTO = 1000");
    struct Chamada {
        QString condicao;
        double lancado, titulo;
    };
    QList<Chamada> chamadas;
    double total = 300;
    financeiro::RotinasPagar().GerarCXPrevisaoLancamento =
        [&](const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
            const QDateTime&, const QDateTime&, const QString& condicao, double lancado, double titulo) {
            chamadas << Chamada{condicao, lancado, titulo};
            return condicao.contains("000301") ? 0.0 : total * (lancado / titulo);
        };
    auto previsto = [](db::Query& q) { q.FieldByName("XMPREVISAOCONTA").SetAsString("S"); };
    Recebe(1000.00, 0, "1", previsto);
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010").toDouble(), 700.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000200").toDouble(), 700.00);
    EXPECT_EQ(Mov("XMPREVISAOCONTA", "000200").toString(), "L");
    EXPECT_EQ(Mov("XMPREVISAOCONTA", "000010").toString(), "L");
    // a value other than the title's is not split unless the split is proportional
    tela->AnswerQuestion("Outras");
    Recebe(900.00, 0, "1", previsto);
    EXPECT_EQ(chamadas.size(), 1);
    Empresa("CXBANCODEFAULT = 'X'");
    tela->AnswerQuestion("Outras");
    Recebe(500.00, 0, "1", previsto);
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_DOUBLE_EQ(chamadas[1].lancado, 500.00);
    EXPECT_DOUBLE_EQ(chamadas[1].titulo, 1000.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000010", "VALOR_ENTRADA < 400").toDouble(), 350.00);
    // an account already posted for the title that day is left out
    Movimento("000010", 90, "000301", "2024-03-05", 10, 0, "01",
              "NUMERO_DOCUMENTO = '000100', CLFOCODIGO = '00001', CRSEQUENCIA = 1, CCCODIGO = 0");
    tela->AnswerQuestion("Outras");
    Recebe(500.00, 0, "1", previsto);
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_TRUE(chamadas[2].condicao.contains("Not (XCCODIGO = '000301' and CCCODIGO = 0)"))
        << chamadas[2].condicao.toStdString();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where VALOR_ENTRADA = 500").toInt(), 2);
}

TEST_F(AcertoCaixa, EntradaGeraContasAReceberEDescontoNaContraPartida)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA, "
            "DESCONTO, ACRESCIMO) values ('T3', 'Tabela T3', 3, '30', '30', 'A', 10, 0)");
    Conta("000900", "Convênio",
          "CONTA_DE_BANCO = 'N', XCMODO = 'A', TVCODIGO = 'T3', CLCODIGO = '00001', CONTRA_PARTIDA = '000910'");
    Conta("000910", "Descontos convênio", "CONTA_DE_BANCO = 'N', XCMODO = 'A'");
    Empresa("CRDESDOBRASEMCENTAVO = 'N'");
    tela->AnswerQuestion("Sim", "Deseja gerar contas a receber?");
    tela->AnswerQuestion("Sim", "valor descontado na contra partida");
    // the split shows its result once the movement's unit is committed
    tela->AnswerQuestion("Não", "Desdobramento efetuado com Sucesso! Deseja visualizar parcelamento?");
    db::Query& q = F().quCXMov;
    F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    q.Insert();
    q.FieldByName("VALOR_ENTRADA").SetAsFloat(1000);
    q.FieldByName("CONTA").SetAsString("000010");
    q.FieldByName("CODIGO_BANCO").SetAsString("000900");
    q.FieldByName("NUMERO_DOCUMENTO").SetAsString("000123");
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000123' and VALOR_DOCUMENTO = 300")
                  .toInt(),
              3);
    EXPECT_EQ(Mov("CLFOCODIGO", "000010").toString(), "00001");
    EXPECT_EQ(Mov("HISTORICO", "000010").toString(), "Conta Receber P/:");
    EXPECT_EQ(Mov("CODIGO_HISTORICO", "000010").toString(), "GR");
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000900", "HISTORICO = 'Valor Descontado'").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000910", "HISTORICO = 'Valor Descontado'").toDouble(), 100.00);
    EXPECT_EQ(Mov("LANCAMENTO", "000900", "HISTORICO = 'Valor Descontado'").toString().trimmed().toInt(),
              Mov("CONTROLE", "000910", "HISTORICO = 'Valor Descontado'").toInt());
    EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!"));
}

TEST_F(AcertoCaixa, ComplementoQueFalhaNaoDeixaNada)
{
    Empresa("CRPREVISAOCX = 'S'");
    financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao =
        [](const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
           const QString&, double, double, bool, const QString&, int, int) { throw std::runtime_error("previsão"); };
    contaEscolhida = "000700";
    tela->AnswerQuestion("Desconto");
    EXPECT_ANY_THROW(Recebe(90.00));
    F().quCXMov.Close();
    Confirma();
    EXPECT_EQ(Movimentos(), 0);
    EXPECT_DOUBLE_EQ(Tit("VALOR_DESCONTO").toDouble(), 0);
}

// ---------------------------------------------------------------- cancellation
class Cancelamento : public AcertoCaixa {
protected:
    void Cancela(double entrada, const QString& tipo = {})
    {
        Confirma();
        F().CancelarBaixaContasCXMov(entrada, 0, "1", "000100", "00001", {}, dia, "01", tipo);
        Confirma();
    }
};

TEST_F(Cancelamento, PagamentoTotalReabreOTitulo)
{
    Executa("update ACRC5001 set VALOR_JUROS = 2, VALOR_PAGO = 102, DATA_PAGAMENTO = '2024-03-05', "
            "SITUACAO_DOCUMENTO = '*'");
    Cancela(102.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 0);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), " ");
    EXPECT_TRUE(Tit("DATA_PAGAMENTO").isNull());
    EXPECT_DOUBLE_EQ(Tit("VALOR_JUROS").toDouble(), 0);
}

TEST_F(Cancelamento, ComplementoDeDespesaBaixaADespesa)
{
    Executa("update ACRC5001 set CRVALORDESPESA = 10, VALOR_PAGO = 50, SITUACAO_DOCUMENTO = 'P'");
    Cancela(4.00, "P");
    EXPECT_DOUBLE_EQ(Tit("CRVALORDESPESA").toDouble(), 6.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 46.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
}

TEST_F(Cancelamento, SoOSlotDaDataEDoValor)
{
    Executa("update ACRC5001 set PAG1 = 40, DATA1 = '2024-03-05', PAG2 = 40, DATA2 = '2024-03-05', PAG3 = 10, "
            "DATA3 = '2024-03-05', VALOR_PAGO = 90, SITUACAO_DOCUMENTO = 'P'");
    Cancela(40.00);
    EXPECT_DOUBLE_EQ(Tit("PAG1").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Tit("PAG2").toDouble(), 40.00);
    EXPECT_DOUBLE_EQ(Tit("PAG3").toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(Tit("VALOR_PAGO").toDouble(), 50.00);
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO").toString(), "P");
}

TEST_F(Cancelamento, CreditoPeloCaixaApagadoComSim)
{
    Titulo("00001", "000100", 2, "01", "VALOR_DOCUMENTO = 10, SITUACAO_DOCUMENTO = 'C', OBSERVACAO = 'Crédito Pelo Caixa'");
    Executa("update ACRC5001 set VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*' where SEQUENCIA = 1");
    tela->AnswerQuestion("Sim", "Deseja excluir o Crédito gerado por esse lançamento no contas a receber?");
    Cancela(100.00);
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
}

} // namespace
