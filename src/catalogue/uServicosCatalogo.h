#pragma once
// What the catalogue's windows call of later subsystems. Each member is filled by its owner when the module
// holds it; while a member is empty the caller goes on as the member's comment says.
#include <functional>
#include <memory>

namespace report { class Report; }

struct TServicosCatalogo {
    // The count print's built-in template ("frxContagemVinhos" for the grouped print, else "FrxContagem") with
    // the count's datasets and the company record bound by the names it lists; the caller binds "Contagem
    // Totalizadores" and sets "Agrupamento". While empty the count window prints a layout of its own.
    std::function<std::unique_ptr<report::Report>(bool grupoFornecedor)> RelatorioContagem;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("RelatorioContagem", RelatorioContagem);
    }
};
TServicosCatalogo& ServicosCatalogo();
