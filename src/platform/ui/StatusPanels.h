#pragma once
// The status bar with indexed panels of fixed width, as the rules read and write them by position.
#include <QWidget>
#include <vector>
#include <QString>

class QHBoxLayout;
class QLabel;

namespace ui {

class StatusPanel {
public:
    explicit StatusPanel(QLabel* label) : label_(label) {}
    QString Text() const;
    void SetText(const QString& text);
    int Width() const;
    void SetWidth(int width);
    QLabel* Label() const { return label_; }
private:
    QLabel* label_;
};

class StatusPanels : public QWidget {
public:
    explicit StatusPanels(QWidget* parent = nullptr);
    StatusPanel& AddPanel(int width = 50, const QString& text = {});
    int Count() const { return int(panels_.size()); }
    // The panel at index; std::out_of_range "List index out of bounds (i)" otherwise.
    StatusPanel& Panels(int index);
    StatusPanel& operator[](int index) { return Panels(index); }
    void Clear();
private:
    QHBoxLayout* layout_;
    std::vector<StatusPanel> panels_;
};

} // namespace ui
