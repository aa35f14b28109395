// The main window as a user meets it: the start-up steps by company parameters, the close and connection
// commands, the menu map with its captions and sibling windows, the hot keys, the station path window, the
// station update's helpers, the archive copy and the about window.
#include "principal_fixture.h"
#include "principal/uAtualizaEstacao.h"
#include "principal/uBackup.h"
#include "principal/uCaminhoDB.h"
#include "principal/uParent.h"
#include "search/uPesquisa.h"
#include "platform/ui/DBGrid.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uSobre.h"
#include "core/uSessao.h"
#include "platform/ui/Guard.h"
#include "principal/uBancoDados.h"
#include "principal/uEmpresa.h"
#include "principal/uEmpresaProcessada.h"
#include <QDate>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QString>
#include <QStringList>

namespace {

class ConferenciaPrincipal : public PrincipalTeste {};

// Runs `abre`, which shows a modal window; `dentro` sees that window and must close it. A window that is still
// open after some tries is closed here, so no modal waits for ever. False when no modal showed.
bool NoModal(const std::function<void()>& abre, const std::function<void(QWidget*)>& dentro)
{
    bool viu = false;
    int tentativas = 0;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            if (++tentativas > 300)
                vigia.stop();
            return;
        }
        if (!viu) {
            viu = true;
            dentro(w);
        }
        if (QApplication::activeModalWidget() == w)
            w->close();
    });
    vigia.start();
    ui::Guard(abre);
    vigia.stop();
    return viu;
}

QString TextosDe(QWidget* w)
{
    QStringList t;
    for (auto* e : w->findChildren<QPlainTextEdit*>())
        t << e->toPlainText();
    for (auto* e : w->findChildren<QTextEdit*>())
        t << e->toPlainText();
    for (auto* e : w->findChildren<QLabel*>())
        t << e->text();
    return t.join("\n");
}

struct ItemMapaMenu {
    const char* nome;
    const char* caption;
    const char* pai;
    const char* irmao;   // "Xxx:window" for an item that opens a sibling package's window
    bool oculto;         // not visible at creation
};
const ItemMapaMenu mapaMenuConferencia[] = {
#include "conferencia_principal_menu.inc"
};

// Each item of the menu tables is in the menu with its caption, under its parent, visible or hidden as
// created; each item that opens a sibling window runs that package's window entry with the window's name.
TEST_F(ConferenciaPrincipal, MenuPrincipalItensLegendasEJanelasIrmas)
{
    QStringList falhas;
    for (const ItemMapaMenu& m : mapaMenuConferencia) {
        const ItemMenuPrincipal* it = ItemDaTabela(m.nome);
        if (!it) {
            falhas << QString("%1: missing").arg(m.nome);
            continue;
        }
        if (QString(it->caption) != QString(m.caption))
            falhas << QString("%1: caption \"%2\", expected \"%3\"").arg(m.nome, it->caption, m.caption);
        if (QString(it->pai).compare(m.pai, Qt::CaseInsensitive) != 0)
            falhas << QString("%1: under %2, expected %3").arg(m.nome, it->pai, m.pai);
        if (it->oculto != m.oculto)
            falhas << QString("%1: hidden %2, expected %3").arg(m.nome).arg(it->oculto).arg(m.oculto);
        const QString irmao = m.irmao;
        if (irmao.isEmpty())
            continue;
        // the start-up rebinds the purchase order to the module's own window; the customer contacts are
        // the module's own window too
        const QString propria = QString(m.nome) == "miPrincFornecOrdemCompra" ? "TfmComprasTorlan"
                                : QString(m.nome) == "miPrincClienteContato"  ? "TfmClienteContato"
                                                                               : QString();
        if (!propria.isEmpty()) {
            if (it->comando.tipo != TipoComando::Janela || QString(it->comando.alvo.classe) != propria)
                falhas << QString("%1: expected the window %2").arg(m.nome, propria);
            continue;
        }
        const QString sigla = irmao.section(':', 0, 0), janela = irmao.section(':', 1);
        const AlvoMenu& a = it->comando.alvo;
        if (it->comando.tipo != TipoComando::Irma || QString(a.codigo) != sigla || QString(a.janela) != janela)
            falhas << QString("%1: expected %2 \"%3\", has kind %4 %5 \"%6\" %7")
                          .arg(m.nome, sigla, janela)
                          .arg(int(it->comando.tipo))
                          .arg(a.codigo ? a.codigo : "", a.janela ? a.janela : "", a.classe ? a.classe : "");
    }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " items:\n" << falhas.join("\n").toStdString();
}

// The start-up steps that follow a company parameter, each with the value that shows and the one that hides.
TEST_F(ConferenciaPrincipal, InicioItensPorParametroDaEmpresa)
{
    Empresa("NFE = 'N', NFSE = 'S', CTE = 'N', UGROMANEIO = 1, CXCNAB = 'X', PVITEMCOTADO = 'V', TIPO_IMP = 'O', "
            "PRMARCA = 'S', AV_BANDEIRA = 'N'");
    TfmPrincipal& j = Janela();
    struct Caso {
        const char* item;
        bool visivel;
    };
    const Caso casos[] = {
        {"miPrincFaturamentoSituacaoNFe", true},   // NFSE = S
        {"miPrincTransCTe", false},
        {"miCadastrodeRomaneio", true},
        {"miPrincCRecCNAB", false},
        {"miPrincCPagCNAB", false},
        {"miPrincForOrcamentosPendentes", true},
        {"miContabilidadeLalur", false},
        {"miTiposdePagamento", false},
        {"MiBaixarUltimaVersao", false},
    };
    for (const Caso& c : casos) {
        const TMenuModelo::Item* it = j.Menu.Encontrar(c.item);
        ASSERT_NE(it, nullptr) << c.item;
        EXPECT_EQ(it->Visivel, c.visivel) << c.item;
    }
    EXPECT_EQ(j.Menu.Encontrar("miPrincATecCadEquipamentos")->Caption, "Veículos");
    EXPECT_EQ(j.Menu.Encontrar("miPrincATecCadTecnico")->Caption, "Mecânicos");
    EXPECT_EQ(j.Menu.Encontrar("miPrincProdutosCadColecao")->Caption, "Marca");
}

// OPCAOLOGON "C": "Não" keeps the program running; "Desconecta" twice tells the second time.
TEST_F(ConferenciaPrincipal, FecharPerguntaEDesconectarDuasVezes)
{
    Empresa("OPCAOLOGON = 'C'");
    TfmPrincipal& j = Janela();
    tela->AnswerQuestion("Não", "Tem certeza de que deseja fechar o sistema?");
    ui::Guard([&] { j.FormClose(); });
    EXPECT_EQ(codigoEncerramento, -1);

    j.ttDesconectaClick();
    EXPECT_FALSE(dm->Database1.Connected());
    ui::Guard([&] { j.ttDesconectaClick(); });
    EXPECT_EQ(tela->LastMessage(), "Usuário já desconectado.");
}

// Ctrl+Q flips the trace; Ctrl+S refuses a changing statement and answers a query's first column.
TEST_F(ConferenciaPrincipal, TeclasDeAtalhoLogEConsultaDigitada)
{
    TfmPrincipal& j = Janela();
    bGravaLog = false;
    EXPECT_TRUE(j.TeclaAtalho(Qt::Key_Q, Qt::ControlModifier));
    EXPECT_TRUE(bGravaLog);
    EXPECT_EQ(tela->LastMessage(), "Log de ARQUIVO ativado!");
    j.TeclaAtalho(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(bGravaLog);
    EXPECT_EQ(tela->LastMessage(), "Log de ARQUIVO desativado.");
    bGravaLog = false;

    tela->AnswerText("select 1 from AUGC01USER where DATAUPDATE = 1");   // "UPDATE" inside a name refuses too
    ui::Guard([&] { j.TeclaAtalho(Qt::Key_S, Qt::ControlModifier); });
    EXPECT_EQ(tela->LastMessage(), "Sem Permissão");
    tela->AnswerText("select 40 + 2 from RDB$DATABASE");
    ui::Guard([&] { j.TeclaAtalho(Qt::Key_S, Qt::ControlModifier); });
    EXPECT_TRUE(tela->LastMessage().startsWith("Retorno:")) << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().endsWith("42")) << tela->LastMessage().toStdString();
}

// A path beginning with "\" is refused before anything is written.
TEST_F(ConferenciaPrincipal, CaminhoDoBancoDeRedeRecusado)
{
    const QString arquivo = sCaminhoSistema + "ArqCam.ini";
    QFile::remove(arquivo);
    TfmCaminhoDB janela;
    janela.edCaminho->setText("\\\\servidor\\dados\\dadosadm.fdb");
    ui::Guard([&] { janela.bbOKClick(); });
    EXPECT_EQ(tela->LastMessage(), "Caminho do banco de dados inválido! Informe o nome ou ip do servidor, dois pontos "
                                   "e em seguida o caminho do arquivo de dados.");
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(dm->Database1.Connected());
}

// The server's version of a component is the second column of the last line naming it; the bar's steps cap.
TEST_F(ConferenciaPrincipal, AtualizaEstacaoVersaoEPassos)
{
    TfmAtualizaEstacao janela;
    janela.LsVersao->addItems({"NFe:4.0.1:a", "CTe:3.0:b", "NFe:4.0.2:c", "nfe:9.9:d"});
    QString versao;
    janela.PegaVersaoAtual("NFe", versao);
    EXPECT_EQ(versao, "4.0.2");   // case-sensitive: "nfe" is not NFe
    janela.PbPassos->setMaximum(21);
    janela.Status(5, "Verificando NF-e");
    EXPECT_EQ(janela.LbStatus->text(), "Verificando NF-e...");
    janela.Status(-1, "x");
    EXPECT_EQ(janela.PbPassos->value(), 6);
    janela.Status(50, "x");
    EXPECT_EQ(janela.PbPassos->value(), 21);
}

// An archive name that exists is refused, and the connection is open again afterwards.
TEST_F(ConferenciaPrincipal, CopiaDeSegurancaNomeExistenteRecusado)
{
    const QString existente = pasta.filePath("copia");
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TfmBackup janela;
    janela.cam->setText(existente);
    janela.edArquivo->setText(copia->Path());
    ui::Guard([&] { janela.bbSalvarClick(); });
    EXPECT_EQ(tela->LastMessage(), "Arquivo especificado em \"Salvar Como\" já existe. Cópia de Segurança abortada!");
    EXPECT_TRUE(dm->Database1.Connected());
}

// The about window names the branch's company.
TEST_F(ConferenciaPrincipal, SobreMostraAEmpresa)
{
    Empresa("NOME = 'LOJA DO TESTE LTDA'");
    TfmSobre janela;
    EXPECT_TRUE(janela.laEmpresa->text().contains("LOJA DO TESTE LTDA")) << janela.laEmpresa->text().toStdString();
}

// Customer numbers that create a sibling package's data module at start-up.
TEST_F(ConferenciaPrincipal, InicioCriaModuloDeDadosDoPacoteDoCliente)
{
    const struct {
        int cliente;
        const char* pacote;
        const char* entrada;
    } casos[] = {{31, "Mor3For70", "CriarDataFor"}, {39, "Mor3Pro70", "CriarDataPro"}};
    for (const auto& c : casos) {
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.cliente));
        gravador->Clear();
        delete fmPrincipal;
        Janela();
        EXPECT_EQ(Chamadas(c.pacote, c.entrada).size(), 1) << c.cliente;
        EXPECT_EQ(Chamadas(c.cliente == 31 ? "Mor3Pro70" : "Mor3For70", c.cliente == 31 ? "CriarDataPro" : "CriarDataFor")
                      .size(), 0) << c.cliente;
    }
}

// The restore's safety copy is named by today's date.
TEST_F(ConferenciaPrincipal, CopiaDeSegurancaDoRestorePelaData)
{
    EXPECT_EQ(TfmBancoDados::NomeCopiaSeguranca(), QDate::currentDate().toString("ddMMyy") + ".Copy");
}

// "Preencher Similar": the other code stands in for a blank supplier code; a product with neither is counted.
TEST_F(ConferenciaPrincipal, PreencherSimilarPeloOutroCodigo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, OUTRO_CODIGO) values ('P1', 'UM', 'REF-9')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'DOIS')");
    TfmBancoDados janela;
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja completar produtos sem similaridade própria?");
    ui::Guard([&] { janela.btPreencheSimilarClick(); });
    EXPECT_EQ(Valor("select count(*) from ACEC11PRPR where PRCODIGO = 'P1' and PRPRCODIGOFABRICANTE = 'REF-9'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ACEC11PRPR where PRCODIGO = 'P2'").toInt(), 0);
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação efetuada com sucesso!")) << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().contains("Foram inseridos 1 Produto(s) sem similaridade própria."))
        << tela->LastMessage().toStdString();
}

// The registry cleaning: a column row without table goes; "Não" leaves everything.
TEST_F(ConferenciaPrincipal, LimpezaDoRegistroDoDesenhador)
{
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME) values (1, 'C', 'SEM TABELA')");
    TfmBancoDados janela;
    tela->AnswerQuestion("Não");
    ui::Guard([&] { janela.BtLimparDraveCreatorClick(); });
    EXPECT_EQ(Valor("select count(*) from AUGC90CY").toInt(), 1);
    tela->AnswerQuestion("Sim", "Você realmente deseja executar script de limpeza do DraveCreator?");
    ui::Guard([&] { janela.BtLimparDraveCreatorClick(); });
    EXPECT_EQ(Valor("select count(*) from AUGC90CY").toInt(), 0);
    EXPECT_EQ(tela->LastMessage(), "Operação Efetuada com sucesso!");
}

// The average-cost replay does nothing unless the costing method is one of its letters.
TEST_F(ConferenciaPrincipal, RecalculoCustoMedioSemMetodoNaoMudaNada)
{
    Empresa("I_CE = 'N'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('P1', 'UM', 7.5)");
    TfmBancoDados janela;
    tela->AnswerPeriod(QDate(2020, 1, 1), QDate(2030, 12, 31));
    tela->AnswerText("");
    ui::Guard([&] { janela.bbRecalculaCustoMedioClick(); });
    EXPECT_DOUBLE_EQ(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'P1'").toDouble(), 7.5);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// The parameter search names no tab when nothing matches.
TEST_F(ConferenciaPrincipal, PesquisaDeParametroSemAchados)
{
    TfmEmpresa janela;
    janela.show();
    tela->AnswerText("zzqqxxww");
    const QString aviso = janela.Pesquisar();
    EXPECT_TRUE(aviso.startsWith("Registros Encontrados: 0.")) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("Aba(s)"));
    tela->AnswerText("ESTADO");
    EXPECT_TRUE(janela.Pesquisar().contains("Aba(s) do(s) registro(s):"));
}

// With no active processing company the caption says so.
TEST_F(ConferenciaPrincipal, EmpresasProcessadasSemAtiva)
{
    Executa("update AUGC01PA set PAEMPRESAATIVA = 'N'");
    dm->quEmpProc.Close();
    TfmEmpresaProcessada janela;
    EXPECT_EQ(janela.windowTitle(), "Viz01pa - Cadastros de Empresas em Processamento - Empresa Ativa: Nenhuma Ativa");
}

// Window requests by code: the item runs and the record loads; a key-needing code without a key and an
// unknown code do nothing.
TEST_F(ConferenciaPrincipal, PedidoDeJanelaPorCodigo)
{
    TfmPrincipal& j = Janela();
    gravador->AnswerWith("Mor3Tec70", "ShowJanelaTec", {});
    gravador->AnswerWith("Mor3Tec70", "CarregaOrdemServico", {});
    gravador->AnswerWith("Mor3Fat70", "ShowJanelaFat", {});
    ui::Guard([&] { j.UGVerificaAberturaJanela("aatc01ao", "42"); });
    auto os = Chamadas("Mor3Tec70", "ShowJanelaTec");
    ASSERT_EQ(os.size(), 1);
    EXPECT_EQ(os[0].args.value(0).toString(), "fmAssOrdemServico");
    auto carrega = Chamadas("Mor3Tec70", "CarregaOrdemServico");
    ASSERT_EQ(carrega.size(), 1);
    EXPECT_EQ(carrega[0].args.value(0).toInt(), 42);

    gravador->Clear();
    ui::Guard([&] { j.UGVerificaAberturaJanela("AATC01AO", "   "); });
    ui::Guard([&] { j.UGVerificaAberturaJanela("XPTO", "1"); });
    EXPECT_TRUE(gravador->Calls().isEmpty());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());

    ui::Guard([&] { j.UGVerificaAberturaJanela("ACEM1401E", ""); });   // needs no key
    auto entrada = Chamadas("Mor3Fat70", "ShowJanelaFat");
    ASSERT_EQ(entrada.size(), 1);
    EXPECT_EQ(entrada[0].args.value(0).toString(), "fmEntrada");
}

// "-openlogin": the user's request file is read and deleted by the next tick; one without the user's prefix
// stays unread.
TEST_F(ConferenciaPrincipal, PedidoDeJanelaPeloArquivoDoUsuario)
{
    dm->ArgumentosLinhaComando = {"SISTEMA", "-openlogin"};
    TfmPrincipal& j = Janela();
    gravador->AnswerWith("Mor3Fat70", "ShowJanelaFat", {});
    const QString semPrefixo = sCaminhoSistema + "MorAutoExecucaoExterna.ini";
    const QString doUsuario = sCaminhoSistema + IbUserName + "MorAutoExecucaoExterna.ini";
    auto grava = [](const QString& caminho, const QStringList& linhas) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((linhas.join("\r\n") + "\r\n").toLatin1());
    };
    grava(semPrefixo, {"[Janela]", "ACEM1401S", "[Chave]", ""});
    j.tiTempoTimer();
    EXPECT_TRUE(QFile::exists(semPrefixo));
    EXPECT_TRUE(gravador->Calls().isEmpty());

    grava(doUsuario, {"[Janela]", "ACEM1401S", "[Chave]", ""});
    ui::Guard([&] { j.tiTempoTimer(); });
    EXPECT_FALSE(QFile::exists(doUsuario));
    auto saida = Chamadas("Mor3Fat70", "ShowJanelaFat");
    ASSERT_EQ(saida.size(), 1);
    EXPECT_EQ(saida[0].args.value(0).toString(), "fmSaida");
    EXPECT_TRUE(j.tiTempo.Enabled());
    QFile::remove(semPrefixo);
}

// The tree menu: a root, the visible top menus under it and no hidden item; "Á" hides the menu bar, another
// mode takes the tree away and gives the bar back.
TEST_F(ConferenciaPrincipal, MenuEmArvore)
{
    TfmPrincipal& j = Janela();
    j.MenuArvore("Á");
    ASSERT_TRUE(j.TreeView_Menu->isVisibleTo(&j));
    ASSERT_EQ(j.TreeView_Menu->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = j.TreeView_Menu->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), " - Menu Principal - ");
    QStringList topos;
    for (int i = 0; i < raiz->childCount(); ++i)
        topos << raiz->child(i)->text(0);
    EXPECT_TRUE(topos.contains("Produtos"));   // without the "&"
    EXPECT_FALSE(topos.contains("Loja Virtual")) << "hidden at creation";
    EXPECT_TRUE(j.MenuTopoOculto);
    j.MenuArvore("N");
    EXPECT_FALSE(j.TreeView_Menu->isVisibleTo(&j));
    EXPECT_FALSE(j.MenuTopoOculto);
    EXPECT_EQ(AcertaCaption("Inventário && Preço Médio"), "Inventário & Preço Médio");
    EXPECT_EQ(AcertaCaption("&Produtos"), "Produtos");
}

// "Produtos" of the reminders: out of stock and below the minimum, active products only.
TEST_F(ConferenciaPrincipal, LembreteDeProdutos)
{
    Empresa("PRCADASTRO = '1'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRATIVO) values ('P1', 'UM', 0, 'S')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, ESTOQUE_MINIMO) values ('P2', 'DOIS', 5, 10)");
    Executa("update ACEC1101 set ESTOQUE_MAXIMO = 100");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRATIVO) values ('P3', 'TRES', 0, 'N')");
    TfmPrincipal& j = Janela();
    QString texto;
    EXPECT_TRUE(NoModal([&] { j.laEstoqueClick(); }, [&](QWidget* w) { texto = TextosDe(w); }));
    for (const char* linha : {"Sobre Produtos:", "Foram encontrados produtos com estoque Zero.", "Veja quais são eles:",
                              "P1  -  UM", "Foram encontrados produtos abaixo do estoque mínimo.", "P2  -  DOIS"})
        EXPECT_TRUE(texto.contains(linha)) << linha << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("TRES")) << "inactive";
    EXPECT_FALSE(texto.contains("acima do estoque máximo"));

    // period mode with nothing due: no window
    EXPECT_FALSE(NoModal([&] { j.VerificaAvisoContasPagar(QDate::currentDate(), 5, "ANA"); }, [](QWidget*) {}));
}

// The menu-item picker lists every item as its five-digit index and its caption, and answers the index chosen.
TEST_F(ConferenciaPrincipal, SeletorDeItemDoMenu)
{
    TfmPrincipal& j = Janela();
    const TMenuModelo::Item* item = j.Menu.ItemPorIndice(11);
    ASSERT_NE(item, nullptr);
    int posicao = -5;
    QString linha;
    bool escolheu = false;
    NoModal([&] { escolheu = SelecionaMenuItem(posicao); }, [&](QWidget* w) {
        auto* p = dynamic_cast<TfmParent*>(w);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < p->lbLista->count(); ++i)
            if (p->lbLista->item(i)->text().startsWith("00011")) {
                linha = p->lbLista->item(i)->text();
                p->lbLista->setCurrentRow(i);
            }
        p->lbListaDblClick();
    });
    EXPECT_EQ(linha, "00011 " + AcertaCaption(item->Caption));
    EXPECT_TRUE(escolheu);
    EXPECT_EQ(posicao, 11);

    NoModal([&] { escolheu = SelecionaMenuItem(posicao); }, [](QWidget*) {});   // closed: cancelled
    EXPECT_FALSE(escolheu);
    EXPECT_EQ(posicao, -1);
}

}   // namespace
