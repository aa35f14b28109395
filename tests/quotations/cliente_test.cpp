// The customer typed into a quotation header.
#include "BancoOrcamento.h"
#include "platform/os/Protect.h"

namespace {

// Types a customer code into the header query, where the checks under test run inside SetAsString.
// Answers for the scripted screen must therefore be queued before Digita is called.
class Cliente : public BancoOrcamento {
public:
    // A new header; the customer typed into it (refusals propagate).
    void Digita(const QString& codigo, const QString& operacao = {})
    {
        // Loading with an empty number opens the query without naming a quotation. From browse
        // state a new header is inserted; a header already being edited is kept and typed over, so
        // a test that wants a fresh one cancels first.
        if (!O().quOrcamento.Active())
            O().CarregaOrcamento({});
        if (O().quOrcamento.State() == db::DataSetState::dsBrowse) {
            O().quOrcamento.Insert();
            // The operation goes in before the customer, so that the customer's checks find it
            // already filled.
            if (!operacao.isEmpty())
                O().quOrcamento.FieldByName("OPERACAO").SetAsString(operacao);
        }
        O().quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString(codigo);
    }
    QString Campo(const char* nome) { return O().quOrcamento.FieldByName(nome).AsString(); }
};

TEST_F(Cliente, CodigoInexistenteMantemOAnterior)
{
    Digita("00001");
    // The header is still in insert state, so this types over 00001, and the refusal must leave
    // that code in place.
    EXPECT_THROW(Digita("99999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente não encontrado! ");
    EXPECT_EQ(Campo("CODIGO_CLIENTE"), "00001");
}

TEST_F(Cliente, InativoAtivadoOuRecusado)
{
    Executa("update AUGC0301 set TIPO_CLIENTE = '5' where CODIGO_CLIENTE = '00001'");
    tela->AnswerQuestion("Ativar", "INATIVO");
    Digita("00001");
    EXPECT_EQ(Campo("CODIGO_CLIENTE"), "00001");
    // Accepting the question changes the customer's own record: type '5' becomes empty.
    EXPECT_EQ(Valor("select coalesce(TIPO_CLIENTE, '') from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(), "");

    // The first round activated the customer, so the type is set to '5' again, and the cancel lets
    // Digita start a new header.
    O().quOrcamento.Cancel();
    Executa("update AUGC0301 set TIPO_CLIENTE = '5' where CODIGO_CLIENTE = '00001'");
    tela->Clear();
    tela->AnswerQuestion("Não", "INATIVO");
    // Declining aborts without a message, and the field returns to empty, as no earlier code was
    // typed.
    EXPECT_THROW(Digita("00001"), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_EQ(Campo("CODIGO_CLIENTE"), "");
}

TEST_F(Cliente, ChequesDevolvidosRecusam)
{
    // Two cheques of type 'D' are stored, and the refusal must name that count.
    for (const char* cheque : {"1", "2"})
        Executa(QString("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CODIGO_EMITENTE, TIPO_LANCAMENTO) "
                        "values ('001', '1', '%1', '00001', 'D')")
                    .arg(cheque));
    EXPECT_THROW(Digita("00001"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente possui 2 Cheque(s) Devolvido(s). Venda abortada!");
}

TEST_F(Cliente, OperacaoPeloEstadoDoCliente)
{
    Executa("update AUGC0301 set OFCODIGOFORAESTADO = '00006', NATUREZA_OPERACAO = '00005' where CODIGO_CLIENTE = '00001'");
    struct Caso {
        const char* estado;
        const char* operacaoAntes;
        const char* operacao;
    };
    // The company is in RS. A customer in SC takes OFCODIGOFORAESTADO, 00006; one in RS takes
    // NATUREZA_OPERACAO, 00005. In the last case the header already holds 00000, which stays
    // although the customer is in SC.
    for (const Caso& c : {Caso{"SC", "", "00006"}, Caso{"RS", "", "00005"}, Caso{"SC", "00000", "00000"}}) {
        SCOPED_TRACE(std::string(c.estado) + c.operacaoAntes);
        Executa(QString("update AUGC0301 set ESTADO = '%1' where CODIGO_CLIENTE = '00001'").arg(c.estado));
        if (O().quOrcamento.Active())
            O().quOrcamento.Cancel();
        Digita("00001", c.operacaoAntes);
        EXPECT_EQ(Campo("OPERACAO"), c.operacao);
    }
}

// With CLDEFAULT 'T' a customer of type '3' is accepted, but the header takes table 02, 'PAGTO A
// VISTA', instead of the customer's own table 01. Types '6', '7' and 'X' must be accepted without
// an exception as well.
TEST_F(Cliente, BloqueadoComConsumidorPadraoTomaTabelaAVista)
{
    Empresa("CLDEFAULT = 'T'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('01', 'PRAZO 30', 1)");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('02', 'PAGTO A VISTA', 1)");
    Executa("update AUGC0301 set TIPO_CLIENTE = '3', TABELA_VENCIMENTO = '01' where CODIGO_CLIENTE = '00001'");
    Digita("00001");
    EXPECT_EQ(Campo("TABELA_VENCIMENTO"), "02");
    for (const char* tipo : {"6", "7", "X"}) {
        O().quOrcamento.Cancel();
        Executa(QString("update AUGC0301 set TIPO_CLIENTE = '%1' where CODIGO_CLIENTE = '00001'").arg(tipo));
        EXPECT_NO_THROW(Digita("00001")) << tipo;
    }
}

TEST_F(Cliente, OrcamentoEmAbertoCarregadoNoLugar)
{
    Empresa("PVORCAMENTOABERTO = 'S'");
    Revisao("00040", 1);
    tela->AnswerQuestion("Sim", "O cliente possui o orçamento nº 00040 em aberto, deseja abrí-lo? ");
    // Answering yes gives up the new header: the typing ends in EAbort, yet the query is left
    // browsing the open quotation 00040.
    EXPECT_THROW(Digita("00001"), db::EAbort);
    EXPECT_EQ(O().quOrcamento.State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(Campo("NUMERO_PEDIDO"), "00040");
}

TEST_F(Cliente, BloqueadoLiberadoPelaSenhaDeUmVendedor)
{
    Empresa("PVIMPEDIRVENDEDOROP = 'U'");
    Executa("update AUGC0301 set TIPO_CLIENTE = '3' where CODIGO_CLIENTE = '00001'");
    const auto vendedor = [this](const char* fcod, const char* bloqueado, const char* senha) {
        Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSEGBLOQUEADO, FOVENDEDORREGISTRO) "
                        "values ('%1', 'Vendedor %1', 'V', '%2', '%3')")
                    .arg(fcod, bloqueado, os::HashPassword(senha, 1000)));
    };
    // Sellers 00003 and 00005 share the password 4321 but differ in FOSEGBLOQUEADO. The passwords
    // are stored as hashes, not as typed.
    vendedor("00003", "S", "4321");
    vendedor("00004", "S", "9999");
    vendedor("00005", "N", "4321");
    struct Caso {
        const char* senha;
        bool aceito;
    };
    // The accepted password has to come last. The database is kept between cases, so its log row
    // would otherwise be counted in the cases that expect 0. The text with quotes must be refused
    // like any wrong password.
    for (const Caso& c : {Caso{"0000", false}, Caso{"' or '1'='1", false}, Caso{"4321", true}}) {
        SCOPED_TRACE(c.senha);
        if (O().quOrcamento.Active())
            O().quOrcamento.Cancel();
        tela->Clear();
        tela->AnswerQuestion("Sim", "Cliente Bloqueado").AnswerPassword(c.senha);
        if (c.aceito)
            EXPECT_NO_THROW(Digita("00001"));
        else
            EXPECT_THROW(Digita("00001"), db::EAbort);
        dm->ConfirmaRetendo();
        EXPECT_EQ(Conta("ARQLOG", "where ACAO = 'Liberação cliente bloqueado'"), c.aceito ? 1 : 0);
    }
    // The log entry ends in 1 and does not repeat the typed 4321.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Liberação cliente bloqueado'").toString(),
              "Senha do Operador: 1");
}

TEST_F(Cliente, DadosDoClienteNoCabecalho)
{
    Empresa("PVUSUARIOVENDEDOR = 'N'");
    // The city row bears the name of the customer's seeded city, and its FRETEVALOR of 12.5 is
    // expected in the header's AUX1.
    Executa("insert into AUGC1601 (CODIGO, NOME, FRETEVALOR) values ('0001', 'PORTO ALEGRE', 12.5)");
    Executa("update AUGC0301 set CLVENDIDO = 'V', CLTIPOFRETE = '2', CODIGO_REPRESENTACAO = '00009' "
            "where CODIGO_CLIENTE = '00001'");
    Digita("00001");
    EXPECT_EQ(Campo("VENDEDOR_EMPRESA"), "V");
    EXPECT_EQ(Campo("FRETE"), "2");
    EXPECT_EQ(O().quOrcamento.FieldByName("AUX1").AsFloat(), 12.5);
    // With PVUSUARIOVENDEDOR 'N' the seller is the customer's CODIGO_REPRESENTACAO.
    EXPECT_EQ(Campo("CODIGO_VENDEDOR"), "00009");
    EXPECT_EQ(Campo("VECREDITO"), "N");
    EXPECT_EQ(Campo("NOME"), "Cliente Um");
}

} // namespace
