#pragma once
// The uses of the grid window (TfmPesquisa) and what each one does differently: one row per kind with its
// name, its openers, who frees the window and the layout names of close and title click.
#include <QString>
#include <cstdint>

enum TTipoPesquisaDinamica : std::uint8_t {
    tpdComposicaoGenerica, tpdComposicaoManual, tpdProdutoQuantidade, tpdProdutoQuantidadeCusto, tpdProdutoGrade,
    tpdProdutoAplicacao, tpdPesquisaClientePedido, tpdNumeroSerie, tpdPedidoPendenteCliente, tpdCadastroListagem,
    tpdProdutoXCliente, tpdClienteXProduto, tpdCidadesXTransportadoras, tpdDraveCreator, tpdAbreContato,
    tpdAbreContatoNegocio, tpdItemVerificacao, tpdItemVerificacaoCad, tpdRamoContato, tpdCXPrevisao,
    tpdSelecionaItemVenda, tpdCPPagamentoFixo, tpdEtiquetaProduto, tpdNCM, tpdContatoVisita, tpdAgendaVendedor,
    tpdAgendaFeriado, tpdOperacaoUF, tpdVeiculoKM, tpdEquipamentoCliente, tpdOperacaoProduto,
    tpdContratoItemDetalhe, tpdComprasItemFilial, tpdPesquisaContasPrevisao, tpdControleTarefaChave,
    tpdCRVendedorAtrasado, tpdNumeroSerieNF, tpdPesquisaEquipamentoCliente, tpdMostraSQL, tpdOSAndamentoDefeito,
    tpdOrcamentosVencidos, tpdProdutoXFornecedor, tpdDefeitoItem, tpdOSPendente, tpdOSInacabadaTecnico,
    tpdBancoFormasPagamento, tpdContContrato, tpdCadastroRapido, tpdFranquiaPorGrupoContrato,
    tpdOpcoesBancariasEspecificas, tpdClientesXTabelasVencimento, tpdNSLoteAcertoConsignacao, tpdAmbientesCad,
    tpdAmbientesPed, tpdFaixaValorIntervaloCEP, tpdUltimasCompras, tpdRegraXncm, tpdProdutoCaracteristica,
    tpdProdutoTipoCaracteristica, tpdDocumentosReferenciados, tpdSelecionaLote, tpdCBQ, tpdLoteCompGenerica,
};
inline constexpr int QuantidadeTiposDinamicos = tpdLoteCompGenerica + 1;

// Who frees the window once it has closed.
enum class TLiberacao {
    Chamador,         // the opener, after its modal loop
    Propria,          // the window itself (deferred), clearing fmPesquisa when it is the one held there
    SemprePropria,    // the same, whatever other rule applies
};

// What a double click on a row does (the flag rule of bMovimentoRamo sits between the groups: the kinds
// that act before it win over the flag, the later ones lose to it).
enum class TDuploClique {
    Nada,
    ObservacaoReceber,    // the receivable's remark editor; the window stays
    ContatoVisita,        // new company customer, loaded from quAux, tag 1
    Seleciona,            // mrOk
    SelecionaSemEditor,   // mrOk unless a cell editor is open
    PedidoCliente,        // loads the row's sales order and closes
    SelecionaAposRamo,    // mrOk, after the branch-of-activity flag
    UltimasCompras,       // value and quantity into the open order item, mrOk
};

// Behaviour switches of a kind.
enum TComportamento : unsigned {
    cmpNenhum = 0,
    cmpSemNome = 1,            // RetornaTipo is empty: no window layout, no developer tool
    cmpParaAoPostar = 2,       // close stops after the post: the opener reads the memory table
    cmpReabreAoMostrar = 4,    // the grid's dataset is closed and opened again on show
    cmpTagAoFechar = 8,        // close sets the tag to 1 and stops there
};

struct TTipoDinamico {
    TTipoPesquisaDinamica tipo;
    const char* nome;                 // as RetornaTipo gives it
    TLiberacao liberacao;
    TDuploClique duploClique;
    unsigned comportamento;
    const char* gradeFechamento;      // grid layout saved by close (the list kind adds its dataset's name)
    const char* gradeFechamentoFinal; // grid layout saved by the last close step
    const char* janelaFechamento;     // window layout saved by close under this name
    const char* gradeTitulo;          // grid layout of the title click (none: the generic title click)
    const char* abridores;            // who opens the window with the kind
};

// The row of a kind (every value of the enumeration has one).
const TTipoDinamico& TipoDinamico(TTipoPesquisaDinamica tipo);
// "tpdCadastroRapido" -> the kind; false when no kind has that name.
bool TipoDinamicoPorNome(const QString& nome, TTipoPesquisaDinamica& tipo);
