/*
 * Compile-time tables that link a module of the system to its captions and to the database tables
 * it is made of. A catalogue entry in sTabelas carries a TSistemas value, and InfoSistema turns
 * that value into the TSistemaInfo row with the texts and key table of the module. OrdemGradeGrupo
 * lists the same modules in display order, without CCheque, which borrows the row of another
 * module. Nothing here changes at run time, but the enum and Sistemas depend on each other by
 * position, so they must be edited together.
 */
#pragma once
// The modules of the table rights and the table catalogue: which tables make up each module, and the
// description and data-module dataset of the few tables that have them. A table may appear twice; its
// rights are then written twice.
#include <array>

// The numeric value of a module is its index in Sistemas, counted from ATecnica = 0 to
// CPatrimonial = 19. Inserting, removing or moving a name shifts the ones after it, so the rows of
// Sistemas must shift the same way. A module that should also appear in the group grid needs its
// place in OrdemGradeGrupo, whose size is written by hand.
enum class TSistemas {
    ATecnica, CEstoque, CLicitacao, CCliente, CFornecedor, CContabil, CPagar, CReceber, CCheque, FVendas, FCaixa,
    FPagamento, GProducao, LFiscal, PCompras, PVendas, UGeral, CTrans, CCreator, CPatrimonial
};

// One module as the two rights screens see it: caixa and nomeCaixa serve the user's page,
// linhaGrupo and tabelaChave the group's grid. The texts are pointers to literals, so they need no
// freeing, and they have to be compared by content, since == would compare addresses. Absent
// values are "" and not null.
struct TSistemaInfo {
    // Repeats the row's own position in the array. InfoSistema does not consult it, so a row in
    // the wrong place still compiles and is returned for the wrong module; a loop over Sistemas
    // can read the module from here without counting.
    TSistemas sistema;
    // Equal to linhaGrupo in the rows of Sistemas except CCheque, where it is empty. Code that
    // walks the modules to handle boxes has to skip the empty one, or it would look for a box that
    // does not exist.
    const char* caixa;          // the module box of a user's "Permissão" page ("" = none of its own)
    // Works as a link as well as a caption: two modules with the same text share one grid row.
    // CReceber and CCheque both hold "Contas a Receber", so a cheque table such as ARQCHE01 finds
    // its rights in the accounts receivable row. Changing the text in only one of them would break
    // that link.
    const char* linhaGrupo;     // the row of a group's rights grid
    // One table stands for the whole module when the grid is filled, so differing rights on the
    // module's other tables do not show there. Each key table named in Sistemas is also a
    // catalogue entry of the same module, which means that rights written through the catalogue
    // reach the table they are later read from.
    const char* tabelaChave;    // the table whose current rights fill that row ("" = none)
    // Empty together with caixa, for CCheque alone. The name has to match the object on the page
    // exactly if the box is looked up by it.
    const char* nomeCaixa;      // the box's object name
};

// The rows stand in the order of the enum because InfoSistema indexes them directly. The size of
// 20 is fixed: a further row does not compile until it is raised, while a missing row compiles and
// leaves the last element with null pointers instead of "". A new module therefore needs the enum
// name, the row in the same position and the new size in one change.
inline constexpr std::array<TSistemaInfo, 20> Sistemas{{
    {TSistemas::ATecnica, "Assistência Técnica", "Assistência Técnica", "AUGC03CO", "ckATecnica"},
    {TSistemas::CEstoque, "Controle de Estoque", "Controle de Estoque", "ACEC1101", "ckCEstoque"},
    {TSistemas::CLicitacao, "Licitação", "Licitação", "ACLC01LI", "ckCLicitacao"},
    {TSistemas::CCliente, "Manutenção de Clientes", "Manutenção de Clientes", "AUGC0301", "ckCCliente"},
    {TSistemas::CFornecedor, "Manutenção de Fornecedores", "Manutenção de Fornecedores", "AUGC0501", "ckCFornecedor"},
    {TSistemas::CContabil, "Contabilidade", "Contabilidade", "ACBC15DC", "ckCContabil"},
    {TSistemas::CPagar, "Contas a Pagar", "Contas a Pagar", "ACPC6001", "ckCPagar"},
    {TSistemas::CReceber, "Contas a Receber", "Contas a Receber", "ACRC5001", "ckCReceber"},
    // the cheque tables follow "Contas a Pagar" or "Contas a Receber" on a user's page and the
    // "Contas a Receber" row of a group
    {TSistemas::CCheque, "", "Contas a Receber", "", ""},
    {TSistemas::FVendas, "Faturamento de Vendas", "Faturamento de Vendas", "ACEM1401", "ckFVendas"},
    {TSistemas::FCaixa, "Fluxo de Caixa", "Fluxo de Caixa", "ACXC9001", "ckFCaixa"},
    {TSistemas::FPagamento, "Folha de Pagamento", "Folha de Pagamento", "AFPC30FU", "ckFPagamento"},
    {TSistemas::GProducao, "Planejamento de Produção", "Planejamento de Produção", "AGPC02FS", "ckGProducao"},
    {TSistemas::LFiscal, "Livros Fiscais", "Livros Fiscais", "ALFC2101", "ckLFiscal"},
    {TSistemas::PCompras, "Ordem de Compra", "Ordem de Compra", "ACOC8001", "ckPCompras"},
    {TSistemas::PVendas, "Pedido de Venda", "Pedido de Venda", "AVEC8501", "ckPVendas"},
    {TSistemas::UGeral, "Uso Geral", "Uso Geral", "AUGC0901", "ckUGeral"},
    {TSistemas::CTrans, "Transportadora", "Transportadora", "ACVC01TA", "ckCTrans"},
    {TSistemas::CCreator, "DraveCreator", "DraveCreator", "AUGC90CY", "ckCCreator"},
    {TSistemas::CPatrimonial, "Patrimônio", "Patrimônio", "AAFC80PF", "ckCPatrimonial"},
}};

// The module rows of a group's rights grid, in their order.
inline constexpr std::array<TSistemas, 19> OrdemGradeGrupo{
    TSistemas::CEstoque, TSistemas::FVendas, TSistemas::ATecnica, TSistemas::CPagar, TSistemas::CReceber,
    TSistemas::FCaixa, TSistemas::LFiscal, TSistemas::CContabil, TSistemas::CTrans, TSistemas::CPatrimonial,
    TSistemas::PCompras, TSistemas::PVendas, TSistemas::GProducao, TSistemas::CCliente, TSistemas::CFornecedor,
    TSistemas::UGeral, TSistemas::FPagamento, TSistemas::CLicitacao, TSistemas::CCreator};

// Plain array access with no search and no range check. FCaixa, for instance, has the value 10, so
// the eleventh row is returned, with key table "ACXC9001". A value cast from an integer outside 0
// to 19 would read past the array, so such a number must be checked before the cast. The reference
// points to constant data and stays valid for the whole run.
inline constexpr const TSistemaInfo& InfoSistema(TSistemas s) { return Sistemas[static_cast<int>(s)]; }

// One catalogue entry, kept an aggregate so that the list can be written with braces. The defaults
// of the last two members let an entry stop after the module: {"AUGC03CO", ATecnica} gets an empty
// description and dataset, never null ones.
struct TEstruturaBancoDados {
    // Most names are in capitals, but some, such as "Augc99rp" and "Augc01", are not. A comparison
    // with names read from the database has to fold the case first, or these entries would not be
    // found.
    const char* tabela;
    // Decides which module's rights the table receives. Moving an entry to another module changes
    // who gains access to it the next time rights are written.
    TSistemas sistema;
    // Empty for many tables, so a screen that shows it needs something else to fall back on, such
    // as the table name.
    const char* descricao = "";
    // Filled for three entries only: ACEC1101 with "quProdutos", ARQCHE01 with "quCheque" and
    // ARQLOG with "quLog". Because it follows descricao, an entry that names a dataset must also
    // give a description, even an empty one.
    const char* dataset = "";   // the global data module's dataset of the table
};

namespace catalogo_tabelas {
using enum TSistemas;
// The compiler counts the entries, so a table is added by writing its line under the module. Names
// are not unique: ACEC11PRPR, ACEC11PX, ACEM16CG, CADCOM and ACVC03TC come first with a
// description and again without one, so a search that stops at the first match finds the described
// entry, while a map filled by overwriting would lose the text. Loops that count entries count the
// repeats too. The short module names come from the using enum above, which keeps them inside this
// namespace.
inline constexpr TEstruturaBancoDados lista[] = {
    // ATecnica
    {"AUGC03CO", ATecnica}, {"AATC02AD", ATecnica}, {"AATC03AE", ATecnica},
    {"AATC03AECL", ATecnica, "Equipamentos de Clientes"}, {"AATC04AH", ATecnica}, {"AATC06AT", ATecnica},
    {"AATC06ATIT", ATecnica, "Equipamentos Autorizados para os Técnicos"}, {"AATC07AI", ATecnica},
    {"AATC07AI", ATecnica}, {"AATC05AC", ATecnica}, {"AATC05ACIT", ATecnica, "Itens do Contrato"},
    {"AATC05ACDT", ATecnica, "Detalhes/Composição de Itens do Contrato"}, {"AATC05ACCL", ATecnica},
    {"AATC05ACVI", ATecnica, "Contrato Principal X Complementar"}, {"AATC05ACEV", ATecnica},
    {"AATC01AO", ATecnica, "Ordem de Serviço"}, {"AATC01AOIT", ATecnica, "Itens da Ordem de Serviço"},
    {"AATC11AJ", ATecnica}, {"AATC10AB", ATecnica}, {"AATC01AA", ATecnica},
    {"AATC01AAIT", ATecnica, "Tempos dos Serviços da Ordem de Serviço"},
    {"AATC01AAAD", ATecnica, "Defeitos dos Serviços da Ordem de Serviço"},
    {"AATC01AS", ATecnica, "Cadastro de Situação"}, {"AATC01AP", ATecnica}, {"AATC01AV", ATecnica},
    {"AATC01AX", ATecnica}, {"AATC01AR", ATecnica, "Acessórios da Ordem de Serviço"},
    {"AATC01AOAD", ATecnica, "Defeitos de Item de Ordem de Serviço"},
    {"AATC01AQ", ATecnica, "Projeto da Ordem de Serviço"}, {"AATC08AF", ATecnica},
    // CEstoque
    {"ACEC1101", CEstoque, "Cadastro de Produtos", "quProdutos"}, {"ACEC11PF", CEstoque},
    {"ACEC11BL", CEstoque, "Inventário de Estoque"}, {"ACEC11DA", CEstoque, "Descrição/Preço Alternativa do Produto"},
    {"ACEC11IN", CEstoque}, {"ACEC11INIT", CEstoque, "Itens da Requisição de Informação do Fabricante"},
    {"ACEC11PD", CEstoque, "Desconto de Produtos Por Cliente"}, {"ACEC11PRPR", CEstoque, "Similaridade de Produtos"},
    {"ACEC11PRPR", CEstoque}, {"ACEC1201", CEstoque, "Cadastro de Grupos"},
    {"ACEC1301", CEstoque, "Cadastro de Coleções"}, {"ACEC1401", CEstoque, "Cadastro de Locais"},
    {"ACEC17PN", CEstoque, "Cadastro de Tipos"}, {"ACEC11PRAP", CEstoque, "Aplicações do Produto"},
    {"ACEC11PRFO", CEstoque, "Produto X Vendedores"}, {"AUGM2101", CEstoque, "Produtos X Fornecedores"},
    {"ACEC15NC", CEstoque}, {"ACEC11PRGR", CEstoque}, {"ACEC11PX", CEstoque, "Faixa de Preços de Produto"},
    {"ACEC11PX", CEstoque}, {"UNMED", CEstoque, "Unidade de Medida"},
    {"ACEC11PO", CEstoque, "Posição de Estoque Por Local"}, {"ACEC11POCO", CEstoque},
    {"ACEM16CG", CEstoque, "Contagem de Estoque"}, {"ACEM16CG", CEstoque}, {"ABCD", CEstoque}, {"ACEC3201", CEstoque},
    {"EAIE", CEstoque, "IE de Estado Por Filial"}, {"ACEC11LP", CEstoque}, {"ACEC11LPIT", CEstoque},
    {"ACEM16CT", CEstoque}, {"ACEM16CTDT", CEstoque}, {"ACEM16CTIT", CEstoque}, {"ACEC11CAT", CEstoque},
    {"ACEC11CATPR", CEstoque},
    // CLicitacao
    {"ACLC01LI", CLicitacao}, {"ACLC01LILD", CLicitacao}, {"ACLC01LIPR", CLicitacao}, {"ACLC02LT", CLicitacao},
    {"ACLC03LD", CLicitacao},
    // CCliente
    {"AUGC0301", CCliente, "Cadastro de Clientes"}, {"CADCOM", CCliente, "Cadastro de Contatos"}, {"CADCOM", CCliente},
    {"RAMO", CCliente, "Cadastro de Ramos"}, {"AUGC03RR", CCliente}, {"AUGC1801", CCliente}, {"AUGC03CR", CCliente},
    {"AUGC03VP", CCliente}, {"AUGC03CLLC", CCliente}, {"AUGC09CL", CCliente}, {"AATC07AIENT", CCliente},
    // CFornecedor
    {"AUGC0501", CFornecedor, "Cadastro de Fornecedores/Prestadores"},
    {"AUGC05CV", CFornecedor, "Cadastro de Comissões"},
    {"AUGC05VD", CFornecedor, "Cadastro de Vendedores Descendentes"}, {"AUGC1501", CFornecedor},
    {"AUGC05LB", CFornecedor, "Linhas de Fornecedores"},
    // CContabil
    {"ACBC15DC", CContabil, "Detalhes do Plano de Contas"}, {"ACBC15PC", CContabil, "Cadastro do Plano de Contas"},
    {"ACBC16HC", CContabil, "Históricos Contábeis"}, {"ACBC21SC", CContabil, "Saldos Contábeis"},
    {"ACBC22FC", CContabil, "Previsão do Plano de Contas"}, {"ACBM19LC", CContabil, "Lançamentos Contábeis"},
    {"ACBM19VC", CContabil, "Variação de Lançamentos em Moeda"}, {"ACBC01DLPA", CContabil}, {"ACBM01DLPA", CContabil},
    {"ACBMITDLPA", CContabil}, {"ACBM19TM", CContabil},
    // CPagar
    {"ACPC6001", CPagar, "Cadastro de Contas a Pagar"}, {"ACPC9601", CPagar, "Contas Fixas"},
    // CReceber
    {"ACRC5001", CReceber, "Cadastro de Contas a Receber"},
    {"ACRC50CREN", CReceber, "Entradas Variáveis de Contas a Receber"}, {"ACRC50FA01", CReceber},
    {"ACRC50FAIT", CReceber},
    // CCheque
    {"ARQCHE01", CCheque, "Cadastro de Cheques", "quCheque"}, {"ARQCHE01CO", CCheque},
    // FVendas
    {"ACEM1401", FVendas, "Documentos de Compra e Venda"},
    {"ACEM14IT", FVendas, "Itens dos Documentos de Compra e Venda"}, {"AFVC0901", FVendas, "Cadastro de Operações"},
    {"AFVC1201", FVendas, "Cadastro de Classificação Fiscal"},
    {"AFVT0101", FVendas, "Cadastro de Tabelas de Vencimento"},
    {"AFVT01TVDF", FVendas, "Cadastro de Dias Fixos de Tabelas de Vencimento"},
    {"ADEC01DE", FVendas, "Pedidos de Devolução"}, {"ADEC01DEIT", FVendas, "Itens do Pedido de Devolução"},
    {"ACEM14MC", FVendas, "Cálculo de Custo e Venda de Produtos"},
    {"ACEM14MECO", FVendas, "Vínculos/Comandas de Documentos Fiscais"},
    {"AFVC09OU", FVendas, "Operação/Transação Por Estado"}, {"AFVC10OR", FVendas, "Cadastro de Regras Fiscais"},
    {"AFVC10ORCT", FVendas, "Cadastro de Condições Tributárias para Regras"},
    {"AFVC10ORIT", FVendas, "Itens do Cadastro de Regras Fiscais"}, {"ACEM14NE", FVendas, "Retorno de NFE"},
    {"ARQDES01", FVendas}, {"AFVCALIQ", FVendas}, {"ACEM14MT", FVendas}, {"ACEM15OE", FVendas}, {"ACEMAUX1", FVendas},
    {"ACEM14LQ", FVendas},
    // FCaixa
    {"ACXC9001", FCaixa, "Cadastro de Contas do Fluxo de Caixa"}, {"ACXM9201", FCaixa, "Movimento do Fluxo de Caixa"},
    {"ACXC94XP", FCaixa, "Previsão de Fluxo de Caixa Por Contas a Pagar/Receber"},
    {"ACXC9301", FCaixa, "Saldo das Contas do Caixa"},
    // FPagamento
    {"AFPC30FU", FPagamento}, {"AFPC30FU", FPagamento}, {"AFPC30FUIT", FPagamento}, {"AFPC30FUFQ", FPagamento},
    {"AFPC30FUFR", FPagamento}, {"AFPC30FUFF", FPagamento}, {"AFPC45FCFG", FPagamento}, {"AFPC52FB", FPagamento},
    {"AFPC60FQ", FPagamento}, {"AFPC61FR", FPagamento}, {"AFPC51FG", FPagamento}, {"AFPC50FF", FPagamento},
    {"AFPC62FM", FPagamento}, {"AFPC62FMIT", FPagamento}, {"AFPC62FMFC", FPagamento}, {"AFPC62FMFU", FPagamento},
    {"AFPC45FC", FPagamento}, {"AFPC34FE", FPagamento}, {"AFPC36FD", FPagamento}, {"AFPC42FH", FPagamento},
    {"AFPC41FI", FPagamento}, {"AFPC46FA", FPagamento}, {"AFPC47FO", FPagamento}, {"AFPC43FUFI", FPagamento},
    {"AFPC32FV", FPagamento}, {"AFPC44FX", FPagamento},
    // GProducao
    {"AGPC02FS", GProducao, "Fases do Produto"}, {"AGPC03CM", GProducao, "Composição do Produto"},
    {"AGPC08CD", GProducao, "Cadastro de CDV"}, {"AGPC10OP", GProducao, "Ordem de Produção"},
    {"AGPC10OPIT", GProducao, "Itens da Ordem de Produção"}, {"AGPC10OPFS", GProducao},
    {"AGPC10OPCM", GProducao, "Composição da Ordem de Produção"}, {"AGPC10OPFU", GProducao, "Movimento Hora/Homem"},
    {"AGPC7601", GProducao, "Cadastro de Moedas"}, {"MARGENS", GProducao},
    // LFiscal
    {"ALFC2101", LFiscal}, {"ALFC2601", LFiscal}, {"ALFC26EG", LFiscal, "Guias de EPP"},
    {"ALFC29EF", LFiscal, "Faixas de EPP"}, {"ALFM2001", LFiscal, "Movimento do Livro Fiscal"},
    {"ALFM20NF", LFiscal, "Movimento do Livro Fiscal - Documento"},
    {"ALFM20IT", LFiscal, "Movimento do Livro Fiscal - Itens do Documento"},
    {"ALFC30IM", LFiscal, "Cadastro de Impostos"},
    // PCompras
    {"ACOC8001", PCompras, "Ordem de Compras"}, {"ACOC80IT", PCompras, "Itens da Ordem de Compras"},
    {"ACOC81PM", PCompras, "Cadastro de PMC"}, {"ACOC81PMIT", PCompras}, {"ACOC8001SO", PCompras},
    {"ACOC80ITSO", PCompras}, {"ACOC8001CO", PCompras}, {"ACOC80COIT", PCompras},
    // PVendas
    {"AVEC8501", PVendas, "Pedido de Vendas"}, {"AVEC85IT", PVendas, "Itens do Pedido de Vendas"},
    {"AVEC85VO", PVendas}, {"AVEC85VEME", PVendas}, {"AVEC85LX", PVendas, "Pedidos de Venda Excluídos e Cotados"},
    {"AVEC85ITRA", PVendas, "Rastreio de Itens do Pedido de Vendas"}, {"AUX_NF", PVendas}, {"AVEC85OR", PVendas},
    {"AVEC85ORIT", PVendas},
    // UGeral
    {"AUGC0901", UGeral, "Cadastro de Bancos"}, {"AUGC09RE", UGeral, "Configuração de Arquivo de Remessa Bancário"},
    {"AUGC1601", UGeral, "Cadastro de Cidades"}, {"AUGC16RT", UGeral, "Cadastro de Cidades X Transportadoras"},
    {"AUGC19CC", UGeral, "Cadastro de Centro de Custo"}, {"AUGC20EV", UGeral, "Cadastro de Veículos e Equipamentos"},
    {"AUGC20EVIT", UGeral}, {"AUGC20EVIV", UGeral}, {"AUGC20EVGR", UGeral, "Grupos de Veículos e Equipamentos"},
    {"AUGC23EN", UGeral, "Cadastro de Modelos de Veículo"}, {"AUGC24ER", UGeral, "Cadastro de Marcas de Veículo"},
    {"AUGC20IV", UGeral, "Cadastro de Itens de Verificação"}, {"AUGC3301", UGeral, "Agenda de Compromissos"},
    {"AUGC3701", UGeral, "Cadastro de Contatos Pessoais"}, {"AUGC70OB", UGeral}, {"AUGC70FT", UGeral},
    {"AUGC72ID", UGeral, "Tipos de Pagamaneto/Identificadores"}, {"AUGC55CF", UGeral, "Cadastro de Fórmulas"},
    {"AUGC34MA", UGeral, "Agenda SMS"}, {"AUGC01PA", UGeral, "Empresas Processadas"}, {"AUGC02HL", UGeral},
    {"ARQLOG", UGeral, "Arquivo de Log do Sistema", "quLog"}, {"AUGC11IP", UGeral, "Configuração de Impressões"},
    {"AUGC40RB", UGeral, "Cadastro de Recibos"}, {"AUGC40RBIT", UGeral}, {"AUGC50NS", UGeral, "Número de Série"},
    {"Augc99rp", UGeral}, {"Augc99rpit", UGeral}, {"EA", UGeral}, {"Augc01", UGeral}, {"AUGC5301", UGeral},
    {"AUGC0401", UGeral}, {"AUGC39CI", UGeral, "Carta de Correção"}, {"AUGC71PE", UGeral},
    {"AUGC16RCIP", UGeral, "Cadastro de Países - IBGE"}, {"AUGC16RCIE", UGeral, "Cadastro de Estados - IBGE"},
    {"AUGC16RCIM", UGeral, "Cadastro de Municípios - IBGE"}, {"ACRC50BA", UGeral}, {"ACRC50CRBA", UGeral},
    {"ACEM14REF", UGeral}, {"AFVC09IG", UGeral}, {"ACEM14GNRE", UGeral}, {"AFVC10GNRE", UGeral}, {"ARRAS", UGeral},
    {"ACVC04ROIT", UGeral}, {"ACVC04RO", UGeral}, {"AUGCLOG", UGeral},
    // CTrans
    {"ACVC01TA", CTrans, "Cadastro de Veículos de Transporte"}, {"ACVC02TT", CTrans},
    {"ACVC03TC", CTrans, "Cadastro dos Conhecimentos"}, {"ACVC03TC", CTrans},
    {"ACVC04TN", CTrans, "Cadastro de Notas Fiscais"}, {"ACVC04TNIT", CTrans, "Itens da Nota Fiscal"},
    {"ACVC05TO", CTrans, "Cadastro de Ordem de Coleta"}, {"ACVC06TF", CTrans, "Acerto do Faturamento"},
    {"ACVC07TM", CTrans},
    // CCreator
    {"AUGC90CY", CCreator},
    // CPatrimonial
    {"AAFC80PF", CPatrimonial}, {"AAFC82PU", CPatrimonial},
    {"AAFC83PI", CPatrimonial, "Cadastro do Ativo Fixo - Patrimônio"}, {"AAFC84PZ", CPatrimonial},
    {"AAFC86PE", CPatrimonial}, {"AAFC87PL", CPatrimonial}, {"AAFC89PP", CPatrimonial}, {"AAFC90PO", CPatrimonial},
    {"AAFC91PB", CPatrimonial}, {"AAFC91PT", CPatrimonial},
};
} // namespace catalogo_tabelas

// A reference to the array itself, not a pointer to its first element, so the length stays part of
// the type and range-based loops and std::size work on it. Other code can use this name without
// bringing in the namespace and its short module names.
inline constexpr const auto& sTabelas = catalogo_tabelas::lista;
