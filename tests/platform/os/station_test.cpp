// Station identity, the program folder and the case-insensitive lookup of its files.
#include "platform/os/Station.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QSysInfo>

namespace {

// Creates the missing folders first, because QFile::open does not. The ASSERT leaves only this
// helper on failure; the calling test goes on.
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        os::SetProgramFolder(dir.path());
    }
    // An empty path ends the override, so later tests see the real program folder again.
    void TearDown() override { os::SetProgramFolder({}); }
    QTemporaryDir dir;
};

} // namespace

TEST(Station, NamesTheComputerAndTheUser)
{
    EXPECT_EQ(os::ComputerName(), QSysInfo::machineHostName());
    EXPECT_FALSE(os::ComputerName().isEmpty());
    // The expected name comes from the password entry of the effective user, not from an
    // environment variable.
    EXPECT_EQ(os::UserName(), QString::fromLocal8Bit(getpwuid(geteuid())->pw_name));
}

TEST(Station, ProgramFolderIsTheModuleLibraryFolder)
{
    os::SetProgramFolder({});
    const QString built = qEnvironmentVariable("MOR3_BUILD_DIR");
    ASSERT_FALSE(built.isEmpty());
    // Canonical paths make symbolic links compare equal. They are empty for paths that do not
    // exist, so two missing folders would match too; the library check below rules that out.
    EXPECT_EQ(QFileInfo(os::ProgramFolder()).canonicalFilePath(), QFileInfo(built + "/bin").canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(os::ProgramFolder() + "/libMor3Ug70.so"));
}

TEST_F(ProgramFolder, OverriddenForTests)
{
    EXPECT_EQ(os::ProgramFolder(), dir.path());
    // A trailing slash is dropped, so callers can add "/" and a name without doubling it.
    os::SetProgramFolder(dir.path() + "/");
    EXPECT_EQ(os::ProgramFolder(), dir.path());
}

TEST_F(ProgramFolder, FindsFilesWhateverTheCase)
{
    Touch(dir.path() + "/Ufol.txt");
    Touch(dir.path() + "/sqlquery/LOG.TXT");
    Touch(dir.path() + "/ArqCam.ini");
    struct Case { const char* asked; const char* found; };
    const Case cases[] = {
        {"uFol.txt", "Ufol.txt"},
        {"UFOL.TXT", "Ufol.txt"},
        {"Ufol.txt", "Ufol.txt"},
        {"SqlQuery/Log.txt", "sqlquery/LOG.TXT"},
        {"SqlQuery\\log.txt", "sqlquery/LOG.TXT"},
        {"arqcam.INI", "ArqCam.ini"},
        {"Novo.ini", "Novo.ini"},                      // missing: the name as given, to be created
        {"SQLQUERY/Novo.txt", "sqlquery/Novo.txt"},    // the folder is found, the new file keeps its name
        {"Falta/Outro.txt", "Falta/Outro.txt"},
    };
    for (const Case& c : cases) {
        // The lookup goes part by part: for "SqlQuery\\log.txt" the backslash separates, SqlQuery
        // finds sqlquery, and log.txt finds LOG.TXT inside it.
        EXPECT_EQ(os::ProgramFile(c.asked), dir.path() + "/" + c.found) << c.asked;
    }
    EXPECT_TRUE(os::ProgramFileExists("ufol.TXT"));
    // ProgramFile gives a path for a missing file as well, so existence needs its own question.
    EXPECT_FALSE(os::ProgramFileExists("Novo.ini"));
}

TEST(Station, ExecutableNameIsUpperCaseWithoutExtension)
{
    EXPECT_EQ(os::ExecutableName(), "TEST_PLATFORM_OS");
    EXPECT_TRUE(os::RunningAs("test_platform_os.exe"));
    EXPECT_FALSE(os::RunningAs("SISTEMA.EXE"));

    // The name set here is shared by the whole process, hence the reset at the end of the test.
    os::SetExecutableName("nfce.exe");
    EXPECT_EQ(os::ExecutableName(), "NFCE");
    EXPECT_TRUE(os::RunningAs("NFCE.EXE"));
    EXPECT_TRUE(os::RunningAs("NFCE"));
    EXPECT_FALSE(os::RunningAs("MORAGENT.EXE"));
    // An empty name matches no program.
    EXPECT_FALSE(os::RunningAs(""));
    os::SetExecutableName({});
    EXPECT_EQ(os::ExecutableName(), "TEST_PLATFORM_OS");
}
