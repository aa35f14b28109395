// The quotation window offscreen on a real database: opened as the menu's "Orçamento" answer opens it, a
// quotation typed, saved, found and stepped through; the layout by company options, the number change and its
// refusals, the generated-order label and the revision it forbids, the hot keys' exact modifiers, the search's
// statements and the listing by product code.
#include "BancoOrcamento.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "followup/uDmRelOut.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "quotations/uOrcamento.h"
#include "quotations/uPesquisaOrcamento.h"
#include "quotations/uOrcamentoEstoque.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "sales/uVendasEstoque.h"
#include "sales/uVendasImpressao.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

class JanelaOrcamento : public BancoOrcamento {
public:
    void TearDown() override
    {
        delete fmOrcamento;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoOrcamento::TearDown();
    }
    TfmOrcamento& Abre()
    {
        pacotes::ShowJanela("Out", "fmOrcamento");
        EXPECT_NE(fmOrcamento, nullptr);
        return *fmOrcamento;
    }
    db::Query& C() { return O().quOrcamento; }
    db::Query& I() { return O().quOrcamentoItem; }
    QString Numero() { return C().FieldByName("NUMERO_PEDIDO").AsString(); }
    // Runs `acao` once the modal search shows.
    void NaPesquisa(std::function<void(TfmPesquisaOrcamento&)> acao)
    {
        QTimer::singleShot(0, [this, acao] {
            if (!fmPesquisaOrcamento) {
                ADD_FAILURE() << "no search window";
                return;
            }
            ui::Guard([&] { acao(*fmPesquisaOrcamento); });
            (void)this;
        });
    }
};

// ---------------------------------------------------------------- the user's road
TEST_F(JanelaOrcamento, MenuAbreDigitaGravaPesquisaENavega)
{
    TfmOrcamento& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Orçamento"));
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(f.Itens().ColumnCount(), 35);
    EXPECT_EQ(f.Itens().toolTip(), "F9 - Pesquisa Produtos / F2 - Para ver Foto");
    EXPECT_EQ(f.Paginas().currentWidget()->objectName(), "tsTotalizador");

    C().FieldByName("CODIGO_CLIENTE").SetText("00001");
    I().Append();
    I().FieldByName("CODIGO").SetText("P1");
    I().FieldByName("QUANTIDADE").SetText("3");
    ui::SendKey(f.findChild<QLineEdit*>("dbedEntregues"), Qt::Key_F8);
    EXPECT_EQ(Conta("AVEC85OR"), 1);
    EXPECT_EQ(Numero(), "00001");
    EXPECT_EQ(Valor("select NUMERO_REVISAO from AVEC85OR").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select TOTAL_UNIT from AVEC85ORIT").toDouble(), 30);
    EXPECT_EQ(C().State(), db::DataSetState::dsBrowse);
    f.grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-orcamento.png");   // for a person to look at

    // a new one, then the saved one found by its number, on the revision chosen
    f.bbnovoClick();
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
    Revisao("00042", 1);
    Revisao("00042", 2);
    NaPesquisa([](TfmPesquisaOrcamento& p) {
        CriterioPesquisaOrcamento c;
        c.texto = "42";
        p.DefineCriterio(c);
        p.bbOKClick();
        EXPECT_EQ(p.Consulta().RecordCount(), 2);   // one row per revision, newest number first
        p.Consulta().Locate("NUMERO_REVISAO", 1);
        p.SetModalResult(ui::mrOk);
    });
    f.bbPesquisarClick();
    EXPECT_EQ(Numero(), "00042");
    EXPECT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 1);
    EXPECT_EQ(C().RecordCount(), 2);

    // previous and next by number
    Revisao("00050", 1);
    f.sbProxClick();
    EXPECT_EQ(Numero(), "00050");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00042");
    f.sbAntClick();
    EXPECT_EQ(Numero(), "00001");
}

TEST_F(JanelaOrcamento, SalvarSemClienteNaoGravaNada)
{
    TfmOrcamento& f = Abre();
    tela->Clear();
    f.salvar();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Conta("AVEC85OR"), 0);
    EXPECT_EQ(C().State(), db::DataSetState::dsInsert);
}

TEST_F(JanelaOrcamento, PesquisaFechadaSemOkNaoMudaONumero)
{
    Abre();
    QString numero = "X";
    int revisao = 7;
    NaPesquisa([](TfmPesquisaOrcamento& p) { p.SetModalResult(ui::mrCancel); });
    EXPECT_FALSE(SelecionaOrcamento(numero, revisao));
    EXPECT_EQ(numero, "X");
    EXPECT_EQ(revisao, 7);
}

// ---------------------------------------------------------------- set-up by the company options
TEST_F(JanelaOrcamento, AbasEColunasPeloPVCOMPLETO)
{
    struct Caso { const char* valor; bool resumo, outras, completas; };
    for (const Caso& c : {Caso{"A", true, true, true}, Caso{"C", false, true, true}, Caso{"N", false, false, false}}) {
        SCOPED_TRACE(c.valor);
        Empresa(QString("PVCOMPLETO = '%1'").arg(c.valor));
        TfmOrcamento& f = Abre();
        QTabWidget& p = f.Paginas();
        auto visivel = [&p](const char* nome) { return p.isTabVisible(p.indexOf(p.findChild<QWidget*>(nome))); };
        EXPECT_TRUE(visivel("tsTotalizador"));
        EXPECT_EQ(visivel("tsResumo"), c.resumo);
        for (const char* aba : {"tsCliente", "tsDadosEntrega", "tsOutrosDados"})
            EXPECT_EQ(visivel(aba), c.outras) << aba;
        for (int i : {18, 23, 25, 29, 31, 32})
            EXPECT_EQ(f.Itens().Columns(i).Visible, c.completas) << i;
        EXPECT_FALSE(f.Itens().Columns(24).Visible);   // "Seq." only under PVLOCALIZACAO "Q"
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fmOrcamento, nullptr);
        // the grid's saved layout would win over the next case's options, as it does for a user
        for (QDirIterator i(pasta.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            if (const QString arquivo = i.next(); arquivo.contains("dbgdOrcamentoItens", Qt::CaseInsensitive))
                QFile::remove(arquivo);
    }
}

// ---------------------------------------------------------------- number change
TEST_F(JanelaOrcamento, NovoNumeroRecusadoOuMovendoTodasAsRevisoes)
{
    Revisao("00010", 1);
    Revisao("00010", 2);
    Item("00010", 1, 1, "P1", 1, 10);
    Item("00010", 2, 1, "P1", 2, 10);
    Revisao("00011", 1);
    Revisao("00012", 1, "PDNUMERO_PEDIDO = '00007'");
    Revisao("00013", 1);
    Executa("insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('V', '00013', -1, 'nota')");
    struct Caso { const char* atual; const char* novo; const char* recusa; };
    for (const Caso& c : {Caso{"00010", "123456", "Número inválido"}, Caso{"00010", "", "Número inválido"},
                          Caso{"00010", "1A", "Número inválido"}, Caso{"00010", "00011", "Número inválido"},
                          Caso{"00012", "00020", "Não é possível alterar o número: o orçamento possui registros vinculados."},
                          Caso{"00013", "00021", "Não é possível alterar o número: o orçamento possui registros vinculados."}}) {
        SCOPED_TRACE(c.novo);
        EXPECT_EQ(RenumeraOrcamento(c.atual, c.novo), QString::fromUtf8(c.recusa));
    }
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00010'"), 2);
    EXPECT_EQ(RenumeraOrcamento("00010", "777"), QString());
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '777'"), 2);
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '777'"), 2);
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00010'"), 0);
}

TEST_F(JanelaOrcamento, DuploCliqueNoNumeroPerguntaEConfirma)
{
    Revisao("00010", 1);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00010");
    tela->AnswerQuestion("Sim", "alterar o número do orçamento").AnswerText("00099");
    f.dbedNumPedDblClick();
    EXPECT_EQ(Numero(), "00099");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

// ---------------------------------------------------------------- the generated order
TEST_F(JanelaOrcamento, PedidoGeradoMostraORotuloEImpedeNovaRevisao)
{
    Revisao("00030", 1, "PDNUMERO_PEDIDO = '00007'");
    Revisao("00030", 2);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00030");
    f.AtualizaPedidoGerado();
    EXPECT_EQ(f.Info().text(), "Gerou pedido: 00007");
    tela->Clear();
    f.btnNovaRevisaoClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este orçamento gerou pedido nº: 00007 e não pode gerar nova revisão."));
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00030'"), 2);

    // a quotation of no order gets its new revision, shown first
    Revisao("00031", 1);
    Item("00031", 1, 1, "P1", 1, 10);
    O().CarregaOrcamento("00031");
    f.AtualizaPedidoGerado();
    EXPECT_TRUE(f.Info().text().isEmpty());
    f.btnNovaRevisaoClick();
    EXPECT_EQ(Conta("AVEC85OR", "where NUMERO_PEDIDO = '00031'"), 2);
    EXPECT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
}

// ---------------------------------------------------------------- hot keys
TEST_F(JanelaOrcamento, TeclasPelosModificadoresExatos)
{
    TfmOrcamento& f = Abre();
    QLineEdit* obs = f.findChild<QLineEdit*>("dbedEntregues");
    tela->Clear();
    ui::SendKey(obs, Qt::Key_1, Qt::ShiftModifier | Qt::ControlModifier);   // no row: the key passes on
    ui::SendKey(obs, Qt::Key_F11);                                          // consumed, nothing shown
    ui::SendKey(obs, Qt::Key_F4, Qt::AltModifier);
    EXPECT_TRUE(tela->History().isEmpty());
    // Shift+1 is found by its digit whatever symbol the layout gives
    tela->AnswerQuestion("Cancelar", "Deseja calcular valor manual");
    ui::SendKey(obs, Qt::Key_Exclam, Qt::ShiftModifier);
    EXPECT_EQ(tela->Pending(), 0);
    // a routine not in the module names itself
    ui::SendKey(obs, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(tela->LastMessage().contains("CalculoCustoVendaItemCorrente")) << tela->LastMessage().toStdString();
}

// ---------------------------------------------------------------- the search's statements
TEST_F(JanelaOrcamento, PesquisaPorNumeroClienteEData)
{
    Revisao("00012", 1);
    Revisao("00120", 1);
    Revisao("00300", 1);
    Revisao("00400", 1);
    Executa("update AVEC85OR set CODIGO_CLIENTE = '99999' where NUMERO_PEDIDO = '00400'");   // no such customer
    Item("00400", 1, 1, "P1", 1, 10);
    auto linhas = [this](const QString& sql) {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quTeste");
        q.SetSQLText(sql);
        q.Open();
        QStringList n;
        for (; !q.Eof(); q.Next())
            n << q.FieldByName("NUMERO_PEDIDO").AsString();
        return n;
    };
    CriterioPesquisaOrcamento c;
    c.texto = "12";
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c)), (QStringList{"00120", "00012"}));
    c.texto = "";
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c)).size(), 3) << "the quotation of no customer is not listed";
    c.modo = 3;
    c.texto = "012";
    EXPECT_TRUE(linhas(MontaSQLPesquisaOrcamento(c)).isEmpty());
    Empresa("UGESPECIFICOEMPRESA = 5");
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamento(c)), (QStringList{"00012"}));
    // items of a quotation whose customer is missing are still found
    CriterioPesquisaOrcamento i;
    EXPECT_EQ(linhas(MontaSQLPesquisaOrcamentoItens(i, false, false)), (QStringList{"00400"}));
    // a date that is no date
    CriterioPesquisaOrcamento d;
    d.campo = 2;
    d.texto = "31/02/26";
    EXPECT_ANY_THROW(MontaSQLPesquisaOrcamento(d));
}

TEST_F(JanelaOrcamento, DataInvalidaNaPesquisaAvisaSemAbrir)
{
    Abre();
    NaPesquisa([this](TfmPesquisaOrcamento& p) {
        CriterioPesquisaOrcamento c;
        c.campo = 2;
        c.texto = "xx";
        p.DefineCriterio(c);
        p.bbOKClick();
        EXPECT_FALSE(p.Consulta().Active());
        EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao realizar pesquisa")) << tela->LastMessage().toStdString();
        p.SetModalResult(ui::mrCancel);
    });
    QString n;
    int r = 0;
    SelecionaOrcamento(n, r);
    errosEsperados = 1;   // reported through the database error log
}

// ---------------------------------------------------------------- prints
TEST_F(JanelaOrcamento, QuantidadesPorCodigoDuasPorLinha)
{
    Revisao("00060", 1);
    int cod = 0;
    for (const char* p : {"A1", "B2", "C3", "D4", "E5"}) {
        ++cod;
        Item("00060", 1, cod, p, cod, 1);
    }
    Item("00060", 1, 6, "A1", 2.5, 1);
    QStringList linhas;
    orcamento::PVImpressaoTotalPorCodigo("00060", linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], QString::fromUtf8("Código       ") + "      Qtde.");
    EXPECT_EQ(linhas[1], "A1                  3,50    B2                  2,00");
    EXPECT_EQ(linhas[3], "E5                  5,00");
}

} // namespace

namespace {
// The revision shown goes to the follow-up's revision print, its items only.
TEST_F(JanelaOrcamento, ImprimirMostraARevisaoNoOrcamento)
{
    Revisao("00070", 1);
    Revisao("00070", 2);
    Item("00070", 1, 1, "P1", 1, 10);
    Item("00070", 2, 1, "P1", 4, 10);
    Item("00070", 2, 2, "P2", 1, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00070");
    ASSERT_EQ(C().FieldByName("NUMERO_REVISAO").AsInteger(), 2);
    QStringList vistos;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&vistos] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(w); v && v->isVisible()) {
                vistos << v->LerRelatorio().Name + "|" + QString::number(DmRelOut()->quRelOrcamentoItem.RecordCount());
                v->bbSair->click();
            }
    });
    vigia.start();
    ui::Guard([&] { f.bbImprimirClick(); });
    vigia.stop();
    EXPECT_EQ(vistos, QStringList{"frVendasOrcamento|2"});
}
} // namespace

namespace {
// ---------------------------------------------------------------- item operations
TEST_F(JanelaOrcamento, DescontoGeralSimplesAcumulativoEOpcao3)
{
    struct Caso { const char* nome; bool acumula; int especifico; double d1, d2; };
    for (const Caso& c : {Caso{"simples", false, 0, 10, 10}, Caso{"acumulativo", true, 0, 15, 10},
                          Caso{"opcao3", true, 3, 10, 10}}) {
        SCOPED_TRACE(c.nome);
        Executa("delete from AVEC85ORIT");
        Executa("delete from AVEC85OR");
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
        Revisao("00080", 1);
        Item("00080", 1, 1, "P1", 1, 100, "DESCONTO = 5");
        Item("00080", 1, 2, "P2", 1, 100);
        TfmOrcamento& f = Abre();
        O().CarregaOrcamento("00080");
        f.VendaItemDescontoPercentualGeral(c.acumula, 10);
        EXPECT_EQ(Coluna("select cast(DESCONTO as integer) from AVEC85ORIT order by COD"),
                  (QStringList{QString::number(c.d1), QString::number(c.d2)}));
        EXPECT_EQ(Coluna("select VEITINFORMACAO from AVEC85ORIT order by COD"), (QStringList{"% Desc.: 10,00", "% Desc.: 10,00"}));
        EXPECT_DOUBLE_EQ(Valor("select VEVALORDESCONTOITEM from AVEC85OR").toDouble(), 20);
        f.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JanelaOrcamento, UnirRepetidosDeixaOUltimoComAsSomas)
{
    Revisao("00082", 1);
    Item("00082", 1, 1, "P1", 1, 10);
    Item("00082", 1, 2, "P2", 1, 5);
    Item("00082", 1, 3, "P1", 2, 10);
    Item("00082", 1, 4, "P1", 3, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00082");
    tela->AnswerQuestion("Sim", "unir itens repetidos");
    f.UnirProdutoIguaisPedido("00082");
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85ORIT order by COD"),
              (QStringList{"2:P2:1", "4:P1:6"}));
}

TEST_F(JanelaOrcamento, DuplicarCriaASequenciaSeguinte)
{
    Revisao("00083", 1);
    Item("00083", 1, 3, "P1", 2, 10);
    Item("00083", 1, 7, "P2", 1, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00083");
    tela->AnswerQuestion("Sim", "duplicar item corrente");
    f.PVDuplicarItemCorrente("00083", 3);
    EXPECT_EQ(Coluna("select COD || ':' || CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85ORIT order by COD"),
              (QStringList{"3:P1:2", "7:P2:1", "8:P1:2"}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
}

TEST_F(JanelaOrcamento, FreteEstimadoPelaQuantidade)
{
    Revisao("00084", 1);
    Item("00084", 1, 1, "P1", 3, 10);
    Item("00084", 1, 2, "P2", 2, 5);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00084");
    tela->AnswerNumber(2.5);
    f.PVCalculoFreteEstimadoCorrente();
    EXPECT_DOUBLE_EQ(Valor("select VEFRETEESTIMADO from AVEC85OR").toDouble(), 12.5);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!\rValor Calculado: 12,50"));
}
} // namespace

namespace {
TEST_F(JanelaOrcamento, TotaisNoPrimeiroItemDaColecao)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCUPOMFISCAL) values ('00002', '1', 'COLECAO', 'L')");
    Revisao("00090", 1);
    Item("00090", 1, 1, "P1", 1, 10);
    Item("00090", 1, 2, "P2", 2, 10);
    Item("00090", 1, 3, "P1", 3, 10);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00090");
    f.PVTotalizaPrimeiroItem();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Opção não disponível para essa operação."));
    Executa("update AVEC85OR set OPERACAO = '00002'");
    O().CarregaOrcamento("00090");
    f.PVTotalizaPrimeiroItem();
    EXPECT_EQ(Coluna("select cast(QUANTIDADE as integer) || ':' || cast(VALOR as integer) || ':' || "
                     "cast(TOTAL_UNIT as integer) || ':' || coalesce(OBS, '') from AVEC85ORIT order by COD"),
              (QStringList{"6:10:60:", "2:10:20:COLECAO FECHADA", "3:10:30:COLECAO FECHADA"}));
}

TEST_F(JanelaOrcamento, OperacaoSemBaixaEmTodasAsRevisoes)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00009', 'C', 'SEM BAIXA')");
    Revisao("00091", 1);
    Revisao("00091", 2);
    QFile arquivo(pasta.filePath("AOSBPV.TXT"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("00009\r\n");
    arquivo.close();
    Abre();
    orcamento::PVTrocarOperacaoSemBaixa("00091");
    EXPECT_EQ(Coluna("select OPERACAO from AVEC85OR where NUMERO_PEDIDO = '00091'"), (QStringList{"00009", "00009"}));
}
} // namespace

namespace {
TEST_F(JanelaOrcamento, FaltaDeEstoqueVaiParaUmPedidoNovo)
{
    Revisao("00095", 1, "AUX2 = '0'");
    Item("00095", 1, 1, "P1", 10, 10);   // nothing in stock: the whole line goes
    Item("00095", 1, 2, "P2", 0, 5);     // no quantity: stays
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00095");
    tela->AnswerQuestion("Sim", "sem quantidades suficiente em estoque");
    ui::Guard([&] { f.PVGeraPedidoQuantidadeFaltante("00095"); });
    EXPECT_EQ(Coluna("select CODIGO from AVEC85ORIT where NUMERO_PEDIDO = '00095'"), QStringList{"P2"});
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(Coluna("select CODIGO || ':' || cast(QUANTIDADE as integer) from AVEC85IT"), QStringList{"P1:10"});
    EXPECT_TRUE(tela->LastMessage().contains("Itens: 1")) << tela->LastMessage().toStdString();

    // nothing missing any more: no order is left behind
    tela->AnswerQuestion("Sim", "sem quantidades suficiente em estoque");
    ui::Guard([&] { f.PVGeraPedidoQuantidadeFaltante("00095"); });
    EXPECT_EQ(Conta("AVEC8501"), 1);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi necessário gerar novo pedido!"));
}
} // namespace

namespace {
// ---------------------------------------------------------------- the stock update
TEST_F(JanelaOrcamento, EstoqueGeraODocumentoUmaVez)
{
    Revisao("00100", 1, "AUX2 = '0', TABELA_VENCIMENTO = ''");
    Item("00100", 1, 1, "P1", 2, 10);
    Revisao("00101", 1);   // kind "1": a quotation proper
    Item("00101", 1, 1, "P1", 1, 10);
    Revisao("00102", 1, "AUX2 = '0'");
    Abre();
    struct Caso { const char* numero; const char* mensagem; };
    for (const Caso& c : {Caso{"00102", "Pedido de venda não possui itens!"},
                          Caso{"00101", "Orçamento não pode gerar nota fiscal. Transforme-o em Pedido de Vendas para "
                                        "verificar consistência de estoque e tentar novamente"}}) {
        SCOPED_TRACE(c.numero);
        tela->Clear();
        bool feito = true;
        ui::Guard([&] { feito = orcamento::Estoque(c.numero, OpcoesEstoque{}); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(Conta("ACEM1401"), 0);

    tela->Clear();
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00100", OpcoesEstoque{}); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401", "where COD_PEDIDO = '00100'"), 1);
    EXPECT_EQ(Conta("ACEM14IT"), 1);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC85OR where NUMERO_PEDIDO = '00100'").toString(), "S");
    EXPECT_FALSE(Valor("select MEDOCUMENTOATUALIZADO from AVEC85OR where NUMERO_PEDIDO = '00100'").toString().isEmpty());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização efetuada com sucesso!"));
    tela->Clear();
    ui::Guard([&] { orcamento::Estoque("00100", OpcoesEstoque{}); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Pedido já foi atualizado no estoque!"));
    EXPECT_EQ(Conta("ACEM1401"), 1);
}
} // namespace

namespace {
// The next serial number follows the highest number, not the highest text.
TEST_F(JanelaOrcamento, NumeroDeSerieSeguePeloMaiorNumero)
{
    Revisao("00110", 1);
    Item("00110", 1, 1, "P1", 1, 10, "VEITNUMEROSERIE = '9'");
    Item("00110", 1, 2, "P1", 2, 10, "VEITNUMEROSERIE = '10'");
    Item("00110", 1, 3, "P1", 1, 10, "VEITNUMEROSERIE = 'A7'");
    TfmOrcamento& f = Abre();
    EXPECT_EQ(f.RetornaNumeroSerieVenda("P1"), "12");
}
} // namespace

namespace {
// The tracking mail stops at a customer without mail and at a quotation without tracking code.
TEST_F(JanelaOrcamento, EmailDeRastreamentoPedeEmailECodigo)
{
    Revisao("00120", 1);
    TfmOrcamento& f = Abre();
    O().CarregaOrcamento("00120");
    f.sbEmailClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Email não encontrado."));
    Executa("update AUGC0301 set EMAIL = 'cliente@exemplo.com.br' where CODIGO_CLIENTE = '00001'");
    f.sbEmailClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código para Rastreamento não informado."));
}
} // namespace
