#include "Calc.h"
#include "Errors.h"
#include "Process.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <QString>
#include <QStringLiteral>

namespace os {

namespace {

// The helper: starts soffice with a profile of its own, answers one JSON request per line on stdin and ends
// the office when stdin closes, so that a module that dies never leaves an office behind.
const char* const helperSource = R"py(
import ctypes, json, os, shutil, signal, subprocess, sys, tempfile, time, uuid

# a terminated helper still ends its office (the finally below); a killed one takes it along (PDEATHSIG)
signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(0))


def die_with_parent():
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGTERM)


def reply(obj):
    sys.stdout.write(json.dumps(obj) + "\n")
    sys.stdout.flush()


try:
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException
    from com.sun.star.table import CellAddress
except Exception as e:
    reply({"ok": False, "error": "o pacote python3-uno não está instalado (%s)" % e})
    sys.exit(0)


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


class Office:
    def __init__(self, soffice):
        self.profile = tempfile.mkdtemp(prefix="mor3-calc-")
        self.pipe = "mor3calc_" + uuid.uuid4().hex
        self.docs = {}
        self.next = 1
        self.opcodes = None
        # the office's pipe takes whoever can write to it: only this user
        os.umask(0o077)
        self.proc = subprocess.Popen(
            [soffice, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
             "--nofirststartwizard", "-env:UserInstallation=" + uno.systemPathToFileUrl(self.profile),
             "--accept=pipe,name=" + self.pipe + ";urp;StarOffice.ComponentContext"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        try:
            local = uno.getComponentContext()
            resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
            deadline = time.time() + 110
            ctx = None
            while ctx is None:
                try:
                    ctx = resolver.resolve("uno:pipe,name=" + self.pipe + ";urp;StarOffice.ComponentContext")
                except NoConnectException:
                    if self.proc.poll() is not None or time.time() > deadline:
                        raise RuntimeError("o LibreOffice não respondeu")
                    time.sleep(0.2)
            self.desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
        except BaseException:
            self.proc.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
            raise

    def open(self, path):
        if not os.path.isfile(path):
            raise RuntimeError("arquivo não encontrado: " + path)
        url = uno.systemPathToFileUrl(os.path.abspath(path))
        doc = self.desktop.loadComponentFromURL(url, "_blank", 0, (prop("Hidden", True),))
        if doc is None or not hasattr(doc, "getSheets"):
            if doc is not None:
                doc.close(True)
            raise RuntimeError("o arquivo não é uma planilha: " + path)
        n = self.next
        self.next += 1
        self.docs[n] = doc
        return n

    def cell(self, req):
        doc = self.docs.get(req["doc"])
        if doc is None:
            raise RuntimeError("planilha não aberta")
        sheets = doc.getSheets()
        i, row, col = req["sheet"], req["row"], req["col"]
        if i < 0 or i >= sheets.getCount():
            raise RuntimeError("a planilha %d não existe no arquivo" % (i + 1))
        if row < 0 or col < 0:
            raise RuntimeError("célula inválida (linha %d, coluna %d)" % (row, col))
        return doc, sheets.getByIndex(i).getCellByPosition(col, row)

    # Formulas as a spreadsheet user writes them in English: "," between arguments, A1 references.
    def formula(self, doc, req, cell, text):
        if self.opcodes is None:
            mapper = doc.createInstance("com.sun.star.sheet.FormulaOpCodeMapper")
            self.opcodes = mapper.getAvailableMappings(
                uno.getConstantByName("com.sun.star.sheet.FormulaLanguage.XL_ENGLISH"),
                uno.getConstantByName("com.sun.star.sheet.FormulaMapGroup.ALL_EXCEPT_SPECIAL"))
        parser = doc.createInstance("com.sun.star.sheet.FormulaParser")
        parser.setPropertyValue("CompileEnglish", True)
        uno.invoke(parser, "setPropertyValue", ("FormulaConvention", uno.Any(
            "short", uno.getConstantByName("com.sun.star.sheet.AddressConvention.XL_A1"))))
        uno.invoke(parser, "setPropertyValue", ("OpCodeMap", uno.Any(
            "[]com.sun.star.sheet.FormulaOpCodeMapEntry", self.opcodes)))
        cell.setTokens(parser.parseFormula(text, CellAddress(req["sheet"], req["col"], req["row"])))

    def quit(self):
        for doc in self.docs.values():
            try:
                doc.close(True)
            except Exception:
                pass
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.proc.wait(20)
        except Exception:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def serve(office):
    for line in sys.stdin:
        req = json.loads(line)
        op = req.get("op")
        try:
            if op == "open":
                reply({"ok": True, "doc": office.open(req["path"])})
            elif op == "set":
                doc, cell = office.cell(req)
                text = req["text"]
                if text.startswith("="):
                    office.formula(doc, req, cell, text)
                else:
                    cell.setString(text)
                reply({"ok": True})
            elif op == "get":
                doc, cell = office.cell(req)
                doc.calculateAll()
                kind = cell.getType().value
                if cell.getError() == 0 and (kind == "VALUE" or (kind == "FORMULA" and cell.FormulaResultType2 == 1)):
                    reply({"ok": True, "value": cell.getValue()})
                else:
                    reply({"ok": True, "text": cell.getString()})
            elif op == "close":
                doc = office.docs.pop(req["doc"], None)
                if doc is not None:
                    doc.close(True)
                reply({"ok": True})
            elif op == "quit":
                reply({"ok": True})
                return
            else:
                reply({"ok": False, "error": "comando desconhecido"})
        except Exception as e:
            reply({"ok": False, "error": str(e)})


def main():
    try:
        office = Office(sys.argv[1])
    except Exception as e:
        reply({"ok": False, "error": str(e)})
        return
    try:
        reply({"ok": True})
        serve(office)
    finally:
        office.quit()


main()
)py";

constexpr int kStartMs = 120000;
constexpr int kCallMs = 60000;

CalcPrograms& Programs()
{
    static CalcPrograms programs;
    return programs;
}

QString NumberText(double v)
{
    QString s = QString::number(v, 'g', 15);
    if (s.contains('e')) {
        s = QString::number(v, 'f', 10);
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    return s;
}

class Session {
public:
    QJsonObject Call(const QJsonObject& request, int timeoutMs = kCallMs);
    void Start();
    void Stop() noexcept;
    bool Running() const { return process_ && process_->state() == QProcess::Running; }
    QSet<int> workbooks;

private:
    QJsonObject ReadReply(int timeoutMs);
    QProcess* process_ = nullptr;
    bool postRoutine_ = false;
};

Session& TheSession()
{
    static Session session;
    return session;
}

void StopAtExit() { TheSession().Stop(); }

void Session::Start()
{
    if (Running())
        return;
    Stop();
    const CalcPrograms programs = Programs();
    const QString soffice = FindProgram(programs.soffice);
    if (soffice.isEmpty())
        throw EOSError(QStringLiteral("O LibreOffice Calc não está instalado (programa \"%1\" não encontrado).")
                           .arg(programs.soffice));
    const QString python = FindProgram(programs.python);
    if (python.isEmpty())
        throw EOSError(QStringLiteral("O interpretador \"%1\" não foi encontrado.").arg(programs.python));
    process_ = new QProcess;
    process_->setProgram(python);
    process_->setArguments({"-c", QString::fromUtf8(helperSource), soffice});
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->start();
    if (!process_->waitForStarted(10000)) {
        Stop();
        throw EOSError(QStringLiteral("Não foi possível iniciar \"%1\".").arg(python));
    }
    if (!postRoutine_ && QCoreApplication::instance()) {
        qAddPostRoutine(StopAtExit);
        postRoutine_ = true;
    }
    QJsonObject ready;
    try {
        ready = ReadReply(kStartMs);
    } catch (const EOSError& e) {
        throw EOSError(QStringLiteral("Não foi possível iniciar o LibreOffice: ") + e.Message());
    }
    if (!ready.value("ok").toBool()) {
        Stop();
        throw EOSError(QStringLiteral("Não foi possível iniciar o LibreOffice: ") + ready.value("error").toString());
    }
}

QJsonObject Session::ReadReply(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process_->canReadLine() && !deadline.hasExpired()) {
        if (!process_->waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1))) &&
            process_->state() != QProcess::Running)
            break;
    }
    if (!process_->canReadLine()) {
        Stop();
        throw EOSError(QStringLiteral("o LibreOffice deixou de responder."));
    }
    const QJsonDocument reply = QJsonDocument::fromJson(process_->readLine());
    if (!reply.isObject()) {
        Stop();
        throw EOSError(QStringLiteral("resposta inválida do LibreOffice."));
    }
    return reply.object();
}

QJsonObject Session::Call(const QJsonObject& request, int timeoutMs)
{
    if (!Running())
        throw EOSError(QStringLiteral("O LibreOffice não está em execução."));
    process_->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + "\n");
    const QJsonObject reply = ReadReply(timeoutMs);
    if (!reply.value("ok").toBool())
        throw EOSError(reply.value("error").toString());
    return reply;
}

void Session::Stop() noexcept
{
    workbooks.clear();
    if (!process_)
        return;
    try {
        if (process_->state() == QProcess::Running) {
            process_->write("{\"op\": \"quit\"}\n");
            process_->closeWriteChannel();
            if (!process_->waitForFinished(30000)) {
                process_->terminate();
                if (!process_->waitForFinished(10000))
                    process_->kill();
            }
            process_->waitForFinished(5000);
        }
    } catch (...) {
    }
    delete process_;
    process_ = nullptr;
}

QJsonObject CellRequest(const char* op, int workbook, int sheet, int row, int column)
{
    if (!TheSession().workbooks.contains(workbook))
        throw EOSError(QStringLiteral("A planilha não está aberta."));
    return {{"op", op}, {"doc", workbook}, {"sheet", sheet}, {"row", row}, {"col", column}};
}

} // namespace

void SetCalcPrograms(const CalcPrograms& programs) { Programs() = programs; }

int CalcOpen(const QString& path)
{
    Session& s = TheSession();
    s.Start();
    const int workbook = s.Call({{"op", "open"}, {"path", QFileInfo(path).absoluteFilePath()}}).value("doc").toInt();
    s.workbooks.insert(workbook);
    return workbook;
}

void CalcSetCell(int workbook, int sheet, int row, int column, const QString& text)
{
    QJsonObject request = CellRequest("set", workbook, sheet, row, column);
    request.insert("text", text);
    TheSession().Call(request);
}

QString CalcCell(int workbook, int sheet, int row, int column)
{
    const QJsonObject reply = TheSession().Call(CellRequest("get", workbook, sheet, row, column));
    return reply.contains("value") ? NumberText(reply.value("value").toDouble()) : reply.value("text").toString();
}

void CalcClose(int workbook) noexcept
{
    Session& s = TheSession();
    if (!s.workbooks.remove(workbook))
        return;
    try {
        s.Call({{"op", "close"}, {"doc", workbook}});
    } catch (...) {
    }
}

void CalcShutdown() noexcept { TheSession().Stop(); }

bool CalcRunning() { return TheSession().Running(); }

} // namespace os
