// A stock count set against the stock and written as one balance document: the list and its figures in both
// modes, the balance's items (the branch-wide line of a located product), the count marked, the refusals, the
// whole balance undone on a failure or while another station holds a product, and the count's prints.
#include "BancoJanelas.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "auxwindows/uProdutoContagemImp.h"
#include "core/uExcecao.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "support/OutraEstacao.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <memory>

namespace {

// Builds a stock count with its products and movements, opens the synchronisation window on it and
// checks the list, the figures, the balance rows and the prints. Cases go from the row helpers to
// Sincroniza, which opens the window, and then to EmitirBalancoProdutoContado, which writes the
// balance and ends the window. The answer to "Inserir Balanço" has to be scripted before that
// call. The window is reached through the global fmProdutoContagemBalanco, so a reference to it
// must not be used once the balance has been emitted and the deferred deletes delivered.
class ContagemBalanco : public BancoJanelas {
protected:
    // The three locations belong to branch 01. Group 001 takes part in the inventory and 002 does
    // not, which is what the synchronisation report filters on.
    void LinhasDeTodoCaso() override
    {
        for (const char* l : {"001", "002", "003"})
            Executa(QString("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('%1', 'LOCAL %1', '01')").arg(l));
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('001', 'INVENTARIO', 'S')");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO, GRINVENTARIO) values ('002', 'FORA', 'N')");
    }
    // A case that emitted its balance has already lost the window and the pointer is null, where
    // delete does nothing; the other cases still have it open here.
    void TearDown() override
    {
        delete fmProdutoContagemBalanco;
        BancoJanelas::TearDown();
    }
    // The two costs serve different checks: medio feeds the average cost figures, while custo is
    // the unit value of the balance lines.
    void Produto(const char* codigo, double estoque, double medio, double venda, double custo, const char* grupo = "001")
    {
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, PCO_CUSTO, GRUPO, "
                        "UNIDADE_MEDIDA) values ('%1', 'PRODUTO %1', %2, %3, %4, %5, '%6', 'UN')")
                    .arg(codigo)
                    .arg(estoque)
                    .arg(medio)
                    .arg(venda)
                    .arg(custo)
                    .arg(grupo));
    }
    // Sequence 0 is the header row of a count. Its PRCODIGO holds no product but the state of the
    // count: empty, "VALIDADO (1" or "FINALIZADO".
    void Cabecalho(int contagem, const char* situacao, const char* estado = "")
    {
        Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO, PRCODIGO, CGRESPONSAVELC1, CGDATAC1) "
                        "values (%1, 0, '%2', '%3', 'JOAO', '2024-03-01 08:00')")
                    .arg(contagem)
                    .arg(situacao, estado));
    }
    // The three quantities go into the SQL without quotes, so the text "null" leaves that count
    // unfilled; a null local likewise stores no location.
    void ItemContagem(int contagem, int sequencia, const char* produto, const QString& c1, const QString& c2,
                      const QString& c3, const char* local = nullptr, const char* data = "2024-03-01 10:00")
    {
        Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC1, CGQUANTIDADEC2, "
                        "CGQUANTIDADEC3, LECODIGO, CGDATAC1) values (%1, %2, '%3', %4, %5, %6, %7, '%8')")
                    .arg(contagem)
                    .arg(sequencia)
                    .arg(produto, c1, c2, c3, local ? QString("'%1'").arg(local) : "null", data));
    }
    // count 7 in count 3: 00001 counted 12 in location 001, 00002 counted 5, 00003 not counted
    void Contagem7()
    {
        Produto("00001", 10, 2.00, 5.00, 1.80);
        Produto("00002", 5, 4.00, 10.00, 3.50);
        Produto("00003", 0, 1.00, 3.00, 0.90);
        Cabecalho(7, "3");
        ItemContagem(7, 1, "00001", "10", "11", "12", "001");
        ItemContagem(7, 2, "00002", "5", "6", "5");
        // The third count stays null although the second has 1: the product must still enter the
        // balance, with quantity 0.
        ItemContagem(7, 3, "00003", "0", "1", "null");
        // yesterday: 3 entered location 002, 2 left location 003, both counted empty the day before
        const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
        const QString anteontem = QDate::currentDate().addDays(-2).toString("yyyy-MM-dd");
        // These items use series AC like a balance, but customer 00002 and no header row. That is
        // why the checks on ACEM14IT also filter on customer 00000, while those on ACEM1401 need
        // only the series.
        for (const char* l : {"002", "003"})
            Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                            "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, LECODIGO) values (40, '00002', 0, 'AC', %1, '01', "
                            "'00001', '%2', '%2 08:00', 0, '%3')")
                        .arg(QString(l).toInt())
                        .arg(anteontem, l));
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (50, '01', "
                "'01', '00002', '01102', '" + ontem + "')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (51, '01', "
                "'01', '00002', '05102', '" + ontem + "')");
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, LECODIGO) values (50, '00002', '01102', '01', 1, '01', '00001', '" + ontem + "', 3, '002')");
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, LECODIGO) values (51, '00002', '05102', '01', 1, '01', '00001', '" + ontem + "', 2, '003')");
    }
    // Opening already runs the synchronisation and leaves its success message on the screen
    // double. A case that checks for later messages has to clear it first.
    TfmProdutoContagemBalanco& Sincroniza(int contagem)
    {
        AbreSincroniaContagem(contagem, false);
        EXPECT_NE(fmProdutoContagemBalanco, nullptr);
        return *fmProdutoContagemBalanco;
    }
    // Gives one text per row, such as "00001:2,4,20". The numbers are written without trailing
    // zeros, and the query is left at its end.
    QStringList Lista(db::Query& q, const QStringList& campos)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const QString& c : campos)
                l << QString::number(q.FieldByName(c).AsFloat());
            r << q.FieldByName("PRCODIGO").AsString() + ":" + l.join(",");
        }
        return r;
    }
};

TEST_F(ContagemBalanco, AListaEAsFigurasDoModoSimples)
{
    Contagem7();
    TfmProdutoContagemBalanco& j = Sincroniza(7);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // 00001 has 12 counted against 10 in stock: difference 2, at an average cost of 2,00 that is
    // 4, and 2 / 10 is 20 %. 00003 has no stock, and its variation is 0 instead of a division by
    // zero.
    EXPECT_EQ(Lista(j.Lista(), {"CGDIFERENCA", "CGDIFERENCAPRECOMEDIO", "CGPERVAR"}),
              QStringList({"00001:2,4,20", "00002:0,0,0", "00003:0,0,0"}));
    QStringList figuras;
    for (int i = 0; i < 9; ++i)
        figuras << j.Figura(i);
    // Counted cost is 12 x 2 + 5 x 4 = 44 and sale value 12 x 5 + 5 x 10 = 110; current cost is 10
    // x 2 + 5 x 4 = 40. The difference is current minus counted, -4, while the cost variation is
    // the ratio 44 / 40 = 1,10. The sums 17 and 15 are 2 apart, and 2 / 15 gives 13,33 %.
    EXPECT_EQ(figuras, QStringList({"3", "3", "44,00", "110,00", "40,00", "-4,00", "1,10", "2,00", "13,33 %"}));
    Retrato(j, "sincronia_contagem");
}

// With 5 counted over a stock sum of zero neither ratio can be formed; both texts are a plain
// "0,00", without the percent sign.
TEST_F(ContagemBalanco, SemEstoqueAVariacaoFicaZero)
{
    EstatisticaContagem e;
    e.somaContada = 5;
    EXPECT_EQ(FigurasContagem(e)[8].second, "0,00");
    EXPECT_EQ(FigurasContagem(e)[6].second, "0,00");
}

TEST_F(ContagemBalanco, OKGravaUmBalancoQueFixaAContagem)
{
    Contagem7();
    // Count 6 is a bystander: finishing count 7 must not mark it.
    Cabecalho(6, "2");
    TfmProdutoContagemBalanco& j = Sincroniza(7);
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    QStringList textos = TextosDoVisualizador([&] { j.EmitirBalancoProdutoContado(); });
    ASSERT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'AC'"), 1);
    EXPECT_EQ(Valor("select LOCAL_DOC || '|' || COD_CLI || '|' || ENTRADA_SAIDA || '|' || OBSERVACAO_NF from ACEM1401 "
                    "where SERIE_DOC = 'AC' and OPERACAO_DOC = 0")
                  .toString(),
              "01|00000|A|Balanço gerado por contagem");
    // Values are compared in cents, so 180 is the cost 1,80 and not the average 2,00. Product
    // 00001 gets two lines: 12 in its counted location 001, then 15 for the whole branch without a
    // location. The 15 is 12 plus the 3 that entered 002; the 2 that left 003 do not lower it.
    EXPECT_EQ(Coluna("select SEQUENCIA || ':' || CODIGOPRODUTO || ':' || cast(QUNATIDADEPRODUTO as integer) || ':' || "
                     "coalesce(nullif(LECODIGO, ''), '-') || ':' || cast(VALOR_UNITARIOPRODUTO * 100 as integer) from ACEM14IT "
                     "where SERIE = 'AC' and COD_CLI = '00000' order by SEQUENCIA"),
              QStringList({"1:00001:12:001:180", "2:00001:15:-:180", "3:00002:5:-:350", "4:00003:0:-:90"}));
    EXPECT_EQ(Valor("select PRCODIGO from ACEM16CG where CGCODIGO = 7 and CGSEQUENCIA = 0").toString(), "FINALIZADO");
    EXPECT_EQ(Valor("select coalesce(PRCODIGO, '') from ACEM16CG where CGCODIGO = 6 and CGSEQUENCIA = 0").toString(), "");
    for (const char* t : {"Qtde.Atual", "Contado", "Diferença", "13,33 %"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(QFile::exists(pasta.filePath("qrProdutoContagemImp.pdf")));
    // The window deletes itself through a deferred delete, which has to be delivered before the
    // pointer can be seen as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmProdutoContagemBalanco, nullptr);
    // The FINALIZADO mark now in the header makes a second balance of the same count impossible.
    EXPECT_THROW(AbreSincroniaContagem(7, false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Contagem já gerou Balanço!");
}

TEST_F(ContagemBalanco, FalhaNoMeioDesfazOBalancoInteiro)
{
    Contagem7();
    // the third line's product (00002) held by another station past the wait: the lines of 00001 come first
    os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 300);
    TfmProdutoContagemBalanco& j = Sincroniza(7);
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    {
        // Setting the stock to itself changes nothing but holds the row while the other station's
        // transaction stays open. The inner block ends that station, which frees the product for
        // the second attempt.
        OutraEstacao outra(caminhoBanco);
        outra.Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = '00002'");
        EXPECT_THROW(j.EmitirBalancoProdutoContado(), std::exception);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'AC'"), 0);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'AC' and COD_CLI = '00000'"), 0);
    // The lines of 00001 were processed before the failure, so a stock of 10 shows that they were
    // undone too and not merely never reached.
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '00001'").toDouble(), 10);
    EXPECT_EQ(Valor("select coalesce(PRCODIGO, '') from ACEM16CG where CGCODIGO = 7 and CGSEQUENCIA = 0").toString(), "");
    EXPECT_EQ(fmProdutoContagemBalanco, nullptr);
    // the product free again, the same balance goes through whole
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    // The failed attempt also closed the window, so the count is opened again instead of reusing
    // j.
    TextosDoVisualizador([&] { Sincroniza(7).EmitirBalancoProdutoContado(); });
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'AC'"), 1);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'AC' and COD_CLI = '00000'"), 4);
}

// The stock the balance sets is written in its unit: another station holding the product is waited for while it
// finishes its document, and otherwise nothing of the balance stays. Before, it said "Operação efetuada com
// sucesso!" with the stock left at 10 instead of 15.
class EstoquePresoNoBalanco : public ContagemBalanco, public ::testing::WithParamInterface<bool> {
protected:
    // Puts the wait back to 5000, so that neither the 300 nor the 60000 of a case stays in the
    // setting.
    void TearDown() override
    {
        os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 5000);
        ContagemBalanco::TearDown();
    }
};

TEST_P(EstoquePresoNoBalanco, EsperaOuNadaGrava)
{
    const bool solta = GetParam();
    Contagem7();
    // released, the row is waited for past the release however busy the machine is; held, given up soon
    os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", solta ? 60000 : 300);
    TfmProdutoContagemBalanco& j = Sincroniza(7);
    // Drops the success message left by the opening; otherwise the held case could not show that
    // the balance itself reported nothing.
    tela->Clear();
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    // Held by pointer so that the station can be ended after the balance returns but before the
    // rows are checked.
    auto outra = std::make_unique<OutraEstacao>(caminhoBanco);
    outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = '00001'");
    if (solta)
        outra->ConfirmaEm(300);
    QString falha;
    TextosDoVisualizador([&] {
        // The exception is caught inside the callback, so the viewer helper returns normally and
        // the error can be compared as the text the clerk would read.
        try {
            j.EmitirBalancoProdutoContado();
        } catch (const std::exception& e) {
            falha = TraduzirExcecao(e);
        }
    });
    outra.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Released in time, the balance goes through whole: stock 12 + 3 = 15 and the count marked.
    if (solta) {
        EXPECT_EQ(falha, "");
        EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
        EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '00001'").toDouble(), 15);
        EXPECT_EQ(Valor("select PRCODIGO from ACEM16CG where CGCODIGO = 7 and CGSEQUENCIA = 0").toString(), "FINALIZADO");
    } else {
        // Given up, the message names the product held; stock, header and count mark all stay as
        // they were before.
        EXPECT_EQ(falha, "O produto código \"00001\" está sendo usado por outro usuário!");
        EXPECT_EQ(tela->LastMessage(), "");
        EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '00001'").toDouble(), 10);
        EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'AC'"), 0);
        EXPECT_EQ(Valor("select coalesce(PRCODIGO, '') from ACEM16CG where CGCODIGO = 7 and CGSEQUENCIA = 0").toString(),
                  "");
    }
}
// The suffixes name the outcome, "espera" for the released product and "desfeito" for the held
// one.
INSTANTIATE_TEST_SUITE_P(Casos, EstoquePresoNoBalanco, ::testing::Values(true, false),
                         [](const auto& i) { return std::string(i.param ? "espera" : "desfeito"); });

struct CasoRecusa {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char* nome;
    const char* situacao;
    const char* estado;
    const char* senha;   // typed; nullptr: no question expected
    const char* aviso;
};
class RecusaSincronia : public ContagemBalanco, public ::testing::WithParamInterface<CasoRecusa> {};

// Each refusal must abort with its own message and leave no window behind.
TEST_P(RecusaSincronia, NadaAbre)
{
    const CasoRecusa& c = GetParam();
    // The company row stores a hash of "1234", not the password itself.
    Empresa("SENHAEXCLUSAOBALANCO = '" + os::HashPassword("1234", 1000) + "'");
    Cabecalho(8, c.situacao, c.estado);
    if (c.senha)
        tela->AnswerPassword(c.senha);
    EXPECT_THROW(AbreSincroniaContagem(8, false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
    EXPECT_EQ(fmProdutoContagemBalanco, nullptr);
}

// The first two cases are refused from the header alone, without a question. The third is
// validated and gets as far as the password, where "9999" does not match "1234".
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaSincronia,
    ::testing::Values(CasoRecusa{"sem_validacao", "1", "", nullptr,
                                 "Contagem não validada! Efetue uma validação e tente novamente."},
                      CasoRecusa{"finalizada", "3", "FINALIZADO", nullptr, "Contagem já gerou Balanço!"},
                      CasoRecusa{"senha_errada", "2", "VALIDADO (1", "9999", "Senha inválida."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ContagemBalanco, ModoCompostoTomaAUltimaContagemDeCadaProduto)
{
    Empresa("PRCONTAGEM = 'C'");
    Produto("P1", 10, 1, 2, 1);
    Produto("P5", 4, 1, 2, 1);
    // Situation "1" is refused as not validated in the simple mode, but in the composed mode such
    // a count opens.
    Cabecalho(1, "1");
    Cabecalho(2, "1");
    ItemContagem(1, 1, "P1", "7", "null", "null", nullptr, "2024-03-01 10:00");
    ItemContagem(1, 2, "P5", "4", "null", "null", nullptr, "2024-03-01 11:00");
    ItemContagem(2, 1, "P1", "9", "null", "null", nullptr, "2024-03-05 09:00");
    TfmProdutoContagemBalanco& j = Sincroniza(1);
    // P1 takes the 9 of 5 March from count 2 over the 7 of count 1, although count 1 is the one
    // opened. The difference carries no sign: 9 against 10 gives 1.
    EXPECT_EQ(Lista(j.Lista(), {"CGQUANTIDADEC1", "CGDIFERENCA"}), QStringList({"P1:9,1", "P5:4,0"}));
    // the sheet of count 1: P1's first counts, P5 left off (its first count matched the stock)
    const QStringList folha = TextosDoVisualizador([] { ImprimeContagem("1"); });
    EXPECT_TRUE(folha.contains("P1"));
    EXPECT_FALSE(folha.contains("P5"));
    // Both quantities of P1 are printed, including the 9 that belongs to count 2.
    EXPECT_TRUE(folha.contains("7,00"));
    EXPECT_TRUE(folha.contains("9,00"));
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    TextosDoVisualizador([&] { j.EmitirBalancoProdutoContado(); });
    // Only the count that was opened is finished; count 2 stays open even though its quantity went
    // into the balance.
    EXPECT_EQ(Coluna("select CGCODIGO from ACEM16CG where CGSEQUENCIA = 0 and PRCODIGO = 'FINALIZADO'"),
              QStringList({"1"}));
}

TEST_F(ContagemBalanco, AFolhaSimplesSaiSemQuantidades)
{
    Contagem7();
    const QStringList folha = TextosDoVisualizador([] { ImprimeContagem("7"); });
    EXPECT_TRUE(folha.contains("Relatório de Contagem do Estoque"));
    for (const char* p : {"00001", "00002", "00003"})
        EXPECT_TRUE(folha.contains(p)) << p;
    // 10, 11 and 12 are the three counts of 00001, so a quantity printed from whichever count
    // would be noticed.
    for (const char* q : {"10,00", "11,00", "12,00"})
        EXPECT_FALSE(folha.contains(q)) << q;
    // A blank count number is refused with a message before anything is printed.
    EXPECT_THROW(ImprimeContagem(" "), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Documento inválido!");
}

TEST_F(ContagemBalanco, ORelatorioDaSincroniaDeixaForaOsGruposForaDoInventario)
{
    Contagem7();
    // The only product of group 002, the group outside the inventory. Its count equals its stock,
    // so the group alone decides whether it is printed.
    Produto("00004", 1, 1, 1, 1, "002");
    ItemContagem(7, 4, "00004", "1", "1", "1");
    TfmProdutoContagemBalanco& j = Sincroniza(7);
    // The inventory filter is on when the window opens. Both reports come from the same open
    // window, so clearing the box is the only change that can bring 00004 in.
    EXPECT_TRUE(j.ApenasInventario().isChecked());
    EXPECT_FALSE(TextosDoVisualizador([&] { j.EmitirRelatorioSincronia(); }).contains("00004"));
    j.ApenasInventario().setChecked(false);
    EXPECT_TRUE(TextosDoVisualizador([&] { j.EmitirRelatorioSincronia(); }).contains("00004"));
}

} // namespace
