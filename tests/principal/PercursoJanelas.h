#pragma once
// The walks over every window share these: the windows and boxes they open, the boxes that only a fault gives,
// and the keys that type a valid value of a field's kind into its control.
#include "CaixasJanelas.h"
#include "platform/db/Field.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace test {

// What kind of value the walk typed where a box came up: a refusal saying it is no date, or no number, is a fault
// only where the walk typed a date, or a number.
enum class Tipado { Nada, Numero, Data };

// A box that only a fault gives for a valid value: the data layer's words (in English or translated) or a
// control refusing what its field holds.
bool BoxDeFalha(const QString& texto, Tipado tipado);

// What to type into a control and how to tell that it arrived.
struct Digitacao {
    QString teclas;                               // typed into the control as it stands
    std::function<QString(db::Field&)> guardado;  // "" when the field holds the value, else what it holds
    std::function<QString(db::Field&)> mostrado;  // "" when the control shows it back, else what it shows
};
// A valid value of the field's kind (its mask, its size, a CPF, CNPJ, postal code, phone or e-mail where its name
// says so, the walk's date and time) and how to tell it arrived.
Digitacao DigitacaoDe(QWidget* controle, db::Field& f);
// A walk that saves records asks for a new valid CPF and CNPJ at each one (registers refuse a repeated one); the
// typing walk keeps the same.
void DocumentosDistintos(bool sim);

} // namespace test
