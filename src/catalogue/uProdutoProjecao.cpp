/*
 * Grades products on an ABC curve by their share of sales and projects future sales along a
 * least-squares line. The current tab decides which of the two searches runs and which grid is
 * printed. Both searches take most of their filters from CondicoesComuns, aggregate the sale items
 * in SQL, pass the figures to a plain function that knows nothing of the database, and refill an
 * in-memory table that feeds the grid. Updating the register works from the rows the last ABC
 * search left in cdsABC, so that search has to come first.
 */
#include "catalogue/uProdutoProjecao.h"
#include "ui_uProdutoProjecao.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uRelatorio.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <map>

TfmProdutoProjecao* fmProdutoProjecao = nullptr;

namespace {

// The initialiser runs for its effect, registering the window under its class name before the
// program needs it. The constructor mentions the constant so that it counts as used.
const bool prjRegistrada = [] {
    RegistrarJanelaModulo("TfmProdutoProjecao", fmProdutoProjecao);
    return true;
}();

struct prjPeriodicidade {
    const char* texto;
    Periodicidade p;
};
// The enum value travels as the data of the combo item, so the captions and their order can change
// without touching the search that reads it back.
const prjPeriodicidade prjPeriodicidades[] = {{"Diário", Periodicidade::Diario},       {"Semanal", Periodicidade::Semanal},
                                              {"Mensal", Periodicidade::Mensal},       {"Bimestral", Periodicidade::Bimestral},
                                              {"Trimestral", Periodicidade::Trimestral}, {"Semestral", Periodicidade::Semestral}};
// The searches compare these captions literally, so a changed text here has to be changed in
// PesquisarCurvaABC and PesquisarMinimoQuadrado too.
const char* const prjFatores[] = {"Quantidade", "Vendas", "Valor Total"};
// The first character is the code compared with COM_FAB_S_FS; the rest is only for the reader. A
// new entry must therefore begin with its one-character code.
const char* const prjOrigens[] = {"1 - MATÉRIA PRIMA COMPRADA", "2 - PRODUTO ACABADO PRODUZIDO", "3 - MATÉRIA PRIMA PRODUZIDA",
                                  "4 - PRODUTO ACABADO COMPRADO", "5 - CONTROLES FÍSICOS", "6 - OUTROS", "7 - SERVIÇO",
                                  "8 - ATIVO IMOBILIZADO", "9 - EMBALAGEM", "A - PRODUTO EM PROCESSO"};
const char* const prjLimites[] = {"edCurvaA", "edCurvaB", "edCurvaC", "edCurvaD", "edCurvaE"};
// Paired by index with prjLimites. Each figure is the share of its own class and not a running
// total: 70, 20 and 10 together make the whole, and the zeros leave D and E out.
const double prjLimitesPadrao[] = {70, 20, 10, 0, 0};

struct prjCampo {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
};
const prjCampo prjCamposABC[] = {
    {"CODIGO", db::FieldType::ftString, 11, "Código"},         {"DESCRICAO", db::FieldType::ftString, 50, "Descrição"},
    {"PRECOMEDIO", db::FieldType::ftFloat, 0, "Preço Médio Venda"}, {"QTDETOTAL", db::FieldType::ftFloat, 0, "Quantidade"},
    {"VALORTOTAL", db::FieldType::ftFloat, 0, "Valor Total "},  {"PERC", db::FieldType::ftFloat, 0, "%"},
    {"ACUMULADO", db::FieldType::ftFloat, 0, "% Acumulado"},    {"CURVA", db::FieldType::ftString, 1, "Curva"},
    {"NUMEROVENDAS", db::FieldType::ftInteger, 0, "Vendas"},   {"PRESTOQUE", db::FieldType::ftFloat, 0, "Estoque"},
    {"PRDESCRICAOCOMERCIAL", db::FieldType::ftString, 100, "Descrição Comercial"},
    {"PRCOMPLEMENTO", db::FieldType::ftString, 30, "Complemento"}, {"PRPRECOVENDA", db::FieldType::ftFloat, 0, "Preço Venda"},
    {"PRPRECOCUSTO", db::FieldType::ftFloat, 0, "Preço Custo"}, {"PRCMV", db::FieldType::ftFloat, 0, "CMV"},
    {"PRABCCADASTRO", db::FieldType::ftString, 1, "Curva Cadastro"},
    {"PRCODIGOFORNECEDOR", db::FieldType::ftString, 30, "Código Fornecedor"},
};
// Two columns carry the same label: "Projetado" is the projected amount, while "mqProjetado" is
// the "S" or "N" mark that the grid colouring tests.
const prjCampo prjCamposMinQuad[] = {
    {"mqPeriodo", db::FieldType::ftString, 10, "Período"}, {"X", db::FieldType::ftInteger, 0, "Sequência (X)"},
    {"Y", db::FieldType::ftFloat, 0, "Vendas (Y)"},        {"XY", db::FieldType::ftFloat, 0, "XY"},
    {"X2", db::FieldType::ftFloat, 0, "X²"},               {"YC", db::FieldType::ftFloat, 0, "Yc"},
    {"YYC", db::FieldType::ftFloat, 0, "Y/Yc"},            {"Projetado", db::FieldType::ftFloat, 0, "Projetado"},
    {"mqProjetado", db::FieldType::ftString, 1, "Projetado"},
};

// Has to run before CreateDataSet, which builds the table from the fields declared here. Only
// float columns get the two-decimal display format.
void prjDeclara(db::MemTable& t, const prjCampo* campos, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        db::Field& f = t.AddField(campos[i].nome, campos[i].tipo, campos[i].tamanho);
        f.DisplayLabel = QString::fromUtf8(campos[i].rotulo);
        if (campos[i].tipo == db::FieldType::ftFloat)
            f.DisplayFormat = "###,###,##0.00";
    }
}

// The date one period later. QDate cuts a day that the target month lacks, so in a common year
// 31/01 plus one month is 28/02, and stepping on from there gives 28/03.
QDate prjPasso(const QDate& d, Periodicidade p)
{
    switch (p) {
    case Periodicidade::Diario: return d.addDays(1);
    case Periodicidade::Semanal: return d.addDays(7);
    case Periodicidade::Mensal: return d.addMonths(1);
    case Periodicidade::Bimestral: return d.addMonths(2);
    case Periodicidade::Trimestral: return d.addMonths(3);
    case Periodicidade::Semestral: return d.addMonths(6);
    }
    return d;
}

// Packs year and month into one number, March 2024 becoming 202403, so that one equality test
// compares both.
int prjAnoMes(const QDate& d) { return d.year() * 100 + d.month(); }

// Whether the date closes the period that began at inicio.
bool prjFecha(const QDate& d, const QDate& inicio, Periodicidade p)
{
    switch (p) {
    case Periodicidade::Diario: return d != inicio;
    // A week is counted from the first sale date of the period and not from a fixed weekday: a
    // period begun on the 1st is closed by a sale on the 8th or later.
    case Periodicidade::Semanal: return inicio.daysTo(d) >= 7;
    // a month is its year and month: two Januaries are two periods
    case Periodicidade::Mensal: return prjAnoMes(d) != prjAnoMes(inicio);
    case Periodicidade::Bimestral: return prjAnoMes(d) - prjAnoMes(inicio) >= 2;
    case Periodicidade::Trimestral: return prjAnoMes(d) - prjAnoMes(inicio) >= 3;
    case Periodicidade::Semestral: return prjAnoMes(d) - prjAnoMes(inicio) >= 6;
    }
    return true;
}

// Uses Brazilian separators whatever the system locale: 1234.5 becomes "1.234,50".
QString prjNumero(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

} // namespace

// Fills in the running share and the class of each row, in the order received. With limits 70, 20,
// 10 and shares 50, 25, 15, 6, 4 the classes are A, A, B, B, C and the running shares 50, 75, 90,
// 96, 100. The row that crosses a limit still belongs to the class it closes.
void ClassificaCurvaABC(std::vector<LinhaCurvaABC>& bloco, double la, double lb, double lc, double ld, double le)
{
    // R runs over the whole block and is what the row shows, while S restarts whenever a class
    // closes, so each limit is measured against its own class.
    double R = 0, S = 0;
    bool fechadoA = false, fechadoB = false, fechadoC = false, fechadoD = false;
    for (LinhaCurvaABC& l : bloco) {
        S += l.perc;
        R += l.perc;
        l.acumulado = R;
        // A class goes on taking rows until its flag says it was closed, even when its limit is
        // far off. D and E take part only with a limit above zero; without them the remaining rows
        // fall to C.
        if (la <= S || !fechadoA)
            l.curva = "A";
        else if (lb < S || !fechadoB)
            l.curva = "B";
        else if (lc < S || !fechadoC)
            l.curva = "C";
        else if (ld > 0 && (ld <= S || !fechadoD))
            l.curva = "D";
        else if (le > 0)
            l.curva = "E";
        else
            l.curva = "C";
        // Closing needs the sum to pass the limit, not just reach it: at exactly 70 the next row
        // is still an A. The flag and the reset go together, as the next class must start counting
        // from zero.
        if (l.curva == "A" && S > la && la > 0) {
            S = 0;
            fechadoA = true;
        } else if (l.curva == "B" && S > lb && lb > 0) {
            S = 0;
            fechadoB = true;
        } else if (l.curva == "C" && S > lc && lc > 0) {
            S = 0;
            fechadoC = true;
        } else if (l.curva == "D" && S > ld && ld > 0) {
            S = 0;
            fechadoD = true;
        } else if (l.curva == "E" && S > le && le > 0) {
            S = 0;
        }
    }
}

// Groups the daily totals into periods, fits a straight line through them and appends the
// projected periods. The dates must come in ascending order, because a period is closed as soon as
// a later date falls outside it.
std::vector<LinhaMinimoQuadrado> MinimoQuadrado(const std::vector<std::pair<QDate, double>>& diarios, Periodicidade p,
                                                int projetar)
{
    std::vector<LinhaMinimoQuadrado> r;
    // Without any sales there is no line to fit and no date to project from; past this point at
    // least one period exists, so n can't be zero.
    if (diarios.empty())
        return r;
    QDate inicio = diarios.front().first;
    double soma = 0;
    // Turns the running sum into a row, numbered from 1. The label it receives is the date at
    // which the next period starts, so January sales closed by a sale on 05/02 are labelled 05/02.
    auto fecha = [&](const QDate& rotulo) {
        LinhaMinimoQuadrado l;
        l.x = int(r.size()) + 1;
        l.y = soma;
        l.periodo = rotulo;
        l.x2 = double(l.x) * l.x;
        l.xy = l.x * l.y;
        r.push_back(l);
        soma = 0;
    };
    for (const auto& [data, valor] : diarios) {
        // The period is closed before the value is added, so the sale that closes it counts in the
        // new one. Periods without sales produce no row, and x numbers those that had some.
        if (prjFecha(data, inicio, p)) {
            fecha(data);
            inicio = data;
        }
        soma += valor;
    }
    // The loop closes a period only when a later one begins, so the last one is closed here,
    // labelled one step after its start.
    fecha(prjPasso(inicio, p));
    const double n = double(r.size());
    double sx = 0, sy = 0, sxy = 0, sx2 = 0;
    for (const LinhaMinimoQuadrado& l : r) {
        sx += l.x;
        sy += l.y;
        sxy += l.xy;
        sx2 += l.x2;
    }
    const double media = sx / n;
    // Zero when there is a single period, where x and its mean are both 1. The slope is then 0 and
    // the line stays flat at that period's value.
    const double divisor = sx2 - sx * media;
    // Slope and intercept by least squares. Sales of 10, 20, 30 give sx 6, sy 60, sxy 140, sx2 14
    // and a mean x of 2, so b = (140 - 120) / 2 = 10 and a = 0; the fourth period is projected at
    // 40.
    const double b = divisor == 0 ? 0 : (sxy - sy * media) / divisor;
    const double a = (sy - b * sx) / n;
    for (LinhaMinimoQuadrado& l : r) {
        l.yc = l.x * b + a;
        l.yyc = l.yc == 0 ? 0 : l.y / l.yc;
    }
    QDate data = r.back().periodo;
    // The projected rows continue both the numbering and the dates of the last real period. They
    // have no sale to compare with the line, so their ratio is simply set to 1.
    for (int i = 0; i < projetar; ++i) {
        data = prjPasso(data, p);
        LinhaMinimoQuadrado l;
        l.ehProjetado = true;
        l.periodo = data;
        l.x = int(r.size()) + 1;
        l.projetado = l.yc = l.x * b + a;
        l.yyc = 1;
        l.x2 = double(l.x) * l.x;
        l.xy = l.x * (l.x * b + a);
        r.push_back(l);
    }
    return r;
}

TfmProdutoProjecao::TfmProdutoProjecao(QWidget* parent)
    : ui::Form("fmProdutoProjecao", parent), cdsABC("cdsABC"), cdsMinQuad("cdsMinQuad"), quCampos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCampos"),
      ui_(std::make_unique<Ui::TfmProdutoProjecao>())
{
    (void)prjRegistrada;
    ui_->setupUi(this);
    setObjectName("fmProdutoProjecao");
    SetCaption("Projeção de Estoques");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->btPesquisar;
    for (const prjPeriodicidade& p : prjPeriodicidades)
        ui_->cbPeridiocidade->addItem(QString::fromUtf8(p.texto), int(p.p));
    for (const char* f : prjFatores)
        ui_->cbFator->addItem(QString::fromUtf8(f));
    // No factor is preselected. Left so, the ABC search orders by total value and the projection
    // measures quantities.
    ui_->cbFator->setCurrentIndex(-1);
    // The blank first item stands for no filter, which is why CondicoesComuns looks for an index
    // above 0.
    ui_->cbOrigem->addItem(QString());
    for (const char* o : prjOrigens)
        ui_->cbOrigem->addItem(QString::fromUtf8(o));
    for (int i = 0; i < 5; ++i) {
        // The result is used without a test, so the names in prjLimites must match number boxes in
        // the form; PesquisarCurvaABC depends on them too.
        auto* e = findChild<ui::NumberEdit*>(prjLimites[i]);
        e->DisplayFormat = " ,0.00";
        e->SetValue(prjLimitesPadrao[i]);
    }
    // Quotes and blanks are for readability only: PesquisarCurvaABC strips them and binds each
    // type as a parameter.
    ui_->edTipoOp->setText("'1', '2', '3', '4', '6', '7', '8', '9', 'B'");
    prjDeclara(cdsABC, prjCamposABC, std::size(prjCamposABC));
    prjDeclara(cdsMinQuad, prjCamposMinQuad, std::size(prjCamposMinQuad));
    cdsABC.CreateDataSet();
    cdsMinQuad.CreateDataSet();
    BindFields({&cdsABC, &cdsMinQuad});
    // the product table's fields, by their labels
    quCampos.SetSQLText("select * from ACEC1101 where 1 = 0");
    quCampos.Open();
    dmGlobal->SetaMascaraField(quCampos);
    for (QComboBox* c : {ui_->cbCampos, ui_->cbQuebra}) {
        CarregaCamposTabela(&quCampos, c);
        // The blank item moves the fields down by one, so item 1 is field 0; the searches subtract
        // 1 from the index and treat a negative result as nothing chosen.
        c->insertItem(0, QString());
        c->setCurrentIndex(0);
    }
    for (ui::DBGrid* g : {ui_->dbgdABC, ui_->dbgdMinQuad}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        SalvarConfiguracaoDBGrid(*g, true);
        g->OnTitleClick = [g](ui::GridColumn& c) {
            // The event hands over the column itself while the sort routine wants its position, so
            // the column is found by comparing addresses.
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
            SalvarConfiguracaoDBGrid(*g, false);
        };
    }
    ui::DBGrid* grade = ui_->dbgdMinQuad;
    grade->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        if (cdsMinQuad.FieldByName("mqProjetado").AsString() == "S")
            s.Background = QColor(196, 225, 255);
    };
    ui_->dbgdABC->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        // A ">" in the code marks the heading row that the search inserts before each break value,
        // not a product.
        if (cdsABC.FieldByName("CODIGO").AsString() == ">") {
            s.Background = QColor(0, 0, 128);
            s.Foreground = Qt::white;
        }
    };
    ui::StatusPanels* barra = StatusBar();
    // PesquisarMinimoQuadrado writes to panels 0 to 3 by index, so all four must exist beforehand.
    for (int i = 0; i < 4; ++i)
        barra->AddPanel(200);
    ui_->pcProjecao->setCurrentWidget(ui_->tsCurvaABC);
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btOK, this, [this] { btOKClick(); });
    ui::OnClick(ui_->btVisualizar, this, [this] { Imprime(true); });
    ui::OnClick(ui_->btImprimir, this, [this] { Imprime(false); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbProduto, this, [this] {
        QString codigo, descricao;
        double c = 0, v = 0, i = 0, p = 0, d = 0;
        if (SelecionaProduto(codigo, descricao, c, v, i, p, d, false)) {
            // The chosen code goes into both ends of the range, which narrows the search to that
            // one product; the group and manufacturer buttons do the same.
            ui_->edProdutoDe->setText(codigo);
            ui_->edProdutoAte->setText(codigo);
        }
    });
    ui::OnClick(ui_->sbGrupo, this, [this] {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, codigo, r2, r3, "CODIGO")) {
            ui_->edGrupoDe->setText(codigo);
            ui_->edGrupoAte->setText(codigo);
        }
    });
    ui::OnClick(ui_->sbFabricante, this, [this] {
        QString codigo, tipo;
        if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
            ui_->edFabricanteDe->setText(codigo);
            ui_->edFabricanteAte->setText(codigo);
        }
    });
}

TfmProdutoProjecao::~TfmProdutoProjecao() = default;

ui::DBGrid& TfmProdutoProjecao::GradeABC() { return *ui_->dbgdABC; }
ui::DBGrid& TfmProdutoProjecao::GradeMinQuad() { return *ui_->dbgdMinQuad; }
QWidget* TfmProdutoProjecao::Campo(const char* nome) { return findChild<QWidget*>(nome); }

void TfmProdutoProjecao::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdABC, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdMinQuad, false);
    action = ui::CloseAction::caFree;
}

// Builds the conditions both searches share, to be appended to an existing where clause whose
// query names the sale items "it" and the products "p". The caller must check valida before using
// the text, since a rejected date leaves its filter out and the search would otherwise cover all
// dates.
QString TfmProdutoProjecao::CondicoesComuns(bool& valida)
{
    TdmGlobal& dm = *dmGlobal;
    valida = true;
    // a date box left blank shows only its separators
    const auto texto = [](QLineEdit* e) {
        const QString t = e->text();
        return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); }) ? t : QString();
    };
    QString c = dm.AdicionaFiltro("it.CODIGOPRODUTO", ui_->edProdutoDe->text(), ui_->edProdutoAte->text(), db::FieldType::ftString, "F") +
                dm.AdicionaFiltro("p.GRUPO", ui_->edGrupoDe->text(), ui_->edGrupoAte->text(), db::FieldType::ftString, "F");
    const QString datas = dm.AdicionaFiltro("it.DATA", texto(ui_->edDataDe), texto(ui_->edDataAte), db::FieldType::ftDate, "F");
    // an invalid date: the builder said "Valor não trata-se de um tipo data" and gave no condition at all
    if (datas.isEmpty() && (!texto(ui_->edDataDe).trimmed().isEmpty() || !texto(ui_->edDataAte).trimmed().isEmpty()))
        valida = false;
    c += datas;
    if (ui_->cbOrigem->currentIndex() > 0)
        c += " and p.COM_FAB_S_FS = " + StrToSQL(ui_->cbOrigem->currentText().left(1));
    if (const int i = ui_->cbCampos->currentIndex() - 1; i >= 0 && i < quCampos.FieldCount() && !ui_->edAlternativo->text().isEmpty()) {
        const db::Field& f = quCampos.Fields(i);
        // Text columns match any part of the content through "containing", which ignores case;
        // other columns need the exact value, with surrounding blanks removed.
        const bool textual = f.DataType == db::FieldType::ftString;
        c += " and p." + f.FieldName + (textual ? " containing " : " = ") +
             (textual ? StrToSQL(ui_->edAlternativo->text()) : StrToSQL(ui_->edAlternativo->text().trimmed()));
    }
    return c;
}

void TfmProdutoProjecao::btPesquisarClick()
{
    if (ui_->pcProjecao->currentWidget() == ui_->tsCurvaABC)
        PesquisarCurvaABC();
    else
        PesquisarMinimoQuadrado();
}

void TfmProdutoProjecao::PesquisarCurvaABC()
{
    TraceScope t("[TfmProdutoProjecao.GerarCurvaABC]");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor however the method ends, including the aborts and
    // database errors below.
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    cdsABC.EmptyTable();
    bool valida = true;
    // Demanding positive quantities also keeps the average price computable, since the quantity
    // sum it is divided by can't be zero. The manufacturer range is added here because
    // CondicoesComuns doesn't cover it.
    QString onde = " where it.QUNATIDADEPRODUTO > 0 and it.VALOR_TOTAL_UNIT > 0 and coalesce(p.PRATIVO, 'S') <> 'N'"
                   " and coalesce(it.BAIXA, '') <> 'C'" + CondicoesComuns(valida) +
                   dmGlobal->AdicionaFiltro("p.FOFABRICANTE", ui_->edFabricanteDe->text(), ui_->edFabricanteAte->text(),
                                            db::FieldType::ftString, "F");
    if (!valida)
        throw db::EAbort();
    // each operation type of the list bound on its own
    QStringList tipos;
    // Accepts the list with or without quotes: '1', 'B' becomes the entries 1 and B, and empty
    // entries are dropped.
    for (QString tipo : ui_->edTipoOp->text().split(',', Qt::SkipEmptyParts)) {
        tipo = tipo.trimmed();
        if (tipo.startsWith('\'') && tipo.endsWith('\'') && tipo.size() >= 2)
            tipo = tipo.mid(1, tipo.size() - 2);
        if (!tipo.isEmpty())
            tipos << tipo;
    }
    QStringList marcas;
    for (int i = 0; i < tipos.size(); ++i)
        marcas << ":TIPO" + QString::number(i);
    // Items without an operation have a null type after the left join and fail this test, so they
    // count only when the list is empty.
    if (!tipos.isEmpty())
        onde += " and op.TIPO_OP in (" + marcas.join(", ") + ")";
    const QString de = " from ACEM14IT it join ACEC1101 p on p.CODIGO = it.CODIGOPRODUTO"
                       " left join AFVC0901 op on op.COD_OP = it.COD_OP";
    // The total and the block queries share the same where text, so each needs the same :TIPO0,
    // :TIPO1 and so on bound before it opens.
    auto liga = [&](db::Query& q) {
        for (int i = 0; i < tipos.size(); ++i)
            q.ParamByName("TIPO" + QString::number(i)).SetAsString(tipos[i]);
    };
    // The total covers the whole filter, without the break condition. In a search with breaks each
    // percentage is therefore a share of all sales found, not of its own block.
    db::Query total(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    total.SetSQLText("select sum(it.VALOR_TOTAL_UNIT)" + de + onde);
    liga(total);
    total.Open();
    const double soma = total.Fields(0).AsFloat();
    total.Close();
    // The numbers are positions in the column list: 4 is the quantity, 5 the value, 6 the count of
    // items. Moving a column there means changing them here. The factor alters only the order in
    // which rows are graded; the percentage is taken from the value in each case.
    QString ordem = " order by 5 desc";
    if (ui_->cbFator->currentText() == "Quantidade")
        ordem = " order by 4 desc";
    else if (ui_->cbFator->currentText() == "Vendas")
        ordem = " order by 6 desc";
    const QString colunas =
        "select p.CODIGO, p.DESCRICAO, sum(it.VALOR_TOTAL_UNIT) / sum(it.QUNATIDADEPRODUTO), sum(it.QUNATIDADEPRODUTO), "
        "sum(it.VALOR_TOTAL_UNIT), count(*), p.ESTOQUE, p.PRDESCRICAOCOMERCIAL, p.COMPLEMENTO_DESC, p.PCO_VENDA, "
        "p.PCO_CUSTO, p.PRCMV, p.COD_CURVA_ABC, p.PRCODIGOFORNECEDOR";
    const QString grupo = " group by p.CODIGO, p.DESCRICAO, p.ESTOQUE, p.PRDESCRICAOCOMERCIAL, p.COMPLEMENTO_DESC, "
                          "p.PCO_VENDA, p.PCO_CUSTO, p.PRCMV, p.COD_CURVA_ABC, p.PRCODIGOFORNECEDOR";
    const double limites[5] = {findChild<ui::NumberEdit*>("edCurvaA")->AsFloat(), findChild<ui::NumberEdit*>("edCurvaB")->AsFloat(),
                               findChild<ui::NumberEdit*>("edCurvaC")->AsFloat(), findChild<ui::NumberEdit*>("edCurvaD")->AsFloat(),
                               findChild<ui::NumberEdit*>("edCurvaE")->AsFloat()};
    // Runs one complete ABC curve and appends its rows to cdsABC. The rows are held in memory
    // first, because the classification works on the finished list of shares.
    auto bloco = [&](const QString& condicao, const QVariant& valor) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        q.SetSQLText(colunas + de + onde + condicao + grupo + ordem);
        liga(q);
        if (!condicao.isEmpty())
            q.ParamByName("QUEBRA").SetValue(valor);
        q.Open();
        std::vector<LinhaCurvaABC> classes;
        std::vector<std::vector<QVariant>> linhas;
        for (; !q.Eof(); q.Next()) {
            std::vector<QVariant> l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l.push_back(q.Fields(i).Value());
            linhas.push_back(l);
            // The share of the total in per cent: 250 out of 1000 gives 25. With a zero total
            // every share is 0 and nothing is divided.
            classes.push_back({soma == 0 ? 0 : q.Fields(4).AsFloat() * 100 / soma, 0, {}});
        }
        ClassificaCurvaABC(classes, limites[0], limites[1], limites[2], limites[3], limites[4]);
        for (size_t i = 0; i < linhas.size(); ++i) {
            const auto& l = linhas[i];
            try {
                cdsABC.Append();
                // The names follow the order of the selected columns one by one, since the values
                // are copied by position; a column added to the query needs its name at the same
                // place.
                const char* destino[] = {"CODIGO", "DESCRICAO", "PRECOMEDIO", "QTDETOTAL", "VALORTOTAL", "NUMEROVENDAS",
                                         "PRESTOQUE", "PRDESCRICAOCOMERCIAL", "PRCOMPLEMENTO", "PRPRECOVENDA",
                                         "PRPRECOCUSTO", "PRCMV", "PRABCCADASTRO", "PRCODIGOFORNECEDOR"};
                for (size_t c = 0; c < std::size(destino); ++c)
                    cdsABC.FieldByName(destino[c]).SetAsVariant(l[c]);
                cdsABC.FieldByName("PERC").SetAsFloat(classes[i].perc);
                cdsABC.FieldByName("ACUMULADO").SetAsFloat(classes[i].acumulado);
                cdsABC.FieldByName("CURVA").SetAsString(classes[i].curva);
                cdsABC.Post();
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // A row that can't be stored is cancelled and reported without losing the others,
                // whereas an EAbort ends the whole search.
                cdsABC.Cancel();
                TratarExcecaoBanco("TfmProdutoProjecao.GerarCurvaABC", e);
            }
        }
    };
    const int quebra = ui_->cbQuebra->currentIndex() - 1;
    if (quebra < 0 || quebra >= quCampos.FieldCount()) {
        bloco({}, {});
    } else {
        const db::Field& f = quCampos.Fields(quebra);
        db::Query valores(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
        // The break values are filtered by product, group and manufacturer only. A value with no
        // sales in the chosen dates therefore still gets its heading, with no rows under it.
        QString filtro = " where 1 = 1" +
                         dmGlobal->AdicionaFiltro("p.CODIGO", ui_->edProdutoDe->text(), ui_->edProdutoAte->text(), db::FieldType::ftString, "F") +
                         dmGlobal->AdicionaFiltro("p.GRUPO", ui_->edGrupoDe->text(), ui_->edGrupoAte->text(), db::FieldType::ftString, "F") +
                         dmGlobal->AdicionaFiltro("p.FOFABRICANTE", ui_->edFabricanteDe->text(), ui_->edFabricanteAte->text(),
                                                  db::FieldType::ftString, "F");
        valores.SetSQLText("select distinct p." + f.FieldName + " from ACEC1101 p" + filtro + " order by 1");
        valores.Open();
        std::vector<QVariant> lista;
        for (; !valores.Eof(); valores.Next())
            lista.push_back(valores.Fields(0).Value());
        for (const QVariant& v : lista) {
            cdsABC.Append();
            cdsABC.FieldByName("CODIGO").SetAsString(">");
            cdsABC.FieldByName("DESCRICAO").SetAsString(f.Caption() + ": " + (db::IsNullValue(v) ? QString() : v.toString()));
            cdsABC.Post();
            // In SQL an equality never matches null, so a null value gets its heading and no
            // query.
            if (!db::IsNullValue(v))
                bloco(" and p." + f.FieldName + " = :QUEBRA", v);
        }
    }
    cdsABC.First();
}

// Writes the calculated class to COD_CURVA_ABC, the column the search shows as "Curva Cadastro";
// the grid goes on showing the earlier value there until the search is run again. Any answer other
// than "Sim" changes nothing.
void TfmProdutoProjecao::btOKClick()
{
    if (MostraPergunta("Tem certeza de que deseja atualizar campo \"Curva ABC\" do cadastro?", {"Sim", "Não"}) != "Sim")
        return;
    for (cdsABC.First(); !cdsABC.Eof(); cdsABC.Next()) {
        dmGlobal->UpdateCampo("ACEC1101", "COD_CURVA_ABC", StrToSQL(cdsABC.FieldByName("CURVA").AsString()),
                              " where CODIGO = " + StrToSQL(cdsABC.FieldByName("CODIGO").AsString()));
        dmGlobal->ConfirmaRetendo();
    }
}

void TfmProdutoProjecao::PesquisarMinimoQuadrado()
{
    TraceScope t("[TfmProdutoProjecao.PesquisarMinimoQuadrado]");
    bool inteiro = false;
    // Checked before the table is emptied, so a blank or non-numeric count leaves the previous
    // projection on screen.
    const int projetar = ui_->edNumPer->text().trimmed().toInt(&inteiro);
    if (!inteiro)
        throw db::EAbort();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    cdsMinQuad.EmptyTable();
    bool valida = true;
    // The coalesce calls keep items that have no series or no operation, which a bare comparison
    // with null would drop. The manufacturer range and the operation list of the form play no part
    // in this search.
    const QString onde = " where coalesce(it.SERIE, '') <> 'AC' and coalesce(op.TIPO_OP, '') not in ('5', 'B', 'D')" +
                         CondicoesComuns(valida);
    if (!valida)
        throw db::EAbort();
    const QString de = " from ACEM14IT it join ACEC1101 p on p.CODIGO = it.CODIGOPRODUTO"
                       " left join AFVC0901 op on op.COD_OP = it.COD_OP";
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q.SetSQLText("select count(*), count(it.DATA), sum(it.QUNATIDADEPRODUTO), sum(it.VALOR_TOTAL_UNIT)" + de + onde);
    q.Open();
    ui::StatusPanels* barra = StatusBar();
    (*barra)[0].SetText("Vendas :" + QString::number(q.Fields(0).AsInteger()));
    (*barra)[1].SetText("Períodos :" + QString::number(q.Fields(1).AsInteger()));
    (*barra)[2].SetText("Quantidade: " + prjNumero(q.Fields(2).AsFloat()));
    (*barra)[3].SetText("Valor: " + prjNumero(q.Fields(3).AsFloat()));
    q.Close();
    // "Vendas" and "Valor Total" project values, the rest quantities
    const QString fator = ui_->cbFator->currentText();
    const QString medida = fator == "Vendas" || fator == "Valor Total" ? "it.VALOR_TOTAL_UNIT" : "it.QUNATIDADEPRODUTO";
    // One total per calendar day, the cast removing the time. The ascending order is what
    // MinimoQuadrado needs to form its periods, and undated items have no place on the line.
    q.SetSQLText("select cast(it.DATA as date), sum(" + medida + ")" + de + onde + " and it.DATA is not null group by 1 order by 1");
    q.Open();
    std::vector<std::pair<QDate, double>> diarios;
    for (; !q.Eof(); q.Next())
        diarios.push_back({q.Fields(0).AsDateTime().date(), q.Fields(1).AsFloat()});
    const auto periodicidade = Periodicidade(ui_->cbPeridiocidade->currentData().toInt());
    // A negative count is treated as 0, which shows the fitted line over the past periods and
    // projects nothing.
    for (const LinhaMinimoQuadrado& l : MinimoQuadrado(diarios, periodicidade, std::max(0, projetar))) {
        try {
            cdsMinQuad.Append();
            // The date is stored as text of exactly ten characters, the size declared for the
            // field. Sorting on it goes by day first, while X keeps the order in time.
            cdsMinQuad.FieldByName("mqPeriodo").SetAsString(l.periodo.toString("dd/MM/yyyy"));
            cdsMinQuad.FieldByName("X").SetAsInteger(l.x);
            cdsMinQuad.FieldByName("Y").SetAsFloat(l.y);
            cdsMinQuad.FieldByName("XY").SetAsFloat(l.xy);
            cdsMinQuad.FieldByName("X2").SetAsFloat(l.x2);
            cdsMinQuad.FieldByName("YC").SetAsFloat(l.yc);
            cdsMinQuad.FieldByName("YYC").SetAsFloat(l.yyc);
            cdsMinQuad.FieldByName("Projetado").SetAsFloat(l.projetado);
            cdsMinQuad.FieldByName("mqProjetado").SetAsString(l.ehProjetado ? "S" : "N");
            cdsMinQuad.Post();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
            cdsMinQuad.Cancel();
        }
    }
    cdsMinQuad.First();
    MostraAviso("Operação efetuada com sucesso!");
}

// Both print buttons come here and differ only in visualizar. The report is made from the grid of
// the current tab, so it needs that tab's search to have been run.
void TfmProdutoProjecao::Imprime(bool visualizar)
{
    ui::DBGrid& g = ui_->pcProjecao->currentWidget() == ui_->tsCurvaABC ? *ui_->dbgdABC : *ui_->dbgdMinQuad;
    GridtoRelatorioComInfo(g, visualizar, Caption(), {}, {}, {});
}
