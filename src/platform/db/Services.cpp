/*
 * Runs actions of the Firebird service manager and turns its replies into text or structures. The
 * methods that start an action pass a callback that adds their parameters to the start block;
 * RunService then attaches, starts the action, reads the output to its end and detaches, so each
 * action has a connection of its own. Properties attaches by itself, because it only asks a
 * question and starts nothing. The option fields of Services are read at the time of the call.
 * Output lines reach OnLine while they are being read, and the whole text is returned at the end.
 */
#include "Services.h"
#include "Errors.h"
#include "FbApi.h"
#include <QRegularExpression>
#include <functional>
#include <vector>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {

using namespace Firebird;

namespace {

using SpbFill = std::function<void(fb::Status*, IXpbBuilder*)>;

// Decodes a block of whole lines (UTF-8, "\n"-separated) into the output and hands each line to OnLine.
void PassLines(const Services& s, const QByteArray& bytes, QString& output)
{
    // Callers pass bytes cut at a line break, so a UTF-8 character of several bytes is never split
    // here. The output keeps any "\r", while OnLine gets the line without it.
    const QString text = QString::fromUtf8(bytes);
    output += text;
    if (s.OnLine)
        for (const QString& line : text.split('\n'))
            s.OnLine(line.endsWith('\r') ? line.chopped(1) : line);
}

// Attaches to the service manager, starts one action and reads its whole output.
QString RunService(const Services& s, unsigned char action, const SpbFill& fill,
                   unsigned char infoItem = isc_info_svc_line, QByteArray* raw = nullptr)
{
    const QString secret = s.Password;
    return fb::Call([&](fb::Status* st) {
        fb::Ref<IXpbBuilder> attach(fb::Util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0));
        fb::Ref<IProvider> provider(fb::M()->getDispatcher());
        fb::Ref<IService> svc;
        fb::Ref<IXpbBuilder> start;
        QString output;
        attach->insertString(st, isc_spb_user_name, s.UserName.toUtf8().constData());
        if (!s.Password.isEmpty())
            attach->insertString(st, isc_spb_password, s.Password.toUtf8().constData());
        attach->insertTag(st, isc_spb_utf8_filename);   // every text of the exchange in UTF-8
        // An empty ServerName gives the local "service_mgr"; "host/3050" gives
        // "host/3050:service_mgr".
        const QByteArray name = (s.ServerName.isEmpty() ? QString("service_mgr")
                                                        : s.ServerName + ":service_mgr").toLatin1();
        svc.reset(provider->attachServiceManager(st, name.constData(), attach->getBufferLength(st),
                                                 attach->getBuffer(st)));
        start.reset(fb::Util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0));
        // The action tag has to come first, because the server reads the parameters after it
        // according to that action.
        start->insertTag(st, action);
        fill(st, start.get());
        svc->start(st, start->getBufferLength(st), start->getBuffer(st));
        // output until the service has none left; a failure of the action comes back here
        std::vector<unsigned char> buffer(65000);
        QByteArray pending;
        for (bool more = true; more;) {
            // Another query is made only if this reply brought data or said that more is to come;
            // a reply without either ends the reading.
            more = false;
            svc->query(st, 0, nullptr, 1, &infoItem, unsigned(buffer.size()), buffer.data());
            const unsigned char* p = buffer.data();
            const unsigned char* end = p + buffer.size();
            // A reply is a run of items, each a code byte, a two-byte length and the data, closed
            // by isc_info_end. An item with 5 bytes of data moves p on by 8 in all.
            while (p < end && *p != isc_info_end) {
                const unsigned char item = *p++;
                // These two codes stand alone, with no length after them, so they must be handled
                // before a length is read.
                if (item == isc_info_truncated || item == isc_info_data_not_ready) {
                    more = true;
                    continue;
                }
                if (p + 2 > end)
                    break;
                const int length = fb::InfoLength(p);
                p += 2;
                if (p + length > end)
                    break;
                if (item == isc_info_svc_to_eof) {
                    // the output in blocks: lines cut by a block's end are handed on whole
                    if (length > 0) {
                        // Blocks end anywhere, so the unfinished line waits here. Blocks "ab\ncd"
                        // and "ef\n" hand on "ab" first and keep "cd", then hand on "cdef".
                        pending.append(reinterpret_cast<const char*>(p), length);
                        const qsizetype cut = pending.lastIndexOf('\n');
                        if (cut >= 0) {
                            PassLines(s, pending.left(cut), output);
                            // The cut left out the line break itself, so it is put back in the
                            // returned text.
                            output += '\n';
                            pending.remove(0, cut + 1);
                        }
                        more = true;
                    }
                } else if (item == isc_info_svc_line) {
                    // In line mode each query brings one line, and an empty one leaves more false,
                    // which ends the loop.
                    if (length > 0) {
                        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(p), length);
                        output += text;
                        output += '\n';
                        if (s.OnLine)
                            s.OnLine(text);
                        more = true;
                    }
                } else if (item == isc_info_svc_get_users && raw) {
                    // The user list is binary, so its bytes are only joined here; ListUsers parses
                    // them in one pass, wherever the single replies ended.
                    raw->append(reinterpret_cast<const char*>(p), length);
                    more = length > 0;
                }
                p += length;
            }
        }
        // Output that does not end in a line break still has its last line waiting.
        if (!pending.isEmpty())
            PassLines(s, pending, output);
        svc.End([st](IService* service) { service->detach(st); });
        return output;
    }, secret);
}

// The service manager reads and writes its texts in UTF-8.
QByteArray L1(const QString& s) { return s.toUtf8(); }

// Builds the parameters shared by AddUser and ModifyUser. The names and the admin flag are sent on
// every call, so a change of one field needs the other fields filled with their present values: a
// UserInfo left at its default Admin sends 0. An empty password is left out.
void UserSpb(fb::Status* st, IXpbBuilder* spb, const UserInfo& u, const QString& password)
{
    spb->insertString(st, isc_spb_sec_username, L1(u.UserName).constData());
    if (!password.isEmpty())
        spb->insertString(st, isc_spb_sec_password, L1(password).constData());
    spb->insertString(st, isc_spb_sec_firstname, L1(u.FirstName).constData());
    spb->insertString(st, isc_spb_sec_middlename, L1(u.MiddleName).constData());
    spb->insertString(st, isc_spb_sec_lastname, L1(u.LastName).constData());
    spb->insertInt(st, isc_spb_sec_admin, u.Admin ? 1 : 0);
}

// Refuses an empty or blank name before any connection is made. The trimming serves the test only;
// the name is sent as given.
void NeedName(const QString& userName)
{
    if (userName.trimmed().isEmpty())
        throw EDatabaseError("User name is missing");
}

} // namespace

QString Services::Backup(const QString& databasePath, const QString& backupFile)
{
    // The callback may capture by reference, since RunService calls it before it returns.
    return RunService(*this, isc_action_svc_backup, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        spb->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        // Zero leaves the item out, and the server then uses its own factor.
        if (BlockingFactor > 0)
            spb->insertInt(st, isc_spb_bkp_factor, BlockingFactor);
        // The options are bits of one integer and travel as a single item; with none set the item
        // is left out.
        const int options = (IgnoreChecksums ? isc_spb_bkp_ignore_checksums : 0) |
                            (IgnoreLimbo ? isc_spb_bkp_ignore_limbo : 0) |
                            (NoGarbageCollection ? isc_spb_bkp_no_garbage_collect : 0) |
                            (NonTransportable ? isc_spb_bkp_non_transportable : 0);
        if (options)
            spb->insertInt(st, isc_spb_options, options);
        // Asks for the progress lines that form the returned report and feed OnLine.
        spb->insertTag(st, isc_spb_verbose);
    });
}

QString Services::Restore(const QString& backupFile, const QString& databasePath, bool replace)
{
    return RunService(*this, isc_action_svc_restore, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        // Exactly one of the two modes is sent: replace overwrites an existing database, while
        // create refuses when the target already exists.
        spb->insertInt(st, isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
        // As with the backup options, a zero size is not sent at all.
        if (PageSize > 0)
            spb->insertInt(st, isc_spb_res_page_size, PageSize);
        if (PageBuffers > 0)
            spb->insertInt(st, isc_spb_res_buffers, PageBuffers);
        spb->insertTag(st, isc_spb_verbose);
    });
}

QString Services::Validate(const QString& databasePath)
{
    // The two checks are different service actions: the full one is a repair action limited to
    // validation by its option bits, the other the online validation. Both reports pass through
    // the same filter below.
    const QString report = FullValidation
        ? RunService(*this, isc_action_svc_repair, [&](fb::Status* st, IXpbBuilder* spb) {
              spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
              spb->insertInt(st, isc_spb_options, isc_spb_rpr_validate_db | isc_spb_rpr_full);
          })
        : RunService(*this, isc_action_svc_validate, [&](fb::Status* st, IXpbBuilder* spb) {
              spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
          });
    // online validation reports every relation; only the lines naming faults matter
    static const QRegularExpression fault(R"(error|corrupt|wrong|fault)", QRegularExpression::CaseInsensitiveOption);
    // Of "Relation 128 is ok" and "Page 12 wrong type" only the second is kept, for the word
    // "wrong". OnLine has by then received the unfiltered lines.
    QStringList faults;
    for (const QString& line : report.split('\n', Qt::SkipEmptyParts))
        if (fault.match(line).hasMatch())
            faults.append(line);
    return faults.join('\n');
}

QString Services::Statistics(const QString& databasePath)
{
    return RunService(*this, isc_action_svc_db_stats, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        // The two bits are combined to ask for both data page and index page statistics.
        spb->insertInt(st, isc_spb_options, isc_spb_sts_data_pages | isc_spb_sts_idx_pages);
    });
}

QString Services::ServerLog()
{
    // a long-lived server's log runs to hundreds of thousands of lines: a server sends it in blocks, not a line
    // per call; the embedded service manager answers block reads without end, so it keeps the line mode
    return RunService(*this, isc_action_svc_get_fb_log, [](fb::Status*, IXpbBuilder*) {},
                      ServerName.isEmpty() ? isc_info_svc_line : isc_info_svc_to_eof);
}

// The wait in seconds is the value of the shutdown item itself, and 0 means no wait. The database
// stays shut down until Online is called.
void Services::Shutdown(const QString& databasePath, int seconds)
{
    RunService(*this, isc_action_svc_properties, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        spb->insertInt(st, isc_spb_prp_shutdown_db, seconds);
    });
}

void Services::SetPageBuffers(const QString& databasePath, int pages)
{
    RunService(*this, isc_action_svc_properties, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        spb->insertInt(st, isc_spb_prp_page_buffers, pages);
    });
}

// Reverses Shutdown. This request is an option bit, not an item with a value of its own.
void Services::Online(const QString& databasePath)
{
    RunService(*this, isc_action_svc_properties, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_dbname, databasePath.toUtf8().constData());
        spb->insertInt(st, isc_spb_options, isc_spb_prp_db_online);
    });
}

// Asks for all items in one query and walks the reply by item code, so the order in which the
// server answers does not matter. Fields the server does not answer keep their defaults.
ServerProperties Services::Properties()
{
    ServerProperties r;
    const QString secret = Password;
    fb::Call([&](fb::Status* st) {
        fb::Ref<IXpbBuilder> attach(fb::Util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0));
        fb::Ref<IProvider> provider(fb::M()->getDispatcher());
        fb::Ref<IService> svc;
        attach->insertString(st, isc_spb_user_name, UserName.toUtf8().constData());
        if (!Password.isEmpty())
            attach->insertString(st, isc_spb_password, Password.toUtf8().constData());
        attach->insertTag(st, isc_spb_utf8_filename);
        const QByteArray name = (ServerName.isEmpty() ? QString("service_mgr") : ServerName + ":service_mgr").toLatin1();
        svc.reset(provider->attachServiceManager(st, name.constData(), attach->getBufferLength(st),
                                                 attach->getBuffer(st)));
        const unsigned char items[] = {isc_info_svc_svr_db_info, isc_info_svc_get_env, isc_info_svc_get_env_lock,
                                       isc_info_svc_get_env_msg, isc_info_svc_user_dbpath, isc_info_svc_get_config,
                                       isc_info_svc_server_version, isc_info_svc_implementation,
                                       isc_info_svc_version};
        std::vector<unsigned char> buffer(32000);
        svc->query(st, 0, nullptr, sizeof(items), items, unsigned(buffer.size()), buffer.data());
        const unsigned char* p = buffer.data();
        const unsigned char* end = p + buffer.size();
        // Reads a two-byte length and its text, and moves the caller's pointer past both: a text
        // of 4 bytes moves it by 6.
        auto texto = [&](const unsigned char*& q) {
            const int n = fb::InfoLength(q);
            q += 2;
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(q), n);
            q += n;
            return t;
        };
        while (p < end && *p != isc_info_end) {
            const unsigned char item = *p++;
            switch (item) {
            // This item has no length; it is a nested list with an end flag of its own. An unknown
            // entry in it has an unknown size, so p jumps to the end and the outer walk stops too.
            case isc_info_svc_svr_db_info:
                while (p < end && *p != isc_info_flag_end) {
                    const unsigned char sub = *p++;
                    if (sub == isc_spb_num_att) { r.Attachments = fb::InfoInt(p, 4); p += 4; }
                    else if (sub == isc_spb_num_db) { r.Databases = fb::InfoInt(p, 4); p += 4; }
                    else if (sub == isc_spb_dbname) r.AttachedFiles << texto(p);
                    else { p = end; break; }
                }
                if (p < end)
                    ++p;   // the end flag
                break;
            case isc_info_svc_get_config: {
                const int n = fb::InfoLength(p);
                p += 2;
                const unsigned char* fim = p + n;
                // Each entry is a key byte, a size byte and the value: key 7, size 1 and a byte 5
                // give the pair (7, 5).
                while (p + 1 < fim && *p != isc_info_flag_end) {
                    const int chave = *p++;
                    const int tamanho = *p++;
                    r.Configuration.append({chave, fb::InfoInt(p, tamanho)});
                    p += tamanho;
                }
                // Continues from the declared end, which also passes the end flag and anything the
                // loop left unread.
                p = fim;
                break;
            }
            case isc_info_svc_get_env: r.BaseFolder = texto(p); break;
            case isc_info_svc_get_env_lock: r.LockFolder = texto(p); break;
            case isc_info_svc_get_env_msg: r.MessageFolder = texto(p); break;
            case isc_info_svc_user_dbpath: r.SecurityDatabase = texto(p); break;
            case isc_info_svc_server_version: r.ServerVersion = texto(p); break;
            case isc_info_svc_implementation: r.Implementation = texto(p); break;
            case isc_info_svc_version: r.ServiceVersion = fb::InfoInt(p, 4); p += 4; break;
            default: p = end; break;   // an item this client does not read ends the walk
            }
        }
        svc.End([st](IService* service) { service->detach(st); });
        return 0;
    }, secret);
    return r;
}

// A new user must have a password, unlike in ModifyUser, where an empty one means no change. Both
// checks come before the connection.
void Services::AddUser(const UserInfo& user, const QString& password)
{
    NeedName(user.UserName);
    if (password.isEmpty())
        throw EDatabaseError("Password is missing");
    RunService(*this, isc_action_svc_add_user,
               [&](fb::Status* st, IXpbBuilder* spb) { UserSpb(st, spb, user, password); });
}

void Services::ModifyUser(const UserInfo& user, const QString& newPassword)
{
    NeedName(user.UserName);
    RunService(*this, isc_action_svc_modify_user,
               [&](fb::Status* st, IXpbBuilder* spb) { UserSpb(st, spb, user, newPassword); });
}

void Services::DeleteUser(const QString& userName)
{
    NeedName(userName);
    RunService(*this, isc_action_svc_delete_user, [&](fb::Status* st, IXpbBuilder* spb) {
        spb->insertString(st, isc_spb_sec_username, L1(userName).constData());
    });
}

// Fetches the raw user records through RunService and parses them here; the text that RunService
// returns is not used.
QList<UserInfo> Services::ListUsers()
{
    QByteArray raw;
    RunService(*this, isc_action_svc_display_user_adm, [](fb::Status*, IXpbBuilder*) {}, isc_info_svc_get_users, &raw);
    QList<UserInfo> users;
    auto* p = reinterpret_cast<const unsigned char*>(raw.constData());
    auto* end = p + raw.size();
    // Records have no end mark: a user name opens a new entry and the tags after it fill the last
    // entry. Name ANA, first name Ana, name BOB gives two users, the first name going to ANA. A
    // detail before any name is ignored.
    while (p < end) {
        const unsigned char tag = *p++;
        // Numeric tags carry four bytes and no length, so they must be told apart before a length
        // is read. The user and group ids are passed over; only the admin flag is kept.
        if (tag == isc_spb_sec_userid || tag == isc_spb_sec_groupid || tag == isc_spb_sec_admin) {
            if (p + 4 > end)
                break;
            const int value = fb::InfoInt(p, 4);
            p += 4;
            if (tag == isc_spb_sec_admin && !users.isEmpty())
                users.last().Admin = value != 0;
            continue;
        }
        // A record cut short at the end of the data ends the parsing, and the users read so far
        // are returned.
        if (p + 2 > end)
            break;
        const int length = fb::InfoLength(p);
        p += 2;
        if (p + length > end)
            break;
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(p), length);
        p += length;
        switch (tag) {
        case isc_spb_sec_username: users.append(UserInfo{text, {}, {}, {}, false}); break;
        case isc_spb_sec_firstname: if (!users.isEmpty()) users.last().FirstName = text; break;
        case isc_spb_sec_middlename: if (!users.isEmpty()) users.last().MiddleName = text; break;
        case isc_spb_sec_lastname: if (!users.isEmpty()) users.last().LastName = text; break;
        default: break;
        }
    }
    return users;
}

} // namespace db
