// The postal-code and technical-assistance packages' entries: the arguments each caller passes, and the
// stand-ins' answers while the packages are missing.
#include "partners/uEntradasParceiros.h"
#include "platform/siblings/Siblings.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Calls the parceiros functions and checks what reaches the siblings layer beneath them. The table
// cases run a call under a siblings::Recorder and compare package, entry and arguments with the
// expected row. The other two tests use no recorder: one collects notices through the message
// handler, the other registers an entry that throws. Handler and registered entry would outlast
// the test that set them, so both tests undo their change before they end.
QObject rotulo;

struct CasoEntrada {
    const char* nome;
    std::function<void()> chamada;
    const char* pacote;
    const char* entrada;
    QVariantList argumentos;
};

class EntradasParceiros : public ::testing::TestWithParam<CasoEntrada> {};

TEST_P(EntradasParceiros, ArgumentosNaOrdemDoPacote)
{
    const CasoEntrada& c = GetParam();
    siblings::Recorder r;
    c.chamada();
    // Fatal on purpose: the lines below read front(), which needs a non-empty list. It also
    // rejects a function that calls its package twice.
    ASSERT_EQ(r.Calls().size(), 1);
    EXPECT_EQ(r.Calls().front().package, c.pacote);
    EXPECT_EQ(r.Calls().front().entry, c.entrada);
    EXPECT_EQ(r.Calls().front().args, c.argumentos);
}

// The lambdas capture nothing. The last one can still use rotulo because it has static storage,
// and the same address stands in the expected list.
INSTANTIATE_TEST_SUITE_P(Casos, EntradasParceiros, ::testing::Values(
    CasoEntrada{"rua_do_cep", [] { parceiros::ShowJanelaCep("fmCepRua"); }, "Mor3Cep70", "ShowJanelaCep",
                {"fmCepRua"}},
    CasoEntrada{"contrato_do_cliente_novo", [] { parceiros::ContratoNovoAutomatico("00012", "000345"); },
                "Mor3Tec70", "ContratoNovoAutomatico", {"00012", "000345"}},
    CasoEntrada{"preco_novo_do_produto", [] { parceiros::CtrAlteracaoPrecoProduto("000001", 12.5); }, "Mor3Tec70",
                "CtrAlteracaoPrecoProduto", {"000001", 12.5}},
    CasoEntrada{"ordens_de_servico", [] { parceiros::AbreOrdemServicoCliente("00012"); }, "Mor3Tec70",
                "AbreOrdemServicoCliente", {"00012"}},
    CasoEntrada{"contrato", [] { parceiros::CarregaContrato(0); }, "Mor3Tec70", "CarregaContrato", {0}},
    CasoEntrada{"equipamentos", [] { parceiros::ShowJanelaTec("fmAssEquipCli", &rotulo); }, "Mor3Tec70",
                "ShowJanelaTec", {"fmAssEquipCli", QVariant::fromValue(static_cast<QObject*>(&rotulo))}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(EntradasParceirosSemPacote, CadaJanelaAvisaEORestoSegue)
{
    QStringList avisos;
    siblings::SetMessageHandler([&](const QString& texto) { avisos << texto; });
    // The second round shows that a notice is repeated and not given once per package: three of
    // the six calls give one, so two rounds make six.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_NO_THROW(parceiros::ShowJanelaCep("fmCepRua"));
        EXPECT_NO_THROW(parceiros::ContratoNovoAutomatico("00012", "000345"));
        EXPECT_NO_THROW(parceiros::CtrAlteracaoPrecoProduto("000001", 12.5));
        EXPECT_NO_THROW(parceiros::AbreOrdemServicoCliente("00012"));
        EXPECT_NO_THROW(parceiros::CarregaContrato(3));
        EXPECT_NO_THROW(parceiros::ShowJanelaTec("fmAssEquipCli", nullptr));
    }
    // The handler holds avisos by reference, so it is removed before that list goes out of scope.
    siblings::SetMessageHandler(nullptr);
    const QStringList vez{"Módulo Mor3Cep70 não instalado.", "Módulo Mor3Tec70 não instalado.",
                          "Módulo Mor3Tec70 não instalado."};   // the windows: postal code, service orders, equipment
    EXPECT_EQ(avisos, vez + vez);
}

TEST(EntradasParceirosSemPacote, FalhaDaEntradaChegaAQuemChamou)
{
    siblings::Register("Mor3Tec70", "ContratoNovoAutomatico", [](QVariantList&) -> QVariant {
        throw std::runtime_error("contrato recusado");
    });
    EXPECT_THROW(parceiros::ContratoNovoAutomatico("00012", "000345"), std::runtime_error);
    // Reached even when the expectation above fails, since EXPECT_THROW does not end the test.
    siblings::Unregister("Mor3Tec70", "ContratoNovoAutomatico");
}

} // namespace
