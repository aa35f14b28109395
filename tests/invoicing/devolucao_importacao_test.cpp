// Exit-document items imported into a return: the quantity still returnable, its share of the exit values,
// the remark copied, and the company's return policy.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QDate>

namespace {

// Fixture with exit document 120001 for customer 00007: ten of P1, three of them already back, and
// four of P2. The tests import it into the empty return 30.
class ImportacaoDevolucao : public BancoDevolucao {
public:
    void SetUp() override
    {
        BancoDevolucao::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // checked here before more rows are inserted.
        if (HasFatalFailure())
            return;
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, ESTADO) values ('00007', "
                "'CLIENTE SETE', 'J', 'SP')");
        // The header goes in before its items; the same call comes again further down to give the
        // items their date.
        Saida(diasSaida);
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, ICMS_ITEM, IPI_ITEM, MEITVALORICMS, "
                "MEITBASEICMS, MEITQUANTIDADEIMPRESSA, VEITSEQUENCIA, DATA) values (120001, '01', '00007', '1', '01', 0, "
                "'P1', 10, 10, 100, 18, 5, 18, 100, 10, 1, current_date - 10)");
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DATA) values (120001, '01', '00007', '1', "
                "'01', 1, 'P2', 4, 5, 20, current_date - 10)");
        // three of the ten already came back
        Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                "QUNATIDADEPRODUTO, MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                "MEITREFERENCIASEQUENCIA) values (900, '01', '00007', '11', '01', 0, 'P1', 3, '120001', '01', '01', 0)");
        // The remark's key joins branch and series, both 01, around the document, then operation 1
        // and customer 00007: 01 120001 01 1 00007. OBSEQUENCIA 0 is the exit line's sequence.
        Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('0112000101100007', 'M', 0, "
                "'RISCADO')");
        // The items were inserted with a fixed age of ten days; now that they exist, this call
        // moves them to diasSaida, which the deadline tests set to other values.
        Saida(diasSaida);
        Devolucao(30);
        Carrega(30);
    }
    // Writes the exit header afresh with the given age in days and dates its items alike. It can
    // be called repeatedly, since the old header is deleted first.
    void Saida(int dias)
    {
        Executa("delete from ACEM1401 where DOCUMENTO = 120001");
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, COD_PEDIDO, DATA, "
                        "FRETE, MENFEIDNOTA, CRDOCUMENTO) values (120001, '01', '00007', '1', '01', '00042', "
                        "current_date - %1, 12.345, '35250300000000000000550010001200011001200010', 'X')")
                    .arg(dias));
        Executa(QString("update ACEM14IT set DATA = current_date - %1 where DOCUMENTO = 120001").arg(dias));
    }
    // Runs the import with the clerk's answer to the quantities question; "Sim" takes what is
    // still returnable, "Não" leaves the quantities at zero.
    void Importa(const char* resposta)
    {
        tela->AnswerQuestion(resposta, "Deseja emitir devolução de todas quantidades?");
        dev->ImportarSaidaMercadoria("01", 30, "11", "00007", "120001", "01", condicao);
    }
    // Reads an expression over one item of return 30. The parts are joined with ||, so a single
    // null column empties the whole text and fails the comparison.
    QString Item(int sequencia, const QString& colunas)
    {
        return Valor(QString("select %1 from ADEC01DEIT where DECODIGO = 30 and DEITSEQUENCIA = %2").arg(colunas).arg(sequencia))
            .toString();
    }
    // Not const, because a derived fixture changes it before SetUp reads it.
    int diasSaida = 10;
    // Selects the exit document for the import; the prefix It must match the alias that the
    // import's query gives to the item table.
    const QString condicao = "(It.Documento = 120001 and It.Serie = '01' and It.Cod_OP = '1' and It.Cod_cli = '00007' "
                             "and It.meLocal = '01')";
};

TEST_F(ImportacaoDevolucao, TodasAsQuantidadesComAParteDosValores)
{
    Importa("Sim");
    // Ten sold less three returned leaves 7. The values follow that share: 7 x 10.00 = 70.00, ICMS
    // 18 x 7/10 = 12.60 and base 100 x 7/10 = 70.00, while the rates 18 and 5 are copied
    // unchanged.
    EXPECT_EQ(Item(1, "PRCODIGO || '/' || cast(DEITQUANTIDADEVENDIDA as integer) || '/' || cast(DEITQUANTIDADE as "
                      "integer) || '/' || cast(DEITVALOR as numeric(9,2)) || '/' || cast(DEITVALORTOTAL as numeric(9,2)) "
                      "|| '/' || cast(DEITVALORICMS as numeric(9,2)) || '/' || cast(DEITBASEICMS as numeric(9,2)) || '/' || "
                      "cast(DEITICMS as integer) || '/' || cast(DEITIPI as integer)"),
              "P1/7/7/10.00/70.00/12.60/70.00/18/5");
    // The reference keeps the exit line's own sequence, 0, although the return numbers its items
    // from 1.
    EXPECT_EQ(Item(1, "DEITREFERENCIADOCUMENTO || '/' || DEITREFERENCIASERIE || '/' || DEITREFERENCIALOCAL || '/' || "
                      "DEITREFERENCIACLCODIGO || '/' || DEITREFERENCIAOFCODIGO || '/' || DEITREFERENCIASEQUENCIA"),
              "120001/01/01/00007/1/0");
    EXPECT_EQ(Valor("select DEITREFERENCIADATA from ADEC01DEIT where DECODIGO = 30 and DEITSEQUENCIA = 1").toDate(),
              QDate::currentDate().addDays(-10));
    EXPECT_EQ(Item(1, "DEITCHAVEREFERENTE"), "35250300000000000000550010001200011001200010");
    // Nothing of P2 has come back, so the full four units and 20.00 are taken.
    EXPECT_EQ(Item(2, "PRCODIGO || '/' || cast(DEITQUANTIDADEVENDIDA as integer) || '/' || cast(DEITQUANTIDADE as "
                      "integer) || '/' || cast(DEITVALORTOTAL as numeric(9,2))"),
              "P2/4/4/20.00");
    // The copied remark gets a new key: the return's code, id "D" and the return item's sequence.
    EXPECT_EQ(Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '30' and OBID = 'D' and OBSEQUENCIA = 1").toString(),
              "RISCADO");
    // The header total is the sum of both items, 70.00 + 20.00.
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 30").toDouble(), 90.00);
    EXPECT_EQ(dmFiscal()->quDevItem.RecordCount(), 2);
}

TEST_F(ImportacaoDevolucao, NaoDeixaAsQuantidadesParaDigitar)
{
    Importa("Não");
    // The items are still created, with quantity and total at zero, for the clerk to fill in.
    EXPECT_EQ(Valor("select list(cast(DEITQUANTIDADE as integer) || ':' || cast(DEITVALORTOTAL as integer)) from "
                    "ADEC01DEIT where DECODIGO = 30")
                  .toString(),
              "0:0,0:0");
}

TEST_F(ImportacaoDevolucao, SimplesNacionalZeraAsAliquotas)
{
    // The flag sits in the company's own record; with it the return's items get rates of zero in
    // place of 18 and 5.
    Executa("update AUGC0501 set FOSIMPLES = 'S' where FCOD = '00007'");
    Importa("Sim");
    EXPECT_EQ(Item(1, "cast(DEITICMS as integer) || '/' || cast(DEITIPI as integer)"), "0/0");
}

class Prazo : public ImportacaoDevolucao, public ::testing::WithParamInterface<int> {
public:
    void SetUp() override
    {
        // Must come before the base SetUp, which already uses diasSaida to date the exit document.
        diasSaida = GetParam();
        ImportacaoDevolucao::SetUp();
    }
};

TEST_P(Prazo, SenhaSoDepoisDoLimite)
{
    // The company keeps the password as a hash, so the test stores the hash while the clerk types
    // plain text.
    Empresa("DVDIASDEVOLUCAO = 30, SENHAMORREL = '" + os::HashPassword("especial", 1000) + "'");
    // The limit is inclusive: an exit 30 days old is imported without a password, one of 31 days
    // asks for it.
    if (GetParam() <= 30) {
        Importa("Sim");
        EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 30"), 2);
    } else {
        tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?").AnswerPassword("errada");
        EXPECT_THROW(dev->ImportarSaidaMercadoria("01", 30, "11", "00007", "120001", "01", condicao), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
        EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 30"), 0);
        // The abort must leave the item dataset open, since the screen goes on showing the return.
        EXPECT_TRUE(dmFiscal()->quDevItem.Active());
    }
    tela->Clear();
}
INSTANTIATE_TEST_SUITE_P(Dias, Prazo, ::testing::Values(30, 31));

TEST_F(ImportacaoDevolucao, GarantiaVencidaPulaOItem)
{
    Empresa("DVVERITEM = 'S'");
    Executa("update AFVC0901 set OFGARANTIA = 'S' where COD_OP = 11");
    // Five days of warranty against an exit ten days old: P1 is skipped with a message, and the
    // import still goes on to P2.
    Executa("update ACEC1101 set PRGARANTIA = 5 where CODIGO = 'P1'");
    Importa("Sim");
    EXPECT_EQ(Valor("select list(PRCODIGO) from ADEC01DEIT where DECODIGO = 30").toString(), "P2");
    EXPECT_TRUE(tela->MessageTexts().join("|").contains("Produto não se encontra em Garantia!"));
    tela->Clear();
}

TEST_F(ImportacaoDevolucao, NumeroDeSerieDaSaidaVemComODevolvido)
{
    Executa("insert into AUGC50NS (NSCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, CLCODIGO, OFCODIGO, PRCODIGO, MEITSEQUENCIA, "
            "NSNUMERO) values (gen_id(GEN_NSCODIGO, 1), 120001, '01', '01', '00007', '1', 'P1', 0, 'SN9')");
    Importa("Sim");
    EXPECT_EQ(Valor("select NSSTATUS || '/' || MELOCAL from AUGC50NS where DECODIGO = 30 and NSNUMERO = 'SN9'").toString(),
              "I/01");
}

// One return from an exit that was not billed: the quantity typed and what must remain in the
// exit, the order and the return.
struct CasoNaoFaturado {
    const char* nome;
    const char* garantia;
    double digitado;
    const char* saida;       // the exit item's quantity left ("" when deleted)
    int pedido;              // the order item's quantity
    int itensDevolucao;      // rows of P1 in the return
};
class NaoFaturado : public ImportacaoDevolucao, public ::testing::WithParamInterface<CasoNaoFaturado> {};

TEST_P(NaoFaturado, TiraDaSaidaEDoPedido)
{
    const CasoNaoFaturado& c = GetParam();
    Empresa("DVVERITEM = 'S'");
    Executa(QString("update AFVC0901 set OFGARANTIA = '%1' where COD_OP = 11").arg(c.garantia));
    // The exit counts as not billed when CRDOCUMENTO is null; the fixture's "X" would lead to the
    // ordinary import.
    Executa("update ACEM1401 set CRDOCUMENTO = null where DOCUMENTO = 120001");
    // The order line starts at the same ten as the exit line, so the two can be compared after the
    // deduction.
    Executa("update AVEC85IT set QUANTIDADE = 10 where NUMERO_PEDIDO = '00042' and COD = 1");
    tela->AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?").AnswerNumber(c.digitado);
    // Only the first number prompt gets a quantity; the next one is cancelled.
    tela->Cancel(ui::PromptKind::Number);
    dev->ImportarSaidaMercadoria("01", 30, "11", "00007", "120001", "01", condicao);
    // A deleted line reads as an empty string, which tells it apart from a line left with quantity
    // 0.
    EXPECT_EQ(Valor("select cast(QUNATIDADEPRODUTO as integer) from ACEM14IT where DOCUMENTO = 120001 and SEQUENCIA = 0")
                  .toString(),
              c.saida);
    EXPECT_EQ(Valor("select cast(QUANTIDADE as integer) from AVEC85IT where NUMERO_PEDIDO = '00042' and COD = 1").toInt(),
              c.pedido);
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 30 and PRCODIGO = 'P1'"), c.itensDevolucao);
    tela->Clear();
}
// With "F", 3 of 10 leaves 7 in both exit and order, 10 deletes the exit line, and 11 exceeds it
// and changes nothing. With "M" the exit keeps its 10, the order drops to 7 and the item is
// recorded in the return.
INSTANTIATE_TEST_SUITE_P(Casos, NaoFaturado,
                         ::testing::Values(CasoNaoFaturado{"tres_de_dez", "F", 3, "7", 7, 0},
                                           CasoNaoFaturado{"todas", "F", 10, "", 0, 0},
                                           CasoNaoFaturado{"mais_que_a_saida", "F", 11, "10", 10, 0},
                                           CasoNaoFaturado{"marcar", "M", 3, "10", 7, 1}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace

#include "invoicing/uPesqDocSai.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// The exit search as the clerk uses it from "Importar Saída": the number typed under "Igual", F3.
void EscolheSaida(const QString& numero)
{
    // The search window runs its own event loop and blocks the caller, so the input is queued
    // first and runs once that loop starts. The number is captured by copy because this function
    // has returned by then.
    QTimer::singleShot(0, [numero] {
        QWidget* w = QApplication::activeModalWidget();
        // A fatal assertion here leaves only the lambda, not the test that queued it.
        ASSERT_NE(w, nullptr);
        // A wide date range keeps the period filter from hiding the exit, whose date moves with
        // the current day.
        w->findChild<QLineEdit*>("edDataInicial")->setText("01/01/20");
        w->findChild<QLineEdit*>("edDataFinal")->setText("31/12/40");
        w->findChild<QRadioButton*>("rgOnde4")->setChecked(true);
        w->findChild<QLineEdit*>("edDocumento")->setText(numero);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(w->findChild<QLineEdit*>("edDocumento"), &f3);
    });
}

struct CasoBotao {
    const char* nome;
    const char* empresa;
    const char* observacao;   // %1 the exit date as dd/mm/yy
    double frete;
};
class BotaoImportar : public ImportacaoDevolucao, public ::testing::WithParamInterface<CasoBotao> {
public:
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so no check is needed if the search never opened.
        // The form goes before the base fixture is taken down.
        delete fmPesquisaDocumentosSaida;
        ImportacaoDevolucao::TearDown();
    }
};

TEST_P(BotaoImportar, ObservacaoChaveEFrete)
{
    const CasoBotao& c = GetParam();
    // An empty text leaves the company's settings as the fixture made them.
    if (*c.empresa)
        Empresa(c.empresa);
    // The confirmation comes before the search window, the quantities question after an exit has
    // been chosen.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar produtos de uma nota fiscal de saída?")
        .AnswerQuestion("Sim", "Deseja emitir devolução de todas quantidades?");
    // Has to be queued before the click, which does not return until the search window closes.
    EscolheSaida("120001");
    dev->bbImportarClick();
    // The exit is ten days old, the fixture's default; the remark shows the year with two digits.
    const QString dia = QDate::currentDate().addDays(-10).toString("dd/MM/yy");
    const QString cab = "select %1 from ADEC01DE where DECODIGO = 30";
    EXPECT_EQ(Valor(cab.arg("DEOBSERVACAO")).toString(), QString(c.observacao).arg(dia));
    EXPECT_EQ(Valor(cab.arg("DECHAVENFE")).toString(), "35250300000000000000550010001200011001200010");
    // Freight is copied only with setting "F"; in the other cases the column may be null, which
    // coalesce reads as 0.
    EXPECT_DOUBLE_EQ(Valor(cab.arg("coalesce(DEVALORFRETE, 0)")).toDouble(), c.frete);
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 30"), 2);
    tela->Clear();
}
// The exit's freight of 12.345 must arrive as 12.34, with two decimals and not rounded up to
// 12.35.
INSTANTIATE_TEST_SUITE_P(
    Casos, BotaoImportar,
    ::testing::Values(CasoBotao{"documento_serie_data", "", "Devolução Nº,Série,Data: 120001,01,%1", 0},
                      CasoBotao{"observacao_da_nf", "DVVERITEM = 'O'", "Devolução da NF 120001 de %1", 0},
                      CasoBotao{"frete_da_saida", "CRDEVOLUCAOAUTO = 'F'", "Devolução Nº,Série,Data: 120001,01,%1", 12.34}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImportacaoDevolucao, SemDevolucaoCarregadaRecusa)
{
    // With no return loaded the button refuses before its first question, so no answer is
    // prepared.
    Carrega(0);
    EXPECT_THROW(dev->bbImportarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Para importar uma nota fiscal de saída é necessário inserir um pedido de devolução válido.");
    tela->Clear();
}

} // namespace
