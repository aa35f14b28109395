#pragma once
// The classic edit-mask language, as the fields' EditMask carries it: "body;save literals;blank character".
//   0 digit required      9 digit optional      # digit or sign optional
//   L letter required     l letter optional     A letter/digit required   a letter/digit optional
//   C any required        c any optional        \x the literal x          _ a literal blank
//   > upper case from here   < lower case from here   <> no case change   ! optional blanks lead
// ";1" keeps the literals in the text, ";0" strips them; the third part is the blank character (default "_").
#include <QString>
#include <QVector>
#include <QChar>
#include <QLatin1Char>

namespace ui {

class EditMask {
public:
    EditMask() = default;
    explicit EditMask(const QString& mask);

    bool IsEmpty() const { return items_.isEmpty(); }
    bool SaveLiterals() const { return saveLiterals_; }
    QChar BlankChar() const { return blank_; }
    int Length() const { return int(items_.size()); }        // characters of the edit text
    int SlotCount() const;                                     // positions the user fills

    // The edit text for a value (the field's text): literals in place, empty slots shown with the blank char.
    QString EditText(const QString& value) const;
    // The text an edit gives back (its Text): ";1" the literals kept and empty slots as spaces ("  /  /  "),
    // ";0" only the typed characters, empty slots as spaces, trailing spaces dropped.
    QString Text(const QString& editText) const;
    QString EmptyText() const { return Text(EditText({})); }
    bool IsBlank(const QString& editText) const;               // no slot filled
    bool IsComplete(const QString& editText) const;            // every required slot filled
    // Accepted when blank or complete (the classic check on leaving the edit).
    bool IsValid(const QString& editText) const { return IsBlank(editText) || IsComplete(editText); }
    // The same mask in Qt's inputMask language, for typing in a QLineEdit.
    QString QtInputMask() const;
    // The date and time the mask's digit runs hold, one letter per position: "dd/MM/yy hh:mm" for
    // "!99/99/99 99:99", "hh:mm:ss" for "!99:99:99", "dd/MM/yyyy" for "!99/99/9999", "dd/MM/yy hh:mm:s" for
    // "!99/99/99 99:99:9" (the tens of the seconds); "" for any other mask.
    QString DateTimeFormat() const;

private:
    enum class Case { None, Upper, Lower };
    struct Item {
        bool slot = false;
        QChar ch;                 // the literal, or the slot's mask letter
        bool required = false;
        Case letterCase = Case::None;
    };
    static bool Fits(const Item& item, QChar c);
    static QChar Converted(const Item& item, QChar c);
    QVector<Item> items_;
    bool saveLiterals_ = true;
    bool leadingBlanks_ = false;
    QChar blank_ = QLatin1Char('_');
};

} // namespace ui
