#pragma once
// A tree of a dataset's rows: each row is a node, nested under the row whose key is its parent value (rows
// whose parent is empty or not found are roots), shown by its text field and fully expanded. It follows
// the dataset: every open, close or change of its rows builds the tree again.
#include "platform/db/DataSet.h"
#include <QString>
#include <QTreeWidget>
#include <QVariant>
#include <functional>

namespace ui {

class DBTreeView : public QTreeWidget, private db::DataSetObserver {
public:
    explicit DBTreeView(QWidget* parent = nullptr);
    ~DBTreeView() override;

    // The dataset and its key, parent and text fields (nullptr: an empty tree).
    void SetDataSet(db::DataSet* dataSet, const QString& keyField, const QString& parentField,
                    const QString& textField);
    db::DataSet* DataSet() const { return dataSet_; }
    void Rebuild();                          // reads every row again and expands every node
    QString CurrentText() const;             // the text of the current node, "" when none
    QVariant CurrentKey() const;             // its key, null when none
    int NodeCount() const;                   // every node at every depth
    // The node whose text is given becomes the current one; false when none has it.
    bool SelectText(const QString& text);

    std::function<void()> OnDblClick;        // a double click on a node, through the guard

private:
    void DataChanged(db::DataSet& ds, db::DataEvent event, db::Field* field) override;
    void DataSetDestroyed(db::DataSet& ds) override;
    db::DataSet* dataSet_ = nullptr;
    QString keyField_, parentField_, textField_;
};

} // namespace ui
