// Printers, window capture and sounds: what the station has, never a failure for what it lacks.
#include "platform/os/Capture.h"
#include "platform/os/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/Sound.h"
#include "platform/os/Station.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <QStringList>

// Runs the printer, capture and sound calls against the real machine and judges them by what they
// leave behind: names in a list, images on disk, a file copied by a substitute player. Absent
// devices give empty or false results, while capture without a window or a target folder throws.
// The sound tests share a fixture, because program folder and player are process-wide settings to
// be set before playing and reset afterwards.
TEST(Printers, ListAndDefaultAgree)
{
    const QStringList names = os::PrinterNames();
    const QString def = os::DefaultPrinterName();
    if (!def.isEmpty()) {
        EXPECT_TRUE(names.contains(def));
        // The lookup ignores case: the lower-cased name must still be found.
        EXPECT_TRUE(os::PrinterExists(def.toLower()));
    }
    EXPECT_FALSE(os::PrinterExists("Impressora que não existe"));
}

TEST(Capture, SavesAWindowAsJpeg)
{
    QTemporaryDir dir;
    QLabel window("Pedido de venda");
    window.resize(320, 200);
    window.setStyleSheet("background: white; color: black; font-size: 24px");
    window.show();
    const QString best = dir.filePath("melhor.jpg"), worst = dir.filePath("pior.jpg");
    os::SaveWindowJpeg(&window, best, 95);
    os::SaveWindowJpeg(&window, worst, 5);
    QImage image(best);
    ASSERT_FALSE(image.isNull());
    // Compared with a direct grab, since a scaled display may not give 320 by 200 pixels.
    EXPECT_EQ(image.size(), window.grab().size());
    // Quality 5 must give a smaller file than 95, which shows that the number reaches the encoder.
    EXPECT_LT(QFileInfo(worst).size(), QFileInfo(best).size());
    QFile f(best);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(3) == QByteArray("\xFF\xD8\xFF"));   // a JPEG, whatever the extension says

    window.activateWindow();
    EXPECT_TRUE(os::SaveActiveWindowJpeg(dir.filePath("ativa.jpg")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("ativa.jpg")));

    EXPECT_THROW(os::SaveWindowJpeg(nullptr, dir.filePath("x.jpg")), os::EOSError);
    EXPECT_THROW(os::SaveWindowJpeg(&window, dir.filePath("sem/pasta/x.jpg")), os::EOSError);
}

class Sounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        os::SetProgramFolder(dir.path());
        QDir().mkpath(dir.filePath("tocados"));
        // Its letter case differs from the BeepOK.wav asked for, so finding it takes a
        // case-insensitive search.
        QFile f(dir.filePath("beepok.WAV"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    void TearDown() override
    {
        os::SetProgramFolder({});
        os::SetSoundPlayerDefault();
    }
    QTemporaryDir dir;
};

TEST_F(Sounds, PlaysTheProgramFolderFileWithThePlayer)
{
    // A "player" that copies what it is given shows which file it got.
    os::SetSoundPlayer({"/bin/cp", "-t", dir.filePath("tocados")});
    // The sound's path is added as the last argument of cp -t, so the copy keeps the name found on
    // disk.
    EXPECT_TRUE(os::PlaySound("BeepOK.wav"));
    // The player may still be running when PlaySound returns, so the copy is polled for.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(dir.filePath("tocados/beepok.WAV")) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("tocados/beepok.WAV")));
}

TEST_F(Sounds, SilentWithoutFileOrPlayer)
{
    os::SetSoundPlayer({"/bin/cp", "-t", dir.filePath("tocados")});
    EXPECT_FALSE(os::PlaySound("BeepErro.wav"));       // no such file
    os::SetSoundPlayer({});
    EXPECT_FALSE(os::PlaySound("BeepOK.wav"));         // no player on this station
    os::SetSoundPlayer({"/nao/existe/aplay"});
    EXPECT_FALSE(os::PlaySound("BeepOK.wav"));         // a player that is gone
    os::SetSoundPlayerDefault();
    const QStringList player = os::SoundPlayer();
    EXPECT_TRUE(player.isEmpty() || QFileInfo(player.first()).isExecutable());
}
