#pragma once
// A record navigator: buttons that move through a dataset's rows, insert and delete one. The buttons shown
// and their hints are the form's; each button acts on the dataset first and then runs OnClick with its kind.
// Buttons are enabled as the dataset allows (no moving past the ends, nothing on a closed dataset).
#include "platform/db/DataSet.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

namespace ui {

enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

class DBNavigator : public QWidget, private db::DataSetObserver {
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    ~DBNavigator() override;

    void SetDataSet(db::DataSet* dataSet);
    db::DataSet* DataSet() const { return dataSet_; }
    // The buttons shown, in order, with their hints (a missing hint leaves the button's own).
    void SetButtons(const std::vector<NavigateButton>& buttons, const QStringList& hints = {});
    QToolButton* Button(NavigateButton kind) const;   // nullptr when not shown
    // Runs a button as a click does (nothing when it is not shown or disabled).
    void Click(NavigateButton kind);
    bool ConfirmDelete = true;                        // "Excluir registro?" before a delete
    std::function<void(NavigateButton)> OnClick;     // after the button's own action, through the guard

private:
    void DataChanged(db::DataSet& ds, db::DataEvent event, db::Field* field) override;
    void DataSetDestroyed(db::DataSet& ds) override;
    void Act(NavigateButton kind);
    void UpdateButtons();
    db::DataSet* dataSet_ = nullptr;
    std::vector<std::pair<NavigateButton, QToolButton*>> buttons_;
};

} // namespace ui
