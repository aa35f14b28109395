#pragma once
// What the grid window's files share: the key rules, the column-button rules and the helpers the actions
// use. Only src/search includes it.
#include "search/uPesquisa.h"
#include <QString>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace db {
class DataSet;
class Query;
}

// The key rules in their order; the first that matches runs. True when one ran.
bool ExecutaRegraTeclaPesquisa(TfmPesquisa& f, int tecla, Qt::KeyboardModifiers modificadores);
// The number of the rule a key would run (1-based), 0 when none; nothing runs.
int RegraTeclaPesquisa(const TfmPesquisa& f, int tecla, Qt::KeyboardModifiers modificadores);
// The column-button rules in their order; answers the number of the rule that ran (0 none).
int ExecutaBotaoColunaPesquisa(TfmPesquisa& f);

// A dataset of the data module or its parts by name (nullptr when none is registered).
db::DataSet* DataSetPesquisa(const QString& nome);
// The routine of a later subsystem is missing: traced and told, nothing changes.
void RotinaAusente(const QString& rotina);
// Edit state before a write: always, or only when the row is browsing.
void EditaSeNavegando(db::DataSet& ds);
// Text of a status panel, "" when the window has no such panel.
QString TextoPainel(const TfmPesquisa& f, int painel);
void DefineTextoPainel(TfmPesquisa& f, int painel, const QString& texto);

// The serial-number switch of the window: a new list of the same query in the window (Part of the key rules).
void TrocaListaNumeroSerie(TfmPesquisa& f, const QStringList& linhas, const QString& textoPainel,
                           void (TfmPesquisa::*duploClique)(), const QString& tituloColuna, const QString& campoColuna);

// The statement that copies a product's customer prices to another product (the target's bands are kept).
QString InstrucaoCopiaPrecosCliente(const QString& origem, const QString& destino, const QString& colunas);
// The order-items statement of the delivery date, up to the date literal.
QString InstrucaoItensEntrega();

// ---- the pickers and registers that set up the window: one description each, applied by one opener

// The shared window while one routine shows it; the previous one comes back afterwards (a kind that
// releases itself is gone already when the routine ends).
class JanelaDaLista {
public:
    JanelaDaLista();
    ~JanelaDaLista();
    TfmPesquisa& operator*() const { return *janela_; }
    TfmPesquisa* operator->() const { return janela_; }
    bool Viva() const { return !janela_.isNull(); }

private:
    TfmPesquisa* anterior_;
    QPointer<TfmPesquisa> janela_;
};

enum TOpcaoColuna : unsigned {
    colOculta = 1,
    colSomenteLeitura = 2,
    colBotao = 4,          // the ellipsis button of the column rules
};

struct TColunaJanela {
    const char* campo;      // "" for a column without field
    const char* titulo;
    int largura = -1;
    unsigned opcoes = 0;
    QStringList lista = {};   // pick list (the field keeps the first character)
};

struct TPainelJanela {
    int largura;   // -1 keeps the panel's
    const char* texto;
};

enum TOpcaoJanela : unsigned {
    janSomenteLeitura = 1,    // no editing, whole rows, as the read-only pickers have it
    janMultiSelecao = 2,
    janPopupGeral = 4,        // the data module's general popup (new, save, cancel, delete)
    janPopupSeleciona = 8,    // the window's own "Selecionar"
};

struct TJanelaGrade {
    TTipoPesquisaDinamica tipo;
    QString titulo;
    int largura = 0;                      // client width; 0 keeps the window's
    unsigned opcoes = 0;
    std::vector<TColunaJanela> colunas = {};
    std::vector<TPainelJanela> paineis = {};   // panel 0 first; more are added
    const char* layout = nullptr;         // grid layout loaded before the window shows
};

// Sets the window up as described, over the dataset (nullptr: the window's memory table).
void MontaJanelaGrade(TfmPesquisa& f, const TJanelaGrade& d, db::DataSet* ds);
// The seven day texts of the week pick lists.
const QStringList& DiasDaSemana();

