/*
 * Runs a modal search window whose fields, grid columns and statement depend on the kind of record
 * asked for. The entry functions at the end open it through AbreJanela, show it, and read the
 * answer columns from the current or marked rows of quConsulta. Inside the window, FormShow
 * restores saved settings and presets, bbPesquisaClick starts a search, and Pesquisar turns the
 * snapshot taken by Estado into SQL through MontaSQLPesquisa. Callers hand presets and SQL pieces
 * over in file-level globals, which are emptied when the window closes or is destroyed, so they
 * must be set again before the next search.
 */
#include "search/uPesquisaGeral.h"
#include "core/uJanelasModulo.h"
#include "prompts/uFoto.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPopupPesquisa.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include "ui_uPesquisaGeral.h"
#include <QAction>
#include <QMenu>
#include <QColor>
#include <QComboBox>
#include <QPoint>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <map>
#include <QEvent>
#include <QIODevice>
#include <QLatin1String>
#include <QObject>
#include <functional>
#include <memory>
#include <utility>
#include <exception>

QString sInstrucaoSQLObrigatoria, sCamposAdicionaisSQL, sSQLFinal, sSQLTemporario;
QString sPesqEdit0Default, sPesqEdit1Default, sPesqEdit2Default, sPesqEdit3Default, sPesqEdit4Default,
    sPesqEdit5Default, sPesqEdit6Default, sPesqInfoDefault;
// LimpaEntregaPesquisa does not clear this text, so a value set here outlives the window unless
// other code resets it.
QString sPesqCondicaoLoteDefault;
QString sClienteAuxiliar, sFiltroCadastroFornecedor;
// JanelaAtual sets and restores this pointer; it is null while no search opened by the entry
// functions is running.
TfmPesquisaGeral* fmPesquisaGeral = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression runs the registration during static initialisation and leaves true in the
// constant, which exists to give the call a place to run.
const bool fmPesquisaGeralRegistrada = (RegistrarJanelaModulo("TfmPesquisaGeral", fmPesquisaGeral), true);
} // namespace

namespace {

// The position is the field number: FormShow copies entry i into mdCampo[i]. The loop there runs
// to a literal 7, so a new preset needs both places changed.
QString* const presetsPesquisa[] = {&sPesqEdit0Default, &sPesqEdit1Default, &sPesqEdit2Default, &sPesqEdit3Default,
                                    &sPesqEdit4Default, &sPesqEdit5Default, &sPesqEdit6Default};

// Gives an empty text while dmGlobal does not exist. Trimming lets callers compare with "S" or "T"
// even if the stored value is padded with blanks.
QString Param(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// What a caller hands to the next search window lasts for that window only, whether it was shown and
// closed or failed before (its final part is added to, so a leftover would join the next kind's statement).
void LimpaEntregaPesquisa()
{
    for (QString* p : presetsPesquisa)
        p->clear();
    sPesqInfoDefault.clear();
    sInstrucaoSQLObrigatoria.clear();
    sCamposAdicionaisSQL.clear();
    sSQLFinal.clear();
    sSQLTemporario.clear();
}

// The window's own entry: the previous search window comes back when this one ends.
class JanelaAtual {
public:
    // Searches can nest, because a field's lookup button may open another search. In the entry
    // functions this object is declared after the window, so it is destroyed first and the global
    // stops pointing at the window before the window goes away.
    explicit JanelaAtual(TfmPesquisaGeral* f) : anterior_(fmPesquisaGeral) { fmPesquisaGeral = f; }
    ~JanelaAtual() { fmPesquisaGeral = anterior_; }
private:
    TfmPesquisaGeral* anterior_;
};

// Opens the window of a kind; nullptr when the kind cannot open.
std::unique_ptr<TfmPesquisaGeral> AbreJanela(TTipoPesquisa tipo, const QString& sqlAdicional)
{
    auto f = std::make_unique<TfmPesquisaGeral>();
    f->sSQLAdicional = sqlAdicional;
    if (Param("UGMAXIMIZAJANELA") == "S" || Param("UGMAXIMIZAJANELA") == "O")
        f->setWindowState(Qt::WindowMaximized);
    // On refusal the window is destroyed here, and its destructor clears the texts the caller
    // handed over. The entry functions then return false with their answers untouched.
    if (!f->PreencherArraysPesquisa(tipo, false))
        return nullptr;
    return f;
}

// Reads the row the query stands on, so callers position it first. A column missing from the
// result gives an empty text instead of an error.
QString Resposta(db::Query& q, const QString& campo)
{
    db::Field* f = q.FindField(campo.trimmed());
    return f ? f->AsString() : QString();
}

// A close with another result than mrOk counts as a cancel.
bool Confirmado(TfmPesquisaGeral& f) { return f.ShowModal() == ui::mrOk; }

} // namespace

// Asks dmGlobal's own lookup first and then tries five of its queries by name, ignoring case: if
// the lookup misses, "QUAUX" still finds quAux. An unknown name, or a call before dmGlobal exists,
// gives nullptr.
db::DataSet* DataSetPesquisaPorNome(const QString& nome)
{
    if (!dmGlobal)
        return nullptr;
    if (db::DataSet* ds = dmGlobal->DataSetPorNome(nome))
        return ds;
    const std::pair<const char*, db::DataSet*> proprios[] = {
        {"quExec", &dmGlobal->quExec}, {"quAux", &dmGlobal->quAux}, {"quTmp", &dmGlobal->quTmp},
        {"quEmpresa", &dmGlobal->quEmpresa}, {"quEmpProc", &dmGlobal->quEmpProc}};
    for (const auto& [n, ds] : proprios)
        if (nome.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

// ---------------------------------------------------------------- the window

TfmPesquisaGeral::TfmPesquisaGeral(QWidget* parent)
    : ui::Form("fmPesquisaGeral", parent), quConsulta(&dmGlobal->Database1, &dmGlobal->IBTransaction1),
      ui_(std::make_unique<Ui::TfmPesquisaGeral>())
{
    // The initialiser list has already bound the query to Database1 and IBTransaction1 of
    // dmGlobal, so dmGlobal must exist before a window is built.
    quConsulta.Name = "quConsulta";
    ui_->setupUi(this);
    resize(599, 519);
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    SaveLayoutOnClose = false;    // the window's layout goes under its table's name
    cbCampos = ui_->cbCampos;
    edAlternativo = ui_->edAlternativo;
    dbgdPesquisaGeral = ui_->dbgdPesquisaGeral;
    // These lists are positional: index i here belongs with entry i of Titulos, Tipos, Tamanhos
    // and Pesquisas. There are eight fields but six lookup buttons, which is why uses of sbPesq
    // check its size.
    mdCampo = {ui_->mdCampo0, ui_->mdCampo1, ui_->mdCampo2, ui_->mdCampo3,
               ui_->mdCampo4, ui_->mdCampo5, ui_->mdCampo6, ui_->mdCampo7};
    laCampo = {ui_->laCampo0, ui_->laCampo1, ui_->laCampo2, ui_->laCampo3,
               ui_->laCampo4, ui_->laCampo5, ui_->laCampo6, ui_->laCampo7};
    sbPesq = {ui_->sbPesq0, ui_->sbPesq1, ui_->sbPesq2, ui_->sbPesq3, ui_->sbPesq4, ui_->sbPesq5};
    BindFields({&quConsulta});
    dbgdPesquisaGeral->ReadOnly = true;
    dbgdPesquisaGeral->SetRowSelect(true);
    ui::StatusPanels* st = StatusBar();
    st->setObjectName("stInformacao");
    st->AddPanel(180);
    st->AddPanel(180);
    st->AddPanel(50);
    DefaultButton = ui_->bbPesquisa;
    ui::OnClick(ui_->bbPesquisa, this, [this] { bbPesquisaClick(); });
    // Pesquisas is read at click time, because the kind's arrays are filled after construction. A
    // missing entry reads as 0, which RetornaPesquisa ignores.
    for (int i = 0; i < sbPesq.size(); ++i)
        ui::OnClick(sbPesq[i], this, [this, i] { RetornaPesquisa(mdCampo[i], Pesquisas.value(i)); });
    dbgdPesquisaGeral->OnDblClick = [this] { Confirma(); };
    // The handler receives the column itself while the sort routine wants its index, so the column
    // is found by address. The layout is saved under the table's name, so kinds that read the same
    // table share one layout.
    dbgdPesquisaGeral->OnTitleClick = [this](ui::GridColumn& coluna) {
        for (int i = 0; i < dbgdPesquisaGeral->ColumnCount(); ++i)
            if (&dbgdPesquisaGeral->Columns(i) == &coluna) {
                dbgdGeralTitleClickArquivo(*dbgdPesquisaGeral, i, "dbgdPesqDinamica_" + PesqNomeTabela);
                SalvarConfiguracaoDBGridComNome(*dbgdPesquisaGeral, false, "dbgdPesqDinamica_" + PesqNomeTabela);
                return;
            }
    };
    edAlternativo->installEventFilter(this);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    QAction* inserir = PopupMenu1->addAction(QStringLiteral("Inserir Registros Selecionados"));
    inserir->setObjectName("miInserirMultioplos");
    // Ends the window just as a double click on the grid does; SelecionaMultiplosRegistros then
    // collects the marked rows.
    ui::Connect(inserir, &QAction::triggered, this, [this](bool) { SetModalResult(ui::mrOk); });
    // popupMultiplo is tested when the menu is requested, since SelecionaMultiplosRegistros sets
    // it after the constructor has run.
    ui::Connect(dbgdPesquisaGeral, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (popupMultiplo)
            PopupMenu1->popup(dbgdPesquisaGeral->mapToGlobal(p));
        else
            MostraPopupPesquisa(*dbgdPesquisaGeral, p);
    });
    // Colours a cell by the rules of the current kind, comparing trimmed values so that padded
    // columns match. The scan does not stop at a match, so when several rules fit, the last one
    // decides the colour.
    dbgdPesquisaGeral->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        for (const TCorLinhaDef& c : CoresLinhas()) {
            if (c.tipo != sTipoPesquisa)
                continue;
            db::Field* f = quConsulta.FindField(c.coluna);
            if (f && f->AsString().trimmed() == QLatin1String(c.valor)) {
                // the classic colour value holds blue, green and red bytes
                estilo.Background = QColor(c.cor & 0xFF, (c.cor >> 8) & 0xFF, (c.cor >> 16) & 0xFF);
                estilo.Foreground = Qt::black;
            }
        }
    };
}

// Covers a window that was never shown, where FormClose has no chance to do the same clearing.
TfmPesquisaGeral::~TfmPesquisaGeral() { LimpaEntregaPesquisa(); }

// Lays the window out from the kind's arrays, so Titulos, Tamanhos, Pesquisas, Tipos and the grid
// lists must be filled before the call. With ApenasArray it stops once the table names are split,
// before fields and columns are built.
void TfmPesquisaGeral::MontaPesquisa(bool ApenasArray, const QString& Tabela, const QString& Titulo)
{
    TraceScope t("[TfmPesquisaGeral.MontaPesquisa]");
    try {
        SetCaption(Titulo);
        // Each field takes 26 pixels plus 45 for the frame: three titles give a panel 123 pixels
        // high. The two groups beside each other are then stretched to the same height.
        ui_->paSelecao->setFixedHeight(26 * int(Titulos.size()) + 45);
        for (QWidget* w : {static_cast<QWidget*>(ui_->gbSelecao), static_cast<QWidget*>(ui_->rgOrdem)})
            w->resize(w->width(), ui_->paSelecao->height());
        // The table text may carry an alias after the first blank: "TABELA T" gives the name
        // TABELA and the alias T, while "TABELA" alone gives an empty alias. The name is also the
        // key for the saved layout and the .ini file.
        const QString espec = Tabela.trimmed();
        const int branco = int(espec.indexOf(' '));
        PesqNomeTabela = branco < 0 ? espec : espec.left(branco).trimmed();
        PesqNomeTabelaApelido = espec;
        PesqApelido = branco < 0 ? QString() : espec.mid(branco + 1).trimmed();
        if (ApenasArray) {
            t("Saiu do procedimento pois é apenas para preencher array");
            return;
        }
        cbCampos->clear();
        for (const TCampoCatalogo& c : CamposTabela)
            cbCampos->addItem(c.rotulo);
        cbCampos->setCurrentIndex(-1);
        auto* ordem = qobject_cast<QVBoxLayout*>(ui_->rgOrdem->layout());
        for (int i = 0; i < Titulos.size() && i < mdCampo.size(); ++i) {
            ui::MaskEdit* ed = mdCampo[i];
            laCampo[i]->setText(Titulos[i]);
            laCampo[i]->setVisible(true);
            ed->setVisible(true);
            // A size that is zero or missing becomes 32767, which Estado later recognises as "no
            // limit set here".
            ed->setMaxLength(Tamanhos.value(i) > 0 ? Tamanhos.value(i) : 32767);
            auto* item = new QRadioButton(Titulos[i], ui_->rgOrdem);
            item->setObjectName("rgOrdem" + QString::number(i));
            ordem->addWidget(item);
            const int codigo = Pesquisas.value(i);
            const bool ultimo = i == Titulos.size() - 1;
            // The lookup code decides the shape of the field: 1 to 1000 shows a lookup button
            // beside it, 1001 to 2001 replaces it with a list, and other values, such as 0, leave
            // a plain text field.
            if (codigo >= 1 && codigo <= 1000) {
                ed->resize(153, ed->height());
                if (i < sbPesq.size())
                    sbPesq[i]->setVisible(true);
            } else if (codigo >= 1001 && codigo <= 2001) {
                ed->resize(ultimo ? 97 : 182, ed->height());
                // The edit is hidden but stays in use: it holds the value that Estado reads, and
                // cbMudaOpcao writes to it when an item is chosen in the list laid over it.
                ed->setVisible(false);
                if (i < sbPesq.size())
                    sbPesq[i]->setVisible(false);
                auto* cb = new QComboBox(ui_->gbSelecao);
                // cbMudaOpcao finds the list by this name, so the two must be changed together.
                cb->setObjectName("cbCampo" + QString::number(i));
                cb->setGeometry(ed->geometry());
                cb->setEditable(true);
                cb->setEditText(" ");
                if (codigo == 1001)
                    cb->addItems(sTipoFornecedor);
                // Qt selects an item by itself when an empty combo box receives its first items,
                // so the selection is cleared. Doing this before the signal is connected keeps the
                // hidden field empty.
                cb->setCurrentIndex(-1);
                ui::Connect(cb, &QComboBox::currentIndexChanged, this, [this, i](int) { cbMudaOpcao(i); });
                cb->show();
                combos_ << cb;
            } else {
                ed->resize(182, ed->height());
                if (i < sbPesq.size())
                    sbPesq[i]->setVisible(false);
            }
            // The last field is narrowed, whatever its code, and the search button is moved to its
            // row.
            if (ultimo) {
                ed->resize(97, ed->height());
                ui_->bbPesquisa->move(ui_->bbPesquisa->x(), ed->y());
            }
        }
        // Has to come after the captions, lists and ordering buttons exist, since it measures and
        // moves them.
        AcomodaCampos();
        dbgdPesquisaGeral->ClearColumns();
        // The query may select "f.fnome as nome" or "a.codigo"; the grid columns are then bound to
        // "nome" and "codigo".
        for (int i = 0; i < CamposGrade.size(); ++i) {
            // a column written with its table's alias is the result field of its own name
            const QString campo = CamposGrade[i].section(" as ", -1).section('.', -1).trimmed();
            ui::GridColumn& c = dbgdPesquisaGeral->AddColumn(campo, TitulosGrade.value(i), LargurasGrade.value(i));
            // A width of zero keeps the column in the grid but hidden, and so does a width missing
            // from the list.
            c.Visible = LargurasGrade.value(i) != 0;
        }
        dbgdPesquisaGeral->ApplyColumns();
        if (auto* primeiro = ui_->rgOrdem->findChild<QRadioButton*>("rgOrdem0"))
            primeiro->setChecked(true);
        for (int i = 0; i < Tipos.size() && i < mdCampo.size(); ++i) {
            if (Tipos[i] == "D")
                mdCampo[i]->SetEditMask("!99/99/99;1;_");
            else if (Tipos[i] == "H")
                mdCampo[i]->SetEditMask("!99:99;1;_");
            // The mask fixes the length and replaces the limit set in the first loop: "31/12/24"
            // takes 8 characters and "23:59" takes 5.
            if (mdCampo[i]->IsMasked())
                mdCampo[i]->setMaxLength(Tipos[i] == "D" ? 8 : 5);
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaGeral.MontaPesquisa", e);
    }
}

// The kind's captions were measured for the old font: a caption longer than its label pushes the fields and
// the button right, an ordering longer than its group widens the group, and the window grows by as much.
// The top panel is never lower than the "Onde" choices it holds.
void TfmPesquisaGeral::AcomodaCampos()
{
    int rotulo = 0;
    for (int i = 0; i < Titulos.size() && i < laCampo.size(); ++i)
        rotulo = std::max(rotulo, laCampo[i]->fontMetrics().horizontalAdvance(Titulos[i]) + 2);
    // With labels 80 pixels wide and a longest caption of 100, rotulo is 102 and the fields move
    // 22 pixels. Captions that fit give zero, and nothing moves.
    const int campos = std::max(0, rotulo - laCampo.value(0)->width());
    if (campos > 0) {
        for (QLabel* l : laCampo)
            l->resize(l->width() + campos, l->height());
        // The labels have just been widened, so campos is subtracted to get back their old right
        // edge; what stood at or beyond it moves. The cast to QLabel serves just to compare
        // pointers. Lists made by MontaPesquisa are direct children of the group and therefore
        // move along with the fields.
        for (QWidget* w : ui_->gbSelecao->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != cbCampos && w != edAlternativo && !laCampo.contains(static_cast<QLabel*>(w)) &&
                w->x() >= laCampo.value(0)->x() + laCampo.value(0)->width() - campos)
                w->move(w->x() + campos, w->y());
        ui_->bbPesquisa->move(ui_->bbPesquisa->x() + campos, ui_->bbPesquisa->y());
        ui_->gbSelecao->resize(ui_->gbSelecao->width() + campos, ui_->gbSelecao->height());
    }
    // The ordering buttons were only just added, so the layout is activated before its size hint
    // is read.
    ui_->rgOrdem->layout()->activate();
    const int ordem = std::max(0, ui_->rgOrdem->sizeHint().width() - ui_->rgOrdem->width());
    ui_->rgOrdem->setGeometry(ui_->rgOrdem->x() + campos, ui_->rgOrdem->y(), ui_->rgOrdem->width() + ordem,
                              ui_->rgOrdem->height());
    // This group stands right of both others and takes both shifts: 22 pixels for the captions and
    // 10 for the ordering move it by 32, and the window widens by the same 32.
    ui_->rgOnde->move(ui_->rgOnde->x() + campos + ordem, ui_->rgOnde->y());
    if (campos + ordem > 0)
        resize(width() + campos + ordem, height());
    if (ui_->paSelecao->height() < ui_->rgOnde->height()) {
        ui_->paSelecao->setFixedHeight(ui_->rgOnde->height());
        for (QWidget* w : {static_cast<QWidget*>(ui_->gbSelecao), static_cast<QWidget*>(ui_->rgOrdem)})
            w->resize(w->width(), ui_->paSelecao->height());
    }
}

// The first character of the chosen entry is the value searched for, so an entry starting with "X"
// puts "X" in the hidden field. A blank entry empties it.
void TfmPesquisaGeral::cbMudaOpcao(int indice)
{
    auto* cb = findChild<QComboBox*>("cbCampo" + QString::number(indice));
    if (cb && indice < mdCampo.size())
        mdCampo[indice]->SetText(cb->currentText().left(1).trimmed());
}

// Copies what the statement depends on into a plain structure, so that MontaSQLPesquisa receives
// values and not widgets.
TEstadoPesquisa TfmPesquisaGeral::Estado() const
{
    TEstadoPesquisa e;
    e.tipo = sTipoPesquisa;
    e.Campos = Campos;
    e.Tipos = Tipos;
    // A limit set on the field wins over the kind's table, so a masked date reports 8. Fields
    // beyond the eighth have no edit: they keep the listed size and, below, get an empty text.
    for (int i = 0; i < Campos.size(); ++i)
        e.Tamanhos << (i < mdCampo.size() && mdCampo[i]->maxLength() < 32767 ? mdCampo[i]->maxLength() : Tamanhos.value(i));
    e.Ligacoes = Ligacoes;
    e.CamposGrade = CamposGrade;
    e.PesqNomeTabela = PesqNomeTabela;
    e.PesqNomeTabelaApelido = PesqNomeTabelaApelido;
    e.PesqApelido = PesqApelido;
    e.CamposTabela = CamposTabela;
    // The window's own members are used here and not the globals of similar name, which a nested
    // search empties when it closes.
    e.sInstrucaoSQLObrigatoria = instrucaoObrigatoria;
    e.sCamposAdicionaisSQL = camposAdicionais;
    e.sSQLTemporario = sqlTemporario;
    e.sSQLFinal = sqlFinal;
    for (int i = 0; i < Campos.size(); ++i)
        e.valores << (i < mdCampo.size() ? mdCampo[i]->Text() : QString());
    e.campoAlternativo = cbCampos->currentIndex();
    e.textoAlternativo = edAlternativo->Text();
    for (int i = 0; i < Campos.size(); ++i)
        if (auto* r = ui_->rgOrdem->findChild<QRadioButton*>("rgOrdem" + QString::number(i)); r && r->isChecked())
            e.ordem = i;
    // The button's position is cast straight to TModoPesquisa, so the order of the buttons and of
    // the enumeration must agree.
    const QRadioButton* onde[] = {ui_->rgOnde0, ui_->rgOnde1, ui_->rgOnde2, ui_->rgOnde3};
    for (int i = 0; i < 4; ++i)
        if (onde[i]->isChecked())
            e.onde = TModoPesquisa(i);
    e.creator = Param("UGCREATORPESQUISA") == "S";
    // Only the client search carries the seller restriction. Without a registered service the list
    // is empty.
    if (sTipoPesquisa == tpCliente)
        e.restricaoVendedor = ServicosPesquisa().VerificaRestricaoVendedor
                                  ? ServicosPesquisa().VerificaRestricaoVendedor("codigo_representacao", "tipo_cliente")
                                  : QStringList();
    e.camposNaoTexto = camposNaoTexto;
    return e;
}

// The static is built on first use, so it can be filled or read at whatever moment of start-up.
// Its entries may be empty, and callers in this window test an entry before calling it.
TServicosPesquisa& ServicosPesquisa()
{
    static TServicosPesquisa s;
    return s;
}

// Builds the statement, opens it, dresses the columns and counts the rows. Returns the count as
// text, which is empty when counting is switched off or failed. An error while opening the main
// query goes to the caller.
QString TfmPesquisaGeral::Pesquisar()
{
    TraceScope t("[TfmPesquisaGeral.Pesquisar]");
    const TSQLPesquisa sql = MontaSQLPesquisa(Estado());
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SQL", sql.TextoComValores(), false, "Confirmação");
    quConsulta.Close();
    quConsulta.SetSQLText(sql.Texto());
    // Values travel as parameters; TextoComValores, which writes them into the text, serves the
    // display above.
    for (const auto& [nome, valor] : sql.parametros)
        quConsulta.ParamByName(nome).SetValue(valor);
    {
        TraceScope tq("[quConsultaOpen]");
        TraceSQL(tq, quConsulta);
        quConsulta.Open();
    }
    // Repeated after each opening, because the display rules are attached to the fields of the
    // result.
    ExibeColunas();
    QString total;
    // The option works in reverse: "S" turns the counting off, and an empty option leaves it on.
    const bool conta = Param("UGCONTAREGISTROPESQ") != "S";
    if (conta) {
        try {
            // Uses the database and transaction of quConsulta and not those of dmGlobal, because
            // some kinds read another database.
            db::Query contagem(quConsulta.GetDatabase(), quConsulta.GetTransaction());
            contagem.SetSQLText(sql.TextoContagem());
            // The count statement may lack some of the parameters, so those it does not mention
            // are skipped.
            for (const auto& [nome, valor] : sql.parametros)
                if (sql.TextoContagem().contains(":" + nome))
                    contagem.ParamByName(nome).SetValue(valor);
            contagem.Open();
            total = contagem.Fields(0).AsString();
        } catch (const std::exception& e) {
            t(QString("Contagem: ") + e.what());   // the count never reports
        }
        // The number found is renewed by each counted search. The table's total is read only while
        // its panel is still blank, which spares later searches a second count over the table.
        ui::StatusPanels* st = StatusBar();
        st->Panels(1).SetText("Registros Encontrados: " + total);
        // the postal-code kinds read another database and hide the bar
        if (st->Panels(0).Text().trimmed().isEmpty() && quConsulta.GetDatabase() == &dmGlobal->Database1)
            st->Panels(0).SetText("Total de Registros: " +
                                  QString::number(dmGlobal->ContadorDados({}, PesqNomeTabela, {})));
    }
    return total;
}

void TfmPesquisaGeral::ExibeColunas()
{
    // Contact persons get these display rules only when the option holds "F".
    if (sTipoPesquisa == tpContatoPessoa && Param("UGTIRAMASCARA") != "F")
        return;
    // Applies the display rules of the current kind and skips those whose column is not in the
    // result. A rule may fill several members; the blocks run in order and each replaces
    // OnGetText, so the last one that applies decides the text shown.
    for (const TExibicaoColunaDef& d : ExibicaoColunas()) {
        if (d.tipo != sTipoPesquisa)
            continue;
        db::Field* f = quConsulta.FindField(d.coluna);
        if (!f)
            continue;
        if (d.formato)
            f->DisplayFormat = d.formato;
        if (d.mascara)
            f->EditMask = d.mascara;
        if (d.tabela) {
            // The lambda runs when cells are painted, long after this loop, so it takes its own
            // copy of the name.
            const QString tabela = d.tabela;
            f->OnGetText = [tabela](db::Field& campo, QString& texto, bool) {
                texto = TextoCodigoExibicao(tabela, campo.AsString());
            };
        }
        if (d.dominio) {
            const QString dominio = d.dominio;
            f->OnGetText = [dominio](db::Field& campo, QString& texto, bool) {
                texto = RetornaSituacaoEquivalente(campo.AsString(), dominio);
            };
        }
        // The member is a pointer to member that picks one data set from DataSetsPesquisa.
        if (d.manipulador) {
            // the owner's display texts, or the raw value while the owner is not in the module
            db::DataSet* dono = DataSetsPesquisa().*d.manipulador;
            db::Field* origem = dono ? dono->FindField(d.coluna) : nullptr;
            if (origem && origem->OnGetText)
                f->OnGetText = origem->OnGetText;
        }
        if (d.vencimentoLote && ServicosPesquisa().RetornaGetTextVencimentoLoteNs) {
            // The pointer stays valid because the field belongs to this very query. The text
            // depends on two more columns of the same row, so a statement for such a kind must
            // also select PRCODIGO and NSVCTOINDETERMINADO.
            db::Query* q = &quConsulta;
            f->OnGetText = [q](db::Field& campo, QString& texto, bool) {
                try {
                    texto = ServicosPesquisa().RetornaGetTextVencimentoLoteNs(
                        q->FieldByName("PRCODIGO").AsString(), q->FieldByName("NSVCTOINDETERMINADO").AsString(),
                        campo.AsDateTime().date());
                } catch (const std::exception&) {
                    texto = campo.AsString();   // the cell keeps its value
                }
            };
        }
    }
}

void TfmPesquisaGeral::bbPesquisaClick()
{
    if (Campos.isEmpty())
        PreencherArraysPesquisa(sTipoPesquisa, true);
    ui::BusyCursor busy;
    // The grid is detached so that it does not follow the query while it is closed and opened
    // again.
    dbgdPesquisaGeral->SetDataSet(nullptr);
    // The destructor reattaches the grid and drops the temporary condition even when the search
    // throws, so a condition such as the week range of F9 holds for one search. It runs before the
    // busy cursor ends.
    struct Restaura {
        TfmPesquisaGeral* f;
        ~Restaura()
        {
            f->sqlTemporario.clear();
            sSQLTemporario.clear();
            f->dbgdPesquisaGeral->SetDataSet(&f->quConsulta);
        }
    } restaura{this};
    Pesquisar();
}

void TfmPesquisaGeral::Confirma() { SetModalResult(ui::mrOk); }

// Swaps the required condition for the one without the inactive filter and searches again. This
// goes one way: on a second press both texts are equal and it returns false, as it does for a kind
// without such a key.
bool TfmPesquisaGeral::MostrarInativos()
{
    if (teclaInativos.isEmpty() || instrucaoSemInativos == instrucaoObrigatoria)
        return false;
    instrucaoObrigatoria = instrucaoSemInativos;
    bbPesquisaClick();
    return true;
}

bool TfmPesquisaGeral::FormKeyDown(QKeyEvent* event)
{
    const int k = event->key();
    // Searches and takes the first row without waiting for a choice. The window confirms even if
    // the query did not open, so the entry functions test Active before reading.
    if (k == Qt::Key_F3) {
        bbPesquisaClick();
        if (quConsulta.Active())
            quConsulta.First();
        Confirma();
        return true;
    }
    // Tested before the other F7 and F8 uses, so a kind that assigns the key to its inactive
    // records keeps it. The key counts as handled even when nothing changed.
    if ((k == Qt::Key_F7 && teclaInativos == "F7") || (k == Qt::Key_F8 && teclaInativos == "F8")) {
        MostrarInativos();
        return true;
    }
    if (k == Qt::Key_F7 && sTipoPesquisa == tpPatAtivoFixoSelecao) {
        siblings::Call("Mor3Pat70", "PatBaixaMultipla",
                       {QVariant::fromValue<QObject*>(dbgdPesquisaGeral), QVariant::fromValue<QObject*>(this), k});
        return true;
    }
    if (k == Qt::Key_F8 && sTipoPesquisa == tpContatoVisita) {
        // The query goes as a bare void pointer, so the receiver must turn it back into the same
        // type.
        siblings::Call("Mor3Out70", "AbreRelatorioVisitaDetalhado",
                       {QVariant::fromValue<void*>(&quConsulta), QVariant::fromValue<QObject*>(this), k});
        return true;
    }
    if (k == Qt::Key_F9 && sTipoPesquisa == tpContatoVisita) {
        // Cancelling either question leaves the current result as it is, and the key still counts
        // as handled.
        const auto inicial = ui::interaction().PromptNumber("Seleção por Semana", "Semana Inicial:", 0, 0);
        if (!inicial)
            return true;
        const auto final = ui::interaction().PromptNumber("Seleção por Semana", "Semana Final:", 0, 0);
        if (!final)
            return true;
        // Weeks 10 and 12 give " and CTSEMANA >= 10 and CTSEMANA <= 12". The text starts with
        // "and" because it continues an existing condition, and bbPesquisaClick discards it
        // afterwards.
        sqlTemporario = " and CTSEMANA >= " + QString::number(*inicial) + " and CTSEMANA <= " + QString::number(*final);
        bbPesquisaClick();
        return true;
    }
    if (k == Qt::Key_F9 && (sTipoPesquisa == tpGrupo || sTipoPesquisa == tpSubGrupo || sTipoPesquisa == tpGrupoApenas)) {
        // The photo is looked up by the Codigo of the current row, so an open, non-empty result is
        // needed; otherwise F9 does nothing.
        if (quConsulta.Active() && !quConsulta.IsEmpty()) {
            db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
            q.SetSQLText("select FOTO from ACEC1201 where Codigo = :C");
            q.ParamByName("C").SetValue(Resposta(quConsulta, "Codigo"));
            q.Open();
            if (!q.IsEmpty())
                MostrarImagemArquivo(q.Fields(0).AsString());
        }
        return true;
    }
    return false;
}

bool TfmPesquisaGeral::eventFilter(QObject* objeto, QEvent* evento)
{
    // A double click on the alternative text opens a list of the field captions to choose from.
    // The chosen caption is turned back into its position in cbCampos, and the event stops here,
    // so the edit does not handle it as well.
    if (objeto == edAlternativo && evento->type() == QEvent::MouseButtonDblClick) {
        ui::Guard([this] {
            QStringList itens;
            for (int i = 0; i < cbCampos->count(); ++i)
                itens << cbCampos->itemText(i);
            QString escolhido;
            if (SelecionaFitraLista("Pesquisa de Campo", "Filtro", itens, escolhido))
                cbCampos->setCurrentIndex(int(itens.indexOf(escolhido)));
        });
        return true;
    }
    return ui::Form::eventFilter(objeto, evento);
}

// Code 1 puts the partner's name in the field, code 2 the client's code and code 3 the client's
// name. Other codes do nothing, and a cancelled search leaves the field as it was.
void TfmPesquisaGeral::RetornaPesquisa(ui::MaskEdit* edit, int codigo)
{
    QString cod, tipo;
    if (codigo == 1) {
        if (SelecionaFornecedor(cod, tipo, false))
            edit->SetText(dmGlobal->CarregaDado("fnome", "augc0501", "where fcod = " + StrToSQL(cod)));
    } else if (codigo == 2 || codigo == 3) {
        if (!ServicosPesquisa().SelecionaCliente) {
            MostraAviso("Seleção de clientes não disponível nesta instalação.");
            return;
        }
        if (ServicosPesquisa().SelecionaCliente(cod))
            edit->SetText(codigo == 2 ? cod
                                      : dmGlobal->CarregaDado("nome", "augc0301", "where codigo_cliente = " + StrToSQL(cod)));
    }
}

// Keeps two lines per table: the index of the alternative field and its text. A file with "4" and
// "2024" selects the fifth field and fills in 2024. Index -1 is written when no field was selected
// and is accepted again on loading.
void TfmPesquisaGeral::SalvarEstadoCampoAlternativo(bool carregar)
{
    const QString arquivo = os::FindFileNoCase(sCaminhoSistema, "fm" + PesqNomeTabela + ".ini");
    QFile f(arquivo);
    if (carregar) {
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream in(&f);
        const QString l1 = in.readLine();
        if (in.atEnd() && l1.isNull())
            return;
        bool ok = false;
        const int indice = l1.trimmed().toInt(&ok);
        // A first line that is not a number, or a missing second line, leaves the screen
        // unchanged.
        if (!ok || in.atEnd())
            return;
        const QString l2 = in.readLine();
        // An index beyond the current list is ignored, but the text is still loaded.
        if (indice < cbCampos->count())
            cbCampos->setCurrentIndex(indice);
        edAlternativo->SetText(l2);
        return;
    }
    if (bNaoGravarArquivo)
        return;   // "-NaoGravar": the station's files stay as they are
    if (f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        QTextStream out(&f);
        out << cbCampos->currentIndex() << "\n" << edAlternativo->Text() << "\n";
    }
}

// The order sets the priority: saved settings come first, then the branch option, and the caller's
// presets last, so a preset overwrites both.
void TfmPesquisaGeral::FormShow()
{
    // The search mode of the hook lasts until FormClose releases it.
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    SalvarConfiguracaoDBGridComNome(*dbgdPesquisaGeral, true, "dbgdPesqDinamica_" + PesqNomeTabela);
    if (sTipoPesquisa == tpContatoVisita) {
        // Visits do not use the saved field and text: they start on the fifth field, if there is
        // one, with the current year.
        cbCampos->setCurrentIndex(cbCampos->count() > 4 ? 4 : -1);
        edAlternativo->SetText(QString::number(QDate::currentDate().year()));
    } else {
        if (QFile::exists(os::FindFileNoCase(sCaminhoSistema, "fm" + PesqNomeTabela + ".ini")))
            SalvarEstadoCampoAlternativo(true);
        else
            SalvarEstadoCampoAlternativo(false);
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false, "_PesqDin_" + PesqNomeTabela);
    }
    // The branch field is addressed by its position in the kind's arrays, 6 for clients and
    // partners and 1 for counts, so reordering those arrays must be matched here.
    if (Param("UGFILTRAFILIAL") == "T") {
        if (sTipoPesquisa == tpCliente || sTipoPesquisa == tpFornecedor)
            mdCampo[6]->SetText(dmGlobal->FilialAtual());
        else if (sTipoPesquisa == tpContagem)
            mdCampo[1]->SetText(dmGlobal->FilialAtual());
    }
    // An empty preset means "not given" and keeps what the field already holds.
    for (int i = 0; i < 7; ++i)
        if (!presetsPesquisa[i]->isEmpty())
            mdCampo[i]->SetText(*presetsPesquisa[i]);
    if (!sPesqInfoDefault.isEmpty())
        StatusBar()->Panels(2).SetText(sPesqInfoDefault);
    if (sTipoPesquisa == tpTabVenc)
        mdCampo[1]->setFocus();
}

void TfmPesquisaGeral::FormClose(ui::CloseAction& action)
{
    (void)action;
    // Runs before the entry function reads the answer. That is harmless to the result, because the
    // answer comes from quConsulta and not from the texts cleared here.
    SalvarEstadoCampoAlternativo(false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false, "_PesqDin_" + PesqNomeTabela);
    gancho_.reset();
    LimpaEntregaPesquisa();
}

// ---------------------------------------------------------------- entry functions

bool SelecionaPesquisaGeral(TTipoPesquisa tipo, QString& r1, QString& r2, QString& r3, const QString& c1,
                            const QString& c2, const QString& c3, const QString& sqlAdicional)
{
    TraceScope t("[SelecionaPesquisaGeral]");
    t("Resposta1 antes:" + r1);
    t("Resposta2 antes:" + r2);
    t("Resposta3 antes:" + r3);
    t("CampoResposta1:" + c1);
    t("CampoResposta2:" + c2);
    t("CampoResposta3:" + c3);
    t("sSQLAdicional:" + sqlAdicional);
    auto f = AbreJanela(tipo, sqlAdicional);
    if (!f)
        return false;
    JanelaAtual atual(f.get());
    const bool ok = Confirmado(*f);
    if (ok) {
        t("Confirmou Pesquisa");
        db::Query& q = f->quConsulta;
        // Confirming without an open result empties the three answers and still returns true, so
        // callers must expect a true with empty texts.
        if (!q.Active()) {
            r1.clear();
            r2.clear();
            r3.clear();
        } else if (tipo == tpAssContratoAle && f->dbgdPesquisaGeral->SelectedCount() > 0) {
            const QList<db::Bookmark> marcas = f->dbgdPesquisaGeral->SelectedRows();
            for (db::Bookmark b : marcas) {
                q.GotoBookmark(b);
                // Each value goes in front of the earlier ones as an SQL literal, so with r empty
                // on entry, marked rows A, B and C end up in the order C, B, A. A single mark
                // replaces the answer. An answer without a column name is left alone.
                auto junta = [&](QString& r, const QString& c) {
                    if (c.trimmed().isEmpty())
                        return;
                    const QString v = StrToSQL(Resposta(q, c));
                    r = marcas.size() == 1 ? v : (r.isEmpty() ? v : v + "," + r);
                };
                junta(r1, c1);
                junta(r2, c2);
                junta(r3, c3);
            }
        } else if (tipo != tpAssContratoAle) {
            // The first answer is replaced in any case; the second and third keep their incoming
            // text when no column is named for them. This branch excludes tpAssContratoAle, whose
            // answers stay unchanged when no row is marked.
            r1 = Resposta(q, c1);
            if (!c2.trimmed().isEmpty())
                r2 = Resposta(q, c2);
            if (!c3.trimmed().isEmpty())
                r3 = Resposta(q, c3);
        }
        q.Close();
    } else {
        t("Cancelou Pesquisa");
    }
    t("Resposta1:" + r1);
    t("Resposta2:" + r2);
    t("Resposta3:" + r3);
    return ok;
}

bool SelecionaPesquisaGeral(TTipoPesquisa tipo, QString& r1, QString& r2, QString& r3, const QString& c1,
                            const QString& c2, const QString& c3)
{
    return SelecionaPesquisaGeral(tipo, r1, r2, r3, c1, c2, c3, QString());
}

bool SelecionaPesquisaGeral(TTipoPesquisa tipo, const QStringList& campos, const QString& separador, QString& resposta)
{
    TraceScope t("[SelecionaPesquisaGeral]");
    t("Resposta Antes:" + resposta);
    auto f = AbreJanela(tipo, {});
    if (!f)
        return false;
    JanelaAtual atual(f.get());
    const bool ok = Confirmado(*f);
    if (ok) {
        t("Confirmou Pesquisa");
        // Cleared only after a confirmation, so a cancel keeps the caller's text.
        resposta.clear();
        if (f->quConsulta.Active()) {
            QStringList partes;
            // A missing column still takes its place: with ";" as separator, values 1 and 3 around
            // an absent column give "1;;3".
            for (const QString& c : campos)
                partes << Resposta(f->quConsulta, c);
            resposta = partes.join(separador);
        }
        f->quConsulta.Close();
    } else {
        t("Cancelou Pesquisa");
    }
    t("Resposta:" + resposta);
    return ok;
}

// Appends one value per marked row to lista without emptying it first. The result tells whether
// the window was confirmed, not whether rows were collected.
bool SelecionaMultiplosRegistros(TTipoPesquisa tipo, const QString& campo, QStringList& lista)
{
    TraceScope t("[SelecionaMultiplosRegistros]");
    auto f = AbreJanela(tipo, {});
    if (!f)
        return false;
    JanelaAtual atual(f.get());
    // Set before the window is shown, so that its menu offers to insert the marked rows.
    f->popupMultiplo = true;
    f->dbgdPesquisaGeral->SetMultiSelect(true);
    f->dbgdPesquisaGeral->SetCheckBoxSelection(true);
    const bool ok = Confirmado(*f);
    // the progress window is hidden however the collecting ends
    struct Progresso {
        bool mostrado = false;
        ~Progresso()
        {
            if (mostrado)
                ui::progress().Finish();
        }
    } progresso;
    if (ok && f->quConsulta.Active()) {
        const QList<db::Bookmark> marcas = f->dbgdPesquisaGeral->SelectedRows();
        const QString preparando = QStringLiteral("Preparando a lista com os registros selecionados...");
        t(preparando);
        ui::progress().Start(int(marcas.size()), preparando);
        progresso.mostrado = true;
        for (int i = 0; i < marcas.size(); ++i) {
            try {
                const QString carregando =
                    "Carregando " + QString::number(i) + "º item de " + QString::number(marcas.size());
                t(carregando);
                ui::progress().Step(carregando);
                // Moving to the bookmark makes it the current row, which is the one Resposta
                // reads.
                f->quConsulta.GotoBookmark(marcas[i]);
                lista << Resposta(f->quConsulta, campo);
            } catch (const db::EAbort&) {
                // An abort ends the collecting quietly: the values gathered so far stay in lista
                // and the function still returns true.
                break;
            } catch (const std::exception& e) {
                // Other failures are reported and end the loop, again keeping the values already
                // gathered.
                TratarExcecaoBanco("SelecionaMultiplosRegistros", e);
                MostraAviso("Falha ao selecionar multiplos registro.\n" + TratarExcecao(e));
                break;
            }
        }
    }
    // The marking modes are switched off only after the marks have been read.
    f->dbgdPesquisaGeral->SetCheckBoxSelection(false);
    f->popupMultiplo = false;
    f->dbgdPesquisaGeral->SetMultiSelect(false);
    return ok;
}
