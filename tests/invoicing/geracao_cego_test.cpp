// The invoice run's checks before it hands an order to a generator, each refusal with its message and nothing
// generated; the predicates over an order's items; the service operation of a customer of another state.
#include "BancoNotaFiscal.h"
#include "platform/db/Errors.h"
#include <QString>

namespace geracao_cego {

class ChecagensDaGeracao : public BancoNotaFiscal {
protected:
    int Notas() { return Conta("select count(*) from ACEM1401"); }
    // The run over the order 00042, answered "Sim" where it asks; the message that stopped it, "" when none.
    QString Recusa()
    {
        tela->Clear();
        Pesquisa("00042");
        tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
        try {
            regras->bbGeraNotaClick();
        } catch (const db::EAbort&) {
            return tela->LastMessage();
        }
        return {};
    }
};

struct CasoRecusa {
    const char* nome;
    const char* empresa;
    const char* linha;   // a statement run before, "" none
    const char* mensagem;
};
class RecusasDaGeracao : public ChecagensDaGeracao, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasDaGeracao, NadaGerado)
{
    const auto& c = GetParam();
    if (*c.empresa)
        Empresa(c.empresa);
    if (*c.linha)
        Executa(c.linha);
    EXPECT_EQ(Recusa(), c.mensagem);
    EXPECT_EQ(Notas(), 0);
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
}
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasDaGeracao,
    ::testing::Values(
        CasoRecusa{"operacao_permitida", "OFCODIGOPERMITIDO = '9'", "",
                   "Sistema está configurado para aceitar somente pedido de venda de operação 9\rOperação abortada!"},
        CasoRecusa{"cliente_bloqueado", "NFBLOQUEIAEMISSAOCLIBLOQ = 'S'",
                   "update AUGC0301 set TIPO_CLIENTE = '3' where CODIGO_CLIENTE = '00001'",
                   "Cliente Bloqueado. Não é possível gerar nota fiscal de venda, verifique o cadastro do mesmo."},
        CasoRecusa{"dividir_local", "NFCONTINUA = 'D'",
                   "update AVEC85IT set LECODIGO = case COD when 1 then 'L1' else 'L2' end where NUMERO_PEDIDO = '00042'",
                   "Pedido deve ser dividido em locais de estoque!"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---- what the run asks of the order's items
TEST_F(ChecagensDaGeracao, PredicadosDosItens)
{
    EXPECT_FALSE(regras->PossuiServico("00042"));
    EXPECT_FALSE(regras->PossuiApenasServico("00042", 3));
    EXPECT_TRUE(regras->PossuiApenasServico("00077", 0));   // no items
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P3'");
    EXPECT_TRUE(regras->PossuiServico("00042"));
    EXPECT_FALSE(regras->PossuiApenasServico("00042", 3));
    Executa("update AVEC85IT set VEITSERVICO = 'S' where NUMERO_PEDIDO = '00042' and COD in (1, 2)");
    EXPECT_TRUE(regras->PossuiApenasServico("00042", 3));
    // substitution: never under an operation of kind "6"
    Executa("update ACEC1101 set TIPO_SUB_TRIB = 'F' where CODIGO = 'P1'");
    EXPECT_TRUE(regras->PossuiSubstituicaoTributaria("00042", "2"));
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (6, '6', 'REMESSA')");
    EXPECT_FALSE(regras->PossuiSubstituicaoTributaria("00042", "6"));
    // immune products count only for a customer with its registration
    Executa("update ACEC1101 set PRIMUNE = 'S' where CODIGO = 'P2'");
    Executa("update AUGC0301 set CLINSCRICAOGP = null where CODIGO_CLIENTE = '00001'");
    EXPECT_FALSE(regras->PossuiProdutoImune("00042", "00001"));
    Executa("update AUGC0301 set CLINSCRICAOGP = '12345' where CODIGO_CLIENTE = '00001'");
    EXPECT_TRUE(regras->PossuiProdutoImune("00042", "00001"));
}

// The service operation, or its alternative for a customer of another state.
TEST_F(ChecagensDaGeracao, OperacaoDeServicoPeloEstado)
{
    Empresa("NFOPERACAOSRV = '7'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCODIGOALTERNATIVO) values (7, '2', 'SERVICO', '8')");
    EXPECT_EQ(regras->NFRetornarOperacaoServicoReferente("7", "00001"), "7");
    Executa("update AUGC0301 set ESTADO = 'RJ' where CODIGO_CLIENTE = '00001'");
    EXPECT_EQ(regras->NFRetornarOperacaoServicoReferente("7", "00001"), "8");
}

} // namespace geracao_cego
