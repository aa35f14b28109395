// The main menu, in the creation order of its items: the top menus and their items as the user sees them,
// each top menu (but Loja Virtual, Outros and Ajuda) closed by the hidden report-tool items.
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include <vector>
#include <QString>

namespace {

// ---- the commands as the table writes them
ComandoMenu Submenu() { return {}; }
// Builds the command for a window of this module. Abrir passes the mode on to AbrirJanelaModulo
// together with the clicked row's caption, stripped of its shortcut mark. A row that gives no mode
// gets PrimeiroUso: Janela("TfmBanco") uses it, while Janela("TfmCentroCusto",
// ModoJanela::NovaCadaVez) asks for another.
ComandoMenu Janela(const char* classe, ModoJanela modo = ModoJanela::PrimeiroUso)
{
    // What a helper does not set keeps the initialisers of ComandoMenu: null texts and handlers,
    // numero 0, regra Padrao, registro Produto. A forgotten field is therefore never undefined,
    // but it can pass for a real choice: a Pesquisa command without its registro would quietly
    // pick a product.
    ComandoMenu c;
    // ExecutarComando switches on tipo and on nothing else. With classe filled in but tipo left at
    // its default, Submenu, PreencherMenuPrincipal would bind no click and the item would look
    // normal yet open nothing.
    c.tipo = TipoComando::Janela;
    // The class name is text, so the compiler cannot check it and a misspelt one shows only when
    // the item is clicked. Only the pointer is stored, not the characters, so the text must live
    // as long as the table. String literals do; the buffer of a temporary string would not.
    c.alvo.classe = classe;
    // The mode belongs to the row, not to the window class, so rows that open the same class must
    // agree by hand. The three rows of TfmEmpresaProcessada, in Livro Fiscal, Contabilidade and
    // Patrimônio, all pass NovaModal, and the three of TfmCentroCusto all pass NovaCadaVez.
    // Changing one of them alone would make the same window open differently depending on the menu
    // used.
    c.alvo.modo = modo;
    return c;
}
// Shared by the three kinds that lead to one window of a sibling package: Irma, RegraB and RegraC.
// They store the same target and differ only in what ExecutarComando checks before it calls Abrir.
// Putting a window under a rule is therefore a change of one word in its row, from Irma("Tec",
// "fmAssTecnico") to RegraC("Tec", "fmAssTecnico"), with the same arguments.
ComandoMenu Alvo(TipoComando tipo, const char* codigo, const char* janela)
{
    // alvo.classe stays null here, and that is the whole signal that sends Abrir to
    // pacotes::ShowJanela. If classe were filled in as well, it would win and the two names below
    // would never be read.
    ComandoMenu c;
    // This helper does not suit RegraA, although that kind also reads alvo: antigo would stay
    // empty, and whenever the rule chose the older window, ShowJanela would be called with two
    // null names.
    c.tipo = tipo;
    // The code names the package that holds the window, which need not be the one that the row's
    // menu suggests. Situação under Faturamento uses "Tec" with "fmAssSituacao", the same pair as
    // Situação under Assistência, and Funcionários under Produção uses "Fol". When a row is moved
    // to another menu, its code must stay as it is.
    c.alvo.codigo = codigo;
    // The window name is a key that is passed on letter by letter. Not every name follows one
    // pattern: "ProdutosCategorias" has no fm in front, "fmcxContasAcerto" has a small cx where
    // "fmCXContas" has capitals, and "fmFolIntinerario" is spelt differently from
    // "fmFolItinerarioRel". Tidying such a name in this table alone would make the row ask the
    // package for a different window.
    c.alvo.janela = janela;
    return c;
}
// No question and no check: a click on the row with Irma("Prd", "fmGrupo") ends in
// ShowJanela("Prd", "fmGrupo"). The row's caption is not handed over, so rows with different
// captions can share a window. "Cadastro de &Histórico" in Fluxo Caixa and "Históricos" in
// Contabilidade both lead to "fmCtbHistorico", and neither text reaches it.
ComandoMenu Irma(const char* codigo, const char* janela) { return Alvo(TipoComando::Irma, codigo, janela); }
// Three report rows use this kind, all with the package "Cxa": those of Contas a Pagar, Contas a
// Receber and Fluxo Caixa. A common user is stopped only when NFOCULTASERIEF is exactly "S"; any
// other value, also the empty one read without a data module, opens the window. There is one
// target and no newer or older choice, which is what separates it from RegraA with ComUsuario.
ComandoMenu RegraB(const char* codigo, const char* janela) { return Alvo(TipoComando::RegraB, codigo, janela); }
// Two rows of Assistência use this kind, Técnicos and Ordem de Serviço. For users who are not
// masters, each click costs a query for the technician's record before the window is reached. The
// search row miPrincATecPesqOS names the row miPrincATecOrdemServico and not its window, so the
// kind chosen for that row matters to the search as well.
ComandoMenu RegraC(const char* codigo, const char* janela) { return Alvo(TipoComando::RegraC, codigo, janela); }
// Makes a row an alias of another row, so that the target's command is written once. The target
// runs as itself, with its own caption: "Nota Fiscal" in Assistência names miPrincFaturamentoNF,
// and TfmNotaFiscal is then opened under the caption "Emissão de Nota Fiscal". Four rows work this
// way, three in Assistência and one in R&H.
ComandoMenu Item(const char* item)
{
    ComandoMenu c;
    // The name is resolved at the click, by the window's menu model and not by ItemDaTabela. A row
    // may therefore name one that stands further down: miPrincATecPV in Assistência runs
    // miPrincFaturamentoPedido, which belongs to the later menu Faturamento. By the first click
    // PreencherMenuPrincipal has added both.
    c.tipo = TipoComando::Executa;
    // The text must be the nome of another row, and whoever renames that row must change it here
    // too, since nothing checks the link when the program is built. A chain must also come to an
    // end: a row that named itself, or two that named each other, would go on running without end.
    // The present targets end in Janela or Especial commands.
    c.item = item;
    return c;
}
// For items whose work does not fit one of the other kinds and sits in a method of the main
// window. The parameter type admits only members of TfmPrincipal that take nothing and return
// void. A renamed or changed handler thus fails to compile, unlike the window and item names,
// which are plain text. Taking the address of a member needs the complete class, hence the include
// of uPrincipal.h.
ComandoMenu Especial(void (TfmPrincipal::*handler)())
{
    ComandoMenu c;
    // ExecutarComando still works out the caption for this kind but does not pass it on, and the
    // item's name is not passed either. A handler that must know which item was clicked needs the
    // kind Grade instead.
    c.tipo = TipoComando::Especial;
    // Called as (janela.*c.especial)() with no test for null, so a row of this kind must always
    // give a handler. The handler need not carry the row's name: miPrincOutroDesconectar and
    // miPrincOutroConectar point to ttDesconectaClick and ttConectaClick. Searching for a method
    // called after the row can therefore miss it; the row itself tells which one runs.
    c.especial = handler;
    return c;
}
// Like Especial, but the handler receives the name of the clicked item, so that one method can
// serve several items and look up the data of the right one. The rows MiCaractGradePadrao1 and
// MiPredefinicaoPadrao use it. Neither has a hint in the table, so PreencherMenuPrincipal gives
// both an empty one; a hint for their handlers to read has to be set in the menu model afterwards.
ComandoMenu Grade(void (TfmPrincipal::*handler)(const QString&))
{
    ComandoMenu c;
    // tipo and the handler field must go together. ExecutarComando reads grade for this kind and
    // especial for the other, and the one that was not filled in is a null member pointer, whose
    // call is undefined behaviour.
    c.tipo = TipoComando::Grade;
    // A field apart from especial, because pointers to members with different parameter lists are
    // different types and cannot share one without a cast.
    c.grade = handler;
    return c;
}
// Picks the record, then runs `item` (or `itemOutroTipo` for a record whose kind is not "F") and loads it.
ComandoMenu Pesquisa(RegistroPesquisa registro, const char* item, const char* itemOutroTipo = nullptr)
{
    // Nothing in this command is worked out by ExecutarComando. It hands the whole ComandoMenu and
    // the name of the search row to AbrirRegistroPesquisado, so registro, item and itemOutroTipo
    // have to be complete and consistent here.
    ComandoMenu c;
    c.tipo = TipoComando::Pesquisa;
    // What is picked and where it is loaded are two separate arguments that must agree.
    // miPrincTransPesqNota pairs NotaFiscal with miPrincTransNF, and
    // miContabilidadePesqPlanoContas pairs CtbConta with miContabilidadePlanoContas. Changing only
    // one half would still compile and would take a record of one kind to the window of another.
    c.registro = registro;
    // The name of a menu row, not of a window class. This way the search does not repeat how the
    // window is opened. The product search names miPrincProdutosCadProduto, which is an Especial
    // row with a handler of its own, while the customer search names a plain Janela row; both are
    // written alike here.
    c.item = item;
    // Null when the third argument is left out, and then `item` serves for every record. Only
    // miPrincClientePesqGeral gives both names: a customer of kind "F" goes to
    // miPrincClienteCadPFisica, and one of any other kind to miPrincClienteCadJuridica.
    // miPrincClientePesqSimples also picks a customer but gives one name, so both kinds go to
    // miPrincClienteCadSimples.
    c.itemOutroTipo = itemOutroTipo;
    return c;
}
// A bare target without a command around it, because RegraA needs two of them in one row. The
// values are given by position in the order of AlvoMenu: classe, codigo, janela, modo. The first
// three have the same type, so a change of that order in the struct would still compile here while
// putting the class name into another field.
AlvoMenu AlvoJanela(const char* classe) { return {classe, nullptr, nullptr, ModoJanela::PrimeiroUso}; }
// The null in front is the classe that Abrir tests, and it is what leads to the package. modo has
// to be passed over or filled because the list is positional; on this path it is never read, so
// choosing another value would change nothing.
AlvoMenu AlvoIrma(const char* codigo, const char* janela) { return {nullptr, codigo, janela, ModoJanela::PrimeiroUso}; }
// The newer window comes first and the older one second. Both have the type AlvoMenu, so swapped
// arguments compile and simply invert the user's choice. In the six rows that use it, both targets
// take the same route: two pairs are classes of this module, and the other four stay within one
// package, such as "For" with "fmComprasRel64" and "fmComprasRelatorios".
ComandoMenu RegraA(RegraRelatorio regra, AlvoMenu novo, AlvoMenu antigo)
{
    ComandoMenu c;
    // Nothing is decided while the table is built. The parameters are asked for, and any question
    // is put to the user, at each click, so the table can be filled before a company record is
    // open.
    c.tipo = TipoComando::RegraA;
    // The variant can change the result for the same option. With UGOUTROSRELATORIOS at "F", the
    // Padrao row miPrincFornecedoresRelOCOutros opens "fmComprasRel64", but the SoS row
    // miPrincFaturamentoRelPedido opens TfmVendasRelatorios. With "S" both open the newer window.
    // The two Fiscal rows, in Livro Fiscal and Contabilidade, also look at UGSALVASELECAO, so they
    // can differ from Padrao even where the option is equal.
    c.regra = regra;
    // Shares the field with the kinds that have a single window, so alvo is the newer window for
    // this kind only. For miPrincProdutosRelOut it is TfmProdutosRelatorios64, reached with "S",
    // with "F", or with "M" and the answer "Sim".
    c.alvo = novo;
    // This is the fallback, not a rare case: an unset option, or the answer "Não", ends here. It
    // must be filled even if every present company uses the newer window, because Abrir does not
    // test for an empty target and would pass two null names to ShowJanela.
    c.antigo = antigo;
    return c;
}
// For the small registers of the fixed-assets package that share one entry point and are told
// apart by a number. Only four rows of the menu Patrimônio go this way. The others that open that
// package, such as "fmPatApolice" in the same submenu, have a window name of their own and use
// Irma.
ComandoMenu Patrimonio(int tipo)
{
    ComandoMenu c;
    // Here tipo is the command kind, while the parameter of the same name is the register's
    // number. They are different types, so mixing them up in this line would not compile.
    c.tipo = TipoComando::Patrimonio;
    // The rows pass 2 for Grupo, 0 for Espécie, 1 for Local and 3 for Plantas para Seguro. The
    // numbers do not follow the order of the menu, so a row that is moved must keep its own. As 0
    // is also the default of numero, a helper that forgot this line would make all four rows open
    // Espécie.
    c.numero = tipo;
    return c;
}
// Opens the set-up of a personalised print layout. Two things travel together: the number of the
// layout and the steps that belong to it. They reach the window as an int and a list of texts in
// janela.ConfigurarImpressao, and ExecutarComando neither looks at the steps nor runs them itself.
ComandoMenu Impressao(int tipo, const char* passos)
{
    ComandoMenu c;
    c.tipo = TipoComando::Impressao;
    // The same field as in Patrimonio but a separate range of values: the rows use 5, 6, 7, 8, 12,
    // 20, 21 and 22, each once. A new layout needs a number that is not taken, since two rows with
    // the same one would lead to the same layout. The numbers do not follow the menu either: 12,
    // the second copy of the sales order, stands between 5 and 6.
    c.numero = tipo;
    // One text with the step names parted by commas. ExecutarComando splits it at each comma and
    // keeps the order: passosOS becomes a list of four names, and a text without a comma a list of
    // one. Nothing is trimmed, so a blank after a comma would become part of the next name.
    // Layouts may share a text, as 5 and 6 do, and as 20, 21 and 22 do with passosOS.
    c.item = passos;
    return c;
}
// For a program outside this one, started by IniciarProgramaSistema without a handler in the main
// window. No notice of its own is passed, so when the program cannot be started the user sees the
// standard one with the file's name. The false result is then dropped, because nothing else
// depends on it.
ComandoMenu Programa(const char* arquivo)
{
    ComandoMenu c;
    c.tipo = TipoComando::Programa;
    c.item = arquivo;
    return c;
}
// Takes no argument because the area to search follows from the clicked item, whose name
// ExecutarComando passes on. Fourteen top menus have such a row, hidden at first, and all get an
// equal command. The row in Outros that starts the tool itself is different: it uses Programa and
// goes past this search.
ComandoMenu DravePreview()
{
    ComandoMenu c;
    // All these rows end in one method, miPrincATecDravePreviewClick, although its name mentions
    // only Assistência. The item's name is the one thing that tells the calls apart, so these
    // names must not be changed lightly. Two prefixes differ by a single letter:
    // miPrincProdDravePreview belongs to Produtos, miPrincProDravePreview to Produção.
    c.tipo = TipoComando::DravePreview;
    return c;
}
// The counterpart of DravePreview for the screen designer, found in the same fourteen menus and
// also hidden at first. It is a kind of its own because ExecutarComando calls a different method
// for it, miPrincATecDraveCreatorClick; the command holds no other data that could tell the two
// tools apart.
ComandoMenu DraveCreator()
{
    ComandoMenu c;
    // The name passed at the click keeps the exact letters of the row. In Livro Fiscal that is
    // miPrincLfiscalDraveCreator, with a small f where the separator's name has a capital.
    // ItemDaTabela ignores letter case, but an exact comparison of names would not.
    c.tipo = TipoComando::DraveCreator;
    return c;
}

// the seeding steps of the three service-order layouts
const char* const passosOS = "Atualizacao23032005,Atualizacao14052005,Atualizacao12092005,Atualizacao13092005";

} // namespace

// The position of a row carries meaning, as it stands for the component index of its item. A row
// put in the middle shifts the index of every one after it. Each parent stands above its children,
// and a new row should keep to that. A row belongs to its parent through the text in pai, not
// through its place: the hidden tool rows are children of the top menu although they follow the
// items of its submenus. Names must differ in more than letter case, or ItemDaTabela can find only
// the last of them.
const std::vector<ItemMenuPrincipal>& TabelaMenuPrincipal()
{
    // Filled once, on the first call, which C++ makes safe between threads. The named initialisers
    // must follow the order of the fields; one left out takes its default, so a row without
    // .oculto is visible and one without .hint has none. caption and hint are read as UTF-8 and
    // may hold accents, but nome and pai are read as Latin-1 and must stay plain ASCII. In a
    // caption, "&" marks the shortcut letter and "&&" stands for a real ampersand, as in "Impostos
    // && Taxas".
    static const std::vector<ItemMenuPrincipal> tabela = {
    // ---- &Produtos
    {.nome = "miPrincProdutos", .caption = "&Produtos", .pai = "", .comando = Submenu(), .hint = "Produtos"},
    {.nome = "miPrincProdutosCadSimples", .caption = "Cadastro", .pai = "miPrincProdutos", .comando = Janela("TfmProdutoSimplificado"), .oculto = true},
    {.nome = "miPrincProdutosPesqSimples", .caption = "Pesquisa", .pai = "miPrincProdutos", .comando = Pesquisa(RegistroPesquisa::Produto, "miPrincProdutosCadSimples"), .oculto = true},
    {.nome = "miPrincProdutosCad", .caption = "Cadastros", .pai = "miPrincProdutos", .comando = Submenu()},
    {.nome = "miPrincProdutosCadProduto", .caption = "Produto", .pai = "miPrincProdutosCad", .comando = Especial(&TfmPrincipal::miPrincProdutosCadProdutoClick)},
    {.nome = "miPrincProdutosCadGrupo", .caption = "Grupo", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmGrupo")},
    {.nome = "miPrincProdutosCadColecao", .caption = "Coleção", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmColecao")},
    {.nome = "miPrincProdutosCadLocal", .caption = "Localização", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmProdutoLocal")},
    {.nome = "miPrincProdutosCadTrocaCodigo", .caption = "Troca de Código", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmProdutoTrocaCodigo")},
    {.nome = "miPrincProdutosCadAcertoEstoque", .caption = "Acerto de Estoque", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmProdutoAcerto")},
    {.nome = "miPrincProdutosCadContagemEst", .caption = "Contagem de Estoque", .pai = "miPrincProdutosCad", .comando = Irma("Out", "fmProdutoContagem")},
    {.nome = "miPrincProdutosCadAcertoConsignacao", .caption = "Acerto de Consignação", .pai = "miPrincProdutosCad", .comando = Irma("Out", "fmVendasConsignacao")},
    {.nome = "miPrincProdutosCadTipo", .caption = "Tipo", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmProdutoTipo")},
    {.nome = "miPrincProdutosCadFaixa", .caption = "Faixas de Preço", .pai = "miPrincProdutosCad", .comando = Irma("Prd", "fmProdutoFaixa")},
    {.nome = "miPrincProdutosEmbFrete", .caption = "Embalagem Frete", .pai = "miPrincProdutosCad", .comando = Irma("Out", "fmProdutoEmbalagem"), .oculto = true},
    {.nome = "miPrincProdutosDescCarac", .caption = "Cadastro de Características", .pai = "miPrincProdutosCad", .comando = Irma("Out", "fmProdutoDescricoes"), .oculto = true},
    {.nome = "miPrincProdutosCategorias", .caption = "Cadastro de Categorias", .pai = "miPrincProdutosCad", .comando = Irma("Out", "ProdutosCategorias")},
    {.nome = "MiGrade", .caption = "Grade", .pai = "miPrincProdutosCad", .comando = Submenu(), .oculto = true},
    {.nome = "miTiposdeCaracteristicas", .caption = "Tipos de Caracteristicas", .pai = "MiGrade", .comando = Especial(&TfmPrincipal::miTiposdeCaracteristicasClick)},
    {.nome = "MiCadCaracteristicas", .caption = "Caracteristicas", .pai = "MiGrade", .comando = Submenu()},
    {.nome = "MiCaractGradePadrao1", .caption = "MiCaractGradePadrao", .pai = "MiCadCaracteristicas", .comando = Grade(&TfmPrincipal::MiCaractGradePadrao1Click), .oculto = true},
    {.nome = "MiPredefinicaoGrades", .caption = "Predefinição de Grades", .pai = "MiGrade", .comando = Submenu()},
    {.nome = "MiPredefinicaoPadrao", .caption = "MiPredefinicaoPadrao", .pai = "MiPredefinicaoGrades", .comando = Grade(&TfmPrincipal::MiPredefinicaoPadraoClick)},
    {.nome = "miPrincProdutosPesquisa", .caption = "Pesquisa Produto", .pai = "miPrincProdutosCad", .comando = Pesquisa(RegistroPesquisa::Produto, "miPrincProdutosCadProduto")},
    {.nome = "miPrincProdutosAtualiza", .caption = "Atualização de Preços", .pai = "miPrincProdutos", .comando = Submenu()},
    {.nome = "miPrincProdutosReajusteSelecao", .caption = "Reajuste Por Seleção", .pai = "miPrincProdutosAtualiza", .comando = Irma("Prd", "fmProdutoReajuste")},
    {.nome = "miPrincProdutosReajusteColecao", .caption = "Reajuste Por Coleção/Arquivo", .pai = "miPrincProdutosAtualiza", .comando = Irma("Prd", "fmColecaoAtualiza")},
    {.nome = "miPrincProdutosCalculoPreco", .caption = "Cálculo de Preços", .pai = "miPrincProdutosAtualiza", .comando = Especial(&TfmPrincipal::miPrincProdutosCalculoPrecoClick)},
    {.nome = "miPrincProdutosMarkup", .caption = "Simulador de Preços (Markup)", .pai = "miPrincProdutosAtualiza", .comando = Irma("Out", "fmProdutoMarkup")},
    {.nome = "miPrincProdutosCalculoFaixa", .caption = "Cálculo Por Faixa", .pai = "miPrincProdutosAtualiza", .comando = Irma("Prd", "fmProdutoReajusteFaixa")},
    {.nome = "miPrincProdutosBalanco", .caption = "Balanço de Estoque", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmBalanco")},
    {.nome = "miPrincProdutosPrecoMedio", .caption = "Inventário && Preço Médio", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmProdutoPrecoMedio")},
    {.nome = "miPrincProdutosCadTransfere", .caption = "Transfere Estoque de Local", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmProdutoLocalTranfere")},
    {.nome = "miPrincProdutosAnaliseMovimento", .caption = "Análise de Movimentação", .pai = "miPrincProdutos", .comando = Janela("TfmProdutoAnalise")},
    {.nome = "miPrincProdutosPesqTransfere", .caption = "Pesquisa Estoque Por Local", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmProdutoLocalPesquisa")},
    {.nome = "miPrincProdutosRelCad", .caption = "Relatório do Cadastro", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmProdutoRelatorioCadastro")},
    {.nome = "miPrincProdutosRelMovItem", .caption = "Relatório Movimento Por Item", .pai = "miPrincProdutos", .comando = Irma("Prd", "fmProdutoMovimentoPorItem")},
    {.nome = "miPrincProdutosRelPosicao", .caption = "Relatório de Posição", .pai = "miPrincProdutos", .comando = Irma("Rep", "fmProdutoRelatorioPosicao")},
    {.nome = "miPrincProdutosRelConsignacao", .caption = "Relatório de Consignação", .pai = "miPrincProdutos", .comando = Irma("Rep", "fmProdutoRelatorioConsignado")},
    {.nome = "miPrincProdutosRelOut", .caption = "Outros Relatórios", .pai = "miPrincProdutos", .comando = RegraA(RegraRelatorio::ComUsuario, AlvoJanela("TfmProdutosRelatorios64"), AlvoJanela("TfmFaturaRelatorios"))},
    {.nome = "miPrincProdDravePreviewLinha", .caption = "-", .pai = "miPrincProdutos", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincProdDravePreview", .caption = "DravePreview", .pai = "miPrincProdutos", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincProdDraveCreator", .caption = "DraveCreator", .pai = "miPrincProdutos", .comando = DraveCreator(), .oculto = true},
    // ---- &Assistência
    {.nome = "miPrincATec", .caption = "&Assistência", .pai = "", .comando = Submenu(), .hint = "Assistência"},
    {.nome = "miPrincATecCad", .caption = "Cadastro", .pai = "miPrincATec", .comando = Submenu()},
    {.nome = "miPrincATecCadHora", .caption = "Hora Técnica", .pai = "miPrincATecCad", .comando = Irma("Tec", "fmAssHoraTecnica")},
    {.nome = "miPrincATecCadTecnico", .caption = "Técnicos", .pai = "miPrincATecCad", .comando = RegraC("Tec", "fmAssTecnico")},
    {.nome = "miPrincATecCadDefeitos", .caption = "Defeitos", .pai = "miPrincATecCad", .comando = Irma("Tec", "fmAssDefeito")},
    {.nome = "miPrincATecCadEquipamentos", .caption = "Equipamentos Autorizados", .pai = "miPrincATecCad", .comando = Irma("Tec", "fmAssEquipamento")},
    {.nome = "miPrincATecCadSituacao", .caption = "Situação", .pai = "miPrincATecCad", .comando = Irma("Tec", "fmAssSituacao")},
    {.nome = "miPrincATecCadServico", .caption = "Serviço", .pai = "miPrincATecCad", .comando = Item("miPrincProdutosCadProduto")},
    {.nome = "miPrincATecCont", .caption = "Contratos", .pai = "miPrincATec", .comando = Submenu()},
    {.nome = "miPrincATecContCadastro", .caption = "Cadastro de Contratos", .pai = "miPrincATecCont", .comando = Especial(&TfmPrincipal::miPrincATecContCadastroClick)},
    {.nome = "miPrincATecContFaturamento", .caption = "Faturamento dos Contratos", .pai = "miPrincATecCont", .comando = Irma("Tec", "fmAssContratosFaturamento")},
    {.nome = "miPrincATecContRenovacao", .caption = "Renovação de Contratos", .pai = "miPrincATecCont", .comando = Irma("Tec", "fmAssContRenovacao")},
    {.nome = "miPrincATecContCadMedidores", .caption = "Cadastro de Medidores", .pai = "miPrincATecCont", .comando = Irma("Tec", "fmAssCadMedidor"), .oculto = true},
    {.nome = "MiCadastroEquipLoc", .caption = "Cadastro de Equipamentos de Locação", .pai = "miPrincATecCont", .comando = Irma("Tec", "fmAssEquipamentoLocacao")},
    {.nome = "miPrincATecOrdemServico", .caption = "Ordem de Serviço", .pai = "miPrincATec", .comando = RegraC("Tec", "fmAssOrdemServico")},
    {.nome = "miPrincATecPV", .caption = "Pedido de Vendas", .pai = "miPrincATec", .comando = Item("miPrincFaturamentoPedido")},
    {.nome = "miPrincATecNF", .caption = "Nota Fiscal", .pai = "miPrincATec", .comando = Item("miPrincFaturamentoNF")},
    {.nome = "miPrincATecPesqOS", .caption = "Pesquisa de OS", .pai = "miPrincATec", .comando = Pesquisa(RegistroPesquisa::OrdemServico, "miPrincATecOrdemServico")},
    {.nome = "miPrincATecAndamentoOS", .caption = "Andamento da OS", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssAndamento")},
    {.nome = "miPrincATecRelatorioOS", .caption = "Relatório de OS", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssOSSelecaoRel")},
    {.nome = "miPrincATecBaixa", .caption = "Baixa de Peças", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssBaixaPecas")},
    {.nome = "miPrincATecSolicita", .caption = "&Solicitação de Peças", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssSolicitacao")},
    {.nome = "miPrincATecFatura", .caption = "Faturamento de OS", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssFaturamento")},
    {.nome = "miPrincATecPedido", .caption = "Pedido de Assistência", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssVenda")},
    {.nome = "miPrincATecCheckout", .caption = "Checkout Pedidos", .pai = "miPrincATec", .comando = Irma("Tec", "fmAssCheckout")},
    {.nome = "miPrincATecEntradaEquip", .caption = "Entrada Equipamentos", .pai = "miPrincATec", .comando = Especial(&TfmPrincipal::miPrincATecEntradaEquipClick)},
    {.nome = "miPrincATecDravePreviewLinha", .caption = "-", .pai = "miPrincATec", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincATecDravePreview", .caption = "DravePreview", .pai = "miPrincATec", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincATecDraveCreator", .caption = "DraveCreator", .pai = "miPrincATec", .comando = DraveCreator(), .oculto = true},
    // ---- &Transporte
    {.nome = "miPrincTrans", .caption = "&Transporte", .pai = "", .comando = Submenu(), .hint = "Transporte"},
    {.nome = "miPrincTransCad", .caption = "Cadastros", .pai = "miPrincTrans", .comando = Submenu()},
    {.nome = "miPrincTransCadVeic", .caption = "Veículos", .pai = "miPrincTransCad", .comando = Irma("Tra", "fmTraVeiculos")},
    {.nome = "miPrincTransCadTar", .caption = "Tarifas", .pai = "miPrincTransCad", .comando = Irma("Tra", "fmTraTarifas")},
    {.nome = "miPrincTransNF", .caption = "Nota Fiscal Carregada", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraNotaFiscal")},
    {.nome = "miPrincTransConhec", .caption = "Conhecimento", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraConhecimentos")},
    {.nome = "miPrincTransCTe", .caption = "CTe", .pai = "miPrincTrans", .comando = Submenu()},
    {.nome = "miPrincTransCTeEmissao", .caption = "Conhecimento Eletrônico", .pai = "miPrincTransCTe", .comando = Irma("Tra", "fmTraCte")},
    {.nome = "miPrincTransColeta", .caption = "Ordem de Coleta", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraOrdemColeta")},
    {.nome = "miPrincTransManifesto", .caption = "Manifesto/Remessa", .pai = "miPrincTrans", .comando = Especial(&TfmPrincipal::miPrincTransManifestoClick)},
    {.nome = "miPrincTransFaturamento", .caption = "Faturamento", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraFaturamentoConhecimento")},
    {.nome = "miPrincTransFaturarColetas", .caption = "Faturamento Coletas", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraFaturamentoColetas")},
    {.nome = "miPrincTransHistoricoConhec", .caption = "Histórico do Conhecimento", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraConhecimentosSuspensao")},
    {.nome = "miPrincTransPesqConhec", .caption = "Pesquisa Conhecimento", .pai = "miPrincTrans", .comando = Especial(&TfmPrincipal::miPrincTransPesqConhecClick)},
    {.nome = "miPrincTransPesqNota", .caption = "Pesquisa Nota", .pai = "miPrincTrans", .comando = Pesquisa(RegistroPesquisa::NotaFiscal, "miPrincTransNF")},
    {.nome = "miPrincTransRelCustos", .caption = "Relatório de Custos", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraSelecaoRelCustos")},
    {.nome = "miPrincTransRel", .caption = "Relatórios Gerenciais", .pai = "miPrincTrans", .comando = Irma("Tra", "fmTraConhecimentoRelatorios")},
    {.nome = "miPrincTransDravePreviewLinha", .caption = "-", .pai = "miPrincTrans", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincTransDravePreview", .caption = "DravePreview", .pai = "miPrincTrans", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincTransDraveCreator", .caption = "DraveCreator", .pai = "miPrincTrans", .comando = DraveCreator(), .oculto = true},
    // ---- &Faturamento
    {.nome = "miPrincFaturamento", .caption = "&Faturamento", .pai = "", .comando = Submenu(), .hint = "Faturamento"},
    {.nome = "miPrincFaturamentoCad", .caption = "Cadastros", .pai = "miPrincFaturamento", .comando = Submenu()},
    {.nome = "miPrincFaturamentoCadOperacao", .caption = "Operação / Transação", .pai = "miPrincFaturamentoCad", .comando = Irma("Fat", "fmOperacao")},
    {.nome = "miPrincFaturamentoCadTabVenc", .caption = "Tabela de Vencimento", .pai = "miPrincFaturamentoCad", .comando = Irma("Fat", "fmTabVenc")},
    {.nome = "miPrincFaturamentoCadSituacao", .caption = "Situação", .pai = "miPrincFaturamentoCad", .comando = Irma("Tec", "fmAssSituacao")},
    {.nome = "miPrincFaturamentoCadOperacaoRegra", .caption = "Regras Fiscais", .pai = "miPrincFaturamentoCad", .comando = Irma("Out", "fmOperacaoRegra")},
    {.nome = "miPrincFaturamentoCadOperacaoCFOP", .caption = "Código Fiscal de Operações (CFOP)", .pai = "miPrincFaturamentoCad", .comando = Irma("Ctb", "fmLFNaturezaOperacao")},
    {.nome = "miPrincFaturamentoCadOperacaoSimples", .caption = "Operação/Transação", .pai = "miPrincFaturamentoCad", .comando = Irma("Fat", "fmOperacaoSimplificado"), .oculto = true},
    {.nome = "miPrincFaturamentoPedido", .caption = "Pedido Vendas && Orçamento", .pai = "miPrincFaturamento", .comando = Especial(&TfmPrincipal::miPrincFaturamentoPedidoClick)},
    {.nome = "miPrincFaturamentoDevolucao", .caption = "Pedido Devolução", .pai = "miPrincFaturamento", .comando = Janela("TfmDevolucao")},
    {.nome = "miPrincFaturamentoNF", .caption = "Emissão de Nota Fiscal", .pai = "miPrincFaturamento", .comando = Janela("TfmNotaFiscal")},
    {.nome = "miPrincFaturamentoSituacaoNFe", .caption = "Situação de NF-e", .pai = "miPrincFaturamento", .comando = Especial(&TfmPrincipal::miPrincFaturamentoSituacaoNFeClick)},
    {.nome = "miPrincFaturamentoSaida", .caption = "Saída de Mercadoria", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmSaida")},
    {.nome = "miPrincFaturamentoEntrada", .caption = "Entrada de Mercadoria", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmEntrada")},
    {.nome = "miPrincFaturamentoRelDiarioNF", .caption = "Relatório Diários de NFs", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmFaturamentoRelatorioNotas")},
    {.nome = "miPrincFaturamentoRelVendedor", .caption = "Relatório Por Vendedor", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmFaturamentoRelatorioPorVendedor")},
    {.nome = "miPrincFaturamentoRelPendencia", .caption = "Relatório de Pendências", .pai = "miPrincFaturamento", .comando = Janela("TfmVendasRelatorioPendencia")},
    {.nome = "miPrincFaturamentoRelReserva", .caption = "Pesquisa de Reservas", .pai = "miPrincFaturamento", .comando = Irma("Rep", "fmVendasRelatorioReserva")},
    {.nome = "miPrincFaturamentoRelPedido", .caption = "Relatórios Sobre Pedidos", .pai = "miPrincFaturamento", .comando = RegraA(RegraRelatorio::SoS, AlvoJanela("TfmVendasRelatorios64"), AlvoJanela("TfmVendasRelatorios"))},
    {.nome = "miPrincFaturamentoDesdobra", .caption = "Desdobramento", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmFatura")},
    {.nome = "miPrincFaturamentoDuplicata", .caption = "Duplicatas && Faturas", .pai = "miPrincFaturamento", .comando = Irma("Cxa", "fmFaturaDuplicataSelecao")},
    {.nome = "miPrincFaturamentoBoleto", .caption = "Boletos Bancários", .pai = "miPrincFaturamento", .comando = Irma("Fat", "fmFaturaBoleto")},
    {.nome = "miPrincFaturamentoOutros", .caption = "Outras Opções", .pai = "miPrincFaturamento", .comando = Submenu()},
    {.nome = "miPrincFaturamentoOutrosJustifica", .caption = "Justificar Cotações", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmVendasCotado")},
    {.nome = "miProdutosProjecao", .caption = "Projeção de Estoque", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmProdutoProjecao")},
    {.nome = "miPrincFaturamentoOutrosAnaliseCompraVenda", .caption = "Análise Geral de Compra e Venda", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmFaturamentoRelatorioCompraVenda")},
    {.nome = "miPrincFaturamentoOutrosAnaliseEstoqueLocal", .caption = "Análise de Estoque Por Local", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmProdutoRelatorioAnaliseLocal")},
    {.nome = "miPrincFaturamentoOutrosAjusteRomaneio", .caption = "Ajuste de Romaneio", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmVendasRomaneioAjuste")},
    {.nome = "miPrincFaturamentoOutrosFaturaPedido", .caption = "Faturamento de Pedidos", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmVendasFatura")},
    {.nome = "miPrincFaturamentoOutrosVendaImagem", .caption = "Venda Por Imagem", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmVendasImagem")},
    {.nome = "miPrincFaturamentoOutrosLote", .caption = "Pesquisa de Lote/NS", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmProdutoLote")},
    {.nome = "miControleEncomendas", .caption = "Controle de Encomendas", .pai = "miPrincFaturamentoOutros", .comando = Irma("Fat", "fmEncomenda")},
    {.nome = "miConfernciaReducaoZ", .caption = "Conferência Redução Z", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmPreReducaoZ")},
    {.nome = "ExportaArquivos1", .caption = "Exporta Arquivos", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmExportaArquivos")},
    {.nome = "miCadastrodeRomaneio", .caption = "Cadastro de Romaneio", .pai = "miPrincFaturamentoOutros", .comando = Irma("Out", "fmCadRomaneio")},
    {.nome = "MiFatOutrosRelatorios", .caption = "Outros Relatórios", .pai = "miPrincFaturamentoOutros", .comando = Irma("Fat", "fmFaturaOutrosRelatorios")},
    {.nome = "miPrincFaturamentoGrafico", .caption = "Gráficos", .pai = "miPrincFaturamento", .comando = Submenu()},
    {.nome = "miPrincFaturamentoGraficoVendedor", .caption = "Desempenho de Vendedores", .pai = "miPrincFaturamentoGrafico", .comando = Irma("Rep", "fmGraficoVendedorItem")},
    {.nome = "miPrincFaturamentoVendasPeriodo", .caption = "Vendas Por Período", .pai = "miPrincFaturamentoGrafico", .comando = Irma("Rep", "fmGraficoVendaPeriodo")},
    {.nome = "miPrincFaturamentoVendasGrupo", .caption = "Vendas Por Grupo", .pai = "miPrincFaturamentoGrafico", .comando = Irma("Rep", "fmGraficoVendaGrupo")},
    {.nome = "miPrincFatDravePreviewLinha", .caption = "-", .pai = "miPrincFaturamento", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincFatDravePreview", .caption = "DravePreview", .pai = "miPrincFaturamento", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincFatDraveCreator", .caption = "DraveCreator", .pai = "miPrincFaturamento", .comando = DraveCreator(), .oculto = true},
    // ---- &Clientes
    {.nome = "miPrincCliente", .caption = "&Clientes", .pai = "", .comando = Submenu(), .hint = "Clientes"},
    {.nome = "miPrincClienteCadSimples", .caption = "Cadastro", .pai = "miPrincCliente", .comando = Janela("TfmClienteSimplificado"), .oculto = true},
    {.nome = "miPrincClientePesqSimples", .caption = "Pesquisa", .pai = "miPrincCliente", .comando = Pesquisa(RegistroPesquisa::Cliente, "miPrincClienteCadSimples"), .oculto = true},
    {.nome = "miPrincClienteCad", .caption = "Cadastro", .pai = "miPrincCliente", .comando = Submenu()},
    {.nome = "miPrincClienteCadPFisica", .caption = "Pessoa Física", .pai = "miPrincClienteCad", .comando = Janela("TfmClienteFisica")},
    {.nome = "miPrincClienteCadJuridica", .caption = "Pessoa Jurídica", .pai = "miPrincClienteCad", .comando = Janela("TfmClienteJuridica")},
    {.nome = "miPrincClienteCadRamo", .caption = "Ramos", .pai = "miPrincClienteCad", .comando = Irma("Cli", "fmRamo")},
    {.nome = "miPrincClienteCadGrupoEconomico", .caption = "Grupo Econômico", .pai = "miPrincClienteCad", .comando = Irma("Cli", "fmGrupoEconomico")},
    {.nome = "miPrincClienteCadTrocaCodigo", .caption = "Troca de Código", .pai = "miPrincClienteCad", .comando = Irma("Cli", "fmClienteTrocaCodigo")},
    {.nome = "miPrincClienteContato", .caption = "Contato com Clientes", .pai = "miPrincCliente", .comando = Janela("TfmClienteContato")},
    {.nome = "miPrincClientePesqCompras", .caption = "Pesquisa Compras", .pai = "miPrincCliente", .comando = Irma("Cli", "fmClienteCompras")},
    {.nome = "miPrincClientePesqGeral", .caption = "Pesquisa Geral", .pai = "miPrincCliente", .comando = Pesquisa(RegistroPesquisa::Cliente, "miPrincClienteCadPFisica", "miPrincClienteCadJuridica")},
    {.nome = "miPrincClienteRelCad", .caption = "Relatório do Cadastro", .pai = "miPrincCliente", .comando = Irma("Rep", "fmClienteRelatorioCadastro")},
    {.nome = "miPrincClientePesqRelAtivoInativo", .caption = "Relatório Ativos/Inativos", .pai = "miPrincCliente", .comando = Irma("Rep", "fmClienteRelatorioAtivoInativo")},
    {.nome = "miPrincCliDravePreviewLinha", .caption = "-", .pai = "miPrincCliente", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincCliDravePreview", .caption = "DravePreview", .pai = "miPrincCliente", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincCliDraveCreator", .caption = "DraveCreator", .pai = "miPrincCliente", .comando = DraveCreator(), .oculto = true},
    // ---- For&necedores
    {.nome = "miPrincFornecedores", .caption = "For&necedores", .pai = "", .comando = Submenu(), .hint = "Fornecedores"},
    {.nome = "miPrincFornecedoresCadSimples", .caption = "Cadastro", .pai = "miPrincFornecedores", .comando = Janela("TfmFornecedorSimplificado"), .oculto = true},
    {.nome = "miPrincFornecedoresPesqSimples", .caption = "Pesquisa", .pai = "miPrincFornecedores", .comando = Pesquisa(RegistroPesquisa::Fornecedor, "miPrincFornecedoresCadSimples"), .oculto = true},
    {.nome = "miPrincFornecedorCad", .caption = "Cadastro", .pai = "miPrincFornecedores", .comando = Submenu()},
    {.nome = "miPrincFornecedorCadFornecedor", .caption = "Fornecedores", .pai = "miPrincFornecedorCad", .comando = Janela("TfmFornecedor")},
    {.nome = "miPrincFornecedorCadStatus", .caption = "Status", .pai = "miPrincFornecedorCad", .comando = Irma("For", "fmFornecedorStatus")},
    {.nome = "miPrincFornecedorCadComissao", .caption = "Comissões", .pai = "miPrincFornecedorCad", .comando = Irma("Out", "fmComissao")},
    {.nome = "miPrincFornecedorCadGrupoEconomico", .caption = "Grupo Econômico", .pai = "miPrincFornecedorCad", .comando = Irma("Cli", "fmGrupoEconomico")},
    {.nome = "miPrincFornecedorCadTrocaCodigo", .caption = "Troca de Código", .pai = "miPrincFornecedorCad", .comando = Irma("For", "fmFornecedorTrocaCodigo")},
    {.nome = "miPrincFornecedoresContato", .caption = "Contato com Fornecedor", .pai = "miPrincFornecedores", .comando = Janela("TfmClienteContatoFornecedor")},
    {.nome = "miPrincFornecedoresRelCad", .caption = "Relatório do Cadastro", .pai = "miPrincFornecedores", .comando = Irma("For", "fmFornecedorRelatorioCadastro")},
    {.nome = "miPrincFornecOrdemCompra", .caption = "Ordem de Compra", .pai = "miPrincFornecedores", .comando = Janela("TfmComprasTorlan")},
    {.nome = "miPrincFornecedoresRelOCItem", .caption = "Relatório Ordem de Compra Por Item", .pai = "miPrincFornecedores", .comando = Irma("For", "fmComprasRelPorItem")},
    {.nome = "miPrincForOrcamentosPendentes", .caption = "Orçamentos Pendentes do Vendedor", .pai = "miPrincFornecedores", .comando = Especial(&TfmPrincipal::miPrincForOrcamentosPendentesClick), .oculto = true},
    {.nome = "miPrincFornecedoresRelOCOutros", .caption = "Outros Relatórios Sobre Ordens", .pai = "miPrincFornecedores", .comando = RegraA(RegraRelatorio::Padrao, AlvoIrma("For", "fmComprasRel64"), AlvoIrma("For", "fmComprasRelatorios"))},
    {.nome = "miPrincFornecedorSolictCompras", .caption = "Solicitação de Materiais", .pai = "miPrincFornecedores", .comando = Irma("For", "fmSolictCompras")},
    {.nome = "miPrincFornecedorCotacao", .caption = "Cotação de Compra", .pai = "miPrincFornecedores", .comando = Submenu()},
    {.nome = "MiCotacaoPadrao", .caption = "Padrão", .pai = "miPrincFornecedorCotacao", .comando = Irma("For", "fmComprasCotacaoPadrao")},
    {.nome = "MiCotacaoSimples", .caption = "Simples", .pai = "miPrincFornecedorCotacao", .comando = Irma("For", "fmComprasCotacaoSimples")},
    {.nome = "MiCotacaoPonderada", .caption = "Ponderada", .pai = "miPrincFornecedorCotacao", .comando = Irma("For", "fmComprasCotacaoPonderada")},
    {.nome = "miPrincFornecedorCadComissaoControle", .caption = "Controle de Comissões", .pai = "miPrincFornecedores", .comando = Irma("Out", "fmFornecedorComissao")},
    {.nome = "miPrincFornecedorInfo", .caption = "Informação do Fabricante", .pai = "miPrincFornecedores", .comando = Irma("Out", "fmFornecedorInfo")},
    {.nome = "miPrincFornecControleTransporte", .caption = "Controle de Transportes", .pai = "miPrincFornecedores", .comando = Irma("For", "fmFornecedorTransporte")},
    {.nome = "miPrincForDravePreviewLinha", .caption = "-", .pai = "miPrincFornecedores", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincForDravePreview", .caption = "DravePreview", .pai = "miPrincFornecedores", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincForDraveCreator", .caption = "DraveCreator", .pai = "miPrincFornecedores", .comando = DraveCreator(), .oculto = true},
    // ---- Contas a Pa&gar
    {.nome = "miPrincCPag", .caption = "Contas a Pa&gar", .pai = "", .comando = Submenu(), .hint = "Contas a Pagar"},
    {.nome = "miPrincCPagCadastro", .caption = "Cadastro de Contas a Pagar", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmPagar")},
    {.nome = "miPrincCPagAcerto", .caption = "Acerto de Contas a Pagar", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmPagarAcerto")},
    {.nome = "miPrincCPagPlanilha", .caption = "Planilha de Pesquisa", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmPagarPlanilha")},
    {.nome = "miPrincCPagBxCheque", .caption = "Baixa de Contas com Cheque", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmPagarCheque")},
    {.nome = "miPrincCPagBaixaAutomatica", .caption = "Baixa Automática", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmBaixaContasPag")},
    {.nome = "miPrincCPagFixo", .caption = "Pagamentos Fixos", .pai = "miPrincCPag", .comando = Especial(&TfmPrincipal::miPrincCPagFixoClick)},
    {.nome = "miPrincCPagCNAB", .caption = "CNAB", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmPagarSISPAG")},
    {.nome = "miPrincCPagOutRel", .caption = "Outros Relatórios", .pai = "miPrincCPag", .comando = RegraB("Cxa", "fmPagarRelatorios")},
    {.nome = "miPrincCPagControleCheque", .caption = "Controle de Cheques", .pai = "miPrincCPag", .comando = Irma("Cxa", "fmCheque")},
    {.nome = "miPrincPagDravePreviewLinha", .caption = "-", .pai = "miPrincCPag", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincPagDravePreview", .caption = "DravePreview", .pai = "miPrincCPag", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincPagDraveCreator", .caption = "DraveCreator", .pai = "miPrincCPag", .comando = DraveCreator(), .oculto = true},
    // ---- Contas a &Receber
    {.nome = "miPrincCRec", .caption = "Contas a &Receber", .pai = "", .comando = Submenu(), .hint = "Contas a Receber"},
    {.nome = "miPrincCRecCadastro", .caption = "Cadastro de Contas a Receber", .pai = "miPrincCRec", .comando = Janela("TfmReceber")},
    {.nome = "miPrincCRecAcerto", .caption = "Acerto de Contas a Receber", .pai = "miPrincCRec", .comando = Janela("TfmReceberAcerto", ModoJanela::ExistenteOuModal)},
    {.nome = "miPrincCRecPlanilha", .caption = "Planilha de Pesquisa", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmReceberPlanilha")},
    {.nome = "miPrincCRecPesqCli", .caption = "Pesquisa Por Cliente", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmReceberPesquisaPorCliente")},
    {.nome = "miPrincCRecReparcelamento", .caption = "Relatório de Reparcelamento", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmReceberRelatorioReparcelamento")},
    {.nome = "miPrincCRecBxAutomatica", .caption = "Baixa Automática", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmBaixaContasRec")},
    {.nome = "miPrincCRecCNAB", .caption = "CNAB", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmReceberCNAB")},
    {.nome = "miTiposdePagamento", .caption = "Tipos de Pagamento", .pai = "miPrincCRec", .comando = Janela("TfmTipoPagamento"), .oculto = true},
    {.nome = "miControledeBandeiras", .caption = "Controle de Bandeiras", .pai = "miPrincCRec", .comando = Janela("TfmBandeiraControle"), .oculto = true},
    {.nome = "miBandeiras", .caption = "Bandeiras", .pai = "miPrincCRec", .comando = Janela("TfmBandeira"), .oculto = true},
    {.nome = "miPrincCRecRel", .caption = "Outros Relatórios", .pai = "miPrincCRec", .comando = RegraB("Cxa", "fmReceberRelatorios")},
    {.nome = "miPrincCRecCheques", .caption = "Controle de Cheques", .pai = "miPrincCRec", .comando = Irma("Cxa", "fmCheque")},
    {.nome = "miPrincRecDravePreviewLinha", .caption = "-", .pai = "miPrincCRec", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincRecDravePreview", .caption = "DravePreview", .pai = "miPrincCRec", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincRecDraveCreator", .caption = "DraveCreator", .pai = "miPrincCRec", .comando = DraveCreator(), .oculto = true},
    // ---- Flu&xo Caixa
    {.nome = "miPrincFCaixa", .caption = "Flu&xo Caixa", .pai = "", .comando = Submenu(), .hint = "Fluxo Caixa"},
    {.nome = "miPrincFCaixaContas", .caption = "&Contas", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmCXContas")},
    {.nome = "miPrincFCaixaMovimento", .caption = "&Movimento", .pai = "miPrincFCaixa", .comando = Submenu()},
    {.nome = "miPrincFCaixaMovimentoDetalhado", .caption = "Detalhado", .pai = "miPrincFCaixaMovimento", .comando = Irma("Cxa", "fmCXMovimento")},
    {.nome = "miPrincFCaixaMovimentoSimples", .caption = "Simples", .pai = "miPrincFCaixaMovimento", .comando = Irma("Cxa", "fmCXMovimentoSimples")},
    {.nome = "miPrincFCaixaRelatorioDiario", .caption = "&Relatório Diário", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmCXRelatorioDiario")},
    {.nome = "miPrincFCaixaGrafico", .caption = "&Gráficos Gerencias", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmGraficoCaixa")},
    {.nome = "miPrincFCaixaRelGerencial", .caption = "Relatór&ios Gerenciais", .pai = "miPrincFCaixa", .comando = RegraB("Cxa", "fmCXRelatorios")},
    {.nome = "miPrincFCaixaSaldo", .caption = "&Saldo das Contas", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmcxContasAcerto")},
    {.nome = "miPrincFCaixaCadHist", .caption = "Cadastro de &Histórico", .pai = "miPrincFCaixa", .comando = Irma("Ctb", "fmCtbHistorico")},
    {.nome = "miPrincFCaixaContaCliente", .caption = "C&onta de Cliente", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmCXContaCorrente")},
    {.nome = "miPrincFCaixaOrcamentoConta", .caption = "Orçamento Por Con&ta", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmCXOrcamento")},
    {.nome = "miPrincFCaixaPesqFluxo", .caption = "Pesquisa de Fluxo/Contas", .pai = "miPrincFCaixa", .comando = Irma("Cxa", "fmCxMovimentoPrevisao")},
    {.nome = "miPrincFCaixaConciliaoBancaria", .caption = "Conciliação Bancária", .pai = "miPrincFCaixa", .comando = Irma("Ctb", "fmCtbConciliacaoBancaria")},
    {.nome = "miPrincFCaixaDravePreviewLinha", .caption = "-", .pai = "miPrincFCaixa", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincFCaixaDravePreview", .caption = "DravePreview", .pai = "miPrincFCaixa", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincFCaixaDraveCreator", .caption = "DraveCreator", .pai = "miPrincFCaixa", .comando = DraveCreator(), .oculto = true},
    // ---- Pro&dução
    {.nome = "miPrincProducao", .caption = "Pro&dução", .pai = "", .comando = Submenu(), .hint = "Produção"},
    {.nome = "miProducaoCadastros", .caption = "Cadastros", .pai = "miPrincProducao", .comando = Submenu()},
    {.nome = "miCadastroCDV", .caption = "Custo Direto de Venda", .pai = "miProducaoCadastros", .comando = Irma("Pro", "fmProducaoCustoDireto")},
    {.nome = "miCadastroCCusto", .caption = "Centros de Custo", .pai = "miProducaoCadastros", .comando = Janela("TfmCentroCusto", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincProducaoFuncionario", .caption = "Funcionários", .pai = "miProducaoCadastros", .comando = Irma("Fol", "fmFolFuncionario")},
    {.nome = "miPrincProducaoFases", .caption = "Fases de Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoFases")},
    {.nome = "miPrincProducaoComp", .caption = "Composição de Produtos", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoComposicao")},
    {.nome = "miPrincProducaoOrdemProducao", .caption = "Ordem de Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoOrdemProducao")},
    {.nome = "miPrincProducaoOutrosRelatorios", .caption = "Outros Relatórios", .pai = "miPrincProducao", .comando = RegraA(RegraRelatorio::Padrao, AlvoIrma("Pro", "fmProducaoRelatorios64"), AlvoIrma("Pro", "fmProducaoRelatorio"))},
    {.nome = "miPrincProducaoAndamento", .caption = "Andamento da Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoPedidos")},
    {.nome = "miPrincProducaoReposicao", .caption = "Avaliação de Reposição", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoReposicao")},
    {.nome = "miPrincProducaoDesempenhoOP", .caption = "Desempenho de Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoDesempenho")},
    {.nome = "miPrincProducaoHoraHomem", .caption = "Movimento Hora/Homem", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoFuncionario")},
    {.nome = "miPrincProducaoQuebra", .caption = "Quebra de Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoQuebra")},
    {.nome = "miPrincProducaobaixa", .caption = "Baixar Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoBaixa")},
    {.nome = "miPrincProducaoRelOP", .caption = "Relatório Ordem Produção", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoRelOP")},
    {.nome = "miPrincProducaoCalculo", .caption = "Cálculo de Custo", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoCalculo")},
    {.nome = "miPrincProducaoFerramentaMRP", .caption = "Ferramenta MRP", .pai = "miPrincProducao", .comando = Irma("Pro", "fmProducaoFerramentaMRP")},
    {.nome = "miPrincProDravePreviewLinha", .caption = "-", .pai = "miPrincProducao", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincProDravePreview", .caption = "DravePreview", .pai = "miPrincProducao", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincProDraveCreator", .caption = "DraveCreator", .pai = "miPrincProducao", .comando = DraveCreator(), .oculto = true},
    // ---- &Livro Fiscal
    {.nome = "miPrincLFiscal", .caption = "&Livro Fiscal", .pai = "", .comando = Submenu(), .hint = "Livro Fiscal"},
    {.nome = "miPrincLFiscalCad", .caption = "Cadastros", .pai = "miPrincLFiscal", .comando = Submenu()},
    {.nome = "miPrincLFiscalCadNatureza", .caption = "Código Fiscal de Operações (CFOP)", .pai = "miPrincLFiscalCad", .comando = Irma("Ctb", "fmLFNaturezaOperacao")},
    {.nome = "miPrincLFiscalCadClassFisc", .caption = "Classificação Fiscal", .pai = "miPrincLFiscalCad", .comando = Irma("Ctb", "fmLFClassificacao")},
    {.nome = "miPrincLFiscalCadImpostos", .caption = "Impostos && Taxas", .pai = "miPrincLFiscalCad", .comando = Irma("Ctb", "fmLFCadastroImposto")},
    {.nome = "miPrincLFiscalReceitasGNRE", .caption = "Receitas GNRE", .pai = "miPrincLFiscalCad", .comando = Irma("Ctb", "fmLFGNREReceitas")},
    {.nome = "miPrincLFiscalFaixasEPP", .caption = "Faixas do EPP", .pai = "miPrincLFiscalCad", .comando = Irma("Ctb", "fmLFCadastroFaixaEPP")},
    {.nome = "miPrincLFiscalCadEmpProc", .caption = "Empresas Processadas", .pai = "miPrincLFiscalCad", .comando = Janela("TfmEmpresaProcessada", ModoJanela::NovaModal)},
    {.nome = "miPrincLFiscalMov", .caption = "Movimento Fiscal", .pai = "miPrincLFiscal", .comando = Especial(&TfmPrincipal::miPrincLFiscalMovClick)},
    {.nome = "miPrincLFiscalConv", .caption = "Conversão Livro Fiscal", .pai = "miPrincLFiscal", .comando = Irma("Ctb", "fmLFConversao")},
    {.nome = "miPrincLFiscalOutRel", .caption = "Outros Relatórios", .pai = "miPrincLFiscal", .comando = RegraA(RegraRelatorio::Fiscal, AlvoIrma("Ctb", "fmLFRelatorios64"), AlvoIrma("Ctb", "fmLFRelatorios"))},
    {.nome = "miPrincLFiscalSintegra64bits", .caption = "Sintegra (64 bits)", .pai = "miPrincLFiscal", .comando = Irma("Ctb", "fmLFGeraSintegra")},
    {.nome = "miPrincLFiscalLctoEPP", .caption = "Lançamentos EPP", .pai = "miPrincLFiscal", .comando = Especial(&TfmPrincipal::miPrincLFiscalLctoEPPClick)},
    {.nome = "miPrincLFiscalGuiasEPP", .caption = "Guias de EPP", .pai = "miPrincLFiscal", .comando = Submenu()},
    {.nome = "miPrincLFiscalRelEPP", .caption = "Guia Informativa EPP", .pai = "miPrincLFiscalGuiasEPP", .comando = Irma("Ctb", "fmLFGuiaEPP")},
    {.nome = "miPrincLFiscalGuiaSimplesEPP", .caption = "Guia Simples EPP", .pai = "miPrincLFiscalGuiasEPP", .comando = Irma("Ctb", "fmLFGuiaEPPSimples")},
    {.nome = "miPrincLFiscalLcto", .caption = "Lançamentos ISSQN", .pai = "miPrincLFiscal", .comando = Irma("Ctb", "fmLFCadastroISS")},
    {.nome = "LanamentosDCTF1", .caption = "Lançamentos DCTF", .pai = "miPrincLFiscal", .comando = Irma("Ctb", "fmLFLancamentoDCTF")},
    {.nome = "miPrincLFApuracaoImp", .caption = "Apuração Impostos", .pai = "miPrincLFiscal", .comando = Irma("Ctb", "fmLFApuracaoImposto")},
    {.nome = "miPrincLFiscalDravePreviewLinha", .caption = "-", .pai = "miPrincLFiscal", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincLfiscalDravePreview", .caption = "DravePreview", .pai = "miPrincLFiscal", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincLfiscalDraveCreator", .caption = "DraveCreator", .pai = "miPrincLFiscal", .comando = DraveCreator(), .oculto = true},
    // ---- Conta&bilidade
    {.nome = "miPrincContabilidade", .caption = "Conta&bilidade", .pai = "", .comando = Submenu(), .hint = "Contabilidade"},
    {.nome = "miContabilidadeCadastros", .caption = "Cadastros", .pai = "miPrincContabilidade", .comando = Submenu()},
    {.nome = "miContabilidadePlanoContas", .caption = "Plano de Contas", .pai = "miContabilidadeCadastros", .comando = Irma("Ctb", "fmCtbPlanoContas")},
    {.nome = "miContabilidadeHistorico", .caption = "Históricos", .pai = "miContabilidadeCadastros", .comando = Irma("Ctb", "fmCtbHistorico")},
    {.nome = "miContabilidadeCCusto", .caption = "Centros de Custos", .pai = "miContabilidadeCadastros", .comando = Janela("TfmCentroCusto", ModoJanela::NovaCadaVez)},
    {.nome = "miContabilidadeMoeda", .caption = "Moedas", .pai = "miContabilidadeCadastros", .comando = Janela("TfmMoeda")},
    {.nome = "miContabilidadeEmpresa", .caption = "Empresas", .pai = "miContabilidadeCadastros", .comando = Janela("TfmEmpresaProcessada", ModoJanela::NovaModal)},
    {.nome = "miContabilidadeLcto", .caption = "Lançamentos", .pai = "miPrincContabilidade", .comando = Especial(&TfmPrincipal::miContabilidadeLctoClick)},
    {.nome = "miContabilidadeRelatoriosCtb", .caption = "Relatórios Contábeis", .pai = "miPrincContabilidade", .comando = RegraA(RegraRelatorio::Fiscal, AlvoIrma("Ctb", "fmCtbRelatoriosNovo"), AlvoIrma("Ctb", "fmCtbRelatorios"))},
    {.nome = "miContabilidadePesqLcto", .caption = "Pesquisa Lançamentos", .pai = "miPrincContabilidade", .comando = Pesquisa(RegistroPesquisa::CtbLancamento, "miContabilidadeLcto")},
    {.nome = "miContabilidadePesqLote", .caption = "Pesquisa Lotes", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbLancamentoLote")},
    {.nome = "miContabilidadePesqPlanoContas", .caption = "Pesquisa Plano de Contas", .pai = "miPrincContabilidade", .comando = Pesquisa(RegistroPesquisa::CtbConta, "miContabilidadePlanoContas")},
    {.nome = "miContabilidadeImpTermo", .caption = "Impressão de Termos", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbTermo")},
    {.nome = "miContabilidadeRotinaMensal", .caption = "Rotinas Contábeis", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbRotinaMensal")},
    {.nome = "miContabilidadeLalur", .caption = "Livro Apuração Lucro Real", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbLalur"), .oculto = true},
    {.nome = "miContabilidadeConciliaoBancaria", .caption = "Conciliação Bancária", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbConciliacaoBancaria")},
    {.nome = "miContabilidadeDLPAFatosContab", .caption = "DLPA/DMPL Cadastro de Fatos Contábeis", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbDLPAFatContab")},
    {.nome = "miContabilidadeDLPADemontracoes", .caption = "DLPA/DMPL Movimentos", .pai = "miPrincContabilidade", .comando = Irma("Ctb", "fmCtbDLPADemonstracao")},
    {.nome = "miPrincCtbDravePreviewLinha", .caption = "-", .pai = "miPrincContabilidade", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincCtbDravePreview", .caption = "DravePreview", .pai = "miPrincContabilidade", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincCtbDraveCreator", .caption = "DraveCreator", .pai = "miPrincContabilidade", .comando = DraveCreator(), .oculto = true},
    // ---- Patri&mônio
    {.nome = "miPrincPatrimonio", .caption = "Patri&mônio", .pai = "", .comando = Submenu(), .hint = "Patrimônio"},
    {.nome = "miPrincPatrimonioCad", .caption = "Cadastros", .pai = "miPrincPatrimonio", .comando = Submenu()},
    {.nome = "miPrincPatrimonioCadGrupo", .caption = "Grupo", .pai = "miPrincPatrimonioCad", .comando = Patrimonio(2)},
    {.nome = "miPrincPatrimonioCadEspecie", .caption = "Espécie", .pai = "miPrincPatrimonioCad", .comando = Patrimonio(0)},
    {.nome = "miPrincPatrimonioCadLocal", .caption = "Local", .pai = "miPrincPatrimonioCad", .comando = Patrimonio(1)},
    {.nome = "miPrincPatrimonioCadContasAF", .caption = "Contas do Ativo Fixo", .pai = "miPrincPatrimonioCad", .comando = Irma("Pat", "fmPatContasAtivoFixo")},
    {.nome = "miPrincPatrimonioCadPlantas", .caption = "Plantas para Seguro", .pai = "miPrincPatrimonioCad", .comando = Patrimonio(3)},
    {.nome = "miPrincPatrimonioCadApolice", .caption = "Apólice para Seguro", .pai = "miPrincPatrimonioCad", .comando = Irma("Pat", "fmPatApolice")},
    {.nome = "miPrincPatrimonioCadEmpresa", .caption = "Empresa", .pai = "miPrincPatrimonioCad", .comando = Janela("TfmEmpresaProcessada", ModoJanela::NovaModal)},
    {.nome = "miPrincPatrimonioTrans", .caption = "Transações", .pai = "miPrincPatrimonio", .comando = Submenu()},
    {.nome = "miPrincPatrimonioTransBaixa", .caption = "Baixa", .pai = "miPrincPatrimonioTrans", .comando = Irma("Pat", "fmPatTransacaoBaixa")},
    {.nome = "miPrincPatrimonioTransTransferencia", .caption = "Transferência", .pai = "miPrincPatrimonioTrans", .comando = Irma("Pat", "fmPatTransacaoTransferencia")},
    {.nome = "miPrincPatrimonioTransTransferenciaConta", .caption = "Transferência de Conta", .pai = "miPrincPatrimonioTrans", .comando = Irma("Pat", "fmPatTransacaoTransferenciaConta")},
    {.nome = "miPrincPatrimonioAtivoFixo", .caption = "Ativo Fixo", .pai = "miPrincPatrimonio", .comando = Irma("Pat", "fmPatAtivoFixo")},
    {.nome = "miPrincPatrimonioRazao", .caption = "Razão do Patrimônio", .pai = "miPrincPatrimonio", .comando = Irma("Pat", "fmPatRazao")},
    {.nome = "miPrincPatrimonioRazaoCalc", .caption = "Cálculo da Razão", .pai = "miPrincPatrimonio", .comando = Irma("Pat", "fmPatRazaoCalc")},
    {.nome = "miPrincPatrimonioRelTransacoes", .caption = "Relatórios de Transações", .pai = "miPrincPatrimonio", .comando = Irma("Pat", "fmPatTransacaoRelatorio")},
    {.nome = "miPrincPatrimonioRelatorios", .caption = "Relatórios Gerenciais", .pai = "miPrincPatrimonio", .comando = Irma("Pat", "fmPatRelatorios")},
    {.nome = "miPrincPatDravePreviewLinha", .caption = "-", .pai = "miPrincPatrimonio", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincPatDravePreview", .caption = "DravePreview", .pai = "miPrincPatrimonio", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincPatDraveCreator", .caption = "DraveCreator", .pai = "miPrincPatrimonio", .comando = DraveCreator(), .oculto = true},
    // ---- R&H
    {.nome = "miPrincRH", .caption = "R&H", .pai = "", .comando = Submenu(), .hint = "RH"},
    {.nome = "miPrincRHCad", .caption = "Cadastros", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHCadFunc", .caption = "&Funcionários", .pai = "miPrincRHCad", .comando = Irma("Fol", "fmFolFuncionario")},
    {.nome = "miPrincRHEvento", .caption = "&Eventos", .pai = "miPrincRHCad", .comando = Irma("Fol", "fmFolEvento")},
    {.nome = "miPrincRHCargo", .caption = "&Cargos", .pai = "miPrincRHCad", .comando = Irma("Fol", "fmFolCargo")},
    {.nome = "miPrincRHSind", .caption = "&Sindicatos", .pai = "miPrincRHCad", .comando = Irma("Fol", "fmFolSindicato")},
    {.nome = "miPrincRHEmpProc", .caption = "Empresas Processadas", .pai = "miPrincRHCad", .comando = Item("miPrincPatrimonioCadEmpresa")},
    {.nome = "miPrincRHVale", .caption = "Vale Transporte", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHItinerario", .caption = "&Itinerários", .pai = "miPrincRHVale", .comando = Irma("Fol", "fmFolIntinerario")},
    {.nome = "miPrincRHValeMov", .caption = "Movimento", .pai = "miPrincRHVale", .comando = Irma("Fol", "fmFolIntinerarioMov")},
    {.nome = "miPrincRHValeRel", .caption = "Relatórios Específicos", .pai = "miPrincRHVale", .comando = Irma("Fol", "fmFolItinerarioRel")},
    {.nome = "miPrincRHCartao", .caption = "Cartão Ponto", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHHor", .caption = "&Horários", .pai = "miPrincRHCartao", .comando = Irma("Fol", "fmFolHorario")},
    {.nome = "miPrincRHCartaoMov", .caption = "Movimento", .pai = "miPrincRHCartao", .comando = Irma("Fol", "fmFolCartaoMov")},
    {.nome = "miPrincRHCartaoColetor", .caption = "Coletor", .pai = "miPrincRHCartao", .comando = Irma("Fol", "fmFolCartaoCol")},
    {.nome = "miPrincRHCartaoRel", .caption = "Relatórios Específicos", .pai = "miPrincRHCartao", .comando = Irma("Fol", "fmFolCartaoRel")},
    {.nome = "miPrincRHManutencao", .caption = "Manutenção", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHAdtoCalc", .caption = "Cálculo de Adiantamento", .pai = "miPrincRHManutencao", .comando = Irma("Fol", "fmFolAdiantamentoCalc")},
    {.nome = "miPrincRHAdto", .caption = "Adiantamentos", .pai = "miPrincRHManutencao", .comando = Irma("Fol", "fmFolAdiantamento")},
    {.nome = "miPrincRHFolhaResgata", .caption = "Resgatar  Folha", .pai = "miPrincRHManutencao", .comando = Irma("Fol", "fmFolResgata")},
    {.nome = "miPrincRHFolha", .caption = "Emissão da Folha", .pai = "miPrincRHManutencao", .comando = Irma("Fol", "fmFolEventoVariavel")},
    {.nome = "miPrincRHEve", .caption = "Eventos Fixos", .pai = "miPrincRH", .comando = Irma("Fol", "fmFolEventoFixo"), .oculto = true},
    {.nome = "miPrincRHGestao", .caption = "Gestão de Pessoas", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHCand", .caption = "&Candidatos", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolCandidato")},
    {.nome = "miPrincRHCurso", .caption = "C&ursos e Disciplinas", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolCurso")},
    {.nome = "miPrincRHFaculdade", .caption = "&Instituições de Ensino", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolFaculdade")},
    {.nome = "miPrincRHTreinamento", .caption = "&Treinamentos", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolTreinamento")},
    {.nome = "miPrincRHEntrevistas", .caption = "&Entrevistas", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolEntrevista")},
    {.nome = "miPrincRHCaracteristicas", .caption = "Características &Pessoais", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolCaracteristica")},
    {.nome = "miPrincRHSelecao", .caption = "&Seleção de Candidato", .pai = "miPrincRHGestao", .comando = Irma("Fol", "fmFolCandidatoSelecao")},
    {.nome = "miPrincRHOutRel", .caption = "Outros Relatórios", .pai = "miPrincRH", .comando = Irma("Fol", "fmFolRelatorios")},
    {.nome = "miPrincRHOutOpc", .caption = "Outras Opções", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHOutOpcRea", .caption = "Reajuste Salário", .pai = "miPrincRHOutOpc", .comando = Irma("Fol", "fmFolReajuste")},
    {.nome = "miPrincRHDravePreviewLinha", .caption = "-", .pai = "miPrincRH", .comando = Submenu()},
    {.nome = "miPrincRHDravePreview", .caption = "DravePreview", .pai = "miPrincRH", .comando = DravePreview(), .oculto = true},
    {.nome = "miPrincRHDraveCreator", .caption = "DraveCreator", .pai = "miPrincRH", .comando = DraveCreator(), .oculto = true},
    // ---- Loja Virtual
    {.nome = "miPrincLojaVirtual", .caption = "Loja Virtual", .pai = "", .comando = Submenu(), .oculto = true},
    {.nome = "miPrincLojaVirtualEmbFrete", .caption = "Embalagem Frete", .pai = "miPrincLojaVirtual", .comando = Irma("Out", "fmProdutoEmbalagem")},
    {.nome = "miPrincLojaVirtualDescCarac", .caption = "Cadastro de Descrições", .pai = "miPrincLojaVirtual", .comando = Irma("Out", "fmProdutoDescricoes")},
    {.nome = "miPrincLojaVirtualBanners", .caption = "Banners", .pai = "miPrincLojaVirtual", .comando = Irma("Out", "fmCadBanners")},
    // ---- &Outros
    {.nome = "miPrincOutros", .caption = "&Outros", .pai = "", .comando = Submenu()},
    {.nome = "miPrincOutroBancoDados", .caption = "Ba&nco de Dados", .pai = "miPrincOutros", .comando = Janela("TfmCaminhoDB", ModoJanela::ModalLiberada)},
    {.nome = "miPrincOutroUsuarios", .caption = "&Usuários", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miPrincOutroUsuariosClick)},
    {.nome = "miPrincOutroTarefa", .caption = "Controle de &Tarefas", .pai = "miPrincOutros", .comando = Janela("TfmControleTarefas", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincOutroDados", .caption = "&Dados da Empresa", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miPrincOutroDadosClick)},
    {.nome = "miPrincOutroBanco", .caption = "&Bancos", .pai = "miPrincOutros", .comando = Janela("TfmBanco")},
    {.nome = "CartaCorreo2", .caption = "Carta &Correção", .pai = "miPrincOutros", .comando = Janela("TfmCartaCorrecao", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincOutrosCentroCusto", .caption = "C&entros de Custo", .pai = "miPrincOutros", .comando = Janela("TfmCentroCusto", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincOutroCidade", .caption = "C&idades", .pai = "miPrincOutros", .comando = Janela("TfmCidade")},
    {.nome = "miPrincOutroContato", .caption = "C&ontatos", .pai = "miPrincOutros", .comando = Submenu()},
    {.nome = "miPrincOutroContatoCad", .caption = "&Cadastro", .pai = "miPrincOutroContato", .comando = Janela("TfmAniversariantes", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincOutroContatoRel", .caption = "&Relatório", .pai = "miPrincOutroContato", .comando = Janela("TfmAniversariantesRelPeriodo", ModoJanela::NovaCadaVez)},
    {.nome = "miPrincOutroContatoVisita", .caption = "&Visitas", .pai = "miPrincOutroContato", .comando = Irma("Out", "fmClienteContatoVisita")},
    {.nome = "miPrincOutroGeral", .caption = "Geral", .pai = "miPrincOutros", .comando = Submenu()},
    {.nome = "miPrincOutroFormula", .caption = "Fórmulas", .pai = "miPrincOutroGeral", .comando = Irma("Out", "fmFormula")},
    {.nome = "miPrincOutroCalculadora", .caption = "C&alculadora", .pai = "miPrincOutroGeral", .comando = Especial(&TfmPrincipal::miPrincOutroCalculadoraClick)},
    {.nome = "miPrincOutroFeriado", .caption = "Feriados", .pai = "miPrincOutroGeral", .comando = Especial(&TfmPrincipal::miPrincOutroFeriadoClick)},
    {.nome = "miPrincOutroSchedule", .caption = "DV Schedule", .pai = "miPrincOutroGeral", .comando = Irma("Age", "fmDVSchedule")},
    {.nome = "miPrincOutroCepCidade", .caption = "CEP - Cidades", .pai = "miPrincOutroGeral", .comando = Irma("Cep", "fmCepCidade")},
    {.nome = "miPrincOutroCepBairro", .caption = "CEP - Bairros", .pai = "miPrincOutroGeral", .comando = Irma("Cep", "fmCepBairro")},
    {.nome = "miPrincOutroCepRua", .caption = "CEP - Ruas", .pai = "miPrincOutroGeral", .comando = Irma("Cep", "fmCepRua")},
    {.nome = "miPrincOutroCepCadIntervalos", .caption = "CEP - Cadastro Intervalos", .pai = "miPrincOutroGeral", .comando = Irma("Out", "fmCadIntervaloCep")},
    {.nome = "miPrincOutroCepConsIntervalo", .caption = "CEP - Consulta Intervalos", .pai = "miPrincOutroGeral", .comando = Irma("Out", "fmCadValorServicos")},
    {.nome = "miPrincOutroBanners", .caption = "Banners", .pai = "miPrincOutroGeral", .comando = Irma("Out", "fmCadBanners")},
    {.nome = "miPrincOutroDesconectar", .caption = "Desconectar", .pai = "miPrincOutroGeral", .comando = Especial(&TfmPrincipal::ttDesconectaClick)},
    {.nome = "miPrincOutroConectar", .caption = "Conectar", .pai = "miPrincOutroGeral", .comando = Especial(&TfmPrincipal::ttConectaClick)},
    {.nome = "miPrincRodalvo", .caption = "Zuzi Riruzur", .pai = "miPrincOutros", .comando = Irma("Aut", "fmRodalvo"), .oculto = true},
    {.nome = "miPrincOutroEmailAuto", .caption = "Mala Direta Eletrônica", .pai = "miPrincOutros", .comando = Irma("Out", "fmEmailAutomatico")},
    {.nome = "miPrincOutroMensagem", .caption = "Mensag&em", .pai = "miPrincOutros", .comando = Janela("TfmMensagem")},
    {.nome = "miPrincOutroCEP", .caption = "&Pesquisa de CEP", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miPrincOutroCEPClick)},
    {.nome = "miOutrosMoedas", .caption = "&Moedas", .pai = "miPrincOutros", .comando = Janela("TfmMoeda")},
    {.nome = "miPrincOutroVeiculo", .caption = "Veículos e Equipamentos", .pai = "miPrincOutros", .comando = Submenu()},
    {.nome = "miPrincOutroVeiculoCad", .caption = "C&adastro", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeiculo")},
    {.nome = "miPrincOutroVeiculoPMC", .caption = "&PMC", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmPMC")},
    {.nome = "miPrincOutroVeiculoCont", .caption = "&Container", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmContainer")},
    {.nome = "miPrincOutroVeiculoItemVer", .caption = "&Itens de Verificação", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmItemVerificacao")},
    {.nome = "miVeicPosicao", .caption = "Posição", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicPosicao"), .oculto = true},
    {.nome = "miVeicDimensao", .caption = "Dimensão", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicDimensao"), .oculto = true},
    {.nome = "miVeicMarca", .caption = "Marca", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicMarca")},
    {.nome = "miVeicModelo", .caption = "Modelo", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicModelo")},
    {.nome = "miVeicPneu", .caption = "Pneu", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicPneu"), .oculto = true},
    {.nome = "miVeicConserto", .caption = "Conserto", .pai = "miPrincOutroVeiculo", .comando = Irma("Out", "fmVeicConserto"), .oculto = true},
    {.nome = "miPrincOutroRecibo", .caption = "&Recibos", .pai = "miPrincOutros", .comando = Irma("Cxa", "fmRecibo")},
    {.nome = "miPrincOutroConfiguraImpresso", .caption = "Configurações de Impressão", .pai = "miPrincOutros", .comando = Submenu()},
    {.nome = "miPrincFaturamentoOutrosPedidoPersonal", .caption = "Configurar Pedido de Venda Personalizado", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(5, "Atualizacao01032004")},
    {.nome = "miPrincFaturamentoOutrosPedidoPersonal2Via", .caption = "Configurar 2º Via Pedido de Venda", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(12, "Atualizacao18012005")},
    {.nome = "miPrincFaturamentoOutrosOrcamento", .caption = "Configurar Orçamento Personalizado", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(6, "Atualizacao01032004")},
    {.nome = "miPrincOutrosConfiguraOC", .caption = "Configurar Ordem de Compra Personalizada", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(7, "Atualizacao07062004")},
    {.nome = "miPrincOutrosConfiguraCompOC", .caption = "Configurar Comprovante de Ordem de Compra", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(8, "Atualizacao07062004")},
    {.nome = "miPrincOutrosConfiguraOS", .caption = "Configurar Ordem de Serviço", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(20, passosOS)},
    {.nome = "miPrincOutrosConfiguraOSVia2", .caption = "Configurar 2º Via Ordem de Serviço ", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(21, passosOS)},
    {.nome = "miPrincOutrosConfiguraOSInterna", .caption = "Configurar Ordem de Serviço Interna", .pai = "miPrincOutroConfiguraImpresso", .comando = Impressao(22, passosOS)},
    {.nome = "miPrincOutroImpressora", .caption = "Impre&ssoras", .pai = "miPrincOutroConfiguraImpresso", .comando = Especial(&TfmPrincipal::miPrincOutroImpressoraClick)},
    {.nome = "miPrincOutroVisualiza", .caption = "&Visualizador de Relatórios", .pai = "miPrincOutroConfiguraImpresso", .comando = Especial(&TfmPrincipal::miPrincOutroVisualizaClick)},
    {.nome = "miPrincOutroBackup", .caption = "Backup em Disco", .pai = "miPrincOutros", .comando = Janela("TfmBackup")},
    {.nome = "miPrincOutroMenutencao", .caption = "Manutenção dos Dados", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miPrincOutroMenutencaoClick)},
    {.nome = "miAtTab", .caption = "Atualizar Tabelas", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miAtTabClick)},
    {.nome = "miPrincOutroDraveCreator", .caption = "DraveCreator", .pai = "miPrincOutros", .comando = Programa("Dravecreator.exe")},
    {.nome = "miPrincOutroDravePr", .caption = "DravePreview", .pai = "miPrincOutros", .comando = Programa("DravePreview.exe")},
    {.nome = "miPrincOutroPesqDravePr", .caption = "Pesquisa do DravePreview", .pai = "miPrincOutros", .comando = Especial(&TfmPrincipal::miPrincOutroPesqDravePrClick)},
    {.nome = "miPrincOutroMorvantoMessage", .caption = "Morvanto SMS", .pai = "miPrincOutros", .comando = Submenu()},
    {.nome = "miPrincOutrosMorMessage", .caption = "MorMessage", .pai = "miPrincOutroMorvantoMessage", .comando = Programa("MorMessage.exe")},
    {.nome = "miPrincOutrosMorAgent", .caption = "MorAgent", .pai = "miPrincOutroMorvantoMessage", .comando = Programa("MorAgent.exe")},
    {.nome = "miPrincOutrosMorAgendaSMS", .caption = "Agenda SMS Morvanto 3", .pai = "miPrincOutroMorvantoMessage", .comando = Irma("Out", "fmSMSAgenda")},
    // ---- &Ajuda
    {.nome = "miPrincAjuda1", .caption = "&Ajuda", .pai = "", .comando = Submenu()},
    {.nome = "miAjudaAcessoRemoto", .caption = "Acesso Remoto", .pai = "miPrincAjuda1", .comando = Especial(&TfmPrincipal::miAjudaAcessoRemotoClick)},
    {.nome = "MiBaixarUltimaVersao", .caption = "Baixar Última Versão", .pai = "miPrincAjuda1", .comando = Janela("TfmAtualizaEstacao", ModoJanela::PrimeiroUsoModal)},
    {.nome = "miAjudaConteudo", .caption = "Conteúdo e Índice", .pai = "miPrincAjuda1", .comando = Especial(&TfmPrincipal::miAjudaConteudoClick)},
    {.nome = "Sugestes1", .caption = "Sugestão On-Line", .pai = "miPrincAjuda1", .comando = Especial(&TfmPrincipal::Sugestes1Click)},
    {.nome = "miAjudaSuporte", .caption = "Suporte On-Line", .pai = "miPrincAjuda1", .comando = Especial(&TfmPrincipal::miAjudaSuporteClick)},
    {.nome = "miAjudaDravento", .caption = "Dravento na Internet", .pai = "miPrincAjuda1", .comando = Especial(&TfmPrincipal::miAjudaDraventoClick)},
    {.nome = "miAjudaSobre", .caption = "Sobre o Morvanto 3", .pai = "miPrincAjuda1", .comando = Janela("TfmSobre", ModoJanela::ModalLiberada)},
    };
    // Callers get the one static vector, not a copy, and some keep pointers into it: ItemDaTabela
    // in its index and PreencherMenuPrincipal in every click. Returning by value, or letting the
    // vector grow after the first call, would leave those pointers dangling. The state of the
    // running menu, such as an item shown later, belongs in the window's menu model and never
    // here.
    return tabela;
}
