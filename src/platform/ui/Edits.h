#pragma once
// Plain edits with the classic behaviour: edit mask, character case, dates "dd/mm/yy", numbers ",0.00".
#include "EditMask.h"
#include <QDate>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <QFocusEvent>
#include <QString>
#include <QStringLiteral>
#include <QWidget>

namespace ui {

enum class CharCase { Normal, Upper, Lower };

// "dd/mm/yy" or "dd/mm/yyyy" (two-digit years: 00-49 are 20xx, 50-99 are 19xx); invalid when not a date.
QDate ParseDate(const QString& text);
// "dd/mm/yy" (or "dd/mm/yyyy" when fullYear); "" for an invalid date.
QString FormatDate(const QDate& date, bool fullYear = false);

// A line edit with the classic edit mask and character case.
class MaskEdit : public QLineEdit {
public:
    explicit MaskEdit(QWidget* parent = nullptr);

    void SetEditMask(const QString& mask);
    QString GetEditMask() const { return maskText_; }
    bool IsMasked() const { return !mask_.IsEmpty(); }
    const ui::EditMask& Mask() const { return mask_; }
    void SetCharCase(CharCase charCase);
    CharCase GetCharCase() const { return charCase_; }

    // The classic Text: masked, as the mask gives it back ("  /  /  " for an empty ";1" date); else the text.
    QString Text() const;
    // Shows a value (masked: placed in the mask).
    void SetText(const QString& value);
    // What the edit shows, blank characters included.
    QString EditText() const;
    // Blank or every required position filled.
    bool ValidateEdit() const;
    void Clear() { SetText({}); }

    // Runs (guarded) after every change of the text, by the user or by code.
    std::function<void()> OnChange;

protected:
    // Called after the user changed the text (typing, paste, delete).
    virtual void UserEdited() {}

private:
    ui::EditMask mask_;
    QString maskText_;
    CharCase charCase_ = CharCase::Normal;
};

// An edit that turns what is typed into capitals.
class UpperEdit : public MaskEdit {
public:
    explicit UpperEdit(QWidget* parent = nullptr) : MaskEdit(parent) { SetCharCase(CharCase::Upper); }
};

// A date edit with the mask "!99/99/99;1;_".
class DateEdit : public MaskEdit {
public:
    explicit DateEdit(QWidget* parent = nullptr);
    QDate Date() const;                    // invalid when blank or not a date
    void SetDate(const QDate& date);       // an invalid date blanks it
    bool IsBlank() const { return Mask().IsBlank(EditText()); }
};

// A number edit: typed with a decimal comma, shown with DisplayFormat when it is not focused.
class NumberEdit : public QLineEdit {
public:
    explicit NumberEdit(QWidget* parent = nullptr);
    int Decimals = 2;
    bool DecimalsAlwaysShown = true;       // false: the typing text shows decimals only when the value has them
    QString DisplayFormat = QStringLiteral(",0.00");
    std::optional<double> Value() const;   // nothing when blank; an invalid text gives nothing too
    double AsFloat() const { return Value().value_or(0.0); }
    void SetValue(std::optional<double> value);
    bool IsValid() const;                  // blank or a number
    std::function<void()> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    virtual void UserEdited() {}
    QString EditingText(double value) const;   // "1234,56"
    QString ShownText(double value) const;     // "1.234,56"
    void ShowValue(std::optional<double> value, bool editing);
};

} // namespace ui
