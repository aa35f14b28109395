/*
 * Holds one Firebird attachment and does everything that goes through it: attaching, creating,
 * dropping, asking for information and running single statements. Open and CreateDatabase both
 * turn Params into a DPB, and the attachment they store is what makes the object connected.
 * Transactions and clients register here so that Close and DropDatabase can end them while the
 * attachment still exists. The information methods share one path: DatabaseInfo fetches a raw
 * answer and WalkInfo splits it into items. Engine calls run inside fb::Call, which is handed the
 * password from Params along with the work.
 */
#include "Database.h"
#include "StatementLog.h"
#include "FbApi.h"
#include "Transaction.h"
#include <csignal>
#include <map>
#include <vector>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace db {

using namespace Firebird;

struct Database::Impl {
    // what Utf8 and Secret read from Params, for the Params they were read from (asked at each statement)
    QStringList lidos;
    // lidosValidos tells a cache never filled from one that was filled from an empty Params list.
    bool lidosValidos = false, utf8 = false;
    QString secret;
    // Set only while connected; Connected and Handle look at nothing else.
    fb::Ref<IAttachment> att;
    // Not owned. The destructor tells those still listed to forget this database, so that none
    // keeps a dangling pointer to it.
    std::vector<Transaction*> transactions;
    // Key and release callback, run in order of registration before the attachment ends.
    std::vector<std::pair<void*, std::function<void()>>> clients;
};

namespace {

// Makes parameter spellings comparable: " ISC_DPB_User_Name " becomes "user_name". The prefix is
// tested after lowering the case, and 8 is its length.
QString NormalName(QString name)
{
    name = name.trimmed().toLower();
    if (name.startsWith("isc_dpb_"))
        name = name.mid(8);
    return name;
}

// DPB of the connection parameters. Unknown names are refused so that a typing slip is not silently ignored.
fb::Ref<IXpbBuilder> BuildDpb(fb::Status* st, const Database& db, int dialect)
{
    // Runs inside fb::Call of Open or CreateDatabase and reports through their status. The dialect
    // is an argument because CreateDatabase builds the DPB before it changes SQLDialect.
    fb::Ref<IXpbBuilder> dpb(fb::Util()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0));
    bool charsetGiven = false;
    for (const QString& entry : db.Params) {
        // Only the first '=' separates, so a value may contain others: "password=a=b" gives the
        // value "a=b". An entry without '=' is all name, with an empty value.
        int eq = entry.indexOf('=');
        QString name = NormalName(eq < 0 ? entry : entry.left(eq));
        QByteArray value = (eq < 0 ? QString() : entry.mid(eq + 1)).toLatin1();
        if (name.isEmpty())
            continue;
        if (name == "user_name" || name == "user")
            dpb->insertString(st, isc_dpb_user_name, value.constData());
        else if (name == "password")
            dpb->insertString(st, isc_dpb_password, value.constData());
        else if (name == "sql_role_name" || name == "role")
            dpb->insertString(st, isc_dpb_sql_role_name, value.constData());
        else if (name == "lc_ctype") {
            dpb->insertString(st, isc_dpb_lc_ctype, value.constData());
            charsetGiven = true;
        } else if (name == "force_write")   // 0: asynchronous writes from now on (owner only)
            dpb->insertInt(st, isc_dpb_force_write, value.toInt());
        else if (name == "sql_dialect")
            ;   // the dialect comes from SQLDialect
        else {
            throw EDatabaseError(QString("Unknown connection parameter '%1'").arg(name));
        }
    }
    // This default has to agree with Utf8(), which answers false when lc_ctype is absent;
    // otherwise statement text would be encoded in one character set and read in another.
    if (!charsetGiven)
        dpb->insertString(st, isc_dpb_lc_ctype, "ISO8859_1");
    dpb->insertInt(st, isc_dpb_sql_dialect, dialect);
    return dpb;
}

// Items of isc_database_info; returns the raw answer.
QByteArray DatabaseInfo(IAttachment* att, std::initializer_list<unsigned char> items, const QString& secret,
                        int size = 8192)
{
    // The answer keeps its full size whatever the engine wrote into it, so its end is known only
    // from the end marker that WalkInfo looks for.
    std::vector<unsigned char> request(items);
    QByteArray answer(size, '\0');
    fb::Call([&](fb::Status* st) {
        att->getInfo(st, unsigned(request.size()), request.data(), unsigned(answer.size()),
                     reinterpret_cast<unsigned char*>(answer.data()));
    }, secret);
    return answer;
}

// Walks an info answer: calls f(item, data, length) for each item until isc_info_end.
template <class F>
void WalkInfo(const QByteArray& answer, F&& f)
{
    auto* p = reinterpret_cast<const unsigned char*>(answer.constData());
    auto* end = p + answer.size();
    // An item is one byte of code, two bytes of length (low byte first) and the data. A dialect
    // answer with length bytes 01 00 and data 03 calls f with length 1. A truncation marker ends
    // the walk as the end marker does, so callers get the items that fitted.
    while (p < end && *p != isc_info_end && *p != isc_info_truncated) {
        unsigned char item = *p++;
        if (p + 2 > end)
            break;
        int length = fb::InfoLength(p);
        p += 2;
        // An item whose data would run past the buffer is dropped, never passed on in part. A
        // length of zero does reach f, so callers check the length before reading counted text.
        if (p + length > end)
            break;
        f(item, p, length);
        p += length;
    }
}

} // namespace

Database::Database(QString name) : Name(std::move(name)), d(std::make_unique<Impl>()) {}

Database::~Database()
{
    // Close also runs the disconnect handlers, and what they throw is swallowed here too.
    try {
        Close();
    } catch (...) {
        // a destructor must not throw; the engine drops the attachment with the process at worst
    }
    for (Transaction* t : d->transactions)
        t->ForgetDatabase(this);
}

namespace {

// The embedded engine installs its own SIGTERM/SIGINT handlers when it starts on the first attachment. A
// program that handles them itself (an orderly end on SIGTERM) keeps its handlers: otherwise a signal that
// arrives while the program is still starting shuts the engine down under it. Programs that installed none
// keep the engine's.
class ManterSinaisDoPrograma {
public:
    ManterSinaisDoPrograma()
    {
        // A null new action makes sigaction only report the current one. A signal left at default
        // or ignored is not marked, so whatever the engine installs for it stays.
        for (int i = 0; i < 2; ++i)
            guardado_[i] = ::sigaction(sinais_[i], nullptr, &antes_[i]) == 0 && antes_[i].sa_handler != SIG_DFL &&
                           antes_[i].sa_handler != SIG_IGN;
    }
    // Being a destructor, this puts the handlers back also when the attach throws.
    ~ManterSinaisDoPrograma()
    {
        for (int i = 0; i < 2; ++i)
            if (guardado_[i])
                ::sigaction(sinais_[i], &antes_[i], nullptr);
    }
    ManterSinaisDoPrograma(const ManterSinaisDoPrograma&) = delete;
    ManterSinaisDoPrograma& operator=(const ManterSinaisDoPrograma&) = delete;

private:
    static constexpr int sinais_[2] = {SIGTERM, SIGINT};
    struct sigaction antes_[2] {};
    bool guardado_[2] = {false, false};
};

} // namespace

void Database::Open()
{
    if (Connected())
        return;
    // the handler may be what names the database (a station file read at connect time)
    if (BeforeConnect)
        BeforeConnect(*this);
    if (DatabaseName.trimmed().isEmpty())
        throw EDatabaseError("Database name is missing");
    // Read after BeforeConnect, since that handler may change Params and with them the password.
    const QString secret = Secret();
    // Must exist before the attach: it has to record the program's handlers before the engine can
    // replace them.
    const ManterSinaisDoPrograma sinais;
    fb::Call([&](fb::Status* st) {
        fb::Ref<IXpbBuilder> dpb = BuildDpb(st, *this, SQLDialect);
        fb::Ref<IProvider> provider(fb::M()->getDispatcher());
        d->att.reset(provider->attachDatabase(st, DatabaseName.toLocal8Bit().constData(),
                                              dpb->getBufferLength(st), dpb->getBuffer(st)));
    }, secret);
    // The dialect is only ever lowered. Asking for 3 on a dialect 1 database leaves 1, while
    // asking for 1 on a dialect 3 database stays 1. It is settled before AfterConnect, so that
    // handler already sees the final value.
    int dbDialect = DBSQLDialect();
    if (dbDialect < SQLDialect)
        SQLDialect = dbDialect;
    if (AfterConnect)
        AfterConnect(*this);
}

void Database::Close()
{
    if (!Connected())
        return;
    // Runs while everything is still open; if the handler throws, nothing has been closed yet.
    if (BeforeDisconnect)
        BeforeDisconnect(*this);
    // Walks a copy, so a transaction that registers or unregisters during its rollback cannot
    // invalidate the loop. A rollback that fails with EDatabaseError does not keep the others from
    // being ended.
    for (Transaction* t : std::vector<Transaction*>(d->transactions)) {
        if (t->InTransaction()) {
            try {
                t->Rollback();
            } catch (const EDatabaseError&) {
                // the attachment is going; its transactions go with it
            }
        }
    }
    // Clients release their handles after the rollbacks and before the detach, because those
    // handles belong to the attachment. The copy lets a callback call UnregisterClient.
    for (auto& [key, release] : std::vector(d->clients))
        release();
    d->clients.clear();
    fb::Ref<IAttachment> att = std::move(d->att);   // closed from here on, even when detach fails
    fb::Call([&](fb::Status* st) { att.End([st](IAttachment* a) { a->detach(st); }); }, Secret());
    if (AfterDisconnect)
        AfterDisconnect(*this);
}

bool Database::Connected() const { return bool(d->att); }

void Database::SetConnected(bool connected)
{
    if (connected)
        Open();
    else
        Close();
}

QString Database::ParamValue(const QString& name) const
{
    // The first matching entry with an '=' wins and its value comes back untrimmed. An absent name
    // and an empty value both give an empty string.
    const QString wanted = NormalName(name);
    for (const QString& entry : Params) {
        int eq = entry.indexOf('=');
        if (eq >= 0 && NormalName(entry.left(eq)) == wanted)
            return entry.mid(eq + 1);
    }
    return {};
}

void Database::SetParam(const QString& name, const QString& value)
{
    // Replaces the first match in place, else appends. The name is stored as the caller wrote it:
    // setting "LC_CTYPE" to "UTF8" turns "lc_ctype=ISO8859_1" into "LC_CTYPE=UTF8". Unlike
    // ParamValue, this also matches an entry that has no '='.
    const QString wanted = NormalName(name);
    for (QString& entry : Params) {
        int eq = entry.indexOf('=');
        if (NormalName(eq < 0 ? entry : entry.left(eq)) == wanted) {
            entry = name + "=" + value;
            return;
        }
    }
    Params.append(name + "=" + value);
}

void Database::CreateDatabase(int dialect, int pageSize, const QString& charset)
{
    if (Connected())
        throw EDatabaseError("Database is already connected");
    if (dialect != 1 && dialect != 3)
        throw EDatabaseError(QString("Invalid SQL dialect %1").arg(dialect));
    // The name must be set before the call: here it is checked before BeforeConnect runs, whereas
    // Open checks it afterwards.
    if (DatabaseName.trimmed().isEmpty())
        throw EDatabaseError("Database name is missing");
    if (BeforeConnect)
        BeforeConnect(*this);
    fb::Call([&](fb::Status* st) {
        fb::Ref<IXpbBuilder> dpb = BuildDpb(st, *this, dialect);
        fb::Ref<IProvider> provider(fb::M()->getDispatcher());
        dpb->insertInt(st, isc_dpb_page_size, pageSize);
        // The default character set of the new database, separate from lc_ctype, which is the one
        // this connection speaks.
        dpb->insertString(st, isc_dpb_set_db_charset, charset.toLatin1().constData());
        d->att.reset(provider->createDatabase(st, DatabaseName.toLocal8Bit().constData(),
                                              dpb->getBufferLength(st), dpb->getBuffer(st)));
    }, Secret());
    // Changed only once the database exists; a failed creation leaves the previous dialect.
    SQLDialect = dialect;
    if (AfterConnect)
        AfterConnect(*this);
}

void Database::DropDatabase()
{
    Handle();   // refuses a closed database before any event runs
    if (BeforeDisconnect)
        BeforeDisconnect(*this);
    // Unlike in Close, a failed rollback is passed on to the caller, and the database is then not
    // dropped.
    for (Transaction* t : std::vector<Transaction*>(d->transactions))
        if (t->InTransaction())
            t->Rollback();
    for (auto& [key, release] : std::vector(d->clients))
        release();
    d->clients.clear();
    fb::Call([&](fb::Status* st) { d->att.End([st](IAttachment* a) { a->dropDatabase(st); }); }, Secret());
    if (AfterDisconnect)
        AfterDisconnect(*this);
}

int Database::DBSQLDialect() const
{
    // Stays 3 when the answer does not carry the item.
    int dialect = 3;
    WalkInfo(DatabaseInfo(Handle(), {isc_info_db_sql_dialect}, Secret(), 64),
             [&](unsigned char item, const unsigned char* p, int length) {
                 if (item == isc_info_db_sql_dialect)
                     dialect = fb::InfoInt(p, length);
             });
    return dialect;
}

QString Database::ServerVersion() const
{
    QString version;
    WalkInfo(DatabaseInfo(Handle(), {isc_info_firebird_version}, Secret(), 1024),
             [&](unsigned char item, const unsigned char* p, int length) {
                 // count byte, then for each version text a length byte and the text; the first is the server's
                 if (item == isc_info_firebird_version && length >= 2 && version.isEmpty())
                     version = QString::fromLatin1(reinterpret_cast<const char*>(p + 2), qMin<int>(p[1], length - 2));
             });
    return version;
}

QStringList Database::UserNames() const
{
    // The engine sends one item per attachment, each a length byte and the name. A user attached
    // twice is listed twice, which is what lets AttachmentCount count this list. The large buffer
    // leaves room for many; names beyond it are missing from the list and the count.
    QStringList names;
    WalkInfo(DatabaseInfo(Handle(), {isc_info_user_names}, Secret(), 65000),
             [&](unsigned char item, const unsigned char* p, int length) {
                 if (item == isc_info_user_names && length >= 1)
                     names.append(QString::fromLatin1(reinterpret_cast<const char*>(p + 1), qMin<int>(p[0], length - 1)));
             });
    return names;
}

int Database::AttachmentCount() const { return int(UserNames().size()); }

std::map<int, Database::TableReads> Database::TableReadCounts() const
{
    // Both counts merge under the relation id. The first access creates the entry with zeros, so a
    // table read only through an index has sequential 0.
    std::map<int, TableReads> reads;
    WalkInfo(DatabaseInfo(Handle(), {isc_info_read_seq_count, isc_info_read_idx_count}, Secret(), 65000),
             [&](unsigned char item, const unsigned char* p, int length) {
                 if (item != isc_info_read_seq_count && item != isc_info_read_idx_count)
                     return;
                 // per table: its relation id (2 bytes) and its count (4 bytes), little-endian
                 for (int i = 0; i + 6 <= length; i += 6) {
                     // Bytes 81 00 05 00 00 00 give relation 129 and count 5. The loop condition
                     // leaves out a last group shorter than 6 bytes.
                     const int relation = p[i] | (p[i + 1] << 8);
                     const qint64 count = fb::InfoInt(p + i + 2, 4);
                     (item == isc_info_read_seq_count ? reads[relation].sequential : reads[relation].indexed) = count;
                 }
             });
    return reads;
}

void Database::ExecuteImmediate(const QString& sql, Transaction* transaction)
{
    IAttachment* att = Handle();
    // The bytes must match the connection's character set: "é" is two bytes in UTF-8 and one in
    // Latin-1. The length passed to the engine counts these bytes, not characters.
    const QByteArray text = fb::FromText(sql, Utf8());
    if (transaction) {
        ITransaction* tr = transaction->Handle();
        fb::Call([&](fb::Status* st) {
            att->execute(st, tr, unsigned(text.size()), text.constData(), unsigned(SQLDialect), nullptr, nullptr,
                         nullptr, nullptr);
        }, Secret());
        // Reached only when the statement did not throw, so failed ones are not recorded. The
        // caller's transaction stays open.
        if (StatementLog()) {
            LoggedRun r;
            r.transaction = transaction;
            r.connection = Name;
            r.transactionParams = transaction->Params;
            r.sql = sql;
            StatementLog()->push_back(std::move(r));
        }
        return;
    }
    fb::Call([&](fb::Status* st) {
        fb::Ref<ITransaction> tr(att->startTransaction(st, 0, nullptr));
        try {
            att->execute(st, tr.get(), unsigned(text.size()), text.constData(), unsigned(SQLDialect), nullptr,
                         nullptr, nullptr, nullptr);
            tr.End([st](ITransaction* t) { t->commit(st); });
        } catch (...) {
            // The rollback reports to a status of its own, so the error being rethrown is still
            // the statement's or the commit's.
            fb::EndQuietly(tr, [](ITransaction* t, fb::Status* rb) { t->rollback(rb); });
            throw;
        }
    }, Secret());
}

IAttachment* Database::Handle() const
{
    // The pointer returned is borrowed: it belongs to this object, and callers must not release it
    // or keep it past Close.
    if (!d->att)
        throw EDatabaseError("Database not connected");
    return d->att.get();
}

void Database::RegisterTransaction(Transaction* t)
{
    // Registering twice is harmless: the list holds a transaction once, so one erase forgets it.
    if (std::find(d->transactions.begin(), d->transactions.end(), t) == d->transactions.end())
        d->transactions.push_back(t);
}

void Database::UnregisterTransaction(Transaction* t)
{
    std::erase(d->transactions, t);
}

void Database::RegisterClient(void* key, std::function<void()> release)
{
    // One callback per key: registering again replaces the old one and moves the client to the end
    // of the release order.
    UnregisterClient(key);
    d->clients.emplace_back(key, std::move(release));
}

void Database::UnregisterClient(void* key)
{
    std::erase_if(d->clients, [key](const auto& c) { return c.first == key; });
}

void Database::LeParams() const
{
    // Params is a public field and can change without notice, so the whole list is compared
    // instead of relying on SetParam to reset the cache.
    if (d->lidosValidos && Params == d->lidos)
        return;
    const QString cs = ParamValue("lc_ctype").trimmed().toUpper();
    d->utf8 = cs == "UTF8" || cs == "UNICODE_FSS";
    d->secret = ParamValue("password");
    d->lidos = Params;
    d->lidosValidos = true;
}

bool Database::Utf8() const
{
    LeParams();
    return d->utf8;
}

QString Database::Secret() const
{
    LeParams();
    return d->secret;
}

} // namespace db
