// The return window's rules: the items without quantity removed, the partner found by its tax number (made a
// partner when only the customer exists), the masks, and every item saved again by the location check.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace devolucao_janela_cego {

class JanelaDaDevolucao : public BancoDevolucao {};

TEST_F(JanelaDaDevolucao, ItensSemQuantidadeExcluidos)
{
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 0 where DECODIGO = 7");
    Carrega(7);
    dev->DevItemExcluirSemQuantidade(7, "01");
    EXPECT_EQ(Conta("select count(*) from ADEC01DEIT where DECODIGO = 7"), 0);
}

TEST_F(JanelaDaDevolucao, SoOsSemQuantidadeSaem)
{
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 0 where DECODIGO = 7 and DEITSEQUENCIA = 2");
    Carrega(0);   // another return loaded: the check reopens its own
    dev->DevItemExcluirSemQuantidade(7, "01");
    EXPECT_EQ(Coluna("select PRCODIGO from ADEC01DEIT where DECODIGO = 7"), QStringList{"P1"});
}

TEST_F(JanelaDaDevolucao, MascarasDoDocumento)
{
    EXPECT_EQ(TRegrasDevolucao::MascaraCNPJ("F"), "999.999.999-99;1;_");
    EXPECT_EQ(TRegrasDevolucao::MascaraCNPJ("J"), "99.999.999/9999-99;1;_");
}

// The partner by its tax number: the customer must exist; without a partner record one is made.
TEST_F(JanelaDaDevolucao, ParceiroPeloCNPJ)
{
    Carrega(7);
    dmFiscal()->quDev.Edit();
    EXPECT_THROW(dev->LocalizaCNPJClienteDevolucao("99.999.999/0001-99"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente não cadastrado!");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CGC_CNPJ, ESTADO) values ('00020', 'NOVO CLIENTE', "
            "'11.222.333/0001-44', 'SP')");
    dev->LocalizaCNPJClienteDevolucao("11.222.333/0001-44");
    const QString parceiro = dmFiscal()->quDev.FieldByName("FNCODIGO").AsString();
    EXPECT_FALSE(parceiro.isEmpty());
    EXPECT_NE(parceiro, "00007");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("select count(*) from AUGC0501 where FCOD = '" + parceiro + "'"), 1);   // the partner made
    // a partner with that number: its code
    Executa("update AUGC0501 set FCNPJ_CIC = '55.666.777/0001-88' where FCOD = '00007'");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CGC_CNPJ, ESTADO) values ('00021', 'OUTRO', "
            "'55.666.777/0001-88', 'SP')");
    dev->LocalizaCNPJClienteDevolucao("55.666.777/0001-88");
    EXPECT_EQ(dmFiscal()->quDev.FieldByName("FNCODIGO").AsString(), "00007");
    dmFiscal()->quDev.Cancel();
}

// The location check saves every item again: its rules refuse what they refuse.
TEST_F(JanelaDaDevolucao, VerificacaoRegravaOsItens)
{
    Empresa("NFOBRIGARLOCAL = 'S'");
    Carrega(0);
    EXPECT_THROW(dev->DevItemVerificaLocalizacaoDocumento(7, "01"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe uma localização de estoque válida!");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Executa("update ADEC01DEIT set LECODIGO = 'L1' where DECODIGO = 7");
    Carrega(0);
    EXPECT_NO_THROW(dev->DevItemVerificaLocalizacaoDocumento(7, "01"));
}

} // namespace devolucao_janela_cego
