/*
 * Shares one modal list window among three routines that fill lbLista, run ShowModal and read the
 * outcome back from the list rather than from the data that filled it. Each builds its window
 * through JanelaParent, which publishes it in fmParent while the routine runs. Double clicks
 * arrive through the event filter and end the dialog with mrOk; the arrows go through Troca and
 * change only the list. The menu and tab-order routines recover an index or a widget name by
 * parsing the row text, so those text formats and their parsers must change together.
 */
#include "principal/uParent.h"
#include "ui_uParent.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "platform/ui/Events.h"
#include "platform/ui/TabOrder.h"
#include "shared/uTesteAutomatizado.h"
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QList>
#include <QPair>

TfmParent* fmParent = nullptr;

TfmParent::TfmParent(QWidget* parent) : ui::Form("fmParent", parent), ui_(std::make_unique<Ui::TfmParent>())
{
    ui_->setupUi(this);
    lbLista = ui_->lbLista;
    meTexto = ui_->meTexto;
    paPos = ui_->paPos;
    sbProx = ui_->sbProx;
    sbAnt = ui_->sbAnt;
    SetStayOnTop(true);
    SetClientSize(265, 309);
    SaveLayoutOnClose = false;
    // An item view receives its mouse events on the viewport, so a filter on lbLista itself would
    // miss the double click.
    lbLista->viewport()->installEventFilter(this);
    ui::OnClick(sbProx, this, [this] { sbProxClick(); });
    ui::OnClick(sbAnt, this, [this] { sbAntClick(); });
}

TfmParent::~TfmParent()
{
    if (fmParent == this)
        fmParent = nullptr;
}

bool TfmParent::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lbLista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        // a double click on no entry confirms nothing
        if (!lbLista->indexAt(static_cast<QMouseEvent*>(evento)->position().toPoint()).isValid())
            lbLista->clearSelection();
        ui::Guard([this] { lbListaDblClick(); });
        return true;
    }
    return ui::Form::eventFilter(objeto, evento);
}

// Reads the selection, not the current row: clearSelection leaves the current row in place, so
// currentRow could still name an entry after a double click on empty space.
int TfmParent::LinhaEscolhida() const
{
    const QList<QListWidgetItem*> sel = lbLista->selectedItems();
    return sel.isEmpty() ? -1 : lbLista->row(sel.first());
}

void TfmParent::lbListaDblClick()
{
    SetModalResult(ui::mrOk);
}

// takeItem hands the item over and insertItem gives it back, so nothing is freed. The target
// counts rows after the removal: moving A from 0 to 1 in A, B, C leaves B, C, and inserting at 1
// gives B, A, C. Making the row current lets repeated clicks carry the same entry on.
void TfmParent::Troca(int de, int para)
{
    QListWidgetItem* item = lbLista->takeItem(de);
    lbLista->insertItem(para, item);
    lbLista->setCurrentRow(para);
}

void TfmParent::sbProxClick()
{
    const int i = LinhaEscolhida();
    if (i > 0)
        Troca(i, i - 1);
}

void TfmParent::sbAntClick()
{
    const int i = LinhaEscolhida();
    if (i >= 0 && i < lbLista->count() - 1)
        Troca(i, i + 1);
}

namespace {

// The window in fmParent while one routine runs; freed on every outcome.
class JanelaParent {
public:
    JanelaParent() : f_(new TfmParent()) { fmParent = f_.get(); }
    ~JanelaParent() { fmParent = nullptr; }
    TfmParent* operator->() const { return f_.get(); }
    TfmParent& operator*() const { return *f_; }
private:
    std::unique_ptr<TfmParent> f_;
};

// The kinds whose controls take part in the tab sequence the picker reorders (plain labels do not, nor
// the other frames).
bool ListadoNaOrdem(QWidget* w)
{
    // QLabel derives from QFrame, so without this early exit labels would pass the QFrame test
    // below.
    if (qobject_cast<QLabel*>(w))
        return false;
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPushButton*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QGroupBox*>(w) ||
           qobject_cast<QTabWidget*>(w) || qobject_cast<QFrame*>(w) ||
           QByteArray(w->metaObject()->className()) == "QWidget";   // panels and tab pages
}

} // namespace

bool SelecionaConstante(QString& escolhido, const QStringList& lista)
{
    TraceScope t("[SelecionaConstante]");
    JanelaParent f;
    f->lbLista->addItems(lista);
    const bool ok = f->ShowModal() == ui::mrOk && f->LinhaEscolhida() >= 0;
    if (ok)
        escolhido = f->lbLista->item(f->LinhaEscolhida())->text();
    return ok;
}

bool SelecionaMenuItem(int& posicao)
{
    TraceScope t("[SelecionaMenuItem]");
    posicao = -1;
    if (!fmPrincipal)
        return false;
    TMenuModelo& menu = fmPrincipal->Menu;
    JanelaParent f;
    // The index is padded to five digits because it is parsed back with left(5): item 11 is listed
    // as "00011 ..." and read as 11.
    for (int i = 0; i < menu.Quantidade(); ++i)
        f->lbLista->addItem(QString("%1 %2").arg(i, 5, 10, QChar('0')).arg(AcertaCaption(menu.ItemPorIndice(i)->Caption)));
    if (f->ShowModal() != ui::mrOk || f->LinhaEscolhida() < 0)
        return false;
    bool ok = false;
    const int indice = f->lbLista->item(f->LinhaEscolhida())->text().left(5).toInt(&ok);
    posicao = ok ? indice : -1;
    return ok;
}

void SelecionaTabOrder(QWidget* container)
{
    TraceScope t("[SelecionaTabOrder]");
    if (!container)
        return;
    QList<QPair<int, QWidget*>> coletados;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && ListadoNaOrdem(w))
            coletados.append({ui::TabOrder(w), w});
    JanelaParent f;
    f->paPos->show();
    for (int i = 0; i < coletados.size(); ++i)
        for (const auto& [ordem, w] : coletados)
            if (ordem == i) {
                f->lbLista->addItem(w->objectName() + ": " + QString::fromLatin1(w->metaObject()->className()));
                break;
            }
    f->ShowModal();
    for (int i = 0; i < f->lbLista->count(); ++i) {
        // Takes the name before the first colon, so "edNome: QLineEdit" gives "edNome"; the row
        // number becomes the new tab position.
        const QString nome = f->lbLista->item(i)->text().section(':', 0, 0);
        if (auto* w = container->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            ui::SetTabOrder(w, i);
    }
}

namespace {
const bool janelaParentRegistrada = [] {
    RegistrarJanelaTeste("TfmParent", fmParent);
    return true;
}();
} // namespace
