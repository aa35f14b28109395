/*
 * Ties a control to one field of a dataset and checks what is typed against the field's type and
 * size. The link observes the dataset: typing stays pending under modified_ until UpdateRecord
 * hands it to OnUpdateData, and Reset or a reload drops it and shows the field again. Edit raises
 * quiet_ so that the dataset's own notifications do not wipe the typing that started the edit. The
 * two check functions refuse a value by throwing, and UpdateRecord then keeps it pending.
 */
#include "FieldLink.h"
#include "platform/db/FieldFormat.h"
#include <QString>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// Being noreturn, it lets the callers go on as if the test had passed, as CheckTypedText does when
// it reads *n.
[[noreturn]] void Recusa(const QString& text)
{
    throw db::EDatabaseError(text);
}

bool Inteiro(const db::Field& f)
{
    return f.DataType == db::FieldType::ftSmallint || f.DataType == db::FieldType::ftInteger ||
           f.DataType == db::FieldType::ftLargeint;
}

void FaixaInteira(const db::Field& f, double value, const QString& typed)
{
    // The 64-bit limits stand for ftLargeint; the two smaller types narrow them, so 32768 is
    // refused for ftSmallint and 32767 passes.
    qint64 lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
    if (f.DataType == db::FieldType::ftSmallint) {
        lo = -32768;
        hi = 32767;
    } else if (f.DataType == db::FieldType::ftInteger) {
        lo = std::numeric_limits<int>::min();
        hi = std::numeric_limits<int>::max();
    }
    if (value < double(lo) || value > double(hi))
        Recusa(QString("%1 não é um valor válido para o campo '%2'. Os valores permitidos vão de %3 a %4.")
                   .arg(typed, f.Caption()).arg(lo).arg(hi));
}

// `stored` is what the field would keep, `shown` the same value as the user wrote it.
void Tamanho(const db::Field& f, const QString& stored, const QString& shown)
{
    // A size of 0 sets no limit, and memo fields are exempt.
    if (f.IsText() && f.DataType != db::FieldType::ftMemo && f.Size > 0 && stored.size() > f.Size)
        Recusa(QString("'%1' não cabe no campo '%2': ele aceita no máximo %3.")
                   .arg(shown, f.Caption(),
                        f.Size == 1 ? QStringLiteral("1 caractere") : QString("%1 caracteres").arg(f.Size)));
}

} // namespace

void CheckTypedText(const db::Field& field, const QString& text)
{
    const QString t = text.trimmed();
    // Blank text passes for every type, so a field can be cleared.
    if (t.isEmpty())
        return;
    // The untrimmed text is measured, because its spaces count as well: "ab" with two spaces after
    // it is refused at size 3. The message shows the trimmed text.
    Tamanho(field, text, t);
    if (Inteiro(field)) {
        const auto n = db::ParseInteger(t);
        if (!n)
            Recusa(QString("'%1' não é um número inteiro válido para o campo '%2'.").arg(t, field.Caption()));
        FaixaInteira(field, double(*n), t);
    } else if (field.DataType == db::FieldType::ftFloat || field.DataType == db::FieldType::ftBCD) {
        if (!db::ParseNumber(t))
            Recusa(QString("'%1' não é um valor numérico válido para o campo '%2'.").arg(t, field.Caption()));
    } else if (field.IsDateTime()) {
        const bool hora = field.DataType == db::FieldType::ftTime;
        // The text passes when it parses with either setting of the flag; the field's type then
        // decides just the wording of the refusal.
        if (!db::ParseDateTime(t, hora).isValid() && !db::ParseDateTime(t, !hora).isValid())
            Recusa(QString(hora ? "'%1' não é uma hora válida para o campo '%2'."
                                : "'%1' não é uma data válida para o campo '%2'.")
                       .arg(t, field.Caption()));
    }
}

void CheckTypedNumber(const db::Field& field, double value)
{
    const QString texto = db::FormatFloat(QString(), value);
    if (Inteiro(field)) {
        // 2.5 differs from its floor 2 and is refused; 3.0 goes on to the range check.
        if (value != std::floor(value))
            Recusa(QString("'%1' não é um número inteiro válido para o campo '%2'.").arg(texto, field.Caption()));
        FaixaInteira(field, value, texto);
    } else if (field.IsText()) {
        // the number is stored as its plain text ("1234.56")
        Tamanho(field, db::PlainNumberText(value), texto);
    }
}

FieldLink::~FieldLink()
{
    // The dataset must not keep a pointer to a link that is gone. After DataSetDestroyed the
    // pointer is null and there is nothing to leave.
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void FieldLink::Bind(db::DataSet* dataSet, const QString& fieldName)
{
    // Binding another field of the same dataset keeps the one registration instead of adding a
    // second.
    if (dataSet_ != dataSet) {
        if (dataSet_)
            dataSet_->RemoveObserver(this);
        dataSet_ = dataSet;
        if (dataSet_)
            dataSet_->AddObserver(this);
    }
    fieldName_ = fieldName;
    // Typing not yet written belongs to the old binding and is dropped.
    modified_ = false;
    Show();
}

db::Field* FieldLink::Field() const
{
    if (!dataSet_ || !dataSet_->Active() || fieldName_.isEmpty())
        return nullptr;
    // The field is looked up by name at each call, so no pointer is held across a close and reopen
    // of the dataset.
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
    // Only fields of kind fkData qualify. A dataset already in edit or insert is not asked again
    // whether it can be modified.
    return field && !ReadOnly && !field->ReadOnly && field->Kind == db::FieldKind::fkData &&
           (Editing() || dataSet_->CanModify());
}

bool FieldLink::Edit()
{
    if (!CanModify())
        return false;
    if (!Editing()) {
        // Entering the edit state notifies this link during the call; without the flag DataChanged
        // would clear modified_ and show the old value over the typing. It has to drop on an
        // exception too, or later changes would go unseen.
        quiet_ = true;
        try {
            dataSet_->Edit();
        } catch (...) {
            quiet_ = false;
            throw;
        }
        quiet_ = false;
    }
    // The real state is returned, since the call above may come back without having entered the
    // edit state.
    return Editing();
}

void FieldLink::UpdateRecord()
{
    if (!modified_)
        return;
    // Cleared before the callback, so an UpdateRecord event raised during the write finds nothing
    // pending and does not write again.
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
    // Cleared before Show, so a callback that asks for Field() gets null instead of reaching into
    // the dying dataset.
    dataSet_ = nullptr;
    modified_ = false;
    Show();
}

void FieldLink::DataChanged(db::DataSet&, db::DataEvent event, db::Field* field)
{
    switch (event) {
    case db::DataEvent::UpdateRecord:
        // A refused value throws out of here into the dataset's notification and stays pending.
        UpdateRecord();
        return;
    case db::DataEvent::UpdateState:
        if (OnStateChange)
            OnStateChange();
        // Leaving edit or insert, by whatever way, discards pending typing and shows the field's
        // value.
        if (!Editing() && !quiet_) {
            modified_ = false;
            Show();
        }
        return;
    case db::DataEvent::RecordChange:
        // A change in another field leaves this control and its typing alone; a null field stands
        // for the whole record and reloads it.
        if (field && field != Field())
            return;
        [[fallthrough]];
    default:
        if (quiet_)
            return;
        modified_ = false;
        Show();
        // Events other than a record change may also alter whether the control can be edited, so
        // its state is refreshed after its value.
        if (OnStateChange && event != db::DataEvent::RecordChange)
            OnStateChange();
    }
}

} // namespace ui
