#pragma once
// What the standard and the quotation prints share inside the sales folder.
#include "platform/report/Report.h"
#include <QString>
#include <span>

namespace db { class DataSet; }

namespace impressaovendas {

// The text of an observation row of the orders (AUGC70OB kind "V"); "" when there is none.
QString ObservacaoVenda(const QString& codigo, int sequencia);
// The order's observation text (AVEC85VO).
QString TextoObservacaoPedido(const QString& numero);
// The collection pack label of an item code "COL…": n + " volumes x " + the unit value ÷ n in `mascara`, with
// n the products packed under characters 4 to 6 of the code; "" for another code or when no product is.
QString RotuloVolumesColecao(const QString& codigo, double valorUnitario, const QString& mascara);
// The item's description by the company options, in turn: `descricao`, the commercial description, the item's
// remark for the generic product, description and complement, the customer's own description.
QString DescricaoItemImpressao(const QString& produto, const QString& descricao, const QString& comercial,
                               const QString& complemento, const QString& observacao, const QString& cliente);
// A company option, trimmed ("" while no company record is open).
QString OpcaoEmpresa(const char* coluna);

// A column of the item lines: its title label, its text label, the title's caption, left and width (mm).
struct ColunaItem {
    const char* titulo;
    const char* texto;
    const char* caption;
    double left, width;
    report::HAlign alinhamento;
};
// Each column's bold title on the title band and its empty text on the item band, in the column's alignment.
void AdicionaColunasItens(report::Band& titulos, report::Band& itens, std::span<const ColunaItem> colunas);

} // namespace impressaovendas
