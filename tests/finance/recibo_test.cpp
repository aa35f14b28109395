// Receipts: their numbers, the company's role, the item commission, the receipts of a receivable, a payable
// and a customer credit with the title they mark, and the import of contract and sales-order items.
#include "BancoPagar.h"
#include <QDate>
#include <QString>

namespace {

class Recibo : public BancoPagar {
protected:
    // The base set-up runs first because the updates change rows it must already have made.
    // Company, customer and supplier each get a different tax number and city, so a receipt column
    // filled from the wrong party shows up in the comparisons.
    void SetUp() override
    {
        BancoPagar::SetUp();
        Executa("update EA set NOME = 'Loja Centro', CIDADE = 'Porto Alegre', CICCGC = '11.111.111/0001-11' where "
                "CODIGO = '01'");
        Executa("update AUGC0301 set CIDADE = 'Canoas', CGC_CNPJ = '22.222.222/0001-22' where CODIGO_CLIENTE = '00001'");
        Executa("update AUGC0501 set FCIDADE = 'Gravataí', FCNPJ_CIC = '33.333.333/0001-33' where FCOD = '00007'");
    }
    // The column name goes straight into the SQL, so an expression works as well. The default of 1
    // fits the first receipt written to an empty table.
    QString Campo(const QString& coluna, int recibo = 1)
    {
        return Valor("select " + coluna + " from AUGC40RB where RBCODIGO = " + QString::number(recibo)).toString();
    }
};

TEST_F(Recibo, PrimeiroReciboEComissaoDosItens)
{
    db::Query& r = F().quRecibo;
    F().CarregaRecibo(0);
    // Both answers are scripted before the append, after which the company's name already stands
    // on the receiver's side.
    tela->AnswerQuestion("Recebedor").AnswerQuestion("Recebedor");
    r.Append();
    EXPECT_EQ(r.FieldByName("RBCODIGO").AsInteger(), 1);
    EXPECT_EQ(r.FieldByName("RBRECNOME").AsString(), "Loja Centro");
    r.Post();
    F().CarregaReciboItem(1);
    db::Query& i = F().quReciboIt;
    i.Append();
    // Value and rate together give the commission: 250 at 10% is 25,00.
    i.FieldByName("RBITVALOR").SetAsFloat(250);
    i.FieldByName("RBITPERCENTUAL").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(i.FieldByName("RBITCOMISSAO").AsFloat(), 25.00);
    i.Post();
    i.Append();
    EXPECT_EQ(i.FieldByName("RBITSEQUENCIA").AsInteger(), 2);
    // The commission is typed before the value on purpose. Setting the value is what could
    // recalculate it, and 100 at rate 0 would turn the typed 7 into 0.
    i.FieldByName("RBITCOMISSAO").SetAsFloat(7);
    i.FieldByName("RBITVALOR").SetAsFloat(100);
    EXPECT_DOUBLE_EQ(i.FieldByName("RBITCOMISSAO").AsFloat(), 7.00) << "rate 0 keeps the typed commission";
    i.Post();
    // The receipt is posted again once its items exist. Its value is then the sum of the
    // commissions, 25 + 7 = 32, and not of the item values, 250 + 100.
    r.Post();
    Confirma();
    EXPECT_DOUBLE_EQ(Campo("RBVALOR").toDouble(), 32.00);
}

TEST_F(Recibo, DoTituloAReceber)
{
    // The receipt is worth the document less the discount plus the interest: 100 - 5 + 2 = 97.
    BancoFinanceiro::Titulo("00001", "000100", 1, "01",
                            "VALOR_DOCUMENTO = 100, VALOR_DESCONTO = 5, VALOR_JUROS = 2, DATA_VENCIMENTO = '2024-03-01'");
    // The portions are loaded first because the call that issues the receipt works on the current
    // one and is given only the document number.
    F().CarregaParcelasReceber("00001", "000100", {}, {});
    tela->AnswerQuestion("Recebedor", "Pagador ou Recebedor");   // the branch reaction asks once
    F().EmitirReciboContaReceberCorrente("000100");
    Confirma();
    EXPECT_DOUBLE_EQ(Campo("RBVALOR").toDouble(), 97.00);
    EXPECT_EQ(Campo("RBTEXTO"), QString::fromUtf8("Referente à Conta Nº 000100"));
    EXPECT_EQ(Campo("RBPAGNOME"), "Comercial Norte Ltda");
    EXPECT_EQ(Campo("RBPAGCNPJ"), "22.222.222/0001-22");
    EXPECT_EQ(Valor("select RBCODIGO from ACRC5001").toInt(), 1);
    // Nothing left pending proves that the question was really asked and used up the scripted
    // answer.
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Recibo, DoTituloAPagar)
{
    // Same sum as for a receivable: 500 - 10 + 5 = 495.
    Pagar("00007", "NF123", "01", "VALOR_DCTO = 500, VALOR_DESCONTO = 10, VALOR_JURO = 5");
    F().CarregaParcelasPagar("00007", "NF123", {}, {});
    // The company pays here, so the supplier must land in the receiver's columns, the reverse of
    // the receivable above.
    tela->AnswerQuestion("Pagador", "Pagador ou Recebedor");
    F().EmitirReciboContaPagarCorrente("NF123");
    Confirma();
    EXPECT_DOUBLE_EQ(Campo("RBVALOR").toDouble(), 495.00);
    EXPECT_EQ(Campo("RBRECNOME"), "Papelaria Sul");
    EXPECT_EQ(Campo("RBRECCIDADE"), QString::fromUtf8("Gravataí"));
    EXPECT_EQ(Valor("select RBCODIGO from ACPC6001").toInt(), 1);
}

TEST_F(Recibo, DoCreditoMarcaOTituloDoCredito)
{
    BancoFinanceiro::Titulo("00001", "000200", 1000, "01", "VALOR_DOCUMENTO = 30, SITUACAO_DOCUMENTO = 'C'");
    // Although the credit sits in the receivables table, the company is the one handing money
    // back. It therefore answers as payer and the customer becomes the receiver.
    tela->AnswerQuestion("Pagador", "Pagador ou Recebedor");
    EXPECT_EQ(F().EmitirReciboContaReceberCredito("000200", "00001", "01", 1000, 30.00), 1);
    Confirma();
    EXPECT_EQ(Campo("RBTEXTO"), QString::fromUtf8("Referente ao Crédito Nº 000200"));
    EXPECT_EQ(Campo("RBRECNOME"), "Comercial Norte Ltda");
    EXPECT_EQ(Valor("select RBCODIGO from ACRC5001").toInt(), 1);
}

TEST_F(Recibo, ItensDoContrato)
{
    // The header starts at value 0, so the total read at the end can only come from the imported
    // items: 2 x 100 + 1 x 50 = 250.
    Executa("insert into AUGC40RB (RBCODIGO, RBVALOR) values (1, 0)");
    Executa("insert into AATC05ACIT (ACITCODIGO, CLCODIGO, ACCODIGO, PRCODIGO, ACITQUANTIDADE, ACITVALOR) values (1, "
            "'00001', 9, 'P1', 2, 100)");
    Executa("insert into AATC05ACIT (ACITCODIGO, CLCODIGO, ACCODIGO, PRCODIGO, ACITQUANTIDADE, ACITVALOR) values (2, "
            "'00001', 9, 'P2', 1, 50)");
    F().ReciboImportarItensContrato(1, 9);
    Confirma();
    EXPECT_DOUBLE_EQ(Campo("RBVALOR").toDouble(), 250.00);
}

// The sales order the receipt imports, written by the order rules and invoiced by the run: 1.000,00 of items,
// freight 50,00, discount 20,00 and the IPI of 3% its rules work out.
class ReciboDoPedido : public Recibo {
protected:
    void Documentos() override
    {
        fixtures::PedidoVenda p;
        p.frete = 50;
        p.desconto = 20;
        p.itens = {{"P1", 4, 150.00}, {"P2", 2, 200.00}};
        // The update has no where clause, so both products of the order carry the 3% rate.
        VendaFaturada(p, {"update ACEC1101 set AIQ_IPI = 3"});
    }
};

TEST_F(ReciboDoPedido, ItensDoPedidoComFreteDescontoEIPI)
{
    Executa("insert into AUGC40RB (RBCODIGO, RBVALOR) values (2, 0)");
    F().ReciboImportarItensPedidoVenda(2, Valor("select NUMERO_PEDIDO from AVEC8501").toString(), documento);
    Confirma();
    // The total stays at the products' 4 x 150 + 2 x 200 = 1000, even though freight, discount and
    // IPI are written as item rows too.
    EXPECT_DOUBLE_EQ(Campo("RBVALOR", 2).toDouble(), 1000.00);
    // The two products hold sequences 1 and 2, so the filter leaves just the extra rows. The inner
    // order by fixes the order in which list joins them.
    EXPECT_EQ(Valor("select list(PRCODIGO) from (select PRCODIGO from AUGC40RBIT where RBCODIGO = 2 and RBITSEQUENCIA > "
                    "2 order by RBITSEQUENCIA)")
                  .toString(),
              "FRETE,DESCONTO,IPI");
}

} // namespace
