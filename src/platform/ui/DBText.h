#pragma once
// A read-only caption of a field: shows the field's DisplayText (OnGetText) and follows the dataset.
#include "FieldLink.h"
#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui {

class DBText : public QLabel {
public:
    DBText(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBText(QWidget* parent = nullptr) : DBText(nullptr, {}, parent) {}
    ~DBText() override;
    void Bind(db::DataSet* dataSet, const QString& fieldName) { link_.Bind(dataSet, fieldName); }
    FieldLink& Link() { return link_; }
    db::Field* Field() const { return link_.Field(); }

private:
    void ShowField();
    FieldLink link_;
};

} // namespace ui
