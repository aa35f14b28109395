#pragma once
// The modules of the table rights and the table catalogue: which tables make up each module, and the
// description and data-module dataset of the few tables that have them. A table may appear twice; its
// rights are then written twice.
#include <array>

enum class TSistemas {
    ATecnica, CEstoque, CLicitacao, CCliente, CFornecedor, CContabil, CPagar, CReceber, CCheque, FVendas, FCaixa,
    FPagamento, GProducao, LFiscal, PCompras, PVendas, UGeral, CTrans, CCreator, CPatrimonial
};

struct TSistemaInfo {
    TSistemas sistema;
    const char* caixa;          // the module box of a user's "Permissão" page ("" = none of its own)
    const char* linhaGrupo;     // the row of a group's rights grid
    const char* tabelaChave;    // the table whose current rights fill that row ("" = none)
    const char* nomeCaixa;      // the box's object name
};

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

inline constexpr const TSistemaInfo& InfoSistema(TSistemas s) { return Sistemas[static_cast<int>(s)]; }

struct TEstruturaBancoDados {
    const char* tabela;
    TSistemas sistema;
    const char* descricao = "";
    const char* dataset = "";   // the global data module's dataset of the table
};

namespace catalogo_tabelas {
using enum TSistemas;
inline constexpr TEstruturaBancoDados lista[] = {
    // ATecnica
    {"AUGC03CO", ATecnica}, {"AATC02AD", ATecnica}, {"AATC03AE", ATecnica}, {"AATC03AECL", ATecnica},
    {"AATC04AH", ATecnica}, {"AATC06AT", ATecnica}, {"AATC06ATIT", ATecnica}, {"AATC07AI", ATecnica},
    {"AATC07AI", ATecnica}, {"AATC05AC", ATecnica}, {"AATC05ACIT", ATecnica}, {"AATC05ACDT", ATecnica},
    {"AATC05ACCL", ATecnica}, {"AATC05ACVI", ATecnica}, {"AATC05ACEV", ATecnica}, {"AATC01AO", ATecnica},
    {"AATC01AOIT", ATecnica}, {"AATC11AJ", ATecnica}, {"AATC10AB", ATecnica}, {"AATC01AA", ATecnica},
    {"AATC01AAIT", ATecnica}, {"AATC01AAAD", ATecnica}, {"AATC01AS", ATecnica}, {"AATC01AP", ATecnica},
    {"AATC01AV", ATecnica}, {"AATC01AX", ATecnica}, {"AATC01AR", ATecnica}, {"AATC01AOAD", ATecnica},
    {"AATC01AQ", ATecnica}, {"AATC08AF", ATecnica},
    // CEstoque
    {"ACEC1101", CEstoque, "Cadastro de Produtos", "quProdutos"}, {"ACEC11PF", CEstoque}, {"ACEC11BL", CEstoque},
    {"ACEC11DA", CEstoque}, {"ACEC11IN", CEstoque}, {"ACEC11INIT", CEstoque}, {"ACEC11PD", CEstoque},
    {"ACEC11PRPR", CEstoque}, {"ACEC11PRPR", CEstoque}, {"ACEC1201", CEstoque}, {"ACEC1301", CEstoque},
    {"ACEC1401", CEstoque}, {"ACEC17PN", CEstoque}, {"ACEC11PRAP", CEstoque}, {"ACEC11PRFO", CEstoque},
    {"AUGM2101", CEstoque}, {"ACEC15NC", CEstoque}, {"ACEC11PRGR", CEstoque}, {"ACEC11PX", CEstoque},
    {"ACEC11PX", CEstoque}, {"UNMED", CEstoque}, {"ACEC11PO", CEstoque}, {"ACEC11POCO", CEstoque},
    {"ACEM16CG", CEstoque}, {"ACEM16CG", CEstoque}, {"ABCD", CEstoque}, {"ACEC3201", CEstoque}, {"EAIE", CEstoque},
    {"ACEC11LP", CEstoque}, {"ACEC11LPIT", CEstoque}, {"ACEM16CT", CEstoque}, {"ACEM16CTDT", CEstoque},
    {"ACEM16CTIT", CEstoque}, {"ACEC11CAT", CEstoque}, {"ACEC11CATPR", CEstoque},
    // CLicitacao
    {"ACLC01LI", CLicitacao}, {"ACLC01LILD", CLicitacao}, {"ACLC01LIPR", CLicitacao}, {"ACLC02LT", CLicitacao},
    {"ACLC03LD", CLicitacao},
    // CCliente
    {"AUGC0301", CCliente}, {"CADCOM", CCliente}, {"CADCOM", CCliente}, {"RAMO", CCliente}, {"AUGC03RR", CCliente},
    {"AUGC1801", CCliente}, {"AUGC03CR", CCliente}, {"AUGC03VP", CCliente}, {"AUGC03CLLC", CCliente},
    {"AUGC09CL", CCliente}, {"AATC07AIENT", CCliente},
    // CFornecedor
    {"AUGC0501", CFornecedor}, {"AUGC05CV", CFornecedor}, {"AUGC05VD", CFornecedor}, {"AUGC1501", CFornecedor},
    {"AUGC05LB", CFornecedor},
    // CContabil
    {"ACBC15DC", CContabil}, {"ACBC15PC", CContabil}, {"ACBC16HC", CContabil}, {"ACBC21SC", CContabil},
    {"ACBC22FC", CContabil}, {"ACBM19LC", CContabil}, {"ACBM19VC", CContabil}, {"ACBC01DLPA", CContabil},
    {"ACBM01DLPA", CContabil}, {"ACBMITDLPA", CContabil}, {"ACBM19TM", CContabil},
    // CPagar
    {"ACPC6001", CPagar}, {"ACPC9601", CPagar},
    // CReceber
    {"ACRC5001", CReceber}, {"ACRC50CREN", CReceber}, {"ACRC50FA01", CReceber}, {"ACRC50FAIT", CReceber},
    // CCheque
    {"ARQCHE01", CCheque, "Cadastro de Cheques", "quCheque"}, {"ARQCHE01CO", CCheque},
    // FVendas
    {"ACEM1401", FVendas}, {"ACEM14IT", FVendas}, {"AFVC0901", FVendas}, {"AFVC1201", FVendas},
    {"AFVT0101", FVendas}, {"AFVT01TVDF", FVendas}, {"ADEC01DE", FVendas}, {"ADEC01DEIT", FVendas},
    {"ACEM14MC", FVendas}, {"ACEM14MECO", FVendas}, {"AFVC09OU", FVendas}, {"AFVC10OR", FVendas},
    {"AFVC10ORCT", FVendas}, {"AFVC10ORIT", FVendas}, {"ACEM14NE", FVendas}, {"ARQDES01", FVendas},
    {"AFVCALIQ", FVendas}, {"ACEM14MT", FVendas}, {"ACEM15OE", FVendas}, {"ACEMAUX1", FVendas},
    {"ACEM14LQ", FVendas},
    // FCaixa
    {"ACXC9001", FCaixa}, {"ACXM9201", FCaixa}, {"ACXC94XP", FCaixa}, {"ACXC9301", FCaixa},
    // FPagamento
    {"AFPC30FU", FPagamento}, {"AFPC30FU", FPagamento}, {"AFPC30FUIT", FPagamento}, {"AFPC30FUFQ", FPagamento},
    {"AFPC30FUFR", FPagamento}, {"AFPC30FUFF", FPagamento}, {"AFPC45FCFG", FPagamento}, {"AFPC52FB", FPagamento},
    {"AFPC60FQ", FPagamento}, {"AFPC61FR", FPagamento}, {"AFPC51FG", FPagamento}, {"AFPC50FF", FPagamento},
    {"AFPC62FM", FPagamento}, {"AFPC62FMIT", FPagamento}, {"AFPC62FMFC", FPagamento}, {"AFPC62FMFU", FPagamento},
    {"AFPC45FC", FPagamento}, {"AFPC34FE", FPagamento}, {"AFPC36FD", FPagamento}, {"AFPC42FH", FPagamento},
    {"AFPC41FI", FPagamento}, {"AFPC46FA", FPagamento}, {"AFPC47FO", FPagamento}, {"AFPC43FUFI", FPagamento},
    {"AFPC32FV", FPagamento}, {"AFPC44FX", FPagamento},
    // GProducao
    {"AGPC02FS", GProducao}, {"AGPC03CM", GProducao}, {"AGPC08CD", GProducao}, {"AGPC10OP", GProducao},
    {"AGPC10OPIT", GProducao}, {"AGPC10OPFS", GProducao}, {"AGPC10OPCM", GProducao}, {"AGPC10OPFU", GProducao},
    {"AGPC7601", GProducao}, {"MARGENS", GProducao},
    // LFiscal
    {"ALFC2101", LFiscal}, {"ALFC2601", LFiscal}, {"ALFC26EG", LFiscal}, {"ALFC29EF", LFiscal},
    {"ALFM2001", LFiscal}, {"ALFM20NF", LFiscal}, {"ALFM20IT", LFiscal}, {"ALFC30IM", LFiscal},
    // PCompras
    {"ACOC8001", PCompras}, {"ACOC80IT", PCompras}, {"ACOC81PM", PCompras}, {"ACOC81PMIT", PCompras},
    {"ACOC8001SO", PCompras}, {"ACOC80ITSO", PCompras}, {"ACOC8001CO", PCompras}, {"ACOC80COIT", PCompras},
    // PVendas
    {"AVEC8501", PVendas}, {"AVEC85IT", PVendas}, {"AVEC85VO", PVendas}, {"AVEC85VEME", PVendas},
    {"AVEC85LX", PVendas}, {"AVEC85ITRA", PVendas}, {"AUX_NF", PVendas}, {"AVEC85OR", PVendas},
    {"AVEC85ORIT", PVendas},
    // UGeral
    {"AUGC0901", UGeral}, {"AUGC09RE", UGeral}, {"AUGC1601", UGeral}, {"AUGC16RT", UGeral}, {"AUGC19CC", UGeral},
    {"AUGC20EV", UGeral}, {"AUGC20EVIT", UGeral}, {"AUGC20EVIV", UGeral}, {"AUGC20EVGR", UGeral},
    {"AUGC23EN", UGeral}, {"AUGC24ER", UGeral}, {"AUGC20IV", UGeral}, {"AUGC3301", UGeral}, {"AUGC3701", UGeral},
    {"AUGC70OB", UGeral}, {"AUGC70FT", UGeral}, {"AUGC72ID", UGeral}, {"AUGC55CF", UGeral}, {"AUGC34MA", UGeral},
    {"AUGC01PA", UGeral}, {"AUGC02HL", UGeral}, {"ARQLOG", UGeral, "Arquivo de Log do Sistema", "quLog"},
    {"AUGC11IP", UGeral}, {"AUGC40RB", UGeral}, {"AUGC40RBIT", UGeral}, {"AUGC50NS", UGeral}, {"Augc99rp", UGeral},
    {"Augc99rpit", UGeral}, {"EA", UGeral}, {"Augc01", UGeral}, {"AUGC5301", UGeral}, {"AUGC0401", UGeral},
    {"AUGC39CI", UGeral}, {"AUGC71PE", UGeral}, {"AUGC16RCIP", UGeral}, {"AUGC16RCIE", UGeral},
    {"AUGC16RCIM", UGeral}, {"ACRC50BA", UGeral}, {"ACRC50CRBA", UGeral}, {"ACEM14REF", UGeral},
    {"AFVC09IG", UGeral}, {"ACEM14GNRE", UGeral}, {"AFVC10GNRE", UGeral}, {"ARRAS", UGeral}, {"ACVC04ROIT", UGeral},
    {"ACVC04RO", UGeral}, {"AUGCLOG", UGeral},
    // CTrans
    {"ACVC01TA", CTrans}, {"ACVC02TT", CTrans}, {"ACVC03TC", CTrans}, {"ACVC03TC", CTrans}, {"ACVC04TN", CTrans},
    {"ACVC04TNIT", CTrans}, {"ACVC05TO", CTrans}, {"ACVC06TF", CTrans}, {"ACVC07TM", CTrans},
    // CCreator
    {"AUGC90CY", CCreator},
    // CPatrimonial
    {"AAFC80PF", CPatrimonial}, {"AAFC82PU", CPatrimonial}, {"AAFC83PI", CPatrimonial}, {"AAFC84PZ", CPatrimonial},
    {"AAFC86PE", CPatrimonial}, {"AAFC87PL", CPatrimonial}, {"AAFC89PP", CPatrimonial}, {"AAFC90PO", CPatrimonial},
    {"AAFC91PB", CPatrimonial}, {"AAFC91PT", CPatrimonial},
};
} // namespace catalogo_tabelas

inline constexpr const auto& sTabelas = catalogo_tabelas::lista;
