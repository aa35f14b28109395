// Customer credits: their use in a split (settled into the document at the sequences of 1000 and above, the
// remainder kept as a new credit, the current-account row), the question that offers them, the credit granted
// by hand with the release password, the overwrite of a document's instalments, and the sellers' discount
// credits of an order.
#include "BancoFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/os/Protect.h"
#include "support/PedidoAbertoTeste.h"
#include <QDate>
#include <QString>
#include <memory>

namespace {

class Creditos : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("CLMOSTRACREDITO = 'N', CRDESDOBRASEMCENTAVO = 'N', CRCONTACORRENTE = 'N', PVABRIRRECIBO = 'N'");
    }
    void Credito(const QString& documento, double valor)
    {
        Titulo("00001", documento, 1, "01",
               QString("VALOR_DOCUMENTO = %1, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = 'C', TIPO_DOCUMENTO = 'CR', "
                       "DATA_VENCIMENTO = '2024-01-01'")
                   .arg(valor, 0, 'f', 2));
    }
    double Desconta(double valor)
    {
        int recibo = -1;
        const double r = F().DescontarContasCredito(valor, "000100", "1", "510", "00001", "01", recibo, {});
        EXPECT_EQ(recibo, 0);
        Confirma();
        return r;
    }
    // The document's rows of the credit band, "sequence:situation/type/value/paid/remark/original" each.
    QString Faixa()
    {
        return Valor("select list(t, ' | ') from (select cast(SEQUENCIA as integer) || ':' || SITUACAO_DOCUMENTO || '/' "
                     "|| trim(TIPO_DOCUMENTO) || '/' || cast(VALOR_DOCUMENTO as numeric(15,2)) || '/' || "
                     "cast(coalesce(VALOR_PAGO, 0) as numeric(15,2)) || '/' || coalesce(OBSERVACAO, '') || '/' || "
                     "coalesce(CRDOCUMENTOORIGINAL, '') t from ACRC5001 where NUMERO_DOCUMENTO = '000100' and "
                     "SEQUENCIA >= 1000 order by SEQUENCIA)")
            .toString();
    }
};

// Credits of 50.00 and 80.00 against 100.00: both settled into the document (1000, 1001), the 30.00 left over
// is a new credit at the next sequence (1002), and nothing remains to split.
TEST_F(Creditos, CobremOValorESobraViraNovoCredito)
{
    Credito("000901", 50);
    Credito("000902", 80);
    EXPECT_DOUBLE_EQ(Desconta(100), 0);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8(
                  "Contas a receber não foi gerado, pois a compra foi paga com créditos que o cliente possuía!"));
    EXPECT_EQ(Faixa(), QString::fromUtf8("1000:*/CR/50.00/50.00// | 1001:*/CR/80.00/80.00// | "
                                         "1002:C/CR/30.00/0.00/Saldo de crédito/000902"));
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO in ('000901', '000902')").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000100' and SEQUENCIA < 1002 and "
                    "cast(DATA_PAGAMENTO as date) = current_date and CRSERIE = '1'")
                  .toInt(),
              2);
}

TEST_F(Creditos, MenorQueOValorDeixaORestoParaDividir)
{
    Credito("000901", 40);
    EXPECT_DOUBLE_EQ(Desconta(100), 60);   // 100.00 - 40.00
    EXPECT_EQ(Faixa(), "1000:*/CR/40.00/40.00//");
}

// Mode "A": a credit larger than the value is cut to it; the row is paid by what it was cut to, and the rest of
// the credit stays the customer's as a new credit.
TEST_F(Creditos, ModoACortaOCreditoAoValor)
{
    Empresa("CRDESDOBRASEMCENTAVO = 'A'");
    Credito("000901", 150);
    EXPECT_DOUBLE_EQ(Desconta(100), 0);
    EXPECT_EQ(Faixa(), QString::fromUtf8("1000:*/CR/100.00/100.00// | 1001:C/CR/50.00/0.00/Saldo de crédito/000901"));
}

// The current account: a paid row of type 7 in branch 01 for the smaller of the value and the credits used,
// 0.00 when the customer had none.
TEST_F(Creditos, LinhaDaContaCorrente)
{
    Empresa("CRCONTACORRENTE = 'S'");
    EXPECT_DOUBLE_EQ(Desconta(100), 100);
    EXPECT_EQ(Faixa(), QString::fromUtf8("1002:*/7/0.00/0.00/Pagamento P/ Crédito/"));
    Executa("delete from ACRC5001");
    Credito("000901", 40);
    EXPECT_DOUBLE_EQ(Desconta(100), 60);
    EXPECT_EQ(Faixa(), QString::fromUtf8("1000:*/CR/40.00/40.00// | 1002:*/7/40.00/0.00/Pagamento P/ Crédito/000901"));
}

// Only CLMOSTRACREDITO "A" asks; the customer's open returns are told after the question.
TEST_F(Creditos, PerguntaSoNoModoA)
{
    Credito("000901", 50);
    Credito("000902", 80);
    Titulo("00001", "000300", 1, "01", "VALOR_DOCUMENTO = 200, VALOR_DEVOLUCAO = 20, SITUACAO_DOCUMENTO = ' '");
    for (const char* modo : {"N", "S", "L"}) {
        Empresa(QString("CLMOSTRACREDITO = '%1'").arg(modo));
        tela->Clear();
        EXPECT_FALSE(F().CRUtilizarCreditoDesdobre("00001")) << modo;
        EXPECT_TRUE(tela->History().isEmpty()) << modo;
    }
    Empresa("CLMOSTRACREDITO = 'A'");
    tela->Clear();
    tela->AnswerQuestion("Sim", QString::fromUtf8("Cliente Possui crédito(s) no Valor de R$ 130,00\r"
                                                  "Deseja utilizar créditos para esse pedido?"));
    EXPECT_TRUE(F().CRUtilizarCreditoDesdobre("00001"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente Possui Devoluções no Valor de R$ 20,00"));
    tela->AnswerQuestion("Não");
    EXPECT_FALSE(F().CRUtilizarCreditoDesdobre("00001"));
}

// A credit by hand: the release password, the value, the next free number of the branch, sequence 1.
TEST_F(Creditos, CreditoConcedidoComASenha)
{
    Empresa("SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 10");
    struct Caso {
        const char* nome;
        const char* cliente;
        const char* senha;
        double valor;
        const char* mensagem;
    };
    const Caso recusas[] = {
        {"sem cliente", "", nullptr, 0, "Selecione um cliente"},
        {"senha errada", "00001", "errada", 0, "Sem permissão para esta função"},
        {"valor zero", "00001", "segredo", 0, "Valor do Crédito não informado"},
    };
    for (const Caso& c : recusas) {
        tela->Clear();
        tela->AnswerQuestion("Sim", "Deseja informar crédito para este cliente?");
        if (c.senha)
            tela->AnswerPassword(c.senha);
        tela->AnswerNumber(c.valor);
        EXPECT_THROW(F().GeraCreditoCliente(c.cliente), db::EAbort) << c.nome;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.nome;
    }
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
    tela->Clear();
    tela->AnswerQuestion("Sim", "Deseja informar crédito para este cliente?").AnswerPassword("segredo").AnswerNumber(25.50);
    F().GeraCreditoCliente("00001");
    Confirma();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Crédito gerado com sucesso"));
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO || '/' || cast(SEQUENCIA as integer) || '/' || SITUACAO_DOCUMENTO || '/' "
                    "|| trim(TIPO_DOCUMENTO) || '/' || cast(VALOR_DOCUMENTO as numeric(15,2)) || '/' || OBSERVACAO || "
                    "'/' || CRORIGEM from ACRC5001 where SITUACAO_DOCUMENTO = 'C'")
                  .toString(),
              QString::fromUtf8("000101/1/C/CR/25.50/Crédito/S"));
    // answered "Não": nothing asked further, nothing written
    tela->Clear();
    tela->AnswerQuestion("Não");
    F().GeraCreditoCliente("00001");
    EXPECT_EQ(tela->History().size(), 1);
}

// The overwrite asks twice; "Não" to either keeps the instalments, both "Sim" delete them through the dataset
// and leave the credit band alone.
TEST_F(Creditos, SobrescreverPerguntaDuasVezes)
{
    for (int s : {1, 2})
        Titulo("00001", "000100", s, "01", "VALOR_DOCUMENTO = 50, DATA_VENCIMENTO = '2024-02-01'");
    Titulo("00001", "000100", 1000, "01", "VALOR_DOCUMENTO = 10, VALOR_PAGO = 10, SITUACAO_DOCUMENTO = '*'");
    const QString primeira = QString::fromUtf8(
        "Não é possível criar documento \"000100\"  no contas à receber: Já existe um financiamento com o numero do "
        "documento especificado. Deseja Sobreescrevê-lo? ");
    const QString segunda = QString::fromUtf8(
        "Você está prestes a sobrescrever o documento \"000100\"  do contas à receber. Tem certeza de que deseja "
        "continuar?");
    tela->AnswerQuestion("Não", primeira);
    EXPECT_THROW(F().SobreEscreverContasReceber("01", "00001", "000100"), db::EAbort);
    F().quReceber.Close();
    tela->AnswerQuestion("Sim", primeira).AnswerQuestion("Não", segunda);
    EXPECT_THROW(F().SobreEscreverContasReceber("01", "00001", "000100"), db::EAbort);
    F().quReceber.Close();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 3);
    tela->AnswerQuestion("Sim", primeira).AnswerQuestion("Sim", segunda);
    F().SobreEscreverContasReceber("01", "00001", "000100");
    F().quReceber.Close();
    Confirma();
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer)) from ACRC5001").toString(), "1000");
}

// The discount credit of an order: a stored item sold above the reference discount counts half of the
// difference, the item being edited counts its whole difference from its unsaved values.
TEST_F(Creditos, CreditoDeDescontoDoPedido)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCONTO) values (1, 10)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, DESCONTO, PXCODIGO) values "
            "('000777', 1, 'P1', 5, 100, 12, 1)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, DESCONTO, PXCODIGO) values "
            "('000777', 2, 'P2', 2, 100, 12, 1)");
    // item 1: 5 x 100.00 x 2 % = 10.00, halved: 5.00; item 2: 2 x 100.00 x 2 % = 4.00, halved: 2.00
    EXPECT_NEAR(F().RetornaCreditoDescontoUtilizado("000777", false), 7.00, 0.005);
    auto item = std::make_unique<db::MemTable>("quVendaItem");
    item->AddField("COD", db::FieldType::ftInteger, 0);
    item->AddField("PXCODIGO", db::FieldType::ftInteger, 0);
    for (const char* c : {"DESCONTO", "VALOR", "QUANTIDADE"})
        item->AddField(c, db::FieldType::ftFloat, 0);
    item->CreateDataSet();
    item->Append();
    item->FieldByName("COD").SetAsInteger(2);
    item->FieldByName("PXCODIGO").SetAsInteger(1);
    item->FieldByName("DESCONTO").SetAsFloat(12);
    item->FieldByName("VALOR").SetAsFloat(100);
    item->FieldByName("QUANTIDADE").SetAsFloat(2);
    item->Post();
    PedidoAbertoTeste aberto(nullptr, item.get());
    // item 1 stored: 5.00; item 2 from the edit: 2 x 100.00 x (12 - 10) % = 4.00, whole
    EXPECT_NEAR(F().RetornaCreditoDescontoUtilizado("000777", true), 9.00, 0.005);
    // below the reference the edited item counts half of its (negative) difference: 2 x 100 x (8 - 10) % / 2
    item->Edit();
    item->FieldByName("DESCONTO").SetAsFloat(8);
    item->Post();
    EXPECT_NEAR(F().RetornaCreditoDescontoUtilizado("000777", true), 3.00, 0.005);
}

} // namespace
