// Every print of the module, made from the demo database after a clerk's day (a customer, products with long
// descriptions, a count made the opening stock, a quotation made an order, its invoice with its instalment slip,
// one instalment settled, a return with its entry invoice), printed to PDF and read back: no two texts overlap,
// nothing lies past the paper's margins, no text is cut in its box unless its layout truncates it on purpose, no
// field that holds a value prints empty. The prints are rows of a table by what the clerk does to get each; the
// report centres are walked over every report of their trees. A failing print and text are named; every built-in
// template is printed by some row.
#include "Jornada.h"
#include "support/ImpressosLegiveis.h"
#include "platform/report/ApoioRelatorio.h"
#include "auxwindows/uProdutoContagem.h"
#include "auxwindows/uProdutoContagemImp.h"
#include "core/uDataMod.h"
#include "invoicing/uNotaFiscal.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "platform/report/Preview.h"
#include "platform/report/Template.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "sales/dmVendas.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasOrcamento.h"
#include "reportcentres/dmRelUG.h"
#include "core/uJanelasModulo.h"
#include "support/TestDatabase.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "treasury/uReceberImp.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QElapsedTimer>
#include <QDialog>
#include <QTreeWidget>
#include <functional>
#include <iostream>
#include <ostream>
#include <set>

namespace {

class ImpressosLegiveis;

// One way the clerk gets prints: the reports it must prepare, and what it does.
struct Impressao {
    const char* nome;
    QStringList relatorios;   // the reports (names) the action prints; each must be among what it prepared
    std::function<void(ImpressosLegiveis&)> imprime;
};

// A group of rows, walked on one day's database.
struct GrupoImpressoes {
    const char* nome;
    std::function<std::vector<Impressao>()> linhas;
};

void PrintTo(const GrupoImpressoes& g, std::ostream* os) { *os << g.nome; }

// The day's keys the rows print from.
struct Dia {
    QString cliente;
    QStringList produtos;
    QString pedido;
    std::vector<NotaEstrada> notas;
    int devolucao = 0;
    int contagem = 0;
};

class ImpressosLegiveis : public Jornada, public ::testing::WithParamInterface<GrupoImpressoes> {
public:
    void SetUp() override
    {
        Jornada::SetUp();
        // a walk over many commands: what it was not told to answer is cancelled, and recorded
        tela->CancelUnscripted = true;
        vigia = std::make_unique<test::VigiaImpressos>(qEnvironmentVariable("MOR3_IMPRESSOS", pasta.filePath("impressos")));
    }
    void TearDown() override
    {
        vigia.reset();
        Jornada::TearDown();
    }

    // Runs the action with every report viewer it shows closed as soon as it is up; a modal window that no row asks
    // for is closed after a while and named.
    void Fecha(const std::function<void()>& acao)
    {
        QTimer fecha;
        fecha.setInterval(10);
        QPointer<QWidget> modal;
        QElapsedTimer desde;
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (!t->isVisible())
                    continue;
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t))
                    v->bbSair->click();
                else if (auto* f = dynamic_cast<TfmVisualizadorRelatorioFR*>(t))
                    f->bbSair->click();
                else if (auto* p = dynamic_cast<report::StandardPreview*>(t))
                    p->Close();
            }
            QWidget* m = QApplication::activeModalWidget();
            if (m != modal) {
                modal = m;
                desde.start();
            } else if (m && desde.elapsed() > 3000) {
                janelasDeixadas << m->objectName() + " «" + m->windowTitle() + "»";
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        fecha.start();
        ui::Guard(acao);
        fecha.stop();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The clerk's day: its prints (the count's balance, the instalment slip) are the road's row.
    void FazODia()
    {
        // the seller the order names, a row of the partner register
        test::ExecOn(arquivo, "insert into AUGC0501 (FCOD, FTIPO, FNOME, FNOME_FANTASIA, FCOMISSAO, OBJETIVO) values "
                              "('00090', 'V', 'JOAO CARLOS PEREIRA REPRESENTACOES LTDA', 'JOAO CARLOS', 3, 20000)");
        dia.cliente = Cliente();
        ASSERT_FALSE(dia.cliente.isEmpty());
        // descriptions as long as the register takes (40), a short one and a service
        const ItemEstrada itens[] = {
            {"PARAFUSO SEXTAVADO ZINCADO M8 X 40 MM CX", "CX", "1.234,50", "7", "1"},
            {"PORCA M8", "UN", "0,35", "100", "1"},
            {"MONTAGEM E INSTALACAO DE ESTRUTURA METAL", "UN", "150,00", "1", "1", true},
        };
        std::vector<std::pair<QString, ItemEstrada>> linhas;
        QStringList mercadorias;
        for (const ItemEstrada& i : itens) {
            const QString p = Produto(i);
            ASSERT_FALSE(p.isEmpty()) << i.descricao;
            dia.produtos << p;
            linhas.push_back({p, i});
            if (!i.servico)
                mercadorias << p;
        }
        EstoqueInicial(mercadorias, "1500");
        dia.contagem = Valor("select max(CGCODIGO) from ACEM16CG").toInt();
        dia.pedido = Orcamento(dia.cliente, "04", "", linhas);
        ASSERT_FALSE(dia.pedido.isEmpty());
        // its seller and delivery date typed before it becomes an order
        db::Query& venda = dmVendas()->quVenda;
        venda.Edit();
        venda.FieldByName("CODIGO_VENDEDOR").SetText("00090");
        venda.FieldByName("DATA_ENTREGA").SetText(QDate::currentDate().toString("dd/MM/yy"));
        PedidoEFila(dia.pedido);
        // the invoice, its instalment slip previewed
        ASSERT_TRUE(Menu("miPrincFaturamentoNF"));
        ASSERT_NE(fmNotaFiscal, nullptr);
        fmNotaFiscal->findChild<QLineEdit*>("edTexto")->setText(dia.pedido);
        Fecha([] { fmNotaFiscal->findChild<QAbstractButton*>("bbPesquisar")->click(); });
        tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda")
            .AnswerQuestion("Sim", "Deseja visualizar parcelamento?");
        Fecha([] { fmNotaFiscal->findChild<QAbstractButton*>("bbGeraNota")->click(); });
        for (const QString& d : Coluna("select DOCUMENTO from ACEM1401 where ENTRADA_SAIDA = 'S' order by DOCUMENTO"))
            dia.notas.push_back({d.rightJustified(6, '0'), Valor("select SERIE_DOC from ACEM1401 where DOCUMENTO = " + d +
                                                                 " and ENTRADA_SAIDA = 'S'").toString()});
        ASSERT_EQ(dia.notas.size(), 1u) << tela->MessageTexts().join("\n").toStdString();
        FechaJanelas();
        BaixaPrimeiraParcela();
        dia.devolucao = Devolucao(dia.notas[0], dia.produtos[0], "1");
        FechaJanelas();
    }

    // A row run on the day: what it printed, checked; a report it names and did not print is a fault of its own.
    std::vector<test::Impresso> Roda(const Impressao& linha)
    {
        if (linha.imprime)
            Fecha([&] { linha.imprime(*this); });
        FechaJanelas();
        const QStringList preparados = vigia->Preparados();
        std::vector<test::Impresso> impressos = vigia->Verifica();
        if (!janelasDeixadas.isEmpty()) {
            test::Impresso janelas;
            janelas.nome = "janelas";
            for (const QString& j : janelasDeixadas)
                janelas.falhas << "janela modal que ninguém fechou: " + j;
            janelasDeixadas.clear();
            impressos.push_back(janelas);
        }
        for (const QString& r : linha.relatorios)
            if (!preparados.contains(r)) {
                test::Impresso faltou;
                faltou.nome = r;
                faltou.falhas << "não imprimiu";
                impressos.push_back(faltou);
            }
        return impressos;
    }

    // Every report of a centre's tree, each searched for today in every date edit of the window and previewed.
    void CentroInteiro(const char* menu, const std::function<QWidget*()>& janela, std::vector<test::Impresso>& impressos,
                       int& relatorios)
    {
        ASSERT_TRUE(Menu(menu));
        QPointer<QWidget> centro = janela();
        ASSERT_NE(centro, nullptr);
        QTreeWidget* arvore = centro->findChild<QTreeWidget*>("tvRelatorios");
        ASSERT_NE(arvore, nullptr);
        std::vector<QTreeWidgetItem*> folhas;
        std::function<void(QTreeWidgetItem*, const QString&)> junta = [&](QTreeWidgetItem* no, const QString&) {
            if (no->childCount() == 0)
                folhas.push_back(no);
            for (int i = 0; i < no->childCount(); ++i)
                junta(no->child(i), {});
        };
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            junta(arvore->topLevelItem(i), {});
        const QString hoje = QDate::currentDate().toString("dd/MM/yy");
        for (QTreeWidgetItem* folha : folhas) {
            if (!centro)
                break;
            QString caminho = folha->text(0);
            for (QTreeWidgetItem* p = folha->parent(); p && p->parent(); p = p->parent())
                caminho = p->text(0) + " > " + caminho;
            arvore->setCurrentItem(folha);
            // (findChildren would take every edit for a date edit: the class has no meta-object of its own)
            for (QLineEdit* e : centro->findChildren<QLineEdit*>())
                if (auto* d = dynamic_cast<ui::DateEdit*>(e); d && d->isEnabled())
                    d->SetText(hoje);
            Fecha([&] { centro->findChild<QAbstractButton*>("btPesquisar")->click(); });
            Fecha([&] { centro->findChild<QAbstractButton*>("btVisualizar")->click(); });
            ++relatorios;
            const QStringList preparados = vigia->Preparados();
            std::vector<test::Impresso> deste = vigia->Verifica();
            const bool semDados = kSemDadosNoDia.contains(caminho);
            if (semDados)
                semDadosVistos << caminho;
            if (semDados && !deste.empty()) {
                test::Impresso voltou;
                voltou.nome = caminho;
                voltou.falhas << "imprime no dia: tire-o da lista dos relatórios sem dados";
                deste.push_back(voltou);
            }
            if ((deste.empty() && !semDados) || !janelasDeixadas.isEmpty()) {
                test::Impresso nada;
                nada.nome = caminho;
                if (deste.empty())
                    nada.falhas << "não imprimiu: " + tela->MessageTexts().join(" / ");
                for (const QString& j : janelasDeixadas)
                    nada.falhas << "janela modal que ninguém fechou: " + j;
                janelasDeixadas.clear();
                deste.push_back(nada);
            }
            tela->Clear();
            for (test::Impresso& i : deste) {
                i.nome = caminho + " / " + i.nome;
                impressos.push_back(std::move(i));
            }
        }
        FechaJanelas();
    }

    // The invoice of the day's key printed through the invoicing run's print interfaces, as its run does.
    void ImprimeNota(const QString& serie, const QString& documento, const QString& direcao, bool segundoLayout)
    {
        const QString filtro = " from ACEM1401 where DOCUMENTO = " + QString::number(documento.toInt()) +
                               " and SERIE_DOC = '" + serie + "' and ENTRADA_SAIDA = '" + direcao + "'";
        const QString filial = Valor("select LOCAL_DOC" + filtro).toString();
        const QString operacao = Valor("select OPERACAO_DOC" + filtro).toString();
        const QString cliente = Valor("select COD_CLI" + filtro).toString();
        TServicosImpressaoNotaFiscal& s = ServicosImpressaoNotaFiscal();
        if (segundoLayout) {
            std::unique_ptr<INotaFiscalImpressao2> f = s.CriarNotaFiscalImpressao2();
            f->AbrirDocumento(documento, filial, operacao, cliente, serie);
            f->CarregarConfiguracao(RetornaArquivoConfiguracaoNotaFiscal(filial));
            f->Visualizar();
            f->Fechar();
            return;
        }
        std::unique_ptr<INotaFiscalImpressao> f = s.CriarNotaFiscalImpressao();
        f->AbrirDocumento(serie, documento, filial, operacao, cliente);
        const int paginas = f->Preparar();
        f->LimparServico();
        f->TotalPaginas(QString::number(paginas));
        f->Visualizar();
        f->Fechar();
    }

    // Reports of the centres whose search finds nothing in the day: their rows come from purchases (entry invoices)
    // and inventory records, which only the sibling packages' windows write. Each must still say so; one that prints
    // leaves the list.
    inline static const QStringList kSemDadosNoDia = {
        "Curva ABC > Por Fornecedor", "Itens Sem Movimento", "Alterações de Custo Médio (Log)", "Análise de Inventário"};
    QStringList semDadosVistos;
    Dia dia;
    std::unique_ptr<test::VigiaImpressos> vigia;
    QStringList janelasDeixadas;   // modal windows closed by the walk
};

// ---------------------------------------------------------------- the rows

std::vector<Impressao> DaEstrada()
{
    return {{"o balanço da contagem e o parcelamento da nota", {"qrProdutoContagemImp", "qrNotaFiscalParcelamento"}, {}}};
}

std::vector<Impressao> DasNotas()
{
    return {
        {"nota de saída, primeiro layout", {"qrNotaFiscalImpressao"},
         [](ImpressosLegiveis& t) { t.ImprimeNota(t.dia.notas[0].serie, t.dia.notas[0].documento, "S", false); }},
        {"nota de entrada da devolução, primeiro layout", {"qrNotaFiscalImpressao"},
         [](ImpressosLegiveis& t) {
             const QString doc = t.Valor("select max(DOCUMENTO) from ACEM1401 where ENTRADA_SAIDA = 'E'").toString();
             const QString serie = t.Valor("select SERIE_DOC from ACEM1401 where ENTRADA_SAIDA = 'E' and DOCUMENTO = " + doc).toString();
             t.ImprimeNota(serie, doc, "E", false);
         }},
        {"nota de saída, segundo layout", {"qrNotaFiscalImpressao2"},
         [](ImpressosLegiveis& t) { t.ImprimeNota(t.dia.notas[0].serie, t.dia.notas[0].documento, "S", true); }},
        {"etiquetas de entrega numeradas", {"qrNotaFiscalEtiquetaEntrega"},
         [](ImpressosLegiveis& t) {
             t.tela->AnswerText("ENTREGAR NO DEPOSITO");
             ServicosImpressaoNotaFiscal().ImprimirEtiquetaEntrega(t.dia.notas[0].documento, t.dia.cliente,
                                                                   "TRANSPORTES RAPIDO SUL LTDA", "CAIXA", 2, 1, true,
                                                                   false);
         }},
        {"etiquetas de entrega do modelo", {"frEtqTransVol"},
         [](ImpressosLegiveis& t) {
             t.tela->AnswerText("ENTREGAR NO DEPOSITO");
             ServicosImpressaoNotaFiscal().ImprimirEtiquetaEntrega64(t.dia.notas[0].documento, t.dia.cliente,
                                                                     "TRANSPORTES RAPIDO SUL LTDA", "CAIXA", 2, 1,
                                                                     "Todas", false);
         }},
        {"contas a receber de um título e em aberto", {"qrReceberImpressao"},
         [](ImpressosLegiveis& t) {
             ImprimeContasReceber(t.dia.notas[0].documento, t.dia.cliente, "01", 2);
             ImprimeContasReceberAbertas();
         }},
    };
}

std::vector<Impressao> DasContagens()
{
    return {{"folha de contagem", {"qrProdutoContagemImp"},
             [](ImpressosLegiveis& t) { ImprimeContagem(QString::number(t.dia.contagem)); }}};
}

// The day's order loaded in the order window's datasets, as the order window's prints read it.
void CarregaPedido(ImpressosLegiveis& t)
{
    ASSERT_TRUE(t.Menu("miPrincFaturamentoPedido"));
    dmVendas()->CarregaPedidoVenda(t.dia.pedido);
}

std::vector<Impressao> DosPedidos()
{
    return {
        {"pedido de venda padrão", {"qrPedidoVendas"},
         [](ImpressosLegiveis& t) { ImprimePedidoVendaPadrao(t.dia.pedido, true); }},
        {"proposta do pedido", {"qrVendasOrcamento"},
         [](ImpressosLegiveis& t) {
             CarregaPedido(t);
             ImprimeOrcamentoVenda();
         }},
        {"pedido de venda do modelo", {"frPedidoVendas"},
         [](ImpressosLegiveis& t) {
             CarregaPedido(t);
             AbreFrPedidoVenda();
         }},
        {"orçamento do modelo", {"frVendasOrcamento"},
         [](ImpressosLegiveis& t) {
             CarregaPedido(t);
             AbreFrOrcamento("Rodapé");
         }},
        {"orçamento do modelo com o extenso dos itens", {"frVendasOrcamento"},
         [](ImpressosLegiveis& t) {
             CarregaPedido(t);
             AbreFrOrcamento("Sim");
         }},
        {"comanda do pedido", {"frPedidoVendasComanda"},
         [](ImpressosLegiveis& t) {
             CarregaPedido(t);
             ImprimeComanda();
         }},
    };
}

// "Análise Geral de Compra e Venda" for today, previewed as its own print and as the report module's template.
void AnaliseCompraVenda(ImpressosLegiveis& t, const char* modelo)
{
    AbrirJanelaModulo("TfmFaturamentoRelatorioCompraVenda", ModoJanela::PrimeiroUso, "Análise Geral de Compra e Venda");
    QWidget* janela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "fmFaturamentoRelatorioCompraVenda" && w->isVisible())
            janela = w;
    ASSERT_NE(janela, nullptr);
    const QString hoje = QDate::currentDate().toString("dd/MM/yy");
    for (const char* nome : {"mePeriodoIni", "mePeriodoFim"})
        dynamic_cast<ui::DateEdit*>(janela->findChild<QLineEdit*>(nome))->SetText(hoje);
    t.tela->AnswerQuestion(QString::fromUtf8(modelo), "64 bits");
    janela->findChild<QAbstractButton*>("bbVisualizar")->click();
}

std::vector<Impressao> DoAcompanhamento()
{
    return {
        {"análise de compra e venda", {"qrFaturamentoRelatorioCompraVenda"},
         [](ImpressosLegiveis& t) { AnaliseCompraVenda(t, "Não"); }},
        {"análise de compra e venda do modelo", {"frCompraVenda"},
         [](ImpressosLegiveis& t) { AnaliseCompraVenda(t, "Sim"); }},
    };
}

const GrupoImpressoes kGrupos[] = {
    {"estrada", DaEstrada},
    {"notas", DasNotas},
    {"contagens", DasContagens},
    {"pedidos", DosPedidos},
    {"acompanhamento", DoAcompanhamento},
};

// The built-in templates the walk of the centres prints (its test checks each of them printed).
const QStringList kModelosDosCentros = {
    "frPedidoPorNro", "frPedidoPorItem", "frPedidoPorCliente", "frPedidoPorEmissao", "frPedidoPorEntrega",
    "frPedidoPorVendedor", "frxVendaComissao", "frPedidoPorSituacao", "fABCItem", "frProdutoPorCF2", "fABCCliente",
    "fABCNivel", "fABCVendedor", "fABCFabricante", "frABCGrupo", "frCurvaAbcGrupoEco", "fFATDiariaCR", "fFATMes",
    "fFATFabricante", "frProdutoPorCodigo", "frProdPorOrigem", "frRelatorioMetas", "frCodigoTotalGrupo"};

// Built-in templates no row prints yet, each with why; this list only shrinks.
const std::pair<const char*, const char*> kModelosAindaSemImpressao[] = {
    {"fABCForn", "its centre report reads purchases (entry invoices), which only a sibling package's window writes"},
    {"frAnaliseInventario", "its centre report reads inventory records, which only a sibling package writes"},
    {"fABCClassFisc", "no routine shows it"},
    {"frxPADRAO", "the model of the other templates, never shown"},
    {"frProdutoPorFabricante", "the centre prints its run-time form for this report"},
    {"frABCDesconto", "the centre prints its run-time form for this report"},
    {"frProdutoPorCF", "the centre prints frProdutoPorCF2 for this report"},
    {"frxAcertoConsignacao", "a consignment settlement is not part of the day"},
    {"FrxContagem", "a count by location is not part of the day"},
    {"frxContagemVinhos", "a count by location is not part of the day"},
    {"frRomaneio", "a packing list is not part of the day"},
};

// Every built-in template is printed by a row or by the walk of the centres, or named above with why not.
TEST(ImpressosLegiveisModelos, CadaModeloTemSuaImpressao)
{
    QSet<QString> impressos(kModelosDosCentros.begin(), kModelosDosCentros.end());
    for (const GrupoImpressoes& g : kGrupos)
        for (const Impressao& i : g.linhas())
            for (const QString& r : i.relatorios)
                impressos << r;
    QSet<QString> ainda;
    for (const auto& [nome, porque] : kModelosAindaSemImpressao)
        ainda << nome;
    int modelos = 0;
    for (const char* prefixo : {":/impressao", ":/relatorios", ":/acompanhamento"})
        for (QDirIterator it(prefixo, {"*.json"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString nome = QFileInfo(it.next()).completeBaseName();
            ++modelos;
            EXPECT_TRUE(impressos.contains(nome) || ainda.contains(nome)) << nome.toStdString() << " is printed by no row";
            EXPECT_FALSE(impressos.contains(nome) && ainda.contains(nome))
                << nome.toStdString() << " is printed now: take it off the list";
            ainda.remove(nome);
        }
    EXPECT_GE(modelos, 40);
    EXPECT_TRUE(ainda.isEmpty()) << "not a template: " << QStringList(ainda.values()).join(", ").toStdString();
}

TEST_P(ImpressosLegiveis, CadaImpressoLegivel)
{
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    if (std::string(GetParam().nome) != "estrada")
        vigia->Esquece();
    std::vector<test::Impresso> impressos;
    for (const Impressao& linha : GetParam().linhas()) {
        SCOPED_TRACE(linha.nome);
        for (test::Impresso& i : Roda(linha)) {
            i.nome = QString::fromUtf8(linha.nome) + " / " + i.nome;
            impressos.push_back(std::move(i));
        }
    }
    int textos = 0, paginas = 0;
    for (const test::Impresso& i : impressos) {
        textos += i.textos;
        paginas += i.paginas;
    }
    std::cout << GetParam().nome << ": " << impressos.size() << " impressos, " << paginas << " páginas, " << textos
              << " textos\n";
    const QString falhas = test::Falhas(impressos);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grupos, ImpressosLegiveis, ::testing::ValuesIn(kGrupos),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressosLegiveis, CentrosDeRelatorios)
{
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    vigia->Esquece();
    std::vector<test::Impresso> impressos;
    int relatorios = 0;
    CentroInteiro("miPrincFaturamentoRelPedido", [] { return static_cast<QWidget*>(fmVendasRelatorios64); }, impressos,
                  relatorios);
    CentroInteiro("miPrincProdutosRelOut", [] { return static_cast<QWidget*>(fmProdutosRelatorios64); }, impressos,
                  relatorios);
    int textos = 0;
    for (const test::Impresso& i : impressos)
        textos += i.textos;
    std::cout << "centros: " << relatorios << " relatórios, " << impressos.size() << " impressos, " << textos
              << " textos; sem dados no dia: " << semDadosVistos.join(", ").toStdString() << "\n";
    for (const QString& r : kSemDadosNoDia)
        EXPECT_TRUE(semDadosVistos.contains(r)) << r.toStdString() << " is no longer a report of the centres";
    for (const QString& m : kModelosDosCentros)
        EXPECT_TRUE(std::any_of(impressos.begin(), impressos.end(),
                                [&](const test::Impresso& i) { return i.nome.endsWith(" / " + m); }))
            << m.toStdString() << " was not printed by the centres";
    const QString falhas = test::Falhas(impressos);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.toStdString();
}

} // namespace

namespace {

// What one action printed, checked, and each print's text as read back.
struct Lido {
    std::vector<test::Impresso> impressos;
    QStringList textos;
};

class ImpressosDoDia : public ImpressosLegiveis {
public:
    Lido Imprime(const std::function<void()>& acao)
    {
        vigia->Esquece();
        Fecha(acao);
        FechaJanelas();
        Lido l;
        l.impressos = vigia->Verifica();
        for (const test::Impresso& i : l.impressos)
            l.textos << apoio::Texto(i.pdf).simplified();
        return l;
    }
};

// The exit invoice's item line: the product's 11-digit code whole, the tax situation and the item's CFOP each in a
// column of its own, the CFOP written "5.102" as on the header; the recipient's state registration printed, as the
// entry invoice prints the partner's.
TEST_F(ImpressosDoDia, NotaDeSaidaMostraCodigoCFOPEInscricaoEstadual)
{
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* direcao : {"S", "E"}) {
        SCOPED_TRACE(direcao);
        const QString doc = Valor(QString("select max(DOCUMENTO) from ACEM1401 where ENTRADA_SAIDA = '%1'").arg(direcao)).toString();
        const QString serie = Valor(QString("select SERIE_DOC from ACEM1401 where ENTRADA_SAIDA = '%1' and DOCUMENTO = %2")
                                        .arg(direcao, doc)).toString();
        const Lido l = Imprime([&] { ImprimeNota(serie, doc, direcao, false); });
        ASSERT_EQ(l.impressos.size(), 1u);
        const QString t = l.textos[0];
        EXPECT_TRUE(t.contains(dia.produtos[0] + " ")) << t.toStdString();
        EXPECT_TRUE(t.contains(" 224/3658792 ")) << "the customer's state registration\n" << t.toStdString();
        const QString cfop = QString(direcao) == "S" ? "5.102" : "1.202";
        EXPECT_GE(t.count(" " + cfop + " "), 2) << "the header's and the items' CFOP\n" << t.toStdString();
        EXPECT_FALSE(t.contains("0" + cfop)) << t.toStdString();
        EXPECT_TRUE(l.impressos[0].falhas.isEmpty()) << l.impressos[0].falhas.join("\n").toStdString();
    }
}

// The order's prints give every caption its value: the proposal's net total after "TOTAL LÍQUIDO DA PROPOSTA: R$",
// the model order print the operation's name after "Operação", the model quotation each item's amount in words
// under its line (answered "Sim"); the order ticket keeps each 11-digit code on one line.
TEST_F(ImpressosDoDia, PedidosDaoValorACadaLegenda)
{
    // the day's order: 7 x 1.234,50 + 100 x 0,35 + 150,00 = 8.826,50
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    const auto um = [](const Lido& l) {
        EXPECT_EQ(l.impressos.size(), 1u);
        if (!l.impressos.empty()) {
            EXPECT_TRUE(l.impressos[0].falhas.isEmpty()) << l.impressos[0].falhas.join("\n").toStdString();
        }
        return l.textos.value(0);
    };
    const QString proposta = um(Imprime([&] {
        CarregaPedido(*this);
        ImprimeOrcamentoVenda();
    }));
    EXPECT_TRUE(proposta.contains(QString::fromUtf8("TOTAL LÍQUIDO DA PROPOSTA: R$ 8.826,50"))) << proposta.toStdString();
    const QString pedido = um(Imprime([&] {
        CarregaPedido(*this);
        AbreFrPedidoVenda();
    }));
    const QString operacao = Valor("select DESC_OP_NF from AFVC0901 where COD_OP = " +
                                   Valor("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = '" + dia.pedido + "'")
                                       .toString().trimmed()).toString().trimmed();
    ASSERT_FALSE(operacao.isEmpty());
    EXPECT_TRUE(pedido.contains(QString::fromUtf8("Operação ") + operacao)) << pedido.toStdString();
    const QString orcamento = um(Imprime([&] {
        CarregaPedido(*this);
        AbreFrOrcamento("Sim");
    }));
    EXPECT_TRUE(orcamento.contains("cento e cinquenta reais")) << orcamento.toStdString();
    EXPECT_TRUE(orcamento.contains("trinta e cinco centavos")) << orcamento.toStdString();
    const QString comanda = um(Imprime([&] {
        CarregaPedido(*this);
        ImprimeComanda();
    }));
    for (const QString& p : dia.produtos)
        EXPECT_TRUE(comanda.contains(" " + p + " ")) << p.toStdString() << "\n" << comanda.toStdString();
}

// The instalment slip the split offers names the invoice, its date and total, and the instalments' total.
TEST_F(ImpressosDoDia, ParcelamentoNomeiaANota)
{
    // the day's split: parafuso 7 x 1.234,50 + porca 100 x 0,35 + the service 150,00 = 8.826,50
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList preparados = vigia->Preparados();
    const std::vector<test::Impresso> impressos = vigia->Verifica();
    const auto slip = std::find_if(impressos.begin(), impressos.end(),
                                   [](const test::Impresso& i) { return i.nome == "qrNotaFiscalParcelamento"; });
    ASSERT_NE(slip, impressos.end()) << preparados.join(", ").toStdString();
    const QString t = apoio::Texto(slip->pdf).simplified();
    const QString hoje = QDate::currentDate().toString("dd/MM/yy");
    EXPECT_TRUE(t.contains("Nota Fiscal " + dia.notas[0].documento + " Data " + hoje + " Valor Total 8826,50")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total Parcelado 8826,50")) << t.toStdString();
    EXPECT_TRUE(slip->falhas.isEmpty()) << slip->falhas.join("\n").toStdString();
}

// The count's synchronisation report shrinks its page header to nothing: none of its captions lies over the column
// titles.
TEST_F(ImpressosDoDia, SincroniaDaContagemSemCabecalhoDePagina)
{
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<test::Impresso> impressos = vigia->Verifica();
    ASSERT_FALSE(impressos.empty());
    const test::Impresso& sincronia = impressos.front();
    ASSERT_EQ(sincronia.nome, "qrProdutoContagemImp");
    const QString t = apoio::Texto(sincronia.pdf).simplified();
    EXPECT_FALSE(t.contains(QString::fromUtf8("Responsável"))) << t.toStdString();
    EXPECT_TRUE(t.contains("Qtde.Atual Contado")) << t.toStdString();
    EXPECT_TRUE(sincronia.falhas.isEmpty()) << sincronia.falhas.join("\n").toStdString();
}

// "Faturamento > Mês a Mês" keeps the code and description of each product off the January to March figures, and
// "Relatórios Sobre Pedidos" > "Por Cliente" prints the products' descriptions whole.
TEST_F(ImpressosDoDia, RelatoriosDosCentrosSemTextoSobreposto)
{
    FazODia();
    ASSERT_FALSE(HasFatalFailure());
    const Lido mes = Imprime([&] { RelatorioProdutos(QString::fromUtf8("Faturamento > Mês a Mês")); });
    ASSERT_EQ(mes.impressos.size(), 1u);
    EXPECT_EQ(mes.impressos[0].nome, "fFATMes");
    EXPECT_TRUE(mes.impressos[0].falhas.isEmpty()) << mes.impressos[0].falhas.join("\n").toStdString();
    // the description wraps in its own column: the first line ends before January
    EXPECT_TRUE(mes.textos[0].contains(dia.produtos[0] + " PARAFUSO SEXTAVADO 0 0 0"))
        << mes.textos[0].toStdString();
    const Lido cliente = Imprime([&] {
        Menu("miPrincFaturamentoRelPedido");
        RelatorioDoCentro(fmVendasRelatorios64, "Por Cliente", "deEmissaoIni", "deEmissaoFin");
    });
    ASSERT_EQ(cliente.impressos.size(), 1u);
    EXPECT_EQ(cliente.impressos[0].nome, "frPedidoPorCliente");
    EXPECT_TRUE(cliente.impressos[0].falhas.isEmpty()) << cliente.impressos[0].falhas.join("\n").toStdString();
    EXPECT_TRUE(cliente.textos[0].contains("INSTALACAO DE ESTRUTURA METAL")) << cliente.textos[0].toStdString();
}

// Every object of the invoice layouts lies within the A4 sheet they are set to; the purchase-versus-sale template,
// set to Letter, within the width of an A4 sheet less its right margin.
TEST(ModelosNoA4, NotasEAnaliseDeCompraEVendaCabemNaFolha)
{
    struct Caso {
        const char* modelo;
        double direita;   // the rightmost edge an object may reach, mm from the sheet's left edge
    };
    for (const Caso& c : {Caso{":/impressao/qrNotaFiscalImpressao.json", 210}, Caso{":/impressao/qrNotaFiscalImpressao2.json", 210},
                          Caso{":/acompanhamento/frCompraVenda.json", 200}}) {
        SCOPED_TRACE(c.modelo);
        const std::unique_ptr<report::Report> r = report::Template::Load(c.modelo);
        const double esquerda = r->Page.LeftMargin;
        for (const auto& b : r->Bands())
            for (const auto& o : b->Objects())
                EXPECT_LE(esquerda + (b->Kind == report::BandKind::Overlay ? -esquerda : 0) + o->Left + o->Width,
                          c.direita + 0.01)
                    << b->Name.toStdString() << "." << o->Name.toStdString();
    }
}

} // namespace
