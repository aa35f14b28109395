// Step 31032004: the menu-permission table and, only together with it, the privileged user's 226 menu items,
// each permitted. The captions were taken once from the main menu (module name, " - ", the item's caption
// without its shortcut) and are kept here, so the rows stay what they were whatever the menu becomes.
#include "Passos2004.h"
#include "Apoio.h"
#include <exception>
#include <vector>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// Granted to PUBLIC as the base's own layout is: a common user's login reads it.
const TableDef AUGC71PE_2004{"AUGC71PE", Grants::Public, {
    {"PECODIGO", "SMALLINT NOT NULL"}, {"PEID", "CHAR(1) NOT NULL"}, {"PEUSUARIO", "VARCHAR(50) NOT NULL"},
    {"PEPERMISSAO", "CHAR(1) DEFAULT 'S'"}, {"PENOMECAMPO", "VARCHAR(50)"}, {"PENOMEOBJETO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"PECODIGO, PEID, PEUSUARIO", ""}, Creator{"TfmAtualizacao.Atualizacao31032004"}};

// All rows in one statement, so a refusal leaves none behind.
QString InsercaoPermissoes(const QString& usuario)
{
    QStringList s;
    const auto& linhas = PermissoesIniciais();
    for (size_t i = 0; i < linhas.size(); ++i)
        s << QString("  INSERT INTO AUGC71PE (PECODIGO, PEID, PEUSUARIO, PEPERMISSAO, PENOMECAMPO, PENOMEOBJETO) "
                     "VALUES (%1, 'M', %2, 'S', %3, %4);")
                 .arg(i + 1).arg(StrToSQL(usuario))
                 .arg(StrToSQL(QString::fromUtf8(linhas[i].legenda)), StrToSQL(QString::fromUtf8(linhas[i].objeto)));
    return "EXECUTE BLOCK AS\nBEGIN\n" + s.join("\n") + "\nEND";
}

} // namespace

const std::vector<PermissaoInicial>& PermissoesIniciais()
{
    static const std::vector<PermissaoInicial> p = {
        {"miPrincATec", "Assistência"},
        {"miPrincATecCad", "Assistência Técnica - Cadastros"},
        {"miPrincATecCadHora", "Assistência Técnica - Hora Técnica"},
        {"miPrincATecCadTecnico", "Assistência Técnica - Técnicos"},
        {"miPrincATecCadDefeitos", "Assistência Técnica - Defeitos"},
        {"miPrincATecCadEquipamentos", "Assistência Técnica - Equipamentos Autorizados"},
        {"miPrincATecCadSituacao", "Assistência Técnica - Situação"},
        {"miPrincATecCadServico", "Assistência Técnica - Serviço"},
        {"miPrincATecCont", "Assistência Técnica - Contratos"},
        {"miPrincATecContCadastro", "Assistência Técnica - Cadastro de Contratos"},
        {"miPrincATecContFaturamento", "Assistência Técnica - Faturamento dos Contratos"},
        {"miPrincATecOrdemServico", "Assistência Técnica - Ordem de Serviço"},
        {"miPrincATecPV", "Assistência Técnica - Pedido de Vendas"},
        {"miPrincATecNF", "Assistência Técnica - Nota Fiscal"},
        {"miPrincATecPesqOS", "Assistência Técnica - Pesquisa de OS"},
        {"miPrincATecAndamentoOS", "Assistência Técnica - Andamento da OS"},
        {"miPrincATecRelatorioOS", "Assistência Técnica - Relatório de OS"},
        {"miHelpDesk", "Assistência Técnica - Help Desk"},
        {"miPrincATecDravePreview", "Assistência Técnica - DravePreview"},
        {"miPrincTrans", "Transporte"},
        {"miPrincTransCad", "Transporte - Cadastros"},
        {"miPrincTransCadVeic", "Transporte - Veículos"},
        {"miPrincTransCadTar", "Transporte - Tarifas"},
        {"miPrincTransNF", "Transporte - Nota Fiscal Carregada"},
        {"miPrincTransConhec", "Transporte - Conhecimento"},
        {"miPrincTransColeta", "Transporte - Ordem de Coleta"},
        {"miPrincTransManifesto", "Transporte - Manifesto/Remessa"},
        {"miPrincTransFaturamento", "Transporte - Faturamento"},
        {"miPrincTransHistoricoConhec", "Transporte - Histórico do Conhecimento"},
        {"miPrincTransPesqConhec", "Transporte - Pesquisa Conhecimento"},
        {"miPrincTransPesqNota", "Transporte - Pesquisa Nota"},
        {"miPrincTransRelCustos", "Transporte - Relatório de Custos"},
        {"miPrincTransRel", "Transporte - Relatórios Gerenciais"},
        {"miPrincTransDravePreview", "Transporte - DravePreview"},
        {"miPrincProdutos", "Produtos"},
        {"miPrincProdutosCad", "Produtos - Cadastros"},
        {"miPrincProdutosCadProduto", "Produto"},
        {"miPrincProdutosCadGrupo", "Produtos - Grupo"},
        {"miPrincProdutosCadColecao", "Produtos - Coleção"},
        {"miPrincProdutosCadLocal", "Produtos - Localização"},
        {"miPrincProdutosCadTrocaCodigo", "Produtos - Troca de Código"},
        {"miPrincProdutosAtualiza", "Produtos - Atualização de Preços"},
        {"miPrincProdutosReajusteSelecao", "Produtos - Reajuste Por Seleção"},
        {"miPrincProdutosReajusteColecao", "Produtos - Reajuste Por Coleção/Arquivo"},
        {"miPrincProdutosCalculoPreco", "Produtos - Cálculo de Preços"},
        {"miPrincProdutosBalanco", "Produtos - Balanço de Estoque"},
        {"miPrincProdutosPrecoMedio", "Produtos - Inventário & Preço Médio"},
        {"miPrincProdutosCadTransfere", "Produtos - Transfere Estoque de Local"},
        {"miPrincProdutosPesqTransfere", "Produtos - Pesquisa Estoque Por Local"},
        {"miPrincProdutosRelCad", "Produtos - Relatório do Cadastro"},
        {"miPrincProdutosRelMovItem", "Produtos - Relatório Movimento Por Item"},
        {"miPrincProdutosRelPosicao", "Produtos - Relatório de Posição"},
        {"miPrincProdutosRelConsignacao", "Produtos - Relatório de Consignação"},
        {"miPrincProdutosRelOut", "Produtos - Outros Relatórios"},
        {"miPrincProdDravePreview", "Produtos - DravePreview"},
        {"miPrincFaturamento", "Faturamento"},
        {"miPrincFaturamentoCad", "Faturamento - Cadastros"},
        {"miPrincFaturamentoCadOperacao", "Faturamento - Operação / Transação"},
        {"miPrincFaturamentoCadTabVenc", "Faturamento - Tabela de Vencimento"},
        {"miPrincFaturamentoPedido", "Faturamento - Pedido Vendas & Orçamento"},
        {"miPrincFaturamentoDevolucao", "Faturamento - Pedido Devolução"},
        {"miPrincFaturamentoNF", "Faturamento - Emissão de Nota Fiscal"},
        {"miPrincFaturamentoSaida", "Faturamento - Saída de Mercadoria"},
        {"miPrincFaturamentoEntrada", "Faturamento - Entrada de Mercadoria"},
        {"miPrincFaturamentoRelDiarioNF", "Faturamento - Relatório Diários de NFs"},
        {"miPrincFaturamentoRelVendedor", "Faturamento - Relatório Por Vendedor"},
        {"miPrincFaturamentoRelPendencia", "Faturamento - Relatório de Pendências"},
        {"miPrincFaturamentoRelReserva", "Faturamento - Pesquisa de Reservas"},
        {"miPrincFaturamentoRelPedido", "Faturamento - Relatórios Sobre Pedidos"},
        {"miPrincFaturamentoDesdobra", "Faturamento - Desdobramento"},
        {"miPrincFaturamentoDuplicata", "Faturamento - Duplicatas & Faturas"},
        {"miPrincFaturamentoBoleto", "Faturamento - Boletos Bancários"},
        {"miPrincFaturamentoOutros", "Faturamento - Outras Opções"},
        {"miPrincFaturamentoOutrosJustifica", "Faturamento - Justificar Cotações"},
        {"miPrincFaturamentoOutrosPedidoPersonal", "Faturamento - Configurar Pedido de Venda Personali"},
        {"miPrincFaturamentoGrafico", "Faturamento - Gráficos"},
        {"miPrincFaturamentoGraficoVendedor", "Faturamento - Desempenho de Vendedores"},
        {"miPrincFaturamentoVendasPeriodo", "Faturamento - Vendas Por Período"},
        {"miPrincFaturamentoVendasGrupo", "Faturamento - Vendas Por Grupo"},
        {"miPrincFatDravePreview", "Faturamento - DravePreview"},
        {"miPrincCliente", "Clientes"},
        {"miPrincClienteCad", "Clientes - Cadastro"},
        {"miPrincClienteCadPFisica", "Clientes - Pessoa Física"},
        {"miPrincClienteCadJuridica", "Clientes - Pessoa Jurídica"},
        {"miPrincClienteCadRamo", "Clientes - Ramos"},
        {"miPrincClienteCadTrocaCodigo", "Clientes - Troca de Código"},
        {"miPrincClienteContato", "Clientes - Contato com Clientes"},
        {"miPrincClientePesqCompras", "Clientes - Pesquisa Compras"},
        {"miPrincClientePesqGeral", "Clientes - Pesquisa Geral"},
        {"miPrincClienteRelCad", "Clientes - Relatório do Cadastro"},
        {"miPrincClientePesqRelAtivoInativo", "Clientes - Relatório Ativos/Inativos"},
        {"miPrincCliDravePreview", "Clientes - DravePreview"},
        {"miPrincFornecedores", "Fornecedores"},
        {"miPrincFornecedorCad", "Fornecedores - Cadastro"},
        {"miPrincFornecedorCadFornecedor", "Fornecedores"},
        {"miPrincFornecedorCadStatus", "Fornecedores - Status"},
        {"miPrincFornecedorCadComissao", "Fornecedores - Comissões"},
        {"miPrincFornecedorCadTrocaCodigo", "Fornecedores - Troca de Código"},
        {"miPrincFornecedoresContato", "Fornecedores - Contato com Fornecedor"},
        {"miPrincFornecedoresRelCad", "Fornecedores - Relatório do Cadastro"},
        {"miPrincFornecOrdemCompra", "Fornecedores - Ordem de Compra"},
        {"miPrincFornecedoresRelOCItem", "Fornecedores - Relatório Ordem de Compra Por Item"},
        {"miPrincFornecedoresRelOCOutros", "Fornecedores - Outros Relatórios Sobre Ordens"},
        {"miPrincFornecedorCotacao", "Fornecedores - Cotação de Compra"},
        {"miPrincFornecedorCadComissaoControle", "Fornecedores - Controle de Comissões"},
        {"miPrincFornecedorInfo", "Fornecedores - Informação do Fabricante"},
        {"miPrincForDravePreview", "Fornecedores - DravePreview"},
        {"miPrincCRec", "Contas a Receber"},
        {"miPrincCRecCadastro", "Contas a Receber - Cadastro de Contas a Receber"},
        {"miPrincCRecAcerto", "Contas a Receber - Acerto de Contas a Receber"},
        {"miPrincCRecPlanilha", "Contas a Receber - Planilha de Pesquisa"},
        {"miPrincCRecPesqCli", "Contas a Receber - Pesquisa Por Cliente"},
        {"miPrincCRecReparcelamento", "Contas a Receber - Relatório de Reparcelamento"},
        {"miPrincCRecBxAutomatica", "Contas a Receber - Baixa Automática"},
        {"miPrincCRecRel", "Contas a Receber - Outros Relatórios"},
        {"miPrincCRecCheques", "Contas a Receber - Controle de Cheques"},
        {"miPrincRecDravePreview", "Contas a Receber - DravePreview"},
        {"miPrincCPag", "Contas a Pagar"},
        {"miPrincCPagCadastro", "Contas a Pagar - Cadastro de Contas a Pagar"},
        {"miPrincCPagPlanilha", "Contas a Pagar - Planilha de Pesquisa"},
        {"miPrincCPagBxCheque", "Contas a Pagar - Baixa de Contas com Cheque"},
        {"miPrincCPagBaixaAutomatica", "Contas a Pagar - Baixa Automática"},
        {"miPrincCPagFixo", "Contas a Pagar - Pagamentos Fixos"},
        {"miPrincCPagOutRel", "Contas a Pagar - Outros Relatórios"},
        {"miPrincCPagControleCheque", "Contas a Pagar - Controle de Cheques"},
        {"miPrincPagDravePreview", "Contas a Pagar - DravePreview"},
        {"miPrincFCaixa", "Fluxo Caixa"},
        {"miPrincFCaixaContas", "Fluxo Caixa - Contas"},
        {"miPrincFCaixaMovimento", "Fluxo Caixa - Movimento"},
        {"miPrincFCaixaMovimentoDetalhado", "Fluxo Caixa - Detalhado"},
        {"miPrincFCaixaMovimentoSimples", "Fluxo Caixa - Simples"},
        {"miPrincFCaixaRelatorioDiario", "Fluxo Caixa - Relatório Diário"},
        {"miPrincFCaixaGrafico", "Fluxo Caixa - Gráficos Gerencias"},
        {"miPrincFCaixaRelGerencial", "Fluxo Caixa - Relatórios Gerenciais"},
        {"miPrincFCaixaSaldo", "Fluxo Caixa - Saldo das Contas"},
        {"miPrincFCaixaCadHist", "Fluxo Caixa - Cadastro de Histórico"},
        {"miPrincFCaixaDravePreview", "Fluxo Caixa - DravePreview"},
        {"miPrincProducao", "Produção"},
        {"miProducaoCadastros", "Produção - Cadastros"},
        {"miCadastroCDV", "Produção - Custo Direto de Venda"},
        {"miCadastroCCusto", "Produção - Centros de Custo"},
        {"miPrincProducaoFases", "Produção - Fases de Produção"},
        {"miPrincProducaoComp", "Produção - Composição de Produtos"},
        {"miPrincProducaoOrdemProducao", "Produção - Ordem de Produção"},
        {"miPrincProducaoOutrosRelatorios", "Produção - Outros Relatórios"},
        {"miPrincProducaoAndamento", "Produção - Andamento da Produção"},
        {"miPrincProducaoQuebra", "Produção - Quebra de Produção"},
        {"miPrincProducaobaixa", "Produção - Baixar Produção"},
        {"miPrincProducaoCalculo", "Produção - Cálculo de Custo"},
        {"miPrincProDravePreview", "Produção - DravePreview"},
        {"miPrincLFiscal", "Livro Fiscal"},
        {"miPrincLFiscalCad", "Livro Fiscal - Cadastros"},
        {"miPrincLFiscalCadNatureza", "Livro Fiscal - Código Fiscal de Operações (CFOP)"},
        {"miPrincLFiscalCadClassFisc", "Livro Fiscal - Classificação Fiscal"},
        {"miPrincLFiscalCadImpostos", "Livro Fiscal - Impostos & Taxas"},
        {"miPrincLFiscalFaixasEPP", "Livro Fiscal - Faixas do EPP"},
        {"miPrincLFiscalCadEmpProc", "Livro Fiscal - Empresas Processadas"},
        {"miPrincLFiscalMov", "Livro Fiscal - Movimento Fiscal"},
        {"miPrincLFiscalConv", "Livro Fiscal - Conversão Livro Fiscal"},
        {"miPrincLFiscalOutRel", "Livro Fiscal - Outros Relatórios"},
        {"miPrincLFiscalLctoEPP", "Livro Fiscal - Lançamentos EPP"},
        {"miPrincLFiscalRelEPP", "Livro Fiscal - Guia Informativa EPP"},
        {"miPrincLFiscalLcto", "Livro Fiscal - Lançamentos ISSQN"},
        {"miPrincLfiscalDravePreview", "Livro Fiscal - DravePreview"},
        {"miPrincContabilidade", "Contabilidade"},
        {"miContabilidadeCadastros", "Contabilidade - Cadastros"},
        {"miContabilidadePlanoContas", "Contabilidade - Plano de Contas"},
        {"miContabilidadeHistorico", "Contabilidade - Históricos"},
        {"miContabilidadeCCusto", "Contabilidade - Centros de Custos"},
        {"miContabilidadeMoeda", "Contabilidade - Moedas"},
        {"miContabilidadeEmpresa", "Contabilidade - Empresas"},
        {"miContabilidadeLcto", "Contabilidade - Lançamentos"},
        {"miContabilidadeRelatoriosCtb", "Contabilidade - Relatórios Contábeis"},
        {"miContabilidadePesqLcto", "Contabilidade - Pesquisa Lançamentos"},
        {"miContabilidadePesqLote", "Contabilidade - Pesquisa Lotes"},
        {"miContabilidadePesqPlanoContas", "Contabilidade - Pesquisa Plano de Contas"},
        {"miContabilidadeImpTermo", "Contabilidade - Impressão de Termos"},
        {"miContabilidadeRotinaMensal", "Contabilidade - Rotinas Contábeis"},
        {"miPrincCtbDravePreview", "Contabilidade - DravePreview"},
        {"miPrincPatrimonio", "Patrimônio"},
        {"miPrincPatrimonioCad", "Patrimônio - Cadastros"},
        {"miPrincPatrimonioCadGrupo", "Patrimônio - Grupo"},
        {"miPrincPatrimonioCadEspecie", "Patrimônio - Espécie"},
        {"miPrincPatrimonioCadLocal", "Patrimônio - Local"},
        {"miPrincPatrimonioCadContasAF", "Patrimônio - Contas do Ativo Fixo"},
        {"miPrincPatrimonioCadPlantas", "Patrimônio - Plantas para Seguro"},
        {"miPrincPatrimonioCadApolice", "Patrimônio - Apólice para Seguro"},
        {"miPrincPatrimonioTrans", "Patrimônio - Transações"},
        {"miPrincPatrimonioTransBaixa", "Patrimônio - Baixa"},
        {"miPrincPatrimonioTransTransferencia", "Patrimônio - Transferência"},
        {"miPrincPatrimonioAtivoFixo", "Patrimônio - Ativo Fixo"},
        {"miPrincPatrimonioRazao", "Patrimônio - Razão do Patrimônio"},
        {"miPrincPatDravePreview", "Patrimônio - DravePreview"},
        {"miPrincOutros", "Outros"},
        {"miPrincOutroBancoDados", "Outros - Banco de Dados"},
        {"miPrincOutroUsuarios", "Outros - Usuários"},
        {"miPrincOutroTarefa", "Outros - Controle de Tarefas"},
        {"miPrincOutroDados", "Outros - Dados da Empresa"},
        {"miPrincOutroCidade", "Outros - Cidades"},
        {"miPrincOutroBanco", "Outros - Bancos"},
        {"miPrincOutroCalculadora", "Outros - Calculadora"},
        {"miPrincOutrosCentroCusto", "Outros - Centros de Custo"},
        {"miPrincOutroContato", "Outros - Contatos"},
        {"miPrincOutroMensagem", "Outros - Mensagem"},
        {"miPrincOutroCEP", "Outros - Pesquisa de CEP"},
        {"CartaCorreo2", "Outros - Carta Correção"},
        {"miOutrosMoedas", "Outros - Moedas"},
        {"miPrincOutroRecibo", "Outros - Recibos"},
        {"miPrincOutroImpressora", "Outros - Impressoras"},
        {"miPrincOutroVisualiza", "Outros - Visualizador de Relatórios"},
        {"miPrincOutroBackup", "Outros - Backup em Disco"},
        {"miPrincOutroMenutencao", "Outros - Manutenção dos Dados"},
        {"miAtTab", "Outros - Atualizar Tabelas"},
        {"miOutrosAtRede", "Outros - Atualizar Rede"},
        {"miAtSistema", "Outros - Atualizar Sistema"},
        {"miPrincOutroDravePr", "Outros - DravePreview"},
        {"miPrincOutroPesqDravePr", "Outros - Pesquisa do DravePreview"},
        {"miPrincOutrosMorMessage", "Outros - MorMessage"},
        {"miPrincOutrosMorAgent", "Outros - MorAgent"},
        {"miPrincOutrosMorAgendaSMS", "Outros - Agenda SMS Morvanto 3"},
        {"miPrincAjuda1", "Ajuda"},
        {"miAjudaConteudo", "Ajuda - Conteúdo e Índice"},
        {"miAjudaSuporte", "Ajuda - Suporte On-Line"},
        {"Sugestes1", "Ajuda - Sugestão On-Line"},
        {"miAjudaDravento", "Ajuda - Dravento na Internet"},
        {"miAjudaSobre", "Ajuda - Sobre o Morvanto 3"},
    };
    return p;
}

void Atualizacao31032004(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao31032004]");
    if (e.ExisteTabela("AUGC71PE") != Existencia::Nao)
        return;
    e.Criar(AUGC71PE_2004);
    if (!Existe(e, "AUGC71PE"))
        return;
    const QString usuario = e.Ctx().UsuarioPrivilegiado;
    const int ja = Numero(e, "select count(*) from AUGC71PE where upper(PEUSUARIO) = " + StrToSQL(usuario.toUpper())
                                 + " and PEID = 'M'");
    if (ja != 0)
        return;
    try {
        e.Executar(InsercaoPermissoes(usuario));
        e.CommitRetaining();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao31032004", &ex, "AUGC71PE");
    }
}

} // namespace schema
