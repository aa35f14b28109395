// The upgrade run at connection: a forced run takes every step in its order, the older dated ones first (the
// steps' bodies swapped for recorders); an unforced run on a new database changes nothing and shows nothing.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Passos2017e2018.h"
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {

class ConexaoAtualizacao : public BancoEsquema {
protected:
    void SetUp() override
    {
        BancoEsquema::SetUp();
        guardado = RegistroPassos::Instancia().Salvar();
    }
    void TearDown() override
    {
        RegistroPassos::Instancia().Restaurar(guardado);
        BancoEsquema::TearDown();
    }
    // Every step's body records its name instead of working.
    void Gravadores()
    {
        RegistroPassos& r = RegistroPassos::Instancia();
        r.LimparCorpos();
        for (const Passo& p : std::vector<Passo>(r.Passos()))
            r.Definir(p.nome, [this, nome = p.nome](Esquema&, bool) { rodados << nome; });
    }
    // The steps of the run with their sentinels; the module's own steps that follow them (which bring an older
    // database to a new one's layout and decide inside their bodies) are left out.
    QStringList PassosDaRodada() const { return rodados.mid(0, rodados.indexOf("Atualizacao2018") + 1); }
    RegistroPassos::Copia guardado;
    QStringList rodados;
};

TEST_P(ConexaoAtualizacao, RodadaForcadaTomaCadaPassoNaOrdem)
{
    Gravadores();
    Atualizacao01122003(e(), true);
    const QStringList esperado{
        // only when forced, first
        "Atualizacao24042003", "Atualizacao03092003", "Atualizacao08102003", "Atualizacao17112003",
        "Atualizacao22102003", "Atualizacao31102003", "Atualizacao13112003", "Atualizacao21112003",
        "Atualizacao16082006",
        // the chain
        "Atualizacao09102003", "AtualizacaoDEFAULT", "Atualizacao2012ouMenos", "AtualizacaoDataTRA",
        "AtualizacaoDataAuto", "AtualizacaoDataPat", "AtualizacaoDataCTE", "AtualizacaoDataMDFE",
        "AtualizacaoDataPRO", "AtualizacaoDataTec", "AtualizacaoDataTecCont", "Atualizacao2013", "Atualizacao2014",
        "Atualizacao2015", "Atualizacao2016", "Atualizacao2017",
        // always
        "Atualizacao2018"};
    EXPECT_EQ(PassosDaRodada(), esperado);
    EXPECT_EQ(empresasAbertas, 1);
}

TEST_P(ConexaoAtualizacao, RodadaSemForcaNumBancoEmDiaNaoMudaNada)
{
    const QStringList antes = MetadadosDoModelo();
    avisos.clear();
    Atualizacao01122003(Novo(), false);
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
    EXPECT_EQ(avisos, QStringList());
    EXPECT_EQ(empresasAbertas, 1);
}

TEST_P(ConexaoAtualizacao, PassoDe2018ForcadoAvisaSemMudarNada)
{
    const QStringList antes = MetadadosDoModelo();
    avisos.clear();
    passos1718::Atualizacao2018(Novo(), false);     // its sentinel there: only the trace
    EXPECT_EQ(avisos, QStringList());
    passos1718::Atualizacao2018(Novo(), true);      // forced: the whole body again, each object found in place
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8("Atualização Realizada com sucesso")});
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Dialetos, ConexaoAtualizacao, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
