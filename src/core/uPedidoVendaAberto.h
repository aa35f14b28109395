#pragma once
// The sales order open in the sales part, as the floors below sales read it: its header (AVEC8501) and its items
// (AVEC85IT). The sales part fills the members when it is created and empties them at its end; while they are
// empty there is no open order to read.
#include <functional>

namespace db { class DataSet; }

struct TPedidoVendaAberto {
    std::function<db::DataSet&()> Cabecalho, Itens;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("Cabecalho", Cabecalho);
        v("Itens", Itens);
    }
};
TPedidoVendaAberto& PedidoVendaAberto();

// The open order's header and items, or nullptr without the sales part.
db::DataSet* PedidoVendaCabecalho();
db::DataSet* PedidoVendaItens();
