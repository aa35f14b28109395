#pragma once
// What the registers' areas of the auxiliary data module share: their fields as rows, the datasets placed on the
// main connection, the key drawn when the row is saved, and the current value of a dataset found by name.
#include "auxiliary/uDmOutCampos.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QueryOut;

// A dataset declared in the module's header runs on the main connection and transaction.
void ConectaQueryOut(db::Query& q);
// A new row's key is drawn again when it is saved (the value set on the new row is provisional); when another
// station took it meanwhile, it is drawn once more, then "Código já utilizado por outro usuário. Grave
// novamente.". Call after the dataset's own BeforePost is set.
void NumeraNaGravacao(db::Query& q, std::function<void(db::DataSet&)> numerar);
// The field of the current row of the dataset registered under that name; null when it is missing, closed or
// empty.
QVariant ValorCorrenteOut(const QString& dataset, const QString& campo);
// The same of a dataset at hand (null without it).
QVariant ValorCorrenteOut(db::DataSet* ds, const QString& campo);
// "[" + routine + "] Erro: " diagnostics are shown only while the SQL-error switch is on.
void AvisaErroSQLOut(const QString& texto);
// The after-post rule quVendasCotado and quNCM share (between the family's commit and its hook): under
// VE2MEDIDAS "I" the picture-sale detail window, when open, shows the current item again.
void AposGravarVendasCotado();
// The picture-sale detail window shows the current order item (created when asked); a trace line while the
// window is not in the module.
void MostraVendaItemCorrenteOut(bool criar);
