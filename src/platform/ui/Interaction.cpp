#include "Interaction.h"
#include "QtInteraction.h"
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {
Interaction* installed = nullptr;

QWidget* Owner()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QString DefaultTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Error: return QStringLiteral("Erro");
    }
    return {};
}

void PortugueseButtons(QDialogButtonBox* box)
{
    if (auto* ok = box->button(QDialogButtonBox::Ok))
        ok->setText(QStringLiteral("OK"));
    if (auto* cancel = box->button(QDialogButtonBox::Cancel))
        cancel->setText(QStringLiteral("Cancelar"));
}

QDateEdit* NewDateEdit(QWidget* parent, const QDate& date)
{
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    return edit;
}

std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial, bool password)
{
    QInputDialog dialog(Owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
} // namespace

Interaction& interaction()
{
    static QtInteraction qtDialogs;
    return installed ? *installed : qtDialogs;
}

void SetInteraction(Interaction* service)
{
    installed = service;
}

void QtInteraction::Message(MessageKind kind, const QString& text, const QString& title)
{
    QMessageBox box(Owner());
    box.setIcon(kind == MessageKind::Information ? QMessageBox::Information
                : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                 : QMessageBox::Critical);
    box.setWindowTitle(title.isEmpty() ? DefaultTitle(kind) : title);
    box.setText(text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

QString QtInteraction::Question(const QString& text, const QStringList& buttons, const QString& title)
{
    QMessageBox box(Owner());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Confirmação") : title);
    box.setText(text);
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added << box.addButton(caption, QMessageBox::ActionRole);
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    box.exec();
    const int i = int(added.indexOf(box.clickedButton()));
    return i >= 0 ? buttons[i] : QString();
}

std::optional<QString> QtInteraction::PromptText(const QString& title, const QString& label, const QString& initial)
{
    return AskText(title, label, initial, false);
}

std::optional<QString> QtInteraction::PromptPassword(const QString& title, const QString& label)
{
    return AskText(title, label, {}, true);
}

std::optional<double> QtInteraction::PromptNumber(const QString& title, const QString& label, double initial,
                                                  int decimals)
{
    QInputDialog dialog(Owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleRange(-1e15, 1e15);
    dialog.setDoubleValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.doubleValue();
}

std::optional<QDate> QtInteraction::PromptDate(const QString& title, const QString& label, const QDate& initial)
{
    QDialog dialog(Owner());
    dialog.setWindowTitle(title);
    auto* layout = new QFormLayout(&dialog);
    auto* edit = NewDateEdit(&dialog, initial);
    layout->addRow(label, edit);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    PortugueseButtons(box);
    layout->addRow(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->date();
}

std::optional<std::pair<QDate, QDate>> QtInteraction::PromptPeriod(const QString& title, const QDate& from,
                                                                   const QDate& to)
{
    QDialog dialog(Owner());
    dialog.setWindowTitle(title);
    auto* layout = new QFormLayout(&dialog);
    auto* edFrom = NewDateEdit(&dialog, from);
    auto* edTo = NewDateEdit(&dialog, to);
    layout->addRow(QStringLiteral("Data inicial:"), edFrom);
    layout->addRow(QStringLiteral("Data final:"), edTo);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    PortugueseButtons(box);
    layout->addRow(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        if (edFrom->date() > edTo->date())
            QtInteraction().Message(MessageKind::Warning, QStringLiteral("Data inicial maior que a data final."));
        else
            dialog.accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::make_pair(edFrom->date(), edTo->date());
}

QString QtInteraction::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(Owner(), title, folder, filter);
}

QString QtInteraction::SaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getSaveFileName(Owner(), title, folder, filter);
}

} // namespace ui
