// Receivable creation checked from what a caller sees: one instalment written by the routine, the down payments
// of an order, the due dates and the split of a document, its value adjustments, the customer's credits and the
// cash entries of titles born paid.
#include "BancoFinanceiro.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

namespace {

QDateTime DiaReceber(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

class ConferenciaReceber : public BancoFinanceiro {
protected:
    void SetUp() override
    {
        BancoFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("CRDESDOBRASEMCENTAVO = 'P', CLMOSTRACREDITO = 'N', CRGERAVISTA = 'D', CRPREVISAOCX = 'N', "
                "CXMOSTRAPREVISAO = 'N', PVCONTACOMISSAO = 'N', AT_PRECO_VENDA = 'N', CRCONTACORRENTE = 'N', "
                "PVABRIRRECIBO = 'N', CRCARNEBARRAS = 'N', CROPCAO = 'N', UGESPECIFICOEMPRESA = 0, "
                "CLCODIGOLACUNA = 'N', SENHAMORREL = '" + os::HashPassword("segredo") + "'");
    }
    // A payment-term table with the columns given beside code and count.
    void Tabela(const QString& codigo, int vezes, const QString& atribuicao = {})
    {
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('" + codigo + "', 'Tabela " +
                codigo + "', " + QString::number(vezes) + ")");
        if (!atribuicao.isEmpty())
            Executa("update AFVT0101 set " + atribuicao + " where CODIGO = '" + codigo + "'");
    }
    ArgumentosDesdobra Args(double valor, const QString& tabela, const QString& documento = "000700")
    {
        ArgumentosDesdobra a;
        a.valor = valor;
        a.totalDocumento = valor;
        a.tabela = tabela;
        a.documento = documento;
        a.cliente = "00001";
        a.dataDocumento = DiaReceber(2024, 1, 1);
        a.filial = "01";
        return a;
    }
    // The split run as a caller does; true when it ended by the silent abort.
    bool Desdobra(const ArgumentosDesdobra& a)
    {
        try {
            F().DesdobraContasReceber(a);
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }
    struct Linha {
        int sequencia;
        double valor;
        QDate vencimento;
        QString situacao;
    };
    std::vector<Linha> Parcelas(const QString& documento = "000700", const QString& extra = "SEQUENCIA < 1000")
    {
        Confirma();
        std::vector<Linha> r;
        const int n = Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '" + documento + "' and " +
                            extra).toInt();
        for (int i = 0; i < n; ++i) {
            const QString cond = QString(" from ACRC5001 where NUMERO_DOCUMENTO = '%1' and %2 order by SEQUENCIA "
                                         "rows %3 to %3")
                                     .arg(documento, extra)
                                     .arg(i + 1);
            Linha l;
            l.sequencia = Valor("select SEQUENCIA" + cond).toInt();
            l.valor = Valor("select VALOR_DOCUMENTO" + cond).toDouble();
            l.vencimento = Valor("select DATA_VENCIMENTO" + cond).toDateTime().date();
            l.situacao = Valor("select SITUACAO_DOCUMENTO" + cond).toString();
            r.push_back(l);
        }
        return r;
    }
    QVariant Col(const QString& coluna, const QString& documento, int sequencia)
    {
        Confirma();
        return Valor(QString("select %1 from ACRC5001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA = %3")
                         .arg(coluna, documento)
                         .arg(sequencia));
    }
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    ParcelaReceber Parcela(const QString& documento, int sequencia, double valor, const QString& situacao = " ")
    {
        ParcelaReceber p;
        p.cliente = "00001";
        p.documento = documento;
        p.filial = "01";
        p.tipoDocumento = "2";
        p.situacao = situacao;
        p.sequencia = sequencia;
        p.valorDocumento = valor;
        p.valorPago = situacao == "*" ? valor : 0;
        p.emissao = DiaReceber(2024, 2, 5);
        p.vencimento = DiaReceber(2024, 3, 5);
        p.data10 = QDate(2024, 2, 5);
        p.pag10 = valor;
        return p;
    }
};

// ---------------------------------------------------------------- one instalment written by the routine

TEST_F(ConferenciaReceber, InsereParcelaCortaArredondaEGrava)
{
    ParcelaReceber p;
    p.cliente = "00001";
    p.documento = "000500";
    p.serie = "ABC";              // "AB"
    p.filial = "01";
    p.tipoDocumento = "123";      // "12"
    p.situacao = " ";
    p.vendedor = "00002";
    p.historico = "AB";           // "A"
    p.portadorBanco = "1234";     // "123"
    p.pedido = "P1";
    p.banco = "001";
    p.observacao = "obs";
    p.sequencia = 1;
    p.valorDocumento = 10.006;    // 10.01
    p.valorPago = 0.004;          // 0.00
    p.desconto = 1.236;           // 1.24
    p.devolucao = 2.001;          // 2.00
    p.juros = 3.338;              // 3.34
    p.representante = 4.444;      // 4.44
    p.outros = 5.556;             // 5.56
    p.emissao = QDateTime(QDate(2024, 2, 5), QTime(0, 0));
    p.vencimento = DiaReceber(2024, 3, 5);
    p.data10 = QDate(2024, 2, 6);
    p.pag10 = 10.006;             // not rounded (the column keeps what it can)
    p.operacao = "123456";        // "12345"
    p.operador = "ABCDEF";        // "ABCDE"
    p.caixa = "123";              // "12"
    p.ordemServico = 7;
    p.obs10 = "nota";
    p.origem = "XY";              // "X"
    p.documentoOriginal = "000400";
    p.tipoPagamento = 3;
    p.contaDebito = 11;
    p.contaCredito = 12;
    p.tabelaVencimento = "02";
    p.observacaoTef = "tef";
    p.agCodigo = 4;
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    // read on another connection: the routine committed the row
    const QString chave = " from ACRC5001 where NUMERO_DOCUMENTO = '000500' and SEQUENCIA = 1";
    struct Caso { const char* coluna; QVariant esperado; };
    const Caso textos[] = {
        {"CRSERIE", "AB"}, {"TIPO_DOCUMENTO", "12"}, {"HISTORICO", "A"}, {"CODIGO_PORTADOR_BANCO", "123"},
        {"OFCODIGO", "12345"}, {"CROPERADOR", "ABCDE"}, {"CRCAIXA", "12"}, {"CRORIGEM", "X"},
        {"CODIGO_VENDEDOR", "00002"}, {"PEDIDO", "P1"}, {"NUMERO_DO_BANCO", "001"}, {"OBSERVACAO", "obs"},
        {"OBS10", "nota"}, {"CRDOCUMENTOORIGINAL", "000400"}, {"TVCODIGO", "02"}, {"CODIGO_FILIAL", "01"},
    };
    for (const Caso& c : textos)
        EXPECT_EQ(Valor(QString("select %1").arg(c.coluna) + chave).toString().trimmed(), c.esperado.toString())
            << c.coluna;
    const Caso numeros[] = {
        {"VALOR_DOCUMENTO", 10.01}, {"VALOR_PAGO", 0.0}, {"VALOR_DESCONTO", 1.24}, {"VALOR_DEVOLUCAO", 2.00},
        {"VALOR_JUROS", 3.34}, {"REP", 4.44}, {"OUTROS", 5.56}, {"AOCODIGO", 7}, {"IDCODIGO", 3},
        {"PCCODIGODEBITO", 11}, {"PCCODIGOCREDITO", 12}, {"AGCODIGO", 4},
    };
    for (const Caso& c : numeros)
        EXPECT_NEAR(Valor(QString("select %1").arg(c.coluna) + chave).toDouble(), c.esperado.toDouble(), 1e-9)
            << c.coluna;
    EXPECT_NEAR(Valor("select PAG10" + chave).toDouble(), 10.006, 1e-9);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NEAR(Valor(QString("select PAG%1").arg(i) + chave).toDouble(), 0.0, 1e-9) << i;
        EXPECT_TRUE(Valor(QString("select DATA%1").arg(i) + chave).isNull()) << i;
        EXPECT_TRUE(Valor(QString("select OBS%1").arg(i) + chave).isNull()) << i;
    }
    EXPECT_EQ(Valor("select DATA10" + chave).toDateTime().date(), QDate(2024, 2, 6));
    EXPECT_EQ(Valor("select CRVENCIMENTOORIGINAL" + chave).toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(Valor("select DATA_VENCIMENTO" + chave).toDateTime().date(), QDate(2024, 3, 5));
    EXPECT_TRUE(Valor("select DATA_PAGAMENTO" + chave).isNull());
    EXPECT_FALSE(Valor("select UGMODIFICADO" + chave).isNull());
    EXPECT_TRUE(Valor("select XMCODIGO" + chave).isNull());
}

TEST_F(ConferenciaReceber, InsereParcelaPagaGuardaOMovimentoDoCaixaSoQuandoAOperacaoGeraCaixa)
{
    // operation 510 books cash (CXCONTAAVORIGEM 000010 / CXCONTAAVDESTINO 000200); 520 does not
    ParcelaReceber com = Parcela("000501", 1, 40.00, "*");
    com.operacao = "510";
    ParcelaReceber sem = Parcela("000502", 1, 40.00, "*");
    sem.operacao = "520";
    EXPECT_TRUE(F().InseriParcelaReceber(com));
    EXPECT_TRUE(F().InseriParcelaReceber(sem));
    const QVariant codigo = Col("XMCODIGO", "000501", 1);
    ASSERT_FALSE(codigo.isNull());
    EXPECT_GT(codigo.toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where CONTROLE = " + codigo.toString() +
                    " and NUMERO_DOCUMENTO = '000501'").toInt(), 1);
    EXPECT_TRUE(Col("XMCODIGO", "000502", 1).isNull());
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '000502'").toInt(), 0);
    // the routine leaves the payment date empty even for a paid row
    EXPECT_TRUE(Col("DATA_PAGAMENTO", "000501", 1).isNull());
}

TEST_F(ConferenciaReceber, InsereParcelaRecusadaAvisaEDevolveFalso)
{
    Titulo("00001", "000503", 1, "01", "VALOR_DOCUMENTO = 5");
    bool resultado = true;
    EXPECT_NO_THROW(resultado = F().InseriParcelaReceber(Parcela("000503", 1, 9.00)));   // the key exists
    EXPECT_FALSE(resultado);
    EXPECT_TRUE(Mostrou("Não foi possível inserir no Contas a Receber."));
    EXPECT_TRUE(Mostrou("Documento: 000503"));
    EXPECT_TRUE(Mostrou("Cliente:00001"));
    tela->Clear();
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "000503", 1).toDouble(), 5.0, 1e-9);
}

TEST_F(ConferenciaReceber, InsereParcelaPagaDaOutraVersaoFicaNaTransacaoDoChamador)
{
    ParcelaReceberPaga p;
    p.p = Parcela("000504", 1, 7.50, "*");
    p.p.historico = "R";
    p.p.operacao = "510";
    p.dataPagamento = DiaReceber(2024, 2, 7);
    if (!dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.StartTransaction();
    F().InseriParcelaReceberPaga(p);
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000504'").toInt(), 0);   // not committed
    dm->IBTransaction1.Commit();
    EXPECT_EQ(Col("DATA_PAGAMENTO", "000504", 1).toDateTime().date(), QDate(2024, 2, 7));
    EXPECT_TRUE(Col("XMCODIGO", "000504", 1).isNull());   // no cash entry from this variant
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
}

// ---------------------------------------------------------------- the down payments of an order

TEST_F(ConferenciaReceber, EntradasDoPedidoNaoPassamDoTotalDoPedido)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VALOR_TOTAL) values ('PV1', 100)");
    db::Query& q = F().quRecEnt;
    F().CarregaReceberEntrada({}, {}, {}, {}, "PV1");
    q.Insert();
    EXPECT_EQ(q.FieldByName("CRENTIPO").AsString(), "2");
    EXPECT_EQ(q.FieldByName("CRENVENCIMENTO").AsDateTime().date(), QDate::currentDate());
    q.FieldByName("VECODIGO").SetAsString("PV1");
    q.FieldByName("CRENVALOR").SetAsFloat(60);
    q.Post();
    const int primeiro = q.FieldByName("CRENCODIGO").AsInteger();
    EXPECT_GE(primeiro, 1);
    // 60 + 50 > 100: refused, the row stays in insert
    q.Insert();
    q.FieldByName("VECODIGO").SetAsString("PV1");
    q.FieldByName("CRENVALOR").SetAsFloat(50);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Valor informado é maior do que o valor do pedido de vendas!"));
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    q.FieldByName("CRENVALOR").SetAsFloat(40);   // 60 + 40 = 100: accepted
    q.Post();
    EXPECT_EQ(q.FieldByName("CRENCODIGO").AsInteger(), primeiro + 1);
    // editing the first compares the others (40) plus its new value: 61 + 40 > 100
    ASSERT_TRUE(q.Locate("CRENCODIGO", primeiro));
    q.Edit();
    q.FieldByName("CRENVALOR").SetAsFloat(61);
    EXPECT_THROW(q.Post(), db::EAbort);
    q.FieldByName("CRENVALOR").SetAsFloat(60);
    q.Post();
    // a value not above 0 is refused
    q.Insert();
    q.FieldByName("CRENVALOR").SetAsFloat(0);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("inválido."));
    q.Cancel();
    Confirma();
    EXPECT_NEAR(Valor("select sum(CRENVALOR) from ACRC50CREN where VECODIGO = 'PV1'").toDouble(), 100.0, 1e-9);
}

TEST_F(ConferenciaReceber, EntradasCarregadasPeloPedidoOuPeloDocumento)
{
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, VECODIGO) values (1, 10, 'PV2')");
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, CRDOCUMENTO, CRFILIAL, CLCODIGO, CRSERIE) "
            "values (2, 20, '000600', '01', '00001', '1')");
    F().CarregaReceberEntrada("000600", "00001", "01", "1", "PV2");   // by the order
    EXPECT_EQ(F().quRecEnt.RecordCount(), 1);
    EXPECT_EQ(F().quRecEnt.FieldByName("CRENCODIGO").AsInteger(), 1);
    F().CarregaReceberEntrada("000600", "00001", "01", "1", " ");     // by the document
    EXPECT_EQ(F().quRecEnt.RecordCount(), 1);
    EXPECT_EQ(F().quRecEnt.FieldByName("CRENCODIGO").AsInteger(), 2);
}

// ---------------------------------------------------------------- the calendar

TEST_F(ConferenciaReceber, CalendarioDosVencimentos)
{
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2024-05-01')");
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (2, 'F', '2024-05-30')");
    EXPECT_FALSE(F().DiaUtil(QDate(2024, 5, 1)));
    EXPECT_TRUE(F().DiaUtil(QDate(2024, 5, 5)));    // a Sunday without a holiday row
    EXPECT_EQ(F().DiasUteisMes(QDate(2024, 5, 17)), 31 - 2);
    EXPECT_EQ(F().DiasUteisMes(QDate(2024, 4, 17)), 30);
    // 2024-05-06 is a Monday (code 2)
    EXPECT_EQ(F().TVRetornarProximoDiaSemana(QDate(2024, 5, 6), "2"), QDate(2024, 5, 6));
    EXPECT_EQ(F().TVRetornarProximoDiaSemana(QDate(2024, 5, 7), "2"), QDate(2024, 5, 13));
    EXPECT_EQ(F().TVRetornarProximoDiaSemana(QDate(2024, 5, 7), "1"), QDate(2024, 5, 12));
    // the days table 5 and 20
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (1, 'DF', 20)");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (2, 'DF', 5)");
    EXPECT_EQ(F().TVRetornarDiaFixoVencimento("DF", QDate(2024, 3, 12)), QDate(2024, 3, 20));
    EXPECT_EQ(F().TVRetornarDiaFixoVencimento("DF", QDate(2024, 3, 20)), QDate(2024, 3, 20));
    EXPECT_EQ(F().TVRetornarDiaFixoVencimento("DF", QDate(2024, 3, 25)), QDate(2024, 4, 5));
    EXPECT_EQ(F().TVRetornarDiaFixoVencimento("DF", QDate(2024, 12, 25)), QDate(2025, 1, 5));
}

TEST_F(ConferenciaReceber, VencimentoVariavelDaTabela)
{
    struct Caso {
        const char* nome;
        const char* colunas;
        std::vector<double> valores;
        std::vector<QDate> vencimentos;
    };
    const QDate hoje = QDate::currentDate();
    const Caso casos[] = {
        // VAR2 empty: one instalment only, whatever VAR3 says
        {"V1", "VENCIMENTO_VAR1 = '10/02/2024', VENCIMENTO_VAR3 = '10/04/2024'", {100.00}, {QDate(2024, 2, 10)}},
        // three without percentages: 33.33, 33.33 and the rest 33.34
        {"V2", "VENCIMENTO_VAR1 = '10/02/2024', VENCIMENTO_VAR2 = '10/03/2024', VENCIMENTO_VAR3 = '10/04/2024'",
         {33.33, 33.33, 33.34}, {QDate(2024, 2, 10), QDate(2024, 3, 10), QDate(2024, 4, 10)}},
        // percentages 50 / 30 / 20
        {"V3", "VENCIMENTO_VAR1 = '10/02/2024', VENCIMENTO_VAR2 = '10/03/2024', VENCIMENTO_VAR3 = '10/04/2024', "
               "PARCELA_VAR1 = 50, PARCELA_VAR2 = 30, PARCELA_VAR3 = 20",
         {50.00, 30.00, 20.00}, {QDate(2024, 2, 10), QDate(2024, 3, 10), QDate(2024, 4, 10)}},
    };
    (void)hoje;
    int n = 0;
    for (const Caso& c : casos) {
        Tabela(c.nome, 3, c.colunas);
        const QString doc = QString("00080%1").arg(++n);
        EXPECT_FALSE(Desdobra(Args(100.00, c.nome, doc))) << c.nome;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.valores.size()) << c.nome;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].sequencia, int(i) + 1) << c.nome;
            EXPECT_NEAR(p[i].valor, c.valores[i], 1e-9) << c.nome << " " << i;
            EXPECT_EQ(p[i].vencimento, c.vencimentos[i]) << c.nome << " " << i;
        }
        EXPECT_EQ(Col("OBSERVACAO", doc, 1).toString(), QString("Vcto.Var.Tab.:") + c.nome) << c.nome;
        EXPECT_EQ(Col("TVCODIGO", doc, 1).toString(), c.nome);
        EXPECT_EQ(Col("CRORIGEM", doc, 1).toString(), "N");
    }
}

// ---------------------------------------------------------------- the split

TEST_F(ConferenciaReceber, DesdobraDivideAoCentavoPorModo)
{
    struct Caso {
        const char* modo;
        double valor;
        int vezes;
        double entrada;      // DP_DOC
        std::vector<double> esperado;
    };
    const Caso casos[] = {
        {"P", 100.00, 3, 0, {33.34, 33.33, 33.33}},   // 33.33 each, the first takes 0.01
        {"U", 100.00, 3, 0, {33.33, 33.33, 33.34}},   // the last takes it
        {"S", 100.00, 3, 0, {34.00, 33.00, 33.00}},   // no cents: 33 each, the first takes 1.00
        {"P", 200.00, 3, 0, {66.66, 66.67, 66.67}},   // 66.67 each, the first takes -0.01
        // down payment 30 %: 300.00; (1000 - 300) / 3 = 233.33; the first 1000 - 3 x 233.33 = 300.01
        {"P", 1000.00, 4, 30, {300.01, 233.33, 233.33, 233.33}},
        {"P", 80.00, 1, 30, {80.00}},                  // one instalment: the whole value, no down payment
    };
    int n = 0;
    for (const Caso& c : casos) {
        Empresa(QString("CRDESDOBRASEMCENTAVO = '%1'").arg(c.modo));
        const QString tab = QString("D%1").arg(++n);
        Tabela(tab, c.vezes, QString("DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', "
                                     "DP_DOC = %1").arg(c.entrada));
        const QString doc = QString("00070%1").arg(n);
        EXPECT_FALSE(Desdobra(Args(c.valor, tab, doc))) << c.modo << " " << c.valor;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.esperado.size()) << c.modo << " " << c.valor;
        double soma = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].sequencia, int(i) + 1);
            EXPECT_NEAR(p[i].valor, c.esperado[i], 1e-9) << c.modo << " " << c.valor << " #" << i;
            soma += p[i].valor;
        }
        EXPECT_NEAR(soma, c.valor, 1e-6);
        EXPECT_EQ(Col("TVCODIGO", doc, 1).toString(), tab);
        EXPECT_NEAR(Col("PAG10", doc, 1).toDouble(), c.valor, 1e-9);
    }
}

TEST_F(ConferenciaReceber, DesdobraVencimentosDiaFixoEDiaDaSemana)
{
    // base 01/01/2024, 30 then 30 days: 31/01, 01/03 (leap year), 31/03; the adjustments never carry over
    Tabela("DV", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Tabela("DX", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIAFIXO = 10");
    Tabela("D3", 3, "DIA__INICIAL = '10', DIA_VARIAVEIL = '20', DIAS_3_MENSALIDADE = '5', TVQUITARPARCELA = 'A'");
    Tabela("DQ", 1, "DIA__INICIAL = '0', TVTIPOESPECIFICO = 'Q', TVQUITARPARCELA = 'A'");
    Tabela("DM", 1, "DIA__INICIAL = '0', TVTIPOESPECIFICO = 'M', TVQUITARPARCELA = 'A'");
    Tabela("DF", 2, "DIA__INICIAL = '11', DIA_VARIAVEIL = '13', TVTIPOESPECIFICO = 'F', TVQUITARPARCELA = 'A'");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (3, 'DF', 5)");
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (4, 'DF', 20)");
    struct Caso {
        const char* tabela;
        QDate base;
        std::vector<QDate> vencimentos;
    };
    const Caso casos[] = {
        {"DV", QDate(2024, 1, 1), {QDate(2024, 1, 31), QDate(2024, 3, 1), QDate(2024, 3, 31)}},
        {"DX", QDate(2024, 1, 1), {QDate(2024, 1, 10), QDate(2024, 3, 10), QDate(2024, 3, 10)}},
        // 11/01, then +20 = 31/01, then +5 = 05/02
        {"D3", QDate(2024, 1, 1), {QDate(2024, 1, 11), QDate(2024, 1, 31), QDate(2024, 2, 5)}},
        {"DQ", QDate(2024, 3, 10), {QDate(2024, 3, 16)}},
        {"DQ", QDate(2024, 3, 15), {QDate(2024, 4, 1)}},
        {"DQ", QDate(2024, 3, 31), {QDate(2024, 3, 31)}},
        {"DM", QDate(2024, 1, 31), {QDate(2024, 2, 1)}},
        // 12/01 → the 20th; 12/01 + 13 = 25/01 → the 5th of February
        {"DF", QDate(2024, 1, 1), {QDate(2024, 1, 20), QDate(2024, 2, 5)}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00090%1").arg(++n);
        ArgumentosDesdobra a = Args(90.00, c.tabela, doc);
        a.dataDocumento = QDateTime(c.base, QTime(0, 0));
        EXPECT_FALSE(Desdobra(a)) << c.tabela;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.vencimentos.size()) << c.tabela << " " << c.base.toString().toStdString();
        for (size_t i = 0; i < p.size(); ++i)
            EXPECT_EQ(p[i].vencimento, c.vencimentos[i]) << c.tabela << " " << c.base.toString().toStdString() << " #" << i;
    }
    // the days table moves the due date only: the original due date and the forecast stay
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000908", 1).toDateTime().date(), QDate(2024, 1, 12));
    EXPECT_EQ(Col("CRDATAPREVISAO", "000908", 1).toDateTime().date(), QDate(2024, 1, 15));   // a Friday → Monday
    EXPECT_EQ(Col("CRVENCIMENTOORIGINAL", "000901", 1).toDateTime().date(), QDate(2024, 1, 31));
    EXPECT_EQ(Col("CRDATAPREVISAO", "000901", 1).toDateTime().date(), QDate(2024, 2, 1));   // a Wednesday → Thursday
}

TEST_F(ConferenciaReceber, DesdobraDiaDaSemanaDoClientePrevalece)
{
    Tabela("DW", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIASEMANA = '6'");
    Executa("update AUGC0301 set CLDIASEMANA = '2' where CODIGO_CLIENTE = '00001'");
    EXPECT_FALSE(Desdobra(Args(50.00, "DW", "000950")));
    // 31/01/2024 (Wednesday) → Monday 05/02; 01/03 (Friday) → Monday 04/03
    const auto p = Parcelas("000950");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].vencimento, QDate(2024, 2, 5));
    EXPECT_EQ(p[1].vencimento, QDate(2024, 3, 4));
    // the table's weekday (Friday) when the customer has none: 31/01 → Friday 02/02
    Executa("update AUGC0301 set CLDIASEMANA = null where CODIGO_CLIENTE = '00001'");
    EXPECT_FALSE(Desdobra(Args(50.00, "DW", "000951")));
    const auto q = Parcelas("000951");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].vencimento, QDate(2024, 2, 2));
    EXPECT_EQ(q[1].vencimento, QDate(2024, 3, 1));
}

TEST_F(ConferenciaReceber, DesdobraDiasManuaisEPorcoesDeEntrada)
{
    // "S": due dates on the listed days, 90.00 / 3
    Tabela("MS", 3, "TVMANUAL = 'S', TVMANUALDIAS = '0;30;60;', TVQUITARPARCELA = 'A'");
    EXPECT_FALSE(Desdobra(Args(90.00, "MS", "000960")));
    const auto s = Parcelas("000960");
    ASSERT_EQ(s.size(), 3u);
    const QDate d0(2024, 1, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s[i].valor, 30.00, 1e-9) << i;
        EXPECT_EQ(s[i].vencimento, d0.addDays(30 * i)) << i;
    }
    // "A": 20 % of 1,000.00 in two portions on day 0 and day 15, then 800.00 in four of 200.00
    Tabela("MA", 4, "TVMANUAL = 'A', TVMANUALDIAS = '0;15;', DP_DOC = 20, DIA__INICIAL = '30', "
                    "DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    EXPECT_FALSE(Desdobra(Args(1000.00, "MA", "000961")));
    const auto a = Parcelas("000961");
    ASSERT_EQ(a.size(), 6u);
    EXPECT_NEAR(a[0].valor, 100.00, 1e-9);
    EXPECT_EQ(a[0].vencimento, d0);
    EXPECT_NEAR(a[1].valor, 100.00, 1e-9);
    EXPECT_EQ(a[1].vencimento, d0.addDays(15));
    double soma = 0;
    for (size_t i = 2; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].valor, 200.00, 1e-9) << i;
        EXPECT_EQ(a[i].sequencia, int(i) + 1);
        soma += a[i].valor;
    }
    EXPECT_NEAR(soma, 800.00, 1e-9);
    EXPECT_EQ(a[2].vencimento, QDate(2024, 1, 31));
}

TEST_F(ConferenciaReceber, DesdobraParcelaNoDiaDaEmissaoNasceQuitadaConformeCRGERAVISTA)
{
    Tabela("AV", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30'");
    const char* modos[] = {"S", "N", "D"};
    int n = 0;
    for (const char* modo : modos) {
        Empresa(QString("CRGERAVISTA = '%1'").arg(modo));
        const QString doc = QString("00097%1").arg(++n);
        ArgumentosDesdobra a = Args(100.00, "AV", doc);
        a.operacao = "510";
        EXPECT_FALSE(Desdobra(a)) << modo;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), 2u) << modo;
        const bool quitada = QString(modo) != "D";
        EXPECT_EQ(p[0].situacao.trimmed(), quitada ? "*" : "") << modo;
        EXPECT_EQ(p[1].situacao.trimmed(), "") << modo;   // due 30 days later
        if (quitada) {
            EXPECT_NEAR(Col("VALOR_PAGO", doc, 1).toDouble(), 50.00, 1e-9) << modo;
            EXPECT_EQ(Col("DATA_PAGAMENTO", doc, 1).toDateTime().date(), QDate::currentDate()) << modo;
            EXPECT_GT(Col("XMCODIGO", doc, 1).toInt(), 0) << modo;   // its cash entry
        } else {
            EXPECT_TRUE(Col("XMCODIGO", doc, 1).isNull() || Col("XMCODIGO", doc, 1).toInt() == 0);
        }
    }
    // TVQUITARPARCELA "S" settles every instalment
    Tabela("AQ", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'S'");
    EXPECT_FALSE(Desdobra(Args(100.00, "AQ", "000979")));
    for (const auto& l : Parcelas("000979"))
        EXPECT_EQ(l.situacao, "*");
}

TEST_F(ConferenciaReceber, DesdobraTipoDoDocumentoPelaOperacaoPeloPedidoEPelaTabela)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (570, '7')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (540, '4')");
    Tabela("TT", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A'");
    Tabela("TN", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', TVTIPODOCUMENTO = '5'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VETIPOPAGAMENTO) values ('PV9', '3')");
    struct Caso { const char* operacao; const char* tabela; const char* pedido; const char* tipo; };
    const Caso casos[] = {
        {"570", "TT", "", "8"}, {"540", "TT", "", "4"}, {"520", "TT", "", "2"},
        {"570", "TT", "PV9", "3"}, {"570", "TN", "PV9", "5"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00098%1").arg(++n);
        ArgumentosDesdobra a = Args(10.00, c.tabela, doc);
        a.operacaoDocumento = c.operacao;
        a.pedido = c.pedido;
        EXPECT_FALSE(Desdobra(a));
        EXPECT_EQ(Col("TIPO_DOCUMENTO", doc, 1).toString().trimmed(), c.tipo) << c.operacao << " " << c.pedido;
    }
}

TEST_F(ConferenciaReceber, DesdobraRecusasENadaEscrito)
{
    Executa("insert into AFVC0901 (COD_OP, OFGERARPARCELAS) values (580, 'N')");
    Tabela("T0", 0, "DIA__INICIAL = '30'");
    Tabela("TM", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', VALOR_MINIMO = 500");
    Tabela("TB", 2, "DIA__INICIAL = 'X', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    struct Caso {
        const char* nome;
        const char* tabela;
        const char* operacao;
        double valor;
        bool aborta;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"nao_gera", "TM", "580", 100, false, "Operação/Transação configurada para não gerar parcelamento!"},
        {"sem_tabela", "ZZ", "", 100, false, "Tabela de vencimento não informada ou documento com valor zerado"},
        {"valor_zero", "TM", "", 0, false, "Tabela de vencimento não informada ou documento com valor zerado"},
        {"zero_vezes", "T0", "", 100, true, "Tabela de Vencimento cadastrado com 0 (Zero) número de vezes."},
        {"minimo", "TM", "", 100, true,
         "Parcelamento da venda Abortado! Valor a ser parcelado é menor que o valor mínimo estabelecido no "
         "cadastro dessa tabela de vencimento."},
        {"dia_invalido", "TB", "", 100, true, "Dia Inicial da Tabela de Vencimento Inválido"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        tela->Clear();
        const QString doc = QString("00099%1").arg(++n);
        ArgumentosDesdobra a = Args(c.valor, c.tabela, doc);
        a.operacao = c.operacao;
        EXPECT_EQ(Desdobra(a), c.aborta) << c.nome;
        EXPECT_TRUE(Mostrou(c.mensagem)) << c.nome;
        EXPECT_EQ(Parcelas(doc).size(), 0u) << c.nome;
    }
    tela->Clear();
}

TEST_F(ConferenciaReceber, DesdobraSobrescreveDepoisDasDuasPerguntas)
{
    Tabela("TS", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Titulo("00001", "000990", 1, "01", "VALOR_DOCUMENTO = 10, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' '");
    Titulo("00001", "000990", 2, "01", "VALOR_DOCUMENTO = 10, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' '");
    ArgumentosDesdobra a = Args(60.00, "TS", "000990");
    a.sobrescrever = true;
    tela->AnswerQuestion("Não", "Já existe um financiamento");
    EXPECT_TRUE(Desdobra(a));   // stopped silently: nothing changed
    EXPECT_EQ(Parcelas("000990").size(), 2u);
    EXPECT_NEAR(Parcelas("000990")[0].valor, 10.00, 1e-9);
    tela->AnswerQuestion("Sim", "Já existe um financiamento").AnswerQuestion("Sim", "Tem certeza");
    tela->CancelUnscripted = true;   // the deletion rules may ask on their own
    EXPECT_FALSE(Desdobra(a));
    const auto p = Parcelas("000990");
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].sequencia, 1);   // starts at 1 again
    EXPECT_NEAR(p[0].valor, 30.00, 1e-9);
    EXPECT_NEAR(p[1].valor, 30.00, 1e-9);
    // without overwrite the new instalments follow the document's highest sequence
    Titulo("00001", "000991", 1, "01", "VALOR_DOCUMENTO = 10, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = ' '");
    tela->CancelUnscripted = false;
    EXPECT_FALSE(Desdobra(Args(60.00, "TS", "000991")));
    const auto q = Parcelas("000991");
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].sequencia, 2);
    EXPECT_EQ(q[2].sequencia, 3);
}

// ---------------------------------------------------------------- the value adjustments and the bank

TEST_F(ConferenciaReceber, DesdobraAcrescimoEDescontoDaTabela)
{
    // 1,000.00 + 2 % - 1 % = 1,010.00 ("V"); with "D" the value grows by 2 % only and each instalment
    // carries 1 % of its value as discount
    Tabela("AV", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 2, "
                    "TVDESCONTOPARCELA = 1, TVCAMPODESCONTO = 'V'");
    Tabela("AD", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 2, "
                    "TVDESCONTOPARCELA = 1, TVCAMPODESCONTO = 'D'");
    EXPECT_FALSE(Desdobra(Args(1000.00, "AV", "001001")));
    auto v = Parcelas("001001");
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0].valor + v[1].valor, 1010.00, 1e-9);
    EXPECT_NEAR(v[0].valor, 505.00, 1e-9);
    EXPECT_FALSE(Desdobra(Args(1000.00, "AD", "001002")));
    auto d = Parcelas("001002");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(d[0].valor + d[1].valor, 1020.00, 1e-9);
    EXPECT_NEAR(Col("VALOR_DESCONTO", "001002", 1).toDouble(), 5.10, 1e-9);   // 1 % of 510.00
    EXPECT_NEAR(Col("VALOR_DESCONTO", "001002", 2).toDouble(), 5.10, 1e-9);
    // a consumer-invoice payment split applies neither
    ArgumentosDesdobra n = Args(1000.00, "AV", "001003");
    n.nfcSequencia = 1;
    EXPECT_FALSE(Desdobra(n));
    auto c = Parcelas("001003");
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].valor + c[1].valor, 1000.00, 1e-9);
}

TEST_F(ConferenciaReceber, DesdobraBancoERepresentantePorPrecedencia)
{
    Executa("update AUGC0301 set COBRANCA = '237', CODIGO_REPRESENTACAO = '00004' where CODIGO_CLIENTE = '00001'");
    Tabela("B0", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A'");
    Tabela("B1", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', BCCODIGO = '341'");
    struct Caso { const char* tabela; const char* banco; const char* representante; const char* eBanco; const char* eRep; };
    const Caso casos[] = {
        {"B0", "", "", "237", "00004"},
        {"B0", "001", "00005", "001", "00005"},
        {"B1", "001", "", "341", "00004"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00110%1").arg(++n);
        ArgumentosDesdobra a = Args(10.00, c.tabela, doc);
        a.banco = c.banco;
        a.representante = c.representante;
        EXPECT_FALSE(Desdobra(a));
        EXPECT_EQ(Col("NUMERO_DO_BANCO", doc, 1).toString().trimmed(), c.eBanco) << c.tabela << " " << c.banco;
        EXPECT_EQ(Col("CODIGO_VENDEDOR", doc, 1).toString().trimmed(), c.eRep) << c.tabela << " " << c.banco;
    }
}

TEST_F(ConferenciaReceber, DesdobraSeparaFreteEImpostosDaPrimeiraParcela)
{
    // the document row of ACEM1401 the modes read
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, FRETE, ICMS_SUBST, "
            "TOTAL_IPI) values ('001200', '00001', '01', '1', '520', 30, 12, 9)");
    Tabela("SP", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    struct Caso {
        const char* modo;
        const char* serie;
        std::vector<double> esperado;
        double impostos;     // CRIMPOSTOS of the first
    };
    const Caso casos[] = {
        // "E": 300 - 30 = 270 in three of 90, the first + 30
        {"E", "1", {120.00, 90.00, 90.00}, 0},
        // "3": 300 - 12 - 30 = 258 in three of 86; the first + 12 + 30; CRIMPOSTOS the substitution only
        {"3", "1", {128.00, 86.00, 86.00}, 12},
        // "F": 300 - 12 = 288 in three of 96, the first + 12
        {"F", "1", {108.00, 96.00, 96.00}, 12},
        // "4": IPI 9: 291 / 3 = 97, the first + 9
        {"4", "1", {106.00, 97.00, 97.00}, 9},
        // "I" with the series blank: nothing separated
        {"I", "", {100.00, 100.00, 100.00}, 0},
    };
    int n = 0;
    for (const Caso& c : casos) {
        Empresa(QString("CRDESDOBRASEMCENTAVO = '%1'").arg(c.modo));
        const QString doc = "001200";
        Executa("delete from ACRC5001 where NUMERO_DOCUMENTO = '001200'");
        ArgumentosDesdobra a = Args(300.00, "SP", doc);
        a.serie = c.serie;
        a.operacaoDocumento = "520";
        ++n;
        EXPECT_FALSE(Desdobra(a)) << c.modo;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.esperado.size()) << c.modo;
        for (size_t i = 0; i < p.size(); ++i)
            EXPECT_NEAR(p[i].valor, c.esperado[i], 1e-9) << c.modo << " #" << i;
        EXPECT_NEAR(Col("CRIMPOSTOS", doc, 1).toDouble(), c.impostos, 1e-9) << c.modo;
    }
}

// ---------------------------------------------------------------- customer credits

TEST_F(ConferenciaReceber, CreditosQuitadosNoDocumento)
{
    struct Caso {
        const char* nome;
        const char* modo;            // CRDESDOBRASEMCENTAVO
        std::vector<double> creditos;
        double valor;
        double resultado;
        double saldo;                // the "Saldo de crédito" row, 0 when none
    };
    const Caso casos[] = {
        {"dois_cobrem", "P", {50.00, 80.00}, 100.00, 0.00, 30.00},
        {"um_parcial", "P", {40.00}, 100.00, 60.00, 0},
        {"corta_ao_valor", "A", {150.00}, 100.00, 0.00, 50.00},
    };
    for (const Caso& c : casos) {
        Executa("delete from ACRC5001");
        Empresa(QString("CRDESDOBRASEMCENTAVO = '%1'").arg(c.modo));
        int k = 0;
        for (double v : c.creditos)
            Titulo("00001", QString("00050%1").arg(++k), 1, "01",
                   QString("VALOR_DOCUMENTO = %1, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = 'C', TIPO_DOCUMENTO = 'CR'")
                       .arg(v));
        int recibo = -1;
        tela->Clear();
        const double r = F().DescontarContasCredito(c.valor, "001300", "1", "", "00001", "01", recibo, {});
        EXPECT_NEAR(r, c.resultado, 1e-9) << c.nome;
        EXPECT_EQ(recibo, 0) << c.nome;
        Confirma();
        // every credit moved into the document, paid, at 1000 and above
        EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '001300' and SEQUENCIA >= 1000 "
                        "and SITUACAO_DOCUMENTO = '*' and TIPO_DOCUMENTO = 'CR' and CRSERIE = '1'").toInt(),
                  int(c.creditos.size())) << c.nome;
        EXPECT_EQ(Valor("select count(*) from ACRC5001 where SITUACAO_DOCUMENTO = 'C' and NUMERO_DOCUMENTO <> "
                        "'001300'").toInt(), 0) << c.nome;
        if (c.saldo > 0) {
            EXPECT_NEAR(Valor("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '001300' and "
                              "SITUACAO_DOCUMENTO = 'C' and OBSERVACAO = 'Saldo de crédito' and SEQUENCIA >= 1001")
                            .toDouble(), c.saldo, 1e-9) << c.nome;
            EXPECT_TRUE(Mostrou("Contas a receber não foi gerado, pois a compra foi paga com créditos que o cliente "
                                "possuía!")) << c.nome;
        } else {
            EXPECT_EQ(Valor("select count(*) from ACRC5001 where SITUACAO_DOCUMENTO = 'C'").toInt(), 0) << c.nome;
        }
    }
    // mode "A": the consumed credit is cut to 100.00 and recorded paid at what it was cut to; the 50.00 left stays
    // the customer's credit
    EXPECT_NEAR(Valor("select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '001300' and SEQUENCIA = 1000")
                    .toDouble(), 100.00, 1e-9);
    EXPECT_NEAR(Valor("select VALOR_PAGO from ACRC5001 where NUMERO_DOCUMENTO = '001300' and SEQUENCIA = 1000")
                    .toDouble(), 100.00, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaReceber, ContaCorrenteSemCreditoGravaPagamentoDeZero)
{
    Empresa("CRCONTACORRENTE = 'S'");
    int recibo = 0;
    EXPECT_NEAR(F().DescontarContasCredito(100.00, "001310", "", "", "00001", "01", recibo, {}), 100.00, 1e-9);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '001310'").toInt(), 1);
    EXPECT_GE(Col("SEQUENCIA", "001310", 1002).toInt(), 1002);
    EXPECT_EQ(Col("OBSERVACAO", "001310", 1002).toString(), "Pagamento P/ Crédito");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", "001310", 1002).toString(), "*");
    EXPECT_EQ(Col("TIPO_DOCUMENTO", "001310", 1002).toString().trimmed(), "7");
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", "001310", 1002).toDouble(), 0.0, 1e-9);
}

TEST_F(ConferenciaReceber, UsarCreditoNoDesdobramentoSoPerguntaComA)
{
    Titulo("00001", "000520", 1, "01", "VALOR_DOCUMENTO = 30, VALOR_PAGO = 0, SITUACAO_DOCUMENTO = 'C'");
    EXPECT_FALSE(F().CRUtilizarCreditoDesdobre("00001"));   // "N": nothing asked
    EXPECT_TRUE(tela->History().isEmpty());
    Empresa("CLMOSTRACREDITO = 'A'");
    tela->AnswerQuestion("Sim", "Cliente Possui crédito(s) no Valor de R$ 30,00");
    EXPECT_TRUE(F().CRUtilizarCreditoDesdobre("00001"));
    tela->AnswerQuestion("Não", "Deseja utilizar créditos para esse pedido?");
    EXPECT_FALSE(F().CRUtilizarCreditoDesdobre("00001"));
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConferenciaReceber, GeraCreditoDoCliente)
{
    tela->AnswerQuestion("Sim", "Deseja informar crédito para este cliente?")
        .AnswerPassword("segredo")
        .AnswerNumber(25.50);
    F().GeraCreditoCliente("00001");
    Confirma();
    EXPECT_TRUE(Mostrou("Crédito gerado com sucesso"));
    ASSERT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
    const QString doc = Valor("select NUMERO_DOCUMENTO from ACRC5001").toString();
    EXPECT_EQ(doc, "000001");
    EXPECT_EQ(Col("SITUACAO_DOCUMENTO", doc, 1).toString(), "C");
    EXPECT_EQ(Col("TIPO_DOCUMENTO", doc, 1).toString(), "CR");
    EXPECT_EQ(Col("OBSERVACAO", doc, 1).toString(), "Crédito");
    EXPECT_EQ(Col("CRORIGEM", doc, 1).toString(), "S");
    EXPECT_NEAR(Col("VALOR_DOCUMENTO", doc, 1).toDouble(), 25.50, 1e-9);
    // the refusals: a wrong password, a value not above 0, no customer; nothing more written
    tela->Clear();
    tela->AnswerQuestion("Sim").AnswerPassword("errada");
    EXPECT_THROW(F().GeraCreditoCliente("00001"), db::EAbort);
    EXPECT_TRUE(Mostrou("Sem permissão para esta função"));
    tela->AnswerQuestion("Sim").AnswerPassword("segredo").AnswerNumber(0);
    EXPECT_THROW(F().GeraCreditoCliente("00001"), db::EAbort);
    EXPECT_TRUE(Mostrou("Valor do Crédito não informado"));
    EXPECT_THROW(F().GeraCreditoCliente(" "), db::EAbort);
    EXPECT_TRUE(Mostrou("Selecione um cliente"));
    tela->AnswerQuestion("Não");
    EXPECT_NO_THROW(F().GeraCreditoCliente("00001"));
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaReceber, CreditoDeDescontoDoVendedorPeloContasAReceber)
{
    Empresa("AT_PRECO_VENDA = 'R'");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCREDITODESCONTOACUMULADO) values ('00009', 'V', 'Vend', 'S')");
    Titulo("00001", "000530", 1, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = '*', CRDESCONTOCREDITO = 5");
    Titulo("00001", "000530", 2, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = ' ', CRDESCONTOCREDITO = 7");
    Titulo("00001", "000530", 3, "01", "CODIGO_VENDEDOR = '00009', SITUACAO_DOCUMENTO = ' ', CRDESCONTOCREDITO = -2");
    // earned 5 (the paid row only) and spent 2
    EXPECT_NEAR(F().RetornaCreditoDisponivelVendedor("00009", QDate(2024, 3, 1)), 3.0, 1e-9);
    EXPECT_NEAR(F().RetornaCreditoDisponivelVendedor("", QDate(2024, 3, 1)), 0.0, 1e-9);
}

// ---------------------------------------------------------------- cash entries of titles born paid

TEST_F(ConferenciaReceber, LancamentoAVistaDoReceber)
{
    struct Caso {
        const char* nome;
        double valor;
        QDateTime pagamento;
        const char* operacao;
        bool lanca;
    };
    const Caso casos[] = {
        {"lanca", 50.00, DiaReceber(2024, 3, 1), "510", true},
        {"valor_zero", 0.00, DiaReceber(2024, 3, 1), "510", false},
        {"antes_de_2000", 50.00, DiaReceber(1999, 12, 31), "510", false},
        {"operacao_sem_caixa", 50.00, DiaReceber(2024, 3, 1), "520", false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("00140%1").arg(++n);
        const int r = F().VerificaCXLancamentoContaReceberAVista(doc, "00001", "01", c.pagamento, DiaReceber(2024, 2, 1),
                                                                 c.valor, 3, c.operacao);
        Confirma();
        const int linhas = Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '" + doc +
                                 "' and LOCAL = '01' and CLFOCODIGO = '00001' and CRSEQUENCIA = 3").toInt();
        EXPECT_EQ(r > 0, c.lanca) << c.nome;
        EXPECT_EQ(linhas, c.lanca ? 2 : 0) << c.nome;
        if (!c.lanca) {
            EXPECT_EQ(r, 0) << c.nome;
        }
    }
    // the pair: money in on CXCONTAAVORIGEM against CXCONTAAVDESTINO, the history of a cash sale
    const QString doc = "001401";
    EXPECT_NEAR(Valor("select VALOR_ENTRADA from ACXM9201 where NUMERO_DOCUMENTO = '001401' and CONTA = '000010'")
                    .toDouble(), 50.00, 1e-9);
    EXPECT_EQ(Valor("select CODIGO_BANCO from ACXM9201 where NUMERO_DOCUMENTO = '001401' and CONTA = '000010'")
                  .toString(), "000200");
    EXPECT_EQ(Valor("select HISTORICO from ACXM9201 where NUMERO_DOCUMENTO = '001401' and CONTA = '000200'")
                  .toString(), "Lcto. Automática Pgto. À Vista");
    // a second call for the same title makes nothing
    EXPECT_EQ(F().VerificaCXLancamentoContaReceberAVista(doc, "00001", "01", DiaReceber(2024, 3, 1), DiaReceber(2024, 2, 1), 50.00,
                                                         3, "510"), 0);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '001401'").toInt(), 2);
    // the deletion: an operation without cash leaves the pair, the title's own removes both rows
    F().ExcluirCXLancamentoContaAVista(doc, "00001", "01", DiaReceber(2024, 3, 1), DiaReceber(2024, 2, 1), 50.00, 3, "520");
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '001401'").toInt(), 2);
    F().ExcluirCXLancamentoContaAVista(doc, "00001", "01", DiaReceber(2024, 3, 1), DiaReceber(2024, 2, 1), 50.00, 3, "510");
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '001401'").toInt(), 0);
    // either company account empty: nothing
    Empresa("CXCONTAAVDESTINO = ''");
    EXPECT_EQ(F().VerificaCXLancamentoContaReceberAVista("001409", "00001", "01", DiaReceber(2024, 3, 1), DiaReceber(2024, 2, 1),
                                                         50.00, 3, "510"), 0);
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
}

TEST_F(ConferenciaReceber, LancamentoAVistaDoPagar)
{
    // 510's cash-flow account 000250 against supplier 00007's accounting account 000400; 00008 has none
    const int r = F().VerificaCXLancamentoContaPagarAVista("001500", "00007", "01", "03", "510", DiaReceber(2024, 3, 1),
                                                           DiaReceber(2024, 2, 1), 70.00);
    Confirma();
    EXPECT_GT(r, 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = '001500' and CPSEQUENCIA = '03' and "
                    "CLFOCODIGO = '00007'").toInt(), 2);
    EXPECT_NEAR(Valor("select VALOR_SAIDA from ACXM9201 where NUMERO_DOCUMENTO = '001500' and CONTA = '000250'")
                    .toDouble(), 70.00, 1e-9);
    EXPECT_EQ(Valor("select CODIGO_BANCO from ACXM9201 where NUMERO_DOCUMENTO = '001500' and CONTA = '000250'")
                  .toString(), "000400");
    EXPECT_EQ(Valor("select HISTORICO from ACXM9201 where NUMERO_DOCUMENTO = '001500' and CONTA = '000250'")
                  .toString(), "Lcto. Automática C.P. À Vista");
    EXPECT_EQ(F().VerificaCXLancamentoContaPagarAVista("001500", "00007", "01", "03", "510", DiaReceber(2024, 3, 1),
                                                       DiaReceber(2024, 2, 1), 70.00), 0);   // already there
    EXPECT_EQ(F().VerificaCXLancamentoContaPagarAVista("001501", "00008", "01", "01", "510", DiaReceber(2024, 3, 1),
                                                       DiaReceber(2024, 2, 1), 70.00), 0);   // no FCTACTB
    EXPECT_EQ(F().VerificaCXLancamentoContaPagarAVista("001502", "00007", "01", "01", "520", DiaReceber(2024, 3, 1),
                                                       DiaReceber(2024, 2, 1), 70.00), 0);   // no XCCODIGO
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 2);
}

} // namespace
