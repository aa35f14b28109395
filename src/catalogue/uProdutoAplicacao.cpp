/*
 * Runs the product search window: it gathers the criteria typed on the form, has a statement built
 * and opened from them, and shows the rows in one of two grids, by code or by application. Each
 * search goes through PesquisarProdutoAplicacao, whether started by the button, F8, a double click
 * or an entry point, and it decides which tab stays visible. The row quPesquisa stands on is the
 * shared state: the popup, the keys, the panel of similar products and the values handed back all
 * read it. The free functions at the end open the window modally through Janela, which allows one
 * at a time and keeps fmProdutoAplicacao in step with its life.
 */
#include "catalogue/uProdutoAplicacao.h"
#include "ui_uProdutoAplicacao.h"
#include "catalogue/uProdutoAnalise.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPrincipal.h"
#include "products/dmCompras.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include <QAction>
#include <QMenu>
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "products/dmProdutos.h"
#include "products/uServicosProdutos.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>

// Points to the open window and is null otherwise. Janela sets and clears it, and refuses a second
// window while it is set.
TfmProdutoAplicacao* fmProdutoAplicacao = nullptr;

namespace {

// What the last search held, recalled by F11 in this or a later opening.
QString sUltAplCF, sUltApliFab, sUltAplCodigo, sUltAplDesc, sUltAplAplic, sUltAplTipo, sUltAplMod, sUltAplAno,
    sUltAplFab, sUltAplLinha, sUltAplAlt;
// Position in cbCampos rather than a text; -1 means no field was chosen, which is also how
// CarregaListas leaves that list.
int iUltAplAlt = -1;

// One column of a result grid: the dataset field it reads and the title it shows.
struct ColunaResultado {
    const char* campo;
    const char* titulo;
};
// Both result grids take these four columns; the grid by application then adds the two of
// kColunasAplicacao.
const ColunaResultado kColunasCodigo[] = {{"PRCODIGOFORNECEDOR", "Código Fabricante"}, {"FNOME", "Fabricante"},
                                          {"PCO_VENDA", "Preço Venda"}, {"PRDESCRICAOCOMERCIAL", "Descrição"}};
const ColunaResultado kColunasAplicacao[] = {{"ENDESCRICAO", "Modelo"}, {"PNDESCRICAO", "Tipo"}};

// The colours of a result row, the first that holds of the first three, then the promotion, then the colour.
struct RegraCor {
    // Colore decides by this number, not by the position in the list: rule 1 is the one the grid
    // by code uses, rules 1 to 3 exclude each other, and 4 may paint over them.
    int regra;
    std::function<bool(db::DataSet&)> vale;
    QColor fundo;
};
// True when the promotional price is above zero and today lies within the period, both ends
// included. A blank date leaves its side open: with a start on the 10th and no end, the product
// counts from the 10th onwards.
bool EmPromocao(db::DataSet& ds)
{
    const QDate hoje = QDate::currentDate();
    const QDate fim = ds.FieldByName("PRDATAPROMOCAO").AsDateTime().date();
    const QDate inicio = ds.FieldByName("PRINICIOPROMOCAO").AsDateTime().date();
    return ds.FieldByName("PRPRECOPROMOCIONAL").AsFloat() > 0 && (!fim.isValid() || hoje <= fim) &&
           (!inicio.isValid() || hoje >= inicio);
}
// Reads a field without surrounding blanks, so that padding cannot break the comparisons with
// one-letter codes or the tests for empty.
QString T(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsString().trimmed(); }
// Built once, on the first call, and shared by every cell painted afterwards. The order matters
// because Colore lets a later rule overwrite an earlier one.
const std::vector<RegraCor>& Regras()
{
    static const std::vector<RegraCor> r{
        {1, [](db::DataSet& ds) { return T(ds, "PRATIVO") == "D"; }, QColor(255, 255, 193)},
        {2, [](db::DataSet& ds) { return T(ds, "PRTIPOGIRO") == "B"; }, QColor(225, 225, 225)},
        {3, [](db::DataSet& ds) { return T(ds, "PRTIPOGIRO") == "A"; }, QColor(183, 219, 255)},
        {4, EmPromocao, QColor(194, 224, 224)},
    };
    return r;
}
// Paints one cell from the row the dataset stands on. By application, a product with PRATIVO "D",
// PRTIPOGIRO "A" and a running promotion first gets 255,255,193 from rule 1, skips rule 3, and
// ends with 194,224,224 from rule 4. By code, the same product stops at the colour of rule 1.
void Colore(db::DataSet& ds, ui::CellStyle& s, bool porAplicacao)
{
    bool primeira = false;
    for (const RegraCor& r : Regras()) {
        if (!porAplicacao && r.regra != 1)
            continue;
        if (r.regra <= 3 && primeira)
            continue;
        if (r.vale(ds)) {
            s.Background = r.fundo;
            s.Foreground = Qt::black;
            if (r.regra <= 3)
                primeira = true;
        }
    }
    // Comes last so that the product's own colour wins over every rule, in both grids. It needs
    // the company parameter at "C" and a filled PRCOR; the text then turns white instead of black.
    if (dmGlobal->ParamEmpresa("PRPESQGIRO").trimmed() == "C" && !T(ds, "PRCOR").isEmpty()) {
        s.Background = RetornaCor(T(ds, "PRCOR"));
        s.Foreground = Qt::white;
    }
}

// Word shown for the stored letter; a letter outside these four shows as blank.
QString TextoGiro(const QString& g)
{
    if (g == "S")
        return "Sem Entrega";
    if (g == "B")
        return "Baixo";
    if (g == "N")
        return "Normal";
    if (g == "A")
        return "Alto";
    return {};
}

// Refills a list from a statement that must select the key first and the text second. The list is
// cleared beforehand, so whatever was chosen in it is lost, and callers that join a value into the
// statement quote it with StrToSQL.
void EncheLista(QComboBox* combo, const QString& sql)
{
    combo->clear();
    // The blank row at index 0 stands for "no choice" and carries a null key; Escolha and
    // bbLimparClick count on it being first.
    combo->addItem(QString(), QVariant());
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quListaAplicacao");
    q.SetSQLText(sql);
    q.Open();
    for (; !q.Eof(); q.Next())
        combo->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    q.Close();
}

// Returns the text together with the key. Index 0 (the blank row) and -1 (no row) both give a null
// key, so a key is present exactly when a real row is chosen.
CriteriosAplicacao::Lista Escolha(const QComboBox* c)
{
    return {c->currentText(), c->currentIndex() > 0 ? c->currentData() : QVariant()};
}

} // namespace

// Order matters here: the lists, the grids with their columns and the popup are built first, and
// the saved settings are applied at the end, when the controls and columns they refer to exist.
TfmProdutoAplicacao::TfmProdutoAplicacao(QWidget* parent)
    : ui::Form("fmProdutoAplicacao", parent), trLeitura(&dmGlobal->Database1, "trLeituraAplicacao"),
      quPesquisa(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisa"),
      quSimilares(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSimilares"),
      ui_(std::make_unique<Ui::TfmProdutoAplicacao>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoAplicacao");
    SetCaption("Pesquisa de Produto");
    SetStayOnTop(true);
    SetClientSize(923, 665);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    DefaultButton = ui_->bbPesquisar;
    Ui::TfmProdutoAplicacao& u = *ui_;
    u.cbOutFilTipoFiltro->addItems({"Contendo", "Exato"});
    u.cbOutFilTipoFiltro->setCurrentText("Contendo");
    // The first four of these tabs stay hidden until F6 toggles them. The tab by code appears when
    // a search comes out in that mode, so until the first search the tab by application is the
    // visible result.
    for (QWidget* aba : {u.tsFiltrosAdicionais, u.tsOutrosFiltros, u.tsFaixasPreco, u.tsLocalEstoque, u.tsPorCodigo})
        u.pcResultado->setTabVisible(u.pcResultado->indexOf(aba), false);
    u.pcResultado->setCurrentWidget(u.tsPorAplicacao);
    u.gbSimilares->setVisible(false);
    // Keeps the panel of similar products on the current row. The check is tested on each move, so
    // scrolling costs no extra query while the panel is off.
    quPesquisa.AfterScroll = [this](db::DataSet&) {
        if (ui_->ckMostrarSimilaridade->isChecked())
            PesquisaSimilares();
    };
    CarregaListas();
    MontaGrades();
    MontaPopup();
    // lookups drop their list open on entry; leaving the maker, the assembler or the model narrows the lists
    for (QComboBox* c : {u.dblcTipo, u.dblcModelo, u.dblcFabricante, u.dblcLinha, u.dblcModeloIt})
        ui::OnFocusChange(c, [this, c](bool entrando) {
            // Opening the list waits for the next turn of the event loop, so that the focus change
            // finishes first. By then the focus may have moved on, hence the second look at
            // hasFocus; with c as the timer's context, nothing runs if the list is gone.
            if (entrando)
                QTimer::singleShot(0, c, [c] {
                    if (c->hasFocus())
                        c->showPopup();
                });
            else if (c == ui_->dblcFabricante)
                SaiFabricante();
            else if (c == ui_->dblcModelo)
                SaiModelo();
        });
    // This list is apart from the loop above because it does not drop open on entry; it acts only
    // on being left.
    ui::OnFocusChange(u.dblcMarca, [this](bool entrando) {
        if (!entrando)
            SaiMarca();
    });
    for (QLabel* l : {u.laCodigoFabricante, u.laCodigo, u.laDescricao, u.laAplicacao, u.laFabricante,
                      u.laFabricanteApl, u.laTipo, u.laModelo, u.laLinha, u.laAno, u.laOutFilCodGrupo,
                      u.laOutFilCodSubGrupo, u.laOutFilMarca, u.laMarca})
        ui::OnMouseClick(l, [this, l] { AlternaCorRotulo(l); }, ui::MouseClick::DoubleClick);
    // the searches of "Outros Filtros"
    struct BuscaFiltro {
        QToolButton* botao;
        QLineEdit* destino;
        TTipoPesquisa tipo;
        const char* campos[3];
    };
    for (const BuscaFiltro& b : {BuscaFiltro{u.btOutFilCodGrupo, u.edOutFilCodGrupo, tpGrupo, {"CODIGO", "DESCRICAO", "CODIGO"}},
                                 BuscaFiltro{u.btOutFilCodSubGrupo, u.edOutFilCodSubGrupo, tpGrupo, {"CODIGO", "DESCRICAO", "CODIGO"}},
                                 BuscaFiltro{u.btOutFilMarca, u.edOutFilMarca, tpColecao, {"codigo", "descricao", "descricao"}}})
        ui::OnClick(b.botao, this, [b] {
            // The search fills three results, but only r1 goes into the edit; r2 and r3 are there
            // because the call takes them.
            QString r1, r2, r3;
            if (SelecionaPesquisaGeral(b.tipo, r1, r2, r3, b.campos[0], b.campos[1], b.campos[2]))
                b.destino->setText(r1);
        });
    ui::OnClick(u.bbPesquisar, this, [this] { PesquisarProdutoAplicacao(quPesquisa); });
    ui::OnClick(u.bbLimpar, this, [this] { bbLimparClick(); });
    ui::OnClick(u.ckMostrarSimilaridade, this, [this] {
        ui_->gbSimilares->setVisible(ui_->ckMostrarSimilaridade->isChecked());
        for (ui::DBGrid* g : {ui_->dbgdProdutoAplicacaoPorCodigo, ui_->dbgdProdutoAplicacaoPorAplic})
            SalvarConfiguracaoDBGrid(*g, true);
    });
    // The saved window settings come before the test of ckSalvaFiltro further down, and FormClose
    // passes the same bModoDraveControlAtivo when it saves them.
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo);
    for (ui::DBGrid* g : {u.dbgdProdutoAplicacaoPorCodigo, u.dbgdProdutoAplicacaoPorAplic})
        SalvarConfiguracaoDBGrid(*g, true);
    if (u.gbSimilares->isVisible())
        SalvarConfiguracaoDBGrid(*u.dbgdSimilar, true);
    // Counterpart of FormClose, which saves the filters under the same check.
    if (u.ckSalvaFiltro->isChecked())
        dmGlobal->CarregarFiltroJanela(this);
}

// The grids let go of their datasets before the query closes, so none of them can paint from a
// dataset that is being taken down. The search transaction, if still running, is rolled back after
// the query that used it is closed.
TfmProdutoAplicacao::~TfmProdutoAplicacao()
{
    for (ui::DBGrid* g : {ui_->dbgdProdutoAplicacaoPorCodigo, ui_->dbgdProdutoAplicacaoPorAplic, ui_->dbgdSimilar})
        g->SetDataSet(nullptr);
    quPesquisa.Close();
    if (trLeitura.InTransaction())
        trLeitura.Rollback();
}

void TfmProdutoAplicacao::CarregaListas()
{
    Ui::TfmProdutoAplicacao& u = *ui_;
    EncheLista(u.dblcTipo, "select PNCODIGO, PNDESCRICAO from ACEC17PN order by PNDESCRICAO");
    EncheLista(u.dblcModelo, "select ENCODIGO, ENDESCRICAO from AUGC23EN order by ENDESCRICAO");
    EncheLista(u.dblcFabricante, "select FCOD, FNOME from AUGC0501 where FTIPO = 'B' order by FNOME");
    EncheLista(u.dblcLinha, "select LBCODIGO, LBDESCRICAO from AUGC05LB order by LBDESCRICAO");
    EncheLista(u.dblcMarca, "select ERCODIGO, ERDESCRICAO from AUGC24ER order by ERDESCRICAO");
    EncheLista(u.dblcModeloIt, "select ENITCODIGO, ENITDESCRICAO from AUGC23ENIT order by ENITDESCRICAO");
    // CarregaCamposTabela fills these lists from the same datasets that Criterios later reads by
    // position. A list and its dataset must stay paired as here, or the index chosen would point
    // to a field of another table.
    db::Query& produtos = dmProdutos()->quProdutos;
    for (QComboBox* c : {u.cbCampos, u.cbOrdenacao, u.cbCampoAplProd, u.cbCampoCodProd})
        CarregaCamposTabela(&produtos, c);
    for (QComboBox* c : {u.cbCampoAplGru, u.cbCampoCodGru})
        CarregaCamposTabela(&dmProdutos()->quGrupo, c);
    for (QComboBox* c : {u.cbCampoAplFab, u.cbCampoCodFab})
        CarregaCamposTabela(&dmParceiros->quPrestador, c);
    // Leaves all eight field lists with nothing chosen. Criterios takes -1 as "no field", so an
    // untouched list adds no column to the search.
    for (QComboBox* c : {u.cbCampos, u.cbOrdenacao, u.cbCampoAplProd, u.cbCampoCodProd, u.cbCampoAplGru,
                         u.cbCampoCodGru, u.cbCampoAplFab, u.cbCampoCodFab})
        c->setCurrentIndex(-1);
}

void TfmProdutoAplicacao::MontaGrades()
{
    Ui::TfmProdutoAplicacao& u = *ui_;
    for (ui::DBGrid* g : {u.dbgdProdutoAplicacaoPorCodigo, u.dbgdProdutoAplicacaoPorAplic}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->SetRowSelect(true);
        ui::ColumnsUpdate lote(*g);
        for (const ColunaResultado& c : kColunasCodigo)
            g->AddColumn(c.campo, c.titulo);
        if (g == u.dbgdProdutoAplicacaoPorAplic)
            for (const ColunaResultado& c : kColunasAplicacao)
                g->AddColumn(c.campo, c.titulo);
        const bool porAplicacao = g == u.dbgdProdutoAplicacaoPorAplic;
        // The dataset is asked of the grid at paint time, not captured, because each search binds
        // one result grid and unbinds the other. An inactive or empty dataset has no row to take a
        // colour from.
        g->OnCellColor = [g, porAplicacao](int, ui::GridColumn&, ui::CellStyle& s) {
            if (db::DataSet* ds = g->DataSet(); ds && ds->Active() && !ds->IsEmpty())
                Colore(*ds, s, porAplicacao);
        };
        // The handler receives the column itself, so its position is found by comparing addresses.
        // Both grids call dbgdGeralTitleClick; only the one by application goes on to
        // ReordenaAplicacao.
        g->OnTitleClick = [this, g, porAplicacao](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c) {
                    dbgdGeralTitleClick(*g, i);
                    if (porAplicacao)
                        ReordenaAplicacao(i);
                }
        };
    }
    // In the grid by code a double click or Enter accepts the row at once. The grid by application
    // goes through dbgdPorAplicDblClick, which may search again instead.
    u.dbgdProdutoAplicacaoPorCodigo->OnDblClick = [this] { SetModalResult(ui::mrOk); };
    u.dbgdProdutoAplicacaoPorCodigo->OnKeyDown = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            SetModalResult(ui::mrOk);
    };
    u.dbgdProdutoAplicacaoPorAplic->OnDblClick = [this] { dbgdPorAplicDblClick(); };
    u.dbgdSimilar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    {
        // The inner block ends this column batch before the dataset is bound below it.
        ui::ColumnsUpdate lote(*u.dbgdSimilar);
        u.dbgdSimilar->AddColumn("PRPRCODIGOFABRICANTE", "Código Fabricante");
        u.dbgdSimilar->AddColumn("FNOME", "Fabricante");
        u.dbgdSimilar->AddColumn("PRPRDESCRICAO", "Descrição");
    }
    // Bound once for the life of the form, unlike the result grids, which each search rebinds.
    // PesquisaSimilares just closes and reopens the query behind it.
    u.dbgdSimilar->SetDataSet(&quSimilares);
    u.dbgdSimilar->OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& g = *ui_->dbgdSimilar;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
        SalvarConfiguracaoDBGrid(g, false);
    };
}

// Sorts the result in the statement itself, by the column clicked. It acts only when
// UGALTERACOLUNA is "N", the user is not a master user and a search is open; otherwise the click
// ends with what dbgdGeralTitleClick did.
void TfmProdutoAplicacao::ReordenaAplicacao(int coluna)
{
    if (dmGlobal->ParamEmpresa("UGALTERACOLUNA").trimmed() != "N" || UsuarioMestre() || !quPesquisa.Active())
        return;
    const ui::GridColumn& c = ui_->dbgdProdutoAplicacaoPorAplic->Columns(coluna);
    // the names the statement looks up (model, type, maker) sort by their names in the result
    static const QStringList nomesBuscados{"ENDESCRICAO", "PNDESCRICAO", "FNOME"};
    // A click on "Modelo" sorts by ENDESCRICAO, the name in the result; one on "Preço Venda" sorts
    // by the origin of its field. A column with no field bound, or a field with no origin, gives
    // an empty text and the method leaves the current order alone.
    const QString ordem = nomesBuscados.contains(c.FieldName.toUpper()) ? c.FieldName.toUpper()
                          : c.Field                                      ? c.Field->Origin.trimmed()
                                                                         : QString();
    if (ordem.isEmpty())
        return;
    // The old ordering goes first, so that the new one replaces it instead of being added to it.
    TdmGlobal::LimpaOrderBy(quPesquisa, false);
    try {
        TdmGlobal::AlocaOrderBy(ordem, quPesquisa, true);
    } catch (const db::EAbort&) {
        // An abort is passed on untouched, so it is not reported as a column that cannot be
        // sorted. This handler has to stay ahead of the general one.
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não é possível ordenar por esse campo.", false);
        // Takes out the ordering that has just failed, so that it does not stay in the statement.
        TdmGlobal::LimpaOrderBy(quPesquisa, true);
    }
}

namespace {
// The blue text is itself the record of where the focus should start: AlternaCorRotulo sets it and
// PrimeiroFoco reads it back from the palette. Giving a label this exact colour for another
// purpose would make it a focus mark.
const QColor kRotuloFoco(Qt::blue);
bool Azul(const QWidget* w) { return w->palette().color(QPalette::WindowText) == kRotuloFoco; }
} // namespace

// Picks the control that gets the focus on opening. The marked labels are tried in this fixed
// order, so with both laCodigo and laAno blue the focus goes to edCodigo. Then come the extra
// edits, which carry the mark on themselves, and last dblcTipo if ckTabulacaoFixa is checked. Null
// means the focus stays where it is.
QWidget* TfmProdutoAplicacao::PrimeiroFoco()
{
    Ui::TfmProdutoAplicacao& u = *ui_;
    const std::pair<QLabel*, QWidget*> rotulos[] = {
        {u.laCodigoFabricante, u.edCodigoFabricante}, {u.laCodigo, u.edCodigo}, {u.laTipo, u.dblcTipo},
        {u.laModelo, u.dblcModelo}, {u.laAno, u.edAno}, {u.laDescricao, u.edDescricao},
        {u.laFabricanteApl, u.dblcFabricante}, {u.laLinha, u.dblcLinha}, {u.laAplicacao, u.edAplicacao}};
    for (const auto& [rotulo, controle] : rotulos)
        if (Azul(rotulo))
            return controle;
    for (QWidget* w : std::initializer_list<QWidget*>{
             u.edCampoOut1Texto, u.edCampoOut2Texto, u.edCampoOut3Texto, u.edCampoOut4Texto, u.edCampoOut5Texto,
             u.edCampoOut6Texto, u.edAlternativoCodProd, u.edAlternativoCodGru, u.edAlternativoCodFab,
             u.edAlternativoAplProd, u.edAlternativoAplGru, u.edAlternativoAplFab})
        if (Azul(w))
            return w;
    return u.ckTabulacaoFixa->isChecked() ? u.dblcTipo : nullptr;
}

// Turns the focus mark of a label on or off, and only while bModoDraveControlAtivo is set. Other
// marks are not cleared, so several labels can be blue at once; PrimeiroFoco settles which one
// counts.
void TfmProdutoAplicacao::AlternaCorRotulo(QLabel* rotulo)
{
    if (!bModoDraveControlAtivo)
        return;
    QPalette p = rotulo->palette();
    p.setColor(QPalette::WindowText, Azul(rotulo) ? QColor(Qt::black) : kRotuloFoco);
    rotulo->setPalette(p);
}

// Narrows the lines, and optionally the models, to the maker just left. With no maker text the
// lists stay as they are; a maker text without a key brings back the full lists.
void TfmProdutoAplicacao::SaiFabricante()
{
    Ui::TfmProdutoAplicacao& u = *ui_;
    if (u.dblcFabricante->currentText().isEmpty())
        return;
    const QString f = u.dblcFabricante->currentData().toString();
    EncheLista(u.dblcLinha, "select LBCODIGO, LBDESCRICAO from AUGC05LB" +
                                (f.isEmpty() ? QString() : " where FOCODIGO = " + StrToSQL(f)) + " order by LBDESCRICAO");
    u.dblcLinha->setCurrentIndex(0);
    // Models follow the maker only when this check is on; the lines above follow it regardless.
    if (!u.ckFiltroModFab->isChecked())
        return;
    EncheLista(u.dblcModelo, "select ENCODIGO, ENDESCRICAO from AUGC23EN" +
                                 (f.isEmpty() ? QString() : " where AUGC23EN.FOCODIGO  = " + StrToSQL(f)) +
                                 " order by ENDESCRICAO");
}

// Narrows the models to the assembler chosen, or lists them all when none is. The refill happens
// each time the field is left, so a model picked earlier has to be picked again.
void TfmProdutoAplicacao::SaiMarca()
{
    const QString m = ui_->dblcMarca->currentData().toString();
    EncheLista(ui_->dblcModelo, "select ENCODIGO, ENDESCRICAO from AUGC23EN" +
                                    (m.isEmpty() ? QString() : " where AUGC23EN.ERCODIGO  = " + StrToSQL(m)) +
                                    " order by ENDESCRICAO");
}

void TfmProdutoAplicacao::SaiModelo()
{
    // only when the layout put "Itens Modelo" among the application criteria
    Ui::TfmProdutoAplicacao& u = *ui_;
    if (u.dblcModeloIt->parentWidget() != u.gbPorAplicacao)
        return;
    const QString m = u.dblcModelo->currentData().toString();
    EncheLista(u.dblcModeloIt, "select ENITCODIGO, ENITDESCRICAO from AUGC23ENIT" +
                                   (m.isEmpty() ? QString() : " where ENCODIGO = " + StrToSQL(m)) +
                                   " order by ENITDESCRICAO");
    // Index 0 is the blank row, so a count of 1 means the query found nothing and the blank stays.
    // With three items the count is 4 and the first real one, at index 1, is chosen.
    u.dblcModeloIt->setCurrentIndex(u.dblcModeloIt->count() > 1 ? 1 : 0);
}

// Tells the mode of the last search from the visible tab, since PesquisarProdutoAplicacao leaves
// exactly one of the two showing. Call it after the search, not before.
ui::DBGrid& TfmProdutoAplicacao::GradeResultado()
{
    return ui_->pcResultado->isTabVisible(ui_->pcResultado->indexOf(ui_->tsPorAplicacao))
               ? *ui_->dbgdProdutoAplicacaoPorAplic
               : *ui_->dbgdProdutoAplicacaoPorCodigo;
}

// Either accepts the row or widens the search. With no search done, no rows or no maker code, it
// closes with mrOk, and the entry point then checks whether there is a row to return.
void TfmProdutoAplicacao::dbgdPorAplicDblClick()
{
    if (!pesquisou_ || !quPesquisa.Active() || quPesquisa.IsEmpty()) {
        SetModalResult(ui::mrOk);
        return;
    }
    const QString codigo = T(quPesquisa, "PRCODIGOFORNECEDOR");
    if (codigo.isEmpty()) {
        SetModalResult(ui::mrOk);
        return;
    }
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContaSimilar");
    q.SetSQLText("select count(*) from ACEC11PRPR where PRPRCODIGOFABRICANTE = :CODIGO");
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    // One record or none means there is nothing to choose from, so the row is accepted. With 3
    // records the code goes into edCodigoFabricante and the search runs again, and the window
    // stays open.
    if (n <= 1) {
        SetModalResult(ui::mrOk);
        return;
    }
    // the products that share the code, instead of closing
    ui_->edCodigoFabricante->setText(codigo);
    PesquisarProdutoAplicacao(quPesquisa);
}

// Takes a snapshot of the whole form, so that the statement is built from plain values and not
// from controls. Changes no control and can be called at any time after the constructor.
CriteriosAplicacao TfmProdutoAplicacao::Criterios() const
{
    const Ui::TfmProdutoAplicacao& u = *ui_;
    CriteriosAplicacao c;
    c.codigoFabricante = u.edCodigoFabricante->text();
    c.codigo = u.edCodigo->text();
    c.fabricante = u.edFabricante->text();
    c.descricao = u.edDescricao->text();
    c.aplicacao = u.edAplicacao->text();
    c.tipoProduto = Escolha(u.dblcTipo);
    c.modelo = Escolha(u.dblcModelo);
    c.fabricanteLista = Escolha(u.dblcFabricante);
    c.linha = Escolha(u.dblcLinha);
    c.marcaMontadora = Escolha(u.dblcMarca);
    c.itensModelo = Escolha(u.dblcModeloIt);
    c.ano = u.edAno->text();
    c.comEstoque = u.ckEstoque->isChecked();
    c.apenasServico = u.ckServico->isChecked();
    c.ocultarInativo = u.ckOcultarInativo->isChecked();
    c.iniciando = u.ckIniciando->isChecked();
    c.contendo = u.ckContendo->isChecked();
    c.iniciandoCodFab = u.ckIniciandoCodfab->isChecked();
    c.qtdeTransito = u.ckTransito->isChecked();
    c.registros = u.edReg->value();
    c.tipoFiltro = u.cbOutFilTipoFiltro->currentText();
    // Finds an edit by its object name and reads as empty when there is none. Renaming a control
    // in the form therefore silently drops its criterion, with no error at compile time.
    auto edit = [this](const QString& nome) {
        auto* e = findChild<QLineEdit*>(nome);
        return e ? e->text() : QString();
    };
    // The controls are numbered from 1 and the arrays from 0: i = 0 reads edOutFilCampoOut1Cod,
    // edCampoOut1 and edEstoqueLocal01, and i = 5 reads those ending in 6.
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        c.outrosPorCodigo[size_t(i)] = {edit("edOutFilCampoOut" + n + "Cod"), edit("edOutFilCampoOut" + n + "TextoCod")};
        c.outrosPorAplicacao[size_t(i)] = {edit("edOutFilCampoOut" + n + "Apl"), edit("edOutFilCampoOut" + n + "TextoApl")};
        c.outrosCampos[size_t(i)] = {edit("edCampoOut" + n), edit("edCampoOut" + n + "Texto")};
        c.locais[size_t(i)] = edit("edEstoqueLocal0" + n);
    }
    for (int i = 0; i < 7; ++i)
        c.faixas[size_t(i)] = edit("edFaixa" + QString::number(i + 1));
    c.livrePorCodigo = {u.edOutFilCampoOutCodAloc->text(), u.edOutFilCampoOutTextoCodAloc->text()};
    c.livrePorAplicacao = {u.edOutFilCampoOutAplAloc->text(), u.edOutFilCampoOutTextoAplAloc->text()};
    c.codigoGrupo = u.edOutFilCodGrupo->text();
    c.codigoSubgrupo = u.edOutFilCodSubGrupo->text();
    c.marca = u.edOutFilMarca->text();
    // the chosen column of a list is the dataset's field at that index, never typed
    auto campo = [](QComboBox* combo, db::DataSet& ds, const QString& valor) {
        CriteriosAplicacao::Adicional a;
        a.valor = valor;
        const int i = combo->currentIndex();
        // With nothing chosen, or an index beyond the dataset's fields, the field name stays empty
        // and only the typed value is carried.
        if (i >= 0 && i < ds.FieldCount()) {
            a.campo = ds.Fields(i).FieldName;
            a.tipo = ds.Fields(i).DataType;
        }
        return a;
    };
    db::DataSet& prod = dmProdutos()->quProdutos;
    db::DataSet& gru = dmProdutos()->quGrupo;
    db::DataSet& fab = dmParceiros->quPrestador;
    // The order is product, group, maker, here and in the next array; each list goes with the
    // dataset that filled it in CarregaListas.
    c.adicionaisPorCodigo = {campo(u.cbCampoCodProd, prod, u.edAlternativoCodProd->text()),
                             campo(u.cbCampoCodGru, gru, u.edAlternativoCodGru->text()),
                             campo(u.cbCampoCodFab, fab, u.edAlternativoCodFab->text())};
    c.adicionaisPorAplicacao = {campo(u.cbCampoAplProd, prod, u.edAlternativoAplProd->text()),
                                campo(u.cbCampoAplGru, gru, u.edAlternativoAplGru->text()),
                                campo(u.cbCampoAplFab, fab, u.edAlternativoAplFab->text())};
    // An empty text leaves c.alternativo as it was created, even if a field is chosen in cbCampos.
    if (!u.edAlternativo->text().isEmpty())
        c.alternativo = campo(u.cbCampos, prod, u.edAlternativo->text());
    if (u.cbOrdenacao->currentIndex() >= 0)
        c.ordenacao = campo(u.cbOrdenacao, prod, {}).campo;
    c.abaPorCodigoAtiva = u.pcResultado->currentWidget() == u.tsPorCodigo;
    c.utilizaIntegra = dmGlobal->ParamEmpresa("UGUTILIZAINTEGRA");
    c.ocOpcao = dmGlobal->ParamEmpresa("OCOPCAO");
    return c;
}

// Reads the form, opens the query and shows the result in the grid of the mode that
// MontaPesquisaAplicacao chose. The query is closed on entry, so after a failure no old rows
// remain that could be taken for the new result.
void TfmProdutoAplicacao::PesquisarProdutoAplicacao(db::Query& query)
{
    TraceScope t("TfmProdutoAplicacao.PesquisarProdutoAplicacao");
    Ui::TfmProdutoAplicacao& u = *ui_;
    ui::BusyCursor ampulheta;
    // Turns the controls back on at every way out, exceptions included; otherwise the grids would
    // stay frozen after a failed search.
    struct Restaura {
        db::Query& q;
        ~Restaura() { q.EnableControls(); }
    } restaura{query};
    query.DisableControls();
    query.Close();
    QElapsedTimer relogio;
    relogio.start();
    // Kept before the statement runs, so that F11 brings back the criteria even of a search that
    // failed.
    sUltApliFab = u.edFabricante->text();
    sUltAplCF = u.edCodigoFabricante->text();
    sUltAplCodigo = u.edCodigo->text();
    sUltAplDesc = u.edDescricao->text();
    sUltAplAplic = u.edAplicacao->text();
    sUltAplTipo = u.dblcTipo->currentText();
    sUltAplMod = u.dblcModelo->currentText();
    sUltAplFab = u.dblcFabricante->currentText();
    sUltAplLinha = u.dblcLinha->currentText();
    sUltAplAno = u.edAno->text();
    sUltAplAlt = u.edAlternativo->text();
    iUltAplAlt = u.cbCampos->currentIndex();

    const CriteriosAplicacao c = Criterios();
    const PesquisaAplicacao p = MontaPesquisaAplicacao(c);
    // Shows the statement before it is run, so it can still be read when opening it fails.
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Pesquisa Aplicação/Similaridade", p.sql, false, "Confirmação");
    // True when either free field-and-text pair is complete; AbrePesquisaAplicacao is told so
    // along with the statement.
    const bool livre = c.livrePorCodigo.Completo() || c.livrePorAplicacao.Completo();
    // Ends the transaction of the previous search before trLeitura is handed over again.
    if (trLeitura.InTransaction())
        trLeitura.Rollback();
    // the tab and grid of the mode
    ui::DBGrid* bound = p.porAplicacao ? u.dbgdProdutoAplicacaoPorAplic : u.dbgdProdutoAplicacaoPorCodigo;
    ui::DBGrid* other = p.porAplicacao ? u.dbgdProdutoAplicacaoPorCodigo : u.dbgdProdutoAplicacaoPorAplic;
    // The grid of the other mode is unbound before the query opens. The chosen one is bound only
    // at the end, so that its first paint already uses the formats and texts set in between.
    other->SetDataSet(nullptr);
    const int total = AbrePesquisaAplicacao(query, trLeitura, p, livre);
    pesquisou_ = true;
    u.pcResultado->setTabVisible(u.pcResultado->indexOf(u.tsPorAplicacao), p.porAplicacao);
    u.pcResultado->setTabVisible(u.pcResultado->indexOf(u.tsPorCodigo), !p.porAplicacao);
    u.pcResultado->setCurrentWidget(p.porAplicacao ? u.tsPorAplicacao : u.tsPorCodigo);
    dmGlobal->SetaMascaraField(query);
    if (db::Field* e = query.FindField("ESTOQUE")) {
        e->DisplayFormat = "###,###,###,###,##0.00";
        const QString local = u.edCfgLocal->text().trimmed();
        // With a location given, the column shows the stock at that location instead of the
        // field's own value. The text is worked out whenever the cell is shown, which means a
        // lookup each time. The location is captured by value because the handler outlives this
        // method.
        if (!local.isEmpty())
            e->OnGetText = [local](db::Field& f, QString& texto, bool) {
                const QString produto = f.Owner().FieldByName("CODIGO").AsString();
                double v = 0;
                // With "S" the balance is summed from the movements: 10 in and 3 out show 7,00.
                // Otherwise QuantidadeLocalProduto supplies it, and the three figures it also
                // fills are not used here.
                if (dmGlobal->ParamEmpresa("PRSALVARPOSICAO").trimmed() == "S") {
                    v = dmGlobal->CarregaNumero("sum(POENTRADA - POSAIDA)", "ACEC11PO",
                                                "where LECODIGO = " + StrToSQL(local) + " and PRCODIGO = " +
                                                    StrToSQL(produto));
                } else {
                    double saldo = 0, entrada = 0, saida = 0;
                    v = dmFiscal()->QuantidadeLocalProduto(local, produto, saldo, entrada, saida);
                }
                // Brazilian format whatever the system's language: 1234.5 is shown as 1.234,50.
                texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
            };
    }
    if (db::Field* g = query.FindField("PRTIPOGIRO"))
        g->OnGetText = [](db::Field& f, QString& texto, bool) { texto = TextoGiro(f.AsString().trimmed()); };
    if (p.porAplicacao)
        for (const char* d : {"PRAPDATAINICIO", "PRAPDATAFIM"})
            if (db::Field* f = query.FindField(d))
                f->DisplayFormat = "mm/yyyy";
    bound->SetDataSet(&query);
    u.laStatusRegistros->setText(query.IsEmpty() ? QString("Nenhum Registro Encontrado.")
                                                 : "Foram Encontrados " + QString::number(total) + " Registros ");
    // The elapsed milliseconds are added to midnight and shown as a clock, without the fraction:
    // 65300 ms gives 00:01:05.
    u.laStatusTempo->setText("Tempo de Pesquisa: " + QTime(0, 0).addMSecs(int(relogio.elapsed())).toString("HH:mm:ss"));
}

// Valid from the end of the constructor, which builds the menu through MontaPopup.
QMenu& TfmProdutoAplicacao::Popup() { return *popup_; }

void TfmProdutoAplicacao::MontaPopup()
{
    popup_ = new QMenu(this);
    // F2, F3 and F5 run the same items
    auto codigo = [this] { return quPesquisa.Active() && !quPesquisa.IsEmpty() ? T(quPesquisa, "CODIGO") : QString(); };
    // Adds an entry that acts on the current product. The code is read when the entry is
    // triggered, not when the menu is built, and without a current row the action is not run.
    auto item = [this, codigo](const char* texto, std::function<void(const QString&)> acao) {
        QAction* a = popup_->addAction(QString::fromUtf8(texto));
        ui::OnTriggered(a, this, [codigo, acao] {
            if (const QString c = codigo(); !c.isEmpty())
                acao(c);
        });
        return a;
    };
    QAction* local = item("Estoque Por Local", [](const QString& c) { siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", {c}); });
    QAction* analise = item("Análise do Produto", [](const QString& c) {
        // The period runs from the same day last month to today. Where last month is shorter its
        // last day is used: on 31/03 it starts on 28/02, or 29/02 in a leap year.
        SelecionaAnaliseProduto(c, QDate::currentDate().addMonths(-1).toString("dd/MM/yy"),
                                QDate::currentDate().toString("dd/MM/yy"));
    });
    QAction* movimento = item("Movimento Por Item", [](const QString& c) {
        siblings::Call("Mor3Prd70", "AbrirProdutoMovimentoItem", {c, QString(), QString()});
    });
    acImagem_ = item("Visualizar Imagem", [](const QString& c) {
        dmGlobal->InserirImagem("ftFoto", c, "P", 0, dmParceiros->quFoto, "Imagem do Produto");
    });
    item("Inserir Item Cotado", [this](const QString&) { InserirProdutoCorrenteAplicacao(); });
    item("Preços Diferenciados", [](const QString& c) {
        QString descricao, unidade;
        double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
        SelecionaProdutoQuantidade(c, descricao, valor, quantidade, desconto, comissao, false, unidade);
    });
    item("Descontos Diferenciados", [](const QString& c) {
        double desconto = 0, valor = 0;
        QString cliente;
        SelecionaDescontoProdutoCliente("", c, dmProdutos()->quProdCli, desconto, valor, false, cliente);
    });
    item("Mostrar Aplicações", [](const QString& c) { MostrarProdutoAplicacao(c); });
    // Kept, like acImagem_, so that FormKeyDown can trigger the same entries; the check for a
    // current row then holds for the keys too.
    acLocal_ = local;
    acMovimento_ = movimento;
    // Added without the helper above, so it runs even with no current product: InserirOrdemCompra
    // first reports a missing purchase order and only then looks at the row.
    QAction* compra = popup_->addAction("Inserir Ordem Compra");
    ui::OnTriggered(compra, this, [this] { InserirOrdemCompra(); });
    for (ui::DBGrid* g : {ui_->dbgdProdutoAplicacaoPorCodigo, ui_->dbgdProdutoAplicacaoPorAplic}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        ui::Connect(g, &QWidget::customContextMenuRequested, this, [this, g, local, analise, movimento](const QPoint& p) {
            // These three entries show only while their counterparts in the main menu are visible.
            // This is looked up each time the menu opens, not fixed when it is built.
            analise->setVisible(ItemPrincipalVisivel("miPrincProdutosAnaliseMovimento"));
            local->setVisible(ItemPrincipalVisivel("miPrincProdutosPesqTransfere"));
            movimento->setVisible(ItemPrincipalVisivel("miPrincProdutosRelMovItem"));
            // The position arrives in the coordinates of the grid's viewport, so the viewport does
            // the conversion to the screen.
            popup_->popup(g->viewport()->mapToGlobal(p));
        });
    }
}

// Writes the current product as a line of AVEC85LX, tied to the sale open in dmVendas if there is
// one. Order, customer and seller come from that sale, each with its own fallback, so the line can
// also be inserted with no sale open.
void TfmProdutoAplicacao::InserirProdutoCorrenteAplicacao()
{
    TraceScope t("TfmProdutoAplicacao.InserirProdutoCorrenteAplicacao");
    if (!quPesquisa.Active() || quPesquisa.IsEmpty())
        return;
    double quantidade = 1;
    // Cancelling the question does not cancel the insertion; the line goes in with quantity 1.
    if (!SelecionaValorNumerico("Quantidade", "Informe a quantidade:", quantidade))
        quantidade = 1;
    db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
    const bool aberto = venda && venda->Active() && !venda->IsEmpty();
    QString pedido = aberto ? venda->FieldByName("NUMERO_PEDIDO").AsString().trimmed() : QString();
    // With no sale open, or with the number still blank, the line goes under order "00000"; the
    // customer below gets the same default.
    if (pedido.isEmpty())
        pedido = "00000";
    QString cliente = aberto ? venda->FieldByName("CODIGO_CLIENTE").AsString().trimmed() : QString();
    if (cliente.isEmpty())
        cliente = "00000";
    QString vendedor = aberto && venda->FindField("CODIGO_VENDEDOR") ? venda->FieldByName("CODIGO_VENDEDOR").AsString().trimmed()
                                                                      : QString();
    // Only when the sale names no seller and the user is one: the seller is then the person whose
    // FOUSUARIO is the login in capitals. If no one matches, the column is left out of the insert.
    if (vendedor.isEmpty() && dmGlobal->UsuarioVendedor()) {
        db::Query v(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendedorUsuario");
        v.SetSQLText("select first 1 FCOD from AUGC0501 where FOUSUARIO = :USUARIO");
        v.ParamByName("USUARIO").SetAsString(IbUserName.toUpper());
        v.Open();
        vendedor = v.IsEmpty() ? QString() : v.Fields(0).AsString();
        v.Close();
    }
    // Numbers the line within its order: if the highest COD is 4, this one gets 5.
    const int cod = dmGlobal->MaximoDado("COD", "AVEC85LX", "NUMERO_PEDIDO", pedido) + 1;
    const double preco = Trunc2Casas(quPesquisa.FieldByName("PCO_VENDA").AsFloat());
    // Names and values are matched by position, 13 of each, so a column added here needs its value
    // at the same place below. The one price goes to both TOTAL_UNIT and VALOR, while the quantity
    // keeps its own column.
    QStringList colunas{"LXID", "COD", "CODIGO", "QUANTIDADE", "DESCONTO", "ICMS", "IPI", "NUMERO_PEDIDO",
                        "TOTAL_UNIT", "VALOR", "DATA_EMISSAO", "CLCODIGO", "LXHORA"};
    QVariantList valores{"C", cod, T(quPesquisa, "CODIGO"), quantidade, quPesquisa.FieldByName("DESCONTO").AsFloat(),
                         quPesquisa.FieldByName("PERCENTUAL_ICMS").AsFloat(), quPesquisa.FieldByName("AIQ_IPI").AsFloat(),
                         pedido, preco, preco, QDate::currentDate(), cliente, QDateTime::currentDateTime()};
    if (!vendedor.isEmpty()) {
        colunas << "FOCODIGOVENDEDOR";
        valores << vendedor;
    }
    // Confirmed only when the insert reports success.
    if (dmGlobal->InsertTable("AVEC85LX", colunas, valores))
        dmGlobal->ConfirmaRetendo();
}

// Adds the current product to the purchase open in dmCompras. Without an open purchase it stops at
// the notice: the lines below use c unchecked and rely on that call not returning.
void TfmProdutoAplicacao::InserirOrdemCompra()
{
    TdmCompras* c = dmCompras();
    if (!c || !c->quCompra.Active())
        MostraAviso("Não há ordem de compra aberta!", true);
    if (!quPesquisa.Active() || quPesquisa.IsEmpty())
        return;
    c->quCompraItem.Append();
    c->quCompraItem.FieldByName("CODIGO").SetAsString(T(quPesquisa, "CODIGO"));
    double quantidade = 0;
    // If the question is cancelled, QUANTIDADE keeps whatever the appended record started with,
    // and the item is still posted.
    if (SelecionaValorNumerico("Quantidade", "Informe a quantidade", quantidade))
        c->quCompraItem.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
    c->quCompraItem.Post();
}

// Lists the records of ACEC11PRPR for the current product. The query is closed before the row is
// tested, so an empty result also empties the panel instead of leaving the previous product's
// records.
void TfmProdutoAplicacao::PesquisaSimilares()
{
    quSimilares.Close();
    if (!quPesquisa.Active() || quPesquisa.IsEmpty())
        return;
    // Left joins, so that a record whose maker or product is not found still appears, with those
    // columns blank.
    quSimilares.SetSQLText("select Sim.*, Fab.FNOME, Prod.ESTOQUE from ACEC11PRPR Sim"
                           " left join AUGC0501 Fab on Sim.FOCODIGO = Fab.FCOD"
                           " left join ACEC1101 Prod on Sim.PRCODIGO = Prod.CODIGO where Sim.PRCODIGO = :CODIGO");
    quSimilares.ParamByName("CODIGO").SetAsString(quPesquisa.FieldByName("CODIGO").AsString());
    Log("[quSimilaresOpen]", "***INICIO");
    Log("[quSimilaresOpen]", GetSQLtextComParametros(quSimilares));
    quSimilares.Open();
    Log("[quSimilaresOpen]", "***FIM");
}

// Empties the criteria for the button, F7 and MostrarSimilaridadeProduto. The edits inside combo
// boxes are skipped, as the lists are reset by index. Only the maker, model and type lists go back
// to blank; the other lists and the check boxes keep their state.
void TfmProdutoAplicacao::bbLimparClick()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    for (QComboBox* c : {ui_->dblcFabricante, ui_->dblcModelo, ui_->dblcTipo})
        c->setCurrentIndex(0);
    ui_->edReg->setValue(1000);
}

// Puts back the criteria of the last search without running it. The lists are found by their text,
// since their keys are not kept; cbCampos goes by position.
void TfmProdutoAplicacao::RecuperaUltimaPesquisa()
{
    Ui::TfmProdutoAplicacao& u = *ui_;
    u.edFabricante->setText(sUltApliFab);
    u.edCodigoFabricante->setText(sUltAplCF);
    u.edCodigo->setText(sUltAplCodigo);
    u.edDescricao->setText(sUltAplDesc);
    u.edAplicacao->setText(sUltAplAplic);
    u.dblcTipo->setCurrentText(sUltAplTipo);
    u.dblcModelo->setCurrentText(sUltAplMod);
    u.edAno->setText(sUltAplAno);
    u.dblcFabricante->setCurrentText(sUltAplFab);
    u.dblcLinha->setCurrentText(sUltAplLinha);
    u.edAlternativo->setText(sUltAplAlt);
    u.cbCampos->setCurrentIndex(iUltAplAlt);
}

// Returns true for a key it has dealt with and false to let it go on its normal way.
bool TfmProdutoAplicacao::FormKeyDown(QKeyEvent* event)
{
    const QString codigo = quPesquisa.Active() && !quPesquisa.IsEmpty() ? T(quPesquisa, "CODIGO") : QString();
    // Leaves just Shift, Ctrl and Alt, so that other flags, such as the keypad's, do not upset the
    // comparison with Alt below.
    const Qt::KeyboardModifiers m = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_F2:
        acImagem_->trigger();
        return true;
    case Qt::Key_F3:
        acMovimento_->trigger();
        return true;
    case Qt::Key_F5:
        acLocal_->trigger();
        return true;
    case Qt::Key_F4:
        // Alt+F4 is let through so that it still closes the window; F4 alone opens the analysis,
        // or does nothing without a current row.
        if (m == Qt::AltModifier)
            return false;
        if (!codigo.isEmpty())
            SelecionaAnaliseProduto(codigo, QDate::currentDate().addMonths(-1).toString("dd/MM/yy"),
                                    QDate::currentDate().toString("dd/MM/yy"));
        return true;
    case Qt::Key_F6:
        // Each tab is toggled on its own, from its current state.
        for (QWidget* aba : {ui_->tsFiltrosAdicionais, ui_->tsOutrosFiltros, ui_->tsFaixasPreco, ui_->tsLocalEstoque}) {
            const int i = ui_->pcResultado->indexOf(aba);
            ui_->pcResultado->setTabVisible(i, !ui_->pcResultado->isTabVisible(i));
        }
        return true;
    case Qt::Key_F7:
        bbLimparClick();
        return true;
    case Qt::Key_F8:
        // The search comes first because it decides which grid GradeResultado returns.
        PesquisarProdutoAplicacao(quPesquisa);
        GradeResultado().setFocus();
        return true;
    case Qt::Key_F9:
        // F9 and F10 make the same calls as F5 and F3 but not through the menu entries, so they go
        // out even when there is no current product, with an empty code.
        siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", {codigo});
        return true;
    case Qt::Key_F10:
        siblings::Call("Mor3Prd70", "AbrirProdutoMovimentoItem", {codigo, QString(), QString()});
        return true;
    case Qt::Key_F11:
        RecuperaUltimaPesquisa();
        return true;
    default:
        return false;
    }
}

// Runs when the window is shown, so marks that came with the saved settings are already in place.
void TfmProdutoAplicacao::FormShow()
{
    if (QWidget* w = PrimeiroFoco())
        w->setFocus();
}

// Saves what the constructor reads back. The filters are kept only under ckSalvaFiltro; the grids
// and the window settings are saved on every close.
void TfmProdutoAplicacao::FormClose(ui::CloseAction&)
{
    if (ui_->ckSalvaFiltro->isChecked())
        dmGlobal->SalvarFiltroJanela(this);
    for (ui::DBGrid* g : {ui_->dbgdProdutoAplicacaoPorCodigo, ui_->dbgdProdutoAplicacaoPorAplic})
        SalvarConfiguracaoDBGrid(*g, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo);
}

// ---- entry points

namespace {
// Holds the window for the length of one call: creating it opens and prepares the form, leaving
// the scope frees it. Results must be read from f before that.
struct Janela {
    std::unique_ptr<TfmProdutoAplicacao> f;
    // The search mode of the message hook lasts until the form is gone, because the destructor
    // frees f before the members are released.
    ui::HookModeScope gancho{ui::HookMode::Search};
    explicit Janela(const QString& codigo, const QString& descricao)
    {
        // Must end the constructor here. As an object that was never completed gets no destructor
        // call, fmProdutoAplicacao goes on pointing to the window already open.
        if (fmProdutoAplicacao)
            MostraAviso("Janela de pesquisa de produto já está aberta!", true);
        f = std::make_unique<TfmProdutoAplicacao>();
        fmProdutoAplicacao = f.get();
        // If Prepara throws, ~Janela does not run, so the global pointer is cleared by hand; f
        // frees the form by itself.
        try {
            Prepara(codigo, descricao);
        } catch (...) {
            fmProdutoAplicacao = nullptr;
            throw;
        }
    }
    // Fills the form before it is shown. The description doubles as a command: "SERVIÇO" ticks the
    // services filter, "AUTOMÁTICA" searches for the given code at once, and other texts do
    // neither.
    void Prepara(const QString& codigo, const QString& descricao)
    {
        auto& u = f->Tela();
        // When the integration parameter is "M", the model and year come from the current item
        // reported by Mor3Tec70. Service searches skip this, and a result of zero or less means
        // there is no item. It runs before the automatic search, which therefore includes both
        // values.
        if (dmGlobal->ParamEmpresa("ATINTEGRAVEICULO").trimmed() == "M" && descricao != "SERVIÇO") {
            const int item = siblings::Call("Mor3Tec70", "RetornaTecOSItemCorrente", {}).toInt();
            if (item > 0) {
                u.dblcModelo->setCurrentText(dmGlobal->CarregaDado(
                    "(select e.ENDESCRICAO from AUGC23EN e where e.ENCODIGO = AATC01AOIT.AOITMODELO)", "AATC01AOIT",
                    "where AOITCODIGO = " + QString::number(item)));
                u.edAno->setText(dmGlobal->CarregaDado("AOITANOFABRICACAO", "AATC01AOIT",
                                                        "where AOITCODIGO = " + QString::number(item)));
            }
        }
        if (descricao == "SERVIÇO")
            u.ckServico->setChecked(true);
        if (descricao == "AUTOMÁTICA") {
            u.edCodigoFabricante->setText(codigo);
            f->PesquisarProdutoAplicacao(f->quPesquisa);
        }
    }
    ~Janela()
    {
        // The form goes first, so the pointer remains set while its destructor runs.
        f.reset();
        fmProdutoAplicacao = nullptr;
    }
};

// The constant exists only so that its initialiser runs at program start and fills in the two
// services. Callers reach the search through ServicosProdutos without depending on this unit.
const bool registradaAplicacao = [] {
    ServicosProdutos().SelecionaProdutoAplicacao = [](QString& codigo, QString& descricao) {
        return SelecionaProdutoAplicacao(codigo, descricao);
    };
    ServicosProdutos().SelecionaMultiplosProdutoAplicacao = [](QStringList& codigos, QStringList& descricoes) {
        return SelecionaMultiplosProdutoAplicacao(codigos, descricoes);
    };
    return true;
}();
} // namespace

// Both arguments go in as the starting values and come out as the choice. They are changed only
// when the result is true; a cancelled window, or one accepted without a row, leaves them as they
// were.
bool SelecionaProdutoAplicacao(QString& codigo, QString& descricao)
{
    TraceScope t("SelecionaProdutoAplicacao");
    Janela j(codigo, descricao);
    if (j.f->ShowModal() != ui::mrOk || !j.f->quPesquisa.Active() || j.f->quPesquisa.IsEmpty())
        return false;
    codigo = j.f->quPesquisa.FieldByName("CODIGO").AsString();
    descricao = j.f->quPesquisa.FieldByName("DESCRICAO").AsString();
    return true;
}

bool SelecionaMultiplosProdutoAplicacao(QStringList& codigos, QStringList& descricoes)
{
    TraceScope t("SelecionaMultiplosProdutoAplicacao");
    // Only the first entry of each list prepares the window; value(0) gives an empty text for an
    // empty list.
    Janela j(codigos.value(0), descricoes.value(0));
    j.f->Tela().dbgdProdutoAplicacaoPorCodigo->SetMultiSelect(true);
    j.f->Tela().dbgdProdutoAplicacaoPorAplic->SetMultiSelect(true);
    const bool ok = j.f->ShowModal() == ui::mrOk;
    // Cleared before the answer is checked, so here a cancelled window returns empty lists, unlike
    // the search for a single product.
    codigos.clear();
    descricoes.clear();
    if (!ok)
        return false;
    db::Query& q = j.f->quPesquisa;
    // Accepted without any search: the answer is true with empty lists, so callers have to check
    // the lists too.
    if (!q.Active())
        return true;
    ui::DBGrid& g = j.f->GradeResultado();
    // Each selected row is visited by moving the query itself, which is left on the last one
    // visited.
    for (db::Bookmark b : g.SelectedRows()) {
        q.GotoBookmark(b);
        codigos << q.FieldByName("CODIGO").AsString();
        descricoes << q.FieldByName("DESCRICAO").AsString();
    }
    return true;
}

bool MostrarSimilaridadeProduto(const QString& codigoFabricante)
{
    TraceScope t("MostrarSimilaridadeProduto");
    // Counted before the window is created; with no record the notice ends the call and nothing
    // opens.
    if (dmGlobal->CarregaNumeroInteiro("count(*)", "ACEC11PRPR",
                                       "where PRPRCODIGOFABRICANTE = " + StrToSQL(codigoFabricante)) == 0)
        MostraAviso("Esse produto não possui similaridade.", true);
    Janela j({}, {});
    // Removes what the saved filter or Prepara may have put in the edits, so that they do not
    // narrow the search. It has to come before the code is set, as it would erase that as well.
    j.f->bbLimparClick();
    j.f->Tela().edCodigoFabricante->setText(codigoFabricante);
    j.f->PesquisarProdutoAplicacao(j.f->quPesquisa);
    return j.f->ShowModal() == ui::mrOk;
}
