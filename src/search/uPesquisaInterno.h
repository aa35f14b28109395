#pragma once
// What the grid window's files share: the key rules, the column-button rules and the helpers the actions
// use. Only src/search includes it.
#include "search/uJanelaGrade.h"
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

// The seven day texts of the week pick lists.
const QStringList& DiasDaSemana();

