// Receivable titles checked from a clerk's and a caller's side: the record's shown codes and balance, its save
// and delete rules and their routines, partial payments and the reopen of a balance, receipts, the credit limit
// and overdue days, the accounting entry and the bonus, and what returns and reversals do to the titles.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "finance/uLimiteCredito.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

QDateTime DiaTitulo(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class ConferenciaTitulos : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("CROPCAO = 'N', CBLOTEDIARIO = 'N', UGESPECIFICOEMPRESA = 0, UGEMISSAOVENCIMENTO = 'N', "
                "CROBRIGACHEQUE = 'N', CRCOBRACARTORIO = 'N', CXPREVISAOCONTACAD = 'N', UGVERVALORDESDOBRE = 'N', "
                "CRCONTACORRENTE = 'N', CRDESDOBRASEMCENTAVO = 'P', PRAPLICACAO = 'N', ATIMOBILIARIA = 'N', "
                "CXBAIXAGRAVAOBS = 'N', CLMOSTRACREDITO = 'N', CRDEVOLUCAOAUTO = 'N', DVVERITEM = 'N', "
                "PVUNIRSOMAR = 'N', CLDEFAULT = 'N', PVLIBERACLICRED = 'Não', NFCE = 'N', "
                "SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    }
    db::Query& R() { return F().quReceber; }
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    QVariant Col(const QString& coluna, const QString& documento, int sequencia)
    {
        Confirma();
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA = %3")
                         .arg(coluna, documento)
                         .arg(sequencia));
    }
    // An open title; the columns of `extra` take the place of the defaults they name.
    void Aberto(const QString& documento, int sequencia, double valor, const QString& extra = {})
    {
        QStringList colunas = {QString("VALOR_DOCUMENTO = %1").arg(valor, 0, 'f', 2), "VALOR_PAGO = 0",
                               "VALOR_DESCONTO = 0", "VALOR_DEVOLUCAO = 0", "VALOR_JUROS = 0",
                               "SITUACAO_DOCUMENTO = ' '", "DATA_EMISSAO = '2024-01-10'",
                               "DATA_VENCIMENTO = '2024-02-10'", "TIPO_DOCUMENTO = '2'", "NUMERO_DO_BANCO = '001'"};
        const QString outras = extra.toUpper();
        for (auto i = colunas.begin(); i != colunas.end();)
            if (outras.contains(QRegularExpression("(^|[ ,])" + i->section(' ', 0, 0) + " =")))
                i = colunas.erase(i);
            else
                ++i;
        if (!extra.isEmpty())
            colunas << extra;
        Titulo("00001", documento, sequencia, "01", colunas.join(", "));
    }
    void Abre(const QString& documento, int sequencia = 0)
    {
        F().CarregaParcelasReceber("00001", documento,
                                   sequencia > 0 ? QString(" and Rec.sequencia = %1").arg(sequencia) : QString());
    }
    bool Grava()
    {
        try {
            R().Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // A new title typed in quReceber up to the save.
    void Novo(const QString& documento, double valor)
    {
        Abre(documento);
        R().Insert();
        R().FieldByName("NUMERO_DOCUMENTO").SetText(documento);
        R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
        R().FieldByName("VALOR_DOCUMENTO").SetAsFloat(valor);
        R().FieldByName("DATA_VENCIMENTO").SetAsDateTime(DiaTitulo(2024, 3, 1));
    }
};

// ---------------------------------------------------------------- the record

TEST_F(ConferenciaTitulos, CodigosMostradosESaldo)
{
    Aberto("000010", 1, 100.00, "VALOR_PAGO = 30, VALOR_DESCONTO = 5, VALOR_DEVOLUCAO = 10, VALOR_JUROS = 2, "
                                "CRVALORDESPESA = 1.5, DATA_EMISSAO = '2024-01-01', DATA_VENCIMENTO = '2024-01-31'");
    Abre("000010");
    EXPECT_NEAR(R().FieldByName("CalcSaldo").AsFloat(), 58.50, 1e-9);   // 100 - 30 - 5 - 10 + 2 + 1.5
    EXPECT_EQ(R().FieldByName("Dias").AsInteger(), 30);
    struct Caso { const char* campo; const char* valor; const char* mostrado; };
    const Caso casos[] = {
        {"TIPO_DOCUMENTO", "2 ", "2 - Duplicata/Boleto"}, {"TIPO_DOCUMENTO", "CR", "CR - Crédito"},
        {"TIPO_DOCUMENTO", "XY", "XY"}, {"TIPO_DOCUMENTO", "O", "O - Bônus"},
        {"SITUACAO_DOCUMENTO", "", "   - Aberta"}, {"SITUACAO_DOCUMENTO", " ", "   - Aberta"},
        {"SITUACAO_DOCUMENTO", "*", "*  -  Paga"}, {"SITUACAO_DOCUMENTO", "V", "V - Provisão"},
        {"CRBORDEROTIPO", "S", "Simples"}, {"CRBORDEROTIPO", "X", "Nenhum"},
        {"CRIMPRESSODUPLICATA", "S", "Sim"}, {"CRIMPRESSODUPLICATA", "X", ""},
        {"CRPREMIO", "X", "X"},
    };
    R().Edit();
    for (const Caso& c : casos) {
        R().FieldByName(c.campo).SetAsString(c.valor);
        EXPECT_EQ(R().FieldByName(c.campo).DisplayText(), c.mostrado) << c.campo << " '" << c.valor << "'";
    }
    R().FieldByName("CRBORDEROTIPO").SetText("Descontado");
    EXPECT_EQ(R().FieldByName("CRBORDEROTIPO").AsString(), "D");
    R().Cancel();
    // expenses left out under CXESTORNO "D"
    Empresa("CXESTORNO = 'D'");
    Abre("000010");
    EXPECT_NEAR(R().FieldByName("CalcSaldo").AsFloat(), 57.00, 1e-9);
}

TEST_F(ConferenciaTitulos, CarregaPeloPedidoSoComCROPCAOC)
{
    Aberto("000011", 1, 10, "PEDIDO = 'PV7'");
    Aberto("000012", 1, 20, "PEDIDO = 'PV7'");
    F().CarregaParcelasReceber("00001", "000011", {}, "PV7");
    EXPECT_EQ(R().RecordCount(), 1);
    Empresa("CROPCAO = 'C'");
    F().CarregaParcelasReceber("00001", "000011", {}, "PV7");
    EXPECT_EQ(R().RecordCount(), 2);
}

// ---------------------------------------------------------------- the rules

TEST_F(ConferenciaTitulos, NovoTituloDefaultsNumeroESequencia)
{
    Aberto("000012", 1, 10);
    Aberto("000012", 2, 10);
    Abre("000012");
    R().Insert();
    EXPECT_EQ(R().FieldByName("TIPO_DOCUMENTO").AsString().trimmed(), "2");
    EXPECT_EQ(R().FieldByName("SITUACAO_DOCUMENTO").AsString(), " ");
    EXPECT_EQ(R().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(R().FieldByName("DATA10").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(R().FieldByName("NUMERO_DO_BANCO").AsString(), "001");
    EXPECT_EQ(R().FieldByName("CODIGO_FILIAL").AsString(), "01");
    EXPECT_EQ(R().FieldByName("CRNOSSONUMERO").AsString(), "0");
    EXPECT_EQ(R().FieldByName("VALOR_DOCUMENTO").AsFloat(), 0.0);
    R().FieldByName("NUMERO_DOCUMENTO").SetText("12");
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "000012");
    R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(R().FieldByName("NOME").AsString(), "Comercial Norte Ltda");
    EXPECT_EQ(R().FieldByName("SEQUENCIA").AsInteger(), 3);
    EXPECT_THROW(R().FieldByName("NUMERO_DOCUMENTO").SetText("12A"), db::EAbort);
    EXPECT_TRUE(Mostrou("Número do Documento Inválido. Documento deve ser um número inteiro"));
    EXPECT_THROW(R().FieldByName("NUMERO_DOCUMENTO").SetText(""), db::EAbort);
    EXPECT_TRUE(Mostrou("Número do Documento Obrigatório"));
    EXPECT_THROW(R().FieldByName("CODIGO_CLIENTE").SetAsString(""), db::EAbort);
    EXPECT_TRUE(Mostrou("Cliente Inválido"));
    R().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaTitulos, GravacaoRecusasEArredondamento)
{
    Aberto("000013", 1, 10);
    // value 0
    Novo("000014", 0);
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Valor do Documento 000014 Inválido"));
    R().Cancel();
    // duplicate key on insert
    Novo("000013", 5);
    R().FieldByName("SEQUENCIA").SetAsInteger(1);
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Documento/Sequencia à Receber já cadastrado. Gravação abortada, para continuar selecione "
                        "outro Documento ou Sequencia e tente novamente."));
    R().Cancel();
    // issue after due: saved unless UGEMISSAOVENCIMENTO "S"
    Novo("000015", 10.127);
    R().FieldByName("DATA_EMISSAO").SetAsDateTime(DiaTitulo(2024, 3, 5));
    EXPECT_TRUE(Grava());
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000015", 1).toDouble(), 10.13, 1e-9);
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000015", 1).toDateTime().date(), QDate(2024, 3, 1));
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Dcto.À Receber: 000015/1' and TABELA = "
                    "'ACRC5001'").toInt(), 1);
    Empresa("UGEMISSAOVENCIMENTO = 'S'");
    tela->Clear();
    Novo("000016", 10);
    R().FieldByName("DATA_EMISSAO").SetAsDateTime(DiaTitulo(2024, 3, 5));
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Não é permitido inserir contas com vencimento maior que emissão"));
    R().Cancel();
    // CROPCAO "2": stored as typed
    Empresa("UGEMISSAOVENCIMENTO = 'N', CROPCAO = '2'");
    Novo("000017", 10.127);
    EXPECT_TRUE(Grava());
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000017", 1).toDouble(), 10.127, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, PagoLancadoNoCaixaELiberacaoDoUsuario)
{
    Aberto("000020", 1, 100, "SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    Movimento("000010", 1, "000200", "2024-03-01", 100, 0, "01",
              "NUMERO_DOCUMENTO = '000020', CLFOCODIGO = '00001', CRSEQUENCIA = 1");
    Abre("000020");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("a");
    tela->AnswerPassword("errada");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Operação Abortada: Senha Incorreta!"));
    tela->AnswerPassword("segredo");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(Col("OBSERVACAO", "000020", 1).toString(), "a");
    // a paid title without a cash movement: CROPCAO empty saves without a prompt, "P" asks the user release
    Aberto("000021", 1, 100, "SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    tela->Clear();
    Abre("000021");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("b");
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(tela->History().isEmpty());
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACR) values (1, 'DORA', '" +
            os::HashPassword("d4") + "', 'S')");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACR) values (2, 'EVA', '" +
            os::HashPassword("e5") + "', 'N')");
    Empresa("CROPCAO = 'P'");
    IbUserName = "ANA";
    Abre("000021");
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("c");
    tela->AnswerLogin("EVA", "e5");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Usuário não encontrado ou sem permissão para continuar a operação!"));
    tela->Cancel(ui::PromptKind::Login);
    EXPECT_FALSE(Grava());
    tela->AnswerLogin("DORA", "d4");
    EXPECT_TRUE(Grava());
    EXPECT_GE(Valor("select count(*) from ARQLOG where USUARIO = 'DORA' and ACAO = "
                    "'Liberou alteração do contas a receber para: ANA'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, NossoNumeroRepetidoNoMesmoBanco)
{
    Aberto("000030", 1, 10, "CRNOSSONUMERO = '123'");
    Aberto("000031", 1, 10, "CRNOSSONUMERO = '0'");
    Aberto("000032", 1, 10);
    Abre("000032");
    R().Edit();
    R().FieldByName("CRNOSSONUMERO").SetText("123");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Nosso número 123 já cadastrado para esse banco. Operação Abortada!"));
    R().FieldByName("CRNOSSONUMERO").SetText("0");   // "0" is never checked
    EXPECT_TRUE(Grava());
    EXPECT_THROW(R().FieldByName("CRNOSSONUMERO").SetText("abc"), db::EAbort);
    EXPECT_TRUE(Mostrou("Valor informado para nosso númeor não trata-se de um número."));
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ExclusaoComMovimentoRecusadaELevaPrevisoes)
{
    Aberto("000040", 1, 10);
    Movimento("000010", 1, "000200", "2024-03-01", 5, 0, "01",
              "NUMERO_DOCUMENTO = '000040', CLFOCODIGO = '00001', CRSEQUENCIA = 1");
    Abre("000040");
    EXPECT_THROW(R().Delete(), db::EAbort);
    EXPECT_TRUE(Mostrou("Não foi possível excluir Contas à Receber. O documento já foi lançado no Fluxo de Caixa."));
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000040'").toInt(), 1);
    Aberto("000041", 1, 10);
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, XPVALOR) "
            "values (1, 'R', '00001', '000041', '01', 1, 10)");
    Abre("000041");
    R().Delete();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000041'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Dcto. à Receber'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ContratoViraProvisaoEmVezDeExcluir)
{
    Aberto("000042", 1, 10, "CRORIGEM = 'C', AOCODIGO = 5, DATA_VENCIMENTO = '2024-04-15', VALOR_PAGO = 3");
    Abre("000042");
    tela->AnswerQuestion("Sim", "Documento refere-se a um contrato de assistência técnica. Deseja transformar em "
                                "previsão?");
    EXPECT_THROW(R().Delete(), db::EAbort);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000042'").toInt(), 0);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "150424", 1).toString(), "V");
    EXPECT_NEAR(Col("VALOR_PAGO", "150424", 1).toDouble(), 0.0, 1e-9);
}

TEST_F(ConferenciaTitulos, DespesaDeCartorio)
{
    Empresa("CRCOBRACARTORIO = 'S'");
    Aberto("000050", 1, 1000.00);
    Abre("000050");
    R().Edit();
    R().FieldByName("TIPO_DOCUMENTO").SetAsString("CT");
    R().FieldByName("DATA_PAGAMENTO").SetAsDateTime(DiaTitulo(2024, 3, 1));
    tela->AnswerQuestion("Sim", "Deseja emitir conta das despesas de cobrança em cartório?")
        .AnswerDate(QDate(2024, 4, 1))
        .AnswerNumber(10)
        .AnswerNumber(1)
        .AnswerNumber(15);
    EXPECT_TRUE(Grava());
    // 1,000.00 x 1 % x 10 days + 15.00
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000050", 2).toDouble(), 115.00, 1e-9);
    EXPECT_EQ(Col("OBSERVACAO", "000050", 2).toString(), "Despesa Com Cartório");
    EXPECT_EQ(Col("DATA_VENCIMENTO", "000050", 2).toDateTime().date(), QDate(2024, 4, 1));
    EXPECT_EQ(Col("CRCARTORIOSEQUENCIA", "000050", 1).toInt(), 2);
    EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!\rSequência: 2"));
    tela->Clear();
}

TEST_F(ConferenciaTitulos, MovimentoDoTituloPagoAcompanhaOValor)
{
    Movimento("000010", 1, "000200", "2024-03-01", 100, 0, "01", "LANCAMENTO = 2");
    Movimento("000200", 2, "000010", "2024-03-01", 100, 0, "01", "LANCAMENTO = 1");
    tela->AnswerQuestion("Sim", "Conta possui um lançamento de caixa, deseja atualizar seu valor?");
    F().CXMovAtualizaValorPelaContaReceber(1, 80);
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTROLE = 1").toDouble(), 80.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTROLE = 2").toDouble(), 80.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_SAIDA from ACXM9201 where CONTROLE = 2").toDouble(), 0.0, 1e-9);
    // no such movement: nothing asked
    F().CXMovAtualizaValorPelaContaReceber(99, 80);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConferenciaTitulos, SituacaoAposBaixaTipoPelaOperacaoEJuros)
{
    struct Caso { double pago; double valor; const char* situacao; };
    const Caso casos[] = {{40, 100, "P"}, {100, 100, "*"}, {0, 100, " "}};
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00006%1").arg(++n);
        Aberto(doc, 1, c.valor, QString("VALOR_PAGO = %1, SITUACAO_DOCUMENTO = 'X'").arg(c.pago));
        F().AtualizaSituacaoContasReceberPagar(doc, "00001", "01", {}, 1);
        EXPECT_EQ(Col("SITUACAO_DOCUMENTO", doc, 1).toString(), c.situacao) << c.pago;
    }
    // the payable side
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JURO) "
            "values ('00007', '1', 'NP1', '01', '01', ' ', 'D', '2024-03-01', 100, 100, 0, 0, 0)");
    F().AtualizaSituacaoContasReceberPagar("NP1", "00007", "01", "01", 0);
    Confirma();
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP1'").toString(), "*");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (601, '1')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (604, '4')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (607, '7')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (603, '3')");
    EXPECT_EQ(F().CRRetornaTipoPelaOperacao("601", "2"), "7");
    EXPECT_EQ(F().CRRetornaTipoPelaOperacao("604", "2"), "4");
    EXPECT_EQ(F().CRRetornaTipoPelaOperacao("607", "2"), "8");
    EXPECT_EQ(F().CRRetornaTipoPelaOperacao("603", "5"), "5");
    // 1000 x 1.01^2 - 1000 = 20.10
    EXPECT_NEAR(F().CalculaJurosCompostoDiario(1000, 0.01, 2), 20.10, 1e-9);
    EXPECT_EQ(F().CalculaJurosCompostoDiario(1000, 0.01, 0), 0.0);
}

// ---------------------------------------------------------------- partial payments and the reopen

TEST_F(ConferenciaTitulos, ReparcelasNasVagasDoTitulo)
{
    Aberto("000070", 1, 300.00, "PAG1 = 100, PAG2 = 100, VALOR_PAGO = 200, SITUACAO_DOCUMENTO = 'P'");
    F().CaixaReparcelaConta(50, "00001", "000070", "1", "R", DiaTitulo(2024, 3, 5), false, "Receb. balcão", {}, true);
    EXPECT_NEAR(Col("PAG3", "000070", 1).toDouble(), 50.0, 1e-9);
    EXPECT_NEAR(Col("VALOR_PAGO", "000070", 1).toDouble(), 250.0, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000070", 1).toString(), "P");
    EXPECT_EQ(Col("OBS3", "000070", 1).toString(), "Reparcelado pelo Fluxo de Caixa");
    EXPECT_EQ(Col("DATA3", "000070", 1).toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(Col("DATA_PAGAMENTO", "000070", 1).toDateTime().date(), QDate(2024, 3, 5));
    // an undo takes the next slot with its negative amount
    F().CaixaReparcelaConta(-30, "00001", "000070", "1", "R", DiaTitulo(2024, 3, 6), false, "Estorno", {}, false);
    EXPECT_NEAR(Col("PAG4", "000070", 1).toDouble(), -30.0, 1e-9);
    EXPECT_NEAR(Col("VALOR_PAGO", "000070", 1).toDouble(), 220.0, 1e-9);
    // the history under "H", the remark over it
    Empresa("CXBAIXAGRAVAOBS = 'H'");
    F().CaixaReparcelaConta(30, "00001", "000070", "1", "R", DiaTitulo(2024, 3, 7), false, "Receb. banco", {}, false);
    EXPECT_EQ(Col("OBS5", "000070", 1).toString(), "Receb. banco");
    F().CaixaReparcelaConta(50, "00001", "000070", "1", "R", DiaTitulo(2024, 3, 8), false, "Receb. banco",
                            "Lançamento para Acerto de Saldo", false);
    EXPECT_EQ(Col("OBS6", "000070", 1).toString(), "Lançamento para Acerto de Saldo");
    EXPECT_NEAR(Col("VALOR_PAGO", "000070", 1).toDouble(), 300.0, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000070", 1).toString(), "*");
}

TEST_F(ConferenciaTitulos, ReparcelaDoPagarESaldoReaberto)
{
    Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, LOCAL, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO, "
            "SITUACAO, TIPO_DCTO, DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, "
            "VALOR_JURO, VALOR_PARCIAL1, DATA_PARCIAL1) values ('00007', '1', 'NP2', '01', '01', ' ', 'D', "
            "'2024-01-10', '2024-03-01', 100, 20, 0, 0, 0, 20, '2024-02-01')");
    F().CaixaReparcelaConta(30, "00007", "NP2", "01", "P", DiaTitulo(2024, 3, 5), false, {}, {}, false);
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_PARCIAL2 from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toDouble(), 30.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_PAGO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toDouble(), 50.0, 1e-9);
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2'").toString(), "P");
    // the reopen of the payable's balance: 50.00 in sequence 2, the old one paid at 50.00
    F().CarregaParcelasPagar("00007", "NP2", {}, {});
    F().CPPagarReparcelaReabrir();
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '2'")
                    .toDouble(), 50.0, 1e-9);
    EXPECT_EQ(Valor("select OBSERVACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '2'")
                  .toString(), " 01");
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '01'")
                    .toDouble(), 50.0, 1e-9);
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where NUMERO_DOCUMENTO = 'NP2' and SEQUENCIA_DOCUMENTO = '01'")
                  .toString(), "*");
    // the receivable: 1,000.00, 400.00 paid, 10.00 expenses: a title of 610.00
    Aberto("000071", 1, 1000.00, "VALOR_PAGO = 400, PAG1 = 400, CRVALORDESPESA = 10, SITUACAO_DOCUMENTO = 'P', "
                                 "OBSERVACAO = 'orig'");
    Abre("000071");
    F().CRPagarReparcelaReabrir();
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000071", 2).toDouble(), 610.00, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000071", 2).toString(), " ");
    EXPECT_EQ(Col("DATA_VENCIMENTO", "000071", 2).toDateTime().date(), QDate(2024, 2, 10));
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000071", 1).toDouble(), 400.00, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000071", 1).toString(), "*");
    // a paid title: nothing
    Abre("000071", 1);
    F().CRPagarReparcelaReabrir();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000071'").toInt(), 2);
}

TEST_F(ConferenciaTitulos, NonaReparcelaOfereceNovaParcela)
{
    Empresa("CXESTORNO = 'R'");
    Aberto("000072", 1, 1000.00, "PAG1 = 10, PAG2 = 10, PAG3 = 10, PAG4 = 10, PAG5 = 10, PAG6 = 10, PAG7 = 10, "
                                 "PAG8 = 10, VALOR_PAGO = 80, SITUACAO_DOCUMENTO = 'P'");
    tela->AnswerQuestion("Sim", "Conta a Receber está em seu 9º reparcelamento. Deseja inserir nova parcela para "
                                "continuar pagamento?");
    F().CaixaReparcelaConta(20, "00001", "000072", "1", "R", DiaTitulo(2024, 3, 5), false, {}, {}, false);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000072", 1).toDouble(), 100.00, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000072", 1).toString(), "*");
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000072", 2).toDouble(), 900.00, 1e-9);
}

// ---------------------------------------------------------------- receipts

TEST_F(ConferenciaTitulos, ReciboNumeradoItensEImportacoes)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'Parafuso')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'Porca')");
    db::Query& r = F().quRecibo;
    F().CarregaRecibo(0);
    r.Tag = 2;
    tela->CancelUnscripted = true;   // the branch reaction asks who the company is
    r.Append();
    EXPECT_EQ(r.FieldByName("RBCODIGO").AsInteger(), 1);
    EXPECT_EQ(r.FieldByName("RBDATAEMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(r.FieldByName("RBLOCAL").AsString(), "01");
    EXPECT_EQ(r.Tag, 0);
    r.Post();
    Confirma();
    // an item with rate 10 and value 250.00: commission 25.00, the receipt's value the commissions' sum
    db::Query& it = F().quReciboIt;
    F().CarregaReciboItem(1);
    it.Append();
    EXPECT_EQ(it.FieldByName("RBITSEQUENCIA").AsInteger(), 1);
    it.FieldByName("PRCODIGO").SetAsString("P1");
    EXPECT_EQ(it.FieldByName("RBITDESCRICAO").AsString(), "Parafuso");
    it.FieldByName("RBITVALOR").SetAsFloat(250);
    it.FieldByName("RBITPERCENTUAL").SetAsFloat(10);
    EXPECT_NEAR(it.FieldByName("RBITCOMISSAO").AsFloat(), 25.0, 1e-9);
    it.Post();
    // the receipt is left in edit with the new value, saved by the receipts window
    EXPECT_EQ(r.State(), db::DataSetState::dsEdit);
    EXPECT_NEAR(r.FieldByName("RBVALOR").AsFloat(), 25.0, 1e-9);
    r.Post();
    Confirma();
    EXPECT_NEAR(Valor("select RBVALOR from AUGC40RB where RBCODIGO = 1").toDouble(), 25.0, 1e-9);
    // an order with items of 1,000.00, freight 50.00, discount 20.00 and IPI 30.00
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, AUX1, DESCONTO_GERAL, VALOR_IPI) values ('PV5', 50, 20, 30)");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGADOCUMENTO) "
            "values ('PV5', 1, 'P1', 4, 150, 600, 'E1')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, VEITENTREGADOCUMENTO) "
            "values ('PV5', 2, 'P2', 2, 200, 400, 'E1')");
    F().CarregaRecibo(1);
    F().ReciboImportarItensPedidoVenda(1, "PV5", "E1");
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AUGC40RBIT where RBCODIGO = 1 and PRCODIGO in ('FRETE', 'DESCONTO', 'IPI')")
                  .toInt(), 3);
    EXPECT_NEAR(Valor("select RBITVALOR from AUGC40RBIT where RBCODIGO = 1 and PRCODIGO = 'DESCONTO'").toDouble(),
                -20.0, 1e-9);
    EXPECT_NEAR(Valor("select RBVALOR from AUGC40RB where RBCODIGO = 1").toDouble(), 1000.0, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ReciboDoContratoEDoCredito)
{
    Executa("insert into AATC05AC (ACCODIGO) values (8)");
    Executa("insert into AATC05ACIT (ACCODIGO, ACITCODIGO, CLCODIGO, PRCODIGO, ACITQUANTIDADE, ACITVALOR) values (8, 1, '00001', 'P1', 2, 100)");
    Executa("insert into AATC05ACIT (ACCODIGO, ACITCODIGO, CLCODIGO, PRCODIGO, ACITQUANTIDADE, ACITVALOR) values (8, 2, '00001', 'P2', 1, 50)");
    Executa("insert into AUGC40RB (RBCODIGO, RBVALOR) values (4, 0)");
    tela->CancelUnscripted = true;
    F().CarregaRecibo(4);
    F().ReciboImportarItensContrato(4, 8);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from AUGC40RBIT where RBCODIGO = 4").toInt(), 2);
    EXPECT_NEAR(Valor("select RBVALOR from AUGC40RB where RBCODIGO = 4").toDouble(), 250.0, 1e-9);
    // the receipt of a credit: the company pays, the customer receives
    Aberto("000090", 1000, 40, "SITUACAO_DOCUMENTO = '*', TIPO_DOCUMENTO = 'CR'");
    const int n = F().EmitirReciboContaReceberCredito("000090", "00001", "01", 1000, 40);
    Confirma();
    EXPECT_EQ(n, 5);
    EXPECT_EQ(Valor("select RBRECNOME from AUGC40RB where RBCODIGO = 5").toString(), "Comercial Norte Ltda");
    EXPECT_NEAR(Valor("select RBVALOR from AUGC40RB where RBCODIGO = 5").toDouble(), 40.0, 1e-9);
    EXPECT_EQ(Valor("select RBTEXTO from AUGC40RB where RBCODIGO = 5").toString(), "Referente ao Crédito Nº 000090");
    tela->Clear();
}

// ---------------------------------------------------------------- credit limit and overdue days

TEST_F(ConferenciaTitulos, LimiteDeCreditoDisponivel)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, TP_FATURAMENTO, MEDIA_DD) values "
            "('LD', 'LD', 3, 'D', 45)");
    Executa("update AUGC0301 set LIMITE_CREDITO = 5000, CLLIMITEQTDCOMPRA = 2 where CODIGO_CLIENTE = '00001'");
    EXPECT_NEAR(F().RetornaLimiteCredito("00001"), 5000.0, 1e-9);   // no debt
    Aberto("000100", 1, 3000);
    Aberto("000100", 2, 500, "VALOR_PAGO = 300, SITUACAO_DOCUMENTO = 'P'");    // its balance 200
    Aberto("000100", 3, 900, "SITUACAO_DOCUMENTO = 'C'");
    Aberto("000100", 4, 900, "SITUACAO_DOCUMENTO = 'V'");
    Aberto("000100", 5, 900, "SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 900");
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    const QString oito = QDate::currentDate().addDays(-8).toString("yyyy-MM-dd");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (612, '2')");
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, TOTAL_DOC, DATA, "
            "DATA_SAIDA, TAB_VENC) values ('000700', '00001', '01', '1', '612', 500, '" + hoje + "', '" + hoje +
            "', 'LD')");
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, TOTAL_DOC, DATA, "
            "DATA_SAIDA, TAB_VENC) values ('000701', '00001', '01', '1', '612', 700, '" + oito + "', '" + oito +
            "', 'LD')");
    // 5,000.00 - (3,000.00 + 200.00 + 500.00)
    EXPECT_NEAR(F().RetornaLimiteCredito("00001"), 1300.0, 1e-9);
    EXPECT_NEAR(rLimitePedido, 1300.0, 1e-9);
    EXPECT_NEAR(F().RetornaLimiteCredito(" "), -1.0, 1e-9);
    Executa("update AUGC0301 set LIMITE_CREDITO = 0 where CODIGO_CLIENTE = '00001'");
    EXPECT_NEAR(F().RetornaLimiteCredito("00001"), -1.0, 1e-9);
    Empresa("CLDEFAULT = 'B'");
    EXPECT_NEAR(F().RetornaLimiteCredito("00001"), 0.0, 1e-9);
    Empresa("CLDEFAULT = '1'");
    EXPECT_NEAR(F().RetornaLimiteCredito("00001"), -3700.0, 1e-9);
    // factor 2 x 3 instalments x 45 / 30 days
    EXPECT_NEAR(F().RetornaLimiteCompras("00001", "LD"), 9.0, 1e-9);
}

TEST_F(ConferenciaTitulos, DiasDeAtrasoELiberacaoDoLimite)
{
    const QDate hoje = QDate::currentDate();
    Aberto("000110", 1, 100, "DATA_VENCIMENTO = '" + hoje.addDays(-10).toString("yyyy-MM-dd") + "'");
    Aberto("000110", 2, 100, "DATA_VENCIMENTO = '" + hoje.addDays(-4).toString("yyyy-MM-dd") + "'");
    Aberto("000110", 3, 100, "DATA_VENCIMENTO = '" + hoje.addDays(-20).toString("yyyy-MM-dd") +
                                 "', VALOR_PAGO = 10, PAG1 = 10, SITUACAO_DOCUMENTO = 'P'");
    int dias = -1, quantidade = -1;
    F().RetornaQtdeDiasAtraso("00001", dias, quantidade);
    EXPECT_EQ(dias, 10);
    EXPECT_EQ(quantidade, 2);
    // the release feature off: false, nothing asked
    EXPECT_FALSE(F().ValidaLimCredPorUsuario());
    EXPECT_TRUE(tela->History().isEmpty());
    Empresa("PVLIBERACLICRED = 'Sim'");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, PVLIBERACLICRED) values (1, 'FABIO', '" +
            os::HashPassword("f6") + "', 'S')");
    IbUserName = "ANA";
    tela->AnswerQuestion("Sim", "Cliente não possui crédito suficiente, deseja prosseguir?").AnswerLogin("FABIO", "f6");
    EXPECT_TRUE(F().ValidaLimCredPorUsuario());
    EXPECT_GE(Valor("select count(*) from ARQLOG where USUARIO = 'FABIO' and ACAO = "
                    "'Liberou venda abaixo do limite de crédito para: ANA'").toInt(), 1);
    tela->AnswerQuestion("Sim").AnswerLogin("FABIO", "errada");
    EXPECT_THROW(F().ValidaLimCredPorUsuario(), db::EAbort);
    EXPECT_TRUE(Mostrou("Usuário não encontrado ou sem permissão para continuar a operação!"));
    tela->Clear();
}

// ---------------------------------------------------------------- accounting entry and bonus

TEST_F(ConferenciaTitulos, LancamentoContabil)
{
    LancamentoCtb l;
    l.conta = 11;
    l.lote = 2;
    l.data = QDate(2024, 3, 1);
    l.documento = "000123";
    EXPECT_EQ(F().InserirCtbLancamento(l), -1);   // debit and credit 0
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACBM19LC").toInt(), 0);
    struct Caso { QDate data; bool fim; QDate esperada; int contraSeq; };
    const Caso casos[] = {
        {QDate(2024, 3, 1), true, QDate(2024, 3, 31), -123},
        {QDate(2023, 1, 31), true, QDate(2023, 2, 27), 0},
        {QDate(2024, 1, 31), true, QDate(2024, 2, 28), 5},
        {QDate(2024, 1, 31), false, QDate(2024, 1, 31), 5},
    };
    for (const Caso& c : casos) {
        l.credito = 150;
        l.historico = QString(450, QChar('h'));
        l.data = c.data;
        l.fimDoMes = c.fim;
        l.contraSequencia = c.contraSeq;
        const int seq = F().InserirCtbLancamento(l);
        ASSERT_GT(seq, 0);
        Confirma();
        const QString w = QString(" from ACBM19LC where LCSEQUENCIA = %1").arg(seq);
        EXPECT_EQ(Valor("select LCDATALANCAMENTO" + w).toDateTime().date(), c.esperada) << c.data.toString().toStdString();
        EXPECT_NEAR(Valor("select LCVALORDEBITO" + w).toDouble(), 0.0, 1e-9);
        EXPECT_NEAR(Valor("select LCVALORCREDITO" + w).toDouble(), 150.0, 1e-9);
        EXPECT_EQ(Valor("select char_length(LCHISTORICO)" + w).toInt(), 400);
        if (c.contraSeq == -123) {
            EXPECT_TRUE(Valor("select LCCONTRAPARTIDASEQ" + w).isNull());
        } else {
            EXPECT_EQ(Valor("select LCCONTRAPARTIDASEQ" + w).toInt(), c.contraSeq);
        }
        EXPECT_TRUE(Valor("select LCID" + w).isNull());
        EXPECT_TRUE(Valor("select XMCODIGO" + w).isNull());
        EXPECT_EQ(Valor("select LCDATAINCLUSAO" + w).toDateTime().date(), QDate::currentDate());
    }
}

TEST_F(ConferenciaTitulos, BonusLiquidado)
{
    Titulo("00001", "000120", 7, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    Titulo("00001", "000121", 7, "02", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    Titulo("00001", "000122", 6, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    Titulo("00001", "000123", 7, "01", "TIPO_DOCUMENTO = '2', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    F().LiquidaBonus("7", "obs dois", "01", "1234", "000055", "341", "obs um", "CAR", "99887", 4.5, "00001", "000120");
    Confirma();
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000120", 7).toString(), "*");
    EXPECT_EQ(Col("CRNUMEROCHEQUE", "000120", 7).toString(), "000055");
    EXPECT_EQ(Col("NUMERO_DO_BANCO", "000120", 7).toString(), "341");
    EXPECT_EQ(Col("OBS1", "000120", 7).toString(), "obs um");
    EXPECT_EQ(Col("OBS2", "000120", 7).toString(), "obs dois");
    EXPECT_NEAR(Col("CRVALORDESPESA", "000120", 7).toDouble(), 4.5, 1e-9);
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000120", 7).toDateTime().date(), QDate::currentDate());
    for (const char* d : {"000121", "000122", "000123"})
        EXPECT_EQ(Valor(QString("select SITUACAO_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '%1'").arg(d))
                      .toString(), " ") << d;
    // without customer and document, while bonus titles of sequence 7 of branch 01 are open for two customers:
    // refused, nothing settled
    Titulo("00001", "000124", 7, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Outro')");
    Titulo("00002", "000125", 7, "01", "TIPO_DOCUMENTO = 'O', SITUACAO_DOCUMENTO = ' ', VALOR_DOCUMENTO = 10");
    EXPECT_THROW(F().LiquidaBonus("7", "", "01", "", "", "", "", "", "", 0), db::EAbort);
    EXPECT_TRUE(Mostrou("Mais de um bônus com essa sequência nesta filial; informe cliente e documento."));
    Confirma();
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000124", 7).toString(), " ");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000125", 7).toString(), " ");
    tela->Clear();
}

// ---------------------------------------------------------------- returns and reversals

TEST_F(ConferenciaTitulos, DevolucaoAbatidaNosTitulosDaSaida)
{
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC) "
            "values ('000130', '00001', '01', '1', '520')");
    struct Caso { double valor; const char* resposta; double r1, r2, resto; const char* s1; const char* s2; };
    const Caso casos[] = {
        {300, "Sim", 250, 50, 0, "*", " "},
        {600, "Sim", 250, 250, 100, "*", "*"},
        {300, "Não", 0, 0, 300, " ", " "},
    };
    for (const Caso& c : casos) {
        Executa("delete from ACRC5001");
        Aberto("000130", 1, 250, "CRSERIE = '1'");
        Aberto("000130", 2, 250, "CRSERIE = '1'");
        tela->Clear();
        tela->AnswerQuestion(c.resposta, "A nota de saída \"000130\" referente a essa devolução possui uma conta a "
                                         "receber. Deseja inserir o valor como devolução da conta?");
        const double resto = F().DevolucaoNotaFiscalContasReceber("000130", "1", "01", c.valor, "ret");
        EXPECT_NEAR(resto, c.resto, 1e-9) << c.valor << " " << c.resposta;
        EXPECT_NEAR(Col("VALOR_DEVOLUCAO", "000130", 1).toDouble(), c.r1, 1e-9) << c.valor;
        EXPECT_NEAR(Col("VALOR_DEVOLUCAO", "000130", 2).toDouble(), c.r2, 1e-9) << c.valor;
        EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000130", 1).toString(), c.s1) << c.valor;
        EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000130", 2).toString(), c.s2) << c.valor;
        if (QString(c.resposta) == "Sim") {
            EXPECT_EQ(Col("DATA_PAGAMENTO", "000130", 1).toDateTime().date(), QDate::currentDate());
            EXPECT_TRUE(Col("OBS10", "000130", 1).toString().startsWith("Devolução:ret; "));
            EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!"));
        }
    }
    // "D" under CRDEVOLUCAOAUTO
    Empresa("CRDEVOLUCAOAUTO = 'S'");
    Executa("delete from ACRC5001");
    Aberto("000130", 1, 250, "CRSERIE = '1'");
    tela->AnswerQuestion("Sim");
    EXPECT_NEAR(F().DevolucaoNotaFiscalContasReceber("000130", "1", "01", 250, ""), 0.0, 1e-9);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000130", 1).toString(), "D");
    tela->Clear();
}

TEST_F(ConferenciaTitulos, DevolucaoDaSaidaFaturadaPelaOrdem)
{
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, OPERACAOP, ORDEM_COMPRA) "
            "values ('000131', '00001', '01', '1', '520', 'F', 1234)");
    Aberto("001234", 1, 100);
    tela->AnswerQuestion("Sim");
    EXPECT_NEAR(F().DevolucaoNotaFiscalContasReceber("000131", "1", "01", 40, ""), 0.0, 1e-9);
    EXPECT_NEAR(Col("VALOR_DEVOLUCAO", "001234", 1).toDouble(), 40.0, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaTitulos, ExclusaoEEstornoComASaida)
{
    Aberto("000140", 1, 100, "CRSERIE = '1'");
    Aberto("000140", 2, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100");
    Aberto("000140", 3, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = 'C'");
    Aberto("000140", 4, 100, "CRSERIE = '1', SITUACAO_DOCUMENTO = '*', VALOR_PAGO = 100, TIPO_DOCUMENTO = 'CR'");
    Aberto("000140", 5, 100, "CRSERIE = '2'");   // another series
    tela->CancelUnscripted = true;
    Empresa("CLMOSTRACREDITO = 'S'");
    F().DeletaContasReceberSaida("000140", "1", "00001", "520", "01", 400);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000140' and SEQUENCIA in (1, 2)").toInt(),
              0);
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000140", 3).toString(), "C");
    // the credit-paid instalment back into a credit
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000140", 4).toString(), "C");
    EXPECT_NEAR(Col("VALOR_PAGO", "000140", 4).toDouble(), 0.0, 1e-9);
    EXPECT_TRUE(Col("DATA_PAGAMENTO", "000140", 4).isNull());
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000140' and SEQUENCIA = 5").toInt(), 1);
    // the reversal
    Aberto("000141", 1, 100, "CRSERIE = '1'");
    Aberto("000141", 2, 100);   // no series: taken too
    F().EstornaContasReceberSaida("000141", "1", "00001", "01");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000141", 1).toString(), "E");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "000141", 2).toString(), "E");
    tela->Clear();
}

} // namespace
