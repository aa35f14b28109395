/*
 * Asks the user things through modal Qt dialogs and decides which service does the asking: the
 * installed one, else the default one, else a built-in QtInteraction. Each QtInteraction method
 * builds its dialog on the stack over the active window and opens it through Run, which puts it
 * above that window. The prompts read their controls only after acceptance; a cancelled one gives
 * an empty optional, an empty string or false, depending on its return type.
 */
#include "Interaction.h"
#include "InteractionUses.h"
#include "Edits.h"
#include "Form.h"
#include "Guard.h"
#include "QtInteraction.h"
#include "platform/db/Errors.h"
#include <QRegularExpression>
#include <QPrintDialog>
#include <QPrinter>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>
#include <QColorDialog>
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
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDate>
#include <QList>
#include <QListWidgetItem>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTableWidgetItem>
#include <QWidget>

namespace ui {

namespace {
// Neither pointer owns its service: whoever sets one keeps the object alive until the pointer is
// replaced or set back to null.
Interaction* installed = nullptr;
Interaction* defaultService = nullptr;

QWidget* Owner() { return ActiveWindow(); }

// Every box opens above the window it belongs to, even one that stays on top.
int Run(QDialog& dialog)
{
    // Has to come before exec, because OpenAbove works on a window not shown yet. Its result is
    // dropped: the dialogs run here are destroyed after one use, so no stay-on-top flag needs
    // turning off.
    OpenAbove(dialog, dialog.parentWidget());
    return dialog.exec();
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
    // button() gives null for a standard button the box does not have, hence the test before each
    // caption.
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
    // An invalid date, a default-built QDate for instance, starts the editor on today.
    edit->setDate(date.isValid() ? date : QDate::currentDate());
    return edit;
}

// Serves both PromptText and PromptPassword. OK on an empty field gives an empty string, which
// callers can tell from the nullopt of a cancel.
std::optional<QString> AskText(const QString& title, const QString& label, const QString& initial, bool password)
{
    QInputDialog dialog(Owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// A dialog with a form of rows and the OK / Cancel buttons below; true when confirmed.
class FormDialog : public QDialog {
public:
    explicit FormDialog(const QString& title) : QDialog(Owner())
    {
        setWindowTitle(title);
        form = new QFormLayout(this);
    }
    // Adds the buttons as the last row, so it is called once, after the caller has added its own
    // rows.
    bool Run()
    {
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        PortugueseButtons(box);
        form->addRow(box);
        QObject::connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Qualified because this method's name hides the free function that opens the dialog above
        // its owner.
        return ::ui::Run(*this) == QDialog::Accepted;
    }
    // Owned by the dialog as its layout; public so that the prompts can add their rows before Run.
    QFormLayout* form;
};
} // namespace

// Takes the EAbort message out of a text, in any letter case. With X standing for that message,
// "Falha ao gravar: X" becomes "Falha ao gravar", and X alone becomes an empty string. A text
// without it comes back as it was, not even trimmed.
QString WithoutAbortText(const QString& text)
{
    // Read from a real EAbort, so the search follows whatever message that class carries.
    static const QString abort = QString::fromLatin1(db::EAbort().what());
    if (!text.contains(abort, Qt::CaseInsensitive))
        return text;
    QString t = text;
    t.remove(abort, Qt::CaseInsensitive);
    // what introduced it goes with it: the line break, a colon or a dash before it
    static const QRegularExpression sobra(QStringLiteral("[\\s:\\-]+$"));
    static const QRegularExpression linhas(QStringLiteral("(\\r?\\n[ \\t]*){3,}"));
    // Removing a paragraph in the middle leaves the breaks from both its sides: "A\n\nX\n\nB"
    // turns into four in a row, which are cut back to two, one blank line.
    t.replace(linhas, QStringLiteral("\n\n"));
    t.remove(sobra);
    return t.trimmed();
}

namespace {
// Counts the calls to interaction(), not the boxes shown; comparing two readings tells whether the
// service was asked for in between.
unsigned long interactionUses = 0;
}

unsigned long InteractionUses() { return interactionUses; }

Interaction& interaction()
{
    static QtInteraction qtDialogs;
    ++interactionUses;
    // The installed service wins over the default one; setting it to null brings the default back
    // into use.
    if (installed)
        return *installed;
    return defaultService ? *defaultService : qtDialogs;
}

void SetInteraction(Interaction* service)
{
    installed = service;
}

void SetDefaultInteraction(Interaction* service)
{
    defaultService = service;
}

void QtInteraction::Message(MessageKind kind, const QString& message, const QString& title)
{
    const QString text = WithoutAbortText(message);
    // A message that held nothing but the abort text opens no box at all.
    if (text.isEmpty())
        return;
    QMessageBox box(Owner());
    // A kind other than Information and Warning gets the critical icon.
    box.setIcon(kind == MessageKind::Information ? QMessageBox::Information
                : kind == MessageKind::Warning   ? QMessageBox::Warning
                                                 : QMessageBox::Critical);
    box.setWindowTitle(title.isEmpty() ? DefaultTitle(kind) : title);
    box.setText(text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Run(box);
}

// Returns the caption of the button pressed, exactly as the caller passed it. Two buttons with the
// same caption cannot be told apart by the result.
QString QtInteraction::Question(const QString& text, const QStringList& buttons, const QString& title)
{
    QMessageBox box(Owner());
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Confirmação") : title);
    box.setText(WithoutAbortText(text));
    QList<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added << box.addButton(caption, QMessageBox::ActionRole);
    // The first caption is the one Enter presses, so the order of the list matters.
    if (!added.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(added.first()));
    Run(box);
    // The button is found by position, not by its text. With an empty list QMessageBox supplies
    // its own OK button, which is not in the list: the index is -1 and the answer is an empty
    // string.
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
    // Decimals and range go before the value, because the spin box rounds and clamps a value as it
    // is set; a large initial value set first would be cut to the default maximum.
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleRange(-1e15, 1e15);
    dialog.setDoubleValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.doubleValue();
}

std::optional<QColor> QtInteraction::PromptColor(const QString& title, const QColor& initial)
{
    // An invalid initial colour opens the dialog on black.
    QColorDialog dialog(initial.isValid() ? initial : QColor(Qt::black), Owner());
    dialog.setWindowTitle(title);
    // An accepted dialog without a valid colour counts as cancelled, so callers get a valid colour
    // or nothing.
    if (Run(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return dialog.selectedColor();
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
    if (Run(dialog) != QDialog::Accepted)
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
    // Capturing by reference works because the dialog runs, and the signal fires, while this
    // method is still on the stack.
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        // A reversed period warns and leaves the dialog open for correction, so a returned pair
        // has its first date no later than its second. Equal dates pass, as a period of one day.
        // The warning goes straight to QtInteraction, past any installed service and without
        // moving the use counter.
        if (edFrom->date() > edTo->date())
            QtInteraction().Message(MessageKind::Warning, QStringLiteral("Data inicial maior que a data final."));
        else
            dialog.accept();
    });
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return std::make_pair(edFrom->date(), edTo->date());
}

std::optional<QStringList> QtInteraction::PromptTexts(const QString& title, const QStringList& labels,
                                                     const QStringList& initial)
{
    FormDialog dialog(title);
    QList<QLineEdit*> edits;
    for (int i = 0; i < labels.size(); ++i) {
        // value(i) gives an empty string past the end, so the initial list may be shorter than the
        // labels.
        auto* edit = new QLineEdit(initial.value(i), &dialog);
        dialog.form->addRow(labels[i], edit);
        edits << edit;
    }
    if (!dialog.Run())
        return std::nullopt;
    // One text for each label, in the same order, empty fields included.
    QStringList texts;
    for (QLineEdit* edit : edits)
        texts << edit->text();
    return texts;
}

std::optional<std::pair<QString, QString>> QtInteraction::PromptLogin(const QString& title)
{
    FormDialog dialog(title);
    auto* user = new QLineEdit(&dialog);
    auto* password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    dialog.form->addRow(QStringLiteral("Usuário:"), user);
    dialog.form->addRow(QStringLiteral("Senha:"), password);
    if (!dialog.Run())
        return std::nullopt;
    // Both texts are returned as typed, without trimming, and either may be empty.
    return std::make_pair(user->text(), password->text());
}

std::optional<QString> QtInteraction::PromptMaskedText(const QString& title, const QString& label,
                                                       const QString& mask, const QString& initial)
{
    FormDialog dialog(title);
    auto* edit = new MaskEdit(&dialog);
    edit->SetEditMask(mask);
    edit->SetText(initial);
    dialog.form->addRow(label, edit);
    if (!dialog.Run())
        return std::nullopt;
    return edit->Text();
}

// Returns the indexes of the chosen rows in ascending order. OK with no row selected gives an
// empty list, while a cancel gives nullopt.
std::optional<QList<int>> QtInteraction::PromptSelection(const QString& title, const QString& label,
                                                         const QStringList& headers, const QList<QStringList>& rows,
                                                         bool multiple, int current)
{
    FormDialog dialog(title);
    auto* table = new QTableWidget(int(rows.size()), int(headers.size()), &dialog);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // Cells follow the headers: a short row is filled up with empty cells, and values beyond the
    // last header are not shown.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < headers.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
    // An index outside the rows, such as -1, sets no current row.
    if (current >= 0 && current < rows.size())
        table->setCurrentCell(current, 0);
    // With a single choice a double click confirms it. With multiple choice each click toggles a
    // row, so the dialog waits for OK.
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, [&dialog, multiple] {
        if (!multiple)
            dialog.accept();
    });
    if (!label.isEmpty())
        dialog.form->addRow(new QLabel(label, &dialog));
    dialog.form->addRow(table);
    if (!dialog.Run())
        return std::nullopt;
    QList<int> chosen;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        chosen << index.row();
    // The selection model does not promise row order: rows picked as 5, then 2, have to come back
    // as 2, 5.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

std::optional<QStringList> QtInteraction::PromptChecks(const QString& title, const QString& label,
                                                       const QStringList& items, const QStringList& checked,
                                                       const std::function<void(int, bool)>& toggled)
{
    FormDialog dialog(title);
    auto* list = new QListWidget(&dialog);
    for (const QString& text : items) {
        // Giving the list as parent both appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Ticks go by text, so items with equal texts start out alike, and an entry of the checked
        // list that matches no item is ignored.
        item->setCheckState(checked.contains(text) ? Qt::Checked : Qt::Unchecked);
    }
    // Connected after the list is filled, so the initial ticks do not call toggled. Later changes
    // call it at once, and cancelling the dialog does not take those calls back.
    QObject::connect(list, &QListWidget::itemChanged, &dialog, [list, &toggled](QListWidgetItem* item) {
        // The guard keeps an exception raised by the callback from passing through Qt's signal
        // delivery; the tick itself stays as the user set it.
        if (toggled)
            Guard([&] { toggled(list->row(item), item->checkState() == Qt::Checked); });
    });
    if (!label.isEmpty())
        dialog.form->addRow(new QLabel(label, &dialog));
    dialog.form->addRow(list);
    if (!dialog.Run())
        return std::nullopt;
    QStringList ticked;
    // The result follows the order of the list, not the order in which the items were ticked.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ticked << list->item(i)->text();
    return ticked;
}

// Turns name|pattern pairs into Qt's form: "PDF|*.pdf|Imagens|*.png;*.jpg" gives "PDF
// (*.pdf);;Imagens (*.png *.jpg)". A filter without a bar is passed on unchanged, as already in
// Qt's form.
QString QtFileFilter(const QString& classic)
{
    if (!classic.contains('|'))
        return classic;
    const QStringList partes = classic.split('|');
    QStringList filtros;
    // Steps by pairs; a last name without a pattern is dropped.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString nome = partes[i].trimmed();
        // A name that already shows its patterns, as in "PDF (*.pdf)|*.pdf", loses them here, or
        // they would appear twice.
        if (const int abre = nome.indexOf(" ("); abre >= 0)
            nome = nome.left(abre);
        QStringList padroes = partes[i + 1].split(';', Qt::SkipEmptyParts);
        for (QString& p : padroes)
            p = p.trimmed();
        filtros << nome + " (" + padroes.join(' ') + ")";
    }
    return filtros.join(";;");
}

namespace {
// The extension of a filter entry's first pattern ("PDF (*.pdf)" gives "pdf"; "*.*" gives nothing).
QString ExtensaoDoFiltro(const QString& entrada)
{
    // For "Imagens (*.png *.jpg)" the brackets are at 8 and 20, the text between them is "*.png
    // *.jpg", its first pattern "*.png", and the result "png". An entry without brackets is read
    // as the patterns themselves.
    const int abre = entrada.indexOf('('), fecha = entrada.indexOf(')', abre + 1);
    const QString padrao = (abre >= 0 && fecha > abre ? entrada.mid(abre + 1, fecha - abre - 1) : entrada)
                               .section(' ', 0, 0).trimmed();
    if (!padrao.startsWith(QLatin1String("*.")))
        return {};
    const QString ext = padrao.mid(2);
    return ext.contains('*') || ext.contains('?') ? QString() : ext;
}

// The file dialog as Qt's own functions run it (a folder or a file name in `folder`), opened above its window.
QString AskFileName(const QString& title, const QString& folder, const QString& filter, bool save)
{
    QFileDialog dialog(Owner(), title, folder, filter);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        // a name typed without an extension takes the chosen type's, so the type the user picks is what is written
        dialog.setDefaultSuffix(ExtensaoDoFiltro(dialog.selectedNameFilter()));
        // The default suffix does not follow the filter by itself, so it is set again whenever the
        // user picks another type.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& entrada) { dialog.setDefaultSuffix(ExtensaoDoFiltro(entrada)); });
    }
    if (Run(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
} // namespace

QString QtInteraction::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    return AskFileName(title, folder, filter, false);
}

QString QtInteraction::SaveFileName(const QString& title, const QString& folder, const QString& filter)
{
    return AskFileName(title, folder, filter, true);
}

// Carries the options into a temporary printer, lets the dialog edit that, and copies them back
// only on acceptance; a cancel leaves the caller's options untouched.
bool QtInteraction::SelectPrinter(PrintOptions& options)
{
    QPrinter printer;
    // An empty name keeps the printer QPrinter starts with.
    if (!options.Printer.isEmpty()) printer.setPrinterName(options.Printer);
    printer.setCopyCount(options.Copies);
    printer.setCollateCopies(options.Collate);
    // FromPage 0 means no page range. A start without an end is a single page: 3 and 0 become 3 to
    // 3, and come back as 3 and 3.
    if (options.FromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(options.FromPage, options.ToPage > 0 ? options.ToPage : options.FromPage);
    }
    printer.setDuplex(options.Duplex == 1 ? QPrinter::DuplexLongSide : options.Duplex == 2 ? QPrinter::DuplexShortSide
                                                                                          : QPrinter::DuplexNone);
    printer.setColorMode(options.Grey ? QPrinter::GrayScale : QPrinter::Color);
    QPrintDialog dialog(&printer, Owner());
    dialog.setWindowTitle("Configurar Impressora");
    if (Run(dialog) != QDialog::Accepted)
        return false;
    options.Printer = printer.printerName();
    options.Copies = printer.copyCount();
    options.Collate = printer.collateCopies();
    // Any choice other than a page range is stored as 0 and 0.
    options.FromPage = printer.printRange() == QPrinter::PageRange ? printer.fromPage() : 0;
    options.ToPage = printer.printRange() == QPrinter::PageRange ? printer.toPage() : 0;
    // The same codes as on the way in, 1 for the long side and 2 for the short; any other mode,
    // the automatic one included, becomes 0.
    options.Duplex = printer.duplex() == QPrinter::DuplexLongSide ? 1 : printer.duplex() == QPrinter::DuplexShortSide ? 2 : 0;
    options.Grey = printer.colorMode() == QPrinter::GrayScale;
    return true;
}

} // namespace ui
