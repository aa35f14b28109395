// Exit items imported into a return: what may still be returned after earlier returns, every quantity or none,
// the password past the days allowed, and the prices and references carried over.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QDate>
#include <QString>

namespace importacao_saida_cego {

// Imports the items of exit document 120001 into return 8 and reads back the lines it wrote. SetUp
// leaves the same ground for each test: an exit five days old with 10 units of P1 and 4 of P2, and
// an entry that already took back 3 of P1. A test queues its answers on tela first, then calls
// Importa, then compares Itens or a count of ADEC01DEIT. The exit's age against DVDIASDEVOLUCAO
// decides whether a password is needed.
class ImportacaoDaSaida : public BancoDevolucao {
protected:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        Devolucao(8);
        Saida(QDate::currentDate().addDays(-5));
        // 3 of the first item already came back on an entry for return
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                "MEITREFERENCIASEQUENCIA) values (300, '00007', 11, '01', 0, '01', 'P1', current_date, 3, '120001', "
                "'01', '01', 1)");
    }
    void Saida(const QDate& data)
    {
        // One date literal goes into the header and both items, so the exit's age is the same
        // whichever row it is read from.
        const QString d = "'" + data.toString("yyyy-MM-dd") + "'";
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MENFEIDNOTA) values "
                "(120001, '01', '01', '00001', 1, " + d + ", 'CHAVE-120001')");
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, ICMS_ITEM) values (120001, "
                "'00001', 1, '01', 1, '01', 'P1', " + d + ", 10, 10, 100, 0, 18)");
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, ICMS_ITEM) values (120001, "
                "'00001', 1, '01', 2, '01', 'P2', " + d + ", 4, 25, 100, 0, 18)");
    }
    void Importa()
    {
        // The return is loaded before the import. The filter names the exit's own customer and
        // operation, 00001 and 1, not the 00007 and 11 passed as arguments, and gives no sequence,
        // so both items qualify.
        Carrega(8);
        dev->ImportarSaidaMercadoria("01", 8, "11", "00007", "120001", "01",
                                     "It.Documento = 120001 and It.Serie = '01' and It.Cod_OP = 1 and It.Cod_cli = '00001' and It.meLocal = '01'");
    }
    QStringList Itens()
    {
        // Product, quantity still returnable, quantity returned, total and sequence of the exit
        // item. A null in any part makes the whole text null, so a missing value also fails the
        // comparison.
        return Coluna("select PRCODIGO || ':' || cast(DEITQUANTIDADEVENDIDA as integer) || ':' || cast(DEITQUANTIDADE "
                      "as integer) || ':' || cast(DEITVALORTOTAL as integer) || ':' || DEITREFERENCIASEQUENCIA from "
                      "ADEC01DEIT where DECODIGO = 8 order by DEITSEQUENCIA");
    }
};

TEST_F(ImportacaoDaSaida, TodasAsQuantidadesMenosODevolvido)
{
    tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?");
    Importa();
    // the sold values in the share of what is still returned: 7 of 10 units of 100,00
    EXPECT_EQ(Itens(), (QStringList{"P1:7:7:70:1", "P2:4:4:100:2"}));
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 8 and DEITREFERENCIADOCUMENTO = '120001' and "
                    "DEITREFERENCIASERIE = '01' and DEITVALOR > 0 and DEITCHAVEREFERENTE = 'CHAVE-120001'"),
              2);
    // The new lines are numbered from 1.
    EXPECT_EQ(Coluna("select DEITSEQUENCIA from ADEC01DEIT where DECODIGO = 8 order by 1"), (QStringList{"1", "2"}));
}

TEST_F(ImportacaoDaSaida, NenhumaQuantidadeParaDigitar)
{
    tela->AnswerQuestion("Não", "Deseja emitir devolução de todas quantidades?");
    Importa();
    // Answering "Não" still writes both lines with their returnable quantities 7 and 4, but with
    // quantity and total at zero.
    EXPECT_EQ(Itens(), (QStringList{"P1:7:0:0:1", "P2:4:0:0:2"}));
}

// Past the days allowed for a return, the special-operations password releases the item.
TEST_F(ImportacaoDaSaida, AlemDoPrazoPedeSenha)
{
    // The exit is replaced by one 31 days old, one day past the limit of 30. Entry 300 stays.
    Executa("delete from ACEM14IT where DOCUMENTO = 120001");
    Executa("delete from ACEM1401 where DOCUMENTO = 120001");
    Saida(QDate::currentDate().addDays(-31));
    Empresa(QString("DVDIASDEVOLUCAO = 30, SENHAMORREL = '%1'").arg(os::HashPassword("libera", 1000)));
    tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?");
    // One wrong password stops the whole import, and no line is left.
    tela->AnswerPassword("errada");
    EXPECT_THROW(Importa(), db::EAbort);
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 8"), 0);
    tela->Clear();
    tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?");
    // Two answers, as both items are past the limit.
    tela->AnswerPassword("libera");
    tela->AnswerPassword("libera");
    Importa();
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 8"), 2);
}

TEST_F(ImportacaoDaSaida, DentroDoPrazoSemSenha)
{
    Empresa(QString("DVDIASDEVOLUCAO = 30, SENHAMORREL = '%1'").arg(os::HashPassword("libera", 1000)));
    // No password is queued: 5 days is within the 30.
    tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?");
    Importa();   // 5 days ago
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 8"), 2);
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace importacao_saida_cego
