#pragma once
// The checks of a bank record's slip and remittance settings against the rules of its bank. A check never
// refuses anything: it paints the failing fields of its settings page light red and lists one message per
// failure in that page's error list.
#include "platform/db/db.h"
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QPlainTextEdit;
class QWidget;

namespace banco {

// The slip page's controls carry this tag, the remittance page's the other; an error list's tag is its page's
// plus 95.
constexpr int TagConfigBoleto = 5;
constexpr int TagConfigCnab = 6;
constexpr int DistanciaTagErros = 95;
QColor CorMarca();   // red 255, green 85, blue 85

// Where the checks mark and list: the form whose data-aware edits and combos carry the page tags (through the
// dynamic property "tag") and the field they show (through "dataField").
struct AlvoValidacao {
    QWidget* form = nullptr;
    int TagPaginaValidada = 0;                    // the page of the check that ran last (0 before any)
    std::function<bool()> paginaConfigVisivel;    // one of the two settings pages is the shown one
    std::function<void(int tag)> selecionaPagina; // shows the page of the tag, running no check
    QDate hoje = QDate::currentDate();
};

// Reset (every tagged control of the page back to its colour, the page's list cleared) or mark (the controls of
// the column red; a message, when given, added to the list followed by an empty line). Without a form the
// message is shown and the action ends.
void MarcaFundoVermelho(AlvoValidacao& a, const QString& coluna, const QString& mensagem, bool reset);

bool ValidaVazio(const db::DataSet& ds, AlvoValidacao& a, const QString& mensagem, const QString& coluna);
bool ValidaTamanho(const db::DataSet& ds, AlvoValidacao& a, bool noMaximo, const QString& rotulo,
                   const QString& coluna, int n);
bool ValidaInteiro(const db::DataSet& ds, AlvoValidacao& a, const QString& rotulo, const QString& coluna, int n);
bool ValidaReal(const db::DataSet& ds, AlvoValidacao& a, const QString& rotulo, const QString& coluna, int n);

// The checks that apply to the record's bank, as the company's UGBOLETODIFERENTE turns them on.
void ValidaBanco(const db::DataSet& ds, AlvoValidacao& a);

// The error list of a page (tag 5 or 6), nullptr when the form has none.
QPlainTextEdit* ListaErros(QWidget* form, int tagPagina);
// A list's lines, as it holds them.
QStringList LinhasErro(const QPlainTextEdit* lista);

// The checks by name, so that a caller can run one alone.
void ValidaCheck(const QString& nome, const db::DataSet& ds, AlvoValidacao& a);
QStringList NomesChecks();

} // namespace banco
