// Raw printer devices: bytes arrive unchanged, names map through the setting, a path or a queue, and a
// device that cannot take the job says so by its name.
#include "platform/os/Errors.h"
#include "platform/os/RawPrinter.h"
#include "platform/os/Settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

// The lengths are explicit, 19 + 10 = 29 bytes. 0xE7 followed by 'o' is not valid UTF-8, so a job
// that passed through a text conversion on its way to the device would no longer compare equal.
const QByteArray kJob = QByteArray("\x1bW1Data: 05/03/24\r\n", 19) + QByteArray("Pre\xe7o\r\n\x1bW0", 10);

class RawPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        os::SetSettingsFolder(dir.path());
    }
    void TearDown() override
    {
        // The chosen folder is state outside the fixture, so it is reset here; dir itself is
        // deleted only later, with the fixture.
        os::SetSettingsFolder({});
        // A null pathAntes means the test never replaced PATH.
        if (!pathAntes.isNull()) qputenv("PATH", pathAntes);
    }
    QByteArray Le(const QString& path)
    {
        QFile f(path);
        // The marker keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Turns the outcome of Send into a string to compare. Only EOSError is caught, so an exception
    // of another type fails the test.
    QString Falha(const QString& name)
    {
        try {
            os::RawPrinter::Send(name, kJob);
        } catch (const os::EOSError& e) {
            return e.Message();
        }
        return "<enviado>";
    }
    // An "lp" of the test's own first on the PATH: it records its arguments and what it read.
    void LpFalso()
    {
        const QString lp = dir.filePath("lp");
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so "-d" and "raw" come out as "-d|raw|" and
        // an argument with a space stays visible as one.
        f.write(QString("#!/bin/sh\nprintf '%s|' \"$@\" > '%1/args'\ncat > '%1/job'\n").arg(dir.path()).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        pathAntes = qgetenv("PATH");
        // The old PATH must follow, because the script itself looks up cat there.
        qputenv("PATH", dir.path().toUtf8() + ":" + pathAntes);
    }
    QTemporaryDir dir;
    QByteArray pathAntes;
};

} // namespace

TEST_F(RawPrinterTest, ArquivoPeloAjusteOuPeloCaminhoRecebeOsBytesExatos)
{
    const QString saida = dir.filePath("lp0");
    os::WriteSetting("Impressoras/Dispositivos", QString("LPT1=file:%1;\\\\CAIXA\\TERMICA=file:%1.b").arg(saida));
    EXPECT_EQ(os::RawPrinter::Target("lpt1"), "file:" + saida);
    os::RawPrinter::Send("lpt1", kJob);
    EXPECT_EQ(Le(saida), kJob);
    os::RawPrinter::Send("\\\\caixa\\termica", kJob);
    EXPECT_EQ(Le(saida + ".b"), kJob);
    // an absolute path is a device too; a second job rewrites it
    const QString direto = dir.filePath("recibo.txt");
    os::RawPrinter::Send(direto, "velho conteudo mais longo");
    // Appending would leave 25 + 29 bytes and fail the comparison below.
    os::RawPrinter::Send(direto, kJob);
    EXPECT_EQ(Le(direto), kJob);
}

TEST_F(RawPrinterTest, DispositivoQueNaoAbreDizONome)
{
    EXPECT_EQ(Falha("LPT9"), "Não foi possível abrir a impressora LPT9.");
    EXPECT_EQ(Falha(""), "Não foi possível abrir a impressora .");
    const QString semPasta = dir.filePath("nao/existe/saida.txt");
    EXPECT_EQ(Falha(semPasta), "Não foi possível abrir a impressora " + semPasta + ".");
    EXPECT_FALSE(QFile::exists(semPasta));
}

TEST_F(RawPrinterTest, FilaCupsRecebeOTrabalhoCruSemShell)
{
    LpFalso();
    os::WriteSetting("Impressoras/Dispositivos", "LPT1=cups:EPSON LX300;OPCAO=cups:-h");
    os::RawPrinter::Send("LPT1", kJob);
    EXPECT_EQ(Le(dir.filePath("args")), "-d|EPSON LX300|-o|raw|");   // the queue stays one argument
    EXPECT_EQ(Le(dir.filePath("job")), kJob);
    // Clears the trace of the first job, so that the last check proves lp was not started for a
    // queue named like an option.
    QFile::remove(dir.filePath("args"));
    EXPECT_EQ(Falha("OPCAO"), "Não foi possível abrir a impressora OPCAO.");
    EXPECT_FALSE(QFile::exists(dir.filePath("args")));
}

TEST_F(RawPrinterTest, FilaQueRecusaOTrabalho)
{
    const QString lp = dir.filePath("lp");
    QFile f(lp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script reads the whole job before it fails, so the exit status is what reports the
    // refusal, not a broken pipe.
    f.write("#!/bin/sh\ncat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pathAntes = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ":" + pathAntes);
    os::WriteSetting("Impressoras/Dispositivos", "LPT2=cups:SUMIU");
    EXPECT_EQ(Falha("LPT2"), "Não foi possível abrir a impressora LPT2.");
}
