// The count window by location on a real database: opened from its menu item, a count typed, finished and
// turned into adjustment documents; the adjustment as one unit with a failing item; recounts, the popup,
// the busy lock, the operations' memory, the bar-code entry and the count totals.
#include "BancoCatalogo.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uContagemBarras.h"
#include "platform/ui/Busy.h"
#include "catalogue/uProdutoContagemAcerto.h"
#include "catalogue/uProdutoContagemLocal.h"
#include "catalogue/uProdutoContagemLocalImp.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "catalogue/uServicosCatalogo.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "shared/uProgresso.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "platform/os/Settings.h"
#include "support/ApoioBusca.h"
#include "support/OutraEstacao.h"
#include "support/VisualizadorTeste.h"
#include <QAction>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

namespace {

// Base of the count cases: three products with known stock, cost and price, the two adjustment
// operations, and short names for the datasets of dmOut. CT is the count, DT its details (one per
// pass of counting) and IT the items of the current detail. Cases either type a count through
// these datasets and the window, or write its rows by SQL and load them.
class ContagemJanela : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        // Code, description, stock, average cost and sale price. The totals expected in the cases
        // are worked out from these figures, so changing one changes many expectations.
        const char* produtos[][5] = {{"P1", "PRODUTO 1", "8", "2", "5"},
                                     {"P2", "PRODUTO 2", "5", "1", "3"},
                                     {"P3", "PRODUTO 3", "4", "4", "10"}};
        for (const auto& p : produtos)
            Produto(p[0], p[1], "PRATIVO, COM_FAB_S_FS, QTDE_PRODUCAO, UNIDADE_MEDIDA, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA",
                    QString("'S', '1', 0, 'UN', %1, %2, %3").arg(p[2], p[3], p[4]));
        // operation codes are numbers here: 101 stands for "E01" and 501 for "S01"
        Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (101, '0', 'ENTRADA ACERTO') "
                "matching (COD_OP)");
        Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (501, '1', 'SAIDA ACERTO') "
                "matching (COD_OP)");
        // An earlier adjustment numbered 6, so the next one must be 7. Its series is AC and not A,
        // which keeps the counts of documents in series A at zero until a case adjusts.
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, MEACERTO) "
                "values (900, 'AC', '01', '00000', 101, 6)");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // Company 0 is the plain behaviour. Cases that need the special rules of company 3 or 4
        // change UGESPECIFICOEMPRESA themselves, some of them with the window already open.
        Empresa("PRCONTAGEM = 'P', LOCALESTOQUE = 'N', UGESPECIFICOEMPRESA = 0, PRSALVARPOSICAO = 'N', "
                "PRAPLICACAO = 'C', ULT_NF = null");
    }
    void TearDown() override
    {
        // A case may end with the window open. It is deleted before the base class tears down, and
        // the pointer is cleared so that the next case does not start with a dangling one. Cases
        // that close the window themselves find it already null here.
        if (FmProdutoContagemLocal) {
            delete FmProdutoContagemLocal;
            FmProdutoContagemLocal = nullptr;
        }
        BancoCatalogo::TearDown();
    }
    TdmOut& O() { return *dmOut; }
    db::Query& CT() { return O().QuContProd; }
    db::Query& DT() { return O().QuContProdDT; }
    db::Query& IT() { return O().QuContProdIT; }
    TFmProdutoContagemLocal& AbreJanela()
    {
        // Opens the window by its package and form name, the way the menu does, and not by
        // constructing it. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        pacotes::ShowJanela("Out", "fmProdutoContagem");
        EXPECT_NE(FmProdutoContagemLocal, nullptr);
        return *FmProdutoContagemLocal;
    }
    // Types one item into the current detail. The dataset's own rules run at Post: they fill stock
    // and difference, or refuse with db::EAbort. After a refusal the row is still in insert, so
    // the caller has to cancel it before moving on.
    void ContaProduto(const QString& produto, double quantidade)
    {
        IT().Append();
        IT().FieldByName("PRCODIGO").SetAsString(produto);
        IT().FieldByName("CONTAGEM").SetAsFloat(quantidade);
        IT().Post();
    }
    // A count written by rows: header open, detail finished, items with their differences.
    void ContagemFinalizada(const QList<std::pair<QString, double>>& itens, int contagem = 1, int detalhe = 1)
    {
        // Plain SQL bypasses the dataset rules, so a case can set differences that no typed count
        // would give, such as -4 on a count of 0.
        Executa(QString("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (%1, '2025-03-10', 'A')")
                    .arg(contagem));
        Executa(QString("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) "
                        "values (%1, %2, '2025-03-10 10:00:00', 1, 'F')")
                    .arg(detalhe)
                    .arg(contagem));
        // Item codes start at 100 times the detail: detail 1 gets 101, 102 and so on, detail 2
        // gets 201, so two calls with different details do not clash.
        int n = 100 * detalhe;
        for (const auto& [produto, diferenca] : itens)
            Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, "
                            "DIFERENCA) values (%1, %2, '%3', 0, 0, %4)")
                        .arg(++n)
                        .arg(detalhe)
                        .arg(produto)
                        .arg(diferenca));
        // The datasets know nothing of rows written by SQL until the count is loaded.
        O().CarregarContagem(contagem);
    }
    // Another station holds the product's row past the stock update's wait: its adjustment is refused.
    std::unique_ptr<test::OutraEstacao> Prende(const QString& produto)
    {
        // Bounds the wait for a locked product, so that the adjustment gets its refusal while the
        // other station still holds the row. It has to be written before the adjustment starts.
        os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 300);
        auto outra = std::make_unique<test::OutraEstacao>(caminhoBanco);
        // Changes no value, yet the row stays locked for as long as the other station's
        // transaction is open. The caller must keep the returned object alive during the
        // adjustment; destroying it frees the product.
        outra->Executa("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = '" + produto + "'");
        return outra;
    }
    // Adjusts with 101 as the entry operation and 501 as the exit one. The confirmation is a
    // question, so the caller queues its answer first.
    ResultadoAcerto Acerta(int contagem = 1, int detalhe = 1)
    {
        return AcertarContagem({contagem, detalhe, "101", "501"});
    }
    // Two letters, the status of detail 1 and then that of count 1. "FA" is a finished detail in
    // an open count, the state before an adjustment; "GF" is an adjusted detail in a finished
    // count.
    QString Status() { return Valor("select (select CTDTSTATUS from ACEM16CTDT where CTDTCODIGO = 1) || "
                                    "(select CTSTATUS from ACEM16CT where CTCODIGO = 1) from RDB$DATABASE").toString(); }
    double Estoque(const QString& p) { return Valor("select ESTOQUE from ACEC1101 where CODIGO = '" + p + "'").toDouble(); }
    QStringList gatilhos, excecoes;
};

// The whole path in one case: new count, three items, finish, adjustment, totals. The menu is
// checked at each stage because the status of the detail decides which commands are offered:
// finish while it is open, recount and adjust once it is finished, none of them after the
// adjustment.
TEST_F(ContagemJanela, DoMenuAoAcertoComDocumentosETotais)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    EXPECT_EQ(f.windowTitle(), "Contagem");
    EXPECT_TRUE(f.isVisible());
    f.bbNovoClick();
    EXPECT_EQ(CT().FieldByName("CTSTATUS").AsString(), "A");
    ASSERT_EQ(DT().RecordCount(), 1);
    EXPECT_EQ(DT().FieldByName("CTDTNUMERO").AsInteger(), 1);
    EXPECT_EQ(DT().FieldByName("CTDTSTATUS").AsString(), "A");
    // Counted against stock: P1 10 to 8 gives +2, P2 2 to 5 gives -3, P3 4 to 4 gives 0. One
    // positive, one negative and one null difference bring out both documents and an item that
    // goes into neither.
    ContaProduto("P1", 10);
    ContaProduto("P2", 2);
    ContaProduto("P3", 4);
    EXPECT_EQ(Coluna("select cast(ESTOQUEATUAL as integer) || '/' || cast(DIFERENCA as integer) from ACEM16CTIT "
                     "order by PRCODIGO"),
              QStringList({"8/2", "5/-3", "4/0"}));

    // Visibility is worked out by this method, so it is called again after each change of status
    // before the actions are looked at.
    f.AtualizaMenuDetalhes();
    EXPECT_TRUE(f.Acao("miFinalizarContagem").isVisible());
    EXPECT_FALSE(f.Acao("miNovaContagemTodos").isVisible());
    tela->AnswerQuestion("Sim", "finalizar essa contagem");
    f.miFinalizarContagemClick();
    EXPECT_EQ(Valor("select CTDTSTATUS from ACEM16CTDT").toString(), "F");
    f.AtualizaMenuDetalhes();
    EXPECT_FALSE(f.Acao("miFinalizarContagem").isVisible());
    EXPECT_TRUE(f.Acao("miNovaContagemTodos").isVisible());
    EXPECT_TRUE(f.Acao("miNovaContagemDiferenca").isVisible());
    EXPECT_TRUE(f.Acao("MiGerarAcerto").isVisible());

    f.OpEntrada().SetKeyValue(101);
    f.OpSaida().SetKeyValue(501);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja acertar o estoque?");
    f.MiGerarAcertoClick();
    EXPECT_EQ(tela->LastMessage(), "Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº 000001  "
                                   "Documento de Saída Nº 000002\rAcerto Nº 000007");
    // The entry and the exit document have numbers of their own, 1 and 2, but share adjustment
    // number 7, one above the 6 stored by the fixture.
    EXPECT_EQ(Coluna("select DOCUMENTO || ENTRADA_SAIDA || COD_CLI || MECREDITO || MEACERTO || OBSERVACAO_NF "
                     "from ACEM1401 where SERIE_DOC = 'A' order by DOCUMENTO"),
              QStringList({"1E00000N7Usuário: " + IbUserName, "2S00000N7Usuário: " + IbUserName}));
    // Quantities are positive in both documents, as the direction is told by the document: P2
    // leaves with 3 and not -3. The note is expected cut at 40 characters, in the middle of a
    // word.
    EXPECT_EQ(Coluna("select DOCUMENTO || ':' || CODIGOPRODUTO || ':' || cast(QUNATIDADEPRODUTO as integer) || ':' || "
                     "SEQUENCIA || ':' || MEACERTO || ':' || OBSERVACAO_PRODUTO from ACEM14IT where SERIE = 'A' "
                     "order by DOCUMENTO"),
              QStringList({"1:P1:2:1:7:ACERTO DE ESTOQUE PELA CONTAGEM DE PRODU",
                           "2:P2:3:1:7:ACERTO DE ESTOQUE PELA CONTAGEM DE PRODU"}));
    // The stock now equals what was counted.
    EXPECT_EQ(Estoque("P1"), 10);
    EXPECT_EQ(Estoque("P2"), 2);
    EXPECT_EQ(Estoque("P3"), 4);
    EXPECT_EQ(Status(), "GF");
    EXPECT_EQ(DT().FieldByName("CTDTSTATUS").DisplayText(), "Gerou Acerto");
    EXPECT_EQ(CT().FieldByName("CTSTATUS").DisplayText(), "Finalizada");
    f.AtualizaMenuDetalhes();
    for (const char* a : {"miFinalizarContagem", "miNovaContagemTodos", "miNovaContagemDiferenca", "MiGerarAcerto"})
        EXPECT_FALSE(f.Acao(a).isVisible()) << a;

    // The totals are taken after the adjustment, when the products already hold 10, 2 and 4. The
    // stock total must still be 17, so it comes from the stock kept in the items and not from the
    // products.
    db::MemTable totais("jvmdContIT");
    ASSERT_TRUE(CalcularContagemBalanco(1, DT().FieldByName("CTDTCODIGO").AsInteger(), totais));
    // Quantity: 16 counted less 17 in stock is -1, and -1 / 17 is -5,88 %. Cost: 10x2 + 2x1 + 4x4
    // = 38 against 8x2 + 5x1 + 4x4 = 37, so +1 and 2,70 %. Sale: 50 + 6 + 40 = 96 against 40 + 15
    // + 40 = 95, so +1 and 1,05 %. One of the three items has no difference, which makes the
    // accuracy 33,33 %.
    const std::pair<const char*, const char*> esperados[] = {
        {"CONTAGEMTOTAL", "16,00"}, {"ESTOQUETOTAL", "17,00"}, {"PRODDIF", "-1,00"}, {"PRODVAR", "-5,88"},
        {"DIVERGENCIA", "-5,88"}, {"PRODBAL", "38,00"}, {"CUSTOMEDIOATUAL", "37,00"}, {"DIFERENCACUSTOMEDIO", "1,00"},
        {"VARCUSTOMEDIO", "2,70"}, {"PRODVENDA", "96,00"}, {"VENDAESTOQUE", "95,00"}, {"DIFERENCAVENDA", "1,00"},
        {"VENDAVAR", "1,05"}, {"ESTOQUERESERVADO", "0,00"}, {"PRODCAD", "3"}, {"PRODUTOSINVENTARIO", "3"},
        {"PRODCONT", "3"}, {"ITENSCOMDIF", "2"}, {"ACURACIDADE", "33,33"}};
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(totais.FieldByName(campo).AsString(), valor) << campo;
}

// With no negative difference there is no exit document, and the message leaves out its part. Both
// items share the entry document, in sequences 1 and 2.
TEST_F(ContagemJanela, SoPositivasOuSoNegativasUmDocumento)
{
    ContagemFinalizada({{"P1", 2}, {"P2", 1}});
    tela->AnswerQuestion("Sim");
    ResultadoAcerto r = Acerta();
    EXPECT_EQ(r.mensagem, "Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº 000001\rAcerto Nº 000007");
    EXPECT_EQ(Coluna("select SEQUENCIA from ACEM14IT where SERIE = 'A' order by SEQUENCIA"), QStringList({"1", "2"}));
    EXPECT_EQ(Status(), "GF");
}

// Document numbers are given to the documents really made: with no entry, the exit one takes
// 000001. The stock of P1 goes from 8 to 4.
TEST_F(ContagemJanela, SoNegativaDocumentoDeSaida)
{
    ContagemFinalizada({{"P1", -4}});
    tela->AnswerQuestion("Sim");
    EXPECT_EQ(Acerta().mensagem, "Acerto de estoque efetuado com sucesso.\rDocumento de Saída Nº 000001\rAcerto Nº 000007");
    EXPECT_EQ(Estoque("P1"), 4);
}

// Four ways to end without an adjustment: blank exit operation, blank entry operation, a "Não" to
// the confirmation, and differences that are all zero. None of them may write a document or move
// the statuses from "FA".
TEST_F(ContagemJanela, OperacaoEmBrancoOuNadaParaAcertarNaoGravaNada)
{
    ContagemFinalizada({{"P1", 2}});
    AcertarContagem({1, 1, "101", ""});
    EXPECT_EQ(tela->LastMessage(), "A operação de Saída não pode estar em branco.\rAcerto de estoque não realizado.");
    AcertarContagem({1, 1, "", "501"});
    EXPECT_EQ(tela->LastMessage(), "A operação de Entrada não pode estar em branco.\rAcerto de estoque não realizado.");
    tela->AnswerQuestion("Não");
    EXPECT_FALSE(Acerta().realizado);
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'A'"), 0);
    EXPECT_EQ(Status(), "FA");
    Executa("update ACEM16CTIT set DIFERENCA = 0");
    Acerta();
    EXPECT_EQ(tela->LastMessage(), "Esta contagem não possui itens para acerto.\rAcerto de estoque não realizado.");
    EXPECT_EQ(Status(), "FA");
}

// Elsewhere a zero difference is nothing to adjust, but company 4 records it: both items go into
// an entry document with quantity 0 and a note that names the count.
TEST_F(ContagemJanela, Empresa4AcertaDiferencasZeroComoEntrada)
{
    Empresa("UGESPECIFICOEMPRESA = 4");
    ContagemFinalizada({{"P1", 0}, {"P2", 0}});
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    EXPECT_EQ(r.entrada, "000001");
    EXPECT_EQ(Coluna("select cast(QUNATIDADEPRODUTO as integer) || ':' || OBSERVACAO_PRODUTO from ACEM14IT "
                     "where SERIE = 'A' order by SEQUENCIA"),
              QStringList({"0:==> AJUSTE POR CONTAGEM Nº: 1 <==", "0:==> AJUSTE POR CONTAGEM Nº: 1 <=="}));
}

// A locked product costs only its own item. P2 keeps its stock of 5, while P1 goes from 8 to 10
// and P3 from 4 to 5. One failure is reported, and the count is still closed as adjusted.
TEST_F(ContagemJanela, UmItemRecusadoFicaDeForaEOsOutrosSaoAcertados)
{
    ContagemFinalizada({{"P1", 2}, {"P2", -3}, {"P3", 1}});
    // Held in a local so that the lock lasts until the end of the case, and so through the whole
    // adjustment.
    const auto outra = Prende("P2");
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    EXPECT_EQ(r.falhas, 1);
    EXPECT_TRUE(tela->MessageTexts().filter("Falha ao fazer acerto do produto P2").size() == 1)
        << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Conta("ACEM14IT", "where CODIGOPRODUTO = 'P2'"), 0);
    EXPECT_EQ(Estoque("P2"), 5) << "its stock untouched";
    EXPECT_EQ(Estoque("P1"), 10);
    EXPECT_EQ(Estoque("P3"), 5);
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'A'"), 1) << "the exit header went with its only item";
    EXPECT_EQ(Status(), "GF");
}

// When the only item is refused there is no adjustment at all: no header stays behind, number 7 is
// not used up and the statuses remain "FA". That is what lets the second attempt go through.
TEST_F(ContagemJanela, NadaAcertadoDeixaAContagemComoEstavaEPodeSerRefeita)
{
    ContagemFinalizada({{"P2", -3}});
    auto outra = Prende("P2");
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    EXPECT_FALSE(r.realizado);
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'A'"), 0);
    EXPECT_EQ(Valor("select max(MEACERTO) from ACEM1401").toInt(), 6);
    EXPECT_EQ(Status(), "FA");
    EXPECT_EQ(Estoque("P2"), 5);
    // Ends the other station's hold. The second attempt then takes P2 from 5 to 2.
    outra.reset();
    tela->AnswerQuestion("Sim");
    EXPECT_TRUE(Acerta().realizado) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Estoque("P2"), 2);
    EXPECT_EQ(Status(), "GF");
}

// The adjustment runs under the module's progress window, one step per item; a stop asked during the second item
// undoes the whole adjustment: no document, no item, the stocks and the count's statuses as they were, and the
// count can be adjusted again.
TEST_F(ContagemJanela, CanceladoNoProgressoNaoGravaNadaEPodeSerRefeito)
{
    // Takes the place of the progress window and records what the adjustment tells it. The stop is
    // requested from the second step on. The total starts at -1 so that a window that was not
    // started can be told from one started with 0 items.
    struct Progresso final : ui::ProgressWindow {
        int passos = 0, total = -1;
        bool parar = true;
        QString texto;
        void Start(int t, const QString& s) override { total = t; texto = s; }
        void Step(const QString&) override { ++passos; }
        void SetText(const QString&) override {}
        void Finish() override {}
        bool AbortRequested() const override { return parar && passos >= 2; }
    } progresso;
    // The previous window is kept and put back at the end, because this one is a local object and
    // the pointer would outlive it.
    ui::ProgressWindow* anterior = ui::SetProgressWindow(&progresso);
    ContagemFinalizada({{"P1", 2}, {"P2", -3}, {"P3", 1}});
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    EXPECT_FALSE(r.realizado);
    EXPECT_EQ(progresso.total, 3);
    EXPECT_EQ(progresso.texto, "Aguarde. Gerando Contagem de 3 Produtos... ");
    // Two steps of three: the first item had already been handled when the stop came, so the zero
    // counts and old stocks below show that its work was undone too.
    EXPECT_EQ(progresso.passos, 2);
    EXPECT_EQ(tela->LastMessage(), "Acerto de estoque cancelado pelo usuário.\rNenhum documento foi gravado e o "
                                   "estoque não foi alterado.");
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'A'"), 0);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'A'"), 0);
    EXPECT_EQ(Estoque("P1"), 8);
    EXPECT_EQ(Estoque("P2"), 5);
    EXPECT_EQ(Estoque("P3"), 4);
    EXPECT_EQ(Status(), "FA");
    // The step counter is not reset and still stands at 2, so with the stop left on, the second
    // run would be cancelled at once.
    progresso.parar = false;
    tela->AnswerQuestion("Sim");
    EXPECT_TRUE(Acerta().realizado) << tela->MessageTexts().join(" | ").toStdString();
    ui::SetProgressWindow(anterior);
    EXPECT_EQ(Estoque("P1"), 10);
    EXPECT_EQ(Estoque("P2"), 2);
    EXPECT_EQ(Estoque("P3"), 5);
    EXPECT_EQ(Status(), "GF");
}

TEST_F(ContagemJanela, CabecalhoRecusadoNaoGravaDocumentoNemStatus)
{
    ContagemFinalizada({{"P1", 2}, {"P2", -1}});
    // another station numbering in the series A holds its lock: no header of the series can be numbered
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 0);
    // The lock row is inserted through another connection and lasts as long as this object, which
    // covers the whole adjustment.
    test::OutraEstacao outra(caminhoBanco);
    outra.Executa("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('A', '01')");
    // No answer is queued for the notice, and with this switch it ends in db::EAbort. The case
    // therefore expects an exception and not a ResultadoAcerto.
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim");
    EXPECT_THROW(Acerta(), db::EAbort);   // the station's notice ends the adjustment
    EXPECT_EQ(tela->LastMessage(), "Outra estação está numerando documentos da série A. Tente novamente.");
    EXPECT_EQ(Conta("ACEM1401", "where SERIE_DOC = 'A'"), 0);
    EXPECT_EQ(Conta("ACEM14IT", "where SERIE = 'A'"), 0);
    EXPECT_EQ(Status(), "FA");
    EXPECT_EQ(Estoque("P1"), 8);
}

// The window's count of E9 typed and finished, for the cases that go on from there.
class ContagemFinalizadaNaJanela : public ContagemJanela {
protected:
    // Leaves the window open on a first detail that is finished but not adjusted, with differences
    // +2, -3 and 0. This is the state from which recounts and prints start.
    TFmProdutoContagemLocal& Finalizada()
    {
        TFmProdutoContagemLocal& f = AbreJanela();
        f.bbNovoClick();
        ContaProduto("P1", 10);
        ContaProduto("P2", 2);
        ContaProduto("P3", 4);
        tela->AnswerQuestion("Sim", "finalizar essa contagem");
        f.miFinalizarContagemClick();
        return f;
    }
};

// NovaContagem(true) takes only the items with a difference, so P3 is left out and P1 and P2 come
// with nothing counted; false takes all of them. The case then checks what the menu allows on a
// detail that is no longer the last.
TEST_F(ContagemFinalizadaNaJanela, RecontagemDasDiferencasERegrasDoMenu)
{
    TFmProdutoContagemLocal& f = Finalizada();
    f.NovaContagem(true);
    ASSERT_EQ(DT().RecordCount(), 2);
    EXPECT_EQ(DT().FieldByName("CTDTNUMERO").AsInteger(), 2);
    EXPECT_EQ(DT().FieldByName("CTDTSTATUS").AsString(), "A");
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || cast(coalesce(CONTAGEM, 0) as integer) from ACEM16CTIT where "
                     "CTDTCODIGO = " + DT().FieldByName("CTDTCODIGO").AsString() + " order by PRCODIGO"),
              QStringList({"P1:0", "P2:0"}));
    EXPECT_THROW(ContaProduto("P3", 1), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você só pode incluir itens na primeira contagem");
    // The refused row is still in insert; it is dropped before the cursor moves, otherwise moving
    // would try to post it again.
    IT().Cancel();
    DT().First();
    f.AtualizaMenuDetalhes();
    EXPECT_TRUE(f.Acao("miNovaContagemTodos").isVisible());
    EXPECT_FALSE(f.Acao("MiGerarAcerto").isVisible()) << "only on the last detail";
    // Accepted although detail 2 is still open: the status that matters is that of the current
    // detail, the finished first one. On the last detail, which is open, the same request is
    // refused.
    f.NovaContagem(false);
    EXPECT_EQ(DT().RecordCount(), 3);
    DT().Last();
    f.NovaContagem(true);
    EXPECT_EQ(tela->LastMessage(), "Contagem Aberta");
    Empresa("UGESPECIFICOEMPRESA = 4");
    DT().First();
    f.AtualizaMenuDetalhes();
    EXPECT_FALSE(f.Acao("miNovaContagemDiferenca").isVisible());
}

// In a recount the bar-code window may change an item that is already there, as with P2, but may
// not add one: P3 had no difference and is not in the detail. The refusal also empties the code
// box, so the next reading starts clean.
TEST_F(ContagemFinalizadaNaJanela, LeituraNaRecontagemAtualizaOQueJaEstaERecusaONovo)
{
    Finalizada().NovaContagem(true);
    // P2 now has a row in both details, so the queries below need the code of the recount to read
    // the right one.
    const QString detalhe = DT().FieldByName("CTDTCODIGO").AsString();
    TFmContagemBarras b;
    b.Show();
    // Switches the box from bar code to product code, because these products have no bar code
    // here.
    b.LbCampoClick();
    b.Quantidade().SetValue(7);
    b.Codigo().setText("P2");
    b.BtOkClick();
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) from ACEM16CTIT where PRCODIGO = 'P2' and CTDTCODIGO = " + detalhe)
                  .toInt(),
              7);
    b.Codigo().setText("P3");
    EXPECT_THROW(b.BtOkClick(), db::EAbort) << "the rule's refusal ends the read";
    EXPECT_EQ(tela->LastMessage(), "Você só pode incluir itens na primeira contagem");
    EXPECT_EQ(Conta("ACEM16CTIT", "where PRCODIGO = 'P3' and CTDTCODIGO = " + detalhe), 0);
    EXPECT_TRUE(b.Codigo().text().isEmpty());
    b.Close();
}

TEST_F(ContagemFinalizadaNaJanela, RecontagemSemDiferencasVemVazia)
{
    // Opened before the rows are written: loading the count afterwards is what puts it in the
    // window's datasets.
    AbreJanela();
    ContagemFinalizada({{"P1", 0}, {"P2", 0}});
    FmProdutoContagemLocal->NovaContagem(true);
    // The second detail is made even with nothing to recount, and stays empty.
    EXPECT_EQ(DT().RecordCount(), 2);
    EXPECT_EQ(IT().RecordCount(), 0);
}

// Answering "Não" to the finish must release the window: the exit button works, the busy state is
// off and the detail stays open, so closing goes through.
TEST_F(ContagemFinalizadaNaJanela, RecusarAFinalizacaoDeixaSairEFechar)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 1);
    tela->AnswerQuestion("Não");
    f.miFinalizarContagemClick();
    EXPECT_TRUE(f.Botao("bbSair").isEnabled());
    EXPECT_FALSE(f.Ocupada());
    EXPECT_EQ(Valor("select CTDTSTATUS from ACEM16CTDT").toString(), "A");
    f.Close();
    // Closing only schedules the deletion. Delivering the deferred deletes here is what destroys
    // the window and lets the pointer be checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FmProdutoContagemLocal, nullptr);
}

// Finishing posts the items one by one, so a hook on BeforePost sees the window in the middle of
// the run. Any command found enabled there is collected, and the list must be empty; afterwards
// the commands come back.
TEST_F(ContagemFinalizadaNaJanela, OsComandosFicamDesligadosDuranteAFinalizacao)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 1);
    ContaProduto("P2", 1);
    QStringList vistos;
    int chamadas = 0;
    // The dataset's own rule is kept and called from the hook, so the finish behaves as usual. It
    // is put back afterwards because the hook refers to locals of this case.
    auto regra = IT().BeforePost;
    IT().BeforePost = [&](db::DataSet& ds) {
        ++chamadas;
        for (const char* b : {"bbExcluir", "bbNovo", "bbSair"})
            if (f.Botao(b).isEnabled())
                vistos << b;
        for (const char* a : {"miFinalizarContagem", "miNovaContagemTodos", "MiGerarAcerto", "miExcluirTodosItens"})
            if (f.Acao(a).isEnabled())
                vistos << a;
        EXPECT_TRUE(f.Ocupada());
        if (regra)
            regra(ds);
    };
    tela->AnswerQuestion("Sim");
    f.miFinalizarContagemClick();
    IT().BeforePost = regra;
    // One post for each item. Without this check, a hook that did not run would leave the list
    // empty and the case would prove nothing.
    EXPECT_EQ(chamadas, 2);
    EXPECT_TRUE(vistos.isEmpty()) << vistos.join(", ").toStdString();
    EXPECT_TRUE(f.Botao("bbSair").isEnabled());
    EXPECT_TRUE(f.Acao("miExcluirTodosItens").isEnabled());
    EXPECT_FALSE(f.Ocupada());
}

TEST_F(ContagemJanela, NavegacaoUltimoCodigoEExcluirTodosItens)
{
    ContagemFinalizada({{"P1", 1}}, 1, 1);
    ContagemFinalizada({{"P2", 1}, {"P3", 0}}, 2, 2);
    // Reopens the detail of count 2, so that count 1 is the one that refuses deletion and count 2
    // the one that allows it.
    Executa("update ACEM16CTDT set CTDTSTATUS = 'A' where CTDTCODIGO = 2");
    TFmProdutoContagemLocal& f = AbreJanela();
    O().CarregarContagem(1);
    f.sbProximoClick();
    EXPECT_EQ(CT().FieldByName("CTCODIGO").AsInteger(), 2);
    EXPECT_EQ(IT().RecordCount(), 2);
    // Steps back to the first count; the second call has nowhere to go and must leave it loaded.
    f.sbAnteriorClick();
    EXPECT_EQ(CT().FieldByName("CTCODIGO").AsInteger(), 1);
    f.sbAnteriorClick();
    EXPECT_EQ(CT().FieldByName("CTCODIGO").AsInteger(), 1) << "no count before the first";

    // a finished detail refuses the first delete; an open one loses every item
    tela->CancelUnscripted = true;
    EXPECT_THROW(f.miExcluirTodosItensClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você não pode excluir uma contagem já finalizada");
    EXPECT_EQ(Conta("ACEM16CTIT", "where CTDTCODIGO = 1"), 1);
    tela->CancelUnscripted = false;
    f.sbProximoClick();
    f.miExcluirTodosItensClick();
    EXPECT_EQ(Conta("ACEM16CTIT", "where CTDTCODIGO = 2"), 0);
    EXPECT_EQ(IT().RecordCount(), 0);

    f.sbUltimoClick();
    EXPECT_EQ(CT().FieldByName("CTCODIGO").AsInteger(), 3) << "the next free code";
    // The new count is ready for typing: it comes with its first detail, numbered 1 and open.
    EXPECT_EQ(Conta("ACEM16CTDT", "where CTCODIGO = 3 and CTDTNUMERO = 1 and CTDTSTATUS = 'A'"), 1);
}

// Two reasons for the window to refuse closing: a finish in progress, and company 4's rule that a
// count without items is either deleted or given one. Each refusal is followed by a check that the
// window is still there.
TEST_F(ContagemJanela, FecharOcupadaOuEmpresa4SemItensFicaAberta)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 1);
    // closing while the finish runs
    bool fechou = true;
    auto regra = IT().BeforePost;
    IT().BeforePost = [&](db::DataSet& ds) {
        // Closing is tried from inside the finish, while an item is being posted.
        f.Close();
        fechou = !f.isVisible();
        if (regra)
            regra(ds);
    };
    tela->AnswerQuestion("Sim", "finalizar essa contagem");
    f.miFinalizarContagemClick();
    IT().BeforePost = regra;
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8("Um processo de finalização está rodando, aguarde.")));
    ASSERT_NE(FmProdutoContagemLocal, nullptr);

    Empresa("UGESPECIFICOEMPRESA = 4");
    // The first detail is finished and keeps its item, so a recount is made and emptied to get a
    // current detail with nothing in it.
    f.NovaContagem(false);
    f.miExcluirTodosItensClick();
    ASSERT_EQ(IT().RecordCount(), 0);
    tela->AnswerQuestion("Não", "Não há produtos contados. Deseja deletar a contagem?");
    f.Close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(tela->LastMessage(), "Insira ao menos um produto na contagem.");
    // Delivers pending deletions, which shows that the window really stays and is not just waiting
    // to be destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(FmProdutoContagemLocal, nullptr) << "the window stays";
    // This time the offer to delete is accepted, so the window closes and takes the count and both
    // details with it.
    tela->AnswerQuestion("Sim", "Deseja deletar a contagem?");
    tela->AnswerQuestion("Sim");
    f.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FmProdutoContagemLocal, nullptr);
    EXPECT_EQ(Conta("ACEM16CT"), 0) << "the count and its details deleted";
    EXPECT_EQ(Conta("ACEM16CTDT"), 0);
}

// The insertion keys are sent while an item is being posted and must open nothing: no window is
// seen, no answer is used and the bar-code window is not created.
TEST_F(ContagemJanela, TeclasDeInsercaoNadaFazemDuranteAFinalizacao)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 1);
    // F12 does nothing in other companies, so only company 3 makes its silence during the finish
    // meaningful.
    Empresa("UGESPECIFICOEMPRESA = 3");
    QStringList vistos;
    auto regra = IT().BeforePost;
    IT().BeforePost = [&](db::DataSet& ds) {
        // Watches for windows opened while the keys are handled; sendEvent delivers them at once,
        // inside the hook.
        teste::Roteiro r;
        for (int tecla : {Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(&f, &e);
        }
        vistos << r.Vistos();
        if (regra)
            regra(ds);
    };
    tela->AnswerQuestion("Sim", "finalizar essa contagem");
    f.miFinalizarContagemClick();
    IT().BeforePost = regra;
    EXPECT_TRUE(vistos.isEmpty()) << vistos.join(", ").toStdString();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->History().size(), 1) << "only the finish question";
    EXPECT_EQ(FmContagemBarras, nullptr);
}

// The difference belongs to the stock the clerk counted against. The item was read at 8 and the
// stock then moved to 9: finishing must keep 8 and +2, not 9 and +1.
TEST_F(ContagemJanela, FinalizarCongelaOEstoqueQueAGradeLeu)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 10);
    ASSERT_EQ(IT().FieldByName("ESTOQUE_GERAL").AsFloat(), 8);
    // the stock moves after the item was read
    Executa("update ACEC1101 set ESTOQUE = 9 where CODIGO = 'P1'");
    tela->AnswerQuestion("Sim", "finalizar essa contagem");
    f.miFinalizarContagemClick();
    EXPECT_EQ(Valor("select cast(ESTOQUEATUAL as integer) || '/' || cast(DIFERENCA as integer) from ACEM16CTIT "
                    "where PRCODIGO = 'P1'").toString(),
              "8/2");
    EXPECT_EQ(Valor("select CTDTSTATUS from ACEM16CTDT").toString(), "F");
}

TEST_F(ContagemJanela, MemoriaDasOperacoes)
{
    {
        TFmProdutoContagemLocal& f = AbreJanela();
        // A lookup with nothing chosen may give an invalid or a null value, and both are accepted
        // as blank.
        EXPECT_FALSE(f.OpEntrada().KeyValue().isValid() && !f.OpEntrada().KeyValue().isNull());
        EXPECT_EQ(tela->Messages().size(), 0);
        f.OpEntrada().SetKeyValue(101);
        f.OpSaida().SetKeyValue(501);
        // The two operations are saved when the window closes, the entry code on the first line
        // and the exit code on the second, and read back by the next one opened.
        f.Close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QFile arquivo(Pasta() + "fmProdutoContagemLocal.ini");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(arquivo.readAll()).split("\r\n", Qt::SkipEmptyParts), QStringList({"101", "501"}));
    arquivo.close();
    TFmProdutoContagemLocal& f = AbreJanela();
    EXPECT_EQ(f.OpEntrada().KeyValue().toString(), "101");
    EXPECT_EQ(f.OpSaida().KeyValue().toString(), "501");
}

// A remembered code is used only if it is in that lookup's own list. 501 exists but belongs to the
// exit list, and the second line is no operation code, so both fields stay blank and no message
// disturbs the opening.
TEST_F(ContagemJanela, MemoriaComLinhasQueNaoSaoOperacoesDaLista)
{
    {
        QFile arquivo(Pasta() + "fmProdutoContagemLocal.ini");
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("501\r\n' or 1=1 --\r\n");
    }
    TFmProdutoContagemLocal& f = AbreJanela();
    const QVariant entrada = f.OpEntrada().KeyValue(), saida = f.OpSaida().KeyValue();
    EXPECT_TRUE(!entrada.isValid() || entrada.isNull() || entrada.toString().isEmpty()) << "501 is an exit operation";
    EXPECT_TRUE(!saida.isValid() || saida.isNull() || saida.toString().isEmpty());
    EXPECT_EQ(tela->Messages().size(), 0);
}

// Searching fills in the limits the clerk left blank and shows them in the fields, so the window
// tells which filter was applied. Details 3, 5 and 8 all date from 10 March 2025.
TEST_F(ContagemJanela, DetalhesNaJanelaEscrevemOsPadroesNosCampos)
{
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
    for (const char* d : {"3", "5", "8"})
        Executa(QString("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
                        "(%1, 1, '2025-03-10 10:00:00', %1, 'F')").arg(d));
    AbreDetalhesContagem();
    ASSERT_NE(fmProdutoContagemLocalImp, nullptr);
    TfmProdutoContagemLocalImp& w = *fmProdutoContagemLocalImp;
    auto* ini = w.findChild<ui::DateEdit*>("edDataIni");
    auto* fim = w.findChild<ui::DateEdit*>("edDataFim");
    ASSERT_TRUE(ini && fim);
    EXPECT_EQ(ini->Date(), QDate::currentDate());
    // The window opens with today's date, which would leave out the March details; cleared, the
    // date does not filter.
    ini->SetDate(QDate());
    fim->SetDate(QDate());
    auto* intervalo = w.findChild<QCheckBox*>("ckDetalhesIntervalo");
    intervalo->setChecked(true);
    // Called by hand, as setChecked does not send the click that the handler answers to.
    w.ckDetalhesIntervaloClick();
    // Asks whether the field would show within its window, so the result does not depend on the
    // window itself being on the screen.
    EXPECT_TRUE(w.findChild<QLineEdit*>("edDetalheIni")->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QLineEdit*>("edDetalhes")->isVisibleTo(&w));
    w.findChild<QLineEdit*>("edDetalheIni")->setText("5");
    w.bbPesquisarClick();
    // A blank end becomes the highest code on file, 8, so a start of 5 finds 5 and 8.
    EXPECT_EQ(w.findChild<QLineEdit*>("edDetalheFim")->text(), "8");
    EXPECT_EQ(w.encontrados, QList<int>({5, 8}));
    fim->SetDate(QDate(2025, 3, 15));
    w.bbPesquisarClick();
    // With an end date alone, the start is set 30 days earlier: 15 March 2025 gives 13 February.
    // The details of 10 March fall inside, and the code range still applies.
    EXPECT_EQ(ini->Date(), QDate(2025, 2, 13));
    EXPECT_EQ(w.encontrados, QList<int>({5, 8}));
    w.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmProdutoContagemLocalImp, nullptr);
}

// Goes through the modes of the bar-code window on one product: adding to the item, replacing its
// quantity, clearing the quantity after a reading, an unknown code, the switch between bar code
// and product code, and the refusal to open on a finished detail.
TEST_F(ContagemJanela, LeituraDeCodigoDeBarras)
{
    Executa("update ACEC1101 set OUTRO_CODIGO = '789001' where CODIGO = 'P1'");
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    TFmContagemBarras b;
    b.Show();
    b.Quantidade().SetValue(1);
    for (int i = 0; i < 3; ++i) {
        b.Codigo().setText("789001");
        // With the quantity fixed, leaving the code box is enough to read the product. Three
        // readings of 1 add up to 3.
        b.EdCodigoExit();
    }
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) from ACEM16CTIT where PRCODIGO = 'P1'").toInt(), 3);
    // With adding off, each reading replaces the quantity: 2 and then 5 leave 5, not 10.
    b.Somar().setChecked(false);
    for (double q : {2.0, 5.0}) {
        b.Quantidade().SetValue(q);
        b.Codigo().setText("789001");
        b.BtOkClick();
    }
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) from ACEM16CTIT where PRCODIGO = 'P1'").toInt(), 5);
    b.Fixa().setChecked(false);
    b.Quantidade().SetValue(4);
    b.Codigo().setText("789001");
    b.BtOkClick();
    // A quantity that is not fixed serves one reading and goes back to 0.
    EXPECT_EQ(b.Quantidade().AsFloat(), 0);
    b.Codigo().setText("NADA");
    b.BtOkClick();
    EXPECT_EQ(tela->LastMessage(), "Produto não encontrado.");
    EXPECT_TRUE(b.Codigo().text().isEmpty());
    b.LbCampoClick();
    EXPECT_EQ(b.Campo().text(), "Código Produto:");
    b.LbCampoClick();
    EXPECT_EQ(b.Campo().text(), "Código de Barras:");
    b.Close();
    Executa("update ACEM16CTDT set CTDTSTATUS = 'F'");
    // The status was changed by SQL, so the count is loaded again for the window to see the
    // finished detail.
    O().CarregarContagem(1);
    f.AbrirContagemAutomatica1Click();
    EXPECT_EQ(tela->LastMessage(), "Contagem finalizada");
    EXPECT_EQ(FmContagemBarras, nullptr);
}

// When the quantity is not fixed, leaving the code box must not record anything: the focus goes to
// the quantity, and leaving that box makes the reading. Then the quantity returns to 0 and the
// focus to the code, ready for the next product.
TEST_F(ContagemJanela, SemQuantidadeFixaOCodigoLevaAQuantidade)
{
    Executa("update ACEC1101 set OUTRO_CODIGO = '789001' where CODIGO = 'P1'");
    AbreJanela().bbNovoClick();
    TFmContagemBarras b;
    b.Show();
    // Qt reports a focus widget only for the active window, so this one is activated before the
    // focus is checked.
    QApplication::setActiveWindow(&b);
    b.activateWindow();
    b.Fixa().setChecked(false);
    b.Codigo().setFocus();
    b.Codigo().setText("789001");
    b.EdCodigoExit();
    // Lets the focus change asked for in the exit handler take place before it is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &b.Quantidade()) << "the quantity is typed after the code";
    EXPECT_EQ(Conta("ACEM16CTIT"), 0) << "nothing read before the quantity";
    b.Quantidade().SetValue(4);
    b.EdQuantidadeExit();
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) from ACEM16CTIT where PRCODIGO = 'P1'").toInt(), 4);
    EXPECT_EQ(b.Quantidade().AsFloat(), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &b.Codigo());
    b.Close();
}

// Totals over several details at once. Detail 7 holds the usual three items and detail 9 counts P1
// again, so a product that appears twice is covered.
TEST_F(ContagemJanela, TotaisDosDetalhesEncontrados)
{
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
    for (int d : {7, 9})
        Executa(QString("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
                        "(%1, 1, '2025-03-10 10:00:00', %2, 'F')").arg(d).arg(d == 7 ? 1 : 2));
    const char* itens[][5] = {{"1", "7", "P1", "10", "8"}, {"2", "7", "P2", "2", "5"}, {"3", "7", "P3", "4", "4"},
                              {"4", "9", "P1", "10", "8"}};
    for (const auto& i : itens)
        Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (%1, %2, '%3', %4, %5, %4 - %5)").arg(i[0], i[1], i[2], i[3], i[4]));
    db::MemTable totais("jvmdTotalizador");
    ASSERT_TRUE(CalcularDetalhesContagem({7, 9}, totais));
    // Four items. Quantity 26 less 25 is +1, or 4,00 %. Cost differences 4 - 3 + 0 + 4 = 5 over 53
    // give 9,43 %; sale differences 10 - 9 + 0 + 10 = 11 over 135 give 8,15 %. Three rows differ,
    // but ITENSCOMDIF is 2, for the products P1 and P2, and the accuracy is (4 - 2) / 4 = 50,00 %.
    const std::pair<const char*, const char*> esperados[] = {
        {"PRODCONT", "4"}, {"ITENSCOMDIF", "2"}, {"ACURACIDADE", "50,00"}, {"CONTAGEMTOTAL", "26,00"},
        {"ESTOQUETOTAL", "25,00"}, {"PRODDIF", "1,00"}, {"PRODVAR", "4,00"}, {"DIFERENCACUSTOMEDIO", "5,00"},
        {"VARCUSTOMEDIO", "9,43"}, {"VENDADIFERENCA", "11,00"}, {"VENDAVAR", "8,15"}};
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(totais.FieldByName(campo).AsString(), valor) << campo;
    ASSERT_TRUE(CalcularDetalhesContagem({9}, totais));
    EXPECT_EQ(totais.RecordCount(), 1) << "emptied before its row";
    EXPECT_EQ(totais.FieldByName("PRODCONT").AsString(), "1");
}

// In company 4 the quantity in production enters the totals, but only for details dated from 1
// January 2015. The two dates used here are one second apart, on either side of that limit.
TEST_F(ContagemJanela, TotaisEmpresa4EDivisoesPorZero)
{
    Empresa("UGESPECIFICOEMPRESA = 4");
    Executa("update ACEC1101 set QTDE_PRODUCAO = 3 where CODIGO = 'P1'");
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2014-12-31', 'A')");
    Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
            "(1, 1, '2014-12-31 23:59:59', 1, 'F')");
    Executa("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) values "
            "(1, 1, 'P1', 10, 8, 2)");
    db::MemTable totais("jvmdContIT");
    ASSERT_TRUE(CalcularContagemBalanco(1, 1, totais));
    EXPECT_EQ(totais.FieldByName("ESTOQUERESERVADO").AsString(), "0,00");
    EXPECT_EQ(totais.FieldByName("PRODDIF").AsString(), "2,00");
    Executa("update ACEM16CTDT set CTDTDATA = '2015-01-01 00:00:00'");
    // CalcularContagemBalanco is called repeatedly on the same table, and the case empties it
    // between calls so that one row is read at a time.
    totais.EmptyTable();
    ASSERT_TRUE(CalcularContagemBalanco(1, 1, totais));
    EXPECT_EQ(totais.FieldByName("ESTOQUERESERVADO").AsString(), "3,00");
    // 10 counted less 8 in stock is 2, plus the 3 reserved gives 5; at a cost of 2 this is 10,00.
    EXPECT_EQ(totais.FieldByName("PRODDIF").AsString(), "5,00");
    EXPECT_EQ(totais.FieldByName("DIFERENCACUSTOMEDIO").AsString(), "10,00");
    Empresa("UGESPECIFICOEMPRESA = 0");
    // A stock of 0 leaves the percentages without a divisor. The differences are still given, 4
    // units, 8,00 at cost and 20,00 at sale price, while the three variations read 0,00.
    Executa("update ACEM16CTIT set CONTAGEM = 4, ESTOQUEATUAL = 0, DIFERENCA = 4");
    totais.EmptyTable();
    ASSERT_TRUE(CalcularContagemBalanco(1, 1, totais));
    for (const auto& [campo, valor] : {std::pair{"PRODDIF", "4,00"}, std::pair{"DIFERENCACUSTOMEDIO", "8,00"},
                                       std::pair{"DIFERENCAVENDA", "20,00"}, std::pair{"PRODVAR", "0,00"},
                                       std::pair{"VARCUSTOMEDIO", "0,00"}, std::pair{"VENDAVAR", "0,00"}})
        EXPECT_EQ(totais.FieldByName(campo).AsString(), valor) << campo;
    totais.EmptyTable();
    // A detail code with no items is not a failure: a row of totals still comes out, with accuracy
    // 0,00 in place of a division by zero.
    ASSERT_TRUE(CalcularContagemBalanco(1, 99, totais));
    EXPECT_EQ(totais.FieldByName("ACURACIDADE").AsString(), "0,00") << "no item counted";
}

// The totals of a count print (one detail, or the details found) under the progress window: its stop ends the
// reading at the next row and no totals row comes of it, so the print that needs it is not made.
TEST_F(ContagemJanela, TotaisParadosNoProgressoNaoDaoLinha)
{
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
    Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
            "(1, 1, '2025-03-10 10:00:00', 1, 'F')");
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (%1, 1, 'P%1', 4, 3, 1)").arg(i));
    // Both calculations run through the same checks: the totals of one detail and those of a list
    // of details.
    const std::pair<const char*, std::function<bool(db::MemTable&)>> casos[] = {
        {"um detalhe", [](db::MemTable& t) { return CalcularContagemBalanco(1, 1, t); }},
        {"detalhes encontrados", [](db::MemTable& t) { return CalcularDetalhesContagem({1}, t); }},
    };
    for (const auto& [nome, calcula] : casos) {
        SCOPED_TRACE(nome);
        // Cleared for each calculation, since the positions checked below must be those of this
        // run alone.
        tela->Clear();
        db::MemTable totais("jvmdTotais");
        tela->StopProgressAt(3);   // shown, the first row, the second: the stop is seen before the third
        EXPECT_FALSE(calcula(totais));
        QList<int> posicoes;
        for (const ui::ProgressShown& p : tela->Progress()) {
            EXPECT_EQ(p.window, "fmProgresso");
            EXPECT_TRUE(p.modal);
            EXPECT_EQ(p.maximum, 3);
            EXPECT_EQ(p.text, "Aguarde. Calculando 3 itens... ");
            posicoes << p.position;
        }
        EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
        ASSERT_NE(fmProgresso, nullptr);
        EXPECT_FALSE(fmProgresso->isVisible());
        // The table may not even have been opened when the reading stops, so the record count is
        // asked only if it is active.
        EXPECT_EQ(totais.Active() ? totais.RecordCount() : 0, 0);
        EXPECT_EQ(tela->LastMessage(),
                  QString::fromUtf8("Cálculo dos totais interrompido pelo usuário. Nenhum total foi calculado."));
        // run again without a stop: the whole count is read
        ASSERT_TRUE(calcula(totais));
        EXPECT_EQ(totais.FieldByName("CONTAGEMTOTAL").AsString(), "12,00") << "three items counted 4";
    }
}

// The three ways to search: a range of codes, a list and a period. Blank limits are filled into
// the filter itself, so the caller can show them; a code that is not a number refuses the whole
// search, with a message that names it, and finds nothing.
TEST_F(ContagemJanela, DetalhesPorIntervaloListaEData)
{
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
    const char* detalhes[][2] = {{"3", "2025-02-13 08:00:00"}, {"5", "2025-03-15 22:00:00"}, {"7", "2025-01-01 10:00:00"},
                                 {"8", "2025-03-01 10:00:00"}, {"9", "2025-01-02 10:00:00"}};
    for (const auto& d : detalhes)
        Executa(QString("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
                        "(%1, 1, '%2', %1, 'F')").arg(d[0], d[1]));
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    FiltroDetalhesContagem f;
    f.intervalo = true;
    f.detalheIni = "5";
    EXPECT_EQ(PesquisarDetalhesContagem(f, q), QList<int>({5, 7, 8, 9}));
    EXPECT_EQ(f.detalheFim, "9") << "the highest code";
    FiltroDetalhesContagem l;
    // The list may come with or without quotes around the codes; both forms find the same details.
    l.lista = "'7','9'";
    EXPECT_EQ(PesquisarDetalhesContagem(l, q), QList<int>({7, 9}));
    l.lista = "7, 9";
    EXPECT_EQ(PesquisarDetalhesContagem(l, q), QList<int>({7, 9}));
    l.lista = "7, x9";
    EXPECT_TRUE(PesquisarDetalhesContagem(l, q).isEmpty());
    EXPECT_EQ(tela->LastMessage(), "Código de detalhe inválido: x9");
    l.lista = "'7', 9,";
    EXPECT_EQ(PesquisarDetalhesContagem(l, q), QList<int>({7, 9})) << "a trailing comma names nothing";
    FiltroDetalhesContagem i;
    i.intervalo = true;
    i.detalheIni = "5 or 1=1";
    EXPECT_TRUE(PesquisarDetalhesContagem(i, q).isEmpty());
    EXPECT_EQ(tela->LastMessage(), "Código de detalhe inválido: 5 or 1=1");
    i.detalheIni.clear();
    i.detalheFim = "7";
    EXPECT_EQ(PesquisarDetalhesContagem(i, q), QList<int>({3, 5, 7}));
    // A blank start becomes 1, not the lowest code on file, which is 3.
    EXPECT_EQ(i.detalheIni, "1");
    i.detalheIni = i.detalheFim = "8";
    EXPECT_EQ(PesquisarDetalhesContagem(i, q), QList<int>({8}));
    FiltroDetalhesContagem d;
    d.fim = QDate(2025, 3, 15);
    // Both limits are whole days: detail 3, at 08:00 on 13 February, and detail 5, at 22:00 on 15
    // March, are found. Details 7 and 9 are from January and fall outside.
    EXPECT_EQ(PesquisarDetalhesContagem(d, q), QList<int>({3, 5, 8}));
    EXPECT_EQ(d.inicio, QDate(2025, 2, 13));
    // A position name that fits no detail gives an empty list and the message, not an error.
    FiltroDetalhesContagem nada;
    nada.posicionamento = "NENHUM";
    EXPECT_TRUE(PesquisarDetalhesContagem(nada, q).isEmpty());
    EXPECT_EQ(tela->LastMessage(), "Não há registros com estes filtros.");
}

// ---------------------------------------------------------------- the prints, read back from the viewer's PDF

// Runs `mostrar`; the template viewer it opens is saved as PDF and closed. The PDF's text ("" when no viewer
// showed) and the name of the report it showed.
struct Impresso {
    QString texto, modelo;
};
// The handler runs while the viewer is open and takes the name of the report; the text comes from
// the saved PDF. The print command is called inside `mostrar`, so answers to its questions must be
// queued before this call.
Impresso DoVisualizador(const std::function<void()>& mostrar, const QString& arquivo)
{
    Impresso r;
    const QString pdf = test::PdfDoVisualizadorFR(arquivo, mostrar, [&](TfmVisualizadorRelatorioFR& v) {
        r.modelo = v.LerRelatorio().Name;
    });
    if (pdf.isEmpty())
        return r;
    QProcess p;
    // Needs the pdftotext program on the machine. -layout keeps the columns of a row on the same
    // line, which the patterns rely on, and "-" sends the text to the standard output read below.
    // If it cannot run, the text is empty and the checks on it fail.
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    r.texto = QString::fromUtf8(p.readAllStandardOutput());
    return r;
}

// For figures in columns: the number of spaces between them depends on the layout, so the patterns
// use \s+ where a plain text search would break.
bool Tem(const QString& texto, const QString& padrao)
{
    return texto.contains(QRegularExpression(padrao));
}

TEST_F(ContagemFinalizadaNaJanela, VisualizarImprimeOModeloDoRelatorioEASegundaVezRecalcula)
{
    ASSERT_TRUE(ServicosCatalogo().RelatorioContagem) << "the report module fills the hook";
    TFmProdutoContagemLocal& f = Finalizada();
    const Impresso p = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "contagem");
    EXPECT_EQ(p.modelo, "FrxContagem");
    for (const char* t : {"Contagem de Estoque", "Contagem Número 1 (Finalizada)", "% Acuracidade", "33,33",
                          "P1 - PRODUTO 1", "Estoq. Comp.", "Morvanto 3", "1/1"})
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t << "\n" << p.texto.toStdString();
    EXPECT_TRUE(Tem(p.texto, "Produtos com Diferença\\s+2\\b")) << p.texto.toStdString();
    EXPECT_TRUE(Tem(p.texto, "P2 - PRODUTO 2\\s+2,00\\s+5,00\\s+-3,00")) << p.texto.toStdString();

    // Gives P3 a difference behind the window's back. The second print must show 3 differing
    // products and accuracy 0,00, so the totals are calculated again for each print and not kept
    // from the first.
    Executa("update ACEM16CTIT set DIFERENCA = 1 where PRCODIGO = 'P3'");
    const Impresso segunda = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "contagem2");
    EXPECT_TRUE(Tem(segunda.texto, "Produtos com Diferença\\s+3\\b")) << segunda.texto.toStdString();
    EXPECT_TRUE(Tem(segunda.texto, "% Acuracidade\\s+0,00")) << segunda.texto.toStdString();
}

TEST_F(ContagemFinalizadaNaJanela, SemOModuloDeRelatoriosAJanelaImprimeOSeuProprioLeiaute)
{
    TFmProdutoContagemLocal& f = Finalizada();
    // The report hook is shared by the whole program, so it is moved aside and put back right
    // after the print; left empty, it would change the cases that follow. With no hook, the window
    // prints a layout of its own under the same report name.
    auto servico = std::move(ServicosCatalogo().RelatorioContagem);
    ServicosCatalogo().RelatorioContagem = nullptr;
    const Impresso p = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "contagem");
    ServicosCatalogo().RelatorioContagem = std::move(servico);
    EXPECT_EQ(p.modelo, "FrxContagem");
    for (const char* t : {"Contagem de Estoque", "Contagem Número 1 (Finalizada)", "% Acuracidade", "33,33"})
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t;
}

// The first detail has no items and the second has one, with the grid standing on the second. The
// totals printed are those of the first: 0 counted and accuracy 0,00, with no "nan" or "inf" from
// dividing by zero.
TEST_F(ContagemFinalizadaNaJanela, OsTotaisSaoDoPrimeiroDetalheMesmoSemItens)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
    Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
            "(1, 1, '2025-03-10 10:00:00', 1, 'F')");
    Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
            "(2, 1, '2025-03-11 10:00:00', 2, 'A')");
    Executa("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) values "
            "(1, 2, 'P1', 10, 8, 2)");
    O().CarregarContagem(1);
    ASSERT_TRUE(DT().Locate("CTDTCODIGO", 2));
    ASSERT_EQ(IT().RecordCount(), 1);
    const Impresso p = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "primeiro");
    EXPECT_TRUE(Tem(p.texto, "Produtos Contados\\s+0\\b")) << p.texto.toStdString();
    EXPECT_TRUE(Tem(p.texto, "% Acuracidade\\s+0,00")) << p.texto.toStdString();
    EXPECT_FALSE(p.texto.contains("nan") || p.texto.contains("inf"));
    EXPECT_TRUE(p.texto.contains("Contagem Número 2 (ABERTA)"));
    EXPECT_EQ(DT().FieldByName("CTDTCODIGO").AsInteger(), 2) << "the grid stays on its detail";
}

// Two different refusals: no count loaded at all, and a new count with nothing typed in it yet.
TEST_F(ContagemFinalizadaNaJanela, VisualizarSemContagemOuSemItens)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbVisualizarClick();
    EXPECT_EQ(tela->LastMessage(), "Nenhuma contagem foi carregada.");
    f.bbNovoClick();
    f.bbVisualizarClick();
    EXPECT_EQ(tela->LastMessage(), "Não há produtos contados.");
}

// Company 3 has its own report. With details in more than one status it first asks which to print,
// then how to group them. The print goes through the details and items, so the case also checks
// that the grids end up where they were.
TEST_F(ContagemFinalizadaNaJanela, Empresa3EscolheOsStatusNaOrdemEImprimeAgrupadoSemMexerNasGrades)
{
    Empresa("UGESPECIFICOEMPRESA = 3");
    Executa("update ACEC1101 set OUTRO_CODIGO = '789001', PRDESCRICAOCOMERCIAL = 'VINHO TINTO SECO' "
            "where CODIGO = 'P1'");
    TFmProdutoContagemLocal& f = Finalizada();
    f.NovaContagem(false);
    const int detalhe = DT().FieldByName("CTDTCODIGO").AsInteger();
    Executa("update or insert into ACEC1401 (CODIGO, DESCRICAO) values ('01', 'LOJA') matching (CODIGO)");
    Executa("update ACEM16CTDT set CTDTLOCALESTOQUE = '01' where CTDTNUMERO = 1");
    // The items of the current detail before the print, to be compared with those after it.
    QStringList itens;
    for (IT().First(); !IT().Eof(); IT().Next())
        itens << IT().FieldByName("PRCODIGO").AsString();
    tela->AnswerQuestion("Todos", "Quais Detalhes");
    tela->AnswerQuestion("Fornecedor", "agrupamento");
    const Impresso p = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "vinhos");
    EXPECT_EQ(tela->Pending(), 0);
    for (const auto& s : tela->History())
        if (s.text.startsWith("Quais Detalhes")) {
            EXPECT_EQ(s.buttons, QStringList({"Finalizada", "Aberta", "Todos"})) << "in the order met";
        }
    EXPECT_EQ(p.modelo, "frxContagemVinhos");
    for (const char* t : {"Contagem de Estoque Grupo/Fornecedor", "Agrupamento: Fornecedor", "789001",
                          "VINHO TINTO SECO", "Vlr Dif.", "Contagem Número 1 (Finalizada)", "01 - LOJA", "Contagem Número 2 (ABERTA)",
                          "Produtos Cadastrados", "% Variação Estoque", "Página 1 de 1"})
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t << "\n" << p.texto.toStdString();
    // the first pass: P1 +2 at cost 2, P2 -3 at cost 1, P3 0
    EXPECT_TRUE(Tem(p.texto, "789001\\s+VINHO TINTO SECO\\s+10,00\\s+8,00\\s+2,00\\s+4,00")) << p.texto.toStdString();
    // Value of the differences: 4 for P1, -3 for P2 and 0 for P3, 1,00 in all.
    EXPECT_TRUE(Tem(p.texto, "Totais:\\s+16,00\\s+17,00\\s+-1,00\\s+1,00")) << p.texto.toStdString();
    // the window's grids as before the print
    EXPECT_EQ(DT().RecordCount(), 2);
    EXPECT_EQ(DT().FieldByName("CTDTCODIGO").AsInteger(), detalhe);
    QStringList depois;
    for (IT().First(); !IT().Eof(); IT().Next())
        depois << IT().FieldByName("PRCODIGO").AsString();
    EXPECT_EQ(depois, itens);
}

// With a single detail there is just one status, so the question about statuses would offer no
// choice and is skipped. Only the grouping is asked.
TEST_F(ContagemFinalizadaNaJanela, Empresa3ComUmSoStatusNaoPerguntaEImprimeTodos)
{
    Empresa("UGESPECIFICOEMPRESA = 3");
    TFmProdutoContagemLocal& f = Finalizada();
    tela->AnswerQuestion("Alfabética", "agrupamento");
    const Impresso p = DoVisualizador([&] { f.bbVisualizarClick(); }, Pasta() + "vinhos");
    for (const auto& s : tela->History())
        EXPECT_FALSE(s.text.startsWith("Quais Detalhes"));
    EXPECT_TRUE(p.texto.contains("Agrupamento: " + QString::fromUtf8("Alfabética"))) << p.texto.toStdString();
    EXPECT_TRUE(p.texto.contains(QString::fromUtf8("Contagem Número 1 (Finalizada)")));
}

// The details are dated today, the date the window opens with, so they are found with no filter
// typed. The search button is not pressed: the print command searches by itself and fills
// `encontrados`.
TEST_F(ContagemJanela, DetalhesVisualizarProcuraOsDeHojeEImprimeOsEncontrados)
{
    Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, current_date, 'A')");
    for (int d : {7, 9})
        Executa(QString("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values "
                        "(%1, 1, current_date, %2, 'F')").arg(d).arg(d == 7 ? 1 : 2));
    const char* itens[][5] = {{"1", "7", "P1", "10", "8"}, {"2", "7", "P2", "2", "5"}, {"3", "7", "P3", "4", "4"},
                              {"4", "9", "P1", "10", "8"}};
    for (const auto& i : itens)
        Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (%1, %2, '%3', %4, %5, %4 - %5)").arg(i[0], i[1], i[2], i[3], i[4]));
    AbreDetalhesContagem();
    ASSERT_NE(fmProdutoContagemLocalImp, nullptr);
    TfmProdutoContagemLocalImp& w = *fmProdutoContagemLocalImp;
    EXPECT_EQ(w.windowTitle(), "Detalhes das Contagens");
    const Impresso p = DoVisualizador([&] { w.bbVisualizarClick(); }, Pasta() + "detalhes");
    EXPECT_EQ(w.encontrados, QList<int>({7, 9}));
    for (const char* t : {"Relatório de Detalhes", "Produtos Contados", "50,00", "Produto - Descrição"})
        EXPECT_TRUE(p.texto.contains(QString::fromUtf8(t))) << t << "\n" << p.texto.toStdString();
    EXPECT_TRUE(Tem(p.texto, "9\\s+P1 - PRODUTO 1\\s+10,00\\s+8,00\\s+2,00")) << p.texto.toStdString();
    w.Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------- insertion by selection and by group

class InsercaoNaContagem : public ContagemJanela {
protected:
    // Adds what insertion by group looks at: P1 and P2 in group 001, P3 in group 002, and stock
    // positions at location 01, 8 for P1 and 0 for P2. P3 has no position until a case gives it
    // one.
    void LinhasDeTodoCaso() override
    {
        ContagemJanela::LinhasDeTodoCaso();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('002', 'BEBIDAS')");
        Executa("update ACEC1101 set GRUPO = '001' where CODIGO in ('P1', 'P2')");
        Executa("update ACEC1101 set GRUPO = '002' where CODIGO = 'P3'");
        Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P1', '01', 8, 0)");
        Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P2', '01', 0, 0)");
    }
    // The group search answered with these codes marked (none: the search closed).
    void EscolheGrupos(teste::Roteiro& r, const QStringList& codigos)
    {
        // Queued to run when the search window opens, as that window holds up the caller. It
        // presses the search button, marks the rows and confirms by double click; with no codes it
        // just closes the window.
        r.Depois([codigos](QWidget* d) {
            if (codigos.isEmpty()) {
                d->close();
                return;
            }
            QTest::mouseClick(teste::Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton);
            auto* g = teste::Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
            for (const QString& c : codigos) {
                ASSERT_TRUE(g->DataSet()->Locate("CODIGO", c)) << c.toStdString();
                // Rows are marked by bookmark, so several groups can be chosen in one search.
                g->SelectRow(g->DataSet()->GetBookmark(), true);
            }
            if (g->OnDblClick)
                g->OnDblClick();
        });
    }
    void ReabreItens()
    {
        // Rows deleted by SQL stay in the open dataset; it is reopened and read to the end so that
        // the next insertion starts from an empty detail.
        IT().Close();
        IT().Open();
        IT().FetchAll();
    }
    QStringList Itens()
    {
        return Coluna("select PRCODIGO from ACEM16CTIT order by PRCODIGO");
    }
};

TEST_F(InsercaoNaContagem, PorGrupoTodosMaior0EPosicaoDeOutroLocal)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Todos", "vinculados a este(s) grupo(s)");
        f.InserirPorGrupo(false);
        EXPECT_TRUE(r.Inesperados().isEmpty());
    }
    EXPECT_EQ(Itens(), QStringList({"P1", "P2"}));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    for (const auto& s : tela->History())
        if (s.kind == ui::PromptKind::Question) {
            EXPECT_EQ(s.buttons.size(), 8) << s.buttons.join(",").toStdString();
        }
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Todos");
        f.InserirPorGrupo(false);
    }
    EXPECT_EQ(tela->LastMessage(), "Produto já consta nesta contagem.");
    EXPECT_EQ(Itens(), QStringList({"P1", "P2"})) << "the first ones stay";

    Executa("delete from ACEM16CTIT");
    ReabreItens();
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Maior 0");
        f.InserirPorGrupo(false);
    }
    EXPECT_EQ(Itens(), QStringList({"P1"}));

    // a position row whose location is not a number never matches, and nothing fails
    Executa("delete from ACEM16CTIT");
    ReabreItens();
    Executa("update ACEC1101 set GRUPO = '001' where CODIGO = 'P3'");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P3', 'A1', 4, 0)");
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Todos");
        f.InserirPorGrupo(false);
    }
    EXPECT_EQ(Itens(), QStringList({"P1", "P2"}));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

// Cancelling is possible at two points, closing the group search and answering "Cancelar" to the
// question after it. The two messages differ by a space before the exclamation mark, which tells
// which point was reached.
TEST_F(InsercaoNaContagem, PorGrupoCanceladoNaoInsereNada)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    {
        teste::Roteiro r;
        EscolheGrupos(r, {});
        f.InserirPorGrupo(false);
    }
    EXPECT_EQ(tela->LastMessage(), "Operação Cancelada!");
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Cancelar");
        f.InserirPorGrupo(false);
    }
    EXPECT_EQ(tela->LastMessage(), "Operação Cancelada !");
    EXPECT_TRUE(Itens().isEmpty());
}

TEST_F(InsercaoNaContagem, F12SoNaEmpresa3)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    {
        teste::Roteiro r;
        QApplication::sendEvent(&f, &f12);
        EXPECT_EQ(r.Vistos().size(), 0) << "no search outside company 3";
    }
    EXPECT_EQ(tela->History().size(), 0);
    Empresa("UGESPECIFICOEMPRESA = 3");
    {
        teste::Roteiro r;
        EscolheGrupos(r, {});
        QApplication::sendEvent(&f, &f12);
        // The queued step was used, which proves that the search did open in company 3.
        EXPECT_EQ(r.Pendentes(), 0);
    }
    EXPECT_EQ(tela->LastMessage(), "Operação Cancelada!");
}

// The product search the multiple selection opens: P1, P2 and P3 chosen, as the clerk ticks them.
void EscolheP1P2P3NaPesquisa()
{
    // Must be called right before the selection. The zero timer fires once the picker's own event
    // loop is running, and by then fmPesquisaProdutos exists.
    QTimer::singleShot(0, [] {
        ASSERT_NE(fmPesquisaProdutos, nullptr);
        TfmPesquisaProdutos& p = *fmPesquisaProdutos;
        // The three products have PRODUTO in their descriptions, so one search brings all the rows
        // to be marked.
        p.findChild<ui::MaskEdit*>("edDescricao")->SetText("PRODUTO");
        p.bbPesquisaClick();
        db::Query& q = p.quConsulta();
        for (const char* c : {"P1", "P2", "P3"}) {
            ASSERT_TRUE(q.Locate("CODIGOPROD", c)) << c;
            p.Grade().SelectRow(q.GetBookmark(), true);
        }
        p.SetModalResult(ui::mrOk);
    });
}

// P1 is already counted with 1, so of the three products chosen only P2 and P3 are added, and P1
// keeps its quantity. A skipped product still moves the counter on.
TEST_F(InsercaoNaContagem, SelecaoMultiplaPulaOQueJaEstaNoDetalhe)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    ContaProduto("P1", 1);
    QStringList contadores;
    auto regra = IT().BeforePost;
    IT().BeforePost = [&](db::DataSet& ds) {
        // Takes the counter as it stands when an item is posted. P1 is skipped without a post, so
        // the first text caught is that of the second item.
        if (fmProgresso && fmProgresso->isVisible())
            contadores << fmProgresso->TextoNivel(1);
        if (regra)
            regra(ds);
    };
    EscolheP1P2P3NaPesquisa();
    f.InserirPorSelecao();
    IT().BeforePost = regra;
    QStringList textos;
    for (const ui::ProgressShown& p : tela->Progress())
        textos << p.text;
    ASSERT_FALSE(textos.isEmpty());
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Carregando os itens selecionados..."))) << "after the picker's own";
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Inserindo 1º item de 3"))) << "the counter starts at 1";
    EXPECT_EQ(Itens(), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(Valor("select cast(CONTAGEM as integer) from ACEM16CTIT where PRCODIGO = 'P1'").toInt(), 1);
    ASSERT_FALSE(contadores.isEmpty());
    EXPECT_EQ(contadores.first(), QString::fromUtf8("Inserindo 2º item de 3")) << contadores.join(" | ").toStdString();
    EXPECT_EQ(IT().RecordCount(), 3) << "the item grid refreshed";
}

// The progress window's stop between two products: the items inserted stay, the products not reached are not
// inserted, and nothing says it went well. The pickers show progress windows of their own first: the stop is
// asked once the first item is posted, and pressed at the next move (the second product).
TEST_F(InsercaoNaContagem, PararNaSelecaoOuNoGrupoGuardaOsItensJaInseridos)
{
    TFmProdutoContagemLocal& f = AbreJanela();
    f.bbNovoClick();
    auto regra = IT().BeforePost;
    bool pedida = false;
    IT().BeforePost = [&](db::DataSet& ds) {
        // The stop is requested once, at the first post; asked earlier, it would be spent on the
        // progress windows of the pickers. `pedida` is set back to false for the second half,
        // where it is requested anew.
        if (!std::exchange(pedida, true))
            tela->StopProgressAt(1);
        if (regra)
            regra(ds);
    };
    // the moves of the insertion's window, from the one that showed it
    const auto confere = [&](const QString& inicio) {
        const QList<ui::ProgressShown>& m = tela->Progress();
        // Searches backwards for the text that starts the insertion, because the moves of the
        // picker's own windows come earlier in the same list.
        int primeiro = int(m.size()) - 1;
        while (primeiro >= 0 && m[primeiro].text != inicio)
            --primeiro;
        ASSERT_GE(primeiro, 0) << inicio.toStdString();
        QList<int> posicoes;
        for (int i = primeiro; i < m.size(); ++i) {
            EXPECT_EQ(m[i].window, "fmProgresso");
            EXPECT_TRUE(m[i].modal) << m[i].text.toStdString();
            EXPECT_EQ(m[i].maximum, 3);
            posicoes << m[i].position;
        }
        // Shown at 0, then the first and the second product. The stop is seen after the second,
        // which is why P1 and P2 are in the count and P3 is not.
        EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
        ASSERT_NE(fmProgresso, nullptr);
        EXPECT_FALSE(fmProgresso->isVisible());
    };
    EscolheP1P2P3NaPesquisa();
    f.InserirPorSelecao();
    confere("Carregando os itens selecionados...");
    EXPECT_EQ(Itens(), QStringList({"P1", "P2"}));
    EXPECT_EQ(IT().RecordCount(), 2) << "the item grid refreshed";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Inserção interrompida pelo usuário: 2 de 3 produtos verificados."
                                                     "\rOs itens já inseridos permanecem na contagem."));

    // by group: three products of group 001 by description, the third not reached
    Executa("delete from ACEM16CTIT");
    ReabreItens();
    // Puts P3 in the group and gives it a numeric location, so that all three products qualify and
    // only the stop can explain its absence.
    Executa("update ACEC1101 set GRUPO = '001' where CODIGO = 'P3'");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P3', '01', 4, 0)");
    tela->Clear();
    pedida = false;
    {
        teste::Roteiro r;
        EscolheGrupos(r, {"001"});
        tela->AnswerQuestion("Todos", "vinculados a este(s) grupo(s)");
        f.InserirPorGrupo(false);
    }
    confere("Aguarde...");
    EXPECT_EQ(Itens(), QStringList({"P1", "P2"}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Inserção interrompida pelo usuário: 2 de 3 produtos verificados."
                                                     "\rOs itens já inseridos permanecem na contagem."));
    IT().BeforePost = regra;
}

} // namespace
