#pragma once
// The open sales order as a test hands it to the floors below sales (a memory table in place of the sales part's
// header or items) for the scope; the members found are put back after. A null dataset keeps the member found.
#include "core/uPedidoVendaAberto.h"
#include "platform/db/DataSet.h"

class PedidoAbertoTeste {
public:
    PedidoAbertoTeste(db::DataSet* cabecalho, db::DataSet* itens) : antes_(PedidoVendaAberto())
    {
        if (cabecalho)
            PedidoVendaAberto().Cabecalho = [cabecalho]() -> db::DataSet& { return *cabecalho; };
        if (itens)
            PedidoVendaAberto().Itens = [itens]() -> db::DataSet& { return *itens; };
    }
    ~PedidoAbertoTeste() { PedidoVendaAberto() = antes_; }
    PedidoAbertoTeste(const PedidoAbertoTeste&) = delete;
    PedidoAbertoTeste& operator=(const PedidoAbertoTeste&) = delete;

private:
    TPedidoVendaAberto antes_;
};
