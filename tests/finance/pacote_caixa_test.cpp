// The seam to the sibling cash package: each entry called with its arguments in the package's order, var
// parameters read back, and the answers while the package is not installed.
#include "finance/uPacoteCaixa.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "core/uSessao.h"
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>

namespace {

// Each test starts with no package entry registered, so whatever answers was installed by the test
// itself. Warnings go to avisos instead of a window, where a test can count them.
class PacoteCaixa : public ::testing::Test {
protected:
    void SetUp() override
    {
        siblings::UnregisterAll();
        siblings::SetMessageHandler([this](const QString& t) { avisos << t; });
    }
    // The handler captures this, so it must be removed before the fixture is destroyed.
    void TearDown() override { siblings::SetMessageHandler(nullptr); }
    QStringList avisos;
    const QDateTime dia{QDate(2024, 4, 5), QTime(0, 0)};
};

TEST_F(PacoteCaixa, CadaEntradaComOsArgumentosNaOrdemDoPacote)
{
    siblings::Recorder r;
    for (const char* e : {"BaixarContasReceber", "BaixarContasPagar", "GeraCarneContasReceber", "SelecionaReceberEnt"})
        r.AnswerWith("Mor3Cxa70", e, true);
    r.AnswerWith("Mor3Cxa70", "InformaDespesaVeiculo", false);
    // The keys are positions in the argument list: 2 is the vehicle, 4 the initial km and 8 the
    // litres. The positions not listed are left as they were sent.
    r.AnswerWith("Mor3Cxa70", "InformaDespesaVeiculoAutomatico", true, {{2, 7}, {4, 1000.0}, {8, 35.5}});
    r.AnswerWith("Mor3Cxa70", "SelecionaCXJurosDespesa", true, {{0, "000800"}, {2, 3.5}, {4, 1.25}});
    using namespace pacotecaixa;
    EXPECT_TRUE(BaixarContasReceber("000100", 2, "00001", 50.0, dia, "01", 1.0, 0.5, false));
    EXPECT_TRUE(BaixarContasPagar("0001000", "03", "00007", 80.0, dia, "01", 0, 0, true, "detalhe"));
    EXPECT_TRUE(GeraCarneContasReceber());
    // The return value and the package's answer are separate. The function returns true because
    // the entry was reached, while the package's false arrives in aceito, which starts as true so
    // that the change can be seen.
    bool aceito = true;
    EXPECT_TRUE(InformaDespesaVeiculo(aceito));
    EXPECT_FALSE(aceito);
    int veiculo = 0, item = 0;
    double kmi = 0, kmf = 0, mi = 0, mf = 0, litros = 0;
    EXPECT_TRUE(InformaDespesaVeiculoAutomatico("000010", "000300", veiculo, item, kmi, kmf, mi, mf, litros));
    EXPECT_EQ(veiculo, 7);
    EXPECT_DOUBLE_EQ(kmi, 1000.0);
    EXPECT_DOUBLE_EQ(litros, 35.5);
    QString juros, despesa;
    double valorJuros = 0, valorDespesa = 0;
    bool confirmado = false;
    EXPECT_TRUE(SelecionaCXJurosDespesa(juros, despesa, valorJuros, 10.0, valorDespesa, confirmado));
    EXPECT_TRUE(confirmado);
    EXPECT_EQ(juros, "000800");
    EXPECT_DOUBLE_EQ(valorJuros, 3.5);
    EXPECT_DOUBLE_EQ(valorDespesa, 1.25);
    EXPECT_TRUE(SelecionaReceberEnt("000100", "00001", "01", "1", "000050"));

    auto args = [&](const char* e) { return r.CallsOf("Mor3Cxa70", e).value(0).args; };
    EXPECT_EQ(args("BaixarContasReceber"), (QVariantList{"000100", 2, "00001", 50.0, dia, "01", 1.0, 0.5, false}));
    EXPECT_EQ(args("BaixarContasPagar"),
              (QVariantList{"0001000", "03", "00007", 80.0, dia, "01", 0.0, 0.0, true, "detalhe"}));
    EXPECT_EQ(args("GeraCarneContasReceber"), QVariantList{});
    // The recorder keeps the arguments as they were sent, so the references show their initial
    // zeros and not the 7, 1000 and 35.5 written back afterwards.
    EXPECT_EQ(args("InformaDespesaVeiculoAutomatico"),
              (QVariantList{"000010", "000300", 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0}));
    // The fourth position is the 10.0 to be divided, passed by value between the two amounts. The
    // confirmation flag is not sent; it is filled from the package's answer.
    EXPECT_EQ(args("SelecionaCXJurosDespesa"), (QVariantList{"", "", 0.0, 10.0, 0.0}));
    EXPECT_EQ(args("SelecionaReceberEnt"), (QVariantList{"000100", "00001", "01", "1", "000050"}));
    EXPECT_TRUE(avisos.isEmpty());
}

// Without the package each entry returns false and leaves its references alone. The first two
// calls each give the warning; the write-off and the vehicle entries stay silent, so the count is
// still 2 at the end.
TEST_F(PacoteCaixa, SemOPacoteCadaJanelaAvisaENadaMuda)
{
    using namespace pacotecaixa;
    EXPECT_FALSE(SelecionaReceberEnt("000100", "00001", "01", "1", {}));
    EXPECT_FALSE(GeraCarneContasReceber());
    const QString aviso = QString::fromUtf8("Módulo Mor3Cxa70 não instalado.");
    EXPECT_EQ(avisos, (QStringList{aviso, aviso}));
    EXPECT_FALSE(BaixarContasReceber("000100", 1, "00001", 50.0, dia, "01", 0, 0, false));
    // Non-zero starting values, so that a reference reset to zero would be noticed.
    int veiculo = 3, item = 4;
    double kmi = 1, kmf = 2, mi = 3, mf = 4, litros = 5;
    EXPECT_FALSE(InformaDespesaVeiculoAutomatico("000010", "000300", veiculo, item, kmi, kmf, mi, mf, litros));
    EXPECT_EQ(veiculo, 3);
    EXPECT_DOUBLE_EQ(litros, 5);
    bool aceito = true;
    EXPECT_FALSE(InformaDespesaVeiculo(aceito));
    EXPECT_TRUE(aceito);
    EXPECT_EQ(avisos.size(), 2);   // the other entries show no window of the package
}

// The package's write-offs and vehicle entries are procedures: they answer nothing, and what they write into the
// var parameters still comes back.
TEST_F(PacoteCaixa, ProcedimentoSemRespostaDevolveAsReferencias)
{
    // The registration lives as long as this local object, so the entry is removed on leaving the
    // test, even through a failed assertion.
    struct Instalado {
        Instalado()
        {
            siblings::Register("Mor3Cxa70", "InformaDespesaVeiculoAutomatico", [](QVariantList& a) {
                a[2] = 14; a[3] = 2; a[4] = 1000.0; a[5] = 1250.5; a[6] = 10.0; a[7] = 12.0; a[8] = 40.75;
                // An empty QVariant is how a procedure answers. It must count as a completed call,
                // not as a refusal, so the function returns true and positions 2 to 8 are copied
                // back into the seven references.
                return QVariant();
            });
        }
        ~Instalado() { siblings::Unregister("Mor3Cxa70", "InformaDespesaVeiculoAutomatico"); }
    } instalado;
    int veiculo = 0, item = 0;
    double kmi = 0, kmf = 0, mi = 0, mf = 0, litros = 0;
    EXPECT_TRUE(pacotecaixa::InformaDespesaVeiculoAutomatico("000010", "000300", veiculo, item, kmi, kmf, mi, mf,
                                                             litros));
    EXPECT_EQ(veiculo, 14);
    EXPECT_EQ(item, 2);
    EXPECT_DOUBLE_EQ(kmi, 1000);
    EXPECT_DOUBLE_EQ(kmf, 1250.5);
    EXPECT_DOUBLE_EQ(mi, 10);
    EXPECT_DOUBLE_EQ(mf, 12);
    EXPECT_DOUBLE_EQ(litros, 40.75);
    EXPECT_TRUE(avisos.isEmpty());
}

} // namespace
