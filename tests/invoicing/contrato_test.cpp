// Receivables of service contracts: the order's contract title and the title of each line billed by item move
// onto the invoice, with the cash forecast and observation that follow them.
#include "BancoNotaFiscal.h"
#include <QDate>

namespace {

// Fixture that adds contract 9 and its titles to the invoicing database; the tests link order
// 00042 to them, run Gera and read the tables back as text.
class Contrato : public BancoNotaFiscal {
public:
    // contract 9 with its title "C00009" for the customer, its forecast and its observation
    void Prepara(const QString& geraPV, int vencimento = 1)
    {
        // An empty geraPV is written as SQL null, unquoted; any other value gets its own quotes
        // here because the %1 in the template has none.
        Executa(QString("insert into AATC05AC (ACCODIGO, ACDESCRICAO, ACGERAPV, ACVENCIMENTO) values (9, 'MANUTENCAO', "
                        "%1, %2)")
                    .arg(geraPV.isEmpty() ? "null" : "'" + geraPV + "'")
                    .arg(vencimento));
        Executa("insert into ACXC94XP (XPCODIGO, XPID, XPDOCUMENTO, XPLOCAL, XPEMITENTE, XPVALOR) values (1, 'R', "
                "'C00009', '01', '00001', 100)");
        // The observation's key starts with the title's number, "C00009", so it must be rewritten
        // when the title is renumbered: C00009000011 becomes 000002000011.
        Executa("insert into AUGC70OB (OBCODIGO, OBSEQUENCIA, OBID, OBTEXTO) values ('C00009000011', 0, 'R', 'X')");
    }
    // colunas and valores are pasted straight after AOCODIGO and its 9, so both must begin with a
    // comma and list the same number of entries.
    void Titulo(int sequencia, const QString& colunas, const QString& valores)
    {
        Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, TVCODIGO, "
                        "VALOR_DOCUMENTO, DATA_EMISSAO, SITUACAO_DOCUMENTO, AOCODIGO%1) values ('C00009', %2, '00001', "
                        "'01', '01', 100, current_date, 'P', 9%3)")
                    .arg(colunas)
                    .arg(sequencia)
                    .arg(valores));
    }
    // Trimming drops the padding of fixed-width columns; a null comes back as an empty string.
    QString Texto(const QString& sql) { return Valor(sql).toString().trimmed(); }
};

// One pass of the order test: the two settings, then what the contract's title and the invoice
// must hold. An empty setting is stored as null.
struct CasoPedido {
    const char* nome;
    QString geraPV, notaRecibo;
    QString numero;       // the title's number after the run
    double valor;
    QString operacaoP;    // the last invoice's OPERACAOP
    QString original;     // the contract titles' CRDOCUMENTOORIGINAL
};

TEST_F(Contrato, TituloDoPedidoVaiParaANota)
{
    // The title starts as C00009 with value 100. With "S" it takes the invoice's number and the
    // value 7.99; with "N" it is left alone; with "S" and receipt option "F" it keeps its number,
    // takes 7.99 and notes 000002 as its original document.
    const CasoPedido casos[] = {
        {"renumerado", "S", "", "000002", 7.99, "", "00042"},
        {"contrato que não gera pedido", "N", "", "C00009", 100.00, "", "00042"},
        {"nota recibo", "S", "F", "C00009", 7.99, "F", "000002"},
    };
    for (const CasoPedido& c : casos) {
        SCOPED_TRACE(c.nome);
        // The three cases share one database within a single test, so what the pass before left is
        // cleared first; that is why each case can expect invoice 000002.
        Executa("delete from ACRC5001");
        Executa("delete from ACEM14IT");
        Executa("delete from ACEM1401");
        Executa("delete from ACXC94XP");
        Executa("delete from AUGC70OB");
        Executa("delete from AATC05AC");
        // Ties the order to contract 9 and takes back its printed flag, as the next update does
        // for its items' billing mark, so that it can be billed again.
        Executa("update AVEC8501 set IMPRESSO_NF = 'N', AOCODIGO = 9 where NUMERO_PEDIDO = '00042'");
        Executa("update AVEC85IT set VEITCONTROLENF = null where NUMERO_PEDIDO = '00042'");
        Empresa("ATOPCAOCONTRATO = 'T', ATNOTARECIBO = " + (c.notaRecibo.isEmpty() ? "null" : "'" + c.notaRecibo + "'"));
        Prepara(c.geraPV);
        Titulo(1, ", PEDIDO, CRDOCUMENTOORIGINAL", ", '00042', '00042'");
        // The checks below read what this run writes, so a failed run ends the test here.
        ASSERT_TRUE(Gera("00042"));
        EXPECT_EQ(Texto("select NUMERO_DOCUMENTO from ACRC5001 where AOCODIGO = 9"), c.numero);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_DOCUMENTO from ACRC5001 where AOCODIGO = 9").toDouble(), c.valor);
        EXPECT_EQ(Texto("select CRDOCUMENTOORIGINAL from ACRC5001 where AOCODIGO = 9"), c.original);
        EXPECT_EQ(Texto("select coalesce(OPERACAOP, '') from ACEM1401 where DOCUMENTO = '000002'"), c.operacaoP);
        // Forecast and observation follow the number, not the value: in the receipt case the title
        // drops to 7.99 yet both stay under C00009.
        const bool movido = c.numero == "000002";
        EXPECT_EQ(Texto("select XPDOCUMENTO from ACXC94XP"), movido ? "000002" : "C00009");
        EXPECT_EQ(Texto("select OBCODIGO from AUGC70OB"), movido ? "000002000011" : "C00009000011");
    }
}

TEST_F(Contrato, TituloDeCadaLinhaDoMesVaiParaANota)
{
    // due on the 31st: in a shorter month the title of its last day is the one billed
    Prepara("", 31);
    const QDate hoje = QDate::currentDate();
    // Gives the last day of the current month, for instance the 30th in April, although the
    // contract asks for the 31st.
    const QDate vence(hoje.year(), hoje.month(), hoje.daysInMonth());
    const QString data = "'" + vence.toString("yyyy-MM-dd") + "'";
    Titulo(1, ", ACITCODIGO, DATA_VENCIMENTO", ", 4, " + data);
    // Same contract line, due a month later: it must stay unbilled, which shows that the due month
    // takes part in the choice of title.
    Titulo(2, ", ACITCODIGO, DATA_VENCIMENTO", ", 4, dateadd(1 month to cast(" + data + " as date))");
    Executa("update AVEC85IT set AOCODIGO = 9, ACITCODIGO = 4 where NUMERO_PEDIDO = '00042' and CODIGO = 'P1'");
    Empresa("ATOPCAOCONTRATO = 'T'");
    ASSERT_TRUE(Gera("00042"));
    // Concatenating a null gives null in SQL, so the expected "000001//30.00" also proves that the
    // status became an empty text and not null. The value went from 100 to the 30.00 of the billed
    // line.
    EXPECT_EQ(Texto("select NUMERO_DOCUMENTO || '/' || SITUACAO_DOCUMENTO || '/' || cast(VALOR_DOCUMENTO as numeric(15, 2)) from ACRC5001 "
                    "where SEQUENCIA = 1"),
              "000001//30.00");
    EXPECT_EQ(Texto("select NUMERO_DOCUMENTO || '/' || SITUACAO_DOCUMENTO || '/' || cast(VALOR_DOCUMENTO as numeric(15, 2)) from ACRC5001 "
                    "where SEQUENCIA = 2"),
              "C00009/P/100.00");
    // The forecast moves here too, though the contract's ACGERAPV is null: the link comes from the
    // order line and not from the order.
    EXPECT_EQ(Texto("select XPDOCUMENTO from ACXC94XP"), "000001");
}

} // namespace
