// The spreadsheet session without an office program: a clear reason, and nothing left running.
#include "platform/os/Calc.h"
#include "platform/os/Errors.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QIODevice>

// Points the spreadsheet session at programs that do not exist and checks that opening fails with
// an error naming the missing one, that nothing stays running, and that reading a cell without a
// workbook throws while closing does not.
TEST(Calc, ProgramaAusenteDaOMotivo)
{
    os::CalcShutdown();
    // Only the second entry is missing here, so the message must name it rather than the
    // interpreter.
    os::SetCalcPrograms({"/usr/bin/python3", "soffice_que_nao_existe_mor3"});
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath("a.xlsx"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    try {
        os::CalcOpen(arquivo.fileName());
        FAIL() << "no office to open it";
    } catch (const os::EOSError& e) {
        EXPECT_TRUE(e.Message().contains("soffice_que_nao_existe_mor3")) << e.Message().toStdString();
    }
    EXPECT_FALSE(os::CalcRunning());
    os::SetCalcPrograms({"/usr/bin/interpretador_que_nao_existe_mor3", "sh"});
    EXPECT_THROW(os::CalcOpen(arquivo.fileName()), os::EOSError);
    EXPECT_FALSE(os::CalcRunning());
    EXPECT_THROW(os::CalcCell(1, 0, 0, 0), os::EOSError) << "no workbook open";
    os::CalcClose(1);   // never throws
    os::SetCalcPrograms({});
}
