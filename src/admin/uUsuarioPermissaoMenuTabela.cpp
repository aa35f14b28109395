// The standard permission rows and the list that keeps every subject's rows complete, as data: the menu
// objects in their order of creation under their top menus, the point-of-sale functions, the automotive items,
// the captions the menu path does not give, and the entries of the completion list with their rules.
#include "admin/uUsuarioPermissaoMenu.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include <iterator>
#include <QLatin1String>
#include <QSet>
#include <QString>

namespace {

// Each top menu first, then its items (396 in all).
const char* const objetosMenuPadrao[] = {
    // miPrincProdutos (38)
    "miPrincProdutos", "miPrincProdutosCad", "miPrincProdutosCadProduto", "miPrincProdutosCadGrupo",
    "miPrincProdutosCadColecao", "miPrincProdutosCadLocal", "miPrincProdutosCadTrocaCodigo",
    "miPrincProdutosCadAcertoEstoque", "miPrincProdutosCadContagemEst", "miPrincProdutosCadAcertoConsignacao",
    "miPrincProdutosCadTipo", "miPrincProdutosCadFaixa", "miPrincProdutosEmbFrete", "miPrincProdutosDescCarac",
    "miPrincProdutosCategorias", "MiGrade", "miTiposdeCaracteristicas", "MiCadCaracteristicas",
    "MiPredefinicaoGrades", "miPrincProdutosPesquisa", "miPrincProdutosAtualiza", "miPrincProdutosReajusteSelecao",
    "miPrincProdutosReajusteColecao", "miPrincProdutosCalculoPreco", "miPrincProdutosMarkup",
    "miPrincProdutosCalculoFaixa", "miPrincProdutosBalanco", "miPrincProdutosPrecoMedio",
    "miPrincProdutosCadTransfere", "miPrincProdutosAnaliseMovimento", "miPrincProdutosPesqTransfere",
    "miPrincProdutosRelCad", "miPrincProdutosRelMovItem", "miPrincProdutosRelPosicao",
    "miPrincProdutosRelConsignacao", "miPrincProdutosRelOut", "miPrincProdDravePreview", "miPrincProdDraveCreator",
    // miPrincATec (32)
    "miPrincATec", "miPrincATecCad", "miPrincATecCadHora", "miPrincATecCadTecnico", "miPrincATecCadDefeitos",
    "miPrincATecCadEquipamentos", "miPrincATecCadSituacao", "miPrincATecCadServico", "miPrincATecCont",
    "miPrincATecContCadastro", "MiCadastroEquipLoc", "miPrincATecContFaturamento", "miPrincATecContObjeto",
    "miPrincATecContCobertura", "miPrincATecContReajuste", "miPrincATecContRenovacao",
    "miPrincATecContCadMedidores", "miPrincATecOrdemServico", "miPrincATecPV", "miPrincATecNF",
    "miPrincATecPesqOS", "miPrincATecAndamentoOS", "miPrincATecRelatorioOS", "miPrincATecBaixa",
    "miPrincATecSolicita", "miPrincATecFatura", "miHelpDesk", "miPrincATecPedido", "miPrincATecCheckout",
    "miPrincATecEntradaEquip", "miPrincATecDravePreview", "miPrincATecDraveCreator",
    // miPrincTrans (19)
    "miPrincTrans", "miPrincTransCad", "miPrincTransCadVeic", "miPrincTransCadTar", "miPrincTransNF",
    "miPrincTransConhec", "miPrincTransCTe", "miPrincTransCTeEmissao", "miPrincTransColeta",
    "miPrincTransManifesto", "miPrincTransFaturamento", "miPrincTransFaturarColetas",
    "miPrincTransHistoricoConhec", "miPrincTransPesqConhec", "miPrincTransPesqNota", "miPrincTransRelCustos",
    "miPrincTransRel", "miPrincTransDravePreview", "miPrincTransDraveCreator",
    // miPrincFaturamento (41)
    "miPrincFaturamento", "miPrincFaturamentoCad", "miPrincFaturamentoCadOperacao", "miPrincFaturamentoCadTabVenc",
    "miPrincFaturamentoCadSituacao", "miPrincFaturamentoCadOperacaoRegra", "miPrincFaturamentoCadOperacaoCFOP",
    "miPrincFaturamentoPedido", "miPrincFaturamentoDevolucao", "miPrincFaturamentoNF",
    "miPrincFaturamentoSituacaoNFe", "miPrincFaturamentoSaida", "miPrincFaturamentoEntrada",
    "miPrincFaturamentoRelDiarioNF", "miPrincFaturamentoRelVendedor", "miPrincFaturamentoRelPendencia",
    "miPrincFaturamentoRelReserva", "miPrincFaturamentoRelPedido", "miPrincFaturamentoDesdobra",
    "miPrincFaturamentoDuplicata", "miPrincFaturamentoBoleto", "miPrincFaturamentoOutros",
    "miPrincFaturamentoOutrosJustifica", "miProdutosProjecao", "miPrincFaturamentoOutrosAnaliseCompraVenda",
    "miPrincFaturamentoOutrosAnaliseEstoqueLocal", "miPrincFaturamentoOutrosAjusteRomaneio",
    "miPrincFaturamentoOutrosFaturaPedido", "miPrincFaturamentoOutrosVendaImagem", "miPrincFaturamentoOutrosLote",
    "miControleEncomendas", "miConfernciaReducaoZ", "ExportaArquivos1", "miCadastrodeRomaneio",
    "MiFatOutrosRelatorios", "miPrincFaturamentoGrafico", "miPrincFaturamentoGraficoVendedor",
    "miPrincFaturamentoVendasPeriodo", "miPrincFaturamentoVendasGrupo", "miPrincFatDravePreview",
    "miPrincFatDraveCreator",
    // miPrincCliente (14)
    "miPrincCliente", "miPrincClienteCad", "miPrincClienteCadPFisica", "miPrincClienteCadJuridica",
    "miPrincClienteCadRamo", "miPrincClienteCadTrocaCodigo", "miPrincClienteCadGrupoEconomico",
    "miPrincClienteContato", "miPrincClientePesqCompras", "miPrincClientePesqGeral", "miPrincClienteRelCad",
    "miPrincClientePesqRelAtivoInativo", "miPrincCliDravePreview", "miPrincCliDraveCreator",
    // miPrincFornecedores (19)
    "miPrincFornecedores", "miPrincFornecedorCad", "miPrincFornecedorCadFornecedor", "miPrincFornecedorCadStatus",
    "miPrincFornecedorCadComissao", "miPrincFornecedorCadTrocaCodigo", "miPrincFornecedoresContato",
    "miPrincFornecedoresRelCad", "miPrincFornecOrdemCompra", "miPrincFornecedoresRelOCItem",
    "miPrincForOrcamentosPendentes", "miPrincFornecedoresRelOCOutros", "miPrincFornecedorSolictCompras",
    "miPrincFornecedorCotacao", "miPrincFornecedorCadComissaoControle", "miPrincFornecedorInfo",
    "miPrincFornecControleTransporte", "miPrincForDravePreview", "miPrincForDraveCreator",
    // miPrincCPag (12)
    "miPrincCPag", "miPrincCPagCadastro", "miPrincCPagAcerto", "miPrincCPagPlanilha", "miPrincCPagBxCheque",
    "miPrincCPagBaixaAutomatica", "miPrincCPagFixo", "miPrincCPagCNAB", "miPrincCPagOutRel",
    "miPrincCPagControleCheque", "miPrincPagDravePreview", "miPrincPagDraveCreator",
    // miPrincCRec (15)
    "miPrincCRec", "miPrincCRecCadastro", "miPrincCRecAcerto", "miPrincCRecPlanilha", "miPrincCRecPesqCli",
    "miPrincCRecReparcelamento", "miPrincCRecBxAutomatica", "miPrincCRecCNAB", "miTiposdePagamento",
    "miControledeBandeiras", "miBandeiras", "miPrincCRecRel", "miPrincCRecCheques", "miPrincRecDravePreview",
    "miPrincRecDraveCreator",
    // miPrincFCaixa (16)
    "miPrincFCaixa", "miPrincFCaixaContas", "miPrincFCaixaMovimento", "miPrincFCaixaMovimentoDetalhado",
    "miPrincFCaixaMovimentoSimples", "miPrincFCaixaRelatorioDiario", "miPrincFCaixaGrafico",
    "miPrincFCaixaRelGerencial", "miPrincFCaixaSaldo", "miPrincFCaixaCadHist", "miPrincFCaixaContaCliente",
    "miPrincFCaixaOrcamentoConta", "miPrincFCaixaPesqFluxo", "miPrincFCaixaConciliaoBancaria",
    "miPrincFCaixaDravePreview", "miPrincFCaixaDraveCreator",
    // miPrincProducao (20)
    "miPrincProducao", "miProducaoCadastros", "miCadastroCDV", "miCadastroCCusto", "miPrincProducaoFuncionario",
    "miPrincProducaoFases", "miPrincProducaoComp", "miPrincProducaoOrdemProducao",
    "miPrincProducaoOutrosRelatorios", "miPrincProducaoAndamento", "miPrincProducaoReposicao",
    "miPrincProducaoDesempenhoOP", "miPrincProducaoHoraHomem", "miPrincProducaoQuebra", "miPrincProducaobaixa",
    "miPrincProducaoRelOP", "miPrincProducaoCalculo", "miPrincProducaoFerramentaMRP", "miPrincProDravePreview",
    "miPrincProDraveCreator",
    // miPrincLFiscal (21)
    "miPrincLFiscal", "miPrincLFiscalCad", "miPrincLFiscalCadNatureza", "miPrincLFiscalCadClassFisc",
    "miPrincLFiscalCadImpostos", "miPrincLFiscalReceitasGNRE", "miPrincLFiscalFaixasEPP",
    "miPrincLFiscalCadEmpProc", "miPrincLFiscalMov", "miPrincLFiscalConv", "miPrincLFiscalOutRel",
    "miPrincLFiscalSintegra64bits", "miPrincLFiscalLctoEPP", "miPrincLFiscalGuiasEPP", "miPrincLFiscalRelEPP",
    "miPrincLFiscalGuiaSimplesEPP", "miPrincLFiscalLcto", "LanamentosDCTF1", "miPrincLFApuracaoImp",
    "miPrincLfiscalDravePreview", "miPrincLfiscalDraveCreator",
    // miPrincContabilidade (20)
    "miPrincContabilidade", "miContabilidadeCadastros", "miContabilidadePlanoContas", "miContabilidadeHistorico",
    "miContabilidadeCCusto", "miContabilidadeMoeda", "miContabilidadeEmpresa", "miContabilidadeLcto",
    "miContabilidadeRelatoriosCtb", "miContabilidadePesqLcto", "miContabilidadePesqLote",
    "miContabilidadePesqPlanoContas", "miContabilidadeImpTermo", "miContabilidadeRotinaMensal",
    "miContabilidadeLalur", "miContabilidadeConciliaoBancaria", "miContabilidadeDLPAFatosContab",
    "miContabilidadeDLPADemontracoes", "miPrincCtbDravePreview", "miPrincCtbDraveCreator",
    // miPrincPatrimonio (20)
    "miPrincPatrimonio", "miPrincPatrimonioCad", "miPrincPatrimonioCadGrupo", "miPrincPatrimonioCadEspecie",
    "miPrincPatrimonioCadLocal", "miPrincPatrimonioCadContasAF", "miPrincPatrimonioCadPlantas",
    "miPrincPatrimonioCadApolice", "miPrincPatrimonioCadEmpresa", "miPrincPatrimonioTrans",
    "miPrincPatrimonioTransBaixa", "miPrincPatrimonioTransTransferencia",
    "miPrincPatrimonioTransTransferenciaConta", "miPrincPatrimonioAtivoFixo", "miPrincPatrimonioRazao",
    "miPrincPatrimonioRazaoCalc", "miPrincPatrimonioRelTransacoes", "miPrincPatrimonioRelatorios",
    "miPrincPatDravePreview", "miPrincPatDraveCreator",
    // miPrincRH (35)
    "miPrincRH", "miPrincRHCad", "miPrincRHCadFunc", "miPrincRHEvento", "miPrincRHCargo", "miPrincRHSind",
    "miPrincRHEmpProc", "miPrincRHVale", "miPrincRHItinerario", "miPrincRHValeMov", "miPrincRHValeRel",
    "miPrincRHCartao", "miPrincRHHor", "miPrincRHCartaoMov", "miPrincRHCartaoColetor", "miPrincRHCartaoRel",
    "miPrincRHManutencao", "miPrincRHAdtoCalc", "miPrincRHAdto", "miPrincRHFolhaResgata", "miPrincRHFolha",
    "miPrincRHEve", "miPrincRHGestao", "miPrincRHCand", "miPrincRHCurso", "miPrincRHFaculdade",
    "miPrincRHTreinamento", "miPrincRHEntrevistas", "miPrincRHCaracteristicas", "miPrincRHSelecao",
    "miPrincRHOutRel", "miPrincRHOutOpc", "miPrincRHOutOpcRea", "miPrincRHDravePreview", "miPrincRHDraveCreator",
    // miPrincOutros (64)
    "miPrincOutros", "miPrincOutroBancoDados", "miPrincOutroUsuarios", "miPrincOutroTarefa", "miPrincOutroDados",
    "miPrincOutroBanco", "CartaCorreo2", "miPrincOutrosCentroCusto", "miPrincOutroCidade", "miPrincOutroContato",
    "miPrincOutroContatoCad", "miPrincOutroContatoRel", "miPrincOutroContatoVisita", "miPrincOutroGeral",
    "miPrincOutroFormula", "miPrincOutroCalculadora", "miPrincOutroFeriado", "miPrincOutroSchedule",
    "miPrincOutroCepCidade", "miPrincOutroCepBairro", "miPrincOutroCepRua", "miPrincOutroCepCadIntervalos",
    "miPrincOutroCepConsIntervalo", "miPrincRodalvo", "miPrincOutroEmailAuto", "miPrincOutroMensagem",
    "miPrincOutroCEP", "miOutrosMoedas", "miPrincOutroVeiculo", "miPrincOutroVeiculoCad", "miPrincOutroVeiculoPMC",
    "miPrincOutroVeiculoCont", "miPrincOutroVeiculoItemVer", "miVeicPosicao", "miVeicDimensao", "miVeicMarca",
    "miVeicModelo", "miVeicPneu", "miVeicConserto", "miPrincOutroRecibo", "miPrincOutroConfiguraImpresso",
    "miPrincFaturamentoOutrosPedidoPersonal", "miPrincFaturamentoOutrosPedidoPersonal2Via",
    "miPrincFaturamentoOutrosOrcamento", "miPrincOutrosConfiguraOC", "miPrincOutrosConfiguraCompOC",
    "miPrincOutrosConfiguraOS", "miPrincOutrosConfiguraOSVia2", "miPrincOutrosConfiguraOSInterna",
    "miPrincOutroImpressora", "miPrincOutroVisualiza", "miPrincOutroBackup", "miPrincOutroMenutencao", "miAtTab",
    "miAtSistema", "miOutrosAtRede", "miPrincOutroMorvanto3Update", "miPrincOutroDraveCreator",
    "miPrincOutroDravePr", "miPrincOutroPesqDravePr", "miPrincOutroMorvantoMessage", "miPrincOutrosMorMessage",
    "miPrincOutrosMorAgent", "miPrincOutrosMorAgendaSMS",
    // miPrincAjuda1 (6)
    "miPrincAjuda1", "miAjudaConteudo", "miAjudaSuporte", "Sugestes1", "miAjudaDravento", "miAjudaSobre",
    // miPrincLojaVirtual (4)
    "miPrincLojaVirtual", "miPrincLojaVirtualEmbFrete", "miPrincLojaVirtualDescCarac", "miPrincLojaVirtualBanners",
};

// The point-of-sale names become rows of kind "C" with type "M", permission "N" and no parent,
// numbered in this order when they are inserted. The names up to miCFSistema are also the second
// group of listaGarantia, the eight from miCFOpNF01 to miCFOpRelMovListaPresente are its third
// group, and the last five are guarded entries of the fourth. A name added here alone reaches
// subjects when their standard rows are written, but GarantePermissoesMenu will not add it until
// the completion list has it too.
const char* const objetosPontoVenda[] = {
    "miCFAbrirCupom", "miCFAbrirGaveta", "miCFMemoriaFiscal", "miCFCancelaCupom", "miCFReducao", "miCFLeitura",
    "miCFCadProduto", "miCFCadClientesPFisica", "miCFCadClientesPJuridica", "miCFCadCReceber", "miCFCadOperacoes",
    "miCFCadTabVcto", "miCFCadSaidaMerc", "miCFCadPedVenda", "miCFFatEntMercadoria", "miCFFatSaiMercadoria",
    "miCFFatPedVenda", "miCFPesqProdutos", "miCFPesqClientes", "miCFPesqCReceber", "miCFPesqOperacoes",
    "miCFPesqTabVenc", "miCFPesqSaidaMercadoria", "miCFPesqPedidoVenda", "miCFPesqEntrada",
    "miCFOpEncomendaEmissao", "miCFOpEncomendaPesquisa", "miCFOpListaPresente", "miCFOpChequeSurpresa",
    "miCFOpBonus", "miCFOpFuncionario", "miCFOpAcertoLista", "miCFOpDevCliente", "miCFOpTransferencia",
    "miCFOpTermoTroca", "miCFOpM1", "miCFOpLiquidacao", "miCFOpEmissaoComprovante", "miCFOpRelListaPresente",
    "miSupAbreGaveta", "miSupRedZ", "miSupEntOper", "miSupFecOper", "miSupAjustaCF", "miCFOutConfiguracoes",
    "miCFOutAliquotas", "miCFOutBancoDados", "miCFOutUsuarios", "miCFOutControleTarefas", "miCFOutDadosEmp",
    "miCFOutAtivarControl", "miCFSistema", "miCFOpNF01", "miCFFatEmissaoNF", "miCFOpEncomendaRel",
    "miCFOpFuncionarioRel", "miCFOpAcConsig", "miCFOpBaixaCarne", "miSupCadCFNVincUrano",
    "miCFOpRelMovListaPresente", "miSupCadCFNVinc", "miSupCadCFNVincBema", "miCFSupOutOper",
    "miCFSupOutOperSuprimento", "miCFOpNFD1",
};

// These rows share the kind "M" with the menu rows and so continue their numbering: with the next
// "M" number at 1 and no row present or failing, the 396 menu rows take 1 to 396 and these 397 to
// 422. Their permission "S" is what tells them apart in CriarPermissaoMenuPadrao, which sends them
// through CriarNovaPermissaoMenuItem without type or parent. The ninth group of listaGarantia
// repeats the same names in the same order, so a new name here reaches existing subjects only with
// an entry there.
const char* const objetosAutomotivos[] = {
    "mmAutoSisCad", "mmAutoSisCadClientes", "mmAutoSisCadConvMonetarias", "mmAutoSisCadCores",
    "mmAutoSisCadMarcas", "mmAutoSisCadModelos", "mmAutoSisCadOpcionais", "mmAutoSisCadParticipantesVendedores",
    "mmAutoSisCadVendidos", "mmAutoSisCadNegocios", "mmAutoSisCadNaturezasOperacao", "mmAutoSisCadIPVA",
    "mmAutoSisCadObsDoc", "mmAutoSisDoc", "mmAutoSisDocArras", "mmAutoSisDocAutorizaVenda",
    "mmAutoSisDocProcuracao", "mmAutoSisDocRecibo", "mmAutoSisDocReservaDominio", "mmAutoSisDocNFEntrada",
    "mmAutoSisDocNFSaidas", "mmAutoSisRel", "mmAutoSisRelClientes", "mmAutoSisRelNegocios",
    "mmAutoSisRelVeiculoEstoque", "mmAutoSisRelVeiculoVendido",
};

// Captions the menu path does not give, and the rows the main menu does not have (with their parents).
struct LegendaFixa {
    // Compared by Fixa with case significant, so the spelling must be exactly that of the object
    // lists: MiGrade and miGrade would be two objects. Keep it plain ASCII, as the comparison
    // reads it as Latin-1.
    const char* objeto;
    // A null pointer and an empty string mean different things here: null lets paiDe go on to ask
    // the menu, while "" would settle the row as having no parent. With a name given, as for
    // miAtSistema under miPrincOutros, the menu is not asked for the parent.
    const char* pai;   // nullptr: the menu's own parent
    // Holds the whole caption, path included, since nothing is put in front of it, and is read as
    // UTF-8 for its accents. Longer text is allowed but is cut when the row is stored: the one of
    // miPrincOutrosConfiguraOSVia2 ends as "Outros - Configurações de Impressão - Configurar 2",
    // 50 characters. The personalised mode takes its short part before the cut, so there the same
    // caption gives "Configurar 2º Via Ordem de Serviço".
    const char* legenda;
};
// An entry here takes precedence over the main menu and works with no menu registered. Its text
// also becomes the prefix of items whose menu parent is that object, because LegendaPermissaoMenu
// looks parents up the same way. Names must not repeat: Fixa stops at the first match, so a second
// entry would have no effect. Neither MIRELATORIOVISITA nor MIPRODUTOORIGEM1E3 is in the three
// object lists; their rows come from the completion list, whose entries bring their own captions.
const LegendaFixa legendasFixas[] = {
    {"miTiposdeCaracteristicas", nullptr, "Produtos - Cadastros - Grade-Tipos Caracteristicas"},
    {"MiCadCaracteristicas", nullptr, "Produtos - Cadastros - Grade-Caracteristicas"},
    {"MiPredefinicaoGrades", nullptr, "Produtos - Cadastros - Grade-Predefinição Grades"},
    {"miPrincProdutosDescCarac", nullptr, "Produtos - Cadastros - Cadastro de Descrições"},
    {"miPrincATecContObjeto", "miPrincATecCont", "Assistência - Contratos - Cadastro de Objetos"},
    {"miPrincATecContCobertura", "miPrincATecCont", "Assistência - Contratos - Cadastro de Cobertura"},
    {"miPrincATecContReajuste", "miPrincATecCont", "Assistência - Contratos - Reajuste de Contratos"},
    {"miHelpDesk", "miPrincATec", "Assistência - Help Desk"},
    {"miPrincClienteCadGrupoEconomico", nullptr, "Grupo Econômico"},
    {"miPrincOutrosConfiguraOSVia2", nullptr, "Outros - Configurações de Impressão - Configurar 2º Via Ordem de Serviço "},
    {"miAtSistema", "miPrincOutros", "Outros - Atualizar Sistema"},
    {"miOutrosAtRede", "miPrincOutros", "Outros - Atualizar Rede"},
    {"miPrincOutroMorvanto3Update", "miPrincOutros", "Outros - Morvanto Update"},
    {"MIRELATORIOVISITA", nullptr, "Acesso Completo no Relatório de Visitas"},
    {"MIPRODUTOORIGEM1E3", nullptr, "Acesso a produtos Origem 1 e 3"},
    // point of sale: "ECF", the group word and the function
    {"miCFAbrirCupom", nullptr, "ECF - Abrir Cupom"},
    {"miCFCadProduto", nullptr, "ECF Cadastros - Produtos"},
    {"miCFFatPedVenda", nullptr, "ECF Faturamento - Pedido de Venda"},
    {"miCFPesqClientes", nullptr, "ECF Pesquisas - Clientes"},
    {"miCFOpBonus", nullptr, "ECF Operações - Bônus"},
    {"miSupRedZ", nullptr, "ECF Supervisão - Redução Z"},
    {"miCFOutConfiguracoes", nullptr, "ECF Outros - Configurações"},
    {"miCFOutAtivarControl", nullptr, "ECF Outros - Ativar DraveControl"},
    {"miCFSistema", nullptr, "ECF - Entrar no Morvanto3"},
    // the automotive items: "Zuzi Riruzur - " and the path
    {"mmAutoSisRelVeiculoVendido", nullptr, "Zuzi Riruzur - Relatórios - Veículos Vendidos"},
};

// Short names for the table below. The rules are applied in the switch of GarantePermissoesMenu,
// and a new one needs a case there: without it the entries would pass the switch and be inserted
// as if they were Sempre.
constexpr auto Sempre = RegraGarantia::Sempre;
constexpr auto SemPontoVenda = RegraGarantia::SemPontoVenda;
// The guard named in an entry need not be its own object: miPrincATecFatura is added when
// miPrincATecSolicita is absent. A subject that has the second without the first therefore does
// not get the first from this rule.
constexpr auto Guardada = RegraGarantia::Guardada;
// A step rather than a row: GarantePermissoesMenu goes on to the next entry before it reads the
// object name, so nullptr is accepted with this rule, while the other rules need a name.
constexpr auto Filiais = RegraGarantia::Filiais;

// Entries run from top to bottom, and the order carries meaning. A guard is judged when the first
// entry naming it is reached, so no earlier entry of another group may add the guard's object, or
// the whole group would be skipped. Fields left out take their defaults; miCFAbrirCupom writes two
// nullptr to reach the number. With the highest "C" number in the table at 200 it still gets 1,
// and miCFAbrirGaveta after it gets 201. Rows added this way are permitted ("S"), unlike the "N"
// of the standard menu rows.
const EntradaGarantia listaGarantia[] = {
    // 1. always
    {Sempre, "miPrincProdutosCadAcertoEstoque", "M"},
    {Sempre, "miProdutosProjecao", "M"},
    {Sempre, "miPrincFaturamentoOutrosOrcamentoPersonal", "M"},
    {Sempre, "miPrincATecBaixa", "M"},
    {Sempre, "miPrincProducaoFerramentaMRP", "M"},
    {Sempre, "miPrincProdutosAnaliseMovimento", "M"},
    {Sempre, "miPrincOutroVeiculo", "M"},
    {Sempre, "miPrincOutroVeiculo", "M"},
    {Sempre, "miPrincOutroVeiculoCad", "M"},
    {Sempre, "miPrincOutroVeiculoPMC", "M"},
    {Sempre, "miPrincOutroVeiculoCont", "M"},
    {Sempre, "miPrincOutroVeiculoItemVer", "M"},
    {Sempre, "miPrincProdutosCadContagemEst", "M"},
    {Sempre, "miPrincProdutosCadAcertoConsignacao", "M"},
    {Sempre, "miPrincProdutosMarkup", "M"},
    {Sempre, "miPrincFaturamentoOutrosAnaliseCompraVenda", "M"},
    {Sempre, "miPrincFaturamentoOutrosAnaliseEstoqueLocal", "M"},
    // 2. only without any point-of-sale row; the first numbered 1
    {SemPontoVenda, "miCFAbrirCupom", "C", nullptr, nullptr, 1},
    {SemPontoVenda, "miCFAbrirGaveta", "C"},
    {SemPontoVenda, "miCFMemoriaFiscal", "C"},
    {SemPontoVenda, "miCFCancelaCupom", "C"},
    {SemPontoVenda, "miCFReducao", "C"},
    {SemPontoVenda, "miCFLeitura", "C"},
    {SemPontoVenda, "miCFCadProduto", "C"},
    {SemPontoVenda, "miCFCadClientesPFisica", "C"},
    {SemPontoVenda, "miCFCadClientesPJuridica", "C"},
    {SemPontoVenda, "miCFCadCReceber", "C"},
    {SemPontoVenda, "miCFCadOperacoes", "C"},
    {SemPontoVenda, "miCFCadTabVcto", "C"},
    {SemPontoVenda, "miCFCadSaidaMerc", "C"},
    {SemPontoVenda, "miCFCadPedVenda", "C"},
    {SemPontoVenda, "miCFFatEntMercadoria", "C"},
    {SemPontoVenda, "miCFFatSaiMercadoria", "C"},
    {SemPontoVenda, "miCFFatPedVenda", "C"},
    {SemPontoVenda, "miCFPesqProdutos", "C"},
    {SemPontoVenda, "miCFPesqClientes", "C"},
    {SemPontoVenda, "miCFPesqCReceber", "C"},
    {SemPontoVenda, "miCFPesqOperacoes", "C"},
    {SemPontoVenda, "miCFPesqTabVenc", "C"},
    {SemPontoVenda, "miCFPesqSaidaMercadoria", "C"},
    {SemPontoVenda, "miCFPesqPedidoVenda", "C"},
    {SemPontoVenda, "miCFPesqEntrada", "C"},
    {SemPontoVenda, "miCFOpEncomendaEmissao", "C"},
    {SemPontoVenda, "miCFOpEncomendaPesquisa", "C"},
    {SemPontoVenda, "miCFOpListaPresente", "C"},
    {SemPontoVenda, "miCFOpChequeSurpresa", "C"},
    {SemPontoVenda, "miCFOpBonus", "C"},
    {SemPontoVenda, "miCFOpFuncionario", "C"},
    {SemPontoVenda, "miCFOpAcertoLista", "C"},
    {SemPontoVenda, "miCFOpDevCliente", "C"},
    {SemPontoVenda, "miCFOpTransferencia", "C"},
    {SemPontoVenda, "miCFOpTermoTroca", "C"},
    {SemPontoVenda, "miCFOpM1", "C"},
    {SemPontoVenda, "miCFOpLiquidacao", "C"},
    {SemPontoVenda, "miCFOpEmissaoComprovante", "C"},
    {SemPontoVenda, "miCFOpRelListaPresente", "C"},
    {SemPontoVenda, "miSupAbreGaveta", "C"},
    {SemPontoVenda, "miSupRedZ", "C"},
    {SemPontoVenda, "miSupEntOper", "C"},
    {SemPontoVenda, "miSupFecOper", "C"},
    {SemPontoVenda, "miSupAjustaCF", "C"},
    {SemPontoVenda, "miCFOutConfiguracoes", "C"},
    {SemPontoVenda, "miCFOutAliquotas", "C"},
    {SemPontoVenda, "miCFOutBancoDados", "C"},
    {SemPontoVenda, "miCFOutUsuarios", "C"},
    {SemPontoVenda, "miCFOutControleTarefas", "C"},
    {SemPontoVenda, "miCFOutDadosEmp", "C"},
    {SemPontoVenda, "miCFOutAtivarControl", "C"},
    {SemPontoVenda, "miCFSistema", "C"},
    // 3. always
    {Sempre, "miCFOpNF01", "C"},
    {Sempre, "miCFFatEmissaoNF", "C"},
    {Sempre, "miCFOpEncomendaRel", "C"},
    {Sempre, "miCFOpFuncionarioRel", "C"},
    {Sempre, "miCFOpAcConsig", "C"},
    {Sempre, "miCFOpBaixaCarne", "C"},
    {Sempre, "miSupCadCFNVincUrano", "C"},
    {Sempre, "miCFOpRelMovListaPresente", "C"},
    // 4. each group only when the subject has no row, of any kind, named as its guard
    {Guardada, "MIRELATORIOVISITA", "M", "MIRELATORIOVISITA", "Acesso Completo no Relatório de Visitas"},
    {Guardada, "miSupCadCFNVinc", "C", "miCFSupOutOper"},
    {Guardada, "miSupCadCFNVincBema", "C", "miCFSupOutOper"},
    {Guardada, "miCFSupOutOper", "C", "miCFSupOutOper"},
    {Guardada, "miCFSupOutOperSuprimento", "C", "miCFSupOutOper"},
    {Guardada, "miCFOpNFD1", "C", "miCFOpNFD1"},
    {Guardada, "miPrincOutroFormula", "M", "miPrincOutroFormula"},
    {Guardada, "miPrincOutroFeriado", "M", "miPrincOutroFeriado"},
    {Guardada, "miPrincFCaixaContaCliente", "M", "miPrincFCaixaContaCliente"},
    {Guardada, "miPrincFornecControleTransporte", "M", "miPrincFornecControleTransporte"},
    {Guardada, "fmPagarAcerto", "M", "fmPagarAcerto"},
    {Guardada, "miPrincATecFatura", "M", "miPrincATecSolicita"},
    {Guardada, "miPrincATecSolicita", "M", "miPrincATecSolicita"},
    {Guardada, "miPrincFCaixaOrcamentoConta", "M", "miPrincFCaixaOrcamentoConta"},
    {Guardada, "miPrincFaturamentoCadOperacaoRegra", "M", "miPrincFaturamentoCadOperacaoRegra"},
    {Guardada, "miPrincFCaixaPesqFluxo", "M", "miPrincFCaixaPesqFluxo"},
    {Guardada, "miPrincProducaoReposicao", "M", "miPrincProducaoReposicao"},
    {Guardada, "miPrincProdutosCadFaixa", "M", "miPrincProdutosCadFaixa"},
    {Guardada, "miPrincProdutosCalculoFaixa", "M", "miPrincProdutosCalculoFaixa"},
    {Guardada, "miPrincFaturamentoSituacaoNFe", "M", "miPrincFaturamentoSituacaoNFe"},
    {Guardada, "miPrincProdutosPesquisa", "M", "miPrincProdutosPesquisa"},
    {Guardada, "miPrincFaturamentoOutrosLote", "M", "miPrincFaturamentoOutrosLote"},
    {Guardada, "miPrincFaturamentoCadOperacaoCFOP", "M", "miPrincFaturamentoCadOperacaoCFOP"},
    {Guardada, "miPrincOutroSchedule", "M", "miPrincOutroSchedule"},
    {Guardada, "miPrincRH", "M", "miPrincRH"},
    {Guardada, "miPrincRHCad", "M", "miPrincRH"},
    {Guardada, "miPrincRHCadFunc", "M", "miPrincRH"},
    {Guardada, "miPrincRHEvento", "M", "miPrincRH"},
    {Guardada, "miPrincRHCargo", "M", "miPrincRH"},
    {Guardada, "miPrincRHSind", "M", "miPrincRH"},
    {Guardada, "miPrincRHEmpProc", "M", "miPrincRH"},
    {Guardada, "miPrincRHVale", "M", "miPrincRH"},
    {Guardada, "miPrincRHItinerario", "M", "miPrincRH"},
    {Guardada, "miPrincRHValeMov", "M", "miPrincRH"},
    {Guardada, "miPrincRHValeRel", "M", "miPrincRH"},
    {Guardada, "miPrincRHCartao", "M", "miPrincRH"},
    {Guardada, "miPrincRHHor", "M", "miPrincRH"},
    {Guardada, "miPrincRHCartaoMov", "M", "miPrincRH"},
    {Guardada, "miPrincRHCartaoColetor", "M", "miPrincRH"},
    {Guardada, "miPrincRHCartaoRel", "M", "miPrincRH"},
    {Guardada, "miPrincRHManutencao", "M", "miPrincRH"},
    {Guardada, "miPrincRHAdtoCalc", "M", "miPrincRH"},
    {Guardada, "miPrincRHAdto", "M", "miPrincRH"},
    {Guardada, "miPrincRHFolhaResgata", "M", "miPrincRH"},
    {Guardada, "miPrincRHFolha", "M", "miPrincRH"},
    {Guardada, "miPrincRHEve", "M", "miPrincRH"},
    {Guardada, "miPrincRHGestao", "M", "miPrincRH"},
    {Guardada, "miPrincRHCand", "M", "miPrincRH"},
    {Guardada, "miPrincRHCurso", "M", "miPrincRH"},
    {Guardada, "miPrincRHFaculdade", "M", "miPrincRH"},
    {Guardada, "miPrincRHTreinamento", "M", "miPrincRH"},
    {Guardada, "miPrincRHEntrevistas", "M", "miPrincRH"},
    {Guardada, "miPrincRHCaracteristicas", "M", "miPrincRH"},
    {Guardada, "miPrincRHSelecao", "M", "miPrincRH"},
    {Guardada, "miPrincRHOutRel", "M", "miPrincRH"},
    {Guardada, "miPrincRHOutOpc", "M", "miPrincRH"},
    {Guardada, "miPrincRHOutOpcRea", "M", "miPrincRH"},
    {Guardada, "miPrincRHDravePreview", "M", "miPrincRH"},
    {Guardada, "miPrincRHDraveCreator", "M", "miPrincRH"},
    // 5. the branch rows, when the subject has none
    {Filiais, nullptr, "F"},
    {Guardada, "MIPRODUTOORIGEM1E3", "M", "MIPRODUTOORIGEM1E3", "Acesso a produtos Origem 1 e 3"},
    // 7. one caption for the three
    {Guardada, "miPrincOutroCepBairro", "M", "miPrincOutroCepCidade", "Outros - Geral - CEP - Bairros"},
    {Guardada, "miPrincOutroCepCidade", "M", "miPrincOutroCepCidade", "Outros - Geral - CEP - Bairros"},
    {Guardada, "miPrincOutroCepRua", "M", "miPrincOutroCepCidade", "Outros - Geral - CEP - Bairros"},
    // 8. always
    {Sempre, "miPrincATecPedido", "M"},
    {Sempre, "miPrincATecCheckout", "M"},
    {Sempre, "miPrincATecEntradaEquip", "M"},
    {Sempre, "miVeicPneu", "M"},
    {Sempre, "miVeicDimensao", "M"},
    {Sempre, "miVeicPosicao", "M"},
    {Sempre, "miVeicConserto", "M"},
    {Sempre, "miPrincTransFaturarColetas", "M"},
    {Sempre, "miPrincTransCTe", "M"},
    {Sempre, "miPrincTransCTeEmissao", "M"},
    {Sempre, "miPrincPatrimonioCadEmpresa", "M"},
    {Sempre, "miPrincCRecCNAB", "M"},
    {Sempre, "miPrincProdutosCadTipo", "M"},
    {Sempre, "miContabilidadeConciliaoBancaria", "M"},
    {Sempre, "miPrincFCaixaConciliaoBancaria", "M"},
    {Sempre, "miPrincOutroConfiguraImpresso", "M"},
    {Sempre, "miPrincOutroEmailAuto", "M"},
    {Sempre, "miPrincOutroCidade", "M"},
    {Sempre, "miPrincOutroCepCadIntervalos", "M"},
    {Sempre, "miPrincOutroCepConsIntervalo", "M"},
    {Sempre, "miPrincOutroCEP", "M"},
    {Sempre, "miPrincOutroMorvanto3Update", "M"},
    {Sempre, "miPrincOutroDraveCreator", "M"},
    {Sempre, "miPrincOutroMorvantoMessage", "M"},
    {Sempre, "miPrincCliDraveCreator", "M"},
    {Sempre, "miPrincFatDraveCreator", "M"},
    {Sempre, "miPrincFornecedorSolictCompras", "M"},
    {Sempre, "miPrincLojaVirtual", "M"},
    {Sempre, "miPrincLojaVirtualEmbFrete", "M"},
    {Sempre, "miPrincLojaVirtualDescCarac", "M"},
    {Sempre, "miPrincLojaVirtualBanners", "M"},
    // 9. always, the automotive items
    {Sempre, "mmAutoSisCad", "M"},
    {Sempre, "mmAutoSisCadClientes", "M"},
    {Sempre, "mmAutoSisCadConvMonetarias", "M"},
    {Sempre, "mmAutoSisCadCores", "M"},
    {Sempre, "mmAutoSisCadMarcas", "M"},
    {Sempre, "mmAutoSisCadModelos", "M"},
    {Sempre, "mmAutoSisCadOpcionais", "M"},
    {Sempre, "mmAutoSisCadParticipantesVendedores", "M"},
    {Sempre, "mmAutoSisCadVendidos", "M"},
    {Sempre, "mmAutoSisCadNegocios", "M"},
    {Sempre, "mmAutoSisCadNaturezasOperacao", "M"},
    {Sempre, "mmAutoSisCadIPVA", "M"},
    {Sempre, "mmAutoSisCadObsDoc", "M"},
    {Sempre, "mmAutoSisDoc", "M"},
    {Sempre, "mmAutoSisDocArras", "M"},
    {Sempre, "mmAutoSisDocAutorizaVenda", "M"},
    {Sempre, "mmAutoSisDocProcuracao", "M"},
    {Sempre, "mmAutoSisDocRecibo", "M"},
    {Sempre, "mmAutoSisDocReservaDominio", "M"},
    {Sempre, "mmAutoSisDocNFEntrada", "M"},
    {Sempre, "mmAutoSisDocNFSaidas", "M"},
    {Sempre, "mmAutoSisRel", "M"},
    {Sempre, "mmAutoSisRelClientes", "M"},
    {Sempre, "mmAutoSisRelNegocios", "M"},
    {Sempre, "mmAutoSisRelVeiculoEstoque", "M"},
    {Sempre, "mmAutoSisRelVeiculoVendido", "M"},
};

// Finds the fixed entry of an object, or nullptr. It serves both halves of an entry:
// LegendaPermissaoMenu takes the caption and paiDe the parent, and each must test the pointer, as
// most objects have no entry.
const LegendaFixa* Fixa(const QString& objeto)
{
    // Iterating by reference is required: the address returned must be that of the static array's
    // element, which lives as long as the program, while a copy would be gone on return.
    for (const auto& f : legendasFixas)
        if (objeto == QLatin1String(f.objeto))
            return &f;
    return nullptr;
}

// Holds the registered menu lookup in one place, returned by reference so that
// RegistrarConsultaItemMenu can assign it. It takes no arguments and has nothing to do with the
// SQL query function of the same name used by the code that writes the rows.
ConsultaItemMenu& Consulta()
{
    // A local static is built on the first call, so registration may happen during the static
    // initialisation of another module, in whatever order the modules are initialised. A
    // namespace-level variable could still be unconstructed at that moment.
    static ConsultaItemMenu c;
    return c;
}

bool ItemDoMenu(const QString& objeto, ItemMenuPermissao& item)
{
    // An empty std::function converts to false, and calling it would throw std::bad_function_call;
    // the test turns that case into a plain "not found". The log line is written per lookup, so
    // building the standard table without a menu leaves many of them, not one.
    if (!Consulta()) {
        Log("[LegendaPermissaoMenu]", "Menu principal ausente: " + objeto);
        return false;
    }
    return Consulta()(objeto, item);
}

} // namespace

// Has to run before the first call of TabelaPermissaoMenuPadrao: that table keeps the captions and
// parents found when it is built, so a later registration would not fill in rows built without a
// menu. The completion list is less strict, since GarantePermissoesMenu asks for captions during
// the run. A second registration replaces the first, and an empty function takes the menu away
// again.
void RegistrarConsultaItemMenu(ConsultaItemMenu consulta)
{
    Consulta() = std::move(consulta);
}

// Builds the path from the item up to the top, one call per level. If the menu gave "&Produto"
// under miPrincProdutosCad, that one "&Cadastros" under miPrincProdutos and the last "&Produtos"
// with no parent, the calls return "Produtos", then "Produtos - Cadastros", then "Produtos -
// Cadastros - Produto". The recursion ends at an empty parent, a fixed caption or a name the menu
// does not know, so the registered lookup must not return parents that form a loop.
QString LegendaPermissaoMenu(const QString& objeto)
{
    // Checked ahead of the menu, which makes the fixed caption win even for items the menu has:
    // miTiposdeCaracteristicas ends in "Grade-Tipos Caracteristicas" whatever its menu caption is.
    // No path is added to it.
    if (const LegendaFixa* f = Fixa(objeto))
        return QString::fromUtf8(f->legenda);
    ItemMenuPermissao item;
    // An unknown name is not an error for the callers: the null string returned goes on as the
    // row's caption, and the insert is still attempted.
    if (!ItemDoMenu(objeto, item))
        return {};
    const QString propria = LegendaSemAtalho(item.caption);
    if (item.pai.isEmpty())
        return propria;
    return LegendaPermissaoMenu(item.pai) + " - " + propria;
}

// Joins the three object lists into finished rows: menu, point of sale, automotive.
// CriarPermissaoMenuPadrao depends on this order, as in personalised mode it leaves its loop at
// the first row that is not a menu row.
const std::vector<LinhaMenuPadrao>& TabelaPermissaoMenuPadrao()
{
    // Built by the lambda on the first call and kept for the life of the program; C++ runs such an
    // initialisation once even with several threads calling, and the reference returned stays
    // valid. If the lambda throws, nothing is kept and the next call builds the table again.
    static const std::vector<LinhaMenuPadrao> linhas = [] {
        std::vector<LinhaMenuPadrao> v;
        // Names that are the parent of at least one menu object; membership decides between type
        // "M" and "P". The empty parent of the top menus gets in as well and changes nothing,
        // because no object in the list has an empty name.
        QSet<QString> pais;
        auto paiDe = [](const QString& objeto) {
            // A fixed parent wins, then the menu's, then the empty name. An entry with a caption
            // but a null parent, such as the one of MiCadCaracteristicas, falls through to the
            // menu.
            if (const LegendaFixa* f = Fixa(objeto); f && f->pai)
                return QString::fromLatin1(f->pai);
            ItemMenuPermissao item;
            return ItemDoMenu(objeto, item) ? item.pai : QString();
        };
        // A pass of its own is needed before rows are made: in a single pass miPrincATecCont would
        // be written as "P" before miPrincATecContObjeto, which comes later and names it as
        // parent, had been seen. With the set complete it gets "M". Point-of-sale and automotive
        // objects are not asked for their parents.
        for (const char* o : objetosMenuPadrao)
            pais.insert(paiDe(QString::fromLatin1(o)));
        for (const char* o : objetosMenuPadrao) {
            const QString objeto = QString::fromLatin1(o);
            // The values follow the field order objeto, pai, tipo, id, legenda, permissao. They
            // are strings throughout, so the compiler would accept two of them swapped. For
            // miHelpDesk the row has parent miPrincATec, id "M", caption "Assistência - Help Desk"
            // and permission "N"; its type is "P" unless the menu gives it as the parent of a
            // listed object. The pair "M" and "N" is what CriarPermissaoMenuPadrao tests to
            // recognise a menu row.
            v.push_back({objeto, paiDe(objeto), pais.contains(objeto) ? "M" : "P", "M", LegendaPermissaoMenu(objeto),
                         "N"});
        }
        // The type is "M" for these without looking at the set, and the parent stays empty even if
        // the menu has one. The menu still supplies the caption of those without a fixed one.
        for (const char* o : objetosPontoVenda)
            v.push_back({QString::fromLatin1(o), {}, "M", "C", LegendaPermissaoMenu(QString::fromLatin1(o)), "N"});
        // The two empty braces are parent and type. The "S" serves as the mark of these rows:
        // CriarNovaPermissaoMenuItem, which inserts them, writes its own "S" and is not given this
        // field.
        for (const char* o : objetosAutomotivos)
            v.push_back({QString::fromLatin1(o), {}, {}, "M", LegendaPermissaoMenu(QString::fromLatin1(o)), "S"});
        return v;
    }();
    return linhas;
}

// The entries are copied into a vector once and handed out by reference, in the order of the
// array, so a new entry belongs in the array and needs no change here. The copies hold pointers to
// string literals, which outlive them. Nothing from the menu is stored: captions left as nullptr
// are looked up again in each run, even for rows the subject already has.
const std::vector<EntradaGarantia>& ListaGarantiaMenu()
{
    static const std::vector<EntradaGarantia> lista(std::begin(listaGarantia), std::end(listaGarantia));
    return lista;
}
