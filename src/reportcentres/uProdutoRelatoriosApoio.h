#pragma once
// What the product centre's listing loaders share: code lists, ranges, the period as parameters, the opening of a
// listing statement with its debug messages, and the report of a failed search.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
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
// Opens and fetches the statement with the debug messages; the count goes to iContSplashForm and the progress.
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
