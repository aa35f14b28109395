#pragma once
// The prints of the partner register and the seller's flex account: the listing of the loaded partners, the
// partner card, the flex report of a period with the balance brought forward, and the balance correction.
#include "platform/report/Report.h"
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace db { class DataSet; class Query; }
class TqrRelatorio;

// "Relatório de Fornecedores" over the loaded partners: code, name, kind, phone, tax number, e-mail.
std::unique_ptr<TqrRelatorio> RelatorioListagemFornecedores(db::DataSet& prestador);

// The card of the current partner: Letter, portrait, Arial 10; the framed title and the two-column detail.
class TqrFornecedorImpressao final : public report::Report {
public:
    explicit TqrFornecedorImpressao(db::DataSet& prestador);
};
// The card previewed in the program's viewer.
void ImprimeCadastroFornecedor(db::DataSet& prestador);

// The flex balance of a seller brought forward to a start: the walk from the last adjustment before it.
double SaldoAnteriorTabelaFlex(const QString& vendedor, const QDateTime& inicio);
// "Relatório de Vendas Flex" of the open quVendaItemDS, with the brought-forward balance and the footer.
std::unique_ptr<TqrRelatorio> RelatorioVendasFlex(db::DataSet& flex, db::DataSet& prestador, double saldoAnterior);
// "Verificar Tabela Flex": the two date prompts, the entries of the period and the report.
void RelatorioTabelaFlex(db::Query& prestador);
// The double click on "Saldo": the release password, the new balance and the adjustment entry.
void AcertaSaldoTabelaFlex(db::Query& prestador);

namespace parceiros {
// Writes one flex entry and the seller's new balance (the stored balance plus the credit minus the debit,
// never below 0), committed; nothing when a product "ACERTO" is registered without its flex flag "S".
void InsereTabelaFlex(const QString& tipo, const QString& pedido, const QString& item, const QString& vendedor,
                      const QString& produto, double credito, double debito, double valor, double desconto,
                      double descontoPercentual);
} // namespace parceiros
