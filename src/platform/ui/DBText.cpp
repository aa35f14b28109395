/*
 * Shows a bound field's display text in a label, refreshed by the link's change handler, which is
 * detached before the members go.
 */
#include "DBText.h"
#include "platform/db/Field.h"

namespace ui {

DBText::DBText(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QLabel(parent)
{
    link_.ReadOnly = true;
    link_.OnDataChange = [this] { ShowField(); };
    link_.Bind(dataSet, fieldName);
}

DBText::~DBText()
{
    link_.OnDataChange = nullptr;
}

void DBText::ShowField()
{
    db::Field* f = link_.Field();
    setText(f ? f->DisplayText() : QString());
}

} // namespace ui
