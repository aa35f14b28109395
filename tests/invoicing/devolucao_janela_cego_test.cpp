// The return window's rules: the items without quantity removed, the partner found by its tax number (made a
// partner when only the customer exists), the masks, and every item saved again by the location check.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace devolucao_janela_cego {

class JanelaDaDevolucao : public BancoDevolucao {};

TEST_F(JanelaDaDevolucao, MascarasDoDocumento)
{
    EXPECT_EQ(TRegrasDevolucao::MascaraCNPJ("F"), "999.999.999-99;1;_");
    EXPECT_EQ(TRegrasDevolucao::MascaraCNPJ("J"), "99.999.999/9999-99;1;_");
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
