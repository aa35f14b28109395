/*
 * Ties Qt controls to a dataset field through the FieldLink each one holds as link_. The field's
 * value comes in through OnDataChange and ShowField, and goes back through OnUpdateData. A user's
 * change first passes StartEdit; list controls and check boxes then write at once, while text
 * controls only mark the link modified and are written later. A value the program displays must
 * not count as typing, which is what showing_ and the signal blockers prevent. Refused values are
 * raised as exceptions, and Guard turns them into a false result.
 */
#include "DBControls.h"
#include "Events.h"
#include "Guard.h"
#include "platform/db/FieldFormat.h"
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>
#include <algorithm>
#include <vector>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QGroupBox>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
// Focus that leaves for a popup or another window is not the user leaving the control.
bool LeavesControl(const QFocusEvent* event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

// A bound control is disabled while its dataset is closed and enabled again only when that was what disabled
// it: a window's own disabling (a user's right, a company option) outlives the dataset's edits and reloads.
void SegueDataSet(QWidget* w, bool ativo)
{
    static const char* const marca = "mor3DesligadoPeloDataSet";
    if (!ativo) {
        // WA_ForceDisabled is set by an explicit setEnabled(false), not by a disabled parent. A
        // control its window had already disabled therefore gets no mark and stays disabled when
        // the dataset opens; a second close notice leaves an existing mark as it is.
        if (!w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setEnabled(false);
            w->setProperty(marca, true);
        }
    } else if (w->property(marca).toBool()) {
        w->setProperty(marca, false);
        w->setEnabled(true);
    }
}

bool Numerica(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A numeric key matches a text that reads as the same number ("00001" and 1), as the variants of the
// classic toolkit compare; two texts compare as texts.
bool SameKey(const QVariant& a, const QVariant& b)
{
    // Null matches null alone, so an empty text or a zero is not taken for a missing key.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Only a number paired with a text gets here. When the text is no number, as with 1 against
    // "A1", the trimmed texts decide below; "00001" against "1", both texts, skips this and stays
    // different.
    if (Numerica(a) != Numerica(b)) {
        bool okA = false, okB = false;
        const double x = a.toString().trimmed().toDouble(&okA), y = b.toString().trimmed().toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return a.toString().trimmed() == b.toString().trimmed();
}

// The user changed a control: the dataset goes into edit first; false (and the field shown again) when it
// cannot, or when going into edit raised (reported, or quiet for an abort).
bool StartEdit(FieldLink& link)
{
    if (link.Modified())
        return true;
    bool editing = false;
    // Two ways to fail: Guard gives false when Edit raised, and editing stays false when Edit
    // declined. Either way the control goes back to the field's value and the link is not marked.
    if (!Guard([&] { editing = link.Edit(); }) || !editing) {
        link.Reset();
        return false;
    }
    link.SetModified();
    return true;
}

// A choice made in a list control goes straight into the field.
void WriteChoice(FieldLink& link)
{
    if (!StartEdit(link))
        return;
    // UpdateRecord runs the control's OnUpdateData. If that raises, Reset shows the field's value
    // again, so the list does not stay on a choice the field refused.
    if (!Guard([&] { link.UpdateRecord(); }))
        link.Reset();
}

// The value of a date or time field in a mask whose digit runs are a date and/or a time ("!99/99/99 99:99").
QString MaskedDateTimeText(const EditMask& mask, const db::Field& field)
{
    // The format holds one letter per digit slot, so the length of a run is the room for that
    // part: for 7 March 2024 "dd/MM/yy" gives "07", "03" and, from the end of "2024", "24".
    const QString format = mask.DateTimeFormat();
    if (format.isEmpty())   // a mask of its own shape: the date as "dd/mm/yy", with four digits when it has room
        return FormatDate(field.AsDate(), mask.SlotCount() >= 8);
    const QDateTime value = field.AsDateTime();
    QString text;
    for (int i = 0; i < format.size();) {
        const QChar letter = format[i];
        int n = 1;
        while (i + n < format.size() && format[i + n] == letter)
            ++n;
        QString part;
        switch (letter.toLatin1()) {
        case 'd': part = QString::number(value.date().day()).rightJustified(2, '0'); break;
        case 'M': part = QString::number(value.date().month()).rightJustified(2, '0'); break;
        case 'y': part = QString::number(value.date().year()).rightJustified(4, '0').right(n); break;
        case 'h': part = QString::number(value.time().hour()).rightJustified(2, '0'); break;
        case 'm': part = QString::number(value.time().minute()).rightJustified(2, '0'); break;
        case 's': part = QString::number(value.time().second()).rightJustified(2, '0'); break;
        default: part = mask.SaveLiterals() ? QString(letter) : QString(); break;
        }
        text += part.left(n);   // a one-digit run holds the first digit (the tens of the seconds)
        i += n;
    }
    return text;   // without literals the mask takes the digits in order
}

// Reads what was typed into such a mask (its edit text, literals in place) and stores it: a date field takes the
// date, a time field the time, a date-time field both (a time alone falls on the day zero of the classic dates).
void WriteMaskedDateTime(const EditMask& mask, const QString& editText, db::Field& field)
{
    const QString format = mask.DateTimeFormat();
    const QString typed = mask.Text(editText).trimmed();
    const bool timeOnly = format.startsWith(QLatin1Char('h'));
    auto refuse = [&]() {
        throw db::EDatabaseError(QString(timeOnly ? "'%1' não é uma hora válida para o campo '%2'."
                                                  : "'%1' não é uma data válida para o campo '%2'.")
                                     .arg(typed, field.Caption()));
    };
    if (format.isEmpty()) {
        const QDate date = ParseDate(mask.Text(editText));
        if (!date.isValid())
            refuse();
        field.SetAsDate(date);
        return;
    }
    QString part[6];   // day, month, year, hours, minutes, seconds
    static const QString letters = QStringLiteral("dMyhms");
    // Format and edit text are walked by the same index, which is why the text must have its
    // literals in place. Blank slots are skipped: "5_/03/24" with blank "_" gives the day "5".
    for (int i = 0; i < format.size() && i < editText.size(); ++i) {
        const int k = int(letters.indexOf(format[i]));
        if (k >= 0 && editText[i] != mask.BlankChar())
            part[k] += editText[i];
    }
    // An empty part counts as not ok rather than as zero, so a day left blank is refused.
    auto number = [&](int k, bool& ok) {
        const QString t = part[k].trimmed();
        return t.isEmpty() ? (ok = false, 0) : t.toInt(&ok);
    };
    QDate date(1899, 12, 30);
    if (!timeOnly) {
        bool okD = false, okM = false, okY = false;
        const int d = number(0, okD), m = number(1, okM);
        int y = number(2, okY);
        // A year of one or two digits is placed in a century: 49 becomes 2049 and 50 becomes 1950.
        // Four digits stay as typed.
        if (part[2].trimmed().size() <= 2)
            y += y < 50 ? 2000 : 1900;
        date = QDate(y, m, d);
        if (!okD || !okM || !okY || !date.isValid())
            refuse();
    }
    QTime time(0, 0);
    // A date whose time is left blank is stored at midnight. An hour without minutes, or a
    // time-only mask without its hour, is refused; blank seconds count as 0.
    const bool noTime = part[3].trimmed().isEmpty() && part[4].trimmed().isEmpty() && part[5].trimmed().isEmpty();
    if (format.contains(QLatin1Char('h')) && !(noTime && !timeOnly)) {
        bool okH = false, okN = false, okS = true;
        const int h = number(3, okH), n = number(4, okN);
        int sec = format.contains(QLatin1Char('s')) && !part[5].trimmed().isEmpty() ? number(5, okS) : 0;
        // With one slot for the seconds a typed 4 means 40, matching the tens digit that
        // MaskedDateTimeText shows.
        if (format.count(QLatin1Char('s')) == 1)
            sec *= 10;   // the one digit is the tens of the seconds
        time = QTime(h, n, sec);
        if (!okH || !okN || !okS || !time.isValid())
            refuse();
    }
    switch (field.DataType) {
    case db::FieldType::ftDate: field.SetAsDate(date); break;
    case db::FieldType::ftTime: field.SetValue(time); break;
    default: field.SetAsDateTime(QDateTime(date, time)); break;
    }
}

bool IsEmptyKey(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
           event->modifiers() == Qt::NoModifier;
}

// Delete in a list control clears the field (unless it is required).
bool ClearOnDelete(FieldLink& link, QKeyEvent* event)
{
    // Returns true when the key is used up, even if the dataset refused to edit; false lets the
    // combo box handle it. The field is cleared directly, not through OnUpdateData, so no list
    // item has to stand for null.
    db::Field* field = link.Field();
    if (!IsEmptyKey(event) || !field || field->Required)
        return false;
    bool editing = false;
    if (Guard([&] { editing = link.Edit(); }) && editing)
        Guard([&] { field->Clear(); });
    else
        link.Reset();
    return true;
}
} // namespace

// ---- DBEdit

DBEdit::DBEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : MaskEdit(parent)
{
    InstallControlEvents();
    // The handlers are set before Bind so that whatever Bind announces already finds them.
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnStateChange = [this] { QLineEdit::setReadOnly(!link_.CanModify()); };
    link_.Bind(dataSet, fieldName);
}

int FieldTextRoom(const QLineEdit& edit, const db::Field* field, const EditMask* mask)
{
    // Measures a sample text, not the current value, so the width does not change with the record.
    // A result of 0 asks for nothing, since the callers take the larger of this and the base hint.
    QString texto;
    if (mask && !mask->IsEmpty()) {
        // An empty mask text with its blanks turned into zeros gives the full width: "__/__/__" is
        // measured as "00/00/00".
        texto = mask->EditText({});
        texto.replace(mask->BlankChar(), QLatin1Char('0'));
    } else if (!field) {
        return 0;
    } else if (field->IsDateTime()) {
        texto = field->DataType == db::FieldType::ftTime ? QStringLiteral("00:00") : QStringLiteral("00/00/0000");
    } else if (field->IsNumeric()) {
        const bool inteiro = field->DataType == db::FieldType::ftInteger ||
                             field->DataType == db::FieldType::ftSmallint || field->DataType == db::FieldType::ftLargeint;
        texto = inteiro ? QStringLiteral("00000") : QStringLiteral("0.000,00");
    } else if (field->IsText() && field->DataType != db::FieldType::ftMemo && field->Size > 0) {
        texto = QString(std::min(field->Size, 20), QLatin1Char('x'));
    } else {
        return 0;
    }
    QStyleOptionFrame o;
    o.initFrom(&edit);
    o.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &edit) : 0;
    const QMargins m = edit.textMargins();
    // the text, the edit's own margin of 2 on each side, its text margins and its frame
    return edit.fontMetrics().horizontalAdvance(texto) + 4 + m.left() + m.right() + 2 * o.lineWidth + 2;
}

QSize DBEdit::minimumSizeHint() const
{
    QSize s = MaskEdit::minimumSizeHint();
    s.setWidth(std::max(s.width(), FieldTextRoom(*this, link_.Field(), IsMasked() ? &Mask() : nullptr)));
    return s;
}

DBEdit::~DBEdit()
{
    // link_ outlives this body, and empty handlers keep anything it announces during its own
    // teardown from reaching a control already half destroyed.
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBEdit::SetReadOnly(bool readOnly)
{
    // The wish is kept in the link because state changes and ShowField recompute the flag from
    // CanModify; a plain QLineEdit::setReadOnly(true) would be overwritten by the next of them.
    link_.ReadOnly = readOnly;
    QLineEdit::setReadOnly(!link_.CanModify());
}

void DBEdit::ShowField()
{
    // Marks the texts set below as the program's own, so that UserEdited does not take them for
    // typing and start an edit.
    showing_ = true;
    db::Field* field = link_.Field();
    // The mask comes first: the width, the length limit and the kind of text below all depend on
    // it. The field's own mask wins over DefaultMask.
    SetEditMask(field && !field->EditMask.isEmpty() ? field->EditMask : DefaultMask);
    if (const int r = minimumSizeHint().width(); r != room_) {   // the field (or its mask) came or changed
        room_ = r;
        updateGeometry();
    }
    // Qt cuts the shown text to the maximum length, so the field's size limits only what is typed.
    const bool editText = hasFocus() && link_.CanModify();
    // 32767 is Qt's own default and stands for no limit; PasteFits tests for it. A field with
    // OnSetText gets no limit, because the typed text need not be what is stored.
    if (!IsMasked())
        setMaxLength(editText && field && field->IsText() && field->Size > 0 && !field->OnSetText ? field->Size
                                                                                                : 32767);
    if (!field) {
        SetText({});
    } else if (IsMasked()) {
        if (field->IsDateTime() && !field->OnGetText && !field->IsNull())
            SetText(MaskedDateTimeText(Mask(), *field));
        else
            SetText(field->Text());
    } else {
        SetText(editText ? field->Text() : field->DisplayText());
    }
    QLineEdit::setReadOnly(!link_.CanModify());
    showing_ = false;
}

void DBEdit::WriteField()
{
    db::Field* field = link_.Field();
    if (!field)
        return;
    const QString text = Text();
    if (!IsMasked()) {
        if (!field->OnSetText)
            CheckTypedText(*field, text);
        field->SetText(text);
        return;
    }
    if (!ValidateEdit())
        throw db::EDatabaseError(QString("Valor inválido para o campo '%1'.").arg(field->Caption()));
    // Order matters: the handler comes before the blank test, so it also gets an empty mask; the
    // blank test comes before the date branch, where missing digits would be refused as an invalid
    // date.
    if (field->OnSetText) {
        field->SetText(text);
    } else if (Mask().IsBlank(EditText())) {
        field->Clear();                    // an empty mask stores null, not its bare literals
    } else if (field->IsDateTime()) {
        WriteMaskedDateTime(Mask(), EditText(), *field);
    } else {
        CheckTypedText(*field, text);
        field->SetText(text);
    }
}

void DBEdit::UserEdited()
{
    if (!showing_)
        StartEdit(link_);
}

void DBEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // a rule may have given the field another mask since it was shown (a tax number by the person's kind)
    db::Field* field = link_.Field();
    const bool otherMask = field && (field->EditMask.isEmpty() ? DefaultMask : field->EditMask) != GetEditMask();
    // A modified control is left alone, or the redisplay would wipe out what was typed. A masked
    // text is the same with and without focus, so it is shown again only when the mask itself
    // changed.
    if (!link_.Modified() && link_.Active() && (!IsMasked() || otherMask))
        ShowField();
}

// The application's filter wrote the typed value before any handler of the exit ran (InstallControlEvents).
void DBEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // By now hasFocus() is false, so ShowField puts the display text in place of the edit text. A
    // link still modified here holds a value that was not written, and that text stays on screen.
    if (LeavesControl(event) && !link_.Modified() && link_.Active())
        ShowField();
}

void DBEdit::keyPressEvent(QKeyEvent* event)
{
    // Only an Escape that has something to undo is used up; accepting it keeps it from reaching a
    // dialog, which would close. With nothing typed it goes on as usual.
    if (event->key() == Qt::Key_Escape && link_.Modified()) {
        link_.Reset();
        selectAll();
        event->accept();
        return;
    }
    // Paste is stopped before the base class sees it, because QLineEdit would cut the text to the
    // maximum length without a word.
    if (event->matches(QKeySequence::Paste) && !PasteFits()) {
        event->accept();
        return;
    }
    MaskEdit::keyPressEvent(event);
}

// A text pasted whole or not at all: what the field's size would cut is refused with its message.
bool DBEdit::PasteFits()
{
    db::Field* field = link_.Field();
    const QString pasted = QGuiApplication::clipboard()->text();
    if (!field || IsMasked() || isReadOnly() || maxLength() >= 32767 || pasted.isEmpty())
        return true;
    // Builds the text as it would be after the paste, with the selection replaced;
    // selectionStart() is -1 without one, and then the cursor position counts. With size 5, "abcd"
    // with "cd" selected takes "xyz": "abxyz" has 5 characters and fits.
    const QString result = text().left(selectionStart() < 0 ? cursorPosition() : selectionStart()) + pasted +
                           text().mid(selectionStart() < 0 ? cursorPosition() : selectionStart() + selectedText().size());
    if (result.size() <= maxLength())
        return true;
    // The check is run for its message: when it raises, Guard reports it and gives false, which
    // stops the paste.
    return Guard([&] { CheckTypedText(*field, result); });
}

void DBEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) {
            // Cuts the menu action's own link to paste(), which does not pass through
            // keyPressEvent and so would skip PasteFits.
            action->disconnect(this);
            QObject::connect(action, &QAction::triggered, this, [this] {
                if (PasteFits())
                    paste();
            });
        }
    menu->exec(event->globalPos());
    delete menu;
}

DBDateEdit::DBDateEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent)
    : DBEdit(dataSet, fieldName, parent)
{
    // The base constructor has already bound the field, without this mask; ShowField applies it.
    DefaultMask = QStringLiteral("!99/99/99;1;_");
    ShowField();
}

// ---- DBNumberEdit

DBNumberEdit::DBNumberEdit(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : NumberEdit(parent)
{
    InstallControlEvents();
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] { WriteField(); };
    link_.OnStateChange = [this] { QLineEdit::setReadOnly(!link_.CanModify()); };
    link_.Bind(dataSet, fieldName);
}

QSize DBNumberEdit::minimumSizeHint() const
{
    QSize s = NumberEdit::minimumSizeHint();
    s.setWidth(std::max(s.width(), FieldTextRoom(*this, link_.Field(), nullptr)));
    return s;
}

DBNumberEdit::~DBNumberEdit()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBNumberEdit::setReadOnly(bool readOnly)
{
    link_.ReadOnly = readOnly;
    QLineEdit::setReadOnly(!link_.CanModify());
}

void DBNumberEdit::ShowField()
{
    if (const int r = minimumSizeHint().width(); r != room_) {
        room_ = r;
        updateGeometry();
    }
    const QSignalBlocker quiet(this);
    db::Field* field = link_.Field();
    // The order of the cases is the rule: null shows empty rather than 0, a field's own OnGetText
    // beats the number formats, the focused control gets the plain editing form, and DisplayFormat
    // beats the control's own ShownText.
    const bool editing = hasFocus() && link_.CanModify();
    if (!field || field->IsNull())
        setText({});
    else if (field->OnGetText)
        setText(editing ? field->Text() : field->DisplayText());
    else if (editing)
        setText(EditingText(field->AsFloat()));
    else if (!field->DisplayFormat.isEmpty())
        setText(db::FormatFloat(field->DisplayFormat, field->AsFloat()));
    else
        setText(ShownText(field->AsFloat()));
    QLineEdit::setReadOnly(!link_.CanModify());
}

void DBNumberEdit::WriteField()
{
    db::Field* field = link_.Field();
    if (!field)
        return;
    const QString typed = text();
    if (field->OnSetText) {
        field->SetText(typed);
        return;
    }
    if (typed.trimmed().isEmpty()) {
        field->Clear();
        return;
    }
    const auto value = db::ParseNumber(typed);
    if (!value)
        throw db::EDatabaseError(
            QString("'%1' não é um valor numérico válido para o campo '%2'.").arg(typed.trimmed(), field->Caption()));
    // Rounded before the check, so that the check sees the value that will be stored: with
    // Decimals at 2, 12.346 is checked and stored as 12.35.
    const double rounded = db::RoundTo(*value, Decimals);
    CheckTypedNumber(*field, rounded);
    field->SetAsFloat(rounded);
}

void DBNumberEdit::UserEdited()
{
    StartEdit(link_);
}

void DBNumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!link_.Modified())
        ShowField();
}

void DBNumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (LeavesControl(event) && !link_.Modified())
        ShowField();
}

void DBNumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && link_.Modified()) {
        link_.Reset();
        event->accept();
        return;
    }
    NumberEdit::keyPressEvent(event);
}

// ---- DBMemo

DBMemo::DBMemo(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QPlainTextEdit(parent)
{
    InstallControlEvents();
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field()) {
            if (!field->OnSetText)
                CheckTypedText(*field, toPlainText());
            field->SetText(toPlainText());
        }
    };
    link_.OnStateChange = [this] { QPlainTextEdit::setReadOnly(!link_.CanModify()); };
    // textChanged fires for setPlainText as well as for typing, so the handler needs showing_ to
    // tell them apart.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            StartEdit(link_);
    });
    link_.Bind(dataSet, fieldName);
}

DBMemo::~DBMemo()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBMemo::setReadOnly(bool readOnly)
{
    link_.ReadOnly = readOnly;
    QPlainTextEdit::setReadOnly(!link_.CanModify());
}

void DBMemo::ShowField()
{
    showing_ = true;
    db::Field* field = link_.Field();
    setPlainText(field ? field->Text() : QString());
    QPlainTextEdit::setReadOnly(!link_.CanModify());
    showing_ = false;
}

void DBMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && link_.Modified()) {
        link_.Reset();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// ---- DBCheckBox

DBCheckBox::DBCheckBox(db::DataSet* dataSet, const QString& fieldName, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        db::Field* field = link_.Field();
        if (!field)
            return;
        // During a click the box has not turned yet, so the new state comes from writing_; at
        // other times the box itself is right.
        const bool checked = writing_.value_or(isChecked());
        // Only the first of the values parted by ";" is written: with ValueChecked "S;1" a checked
        // box stores "S", while ShowField accepts both.
        if (field->DataType == db::FieldType::ftBoolean)
            field->SetAsBoolean(checked);
        else
            field->SetText((checked ? ValueChecked : ValueUnchecked).section(QLatin1Char(';'), 0, 0));
    };
    link_.OnStateChange = [this] { SegueDataSet(this, link_.Active()); };
    InstallControlEvents();
    link_.Bind(dataSet, fieldName);
}

DBCheckBox::~DBCheckBox()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBCheckBox::ShowField()
{
    if (writing_)
        return;   // the click turns the box once the field holds the new state
    const QSignalBlocker quiet(this);
    db::Field* field = link_.Field();
    bool checked = false;
    if (field && !field->IsNull()) {
        if (field->DataType == db::FieldType::ftBoolean)
            checked = field->AsBoolean();
        else {
            const QString value = field->AsString().trimmed();
            for (const QString& accepted : ValueChecked.split(QLatin1Char(';')))
                checked = checked || value.compare(accepted.trimmed(), Qt::CaseInsensitive) == 0;
        }
    }
    setChecked(checked);
}

// A click (or Space): the dataset goes into edit and the field takes the new state first, so that stateChanged,
// toggled and clicked find it there; a check box whose field cannot take it does not change.
void DBCheckBox::nextCheckState()
{
    if (!StartEdit(link_))
        return;
    // Set after StartEdit, which may show the field again, and cleared before Reset: while
    // writing_ holds a value ShowField does nothing, and Reset needs it to work.
    writing_ = !isChecked();
    const bool written = Guard([&] { link_.UpdateRecord(); });
    writing_.reset();
    if (!written) {
        link_.Reset();
        return;
    }
    QCheckBox::nextCheckState();
}

// ---- DBRadioGroup

DBRadioGroup::DBRadioGroup(db::DataSet* dataSet, const QString& fieldName, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    // SetItems casts layout() to QGridLayout without a check, so this grid must stay the group's
    // layout.
    new QGridLayout(this);
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        const int i = ItemIndex();
        if (db::Field* field = link_.Field())
            i >= 0 ? field->SetText(Values().value(i)) : field->Clear();
    };
    link_.OnStateChange = [this] { SegueDataSet(this, link_.Active()); };
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { UserClicked(id); });
    InstallControlEvents();
    link_.Bind(dataSet, fieldName);
}

DBRadioGroup::~DBRadioGroup()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBRadioGroup::SetItems(const QStringList& items, const QStringList& values, int columns)
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    values_ = values;
    auto* grid = static_cast<QGridLayout*>(layout());
    const int cols = std::max(1, columns);
    // Rounds up, and the items run down each column: 5 items in 2 columns give (5 + 1) / 2 = 3
    // rows, with items 0 to 2 in the first column and 3 and 4 in the second.
    const int rows = int((items.size() + cols - 1) / cols);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        grid->addWidget(button, i % std::max(1, rows), i / std::max(1, rows));
    }
    ShowField();
}

int DBRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void DBRadioGroup::ShowField()
{
    db::Field* field = link_.Field();
    const int index = field && !field->IsNull() ? int(Values().indexOf(field->Text())) : -1;
    // An exclusive group does not let its checked button be unchecked, which is needed when the
    // field is null or matches no item. setChecked does not emit idClicked, so no write follows.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(group_->id(b) == index);
    group_->setExclusive(true);
}

void DBRadioGroup::UserClicked(int)
{
    WriteChoice(link_);
}

// ---- DBComboBox

DBComboBox::DBComboBox(db::DataSet* dataSet, const QString& fieldName, QWidget* parent) : QComboBox(parent)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        const int i = currentIndex();
        db::Field* field = link_.Field();
        if (!field)
            return;
        if (i < 0)
            field->Clear();
        else if (SpeaksItemTexts(*field))
            field->SetText(itemText(i));   // its text handler reads back the texts it shows, not the codes
        else
            field->SetText(Accepted(i).value(0));
    };
    link_.OnStateChange = [this] { SegueDataSet(this, link_.Active()); };
    connect(this, &QComboBox::activated, this, [this](int index) { UserSelected(index); });
    InstallControlEvents();
    link_.Bind(dataSet, fieldName);
}

DBComboBox::~DBComboBox()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
}

void DBComboBox::SetItems(const QStringList& items, const QStringList& values)
{
    showing_ = true;
    clear();
    addItems(items);
    values_ = values;
    showing_ = false;
    // Filling an empty combo box makes Qt select its first item, so the field's own value has to
    // be put back.
    ShowField();
}

bool DBComboBox::SpeaksItemTexts(const db::Field& field) const
{
    // Applies only with separate codes and both text handlers set. If the field's text is no code,
    // the handlers deal in the shown texts: with codes "F" and "J" and a field reading "Física",
    // the item text is written. A null field gives no such clue and counts as speaking texts.
    if (values_.isEmpty() || !field.OnGetText || !field.OnSetText)
        return false;
    return field.IsNull() || IndexOfValue(field.Text()) < 0;
}

QStringList DBComboBox::Accepted(int index) const
{
    // One entry may list several codes, as "1;S": each selects the item, and the first is the one
    // written.
    return Values().value(index).split(QLatin1Char(';'));
}

int DBComboBox::IndexOfValue(const QString& value) const
{
    for (int i = 0; i < count(); ++i)
        if (Accepted(i).contains(value))
            return i;
    return -1;
}

bool DBComboBox::IsHint(int index) const
{
    return index >= 0 && HintItems.contains(itemText(index));
}

QStringList DBComboBox::Values() const
{
    if (!values_.isEmpty())
        return values_;
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void DBComboBox::ShowField()
{
    const QSignalBlocker quiet(this);
    db::Field* field = link_.Field();
    int index = -1;
    if (field && !field->IsNull()) {
        // the field's edit text, or the code it stores when its text handler shows something else
        index = IndexOfValue(field->Text());
        if (index < 0)
            index = IndexOfValue(field->AsString());
        if (index < 0)
            index = findText(field->Text());   // an item that reads as the field's text
    } else if (field) {
        // an empty field shows the blank item, so that the next item is one key away
        for (int i = 0; i < count() && index < 0; ++i)
            if (!IsHint(i) && (itemText(i).trimmed().isEmpty() || Accepted(i).value(0).isEmpty()))
                index = i;
    }
    setCurrentIndex(index);
}

void DBComboBox::UserSelected(int index)
{
    if (IsHint(index)) {
        link_.Reset();   // a hint is no value: the field keeps what it holds
        return;
    }
    WriteChoice(link_);
}

void DBComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!ClearOnDelete(link_, event))
        QComboBox::keyPressEvent(event);
}

// ---- DBLookupComboBox

DBLookupComboBox::DBLookupComboBox(db::DataSet* dataSet, const QString& fieldName, db::DataSet* listSource,
                                   const QString& keyField, const QString& listField, QWidget* parent)
    : QComboBox(parent), listSource_(listSource), keyField_(keyField), listField_(listField)
{
    link_.OnDataChange = [this] { ShowField(); };
    link_.OnUpdateData = [this] {
        if (db::Field* field = link_.Field()) {
            const QVariant key = KeyValue();
            key.isNull() ? field->Clear() : field->SetValue(key);
        }
    };
    link_.OnStateChange = [this] { SegueDataSet(this, link_.Active()); };
    connect(this, &QComboBox::activated, this, [this](int index) { UserSelected(index); });
    InstallControlEvents();
    // The owner must be set before AddObserver, because the observer's callbacks use it. The list
    // is loaded before Bind, so that the keys are there when the field is first shown.
    listLink_.owner = this;
    if (listSource_)
        listSource_->AddObserver(&listLink_);
    ReloadList();
    link_.Bind(dataSet, fieldName);
}

DBLookupComboBox::~DBLookupComboBox()
{
    link_.OnDataChange = nullptr;
    link_.OnStateChange = nullptr;
    if (listSource_)
        listSource_->RemoveObserver(&listLink_);
}

void DBLookupComboBox::SetListSource(db::DataSet* listSource, const QString& keyField, const QString& listField)
{
    // Leaves the old source while listSource_ still points to it; otherwise that dataset would go
    // on notifying this control.
    if (listSource_)
        listSource_->RemoveObserver(&listLink_);
    listSource_ = listSource;
    keyField_ = keyField;
    listField_ = listField;
    if (listSource_)
        listSource_->AddObserver(&listLink_);
    ReloadList();
}

void DBLookupComboBox::ListLink::DataChanged(db::DataSet&, db::DataEvent event, db::Field*)
{
    // Each of these events rebuilds the whole list, and the field's choice is then found again by
    // key, so a row that moved stays selected.
    if (event == db::DataEvent::ActiveChange || event == db::DataEvent::DataSetChange ||
        event == db::DataEvent::LayoutChange || event == db::DataEvent::RecordChange)
        owner->ReloadList();
}

void DBLookupComboBox::ListLink::DataSetDestroyed(db::DataSet&)
{
    // Cleared before the reload, which then finds no source and empties the list instead of
    // reading a dataset that is going away.
    owner->listSource_ = nullptr;
    owner->ReloadList();
}

void DBLookupComboBox::ReloadList()
{
    {
        const QSignalBlocker quiet(this);
        clear();
        keys_.clear();
        const bool active = listSource_ && listSource_->Active();
        db::Field* key = active ? listSource_->FindField(keyField_) : nullptr;
        // "A;B;C" shows the fields side by side
        std::vector<db::Field*> shown;
        for (const QString& name : listField_.split(';', Qt::SkipEmptyParts))
            if (db::Field* f = active ? listSource_->FindField(name.trimmed()) : nullptr)
                shown.push_back(f);
        // keys_[i] belongs to item i, so both must grow together. Without the key field, or with
        // none of the fields to show, the list stays empty.
        if (key && !shown.empty()) {
            // Fetches in steps of 500 until all rows are buffered; a step that brings no row also
            // ends the loop.
            while (!listSource_->AllRowsFetched() && listSource_->FetchMoreRows(500) > 0) {
            }
            for (int i = 0; i < listSource_->BufferedRowCount(); ++i) {
                keys_ << listSource_->ValueAt(i, *key);
                QStringList texts;
                for (db::Field* f : shown)
                    texts << listSource_->DisplayTextAt(i, *f);
                addItem(texts.join(" - "));
            }
        }
    }
    ShowField();
}

QVariant DBLookupComboBox::KeyValue() const
{
    const int i = currentIndex();
    return i >= 0 && i < keys_.size() ? keys_[i] : QVariant();
}

void DBLookupComboBox::SetKeyValue(const QVariant& key)
{
    // Does for the program what a pick does for the user. A key that is in no row gives -1, and
    // UserSelected then writes a null key, which clears a bound field.
    int index = -1;
    for (int i = 0; i < keys_.size() && index < 0; ++i)
        if (SameKey(keys_[i], key))
            index = i;
    {
        const QSignalBlocker quiet(this);
        setCurrentIndex(index);
    }
    UserSelected(index);
}

void DBLookupComboBox::ShowField()
{
    const QSignalBlocker quiet(this);
    db::Field* field = link_.Field();
    int index = -1;
    // a combo bound to no field at all is a plain list: the user's choice stays while its row is listed
    const bool livre = !link_.DataSet() && link_.FieldName().isEmpty();
    // escolhaLivre_ outlasts reloads: if its row leaves the list nothing is selected, and if the
    // row returns it is selected again.
    if (livre && !escolhaLivre_.isNull()) {
        for (int i = 0; i < keys_.size() && index < 0; ++i)
            if (SameKey(keys_[i], escolhaLivre_))
                index = i;
    } else if (field && !field->IsNull()) {
        const QVariant value = field->Value();
        for (int i = 0; i < keys_.size() && index < 0; ++i)
            if (SameKey(keys_[i], value))
                index = i;
    }
    setCurrentIndex(index);
}

void DBLookupComboBox::UserSelected(int)
{
    if (!link_.DataSet() && link_.FieldName().isEmpty()) {
        escolhaLivre_ = KeyValue();
        return;
    }
    WriteChoice(link_);
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* event)
{
    if (!ClearOnDelete(link_, event))
        QComboBox::keyPressEvent(event);
}

} // namespace ui
