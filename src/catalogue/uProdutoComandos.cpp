// The handlers of the simplified and the characteristic-tree product registers: the life cycle, the pages the
// company parameters show, the verbs, the next code, the prices, the copies, the pictures, the descriptions,
// the satellite tabs and the keys. The controls are found by their names in the window's form; a page copied
// for the tree's variant carries the suffix "Filho" and acts on quProdutosCaract.
#include "catalogue/uProdutoComandos.h"
#include "catalogue/uPrecoInternacional.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "catalogue/uProdutoInterno.h"
#include "admin/dmAdmin.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBTreeView.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "products/uDmUG.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "search/uFormDinamica.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutos.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

using namespace cadprod;

// One table for the whole program, built on the first call, so code may fill it during static
// initialisation in any order. An entry may be empty, and the handlers here test each function
// before calling it.
GanchosArvoreCaracteristica& GanchosArvore()
{
    static GanchosArvoreCaracteristica g;
    return g;
}

namespace {

using J = TipoJanelaProduto;

// ---------------------------------------------------------------- the pages the parameters decide
// When a row is applied: before the saved layout, after it (creation), at every activation.
enum class Passo { AntesLayout, DepoisLayout, Ativacao };
// One page under one condition at one step. A page may have several rows: in the simplified window
// tsImagem is hidden before the layout and decided again at each activation by chave::imagens.
struct RegraAba {
    const char* aba;
    Condicao quando;           // empty: always; nunca: never
    Passo passo;
    bool soOculta = false;     // the page is only hidden when the condition fails
};
// Asks for a PRGRADE value but lists none that would satisfy it, so the condition cannot hold.
const Condicao nunca{{{{"PRGRADE", {}}}}};

// A row applied before the layout sets a starting state that the saved layout may change; a row
// applied after it overrides the layout. Moving a row between steps therefore changes whether a
// stored layout can bring the page back.
const std::vector<RegraAba>& AbasSimplificado()
{
    static const std::vector<RegraAba> r{
        {"tsFornecedores", nunca, Passo::AntesLayout},
        {"tsEstoque", nunca, Passo::AntesLayout},
        {"tsInfo", nunca, Passo::AntesLayout},
        {"tsDescAlt", nunca, Passo::AntesLayout},
        {"tsGrupoSimilar", nunca, Passo::AntesLayout},
        {"tsProducao", nunca, Passo::AntesLayout},
        {"tsAplicacao", nunca, Passo::AntesLayout},
        {"tsSimilaridade", nunca, Passo::AntesLayout},
        {"tsContabil", nunca, Passo::AntesLayout},
        {"tsCaracteristicaPadrao", nunca, Passo::AntesLayout},
        {"tsCaracteristicaManual", nunca, Passo::AntesLayout},
        {"tsImagem", nunca, Passo::AntesLayout},
        {"tsConfiguracao", chave::equipamento, Passo::AntesLayout},
        {"tsInternet", chave::internet, Passo::AntesLayout},
        {"TsCategorias", chave::internet, Passo::AntesLayout},
        {"tsNumerosSerie", chave::equipamento, Passo::DepoisLayout},
        {"tsPrecoInternacional", {{{{"PRPRECOINT", {"S", "2"}}}}}, Passo::DepoisLayout},
        {"tsFaixaPreco", chave::faixaPreco, Passo::DepoisLayout},
        {"tsImagem", chave::imagens, Passo::Ativacao},
        {"tsCaracteristicaPadrao", chave::internet, Passo::Ativacao, true},
        {"tsCaracteristicaManual", chave::internet, Passo::Ativacao, true},
    };
    return r;
}

// The pages ending in "Filho" sit in the nested tab set and not in pcProduto; AplicaAbas finds the
// right owner, so both kinds can stand in one table.
const std::vector<RegraAba>& AbasArvore()
{
    static const std::vector<RegraAba> r{
        {"tsConfiguracao", chave::equipamento, Passo::AntesLayout},
        {"tsInternetFilho", chave::internet, Passo::AntesLayout},
        {"TsCategoriasFilho", chave::internet, Passo::AntesLayout},
        {"tsAplicacao", chave::aplicacao, Passo::DepoisLayout},
        {"tsSimilaridade", chave::aplicacao, Passo::DepoisLayout},
        {"tsFaixaPreco", chave::faixaPreco, Passo::DepoisLayout},
        {"tsImagem", chave::imagens, Passo::Ativacao},
        {"tsImagemFilho", chave::imagens, Passo::Ativacao},
        {"tsCaracteristicaPadraoFilho", chave::internet, Passo::Ativacao, true},
        {"tsCaracteristicaManualFilho", chave::internet, Passo::Ativacao, true},
    };
    return r;
}

// ---------------------------------------------------------------- captions that open other registers
struct LinkLegenda {
    // Either item is filled, and the click runs that menu item, or pacote and janela are, and the
    // click shows that window. Liga tests item first and skips the soArvore rows in the simplified
    // window.
    const char* legenda;
    bool soArvore;
    const char* item;        // the main window's item, or
    const char* pacote;      // the package and window
    const char* janela;
};
const LinkLegenda kLinks[] = {
    {"laMaisOpcoes", false, nullptr, "Prd", "fmProdutoUnidadeMedida"},
    {"laGrupo", true, "miPrincProdutosCadGrupo", nullptr, nullptr},
    {"laColecao", true, "miPrincProdutosCadColecao", nullptr, nullptr},
    {"laLocalizacao", true, "miPrincProdutosCadLocal", nullptr, nullptr},
    {"laConfiguracaoTipo", false, "miPrincProdutosCadTipo", nullptr, nullptr},
    {"laTipoInfo", false, "miPrincProdutosCadTipo", nullptr, nullptr},
    {"laConfiguracaoModelo", false, "miVeicModelo", nullptr, nullptr},
    {"laConfiguracaoEspecificacao", false, "miVeicModelo", nullptr, nullptr},
    {"laComissao", true, nullptr, "Out", "fmProdutoVendedor"},
    {"Label116", false, nullptr, "Prd", "fmProdutoTipo"},
    {"Label117", false, nullptr, "Out", "fmVeicModelo"},
    {"laListaPreco", false, nullptr, "Prd", "fmProdutoListaPreco"},
};

// The general searches that fill one product column: button, kind, the result's columns, the column filled.
struct PesquisaColuna {
    // The kind is a function called at the click, not a value fixed at start-up. Of the three
    // results asked for, Liga writes just the first, the one named by r1, into the product column.
    const char* botao;
    int (*tipo)();
    const char *r1, *r2, *r3;
    const char* coluna;
};
const PesquisaColuna kPesquisasColuna[] = {
    {"sbPesqGrupo", &TipoPesquisaGrupo, "CODIGO", "DESCRICAO", "CODIGO", "GRUPO"},
    {"sbPesqColecao", [] { return int(tpColecao); }, "codigo", "descricao", "descricao", "COD_EMB_COLECAO"},
    {"sbMensagem", [] { return int(tpMensagem); }, "CODIGO", "mensagem_1", "DESCRICAO", "MGCODIGO"},
    {"sbPesqSubGrupo", &TipoPesquisaSubGrupo, "CODIGO", "DESCRICAO", "CODIGO", "GRCODIGOSUBGRUPO"},
    {"SbPesqContaFluxo", [] { return int(tpCXConta); }, "conta", "descricao", "conta", "XCCODIGO"},
    {"sbPesqMoedaInt", [] { return int(tpMoeda); }, "moeda", "", "", "MOMOEDA"},
};

// The information notices of the production captions.
const char* const kAvisoComposicao =
    "Este custo refere-se ao somatório dos custos calculados em cada matéria-prima inserida no programa de "
    "composição  da produção.";
const char* const kAvisoPesoComposicao =
    "Este peso é calculado com base nas matérias primas inseridas no programa de composição da produção desse item, "
    "e o seguinte  cálculo é efetuados: \r- Somatório da Quantidade multiplicada pelo % de Cálculo \rO % de cálculo "
    "é usado para casos em que no processo de produção há perda ou acréscimo de massa da matéria prima ";
const char* const kAvisoCustoUnitario =
    "O custo unitário de composição pode ser calculado de três formas:\r1º) Caso a origem do produto for \"2 - "
    "PRODUTO ACABADO PRODUZIDO\" e o nº de volumes for maior que zero, o custo unitário de produção será o Custo da "
    "Composição dividido pelo Nº de Volumes;\r2º) Caso o parâmetro nos dados da empresa esteja para dividir o valor "
    "da composição pelo peso, e o peso for maior que zero, o custo unitário de produção será o Custo da Composição "
    "dividido pelo Peso Líquido; 3º) Caso não se encaixe em nenhum dos casos, o custo unitário de produção será o "
    "Custo da Composição. ";
const char* const kAvisoFases =
    "Este custo refere-se ao somatório dos custos calculados em cada processo/CC/fase inserida no programa de "
    "fases  da produção.";
const char* const kAvisoAdministrativo =
    "Este custo é o resultado da multiplicação do custo das fases pelo valor médio do centro de custo de código "
    "\"1\", que deve  conter um índice de custo administrativo de produção\rO centro de custo de código \"1\" é "
    "reservado para Custos Administrativos";
// caption text → notice
const std::pair<const char*, const char*> kAvisosProducao[] = {
    {"Custo da Composição ", kAvisoComposicao},      {"Peso Líquido", kAvisoPesoComposicao},
    {"Custo Unitário da Composição", kAvisoCustoUnitario}, {"Ponto de Reposição", kAvisoCustoUnitario},
    {"% Quebra", kAvisoCustoUnitario},               {"Custo das Fases  ", kAvisoFases},
    {"Custo Administrativo", kAvisoAdministrativo},  {"Custo MDO (Hora/Homem)", kAvisoAdministrativo},
    {"Tempo Total", kAvisoAdministrativo},
};

// The captions of the international price that run it without a question.
const char* const kLegendasPrecoInternacional[] = {"laCMVMoeda",       "laCustoBrasilMoeda", "laCustoBrasilFOBMoeda",
                                                    "laCustoBrasilDescricao", "laCustoBrasilFOB", "laCustoBrasil",
                                                    "laCMVMoedaTaxa",   "laPrecoEspecialTaxa"};
// The captions of the price tabs that show a history straight away (tree window).
const std::pair<const char*, const char*> kLegendasHistorico[] = {
    {"Label71", "PRCUSTOMEDIO"}, {"Label14", "PRCMV"}, {"Label87", "PRPRECOEQUILIBRIO"}};

// Added to a control's name to reach its twin on the variant's page, as SBBal and SBBalFilho.
// Passing an empty suffix makes the same code act on the product's page.
const QString kSufixoVariante = QStringLiteral("Filho");

// The statements of the registers' own rules (every value bound).
// Only codes made of the letter and digits count: a code like "INOX01" would make the cast fail.
const char* const kSqlItem = "select max(cast(substring(codigo from 2 for 11) as integer)) from ACEC1101 "
                             "where codigo similar to 'I[0-9]+'";
// The greatest integration code made only of digits, as a number: a text maximum puts "9" above "120".
const char* const kSqlIntegracao = "select max(cast(PRCODIGOINTEGRACAO as double precision)) from ACEC1101 "
                                   "where PRCODIGOINTEGRACAO similar to '[0-9]+' and char_length(PRCODIGOINTEGRACAO) <= 15";
// Selects the whole row because the import copies column by column from it, whatever columns the
// table has.
const char* const kSqlOrigem = "Select * from acec1101 where codigo = :CODIGO";
// Asked before a category is added, so that a product does not get the same one twice.
const char* const kSqlCategoria = "select count(*) from ACEC11CATPR where PRCODIGO = :PRODUTO and CATCODIGO = :CATEGORIA";
// The first serial number in NSCODIGO order, which Composicao passes on with the product code.
const char* const kSqlPrimeiraSerie = "select first 1 NSNUMERO from AUGC50NS where PRCODIGO = :PRODUTO order by NSCODIGO";
// Touches just the similarity rows of this product that still hold the old code; rows with another
// manufacturer's code keep it.
const char* const kSqlRenomeiaSimilar = " update ACEC11PRPR sim \r set sim.prprcodigofabricante = :NOVO\r"
                                        " where sim.prcodigo = :PRODUTO\r and sim.prprcodigofabricante = :ANTIGO";
// Column names cannot be bound, so the list is concatenated, while the values go in as parameters.
// The list must leave out PRODUTO: it is added at the end to receive :DESTINO, and naming it twice
// would make the insert fail. The inner select keeps the suppliers of type :TIPO.
QString SqlCopiaFornecedores(const QString& colunas)
{
    return "insert into AUGM2101 ( " + colunas + ", PRODUTO ) Select " + colunas +
           ", :DESTINO  from AUGM2101 rel WHERE REL.PRODUTO = :ORIGEM  and REL.fornecedor IN "
           "(SELECT FO.FCOD from augc0501 fo where fo.fTipo = :TIPO and fo.fCod = rel.fornecedor  )  ";
}
// The same pattern for the composition: every copied row keeps its columns except PRCODIGO, which
// takes :DESTINO. The caller must therefore exclude PRCODIGO from colunas.
QString SqlCopiaComposicao(const QString& colunas)
{
    return "insert into AGPC03CM ( " + colunas + ", PRCODIGO ) Select " + colunas +
           ", :DESTINO from AGPC03CM  WHERE PRCODIGO = :ORIGEM";
}

// The list is built inside the lambda and not at registration, because the two copy statements
// need dmGlobal to read the table's columns and it need not exist during static initialisation.
const RegistroInstrucoes instrucoesRegistros{"TfmProdutoSimplificado/TfmProdutoArvoreCaracteristica", [] {
    return QStringList{kSqlItem, kSqlIntegracao, kSqlOrigem, kSqlCategoria, kSqlPrimeiraSerie, kSqlRenomeiaSimilar,
                       SqlCopiaFornecedores(dmGlobal->RetornarCamposVariosExceto("AUGM2101", ", ", {"PRODUTO"})),
                       SqlCopiaComposicao(dmGlobal->RetornarCamposVariosExceto("AGPC03CM", ",", {"PRCODIGO"}))};
}};

// Any state other than browse counts, so a record being inserted is also "in edit". A closed
// dataset answers false.
bool Editando(const db::DataSet& ds) { return ds.Active() && ds.State() != db::DataSetState::dsBrowse; }

} // namespace

// ---------------------------------------------------------------- the window's state
struct TProdutoComandos::Impl {
    using Observador = cadprod::ObservadorConjunto;
    // The callbacks given to these observers capture the command object, which owns them through
    // this structure.
    Observador observadorProdutos, observadorFoto, observadorVariante;
    bool ativo = false;
    // Set by Fecha before it cancels and closes the datasets. The observers test it, so those last
    // changes do not run the display rules on a closing window.
    bool fechando = false;
    bool ocupado = false;             // the workers' busy flag of the tree window
    // The tab signal reports just the new page. This remembers the one being left, whose pending
    // rows AbaMudou saves or cancels.
    QWidget* abaAnterior = nullptr;
    // The currency whose description is on screen. The product observer fires often, and comparing
    // with this value avoids a database read each time.
    QString moedaLembrada;
    int leiturasMoeda = 0;            // how often the currency's description was read
    std::unique_ptr<db::Query> quCEST;
    cadprod::ListasAplicacao aplicacao;
    QString codigoFornecedorLembrado;  // the supplier's code shown when the user clicked its field
    cadprod::DescricoesPadrao descricoes;
    // Separate sets for the product's page and the variant's page, each with its own controls and
    // picture, although both read the same photo dataset.
    cadprod::ImagensProduto imagens, imagensVariante;
    // Not owned: both pointers refer to shared datasets that CarregarCategorias looks up by name.
    // They stay null until it has run, which is why CategoriaDblClick tests before using them.
    db::DataSet* categorias = nullptr;
    db::DataSet* categoriasProduto = nullptr;
    QTimer tmrCarregar;
};

TProdutoComandos::TProdutoComandos(ui::Form& janela, TipoJanelaProduto tipo)
    : janela_(janela), tipo_(tipo), d(std::make_unique<Impl>())
{
}

// Defined here, where Impl is complete; the unique_ptr could not delete it from the header.
TProdutoComandos::~TProdutoComandos() = default;

int TProdutoComandos::LeiturasMoeda() const { return d->leiturasMoeda; }

const QImage& TProdutoComandos::ImagemMostrada(bool variante) const
{
    return (variante ? d->imagensVariante : d->imagens).imagem;
}

QString TProdutoComandos::Rotina(const char* handler) const
{
    // Names the handler after the window in use, for example "TfmProdutoSimplificado.bbnovoClick",
    // so traces and error reports tell the two windows apart although they share this code.
    return QString(Arvore() ? "TfmProdutoArvoreCaracteristica." : "TfmProdutoSimplificado.") + handler;
}

// Gives null when the form has no control of that name. The handlers rely on this: they test the
// pointer and skip what one of the two windows lacks.
QWidget* TProdutoComandos::Controle(const QString& nome) const { return janela_.findChild<QWidget*>(nome); }

// Unlike Controle, this has no null case: a form using these commands must contain a tab widget
// named pcProduto.
QTabWidget& TProdutoComandos::Abas() const { return *janela_.findChild<QTabWidget*>("pcProduto"); }

db::Query& TProdutoComandos::Produto() const { return P().quProdutos; }

// Needs DmUG to exist. Callers that can run without it test the pointer first, as CodigoVariante
// and Salvar do.
db::Query& TProdutoComandos::Variante() const { return DmUG->quProdutosCaract; }

QString TProdutoComandos::CodigoProduto() const { return CodigoAtual(); }

// Empty in the simplified window, without DmUG, and when the variant dataset is closed or has no
// row. Handlers can therefore call it in any state and treat an empty code as "no variant
// selected".
QString TProdutoComandos::CodigoVariante() const
{
    if (!Arvore() || !DmUG)
        return {};
    const db::Query& v = Variante();
    return v.Active() && !v.IsEmpty() ? v.FieldByName("CODIGO").AsString().trimmed() : QString();
}

// ---------------------------------------------------------------- creation
namespace {

// Applies the rows of one step, in table order. A page the form does not have, or that belongs to
// neither tab set, is skipped, so a row may name an optional page.
void AplicaAbas(QWidget& janela, QTabWidget& abas, const std::vector<RegraAba>& regras, Passo passo)
{
    for (const RegraAba& r : regras) {
        if (r.passo != passo)
            continue;
        auto* pagina = janela.findChild<QWidget*>(r.aba);
        if (!pagina)
            continue;
        // a page of the tree's variant lives in the nested tab set
        QTabWidget* dona = &abas;
        if (abas.indexOf(pagina) < 0)
            if (auto* aninhada = janela.findChild<QTabWidget*>("PcMultiplaCaract"))
                dona = aninhada;
        const int i = dona->indexOf(pagina);
        if (i < 0)
            continue;
        const bool mostra = Vale(r.quando);
        // With soOculta a holding condition changes nothing, so a page hidden for another reason
        // stays hidden; a failing one hides it. Without soOculta the condition sets the visibility
        // both ways.
        if (!r.soOculta || !mostra)
            dona->setTabVisible(i, mostra);
    }
}

void AbreSeFechadoComando(db::DataSet* ds)
{
    // An open dataset is left alone and so keeps its rows and its current position.
    if (ds && !ds->Active())
        ds->Open();
}

} // namespace

// Prepares the window once, in a fixed order: lists and field binding, page rules around the saved
// layout, differences between the two windows, then observers and handlers. The events come last
// so that nothing done while building the window is taken for a user's action.
void TProdutoComandos::Cria()
{
    TraceScope t("[" + Rotina("FormCreate") + "]");
    TdmProdutos& p = P();
    TdmParceiros& parc = *dmParceiros;
    PreencheListasEGrades(janela_);
    d->ocupado = false;
    QList<db::DataSet*> conjuntos{&p.quProdutos,  &p.quGrupo,     &p.quColecao,  &p.quUnMed,    &p.quProdLocal,
                                  &p.quFabricante, &p.tbProdTipo, &p.quProdXForn, &p.quProdDesc, &p.quProdGru,
                                  &p.quProdAplic, &p.quProdSim,   &p.quProdCli,   &p.quProdDescManual,
                                  &p.quPesqGrupo, &parc.quFornecedor, &parc.quFoto, &parc.quVeicModPesq,
                                  &parc.quPrestLinha};
    // The fiscal and variant modules may be missing. Their datasets must join the list before
    // BindFields, which receives it in a single call.
    if (dmFiscal())
        conjuntos << &dmFiscal()->quNSProduto;
    if (DmUG)
        conjuntos << &DmUG->quProdutosCaract << &DmUG->QuSubGrupo;
    janela_.BindFields(conjuntos);
    const auto& regras = Arvore() ? AbasArvore() : AbasSimplificado();
    // Gives the pages their starting state, which the layout loaded next may change.
    AplicaAbas(janela_, Abas(), regras, Passo::AntesLayout);
    // a saved layout may show, hide or move anything
    dmGlobal->CarregarConfiguracaoJanela(&janela_, bModoDraveControlAtivo, false);
    // Runs after the layout so that a page excluded by a company parameter stays hidden even if
    // the stored layout shows it.
    AplicaAbas(janela_, Abas(), regras, Passo::DepoisLayout);
    // In the tree window with equipment, the description is locked. Unless PRCADASTRO is "5", the
    // location controls also give way to the two cost-increase controls of the variant's page.
    if (Arvore() && Vale(chave::equipamento)) {
        if (QWidget* w = Controle("dbedDescricao"))
            w->setEnabled(false);
        if (Param("PRCADASTRO") != "5") {
            for (const char* n : {"dblcLocalizacao", "laLocalizacao", "bbPesqLocal"})
                if (QWidget* w = Controle(n))
                    w->setVisible(false);
            for (const char* n : {"laCustoAcrescimoFilho", "dbedCustoAcrescimoFilho"})
                if (QWidget* w = Controle(n))
                    w->setVisible(true);
        }
    }
    // The rules and the layout may have hidden the current page, so the window starts on the first
    // one still visible.
    ui::ShowFirstVisibleTab(Abas());
    // The list shows MARCA while its key stays CODIGO, so the value stored in the product is the
    // same kind of code under either caption.
    if (Arvore() && Param("PRMARCA") == "S") {
        if (auto* l = qobject_cast<QLabel*>(Controle("laColecao")))
            l->setText("Marca");
        if (QWidget* w = Controle("dblcColecao"))
            w->setProperty("listField", "MARCA");
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(Controle("dblcColecao")))
            l->SetListSource(&p.quColecao, "CODIGO", "MARCA");
    }
    // the grids' layouts
    for (const char* g : {"dbgdProdutoDescAlt", "dbgdProdutoFornecedores"})
        if (auto* grade = janela_.findChild<ui::DBGrid*>(g); grade && (!Arvore() || QString(g) != "dbgdProdutoDescAlt"))
            SalvarConfiguracaoDBGridComNome(*grade, true, g);
    // These two grid layouts are loaded under the same condition under which Fecha stores them;
    // the two places must change together.
    if (Vale(chave::aplicacao))
        for (const char* g : {"dbgdProdutoSimilar", "dbgdProdutoAplic"})
            if (auto* grade = janela_.findChild<ui::DBGrid*>(g))
                SalvarConfiguracaoDBGridComNome(*grade, true, g);
    // In this mode the subgroup is picked from quPesqGrupo, the group search dataset, instead of
    // the list the form was given.
    if (Vale(chave::grupoApenas))
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(Controle("dblcSubGrupo")))
            l->SetListSource(&p.quPesqGrupo, "CODIGO", "DESCRICAO");
    if (Vale(chave::faixaPreco))
        if (auto* grade = janela_.findChild<ui::DBGrid*>("dbgdFaixaPreco"))
            SalvarConfiguracaoDBGridComNome(*grade, true, "dbgdFaixaPreco");
    // Either setting is enough: UGNSPORUNIDADE "V" or UGESPECIFICOEMPRESA "8" shows the validity
    // caption and field, and any other pair hides both.
    const bool validade = Param("UGNSPORUNIDADE") == "V" || Param("UGESPECIFICOEMPRESA") == "8";
    for (const char* n : {"laValidade", "dbedValidade"})
        if (QWidget* w = Controle(n))
            w->setVisible(validade);
    if (Arvore() && GanchosArvore().BuscaProdPF)
        GanchosArvore().BuscaProdPF();
    // the CEST list, the window's own
    d->quCEST = dmGlobal->CriarIbQuery();
    // Must be filled before Liga, which hands the raw pointer to the tax page's handlers. Impl
    // keeps the ownership, so the query lasts as long as this object.
    if (dmFiscal() && d->quCEST)
        dmFiscal()->CarregaImpostosGerais(*d->quCEST, "CEST");
    // what only one of the two windows shows of the pages they share
    static const char* const soArvore[] = {"laMoeda", "dbedMoeda", "sbPesq", "laDescricaoMoeda", "dbedCustoMedioConversao",
                                           "laPrecoComposicao", "Label50", "dbedDescontoCompra"};
    // The two windows share page designs, so each hides what belongs to the other: the tree hides
    // this list and the simplified window hides soArvore. A name missing from the form is skipped.
    static const char* const soSimplificado[] = {"Label46", "dbedInicioPromocao", "laAtePromocao", "dbedDataPromocao",
                                                 "Label46Filho", "dbedInicioPromocaoFilho", "laAtePromocaoFilho",
                                                 "dbedDataPromocaoFilho"};
    if (Arvore()) {
        for (const char* n : soSimplificado)
            if (QWidget* w = Controle(n))
                w->setVisible(false);
    } else {
        for (const char* n : soArvore)
            if (QWidget* w = Controle(n))
                w->setVisible(false);
    }
    // only the variant's tab shows the composition of the product's price
    if (QWidget* w = Controle("laPrecoComposicaoFilho"))
        w->setVisible(false);
    if (QWidget* w = Controle("bbDescontoEstado"))
        w->setVisible(false);

    // Every change of the product dataset ends in DadosMudaram, so handlers need not refresh
    // labels themselves after loading or editing a record.
    d->observadorProdutos.mudou = [this] {
        if (!d->fechando)
            ui::Guard([this] { DadosMudaram(); });
    };
    d->observadorProdutos.Observa(p.quProdutos);
    d->observadorFoto.mudou = [this] {
        if (!d->fechando)
            ui::Guard([this] { FotoMudou(); });
    };
    d->observadorFoto.Observa(parc.quFoto);
    // The variant dataset is observed just in the tree window and when its module exists. The hook
    // is tested at each change, so it may be filled in after the window is built.
    if (Arvore() && DmUG) {
        d->observadorVariante.mudou = [this] {
            if (!d->fechando && GanchosArvore().VariantesVisiveis)
                ui::Guard([] { GanchosArvore().VariantesVisiveis(); });
        };
        d->observadorVariante.Observa(Variante());
    }
    Liga();
    // Connected after the layout and the page rules, so their tab moves do not run AbaMudou. The
    // page left current by them then becomes the first "previous" page.
    ui::Connect(&Abas(), &QTabWidget::currentChanged, &janela_, [this](int) { AbaMudou(); });
    d->abaAnterior = Abas().currentWidget();
}

// ---------------------------------------------------------------- showing, activation
void TProdutoComandos::Exibe()
{
    // The rest concerns the variant's page and the characteristic tree, which the simplified
    // window does not have.
    if (!Arvore())
        return;
    const QString especifico = Param("UGESPECIFICOEMPRESA");
    // The same two company values that the button's handler in LigaPrecos acts on; for another
    // value a click would do nothing.
    if (QWidget* w = Controle("bbDescontoEstadoFilho"))
        w->setVisible(especifico == "21" || especifico == "23");
    // The tree is loaded half a second after the window is shown, once per show, so the window can
    // appear before that work starts.
    d->tmrCarregar.setSingleShot(true);
    d->tmrCarregar.setInterval(500);
    // The window may be shown again. Without dropping the earlier connection, each new show would
    // add another one and the load would run several times per timeout.
    QObject::disconnect(&d->tmrCarregar, nullptr, nullptr, nullptr);
    QObject::connect(&d->tmrCarregar, &QTimer::timeout, &janela_, [] {
        if (GanchosArvore().CarregarTemporizado)
            ui::Guard([] { GanchosArvore().CarregarTemporizado(); });
    });
    d->tmrCarregar.start();
}

void TProdutoComandos::Ativa()
{
    // Runs on FormShow and again whenever the window is activated, so its steps must bear
    // repetition: most lists are opened only if closed, and the rest are reloaded whole.
    if (!dmProdutos() || !dmParceiros)
        return;
    d->ativo = true;
    TraceScope t("[" + Rotina("FormActivate") + "]");
    TdmProdutos& p = P();
    db::Query& q = Produto();
    if (!q.Active()) {
        if (Arvore()) {
            p.CarregarProduto({});
        } else {
            // The condition on a null code opens the register with its columns but without reading
            // the product list, which is enough to start an insert.
            q.SQL = QStringList{"Select Prod.* from acec1101 Prod Where Prod.codigo is null"};
            q.Open();
        }
    }
    if (dmFiscal())
        AbreSeFechadoComando(&dmFiscal()->quClasFisc);
    // Coalesce treats a null parent like an empty one, so the list holds the groups without a
    // parent. Since it is then open, the call below leaves it as loaded.
    if (Vale(chave::grupoApenas))
        CarregaGrupo({}, {}, p.quGrupo, " and Coalesce(Gru.GRCODIGOPAI, '') = ''  ");
    AbreSeFechadoComando(&p.quGrupo);
    // Calls the group's scroll rule by hand: if the list was already open, nothing has moved, and
    // what depends on the current group would not be refreshed.
    if (Arvore() && p.quGrupo.AfterScroll)
        p.quGrupo.AfterScroll(p.quGrupo);
    AbreSeFechadoComando(&p.quColecao);
    AbreSeFechadoComando(&p.quUnMed);
    dmParceiros->AbrequFornecedor({});
    dmGlobal->AbreComInstrucaoPropria(p.quFabricante);   // the makers' list on its own statement
    AbreSeFechadoComando(&p.quProdLocal);
    AbreSeFechadoComando(&p.tbProdTipo);
    // The application lists are closed when the window is deactivated, so they are reopened here
    // if their page is the one in front.
    if (Abas().currentWidget() == Controle("tsAplicacao"))
        AplicacaoListas();
    if (Vale(chave::equipamento) || Param("PRCADASTRO") == "C") {
        AbreSeFechadoComando(&p.quProdTipo);
        // Without a product the type is 0 and the maker empty. The order follows the dependency:
        // the type narrows the makers, and type and maker together narrow the models.
        const int tipo = q.IsEmpty() ? 0 : q.FieldByName("PNCODIGO").AsInteger();
        CarregaFabricantesTipo(tipo);
        CarregaModelosTipoFabricante(tipo, q.IsEmpty() ? QString() : Texto(q, "FOFABRICANTE"));
    }
    // The code field is enabled just during an insert, so coming back to a product that is merely
    // shown leaves the focus where it was.
    if (QWidget* c = Controle("dbedCodigo"); c && c->isEnabled() && janela_.isVisible())
        c->setFocus();
    // Evaluated at each activation, unlike the two creation steps, so these pages follow the
    // parameters as they stand now.
    AplicaAbas(janela_, Abas(), Arvore() ? AbasArvore() : AbasSimplificado(), Passo::Ativacao);
    if (Vale(chave::imagens)) {
        d->imagens.AplicaModo();
        d->imagensVariante.AplicaModo();
    }
    if (Vale(chave::modeloProprio))
        AplicacaoListas();
    // Puts the group list on the product's own group, as the reload above may have left it on
    // another row.
    if (Arvore() && !CodigoProduto().isEmpty())
        p.quGrupo.Locate("CODIGO", Texto(q, "GRUPO"));
}

void TProdutoComandos::Desativa()
{
    // Closes the lists that the product windows share; the next activation opens them again. The
    // product's own record stays open and keeps any edit.
    d->ativo = false;
    FechaListasProduto();
}

// ---------------------------------------------------------------- closing
bool TProdutoComandos::PodeFechar()
{
    // a worker of the characteristic tree still runs
    const int trabalhando = Arvore() && GanchosArvore().Ocupado ? GanchosArvore().Ocupado() : 0;
    // The simplified window has no worker and is never refused here. For the tree, a count above
    // zero from the hook is enough to keep the window open until the insertion ends.
    if (Arvore() && (d->ocupado || trabalhando > 0)) {
        MostraAviso("Inserção de caracteristica em execução.\rNão é possível fechar a tela.");
        return false;
    }
    return true;
}

// Stores the layout while the window is still intact, settles the pending edit with the user, and
// then closes the datasets. The product query belongs to the shared module, so it must not be left
// in edit after the window goes.
void TProdutoComandos::Fecha()
{
    if (!dmProdutos())
        return;
    TraceScope t("[" + Rotina("FormClose") + "]");
    dmGlobal->SalvarConfiguracaoJanela(&janela_, bModoDraveControlAtivo, false);
    db::Query& q = Produto();
    if (Editando(q)) {
        if (MostraPergunta("Deseja salvar alterações?", {"Sim", "Não"}) == "Sim")
            dmGlobal->SalvarAlteracoes(q);
        else
            q.Cancel();
    }
    TdmProdutos& p = P();
    if (Vale(chave::aplicacao)) {
        for (const char* g : {"dbgdProdutoSimilar", "dbgdProdutoAplic"})
            if (auto* grade = janela_.findChild<ui::DBGrid*>(g))
                SalvarConfiguracaoDBGridComNome(*grade, false, g);
        // Pending application and similarity rows are dropped without a question; the question
        // above concerns the product's own record.
        for (db::Query* s : {&p.quProdSim, &p.quProdAplic})
            if (Editando(*s))
                s->Cancel();
    }
    // From here on the observers stay silent, and stopping the timer keeps a late tree load from
    // starting on a window that is going away.
    d->fechando = true;
    d->tmrCarregar.stop();
    // Covers a save that returned with the record still in edit; after the answers above the
    // record is normally back in browse.
    if (Editando(q))
        q.Cancel();
    q.Close();
    p.quProdXForn.Close();
    p.quProdDesc.Close();
}

// ---------------------------------------------------------------- the rules that follow the record
void TProdutoComandos::DadosMudaram()
{
    if (!dmProdutos())
        return;
    db::Query& q = Produto();
    // The code can be typed just while inserting. An existing product keeps its code, which rows
    // in other tables refer to.
    if (QWidget* c = Controle("dbedCodigo"))
        c->setEnabled(q.Active() && q.State() == db::DataSetState::dsInsert);
    if (!q.Active())
        return;
    // A record being inserted does not count as empty even when the dataset has no stored row,
    // since its values must still drive the labels.
    const bool vazio = q.IsEmpty() && q.State() == db::DataSetState::dsBrowse;
    // the currency's description, read again only when the product's currency changes
    if (Arvore()) {
        auto* descricao = qobject_cast<QLabel*>(Controle("laDescricaoMoedaFilho"));
        const QString moeda = vazio ? QString() : Texto(q, "MOMOEDA");
        // Clearing the remembered code together with the label matters: otherwise returning to the
        // same currency would find it "unchanged" and leave the label blank.
        if (moeda.isEmpty()) {
            d->moedaLembrada.clear();
            if (descricao)
                descricao->clear();
        } else if (moeda != d->moedaLembrada) {
            ++d->leiturasMoeda;
            d->moedaLembrada = moeda;
            if (descricao)
                descricao->setText(dmGlobal->CarregaDado("descricao", "agpc7601", "Where moeda=" + StrToSQL(moeda)));
        }
        if (auto* composicao = qobject_cast<QLabel*>(Controle("laPrecoComposicao"))) {
            // With PCO_CUSTO 100 and PCO_MDO 30 the label shows the difference, 70. It is hidden
            // when PCO_MDO is zero or not below the cost, because the difference would then say
            // nothing or be negative.
            const double mdo = vazio ? 0 : q.FieldByName("PCO_MDO").AsFloat();
            const double custo = vazio ? 0 : q.FieldByName("PCO_CUSTO").AsFloat();
            const bool mostra = mdo > 0 && mdo < custo;
            if (mostra)
                composicao->setText("Composição:" + db::FormatFloat("###,###,###,###,##0.00", custo - mdo));
            composicao->setVisible(mostra);
        }
    }
    // Read again at each notification, so the text follows the product on screen; with no product
    // the box is emptied.
    if (Vale(chave::equipamento))
        if (auto* m = qobject_cast<QPlainTextEdit*>(Controle("meConfiguracaoEspecificacao")))
            m->setPlainText(vazio ? QString() : P().RetornaProdutoEspecificacao(CodigoProduto()));
}

void TProdutoComandos::AbaMudou()
{
    if (!dmProdutos())
        return;
    QWidget* deixada = d->abaAnterior;
    QWidget* aba = Abas().currentWidget();
    // Stored before the returns below, so that a change made while the product is closed still
    // leaves the right "previous" page for the next one.
    d->abaAnterior = aba;
    TdmProdutos& p = P();
    // what a page leaves behind
    if (deixada == Controle("tsFornecedores") && Arvore() && Editando(p.quProdXForn))
        dmGlobal->SalvarAlteracoes(p.quProdXForn);
    else if (deixada == Controle("tsAplicacao") && p.quProdAplic.Active())
        dmGlobal->CancelarAlteracoes(p.quProdAplic);
    else if (deixada == Controle("tsSimilaridade") && p.quProdSim.Active())
        dmGlobal->CancelarAlteracoes(p.quProdSim);
    // Without an open product there is no code to load a page for; what the left page had pending
    // has already been settled above.
    if (!Produto().Active())
        return;
    TraceScope t(Arvore() ? QString("[TfmProdutoArvoreCaracteristica.pcProdutoChange]") : Rotina("pcProdutoChange"));
    // Both datasets depend on the product and are loaded again by the page that shows them, so
    // rows of an earlier product cannot appear there.
    p.quProdXForn.Close();
    p.quProdDesc.Close();
    const QString codigo = CodigoProduto();
    const bool comCodigo = !codigo.isEmpty();
    db::Query& q = Produto();
    auto e = [&](const char* nome) { return aba == Controle(nome); };
    // The simplified window loads even with an empty code, as during an insert; the tree waits for
    // a code and otherwise leaves the dataset closed.
    if (e("tsFornecedores")) {
        if (!Arvore() || comCodigo)
            p.CarregaProdutoXFornecedor(codigo, {}, {});
    } else if (e("tsGrupoSimilar")) {
        AbreSeFechadoComando(&p.quProdGru);
    } else if (e("tsDescAlt")) {
        p.CarregaProdutoDescricaoQuantidade(codigo, {}, "P");
    } else if (e("tsAplicacao")) {
        AplicacaoListas();
    } else if (e("tsConfiguracao")) {
        // The product may have changed since the lists were last narrowed, so type, makers and
        // models are set up again in that order.
        AbreSeFechadoComando(&p.quProdTipo);
        const int tipo = q.IsEmpty() ? 0 : q.FieldByName("PNCODIGO").AsInteger();
        CarregaFabricantesTipo(tipo);
        CarregaModelosTipoFabricante(tipo, q.IsEmpty() ? QString() : Texto(q, "FOFABRICANTE"));
        if (Vale(chave::modeloProprio) && dmParceiros)
            AbreSeFechadoComando(&dmParceiros->quVeicModPesq);
    } else if (e("tsSimilaridade")) {
        if (!Arvore() || comCodigo) {
            p.CarregaProdutoDescricaoQuantidade(codigo, {}, "P");
            p.CarregaProdutoSimilaridade(codigo);
            // Closed first so that it is read anew: another page may have narrowed this shared
            // list to the makers of one type.
            p.quFabricante.Close();
            dmGlobal->AbreComInstrucaoPropria(p.quFabricante);
        }
    } else if (e("tsNumerosSerie")) {
        // The called package fills a dataset known by the name quNSProduto, which is why it is
        // looked up by name afterwards. If it is missing or closed, the total shows 0 and the
        // trace records it.
        siblings::Call("Mor3Out70", "CarregaNumerosSerieProduto",
                       {codigo, QString(), QString(), QString("quNSProduto"), 0});
        db::DataSet* ns = dmGlobal->DataSetPorNome("quNSProduto");
        if (!ns || !ns->Active())
            t("CarregaNumerosSerieProduto: nenhum número de série carregado");
        if (auto* l = qobject_cast<QLabel*>(Controle("laTotalRegistrosNS")))
            l->setText("Total de Registros: " + QString::number(ns && ns->Active() ? ns->RecordCount() : 0));
    } else if (e("tsCaracteristicaPadrao")) {
        if (comCodigo)
            CarregarDescricaoPadrao(codigo, false);
    } else if (e("tsImagem")) {
        if (Arvore() && comCodigo)
            CarregaImagemProduto(Fotos(), codigo, "P");
        // Keeps the picture above the footer panel: with the panel at y = 300 the height is
        // limited to 298. The lower bound of 0 matters before the page is laid out, when the panel
        // can still be at the top.
        if (QWidget* im = Controle("imProduto"); im && Controle("paImagemRodape"))
            im->setMaximumHeight(std::max(0, Controle("paImagemRodape")->y() - 2));
    } else if (e("TsCategorias")) {
        // A product still without a code has no categories to list, so the page keeps its state
        // until there is one.
        if (comCodigo)
            CarregarCategorias(codigo, false);
    } else if (e("tsMultiplasCaracteristicas")) {
        // The order counts: the new-characteristic rows are prepared, the tree is started unless a
        // build is running, the nested set goes to its first step, and the visibility rule runs
        // last on the finished state.
        GanchosArvoreCaracteristica& g = GanchosArvore();
        if (g.CriaComponenteNovaCaract)
            g.CriaComponenteNovaCaract(-1);
        if (g.IniciaArvore && !(g.ArvoreEmExecucao && g.ArvoreEmExecucao()))
            g.IniciaArvore();
        if (auto* aninhada = janela_.findChild<QTabWidget*>("PcMultiplaCaract"))
            aninhada->setCurrentWidget(Controle("tsNovasCaracteristicas"));
        if (g.VariantesVisiveis)
            g.VariantesVisiveis();
    }
}

// ---------------------------------------------------------------- wiring
void TProdutoComandos::Liga()
{
    QObject* dono = &janela_;
    auto botao = [this](const QString& nome) { return janela_.findChild<QAbstractButton*>(nome); };
    // Wires a button by name and ignores a name the form lacks, so one list serves both windows.
    // The window is given as the owner of the connection.
    auto ao = [&](const char* nome, std::function<void()> f) {
        if (QAbstractButton* b = botao(nome))
            ui::OnClick(b, dono, std::move(f));
    };
    ao("bbnovo", [this] { Novo(); });
    ao("bbSalvar", [this] { Salvar(); });
    ao("bbCancelar", [this] { Cancelar(); });
    ao("bbExcluir", [this] { Excluir(); });
    ao("bbSair", [this] { janela_.Close(); });
    ao("bbRelatorios", [this] { Relatorio(); });
    ao("sbProxReg", [this] { ProximoCodigo(); });
    ao("bbPesquisa", [this] { Pesquisa(); });
    ao("sbAnt", [this] { Navega(false); });
    ao("sbProx", [this] { Navega(true); });
    ao("sbObservacao", [this] { Observacao(); });
    ao("sbDuplicaCadastro", [this] { DuplicaCadastro(); });
    // The code is read once, before the save, and used for both the picture and the reload. Saving
    // first means the picture is attached to a product that is already stored.
    ao("sbFoto", [this] {
        const QString codigo = CodigoProduto();
        dmGlobal->SalvarAlteracoes(Produto());
        dmGlobal->InserirImagem("ftFoto", codigo, "P", 0, Fotos(), "Imagem do Produto");
        if (Vale(chave::imagens))
            CarregaImagemProduto(Fotos(), codigo, "P");
    });
    ao("sbDraveCreator", [this] {
        AbrirFormDinamica("ACEC1101", {"CODIGO"}, {QString::fromUtf8("Código")}, {CodigoProduto()}, true);
    });
    ao("bbPesqLocal", [this] { siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", {CodigoProduto()}); });
    ao("SBBal", [this] { Balanco(); });
    ao("SBBalFilho", [this] { BalancoProduto(Variante()); });
    ao("bbPesqDetalhada", [this] { PesquisaDetalhada(false); });
    ao("bbPesqDetalhadaFilho", [this] { PesquisaDetalhada(true); });
    ao("bbPesqEstLocal", [this] { SelecionaPosicionamentoLocal(CodigoProduto()); });
    ao("bbPesqEstLocalFilho", [this] { SelecionaPosicionamentoLocal(CodigoVariante()); });
    // The calculation works on the database and not on the open record, so the product is loaded
    // again to show the new limits.
    ao("bbCalcularEstoqueMinimo", [this] {
        if (dmFiscal())
            dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo(CodigoProduto(), false, true, true, false);
        P().CarregarProduto(CodigoProduto());
    });
    // The twin for the variant reloads through DmUG, because the variant lives in its own dataset
    // and not in quProdutos.
    ao("bbCalcularEstoqueMinimoFilho", [this] {
        const QString codigo = CodigoVariante();
        if (dmFiscal())
            dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo(codigo, false, true, true, false);
        DmUG->CarregarProdutoCaract(codigo);
    });
    // the head's pickers
    ao("sbPesqProdAlt", [this] {
        // The product is put into edit after a choice has been made, so a cancelled search does
        // not leave it with an edit nobody asked for. The other pickers here follow the same
        // order.
        QString codigo;
        if (!EscolheProduto(codigo))
            return;
        EditaSeNavegando(Produto());
        Produto().FieldByName("PRCODIGOALTERNATIVO").SetAsString(codigo);
    });
    // Partner types "F" and "I" are accepted. The type is checked before the product is put into
    // edit, and the trim allows for padded values.
    ao("sbPesqFornec", [this] {
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
            return;
        if (tipo.trimmed() != "F" && tipo.trimmed() != "I")
            MostraErro("Prestador selecionado não é do tipo Fornecedor");
        EditaSeNavegando(Produto());
        Produto().FieldByName("COD_FORNECEDOR").SetAsString(codigo);
    });
    // Capturing the row by reference is sound because the table is static and outlives the window.
    // A table local to this method would have to be captured by value.
    for (const PesquisaColuna& pc : kPesquisasColuna)
        ao(pc.botao, [this, &pc] {
            QString codigo, r2, r3;
            if (!SelecionaPesquisaGeral(TTipoPesquisa(pc.tipo()), codigo, r2, r3, pc.r1, pc.r2, pc.r3))
                return;
            EditaSeNavegando(Produto());
            Produto().FieldByName(pc.coluna).SetAsString(codigo);
        });
    // The signal comes on Enter as well as on leaving the field, so CodigoSaida may run twice for
    // one entry; its own conditions decide whether anything happens.
    if (auto* codigo = qobject_cast<QLineEdit*>(Controle("dbedCodigo")))
        ui::Connect(codigo, &QLineEdit::editingFinished, dono, [this] { CodigoSaida(); });
    // the captions that open registers
    for (const LinkLegenda& l : kLinks) {
        // Skipped rows leave their caption as plain text in the simplified window.
        if (l.soArvore && !Arvore())
            continue;
        CliqueLegenda(Controle(l.legenda), [l] {
            if (l.item)
                ExecutaItemMenu(l.item);
            else
                pacotes::ShowJanela(l.pacote, l.janela);
        });
    }
    // Takes a function instead of a code, so the partner is read at the click and follows the
    // record then on screen. The partner window is opened first and the partner loaded into it
    // afterwards.
    auto parceiro = [](std::function<QString()> codigo) {
        return [codigo] {
            ExecutaItemMenu("miPrincFornecedorCadFornecedor");
            if (dmParceiros)
                dmParceiros->CarregaPrestador(codigo());
        };
    };
    CliqueLegenda(Controle("laFornecedor"), parceiro([this] { return Texto(Produto(), "COD_FORNECEDOR"); }));
    for (const char* l : {"laFabricante", "laConfiguracaoFabricante", "laLinhaFabricante"})
        CliqueLegenda(Controle(l), parceiro([this] { return Texto(Produto(), "FOFABRICANTE"); }));
    // The similarity row may be missing, so its maker falls back to an empty code instead of
    // reading a closed dataset.
    CliqueLegenda(Controle("Label123"), parceiro([] {
        db::Query& s = P().quProdSim;
        return s.Active() && !s.IsEmpty() ? Texto(s, "FOCODIGO") : QString();
    }));
    CliqueLegenda(Controle("laFilial"), [this] { HabFilialInsDel("P", CodigoProduto()); });
    CliqueLegenda(Controle("laFilialCab"), [this] { HabFilialInsDel("P", CodigoProduto()); });
    // The composition can change the product's stored values, hence the reload once the call
    // returns.
    CliqueLegenda(Controle("laNVolumes"), [this] {
        siblings::Call("Mor3Pro70", "AbrirComposicao", {CodigoProduto(), QString(), false});
        P().CarregarProduto(CodigoProduto());
    });
    for (const char* l : {"Label108", "laComposicaoInfo", "laProdutoConfiguracaoEquipamento"})
        CliqueLegenda(Controle(l), [this] { Composicao(false); });
    CliqueLegenda(Controle("Label108Filho"), [this] { Composicao(true); });
    // The same click from two captions; the product is reloaded afterwards in the simplified
    // window, not in the tree.
    for (const char* l : {"Label109", "laFasesInfo"})
        CliqueLegenda(Controle(l), [this] {
            siblings::Call("Mor3Pro70", "AbrirFases", {CodigoProduto()});
            if (!Arvore())
                P().CarregarProduto(CodigoProduto());
        });
    CliqueLegenda(Controle("Label109Filho"), [this] { siblings::Call("Mor3Pro70", "AbrirFases", {CodigoVariante()}); });
    CliqueLegenda(Controle("Label98"), [this] {
        siblings::Call("Mor3Pro70", "AbrirDesempenhoProduto", {CodigoProduto()});
    });
    CliqueLegenda(Controle("laNSProd"), [this] {
        siblings::Call("Mor3Out70", "AbreNumeroSerie", {CodigoProduto(), QString(), QString(), QString(), 0});
    });
    CliqueLegenda(Controle("laGradeCorTamanho"), [this] {
        siblings::Call("Mor3Prd70", "SelecionaProdutoGrade", {CodigoProduto()});
    });
    CliqueLegenda(Controle("laCheckList"), [this] { siblings::Call("Mor3Out70", "SelecionaCheckList", {CodigoProduto()}); });
    CliqueLegenda(Controle("laCheckListFilho"), [this] {
        siblings::Call("Mor3Out70", "SelecionaCheckList", {CodigoVariante()});
    });
    // the information notices of the production captions (the product's page and the variant's)
    for (auto* l : janela_.findChildren<QLabel*>())
        for (const auto& [legenda, aviso] : kAvisosProducao)
            if (l->text() == QString::fromUtf8(legenda) && l->parentWidget() &&
                (l->objectName().startsWith("laProducao") || l->parent()->objectName().contains("Producao") ||
                 l->parent()->objectName().contains("gbFases") || l->parent()->objectName().contains("gbComposicao")))
                CliqueLegenda(l, [a = aviso] { MostraAviso(QString::fromUtf8(a)); });

    // the tax, accounting and additional-information tabs
    LigaAbaImpostos(janela_, [this] { PrecoInternacional(); }, d->quCEST.get(), nullptr, [this] { LoteSerie(); });
    // prices: the product's page, and the tree's variant page
    LigaPrecos({}, false);
    // The second call wires the variant's copies of the price controls; the suffix and the flag
    // must agree, since one picks the controls and the other the record.
    if (Arvore())
        LigaPrecos(kSufixoVariante, true);
    ao("bbCalcPcoInt", [this] {
        if (MostraPergunta("Deseja calcular Preço FOB e Custo Brasil?", {"Sim", "Não"}) == "Sim")
            PrecoInternacional();
    });
    if (!Arvore())
        for (const char* l : kLegendasPrecoInternacional)
            CliqueLegenda(Controle(l), [this] { PrecoInternacional(); });

    // pictures: the product's page, and the tree's variant page
    for (const bool variante : {false, true}) {
        if (variante && !Arvore())
            break;
        const QString s = variante ? kSufixoVariante : QString();
        // A reference, so the controls found below are stored in Impl and not in a copy. Either
        // set may end up with null controls if the form lacks them.
        ImagensProduto& i = variante ? d->imagensVariante : d->imagens;
        i.imagemControle = qobject_cast<QLabel*>(Controle("imProduto" + s));
        i.caminhoControle = qobject_cast<QLabel*>(Controle("laCaminho" + s));
        i.navegador = janela_.findChild<ui::DBNavigator*>("dbnvImagem" + s);
        i.redimensionar = janela_.findChild<QCheckBox*>("ckRedimensionar" + s);
        i.centralizar = janela_.findChild<QCheckBox*>("ckCentral" + s);
        i.proporcional = janela_.findChild<QCheckBox*>("ckProporcional" + s);
        // The flag is captured by value for each round, so the callback asks for the code of the
        // right record: the product's or the variant's.
        i.Liga(dono, [this, variante](bool substituir) { SelecionaFoto(substituir, variante); });
    }

    // the satellite tabs
    ao("bbAplicacaoIncluir", [this] {
        db::Query& a = P().quProdAplic;
        if (!a.Active())
            P().CarregaProdutoAplicacao(CodigoProduto());
        // Reads the type of the current row before the insert moves to a blank one, so consecutive
        // applications start with the same type. With no earlier row the field is left as the
        // insert made it.
        const QVariant tipo = a.IsEmpty() ? QVariant() : a.FieldByName("PNCODIGO").Value();
        dmGlobal->InserirRegistro(a);
        if (!tipo.isNull())
            a.FieldByName("PNCODIGO").SetValue(tipo);
        if (QWidget* w = Controle("dblcAplicTipo"))
            w->setFocus();
    });
    ao("bbAplicacaoSalvar", [] { dmGlobal->SalvarAlteracoes(P().quProdAplic); });
    ao("bbAplicacaoImportar", [this] { ImportarAplicacao(); });
    ao("bbSimilarNovo", [this] {
        db::Query& s = P().quProdSim;
        // The rows must be open before one can be inserted; on a page not loaded yet they are
        // fetched for the current product first.
        if (!s.Active())
            P().CarregaProdutoSimilaridade(CodigoProduto());
        dmGlobal->InserirRegistro(s);
        if (QWidget* w = Controle("dbedSimilarCodigo"))
            w->setFocus();
    });
    ao("bbSimilarSalvar", [] { dmGlobal->SalvarAlteracoes(P().quProdSim); });
    for (const QString& s : {QString(), kSufixoVariante}) {
        // The name is used during this call alone, so the temporary string behind qPrintable is
        // enough. The suffix is captured by value because the loop variable ends with each round.
        ao(qPrintable("bbNovoCaracteristica" + s), [this, s] {
            db::Query& m = P().quProdDescManual;
            const QString codigo = s.isEmpty() ? CodigoProduto() : CodigoVariante();
            if (!m.Active())
                P().CarregarDescricaoManual(codigo);
            dmGlobal->InserirRegistro(m);
            // Ties the new row to its product when the insert has not already filled PRCODIGO; a
            // value already present is respected.
            if (m.FieldByName("PRCODIGO").AsString().trimmed().isEmpty())
                m.FieldByName("PRCODIGO").SetAsString(codigo);
            if (QWidget* w = Controle("dbedCaracteristicaDescricao" + s))
                w->setFocus();
        });
        ao(qPrintable("bbSalvarCaracteristica" + s), [] { dmGlobal->SalvarAlteracoes(P().quProdDescManual); });
        if (auto* arvore = janela_.findChild<ui::DBTreeView*>("jvdbtvArvoreCat" + s))
            arvore->OnDblClick = [this, s] { CategoriaDblClick(!s.isEmpty()); };
    }
    // The model's dependent list is refreshed when the field is left, not at each change, so
    // scrolling through the models does not query for every one passed.
    AoSairDe(Controle("dblcAplicModelo"), [this] {
        if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(Controle("dblcAplicModelo")))
            d->aplicacao.ModeloDeixado(*l);
    });
    // First link of the chain type, maker, model: leaving the type narrows the makers, and leaving
    // the maker narrows the models by both values.
    AoSairDe(Controle("dblcConfiguracaoTipo"),
             [this] { CarregaFabricantesTipo(Produto().FieldByName("PNCODIGO").AsInteger()); });
    AoSairDe(Controle("dblcConfiguracaoFabricante"), [this] {
        CarregaModelosTipoFabricante(Produto().FieldByName("PNCODIGO").AsInteger(), Texto(Produto(), "FOFABRICANTE"));
    });
    if (auto* m = Controle("meConfiguracaoEspecificacao"))
        CliqueLegenda(m, [this] { Especificacao(); }, true);
    if (auto* g = janela_.findChild<ui::DBGrid*>("dbgdProdutoFornecedores")) {
        g->OnEditButtonClick = [this](ui::GridColumn& c) { FornecedorEdicao(c.FieldName); };
    }
    for (const char* nome : {"dbgdProdutoFornecedores", "dbgdProdutoDescAlt", "dbgdProdutoAplic", "dbgdProdutoSimilar",
                             "dbgdFaixaPreco", "dbgdGrupoSimilar"})
        if (auto* g = janela_.findChild<ui::DBGrid*>(nome)) {
            // The layouts of these two grids are stored in Fecha when the window closes, so a
            // title click does not store them; the other grids are stored at once.
            const bool salva = QString(nome) != "dbgdProdutoAplic" && QString(nome) != "dbgdProdutoSimilar";
            // The event passes a column object and the sort routine wants an index, so the
            // position is found by address. Storing comes after it, so the layout written is the
            // one just produced.
            g->OnTitleClick = [g, salva](ui::GridColumn& coluna) {
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (&g->Columns(c) == &coluna)
                        dbgdGeralTitleClick(*g, c);
                if (salva)
                    SalvarConfiguracaoDBGridComNome(*g, false, g->objectName());
            };
            PopupGeral(g, dono);
        }
    if (auto* g = janela_.findChild<ui::DBGrid*>("dbgdProdutoDescAlt"))
        g->OnEditButtonClick = [](ui::GridColumn& c) {
            db::Query& desc = P().quProdDesc;
            // The button acts in the DACODIGOEMITENTE column alone; in other columns, or with the
            // rows closed, the click is ignored.
            if (c.FieldName.compare("DACODIGOEMITENTE", Qt::CaseInsensitive) != 0 || !desc.Active())
                return;
            QString codigo, nome, tipo;
            // The two searches return their results in a different order: the customer search has
            // the name before the code, the supplier search has no name. Both end with the code in
            // the same variable.
            const bool escolheu =
                MostraPergunta("Deseja efetuar pesquisa de clientes ou fornecedores?", {"Clientes", "Fornecedores"}) ==
                        "Clientes"
                    ? SelecionaCliente(nome, codigo, tipo, Vale(chave::recuperaPesquisa))
                    : SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa));
            if (!escolheu)
                return;
            EditaSeNavegando(desc);
            desc.FieldByName("DACODIGOEMITENTE").SetAsString(codigo);
        };
    if (auto* g = janela_.findChild<ui::DBGrid*>("dbgdGrupoSimilar"))
        g->OnEditButtonClick = [](ui::GridColumn&) {
            db::Query& gr = P().quProdGru;
            QString codigo, descricao, r3;
            // The closed test comes first, so the search window does not open when there would be
            // no row to receive the group.
            if (!gr.Active() || !SelecionaPesquisaGeral(tpGrupo, codigo, descricao, r3, "CODIGO", "DESCRICAO", "CODIGO"))
                return;
            EditaSeNavegando(gr);
            gr.FieldByName("GRCODIGO").SetAsString(codigo);
        };
    // the serial numbers by status
    if (auto* g = janela_.findChild<ui::DBGrid*>("dbgdProdutoNumerosSerie"))
        g->OnCellColor = [](int, ui::GridColumn&, ui::CellStyle& estilo) {
            db::DataSet* ns = dmGlobal->DataSetPorNome("quNSProduto");
            // A missing, closed or empty dataset gives an empty status and so the plain white
            // cell. The last branch sets both colours too, so no cell keeps those of an earlier
            // one.
            const QString status = ns && ns->Active() && !ns->IsEmpty() ? Texto(*ns, "NSSTATUS") : QString();
            if (status == "I") {
                estilo.Background = Qt::red;
                estilo.Foreground = Qt::white;
            } else if (status == "R") {
                estilo.Background = Qt::yellow;
                estilo.Foreground = Qt::black;
            } else {
                estilo.Background = Qt::white;
                estilo.Foreground = Qt::black;
            }
        };
    // the supplier's own code (tree window): remembered on the click, followed on leaving
    if (Arvore())
        for (const QString& nome : {QString("dbedCodFornec"), QString("dbedCodFornecFilho")})
            if (auto* e = qobject_cast<QLineEdit*>(Controle(nome))) {
                // CliqueLegenda is used here for its click handling on an edit field; unsetCursor
                // then gives the field back its ordinary cursor.
                CliqueLegenda(e, [this] { CodigoFornecedorClick(); }, false);
                e->unsetCursor();
                ui::Connect(e, &QLineEdit::editingFinished, dono, [this] { CodigoFornecedorSaida(); });
            }
    // the tree's nested pages and the grid labels
    if (Arvore()) {
        if (auto* aninhada = janela_.findChild<QTabWidget*>("PcMultiplaCaract"))
            ui::Connect(aninhada, &QTabWidget::currentChanged, dono, [this, aninhada](int) {
                // The nested pages are loaded when they come to the front, for the variant current
                // at that moment. With no variant selected they are left as they are.
                const QString codigo = CodigoVariante();
                QWidget* pagina = aninhada->currentWidget();
                if (pagina == Controle("tsImagemFilho") && !codigo.isEmpty())
                    CarregaImagemProduto(Fotos(), codigo, "P");
                else if (pagina == Controle("tsCaracteristicaPadraoFilho") && !codigo.isEmpty())
                    CarregarDescricaoPadrao(codigo, true);
                else if (pagina == Controle("TsCategoriasFilho") && !codigo.isEmpty())
                    CarregarCategorias(codigo, true);
                // The hook runs after the page's own data has been requested, for each nested
                // page, including those not named above.
                if (GanchosArvore().PcMultiplaCaractChange)
                    GanchosArvore().PcMultiplaCaractChange();
            });
        for (const char* l : {"LbGradeCor", "LbGradeTamanho"})
            CliqueLegenda(Controle(l), [] {
                if (GanchosArvore().LbGradeTamanhoClick)
                    GanchosArvore().LbGradeTamanhoClick();
            });
    }
}

void TProdutoComandos::LigaPrecos(const QString& sufixo, bool variante)
{
    // Called with an empty suffix for the product's prices and with "Filho" for the variant's. The
    // suffix chooses the controls and the flag chooses the record behind them.
    QObject* dono = &janela_;
    // Holds the suffix by reference, so it may be used while wiring but must not be captured by a
    // handler, which would outlive the argument.
    auto nome = [&sufixo](const char* n) { return QString::fromLatin1(n) + sufixo; };
    // Captures by value and is copied into the handlers, so the code is read at each click from
    // the record then current.
    auto codigo = [this, variante] { return variante ? CodigoVariante() : CodigoProduto(); };
    // the margin acts on the record of its tab: the product, or the variant
    if (auto* m = qobject_cast<QLineEdit*>(Controle(nome("dbedMargem"))))
        ui::Connect(m, &QLineEdit::editingFinished, dono,
                    [this, variante] { Margem(variante ? static_cast<db::DataSet&>(Variante()) : Produto()); });
    if (Arvore()) {
        for (const auto& [legenda, coluna] : kLegendasHistorico)
            CliqueLegenda(Controle(nome(legenda)), [this, c = QString(coluna)] { HistoricoPreco(c); });
        CliqueLegenda(Controle(nome("laPrecosVenda")), [this] {
            // Any answer but "Histórico" opens the alternative prices, so closing the question
            // without that answer leads there as well.
            if (MostraPergunta("Exibir Histórico ou Preços Alternativos", {"Histórico", "Preços"}) == "Histórico")
                HistoricoPreco("PCO_VENDA");
            else
                siblings::ShowWindow("Prd", "fmProdutoPrecoAlternativo");
        });
        CliqueLegenda(Controle(nome("Label56")), [this, codigo] {
            if (MostraPergunta("Exibir Histórico ou Preços Diferenciados por Quantidade", {"Histórico", "Preços"}) ==
                "Histórico") {
                HistoricoPreco("PCO_CUSTO");
                return;
            }
            // These variables are there to receive what the selection window returns; the page
            // just shows the window and does not use them.
            QString descricao;
            double valor = 0, quantidade = 0, desconto = 0;
            SelecionaProdutoQuantidadeCusto(codigo(), descricao, valor, quantidade, desconto, false);
        });
        if (auto* b = janela_.findChild<QAbstractButton*>(nome("bbPrecoQuantidade")))
            ui::OnClick(b, dono, [codigo] {
                QString descricao, unidade;
                double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
                SelecionaProdutoQuantidade(codigo(), descricao, valor, quantidade, desconto, comissao, false, unidade);
            });
        if (auto* b = janela_.findChild<QAbstractButton*>(nome("bbCalcula")))
            ui::OnClick(b, dono, [this, variante] { CalculoAquisicao(variante); });
        if (auto* b = janela_.findChild<QAbstractButton*>(nome("bbDescontoEstado")))
            ui::OnClick(b, dono, [codigo] {
                // Each of the two company values has its own discount window; for any other value
                // the click has no effect, and Exibe hides the variant's button accordingly.
                const QString especifico = Param("UGESPECIFICOEMPRESA");
                if (especifico == "21")
                    siblings::Call("Mor3Out70", "SelecionaDescontoPorEstado", {codigo()});
                else if (especifico == "23")
                    siblings::Call("Mor3Out70", "SelecionaDescontoXProdutoXTipoVendedorXFilial", {codigo()});
            });
    } else {
        // The simplified window goes straight to the prices, without the question about the
        // history that the tree asks.
        CliqueLegenda(Controle("laPrecosVenda"), [] { siblings::ShowWindow("Prd", "fmProdutoPrecoAlternativo"); });
        CliqueLegenda(Controle("Label56"), [codigo] {
            QString descricao;
            double valor = 0, quantidade = 0, desconto = 0;
            SelecionaProdutoQuantidadeCusto(codigo(), descricao, valor, quantidade, desconto, false);
        });
        if (auto* b = janela_.findChild<QAbstractButton*>("bbCalcula"))
            ui::OnClick(b, dono, [this] { CalculoAquisicao(false); });
    }
    // customer prices: "Desconto Venda" for the tab's product, "Desconto Compra" for the variant
    auto clientes = [](QString produto) {
        double desconto = 0, valor = 0;
        QString cliente;
        // Opened for consultation from the caption: the chosen customer, discount and value stay
        // in local variables and are not written to the product.
        SelecionaDescontoProdutoCliente("", produto, P().quProdCli, desconto, valor, false, cliente);
    };
    CliqueLegenda(Controle(nome("Label49")), [clientes, codigo] { clientes(codigo()); });
    if (Arvore())
        CliqueLegenda(Controle(nome("Label50")), [this, clientes] { clientes(CodigoVariante()); });
    // the currency of the tab's record
    if (auto* b = janela_.findChild<QAbstractButton*>(nome("sbPesq")))
        ui::OnClick(b, dono, [this, variante] {
            QString moeda, r2, r3;
            if (!SelecionaPesquisaGeral(tpMoeda, moeda, r2, r3, "moeda"))
                return;
            // The record is resolved after the search has been accepted, so a cancelled search
            // puts neither the product nor the variant into edit.
            db::DataSet& alvo = variante ? static_cast<db::DataSet&>(Variante()) : Produto();
            EditaSeNavegando(alvo);
            alvo.FieldByName("MOMOEDA").SetAsString(moeda);
        });
}

// ---------------------------------------------------------------- record verbs
void TProdutoComandos::Novo()
{
    TraceScope t("[" + Rotina("bbnovoClick") + "]");
    db::Query& q = Produto();
    ui::ShowFirstVisibleTab(Abas());
    if (QWidget* w = Controle("dbedDescricao"); w && w->isVisible() && w->isEnabled())
        w->setFocus();
    // The values must be copied before the insert, which replaces the current record with a blank
    // one. Columns the dataset does not have are kept as null values so that positions still
    // match.
    std::vector<QVariant> anteriores;
    const bool havia = q.Active() && !q.IsEmpty();
    for (const char* c : CamposRecuperados())
        anteriores.push_back(havia && q.FindField(c) ? q.FieldByName(c).Value() : QVariant());
    // Relies on the description being the first entry of CamposRecuperados. An empty one means
    // there was no product worth copying from, and the question further down is skipped.
    const QString descricaoAnterior = anteriores[0].toString().trimmed();
    QString cadastro;
    // Asked before the insert starts, while the earlier product is still on screen; the answer is
    // acted on after it.
    if (Vale(chave::equipamento))
        cadastro = MostraPergunta("Deseja efetuar um Novo Cadastro?", {"Equip.", "Item"});
    if (!q.Active())
        P().CarregarProduto({});
    dmGlobal->InserirRegistro(q);
    if (Arvore()) {
        // Stops a running build before clearing, so a worker does not go on filling the emptied
        // tree. Unlike ReiniciaArvore this does not start a new build, since the new product has
        // no characteristics yet.
        GanchosArvoreCaracteristica& g = GanchosArvore();
        if (g.CriaComponenteNovaCaract)
            g.CriaComponenteNovaCaract(-1);
        if (g.ParaArvore && g.ArvoreEmExecucao && g.ArvoreEmExecucao())
            g.ParaArvore();
        if (g.LimpaArvore)
            g.LimpaArvore();
    }
    // Under this setting a new product starts with the unit "PC" and a code already filled in.
    if (Vale(chave::integra)) {
        q.FieldByName("UNIDADE_MEDIDA").SetAsString("PC");
        ProximoCodigo();
    }
    // Equipment takes the next code of the company's scheme; an item takes the letter code. The
    // state is tested because a code may be written just into a record being inserted.
    if (cadastro == "Equip.")
        ProximoCodigo();
    else if (cadastro == "Item" && q.State() == db::DataSetState::dsInsert)
        q.FieldByName("CODIGO").SetText(CodigoItem());
    if (!descricaoAnterior.isEmpty() &&
        MostraPergunta("Deseja recuperar dados do produto anterior?", {"Sim", "Não"}) == "Sim") {
        // The index runs in step with the loop that collected the values, so both must go through
        // the same list in the same order. These values overwrite what the insert had set.
        size_t i = 0;
        for (const char* c : CamposRecuperados())
            q.FieldByName(c).SetValue(anteriores[i++]);
    }
    if (QWidget* w = Controle("dbedCodigo"); w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

QString TProdutoComandos::CodigoItem()
{
    // With I7 and I41 stored the greatest number is 41 and the result is I42. With no such code
    // the query gives null, which reads as 0, and the first item becomes I1.
    return "I" + QString::number(Valor(kSqlItem).toLongLong() + 1);
}

void TProdutoComandos::Salvar()
{
    // A variant still being inserted is cancelled and not saved, while an edited one is saved.
    // This is done before the product's own save, so no variant edit is left open behind it.
    if (Arvore() && DmUG) {
        db::Query& v = Variante();
        if (v.Active() && v.State() == db::DataSetState::dsInsert)
            v.Cancel();
        else if (Editando(v))
            dmGlobal->SalvarAlteracoes(v);
    }
    dmGlobal->SalvarAlteracoes(Produto());
    // Application rows go after the product, whose code they carry and which may be new.
    if (Vale(chave::aplicacao) && Editando(P().quProdAplic))
        dmGlobal->SalvarAlteracoes(P().quProdAplic);
}

void TProdutoComandos::Cancelar() { dmGlobal->CancelarAlteracoes(Produto()); }

void TProdutoComandos::Excluir()
{
    // Deleting leaves another record, or none, on screen, so the window returns to its first
    // visible page.
    dmGlobal->ExcluirRegistro(Produto());
    ui::ShowFirstVisibleTab(Abas());
}

void TProdutoComandos::Relatorio()
{
    // The report reads the database, so the edits on screen are stored first.
    dmGlobal->SalvarAlteracoes(Produto());
    siblings::Call("Mor3Prd70", "AbrirRelatorioCadastroProduto");
}

namespace {
// The tree follows the product shown: the new-characteristic rows start again and the tree is rebuilt.
void ReiniciaArvore()
{
    GanchosArvoreCaracteristica& g = GanchosArvore();
    if (g.CriaComponenteNovaCaract)
        g.CriaComponenteNovaCaract(-1);
    // A build still running belongs to the previous product and is stopped before the new one
    // starts; otherwise both would fill the same tree.
    if (g.ParaArvore && g.ArvoreEmExecucao && g.ArvoreEmExecucao())
        g.ParaArvore();
    if (g.IniciaArvore)
        g.IniciaArvore();
}
} // namespace

void TProdutoComandos::Pesquisa()
{
    ui::ShowFirstVisibleTab(Abas());
    // Pending work is stored before the search, variant first, because loading the chosen product
    // replaces the records on screen.
    if (Arvore() && DmUG && Editando(Variante()))
        dmGlobal->SalvarAlteracoes(Variante());
    dmGlobal->SalvarAlteracoes(Produto());
    QString codigo;
    if (EscolheProduto(codigo))
        P().CarregarProduto(codigo);
    // Runs even when the search was cancelled: the tree is then rebuilt for the product that
    // stayed on screen.
    if (Arvore())
        ReiniciaArvore();
}

void TProdutoComandos::Navega(bool proximo)
{
    ui::ShowFirstVisibleTab(Abas());
    db::Query& q = Produto();
    // Saved first, since the neighbour loaded below replaces the record, and so that the search
    // starts from the values as stored.
    dmGlobal->SalvarAlteracoes(q);
    const QString direcao = proximo ? ">" : "<";
    // The question appears just when the setting asks for it; otherwise the arrows follow the
    // code.
    const bool porDescricao =
        Vale(chave::setas) &&
        MostraPergunta("Deseja próximo registro por código ou descrição?", {"Código", "Descrição"}) == "Descrição";
    // Each branch returns a product code, whichever column gives the order: the description, the
    // integration code or the code itself. An empty dataset starts the search from an empty value.
    QString vizinho;
    if (porDescricao)
        vizinho = dmGlobal->RegistroAnteriorProximo("Acec1101", "codigo", direcao, "descricao",
                                                    q.IsEmpty() ? QString() : q.FieldByName("DESCRICAO").AsString(), {},
                                                    true);
    // forwards the tree of company 53 follows the integration codes
    else if (Arvore() && proximo && Param("UGESPECIFICOEMPRESA") == "53")
        vizinho = dmGlobal->RegistroAnteriorProximo("Acec1101", "codigo", direcao, "PRCODIGOINTEGRACAO",
                                                    q.IsEmpty() ? QString() : Texto(q, "PRCODIGOINTEGRACAO"), {}, true);
    else
        vizinho = dmGlobal->RegistroAnteriorProximo("Acec1101", "Codigo", direcao, "Codigo", CodigoProduto(), {}, true);
    P().CarregarProduto(vizinho);
    if (Arvore())
        ReiniciaArvore();
}

void TProdutoComandos::CodigoSaida()
{
    db::Query& q = Produto();
    auto* codigo = qobject_cast<QLineEdit*>(Controle("dbedCodigo"));
    // Applies to a record being inserted with PRABRECODIGO "S": typing a code already in use is
    // then meant as a request for that product, not as a new one.
    if (q.Active() && codigo && q.State() == db::DataSetState::dsInsert && Param("PRABRECODIGO") == "S")
        dmGlobal->AbreSeJaExiste("codigo", codigo->text().trimmed(), "acec1101", q);
}

void TProdutoComandos::Observacao()
{
    // For equipment the contract check comes before the save, so that a lock can act before
    // anything is stored.
    if (Vale(chave::equipamento))
        BloqueioContratoProduto(Produto());
    dmGlobal->SalvarAlteracoes(Produto());
    dmParceiros->InserirObservacaoAdicional("obTexto", CodigoProduto(), "P", 0, dmParceiros->quObsGeral, false, 0, {});
}

void TProdutoComandos::Balanco() { BalancoProduto(Produto()); }

void TProdutoComandos::PesquisaDetalhada(bool variante)
{
    // Read before the search opens; the same code then reloads the record, because the movement
    // screens may have changed its stock figures.
    const QString codigo = variante ? CodigoVariante() : CodigoProduto();
    PesquisaMovimentoOuAnalise(codigo);
    if (codigo.isEmpty())
        return;
    if (variante)
        DmUG->CarregarProdutoCaract(codigo);
    else
        P().CarregarProduto(codigo);
}

void TProdutoComandos::Composicao(bool variante)
{
    // The record and its code are chosen together, so that the serial test below looks at the same
    // product whose composition is opened.
    db::DataSet& alvo = variante ? static_cast<db::DataSet&>(Variante()) : Produto();
    const QString codigo = variante ? CodigoVariante() : CodigoProduto();
    QString serie;
    // A serial number is looked up just for equipment whose PRGERANS holds this value; in other
    // cases an empty one is passed.
    if (Vale(chave::equipamento) && alvo.Active() && !alvo.IsEmpty() && Texto(alvo, "PRGERANS") == "Ú")
        serie = Valor(kSqlPrimeiraSerie, {{"PRODUTO", codigo}}).toString();
    siblings::Call("Mor3Pro70", "AbrirComposicao", {codigo, serie.trimmed(), true});
    // With no code the composition window still opens, but there is no record to load again
    // afterwards.
    if (codigo.isEmpty())
        return;
    if (variante)
        DmUG->CarregarProdutoCaract(codigo);
    else
        P().CarregarProduto(codigo);
}

bool TProdutoComandos::Tecla(QKeyEvent* evento)
{
    // Collects what the shared key routine may run for this window; that routine decides which key
    // means which action. An action left unset, such as local in the simplified window, has
    // nothing to run.
    AcoesTecla a;
    a.codigo = [this] { return CodigoProduto(); };
    a.pesquisa = [this] { Pesquisa(); };
    a.detalhada = [this] {
        // Goes through the button instead of calling the handler, so a disabled button also
        // disables its key. In the tree the key acts on the variant's search.
        if (auto* b = janela_.findChild<QAbstractButton*>(Arvore() ? "bbPesqDetalhadaFilho" : "bbPesqDetalhada"))
            b->click();
    };
    if (Arvore())
        a.local = [this] {
            if (auto* b = janela_.findChild<QAbstractButton*>("bbPesqLocal"))
                b->click();
        };
    a.importar = [this] { ImportarCadastroOutroProduto(); };
    a.minimiza = [this] { janela_.showMinimized(); };
    a.recarrega = [](const QString& codigo) { P().CarregarProduto(codigo); };
    return TeclaRegistroProduto(evento, a);
}

// ---------------------------------------------------------------- the next code
void TProdutoComandos::ProximoCodigo()
{
    TraceScope t("[" + Rotina("sbProxRegClick") + "]");
    db::Query& q = Produto();
    // Asking for the next code while a stored product is shown starts a new record, so the code of
    // an existing product is not overwritten.
    if (!q.Active())
        P().CarregarProduto({});
    if (q.State() != db::DataSetState::dsInsert)
        dmGlobal->InserirRegistro(q);
    if (Arvore()) {
        // the integration code of company 53
        if (Param("UGESPECIFICOEMPRESA") == "53") {
            // An integration code already typed is kept, so "45" gives the product code "45P".
            // Choosing "Manual" ends the operation silently and leaves the record open for the
            // user to type one.
            if (Texto(q, "PRCODIGOINTEGRACAO").isEmpty()) {
                if (MostraPergunta("Código incremental não informado.\rDeseja informar manualmente ou automaticamente?",
                                   {"Manual", "Automático"}) == "Manual")
                    throw db::EAbort();
                // The query returns a double and admits codes of at most 15 digits, which a double
                // holds exactly. With 120 as the greatest the new code is 121, and the product
                // code below becomes "121P".
                const qint64 maior = qint64(Valor(kSqlIntegracao).toDouble());
                q.FieldByName("PRCODIGOINTEGRACAO").SetAsString(QString::number(maior + 1));
            }
            q.FieldByName("CODIGO").SetText(Texto(q, "PRCODIGOINTEGRACAO") + "P");
            return;
        }
        // six digits under the characteristic grades
        if (Param("PRGRADE") == "M") {
            q.FieldByName("CODIGO").SetText(dmGlobal->CodigoCadastralDisponivel(
                "codigo", "acec1101", "000000", 999999, " and codigo <> " + StrToSQL("999"), false));
            return;
        }
    }
    // The other tree companies and the simplified window share the general scheme. The text goes
    // through SetText, as user typing would.
    q.FieldByName("CODIGO").SetText(ProximoCodigoProduto(q));
}

// ---------------------------------------------------------------- prices
void TProdutoComandos::Margem(db::DataSet& alvo) { MargemProduto(alvo); }

void TProdutoComandos::PrecoInternacional()
{
    TraceScope t(Rotina("CalcularPrecoInternacional"));
    db::Query& q = Produto();
    if (!q.Active())
        return;
    // , and 10. the post and the summary
    double cotacao = 1, desconto = 0;
    // Kept apart from the calculation: the rate and discount must be filled by this call before
    // they are passed on, and the order of arguments within one call would not guarantee that.
    const ValoresPrecoInternacional v = PreparaPrecoInternacional(q, cotacao, desconto);
    GravaPrecoInternacional(q, CalcularCustoBrasil(v, desconto, cotacao));
}

void TProdutoComandos::HistoricoPreco(const QString& coluna) { HistoricoPrecoProduto(coluna, CodigoProduto()); }

void TProdutoComandos::CalculoAquisicao(bool variante)
{
    TraceScope t(Rotina("bbCalculaClick"));
    // Kept in a local variable because the product dataset is closed below, after which it can no
    // longer supply the code for the reload.
    const QString codigo = (variante ? CodigoVariante() : CodigoProduto()).toUpper();
    if (codigo.isEmpty())
        return;
    dmGlobal->InsereSPACEM14MCSP(codigo, {}, {}, {}, {}, {}, 1, true, {});
    // The product is closed while the purchase window works, so this screen holds no old copy of a
    // record whose prices may change; it is loaded again at the end.
    Produto().Close();
    // The window is created at first use and reused for as long as the global pointer stays set.
    if (!FmProdutoAquisicaoSP) {
        FmProdutoAquisicaoSP = new TFmProdutoAquisicaoSP();
        FmProdutoAquisicaoSP->BindGlobal(&FmProdutoAquisicaoSP);
    }
    FmProdutoAquisicaoSP->ShowModal();
    P().CarregarProduto(codigo);
}

// ---------------------------------------------------------------- copies
void TProdutoComandos::ImportarCadastroOutroProduto()
{
    TraceScope t(Arvore() ? QString("[TfmProdutoArvoreCaracteristica.ImportarCadastroOutroProduto]")
                          : QString("[TfmProdutoSimplificado.ImportarCadastroOutroProduto]"));
    const QString rotina = Rotina("ImportarCadastroOutroProduto");
    // Any answer but "Sim" leaves before anything is touched, as does a cancelled search or an
    // unknown source further down.
    if (MostraPergunta("Tem certeza de que deseja importar todas informações cadastrais de outro produto?",
                       {"Sim", "Não"}) != "Sim")
        return;
    QString origem;
    if (!EscolheProduto(origem))
        return;
    origem = origem.trimmed();
    db::Query& q = Produto();
    // the source on a query of its own; the group's change rule stays off for the whole copy
    db::Query fonte(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoOrigem");
    fonte.SetSQLText(kSqlOrigem);
    fonte.ParamByName("CODIGO").SetAsString(origem);
    fonte.Open();
    if (fonte.IsEmpty())
        return;
    // Acts until the method returns, so it also covers the save and the satellite copies. Without
    // it, writing the group column could run the group's rule over values just copied.
    const RegraGrupoDesligada semRegra(q);
    if (!q.Active())
        P().CarregarProduto({});
    // A product on display is left intact: the copy goes into a new record. A record already in
    // insert or edit is used as it is and receives the values.
    if (q.State() == db::DataSetState::dsBrowse) {
        if (q.IsEmpty())
            dmGlobal->InserirRegistro(q);
        else
            q.Append();
    }
    // The code is settled before the columns are copied, as the copy leaves the code column out.
    if (Texto(q, "CODIGO").isEmpty())
        ProximoCodigo();
    // every column the source has a value in, but the code and the quantity in production
    CopiaCamposProduto(q, fonte, [this, &rotina](db::Field& f, const std::exception& e) {
        // A column that fails is reported by name and the copy goes on with the next one, so one
        // value that does not fit does not lose the rest.
        if (Arvore())
            MostraAviso("Erro :" + TraduzirExcecao(e) + "\r" + "Campo: " + f.FieldName);
        else
            MostraAviso("Falha ao copiar o campo: " + f.FieldName + "\r" + Relata(rotina, e, f.FieldName.toUpper()));
    });
    const QString esquema = Param("PRGRUPOPREFIXO");
    QString origemFiscal;
    // Scheme "K" builds the code from the source and the fiscal origin: source "ABC" with answer
    // "1" gives "ABC1". This replaces the code set above.
    if (esquema == "K") {
        origemFiscal = MostraPergunta("Informe a origem fiscal:", {"0", "1", "2"});
        q.FieldByName("PRORIGEMFISCAL").SetAsString(origemFiscal);
        q.FieldByName("CODIGO").SetText(origem + origemFiscal);
    }
    if (esquema == "K" || esquema == "A")
        q.FieldByName("CODIGO").Tag = 10;
    // The product must be stored before its satellite rows, which refer to its code.
    dmGlobal->SalvarAlteracoes(q);
    // Read after the save, not before: the save may form a composite code again, and the copies
    // below must carry the final one.
    const QString novo = CodigoProduto();
    t("Produto importado: " + origem + " -> " + novo);
    // each copy committed on its own; a failed one is reported and the next still runs
    QStringList falhas;
    // An abort still ends the whole import, while any other error is logged under the table's name
    // and added to the list for the closing message.
    auto copia = [&](const QString& tabela, const std::function<void()>& corpo) {
        try {
            corpo();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            Relata(rotina, e, tabela);
            falhas << tabela;
        }
    };
    if (MostraPergunta("Deseja importar composição?", {"Sim", "Não"}) == "Sim")
        copia("AGPC03CM", [&] {
            // The column list is read before the unit of work starts, so the unit holds just the
            // insert.
            const QString colunas = dmGlobal->RetornarCamposVariosExceto("AGPC03CM", ",", {"PRCODIGO"});
            dmGlobal->UmaUnidade("SP_COPIA_AGPC03CM", [&] {
                Executa(SqlCopiaComposicao(colunas), {{"DESTINO", novo}, {"ORIGEM", origem}});
            });
        });
    // These tables number their rows per product, so they need a copy routine that handles the
    // sequence column instead of a plain insert.
    copia("ACEC11PRAP", [&] { CopiaLinhasNumeradas("ACEC11PRAP", "PRCODIGO", "PRAPSEQUENCIA", origem, novo); });
    copia("ACEC11PRPR", [&] { CopiaLinhasNumeradas("ACEC11PRPR", "PRCODIGO", "PRPRSEQUENCIA", origem, novo); });
    if (esquema == "K")
        copia("AUGM2101", [&] {
            // Fiscal origin "0" or "2" copies the suppliers of type "F", and "1" those of type
            // "I". The answer exists just under scheme "K", which is why the copy depends on it.
            const QString tipo = origemFiscal != "0" && origemFiscal != "2" ? "I" : "F";
            const QString colunas = dmGlobal->RetornarCamposVariosExceto("AUGM2101", ", ", {"PRODUTO"});
            dmGlobal->UmaUnidade("SP_COPIA_AUGM2101", [&] {
                Executa(SqlCopiaFornecedores(colunas), {{"DESTINO", novo}, {"ORIGEM", origem}, {"TIPO", tipo}});
            });
        });
    if (falhas.isEmpty())
        MostraAviso("Operação efetuada com sucesso!");
    else
        MostraAviso("Operação concluída com falhas: " + falhas.join(", "));
}

void TProdutoComandos::DuplicaCadastro()
{
    TraceScope t("[" + Rotina("sbDuplicaCadastroClick") + "]");
    db::Query& q = Produto();
    if (!q.Active() || q.IsEmpty())
        return;
    // Stores the record as it stands on screen, whether it was being edited or not, so the copies
    // are made from what the user sees.
    EditaSeNavegando(q);
    q.Post();
    const QString codigo = CodigoProduto();
    int copias = 0;
    // Asked after the post: cancelling here leaves no copies, but the product's own changes are
    // already stored.
    if (!SelecionaValorInteiro("Duplicar Cadastro do Produto", "Informe o número de cópias desejado.", copias))
        return;
    // each copy, then its stock count
    for (int i = 0; i < copias; ++i) {
        // Every copy is made from the code read at the start, so the second one does not depend on
        // which record the first left current.
        P().DuplicaCadastroProduto(codigo, false);
        siblings::ShowWindow("Prd", "fmProdutoBalanco");
    }
    MostraAviso("Cadastro \"" + codigo + "\" duplicado com sucesso!");
}

void TProdutoComandos::ImportarAplicacao()
{
    TraceScope t("[" + Rotina("bbAplicacaoImportarClick") + "]");
    const QString destino = CodigoProduto();
    QString origem;
    // The empty code is tested first, so a product without one does not even open the search.
    if (destino.isEmpty() || !EscolheProduto(origem))
        return;
    try {
        CopiaLinhasNumeradas("ACEC11PRAP", "PRCODIGO", "PRAPSEQUENCIA", origem.trimmed(), destino);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The failure is logged with the source code and shown to the user, and the rows on screen
        // are left as they were.
        Relata(Rotina("bbAplicacaoImportarClick"), e, origem);
        MostraAviso("Operação concluída com falhas: ACEC11PRAP");
        return;
    }
    // The copy writes to the database directly, so the application rows are read again before the
    // success message.
    P().CarregaProdutoAplicacao(destino);
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- pictures
void TProdutoComandos::SelecionaFoto(bool substituir, bool variante)
{
    (variante ? d->imagensVariante : d->imagens)
        .Seleciona(substituir, variante ? CodigoVariante() : CodigoProduto(), Rotina("ProdutoSelecionaFoto"));
}

void TProdutoComandos::FotoMudou()
{
    // the tree shows the rows in the page that is current: the parent's, or the variant's
    if (!Arvore()) {
        d->imagens.Mostra();
        return;
    }
    // The photo dataset is shared by both pages, so the rows just loaded are drawn where the user
    // is looking. On any other page nothing is drawn.
    auto* aninhada = janela_.findChild<QTabWidget*>("PcMultiplaCaract");
    if (Abas().currentWidget() == Controle("tsImagem"))
        d->imagens.Mostra();
    else if (aninhada && Abas().currentWidget() == Controle("tsMultiplasCaracteristicas") &&
             aninhada->currentWidget() == Controle("tsImagemFilho"))
        d->imagensVariante.Mostra();
}

// ---------------------------------------------------------------- descriptions and categories
void TProdutoComandos::CarregarDescricaoPadrao(const QString& produto, bool variante)
{
    const QString s = variante ? kSufixoVariante : QString();
    auto* caixa = janela_.findChild<QScrollArea*>("sbChecks" + s);
    QWidget* area = Controle("sbChecksConteudo" + s);
    // Both the scroll area and its content widget are needed, as the checks are built inside the
    // content. A form without them skips the load.
    if (caixa && area)
        d->descricoes.Carregar(produto, *caixa, *area, &janela_, Rotina("CarregarDescricaoPadrao"));
}

void TProdutoComandos::MarcaDescricao(QListWidget& lista, int item)
{
    d->descricoes.Marca(lista, item, Rotina("cblListaSubDescricoesClickCheck"));
}

void TProdutoComandos::CarregarCategorias(const QString& produto, bool variante)
{
    TraceScope t("[" + Rotina("CarregarCategorias") + "]");
    const QString s = variante ? kSufixoVariante : QString();
    // Looked up at each load instead of once, so the pointers follow the datasets that exist now.
    // If either is missing the page stays empty and the trace says so.
    d->categorias = ConjuntoAuxiliar("quProdCat");
    d->categoriasProduto = ConjuntoAuxiliar("quProdXCat");
    if (!d->categorias || !d->categoriasProduto) {
        t("quProdCat/quProdXCat ausentes");
        return;
    }
    auto* arvore = janela_.findChild<ui::DBTreeView*>("jvdbtvArvoreCat" + s);
    auto* grade = janela_.findChild<ui::DBGrid*>("dbgdCategorias" + s);
    // The tree is built from two columns: each category's own code and that of its parent.
    if (arvore)
        arvore->SetDataSet(d->categorias, "CATCODIGO", "CATCODIGOPAI", "Descricao_Completa");
    if (grade)
        grade->SetDataSet(d->categoriasProduto);
    // Closed and opened again so that categories added since the last visit appear.
    d->categorias->Close();
    d->categorias->Open();
    d->categoriasProduto->Close();
    // The parameter is set between the close and the open, so the rows read are those of this
    // product and not of the one shown before.
    if (auto* q = dynamic_cast<db::Query*>(d->categoriasProduto))
        q->ParamByName("PRCODIGO").SetAsString(produto);
    d->categoriasProduto->Open();
    if (arvore)
        arvore->expandAll();
}

void TProdutoComandos::CategoriaDblClick(bool variante)
{
    // Nothing can be added before CarregarCategorias has opened the product's rows, so an early
    // double click is ignored.
    if (!d->categoriasProduto || !d->categoriasProduto->Active())
        return;
    const QString codigo = variante ? CodigoVariante() : CodigoProduto();
    auto* arvore = janela_.findChild<ui::DBTreeView*>("jvdbtvArvoreCat" + (variante ? kSufixoVariante : QString()));
    bool inteiro = false;
    // The code is taken from the node's text. A text without a whole number leaves inteiro false
    // and ends the method, so 0 is not stored as a category.
    const int categoria = arvore ? CodigoDoTexto(arvore->CurrentText()).toInt(&inteiro) : 0;
    if (codigo.isEmpty() || !inteiro)
        return;
    if (Valor(kSqlCategoria, {{"PRODUTO", codigo}, {"CATEGORIA", categoria}}).toInt() > 0) {
        MostraAviso("Categoria Já Cadastrada.");
        return;
    }
    db::DataSet& linhas = *d->categoriasProduto;
    // Appended through the dataset shown in the grid, so the new category appears there at once
    // without a reload.
    linhas.Append();
    linhas.FieldByName("PRCODIGO").SetAsString(codigo);
    linhas.FieldByName("CATCODIGO").SetAsInteger(categoria);
    linhas.Post();
}

// ---------------------------------------------------------------- satellite tabs
void TProdutoComandos::Garantia()
{
    auto* legenda = qobject_cast<QLabel*>(Controle("laInfoDiasGarantia"));
    auto* dias = qobject_cast<QLineEdit*>(Controle("dbedGarantia"));
    // The caption and the field must both exist; the shared routine takes references and has no
    // case for a missing one.
    if (legenda && dias)
        GarantiaProduto(*legenda, *dias);
}

void TProdutoComandos::GarantiaLegenda()
{
    if (auto* legenda = qobject_cast<QLabel*>(Controle("laInfoDiasGarantia")))
        GarantiaLegendaProduto(*legenda);
}

void TProdutoComandos::FornecedorEdicao(const QString& campo)
{
    db::Query& f = P().quProdXForn;
    if (!f.Active())
        return;
    // The column name comes from the grid's layout, so it is compared in upper case. Columns other
    // than the two below have no search.
    const QString coluna = campo.toUpper();
    if (coluna == "FORNECEDOR") {
        EditaSeNavegando(f);
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
            return;
        f.FieldByName("FORNECEDOR").SetAsString(codigo);
    } else if (coluna == "FICOD_OP") {
        QString operacao, r2, r3;
        if (!SelecionaPesquisaGeral(tpOperacaoEntrada, operacao, r2, r3, "COD_OP"))
            return;
        // The row is put into edit after the operation has been chosen, so a cancelled search
        // changes nothing.
        EditaSeNavegando(f);
        f.FieldByName("FICOD_OP").SetAsString(operacao);
        // the tree's supplier row takes the operation's taxes and is posted
        if (Arvore() && ImpostosOperacaoFornecedor(f, operacao))
            f.Post();
    }
}

void TProdutoComandos::CodigoFornecedorClick()
{
    // Keeps the text shown before the user types, which CodigoFornecedorSaida needs as the old
    // value.
    if (auto* e = qobject_cast<QLineEdit*>(Controle("dbedCodFornec")))
        d->codigoFornecedorLembrado = e->text();
}

void TProdutoComandos::CodigoFornecedorSaida()
{
    // Applies under chave::integra with a product on screen; otherwise the similarity rows do not
    // follow the supplier's code.
    if (!Vale(chave::integra) || !Produto().Active() || Produto().IsEmpty())
        return;
    // The new value is read from the record and the old one from the click. If they are equal, the
    // user merely passed through the field and no update runs.
    const QString novo = Texto(Produto(), "PRCODIGOFORNECEDOR");
    const QString antigo = d->codigoFornecedorLembrado.trimmed();
    if (novo == antigo)
        return;
    // in the main transaction: stored with the product, or undone with it
    Executa(kSqlRenomeiaSimilar, {{"NOVO", novo}, {"PRODUTO", CodigoProduto()}, {"ANTIGO", antigo}});
    // Becomes the old value for the next change, so leaving the field again without a new click
    // does not repeat the update.
    d->codigoFornecedorLembrado = novo;
}

// the free serial numbers, picked only among the available ones
void TProdutoComandos::LoteSerie() { LoteSerieProduto(CodigoProduto(), false); }

void TProdutoComandos::Especificacao()
{
    db::Query& q = Produto();
    if (!q.Active())
        return;
    // the contract lock of a unique-serial product in edit
    BloqueioContratoProduto(q);
    // The product is saved before the text window opens, so the specification is attached to a
    // stored product. The box is then filled from the database and shows the text as saved.
    dmGlobal->SalvarAlteracoes(q);
    dmParceiros->InserirObservacaoAdicional("obTexto", CodigoProduto(), "P", 2, dmParceiros->quObsGeral, false, 0, {});
    if (auto* m = qobject_cast<QPlainTextEdit*>(Controle("meConfiguracaoEspecificacao")))
        m->setPlainText(P().RetornaProdutoEspecificacao(CodigoProduto()));
}

void TProdutoComandos::AplicacaoListas()
{
    // Gathers what the application lists need: the product's code, the two model lists and the
    // routine's name for traces. Called on activation and when the application page opens.
    d->aplicacao.Abre(CodigoProduto(), dynamic_cast<ui::DBLookupComboBox*>(Controle("dblcAplicModelo")),
                      dynamic_cast<ui::DBLookupComboBox*>(Controle("dblcAplicItemModelo")),
                      Rotina("ProdutoAbreListaAplicacaoModelo"));
}

// ---------------------------------------------------------------- the windows
TfmRegistroProduto::TfmRegistroProduto(const QString& nome, const QString& legenda, TipoJanelaProduto tipo,
                                       QWidget* parent)
    : ui::Form(nome, parent), tipo_(tipo)
{
    setObjectName(nome);
    SetCaption(legenda);
    SetStayOnTop(true);
    // Lets the form see keys before the focused control does, so the register's shortcuts work
    // from any field through FormKeyDown.
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
}

// Separate from the constructor because Cria finds the controls by name, so they must exist first.
// It must run before the window is shown: FormShow and the closing handlers use comandos_ without
// testing it.
void TfmRegistroProduto::Inicia()
{
    comandos_ = std::make_unique<TProdutoComandos>(*this, tipo_);
    // Without the product and partner modules the command object exists but wires nothing, since
    // Cria uses both from its first lines.
    if (dmProdutos() && dmParceiros)
        comandos_->Cria();
}

void TfmRegistroProduto::FormShow()
{
    // The tree window opens maximised; the state is combined with the current flags so that others
    // are kept.
    if (tipo_ == TipoJanelaProduto::Arvore)
        setWindowState(windowState() | Qt::WindowMaximized);
    comandos_->Exibe();
    // Loads the data at once instead of waiting for the activation event, which may then run the
    // same method again.
    comandos_->Ativa();
}

bool TfmRegistroProduto::event(QEvent* e)
{
    // a modal prompt of the window's own handlers neither deactivates nor activates it again
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this)
        return ui::Form::event(e);
    // Activation events can arrive before Inicia has made comandos_, so the pointer is tested
    // here, unlike in the handlers below. Both branches still pass the event on to the base class.
    if (comandos_ && e->type() == QEvent::WindowActivate && dmProdutos())
        ui::Guard([this] { comandos_->Ativa(); });
    else if (comandos_ && e->type() == QEvent::WindowDeactivate && dmProdutos())
        ui::Guard([this] { comandos_->Desativa(); });
    return ui::Form::event(e);
}

bool TfmRegistroProduto::FormCloseQuery() { return comandos_->PodeFechar(); }

void TfmRegistroProduto::FormClose(ui::CloseAction& action)
{
    // The window is destroyed after closing, together with its commands, so Fecha must leave
    // nothing in the shared datasets that still depends on it.
    action = ui::CloseAction::caFree;
    comandos_->Fecha();
}

bool TfmRegistroProduto::FormKeyDown(QKeyEvent* event) { return comandos_->Tecla(event); }
