/*
 * Runs a modal dialog that edits one column of a grid: title, field, colours, fonts, alignment,
 * pick list, flags and sort order. SelecionarPropriedadesColuna is the way in: it adds a column if
 * asked, has Carrega copy the column into the controls, and calls Aplica only after OK. Until then
 * the click handlers change controls alone, never the grid. Carrega must precede Aplica because it
 * stores the grid, the column index and the font entries that Aplica compares with. A static
 * initializer also offers the call by name to other modules.
 */
#include "auxwindows/uColunaPropriedade.h"
#include "ui_uColunaPropriedade.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/uObs.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "shared/uTesteAutomatizado.h"
#include <QFont>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <QVariant>
#include <cmath>
#include <iterator>
#include <stdexcept>

TfmColunaPropriedade* fmColunaPropriedade = nullptr;

namespace {

// The caption that marks a field without a label of its own. It holds an accent, so it is decoded
// as UTF-8 before the comparison.
constexpr const char* kNaoDisponivel = "Não Disponível";

// The combo boxes' entries, in the form's order.
enum { alDireita, alEsquerda, alCentro };
// The two yes/no lists run in opposite orders: index 1 is yes with the sn values but no with the
// el values. Use the constants that belong to each combo box.
enum { snNao, snSim };
enum { elSim, elNao };
enum { orNenhum, orCrescente, orDecrescente };

// The lambda runs once during static initialization; the bool exists only to trigger it. The
// entry's arguments are read by position, in the order new, column, grid.
const bool registradaColunaPropriedade = [] {
    RegistrarJanelaModulo("TfmColunaPropriedade", fmColunaPropriedade);
    RegistrarJanelaTeste("TfmColunaPropriedade", fmColunaPropriedade);
    // the grids' title-click service asks the auxiliary package for the dialog: the module's own copy answers
    AcrescentarEntradaOut({"SelecionarPropriedadesColuna", {"nova:logico", "coluna:inteiro", "grade:objeto"},
                           [](QVariantList& a) -> QVariant {
                               // A missing argument or an object that is not a DBGrid gives null
                               // here, and SelecionarPropriedadesColuna answers null with false.
                               auto* grade = dynamic_cast<ui::DBGrid*>(a.value(2).value<QObject*>());
                               return SelecionarPropriedadesColuna(a.value(0).toBool(), a.value(1).toInt(), grade);
                           }});
    return true;
}();

// The field list's entry of a field: its display label, or its name when the label says it has none.
QString EntradaDoCampo(const db::Field& f)
{
    const QString rotulo = f.Caption();
    return rotulo == QString::fromUtf8(kNaoDisponivel) ? f.FieldName : rotulo;
}

// The font a column draws with: its own, or the grid's while it has none.
QFont FonteEfetiva(const ui::DBGrid& grade, bool herdada, const QFont& propria)
{
    return herdada ? grade.font() : propria;
}

// Rounds to whole points for the spin box: 9.75 becomes 10. A font sized in pixels reports -1
// points and is shown as 8.
int TamanhoDaFonte(const QFont& f)
{
    const double pontos = f.pointSizeF();
    return pontos > 0 ? int(std::lround(pontos)) : 8;
}

// The title and the cells of a column have the same four properties, each part with its controls.
struct PropriedadesParte {
    // Pointers to members let CarregaParte and AplicaParte serve title and cells with the same
    // code; a table row picks the column's fields and the matching controls.
    QColor ui::GridColumn::*cor;
    bool ui::GridColumn::*herdada;
    QFont ui::GridColumn::*fonte;
    QColor ui::GridColumn::*corFonte;
    ui::ColorBox* Ui::TfmColunaPropriedade::*cbCor;
    QFontComboBox* Ui::TfmColunaPropriedade::*cbFonte;
    QSpinBox* Ui::TfmColunaPropriedade::*seTamanho;
    ui::ColorBox* Ui::TfmColunaPropriedade::*cbCorFonte;
};
using Coluna = ui::GridColumn;
using Tela = Ui::TfmColunaPropriedade;
// Entry 0 is the title and entry 1 the cells. fontesCarregadas_ uses the same indexes and Aplica
// names them outright, so the order is fixed.
const PropriedadesParte partesDaColuna[] = {
    {&Coluna::TitleColor, &Coluna::TitleParentFont, &Coluna::TitleFont, &Coluna::TitleFontColor, &Tela::cbCorTitulo,
     &Tela::cbFonteTitulo, &Tela::seTamanhoFonteTitulo, &Tela::cbCorFonteTitulo},
    {&Coluna::Color, &Coluna::ParentFont, &Coluna::Font, &Coluna::FontColor, &Tela::cbCor, &Tela::cbFonte,
     &Tela::seTamanhoFonte, &Tela::cbCorFonte},
};

// The part's controls from the column; the font list's entry as loaded.
QString CarregaParte(const PropriedadesParte& p, Ui::TfmColunaPropriedade& u, const ui::DBGrid& grade,
                     const ui::GridColumn& c)
{
    (u.*p.cbCor)->SetColor(c.*p.cor);
    const QFont fonte = FonteEfetiva(grade, c.*p.herdada, c.*p.fonte);
    QFontComboBox& lista = *(u.*p.cbFonte);
    // The match ignores case. A family the list lacks leaves the current entry as it was.
    const int i = lista.findText(fonte.family(), Qt::MatchFixedString);
    if (i >= 0)
        lista.setCurrentIndex(i);
    (u.*p.cbCorFonte)->SetColor(c.*p.corFonte);
    (u.*p.seTamanho)->setValue(TamanhoDaFonte(fonte));
    // Returns what the list shows, not the column's family. If the family is missing and the list
    // stays on "Arial", "Arial" is returned; AplicaParte then sees no change and keeps the real
    // family.
    return lista.currentText();
}

// The column's part from the controls. The font stays the grid's own while it does not differ from it, and a
// font list left on the entry it was loaded with keeps the family the column had (the screen may lack it).
void AplicaParte(const PropriedadesParte& p, const Ui::TfmColunaPropriedade& u, const ui::DBGrid& grade,
                 const QString& carregada, ui::GridColumn& c)
{
    c.*p.cor = (u.*p.cbCor)->Color();
    // Starts from the font in effect, so attributes without a control here, such as bold, carry
    // over.
    QFont f = FonteEfetiva(grade, c.*p.herdada, c.*p.fonte);
    if ((u.*p.cbFonte)->currentText() != carregada)
        f.setFamily((u.*p.cbFonte)->currentText());
    f.setPointSize((u.*p.seTamanho)->value());
    // An inherited 9-point font left at 9 still equals the grid's and stays inherited, so it goes
    // on following the grid. Set to 10, it is stored and the flag cleared. A column that already
    // has its own font is always written.
    if (!(c.*p.herdada && f == grade.font())) {
        c.*p.fonte = f;
        c.*p.herdada = false;
    }
    c.*p.corFonte = (u.*p.cbCorFonte)->Color();
}

} // namespace

// Returns true only when OK was pressed and the column was updated; a null grid, a bad index or a
// cancel gives false.
bool SelecionarPropriedadesColuna(bool novaColuna, int coluna, ui::DBGrid* grade)
{
    TraceScope t("[SelecionarPropriedadesColuna]");
    if (!grade)
        return false;
    if (novaColuna) {
        // the columns the grid shows by default become its own, then the new one goes at the end
        if (grade->DefaultColumns())
            grade->ReplaceColumns(grade->SaveLayout());
        grade->AddColumn(QString());
        grade->ApplyColumns();
        // The index passed in is ignored for a new column, which is the last one: with 6 columns
        // after the addition it is 5.
        coluna = grade->ColumnCount() - 1;
    }
    if (coluna < 0 || coluna >= grade->ColumnCount())
        return false;
    // created for the call and freed after it, an error passing included
    std::unique_ptr<TfmColunaPropriedade> janela(&ui::CreateForm(fmColunaPropriedade));
    janela->Carrega(*grade, coluna);
    if (janela->ShowModal() != ui::mrOk)
        return false;
    // The controls still hold the choices after the window closes, because janela frees it only on
    // return.
    janela->Aplica();
    return true;
}

TfmColunaPropriedade::TfmColunaPropriedade(QWidget* parent)
    : ui::Form("fmColunaPropriedade", parent), ui_(std::make_unique<Ui::TfmColunaPropriedade>())
{
    ui_->setupUi(this);
    setObjectName("fmColunaPropriedade");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->btOK;
    CloseOnEscape = true;
    // Carrega does not touch the sort order, so the dialog opens on "none" and a plain OK leaves
    // the grid's order alone.
    ui_->cbOrdenacao->setCurrentIndex(orNenhum);
    ui_->cbBotaoElipse->setCurrentIndex(elNao);
    // This signal also fires when code changes the index, not just the user; carregando_ tells the
    // two apart.
    ui::Connect(ui_->cbCampoDado, &QComboBox::currentIndexChanged, this, [this](int) { cbCampoDadoChange(); });
    ui::OnMouseClick(ui_->laCampoDado, [this] { laCampoDadoClick(); });
    ui::OnMouseClick(ui_->laListaOpcoes, [this] { laListaOpcoesClick(); });
    ui::OnClick(ui_->sbIncluirItem, this, [this] { sbIncluirItemClick(); });
    ui::OnClick(ui_->sbLimparLista, this, [this] { sbLimparListaClick(); });
    ui::OnClick(ui_->btOK, this, [this] { SetModalResult(ui::mrOk); });
    ui::OnClick(ui_->btCancelar, this, [this] { SetModalResult(ui::mrCancel); });
}

// Defined here because unique_ptr needs the complete Ui type to delete it, which
// ui_uColunaPropriedade.h provides.
TfmColunaPropriedade::~TfmColunaPropriedade() = default;

void TfmColunaPropriedade::Carrega(ui::DBGrid& grade, int coluna)
{
    grade_ = &grade;
    coluna_ = coluna;
    // Adding the first entry to an empty combo box already selects it and fires the change signal.
    // Without this flag the column's title, set just below, would be overwritten by a field's
    // label.
    carregando_ = true;
    const ui::GridColumn& c = grade.Columns(coluna);
    Ui::TfmColunaPropriedade& u = *ui_;
    // 1. title, colours, fonts and the pick list
    u.edTitulo->setText(c.Caption());
    for (size_t i = 0; i < std::size(partesDaColuna); ++i)
        fontesCarregadas_[i] = CarregaParte(partesDaColuna[i], u, grade, c);
    u.lbListaOpcoes->clear();
    u.lbListaOpcoes->addItems(c.PickList);
    // 2. the field: the entry of the column's field, else the first; the field's name as the last resort
    u.cbCampoDado->clear();
    db::DataSet* ds = grade.DataSet();
    int campo = -1;
    if (ds)
        for (int i = 0; i < ds->FieldCount(); ++i) {
            // One entry per field, in dataset order, with none skipped: Aplica turns the entry's
            // position straight back into a field index, so the list must not be sorted or
            // filtered.
            u.cbCampoDado->addItem(EntradaDoCampo(ds->Fields(i)));
            if (campo < 0 && !c.FieldName.isEmpty() && ds->Fields(i).FieldName.compare(c.FieldName, Qt::CaseInsensitive) == 0)
                campo = i;
        }
    // A column with no field yet, such as a new one, starts on the first entry.
    if (campo < 0 && c.FieldName.isEmpty() && u.cbCampoDado->count() > 0)
        campo = 0;
    // Reached when the column names a field the dataset does not have, or there is no entry to
    // choose. The name is tried against the labels; if that fails too, the index is -1 and Aplica
    // leaves FieldName unchanged.
    if (campo < 0)
        campo = u.cbCampoDado->findText(c.FieldName, Qt::MatchFixedString);
    u.cbCampoDado->setCurrentIndex(campo);
    // 3. alignment, read-only, visible, the ellipsis button
    Qt::Alignment alinhamento = c.Alignment & Qt::AlignHorizontal_Mask;
    // With no horizontal alignment set, numeric fields count as right-aligned and the rest,
    // including a column without a field, as left-aligned.
    if (!alinhamento)
        alinhamento = c.Field && c.Field->IsNumeric() ? Qt::AlignRight : Qt::AlignLeft;
    u.cbAlinhamento->setCurrentIndex(alinhamento & Qt::AlignRight     ? alDireita
                                     : alinhamento & Qt::AlignHCenter ? alCentro
                                                                      : alEsquerda);
    u.cbSomenteLeitura->setCurrentIndex(c.ReadOnly ? snSim : snNao);
    u.cbVisivel->setCurrentIndex(c.Visible ? snSim : snNao);
    u.cbBotaoElipse->setCurrentIndex(c.EllipsisButton ? elSim : elNao);
    carregando_ = false;
}

// Choosing another field replaces the title with its entry, even one typed by hand. Index -1,
// which an emptied list gives, is ignored.
void TfmColunaPropriedade::cbCampoDadoChange()
{
    if (!carregando_ && ui_->cbCampoDado->currentIndex() >= 0)
        ui_->edTitulo->setText(ui_->cbCampoDado->currentText());
}

void TfmColunaPropriedade::laCampoDadoClick()
{
    QString escolhido;
    QStringList lista;
    for (int i = 0; i < ui_->cbCampoDado->count(); ++i)
        lista << ui_->cbCampoDado->itemText(i);
    if (!SelecionaFitraLista("Pesquisa de Campo", "Filtro", lista, escolhido, grade_))
        return;
    const int i = ui_->cbCampoDado->findText(escolhido, Qt::MatchFixedString);
    if (i >= 0)
        ui_->cbCampoDado->setCurrentIndex(i);
    // Needed even though selecting an entry sets the title: no change signal fires when the chosen
    // entry was already current, or when the text was not found.
    ui_->edTitulo->setText(escolhido);
}

// Edits the pick list as one text with an item on each line. Cancelling leaves the list untouched.
void TfmColunaPropriedade::laListaOpcoesClick()
{
    QStringList linhas;
    for (int i = 0; i < ui_->lbListaOpcoes->count(); ++i)
        linhas << ui_->lbListaOpcoes->item(i)->text();
    QString texto = linhas.join('\n');
    if (!SelecionaObservacao(texto))
        return;
    // Line ends are unified before splitting, and blank lines are dropped: "A\r\n\r\nB" gives the
    // two items A and B. Spaces around an item's text are kept.
    texto.replace("\r\n", "\n").replace('\r', '\n');
    ui_->lbListaOpcoes->clear();
    for (const QString& l : texto.split('\n'))
        if (!l.trimmed().isEmpty())
            ui_->lbListaOpcoes->addItem(l);
}

void TfmColunaPropriedade::sbIncluirItemClick()
{
    const QString pergunta = "Insira o valor que deseja adicionar a lista";
    QString valor;
    // Cancelling or leaving the value empty adds nothing; a value already in the list is accepted
    // again.
    if (Seleciona1Texto(pergunta, pergunta, valor) && !valor.isEmpty())
        ui_->lbListaOpcoes->addItem(valor);
}

void TfmColunaPropriedade::sbLimparListaClick()
{
    QListWidget& lista = *ui_->lbListaOpcoes;
    QListWidgetItem* item = lista.currentItem();
    // An item can be current without being selected, so both are checked. With nothing selected
    // the whole list is cleared without a question.
    if (!item || !item->isSelected()) {
        lista.clear();
        return;
    }
    const QString r = MostraPergunta("Desejar excluir toda lista, excluir apenas item selecionado ou editar?",
                                     {"Lista", "Item", "Editar"});
    if (r == "Lista") {
        lista.clear();
    } else if (r == "Item") {
        // takeItem removes the item from the widget and hands over its ownership, so it must be
        // deleted here.
        delete lista.takeItem(lista.row(item));
    } else if (r == "Editar") {
        QString texto = item->text();
        if (Seleciona1Texto("Editar", "Informe texto do item:", texto))
            item->setText(texto);
    }
}

// Writes the controls back to the column Carrega was given; without a prior Carrega there is no
// grid and nothing happens. The column's settings are applied before the sorting, so they stand
// even if the sorting is refused.
void TfmColunaPropriedade::Aplica()
{
    if (!grade_)
        return;
    ui::DBGrid& g = *grade_;
    ui::GridColumn& c = g.Columns(coluna_);
    Ui::TfmColunaPropriedade& u = *ui_;
    // the title
    c.Title = u.edTitulo->text();
    AplicaParte(partesDaColuna[0], u, g, fontesCarregadas_[0], c);
    // the field at the position of the chosen entry
    db::DataSet* ds = g.DataSet();
    db::Field* campo = nullptr;
    const int i = u.cbCampoDado->currentIndex();
    // Fails when no entry is chosen or the dataset no longer has that many fields; the column then
    // keeps its field and no sorting is tried.
    if (ds && i >= 0 && i < ds->FieldCount()) {
        campo = &ds->Fields(i);
        c.FieldName = campo->FieldName;
    }
    // Follows the order of the al constants: 0 right, 1 left, 2 centre. An index of -1 is raised
    // to 0 and gives right.
    static const Qt::Alignment alinhamentos[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignHCenter};
    c.Alignment = alinhamentos[std::max(0, u.cbAlinhamento->currentIndex())];
    c.PickList.clear();
    for (int k = 0; k < u.lbListaOpcoes->count(); ++k)
        c.PickList << u.lbListaOpcoes->item(k)->text();
    c.ReadOnly = u.cbSomenteLeitura->currentIndex() == snSim;
    c.Visible = u.cbVisivel->currentIndex() == snSim;
    AplicaParte(partesDaColuna[1], u, g, fontesCarregadas_[1], c);
    c.EllipsisButton = u.cbBotaoElipse->currentIndex() == elSim;
    g.ApplyColumns();
    if (campo)
        AplicaOrdenacao(campo);
}

// Sorts by the means the dataset has: index fields for a memory table, an ORDER BY for a query.
// "None" leaves the present order as it is.
void TfmColunaPropriedade::AplicaOrdenacao(db::Field* campo)
{
    const int ordem = ui_->cbOrdenacao->currentIndex();
    if (ordem != orCrescente && ordem != orDecrescente)
        return;
    // Only data fields are accepted; calculated and lookup fields have no column of their own to
    // sort by.
    if (campo->Kind != db::FieldKind::fkData) {
        MostraAviso("Não é possivel a ordenação por este campo!");
        return;
    }
    db::DataSet* ds = grade_->DataSet();
    // The throws inside this block are jumps to the one warning below, which also covers errors
    // raised by the sorting itself. Their texts are not shown.
    try {
        if (auto* tabela = dynamic_cast<db::MemTable*>(ds)) {
            if (ordem == orDecrescente)
                throw std::runtime_error("tabela em memória: só crescente");
            tabela->SetIndexFieldNames(campo->FieldName);
        } else if (auto* q = dynamic_cast<db::Query*>(ds)) {
            // The field's origin, not its name, goes into the ORDER BY. With an origin of
            // "c.RESUMIDA", descending order passes "c.RESUMIDA desc ".
            const QString origem = campo->Origin.trimmed();
            if (origem.isEmpty())
                throw std::runtime_error("campo sem origem");
            TdmGlobal::AlocaOrderBy(ordem == orCrescente ? origem : origem + " desc ", *q, true);
        } else {
            throw std::runtime_error("conjunto de dados sem ordenação");
        }
    } catch (const std::exception&) {
        MostraAviso("Não é possível ordenar por esse campo.");
    }
}
