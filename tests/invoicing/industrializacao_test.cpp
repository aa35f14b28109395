// Raw material returned with an industrialised order, matched against the oldest entry balances and recorded once;
// and the order's stock moved by price band.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include "sales/uVendasEstoque.h"
#include <QFile>

namespace {

// The order sells three products made from raw material owned by a third party. The rules must
// work out how much of each material goes back, take it from the entries of that material and note
// it on the order.
class MateriaPrima : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (5, '5', 'ENTRADA IND', '1901')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (6, '9', 'RETORNO IND')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'INDUSTRIA ALFA')");
        for (const char* p : {"MP1", "MP2", "X1", "X2", "X3"})
            Produto(p);
        // The alternative code names the raw material and the reference quantity says how much one
        // unit uses. X1 needs 3 x 2 = 6 of MP1; X2 has a null reference, which counts as 1, so 4 x
        // 1 = 4. X3 needs 5 x 0 = 0 of MP2, and no item is added for it. MP1 therefore totals 10.
        Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'MP1', PRQUANTIDADEREFERENTE = 2 where CODIGO = 'X1'");
        Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'MP1', PRQUANTIDADEREFERENTE = null where CODIGO = 'X2'");
        Executa("update ACEC1101 set PRCODIGOALTERNATIVO = 'MP2', PRQUANTIDADEREFERENTE = 0 where CODIGO = 'X3'");
        Pedido("00080");
        Item("00080", 1, "X1", 3, 10);
        Item("00080", 2, "X2", 4, 10);
        Item("00080", 3, "X3", 5, 10);
        // Moves the generator forward so that the next balance rows are numbered 8 and 9, the
        // codes that the cases below compare.
        Valor("select gen_id(GEN_MECOCODIGO, 7) from RDB$DATABASE");
        QFile f(os::ProgramFolder() + "/AOPRI.INI");
        // The file holds the code of the return operation, here 6. It is written again for each
        // case because one of them removes it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("6\r\n");
    }
    // Writes an entry as a header and one item sharing the same MECHAVE, the key to which the
    // balance rows point back. situacao and ordem go into the SQL as they are, so a text value has
    // to bring its own quotes, as in "'F'", while the default is a real null.
    void Entrada(int documento, const char* data, int chave, double quantidade, const QString& produto = "MP1",
                 const QString& situacao = "null", const QString& ordem = "null")
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "ENTRADA_SAIDA, MECHAVE, OPERACAOP, ORDEM_COMPRA) values (%1, '01', '01', '00009', 5, '%2', 'E', "
                        "%3, %4, %5)")
                    .arg(documento)
                    .arg(data)
                    .arg(chave)
                    .arg(situacao, ordem));
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, DATA, MECHAVE) values (%1, '01', '01', '00009', 5, %2, '%3', %4, '%5', %6)")
                    .arg(documento)
                    .arg(chave)
                    .arg(produto)
                    .arg(quantidade)
                    .arg(data)
                    .arg(chave));
    }
    // Puts the balance rows on one line as code, quantity with four decimals, key of the source
    // entry and MECOID, sorted by code so that the comparison does not depend on the order of
    // reading.
    QString Balanco()
    {
        return Valor("select list(MECOCODIGO || ':' || cast(MECOQUANTIDADE as numeric(9,4)) || ':' || "
                     "cast(MECHAVEORIGEM as integer) || ':' || MECOID, ' ') from (select * from ACEM14MECO order by "
                     "MECOCODIGO)")
            .toString();
    }
};

TEST_F(MateriaPrima, DevolveDasEntradasMaisAntigasEAnotaNoItemNovo)
{
    // Of the 10 needed, the older entry gives all of its 4 and the newer one gives 6 of its 8.
    // That is why the text below calls the first return total and the second partial.
    Entrada(100, "2024-02-01", 501, 4);
    Entrada(120, "2024-03-05", 502, 8, "MP1", "'F'", "777001");
    EXPECT_TRUE(regras->NFMateriaPrimaRetornada(900, "00080"));
    EXPECT_EQ(Balanco(), "8:4.0000:501:I 9:6.0000:502:I");
    EXPECT_EQ(Conta("select count(*) from ACEM14MECO where MECHAVEDESTINO = 900 and PRCODIGO = 'MP1'"), 2);
    // The raw material enters the order as item 4, after the three products, with the quantity 10
    // and the operation 6 from the file.
    EXPECT_EQ(Valor("select CODIGO || ':' || cast(QUANTIDADE as integer) || ':' || VEITCFOP from AVEC85IT where "
                    "NUMERO_PEDIDO = '00080' and COD = 4")
                  .toString(),
              "MP1:10:6");
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00080' and CODIGO = 'MP2'"), 0);
    // The note is stored under sequence 4, the number of the new item. The first entry has no
    // purchase order, so its own number 000100 also stands as the billing invoice; the second
    // shows its 777001.
    EXPECT_EQ(Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '00080' and OBSEQUENCIA = 4 and OBID = 'V'").toString(),
              QString::fromUtf8("Devolução total da NF 000100 de 01/02/24 p/ conta e ordem de INDUSTRIA ALFA, NF Fatura: "
                                "000100 CFOP 1901\rDevolução parcial da NF 000120 de 05/03/24 p/ conta e ordem de "
                                "INDUSTRIA ALFA, NF Fatura: 777001 CFOP 1901\r"));
    // what is left of the newer entry, and nothing beyond it
    QString texto;
    // The newer entry has 8 - 6 = 2 left. Asking for 5 still succeeds with those 2, and the return
    // is called total because it uses up the entry.
    EXPECT_TRUE(regras->NFRetornaMateriaPrimaDisponivel(901, "MP1", 5, texto));
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Devolução total da NF 000120")));
    EXPECT_EQ(texto.count('\r'), 1);
    EXPECT_EQ(Conta("select count(*) from ACEM14MECO where MECHAVEDESTINO = 901"), 1);
    // With no balance left the method returns false and also clears the text, which still held the
    // answer of the call before.
    EXPECT_FALSE(regras->NFRetornaMateriaPrimaDisponivel(902, "MP1", 5, texto));
    EXPECT_TRUE(texto.isEmpty());
}

TEST_F(MateriaPrima, SemSaldoAindaAcrescentaOItemSemObservacao)
{
    // Success here does not mean that a balance was found: without entries the item is added all
    // the same, but no balance row or note is written.
    EXPECT_TRUE(regras->NFMateriaPrimaRetornada(900, "00080"));
    EXPECT_EQ(Conta("select count(*) from ACEM14MECO"), 0);
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00080' and CODIGO = 'MP1'"), 1);
    EXPECT_EQ(Conta("select count(*) from AUGC70OB where OBCODIGO = '00080'"), 0);
}

TEST_F(MateriaPrima, LinhaQueNaoGravouNaoEntraNoTexto)
{
    Entrada(100, "2024-02-01", 501, 4);
    Entrada(120, "2024-03-05", 502, 8, "MP1", "'F'", "777001");
    // Takes code 8, the next one from the generator, so writing the row for the older entry fails
    // on the duplicate key.
    Executa("insert into ACEM14MECO (MECOCODIGO, MECOID, PRCODIGO, MECOQUANTIDADE) values (8, 'C', 'OUTRO', 1)");
    errosEsperados = 1;
    QString texto;
    EXPECT_TRUE(regras->NFRetornaMateriaPrimaDisponivel(900, "MP1", 10, texto));
    // The 4 that could not be recorded are not taken off the need. All 10 are still wanted when
    // the newer entry comes up, so it gives its full 8 instead of 6, under the next code, 9.
    EXPECT_EQ(Valor("select cast(MECOQUANTIDADE as integer) || ':' || cast(MECHAVEORIGEM as integer) from ACEM14MECO "
                    "where MECOCODIGO = 9")
                  .toString(),
              "8:502");
    // The text must match what was recorded, so the entry whose row failed has no line in it.
    EXPECT_EQ(texto.count('\r'), 1);
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Devolução total da NF 000120")));
}

// quantidade is the amount wanted and saldos are the entries in order of age. linhas counts the
// returns expected in the text, and totais counts those that use up their entry.
struct CasoFlutuante {
    const char* nome;
    double quantidade;
    std::vector<double> saldos;
    int linhas;
    int totais;
};
class Flutuante : public MateriaPrima, public ::testing::WithParamInterface<CasoFlutuante> {};

TEST_P(Flutuante, RestanteEmQuatroCasas)
{
    const CasoFlutuante& c = GetParam();
    int n = 0;
    for (double s : c.saldos) {
        ++n;
        // Each entry is one day newer than the one before, 2024-01-01, 2024-01-02 and so on, with
        // keys from 501 upwards, so the oldest-first order is the order of the list.
        Entrada(100 + n, QString("2024-01-%1").arg(n, 2, 10, QChar('0')).toLatin1().constData(), 500 + n, s);
    }
    QString texto;
    EXPECT_TRUE(regras->NFRetornaMateriaPrimaDisponivel(900, "MP1", c.quantidade, texto));
    EXPECT_EQ(texto.count('\r'), c.linhas);
    EXPECT_EQ(texto.count("total"), c.totais);
    // A leftover from floating-point arithmetic must not become a row with zero or negative
    // quantity.
    EXPECT_EQ(Conta("select count(*) from ACEM14MECO where MECOQUANTIDADE <= 0"), 0);
}
// In binary 0.3 - 0.1 is slightly less than 0.2, so without rounding the second return would count
// as partial. Taking 0.1 ten times from 1.0 leaves about 0.0000000000000001, which would draw an
// eleventh line from the entry of 5. Rounding the remainder to four places gives exactly 2 and 10
// returns, all of them total.
INSTANTIATE_TEST_SUITE_P(Casos, Flutuante,
                         ::testing::Values(CasoFlutuante{"decimos", 0.3, {0.1, 0.2}, 2, 2},
                                           CasoFlutuante{"dez_decimos", 1.0,
                                                         {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 5}, 10, 10}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(MateriaPrima, SemArquivoPerguntaAOperacaoEGuardaAEscolha)
{
    QFile::remove(os::ProgramFolder() + "/AOPRI.INI");
    // Replaces the search window: it picks operation 6 and reports that a choice was made.
    regras->PesquisaGeral = [](int, const QStringList&, QStringList& r) {
        r = {"6"};
        return true;
    };
    EXPECT_TRUE(regras->NFMateriaPrimaRetornada(900, "00080"));
    EXPECT_EQ(tela->LastMessage().left(40), QString::fromUtf8("Não foi encontrada transação/operação pa"));
    QFile f(os::ProgramFolder() + "/AOPRI.INI");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The choice is written back to the file, so the next run does not have to ask.
    EXPECT_EQ(QString::fromLatin1(f.readAll()).trimmed(), "6");
    // Closed before the removal because some platforms refuse to delete a file that is still open.
    f.close();
    QFile::remove(os::ProgramFolder() + "/AOPRI.INI");
    // When the search is cancelled the whole return is aborted, and no file is left that a later
    // run could take for a choice.
    regras->PesquisaGeral = [](int, const QStringList&, QStringList&) { return false; };
    EXPECT_THROW(regras->NFMateriaPrimaRetornada(900, "00080"), db::EAbort);
    EXPECT_FALSE(QFile::exists(os::ProgramFolder() + "/AOPRI.INI"));
}

// ---------------------------------------------------------------- price band

class Faixa : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The band is stored with a trailing blank, and the first case shows that it still counts
        // as band L.
        Executa("update AUGC0301 set CLFAIXAVENDA = 'L ' where CODIGO_CLIENTE = '00001'");
        Produto("X4");
        Executa("update ACEC1101 set PRESPECIE = 'P' where CODIGO = 'X4'");
        Pedido("00090");
        Item("00090", 1, "P1", 1, 10);
        Item("00090", 2, "X4", 1, 10);
        Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00090'");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO, ENTRADA_SAIDA) "
                "values (10, '01', '01', '00001', 2, '00090', 'S')");
        // Takes the place of the stock routine. It records the order, whether the band option was
        // set, and the value of IMPRESSO_NF at the moment of the call, which could not be seen
        // once the method has returned.
        regras->EstoqueFaixa = [this](const QString& p, const OpcoesEstoque& o) {
            chamadas << p + (o.bComplementoFaixa ? " faixa" : "") + " " +
                            Valor("select coalesce(IMPRESSO_NF, '') from AVEC8501 where NUMERO_PEDIDO = '00090'")
                                .toString();
        };
    }
    // Gives the band quantity with one decimal followed by the delivery mark for each item, in
    // item order.
    QString Itens()
    {
        return Valor("select list(cast(AUX2 as numeric(9,1)) || VEITENTREGA, ' ') from (select * from AVEC85IT where "
                     "NUMERO_PEDIDO = '00090' order by COD)")
            .toString();
    }
    QString Observacao()
    {
        return Valor("select MEOBSERVACAOPAGAMENTO from ACEM1401 where DOCUMENTO = 10").toString();
    }
    QStringList chamadas;
};

TEST_F(Faixa, ClienteDaFaixaLMarcaOsItensEMoveOEstoque)
{
    // The items start with another delivery mark, so an 'I' afterwards must have been written by
    // the method.
    Executa("update AVEC85IT set VEITENTREGA = 'F' where NUMERO_PEDIDO = '00090'");
    regras->NFAtualizarEstoquePorFaixa("00090", "000010", "00001", "2", {}, "01");
    // The two items differ in the product's PRESPECIE: P1 gets 0.5, while X4, with 'P', gets 0.0.
    // Both are marked 'I'.
    EXPECT_EQ(Itens(), "0.5I 0.0I");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0], "00090 faixa S");
    EXPECT_EQ(Observacao(), QString::fromUtf8("Ref. Documento/Série: 000010/01"));
}

TEST_F(Faixa, OutraFaixaOuOperacaoNaoMudaNada)
{
    // The band has to match as a whole; a code that merely starts with L does not qualify.
    Executa("update AUGC0301 set CLFAIXAVENDA = 'LX' where CODIGO_CLIENTE = '00001'");
    regras->NFAtualizarEstoquePorFaixa("00090", "000010", "00001", "2", {}, "01");
    Executa("update AUGC0301 set CLFAIXAVENDA = 'L' where CODIGO_CLIENTE = '00001'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')");
    // The customer is back in band L here, so it is the operation of type 5 that stops the method.
    regras->NFAtualizarEstoquePorFaixa("00090", "000010", "00001", "5", {}, "01");
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(Observacao().isEmpty());
    EXPECT_EQ(Conta("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00090' and AUX2 = 0.5"), 0);
}

TEST_F(Faixa, Empresa47SoComFatorEntreZeroECemEVoltaParaAFila)
{
    Empresa("UGESPECIFICOEMPRESA = 47");
    // Both ends of the range are excluded: 0 and 100 move no stock, while the 10 used further down
    // does.
    for (int fator : {0, 100}) {
        Executa(QString("update AVEC8501 set VEFATORSERIEF = %1 where NUMERO_PEDIDO = '00090'").arg(fator));
        regras->NFAtualizarEstoquePorFaixa("00090", {}, {}, {}, {}, {});
    }
    EXPECT_TRUE(chamadas.isEmpty());
    // At 0 and 100 just the stock call is skipped; the reference is still written to the invoice.
    EXPECT_EQ(Observacao(), QString::fromUtf8("Ref. Documento/Série: /"));
    Executa("update AVEC8501 set VEFATORSERIEF = 10 where NUMERO_PEDIDO = '00090'");
    regras->NFAtualizarEstoquePorFaixa("00090", {}, {}, {}, {}, {});
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0], "00090 faixa ");   // out of the queue while its document is written
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00090'").toString(), "N");
    // a stock routine that fails still puts the order back into the queue
    regras->EstoqueFaixa = [](const QString&, const OpcoesEstoque&) { throw std::runtime_error("recusado"); };
    errosEsperados = 1;
    // The runtime_error of the routine must reach the caller as EAbort, after the message has been
    // shown, so that callers have one kind of exception to handle.
    EXPECT_THROW(regras->NFAtualizarEstoquePorFaixa("00090", {}, {}, {}, {}, {}), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Não foi possível emitir documento complementar \"NFAtualizarEstoquePorFaixa\"\r")));
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00090'").toString(), "N");
}

} // namespace
