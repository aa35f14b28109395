/*
 * Simulates selling prices from a purchase price, its taxes and charges, a list of expense
 * percentages and a list of profit margins. The arithmetic sits in a free function that knows
 * nothing of the window or the database; the form collects its input from the boxes and both grids
 * and writes the results back row by row. Results are matched to rows by position alone, so both
 * lists must keep their order between reading and writing. Expense rows are stored in ACEM14MC,
 * while the margin grid is an in-memory copy of MARGENS whose computed figures are lost on reload.
 * Four of the boxes start from stored defaults at each show and can be saved again on closing.
 */
#include "catalogue/uProdutoMarkup.h"
#include "ui_uProdutoMarkup.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "reports/uRelatorio.h"
#include "schema/Esquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "search/uPopupPesquisa.h"
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <cmath>

TfmProdutoMarkup* fmProdutoMarkup = nullptr;

namespace {

// The initialiser runs for its side effect: it registers the form's class name together with the
// global pointer, without any other code having to call it. The constructor mentions the constant
// so that it counts as used.
const bool mkpRegistrada = [] {
    RegistrarJanelaModulo("TfmProdutoMarkup", fmProdutoMarkup);
    return true;
}();

// The fixed key in both columns means there is one expense list, shared by all products and users.
// The order matters because the calculation accumulates the percentages from row to row.
const char* const mkpSqlDespesas = "select * from ACEM14MC where MCUSUARIO = 'MARKUP' and PRCODIGO = 'MARKUP' order by MCSEQUENCIA";
// Ascending INDICE puts the largest margin last, and the calculation takes that last price as the
// base of the discounts.
const char* const mkpSqlMargens = "select MAGEM, INDICE, UNITARIO from MARGENS where CDV = 'M' order by INDICE";
// The defaults live in the same table as the expenses, under a key of their own, so neither query
// sees the other's rows.
const char* const mkpSqlDefault =
    "select MCDESPESAS, MCFRETE, MCSEGURO, MCOUTROS from ACEM14MC where MCUSUARIO = 'MARKUPDEF' and PRCODIGO = 'MARKUPDEF'";

const RegistroInstrucoes mkpInstrucoes{"TfmProdutoMarkup", [] {
    return QStringList{mkpSqlDespesas, mkpSqlMargens, mkpSqlDefault};
}};

// The boxes and the column each default is kept in.
struct mkpDefault {
    // The object name must match a box of the form; the column name serves both as the field read
    // and as the parameter bound, so the update statement has to use identical names.
    const char* caixa;
    const char* coluna;
};
const mkpDefault mkpDefaults[] = {{"edDespesas", "MCDESPESAS"}, {"edFrete", "MCFRETE"}, {"edEncargos", "MCSEGURO"},
                                  {"edOutros", "MCOUTROS"}};
const char* const mkpCaixas[] = {"edPreco", "edICMS", "edIPI", "edFrete", "edDespesas", "edEncargos", "edOutros", "edPisCofins"};

// A zero divisor gives 0, so a row without a price shows no profit instead of an infinite or
// undefined number.
double mkpDivide(double a, double b) { return b == 0 ? 0 : a / b; }

// price = CMV x (1 + m / (1 - m)); no price where 1 - m is 0
double mkpPreco(double cmv, double m) { return 1 - m == 0 ? 0 : cmv * (1 + m / (1 - m)); }

} // namespace

ResultadoMarkup EfetuarCalculoMarkup(const EntradaMarkup& e)
{
    ResultadoMarkup r;
    const double P = e.preco;
    // The charges are added to the price, freight is then applied on top of that sum, and the ICMS
    // and PIS/COFINS credit is taken from the bare price. With price 100, IPI 10, expenses 5,
    // freight 10, ICMS 18 and PIS/COFINS 2: 100 x 1.15 x 1.10 - 20 = 106.50.
    r.cmv = P * (1 + (e.ipi + e.despesas + e.encargos + e.outros) / 100) * (1 + e.frete / 100) - P * (e.icms + e.pisCofins) / 100;
    // M is the running total as a fraction, for the price formula; S is the same total in percent,
    // for the results.
    double M = 0, S = 0;
    for (double d : e.despesasLinhas) {
        // Each expense row is priced with all the expenses up to and including its own. With a CMV
        // of 60 and rows of 10 and 15, M is 0.10 and then 0.25, giving 66.67 and 80.00.
        M += d / 100;
        S += d;
        r.despesas.push_back({mkpPreco(r.cmv, M), 0, 0, 0});
    }
    // Margins do not accumulate among themselves: each is added to the full expense total.
    // Continuing with CMV 60 and M 0.25, margins of 15 and 25 give 60 / 0.60 = 100 and 60 / 0.50 =
    // 120.
    for (double indice : e.margens)
        r.margens.push_back({std::fabs(mkpPreco(r.cmv, M + indice / 100)), 0, 0, 0});
    // The last margin's price is the reference that counts as 0 % discount. Without margins T is 0
    // and the discounts stay 0.
    const double T = r.margens.empty() ? 0 : r.margens.back().preco;
    // Runs only after both loops, since it needs the final S and T. With S 25 and T 120, the price
    // of 100 has a discount of 16.67 %, a result of 100 x 0.75 - 60 = 15 and a profit of 15 %, the
    // margin asked for. The last expense row, 80, comes out at exactly 0, the break-even price.
    auto completa = [&](LinhaMarkup& l) {
        l.descontoPerc = T == 0 ? 0 : 100 - l.preco * 100 / T;
        l.resultado = l.preco * (1 - S / 100) - r.cmv;
        l.lucroPerc = mkpDivide(l.resultado * 100, l.preco);
    };
    for (LinhaMarkup& l : r.despesas)
        completa(l);
    for (LinhaMarkup& l : r.margens)
        completa(l);
    return r;
}

TfmProdutoMarkup::TfmProdutoMarkup(QWidget* parent)
    : ui::Form("fmProdutoMarkup", parent), quDespesas(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDespesas"),
      cdsMargem("cdsMargem"), ui_(std::make_unique<Ui::TfmProdutoMarkup>())
{
    (void)mkpRegistrada;
    ui_->setupUi(this);
    setObjectName("fmProdutoMarkup");
    SetCaption("Simulador de Preço de Venda (Markup)");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caHide;
    // The boxes hold percentage points, not fractions: 12 means 12 %, and the calculation does the
    // division by 100.
    for (const char* c : mkpCaixas)
        Caixa(c).DisplayFormat = QString(c) == "edPreco" ? QStringLiteral(",0.00") : QStringLiteral(" ,0.00 %");
    DefaultButton = ui_->btCalcular;

    quDespesas.SetSQLText(mkpSqlDespesas);
    // Static because the dataset keeps only a pointer to it: it is shared by successive forms and
    // outlives each of them.
    static db::UpdateSQL mkpAtualiza;
    mkpAtualiza.InsertSQL = {"insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCDESCRICAO, MCMARGEMPER, MCVALORVENDA, "
                             "MCDESCONTOPER, MCDESCONTOVAL, MCMARGEMVAL, MCCMV) values ('MARKUP', 'MARKUP', :MCSEQUENCIA, "
                             ":MCDESCRICAO, :MCMARGEMPER, :MCVALORVENDA, :MCDESCONTOPER, :MCDESCONTOVAL, :MCMARGEMVAL, :MCCMV)"};
    // The row is found by the sequence it had when read. The update leaves MCCMV out, so that
    // column keeps what the insert gave it.
    mkpAtualiza.ModifySQL = {"update ACEM14MC set MCDESCRICAO = :MCDESCRICAO, MCMARGEMPER = :MCMARGEMPER, MCVALORVENDA = "
                             ":MCVALORVENDA, MCDESCONTOPER = :MCDESCONTOPER, MCDESCONTOVAL = :MCDESCONTOVAL, MCMARGEMVAL = "
                             ":MCMARGEMVAL where MCUSUARIO = 'MARKUP' and PRCODIGO = 'MARKUP' and MCSEQUENCIA = :OLD_MCSEQUENCIA"};
    mkpAtualiza.DeleteSQL = {"delete from ACEM14MC where MCUSUARIO = 'MARKUP' and PRCODIGO = 'MARKUP' and MCSEQUENCIA = "
                             ":OLD_MCSEQUENCIA"};
    quDespesas.UpdateObject = &mkpAtualiza;
    quDespesas.OnNewRecord = [](db::DataSet& ds) {
        // A new expense goes to the end of the list, one above the highest sequence, and so is
        // accumulated last.
        ds.FieldByName("MCSEQUENCIA").SetAsInteger(
            dmGlobal->CarregaNumeroInteiro("max(MCSEQUENCIA)", "ACEM14MC", " where MCUSUARIO = 'MARKUP'") + 1);
        // The figures start at 0 so that the insert has a number for each of these parameters,
        // even when only a description was typed.
        for (const char* c : {"MCMARGEMPER", "MCVALORVENDA", "MCDESCONTOPER", "MCDESCONTOVAL", "MCMARGEMVAL", "MCCMV"})
            ds.FieldByName(c).SetAsFloat(0);
    };
    quDespesas.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    quDespesas.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };

    cdsMargem.AddField("MARGEM", db::FieldType::ftString, 20).DisplayLabel = "Margem";
    cdsMargem.AddField("INDICE", db::FieldType::ftFloat).DisplayLabel = "%";
    cdsMargem.AddField("PRECO", db::FieldType::ftFloat).DisplayLabel = "Preço";
    cdsMargem.AddField("DESCONTO", db::FieldType::ftFloat).DisplayLabel = "% Desconto";
    cdsMargem.AddField("RESULTADO", db::FieldType::ftFloat).DisplayLabel = "Resultado R$";
    cdsMargem.AddField("LUCRO", db::FieldType::ftFloat).DisplayLabel = "% Lucro";
    // The key of MARGENS; it has no grid column, but miExcluirClick needs it to delete the right
    // record.
    cdsMargem.AddField("MAGEM", db::FieldType::ftInteger);

    ui::DBGrid& d = *ui_->dbgdDespesas;
    {
        ui::ColumnsUpdate lote(d);
        d.AddColumn("MCDESCRICAO", "Despesa");
        d.AddColumn("MCMARGEMPER", "%");
        // Only the description and the percentage can be typed; the rest comes from the
        // calculation. The table's columns are reused under other captions: MCDESCONTOVAL holds
        // the result in money and MCMARGEMVAL the profit percentage.
        d.AddColumn("MCVALORVENDA", "Preço").ReadOnly = true;
        d.AddColumn("MCDESCONTOPER", "% Desconto").ReadOnly = true;
        d.AddColumn("MCDESCONTOVAL", "Resultado R$").ReadOnly = true;
        d.AddColumn("MCMARGEMVAL", "% Lucro").ReadOnly = true;
    }
    ui::DBGrid& m = *ui_->dbgdMargens;
    {
        ui::ColumnsUpdate lote(m);
        for (const char* c : {"MARGEM", "INDICE", "PRECO", "DESCONTO", "RESULTADO", "LUCRO"})
            m.AddColumn(c).ReadOnly = true;
    }
    m.setEditTriggers(QAbstractItemView::NoEditTriggers);
    BindFields({&quDespesas, &cdsMargem});
    d.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&d, &QWidget::customContextMenuRequested, this, [&d](const QPoint& p) { MostraPopupGeral(d, p); });
    auto* menu = new QMenu(this);
    ui::OnTriggered(menu->addAction("&Nova"), this, [this] { miNovaClick(); });
    ui::OnTriggered(menu->addAction("&Excluir"), this, [this] { miExcluirClick(); });
    m.setContextMenuPolicy(Qt::CustomContextMenu);
    // The captured m refers to the grid itself, so it stays valid after the constructor ends. The
    // click position is relative to the viewport and must be mapped to the screen before the menu
    // opens.
    ui::Connect(&m, &QWidget::customContextMenuRequested, this, [&m, menu](const QPoint& p) { menu->popup(m.viewport()->mapToGlobal(p)); });

    ui::OnClick(ui_->btCalcular, this, [this] { btCalcularClick(); });
    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btImprimir, this, [this] { Imprime(false); });
    ui::OnClick(ui_->btVisualizar, this, [this] { Imprime(true); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesquisarProduto, this, [this] { sbPesquisarProdutoClick(); });
    ui::Connect(ui_->edCodigo, &QLineEdit::editingFinished, this, [this] { CodigoSaida(); });
}

TfmProdutoMarkup::~TfmProdutoMarkup() = default;

// The name must belong to a number box of the form, because the pointer found is dereferenced
// without a check.
ui::NumberEdit& TfmProdutoMarkup::Caixa(const char* nome) { return *findChild<ui::NumberEdit*>(nome); }
ui::DBGrid& TfmProdutoMarkup::GradeMargens() { return *ui_->dbgdMargens; }
ui::DBGrid& TfmProdutoMarkup::GradeDespesas() { return *ui_->dbgdDespesas; }

// The form is hidden on closing, not destroyed, so this runs again at each show: stored defaults
// replace what the four boxes held, and both lists are read afresh.
void TfmProdutoMarkup::FormShow()
{
    if (!cdsMargem.Active())
        cdsMargem.CreateDataSet();
    GravarMarkupDefault(true);
    CarregaDespesaMarkup();
    CarregaMargemDefault();
}

void TfmProdutoMarkup::GravarMarkupDefault(bool carregar)
{
    TraceScope t("[TfmProdutoMarkup.GravarMarkupDefault]");
    if (carregar) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        q.SetSQLText(mkpSqlDefault);
        q.Open();
        // When no defaults were ever saved the query is empty and the boxes get 0.
        for (const mkpDefault& d : mkpDefaults)
            Caixa(d.caixa).SetValue(q.IsEmpty() ? 0.0 : q.FieldByName(d.coluna).AsFloat());
        return;
    }
    dmGlobal->UmaUnidade("SP_MARKUPDEFAULT", [this] {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        // A row holding only the key is inserted the first time, so that the update below has a
        // record to change. Both statements belong to the same unit.
        if (dmGlobal->CarregaNumeroInteiro("count(*)", "ACEM14MC", " where PRCODIGO = 'MARKUPDEF'") == 0) {
            q.SetSQLText("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('MARKUPDEF', 'MARKUPDEF', 0)");
            q.ExecSQL();
        }
        q.Close();
        q.SetSQLText("update ACEM14MC set MCDESPESAS = :MCDESPESAS, MCFRETE = :MCFRETE, MCSEGURO = :MCSEGURO, "
                     "MCOUTROS = :MCOUTROS where MCUSUARIO = 'MARKUPDEF' and PRCODIGO = 'MARKUPDEF'");
        for (const mkpDefault& d : mkpDefaults)
            q.ParamByName(d.coluna).SetAsFloat(Caixa(d.caixa).AsFloat());
        q.ExecSQL();
    });
}

void TfmProdutoMarkup::CarregaDespesaMarkup()
{
    TraceScope t("[TfmProdutoMarkup.CarregaDespesaMarkup]");
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    // The column has to be there before the query opens: select * takes the columns the table has
    // at that moment, and the grid binds MCDESCRICAO.
    e.CriarCampoTabela("ACEM14MC", "mcDescricao varchar(50)");
    quDespesas.Close();
    quDespesas.Open();
    dmGlobal->SetaMascaraField(quDespesas);
}

void TfmProdutoMarkup::CarregaMargemDefault()
{
    TraceScope t("[TfmProdutoMarkup.CarregaMargemDefault]");
    if (!cdsMargem.Active())
        cdsMargem.CreateDataSet();
    // Everything is rebuilt from the table, so figures already calculated go back to 0 until the
    // next calculation.
    cdsMargem.EmptyTable();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q.SetSQLText(mkpSqlMargens);
    q.Open();
    int posicao = 0;
    for (; !q.Eof(); q.Next()) {
        cdsMargem.Append();
        // The label is the position in INDICE order, not the key: the smallest margin is "MARGEM
        // 1" even if its MAGEM is 7.
        cdsMargem.FieldByName("MARGEM").SetAsString("MARGEM " + QString::number(++posicao));
        cdsMargem.FieldByName("INDICE").SetAsFloat(q.FieldByName("INDICE").AsFloat());
        for (const char* c : {"PRECO", "DESCONTO", "RESULTADO", "LUCRO"})
            cdsMargem.FieldByName(c).SetAsFloat(0);
        cdsMargem.FieldByName("MAGEM").SetAsInteger(q.FieldByName("MAGEM").AsInteger());
        cdsMargem.Post();
    }
    dmGlobal->SetaMascaraField(cdsMargem);
    cdsMargem.First();
}

void TfmProdutoMarkup::btCalcularClick()
{
    TraceScope t("[TfmProdutoMarkup.EfetuarCalculoMarkup]");
    // A percentage still being typed in the grid is posted first, otherwise the calculation would
    // miss it.
    if (quDespesas.Active() && quDespesas.State() != db::DataSetState::dsBrowse)
        quDespesas.Post();
    EntradaMarkup e;
    e.preco = Caixa("edPreco").AsFloat();
    e.icms = Caixa("edICMS").AsFloat();
    e.ipi = Caixa("edIPI").AsFloat();
    e.frete = Caixa("edFrete").AsFloat();
    e.despesas = Caixa("edDespesas").AsFloat();
    e.encargos = Caixa("edEncargos").AsFloat();
    e.outros = Caixa("edOutros").AsFloat();
    e.pisCofins = Caixa("edPisCofins").AsFloat();
    // The rows are read in the same order in which the results are written back below; that order
    // is the only link between them.
    for (quDespesas.First(); !quDespesas.Eof(); quDespesas.Next())
        e.despesasLinhas.push_back(quDespesas.FieldByName("MCMARGEMPER").AsFloat());
    for (cdsMargem.First(); !cdsMargem.Eof(); cdsMargem.Next())
        e.margens.push_back(cdsMargem.FieldByName("INDICE").AsFloat());
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    ui_->laCMVValor->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(r.cmv, 'f', 2));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor brings back the controls and the cursor even when a post raises, so the
    // window never stays frozen by a failed calculation.
    struct Restaura {
        db::DataSet& a;
        db::DataSet& b;
        ~Restaura()
        {
            a.EnableControls();
            b.EnableControls();
            QApplication::restoreOverrideCursor();
        }
    } restaura{quDespesas, cdsMargem};
    quDespesas.DisableControls();
    cdsMargem.DisableControls();
    size_t i = 0;
    dmGlobal->UmaUnidade("SP_CALCULOMARKUP", [&] {
        // The index moves together with the cursor, and the size check keeps it inside the results
        // should the dataset show more rows than were read.
        for (quDespesas.First(); !quDespesas.Eof() && i < r.despesas.size(); quDespesas.Next(), ++i) {
            const LinhaMarkup& l = r.despesas[i];
            quDespesas.Edit();
            quDespesas.FieldByName("MCVALORVENDA").SetAsFloat(l.preco);
            quDespesas.FieldByName("MCDESCONTOPER").SetAsFloat(l.descontoPerc);
            quDespesas.FieldByName("MCDESCONTOVAL").SetAsFloat(l.resultado);
            quDespesas.FieldByName("MCMARGEMVAL").SetAsFloat(l.lucroPerc);
            quDespesas.Post();
        }
    });
    i = 0;
    // The margins exist only in memory, so this loop needs no database unit.
    for (cdsMargem.First(); !cdsMargem.Eof() && i < r.margens.size(); cdsMargem.Next(), ++i) {
        const LinhaMarkup& l = r.margens[i];
        cdsMargem.Edit();
        cdsMargem.FieldByName("PRECO").SetAsFloat(l.preco);
        cdsMargem.FieldByName("DESCONTO").SetAsFloat(l.descontoPerc);
        cdsMargem.FieldByName("RESULTADO").SetAsFloat(l.resultado);
        cdsMargem.FieldByName("LUCRO").SetAsFloat(l.lucroPerc);
        cdsMargem.Post();
    }
    MostraAviso("Operação efetuada com sucesso!");
}

// Starts a new simulation while keeping the expense percentages and the margins. The boxes filled
// from the defaults are zeroed as well, but the stored defaults are not touched here.
void TfmProdutoMarkup::btNovoClick()
{
    for (const char* c : mkpCaixas)
        Caixa(c).SetValue(0.0);
    ui_->edCodigo->clear();
    ui_->edDescricao->clear();
    ui_->laCMVValor->setText("0,00");
    dmGlobal->UmaUnidade("SP_NOVOMARKUP", [this] {
        for (quDespesas.First(); !quDespesas.Eof(); quDespesas.Next()) {
            quDespesas.Edit();
            for (const char* c : {"MCVALORVENDA", "MCDESCONTOPER", "MCDESCONTOVAL"})
                quDespesas.FieldByName(c).SetAsFloat(0);
            quDespesas.Post();
        }
    });
    for (cdsMargem.First(); !cdsMargem.Eof(); cdsMargem.Next()) {
        cdsMargem.Edit();
        for (const char* c : {"PRECO", "DESCONTO", "RESULTADO"})
            cdsMargem.FieldByName(c).SetAsFloat(0);
        cdsMargem.Post();
    }
}

void TfmProdutoMarkup::miNovaClick()
{
    if (MostraPergunta("Deseja inserir nova margem?", {"Sim", "Não"}) != "Sim")
        return;
    if (!UsuarioMestre())
        MostraAviso("Apenas o usuário administrador do sistema pode inserir nova margem!", true);
    double margem = 0;
    if (!SelecionaValorNumerico("Nova Margem de Lucro", "Informe a nova margem de lucro:", margem))
        return;
    dmGlobal->UmaUnidade("SP_NOVAMARGEM", [margem] {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        // The next number is taken over the whole table, not only the 'M' rows, so it cannot
        // repeat the number of another kind. In an empty table coalesce makes it 1.
        q.SetSQLText("insert into MARGENS (MAGEM, INDICE, CDV) values ((select coalesce(max(MAGEM), 0) + 1 from MARGENS), "
                     ":INDICE, 'M')");
        q.ParamByName("INDICE").SetAsFloat(margem);
        q.ExecSQL();
    });
    // A reload instead of an append puts the new margin in its place by INDICE, which the discount
    // base depends on.
    CarregaMargemDefault();
}

void TfmProdutoMarkup::miExcluirClick()
{
    if (!cdsMargem.Active() || cdsMargem.IsEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja excluir o registro?", {"Sim", "Não"}) != "Sim")
        return;
    // The table is changed first and the grid row goes after it, so a failed delete leaves the row
    // visible. The other rows keep their labels and figures; if the largest margin was removed,
    // discounts still refer to its price until the next calculation.
    const int magem = cdsMargem.FieldByName("MAGEM").AsInteger();
    dmGlobal->UmaUnidade("SP_EXCLUIMARGEM", [magem] {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        q.SetSQLText("delete from MARGENS where MAGEM = :MAGEM and CDV = 'M'");
        q.ParamByName("MAGEM").SetAsInteger(magem);
        q.ExecSQL();
    });
    cdsMargem.Delete();
}

// Only the margin grid is printed; the expense rows are not part of the report.
void TfmProdutoMarkup::Imprime(bool visualizar) { GridtoRelatorioComInfo(*ui_->dbgdMargens, visualizar, Caption(), {}, {}, {}); }

void TfmProdutoMarkup::CodigoSaida()
{
    // An emptied code clears the description without querying the database.
    const QString codigo = ui_->edCodigo->text().trimmed();
    ui_->edDescricao->setText(codigo.isEmpty() ? QString()
                                               : dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", " where CODIGO = " + StrToSQL(codigo)));
}

void TfmProdutoMarkup::sbPesquisarProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
        return;
    ui_->edCodigo->setText(codigo);
    // Setting the text from code does not emit editingFinished, so the description has to be
    // fetched explicitly. The cost, price and tax values the search returns are not carried into
    // the boxes.
    CodigoSaida();
    ui_->dbgdDespesas->setFocus();
}

bool TfmProdutoMarkup::FormCloseQuery()
{
    // clang-format off
    const QString r = MostraPergunta("Deseja salvar opções como default do markup?\rAtenção: esses dados influenciarão na atualização de preço na nota fiscal de entrada, caso esteja configurado nos \"Dados da Empresa\" pelo maior markup!",
                                     {"Sim", "Não"});
    // clang-format on
    if (r == "Sim")
        GravarMarkupDefault(false);
    // The answer decides only whether the defaults are saved; closing goes ahead either way.
    return true;
}

void TfmProdutoMarkup::FormClose(ui::CloseAction& action)
{
    // An expense row left unposted is discarded here rather than saved.
    if (quDespesas.Active() && quDespesas.State() != db::DataSetState::dsBrowse)
        quDespesas.Cancel();
    quDespesas.Close();
    cdsMargem.Close();
    action = ui::CloseAction::caHide;
}
