#pragma once
// A register window of one kind: the register's form fixed to that kind, so that each kind is a window class of
// its own (its menu item, its global, its saved layout) without writing the constructor again.
#include <QWidget>

namespace parceiros {

template <class Cadastro, auto tipo>
class JanelaDoTipo : public Cadastro {
public:
    explicit JanelaDoTipo(QWidget* parent = nullptr) : Cadastro(tipo, parent) {}
};

} // namespace parceiros
