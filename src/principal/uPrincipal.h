#pragma once
// The module's main window: the main menu and the toolbar drawn from its menu model, the status bar, the
// company logo, the timers, the start-up steps by company parameters, the connection commands and the
// hot keys.
#include "admin/uMenuModelo.h"
#include "core/uJanelasModulo.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ui/Timer.h"
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <QCloseEvent>
#include <QEvent>
#include <QObject>
#include <QShowEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QToolBar;
class QAction;
class QComboBox;
class QFrame;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QDate;
class TdmGlobal;
struct ComandoMenu;
namespace Ui {
class TfmPrincipal;
}
namespace ui {
class WebView;
}

class TfmPrincipal : public QMainWindow {
public:
    explicit TfmPrincipal(QWidget* parent = nullptr);
    ~TfmPrincipal() override;

    // ---- components the other subsystems reach
    TMenuModelo Menu;                 // mmPrincipal and toPrincipal as data
    ui::StatusPanels* stPrincipal;
    QWidget* paCentral;
    QLabel* ImDefault;                // the default picture (no company logo)
    QLabel* dbimLogotipo;             // the company logo (EA.LOGO01)
    QTreeWidget* TreeView_Menu;       // the tree menu, hidden until MenuArvore builds it
    QFrame* paWeb;                    // the web panel's address bar
    QComboBox* cbWebEndereco;
    QPushButton* bbWebIr;
    ui::WebView* wbNavegador = nullptr;   // created on the first AtivaNavegador
    QFrame* paLembrete;               // "Lembretes do Dia"
    QLabel *laEstoque, *laClientes, *laPedidos, *laReceber, *LaPagar, *laAnotacao, *laGeral;
    ui::Timer tiTempo{nullptr, 5000, false};
    ui::Timer TiAppMemory{nullptr, 800000, true};
    ui::Timer tmrCompatibilidadeForms{nullptr, 100, false};
    int recusasFrente_ = 0;   // times in a row the platform refused to bring the modal window forward
    QString HelpFile;

    void FormCreate();
    void FormShow();
    // Closing: the confirmation of OPCAOLOGON "C", the commit and the end of the program.
    void FormClose();

    // ---- toolbar commands
    void ttConectaClick();
    void ttDesconectaClick();
    void ttAtualizarClick();
    void ttSairClick();
    void ttDraveControlClick();
    bool ttDraveControlPressionado = false;

    void AtivaAmpulheta();
    void DesativaAmpulheta();
    void dbimLogotipoDblClick();
    void ImDefaultDblClick();
    void TiAppMemoryTimer();
    void tmrCompatibilidadeFormsTimer();
    void tiTempoTimer();
    // Opens the window of a request code (a table name) on a key: the command of its menu item.
    void UGVerificaAberturaJanela(const QString& codigo, const QString& chave);
    // The logo of the company record, or the default picture when it has none.
    void MostrarLogotipo();

    // The hot keys; true when one ran. The key always goes on to the focused control.
    bool TeclaAtalho(int tecla, Qt::KeyboardModifiers modificadores);

    // ---- the menu commands that do more than open a window (the item's name plus "Click")
    void miPrincProdutosCadProdutoClick();
    void miPrincProdutosCalculoPrecoClick();
    void miTiposdeCaracteristicasClick();
    void MiPredefinicaoPadraoClick(const QString& nomeItem);
    void MiCaractGradePadrao1Click(const QString& nomeItem);
    void miPrincATecContCadastroClick();
    void miPrincATecEntradaEquipClick();
    void miPrincTransManifestoClick();
    void miPrincTransPesqConhecClick();
    void miPrincFaturamentoPedidoClick();
    void miPrincFaturamentoSituacaoNFeClick();
    void miPrincForOrcamentosPendentesClick();
    void miPrincFornecedorCotacaoClick();
    void miPrincCPagFixoClick();
    void miPrincLFiscalMovClick();
    void miPrincLFiscalLctoEPPClick();
    void miContabilidadeLctoClick();
    void miPrincOutroUsuariosClick();
    void miPrincOutroDadosClick();
    void AlterarSenhaUsuario();
    void miPrincOutroCalculadoraClick();
    void miPrincOutroFeriadoClick();
    void miPrincOutroCEPClick();
    void miPrincOutroImpressoraClick();
    void miPrincOutroVisualizaClick();
    void miPrincOutroMenutencaoClick();
    void miAtTabClick();
    void miPrincOutroPesqDravePrClick();
    void miAjudaAcessoRemotoClick();
    void miAjudaConteudoClick();
    void Sugestes1Click();
    void miAjudaSuporteClick();
    void miAjudaDraventoClick();
    // The report-tool items that close each top menu: the report searches of that menu's area.
    void miPrincATecDravePreviewClick(const QString& nomeItem);
    void miPrincATecDraveCreatorClick(const QString& nomeItem);
    // The eight items of "Configurações de Impressão": the personalised layout of a kind.
    void ConfigurarImpressao(int tipo, const QStringList& passos);
    // The search items: pick the record, open its window through its item, load the record there.
    void AbrirRegistroPesquisado(const ComandoMenu& comando, const char* itemClicado);

    // ---- the tree menu (uPrincipalArvore.cpp). A node keeps its identity (the component index of its item,
    // 0 for the root) and its target (the component index a double click runs, -1 for the root).
    void MenuArvore(const QString& modo);
    void AdicionaItem(QTreeWidgetItem* pai, TMenuModelo::Item* item);
    void SalvarConfiguracaoMenuArvore();
    void CarregarConfiguracaoMenuArvore();
    void TreeView_MenuDblClick();
    static int Identidade(const QTreeWidgetItem* no);
    static int Alvo(const QTreeWidgetItem* no);
    // The large captioned toolbar of UGMENUPRINCIPAL "S" and "G".
    void MenuExpandirIconeAtalho();
    bool MenuTopoOculto = false;      // "Á": the tree stands for the menu bar

    // ---- toolbar searches and tools (uPrincipalBarra.cpp)
    void ttFornecedoresClick();
    void ttPesquisaSaidaClick();
    void ttPesquisaEntradaClick();
    // The entry document picked: its window opens on it, with its payables (the branch as a literal).
    void AbreDocumentoEntrada(const DocumentoEscolhido& d);
    void ttPagarClick();
    void ttreceberClick();
    void ttFluxoCaixaClick();
    void ttCheqClick();
    void ttLFMovClick();
    void ttBackupClick();
    void ttInternetClick();
    void ttQuorvoClick();
    void ttDashboardClick();

    // ---- the web panel (uPrincipalWeb.cpp)
    void AtivaNavegador();
    void bbWebIrClick();
    void cbWebEnderecoExit();
    // Opens an http or https address in the user's browser; any other address is refused with the notice.
    bool ChamarWebSite(const QString& endereco);

    // ---- user-defined menu items (uPrincipalPersonalizado.cpp)
    void miClickItemPersonalizado(const QString& nomeItem);

    // ---- the day reminders (uPrincipalLembretes.cpp)
    void laEstoqueClick();
    void laClientesClick();
    void laPedidosClick();
    void laReceberClick();
    void LaPagarClick();
    void laAnotacaoClick();
    void laGeralClick();
    void VerificaAvisoContasPagar(const QDate& data, int dias, const QString& usuario);
    void VerificaAvisoGeral(const QDate& data, int dias);

    // Redraws the menu bar and the toolbar from Menu.
    void Redesenhar();
    QAction* Acao(const QString& nome) const;   // the drawn action of an item or a button (nullptr when none)
    QToolBar* toPrincipal;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void CriarBotoes();
    void PassosPorParametro();
    void ItensDeGrade();
    QString Param(const QString& campo) const;
    void LigarPaineis();
    bool FiltroLembretes(QObject* alvo, QEvent* evento);
    struct Desenho;
    std::unique_ptr<Desenho> desenho;
    std::unique_ptr<Ui::TfmPrincipal> ui_;
};
extern TfmPrincipal* fmPrincipal;

// Creates fmPrincipal when missing (FormCreate runs then).
TfmPrincipal* CriarFmPrincipal();

// The after-connect steps of the window: the tree menu and the large toolbar by UGMENUPRINCIPAL, and the
// payables of the login's next PGDIASAVISO days.
void EtapaMenuArvore(TdmGlobal& dm);
void EtapaAvisoContasPagar(TdmGlobal& dm);

// "Pagamentos Fixos": the grid window over quFixo, modal, quFixo closed afterwards. "Lançamentos EPP": a new
// grid window into fmPesquisa over quLFMov, maximised and left open. The placeholder while the dataset is
// not in the module.
void MontarCadastroPagamentosFixos();
void MontarLancamentosEPP();
// A caption without its first "&" ("&&" shows "&"), as the tree and the list picker show it.
QString AcertaCaption(const QString& caption);
// The clerk's guide, the window's help in place of the Windows help file: the installed tree's
// (share/mor3ug70/ajuda beside lib/mor3ug70) or the build's (ajuda beside bin).
QString GuiaDoBalconista();
// The day the reminders are about: today, unless a caller (a test) fixes another.
std::function<QDate()>& DiaDosLembretes();
// Shows a text in a new reminder window, modally (the title replaces the caption when not blank).
void MostrarTextoJanelaLembrete(const QString& titulo, const QString& texto);

// The master's developer tools (Ctrl+D, Ctrl+U): the data-dictionary files of the data module's tables in the
// program folder's "Entidade", and the four statements of an update object, behind the security word.
void GeraDicionarioDados();
void UpdateSQLGeraTexto();
