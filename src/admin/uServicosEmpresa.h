#pragma once
// The routines of other subsystems that the company record and its windows call, each empty until its owner
// registers it; a caller that finds one empty shows the placeholder.
#include <QString>
#include <functional>

namespace db { class DataSet; }

struct TServicosEmpresa {
    // The forecast accounts by product origin (cash flow).
    std::function<void()> EspecificarCXPrevisaoPorOrigem;
    // Widens the sales-order number columns, asking its own confirmation.
    std::function<void()> AumentarTamanhoCampoAvec8501;
    // A picture of the record kept in the pictures table (column, key, kind, number, dataset, title).
    std::function<void(const QString& coluna, const QString& chave, const QString& tipo, int numero,
                       db::DataSet* ds, const QString& titulo)>
        InserirImagem;
    // The web page window (address, caption, the information line).
    std::function<void(const QString& endereco, const QString& legenda, const QString& informacao)> SelecionarSite;
    // Copies the chart of accounts of another processing company into the active one; false on failure.
    std::function<bool(int empresaOrigem)> ImportarPlanoContas;
};
TServicosEmpresa& ServicosEmpresa();
