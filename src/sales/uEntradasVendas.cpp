// The table of the sibling packages' entries used by the sales order.
#include "sales/uEntradasVendas.h"
#include "platform/siblings/Siblings.h"
#include <stdexcept>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>
#include <utility>

namespace vendas {

// Keeps the list of callable entries and routes a call, by entry name, to the package listed
// beside it. ChamaEntrada looks the name up in this table, compares the number of arguments and
// only then hands over to siblings::Call, so an unknown name or a wrong count ends in
// std::invalid_argument before any package is reached. The table is built on first use, and later
// calls return a reference to the same object.
const std::vector<EntradaPacote>& EntradasPacotes()
{
    static const std::vector<EntradaPacote> e{
        {"Mor3Cpr70", "DrvDevVerificarEvento", {"dataset", "evento"}, "nothing"},
        {"Mor3Out70", "ShowJanelaOut", {"janela"}, "the quotation window opens"},
        {"Mor3Out70", "AbreVendaItemMedida", {"pedido", "produto", "sequencia"}, "the measure rows hold the user's measures"},
        {"Mor3Out70", "AbreNotaItemMedida", {"documento", "operacao", "parceiro", "filial", "serie", "produto", "sequencia"},
         "the measure rows hold the user's measures"},
        {"Mor3Out70", "AbrirCotacaoJustificar", {"vendedor", "operador"}, "nothing"},
        {"Mor3Out70", "UltimasCompras", {"pedido", "cliente"}, "nothing"},
        {"Mor3Out70", "AbreNumeroSerie",
         {"produto", "pedido", "ordemCompra", "ordemProducao", "documento", "serie", "operacao", "cliente", "filial",
          "ordemServico", "ordemDevolucao", "itemOrdemProducao", "contrato", "sequenciaComposto", "itemContrato",
          "itemDocumento", "itemPedido", "data", "itemDevolucao", "sequenciaComponente", "composto"},
         "nothing"},
        {"Mor3Prd70", "SelecionaGrade", {"produto", "pedido", "sequencia", "cfop", "local", "valor"}, "nothing"},
        {"Mor3Prd70", "SelecionaArvorePedido", {"pedido", "produto", "sequencia", "valor", "cfop", "local"}, "nothing"},
        {"Mor3Prd70", "PesquisaProdutoLocal", {"produto"}, "nothing"},
        {"Mor3Pro70", "SelecionaComposicaoManual", {"produto", "pedido", "tipo", "valor", "itens", "flag1", "flag2"},
         "nothing"},
        {"Mor3Pro70", "OPInserirNumeroSerie",
         {"ordem", "produto", "quantidade", "zero1", "filial", "zero2", "zero3", "zero4", "zero5", "sequencia"}, "nothing"},
        {"Mor3Fat70", "SelecionaVendaItemComposicao",
         {"produto", "pedido", "tipo", "operacao", "sequencia", "comprimento", "quantidade", "v1", "v2", "v3", "v4", "v5",
          "v6", "v7", "texto", "itens"},
         "the first returned number is the composed unit value"},
        {"Mor3Fat70", "SelecionaVendaItemComposicaoCorrente",
         {"produto", "pedido", "tipo", "sequencia", "valor", "texto", "itens"}, "nothing"},
        {"Mor3Tec70", "AtualizarOSCorrentePecas", {"ordemServico", "tabela", "modo"}, "nothing"},
    };
    return e;
}

QVariant ChamaEntrada(const QString& entrada, QVariantList& argumentos)
{
    // Only the entry name is compared, case included, and the first match wins, so a name must
    // stay unique across all packages in the table.
    for (const EntradaPacote& e : EntradasPacotes())
        if (entrada == QString::fromLatin1(e.entrada)) {
            // The argument names count only by their number: UltimasCompras lists pedido and
            // cliente, so one or three values are refused. A wrong order goes unnoticed here.
            if (argumentos.size() != e.argumentos.size())
                throw std::invalid_argument(("wrong argument count for " + entrada).toStdString());
            return siblings::Call(QString::fromLatin1(e.pacote), entrada, argumentos);
        }
    throw std::invalid_argument(("unknown sales entry " + entrada).toStdString());
}

// Serves a list built in the call itself. Whatever the entry writes back is lost with the local
// copy; a caller that needs it must pass a named list.
QVariant ChamaEntrada(const QString& entrada, QVariantList&& argumentos)
{
    // Being a named variable, the local selects the overload that takes a reference, not this one
    // again.
    QVariantList a = std::move(argumentos);
    return ChamaEntrada(entrada, a);
}

} // namespace vendas
