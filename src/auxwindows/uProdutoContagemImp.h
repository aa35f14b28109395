#pragma once
// "Relatório de Contagem do Estoque": the sheet of a count to be filled in by hand (or with the first three
// counts in composed mode), and the synchronisation report with the stock, the counted quantity and the
// difference of every listed product.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>
#include <QStringList>

class TqrProdutoContagemImp final : public report::Report {
public:
    TqrProdutoContagemImp();
    db::Query quContImp, quContItImp;
    // The sheet of the count: its header and items; "Documento inválido!" for a blank number.
    void PreparaContagem(const QString& contagem);
    // The synchronisation list with the nine figures' texts; rows of groups outside inventory left out when
    // `apenasInventario`.
    void PreparaSincronia(db::DataSet& lista, const QStringList& figuras, bool apenasInventario);

private:
    bool simples_ = false, sincronia_ = false, apenasInventario_ = false;
    double qtde_[3] = {0, 0, 0};
    bool temQtde_[3] = {false, false, false};
    void QuantidadesProduto();
};

// Previews the count sheet of a count.
void ImprimeContagem(const QString& contagem);
// Previews the synchronisation report of a computed list.
void ImprimeSincroniaContagem(db::DataSet& lista, const QStringList& figuras, bool apenasInventario);
