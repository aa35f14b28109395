// The bar-code conference window: its item dataset and write-back, the scan, the new conference, the row
// colours, the weights and the conference list.
#include "sales/uVendasConferencia.h"
#include "core/uJanelasModulo.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "reports/uRelatorio.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include "ui_uVendasConferencia.h"
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <functional>
#include <optional>

// Checks an order's items against scanned bar codes and keeps the checked amount of each item in
// AUX2. CarregaPedidoVenda must run first: it sets numero_, which Restantes uses, and opens the
// items. A scan goes from the edit through LeCodigo to IncrementaProdutoConferido, which picks a
// row, raises AUX2 and posts it through usConfVendasItem. Restantes then sums the table itself, so
// only posted units count. Depending on the rest, the scan can go on to update the delivered
// quantity in the shared quVendaItem or offer the report.
TfmVendasConferencia* fmVendasConferencia = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
const bool fmVendasConferenciaRegistrada = (RegistrarJanelaModulo("TfmVendasConferencia", fmVendasConferencia), true);
} // namespace

namespace conferenciavendas {

// Only columns of AVEC85IT itself belong here, since the update statement is built from this list;
// the joined name, description and document must stay out.
const char* const colunasGravadasConferencia[] = {"CODIGO", "COD",  "NUMERO_PEDIDO", "VALOR", "QUANTIDADE",
                                                  "OBS",    "DESCONTO", "IPI",       "ICMS",  "DATA_EMISSAO",
                                                  "BAIXA",  "TOTAL_UNIT", "AUX2",    "AUX3"};

struct ColunaConferencia {
    const char* campo;
    const char* titulo;
};
const ColunaConferencia colunasConferencia[] = {
    {"OUTRO_CODIGO", "Código de Barras"}, {"CODIGO", "Código"},      {"DESCRICAO", "Descrição"},
    {"QUANTIDADE", "Quantidade"},         {"AUX2", "Conferido"},     {"DOCUMENTO", "Documento"},
    {"NOME", "Cliente"},
};

const QColor corCompleto(202, 228, 255);

// Runs its function when the scope ends, by return or by exception. The function must not be empty
// and must not throw, because a destructor that throws ends the program.
struct AoFimConferencia {
    std::function<void()> f;
    ~AoFimConferencia() { f(); }
};

} // namespace conferenciavendas

using namespace conferenciavendas;

TfmVendasConferencia::TfmVendasConferencia(QWidget* parent)
    : ui::Form("fmVendasConferencia", parent),
      quConfVendasItem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConfVendasItem"),
      ui_(std::make_unique<Ui::TfmVendasConferencia>())
{
    ui_->setupUi(this);
    SetStayOnTop(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    // The outer joins keep an item listed even when its customer, product or movement is missing.
    // The Estoque selected here is the stock less the reserved amount, not the register's plain
    // column.
    quConfVendasItem.SetSQLText(
        "select it.AUX2, it.AUX3, it.BAIXA, it.COD, it.CODIGO, it.DATA_EMISSAO, it.DESCONTO, it.ICMS, it.IPI,\n"
        "  it.NUMERO_PEDIDO, it.OBS, it.QUANTIDADE, it.TOTAL_UNIT, it.VALOR, cli.NOME, pr.DESCRICAO, pr.OUTRO_CODIGO,\n"
        "  pr.COMPLEMENTO_DESC as Complemento, pr.QTDE_PRODUCAO as Reservado,\n"
        "  (pr.ESTOQUE - pr.QTDE_PRODUCAO) as Estoque, mov.DOCUMENTO\n"
        "from AVEC85IT it\n"
        "left outer join AVEC8501 ped on ped.NUMERO_PEDIDO = it.NUMERO_PEDIDO\n"
        "left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = ped.CODIGO_CLIENTE\n"
        "left outer join ACEC1101 pr on pr.CODIGO = it.CODIGO\n"
        "left outer join ACEM1401 mov on mov.COD_PEDIDO = it.NUMERO_PEDIDO\n"
        "where it.NUMERO_PEDIDO = :pcod\n"
        "order by it.COD");
    // Turns each name into an assignment to a parameter of the same name, such as "CODIGO =
    // :CODIGO".
    QStringList atribuicoes;
    for (const char* c : colunasGravadasConferencia)
        atribuicoes << QString(c) + " = :" + c;
    // The key columns are themselves among the assigned ones, so the row is located by the OLD_
    // values.
    usConfVendasItem.ModifySQL = {"update AVEC85IT set " + atribuicoes.join(", "),
                                  "where CODIGO = :OLD_CODIGO and COD = :OLD_COD and NUMERO_PEDIDO = :OLD_NUMERO_PEDIDO"};
    quConfVendasItem.UpdateObject = &usConfVendasItem;
    // Confirms each post on its own, so units already counted do not depend on how a later scan
    // ends.
    quConfVendasItem.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };

    ui::DBGrid& g = Grade();
    for (const ColunaConferencia& c : colunasConferencia)
        g.AddColumn(c.campo, QString::fromUtf8(c.titulo)).ReadOnly = true;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    // Colours by the dataset's current row, so it relies on the grid standing on the row being
    // painted. With quantity 3, a checked amount of 3 gives the light blue, 4 gives red and 2
    // keeps the normal background.
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        if (!quConfVendasItem.Active() || quConfVendasItem.IsEmpty())
            return;
        const double conferido = quConfVendasItem.FieldByName("AUX2").AsFloat();
        const double quantidade = quConfVendasItem.FieldByName("QUANTIDADE").AsFloat();
        if (conferido == quantidade)
            s.Background = corCompleto;
        else if (conferido > quantidade)
            s.Background = QColor(Qt::red);
    };
    BindFields({&quConfVendasItem});
    ui_->miSeparador->setSeparator(true);
    g.addActions({ui_->miImprimir, ui_->miVisualizar, ui_->miNovaConferencia, ui_->miAtualizarPeso, ui_->miSeparador,
                  ui_->miSair});
    ui::Connect(ui_->miImprimir, &QAction::triggered, this, [this](bool) { EmitirRelatorio(); });
    ui::Connect(ui_->miVisualizar, &QAction::triggered, this, [this](bool) { EmitirRelatorio(); });
    ui::Connect(ui_->miNovaConferencia, &QAction::triggered, this, [this](bool) { LimparConferencia(); });
    ui::Connect(ui_->miAtualizarPeso, &QAction::triggered, this, [this](bool) { AtualizarPeso(); });
    ui::Connect(ui_->miSair, &QAction::triggered, this, [this](bool) { Close(); });
    // toggled also fires when the box is set from code, so the panel follows it either way.
    ui::Connect(ui_->ckAtualizaPeso, &QCheckBox::toggled, this, [this](bool on) { ui_->paPeso->setVisible(on); });
    // 13 characters typed start the scan at once; leaving the edit with text starts it too
    ui::Connect(ui_->edCodBar, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // textEdited reports typing but not clear(), so emptying the edit after a scan does not
        // start another. Codes of other lengths are read when the edit loses the focus.
        if (texto.size() == 13)
            LeCodigo();
    });
    // Focus events go to the edit and not to the form, so the form has to filter them there.
    ui_->edCodBar->installEventFilter(this);
    // Runs once the columns exist; its counterpart is the save in FormClose.
    dmGlobal->CarregarConfiguracaoJanela(this, false, false);
}

// Leaves the global alone when it already points to another window.
TfmVendasConferencia::~TfmVendasConferencia()
{
    if (fmVendasConferencia == this)
        fmVendasConferencia = nullptr;
}

ui::DBGrid& TfmVendasConferencia::Grade() { return *ui_->dbgdConferencia; }
QLineEdit& TfmVendasConferencia::CodigoBarras() { return *ui_->edCodBar; }
QLabel& TfmVendasConferencia::Situacao() { return *ui_->laStatus; }
QCheckBox& TfmVendasConferencia::PedirQuantidade() { return *ui_->ckQuantidade; }
QCheckBox& TfmVendasConferencia::AtualizaPeso() { return *ui_->ckAtualizaPeso; }
QLineEdit& TfmVendasConferencia::PesoLiquido() { return *ui_->edPesoLiquido; }
QLineEdit& TfmVendasConferencia::PesoBruto() { return *ui_->edPesoBruto; }
QLineEdit& TfmVendasConferencia::Volume() { return *ui_->edVolume; }

// Reads a typed code when the edit loses the focus. The event is then passed on to the base class,
// so the edit's own focus handling is not cut off here.
bool TfmVendasConferencia::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->edCodBar && evento->type() == QEvent::FocusOut && !ui_->edCodBar->text().isEmpty())
        ui::Guard([this] { LeCodigo(); });
    return ui::Form::eventFilter(objeto, evento);
}

// A message shown during a scan takes the focus from the edit while the code is still in it, which
// would start the same scan again. lendo_ blocks that second entry and is reset even when the scan
// ends in an exception.
void TfmVendasConferencia::LeCodigo()
{
    if (lendo_)
        return;
    lendo_ = true;
    AoFimConferencia fim{[this] { lendo_ = false; }};
    IncrementaProdutoConferido(ui_->edCodBar->text());
}

// Quantity minus checked units over the whole order, read from the table and not from the open
// dataset; a null AUX2 counts as 0.
int TfmVendasConferencia::Restantes()
{
    const double r = vendas::NumeroDe(vendas::Valor(
        *dmGlobal, "select sum(QUANTIDADE) - sum(coalesce(AUX2, 0)) from AVEC85IT where NUMERO_PEDIDO = ?", {numero_}));
    // The cast cuts towards zero, so the small nudge keeps rounding noise from losing a unit:
    // 2.9999999999 gives 3, while 2.5 still gives 2.
    return int(r + (r >= 0 ? 1e-9 : -1e-9));
}

// The singular wording is used only when an order is loaded; after a scan a rest of 1 takes the
// plural text.
void TfmVendasConferencia::MostraRestantes(int r, bool depoisDeLeitura)
{
    if (r == 0)
        ui_->laStatus->setText(QString::fromUtf8("Conferência Completa!"));
    else if (r < 2 && !depoisDeLeitura)
        ui_->laStatus->setText("Falta conferir " + QString::number(r) + " produto");
    else
        ui_->laStatus->setText("Faltam conferir " + QString::number(r) + " produtos");
}

void TfmVendasConferencia::CarregaPedidoVenda(const QString& numero, bool bNovaConferencia)
{
    TraceScope t("[TfmVendasConferencia.CarregaPedidoVenda]");
    t(bNovaConferencia ? "bNovaConferencia true" : "bNovaConferencia false");
    numero_ = numero;
    // A new conference zeroes the whole order with one update before the query opens, so the rows
    // are read with the zeros already in them.
    if (bNovaConferencia)
        dmGlobal->UpdateCampo("AVEC85IT", "aux2", "0", "where numero_pedido = " + StrToSQL(numero));
    quConfVendasItem.Close();
    quConfVendasItem.ParamByName("pcod").SetAsString(numero);
    quConfVendasItem.Open();
    ui_->laNumPed->setText(numero);
    // An order without items has no row to take the customer from, so the label is left blank.
    ui_->laCliente->setText(quConfVendasItem.IsEmpty() ? QString() : quConfVendasItem.FieldByName("NOME").AsString());
    MostraRestantes(Restantes(), false);
}

// Counts one scan: finds a row for the code, adds the units in the edit buffer, rejects an excess
// and posts. The failing paths rely on MostraErro not returning, as the code after them goes on
// using the row.
void TfmVendasConferencia::IncrementaProdutoConferido(const QString& codigo)
{
    TraceScope t("[TfmVendasConferencia.IncrementaProdutoConferido]");
    db::Query& q = quConfVendasItem;
    ui::BusyCursor ampulheta;
    // Keeps the grid from following the search through the rows.
    q.DisableControls();
    // Runs on the failing paths too, so the edit is emptied and focused for the next scan whatever
    // the outcome.
    AoFimConferencia fim{[this, &q] {
        q.EnableControls();
        ui_->edCodBar->clear();
        ui_->edCodBar->setFocus();
    }};
    const QString naoEncontrado =
        QString::fromUtf8("Produtos não encontrado. Verifique se produto realmente faz parte do documento!");
    // the first row of the code that still lacks units; only when all are complete, the first of the code
    db::Bookmark alvo = 0, primeiro = 0;
    // With one code on two rows, checked 3 of 3 and 1 of 2, the second row is chosen. The search
    // stops at the first row that lacks units.
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("OUTRO_CODIGO").AsString() != codigo)
            continue;
        // Zero stands for "no row yet", so only the first match is kept.
        if (!primeiro)
            primeiro = q.GetBookmark();
        if (q.FieldByName("AUX2").AsFloat() < q.FieldByName("QUANTIDADE").AsFloat()) {
            alvo = q.GetBookmark();
            break;
        }
    }
    // Falling back to a complete row leads to the excess check below, so the user is told that the
    // product was already checked and not that it is missing.
    if (!alvo)
        alvo = primeiro;
    if (!alvo) {
        BeepErro();
        ui_->laDescricao->setText(QString::fromUtf8("Produto não encontrado"));
        BeepErro();
        MostraAviso(naoEncontrado);
        // the answer changes nothing: the scan ends either way
        MostraPergunta("Deseja continuar?", {"Sim", "Não"});
        MostraErro(naoEncontrado);
    }
    q.GotoBookmark(alvo);
    q.Edit();
    ui_->laDescricao->setText(q.FieldByName("DESCRICAO").AsString());
    // A scan counts one unit unless the box asks for a quantity; a negative answer is taken as 0
    // and adds nothing.
    double soma = 1;
    if (ui_->ckQuantidade->isChecked()) {
        double valor = 0;
        if (!SelecionaValorNumerico("Quantidade", "Informe quantidade a ser conferida:", valor)) {
            // The row is already in edit, so the edit is dropped before the error ends the scan.
            q.Cancel();
            BeepErro(false);
            MostraErro(QString::fromUtf8("Quantidade inválida! Operação Abortada."));
        }
        soma = valor > 0 ? valor : 0;
    }
    // The sum is made in the edit buffer and tested before the post. With quantity 5 and 4
    // checked, adding 2 gives 6 and is cancelled, leaving 4; adding 1 reaches 5 and is accepted.
    q.FieldByName("AUX2").SetAsFloat(q.FieldByName("AUX2").AsFloat() + soma);
    if (q.FieldByName("AUX2").AsFloat() > q.FieldByName("QUANTIDADE").AsFloat()) {
        q.Cancel();
        BeepErro();
        MostraAviso(QString::fromUtf8("Produto já conferido!"));
        BeepErro();
        MostraErro(QString::fromUtf8("Produtos Conferido. Verifique se produto realmente faz parte do documento!"));
    }
    BeepOK(false);
    // Must come before Restantes, which would otherwise miss this scan.
    q.Post();
    const int r = Restantes();
    if (r != 0) {
        MostraRestantes(r, true);
        // The partial delivery is offered only when quantities are being typed, not on
        // unit-by-unit scans.
        if (ui_->ckQuantidade->isChecked() &&
            MostraPergunta("Faltam Produtos a ser conferidos. Deseja Atualizar Entrega Parcial?", {"Sim", "Não"}) ==
                "Sim") {
            TdmVendas& v = *dmVendas();
            // Loads just the scanned item into the shared quVendaItem, by product code and COD.
            // Whatever that dataset held before is replaced, so code that needs the full order has
            // to load it again.
            v.CarregaPedidoVendaItemAvancado(q.FieldByName("NUMERO_PEDIDO").AsString(),
                                             dmGlobal->ParamEmpresa("PVOCULTAENTREGUE"), {}, true, false,
                                             "  and it.codigo = " + StrToSQL(q.FieldByName("CODIGO").AsString()) +
                                                 "  and it.cod    = " + StrToSQL(q.FieldByName("COD").AsString()));
            if (!v.quVendaItem.IsEmpty()) {
                v.quVendaItem.Edit();
                // Takes the total checked so far, not the amount of this scan: 4 earlier and 2 now
                // deliver 6.
                v.quVendaItem.FieldByName("VEITENTREGAQUANTIDADE").SetAsFloat(q.FieldByName("AUX2").AsFloat());
                v.quVendaItem.Post();
                // The AfterPost set in this window belongs to quConfVendasItem, so this post needs
                // its own confirmation.
                dmGlobal->ConfirmaRetendo();
            }
        }
    } else {
        MostraRestantes(0, true);
        MostraAviso(QString::fromUtf8("Conferência Completa!"));
        if (MostraPergunta(QString::fromUtf8("Deseja efetuar impressão da conferência?"), {"Sim", "Não"}) == "Sim")
            EmitirRelatorio();
    }
}

// Zeroes the rows through the open dataset, so the grid shows the change without reopening. The
// inner block ends before the message, which gives back the cursor and the grid first.
void TfmVendasConferencia::LimparConferencia()
{
    TraceScope t("[TfmVendasConferencia.LimparConferencia]");
    {
        ui::BusyCursor ampulheta;
        db::Query& q = quConfVendasItem;
        q.DisableControls();
        AoFimConferencia fim{[&q] { q.EnableControls(); }};
        // Each post is confirmed separately, so a failure halfway leaves the earlier rows at zero
        // and the later ones with their counts.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("AUX2").SetAsFloat(0);
            q.Post();
        }
        q.First();
    }
    ui_->laStatus->clear();
    ui_->edCodBar->clear();
    ui_->laDescricao->clear();
    ui_->edCodBar->setFocus();
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Writes the weights and the volume to the order header, only with the box ticked and items
// loaded. It loads the order into the shared quVenda, replacing the order held there.
void TfmVendasConferencia::AtualizarPeso()
{
    TraceScope t("[TfmVendasConferencia.AtualizarPeso]");
    if (!ui_->ckAtualizaPeso->isChecked() || !quConfVendasItem.Active() || quConfVendasItem.IsEmpty())
        return;
    TdmVendas& v = *dmVendas();
    v.CarregaPedidoVenda(quConfVendasItem.FieldByName("NUMERO_PEDIDO").AsString());
    v.quVenda.Edit();
    const std::pair<QLineEdit*, const char*> valores[] = {
        {ui_->edPesoLiquido, "VEPESOLIQUIDO"}, {ui_->edPesoBruto, "VEPESOBRUTO"}, {ui_->edVolume, "VEVOLUMENUMERO"}};
    // A blank edit leaves its column as it was; text that yields no number is stored as 0.
    for (const auto& [edit, coluna] : valores)
        if (!edit->text().trimmed().isEmpty())
            v.quVenda.FieldByName(coluna).SetAsFloat(TextoParaNumero(edit->text()).value_or(0));
    v.quVenda.Post();
    dmGlobal->ConfirmaRetendo();
}

// Prints the rows of the open dataset, so the report shows the counts as posted so far. The two
// captions are replaced only when the report has objects of those names.
void TfmVendasConferencia::EmitirRelatorio()
{
    TraceScope t("[TfmVendasConferencia.EmitirRelatorio]");
    std::unique_ptr<TqrRelatorio> r =
        RelatorioDeColunas(quConfVendasItem, "quConfVendasItem", QString::fromUtf8("Conferência de Pedido de Venda"),
                           "qrConferencia", {{"Código", "Codigo", 25}, {"Cód.Barras", "outro_codigo", 35},
                                             {"Descrição", "descricao", 80}, {"Quantidade", "quantidade", 22},
                                             {"Conferido", "aux2", 22}});
    if (report::ReportObject* o = r->FindObject("qrlaNomeSistema"))
        o->Text = "Faturamento";
    if (report::ReportObject* o = r->FindObject(QString::fromUtf8("qrlaNomePrograma")))
        o->Text = QString::fromUtf8("Conferência");
    // Ownership moves to a pointer of the base type that MostrarRelatorio takes; r is empty from
    // here on.
    std::unique_ptr<report::Report> relatorio = std::move(r);
    MostrarRelatorio(relatorio, false, true, true);
}

// The window is only hidden, as MostraConferenciaPedido still owns it and destroys it after the
// modal loop.
void TfmVendasConferencia::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this, false, false);
    quConfVendasItem.Close();
    action = ui::CloseAction::caHide;
}

// The order is loaded before the window is shown, and fmVendasConferencia points to it only until
// this function returns.
void MostraConferenciaPedido(const QString& numero, bool bNovaConferencia)
{
    auto janela = std::make_unique<TfmVendasConferencia>();
    fmVendasConferencia = janela.get();
    janela->CarregaPedidoVenda(numero, bNovaConferencia);
    janela->ShowModal();
}
