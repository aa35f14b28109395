#pragma once
// A picture held in a blob field: shows the field's bytes in any format Qt reads, stretched to the control
// when Stretch is on; loads a file into the field or clears it (the dataset must be in edit).
#include "FieldLink.h"
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class DBImage : public QLabel {
public:
    DBImage(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBImage(QWidget* parent = nullptr) : DBImage(nullptr, {}, parent) {}
    ~DBImage() override;
    void Bind(db::DataSet* dataSet, const QString& fieldName) { link_.Bind(dataSet, fieldName); }
    FieldLink& Link() { return link_; }
    db::Field* Field() const { return link_.Field(); }
    QImage Picture() const { return picture_; }     // null when the field is empty or not a picture
    void SetStretch(bool on);
    bool Stretch() const { return stretch_; }
    // The file's bytes into the field (puts the dataset in edit when browsing); raises what the field raises.
    void LoadFromFile(const QString& path);
    void ClearPicture();
    std::function<void()> OnDblClick;               // runs through the guard

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowField();
    void Paint();
    FieldLink link_;
    QImage picture_;
    bool stretch_ = false;
};

} // namespace ui
