#include "FieldLink.h"
#include <QString>

namespace ui {

FieldLink::~FieldLink()
{
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void FieldLink::Bind(db::DataSet* dataSet, const QString& fieldName)
{
    if (dataSet_ != dataSet) {
        if (dataSet_)
            dataSet_->RemoveObserver(this);
        dataSet_ = dataSet;
        if (dataSet_)
            dataSet_->AddObserver(this);
    }
    fieldName_ = fieldName;
    modified_ = false;
    Show();
}

db::Field* FieldLink::Field() const
{
    if (!dataSet_ || !dataSet_->Active() || fieldName_.isEmpty())
        return nullptr;
    return dataSet_->FindField(fieldName_);
}

bool FieldLink::Editing() const
{
    if (!dataSet_)
        return false;
    const auto state = dataSet_->State();
    return state == db::DataSetState::dsEdit || state == db::DataSetState::dsInsert;
}

bool FieldLink::CanModify() const
{
    db::Field* field = Field();
    return field && !ReadOnly && !field->ReadOnly && field->Kind == db::FieldKind::fkData &&
           (Editing() || dataSet_->CanModify());
}

bool FieldLink::Edit()
{
    if (!CanModify())
        return false;
    if (!Editing()) {
        quiet_ = true;
        try {
            dataSet_->Edit();
        } catch (...) {
            quiet_ = false;
            throw;
        }
        quiet_ = false;
    }
    return Editing();
}

void FieldLink::UpdateRecord()
{
    if (!modified_)
        return;
    modified_ = false;
    try {
        if (OnUpdateData)
            OnUpdateData();
    } catch (...) {
        modified_ = true;
        throw;
    }
}

void FieldLink::Reset()
{
    modified_ = false;
    Show();
}

void FieldLink::Show()
{
    if (OnDataChange)
        OnDataChange();
}

void FieldLink::DataSetDestroyed(db::DataSet&)
{
    dataSet_ = nullptr;
    modified_ = false;
    Show();
}

void FieldLink::DataChanged(db::DataSet&, db::DataEvent event, db::Field* field)
{
    switch (event) {
    case db::DataEvent::UpdateRecord:
        UpdateRecord();
        return;
    case db::DataEvent::UpdateState:
        if (OnStateChange)
            OnStateChange();
        if (!Editing() && !quiet_) {
            modified_ = false;
            Show();
        }
        return;
    case db::DataEvent::RecordChange:
        if (field && field != Field())
            return;
        [[fallthrough]];
    default:
        if (quiet_)
            return;
        modified_ = false;
        Show();
        if (OnStateChange && event != db::DataEvent::RecordChange)
            OnStateChange();
    }
}

} // namespace ui
