#pragma once
// The link between one control and one field of a dataset: it follows the dataset's notifications,
// puts the dataset in edit when the user types and writes the control's pending value before a post.
#include "platform/db/DataSet.h"
#include <functional>
#include <QString>

class QWidget;

namespace ui {

class FieldLink : public db::DataSetObserver {
public:
    FieldLink() = default;
    ~FieldLink() override;
    FieldLink(const FieldLink&) = delete;
    FieldLink& operator=(const FieldLink&) = delete;

    void Bind(db::DataSet* dataSet, const QString& fieldName);
    db::DataSet* DataSet() const { return dataSet_; }
    QString FieldName() const { return fieldName_; }
    db::Field* Field() const;          // nullptr while the dataset is closed or lacks the field
    bool Active() const { return Field() != nullptr; }
    bool Editing() const;              // the dataset is in edit or insert
    bool CanModify() const;            // active, the dataset modifiable and neither the field nor the control read-only
    bool ReadOnly = false;             // the control's own read-only flag

    // Puts the dataset in edit when browsing; false when it cannot be edited. Raises what Edit raises.
    bool Edit();
    void SetModified() { modified_ = true; }
    bool Modified() const { return modified_; }
    // Writes the pending value now (OnUpdateData); raises what the field raises, keeping the value pending.
    void UpdateRecord();
    // Drops the pending value and shows the field again.
    void Reset();

    std::function<void()> OnDataChange;   // show the field's value
    std::function<void()> OnUpdateData;   // write the control's value into the field
    std::function<void()> OnStateChange;  // the dataset's state or the field's modifiability changed

    void DataChanged(db::DataSet& ds, db::DataEvent event, db::Field* field) override;
    void DataSetDestroyed(db::DataSet& ds) override;

private:
    void Show();
    db::DataSet* dataSet_ = nullptr;
    QString fieldName_;
    bool modified_ = false;
    bool quiet_ = false;               // while the link itself puts the dataset in edit
};

// The link of a data-aware control of this library (edit, number edit, memo, check box, radio group, combo,
// lookup, image, text); nullptr for any other widget.
FieldLink* LinkOf(QWidget* widget);

} // namespace ui
