#pragma once
// The card receivables by brand, with no window: the search statement of the control's filters, and the
// settlement (with or without cash entries) and its undo over the rows of that search.
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include <QDate>
#include <QList>
#include <QString>

namespace bandeira {

// The filters of the card control as the user typed them.
struct FiltroBandeira {
    QString filial, bandeira, centroCusto, tipoPagamento;   // lists of codes, "'01','02'"
    QDate emissaoInicial, emissaoFinal, vencimentoInicial, vencimentoFinal, pagamentoInicial, pagamentoFinal;
    QString situacao;                                        // "", "Aberto", "Pago"
    QString tipoDocumento;                                   // an item of the list, "CC - Cartão Crédito"
};

// Puts the search of the filters into the query (statement and bound values), closed.
void MontaPesquisaBandeira(db::Query& q, const FiltroBandeira& f);

// How a settlement dates the rows: by each row's own due date, or on one date.
struct OpcoesBaixaBandeira {
    bool porVencimento = true;
    QDate data;                  // the settlement date when not by due date
    bool comCaixa = false;       // cash entries on the account below
    QString conta;
};

// Settles the rows of the search (the selected ones when selecionados is given), each row one unit with its
// instalment, card rows, forecasts, cash entries and audit rows. The first failure undoes its row, shows
// its message and ends the run (earlier rows stay settled).
void BaixaBandeira(db::DataSet& consulta, const OpcoesBaixaBandeira& opcoes, const QList<db::Bookmark>* selecionados);
// Undoes the settlement of the rows that were settled, each one unit; rows never settled are skipped.
void DesfazBaixaBandeira(db::DataSet& consulta, const QList<db::Bookmark>* selecionados);

} // namespace bandeira
