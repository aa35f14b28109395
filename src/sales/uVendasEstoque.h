#pragma once
// The stock update of a sales order: its exit document (header and items) written from the order, the order
// marked done, and the order's commission titles and receivables. Works on the global order and document
// datasets, with or without the order window open.
#include <QString>

struct OpcoesEstoque {
    bool bPerguntar = false;                 // ask "Você deseja atualizar o seu estoque?" first
    bool bSemPerguntaFila = false;           // a queued order leaves the queue without the two questions
    bool bGerarContasReceber = false;        // the document's receivables
    bool bOutrasSaidas = false;              // operation of kind "8", state left as it was
    bool bInformarSerie = false;             // the series asked, numbered after it, the document offered
    bool bDescontoPorItem = false;           // every item needs a discount; AUX2 > 0 gives 100 - AUX2
    bool bEscolherTabela = false;            // the payment-term table chosen
    bool bSemBaixa = false;                  // operation of kind "C" (AOSBP.TXT), no stock write-off
    bool bConferirOperacaoSemBaixa = false;  // the availability check also for an order of kind "C"
    bool bComplementoFaixa = false;          // complementary document by price band
};

// Who asks for the update, and the options each caller sets.
enum class ChamadaEstoque {
    Atualizar,            // the order window's "Atualizar"
    AtualizarOculto,      // its hidden "Atualizar"
    CtrlDois,             // its Ctrl+2
    Pesquisa,             // order and quotation searches, "Atualizar Estoque"
    NotaFiscal,           // invoicing window, "Atualizar Estoque"
    NotaFiscalSerie,      // invoicing window, "Atualizar Estoque (Série)"
    FaixaCliente47,       // complementary document by band, company number 47
    FaixaCliente22,       // the same, company number 22
    Faixa,                // the same, any other company number
};
OpcoesEstoque OpcoesDaChamada(ChamadaEstoque chamada);

// True when the document was written (and the success shown); false when there is nothing to complement or
// the number is empty. A refusal of the checks aborts the caller's action; a failure while writing is shown
// and rolls the document, its items, the order's marks and its titles back as one unit (then aborts).
bool Estoque(const QString& sNumero, const OpcoesEstoque& opcoes);
bool Estoque(const QString& sNumero, bool bPerguntar, bool bSemPerguntaFila, bool bGerarContasReceber,
             bool bOutrasSaidas, bool bInformarSerie, bool bDescontoPorItem, bool bEscolherTabela, bool bSemBaixa,
             bool bConferirOperacaoSemBaixa, bool bComplementoFaixa);

// The order's operation replaced by the kind-"C" operation of "AOSBPV.TXT" (asked and saved there when the
// file holds none); anything but a kind-"C" choice ends silently.
void PVTrocarOperacaoSemBaixa(const QString& sNumero);

namespace estoquevendas {
// The no-deduction operation of the program-folder file (its first line while it names an operation of kind
// "C"), else the one the user picks, written as the file's line when of kind "C"; "" otherwise. `escolhida`
// tells that the search was shown.
QString OperacaoSemBaixa(const QString& arquivo, bool& escolhida);
} // namespace estoquevendas
