// The receivables register window over quReceber.
#include "treasury/uReceber.h"
#include "treasury/uCadastrosTesouraria.h"
#include "treasury/uChequeContas.h"
#include "treasury/uPesquisaReceber.h"
#include "treasury/uReceberImp.h"
#include "treasury/uReceberParc.h"
#include "treasury/uReceberTitulo.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WorkWindow.h"
#include "sales/dmVendas.h"
#include "search/uControleTarefas.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "ui_uReceber.h"
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QStringList>
#include <optional>
#include <vector>

// Creates, edits, deletes, navigates and prints receivable titles held in a dataset that belongs
// to the finance module, not to the window. The constructor wires the controls and attaches an
// observer, so changes in the dataset come back through dsReceberDataChange, which sets the key
// locks, the balance label and the note colours. FormActivate opens the lookup lists and
// FormDeactivate closes them, while the titles stay open until FormClose. PerguntaSalvar settles a
// pending edit before a new title, a search, a move, a report or closing. The dataset, partner and
// sales modules must exist before any of this runs, which rcbPartes checks.
TfmReceber* fmReceber = nullptr;

namespace {

// The initialiser runs while the program's static objects are built, so it may only register the
// window's name and pointer; the data modules cannot be relied on at that point.
const bool rcbRegistrada = [] {
    RegistrarJanelaModulo("TfmReceber", fmReceber);
    return true;
}();

// The module pointer is dereferenced unchecked, so the finance module must exist before the call.
// The query is fetched anew each time, and handlers therefore need to hold no reference to it
// between clicks.
db::Query& rcbQ() { return dmFinanceiro()->quReceber; }
// Parameters come back as text. Where one is compared as a number, toInt turns empty or
// non-numeric text into 0, so a test such as == 3 simply fails for it.
QString rcbEA(const char* c) { return dmGlobal->ParamEmpresa(c); }
QString rcbCampo(const char* c) { return rcbQ().FieldByName(c).AsString(); }

// The payment kinds of a title: the code is the text before " -".
const QStringList rcbTiposPagamento{
    "1 - Carnê", "2 - Duplicata/Boleto", "3 - Recibo", "4 - Cheque", "5 - Fundo", "6 - Endosso", "7 - R$",
    "8 - Cartão", "9 - CEntrega", "R - Reembolso Rodoviário", "P - Reembolso Postal", "V - Venda à Vista Com Vale",
    "D - Débito em Conta", "B - Depósito em Conta", "C - Carteira", "S - Cheque Surpresa", "O - Bônus",
    "N - Consignação", "E - Cheque Devolvido", "U - Custódia", "T - Protestado", "M - Cheque Descontado",
    "A - Duplicata Descontada", "CI - Cheque Incobrável", "DI - Duplicata Incobrável", "CA -Cheque à Vista",
    "BO - Boleto", "CR - Crédito", "CT - Cartório", "Z - Cartão BNDES", "CD - Cartão Débito", "CC - Cartão Crédito",
    "VA - Vale Alimentação", "VR - Vale Refeição", "VP - Vale Presente", "VC - Vale Combustível"};
const QStringList rcbSituacoes{"*  -  Paga", "D - Devolução", "   - Aberta", "P  - Paga parcialmente em andamento",
                               "#  - Paga parcialmente", "C  - Crédito", "V - Provisão", "E - Estorno"};

// The window works on the finance, partner and sales parts of the data module.
bool rcbPartes() { return dmFinanceiro() && dmParceiros && dmVendas(); }

// Two characters are taken and trimmed, which serves codes of either length: "1 - Carnê" gives "1
// " and then "1", and "CA -Cheque à Vista" gives "CA". A new entry must keep its code within the
// first two characters.
QString rcbCodigoTipo(const QString& item) { return item.left(2).trimmed(); }

// With dois false the first character is kept untrimmed on purpose of the data: "   - Aberta"
// gives " ", the very value that marks an open title in SITUACAO_DOCUMENTO. Trimming it would
// leave the open situation without a matching code. The result keeps the order and length of the
// captions, as SetItems pairs the two lists.
QStringList rcbPrimeiros(const QStringList& itens, bool dois)
{
    QStringList c;
    for (const QString& i : itens)
        c << (dois ? rcbCodigoTipo(i) : i.left(1));
    return c;
}

// The justified values: label, note sequence.
struct RcbJustificativa {
    const char* rotulo;
    int sequencia;
};
// Each label is looked up by its object name, so the names must match the form. Sequences 1 to 4
// are also the ones dsReceberDataChange paints blue when a note exists; 0, for laValorOS, opens a
// note but gets no colour.
const RcbJustificativa rcbJustificativas[] = {{"laValorDesconto", 1}, {"laValorDevolucao", 2},
                                              {"laValorDespesas", 3}, {"laObservacao", 4}, {"laValorOS", 0}};

} // namespace

struct TfmReceber::Impl {
    // Optional because it is filled only after the data modules are known to exist; without them
    // the constructor returns early and nothing is observed.
    std::optional<tesouraria::AoMudarEstado> observador;
    // Key of the title whose note colours are on screen. Clearing it makes the next
    // dsReceberDataChange read the notes again even though the title is the same.
    QString sUltimoDoc;
    bool ativo = false;   // the window's own prompts and pickers coming and going do not count
};

TfmReceber::TfmReceber(QWidget* parent)
    : ui::Form("fmReceber", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmReceber>())
{
    (void)rcbRegistrada;
    ui_->setupUi(this);
    SetCaption("Pcr18 - Cadastro de Contas a Receber");
    SetStayOnTop(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->dbcbPremio->SetItems({"Sim", "Não"}, {"S", "N"});
    ui_->dbcbIrrecuperavel->SetItems({"Sim", "Não"}, {"S", "N"});
    ui_->dbcbSituacao->SetItems(rcbSituacoes, rcbPrimeiros(rcbSituacoes, false));
    ui_->dbcbTipoPagamento->SetItems(rcbTiposPagamento, rcbPrimeiros(rcbTiposPagamento, true));
    ui_->laCRSaldo->setVisible(false);
    // Must follow setupUi, since Liga uses the created widgets and finds some labels by object
    // name.
    Liga();
    if (!rcbPartes())
        return;
    BindFields({&rcbQ(), &dmParceiros->quClienteConsulta, &dmParceiros->quVendedor, &dmFinanceiro()->quBanco,
                &dmVendas()->quTabVenc, &dmFinanceiro()->quTipoPagamento});
    d->observador.emplace(rcbQ(), [this] { dsReceberDataChange(); });
    // FormCreate
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    d->sUltimoDoc.clear();
    dmParceiros->VerificaListagemCliente(rcbEA("CLMOSTRALISTA") == "N", ui_->dblcNomeCliente, this, "Nome");
    const bool bandeira = rcbEA("AV_BANDEIRA") == "S";
    ui_->laTipoPagBandeira->setVisible(bandeira);
    ui_->dblcTipoPagBandeira->setVisible(bandeira);
    ui_->sbPesqTpPagBand1->setVisible(bandeira);
}

// Defined here, where Impl and the generated form class are complete types; the unique_ptr members
// could not delete them from a place that sees only forward declarations.
TfmReceber::~TfmReceber() = default;

QLabel* TfmReceber::RotuloSaldo() const { return ui_->laCRSaldo; }
QLabel* TfmReceber::Rotulo(const QString& nome) const { return findChild<QLabel*>(nome); }

// Handlers call rcbQ() when clicked and so act on the row current at that moment. Those that write
// a picked value put the dataset in edit mode first, and a picker left without a choice returns
// without writing.
void TfmReceber::Liga()
{
    ui::OnClick(ui_->bbnovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbNovoLimpo, this, [this] { bbNovoLimpoClick(); });
    // Saving goes through the same question as leaving the title. Any answer other than "Sim"
    // cancels the changes rather than leaving them open for more typing.
    ui::OnClick(ui_->bbSalvar, this, [this] { PerguntaSalvar(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbBaixar, this, [] { receber::CRBaixarTitulo(); });
    ui::OnClick(ui_->bbParcelar, this, [this] { bbParcelarClick(); });
    ui::OnClick(ui_->bbCheques, this, [this] { bbChequesClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // The save question is handed over as a callback, so the instalment routine decides when the
    // pending edit is settled.
    ui::OnClick(ui_->sbMultParc, this, [this] { receber::CRGerarMultiplasParcelas([this] { PerguntaSalvar(); }); });
    ui::OnClick(ui_->bbGerarSaldo, this, [] { receber::CRGerarParcelasSaldo(); });
    ui::OnClick(ui_->bbBaixaAutomatica, this, [this] { bbBaixaAutomaticaClick(); });
    ui::OnClick(ui_->bbRetencaoImpostos, this, [this] { bbRetencaoImpostosClick(); });
    ui::OnClick(ui_->sbCaixa, this, [] { SelecionaCXPrevisao("R", &rcbQ()); });
    ui::OnClick(ui_->SbLancamentoDiario, this, [] { pacotes::ShowJanela("Cxa", "fmReceberLancDiario"); });
    ui::OnClick(ui_->sbant, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbprox, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbPesq, this, [this] { sbPesqClick(); });
    ui::OnClick(ui_->sbproxDoc, this, [this] { sbproxDocClick(); });
    // pickers
    ui::OnClick(ui_->sbPesqcli, this, [] {
        tesouraria::EmEdicao(rcbQ());
        QString nome, codigo, tipo;
        if (SelecionaCliente(nome, codigo, tipo, rcbEA("UGRECUPERAPESQ") != "N"))
            rcbQ().FieldByName("CODIGO_CLIENTE").SetText(codigo);
    });
    // Builds the click handler of a general picker: campo goes to the search, and the first value
    // returned is written to coluna. With antes true the title enters edit mode before the picker
    // opens and stays there if nothing is chosen; with false, as for sbPesqOp, a dismissed picker
    // leaves the state alone. The column names are captured as bare pointers, so pass string
    // literals, which outlive the handler.
    const auto geral = [this](QToolButton* b, TTipoPesquisa tipo, const char* campo, const char* coluna, bool antes) {
        ui::OnClick(b, this, [tipo, campo, coluna, antes] {
            if (antes)
                tesouraria::EmEdicao(rcbQ());
            QString r1, r2, r3;
            if (!SelecionaPesquisaGeral(tipo, r1, r2, r3, campo))
                return;
            tesouraria::EmEdicao(rcbQ());
            rcbQ().FieldByName(coluna).SetText(r1);
        });
    };
    geral(ui_->SpeedButton8, tpBanco, "codigo_banco", "NUMERO_DO_BANCO", true);
    geral(ui_->SpeedButton1, tpTabVenc, "Codigo", "TVCODIGO", true);
    geral(ui_->sbPesqTabVenc, tpTabVenc, "Codigo", "TVCODIGO", true);
    geral(ui_->sbPesqOp, tpOperacao, "cod_op", "OFCODIGO", false);
    geral(ui_->sbPesqTpPagBand1, tpTipoPagamento, "IDCODIGO", "IDCODIGO", true);
    ui::OnClick(ui_->sbPesqHist, this, [] {
        QString codigo, descricao, r3;
        if (!SelecionaPesquisaGeral(tpCtbHistorico, codigo, descricao, r3, "hcCodigo", "hcDescricao", "hcDescricao"))
            return;
        tesouraria::EmEdicao(rcbQ());
        // The history's description is stored as text, not its code, so the title keeps no link to
        // the history chosen.
        rcbQ().FieldByName("OBS10").SetAsString(descricao);
    });
    ui::OnClick(ui_->sbpesqvenda, this, [] {
        tesouraria::EmEdicao(rcbQ());
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, rcbEA("UGRECUPERAPESQ") != "N"))
            return;
        // Only the first letter counts, in either case: "V", "v" and "Vendedor" all pass, while an
        // empty type brings up the warning.
        if (tipo.left(1).toUpper() != "V")
            MostraAviso("Prestador selecionado não é do tipo Vendedor", true);
        rcbQ().FieldByName("CODIGO_VENDEDOR").SetAsString(codigo);
    });
    const auto conta = [this](QToolButton* b, const char* coluna) {
        ui::OnClick(b, this, [coluna] {
            tesouraria::EmEdicao(rcbQ());
            QString numero, texto;
            if (pacotes::SelecionaCtbConta(numero, texto))
                rcbQ().FieldByName(coluna).SetAsString(numero);
        });
    };
    conta(ui_->sbPesqCtaContabDeb, "PCCODIGODEBITO");
    conta(ui_->sbPesqCtaContabCred, "PCCODIGOCREDITO");
    tesouraria::AoClicar(ui_->laFilial, [] {
        QString filial;
        if (!SelecionaFilial(filial))
            return;
        tesouraria::EmEdicao(rcbQ());
        rcbQ().FieldByName("CODIGO_FILIAL").SetAsString(filial);
    });
    // The unlocking is temporary: the next TravaChaves(true), for instance from a dataset
    // notification on a stored title, disables the sequence box again.
    tesouraria::AoClicar(ui_->laSequencia, [this] { ui_->dbedSeq->setEnabled(true); });
    // links
    tesouraria::AoClicar(ui_->laCliente, [] {
        const QString cliente = rcbCampo("CODIGO_CLIENTE");
        const QString tipo = dmGlobal->CarregaDado("PESSOA_FISICAOUJURIDICA", "AUGC0301",
                                                   "where CODIGO_CLIENTE = " + StrToSQL(cliente));
        // Only "F" opens the natural-person register; any other value, an empty one included,
        // opens the one for companies. The customer is loaded after the window has been opened.
        ExecutarItemPrincipal(tipo == "F" ? "miPrincClienteCadPFisica" : "miPrincClienteCadJuridica");
        dmParceiros->CarregaCliente(cliente);
    });
    tesouraria::AoClicar(ui_->laBanco, [] { ExecutarItemPrincipal("miPrincOutroBanco"); });
    tesouraria::AoClicar(ui_->laVendedor, [] { ExecutarItemPrincipal("miPrincFornecedorCadFornecedor"); });
    tesouraria::AoClicar(ui_->laPedido, [] {
        const QString pedido = rcbCampo("PEDIDO");
        ExecutarItemPrincipal("miPrincFaturamentoPedido");
        dmVendas()->CarregaPedidoVenda(pedido);
    });
    tesouraria::AoClicar(ui_->laOrdemServico, [] {
        const int codigo = rcbQ().FieldByName("AOCODIGO").AsInteger();
        // AOCODIGO has two meanings: with origin "C" it is passed on as a contract number, with
        // any other origin as a service order number.
        if (rcbCampo("CRORIGEM") == "C") {
            ExecutarItemPrincipal("miPrincATecContCadastro");
            siblings::Call("Mor3Tec70", "CarregaContrato", QVariantList{codigo});
        } else {
            ExecutarItemPrincipal("miPrincATecOrdemServico");
            pacotes::CarregaOrdemServico(codigo);
        }
    });
    tesouraria::AoClicar(ui_->laOutrasInformacoes, [] {
        SelecionaContaVal(rcbCampo("NUMERO_DOCUMENTO"), rcbCampo("CODIGO_CLIENTE"), rcbCampo("CODIGO_FILIAL"),
                          rcbCampo("SEQUENCIA"), "R");
    });
    tesouraria::AoClicar(ui_->laTipoPagamento, [this] {
        siblings::Call("Mor3Out70", "AbreCadastroIdentificador", QVariantList{"R", QVariant::fromValue<QObject*>(this)});
    });
    tesouraria::AoClicar(ui_->laTipoPagBandeira, [] {
        const QVariant id = rcbQ().FieldByName("IDCODIGO").AsVariant();
        ExecutarItemPrincipal("miTiposdePagamento");
        db::Query& tipos = dmFinanceiro()->quTipoPagamento;
        // The list is reopened with all payment types before Locate, so the title's type is
        // searched in the full list and not in whatever selection was open before.
        tipos.OpenOn(TdmFinanceiro::TodosTiposPagamento());
        tipos.Locate("IDCODIGO", id);
    });
    for (const RcbJustificativa& j : rcbJustificativas) {
        const int sequencia = j.sequencia;
        tesouraria::AoClicar(findChild<QLabel*>(j.rotulo), [this, sequencia] { Justifica(sequencia); });
    }
    // the payment kind typed: its code when it differs
    ui::Connect(ui_->dbcbTipoPagamento, &QComboBox::activated, this, [this](int) {
        // Qt emits activated on a user's choice even when the same item is picked again. Comparing
        // the codes first keeps such a choice from putting an unchanged title into edit mode.
        const QString codigo = rcbCodigoTipo(ui_->dbcbTipoPagamento->currentText());
        if (codigo == rcbCampo("TIPO_DOCUMENTO"))
            return;
        tesouraria::EmEdicao(rcbQ());
        rcbQ().FieldByName("TIPO_DOCUMENTO").SetAsString(codigo);
    });
}

// The d->ativo flag pairs the two callbacks: FormActivate sets it and FormDeactivate clears it, so
// repeated activation events do not reopen the lists. The event still goes to the base class in
// every case, and its result is the one returned.
bool TfmReceber::event(QEvent* e)
{
    // Back from a question or a picker of its own the window was never left: the key fields keep the state the
    // answer gave them (a new title stays open to typing) and the lists stay open.
    if (rcbPartes())
        ui::FollowActivation(*this, e, [this] { if (!d->ativo) FormActivate(); },
                             [this] { if (d->ativo) FormDeactivate(); });
    return ui::Form::event(e);
}

void TfmReceber::FormShow()
{
    if (!rcbPartes())
        return;
    const bool diario = rcbEA("UGESPECIFICOEMPRESA").toInt() == 3;
    ui_->SbLancamentoDiario->setVisible(diario);
    ui_->SbLancamentoDiario->setEnabled(diario);
    // Called directly so that the lists are open as soon as the window shows; it also sets
    // d->ativo, so the activation event that follows finds nothing left to do.
    FormActivate();
}

// Lists already open are left as they are, except the payment types, which are reopened on each
// call. The customer list is opened only when CLMOSTRALISTA is not "N", the same parameter the
// constructor passes on for the customer box. The last step locks the keys if there is a title and
// frees them if the dataset is empty.
void TfmReceber::FormActivate()
{
    d->ativo = true;
    dmParceiros->CarregaVendedores();
    TdmFinanceiro& fin = *dmFinanceiro();
    if (!fin.quBanco.Active())
        fin.quBanco.Open();
    dmVendas()->CarregaTabelaVencimento({});
    if (!dmGlobal->quCadEmp.Active())
        dmGlobal->quCadEmp.Open();
    if (!rcbQ().Active())
        rcbQ().Open();
    if (rcbEA("CLMOSTRALISTA") != "N" && !dmParceiros->quClienteConsulta.Active())
        dmParceiros->AbrequClienteConsulta();
    fin.quTipoPagamento.OpenOn(TdmFinanceiro::TodosTiposPagamento());
    TravaChaves(!rcbQ().IsEmpty());
}

// quReceber is absent from the closed queries on purpose of keeping the current title and any edit
// in progress while another window is in use; FormClose closes it.
void TfmReceber::FormDeactivate()
{
    d->ativo = false;
    for (db::Query* q : {&dmParceiros->quVendedor, &dmVendas()->quTabVenc, &dmGlobal->quCadEmp,
                         &dmFinanceiro()->quBanco, &dmParceiros->quClienteConsulta, &dmFinanceiro()->quTipoPagamento})
        q->Close();
}

void TfmReceber::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!rcbPartes())
        return;
    // Has to come before the dataset is closed, while the edit can still be posted. There is no
    // answer that keeps the window open: it either saves or discards, and closing goes on.
    PerguntaSalvar();
    rcbQ().Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// These boxes hold the values that identify a title within its branch. They are meant to accept
// typing while a title is being inserted and to be locked on a stored one.
void TfmReceber::TravaChaves(bool travar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedNumDoc, ui_->dbedCodigoCliente, ui_->dbedSeq,
                                                      ui_->dblcNomeCliente})
        w->setEnabled(!travar);
}

void TfmReceber::PerguntaSalvar()
{
    // the focus moves so that an edit being typed reaches its field
    ui_->dbedHistorico->setFocus();
    // The second move matters when the cursor already sits in dbedHistorico: the first setFocus
    // then changes nothing, and only this one makes the box being typed in lose the focus.
    ui_->dbedDataPagamento->setFocus();
    db::Query& q = rcbQ();
    if (tesouraria::Editando(q)) {
        // The question appears only if something was modified. An untouched edit is cancelled
        // silently, and an untouched insertion vanishes the same way.
        if (q.Modified() && MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim")
            q.Post();
        else
            q.Cancel();
    }
    TravaChaves(true);
}

void TfmReceber::bbNovoClick()
{
    PerguntaSalvar();
    db::Query& q = rcbQ();
    // Evaluated after PerguntaSalvar, so an insertion just discarded is not taken as the title to
    // copy from. When it is false the copies stay empty and the question about the same customer
    // is skipped.
    const bool havia = q.Active() && !q.IsEmpty();
    struct {
        QVariant emissao, valor;
        QString cliente, tipo, documento, banco, vendedor;
    } m;
    if (havia) {
        // The copies must be taken before Append, after which FieldByName reads the new row. Date
        // and value are kept as variants, so a null stays null instead of becoming a zero.
        m.emissao = q.FieldByName("DATA_EMISSAO").AsVariant();
        m.valor = q.FieldByName("VALOR_DOCUMENTO").AsVariant();
        m.cliente = rcbCampo("CODIGO_CLIENTE");
        m.tipo = rcbCampo("TIPO_DOCUMENTO");
        m.documento = rcbCampo("NUMERO_DOCUMENTO");
        m.banco = rcbCampo("NUMERO_DO_BANCO");
        m.vendedor = rcbCampo("CODIGO_VENDEDOR");
    }
    if (!q.Active())
        q.Open();
    q.Append();
    // The boxes must be enabled before setFocus, because a disabled Qt widget does not take the
    // focus.
    TravaChaves(false);
    ui_->dbedNumDoc->setFocus();
    // The due date proposed is one month from today at midnight. addMonths stays inside the target
    // month: 31 January gives the last day of February. F2 clears this proposal afterwards.
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate::currentDate().addMonths(1), QTime(0, 0)));
    if (!m.cliente.trimmed().isEmpty() &&
        MostraPergunta("Deseja continuar com o mesmo cliente?", {"Sim", "Não"}) == "Sim") {
        q.FieldByName("DATA_EMISSAO").SetValue(m.emissao);
        q.FieldByName("CODIGO_CLIENTE").SetAsString(m.cliente);
        q.FieldByName("VALOR_DOCUMENTO").SetValue(m.valor);
        q.FieldByName("TIPO_DOCUMENTO").SetAsString(m.tipo);
        q.FieldByName("NUMERO_DOCUMENTO").SetAsString(m.documento);
        q.FieldByName("NUMERO_DO_BANCO").SetAsString(m.banco);
        // Highest sequence stored for the same document, customer and branch; if it is 3, the new
        // instalment gets 4. The branch is read from the appended row, not from the copied title.
        const int sequencia = dmGlobal->MaximoDado("SEQUENCIA", "ACRC5001", "NUMERO_DOCUMENTO", m.documento,
                                                   " and CODIGO_CLIENTE = " + StrToSQL(m.cliente) +
                                                       " and CODIGO_FILIAL = " + StrToSQL(rcbCampo("CODIGO_FILIAL")));
        q.FieldByName("SEQUENCIA").SetAsInteger(sequencia + 1);
        if (rcbEA("UGESPECIFICOEMPRESA").toInt() == 3)
            q.FieldByName("CODIGO_VENDEDOR").SetAsString(m.vendedor);
    }
    if (ui_->dbedNumDoc->isEnabled())
        ui_->dbedNumDoc->selectAll();
}

void TfmReceber::bbNovoLimpoClick()
{
    dmGlobal->InserirRegistro(rcbQ());
    TravaChaves(false);
}

void TfmReceber::bbCancelarClick()
{
    // Outside an edit nothing happens and the locks stay as they are. Within one, the changes are
    // dropped without a question, unlike in PerguntaSalvar.
    if (!tesouraria::Editando(rcbQ()))
        return;
    rcbQ().Cancel();
    TravaChaves(true);
}

void TfmReceber::bbExcluirClick()
{
    db::Query& q = rcbQ();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Deseja excluir o registro corrente ?", {"Sim", "Não"}) != "Sim")
        return;
    q.Delete();
    TravaChaves(true);
}

void TfmReceber::bbParcelarClick()
{
    TfmReceberParcelamento janela(this);
    janela.ShowModal();
}

void TfmReceber::bbChequesClick()
{
    // With "C" the cheque entry is handed to the sibling module without arguments; otherwise the
    // title's key, value and issue date are passed to the local cheque picker.
    if (rcbEA("CROBRIGACHEQUE") == "C") {
        siblings::Call("Mor3Cxa70", "LancaChequeCorrelacionado");
        return;
    }
    db::Query& q = rcbQ();
    SelecionaChequeConta(true, rcbCampo("NUMERO_DOCUMENTO"), q.FieldByName("SEQUENCIA").AsInteger(),
                         rcbCampo("CODIGO_FILIAL"), rcbCampo("CODIGO_CLIENTE"), q.FieldByName("VALOR_DOCUMENTO").AsFloat(),
                         q.FieldByName("DATA_EMISSAO").AsDate());
}

void TfmReceber::bbBaixaAutomaticaClick()
{
    if (!ItemPrincipalVisivel("miPrincCRecBxAutomatica"))
        MostraAviso("Usuário não possui acesso para baixa automática!", true);
    siblings::Call("Mor3Cxa70", "BaixaAutomaticaAbrirSelecao",
                   QVariantList{rcbCampo("NUMERO_DOCUMENTO"), rcbCampo("CODIGO_CLIENTE"), rcbCampo("CODIGO_FILIAL"),
                                rcbCampo("SEQUENCIA"), 1});
}

void TfmReceber::bbRetencaoImpostosClick()
{
    // A title being inserted is not stored yet, so its key would lead the retention routine to no
    // row.
    if (tesouraria::Inserindo(rcbQ()))
        return;
    siblings::Call("Mor3Ctb70", "LFAbrirRetencaoConta",
                   QVariantList{rcbCampo("NUMERO_DOCUMENTO"), rcbCampo("CODIGO_CLIENTE"), rcbCampo("SEQUENCIA"),
                                rcbCampo("CODIGO_FILIAL"), "R"});
}

void TfmReceber::bbRelatorioClick()
{
    // Settles the edit first, so that the reports, which get only the key or nothing at all, work
    // from stored data. "Cancelar" matches no branch below and ends the method.
    PerguntaSalvar();
    const QString r =
        MostraPergunta("Deseja imprimir apenas este documento?", {"Sim", "Não", "Recibo", "Carnê", "Cancelar"});
    db::Query& q = rcbQ();
    if (r == "Sim" || r == "Não") {
        ui_->bbRelatorio->setEnabled(false);
        // Re-enables the button when the block is left, also by an exception from the print
        // routines; a plain call after them would be skipped in that case.
        struct Reabilita {
            QPushButton* b;
            ~Reabilita() { b->setEnabled(true); }
        } reabilita{ui_->bbRelatorio};
        if (r == "Sim")
            ImprimeContasReceber(rcbCampo("NUMERO_DOCUMENTO"), rcbCampo("CODIGO_CLIENTE"), rcbCampo("CODIGO_FILIAL"),
                                 q.FieldByName("SEQUENCIA").AsInteger());
        else
            ImprimeContasReceberAbertas();
    } else if (r == "Recibo") {
        ParteFinanceiro("EmitirReciboContaReceberCorrente").EmitirReciboContaReceberCorrente(rcbCampo("NUMERO_DOCUMENTO"));
        showMinimized();
    } else if (r == "Carnê") {
        siblings::Call("Mor3Cxa70", "GeraCarneContasReceber");
    }
}

void TfmReceber::sbAnteriorProximoClick(bool proximo)
{
    PerguntaSalvar();
    db::Query& q = rcbQ();
    if (proximo)
        q.Next();
    else
        q.Prior();
    // the instalment as it is now, with what another station wrote since the list was read
    if (q.Active() && !q.IsEmpty())
        q.Refresh();
}

void TfmReceber::sbPesqClick()
{
    PerguntaSalvar();
    QString documento, cliente, filial;
    int sequencia = 0;
    if (!SelecionaReceber(documento, cliente, sequencia, filial))
        return;
    // Loads the instalments of the chosen document, limited to its branch, since another branch
    // may use the same number. The extra condition relies on the alias Rec in the module's
    // statement. Locate then moves to the instalment picked.
    dmFinanceiro()->CarregaParcelasReceber(cliente, documento, " and Rec.CODIGO_FILIAL = " + StrToSQL(filial));
    rcbQ().Locate("SEQUENCIA", sequencia);
}

void TfmReceber::sbproxDocClick()
{
    db::Query& q = rcbQ();
    QString filial = q.Active() ? rcbCampo("CODIGO_FILIAL") : QString();
    if (filial.trimmed().isEmpty())
        filial = rcbEA("CODIGO");
    // Built before Append, because branch and customer come from the row current now and the
    // appended one would no longer supply them. Without a branch the company's CODIGO is used;
    // without a customer the number is sought across the whole branch.
    QString condicao = " where codigo_filial = " + StrToSQL(filial);
    const QString cliente = q.Active() ? rcbCampo("CODIGO_CLIENTE") : QString();
    if (!cliente.trimmed().isEmpty())
        condicao += " and codigo_cliente = " + StrToSQL(cliente);
    if (!q.Active())
        q.Open();
    // A title already being inserted is kept and only its number is replaced.
    if (!tesouraria::Inserindo(q))
        q.Append();
    const QString numero = dmGlobal->CodigoCadastralDisponivel("NUMERO_DOCUMENTO", "ACRC5001", "000000", 999999,
                                                               condicao, rcbEA("CLCODIGOLACUNA") == "S");
    q.FieldByName("NUMERO_DOCUMENTO").SetText(numero);
}

void TfmReceber::Justifica(int sequencia)
{
    db::Query& q = rcbQ();
    // Saved before the key is read, so the note is attached to the values as stored.
    dmGlobal->SalvarAlteracoes(q);
    // The order branch, document, customer, sequence must match parameter C1 in
    // dsReceberDataChange, or the note would not be found there. For example "01", "000123",
    // "00045" and "2" give "01000123000452".
    const QString codigo = rcbCampo("CODIGO_FILIAL") + rcbCampo("NUMERO_DOCUMENTO") + rcbCampo("CODIGO_CLIENTE") +
                           rcbCampo("SEQUENCIA");
    dmParceiros->InserirObservacaoAdicional("obTexto", codigo, "R", sequencia, dmParceiros->quObsGeral, false, 0, {});
    d->sUltimoDoc.clear();   // the colours are read again
    dsReceberDataChange();
}

// Runs on each notification of the dataset. Locks and balance are set every time, while the notes
// are queried only when the title's key has changed, which spares a query for every other field
// edit.
void TfmReceber::dsReceberDataChange()
{
    TraceScope t("TfmReceber.dsReceberDataChange");
    db::Query& q = rcbQ();
    TravaChaves(!tesouraria::Inserindo(q));
    if (!q.Active()) {
        ui_->laCRSaldo->setVisible(false);
        return;
    }
    const double saldo = q.FieldByName("CalcSaldo").AsFloat();
    // The balance shows only on a title partly settled: 40 paid with 60 left shows it, an
    // untouched title or one with nothing left does not. Company code 39 never gets it.
    const bool mostra = (q.FieldByName("VALOR_PAGO").AsFloat() > 0 || q.FieldByName("VALOR_DEVOLUCAO").AsFloat() > 0 ||
                         q.FieldByName("VALOR_DESCONTO").AsFloat() > 0) &&
                        saldo > 0 && rcbEA("UGESPECIFICOEMPRESA").toInt() != 39;
    ui_->laCRSaldo->setText("Saldo R$ " + db::FormatFloat("###,###,###,###,##0.00", saldo));
    ui_->laCRSaldo->setVisible(mostra);
    const QString documento = rcbCampo("NUMERO_DOCUMENTO"), cliente = rcbCampo("CODIGO_CLIENTE"),
                  sequencia = rcbCampo("SEQUENCIA"), filial = rcbCampo("CODIGO_FILIAL");
    // Serves only for comparison with the last key, so its order may differ from the note codes
    // below.
    const QString chave = documento + cliente + sequencia + filial;
    t("sUltimoDoc:" + d->sUltimoDoc);
    t("Doc+Cli+Seq+Filial:" + chave);
    if (chave == d->sUltimoDoc)
        return;
    t("Mudou de documento");
    d->sUltimoDoc = chave;
    const char* rotulos[] = {"laValorDesconto", "laValorDevolucao", "laValorDespesas", "laObservacao"};
    // All four go back to black before the empty check and the query; otherwise blue labels of the
    // previous title would remain on one without notes.
    for (const char* r : rotulos)
        findChild<QLabel*>(r)->setStyleSheet("color: black");
    if (q.IsEmpty())
        return;
    // A shared scratch query: nothing called inside the loop may use quTmp, or the rows being read
    // would be replaced.
    db::Query& n = dmGlobal->quTmp;
    n.Close();
    n.SetSQLText("select OBSEQUENCIA from AUGC70OB where (OBCODIGO = :C1 or OBCODIGO = :C2) and OBID = 'R' "
                 "and OBTEXTO is not null and OBTEXTO <> ' '");
    n.ParamByName("C1").SetAsString(filial + documento + cliente + sequencia);
    // Notes may also be filed under the key without the branch; either form marks the label.
    n.ParamByName("C2").SetAsString(documento + cliente + sequencia);
    n.Open();
    for (; !n.Eof(); n.Next()) {
        const QString s = n.Fields(0).AsString().trimmed();
        t("sObsSeq: " + s);
        const int i = s.toInt();
        // Accepts exactly "1" to "4". Text such as "02" converts to 2 but fails the length test,
        // and non-numeric text converts to 0. Sequence 3, for instance, colours laValorDespesas.
        if (i >= 1 && i <= 4 && s.size() == 1)
            findChild<QLabel*>(rotulos[i == 1 ? 0 : i == 2 ? 1 : i == 3 ? 2 : 3])->setStyleSheet("color: blue");
    }
    n.Close();
}

bool TfmReceber::FormKeyDown(QKeyEvent* e) { return TeclaReceber(e->key(), e->modifiers()); }

// True means the key was consumed, which includes a refused question or a user without the right
// to the function; false leaves it to others.
bool TfmReceber::TeclaReceber(int tecla, Qt::KeyboardModifiers mods)
{
    db::Query& q = rcbQ();
    // The keypad flag is ignored, but any other extra modifier counts: Ctrl+Shift+A is not a
    // shortcut here.
    const bool soCtrl = (mods & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (tecla == Qt::Key_A && soCtrl) {
        if (MostraPergunta("Tem certeza de que deseja abrir documento?", {"Sim", "Não"}) != "Sim")
            return true;
        tesouraria::EmEdicao(q);
        // A single blank is the code of "Aberta" in rcbSituacoes. The payment totals and the nine
        // numbered payment slots are emptied along with it, so no trace of a payment remains
        // beside the open status, and the row is posted at once.
        q.FieldByName("SITUACAO_DOCUMENTO").SetAsString(" ");
        for (const char* c : {"VALOR_PAGO", "VALOR_JUROS", "VALOR_DESCONTO"})
            q.FieldByName(c).SetAsFloat(0);
        q.FieldByName("DATA_PAGAMENTO").Clear();
        for (int n = 1; n <= 9; ++n) {
            q.FieldByName(QString("DATA%1").arg(n)).Clear();
            q.FieldByName(QString("PAG%1").arg(n)).SetAsFloat(0);
            q.FieldByName(QString("CRJUROS%1").arg(n)).SetAsFloat(0);
        }
        q.Post();
        return true;
    }
    if (tecla == Qt::Key_T && soCtrl) {
        MostrarControleTarefasTabela("ACRC5001");
        return true;
    }
    // Stops the remaining Ctrl and Alt combinations, so Ctrl+F2 does not start a new title; Shift
    // is let through.
    if (mods & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (tecla) {
    case Qt::Key_F2:
        bbNovoClick();
        // Has to follow bbNovoClick, which fills in a due date; F2 differs from the button only in
        // leaving it blank.
        q.FieldByName("DATA_VENCIMENTO").Clear();
        return true;
    case Qt::Key_F3: {
        if (!UsuarioMestre())
            return true;
        db::Field* nome = q.FindField("NOME");
        if (nome)
            nome->DisplayLabel = "Nome";
        const bool todas = MostraPergunta("Deseja ver todas contas em planilha?", {"Sim", "Não"}) == "Sim";
        // Keeps the text before the customer condition, so the sheet can have its own filter or
        // none. The match is case sensitive: changing the spelling of that condition in the
        // module's statement would leave it in place here.
        QString sql = q.SQLText().section("where Rec.codigo_cliente", 0, 0).trimmed();
        if (!todas)
            sql += " where Rec.NUMERO_DOCUMENTO = " + StrToSQL(rcbCampo("NUMERO_DOCUMENTO")) +
                   " and Rec.CODIGO_CLIENTE = " + StrToSQL(rcbCampo("CODIGO_CLIENTE")) +
                   " and Rec.CODIGO_FILIAL = " + StrToSQL(rcbCampo("CODIGO_FILIAL"));
        AbreCadastroListagem("Cadastro de Contas a Receber", "Acrc5001", sql, q);
        if (nome)
            nome->DisplayLabel = "Não Disponível";
        return true;
    }
    case Qt::Key_F4:
        receber::CalcularImpostoCFOPContas();
        return true;
    case Qt::Key_F5: {
        const QDate emissao = q.FieldByName("DATA_EMISSAO").AsDate();
        // The period runs from the first day of the issue month to the first day of the next: an
        // issue on 15 March gives 1 March and 1 April.
        const QDate inicio(emissao.year(), emissao.month(), 1);
        siblings::Call("Mor3Cxa70", "CaixaPesquisarPeriodoCliente",
                       QVariantList{rcbCampo("CODIGO_CLIENTE"), inicio, inicio.addMonths(1)});
        return true;
    }
    case Qt::Key_F6:
        receber::CRDesdobraNovoDocumento();
        return true;
    case Qt::Key_F7:
        receber::CalculaIGPM(q.FieldByName("DATA_PAGAMENTO").AsDate());
        return true;
    default:
        return false;
    }
}
