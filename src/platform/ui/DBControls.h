#pragma once
// Controls bound to a field of a dataset. Typing puts the dataset in edit; the value goes into the field
// through its SetText (OnSetText) when the control is left (before any exit handler of the window runs, see
// InstallControlEvents), on Enter, or when the dataset posts; the control shows the field's DisplayText
// (OnGetText), or its Text while it has the focus.
#include "Edits.h"
#include "FieldLink.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <optional>

class QButtonGroup;

namespace ui {

// Edit of a field; takes the field's EditMask. A date or time field goes into a mask laid out as a date and/or a
// time ("!99/99/99 99:99", "!99:99:99") by its parts and is read back from them; what the field cannot hold as
// typed or pasted is refused with the field's label (CheckTypedText).
class DBEdit : public MaskEdit {
public:
    DBEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBEdit(QWidget* parent = nullptr) : DBEdit(nullptr, {}, parent) {}   // a form's, bound by Form::BindFields
    ~DBEdit() override;
    void Bind(db::DataSet* dataSet, const QString& fieldName) { link_.Bind(dataSet, fieldName); }
    FieldLink& Link() { return link_; }
    db::Field* Field() const { return link_.Field(); }
    void SetReadOnly(bool readOnly);
    void setReadOnly(bool readOnly) { SetReadOnly(readOnly); }   // the form's "readOnly" holds over the dataset's state
    // A mask of the control's own, used when the field has none ("" = the field's).
    QString DefaultMask;

    // Room for the field's whole display text (FieldTextRoom): a layout never squeezes the box below it.
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void UserEdited() override;
    virtual void ShowField();
    virtual void WriteField();
    bool PasteFits();
    FieldLink link_;
    bool showing_ = false;
    int room_ = 0;        // the room last asked of the layout
};

// Edit of a field in capitals.
class DBUpperEdit : public DBEdit {
public:
    DBUpperEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr)
        : DBEdit(dataSet, fieldName, parent) { SetCharCase(CharCase::Upper); }
    explicit DBUpperEdit(QWidget* parent = nullptr) : DBUpperEdit(nullptr, {}, parent) {}
};

// Date edit of a field: "dd/mm/yy" in the mask "!99/99/99;1;_" unless the field has its own mask.
class DBDateEdit : public DBEdit {
public:
    DBDateEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBDateEdit(QWidget* parent = nullptr) : DBDateEdit(nullptr, {}, parent) {}
};

// Number edit of a field: Decimals while typing, DisplayFormat (the field's, else ",0.00") when shown.
class DBNumberEdit : public NumberEdit {
public:
    DBNumberEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBNumberEdit(QWidget* parent = nullptr) : DBNumberEdit(nullptr, {}, parent) {}
    ~DBNumberEdit() override;
    FieldLink& Link() { return link_; }
    db::Field* Field() const { return link_.Field(); }
    // Read-only whatever the dataset's state (the form's "readOnly" property comes here).
    void setReadOnly(bool readOnly);
    QSize minimumSizeHint() const override;   // as DBEdit's

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void UserEdited() override;
    void ShowField();
    void WriteField();
    FieldLink link_;
    int room_ = 0;
};

// The width in pixels a line edit needs to show a field's whole display text in its font: a mask filled, a date,
// a number of the field's kind, or a text of its size (up to 20 characters: a longer one scrolls in its box);
// 0 for a field it cannot tell (closed, a memo).
int FieldTextRoom(const QLineEdit& edit, const db::Field* field, const EditMask* mask);

// Memo of a text or memo field.
class DBMemo : public QPlainTextEdit {
public:
    DBMemo(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBMemo(QWidget* parent = nullptr) : DBMemo(nullptr, {}, parent) {}
    ~DBMemo() override;
    FieldLink& Link() { return link_; }
    QString Text() const { return toPlainText(); }
    // Read-only whatever the dataset's state (the form's "readOnly" property comes here).
    void setReadOnly(bool readOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void ShowField();
    FieldLink link_;
    bool showing_ = false;
};

// Check box of a field holding ValueChecked / ValueUnchecked ("S"/"N"); boolean fields hold true/false.
// Several accepted values may be given separated by ";" (the first is written).
class DBCheckBox : public QCheckBox {
public:
    DBCheckBox(db::DataSet* dataSet, const QString& fieldName, const QString& caption, QWidget* parent = nullptr);
    explicit DBCheckBox(QWidget* parent = nullptr) : DBCheckBox(nullptr, {}, {}, parent) {}
    ~DBCheckBox() override;
    FieldLink& Link() { return link_; }
    QString ValueChecked = QStringLiteral("S");
    QString ValueUnchecked = QStringLiteral("N");
    void Refresh() { ShowField(); }

protected:
    void ShowField();
    void nextCheckState() override;
    FieldLink link_;
    std::optional<bool> writing_;   // the state being written by a click
};

// Radio group of a field: Items are the captions, Values what is stored (the captions when empty).
class DBRadioGroup : public QGroupBox {
public:
    DBRadioGroup(db::DataSet* dataSet, const QString& fieldName, const QString& caption, QWidget* parent = nullptr);
    explicit DBRadioGroup(QWidget* parent = nullptr) : DBRadioGroup(nullptr, {}, {}, parent) {}
    ~DBRadioGroup() override;
    FieldLink& Link() { return link_; }
    void SetItems(const QStringList& items, const QStringList& values = {}, int columns = 1);
    QStringList Items() const { return items_; }
    QStringList Values() const { return values_.isEmpty() ? items_ : values_; }
    int ItemIndex() const;                 // -1 when none

protected:
    void ShowField();
    void UserClicked(int index);
    FieldLink link_;
    QButtonGroup* group_;
    QStringList items_, values_;
};

// Combo of a field with fixed items (a drop-down list); Values are stored when given, else the item text. A
// value may list several stored codes the item stands for, separated by ";" (the first is written). A field
// whose text handlers show its codes as the item texts (its edit text is not one of the Values) is given the
// chosen item's text, as typing it would, so its text rule runs on what the user chose. A field shows the item
// of its edit text, of the code it stores or, failing both, the item that reads as its text; an empty field
// shows the blank item, when there is one.
class DBComboBox : public QComboBox {
public:
    DBComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent = nullptr);
    explicit DBComboBox(QWidget* parent = nullptr) : DBComboBox(nullptr, {}, parent) {}
    ~DBComboBox() override;
    FieldLink& Link() { return link_; }
    void SetItems(const QStringList& items, const QStringList& values = {});
    QStringList Values() const;
    // Items that only tell the user something ("Use ... Para Adicionar Opções"): choosing one stores nothing.
    QStringList HintItems;

protected:
    void ShowField();
    void UserSelected(int index);
    void keyPressEvent(QKeyEvent* event) override;
    bool SpeaksItemTexts(const db::Field& field) const;
    QStringList Accepted(int index) const;            // the codes an item stands for, the written one first
    int IndexOfValue(const QString& value) const;     // -1 when no item stands for it
    bool IsHint(int index) const;
    FieldLink link_;
    QStringList values_;
    bool showing_ = false;
};

// Lookup combo: shows ListField of the rows of a list dataset and stores the chosen row's KeyField. A list
// field "A;B;C" shows those fields of each row joined by " - " (names the list does not have are left out).
class DBLookupComboBox : public QComboBox {
public:
    DBLookupComboBox(db::DataSet* dataSet, const QString& fieldName, db::DataSet* listSource,
                     const QString& keyField, const QString& listField, QWidget* parent = nullptr);
    // For Qt Designer forms: the list is given afterwards with SetListSource.
    explicit DBLookupComboBox(QWidget* parent = nullptr) : DBLookupComboBox(nullptr, {}, nullptr, {}, {}, parent) {}
    ~DBLookupComboBox() override;
    // Lists another dataset's rows (nullptr: none) and shows the field's value again.
    void SetListSource(db::DataSet* listSource, const QString& keyField, const QString& listField);
    FieldLink& Link() { return link_; }
    QVariant KeyValue() const;             // the key of the row shown (null when none)
    void SetKeyValue(const QVariant& key); // chooses as the user would (the field is written)
    void ReloadList();                     // reads the list dataset again

protected:
    void ShowField();
    void UserSelected(int index);
    void keyPressEvent(QKeyEvent* event) override;

    struct ListLink : db::DataSetObserver {
        DBLookupComboBox* owner = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent event, db::Field*) override;
        void DataSetDestroyed(db::DataSet&) override;
    };
    FieldLink link_;
    ListLink listLink_;
    db::DataSet* listSource_;
    QString keyField_, listField_;
    QVariantList keys_;
    QVariant escolhaLivre_;   // the choice of a combo bound to no field
    bool showing_ = false;
};

} // namespace ui
