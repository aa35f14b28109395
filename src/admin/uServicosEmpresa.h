#pragma once
// The routines of higher floors that the company record and its windows call, filled by their owners when the
// session starts; a caller that finds one empty (a test that emptied it) shows the placeholder.
#include <QString>
#include <functional>


struct TServicosEmpresa {
    // The forecast accounts by product origin (cash flow).
    std::function<void()> EspecificarCXPrevisaoPorOrigem;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("EspecificarCXPrevisaoPorOrigem", EspecificarCXPrevisaoPorOrigem);
    }
};
TServicosEmpresa& ServicosEmpresa();
