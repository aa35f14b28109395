#pragma once
// The statements a window or a routine builds from its options, registered by their owner with the builder of
// the texts its default options give: the test that prepares every statement of the module on a new database
// reads them (nothing else does). A builder runs with the session open.
//
//   static const RegistroInstrucoes r{"TfmPesquisaVendas", [] { return QStringList{MontaSQLPedidos({})}; }};
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

using MontagemInstrucoes = std::function<QStringList()>;

void RegistrarInstrucoes(const QString& origem, MontagemInstrucoes montar);
// In registration order.
std::vector<std::pair<QString, MontagemInstrucoes>> InstrucoesRegistradas();

struct RegistroInstrucoes {
    RegistroInstrucoes(const QString& origem, MontagemInstrucoes montar)
    {
        RegistrarInstrucoes(origem, std::move(montar));
    }
};
