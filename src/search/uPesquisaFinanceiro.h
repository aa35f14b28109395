#pragma once
// The finance editors and lists on the grid window: the cash-flow forecast of a record and the titles that
// use a forecast account; the other values of a title, the payment forms of a bank account, the bank options
// of a customer, the fixed due days of a payment-term table and the items behind a receivable. The datasets
// belong to their owners, who register their loaders in the search services.
#include <QString>

namespace db {
class DataSet;
}

// Loads the forecast of the caller's current record of that kind and shows it; true when closed with OK.
bool SelecionaCXPrevisao(const QString& tipo, db::DataSet* ds);
// Shows the loaded forecast with the kind's columns; receivables and payables insist on cost centres when
// the company requires them. True when the window last closed with OK.
bool CXPrevMostraJanelaPrevisao(const QString& tipo, const QString& sufixo);
// The receivables (or payables, kind "P") whose forecast uses the cash-flow account.
void MostraContasPrevisionadas(const QString& tipo, const QString& conta, const QString& filial, const QString& data1,
                               const QString& data2);

void SelecionaContaVal(const QString& documento, const QString& emitente, const QString& filial,
                       const QString& sequencia, const QString& tipo);
void MostrarBancoFormasPagamento(db::DataSet& formas);
void MostraOpcoesBancariasEspecificas(const QString& identificador, const QString& codigo);
bool TVAbreCadastroDiasFixos(const QString& tabela);
void AbreItensContaReceber(const QString& documento, const QString& cliente, const QString& filial, QString serie);
