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
    QString Label;                     // the caption the window shows for the control (ControlCaption), "" if none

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

// Refuses (db::EDatabaseError, in Portuguese, naming the field by its label) a text a user typed or pasted into a
// control that the field cannot hold as it is: longer than a text field's size, not a whole number or out of
// range for an integer field, not a number, not a date or time. Blank text passes (it clears the field). The
// field is not touched; a field's own text rule (OnSetText) decides for itself and is not checked here.
void CheckTypedText(const db::Field& field, const QString& text);
// The same for a number typed into a number edit: a fraction or a value out of range for an integer field, or
// a number whose text is longer than a text field's size.
void CheckTypedNumber(const db::Field& field, double value);

// The caption a window shows for a control: a check box's or a group's own text, the label that names it as
// buddy, the label before it in its layout's row (or above it in its column), or the label placed just left of it
// or just above it; without "&" and a closing ":"; "" when none.
QString ControlCaption(QWidget* control);
// The label of a control bound now to the field (its dataset's field of that name), "" when none shows it.
QString BoundCaption(const db::Field& field);

// The link of a data-aware control of this library (edit, number edit, memo, check box, radio group, combo,
// lookup, image, text); nullptr for any other widget.
FieldLink* LinkOf(QWidget* widget);

} // namespace ui
