#pragma once
// The entries of the suite's sibling packages (Mor3Out70, Mor3Fat70, ...) behind one registry.
// A package has named entries; an entry takes a list of arguments (var parameters are written back into the
// list) and returns a value. A package with no entry registered is "not installed": its stand-in shows
// "Módulo <package> não instalado." at each call of a window entry (a person asked for that window) and gives
// pickers and loaders the neutral answer.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QList>
#include <QPair>
#include <functional>
#include <tuple>

namespace siblings {

// An entry: reads its arguments and may write var parameters back into them.
using Entry = std::function<QVariant(QVariantList& args)>;
// Shows the stand-in's message (the module sets one that goes to its message boxes).
using MessageHandler = std::function<void(const QString& text)>;

// What the stand-in answers for an entry of a package that is not installed.
enum class EntryKind {
    Window,   // shows a window: the "not installed" message once per package, answers null
    Picker,   // chooses a record: answers false, var parameters untouched
    Loader,   // loads or creates something: answers null, nothing loaded
    Other,    // anything else: answers null
};

// Every sibling package of the suite ("Mor3Out70", "Mor3Cxa70", ...).
const QStringList& PackageNames();
// True when `package` is one of PackageNames (compared case-insensitively).
bool IsKnownPackage(const QString& package);
// The package of a code ("Fat" -> "Mor3Fat70"); "" when no package has that code.
QString PackageOfCode(const QString& code);
// The conventional window entry of a package code ("Fat" -> "ShowJanelaFat").
QString WindowEntryName(const QString& code);

// Registers (or replaces) an entry of a package; the package then counts as installed.
void Register(const QString& package, const QString& entry, Entry fn);
// Registers the module's own copy of a package's entry: it answers that entry, and the package still counts as
// not installed (its other windows keep the "not installed" message).
void RegisterOwnCopy(const QString& package, const QString& entry, Entry fn);
// Removes one entry.
void Unregister(const QString& package, const QString& entry);
// Removes every entry of every package (tests).
void UnregisterAll();
// True when the package has at least one registered entry that is not one of the module's own copies.
bool IsInstalled(const QString& package);
// True when the entry itself is registered.
bool HasEntry(const QString& package, const QString& entry);

// The stand-in's kind of an entry: as declared, else by its name ("ShowJanela..."/"Abre..." window,
// "Seleciona..." picker, "Carrega..."/"CriarData..." loader).
EntryKind KindOf(const QString& entry);
// Declares the kind of an entry whose name does not say it (e.g. a register window named "Seleciona...").
void DeclareKind(const QString& entry, EntryKind kind);

// Calls an entry with var parameters: the registered one, or the stand-in's neutral answer.
// Unknown package names raise std::invalid_argument (a typo, not a missing package).
QVariant Call(const QString& package, const QString& entry, QVariantList& args);
// Calls an entry whose arguments need not be read back.
QVariant Call(const QString& package, const QString& entry, QVariantList&& args = {});
// Calls the window entry "ShowJanela<code>" of the package of `code` with the window name.
QVariant ShowWindow(const QString& code, const QString& windowName);

// Tells that the package is not installed ("Módulo <package> não instalado.") where the message goes: a caller
// whose only answer came from the stand-in (a search a person asked for) says so itself.
void NotifyNotInstalled(const QString& package);
// Sets where the "not installed" message goes (nullptr: standard error).
void SetMessageHandler(MessageHandler handler);

// One call as a recorder saw it.
struct CallRecord {
    QString package;
    QString entry;
    QVariantList args;    // the arguments as passed in
};

// While alive, sees every call first: records it and answers as told (else the registered entry or the stand-in).
// Only one recorder is active at a time; the newest wins and the previous comes back when it ends.
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Answers calls of that entry with `fn` instead of the registered entry or the stand-in.
    void Answer(const QString& package, const QString& entry, Entry fn);
    // Answers calls of that entry with `result`, writing `varArgs` (index -> value) into the arguments.
    void AnswerWith(const QString& package, const QString& entry, const QVariant& result,
                    const QList<QPair<int, QVariant>>& varArgs = {});
    // Every call seen, in order.
    const QList<CallRecord>& Calls() const { return calls_; }
    // The calls of one entry.
    QList<CallRecord> CallsOf(const QString& package, const QString& entry) const;
    // Forgets the calls seen.
    void Clear() { calls_.clear(); }

private:
    friend QVariant Call(const QString&, const QString&, QVariantList&);
    QList<CallRecord> calls_;
    QList<std::tuple<QString, QString, Entry>> answers_;
    Recorder* previous_;
};

} // namespace siblings
