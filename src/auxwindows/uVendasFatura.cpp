/*
 * Gathers open sales orders into a selection and turns that selection into one receivable title. A
 * search fills quRegEnc; double-clicks add or remove order numbers in selecao_, and quSelecao is
 * reopened from that list after each change, so the lower grid and the total follow it. Billing
 * adds up quSelecao, asks for the payment table and the bank, then hands the numbers in selecao_
 * to FaturarSelecao. That function takes a title number, runs the split and marks the orders
 * inside one unit of work. The free functions share the connection and transaction of dmGlobal.
 */
#include "auxwindows/uVendasFatura.h"
#include "ui_uVendasFatura.h"
#include "core/uSQL.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uNumeracao.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "finance/dmFinanceiro.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "shared/uTesteAutomatizado.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <set>

TfmVendasFatura* fmVendasFatura = nullptr;

namespace {

// The bool only gives the lambda a place to run: both registrations happen during static
// initialisation, under the class name as text.
const bool registradaFatura = [] {
    RegistrarJanelaModulo("TfmVendasFatura", fmVendasFatura);
    RegistrarJanelaTeste("TfmVendasFatura", fmVendasFatura);
    return true;
}();

// every column of the order with the customer's name
constexpr const char* kSelect = "select Ped.*, Cli.NOME from AVEC8501 Ped\n"
                                "left outer join AUGC0301 Cli on (Cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE)\n";
// The null test is needed because NOT IN gives unknown, not true, for a null IMPRESSO_NF, which
// would drop those orders. The outer parentheses keep the OR together when the text is appended
// after an AND. The search and the billing update share this text, so both mean the same thing by
// an open order.
constexpr const char* kAberto = "(Ped.IMPRESSO_NF not in ('C', 'S', 'N') or Ped.IMPRESSO_NF is null)";

// One grid column: the dataset field, the title shown and the width. The title is UTF-8 and is
// converted when the column is added.
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    int largura;
};
const ColunaGrade kColunasFatura[] = {
    {"NUMERO_PEDIDO", "Pedido de Vendas", 114}, {"NOME", "Cliente", 325}, {"VALOR_TOTAL", "Valor Total", 74}};

// Gives null while there is no sales data module, so callers test the pointer before using it.
db::DataSet* VendaFatura() { return dmVendas() ? &dmVendas()->quVenda : nullptr; }

// Reads the column names from the Firebird system table on each call. Names there are padded with
// blanks, hence the trim; upper case lets callers compare with contains.
QStringList ColunasArmazenadas()
{
    QStringList r;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColunasAVEC8501");
    q.SetSQLText("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'AVEC8501'");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString().trimmed().toUpper();
    q.Close();
    return r;
}

// The type comes from the order dataset's field. Without the module or the field, the column is
// filtered as text.
db::FieldType TipoDaColuna(const QString& coluna)
{
    if (db::DataSet* v = VendaFatura())
        if (db::Field* f = v->FindField(coluna))
            return f->DataType;
    return db::FieldType::ftString;
}

// Builds the list for an IN clause: 3 gives ":P0, :P1, :P2". Zero gives an empty text, which is
// not valid inside IN (), so AbreSelecao handles an empty list before calling this.
QString NumerosParametros(int quantidade)
{
    QStringList p;
    for (int i = 0; i < quantidade; ++i)
        p << ":P" + QString::number(i);
    return p.join(", ");
}

} // namespace

QStringList ColunasFatura()
{
    const QStringList armazenadas = ColunasArmazenadas();
    QStringList r;
    // Fields of the dataset that the table does not store, such as joined or calculated ones, are
    // skipped, because the chosen name is later put after "Ped." in the SQL.
    if (db::DataSet* v = VendaFatura()) {
        for (int i = 0; i < v->FieldCount(); ++i) {
            const QString nome = v->Fields(i).FieldName.toUpper();
            if (armazenadas.contains(nome) && !r.contains(nome))
                r << nome;
        }
    }
    // Without a sales data module, or with no matching field, the list falls back to the stored
    // columns in the order the system table returns them.
    if (r.isEmpty())
        r = armazenadas;
    return r;
}

// Builds the statement piece by piece: the fixed open-order condition comes first, so each filter
// can follow it as a further condition. The customer name is the one value bound as a parameter
// here; the ranges are turned into text by AdicionaFiltro.
void PesquisarSelecao(db::Query& q, const FiltroFatura& f)
{
    TraceScope t("[TfmVendasFatura.PesquisarSelecao]");
    q.Close();
    QStringList sql{kSelect, QString("where Ped.NUMERO_PEDIDO is not null and ") + kAberto};
    const QString cliente = f.cliente.trimmed();
    // The same test guards the ParamByName call below. The two must stay alike, or a parameter
    // would be set that the text lacks, or left unset.
    if (!cliente.isEmpty())
        sql << " and Cli.NOME containing :NOME";
    // An invalid date, meaning an empty date box, becomes an empty text and so an empty bound.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); };
    sql << dmGlobal->AdicionaFiltro("Ped.NUMERO_PEDIDO", f.pedidoDe, f.pedidoAte, db::FieldType::ftString, "F")
        << dmGlobal->AdicionaFiltro("Ped.DATA_EMISSAO", data(f.emissaoDe), data(f.emissaoAte), db::FieldType::ftDate,
                                    "F")
        << dmGlobal->AdicionaFiltro("Ped.OPERACAO", f.operacaoDe, f.operacaoAte, db::FieldType::ftString, "F")
        << dmGlobal->AdicionaFiltro("Ped.TABELA_VENCIMENTO", f.tabelaDe, f.tabelaAte, db::FieldType::ftString, "F");
    // the column is one of the order table's own, never a typed name
    if (!f.coluna.isEmpty() && ColunasArmazenadas().contains(f.coluna.toUpper()))
        sql << dmGlobal->AdicionaFiltro("Ped." + f.coluna.toUpper(), f.texto, {}, TipoDaColuna(f.coluna), "C");
    sql << "order by Ped.NUMERO_PEDIDO";
    // The text must be assigned before ParamByName, since the parameter comes from the statement.
    q.SQL = sql;
    if (!cliente.isEmpty())
        q.ParamByName("NOME").SetAsString(cliente);
    q.Open();
    dmGlobal->SetaMascaraField(q);
}

// The open-order condition is deliberately absent here: a selected order stays listed even if its
// state has changed since. FaturarSelecao finds that out when its update touches no row.
void AbreSelecao(db::Query& q, const QStringList& pedidos)
{
    q.Close();
    QStringList unicos = pedidos;
    unicos.removeDuplicates();
    if (unicos.isEmpty()) {
        // An empty selection still opens a query with the same columns, so the grid, the total and
        // IsEmpty work on an active dataset. The condition matches no order that has a number.
        q.SQL = QStringList{kSelect, "where Ped.NUMERO_PEDIDO is null"};
    } else {
        q.SQL = QStringList{kSelect, "where Ped.NUMERO_PEDIDO is not null and Ped.NUMERO_PEDIDO in (" +
                                         NumerosParametros(int(unicos.size())) + ")"};
        // Parameter names must match NumerosParametros: for the orders A and B, P0 receives A and
        // P1 receives B.
        for (int i = 0; i < unicos.size(); ++i)
            q.ParamByName("P" + QString::number(i)).SetAsString(unicos[i]);
    }
    q.Open();
    dmGlobal->SetaMascaraField(q);
}

// Walks the whole dataset, opening it if it is closed, and leaves it on the first row, so the
// caller's current row is lost. Controls are disabled meanwhile, so bound grids do not follow the
// walk, and are enabled again on both the normal and the failing path.
double RetornaTotalSelecionado(db::DataSet& s)
{
    double total = 0;
    s.DisableControls();
    try {
        if (!s.Active())
            s.Open();
        for (s.First(); !s.Eof(); s.Next())
            total += s.FieldByName("VALOR_TOTAL").AsFloat();
        s.First();
    } catch (...) {
        s.EnableControls();
        throw;
    }
    s.EnableControls();
    return total;
}

namespace {
// only numbers made of digits count: a text maximum puts "99999" above "100000", and "S" numbers are apart
const SequenciaNumeros numerosFatura = SequenciaRegistrada(
    "TfmVendasFatura.ProximoNumeroTitulo", {"GEN_CRFATURA",
                                            "select max(cast(NUMERO_DOCUMENTO as double precision)) from ACRC5001 "
                                            "where NUMERO_DOCUMENTO similar to '[0-9]{1,15}'",
                                            {}});
} // namespace

// Two stations billing at once never share a number: the split overwrites the instalments of its number.
QString ProximoNumeroTitulo()
{
    // The width of 6 is a minimum: 42 becomes "000042", while 1234567 keeps its seven digits.
    return QString("%1").arg(ProximoNumero(*dmGlobal, numerosFatura), 6, 10, QChar('0'));
}

QString FaturarSelecao(const QStringList& pedidos, double total, const QString& tabela, const QString& banco)
{
    TraceScope t("[TfmVendasFatura.FaturarSelecao]");
    // Duplicates must go before the marking loop. A repeated order would find its own mark from
    // the first pass, update no row and be refused as no longer open.
    QStringList unicos = pedidos;
    unicos.removeDuplicates();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFaturaSelecao");
    AbreSelecao(q, unicos);
    // A set keeps one entry per customer code, so a size above 1 means mixed customers. This is
    // checked before a number is taken or anything is written.
    std::set<QString> clientes;
    for (q.First(); !q.Eof(); q.Next())
        clientes.insert(q.FieldByName("CODIGO_CLIENTE").AsString());
    // The loop ended past the last row; the customer code is read from the first one.
    q.First();
    if (clientes.size() > 1)
        MostraErro("Os pedidos selecionados pertencem a mais de um cliente. Selecione pedidos de um único cliente.");
    const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    q.Close();
    const QString filial = dmGlobal->ParamEmpresa("CODIGO");
    const QString operacao = dmGlobal->CarregaDado("COD_OP", "AFVC0901", "where TIPO_OP = '2'");
    QString numero;
    bool gerou = false;
    // The number, the split and the order marks share this unit, so a failure while marking must
    // leave the lambda as an exception to undo the title too. The plain return inside leaves only
    // the lambda, with gerou still false, and the function then answers an empty text.
    dmGlobal->UmaUnidade("FaturarSelecao", [&] {
        numero = ProximoNumeroTitulo();
        ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(ArgumentosDesdobra{
            .valor = total,
            .tabela = tabela,
            .documento = numero,
            .cliente = cliente,
            .banco = banco,
            .dataDocumento = QDateTime(QDate::currentDate(), {}),
            .perguntar = true,
            .operacaoDocumento = operacao,
            .totalDocumento = total,
            .filial = filial,
            .operacao = operacao,
            .sobrescrever = true});
        // the split reports its own stops and returns: without a title no order is marked
        if (dmGlobal->CarregaNumeroInteiro("count(*)", "ACRC5001",
                                           "where NUMERO_DOCUMENTO = " + StrToSQL(numero) +
                                               " and CODIGO_CLIENTE = " + StrToSQL(cliente)) == 0)
            return;
        // Repeating the open condition in the update makes the check and the mark one step: an
        // order that changed state since it was selected matches no row.
        db::Query u(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMarcaPedidoFaturado");
        u.SetSQLText(QString("update AVEC8501 Ped set IMPRESSO_NF = 'S', CRDOCUMENTO = :DOC, VELOCAL = :LOCAL "
                             "where Ped.NUMERO_PEDIDO = :PEDIDO and ") + kAberto);
        // One prepared text runs once per order. The loop has no return after MostraErro, so the
        // refusal depends on that call throwing out of the unit.
        for (const QString& pedido : unicos) {
            u.ParamByName("DOC").SetAsString(numero);
            u.ParamByName("LOCAL").SetAsString(filial);
            u.ParamByName("PEDIDO").SetAsString(pedido);
            u.ExecSQL();
            // queued or billed by another station since it was selected
            if (u.RowsAffected() != 1)
                MostraErro("Pedido " + pedido + " não está mais em aberto. Nada foi gravado.");
        }
        gerou = true;
    });
    return gerou ? numero : QString();
}

TfmVendasFatura::TfmVendasFatura(QWidget* parent)
    : ui::Form("fmVendasFatura", parent),
      quRegEnc(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRegEnc"),
      quSelecao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSelecao"),
      ui_(std::make_unique<Ui::TfmVendasFatura>())
{
    ui_->setupUi(this);
    setObjectName("fmVendasFatura");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    // Both grids get the same columns and handlers; the title colour tells them apart, dark blue
    // for the orders found and red for the selected ones.
    for (ui::DBGrid* g : {ui_->dbgdAssFaturamento, ui_->dbgdAssFaturamentoSel}) {
        g->ReadOnly = true;
        g->SetRowSelect(true);
        for (const ColunaGrade& c : kColunasFatura) {
            ui::GridColumn& col = g->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
            col.TitleColor = g == ui_->dbgdAssFaturamento ? QColor(Qt::darkBlue) : QColor(Qt::red);
            col.TitleFontColor = Qt::white;
            col.TitleParentFont = false;
            col.TitleFont = g->font();
            col.TitleFont.setBold(true);
        }
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [g](const QPoint& p) { MostraPopupPesquisa(*g, p); });
        // The event hands over the column itself while dbgdGeralTitleClick takes an index, so the
        // column is found again by its address.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    }
    BindFields({&quRegEnc, &quSelecao});
    // Opens the empty selection so that MostraTotal and the double-click handlers have an active
    // dataset from the start.
    AbreSelecao(quSelecao, {});
    // The blank first entry carries no data, so Filtro reads an empty column name and the search
    // skips the column filter.
    ui_->cbColunas->addItem(QString());
    // The list shows the field's label when there is one, but keeps the real column name as item
    // data. Filtro must read the data, not the visible text.
    for (const QString& c : ColunasFatura()) {
        db::DataSet* v = VendaFatura();
        db::Field* f = v ? v->FindField(c) : nullptr;
        ui_->cbColunas->addItem(f && !f->DisplayLabel.isEmpty() ? f->DisplayLabel : c, c);
    }
    dmGlobal->CarregarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(*ui_->dbgdAssFaturamento, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdAssFaturamentoSel, true);
    MostraTotal();

    // The order stays in the upper grid after being added; a second double-click changes nothing,
    // because IncluirNaSelecao ignores a number already held.
    ui_->dbgdAssFaturamento->OnDblClick = [this] {
        if (quRegEnc.Active() && !quRegEnc.IsEmpty())
            IncluirNaSelecao(quRegEnc.FieldByName("NUMERO_PEDIDO").AsString());
    };
    ui_->dbgdAssFaturamentoSel->OnDblClick = [this] {
        if (quSelecao.Active() && !quSelecao.IsEmpty())
            TirarDaSelecao(quSelecao.FieldByName("NUMERO_PEDIDO").AsString());
    };
    // The name is taken rather than the code, because the search filters on Cli.NOME.
    ui::OnClick(ui_->sbPesqCliente, this, [this] {
        QString nome, codigo, tipo;
        if (SelecionaCliente(nome, codigo, tipo, false))
            ui_->edCliente->setText(nome);
    });
    // Filling both bounds with the chosen number narrows the range to that one order. The
    // operation and table buttons do the same.
    ui::OnClick(ui_->sbPesqPedido, this, [this] {
        QString numero;
        if (SelecionaVenda(numero)) {
            ui_->edPedidoDe->setText(numero);
            ui_->edPedidoAte->setText(numero);
        }
    });
    ui::OnClick(ui_->sbPesqOperacao, this, [this] {
        QString r1, r2, r3;
        if (SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "cod_op")) {
            ui_->edOperacaoDe->setText(r1);
            ui_->edOperacaoAte->setText(r1);
        }
    });
    ui::OnClick(ui_->sbPesqTabela, this, [this] {
        QString r1, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, r1, r2, r3, "Codigo")) {
            ui_->edTabelaDe->setText(r1);
            ui_->edTabelaAte->setText(r1);
        }
    });
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btGerarReceber, this, [this] { btGerarReceberClick(); });
    ui::OnClick(ui_->btImprimir, this, [this] { GridtoRelatorio(*ui_->dbgdAssFaturamento, false); });
    ui::OnClick(ui_->btVisualizar, this, [this] { GridtoRelatorio(*ui_->dbgdAssFaturamento, true); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
}

TfmVendasFatura::~TfmVendasFatura() = default;

ui::DBGrid& TfmVendasFatura::GradeEncontrados() { return *ui_->dbgdAssFaturamento; }
ui::DBGrid& TfmVendasFatura::GradeSelecionados() { return *ui_->dbgdAssFaturamentoSel; }
QLabel& TfmVendasFatura::Total() { return *ui_->paTotal; }
QLineEdit& TfmVendasFatura::Cliente() { return *ui_->edCliente; }
QComboBox& TfmVendasFatura::ListaColunas() { return *ui_->cbColunas; }
QLineEdit& TfmVendasFatura::TextoColuna() { return *ui_->edTextoColuna; }

FiltroFatura TfmVendasFatura::Filtro() const
{
    // The values are matched to FiltroFatura by position. Most members are texts, so a swapped
    // pair would still compile and filter the wrong column.
    return {ui_->edCliente->text(),     ui_->edPedidoDe->text(),   ui_->edPedidoAte->text(),
            ui_->deEmissaoDe->Date(),   ui_->deEmissaoAte->Date(), ui_->edOperacaoDe->text(),
            ui_->edOperacaoAte->text(), ui_->edTabelaDe->text(),   ui_->edTabelaAte->text(),
            ui_->cbColunas->currentData().toString(), ui_->edTextoColuna->text()};
}

void TfmVendasFatura::btPesquisarClick() { PesquisarSelecao(quRegEnc, Filtro()); }

void TfmVendasFatura::MostraTotal()
{
    ui_->paTotal->setText("Total Selecionado R$ " +
                          db::FormatFloat("###,###,###,###,##0.00", RetornaTotalSelecionado(quSelecao)));
}

// selecao_ is the master list and quSelecao its view: the list changes first, then the query is
// rebuilt from it and the total is read from the new rows.
void TfmVendasFatura::IncluirNaSelecao(const QString& pedido)
{
    if (!selecao_.contains(pedido))
        selecao_ << pedido;
    quSelecao.DisableControls();
    try {
        AbreSelecao(quSelecao, selecao_);
    } catch (...) {
        quSelecao.EnableControls();
        throw;
    }
    quSelecao.EnableControls();
    MostraTotal();
}

void TfmVendasFatura::TirarDaSelecao(const QString& pedido)
{
    // Removing the last order leaves an empty list, which AbreSelecao turns into an empty result,
    // and the total goes back to zero.
    selecao_.removeAll(pedido);
    AbreSelecao(quSelecao, selecao_);
    MostraTotal();
}

// The amount comes from quSelecao and the order numbers from selecao_. They agree because each
// change of the list reopens the query.
void TfmVendasFatura::btGerarReceberClick()
{
    const double total = RetornaTotalSelecionado(quSelecao);
    // This also stops an empty selection, whose total is zero.
    if (total == 0)
        MostraErro("Valor Inválido.");
    QString tabela, banco, r2, r3;
    // Cancelling this search or the next one leaves before FaturarSelecao runs, so no number is
    // taken and nothing is written.
    if (!SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "Codigo"))
        return;
    if (!SelecionaPesquisaGeral(tpBanco, banco, r2, r3, "codigo_banco"))
        return;
    // Redraws the form at once where the search windows stood, before the billing keeps the thread
    // busy.
    repaint();
    QString numero;
    {
        ui::BusyCursor ampulheta;
        quSelecao.DisableControls();
        // Restores the grid when the block ends, also when FaturarSelecao throws. Exceptions from
        // First are swallowed because one leaving a destructor would end the program;
        // EnableControls stands after the try so that it runs either way.
        struct Volta {
            db::Query& q;
            ~Volta()
            {
                try {
                    if (q.Active())
                        q.First();
                } catch (...) {
                }
                q.EnableControls();
            }
        } volta{quSelecao};
        numero = FaturarSelecao(selecao_, total, tabela, banco);
    }
    // An empty number means that the split stopped and has already shown its own message, so no
    // success is announced.
    if (!numero.isEmpty())
        MostraAviso("Operação efetuada com sucesso!\rDocumento gerado: " + numero);
}

// The window and both grid layouts are stored while the queries are still open; only then are they
// closed.
void TfmVendasFatura::FormClose(ui::CloseAction&)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(*ui_->dbgdAssFaturamento, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdAssFaturamentoSel, false);
    quRegEnc.Close();
    quSelecao.Close();
}
