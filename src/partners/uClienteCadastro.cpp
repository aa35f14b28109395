// The three customer register windows: one form, the per-window differences as data.
#include "partners/uClienteCadastro.h"
#include "partners/dmParceiros.h"
#include "partners/dmParceirosInterno.h"
#include "partners/uPesquisaCliente.h"
#include "admin/dmAdmin.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissoes.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uJanelaAtalhos.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Process.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WebView.h"
#include "platform/ui/WorkWindow.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "search/uControleTarefas.h"
#include "search/uFormDinamica.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaGeral.h"
#include "prompts/uAutorizacao.h"
#include "search/uControleTarefas.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutos.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uClienteCadastro.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStringList>
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QUrl>
#include <QTime>
#include <QVariant>
#include <optional>
#include <utility>
#include <QWidget>
#include <exception>
#include <functional>
#include <vector>

// Implements the person, company and simplified customer windows as one form whose differences
// come from tables and from tests on tipo_. The constructor hides and relabels controls in
// Configura, binds them to the shared queries of dmParceiros and connects the buttons, many of
// them by object name. All three windows work on the same quCliente record, and an observer on it
// runs DadosMudaram to adjust the document mask and the state registration edit. Pickers write
// their results into that record through Pesquisar. Activation opens the lookup lists,
// deactivation closes them, and changing tabs loads the lists of the tab shown.
TfmClienteFisica* fmClienteFisica = nullptr;
TfmClienteJuridica* fmClienteJuridica = nullptr;
TfmClienteSimplificado* fmClienteSimplificado = nullptr;

// Returns an empty text without dmGlobal, so a test against a letter simply fails. The trim
// matters for those tests: "F " would not equal "F".
QString parceiros::ParamJanela(const QString& campo)
{
    return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString();
}

namespace {

// The accelerator letters of a window's buttons and tabs press nothing.
class EngoleAtalho final : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the delivery of the shortcut event, so the accelerator neither clicks a
    // button nor changes the tab. Other events go on to the widget.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut)
            return true;
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void parceiros::EngoleAtalhos(QWidget& janela)
{
    // One filter serves all the widgets, and the window frees it as its parent. Only buttons and
    // tab bars that exist at this moment are covered, which is why LigaBotoes calls this at its
    // end.
    auto* engole = new EngoleAtalho(&janela);
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
        b->installEventFilter(engole);
    for (QTabBar* t : janela.findChildren<QTabBar*>())
        t->installEventFilter(engole);
}

// Starts an edit only from browse: a record being inserted stays an insert, and a closed query is
// left alone. Called before values are written by code rather than typed.
void parceiros::EditaSeNavegando(db::Query& q)
{
    if (q.Active() && q.State() == db::DataSetState::dsBrowse)
        q.Edit();
}

namespace {

// Registers the three windows by name during static initialisation; the constructor mentions the
// flag so that it counts as used.
const bool janelasClienteRegistradas = [] {
    RegistrarJanelaModulo("TfmClienteFisica", fmClienteFisica);
    RegistrarJanelaModulo("TfmClienteJuridica", fmClienteJuridica);
    RegistrarJanelaModulo("TfmClienteSimplificado", fmClienteSimplificado);
    return true;
}();

// Each window's letter in the form's "janelas" properties.
QChar Letra(JanelaCliente t) { return t == JanelaCliente::Fisica ? 'P' : t == JanelaCliente::Juridica ? 'C' : 'S'; }

struct Configuracao {
    const char* nome;
    const char* caption;
    const char* mascaraDocumento;   // "" : follows the kind
};
// Indexed by int(JanelaCliente), so the rows have to stay in the order of the enumeration.
const Configuracao configuracoes[] = {
    {"fmClienteFisica", "Cadastro de Cliente - Pessoa Física", "999.999.999-99;1;_"},
    {"fmClienteJuridica", "Cadastro de Clientes - Pessoa Jurídica", "99.999.999/9999-99;1;_"},
    {"fmClienteSimplificado", "Cadastro de Clientes Simplificado", ""},
};

// Captions that differ from the form's (which are the person window's): control, windows, text.
struct Legenda {
    const char* controle;
    // Holds one or more of the letters Letra gives: "CS" applies to the company and simplified
    // windows, "C" to the company window alone.
    const char* janelas;
    const char* texto;
};
const Legenda legendas[] = {
    {"laCodigo", "CS", "Codigo Cliente"},
    {"laDataCadastro", "CS", "Data Cadastro"},
    {"laCNPJ", "CS", "CNPJ"},
    {"laIdEstrangeiro", "S", "Doc. Ident. Exterior"},
    {"laUltimaCompra", "CS", "Data Última Compra: "},
    {"laUltimaAlteracao", "CS", "Data Última Alteração: "},
    {"laLimitarVenda", "C", "Quantidade Limitar Venda"},
    {"laModalidadeNF", "CS", "Mod. Emissão NF"},
    {"bbPesquisa", "CS", "Pesquisar"},
};
// Tab captions of the company and simplified windows; the simplified window shows only `simplificado`.
struct Aba {
    const char* nome;
    const char* legendaCS;    // nullptr: as in the form
    bool simplificado;
};
// In these captions "&" marks the accelerator letter and "&&" shows a plain ampersand, so
// "Internet && &WebServices" reads "Internet & WebServices".
const Aba abas[] = {
    {"tsGeral", "&Geral", false},
    {"tsEntrega", "Dados de &Entrega", true},
    {"tsCobranca", nullptr, false},
    {"tsVenda", "Dados de Venda", true},
    {"tsInternet", "Internet && &WebServices", true},
    {"tsContatosPessoais", nullptr, false},
    {"tsContatosNegocio", nullptr, false},
    {"tsOutrosRamos", nullptr, false},
    {"tsOutrasInformacoes", nullptr, false},
    {"tsObservacao", "Observações", true},
    {"tsOutrosContatosNegocio", nullptr, false},
    {"tsSerasa", nullptr, false},
    {"tsFiliais", nullptr, false},
};

// The combos' items; the stored value is the item's leading code unless `inteiro`.
struct ItensCombo {
    const char* controles;          // "|" between the combos of that column
    std::vector<const char*> itens;
    // When set, the whole text is stored: "CIF" is kept as CIF, where the code rule would have cut
    // it to C.
    bool inteiro = false;
};
const char* const estadosCliente[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
// Configura removes an entry by its position for the person window: index 10 has to remain "I -
// Irrecuperável", or another type would vanish and this one appear twice.
const std::vector<const char*> tiposCliente = {
    "1 - Bom Pagador", "2 - Observar Cliente", "3 - Cliente Bloqueado", "4 - Cliente Sem Classificação",
    "5 - Inativo", "6 - SPC", "7 - Serasa", "8 - Prospecto", "C - Contrato", "E - Especial", "I - Irrecuperável",
    "N - Novo", "V - Especial/Contrato", "X - Extinto", "Z - Fornecedor"};
// Index 10, "T - Depósito em Carteira", is removed by position for the combo in the window's
// header. The empty last item stores an empty value, which lets the field be cleared.
const std::vector<const char*> tiposPagamento = {
    "B - Boleto", "D - Por Duplicata", "N - Bol. Não Protestar", "C - Venda com cheque", "P - Provisório",
    "R - Em espécie(Real)", "E - Contra Empenho", "A - Pgto. Antecipado", "S - Somente Carne", "V - Venda à Vista",
    "T - Depósito em Carteira", ""};
// the range combo's design-time item: it tells where the options come from and is no value
const char* const dicaFaixa = "Use DraveCreator Para Adicionar Opções";
// Codes come from CodigoItem unless the row ends in true, so changing an item's leading letters
// changes what is stored. "Não" and "Sim" have no dash and are stored as N and S.
const ItensCombo itensCombos[] = {
    {"dbcbEstadoCivil", {"1- Solteiro", "2 - Casado", "3 - Divorciado", "4 - Viúvo", ""}},
    {"dbcbTipoPagamento", tiposPagamento},
    {"dbcbCltipodocumento",
     {"1 - Carnê", "2 - Duplicata/Boleto", "3 - Recibo", "4 - Cheque", "5 - Fundo", "6 - Endosso", "7 - R$",
      "8 - Cartão", "9 - CEntrega", "R - Reembolso Rodoviário", "P - Reembolso Postal", "V - Venda à Vista Com Vale",
      "D - Débito em Conta", "B - Depósito em Conta", "C - Carteira", "S - Cheque Surpresa", "O - Bônus",
      "N - Consignação", "E - Cheque Devolvido", "U - Custódia", "T - Protestado", "M - Cheque Descontado",
      "A - Duplicata Descontada", "CI - Cheque Incobrável", "DI - Duplicata Incobrável", "CA -Cheque à Vista",
      "BO - Boleto", "CR - Crédito", "CT - Cartório"}},
    {"dbcbClcobrarporte|dbcbCllimitarvenda|dbcbClocobrigatoria|dbcbClsimples|dbcbClenviomensagem|dbcbCldiarioauxiliar",
     {"Não", "Sim"}},
    {"dbcbClvendido", {"Empresa", "Vendedor"}},
    {"dbcbClnffilialservico", {"Conjugada", "Individual Peças/Serviços", "Normal"}},
    {"dbcbCldiasemana", {"1 - Domingo", "2 - Segunda", "3 - Terça", "4 - Quarta", "5 - Quinta", "6 - Sexta",
                         "7 - Sábado", ""}},
    {"dbcbCltipofrete", {"CIF", "FOB"}, true},
    {"dbcbEstrutura|dbcbEstruturaOutras", {"A", "B", "C", "D", "E"}, true},
    {"dbcbCasaPropria", {"Sim", "Não", ""}, true},
    {"dbcbPessoa", {"Física", "Jurídica"}},
    {"dbcbFaixa", {dicaFaixa}, true},
};

// The leading code of an item: "CI - Cheque" -> "CI", "1- Solteiro" -> "1", "Não" -> "N".
QString CodigoItem(const QString& item)
{
    // Captures the first word when a dash follows it, with or without blanks between, so "1-
    // Solteiro" gives 1 and "CA -Cheque à Vista" gives CA. "Individual Peças/Serviços" does not
    // match and falls back to its first letter, I; an empty item gives an empty code.
    static const QRegularExpression re("^\\s*(\\S+?)\\s*-");
    const QRegularExpressionMatch m = re.match(item);
    if (m.hasMatch())
        return m.captured(1);
    return item.left(1);
}

// A picker behind a field: the generic search of a kind, or the partner search with a kind check.
enum class Busca { Geral, Fornecedor };
struct Seletor {
    const char* botao;
    Busca busca;
    TTipoPesquisa tipo;            // the generic search's kind
    // Parallel to campos: the result of colunas[i] goes into campos[i]. Unused places stay null,
    // and the first null field ends the writing.
    const char* colunas[3];        // result columns (generic search)
    const char* campos[3];         // customer columns written
    const char* tipoInicial = "";  // the partner search starts on this kind
    const char* tipoExigido = "";  // "" : any partner
    const char* mensagem = "";     // shown when the kind differs
    bool erro = false;             // error box (else a message box), both end the action
    const char* semChecagem = "";  // windows that accept any partner
};
// Pesquisar looks a button up here by object name, and LigaBotoes connects the same names. A
// picker that merely copies result columns needs just a row; one that needs more has its own
// branch in Pesquisar. Picking a city with bbPesqCid fills CIDADE from NOME, ESTADO from ESTADO
// and RCCODIGO from CODIGO in one go.
const Seletor seletores[] = {
    {"bbPesqCid", Busca::Geral, tpCidade, {"NOME", "ESTADO", "CODIGO"}, {"CIDADE", "ESTADO", "RCCODIGO"}},
    {"BtPesqCidDadosEntrega", Busca::Geral, tpCidade, {"NOME", "ESTADO"}, {"CIDADE_ENTREGA", "ESTADO_ENTREGA"}},
    {"sbPesqRamo", Busca::Geral, tpRamo, {"Cod_Ramo"}, {"RAMO"}},
    {"sbPesqSubRamo", Busca::Geral, tpRamo, {"Cod_Ramo"}, {"RACODIGOSUBRAMO"}},
    {"sbTab", Busca::Geral, tpTabVenc, {"Codigo"}, {"TABELA_VENCIMENTO"}},
    {"sbOp", Busca::Geral, tpOperacao, {"cod_op"}, {"NATUREZA_OPERACAO"}},
    {"sbPesqOpForaUF", Busca::Geral, tpOperacao, {"cod_op"}, {"OFCODIGOFORAESTADO"}},
    {"cbPesqCodFaixa", Busca::Geral, tpProdFaixa, {"pxCOdigo"}, {"PXCODIGO"}},
    {"sbPesqCondicaoTributaria", Busca::Geral, tpRegraCT, {"orctCOdigo"}, {"ORCTCODIGO"}},
    {"SbPesqGrupoEconomico", Busca::Geral, tpGrupoEconomico, {"cllccodigo"}, {"CLLCCODIGO"}},
    {"sbPesqBco", Busca::Geral, tpBanco, {"codigo_banco"}, {"COBRANCA"}},
    {"sbPesqBcoCob", Busca::Geral, tpBanco, {"codigo_banco"}, {"COBRANCA"}},
    {"spPesqVendedor", Busca::Fornecedor, {}, {}, {"CODIGO_REPRESENTACAO"}, "V", "V",
     "Fornecedor selecionado não é do tipo Vendedor", true, "S"},
    {"sbVendedorOutros", Busca::Fornecedor, {}, {}, {"FOCODIGOOUTRO"}, "", "V",
     "Prestador selecionado não é do tipo Vendedor", true, ""},
    {"sbTrans", Busca::Fornecedor, {}, {}, {"TRANSPORTADORA"}, "", "T",
     "Prestador selecionado não é do tipo Transportador", true, ""},
    {"sbPesqOperador", Busca::Fornecedor, {}, {}, {"FOCODIGOOPERADOR"}, "N", "N", "Operador deve ser tipo Funcionário.",
     false, ""},
    {"sbPesqRepresentada", Busca::Fornecedor, {}, {}, {"FOREPRESENTADA"}, "", "", "", false, ""},
    {"sbPesqCodMantenedor", Busca::Fornecedor, {}, {}, {"CLMANTENEDOR"}, "", "", "", false, ""},
};

// Captions that open a main-menu item.
const std::pair<const char*, const char*> legendasMenu[] = {
    {"laCidade", "miPrincOutroCidade"},          {"laNacionalidade", "miPrincOutroCidade"},
    {"laRamo", "miPrincClienteCadRamo"},          {"laSubRamo", "miPrincClienteCadRamo"},
    {"laVendedor", "miPrincFornecedorCadFornecedor"}, {"laVendedorOutro", "miPrincFornecedorCadFornecedor"},
    {"laTransportadora", "miPrincFornecedorCadFornecedor"}, {"laBancoCobranca", "miPrincOutroBanco"},
    {"laBancoCobrancaCab", "miPrincOutroBanco"},  {"laOperacao", "miPrincFaturamentoCadOperacao"},
};

// The grids of the tabs and the layout name of each.
const std::pair<const char*, const char*> gradesAbas[] = {
    {"dbgdContatosPessoais", "dbgdContatosPessoais"}, {"dbgdContatosNegocio", "dbgdContatosNegocio"},
    {"dbgdOutrosRamos", "dbgdOutrosRamos"}, {"dbgdOutrosContatosNegocio", "dbgdOutrosContatosNegocio"},
    {"dbgdPesquisaHistoricoSerasa", "dbgdPesquisaHistoricoSerasa"}, {"dbgdFiliais", "dbgdFiliais"},
};

QString Param(const QString& campo) { return parceiros::ParamJanela(campo); }

// Needs dmParceiros to exist; the entry points that can run without it, such as AbaMudou and
// FormCloseQuery, test the pointer before coming here.
db::Query& ClienteAtual() { return dmParceiros->quCliente; }

void EmEdicao() { parceiros::EditaSeNavegando(ClienteAtual()); }

void AbreLista(const std::function<void()>& abre) { AbreListaAvisando(abre); }
// a shared list, on its own statement whatever another window left it
void AbreLista(db::Query& q, int linhas = 3)
{
    AbreLista([&q, linhas] { dmGlobal->AbreQueryMoveBy(dmGlobal->InstrucaoPropria(q), q, linhas); });
}

void ExecutaMenu(const char* item) { ExecutaItemMenu("[TfmClienteCadastro]", item); }


} // namespace

// The text file with one site per line for the Serasa tab: the constructor creates it and AbaMudou
// reads it. The name is appended as is, so sCaminhoSistema has to end in a separator.
QString ArquivoSitesSerasa() { return sCaminhoSistema + "arqSerasa.ini"; }

struct TfmClienteCadastro::Impl {
    struct Observador final : db::DataSetObserver {
        TfmClienteCadastro* janela = nullptr;
        // Passes on each event unfiltered, including those raised by DadosMudaram itself. That
        // method therefore writes a field only when it is still empty, which ends the recursion
        // after one step.
        void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override { janela->DadosMudaram(); }
    } observador;
    QMenu* puCondicaoFiscal = nullptr;
    // Set by FormActivate and cleared by FormDeactivate; event() uses it to avoid loading or
    // closing the lists twice.
    bool ativo = false;
    // Set once by FormClose, so that the loss of focus during closing no longer runs
    // FormDeactivate. Otherwise it could close shared lists that the window opened in its place
    // has just loaded.
    bool fechando = false;
};

// Configura runs before the test of dmParceiros, so a window without the data module still has its
// captions, tabs and combo items, but nothing is bound or connected. The simplified window leaves
// before the steps about regions, ranges and the Serasa tab.
TfmClienteCadastro::TfmClienteCadastro(JanelaCliente tipo, QWidget* parent)
    : ui::Form(configuracoes[int(tipo)].nome, parent), tipo_(tipo), d(std::make_unique<Impl>()),
      ui_(std::make_unique<Ui::TfmClienteCadastro>())
{
    (void)janelasClienteRegistradas;
    const bool fisica = tipo_ == JanelaCliente::Fisica;
    TraceScope t(fisica ? "[TfmClienteFisica.FormCreate]" : "");
    ui_->setupUi(this);
    SetCaption(QString::fromUtf8(configuracoes[int(tipo)].caption));
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    setWindowState(windowState() | Qt::WindowMaximized);
    Configura();
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    BindFields({&p.quCliente, &p.quAniversariante, &p.quContato, &p.quRamoRel, &p.quFoto, &p.quClientesVinculados});
    ui_->dblcVendedor->SetListSource(&p.quRepresentante, "FCOD", "FNOME");
    ui_->dblcVendedorOutro->SetListSource(&p.quRepresentante, "FCOD", "FNOME");
    ui_->dblcTransportadora->SetListSource(&p.quTransportador, "FCOD", "FNOME");
    ui_->dblcRamo->SetListSource(&p.quRamo, "Cod_ramo", "DESC_RAMO");
    ui_->dblcSubRamo->SetListSource(&p.quSubRamo, "Cod_ramo", "DESC_RAMO");
    ui_->dblcGrupoEconomico->SetListSource(&p.quClienteGrupo, "CLLCCODIGO", "CLLCNOME");
    ui_->dblcSituacao->SetListSource(&p.tbSituacaoPV, "ASCODIGO", "ASDESCRICAO");
    // The query of payment term tables may be absent; the lookup then has no list and FormActivate
    // skips its loading too.
    if (db::Query* tabelas = TabelasVencimentoVenda())
        ui_->dblcTabVenc->SetListSource(tabelas, "CODIGO", "DESCRICAO");
    LigaBotoes();
    LigaLigacoes();
    // Must come before AddObserver, since an event would otherwise go through a null window
    // pointer.
    d->observador.janela = this;
    p.quCliente.AddObserver(&d->observador);

    // split address shown, the single address edit hidden
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedNFEEnd, ui_->dbedNFEComp, ui_->dbedNFENum,
                                                      ui_->laNFEComp, ui_->laNFENum})
        w->setVisible(true);
    ui_->dbedEndereco->setVisible(false);
    ui_->laEndereco->setVisible(false);
    // The code stays locked until bbnovoClick enables it for a new customer; cancelling or
    // deleting locks it again.
    ui_->dbedCodigo->setEnabled(false);
    if (tipo_ != JanelaCliente::Simplificado) {
        // Opens quCliente here so that the steps below work with an open query. The simplified
        // window does without it, and its FormActivate loads the same code if the query is still
        // closed.
        p.CarregaCliente("00000");
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    }
    PrimeiraAba();
    if (tipo_ == JanelaCliente::Simplificado)
        return;
    p.VerificaTipoCadastroCidade("cidade", p.quCliente, ui_->dblcCidade, ui_->dbedCidade, ui_->dblcRegiao);
    if (tipo_ == JanelaCliente::Juridica) {
        // with the regions loaded the region is picked from the register's list
        const bool regioes = Param("UGCIDADEFIXA") == "C" || Param("UGCIDADEFIXA") == "2";
        ui_->dblcRegiao->setVisible(regioes);
        ui_->dbedRegiao->setVisible(!regioes);
    }
    SalvarConfiguracaoDBGrid(*ui_->dbgdOutrosRamos, true);
    const QString faixa = Param("PVDESCONTOPRCL");
    // With F or M the ranges already in use replace the hint that Configura put into the combo,
    // each serving as both text and value.
    if (faixa == "F" || faixa == "M") {
        const QStringList usadas = p.ClienteListaFaixaCadastrada();
        ui_->dbcbFaixa->SetItems(usadas, usadas);
    }
    const bool serasa = Param("CLDEFAULT") == "H";
    // Configura has hidden this tab; it comes back only when CLDEFAULT is H.
    ui_->pcCliente->setTabVisible(ui_->pcCliente->indexOf(ui_->tsSerasa), serasa);
    // Written only when missing, so a list of sites that someone has edited is kept. If the file
    // cannot be opened nothing is written, and AbaMudou then finds no sites to offer.
    if (serasa && !QFile::exists(ArquivoSitesSerasa())) {
        QFile f(ArquivoSitesSerasa());
        if (f.open(QIODevice::WriteOnly | QIODevice::Text))
            f.write(os::ReadSettingString("Parceiros/SiteSerasa", "https://www.serasaexperian.com.br/").toUtf8() + "\n");
    }
}

TfmClienteCadastro::~TfmClienteCadastro()
{
    // The observer is a member of d and dies with the window, while quCliente belongs to
    // dmParceiros; it has to be taken off the query before d goes.
    if (dmParceiros)
        dmParceiros->quCliente.RemoveObserver(&d->observador);
}

QTabWidget& TfmClienteCadastro::Abas() { return *ui_->pcCliente; }

// Applies the differences between the windows in steps that build on one another: hiding by the
// "janelas" property, captions, tabs, then the combos. It uses no data, so it also works without
// dmParceiros.
void TfmClienteCadastro::Configura()
{
    const QChar letra = Letra(tipo_);
    // the controls, captions and tabs of other windows
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant janelas = w->property("janelas");
        // A widget without the property belongs to all three windows. One marked "PC" is hidden in
        // the simplified window, whose letter is S.
        if (janelas.isValid() && !janelas.toString().contains(letra)) {
            // A page has to be hidden through the tab widget, because hiding the page alone would
            // leave its tab in the bar.
            if (const int i = ui_->pcCliente->indexOf(w); i >= 0)
                ui_->pcCliente->setTabVisible(i, false);
            else
                w->setVisible(false);
        }
    }
    // Rows whose control is not found in the form are passed over without a message, so a renamed
    // control simply keeps its own caption.
    for (const Legenda& l : legendas)
        if (QString(l.janelas).contains(letra))
            if (QWidget* w = findChild<QWidget*>(l.controle)) {
                if (auto* la = qobject_cast<QLabel*>(w))
                    la->setText(QString::fromUtf8(l.texto));
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    b->setText(QString::fromUtf8(l.texto));
            }
    // The form is drawn with the person window's tab captions, so that window needs no pass over
    // the table.
    if (tipo_ != JanelaCliente::Fisica) {
        for (const Aba& a : abas) {
            QWidget* w = findChild<QWidget*>(a.nome);
            const int i = ui_->pcCliente->indexOf(w);
            // Also covers a name not found in the form, for which there is no page index.
            if (i < 0)
                continue;
            if (a.legendaCS)
                ui_->pcCliente->setTabText(i, QString::fromUtf8(a.legendaCS));
            if (tipo_ == JanelaCliente::Simplificado && !a.simplificado)
                ui_->pcCliente->setTabVisible(i, false);
        }
        ui_->dbedLimiteCredito->setToolTip(
            QString::fromUtf8("Campo somente de leitura, para alterar limite, vá em outras opções."));
    } else {
        ui_->dbedLimiteCredito->setToolTip({});
    }
    // Both tabs start hidden in all three windows. FormShow shows the branches when CLDEFAULT is
    // M, and the constructor shows Serasa when it is H, so this must run before them.
    ui_->pcCliente->setTabVisible(ui_->pcCliente->indexOf(ui_->tsFiliais), false);
    ui_->pcCliente->setTabVisible(ui_->pcCliente->indexOf(ui_->tsSerasa), false);
    if (tipo_ == JanelaCliente::Simplificado)
        ui_->sbFisJur->setVisible(false);
    if (tipo_ != JanelaCliente::Fisica)
        ui_->sbFoto->setToolTip("Logotipo do Cliente");
    ui_->btnConsultaCadSefaz->setVisible(tipo_ == JanelaCliente::Juridica);
    // The points controls are hidden here, and FormShow shows them for the person and company
    // windows when AT_PRECO_VENDA is O.
    ui_->sbGeraCreditoPontuacao->setVisible(false);
    ui_->dbedPontuacao->setVisible(false);
    ui_->laPontuacao->setVisible(false);

    // the combos' items
    QStringList uf;
    for (const char* e : estadosCliente)
        uf << e;
    for (const char* c : {"dbcbEstado", "dbcbEstadoEntrega", "dbcbEstadoCobranca"})
        if (auto* cb = findChild<ui::DBComboBox*>(c))
            cb->SetItems(uf, uf);
    // Builds the shown texts and stored values side by side, so position i in one belongs to
    // position i in the other. A combo the form does not have is skipped.
    auto aplica = [this](const QString& controle, const std::vector<const char*>& itens, bool inteiro) {
        auto* cb = findChild<ui::DBComboBox*>(controle);
        if (!cb)
            return;
        QStringList textos, valores;
        for (const char* i : itens) {
            textos << QString::fromUtf8(i);
            valores << (inteiro ? QString::fromUtf8(i) : CodigoItem(QString::fromUtf8(i)));
        }
        cb->SetItems(textos, valores);
    };
    if (auto* faixa = findChild<ui::DBComboBox*>("dbcbFaixa"))
        faixa->HintItems = QStringList{QString::fromUtf8(dicaFaixa)};
    for (const ItensCombo& c : itensCombos)
        for (const QString& controle : QString(c.controles).split('|'))
            aplica(controle, c.itens, c.inteiro);
    // Works on a copy, as the table is shared by the windows. For the person window entry 10 is
    // taken out and appended, which changes its place in the list and not the stored code I.
    std::vector<const char*> tipos = tiposCliente;
    if (tipo_ == JanelaCliente::Fisica) {   // the person window lists "I - Irrecuperável" last
        tipos.erase(tipos.begin() + 10);
        tipos.push_back("I - Irrecuperável");
    }
    aplica("dbcbTipoCliente", tipos, false);
    // The header combo offers one payment type fewer than the tab's: "T - Depósito em Carteira",
    // at position 10, is left out.
    std::vector<const char*> pagamentoCab = tiposPagamento;
    pagamentoCab.erase(pagamentoCab.begin() + 10);
    aplica("dbcbTipoPagamentoCab", pagamentoCab, false);
}

// Connects clicks directly for buttons with their own method and by object name for those listed
// in tables. Runs once, from the constructor and only with dmParceiros present, so the handlers
// can use the customer query.
void TfmClienteCadastro::LigaBotoes()
{
    ui::OnClick(ui_->bbnovo, this, [this] { bbnovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntProxClick(false); });
    ui::OnClick(ui_->sbProx, this, [this] { sbAntProxClick(true); });
    ui::OnClick(ui_->sbProxCod, this, [this] { sbProxCodClick(); });
    ui::OnClick(ui_->bbPesquisa, this, [this] { bbPesquisaClick(); });
    ui::OnClick(ui_->sbFisJur, this, [this] { sbFisJurClick(); });
    ui::OnClick(ui_->sbTransf, this, [this] { sbTransfClick(); });
    ui::OnClick(ui_->bbValidaIE, this, [] {
        db::Query& q = ClienteAtual();
        dmParceiros->ValidaInscricaoEstadual(q.FieldByName("CLIE").AsString(), q.FieldByName("ESTADO").AsString(), true);
    });
    ui::OnClick(ui_->sbFoto, this, [this] {
        db::Query& q = ClienteAtual();
        // Saved first, so that a new customer is stored before an image is filed under its code.
        dmGlobal->SalvarAlteracoes(q);
        dmGlobal->InserirImagem("ftFoto", q.FieldByName("CODIGO_CLIENTE").AsString(), "C", 0, dmParceiros->quFoto,
                                tipo_ == JanelaCliente::Fisica ? QString("Imagem do Cliente")
                                                               : QString("Imagem/Logotipo do Cliente"));
    });
    ui::OnClick(ui_->sbGeraCreditoPontuacao, this, [] {
        // The service is a slot that may be empty; the click then does nothing.
        if (ServicosParceiros().GerarCreditoPontuacaoCliente)
            ServicosParceiros().GerarCreditoPontuacaoCliente();
    });
    ui::OnClick(ui_->sbProdutos, this, [] {
        db::Query* produtosCliente = DataSetAcima(ServicosParceiros().ProdutosCliente);
        // Without the query of customer products there is nothing to open the discount window on,
        // so the user gets the notice that the window is unavailable.
        if (!produtosCliente)
            return MostrarJanelaIndisponivel("Descontos diferenciados em produtos");
        double desconto = 0, valor = 0;
        QString cliente;
        SelecionaDescontoProdutoCliente(ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString(), {}, *produtosCliente,
                                        desconto, valor, false, cliente);
    });
    ui::OnClick(ui_->sbCamposDinamicos, this, [] {
        AbrirFormDinamica("AUGC0301", {"codigo_cliente"}, {QString::fromUtf8("Código")},
                          {ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString()}, true);
    });
    // Qt raises this both on Enter and when the edit loses the focus, so the code is checked
    // however the user leaves it.
    ui::Connect(ui_->dbedCodigo, &QLineEdit::editingFinished, this, [this] { dbedCodigoExit(); });
    // Each button passes its own name to Pesquisar, held as a copy in the lambda. A table row
    // whose button is not in the form is skipped.
    for (const Seletor& s : seletores)
        if (auto* b = findChild<QToolButton*>(s.botao))
            ui::OnClick(b, this, [this, nome = QString(s.botao)] { Pesquisar(nome); });
    // These buttons have no row in the table, because their picks need more than copying result
    // columns; Pesquisar handles them in separate branches.
    for (const char* b : {"sbPesqMat", "bbPesqCodigoEntrega", "bbPesqCodCliCob", "sbPesqCtaCtb", "sbPesqCEP",
                          "bbPesqCEPEntrega", "bbCobPesqCEP"})
        if (auto* w = findChild<QToolButton*>(b))
            ui::OnClick(w, this, [this, nome = QString(b)] { Pesquisar(nome); });
    for (const auto& [legenda, item] : legendasMenu)
        if (auto* l = findChild<QLabel*>(legenda)) {
            l->setCursor(Qt::PointingHandCursor);
            // The item is copied into a variable of the lambda's own, since C++17 does not let a
            // lambda capture a structured binding directly.
            ui::OnMouseClick(l, [i = item] { ExecutaMenu(i); });
        }
    for (const auto& [legenda, acao] : std::initializer_list<std::pair<QLabel*, std::function<void()>>>{
             {ui_->laTabVenc, [this] { laTabVencClick(); }},
             {ui_->laFilial, [] { HabFilialInsDel("C", ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString()); }},
             {ui_->laTipoCliente, [] { siblings::Call("Mor3Out70", "AbreCadastroIdentificador", {QString("C")}); }},
             {ui_->laAlterarLimite, [this] { AlterarLimiteCredito(); }},
             {ui_->laVerPontuacao, [this] { VerPontuacao(); }},
             {ui_->laGerarCredito, [] {
                  // The service may not be installed; that case is logged and shown to the user as
                  // an unavailable window.
                  if (const auto& gera = ServicoGeraCreditoCliente()) {
                      gera(ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString());
                      return;
                  }
                  Log("[TfmClienteCadastro]", "GeraCreditoCliente ausente");
                  MostrarJanelaIndisponivel("Gerar Crédito para o Cliente");
              }}}) {
        legenda->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(legenda, acao);
    }
    // In the simplified window the caption of the person kind opens the identifier register as
    // well, the same one laTipoCliente opens.
    if (tipo_ == JanelaCliente::Simplificado) {
        ui_->laPessoa->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(ui_->laPessoa, [] {
            siblings::Call("Mor3Out70", "AbreCadastroIdentificador", {QString("C")});
        });
    }
    ui_->laCEP->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laCEP, [this] {
        // The CEP is not part of the page's address, so it is put on the clipboard for the user to
        // paste there.
        QGuiApplication::clipboard()->setText(ui_->dbedCep->text());
        AbrirArquivoAssociado(os::ReadSettingString("Parceiros/PaginaCEP",
                                                           "https://buscacepinter.correios.com.br/app/endereco/index.php"));
    });
    for (QLabel* l : {ui_->laTelefone1, ui_->laTelefone2, ui_->laTelefoneEntrega1, ui_->laTelefoneEntrega2}) {
        const bool primeiro = l == ui_->laTelefone1;
        l->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(l, [this, primeiro] {
            const QString fone = ClienteAtual().FieldByName(primeiro ? "TELEFONE1" : "TELEFONE2").AsString();
            // Drops the first two characters before copying: "1133334444" goes to the clipboard as
            // "33334444". A number of two characters or fewer leaves an empty text.
            QGuiApplication::clipboard()->setText(fone.mid(2));
            if (tipo_ == JanelaCliente::Simplificado) {
                AbrirArquivoAssociado(os::ReadSettingString("Parceiros/PaginaTelefones",
                                                                   "https://www.telelistas.net/"));
                return;
            }
            QString nome = ClienteAtual().FieldByName("NOME").AsString();
            // The first blank becomes a plus sign and the encoding below is told to leave "+"
            // alone, so "ANA MARIA SILVA" is searched as "ANA+MARIA%20SILVA".
            if (const int i = nome.indexOf(' '); i >= 0)
                nome[i] = '+';
            AbrirArquivoAssociado(os::ReadSettingString("Parceiros/PaginaTelefonesNome",
                                                               "https://www.telelistas.net/busca?nome=") +
                                         QUrl::toPercentEncoding(nome, "+"));
        });
    }
    // the fiscal condition popup of the state registration caption
    d->puCondicaoFiscal = new QMenu(this);
    d->puCondicaoFiscal->setObjectName("puCondicaoFiscal");
    // The running number is what CondicaoFiscal gets, and it indexes the table there. The menu
    // texts and the rows of that table have to stay in the same order.
    int n = 0;
    for (const char* item : {"Contribuinte", "Isento", "Não Contribuinte", "Não Contribuinte Com IE"}) {
        QAction* a = d->puCondicaoFiscal->addAction(QString::fromUtf8(item));
        ui::Connect(a, &QAction::triggered, this, [this, n](bool) { CondicaoFiscal(n); });
        ++n;
    }
    ui_->laIE->setToolTip("Clique com o botão direito do mouse para mudar o tipo de Inscrição Estadual");
    ui_->laIE->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->laIE, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { d->puCondicaoFiscal->popup(ui_->laIE->mapToGlobal(p)); });
    ui::Connect(ui_->pcCliente, &QTabWidget::currentChanged, this, [this](int i) { AbaMudou(i); });
    ui::Connect(ui_->cbSites, &QComboBox::activated, this, [this](int) {
        // the bar shows while a page is on its way; the capture waits for it
        ui_->pbSerasa->setVisible(true);
        ui_->btCapturar->setEnabled(false);
        // When the navigation does not start, no page is on its way: the bar goes away again, and
        // the capture is allowed only if an earlier page is still shown.
        if (!ui_->wbSerasa->Navigate(ui_->cbSites->currentText())) {
            ui_->pbSerasa->setVisible(false);
            ui_->btCapturar->setEnabled(!ui_->wbSerasa->LocationURL().isEmpty());
        }
    });
    ui_->wbSerasa->Silent = tipo_ == JanelaCliente::Fisica;
    // Stays at the end, after the form's widgets have been created, because it installs the filter
    // only on those it finds.
    parceiros::EngoleAtalhos(*this);
}

// The simplified window has its general tab hidden, so its first tab is the delivery one.
void TfmClienteCadastro::PrimeiraAba()
{
    ui_->pcCliente->setCurrentWidget(tipo_ == JanelaCliente::Simplificado ? ui_->tsEntrega : ui_->tsGeral);
}

// Insert and edit both count, and a closed query does not. The callers make sure that dmParceiros
// exists.
bool TfmClienteCadastro::Editando() const
{
    const db::Query& q = dmParceiros->quCliente;
    return q.Active() && q.State() != db::DataSetState::dsBrowse;
}

void TfmClienteCadastro::FormShow()
{
    if (tipo_ != JanelaCliente::Simplificado) {
        TraceScope t(tipo_ == JanelaCliente::Fisica ? "[TfmClienteFisica.FormShow]" : "");
        // An empty or non-numeric setting converts to 0 and hides the link.
        ui_->laVerPontuacao->setVisible(Param("UGCONTROLEPONTUACAO").toInt() > 0);
        const bool pontos = Param("AT_PRECO_VENDA") == "O";
        ui_->laPontuacao->setVisible(pontos);
        ui_->dbedPontuacao->setVisible(pontos);
        ui_->sbGeraCreditoPontuacao->setVisible(pontos);
        ui_->pcCliente->setTabVisible(ui_->pcCliente->indexOf(ui_->tsFiliais), Param("CLDEFAULT") == "M");
        SetPickList(*ui_->dbgdContatosPessoais);
    }
    // Loads the lists as part of showing. Since this sets ativo, an activation event that follows
    // finds the work done.
    FormActivate();
}

bool TfmClienteCadastro::event(QEvent* e)
{
    // a modal window of its own above it moves the focus back and forth: the lists stay as they are
    ui::FollowActivation(*this, e, [this] { if (!d->ativo && dmParceiros) FormActivate(); },
                         [this] { if (d->ativo && dmParceiros && !d->fechando) FormDeactivate(); });
    return ui::Form::event(e);
}

// Opens the lookup lists each kind of window needs, then makes sure a customer query is open and
// carries this window's document mask. The queries are shared with the other customer windows, so
// none of this can be taken as left over from the constructor.
void TfmClienteCadastro::FormActivate()
{
    if (!dmParceiros)
        return;
    d->ativo = true;
    TdmParceiros& p = *dmParceiros;
    const QString tag = tipo_ == JanelaCliente::Fisica   ? "[TfmClienteFisica.FormActivate]"
                        : tipo_ == JanelaCliente::Juridica ? "[TfmClienteJuridica.FormActivate]"
                                                           : "";
    TraceScope t(tag);
    if (tipo_ != JanelaCliente::Simplificado)
        AbreLista([&p] { p.AbreSituacao("L"); });
    AbreLista(p.quRepresentante);
    AbreLista(p.quTransportador);
    if (tipo_ != JanelaCliente::Simplificado)
        AbreLista(p.quRamo);
    // The person window has the tables loaded through a service, if that is installed; the other
    // two open the query on its own statement.
    if (db::Query* tabelas = TabelasVencimentoVenda()) {
        if (tipo_ == JanelaCliente::Fisica) {
            if (ServicosParceiros().CarregaTabelaVencimento)
                AbreLista([] { ServicosParceiros().CarregaTabelaVencimento({}); });
        } else {
            AbreLista(*tabelas);
        }
    }
    if (tipo_ == JanelaCliente::Fisica) {
        AbreLista([&p] { p.CarregaCidade({}, "C"); });
    } else if (tipo_ == JanelaCliente::Juridica) {
        AbreLista([&p] {
            // The company window reads an open city list again with the statement it already has,
            // and loads it afresh only when closed. The person window always loads afresh.
            if (p.quCidades.Active()) {
                p.quCidades.Close();
                p.quCidades.Open();
            } else {
                p.CarregaCidade({}, "C");
            }
        });
    }
    if (tipo_ != JanelaCliente::Simplificado)
        AbreLista([&p] {
            // Closed and opened again so that regions added in another window since the last
            // activation show up.
            p.quRegiao.Close();
            p.quRegiao.Open();
        });
    // Left alone while open: this list is still open when the last deactivation found it in a
    // state other than browse.
    if (tipo_ != JanelaCliente::Simplificado && !p.quClienteGrupo.Active())
        AbreLista(p.quClienteGrupo, 7);
    // Another customer window closes the shared query when it closes, so it may have to be opened
    // again here.
    if (!p.quCliente.Active())
        p.CarregaCliente("00000");
    const char* mascara = configuracoes[int(tipo_)].mascaraDocumento;
    // The mask sits on the shared field, where another customer window may have set its own, so it
    // is put back at each activation. The simplified window has no fixed mask and leaves it to
    // DadosMudaram.
    if (*mascara)
        p.quCliente.FieldByName("CGC_CNPJ").EditMask = mascara;
    DadosMudaram();
}

// Runs when the focus goes to another window of the program or beyond it; the customer query
// itself stays open, so a record being typed is not lost.
void TfmClienteCadastro::FormDeactivate()
{
    d->ativo = false;
    TraceScope t(tipo_ == JanelaCliente::Fisica ? "[TfmClienteFisica.FormDeactivate]" : "");
    TdmParceiros& p = *dmParceiros;
    for (db::Query* q : {&p.quRepresentante, &p.quTransportador, &p.quRamo, &p.quRamoRel, &p.quClienteGrupo})
        if (q->State() == db::DataSetState::dsBrowse)
            q->Close();
    if (db::Query* tabelas = TabelasVencimentoVenda())
        tabelas->Close();
}

// Runs on each event of the customer query and at the end of FormActivate. It sets the person kind
// of a new record, the document caption and mask of the simplified window, and whether the state
// registration can be typed.
void TfmClienteCadastro::DadosMudaram()
{
    db::Query& q = ClienteAtual();
    if (!q.Active())
        return;
    const QString pessoa = q.FieldByName("PESSOA_FISICAOUJURIDICA").AsString();
    // A new record takes the kind of its window, F or J. The simplified window registers both
    // kinds and leaves the choice to the user. Once filled, the value is not written again.
    if (q.State() == db::DataSetState::dsInsert && pessoa.isEmpty() && tipo_ != JanelaCliente::Simplificado)
        q.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString(tipo_ == JanelaCliente::Fisica ? "F" : "J");
    if (tipo_ == JanelaCliente::Simplificado) {
        const bool cpf = pessoa == "F";
        const bool cnpj = pessoa == "J";
        db::Field& doc = q.FieldByName("CGC_CNPJ");
        // The caption doubles as a memory of the current kind, so caption and mask change when the
        // kind does and not on each event. With the caption at CNPJ, a customer of kind F switches
        // both to CPF; an empty kind leaves them as they are.
        if (cpf && ui_->laCNPJ->text() != "CPF") {
            ui_->laCNPJ->setText("CPF");
            doc.EditMask = "999.999.999-99;1;_";
        } else if (cnpj && ui_->laCNPJ->text() != "CNPJ") {
            ui_->laCNPJ->setText("CNPJ");
            doc.EditMask = "99.999.999/9999-99;1;_";
        }
    }
    const QString ie = q.FieldByName("CLIE").AsString();
    // These two texts are written by CondicaoFiscal and are not registration numbers, so the edit
    // is locked. The caption's menu is the way back: its first and last items empty the field and
    // unlock it.
    ui_->dbedIE->setEnabled(ie != "ISENTO" && ie != QString::fromUtf8("NÃO CONTRIBUINTE"));
}

// Saves and closes the three tab lists, then loads what the new tab needs for the current
// customer. The index passed in is not used; the current page is asked for instead.
void TfmClienteCadastro::AbaMudou(int)
{
    if (!dmParceiros)
        return;
    TdmParceiros& p = *dmParceiros;
    TraceScope t(tipo_ == JanelaCliente::Juridica ? "[TfmClienteJuridica.pcClienteChange]" : "");
    // Read again at each change of tab, so an edited file takes effect without reopening the
    // window. If it cannot be opened, the combo keeps its items.
    if (QFile f(ArquivoSitesSerasa()); f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ui_->cbSites->clear();
        QTextStream in(&f);
        while (!in.atEnd())
            if (const QString l = in.readLine().trimmed(); !l.isEmpty())
                ui_->cbSites->addItem(l);
    }
    // a list is loaded only while its tab is shown; what was typed into it is kept first
    for (db::Query* q : {&p.quAniversariante, &p.quContato, &p.quRamoRel}) {
        dmGlobal->SalvarAlteracoes(*q);
        q->Close();
    }
    QWidget* aba = ui_->pcCliente->currentWidget();
    const bool carregado = ClienteAtual().Active() && !ClienteAtual().IsEmpty();
    // Empty when no customer is loaded; after the branch for other activities, that ends the
    // method.
    const QString codigo = carregado ? ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString() : QString();
    // Handled before the test for an empty code, so this list is loaded even without a customer.
    if (aba == ui_->tsOutrosRamos) {
        p.CarregaRelacaoRamos(codigo, 0);
        return;
    }
    if (codigo.isEmpty())
        return;
    // Both business contact tabs show the same query, so they load it in the same way.
    if (aba == ui_->tsContatosNegocio || aba == ui_->tsOutrosContatosNegocio) {
        if (aba == ui_->tsContatosNegocio)
            t("pcCliente.ActivePage = tsContatosNegocio");
        p.CarregaContato(codigo, "C");
    } else if (aba == ui_->tsContatosPessoais) {
        // The text is added to the query's conditions: category C and this customer's code keep
        // out contacts linked to anything else.
        p.CarregaAniversariantesDoMes(0, " and ANVINCULOCATEGORIA = " + StrToSQL("C") +
                                             " and ANVINCULOCODIGO = " + StrToSQL(codigo));
    } else {
        AbreListaDaAba(aba, codigo);
    }
}

bool TfmClienteCadastro::PerguntaSalvar()
{
    return MostraPergunta("Tem certeza de que deseja salvar alterações?", {"Sim", "Não"}) == "Sim";
}

// Returns true either way, so the question decides only whether to save. After "Não" the edit is
// still pending, and FormClose cancels it.
bool TfmClienteCadastro::FormCloseQuery()
{
    if (!dmParceiros || !Editando())
        return true;
    db::Query& q = ClienteAtual();
    if (PerguntaSalvar()) {
        if (tipo_ == JanelaCliente::Fisica) {
            // The person window posts directly after a second question and cancels otherwise, also
            // when the record was opened for editing but nothing changed.
            if (q.Modified() && MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim")
                q.Post();
            else
                q.Cancel();
            ui_->dbedCodigo->setEnabled(false);
        } else {
            dmGlobal->SalvarAlteracoes(q);
        }
    }
    return true;
}

// The order matters: the code is read while the query is open, layouts are stored, a pending edit
// is cancelled, and then the shared query is closed.
void TfmClienteCadastro::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    d->fechando = true;
    if (!dmParceiros)
        return;
    TraceScope t(tipo_ == JanelaCliente::Fisica ? "[TfmClienteFisica.FormClose]" : "");
    db::Query& q = ClienteAtual();
    // Leaves the customer's code in a global, where it can still be read after the window is gone;
    // an empty text means no customer query was open.
    sAuxiliarGeral = q.Active() ? q.FieldByName("CODIGO_CLIENTE").AsString() : QString();
    SalvarConfiguracaoDBGrid(*ui_->dbgdOutrosRamos, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    if (q.Active() && q.State() != db::DataSetState::dsBrowse)
        q.Cancel();
    q.Close();
    if (tipo_ != JanelaCliente::Simplificado)
        PrimeiraAba();
}

// Starts a new customer and carries over the accounting account of the one on screen. Depending on
// UGLETRA the code is then filled in or left for the user to type.
void TfmClienteCadastro::bbnovoClick()
{
    TdmParceiros& p = *dmParceiros;
    db::Query& q = p.quCliente;
    if (tipo_ == JanelaCliente::Fisica) {
        if (!q.Active())
            p.CarregaCliente("00000");
    } else {
        dmGlobal->SalvarAlteracoes(q);
    }
    // Read before the insert, which moves off the current customer. If that one has account 1120,
    // the new one starts with 1120; an empty or blank account is not copied.
    const QString conta = q.Active() && !q.IsEmpty() ? q.FieldByName("CONTA_CONTABIL").AsString() : QString();
    if (tipo_ == JanelaCliente::Fisica)
        dmGlobal->InserirRegistro(q);
    else
        q.Append();
    if (!conta.trimmed().isEmpty())
        q.FieldByName("CONTA_CONTABIL").SetAsString(conta);
    // The query is already in insert here, so the method below only fills the code and does not
    // append a second record.
    if (Param("UGLETRA").isEmpty())
        sbProxCodClick();
    ui_->dbedCodigo->setEnabled(true);
    if (tipo_ != JanelaCliente::Fisica)
        ui_->dbedCodigo->setFocus();
    PrimeiraAba();
}

// Can be used on its own button as well: it opens the query if needed and starts an insert unless
// one is running, so the code is written to a new record and not over an existing customer's.
void TfmClienteCadastro::sbProxCodClick()
{
    TdmParceiros& p = *dmParceiros;
    db::Query& q = p.quCliente;
    if (!q.Active())
        p.CarregaCliente("00000");
    if (q.State() != db::DataSetState::dsInsert)
        q.Append();
    // The last argument comes from CLCODIGOLACUNA, and only S turns it on.
    q.FieldByName("CODIGO_CLIENTE").SetAsString(dmGlobal->CodigoCadastralDisponivel(
        "codigo_cliente", "Augc0301", "00000", 99999, {}, Param("CLCODIGOLACUNA") == "S"));
}

void TfmClienteCadastro::dbedCodigoExit()
{
    db::Query& q = ClienteAtual();
    if (!q.Active())
        return;
    // Takes the text of the edit rather than the field, as that is what the user has just typed.
    dmGlobal->AbreSeJaExiste("codigo_cliente", ui_->dbedCodigo->text().trimmed(), "augc0301", q);
}

// The customer is saved before its other activities, whose rows refer to its code. The second save
// is skipped when that list is closed.
void TfmClienteCadastro::bbSalvarClick()
{
    TdmParceiros& p = *dmParceiros;
    dmGlobal->SalvarAlteracoes(p.quCliente);
    if (p.quRamoRel.Active())
        dmGlobal->SalvarAlteracoes(p.quRamoRel);
    // With CLDEFAULT at F and a sales order open, a successful save also closes the window and
    // leaves the user with the order; the person window stays open.
    if (tipo_ != JanelaCliente::Fisica && Param("CLDEFAULT") == "F")
        if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active())
            Close();
}

void TfmClienteCadastro::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(ClienteAtual());
    ui_->dbedCodigo->setEnabled(false);
}

void TfmClienteCadastro::bbExcluirClick()
{
    const bool juridica = tipo_ == JanelaCliente::Juridica;
    TraceScope t(juridica ? "[TfmClienteJuridica.bbExcluirClick]" : "");
    try {
        dmGlobal->ExcluirRegistro(ClienteAtual());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The company window logs the database error and shows a translated text, the other two
        // show the exception's own text. The notice with true ends the action, so in either case
        // the lines after the catch are not reached.
        if (juridica) {
            TratarExcecaoBanco("TfmClienteJuridica.bbExcluirClick", &e);
            MostraAviso("Falha ao excluir cliente\n" + TratarExcecao(e), true);
        }
        MostraAviso("Falha ao excluir cliente\n" + QString::fromUtf8(e.what()), true);
    }
    ui_->dbedCodigo->setEnabled(false);
    PrimeiraAba();
}

// Finds the neighbouring customer by code or by name and loads it, after offering to save a
// pending edit.
void TfmClienteCadastro::sbAntProxClick(bool proximo)
{
    db::Query& q = ClienteAtual();
    if (Editando() && PerguntaSalvar())
        dmGlobal->SalvarAlteracoes(q);
    // C moves by code and S asks each time; any other setting, an empty one included, moves by
    // name.
    const QString setas = Param("UGSETAS");
    bool porCodigo = setas == "C";
    if (setas == "S")
        porCodigo = MostraPergunta("Deseja próximo registro por código ou nome?", {"Código", "Nome"}) == "Código";
    // Without a current customer the search starts from an empty text.
    const bool vazio = !q.Active() || q.IsEmpty();
    const QString atual = vazio ? QString() : q.FieldByName(porCodigo ? "CODIGO_CLIENTE" : "NOME").AsString();
    // Moving forward by code from 00012 asks for the neighbour with a code greater than 00012. The
    // extra condition keeps the move within the person kind this window browses.
    const QString codigo = dmGlobal->RegistroAnteriorProximo(
        "Augc0301", "Codigo_cliente", proximo ? ">" : "<", porCodigo ? "Codigo_CLiente" : "nome", atual,
        " and pessoa_fisicaoujuridica =" + StrToSQL(PessoaNavegacao()), true);
    dmParceiros->CarregaCliente(codigo);
    PrimeiraAba();
}

void TfmClienteCadastro::bbPesquisaClick()
{
    // Offered before the search, because loading the picked customer replaces the record on
    // screen.
    if (Editando() && PerguntaSalvar())
        dmGlobal->SalvarAlteracoes(ClienteAtual());
    PrimeiraAba();
    QString nome, codigo, pessoa;
    if (!SelecionaCliente(nome, codigo, pessoa, true))
        return;
    CarregaNaJanela(codigo, pessoa);
}

// A customer whose kind does not fit this window is shown in the other one, which takes this
// window's place. The simplified window takes both kinds, so it goes straight to the load at the
// end.
void TfmClienteCadastro::CarregaNaJanela(const QString& codigo, const QString& pessoa)
{
    // Anything that is not J goes to the person window, an empty kind included. In the same way
    // the person window sends on whatever is not F.
    if (tipo_ == JanelaCliente::Juridica && pessoa != "J") {
        TfmClienteFisica& f = ui::CreateForm(fmClienteFisica);
        f.Show();
        // Closing this window closes the shared customer query, so the customer is loaded after it
        // and not before. The window is freed on close, so from here on the code uses only the new
        // window and the data module.
        Close();
        f.activateWindow();
        dmParceiros->CarregaCliente(codigo);
        return;
    }
    if (tipo_ == JanelaCliente::Fisica && pessoa != "F") {
        TfmClienteJuridica& f = ui::CreateForm(fmClienteJuridica);
        f.Show();
        // The same order as above: close first, then load.
        Close();
        f.activateWindow();
        dmParceiros->CarregaCliente(codigo);
        f.PrimeiraAba();
        return;
    }
    dmParceiros->CarregaCliente(codigo);
    PrimeiraAba();
}

// Turns a company into a person or the reverse, depending on the window it is called from; the
// simplified window hides the button.
void TfmClienteCadastro::sbFisJurClick()
{
    db::Query& q = ClienteAtual();
    // Pending changes are saved before the question, so declining the conversion does not lose
    // them.
    dmGlobal->SalvarAlteracoes(q);
    if (!q.Active() || q.IsEmpty())
        return;
    const bool paraFisica = tipo_ == JanelaCliente::Juridica;
    if (MostraPergunta(paraFisica ? "Tem certeza de que deseja tornar o cliente tipo pessoa fisica?"
                                  : "Tem certeza de que deseja tornar o cliente tipo pessoa jurídico?",
                       {"Sim", "Não"}) != "Sim")
        return;
    q.Edit();
    q.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString(paraFisica ? "F" : "J");
    db::Field& doc = q.FieldByName("CGC_CNPJ");
    const QString mascara = doc.EditMask;
    // The mask fits the old kind of document, so it is taken off while the number is rewritten in
    // the other format, and put back for the customers this window goes on to show.
    doc.EditMask.clear();
    doc.SetAsString(TdmGlobal::FormatarCPFCNPJ(doc.AsString(), paraFisica));
    doc.EditMask = mascara;
    q.Post();
    // The customer no longer belongs to this window's kind, so the query is closed instead of
    // leaving it on screen.
    q.Close();
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmClienteCadastro::sbTransfClick()
{
    db::Query& q = ClienteAtual();
    if (!q.Active() || q.IsEmpty())
        return;
    QString fornecedor;
    dmParceiros->TransformaClienteEmFornecedor(q.FieldByName("CODIGO_CLIENTE").AsString(), false, fornecedor, false);
}

void TfmClienteCadastro::CondicaoFiscal(int item)
{
    // One row per menu item, in the menu's order: the registration text and its indicator. Item 1
    // writes ISENTO and 2. Items 2 and 3 share indicator 9, but the last one leaves the
    // registration empty so that a number can be typed.
    static const std::pair<const char*, const char*> condicoes[] = {
        {"", "1"}, {"ISENTO", "2"}, {"NÃO CONTRIBUINTE", "9"}, {"", "9"}};
    EmEdicao();
    db::Query& q = ClienteAtual();
    q.FieldByName("CLIE").SetAsString(QString::fromUtf8(condicoes[item].first));
    q.FieldByName("CLINDIEDEST").SetAsString(condicoes[item].second);
}

// Looks the button up in the table of pickers first; a name not found there falls through to the
// branches for head office, delivery and billing customers, accounts and CEP.
void TfmClienteCadastro::Pesquisar(const QString& botao)
{
    db::Query& q = ClienteAtual();
    const QChar letra = Letra(tipo_);
    for (const Seletor& s : seletores) {
        if (botao != s.botao)
            continue;
        if (s.busca == Busca::Geral) {
            QString r[3];
            // The search returns up to three results; column names a row does not use are passed
            // as empty texts.
            if (!SelecionaPesquisaGeral(s.tipo, r[0], r[1], r[2], s.colunas[0], s.colunas[1] ? s.colunas[1] : "",
                                        s.colunas[2] ? s.colunas[2] : ""))
                return;
            // Reached only after a pick, so a cancelled generic search does not start an edit.
            EmEdicao();
            // Stops at the first null field, so a row with one column writes one field and the
            // unused results are ignored.
            for (int i = 0; i < 3 && s.campos[i]; ++i) {
                if (QString(s.campos[i]) == "COBRANCA")
                    q.FieldByName(s.campos[i]).SetText(r[i]);
                else
                    q.FieldByName(s.campos[i]).SetAsString(r[i]);
            }
            if (botao == "bbPesqCid" && tipo_ == JanelaCliente::Fisica)
                PrimeiraAba();
            return;
        }
        EmEdicao();
        // Goes in as the kind the search starts on and comes back as the kind of the partner
        // picked.
        QString codigo, tipo = s.tipoInicial;
        if (!SelecionaFornecedor(codigo, tipo, Param("UGRECUPERAPESQ") != "N"))
            return;
        // In the company window a partner of kind T picked as seller is refused, since V is
        // required. The simplified window accepts it, because its letter S is in the row's
        // exemptions. A row without a required kind accepts any partner.
        if (*s.tipoExigido && !QString(s.semChecagem).contains(letra) && tipo != s.tipoExigido) {
            // Both messages end the action, so the code below is written only for an accepted
            // partner.
            if (s.erro)
                MostraErro(QString::fromUtf8(s.mensagem));
            MostraAviso(QString::fromUtf8(s.mensagem), true);
        }
        q.FieldByName(s.campos[0]).SetAsString(codigo);
        return;
    }
    if (botao == "sbPesqMat") {
        // Changes made so far are saved before the search, which leaves the record in browse; the
        // pick then starts a new edit holding only its own result.
        dmGlobal->SalvarAlteracoes(q);
        QString nome, codigo, pessoa;
        if (!SelecionaCliente(nome, codigo, pessoa, false))
            return;
        EmEdicao();
        q.FieldByName("CODIGO_MATRIZ").SetAsString(codigo);
    } else if (botao == "bbPesqCodigoEntrega" || botao == "bbPesqCodCliCob") {
        dmGlobal->SalvarAlteracoes(q);
        QString nome, codigo, pessoa;
        if (!SelecionaCliente(nome, codigo, pessoa, true))
            return;
        EmEdicao();
        const QString onde = "where codigo_cliente = " + StrToSQL(codigo);
        // Reads one column of the picked customer's row per call, so the values come from the
        // database and not from the record on screen.
        auto dado = [&](const QString& coluna) { return dmGlobal->CarregaDado(coluna, "AUGC0301", onde); };
        const QString cep = dado("CEP");
        if (botao == "bbPesqCodigoEntrega") {
            q.FieldByName("CLCODIGOENTREGA").SetAsString(codigo);
            q.FieldByName("ENDERECO_ENTREGA").SetAsString(dado("CLENDERECO"));
            q.FieldByName("CLENTREGANUMERO").SetAsString(dado("CLENDNUMERO"));
            q.FieldByName("CLENTREGACOMPLEMENTO").SetAsString(dado("CLENDCOMPLEMENTO"));
            q.FieldByName("BAIRRO_ENTREGA").SetAsString(dado("BAIRRO"));
            // Keeps the first eight characters: 01310100 is stored unchanged, while the billing
            // branch below writes it with a dash.
            q.FieldByName("CEP_ENTREGA").SetAsString(cep.left(5) + cep.mid(5, 3));
            q.FieldByName("CIDADE_ENTREGA").SetAsString(dado("CIDADE"));
            q.FieldByName("CLTELEFONEENTREGA").SetAsString(dado("TELEFONE1"));
            q.FieldByName("ESTADO_ENTREGA").SetAsString(dado("ESTADO"));
        } else {
            q.FieldByName("CLCODIGOCOBRANCA").SetAsString(codigo);
            q.FieldByName("ENDERECO_COBRANCA").SetAsString(
                dado("CLENDERECO || ', ' || CLENDCOMPLEMENTO || ', ' || CLENDNUMERO"));
            q.FieldByName("BAIRRO_COBRANCA").SetAsString(dado("BAIRRO"));
            db::Field& cepCobranca = q.FieldByName("CEP_COBRANCA");
            // Outside the simplified window the field's change rule is switched off while the
            // copied CEP is written, so it does not act on top of the address being copied.
            auto regra = cepCobranca.OnChange;
            if (tipo_ != JanelaCliente::Simplificado)
                cepCobranca.OnChange = nullptr;
            try {
                // Puts a dash after the fifth digit: 01310100 becomes 01310-100.
                cepCobranca.SetAsString(cep.left(5) + "-" + cep.mid(5, 3));
            } catch (...) {
                cepCobranca.OnChange = regra;
                throw;
            }
            cepCobranca.OnChange = regra;
            q.FieldByName("CIDADE_COBRANCA").SetAsString(dado("CIDADE"));
            q.FieldByName("TELEFONE_COBRANCA").SetAsString(dado("TELEFONE1"));
            q.FieldByName("ESTADO_COBRANCA").SetAsString(dado("ESTADO"));
            q.FieldByName("COBRANCA").SetAsString(dado("COBRANCA"));
        }
    } else if (botao == "sbPesqCtaCtb") {
        EmEdicao();
        // Any answer but "Fluxo" leads to the chart of accounts.
        if (MostraPergunta("Deseja efetuar pesquisa das contas do fluxo de caixa ou do plano de contas?",
                           {"Fluxo", "Contabilidade"}) != "Fluxo") {
            QString conta, texto;
            // Going through a number drops leading zeros, so "00123" is stored as "123".
            if (pacotes::SelecionaCtbConta(conta, texto))
                q.FieldByName("CONTA_CONTABIL").SetAsString(QString::number(conta.toInt()));
            return;
        }
        QString conta, r2, r3;
        if (!SelecionaPesquisaGeral(tpCXConta, conta, r2, r3, "conta"))
            return;
        // The person and company windows accept only an account whose XCMODO is A; for another one
        // the notice ends the action before the account is written. The simplified window takes
        // the account without this test.
        if (tipo_ != JanelaCliente::Simplificado &&
            dmGlobal->CarregaDado("XCMODO", "ACXC9001", "where conta = " + StrToSQL(conta)) != "A")
            MostraAviso(QString::fromUtf8("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "),
                        true);
        q.FieldByName("CONTA_CONTABIL").SetAsString(conta);
    } else if (botao == "sbPesqCEP" || botao == "bbPesqCEPEntrega" || botao == "bbCobPesqCEP") {
        PesquisarCEP(botao);
    }
}

// Fills one of three addresses from a CEP search, chosen by the button pressed. Delivery and
// billing are overwritten without asking; the main address may ask first and also gets its city
// code.
void TfmClienteCadastro::PesquisarCEP(const QString& botao)
{
    // The search is a service that may not be installed; this is logged and the user is told that
    // the window is unavailable.
    if (!ServicoSelecionaCEP()) {
        Log("[TfmClienteCadastro.PesquisarCEP]", "SelecionaCEP ausente");
        MostrarJanelaIndisponivel("Pesquisa de CEP");
        return;
    }
    QString cep, rua, bairro, cidade, uf;
    // A cancelled search returns here, before the record is put in edit.
    if (!ServicoSelecionaCEP()(cep, rua, bairro, cidade, uf))
        return;
    EmEdicao();
    db::Query& q = ClienteAtual();
    auto grava = [&q](const char* campo, const QString& valor) { q.FieldByName(campo).SetAsString(valor); };
    if (botao == "bbPesqCEPEntrega") {
        grava("ENDERECO_ENTREGA", rua);
        grava("BAIRRO_ENTREGA", bairro);
        grava("ESTADO_ENTREGA", uf);
        grava("CIDADE_ENTREGA", cidade);
        grava("CEP_ENTREGA", cep);
        return;
    }
    if (botao == "bbCobPesqCEP") {
        grava("ENDERECO_COBRANCA", rua);
        grava("BAIRRO_COBRANCA", bairro);
        grava("ESTADO_COBRANCA", uf);
        grava("CIDADE_COBRANCA", cidade);
        grava("CEP_COBRANCA", cep);
        return;
    }
    // An address shorter than four characters counts as not filled in, so the question is skipped:
    // "RUA" is replaced at once, "RUA A" is asked about.
    if (q.FieldByName("ENDERECO").AsString().trimmed().size() < 4 ||
        MostraPergunta("Deseja sobrescrever o endereço informado?", {"Sim", "Não"}) == "Sim") {
        // The street goes into both columns, the one of the split address shown in the window and
        // the one of the single address edit that is hidden.
        grava("CLENDERECO", rua);
        grava("ENDERECO", rua);
    }
    // Written whatever the answer was, as the question covers only the street.
    grava("BAIRRO", bairro);
    grava("CIDADE", cidade);
    grava("ESTADO", uf);
    grava("CEP", cep);
    // Finds the city's code in the city register by name and state, ignoring upper and lower case.
    // The state is needed because different states have cities of the same name.
    const QString codigo = dmGlobal->CarregaDado(
        "CODIGO", "AUGC1601",
        "where upper(NOME COLLATE PT_PT) = upper(" + StrToSQL(cidade) + ") and upper(ESTADO) = upper(" +
            StrToSQL(uf) + ")");
    db::Field& rc = q.FieldByName("RCCODIGO");
    auto regra = rc.OnChange;
    // The change rule is switched off for this write, as city and state have just been filled from
    // the search. It is put back on both ways out, since the field is shared with the other
    // windows.
    rc.OnChange = nullptr;
    try {
        rc.SetAsString(codigo);
    } catch (...) {
        rc.OnChange = regra;
        throw;
    }
    rc.OnChange = regra;
}

bool TfmClienteCadastro::FormKeyDown(QKeyEvent* event)
{
    // Keeps just Shift, Ctrl and Alt, so that a key from the numeric keypad, which Qt marks with a
    // modifier of its own, still compares equal.
    const Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_F3 && m == Qt::NoModifier) {
        // The person window does not handle F3 and reports it as unhandled.
        if (tipo_ == JanelaCliente::Fisica)
            return false;
        if (UsuarioMestre())
            AbreCadastroListagem("Cadastro de Clientes", "AUGC0301", {}, ClienteAtual());
        // The key counts as handled even for a user who is not the master, for whom nothing opens.
        return true;
    }
    if (m != Qt::ControlModifier || !dmParceiros)
        return false;
    if (event->key() != Qt::Key_T && event->key() != Qt::Key_R && event->key() != Qt::Key_L)
        return false;
    const QString codigo = ClienteAtual().Active() ? ClienteAtual().FieldByName("CODIGO_CLIENTE").AsString() : QString();
    // Ctrl+T shows the tasks of the whole customer table, Ctrl+R those of the current customer,
    // and Ctrl+L those of the customer with function L. Without an open query the customer code
    // passed on is empty.
    if (event->key() == Qt::Key_T)
        MostrarControleTarefasTabela("AUGC0301");
    else if (event->key() == Qt::Key_R)
        MostrarControleTarefasTabelaComChave("AUGC0301", codigo, {});
    else
        MostrarControleTarefasTabelaComFuncao("AUGC0301", codigo, " and ID_FUNCAO = " + StrToSQL("L"));
    return true;
}

// With CLDEFAULT at G the tables are kept per customer and their own window opens; otherwise the
// general register is opened from the main menu.
void TfmClienteCadastro::laTabVencClick()
{
    db::Query& q = ClienteAtual();
    const QString codigo = q.Active() ? q.FieldByName("CODIGO_CLIENTE").AsString() : QString();
    if (Param("CLDEFAULT") == "G") {
        MostraClientesXTabelasVencimento("CT", codigo, "C");
        return;
    }
    ExecutaMenu("miPrincFaturamentoCadTabVenc");
    db::Query* tabelas = TabelasVencimentoVenda();
    // Puts the shared list on the table this customer uses. The simplified window leaves the list
    // where it is.
    if (tipo_ != JanelaCliente::Simplificado && tabelas && tabelas->Active() && q.Active())
        tabelas->Locate("codigo", q.FieldByName("TABELA_VENCIMENTO").AsString());
}

// Changing the limit takes up to three steps: finding out whether the user may do it or who
// releases it, asking for the amount, and writing it with an audit row. Failing a permission step
// ends the action before the record is put in edit.
void TfmClienteCadastro::AlterarLimiteCredito()
{
    db::Query& q = ClienteAtual();
    if (!q.Active() || q.IsEmpty() || q.FieldByName("CODIGO_CLIENTE").AsString().isEmpty())
        MostraAviso("Selecione um cliente válido.", true);
    // Other pending changes are stored now, because dismissing the prompt further down cancels the
    // edit and would take them along.
    dmGlobal->SalvarAlteracoes(q);
    const QString codigo = q.FieldByName("CODIGO_CLIENTE").AsString();
    const QString nome = q.FieldByName("NOME").AsString();
    bool liberado = false;
    // With U a release password is required of each user, the master included. A dismissed or
    // blank prompt aborts.
    if (Param("PVIMPEDIRVENDEDOROP") == "U") {
        QString senha;
        if (!SelecionaSenha("Segurança", "Informe senha para alteração de limite de crédito:", senha) ||
            senha.trimmed().isEmpty())
            throw db::EAbort();
        // the release code is kept as a salted hash: each releasing partner's is verified in turn
        const QStringList codigos = dmGlobal->CarregaVariosDados("FCOD", "AUGC0501", "where FOSEGLIMITE = 'S'")
                                        .split(',', Qt::SkipEmptyParts);
        // One match among the partners marked with FOSEGLIMITE is enough; none, or no such partner
        // at all, aborts.
        int conferem = 0;
        for (const QString& fcod : codigos)
            conferem += VerificaCodigoLiberacaoPrestador(fcod.trimmed(), senha.trimmed()) ? 1 : 0;
        if (conferem == 0)
            throw db::EAbort();
        liberado = true;
    }
    const QString usuarioLimite = Param("CLUSERLIMITE");
    // The master and the user named in CLUSERLIMITE need no further release. An empty setting is
    // excluded, so that it cannot match an empty user name.
    const bool podeSempre = UsuarioMestre() || (!usuarioLimite.isEmpty() && usuarioLimite == IbUserName);
    QString liberou;
    // A second user is asked to release the change only if at least one has that right. If none
    // has, this step is skipped and the test after it aborts.
    if (!podeSempre && !liberado &&
        dmGlobal->CarregaNumeroInteiro("count(*)", "AUGC01USER", "where coalesce(USERLIBERALIMCREDITO, 'N') = 'S'") > 0) {
        if (!SelecionaLogin("Senha de Lib. do Usuário", sAuxiliarGeral, sAuxiliarGeral2))
            MostraAviso("Operação Abortada!", true);
        const bool libera = LiberaComSenha(sAuxiliarGeral, sAuxiliarGeral2, "USERLIBERALIMCREDITO");
        // The password was read into a global, so it is emptied as soon as it has been checked,
        // before any message can end the action.
        sAuxiliarGeral2.clear();
        if (!libera)
            MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
        // Kept for the audit row written at the end. The release itself is logged at once, so it
        // is on record even if the user then dismisses the prompt.
        liberou = sAuxiliarGeral.trimmed().toUpper();
        dmGlobal->GravaLog(liberou, "Liberou alteração do limite de crédito: " + IbUserName, codigo + "-->" + nome,
                           "AUGC0301", QDate::currentDate(), QTime::currentTime());
        liberado = true;
    }
    if (!podeSempre && !liberado)
        throw db::EAbort();
    EmEdicao();
    // The amount is offered in Brazilian notation, so a limit of 1500.5 appears as 1.500,50, and
    // what comes back is read with the same locale.
    const std::optional<QString> texto = ui::interaction().PromptText(
        "Limite de Crédito", "Digite abaixo o limite de crédito do cliente:",
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(q.FieldByName("LIMITE_CREDITO").AsFloat(), 'f', 2));
    // No text means the prompt was dismissed: the edit is cancelled and no audit row is written.
    if (!texto) {
        q.Cancel();
        return;
    }
    // Taken before the field is overwritten, since the audit row names both amounts.
    const double anterior = q.FieldByName("LIMITE_CREDITO").AsFloat();
    try {
        bool ok = false;
        const double valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto->trimmed(), &ok);
        // A text that is no number is thrown as an error so that it reaches the same message as a
        // failed post. That message ends the action, and so no audit row is written for a change
        // that did not happen.
        if (!ok)
            throw std::runtime_error(("'" + *texto + "' não é um número.").toStdString());
        q.FieldByName("LIMITE_CREDITO").SetAsFloat(valor);
        q.Post();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Valor digitado não é válido.\n" + QString::fromUtf8(e.what()));
    }
    // the audit row names who released the change, or the logged-in user when nobody had to
    dmGlobal->GravaLog(liberou.isEmpty() ? IbUserName : liberou,
                       "Lim. Créd. Alt.: " + IbUserName + "(" + db::FormatFloat("#,##0.00", anterior) + " para " +
                           *texto + ")",
                       codigo + "-->" + nome, "AUGC0301", QDate::currentDate(), QTime::currentTime());
}

void TfmClienteCadastro::VerPontuacao()
{
    db::Query& q = ClienteAtual();
    if (!q.Active() || q.IsEmpty())
        return;
    // Already quoted here, so both statements below can append it directly.
    const QString codigo = StrToSQL(q.FieldByName("CODIGO_CLIENTE").AsString());
    const QString escolha = MostraPergunta("Deseja visualizar?", {"Movimento", "Saldo", "Cancelar"});
    if (escolha == "Movimento") {
        // Rows in which credit and debit are both zero or null are left out. The simplified window
        // does not show the reason column.
        MostrarSQLGenerico("Movimentação de Pontuação",
                           "select vppontoscredito as credito, vppontosdebito as debito, uginseridoreg as data, "
                           "crnumerodocumento as Doc_Entrada, docdocumento as Doc_saida" +
                               QString(tipo_ != JanelaCliente::Simplificado ? ", vpmotivo as Motivo" : "") +
                               " from AUGC03VP where clcodigo = " + codigo +
                               " and (coalesce(vppontoscredito, 0) <> 0 or coalesce(vppontosdebito, 0) <> 0)");
    } else if (escolha == "Saldo") {
        // Nulls count as zero in each row, so a credit of 100 without a debit and a row with only
        // a debit of 30 give a balance of 70. Without the coalesce, such rows would drop out of
        // the sum.
        const double saldo = dmGlobal->CarregaNumero(
            "sum(coalesce(vppontoscredito, 0) - coalesce(vppontosdebito, 0))", "AUGC03VP", "where clcodigo = " + codigo);
        MostraAviso(db::FormatFloat("#,##0.00", saldo));
    }
}
