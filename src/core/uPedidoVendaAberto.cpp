// The open sales order's datasets, as the sales part hands them down.
#include "core/uPedidoVendaAberto.h"

TPedidoVendaAberto& PedidoVendaAberto()
{
    static TPedidoVendaAberto p;
    return p;
}

db::DataSet* PedidoVendaCabecalho()
{
    const TPedidoVendaAberto& p = PedidoVendaAberto();
    return p.Cabecalho ? &p.Cabecalho() : nullptr;
}

db::DataSet* PedidoVendaItens()
{
    const TPedidoVendaAberto& p = PedidoVendaAberto();
    return p.Itens ? &p.Itens() : nullptr;
}
