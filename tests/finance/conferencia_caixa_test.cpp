// Cash movements checked from a caller's and a clerk's side: numbering, insertion and its direction rules, the
// typing rules of a movement, its save and delete rules, the settlement of a title through a receipt and the
// undoing of a write-off.
#include "BancoMovimento.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

QDateTime DiaCaixa(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class ConferenciaCaixa : public BancoMovimento {
protected:
    db::Query& M() { return F().quCXMov; }
    MovimentoCaixa MovCx(const QString& conta, const QString& partida, double entrada, double saida)
    {
        MovimentoCaixa m;
        m.conta = conta;
        m.contaPartida = partida;
        m.filial = "01";
        m.documento = "000555";
        m.historico = "teste";
        m.data = DiaCaixa(2024, 3, 5);
        m.entrada = entrada;
        m.saida = saida;
        return m;
    }
    LancamentoCompleto Completo(const QString& conta, const QString& partida, double entrada, double saida)
    {
        LancamentoCompleto l;
        l.conta = conta;
        l.contaPartida = partida;
        l.filial = "01";
        l.documento = "000556";
        l.historico = "completo";
        l.data = DiaCaixa(2024, 3, 5);
        l.entrada = entrada;
        l.saida = saida;
        return l;
    }
    QVariant Linha(const QString& coluna, int controle)
    {
        Confirma();
        return Valor(QString("select %1 from ACXM9201 where CONTROLE = %2").arg(coluna).arg(controle));
    }
    bool Grava()
    {
        try {
            M().Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
    // A new movement typed in quCXMov, not saved.
    void Novo(const QString& conta, const QString& partida, double entrada, double saida)
    {
        F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
        M().Insert();
        M().FieldByName("VALOR_ENTRADA").SetAsFloat(entrada);
        M().FieldByName("VALOR_SAIDA").SetAsFloat(saida);
        M().FieldByName("CONTA").SetAsString(conta);
        M().FieldByName("CODIGO_BANCO").SetAsString(partida);
        M().FieldByName("DATA_MVTO").SetAsDateTime(DiaCaixa(2024, 3, 5));
        M().FieldByName("HISTORICO").SetAsString("digitado");
    }
};

// ---------------------------------------------------------------- the record and its insertion

TEST_F(ConferenciaCaixa, NumeracaoDoMovimento)
{
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 1);
    Movimento("000010", 499, "000200", "2024-03-01", 1, 0);
    Movimento("000200", 600000, "000010", "2024-03-01", 1, 0);
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 600001);
    Empresa("XMNUMMAX = 500000");
    EXPECT_EQ(F().SequenciaCXMovimento("000010"), 500);
}

TEST_F(ConferenciaCaixa, InsercaoRegrasDeDirecaoECortes)
{
    // two bank accounts: entry 100 is stored as exit 100
    MovimentoCaixa b = MovCx("000010", "000020", 100, 0);
    const int c1 = F().InseriCXMovimento(b);
    ASSERT_GT(c1, 0);
    EXPECT_NEAR(Linha("VALOR_SAIDA", c1).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Linha("VALOR_ENTRADA", c1).toDouble(), 0.0, 1e-9);
    // the other account a bank fee ("T"): entry 0 and exit 15 are stored as entry 15
    const int c2 = F().InseriCXMovimento(MovCx("000200", "000600", 0, 15.004));
    EXPECT_NEAR(Linha("VALOR_ENTRADA", c2).toDouble(), 15.00, 1e-9);
    EXPECT_NEAR(Linha("VALOR_SAIDA", c2).toDouble(), 0.0, 1e-9);
    // texts cut to their lengths; the reconciliation flag only for the exact history
    MovimentoCaixa t = MovCx("000200", "000250", 10, 0);
    t.documento = "1234567890";
    t.historico = QString(80, QChar('h'));
    t.codigoHistorico = "ABCD";
    t.cpSequencia = "123";
    const int c3 = F().InseriCXMovimento(t);
    EXPECT_EQ(Linha("NUMERO_DOCUMENTO", c3).toString(), "12345678");
    EXPECT_EQ(Linha("HISTORICO", c3).toString().size(), 75);
    EXPECT_EQ(Linha("CODIGO_HISTORICO", c3).toString(), "ABC");
    EXPECT_EQ(Linha("CPSEQUENCIA", c3).toString(), "12");
    EXPECT_EQ(Linha("XMCONCILIADO", c3).toString(), "N");
    MovimentoCaixa k = MovCx("000200", "000250", 10, 0);
    k.historico = "Conciliação Bancária";
    EXPECT_EQ(Linha("XMCONCILIADO", F().InseriCXMovimento(k)).toString(), "S");
    k.historico = "conciliação bancária";
    EXPECT_EQ(Linha("XMCONCILIADO", F().InseriCXMovimento(k)).toString(), "N");
    // the account's default history with both placeholders (a supplier: the value is an exit)
    MovimentoCaixa h = MovCx("000300", "000250", 0, 20);
    h.documento = "001234";
    h.clfoCodigo = "00007";
    EXPECT_EQ(Linha("HISTORICO", F().InseriCXMovimento(h)).toString(), "Pagto 001234 - Papelaria Sul");
    // the issue date of the title only when given
    EXPECT_TRUE(Linha("XMEMISSAOCONTA", c1).isNull());
}

TEST_F(ConferenciaCaixa, InsercaoRecusada)
{
    MovimentoCaixa semConta = MovCx("", "000200", 10, 0);
    EXPECT_THROW(F().InseriCXMovimento(semConta), db::EAbort);
    EXPECT_TRUE(Mostrou("Código da Conta Conta Banco/Aplicação inválida!"));
    MovimentoCaixa semPartida = MovCx("000010", "", 10, 0);
    EXPECT_THROW(F().InseriCXMovimento(semPartida), db::EAbort);
    EXPECT_TRUE(Mostrou("Código da Conta Origem/Destino inválida!"));
    // the closing date itself is refused, the next day accepted
    Empresa("CXIMPEDERETROATIVO = 'S', CXDATAFECHAMENTO = '2024-03-05'");
    EXPECT_THROW(F().InseriCXMovimento(MovCx("000010", "000200", 10, 0)), db::EAbort);
    EXPECT_TRUE(Mostrou("Sistema parametrizado para não permitir alterações retroativas no fluxo de caixa."));
    MovimentoCaixa depois = MovCx("000010", "000200", 10, 0);
    depois.data = DiaCaixa(2024, 3, 6);
    EXPECT_GT(F().InseriCXMovimento(depois), 0);
    Confirma();
    EXPECT_EQ(Movimentos(), 1);
    tela->Clear();
}

TEST_F(ConferenciaCaixa, LancamentoCompletoFazOParLigado)
{
    // two bank accounts, entry 100: the first row exit 100, the second entry 100
    const int a = F().InseriCXLancamentoCompleto(Completo("000010", "000020", 100, 0));
    ASSERT_GT(a, 0);
    const int b = Linha("LANCAMENTO", a).toInt();
    ASSERT_GT(b, a);
    EXPECT_EQ(Linha("LANCAMENTO", b).toInt(), a);
    EXPECT_EQ(Linha("CONTA", b).toString(), "000020");
    EXPECT_EQ(Linha("CODIGO_BANCO", b).toString(), "000010");
    EXPECT_NEAR(Linha("VALOR_SAIDA", a).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Linha("VALOR_ENTRADA", b).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Linha("VALOR_SAIDA", b).toDouble(), 0.0, 1e-9);
    // other pairs keep both values as given on both rows; a negative reading becomes 0
    LancamentoCompleto v = Completo("000200", "000250", 30, 0);
    v.kmInicial = -5;
    v.kmFinal = 12.345;
    v.veiculo = 0;
    const int c = F().InseriCXLancamentoCompleto(v);
    const int d = Linha("LANCAMENTO", c).toInt();
    EXPECT_NEAR(Linha("VALOR_ENTRADA", c).toDouble(), 30.0, 1e-9);
    EXPECT_NEAR(Linha("VALOR_ENTRADA", d).toDouble(), 30.0, 1e-9);
    EXPECT_NEAR(Linha("XMTRAKMINICIAL", c).toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(Linha("XMTRAKMFINAL", c).toDouble(), 12.35, 1e-9);
}

TEST_F(ConferenciaCaixa, AtualizacaoExclusaoEConsultaDoTitulo)
{
    const int a = F().InseriCXMovimento(MovCx("000010", "000020", 10, 0));
    MovimentoCaixa m = MovCx("000010", "000020", 12.345, 0);   // both banks: exchanged, not rounded
    m.historico = "novo";
    F().AtualizarCXMovimento(m, a, 0);
    EXPECT_NEAR(Linha("VALOR_SAIDA", a).toDouble(), 12.345, 1e-9);
    EXPECT_NEAR(Linha("VALOR_ENTRADA", a).toDouble(), 0.0, 1e-9);
    EXPECT_EQ(Linha("HISTORICO", a).toString(), "novo");
    // the title check compares CRSEQUENCIA for "CR" and CPSEQUENCIA otherwise
    MovimentoCaixa r = MovCx("000200", "000250", 10, 0);
    r.documento = "000777";
    r.clfoCodigo = "00001";
    r.crSequencia = 3;
    F().InseriCXMovimento(r);
    MovimentoCaixa p = MovCx("000200", "000250", 0, 10);
    p.documento = "000778";
    p.clfoCodigo = "00007";
    p.cpSequencia = "4";
    F().InseriCXMovimento(p);
    Confirma();
    EXPECT_TRUE(F().VerificaCXLancamento("CR", "000777", "00001", "01", {}, "3"));
    EXPECT_FALSE(F().VerificaCXLancamento("CP", "000777", "00001", "01", {}, "3"));
    EXPECT_TRUE(F().VerificaCXLancamento("CP", "000778", "00007", "01", {}, "4"));
    EXPECT_FALSE(F().VerificaCXLancamento("CR", "000778", "00007", "01", {}, "4"));
    F().ExcluirCXMovimento("000010", a);
    Confirma();
    EXPECT_EQ(Valor(QString("select count(*) from ACXM9201 where CONTROLE = %1").arg(a)).toInt(), 0);
    EXPECT_EQ(Movimentos(), 2);
}

// ---------------------------------------------------------------- typing a movement

TEST_F(ConferenciaCaixa, NovoMovimentoEContasDigitadas)
{
    F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    M().Insert();
    EXPECT_EQ(M().FieldByName("NUMERO_DOCUMENTO").AsString(), "00000000");
    EXPECT_EQ(M().FieldByName("CODIGO_HISTORICO").AsString(), "N");
    EXPECT_EQ(M().FieldByName("RECEITA_SN").AsString(), "N");
    EXPECT_EQ(M().FieldByName("XMCONTABILIZA").AsString(), "S");
    EXPECT_EQ(M().FieldByName("LOCAL").AsString(), "01");
    EXPECT_EQ(M().FieldByName("DATA_MVTO").AsDateTime().date(), QDate::currentDate());
    M().FieldByName("CONTA").SetText("10");
    EXPECT_EQ(M().FieldByName("CONTA").AsString(), "000010");
    M().FieldByName("CONTA").SetText("abc");
    EXPECT_EQ(M().FieldByName("CONTA").AsString(), "000010");
    // an account that is neither cash nor bank: "000000" and the warning
    M().FieldByName("CONTA").SetText("300");
    EXPECT_EQ(M().FieldByName("CONTA").AsString(), "000000");
    EXPECT_TRUE(Mostrou("Conta origem deve ser menor de 100 ou tipo \"Conta Banco\"!"));
    // clearing the other account is refused
    M().FieldByName("CODIGO_BANCO").SetText("200");
    EXPECT_EQ(M().FieldByName("NOMEDESTINO").AsString(), "Caixa Vendas");
    EXPECT_THROW(M().FieldByName("CODIGO_BANCO").SetAsString(""), db::EAbort);
    EXPECT_TRUE(Mostrou("Selecione uma conta destino/aplicação válida!"));
    // a supplier typed on an exit: its cash-flow account becomes the other account
    M().FieldByName("VALOR_SAIDA").SetAsFloat(10);
    M().FieldByName("CLFOCODIGO").SetAsString("00007");
    EXPECT_EQ(M().FieldByName("CODIGO_BANCO").AsString(), "000400");
    EXPECT_EQ(M().FieldByName("NOMECLIENTEFORNECEDOR").AsString(), "Papelaria Sul");
    // on an entry the code is a customer's
    M().FieldByName("VALOR_SAIDA").SetAsFloat(0);
    M().FieldByName("VALOR_ENTRADA").SetText("12,345");
    EXPECT_NEAR(M().FieldByName("VALOR_ENTRADA").AsFloat(), 12.35, 1e-9);
    M().FieldByName("CLFOCODIGO").SetAsString("00001");
    EXPECT_EQ(M().FieldByName("NOME").AsString(), "Comercial Norte Ltda");
    struct Caso { const char* codigo; const char* texto; };
    for (const Caso& c : {Caso{"S", "Sim"}, Caso{"N", "Não"}, Caso{"P", "Pagamento"}, Caso{"R", "Recebimento"},
                          Caso{"X", ""}}) {
        M().FieldByName("CODIGO_HISTORICO").SetAsString(c.codigo);
        EXPECT_EQ(M().FieldByName("CODIGO_HISTORICO").DisplayText(), c.texto) << c.codigo;
    }
    for (const Caso& c : {Caso{"S", "Sim"}, Caso{"L", "Lançamento Complementar"}, Caso{"X", "Não"}}) {
        M().FieldByName("XMPREVISAOCONTA").SetAsString(c.codigo);
        EXPECT_EQ(M().FieldByName("XMPREVISAOCONTA").DisplayText(), c.texto) << c.codigo;
    }
    M().Cancel();
    // with "P" a movement without a bank is allowed
    Empresa("CXBANCODEFAULT = 'P'");
    F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
    M().Insert();
    M().FieldByName("CONTA").SetText("300");
    EXPECT_EQ(M().FieldByName("CONTA").AsString(), "000300");
    M().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaCaixa, CamposCalculadosDoVeiculoPorHoras)
{
    Executa("insert into AUGC20EV (EVID, EVCODIGO, EVPLACA, EVMODELO, EVCONTROLE) values ('V', 3, 'ABC1234', 'Trator', 'H')");
    Movimento("000010", 1, "000200", "2024-03-01", 0, 10, "01",
              "EVCODIGO = 3, XMTRAMINUTOINICIAL = 120, XMTRAMINUTOFINAL = 150, XMTRALITROS = 10");
    Movimento("000010", 2, "000200", "2024-03-02", 0, 10, "01",
              "EVCODIGO = 3, XMTRAMINUTOINICIAL = 150, XMTRAMINUTOFINAL = 120, XMTRALITROS = 10");
    F().CarregaCXMov("000010", 1, {}, {}, true, 0, -1, {}, {}, {}, {});
    EXPECT_NEAR(M().FieldByName("XMCALCKM").AsFloat(), 30.0, 1e-9);
    EXPECT_NEAR(M().FieldByName("XMCALCMEDIA").AsFloat(), 3.0, 1e-9);
    F().CarregaCXMov("000010", 2, {}, {}, true, 0, -1, {}, {}, {}, {});
    EXPECT_TRUE(M().FieldByName("XMCALCKM").IsNull());
    EXPECT_TRUE(M().FieldByName("XMCALCMEDIA").IsNull());
}

TEST_F(ConferenciaCaixa, EdicaoRecusadaComRetencao)
{
    Movimento("000010", 1, "000200", "2024-03-01", 10, 0);
    Empresa("CBLOTEDIARIO = 'R'");
    F().CarregaCXMov("000010", 1, {}, {}, true, 0, -1, {}, {}, {}, {});
    EXPECT_THROW(M().Edit(), db::EAbort);
    EXPECT_TRUE(Mostrou("Não é possível alterar o lançamento!"));
    tela->Clear();
}

// ---------------------------------------------------------------- saving and deleting

TEST_F(ConferenciaCaixa, GravacaoRecusas)
{
    Conta("000820", "Sintetica", "CONTA_DE_BANCO = 'N', XCMODO = 'S', XCATIVO = 'S'");
    Conta("000830", "Inativa", "CONTA_DE_BANCO = 'N', XCMODO = 'A', XCATIVO = 'N'");
    struct Caso { const char* nome; const char* conta; const char* partida; double entrada, saida; const char* msg; };
    const Caso casos[] = {
        {"mesma_conta", "000010", "000010", 10, 0, "é igual a"},
        {"inativa", "000010", "000830", 10, 0,
         "Não é possível efetuar lançamento na Conta Origem/Destino, pois seu cadastro está inativo!"},
        {"dois_valores", "000010", "000200", 10, 5, "Não é possível emitir lançamento com valor de entrada e saída "
                                                    "preenchidos!"},
        {"sintetica", "000010", "000820", 10, 0, "Não é possível lançar em contas sintéticas!"},
    };
    int baixas = 0;
    siblings::Register("Mor3Cxa70", "BaixarContasReceber", [&baixas](QVariantList&) {
        ++baixas;
        return QVariant(true);
    });
    Empresa("CXAVISABAIXA = 'S'");
    for (const Caso& c : casos) {
        tela->Clear();
        Novo(c.conta, c.partida, c.entrada, c.saida);
        M().FieldByName("CODIGO_HISTORICO").SetAsString("R");
        M().FieldByName("COD").SetAsString("1");
        M().FieldByName("NUMERO_DOCUMENTO").SetAsString("000100");
        EXPECT_FALSE(Grava()) << c.nome;
        EXPECT_TRUE(Mostrou(c.msg)) << c.nome;
        M().Cancel();
    }
    EXPECT_EQ(baixas, 0);   // refused before any write-off
    EXPECT_EQ(Movimentos(), 0);
    tela->Clear();
}

TEST_F(ConferenciaCaixa, GravacaoFazAContrapartidaEOLog)
{
    Novo("000010", "000200", 25, 0);
    EXPECT_TRUE(Grava());
    Confirma();
    ASSERT_EQ(Movimentos(), 2);
    const int a = M().FieldByName("CONTROLE").AsInteger();
    const int b = Linha("LANCAMENTO", a).toInt();
    EXPECT_EQ(Linha("CONTA", b).toString(), "000200");
    EXPECT_EQ(Linha("LANCAMENTO", b).toInt(), a);
    EXPECT_EQ(Linha("HISTORICO", b).toString(), "digitado");
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO starting with 'Alterou Mov.Fluxo:' and TABELA = "
                    "'ACXM9201'").toInt(), 1);
    // the next new row takes the date of the movement just posted
    M().Insert();
    EXPECT_EQ(M().FieldByName("DATA_MVTO").AsDateTime().date(), QDate(2024, 3, 5));
    M().Cancel();
    // deleting removes the counter-row too
    F().CarregaCXMov("000010", a, {}, {}, true, 0, -1, {}, {}, {}, {});
    M().Delete();
    Confirma();
    EXPECT_EQ(Movimentos(), 0);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Fluxo Ct/Bc/Dc/Dt/His:'").toInt(), 1);
}

TEST_F(ConferenciaCaixa, TipoDaContaDecideEntradaOuSaida)
{
    Empresa("UGVERVALORDESDOBRE = 'F'");
    Conta("000840", "Receita", "CONTA_DE_BANCO = 'N', XCMODO = 'A', XCATIVO = 'S', TIPO_CONTA = 'R'");
    Conta("000850", "Informativa", "CONTA_DE_BANCO = 'N', XCMODO = 'A', XCATIVO = 'S', TIPO_CONTA = 'I'");
    Novo("000010", "000840", 0, 50);
    EXPECT_TRUE(Grava());
    const int a = M().FieldByName("CONTROLE").AsInteger();
    EXPECT_NEAR(Linha("VALOR_ENTRADA", a).toDouble(), 50.0, 1e-9);
    EXPECT_NEAR(Linha("VALOR_SAIDA", a).toDouble(), 0.0, 1e-9);
    Novo("000010", "000850", 0, 50);
    EXPECT_TRUE(Grava());
    const int b = M().FieldByName("CONTROLE").AsInteger();
    EXPECT_NEAR(Linha("VALOR_SAIDA", b).toDouble(), 50.0, 1e-9);
}

TEST_F(ConferenciaCaixa, BaixaChamadaAntesDeGravarSoQuandoOValorMuda)
{
    Empresa("CXAVISABAIXA = 'S', CXESTORNO = 'S'");
    QVariantList args;
    int chamadas = 0;
    siblings::Register("Mor3Cxa70", "BaixarContasReceber", [&](QVariantList& a) {
        args = a;
        ++chamadas;
        return QVariant(true);
    });
    TituloAberto(2, 100.00);
    tela->CancelUnscripted = true;   // the settlement questions that follow
    Recebe(100.00, 0, "2");
    EXPECT_EQ(chamadas, 1);
    ASSERT_GE(args.size(), 4);
    EXPECT_EQ(args[0].toString(), "000100");
    EXPECT_EQ(args[1].toInt(), 2);
    EXPECT_EQ(args[2].toString(), "00001");
    EXPECT_NEAR(args[3].toDouble(), 100.0, 1e-9);
    // only the history changes: no second write-off
    M().Edit();
    M().FieldByName("HISTORICO").SetAsString("outro");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(chamadas, 1);
    tela->Clear();
}

TEST_F(ConferenciaCaixa, EntradaEmContaComTabelaGeraReceber)
{
    Empresa("CRDESDOBRASEMCENTAVO = 'P'");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, TVQUITARPARCELA, "
            "DESCONTO, ACRESCIMO) values ('TX', 'TX', 2, '30', '30', 'A', 10, 0)");
    Conta("000860", "Contrapartida", "CONTA_DE_BANCO = 'N', XCMODO = 'A', XCATIVO = 'S'");
    Conta("000870", "Vendas a prazo", "CONTA_DE_BANCO = 'N', XCMODO = 'A', XCATIVO = 'S', TVCODIGO = 'TX', "
                                      "CLCODIGO = '00001', CONTRA_PARTIDA = '000860'");
    Novo("000010", "000870", 1000, 0);
    M().FieldByName("NUMERO_DOCUMENTO").SetAsString("000900");
    tela->AnswerQuestion("Sim", "Conta destino possui tabela de vencimento. Deseja gerar contas a receber?")
        .AnswerQuestion("Sim", "Deseja efetuar lançamento no fluxo de caixa do valor descontado na contra partida da "
                               "conta?");
    tela->CancelUnscripted = true;
    EXPECT_TRUE(Grava());
    Confirma();
    EXPECT_NEAR(Valor("select sum(VALOR_DOCUMENTO) from ACRC5001 where NUMERO_DOCUMENTO = '000900'").toDouble(),
                900.0, 1e-9);
    const int a = M().FieldByName("CONTROLE").AsInteger();
    EXPECT_EQ(Linha("CLFOCODIGO", a).toString(), "00001");
    EXPECT_EQ(Linha("CODIGO_HISTORICO", a).toString(), "GR");
    EXPECT_TRUE(Linha("HISTORICO", a).toString().startsWith("Conta Receber P/:"));
    EXPECT_NEAR(Valor("select VALOR_SAIDA from ACXM9201 where CONTA = '000870' and CODIGO_BANCO = '000860' and "
                      "HISTORICO = 'Valor Descontado'").toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTA = '000860' and CODIGO_BANCO = '000870' and "
                      "HISTORICO = 'Valor Descontado'").toDouble(), 100.0, 1e-9);
    EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!"));
    tela->Clear();
}

// ---------------------------------------------------------------- settlement of a title through a receipt

TEST_F(ConferenciaCaixa, RecebimentoMenorViraDesconto)
{
    // CXAVISABAIXA "N": the title does not yet hold the payment
    contaEscolhida = "000700";
    tela->AnswerQuestion("Desconto", "Valor de Entrada é Menor que o Valor da Conta a Receber.");
    Recebe(90.00);
    const int a = M().FieldByName("CONTROLE").AsInteger();
    EXPECT_NEAR(Linha("VALOR_ENTRADA", a).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Mov("VALOR_SAIDA", "000010", "HISTORICO = 'Lcto. Automático de Desconto'").toDouble(), 10.0, 1e-9);
    EXPECT_EQ(Mov("CODIGO_BANCO", "000010", "HISTORICO = 'Lcto. Automático de Desconto'").toString(), "000700");
    EXPECT_EQ(Mov("XMTIPOLANCAMENTO", "000010", "HISTORICO = 'Lcto. Automático de Desconto'").toString(), "D");
    EXPECT_NEAR(Tit("VALOR_DESCONTO").toDouble(), 10.0, 1e-9);
    EXPECT_GT(Linha("XMCODIGOCOMPLEMENTO", a).toInt(), 0);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConferenciaCaixa, RecebimentoMaiorViraJurosOuCreditoBruto)
{
    contaEscolhida = "000710";
    tela->AnswerQuestion("1)Juros");
    Recebe(110.00);
    const int a = M().FieldByName("CONTROLE").AsInteger();
    EXPECT_NEAR(Linha("VALOR_ENTRADA", a).toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Mov("VALOR_ENTRADA", "000010", "HISTORICO = 'Lcto. Automático de Juros'").toDouble(), 10.0, 1e-9);
    EXPECT_NEAR(Tit("VALOR_JUROS").toDouble(), 10.0, 1e-9);
    EXPECT_EQ(tela->Pending(), 0);
    // "3)Bruto" on another title: a credit of the excess with the document's next sequence
    TituloAberto(2, 100.00);
    tela->Clear();
    tela->AnswerQuestion("3)Bruto");
    Recebe(130.00, 0, "2");
    EXPECT_EQ(Tit("SITUACAO_DOCUMENTO", 3).toString(), "C");
    EXPECT_EQ(Tit("TIPO_DOCUMENTO", 3).toString(), "CR");
    EXPECT_NEAR(Tit("VALOR_DOCUMENTO", 3).toDouble(), 30.0, 1e-9);
    EXPECT_EQ(Tit("OBSERVACAO", 3).toString(), "Crédito Pelo Caixa");
    EXPECT_TRUE(Mostrou("Crédito criado: 000100/3"));
    tela->Clear();
}

TEST_F(ConferenciaCaixa, ComplementoSobrescreveAColunaDoTitulo)
{
    F().LancamentoCaixaJuroDesconto(0, 4, "000700", "000010", "000100", "00001", "01", {}, 1, DiaCaixa(2024, 3, 5),
                                    "Desconto", true, "R", true);
    F().LancamentoCaixaJuroDesconto(0, 6, "000700", "000010", "000100", "00001", "01", {}, 1, DiaCaixa(2024, 3, 5),
                                    "Desconto", true, "R", true);
    EXPECT_NEAR(Tit("VALOR_DESCONTO").toDouble(), 6.0, 1e-9);
    // without the cash posting: only the column, no movement
    const int antes = Movimentos();
    EXPECT_EQ(F().LancamentoCaixaJuroDesconto(0, 7, "", "000010", "000100", "00001", "01", {}, 1,
                                              DiaCaixa(2024, 3, 5), "Glosa", false, "R", true), -1);
    EXPECT_EQ(Movimentos(), antes);
    EXPECT_NEAR(Tit("VALOR_DEVOLUCAO").toDouble(), 7.0, 1e-9);
    // "C": the partner's name in the history
    Empresa("CXBAIXAGRAVAOBS = 'C'");
    F().LancamentoCaixaJuroDesconto(3, 0, "000710", "000010", "000100", "00001", "01", {}, 1, DiaCaixa(2024, 3, 5),
                                    "Juros", true, "R", true);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where CONTA = '000010' and HISTORICO = "
                    "'Juros - Comercial Norte Ltda (00001)'").toInt(), 1);
}

// ---------------------------------------------------------------- undoing a write-off

TEST_F(ConferenciaCaixa, CancelamentoDaBaixaEsvaziaAVagaDoDia)
{
    Titulo("00001", "000101", 1, "01", "VALOR_DOCUMENTO = 100, VALOR_PAGO = 70, SITUACAO_DOCUMENTO = 'P', "
                                       "PAG1 = 30, DATA1 = '2024-03-01', PAG2 = 40, DATA2 = '2024-03-05', "
                                       "DATA_EMISSAO = '2024-02-05', DATA_VENCIMENTO = '2024-03-05'");
    F().CancelarBaixaContasCXMov(40, 0, "1", "000101", "00001", {}, DiaCaixa(2024, 3, 5), "01", {});
    Confirma();
    const QString w = " from ACRC5001 where NUMERO_DOCUMENTO = '000101'";
    EXPECT_NEAR(Valor("select VALOR_PAGO" + w).toDouble(), 30.0, 1e-9);
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO" + w).toString(), "P");
    EXPECT_NEAR(Valor("select PAG2" + w).toDouble(), 0.0, 1e-9);
    EXPECT_TRUE(Valor("select DATA2" + w).isNull());
    EXPECT_NEAR(Valor("select PAG1" + w).toDouble(), 30.0, 1e-9);
    // paid in full that day: reopened
    Titulo("00001", "000102", 1, "01", "VALOR_DOCUMENTO = 100, VALOR_PAGO = 100, SITUACAO_DOCUMENTO = '*', "
                                       "PAG1 = 100, DATA1 = '2024-03-05', DATA_PAGAMENTO = '2024-03-05', "
                                       "VALOR_JUROS = 2, VALOR_DESCONTO = 1, DATA_EMISSAO = '2024-02-05', "
                                       "DATA_VENCIMENTO = '2024-03-05'");
    F().CancelarBaixaContasCXMov(100, 0, "1", "000102", "00001", {}, DiaCaixa(2024, 3, 5), "01", {});
    Confirma();
    const QString v = " from ACRC5001 where NUMERO_DOCUMENTO = '000102'";
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO" + v).toString(), " ");
    EXPECT_TRUE(Valor("select DATA_PAGAMENTO" + v).isNull());
    EXPECT_NEAR(Valor("select VALOR_JUROS" + v).toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_DESCONTO" + v).toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(Valor("select PAG1" + v).toDouble(), 0.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_PAGO" + v).toDouble(), 0.0, 1e-9);
}

TEST_F(ConferenciaCaixa, LancamentoDetalhadoComJuros)
{
    QVariantList args;
    siblings::Register("Mor3Cxa70", "BaixarContasReceber", [&args](QVariantList& a) {
        args = a;
        return QVariant(true);
    });
    Movimento("000010", 1, "000200", "2024-03-05", 110, 0, "01",
              "LANCAMENTO = 2, CODIGO_HISTORICO = 'R', NUMERO_DOCUMENTO = '000100', CLFOCODIGO = '00001', "
              "CRSEQUENCIA = 1, COD = '1', HISTORICO = 'Receb.'");
    Movimento("000200", 2, "000010", "2024-03-05", 110, 0, "01", "LANCAMENTO = 1");
    F().CarregaCXMov("000010", 1, {}, {}, true, 0, -1, {}, {}, {}, {});
    // value paid 110 with interest 10: settled 100
    F().ExecutarLctosCxMovimentoComplemento("000710", "", 110, 110, 10, 0, 100);
    Confirma();
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTROLE = 1").toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTROLE = 2").toDouble(), 100.0, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where CONTA = '000710'").toDouble(), 10.0, 1e-9);
    ASSERT_GE(args.size(), 8);
    EXPECT_NEAR(args[3].toDouble(), 110.0, 1e-9);   // the value paid
    EXPECT_NEAR(args[7].toDouble(), 10.0, 1e-9);    // the interest
}

} // namespace
