#pragma once
// What the purchasing files share (not for other folders): the wiring of each dataset and small helpers.
#include "products/dmCompras.h"
#include <QString>

namespace compras {

void LigarCompra(TdmCompras& m);
void LigarCompraItem(TdmCompras& m);
void LigarSolicitacao(TdmCompras& m);
void LigarCotacao(TdmCompras& m);
// The item statement without its condition ("item" is ACOC80IT).
QString SelecaoItens();

QString Opcao(const char* parametro);                  // the company parameter, trimmed and upper-cased
double Numero(db::DataSet& ds, const char* campo);
int Pedido(db::DataSet& ds);                           // NUMERO_PEDIDO, 0 when empty
bool Editando(db::DataSet& ds);                        // in edit or insert
// The text of "lock after approval" (header and items).
QString MensagemBloqueioAprovada();

} // namespace compras
