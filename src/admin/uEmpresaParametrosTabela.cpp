// The company record's parameters, one row per EA column: type and size, default, kind, the editor's
// caption and tab, the label, and for options the stored codes with their texts in the editor's order.
// The texts are the system's own; they are compared with the stored value exactly.
#include "admin/uEmpresaParametros.h"
#include <iterator>
#include <span>

namespace empresa {
namespace {

using T = TipoParametro;
using E = EspecieParametro;
using O = OutroValor;
using G = RegraGuarda;
using N = LeituraNulo;

const TextoOpcao txESTADO[] = {
    {"AC", "AC", nullptr},
    {"AL", "AL", nullptr},
    {"AM", "AM", nullptr},
    {"AP", "AP", nullptr},
    {"BA", "BA", nullptr},
    {"CE", "CE", nullptr},
    {"DF", "DF", nullptr},
    {"ES", "ES", nullptr},
    {"GO", "GO", nullptr},
    {"MA", "MA", nullptr},
    {"MG", "MG", nullptr},
    {"MS", "MS", nullptr},
    {"MT", "MT", nullptr},
    {"PA", "PA", nullptr},
    {"PB", "PB", nullptr},
    {"PE", "PE", nullptr},
    {"PI", "PI", nullptr},
    {"PR", "PR", nullptr},
    {"RJ", "RJ", nullptr},
    {"RN", "RN", nullptr},
    {"RO", "RO", nullptr},
    {"RR", "RR", nullptr},
    {"RS", "RS", nullptr},
    {"SC", "SC", nullptr},
    {"SE", "SE", nullptr},
    {"SP", "SP", nullptr},
    {"TO", "TO", nullptr},
    {" ", " ", nullptr},
};
const TextoOpcao txUGPERMISSAOMENU[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Personalizado", nullptr},
    {"G", "G - Permissão por Grupo", nullptr},
};
const TextoOpcao txPVIMPEDIRVENDEDOROP[] = {
    {"S", "S - Impedir Alteração Operação PV/OS", nullptr},
    {"U", "U - Permissões Por Usuário/Agente", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGHABILITASCROLL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txMODOPROCURAOPERACAO[] = {
    {"C", "Código CFOP", nullptr},
    {"I", "Código Interno", nullptr},
    {"D", "Descrição", nullptr},
};
const TextoOpcao txRECUPERAULTIMAINSERCAO[] = {
    {"TOD", "Todos", nullptr},
    {"NEN", "Nenhum", nullptr},
};
const TextoOpcao txI_FILIAL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txUGALTERACOLUNA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Por Usuário Com Caminho", nullptr},
    {"R", "Restrito Por Usuário/Caminho", nullptr},
    {"O", "Ordenação Apenas", nullptr},
};
const TextoOpcao txDRAVECONTROL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Por Usuário", nullptr},
};
const TextoOpcao txUGCOTACAOAUTOMATICA[] = {
    {"A", "Automática", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txUGPEDIRFILIAL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txUGSALVASELECAO[] = {
    {"S", "S - Salvar Seleção", nullptr},
    {"M", "M - Modo Windows", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGMENUPRINCIPAL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"Á", "Árvore", nullptr},
    {"M", "Menu e Árvore", nullptr},
    {"G", "Grande Sem Botão de Conexão", nullptr},
    {"I", "Incluir Outros Atalhos", nullptr},
    {"D", "Desabilitar Internet", nullptr},
};
const TextoOpcao txUGRECUPERAPESQ[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Carregar Sempre", nullptr},
    {"F", "Filial", nullptr},
};
const TextoOpcao txNFPESOQUANTIDADE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"Q", "Quantidade Impressa", nullptr},
    {"M", "Manual", nullptr},
};
const TextoOpcao txUGSETAS[] = {
    {"S", "S - Pedir Ordem", nullptr},
    {"I", "I - Inverter Lógica Vazia", nullptr},
    {"C", "C - Código", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGBOLETODIFERENTE[] = {
    {"S", "S - Configuração Diferenciada Por Banco", nullptr},
    {"U", "U - Usar Cedente do Banco", nullptr},
    {"C", "C - Configuração Completa", nullptr},
    {"B", "B - Não carregar último documento", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"A", "A - Ativar validação Boleto", nullptr},
    {"V", "V - Ativar validação Boleto e CNAB", nullptr},
};
const TextoOpcao txUGMAXIMIZAJANELA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"O", "Outros", nullptr},
};
const TextoOpcao txUGNSPORUNIDADE[] = {
    {"S", "S - Por Unidade", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"C", "C - Caixa", nullptr},
    {"O", "O - Obrigatório", nullptr},
    {"F", "F - Obrigatório na NF", nullptr},
    {"D", "D - Desabilitar NS", nullptr},
    {"L", "L - Por Lote", nullptr},
    {"A", "A - Automático", nullptr},
    {"V", "V - Controle por Validade", nullptr},
};
const TextoOpcao txUGCREATORPESQUISA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"D", "Desabilitar Contadores", nullptr},
};
const TextoOpcao txUGFILTRAFILIAL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Produtos", nullptr},
    {"E", "Exceto Cadastros Comuns", nullptr},
    {"T", "Todos", nullptr},
    {"O", "Obrigatório", nullptr},
    {"R", "Relação Cadastro x Filial", nullptr},
    {"Q", "Q - Opção R e Opção O", nullptr},
};
const TextoOpcao txOFVERIFICA[] = {
    {"S", "Senha", nullptr},
    {"L", "Local de Estoque", nullptr},
    {"O", "Ocultar Aviso Sem Baixa", nullptr},
    {"A", "Ambos", nullptr},
    {"C", "Cliente Proprietário", nullptr},
    {"V", "Validar Estoque pela Operação (Garantia)", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txOPCAORH[] = {
    {"I", "Inserir Cursos Obrigatórios", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txOPCAOLOGON[] = {
    {"U", "Uma Conexão p/ Usuário", nullptr},
    {"M", "Mostrar Tarefas Diárias", nullptr},
    {"C", "Confirmação ao Sair", nullptr},
    {"O", "O - Mostrar Ordens de Serviço Atrasadas", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txUGCRT[] = {
    {"1", "1 - Simples Nacional", nullptr},
    {"2", "2 - Simples Nacional - Excesso de sublimite da receita bruta", nullptr},
    {"3", "3 - Regime Normal NOTAS EXPLICATIVAS", nullptr},
};
const TextoOpcao txUGNSESPECIFICO[] = {
    {"L", "L - Lançamento Individual", nullptr},
    {"V", "V - Verifica Validade", nullptr},
    {"P", "P - Lote no Pedido", nullptr},
    {"C", "C - Lote Consignado", nullptr},
    {"O", "O - Exceto Operação Sem Baixa", nullptr},
    {"1", "1 - Opções V e O", nullptr},
    {"2", "2 - Opções P e C", nullptr},
    {"R", "R - Liberar Lote Repetido", nullptr},
    {"D", "D - NS com Dígito Verificador", nullptr},
    {"S", "S - NS Sequêncial", nullptr},
    {"N", "Nenhum", nullptr},
    {"A", "A - Seleção de Lote Automático no Pedido", nullptr},
    {"3", "3 - Opções C e A", nullptr},
};
const TextoOpcao txUGDRAVEPREVIEW[] = {
    {"O", "Ordenar Quebras", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txTRESPECIFICO[] = {
    {"1", "1 - Permitir Duplicar NF por Conhecimento", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txUGOUTROSRELATORIOS[] = {
    {"M", "Mostrar Pergunta", nullptr},
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"F", "Fast Report", nullptr},
};
const TextoOpcao txUGENVIOEMAIL[] = {
    {"S", "Seleção de Destinatários", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txUGSPED[] = {
    {"C", "C - Validar Cadastros", nullptr},
    {"N", "N - Nenhum", "Nenhum"},
};
const TextoOpcao txUGCONTAREGISTROPESQ[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGESPECIFICOEMPRESA[] = {
    {"0", "0 - Nenhum", nullptr},
    {"1", "1 - Configuração Específica 01", nullptr},
    {"2", "2 - Configuração Específica 02", nullptr},
    {"3", "3 - Configuração Específica 03", nullptr},
    {"4", "4 - Configuração Específica 04", nullptr},
    {"5", "5 - Configuração Específica 05", nullptr},
    {"6", "6 - Configuração Específica 06", nullptr},
    {"7", "7 - Configuração Específica 07", nullptr},
    {"8", "8 - Configuração Específica 08", nullptr},
    {"9", "9 - Configuração Específica 09", nullptr},
    {"10", "10 - Configuração Específica 10", nullptr},
    {"11", "11 - Configuração Específica 11", nullptr},
    {"12", "12 - Configuração Específica 12", nullptr},
    {"13", "13 - Configuração Específica 13", nullptr},
    {"14", "14 - Configuração Específica 14", nullptr},
    {"15", "15 - Configuração Específica 15", nullptr},
    {"16", "16 - Configuração Específica 16", nullptr},
    {"17", "17 - Configuração Específica 17", nullptr},
    {"18", "18 - Configuração Específica 18", nullptr},
    {"19", "19 - Configuração Específica 19", nullptr},
    {"20", "20 - Configuração Específica 20", nullptr},
    {"21", "21 - Configuração Específica 21", nullptr},
    {"22", "22 - Configuração Específica 22", nullptr},
    {"23", "23 - Configuração Específica 23", nullptr},
    {"24", "24 - Configuração Específica 24", nullptr},
    {"25", "25 - Configuração Específica 25", nullptr},
    {"26", "26 - Configuração Específica 26", nullptr},
    {"27", "27 - Configuração Específica 27", nullptr},
    {"28", "28 - Configuração Específica 28", nullptr},
    {"29", "29 - Configuração Específica 29", nullptr},
    {"30", "30 - Configuração Específica 30", nullptr},
    {"31", "31 - Configuração Específica 31", nullptr},
    {"32", "32 - Configuração Específica 32", nullptr},
    {"33", "33 - Configuração Específica 33", nullptr},
    {"34", "34 - Configuração Específica 34", nullptr},
    {"35", "35 - Configuração Específica 35", nullptr},
    {"36", "36 - Configuração Específica 36", nullptr},
    {"37", "37 - Configuração Específica 37", nullptr},
    {"38", "38 - Configuração Específica 38", nullptr},
    {"39", "39 - Configuração Específica 39", nullptr},
    {"40", "40 - Configuração Específica 40", nullptr},
    {"41", "41 - Configuração Específica 41", nullptr},
    {"42", "42 - Configuração Específica 42", nullptr},
    {"43", "43 - Configuração Específica 43", nullptr},
    {"44", "44 - Configuração Específica 44", nullptr},
    {"45", "45 - Configuração Específica 45", nullptr},
    {"46", "46 - Configuração Específica 46", nullptr},
    {"47", "47 - Configuração Específica 47", nullptr},
    {"48", "48 - Configuração Específica 48", nullptr},
    {"49", "49 - Configuração Específica 49", nullptr},
    {"50", "50 - Configuração Específica 50", nullptr},
    {"51", "51 - Configuração Específica 51", nullptr},
    {"52", "52 - Configuração Específica 52", nullptr},
    {"53", "53 - Configuração Específica 53", nullptr},
    {"54", "54 - Configuração Específica 54", nullptr},
    {"55", "55 - Configuração Específica 55", nullptr},
    {"56", "56 - Configuração Específica 56", nullptr},
    {"57", "57 - Configuração Específica 57", nullptr},
    {"58", "58 - Configuração Específica 58", nullptr},
    {"59", "59 - Configuração Específica 59", nullptr},
    {"60", "60 - Configuração Específica 60", nullptr},
    {"61", "61 - Configuração Específica 61", nullptr},
    {"62", "62 - Configuração Específica 62", nullptr},
    {"63", "63 - Configuração Específica 63", nullptr},
    {"64", "64 - Configuração Específica 64", nullptr},
    {"65", "65 - Configuração Específica 65", nullptr},
    {"66", "66 - Configuração Específica 66", nullptr},
    {"67", "67 - Configuração Específica 67", nullptr},
    {"68", "68 - Configuração Específica 68", nullptr},
    {"69", "69 - Configuração Específica 69", nullptr},
    {"70", "70 - Configuração Específica 70", nullptr},
    {"71", "71 - Configuração Específica 71", nullptr},
    {"72", "72 - Configuração Específica 72", nullptr},
    {"73", "73 - Configuração Específica 73", nullptr},
    {"74", "74 - Configuração Específica 74", nullptr},
    {"75", "75 - Configuração Específica 75", nullptr},
};
const TextoOpcao txPRDESABILITAVALIDACAONS[] = {
    {"D", "Desabilitar", nullptr},
    {"H", "Habilitar", nullptr},
};
const TextoOpcao txUGMODOOPERACAO[] = {
    {"U", "Unificado", nullptr},
    {"D", "Detalhado", nullptr},
};
const TextoOpcao txUGGERAL[] = {
    {"1", "1 - Compatibilidade de Telas", nullptr},
    {"2", "2 - Compatibilidade de Forms", nullptr},
    {"3", "3 - Compatibilidade de Telas e Forms", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txUSA_WEBSERVICECEP[] = {
    {"N", "Não", nullptr},
    {"R", "Republica Virtual", nullptr},
    {"V", "ViaCEP", nullptr},
};
const TextoOpcao txI_CP[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Com Validação de Valor", nullptr},
    {"O", "Obrigatório Sem Validar Valor", nullptr},
};
const TextoOpcao txI_CE[] = {
    {"0", "0 - Não Atualizar Preços", nullptr},
    {"1", "1 - Atualizar Preço de Venda", nullptr},
    {"2", "2 - Atualizar Preço de Custo", nullptr},
    {"3", "3 - Atualizar Ambos", nullptr},
    {"4", "4 - Mostrar Pergunta", nullptr},
    {"5", "5 - Mostrar Pergunta e Atualizar mesmo com preço inferior", nullptr},
    {"6", "6 - Atualizar Preço de custo e Impostos de Entrada", nullptr},
    {"7", "7 - Atualizar Pelo Cálculo de Aquisicão", nullptr},
    {"8", "8 - Atualizar Pelo Maior Markup", nullptr},
    {"9", "9 - Atualizar Preço Custo Médio", nullptr},
    {"G", "G - Atualizar Preço Custo Médio Geral", nullptr},
    {"M", "M - Atualizar Pelo Markup Grupo/Produto", nullptr},
    {"D", "D - Atualizar Custo Substraído Desconto", nullptr},
    {"C", "C - Preço em moeda e CMV em Moeda", nullptr},
    {"A", "A - CMV Médio", nullptr},
    {"I", "I - PEPS Com Frete/IPI", nullptr},
    {"U", "U - Opções 1 e 9", nullptr},
    {"E", "E - Opção 7 Sem Preço Venda", nullptr},
    {"P", "P - Preço de Custo Médio(Procedure SPCUSTOMEDIO)", nullptr},
};
const TextoOpcao txNFATUALIZAPRODFORN[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"T", "Tabela", nullptr},
    {"E", "Exceto Preço", nullptr},
};
const TextoOpcao txUGUTILIZAINTEGRA[] = {
    {"S", "S - Utiliza IntegraMor", nullptr},
    {"A", "A - Auto peças", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCRPORCONTACX[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pagar", nullptr},
    {"R", "Receber", nullptr},
};
const TextoOpcao txCXAVISABAIXA[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"L", "L - Sem Lançamento Adicional", nullptr},
};
const TextoOpcao txCXPELAORIGEM[] = {
    {"S", "S - Pela Origem do Produto", nullptr},
    {"P", "P - Pela Conta Caixa do Produto", nullptr},
    {"R", "R - Rateio Conta Origem", nullptr},
    {"F", "F - Cliente/Fornecedor X Filial", nullptr},
    {"C", "C - Pela Conta do Emitente", nullptr},
    {"O", "O - Pela Operação do Item", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCPFILIALFORNECEDOR[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Conta", nullptr},
};
const TextoOpcao txCXHISTORICOCP[] = {
    {"P", "Padrão", nullptr},
    {"F", "Fornecedor+Tipo Documento", nullptr},
    {"O", "Observação+Tipo Documento", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txREPOUSO[] = {
    {"S", "S - Alterável", nullptr},
    {"N", "N - Não Parar", nullptr},
    {"I", "I - Inalterável", nullptr},
    {"M", "M - Apenas p/ Mais (Exceto Administrador)", nullptr},
    {"A", "A - Abaixo com Senha", nullptr},
    {"B", "B - Acima e Abaixo com Senha", nullptr},
    {"C", "C - Composição Por Planilha", nullptr},
    {"F", "F - Fórmula pelo Grupo", nullptr},
    {"G", "G - Apenas Item Genérico", nullptr},
    {"T", "T - Tipo de Preço do Grupo", nullptr},
    {"U", "U - Alterável Por Usuário", nullptr},
    {"P", "P - Fórmula por Planilha", nullptr},
};
const TextoOpcao txPVLOCALIZACAO[] = {
    {"S", "S - Local de Estoque", nullptr},
    {"P", "P - Posicionamento no Local", nullptr},
    {"A", "A - Alfabético", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"Q", "Q - Sequência", nullptr},
    {"L", "L - Local de Saída", nullptr},
    {"C", "C - Código Produto", nullptr},
    {"D", "D - Posicionamento (PV) e Descrição (NF)", nullptr},
    {"E", "E - Posicionamento da Acec11po", nullptr},
    {"O", "O - Ordenação do Pedido (VEITORDEM)", nullptr},
};
const TextoOpcao txPVITEMCOTADO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pelo Operador", nullptr},
    {"V", "V - Pelo Vendedor", nullptr},
};
const TextoOpcao txI_PEDIDOS[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txPVOCULTAENTREGUE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"E", "Entregue e Futura", nullptr},
};
const TextoOpcao txPVCOMPLETO[] = {
    {"B", "Básico", nullptr},
    {"C", "Completo", nullptr},
    {"A", "Avançado", nullptr},
};
const TextoOpcao txPVUSUARIOVENDEDOR[] = {
    {"S", "S - Usuário como Vendedor", nullptr},
    {"A", "A - Apenas Para CFOP", nullptr},
    {"B", "B - Apenas Pedido de Vendas", nullptr},
    {"C", "C - Comissão no Item", nullptr},
    {"E", "E - Controle Vendedor Externo", nullptr},
    {"F", "F - Faixa Preços X Comissão Vendedor", nullptr},
    {"I", "I - Opção R Exceto Cliente Inativo", nullptr},
    {"L", "L - Insere Usuário Logado como Vendedor", nullptr},
    {"R", "R - Acesso Restrito Representada", nullptr},
    {"T", "T - Comissão de Produto X Vendedor", nullptr},
    {"V", "V - Acesso Restrito Vendedor/Representante", nullptr},
    {"1", "1 - Usuário Vendedor(restrição do pedido pelo cadastro do cliente)", nullptr},
    {"2", "2 - C e S", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGFRETE[] = {
    {"2", "Destinatário", nullptr},
    {"1", "Emitente", nullptr},
    {"3", "Destino e % Cidade", nullptr},
    {"4", "Redespacho CidadeXTransportador", nullptr},
    {"", "Nenhum", nullptr},
};
const TextoOpcao txPVABERTURA[] = {
    {"O", "O - Orçamento", nullptr},
    {"V", "V - Venda", nullptr},
    {"B", "B - Orçamento e Troca com Estoque", nullptr},
};
const TextoOpcao txPVPCOANTERIOR[] = {
    {"S", "S - Utiliza Preço Venda Anterior", nullptr},
    {"R", "R - Recalcular na Gravação do Cabeçalho", nullptr},
    {"A", "A - Não Arredondar Valor Unitário", nullptr},
    {"C", "C - Conversão Automática Moeda", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVBAIXARIMPRIMIR[] = {
    {"S", "S - Imprimir PV Após Atualizar", nullptr},
    {"A", "A - Atualização Múltipla", nullptr},
    {"D", "D - Atualizar no Desconto", nullptr},
    {"P", "P - Atualizar Por Faixa na Emissão NF", nullptr},
    {"T", "T - Trocar Operação Tipo \"C\"", nullptr},
    {"R", "R - Abrir Acerto CR", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVUNIRSOMAR[] = {
    {"N", "N - Nenhum", nullptr},
    {"A", "A - Pedidos em aberto do Cliente", nullptr},
    {"B", "B - Somar Valor Itens Coincidentes", nullptr},
    {"D", "D - Zerar Campos de Desconto", nullptr},
    {"F", "F - Somar Frete", nullptr},
    {"O", "O - Somar Qtde. PV de OS", nullptr},
    {"P", "P - Pedir Tabela Vcto/Somar Frete/Devolução CR", nullptr},
    {"S", "S - Somar Qtde. Itens Coincidentes", nullptr},
    {"V", "V - Verificar Devolução CR", nullptr},
    {"1", "1 - Opções S e F", nullptr},
    {"2", "2 - Unir no Primeiro", nullptr},
    {"3", "3 - Unir no Último", nullptr},
    {"4", "4 - Unir em um Novo", nullptr},
};
const TextoOpcao txPVOPERAOBRIGATORIO[] = {
    {"S", "S - Operador", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"L", "L - Listagem", nullptr},
    {"T", "T - Tabela, Frete e Lista Operador", nullptr},
    {"O", "O - Opcional Listagem", nullptr},
    {"V", "V - Validar Valor da Tabela", nullptr},
    {"U", "U - Operador Recebe Usuário", nullptr},
};
const TextoOpcao txNFVERESTADO[] = {
    {"S", "S - UF e CFOP nas Saídas", nullptr},
    {"E", "E - UF e CFOP nas Entradas", nullptr},
    {"A", "A - Ambas", nullptr},
    {"C", "C - Comparar Cabeçalho", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGALTERAUNIDADE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"E", "Exceto para Nota Fiscal", nullptr},
};
const TextoOpcao txPVTRANCARESERVA[] = {
    {"S", "S - Após Reservado, Por Outros Usuário", nullptr},
    {"N", "N - Não", nullptr},
    {"A", "A - Após Faturamento", nullptr},
    {"R", "R - Após Reservado, Exceto Diretor", nullptr},
    {"E", "E - Após Reservado, Exceto para Retirada", nullptr},
    {"F", "F - Senha Especial Após Fila de Impressão", nullptr},
    {"I", "I - Senha Especial Após Impressão", nullptr},
};
const TextoOpcao txPVTRUNCAVALOR[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Cortar", nullptr},
    {"U", "Unitário Sem Arredondamento", nullptr},
    {"A", "Arredondamento Monetário 2 Casas", nullptr},
    {"T", "Total e Unitário com 2 Casas", nullptr},
};
const TextoOpcao txPVLIBERATOTALITEM[] = {
    {"S", "S - Sim", nullptr},
    {"R", "Recalcular Impresso", "R - Recalcular Impresso"},
    {"C", "C - Não Somar Item Cancelado", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVCARREGAOBS[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"I", "I - Não para Item e Cabeçalho", nullptr},
};
const TextoOpcao txPVPESQUISAABERTO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Aberto e Orçamento", nullptr},
    {"O", "Orçamento", nullptr},
};
const TextoOpcao txPVIMPRESSAODUPLA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"2", "2º Via", nullptr},
};
const TextoOpcao txPVDELETAUNIDO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Manter Itens", nullptr},
    {"E", "Entregar Itens", nullptr},
};
const TextoOpcao txPVPESQAPOSSALVO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Ativos", nullptr},
};
const TextoOpcao txVE2MEDIDAS[] = {
    {"S", "S - 2 Medidas", nullptr},
    {"I", "I - Mostrar Imagem", nullptr},
    {"N", "N - Nenhuma", nullptr},
};
const TextoOpcao txPVABRIRRECIBO[] = {
    {"S", "S - Após Atualização", nullptr},
    {"A", "Apenas Consignação", "A - Apenas Consignação"},
    {"C", "C - Utilização de Crédito", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVDESCACRESCTV[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Acumulativo", nullptr},
    {"E", "Exceto Entradas", nullptr},
    {"T", "T - Automático", nullptr},
};
const TextoOpcao txPVIMPRESSAORODAPE[] = {
    {"A", "A - A4", nullptr},
    {"M", "M - 210 X 140", nullptr},
    {"1", "1 - A4 Hor. Para 1º Via e 210 X 140 Para 2º Via", nullptr},
    {"F", "F - Fortes Report", nullptr},
};
const TextoOpcao txPVVENDAOPTV[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"V", "Validar Condição", nullptr},
};
const TextoOpcao txPVOPERACAOTABELA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Ignorar Cliente", nullptr},
};
const TextoOpcao txPVLIMITARQUANTIDADE[] = {
    {"S", "S - Por Cliente", nullptr},
    {"P", "P - Por Produto", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"M", "M - Mínimo Produto/Cliente", nullptr},
};
const TextoOpcao txPVPARCIALUNICO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pela Qtde. Impressa", nullptr},
    {"G", "Gerar Novo Pedido com Saldo", nullptr},
};
const TextoOpcao txPVMOSTRACMV[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Markup Diferenciado", nullptr},
};
const TextoOpcao txPVIMPORTAENTRADA[] = {
    {"S", "S - Sim", nullptr},
    {"I", "I - Impedir Repetição(Exceto Mestre)", nullptr},
    {"E", "E - Exceto Item Com Crédito", nullptr},
    {"C", "C - Controle Importação Saídas", nullptr},
    {"M", "M - Controle de Encomendas", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVCOLORIRPROMOCAO[] = {
    {"S", "S - Promoção", nullptr},
    {"M", "M - Markup da Operação", nullptr},
    {"D", "D - Diferente do Preço Original", nullptr},
    {"C", "C - Preço Produto/Cliente", nullptr},
    {"O", "O - Outras Cores Destaque", nullptr},
    {"P", "P - Promoção e Produtos Com Baixo Giro", nullptr},
    {"I", "I - Itens Produzidos", nullptr},
    {"F", "F - Conforme a Cor da Situação", nullptr},
    {"B", "B - Colorir pelo % de Desconto", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVQUANTIDADE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Impedir Impressa", nullptr},
    {"P", "Preencher 1 Unidade", nullptr},
};
const TextoOpcao txPVCONTACOMISSAO[] = {
    {"A", "A - Cálculo Automático do Total", nullptr},
    {"B", "B - Pedir Senha Consignação Aberta 30 dias", nullptr},
    {"C", "C - Controle de Saldo de Itens Importados (P)", nullptr},
    {"D", "D - Desativar Pendência Importação", nullptr},
    {"E", "E - Gera Conta p/ Vendedor e Repres. na Emissão da NF", nullptr},
    {"F", "F - Mostra no Logon Pedidos p/ Faturamento", nullptr},
    {"G", "G - Acerto de Consignação Total", nullptr},
    {"H", "H - Senha Vendedor Após Conferência", nullptr},
    {"I", "I - Imagem por Item", nullptr},
    {"J", "J - Opções U e V", nullptr},
    {"K", "K -Opções V e 7", nullptr},
    {"L", "L - Usa Lista Presente", nullptr},
    {"M", "M - Incrementar Letra", nullptr},
    {"N", "N - Nenhuma", nullptr},
    {"O", "O - Observação no CR", nullptr},
    {"P", "P - Lança Futura Após Entrega Parcial", nullptr},
    {"Q", "Q - Verifica Vendedor x Grupo", nullptr},
    {"R", "R - Restrições do Vendedor", nullptr},
    {"S", "S - Gera Conta p/ Vendedor e Repres. na Atualização", nullptr},
    {"T", "T - Verifica Tabela de Vencimendo da Nota", "T - Verifica Tabela de Vencimento da Nota"},
    {"U", "U - Cálcular Aba Resumo", nullptr},
    {"V", "V - Verificar Pedido Sem Item", nullptr},
    {"W", "W - Opções P e 9", nullptr},
    {"X", "X - Controle de Situação e Estoque", nullptr},
    {"Y", "Y - Controle de Situação Anterior", nullptr},
    {"Z", "Z - Ativar Cliente", nullptr},
    {"1", "1 - Comissão < (Produto/Sub-Grupo/Vendedor)", nullptr},
    {"2", "2 - Opções V e A", nullptr},
    {"3", "3 - Comissão <(Produto/Sub-Grupo Direto/Vendedor)", nullptr},
    {"4", "4 - Opções D e M", nullptr},
    {"5", "5 - Mostrar Itens Ocultos Quando PV", nullptr},
    {"6", "6 - Carregar PV Sem Tela de Pesquisa", nullptr},
    {"7", "7 - Carregar Último PV do Usuário", nullptr},
    {"8", "8 - Venda Restrita para Outras Saídas", nullptr},
    {"9", "9 - Mostrar Últimas Compras no PV", nullptr},
};
const TextoOpcao txPVATRASOCLIENTE[] = {
    {"S", "S - Orçamento", nullptr},
    {"O", "O - Ordem de Serviço", nullptr},
    {"A", "A - Ambos", nullptr},
    {"F", "F - Fila Impressão", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVNUMERO[] = {
    {"P", "P - Padrão 5 dígitos", nullptr},
    {"1", "1 - 10 Dígitos", nullptr},
    {"2", "2 - 20 Dígitos", nullptr},
    {"3", "3 - Letra + 6 Digitos", nullptr},
    {"F", "F - Código da Filial + Sequência", nullptr},
    {"L", "L - Letra + 10 Dígitos sem Formatação", nullptr},
    {"I", "I - Identificador + Sequência", nullptr},
    {"G", "G - Generator", nullptr},
    {"V", "V - Filial + Vendedor + Sequência", nullptr},
};
const TextoOpcao txPVLIBERACLICRED[] = {
    {"Sim", "Sim", nullptr},
    {"Não", "Não", nullptr},
};
const TextoOpcao txPVDESCONTOPRCL[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"G", "G - Grupo", nullptr},
    {"A", "A - Acréscimo", nullptr},
    {"E", "E - Exceto Promoção", nullptr},
    {"V", "V - Valor da Descrição Alternativa", nullptr},
    {"D", "D - Desconto da Descrição Alternativa", nullptr},
    {"R", "R - Ramo", nullptr},
    {"F", "F - Faixa de Desconto do Cliente", nullptr},
    {"M", "M - Faixa de Acréscimo do Cliente em Moeda", nullptr},
    {"O", "O - Tabela Obrigatória", nullptr},
    {"H", "H - Tabela (Não Obrigatória)", nullptr},
    {"U", "U - Desconto Por UF", nullptr},
    {"C", "C - Cliente/UF", nullptr},
    {"P", "P - Preço Por Faixa Cliente", nullptr},
    {"X", "X - Permissão Por Faixa do Cliente", nullptr},
    {"I", "I - Faixa - Desconto do Cliente", nullptr},
    {"T", "T - Preço Por Faixa/Tabela", nullptr},
    {"0", "0 - Código Faixa Cliente", nullptr},
    {"L", "L - Tabela de Local de Estoque", nullptr},
    {"B", "B - Faixa de Preço por Cliente por Moeda", nullptr},
    {"J", "J - % Desc. do item da Faixa do Cliente", nullptr},
    {"K", "K - Desconto do Cliente (CTRL+F)", nullptr},
    {"Z", "Z - Opção P e Filtrando por Filial", nullptr},
    {"Q", "Q - Utilizar Faixa de Preço sugerida", nullptr},
    {"1", "1 - Preços Diferenciados por Quantidade da Grade", nullptr},
};
const TextoOpcao txAT_PRECO_VENDA[] = {
    {"1", "1 - 27%/30%/35%/30%", nullptr},
    {"2", "2 - Outros", nullptr},
    {"3", "3 - Nenhuma", nullptr},
    {"4", "4 - Cliente > Produto", nullptr},
    {"5", "5 - Ramo 1 = Desconto Coleção e o Resto 20%", nullptr},
    {"6", "6 - Desconto Especial FE", nullptr},
    {"7", "7 - Desconto Cliente no Valor Unitário", nullptr},
    {"8", "8 - Desconto da Coleção", nullptr},
    {"9", "9 - Desconto Máximo Vendedor", nullptr},
    {"E", "E - Cliente > Produto (Exceto Promoção)", nullptr},
    {"P", "P - Produto", nullptr},
    {"Q", "Q - Tabela Valor X Quantidade", nullptr},
    {"C", "C - Tabela Por Cliente", nullptr},
    {"G", "G - ProdutoXCliente>Grupo>Pai>Estado>TV", nullptr},
    {"U", "U - Preço Anterior na Venda Vista", nullptr},
    {"D", "D - Desconto do Grupo", nullptr},
    {"V", "V - Crédito por Desconto do Vendedor (NF)", nullptr},
    {"R", "R - Crédito por Desconto do Vendedor (CR)", nullptr},
    {"F", "F - Utilizar Controle Tabela Flex", nullptr},
    {"O", "O - Controle de Pontuação do Cliente", nullptr},
    {"S", "S - Sub-Grupo X Cliente X Desconto X Ramo", nullptr},
};
const TextoOpcao txPRGRUPODESCONTO[] = {
    {"S", "S - Máximo do Grupo", nullptr},
    {"I", "I - Inserir Item Com Valor Desconto", nullptr},
    {"M", "M - Máximo do Produto", nullptr},
    {"V", "V - Verifica desconto máximo da Faixa", nullptr},
    {"T", "T - Máximo da Tabela Vcto.", nullptr},
    {"C", "C - Considerar Desconto do Cliente e Opção T", nullptr},
    {"D", "D - Diminuir Desconto do Preço de Venda", nullptr},
    {"U", R"(U - Valida Valor e Desc. c\ Senha p\ Usuário)", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVDESCONTOQTDE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txATDESCONTO[] = {
    {"N", "N - Nenhum", nullptr},
    {"C", "C - Cliente", nullptr},
    {"P", "P - Produto", nullptr},
    {"E", "E - Cliente Exceto Serviço", nullptr},
};
const TextoOpcao txPVDESCONTOCOLUNA[] = {
    {"I", "I - Impedir Desconto Com Preço Zerado", nullptr},
    {"S", "S - Desconto Geral Na Coluna", nullptr},
    {"C", "C - Calcular % Desconto", nullptr},
    {"P", "P - Confirmar Preço Promocional", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUSOREMANEIO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Por Quantidade", nullptr},
};
const TextoOpcao txATSEPARARSUBST[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Item", nullptr},
    {"A", "Atualiza Itens", nullptr},
};
const TextoOpcao txNFCONFEREESTOQUE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Abortar", nullptr},
    {"E", "Exceto Diretor, Abortar", nullptr},
    {"P", "Pelo Estoque do Local Abortar", nullptr},
};
const TextoOpcao txNFEXCLUIRPV[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Após Geração Ver Operação", nullptr},
    {"P", "Pergunta", nullptr},
};
const TextoOpcao txNFIMPEDENULAIE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "IE e CNPJ", nullptr},
    {"A", "Apenas Produtos Controlados", nullptr},
};
const TextoOpcao txNFDIVIDEVOLUME[] = {
    {"S", "S - Na Entrada Dividir Qtde./Nº Volumes", nullptr},
    {"E", "E - Exceto Valor", nullptr},
    {"Z", "Z - Zero na Saída", nullptr},
    {"P", "P - Utilizar Peso Médio", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFCALCULAPORITEM[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txNFOCULTASERIEF[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Apenas Série F", nullptr},
};
const TextoOpcao txNFCONTINUA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"D", "Dividir Local", nullptr},
};
const TextoOpcao txNFQTDEIMPRESSA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Perguntar", nullptr},
    {"C", "Calcular Fórmulas", nullptr},
};
const TextoOpcao txNFDATAEMISSAO[] = {
    {"P", "Pedido de Venda", nullptr},
    {"D", "Dia da Geração", nullptr},
};
const TextoOpcao txNFNUMEROPORIMPRESSORA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txCRDATAEMISSAONF[] = {
    {"E", "Emissão", nullptr},
    {"S", "Saída", nullptr},
};
const TextoOpcao txNFALIQUOTAUNICA[] = {
    {"E", "E - Impostos de Entrada", nullptr},
    {"I", "I - Impostos de Entrada e ICMS", nullptr},
};
const TextoOpcao txNFBLOQUEARUFOPERACAO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Produto", nullptr},
    {"U", "UF Origem/Destino", nullptr},
    {"C", "Cliente/Filial>UF/Filial>Produto>Pedido", nullptr},
    {"R", "Regras Fiscais", nullptr},
    {"V", "Verificar Condição Tributária", nullptr},
};
const TextoOpcao txNFAVISOIMPRESSO[] = {
    {"S", "S - NF anterior não-Impressa", nullptr},
    {"I", "I - Impedir Re-impressão", nullptr},
    {"F", "F - Filial diferente da conectada", nullptr},
    {"R", "R - Verifica CR em atraso", nullptr},
    {"A", "A - Assumir Filial Conectada", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"C", "C - Assumir Filial Preferencial para Faturamento", nullptr},
};
const TextoOpcao txNFCALCULAIMPORTACAO[] = {
    {"S", "S - Importação", nullptr},
    {"D", "D - Devolução", "D - Devolução (Opção Desativada - Usar Recalculo)"},
    {"A", "A - Apenas Quando Recalculo Ativo", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFPERGUNTAVALORIMP[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"R", "Regras Opção Valor Manual", nullptr},
};
const TextoOpcao txNFTRANSFERENCIA[] = {
    {"A", "A - Geração Automática na Saída", nullptr},
    {"S", "S - Entrada de Transf. Automática", nullptr},
    {"I", "I - Impedir Duplicação Documento", nullptr},
    {"C", "C - Controle de Industrialização", nullptr},
    {"O", "O - Ocultar Confirmação Cancelamento/Exclusão", nullptr},
    {"M", "M - Controle de Múltiplos Conhecimentos", nullptr},
    {"F", "F - Mostrar Observação do Fornecedor", nullptr},
    {"2", "2 - Opções O e F", nullptr},
    {"T", "T - Acerto de Entrada p/ Transf. de Local", nullptr},
    {"E", "E - Entrada em Múltiplos Locais de Estoque", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txDVVERITEM[] = {
    {"S", "S - Verificar Itens Não Faturados e Garantias", nullptr},
    {"V", "V - Verifica Garantia, Documento, NS e Localização", nullptr},
    {"O", "O - Observação: Documento e Data", nullptr},
    {"I", "I - Devolução de CR com IPI e ST", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFDADOSRODAPE[] = {
    {"E", "Espécie dos Produtos", "Espécie dos Produtos (Rodapé)"},
    {"C", "Código no Fornecedor (AUGM2101)", nullptr},
    {"S", "Salvar Número Impressão", nullptr},
    {"I", "Impressão p/Filal do Documento", nullptr},
    {"A", "Após Geração Enviar E-mail Cliente", nullptr},
    {"B", "B - Não Permitir Alteração de NFe Autorizada", nullptr},
    {"Z", "Zerar Valor Item Coleção", nullptr},
    {"R", "Reunir CR após NF Complementar", nullptr},
    {"P", "Produtos e Serviços na NF-e", nullptr},
    {"D", "Dividir NF-e com Serviço", nullptr},
    {"L", "L - Zerar Coleção Somente na Venda", nullptr},
    {"T", "T - Devolver Insumos do Produto", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txNFCALCULAPORITEMOUTROS[] = {
    {"S", "S - Operação Documento", nullptr},
    {"I", "I - Operação do Item", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFTRANSACAO[] = {
    {"C", "C - Sempre Verifica CF nas Regras", nullptr},
    {"F", "F - Verifica Filial da Regra", nullptr},
    {"S", "S - Verifica Retenção Serviços", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFFRETEINTEGRAL[] = {
    {"S", "S - Ratear em Itens com Tributação", nullptr},
    {"C", "C - Somar Frete de Conhecimento", nullptr},
    {"P", "P - Ratear pelo Peso", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGNFNUMEROGENERATOR[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGNFEBOLETOEXTENSAO[] = {
    {"1", "1 - PDF", nullptr},
    {"2", "2 - JPEG", nullptr},
};
const TextoOpcao txUGROMANEIO[] = {
    {"0", "0 - Não", nullptr},
    {"1", "1 - Sim", nullptr},
};
const TextoOpcao txNFBLOQUEIAEMISSAOCONF[] = {
    {"Não", "Não", nullptr},
    {"Sim", "Sim", nullptr},
};
const TextoOpcao txIMPRIMIRCOMPLPRODNF[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Ao Lado", nullptr},
    {"E", "Exceto no Orçamento", nullptr},
    {"C", "Complemento Apenas", nullptr},
    {"P", "Para Serviços e Produtos Descrição Com.", nullptr},
    {"M", "Medidas ao Lado da Descrição do Grupo", "Medidas ao Lado da Descrição Do Grupo"},
    {"O", "Observação ao Lado da Descrição", nullptr},
    {"D", "Descrição nas Observações", nullptr},
    {"I", "Informação Adicional do Item", nullptr},
};
const TextoOpcao txVLR_MVTO[] = {
    {"S", "S - Rápida", nullptr},
    {"N", "N - Normal", nullptr},
    {"P", "P - Personalizada", nullptr},
    {"A", "A - Rápida para Pedido e Nota Fiscal", nullptr},
    {"V", "V - Rápida Com Visualização para Pedido e Nota Fiscal", nullptr},
    {"F", "F - Rápida Com Visualização para Nota Fiscal", nullptr},
    {"C", "C - Rápida Sem Caracteres Especiais", nullptr},
    {"L", "L - Normal Com Linha", nullptr},
    {"E", "E - Pedir Endereço na Impressão", nullptr},
    {"B", "B - Personalizada via FastReport", nullptr},
    {"D", "D - Rápida via FastReport", nullptr},
    {"I", "I - FastReport Com Imagens", nullptr},
};
const TextoOpcao txCABECALHO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"D", "Dados da Empresa e Logotipo", nullptr},
    {"R", "Recibo", nullptr},
};
const TextoOpcao txPVQTDECONTROLE[] = {
    {"S", "S - Imprimir Controle de Estoque", nullptr},
    {"D", "D - Ocultar Desconto", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"O", "O - Orçamento Detalhado", nullptr},
    {"A", "A - Orçamento com Obs. Adicional", nullptr},
    {"F", "F - Sem Borda", nullptr},
    {"C", "C - Ocultar Item Coleção", nullptr},
    {"I", "I - Impressão Desenhos Padrão", nullptr},
    {"E", "E - Exportar PDF (Cliente, Proposta, Ano Corrente)", nullptr},
};
const TextoOpcao txPVORCAMENTOPERSONAL[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"F", "F - Fortes Report", nullptr},
    {"P", "P - Pedido de Venda", nullptr},
    {"R", "R - Pedido de Venda Personal", nullptr},
    {"I", "I - Impressão Rápida", nullptr},
};
const TextoOpcao txVALORUNITARIONF[] = {
    {"1", "Mostrar Desconto", nullptr},
    {"2", "Não Mostrar Desconto", nullptr},
    {"3", "Desconto Abaixo do Item", nullptr},
    {"5", "Gerar NF Sem % Desconto", nullptr},
    {"4", "Ocultar Desconto Pedido", nullptr},
    {"6", "Arredondar Valor Bruto e Gerar NF Sem % Desconto", nullptr},
};
const TextoOpcao txNFIMPRIMIROBS[] = {
    {"S", "S - Sim", nullptr},
    {"A", "A - Apenas Devoluções", nullptr},
    {"C", "C - Cadastro do Produto", nullptr},
    {"N", "N - Não", nullptr},
    {"1", "1 - S e C", nullptr},
};
const TextoOpcao txNFIMPRESSAO[] = {
    {"I", "Imprimir", nullptr},
    {"V", "Visualizar", nullptr},
    {"P", "Perguntar", nullptr},
    {"N", "Não Abrir Nota Fiscal", nullptr},
    {"D", "Direta Após Geração", nullptr},
};
const TextoOpcao txDUPLICATAAUTOMATICA[] = {
    {"B", "B - Boleto", nullptr},
    {"D", "D - Duplicata", nullptr},
    {"E", "E - Boleto Exceto à Vista", nullptr},
    {"T", "T - Boleto Apenas para Tipo Boleto", nullptr},
    {"A", "A - Anexar Boleto na NF-e", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPVINTEGRAPENDENCIA[] = {
    {"S", "S - Integrar Itens Pendentes no PV", nullptr},
    {"U", "U - Usar Impressora Default", nullptr},
    {"C", "C - Modo Paisagem Conhecimento", nullptr},
    {"A", "A - Conhecimento Aprimorado", nullptr},
    {"O", "O - Orçamento c/ Rodapé", nullptr},
    {"V", "V - Visualizador Nativo", nullptr},
    {"E", "E - Compatibilidade Outlook 2007", nullptr},
    {"R", "R - Opções de Relatórios apenas p/ Administrador", nullptr},
    {"1", "1 - Utilizar Modo Carta do Outlook", nullptr},
    {"2", "2 - Opção R apenas para DravePrev", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"3", "3 - Opções S e E", ""},
};
const TextoOpcao txUGMSGIBPT[] = {
    {"0", "0 - Nenhum", nullptr},
    {"1", "1 - Mostrar Mensagem Imposto Total", nullptr},
    {"2", "2 - Mostrar Mensagem Imposto Fed/Est/Mun", nullptr},
};
const TextoOpcao txI_CR[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Automático", nullptr},
    {"P", "Pedido de Venda", nullptr},
    {"E", "Exceto Cupom Fiscal", nullptr},
    {"C", "Com Validação de Valor", nullptr},
    {"O", "Obrigatório Sem Validar Valor", nullptr},
};
const TextoOpcao txCRGERAVISTA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"D", "Deixar em Aberto", nullptr},
};
const TextoOpcao txCRBANCOOBRIGATORIO[] = {
    {"S", "S - Banco Obrigatório", nullptr},
    {"B", "B - Banco da Conta Receber Para Borderô", nullptr},
    {"V", "V - Mostra CR Atrasado do Vendedor", nullptr},
    {"R", "R - Baixa de Retorno Especial", nullptr},
    {"C", "C - Nosso Número Por Conta", nullptr},
    {"T", "T - Ignorar Tipo na Baixa Retorno", nullptr},
    {"O", "O - Baixa pelo Valor Original", nullptr},
    {"E", "E - Campos Exclusivos para Borderô", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"G", "G - Gerar Comissão do Vendedor na Baixa", nullptr},
    {"D", "D - Descontar Porte Bancário do Saldo", nullptr},
    {"P", "P - Não Permitir Baixa de Documento Pago", nullptr},
    {"Q", "Q - Opção T + Opção D", nullptr},
};
const TextoOpcao txCRSALVASIMULA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Integrar no Pedido Venda", nullptr},
    {"R", "Refazer Simulação em Validação", nullptr},
    {"V", "V - Refazer Simulação pela Tabela de Vencimento", nullptr},
    {"T", "Texto Livre", ""},
};
const TextoOpcao txCRPREVISAOCX[] = {
    {"S", "Sim", nullptr},
    {"A", "Apenas Totais", nullptr},
    {"M", "Manual", nullptr},
    {"C", "Carregar Apenas Conta da Operação", nullptr},
    {"O", "Operação (CR) e Previsão (CP)", nullptr},
    {"N", "Nenhum", nullptr},
};
const TextoOpcao txCXBAIXAGRAVAOBS[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"H", "Histórico na Reparcela", nullptr},
    {"G", "Grava na Conta Histórico do Caixa", nullptr},
    {"C", "Cliente/Fornecedor no Histórico", nullptr},
    {"U", "Unir Histórico e Cliente", nullptr},
};
const TextoOpcao txCRJUROSAUTOMATICO[] = {
    {"S", "S - Baixa Automática", nullptr},
    {"D", "D - Caixa Detalhado", nullptr},
    {"O", "O - Obriga Lcto Complementar", nullptr},
    {"C", "C - Juros Composto Diário e Caixa Detalhado", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCXBANCODEFAULT[] = {
    {"S", "S - Cadastro de Conta como Banco", nullptr},
    {"A", "A - Aviso de Saldo Posterior no Lcto.", nullptr},
    {"B", "B - Impedir Lançamento de Borderô", nullptr},
    {"I", "I - Senha (Esp.)p/ Exclusão Pós Saldo + L", nullptr},
    {"C", "C - Contas do Caixa Por Filial", nullptr},
    {"P", "P - Permitir Lcto. Sem Banco", nullptr},
    {"L", "L - Verifica Ligação Contas no Cadastro", nullptr},
    {"U", "U - Restrições Por Usuário", nullptr},
    {"X", "X - Previsão Proporcional (Detalhado)", nullptr},
    {"R", "R - Não Permitir baixa de titulos com a situação \"V - Provisão\"", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCRDESDOBRASEMCENTAVO[] = {
    {"A", "A - Atualizar Valor Crédito Usado", nullptr},
    {"B", "B - Verificar Filial do Banco", nullptr},
    {"D", "D - Desconto Financeiro no Cliente", nullptr},
    {"E", "E - Frete na Primeira Parcela", nullptr},
    {"F", "F - Subst. Trib. na Primeira Parcela", nullptr},
    {"I", "I - Impostos na Primeira Parcela", nullptr},
    {"P", "P - Não Mostrar Perguntas de Desdobramento", nullptr},
    {"R", "R - Verificar Tipo Operação Por Item", nullptr},
    {"S", "S - Sem Centavos", nullptr},
    {"T", "T - Carregar Tipo da Operação", nullptr},
    {"U", "U - Arredondamento Última Parcela", nullptr},
    {"2", "2 - Opções I e F", nullptr},
    {"3", "3 - Frete e ST na Primeira Parcela", nullptr},
    {"4", "4 - IPI na Primeira Parcela", nullptr},
    {"5", "5 - Opção 4 e Opção R", nullptr},
    {"6", "6 - IPI + Frete + ST + ICMS na Primeira Parcela", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCXESTORNO[] = {
    {"S", "S - Usar Estorno", nullptr},
    {"B", "B - Usar Conta Caixa do Cadastro de Banco", nullptr},
    {"E", "E - Evitar Baixa Repetida", nullptr},
    {"D", "D - Baixa Manual de Despesas", nullptr},
    {"L", "L - Lançamento Detalhado", nullptr},
    {"R", "R - Nova sequência 9º Reparcela", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCXPREVISAOCONTACAD[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pagar", nullptr},
    {"R", "Receber", nullptr},
};
const TextoOpcao txUGVERVALORDESDOBRE[] = {
    {"S", "S - Janela de Desdobramento", nullptr},
    {"P", "P - Pagar", nullptr},
    {"R", "R - Receber", nullptr},
    {"V", "V - Previsão de Caixa", nullptr},
    {"G", "G - Previsão de Caixa - Pagar", nullptr},
    {"F", "F - Lançamento p/ tipo Conta do Fluxo (Simples)", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCROBRIGACHEQUE[] = {
    {"C", R"(C - Cheques Correlacionados (CR\CP))", nullptr},
    {"M", "M - Múltiplos Cheques para cada CR", nullptr},
    {"S", "S - Cheque Obrigatório no CR", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCRDEVOLUCAOAUTO[] = {
    {"S", "S - Preencher Situação Devolvida", nullptr},
    {"I", "I - Não Verificar Contas a Receber", nullptr},
    {"E", "E - Excluir CR de Cupom", nullptr},
    {"F", "F - Frete no Valor da Devolução", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCPOPCAO[] = {
    {"F", "F - Não Validar Vencimento de Conta Fixa", nullptr},
    {"E", "E - Excluir Contas Fixas Após Gerada", nullptr},
    {"A", "A - Ambos", nullptr},
    {"O", "O - Orçamento p/ Data NF", nullptr},
    {"S", "S - Sobreescrever Contas Fixas", "S - Sobrescrever Contas Fixas"},
    {"V", "V - Vcto. pela Data Entrada NF", nullptr},
    {"1", "1 - Opções R e S", nullptr},
    {"2", "2 - Opções S e V", nullptr},
    {"3", "3 - Opções F e P", nullptr},
    {"R", "R - Nova sequência 9º Reparcela", nullptr},
    {"D", "D - Não Gerar Pagamento Item Devolvido", nullptr},
    {"U", "U - Não Gerar Pagamento de FUNRURAL", nullptr},
    {"P", "P - Pedir Senha ao Alterar Conta Paga", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCROPCAO[] = {
    {"1", "1 - Não Colorir Registros em Atraso", nullptr},
    {"2", "2 - Não Arredondar Valor do Documento", nullptr},
    {"3", "3 - Subistituir Obs 3 do Banco pela Obs do CR", nullptr},
    {"4", "4 - Somar porte bancário no valor do docuneto", nullptr},
    {"C", "C - Carregar CR referente ao PV", nullptr},
    {"J", "J - Cobrar juros a partir dos dias em atraso para multa", nullptr},
    {"M", "M - Mostrar CR no PV", nullptr},
    {"S", "S - Subistituir Obs 3 do Banco pela Obs do Boleto no CR", nullptr},
    {"P", "P - Pedir Senha ao Alterar Conta Paga", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCXCNAB[] = {
    {"C", "C - Compatível 64bits", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCBFECHAMES[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"T", "Todos Lançamentos", nullptr},
    {"E", "Exceto Pedido Venda e OS", nullptr},
};
const TextoOpcao txUGEMPATIVALOCAL[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Por Filial", nullptr},
};
const TextoOpcao txLFOPERACAOITEM[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"O", "Obrigatório", nullptr},
};
const TextoOpcao txCBIPI[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Imune", nullptr},
};
const TextoOpcao txCBGERAHISTORICOLF[] = {
    {"S", "S - Sim", nullptr},
    {"T", "T - Documento/Emitente", nullptr},
    {"N", "N - Não", nullptr},
    {"C", "C - Com Nomes", nullptr},
};
const TextoOpcao txCBLOTEDIARIO[] = {
    {"S", "S - Usar Lote Diário", nullptr},
    {"C", "C - Usar Relação Conta X Filial", nullptr},
    {"I", "I - Importar Plano Filiais na Conversão", nullptr},
    {"A", "A - Controle de Alteração de Saldos", nullptr},
    {"R", "R - Utiliza Retenção de Impostos", nullptr},
    {"L", "L - Livro Apuração Lucro Real", nullptr},
    {"1", "1 - Lançamentos Automáticos", nullptr},
    {"2", "2 - Habilita Pagar/Receber nas Rotinas Contábeis", nullptr},
    {"9", "9 - Usar Relação Conta X Filial (Inf.Adicionais)", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txAFAUTOID[] = {
    {"S", "S - Código Id Automático", nullptr},
    {"I", "I - Ignora Data Baixa Cálculo", nullptr},
    {"N", "N- Nenhum", nullptr},
};
const TextoOpcao txCAD_UN_PLF[] = {
    {"S", "S - Simplificado", nullptr},
    {"C", "C - Correlacionados", nullptr},
    {"N", "N - Nenhum", "N- Nenhum"},
};
const TextoOpcao txUGCNPJOBRIGATORIO[] = {
    {"S", "S - CNPJ", nullptr},
    {"E", "E - CPNJ, Endereço e Fone", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"R", "R - Não Aceita CNPJ Repetido", nullptr},
    {"X", "X - Não Aceita Repetido Quando Infomado", nullptr},
    {"I", "I - Impedir Nota Fiscal Sem CNPJ e Endereço", nullptr},
    {"2", "2 - Opções E e X", nullptr},
    {"B", "B - Bloqueia CNPJ e não Permite Abrir Cadastro", nullptr},
};
const TextoOpcao txUGFORNECEDORCTB[] = {
    {"S", "S - Conta Contábil/Caixa Obrigatória", nullptr},
    {"V", "V - Aba Vendedor Exclusiva", nullptr},
    {"T", "T - Persiste Tipo da Pesquisa", nullptr},
    {"A", "A - Assinatura Usuário no Envio de Emails", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txNFDESCRICAOALT[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pedido", nullptr},
};
const TextoOpcao txCLMOSTRACREDITO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"V", "Verificar Vencimento", nullptr},
    {"A", "Apenas na Emissão CR", nullptr},
    {"C", "Controle de Crédito Específico", nullptr},
    {"L", "Lançar como Desconto do PV", nullptr},
    {"T", "T - Controle de Crédito pela TV", nullptr},
    {"F", "F - Controle de Crédito pela Filial", nullptr},
    {"G", "G - Controle pelo Grupo Econômico", nullptr},
};
const TextoOpcao txUGCIDADEFIXA[] = {
    {"S", "S - Cidade Fixa", nullptr},
    {"C", "C - Com Separação Por ID", nullptr},
    {"E", "E - Endereço Estruturado", nullptr},
    {"2", "2 - Opções C e E", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGUNIRCLIFOR[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Próximo Código", nullptr},
};
const TextoOpcao txCLMOSTRAOBS[] = {
    {"S", "S - No Pedido de Vendas", nullptr},
    {"T", "T - Texto Livre no Pedido", nullptr},
    {"L", "L - Texto Livre e Link Serasa", nullptr},
    {"F", "F - Nota Fiscal", nullptr},
    {"1", "1 - Opção S + Opção F", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGTIRAMASCARA[] = {
    {"S", "S - Ocultar Máscara", nullptr},
    {"E", "E - Evitar Gravação Máscara", nullptr},
    {"F", "F - Fone com 9 dígitos", nullptr},
    {"C", "C - Fone com 9 dígitos no Celular", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txCLATIVOFO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"T", "Tipo Específico", nullptr},
};
const TextoOpcao txCLDEFAULT[] = {
    {"C", "C - Carregar Último Inserido", nullptr},
    {"E", "E - Evolução de Crédito", nullptr},
    {"X", "X - Cadastrar Conta Caixa", nullptr},
    {"V", "V - Não validar CNPJ", nullptr},
    {"P", "P - Validar CEP", nullptr},
    {"2", "2 - C e P", nullptr},
    {"F", "F - Controle Especial Consumidor Final", nullptr},
    {"R", "R - Relação na Transformação", nullptr},
    {"S", "S - Não validar CNPJ Prospecto", nullptr},
    {"D", "D - Desativar Limite de Crédito", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"A", "A - CEP Automático Cliente/Fornecedor", nullptr},
    {"B", "B - Bloqueio Opcional por Atraso", nullptr},
    {"T", "T - Desconsiderar Validações em Vendas a Vista", nullptr},
    {"H", "H - Habilitar Consulta Serasa", nullptr},
    {"M", "M - Mostrar Filiais Cliente", nullptr},
    {"U", "U - Não Permite que Usuários Comuns Exportem Cadastros", nullptr},
    {"1", "1 - Bloquear Venda quando Limite de Crédito Zerado", nullptr},
    {"G", "G - Tab. Venc. X Clientes no Pedido de Venda", nullptr},
};
const TextoOpcao txCLCONTATORESTRITO[] = {
    {"S", "S - Acesso Restrito", nullptr},
    {"A", "A - Registro de Ação", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txUGCONTROLEPONTUACAO[] = {
    {"0", "0 - Nenhum", nullptr},
    {"1", "1 - Pelo Pagamento do Contas a Receber", nullptr},
    {"2", "2 - Pagamento de CR com limite de resgate por pedido", nullptr},
};
const TextoOpcao txPRODUTOREPETIDO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Aviso", nullptr},
    {"T", "Tambem Avisa na Saída de Mercadorias", nullptr},
    {"C", "Código e Valor Repetidos", nullptr},
    {"1", "1 - Avisa na Entrada e na Saída de Mercadorias", nullptr},
};
const TextoOpcao txUGCONTROLEFRACAO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"Q", "Quantidade Impressa", nullptr},
};
const TextoOpcao txI_ITENS_NF[] = {
    {"0", "0 - Código", nullptr},
    {"1", "1 - Código de Barras", nullptr},
    {"2", "2 - Código do Fornecedor Preferencial", nullptr},
    {"3", "3 - Complemento da Descrição", nullptr},
};
const TextoOpcao txACEITA_NEGATIVO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Aviso", nullptr},
    {"C", "Com Senha", nullptr},
};
const TextoOpcao txPRSEMRESERVA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"I", "Ignorar Operação Sem Baixa", nullptr},
    {"R", "Reservar Pendência", nullptr},
};
const TextoOpcao txPRPESQUISALUCRO[] = {
    {"S", "S - Mostrar Margem", nullptr},
    {"F", "F - Mostrar Foto", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"L", "L - Calcular Disponível Reservado e Saldo pelo Local de Estoque da Filial", nullptr},
};
const TextoOpcao txUGDESABILITARESERVA[] = {
    {"S", "S - Desabilitar", nullptr},
    {"N", "N - Normal", nullptr},
    {"L", "L - Libera Venda e Desabilita Pendencia", nullptr},
    {"I", "I - Desabilita de Itens Genéricos", nullptr},
    {"H", "H - Habilitar de Serviços", nullptr},
    {"A", "A - Apenas para Fila", nullptr},
    {"B", "B - Não reserva sem baixa", nullptr},
    {"P", "P - Desabilitar Pendência", nullptr},
    {"Q", "Q - Quantidade Pedido Pendente", nullptr},
    {"O", "O - Desabilitar Pêndencia de Orçamento", nullptr},
    {"E", "E - Pendência Por Local Estoque", nullptr},
    {"R", "R - Reserva Por Local Estoque", nullptr},
};
const TextoOpcao txPRGRUPOPREFIXO[] = {
    {"S", "S - Código do Grupo no Prefixo", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"D", "D - Dois dígitos", nullptr},
    {"M", "M - Mascarar com Seis Dígitos", nullptr},
    {"4", "4 - Mascarar com Quatro Dígitos", nullptr},
    {"B", "B - 3 Tipo, 3 Fabricante e 5 Sequência", nullptr},
    {"C", "C - 2 Grupo, 2 Filial, 3 Marca e 4 Sequênciais", nullptr},
    {"K", "K - Código Grupo Prefixo + Origem Fiscal", nullptr},
    {"G", "G - 3 Grupo, 3 Marca e 5 Sequência", nullptr},
    {"A", "A - 10 Sequência + Origem Fiscal(ABC)", nullptr},
    {"L", "L - Procura código por Lacuna", nullptr},
    {"E", "E - 3 Grupo, 3 Marca, 4 Sequência e 1 Origem Fiscal", nullptr},
};
const TextoOpcao txPRPESQGIRO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Cor do Cadastro", nullptr},
    {"A", "Abaixo Mínimo", nullptr},
};
const TextoOpcao txPRPRECOINT[] = {
    {"S", "S - Preço Internacional", nullptr},
    {"I", "I - Imagens", nullptr},
    {"2", "2 - Opção S e I", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPRUNIRCOMPLEMENTO[] = {
    {"S", "S - Unir Descrição e Complemento Pesquisa", nullptr},
    {"I", "I - Descrições Independentes", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPRBARRASVAZIO[] = {
    {"S", "S - Gravar Código Interno", nullptr},
    {"E", "E - EAN13", nullptr},
    {"A", "A - Alternativo", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"G", "G - Gravar Código Quando Barras Vazio", nullptr},
};
const TextoOpcao txCLAPENASPERMITIDO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Apenas na Ordem de Produção", nullptr},
};
const TextoOpcao txPRAVISALOCAL[] = {
    {"S", "S - Avisar Estoque Insuficiente", nullptr},
    {"L", "L - Liberar Sem Estoque com Senha", nullptr},
    {"B", "B - Balanço Geral Automático", nullptr},
    {"P", "P - Preço de Custo e Venda pela Tabela de Locais", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPRESTOQUEMINIMO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"E", "Enviar e-mail", nullptr},
};
const TextoOpcao txATMODOINSERIRPECA[] = {
    {"0", "0 - Normal", nullptr},
    {"1", "1 - Desconto Valor Unitário", "1 - Desconto no Valor Unitário"},
    {"2", "2 - Desconto Valor Unit. Apenas OS", "2 - Desconto no Valor Unit. Apenas OS"},
};
const TextoOpcao txOCIMPORTAOBSITEM[] = {
    {"S", "S - Ordem de Compra", nullptr},
    {"P", "P - Pedido Venda", nullptr},
    {"A", "A - Ambos", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txPRGRADE[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Multiplas Caracteristicas", nullptr},
};
const TextoOpcao txPRAPLICACAO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Mostrar Abas", nullptr},
    {"C", "Configurável", nullptr},
    {"E", "Estruturado", nullptr},
};
const TextoOpcao txPRCADASTRO[] = {
    {"A", "A - Mostrar Grupos em Árvore", nullptr},
    {"C", "C - Confirmar Origem na Inserção", nullptr},
    {"S", "S - Controle de Usuário Solicitante", nullptr},
    {"F", "F - Operação Por UF para Substituição", nullptr},
    {"Z", "Z - Balanço Inicial Igual a Zero", nullptr},
    {"O", "O - Comissão Produto > Item do PV", nullptr},
    {"L", "L - Permitir Troca Local Default (PV)", nullptr},
    {"I", "I - Distribuidora de Informática", nullptr},
    {"M", "M - Molduras", nullptr},
    {"1", "1 - Ocultar Origem 1/3 na Pesquisa", nullptr},
    {"R", "R - Cálculo Rentabilidade", nullptr},
    {"D", "D - Localização pela Descrição", nullptr},
    {"P", "P - Mostrar Observação ao Inserir Item no PV", nullptr},
    {"B", "B - Sub-Grupo Vinculado", nullptr},
    {"X", "X - Habilita Aba Faixa de Preços", nullptr},
    {"2", "2 - Múltiplas Similaridades por Fabricante", nullptr},
    {"3", "3 - Lembretes Específicos", nullptr},
    {"4", "4 - Utilizar Código no Fornecedor", nullptr},
    {"5", "5 - Locadora de Informática", nullptr},
    {"6", "6 - Mostrar Un ML com 3 Casas Decimais", nullptr},
    {"E", "E - Mostrar Estoque com 3 Casas Decimais", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"G", "G - Mostrar Estoque com 4 Casas Decimais", nullptr},
};
const TextoOpcao txPRCONTAGEM[] = {
    {"C", "Composto", nullptr},
    {"S", "Simples", nullptr},
    {"P", "P - Avançado", nullptr},
    {"V", "V - Opção P + Validação Posicionamento", nullptr},
};
const TextoOpcao txPRLOTENACOMPOSICAO[] = {
    {"0", "0 - Não", nullptr},
    {"1", "1 - Sim", nullptr},
};
const TextoOpcao txPVABREOC[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "P - Por Dia/Fornecedor Preferencial", nullptr},
    {"G", "G - Por Grupo do Produto", nullptr},
};
const TextoOpcao txI_CC[] = {
    {"0", "0 - Carregar Preço de Custo", nullptr},
    {"1", "1 - Carregar Preço de Venda", nullptr},
    {"2", "2 - Carregar Preço em Moeda", nullptr},
    {"3", "3 - Preço Por Quantidade", nullptr},
    {"4", "4 - Custo de Face", nullptr},
};
const TextoOpcao txOCORDEM[] = {
    {"C", "Código", nullptr},
    {"D", "Descrição", nullptr},
    {"S", "Sequência", nullptr},
    {"F", "F - Código no Fornecedor", nullptr},
};
const TextoOpcao txOCPRECOFORNECEDOR[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"U", "Usar Somente Relação", nullptr},
    {"T", "Tabela de Descrições", nullptr},
    {"P", "Preço Moeda Para Internacional", nullptr},
    {"1", "1 - Ordem de Compra e Entrada", nullptr},
};
const TextoOpcao txOCOPCAO[] = {
    {"N", "Nenhum", nullptr},
    {"Q", "Qtde. Embarcada", nullptr},
    {"C", "Cotação Ponderada", nullptr},
    {"U", "Utiliza Item Genérico", nullptr},
    {"A", "Aprovação Controlada", nullptr},
    {"E", "Excluir OC Sem Item/Utiliza Genérico", nullptr},
    {"M", "Mostrar Quantidade Trânsito", nullptr},
    {"G", "Gerar Provisão do Item", nullptr},
    {"F", "Fornecedor X Produto - Mostrar aviso", nullptr},
    {"I", "Impedir Alteração após Aprovação Controlada", nullptr},
    {"Y", "Y - Não Obriga Fornecedor na Cotação de Compra", nullptr},
};
const TextoOpcao txOCTOTALITEM[] = {
    {"B", "B - Total = Bruto + IPI", nullptr},
    {"L", "L - Total = Líquido + IPI", nullptr},
    {"E", "E - Total = IPI + ICMS + Custo Financeiro", nullptr},
    {"D", "D - Total = Custo Financeiro + (Valor * IPI * ICMS)", nullptr},
    {"I", "I - Impostos Por Item", nullptr},
    {"S", "S - Operação Por Item", nullptr},
};
const TextoOpcao txOCMODOCOTACAO[] = {
    {"P", "P - Padrão", nullptr},
    {"S", "S - Simples", nullptr},
};
const TextoOpcao txGPGERANS[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"C", "C - Por Produto", nullptr},
    {"P", "P - Pergunta", nullptr},
    {"H", "H - Hora/Homem", nullptr},
    {"B", "B - Na Baixa Por Unidade", nullptr},
    {"L", "L - Ao Lançar Ordem de Produção", nullptr},
    {"Q", "Q - Sequencial na Baixa", nullptr},
    {"T", "T - Por Tipo de Produto", nullptr},
    {"O", "O - Pelo Número da OP", nullptr},
};
const TextoOpcao txGPITEMGENERICO[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"C", "C - Composição", nullptr},
    {"M", "M - Manual", nullptr},
    {"V", "V - Variável", nullptr},
    {"A", "A - Avançado (Manual Específica/Variável)", nullptr},
    {"I", "I - Inserção Automática", nullptr},
    {"E", "E - Específico", nullptr},
    {"P", "P - Por Pedido de Venda", nullptr},
    {"D", "D - Deleta Produto (Inserção Automática)", nullptr},
    {"X", "X - Manual Variável", nullptr},
    {"Z", "Z - Composição Adicional no PV", nullptr},
    {"1", "1 - Opção P automático", nullptr},
    {"2", "2 - Opção 1 e Calculo pelo Pço Custo", nullptr},
    {"3", "3 - Opção 1 e Calculo pelo Pço Venda", nullptr},
};
const TextoOpcao txGPGERAPV[] = {
    {"S", "S - No Pedido de Venda", nullptr},
    {"A", "A - Ao Salvar Pedido de Venda", nullptr},
    {"V", "V - Ao Salvar Primeira Vez", nullptr},
    {"B", "B - Baixa de Compostos", nullptr},
    {"Q", "Q - Baixa Composto X Quantidade", nullptr},
    {"U", "U - Opção Q verificando Un.Med.", nullptr},
    {"I", "I - Insumos pela Ordem Produção", nullptr},
    {"K", "K - Baixa de Kit", nullptr},
    {"D", "D - Insumos (Diretos) p/ Ordem Produção", nullptr},
    {"P", "P - Pedido Venda com MRP", nullptr},
    {"2", "2 - Opções A e I", nullptr},
    {"X", "X - No Pedido de Venda (Exceto Orçamento)", nullptr},
    {"C", "C - Carregar Itens do Pedido na OP", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txGPCOMLETO[] = {
    {"C", "Completo", nullptr},
    {"B", "Básico", nullptr},
    {"A", "Avançado", nullptr},
};
const TextoOpcao txGPABRERELATORIO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"P", "Pergunta", nullptr},
};
const TextoOpcao txGPPESQPRODCALCULO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Menor Composto", nullptr},
};
const TextoOpcao txGPBAIXASEMCOMP[] = {
    {"S", "S - Simples", nullptr},
    {"N", "N - Impedir Sem Composição", nullptr},
    {"I", "I - Impedir Baixar Qtde maior que Solicitada(Todos Itens)", nullptr},
    {"A", "A - Automático Por Hora/Homem", nullptr},
    {"D", "D - Datas Distintas na Baixa", nullptr},
    {"F", "F - Funcionário Obrigatório", nullptr},
    {"B", "B - Impedir Saídas/Entradas Excedentes na Baixa", nullptr},
};
const TextoOpcao txGPQTDEPV[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"Q", "Quantidade Requisitada", nullptr},
};
const TextoOpcao txGPINSUMOPORPRODUTO[] = {
    {"S", "S - Uma Matéria Prima Por Produto", nullptr},
    {"1", "1 - Um Volume Por Composição", nullptr},
    {"I", "I - Quantidade Manual do Composto", nullptr},
    {"C", "C - Composição Segura", nullptr},
    {"O", "O - Composição ordenada p/ sequência", nullptr},
    {"B", "B - Salvar Cliente na Baixa", nullptr},
    {"X", "X - Não Gerar OP de Operação Sem Baixa", nullptr},
    {"2", "2 - Opções B e X", nullptr},
    {"Z", "Z - Uma OP Por Item (Via PV)", nullptr},
    {"6", "6 - 6 decimais nas quantidades", nullptr},
    {"V", "V - Verificar Disponibilidade Associado", nullptr},
    {"H", "H - Carrega Item Hora Homem", nullptr},
    {"7", "7 - Criar OP de Serviços", nullptr},
    {"8", "8 - Opções S e 7", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"A", "A - Ordenar Impressão por Descrição", nullptr},
};
const TextoOpcao txGPCALCULOPESOPROD[] = {
    {"Q", "Q - Somar Quantidade", nullptr},
    {"P", "P - Somar Peso Composto", nullptr},
    {"B", "B - Bruto = Soma Peso Composto", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txGPTERCEIRIZACAO[] = {
    {"0", "0 - Não", nullptr},
    {"1", "1 - Sim", nullptr},
};
const TextoOpcao txTIPO_IMP[] = {
    {"O", "Oficina de Veículos", nullptr},
    {"A", "Assistência Geral", nullptr},
};
const TextoOpcao txULT_TPGRS[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Controle de Andamento", nullptr},
    {"P", "Pedir Senha", nullptr},
};
const TextoOpcao txATFOTO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Múltiplas Imagens", nullptr},
};
const TextoOpcao txATTIPOOS[] = {
    {"S", "Sim", nullptr},
    {"C", "Configurável", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txATLOCALIZACLIENTE[] = {
    {"N", "N - Nome", nullptr},
    {"C", "C - Código", nullptr},
    {"P", "P - CNPJ/CPF", nullptr},
    {"L", "L - Nome/Classificação", nullptr},
};
const TextoOpcao txATSERVICOUNICO[] = {
    {"S", "S - Sim", nullptr},
    {"N", "N - Não", nullptr},
    {"P", "P - Somar Peça", nullptr},
    {"D", "D - Somar Peças + Despesas + Extras", nullptr},
    {"G", "G - Observação dos Serviços em item Genérico", nullptr},
};
const TextoOpcao txATRESERVA[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"A", "Automático", nullptr},
    {"I", "Itens Contrato", nullptr},
};
const TextoOpcao txATIMPRESSAO[] = {
    {"C", "C - Completa", nullptr},
    {"S", "S - Simples", nullptr},
    {"P", "P - Personalizada", nullptr},
    {"D", "D - Duas Páginas", nullptr},
};
const TextoOpcao txATREMANUFATURA[] = {
    {"S", "S - Remanufatura", nullptr},
    {"E", "E - Equipamento na Observação do Serviço", nullptr},
    {"P", "P - Atualização de Preço do Item Contrato", nullptr},
    {"A", "A - Aviso Contrato Idade Máxima", nullptr},
    {"I", "I - Inserção Automática pela Entrada", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txATTOTALIZADOROS[] = {
    {"0", "0 - Não Somar Despesas Extras", nullptr},
    {"1", "1 - Normal", nullptr},
    {"I", "I - Cálculo Completo Impostos", nullptr},
    {"T", "T - Somar Todos Itens", nullptr},
    {"P", "P - Somar apenas peças e serviços", nullptr},
};
const TextoOpcao txATUTILIZACONTRATOS[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"E", "E - Equip. do Item do Cont.", nullptr},
};
const TextoOpcao txATCENTRALIZA[] = {
    {"S", "S - Permitir Centralizar", nullptr},
    {"A", "A - Imprimir Assinatura", nullptr},
    {"O", "O - Ocultar Peças e Serviços Não Autorizados", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txATFINALIZA[] = {
    {"S", "Sim", nullptr},
    {"I", "Itens", nullptr},
    {"A", "Após Faturada Bloquear", nullptr},
    {"B", "Bloquear Faturadas/Senha Situação", nullptr},
    {"N", "Não", nullptr},
};
const TextoOpcao txATSOMATOTALIZADOR[] = {
    {"0", "0 - Somar no Frete Apenas Desp. Viagem", nullptr},
    {"1", "1 - Somar no Frete Desp. Viagem e Desp. Extra", nullptr},
    {"2", "2 - Mostrar Desp. Viagem como Serviço", nullptr},
    {"3", "3 - Desp. Extra para Outras Despesas", nullptr},
    {"4", "4 - Desp. Extra e Viagem para Outras Despesas", nullptr},
    {"5", "5 - Valor Remessa (Equipamento Apenas)", nullptr},
    {"6", "6 - Opções Ordem Serviço", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txATPECADATA[] = {
    {"S", "S - Realçar Peças 1 Dia Após Inserção", nullptr},
    {"T", "T - Troca de Situação com Baixa Total", nullptr},
    {"Q", "Q - Qtde em Transito nas Peças", nullptr},
    {"R", "R - Remanufatura c/ Faturamento Padrão", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"L", "L - Levar Observação para o Pedido de Vendas", nullptr},
};
const TextoOpcao txATINTEGRAVEICULO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"M", "Modelo", nullptr},
    {"I", "Itens e Veículos", nullptr},
};
const TextoOpcao txATNOTARECIBO[] = {
    {"S", "Sim", nullptr},
    {"N", "Não", nullptr},
    {"C", "Contrato e OS", nullptr},
    {"F", "Faturamento Específico", nullptr},
};
const TextoOpcao txATINSERIPADRAO[] = {
    {"S", "S - Inserir Padrão Automático", nullptr},
    {"P", "P - Devolução Parcial com Peças", nullptr},
    {"A", "A - Automático Pela Placa", nullptr},
    {"G", "G - Verificar Garantia", nullptr},
    {"E", "E - Email Por Situação", nullptr},
    {"C", "C - Equipamentos Por Cliente", nullptr},
    {"D", "D - Desligar Inserção Equipamento Por OS", nullptr},
    {"N", "N - Nenhum", nullptr},
    {"1", "1 - Opção S e Opção G", nullptr},
};
const TextoOpcao txATCOLORIRANDAMENTO[] = {
    {"S", "S - Colorir OS", nullptr},
    {"I", "I - Controle Individual de Item", nullptr},
    {"N", "N - Nenhum", nullptr},
};
const TextoOpcao txATOPCAOCONTRATO[] = {
    {"I", "I - Itens Por Quantidade", nullptr},
    {"L", "L - Liberar Exclusão Parcelas", nullptr},
    {"A", "A - Abrir Contrato Cadastro Cliente", nullptr},
    {"M", "M - Múltiplos Contratos Por Cliente (+ I)", nullptr},
    {"P", "P - Contrato no PMC", nullptr},
    {"R", "R - Libera alteração parcelas", nullptr},
    {"2", "2 - Opções M e R", nullptr},
    {"E", "E - Locação de Equipamentos", nullptr},
    {"T", "T - Periodicidade por Item", nullptr},
    {"C", "C - Controle de Excedentes", nullptr},
    {"F", "F - Faturar Objeto Contrato Complementar", nullptr},
    {"V", "V - Faturar Itens de Contratos Vinculados", nullptr},
    {"Q", "Q - Contrato de Equipamentos", nullptr},
    {"N", "N - Nenhum", "Nenhum"},
};
const TextoOpcao txATOPCAOOS[] = {
    {"O", "O - Não Carregar Última Observação", nullptr},
    {"P", "P - Controle de Projeto", nullptr},
    {"T", "T - Tempos do Serviço", nullptr},
    {"A", "A - Atualização Completa Totais", nullptr},
    {"H", "H - Inserir Histórico", nullptr},
    {"C", "C - Controle de Atendimento Externo", nullptr},
    {"V", "V - Gera PV Utilizando Quantidade (Sem Mensagens)", nullptr},
    {"1", "1 - Opções H e V", nullptr},
    {"2", "2 - Opções O e D", nullptr},
    {"U", "U - Utiliza Produto no PV", nullptr},
    {"S", "S - Simulação de Parcelas", nullptr},
    {"B", "B - Carregar Obs. Item OS para o Item Pedido", nullptr},
    {"D", "D - Desabilitar CapsLock na aba Laudo", nullptr},
    {"E", "E - Controle de Crédito na OS", nullptr},
    {"N", "N - Nenhum", nullptr},
};

} // namespace

// Field, type, size, default, kind, caption, label, tab, texts, any other value, its text, text of an
// empty value, display format, edit mask, store rule, null read, required.
const CampoParametro catalogoParametros[] = {
    {"ESTADO", T::Texto, 2, nullptr, E::Opcao, "UF", "Estado", "Cadastro", txESTADO, O::ComoGuardado, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"FONE", T::Texto, 15, nullptr, E::Valor, "Fone", "Telefone", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"FAX", T::Texto, 15, nullptr, E::Valor, "Fax", "Fax", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ENDERECO", T::Texto, 40, nullptr, E::Valor, "Endereço", "Endereço", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"BAIRRO", T::Texto, 30, nullptr, E::Valor, "Bairro", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CIDADE", T::Texto, 30, nullptr, E::Valor, "Cidade", "Cidade", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CEP", T::Texto, 15, nullptr, E::Valor, "CEP", "Cep", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"INSC_MUN", T::Texto, 20, nullptr, E::Valor, "Inscrição Municipal", "inscrição Municipal", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCNAE", T::Texto, 10, nullptr, E::Valor, "CNAE", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"INSC_EST", T::Texto, 20, nullptr, E::Valor, "Inscrição Estadual", "Inscrição Estadual", "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CAE", T::Texto, 50, nullptr, E::Valor, "CAE", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"EMAIL", T::Texto, 100, nullptr, E::Valor, "Email", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"HTTP", T::Texto, 100, nullptr, E::Valor, "WebSite", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGENDERECO", T::Texto, 60, nullptr, E::Valor, "NFE Endereço", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGENDNUMERO", T::Texto, 20, nullptr, E::Valor, "Nº", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGENDCOMPLEMENTO", T::Texto, 30, nullptr, E::Valor, "Comp.", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCNPJCONTABILIDADE", T::Texto, 20, nullptr, E::Valor, "CNPJ Contabilidade", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NOMEFANTASIA", T::Texto, 60, nullptr, E::Valor, "Nome Fantasia", nullptr, "Cadastro", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGPERMISSAOMENU", T::Texto, 1, "'N'", E::Opcao, "Utilizar Permissão por Item do Menu", nullptr, "Segurança", txUGPERMISSAOMENU, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPEDIRVENDEDOROP", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas de Segurança", nullptr, "Segurança", txPVIMPEDIRVENDEDOROP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPESQENTRADAOCULTAR", T::Texto, 1, "'N'", E::SimNao, "Impedir que Vendedores Visualizem Compras na Pesquisa de Produtos", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPEDIRVENDEDORTV", T::Texto, 1, "'N'", E::SimNao, "Impedir que Vendedores Alterem Tabela de Vencimento no Pedido/OS", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SENHAEXCLUSAOVENDAS", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Pedido de Venda", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOCOMPRAS", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Ordens de Compra", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOSAIDA", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Notas Fiscais de Saída", "Senha para exclusão de Notas Fiscais de Saída", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOENTRADA", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Documentos de Entrada", "Senha para exclusão de Documentos de Entrada", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOBALANCO", T::Texto, 10, nullptr, E::Senha, "Senha para Exclusão/Sincronia de Balanços", "Senha para exclusão de Balanços", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOPRODUTO", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Produtos", "Senha para exclusão de Produtos", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOPAGAR", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Contas a Pagar", "Senha para exclusão de Contas a Pagar", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAORECEBER", T::Texto, 10, nullptr, E::Senha, "Senha para exclusão de Contas a Receber", "Senha para exclusão de Contas a Receber", "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAATUALIZAPV", T::Texto, 10, nullptr, E::Senha, "Senha para Atualizar Pedido de Venda", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHACLIENTE", T::Texto, 10, nullptr, E::Senha, "Senha para Alteração de Dados Específicos do Clientes", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOOS", T::Texto, 10, nullptr, E::Senha, "Senha para Exclusão de Ordem de Serviço/Contrato", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHACONSIGNACAO", T::Texto, 10, nullptr, E::Senha, "Senha para Liberação de Venda Consignada", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAEXCLUSAOCLFO", T::Texto, 10, nullptr, E::Senha, "Senha para Exclusão de Cliente e Fornecedor", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHACAIXA", T::Texto, 10, nullptr, E::Senha, "Senha para Exclusão de Lançamentos do Caixa", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAALTERACAOCR", T::Texto, 10, nullptr, E::Senha, "Senha para Desconto do Contas a Receber", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"SENHAMORREL", T::Texto, 10, nullptr, E::Senha, "Senha Para Operações Especiais", nullptr, "Segurança", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"CODIGO", T::Texto, 2, nullptr, E::Valor, nullptr, "Código", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, true},
    {"NOME", T::Texto, 50, nullptr, E::Valor, nullptr, "Nome", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CICCGC", T::Texto, 20, nullptr, E::Valor, nullptr, "CNPJ/CPF", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"LOGO01", T::Blob, 0, nullptr, E::Valor, nullptr, "Logotipo 1", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"LOGO02", T::Blob, 0, nullptr, E::Valor, nullptr, "Logotipo 2", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFSE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CTE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MDFE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CCE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GNRE", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SAT", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"REINF", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAONFE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAONFSE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAONFCE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAOCTE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAOMDFE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAOGNRE", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAOSAT", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SPDVERSAOREINF", T::Texto, 30, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGHABILITASCROLL", T::Texto, 1, nullptr, E::Opcao, nullptr, nullptr, nullptr, txUGHABILITASCROLL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXIMPEDERETROATIVO", T::Texto, 1, nullptr, E::SimNao, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXDATAFECHAMENTO", T::Data, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, "dd/mm/yy", "!99/99/99;1; ", G::Padrao, N::Texto, false},
    {"UGDATAVERSAO", T::Data, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDATADRAVE", T::Data, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGHORAVERAOINI", T::Data, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGHORAVERAOFIM", T::Data, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SMSUSER", T::Texto, 15, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SMSPWD", T::Texto, 15, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFOPERACAOSRV", T::Texto, 5, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DBSITE", T::Texto, 100, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MMVENDA", T::Real, 0, "0", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MMRECEITA", T::Real, 0, "0", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MMDESPESA", T::Real, 0, "0", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SN", T::Real, 0, nullptr, E::Valor, nullptr, "Senha para abertura de OS", nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SENHACLIENTEATRASO", T::Texto, 1, "'N'", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"TROCO", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATUA_COMI", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AT_CAD_FORNECEDOR", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_FV", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_CREDIARIO", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVFAIXAPRECO", T::Texto, 1, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_CARNE", T::Texto, 10, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_PGRD", T::Texto, 10, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGSALDOSPEDMES", T::Inteiro, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGSALDOSPEDANO", T::Inteiro, 0, nullptr, E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AUXILIAR1", T::Pequeno, 0, "0", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AUXILIAR2", T::Real, 0, "0", E::Valor, nullptr, nullptr, nullptr, {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MODOPROCURAOPERACAO", T::Texto, 1, "'C'", E::Opcao, "Modo de pesquisa rápida de Operações", nullptr, "Geral", txMODOPROCURAOPERACAO, O::Texto, "Código CFOP", nullptr, nullptr, nullptr, G::ModoProcura, N::Texto, false},
    {"RECUPERAULTIMAINSERCAO", T::Texto, 3, nullptr, E::Opcao, "Recuperar dados atuais em uma nova inserção de registro", nullptr, "Geral", txRECUPERAULTIMAINSERCAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Recupera, N::Texto, false},
    {"I_FILIAL", T::Texto, 1, nullptr, E::Opcao, "Mostrar na abertura aniversariantes do dia", nullptr, "Geral", txI_FILIAL, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGALTERACOLUNA", T::Texto, 1, "'N'", E::Opcao, "Permitir Que Todos Usuários Alterem as Colunas / DBgrid de Pesquisas", nullptr, "Geral", txUGALTERACOLUNA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DRAVECONTROL", T::Texto, 1, "'N'", E::Opcao, "Utilizar Ferramenta DraveControl", nullptr, "Geral", txDRAVECONTROL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCOTACAOAUTOMATICA", T::Texto, 1, "'N'", E::Opcao, "Atualizar Cotação do Dólar Automaticamente", nullptr, "Geral", txUGCOTACAOAUTOMATICA, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGPEDIRFILIAL", T::Texto, 1, "'N'", E::Opcao, "Confirmar Filial de Trabalho no Logon do Sistema", "Pedir Filial no LogON", "Geral", txUGPEDIRFILIAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGSALVASELECAO", T::Texto, 1, "'N'", E::Opcao, "Opções específicas de Outros Relatórios", nullptr, "Geral", txUGSALVASELECAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMENUPRINCIPAL", T::Texto, 1, nullptr, E::Opcao, "Menu Principal Com Ícones Grandes ou Árvore", nullptr, "Geral", txUGMENUPRINCIPAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGRECUPERAPESQ", T::Texto, 1, "'S'", E::Opcao, "Recuperar Último Filtro nas Pesquisar", nullptr, "Geral", txUGRECUPERAPESQ, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFPESOQUANTIDADE", T::Texto, 1, "'N'", E::Opcao, "Utilizar Quantidade Vendida como Peso do Produto (PV e NF)", nullptr, "Geral", txNFPESOQUANTIDADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGSETAS", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais das Setas de Movimento de Registros", nullptr, "Geral", txUGSETAS, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGBOLETODIFERENTE", T::Texto, 1, "'N'", E::Opcao, "Configurações Específicas do Boleto", nullptr, "Geral", txUGBOLETODIFERENTE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMAXIMIZAJANELA", T::Texto, 1, "'N'", E::Opcao, "Maximizar Janelas de Pesquisa", nullptr, "Geral", txUGMAXIMIZAJANELA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGNSPORUNIDADE", T::Texto, 1, "'N'", E::Opcao, "Utiliza Controle por Número de Série/Lote", nullptr, "Geral", txUGNSPORUNIDADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCREATORPESQUISA", T::Texto, 1, "'N'", E::Opcao, "Habilitar Campos do DraveCreator em Pesquisas", nullptr, "Geral", txUGCREATORPESQUISA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGFILTRAFILIAL", T::Texto, 1, "'N'", E::Opcao, "Filtrar Pela Filial Conectada", nullptr, "Geral", txUGFILTRAFILIAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OFVERIFICA", T::Texto, 1, nullptr, E::Opcao, "Verificações na Operação/Transação", nullptr, "Geral", txOFVERIFICA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OPCAORH", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do RH", nullptr, "Geral", txOPCAORH, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OPCAOLOGON", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do Logon/Logout", nullptr, "Geral", txOPCAOLOGON, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCRT", T::Texto, 1, nullptr, E::Opcao, "Código de Regime Tributário", nullptr, "Geral", txUGCRT, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGNSESPECIFICO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas do controle de NS/Lote", nullptr, "Geral", txUGNSESPECIFICO, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDRAVEPREVIEW", T::Texto, 1, nullptr, E::Opcao, "Opções específicas do DravePreview", nullptr, "Geral", txUGDRAVEPREVIEW, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"TRESPECIFICO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas de Transporte", nullptr, "Geral", txTRESPECIFICO, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGOUTROSRELATORIOS", T::Texto, 1, nullptr, E::Opcao, "Relatórios Compatíveis 64bits", nullptr, "Geral", txUGOUTROSRELATORIOS, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGENVIOEMAIL", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas Envio Emails", nullptr, "Geral", txUGENVIOEMAIL, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGSPED", T::Texto, 1, nullptr, E::Opcao, "Opções Epecíficas do SPED", nullptr, "Geral", txUGSPED, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTAREGISTROPESQ", T::Texto, 1, nullptr, E::Opcao, "Desabilitar Contador de Registros em Pesquisas", nullptr, "Geral", txUGCONTAREGISTROPESQ, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGESPECIFICOEMPRESA", T::Inteiro, 0, nullptr, E::Opcao, "Configurações Específicas da Empresa", nullptr, "Geral", txUGESPECIFICOEMPRESA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Texto, false},
    {"PRDESABILITAVALIDACAONS", T::Texto, 1, nullptr, E::Opcao, "Desabilitar validação de Lote/Ns", nullptr, "Geral", txPRDESABILITAVALIDACAONS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMODOOPERACAO", T::Texto, 1, nullptr, E::Opcao, "Cadastro de Operação/Transação", nullptr, "Geral", txUGMODOOPERACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGGERAL", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas Gerais", nullptr, "Geral", txUGGERAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"USA_WEBSERVICECEP", T::Texto, 1, nullptr, E::Opcao, "Utiliza a pesquisa de CEP via webservice", nullptr, "Geral", txUSA_WEBSERVICECEP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRABRECODIGO", T::Texto, 1, "'N'", E::SimNao, "Abrir Produto/Cliente/Fornecedor no Cadastro Quando Código Repetido", "Abrir no Cadastro de Produto Quando Código Repetido", "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXMOSTRALISTA", T::Texto, 1, "'S'", E::SimNao, "Mostrar Listagem de Contas do Fluxo de Caixa", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGALTERALISTA", T::Texto, 1, "'N'", E::SimNao, "Permitir Alteração de Usuário Comum em Cadastros do Tipo Listagem", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGEMISSAOVENCIMENTO", T::Texto, 1, "'N'", E::SimNao, "Impedir Contas Com Emissão Posterior À Vencimento", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGALTERANUMERONF", T::Texto, 1, "'S'", E::SimNao, "Permitir Alteração de Número de Nota Fiscal Por Todos Usuários", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXABREVEICAUTOMATICO", T::Texto, 1, "'N'", E::SimNao, "Abrir Lançamentos de Caixa Automático de Veículo", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCOLORIRSITUACAO", T::Texto, 1, nullptr, E::SimNao, "Colorir Listagens de Pesquisa de Acordo com a Situação", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGTIRAPRINT", T::Texto, 1, nullptr, E::SimNao, "Guardar Imagem da Tela(PrintScreen) ao Gravar Log de Exceções", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMOSTRALISTAOPERACAO", T::Texto, 1, nullptr, E::SimNao, "Mostrar Listagem de Cadastro de Operação", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGVALIDALOTEXVENC", T::Texto, 1, nullptr, E::SimNao, "Valida de número de lote X data de vencimento", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"JMD", T::Texto, 10, nullptr, E::Valor, "Juros mora dia percentual", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_FATURA", T::Texto, 10, nullptr, E::Valor, "Número da última duplicata", "Última Duplicata", "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"TEMPOOCIOSO", T::Pequeno, 0, "0", E::Valor, "Tempo de desconexão por ociosidade (em minutos)", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MARGEMMINIMA", T::Real, 0, nullptr, E::Valor, "Exigir margem de lucro mínima no pedido de venda", "Margem de Lucro Mínima", "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGLETRA", T::Texto, 1, nullptr, E::Valor, "Utilizar Letra Para Diferenciar Essa Filial", "Letra Filial", "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRGENERICO1", T::Texto, 11, nullptr, E::Valor, "Código Produto Genérico (Impressão da Observação na Descrição)", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRGENERICO2", T::Texto, 11, nullptr, E::Valor, "Código Serviço Genérico (Impressão da Observação na Descrição)", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDECIMALQTDE", T::Pequeno, 0, nullptr, E::Valor, "Número de Casas Decimais na Quantidade de Produto", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCODIGOFORNECEDOR", T::Texto, 10, nullptr, E::Valor, "Código do Fornecedor (Cliente)", "Código do Fornecedor (Cliente)", "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDIASMEDIACOTACAO", T::Pequeno, 0, "0", E::Valor, "Nº de Dias Para Calcular Cotação Média de Moeda (Contas a Pagar)", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CPBANCODEFAULT", T::Texto, 3, nullptr, E::Valor, "Banco Padrão no Desdobramento de Contas a Pagar", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OFCODIGOPADRAO", T::Texto, 5, nullptr, E::Valor, "Código Operação/Transação Padrão", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDECIMALVALORPROD", T::Pequeno, 0, nullptr, E::Valor, "Número de Casas Decimais no Valor dos Produtos", nullptr, "Geral", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_CP", T::Texto, 1, nullptr, E::Opcao, "Integrar Contas Pagar à NF de Entrada (desdobramento automático)", nullptr, "Integração", txI_CP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_CE", T::Texto, 1, nullptr, E::Opcao, "Atualização de preços na nota fiscal de Entrada", "Atualização na Entrada de NF", "Integração", txI_CE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFATUALIZAPRODFORN", T::Texto, 1, "'N'", E::Opcao, "Atualizar relação Produto X Fornecedor na Nota Fiscal de Entrada", nullptr, "Integração", txNFATUALIZAPRODFORN, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGUTILIZAINTEGRA", T::Texto, 1, "'N'", E::Opcao, "Opções específicas de integração e migração", nullptr, "Integração", txUGUTILIZAINTEGRA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRPORCONTACX", T::Texto, 1, "'N'", E::Opcao, "Gera Fluxo de Caixa do Contas a Receber/Pagar pela Previsão", nullptr, "Integração", txCRPORCONTACX, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXAVISABAIXA", T::Texto, 1, "'N'", E::Opcao, "Baixa Automática de Conta a Receber/Pagar pelo Movimento do Caixa", nullptr, "Integração", txCXAVISABAIXA, O::Texto, "S - Sim", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXPELAORIGEM", T::Texto, 1, "'N'", E::Opcao, "Gera Fluxo de Caixa da Previsão Pelo Item", nullptr, "Integração", txCXPELAORIGEM, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CPFILIALFORNECEDOR", T::Texto, 1, "'N'", E::Opcao, "Gerar Contas Para Filial do Fornecedor", nullptr, "Integração", txCPFILIALFORNECEDOR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXHISTORICOCP", T::Texto, 1, nullptr, E::Opcao, "Histórico de Contas a Pagar no Movimento do Caixa", nullptr, "Integração", txCXHISTORICOCP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRATUALIZAPRECOMENOR", T::Texto, 1, "'N'", E::SimNao, "Atualiza Preço pela NF Mesmo Quando Preço Menor que Cadastro", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGINTERNET", T::Texto, 1, nullptr, E::SimNao, "Habilitar campos para internet", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCALCULOCMVSP", T::Texto, 1, nullptr, E::SimNao, "Calcular CMV via Stored Procedure", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCOMPATIBILIDADEDEV", T::Texto, 1, nullptr, E::SimNao, "Compatibilidade Drave Developer", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DRVDEVCAMINHO", T::Texto, 50, nullptr, E::Valor, "Caminho do DraveDeveloper/DraveControl/Dbgd P/Usuário", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"XMNUMMAX", T::Real, 0, "0", E::Valor, "Sequência Máxima da Filial para Lançamento no Caixa", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCAMINHOQUORVO", T::Texto, 100, nullptr, E::Valor, "Caminho do Quorvo", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGREPOSITORIODADOS", T::Texto, 500, nullptr, E::Valor, "Repositório de Atualização do Sistema", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCAMINHOBOLETO", T::Texto, 200, nullptr, E::Valor, "Repositório de Boletos Gerados", nullptr, "Integração", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"REPOUSO", T::Texto, 1, nullptr, E::Opcao, "Valor Unitário no Pedido de Venda", "Parar no valor unitário", "Venda/Orçamento", txREPOUSO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVLOCALIZACAO", T::Texto, 1, "'N'", E::Opcao, "Pedido de Venda com Local de Estoque (Ordenação na Nota Fiscal)", nullptr, "Venda/Orçamento", txPVLOCALIZACAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVITEMCOTADO", T::Texto, 1, nullptr, E::Opcao, "Controle de Itens Cotados no Pedido", "Controle de Itens Cotados", "Venda/Orçamento", txPVITEMCOTADO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_PEDIDOS", T::Texto, 1, nullptr, E::Opcao, "Pedido de Venda com entrega parcial de itens", nullptr, "Venda/Orçamento", txI_PEDIDOS, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVOCULTAENTREGUE", T::Texto, 1, "'N'", E::Opcao, "Ocultar do Pedido de Venda Itens já Entregues", nullptr, "Venda/Orçamento", txPVOCULTAENTREGUE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCOMPLETO", T::Texto, 1, "'N'", E::Opcao, "Modo de Emissão do Pedido de Venda", nullptr, "Venda/Orçamento", txPVCOMPLETO, O::Texto, "Básico", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVUSUARIOVENDEDOR", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas do Vendedor no Pedido", nullptr, "Venda/Orçamento", txPVUSUARIOVENDEDOR, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGFRETE", T::Texto, 1, "'2'", E::Opcao, "Tipo de Frete Usado em Vendas", nullptr, "Venda/Orçamento", txUGFRETE, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Frete, N::Texto, false},
    {"PVABERTURA", T::Texto, 1, "'V'", E::Opcao, "Modo Abertura do Pedido (Venda ou Orçamento)", "Modo Abertura do Pedido", "Venda/Orçamento", txPVABERTURA, O::Texto, "V - Venda", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVPCOANTERIOR", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas do Preço de Venda", nullptr, "Venda/Orçamento", txPVPCOANTERIOR, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVBAIXARIMPRIMIR", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas da Atualização de Estoque", nullptr, "Venda/Orçamento", txPVBAIXARIMPRIMIR, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVUNIRSOMAR", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas na União do Pedido de Vendas", nullptr, "Venda/Orçamento", txPVUNIRSOMAR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVOPERAOBRIGATORIO", T::Texto, 1, "'N'", E::Opcao, "Campos Obrigatórios na Emissão do Pedido de Vendas", nullptr, "Venda/Orçamento", txPVOPERAOBRIGATORIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFVERESTADO", T::Texto, 1, "'N'", E::Opcao, "Verificações pela Operação do Pedido", "Impedir Venda Para Outros Estados Com CFOP Diferente de 05000", "Venda/Orçamento", txNFVERESTADO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGALTERAUNIDADE", T::Texto, 1, "'N'", E::Opcao, "Permitir Alteração de Unidade de Medida no Pedido de Venda", "Altera Unidade Medida no PV", "Venda/Orçamento", txUGALTERAUNIDADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVTRANCARESERVA", T::Texto, 1, "'N'", E::Opcao, "Impedir Alteração de Pedido de Vendas", nullptr, "Venda/Orçamento", txPVTRANCARESERVA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVTRUNCAVALOR", T::Texto, 1, "'S'", E::Opcao, "Arredondar Valor Total do Item no Pedido de Venda", nullptr, "Venda/Orçamento", txPVTRUNCAVALOR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVLIBERATOTALITEM", T::Texto, 1, "'N'", E::Opcao, "Permitir Digitação do Valor Total do Item (Cálculando Valor Unitário)", nullptr, "Venda/Orçamento", txPVLIBERATOTALITEM, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCARREGAOBS", T::Texto, 1, "'N'", E::Opcao, "Carregar Observações Anteriores dos Itens do Pedido de Venda", "Carregar Observações Anteriores", "Venda/Orçamento", txPVCARREGAOBS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVPESQUISAABERTO", T::Texto, 1, "'N'", E::Opcao, "Na Pesquisa Rápida Mostrar Apenas Pedidos Com Entrega Futura", nullptr, "Venda/Orçamento", txPVPESQUISAABERTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPRESSAODUPLA", T::Texto, 1, "'N'", E::Opcao, "Impedir Reimpressão de Pedido de Venda", nullptr, "Venda/Orçamento", txPVIMPRESSAODUPLA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDELETAUNIDO", T::Texto, 1, "'S'", E::Opcao, "Excluir Pedido Após Unido com Outro", nullptr, "Venda/Orçamento", txPVDELETAUNIDO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVPESQAPOSSALVO", T::Texto, 1, "'N'", E::Opcao, "Pesquisar Produtos Apenas Depois de Salvo Pedido de Venda", nullptr, "Venda/Orçamento", txPVPESQAPOSSALVO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"VE2MEDIDAS", T::Texto, 1, "'N'", E::Opcao, "Outras Opções na Digitação das Medidas", nullptr, "Venda/Orçamento", txVE2MEDIDAS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVABRIRRECIBO", T::Texto, 1, "'N'", E::Opcao, "Emissão de Recibo Automática", nullptr, "Venda/Orçamento", txPVABRIRRECIBO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDESCACRESCTV", T::Texto, 1, "'S'", E::Opcao, "Desconto e Acréscimo Pela Tabela de Vencimento", nullptr, "Venda/Orçamento", txPVDESCACRESCTV, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPRESSAORODAPE", T::Texto, 1, "'S'", E::Opcao, "Modelo de Página de Impressão", "Modelo de Página", "Venda/Orçamento", txPVIMPRESSAORODAPE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVVENDAOPTV", T::Texto, 1, "'S'", E::Opcao, "Se Operação À Vista, Impedir Tabela de Vencimento", nullptr, "Venda/Orçamento", txPVVENDAOPTV, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVOPERACAOTABELA", T::Texto, 1, "'N'", E::Opcao, "Carregar Operação da Tabela de Vencimento", nullptr, "Venda/Orçamento", txPVOPERACAOTABELA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVLIMITARQUANTIDADE", T::Texto, 1, "'N'", E::Opcao, "Limitar a Quantidade de Produto Vendido", nullptr, "Venda/Orçamento", txPVLIMITARQUANTIDADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVPARCIALUNICO", T::Texto, 1, "'N'", E::Opcao, "Entrega Parcial em um Único Registro", nullptr, "Venda/Orçamento", txPVPARCIALUNICO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVMOSTRACMV", T::Texto, 1, nullptr, E::Opcao, "Mostrar CMV dos Itens e do Total", nullptr, "Venda/Orçamento", txPVMOSTRACMV, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPORTAENTRADA", T::Texto, 1, "'S'", E::Opcao, "Permitir Importar NF Entrada/Saída e Outros Controles", nullptr, "Venda/Orçamento", txPVIMPORTAENTRADA, O::Texto, "S - Sim", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCOLORIRPROMOCAO", T::Texto, 1, "'N'", E::Opcao, "Outras Opções para Colorir Itens", nullptr, "Venda/Orçamento", txPVCOLORIRPROMOCAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVQUANTIDADE", T::Texto, 1, nullptr, E::Opcao, "Permitir Quantidade Zero", nullptr, "Venda/Orçamento", txPVQUANTIDADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCONTACOMISSAO", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do Pedido de Vendas", nullptr, "Venda/Orçamento", txPVCONTACOMISSAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVATRASOCLIENTE", T::Texto, 1, nullptr, E::Opcao, "Mostrar Dias Atraso Cliente (Senha)", nullptr, "Venda/Orçamento", txPVATRASOCLIENTE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVNUMERO", T::Texto, 1, nullptr, E::Opcao, "Formato do Número do Pedido de Vendas", nullptr, "Venda/Orçamento", txPVNUMERO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVLIBERACLICRED", T::Texto, 200, nullptr, E::Opcao, "Usuário libera PV para clientes sem limite de crédito.", nullptr, "Venda/Orçamento", txPVLIBERACLICRED, O::ComoGuardado, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVOBRIGATORIOVALOR", T::Texto, 1, "'N'", E::SimNao, "Valor do Produto Obrigatório no Pedido de Venda", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVUNIRCLIENTEDIF", T::Texto, 1, "'S'", E::SimNao, "Permitir União de Pedidos com Cliente Diferente", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVMEDIDAITEM", T::Texto, 1, "'N'", E::SimNao, "Pedir Medidas do Item na Digitação do Pedido de Vendas", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCUSTOSR", T::Texto, 1, "'N'", E::SimNao, "Carregar Preço de Custo Quando Operação de Simples Remessa", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDATAENTREGA", T::Texto, 1, "'N'", E::SimNao, "Data de Entrega Default do Dia", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVVALORINFERIOR", T::Texto, 1, nullptr, E::SimNao, "Permitir Alteração do Valor do Item Para Menos", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVIMPOSTO", T::Texto, 1, "'N'", E::SimNao, "Cálculo Completo dos Impostos", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGOFERECEKIT", T::Texto, 1, nullptr, E::SimNao, "Mostrar KITs contendo o produto selecionado", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTROLEORCAMENTO", T::Texto, 1, nullptr, E::SimNao, "Controle de Orçamento(N Revisões)", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVBLOQMINMAXTABVENC", T::Texto, 1, nullptr, E::SimNao, R"(Bloquear Envio para Fila Valor fora do Mín\Máx da Tab. Venc.)", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTROLECOMISSAO", T::Texto, 1, nullptr, E::SimNao, "Restringir operador logado.", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCLIENTEPADRAO", T::Texto, 5, nullptr, E::Valor, "Cliente Default ao Inserir Pedido", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVMARKUPCOLORIR", T::Real, 0, "0", E::Valor, "Markup Padrão/Colorir Itens do Pedido Fora do Markup", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"LECODIGOPREF", T::Texto, 3, nullptr, E::Valor, "Código de Localização de Estoque Preferencial", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVSERIE", T::Texto, 2, nullptr, E::Valor, "Série Atualização Estoque", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGLETRAPV", T::Texto, 1, nullptr, E::Valor, "Letra do Número do Pedido de Vendas", nullptr, "Venda/Orçamento", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDESCONTOPRCL", T::Texto, 1, "'N'", E::Opcao, "Carregar Desconto do Produto Por Cliente no Pedido de Vendas", "Desconto do Cliente Por Produto", "Descontos", txPVDESCONTOPRCL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AT_PRECO_VENDA", T::Texto, 1, nullptr, E::Opcao, "Usar tabela de desconto especial para produtos", "Tabela Desconto", "Descontos", txAT_PRECO_VENDA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRGRUPODESCONTO", T::Texto, 1, "'N'", E::Opcao, "Utilizar Desconto Máximo no Item do PV (Senha p/ Liberação)", nullptr, "Descontos", txPRGRUPODESCONTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDESCONTOQTDE", T::Texto, 1, "'N'", E::Opcao, "Validar Desconto Por Quantidade de Produtos do Pedido de Venda", nullptr, "Descontos", txPVDESCONTOQTDE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATDESCONTO", T::Texto, 1, nullptr, E::Opcao, "Desconto na Ordem de Serviço", nullptr, "Descontos", txATDESCONTO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVDESCONTOCOLUNA", T::Texto, 1, nullptr, E::Opcao, "Opções de Digitação do Desconto do Item no PV", nullptr, "Descontos", txPVDESCONTOCOLUNA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRDESCONTOCOMPRA", T::Texto, 1, "'N'", E::SimNao, "Carregar Desconto de Compra do Grupo na NF Entrada e O.C.", nullptr, "Descontos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRDESCONTOPROMOCAO", T::Texto, 1, nullptr, E::SimNao, "Bloquear desconto de itens em promoção", nullptr, "Descontos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"MARGEMMINIMASENHA", T::Texto, 10, nullptr, E::Senha, "Senha de margem lucro mínima/Desconto Grupo/Preço<Tabela", "Senha da Margem", "Descontos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"USOREMANEIO", T::Texto, 1, "'N'", E::Opcao, "Cálculo de romaneio da nota fiscal", nullptr, "Nota Fiscal", txUSOREMANEIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSEPARARSUBST", T::Texto, 1, "'N'", E::Opcao, "Gerar Nota Fiscal Complementar para Itens com Substituição Tributária", nullptr, "Nota Fiscal", txATSEPARARSUBST, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCONFEREESTOQUE", T::Texto, 1, "'N'", E::Opcao, "Confere Estoque Disponível Antes da Emissão da Nota Fiscal", nullptr, "Nota Fiscal", txNFCONFEREESTOQUE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFEXCLUIRPV", T::Texto, 1, "'N'", E::Opcao, "Confirmar Exclusão de Pedido Após Impressão de NF Não Venda", nullptr, "Nota Fiscal", txNFEXCLUIRPV, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFIMPEDENULAIE", T::Texto, 1, nullptr, E::Opcao, "Impedir Geração de Nota Fiscal Sem Inscrição Estadual (ou CNPJ)", nullptr, "Nota Fiscal", txNFIMPEDENULAIE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFDIVIDEVOLUME", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas para Controle de Quantidade, Peso e Volumes", nullptr, "Nota Fiscal", txNFDIVIDEVOLUME, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCALCULAPORITEM", T::Texto, 1, "'N'", E::Opcao, "Efetuar Cálculo dos Impostos Pela Operação do Item", nullptr, "Nota Fiscal", txNFCALCULAPORITEM, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFOCULTASERIEF", T::Texto, 1, "'N'", E::Opcao, "Impedir Acesso à Série F e Outros Relatórios para Usuários Comuns", nullptr, "Nota Fiscal", txNFOCULTASERIEF, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCONTINUA", T::Texto, 1, "'N'", E::Opcao, "Gerar Nota Fiscal Contínua", nullptr, "Nota Fiscal", txNFCONTINUA, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFQTDEIMPRESSA", T::Texto, 1, "'N'", E::Opcao, "Imprimir Quantidade Diferenciada na Nota Fiscal", nullptr, "Nota Fiscal", txNFQTDEIMPRESSA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFDATAEMISSAO", T::Texto, 1, nullptr, E::Opcao, "Data de Emissão e Saída na Nota Fiscal", nullptr, "Nota Fiscal", txNFDATAEMISSAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFNUMEROPORIMPRESSORA", T::Texto, 1, "'N'", E::Opcao, "Procurar Número da Nota Fiscal no Arquivo de Configuração Impressão", nullptr, "Nota Fiscal", txNFNUMEROPORIMPRESSORA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRDATAEMISSAONF", T::Texto, 1, "'N'", E::Opcao, "Emitir Contas a Receber Pela Data de Emissão ou Saída", nullptr, "Nota Fiscal", txCRDATAEMISSAONF, O::Texto, "Emissão", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFALIQUOTAUNICA", T::Texto, 1, "'N'", E::Opcao, "Atualização de Impostos na Nota Fiscal de Entrada", nullptr, "Nota Fiscal", txNFALIQUOTAUNICA, O::Texto, "E - Impostos de Entrada", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFBLOQUEARUFOPERACAO", T::Texto, 1, nullptr, E::Opcao, "Verificar Estado ou Produto Permitido pela Operação/Transação", nullptr, "Nota Fiscal", txNFBLOQUEARUFOPERACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFAVISOIMPRESSO", T::Texto, 1, "'N'", E::Opcao, "Avisos na Geração da Nota Fiscal", nullptr, "Nota Fiscal", txNFAVISOIMPRESSO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCALCULAIMPORTACAO", T::Texto, 1, nullptr, E::Opcao, "Calcular Impostos em Importação/Devolução", nullptr, "Nota Fiscal", txNFCALCULAIMPORTACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFPERGUNTAVALORIMP", T::Texto, 1, nullptr, E::Opcao, "Perguntar Qual Quantidade deve Imprimir", nullptr, "Nota Fiscal", txNFPERGUNTAVALORIMP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFTRANSFERENCIA", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas na Entrada de Mercadoria", nullptr, "Nota Fiscal", txNFTRANSFERENCIA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DVVERITEM", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas no Pedido de Devolução", nullptr, "Nota Fiscal", txDVVERITEM, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFDADOSRODAPE", T::Texto, 1, nullptr, E::Opcao, "Outras Opções de Impressão da Nota Fiscal", nullptr, "Nota Fiscal", txNFDADOSRODAPE, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFCALCULAPORITEMOUTROS", T::Texto, 1, nullptr, E::Opcao, "Quando Imposto Por Item, calcular Outros da Operação e Base IPI", nullptr, "Nota Fiscal", txNFCALCULAPORITEMOUTROS, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFTRANSACAO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas da Operação/Transação", nullptr, "Nota Fiscal", txNFTRANSACAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFFRETEINTEGRAL", T::Texto, 1, nullptr, E::Opcao, "Opções específicas de Frete e Tributação", nullptr, "Nota Fiscal", txNFFRETEINTEGRAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGNFNUMEROGENERATOR", T::Texto, 1, nullptr, E::Opcao, "Numero do Documento via Generator(NFe)", nullptr, "Nota Fiscal", txUGNFNUMEROGENERATOR, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGNFEBOLETOEXTENSAO", T::Inteiro, 0, nullptr, E::Opcao, "Extensão do boleto no anexo do e-mail", nullptr, "Nota Fiscal", txUGNFEBOLETOEXTENSAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Zero, false},
    {"UGROMANEIO", T::Inteiro, 0, nullptr, E::Opcao, "Utiliza Entrega por Romaneio", nullptr, "Nota Fiscal", txUGROMANEIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Vazio, false},
    {"NFBLOQUEIAEMISSAOCONF", T::Texto, 200, nullptr, E::Opcao, "Bloqueia emissao NF sem conferência.", nullptr, "Nota Fiscal", txNFBLOQUEIAEMISSAOCONF, O::ComoGuardado, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFDEVOLUCAOOBRIGATORIO", T::Texto, 1, "'N'", E::SimNao, "Documento Devolvido Obrigatório em Notas de Operação Devolução", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFFECHAMENTO", T::Texto, 1, "'N'", E::SimNao, "Utilizar Aferição de Fechamento na Entrada de Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFIMPORTAOC", T::Texto, 1, nullptr, E::SimNao, "Importar Toda Ordem de Compra pelo Número na NF Entrada", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATNOTAPOROS", T::Texto, 1, "'N'", E::SimNao, "Emitir UMA Nota Fiscal por Pedido de Vendas", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFOBRIGARLOCAL", T::Texto, 1, "'N'", E::SimNao, "Código do Local de Estoque Obrigatório em Documentos", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFGRAVAROBSPV", T::Texto, 1, "'N'", E::SimNao, "Levar Observação Adicional do Pedido de Vendas para Nota Fiscal", "Levar Observação Adicional do Pedido de Vendas para Nota Fiscal", "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFLACUNA", T::Texto, 1, "'N'", E::SimNao, "Procurar Numeração Por Lacuna", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFOBSPGTO", T::Texto, 1, "'N'", E::SimNao, "Gravar Dias de Vencimento na Observação do Pagamento", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFVIOLACAOCHAVE", T::Texto, 1, "'N'", E::SimNao, "Utilizar Cupom Fiscal (Impedir Violação de Chave)", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFIMPEDIRALTERACAO", T::Texto, 1, "'N'", E::SimNao, "Impedir Alteração de Nota Fiscal Após a Emissão por Outros Usuários", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFQTDEIMPRESSACALC", T::Texto, 1, "'S'", E::SimNao, "Utilizar Quantidade Diferenciada para Cálculo do Valor Total", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXGERAAVISTA", T::Texto, 1, nullptr, E::SimNao, "Gera Fluxo Caixa de Vendas À Vista (Cta.Operação/Emitente)", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFSELOTE", T::Texto, 1, nullptr, E::SimNao, "NFS-e em Lote", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGESCOLHESERIE", T::Texto, 1, nullptr, E::SimNao, "Escolher série NF no pedido", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFBLOQUEIAEMISSAOCLIBLOQ", T::Texto, 1, nullptr, E::SimNao, "Bloqueia emissao NF quando cliente estiver bloqueado", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDESABILITARECALCULOXML", T::Texto, 1, nullptr, E::SimNao, "Desabilitar recálculo automático na importação do XML", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRODUTOSPORNOTAFISCAL", T::Inteiro, 0, nullptr, E::Valor, "Produtos por Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_NF", T::Texto, 10, nullptr, E::Valor, "Número da próxima nota fiscal", "Próxima NF", "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFESPECIE", T::Texto, 10, nullptr, E::Valor, "Espécie Default na Emissão da Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFISENTOIR", T::Real, 0, "0", E::Valor, "Isentar de IR Serviços Abaixo do Valor de", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, "0.00", nullptr, G::Padrao, N::Texto, false},
    {"NFFILIALSERVICO", T::Texto, 2, nullptr, E::Valor, "Código de Filial Para Nota Fiscal Complementar de Serviço", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OFCODIGOPERMITIDO", T::Texto, 5, nullptr, E::Valor, "Operação Permitida Para Emissão de Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFMARCA", T::Texto, 10, nullptr, E::Valor, "Marca Default na Emissão da Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DVDIASDEVOLUCAO", T::Pequeno, 0, nullptr, E::Valor, "Dias Limite para Devolução (Senha Especial)", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DVSERIEAUTOMATICA", T::Texto, 2, nullptr, E::Valor, "Série Default Para Devolução Automática de Pedido", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFSERVICOPORNF", T::Inteiro, 0, nullptr, E::Valor, "Serviços Por Nota Fiscal", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFSERIE", T::Texto, 2, nullptr, E::Valor, "Série de Notas Fiscais", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGICMSCREDITO", T::Real, 0, "0", E::Valor, "% ICMS Crédito (Simples)", "% Crédito ICMS (Simples)", "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, "####,###,##0.00", nullptr, G::Padrao, N::Texto, false},
    {"UGSERIENFE", T::Texto, 2, nullptr, E::Valor, "Série NF-e", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SERIENFSE", T::Texto, 2, nullptr, E::Valor, "Série para Emissão de NFS-e", nullptr, "Nota Fiscal", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"IMPRIMIRCOMPLPRODNF", T::Texto, 1, nullptr, E::Opcao, "Complemento do Produto na Nota Fiscal/Pedido/Orçamento", "Compl. Produto na NF", "Impressão", txIMPRIMIRCOMPLPRODNF, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"VLR_MVTO", T::Texto, 1, nullptr, E::Opcao, "Impressão do Pedido  de Venda (Normal, Rápida ou Personalizada)", nullptr, "Impressão", txVLR_MVTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CABECALHO", T::Texto, 1, nullptr, E::Opcao, "Imprimir Logotipo no Pedido de Venda e Orçamento", "Logotipo do PV/Orçamento", "Impressão", txCABECALHO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVQTDECONTROLE", T::Texto, 1, "'N'", E::Opcao, "Opção de Impressão do Pedido de Venda e Orçamento (Padrão)", nullptr, "Impressão", txPVQTDECONTROLE, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVORCAMENTOPERSONAL", T::Texto, 1, "'N'", E::Opcao, "Impressão do Orçamento Personalizado", nullptr, "Impressão", txPVORCAMENTOPERSONAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"VALORUNITARIONF", T::Inteiro, 0, nullptr, E::Opcao, "Impressão  do Valor Unitário/Total na da Nota Fiscal", nullptr, "Impressão", txVALORUNITARIONF, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::ValorUnitario, N::Zero, false},
    {"NFIMPRIMIROBS", T::Texto, 1, "'N'", E::Opcao, "Imprimir Observação Adicional do Produto na Nota Fiscal", "Imprimi Obs. na Nota Fiscal", "Impressão", txNFIMPRIMIROBS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFIMPRESSAO", T::Texto, 1, "'N'", E::Opcao, "Modo de Impressão da Nota Fiscal", nullptr, "Impressão", txNFIMPRESSAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DUPLICATAAUTOMATICA", T::Texto, 1, "'N'", E::Opcao, "Impressão de Boleto/Duplicata após geração de nota fiscal", nullptr, "Impressão", txDUPLICATAAUTOMATICA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVINTEGRAPENDENCIA", T::Texto, 1, "'N'", E::Opcao, "Opções especiais de impressão", nullptr, "Impressão", txPVINTEGRAPENDENCIA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMSGIBPT", T::Inteiro, 0, nullptr, E::Opcao, "Tipo de Mensagem do IBPT na Nota/Cupom Fiscal", nullptr, "Impressão", txUGMSGIBPT, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Texto, false},
    {"PVCODIGOORC", T::Texto, 1, "'N'", E::SimNao, "Imprimir Código do Produto no Orçamento", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVQTDEASSINALA", T::Texto, 1, "'N'", E::SimNao, "Assinalar Produtos com Estoque Insuficiente no Pedido de Vendas", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVOCULTARSRV", T::Texto, 1, "'N'", E::SimNao, "Ocultar Serviços na Impressão do Pedido de Vendas", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PV2VIAS", T::Texto, 1, "'N'", E::SimNao, "Impressão do Pedido de Vendas em 2 Vias (Somente Personalizadas)", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCPERSONAL", T::Texto, 1, "'N'", E::SimNao, "Impressão Personalizada da Ordem de Compra", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CASASVALORUNITARIO", T::Texto, 1, nullptr, E::Valor, "Casas decimais do valor unitário na Impressão da Nota Fiscal", nullptr, "Impressão", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_CR", T::Texto, 1, nullptr, E::Opcao, "Integrar Contas Receber ao Faturamento (desdobramento automático)", "Integra Ctas. Receb. ao Fat.", "Contas a Receber", txI_CR, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRGERAVISTA", T::Texto, 1, "'N'", E::Opcao, "Gerar Contas a Receber de Documentos com Pagamento À Vista", nullptr, "Contas a Receber", txCRGERAVISTA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRBANCOOBRIGATORIO", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais da Baixa de Contas a Receber", nullptr, "Contas a Receber", txCRBANCOOBRIGATORIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRSALVASIMULA", T::Texto, 1, "'N'", E::Opcao, "Salvar Simulação do Contas a Receber no Pedido de Vendas", nullptr, "Contas a Receber", txCRSALVASIMULA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRPREVISAOCX", T::Texto, 1, "'N'", E::Opcao, "Gerar Previsão no Fluxo de Caixa Pela Conta Caixa da Operação", nullptr, "Contas a Receber", txCRPREVISAOCX, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXBAIXAGRAVAOBS", T::Texto, 1, "'N'", E::Opcao, "Gravar Observação da Conta na Baixa pelo Caixa", "Gravar Observação da Conta na Baixa pelo Caixa", "Contas a Receber", txCXBAIXAGRAVAOBS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRJUROSAUTOMATICO", T::Texto, 1, "'N'", E::Opcao, "Opções específicas de lançamento de Juros/Desconto na Baixa", nullptr, "Contas a Receber", txCRJUROSAUTOMATICO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXBANCODEFAULT", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais do Fluxo de Caixa", nullptr, "Contas a Receber", txCXBANCODEFAULT, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRDESDOBRASEMCENTAVO", T::Texto, 1, "'N'", E::Opcao, "Opções de Desdobramento do Contas a Receber", nullptr, "Contas a Receber", txCRDESDOBRASEMCENTAVO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXESTORNO", T::Texto, 1, nullptr, E::Opcao, "Opções de Baixa de Contas pelo Fluxo de Caixa", nullptr, "Contas a Receber", txCXESTORNO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXPREVISAOCONTACAD", T::Texto, 1, nullptr, E::Opcao, "Lançar Previsão CX. no Cadastro Conta A Receber e Pagar(Cli./For.)", nullptr, "Contas a Receber", txCXPREVISAOCONTACAD, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGVERVALORDESDOBRE", T::Texto, 1, nullptr, E::Opcao, "Validação de Valor Lançado", nullptr, "Contas a Receber", txUGVERVALORDESDOBRE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CROBRIGACHEQUE", T::Texto, 1, nullptr, E::Opcao, "Opções específicas do Controle de Cheque", nullptr, "Contas a Receber", txCROBRIGACHEQUE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRDEVOLUCAOAUTO", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do Acerto de Devolução Pelo Pedido", nullptr, "Contas a Receber", txCRDEVOLUCAOAUTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CPOPCAO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas do Contas a Pagar", nullptr, "Contas a Receber", txCPOPCAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CROPCAO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas do Contas a Receber", nullptr, "Contas a Receber", txCROPCAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCNAB", T::Texto, 1, nullptr, E::Opcao, "Opções específicas CNAB", nullptr, "Contas a Receber", txCXCNAB, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRRELATORIOAPOSNF", T::Texto, 1, "'S'", E::SimNao, "Gerar Relatório Após Geração do Contas a Receber na Nota Fiscal", "Gerar Relatório Após Geração do Contas a Receber na Nota Fiscal", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRCARNEBARRAS", T::Texto, 1, "'N'", E::SimNao, "Imprimir Carnê com Código de Barras no Parcelamento", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGFILTRATV", T::Texto, 1, "'N'", E::SimNao, "Filtrar Tabela de Vencimento para Entradas/Saída", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXMOSTRAPREVISAO", T::Texto, 1, "'N'", E::SimNao, "Mostrar Previsão do Caixa no Desdobramento", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCONVERTEMOEDA", T::Texto, 1, nullptr, E::SimNao, "Converter em Moeda no Lançamento do Fluxo de Caixa", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRCOBRACARTORIO", T::Texto, 1, nullptr, E::SimNao, "Cobrar Despesas Tipo Cartório", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRCONTACORRENTE", T::Texto, 1, nullptr, E::SimNao, "Utiliza Controle de Conta Corrente Por Cliente", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CPSERIE", T::Texto, 1, nullptr, E::SimNao, "Controle de Série no Contas a Pagar", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AV_BANDEIRA", T::Texto, 1, nullptr, E::SimNao, "Controlar Bandeira", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTROLEFATURA", T::Texto, 1, nullptr, E::SimNao, "Controle de Faturas", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXOBRIGACENTROCUSTO", T::Texto, 1, nullptr, E::SimNao, "Obrigar Centro de Custo ao Fechar Tela de Previsão", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGMULTA", T::Real, 0, "0", E::Valor, "Valor da Multa Por Atraso", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, "0.00", nullptr, G::Padrao, N::Texto, false},
    {"UGMULTADIAS", T::Pequeno, 0, nullptr, E::Valor, "Dias de Atraso Para Cobrança de Multa", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRBANCOBOLETO", T::Texto, 3, nullptr, E::Valor, "Utilizar Apenas um Banco na Emissão de Boletos", "Utilizar Apenas um Banco na Emissão de Boletos", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCONTADEFAULT", T::Texto, 6, nullptr, E::Valor, "Conta Caixa Default na Baixa Automática", "Conta Default", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXJUROSDEFAULT", T::Texto, 6, nullptr, E::Valor, "Conta de Juros Default na Baixa", "Conta Juros Default", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXDESCONTODEFAULT", T::Texto, 6, nullptr, E::Valor, "Conta de Desconto na Baixa Automático", "Desconto Default", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCONTAAVDESTINO", T::Texto, 6, nullptr, E::Valor, "Conta Origem Para Lançamento Automático de Pagamento À Vista", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCONTAAVORIGEM", T::Texto, 6, nullptr, E::Valor, "Conta Destino Para Lançamento Automático de Pagamento À Vista", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PGDIASAVISO", T::Pequeno, 0, nullptr, E::Valor, "Dias Antecedentes ao Vcto. para Aviso de Contas a Pagar", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CRCODIGOCARNE", T::Inteiro, 0, nullptr, E::Valor, "Código do Relatório no DravePreview Vinculado ao Carnê", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXDESPESADEFAULT", T::Texto, 6, nullptr, E::Valor, "Conta Default Lançamento de Despesas", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCRDETORIGEM", T::Texto, 6, nullptr, E::Valor, "Conta de Origem Padrão Recebimentos", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCRDETDESTINO", T::Texto, 6, nullptr, E::Valor, "Conta de Destino Padrão Recebimentos", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCPDETORIGEM", T::Texto, 6, nullptr, E::Valor, "Conta de Origem Padrão Pagamentos", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXCPDETDESTINO", T::Texto, 6, nullptr, E::Valor, "Conta de Destino Padrão Pagamentos", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXDESPESASBANCARIASDEFAULT", T::Texto, 6, nullptr, E::Valor, "Conta Default Lançamento de Despesas Bancárias", nullptr, "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CXMASCARACONTA", T::Texto, 30, nullptr, E::Valor, "Máscara de Ordenação Conta Fluxo (Ex:9.99.999.99.9)", "Máscara de Ordenação Conta Fluxo", "Contas a Receber", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBFECHAMES", T::Texto, 1, "'N'", E::Opcao, "Permitir Alteração Contábil de Meses Anteriores ao Processamento", nullptr, "Contabilidade", txCBFECHAMES, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGEMPATIVALOCAL", T::Texto, 1, "'N'", E::Opcao, "Ativar Empresa Processada Local", "Empresa Ativa Local", "Contabilidade", txUGEMPATIVALOCAL, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"LFOPERACAOITEM", T::Texto, 1, "'N'", E::Opcao, "Utilizar CFOP por Item na Conversão do Livro Fiscal", nullptr, "Contabilidade", txLFOPERACAOITEM, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBIPI", T::Texto, 1, "'S'", E::Opcao, "Utilizar IPI nos Livros Fiscais", nullptr, "Contabilidade", txCBIPI, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBGERAHISTORICOLF", T::Texto, 1, "'N'", E::Opcao, "Gerar Histórico Contábil Automático na Importação do Livro Fiscal", nullptr, "Contabilidade", txCBGERAHISTORICOLF, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBLOTEDIARIO", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas da Contabilidade", nullptr, "Contabilidade", txCBLOTEDIARIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"AFAUTOID", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas do Patrimônio", nullptr, "Contabilidade", txAFAUTOID, O::Texto, "N- Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CAD_UN_PLF", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do Lançamento Contábil", nullptr, "Contabilidade", txCAD_UN_PLF, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBINVERTERESULT", T::Texto, 1, "'N'", E::SimNao, "Inverter Saldo das Contas de Resultado na Contabilidade", nullptr, "Contabilidade", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CBINTEGRADO", T::Texto, 1, "'N'", E::SimNao, "Integrar Contabilidade (Lançamento e Históricos)", nullptr, "Contabilidade", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGGIA", T::Texto, 1, nullptr, E::SimNao, "Utiliza GIA", nullptr, "Contabilidade", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDIARIOAUXILIAR", T::Texto, 1, nullptr, E::SimNao, "Utiliza Diário Auxiliar", nullptr, "Contabilidade", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCNPJOBRIGATORIO", T::Texto, 1, "'N'", E::Opcao, "Campos Obrigatórios no Cadastro de Clientes e Fornecedores", nullptr, "Cliente/Fornecedor", txUGCNPJOBRIGATORIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGFORNECEDORCTB", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas no Cadastro do Fornecedor", nullptr, "Cliente/Fornecedor", txUGFORNECEDORCTB, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFDESCRICAOALT", T::Texto, 1, "'N'", E::Opcao, "Imprimir Descrição Alternativa do Cliente/Fornecedor na NF e OC", nullptr, "Cliente/Fornecedor", txNFDESCRICAOALT, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLMOSTRACREDITO", T::Texto, 1, "'N'", E::Opcao, "Avisar/Utilizar Quando Cliente Possuir Crédito Disponível", nullptr, "Cliente/Fornecedor", txCLMOSTRACREDITO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCIDADEFIXA", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas de Endereçamento do Cliente", nullptr, "Cliente/Fornecedor", txUGCIDADEFIXA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGUNIRCLIFOR", T::Texto, 1, "'N'", E::Opcao, "Unificar Cadastro de Cliente e Fornecedor", nullptr, "Cliente/Fornecedor", txUGUNIRCLIFOR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLMOSTRAOBS", T::Texto, 1, "'N'", E::Opcao, "Mostrar Observação do Cliente", "Mostrar Observação do Cliente na Escolha do Mesmo no Pedido de Venda", "Cliente/Fornecedor", txCLMOSTRAOBS, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGTIRAMASCARA", T::Texto, 1, "'N'", E::Opcao, "Opções de Máscara de Campos de Telefone", nullptr, "Cliente/Fornecedor", txUGTIRAMASCARA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLATIVOFO", T::Texto, 1, "'N'", E::Opcao, "Ativa Fornecedor Transformado em Cliente", "Ativa Fornecedor Transformado em Cliente", "Cliente/Fornecedor", txCLATIVOFO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLDEFAULT", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas do Cadastro de Clientes", nullptr, "Cliente/Fornecedor", txCLDEFAULT, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLCONTATORESTRITO", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais no Contatos de Negócio", nullptr, "Cliente/Fornecedor", txCLCONTATORESTRITO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTROLEPONTUACAO", T::Inteiro, 0, nullptr, E::Opcao, "Controle de Pontuação", nullptr, "Cliente/Fornecedor", txUGCONTROLEPONTUACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Texto, false},
    {"PVAVISAPENDENCIA", T::Texto, 1, "'N'", E::SimNao, "Avisar Quando Cliente Possuir Pedido Pendente", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVCLIENTEABERTO", T::Texto, 1, "'N'", E::SimNao, "Avisar Quando Cliente Possuir Pedido em Aberto", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"DECLIENTECNPJ", T::Texto, 1, "'N'", E::SimNao, "Localizar Cliente por CNPJ no Pedido de Devolução", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLMOSTRALISTA", T::Texto, 1, "'S'", E::SimNao, "Mostrar Listagem de Clientes em Pesquisas", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLCODIGOZERO", T::Texto, 1, "'N'", E::SimNao, "Completar Código do Cliente com Zero a Esquerda no Pedido de Vendas", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLCODIGOLACUNA", T::Texto, 1, "'N'", E::SimNao, "Localizar Próximo Código Disponível Por Lacuna", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGPESQAVANCADA", T::Texto, 1, "'N'", E::SimNao, "Usar Pesquisas Avançadas (Cliente/Fornecedor)", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVMOSTRACOMPRADOR", T::Texto, 1, nullptr, E::SimNao, "Mostrar Compradores Permitidos na Venda (Pedido de Venda)", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVORCAMENTOABERTO", T::Texto, 1, nullptr, E::SimNao, "Avisar Quando Cliente Possuir Orçamento em Aberto", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCLCEPAUTOMATICO", T::Texto, 1, nullptr, E::SimNao, "CEP Automático", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"BLOQDIASATRASO", T::Inteiro, 0, nullptr, E::Valor, "Dias Atraso para Bloqueio de Vendas ao Cliente", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"SENHACLIENTELIBERA", T::Texto, 10, nullptr, E::Senha, "Senha Libera", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"CLCLIENTECF", T::Texto, 5, nullptr, E::Valor, "Impedir Emissão de Nota Fiscal para Cliente Código", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLUSERLIMITE", T::Texto, 20, nullptr, E::Valor, "Usuário com Permissão Para Alteração de Limite de Crédito", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"FOLETRA", T::Texto, 1, nullptr, E::Valor, "Letra de Filial no Cadastro de Fornecedor", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLDIASAVISOSERASA", T::Inteiro, 0, nullptr, E::Valor, "Dias p/ aviso de consulta no Serasa", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLDIASINATIVAR", T::Inteiro, 0, nullptr, E::Valor, "Dias p/ Inativar Cliente Sem Compras (NF)", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGVALORPONTOS", T::Real, 0, nullptr, E::Valor, "Valor da Pontuação", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGLIMITEPONTOS", T::Inteiro, 0, nullptr, E::Valor, "Limite de resgate de pontos por pedido", nullptr, "Cliente/Fornecedor", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRODUTOREPETIDO", T::Texto, 1, "'S'", E::Opcao, "Aceita Venda de Produtos Repetidos", nullptr, "Produtos", txPRODUTOREPETIDO, O::Texto, "Sim", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGCONTROLEFRACAO", T::Texto, 1, "'N'", E::Opcao, "Controle de Quantidades Fracionadas", nullptr, "Produtos", txUGCONTROLEFRACAO, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_ITENS_NF", T::Texto, 1, nullptr, E::Opcao, "Localização do Produto", nullptr, "Produtos", txI_ITENS_NF, O::Texto, "0 - Código", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ACEITA_NEGATIVO", T::Texto, 1, nullptr, E::Opcao, "Aceita Venda de Produtos Com Estoque Negativo", "Aceita Negativo (Estoque)", "Produtos", txACEITA_NEGATIVO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRSEMRESERVA", T::Texto, 1, "'S'", E::Opcao, "Aceita Venda de Produto Sem Reserva no Envio Para Fila Impressão", nullptr, "Produtos", txPRSEMRESERVA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPESQUISALUCRO", T::Texto, 1, "'N'", E::Opcao, "Opções específicas da Pesquisa de Produto", nullptr, "Produtos", txPRPESQUISALUCRO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"UGDESABILITARESERVA", T::Texto, 1, "'N'", E::Opcao, "Opções de Reserva e Pendência de Estoque", nullptr, "Produtos", txUGDESABILITARESERVA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRGRUPOPREFIXO", T::Texto, 1, "'N'", E::Opcao, "Formação do Código do Produto  (Código do Grupo Pré-Fixo)", "Código do Grupo Pré-Fixo no Código do Produto", "Produtos", txPRGRUPOPREFIXO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPESQGIRO", T::Texto, 1, "'N'", E::Opcao, "Colorir Pesquisa de Produto Conforme Tipo de Giro de Estoque", nullptr, "Produtos", txPRPESQGIRO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPRECOINT", T::Texto, 1, "'S'", E::Opcao, "Mostrar Abas Adicionais no Cadastro de Produtos", nullptr, "Produtos", txPRPRECOINT, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRUNIRCOMPLEMENTO", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas da Descrição do Produto", "Unir Descrição e Complemento do Produto", "Produtos", txPRUNIRCOMPLEMENTO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRBARRASVAZIO", T::Texto, 1, "'N'", E::Opcao, "Opções do Código de Barras", nullptr, "Produtos", txPRBARRASVAZIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"CLAPENASPERMITIDO", T::Texto, 1, "'S'", E::Opcao, "Impedir Venda/Compra Produto que não Estiver na Lista do Cliente", "Produto permitido", "Produtos", txCLAPENASPERMITIDO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRAVISALOCAL", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas do Local de Estoque", nullptr, "Produtos", txPRAVISALOCAL, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRESTOQUEMINIMO", T::Texto, 1, "'N'", E::Opcao, "Avisar Produto Atingir Estoque Mínimo", nullptr, "Produtos", txPRESTOQUEMINIMO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATMODOINSERIRPECA", T::Texto, 1, "'0'", E::Opcao, "Modo de Inserir Produtos (Pela Pesquisa Avançada)", nullptr, "Produtos", txATMODOINSERIRPECA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCIMPORTAOBSITEM", T::Texto, 1, "'N'", E::Opcao, "Importar Observação do Cadastro do Produto no Item da OC e PV", nullptr, "Produtos", txOCIMPORTAOBSITEM, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRGRADE", T::Texto, 1, "'N'", E::Opcao, "Utiliza Controle de Estoque Por Grade", nullptr, "Produtos", txPRGRADE, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRAPLICACAO", T::Texto, 1, nullptr, E::Opcao, "Utiliza Aplicação e Similaridade", nullptr, "Produtos", txPRAPLICACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRCADASTRO", T::Texto, 1, nullptr, E::Opcao, "Opções Específicas do Cadastro de Produto", nullptr, "Produtos", txPRCADASTRO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRCONTAGEM", T::Texto, 1, nullptr, E::Opcao, "Modo de uso da contagem de produtos", nullptr, "Produtos", txPRCONTAGEM, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRLOTENACOMPOSICAO", T::Inteiro, 0, nullptr, E::Opcao, "Utilizar Lote na Composição", nullptr, "Produtos", txPRLOTENACOMPOSICAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Vazio, false},
    {"LOCALESTOQUE", T::Texto, 1, "'N'", E::SimNao, "Controle de Estoque de Produtos por Local", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRMARCA", T::Texto, 1, nullptr, E::SimNao, "Substituir Coleção/Embalagem por Marca do produto", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPESQUISADESCALT", T::Texto, 1, "'N'", E::SimNao, "Pesquisa de Produtos Com a Primeira Descrição Alternativa", "Pesquisa de Produtos com 1º Descrição Alternativa", "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"NFIMUNE", T::Texto, 1, "'N'", E::SimNao, "Emitir Nota Fiscal Individual para Produtos Com Imunidade", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRFOTOGRAVA", T::Texto, 1, "'S'", E::SimNao, "Gravar Foto do Produto no Banco de Dados", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRUSAGENERATOR", T::Texto, 1, "'N'", E::SimNao, "Usar Generator na Localização de Código Disponível do Produto", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRSALVARDESCCOM", T::Texto, 1, "'N'", E::SimNao, "Utilizar Descrição Comercial como Descrição do Cadastro", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRBAIXAREFERENTE", T::Texto, 1, "'N'", E::SimNao, "Baixar Produto Referente Automaticamente", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRUSACMV", T::Texto, 1, "'N'", E::SimNao, "Utilizar Custo de Mercadoria Vendida (CMV) em Relatório", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRAUTOFORNEC", T::Texto, 1, "'N'", E::SimNao, "Inserir Fornecedor Preferencial Automaticamente na Lista", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRSALVARPOSICAO", T::Texto, 1, "'S'", E::SimNao, "Salvar Posição de Estoque dos Locais", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRUTILIZACOLECAO", T::Texto, 1, "'S'", E::SimNao, "Utiliza Controle de Coleções (Venda/Baixa Conjunta)", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRMULTIPLA", T::Texto, 1, nullptr, E::SimNao, "Utiliza Controle de Quantidade Multipla", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRMOSTRAESTOQUE", T::Texto, 1, nullptr, E::SimNao, "Mostrar Estoque de Local da Filial", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRLOTERESERVA", T::Texto, 1, nullptr, E::SimNao, "Utilizar Reserva de Lote", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRPROJECAO", T::Texto, 1, nullptr, E::SimNao, "Utilizar Projeção de Estoque", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRESTOQUEPORFILIAL", T::Texto, 1, nullptr, E::SimNao, "Local de Estoque X Filial (Pedido + Pesquisa)", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRBALANCOZERADO", T::Texto, 1, nullptr, E::SimNao, "Fazer balanço zerado ao inserir Produto", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRMULTCODBARRAS", T::Texto, 1, nullptr, E::SimNao, "Multiplos Códigos de Barras no Produto", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRCODIGOFRETE", T::Texto, 11, nullptr, E::Valor, "Código do Frete no Cadastro de Produtos/Serviços", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PRCAMINHOFOTO", T::Texto, 100, nullptr, E::Valor, "Utilizar Caminho da Foto Automático (Caminho+Código+.JPG)", nullptr, "Produtos", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"PVABREOC", T::Texto, 1, "'N'", E::Opcao, "Abrir Ordem de Compra na Emissão de Pedido de Pendência", "Abrir Ordem de Compra de Pendência", "Ordem de Compra", txPVABREOC, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"I_CC", T::Texto, 1, nullptr, E::Opcao, "Tipo de preços a carregar na nota fiscal de entrada e ordem de compra", "Preços da Entrada de NF (Compra)", "Ordem de Compra", txI_CC, O::Vazio, nullptr, "1 - Carregar Preço de Venda", nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCORDEM", T::Texto, 1, "'C'", E::Opcao, "Ordenação da Ordem de Compra Impressa", nullptr, "Ordem de Compra", txOCORDEM, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCPRECOFORNECEDOR", T::Texto, 1, "'N'", E::Opcao, "Carregar Preço de Custo da Relação do Fornecedor", nullptr, "Ordem de Compra", txOCPRECOFORNECEDOR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCOPCAO", T::Texto, 1, nullptr, E::Opcao, "Opções especiais do sistema de compras", nullptr, "Ordem de Compra", txOCOPCAO, O::Texto, "Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCTOTALITEM", T::Texto, 1, "'N'", E::Opcao, "Opções Específicas de Cálculo por Item", nullptr, "Ordem de Compra", txOCTOTALITEM, O::Texto, "B - Total = Bruto + IPI", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCMODOCOTACAO", T::Texto, 1, nullptr, E::Opcao, "Modo de Uso da Cotação de Compra", nullptr, "Ordem de Compra", txOCMODOCOTACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCPESQPROD", T::Texto, 1, "'N'", E::SimNao, "Pesquisar Apenas Produtos do Fornecedor na Ordem de Compra", nullptr, "Ordem de Compra", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCCOTACAORESTRITA", T::Texto, 1, "'N'", E::SimNao, "Permitir que Apenas Usuário Administrador Transforme Cotação em O.C.", nullptr, "Ordem de Compra", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCVALORMAXIMO", T::Real, 0, "0", E::Valor, "Valor Máximo para Emissão de Ordem de Compra", nullptr, "Ordem de Compra", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCATRASOMAXIMO", T::Pequeno, 0, "0", E::Valor, "Atraso Máximo para Entrega  da Ordem de Compra", nullptr, "Ordem de Compra", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"OCNUMMAX", T::Inteiro, 0, nullptr, E::Valor, "Numeração Máxima de Ordem de Compra (Filial)", nullptr, "Ordem de Compra", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPGERANS", T::Texto, 1, "'N'", E::Opcao, "Gerar Número de Série  Sequencial Automático na Baixa de OP", nullptr, "Produção", txGPGERANS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPITEMGENERICO", T::Texto, 1, "'N'", E::Opcao, "Seleção de Composição Genérica no Pedido de Vendas", nullptr, "Produção", txGPITEMGENERICO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPGERAPV", T::Texto, 1, "'N'", E::Opcao, "Gerar Ordem de Produção Automática", nullptr, "Produção", txGPGERAPV, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPCOMLETO", T::Texto, 1, "'B'", E::Opcao, "Modo de Operação da Ordem de Produção", nullptr, "Produção", txGPCOMLETO, O::Texto, "Básico", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPABRERELATORIO", T::Texto, 1, "'N'", E::Opcao, "Abrir Seleção de Relatório na Impressão da Ordem de Produção", nullptr, "Produção", txGPABRERELATORIO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPPESQPRODCALCULO", T::Texto, 1, "'N'", E::Opcao, "Calcular Na Pesquisa de Produto a Quantidade em Produção", nullptr, "Produção", txGPPESQPRODCALCULO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPBAIXASEMCOMP", T::Texto, 1, nullptr, E::Opcao, "Tipo de Baixa de Produção", nullptr, "Produção", txGPBAIXASEMCOMP, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPQTDEPV", T::Texto, 1, "'N'", E::Opcao, "Emitir Ordem de Produção com a Quantidade Integral do Pedido", nullptr, "Produção", txGPQTDEPV, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPINSUMOPORPRODUTO", T::Texto, 1, nullptr, E::Opcao, "Opções específicas da Ordem de Produção", nullptr, "Produção", txGPINSUMOPORPRODUTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPCALCULOPESOPROD", T::Texto, 1, nullptr, E::Opcao, "Cálculo do peso do produto na composição", nullptr, "Produção", txGPCALCULOPESOPROD, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPTERCEIRIZACAO", T::Inteiro, 0, nullptr, E::Opcao, "Terceirização da OP", nullptr, "Produção", txGPTERCEIRIZACAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::NumeroAntesHifen, N::Zero, false},
    {"GPRESERVA", T::Texto, 1, "'N'", E::SimNao, "Reservar Compostos da Ordem de Produção", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPDIVIDEPESO", T::Texto, 1, "'S'", E::SimNao, "Dividir Valor da Composição Pelo Peso", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPMANDAEMAIL", T::Texto, 1, "'N'", E::SimNao, "Enviar Email para Cliente na Emissão/Baixa da OP e na Emissão da OS  (Cliente Obrigatório)", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPATUALIZACUSTO", T::Texto, 1, "'S'", E::SimNao, "Atualiza Custo Automático na Manutenção de Fases e Composição", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPZERABAIXA", T::Texto, 1, nullptr, E::SimNao, "Zerar Quantidade de Baixa após Baixa da Produção", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPRESERVAMP", T::Texto, 1, "'N'", E::SimNao, "Na Reserva de Compostos Reservar Apenas de Origem 1 e 3", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPQTDEIMPRESSA", T::Texto, 1, "'N'", E::SimNao, "Utiliza Quantidade Impressa na Ordem de Produção", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPCALCCOMPAUTOENT", T::Texto, 1, nullptr, E::SimNao, "Calcular Custo Composição na Entrada", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPLOTECOMPGENERICO", T::Texto, 1, nullptr, E::SimNao, "Controle de lote na composição genérica do pedido de venda", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"EAOPBAIXAENT", T::Texto, 5, nullptr, E::Valor, "Operação para Baixa de Produção - Entrada", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"EAOPBAIXASAI", T::Texto, 5, nullptr, E::Valor, "Operação para Baixa de Produção - Saída", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPLOCALESTITEM", T::Texto, 3, nullptr, E::Valor, "Local de Estoque \"Default\" para produto produzido", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"GPLOCALESTCOMP", T::Texto, 3, nullptr, E::Valor, "Local de Estoque \"Default\" para composição do produto produzido", nullptr, "Produção", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"TIPO_IMP", T::Texto, 1, nullptr, E::Opcao, "Tipo Assistência Tecnica", "Tipo Assistência Técnica", "MorTec", txTIPO_IMP, O::Texto, "Assistência Geral", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_TPGRS", T::Texto, 10, nullptr, E::Opcao, "Laudo obrigatório da mudança de situação", nullptr, "MorTec", txULT_TPGRS, O::Texto, "Não", nullptr, nullptr, nullptr, G::PrimeiroCaracter, N::Texto, false},
    {"ATFOTO", T::Texto, 1, "'N'", E::Opcao, "Utilizar Foto na Ordem de Serviço", nullptr, "MorTec", txATFOTO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATTIPOOS", T::Texto, 1, "'N'", E::Opcao, "Utilizar classificação na Ordem de Serviço", nullptr, "MorTec", txATTIPOOS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATLOCALIZACLIENTE", T::Texto, 1, "'N'", E::Opcao, "Localização rápida do Cliente na  OS", nullptr, "MorTec", txATLOCALIZACLIENTE, O::Texto, "N - Nome", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSERVICOUNICO", T::Texto, 1, "'N'", E::Opcao, "Gerar Apenas um Serviço na Emissão do Pedido Pela Ordem de Serviço", nullptr, "MorTec", txATSERVICOUNICO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATRESERVA", T::Texto, 1, "'N'", E::Opcao, "Incluir na Reserva Quantidades de Itens em Ordem de Serviço", nullptr, "MorTec", txATRESERVA, O::Texto, "Não", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATIMPRESSAO", T::Texto, 1, "'C'", E::Opcao, "Tipo de Impressão da O.S. e Orçamento", nullptr, "MorTec", txATIMPRESSAO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATREMANUFATURA", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais dos Itens da Ordem de Serviço/Contrato", nullptr, "MorTec", txATREMANUFATURA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATTOTALIZADOROS", T::Texto, 1, nullptr, E::Opcao, "Tipo de Totalizador da Ordem de Serviço", nullptr, "MorTec", txATTOTALIZADOROS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATUTILIZACONTRATOS", T::Texto, 1, nullptr, E::Opcao, "Utiliza Sistema de Contratos", "Utiliza Sistema de Contratos", "MorTec", txATUTILIZACONTRATOS, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCENTRALIZA", T::Texto, 1, "'N'", E::Opcao, "Opções de Impressão de OS (Centraliza, Margem, Assinatura)", nullptr, "MorTec", txATCENTRALIZA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATFINALIZA", T::Texto, 1, "'N'", E::Opcao, "Impedir Alteração de OS Quando Estiver em Situação Final", nullptr, "MorTec", txATFINALIZA, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSOMATOTALIZADOR", T::Texto, 1, nullptr, E::Opcao, "Somar Totalizador da O.S. ao Gerar Pedido de Vendas/Nota Fiscal", "Soma Totalizador da O.S. ao Gerar Pedido de Vendas/Nota Fiscal", "MorTec", txATSOMATOTALIZADOR, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPECADATA", T::Texto, 1, "'N'", E::Opcao, "Opções Especiais de Peças e Serviços da O.S.", nullptr, "MorTec", txATPECADATA, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATINTEGRAVEICULO", T::Texto, 1, "'N'", E::Opcao, "Assistência Técnica Com Locadora (Integrar Equipamento e Veículos)", nullptr, "MorTec", txATINTEGRAVEICULO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATNOTARECIBO", T::Texto, 1, nullptr, E::Opcao, "Impressão de Recibos de Contratos Faturados", nullptr, "MorTec", txATNOTARECIBO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATINSERIPADRAO", T::Texto, 1, nullptr, E::Opcao, "Opções de Inserção de Equipamento", nullptr, "MorTec", txATINSERIPADRAO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCOLORIRANDAMENTO", T::Texto, 1, nullptr, E::Opcao, "Opções Especiais no Andamento de OS", nullptr, "MorTec", txATCOLORIRANDAMENTO, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATOPCAOCONTRATO", T::Texto, 1, nullptr, E::Opcao, "Opções Especiais do Sistema de Contrato", nullptr, "MorTec", txATOPCAOCONTRATO, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATOPCAOOS", T::Texto, 1, nullptr, E::Opcao, "Opções Especiais da Ordem de Serviço", nullptr, "MorTec", txATOPCAOOS, O::Texto, "N - Nenhum", nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCONVERTEMOEDA", T::Texto, 1, "'N'", E::SimNao, "Converter Preço em Moeda do Produto", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATOCULTARSTATUS", T::Texto, 1, "'N'", E::SimNao, "Ocultar Status da Ordem de Serviço", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATMOSTRA2ABAS", T::Texto, 1, "'N'", E::SimNao, "Mostrar Duas Abas na Ordem Serviço (Veículo e Equipamento)", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPRECOPELATABELA", T::Texto, 1, "'N'", E::SimNao, "Atualizar Preço das Peças Pela Tabela no Envio Para Pedido", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATAVISASOLICITA", T::Texto, 1, "'N'", E::SimNao, "Aviso Automático de Solicitação de Peças", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATIMOBILIARIA", T::Texto, 1, nullptr, E::SimNao, "Contrato Para Uso de Controle Imobiliário", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATAOCODIGOMANUAL", T::Texto, 1, "'N'", E::SimNao, "Numeração da Ordem de Serviço Manual", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATOPERACAOSERVICO", T::Texto, 1, "'N'", E::SimNao, "Selecionar Operação Para Serviços na Venda", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATQTDESERVHORATEC", T::Texto, 1, nullptr, E::SimNao, "Utilizar Horas como Qtde. (hora técnica)", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCARREGAFAIXACLIENTE", T::Texto, 1, nullptr, E::SimNao, "Carregar Faixa do Cadastro do Cliente", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATBLOQVIGCONT", T::Texto, 1, nullptr, E::SimNao, "Bloquear Ajuste e Faturamento do Contrato pela Vigência", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATEQUIPPRODUTO", T::Texto, 1, nullptr, E::SimNao, "Utilizar produto vinculado a equipamento", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATBAIXAPECAOSAUT", T::Texto, 1, nullptr, E::SimNao, "Baixar Peças Automaticamente ao Emitir Pedido de Vendas", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPECANAOUTIL", T::Texto, 1, nullptr, E::SimNao, "Perguntar peças não utilizadas na OS", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ULT_PGFAT", T::Texto, 10, nullptr, E::Senha, "Senha do Coordenador para acesso completo", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"ATSITUACAOPV", T::Pequeno, 0, "0", E::Valor, "Situação Destino da OS na Emissão do Pedido de Venda", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSITUACAOINTERNET", T::Pequeno, 0, "0", E::Valor, "Situação Destino da OS Após Aprovação na Internet", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPADRAOEQUIP", T::Inteiro, 0, nullptr, E::Valor, "Código de Equipamento Padrão", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSENHAVALOR", T::Texto, 10, nullptr, E::Senha, "Senha Para Alterar Valor da Ordem de Serviço", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Senha, N::Texto, false},
    {"ATADIANTAOS", T::Inteiro, 0, nullptr, E::Valor, "Adiantar Entrega na Ordem de Serviço Interna (Em Minutos)", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATVALORPADRAOKM", T::Real, 0, "0", E::Valor, "Valor Padrão KM / Perc. Acréscimo na Garantia (sobre Preço de Custo)", "Valor Padrão do KM", "MorTec", {}, O::Vazio, nullptr, nullptr, "####,###,##0.00", nullptr, G::Padrao, N::Texto, false},
    {"ATPADRAOSERVICO", T::Texto, 11, nullptr, E::Valor, "Código do Serviço Padrão", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSERVICOREEMBOLSO", T::Texto, 11, nullptr, E::Valor, "Código Serviço Reembolso de Viagem", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCLCODIGOGARANTIA", T::Texto, 5, nullptr, E::Valor, "Código Cliente Garantia", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATTIPOOSGARANTIA", T::Texto, 20, nullptr, E::Valor, "Descrição da Classificação Garantia", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPRIORIDADEBX", T::Inteiro, 0, nullptr, E::Valor, "Horas Para Saída de Ordem de Serviço de Baixa Prioridade", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPRIORIDADEME", T::Inteiro, 0, nullptr, E::Valor, "Horas Para Saída de Ordem de Serviço de Média Prioridade", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATPRIORIDADEAL", T::Inteiro, 0, nullptr, E::Valor, "Horas Para Saída de Ordem de Serviço de Alta Prioridade", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCLIENTEPADRAO", T::Texto, 5, nullptr, E::Valor, "Código do Cliente Padrão", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSITUACAONF", T::Pequeno, 0, nullptr, E::Valor, "Situação Destino da OS Após Emissão NF", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATSERIECONTRATO", T::Texto, 2, nullptr, E::Valor, "Série de Oficialização da Parcela do Contrato", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
    {"ATCODOPESERVICO", T::Texto, 5, nullptr, E::Valor, "Cód. Operação ao Emitir Pedido de Vendas para Serviço", nullptr, "MorTec", {}, O::Vazio, nullptr, nullptr, nullptr, nullptr, G::Padrao, N::Texto, false},
};

std::span<const CampoParametro> CatalogoParametros() { return catalogoParametros; }


// The editor's tabs in their order: caption, container, the fields shown as lists, then as edit boxes
// (masked for the password fields), and the label-only rows the tab adds at its end.
namespace {
const char* const litsCadastro[] = {"ESTADO"};
const char* const edtsCadastro[] = {"FONE", "FAX", "ENDERECO", "BAIRRO", "CIDADE", "CEP", "INSC_MUN", "UGCNAE", "INSC_EST", "CAE", "EMAIL", "HTTP", "UGENDERECO", "UGENDNUMERO", "UGENDCOMPLEMENTO", "UGCNPJCONTABILIDADE", "NOMEFANTASIA"};
const char* const litsIntegra[] = {"I_CP", "I_CE", "NFATUALIZAPRODFORN", "UGUTILIZAINTEGRA", "CRPORCONTACX", "CXAVISABAIXA", "PRATUALIZAPRECOMENOR", "CXPELAORIGEM", "CPFILIALFORNECEDOR", "CXHISTORICOCP", "UGINTERNET", "UGCALCULOCMVSP", "UGCOMPATIBILIDADEDEV"};
const char* const edtsIntegra[] = {"DRVDEVCAMINHO", "XMNUMMAX", "UGCAMINHOQUORVO", "UGREPOSITORIODADOS", "UGCAMINHOBOLETO"};
const char* const lipaClientes[] = {"UGCNPJOBRIGATORIO", "UGFORNECEDORCTB", "PVAVISAPENDENCIA", "PVCLIENTEABERTO", "DECLIENTECNPJ", "NFDESCRICAOALT", "CLMOSTRACREDITO", "UGCIDADEFIXA", "UGUNIRCLIFOR", "CLMOSTRALISTA", "CLMOSTRAOBS", "CLCODIGOZERO", "UGTIRAMASCARA", "CLCODIGOLACUNA", "CLATIVOFO", "CLDEFAULT", "UGPESQAVANCADA", "CLCONTATORESTRITO", "PVMOSTRACOMPRADOR", "UGCONTROLEPONTUACAO", "PVORCAMENTOABERTO", "UGCLCEPAUTOMATICO"};
const char* const edpaClientes[] = {"BLOQDIASATRASO", "CLCLIENTECF", "CLUSERLIMITE", "FOLETRA", "CLDIASAVISOSERASA", "CLDIASINATIVAR", "UGVALORPONTOS", "UGLIMITEPONTOS", "SENHACLIENTELIBERA"};
const char* const lipaCReceber[] = {"I_CR", "CRGERAVISTA", "CRBANCOOBRIGATORIO", "CRSALVASIMULA", "CRPREVISAOCX", "CRRELATORIOAPOSNF", "CRCARNEBARRAS", "UGFILTRATV", "CXMOSTRAPREVISAO", "CXBAIXAGRAVAOBS", "CRJUROSAUTOMATICO", "CXBANCODEFAULT", "CRDESDOBRASEMCENTAVO", "CXESTORNO", "CXCONVERTEMOEDA", "CXPREVISAOCONTACAD", "UGVERVALORDESDOBRE", "CRCOBRACARTORIO", "CROBRIGACHEQUE", "CRDEVOLUCAOAUTO", "CRCONTACORRENTE", "CPOPCAO", "CPSERIE", "CROPCAO", "CXCNAB", "AV_BANDEIRA", "UGCONTROLEFATURA", "CXOBRIGACENTROCUSTO"};
const char* const edpaCReceber[] = {"UGMULTA", "UGMULTADIAS", "CRBANCOBOLETO", "CXCONTADEFAULT", "CXJUROSDEFAULT", "CXDESCONTODEFAULT", "CXCONTAAVDESTINO", "CXCONTAAVORIGEM", "PGDIASAVISO", "CRCODIGOCARNE", "CXDESPESADEFAULT", "CXCRDETORIGEM", "CXCRDETDESTINO", "CXCPDETORIGEM", "CXCPDETDESTINO", "CXDESPESASBANCARIASDEFAULT", "CXMASCARACONTA"};
const char* const litsOC[] = {"PVABREOC", "I_CC", "OCPESQPROD", "OCCOTACAORESTRITA", "OCORDEM", "OCPRECOFORNECEDOR", "OCOPCAO", "OCTOTALITEM", "OCMODOCOTACAO"};
const char* const edtsOC[] = {"OCVALORMAXIMO", "OCATRASOMAXIMO", "OCNUMMAX"};
const char* const rotsOC[] = {"Mensagens e Impressoras da Ordem de Compra", "Opções de Cotação"};
const char* const lipaProdutos[] = {"PRODUTOREPETIDO", "UGCONTROLEFRACAO", "I_ITENS_NF", "ACEITA_NEGATIVO", "PRSEMRESERVA", "LOCALESTOQUE", "PRPESQUISALUCRO", "PRMARCA", "UGDESABILITARESERVA", "PRGRUPOPREFIXO", "PRPESQUISADESCALT", "PRPESQGIRO", "PRPRECOINT", "NFIMUNE", "PRFOTOGRAVA", "PRUNIRCOMPLEMENTO", "PRUSAGENERATOR", "PRSALVARDESCCOM", "PRBAIXAREFERENTE", "PRBARRASVAZIO", "PRUSACMV", "CLAPENASPERMITIDO", "PRAVISALOCAL", "PRESTOQUEMINIMO", "PRAUTOFORNEC", "PRSALVARPOSICAO", "PRUTILIZACOLECAO", "ATMODOINSERIRPECA", "OCIMPORTAOBSITEM", "PRGRADE", "PRAPLICACAO", "PRMULTIPLA", "PRCADASTRO", "PRCONTAGEM", "PRMOSTRAESTOQUE", "PRLOTERESERVA", "PRLOTENACOMPOSICAO", "PRPROJECAO", "PRESTOQUEPORFILIAL", "PRBALANCOZERADO", "PRMULTCODBARRAS"};
const char* const edpaProdutos[] = {"PRCODIGOFRETE", "PRCAMINHOFOTO"};
const char* const ropaProdutos[] = {"Envio de E-mail do Estoque Mínimo"};
const char* const lipaPedidoVenda[] = {"REPOUSO", "PVLOCALIZACAO", "PVITEMCOTADO", "I_PEDIDOS", "PVOCULTAENTREGUE", "PVCOMPLETO", "PVUSUARIOVENDEDOR", "PVOBRIGATORIOVALOR", "UGFRETE", "PVABERTURA", "PVPCOANTERIOR", "PVBAIXARIMPRIMIR", "PVUNIRSOMAR", "PVOPERAOBRIGATORIO", "PVUNIRCLIENTEDIF", "NFVERESTADO", "UGALTERAUNIDADE", "PVTRANCARESERVA", "PVTRUNCAVALOR", "PVLIBERATOTALITEM", "PVMEDIDAITEM", "PVCUSTOSR", "PVCARREGAOBS", "PVPESQUISAABERTO", "PVIMPRESSAODUPLA", "PVDELETAUNIDO", "PVPESQAPOSSALVO", "PVDATAENTREGA", "VE2MEDIDAS", "PVABRIRRECIBO", "PVDESCACRESCTV", "PVIMPRESSAORODAPE", "PVVENDAOPTV", "PVOPERACAOTABELA", "PVLIMITARQUANTIDADE", "PVPARCIALUNICO", "PVVALORINFERIOR", "PVMOSTRACMV", "PVIMPORTAENTRADA", "PVCOLORIRPROMOCAO", "PVIMPOSTO", "PVQUANTIDADE", "PVCONTACOMISSAO", "PVATRASOCLIENTE", "PVNUMERO", "UGOFERECEKIT", "UGCONTROLEORCAMENTO", "PVBLOQMINMAXTABVENC", "PVLIBERACLICRED", "UGCONTROLECOMISSAO"};
const char* const edpaPedidoVenda[] = {"PVCLIENTEPADRAO", "PVMARKUPCOLORIR", "LECODIGOPREF", "PVSERIE", "UGLETRAPV"};
const char* const lipaNF[] = {"USOREMANEIO", "ATSEPARARSUBST", "NFDEVOLUCAOOBRIGATORIO", "NFCONFEREESTOQUE", "NFEXCLUIRPV", "NFFECHAMENTO", "NFIMPORTAOC", "NFIMPEDENULAIE", "ATNOTAPOROS", "NFDIVIDEVOLUME", "NFOBRIGARLOCAL", "NFCALCULAPORITEM", "NFOCULTASERIEF", "NFGRAVAROBSPV", "NFCONTINUA", "NFLACUNA", "NFQTDEIMPRESSA", "NFOBSPGTO", "NFVIOLACAOCHAVE", "NFDATAEMISSAO", "NFIMPEDIRALTERACAO", "NFNUMEROPORIMPRESSORA", "CRDATAEMISSAONF", "NFQTDEIMPRESSACALC", "NFALIQUOTAUNICA", "NFBLOQUEARUFOPERACAO", "CXGERAAVISTA", "NFAVISOIMPRESSO", "NFCALCULAIMPORTACAO", "NFPERGUNTAVALORIMP", "NFTRANSFERENCIA", "DVVERITEM", "NFDADOSRODAPE", "NFCALCULAPORITEMOUTROS", "NFTRANSACAO", "NFFRETEINTEGRAL", "UGNFNUMEROGENERATOR", "NFSELOTE", "UGNFEBOLETOEXTENSAO", "UGROMANEIO", "UGESCOLHESERIE", "NFBLOQUEIAEMISSAOCONF", "NFBLOQUEIAEMISSAOCLIBLOQ", "UGDESABILITARECALCULOXML"};
const char* const edpaNF[] = {"PRODUTOSPORNOTAFISCAL", "ULT_NF", "NFESPECIE", "NFISENTOIR", "NFFILIALSERVICO", "OFCODIGOPERMITIDO", "NFMARCA", "DVDIASDEVOLUCAO", "DVSERIEAUTOMATICA", "NFSERVICOPORNF", "NFSERIE", "UGICMSCREDITO", "UGSERIENFE", "SERIENFSE"};
const char* const ropaNF[] = {"Operação de Serviço"};
const char* const litsImpressao[] = {"IMPRIMIRCOMPLPRODNF", "VLR_MVTO", "CABECALHO", "PVQTDECONTROLE", "PVCODIGOORC", "PVORCAMENTOPERSONAL", "PVQTDEASSINALA", "VALORUNITARIONF", "NFIMPRIMIROBS", "NFIMPRESSAO", "PVOCULTARSRV", "DUPLICATAAUTOMATICA", "PVINTEGRAPENDENCIA", "PV2VIAS", "OCPERSONAL", "UGMSGIBPT"};
const char* const edtsImpressao[] = {"CASASVALORUNITARIO"};
const char* const lipaAtec[] = {"TIPO_IMP", "ULT_TPGRS", "ATCONVERTEMOEDA", "ATOCULTARSTATUS", "ATFOTO", "ATTIPOOS", "ATLOCALIZACLIENTE", "ATSERVICOUNICO", "ATRESERVA", "ATIMPRESSAO", "ATREMANUFATURA", "ATTOTALIZADOROS", "ATUTILIZACONTRATOS", "ATCENTRALIZA", "ATFINALIZA", "ATMOSTRA2ABAS", "ATSOMATOTALIZADOR", "ATPECADATA", "ATPRECOPELATABELA", "ATAVISASOLICITA", "ATINTEGRAVEICULO", "ATNOTARECIBO", "ATIMOBILIARIA", "ATAOCODIGOMANUAL", "ATINSERIPADRAO", "ATOPERACAOSERVICO", "ATCOLORIRANDAMENTO", "ATOPCAOCONTRATO", "ATOPCAOOS", "ATQTDESERVHORATEC", "ATCARREGAFAIXACLIENTE", "ATBLOQVIGCONT", "ATEQUIPPRODUTO", "ATBAIXAPECAOSAUT", "ATPECANAOUTIL"};
const char* const edpaAtec[] = {"ATSITUACAOPV", "ATSITUACAOINTERNET", "ATPADRAOEQUIP", "ATADIANTAOS", "ATVALORPADRAOKM", "ATPADRAOSERVICO", "ATSERVICOREEMBOLSO", "ATCLCODIGOGARANTIA", "ATTIPOOSGARANTIA", "ATPRIORIDADEBX", "ATPRIORIDADEME", "ATPRIORIDADEAL", "ATCLIENTEPADRAO", "ATSITUACAONF", "ATSERIECONTRATO", "ATCODOPESERVICO", "ULT_PGFAT", "ATSENHAVALOR"};
const char* const lipaProducao[] = {"GPGERANS", "GPITEMGENERICO", "GPRESERVA", "GPGERAPV", "GPCOMLETO", "GPDIVIDEPESO", "GPMANDAEMAIL", "GPABRERELATORIO", "GPATUALIZACUSTO", "GPPESQPRODCALCULO", "GPBAIXASEMCOMP", "GPQTDEPV", "GPINSUMOPORPRODUTO", "GPCALCULOPESOPROD", "GPZERABAIXA", "GPRESERVAMP", "GPQTDEIMPRESSA", "GPTERCEIRIZACAO", "GPCALCCOMPAUTOENT", "GPLOTECOMPGENERICO"};
const char* const edpaProducao[] = {"EAOPBAIXAENT", "EAOPBAIXASAI", "GPLOCALESTITEM", "GPLOCALESTCOMP"};
const char* const litsContabilidade[] = {"CBINVERTERESULT", "CBFECHAMES", "UGEMPATIVALOCAL", "CBINTEGRADO", "LFOPERACAOITEM", "CBIPI", "CBGERAHISTORICOLF", "CBLOTEDIARIO", "AFAUTOID", "CAD_UN_PLF", "UGGIA", "UGDIARIOAUXILIAR"};
const char* const litsDescontos[] = {"PVDESCONTOPRCL", "AT_PRECO_VENDA", "PRGRUPODESCONTO", "PRDESCONTOCOMPRA", "PVDESCONTOQTDE", "ATDESCONTO", "PVDESCONTOCOLUNA", "PRDESCONTOPROMOCAO"};
const char* const edtsDescontos[] = {"MARGEMMINIMASENHA"};
const char* const lipaGeral[] = {"MODOPROCURAOPERACAO", "RECUPERAULTIMAINSERCAO", "I_FILIAL", "UGALTERACOLUNA", "DRAVECONTROL", "PRABRECODIGO", "UGCOTACAOAUTOMATICA", "CXMOSTRALISTA", "UGPEDIRFILIAL", "UGALTERALISTA", "UGSALVASELECAO", "UGMENUPRINCIPAL", "UGRECUPERAPESQ", "NFPESOQUANTIDADE", "UGSETAS", "UGEMISSAOVENCIMENTO", "UGBOLETODIFERENTE", "UGMAXIMIZAJANELA", "UGALTERANUMERONF", "CXABREVEICAUTOMATICO", "UGNSPORUNIDADE", "UGCREATORPESQUISA", "UGFILTRAFILIAL", "OFVERIFICA", "OPCAORH", "OPCAOLOGON", "UGCRT", "UGNSESPECIFICO", "UGDRAVEPREVIEW", "TRESPECIFICO", "UGOUTROSRELATORIOS", "UGENVIOEMAIL", "UGSPED", "UGCONTAREGISTROPESQ", "UGESPECIFICOEMPRESA", "PRDESABILITAVALIDACAONS", "UGMODOOPERACAO", "UGGERAL", "UGCOLORIRSITUACAO", "UGTIRAPRINT", "USA_WEBSERVICECEP", "UGMOSTRALISTAOPERACAO", "UGVALIDALOTEXVENC"};
const char* const edpaGeral[] = {"JMD", "ULT_FATURA", "TEMPOOCIOSO", "MARGEMMINIMA", "UGLETRA", "PRGENERICO1", "PRGENERICO2", "UGDECIMALQTDE", "UGCODIGOFORNECEDOR", "UGDIASMEDIACOTACAO", "CPBANCODEFAULT", "OFCODIGOPADRAO", "UGDECIMALVALORPROD"};
const char* const lipaSeguranca[] = {"UGPERMISSAOMENU", "PRPESQENTRADAOCULTAR", "PVIMPEDIRVENDEDORTV", "PVIMPEDIRVENDEDOROP"};
const char* const edpaSeguranca[] = {"SENHAEXCLUSAOVENDAS", "SENHAEXCLUSAOCOMPRAS", "SENHAEXCLUSAOSAIDA", "SENHAEXCLUSAOENTRADA", "SENHAEXCLUSAOBALANCO", "SENHAEXCLUSAOPRODUTO", "SENHAEXCLUSAOPAGAR", "SENHAEXCLUSAORECEBER", "SENHAATUALIZAPV", "SENHACLIENTE", "SENHAEXCLUSAOOS", "SENHACONSIGNACAO", "SENHAEXCLUSAOCLFO", "SENHACAIXA", "SENHAALTERACAOCR", "SENHAMORREL"};
} // namespace

const AbaParametros abasParametros[] = {
    {"Cadastro", "tsCadastro", litsCadastro, edtsCadastro, {}, 36},
    {"Integração", "tsIntegra", litsIntegra, edtsIntegra, {}, 36},
    {"Cliente/Fornecedor", "paClientes", lipaClientes, edpaClientes, {}, 62},
    {"Contas a Receber", "paCReceber", lipaCReceber, edpaCReceber, {}, 90},
    {"Ordem de Compra", "tsOC", litsOC, edtsOC, rotsOC, 26},
    {"Produtos", "paProdutos", lipaProdutos, edpaProdutos, ropaProdutos, 87},
    {"Venda/Orçamento", "paPedidoVenda", lipaPedidoVenda, edpaPedidoVenda, {}, 110},
    {"Nota Fiscal", "paNF", lipaNF, edpaNF, ropaNF, 117},
    {"Impressão", "tsImpressao", litsImpressao, edtsImpressao, {}, 34},
    {"MorTec", "paAtec", lipaAtec, edpaAtec, {}, 106},
    {"Produção", "paProducao", lipaProducao, edpaProducao, {}, 48},
    {"Contabilidade", "tsContabilidade", litsContabilidade, {}, {}, 24},
    {"Descontos", "tsDescontos", litsDescontos, edtsDescontos, {}, 18},
    {"Geral", "paGeral", lipaGeral, edpaGeral, {}, 112},
    {"Segurança", "paSeguranca", lipaSeguranca, edpaSeguranca, {}, 40},
};

std::span<const AbaParametros> AbasParametros() { return abasParametros; }

} // namespace empresa
