#pragma once
// The stock update of a sales order and of a quotation, one road for both: the checks write nothing (every
// refusal aborts the caller's action); the exit document, its items, the origin's marks and the titles are one
// unit; what reads the committed rows follows the commit. Each origin gives its datasets, tables and ways as
// data, and fills the few hooks where it does work of its own.
#include "sales/uVendasEstoque.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace db {
class Query;
}
struct ItemPedidoEntregue;

namespace estoquesaida {

// What the checks settle for the unit.
struct Preparo {
    QString numero, serie, operacao, tipoOperacao, tabela, filial, cliente, vendedor, parcial;
    bool soImediatos = false, comissoes = false, aproveitarSimulacao = false, gerarReceber = false;
    QString clienteRepresentada;
    double comissaoVendedor = 0, comissaoRepresentada = 0;
    int revisao = -1;   // the quotation's revision the update takes; -1 for a sales order
};

// A refusal inside the unit: the unit goes back and the refusal's text is the failure's cause.
struct RecusaNaUnidade : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the update reads from, and what it does its own way.
struct Origem {
    Origem(const char* rotina_, const char* pontoUnidade_, db::Query& cabecalho_, db::Query& itens_,
           const char* tabelaCabecalho_, const char* tabelaItens_, const char* textoNumeroInvalido_)
        : rotina(rotina_), pontoUnidade(pontoUnidade_), cabecalho(cabecalho_), itens(itens_),
          tabelaCabecalho(tabelaCabecalho_), tabelaItens(tabelaItens_), textoNumeroInvalido(textoNumeroInvalido_)
    {
    }
    const char* rotina;                   // the trace tag and the error log's routine
    const char* pontoUnidade;             // the unit's savepoint
    db::Query& cabecalho;
    db::Query& itens;
    const char* tabelaCabecalho;          // AVEC8501, AVEC85OR
    const char* tabelaItens;              // AVEC85IT, AVEC85ORIT
    const char* textoNumeroInvalido;      // the number that is no number: "Número do pedido não numérico: "
    bool parametrosAparados = false;      // company settings read trimmed
    bool totalAntesDaUnidade = false;     // "Valor Inválido" on the header's total before anything is written
    bool conferirSimulacao = false;       // the saved simulation checked against the header
    bool conferirAtraso = false;          // PVATRASOCLIENTE "F": the customer's overdue block
    QStringList simulacaoAproveitada;     // the CRSALVASIMULA values that take the saved simulation over
    bool aproveitarAposUnidade = false;   // taken over after the unit returns, not as the commit's first action
    bool numeroPeloPVNUMERO = false;      // PVNUMERO "F", "3", "I", "L" number the document after the highest
    bool numeroSoDigitos = false;         // the document number from the origin's number without its letters
    bool ordemProducaoDaOrigem = false;   // the items carry the production order made from the origin
    bool referenciaDoItem = false;        // the items carry the referenced document and series
    bool cfopDaOperacao = false;          // an item without CFOP takes the operation's code
    bool ipiNaColunaExtra = false;        // TOTAL_IPI_ITEM written from the item's IPI value
    bool comissaoEmSeisDigitos = false;   // the commission titles' document: "0" + number, last six digits
    bool comissaoNaTabelaEscolhida = false;   // the payable commission on the table chosen, not the header's
    bool comissaoCreditoDoCabecalho = false;  // the receivable commission's credit from VECREDITO (else yes)
    bool gravarPontuacao = false;         // the customer's loyalty points once the update is done
    bool avisoSucessoPorEmpresa = false;  // companies 34 and 37 are not told of the success

    std::function<int()> revisaoConferida;       // before the stock check: the revision the update takes
    std::function<void()> carregaParaConferir;   // the header and items the checks read
    std::function<void()> validaNumerosSerie;    // UGNSPORUNIDADE "F" or "L"
    std::function<void()> retiraDaFila;          // the origin leaves the print queue (both questions answered)
    std::function<void()> abreItens;             // the items the unit writes, before they are fetched
    std::function<void()> aposCabecalho;         // inside the unit, once the header is posted
    // inside the unit, the document's total known: the origin marked as updated
    std::function<void(const Preparo& p, const QString& documento)> marcaOrigem;
    std::function<void(double totalDocumento)> confereTotal;   // inside the unit, before the titles
    // inside the unit, once the origin is marked: its items marked as delivered by the document (a held item
    // row undoes the update, as the document's own lines do)
    std::function<void(const Preparo& p, const QString& documento, const std::vector<ItemPedidoEntregue>& entregues)>
        marcaItens;
    std::function<void()> recarregaAoFim;                          // the origin shown again, success or not
    std::function<void(const QString& numero)> trocaOperacaoSemBaixa;   // PVBAIXARIMPRIMIR "T"
    std::function<void(const Preparo& p, const QString& documento)> aposAtualizar;   // after the success notice
};

// True when the document was written (and the success shown); false when there is nothing to complement or the
// number is empty.
bool Atualiza(const Origem& origem, const QString& numero, const OpcoesEstoque& opcoes);

// The kind (TIPO_OP) of an operation code; "" for none.
QString TipoOperacao(const QString& codigo);
} // namespace estoquesaida
