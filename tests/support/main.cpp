// One main for every test binary: a QApplication (offscreen under CTest) and GoogleTest.
// `--modelo-novo-banco=N` builds this build's new-database template of dialect N and ends (CTest runs it
// before the test entries, one dialect per core, instead of the first entry building it while the others wait).
#include "FirebirdTeste.h"
#include "ModeloNovoBanco.h"
#include "TestDatabase.h"
#include "VigiaModal.h"
#include "platform/os/Protect.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Style.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <gtest/gtest.h>

namespace {

// No test leaves a fixture connection behind for the next one (its folder is gone by then), nor a call it queued
// (an answer to a window that never came): it runs now, in its own test, not in whichever test runs next.
class FechaConexoesAoFim : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QCoreApplication::processEvents();
        test::FechaConexoes();
    }
    void OnTestSuiteEnd(const ::testing::TestSuite&) override { test::FechaConexoes(); }
};

} // namespace

int main(int argc, char** argv)
{
    test::IsolaSegurancaFirebird();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the embedded web page draws through a context it shares with the windows: asked before the application exists
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ui::ApplyFormStyle();  // the windows draw with the style and font the program gives them
    ui::ApplyFormFont();
    static const char modelo[] = "--modelo-novo-banco=";
    if (argc == 2 && std::strncmp(argv[1], modelo, sizeof modelo - 1) == 0) {
        const int dialeto = std::atoi(argv[1] + sizeof modelo - 1);
        if (dialeto != 1 && dialeto != 3) {
            std::fprintf(stderr, "dialect 1 or 3\n");
            return 2;
        }
        try {
            const test::ModeloNovo m = test::ModeloNovoBanco(dialeto);
            std::printf("%s (%d error rows)\n", qPrintable(m.arquivo), m.errosRegistrados);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the template could not be built: %s\n", e.what());
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FechaConexoesAoFim);
    test::DispensaAtualizacaoNasCopias();
    // the passwords a test stores guard nothing: hashing them at the full count was a second of a case's time
    os::SetPasswordIterations(1000);
    // a window nobody answers fails its test after 5 s of the event loop's turns (MOR3_ESPERA_JANELA_MS another wait)
    test::VigiaJanelasSemResposta(qEnvironmentVariableIsSet("MOR3_ESPERA_JANELA_MS")
                                      ? qEnvironmentVariableIntValue("MOR3_ESPERA_JANELA_MS")
                                      : 5000);
    return RUN_ALL_TESTS();
}
