// The settings store that takes the registry's place.
#include "platform/os/Errors.h"
#include "platform/os/Settings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QFile>
#include <QIODevice>
#include <QStringList>

namespace {

// Points the store at a temporary folder for the length of one test. The store is reached through
// free functions, so the folder is shared state that TearDown has to reset.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        os::SetSettingsFolder(dir.path());
    }
    void TearDown() override { os::SetSettingsFolder({}); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsStore, KeepsItsFileInTheChosenFolder)
{
    EXPECT_EQ(os::SettingsFile(), dir.path() + "/Mor3Ug70.ini");
}

TEST_F(SettingsStore, RoundTripOfRegistryStyleKeys)
{
    // Names are written with one separator and read back with the other, or with both mixed, to
    // show that they reach the same value.
    os::WriteSetting("Software\\Drave\\Mor3\\Email\\Servidor", "smtp.empresa.com.br");
    os::WriteSetting("Software/Drave/Mor3/Email/Porta", 587);
    os::WriteSetting("Software/Drave/Mor3/Email\\Assinatura", "Atenção: ação ç ã");

    EXPECT_EQ(os::ReadSettingString("Software/Drave/Mor3/Email\\Servidor"), "smtp.empresa.com.br");
    EXPECT_EQ(os::ReadSetting("Software\\Drave\\Mor3\\Email\\Porta").toInt(), 587);
    EXPECT_EQ(os::ReadSettingString("Software/Drave/Mor3/Email/Assinatura"), "Atenção: ação ç ã");
    EXPECT_EQ(os::ReadSettingString("Software/Drave/Mor3/Email/Falta", "padrão"), "padrão");

    EXPECT_TRUE(os::SettingExists("Software\\Drave\\Mor3\\Email\\Porta"));
    // Mor3 holds no value of its own here; it exists because there are values below it.
    EXPECT_TRUE(os::SettingExists("Software\\Drave\\Mor3"));
    EXPECT_FALSE(os::SettingExists("Software\\Drave\\Outro"));
    QStringList names = os::SettingNames("Software/Drave/Mor3/Email");
    // Sorted first, so the test does not depend on the order in which names are listed.
    names.sort();
    EXPECT_EQ(names, QStringList({"Assinatura", "Porta", "Servidor"}));
    // Just the next level is listed: Email, one step further down, does not appear.
    EXPECT_EQ(os::SettingSubKeys("Software\\Drave"), QStringList{"Mor3"});

    // Another reader of the file sees what was written: nothing waits in memory.
    QSettings again(os::SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(again.value("Software/Drave/Mor3/Email/Servidor").toString(), "smtp.empresa.com.br");
}

TEST_F(SettingsStore, DeletesAValueOrAWholeKey)
{
    os::WriteSetting("Software/Drave/A/Um", 1);
    os::WriteSetting("Software/Drave/A/Dois", 2);
    os::WriteSetting("Software/Drave/B/Tres", 3);
    os::DeleteSetting("Software\\Drave\\A\\Um");
    EXPECT_FALSE(os::SettingExists("Software/Drave/A/Um"));
    EXPECT_TRUE(os::SettingExists("Software/Drave/A/Dois"));
    // The same call takes a key: Dois goes with A, while the neighbouring key B keeps its value.
    os::DeleteSetting("Software/Drave/A");
    EXPECT_FALSE(os::SettingExists("Software/Drave/A"));
    EXPECT_EQ(os::ReadSetting("Software/Drave/B/Tres").toInt(), 3);
}

TEST_F(SettingsStore, UnwritableFileIsAnError)
{
    // An empty name is refused even though the folder is writable.
    EXPECT_THROW(os::WriteSetting("", 1), os::EOSError);
    // Choosing an impossible folder is accepted; the error comes with the write. The blocker has
    // to exist before that write, since a path through a regular file cannot be created, whatever
    // the user's rights.
    os::SetSettingsFolder(dir.path() + "/nao/existe/arquivo-no-lugar");
    QFile blocker(dir.path() + "/nao");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));   // a file where the folder should be
    blocker.close();
    EXPECT_THROW(os::WriteSetting("Software/Drave/X", 1), os::EOSError);
}
