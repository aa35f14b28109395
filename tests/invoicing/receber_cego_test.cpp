// Around an invoice's creation: the customer's mandatory data, the issue and exit dates, the payment terms that
// give no receivables, and the complementary receivables moved to the invoice's branch.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>

namespace receber_cego {

// Runs the invoice rules against the fixture's database after changing company settings and
// customer data by SQL. The refusals call one check directly, without a run, and read the last
// message left on tela. The branch test instead plants two receivables, generates order 00042 and
// reads back where each one ended up.
class CabecalhoEReceber : public BancoNotaFiscal {};

struct CasoObrigatorio {
    const char* nome;
    const char* empresa;
    const char* cliente;
    const char* mensagem;
};
class DadosObrigatorios : public CabecalhoEReceber, public ::testing::WithParamInterface<CasoObrigatorio> {};

TEST_P(DadosObrigatorios, RecusamANota)
{
    const auto& c = GetParam();
    Empresa(c.empresa);
    // c.cliente is spliced in whole as the set clause, so one case can change several columns of
    // customer 00001, as sem_ie does.
    Executa(QString("update AUGC0301 set %1 where CODIGO_CLIENTE = '00001'").arg(c.cliente));
    EXPECT_THROW(regras->NFCarregaDadosObrigatoriosCliente("00001", "00042"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), c.mensagem);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, DadosObrigatorios,
    ::testing::Values(
        CasoObrigatorio{"sem_ie", "NFIMPEDENULAIE = 'S'", "CLIE = 'AB', PESSOA_FISICAOUJURIDICA = 'J'",
                        "O sistema está configurado para impedir geração de nota fiscal sem Inscrição Estadual!"},
        CasoObrigatorio{"sem_cnpj_ou_endereco", "UGCNPJOBRIGATORIO = 'I'", "CGC_CNPJ = null",
                        "O sistema está configurado para impedir geração de nota fiscal sem cnpj ou endereço válidos"},
        CasoObrigatorio{"cnpj_zerado", "NFIMPEDENULAIE = 'I'", "CGC_CNPJ = '00.000.000/0000-00'",
                        "O sistema está configurado para impedir geração de nota fiscal sem CNPJ válidos"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CabecalhoEReceber, ComplementarVaiParaAFilialDaNota)
{
    // Both titles start in branch 02 under the same document number. The first, of series F, must
    // end in 01, the invoice's branch; the second shows that the move leaves other series alone.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, VALOR_DOCUMENTO) "
            "values ('00001', 'D00042', 1, '02', 'F', 10)");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CRSERIE, VALOR_DOCUMENTO) "
            "values ('00001', 'D00042', 2, '02', '01', 10)");
    ASSERT_TRUE(Gera("00042"));   // the run's first after-step
    EXPECT_EQ(Valor("select CODIGO_FILIAL from ACRC5001 where SEQUENCIA = 1").toString(), "01");
    EXPECT_EQ(Valor("select CODIGO_FILIAL from ACRC5001 where SEQUENCIA = 2").toString(), "02");   // not series "F"
}

} // namespace receber_cego
