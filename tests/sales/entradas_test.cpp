// The sibling packages' entries of the sales order: a recorder sees each call with its arguments in order,
// and while the packages are missing the stand-in answers and the caller goes on.
#include "BancoVendas.h"
#include "platform/siblings/Siblings.h"
#include "sales/uEntradasVendas.h"
#include "sales/uServicosVendas.h"
#include "platform/db/Errors.h"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>

namespace {

QVariantList ArgumentosDe(const vendas::EntradaPacote& e)
{
    QVariantList a;
    for (const QString& nome : e.argumentos)
        a << nome;   // each argument carries its own name, so the order can be checked
    return a;
}

TEST(EntradasVendas, CadaEntradaComSeusArgumentosEmOrdem)
{
    siblings::Recorder gravador;
    for (const vendas::EntradaPacote& e : vendas::EntradasPacotes()) {
        gravador.Clear();
        gravador.AnswerWith(e.pacote, e.entrada, {});   // the module's own copies would open their windows
        QVariantList a = ArgumentosDe(e);
        vendas::ChamaEntrada(e.entrada, a);
        ASSERT_EQ(gravador.Calls().size(), 1) << e.entrada;
        EXPECT_EQ(gravador.Calls()[0].package, QString(e.pacote));
        EXPECT_EQ(gravador.Calls()[0].args, ArgumentosDe(e)) << e.entrada;
    }
}

TEST(EntradasVendas, SemPacoteOChamadorSegue)
{
    siblings::UnregisterAll();
    QString aviso;
    siblings::SetMessageHandler([&aviso](const QString& t) { aviso = t; });
    for (const vendas::EntradaPacote& e : vendas::EntradasPacotes()) {
        QVariantList a = ArgumentosDe(e);
        EXPECT_NO_THROW(vendas::ChamaEntrada(e.entrada, a)) << e.entrada;
    }
    siblings::SetMessageHandler(nullptr);
}

TEST(EntradasVendas, ArgumentosEmNumeroErradoSaoUmaFalhaDoChamador)
{
    EXPECT_THROW(vendas::ChamaEntrada("OPInserirNumeroSerie", QVariantList{"1"}), std::invalid_argument);
    EXPECT_THROW(vendas::ChamaEntrada("NaoExiste", QVariantList{}), std::invalid_argument);
}

TEST_F(BancoVendas, RotinaAusenteAvisaEAborta)
{
    const auto antigo = ServicosVendas().RelatorioPve15;
    ServicosVendas().RelatorioPve15 = nullptr;   // as without the sales report centre
    EXPECT_THROW(ChamaServicoVendas(ServicosVendas().RelatorioPve15, "RelatorioPve15", QString("00001")), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Rotina não disponível neste módulo: RelatorioPve15"));
    QString visto;
    ServicosVendas().RelatorioPve15 = [&visto](const QString& pedido) { visto = pedido; };
    ChamaServicoVendas(ServicosVendas().RelatorioPve15, "RelatorioPve15", QString("00002"));
    EXPECT_EQ(visto, "00002");
    ServicosVendas().RelatorioPve15 = antigo;
}

} // namespace
