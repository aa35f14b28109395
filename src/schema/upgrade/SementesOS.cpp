// The default rows of the three service-order layouts (20 the order, 21 its second copy, 22 the internal
// order) and the grant of every procedure: the steps of 2005. Each group is written while its gate component
// is missing from its gate layout; every key is the highest one or 0, plus one.
#include "PassosManuais.h"
#include "Atualizacao.h"
#include "SementesInterno.h"
#include "core/uSQL.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace schema {

namespace {

// One row of the page seed. It holds only what varies from row to row; font, size 8, colour and
// the three style flags are the same for the whole page, so the script builder writes them as
// literals and the size comes from AlturaDaBanda.
struct LinhaPagina {
    // Goes to IPNOMECOMPONENTE, the column by which the gates and the copy between layouts
    // recognise a row. Renaming an entry makes databases that already have the old name look as if
    // they lacked it.
    const char* componente;
    // Goes to IPCAMPONOME. The captions carry accents, so the script builder reads them as UTF-8
    // before quoting them.
    const char* legenda;
    // Written last in the statement, as IPHORIZONTAL and IPVERTICAL in this order. Both are int,
    // so swapping them would compile and silently turn the layout around.
    int horizontal, vertical;
};

// The page of a service order, in its order; the five bands carry their height as size.
const std::vector<LinhaPagina> paginaOS = {
    {"qrAssOSComprovante", "Página da Ordem de Serviço", 215, 280},
    {"qrbnCabecalho", "Banda Cabeçalho", 196, 37},
    {"qrbnCliente", "Banda Cliente", 196, 36},
    {"qrbnObservacao", "Banda Observação", 196, 143},
    {"qrsdItensOS", "Banda Item", 196, 143},
    {"qrsdAcessorios", "Banda Acessórios", 196, 3},
    {"qrimLogoTIpo", "Logotipo da Empresa", 2, 2},
    {"qrteNomeClienteTitulo", "Nome da Empresa", 40, 2},
    {"qrlaCGCEmpresa", "Título CNPJ da Empresa", 40, 8},
    {"qrteCGCEmpresa", "CNPJ da Empresa", 52, 8},
    {"qrlaEnderecoEmpresa", "Título Endereço da Empresa", 40, 12},
    {"qrteEnderecoEmpresa", "Endereço da Empresa", 58, 12},
    {"qrlaCidadeEmpresa", "Título Cidade da Empresa", 40, 16},
    {"qrteCidadeEmpresa", "Cidade da Empresa", 54, 16},
    {"qrlaCEPEmpresa", "Título CEP da Empresa", 110, 16},
    {"qrteCEPEmpresa", "CEP da Empresa", 120, 16},
    {"qrlaUFEmpresa", "Título UF da Empresa", 140, 16},
    {"qrteUFEmpresa", "UF da Empresa", 148, 16},
    {"qrlaFoneEmpresa", "Título Telefone da Empresa", 40, 20},
    {"qrteFoneEmpresa", "Telefone da Empresa", 54, 20},
    {"qrteFaxEmpresa", "Fax da Empresa", 110, 20},
    {"qrlaFaxEmpresa", "Título Fax da Empresa", 100, 20},
    {"qrlaTitData", "Título Data de Impressão", 160, 2},
    {"qrsysTitData", "Data de Impressão", 172, 2},
    {"qrlaTitHora", "Título Hora de Impressão", 160, 6},
    {"qrsyTitHora", "Hora de Impressão", 172, 6},
    {"qrlaTituloOS", "Título Ordem de Serviço", 70, 27},
    {"qrshLinhaOS", "Linha da Ordem de Serviço", 0, 33},
    {"qrlaClienteTitulo", "Título Dados do Cliente", 2, 1},
    {"qrshLinhaCliente", "Linha do Cliente", 0, 5},
    {"qrlaOS", "Título Número da O.S.", 160, 27},
    {"qrteOS", "Número da O.S.", 175, 27},
    {"qrteAtendente", "Atendente", 30, 7},
    {"qrlaAtendente", "Título Atendente", 2, 7},
    {"qrlaContato", "Título Contato", 110, 7},
    {"qrteContato", "Contato", 125, 7},
    {"qrteCliente", "Nome do Cliente", 20, 11},
    {"qrlaCliente", "Título Cliente", 2, 11},
    {"qrlaEndereco", "Título Endereço", 2, 15},
    {"qrteEndereco", "Endereço do Cliente", 20, 15},
    {"qrlaCidade", "Título Cidade", 2, 19},
    {"qrteCidade", "Cidade do Cliente", 20, 19},
    {"qrlaCEP", "Título CEP", 110, 19},
    {"qrteCEP", "CEP do Cliente", 120, 19},
    {"qrlaFone", "Título Telefone", 2, 23},
    {"qrteFone", "Telefone do Cliente", 20, 23},
    {"qrteUF", "UF do Cliente", 160, 19},
    {"qrlaUF", "Título UF", 150, 19},
    {"qrlaBairro", "Título Bairro", 110, 15},
    {"qrteBairro", "Bairro do Cliente", 125, 15},
    {"qrteDataSaida", "Data de Saída", 175, 23},
    {"qrlaDataSaida", "Título Data de Saída", 150, 23},
    {"qrlaDataEntrada", "Título Data de Entrada", 150, 27},
    {"qrteDataEntrada", "Data de Entrada", 175, 27},
    {"qrlaSubTitulo", "Título Itens da O.S.", 2, 1},
    {"qrshLinhaItem", "Linha do Item", 0, 5},
    {"qrlaCPF", "Título CPF/CNPJ", 110, 23},
    {"qrlaRG", "Título RG/Inscrição", 110, 27},
    {"qrteCPF", "CPF/CNPJ do Cliente", 125, 23},
    {"qrteRG", "RG/Inscrição do Cliente", 125, 27},
    {"qrlaHoraSaida", "Título Hora de Saída", 150, 31},
    {"qrteHoraSaida", "Hora de Saída", 175, 31},
    {"qrlaFatura", "Título Faturar Para", 2, 27},
    {"qrteCliCob", "Cliente de Cobrança", 30, 27},
    {"qrteTIpoOS", "Tipo da O.S.", 120, 31},
    {"qrlaLaudo", "Título Laudo", 2, 2},
    {"qrmeLaudo", "Laudo Técnico", 2, 6},
    {"qrlaObs", "Título Observação", 2, 30},
    {"qrmeObservacao", "Observação da O.S.", 2, 34},
    {"qrshQuadro", "Quadro dos Totais", 130, 60},
    {"qrshLH1", "Linha Horizontal 1 dos Totais", 130, 70},
    {"qrshLH2", "Linha Horizontal 2 dos Totais", 130, 80},
    {"qrshLV1", "Linha Vertical dos Totais", 165, 60},
    {"qrlaMDO", "Título Mão de Obra", 132, 62},
    {"qrlaPecas", "Título Peças", 132, 66},
    {"qrlaSeg", "Título Deslocamento", 132, 72},
    {"qrlaSubTot", "Título Subtotal", 132, 76},
    {"qrlaTot", "Título Total", 132, 82},
    {"qrlaServ", "Título Serviços", 132, 58},
    {"qrlaAssCli", "Título Assinatura do Cliente", 10, 125},
    {"qrshAssCli", "Linha Assinatura do Cliente", 5, 122},
    {"qrlaAssTec", "Título Assinatura do Técnico", 80, 125},
    {"qrshAssTec", "Linha Assinatura do Técnico", 75, 122},
    {"qrshAssData", "Linha Data da Assinatura", 145, 122},
    {"qrlaAssData", "Título Data da Assinatura", 150, 125},
    {"qrmeObsAdicional", "Observação Adicional", 2, 95},
    {"qrlaObsAdic", "Título Observação Adicional", 2, 91},
    {"qrdbimFoto", "Foto do Equipamento", 150, 2},
    {"qrlaPlaca", "Título Placa", 2, 2},
    {"qrlaNumero", "Título Número do Equipamento", 2, 6},
    {"qrdbNumero", "Número do Equipamento", 30, 6},
    {"qrlaTipo", "Título Tipo do Equipamento", 70, 6},
    {"qrdbTipo", "Tipo do Equipamento", 90, 6},
    {"qrteQuant", "Quantidade do Equipamento", 150, 6},
    {"qrlaQuant", "Título Quantidade do Equipamento", 130, 6},
    {"qrteDefeito", "Defeito Informado", 30, 10},
    {"qrlaDefeito", "Título Defeito Informado", 2, 10},
    {"qrteMarca", "Marca do Equipamento", 30, 14},
    {"qrlaMarca", "Título Marca", 2, 14},
    {"qrlaModelo", "Título Modelo", 70, 14},
    {"qrteModelo", "Modelo do Equipamento", 90, 14},
    {"qrlaPosicaoCombustivel", "Título Posição do Combustível", 2, 18},
    {"qrtePosicaoComb", "Posição do Combustível", 40, 18},
    {"qrteComb", "Combustível", 90, 18},
    {"qrlaCombustivel", "Título Combustível", 70, 18},
    {"qrlaKmInicial", "Título KM Inicial", 130, 18},
    {"qrteKMIni", "KM Inicial", 150, 18},
    {"qrtePlaca", "Placa", 30, 2},
    {"qrlaLojaComp", "Título Loja da Compra", 2, 22},
    {"qrteDataCompra", "Data da Compra", 90, 22},
    {"qrlaDataCompra", "Título Data da Compra", 70, 22},
    {"qrteCor", "Cor", 150, 14},
    {"qrlaCor", "Título Cor", 130, 14},
    {"qrlaAnoFab", "Título Ano de Fabricação", 130, 22},
    {"qrteAnoFab", "Ano de Fabricação", 160, 22},
    {"qrlaNNF", "Título Nota Fiscal da Compra", 2, 26},
    {"qrteNNF", "Nota Fiscal da Compra", 40, 26},
    {"qrteDescCons", "Descrição do Consumidor", 70, 26},
    {"qrshAcessorio", "Linha dos Acessórios", 0, 0},
    {"qrlaAcessorio", "Título Acessórios", 2, 30},
    {"qrteRenavan", "Renavam", 150, 2},
    {"qrlaRenavan", "Título Renavam", 130, 2},
    {"qrteNumCarroceria", "Número da Carroceria", 40, 34},
    {"qrlaNumCarroceria", "Título Número da Carroceria", 2, 34},
    {"qrteMarcaCarroceria", "Marca da Carroceria", 120, 34},
    {"qrlaMarcaCarroceria", "Título Marca da Carroceria", 90, 34},
    {"qrlaNumMotor", "Título Número do Motor", 2, 38},
    {"qrteNumMotor", "Número do Motor", 40, 38},
    {"qrteAcesSeq", "Sequência do Acessório", 2, 0},
    {"qrteAcesDesc", "Descr. Acessório", 30, 0},
};

// Gives the IPCAMPOTAMANHO of a page row from its component name. The comparison is exact and
// case-sensitive, and a name not listed gets 0, so a band added to paginaOS also needs a line
// here. The seeds held as LinhaSemente do not pass through this function: they carry the size in
// their own row.
int AlturaDaBanda(const QString& componente)
{
    if (componente == "qrbnCabecalho") return 37;
    if (componente == "qrbnCliente") return 36;
    if (componente == "qrbnObservacao") return 143;
    if (componente == "qrsdItensOS") return 41;
    if (componente == "qrsdAcessorios") return 3;
    // An ordinary field or title has no height of its own in the seed, so its row is stored with
    // size 0.
    return 0;
}

constexpr int BANDA = 0;     // font size of a band row

// ---- 23032005: the service and parts bands, after the second logo
const LinhaSemente segundoLogotipo{"qrimLogoTipo2", "Segundo Logotipo da Empresa ", 0, "Arial", 8, 30, 0};
// Kept apart from the other rows because it has a gate of its own: layouts 20 and 21 each receive
// it when they lack MARGEM, whatever else they already hold. Layout 22 has no such step and can
// receive it through the copy from 21.
const LinhaSemente margem{"MARGEM", "Margem da Página ", 0, "Arial", 8, 10, 10};

// Seeded directly into layout 20 only; layouts 21 and 22 can get these rows from the copies in
// Atualizacao14052005. The first entry, qrlaDespesaSrv, is the gate for the whole list, so it must
// stay in it. Equal positions are not duplicates: qrlaSrvDescricaoTit and qrteSrvDescricao are
// both at 20, 1, a title and its value. The four band rows repeat their height as size and as
// vertical, for example 6 and 6 for qrbnCabServico.
const std::vector<LinhaSemente> servicosEPecas = {
    {"qrlaDespesaSrv", "Título Despesas de Serviço", 0, nullptr, -1, 2, 1},
    {"qrbnCabServico", "Banda Cabeçalho dos Serviços", 6, nullptr, BANDA, 196, 6},
    {"qrsdServicos", "Banda dos Serviços", 5, nullptr, BANDA, 196, 5},
    {"qrlaSrvCodigoTit", "Título Código do Serviço", 0, nullptr, -1, 2, 1},
    {"qrlaSrvDescricaoTit", "Título Descrição do Serviço", 0, nullptr, -1, 20, 1},
    {"qrlaSrvTecnicoTit", "Título Técnico do Serviço", 0, nullptr, -1, 90, 1},
    {"qrlaSrvQuantidadeTit", "Título Quantidade do Serviço", 0, nullptr, -1, 120, 1},
    {"qrlaSrvUnitarioTit", "Título Valor Unitário do Serviço", 0, nullptr, -1, 140, 1},
    {"qrlaSrvTotalTit", "Título Valor Total do Serviço", 0, nullptr, -1, 175, 1},
    {"qrteSrvDescricao", "Descrição do Serviço", 0, nullptr, -1, 20, 1},
    {"qrteSrvTecnico", "Técnico do Serviço", 0, nullptr, -1, 90, 1},
    {"qrteSrvQuantidade", "Quantidade do Serviço", 0, nullptr, -1, 120, 1},
    {"qrteSrvUnitario", "Valor Unitário do Serviço", 0, nullptr, -1, 140, 1},
    {"qrteSrvTotal", "Valor Total do Serviço", 0, nullptr, -1, 175, 1},
    {"qrteSrvDesconto", "Desconto do Serviço", 0, nullptr, -1, 160, 1},
    {"qrlaSrvDescontoTit", "Título Desconto do Serviço", 0, nullptr, -1, 160, 1},
    {"qrshLinhaServico", "Linha dos Serviços", 0, nullptr, -1, 0, 5},
    {"qrlaTotalServicos", "Título Total dos Serviços", 0, nullptr, -1, 150, 1},
    {"qrteTotalServicos", "Total dos Serviços", 0, nullptr, -1, 175, 1},
    {"qrlaSrvDataTit", "Título Data do Serviço", 0, nullptr, -1, 60, 1},
    {"qrteSrvData", "Data do Serviço", 0, nullptr, -1, 60, 1},
    {"qrlaSrvHorasTit", "Título Horas do Serviço", 0, nullptr, -1, 105, 1},
    {"qrteSrvHoras", "Horas do Serviço", 0, nullptr, -1, 105, 1},
    {"qrteSrvObservacao", "Observação do Serviço", 0, nullptr, -1, 20, 4},
    {"qrlaPecasTitulo", "Título das Peças", 0, nullptr, -1, 2, 1},
    {"qrbnCabPecas", "Banda Cabeçalho das Peças", 6, nullptr, BANDA, 196, 6},
    {"qrsdPecas", "Banda das Peças", 5, nullptr, BANDA, 196, 5},
    {"qrlaPecCodigoTit", "Título Código da Peça", 0, nullptr, -1, 2, 1},
    {"qrlaPecDescricaoTit", "Título Descrição da Peça", 0, nullptr, -1, 25, 1},
    {"qrlaPecUnidadeTit", "Título Unidade da Peça", 0, nullptr, -1, 100, 1},
    {"qrlaPecQuantidadeTit", "Título Quantidade da Peça", 0, nullptr, -1, 115, 1},
    {"qrlaPecUnitarioTit", "Título Valor Unitário da Peça", 0, nullptr, -1, 140, 1},
    {"qrlaPecTotalTit", "Título Valor Total da Peça", 0, nullptr, -1, 175, 1},
    {"qrlaPecDescontoTit", "Título Desconto da Peça", 0, nullptr, -1, 160, 1},
    {"qrtePecCodigo", "Código da Peça", 0, nullptr, -1, 2, 1},
    {"qrtePecDescricao", "Descrição da Peça", 0, nullptr, -1, 25, 1},
    {"qrtePecUnidade", "Unidade da Peça", 0, nullptr, -1, 100, 1},
    {"qrtePecQuantidade", "Quantidade da Peça", 0, nullptr, -1, 115, 1},
    {"qrtePecUnitario", "Valor Unitário da Peça", 0, nullptr, -1, 140, 1},
    {"qrtePecTotal", "Valor Total da Peça", 0, nullptr, -1, 175, 1},
    {"qrtePecDesconto", "Desconto da Peça", 0, nullptr, -1, 160, 1},
    {"qrshLinhaPecas", "Linha das Peças", 0, nullptr, -1, 0, 5},
    {"qrlaTotalPecas", "Título Total das Peças", 0, nullptr, -1, 150, 1},
    {"qrteTotalPecas", "Total das Peças", 0, nullptr, -1, 175, 1},
    {"qrlaPecReferenciaTit", "Título Referência da Peça", 0, nullptr, -1, 60, 1},
    {"qrtePecReferencia", "Referência da Peça", 0, nullptr, -1, 60, 1},
    {"qrlaPecGarantiaTit", "Título Garantia da Peça", 0, nullptr, -1, 85, 1},
    {"qrtePecGarantia", "Garantia da Peça", 0, nullptr, -1, 85, 1},
    {"qrtePecSerie", "Número de Série da Peça", 0, nullptr, -1, 25, 4},
    {"qrlaPecSerieTit", "Título Número de Série da Peça", 0, nullptr, -1, 2, 4},
    {"qrlaDespesaPeca", "Título Despesas de Peças", 0, nullptr, -1, 2, 1},
};

// A group of rows written once for each of the three layouts, gated on one of them.
struct GrupoOS {
    // Must be one of LAYOUTS_OS. With another layout the group would never fill its own gate and
    // would be written again at each run.
    int layoutTeste;
    // Must also appear among the rows of the group, for the same reason: writing the group is what
    // closes its gate. The groups of 2005 below all keep to this.
    const char* componenteTeste;
    // The order matters, because keys are handed out in the order of insertion and the copies
    // between layouts follow the keys.
    std::vector<LinhaSemente> linhas;
};

// Two of these groups are gated on layout 21 and the others on 20, yet each one writes to the
// three layouts. The groups are independent, so a database that already has one of them still
// receives the rest. To add fields later, use a new group with its own gate: a row appended to an
// existing group never reaches a database where that gate is already closed.
const std::vector<GrupoOS> grupos14052005 = {
    {21, "qrlaListaCodInt", {
        {"qrlaListaCodInt", "Lista Código Interno", 0, nullptr, -1, 2, 1}}},
    {20, "qrteEquipAprovado", {
        {"qrteEquipAprovado", "Equipamento Aprovado", 0, nullptr, -1, 40, 42},
        {"qrlaEquipAprovado", "Título Equipamento Aprovado", 0, nullptr, -1, 2, 42},
        {"qrteEquipDataAprovacao", "Data da Aprovação do Equipamento", 0, nullptr, -1, 110, 42},
        {"qrlaEquipDataAprovacao", "Título Data da Aprovação do Equipamento", 0, nullptr, -1, 80, 42},
        {"qrteEquipResponsavel", "Responsável pela Aprovação", 0, nullptr, -1, 150, 42}}},
    {20, "qrlaSituacao", {
        {"qrlaSituacao", "Título Situação", 0, nullptr, -1, 2, 46},
        {"qrteSituacao", "Situação da O.S.", 0, nullptr, -1, 20, 46},
        {"qrlaPrioridade", "Título Prioridade", 0, nullptr, -1, 60, 46},
        {"qrtePrioridade", "Prioridade", 0, nullptr, -1, 80, 46},
        {"qrlaPrevisao", "Título Previsão de Entrega", 0, nullptr, -1, 110, 46},
        {"qrtePrevisao", "Previsão de Entrega", 0, nullptr, -1, 140, 46},
        {"qrlaGarantia", "Título Garantia", 0, nullptr, -1, 160, 46},
        {"qrteGarantia", "Garantia", 0, nullptr, -1, 180, 46}}},
    {21, "qrlaSrvAprovado", {
        {"qrlaSrvAprovado", "Título Serviço Aprovado", 0, nullptr, -1, 185, 1},
        {"qrteSrvAprovado", "Serviço Aprovado", 0, nullptr, -1, 185, 1},
        {"qrlaPecAprovada", "Título Peça Aprovada", 0, nullptr, -1, 185, 1},
        {"qrtePecAprovada", "Peça Aprovada", 0, nullptr, -1, 185, 1}}},
    {20, "qrlaHoraAprovado", {
        {"qrlaHoraAprovado", "Título Hora da Aprovação", 0, nullptr, -1, 2, 50},
        {"qrteHoraAprovado", "Hora da Aprovação", 0, nullptr, -1, 25, 50},
        {"qrlaDataAprovado", "Título Data da Aprovação", 0, nullptr, -1, 45, 50},
        {"qrteDataAprovado", "Data da Aprovação", 0, nullptr, -1, 70, 50},
        {"qrlaUsuarioAprovado", "Título Usuário da Aprovação", 0, nullptr, -1, 95, 50},
        {"qrteUsuarioAprovado", "Usuário da Aprovação", 0, nullptr, -1, 120, 50},
        {"qrlaFormaAprovado", "Título Forma da Aprovação", 0, nullptr, -1, 150, 50},
        {"qrteFormaAprovado", "Forma da Aprovação", 0, nullptr, -1, 175, 50}}},
    {20, "qrlaPecQuantidadeReq", {
        {"qrlaPecQuantidadeReq", "Título Quantidade Requisitada da Peça", 0, nullptr, -1, 130, 1},
        {"qrtePecQuantidadeReq", "Quantidade Requisitada da Peça", 0, nullptr, -1, 130, 1}}},
    {20, "qrlaHoraEntrada", {
        {"qrlaHoraEntrada", "Título Hora de Entrada", 0, nullptr, -1, 150, 35},
        {"qrteHoraEntrada", "Hora de Entrada", 0, nullptr, -1, 175, 35}}},
};

// ---- 12092005: the vehicle band and its fields
const GrupoOS veiculos12092005 = {20, "qrlaTituloVeiculo", {
    {"qrbnRodVeiculos", "Banda Rodapé dos Veículos (2 Abas)", 0, "Arial", 0, 2, 1},
    {"qrlaTituloVeiculo", "Título dos Veículos", 0, nullptr, -1, 2, 1},
    {"qrshLinhaVeiculo", "Linha dos Veículos", 0, nullptr, -1, 0, 5},
    {"qrshQuadroVeiculo", "Quadro dos Veículos", 0, nullptr, -1, 0, 6},
    {"qrlaVeicPlaca", "Título Placa do Veículo", 0, nullptr, -1, 2, 8},
    {"qrteVeicPlaca", "Placa do Veículo", 0, nullptr, -1, 20, 8},
    {"qrlaVeicMarca", "Título Marca do Veículo", 0, nullptr, -1, 50, 8},
    {"qrteVeicMarca", "Marca do Veículo", 0, nullptr, -1, 68, 8},
    {"qrlaVeicModelo", "Título Modelo do Veículo", 0, nullptr, -1, 100, 8},
    {"qrteVeicModelo", "Modelo do Veículo", 0, nullptr, -1, 118, 8},
    {"qrlaVeicCor", "Título Cor do Veículo", 0, nullptr, -1, 150, 8},
    {"qrteVeicCor", "Cor do Veículo", 0, nullptr, -1, 165, 8},
    {"qrlaVeicAnoFabricacao", "Título Ano de Fabricação do Veículo", 0, nullptr, -1, 2, 12},
    {"qrteVeicAnoFabricacao", "Ano de Fabricação do Veículo", 0, nullptr, -1, 30, 12},
    {"qrlaVeicAnoModelo", "Título Ano do Modelo do Veículo", 0, nullptr, -1, 50, 12},
    {"qrteVeicAnoModelo", "Ano do Modelo do Veículo", 0, nullptr, -1, 78, 12},
    {"qrlaVeicChassi", "Título Chassi do Veículo", 0, nullptr, -1, 100, 12},
    {"qrteVeicChassi", "Chassi do Veículo", 0, nullptr, -1, 118, 12},
    {"qrlaVeicRenavam", "Título Renavam do Veículo", 0, nullptr, -1, 150, 12},
    {"qrteVeicRenavam", "Renavam do Veículo", 0, nullptr, -1, 170, 12},
    {"qrlaVeicCombustivel", "Título Combustível do Veículo", 0, nullptr, -1, 2, 16},
    {"qrteVeicCombustivel", "Combustível do Veículo", 0, nullptr, -1, 30, 16},
    {"qrlaVeicKmEntrada", "Título KM de Entrada do Veículo", 0, nullptr, -1, 50, 16},
    {"qrteVeicKmEntrada", "KM de Entrada do Veículo", 0, nullptr, -1, 78, 16},
    {"qrlaVeicKmSaida", "Título KM de Saída do Veículo", 0, nullptr, -1, 100, 16},
    {"qrteVeicKmSaida", "KM de Saída do Veículo", 0, nullptr, -1, 128, 16},
    {"qrlaVeicMotor", "Título Motor do Veículo", 0, nullptr, -1, 150, 16},
    {"qrteVeicMotor", "Motor do Veículo", 0, nullptr, -1, 168, 16},
    {"qrlaVeicCidade", "Título Cidade do Veículo", 0, nullptr, -1, 2, 20},
    {"qrteVeicCidade", "Cidade do Veículo", 0, nullptr, -1, 20, 20},
    {"qrlaVeicUF", "Título UF do Veículo", 0, nullptr, -1, 70, 20},
    {"qrteVeicUF", "UF do Veículo", 0, nullptr, -1, 80, 20},
    {"qrlaVeicProprietario", "Título Proprietário do Veículo", 0, nullptr, -1, 100, 20},
    {"qrteVeicProprietario", "Proprietário do Veículo", 0, nullptr, -1, 128, 20},
    {"qrlaVeicFrota", "Título Frota do Veículo", 0, nullptr, -1, 2, 24},
    {"qrteVeicFrota", "Frota do Veículo", 0, nullptr, -1, 20, 24},
    {"qrlaVeicTipo", "Título Tipo do Veículo", 0, nullptr, -1, 50, 24},
    {"qrteVeicTipo", "Tipo do Veículo", 0, nullptr, -1, 68, 24},
    {"qrlaVeicPotencia", "Título Potência do Veículo", 0, nullptr, -1, 100, 24},
    {"qrteVeicPotencia", "Potência do Veículo", 0, nullptr, -1, 122, 24},
    {"qrlaVeicCapacidade", "Título Capacidade do Veículo", 0, nullptr, -1, 150, 24},
    {"qrteVeicCapacidade", "Capacidade do Veículo", 0, nullptr, -1, 175, 24},
    {"qrlaVeicObservacao", "Título Observação do Veículo", 0, nullptr, -1, 2, 28},
    {"qrmeVeicObservacao", "Observação do Veículo", 0, nullptr, -1, 30, 28},
}};

// ---- 13092005: further fields of the service order
const std::vector<GrupoOS> grupos13092005 = {
    {20, "qrlaSrvColuna1", {
        {"qrlaSrvColuna1", "Título Coluna 1 do Serviço", 0, nullptr, -1, 2, 1},
        {"qrlaSrvColuna2", "Título Coluna 2 do Serviço", 0, nullptr, -1, 26, 1},
        {"qrlaSrvColuna3", "Título Coluna 3 do Serviço", 0, nullptr, -1, 50, 1},
        {"qrlaSrvColuna4", "Título Coluna 4 do Serviço", 0, nullptr, -1, 74, 1},
        {"qrlaSrvColuna5", "Título Coluna 5 do Serviço", 0, nullptr, -1, 98, 1},
        {"qrlaSrvColuna6", "Título Coluna 6 do Serviço", 0, nullptr, -1, 122, 1},
        {"qrlaSrvColuna7", "Título Coluna 7 do Serviço", 0, nullptr, -1, 146, 1},
        {"qrlaSrvColuna8", "Título Coluna 8 do Serviço", 0, nullptr, -1, 170, 1},
        {"qrteSrvColuna1", "Coluna 1 do Serviço", 0, nullptr, -1, 2, 1},
        {"qrteSrvColuna2", "Coluna 2 do Serviço", 0, nullptr, -1, 26, 1},
        {"qrteSrvColuna3", "Coluna 3 do Serviço", 0, nullptr, -1, 50, 1},
        {"qrteSrvColuna4", "Coluna 4 do Serviço", 0, nullptr, -1, 74, 1},
        {"qrteSrvColuna5", "Coluna 5 do Serviço", 0, nullptr, -1, 98, 1},
        {"qrteSrvColuna6", "Coluna 6 do Serviço", 0, nullptr, -1, 122, 1},
        {"qrteSrvColuna7", "Coluna 7 do Serviço", 0, nullptr, -1, 146, 1},
        {"qrteSrvColuna8", "Coluna 8 do Serviço", 0, nullptr, -1, 170, 1}}},
    {20, "qrteSrvCodigo", {
        {"qrteSrvCodigo", "Código do Serviço", 0, nullptr, -1, 2, 1}}},
    {20, "qrlaLaudoCausa", {
        {"qrlaLaudoCausa", "Título Causa do Defeito", 0, nullptr, -1, 2, 20},
        {"qrteLaudoCausa", "Causa do Defeito", 0, nullptr, -1, 30, 20},
        {"qrlaLaudoSolucao", "Título Solução", 0, nullptr, -1, 2, 24},
        {"qrteLaudoSolucao", "Solução", 0, nullptr, -1, 30, 24},
        {"qrlaLaudoTecnico", "Título Técnico do Laudo", 0, nullptr, -1, 2, 28},
        {"qrteLaudoTecnico", "Técnico do Laudo", 0, nullptr, -1, 30, 28}}},
    {20, "qrlaEquipEspecie", {
        {"qrlaEquipEspecie", "Título Espécie do Equipamento", 0, nullptr, -1, 70, 2},
        {"qrteEquipEspecie", "Espécie do Equipamento", 0, nullptr, -1, 90, 2},
        {"qrlaEquipSerie", "Título Número de Série do Equipamento", 0, nullptr, -1, 70, 10},
        {"qrteEquipSerie", "Número de Série do Equipamento", 0, nullptr, -1, 100, 10}}},
    {20, "qrlaSrvValorTotalReq", {
        {"qrlaSrvValorTotalReq", "Título Valor Total Requisitado dos Serviços", 0, nullptr, -1, 132, 86},
        {"qrteSrvValorTotalReq", "Valor Total Requisitado dos Serviços", 0, nullptr, -1, 170, 86},
        {"qrlaPecValorTotalReq", "Título Valor Total Requisitado das Peças", 0, nullptr, -1, 132, 90},
        {"qrtePecValorTotalReq", "Valor Total Requisitado das Peças", 0, nullptr, -1, 170, 90},
        {"qrlaValorTotalReq", "Título Valor Total Requisitado", 0, nullptr, -1, 132, 94},
        {"qrteValorTotalReq", "Valor Total Requisitado", 0, nullptr, -1, 170, 94}}},
    {20, "qrsdAcessorios", {
        {"qrsdAcessorios", "Banda Acessórios", 3, nullptr, BANDA, 196, 3}}},
    {20, "qrlaDescontoGeralPeca", {
        {"qrlaDescontoGeralPeca", "Título Desconto Geral das Peças", 0, nullptr, -1, 132, 98},
        {"qrteDescontoGeralPeca", "Desconto Geral das Peças", 0, nullptr, -1, 170, 98},
        {"qrlaDescontoGeralSrv", "Título Desconto Geral dos Serviços", 0, nullptr, -1, 132, 102},
        {"qrteDescontoGeralSrv", "Desconto Geral dos Serviços", 0, nullptr, -1, 170, 102}}},
    {20, "qrmeHistoricoObservacao", {
        {"qrmeHistoricoObservacao", "Histórico das Observações", 0, nullptr, -1, 2, 110},
        {"qrlaHistoricoObservacao", "Título Histórico das Observações", 0, nullptr, -1, 2, 106}}},
};

// The order decides the keys: a group is written completely for 20, then for 21, then for 22.
// These numbers are stored in IPIDENTIFICADOR.
constexpr int LAYOUTS_OS[] = {20, 21, 22};

// One group's rows for the three layouts, in one script; answers whether it was written.
bool RodarGrupoOS(Esquema& e, const GrupoOS& g)
{
    // Only the gate layout is tested. When its component is missing, the rows go to the three
    // layouts without looking at what the other two hold, so the gate has to stand for the state
    // of them all.
    if (!FaltaComponente(e, g.layoutTeste, g.componenteTeste))
        return false;
    // The statements are gathered first and run as one script. The two rows gated by
    // qrlaPecQuantidadeReq give 2 x 3 = 6 inserts; if the highest key is 500, layout 20 takes 501
    // and 502, layout 21 takes 503 and 504, and layout 22 takes 505 and 506.
    QStringList s;
    for (int layout : LAYOUTS_OS)
        for (const auto& l : g.linhas)
            s << InsercaoSemente(layout, l, 8);
    // Joined by a line break alone, so each statement has to bring its own terminator. A failing
    // statement raises here, and the caller then never reaches its commit.
    RodarScript(e, s.join("\n"));
    // True means that rows are waiting for a commit; this function does not commit, which leaves
    // the caller free to put several groups into one transaction.
    return true;
}

// The rows of one layout that another lacks, as rows of that other: a component the target already has
// (its own margin) is not written twice.
QString CopiaLayoutFaltantes(int de, int para)
{
    // The two-argument arg fills %1 and %2 together, then para takes both places of %3 and de
    // takes %4. The replace puts the alias before each column, which works only while IP occurs in
    // a column name just as its prefix. ROW_NUMBER counts after the WHERE, so skipped rows leave
    // no gaps: with highest key 130 and source keys 5, 7 and 9, where the target already has the
    // component of 7, the new keys are 131 and 132. Names are compared without regard to case, and
    // an empty source inserts nothing.
    return QString("INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR, %1) SELECT (SELECT COALESCE(MAX(IPCODIGO), 0) "
                   "FROM AUGC11IP) + ROW_NUMBER() OVER (ORDER BY o.IPCODIGO), %3, %2 FROM AUGC11IP o WHERE "
                   "o.IPIDENTIFICADOR = %4 AND NOT EXISTS (SELECT 1 FROM AUGC11IP d WHERE d.IPIDENTIFICADOR = %3 "
                   "AND upper(d.IPNOMECOMPONENTE) = upper(o.IPNOMECOMPONENTE));")
        .arg(COLUNAS_AUGC11IP, QString(COLUNAS_AUGC11IP).replace("IP", "o.IP"))
        .arg(para).arg(de);
}

} // namespace

// Builds one insert for each entry of paginaOS. The prefix must end inside an open VALUES list,
// after the key and the layout and with a trailing comma, because the text added here starts at
// the component name and closes the parenthesis. Its columns must therefore be in the order used
// by PrefixoPaginaOrdemServico.
QString RetornaScriptSQLPaginaOrdemServico(const QString& prefixo)
{
    QString script;
    // The arg calls bind to the literal and not to the prefix, so a percent sign in the prefix is
    // left alone. For qrbnCliente the part after the caption becomes
    // 36,'Arial',8,'clBlack','N','N','N',196,36: height, font, font size, colour, italic, bold,
    // underline, horizontal and vertical.
    for (const auto& l : paginaOS)
        script += prefixo + QString("%1, %2,%3,'Arial',8,'clBlack','N','N','N',%4,%5); ")
                                .arg(StrToSQL(QString::fromUtf8(l.componente)), StrToSQL(QString::fromUtf8(l.legenda)))
                                .arg(AlturaDaBanda(l.componente))
                                .arg(l.horizontal).arg(l.vertical);
    return script;
}

// The head of one page insert, the counterpart of RetornaScriptSQLPaginaOrdemServico: it lists the
// columns and supplies the first two values, leaving the rest of the VALUES list open.
QString PrefixoPaginaOrdemServico(int layout)
{
    // The key is a subselect inside the statement, so it is worked out again for each row and sees
    // the rows inserted before it. On an empty table COALESCE turns the null maximum into 0 and
    // the first row gets 1.
    return QString("INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR,        IPNOMECOMPONENTE, IPCAMPONOME, "
                   "IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPFONTECOR,  IPFONTEITALICO,            IPFONTENEGRITO, "
                   "IPFONTESUBLINHADO, IPHORIZONTAL,        IPVERTICAL) VALUES ((Select COALESCE(MAX(IPCODIGO),0)+1 "
                   "from augc11ip ), %1, ").arg(layout);
}

// Fills layout 20 in three parts, each behind its own gate, so a database that has the page but
// not the service bands gets only what it lacks. Running it again on a complete layout inserts
// nothing. The bool belongs to the signature shared by the dated steps and is ignored here.
void Atualizacao23032005(Esquema& e, bool)
{
    // A named object, so it lives until the function returns; as an unnamed temporary it would be
    // destroyed on this same line.
    Rastro r(e, "[TfmAtualizacao.Atualizacao23032005]");
    // Gated on the page component itself, the first entry of paginaOS.
    if (FaltaComponente(e, 20, "qrAssOSComprovante"))
        RodarScript(e, RetornaScriptSQLPaginaOrdemServico(PrefixoPaginaOrdemServico(20)));
    // One gate for both the second logo and the list: the logo is not looked up by its own name.
    if (FaltaComponente(e, 20, "qrlaDespesaSrv")) {
        // Sent on its own before the list, so its key comes before those of the service and parts
        // rows. chopped(1) drops the last character, the terminator that the same text needs
        // inside a script but not as a single statement.
        e.ExecutaSQL(InsercaoSemente(20, segundoLogotipo, 8).chopped(1));
        QStringList s;
        for (const auto& l : servicosEPecas)
            s << InsercaoSemente(20, l, 8);
        RodarScript(e, s.join("\n"));
    }
    // Outside the block above, so a layout that already has the service rows can still receive its
    // margin.
    if (FaltaComponente(e, 20, "MARGEM"))
        e.ExecutaSQL(InsercaoSemente(20, margem, 8).chopped(1));
    // Reached only if nothing above raised. It makes the rows permanent and keeps the transaction
    // open for the steps that follow.
    e.CommitRetaining();
}

// Derives layouts 21 and 22 from layout 20, then adds the groups of this date. It relies on layout
// 20 being filled already: with an empty source the copy inserts nothing, and its gate stays open
// for a later run.
void Atualizacao14052005(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao14052005]");
    // Comes before the copy on purpose. Once 21 has a MARGEM, the copy finds it and leaves out the
    // one of layout 20, so 21 starts with the seeded margin of 10 and 10 and not with a value
    // changed in 20.
    if (FaltaComponente(e, 21, "MARGEM")) {
        e.ExecutaSQL(InsercaoSemente(21, margem, 8).chopped(1));
        // Committed separately, so the margin stays even if the copy below raises; the next run
        // then finds it and goes straight on to the copy.
        e.CommitRetaining();
    }
    // The gate looks only at the page component. Rows that layout 21 already has are kept as they
    // are, and the copy supplies the others.
    if (FaltaComponente(e, 21, "qrAssOSComprovante"))
        RodarScript(e, CopiaLayoutFaltantes(20, 21));
    // Has to follow the step above, because its source is layout 21 and not 20. Layout 22 thus
    // also takes over the margin of 21, unless it has its own.
    if (FaltaComponente(e, 22, "qrAssOSComprovante"))
        RodarScript(e, CopiaLayoutFaltantes(21, 22));
    // Must run after the copies. If layout 20 already holds qrlaListaCodInt, the copy brings it to
    // 21 and closes that gate; run first, the group would find 21 without it and insert it into 20
    // a second time.
    for (const auto& g : grupos14052005)
        RodarGrupoOS(e, g);
    // One commit for the copies and the groups together, also when there was nothing to write.
    e.CommitRetaining();
}

// A single group for the vehicle fields, gated on qrlaTituloVeiculo, its second row and not its
// first. The whole group goes into one script for the three layouts.
void Atualizacao12092005(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao12092005]");
    // Commits only when the group was written, so a repeated run leaves the transaction as it
    // found it.
    if (RodarGrupoOS(e, veiculos12092005))
        e.CommitRetaining();
}

// Each group is tested and written by itself. The one for qrsdAcessorios repeats a band that the
// page seed already contains, so it comes into play only where layout 20 lacks that band.
void Atualizacao13092005(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao13092005]");
    // The result of each call is not needed, since the commit below is made in either case. If one
    // group raises, the loop ends and the groups written before it have not been committed here.
    for (const auto& g : grupos13092005)
        RodarGrupoOS(e, g);
    e.CommitRetaining();
}

// Grants by walking the procedures of the database instead of a fixed list, so procedures created
// by other steps are covered if they exist when this runs. It works in three stages: busy cursor,
// list of names, one grant call for each name.
void Atualizacao24032005(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao24032005]");
    // Puts the cursor back when the function is left, by return or by exception, so a failing
    // grant does not leave the busy cursor on. It is set up before the cursor is switched on,
    // which leaves no gap between the two.
    struct EsperaPermissao {
        // Only a reference, so the guard must not outlive the Esquema; as a local of this function
        // it cannot.
        Esquema& e;
        // Tests the callback again, because a context may come without one.
        ~EsperaPermissao() { if (e.Ctx().Cursor) e.Ctx().Cursor(false); }
    } espera{e};
    if (e.Ctx().Cursor)
        e.Ctx().Cursor(true);
    // The names are collected first and the grants made afterwards. The inner block destroys the
    // query before the first grant, so no cursor is still reading the system table while
    // permissions change.
    QStringList procedures;
    {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        // Firebird pads names in its system tables with blanks, so without trim they would reach
        // the grant with trailing spaces. There is no filter, and the order by 1 sorts on the
        // name, which makes the sequence of grants repeatable.
        q.SetSQLText("select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES order by 1");
        q.Open();
        for (; !q.Eof(); q.Next())
            procedures << q.Fields(0).AsString();
        q.Close();
    }
    // An empty list simply skips the loop, and the message below still appears.
    for (const QString& p : procedures)
        e.DarPermissaoProcedure(p);
    // Shown only when no grant raised; the cursor is still the busy one at this point, since the
    // guard acts after it.
    e.MostraAviso("Operação efetuada com sucesso!");
}

namespace {
// These constants are constructed during static initialisation, in the order written here, and tie
// the text name of each step to its function. Nothing else in the code refers to them, so a new
// dated step needs its own line here, with the text matching the function.
const DefineDatado d23032005{"Atualizacao23032005", Atualizacao23032005};
const DefineDatado d14052005{"Atualizacao14052005", Atualizacao14052005};
const DefineDatado d12092005{"Atualizacao12092005", Atualizacao12092005};
const DefineDatado d13092005{"Atualizacao13092005", Atualizacao13092005};
const DefineDatado d24032005{"Atualizacao24032005", Atualizacao24032005};
} // namespace

} // namespace schema
