// The main window: creation, first show by company parameters, closing, connection commands, logo,
// timers, drawing of the menu model and the after-connect steps that belong to the window.
#include "principal/uPrincipal.h"
#include "admin/uPermissaoMenu.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "core/uDataMod.h"
#include "platform/os/os.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "shared/uGlobal.h"
#include "shared/uModulo.h"
#include "core/uPrincipal.h"
#include "ui_uPrincipal.h"
#include "finance/dmFinanceiro.h"
#include "products/uDmUG.h"
#include "sales/dmVendas.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstdio>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <QAction>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QIODevice>
#include <QKeyEvent>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPair>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QShowEvent>
#include <QSizePolicy>
#include <QString>
#include <QStringList>
#include <QWidget>

// The one main window: null until CriarFmPrincipal has finished building it, and null again once
// it is destroyed. The connection callbacks below look it up when they run instead of capturing
// the window, so they can outlive it.
TfmPrincipal* fmPrincipal = nullptr;

namespace {

// One row of the toolbar table. CriarBotoes takes click first, then comando; a row that has only
// item gets no handler of its own and is tied to the menu item through Botao.Item, and a row with
// none of the three reports its window as unavailable unless CriarBotoes replaces the handler by
// name.
struct BotaoPrincipal {
    const char* nome;
    const char* caption;
    const char* hint;
    bool oculto;
    const char* item;                       // the menu item it runs, or nullptr
    void (TfmPrincipal::*click)();          // its own handler, or nullptr (a command not in the module yet)
    const char* comando = nullptr;          // the item whose command it runs whatever that item's state
};

// toPrincipal in order; separators after "Desconecta" and "Atualizar" and before "Internet"
const BotaoPrincipal kBotoes[] = {
    {"ttConecta", "Conecta", "Conectar", false, nullptr, &TfmPrincipal::ttConectaClick},
    {"ttDesconecta", "Desconecta", "Desconectar", false, nullptr, &TfmPrincipal::ttDesconectaClick},
    {"ttAtualizar", "Atualizar", "Atualizar", false, nullptr, &TfmPrincipal::ttAtualizarClick},
    {"ttClientes", "Cliente", "Clientes", false, "miPrincClientePesqGeral", nullptr},
    {"ttFornecedores", "Fornecedor", "Fornecedores", false, nullptr, &TfmPrincipal::ttFornecedoresClick},
    {"ttProdutos", "Produto", "Produtos", false, nullptr, nullptr, "miPrincProdutosPesquisa"},
    {"ttVendas", "Venda", "Pedido de Vendas", false, nullptr, &TfmPrincipal::miPrincFaturamentoPedidoClick},
    {"ttCompras", "Compra", "Ordem de Compra", false, nullptr, nullptr},
    {"ttPesquisaSaida", "Saída", "Saída de Mercadoria", false, nullptr, &TfmPrincipal::ttPesquisaSaidaClick},
    {"ttPesquisaEntrada", "Entrada", "Entrada de Mercadoria", false, nullptr, &TfmPrincipal::ttPesquisaEntradaClick},
    {"ttNotaFiscal", "Nota", "Nota Fiscal", false, "miPrincFaturamentoNF", nullptr},
    {"ttPagar", "Pagar", "Pesquisa Contas à Pagar", false, nullptr, &TfmPrincipal::ttPagarClick},
    {"ttreceber", "Receber", "Pesquisar Contas à Receber", false, nullptr, &TfmPrincipal::ttreceberClick},
    {"ttFluxoCaixa", "Caixa", "Pesquisa Lançamentos de Fluxo", false, nullptr, &TfmPrincipal::ttFluxoCaixaClick},
    {"ttCheq", "Cheque", "Pesquisa de Cheques", false, nullptr, &TfmPrincipal::ttCheqClick},
    {"ttLFMov", "LF", "Pesquisa Movimento do Livro Fiscal", false, nullptr, &TfmPrincipal::ttLFMovClick},
    {"ttAgenda", "Agenda", "Agenda", true, "miPrincOutroSchedule", nullptr},
    {"ttBackup", "MorBackup", "MorBackup", true, nullptr, &TfmPrincipal::ttBackupClick},
    {"ttInternet", "Internet", "Internet", false, nullptr, &TfmPrincipal::ttInternetClick},
    {"ttDraveControl", "DraveControl", "DraveControl", false, nullptr, &TfmPrincipal::ttDraveControlClick},
    {"ttRodalvo", "M3 Zuzi Riruzur", "M3 Zuzi Riruzur", true, nullptr, nullptr},
    {"ttQuorvo", "Quorvo", "Quorvo", true, nullptr, &TfmPrincipal::ttQuorvoClick},
    {"ttDashboard", "Dashboard", "Dashboard", false, nullptr, &TfmPrincipal::ttDashboardClick},
    {"ttSair", "Sair", "Sair", false, nullptr, &TfmPrincipal::ttSairClick},
};

// The connection time as the status bar shows it: "16 de dezembro de 2026 às 08:30".
QString DataPorExtenso(const QDateTime& quando)
{
    // The locale is named outright, so the month comes out in Portuguese whatever default locale
    // is set; the quoted parts of the pattern are literal text.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(quando, "dd 'de' MMMM 'de' yyyy 'às' hh:mm");
}

// Hooks the window into the connection sequence. Steps that touch the window test fmPrincipal
// first and do nothing without it, while the parts that only need the data module still run.
void RegistrarEtapasDaJanela()
{
    RegistrarEtapaConexao(EtapaConexao::PainelStatus, [](TdmGlobal&) {
        if (!fmPrincipal)
            return;
        fmPrincipal->setWindowTitle("Dravento");
        fmPrincipal->stPrincipal->Panels(0).SetText("Usuário Conectado:");
        fmPrincipal->stPrincipal->Panels(1).SetText(IbUserName);
        fmPrincipal->stPrincipal->Panels(2).SetText("Conexão:");
        fmPrincipal->stPrincipal->Panels(3).SetText(DataPorExtenso(QDateTime::currentDateTime()));
    });
    RegistrarEtapaConexao(EtapaConexao::AvisoSolicitacao, [](TdmGlobal& dm) {
        // Anything but "S" leaves both IbCodigoTecnico and the timer untouched; the code is loaded
        // before tiTempo starts, so a tick already finds it.
        if (dm.ParamEmpresa("ATAVISASOLICITA") != "S")
            return;
        // The condition is concatenated as text, so the user name has to pass through StrToSQL to
        // become a literal.
        IbCodigoTecnico = dm.CarregaNumeroInteiro("ATCODIGO", "AATC06AT", "where ATNOME = " + StrToSQL(IbUserName));
        if (fmPrincipal)
            fmPrincipal->tiTempo.SetEnabled(true);
    });
    RegistrarEtapaConexao(EtapaConexao::JanelaInicial, [](TdmGlobal& dm) {
        if (!dm.sJanelaAbertura.isEmpty())
            ShowJanelaUg(dm.sJanelaAbertura.toUtf8().constData());
        const QString cliente = dm.sClienteAbertura;
        // The order window opens only for a customer code that is given and is counted at least
        // once in the table; an unknown code ends the step quietly.
        if (cliente.isEmpty() || dm.ContadorDados("CODIGO_CLIENTE", "AUGC0301", cliente) <= 0)
            return;
        if (TdmVendas* vendas = dmVendas())
            vendas->InserirPedidoVendaCliente(cliente, false);   // the order's window for the start-up's customer
        else
            Log("[TfmPrincipal.JanelaInicial]", "Pedido de venda ainda não disponível para o cliente " + cliente);
    });
    RegistrarEtapaConexao(EtapaConexao::MenuArvore, EtapaMenuArvore);
    RegistrarEtapaConexao(EtapaConexao::AvisoContasPagar, EtapaAvisoContasPagar);
    RegistrarClickItemPersonalizado([](const QString& nomeItem) {
        if (fmPrincipal)
            fmPrincipal->miClickItemPersonalizado(nomeItem);
    });
    // Panel 0 keeps its label here. The PainelStatus step rewrites the title and all four panels
    // on the next connection, which undoes these texts.
    RegistrarAoDesconectar([](TdmGlobal&) {
        if (!fmPrincipal)
            return;
        fmPrincipal->setWindowTitle("Dravento - Desconectado");
        fmPrincipal->stPrincipal->Panels(1).SetText("Desconectado");
        fmPrincipal->stPrincipal->Panels(2).SetText("Desconexão:");
        fmPrincipal->stPrincipal->Panels(3).SetText(DataPorExtenso(QDateTime::currentDateTime()));
    });
}

// Runs during static initialization and only stores callbacks; no window is built yet. The first
// window callback creates the window on demand while the second merely reports the current one,
// possibly null. Asking for the menu also creates the window, because the model is a member of it.
const bool registrada = [] {
    RegistrarJanelaPrincipal({[]() -> QMainWindow* { return CriarFmPrincipal(); },
                              []() -> QMainWindow* { return fmPrincipal; }});
    RegistrarMenuPrincipal([] { return &CriarFmPrincipal()->Menu; });
    RegistrarServicoJanelaPrincipal({
        [](const QString& item) { return fmPrincipal->Menu.Executar(item); },
        [](const QString& item) {
            const TMenuModelo::Item* i = fmPrincipal->Menu.Encontrar(item);
            return i && i->Visivel;
        },
        [](const QString& item) { return fmPrincipal->Acao(item); },
        [](int painel, const QString& texto) { fmPrincipal->stPrincipal->Panels(painel).SetText(texto); }});
    return true;
}();

} // namespace

// What the last drawing of the menu model left behind, so that Acao can find an action by name and
// a redraw can update the toolbar.
struct TfmPrincipal::Desenho {
    // Guarded pointers, because these actions belong to the menu bar and its submenus and die with
    // them when a redraw replaces the bar; the toolbar actions below stay for the life of the
    // toolbar.
    QHash<QString, QPointer<QAction>> acoes;     // upper-cased item name -> drawn action
    QHash<QString, QAction*> botoes;             // upper-cased button name -> toolbar action
    // True while a model change waits to be drawn. It folds a burst of changes into one redraw.
    bool pendente = false;
};

// Builds the window on the first call and returns the same one afterwards. fmPrincipal is assigned
// only when the constructor has returned, so code run from the constructor, FormCreate included,
// must use this: there the global is still null and calling this function would build a second
// window.
TfmPrincipal* CriarFmPrincipal()
{
    (void)registrada;
    if (!fmPrincipal)
        fmPrincipal = new TfmPrincipal();
    return fmPrincipal;
}

TfmPrincipal::TfmPrincipal(QWidget* parent)
    : QMainWindow(parent), desenho(std::make_unique<Desenho>()), ui_(std::make_unique<Ui::TfmPrincipal>())
{
    ui_->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    paCentral = ui_->paCentral;
    ImDefault = ui_->ImDefault;
    dbimLogotipo = ui_->dbimLogotipo;
    TreeView_Menu = ui_->TreeView_Menu;
    paWeb = ui_->paWeb;
    cbWebEndereco = ui_->cbWebEndereco;
    bbWebIr = ui_->bbWebIr;
    paLembrete = ui_->paLembrete;
    laEstoque = ui_->laEstoque;
    laClientes = ui_->laClientes;
    laPedidos = ui_->laPedidos;
    laReceber = ui_->laReceber;
    LaPagar = ui_->LaPagar;
    laAnotacao = ui_->laAnotacao;
    laGeral = ui_->laGeral;
    // Both pictures are filtered because either may be the one on show; eventFilter turns their
    // double clicks into the choice of a logo.
    ImDefault->installEventFilter(this);
    dbimLogotipo->installEventFilter(this);
    LigarPaineis();

    stPrincipal = new ui::StatusPanels(this);
    stPrincipal->setObjectName("stPrincipal");
    // The connection steps address these panels by position: 0 and 2 hold labels, 1 the user and 3
    // the time. Adding or reordering panels means changing those steps too.
    stPrincipal->AddPanel(120, "Usuário Conectado:");
    stPrincipal->AddPanel(440);
    stPrincipal->AddPanel(70, " Conexão:");
    stPrincipal->AddPanel(50);
    // the last panel takes the rest of the bar, as the connection time needs
    QLabel* ultimo = stPrincipal->Panels(3).Label();
    ultimo->setMaximumWidth(QWIDGETSIZE_MAX);
    ultimo->setSizePolicy(QSizePolicy::Expanding, ultimo->sizePolicy().verticalPolicy());
    statusBar()->addWidget(stPrincipal, 1);

    toPrincipal = addToolBar("toPrincipal");
    toPrincipal->setObjectName("toPrincipal");
    toPrincipal->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toPrincipal->setMovable(false);

    // The model is filled before AoMudar is assigned, so filling it schedules no redraws; the
    // single Redesenhar further down draws it all. That call also needs the toolbar actions
    // CriarBotoes makes.
    PreencherMenuPrincipal(*this);
    CriarBotoes();
    // Called when the model reports a change. The first change sets pendente and queues one redraw
    // for the next turn of the event loop; later changes before that turn return at once, so ten
    // changes in a row cost one redraw.
    Menu.AoMudar = [this] {
        if (desenho->pendente)
            return;
        desenho->pendente = true;
        // Passing the window as context drops the queued call if the window dies first. The second
        // test of pendente skips the redraw when Acao or FormShow has already done it meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (desenho->pendente)
                Redesenhar();
        });
    };
    Redesenhar();

    tiTempo.OnTimer = [this] { tiTempoTimer(); };
    TiAppMemory.OnTimer = [this] { TiAppMemoryTimer(); };
    tmrCompatibilidadeForms.OnTimer = [this] { tmrCompatibilidadeFormsTimer(); };
    // key preview: the hot keys run, and the key goes on to the control
    ui::SetKeyPreview(this, [this](QKeyEvent* tecla) {
        TeclaAtalho(tecla->key(), tecla->modifiers());
        return false;
    });
    RegistrarEtapasDaJanela();
    ui::Guard([this] { FormCreate(); });
}

TfmPrincipal::~TfmPrincipal()
{
    // Cut first, so that no change reported while the members are torn down calls back into a
    // half-destroyed window.
    Menu.AoMudar = nullptr;
    if (fmPrincipal == this)
        fmPrincipal = nullptr;
}

// The handlers of the tree menu, the web panel and the reminder strip.
void TfmPrincipal::LigarPaineis()
{
    ui::Connect(TreeView_Menu, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem*, int) { TreeView_MenuDblClick(); });
    ui::OnClick(bbWebIr, this, [this] { bbWebIrClick(); });
    ui::Connect(cbWebEndereco->lineEdit(), &QLineEdit::editingFinished, this, [this] { cbWebEnderecoExit(); });
    // the installation's start page; none is built in
    cbWebEndereco->setCurrentText(os::ReadSettingString("Principal/EnderecoWeb").trimmed());
    for (QLabel* rotulo : {laEstoque, laClientes, laPedidos, laReceber, LaPagar, laAnotacao, laGeral}) {
        // Without mouse tracking a label gets move events only while a button is held. The moves
        // go through eventFilter to FiltroLembretes.
        rotulo->setMouseTracking(true);
        rotulo->installEventFilter(this);
    }
    paLembrete->installEventFilter(this);
}

void TfmPrincipal::CriarBotoes()
{
    // Each row yields two things under one name: a model button that holds the state and the
    // command, and a toolbar action that shows it. The action runs the command through the model
    // and never calls the handler directly.
    for (const BotaoPrincipal& b : kBotoes) {
        TMenuModelo::Botao botao;
        botao.Nome = b.nome;
        botao.Caption = QString::fromUtf8(b.caption);
        botao.Hint = QString::fromUtf8(b.hint);
        botao.Visivel = !b.oculto;
        botao.Item = b.item ? QString::fromLatin1(b.item) : QString();
        // The member pointer is copied so the closure holds a plain value. In the next branch a
        // comando that ItemDaTabela does not find gives null and falls through to the unavailable
        // notice, as long as the row has no item; ttProdutos is the row that uses this path.
        if (b.click) {
            auto click = b.click;
            botao.OnClick = [this, click] { (this->*click)(); };
        } else if (const ItemMenuPrincipal* linha = b.comando ? ItemDaTabela(b.comando) : nullptr) {
            botao.OnClick = [this, linha] { ExecutarComando(*this, *linha); };
        } else if (!b.item) {
            const QString hint = botao.Hint;
            botao.OnClick = [hint] { MostrarJanelaIndisponivel(hint); };
        }
        // These two rows have no handler in the table, so the notice set above is replaced here by
        // the window of another package. The replacement must come before AdicionarBotao receives
        // the button.
        if (botao.Nome == "ttCompras")
            botao.OnClick = [] { pacotes::ShowJanela("For", "fmCompras"); };
        if (botao.Nome == "ttRodalvo")
            botao.OnClick = [] { pacotes::ShowJanela("Aut", "fmRodalvo"); };
        Menu.AdicionarBotao(botao);

        auto* acao = new QAction(botao.Caption, toPrincipal);
        acao->setObjectName(botao.Nome);
        acao->setToolTip(botao.Hint);
        // The only toggle button: ttDraveControl stays pressed or released between clicks.
        acao->setCheckable(botao.Nome == "ttDraveControl");
        const QString nome = botao.Nome;
        // For the toggle, the new state is copied to ttDraveControlPressionado before the command
        // runs, so the handler reads the state after the click. The name is captured instead of
        // the model button, which is a local of this loop.
        ui::OnTriggered(acao, this, [this, nome, acao] {
            if (acao->isCheckable())
                ttDraveControlPressionado = acao->isChecked();
            Menu.ExecutarBotao(nome);
        });
        // The separator goes in before the action, so it stands to the left of the named button:
        // ttDivisor1 before "Atualizar", ttDivisor3 before "Cliente" and ttDivisor before
        // "Internet".
        if (nome == "ttAtualizar" || nome == "ttClientes" || nome == "ttInternet")
            toPrincipal->addSeparator()->setObjectName(nome == "ttAtualizar" ? "ttDivisor1"
                                                       : nome == "ttClientes" ? "ttDivisor3" : "ttDivisor");
        toPrincipal->addAction(acao);
        desenho->botoes.insert(nome.toUpper(), acao);
    }
}

// ---------------------------------------------------------------- drawing the model

void TfmPrincipal::Redesenhar()
{
    // Rebuilds the whole menu bar from the model but only refreshes the toolbar. pendente is
    // cleared first, so a queued redraw finds nothing to do and a change reported during the
    // drawing can queue a new one.
    desenho->pendente = false;
    desenho->acoes.clear();
    auto* barra = new QMenuBar(this);
    barra->setObjectName("mmPrincipal");
    // Draws one item and, through itself, everything below it; a std::function is used because the
    // lambda has to call itself by name.
    std::function<void(QWidget*, TMenuModelo::Item*)> desenhar = [&](QWidget* destino, TMenuModelo::Item* item) {
        const QList<TMenuModelo::Item*> filhos = Menu.Filhos(item->Nome);
        QAction* acao = nullptr;
        // A caption of "-" is tested before the children, so such an item is drawn as a separator
        // even if something hangs below it.
        if (item->Caption == "-") {
            acao = new QAction(item->Caption, destino);
            acao->setSeparator(true);
        } else if (!filhos.isEmpty()) {
            // A parent becomes a submenu and is represented by its menuAction, so the visibility
            // and enabled state set below act on the whole branch. A parent therefore runs no
            // command of its own when chosen.
            auto* sub = new QMenu(item->Caption, destino);
            sub->setObjectName(item->Nome);
            for (TMenuModelo::Item* f : filhos)
                desenhar(sub, f);
            acao = sub->menuAction();
        } else {
            acao = new QAction(item->Caption, destino);
            // The closure keeps the name and not the item pointer, so the model looks the item up
            // again at the click and uses its state at that moment.
            const QString nome = item->Nome;
            ui::OnTriggered(acao, destino, [this, nome] { Menu.Executar(nome); });
        }
        acao->setObjectName(item->Nome);
        acao->setToolTip(item->Hint);
        // the tree of "Á" stands for the top menus, which stay visible in the model so their items run
        acao->setVisible(item->Visivel && !item->Recusado && !(MenuTopoOculto && destino == barra));
        acao->setEnabled(item->Habilitado);
        destino->addAction(acao);
        desenho->acoes.insert(item->Nome.toUpper(), acao);
    };
    for (TMenuModelo::Item* topo : Menu.Filhos(QString()))
        desenhar(barra, topo);
    // QMainWindow takes ownership of the new bar and disposes of the previous one together with
    // its actions. Menu actions obtained before a redraw must not be kept.
    setMenuBar(barra);

    // Toolbar actions are kept and only updated, since their order never changes; a model button
    // without an action is skipped.
    for (TMenuModelo::Botao* b : Menu.Botoes()) {
        QAction* acao = desenho->botoes.value(b->Nome.toUpper());
        if (!acao)
            continue;
        acao->setText(b->Caption);
        acao->setVisible(b->Visivel);
        acao->setEnabled(b->Habilitado);
    }
}

// Finds the drawn action of a menu item or toolbar button, or null when the name is unknown. Menu
// items win over buttons of the same name. A menu action is good only until the next redraw.
QAction* TfmPrincipal::Acao(const QString& nome) const
{
    // A pending change is drawn now, otherwise the caller would receive an action with old state
    // that is about to be replaced.
    if (desenho->pendente)
        const_cast<TfmPrincipal*>(this)->Redesenhar();
    // The keys are stored in upper case, so " ttsair " finds "ttSair".
    const QString chave = nome.trimmed().toUpper();
    if (QAction* a = desenho->acoes.value(chave))
        return a;
    return desenho->botoes.value(chave);
}

// ---------------------------------------------------------------- creation, first show, closing

QString TfmPrincipal::Param(const QString& campo) const
{
    return ParametroEmpresa(campo);
}

// Returns the first guide that exists, and the first candidate when neither does, so the result is
// never empty but may name a file that is not there. With the program in /opt/app/bin the
// candidates lie under /opt/share and in /opt/app/ajuda.
QString GuiaDoBalconista()
{
    const QDir programa(os::ProgramFolder());
    const QString nome = QStringLiteral("guia-do-balconista.html");
    const QString candidatos[] = {programa.filePath("../../share/mor3ug70/ajuda/" + nome),
                                  programa.filePath("../ajuda/" + nome)};
    for (const QString& c : candidatos)
        if (QFileInfo::exists(c))
            return QDir::cleanPath(c);
    return QDir::cleanPath(candidatos[0]);
}

void TfmPrincipal::FormCreate()
{
    TraceScope t("[TfmPrincipal.FormCreate]");
    // The trace folder is a convenience: a failure to create it must not stop the window from
    // being built.
    try {
        if (!sCaminhoSistema.isEmpty())
            QDir().mkpath(PastaTraces() + "SqlQuery");
    } catch (...) {
    }
    // dmGlobal is looked up when an exception arrives, not now, so errors go to the data module as
    // soon as there is one. Before that an aborted operation stays silent and anything else is
    // handled by TratarExcecaoBanco and printed to stderr.
    ui::SetApplicationExceptionHandler([](const std::exception& e) {
        if (dmGlobal) {
            dmGlobal->AppException(e);
        } else if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("AppException", e);
            std::fprintf(stderr, "%s\n", TraduzirExcecao(e).toUtf8().constData());
        }
    });
    // dates shown "dd/mm/yy"; typed two-digit years below 50 are 20xx (TextoParaData)
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TfmPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window, and must not repeat the start-up steps. Each show asked for by the program does run
    // them, so FormShow has to bear being run again.
    if (!event->spontaneous())
        ui::Guard([this] { FormShow(); });
}

void TfmPrincipal::FormShow()
{
    TraceScope t("[TfmPrincipal.FormShow]");
    if (dmGlobal)
        ui::SetApplicationExceptionHandler([](const std::exception& e) {
            if (dmGlobal)
                dmGlobal->AppException(e);
        });
    HelpFile = GuiaDoBalconista();
    // Groups the changes of all steps. Both ways out call TerminarAlteracao, because a step that
    // throws would otherwise leave the model inside an unfinished change.
    Menu.IniciarAlteracao();
    try {
        PassosPorParametro();
    } catch (...) {
        Menu.TerminarAlteracao();
        throw;
    }
    Menu.TerminarAlteracao();
    // Draws at once instead of waiting for the event loop, and by clearing pendente cancels a
    // redraw that the steps may have queued.
    Redesenhar();
}

// FormShow's steps: items shown, hidden or renamed by the company record, the command line, the sibling
// data modules, the timers and the permissions.
void TfmPrincipal::PassosPorParametro()
{
    // Looks an item up by name and throws when it is missing, so a name renamed or dropped in the
    // menu table ends FormShow at that step and the later ones, permissions included, do not run.
    auto item = [this](const char* nome) -> TMenuModelo::Item& {
        TMenuModelo::Item* i = Menu.Encontrar(nome);
        if (!i)
            throw std::logic_error(std::string("Item de menu não encontrado: ") + nome);
        return *i;
    };
    // Sets the flag both ways: a false condition hides the items, even if they were visible
    // before.
    auto visivelQuando = [&](std::initializer_list<const char*> nomes, bool visivel) {
        for (const char* n : nomes)
            item(n).Visivel = visivel;
    };
    // An empty or non-numeric parameter becomes 0, which matches none of the special customers.
    const int especifico = Param("UGESPECIFICOEMPRESA").toInt();

    // 3. purchase quotation: three variants for customer 21, a single command for every other
    if (especifico == 21) {
        // The item turns into the parent of the three variants, so its own command is removed.
        item("miPrincFornecedorCotacao").OnClick = nullptr;
        // The child count is taken again for each variant, so each goes to the end: into an empty
        // parent they land at 0, 1 and 2. Testing Retirado keeps a second show from moving
        // variants that are already in place.
        for (const char* n : {"MiCotacaoPadrao", "MiCotacaoSimples", "MiCotacaoPonderada"})
            if (item(n).Retirado)
                Menu.Mover(n, "miPrincFornecedorCotacao", int(Menu.Filhos("miPrincFornecedorCotacao").size()));
    } else {
        item("miPrincFornecedorCotacao").OnClick = [this] { miPrincFornecedorCotacaoClick(); };
        for (const char* n : {"MiCotacaoPadrao", "MiCotacaoSimples", "MiCotacaoPonderada"})
            Menu.Retirar(n);
    }
    if (Param("TIPO_IMP") == "O") {
        item("miPrincATecCadEquipamentos").Caption = "Veículos";
        item("miPrincATecCadTecnico").Caption = "Mecânicos";
    }
    if (Param("PRMARCA") == "S")
        item("miPrincProdutosCadColecao").Caption = "Marca";
    if (dmGlobal)
        dmGlobal->CarregarConfiguracaoJanela(this, false, false, QString());
    if (Param("UGCOTACAOAUTOMATICA") == "A")
        if (TdmFinanceiro* financeiro = dmFinanceiro())
            financeiro->CapturarCotacaoMoeda(QDate::currentDate());
    item("miCadastrodeRomaneio").Visivel = Param("UGROMANEIO").toInt() == 1;
    item("miPrincFaturamentoSituacaoNFe").Visivel = Param("NFE") == "S" || Param("NFSE") == "S";
    item("miPrincTransCTe").Visivel = Param("CTE") == "S";
    // 11, 12: the command line
    const QStringList args = dmGlobal ? dmGlobal->ArgumentosLinhaComando : QStringList();
    // value() gives an empty string for a missing position, so a start without arguments matches
    // no option and "-open" with too few arguments passes empty texts on.
    const QString primeiro = args.value(1);
    if (primeiro == "-open")
        UGVerificaAberturaJanela(args.value(5), args.value(6));
    // Both options only mark the external run and start tiTempo; the work is left to the timer's
    // handler, after the window has come up.
    if (primeiro == "-openauto" || primeiro == "-openlogin") {
        bAutoExecucaoExterna = true;
        tiTempo.SetEnabled(true);
    }
    // These two buttons start hidden in the table. Other values of the parameter do not hide them
    // again, they just leave them as they are.
    if (Param("UGMENUPRINCIPAL") == "I")
        for (const char* b : {"ttAgenda", "ttBackup"})
            Menu.EncontrarBotao(b)->Visivel = true;
    visivelQuando({"miPrincATecPedido", "miPrincATecCheckout", "miPrincATecContRenovacao", "miPrincATecEntradaEquip"},
                  Param("ATOPCAOCONTRATO") == "E");
    item("miPrincForOrcamentosPendentes").Visivel = Param("PVITEMCOTADO") == "V";
    item("miContabilidadeLalur").Visivel = false;
    visivelQuando({"miPrincCRecCNAB", "miPrincCPagCNAB"}, Param("CXCNAB") == "C");
    visivelQuando({"miPrincProdutosEmbFrete", "miPrincProdutosDescCarac", "miPrincProdutosCategorias",
                   "miPrincOutroBanners"},
                  Param("UGINTERNET") == "S");
    item("miPrincATecContCadMedidores").Visivel = Param("ATOPCAOCONTRATO") == "C";
    visivelQuando({"miTiposdePagamento", "miControledeBandeiras", "miBandeiras"}, Param("AV_BANDEIRA") == "S");
    item("miPrincLFiscalReceitasGNRE").Visivel = Param("GNRE") == "S";
    // Unlike the line above, this only switches on: without GNRE the two fiscal menus keep the
    // visibility they already had. NFCE below works the same way.
    if (Param("GNRE") == "S")
        visivelQuando({"miPrincLFiscal", "miPrincLFiscalCad"}, true);
    if (Param("NFCE") == "S")
        visivelQuando({"MiFatOutrosRelatorios", "miPrincFaturamentoOutros"}, true);
    if (especifico == 31)
        pacotes::CriarDataFor();
    // 24-27: the grade items
    visivelQuando({"MiPredefinicaoPadrao", "MiCaractGradePadrao1"}, false);
    // Only "M" builds the grade items; any other value hides MiGrade and leaves the per-type items
    // uncreated.
    if (Param("PRGRADE") != "M")
        item("MiGrade").Visivel = false;
    else
        ItensDeGrade();
    MostrarLogotipo();
    if (especifico == 39)
        pacotes::CriarDataPro();
    // Only switches off. For "Q" the item keeps its state, so later permissions still decide about
    // it.
    if (Param("ATOPCAOCONTRATO") != "Q") {
        item("MiCadastroEquipLoc").Visivel = false;
        item("MiCadastroEquipLoc").Habilitado = false;
    }
    // Assigns the timer on every show, so a value other than "2" or "3" also stops a timer that
    // was running.
    tmrCompatibilidadeForms.SetEnabled(Param("UGGERAL") == "2" || Param("UGGERAL") == "3");
    if (Param("ATUTILIZACONTRATOS") == "S" || Param("ATUTILIZACONTRATOS") == "E")
        pacotes::CriarDataTec();
    // 32: the menu permissions of the logged-in user
    AplicarPermissaoMenu(Menu);
    // Hidden again after the permissions, so these three end up hidden whatever that step did to
    // them. It has to stay the last change to the model here.
    visivelQuando({"MiPredefinicaoPadrao", "MiCaractGradePadrao1", "MiBaixarUltimaVersao"}, false);
}

// FormShow step 27: one predefined-grade item and one characteristic item per characteristic type.
void TfmPrincipal::ItensDeGrade()
{
    TraceScope t("[TfmPrincipal.ItensDeGrade]");
    const bool cliente53 = Param("UGESPECIFICOEMPRESA").toInt() == 53;
    // Creates the item on the first run and reuses it by name afterwards, so showing the window
    // again adds no duplicates. Caption, hint, command and position are set each time, which lets
    // an edited description appear on the next show.
    auto adicionar = [this](const QString& nome, const QString& caption, const QString& hint, const QString& pai,
                            int posicao, std::function<void()> click) -> TMenuModelo::Item& {
        TMenuModelo::Item* i = Menu.Encontrar(nome);
        if (!i) {
            TMenuModelo::Item novo;
            novo.Nome = nome;
            novo.Pai = pai;
            i = &Menu.Adicionar(std::move(novo));
        }
        i->Caption = caption;
        i->Hint = hint;
        i->OnClick = std::move(click);
        Menu.Mover(nome, pai, posicao);
        return *i;
    };
    if (cliente53)
        adicionar("miTiposdeCaracteristicasAux", Menu.Encontrar("miTiposdeCaracteristicas")->Caption, {},
                  "miPrincProdutosCad", Menu.Posicao("MiGrade") - 1, [this] { miTiposdeCaracteristicasClick(); });

    // The types come from DmUG when it is there. Otherwise they are read directly, and only if the
    // table exists, so a database without it simply yields no items.
    QList<QPair<int, QString>> tipos;
    if (DmUG) {
        tipos = TiposCaracteristica();
    } else if (dmGlobal && dmGlobal->VerificaExistenciaTabelaCampo("AUGC11CT", {})) {
        auto q = dmGlobal->CriarIbQuery();
        if (q) {
            // The descending order matters below, where each type is inserted at position 0: codes
            // 3, 2, 1 end up in the menu as 1, 2, 3.
            q->SetSQLText("select tp.TPCODIGO, tp.TPDESCRICAO from AUGC11CT tp order by tp.tpcodigo desc");
            q->Open();
            for (; !q->Eof(); q->Next())
                tipos.append({q->FieldByName("TPCODIGO").AsInteger(), q->FieldByName("TPDESCRICAO").AsString()});
            q->Close();
        }
    }
    // Each type gets two items whose names end in its code: type 7 gives MiGradePreDef7 and
    // MiGradeCaract7. The handlers receive that name, and the hint carries the code alone, so
    // neither is mere display text.
    for (const auto& [codigo, descricao] : tipos) {
        const QString hint = QString::number(codigo);
        QString caption = descricao;
        const QString nomePreDef = "MiGradePreDef" + hint;
        const QString nomeCaract = "MiGradeCaract" + hint;
        if (cliente53) {
            // Compared in upper case and by prefix: "Cor" becomes "Configurador de Cor" and
            // "Tamanho" becomes "Grades de Tamanho", while other descriptions stay unchanged. Only
            // the predefinition item gets this caption; the characteristic item shows the plain
            // description.
            const QString maiusculo = caption.toUpper();
            if (maiusculo.startsWith("COR"))
                caption = "Configurador de " + caption;
            else if (maiusculo.startsWith("TAMANHO"))
                caption = "Grades de " + caption;
            // For this customer the items stand directly in the products menu around MiGrade
            // instead of inside its submenus. MiGrade's position is asked for at every insertion
            // because each one may shift it, and the visibility is copied from the submenu the
            // item would otherwise belong to.
            adicionar(nomePreDef, caption, hint, "miPrincProdutosCad", Menu.Posicao("MiGrade") + 1,
                      [this, nomePreDef] { MiPredefinicaoPadraoClick(nomePreDef); })
                .Visivel = Menu.Encontrar("MiPredefinicaoGrades")->Visivel;
            adicionar(nomeCaract, descricao, hint, "miPrincProdutosCad", Menu.Posicao("MiGrade"),
                      [this, nomeCaract] { MiCaractGradePadrao1Click(nomeCaract); })
                .Visivel = Menu.Encontrar("MiCadCaracteristicas")->Visivel;
        } else {
            adicionar(nomePreDef, caption, hint, "MiPredefinicaoGrades", 0,
                      [this, nomePreDef] { MiPredefinicaoPadraoClick(nomePreDef); });
            adicionar(nomeCaract, descricao, hint, "MiCadCaracteristicas", 0,
                      [this, nomeCaract] { MiCaractGradePadrao1Click(nomeCaract); });
        }
    }
    // Done after the loop, because the loop copies the visibility of the first two parents; hiding
    // them earlier would hide every new item as well.
    if (cliente53)
        for (const char* n : {"MiPredefinicaoGrades", "MiCadCaracteristicas", "MiGrade"})
            Menu.Encontrar(n)->Visivel = false;
}

// fechar turns true only when FormClose returns normally. An EAbort or another error leaves it
// false, the event is ignored and the window stays open.
void TfmPrincipal::closeEvent(QCloseEvent* event)
{
    bool fechar = false;
    ui::Guard([&] {
        FormClose();
        fechar = true;
    });
    if (fechar)
        event->accept();
    else
        event->ignore();
}

// Either ends the program or throws EAbort to refuse the close, so it must be reached through
// closeEvent, which turns the exception into a refusal. The question comes first, so that
// answering "Não" leaves the other windows untouched.
void TfmPrincipal::FormClose()
{
    TraceScope t("[TfmPrincipal.FormClose]");
    if (Param("OPCAOLOGON") == "C" &&
        MostraPergunta("Tem certeza de que deseja fechar o sistema?", {"Sim", "Não"}) != "Sim") {
        t("Ação cancelada pelo usuário");
        throw db::EAbort();
    }
    // the windows still open close as they do on their own, each asking about what is pending; one that stays
    // open keeps the program running
    if (!ui::CloseShownForms()) {
        t("Janela aberta não fechou");
        throw db::EAbort();
    }
    // Comes after the windows have closed, so whatever they wrote on closing is committed too. It
    // is the last database step before the program ends.
    if (dmGlobal && dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    EncerrarPrograma();
}

// ---------------------------------------------------------------- connection commands

void TfmPrincipal::ttConectaClick()
{
    TraceScope t("[TfmPrincipal.ttConectaClick]");
    if (!dmGlobal)
        return;
    if (dmGlobal->Database1.Connected()) {
        MostraAviso("Usuário \"" + IbUserName + "\" já conectado.");
        return;
    }
    // The credentials of the earlier login are dropped before opening, so the new connection does
    // not start from them. The check above ensures that a live connection never loses its user
    // name this way.
    IbUserName.clear();
    IbPassword.clear();
    dmGlobal->Database1.Close();
    dmGlobal->Database1.Open();
}

void TfmPrincipal::ttDesconectaClick()
{
    TraceScope t("[TfmPrincipal.ttDesconectaClick]");
    if (dmGlobal && dmGlobal->Database1.Connected())
        dmGlobal->Database1.Close();
    else
        MostraAviso("Usuário já desconectado.");
}

void TfmPrincipal::ttAtualizarClick()
{
    TraceScope t("[TfmPrincipal.ttAtualizarClick]");
    try {
        if (!dmGlobal)
            return;
        // The running transaction is committed before the company record is read again, so the
        // reopened query does not read inside the old one. An error in either step is only traced,
        // as a refresh should not interrupt the user.
        if (dmGlobal->IBTransaction1.InTransaction())
            dmGlobal->IBTransaction1.Commit();
        dmGlobal->quEmpresa.Close();
        dmGlobal->quEmpresa.Open();
    } catch (const std::exception& e) {
        t(QString("Ignorado: ") + e.what());
    }
}

void TfmPrincipal::ttSairClick()
{
    // Goes through close(), so the button meets the same question and checks as the window's own
    // close button.
    close();
}

void TfmPrincipal::AtivaAmpulheta()
{
    // Qt keeps override cursors on a stack, so each call adds one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfmPrincipal::DesativaAmpulheta()
{
    // Empties the whole stack, including cursors pushed by other code, so one call is enough after
    // any number of AtivaAmpulheta calls.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- the logo

void TfmPrincipal::MostrarLogotipo()
{
    // Stays empty when there is no data module, no open company record, no LOGO01 field or a null
    // in it; each case leads to the default picture.
    QByteArray logo;
    if (dmGlobal && dmGlobal->quEmpresa.Active() && !dmGlobal->quEmpresa.IsEmpty())
        if (const db::Field* f = dmGlobal->quEmpresa.FindField("LOGO01"))
            logo = f->IsNull() ? QByteArray() : f->AsBytes();
    QPixmap imagem;
    if (!logo.isEmpty())
        imagem.loadFromData(logo);
    // Also true when the bytes are there but are no readable image, because loadFromData then
    // leaves the pixmap null. The old logo is cleared so that it does not linger in the hidden
    // label.
    if (imagem.isNull()) {
        paCentral->setBackgroundRole(QPalette::Window);
        ImDefault->show();
        dbimLogotipo->hide();
        dbimLogotipo->clear();
    } else {
        dbimLogotipo->setPixmap(imagem);
        dbimLogotipo->show();
        ImDefault->hide();
    }
}

void TfmPrincipal::dbimLogotipoDblClick()
{
    TraceScope t("[TfmPrincipal.dbimLogotipoDblClick]");
    if (!UsuarioMestre())
        MostraAviso("Esta Opção é de uso exclusivo do usuário administrador", true);
    try {
        const QString arquivo = ui::interaction().OpenFileName("Logotipo", "/", "Bitmaps (*.bmp)");
        // A cancelled dialog gives an empty name and changes nothing. A file that cannot be opened
        // also ends here, before the record enters edit mode.
        if (arquivo.isEmpty() || !dmGlobal)
            return;
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return;
        db::Query& empresa = dmGlobal->quEmpresa;
        empresa.Edit();
        empresa.FieldByName("LOGO01").SetAsBytes(f.readAll());
        dmGlobal->SalvarAlteracoes(empresa);
        // Draws the logo from the saved record and not from the file, so the window shows what was
        // stored.
        MostrarLogotipo();
    } catch (const std::exception& e) {
        t(QString("Ignorado: ") + e.what());
        // A failure after Edit leaves the record in edit state; cancelling drops the half-made
        // change so that later users of quEmpresa find it browsing.
        if (dmGlobal && dmGlobal->quEmpresa.State() != db::DataSetState::dsBrowse)
            dmGlobal->quEmpresa.Cancel();
    }
}

void TfmPrincipal::ImDefaultDblClick()
{
    // Until a logo exists only the default picture is visible, so its double click must offer the
    // same choice.
    dbimLogotipoDblClick();
}

bool TfmPrincipal::eventFilter(QObject* alvo, QEvent* evento)
{
    // The reminder strip goes first and may consume the event. A double click on a picture is
    // handled but still passed on to the base class.
    if (FiltroLembretes(alvo, evento))
        return true;
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (alvo == dbimLogotipo)
            ui::Guard([this] { dbimLogotipoDblClick(); });
        else if (alvo == ImDefault)
            ui::Guard([this] { ImDefaultDblClick(); });
    }
    return QMainWindow::eventFilter(alvo, evento);
}

// ---------------------------------------------------------------- timers

void TfmPrincipal::TiAppMemoryTimer()
{
    TrimAppMemorySize();
}

void TfmPrincipal::tmrCompatibilidadeFormsTimer()
{
    // Off while the check runs, so that a slow pass cannot overlap the next tick. It is switched
    // on again at the end, except after the third refusal.
    tmrCompatibilidadeForms.SetEnabled(false);
    try {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* ativa = QApplication::activeWindow();
        // Acts only when a visible modal window is not the active one although the application is
        // in front, so it never pulls focus from another program. Windows are compared by object
        // name, and the report viewer is left alone.
        if (modal && modal->isVisible() && (!ativa || ativa->objectName() != modal->objectName()) &&
            modal->objectName() != "fmVisualizadorRelatorioFR" &&
            QGuiApplication::applicationState() == Qt::ApplicationActive) {
            modal->raise();
            modal->activateWindow();
            // a platform that never lets a window come forward (no display) is not asked forever
            if (QApplication::activeWindow() != modal && ++recusasFrente_ >= 3) {
                // Returning here skips the line that restarts the timer. Refusals 1 and 2 let it
                // go on, while the third logs once and stops the checks.
                Log("[TfmPrincipal.tmrCompatibilidadeFormsTimer]", "A janela não pode ser trazida à frente.");
                return;
            }
        }
        // A pass that finds the modal window in front starts the count again, so only refusals
        // without a success between them add up to three.
        if (QApplication::activeWindow() == modal)
            recusasFrente_ = 0;
    } catch (...) {
    }
    // Reached after an exception as well, since the handler above swallows it; otherwise one
    // failed pass would end the checks.
    tmrCompatibilidadeForms.SetEnabled(true);
}
