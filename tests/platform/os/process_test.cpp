// Outside programs: started without a shell, waited with a time-out, exit codes read back.
#include "platform/os/Errors.h"
#include "platform/os/Process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <utility>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <string>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace {

// Splits command lines into program and arguments, then runs real system tools to check output,
// exit codes, standard input, working folder and time-out. Calls that wait return a result to
// compare; detached starts and opened documents are instead watched through marker files that the
// started program writes. The document test also needs the Qt event loop to turn, because the
// opener's failure arrives there as a callback. That test changes PATH for the whole process and
// puts it back at the end.
struct SplitCase {
    const char* name;
    const char* line;
    const char* program;
    QStringList arguments;
};

class SplitCommand : public ::testing::TestWithParam<SplitCase> {};

} // namespace

TEST_P(SplitCommand, HonoursQuotes)
{
    const auto& c = GetParam();
    const os::CommandLine command = os::SplitCommandLine(c.line);
    EXPECT_EQ(command.program, c.program);
    EXPECT_EQ(command.arguments, c.arguments);
}

// Quotes group text and vanish, even inside a word: --nome="a b"c becomes --nome=a bc. Within
// quotes a doubled quote stands for one literal quote, so "diz ""oi""" gives diz "oi". A pair of
// quotes alone yields an empty argument instead of being dropped, backslashes stay as they are,
// and runs of blanks count as one separator.
INSTANTIATE_TEST_SUITE_P(Casos, SplitCommand, ::testing::Values(
    SplitCase{"only_program", "MorCheque", "MorCheque", {}},
    SplitCase{"blanks", "  /usr/bin/env   a  b ", "/usr/bin/env", {"a", "b"}},
    SplitCase{"quoted_program", "\"/opt/Drave Preview/viewer\" -x", "/opt/Drave Preview/viewer", {"-x"}},
    SplitCase{"quoted_argument", "gbak -b \"C:\\Dados\\Banco Geral.fdb\" saida.fbk", "gbak",
              {"-b", "C:\\Dados\\Banco Geral.fdb", "saida.fbk"}},
    SplitCase{"quote_inside_word", "prog --nome=\"a b\"c", "prog", {"--nome=a bc"}},
    SplitCase{"doubled_quote", "prog \"diz \"\"oi\"\"\"", "prog", {"diz \"oi\""}},
    SplitCase{"empty_argument", "prog \"\" fim", "prog", {"", "fim"}},
    SplitCase{"shell_characters_stay_text", "prog ; rm -rf $HOME | x", "prog", {";", "rm", "-rf", "$HOME", "|", "x"}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(SplitCommandErrors, UnclosedQuoteOrEmptyLine)
{
    EXPECT_THROW(os::SplitCommandLine("prog \"aberto"), os::EOSError);
    EXPECT_THROW(os::SplitCommandLine("   "), os::EOSError);
}

TEST(Process, RunsAndReadsTheOutputWithoutAShell)
{
    // A shell would have expanded $(id) and *, and ended the command at the semicolon; echo must
    // print them back untouched.
    const auto r = os::RunAndWait("/bin/echo", {"a b", "$(id)", ";", "*"});
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "a b $(id) ; *\n");
}

TEST(Process, ReturnsTheExitCode)
{
    // env starts false and passes on its exit code, 1.
    EXPECT_EQ(os::RunAndWait("/usr/bin/env", {"false"}).exitCode, 1);
    EXPECT_EQ(os::RunAndWait(os::SplitCommandLine("/usr/bin/python3 -c \"import sys; sys.exit(7)\"")).exitCode, 7);
    EXPECT_EQ(os::RunAndWait("true").exitCode, 0);   // found on PATH
}

TEST(Process, FeedsStandardInput)
{
    // cat copies until its input ends, so the run finishes before the 10000 ms limit only if the
    // input is closed after the text.
    const auto r = os::RunAndWait("/bin/cat", {}, 10000, {}, "linha 1\nlinha 2\n");
    EXPECT_EQ(r.output, "linha 1\nlinha 2\n");
}

TEST(Process, RunsInTheWorkingFolder)
{
    QTemporaryDir dir;
    const auto r = os::RunAndWait("/bin/pwd", {}, 10000, dir.path());
    // pwd ends its line with a newline, hence the trim; both sides are made canonical because the
    // temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(r.output.trimmed())).canonicalFilePath(),
              QFileInfo(dir.path()).canonicalFilePath());
}

TEST(Process, KillsWhatOutlivesTheTimeOut)
{
    // 300 ms against a sleep of 30 seconds: the time-out must end the run, and -1 takes the place
    // of an exit code.
    const auto r = os::RunAndWait("/bin/sleep", {"30"}, 300);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.exitCode, -1);
}

TEST(Process, MissingProgramIsAClearError)
{
    try {
        os::RunAndWait("/nao/existe/MorCheque.Exe");
        FAIL() << "no error";
    } catch (const os::EOSError& e) {
        EXPECT_EQ(e.Message(), "Programa não encontrado: /nao/existe/MorCheque.Exe");
    }
    EXPECT_THROW(os::StartDetached("programa-que-nao-existe-xyz"), os::EOSError);
    EXPECT_EQ(os::FindProgram("programa-que-nao-existe-xyz"), "");
    EXPECT_EQ(os::FindProgram("env"), "/usr/bin/env");
    // A blank document name gives false, unlike a missing program, which throws.
    EXPECT_FALSE(os::OpenDocument("  "));
}

// The desktop's opener is watched: xdg-open's "no method available" (code 3), which it tells only once it has
// looked, reaches the caller with the reason; an opener that took the file reports nothing.
TEST(Process, OpenDocumentTellsWhenTheDesktopFoundNothingToOpenIt)
{
    QTemporaryDir dir;
    const QString documento = dir.filePath("guia.html");
    QFile f(documento);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QByteArray path = qgetenv("PATH");
    // The temporary folder goes first, so the xdg-open written below is found before an installed
    // one.
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
    for (const auto& [codigo, motivo] : {std::pair{3, "nenhum programa deste computador abre este tipo de arquivo"},
                                         std::pair{0, ""}}) {
        SCOPED_TRACE(codigo);
        QFile opener(dir.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The script records the path it was given in the file aberto, then exits with the code of
        // this round, 3 or 0.
        opener.write(QString("#!/bin/sh\necho \"$1\" > \"%1\"\nexit %2\n").arg(dir.filePath("aberto")).arg(codigo).toUtf8());
        opener.close();
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Without this the marker of the first round would end the second round's wait at once.
        QFile::remove(dir.filePath("aberto"));
        QString falha;
        // Kept apart from the text, so that the wait ends on the call itself, whatever message it
        // carries.
        bool disse = false;
        ASSERT_TRUE(os::OpenDocument(documento, [&](const QString& m) { falha = m; disse = true; }));
        // until the opener has ended: the file it wrote, then its end delivered on the event loop
        QDeadlineTimer prazo(20000);
        while (!QFileInfo::exists(dir.filePath("aberto")) && !prazo.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // a failure is waited for; where none comes, a moment is left for one that would
        QDeadlineTimer fim(codigo != 0 ? 20000 : 500);
        while (!disse && !fim.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(falha, QString::fromUtf8(motivo));
    }
    qputenv("PATH", path);
}

TEST(Process, StartsDetached)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("iniciado com espaço.txt");
    // The blank and the accented letter in the name must reach touch as part of one argument.
    const qint64 pid = os::StartDetached(os::CommandLine{"/usr/bin/touch", {marker}});
    EXPECT_GT(pid, 0);
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(marker) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(marker));
}
