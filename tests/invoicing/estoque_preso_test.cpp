// A product row another station holds while a document moves its stock: waited for while the other station
// finishes, and otherwise the whole document undone with the product named. Before, the exit and the return's
// invoice kept their lines with the stock never moved, and the return's entry failed at once.
#include "BancoDevolucao.h"
#include "support/OutraEstacao.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"

namespace {

enum class Documento { Saida, NotaDevolucao, EntradaDevolucao };

struct CasoEstoquePreso {
    const char* nome;
    Documento documento;
    const char* produto;   // the row the other station holds
    bool solta;            // it commits 300 ms later, within the wait; else it holds on past it
    double estoque;        // the product's stock afterwards
};

class EstoquePreso : public BancoDevolucao, public ::testing::WithParamInterface<CasoEstoquePreso> {
public:
    void TearDown() override
    {
        os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", 5000);
        BancoDevolucao::TearDown();
    }
    // The document through its command; the message the user reads when it stops ("" when it is stored).
    QString Grava(Documento d)
    {
        switch (d) {
        case Documento::Saida:
            return Gera("00042") ? QString() : tela->MessageTexts().join("|");
        case Documento::NotaDevolucao:
            return GeraEntrada(7) ? QString() : tela->MessageTexts().join("|");
        case Documento::EntradaDevolucao:
            Carrega(7);
            tela->AnswerQuestion("OK", "Entrada no estoque realizada com sucesso!");
            try {
                dev->EntrarMercadoriaEstoque(false);
                return {};
            } catch (const std::exception& e) {
                return TraduzirExcecao(e);   // what the guard shows
            }
        }
        return {};
    }
};

TEST_P(EstoquePreso, EsperaOuDesfazODocumento)
{
    const CasoEstoquePreso& c = GetParam();
    // released, the row is waited for past the release however busy the machine is; held, given up soon
    os::WriteSetting("Software/Drave/Mor3/Estoque\\EsperaTravaProduto", c.solta ? 60000 : 300);
    auto outra = std::make_unique<OutraEstacao>(caminhoBanco);
    outra->Executa(QString("update ACEC1101 set ESTOQUE = ESTOQUE where CODIGO = '%1'").arg(c.produto));
    if (c.solta)
        outra->ConfirmaEm(300);
    const QString aviso = Grava(c.documento);
    outra.reset();
    EXPECT_DOUBLE_EQ(Valor(QString("select ESTOQUE from ACEC1101 where CODIGO = '%1'").arg(c.produto)).toDouble(),
                     c.estoque);
    if (c.solta) {
        EXPECT_EQ(aviso, "");
        EXPECT_GT(Conta("select count(*) from ACEM1401"), 0);
        EXPECT_EQ(Conta("select count(*) from ACEM14IT It where It.COD_CLI <> '00000' and not exists (select 1 from "
                        "ACEM1401 Doc where Doc.DOCUMENTO = It.DOCUMENTO and Doc.SERIE_DOC = It.SERIE)"),
                  0);
    } else {
        EXPECT_TRUE(aviso.contains(QString("O produto código \"%1\" está sendo usado por outro usuário!").arg(c.produto)))
            << aviso.toStdString();
        EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
        EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
    }
    tela->Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EstoquePreso,
    ::testing::Values(CasoEstoquePreso{"saida_espera", Documento::Saida, "P2", true, 48},
                      CasoEstoquePreso{"saida_desfeita", Documento::Saida, "P2", false, 50},
                      CasoEstoquePreso{"nota_devolucao_espera", Documento::NotaDevolucao, "P1", true, 52},
                      CasoEstoquePreso{"nota_devolucao_desfeita", Documento::NotaDevolucao, "P1", false, 50},
                      CasoEstoquePreso{"entrada_devolucao_espera", Documento::EntradaDevolucao, "P2", true, 52},
                      CasoEstoquePreso{"entrada_devolucao_desfeita", Documento::EntradaDevolucao, "P2", false, 50}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
