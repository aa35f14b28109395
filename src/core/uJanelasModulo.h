#pragma once
// What the main window opens of the module's other subsystems: their windows by class name and the few
// routines it calls (pickers, loaders, registers). Each subsystem registers its own when it exists; until
// then the main window opens the one placeholder window, titled with the command's caption.
#include "platform/ui/Form.h"
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <QLabel>
#include <QWidget>

// How a menu command opens a window of the module.
enum class ModoJanela {
    PrimeiroUso,       // created into its global when empty, then shown without waiting
    NovaCadaVez,       // a new instance into the global at every click, shown without waiting
    NovaModal,         // a new instance at every click, shown modally
    ModalLiberada,     // created, shown modally, freed, the global cleared
    PrimeiroUsoModal,  // created into its global when empty, then shown modally
    ExistenteOuModal,  // shown when it exists, otherwise created and shown modally
};

// A window class of the module: how to make a new instance into its global and read the global.
struct JanelaModulo {
    std::function<ui::Form*()> Nova;      // creates a new instance into the global
    std::function<ui::Form*()> Atual;     // the global (nullptr when empty)
};
// An empty one removes the class (the placeholder opens again).
void RegistrarJanelaModulo(const QString& classe, JanelaModulo janela);
template <class T>
void RegistrarJanelaModulo(const QString& classe, T*& global)
{
    RegistrarJanelaModulo(classe, JanelaModulo{
        [&global]() -> ui::Form* {
            global = new T();
            global->BindGlobal(&global);
            return global;
        },
        [&global]() -> ui::Form* { return global; }});
}
bool JanelaModuloRegistrada(const QString& classe);
// The registration of a class (empty when none): what a test that stands in for a window puts back.
JanelaModulo JanelaModuloDe(const QString& classe);
// Every registered class, as registered, in name order.
QStringList JanelasModuloRegistradas();
// Frees every module window still alive: they read the session that is ending.
void LiberarJanelasModulo();
// A new instance of a registered class into its global; nullptr when the class is not registered.
ui::Form* NovaJanelaModulo(const QString& classe);

// Opens a window of the module as the mode says; the placeholder (titled `legenda`) when the class is not
// registered yet.
void AbrirJanelaModulo(const QString& classe, ModoJanela modo, const QString& legenda);

// The placeholder of windows and routines that are not in the module yet (one window, reused).
class TfmJanelaIndisponivel final : public ui::Form {
public:
    explicit TfmJanelaIndisponivel(QWidget* parent = nullptr);
    void Mostrar(const QString& legenda);
    QString Texto() const;
private:
    class QLabel* laAviso;
};
extern TfmJanelaIndisponivel* fmJanelaIndisponivel;
// Shows the placeholder titled with the caption as the user reads it (LegendaSemAtalho).
void MostrarJanelaIndisponivel(const QString& legenda);

// A routine that is not in the module yet: "Rotina não disponível neste módulo: " + the name, then the silent
// abort.
[[noreturn]] void RotinaNaoDisponivel(const QString& nome);

// A caption as the user reads it: the "&" of the access key dropped, "&&" shown as "&".
QString LegendaSemAtalho(const QString& caption);

// The keys a document search returns, in the order the pickers give them back.
struct DocumentoEscolhido {
    QString documento{}, serie{}, operacao{}, parceiro{}, filial{}, texto{}, valor{}, data{}, complemento{};
};
// The keys of a payable or receivable instalment (document, partner, sequence, branch).
struct TituloEscolhido {
    QString documento, parceiro, sequencia, filial;
};
// The keys of a cheque (bank, agency, number, sequence).
struct ChequeEscolhido {
    QString banco, agencia, numero;
    int sequencia = 0;
};

// The routines of higher subsystems that lower floors call (the main window calls its owners directly).
// Empty members are not in the module yet: the command that needs one shows the placeholder.
struct TServicosPrincipal {
    // the exit document search of the invoicing floor, for the fiscal rules
    std::function<bool(DocumentoEscolhido& d)> SelecionaDocumentoSaida;
    // the sales floor's payment-term register on a code (quTabVenc), for the finance rules
    std::function<void(const QString& codigo)> LocalizaTabVenc;
    // quReceber on the customer's document with the extra condition, for the fiscal rules
    std::function<void(const QString& cliente, const QString& documento, const QString& condicao,
                       const QString& pedido)>
        CarregaParcelasReceber;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("SelecionaDocumentoSaida", SelecionaDocumentoSaida);
        v("LocalizaTabVenc", LocalizaTabVenc);
        v("CarregaParcelasReceber", CarregaParcelasReceber);
    }
};
TServicosPrincipal& ServicosPrincipal();
