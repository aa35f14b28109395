/*
 * Routes calls to named entries of the sibling packages through one process-wide registry guarded
 * by a mutex. Functions are registered under a package's canonical name; Call tries the active
 * Recorder's answers, then the registered entries, and otherwise returns a neutral value. A window
 * entry of a package that is not installed also raises a notice. Helpers ending in Locked expect
 * the caller to hold the mutex, while entries and the message handler run after it is released, so
 * they may call back in.
 */
#include "platform/siblings/Siblings.h"

#include <QHash>
#include <QMutex>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <QLatin1String>
#include <QList>
#include <QMutexLocker>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace siblings {

namespace {

// The suite's sibling packages and the code their entries carry (ShowJanela<code>, CriarData<code>).
struct Package {
    const char* name;
    const char* code;
};
// The spelling here is the canonical one and serves as the registry's key; package names and codes
// given by callers are matched without regard to case.
const Package kPackages[] = {
    {"Mor3Out70", "Out"}, {"Mor3Cxa70", "Cxa"}, {"Mor3Ctb70", "Ctb"}, {"Mor3Fat70", "Fat"},
    {"Mor3Fol70", "Fol"}, {"Mor3Cpr70", "Cpr"}, {"Mor3Pro70", "Pro"}, {"Mor3Prd70", "Prd"},
    {"Mor3Tec70", "Tec"}, {"Mor3Tra70", "Tra"}, {"Mor3Pat70", "Pat"}, {"Mor3Cep70", "Cep"},
    {"Mor3Cli70", "Cli"}, {"Mor3For70", "For"}, {"Mor3Rep70", "Rep"}, {"Mor3Age70", "Age"},
    {"Mor3Aut70", "Aut"}, {"Mor3Nfe70", "Nfe"}, {"Mor3NFS70", "NFS"}, {"Mor3NFC70", "NFC"},
    {"Mor3Cte70", "Cte"},
};

// The stand-in reads an entry's kind from the start of its name unless it was declared.
struct Prefix {
    const char* text;
    EntryKind kind;
};
// Matched at the start of the name and with case, so "CteCarrega" needs its own row: "Carrega"
// does not match in the middle.
const Prefix kPrefixes[] = {
    {"ShowJanela", EntryKind::Window}, {"ShowCloseJanela", EntryKind::Window}, {"Abre", EntryKind::Window},
    {"Seleciona", EntryKind::Picker},  {"Carrega", EntryKind::Loader},         {"CteCarrega", EntryKind::Loader},
    {"CriarData", EntryKind::Loader},
};

// Hold the mutex for any access to these fields. It is not recursive, so a function that locks it
// must not be called while it is held.
struct Registry {
    QMutex mutex;
    QHash<QString, QHash<QString, Entry>> entries;   // canonical package -> entry -> fn
    QHash<QString, QStringList> ownCopies;           // canonical package -> entries the module answers itself
    // Keyed by entry name alone: a declaration holds for that name in every package.
    QHash<QString, EntryKind> declared;
    MessageHandler message;
    // Not owned; the Recorder's constructor and destructor set it and put the previous one back.
    Recorder* recorder = nullptr;
};

Registry& registry()
{
    // Built on first use, so static objects elsewhere can register entries before main.
    static Registry r;
    return r;
}

// The package's name as the table writes it; "" when unknown.
QString Canonical(const QString& package)
{
    for (const Package& p : kPackages) {
        // written as the table writes it, the common case (every call of a hook): given back shared
        if (package == QLatin1StringView(p.name))
            return package;
        if (package.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p.name);
    }
    return {};
}

// For operations where a misspelt package must not pass unnoticed; the queries use Canonical and
// simply find nothing.
QString CanonicalOrThrow(const QString& package)
{
    const QString name = Canonical(package);
    if (name.isEmpty())
        throw std::invalid_argument(QString("Pacote desconhecido: %1").arg(package).toStdString());
    return name;
}

// Installed: some entry of the package is the package's own, not one of the module's copies.
bool InstalledLocked(Registry& r, const QString& name)
{
    auto it = r.entries.constFind(name);
    if (it == r.entries.constEnd())
        return false;
    // A package with no marked copies gives an empty list, so any entry it has makes it installed.
    const QStringList copies = r.ownCopies.value(name);
    for (auto e = it->constBegin(); e != it->constEnd(); ++e)
        if (!copies.contains(e.key()))
            return true;
    return false;
}

EntryKind KindLocked(Registry& r, const QString& entry)
{
    // An explicit declaration wins over the prefix, which lets an entry with a misleading name be
    // given its real kind.
    if (auto it = r.declared.constFind(entry); it != r.declared.constEnd())
        return *it;
    for (const Prefix& p : kPrefixes)
        if (entry.startsWith(QLatin1String(p.text)))
            return p.kind;
    return EntryKind::Other;
}

} // namespace

const QStringList& PackageNames()
{
    // Built once in table order; the returned reference stays valid until the program ends.
    static const QStringList names = [] {
        QStringList list;
        for (const Package& p : kPackages)
            list << QString::fromLatin1(p.name);
        return list;
    }();
    return names;
}

bool IsKnownPackage(const QString& package)
{
    return !Canonical(package).isEmpty();
}

QString PackageOfCode(const QString& code)
{
    for (const Package& p : kPackages)
        if (code.compare(QLatin1String(p.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(p.name);
    // Empty for an unknown code; ShowWindow turns that into an exception.
    return {};
}

QString WindowEntryName(const QString& code)
{
    // The code's case is kept and entry names are compared with case, so it should be spelled as
    // in the package table.
    return "ShowJanela" + code;
}

void Register(const QString& package, const QString& entry, Entry fn)
{
    const QString name = CanonicalOrThrow(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Replaces whatever function the entry had before.
    r.entries[name][entry] = std::move(fn);
    // Drops the copy mark left by RegisterOwnCopy, so the package now counts as installed through
    // this entry.
    r.ownCopies[name].removeAll(entry);
}

void RegisterOwnCopy(const QString& package, const QString& entry, Entry fn)
{
    const QString name = CanonicalOrThrow(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    r.entries[name][entry] = std::move(fn);
    // The mark keeps InstalledLocked from counting this entry, though Call still runs it. It is
    // added once, however often the copy is registered.
    if (!r.ownCopies[name].contains(entry))
        r.ownCopies[name] << entry;
}

void Unregister(const QString& package, const QString& entry)
{
    const QString name = CanonicalOrThrow(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end())
        return;
    it->remove(entry);
    r.ownCopies[name].removeAll(entry);
    // Changing ownCopies leaves this iterator into entries valid. Removing the last entry removes
    // the package too.
    if (it->isEmpty())
        r.entries.erase(it);
}

void UnregisterAll()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Declared kinds, the message handler and the active recorder stay as they are.
    r.entries.clear();
    r.ownCopies.clear();
}

bool IsInstalled(const QString& package)
{
    // An unknown package becomes "", which is never a key because registering one throws, so the
    // answer is false.
    const QString name = Canonical(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return InstalledLocked(r, name);
}

bool HasEntry(const QString& package, const QString& entry)
{
    const QString name = Canonical(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.entries.constFind(name);
    return it != r.entries.constEnd() && it->contains(entry);
}

EntryKind KindOf(const QString& entry)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return KindLocked(r, entry);
}

void DeclareKind(const QString& entry, EntryKind kind)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // The last declaration for a name wins, and it affects later calls that find no function.
    r.declared[entry] = kind;
}

// The arguments are taken by reference so that an entry can hand values back through them.
QVariant Call(const QString& package, const QString& entry, QVariantList& args)
{
    const QString name = CanonicalOrThrow(package);
    Registry& r = registry();
    Entry fn;
    QString notice;
    EntryKind kind = EntryKind::Other;
    {
        QMutexLocker lock(&r.mutex);
        if (Recorder* rec = r.recorder) {
            // Recorded before anything runs, so the record holds the arguments as passed, and also
            // when nothing answers the call.
            rec->calls_.append({name, entry, args});
            // The first match is used. If its function is empty, the search goes on to the
            // registered entries.
            for (const auto& [p, e, answer] : rec->answers_) {
                if (p == name && e == entry) {
                    fn = answer;
                    break;
                }
            }
        }
        if (!fn) {
            // Copying the function under the lock keeps it alive if the entry is unregistered
            // while it runs. A missing entry yields an empty function.
            if (auto pkg = r.entries.constFind(name); pkg != r.entries.constEnd())
                fn = pkg->value(entry);
        }
        if (!fn) {
            kind = KindLocked(r, entry);
            // Only a package with nothing of its own registered is "not installed"; a missing entry of an
            // installed one gets the neutral answer quietly.
            if (kind == EntryKind::Window && !InstalledLocked(r, name))
                notice = name;
        }
    }
    // Entries run outside the lock: they may well call other packages.
    if (fn)
        return fn(args);
    // Must stay outside the lock, since NotifyNotInstalled takes the same mutex and would
    // deadlock.
    if (!notice.isEmpty())
        NotifyNotInstalled(notice);
    // A picker answers false, and the other kinds an empty QVariant.
    return kind == EntryKind::Picker ? QVariant(false) : QVariant();
}

QVariant Call(const QString& package, const QString& entry, QVariantList&& args)
{
    // Values an entry writes into the arguments are lost with this local; a caller who needs them
    // must use the other overload.
    QVariantList local = std::move(args);
    return Call(package, entry, local);
}

QVariant ShowWindow(const QString& code, const QString& windowName)
{
    const QString package = PackageOfCode(code);
    if (package.isEmpty())
        throw std::invalid_argument(QString("Código de pacote desconhecido: %1").arg(code).toStdString());
    // For code "Fat" this calls entry "ShowJanelaFat" of "Mor3Fat70" with the window name as its
    // one argument.
    return Call(package, WindowEntryName(code), QVariantList{windowName});
}

void NotifyNotInstalled(const QString& package)
{
    const QString notice = QString("Módulo %1 não instalado.").arg(CanonicalOrThrow(package));
    MessageHandler message;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        // Copied so that it can run unlocked; a handler may then use the registry or even replace
        // itself.
        message = r.message;
    }
    if (message)
        message(notice);
    else
        std::fprintf(stderr, "%s\n", notice.toUtf8().constData());
}

void SetMessageHandler(MessageHandler handler)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // An empty handler sends the notices back to stderr.
    r.message = std::move(handler);
}

Recorder::Recorder()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Recorders nest: the newest receives the calls, and the one it displaced gets none until it
    // is gone.
    previous_ = r.recorder;
    r.recorder = this;
}

Recorder::~Recorder()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Recorders should end in reverse order of construction, as scopes do, each handing the place
    // back to the one before.
    if (r.recorder == this)
        r.recorder = previous_;
}

void Recorder::Answer(const QString& package, const QString& entry, Entry fn)
{
    const QString name = CanonicalOrThrow(package);
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // Added in front, so a later answer for the same entry overrides an earlier one.
    answers_.prepend({name, entry, std::move(fn)});
}

void Recorder::AnswerWith(const QString& package, const QString& entry, const QVariant& result,
                          const QList<QPair<int, QVariant>>& varArgs)
{
    // The result and values are captured by copy, because the answer runs long after this call
    // returns.
    Answer(package, entry, [result, varArgs](QVariantList& args) {
        for (const auto& [index, value] : varArgs) {
            // Pads a short list up to the index: with one argument and index 2, two empty values
            // are appended before args[2] is set.
            while (args.size() <= index)
                args.append(QVariant());
            args[index] = value;
        }
        return result;
    });
}

QList<CallRecord> Recorder::CallsOf(const QString& package, const QString& entry) const
{
    // Call records canonical names, so any casing of the package finds them. An unknown package
    // matches no record and gives an empty list.
    const QString name = Canonical(package);
    QList<CallRecord> out;
    for (const CallRecord& c : calls_)
        if (c.package == name && c.entry == entry)
            out.append(c);
    return out;
}

} // namespace siblings
