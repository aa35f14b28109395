// The display names of the tables in the table list of the user and permission window: each table the schema
// gives a name reaches its list under that name, once, and the name leads back to the table.
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// One expected pair, checked in both directions: the display name has to be in the list that
// CarregarTabelas returns, and the same name given to RetornarNomeTabelas has to lead back to the
// table. Both members point to string literals, so a row owns nothing and can be copied freely.
struct NomeTabela {
    // Compared exactly, capitals included, with what the lookup returns.
    const char* tabela;
    // UTF-8 text, as the names carry accents. It must match the listed text character for
    // character, so a row follows the list's own spelling, spaces and hyphens.
    const char* nome;
};
// The expected names are written out here instead of being read from the code under test, so a
// text changed there fails until its row changes too. A name may stand for one table only: the
// lookup gets nothing but the name, so two rows sharing one could not both get their own table
// back. The comparison goes from these rows to the list, so a name that is in the list but has no
// row here goes unnoticed.
const NomeTabela NOMES[] = {
    {"AAFC83PI", "Cadastro do Ativo Fixo - Patrimônio"},
    {"AATC01AAAD", "Defeitos dos Serviços da Ordem de Serviço"},
    {"AATC01AAIT", "Tempos dos Serviços da Ordem de Serviço"},
    {"AATC01AO", "Ordem de Serviço"},
    {"AATC01AOAD", "Defeitos de Item de Ordem de Serviço"},
    {"AATC01AOIT", "Itens da Ordem de Serviço"},
    {"AATC01AQ", "Projeto da Ordem de Serviço"},
    {"AATC01AR", "Acessórios da Ordem de Serviço"},
    {"AATC01AS", "Cadastro de Situação"},
    {"AATC03AECL", "Equipamentos de Clientes"},
    {"AATC05ACDT", "Detalhes/Composição de Itens do Contrato"},
    {"AATC05ACIT", "Itens do Contrato"},
    {"AATC05ACVI", "Contrato Principal X Complementar"},
    {"AATC06ATIT", "Equipamentos Autorizados para os Técnicos"},
    {"ACBC15DC", "Detalhes do Plano de Contas"},
    {"ACBC15PC", "Cadastro do Plano de Contas"},
    {"ACBC16HC", "Históricos Contábeis"},
    {"ACBC21SC", "Saldos Contábeis"},
    {"ACBC22FC", "Previsão do Plano de Contas"},
    {"ACBM19LC", "Lançamentos Contábeis"},
    {"ACBM19VC", "Variação de Lançamentos em Moeda"},
    {"ACEC1101", "Cadastro de Produtos"},
    {"ACEC11BL", "Inventário de Estoque"},
    {"ACEC11DA", "Descrição/Preço Alternativa do Produto"},
    {"ACEC11INIT", "Itens da Requisição de Informação do Fabricante"},
    {"ACEC11PD", "Desconto de Produtos Por Cliente"},
    {"ACEC11PO", "Posição de Estoque Por Local"},
    {"ACEC11PRAP", "Aplicações do Produto"},
    {"ACEC11PRFO", "Produto X Vendedores"},
    {"ACEC11PRPR", "Similaridade de Produtos"},
    {"ACEC11PX", "Faixa de Preços de Produto"},
    {"ACEC1201", "Cadastro de Grupos"},
    {"ACEC1301", "Cadastro de Coleções"},
    {"ACEC1401", "Cadastro de Locais"},
    {"ACEC17PN", "Cadastro de Tipos"},
    {"ACEM1401", "Documentos de Compra e Venda"},
    {"ACEM14IT", "Itens dos Documentos de Compra e Venda"},
    {"ACEM14MC", "Cálculo de Custo e Venda de Produtos"},
    {"ACEM14MECO", "Vínculos/Comandas de Documentos Fiscais"},
    {"ACEM14NE", "Retorno de NFE"},
    {"ACEM16CG", "Contagem de Estoque"},
    {"ACOC8001", "Ordem de Compras"},
    {"ACOC80IT", "Itens da Ordem de Compras"},
    {"ACOC81PM", "Cadastro de PMC"},
    {"ACPC6001", "Cadastro de Contas a Pagar"},
    {"ACPC9601", "Contas Fixas"},
    {"ACRC5001", "Cadastro de Contas a Receber"},
    {"ACRC50CREN", "Entradas Variáveis de Contas a Receber"},
    {"ACVC01TA", "Cadastro de Veículos de Transporte"},
    {"ACVC03TC", "Cadastro dos Conhecimentos"},
    {"ACVC04TN", "Cadastro de Notas Fiscais"},
    {"ACVC04TNIT", "Itens da Nota Fiscal"},
    {"ACVC05TO", "Cadastro de Ordem de Coleta"},
    {"ACVC06TF", "Acerto do Faturamento"},
    {"ACXC9001", "Cadastro de Contas do Fluxo de Caixa"},
    {"ACXC9301", "Saldo das Contas do Caixa"},
    {"ACXC94XP", "Previsão de Fluxo de Caixa Por Contas a Pagar/Receber"},
    {"ACXM9201", "Movimento do Fluxo de Caixa"},
    {"ADEC01DE", "Pedidos de Devolução"},
    {"ADEC01DEIT", "Itens do Pedido de Devolução"},
    {"AFVC0901", "Cadastro de Operações"},
    {"AFVC09OU", "Operação/Transação Por Estado"},
    {"AFVC10OR", "Cadastro de Regras Fiscais"},
    {"AFVC10ORCT", "Cadastro de Condições Tributárias para Regras"},
    {"AFVC10ORIT", "Itens do Cadastro de Regras Fiscais"},
    {"AFVC1201", "Cadastro de Classificação Fiscal"},
    {"AFVT0101", "Cadastro de Tabelas de Vencimento"},
    {"AFVT01TVDF", "Cadastro de Dias Fixos de Tabelas de Vencimento"},
    {"AGPC02FS", "Fases do Produto"},
    {"AGPC03CM", "Composição do Produto"},
    {"AGPC08CD", "Cadastro de CDV"},
    {"AGPC10OP", "Ordem de Produção"},
    {"AGPC10OPCM", "Composição da Ordem de Produção"},
    {"AGPC10OPFU", "Movimento Hora/Homem"},
    {"AGPC10OPIT", "Itens da Ordem de Produção"},
    {"AGPC7601", "Cadastro de Moedas"},
    {"ALFC26EG", "Guias de EPP"},
    {"ALFC29EF", "Faixas de EPP"},
    {"ALFC30IM", "Cadastro de Impostos"},
    {"ALFM2001", "Movimento do Livro Fiscal"},
    {"ALFM20IT", "Movimento do Livro Fiscal - Itens do Documento"},
    {"ALFM20NF", "Movimento do Livro Fiscal - Documento"},
    {"ARQCHE01", "Cadastro de Cheques"},
    {"ARQLOG", "Arquivo de Log do Sistema"},
    {"AUGC01PA", "Empresas Processadas"},
    {"AUGC0301", "Cadastro de Clientes"},
    {"AUGC0501", "Cadastro de Fornecedores/Prestadores"},
    {"AUGC05CV", "Cadastro de Comissões"},
    {"AUGC05LB", "Linhas de Fornecedores"},
    {"AUGC05VD", "Cadastro de Vendedores Descendentes"},
    {"AUGC0901", "Cadastro de Bancos"},
    {"AUGC09RE", "Configuração de Arquivo de Remessa Bancário"},
    {"AUGC11IP", "Configuração de Impressões"},
    {"AUGC1601", "Cadastro de Cidades"},
    {"AUGC16RCIE", "Cadastro de Estados - IBGE"},
    {"AUGC16RCIM", "Cadastro de Municípios - IBGE"},
    {"AUGC16RCIP", "Cadastro de Países - IBGE"},
    {"AUGC16RT", "Cadastro de Cidades X Transportadoras"},
    {"AUGC19CC", "Cadastro de Centro de Custo"},
    {"AUGC20EV", "Cadastro de Veículos e Equipamentos"},
    {"AUGC20EVGR", "Grupos de Veículos e Equipamentos"},
    {"AUGC20IV", "Cadastro de Itens de Verificação"},
    {"AUGC23EN", "Cadastro de Modelos de Veículo"},
    {"AUGC24ER", "Cadastro de Marcas de Veículo"},
    {"AUGC3301", "Agenda de Compromissos"},
    {"AUGC34MA", "Agenda SMS"},
    {"AUGC3701", "Cadastro de Contatos Pessoais"},
    {"AUGC39CI", "Carta de Correção"},
    {"AUGC40RB", "Cadastro de Recibos"},
    {"AUGC50NS", "Número de Série"},
    {"AUGC55CF", "Cadastro de Fórmulas"},
    {"AUGC72ID", "Tipos de Pagamaneto/Identificadores"},
    {"AUGM2101", "Produtos X Fornecedores"},
    {"AVEC8501", "Pedido de Vendas"},
    {"AVEC85IT", "Itens do Pedido de Vendas"},
    {"AVEC85ITRA", "Rastreio de Itens do Pedido de Vendas"},
    {"AVEC85LX", "Pedidos de Venda Excluídos e Cotados"},
    {"CADCOM", "Cadastro de Contatos"},
    {"EAIE", "IE de Estado Por Filial"},
    {"RAMO", "Cadastro de Ramos"},
    {"UNMED", "Unidade de Medida"},
};

} // namespace

// A plain TEST without a fixture: the body opens no database, so both functions have to answer
// without the test connecting to one first.
TEST(CatalogoTabelas, CadaTabelaComSeuNomeNaLista)
{
    // Loaded once, before the loop, so that each row is counted against the same list.
    const QStringList lista = CarregarTabelas();
    // Rows that fail are collected here instead of being asserted one at a time, so a single run
    // reports them all.
    QStringList errados;
    for (const NomeTabela& n : NOMES) {
        const QString nome = QString::fromUtf8(n.nome);
        // The way back starts from the display name, not from the table: "Cadastro de Bancos" has
        // to give AUGC0901.
        const QString tabela = RetornarNomeTabelas(nome);
        // Two separate failures are caught: a name that leads to another table, and a name whose
        // count is not 1. A count of 0 means the name is missing from the list and 2 means it is
        // listed twice. The message carries both the table found and the count, which tells the
        // cases apart.
        if (tabela != n.tabela || lista.count(nome) != 1)
            errados << QString("%1 \"%2\": %3, %4 in the list").arg(n.tabela, nome, tabela).arg(lista.count(nome));
    }
    // An empty list is the pass. Comparing with an empty QStringList, instead of testing a size,
    // makes the failure print the collected rows themselves, followed by how many failed out of
    // the number of rows.
    EXPECT_EQ(errados, QStringList()) << errados.size() << " of " << std::size(NOMES);
}
