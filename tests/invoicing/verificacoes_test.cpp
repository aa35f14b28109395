// The checks before a run: the customer's mandatory data and credit, the dates, the conference, the stock
// check of the master user, the immune and service-operation dispatch, and the print after the run.
#include "BancoNotaFiscal.h"
#include "ImpressaoFalsa.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "sales/uServicosVendas.h"

namespace {

using Verificacoes = BancoNotaFiscal;

// One refused customer: empresa and cliente are SQL assignments pasted into update statements, so
// each must be a complete "COLUMN = value". The text in mensagem has to match the last message
// shown to the letter, and nome becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct CasoCliente {
    const char* nome;
    const char* empresa;
    const char* cliente;
    const char* mensagem;
};

class DadosDoCliente : public BancoNotaFiscal, public ::testing::WithParamInterface<CasoCliente> {};

TEST_P(DadosDoCliente, FaltandoNadaEhGravado)
{
    const CasoCliente& c = GetParam();
    Empresa(c.empresa);
    // There is no where clause, so the value reaches the order's customer whatever its code is.
    Executa(QString("update AUGC0301 set ") + c.cliente);
    EXPECT_FALSE(Gera("00042"));
    EXPECT_EQ(tela->LastMessage(), c.mensagem);
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    // IMPRESSO_NF still at 'N' shows that the refusal left the order waiting for its invoice.
    EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    tela->Clear();
}

// Both values are filled in yet refused: '12' is answered as no state registration at all, and a
// CNPJ of zeros in the right layout as no valid CNPJ.
INSTANTIATE_TEST_SUITE_P(Casos, DadosDoCliente, ::testing::Values(
    CasoCliente{"inscricao", "NFIMPEDENULAIE = 'S'", "CLIE = '12'",
                "O sistema está configurado para impedir geração de nota fiscal sem Inscrição Estadual!"},
    CasoCliente{"cnpj", "NFIMPEDENULAIE = 'I'", "CGC_CNPJ = '00.000.000/0000-00'",
                "O sistema está configurado para impedir geração de nota fiscal sem CNPJ válidos"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Verificacoes, DatasDaNota)
{
    QDate emissao, saida;
    // The exit date handed in lies in 2001 and must come back as today. With NFDATAEMISSAO at 'P',
    // the issue date follows the third argument, here yesterday, while the exit date still moves
    // up to today.
    regras->NFCarregaDataEmissaoSaida(emissao, saida, QDate::currentDate(), QDate(2001, 1, 1));
    EXPECT_EQ(saida, QDate::currentDate());
    Empresa("NFDATAEMISSAO = 'P'");
    regras->NFCarregaDataEmissaoSaida(emissao, saida, QDate::currentDate().addDays(-1), QDate(2001, 1, 1));
    EXPECT_EQ(emissao, QDate::currentDate().addDays(-1));
    EXPECT_EQ(saida, QDate::currentDate());
}

TEST_F(Verificacoes, LimiteDeCreditoUltrapassado)
{
    Empresa("CLDEFAULT = 'B'");
    Executa("update AFVC0901 set OFCREDITO = 'S'");
    Executa("update AUGC0301 set LIMITE_CREDITO = 50");
    // The order's 88.99 against a limit of 50 is what overruns the credit.
    Executa("update AVEC8501 set VALOR_TOTAL = 88.99");
    Empresa("PVLIBERACLICRED = 'N'");   // no release by another user's password
    EXPECT_FALSE(Gera("00042"));
    EXPECT_EQ(tela->LastMessage(), "O limite de crédito deste cliente está ultrapassado. Venda Abortada!");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
    // Nothing else changes between the two runs, so this option alone lets the same order over the
    // same limit through.
    Empresa("UGESPECIFICOEMPRESA = 25");
    EXPECT_TRUE(Gera("00042"));
    tela->Clear();
}

TEST_F(Verificacoes, ConferenciaInacabadaBloqueiaSoComSim)
{
    Executa("update AVEC85IT set AUX2 = 0");
    // Written in small letters on purpose: it must block just as 'SIM' does in the next tests,
    // while the 'S' further down must not block.
    Empresa("NFBLOQUEIAEMISSAOCONF = 'sim'");
    Pesquisa("00042");
    tela->AnswerQuestion("Não", "Pedido não finalizou a conferência");
    EXPECT_THROW(regras->GerarNotaFiscal(false), db::EAbort);
    // No answer left over proves that the question was really asked, and that the abort came from
    // its "Não".
    EXPECT_EQ(tela->Pending(), 0);
    tela->Clear();
    Empresa("NFBLOQUEIAEMISSAOCONF = 'S'");
    EXPECT_TRUE(Gera("00042"));
    tela->Clear();
}

TEST_F(Verificacoes, ConferenciaLiberadaPorUsuarioComPermissao)
{
    Executa("update AVEC85IT set AUX2 = 0");
    Empresa("NFBLOQUEIAEMISSAOCONF = 'SIM'");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, NFBLOQUEIAEMISSAOCONF, USERSENHA1) values (77, 'MARIA', 'S', '" +
            os::HashPassword("segredo", 1000) + "')");
    Pesquisa("00042");
    // The answers are queued in the order the run asks for them: the conference, the login that
    // releases it, then the generation itself.
    tela->AnswerQuestion("Sim", "Pedido não finalizou a conferência").AnswerLogin("MARIA", "segredo");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal");
    regras->bbGeraNotaClick();
    // The release is recorded once for the order, although the run writes two invoices.
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Liberou geração da nota sem conferência para: '"),
              1);
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
}

TEST_F(Verificacoes, ConferenciaComSenhaErradaNaoGera)
{
    Executa("update AVEC85IT set AUX2 = 0");
    Empresa("NFBLOQUEIAEMISSAOCONF = 'SIM'");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, NFBLOQUEIAEMISSAOCONF, USERSENHA1) values (77, 'MARIA', 'S', '" +
            os::HashPassword("segredo", 1000) + "')");
    Pesquisa("00042");
    tela->AnswerQuestion("Sim", "Pedido não finalizou a conferência").AnswerLogin("MARIA", "errada");
    EXPECT_THROW(regras->GerarNotaFiscal(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Usuário não encontrado ou sem permissão para continuar a operação!");
    // The first answer was used up by the wrong password, so the question is scripted again. A
    // cancelled login ends in a different message from a refused one.
    tela->AnswerQuestion("Sim", "Pedido não finalizou a conferência");
    tela->Cancel(ui::PromptKind::Login);
    EXPECT_THROW(regras->GerarNotaFiscal(false), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação Abortada: Senha Incorreta!");
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
    tela->Clear();
}

TEST_F(Verificacoes, ImuneSemInscricaoGPNaoSeparaANota)
{
    Empresa("NFIMUNE = 'S'");
    Executa("update ACEC1101 set PRIMUNE = 'S' where CODIGO = 'P1'");
    // The option and the product's flag are not enough: the answer turns true only once the
    // customer has a CLINSCRICAOGP.
    EXPECT_FALSE(regras->PossuiProdutoImune("00042", "00001"));
    Executa("update AUGC0301 set CLINSCRICAOGP = '123'");
    EXPECT_TRUE(regras->PossuiProdutoImune("00042", "00001"));
}

TEST_F(Verificacoes, PedidoSoDeServicosVaiParaAOperacaoDeServico)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCODIGOALTERNATIVO) values (50, '2', 'SERVIÇO', '51')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (51, '2', 'SERVIÇO FORA')");
    Empresa("NFOPERACAOSRV = '50'");
    Produto("S1");
    // The '7' makes S1 a service, so order 00045 holds nothing but services and its invoice takes
    // operation 50 from NFOPERACAOSRV.
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'S1'");
    Pedido("00045");
    Item("00045", 1, "S1", 1, 20.00);
    ASSERT_TRUE(Gera("00045"));
    EXPECT_EQ(Valor("select OPERACAO_DOC from ACEM1401").toInt(), 50);
    EXPECT_EQ(regras->NFRetornarOperacaoServicoReferente("50", "00001"), "50");
    // Only the customer's state changes here, so the 51 comes from the OFCODIGOALTERNATIVO of
    // operation 50.
    Executa("update AUGC0301 set ESTADO = 'RJ'");
    EXPECT_EQ(regras->NFRetornarOperacaoServicoReferente("50", "00001"), "51");
}

TEST_F(Verificacoes, ImpressaoDiretaUmaVezPorPedido)
{
    FabricasFalsas f;
    Empresa("NFIMPRESSAO = 'D'");
    ASSERT_TRUE(Gera("00042"));
    // The total alone would also be two if the first invoice were printed twice and the second
    // skipped, hence the second check on the first invoice's own key.
    EXPECT_EQ(f.log.count("imprime"), 2);   // each invoice of the order once
    EXPECT_EQ(f.log.count("01 000001 01 2 00001"), 1);
}

TEST_F(Verificacoes, UsuarioMestreNaoConfereEstoque)
{
    Empresa("NFCONFEREESTOQUE = 'E'");
    Executa("update ACEC1101 set ESTOQUE = 0");
    // IbUserName outlives the test, so it is put back afterwards. The check in between is an
    // EXPECT, since an ASSERT that failed would return before the restore.
    const QString usuario = IbUserName;
    IbUserName = NomeUsuarioMestre();
    EXPECT_TRUE(Gera("00042"));
    IbUserName = usuario;
    tela->Clear();
}

TEST_F(Verificacoes, ClienteDeConsumidorNaoRecebeNota)
{
    // The refusal rests on the order's operation: with only 7 permitted, order 00042 is turned
    // away and the message names the permitted code.
    Empresa("OFCODIGOPERMITIDO = '7'");
    EXPECT_FALSE(Gera("00042"));
    EXPECT_EQ(tela->LastMessage(), "Sistema está configurado para aceitar somente pedido de venda de operação 7\rOperação abortada!");
    tela->Clear();
}

} // namespace
