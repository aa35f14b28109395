#pragma once
// What the product centre's listing loaders share: code lists, ranges, the period as parameters, the opening of a
// listing statement with its debug messages, and the report of a failed search.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QElapsedTimer>
#include <QString>
#include <exception>

// A typed list of codes ("'1', '2'") as literals; a list that names none matches nothing ("null").
QString ListaCodigosRelatorio(const QString& texto);
// The series condition of the series label ("Série:" or "Exceto Série:") on the column; "" when blank.
QString SeriesRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna);
// " and coluna >= 'de'" and " and coluna <= 'ate'", each when filled.
QString LimiteRelatorio(const QString& coluna, const QString& de, const QString& ate);
// The seller range, each bound alone, or the typed list when the edit holds one.
QString VendedoresRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna);
// DATAINI at the start of the first day, DATAFIM at 23:59:59 of the last.
void PeriodoRelatorio(db::Query& q, const QDate& de, const QDate& ate);
// Opens and fetches the statement with the debug messages; the count goes to iContSplashForm and the phase alive.
void AbreContandoRelatorio(db::Query& q);
// "Erro ao buscar informações do relatório: " and the translated error; the silent abort stays silent.
void ErroBuscaRelatorio(const std::exception& e);
// A number as its plain text, as the station writes it ("12,5").
QString TextoNumeroRelatorio(double v);
// Every filter of the centre filled, for the tests that prepare the statements.
TFiltrosProdutoRelatorio FiltrosPreenchidosRelatorio();

// A builder's table: its controls off while it lives, then on its first row with the controls back.
class MontagemTabelaRelatorio {
public:
    explicit MontagemTabelaRelatorio(db::DataSet& tabela);
    ~MontagemTabelaRelatorio();
    MontagemTabelaRelatorio(const MontagemTabelaRelatorio&) = delete;
    MontagemTabelaRelatorio& operator=(const MontagemTabelaRelatorio&) = delete;

private:
    db::DataSet& t_;
};

// A phase of a report's assembly ("Aguarde. Consultando Dados do Relatório... ") on the module's progress window:
// inside the centre's assembly it is a second bar under the report's own; a loader run alone shows the window and
// hides it at its end. Each move lets the window repaint and, once the clerk asked to stop, ends the assembly with
// the silent abort, so no half report is left to print. The builders move the innermost phase alive through the
// routines below, which do nothing while no phase lives.
class FaseRelatorio {
public:
    explicit FaseRelatorio(const QString& texto, int total = 0);
    ~FaseRelatorio();
    FaseRelatorio(const FaseRelatorio&) = delete;
    FaseRelatorio& operator=(const FaseRelatorio&) = delete;

    // The text (kept when empty) and the count (kept unless above 0); the bar stays where it was.
    void Atualiza(const QString& texto, int total = 0);
    // One row more; the text when given.
    void Avanca(const QString& texto = {});
    // The bar at the position; the text when given.
    void Posiciona(int posicao, const QString& texto = {});
    static FaseRelatorio* Atual();

private:
    void Move(const QString& texto);
    FaseRelatorio* anterior_;
    bool propria_ = false;     // the phase showed the window
    int nivel_ = 1;
    int total_ = 0;
    int posicao_ = 0;
    QString texto_;
    QElapsedTimer desdeOTexto_;
};

void AtualizaFaseRelatorio(const QString& texto, int total = 0);
void AvancaFaseRelatorio(const QString& texto = {});
void PosicionaFaseRelatorio(int posicao, const QString& texto = {});
