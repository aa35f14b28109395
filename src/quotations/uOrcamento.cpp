// The quotation window: the auxiliary module's quotation header and items bound to the form's controls; its
// creation by the company parameters, activation, closing, save, new, cancel, delete, search, the record
// buttons, the generated-order label, the number change and the new revision.
#include "quotations/uOrcamentoInterno.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uOrcamento.h"
#include "quotations/uPesquisaOrcamento.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "finance/dmFinanceiro.h"
#include "finance/uLimiteCredito.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WorkWindow.h"
#include "core/uDataModProdutos.h"
#include "core/uJanelaAtalhos.h"
#include "products/dmCustos.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasColecao.h"
#include "search/uGradeLayout.h"
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <exception>
#include <optional>
#include <typeinfo>

// The window's global pointer, handed to the module and test registers below.
TfmOrcamento* fmOrcamento = nullptr;

// ---------------------------------------------------------------- helpers of the window's sources
namespace orcjanela {

// Dereferences the data module without a test. The constructor runs FormCreate only when the
// module exists, and the activation handlers test it before they get here.
TdmOrcamento& O() { return *dmOrcamento(); }
db::Query& Cabecalho() { return O().quOrcamento; }
db::Query& Itens() { return O().quOrcamentoItem; }

// Option values are compared with capital letters throughout this window, so they are trimmed and
// put in upper case here. Without the global module the answer is empty, as for an option that is
// not set.
QString OpcaoOrc(const char* nome) { return dmGlobal ? dmGlobal->ParamEmpresa(nome).trimmed().toUpper() : QString(); }
// Gives 0 when the parameter is empty or not a number, which matches none of the company numbers
// tested here.
int EspecificoOrc() { return dmGlobal ? dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt() : 0; }

// True for an edit or an insert; a closed dataset counts as not being edited.
bool EmEdicao(const db::DataSet& ds)
{
    return ds.Active() && (ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert);
}

// Only a header at rest is moved to edit. One already being edited or inserted is left alone, so
// what was typed stays.
void EmEdicaoCabecalho()
{
    if (Cabecalho().Active() && Cabecalho().State() == db::DataSetState::dsBrowse)
        Cabecalho().Edit();
}

// Empty when the header is closed or has no row, so callers can test the text alone without
// looking at the dataset first.
QString NumeroOrc()
{
    return Cabecalho().Active() && !Cabecalho().IsEmpty() ? Cabecalho().FieldByName("NUMERO_PEDIDO").AsString()
                                                           : QString();
}

QString NumeroItem()
{
    return Itens().Active() && !Itens().IsEmpty() ? Itens().FieldByName("NUMERO_PEDIDO").AsString() : QString();
}

// Numbers the question marks from left to right: "A = ? and B = ?" becomes "A = :P1 and B = :P2".
// A question mark inside a quoted text would be replaced too, so statements passed here must not
// contain one.
QString ComParametros(const QString& sql)
{
    QString texto;
    int n = 0;
    for (const QChar c : sql)
        texto += c == '?' ? QString(":P%1").arg(++n) : QString(c);
    return texto;
}

namespace {
// Binds the values by position, the first to P1, and returns the query neither opened nor
// executed. A value without a matching parameter is skipped silently. The global module must
// exist.
std::unique_ptr<db::Query> Prepara(const QString& sql, const QVariantList& valores)
{
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText(ComParametros(sql));
    for (int i = 0; i < valores.size(); ++i)
        if (db::Param* p = q->GetParams().FindParam(QString("P%1").arg(i + 1)))
            p->SetValue(valores[i]);
    return q;
}
} // namespace

// First column of the first row. No row and a null value give the same invalid QVariant, so the
// caller cannot tell them apart.
QVariant Valor(const QString& sql, const QVariantList& valores)
{
    auto q = Prepara(sql, valores);
    q->Open();
    return q->IsEmpty() || q->Fields(0).IsNull() ? QVariant() : q->Fields(0).AsVariant();
}

void Executa(const QString& sql, const QVariantList& valores) { Prepara(sql, valores)->ExecSQL(); }

// A missing main window or an unknown menu entry is only logged; the user gets no message from
// here.
void ExecutaMenu(const char* item)
{
    if (!JanelaPrincipal() || !ExecutarItemPrincipal(item))
        Log("[TfmOrcamento]", QString("menu ausente: ") + item);
}

// The first match wins, so an exception that is of both database kinds is named EIBError. Swapping
// the two tests would hide that name.
QString ClasseExcecao(const std::exception& e)
{
    if (dynamic_cast<const db::EIBError*>(&e))
        return "EIBError";
    if (dynamic_cast<const db::EDatabaseError*>(&e))
        return "EDatabaseError";
    return "Exception";
}

} // namespace orcjanela

using namespace orcjanela;

namespace orcjanelabase {

// Runs during static initialisation, before a window exists, and puts the window under its class
// name in both registers.
const bool orcamentoRegistrado = [] {
    RegistrarJanelaModulo("TfmOrcamento", fmOrcamento);
    RegistrarJanelaTeste("TfmOrcamento", fmOrcamento);
    return true;
}();

// The item grid's columns; the rules address them by position, so the order is the table's.
enum : unsigned { ColSoLeitura = 1, ColReticencias = 2 };
// Says under which company setting a column appears; Visivel turns each value into its option
// test.
enum class Mostra { Sempre, LocalEstoque, IPedidos, Completo, Localizacao, QtdeImpressa, PorOperacao };
struct ColunaOrcamento {
    const char* campo;
    const char* titulo;
    unsigned opcoes;
    Mostra mostra;
};
// An inserted or moved row shifts the constants below the table, the fixed 13 of the delivery
// column in FormCreate and the pair of reference columns. New columns fit best at the end.
const ColunaOrcamento colunasOrcamento[] = {
    {"CODIGO", "Código", ColReticencias, Mostra::Sempre},
    {"DESCRICAO", "Descrição", ColSoLeitura | ColReticencias, Mostra::Sempre},
    {"VALOR", "Valor", ColReticencias, Mostra::Sempre},
    {"QUANTIDADE", "Qtde.", ColReticencias, Mostra::Sempre},
    {"UNIDADE_MEDIDA", "Un.Med.", ColSoLeitura, Mostra::Sempre},
    {"DESCONTO", "% Desc.", 0, Mostra::Sempre},
    {"IPI", "IPI", 0, Mostra::Sempre},
    {"ICMS", "ICMS", ColSoLeitura, Mostra::Sempre},
    {"TOTAL_UNIT", "Total", ColSoLeitura, Mostra::Sempre},
    {"ESTOQUE", "Disponível", ColSoLeitura, Mostra::Sempre},
    {"RESERVADO", "Reservado", ColSoLeitura, Mostra::Sempre},
    {"OBS", "OBS", 0, Mostra::Sempre},
    {"LECODIGO", "Local Saída", ColReticencias, Mostra::LocalEstoque},
    {"VEITENTREGA", "Entrega (I/F)", 0, Mostra::IPedidos},
    {"VEITENTREGADOCUMENTO", "Doc.Entregue", ColSoLeitura, Mostra::IPedidos},
    {"VEITENTREGADATA", "Data Entrega", 0, Mostra::IPedidos},
    {"VEITREFERENCIADOCUMENTO", "", 0, Mostra::PorOperacao},
    {"VEITREFERENCIASERIE", "Série Documento", 0, Mostra::PorOperacao},
    {"VEITVALORIPI", "Valor Com IPI", ColSoLeitura, Mostra::Completo},
    {"MARCA", "Marca", 0, Mostra::Completo},
    {"VEITNUMEROSERIE", "Núm. Série", ColReticencias, Mostra::Completo},
    {"VEITCODIGOGENERICO", "", ColSoLeitura, Mostra::Completo},
    {"VEITVALORCOMDESCONTO", "Valor C/Desc.", ColSoLeitura, Mostra::Completo},
    {"VEITCOMISSAO", "% Comissão", 0, Mostra::Completo},
    {"COD", "Seq.", 0, Mostra::Localizacao},
    {"VEITCFOP", "Operação", ColReticencias, Mostra::Completo},
    {"UGMODIFICADO", "Modificado", ColSoLeitura, Mostra::Completo},
    {"COMPLEMENTO", "Complemento", ColSoLeitura, Mostra::Completo},
    {"PRDESCRICAOCOMERCIAL", "Descrição Alternativa", ColSoLeitura | ColReticencias, Mostra::Completo},
    {"GRCODIGO", "Código Grupo", ColReticencias, Mostra::Completo},
    {"VEQUANTIDADEIMPRESSA", "Qtde.Impressa", 0, Mostra::QtdeImpressa},
    {"FOCODIGOVENDEDOR", "Código Vendedor", ColReticencias, Mostra::Completo},
    {"veitValorLiquido", "Valor Líquido", 0, Mostra::Completo},
    {"VEITMEDIDAINF1", "Medida 1", 0, Mostra::Sempre},
    {"VEITMEDIDAINF2", "Medida 2", 0, Mostra::Sempre},
};
// Positions count from 0 in the table above: CODIGO is 0, so VALOR is 2 and OBS is 11. The series
// column is reached as colReferencia + 1.
constexpr int colValor = 2, colUnidade = 4, colTotal = 8, colObs = 11, colReferencia = 16;

// Decides from the company options alone, so the answer does not depend on the quotation shown.
bool Visivel(Mostra m)
{
    const QString completo = OpcaoOrc("PVCOMPLETO");
    switch (m) {
    case Mostra::Sempre: return true;
    case Mostra::LocalEstoque: return OpcaoOrc("LOCALESTOQUE") == "S";
    case Mostra::IPedidos: return OpcaoOrc("I_PEDIDOS") == "S";
    case Mostra::Completo: return completo == "C" || completo == "A";
    case Mostra::Localizacao: return OpcaoOrc("PVLOCALIZACAO") == "Q";
    case Mostra::QtdeImpressa: return OpcaoOrc("NFQTDEIMPRESSA") == "S";
    case Mostra::PorOperacao: return false;   // the header data change shows them for a return
    }
    return true;
}

// The controls a company option shows (the option's value among `valores`; with `exceto`, any other value).
struct ControlesPorOpcao {
    const char* opcao;
    QStringList valores;
    bool exceto;
    QStringList controles;
};
// Controls are named by their object names in the form. A name that findChild does not find is
// skipped without a message, so renaming a control in the form needs the same change here.
const ControlesPorOpcao controlesPorOpcao[] = {
    {"PVPCOANTERIOR", {"N"}, true, {"dbcbPcoAnterior"}},
    {"ATUTILIZACONTRATOS", {"S"}, false, {"dbcbRecibo", "laRecibo"}},
    {"PVPARCIALUNICO", {"S", "P"}, false, {"dbteTotalPedidoParcial", "laTotalParcial"}},
    {"GPITEMGENERICO", {"P", "2", "X"}, false, {"laAbrirComposicao"}},
    {"PVDESCONTOPRCL", {"B"}, false, {"dbedFaixa", "laFaixa", "laDescricaoFaixa"}},
    {"AT_PRECO_VENDA", {"V", "F"}, false, {"laCreditoVendedor"}},
    {"CLDEFAULT", {"M"}, false, {"laClienteCobranca", "dbedCodigoCobranca", "sbPesquisaContatoCobranca"}},
    {"UGESPECIFICOEMPRESA", {"17"}, false, {"laAmbientes", "dblcAmbientes"}},
};

void AbreLista(const std::function<void()>& abre) { AbreListaAvisando(abre); }

// Closes a shared list only while it is at rest; one being edited stays open, so that the edit is
// not lost.
void FechaLista(db::Query& q)
{
    if (q.Active() && q.State() == db::DataSetState::dsBrowse)
        q.Close();
}

QString NomeFilial(const QString& codigo)
{
    return Texto(Valor("select nome from EA where Codigo = ?", {codigo}));
}

// The customer's available credit, as the finance rules give it.
double CreditoDisponivel(const QString& cliente)
{
    // Without the finance module the answer is -1 instead of a limit.
    TdmFinanceiro* financeiro = dmFinanceiro();
    return financeiro ? financeiro->RetornaLimiteCredito(cliente) : -1;
}

QString Moeda(double valor) { return db::FormatFloat("###,###,###,###,##0.00", valor); }

} // namespace orcjanelabase

using namespace orcjanelabase;

// Reacts to a change of row or of the data set as a whole. Other events, such as typing in one
// field, do not refresh the window through here.
void TfmOrcamento::Impl::Observador::DataChanged(db::DataSet&, db::DataEvent ev, db::Field*)
{
    if (ev == db::DataEvent::RecordChange || ev == db::DataEvent::DataSetScroll ||
        ev == db::DataEvent::ActiveChange || ev == db::DataEvent::DataSetChange)
        ui::Guard([this] { janela->dsvendaDataChange(); });
}

// Does two separate jobs on the items: the width of the code column each time they are opened, and
// the lock of the unit value as the current row changes. The first must come before the early
// return, which belongs to the second alone.
void TfmOrcamento::Impl::ObservadorItem::DataChanged(db::DataSet& ds, db::DataEvent ev, db::Field*)
{
    // the bar-code entry keeps its wider code through every reload of the items
    if (ev == db::DataEvent::ActiveChange && ds.Active() && janela->ui_->ckCodigoBarras->isChecked())
        if (db::Field* f = ds.FindField("CODIGO")) {
            f->DisplayWidth = 13;
            f->Size = 13;
        }
    // under REPOUSO "G" only a generic product's unit value may be typed
    if (OpcaoOrc("REPOUSO") != "G" || !(ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::RecordChange))
        return;
    ui::Guard([this, &ds] {
        ui::DBGrid& g = janela->Itens();
        if (g.ColumnCount() <= colValor || !ds.Active() || ds.IsEmpty())
            return;
        const bool generico = ProdutoGenerico(ds.FieldByName("CODIGO").AsString());
        // ReadOnly equal to generico means the column is in the wrong state, since a generic
        // product needs it false. The grid is touched only then, so moving between rows of the
        // same kind does not apply the columns again.
        if (g.Columns(colValor).ReadOnly == generico) {
            g.Columns(colValor).ReadOnly = !generico;
            g.ApplyColumns();
        }
    });
}

// Moving to another seller in the shared list refreshes the credit shown for the seller.
void TfmOrcamento::Impl::ObservadorVendedor::DataChanged(db::DataSet&, db::DataEvent ev, db::Field*)
{
    if (ev == db::DataEvent::DataSetScroll || ev == db::DataEvent::RecordChange)
        ui::Guard([this] { janela->AtualizaCreditoVendedor(); });
}

// Without the quotation module the window is built but not filled or connected. If FormCreate
// fails, DesligaDados serves as its undo, so no observer of a half-built window remains
// registered.
TfmOrcamento::TfmOrcamento(QWidget* parent)
    : ui::Form("fmOrcamento", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmOrcamento>())
{
    (void)orcamentoRegistrado;
    ui_->setupUi(this);
    ui::StartWorkWindow(*this, QString::fromUtf8("Orçamento"));
    if (dmOrcamento())
        ui::CreateOrUndo([this] { FormCreate(); }, [this] { DesligaDados(); });
}

TfmOrcamento::~TfmOrcamento() { DesligaDados(); }

// Takes the window's observers off the data modules. They live in d and die with the window, so a
// module that kept one would call into freed memory. It is reached from closing, from the
// destructor and from a failed creation, so it has to bear being run twice; it tests each module
// first.
void TfmOrcamento::DesligaDados()
{
    if (TdmOrcamento* o = dmOrcamento()) {
        o->quOrcamento.RemoveObserver(&d->observador);
        o->quOrcamentoItem.RemoveObserver(&d->observadorItem);
    }
    if (TdmParceiros* p = dmParceiros)
        p->quVendedor.RemoveObserver(&d->observadorVendedor);
}

ui::DBGrid& TfmOrcamento::Itens() { return *ui_->dbgdOrcamentoItens; }
QTabWidget& TfmOrcamento::Paginas() { return *ui_->pcPedido; }
QLabel& TfmOrcamento::Info() { return *ui_->lblInfo; }

// ---------------------------------------------------------------- creation
void TfmOrcamento::FormCreate()
{
    // The order matters: columns before what addresses them by position, bindings before the
    // observers, the saved layout before the unit column is changed, and the empty header last,
    // once the controls can show it.
    TraceScope t("[TfmOrcamento.FormCreate]");
    TdmOrcamento& o = O();
    ui::DBGrid& g = Itens();
    for (const ColunaOrcamento& c : colunasOrcamento) {
        ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        col.ReadOnly = c.opcoes & ColSoLeitura;
        col.EllipsisButton = c.opcoes & ColReticencias;
    }
    // Position 13 is VEITENTREGA; the table's order must keep it there.
    g.Columns(13).PickList = QStringList{"Imediata", "Futura", "Entregue", "Cancelado"};
    // the coded header fields show their texts and store their codes
    const auto codigos = [](ui::DBComboBox* c, const char* campo, const QStringList& valores) {
        // Texts and codes are two lists in parallel, built in the same order so that a chosen text
        // stores the code at the same place.
        QStringList textos;
        for (const QString& v : valores)
            textos << TextoCodigoOrcamento(campo, v);
        c->SetItems(textos, valores);
    };
    codigos(ui_->dbcbVendido, "VENDEDOR_EMPRESA", {"E", "V", "I"});
    codigos(ui_->dbcbFrete, "FRETE", {"0", "1", "2", "3", "4", "9"});
    codigos(ui_->dbcbFreteRedespacho, "VEFRETEREDESPACHO", {"0", "1", "2", "3", "4", "9"});
    codigos(ui_->dbcbConsumidorFinal, "VECONSUMIDORFINAL", {"0", "1"});
    codigos(ui_->dbcbIndicadorPresenca, "VEINDPRES", {"0", "1", "2", "3", "4", "9"});
    codigos(ui_->dbcbRecibo, "VERECIBO", {"S", "N"});
    // The check box stores these letters, so a stored value has to be "T" or "F" to be shown as
    // set or cleared.
    ui_->dbcbPcoAnterior->ValueChecked = "T";
    ui_->dbcbPcoAnterior->ValueUnchecked = "F";
    BindFields({&o.quOrcamento, &o.quOrcamentoItem});
    // Each lookup list belongs to another module, which may be missing; its lists then stay
    // without a source and the rest of the window is still set up.
    if (TdmParceiros* p = dmParceiros) {
        ui_->dblcClienteNome->SetListSource(&p->quClienteConsulta, "CODIGO_CLIENTE", "NOME");
        ui_->dblcVendedor->SetListSource(&p->quVendedor, "FCOD", "FNOME");
        ui_->dblcVendedorAux->SetListSource(&p->quVendedor, "FCOD", "FNOME");
        ui_->dblcRepresentada->SetListSource(&p->quRepresentante, "FCOD", "FNOME");
        ui_->dblcTransp->SetListSource(&p->quTransportador, "FCOD", "FNOME");
        ui_->dblcSituacao->SetListSource(&p->tbSituacaoPV, "ASCODIGO", "ASDESCRICAO");
        ui_->dblcCidade->SetListSource(&p->quCidades, "CODIGO", "NOME");
        ui_->dblcOperador->SetListSource(&p->quFornecedor, "FCOD", "FNOME");
    }
    if (TdmFiscal* f = dmFiscal())
        ui_->dblcOperacao->SetListSource(&f->quOperacao, "COD_OP", "DESC_OP_NF");
    if (TdmVendas* v = dmVendas()) {
        ui_->dblcTabVenc->SetListSource(&v->quTabVenc, "CODIGO", "Descricao ; codigo");
        ui_->dblcAmbientes->SetListSource(&v->quAmbientesPedido, "AMVECODIGO", "AMVEDESCRICAO");
    }
    LigaControles();
    LigaComandos();
    // The pointers are set before the observers are registered, because a notification uses them
    // at once without a test.
    d->observador.janela = d->observadorItem.janela = d->observadorVendedor.janela = this;
    o.quOrcamento.AddObserver(&d->observador);
    o.quOrcamentoItem.AddObserver(&d->observadorItem);
    if (TdmParceiros* p = dmParceiros)
        p->quVendedor.AddObserver(&d->observadorVendedor);
    const QString completo = OpcaoOrc("PVCOMPLETO");
    // "C" and "A" both open the additional tabs, but only "A" shows the summary.
    const bool maisAbas = completo == "C" || completo == "A";
    // the summary tab
    ui_->pcPedido->setTabVisible(ui_->pcPedido->indexOf(ui_->tsResumo), completo == "A");
    // the saved layout of the window
    if (!dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false))
        ui_->bbSair->setVisible(true);
    MostraPorOpcao();
    if (OpcaoOrc("CLMOSTRALISTA") == "N") {
        // Under "N" the customer's name appears as plain text in place of the lookup list.
        ui_->dblcClienteNome->setVisible(false);
        ui_->dbteNomeCli->setVisible(true);
    }
    const QString operador = OpcaoOrc("PVOPERAOBRIGATORIO");
    if (operador == "L" || operador == "T" || operador == "O") {
        // VerificaListagemOperador: the operator is chosen among the partners of kind "N"
        ui_->dbedOperador->setVisible(false);
        ui_->dblcOperador->setVisible(true);
        if (TdmParceiros* p = dmParceiros)
            AbreLista([p] { p->AbrequFornecedor(" and fTipo = 'N'"); });
    }
    // the recent item remarks
    if (OpcaoOrc("PVCARREGAOBS") == "S" && g.ColumnCount() > colObs) {
        // Grouping by the text gives each remark once, and the list stops at ten. They become
        // choices in the remark column.
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText("select First 10 obs from AVEC85ORIT Where (obs <>'') and not(obs is null) Group by obs ");
        q->Open();
        QStringList obs;
        for (; !q->Eof(); q->Next())
            obs << q->Fields(0).AsString();
        g.Columns(colObs).PickList = obs;
    }
    // the columns of the company's options
    for (int i = 0; i < g.ColumnCount() && i < int(std::size(colunasOrcamento)); ++i)
        if (i <= 18 || i < g.ColumnCount())
            g.Columns(i).Visible = Visivel(colunasOrcamento[i].mostra);
    for (QWidget* aba : {ui_->tsDadosEntrega, ui_->tsCliente, ui_->tsOutrosDados})
        ui_->pcPedido->setTabVisible(ui_->pcPedido->indexOf(aba), maisAbas);
    // the record buttons
    const bool navega = OpcaoOrc("PVUSUARIOVENDEDOR") != "V" || UsuarioMestre();
    ui_->sbAnt->setEnabled(navega);
    ui_->sbProx->setEnabled(navega);
    // the first tab, the grid's saved layout and the editable columns
    ui_->pcPedido->setCurrentWidget(ui_->tsTotalizador);
    // Comes after the columns and their visibility are set, so the stored layout has the last word
    // on them. FormClose calls the same function with false.
    SalvarConfiguracaoDBGrid(g, true);
    if (ui::GridColumn* c = g.FindColumn("VEITCREDOCUMENTO"))
        c->EllipsisButton = true;
    const QString unidade = OpcaoOrc("UGALTERAUNIDADE");
    for (int i = 1; i < g.ColumnCount(); ++i)
        if ((unidade == "S" || unidade == "E") && g.Columns(i).FieldName.compare("UNIDADE_MEDIDA", Qt::CaseInsensitive) == 0) {
            // Points the standard unit column to the item's own unit field and opens it for
            // typing. It is done after the layout was applied, because the layout knows the column
            // by its standard name.
            g.Columns(i).FieldName = "VEITUNIDADE";
            g.Columns(i).ReadOnly = false;
        }
    if (OpcaoOrc("PVLIBERATOTALITEM") == "S")
        if (ui::GridColumn* c = g.FindColumn("TOTAL_UNIT"))
            c->ReadOnly = false;
    g.ApplyColumns();
    // a seller may not change the payment terms
    if (OpcaoOrc("PVIMPEDIRVENDEDORTV") == "S" && dmGlobal->UsuarioVendedor()) {
        ui_->sbPesqTab->setEnabled(false);
        ui_->dblcTabVenc->setEnabled(false);
    }
    // an empty quotation and a new header
    try {
        // Append needs an open dataset, so the module first loads number "0" and the blank header
        // is added to that result. A failure is traced and shown, and the window stays open
        // without a new header.
        o.CarregaOrcamento("0");
        o.quOrcamento.Append();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t("EXCEPTION quOrcamento.append " + TratarExcecao(e));
        MostraAviso("Falha ao abrir novo Pedido de Venda." + QString("\n") + TratarExcecao(e));
    }
    ui_->laNomeFilial->setText(NomeFilial(o.quOrcamento.Active() ? o.quOrcamento.FieldByName("VELOCAL").AsString()
                                                                 : QString()));
    d->sCodigoClienteAnterior.clear();
    rLimitePedido = 0;
    const QString comissao = OpcaoOrc("PVCONTACOMISSAO");
    // Under "6" the user types the quotation number, so the control and the field both have to be
    // released. dbedNumPedExit serves the same option.
    if (comissao == "6") {
        ui_->dbedNumPed->SetReadOnly(false);
        if (o.quOrcamento.Active())
            o.quOrcamento.FieldByName("NUMERO_PEDIDO").ReadOnly = false;
    } else if ((comissao == "7" || comissao == "K") && dmVendas()) {
        dmVendas()->CarregarUltimoPedidoUsuario(IbUserName);
    }
    ui_->lblInfo->clear();
    ui_->lblInfo->setCursor(Qt::ArrowCursor);
    // The timer is not a single-shot one; its handler stops it, so it acts once for each start,
    // half a second later.
    d->tmrCodigoBarras.setInterval(500);
    d->tmrCodigoBarras.setSingleShot(false);
    // Sets the address controls and the remembered flag to the same state, so that the comparison
    // in the data change right after it starts from something true.
    HabilitaVisualizacaoLocal(false);
    dsvendaDataChange();
}

// The controls of the company options' table, shown or hidden by the option's value.
void TfmOrcamento::MostraPorOpcao()
{
    // Each row is tested by itself, and controls of a row are shown or hidden together.
    for (const ControlesPorOpcao& c : controlesPorOpcao) {
        // The company number goes through an integer, so a value stored as "017" still matches
        // "17" in the table.
        const QString valor = QLatin1String(c.opcao) == QLatin1String("UGESPECIFICOEMPRESA")
                                  ? QString::number(EspecificoOrc())
                                  : OpcaoOrc(c.opcao);
        // The comparison with exceto turns the test round. For PVPCOANTERIOR the list is "N" with
        // exceto true: the value "N" gives true != true, hidden, and any other value gives false
        // != true, shown.
        const bool mostra = c.valores.contains(valor) != c.exceto;
        for (const QString& nome : c.controles)
            if (QWidget* w = findChild<QWidget*>(nome))
                w->setVisible(mostra);
    }
}

// Connects the buttons, edits and tabs to their methods. It is called once, from FormCreate; a
// second call would connect the slots again and run them twice for one click.
void TfmOrcamento::LigaControles()
{
    ui::OnClick(ui_->bbnovo, this, [this] { bbnovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { bbSalvarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntClick(); });
    ui::OnClick(ui_->sbProx, this, [this] { sbProxClick(); });
    ui::OnClick(ui_->btnNovaRevisao, this, [this] { btnNovaRevisaoClick(); });
    ui::OnClick(ui_->bbGeraPedido, this, [this] { bbGeraPedidoClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnMouseClick(ui_->dbedNumPed, [this] { dbedNumPedDblClick(); }, ui::MouseClick::DoubleClick);
    ui::OnMouseClick(ui_->lblInfo, [this] { lblInfoClick(); }, ui::MouseClick::Either);
    ui::Connect(ui_->dbedNumPed, &QLineEdit::editingFinished, this, [this] { dbedNumPedExit(); });
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
    // refresh of the selector does not lead back here. While the header is being edited the choice
    // is ignored, since moving to another revision would leave the row being typed.
    ui::Connect(ui_->cbRevisao, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        const QVariant revisao = ui_->cbRevisao->itemData(i);
        if (revisao.isValid() && !EmEdicao(Cabecalho()))
            Cabecalho().Locate("NUMERO_REVISAO", revisao.toInt());
    });
    ui::Connect(ui_->pcPedido, &QTabWidget::currentChanged, this, [this](int) { pcPedidoChange(); });
    ui::Connect(ui_->dbedCodigoFilial, &QLineEdit::editingFinished, this, [this] {
        ui_->laNomeFilial->setText(NomeFilial(Cabecalho().FieldByName("VELOCAL").AsString()));
    });
    LigaGrade(*this, Itens());
    // The slot runs inside a guard, since an exception must not leave a Qt event handler.
    QObject::connect(&d->tmrCodigoBarras, &QTimer::timeout, this, [this] { ui::Guard([this] { tmrCodigoBarrasTimer(); }); });
}

// ---------------------------------------------------------------- activation
void TfmOrcamento::FormShow()
{
    // Opens the payment kinds and then activates the window itself. The activation event may come
    // before or after; the flag d->ativo lets only the first of the two do the work.
    TraceScope t("[TfmOrcamento.FormShow]");
    // the payment kinds of the finance registers, once their owner has put them in the data module
    if (db::DataSet* ds = dmGlobal->DataSetPorNome("quTipoPagamento")) {
        // Only a real query can take a new statement; another kind of dataset registered under
        // this name is left as it is.
        if (auto* q = dynamic_cast<db::Query*>(ds)) {
            // a list another window left open on its own statement is read again on the quotation's
            AbreLista([q] { q->OpenOn(QStringList{"select * ", "from AUGC72ID ", "where idtipopag in (2, 3, 7)"}.join("\n")); });
        }
    } else {
        t("quTipoPagamento ausente");
    }
    FormActivate();
}

// Window activation opens the shared lists and deactivation closes them. The ativo flag keeps the
// two in pairs, and fechando stops the deactivation while FormClose is at work.
bool TfmOrcamento::event(QEvent* e)
{
    ui::FollowActivation(*this, e, [this] { if (!d->ativo && dmOrcamento()) FormActivate(); },
                         [this] { if (d->ativo && dmOrcamento() && !d->fechando) FormDeactivate(); });
    return ui::Form::event(e);
}

// Opens the lists this window shares with others and sets what depends on the user. FormDeactivate
// closes most of them again, so an order must not be assumed between windows: each one opens what
// it needs when it becomes active.
void TfmOrcamento::FormActivate()
{
    if (!dmOrcamento() || d->ativo)
        return;
    // Set before the work, so that an activation event raised while the lists are opening returns
    // at once.
    d->ativo = true;
    TraceScope t("[TfmOrcamento.FormActivate]");
    // the partner lists
    if (TdmParceiros* p = dmParceiros) {
        AbreLista([p] {
            // Another window may have left the shared query open on its own statement, so it is
            // closed before it gets the one for this window.
            p->quRepresentante.Close();
            p->quRepresentante.SetSQLText("Select * from Augc0501 Where fTipo in ('R', 'V', 'C') Order by FNome");
            p->quRepresentante.Open();
        });
        AbreLista([p] {
            // The null test in the statement keeps carriers without a classification; a bare <>
            // '5' would drop them.
            p->quTransportador.Close();
            p->quTransportador.SetSQLText("Select * from Augc0501 Where fTipo = 'T' and "
                                          "(FOCLASSIFICACAO <> '5' or FOCLASSIFICACAO is null) Order by FNome");
            p->quTransportador.Open();
        });
        AbreLista([p] { p->CarregaVendedores(); });
        AbreLista([p] { p->CarregaCidade({}, "C"); });
    }
    // the operations a quotation may use
    QString condicao = "where not(tipo_op in ('5', 'A','0','D')) and (OFCUPOMFISCAL <> 'I' or OFCUPOMFISCAL is null)";
    // "R" and "V" narrow the operations by one more filter; the text is appended to an open where.
    const QString regra = OpcaoOrc("NFBLOQUEARUFOPERACAO");
    if (regra == "R" || regra == "V")
        condicao += " and OFREGRAFILTRO in ('P','A') ";
    AbreLista([&] { CarregaOperacaoTransacao({}, condicao, " Order by desc_op_nf "); });
    if (dmGlobal->UsuarioVendedor()) {
        if (OpcaoOrc("PVIMPEDIRVENDEDOROP") == "S") {
            ui_->sbPesqOP->setEnabled(false);
            ui_->dblcOperacao->setEnabled(false);
        }
        // For a seller under "A" the operations are loaded a second time with a narrower
        // condition, which replaces the list just loaded. It has to stay after the general load.
        if (OpcaoOrc("PVUSUARIOVENDEDOR") == "A")
            AbreLista([] {
                CarregaOperacaoTransacao({}, "where not(tipo_op in ('5', 'A','0','D')) and (OFCUPOMFISCAL =" +
                                                 StrToSQL("V") + ") ", " Order by desc_op_nf ");
            });
    }
    // payment terms, items, customers, situations
    if (TdmVendas* v = dmVendas())
        AbreLista([v] { v->CarregaTabelaVencimento({}); });
    // The items may have been closed while the header stayed open; they are opened again only in
    // that case.
    if (!orcjanela::Itens().Active() && Cabecalho().Active())
        AbreLista([] { orcjanela::Itens().Open(); });
    if (TdmParceiros* p = dmParceiros) {
        AbreLista([p] { p->AbrequClienteConsulta(); });
        // isHidden tells whether the control itself was hidden, here by an option or the saved
        // layout. isVisible would also be false while the window is not on the screen yet.
        if (!ui_->dblcSituacao->isHidden())
            AbreLista([p] { p->AbreSituacao("F"); });
    }
    // the unit value typed by hand
    ui::DBGrid& g = Itens();
    if (g.ColumnCount() > colValor) {
        const QString repouso = OpcaoOrc("REPOUSO");
        // Locked for everyone under "I" and "G", and under "U" for users without the price
        // permission. Under "G" the item observer unlocks it again on the row of a generic
        // product.
        g.Columns(colValor).ReadOnly =
            repouso == "I" || repouso == "G" || (repouso == "U" && UsuarioSemPermissaoPreco(IbUserName));
        g.ApplyColumns();
    }
    // the bar-code entry
    if (!ui_->ckCodigoBarras->isHidden()) {
        // Ticked before the items are opened again, because the item observer looks at this box
        // when the dataset opens.
        ui_->ckCodigoBarras->setChecked(true);
        sTipoPesquisaRapidaProduto = "BARRAS";
        g.Columns(0).Title = QString::fromUtf8("Código Barras");
        g.ApplyColumns();
        db::Query& it = orcjanela::Itens();
        // Closing and opening again makes the item observer apply the wider code to the fresh
        // fields. The two lines after it set the same widths directly on the field.
        it.Close();
        it.Open();
        // a bar code is typed whole into the code, longer than a product code; opening takes the column's size
        it.FieldByName("CODIGO").DisplayWidth = 13;
        it.FieldByName("CODIGO").Size = 13;
    }
}

// The counterpart of FormActivate. The supplier list used for the operator is not closed here but
// in FormClose, because only FormCreate opens it.
void TfmOrcamento::FormDeactivate()
{
    // Cleared first, so that the next activation opens the lists again even if one of them fails
    // to close.
    d->ativo = false;
    TraceScope t("[TfmOrcamento.FormDeactivate]");
    if (TdmParceiros* p = dmParceiros) {
        for (db::Query* q : {&p->quClienteConsulta, &p->quRepresentante, &p->quTransportador, &p->quVendedor,
                             &p->quCidades})
            FechaLista(*q);
        if (!ui_->dblcSituacao->isHidden())
            FechaLista(p->tbSituacaoPV);
    }
    if (TdmVendas* v = dmVendas())
        FechaLista(v->quTabVenc);
    if (TdmFiscal* f = dmFiscal())
        FechaLista(f->quOperacao);
}

// Stores the layout, settles pending edits, closes the datasets and lets go of the observers, in
// that order. The window is freed at the end, so nothing may run on it later.
void TfmOrcamento::FormClose(ui::CloseAction& action)
{
    TraceScope t("[TfmOrcamento.FormClose]");
    // Stops the deactivation handler from running in the middle of the closing, for instance when
    // the question below takes the focus.
    d->fechando = true;
    // The timer's handler works on the grid and must not fire while the window is being closed.
    d->tmrCodigoBarras.stop();
    if (!dmOrcamento()) {
        action = ui::CloseAction::caFree;
        return;
    }
    ui::DBGrid& g = Itens();
    // the stored layout keeps the standard unit column
    if (OpcaoOrc("UGALTERAUNIDADE") == "S")
        for (int i = 1; i < g.ColumnCount(); ++i)
            if (g.Columns(i).FieldName.compare("VEITUNIDADE", Qt::CaseInsensitive) == 0) {
                // Undoes the change FormCreate made to the unit column, and has to come before the
                // layout is stored, or the layout would name a column the table does not have.
                g.Columns(i).ReadOnly = true;
                g.Columns(i).FieldName = "UNIDADE_MEDIDA";
            }
    SalvarConfiguracaoDBGrid(g, false);
    // pending edits
    db::Query& q = Cabecalho();
    // A new header not yet saved is dropped without a question; only changes to an existing
    // quotation ask.
    if (q.Active() && q.State() == db::DataSetState::dsInsert) {
        q.Cancel();
    } else if (q.Active() && q.State() == db::DataSetState::dsEdit) {
        if (MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim")
            salvar();
        else
            q.Cancel();
    } else {
        // With the header at rest, an item still being typed is dropped without a question.
        if (EmEdicao(orcjanela::Itens()))
            orcjanela::Itens().Cancel();
    }
    if (TdmParceiros* p = dmParceiros)
        if (p->quFornecedor.Active()) {
            // FormCreate may have filtered this shared list to the operators; the full statement
            // is put back for the other windows.
            p->quFornecedor.Close();
            p->quFornecedor.SetSQLText("Select * from augc0501 Order by FNome");
        }
    // salvar returns without posting when the customer is blank, so an item or a header can still
    // be in edit after "Sim". Both are cancelled here, items first, so that the datasets close
    // from rest.
    if (EmEdicao(orcjanela::Itens()))
        orcjanela::Itens().Cancel();
    if (EmEdicao(q))
        q.Cancel();
    // The observers are still registered here, and closing notifies them; dsvendaDataChange
    // returns at once because the header is no longer active.
    orcjanela::Itens().Close();
    q.Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    DesligaDados();
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- the header data change
void TfmOrcamento::HabilitaVisualizacaoLocal(bool visivel)
{
    // Remembered so that the data change calls this only when the state turns, not for each row.
    d->localVisivel = visivel;
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->laEntNome, ui_->dbedEntNome, ui_->laEntCEP, ui_->dbedEntCEP, ui_->laEntCidade, ui_->dbedEntCidade,
             ui_->laEntEstado, ui_->dbedEntEstado, ui_->laEntBairro, ui_->dbedEntBairro, ui_->laEntEndereco,
             ui_->dbedEntEndereco})
        w->setVisible(visivel);
}

void TfmOrcamento::dsvendaDataChange()
{
    // Brings the parts of the window not bound to a field up to date with the header's row. It
    // runs often, so the costly parts keep what they were last built for and are skipped when it
    // has not changed: the revisions, the operation and the customer's credit.
    db::Query& q = Cabecalho();
    if (!q.Active())
        return;
    // the revision selector: every revision of the number, the row's own shown
    if (!EmEdicao(q)) {
        const QString revisao = q.FieldByName("NUMERO_REVISAO").AsString();
        // the stored revisions of the number, read again only when the number or its rows change
        const QString chave = q.IsEmpty() ? QString() : NumeroOrc() + "|" + QString::number(q.RecordCount());
        // The key joins the number and the row count, such as "123|2". A new revision makes it
        // "123|3" and the list is read again, while moving between the revisions leaves it alone.
        if (chave != d->revisoesDe) {
            d->revisoesDe = chave;
            // Clearing and filling would otherwise send the selector's change signals while the
            // list is half built.
            QSignalBlocker b(ui_->cbRevisao);
            ui_->cbRevisao->clear();
            if (!chave.isEmpty()) {
                auto r = dmGlobal->CriarIbQuery();
                // Descending, so the latest revision stands first in the list.
                r->SetSQLText("select NUMERO_REVISAO from AVEC85OR where NUMERO_PEDIDO = :N order by NUMERO_REVISAO desc");
                r->ParamByName("N").SetAsString(NumeroOrc());
                r->Open();
                for (; !r->Eof(); r->Next())
                    ui_->cbRevisao->addItem(r->Fields(0).AsString(), r->Fields(0).AsInteger());
            }
        }
        QSignalBlocker b(ui_->cbRevisao);
        // A revision missing from the list gives -1, which leaves the selector blank instead of
        // showing a wrong one.
        ui_->cbRevisao->setCurrentIndex(ui_->cbRevisao->findText(revisao));
    }
    // the sub-total
    const double total = q.FieldByName("VALOR_TOTAL").AsFloat();
    // Goes back from the total to the goods: 118 with IPI 10, freight 5 and a discount of 7 gives
    // 118 - 10 - 5 + 7 = 110. A hidden caption or a total not above 0 shows "0,00".
    ui_->laValorSubTotal->setText(
        !ui_->laSubTotal->isHidden() && total > 0
            ? Moeda(total - q.FieldByName("VALOR_IPI").AsFloat() - q.FieldByName("AUX1").AsFloat() +
                    q.FieldByName("DESCONTO_GERAL").AsFloat())
            : QString("0,00"));
    // the delivery place's address
    const bool local = !q.FieldByName("CODIGO_ENTREGA").AsString().trimmed().isEmpty();
    if (local != d->localVisivel)
        HabilitaVisualizacaoLocal(local);
    // the colour of the customer's line of business
    try {
        const QString racor = q.FieldByName("RACOR").AsString().trimmed();
        // A blank value means black, which also clears the colour left by the previous customer.
        // An invalid colour is skipped by the test in the loop.
        const QColor cor = racor.isEmpty() ? QColor(Qt::black) : TdmCustos::CorDoTexto(racor);
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->dblcClienteNome, ui_->dbedCodCLi, ui_->dbteNomeCli})
            if (cor.isValid() && w->palette().color(QPalette::Text) != cor) {
                // The palette is copied, changed in one role and set again; it is done only when
                // the colour differs, so ordinary moves do not restyle the controls.
                QPalette p = w->palette();
                p.setColor(QPalette::Text, cor);
                w->setPalette(p);
            }
    } catch (const std::exception&) {
        // the colour is a nicety: a bad stored value changes nothing
    }
    // a return operation shows the referenced document
    const QString operacao = q.FieldByName("OPERACAO").AsString();
    // Works on a change of operation alone, so a column the user hid or showed is not reset on
    // each row.
    if (operacao != d->sCodigoAnterior) {
        d->sCodigoAnterior = operacao;
        const QString tipo = q.FieldByName("TIPO_OP").AsString();
        // The types "9" and "B" are the returns: they show the document and series columns, and
        // the date caption changes with them.
        const bool devolucao = tipo == "9" || tipo == "B";
        ui::DBGrid& g = Itens();
        for (int i = colReferencia; i <= colReferencia + 1 && i < g.ColumnCount(); ++i)
            g.Columns(i).Visible = devolucao;
        g.ApplyColumns();
        ui_->laEntrega->setText(devolucao ? QString::fromUtf8("Data Devolução") : QString("Data Entrega"));
    }
    // the customer's credit, once per customer
    const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    // The credit is asked once per customer because it goes to the finance rules. Loading a
    // quotation clears the remembered code, so even the same customer is asked again. CLDEFAULT
    // "D" and company number 25 show no credit at all from here.
    if (cliente != d->sCodigoClienteAnterior && OpcaoOrc("CLDEFAULT") != "D" && EspecificoOrc() != 25) {
        d->sCodigoClienteAnterior = cliente;
        rLimitePedido = -1;
        const double limite = q.FieldByName("LIMITE_CREDITO").AsFloat();
        // A limit above 0 is shown; a limit of exactly 0 only when CLDEFAULT is "1", and a
        // negative one is not. A blank customer hides both labels.
        const bool mostra = !cliente.trimmed().isEmpty() && (limite > 0 || (limite == 0 && OpcaoOrc("CLDEFAULT") == "1"));
        if (mostra)
            ui_->laValorLimiteCredito->setText("R$ " + Moeda(CreditoDisponivel(cliente)));
        ui_->laLimiteCredito->setVisible(mostra);
        ui_->laValorLimiteCredito->setVisible(mostra);
        if (OpcaoOrc("AT_PRECO_VENDA") == "O")
            AtualizaCreditoVendedor();
    }
    if (O().quTmp.Active())
        O().quTmp.Close();
}

void TfmOrcamento::pcPedidoChange()
{
    // Only the delivery tab has something to prepare; a change to another tab does nothing.
    if (ui_->pcPedido->currentWidget() != ui_->tsDadosEntrega || !Cabecalho().Active())
        return;
    // The production order's caption and number appear only when the header carries an order code
    // above 0.
    const bool op = Cabecalho().FieldByName("OPCODIGO").AsInteger() > 0;
    ui_->laOP->setVisible(op);
    ui_->dbteOp->setVisible(op);
    ui_->laNomeFilial->setText(NomeFilial(Cabecalho().FieldByName("VELOCAL").AsString()));
}

void TfmOrcamento::tmrCodigoBarrasTimer()
{
    // Stopped first, as the timer repeats. The cursor then goes back to the code column of the
    // current row, or to the first row when there is none, ready for the next code.
    d->tmrCodigoBarras.stop();
    ui::DBGrid& g = Itens();
    const QModelIndex atual = g.currentIndex();
    g.setCurrentIndex(g.model()->index(atual.isValid() ? atual.row() : 0, 0));
}

void TfmOrcamento::MostraColecao(const QString& codigo, const QString& descricao)
{
    TfmVendasColecao f(this);
    f.SetCaption(QString::fromUtf8("Itens da Coleção"));
    f.SomenteConsulta();   // its collection commands write sales-order items
    f.Prepara(codigo, descricao);
    f.ShowModal();
}

// ---------------------------------------------------------------- the verbs
// Something typed is pending: the header or an item being edited or inserted with a field changed (the empty
// quotation the window appends, untouched, asks nothing).
bool TfmOrcamento::Editando() const
{
    // UpdateRecord has to come before Modified, or a value typed in a control that still has the
    // focus would be missed and the question not asked.
    auto pendente = [](db::DataSet& ds) {
        if (!EmEdicao(ds))
            return false;
        ds.UpdateRecord();   // a value still in its control counts
        return ds.Modified();
    };
    return pendente(Cabecalho()) || pendente(orcjanela::Itens());
}

// "Não" throws the typed changes away, in the items as well as in the header; both answers leave
// the caller free to load something else.
void TfmOrcamento::PerguntaSalvar()
{
    if (MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim")
        salvar();
    else
        bbCancelarClick();
}

// The common way to show a quotation by its number, used by the record buttons and the number
// field. The remembered customer is cleared so that the next data change asks the credit again.
void TfmOrcamento::Carrega(const QString& numero)
{
    O().CarregaOrcamento(numero);
    if (EspecificoOrc() == 17 && dmVendas())
        dmVendas()->CarregarAmbientesPedido(numero);   // the rooms lookup of this quotation
    d->sCodigoClienteAnterior.clear();
    ui_->pcPedido->setCurrentWidget(ui_->tsTotalizador);
    AtualizaPedidoGerado();
}

// Posts the item, saves the header and, under PVIMPOSTO "S", has each item recalculated and the
// header saved once more. Without a customer it returns silently and leaves the edit pending, so
// callers must not take the return as a successful save.
void TfmOrcamento::salvar()
{
    TraceScope t("[TfmOrcamento.salvar]");
    db::Query& q = Cabecalho();
    db::Query& it = orcjanela::Itens();
    if (!q.Active() || q.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty())
        return;
    // The item being typed is posted first, so that its value is in place when the header is
    // saved.
    if (EmEdicao(it))
        it.Post();
    dmGlobal->SalvarAlteracoes(q);
    if (OpcaoOrc("PVIMPOSTO") == "S" && it.Active()) {
        // every item saved again, so that its rules compute its taxes on the header as it is now
        const db::Bookmark marca = it.IsEmpty() ? 0 : it.GetBookmark();
        // Goes through the items after the header is saved, since the taxes of each depend on
        // header values such as freight, discount and operation.
        for (it.First(); !it.Eof(); it.Next()) {
            it.Edit();
            // Writes the field's own value back: the write marks the row as changed, so that Post
            // does not pass over it.
            it.FieldByName("AUX3").SetAsString(it.FieldByName("AUX3").AsString());
            it.Post();
        }
        // Returns to the item the user was on; 0 stands for an empty list, where no bookmark was
        // taken.
        if (marca != 0)
            it.GotoBookmark(marca);
        // The item posts can change the header's totals again, and this second save stores them.
        dmGlobal->SalvarAlteracoes(q);
    }
    // Reads the row back, so the window shows what the database holds after its own rules.
    if (!q.IsEmpty())
        q.Refresh();
}

// Saves, and under "A", "V" or "2" goes on to generate the order from the number now in the
// header, which is why the number is read after the save.
void TfmOrcamento::bbSalvarClick()
{
    salvar();
    const QString gera = OpcaoOrc("GPGERAPV");
    if (gera == "A" || gera == "V" || gera == "2")
        GeraPedidoVendaOrdemProducao(NumeroOrc());
}

// Items before the header they belong to, so no item edit is left open on a header already undone.
void TfmOrcamento::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(orcjanela::Itens());
    dmGlobal->CancelarAlteracoes(Cabecalho());
}

void TfmOrcamento::bbnovoClick()
{
    TraceScope t("[TfmOrcamento.bbnovoClick]");
    ui_->lblInfo->clear();
    try {
        // Without pending typing this still cancels, which removes an untouched new header before
        // another one is appended.
        if (Editando())
            PerguntaSalvar();
        else
            bbCancelarClick();
        // Loads with no number to get an open dataset for the Append that follows.
        O().CarregaOrcamento({});
        Cabecalho().Append();
        // the new record's state is empty already: writing it again would count as a change
        if (db::Field& situacao = Cabecalho().FieldByName("IMPRESSO_NF"); !situacao.AsString().isEmpty())
            situacao.SetAsString({});
        ui_->dbedCodCLi->setFocus();
    } catch (const std::exception& e) {
        // Only traced: the user sees no message when the new record could not be opened.
        t(" EXCEPTION --> " + QString::fromUtf8(e.what()));
    }
}

void TfmOrcamento::bbExcluirClick()
{
    ui_->lblInfo->clear();
    db::Query& q = Cabecalho();
    if (!q.Active() || q.IsEmpty() || NumeroOrc().trimmed().isEmpty())
        return;
    // The number goes together with the revision shown, so the data module knows which of the
    // quotation's revisions is meant.
    O().ExcluirOrcamento(NumeroOrc(), q.FieldByName("NUMERO_REVISAO").AsInteger());
}

void TfmOrcamento::bbPesquisarClick()
{
    db::Query& q = Cabecalho();
    // Pending changes are settled before the search window opens, so giving up the search does not
    // bring them back. A header without a customer could not be saved, so it is cancelled without
    // a question.
    if (q.Active() && !q.FieldByName("CODIGO_CLIENTE").AsString().trimmed().isEmpty()) {
        if (Editando())
            PerguntaSalvar();
    } else {
        bbCancelarClick();
    }
    QString numero;
    int revisao = 0;
    if (!SelecionaOrcamento(numero, revisao))
        return;
    O().CarregaOrcamento(numero);
    // The load goes by number and brings its revisions; this moves to the one chosen in the
    // search.
    Cabecalho().Locate("NUMERO_REVISAO", revisao);
    d->sCodigoClienteAnterior.clear();
    ui_->pcPedido->setCurrentWidget(ui_->tsTotalizador);
    AtualizaPedidoGerado();
}

// Settles the current record, then looks for the neighbouring number and loads it. The neighbour
// is found from the number in the header after that step. At either end the search gives an empty
// text and the window stays where it is.
void TfmOrcamento::Navega(const QString& direcao)
{
    db::Query& q = Cabecalho();
    // A new header is given up when walking away from it, without a question; a changed one is
    // saved.
    if (q.State() == db::DataSetState::dsInsert) {
        q.Cancel();
    } else if (q.State() == db::DataSetState::dsEdit || direcao == ">") {
        dmGlobal->SalvarAlteracoes(q);
    }
    const QString outro = dmGlobal->RegistroAnteriorProximo("AVEC85OR", "NUMERO_PEDIDO", direcao, "NUMERO_PEDIDO",
                                                            NumeroOrc());
    if (!outro.isEmpty())
        Carrega(outro);
}

void TfmOrcamento::sbAntClick() { Navega("<"); }
void TfmOrcamento::sbProxClick() { Navega(">"); }

// ---------------------------------------------------------------- the generated order
QString PedidoGeradoOrcamento(const QString& numero)
{
    // Looks at the stored rows of the number, not at the header on the screen. max() covers all
    // its revisions, so an order generated by one of them marks the whole quotation, and the query
    // gives one row even when nothing matches.
    if (numero.trimmed().isEmpty() || !dmGlobal)
        return {};
    try {
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText("select max(pdnumero_pedido) as pedido from avec85or where numero_pedido = :numero_pedido");
        q->ParamByName("numero_pedido").SetAsString(numero);
        q->Open();
        return q->Fields(0).AsString().trimmed();
    } catch (const db::EAbort&) {
        // An abort still stops the caller's action, while other failures count as no order.
        // btnNovaRevisaoClick relies on the same answer.
        throw;
    } catch (const std::exception&) {
        return {};   // the label is only a hint
    }
}

void TfmOrcamento::AtualizaPedidoGerado()
{
    // the header's number: a quotation without items must show its order too
    const QString pedido = PedidoGeradoOrcamento(NumeroOrc());
    if (pedido.isEmpty()) {
        ui_->lblInfo->clear();
        ui_->lblInfo->setCursor(Qt::ArrowCursor);
        return;
    }
    // The separator ": " is part of an agreement with lblInfoClick, which takes the number from
    // what follows it; a change of this text must keep it.
    ui_->lblInfo->setText("Gerou pedido: " + pedido);
    ui_->lblInfo->setCursor(Qt::PointingHandCursor);
}

void TfmOrcamento::lblInfoClick()
{
    const QString texto = ui_->lblInfo->text();
    if (texto.trimmed().isEmpty())
        return;
    // Takes what follows the first ": ", so "Gerou pedido: 123" gives "123".
    const QString pedido = texto.section(": ", 1).trimmed();
    // this window lets go of the shared lists before the order window opens them on its showing: let go of
    // later, when the order window becomes the active one, they would leave its lookups empty
    if (d->ativo)
        FormDeactivate();
    // The order window is opened first and the order loaded afterwards, so its own start does not
    // replace the order asked for.
    AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido Vendas && Orçamento");
    if (TdmVendas* v = dmVendas()) {
        v->CarregaPedidoVenda(pedido);
        v->CarregaPedidoVendaItem(pedido, OpcaoOrc("PVOCULTAENTREGUE"), {}, true);
    }
}

// ---------------------------------------------------------------- number and revision
void TfmOrcamento::dbedNumPedDblClick()
{
    // Renumbers the quotation after a confirmation and a prompt; giving up at either one changes
    // nothing.
    const QString atual = NumeroOrc();
    if (atual.trimmed().isEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja alterar o número do orçamento?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> novo =
        ui::interaction().PromptText(QString::fromUtf8("Orçamento"), QString::fromUtf8("Informe o número do orçamento:"));
    if (!novo)
        return;
    // An empty text means the number was changed; otherwise it is the reason to show.
    const QString recusa = RenumeraOrcamento(atual, *novo);
    if (!recusa.isEmpty())
        MostraErro(recusa);
    Carrega(novo->trimmed());
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

void TfmOrcamento::dbedNumPedExit()
{
    // Only under option "6", where the number can be typed, does leaving the field load that
    // quotation. Leaving it unchanged loads the same one again.
    if (OpcaoOrc("PVCONTACOMISSAO") != "6")
        return;
    const QString numero = ui_->dbedNumPed->text().trimmed();
    if (numero.isEmpty())
        return;
    db::Query& q = Cabecalho();
    if (q.State() == db::DataSetState::dsInsert)
        return;   // a typed number for a new quotation is saved with it
    // The typed number went into the header as an edit. Cancelling it before the load keeps it
    // from being stored as a new number of the quotation shown before.
    if (q.State() == db::DataSetState::dsEdit)
        q.Cancel();
    Carrega(numero);
}

namespace orcjanelabase {
// What names a quotation by its number elsewhere and would be orphaned by a new one ("?" the number, or with
// `simulacao` the simulation's document).
struct VinculoOrcamento {
    const char* sql;
    bool simulacao;
};
// Each statement counts links, and one count above 0 is enough to refuse the change. A new table
// that stores the quotation's number needs a row here.
const VinculoOrcamento vinculosOrcamento[] = {
    {"select count(*) from AVEC85OR where NUMERO_PEDIDO = ? and PDNUMERO_PEDIDO is not null", false},
    {"select count(*) from AUGC70OB where OBID = 'V' and OBCODIGO = ?", false},
    {"select count(*) from AUGC70FT where FTID = 'V' and FTCODIGO starting with ?", false},
    {"select count(*) from AUGC50NS where VECODIGO = ?", false},
    {"select count(*) from AVEC85VEME where VECODIGO = ?", false},
    {"select count(*) from AGPC10OP where VECODIGO = ?", false},
    {"select count(*) from AVEC85ORIT where VEPEDIDOORIGEM = ?", false},
    {"select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ?", true},
};
} // namespace orcjanelabase

// Returns an empty text on success and a message for the user otherwise. The checks come first,
// and the two updates run only when all of them pass.
QString RenumeraOrcamento(const QString& atual, const QString& novo)
{
    TraceScope t("[TfmOrcamento.dbedNumPedDblClick]");
    const QString invalido = QString::fromUtf8("Número inválido");
    const QString numero = novo.trimmed();
    bool inteiro = false;
    numero.toLongLong(&inteiro);
    try {
        // Refuses an empty text, more than five characters, anything that is not an integer, and a
        // number already in use. "123456" and "12a" fail, and so does the current number itself,
        // as its own rows are counted.
        if (numero.isEmpty() || numero.size() > 5 || !inteiro ||
            NumeroOrc(Valor("select count(*) from AVEC85OR where NUMERO_PEDIDO = ?", {numero})) > 0)
            return invalido;
        const QString simulacao = "S" + TdmVendas::PVRetornaNumeroSimulacao(atual);
        for (const VinculoOrcamento& v : vinculosOrcamento)
            if (NumeroOrc(Valor(v.sql, {v.simulacao ? simulacao : atual})) > 0)
                return QString::fromUtf8("Não é possível alterar o número: o orçamento possui registros vinculados.");
        // Header and items change inside one unit, so a failure between the two updates does not
        // leave items under a number without a header. The conditions name no revision, so all
        // revisions move together.
        dmGlobal->UmaUnidade("SP_RENUMERA_ORCAMENTO", [&] {
            Executa("update AVEC85OR set NUMERO_PEDIDO = ? where NUMERO_PEDIDO = ?", {numero, atual});
            Executa("update AVEC85ORIT set NUMERO_PEDIDO = ? where NUMERO_PEDIDO = ?", {numero, atual});
        });
        t("Orçamento " + atual + " renumerado para " + numero);
        return {};
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t("Falha: " + QString::fromUtf8(e.what()));
        // The user sees the general message even for a database failure; the real cause is in the
        // trace line above.
        return invalido;
    }
}

void TfmOrcamento::btnNovaRevisaoClick()
{
    // Asks the data module to copy the quotation into a new revision. An order generated by any of
    // its revisions forbids it, since PedidoGeradoOrcamento looks at all of them.
    TraceScope t("[TfmOrcamento.btnNovaRevisaoClick]");
    // the header's number: a quotation without items is frozen by its order too
    const QString pedido = PedidoGeradoOrcamento(NumeroOrc());
    if (!pedido.isEmpty()) {
        MostraAviso("Este orçamento gerou pedido nº: " + pedido + " e não pode gerar nova revisão.");
        return;
    }
    db::Query& q = Cabecalho();
    try {
        // Keeps the controls from following each row while the copy moves through both datasets.
        q.DisableControls();
        orcjanela::Itens().DisableControls();
        struct Religa {
            db::Query& a;
            db::Query& b;
            // The destructor turns the controls on again on each way out, also when the copy
            // throws. It must not let an exception out: thrown during the unwinding of another
            // one, it would end the program.
            ~Religa()
            {
                // the controls show the new revision after the scope; a display failure is not the copy's
                try {
                    b.EnableControls();
                    a.EnableControls();
                } catch (const std::exception& e) {
                    Log("[TfmOrcamento.btnNovaRevisaoClick]", QString::fromUtf8(e.what()));
                }
            }
        } religa{q, orcjanela::Itens()};
        O().OrcamentoNovaRevisao();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(ClasseExcecao(e) + ": " + QString::fromUtf8(e.what()));
        MostraErro(ClasseExcecao(e) + ": " + TratarExcecao(e));
    }
    if (q.Active())
        q.First();
}
