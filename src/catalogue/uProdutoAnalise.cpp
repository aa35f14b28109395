/*
 * Analyses the movement of one product as stock and order figures, detail lists, a month-by-month
 * table for sales and another for purchases, and a line chart of the sales table. A search first
 * checks the typed code, dates and lists, then builds the extra filter, fills the figures, opens
 * the purchases page, loads the twelve months and finally redraws the chart from them. The filter
 * text goes from method to method as a string, but its parameter values stay in g_filtro, so
 * VerificaFiltroAdicional has to run before a statement that uses its text. The detail queries
 * share dmGlobal->quTmp and the single values share dmGlobal->quAux.
 */
#include "catalogue/uProdutoAnalise.h"
#include "core/uChaves.h"
#include "catalogue/uProdutoInterno.h"
#include "ui_uProdutoAnalise.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/os/Printers.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "products/uServicosProdutos.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QValueAxis>
#include <vector>

// Null while no window has been created; the creator registered below fills it, and
// SelecionaAnaliseProduto uses it to decide whether a window has to be opened first.
TfmProdutoAnalise* fmProdutoAnalise = nullptr;

namespace {

// The constant exists for the side effect of its initialiser, which runs when the program's static
// objects are set up. It puts the analysis behind a service hook and a window name, so callers can
// reach it without knowing this class.
const bool registradaAnalise = [] {
    ServicosProdutos().SelecionaAnaliseProduto = [](const QString& p, const QString& de, const QString& ate) {
        SelecionaAnaliseProduto(p, de, ate);
    };
    RegistrarJanelaModulo("TfmProdutoAnalise", JanelaModulo{
        [] {
            fmProdutoAnalise = new TfmProdutoAnalise();
            fmProdutoAnalise->BindGlobal(&fmProdutoAnalise);
            fmProdutoAnalise->DefaultCloseAction = ui::CloseAction::caFree;
            return static_cast<ui::Form*>(fmProdutoAnalise);
        },
        [] { return static_cast<ui::Form*>(fmProdutoAnalise); }});
    return true;
}();

// Fixed to Brazilian Portuguese rather than the station's locale, so month names and the decimal
// comma of the chart labels are the same on differently configured machines.
const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);

// The measure of the monthly figures: what each item adds and what its returns take away (%Q the returned
// quantity, %V the returned value of the item).
struct Medida {
    const char* item;
    // SQL over the aliases it (movement item) and pr (product), so it fits only in a statement
    // that joins both under these names, as SqlMensal does.
    const char* soma;
    // Template of the amount to subtract; ExpressaoMedida swaps %Q or %V for the correlated
    // subquery of Devolvido.
    const char* devolvido;
};
// The position is the key: the index of the checked radio button in the calculation group picks
// the row, so 0 is quantity and 2 is cost. Reordering the rows or the buttons alone would make the
// tables show another measure than the one chosen.
const Medida kMedidas[] = {
    {"Qtde.", "it.QUNATIDADEPRODUTO", "%Q"},
    {"Valor", "it.VALOR_TOTAL_UNIT", "%V"},
    {"Custo", "coalesce(pr.PCO_CUSTO, 0) * it.QUNATIDADEPRODUTO", "coalesce(pr.PCO_CUSTO, 0) * %Q"},
    {"Peso", "coalesce(pr.PESO_MERCADORIA, 0) * it.QUNATIDADEPRODUTO", "coalesce(pr.PESO_MERCADORIA, 0) * %Q"},
};

// What came back of an item: the return items of the same product that reference it by its five keys.
QString Devolvido(const char* coluna)
{
    // A correlated subquery: it refers to the outer alias it, and the rows summed belong to
    // operations of kind 'D'. The outer coalesce matters because sum over no rows is null, and an
    // item without returns would otherwise turn the whole subtraction into null and drop out of
    // the total.
    return QString("coalesce((select sum(dv.%1) from ACEM14IT dv join AFVC0901 odv on odv.COD_OP = dv.COD_OP"
                   " where odv.TIPO_OP = 'D' and dv.CODIGOPRODUTO = it.CODIGOPRODUTO"
                   " and dv.MEITREFERENCIADOCUMENTO = " + chaves::SQLTextoDocumento("it.DOCUMENTO") + " and dv.MEITREFERENCIASERIE = it.SERIE"
                   " and dv.MEITREFERENCIALOCAL = it.MELOCAL and it.COD_OP = " + chaves::SQLOperacao("dv.MEITREFERENCIAOFCODIGO") +
                   " and dv.MEITREFERENCIACLCODIGO = it.COD_CLI), 0)")
        .arg(coluna);
}

QString ExpressaoMedida(int medida, bool devolucao)
{
    // An index outside the table is pulled to the nearest end, so -1 reads as quantity and 9 as
    // weight instead of reading beyond the array.
    const Medida& m = kMedidas[std::clamp(medida, 0, 3)];
    // With returns, measure 2 becomes cost * quantity - cost * returned quantity: an item of 10
    // pieces at cost 4 with 3 returned counts 40 - 12 = 28. The parts carry no outer brackets,
    // which is enough while the expression stands alone inside sum().
    QString e = m.soma;
    if (devolucao)
        e += " - " + QString(m.devolvido)
                         .replace("%Q", Devolvido("QUNATIDADEPRODUTO"))
                         .replace("%V", Devolvido("VALOR_TOTAL_UNIT"));
    return e;
}

// Opens the where clause, so whatever follows must start with " and ", and the statement must bind
// :PRODUTO. The coalesce on SERIE keeps items with a null series, since null <> 'AC' is unknown in
// SQL and would exclude them.
const QString kComuns = QStringLiteral(
    " where it.CODIGOPRODUTO = :PRODUTO and (it.BAIXA = 'S' or it.BAIXA = '' or it.BAIXA is null)"
    " and coalesce(it.SERIE, '') <> 'AC'");

// One cell of the monthly tables: the measure summed over the month's movement items of the kinds.
QString SqlMensal(const QString& soma, const QString& tipos, const QString& filtro)
{
    // The month is a half-open range, DE included and ATE excluded, so movements at any hour of
    // the last day count and none falls in two months. The argument tipos is a bare condition,
    // while filtro brings its own leading " and ". The outer coalesce gives 0 for a month without
    // movement.
    return "select coalesce(sum(" + soma + "), 0) from ACEM14IT it left join AFVC0901 op on op.COD_OP = it.COD_OP"
           " left join ACEC1101 pr on pr.CODIGO = it.CODIGOPRODUTO" + kComuns +
           " and it.DATA >= :DE and it.DATA < :ATE and " + tipos + filtro;
}

// The statements the analysis builds, for the test that prepares every statement.
const RegistroInstrucoes instrucoesAnalise{"TfmProdutoAnalise", [] {
    // Yields eight statements, four measures with and without returns. The parameter names follow
    // the pattern of ParametrosDaLista, so the registered texts have the shape that a real search
    // produces.
    QStringList l;
    for (int m = 0; m < 4; ++m)
        for (bool dev : {false, true})
            l << SqlMensal(ExpressaoMedida(m, dev), "op.TIPO_OP in (:TIPO0, :TIPO1)", " and it.SERIE in (:SERIE0)");
    return l;
}};

// The lists the user types become one bound parameter per value.
struct Filtro {
    // Conditions to append after an existing where clause; the list parameters named in it have
    // their values in the map beside it, so the two must travel together.
    QString sql;
    QVariantMap valores;
};

// Returns the names for an in (...) and adds their values to the map: prefix TIPO with the list 1,
// 2 gives ":TIPO0, :TIPO1" and the entries TIPO0 = 1, TIPO1 = 2. Two lists in one statement need
// different prefixes, or the second would overwrite the first's values. An empty list gives an
// empty text, which would leave "in ()", so callers test for it or put in defaults beforehand.
QString ParametrosDaLista(const QString& prefixo, const QStringList& lista, QVariantMap& valores)
{
    QStringList nomes;
    for (int i = 0; i < lista.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        nomes << ":" + nome;
        valores.insert(nome, lista[i]);
    }
    return nomes.join(", ");
}

void VinculaAnalise(db::Query& q, const QVariantMap& valores)
{
    // A value whose name does not occur in the statement is passed over, so a map may hold more
    // than one statement needs. The reverse is not covered: a parameter without an entry in the
    // map stays unset.
    for (auto i = valores.begin(); i != valores.end(); ++i)
        if (q.GetParams().FindParam(i.key()))
            q.ParamByName(i.key()).SetValue(i.value());
}

// One single value; a failure is reported under the routine and counts 0, as the toolbox's lookups do.
double Numero(const QString& sql, const QVariantMap& valores)
{
    // Uses the shared auxiliary query, which is closed again on the normal path and on a reported
    // failure; a result some caller still had open there is lost.
    db::Query& q = dmGlobal->quAux;
    try {
        q.Close();
        q.SetSQLText(sql);
        VinculaAnalise(q, valores);
        q.Open();
        // No row and a null first column both read as 0, so the cells and figures always receive a
        // number.
        const double r = q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
        q.Close();
        return r;
    } catch (const db::EAbort&) {
        // Handlers are tried in order, so the abort has to be caught before the general one;
        // otherwise a deliberate stop could be reported as a database failure and counted as 0.
        throw;
    } catch (const std::exception& e) {
        q.Close();
        TratarExcecaoBanco("CarregaNumero", e, sql);
        return 0;
    }
}

// The detail pages: which rows each lists, its grid, titles and fields, and the colour of its title band.
enum class Detalhe { Compras, Saidas, OC, Consignacao, Estoque, Outros };
struct ColunaDetalhe {
    const char* campo;
    const char* titulo;
};
// Ties a tab page to its list. The names aba and grade are object names from the form design,
// looked up at run time, so renaming a widget there without changing the table breaks the link. A
// null grade marks a page without a list, which the loops over the pages skip.
struct PaginaDetalhe {
    const char* aba;
    const char* grade;
    Detalhe tipo;
    QColor cor;
    std::vector<ColunaDetalhe> colunas;
};
const std::vector<PaginaDetalhe>& Paginas()
{
    // Built on first use and then shared. A page is found by its tab's object name and not by
    // position, so the tabs can be reordered freely. The field names in the columns must match
    // what the page's statement or dataset delivers.
    static const std::vector<PaginaDetalhe> p{
        {"tsCompras", "dbgdProdutoAnaliseCompras", Detalhe::Compras, QColor(0, 0, 128),
         {{"FNOME", "Fornecedor"}, {"DATA", "Data"}, {"QUNATIDADEPRODUTO", "Quantidade"},
          {"VALOR_UNITARIOPRODUTO", "Val.Unit."}}},
        {"tsSaidas", "dbgdProdutoAnaliseSaidas", Detalhe::Saidas, QColor(255, 0, 0),
         {{"NOME", "Cliente"}, {"DATA", "Data"}, {"QUNATIDADEPRODUTO", "Quantidade"}, {"DESC_OP_NF", "Operação"},
          {"VALOR_UNITARIOPRODUTO", "Val.Unit."}}},
        {"tsOCAberto", "dbgdProdutoAnaliseOC", Detalhe::OC, QColor(128, 0, 0),
         {{"NUMERO_PEDIDO", "Número OC"}, {"DATA_EMISSAO", "Data Emissão"}, {"ENTREGA", "Previsão"},
          {"QUANTIDADE", "Quantidade"}, {"VALOR_UNITARIO", "Val.Unit."}}},
        {"tsConsignacao", "dbgdProdutoAnaliseConsignacao", Detalhe::Consignacao, QColor(0, 128, 128),
         {{"NOME", "Cliente"}, {"DATA", "Data"}, {"QUNATIDADEPRODUTO", "Quantidade"}, {"DESC_OP_NF", "Operação"},
          {"DOCUMENTO", "Documento"}}},
        {"tsEstoqueMinMax", "dbgdProdutoAnaliseEstoque", Detalhe::Estoque, QColor(128, 0, 0),
         {{"LECODIGO", "Filial"}, {"POMINIMO", "Estoque Min."}, {"POMAXIMO", "Estoque Max."},
          {"POPOSICIONAMENTO", "Posicionamento"}}},
        {"tsOutrosFiltros", nullptr, Detalhe::Outros, {}, {}},
    };
    return p;
}

QString QuantidadeDetalhe(bool devolucao)
{
    // With returns an item of 10 pieces of which 3 came back is listed as 7. The brackets keep the
    // subtraction together wherever the expression is placed, here before an "as" alias.
    return devolucao ? "(it.QUNATIDADEPRODUTO - " + Devolvido("QUNATIDADEPRODUTO") + ")" : QString("it.QUNATIDADEPRODUTO");
}

void Periodo(QString& sql, QVariantMap& valores, const QString& coluna, const QDate& de, const QDate& ate)
{
    // Either end may be missing and then sets no limit. Both days count in full: 01/03 to 31/03
    // becomes 01/03 00:00:00 up to 31/03 23:59:59. The names DE and ATE also serve the monthly
    // cells, but with an exclusive end there.
    if (de.isValid()) {
        sql += " and " + coluna + " >= :DE";
        valores.insert("DE", QDateTime(de, QTime(0, 0)));
    }
    if (ate.isValid()) {
        sql += " and " + coluna + " <= :ATE";
        valores.insert("ATE", QDateTime(ate, QTime(23, 59, 59)));
    }
}

// A period date as typed: blank is no date, a text that is not a date stops the search.
QDate DataDoPeriodo(const QString& texto)
{
    // The copy serves only the test for blank: an untouched mask such as "__/__/____" loses its
    // underscores and slashes and ends up empty, which means no limit. The date itself is read
    // from the original text, because the separators are needed for that.
    QString t = texto;
    t.remove('_');
    if (t.remove('/').trimmed().isEmpty())
        return {};
    const QDate d = TextoParaData(texto);
    if (!d.isValid())
        MostraAviso("Valor não trata-se de um tipo data", true);
    return d;
}

// Also the lookup key of the monthly tables: the search stores this text in Periodo and
// PosicionaMesAtual compares against it, so both sides must use this function.
QString NomeMes(const QDate& d) { return ptBR.monthName(d.month(), QLocale::LongFormat).toUpper(); }

void MostraNumero(ui::NumberEdit* e, double v) { e->SetValue(v); }

} // namespace

bool LeListaAspas(const QString& texto, QStringList& valores)
{
    // Reads a list such as '1', '2' into 1 and 2, one character at a time with two flags: inside a
    // quoted value, and value already seen since the last comma. A blank text succeeds with an
    // empty list, which callers treat as no choice made. After a false result the list may hold
    // the values read so far, so the return value must be checked first.
    valores.clear();
    QString atual;
    bool dentro = false, teveValor = false;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (dentro) {
            if (c == '\'') {
                // Two quotes in a row inside a value stand for one quote, as in SQL: 'D''X' gives
                // D'X. The extra step over the second quote keeps it from being taken as the end
                // of the value.
                if (i + 1 < texto.size() && texto[i + 1] == '\'') {
                    atual += '\'';
                    ++i;
                } else {
                    dentro = false;
                }
            } else {
                atual += c;
            }
        } else if (c == '\'') {
            if (teveValor)
                return false;   // 'a''b' outside a value or 'a' 'b' without a comma
            dentro = true;
            teveValor = true;
        } else if (c == ',') {
            // Empty entries are dropped, not refused: '1',,'2' and '1','','2' both give 1 and 2.
            if (!atual.isEmpty())
                valores << atual;
            atual.clear();
            teveValor = false;
        } else if (!c.isSpace()) {
            return false;       // text outside the quotes
        }
    }
    // A quote that was opened and not closed makes the whole list invalid.
    if (dentro)
        return false;
    // The last value has no comma after it and must be added here.
    if (!atual.isEmpty())
        valores << atual;
    return true;
}

struct TfmProdutoAnalise::Impl {
    // Index 0 is the present year, 1 the year before and 2 two years before, in step with the
    // field names in AtualizaGrafico and the colours in MontaGrafico. The chart owns the series.
    QLineSeries* series[3] = {nullptr, nullptr, nullptr};
    QBarCategoryAxis* eixoX = nullptr;
    QValueAxis* eixoY = nullptr;
    // The percentage texts drawn over the points. They are children of the chart, but
    // AtualizaGrafico deletes and recreates them at each redraw, so a pointer from here must not
    // be kept across one.
    std::vector<QGraphicsSimpleTextItem*> rotulos;
    // The same label texts grouped by series, in month order; RotulosGrafico hands them out.
    QList<QStringList> textos;
    // The state of the three-year box at the last search, not its present one. Columns, data and
    // chart go by this copy, so ticking the box afterwards does not make them disagree until the
    // next search.
    bool tresAnos = false;
};

TfmProdutoAnalise::TfmProdutoAnalise(QWidget* parent)
    : ui::Form("fmProdutoAnalise", parent), ui_(std::make_unique<Ui::TfmProdutoAnalise>()), d(std::make_unique<Impl>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoAnalise");
    SetCaption("Análise Detalhada da Movimentação");
    SetStayOnTop(true);
    SetClientSize(1141, 647);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->sbAnt->setVisible(false);
    ui_->sbProx->setVisible(false);
    ui_->gbCompra->setVisible(false);
    for (auto* e : {ui_->edEstoqueAtual, ui_->edQuantidadeOC, ui_->edConsumoMedio, ui_->edEstoqueMinimo,
                    ui_->edReservado})
        e->DisplayFormat = " ,0.00;- ,0.00";

    // Both tables get the same structure, one row per month and one value column per year, which
    // lets the search and PosicionaMesAtual handle them in one loop.
    for (db::MemTable* t : {&cdsSintetico, &cdsSinteticoCompra}) {
        t->AddField("Periodo", db::FieldType::ftString, 15);
        // before a search titles the columns with their years
        const std::pair<const char*, const char*> valores[] = {
            {"ValorAtual", "Ano Atual"}, {"ValorAnterior", "Ano Anterior"}, {"Valor3ano", "Dois Anos Antes"}};
        for (const auto& [c, rotulo] : valores) {
            db::Field& f = t->AddField(c, db::FieldType::ftFloat);
            f.DisplayFormat = "###,###,##0.00";
            f.DisplayLabel = QString::fromUtf8(rotulo);
        }
        // The column holds the real first day of the month but shows the month's name from the
        // same row, so a row dated 1 March appears as the Portuguese name of March.
        t->AddField("Data", db::FieldType::ftDate).OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = f.Owner().FieldByName("Periodo").AsString();
        };
        t->CreateDataSet();
    }
    for (const PaginaDetalhe& p : Paginas()) {
        if (!p.grade)
            continue;
        auto* g = findChild<ui::DBGrid*>(p.grade);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The grid reports the clicked column as an object while the general title handler wants
        // its index, so the column is found by comparing addresses. The layout is passed on right
        // after the click instead of waiting for the window to close.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
            SalvarConfiguracaoDBGrid(*g, false);
        };
    }
    ui_->dbgdProdutoAnaliseConsignacao->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        db::DataSet* ds = ui_->dbgdProdutoAnaliseConsignacao->DataSet();
        // The grid has no dataset between searches, and TIPO_OP comes from the consignment
        // statement, so both are tested before the field is read.
        if (!ds || !ds->Active() || !ds->FindField("TIPO_OP"))
            return;
        const QString tipo = ds->FieldByName("TIPO_OP").AsString().trimmed();
        // The two consignment kinds get different backgrounds, and the text is forced to black so
        // that it stays readable on them. Rows of another kind return early and keep the grid's
        // own style.
        if (tipo == "A")
            s.Background = QColor(213, 234, 255);
        else if (tipo == "B")
            s.Background = QColor(255, 196, 196);
        else
            return;
        s.Foreground = Qt::black;
    };
    for (auto* g : {ui_->dbgdSintetico, ui_->dbgdSinteticoCompra})
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->dbgdSintetico->SetDataSet(&cdsSintetico);
    ui_->dbgdSinteticoCompra->SetDataSet(&cdsSinteticoCompra);
    MontaGrafico();

    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbRel, this, [this] { bbRelClick(); });
    ui::OnClick(ui_->bbVisualiza, this, [this] { bbVisualizaClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbPesqProd, this, [this] { bbPesqProdClick(); });
    ui::OnClick(ui_->sbPesqOp, this, [this] { sbPesqOpClick(); });
    ui::OnClick(ui_->sbFoto, this, [this] { sbFotoClick(); });
    ui::OnClick(ui_->sbAnt, this, [this] { sbAntProxClick(false); });
    ui::OnClick(ui_->sbProx, this, [this] { sbAntProxClick(true); });
    ui::OnClick(ui_->ckOcultarGrafico, this, [this] { ckOcultarGraficoClick(); });
    ui::OnClick(ui_->ckCompra, this, [this] { ckCompraClick(); });
    ui::Connect(ui_->edCodProd, &QLineEdit::editingFinished, this, [this] { edCodProdExit(); });
    ui::Connect(ui_->edSerie, &QLineEdit::editingFinished, this, [this] { edSerieExit(ui_->edSerie); });
    ui::Connect(ui_->edTiposOp, &QLineEdit::editingFinished, this, [this] { edSerieExit(ui_->edTiposOp); });
    ui::Connect(ui_->pcDetalhe, &QTabWidget::currentChanged, this, [this](int) { pcDetalheChange(); });
    cadprod::CliqueLegenda(ui_->laSerie, [this] { laSerieClick(); });

    // FormCreate
    dmGlobal->CarregarConfiguracaoJanela(this);
    for (const PaginaDetalhe& p : Paginas())
        if (p.grade)
            SalvarConfiguracaoDBGrid(*findChild<ui::DBGrid*>(p.grade), true);
    // Signals are held back so that choosing the first page does not run pcDetalheChange while the
    // window is still being built.
    ui_->pcDetalhe->blockSignals(true);
    ui_->pcDetalhe->setCurrentWidget(ui_->tsCompras);
    ui_->pcDetalhe->blockSignals(false);
}

TfmProdutoAnalise::~TfmProdutoAnalise()
{
    // The grids still exist here, because child widgets are deleted later, in the base destructor.
    // They are released from the data modules' queries in case the window is destroyed without
    // passing through FormClose.
    for (const PaginaDetalhe& p : Paginas())
        if (p.grade)
            if (auto* g = findChild<ui::DBGrid*>(p.grade))
                g->SetDataSet(nullptr);
}

void TfmProdutoAnalise::FormShow()
{
    const QString maximiza = dmGlobal->ParamEmpresa("UGMAXIMIZAJANELA").trimmed();
    if (maximiza == "S" || maximiza == "O")
        setWindowState(windowState() | Qt::WindowMaximized);
    // The page of minimum and maximum stock appears when both company parameters are "S";
    // otherwise its tab is hidden, though the page stays in the tab widget and keeps its index.
    const bool limites = dmGlobal->ParamEmpresa("PRSALVARPOSICAO").trimmed() == "S" &&
                         dmGlobal->ParamEmpresa("LOCALESTOQUE").trimmed() == "S";
    const int i = ui_->pcDetalhe->indexOf(ui_->tsEstoqueMinMax);
    ui_->pcDetalhe->setTabVisible(i, limites);
}

void TfmProdutoAnalise::FormClose(ui::CloseAction& action)
{
    // The layouts are handed over first, while the grids still have their columns and data. The
    // grids are detached before the shared query is closed, so none is left looking at a closed
    // dataset.
    for (const PaginaDetalhe& p : Paginas())
        if (p.grade)
            SalvarConfiguracaoDBGrid(*findChild<ui::DBGrid*>(p.grade), false);
    dmGlobal->SalvarConfiguracaoJanela(this);
    cdsSintetico.Close();
    cdsSinteticoCompra.Close();
    for (const PaginaDetalhe& p : Paginas())
        if (p.grade)
            findChild<ui::DBGrid*>(p.grade)->SetDataSet(nullptr);
    dmGlobal->quTmp.Close();
    action = ui::CloseAction::caFree;
}

// ---- the selection

void TfmProdutoAnalise::edCodProdExit()
{
    const QString codigo = ui_->edCodProd->text().trimmed();
    if (codigo.isEmpty()) {
        ui_->edDescProd->clear();
        return;
    }
    // A company parameter decides which of the two description columns is shown. The typed code
    // enters the condition through StrToSQL because this lookup takes a finished text and no
    // parameters.
    const QString coluna = dmGlobal->ParamEmpresa("PRSALVARDESCCOM").trimmed() == "S" ? "PRDESCRICAOCOMERCIAL" : "DESCRICAO";
    ui_->edDescProd->setText(dmGlobal->CarregaDado(coluna, "ACEC1101", "where CODIGO = " + StrToSQL(codigo)));
}

void TfmProdutoAnalise::bbPesqProdClick()
{
    QString codigo = ui_->edCodProd->text().trimmed(), descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // The search fills its reference arguments, but just the code is used. The description is read
    // again through edCodProdExit, so it follows the same column rule as a typed code.
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false)) {
        ui_->edCodProd->setText(codigo);
        edCodProdExit();
    }
}

void TfmProdutoAnalise::sbPesqOpClick()
{
    QString r1, r2, r3;
    if (SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "cod_op"))
        ui_->edOperacao->setText(r1);
}

void TfmProdutoAnalise::laSerieClick()
{
    // The label's text is itself the state: VerificaFiltroAdicional compares it with "Exceto
    // Série" to choose between in and not in. Changing the wording in one place would silently
    // turn the exclusion into an inclusion.
    ui_->laSerie->setText(ui_->laSerie->text() == "Série" ? "Exceto Série" : "Série");
}

void TfmProdutoAnalise::edSerieExit(QWidget* campo)
{
    // Serves the series and the operation kinds. A plain entry gets quotes so that LeListaAspas
    // accepts it: 1 becomes '1'. The text is quoted as a whole, so 1,2 becomes the single value
    // '1,2'; several values must be typed as '1','2'. An entry that already begins with a quote is
    // left alone.
    auto* e = static_cast<QLineEdit*>(campo);
    const QString t = e->text();
    if (!t.isEmpty() && !t.startsWith('\''))
        e->setText(StrToSQL(t));
}

void TfmProdutoAnalise::sbFotoClick()
{
    const bool minimiza = fmPesquisaProdutos != nullptr;
    if (minimiza)
        showMinimized();
    // Restores the window in its destructor, so it comes back even when the picture dialog ends
    // with an exception.
    struct Restaura {
        TfmProdutoAnalise* f;
        bool sim;
        ~Restaura()
        {
            if (sim)
                f->showNormal();
        }
    } restaura{this, minimiza};
    dmGlobal->InserirImagem("ftFoto", ui_->edCodProd->text().trimmed(), "P", 0, dmParceiros->quFoto, "Imagem do Produto");
}

void TfmProdutoAnalise::sbAntProxClick(bool proximo)
{
    const QString codigo = dmGlobal->RegistroAnteriorProximo("Acec1101", "Codigo", proximo ? ">" : "<", "Codigo",
                                                             ui_->edCodProd->text().trimmed());
    // An empty answer keeps the present code, and the description is simply read again.
    if (!codigo.isEmpty())
        ui_->edCodProd->setText(codigo);
    edCodProdExit();
}

void TfmProdutoAnalise::ckOcultarGraficoClick() { ui_->chGrafico->setVisible(!ui_->ckOcultarGrafico->isChecked()); }

void TfmProdutoAnalise::ckCompraClick()
{
    const bool compra = ui_->ckCompra->isChecked();
    ui_->gbCompra->setVisible(compra);
    // The layout is computed by hand. QRect::right() is left + width - 1, so with the sales group
    // at x 0 and 230 wide the purchases group starts at 229 + 4 = 233.
    const int x = ui_->gbVenda->geometry().right() + 4;
    ui_->gbCompra->move(x, ui_->gbVenda->y());
    const int xg = (compra ? ui_->gbCompra->geometry().right() : ui_->gbVenda->geometry().right()) + 4;
    // The chart takes the width that remains beside the last visible group, less a margin of 6.
    // Because it depends on the groups' present sizes, the search calls this method again after
    // resizing them.
    ui_->chGrafico->setGeometry(xg, ui_->chGrafico->y(), ui_->gbSintetico->width() - xg - 6, ui_->chGrafico->height());
}

// ---- the lists and the additional filter

namespace {
QStringList ListaDe(QLineEdit* e)
{
    // For a field whose entry must be a valid quoted list; a blank field gives an empty list,
    // meaning no condition.
    QStringList l;
    if (!LeListaAspas(e->text(), l))
        MostraAviso("Lista inválida: informe os valores entre aspas simples, separados por vírgula.", true);
    return l;
}

// The additional filter's values beside its text: the series are bound, the like conditions are literals.
Filtro g_filtro;
} // namespace

QString TfmProdutoAnalise::VerificaFiltroAdicional()
{
    TraceScope t("TfmProdutoAnalise.VerificaFiltroAdicional");
    // Starts from nothing so that series values of an earlier search cannot survive. The returned
    // text is a copy, while the values stay in g_filtro until the next call replaces them.
    g_filtro = {};
    QString& f = g_filtro.sql;
    f += dmGlobal->AdicionaFiltro("it.COD_OP", ui_->edOperacao->text().trimmed(), {}, db::FieldType::ftString, "I");
    const QStringList series = ListaDe(ui_->edSerie);
    // With "Exceto Série" and '1','2' this adds " and it.SERIE not in (:SERIE0, :SERIE1)". An item
    // with a null series satisfies neither in nor not in, so a series condition of either kind
    // leaves it out.
    if (!series.isEmpty())
        f += QString(" and it.SERIE %1 (%2)")
                 .arg(ui_->laSerie->text() == "Exceto Série" ? "not in" : "in",
                      ParametrosDaLista("SERIE", series, g_filtro.valores));
    f += dmGlobal->AdicionaFiltro("it.MELOCAL", ui_->edFilial->text().trimmed(), {}, db::FieldType::ftString, "I");
    f += dmGlobal->AdicionaFiltro("it.LECODIGO", ui_->edLocal->text().trimmed(), {}, db::FieldType::ftString, "I");
    return f;
}

// ---- the detail page

void TfmProdutoAnalise::pcDetalheChange()
{
    // Changing the page searches again with what the fields hold now, which may differ from the
    // last full search. Without a product there is nothing to list. The filter is rebuilt in the
    // argument, so g_filtro is current by the time the called method reads it.
    const QString codigo = ui_->edCodProd->text().trimmed();
    if (codigo.isEmpty())
        return;
    VerificaPesquisaAnalitica(codigo, ui_->edDe->text(), ui_->edAte->text(), VerificaFiltroAdicional());
}

void TfmProdutoAnalise::VerificaPesquisaAnalitica(const QString& codigo, const QString& sDe, const QString& sAte,
                                                  const QString& filtroAdicional)
{
    TraceScope t("TfmProdutoAnalise.VerificaPesquisaAnalitica");
    db::Query& q = dmGlobal->quTmp;
    // One query serves the movement and order pages in turn, with different fields for each. It is
    // closed and released from the grids before its text changes, so no grid holds columns of the
    // previous page's result.
    q.Close();
    for (const PaginaDetalhe& p : Paginas())
        if (p.grade)
            findChild<ui::DBGrid*>(p.grade)->SetDataSet(nullptr);
    const QDate de = DataDoPeriodo(sDe), ate = DataDoPeriodo(sAte);
    QWidget* aba = ui_->pcDetalhe->currentWidget();
    const PaginaDetalhe* pagina = nullptr;
    for (const PaginaDetalhe& p : Paginas())
        if (aba && aba->objectName() == p.aba)
            pagina = &p;
    // Reached after the dates were read, so an invalid period is refused on this page too. A page
    // without a list ends here with the grids empty.
    if (!pagina || pagina->tipo == Detalhe::Outros)
        return;
    auto* grade = findChild<ui::DBGrid*>(pagina->grade);
    if (pagina->tipo == Detalhe::Estoque) {
        // The stock limits come from the product module's own query, so neither the period nor the
        // extra filter applies to this page.
        dmProdutos()->CarregaProdutoPosicaoEstoque(codigo);
        grade->SetDataSet(&dmProdutos()->quProdPos);
    } else {
        const bool devolucao = ui_->ckDevolucao->isChecked();
        // A copy, because the product, kinds and dates added below belong to this statement alone
        // and must not remain in the shared filter.
        QVariantMap valores = g_filtro.valores;
        valores.insert("PRODUTO", codigo);
        QString sql;
        const QString de0 = " from ACEM14IT it left join AFVC0901 op on op.COD_OP = it.COD_OP";
        switch (pagina->tipo) {
        case Detalhe::Compras:
            // COD_CLI is matched with the supplier table here and with the customer table for
            // sales; the operation kind decides which partner it means. The value with IPI treats
            // the rate as a percentage and a null rate as 0: 200.00 at 5 gives 210.00.
            sql = "select f.FNOME, it.DATA, " + QuantidadeDetalhe(devolucao) +
                  " as QUNATIDADEPRODUTO, it.VALOR_UNITARIOPRODUTO,"
                  " it.VALOR_UNITARIOPRODUTO * (1 + coalesce(it.IPI_ITEM, 0) / 100) as ValorUnitarioComIPI,"
                  " it.DOCUMENTO as DOC, it.*" +
                  de0 + " left join AUGC0501 f on f.FCOD = it.COD_CLI" + kComuns + " and op.TIPO_OP = '5'";
            break;
        case Detalhe::Saidas: {
            QStringList tipos;
            if (!LeListaAspas(ui_->edTiposOp->text(), tipos))
                MostraAviso("Lista inválida: informe os valores entre aspas simples, separados por vírgula.", true);
            // The same default kinds as in the monthly search, so that the list and the sales
            // table cover the same operations when the field is blank. Change both together.
            if (tipos.isEmpty())
                tipos = QStringList{"1", "2", "4", "7"};
            sql = "select c.NOME, it.DATA, " + QuantidadeDetalhe(devolucao) +
                  " as QUNATIDADEPRODUTO, op.DESC_OP_NF, it.VALOR_UNITARIOPRODUTO, it.DOCUMENTO" + de0 +
                  " left join AUGC0301 c on c.CODIGO_CLIENTE = it.COD_CLI" + kComuns + " and op.TIPO_OP in (" +
                  ParametrosDaLista("TIPO", tipos, valores) + ")";
            break;
        }
        case Detalhe::Consignacao:
            // Consignments go either way, so both partner tables are joined and the case picks the
            // name: the supplier's for kind 'A', the customer's for 'B'.
            sql = "select case when op.TIPO_OP = 'A' then f.FNOME else c.NOME end as NOME, it.DATA,"
                  " it.QUNATIDADEPRODUTO, op.DESC_OP_NF, op.TIPO_OP, it.VALOR_UNITARIOPRODUTO, it.DOCUMENTO" +
                  de0 + " left join AUGC0501 f on f.FCOD = it.COD_CLI"
                        " left join AUGC0301 c on c.CODIGO_CLIENTE = it.COD_CLI" +
                  kComuns + " and op.TIPO_OP in ('A', 'B')";
            break;
        case Detalhe::OC:
            // Lists what is still due: orders with BAIXADO 'O' and items whose ordered quantity
            // exceeds the received one. With 100 ordered and 100 received the item disappears;
            // with 40 received it stays, showing the ordered 100.
            sql = "select oc.NUMERO_PEDIDO, oi.DATA_RECEBIMENTO, oi.ENTREGA, oc.DATA_EMISSAO, oi.VALOR_UNITARIO,"
                  " oi.QUANTIDADE, oi.VALOR_UNITARIO * (1 + coalesce(oi.IPI, 0) / 100) as VALORCOMIPI"
                  " from ACOC80IT oi join ACOC8001 oc on oc.NUMERO_PEDIDO = oi.NUMERO_PEDIDO"
                  " where oi.CODIGO = :PRODUTO and coalesce(oi.QUANTIDADE, 0) > coalesce(oi.QUANTIDADE_RECEBIDA, 0)"
                  " and oc.BAIXADO = 'O'";
            // Replaces the map instead of adding to it, since this statement has no alias it and
            // takes neither the series nor the branch filter.
            valores = {{"PRODUTO", codigo}};
            break;
        default:
            break;
        }
        if (pagina->tipo == Detalhe::OC) {
            Periodo(sql, valores, "oc.DATA_EMISSAO", de, ate);
            sql += " order by oc.DATA_EMISSAO";
        } else {
            Periodo(sql, valores, "it.DATA", de, ate);
            sql += filtroAdicional;
            // With returns taken off, an item that came back completely is left out: 5 sold and 5
            // returned is not listed, 5 sold and 3 returned is listed with 2. Consignments show
            // the full quantity, so the condition does not apply to them.
            if (devolucao && pagina->tipo != Detalhe::Consignacao)
                sql += " and it.QUNATIDADEPRODUTO <> " + Devolvido("QUNATIDADEPRODUTO");
            sql += " order by it.DATA, it.DOCUMENTO, it.SEQUENCIA";
        }
        q.SetSQLText(sql);
        VinculaAnalise(q, valores);
        Log("[TfmProdutoAnalise.quTmp]", sql);
        // The parameters are bound before opening, and the field masks follow because the fields
        // are known once the query is open. The grid is attached last, to a result that is
        // complete.
        q.Open();
        dmGlobal->SetaMascaraField(q);
        grade->SetDataSet(&q);
    }
    ui::ColumnsUpdate lote(*grade);
    // The columns are rebuilt from the page table at each search, for the stock page as well, so
    // titles and colours do not depend on what was shown before.
    grade->ClearColumns();
    for (const ColunaDetalhe& c : pagina->colunas) {
        ui::GridColumn& col = grade->AddColumn(c.campo, c.titulo);
        col.ReadOnly = true;
        col.TitleColor = pagina->cor;
        col.TitleFontColor = Qt::white;
        QFont fonte = grade->font();
        fonte.setBold(true);
        col.TitleFont = fonte;
        col.TitleParentFont = false;
    }
}

// ---- the search

void TfmProdutoAnalise::bbPesquisarClick()
{
    PesquisarAnaliseProduto(ui_->edCodProd->text().trimmed(), ui_->edDe->text(), ui_->edAte->text());
}

void TfmProdutoAnalise::PesquisarAnaliseProduto(const QString& codigo, const QString& sDe, const QString& sAte)
{
    TraceScope t("TfmProdutoAnalise.PesquisarAnaliseProduto");
    if (codigo.isEmpty())
        MostraAviso("Selecione um produto válido", true);
    // Unreadable dates or lists stop before anything is searched.
    const QDate de = DataDoPeriodo(sDe), ate = DataDoPeriodo(sAte);
    QStringList tiposVenda;
    if (!LeListaAspas(ui_->edTiposOp->text(), tiposVenda))
        MostraAviso("Lista inválida: informe os valores entre aspas simples, separados por vírgula.", true);
    if (tiposVenda.isEmpty())
        tiposVenda = QStringList{"1", "2", "4", "7"};
    // Must precede the detail page and the monthly statements: both use the returned text together
    // with the values this call leaves in g_filtro.
    const QString filtro = VerificaFiltroAdicional();

    TdmProdutos& p = *dmProdutos();
    p.CarregarProduto(codigo);
    // Closes the product query however the method is left, including an exception in one of the
    // later searches. The module is asked for again because it may be gone by then.
    struct FechaProduto {
        ~FechaProduto()
        {
            if (dmProdutos())
                dmProdutos()->quProdutos.Close();
        }
    } fechaProduto;
    const QDate hoje = QDate::currentDate();
    MostraNumero(ui_->edEstoqueAtual,
                 dmFiscal()->PosicaoEstoquePassado(codigo, hoje, false, "", false, false, false, ""));
    // These two figures come from the product record just loaded, so they have to be read before
    // the guard closes it.
    MostraNumero(ui_->edEstoqueMinimo, p.quProdutos.FieldByName("ESTOQUE_MINIMO").AsFloat());
    MostraNumero(ui_->edReservado, p.quProdutos.FieldByName("QTDE_PRODUCAO").AsFloat());
    // The quantity still to arrive: 100 ordered and 40 received in an open order add 60. Typed
    // period, series and branch do not narrow this figure.
    MostraNumero(ui_->edQuantidadeOC,
                 Numero("select coalesce(sum(coalesce(oi.QUANTIDADE, 0) - coalesce(oi.QUANTIDADE_RECEBIDA, 0)), 0)"
                        " from ACOC80IT oi join ACOC8001 oc on oc.NUMERO_PEDIDO = oi.NUMERO_PEDIDO"
                        " where oi.CODIGO = :PRODUTO and oc.BAIXADO = 'O'",
                        {{"PRODUTO", codigo}}));
    // the branch condition names the item as the consumption's statement does
    QString condicaoFilial;
    // A separate condition from g_filtro, with the values written in as literals, because it is
    // handed to another module's statement, where this unit binds no parameters.
    if (!ui_->edFilial->text().trimmed().isEmpty())
        condicaoFilial += " and It.MELOCAL = " + StrToSQL(ui_->edFilial->text().trimmed());
    if (!ui_->edLocal->text().trimmed().isEmpty())
        condicaoFilial += " and It.LECODIGO = " + StrToSQL(ui_->edLocal->text().trimmed());
    const bool devolucao = ui_->ckDevolucao->isChecked();
    MostraNumero(ui_->edConsumoMedio,
                 dmFiscal()->CalculaQuantidadeEstimada(codigo, de.isValid() ? de.toString("dd/MM/yyyy") : QString(),
                                                       ate.isValid() ? ate.toString("dd/MM/yyyy") : QString(), 30, 0,
                                                       false, false, false, false, false, condicaoFilial, false, false,
                                                       false, devolucao, false));
    // A new search returns to the purchases page. The signals are held back because the next call
    // searches that page explicitly; letting the change through would run the query twice.
    ui_->pcDetalhe->blockSignals(true);
    ui_->pcDetalhe->setCurrentWidget(ui_->tsCompras);
    ui_->pcDetalhe->blockSignals(false);
    VerificaPesquisaAnalitica(codigo, sDe, sAte, filtro);

    // the monthly columns
    d->tresAnos = ui_->ck3Anos->isChecked();
    for (ui::DBGrid* g : {ui_->dbgdSintetico, ui_->dbgdSinteticoCompra}) {
        ui::ColumnsUpdate lote(*g);
        g->ClearColumns();
        g->AddColumn("Data", "Periodo", 80);
        // The year titles count back from today: in 2024 the columns read 2022, 2023 and 2024, the
        // first one when three years are asked for. They match the month shifts of -24 and -12
        // used when loading.
        if (d->tresAnos)
            g->AddColumn("Valor3ano", QString::number(hoje.addMonths(-24).year()), 55);
        g->AddColumn("ValorAnterior", QString::number(hoje.addMonths(-12).year()), 55);
        g->AddColumn("ValorAtual", QString::number(hoje.year()), 55);
        for (int i = 0; i < g->ColumnCount(); ++i) {
            g->Columns(i).TitleColor = QColor(0, 0, 128);
            g->Columns(i).TitleFontColor = Qt::white;
        }
    }
    // The groups grow for the extra year column and their grids stay 8 narrower, 299 or 222. The
    // call to ckCompraClick below then moves the purchases group and the chart to fit.
    const int largura = d->tresAnos ? 307 : 230;
    for (QWidget* gr : {static_cast<QWidget*>(ui_->gbVenda), static_cast<QWidget*>(ui_->gbCompra)}) {
        gr->resize(largura, gr->height());
        for (auto* g : gr->findChildren<ui::DBGrid*>())
            g->resize(largura - 8, g->height());
    }
    ckCompraClick();

    cdsSintetico.EmptyTable();
    cdsSinteticoCompra.EmptyTable();
    ui::BusyCursor ampulheta;
    cdsSintetico.DisableControls();
    cdsSinteticoCompra.DisableControls();
    // Runs at the end and also when a query throws; without it the grids would stay frozen. The
    // current month is located before the controls are enabled, so the grids do not follow the
    // scan row by row.
    struct Finaliza {
        TfmProdutoAnalise* f;
        ~Finaliza()
        {
            f->PosicionaMesAtual();
            f->cdsSintetico.EnableControls();
            f->cdsSinteticoCompra.EnableControls();
        }
    } finaliza{this};

    // Returns the position of the checked button among the group's radio buttons, which is the row
    // of kMedidas; with none checked it falls back to 0, the quantity.
    auto medida = [](QWidget* grupo) {
        const auto radios = grupo->findChildren<QRadioButton*>();
        for (int i = 0; i < radios.size(); ++i)
            if (radios[i]->isChecked())
                return i;
        return 0;
    };
    QVariantMap base = g_filtro.valores;
    base.insert("PRODUTO", codigo);
    // The sales statement needs the kind parameters in addition; the purchases statement has its
    // kind fixed in the text and works with the plain map.
    QVariantMap comTipos = base;
    const QString inVenda = ParametrosDaLista("TIPO", tiposVenda, comTipos);
    const QString sqlVenda = SqlMensal(ExpressaoMedida(medida(ui_->rgCalculo), devolucao),
                                       "op.TIPO_OP in (" + inVenda + ")", filtro);
    const QString sqlCompra = SqlMensal(ExpressaoMedida(medida(ui_->rgCalculoCompra), devolucao), "op.TIPO_OP = '5'", filtro);
    // One query per cell, with the map copied so that the month's limits do not leak into the next
    // cell. March runs from 1 March inclusive to 1 April exclusive, matching the comparison in
    // SqlMensal.
    auto celula = [&](const QString& sql, const QVariantMap& v, const QDate& mes) {
        QVariantMap valores = v;
        valores.insert("DE", QDateTime(mes, QTime(0, 0)));
        valores.insert("ATE", QDateTime(mes.addMonths(1), QTime(0, 0)));
        return Numero(sql, valores);
    };
    // The rows run from January to December of the present year, whatever period was typed; that
    // period affects the detail list and the average consumption. Loading takes 12 x 2 x 2 = 48
    // queries, or 72 with the third year, so extra work per cell is felt quickly.
    const QDate inicio(hoje.year(), 1, 1);
    for (int m = 0; m < 12; ++m) {
        const QDate mes = inicio.addMonths(m);
        for (db::MemTable* tab : {&cdsSintetico, &cdsSinteticoCompra}) {
            const bool venda = tab == &cdsSintetico;
            const QString& sql = venda ? sqlVenda : sqlCompra;
            const QVariantMap& v = venda ? comTipos : base;
            tab->Append();
            tab->FieldByName("Data").SetAsDate(mes);
            tab->FieldByName("Periodo").SetAsString(NomeMes(mes));
            tab->FieldByName("ValorAtual").SetAsFloat(celula(sql, v, mes));
            tab->FieldByName("ValorAnterior").SetAsFloat(celula(sql, v, mes.addMonths(-12)));
            if (d->tresAnos)
                tab->FieldByName("Valor3ano").SetAsFloat(celula(sql, v, mes.addMonths(-24)));
            tab->Post();
        }
    }
    // Reads the rows just posted, so it has to come after the loop.
    AtualizaGrafico();
    ui_->chGrafico->setVisible(!ui_->ckOcultarGrafico->isChecked());
}

void TfmProdutoAnalise::PosicionaMesAtual()
{
    const QString mes = NomeMes(QDate::currentDate());
    for (db::MemTable* t : {&cdsSintetico, &cdsSinteticoCompra}) {
        if (!t->Active())
            continue;
        // Stops on the row whose name equals the present month's and leaves the cursor there. If
        // the loading broke off before that month was added, the scan runs to the end of the
        // table.
        for (t->First(); !t->Eof(); t->Next())
            if (t->FieldByName("Periodo").AsString().compare(mes, Qt::CaseInsensitive) == 0)
                break;
    }
}

// ---- the chart

void TfmProdutoAnalise::MontaGrafico()
{
    auto* grafico = new QChart();
    grafico->setTitle("Gráfico de Vendas Por Período");
    QFont fonte = grafico->titleFont();
    fonte.setBold(true);
    fonte.setItalic(true);
    grafico->setTitleFont(fonte);
    grafico->setTitleBrush(QBrush(Qt::blue));
    grafico->legend()->hide();
    // The axes must be added to the chart before a series can be attached to them, and the series
    // must be in the chart as well, which fixes the order of the steps below.
    d->eixoX = new QBarCategoryAxis(grafico);
    d->eixoY = new QValueAxis(grafico);
    d->eixoY->setLabelFormat("%.2f");
    grafico->addAxis(d->eixoX, Qt::AlignBottom);
    grafico->addAxis(d->eixoY, Qt::AlignLeft);
    const QColor cores[3] = {Qt::red, QColor(0, 128, 255), Qt::yellow};
    for (int i = 0; i < 3; ++i) {
        d->series[i] = new QLineSeries(grafico);
        d->series[i]->setColor(cores[i]);
        grafico->addSeries(d->series[i]);
        d->series[i]->attachAxis(d->eixoX);
        d->series[i]->attachAxis(d->eixoY);
    }
    // The chart view takes ownership of the chart, and with it of the axes, series and labels.
    ui_->chGrafico->setChart(grafico);
    ui_->chGrafico->setRenderHint(QPainter::Antialiasing);
    // the point labels follow the plot area
    QObject::connect(grafico, &QChart::plotAreaChanged, this, [this] { PosicionaRotulos(); });
}

void TfmProdutoAnalise::AtualizaGrafico()
{
    QChart* grafico = ui_->chGrafico->chart();
    if (!grafico)
        return;
    const char* campos[3] = {"ValorAtual", "ValorAnterior", "Valor3ano"};
    QStringList meses;
    QList<QList<QPointF>> pontos(3);
    double maior = 0;
    if (cdsSintetico.Active()) {
        // The scan moves the table's cursor, so the row is remembered and restored afterwards.
        const db::Bookmark marca = cdsSintetico.GetBookmark();
        int x = 0;
        // The running number x is the category's position on the month axis, so the points need
        // the same order as the names appended to it.
        for (cdsSintetico.First(); !cdsSintetico.Eof(); cdsSintetico.Next(), ++x) {
            meses << cdsSintetico.FieldByName("Periodo").AsString();
            for (int s = 0; s < 3; ++s) {
                const double v = cdsSintetico.FieldByName(campos[s]).AsFloat();
                pontos[s] << QPointF(x, v);
                maior = std::max(maior, v);
            }
        }
        if (marca)
            cdsSintetico.GotoBookmark(marca);
    }
    d->eixoX->clear();
    d->eixoX->append(meses);
    // Leaves 15 percent above the highest point for its label: a maximum of 200 gives an axis up
    // to 230. If no value is above zero the axis goes to 1, because a range from 0 to 0 could not
    // be drawn.
    d->eixoY->setRange(0, maior > 0 ? maior * 1.15 : 1);
    // The labels belong to the previous data. Deleting an item also takes it out of the scene, and
    // the list is cleared straight away so that PosicionaRotulos cannot meet a dead pointer.
    for (auto* r : d->rotulos)
        delete r;
    d->rotulos.clear();
    d->textos.clear();
    for (int s = 0; s < 3; ++s) {
        const bool visivel = s < 2 || d->tresAnos;
        d->series[s]->replace(visivel ? pontos[s] : QList<QPointF>{});
        d->series[s]->setVisible(visivel);
        QStringList textos;
        if (visivel) {
            double total = 0;
            for (const QPointF& p : pontos[s])
                total += p.y();
            for (const QPointF& p : pontos[s]) {
                // The month's share of its own year's total, not of the years together: 50 out of
                // 200 gives "25,00 %". A total of zero would divide by zero, so the share is then
                // 0.
                const double pct = total != 0 ? p.y() / total * 100 : 0;
                // "##0.00 %"
                const QString texto = ptBR.toString(pct, 'f', 2) + " %";
                textos << texto;
                auto* r = new QGraphicsSimpleTextItem(texto, grafico);
                r->setBrush(d->series[s]->color().darker(130));
                QFont f = r->font();
                f.setPointSize(7);
                r->setFont(f);
                // The label carries its data point and series index, from which PosicionaRotulos
                // works out its place again whenever the plot area changes.
                r->setData(0, p);
                r->setData(1, s);
                d->rotulos.push_back(r);
            }
        }
        // A hidden series adds an empty list, so the outer index remains the series number.
        d->textos << textos;
    }
    PosicionaRotulos();
}

void TfmProdutoAnalise::PosicionaRotulos()
{
    QChart* grafico = ui_->chGrafico->chart();
    // Converts the stored value point to chart coordinates with the present axes, then shifts the
    // text 12 to the left and 14 up so that it sits above the point.
    for (auto* r : d->rotulos)
        r->setPos(grafico->mapToPosition(r->data(0).toPointF(), d->series[r->data(1).toInt()]) + QPointF(-12, -14));
}

QList<QStringList> TfmProdutoAnalise::RotulosGrafico() const { return d->textos; }
QChart* TfmProdutoAnalise::Grafico() const { return ui_->chGrafico->chart(); }

// Prints the chart in landscape and returns the path of the PDF if one was written, or an empty
// text if it went to a printer.
QString TfmProdutoAnalise::bbRelClick()
{
    ui::BusyCursor ampulheta;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName("Gráfico de Vendas Por Período");
    impressora.setPageOrientation(QPageLayout::Landscape);
    QString pdf;
    // Without an installed printer the same drawing goes to a PDF. The folder comes from a
    // setting, with a default below the data folder, and is created if needed; the time in the
    // file name, down to the second, keeps successive prints apart.
    if (os::PrinterNames().isEmpty()) {
        const QString pasta = os::ReadSettingString("Relatorios/PastaImpressao", os::DataFolder() + "/Impressoes/");
        QDir().mkpath(pasta);
        pdf = QDir(pasta).filePath("GraficoVendas_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + ".pdf");
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
    }
    QPainter pintor;
    if (!pintor.begin(&impressora))
        MostraErro("Não foi possível imprimir em " + impressora.printerName() + ".");
    ui_->chGrafico->render(&pintor);
    // Ending the painter completes the document, so it must happen before the user is told that
    // the file was written.
    pintor.end();
    if (!pdf.isEmpty())
        ui::interaction().Message(ui::MessageKind::Information,
                                  QString("Nenhuma impressora instalada. O relatório foi gravado em %1.").arg(pdf));
    return pdf;
}

void TfmProdutoAnalise::bbVisualizaClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog previa(&impressora, this);
    // The dialog asks for the drawing whenever it has to build its pages, for example after a
    // change of page layout. The painter is local to the handler, so it is finished before the
    // preview shows the result.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter pintor(p);
        ui_->chGrafico->render(&pintor);
    });
    previa.exec();
}

void SelecionaAnaliseProduto(const QString& codigo, const QString& de, const QString& ate)
{
    TraceScope t("SelecionaAnaliseProduto");
    if (codigo.trimmed().isEmpty())
        MostraAviso("Selecione um produto válido!", true);
    // An open window is reused with the new product. Otherwise the registered creator runs and
    // sets fmProdutoAnalise, which the following lines rely on.
    if (!fmProdutoAnalise)
        AbrirJanelaModulo("TfmProdutoAnalise", ModoJanela::PrimeiroUso, "Análise de Movimentação");
    TfmProdutoAnalise& f = *fmProdutoAnalise;
    auto& u = f.Tela();
    // Setting the text from code does not fire editingFinished, so edCodProdExit does not run and
    // the description has to be filled in here.
    u.edCodProd->setText(codigo.trimmed());
    u.edDescProd->setText(dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", "where CODIGO = " + StrToSQL(codigo.trimmed())));
    u.edDe->SetDate(TextoParaData(de));
    u.edAte->SetDate(TextoParaData(ate));
    // The fields are filled before the window is shown, and the search comes last because it reads
    // its code and period from those fields.
    f.Show();
    f.bbPesquisarClick();
}

QString InstrucaoMensalAnalise(int medida, bool devolucao, const QString& tipos, const QString& filtro)
{
    // Gives callers outside this unit the statement the search itself uses, so tipos must be a
    // bare condition and filtro, if not empty, must begin with " and ".
    return SqlMensal(ExpressaoMedida(medida, devolucao), tipos, filtro);
}
