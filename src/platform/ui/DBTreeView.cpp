/*
 * Builds a tree from a dataset's flat rows, linking rows to their parents by key. SetDataSet and
 * the structural dataset events lead to Rebuild, which discards the nodes and starts over from the
 * buffered rows. The nodes hold their own text and key, so the query methods read the tree and not
 * the dataset, and picking a node does not move the dataset's current row.
 */
#include "DBTreeView.h"
#include "Guard.h"
#include "platform/db/Field.h"
#include <QHash>
#include <QHeaderView>
#include <QList>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>
#include <vector>

namespace ui {

namespace {
constexpr int KeyRole = Qt::UserRole + 1;
}

DBTreeView::DBTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (OnDblClick)
            Guard(OnDblClick);
    });
}

DBTreeView::~DBTreeView()
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void DBTreeView::SetDataSet(db::DataSet* dataSet, const QString& keyField, const QString& parentField,
                            const QString& textField)
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    keyField_ = keyField;
    parentField_ = parentField;
    textField_ = textField;
    if (dataSet_)
        dataSet_->AddObserver(this);
    Rebuild();
}

void DBTreeView::Rebuild()
{
    clear();
    if (!dataSet_ || !dataSet_->Active())
        return;
    db::Field* key = dataSet_->FindField(keyField_);
    db::Field* parent = dataSet_->FindField(parentField_);
    db::Field* text = dataSet_->FindField(textField_);
    // The parent field is optional: without it the rows all become roots. Without a key or text
    // field the tree stays empty.
    if (!key || !text)
        return;
    // Parents may lie in rows not yet buffered, so all are fetched first; a fetch that brings none
    // ends the loop.
    while (!dataSet_->AllRowsFetched() && dataSet_->FetchMoreRows(500) > 0) {
    }
    struct Row {
        QTreeWidgetItem* item;
        QString parent;
    };
    // Two passes, because a child may come before its parent in row order.
    std::vector<Row> rows;
    QHash<QString, QTreeWidgetItem*> byKey;
    for (int i = 0; i < dataSet_->BufferedRowCount(); ++i) {
        auto* item = new QTreeWidgetItem(QStringList{dataSet_->DisplayTextAt(i, *text)});
        const QVariant k = dataSet_->ValueAt(i, *key);
        item->setData(0, KeyRole, k);
        // Keys match as trimmed text, so the number 7 is found by a parent value of "7 ". With a
        // duplicate key the later row receives the children.
        byKey.insert(k.toString().trimmed(), item);
        rows.push_back({item, parent ? dataSet_->ValueAt(i, *parent).toString().trimmed() : QString()});
    }
    for (const Row& r : rows) {
        QTreeWidgetItem* owner = r.parent.isEmpty() ? nullptr : byKey.value(r.parent);
        // a row that is its own parent, or whose parent is missing, stays a root
        if (owner && owner != r.item)
            owner->addChild(r.item);
        else
            addTopLevelItem(r.item);
    }
    expandAll();
}

QString DBTreeView::CurrentText() const
{
    const QTreeWidgetItem* i = currentItem();
    return i ? i->text(0) : QString();
}

QVariant DBTreeView::CurrentKey() const
{
    const QTreeWidgetItem* i = currentItem();
    return i ? i->data(0, KeyRole) : QVariant();
}

int DBTreeView::NodeCount() const
{
    int n = 0;
    for (QTreeWidgetItemIterator it(const_cast<DBTreeView*>(this)); *it; ++it)
        ++n;
    return n;
}

bool DBTreeView::SelectText(const QString& text)
{
    // Exact, case-sensitive match; the first node in tree order wins.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if ((*it)->text(0) == text) {
            setCurrentItem(*it);
            return true;
        }
    return false;
}

void DBTreeView::DataChanged(db::DataSet&, db::DataEvent event, db::Field*)
{
    // Other events are ignored, since a rebuild loses the current node and reopens collapsed
    // branches.
    if (event == db::DataEvent::ActiveChange || event == db::DataEvent::DataSetChange ||
        event == db::DataEvent::LayoutChange)
        Rebuild();
}

void DBTreeView::DataSetDestroyed(db::DataSet&)
{
    dataSet_ = nullptr;
    clear();
}

} // namespace ui
