// A contract's serial numbers leave through the sibling package as an exit movement of the invoiced line: all of
// them when the contract item says "<selecionado>", else the first one.
#include "BancoNotaFiscal.h"
#include "platform/siblings/Siblings.h"

namespace {

using NumeroSerieContrato = BancoNotaFiscal;

// Invoices order 00042 once for each serial mark on the contract item and checks the arguments of
// the one call recorded for the sibling package. The contract, its item and the serials are
// inserted once. Each round then deletes the document rows, puts the order back as not invoiced
// and sets the mark, all before Gera runs.
TEST_F(NumeroSerieContrato, MovimentoDeSaidaNoPacoteIrmao)
{
    Empresa("PRAPLICACAO = 'C'");
    Executa("insert into AATC05AC (ACCODIGO, ACDESCRICAO) values (9, 'MANUTENCAO')");
    Executa("insert into AATC05ACIT (ACCODIGO, ACITCODIGO, CLCODIGO, PRCODIGO) values (9, 4, '00001', 'P1')");
    // NS2 goes in first and takes the lower NSCODIGO from the generator, so the expected "NS2,NS1"
    // is insertion order and not alphabetical order.
    for (const char* n : {"NS2", "NS1"})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, ACCODIGO) values (gen_id(GEN_NSCODIGO, 1), "
                        "'%1', 'P1', 9)")
                    .arg(n));
    const struct {
        const char* marca;
        const char* numeros;
    } casos[] = {{"<selecionado>", "NS2,NS1"}, {"NS2", "NS2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.marca);
        Executa("delete from ACEM14IT");
        Executa("delete from ACEM1401");
        Executa("delete from ACRC5001");
        Executa("update AVEC8501 set IMPRESSO_NF = 'N', AOCODIGO = 9 where NUMERO_PEDIDO = '00042'");
        Executa("update AVEC85IT set VEITCONTROLENF = null where NUMERO_PEDIDO = '00042'");
        Executa("update AVEC85IT set ACITCODIGO = 4 where NUMERO_PEDIDO = '00042' and CODIGO = 'P1'");
        Executa(QString("update AATC05ACIT set ACITNUMEROSERIE = '%1'").arg(c.marca));
        siblings::Recorder rec;
        // The answer has to be registered before Gera, which is what makes the call. A new
        // recorder in each round keeps the count of one to that round.
        rec.AnswerWith("Mor3Out70", "InserirRegistroNumerosSerieProduto", QVariant());
        ASSERT_TRUE(Gera("00042"));
        const QList<siblings::CallRecord> chamadas = rec.CallsOf("Mor3Out70", "InserirRegistroNumerosSerieProduto");
        // Fatal, because the next line reads the first record.
        ASSERT_EQ(chamadas.size(), 1);
        const QVariantList& a = chamadas[0].args;
        EXPECT_EQ(a[0].toString(), c.numeros);
        EXPECT_EQ(a[1].toString(), "P1");
        EXPECT_EQ(a[2].toString(), "I");
        EXPECT_EQ(a[3].toString(), "00042");
        EXPECT_EQ(a[7].toString(), "9");
        EXPECT_EQ(a[10].toString(), "Movimento de Saída");
        EXPECT_EQ(a[11].toString(), "000001");
    }
}

} // namespace
