// The sales-order window: the header and item datasets of the sales data module, bound to the form's
// controls; new, save, totals, cancel, delete, renumber, navigation, search, the pickers and the grid tools.
#include "sales/uVendas.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uClienteEndereco.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "sales/uVendasColecao.h"
#include "sales/uVendasImportacao.h"
#include "sales/UntImpExtrato.h"
#include "partners/uClienteCadastro.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasImpressaoPersonalizada.h"
#include "sales/uVendasOrcamento.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/uVendasPendencia.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uJanelaAtalhos.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "partners/uObs.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Busy.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WorkWindow.h"
#include "products/uPesquisaProdutos.h"
#include "platform/siblings/Siblings.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaVendas.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include "ui_uVendas.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <QVariantList>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

// The open window of this class, handed to the module's window register under the class name just
// below.
TfmVendas* fmVendas = nullptr;
// The operation and the customer that dsvendaDataChange last worked on. It compares the header
// with them and skips the column changes and the credit queries while they are equal. They live
// outside the window, so FormCreate clears the customer: otherwise a new window showing the last
// customer would not work out the credit again.
QString sCodigoAnterior, sCodigoClienteAnterior;

namespace janelavendas {

// The registration runs as a side effect of initialising this constant, before any window exists;
// the value itself carries nothing. The constructor mentions it so that it counts as used.
const bool vendasRegistrada = [] {
    RegistrarJanelaModulo("TfmVendas", fmVendas);
    return true;
}();

// The item grid's 25 columns; the handlers address them by this index.
enum : unsigned { SoLeitura = 1, Reticencias = 2, Cinza = 4, Oculta = 8 };
// One grid column as FormCreate builds it. The options are bits that add up: SoLeitura | Cinza is
// 1 + 4 = 5, a grey column that cannot be typed in. Oculta gives just the starting state, as the
// company parameters show or hide columns afterwards.
struct ColunaItem {
    const char* campo;
    const char* titulo;
    unsigned opcoes;
};
// The order of the rows is a contract, because code addresses columns by position: 12 is the stock
// place, 13 to 15 the delivery group, 16 and 17 the referenced document, and 18 to 23 the group
// that PVCOMPLETO shows. A row inserted in the middle shifts all that follow it, so a new column
// goes at the end or the indexes move with it.
const ColunaItem colunasItens[] = {
    {"CODIGO", "", Reticencias},
    {"DESCRICAO", "", SoLeitura | Reticencias},
    {"VALOR", "", Reticencias},
    {"QUANTIDADE", "Qtde.", Reticencias},
    {"UNIDADE_MEDIDA", "Un.Med.", SoLeitura},
    {"DESCONTO", "% Desc.", 0},
    {"IPI", "", 0},
    {"ICMS", "", SoLeitura},
    {"TOTAL_UNIT", "", SoLeitura},
    {"ESTOQUE", "", SoLeitura | Cinza},
    {"RESERVADO", "Reservado", SoLeitura | Cinza},
    {"OBS", "", 0},
    {"LECODIGO", "", Reticencias},
    {"VEITENTREGA", "Entrega (I/F)", 0},
    {"VEITENTREGADOCUMENTO", "Doc.Entregue", SoLeitura | Cinza},
    {"VEITENTREGADATA", "Data Entrega", Cinza},
    {"VEITREFERENCIADOCUMENTO", "", Oculta},
    {"VEITREFERENCIASERIE", "Série Documento ", Oculta},
    {"VEITVALORIPI", "Valor Com IPI", SoLeitura | Cinza},
    {"MARCA", "Marca", 0},
    {"VEITNUMEROSERIE", "", 0},
    {"VEITCODIGOGENERICO", "", SoLeitura | Oculta},
    {"VEITVALORCOMDESCONTO", "Valor C/Desc.", SoLeitura | Cinza},
    {"VEITCOMISSAO", "", 0},
    {"VEQUANTIDADEIMPRESSA", "qtde Impressa", 0},
};
// Positions in colunasItens, counted from 0. They must change together with that table, and so
// must the literal range 18 to 23 in FormCreate.
constexpr int colCodigo = 0, colDescricao = 1, colValor = 2, colQuantidade = 3, colUnidade = 4, colLocal = 12,
              colEntrega = 13, colReferencia = 16, colVEITENTREGA = 13, colNumeroSerie = 20;

// The pickers of the header: what they search, the partner kind they demand and the column they write.
enum class Busca { Cliente, Fornecedor, Geral };
// One row tells Pesquisar how to run a picker from start to end. The button name serves twice:
// LigaControles finds the control by it, and Pesquisar finds the row by it, so the text must equal
// the control's object name in the form.
struct SeletorVendas {
    const char* botao;
    Busca busca;
    TTipoPesquisa tipo;
    const char* retorno;        // the generic search's result column
    const char* campo;          // the header column written
    const char* tipoExigido;    // "" : any partner
    const char* mensagem;
    bool editaAntes;            // the header goes into edit before the picker opens
    bool comoTexto;             // written as typed text, so the column's rules run
    bool posta;                 // the header is posted afterwards
};
// For example, sbPesqVend puts the header in edit, opens the supplier search, refuses a partner
// whose kind is not "V" and writes the code to CODIGO_VENDEDOR without running the typed-text
// rules. The keys F4, F5 and F6 reach their rows by the same names, so renaming a row breaks its
// key as well.
const SeletorVendas seletores[] = {
    {"sbPesqCli", Busca::Cliente, {}, "", "CODIGO_CLIENTE", "", "", true, true, false},
    {"sbPesqVend", Busca::Fornecedor, {}, "", "CODIGO_VENDEDOR", "V", "Fornecedor selecionado não é do tipo Vendedor",
     true, false, false},
    {"sbPesqRepres", Busca::Fornecedor, {}, "", "COD_REPRES", "R", "Fornecedor selecionado não é do tipo Representante",
     true, false, false},
    {"sbPesqOP", Busca::Geral, tpOperacao, "cod_op", "OPERACAO", "", "", true, false, false},
    {"sbPesqTab", Busca::Geral, tpTabVenc, "Codigo", "TABELA_VENCIMENTO", "", "", true, true, false},
    {"sbPesqTrans", Busca::Fornecedor, {}, "", "CODIG_TRANSPORTADORA", "T",
     "Fornecedor selecionado não é do tipo Transportadora", false, false, false},
    {"sbPesqLocEnt", Busca::Cliente, {}, "", "CODIGO_ENTREGA", "", "", false, true, false},
    {"sbPesqRedespacho", Busca::Fornecedor, {}, "", "FOCODIGOREDESPACHO", "T",
     "Fornecedor selecionado não é do tipo Transportadora", false, false, false},
    {"sbPesqBco", Busca::Geral, tpBanco, "codigo_banco", "BCCODIGO", "", "", false, false, false},
    {"sbPesqVendAux", Busca::Fornecedor, {}, "", "FOVENDEDORAUX", "", "", false, false, false},
    {"sbPesqMSg", Busca::Geral, tpMensagem, "CODIGO", "MGCODIGO", "", "", false, false, true},
};

// Captions that open a main-menu item.
const std::pair<const char*, const char*> legendasMenu[] = {
    {"laVendedor", "miPrincFornecedorCadFornecedor"},   {"laVendedorAux", "miPrincFornecedorCadFornecedor"},
    {"laRepresentante", "miPrincFornecedorCadFornecedor"}, {"laTransportador", "miPrincFornecedorCadFornecedor"},
};
// Captions whose click fills the remark from a message.
const char* const legendasMensagem[] = {"laObservacoes", "laEndereco", "laEnderecoEntrega", "laComprador",
                                        "laConferente"};

// Without the global data module each option reads as empty. A test such as == "S" is then false
// and one such as != "N" is true, so the comparison chosen by a caller also fixes its default.
QString OpcaoJanela(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }
// Dereferences without a test. Code that can run while the data module is absent, such as
// activation and closing, has to test dmVendas() first.
TdmVendas& V() { return *dmVendas(); }
db::Query& Venda() { return V().quVenda; }
db::Query& Item() { return V().quVendaItem; }

// Only a browsing header is moved to edit. One already in edit or insert is left as it is, so
// callers may use this before each write without disturbing a new order; a closed header is left
// alone too.
void EmEdicaoVenda()
{
    if (Venda().Active() && Venda().State() == db::DataSetState::dsBrowse)
        Venda().Edit();
}

void ExecutaMenu(const char* item) { ExecutaItemMenu("[TfmVendas]", item); }

void AbreLista(const std::function<void()>& abre) { AbreListaAvisando(abre); }

// The records that name an order by its number: a new number would orphan them. Each "?" is the number
// (or the simulation's document number).
struct VinculoPedido {
    // A row may hold several "?": RenumeraPedidoVenda counts them and binds the same key to each
    // one, so a statement here cannot mix two different values.
    const char* sql;
    bool simulacao;
};
// A count above zero in one row is enough to refuse the new number, and the walk stops there. A
// table that starts to store the order number needs a row here, or renumbering would leave its
// records pointing at the old number.
const VinculoPedido vinculosPedido[] = {
    {"select count(*) from AVEC85VO where VECODIGO = ?", false},
    {"select count(*) from AUGC70OB where OBID = 'V' and OBCODIGO = ?", false},
    {"select count(*) from AVEC85VEME where VECODIGO = ? or NUMERO_PEDIDO = ?", false},
    {"select count(*) from AUGC50NS where VECODIGO = ?", false},
    {"select count(*) from AGPC10OPIT where OPITVECODIGO = ?", false},
    {"select count(*) from AVEC8501 where NUMERO_PEDIDO = ? and coalesce(OPCODIGO, 0) > 0", false},
    {"select count(*) from AVEC85ITDS where VECODIGO = ?", false},
    {"select count(*) from AVEC85AMVE where VECODIGO = ?", false},
    {"select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ?", true},
    {"select count(*) from ACEM1401 where COD_PEDIDO = ?", false},
    {"select count(*) from AVEC8501 where VECODIGOPENDENCIA = ? or VECODIGODESTINO = ?", false},
    {"select count(*) from AVEC85IT where VEPEDIDOORIGEM = ?", false},
    // the order is the pending order of another one, which holds its number
    {"select count(*) from AVEC8501 o where o.NUMERO_O_COM = ? and exists (select 1 from AVEC8501 p where "
     "p.NUMERO_PEDIDO = ? and p.OPERACAO = '00000' and p.NUMERO_PEDIDO <> o.NUMERO_PEDIDO)", false},
};

// The number a prompt gave, or nullopt for a text that is no number (after the message).
double NumeroDigitado(const QString& texto)
{
    const std::optional<double> n = TextoParaNumero(texto.trimmed());
    if (!n)
        MostraAviso(QString("Valor %1 inválido.").arg(texto), true);
    // Relies on MostraAviso, called with true, ending the action: an empty optional must not reach
    // this dereference.
    return *n;
}

} // namespace janelavendas

using namespace janelavendas;

// The window's private state: the observer on the header and the flags that keep activation,
// closing and the address fields from repeating work.
struct TfmVendas::Impl {
    // Added to the header by FormCreate and taken off by DesligaDados. The window pointer must be
    // set before the observer is added, since DataChanged follows it without a test.
    struct Observador final : db::DataSetObserver {
        TfmVendas* janela = nullptr;
        // The data module's hook doubles as a switch: while it is empty, events are dropped here,
        // and so a long write to the header does not refresh the window field by field.
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field*) override
        {
            // the totals detach the hook while they write the header; they call it once when done
            if (!dmVendas() || !dmVendas()->dsvendaDataChange)
                return;
            // Only changes of record, position, open state or whole dataset refresh the window.
            // The guard keeps a failure in the refresh from travelling back into the dataset that
            // raised the event.
            if (ev == db::DataEvent::RecordChange || ev == db::DataEvent::DataSetScroll ||
                ev == db::DataEvent::ActiveChange || ev == db::DataEvent::DataSetChange)
                ui::Guard([this] { janela->dsvendaDataChange(); });
        }
    } observador;
    // Set by FormActivate and cleared by FormDeactivate. Showing the window and its activation
    // event both lead to FormActivate, and this flag lets the work be done once per activation.
    bool ativo = false;
    // Set at the start of FormClose, so that losing the activation while closing does not run
    // FormDeactivate from the event; FormClose calls it itself as its last step.
    bool fechando = false;
    // The visibility last applied to the delivery address fields, compared in dsvendaDataChange so
    // that the ten controls are touched only when it changes.
    bool localVisivel = true;
};

// Without the sales data module the form is still built, but FormCreate does not run, so no
// control has data or a click handler.
TfmVendas::TfmVendas(QWidget* parent)
    : ui::Form("fmVendas", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmVendas>())
{
    (void)vendasRegistrada;
    ui_->setupUi(this);
    ui::StartWorkWindow(*this, QString::fromUtf8("Pedido de Vendas & Orçamento"));
    // a window that cannot start leaves nothing of it on the order's datasets
    if (dmVendas())
        ui::CreateOrUndo([this] { FormCreate(); }, [this] { DesligaDados(); });
}

TfmVendas::~TfmVendas() { DesligaDados(); }

// The hooks stored in the data module capture this window, and the module can outlive it. They
// must be emptied before the window goes, or the next change to the header would call into a
// destroyed object. The constructor uses the same routine to undo a start that failed halfway.
void TfmVendas::DesligaDados()
{
    // The data module may already be gone when the window is destroyed, and then there is nothing
    // to detach.
    if (TdmVendas* v = dmVendas()) {
        v->quVenda.RemoveObserver(&d->observador);
        v->dsvendaDataChange = nullptr;
        v->CorTotalPedido = nullptr;
    }
}

ui::DBGrid& TfmVendas::Itens() { return *ui_->dbgdVendaItens; }
QTabWidget& TfmVendas::Paginas() { return *ui_->pcVendas; }
QLabel& TfmVendas::LimiteCredito() { return *ui_->laLimiteCredito; }
QLabel& TfmVendas::LimiteValor() { return *ui_->laLimiteValor; }

// The order of the steps matters. The columns are created first because the saved layout is
// applied to them, and the company parameters come after the layout so that they win over what the
// user last saved. The hooks are in place before the empty order is loaded, so the header rules
// already run for it.
void TfmVendas::FormCreate()
{
    TraceScope t("[TfmVendas.FormCreate]");
    TdmVendas& v = V();
    ui::DBGrid& g = Itens();
    for (const ColunaItem& c : colunasItens) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        col.ReadOnly = c.opcoes & SoLeitura;
        col.EllipsisButton = c.opcoes & Reticencias;
        col.Visible = !(c.opcoes & Oculta);
        if (c.opcoes & Cinza)
            col.Color = QColor(Qt::lightGray);
    }
    g.Columns(colEntrega).PickList = QStringList{"Imediata", "Futura", "Entregue"};
    ui_->dbcbTipo->SetItems({"Pedido de Venda", QString::fromUtf8("Orçamento")}, {"0", "1"});
    ui_->dbcbVendedorEmpresa->SetItems({"Pela Empresa", "Pelo Vendedor"}, {"E", "V"});
    // the field's rule keeps the chosen text's first letter ("E", "D"); the customer's and the company's freight
    // codes ("1", "2") show the same items
    ui_->dbcbFrete->SetItems({"Emitente", QString::fromUtf8("Destinatário")}, {"1;E", "2;D"});
    ui_->dbckPrecoAnterior->ValueChecked = "T";
    ui_->dbckPrecoAnterior->ValueUnchecked = "F";
    BindFields({&v.quVenda, &v.quVendaItem});
    // These lists are queries shared with other windows. The seller and the auxiliary seller read
    // the same query, so whatever filters or closes it changes both controls.
    if (TdmParceiros* p = dmParceiros) {
        ui_->dblcCliente->SetListSource(&p->quClienteConsulta, "CODIGO_CLIENTE", "NOME");
        ui_->dblcVendedor->SetListSource(&p->quVendedor, "FCOD", "FNOME");
        ui_->dblcVendedorAux->SetListSource(&p->quVendedor, "FCOD", "FNOME");
        ui_->dblcRepresentante->SetListSource(&p->quRepresentante, "FCOD", "FNOME");
        ui_->dblcTransportador->SetListSource(&p->quTransportador, "FCOD", "FNOME");
    }
    // A starting choice of column: FormActivate sets the list source again with the columns named
    // by the MODOPROCURAOPERACAO option.
    if (TdmFiscal* f = dmFiscal())
        ui_->dblcOperacao->SetListSource(&f->quOperacao, "COD_OP", "DESC_OP_NF");
    ui_->dblcTabVenc->SetListSource(&v.quTabVenc, "CODIGO", "DESCRICAO");
    LigaControles();
    d->observador.janela = this;
    v.quVenda.AddObserver(&d->observador);
    // The module can call this itself after its own bulk writes, while the observer only tests
    // that it is filled. Both paths end in the same refresh.
    v.dsvendaDataChange = [this](db::DataSet&) { dsvendaDataChange(); };
    // Lets the data module colour the total without knowing the control. The text replaces the
    // control's whole style sheet, so the bold weight has to be repeated each time.
    v.CorTotalPedido = [this](const QColor& cor) {
        ui_->dbedTotal->setStyleSheet("font-weight: bold; color: " + cor.name() + ";");
    };

    // 1. the window's and the grid's saved layouts
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // The same routine serves both ends of the window's life: true here, when the layout is
    // brought in, and false in FormClose, when it is stored.
    SalvarConfiguracaoDBGrid(g, true);
    // 2. an empty order
    v.CarregaPedidoVenda({});
    // Loading with no number opens the header without an order, which gives Append a dataset to
    // insert into. bbnovoClick2 relies on the same pair of steps.
    v.quVenda.Append();
    sCodigoClienteAnterior.clear();
    rLimitePedido = 0;
    // 3. the company parameters
    ui_->dbckPrecoAnterior->setVisible(OpcaoJanela("PVPCOANTERIOR") != "N");
    // The count is taken once and each index below is tested against it, so that a grid with fewer
    // columns is never addressed past its end.
    const int colunas = g.ColumnCount();
    // With this option the unit column edits the item's own VEITUNIDADE instead of showing
    // UNIDADE_MEDIDA. FormClose turns it back before the layout is stored.
    if (OpcaoJanela("UGALTERAUNIDADE") == "S" && colunas > colUnidade) {
        g.Columns(colUnidade).FieldName = "VEITUNIDADE";
        g.Columns(colUnidade).ReadOnly = false;
    }
    if (colunas > colLocal)
        g.Columns(colLocal).Visible = OpcaoJanela("LOCALESTOQUE") == "S";
    // The delivery group is three columns in a row, 13 to 15: the delivery mode, the delivered
    // document and its date.
    for (int i = colEntrega; i <= colEntrega + 2 && i < colunas; ++i)
        g.Columns(i).Visible = OpcaoJanela("I_PEDIDOS") == "S";
    // Columns 18 to 23 follow this one parameter, whatever their Oculta flag said at creation:
    // column 21 starts hidden and is shown when the value is "C". Column 24 is outside the range
    // and keeps its state.
    const bool completo = OpcaoJanela("PVCOMPLETO") == "C";
    for (int i = 18; i <= 23; ++i)
        if (colunas >= i + 1)
            g.Columns(i).Visible = completo;
    g.ApplyColumns();
    // 4. the first page
    ui_->pcVendas->setCurrentWidget(ui_->tsInformacoes);
    HabilitaVisualizacaoLocal(false);
    // 5. a seller's restrictions
    if (dmGlobal->UsuarioVendedor()) {
        // Disabling the list also changes what its caption does: laTabVencClick tests whether the
        // list is enabled and offers a restricted user just a cash term. The operation list has
        // the same link with laOperacaoClick.
        if (OpcaoJanela("PVIMPEDIRVENDEDORTV") == "S") {
            ui_->sbPesqTab->setEnabled(false);
            ui_->dblcTabVenc->setEnabled(false);
        }
        if (OpcaoJanela("PVIMPEDIRVENDEDOROP") == "S") {
            ui_->sbPesqOP->setEnabled(false);
            ui_->dblcOperacao->setEnabled(false);
        }
    }
    dsvendaDataChange();
}

// Connects the controls to the handlers, once, from FormCreate. Buttons and captions named in the
// tables are looked up by object name, and a name the form does not have is skipped.
void TfmVendas::LigaControles()
{
    ui::OnClick(ui_->bbnovo, this, [this] { bbnovoClick2(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick2(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick2(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick2(); });
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntClick(); });
    ui::OnClick(ui_->sbProx, this, [this] { sbProxClick(); });
    // The name is copied into the handler as a QString, and Pesquisar uses it to find the same row
    // again.
    for (const SeletorVendas& s : seletores)
        if (auto* b = findChild<QToolButton*>(s.botao))
            ui::OnClick(b, this, [this, nome = QString(s.botao)] { Pesquisar(nome); });
    // the stock update, the print queue, the prints and the order tools
    ui::OnClick(ui_->sbBaixa, this, [this] { sbBaixaClick(); });
    ui::OnClick(ui_->sbBaixaSemPergunta, this, [this] { sbBaixaSemPerguntaClick(); });
    ui::OnClick(ui_->bbFila, this, [this] { bbFilaClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbPendencia, this, [this] {
        salvar();
        AbrirPendenciaPedido();
    });
    ui::OnClick(ui_->sbDesconto, this, [this] { sbDescontoClick(); });
    ui::OnClick(ui_->sbCarregarLixeira, this, [this] { sbCarregarLixeiraClick(); });
    ui::OnClick(ui_->sbSaldo, this, [] { ::sbSaldoClick(); });
    ui::OnClick(ui_->sbObservacao, this, [this] { sbObservacaoClick(); });
    ui::OnClick(ui_->sbPesqRapidaCliente, this, [this] {
        SelecionaVendasRapidaClientes(Venda().FieldByName("CODIGO_CLIENTE").AsString(), ui_->dblcCliente->currentText());
    });
    ui::OnMouseClick(ui_->dbedNumPed, [this] { dbedNumPedDblClick(); }, ui::MouseClick::DoubleClick);
    for (const auto& [legenda, item] : legendasMenu)
        if (auto* l = findChild<QLabel*>(legenda)) {
            l->setCursor(Qt::PointingHandCursor);
            // The init capture is needed because a structured binding cannot be captured by its
            // plain name in older language standards. Copying the pointer is enough, as it points
            // to a string literal.
            ui::OnMouseClick(l, [i = item] { ExecutaMenu(i); }, ui::MouseClick::Either);
        }
    // All five captions lead to the same branch of Pesquisar, which writes the picked message to
    // the ENTREGUE column, whichever caption was clicked.
    for (const char* legenda : legendasMensagem)
        if (auto* l = findChild<QLabel*>(legenda)) {
            l->setCursor(Qt::PointingHandCursor);
            ui::OnMouseClick(l, [this] { Pesquisar("laObservacoes"); }, ui::MouseClick::Either);
        }
    ui_->laCliente->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laCliente, [this] { Pesquisar("laCliente"); }, ui::MouseClick::Either);
    // the customer's popup: the register, its delivery address, its billing page (tags 0, 2 and 1 of the form)
    auto* puCliente = new QMenu(ui_->laCliente);
    puCliente->setObjectName("puCliente");
    // The number is what miClienteCadastroClick receives: 0 opens the register, 1 the delivery
    // address and 2 the register turned to its billing page.
    for (const auto& [legenda, aba] : {std::pair{"Abrir Cliente no Cadastro", 0}, std::pair{"Endereço de Entrega", 1},
                                       std::pair{"Endereço de Cobrança", 2}}) {
        QAction* a = puCliente->addAction(QString::fromUtf8(legenda));
        ui::Connect(a, &QAction::triggered, this, [this, aba = aba](bool) { miClienteCadastroClick(aba); });
    }
    ui_->laCliente->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->laCliente, &QWidget::customContextMenuRequested, this,
                [this, puCliente](const QPoint& p) { puCliente->popup(ui_->laCliente->mapToGlobal(p)); });
    ui_->laTabVenc->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laTabVenc, [this] { laTabVencClick(); }, ui::MouseClick::Either);
    ui_->laLocalEntrega->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laLocalEntrega, [] {
        db::Field& local = Venda().FieldByName("CODIGO_ENTREGA");
        SelecionaEndereco(tjeCliente, local.AsString());
        // The address may have been edited in the window just closed while its code stayed the
        // same. Writing the same code back as typed text makes the column's rule run again, and
        // the header has to be in edit for that write.
        EmEdicaoVenda();
        local.SetText(local.AsString());   // the joined address again
    }, ui::MouseClick::Either);
    for (QLabel* l : {ui_->laRedespacho, ui_->laFilial}) {
        l->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(l, [] { SelecionaEndereco(tjeFornecedor, Venda().FieldByName("FOCODIGOREDESPACHO").AsString()); }, ui::MouseClick::Either);
    }
    ui_->laOperacao->setCursor(Qt::PointingHandCursor);
    ui::OnMouseClick(ui_->laOperacao, [this] { laOperacaoClick(); }, ui::MouseClick::Either);
    ui::DBGrid& g = Itens();
    g.OnEditButtonClick = [this](ui::GridColumn&) { dbgdVendaItensEditButtonClick(); };
    // Two titles act as commands and the rest go to the common title routine. VEITENTREGA offers
    // to list the delivered items too, and VEITNUMEROSERIE generates serial numbers.
    g.OnTitleClick = [this, &g](ui::GridColumn& c) {
        if (c.FieldName.compare("VEITENTREGA", Qt::CaseInsensitive) == 0) {
            if (MostraPergunta("Deseja mostrar todos itens do pedido de venda, inclusive os já entregues?",
                               {"Sim", "Não"}) == "Sim")
                V().CarregaPedidoVendaItem(Venda().FieldByName("NUMERO_PEDIDO").AsString(), "N", {}, true);
            // Leaves on either answer, so a click on this title does not fall through to the
            // common title routine.
            return;
        }
        if (c.FieldName.compare("VEITNUMEROSERIE", Qt::CaseInsensitive) == 0)
            return V().GeraNumeroSeriePedidoVenda();
        // The event brings the column but not its position, which is found by comparing addresses.
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    // Runs when the cursor leaves the product code column for another one; moving up or down
    // inside that column does not count. The connection belongs to the selection model the grid
    // has now, so giving the grid another model later would lose it.
    QObject::connect(ui_->dbgdVendaItens->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
                     [this](const QModelIndex& atual, const QModelIndex& anterior) {
                         if (anterior.isValid() && anterior.column() == colCodigo && atual.column() != colCodigo)
                             ui::Guard([this] { dbgdVendaItensColExit(); });
                     });
}

// ---------------------------------------------------------------- activation
void TfmVendas::FormShow() { FormActivate(); }

// Watches the activation events and then hands the event on to the form. The tests keep the two
// handlers in alternation, and they keep both quiet when the data module is gone or the window is
// already closing.
bool TfmVendas::event(QEvent* e)
{
    ui::FollowActivation(*this, e, [this] { if (!d->ativo && dmVendas()) FormActivate(); },
                         [this] { if (d->ativo && dmVendas() && !d->fechando) FormDeactivate(); });
    return ui::Form::event(e);
}

// Reopens the shared lists that FormDeactivate closed and applies again the options that may have
// changed while another window was in front. It does nothing when the window is already active.
void TfmVendas::FormActivate()
{
    if (!dmVendas() || d->ativo)
        return;
    // Set before the work starts, so that an activation event arriving while the lists open does
    // not begin it a second time.
    d->ativo = true;
    TraceScope t("[TfmVendas.FormActivate]");
    TdmVendas& v = V();
    if (TdmParceiros* p = dmParceiros) {
        // the shared lists on their own statements, whatever another window left them
        for (db::Query* q : {&p->quRepresentante, &p->quTransportador})
            AbreLista([q] { dmGlobal->AbreQueryMoveBy(dmGlobal->InstrucaoPropria(*q), *q, 3); });
        AbreLista([p] {
            p->quVendedor.Close();
            p->quVendedor.SetSQLText("Select * from Augc0501 Where fTipo = 'V'");
            p->quVendedor.Open();
        });
    }
    // 2. the operations the order may use
    QString condicao = "where not(tipo_op in ('5', 'A','0','D')) and (OFCUPOMFISCAL <> 'I' or OFCUPOMFISCAL is null)";
    // Only the values "R" and "V" narrow the list further; any other value leaves the basic
    // condition alone.
    const QString regra = OpcaoJanela("NFBLOQUEARUFOPERACAO");
    if (regra == "R" || regra == "V")
        condicao += " and OFREGRAFILTRO in ('P','A') ";
    CarregaOperacaoTransacao({}, condicao, " Order by desc_op_nf ");
    // 3. a seller's operations
    if (dmGlobal->UsuarioVendedor()) {
        if (OpcaoJanela("PVIMPEDIRVENDEDOROP") == "S") {
            ui_->sbPesqOP->setEnabled(false);
            ui_->dblcOperacao->setEnabled(false);
        }
        // This load replaces the list opened just above instead of narrowing it, because the
        // routine writes the whole statement anew.
        if (OpcaoJanela("PVUSUARIOVENDEDOR") == "A")
            CarregaOperacaoTransacao({}, "where not(tipo_op in ('5', 'A','0','D'))   and (OFCUPOMFISCAL =" + StrToSQL("V") + ") ",
                                     "Order by desc_op_nf ");
    }
    // 4. the operation list's shown columns (every one the option names: two operations of one CFOP are told
    // apart by their descriptions), the payment terms, the items and the customer list
    const QString lista = RetornaSituacaoEquivalente(OpcaoJanela("MODOPROCURAOPERACAO"), "MODOPROCURAOPERACAO");
    // An empty option falls back to the description, so that the list is not left without a shown
    // column.
    if (TdmFiscal* f = dmFiscal())
        ui_->dblcOperacao->SetListSource(&f->quOperacao, "COD_OP", lista.trimmed().isEmpty() ? "DESC_OP_NF" : lista);
    AbreLista([&v] { v.CarregaTabelaVencimento({}); });
    // The items stay open while the window is inactive, since FormDeactivate closes just the
    // lists. Opening them only when closed keeps the cursor and an item being typed.
    if (!v.quVendaItem.Active())
        AbreLista([&v] { v.quVendaItem.Open(); });
    if (TdmParceiros* p = dmParceiros)
        AbreLista([p] { p->AbrequClienteConsulta(); });
    // 5. the unit value typed by hand
    if (Itens().ColumnCount() > colValor) {
        // "I" and "G" lock the unit value for everybody, "U" asks whether this user may change
        // prices, and any other value leaves it open. The result is written both ways, so a column
        // locked earlier opens again when the option changes.
        const QString repouso = OpcaoJanela("REPOUSO");
        bool soLeitura = false;
        if (repouso == "I" || repouso == "G")
            soLeitura = true;
        else if (repouso == "U")
            soLeitura = UsuarioSemPermissaoPreco(IbUserName);
        Itens().Columns(colValor).ReadOnly = soLeitura;
        Itens().ApplyColumns();
    }
}

// Gives up the shared lists so that other windows can load them with their own statements. The
// order and its items are left open.
void TfmVendas::FormDeactivate()
{
    d->ativo = false;
    TraceScope t("[TfmVendas.FormDeactivate]");
    // A list in edit or insert is left open, because closing it would drop what is being typed
    // there.
    auto fecha = [](db::Query& q) {
        if (q.Active() && q.State() == db::DataSetState::dsBrowse)
            q.Close();
    };
    if (TdmParceiros* p = dmParceiros)
        for (db::Query* q : {&p->quClienteConsulta, &p->quRepresentante, &p->quTransportador, &p->quVendedor})
            fecha(*q);
    fecha(V().quTabVenc);
    if (TdmFiscal* f = dmFiscal()) {
        fecha(f->quOperacao);
        // The second line of the statement is the condition written by CarregaOperacaoTransacao.
        // Clearing it leaves the plain select for the next user of this query, and the next
        // activation writes it again.
        if (f->quOperacao.SQL.size() > 1)
            f->quOperacao.SQL[1].clear();
    }
}

// ---------------------------------------------------------------- the header data change
void TfmVendas::HabilitaVisualizacaoLocal(bool visivel)
{
    // Recorded here and not by the caller, so that the flag stays true to the screen whichever
    // path changed it.
    d->localVisivel = visivel;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laEntEndereco, ui_->dbedEntEndereco, ui_->laEntBairro,
                                                      ui_->dbedEntBairro, ui_->laEntCidade, ui_->dbedEntCidade,
                                                      ui_->laEntEstado, ui_->dbedEntEstado, ui_->laEntCEP,
                                                      ui_->dbedEntCEP})
        w->setVisible(visivel);
}

// Runs at each change of the header's record, so each of its parts first checks whether anything
// it depends on has changed. A closed header is ignored.
void TfmVendas::dsvendaDataChange()
{
    db::Query& q = Venda();
    if (!q.Active())
        return;
    // 1. the delivery place's address
    const bool local = !q.FieldByName("CODIGO_ENTREGA").AsString().trimmed().isEmpty();
    // Filled or empty is all that matters here: going from one delivery place to another leaves
    // the fields visible and touches nothing.
    if (local != d->localVisivel)
        HabilitaVisualizacaoLocal(local);
    // 2. a return operation shows the referenced document
    const QString operacao = q.FieldByName("OPERACAO").AsString();
    if (operacao != sCodigoAnterior) {
        sCodigoAnterior = operacao;
        // Types "9" and "B" count as returns. They show the two referenced document columns, 16
        // and 17, and change the caption of the date.
        const QString tipo = V().TipoOperacao(operacao);
        const bool devolucao = tipo == "9" || tipo == "B";
        ui::DBGrid& g = Itens();
        for (int i = colReferencia; i <= colReferencia + 1 && i < g.ColumnCount(); ++i)
            g.Columns(i).Visible = devolucao;
        g.ApplyColumns();
        ui_->laDataEntrega->setText(devolucao ? QString::fromUtf8("Data Devolução") : "Data Entrega");
    }
    // 3. the customer's remaining credit, once per customer
    const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    // Ends the whole method when the customer is the same. A step added below this line would
    // therefore run once per customer, not once per change.
    if (cliente == sCodigoClienteAnterior)
        return;
    // Remembered before the queries run, so that another change event arriving meanwhile does not
    // start them again.
    sCodigoClienteAnterior = cliente;
    TdmGlobal& dm = *dmGlobal;
    const double limite =
        vendas::NumeroDe(vendas::Valor(dm, "select limite_credito from AUGC0301 where codigo_cliente = ?", {cliente}));
    // Stays at -1 for a customer without a credit limit. With a limit it becomes the limit less
    // the debts, and that can be negative too: a limit of 1000 with debts of 1300 gives -300.
    rLimitePedido = -1;
    if (limite > 0) {
        double debito = 0;
        // The null test is needed because comparing a null status with '*' is neither true nor
        // false in SQL, and those titles would be left out of the sum.
        const double receber = vendas::NumeroDe(vendas::Valor(
            dm, "select sum(valor_documento) from ACRC5001 where codigo_cliente = ? and "
                "(situacao_documento <> '*' or situacao_documento is null)",
            {cliente}));
        // Only a positive sum counts as debt, so a negative one does not raise the credit. The
        // documents below follow the same rule.
        if (receber > 0)
            debito += receber;
        // Adds the documents of the last seven days that have no purchase order, whose operation
        // is of type '2' and whose payment term bills as 'D' or 'S'. The null tests keep in the
        // rows where those columns were never filled.
        const double documentos = vendas::NumeroDe(vendas::Valor(
            dm, "select sum(mov.Total_DOc) from ACEM1401 mov join AFVC0901 ope on ope.cod_op = mov.operacao_doc "
                "join AFVT0101 tab on tab.codigo = mov.tab_venc where mov.cod_cli = ? and "
                "(mov.operacaop <> 'F' or mov.operacaop is null) and (mov.ordem_compra is null or mov.ordem_compra = 0) "
                "and mov.data >= ? and ope.tipo_op = '2' and tab.TP_FATURAMENTO in ('D', 'S')",
            {cliente, QDate::currentDate().addDays(-7)}));
        if (documentos > 0)
            debito += documentos;
        // With a limit of 5000, open titles of 1200 and recent documents of 300, the order may
        // still use 3500.
        rLimitePedido = limite - debito;
        ui_->laLimiteValor->setText("R$ " + vendas::TextoMoeda(rLimitePedido));
    }
    // Without a limit both labels are hidden, so the amount left in them by the previous customer
    // is not seen.
    ui_->laLimiteCredito->setVisible(limite > 0);
    ui_->laLimiteValor->setVisible(limite > 0);
}

// ---------------------------------------------------------------- the verbs
// Something typed is pending: the header or an item being edited or inserted with a field changed (the empty
// order the window appends, untouched, asks nothing).
bool TfmVendas::Editando() const
{
    auto pendente = [](db::DataSet& ds) {
        if (!vendas::EmEdicao(ds))
            return false;
        ds.UpdateRecord();   // a value still in its control counts
        return ds.Modified();
    };
    // The header is asked first, and the items are looked at only when it has nothing pending. The
    // item dataset must be open before its state means anything.
    return pendente(Venda()) || (Item().Active() && pendente(Item()));
}

// Answering no does not undo anything: the changes stay pending, and the step the caller takes
// next decides what becomes of them.
void TfmVendas::PerguntaSalvar()
{
    if (MostraPergunta("Deseja salvar alterações?", {"Sim", "Não"}) == "Sim")
        salvar();
}

// The order being left is first dropped when it has no items, and only then is the other one
// loaded; after the load the header would no longer point at it. An empty number leaves the header
// open without an order.
void TfmVendas::Carrega(const QString& numero)
{
    V().DescartaPedidoSemItens();
    V().CarregaPedidoVenda(numero);
}

// Asks about pending changes, leaves the current order and appends an empty one. A standard
// exception on the way is only written to the trace, so the user sees no message from here.
void TfmVendas::bbnovoClick2()
{
    TraceScope t("[TfmVendas.bbnovoClick2]");
    try {
        if (Editando())
            PerguntaSalvar();
        Carrega({});
        Venda().Append();
        // the new record's state is empty already: writing it again would count as a change
        if (db::Field& situacao = Venda().FieldByName("IMPRESSO_NF"); !situacao.AsString().isEmpty())
            situacao.SetAsString({});
        ui_->dbedCliente->setFocus();
    } catch (const std::exception& e) {
        t(QString("Falha ignorada: ") + e.what());
    }
}

// Posts the item, works out the totals and posts the header, in that order. The totals are summed
// by SQL from the stored rows, so an item still in edit would be missing from them, and the header
// must be posted last to carry them.
void TfmVendas::salvar()
{
    TraceScope t("[TfmVendas.salvar]");
    db::Query& q = Venda();
    // An order without a customer is not saved and nothing is said; most callers therefore read
    // the order number afterwards and deal with an empty one.
    if (!q.Active() || q.FieldByName("CODIGO_CLIENTE").IsNull() ||
        q.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty())
        return;
    try {
        if (Item().Active() && vendas::EmEdicao(Item()))
            Item().Post();
        soma();
        // soma puts the header in edit to write the totals, so this post is needed even when the
        // user changed only items.
        if (vendas::EmEdicao(q))
            q.Post();
    } catch (const db::EAbort&) {
        // The abort stops here and the caller goes on. Any other exception passes through to the
        // caller.
        t("Gravação interrompida");   // the rules have shown their messages
    }
}

void TfmVendas::bbSalvarClick2()
{
    salvar();
    // With the value "A" saving also generates the production orders, after the order itself has
    // been stored. F8 comes through here as well.
    if (OpcaoJanela("GPGERAPV") == "A")
        V().GeraPedidoVendaOrdemProducao();
}

void TfmVendas::soma()
{
    TraceScope t("[TfmVendas.soma]");
    db::Query& q = Venda();
    const QString numero = q.Active() ? q.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    if (numero.trimmed().isEmpty())
        return;
    try {
        db::Query s(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSomaVenda");
        // For an item of value 100, quantity 2, 10% discount, 5% IPI and 18% ICMS, the total is
        // 200 - 20 = 180, the ICMS is 2 x 105 x 18% = 37.80 and the IPI is 10. Both taxes are
        // taken on the value before the discount. The coalesce makes an order without items give 0
        // instead of null.
        vendas::Abre(s,
                     "select coalesce(sum(valor * quantidade), 0) - coalesce(sum(quantidade * valor * desconto / 100), 0) "
                     "as Total, coalesce(sum(quantidade * (valor + valor * ipi / 100) * icms / 100), 0) as TotalICMS, "
                     "coalesce(sum(quantidade * valor * ipi / 100), 0) as TotalIPI from AVEC85IT where numero_pedido = ?",
                     {numero});
        const double total = s.FieldByName("Total").AsFloat();
        const double icms = s.FieldByName("TotalICMS").AsFloat();
        const double ipi = s.FieldByName("TotalIPI").AsFloat();
        EmEdicaoVenda();
        // AUX1 is an amount kept in the header and added on top of the items: items of 180 and an
        // AUX1 of 15 give 195. Only the items' part is rounded here.
        q.FieldByName("VALOR_TOTAL").SetAsFloat(Arredonda4Monetario(total) + q.FieldByName("AUX1").AsFloat());
        q.FieldByName("VALOR_ICMS").SetAsFloat(Arredonda4Monetario(icms));
        q.FieldByName("VALOR_IPI").SetAsFloat(Arredonda4Monetario(ipi));
    } catch (const std::exception& e) {
        // A failure is traced and not raised, so salvar still goes on to post the header.
        t(QString("Falha: ") + e.what());
    }
}

void TfmVendas::bbCancelarClick2() { dmGlobal->CancelarAlteracoes(Venda()); }

void TfmVendas::bbExcluirClick2()
{
    db::Query& q = Venda();
    if (!q.Active() || q.IsEmpty() || q.FieldByName("NUMERO_PEDIDO").AsString().trimmed().isEmpty())
        return;
    if (MostraPergunta("Deseja excluir o registro corrente?", {"Sim", "Não"}) != "Sim")
        return;
    ExcluirPedidoVendaCorrente(q.FieldByName("NUMERO_PEDIDO").AsString());
}

void TfmVendas::ExcluirPedidoVendaCorrente(const QString& numero) { V().ExcluirPedidoVendaJanela(numero); }

void TfmVendas::dbedNumPedDblClick()
{
    db::Query& q = Venda();
    const QString atual = q.Active() ? q.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    if (atual.trimmed().isEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja alterar o número do pedido de vendas?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> novo =
        ui::interaction().PromptText("Pedido de Vendas", QString::fromUtf8("Informe o número do pedido de vendas:"));
    if (!novo)
        return;
    // The answer is a refusal to show, or empty when the number was changed. The reload below
    // relies on MostraErro ending the action.
    const QString recusa = RenumeraPedidoVenda(atual, *novo);
    if (!recusa.isEmpty())
        MostraErro(recusa);
    // Loaded by the trimmed text because that is how the number was stored.
    Carrega(novo->trimmed());
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Leaves the current order and loads its neighbour. A new order is discarded, while an edited one
// is posted without a question.
void TfmVendas::Navega(const QString& direcao)
{
    db::Query& q = Venda();
    if (q.State() == db::DataSetState::dsInsert) {
        q.Cancel();
    } else if (q.State() == db::DataSetState::dsEdit) {
        q.Post();
        if (direcao == ">")
            dmGlobal->ConfirmaRetendo();
    }
    QString condicao;
    const QString oculta = OpcaoJanela("NFOCULTASERIEF");
    // Users other than the master then move only among orders that have no document in acem1401.
    if (!UsuarioMestre() && (oculta == "S" || oculta == "A"))
        condicao = " and ( select count(*) from acem1401 doc where doc.cod_pedido = AVEC8501.numero_pedido) = 0 ";
    const QString numero = q.Active() && !q.IsEmpty() ? q.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    // The seller's restriction is added to the condition, so the arrows do not reach orders that
    // the restriction leaves out. An empty answer means there is no neighbour, and the window
    // stays on the order it shows.
    const QString outro = dmGlobal->RegistroAnteriorProximo("AVEC8501", "NUMERO_PEDIDO", direcao, "NUMERO_PEDIDO",
                                                            numero, condicao + V().RestricaoVendedor("AVEC8501.CODIGO_VENDEDOR"));
    if (!outro.isEmpty())
        Carrega(outro);
}

void TfmVendas::sbAntClick() { Navega("<"); }
void TfmVendas::sbProxClick() { Navega(">"); }

void TfmVendas::bbPesquisarClick()
{
    db::Query& q = Venda();
    // Without a customer the order could not be saved anyway, so the question is left out.
    if (q.Active() && !q.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty() && Editando())
        PerguntaSalvar();
    QString numero;
    if (SelecionaVenda(numero))
        Carrega(numero);
}

// ---------------------------------------------------------------- queue, invoice and prints
void TfmVendas::bbFilaClick()
{
    TraceScope t("[TfmVendas.bbFilaClick]");
    TdmVendas& v = V();
    // after the reservation only a pick-up order may change: the queue itself must be able to write it
    const bool solta = OpcaoJanela("PVTRANCARESERVA") == "E";
    // Each guard takes the dataset's BeforeEdit handler away and gives it back when it ends. Being
    // optional, they can be created only for this parameter value and released early.
    std::optional<vendas::Desligado<db::DataSet::Event>> cabecalho, itens;
    if (solta) {
        cabecalho.emplace(v.quVenda.BeforeEdit);
        itens.emplace(v.quVendaItem.BeforeEdit);
    }
    const QString numero = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    if (OpcaoJanela("ATNOTAPOROS") == "S")
        v.PVVerificaPedidoFaturado(numero);
    salvar();
    // Read again after the save, and this is the number that the stock check and the queue
    // receive. An empty one means there is no order to send.
    const QString gravado = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    if (gravado.trimmed().isEmpty())
        return;
    v.VerificaEstoqueLocalVenda(gravado);
    if (v.EnviaPedidoFilaAbreNota(gravado)) {
        // The handlers go back before the invoice step, which closes the datasets and opens
        // another window. On the other ways out they return when the method ends.
        cabecalho.reset();
        itens.reset();
        AbrirNotaFiscal();
    }
}

// Leaves this window for the invoice of the order just queued. The value "N" of NFIMPRESSAO
// suppresses the question as well as the invoice.
void TfmVendas::AbrirNotaFiscal()
{
    if (OpcaoJanela("NFIMPRESSAO") == "N")
        return;
    if (MostraPergunta("Deseja Abrir Nota Fiscal agora?", {"Sim", "Não"}) != "Sim")
        return;
    // Taken before the datasets are closed below, as the field cannot be read after that.
    const QString numero = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    hide();
    try {
        Item().Close();
        Venda().Close();
        // the invoicing window generates the queued order's invoice; its placeholder until it is in the module
        if (ServicosVendas().TfmNotaFiscal) {
            ServicosVendas().TfmNotaFiscal(numero);
        } else {
            MostrarJanelaIndisponivel("Ruv50 - Emissão de Nota Fiscal");
        }
    } catch (...) {
        // The datasets may be closed and the window is hidden by now, so it is closed on failure
        // as well; otherwise it would stay hidden with no order in it. The exception then goes on
        // to the caller.
        Close();
        throw;
    }
    Close();
}

// Stores everything a report will read from the database: the items first, then the totals summed
// from them, then the header that carries the totals. An order without items ends the action here.
void TfmVendas::SalvaParaImprimir()
{
    db::Query& it = Item();
    if (!it.Active() || it.IsEmpty())
        MostraErro("Nenhum item registrado");
    dmGlobal->SalvarAlteracoes(it);
    soma();
    dmGlobal->SalvarAlteracoes(Venda());
}

// The first match decides: the quick print if the user wants it, then the quotation when AUX2 is
// "1", then the order print chosen by VLR_MVTO. "S" or "A" gives the legacy report, "P" the
// customised one and any other value the standard one.
void TfmVendas::bbImprimirClick()
{
    TraceScope t("[TfmVendas.bbImprimirClick]");
    SalvaParaImprimir();
    if (TdmParceiros* p = dmParceiros)
        if (p->quClienteConsulta.Active() &&
            p->quClienteConsulta.Locate("CODIGO_CLIENTE", Venda().FieldByName("CODIGO_CLIENTE").AsString()))
            sEmailDestino = p->quClienteConsulta.FieldByName("EMAIL").AsString();
    const QString numero = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    if (MostraPergunta("Deseja impressão rápida?", {"Sim", "Não"}) == "Sim") {
        TfmVendasImpressaoRapida f(this);
        f.NumeroPedido = numero;
        f.ShowModal();
        return;
    }
    auto personalizada = [&](const QString& tipo) {
        TqrVendasImpressaoPersonalizada r;
        r.GerarImpressaoPedidoVenda(numero, Venda().FieldByName("NUMERO_O_COM").AsString(), tipo);
        VisualizaRelatorio(r);
    };
    if (Venda().FieldByName("AUX2").AsString() == "1") {
        if (OpcaoJanela("PVORCAMENTOPERSONAL") == "S") {
            personalizada("ORC");
        } else {
            TfmVendasOrcamento r;
            GeraOrcamento(r);
            r.Visualiza();
        }
        return;
    }
    const QString modo = OpcaoJanela("VLR_MVTO");
    if (modo == "S" || modo == "A") {
        ImpressaoRapidaPedido();
    } else if (modo == "P") {
        personalizada("PV");
    } else {
        // The preview returns only when it is closed, so the button is disabled to prevent a
        // second print from starting meanwhile. Religa enables it again on the way out, also when
        // an exception leaves the block.
        ui_->bbImprimir->setEnabled(false);
        struct Religa {
            QWidget* w;
            ~Religa() { w->setEnabled(true); }
        } religa{ui_->bbImprimir};
        TfmVendasImpressao r;
        r.AbreDados(numero, OrdemItensImpressaoPedido());
        r.Visualiza();
    }
}

void TfmVendas::sbImprimePedidoClick()
{
    TraceScope t("[TfmVendas.sbImprimePedidoClick]");
    SalvaParaImprimir();
    if (Venda().FieldByName("AUX2").AsString() == "1")
        MostraAviso(QStringLiteral("Opção válida somente para pedido de venda."), true);
    ui::BusyCursor ampulheta;
    TfmVendasImpressao r;
    r.AbreDados(Venda().FieldByName("NUMERO_PEDIDO").AsString(), {});
    r.Visualiza();   // returns once the preview is closed
}

void TfmVendas::sbImprimeOrcamentoClick()
{
    TraceScope t("[TfmVendas.sbImprimeOrcamentoClick]");
    salvar();
    if (!Item().Active() || Item().IsEmpty())
        MostraErro("Nenhum item registrado");
    if (Venda().FieldByName("AUX2").AsString() != "1") {
        ui::interaction().Message(ui::MessageKind::Information, QStringLiteral("Esta opção só é válida para orçamentos!"),
                                  QStringLiteral("Informação"));
        return;
    }
    TfmVendasOrcamento r;
    GeraOrcamento(r);
    r.Visualiza();   // returns once the preview is closed
}

void TfmVendas::PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas)
{
    TraceScope t("[TfmVendas.PVImpressaoTotalPorCodigo]");
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTotalPorCodigo");
    vendas::Abre(q, "Select codigo, sum(quantidade) from avec85it Where Numero_pedido = ? Group By Codigo", {numero});
    // The list is replaced, not extended: whatever the caller had in it is lost and the titles
    // become the first line. Two items of one product with quantities 3 and 2.5 come out as a
    // single line of 5.5.
    linhas = QStringList{RetornaCampoTamanho(QStringLiteral("Código"), 11) + "  " + RetornaCampoTamanhoDireita("Qtde.", 11)};
    for (q.First(); !q.Eof(); q.Next())
        linhas << RetornaCampoTamanho(q.Fields(0).AsString(), 11) + "  " +
                      RetornaCampoTamanhoDireita(db::FormatFloat("###,###,###,###,##0.00##", q.Fields(1).AsFloat()), 11);
}

// The legacy order report belongs to the report package's "pve15", not in the module.
void TfmVendas::ImpressaoRapidaPedido()
{
    // Declining raises the silent abort instead of returning, so the calling action ends too.
    if (MostraPergunta("Tem certeza de que deseja Imprimir Pedido de Venda?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    ChamaServicoVendas(ServicosVendas().RelatorioPve15, "RelatorioPve15", Venda().FieldByName("NUMERO_PEDIDO").AsString());
}

// The quotation's free texts: messages 996 (under the title), 997 (above the items), 998 and 999 (closing
// lines), and the unit value in words when the user wants it.
void TfmVendas::GeraOrcamento(TfmVendasOrcamento& r)
{
    // The two arrays are paired by position: the message of each code goes to the label at the
    // same index.
    const char* const rotulos[] = {"qrlaCabecalho", "qrlaMensagem", "qrlaMensagem998", "qrlaMensagem999"};
    const char* const codigos[] = {"996", "997", "998", "999"};
    r.FindObject("qrlaCabecalho")->Text.clear();
    for (int i = 0; i < 4; ++i) {
        // A single null part would make the whole joined text null in SQL, hence the coalesce on
        // each one. A message without a description is not selected, and its label is given an
        // empty text.
        const QString texto = vendas::TextoDe(vendas::Valor(
            *dmGlobal,
            "select DESCRICAO || ' ' || coalesce(MENSAGEM_1, '') || ' ' || coalesce(MENSAGEM_2, '') || ' ' || "
            "coalesce(MENSAGEM_3, '') || ' ' from ALFC2601 where CODIGO = ? and coalesce(DESCRICAO, '') <> ''",
            {QString(codigos[i])}));
        r.FindObject(rotulos[i])->Text = texto;
    }
    r.FindObject("qrlaExtenso")->Enabled =
        MostraPergunta("Deseja imprimir o valor unitário por extenso?", {"Sim", "Não"}) == "Sim";
}

// ---------------------------------------------------------------- order tools
void TfmVendas::VendaItemDescontoPercentualGeral(bool somar, double percentual)
{
    ::VendaItemDescontoPercentualGeral(somar, percentual);
}

// Gives all the items of the order the same discount, in place of the one each had, by updating
// the table directly.
void TfmVendas::sbDescontoClick()
{
    TraceScope t("[TfmVendas.sbDescontoClick]");
    const std::optional<QString> texto = ui::interaction().PromptText(
        "Aplicar Desconto Percentual",
        "Digite o valor percentual de desconto que deseja aplicar sobre os produtos do pedido de vendas:");
    if (!texto)
        return;
    const std::optional<double> desconto = TextoParaNumero(texto->trimmed());
    if (!desconto)
        MostraAviso(QString::fromUtf8("Valor Inválido"), true);
    const QString numero = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    try {
        // The dataset is closed while the table is changed underneath it, and the reload below
        // brings the new values back to the grid.
        Item().Close();
        TdmGlobal& dm = *dmGlobal;
        vendas::Executa(dm, "update avec85it set desconto = ? where numero_pedido = ?", {*desconto, numero});
        // Must follow the first update, because it reads the DESCONTO just stored. A value of 50,
        // quantity 4 and 10% give (50 - 5) x 4 = 180.
        vendas::Executa(dm, "update avec85it set TOTAL_UNIT = (valor - (valor * (DESCONTO / 100))) * quantidade where numero_pedido = ?",
                        {numero});
        V().CarregaPedidoVendaItem(numero, OpcaoJanela("PVOCULTAENTREGUE"), {}, true);
    } catch (const db::EAbort&) {
        // The abort passes on silently and keeps its meaning; caught by the general handler below,
        // it would be shown as a failure.
        throw;
    } catch (const std::exception& e) {
        t(QString("Falha: ") + e.what());
        MostraAviso(QString::fromUtf8("Não foi possível aplicar percentual de desconto!"));
    }
}

void TfmVendas::sbCarregarLixeiraClick()
{
    if (Venda().FieldByName("IMPRESSO_NF").AsString() == "N")
        MostraAviso(QString::fromUtf8("Pedido já se encontra na fila de impressão, não é possível recuperar produtos da lixeira"),
                    true);
    // The header is stored first, so that the recovered items are attached to an order that exists
    // in the table.
    dmGlobal->SalvarAlteracoes(Venda());
    CarregarProdutosLixeira(Venda().FieldByName("NUMERO_PEDIDO").AsString());
}

// The order's free observation (AVEC85VO) in the shared memo dialog.
void TfmVendas::sbObservacaoClick()
{
    TraceScope t("[TfmVendas.sbObservacaoClick]");
    salvar();
    const QString numero = Venda().FieldByName("NUMERO_PEDIDO").AsString();
    if (numero.trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Número do pedido inválido"), true);
    db::Query& o = V().quVendaObs;
    o.Close();
    // The query is kept in the data module and used again for each order, so it is closed, given
    // its number and opened in that order.
    o.ParamByName("veCodigo").SetAsString(numero);
    o.Open();
    // No row yet means a new observation, tied to this order by VECODIGO. The text offered as a
    // start is that of the highest order number that has one.
    if (o.IsEmpty()) {
        o.Append();
        o.FieldByName("VECODIGO").SetAsString(numero);
        if (MostraPergunta(QString::fromUtf8("Deseja carregar a última observação digitada?"), {"Sim", "Não"}) ==
            "Sim")
            o.FieldByName("VOTEXTO").SetAsString(vendas::TextoDe(vendas::Valor(
                *dmGlobal, "select VOTEXTO from AVEC85VO where VECODIGO = (select max(VECODIGO) from AVEC85VO)")));
    }
    {
        // The block ends the dialog before the dataset is tested and stored. Inside it the name d
        // is the dialog and not the window's private state.
        TfmObservacao d(this);
        d.Vincula(o, "VOTEXTO", 0);
        d.ShowModal();
    }
    // a new observation left empty is not stored
    if (o.State() == db::DataSetState::dsInsert && o.FieldByName("VOTEXTO").AsString().trimmed().isEmpty())
        o.Cancel();
    dmGlobal->SalvarAlteracoes(o);
    o.Close();
}

// Copies the items of a discarded order into the current one, which becomes a pending order first.
// The discarded rows are only read here.
void TfmVendas::CarregarProdutosLixeira(const QString& numero)
{
    TraceScope t("[TfmVendas.CarregarProdutosLixeira]");
    const std::optional<QString> lixeira = ui::interaction().PromptText(
        QString::fromUtf8("Número do Pedido da Lixeira"),
        QString::fromUtf8("Informe o número do pedido da lixeira que deseja recuperar:"));
    if (!lixeira)
        return;
    const QString origem = lixeira->trimmed();
    // Order numbers have at most five characters, the same limit that RenumeraPedidoVenda applies.
    if (origem.size() > 5)
        MostraErro(QString::fromUtf8("Número Inválido"));
    TdmGlobal& dm = *dmGlobal;
    const int total = int(vendas::NumeroDe(
        vendas::Valor(dm, "Select count(*) as tot from avec85lx Where numero_pedido = ?", {origem})));
    if (total < 1)
        MostraAviso("Lixeira não possui esse pedido de venda", true);
    if (MostraPergunta(QString::fromUtf8("Pedido possui %1 produto(s), seu pedido será salvo como pendência para validação da quantidade em estoque. Tem certeza de que deseja recuperá-lo(s)?")
                           .arg(total),
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // The operation "00000" marks the order as pending. It is posted before the first item goes
    // in, so the items enter an order already in that state.
    EmEdicaoVenda();
    Venda().FieldByName("OPERACAO").SetAsString("00000");
    Venda().Post();
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quLixeira");
    vendas::Abre(q, "select CODIGO, QUANTIDADE, DESCONTO, VALOR from avec85lx where numero_pedido = ? order by COD",
                 {origem});
    for (q.First(); !q.Eof(); q.Next()) {
        // A fresh record for each row, so no value carries over from the item before. The order
        // number is the current one, not that of the discarded order.
        ItemNovo item;
        item.produto = q.FieldByName("CODIGO").AsString();
        item.pedido = numero;
        item.quantidade = q.FieldByName("QUANTIDADE").AsFloat();
        item.desconto = q.FieldByName("DESCONTO").AsFloat();
        item.preco = q.FieldByName("VALOR").AsFloat();
        V().InseriProdutoPendencia(item);
    }
    // Confirmed once, after the last item, and then the grid is loaded again from the table.
    dm.ConfirmaRetendo();
    V().CarregaPedidoVendaItem(numero, OpcaoJanela("PVOCULTAENTREGUE"), {}, true);
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// ---------------------------------------------------------------- pickers and captions
void TfmVendas::Pesquisar(const QString& botao)
{
    db::Query& q = Venda();
    const bool recuperar = OpcaoJanela("UGRECUPERAPESQ") != "N";
    for (const SeletorVendas& s : seletores) {
        if (botao != s.botao)
            continue;
        // For these rows the header is in edit even if the user then closes the picker without
        // choosing.
        if (s.editaAntes)
            EmEdicaoVenda();
        QString codigo;
        if (s.busca == Busca::Cliente) {
            QString nome, pessoa;
            if (!SelecionaCliente(nome, codigo, pessoa, recuperar))
                return;
        } else if (s.busca == Busca::Fornecedor) {
            QString tipo;
            if (!SelecionaFornecedor(codigo, tipo, recuperar))
                return;
            // The kind is checked before anything is written, so a refused partner leaves the
            // column as it was. An empty required kind accepts any partner.
            if (*s.tipoExigido && tipo != s.tipoExigido)
                MostraErro(QString::fromUtf8(s.mensagem));
        } else {
            QString r2, r3;
            if (!SelecionaPesquisaGeral(s.tipo, codigo, r2, r3, s.retorno))
                return;
        }
        EmEdicaoVenda();
        // SetText acts like typing and runs the column's rules, such as the filling of dependent
        // columns; SetAsString stores the code without that path.
        if (s.comoTexto)
            q.FieldByName(s.campo).SetText(codigo);
        else
            q.FieldByName(s.campo).SetAsString(codigo);
        if (s.posta && vendas::EmEdicao(q))
            q.Post();
        return;
    }
    // The names from here on are captions, which have no row in the table and therefore pass
    // through the loop above.
    if (botao == "laObservacoes") {
        QString codigo, descricao, mensagem;
        if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, mensagem, "CODIGO", "DESCRICAO", "mensagem_1"))
            return;
        EmEdicaoVenda();
        q.FieldByName("ENTREGUE").SetAsString(descricao + mensagem);
    } else if (botao == "laCliente") {
        const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
        if (!dmParceiros)
            return;
        // The customer has to be loaded to learn which register to open: "F" leads to the one for
        // persons and "J" to the one for companies. With any other value, or no customer found,
        // nothing opens.
        dmParceiros->CarregaCliente(cliente);
        const QString pessoa = dmParceiros->quCliente.Active() && !dmParceiros->quCliente.IsEmpty()
                                   ? dmParceiros->quCliente.FieldByName("PESSOA_FISICAOUJURIDICA").AsString()
                                   : QString();
        if (pessoa == "F")
            ExecutaMenu("miPrincClienteCadPFisica");
        else if (pessoa == "J")
            ExecutaMenu("miPrincClienteCadJuridica");
    }
}

void TfmVendas::miClienteCadastroClick(int qual)
{
    if (qual == 1) {
        // The customer list is closed while the address is edited and opened again afterwards, so
        // that it reads the changed data.
        if (TdmParceiros* p = dmParceiros)
            p->quClienteConsulta.Close();
        SelecionaEndereco(tjeClienteEntrega, Venda().FieldByName("CODIGO_CLIENTE").AsString());
        if (TdmParceiros* p = dmParceiros)
            p->quClienteConsulta.Open();
        return;
    }
    // Goes through the caption's own path, which opens the register of the right kind. Only then
    // can the billing page be looked for.
    Pesquisar("laCliente");
    if (qual != 2)
        return;
    // Which of the two registers was opened is not known here, so both are tried and just a
    // visible one is turned to the page.
    for (TfmClienteCadastro* f : std::initializer_list<TfmClienteCadastro*>{fmClienteFisica, fmClienteJuridica})
        if (f && f->isVisible())
            if (auto* abas = f->findChild<QTabWidget*>("pcCliente"))
                if (auto* cobranca = f->findChild<QWidget*>("tsCobranca"))
                    abas->setCurrentWidget(cobranca);
}

void TfmVendas::laTabVencClick()
{
    // An enabled list gives access to the register and to the simulation. When a restriction has
    // disabled it, the caption still allows one change: a term with starting day zero and a single
    // instalment.
    if (ui_->dblcTabVenc->isEnabled()) {
        const QString r =
            MostraPergunta("Deseja abrir cadastro de tabelas de vencimento ou simular parcelamento?", {"Cadastro", "Simulação"});
        if (r == "Cadastro")
            ExecutaMenu("miPrincFaturamentoCadTabVenc");
        else if (r == QStringLiteral("Simulação"))
            V().PVSimularParcelamento(false);
        return;
    }
    if (MostraPergunta("Deseja selecionar uma tabela de vencimento a vista?", {"Sim", "Não"}) != "Sim")
        return;
    const QString codigo = vendas::TextoDe(vendas::Valor(
        *dmGlobal, "select first 1 CODIGO from AFVT0101 where DIA__INICIAL in ('0', '00', '000') and QUANTAS_VEZES = 1"));
    EmEdicaoVenda();
    Venda().FieldByName("TABELA_VENCIMENTO").SetAsString(codigo);
}

void TfmVendas::laOperacaoClick()
{
    // With the list enabled the caption just opens the register. The rest serves a user who may
    // not choose an operation freely and gets two fixed changes: out of the pending state, or to
    // the alternative operation.
    if (ui_->dblcOperacao->isEnabled()) {
        ExecutaMenu("miPrincFaturamentoCadOperacao");
        return;
    }
    db::Query& q = Venda();
    TdmGlobal& dm = *dmGlobal;
    const QString operacao = q.FieldByName("OPERACAO").AsString();
    if (operacao == "00000") {
        if (MostraPergunta("Tem certeza de que deseja retirar pedido da pendência?!", {"Sim", "Não"}) != "Sim")
            return;
        EmEdicaoVenda();
        // The order takes its customer's usual operation. It is written as typed text so that the
        // column's rules run for the new operation.
        q.FieldByName("OPERACAO").SetText(vendas::TextoDe(vendas::Valor(
            dm, "select NATUREZA_OPERACAO from AUGC0301 where CODIGO_CLIENTE = ?", {q.FieldByName("CODIGO_CLIENTE").AsString()})));
        q.Post();
        return;
    }
    db::Query op(&dm.Database1, &dm.IBTransaction1, "quOperacaoAlternativa");
    vendas::Abre(op, "select OFCODIGOALTERNATIVO, CON_REV from AFVC0901 where COD_OP = ?", {operacao.trimmed().toInt()});
    const QString alternativa = op.IsEmpty() ? QString() : op.FieldByName("OFCODIGOALTERNATIVO").AsString().trimmed();
    if (alternativa.isEmpty())
        return;
    const QString destino = MostraPergunta("Qual o destino da venda?", {"Consumo", "Revenda"});
    const QString conRev = op.FieldByName("CON_REV").AsString();
    // The change is made only when the answer differs from the current operation. With CON_REV
    // "C", choosing "Revenda" switches to the alternative and choosing "Consumo" leaves the order
    // as it is.
    if ((destino == "Revenda" && conRev != "R") || (destino == "Consumo" && conRev != "C")) {
        EmEdicaoVenda();
        q.FieldByName("OPERACAO").SetAsString(alternativa);
        q.Post();
    }
}

// ---------------------------------------------------------------- the stock update
bool TfmVendas::Estoque(const QString& numero, const OpcoesEstoque& opcoes) { return ::Estoque(numero, opcoes); }

// Saves first, because the stock update works by order number on what is stored.
// sbBaixaSemPerguntaClick does the same with the options of the hidden update and does not print.
void TfmVendas::sbBaixaClick()
{
    salvar();
    Estoque(Venda().FieldByName("NUMERO_PEDIDO").AsString(), OpcoesDaChamada(ChamadaEstoque::Atualizar));
    if (OpcaoJanela("PVBAIXARIMPRIMIR") == "S")
        bbImprimirClick();
}

void TfmVendas::sbBaixaSemPerguntaClick()
{
    salvar();
    Estoque(Venda().FieldByName("NUMERO_PEDIDO").AsString(), OpcoesDaChamada(ChamadaEstoque::AtualizarOculto));
}

// ---------------------------------------------------------------- the item grid
void TfmVendas::dbgdVendaItensColExit()
{
    db::Query& it = Item();
    if (!it.Active())
        return;
    const QString codigo = it.FieldByName("CODIGO").AsString();
    // A six-character code starting with COL, in any case, stands for a collection: "COL012" opens
    // collection "012". The length is tested first so that exactly three characters remain for the
    // number.
    if (codigo.size() == 6 && codigo.left(3).toUpper() == "COL")
        MostraColecao(codigo.mid(3, 3), it.FieldByName("DESCRICAO").AsString());
}

// Shared by F9 and the button of the code column. Only F9 hands the order's operation to the
// search; the button passes an empty one.
void TfmVendas::ProcuraProdutos(bool f9)
{
    db::Query& it = Item();
    if (!it.Active())
        it.Open();
    const QString operacao = f9 ? Venda().FieldByName("OPERACAO").AsString() : QString();
    if (!SelecionaInseriProduto("VENDA", &it, "quantidade", "Codigo", "valor", "desconto",
                                OpcaoJanela("ACEITA_NEGATIVO") != "S", true, operacao, {}))
        return;
    const QModelIndex atual = Itens().currentIndex();
    // Puts the cursor on the quantity of the current row, ready for typing, or on the first row
    // when the grid has no current cell.
    Itens().setCurrentIndex(Itens().model()->index(atual.isValid() ? atual.row() : 0, colQuantidade));
    Itens().setFocus();
}

// The same button event serves all the columns that have one, and the current column decides what
// opens.
void TfmVendas::dbgdVendaItensEditButtonClick()
{
    db::Query& it = Item();
    if (!it.Active())
        it.Open();
    const int coluna = Itens().CurrentColumnIndex();
    if (coluna == colCodigo) {
        ProcuraProdutos(false);
    } else if (coluna == colDescricao) {
        // The observation is tied to the item by its COD, so the item is posted before that number
        // is read.
        if (vendas::EmEdicao(it))
            it.Post();
        // Calling an empty std::function would throw, so a routine that is not filled in ends the
        // action here with its message.
        if (!ServicosPesquisa().InserirObservacaoAdicional)
            RotinaNaoDisponivel("InserirObservacaoAdicional");
        ServicosPesquisa().InserirObservacaoAdicional("obTexto", Venda().FieldByName("NUMERO_PEDIDO").AsString(), "V",
                                                      200, false, it.FieldByName("COD").AsInteger(), QString());
    } else if (coluna == colValor) {
        ValorPorQuantidade();
    } else if (coluna == colQuantidade) {
        siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", QVariantList{it.FieldByName("CODIGO").AsString()});
    } else if (coluna == colLocal) {
        QString local, r2, r3;
        if (!SelecionaPesquisaGeral(tpLocal, local, r2, r3, "CODIGO"))
            return;
        if (!vendas::EmEdicao(it))
            it.Edit();
        it.FieldByName("LECODIGO").SetAsString(local);
    }
}

// Prices the item by package: the user picks a package of the product and then tells how many.
void TfmVendas::ValorPorQuantidade()
{
    db::Query& it = Item();
    if (!it.Active() || it.IsEmpty())
        return;
    QString descricao, unidade;
    double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
    if (!vendas::EmEdicao(it))
        it.Edit();
    it.FieldByName("DESCONTO").SetAsFloat(0);
    if (!SelecionaProdutoQuantidade(it.FieldByName("CODIGO").AsString(), descricao, valor, quantidade, desconto, comissao,
                                    false, unidade))
        return;
    const std::optional<double> lotes =
        ui::interaction().PromptNumber("Quantidade Produto", "Informe a quantidade desejada:", 1);
    // Leaving the prompt or a package of zero units stops here, before the division below.
    if (!lotes || quantidade == 0)
        return;
    // A package of 12 units for 30.00, taken 3 times, gives a unit value of 2.50, a quantity of 36
    // and a total of 90.00.
    it.FieldByName("VALOR").SetAsFloat(valor / quantidade);
    it.FieldByName("QUANTIDADE").SetAsFloat(quantidade * *lotes);
    it.FieldByName("TOTAL_UNIT").SetAsFloat(valor * *lotes);
    it.FieldByName("OBS").SetAsString(descricao);
}

// Turns the item into a single cut piece priced by its measures. It needs a product with a
// positive unit value, since that value is the price per metre.
void TfmVendas::PrecoArea()
{
    db::Query& it = Item();
    if (!it.Active() || it.FieldByName("CODIGO").AsString().trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Informe um produto válido para cálculo do valor"), true);
    const double preco = it.FieldByName("VALOR").AsFloat();
    if (preco <= 0)
        MostraAviso(QString::fromUtf8("O Produto não possui preço unitátio, portanto não é possível calcular valor"), true);
    const std::optional<QString> largura = ui::interaction().PromptText(
        QString::fromUtf8("Cálculo do Valor"), QString::fromUtf8("Informe a Largura em centímetros desejada:"));
    if (!largura)
        return;
    const double l = NumeroDigitado(*largura);
    const std::optional<QString> comprimento = ui::interaction().PromptText(
        QString::fromUtf8("Cálculo do Valor"), QString::fromUtf8("Informe o Comprimento em centímetros desejado:"));
    if (!comprimento)
        return;
    const double c = NumeroDigitado(*comprimento);
    if (!vendas::EmEdicao(it))
        it.Edit();
    // The measures go into the value, so the quantity becomes 1. A width of 50 and a length of 100
    // at a price of 8 give (50 + 100) x 2 x 8 / 100 = 24.00.
    it.FieldByName("QUANTIDADE").SetAsFloat(1);
    // the "area" price is the perimeter in metres times the unit price
    it.FieldByName("VALOR").SetAsFloat((l + c) * 2 * preco / 100);
}

// Divides the item's amounts by today's rate of the currency that the product is registered in. A
// product without a currency is left untouched.
void TfmVendas::ConverteMoeda()
{
    db::Query& it = Item();
    if (!it.Active() || it.IsEmpty())
        return;
    if (MostraPergunta("Deseja converter valor total para moeda associada ao produto?", {"Sim", "Não"}) != "Sim")
        return;
    // What was typed is posted while the item's rule is still active. The rule is taken away just
    // below, until the method ends, so that it does not work on the converted amounts.
    if (vendas::EmEdicao(it))
        it.Post();
    vendas::Desligado<db::DataSet::Event> regra(it.BeforePost);
    TdmGlobal& dm = *dmGlobal;
    const QString moeda = vendas::TextoDe(
        vendas::Valor(dm, "select moMoeda from ACEC1101 where CODIGO = ?", {it.FieldByName("CODIGO").AsString()}))
                              .trimmed();
    if (moeda.isEmpty())
        return;
    double cotacao = dm.CotacaoMoeda(moeda, QDate::currentDate(), false);
    // Without a rate the division is by 1, which keeps the unit value as it was.
    if (cotacao <= 0)
        cotacao = 1;
    const double quantidade = it.FieldByName("QUANTIDADE").AsFloat();
    it.Edit();
    // A quantity of 10 at 5.00 with a rate of 2.50 gives a total of 20.00 and a unit value of
    // 2.00. A quantity of zero skips the unit value, as it could not be divided.
    const double total = quantidade * it.FieldByName("VALOR").AsFloat() / cotacao;
    it.FieldByName("TOTAL_UNIT").SetAsFloat(total);
    if (quantidade != 0)
        it.FieldByName("VALOR").SetAsFloat(total / quantidade);
    it.Post();
}

// ---------------------------------------------------------------- keys and closing
bool TfmVendas::FormKeyDown(QKeyEvent* e)
{
    // While a cell is being edited the focus is on the editor inside the grid, not on the grid
    // itself, so both cases count.
    const bool naGrade = Itens().hasFocus() || Itens().isAncestorOf(QApplication::focusWidget());
    // All combinations with Ctrl are settled here, so Ctrl+F5 does not act as F5.
    if (e->modifiers() & Qt::ControlModifier) {
        if (e->key() == Qt::Key_2) {
            Estoque(Venda().FieldByName("NUMERO_PEDIDO").AsString(), OpcoesDaChamada(ChamadaEstoque::CtrlDois));
            return true;
        }
        return false;
    }
    switch (e->key()) {
    case Qt::Key_F3: ValorPorQuantidade(); return true;
    case Qt::Key_F4: Pesquisar("sbPesqTrans"); return true;
    case Qt::Key_F5:
        if (naGrade)
            PrecoArea();
        else
            Pesquisar("sbPesqTab");
        return true;
    case Qt::Key_F6: Pesquisar("sbPesqCli"); return true;
    case Qt::Key_F8:
        // The open cell is committed and the focus moved away before the save, so that the text
        // still in an editor reaches the dataset first.
        Itens().CommitEditor();
        ui_->dbedObservacoes->setFocus();
        bbSalvarClick2();
        return true;
    case Qt::Key_F9: ProcuraProdutos(true); return true;
    case Qt::Key_F10: ConverteMoeda(); return true;
    default: return false;
    }
}

// Stores the layout, settles what is pending and closes the datasets before the lists. A new order
// that was never posted is cancelled first, so it raises no question.
void TfmVendas::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    d->fechando = true;
    if (!dmVendas())
        return;
    TraceScope t("[TfmVendas.FormClose]");
    ui::DBGrid& g = Itens();
    // Turned back before the layout is stored, so that the stored layout holds the standard unit
    // column whatever the option is next time.
    if (OpcaoJanela("UGALTERAUNIDADE") == "S" && g.ColumnCount() > colUnidade) {
        g.Columns(colUnidade).FieldName = "UNIDADE_MEDIDA";
        g.Columns(colUnidade).ReadOnly = true;
        g.ApplyColumns();
    }
    SalvarConfiguracaoDBGrid(g, false);
    db::Query& q = Venda();
    if (q.State() == db::DataSetState::dsInsert)
        q.Cancel();
    if (Editando())
        PerguntaSalvar();
    V().DescartaPedidoSemItens();
    Item().Close();
    q.Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // Called directly because the closing flag keeps the activation event from doing it.
    FormDeactivate();
}

// ---------------------------------------------------------------- routines other windows call
void CarregaOperacaoTransacao(const QString& codigo, const QString& condicao, const QString& ordem)
{
    TraceScope t("[TdmGlobal.CarregaOperacaoTransacao]");
    TdmFiscal* f = dmFiscal();
    if (!f)
        return;
    db::Query& q = f->quOperacao;
    try {
        q.Close();
        // The statement is kept as two lines, and FormDeactivate relies on the condition being the
        // second. A given condition must bring its own "where"; an empty one becomes "where 1=1",
        // so the branch filter can follow in both cases.
        q.SQL = QStringList{"select Ope.* from afvc0901 Ope",
                            (condicao.trimmed().isEmpty() ? QString("where 1=1 ") : condicao) +
                                dmGlobal->SQLFiltroFilial("AFVC0901", "Ope") + " " + ordem};
        q.Open();
        if (!codigo.trimmed().isEmpty())
            q.Locate("COD_OP", codigo.trimmed().toInt());
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QString::fromUtf8("Falha ao carregar operação\n") + TratarExcecao(e));
    }
}

// Gives an order a new number and answers an empty text when done, or the reason for refusing. The
// window shows the reason; the abort passes through as it came.
QString RenumeraPedidoVenda(const QString& atual, const QString& novo)
{
    TraceScope t("[TfmVendas.dbedNumPedDblClick]");
    const QString invalido = QString::fromUtf8("Número inválido");
    const QString numero = novo.trimmed();
    bool inteiro = false;
    numero.toInt(&inteiro);
    TdmGlobal& dm = *dmGlobal;
    try {
        // The tests run from left to right, so the table is asked only about a well-formed number.
        // "12a" fails as no integer and "123456" by its length, before any query.
        if (numero.isEmpty() || numero.size() > 5 || !inteiro ||
            vendas::NumeroDe(vendas::Valor(dm, "select count(*) from AVEC8501 where NUMERO_PEDIDO = ?", {numero})) > 0)
            return invalido;
        // what names the order elsewhere would be orphaned by a new number
        const QString simulacao = TdmVendas::PVRetornaNumeroSimulacao(atual);
        for (const VinculoPedido& v : vinculosPedido) {
            const QString chave = v.simulacao ? simulacao : atual;
            // Builds a list with the key repeated once per "?": a statement with two of them gets
            // the same number twice.
            const QVariantList valores(QString(v.sql).count('?'), chave);
            if (vendas::NumeroDe(vendas::Valor(dm, v.sql, valores)) > 0)
                return QString::fromUtf8("Não é possível alterar o número: o pedido possui registros vinculados.");
        }
        // The header and its items are changed as one unit, so a failure in the second update does
        // not leave items under a number without an order.
        dm.UmaUnidade("SP_RENUMERA_PEDIDO", [&] {
            vendas::Executa(dm, "update AVEC8501 set NUMERO_PEDIDO = ? where NUMERO_PEDIDO = ?", {numero, atual});
            vendas::Executa(dm, "update AVEC85IT set NUMERO_PEDIDO = ? where NUMERO_PEDIDO = ?", {numero, atual});
        });
        t("Pedido " + atual + " renumerado para " + numero);
        return {};
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("dbedNumPedDblClick", e, numero);
        return invalido;
    }
}

// Applies a percentage to the items one by one through the dataset, so their rules run, and then
// stores the discount amount in the header. With somar the percentage is added to what each item
// has, except for customer number 3, for whom it replaces it.
void VendaItemDescontoPercentualGeral(bool somar, double percentual)
{
    TraceScope t("[TfmVendas.VendaItemDescontoPercentualGeral]");
    TdmVendas& v = *dmVendas();
    TdmGlobal& dm = *dmGlobal;
    db::Query& venda = v.quVenda;
    db::Query& itens = v.quVendaItem;
    const QString numero = venda.FieldByName("NUMERO_PEDIDO").AsString();
    const int cliente = v.NumeroCliente();
    // Marks the item dataset for the length of the run. Volta sets it back to 0 on every way out,
    // exceptions included.
    itens.Tag = 999;
    struct Volta {
        db::Query& q;
        // Tells Volta whether the controls were disabled yet. The check of the limit can leave
        // before that, and enabling them then would upset the pairing of the calls.
        bool desligados = false;
        ~Volta()
        {
            q.Tag = 0;
            if (desligados)
                q.EnableControls();
        }
    } volta{itens};
    // The limit is the first row whose total lies above the quantity sold. With rows 10 at 3% and
    // 50 at 5%, a quantity of 20 uses the second row; since the test is >=, 5% is already refused
    // and 4.9% passes.
    if (v.Opcao("PVDESCONTOQTDE").toUpper() == "S") {
        const double quantidade = vendas::NumeroDe(
            vendas::Valor(dm, "select sum(quantidade) from AVEC85IT where numero_pedido = ?", {numero}));
        // without a MARGENS row the limit reads as 0: only the master user may give a discount then
        const double indice = vendas::NumeroDe(
            vendas::Valor(dm, "Select First 1 (indice) from margens where total > ? order by total", {quantidade}));
        if (percentual >= indice && !UsuarioMestre())
            MostraErro(QString::fromUtf8("Desconto concedido não é permitido para a quantidade vendida!\rDesconto máximo de ") +
                       vendas::TextoMoeda(indice) + " para esta quantidade.");
    }
    v.CarregaPedidoVendaItem(numero, v.Opcao("PVOCULTAENTREGUE"), {}, true);
    itens.DisableControls();
    volta.desligados = true;
    try {
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            const double atual = itens.FieldByName("DESCONTO").AsFloat();
            // An item with 5% that receives 10% ends at 15% when adding and at 10% when not. AUX2
            // keeps just the percentage of this run, apart from the item's full discount, and the
            // sum for customer 3 is built on it.
            itens.FieldByName("DESCONTO").SetAsFloat(somar && cliente != 3 ? atual + percentual : percentual);
            itens.FieldByName("AUX2").SetAsFloat(percentual);
            itens.FieldByName("VEITINFORMACAO").SetAsString("% Desc.: " + vendas::TextoMoeda(percentual));
            itens.Post();
        }
        itens.First();
    } catch (const std::exception& e) {
        // The message is shown and the run goes on, so the totals below are worked out from the
        // items as they are stored by then.
        t(QString(" EXCEPTION --> ") + e.what());
        MostraAviso(QString::fromUtf8("Não foi possível aplicar percentual de desconto!\r") + typeid(e).name() + ": " +
                    e.what());
    }
    v.PedidoVendaAtualizarTotalizador();
    if (!vendas::EmEdicao(venda))
        venda.Edit();
    if (cliente != 3) {
        // The percentage goes into the statement as whole hundredths, so its text has no decimal
        // separator: 7.5 becomes 750, and 750 / 10000.0 is 0.075. More than two decimals are
        // rounded away here.
        const double valor = vendas::NumeroDe(vendas::Valor(
            dm, QString("select sum((valor * (%1 / 10000.0)) * quantidade) from AVEC85IT where numero_pedido = ?")
                    .arg(QString::number(qRound64(percentual * 100))),
            {numero}));
        venda.FieldByName("VEVALORDESCONTOITEM").SetAsFloat(Trunc2Casas(valor));
    } else {
        const QString soma = "select sum(valor * quantidade * aux2 / 100) from AVEC85IT where numero_pedido = ?";
        double total = vendas::NumeroDe(vendas::Valor(dm, soma, {numero}));
        const double fracao = total - std::floor(total);
        // Only a total with cents is corrected. The first item's percentage is lowered by as much
        // as those cents are worth on that item.
        if (fracao > 0) {
            // the whole-amount rule of this customer: the first item absorbs the cents
            v.CarregaPedidoVendaItem(numero, v.Opcao("PVOCULTAENTREGUE"), {}, true);
            itens.First();
            if (!itens.Eof()) {
                const double valorItem = itens.FieldByName("VALOR").AsFloat();
                const double n = itens.FieldByName("QUANTIDADE").AsFloat();
                const double totalItem = itens.FieldByName("TOTAL_UNIT").AsFloat();
                const double x = itens.FieldByName("AUX2").AsFloat();
                if (n * valorItem != 0) {
                    // One item of 99.00 at 10% has a discount of 9.90 and a total of 89.10. Taking
                    // the 0.90 off the total gives k = 10.909, and x - (k - x) is 9.0909%, which
                    // is a discount of 9.00. An item worth zero is left out, as k divides by its
                    // amount.
                    const double k = (n * valorItem - (totalItem - fracao)) / (n * valorItem) * 100;
                    itens.Edit();
                    itens.FieldByName("AUX2").SetAsFloat(x - (k - x));
                    itens.FieldByName("DESCONTO").SetAsFloat(x - (k - x));
                    itens.Post();
                }
            }
            // Summed again from the table, because the first item's percentage has just changed.
            // The header may no longer be in edit after the reload, hence the test that follows.
            total = vendas::NumeroDe(vendas::Valor(dm, soma, {numero}));
            if (!vendas::EmEdicao(venda))
                venda.Edit();
        }
        venda.FieldByName("VEVALORDESCONTOITEM").SetAsFloat(Trunc2Casas(total));
    }
    dm.SalvarAlteracoes(venda);
}
