/*
 * Keeps the constant behaviour table of the grid window's kinds and offers two ways into it.
 * TipoDinamico uses the enumeration value as the index, so a row's position is its key and the
 * table's order matters. TipoDinamicoPorNome instead searches the names and gives back the kind,
 * which can then be passed to TipoDinamico for the full row. Nothing here acts on a row: release,
 * double click, behaviour flags and layout names are plain data for the caller to apply. The table
 * is never written after it is built, so the lookups share no changing state and need no order of
 * calls.
 */
#include "search/uPesquisaTipos.h"
#include <QLatin1String>
#include <QString>
#include <iterator>

namespace {

using L = TLiberacao;
using D = TDuploClique;

// In the enumeration's order; a test checks that each row stands at its kind's value.
const TTipoDinamico tiposDinamicos[] = {
    {tpdComposicaoGenerica, "tpdComposicaoGenerica", L::Chamador, D::Seleciona, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaComposicaoGenerico and every opener that sets no kind"},
    {tpdComposicaoManual, "tpdComposicaoManual", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     "fmPesquisa_Composicao_Manual", "sibling packages"},
    {tpdProdutoQuantidade, "tpdProdutoQuantidade", L::Propria, D::SelecionaSemEditor, cmpNenhum, nullptr, nullptr, nullptr,
     "fmPesquisa_ProdQtde", "SelecionaProdutoQuantidade, SelecionaProdutoDescAlt"},
    {tpdProdutoQuantidadeCusto, "tpdProdutoQuantidadeCusto", L::Propria, D::Seleciona, cmpNenhum, nullptr, nullptr, nullptr,
     "fmPesquisa_ProdQtdeCusto", "SelecionaProdutoQuantidadeCusto"},
    {tpdProdutoGrade, "tpdProdutoGrade", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, "fmPesquisa_ProdGrade",
     "MostrarGradeJanela"},
    {tpdProdutoAplicacao, "tpdProdutoAplicacao", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarProdutoAplicacao"},
    {tpdPesquisaClientePedido, "tpdPesquisaClientePedido", L::Propria, D::PedidoCliente, cmpNenhum, nullptr, nullptr, nullptr,
     "fmPesquisa_ClientePedido", "SelecionaVendasRapidaClientes"},
    {tpdNumeroSerie, "tpdNumeroSerie", L::Chamador, D::Nada, cmpReabreAoMostrar, nullptr, nullptr, nullptr, nullptr,
     "AbreNumeroSerie, TdmOut.CarregaNumeroSerieAcerto"},
    {tpdPedidoPendenteCliente, "tpdPedidoPendenteCliente", L::Propria, D::Seleciona, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "SelecionaPedidosPendentesCliente"},
    {tpdCadastroListagem, "tpdCadastroListagem", L::Propria, D::Nada, cmpNenhum, "dbgdListaGeral", nullptr, nullptr, nullptr,
     "AbreCadastroListagem, AbreCadastroListagemPesquisa"},
    {tpdProdutoXCliente, "tpdProdutoXCliente", L::Propria, D::Nada, cmpNenhum, "dbgdPesquisa_ProdCli", nullptr, "Prod_Cli",
     nullptr, "SelecionaDescontoProdutoCliente"},
    {tpdClienteXProduto, "tpdClienteXProduto", L::Propria, D::Nada, cmpNenhum, "dbgdPesquisa_CliProd", nullptr, "Prod_Cli",
     nullptr, "SelecionaDescontoProdutoCliente"},
    {tpdCidadesXTransportadoras, "tpdCidadesXTransportadoras", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "MontarCadastroCidadesXTransportadoras"},
    {tpdDraveCreator, "tpdDraveCreator", L::Propria, D::Seleciona, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "AbrePesquisaDraveCreator"},
    {tpdAbreContato, "tpdAbreContato", L::Chamador, D::SelecionaSemEditor, cmpNenhum, "dbgdPesquisa_ContatoPessoal", nullptr,
     nullptr, nullptr, "AbreContato, AbreContatoSelecao"},
    {tpdAbreContatoNegocio, "tpdAbreContatoNegocio", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "AbreContatoNegocio"},
    {tpdItemVerificacao, "tpdItemVerificacao", L::Propria, D::Seleciona, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaItemVerificacao"},
    {tpdItemVerificacaoCad, "tpdItemVerificacaoCad", L::Propria, D::Nada, cmpReabreAoMostrar, nullptr, nullptr, nullptr,
     nullptr, "ShowJanelaOut"},
    {tpdRamoContato, "tpdRamoContato", L::SemprePropria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaRamoContato"},
    {tpdCXPrevisao, "tpdCXPrevisao", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaContaVal, CXPrevMostraJanelaPrevisao"},
    {tpdSelecionaItemVenda, "tpdSelecionaItemVenda", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "RetornaItemSelecionado"},
    {tpdCPPagamentoFixo, "tpdCPPagamentoFixo", L::SemprePropria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     "dbgdPesquisa_CPPagamentoFixo", "TfmPrincipal.MontarCadastroPagamentosFixos"},
    {tpdEtiquetaProduto, "tpdEtiquetaProduto", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "sibling packages"},
    {tpdNCM, "tpdNCM", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr, "sibling packages"},
    {tpdContatoVisita, "tpdContatoVisita", L::Chamador, D::ContatoVisita, cmpTagAoFechar, nullptr, nullptr, nullptr, nullptr,
     "TfmClienteContatoVisita"},
    {tpdAgendaVendedor, "tpdAgendaVendedor", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaAgendaVendedor"},
    {tpdAgendaFeriado, "tpdAgendaFeriado", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaAgendaFeriado"},
    {tpdOperacaoUF, "tpdOperacaoUF", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr, "ShowJanelaOut"},
    {tpdVeiculoKM, "tpdVeiculoKM", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "AbreMovimentoKMVeiculo"},
    {tpdEquipamentoCliente, "tpdEquipamentoCliente", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "sibling packages"},
    {tpdOperacaoProduto, "tpdOperacaoProduto", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "ShowJanelaOut"},
    {tpdContratoItemDetalhe, "tpdContratoItemDetalhe", L::SemprePropria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     "dbgdPesquisa_ContratoItemDetalhe", "sibling packages"},
    {tpdComprasItemFilial, "tpdComprasItemFilial", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     "dbgdPesquisa_ComprasItemFilial", "AbreCompraItemFilial"},
    {tpdPesquisaContasPrevisao, "tpdPesquisaContasPrevisao", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "MostraContasPrevisionadas"},
    {tpdControleTarefaChave, "tpdControleTarefaChave", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarControleTarefasTabelaComChave, MostrarControleTarefasTabelaComFuncao"},
    {tpdCRVendedorAtrasado, "tpdCRVendedorAtrasado", L::Chamador, D::ObservacaoReceber, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "VerificaVendedorContasReceber"},
    {tpdNumeroSerieNF, "tpdNumeroSerieNF", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "InformaNumeroSerieNF"},
    {tpdPesquisaEquipamentoCliente, "tpdPesquisaEquipamentoCliente", L::Chamador, D::Seleciona, cmpNenhum, nullptr, nullptr,
     nullptr, nullptr, "sibling packages"},
    {tpdMostraSQL, "tpdMostraSQL", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr, "sibling packages"},
    {tpdOSAndamentoDefeito, "tpdOSAndamentoDefeito", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "sibling packages"},
    {tpdOrcamentosVencidos, "tpdOrcamentosVencidos", L::Chamador, D::SelecionaAposRamo, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "VerificaVendedorOrcamentosPendentes"},
    {tpdProdutoXFornecedor, "tpdProdutoXFornecedor", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MontarProdutoFornecedor"},
    {tpdDefeitoItem, "tpdDefeitoItem", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     "dbgdPesquisa_SelecionaDefeitoItem", "sibling packages"},
    {tpdOSPendente, "tpdOSPendente", L::Chamador, D::SelecionaAposRamo, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "VerificaOrdemServicoPendente"},
    {tpdOSInacabadaTecnico, "tpdOSInacabadaTecnico", L::Chamador, D::SelecionaAposRamo, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "VerificaOrdemServicoInacabadaTecnico"},
    {tpdBancoFormasPagamento, "tpdBancoFormasPagamento", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarBancoFormasPagamento"},
    {tpdContContrato, "tpdContContrato", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "SelecionaContadoresContrato"},
    {tpdCadastroRapido, "tpdCadastroRapido", L::Chamador, D::Nada, cmpNenhum, nullptr, "dbgdPesquisa_ProdPreCadastro",
     nullptr, nullptr, "InserirCadastroRapido"},
    {tpdFranquiaPorGrupoContrato, "tpdFranquiaPorGrupoContrato", L::Chamador, D::Nada, cmpNenhum, nullptr, nullptr, nullptr,
     nullptr, "FranquiaPorGrupoContrato"},
    {tpdOpcoesBancariasEspecificas, "tpdOpcoesBancariasEspecificas", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr,
     nullptr, "dbgdPesquisa_opbanco", "MostraOpcoesBancariasEspecificas"},
    {tpdClientesXTabelasVencimento, "tpdClientesXTabelasVencimento", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr,
     nullptr, "dbgdPesquisa_ClienteXTab", "MostraClientesXTabelasVencimento"},
    {tpdNSLoteAcertoConsignacao, "tpdNSLoteAcertoConsignacao", L::Chamador, D::Nada, cmpSemNome | cmpParaAoPostar, nullptr,
     nullptr, nullptr, nullptr, "InformaNSLoteAcertoConsignacao"},
    {tpdAmbientesCad, "tpdAmbientesCad", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarAmbientesCadastro"},
    {tpdAmbientesPed, "tpdAmbientesPed", L::Propria, D::Nada, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarAmbientesPedido"},
    {tpdFaixaValorIntervaloCEP, "tpdFaixaValorIntervaloCEP", L::Propria, D::Nada, cmpSemNome, nullptr, nullptr, nullptr,
     nullptr, "CadastraFaixaValorIntervaloCEP"},
    {tpdUltimasCompras, "tpdUltimasCompras", L::Propria, D::UltimasCompras, cmpNenhum, nullptr, nullptr, nullptr, nullptr,
     "MostrarUltimaComprasCliente"},
    {tpdRegraXncm, "tpdRegraXncm", L::Propria, D::Nada, cmpSemNome, nullptr, nullptr, nullptr, nullptr,
     "TdmOut.CadastraRegraXncm"},
    {tpdProdutoCaracteristica, "tpdProdutoCaracteristica", L::Propria, D::Nada, cmpNenhum, nullptr,
     "dbgdPesquisa_CadastroCaracteristicas", nullptr, nullptr, "AbreProdutoCaracteristica"},
    {tpdProdutoTipoCaracteristica, "tpdProdutoTipoCaracteristica", L::Propria, D::Nada, cmpNenhum, nullptr,
     "dbgdPesquisa_CadastroTipoCaracteristicas", nullptr, nullptr, "AbreProdutoTIPOCaracteristica"},
    {tpdDocumentosReferenciados, "tpdDocumentosReferenciados", L::Propria, D::Nada, cmpNenhum,
     "dbgdPesquisa_DocumentosReferenciados", nullptr, nullptr, nullptr, "MostrarDocumentosReferenciados"},
    {tpdSelecionaLote, "tpdSelecionaLote", L::Chamador, D::Nada, cmpParaAoPostar, nullptr, nullptr, nullptr, nullptr,
     "RetornaNumeroSerieDisponivel"},
    {tpdCBQ, "tpdCBQ", L::Propria, D::Nada, cmpNenhum, "dbgdPesquisa_tpdCBQEAN", nullptr, nullptr, nullptr, "MostrarCBQ"},
    {tpdLoteCompGenerica, "tpdLoteCompGenerica", L::Propria, D::Nada, cmpNenhum, "dbgdPesquisa_tpdLoteCompGenerica", nullptr,
     nullptr, nullptr, "LoteComposicaoGenericaPV"},
};
// Compares only the counts: the last kind, tpdLoteCompGenerica, has the value 62, so the table
// must hold 63 rows. Two swapped rows still compile, and TipoDinamico would then hand out another
// kind's behaviour. The constant is tied to that last name, so a kind appended after it must take
// its place in the header's formula as well as get a row here. A kind inserted in the middle
// shifts all later values, so its row must go in at the same place.
static_assert(std::size(tiposDinamicos) == QuantidadeTiposDinamicos);

} // namespace

// The reference points at a row with static lifetime, so a caller may keep it. The four layout
// names can be null and need a test before use: tpdNumeroSerie has none of them, while
// tpdCadastroRapido has only gradeFechamentoFinal. The fields nome and abridores are filled in
// every row. The field comportamento is a set of bits to test with &, not ==:
// tpdNSLoteAcertoConsignacao holds cmpSemNome | cmpParaAoPostar, that is 1 | 2 = 3, which equals
// neither flag alone.
const TTipoDinamico& TipoDinamico(TTipoPesquisaDinamica tipo)
{
    // A value past the last kind, which a cast from a number can produce, gets row 0
    // (tpdComposicaoGenerica) instead of a read beyond the array: 62 gives the last row, 63 gives
    // row 0. The caller gets no signal of this, but can detect it because the row's tipo then
    // differs from the value asked for. No test for negative values is needed, since the
    // enumeration is stored as an unsigned 8-bit number and converts to 0 to 255.
    return tiposDinamicos[int(tipo) < QuantidadeTiposDinamicos ? int(tipo) : 0];
}

// The match is exact and case-sensitive: "tpdNCM" gives the kind with value 23, while "TPDNCM" or
// the same name with a trailing space gives false. Kinds flagged cmpSemNome are listed under their
// names too, so "tpdRegraXncm" is found here although RetornaTipo is empty for that kind. The
// parameter tipo is written only on success, so a caller can set a default before the call and
// ignore the result.
bool TipoDinamicoPorNome(const QString& nome, TTipoPesquisaDinamica& tipo)
{
    // Rows are tried in table order and the first match wins, so a repeated name would make the
    // later kind unreachable by name. The names are typed by hand beside their enumerators and the
    // compiler does not compare the two, so renaming a kind means changing both. QLatin1String
    // compares the bytes as Latin-1 without building a QString for each row, which suits these
    // names as long as they stay plain ASCII.
    for (const TTipoDinamico& t : tiposDinamicos)
        if (nome == QLatin1String(t.nome)) {
            // Taken from the row's own field rather than from its position, so this answer does
            // not depend on the order of the table, unlike the one from TipoDinamico.
            tipo = t.tipo;
            return true;
        }
    // Reached for an unknown or empty name, as no row has an empty one; tipo still holds what the
    // caller put there.
    return false;
}
