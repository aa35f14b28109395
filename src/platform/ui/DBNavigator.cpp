/*
 * Builds a row of tool buttons whose clicks act on a dataset, and keeps their enabled state in
 * step with it. A click runs Act inside the guard; changes the dataset reports arrive in
 * DataChanged, which recomputes the buttons in UpdateButtons. The observer registration follows
 * dataSet_: it moves in SetDataSet, ends in the destructor, and the pointer is dropped when the
 * dataset goes first.
 */
#include "DBNavigator.h"
#include "Guard.h"
#include "Interaction.h"
#include <QHBoxLayout>
#include <QToolButton>
#include <utility>

namespace ui {

namespace {

const char* Glyph(NavigateButton b)
{
    switch (b) {
    case NavigateButton::First: return "|<";
    case NavigateButton::Prior: return "<";
    case NavigateButton::Next: return ">";
    case NavigateButton::Last: return ">|";
    case NavigateButton::Insert: return "+";
    case NavigateButton::Delete: return "-";
    case NavigateButton::Edit: return "^";
    case NavigateButton::Post: return "v";
    case NavigateButton::Cancel: return "x";
    case NavigateButton::Refresh: return "@";
    }
    return "";
}

} // namespace

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    SetButtons({NavigateButton::First, NavigateButton::Prior, NavigateButton::Next, NavigateButton::Last,
                NavigateButton::Insert, NavigateButton::Delete, NavigateButton::Edit, NavigateButton::Post,
                NavigateButton::Cancel, NavigateButton::Refresh});
}

DBNavigator::~DBNavigator()
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void DBNavigator::SetDataSet(db::DataSet* dataSet)
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddObserver(this);
    UpdateButtons();
}

void DBNavigator::SetButtons(const std::vector<NavigateButton>& buttons, const QStringList& hints)
{
    // Deleting a button also takes it out of the layout and ends its connection, so a later call
    // can replace the whole set.
    for (auto& [kind, button] : buttons_)
        delete button;
    buttons_.clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromLatin1(Glyph(buttons[i])));
        if (int(i) < hints.size())
            b->setToolTip(hints[int(i)]);
        layout()->addWidget(b);
        // Copied because the lambda outlives this call and the caller's vector.
        const NavigateButton kind = buttons[i];
        connect(b, &QToolButton::clicked, this, [this, kind] { Guard([this, kind] { Act(kind); }); });
        buttons_.emplace_back(kind, b);
    }
    UpdateButtons();
}

QToolButton* DBNavigator::Button(NavigateButton kind) const
{
    for (const auto& [k, b] : buttons_)
        if (k == kind)
            return b;
    return nullptr;
}

// Goes through the real button, so a click from code takes the same guarded route and obeys the
// same enabling as the mouse. When a kind is shown twice, the first button decides.
void DBNavigator::Click(NavigateButton kind)
{
    QToolButton* b = Button(kind);
    if (b && b->isEnabled())
        b->click();
}

// OnClick runs only after the action returns: a closed dataset, a declined delete, a delete on an
// empty dataset or an exception from the action all skip it.
void DBNavigator::Act(NavigateButton kind)
{
    if (!dataSet_ || !dataSet_->Active())
        return;
    db::DataSet& ds = *dataSet_;
    switch (kind) {
    case NavigateButton::First: ds.First(); break;
    case NavigateButton::Prior: ds.Prior(); break;
    case NavigateButton::Next: ds.Next(); break;
    case NavigateButton::Last: ds.Last(); break;
    case NavigateButton::Insert: ds.Insert(); break;
    case NavigateButton::Delete:
        if (ds.IsEmpty())
            return;
        // With ConfirmDelete on, any answer other than "Sim" keeps the row.
        if (ConfirmDelete && interaction().Question(QStringLiteral("Excluir registro?"), {"Sim", "Não"}) != "Sim")
            return;
        ds.Delete();
        break;
    case NavigateButton::Edit: ds.Edit(); break;
    case NavigateButton::Post: ds.Post(); break;
    case NavigateButton::Cancel: ds.Cancel(); break;
    case NavigateButton::Refresh: ds.Refresh(); break;
    }
    if (OnClick)
        OnClick(kind);
}

// Row numbers count from 1: browsing on row 1 of 3, First and Prior are off, Next and Last on; on
// row 3 the reverse. An active dataset in any state but browse counts as editing, which leaves
// Post, Cancel and, if it can be modified, Insert.
void DBNavigator::UpdateButtons()
{
    const bool active = dataSet_ && dataSet_->Active();
    const bool browsing = active && dataSet_->State() == db::DataSetState::dsBrowse;
    const bool editing = active && !browsing;
    const bool empty = !active || dataSet_->IsEmpty();
    for (auto& [kind, b] : buttons_) {
        bool on = active;
        switch (kind) {
        case NavigateButton::First:
        case NavigateButton::Prior: on = browsing && !empty && dataSet_->RecNo() > 1; break;
        case NavigateButton::Next:
        case NavigateButton::Last: on = browsing && !empty && dataSet_->RecNo() < dataSet_->RecordCount(); break;
        case NavigateButton::Insert: on = active && dataSet_->CanModify(); break;
        case NavigateButton::Delete: on = browsing && !empty && dataSet_->CanModify(); break;
        case NavigateButton::Edit: on = browsing && dataSet_->CanModify(); break;
        case NavigateButton::Post:
        case NavigateButton::Cancel: on = editing; break;
        case NavigateButton::Refresh: on = browsing; break;
        }
        b->setEnabled(on);
    }
}

void DBNavigator::DataChanged(db::DataSet&, db::DataEvent, db::Field*) { UpdateButtons(); }

void DBNavigator::DataSetDestroyed(db::DataSet&)
{
    // Cleared before UpdateButtons, which would otherwise query the dataset being destroyed.
    dataSet_ = nullptr;
    UpdateButtons();
}

} // namespace ui
