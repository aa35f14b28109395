// The main menu, in the creation order of its items: the top menus and their items as the user sees them,
// each top menu (but Loja Virtual, Outros and Ajuda) closed by the hidden report-tool items.
#include "admin/uMenuPrincipal.h"
#include "admin/uPrincipal.h"
#include <vector>
#include <QString>

namespace {

// ---- the commands as the table writes them
ComandoMenu Sub() { return {}; }
// Describes a window by its class name and the way it opens. Leaving out modo gives PrimeiroUso,
// as J("TfmBanco") does; the rows that need something else name it. The mode belongs to the row
// and not to the class, so rows that share a class have to repeat it: TfmCentroCusto stands on
// three rows, each with NovaCadaVez, and dropping the argument from one would make that menu entry
// ask for a different way of opening than its twins.
ComandoMenu J(const char* classe, ModoJanela modo = ModoJanela::PrimeiroUso)
{
    // Only some fields are filled below; the others keep what ComandoMenu gives them on creation.
    // This declaration does not zero anything by itself, unlike the {} in Sub, so a number or
    // pointer field added to the struct needs a default initialiser there. The same goes for the
    // other builders that start with a plain local command.
    ComandoMenu c;
    // The tag says which of the remaining fields carry meaning. For Janela those are alvo.classe
    // and alvo.modo; alvo.codigo and alvo.janela are not written, so code that handles this kind
    // must not count on them.
    c.tipo = TipoComando::Janela;
    // The class name travels as text, so the compiler cannot check it: a misspelt name still
    // builds, and nothing in this table notices. When a window class is renamed, look for every
    // row with the old text. TfmMoeda, for one, is on miContabilidadeMoeda and on miOutrosMoedas,
    // under two different top menus.
    c.alvo.classe = classe;
    // Written even when the caller left the default, so the mode of a class target does not depend
    // on how AlvoMenu starts out. Alvo, in contrast, leaves the mode alone.
    c.alvo.modo = modo;
    return c;
}
// Shared body of I, B and C, whose commands hold the same two texts and differ in the tag alone.
// Both texts have the same type, so swapping them compiles without a warning: the code comes first
// and the window second, as in I("Prd", "fmGrupo").
ComandoMenu Alvo(TipoComando tipo, const char* codigo, const char* janela)
{
    ComandoMenu c;
    // The caller's tag is the one thing that separates the three kinds here. I("Cxa",
    // "fmPagarRelatorios") and B("Cxa", "fmPagarRelatorios") would store equal texts, the first
    // under Irma and the second under RegraB.
    c.tipo = tipo;
    // The code goes with the window, not with the top menu the row hangs from.
    // miPrincFCaixaCadHist sits under miPrincFCaixa but carries "Ctb", the same pair as
    // miContabilidadeHistorico. Likewise "fmFolFuncionario" is paired with "Fol" both on
    // miPrincProducaoFuncionario and on miPrincRHCadFunc. A row copied to another menu therefore
    // keeps its code.
    c.alvo.codigo = codigo;
    // Names stored here are written without the leading T of the class names given to J: "fmGrupo"
    // here, "TfmBanco" there. They go to different fields, so a window that changes from one
    // builder to the other needs its text changed too. "ProdutosCategorias" does not even start
    // with "fm", so code reading this field cannot rely on a prefix.
    c.alvo.janela = janela;
    return c;
}
// Two menu entries may build equal commands: miPrincATecCadSituacao and
// miPrincFaturamentoCadSituacao are both I("Tec", "fmAssSituacao"). A command can therefore not be
// traced back to one row, and anything that depends on the row, such as hiding or refusing it, has
// to go by the item name. The unnamed namespace keeps these one-letter helpers local to this
// source file, so they cannot clash with names elsewhere at link time.
ComandoMenu I(const char* codigo, const char* janela) { return Alvo(TipoComando::Irma, codigo, janela); }
ComandoMenu B(const char* codigo, const char* janela) { return Alvo(TipoComando::RegraB, codigo, janela); }
// Two rows use this tag, miPrincATecCadTecnico and miPrincATecOrdemServico. Other "Tec" windows in
// the same menu, such as "fmAssDefeito", go through I, so neither the code nor the menu tells
// which builder is right. When copying a row, keep its builder together with its arguments.
ComandoMenu C(const char* codigo, const char* janela) { return Alvo(TipoComando::RegraC, codigo, janela); }
// Makes a row stand for another menu item, so that the target's command is written in one place.
// Four rows do this, and their targets hold two E commands and two J commands, so a redirection
// ends after one step. Keep it that way: a target that is itself a Run row lengthens the chain,
// and two rows naming each other would never reach a command.
ComandoMenu Run(const char* item)
{
    ComandoMenu c;
    // When the target is run through TMenuModelo::Executar, the target's own state decides, not
    // just that of the clicked row. Take miPrincATecNF, which names miPrincFaturamentoNF: if the
    // miPrincFaturamento top menu is hidden, Alcancavel fails for the target and Executar returns
    // false, although the clicked row under miPrincATec is visible and enabled.
    c.tipo = TipoComando::Executa;
    // Holds the target's item name, which is not checked here. It may name a row further down:
    // miPrincATecPV points to miPrincFaturamentoPedido, which the table lists later. The name must
    // therefore be looked up when the item is clicked, not while the rows are being added.
    // Renaming a target row means changing this text as well, since Encontrar forgives a
    // difference in case but not in spelling.
    c.item = item;
    return c;
}
ComandoMenu E(void (TfmPrincipal::*handler)())
{
    ComandoMenu c;
    // With this tag the command is complete in the pointer: no window name, code or item name is
    // written. A handler that needs to know which item was clicked does not learn it from its
    // arguments, because it has none.
    c.tipo = TipoComando::Especial;
    // A member pointer holds no object, so the table can be built before any TfmPrincipal exists;
    // whoever runs the command must supply the window to call it on. The handler need not be named
    // after the row: miPrincOutroDesconectar uses ttDesconectaClick and miPrincOutroConectar uses
    // ttConectaClick, so a change to either of these handlers also changes the menu item.
    c.especial = handler;
    return c;
}
// Like E, but for handlers that take a text argument. Two rows use it, MiCaractGradePadrao1 and
// MiPredefinicaoPadrao, both below MiGrade. The text is not part of the command, so the code that
// runs it has to provide one at the time of the call.
ComandoMenu Grade(void (TfmPrincipal::*handler)(const QString&))
{
    ComandoMenu c;
    // Needed as a tag apart from Especial because the two kinds are called differently: one with
    // no argument, the other with a QString. Reading the tag first is what tells the caller which
    // of the two pointers was set.
    c.tipo = TipoComando::Grade;
    // Kept in a field of its own, since a pointer to a member taking const QString& does not
    // convert to one taking nothing. Passing such a handler to E, or a handler without arguments
    // to Grade, is therefore refused by the compiler and cannot mix up the two fields.
    c.grade = handler;
    return c;
}
// Builds a bare target for A, where J would build a whole command. The values go in by position
// (class, code, window, mode), so a field inserted into AlvoMenu or a change in their order has to
// be followed here and in AI. The mode is fixed at PrimeiroUso: a report window that should open
// in another way needs a further parameter.
AlvoMenu AJ(const char* classe) { return {classe, nullptr, nullptr, ModoJanela::PrimeiroUso}; }
// The counterpart of AJ for windows named by code and window. The null class is what tells the two
// forms apart, because A stores the same tag for both: code that opens the target has to look at
// classe before it decides how to read the rest. Here the mode is set as well, which Alvo does not
// do for I, B and C.
AlvoMenu AI(const char* codigo, const char* janela) { return {nullptr, codigo, janela, ModoJanela::PrimeiroUso}; }
// Describes a report entry with two possible windows and the rule that chooses between them at
// click time. For example, miPrincFornecedoresRelOCOutros gives Padrao with "fmComprasRel64" as
// novo and "fmComprasRelatorios" as antigo. Both targets have the same type, so exchanging them
// compiles and reverses the choice without any sign of it. Six rows use this builder, and in each
// the two targets are of the same form, both from AJ or both from AI.
ComandoMenu A(RegraRelatorio regra, AlvoMenu novo, AlvoMenu antigo)
{
    ComandoMenu c;
    // The tag covers all the rules; which one applies is in regra. A handler for RegraA therefore
    // needs three fields, regra, alvo and antigo, where the handlers of the plain window kinds
    // need alvo alone.
    c.tipo = TipoComando::RegraA;
    // The rule is chosen row by row: ComUsuario for miPrincProdutosRelOut, SoS for
    // miPrincFaturamentoRelPedido, Padrao for the supplier and production reports, and Fiscal for
    // miPrincLFiscalOutRel and miContabilidadeRelatoriosCtb. Nothing derives it from the window
    // names, so a new report row has to state it deliberately.
    c.regra = regra;
    // The new window uses the same field as the single target of the other window commands. Code
    // that looks only at alvo, for instance to list the windows the menu can open, sees the new
    // window and misses the one in antigo.
    c.alvo = novo;
    // The old window is a full target of its own and need not resemble the new one in name. On
    // miPrincProdutosRelOut the pair is "TfmProdutosRelatorios64" and "TfmFaturaRelatorios", so
    // the old name cannot be worked out by cutting "64" off the new one.
    c.antigo = antigo;
    return c;
}
// Four entries of miPrincPatrimonioCad share one kind of command and differ by a number: 2 for
// miPrincPatrimonioCadGrupo, 0 for miPrincPatrimonioCadEspecie, 1 for miPrincPatrimonioCadLocal
// and 3 for miPrincPatrimonioCadPlantas. The numbers do not follow the order of the rows, so
// moving a row must not renumber it.
ComandoMenu Pat(int tipo)
{
    ComandoMenu c;
    c.tipo = TipoComando::Patrimonio;
    // Zero is a real value here, used by miPrincPatrimonioCadEspecie, so numero == 0 cannot be
    // taken as "not set". The tag has to be checked first; the same field holds another set of
    // numbers for Impressao.
    c.numero = tipo;
    return c;
}
// Builds the entries that configure a printed layout, from a layout number and the names of the
// seeding steps that go with it. Eight rows under miPrincOutroConfiguraImpresso use it, with the
// numbers 5, 12, 6, 7, 8, 20, 21 and 22. The number and the steps must be changed together when a
// row is copied, since nothing here checks that they match.
ComandoMenu Imp(int tipo, const char* passos)
{
    ComandoMenu c;
    c.tipo = TipoComando::Impressao;
    // These numbers are separate from those of Pat although they share the field: they mean
    // something only together with the Impressao tag. They have gaps and are not in row order, as
    // 12 stands between 5 and 6, so they are to be copied as they are and never counted from the
    // position in the menu.
    c.numero = tipo;
    // Several steps go into one text, separated by commas without spaces, so the reader has to
    // split it: passosOS yields four names and the other rows yield one. The steps may be shared,
    // as layouts 5 and 6 name the same one and so do 7 and 8; the same step can therefore be asked
    // for from more than one menu item.
    c.item = passos;
    return c;
}
// For entries that start a separate program. Four rows use it: two directly under miPrincOutros
// and two under miPrincOutroMorvantoMessage. The text is a bare file name with no folder, so
// finding the program is left to the code that starts it.
ComandoMenu Prog(const char* arquivo)
{
    ComandoMenu c;
    c.tipo = TipoComando::Programa;
    // The third use of item: a menu item's name for Executa, a list of steps for Impressao and a
    // file name here. Code that searches the table for references to a menu item must test the tag
    // first, or it would take "MorAgent.exe" for an item name.
    c.item = arquivo;
    return c;
}
// Takes no argument because the command is the same for all fourteen top menus that end with it.
// Whatever depends on the menu has to come from the clicked item, for example from its parent
// name. The miPrincOutroDravePr row, with a similar caption, is a different command: it comes from
// Prog and carries the Programa tag with a file name.
ComandoMenu DravePreview()
{
    ComandoMenu c;
    // The tag is all this command holds. No file name is stored, so a handler must not read item
    // here as it would for a Programa command.
    c.tipo = TipoComando::DravePreview;
    return c;
}
// The partner of DravePreview and present in the same fourteen top menus, one row below it. In
// these closing groups a "-" row comes first, then this pair, so the three rows are to be moved or
// copied together; otherwise the separator would be left without items below it or the pair
// without its separator.
ComandoMenu DraveCreator()
{
    ComandoMenu c;
    // A tag of its own, not a flag on DravePreview, so that each of the two rows can be told apart
    // by its command alone. As there, no other field is written.
    c.tipo = TipoComando::DraveCreator;
    return c;
}

// the seeding steps of the three service-order layouts
const char* const passosOS = "Atualizacao23032005,Atualizacao14052005,Atualizacao12092005,Atualizacao13092005";

} // namespace

// Gives every caller the same table, built during the first call; the language makes that first
// call safe to race from several threads. Building it needs neither a window nor the application
// object, since the rows hold texts, numbers and member pointers. The table only describes the
// menu: the click handlers and the items of TMenuModelo have to be made from it by the code that
// reads it.
const std::vector<ItemMenuPrincipal>& TabelaMenuPrincipal()
{
    // A row gives name, caption, parent name, command and hidden flag; top menus add a sixth
    // value. Row order matters twice. Added in this order, miPrincProdutosAtualiza gets component
    // index 24, yet position 3 among the items of miPrincProdutos, because the rows between belong
    // to sub-menus. A row inserted above it shifts its index. Parents are listed before their
    // items, and names must differ by more than case, or Adicionar throws. In captions "&" marks
    // the access key, "&&" shows one ampersand, and "-" is a separator.
    static const std::vector<ItemMenuPrincipal> tabela = {
    // ---- &Produtos
    {"miPrincProdutos", "&Produtos", "", Sub(), false, "Produtos"},
    {"miPrincProdutosCadSimples", "Cadastro", "miPrincProdutos", J("TfmProdutoSimplificado"), true},
    {"miPrincProdutosPesqSimples", "Pesquisa", "miPrincProdutos", E(&TfmPrincipal::miPrincProdutosPesqSimplesClick), true},
    {"miPrincProdutosCad", "Cadastros", "miPrincProdutos", Sub(), false},
    {"miPrincProdutosCadProduto", "Produto", "miPrincProdutosCad", E(&TfmPrincipal::miPrincProdutosCadProdutoClick), false},
    {"miPrincProdutosCadGrupo", "Grupo", "miPrincProdutosCad", I("Prd", "fmGrupo"), false},
    {"miPrincProdutosCadColecao", "Coleção", "miPrincProdutosCad", I("Prd", "fmColecao"), false},
    {"miPrincProdutosCadLocal", "Localização", "miPrincProdutosCad", I("Prd", "fmProdutoLocal"), false},
    {"miPrincProdutosCadTrocaCodigo", "Troca de Código", "miPrincProdutosCad", I("Prd", "fmProdutoTrocaCodigo"), false},
    {"miPrincProdutosCadAcertoEstoque", "Acerto de Estoque", "miPrincProdutosCad", I("Prd", "fmProdutoAcerto"), false},
    {"miPrincProdutosCadContagemEst", "Contagem de Estoque", "miPrincProdutosCad", I("Out", "fmProdutoContagem"), false},
    {"miPrincProdutosCadAcertoConsignacao", "Acerto de Consignação", "miPrincProdutosCad", I("Out", "fmVendasConsignacao"), false},
    {"miPrincProdutosCadTipo", "Tipo", "miPrincProdutosCad", I("Prd", "fmProdutoTipo"), false},
    {"miPrincProdutosCadFaixa", "Faixas de Preço", "miPrincProdutosCad", I("Prd", "fmProdutoFaixa"), false},
    {"miPrincProdutosEmbFrete", "Embalagem Frete", "miPrincProdutosCad", I("Out", "fmProdutoEmbalagem"), true},
    {"miPrincProdutosDescCarac", "Cadastro de Características", "miPrincProdutosCad", I("Out", "fmProdutoDescricoes"), true},
    {"miPrincProdutosCategorias", "Cadastro de Categorias", "miPrincProdutosCad", I("Out", "ProdutosCategorias"), false},
    {"MiGrade", "Grade", "miPrincProdutosCad", Sub(), true},
    {"miTiposdeCaracteristicas", "Tipos de Caracteristicas", "MiGrade", E(&TfmPrincipal::miTiposdeCaracteristicasClick), false},
    {"MiCadCaracteristicas", "Caracteristicas", "MiGrade", Sub(), false},
    {"MiCaractGradePadrao1", "MiCaractGradePadrao", "MiCadCaracteristicas", Grade(&TfmPrincipal::MiCaractGradePadrao1Click), true},
    {"MiPredefinicaoGrades", "Predefinição de Grades", "MiGrade", Sub(), false},
    {"MiPredefinicaoPadrao", "MiPredefinicaoPadrao", "MiPredefinicaoGrades", Grade(&TfmPrincipal::MiPredefinicaoPadraoClick), false},
    {"miPrincProdutosPesquisa", "Pesquisa Produto", "miPrincProdutosCad", E(&TfmPrincipal::miPrincProdutosPesquisaClick), false},
    {"miPrincProdutosAtualiza", "Atualização de Preços", "miPrincProdutos", Sub(), false},
    {"miPrincProdutosReajusteSelecao", "Reajuste Por Seleção", "miPrincProdutosAtualiza", I("Prd", "fmProdutoReajuste"), false},
    {"miPrincProdutosReajusteColecao", "Reajuste Por Coleção/Arquivo", "miPrincProdutosAtualiza", I("Prd", "fmColecaoAtualiza"), false},
    {"miPrincProdutosCalculoPreco", "Cálculo de Preços", "miPrincProdutosAtualiza", E(&TfmPrincipal::miPrincProdutosCalculoPrecoClick), false},
    {"miPrincProdutosMarkup", "Simulador de Preços (Markup)", "miPrincProdutosAtualiza", I("Out", "fmProdutoMarkup"), false},
    {"miPrincProdutosCalculoFaixa", "Cálculo Por Faixa", "miPrincProdutosAtualiza", I("Prd", "fmProdutoReajusteFaixa"), false},
    {"miPrincProdutosBalanco", "Balanço de Estoque", "miPrincProdutos", I("Prd", "fmBalanco"), false},
    {"miPrincProdutosPrecoMedio", "Inventário && Preço Médio", "miPrincProdutos", I("Prd", "fmProdutoPrecoMedio"), false},
    {"miPrincProdutosCadTransfere", "Transfere Estoque de Local", "miPrincProdutos", I("Prd", "fmProdutoLocalTranfere"), false},
    {"miPrincProdutosAnaliseMovimento", "Análise de Movimentação", "miPrincProdutos", J("TfmProdutoAnalise"), false},
    {"miPrincProdutosPesqTransfere", "Pesquisa Estoque Por Local", "miPrincProdutos", I("Prd", "fmProdutoLocalPesquisa"), false},
    {"miPrincProdutosRelCad", "Relatório do Cadastro", "miPrincProdutos", I("Prd", "fmProdutoRelatorioCadastro"), false},
    {"miPrincProdutosRelMovItem", "Relatório Movimento Por Item", "miPrincProdutos", I("Prd", "fmProdutoMovimentoPorItem"), false},
    {"miPrincProdutosRelPosicao", "Relatório de Posição", "miPrincProdutos", I("Rep", "fmProdutoRelatorioPosicao"), false},
    {"miPrincProdutosRelConsignacao", "Relatório de Consignação", "miPrincProdutos", I("Rep", "fmProdutoRelatorioConsignado"), false},
    {"miPrincProdutosRelOut", "Outros Relatórios", "miPrincProdutos", A(RegraRelatorio::ComUsuario, AJ("TfmProdutosRelatorios64"), AJ("TfmFaturaRelatorios")), false},
    {"miPrincProdDravePreviewLinha", "-", "miPrincProdutos", Sub(), true},
    {"miPrincProdDravePreview", "DravePreview", "miPrincProdutos", DravePreview(), true},
    {"miPrincProdDraveCreator", "DraveCreator", "miPrincProdutos", DraveCreator(), true},
    // ---- &Assistência
    {"miPrincATec", "&Assistência", "", Sub(), false, "Assistência"},
    {"miPrincATecCad", "Cadastro", "miPrincATec", Sub(), false},
    {"miPrincATecCadHora", "Hora Técnica", "miPrincATecCad", I("Tec", "fmAssHoraTecnica"), false},
    {"miPrincATecCadTecnico", "Técnicos", "miPrincATecCad", C("Tec", "fmAssTecnico"), false},
    {"miPrincATecCadDefeitos", "Defeitos", "miPrincATecCad", I("Tec", "fmAssDefeito"), false},
    {"miPrincATecCadEquipamentos", "Equipamentos Autorizados", "miPrincATecCad", I("Tec", "fmAssEquipamento"), false},
    {"miPrincATecCadSituacao", "Situação", "miPrincATecCad", I("Tec", "fmAssSituacao"), false},
    {"miPrincATecCadServico", "Serviço", "miPrincATecCad", Run("miPrincProdutosCadProduto"), false},
    {"miPrincATecCont", "Contratos", "miPrincATec", Sub(), false},
    {"miPrincATecContCadastro", "Cadastro de Contratos", "miPrincATecCont", E(&TfmPrincipal::miPrincATecContCadastroClick), false},
    {"miPrincATecContFaturamento", "Faturamento dos Contratos", "miPrincATecCont", I("Tec", "fmAssContratosFaturamento"), false},
    {"miPrincATecContRenovacao", "Renovação de Contratos", "miPrincATecCont", I("Tec", "fmAssContRenovacao"), false},
    {"miPrincATecContCadMedidores", "Cadastro de Medidores", "miPrincATecCont", I("Tec", "fmAssCadMedidor"), true},
    {"MiCadastroEquipLoc", "Cadastro de Equipamentos de Locação", "miPrincATecCont", I("Tec", "fmAssEquipamentoLocacao"), false},
    {"miPrincATecOrdemServico", "Ordem de Serviço", "miPrincATec", C("Tec", "fmAssOrdemServico"), false},
    {"miPrincATecPV", "Pedido de Vendas", "miPrincATec", Run("miPrincFaturamentoPedido"), false},
    {"miPrincATecNF", "Nota Fiscal", "miPrincATec", Run("miPrincFaturamentoNF"), false},
    {"miPrincATecPesqOS", "Pesquisa de OS", "miPrincATec", E(&TfmPrincipal::miPrincATecPesqOSClick), false},
    {"miPrincATecAndamentoOS", "Andamento da OS", "miPrincATec", I("Tec", "fmAssAndamento"), false},
    {"miPrincATecRelatorioOS", "Relatório de OS", "miPrincATec", I("Tec", "fmAssOSSelecaoRel"), false},
    {"miPrincATecBaixa", "Baixa de Peças", "miPrincATec", I("Tec", "fmAssBaixaPecas"), false},
    {"miPrincATecSolicita", "&Solicitação de Peças", "miPrincATec", I("Tec", "fmAssSolicitacao"), false},
    {"miPrincATecFatura", "Faturamento de OS", "miPrincATec", I("Tec", "fmAssFaturamento"), false},
    {"miPrincATecPedido", "Pedido de Assistência", "miPrincATec", I("Tec", "fmAssVenda"), false},
    {"miPrincATecCheckout", "Checkout Pedidos", "miPrincATec", I("Tec", "fmAssCheckout"), false},
    {"miPrincATecEntradaEquip", "Entrada Equipamentos", "miPrincATec", E(&TfmPrincipal::miPrincATecEntradaEquipClick), false},
    {"miPrincATecDravePreviewLinha", "-", "miPrincATec", Sub(), true},
    {"miPrincATecDravePreview", "DravePreview", "miPrincATec", DravePreview(), true},
    {"miPrincATecDraveCreator", "DraveCreator", "miPrincATec", DraveCreator(), true},
    // ---- &Transporte
    {"miPrincTrans", "&Transporte", "", Sub(), false, "Transporte"},
    {"miPrincTransCad", "Cadastros", "miPrincTrans", Sub(), false},
    {"miPrincTransCadVeic", "Veículos", "miPrincTransCad", I("Tra", "fmTraVeiculos"), false},
    {"miPrincTransCadTar", "Tarifas", "miPrincTransCad", I("Tra", "fmTraTarifas"), false},
    {"miPrincTransNF", "Nota Fiscal Carregada", "miPrincTrans", I("Tra", "fmTraNotaFiscal"), false},
    {"miPrincTransConhec", "Conhecimento", "miPrincTrans", I("Tra", "fmTraConhecimentos"), false},
    {"miPrincTransCTe", "CTe", "miPrincTrans", Sub(), false},
    {"miPrincTransCTeEmissao", "Conhecimento Eletrônico", "miPrincTransCTe", I("Tra", "fmTraCte"), false},
    {"miPrincTransColeta", "Ordem de Coleta", "miPrincTrans", I("Tra", "fmTraOrdemColeta"), false},
    {"miPrincTransManifesto", "Manifesto/Remessa", "miPrincTrans", E(&TfmPrincipal::miPrincTransManifestoClick), false},
    {"miPrincTransFaturamento", "Faturamento", "miPrincTrans", I("Tra", "fmTraFaturamentoConhecimento"), false},
    {"miPrincTransFaturarColetas", "Faturamento Coletas", "miPrincTrans", I("Tra", "fmTraFaturamentoColetas"), false},
    {"miPrincTransHistoricoConhec", "Histórico do Conhecimento", "miPrincTrans", I("Tra", "fmTraConhecimentosSuspensao"), false},
    {"miPrincTransPesqConhec", "Pesquisa Conhecimento", "miPrincTrans", E(&TfmPrincipal::miPrincTransPesqConhecClick), false},
    {"miPrincTransPesqNota", "Pesquisa Nota", "miPrincTrans", E(&TfmPrincipal::miPrincTransPesqNotaClick), false},
    {"miPrincTransRelCustos", "Relatório de Custos", "miPrincTrans", I("Tra", "fmTraSelecaoRelCustos"), false},
    {"miPrincTransRel", "Relatórios Gerenciais", "miPrincTrans", I("Tra", "fmTraConhecimentoRelatorios"), false},
    {"miPrincTransDravePreviewLinha", "-", "miPrincTrans", Sub(), true},
    {"miPrincTransDravePreview", "DravePreview", "miPrincTrans", DravePreview(), true},
    {"miPrincTransDraveCreator", "DraveCreator", "miPrincTrans", DraveCreator(), true},
    // ---- &Faturamento
    {"miPrincFaturamento", "&Faturamento", "", Sub(), false, "Faturamento"},
    {"miPrincFaturamentoCad", "Cadastros", "miPrincFaturamento", Sub(), false},
    {"miPrincFaturamentoCadOperacao", "Operação / Transação", "miPrincFaturamentoCad", I("Fat", "fmOperacao"), false},
    {"miPrincFaturamentoCadTabVenc", "Tabela de Vencimento", "miPrincFaturamentoCad", I("Fat", "fmTabVenc"), false},
    {"miPrincFaturamentoCadSituacao", "Situação", "miPrincFaturamentoCad", I("Tec", "fmAssSituacao"), false},
    {"miPrincFaturamentoCadOperacaoRegra", "Regras Fiscais", "miPrincFaturamentoCad", I("Out", "fmOperacaoRegra"), false},
    {"miPrincFaturamentoCadOperacaoCFOP", "Código Fiscal de Operações (CFOP)", "miPrincFaturamentoCad", I("Ctb", "fmLFNaturezaOperacao"), false},
    {"miPrincFaturamentoCadOperacaoSimples", "Operação/Transação", "miPrincFaturamentoCad", I("Fat", "fmOperacaoSimplificado"), true},
    {"miPrincFaturamentoPedido", "Pedido Vendas && Orçamento", "miPrincFaturamento", E(&TfmPrincipal::miPrincFaturamentoPedidoClick), false},
    {"miPrincFaturamentoDevolucao", "Pedido Devolução", "miPrincFaturamento", J("TfmDevolucao"), false},
    {"miPrincFaturamentoNF", "Emissão de Nota Fiscal", "miPrincFaturamento", J("TfmNotaFiscal"), false},
    {"miPrincFaturamentoSituacaoNFe", "Situação de NF-e", "miPrincFaturamento", E(&TfmPrincipal::miPrincFaturamentoSituacaoNFeClick), false},
    {"miPrincFaturamentoSaida", "Saída de Mercadoria", "miPrincFaturamento", I("Fat", "fmSaida"), false},
    {"miPrincFaturamentoEntrada", "Entrada de Mercadoria", "miPrincFaturamento", I("Fat", "fmEntrada"), false},
    {"miPrincFaturamentoRelDiarioNF", "Relatório Diários de NFs", "miPrincFaturamento", I("Fat", "fmFaturamentoRelatorioNotas"), false},
    {"miPrincFaturamentoRelVendedor", "Relatório Por Vendedor", "miPrincFaturamento", I("Fat", "fmFaturamentoRelatorioPorVendedor"), false},
    {"miPrincFaturamentoRelPendencia", "Relatório de Pendências", "miPrincFaturamento", J("TfmVendasRelatorioPendencia"), false},
    {"miPrincFaturamentoRelReserva", "Pesquisa de Reservas", "miPrincFaturamento", I("Rep", "fmVendasRelatorioReserva"), false},
    {"miPrincFaturamentoRelPedido", "Relatórios Sobre Pedidos", "miPrincFaturamento", A(RegraRelatorio::SoS, AJ("TfmVendasRelatorios64"), AJ("TfmVendasRelatorios")), false},
    {"miPrincFaturamentoDesdobra", "Desdobramento", "miPrincFaturamento", I("Fat", "fmFatura"), false},
    {"miPrincFaturamentoDuplicata", "Duplicatas && Faturas", "miPrincFaturamento", I("Cxa", "fmFaturaDuplicataSelecao"), false},
    {"miPrincFaturamentoBoleto", "Boletos Bancários", "miPrincFaturamento", I("Fat", "fmFaturaBoleto"), false},
    {"miPrincFaturamentoOutros", "Outras Opções", "miPrincFaturamento", Sub(), false},
    {"miPrincFaturamentoOutrosJustifica", "Justificar Cotações", "miPrincFaturamentoOutros", I("Out", "fmVendasCotado"), false},
    {"miProdutosProjecao", "Projeção de Estoque", "miPrincFaturamentoOutros", I("Out", "fmProdutoProjecao"), false},
    {"miPrincFaturamentoOutrosAnaliseCompraVenda", "Análise Geral de Compra e Venda", "miPrincFaturamentoOutros", I("Out", "fmFaturamentoRelatorioCompraVenda"), false},
    {"miPrincFaturamentoOutrosAnaliseEstoqueLocal", "Análise de Estoque Por Local", "miPrincFaturamentoOutros", I("Out", "fmProdutoRelatorioAnaliseLocal"), false},
    {"miPrincFaturamentoOutrosAjusteRomaneio", "Ajuste de Romaneio", "miPrincFaturamentoOutros", I("Out", "fmVendasRomaneioAjuste"), false},
    {"miPrincFaturamentoOutrosFaturaPedido", "Faturamento de Pedidos", "miPrincFaturamentoOutros", I("Out", "fmVendasFatura"), false},
    {"miPrincFaturamentoOutrosVendaImagem", "Venda Por Imagem", "miPrincFaturamentoOutros", I("Out", "fmVendasImagem"), false},
    {"miPrincFaturamentoOutrosLote", "Pesquisa de Lote/NS", "miPrincFaturamentoOutros", I("Out", "fmProdutoLote"), false},
    {"miControleEncomendas", "Controle de Encomendas", "miPrincFaturamentoOutros", I("Fat", "fmEncomenda"), false},
    {"miConfernciaReducaoZ", "Conferência Redução Z", "miPrincFaturamentoOutros", I("Out", "fmPreReducaoZ"), false},
    {"ExportaArquivos1", "Exporta Arquivos", "miPrincFaturamentoOutros", I("Out", "fmExportaArquivos"), false},
    {"miCadastrodeRomaneio", "Cadastro de Romaneio", "miPrincFaturamentoOutros", I("Out", "fmCadRomaneio"), false},
    {"MiFatOutrosRelatorios", "Outros Relatórios", "miPrincFaturamentoOutros", I("Fat", "fmFaturaOutrosRelatorios"), false},
    {"miPrincFaturamentoGrafico", "Gráficos", "miPrincFaturamento", Sub(), false},
    {"miPrincFaturamentoGraficoVendedor", "Desempenho de Vendedores", "miPrincFaturamentoGrafico", I("Rep", "fmGraficoVendedorItem"), false},
    {"miPrincFaturamentoVendasPeriodo", "Vendas Por Período", "miPrincFaturamentoGrafico", I("Rep", "fmGraficoVendaPeriodo"), false},
    {"miPrincFaturamentoVendasGrupo", "Vendas Por Grupo", "miPrincFaturamentoGrafico", I("Rep", "fmGraficoVendaGrupo"), false},
    {"miPrincFatDravePreviewLinha", "-", "miPrincFaturamento", Sub(), true},
    {"miPrincFatDravePreview", "DravePreview", "miPrincFaturamento", DravePreview(), true},
    {"miPrincFatDraveCreator", "DraveCreator", "miPrincFaturamento", DraveCreator(), true},
    // ---- &Clientes
    {"miPrincCliente", "&Clientes", "", Sub(), false, "Clientes"},
    {"miPrincClienteCadSimples", "Cadastro", "miPrincCliente", J("TfmClienteSimplificado"), true},
    {"miPrincClientePesqSimples", "Pesquisa", "miPrincCliente", E(&TfmPrincipal::miPrincClientePesqSimplesClick), true},
    {"miPrincClienteCad", "Cadastro", "miPrincCliente", Sub(), false},
    {"miPrincClienteCadPFisica", "Pessoa Física", "miPrincClienteCad", J("TfmClienteFisica"), false},
    {"miPrincClienteCadJuridica", "Pessoa Jurídica", "miPrincClienteCad", J("TfmClienteJuridica"), false},
    {"miPrincClienteCadRamo", "Ramos", "miPrincClienteCad", I("Cli", "fmRamo"), false},
    {"miPrincClienteCadGrupoEconomico", "Grupo Econômico", "miPrincClienteCad", I("Cli", "fmGrupoEconomico"), false},
    {"miPrincClienteCadTrocaCodigo", "Troca de Código", "miPrincClienteCad", I("Cli", "fmClienteTrocaCodigo"), false},
    {"miPrincClienteContato", "Contato com Clientes", "miPrincCliente", I("Cli", "fmClienteContato"), false},
    {"miPrincClientePesqCompras", "Pesquisa Compras", "miPrincCliente", I("Cli", "fmClienteCompras"), false},
    {"miPrincClientePesqGeral", "Pesquisa Geral", "miPrincCliente", E(&TfmPrincipal::miPrincClientePesqGeralClick), false},
    {"miPrincClienteRelCad", "Relatório do Cadastro", "miPrincCliente", I("Rep", "fmClienteRelatorioCadastro"), false},
    {"miPrincClientePesqRelAtivoInativo", "Relatório Ativos/Inativos", "miPrincCliente", I("Rep", "fmClienteRelatorioAtivoInativo"), false},
    {"miPrincCliDravePreviewLinha", "-", "miPrincCliente", Sub(), true},
    {"miPrincCliDravePreview", "DravePreview", "miPrincCliente", DravePreview(), true},
    {"miPrincCliDraveCreator", "DraveCreator", "miPrincCliente", DraveCreator(), true},
    // ---- For&necedores
    {"miPrincFornecedores", "For&necedores", "", Sub(), false, "Fornecedores"},
    {"miPrincFornecedoresCadSimples", "Cadastro", "miPrincFornecedores", J("TfmFornecedorSimplificado"), true},
    {"miPrincFornecedoresPesqSimples", "Pesquisa", "miPrincFornecedores", E(&TfmPrincipal::miPrincFornecedoresPesqSimplesClick), true},
    {"miPrincFornecedorCad", "Cadastro", "miPrincFornecedores", Sub(), false},
    {"miPrincFornecedorCadFornecedor", "Fornecedores", "miPrincFornecedorCad", J("TfmFornecedor"), false},
    {"miPrincFornecedorCadStatus", "Status", "miPrincFornecedorCad", I("For", "fmFornecedorStatus"), false},
    {"miPrincFornecedorCadComissao", "Comissões", "miPrincFornecedorCad", I("Out", "fmComissao"), false},
    {"miPrincFornecedorCadGrupoEconomico", "Grupo Econômico", "miPrincFornecedorCad", I("Cli", "fmGrupoEconomico"), false},
    {"miPrincFornecedorCadTrocaCodigo", "Troca de Código", "miPrincFornecedorCad", I("For", "fmFornecedorTrocaCodigo"), false},
    {"miPrincFornecedoresContato", "Contato com Fornecedor", "miPrincFornecedores", E(&TfmPrincipal::miPrincFornecedoresContatoClick), false},
    {"miPrincFornecedoresRelCad", "Relatório do Cadastro", "miPrincFornecedores", I("For", "fmFornecedorRelatorioCadastro"), false},
    {"miPrincFornecOrdemCompra", "Ordem de Compra", "miPrincFornecedores", I("For", "fmCompras"), false},
    {"miPrincFornecedoresRelOCItem", "Relatório Ordem de Compra Por Item", "miPrincFornecedores", I("For", "fmComprasRelPorItem"), false},
    {"miPrincForOrcamentosPendentes", "Orçamentos Pendentes do Vendedor", "miPrincFornecedores", E(&TfmPrincipal::miPrincForOrcamentosPendentesClick), true},
    {"miPrincFornecedoresRelOCOutros", "Outros Relatórios Sobre Ordens", "miPrincFornecedores", A(RegraRelatorio::Padrao, AI("For", "fmComprasRel64"), AI("For", "fmComprasRelatorios")), false},
    {"miPrincFornecedorSolictCompras", "Solicitação de Materiais", "miPrincFornecedores", I("For", "fmSolictCompras"), false},
    {"miPrincFornecedorCotacao", "Cotação de Compra", "miPrincFornecedores", Sub(), false},
    {"MiCotacaoPadrao", "Padrão", "miPrincFornecedorCotacao", I("For", "fmComprasCotacaoPadrao"), false},
    {"MiCotacaoSimples", "Simples", "miPrincFornecedorCotacao", I("For", "fmComprasCotacaoSimples"), false},
    {"MiCotacaoPonderada", "Ponderada", "miPrincFornecedorCotacao", I("For", "fmComprasCotacaoPonderada"), false},
    {"miPrincFornecedorCadComissaoControle", "Controle de Comissões", "miPrincFornecedores", I("Out", "fmFornecedorComissao"), false},
    {"miPrincFornecedorInfo", "Informação do Fabricante", "miPrincFornecedores", I("Out", "fmFornecedorInfo"), false},
    {"miPrincFornecControleTransporte", "Controle de Transportes", "miPrincFornecedores", I("For", "fmFornecedorTransporte"), false},
    {"miPrincForDravePreviewLinha", "-", "miPrincFornecedores", Sub(), true},
    {"miPrincForDravePreview", "DravePreview", "miPrincFornecedores", DravePreview(), true},
    {"miPrincForDraveCreator", "DraveCreator", "miPrincFornecedores", DraveCreator(), true},
    // ---- Contas a Pa&gar
    {"miPrincCPag", "Contas a Pa&gar", "", Sub(), false, "Contas a Pagar"},
    {"miPrincCPagCadastro", "Cadastro de Contas a Pagar", "miPrincCPag", I("Cxa", "fmPagar"), false},
    {"miPrincCPagAcerto", "Acerto de Contas a Pagar", "miPrincCPag", I("Cxa", "fmPagarAcerto"), false},
    {"miPrincCPagPlanilha", "Planilha de Pesquisa", "miPrincCPag", I("Cxa", "fmPagarPlanilha"), false},
    {"miPrincCPagBxCheque", "Baixa de Contas com Cheque", "miPrincCPag", I("Cxa", "fmPagarCheque"), false},
    {"miPrincCPagBaixaAutomatica", "Baixa Automática", "miPrincCPag", I("Cxa", "fmBaixaContasPag"), false},
    {"miPrincCPagFixo", "Pagamentos Fixos", "miPrincCPag", E(&TfmPrincipal::miPrincCPagFixoClick), false},
    {"miPrincCPagCNAB", "CNAB", "miPrincCPag", I("Cxa", "fmPagarSISPAG"), false},
    {"miPrincCPagOutRel", "Outros Relatórios", "miPrincCPag", B("Cxa", "fmPagarRelatorios"), false},
    {"miPrincCPagControleCheque", "Controle de Cheques", "miPrincCPag", I("Cxa", "fmCheque"), false},
    {"miPrincPagDravePreviewLinha", "-", "miPrincCPag", Sub(), true},
    {"miPrincPagDravePreview", "DravePreview", "miPrincCPag", DravePreview(), true},
    {"miPrincPagDraveCreator", "DraveCreator", "miPrincCPag", DraveCreator(), true},
    // ---- Contas a &Receber
    {"miPrincCRec", "Contas a &Receber", "", Sub(), false, "Contas a Receber"},
    {"miPrincCRecCadastro", "Cadastro de Contas a Receber", "miPrincCRec", J("TfmReceber"), false},
    {"miPrincCRecAcerto", "Acerto de Contas a Receber", "miPrincCRec", J("TfmReceberAcerto", ModoJanela::ExistenteOuModal), false},
    {"miPrincCRecPlanilha", "Planilha de Pesquisa", "miPrincCRec", I("Cxa", "fmReceberPlanilha"), false},
    {"miPrincCRecPesqCli", "Pesquisa Por Cliente", "miPrincCRec", I("Cxa", "fmReceberPesquisaPorCliente"), false},
    {"miPrincCRecReparcelamento", "Relatório de Reparcelamento", "miPrincCRec", I("Cxa", "fmReceberRelatorioReparcelamento"), false},
    {"miPrincCRecBxAutomatica", "Baixa Automática", "miPrincCRec", I("Cxa", "fmBaixaContasRec"), false},
    {"miPrincCRecCNAB", "CNAB", "miPrincCRec", I("Cxa", "fmReceberCNAB"), false},
    {"miTiposdePagamento", "Tipos de Pagamento", "miPrincCRec", J("TfmTipoPagamento"), true},
    {"miControledeBandeiras", "Controle de Bandeiras", "miPrincCRec", J("TfmBandeiraControle"), true},
    {"miBandeiras", "Bandeiras", "miPrincCRec", J("TfmBandeira"), true},
    {"miPrincCRecRel", "Outros Relatórios", "miPrincCRec", B("Cxa", "fmReceberRelatorios"), false},
    {"miPrincCRecCheques", "Controle de Cheques", "miPrincCRec", I("Cxa", "fmCheque"), false},
    {"miPrincRecDravePreviewLinha", "-", "miPrincCRec", Sub(), true},
    {"miPrincRecDravePreview", "DravePreview", "miPrincCRec", DravePreview(), true},
    {"miPrincRecDraveCreator", "DraveCreator", "miPrincCRec", DraveCreator(), true},
    // ---- Flu&xo Caixa
    {"miPrincFCaixa", "Flu&xo Caixa", "", Sub(), false, "Fluxo Caixa"},
    {"miPrincFCaixaContas", "&Contas", "miPrincFCaixa", I("Cxa", "fmCXContas"), false},
    {"miPrincFCaixaMovimento", "&Movimento", "miPrincFCaixa", Sub(), false},
    {"miPrincFCaixaMovimentoDetalhado", "Detalhado", "miPrincFCaixaMovimento", I("Cxa", "fmCXMovimento"), false},
    {"miPrincFCaixaMovimentoSimples", "Simples", "miPrincFCaixaMovimento", I("Cxa", "fmCXMovimentoSimples"), false},
    {"miPrincFCaixaRelatorioDiario", "&Relatório Diário", "miPrincFCaixa", I("Cxa", "fmCXRelatorioDiario"), false},
    {"miPrincFCaixaGrafico", "&Gráficos Gerencias", "miPrincFCaixa", I("Cxa", "fmGraficoCaixa"), false},
    {"miPrincFCaixaRelGerencial", "Relatór&ios Gerenciais", "miPrincFCaixa", B("Cxa", "fmCXRelatorios"), false},
    {"miPrincFCaixaSaldo", "&Saldo das Contas", "miPrincFCaixa", I("Cxa", "fmcxContasAcerto"), false},
    {"miPrincFCaixaCadHist", "Cadastro de &Histórico", "miPrincFCaixa", I("Ctb", "fmCtbHistorico"), false},
    {"miPrincFCaixaContaCliente", "C&onta de Cliente", "miPrincFCaixa", I("Cxa", "fmCXContaCorrente"), false},
    {"miPrincFCaixaOrcamentoConta", "Orçamento Por Con&ta", "miPrincFCaixa", I("Cxa", "fmCXOrcamento"), false},
    {"miPrincFCaixaPesqFluxo", "Pesquisa de Fluxo/Contas", "miPrincFCaixa", I("Cxa", "fmCxMovimentoPrevisao"), false},
    {"miPrincFCaixaConciliaoBancaria", "Conciliação Bancária", "miPrincFCaixa", I("Ctb", "fmCtbConciliacaoBancaria"), false},
    {"miPrincFCaixaDravePreviewLinha", "-", "miPrincFCaixa", Sub(), true},
    {"miPrincFCaixaDravePreview", "DravePreview", "miPrincFCaixa", DravePreview(), true},
    {"miPrincFCaixaDraveCreator", "DraveCreator", "miPrincFCaixa", DraveCreator(), true},
    // ---- Pro&dução
    {"miPrincProducao", "Pro&dução", "", Sub(), false, "Produção"},
    {"miProducaoCadastros", "Cadastros", "miPrincProducao", Sub(), false},
    {"miCadastroCDV", "Custo Direto de Venda", "miProducaoCadastros", I("Pro", "fmProducaoCustoDireto"), false},
    {"miCadastroCCusto", "Centros de Custo", "miProducaoCadastros", J("TfmCentroCusto", ModoJanela::NovaCadaVez), false},
    {"miPrincProducaoFuncionario", "Funcionários", "miProducaoCadastros", I("Fol", "fmFolFuncionario"), false},
    {"miPrincProducaoFases", "Fases de Produção", "miPrincProducao", I("Pro", "fmProducaoFases"), false},
    {"miPrincProducaoComp", "Composição de Produtos", "miPrincProducao", I("Pro", "fmProducaoComposicao"), false},
    {"miPrincProducaoOrdemProducao", "Ordem de Produção", "miPrincProducao", I("Pro", "fmProducaoOrdemProducao"), false},
    {"miPrincProducaoOutrosRelatorios", "Outros Relatórios", "miPrincProducao", A(RegraRelatorio::Padrao, AI("Pro", "fmProducaoRelatorios64"), AI("Pro", "fmProducaoRelatorio")), false},
    {"miPrincProducaoAndamento", "Andamento da Produção", "miPrincProducao", I("Pro", "fmProducaoPedidos"), false},
    {"miPrincProducaoReposicao", "Avaliação de Reposição", "miPrincProducao", I("Pro", "fmProducaoReposicao"), false},
    {"miPrincProducaoDesempenhoOP", "Desempenho de Produção", "miPrincProducao", I("Pro", "fmProducaoDesempenho"), false},
    {"miPrincProducaoHoraHomem", "Movimento Hora/Homem", "miPrincProducao", I("Pro", "fmProducaoFuncionario"), false},
    {"miPrincProducaoQuebra", "Quebra de Produção", "miPrincProducao", I("Pro", "fmProducaoQuebra"), false},
    {"miPrincProducaobaixa", "Baixar Produção", "miPrincProducao", I("Pro", "fmProducaoBaixa"), false},
    {"miPrincProducaoRelOP", "Relatório Ordem Produção", "miPrincProducao", I("Pro", "fmProducaoRelOP"), false},
    {"miPrincProducaoCalculo", "Cálculo de Custo", "miPrincProducao", I("Pro", "fmProducaoCalculo"), false},
    {"miPrincProducaoFerramentaMRP", "Ferramenta MRP", "miPrincProducao", I("Pro", "fmProducaoFerramentaMRP"), false},
    {"miPrincProDravePreviewLinha", "-", "miPrincProducao", Sub(), true},
    {"miPrincProDravePreview", "DravePreview", "miPrincProducao", DravePreview(), true},
    {"miPrincProDraveCreator", "DraveCreator", "miPrincProducao", DraveCreator(), true},
    // ---- &Livro Fiscal
    {"miPrincLFiscal", "&Livro Fiscal", "", Sub(), false, "Livro Fiscal"},
    {"miPrincLFiscalCad", "Cadastros", "miPrincLFiscal", Sub(), false},
    {"miPrincLFiscalCadNatureza", "Código Fiscal de Operações (CFOP)", "miPrincLFiscalCad", I("Ctb", "fmLFNaturezaOperacao"), false},
    {"miPrincLFiscalCadClassFisc", "Classificação Fiscal", "miPrincLFiscalCad", I("Ctb", "fmLFClassificacao"), false},
    {"miPrincLFiscalCadImpostos", "Impostos && Taxas", "miPrincLFiscalCad", I("Ctb", "fmLFCadastroImposto"), false},
    {"miPrincLFiscalReceitasGNRE", "Receitas GNRE", "miPrincLFiscalCad", I("Ctb", "fmLFGNREReceitas"), false},
    {"miPrincLFiscalFaixasEPP", "Faixas do EPP", "miPrincLFiscalCad", I("Ctb", "fmLFCadastroFaixaEPP"), false},
    {"miPrincLFiscalCadEmpProc", "Empresas Processadas", "miPrincLFiscalCad", J("TfmEmpresaProcessada", ModoJanela::NovaModal), false},
    {"miPrincLFiscalMov", "Movimento Fiscal", "miPrincLFiscal", E(&TfmPrincipal::miPrincLFiscalMovClick), false},
    {"miPrincLFiscalConv", "Conversão Livro Fiscal", "miPrincLFiscal", I("Ctb", "fmLFConversao"), false},
    {"miPrincLFiscalOutRel", "Outros Relatórios", "miPrincLFiscal", A(RegraRelatorio::Fiscal, AI("Ctb", "fmLFRelatorios64"), AI("Ctb", "fmLFRelatorios")), false},
    {"miPrincLFiscalSintegra64bits", "Sintegra (64 bits)", "miPrincLFiscal", I("Ctb", "fmLFGeraSintegra"), false},
    {"miPrincLFiscalLctoEPP", "Lançamentos EPP", "miPrincLFiscal", E(&TfmPrincipal::miPrincLFiscalLctoEPPClick), false},
    {"miPrincLFiscalGuiasEPP", "Guias de EPP", "miPrincLFiscal", Sub(), false},
    {"miPrincLFiscalRelEPP", "Guia Informativa EPP", "miPrincLFiscalGuiasEPP", I("Ctb", "fmLFGuiaEPP"), false},
    {"miPrincLFiscalGuiaSimplesEPP", "Guia Simples EPP", "miPrincLFiscalGuiasEPP", I("Ctb", "fmLFGuiaEPPSimples"), false},
    {"miPrincLFiscalLcto", "Lançamentos ISSQN", "miPrincLFiscal", I("Ctb", "fmLFCadastroISS"), false},
    {"LanamentosDCTF1", "Lançamentos DCTF", "miPrincLFiscal", I("Ctb", "fmLFLancamentoDCTF"), false},
    {"miPrincLFApuracaoImp", "Apuração Impostos", "miPrincLFiscal", I("Ctb", "fmLFApuracaoImposto"), false},
    {"miPrincLFiscalDravePreviewLinha", "-", "miPrincLFiscal", Sub(), true},
    {"miPrincLfiscalDravePreview", "DravePreview", "miPrincLFiscal", DravePreview(), true},
    {"miPrincLfiscalDraveCreator", "DraveCreator", "miPrincLFiscal", DraveCreator(), true},
    // ---- Conta&bilidade
    {"miPrincContabilidade", "Conta&bilidade", "", Sub(), false, "Contabilidade"},
    {"miContabilidadeCadastros", "Cadastros", "miPrincContabilidade", Sub(), false},
    {"miContabilidadePlanoContas", "Plano de Contas", "miContabilidadeCadastros", I("Ctb", "fmCtbPlanoContas"), false},
    {"miContabilidadeHistorico", "Históricos", "miContabilidadeCadastros", I("Ctb", "fmCtbHistorico"), false},
    {"miContabilidadeCCusto", "Centros de Custos", "miContabilidadeCadastros", J("TfmCentroCusto", ModoJanela::NovaCadaVez), false},
    {"miContabilidadeMoeda", "Moedas", "miContabilidadeCadastros", J("TfmMoeda"), false},
    {"miContabilidadeEmpresa", "Empresas", "miContabilidadeCadastros", J("TfmEmpresaProcessada", ModoJanela::NovaModal), false},
    {"miContabilidadeLcto", "Lançamentos", "miPrincContabilidade", E(&TfmPrincipal::miContabilidadeLctoClick), false},
    {"miContabilidadeRelatoriosCtb", "Relatórios Contábeis", "miPrincContabilidade", A(RegraRelatorio::Fiscal, AI("Ctb", "fmCtbRelatoriosNovo"), AI("Ctb", "fmCtbRelatorios")), false},
    {"miContabilidadePesqLcto", "Pesquisa Lançamentos", "miPrincContabilidade", E(&TfmPrincipal::miContabilidadePesqLctoClick), false},
    {"miContabilidadePesqLote", "Pesquisa Lotes", "miPrincContabilidade", I("Ctb", "fmCtbLancamentoLote"), false},
    {"miContabilidadePesqPlanoContas", "Pesquisa Plano de Contas", "miPrincContabilidade", E(&TfmPrincipal::miContabilidadePesqPlanoContasClick), false},
    {"miContabilidadeImpTermo", "Impressão de Termos", "miPrincContabilidade", I("Ctb", "fmCtbTermo"), false},
    {"miContabilidadeRotinaMensal", "Rotinas Contábeis", "miPrincContabilidade", I("Ctb", "fmCtbRotinaMensal"), false},
    {"miContabilidadeLalur", "Livro Apuração Lucro Real", "miPrincContabilidade", I("Ctb", "fmCtbLalur"), true},
    {"miContabilidadeConciliaoBancaria", "Conciliação Bancária", "miPrincContabilidade", I("Ctb", "fmCtbConciliacaoBancaria"), false},
    {"miContabilidadeDLPAFatosContab", "DLPA/DMPL Cadastro de Fatos Contábeis", "miPrincContabilidade", I("Ctb", "fmCtbDLPAFatContab"), false},
    {"miContabilidadeDLPADemontracoes", "DLPA/DMPL Movimentos", "miPrincContabilidade", I("Ctb", "fmCtbDLPADemonstracao"), false},
    {"miPrincCtbDravePreviewLinha", "-", "miPrincContabilidade", Sub(), true},
    {"miPrincCtbDravePreview", "DravePreview", "miPrincContabilidade", DravePreview(), true},
    {"miPrincCtbDraveCreator", "DraveCreator", "miPrincContabilidade", DraveCreator(), true},
    // ---- Patri&mônio
    {"miPrincPatrimonio", "Patri&mônio", "", Sub(), false, "Patrimônio"},
    {"miPrincPatrimonioCad", "Cadastros", "miPrincPatrimonio", Sub(), false},
    {"miPrincPatrimonioCadGrupo", "Grupo", "miPrincPatrimonioCad", Pat(2), false},
    {"miPrincPatrimonioCadEspecie", "Espécie", "miPrincPatrimonioCad", Pat(0), false},
    {"miPrincPatrimonioCadLocal", "Local", "miPrincPatrimonioCad", Pat(1), false},
    {"miPrincPatrimonioCadContasAF", "Contas do Ativo Fixo", "miPrincPatrimonioCad", I("Pat", "fmPatContasAtivoFixo"), false},
    {"miPrincPatrimonioCadPlantas", "Plantas para Seguro", "miPrincPatrimonioCad", Pat(3), false},
    {"miPrincPatrimonioCadApolice", "Apólice para Seguro", "miPrincPatrimonioCad", I("Pat", "fmPatApolice"), false},
    {"miPrincPatrimonioCadEmpresa", "Empresa", "miPrincPatrimonioCad", J("TfmEmpresaProcessada", ModoJanela::NovaModal), false},
    {"miPrincPatrimonioTrans", "Transações", "miPrincPatrimonio", Sub(), false},
    {"miPrincPatrimonioTransBaixa", "Baixa", "miPrincPatrimonioTrans", I("Pat", "fmPatTransacaoBaixa"), false},
    {"miPrincPatrimonioTransTransferencia", "Transferência", "miPrincPatrimonioTrans", I("Pat", "fmPatTransacaoTransferencia"), false},
    {"miPrincPatrimonioTransTransferenciaConta", "Transferência de Conta", "miPrincPatrimonioTrans", I("Pat", "fmPatTransacaoTransferenciaConta"), false},
    {"miPrincPatrimonioAtivoFixo", "Ativo Fixo", "miPrincPatrimonio", I("Pat", "fmPatAtivoFixo"), false},
    {"miPrincPatrimonioRazao", "Razão do Patrimônio", "miPrincPatrimonio", I("Pat", "fmPatRazao"), false},
    {"miPrincPatrimonioRazaoCalc", "Cálculo da Razão", "miPrincPatrimonio", I("Pat", "fmPatRazaoCalc"), false},
    {"miPrincPatrimonioRelTransacoes", "Relatórios de Transações", "miPrincPatrimonio", I("Pat", "fmPatTransacaoRelatorio"), false},
    {"miPrincPatrimonioRelatorios", "Relatórios Gerenciais", "miPrincPatrimonio", I("Pat", "fmPatRelatorios"), false},
    {"miPrincPatDravePreviewLinha", "-", "miPrincPatrimonio", Sub(), true},
    {"miPrincPatDravePreview", "DravePreview", "miPrincPatrimonio", DravePreview(), true},
    {"miPrincPatDraveCreator", "DraveCreator", "miPrincPatrimonio", DraveCreator(), true},
    // ---- R&H
    {"miPrincRH", "R&H", "", Sub(), false, "RH"},
    {"miPrincRHCad", "Cadastros", "miPrincRH", Sub(), false},
    {"miPrincRHCadFunc", "&Funcionários", "miPrincRHCad", I("Fol", "fmFolFuncionario"), false},
    {"miPrincRHEvento", "&Eventos", "miPrincRHCad", I("Fol", "fmFolEvento"), false},
    {"miPrincRHCargo", "&Cargos", "miPrincRHCad", I("Fol", "fmFolCargo"), false},
    {"miPrincRHSind", "&Sindicatos", "miPrincRHCad", I("Fol", "fmFolSindicato"), false},
    {"miPrincRHEmpProc", "Empresas Processadas", "miPrincRHCad", Run("miPrincPatrimonioCadEmpresa"), false},
    {"miPrincRHVale", "Vale Transporte", "miPrincRH", Sub(), false},
    {"miPrincRHItinerario", "&Itinerários", "miPrincRHVale", I("Fol", "fmFolIntinerario"), false},
    {"miPrincRHValeMov", "Movimento", "miPrincRHVale", I("Fol", "fmFolIntinerarioMov"), false},
    {"miPrincRHValeRel", "Relatórios Específicos", "miPrincRHVale", I("Fol", "fmFolItinerarioRel"), false},
    {"miPrincRHCartao", "Cartão Ponto", "miPrincRH", Sub(), false},
    {"miPrincRHHor", "&Horários", "miPrincRHCartao", I("Fol", "fmFolHorario"), false},
    {"miPrincRHCartaoMov", "Movimento", "miPrincRHCartao", I("Fol", "fmFolCartaoMov"), false},
    {"miPrincRHCartaoColetor", "Coletor", "miPrincRHCartao", I("Fol", "fmFolCartaoCol"), false},
    {"miPrincRHCartaoRel", "Relatórios Específicos", "miPrincRHCartao", I("Fol", "fmFolCartaoRel"), false},
    {"miPrincRHManutencao", "Manutenção", "miPrincRH", Sub(), false},
    {"miPrincRHAdtoCalc", "Cálculo de Adiantamento", "miPrincRHManutencao", I("Fol", "fmFolAdiantamentoCalc"), false},
    {"miPrincRHAdto", "Adiantamentos", "miPrincRHManutencao", I("Fol", "fmFolAdiantamento"), false},
    {"miPrincRHFolhaResgata", "Resgatar  Folha", "miPrincRHManutencao", I("Fol", "fmFolResgata"), false},
    {"miPrincRHFolha", "Emissão da Folha", "miPrincRHManutencao", I("Fol", "fmFolEventoVariavel"), false},
    {"miPrincRHEve", "Eventos Fixos", "miPrincRH", I("Fol", "fmFolEventoFixo"), true},
    {"miPrincRHGestao", "Gestão de Pessoas", "miPrincRH", Sub(), false},
    {"miPrincRHCand", "&Candidatos", "miPrincRHGestao", I("Fol", "fmFolCandidato"), false},
    {"miPrincRHCurso", "C&ursos e Disciplinas", "miPrincRHGestao", I("Fol", "fmFolCurso"), false},
    {"miPrincRHFaculdade", "&Instituições de Ensino", "miPrincRHGestao", I("Fol", "fmFolFaculdade"), false},
    {"miPrincRHTreinamento", "&Treinamentos", "miPrincRHGestao", I("Fol", "fmFolTreinamento"), false},
    {"miPrincRHEntrevistas", "&Entrevistas", "miPrincRHGestao", I("Fol", "fmFolEntrevista"), false},
    {"miPrincRHCaracteristicas", "Características &Pessoais", "miPrincRHGestao", I("Fol", "fmFolCaracteristica"), false},
    {"miPrincRHSelecao", "&Seleção de Candidato", "miPrincRHGestao", I("Fol", "fmFolCandidatoSelecao"), false},
    {"miPrincRHOutRel", "Outros Relatórios", "miPrincRH", I("Fol", "fmFolRelatorios"), false},
    {"miPrincRHOutOpc", "Outras Opções", "miPrincRH", Sub(), false},
    {"miPrincRHOutOpcRea", "Reajuste Salário", "miPrincRHOutOpc", I("Fol", "fmFolReajuste"), false},
    {"miPrincRHDravePreviewLinha", "-", "miPrincRH", Sub(), false},
    {"miPrincRHDravePreview", "DravePreview", "miPrincRH", DravePreview(), true},
    {"miPrincRHDraveCreator", "DraveCreator", "miPrincRH", DraveCreator(), true},
    // ---- Loja Virtual
    {"miPrincLojaVirtual", "Loja Virtual", "", Sub(), true, nullptr},
    {"miPrincLojaVirtualEmbFrete", "Embalagem Frete", "miPrincLojaVirtual", I("Out", "fmProdutoEmbalagem"), false},
    {"miPrincLojaVirtualDescCarac", "Cadastro de Descrições", "miPrincLojaVirtual", I("Out", "fmProdutoDescricoes"), false},
    {"miPrincLojaVirtualBanners", "Banners", "miPrincLojaVirtual", I("Out", "fmCadBanners"), false},
    // ---- &Outros
    {"miPrincOutros", "&Outros", "", Sub(), false, nullptr},
    {"miPrincOutroBancoDados", "Ba&nco de Dados", "miPrincOutros", J("TfmCaminhoDB", ModoJanela::ModalLiberada), false},
    {"miPrincOutroUsuarios", "&Usuários", "miPrincOutros", E(&TfmPrincipal::miPrincOutroUsuariosClick), false},
    {"miPrincOutroTarefa", "Controle de &Tarefas", "miPrincOutros", J("TfmControleTarefas", ModoJanela::NovaCadaVez), false},
    {"miPrincOutroDados", "&Dados da Empresa", "miPrincOutros", E(&TfmPrincipal::miPrincOutroDadosClick), false},
    {"miPrincOutroBanco", "&Bancos", "miPrincOutros", J("TfmBanco"), false},
    {"CartaCorreo2", "Carta &Correção", "miPrincOutros", J("TfmCartaCorrecao", ModoJanela::NovaCadaVez), false},
    {"miPrincOutrosCentroCusto", "C&entros de Custo", "miPrincOutros", J("TfmCentroCusto", ModoJanela::NovaCadaVez), false},
    {"miPrincOutroCidade", "C&idades", "miPrincOutros", J("TfmCidade"), false},
    {"miPrincOutroContato", "C&ontatos", "miPrincOutros", Sub(), false},
    {"miPrincOutroContatoCad", "&Cadastro", "miPrincOutroContato", J("TfmAniversariantes", ModoJanela::NovaCadaVez), false},
    {"miPrincOutroContatoRel", "&Relatório", "miPrincOutroContato", J("TfmAniversariantesRelPeriodo", ModoJanela::NovaCadaVez), false},
    {"miPrincOutroContatoVisita", "&Visitas", "miPrincOutroContato", I("Out", "fmClienteContatoVisita"), false},
    {"miPrincOutroGeral", "Geral", "miPrincOutros", Sub(), false},
    {"miPrincOutroFormula", "Fórmulas", "miPrincOutroGeral", I("Out", "fmFormula"), false},
    {"miPrincOutroCalculadora", "C&alculadora", "miPrincOutroGeral", E(&TfmPrincipal::miPrincOutroCalculadoraClick), false},
    {"miPrincOutroFeriado", "Feriados", "miPrincOutroGeral", E(&TfmPrincipal::miPrincOutroFeriadoClick), false},
    {"miPrincOutroSchedule", "DV Schedule", "miPrincOutroGeral", I("Age", "fmDVSchedule"), false},
    {"miPrincOutroCepCidade", "CEP - Cidades", "miPrincOutroGeral", I("Cep", "fmCepCidade"), false},
    {"miPrincOutroCepBairro", "CEP - Bairros", "miPrincOutroGeral", I("Cep", "fmCepBairro"), false},
    {"miPrincOutroCepRua", "CEP - Ruas", "miPrincOutroGeral", I("Cep", "fmCepRua"), false},
    {"miPrincOutroCepCadIntervalos", "CEP - Cadastro Intervalos", "miPrincOutroGeral", I("Out", "fmCadIntervaloCep"), false},
    {"miPrincOutroCepConsIntervalo", "CEP - Consulta Intervalos", "miPrincOutroGeral", I("Out", "fmCadValorServicos"), false},
    {"miPrincOutroBanners", "Banners", "miPrincOutroGeral", I("Out", "fmCadBanners"), false},
    {"miPrincOutroDesconectar", "Desconectar", "miPrincOutroGeral", E(&TfmPrincipal::ttDesconectaClick), false},
    {"miPrincOutroConectar", "Conectar", "miPrincOutroGeral", E(&TfmPrincipal::ttConectaClick), false},
    {"miPrincRodalvo", "Zuzi Riruzur", "miPrincOutros", I("Aut", "fmRodalvo"), true},
    {"miPrincOutroEmailAuto", "Mala Direta Eletrônica", "miPrincOutros", I("Out", "fmEmailAutomatico"), false},
    {"miPrincOutroMensagem", "Mensag&em", "miPrincOutros", J("TfmMensagem"), false},
    {"miPrincOutroCEP", "&Pesquisa de CEP", "miPrincOutros", E(&TfmPrincipal::miPrincOutroCEPClick), false},
    {"miOutrosMoedas", "&Moedas", "miPrincOutros", J("TfmMoeda"), false},
    {"miPrincOutroVeiculo", "Veículos e Equipamentos", "miPrincOutros", Sub(), false},
    {"miPrincOutroVeiculoCad", "C&adastro", "miPrincOutroVeiculo", I("Out", "fmVeiculo"), false},
    {"miPrincOutroVeiculoPMC", "&PMC", "miPrincOutroVeiculo", I("Out", "fmPMC"), false},
    {"miPrincOutroVeiculoCont", "&Container", "miPrincOutroVeiculo", I("Out", "fmContainer"), false},
    {"miPrincOutroVeiculoItemVer", "&Itens de Verificação", "miPrincOutroVeiculo", I("Out", "fmItemVerificacao"), false},
    {"miVeicPosicao", "Posição", "miPrincOutroVeiculo", I("Out", "fmVeicPosicao"), true},
    {"miVeicDimensao", "Dimensão", "miPrincOutroVeiculo", I("Out", "fmVeicDimensao"), true},
    {"miVeicMarca", "Marca", "miPrincOutroVeiculo", I("Out", "fmVeicMarca"), false},
    {"miVeicModelo", "Modelo", "miPrincOutroVeiculo", I("Out", "fmVeicModelo"), false},
    {"miVeicPneu", "Pneu", "miPrincOutroVeiculo", I("Out", "fmVeicPneu"), true},
    {"miVeicConserto", "Conserto", "miPrincOutroVeiculo", I("Out", "fmVeicConserto"), true},
    {"miPrincOutroRecibo", "&Recibos", "miPrincOutros", I("Cxa", "fmRecibo"), false},
    {"miPrincOutroConfiguraImpresso", "Configurações de Impressão", "miPrincOutros", Sub(), false},
    {"miPrincFaturamentoOutrosPedidoPersonal", "Configurar Pedido de Venda Personalizado", "miPrincOutroConfiguraImpresso", Imp(5, "Atualizacao01032004"), false},
    {"miPrincFaturamentoOutrosPedidoPersonal2Via", "Configurar 2º Via Pedido de Venda", "miPrincOutroConfiguraImpresso", Imp(12, "Atualizacao18012005"), false},
    {"miPrincFaturamentoOutrosOrcamento", "Configurar Orçamento Personalizado", "miPrincOutroConfiguraImpresso", Imp(6, "Atualizacao01032004"), false},
    {"miPrincOutrosConfiguraOC", "Configurar Ordem de Compra Personalizada", "miPrincOutroConfiguraImpresso", Imp(7, "Atualizacao07062004"), false},
    {"miPrincOutrosConfiguraCompOC", "Configurar Comprovante de Ordem de Compra", "miPrincOutroConfiguraImpresso", Imp(8, "Atualizacao07062004"), false},
    {"miPrincOutrosConfiguraOS", "Configurar Ordem de Serviço", "miPrincOutroConfiguraImpresso", Imp(20, passosOS), false},
    {"miPrincOutrosConfiguraOSVia2", "Configurar 2º Via Ordem de Serviço ", "miPrincOutroConfiguraImpresso", Imp(21, passosOS), false},
    {"miPrincOutrosConfiguraOSInterna", "Configurar Ordem de Serviço Interna", "miPrincOutroConfiguraImpresso", Imp(22, passosOS), false},
    {"miPrincOutroImpressora", "Impre&ssoras", "miPrincOutroConfiguraImpresso", E(&TfmPrincipal::miPrincOutroImpressoraClick), false},
    {"miPrincOutroVisualiza", "&Visualizador de Relatórios", "miPrincOutroConfiguraImpresso", E(&TfmPrincipal::miPrincOutroVisualizaClick), false},
    {"miPrincOutroBackup", "Backup em Disco", "miPrincOutros", J("TfmBackup"), false},
    {"miPrincOutroMenutencao", "Manutenção dos Dados", "miPrincOutros", E(&TfmPrincipal::miPrincOutroMenutencaoClick), false},
    {"miAtTab", "Atualizar Tabelas", "miPrincOutros", E(&TfmPrincipal::miAtTabClick), false},
    {"miPrincOutroDraveCreator", "DraveCreator", "miPrincOutros", Prog("Dravecreator.exe"), false},
    {"miPrincOutroDravePr", "DravePreview", "miPrincOutros", Prog("DravePreview.exe"), false},
    {"miPrincOutroPesqDravePr", "Pesquisa do DravePreview", "miPrincOutros", E(&TfmPrincipal::miPrincOutroPesqDravePrClick), false},
    {"miPrincOutroMorvantoMessage", "Morvanto SMS", "miPrincOutros", Sub(), false},
    {"miPrincOutrosMorMessage", "MorMessage", "miPrincOutroMorvantoMessage", Prog("MorMessage.exe"), false},
    {"miPrincOutrosMorAgent", "MorAgent", "miPrincOutroMorvantoMessage", Prog("MorAgent.exe"), false},
    {"miPrincOutrosMorAgendaSMS", "Agenda SMS Morvanto 3", "miPrincOutroMorvantoMessage", I("Out", "fmSMSAgenda"), false},
    // ---- &Ajuda
    {"miPrincAjuda1", "&Ajuda", "", Sub(), false, nullptr},
    {"miAjudaAcessoRemoto", "Acesso Remoto", "miPrincAjuda1", E(&TfmPrincipal::miAjudaAcessoRemotoClick), false},
    {"MiBaixarUltimaVersao", "Baixar Última Versão", "miPrincAjuda1", J("TfmAtualizaEstacao", ModoJanela::PrimeiroUsoModal), false},
    {"miAjudaConteudo", "Conteúdo e Índice", "miPrincAjuda1", E(&TfmPrincipal::miAjudaConteudoClick), false},
    {"Sugestes1", "Sugestão On-Line", "miPrincAjuda1", E(&TfmPrincipal::Sugestes1Click), false},
    {"miAjudaSuporte", "Suporte On-Line", "miPrincAjuda1", E(&TfmPrincipal::miAjudaSuporteClick), false},
    {"miAjudaDravento", "Dravento na Internet", "miPrincAjuda1", E(&TfmPrincipal::miAjudaDraventoClick), false},
    {"miAjudaSobre", "Sobre o Morvanto 3", "miPrincAjuda1", J("TfmSobre", ModoJanela::ModalLiberada), false},
    };
    // Returned by const reference: the vector is never changed after it is built, so pointers to
    // its rows stay good until the program ends. The sixth value on the top-menu rows is the
    // caption without its "&", or nullptr on miPrincLojaVirtual, miPrincOutros and miPrincAjuda1,
    // the same three that lack the closing report-tool rows. A new top menu has to settle both
    // points together, and code reading that value must allow for null.
    return tabela;
}
