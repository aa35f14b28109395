#pragma once
// The main menu as data: every item of mmPrincipal in creation order (its component index), with its
// caption, parent, hint, initial visibility and the command it runs.
#include "core/uJanelasModulo.h"
#include <vector>
#include <QString>

class TfmPrincipal;

enum class TipoComando {
    Submenu,        // opens its sub-items (or a separator, caption "-")
    Janela,         // a window of the module
    Irma,           // ShowJanela<code> of a sibling package with the window name
    Executa,        // runs another item's click
    Especial,       // a handler of the main window
    Grade,          // a grade item's handler, which reads the item's hint
    RegraA,         // the newer or the older report window
    RegraB,         // a sibling report window refused to common users by NFOCULTASERIEF
    RegraC,         // a sibling window refused to restricted technicians
    Patrimonio,     // SelecionaPatCadastro of the fixed-assets package with a kind
    Impressao,      // a personalised print layout of a kind, after its seeding steps
    Programa,       // an outside program of the program folder
    DravePreview,   // the report tool's search of the parent menu's area
    DraveCreator,   // the screen designer's search of the parent menu's area
    Pesquisa,       // picks a record, runs the item that opens its window, loads the record there
};

// The records a Pesquisa command picks and loads.
enum class RegistroPesquisa {
    Produto, Cliente, Fornecedor, OrdemServico, Conhecimento, CTe, NotaFiscal, CtbLancamento, CtbConta,
};

// The variants of rule A.
enum class RegraRelatorio {
    Padrao,         // UGOUTROSRELATORIOS "S" or "F", or "Sim" to the question of "M": the newer window
    ComUsuario,     // the same, refused to common users when NFOCULTASERIEF is "S"
    SoS,            // "F" counts as any other value: only "S" or "Sim" choose the newer window
    Fiscal,         // fiscal books and accounting: common users refused by NFOCULTASERIEF, UGSALVASELECAO "M"
};

// A window of the module (classe) or of a sibling package (codigo, janela).
struct AlvoMenu {
    const char* classe = nullptr;
    const char* codigo = nullptr;
    const char* janela = nullptr;
    ModoJanela modo = ModoJanela::PrimeiroUso;
};

struct ComandoMenu {
    TipoComando tipo = TipoComando::Submenu;
    AlvoMenu alvo;                          // Janela, Irma, RegraB, RegraC; the newer window of RegraA
    AlvoMenu antigo;                        // the older window of RegraA
    RegraRelatorio regra = RegraRelatorio::Padrao;
    const char* item = nullptr;             // Executa: the item run; Programa: the file; Impressao: the steps;
                                            // Pesquisa: the item that opens the record's window
    const char* itemOutroTipo = nullptr;    // Pesquisa: the item for a record whose kind is not "F" (when given)
    RegistroPesquisa registro = RegistroPesquisa::Produto;   // Pesquisa: what is picked
    void (TfmPrincipal::*especial)() = nullptr;
    void (TfmPrincipal::*grade)(const QString& nomeItem) = nullptr;
    int numero = 0;                         // Patrimonio: the kind; Impressao: the layout kind
};

struct ItemMenuPrincipal {
    const char* nome;
    const char* caption;
    const char* pai;                        // "" at the top of mmPrincipal
    ComandoMenu comando;
    bool oculto = false;                    // not visible at creation
    const char* hint = nullptr;
};

// The rows in creation order.
const std::vector<ItemMenuPrincipal>& TabelaMenuPrincipal();
// The row of an item (any case), nullptr when the item is not in the table.
const ItemMenuPrincipal* ItemDaTabela(const QString& nome);

// Fills the window's menu model from the table, each item's click bound to its command.
void PreencherMenuPrincipal(TfmPrincipal& janela);
// Runs a command as the item of that caption (for window requests and buttons that share a command).
void ExecutarComando(TfmPrincipal& janela, const ItemMenuPrincipal& item);

// A company parameter of the open record ("" while there is no data module or no record).
QString ParametroEmpresa(const QString& campo);
// Starts an outside program that the menus name ("calc.exe", "MorAgent.exe"): the command line of the
// setting "Programas/<file>" when there is one, else the file of the program folder or of the path.
// False when it could not start; `aviso` is shown then ("" for the standard notice).
bool IniciarProgramaSistema(const QString& arquivo, int modoExibicao, const QString& aviso = {});
