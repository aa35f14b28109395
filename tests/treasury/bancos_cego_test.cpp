// The code help of the bank register's remittance page on a bank record written straight into AUGC0901.
#include "ApoioBancos.h"
#include "platform/db/Query.h"
#include "treasury/uBancoAjuda.h"
#include <gtest/gtest.h>

using namespace apoio_bancos;

namespace {

class BancosCego : public ContasBanco {};

// A Santander number under another bank's slip model: the protest rows test model and number, so the protest
// label shows nothing, while the discount and interest rows test the number alone and show Santander's lists.
TEST_F(BancosCego, AjudaDeInstrucoesPeloNumeroDoBanco)
{
    Insere(Com(BB(), {{"BCNUMERO", "033"}, {"BCCNABLAYOUT", "0"}}));
    db::Query& q = Contas();
    EXPECT_TRUE(banco::AjudaDoCampo(q, "LbCodigoProtestoClick").empty());
    for (const char* rotulo : {"LbCodigoDescontoClick", "LbCodigoJurosClick"}) {
        const auto caixas = banco::AjudaDoCampo(q, rotulo);
        ASSERT_FALSE(caixas.empty()) << rotulo;
        EXPECT_TRUE(caixas[0].texto.startsWith(QString::fromUtf8("Opções do Banco SANTANDER"))) << rotulo << " "
                                                                                               << caixas[0].texto.toStdString();
    }
}

} // namespace
