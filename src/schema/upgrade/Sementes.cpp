// The default rows of the personalised print layouts (AUGC11IP): each group of a layout is written when the
// layout lacks the group's test component, so a layout gains the components a newer print knows. Every key is
// the highest one or 0, plus one, so an empty table starts at 1.
#include "PassosManuais.h"
#include "Apoio.h"
#include "SementesInterno.h"
#include "core/uSessao.h"
#include "platform/db/Script.h"
#include <exception>
#include <functional>
#include <vector>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

// Turns lists of default components into INSERT scripts for AUGC11IP and runs them from dated
// routines. A routine asks FaltaComponente about a group, has ScriptDoGrupo build the text, runs
// it with RodarScript on the shared connection and transaction, and commits; Atualizacao18012005
// has no list and copies a whole layout instead. Rows already in the table are left as they are,
// apart from the few that a group names for deletion. The routines differ in where they commit, in
// the default font size they pass, and in whether a failure stops in them or goes on to their
// caller.
const std::vector<GrupoSemente> grupos26112003 = {
    {4, "ValorUnitario", {
        {4, {
            {"ValorUnitario", "Valor Unitário"}}}}},
    {4, "NumeroEmbalagem", {
        {4, {
            {"NumeroEmbalagem", "Número da Embalagem"}}}}},
    {4, "CodigoItem", {
        {4, {
            {"BarCode", "Código de Barras"},
            {"CodigoItem", "Código do Item"},
            {"NumeroItem", "Sequência do Item"},
            {"DataOperacao", "Data da Operação"},
            {"HoraOperacao", "Hora da Operação"},
            {"Lote", "Lote"},
            {"Quantidade", "Quantidade"},
            {"PesoConsiderado", "Peso"},
            {"TaraPrimaria", "Peso das embalagens primárias"},
            {"TaraSecundaria", "Peso das embalagens secundárias"},
            {"PesoDesconto", "Peso lido na balança descontado do cpl"},
            {"PesoIndicador", "Peso lido na balança "},
            {"NumeroOrdem", "Número da Ordem"},
            {"TS1", "Número do terminal que fez a movimentação"},
            {"Classificacao", "Classificação do item"},
            {"Modo", "Modo da movimentação"},
            {"Matricula", "Código do operador"},
            {"Origem", "Código do local origem"},
            {"Destino", "Código do local destino"}}}}},
    {4, "IPI", {
        {4, {
            {"IPI", "% IPI"},
            {"ICMS", "% ICMS"}}}}},
};

// Rows for layout 11. Atualizacao09122004 takes these two groups by index, [0] and [1], instead of
// looping, so their order is fixed and a third group would not be written until that routine gets
// a block for it. The test component of each group is also one of the rows it inserts
// (CodigoCliente, PRCodigoFornecedor); that is what lets a second run find it and skip the group.
const std::vector<GrupoSemente> grupos09122004 = {
    {11, "CodigoCliente", {
        {11, {
            {"CodigoCliente", "Código Cliente"},
            {"BarCode", "Código de Barras"},
            {"CodigoItem", "Código do Item"},
            {"DataEntrega", "Data da Entrega"},
            {"Quantidade", "Quantidade"},
            {"Observacao", "Observação"},
            {"CodigoTransp", "Código da Transportadora"},
            {"CodigoTab", "Código da Tabela de Vencimento"}}}}},
    {11, "PRCodigoFornecedor", {
        {11, {
            {"PRCodigoFornecedor", "Código do produto no Fornecedor"}}}}},
};

// Rows for layout 19, kept apart from those for layout 11 although most names are the same. Test
// and insertion both carry the layout number, so a CodigoCliente in layout 11 does not hide a
// missing one in layout 19. A layout 19 with nothing in it receives 8 + 1 + 1 = 10 rows in three
// scripts; one that has CodigoCliente but not ValorUnitario receives just the groups whose own
// test fails.
const std::vector<GrupoSemente> grupos25012005 = {
    {19, "CodigoCliente", {
        {19, {
            {"CodigoCliente", "Código Fornecedor"},
            {"BarCode", "Código de Barras"},
            {"CodigoItem", "Código do Item"},
            {"DataEntrega", "Data da Entrega"},
            {"Quantidade", "Quantidade"},
            {"Observacao", "Observação"},
            {"CodigoTransp", "Código da Transportadora"},
            {"CodigoTab", "Código da Tabela de Vencimento"}}}}},
    {19, "ValorUnitario", {
        {19, {
            {"ValorUnitario", "Valor Unitário"}}}}},
    {19, "PRCodigoFornecedor", {
        {19, {
            {"PRCodigoFornecedor", "Código do produto no Fornecedor"}}}}},
};

// Groups for layout 7, with one for layout 8 among them. Their order matters: the qrlaEmail group
// also writes qrteComprador, so the one-row qrteComprador group after it serves a layout that
// already had qrlaEmail and still lacks qrteComprador. Placed before it, the small group would
// lead to two qrteComprador rows once the qrlaEmail group ran. Rows ending in 0, nullptr, 0 ask
// outright for a font size of 0, which is kept instead of the default 12 that this list's routine
// passes; the nullptr gives Arial.
const std::vector<GrupoSemente> grupos07062004 = {
    {7, "qrComprasImpressao", {
        {7, {
            {"qrComprasImpressao", "Página da Ordem de Compra"},
            {"qrbnTitulo", "Banda do Título"},
            {"qrbnCabecalho", "Banda do Cabeçalho dos Itens da Ordem de Compra"},
            {"qrbnProduto", "Banda dos Itens da Ordem de Compra"},
            {"qrbnRodape", "Banda de Rodapé"},
            {"qrbnPagina", "Banda da Página"},
            {"qrlaLinha2", "Linha divisória entre Banda Título e Itens da O.C. "},
            {"qrlaLinha3", "Linha divisória entre a Banda dos Itens da O.C. e Rodapé"},
            {"qrlaNumero", "Texto Ordem de Compra Nº"},
            {"qrlaEndereco", "Texto Endereço"},
            {"qrlaCNPJ", "Texto CGC"},
            {"qrlaIE", "Texto I.E. "},
            {"qrlaCidade", "Texto Cidade da Empresa "},
            {"qrlaDataEmissao", "Texto Data Emissão"},
            {"qrlaHoraEmissao", "Texto Hora Emissão"},
            {"qrlaPrevisaoEnt", "Texto Previsão de Entrega:"},
            {"qrlaUF", "Texto Estado da Empresa"},
            {"qrlaFornecedor", "Texto Fornecedor "},
            {"qrlaFornEndereco", "Texto Endereço do Fornecedor"},
            {"qrlaFornFone", "Texto Telefone do Fornecedor"},
            {"qrlaFornCidade", "Texto Cidade do Fornecedor"},
            {"qrlaTransportadora", "Texto Transporte"},
            {"qrlaTranspEndereco", "Texto Endereço da Transportadora"},
            {"qrlaTranspFone", "Texto Telefone da Transportadora"},
            {"qrlaTranspCidade", "Texto Cidade da Transportadora"},
            {"qrlaCodigo", "Texto Código Fornecedor Cabeçalho dos Produtos"},
            {"qrlaDescricao", "Texto Descrição"},
            {"qrlaDesconto", "Texto Percentual de Desconto"},
            {"qrlaQtde", "Texto Quantidade"},
            {"qrlaUnMed", "Texto Unidade de Medida"},
            {"qrlaIPI", "Texto Percentual de IPI"},
            {"qrlaValor", "Texto Valor Unitário"},
            {"qrlaCodigoSec", "Texto Código no Cabeçalho dos Produtos"},
            {"qrlaQtdeTotal", "Texto da Quantidade Total "},
            {"qrlaIPITotal", "Texto Valor do IPI"},
            {"qrlaTotalDoc", "Texto Valor Total"},
            {"qrlaPagto", "Texto Pagamento"},
            {"qrlaOCObservacao", "Texto Observação"},
            {"qrlaPesoLiquido", "Texto Peso Líquido"},
            {"qrlaPesoBruto", "Texto Peso Bruto"},
            {"qrlaFrete", "Texto Frete"},
            {"qrlaAssComprador", "Assinatura do Comprador"},
            {"qrlaAssCliente", "Assinatura do Cliente"},
            {"qrlaPagina", "Nº da Página"},
            {"qrteNumero", "Nº da Ordem de Compra"},
            {"qrteEmpresa", "Nome da Empresa"},
            {"qrteEndereco", "Endereco da Empresa"},
            {"qrteCNPJ", "CGC"},
            {"qrteIE", "Inscrição Estadual"},
            {"qrteCidade", "Cidade da Empresa"},
            {"qrteDataEmissao", "Data de Emissão"},
            {"qrteHoraEmissao", "Hora de Emissão"},
            {"qrtePrevisaoEnt", "Previsão de Entrega"},
            {"qrteUF", "Estado da Empresa"},
            {"qrteFornecedor", "Fornecedor"},
            {"qrteFornEndereco", "Endereço do Fornecedor"},
            {"qrteFornFone", "Telefone do Fornecedor"},
            {"qrteFornCidade", "Cidade do Fornecedor"},
            {"qrteTransportadora", "Transportadora"},
            {"qrteTranspEndereco", "Endereço da Transportadora"},
            {"qrteTranspFone", "Telefone Transportadora"},
            {"qrteTranspCidade", "Cidade da Transportadora"},
            {"qrteCodigo", "Código no Fornecedor do Produto"},
            {"qrteDescItem", "Descrição do Produto"},
            {"qrteDesconto", "Percentual de Desconto"},
            {"qrteQtde", "Quantidade"},
            {"qrteUnMed", "Unidade de Medida"},
            {"qrteOCIpi", "Percentual de IPI"},
            {"qrteOCValor", "Valor Unitário"},
            {"qrteCodigoSec", "Código do Produto"},
            {"qrteQtdeTotal", "Quantidade Total"},
            {"qrlaOCTotalIPI", "Valor do IPI"},
            {"qrlaOCTotalDoc", "Valor Total do Documento"},
            {"qrtePagto", "Pagamento"},
            {"qrteOCObservacao", "Observação"},
            {"qrteFrete", "Frete"},
            {"qrmeItemObs", "Complemento/Obs. da Descrição"},
            {"qrmeDescricao", "Observação Adicional"}}}}},
    {7, "qrlaSubTotal", {
        {7, {
            {"qrlaSubTotal", "Texto Valor SubTotal"},
            {"qrteSubTotal", "Valor SubTotal"},
            {"qrlaCCDescricao", "Texto Centro de Custo"},
            {"qrteCCDescricao", "Descrição do Centro de Custo"},
            {"qrlaValorTotalItem", "Texto Valor Total do Item"},
            {"qrteValorTotalItem", "Valor Total do Item"}}}}},
    {7, "qrlaEmail", {
        {7, {
            {"qrlaEmail", "Texto E-mail da Empresa"},
            {"qrteEmail", "E-mail da Empresa"},
            {"qrlaFone", "Texto Fone da Empresa"},
            {"qrteFone", "Fone da Empresa"},
            {"qrlaComprador", "Texto Comprador no Rodapé"},
            {"qrteComprador", "Comprador no Rodapé"},
            {"qrlaFornEmail", "Texto E-mail do Fornecedor"},
            {"qrteFornEmail", "E-mail do Fornecedor"},
            {"qrlaTranspEmail", "Texto E-mail da Transportadora"},
            {"qrteTranspEmail", "E-mail da Transportadora"}}}}},
    {7, "qrteComprador", {
        {7, {
            {"qrteComprador", "Comprador no Rodapé"}}}}},
    {7, "qrteValorFrete", {
        {7, {
            {"qrteValorFrete", "Valor do Frete", 0, nullptr, 0},
            {"qrlaValorFrete", "Texto Valor do Frete", 0, nullptr, 0}}}}},
    {7, "qrlaPortador", {
        {7, {
            {"qrlaPortador", "Texto Portador no Cabeçalho", 0, nullptr, 0},
            {"qrtePortador", "Portador no Cabeçalho", 0, nullptr, 0},
            {"qrlaBanco", "Texto Banco no Cabeçalho", 0, nullptr, 0},
            {"qrteBanco", "Banco no Cabeçalho", 0, nullptr, 0},
            {"qrlaConta", "Texto Conta no Cabeçalho", 0, nullptr, 0},
            {"qrteConta", "Conta no Cabeçalho", 0, nullptr, 0},
            {"qrlaAgencia", "Texto Agência no Cabeçalho", 0, nullptr, 0},
            {"qrteAgencia", "Agência no Cabeçalho", 0, nullptr, 0}}}}},
    {7, "qrteDescontoGeral", {
        {7, {
            {"qrlaDescontoGeral", "Texto Desconto Geral no Rodapé"},
            {"qrteDescontoGeral", "Desconto Geral no Rodapé"}}}}},
    {7, "qrlaLinhaDivForn", {
        {7, {
            {"qrlaLinhaDivForn", "Linha Divisória entre Fornecedor e Transportadora"}}}}},
    {7, "qrlaLinha4", {
        {7, {
            {"qrlaLinha4", "Linha Divisória no Cabeçalho ", 0, nullptr, 0},
            {"qrimLogotipo", "Logotipo no Cabeçalho ", 0, nullptr, 0}}}}},
    {7, "qrlaLinhaDivPag", {
        {7, {
            {"qrlaLinhaDivPag", "Linha Divisória do Pagamento"}}}}},
    {7, "qrtePlaca", {
        {7, {
            {"qrtePlaca", "Placa no Rodapé"},
            {"qrlaPlaca", "Texto Placa no Rodapé"}}}}},
    {8, "qrEntradaOrdemCompraImpressao", {
        {8, {
            {"qrEntradaOrdemCompraImpressao", "Página do Comprovante de Compra"},
            {"qrbnTitulo", "Banda do Título"},
            {"qrbnCabecalho", "Banda do Cabeçalho"},
            {"qrbnRegistros", "Banda dos Itens da ordem de Compra"},
            {"qrbnTotalizador", "Banda dos Totalizadores"},
            {"qrbnPagina", "Banda da Página"},
            {"qrlaEmpresa", "Texto Empresa"},
            {"qrlaCNPJ", "Texto CNPJ"},
            {"qrlaSistema", "Texto Sistema "},
            {"qrlaTitulo", "Título do Relatório"},
            {"qrlaPrograma", "Texto Programa "},
            {"qrlaTitData", "Texto Data Emissão"},
            {"qrlaTitHora", "Texto Hora Emissão"},
            {"qrlaNumOC", "Texto Nº Ordem Compra"},
            {"qrlaDataEmissao", "Texto Data Emissão"},
            {"qrlaPrevisaoEnt", "Texto Previsão Entrega"},
            {"qrlaFornecedor", "Texto Fornecedor"},
            {"qrlaEndereco", "Texto Endereço do Fornecedor"},
            {"qrlaCidade", "Texto Cidade do Fornecedor"},
            {"qrlaCodigo", "Texto Código"},
            {"qrlaDescricao", "Texto Descrição"},
            {"qrlaUnMed", "Texto Unidade Medida"},
            {"qrlaQtde", "Texto Quantidade"},
            {"qrlaQtdeRec", "Texto Quantidade Recebida"},
            {"qrlaValorUnit", "Texto Valor Unitário"},
            {"qrlaTotalItem", "Texto Total do Item"},
            {"qrlaNumDocRec", "Texto Nº Documento Recebido"},
            {"qrlaDataRec", "Texto Data Recebimento"},
            {"qrlaCentroCusto", "Texto Centro de Custo"},
            {"qrlaEmissaoNF", "Texto Data Emissão N.F."},
            {"qrlaIPI", "Texto Valor IPI"},
            {"qrlaICMS", "Texto Valor ICMS"},
            {"qrlaIR", "Texto Valor IR"},
            {"qrlaINSS", "Texto Valor INSS"},
            {"qrlaSubTotal", "Texto SubTotal"},
            {"qrlaFrete", "Texto Frete"},
            {"qrlaImpostos", "Texto Impostos"},
            {"qrlaDesconto", "Texto Desconto"},
            {"qrlaTotal", "Texto Total do Comprovante"},
            {"qrlaAssinaturaRec", "Texto Assinatura Recebedor"},
            {"qrlaNumPag", "Número da Página"},
            {"qrteRazao", "Empresa"},
            {"qrteCNPJ", "CNPJ Empresa"},
            {"qrlaNomeSistema", "Nome do Sistema"},
            {"qrlaNomePrograma", "Programa"},
            {"qrsysTitData", "Data Emissão do Relatório"},
            {"qrsyTitHora", "Hora Emissão do Relatório"},
            {"qrteNumOC", "Nº da Ordem de Compra"},
            {"qrteDataEmissao", "Data Emissão da Ordem de Compra"},
            {"qrtePrevisaoEnt", "Previsão de Entrega"},
            {"qrteFornecedor", "Fornecedor"},
            {"qrlaFornEndereco", "Endereço do Fornecedor"},
            {"qrlaFornCidade", "Cidade do Fornecedor"},
            {"qrteCodigo", "Código do Produto"},
            {"qrteDescricao", "Descrição"},
            {"qrteUnMed", "Unidade de Medida"},
            {"qrteQtde", "Quantidade"},
            {"qrteQtdeRec", "Quantidade Recebida"},
            {"qrteValorUnit", "Valor Unitário"},
            {"qrlaValorTotalItem", "Valor Total do Item"},
            {"qrteNumDocRec", "Nº Documento Recebido"},
            {"qrteDataRec", "Data Recebimento"},
            {"qrteCentroCusto", "Centro de Custo"},
            {"qrlaDataEmissaoNF", "Data Emissão N.F."},
            {"qrlaValorIPI", "Valor do IPI"},
            {"qrlaValorICMS", "Valor do ICMS"},
            {"qrlaValorIR", "Valor do IR"},
            {"qrlaValorINSS", "Valor do INSS"},
            {"qrlaValorSubTotal", "SubTotal"},
            {"qrlaValorFrete", "Frete"},
            {"qrlaValorImpostos", "Impostos"},
            {"qrlaValorDesconto", "Desconto"},
            {"qrlaValorTotal", "Total do Comprovante"}}}}},
    {7, "qrlaMarca", {
        {7, {
            {"qrlaMarca", "Texto Marca no Item"},
            {"qrteMarca", "Marca no Item"}}}}},
    {7, "qrimItemImagem", {
        {7, {
            {"qrimItemImagem", "Imagem do Produto"}}}}},
    {7, "qrlaNacionalidadeForn", {
        {7, {
            {"qrlaNacionalidadeForn", "Texto Nacionalidade do Fornecedor"},
            {"qrteNacionalidadeForn", "Nacionalidade do Fornecedor"}}}}},
};

// Most groups here test layout 5 alone and then write to 5, 6 and 12, so the answer for layout 5
// decides for the other two. The group that tests layout 6 for the page component has no rows and
// copies layout 5 instead. It must stay below the groups whose rows it is to carry over: qrtePedIE
// reaches layout 6 that way, and the later qrtePedIE group for layout 6 then has nothing to add.
// That later group serves a layout 6 which existed before qrtePedIE did.
const std::vector<GrupoSemente> grupos01032004 = {
    {5, "qrVendasImpressaoPersonalizada", {
        {5, {
            {"qrVendasImpressaoPersonalizada", "Página do Pedido", 0, nullptr, 12, 210, 300},
            {"qrbnTitulo", "Banda do Título", 50, nullptr, 12},
            {"qrbnCabecalho", "Cabeçalho dos Produtos", 5, nullptr, 8, 0, 10},
            {"qrbnItem", "Banda dos Produto", 8, nullptr, 8, 0, 10},
            {"qrbnRodape", "Banda de Rodapé", 40, nullptr, 12, 0, 240},
            {"qrimLogotipo", "Logotipo da Empresa"},
            {"qrlaSeparador", "Linha Separadora do Cliente da Empresa", 0, nullptr, 12, 0, 25},
            {"qrlaData", "Texto Data da Impressão", 0, nullptr, 8, 140, 10},
            {"qrlaHora", "Texto Hora da Impressão", 0, nullptr, 8, 140, 15},
            {"qrlaEmpCNPJ", "Texto CNPJ daEmpresa", 0, nullptr, 8, 0, 20},
            {"qrlaEmpFone", "Texto Fone da Empresa", 0, nullptr, 8, 0, 15},
            {"qrlaEmpEndereco", "Texto Endereço da Empresa", 8, nullptr, 0, 0, 1},
            {"qrlaEmpNome", "Texto Nome da Empresa", 0, nullptr, 0, 0, 4},
            {"qrlaEmpCEP", "Texto CEP da Empresa", 0, nullptr, 8, 140, 5},
            {"qrlaEmpCidade", "Texto Cidade da Empresa"},
            {"qrlaPedidoVenda", "Texto Pedido de Venda", 0, nullptr, 14, 75, 5},
            {"qrlaPedCidade", "Texto Cidade", 0, nullptr, 8, 140, 40},
            {"qrlaPedOperacao", "Texto Operação", 0, nullptr, 8, 140, 35},
            {"qrlaPedEmissao", "Texto Data Emissão", 0, nullptr, 8, 140, 30},
            {"qrlaPedFone", "Texto Telefone do Cliente", 0, nullptr, 8, 75, 35},
            {"qrlaPedbairro", "Texto Bairro do Cliente", 0, nullptr, 8, 75, 40},
            {"qrlaPedEndereco", "Texto Endereço do Cliente", 0, nullptr, 8, 0, 40},
            {"qrlaPedCliente", "Texto Cliente", 0, nullptr, 8, 0, 35},
            {"qrlaPedNum", "Texto Número do Pedido", 0, nullptr, 8, 0, 30},
            {"qrlaPedFax", "Texto Fax do Cliente", 0, nullptr, 8, 110, 35},
            {"qrlaPedContato", "Texto Contato do Cliente", 0, nullptr, 0, 10, 24},
            {"qrlaPedValorTotal", "Texto Valor Total do Pedido no Rodapé", 0, nullptr, 14, 0, 20},
            {"qrlaPedDesconto", "Texto Desconto do Pedido no Rodapé", 0, nullptr, 8, 0, 10},
            {"qrlaPedContador", "Texto Total de Itens do Pedido no Rodapé", 0, nullptr, 8, 0, 5},
            {"qrlaPedTabVenc", "Texto Tabela Vencimento do Pedido", 0, nullptr, 8, 120, 0},
            {"qrlaPedValorFrete", "Texto Valor Frete do Pedido no Rodapé", 0, nullptr, 8, 0, 160},
            {"qrlaPedOperador", "Texto Operador do Pedido no Rodapé", 0, nullptr, 8, 80, 155},
            {"qrlaUF", "Texto UF do Cliente", 0, nullptr, 8, 150, 40},
            {"qrlaItemMail", "Texto Email do Cliente"},
            {"qrlaItemSeq", "Texto Seq do Produto", 0, nullptr, 7, 1, 0},
            {"qrlaItemCodigo", "Texto Código do Produto", 0, nullptr, 7, 8, 0},
            {"qrlaItemDescricao", "Texto Descrição do Produto", 0, nullptr, 7, 17, 0},
            {"qrlaItemQuantidade", "Texto Quantidade do Produto", 0, nullptr, 7, 95, 0},
            {"qrlaItemValor", "Texto Valor do Produto", 0, nullptr, 7, 110, 0},
            {"qrlaItemDesconto", "Texto % Desc. do Produto", 0, nullptr, 7, 120, 0},
            {"qrlaItemValorTotal", "Texto Valor Total do Produto", 0, nullptr, 7, 133, 0},
            {"qrlaItemObs", "Texto Observação do Produto", 0, nullptr, 7, 140, 0},
            {"qrlaItemLocal", "Texto Localização do Produto"},
            {"qrlaItemUnidade", "Texto Un.Med. do Produto"},
            {"qrlaItemICMS", "Texto % ICMS do Produto"},
            {"qrlaItemIPI", "Texto %IPI do Produto"},
            {"qrlaOrigem", "Texto Origem do Produto"},
            {"qrlaItemBarCode", "Texto Cód.Barras do Produto"},
            {"qrlaItemComplemento", "Texto Complemento do Produto", 0, nullptr, 7, 170, 0},
            {"qrlaItemDisponivel", "Texto Disponível do Produto"},
            {"qrlaItemColecao", "Texto Coleção do Produto"},
            {"qrlaItemConferencia", "Quadro de Conferência de Estoque do Produto"},
            {"qrlaAssEmpresa", "Texto Assinatura da Empresa no Rodapé", 0, nullptr, 8, 100, 35},
            {"qrlaAssEmpresaLinha", "Linha de Assinatura da Empresa no Rodapé", 0, nullptr, 8, 100, 30},
            {"qrlaAssClienteLinha", "Linha de Assinatura do Cliente no Rodapé", 0, nullptr, 8, 10, 30},
            {"qrlaAssCliente", "Texto Assinatura do Cliente no Rodapé", 0, nullptr, 8, 10, 35},
            {"qrlaProdPosicionamento", "Texto Posicionamento do Pedido do Produto", 0, nullptr, 12},
            {"qrlaTransporte", " Texto Transportador do Pedido No Rodapé", 0, nullptr, 12},
            {"qrlaVendedor", "Texto Vendedor do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteHora", "Hora Impressão", 0, nullptr, 8, 147, 15},
            {"qrteData", "Data Impressão", 0, nullptr, 8, 147, 10},
            {"qrteEmpFone", "Fone da Empresa", 0, nullptr, 8, 13, 15},
            {"qrteEmpCep", "Cep da Empresa", 0, nullptr, 8, 147, 5},
            {"qrteEmpCidade", "Cidade da Empresa", 0, nullptr, 8, 170, 5},
            {"qrteEmpCNPJ", "CNPJ da Empresa", 0, nullptr, 8, 13, 20},
            {"qrteEmpEndereco", "Endereco da Empresa", 0, nullptr, 8, 0, 10},
            {"qrteEmpNome", "Razão Social da Empresa", 0, nullptr, 8, 0, 5},
            {"qrtePedOperacao", "Operação da Venda", 0, nullptr, 8, 155, 35},
            {"qrtePedBairro", "Bairro do Cliente", 0, nullptr, 8, 85, 40},
            {"qrtePedEndereco", "Endereço do Cliente", 0, nullptr, 8, 15, 40},
            {"qrtePedFone", "Telefone do Cliente", 0, nullptr, 8, 85, 35},
            {"qrtePedCidade", "Cidade do Cliente", 0, nullptr, 8, 155, 40},
            {"qrtePedEmissao", "Data de Emissão", 0, nullptr, 8, 170, 30},
            {"qrtePedNumero", "Número do Pedido", 0, nullptr, 12, 10, 30},
            {"qrtePedCodigoCliente", "Código do Cliente", 0, nullptr, 10, 10, 35},
            {"qrtePedNome", "Nome do Cliente", 0, nullptr, 8, 20, 35},
            {"qrtePedFax", "Fax do Cliente", 0, nullptr, 8, 115, 35},
            {"qrtePedContato", "Contato do Cliente"},
            {"qrtePedValorTotal", "Valor Total do Pedido no Rodapé", 0, nullptr, 16, 30, 20},
            {"qrtePedDesconto", "Desconto do Pedido no Rodapé", 0, nullptr, 8, 30, 10},
            {"qrtePedContador", "Total de Itens do Pedido no Rodapé", 0, nullptr, 8, 30, 5},
            {"qrtePedTabela", "Tabela de Vencimento do Pedido", 0, nullptr, 8, 30, 150},
            {"qrtePedOperador", "Operador do Pedido no Rodapé", 0, nullptr, 8, 95, 155},
            {"qrtePedValorFrete", "Valor do Frete do Pedido no Rodapé"},
            {"qrteUF", "UF do Cliente", 0, nullptr, 8, 170, 40},
            {"qrteItemMail", "Email do Cliente"},
            {"qrteItemObs", "Observação do Produto", 0, nullptr, 0, 140, 0},
            {"qrteProdSeq", "Sequência do Produto", 0, nullptr, 7, 1, 0},
            {"qrteProdCodigo", "Código do Produto", 0, nullptr, 7, 8, 0},
            {"qrteProdQuantidade", "Quantidade do Produto", 0, nullptr, 7, 95, 0},
            {"qrteProdDescricao", "Descrição do Produto", 0, nullptr, 7, 17, 0},
            {"qrteProdValor", "Valor do Produto", 0, nullptr, 7, 110, 0},
            {"qrteProdValorTotal", "Valor Total do Produto", 0, nullptr, 7, 133, 0},
            {"qrteProdDesconto", "Desconto do Produto", 0, nullptr, 7, 120, 0},
            {"qrteProdLocal", "Localização do Produto"},
            {"qrteProdObs", "Observação Adicional do Produto", 0, nullptr, 7, 140, 0},
            {"qrteProdPosicionamento", "Posicionamento do Produto"},
            {"qrteProdUnMed", "Unidade de Medida do Produto"},
            {"qrteProdComplemento", "Complemento do Produto", 0, nullptr, 7, 170, 0},
            {"qrteProdICMS", "ICMS % do Produto"},
            {"qrteProdIPI", "IPI %  do Produto"},
            {"qrteProdOrigem", "Origem do Produto"},
            {"qrteProdDisponivel", "Quantidade Disponível do Produto"},
            {"qrteProdCodigoBarras", "Código de Barras do Produto"},
            {"qrteProdColecao", "Código da Coleção do Produto"},
            {"qrteTransporte", "Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteVendedor", "Vendedor do Pedido no Rodapé", 0, nullptr, 12}}}}},
    {0, "qrteTransporteFone", {
        {5, {
            {"qrlaTransporteFone", "Texto Telefone do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrlaTransporteBairro", "Texto Bairro do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrlaTransporteEndereco", "Texto Endereço do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrlaTransporteFax", "Texto Fax do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrlaTransporteCidade", "Texto Cidade do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteTransporteFone", "Telefone do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteTransporteBairro", "Bairro do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteTransporteEndereco", "Endereço do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteTransporteFax", "Fax do Transportador do Pedido no Rodapé", 0, nullptr, 12},
            {"qrteTransporteCidade", "Cidade do Transportador do Pedido no Rodapé", 0, nullptr, 12}}}}},
    {5, "qrlaNumeroPagina", {
        {5, {
            {"qrlaNumeroPagina", "Texto Número da Página no Cabeçalho", 0, nullptr, 12},
            {"qrteNumeroPagina", "Número da Página no Cabeçalho", 0, nullptr, 12}}}}},
    {5, "qrtePedIE", {
        {5, {
            {"qrlaPedIE", "Texto Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrtePedIE", "Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrlaPedCNPJ", "Texto CNPJ do Cliente", 0, nullptr, 12},
            {"qrtePedCNPJ", "CNPJ do Cliente", 0, nullptr, 12}}}}},
    {5, "qrlaObservacao", {
        {5, {
            {"qrlaObservacao", "Texto Observação no Rodapé", 0, nullptr, 12},
            {"qrteObservacao", "Observação no Rodapé", 0, nullptr, 12}}},
        {6, {
            {"qrlaObservacao", "Texto Observação no Rodapé", 0, nullptr, 12},
            {"qrteObservacao", "Observação no Rodapé", 0, nullptr, 12}}}}},
    {6, "QRVENDASIMPRESSAOPERSONALIZADA", {}, 5, 6},
    {5, "qrlaParcela", {
        {5, {
            {"qrlaParcela", "Texto Parcela no Rodapé", 0, nullptr, 12},
            {"qrteParcela", "Parcela no Rodapé", 0, nullptr, 12}}},
        {6, {
            {"qrlaParcela", "Texto Parcela no Rodapé", 0, nullptr, 12},
            {"qrteParcela", "Parcela no Rodapé", 0, nullptr, 12}}}}},
    {5, "qrteObsAdic", {
        {5, {
            {"qrteObsAdic", "Observações Adicionais do Pedido de Venda no Cabeçalho", 0, nullptr, 12}}},
        {6, {
            {"qrteObsAdic", "Observações Adicionais do Orçamento no Cabeçalho", 0, nullptr, 12}}}}},
    {5, "qrteItemValorComIPI", {
        {5, {
            {"qrteItemValorComIPI", "Valor Unitário do Produto Com IPI"},
            {"qrlaItemValorComIPI", "Texto Valor Unitário do Produto Com IPI"},
            {"qrteItemEstoqueReservado", "Quantidade Reservada do Produto"},
            {"qrlaItemEstoqueReservado", "Texto Quantidade Reservada do Produto"},
            {"qrteItemEstoqueSaldo", "Quantidade em Estoque do Produto"},
            {"qrlaItemEstoqueSaldo", "Texto Quantidade em Estoque do Produto"}}},
        {6, {
            {"qrteItemValorComIPI", "Valor Unitário do Produto Com IPI"},
            {"qrlaItemValorComIPI", "Texto Valor Unitário do Produto Com IPI"},
            {"qrteItemEstoqueReservado", "Quantidade Reservada do Produto"},
            {"qrlaItemEstoqueReservado", "Texto Quantidade Reservada do Produto"},
            {"qrteItemEstoqueSaldo", "Quantidade em Estoque do Produto"},
            {"qrlaItemEstoqueSaldo", "Texto Quantidade em Estoque do Produto"}}}}},
    {5, "qrteItemValorComDesconto", {
        {5, {
            {"qrteItemValorComDesconto", "Valor Unitário Com Desconto"},
            {"qrlaItemValorComDesconto", "Texto Valor Unitário Com Desconto"}}},
        {6, {
            {"qrteItemValorComDesconto", "Valor Unitário Com Desconto"},
            {"qrlaItemValorComDesconto", "Texto Valor Unitário Com Desconto"}}}}},
    {5, "qrlaPedValorIPI", {
        {5, {
            {"qrlaPedValorIPI", "Texto Valor do IPI do Pedido no Rodapé"},
            {"qrtePedValorIPI", "Valor do IPI do Pedido no Rodapé"},
            {"qrlaPedValorICMS", "Texto Valor do ICMS do Pedido no Rodapé"},
            {"qrtePedValorICMS", "Valor do ICMS do Pedido no Rodapé"},
            {"qrlaPedValorTotalProd", "Texto Valor dos Produtos do Pedido no Rodapé"},
            {"qrtePedValorTotalProd", "Valor dos Produtos do Pedido no Rodapé"}}},
        {6, {
            {"qrlaPedValorIPI", "Texto Valor do IPI do Pedido no Rodapé"},
            {"qrtePedValorIPI", "Valor do IPI do Pedido no Rodapé"},
            {"qrlaPedValorICMS", "Texto Valor do ICMS do Pedido no Rodapé"},
            {"qrtePedValorICMS", "Valor do ICMS do Pedido no Rodapé"},
            {"qrlaPedValorTotalProd", "Texto Valor dos Produtos do Pedido no Rodapé"},
            {"qrtePedValorTotalProd", "Valor dos Produtos do Pedido no Rodapé"}}}}},
    {5, "qrteProdQtdeEmb", {
        {5, {
            {"qrteProdQtdeEmb", "Quantidade de Embalagem do Item"},
            {"qrlaProdQtdeEmb", "Texto Quantidade de Embalagem do Item"}}},
        {6, {
            {"qrteProdQtdeEmb", "Quantidade de Embalagem do Item"},
            {"qrlaProdQtdeEmb", "Texto Quantidade de Embalagem do Item"}}}}},
    {5, "qrlaEmpEmail", {
        {5, {
            {"qrteEmpEmail", "Email da Empresa no Cabeçalho"},
            {"qrlaEmpEmail", "Texto Email da Empresa no Cabeçalho"},
            {"qrteEmpWebSite", "WebSite da Empresa no Cabeçalho"},
            {"qrlaEmpWebSite", "Texto WebSite da Empresa no Cabeçalho"}}},
        {6, {
            {"qrteEmpEmail", "Email da Empresa no Cabeçalho"},
            {"qrlaEmpEmail", "Texto Email da Empresa no Cabeçalho"},
            {"qrteEmpWebSite", "WebSite da Empresa no Cabeçalho"},
            {"qrlaEmpWebSite", "Texto WebSite da Empresa no Cabeçalho"}}}}},
    {5, "qrlaPedDataEntrega", {
        {5, {
            {"qrlaPedDataEntrega", "Texto Data de Entrega"},
            {"qrtePedDataEntrega", "Data de Entrega"},
            {"qrlaQuantidadeTotal", "Texto Quantidade Total no Rodapé"},
            {"qrteQuantidadeTotal", "Quantidade Total no Rodapé"}}},
        {6, {
            {"qrlaPedDataEntrega", "Texto Data de Entrega"},
            {"qrtePedDataEntrega", "Data de Entrega"},
            {"qrlaQuantidadeTotal", "Texto Quantidade Total no Rodapé"},
            {"qrteQuantidadeTotal", "Quantidade Total no Rodapé"}}},
        {12, {
            {"qrlaPedDataEntrega", "Texto Data de Entrega"},
            {"qrtePedDataEntrega", "Data de Entrega"},
            {"qrlaQuantidadeTotal", "Texto Quantidade Total no Rodapé"},
            {"qrteQuantidadeTotal", "Quantidade Total no Rodapé"}}}}},
    {5, "qrlaEmpBairro", {
        {12, {
            {"qrlaEmpBairro", "Texto Bairro da Empresa"},
            {"qrteEmpBairro", "Bairro da Empresa"},
            {"qrlaEmpUF", "Texto UF da Empresa"},
            {"qrteEmpUF", "UF da Empresa"}}},
        {5, {
            {"qrlaEmpBairro", "Texto Bairro da Empresa"},
            {"qrteEmpBairro", "Bairro da Empresa"},
            {"qrlaEmpUF", "Texto UF da Empresa"},
            {"qrteEmpUF", "UF da Empresa"}}},
        {6, {
            {"qrlaEmpBairro", "Texto Bairro da Empresa"},
            {"qrteEmpBairro", "Bairro da Empresa"},
            {"qrlaEmpUF", "Texto UF da Empresa"},
            {"qrteEmpUF", "UF da Empresa"}}}}},
    {5, "qrlaEmpIE", {
        {5, {
            {"qrlaEmpIE", "Inscrição Estadual da Empresa"},
            {"qrteEmpIE", "Texto Insc. Est. da Empresa"},
            {"qrlaPedCep", "Texto CEP do Cliente"},
            {"qrtePedCep", "CEP do Cliente"},
            {"qrlaProdValorIPI", "Texto Valor de IPI do Produto"},
            {"qrteProdValorIPI", "Valor de IPI do Produto"}}},
        {6, {
            {"qrlaEmpIE", "Inscrição Estadual da Empresa"},
            {"qrteEmpIE", "Texto Insc. Est. da Empresa"},
            {"qrlaPedCep", "Texto CEP do Cliente"},
            {"qrtePedCep", "CEP do Cliente"},
            {"qrlaProdValorIPI", "Texto Valor de IPI do Produto"},
            {"qrteProdValorIPI", "Valor de IPI do Produto"}}},
        {12, {
            {"qrlaEmpIE", "Inscrição Estadual da Empresa"},
            {"qrteEmpIE", "Texto Insc. Est. da Empresa"},
            {"qrlaPedCep", "Texto CEP do Cliente"},
            {"qrtePedCep", "CEP do Cliente"},
            {"qrlaProdValorIPI", "Texto Valor de IPI do Produto"},
            {"qrteProdValorIPI", "Valor de IPI do Produto"}}}}},
    {5, "qrimItemImagem", {
        {12, {
            {"qrimItemImagem", "Imagem/Foto do Produto"},
            {"qrteItemMedida", "Medida do Produto"},
            {"qrlaItemMedida", "Texto Medida do Produto"}}},
        {6, {
            {"qrimItemImagem", "Imagem/Foto do Produto"},
            {"qrteItemMedida", "Medida do Produto"},
            {"qrlaItemMedida", "Texto Medida do Produto"}}},
        {5, {
            {"qrimItemImagem", "Imagem/Foto do Produto"},
            {"qrteItemMedida", "Medida do Produto"},
            {"qrlaItemMedida", "Texto Medida do Produto"}}}}},
    {5, "qrlaComprador", {
        {12, {
            {"qrlaComprador", "Texto Comprador no Rodapé"},
            {"qrteComprador", "Comprador no Rodapé"}}},
        {6, {
            {"qrlaComprador", "Texto Comprador no Rodapé"},
            {"qrteComprador", "Comprador no Rodapé"}}},
        {5, {
            {"qrlaComprador", "Texto Comprador no Rodapé"},
            {"qrteComprador", "Comprador no Rodapé"}}}}},
    {5, "qrtePedRepresentada", {
        {12, {
            {"qrlaPedRepresentada", "Texto Representada no Cabeçalho"},
            {"qrtePedRepresentada", "Representada no Cabeçalho"}}},
        {6, {
            {"qrlaPedRepresentada", "Texto Representada no Cabeçalho"},
            {"qrtePedRepresentada", "Representada no Cabeçalho"}}},
        {5, {
            {"qrlaPedRepresentada", "Texto Representada no Cabeçalho"},
            {"qrtePedRepresentada", "Representada no Cabeçalho"}}}}},
    {5, "qrteProdPesoBruto", {
        {12, {
            {"qrlaItemLiquido", "Texto Peso Líquido do Produto"},
            {"qrteProdPesoLiquido", "Peso Líquido do Produto"},
            {"qrlaItemBruto", "Texto Peso Bruto do Produto"},
            {"qrteProdPesoBruto", "Peso Bruto do Produto"}}},
        {6, {
            {"qrlaItemLiquido", "Texto Peso Líquido do Produto"},
            {"qrteProdPesoLiquido", "Peso Líquido do Produto"},
            {"qrlaItemBruto", "Texto Peso Bruto do Produto"},
            {"qrteProdPesoBruto", "Peso Bruto do Produto"}}},
        {5, {
            {"qrlaItemLiquido", "Texto Peso Líquido do Produto"},
            {"qrteProdPesoLiquido", "Peso Líquido do Produto"},
            {"qrlaItemBruto", "Texto Peso Bruto do Produto"},
            {"qrteProdPesoBruto", "Peso Bruto do Produto"}}}}, 0, 0, {"qrteProdPesoLiquido", "qrlaItemLiquido"}},
    {5, "qrlaItemGrupo", {
        {12, {
            {"qrlaItemGrupo", "Texto Grupo do Produto"},
            {"qrteItemGrupo", "Grupo do Produto"}}},
        {6, {
            {"qrlaItemGrupo", "Texto Grupo do Produto"},
            {"qrteItemGrupo", "Grupo do Produto"}}},
        {5, {
            {"qrlaItemGrupo", "Texto Grupo do Produto"},
            {"qrteItemGrupo", "Grupo do Produto"}}}}},
    {5, "qrteProdUnMedCad", {
        {12, {
            {"qrteProdUnMedCad", "Unidade de Medida no Cadastro do Produto"}}},
        {6, {
            {"qrteProdUnMedCad", "Unidade de Medida no Cadastro do Produto"}}},
        {5, {
            {"qrteProdUnMedCad", "Unidade de Medida no Cadastro do Produto"}}}}},
    {5, "qrlaProdValorLiquido", {
        {12, {
            {"qrlaProdValorLiquido", "Texto Valor Líquido do Produto"},
            {"qrteProdValorLiquido", "Valor Líquido do Produto"}}},
        {6, {
            {"qrlaProdValorLiquido", "Texto Valor Líquido do Produto"},
            {"qrteProdValorLiquido", "Valor Líquido do Produto"}}},
        {5, {
            {"qrlaProdValorLiquido", "Texto Valor Líquido do Produto"},
            {"qrteProdValorLiquido", "Valor Líquido do Produto"}}}}},
    {5, "qrteProdNS", {
        {12, {
            {"qrteProdNS", "Texto Nº Série do Produto"},
            {"qrlaProdNS", "Nº Série do Produto"}}},
        {6, {
            {"qrteProdNS", "Texto Nº Série do Produto"},
            {"qrlaProdNS", "Nº Série do Produto"}}},
        {5, {
            {"qrteProdNS", "Texto Nº Série do Produto"},
            {"qrlaProdNS", "Nº Série do Produto"}}}}},
    {5, "qrlaPedOC", {
        {12, {
            {"qrlaPedOC", "Texto Nº Ordem Compra do Rodapé"},
            {"qrtePedOC", "Nº da Ordem de Compra do Rodapé"}}},
        {6, {
            {"qrlaPedOC", "Texto Nº Ordem Compra do Rodapé"},
            {"qrtePedOC", "Nº da Ordem de Compra do Rodapé"}}},
        {5, {
            {"qrlaPedOC", "Texto Nº Ordem Compra do Rodapé"},
            {"qrtePedOC", "Nº da Ordem de Compra do Rodapé"}}}}},
    {5, "qrlaItemM1", {
        {12, {
            {"qrlaItemM1", "Medida 1"},
            {"qrlaItemM2", "Medida 2"},
            {"qrlaItemM3", "Medida 3"},
            {"qrlaItemM4", "Medida 4"},
            {"qrlaItemM5", "Medida 5"},
            {"qrlaItemM6", "Medida 6"},
            {"qrlaItemM7", "Medida 7"},
            {"qrlaItemM8", "Medida 8"},
            {"qrlaTextoLivre1", "Texto Livre 1 no Cabeçalho"},
            {"qrlaTextoLivre2", "Texto Livre 2 no Cabeçalho"},
            {"qrlaTextoLivre3", "Texto Livre 3 no Rodapé"},
            {"qrlaTextoLivre4", "Texto Livre 4 no Rodapé"}}},
        {6, {
            {"qrlaItemM1", "Medida 1"},
            {"qrlaItemM2", "Medida 2"},
            {"qrlaItemM3", "Medida 3"},
            {"qrlaItemM4", "Medida 4"},
            {"qrlaItemM5", "Medida 5"},
            {"qrlaItemM6", "Medida 6"},
            {"qrlaItemM7", "Medida 7"},
            {"qrlaItemM8", "Medida 8"},
            {"qrlaTextoLivre1", "Texto Livre 1 no Cabeçalho"},
            {"qrlaTextoLivre2", "Texto Livre 2 no Cabeçalho"},
            {"qrlaTextoLivre3", "Texto Livre 3 no Rodapé"},
            {"qrlaTextoLivre4", "Texto Livre 4 no Rodapé"}}},
        {5, {
            {"qrlaItemM1", "Medida 1"},
            {"qrlaItemM2", "Medida 2"},
            {"qrlaItemM3", "Medida 3"},
            {"qrlaItemM4", "Medida 4"},
            {"qrlaItemM5", "Medida 5"},
            {"qrlaItemM6", "Medida 6"},
            {"qrlaItemM7", "Medida 7"},
            {"qrlaItemM8", "Medida 8"},
            {"qrlaTextoLivre1", "Texto Livre 1 no Cabeçalho"},
            {"qrlaTextoLivre2", "Texto Livre 2 no Cabeçalho"},
            {"qrlaTextoLivre3", "Texto Livre 3 no Rodapé"},
            {"qrlaTextoLivre4", "Texto Livre 4 no Rodapé"}}}}},
    {5, "qrlaProdComissao", {
        {12, {
            {"qrlaProdComissao", "Texto Comissão %"},
            {"qrteProdComissao", "Valor Comissão %"}}},
        {6, {
            {"qrlaProdComissao", "Texto Comissão %"},
            {"qrteProdComissao", "Valor Comissão %"}}},
        {5, {
            {"qrlaProdComissao", "Texto Comissão %"},
            {"qrteProdComissao", "Valor Comissão %"}}}}},
    {5, "qrlaLinhaProduto", {
        {5, {
            {"qrlaLinhaProduto", "Linha Divisória dos Produtos"}}},
        {6, {
            {"qrlaLinhaProduto", "Linha Divisória dos Produtos"}}},
        {12, {
            {"qrlaLinhaProduto", "Linha Divisória dos Produtos"}}}}},
    {5, "qrlaObsOC", {
        {5, {
            {"qrlaObsOC", "Texto Observacao Ordem de Compra"},
            {"qrteObsOC", "Observação Ordem de Compra"}}},
        {6, {
            {"qrlaObsOC", "Texto Observacao Ordem de Compra"},
            {"qrteObsOC", "Observação Ordem de Compra"}}},
        {12, {
            {"qrlaObsOC", "Texto Observacao Ordem de Compra"},
            {"qrteObsOC", "Observação Ordem de Compra"}}}}},
    {6, "qrtePedIE", {
        {6, {
            {"qrlaPedIE", "Texto Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrtePedIE", "Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrlaPedCNPJ", "Texto CNPJ do Cliente", 0, nullptr, 12},
            {"qrtePedCNPJ", "CNPJ do Cliente", 0, nullptr, 12}}}}},
    {12, "qrtePedIE", {
        {12, {
            {"qrlaPedIE", "Texto Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrtePedIE", "Inscrição Estadual do Cliente", 0, nullptr, 12},
            {"qrlaPedCNPJ", "Texto CNPJ do Cliente", 0, nullptr, 12},
            {"qrtePedCNPJ", "CNPJ do Cliente", 0, nullptr, 12}}}}},
    {5, "qrlaPedEnderecoCob", {
        {5, {
            {"qrlaPedEnderecoCob", "Texto Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedEnderecoCob", "Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCidadeCob", "Texto Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCidadeCob", "Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedBairroCob", "Texto Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedBairroCob", "Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedUFCob", "Texto Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedUFCob", "Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCepCob", "Texto CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCepCob", "CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedFoneCob", "Texto Telefone de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedFoneCob", "Telefone de Cobrança do Cliente", 0, nullptr, 12}}},
        {6, {
            {"qrlaPedEnderecoCob", "Texto Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedEnderecoCob", "Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCidadeCob", "Texto Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCidadeCob", "Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedBairroCob", "Texto Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedBairroCob", "Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedUFCob", "Texto Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedUFCob", "Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCepCob", "Texto CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCepCob", "CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedFoneCob", "Texto Telefone de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedFoneCob", "Telefone de Cobrança do Cliente", 0, nullptr, 12}}},
        {12, {
            {"qrlaPedEnderecoCob", "Texto Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedEnderecoCob", "Endereço de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCidadeCob", "Texto Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCidadeCob", "Cidade de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedBairroCob", "Texto Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedBairroCob", "Bairro de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedUFCob", "Texto Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedUFCob", "Estado de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedCepCob", "Texto CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedCepCob", "CEP de Cobrança do Cliente", 0, nullptr, 12},
            {"qrlaPedFoneCob", "Texto Telefone de Cobrança do Cliente", 0, nullptr, 12},
            {"qrtePedFoneCob", "Telefone de Cobrança do Cliente", 0, nullptr, 12}}}}},
    {5, "MARGEM", {
        {5, {
            {"MARGEM", "Margem da Página ", 0, nullptr, 12}}},
        {6, {
            {"MARGEM", "Margem da Página ", 0, nullptr, 12}}},
        {12, {
            {"MARGEM", "Margem da Página ", 0, nullptr, 12}}}}},
    {5, "qrtePedOperadorNome", {
        {5, {
            {"qrtePedOperadorNome", "Nome Operador do Pedido no Rodapé", 0, nullptr, 8, 95, 155},
            {"qrlaPesoLiquido", "Texto Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoLiquido", "Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrlaPesoBruto", "Texto Peso Bruto do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoBruto", "Peso Bruto do Pedido", 0, nullptr, 8, 95, 155}}},
        {6, {
            {"qrtePedOperadorNome", "Nome Operador do Pedido no Rodapé", 0, nullptr, 8, 95, 155},
            {"qrlaPesoLiquido", "Texto Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoLiquido", "Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrlaPesoBruto", "Texto Peso Bruto do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoBruto", "Peso Bruto do Pedido", 0, nullptr, 8, 95, 155}}},
        {12, {
            {"qrtePedOperadorNome", "Nome Operador do Pedido no Rodapé", 0, nullptr, 8, 95, 155},
            {"qrlaPesoLiquido", "Texto Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoLiquido", "Peso Líquido do Pedido", 0, nullptr, 8, 95, 155},
            {"qrlaPesoBruto", "Texto Peso Bruto do Pedido", 0, nullptr, 8, 95, 155},
            {"qrtePesoBruto", "Peso Bruto do Pedido", 0, nullptr, 8, 95, 155}}}}},
    {5, "qrteQuantidadeTotal2", {
        {5, {
            {"qrteQuantidadeTotal2", "Cópia da Quantidade Total no Cabeçalho"}}},
        {6, {
            {"qrteQuantidadeTotal2", "Cópia da Quantidade Total no Cabeçalho"}}},
        {12, {
            {"qrteQuantidadeTotal2", "Cópia da Quantidade Total no Cabeçalho"}}}}},
    {5, "qrtePrecoMedio", {
        {5, {
            {"qrtePrecoMedio", "Preço Médio no Rodapé"},
            {"qrtePrecoMedioImpresso", "Preço Médio Impresso no Rodapé"}}},
        {6, {
            {"qrtePrecoMedio", "Preço Médio no Rodapé"},
            {"qrtePrecoMedioImpresso", "Preço Médio Impresso no Rodapé"}}},
        {12, {
            {"qrtePrecoMedio", "Preço Médio no Rodapé"},
            {"qrtePrecoMedioImpresso", "Preço Médio Impresso no Rodapé"}}}}},
    {5, "qrteQuantidadeTotalImpressa", {
        {5, {
            {"qrteQuantidadeTotalImpressa", "Quantidade Total Impressa no Rodapé"}}},
        {6, {
            {"qrteQuantidadeTotalImpressa", "Quantidade Total Impressa no Rodapé"}}},
        {12, {
            {"qrteQuantidadeTotalImpressa", "Quantidade Total Impressa no Rodapé"}}}}},
    {5, "qrteObsPgto", {
        {5, {
            {"qrteObsPgto", "Observação Pagamento no Rodapé"}}},
        {6, {
            {"qrteObsPgto", "Observação Pagamento no Rodapé"}}},
        {12, {
            {"qrteObsPgto", "Observação Pagamento no Rodapé"}}}}},
    {5, "qrlaEntregaItemRod", {
        {5, {
            {"qrlaEntregaItemRod", "Data Entrega do Item no Rodapé"}}},
        {6, {
            {"qrlaEntregaItemRod", "Data Entrega do Item no Rodapé"}}},
        {12, {
            {"qrlaEntregaItemRod", "Data Entrega do Item no Rodapé"}}}}},
    {5, "qrteTotalizador", {
        {5, {
            {"qrteTotalizador", "Totalizador Por Código no Rodapé", 0, "Courier New", 0}}},
        {6, {
            {"qrteTotalizador", "Totalizador Por Código no Rodapé", 0, "Courier New", 0}}},
        {12, {
            {"qrteTotalizador", "Totalizador Por Código no Rodapé", 0, "Courier New", 0}}}}},
    {5, "qrbcPedidoSequencia", {
        {5, {
            {"qrbcPedidoSequencia", "Código de Barras Item (Pedido+Sequência)", 0, "Courier New", 0}}},
        {6, {
            {"qrbcPedidoSequencia", "Código de Barras Item (Pedido+Sequência)", 0, "Courier New", 0}}},
        {12, {
            {"qrbcPedidoSequencia", "Código de Barras Item (Pedido+Sequência)", 0, "Courier New", 0}}}}},
    {5, "qrteVOTEXTO", {
        {5, {
            {"qrteVOTEXTO", "Observação Adicional (Memo)", 0, "Courier New", 0}}},
        {6, {
            {"qrteVOTEXTO", "Observação Adicional (Memo)", 0, "Courier New", 0}}},
        {12, {
            {"qrteVOTEXTO", "Observação Adicional (Memo)", 0, "Courier New", 0}}}}},
};

} // namespace

// Every column written except the key IPCODIGO and the layout number IPIDENTIFICADOR, the two
// values that must differ between a row and its copy. InsercaoSemente supplies values by position,
// so a column added, removed or moved here needs the same change in its SELECT list: eleven names
// here, eleven values there after the layout. CopiaLayout uses this text both as target list and
// as source list, so it follows a change by itself.
const char* const COLUNAS_AUGC11IP = "IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, "
                                     "IPFONTECOR, IPFONTENEGRITO, IPFONTEITALICO, IPFONTESUBLINHADO, IPHORIZONTAL, "
                                     "IPVERTICAL";

// Builds the INSERT for one seed row. The SELECT has an aggregate and no GROUP BY, so it yields
// exactly one row even from an empty table, and the key is worked out when the statement runs:
// with 57 as the highest key this row gets 58 and the next statement 59. A null fonte becomes
// Arial and a negative tamanhoFonte becomes tamanhoFontePadrao, while 0 counts as a given size.
// The qrbnTitulo row of grupos01032004 (50, nullptr, 12) is thus written with size 50, Arial and
// font size 12.
QString InsercaoSemente(int layout, const LinhaSemente& l, int tamanhoFontePadrao)
{
    // Each arg call fills the lowest-numbered marker still in the text, so the calls must stay in
    // the order of %1 to %9. Component and caption go in through one call with two arguments,
    // which replaces %3 and %4 in a single pass. The later calls scan the inserted caption again:
    // "% IPI" and "Texto Comissão %" come through unchanged because no digit follows the percent
    // sign, but a caption containing %1 would swallow the value meant for tamanho and shift all
    // the values after it.
    return QString("INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR, %1) SELECT COALESCE(MAX(IPCODIGO), 0) + 1, %2, "
                   "%3, %4, %5, %6, %7, 'clBlack', 'N', 'N', 'N', %8, %9 FROM AUGC11IP;")
        .arg(COLUNAS_AUGC11IP).arg(layout)
        .arg(StrToSQL(QString::fromUtf8(l.componente)), StrToSQL(QString::fromUtf8(l.legenda)))
        .arg(l.tamanho)
        .arg(StrToSQL(l.fonte ? QString::fromUtf8(l.fonte) : QString("Arial")))
        .arg(l.tamanhoFonte >= 0 ? l.tamanhoFonte : tamanhoFontePadrao)
        .arg(l.horizontal).arg(l.vertical);
}

// Every row of one layout as rows of another, in their order, after the highest key.
QString CopiaLayout(int de, int para)
{
    // %1 stands in the text twice and one arg call fills both places; then de goes to %2 in the
    // WHERE and para to %3 in the SELECT list. ROW_NUMBER starts at 1 and is added to the highest
    // key of the whole table: with 200 as highest key, source rows 10, 20 and 35 are copied as
    // 201, 202 and 203. A plain MAX + 1 would give all the rows of this single statement the same
    // key. A source layout without rows inserts nothing. Rows that para already has are not looked
    // at, so the caller must test first.
    return QString("INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR, %1) SELECT (SELECT COALESCE(MAX(IPCODIGO), 0) "
                   "FROM AUGC11IP) + ROW_NUMBER() OVER (ORDER BY IPCODIGO), %3, %1 FROM AUGC11IP WHERE "
                   "IPIDENTIFICADOR = %2;").arg(COLUNAS_AUGC11IP).arg(de).arg(para);
}

// A test that cannot run answers "missing", so its group is written.
bool FaltaComponente(Esquema& e, int layout, const char* componente)
{
    // Both sides of the comparison are in upper case, so the case used in the lists and in the
    // table does not matter: the copy group of grupos01032004 tests QRVENDASIMPRESSAOPERSONALIZADA
    // and finds a row stored as qrVendasImpressaoPersonalizada.
    QString sql = "select count(*) from AUGC11IP where upper(IPNOMECOMPONENTE) = " + StrToSQL(QString(componente).toUpper());
    // Layout 0 makes the search cover the whole table. The qrteTransporteFone group uses it and is
    // skipped as soon as a row of whatever layout has that name, although the group writes to
    // layout 5. Any other number limits the count to that layout.
    if (layout)
        sql += QString(" and IPIDENTIFICADOR = %1").arg(layout);
    // One matching row is enough to count as present, and 2 or more give the same answer; zero and
    // negative results count as missing. If the table itself does not exist, the answer lets the
    // group go on to its INSERT, and the error then comes up from RodarScript instead of ending
    // here unnoticed.
    return Numero(e, sql) <= 0;
}

// Puts the whole work of a group into one script: deletions, then the copy of a layout, then the
// inserted rows in list order. It only builds text, so the caller has to ask FaltaComponente
// first; running the script of a group already present would insert its rows again under new keys.
// A block carries its own layout, so one test can lead to rows in several: the group tested by
// qrlaObsOC in layout 5 writes two rows each to layouts 5, 6 and 12, six statements in all.
QString ScriptDoGrupo(const GrupoSemente& g, int tamanhoFontePadrao)
{
    QStringList s;
    // The deletions address layout 5 in the text itself, whatever layouts the blocks write to.
    // They must precede the insertions, because the qrteProdPesoBruto group deletes and then
    // inserts the same names, qrteProdPesoLiquido and qrlaItemLiquido. A layout 5 that had these
    // two without qrteProdPesoBruto swaps its old rows for new ones instead of holding two of
    // each, and the positions and fonts set on the old rows go with them. Run last, the deletions
    // would remove the rows just inserted.
    for (const char* c : g.apagar)
        s << QString("DELETE FROM AUGC11IP WHERE IPIDENTIFICADOR = 5 AND upper(IPNOMECOMPONENTE) = %1;")
                 .arg(StrToSQL(QString(c).toUpper()));
    // A copiaDe of 0 means that the group copies nothing. In these lists the one group that copies
    // goes from layout 5 to layout 6 and has no blocks, so its script is a single statement. As
    // the rows come from the table and not from the list, layout 6 starts with the positions and
    // fonts that layout 5 has at that moment, changes made since the seeding included.
    if (g.copiaDe)
        s << CopiaLayout(g.copiaDe, g.copiaPara);
    // Every row becomes a statement of its own because each one works out its key from the table
    // as the statement before it left it. Keys therefore rise in the order of the lists, and
    // CopiaLayout, which numbers by IPCODIGO, keeps that order in the copied layout.
    for (const auto& b : g.blocos)
        for (const auto& l : b.linhas)
            s << InsercaoSemente(b.layout, l, tamanhoFontePadrao);
    // Each statement already ends in its own semicolon; the newline puts every statement on a line
    // of its own, which is also how the script looks in "pv.txt" and in the box of MostrarScript.
    // A group with no deletions, no copy and no blocks would give an empty string.
    return s.join("\n");
}

// Raises on a failing statement (the callers that have no handler of their own).
void RodarScript(Esquema& e, const QString& script)
{
    // Works on the connection and transaction held by the Esquema's context. This function does
    // not commit: the routines below call CommitRetaining themselves, some after each script and
    // some after the whole list, and that choice decides how much is kept when a later script
    // fails.
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    s.ExecuteScript(script);
}

namespace {

// The groups in order, each only while its test component is missing; answers the groups written.
int RodarGrupos(Esquema& e, const std::vector<GrupoSemente>& grupos, int tamanhoFontePadrao,
                const std::function<void(const QString& script)>& antes = {})
{
    // Counts groups, not rows: a group that inserts 19 rows adds 1. Atualizacao07062004 uses the
    // result to decide whether there is anything to commit.
    int feitos = 0;
    for (const auto& g : grupos) {
        // The test is made just before each group and not for all groups up front, because one
        // group may bring the component that a later one tests: once the qrlaEmail group of
        // grupos07062004 has run, the qrteComprador group has nothing to add. No commit happens
        // between the groups, so this depends on FaltaComponente seeing the rows inserted so far
        // in the same run.
        if (!FaltaComponente(e, g.layoutTeste, g.componenteTeste))
            continue;
        // Built once and kept, so that antes receives exactly the text that is then executed.
        const QString script = ScriptDoGrupo(g, tamanhoFontePadrao);
        // antes belongs to the first group of the list, not to the first group written: when group
        // 0 is present and group 1 is missing, it is not called. Comparing addresses works because
        // g is a reference into grupos; a loop over copies would not match front(). An empty
        // std::function tests false, so a caller that leaves the argument out, as
        // Atualizacao07062004 does, gets no call.
        if (antes && feitos == 0 && &g == &grupos.front())
            antes(script);
        // An exception from here leaves the loop at once: the groups after this one are not tried,
        // the count is lost, and the commit that both callers make after the loop is not reached.
        RodarScript(e, script);
        ++feitos;
    }
    return feitos;
}

// Shared opening of the notice in the three routines that catch their own failures. It ends in a
// colon and a blank because the translated text of the exception is appended directly to it.
const char* const ERRO_CONFIGURACAO = "Não foi possível atualizar tabela de configuração: ";

// With the switch that shows the statements on, the script is shown before it runs.
void MostrarScript(const QString& script)
{
    // Atualizacao09122004, the one routine here that uses this, calls it ahead of RodarScript, so
    // the statements have been on view even when one of them then fails.
    if (bDetectarErroSQL)
        MostraAvisoExtenso("IBScript", script, false, "Confirmação");
}

} // namespace

// Answers the seed list behind a routine's registered name, which lets other code read the default
// rows without running the routine. The comparison is exact, upper and lower case included.
// Atualizacao18012005 has no line because it copies a layout and owns no list; like an unknown
// name, it gets the empty list. A routine that gains a list of its own needs a line here too, or
// this function goes on answering that it has no groups.
const std::vector<GrupoSemente>& GruposSemente(const QString& rotina)
{
    // Static because the function returns a reference: an ordinary local vector would be destroyed
    // on return and leave the caller with a dangling one. The named lists live as long as the
    // program, so every answer stays valid, and a caller can loop over the result without a
    // special case for an unknown name.
    static const std::vector<GrupoSemente> nenhum;
    if (rotina == "Atualizacao26112003") return grupos26112003;
    if (rotina == "Atualizacao09122004") return grupos09122004;
    if (rotina == "Atualizacao25012005") return grupos25012005;
    if (rotina == "Atualizacao07062004") return grupos07062004;
    if (rotina == "Atualizacao01032004") return grupos01032004;
    return nenhum;
}

// Fills layout 4 group by group, each with its own script and commit. On a table without that
// layout the four groups add 1 + 1 + 19 + 2 = 23 rows. If the third fails, the first two stay, the
// fourth is not tried, and a later run takes up the groups still missing. The bool of the
// registered signature is not read, so a forced call does no more than a normal one.
void Atualizacao26112003(Esquema& e, bool)
{
    // Declared ahead of the try because the handler writes to it; an object made inside the try
    // block would already be out of scope there.
    Rastro r(e, "[TfmAtualizacao.Atualizacao26112003]");
    try {
        // The try encloses the loop and not the single group, so the first failure ends the whole
        // pass. The groups do not build on each other: each tests its own component, so a layout
        // that has CodigoItem but lacks IPI gets just the two rows of the IPI group.
        for (const auto& g : grupos26112003)
            if (FaltaComponente(e, g.layoutTeste, g.componenteTeste)) {
                RodarScript(e, ScriptDoGrupo(g, 12));
                // Committing inside the loop keeps the groups already written when a later one
                // fails. It also means that the next test looks at committed rows, in contrast to
                // RodarGrupos, where they are still pending.
                e.CommitRetaining();
            }
    } catch (const std::exception& ex) {
        // The exception ends here and is not thrown on, so a caller cannot tell from an exception
        // that a group failed. What this handler leaves behind is the line in the trace and the
        // notice on the screen.
        r(" EXCEPTION --> " + e.TratarExcecao(ex));
        e.MostraAviso(ERRO_CONFIGURACAO + e.TratarExcecao(ex));
    }
}

// Fills layout 11 in two parts with different handling. The first part, eight rows, lets a failure
// go to the outer handler, which shows the error notice and so skips the second part; the second,
// one row, has a handler of its own around script and commit. Each part commits for itself, so the
// eight rows stay when the single row fails. When both test components are present, the routine
// ends without showing anything.
void Atualizacao09122004(Esquema& e, bool)
{
    try {
        // Taken by position: [0] is the CodigoCliente group and [1] further down the
        // PRCodigoFornecedor group. Exchanging them in the list would also exchange their failure
        // handling, because the code around each index stays where it is.
        const GrupoSemente& pedidos = grupos09122004[0];
        if (FaltaComponente(e, pedidos.layoutTeste, pedidos.componenteTeste)) {
            const QString script = ScriptDoGrupo(pedidos, 12);
            MostrarScript(script);
            RodarScript(e, script);
            e.CommitRetaining();
            // Reached only after script and commit went through, since an exception from either
            // jumps to the outer handler.
            e.MostraAviso("Operação efetuada com sucesso!");
        }
        const GrupoSemente& fornecedor = grupos09122004[1];
        if (FaltaComponente(e, fornecedor.layoutTeste, fornecedor.componenteTeste)) {
            const QString script = ScriptDoGrupo(fornecedor, 12);
            MostrarScript(script);
            // The script is declared outside this inner try, so its handler can still pass the
            // statements on together with the exception. The outer handler has no access to them
            // and shows only the translated message. A failure caught here therefore reports the
            // text that was being run.
            try {
                RodarScript(e, script);
                e.CommitRetaining();
            } catch (const std::exception& ex) {
                e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao09122004", &ex, script);
            }
            e.MostraAviso("Operação efetuada com sucesso!");
        }
    } catch (const std::exception& ex) {
        e.MostraAviso(ERRO_CONFIGURACAO + e.TratarExcecao(ex));
    }
}

// Follows the pattern of Atualizacao26112003 for layout 19, without a trace but with a notice for
// each group written. A layout that lacks all three test components shows the success notice three
// times; one that has them all shows nothing. The first failure ends the loop, shows the error
// notice and goes no further, and the groups committed before it stay.
void Atualizacao25012005(Esquema& e, bool)
{
    try {
        for (const auto& g : grupos25012005)
            if (FaltaComponente(e, g.layoutTeste, g.componenteTeste)) {
                RodarScript(e, ScriptDoGrupo(g, 12));
                e.CommitRetaining();
                // Shown after the commit and inside the loop, so each notice speaks of rows that
                // are already kept, and a failure in a later group does not make an earlier notice
                // untrue.
                e.MostraAviso("Operação efetuada com sucesso!");
            }
    } catch (const std::exception& ex) {
        e.MostraAviso(ERRO_CONFIGURACAO + e.TratarExcecao(ex));
    }
}

// The second copy of the order starts as whatever layout 5 holds.
void Atualizacao18012005(Esquema& e, bool)
{
    // The page component stands for the whole layout: once layout 12 has it, the copy is not
    // repeated. Without this return every call would add all the rows of layout 5 again under new
    // keys, because CopiaLayout does not look at what the target layout holds.
    if (!FaltaComponente(e, 12, "qrVendasImpressaoPersonalizada"))
        return;
    // The rows come from the table and not from grupos01032004, so changes made to layout 5 come
    // along, while changes made to it afterwards do not reach layout 12. If layout 5 is empty, the
    // statement inserts nothing and the test above still answers "missing", so a later call can
    // make the copy. There is no handler: a failure goes to the caller and passes by the commit.
    RodarScript(e, CopiaLayout(5, 12));
    e.CommitRetaining();
}

// Completes layouts 7 and 8 through RodarGrupos, with a single commit after the last group. An
// error in the tenth group thus leaves the ones written before it uncommitted and goes on to the
// caller, as there is no handler; Atualizacao26112003, by contrast, keeps each finished group.
// Rows with a negative font size get 12, while those that state 0 keep 0.
void Atualizacao07062004(Esquema& e, bool)
{
    // The count serves as the condition: 0 groups written means false, so a run that finds every
    // test component present does not commit.
    if (RodarGrupos(e, grupos07062004, 12))
        e.CommitRetaining();
}

// The first group's script is also kept in "pv.txt" of the program folder.
void Atualizacao01032004(Esquema& e, bool)
{
    // The default font size is 0 here, where the other lists use 12: a row of this list with a
    // negative size is written with 0 in IPFONTETAMANHO, and rows that want 12 have to say so, as
    // the two of the qrlaNumeroPagina group do. The lambda captures nothing; it gets the script as
    // its argument. It runs when the page component is missing from layout 5, so on a table that
    // already has it the file is not touched.
    RodarGrupos(e, grupos01032004, 0, [](const QString& script) {
        // Folder and file name are joined without a separator, so sCaminhoSistema has to end in
        // one. RodarGrupos calls this before it executes the script, so the file is written even
        // when a statement then fails.
        QFile f(sCaminhoSistema + "pv.txt");
        // A file that cannot be opened is passed over without a message and the groups still run.
        // Truncate drops what an earlier run left, so the file holds one script and not a growing
        // series; Text writes the line ends of the platform, and the accented captions are stored
        // as UTF-8. Closing is left to the destructor of QFile at the end of the lambda, before
        // the script runs.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            f.write(script.toUtf8());
    });
    // Commits whether or not a group was written, unlike Atualizacao07062004, so changes that were
    // pending in the same transaction before the call are committed as well. It is one commit for
    // the whole list: an exception from RodarGrupos passes by it to the caller, with the groups
    // written so far still uncommitted.
    e.CommitRetaining();
}

} // namespace schema
