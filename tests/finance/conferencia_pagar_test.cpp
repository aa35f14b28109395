// Payables checked from what a clerk and a caller see: the record's defaults, reactions and save gates, one
// instalment written directly, the split of a document, the fixed accounts' generation, the purchase-order
// provisions and the withheld taxes released at write-off.
#include "BancoPagar.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace {

class ConferenciaPagar : public BancoPagar {
protected:
    bool Mostrou(const QString& texto)
    {
        for (const ui::Shown& s : tela->History())
            if (s.text.contains(texto))
                return true;
        return false;
    }
    QVariant Col(const QString& coluna, const QString& documento, const QString& sequencia)
    {
        Confirma();
        return Valor(QString("select %1 from ACPC6001 where NUMERO_DOCUMENTO = '%2' and SEQUENCIA_DOCUMENTO = '%3'")
                         .arg(coluna, documento, sequencia));
    }
    struct Linha {
        QString sequencia;
        double valor;
        QDate vencimento;
        QString situacao;
    };
    std::vector<Linha> Parcelas(const QString& documento)
    {
        Confirma();
        std::vector<Linha> r;
        const int n = Pagaveis("NUMERO_DOCUMENTO = '" + documento + "'");
        for (int i = 1; i <= n; ++i) {
            const QString c = QString(" from ACPC6001 where NUMERO_DOCUMENTO = '%1' order by "
                                      "cast(SEQUENCIA_DOCUMENTO as integer) rows %2 to %2")
                                  .arg(documento)
                                  .arg(i);
            r.push_back({Valor("select SEQUENCIA_DOCUMENTO" + c).toString(), Valor("select VALOR_DCTO" + c).toDouble(),
                         Valor("select DATA_VCTO" + c).toDateTime().date(), Valor("select SITUACAO" + c).toString()});
        }
        return r;
    }
    ArgumentosDesdobraPagar Args(double valor, const QString& tabela, const QString& documento = "NF900")
    {
        ArgumentosDesdobraPagar a;
        a.filial = "01";
        a.documento = documento;
        a.fornecedor = "00007";
        a.tabela = tabela;
        a.tipoDocumento = "D";
        a.dataDocumento = DataHora(2024, 1, 10);
        a.valor = valor;
        a.situacao = " ";
        a.emissao = DataHora(2024, 1, 10);
        return a;
    }
    bool Desdobra(const ArgumentosDesdobraPagar& a)
    {
        try {
            F().DesdobraContasPagar(a);
        } catch (const db::EAbort&) {
            return true;
        }
        return false;
    }
    // A new payable typed in quPagar up to the save.
    void NovoPagar(const QString& documento, double valor, const QDate& vencimento = QDate(2024, 3, 1))
    {
        F().CarregaParcelasPagar("00007", documento, {}, {});
        P().Insert();
        P().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
        P().FieldByName("NUMERO_DOCUMENTO").SetAsString(documento);
        P().FieldByName("VALOR_DCTO").SetAsFloat(valor);
        if (vencimento.isValid())
            P().FieldByName("DATA_VCTO").SetAsDateTime(QDateTime(vencimento, QTime(0, 0)));
    }
    bool Grava()
    {
        try {
            P().Post();
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    }
};

// ---------------------------------------------------------------- the record

TEST_F(ConferenciaPagar, NovaContaDefaultsESequenciaProposta)
{
    Pagar("00007", "nf1", "01");
    Pagar("00007", "nf1", "02");
    Pagar("00007", "nf1", "03");
    F().CarregaParcelasPagar("00007", "NF1", {}, {});
    P().Insert();
    EXPECT_EQ(P().FieldByName("SEQUENCIA_DOCUMENTO").AsString(), "01");
    EXPECT_EQ(P().FieldByName("TIPO_DCTO").AsString(), "D");
    EXPECT_EQ(P().FieldByName("LOCAL").AsString(), "1");
    EXPECT_EQ(P().FieldByName("SITUACAO").AsString(), " ");
    EXPECT_EQ(P().FieldByName("PGLOCAL").AsString(), "01");
    EXPECT_EQ(P().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(P().FieldByName("DATA_DCTO").AsDateTime().date(), QDate::currentDate());
    for (const char* c : {"VALOR_DCTO", "VALOR_PAGO", "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JURO"})
        EXPECT_EQ(P().FieldByName(c).AsFloat(), 0.0) << c;
    // the supplier then the document (another letter case): 04
    P().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    P().FieldByName("NUMERO_DOCUMENTO").SetAsString("NF1");
    EXPECT_EQ(P().FieldByName("SEQUENCIA_DOCUMENTO").AsString(), "04");
    P().Cancel();
}

TEST_F(ConferenciaPagar, GravacaoRecusaEArredonda)
{
    struct Caso {
        const char* nome;
        const char* fornecedor;
        const char* documento;
        double valor;
        bool vencimento;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"valor_zero", "00007", "NF2", 0, true, "Valor Documento Inválido"},
        {"sem_vencimento", "00007", "NF2", 10, false, "Data de vencimento inválida"},
        {"fornecedor_inexistente", "00099", "NF2", 10, true, "Fornecedor Não Encontrado"},
    };
    for (const Caso& c : casos) {
        tela->Clear();
        NovoPagar(c.documento, c.valor, c.vencimento ? QDate(2024, 3, 1) : QDate());
        P().FieldByName("CODIGO_FORNECEDOR").SetAsString(c.fornecedor);
        EXPECT_FALSE(Grava()) << c.nome;
        EXPECT_TRUE(Mostrou(c.mensagem)) << c.nome;
        EXPECT_EQ(P().State(), db::DataSetState::dsInsert) << c.nome;
        P().Cancel();
    }
    tela->Clear();
    EXPECT_EQ(Pagaveis(), 0);
    NovoPagar("NF2", 10.129);
    P().FieldByName("SITUACAO").Clear();
    EXPECT_TRUE(Grava());
    EXPECT_NEAR(Col("VALOR_DCTO", "NF2", "01").toDouble(), 10.13, 1e-9);
    EXPECT_EQ(Col("SITUACAO", "NF2", "01").toString(), " ");
    // the audit row of the save
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Dcto.À Pagar:NF2/01' and TABELA = 'ACPC6001'")
                  .toInt(), 1);
}

TEST_F(ConferenciaPagar, DocumentoDuplicadoNomeiaAContaFixa)
{
    Pagar("00007", "NF3", "01");
    Pagar("00007", "NF4", "01", "PFCODIGO = 12");
    const QString inicio = "Documento NF3, Sequencia 01 do Fornecedor 00007 a Pagar já cadastrado. Gravação abortada, "
                           "para continuar selecione outro Documento ou Sequencia e tente novamente.";
    NovoPagar("NF3", 10);
    P().FieldByName("SEQUENCIA_DOCUMENTO").SetAsString("01");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou(inicio));
    EXPECT_TRUE(tela->LastMessage().endsWith("do parâmetro 'CPOPCAO'"));
    P().Cancel();
    tela->Clear();
    NovoPagar("NF4", 10);
    P().FieldByName("SEQUENCIA_DOCUMENTO").SetAsString("01");
    P().FieldByName("PFCODIGO").SetAsInteger(12);
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(tela->LastMessage().endsWith("\rAtenção: Conta Fixa código 12"));
    P().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPagar, JurosPelaTaxaDoFornecedorECentroDeCusto)
{
    // due 01/03, paid 11/03: 10 days x 0.5 % of 1,000.00 = 50.00
    NovoPagar("NF5", 1000.00);
    tela->AnswerQuestion("Sim", "Deseja calcular juros baseado na taxa informada no cadastro do fornecedor?");
    P().FieldByName("DATA_PGTO").SetAsDateTime(DataHora(2024, 3, 11));
    EXPECT_NEAR(P().FieldByName("VALOR_JURO").AsFloat(), 50.00, 1e-9);
    // paid before the due date: nothing asked
    P().FieldByName("VALOR_JURO").SetAsFloat(0);
    P().FieldByName("DATA_PGTO").SetAsDateTime(DataHora(2024, 2, 20));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(P().FieldByName("VALOR_JURO").AsFloat(), 0.0);
    // an unknown cost centre
    EXPECT_THROW(P().FieldByName("CCCODIGO").SetAsInteger(77), db::EAbort);
    EXPECT_TRUE(Mostrou("Centro de custo inválido!"));
    // a value typed that is no number
    EXPECT_THROW(P().FieldByName("VALOR_DCTO").SetText("abc"), db::EAbort);
    EXPECT_TRUE(Mostrou("Valor abc inválido."));
    P().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPagar, SaldoCalculado)
{
    Pagar("00007", "NF6", "01", "VALOR_DCTO = 100, VALOR_PAGO = 30.004, VALOR_DESCONTO = 5, VALOR_DEVOLUCAO = 2, "
                                "VALOR_JURO = 1.5, PGVALORDESPESA = 0.75");
    F().CarregaParcelasPagar("00007", "NF6", {}, {});
    // 100 - 30.004 - 5 - 2 + 1.5 + 0.75 = 65.246 → 65.25
    EXPECT_NEAR(P().FieldByName("CalcSaldo").AsFloat(), 65.25, 1e-9);
}

TEST_F(ConferenciaPagar, PagaLancadaNoCaixaPedeSenhaOuRecusa)
{
    Pagar("00007", "NF7", "01", "SITUACAO = '*', VALOR_PAGO = 100");
    Movimento("000010", 1, "000400", "2024-03-01", 0, 100, "01",
              "NUMERO_DOCUMENTO = 'NF7', CLFOCODIGO = '00007', CPSEQUENCIA = '01'");
    Movimento("000400", 2, "000010", "2024-03-01", 0, 100, "01",
              "NUMERO_DOCUMENTO = 'NF7', CLFOCODIGO = '00007', CPSEQUENCIA = '01'");
    const QString abortada = "Operação Abortada: Não é possível alterar um documento que está pago e já foi lançado "
                             "no fluxo de caixa!";
    struct Caso { const char* nome; const char* senha; bool cancela; bool grava; const char* mensagem; };
    const Caso casos[] = {
        {"errada", "outra", false, false, "Operação Abortada: Senha Incorreta!"},
        {"cancelada", "", true, false, "Não é possível alterar um documento que está pago"},
        {"certa", "segredo", false, true, ""},
    };
    for (const Caso& c : casos) {
        tela->Clear();
        F().CarregaParcelasPagar("00007", "NF7", {}, {});
        P().Edit();
        P().FieldByName("OBSERVACAO").SetAsString(c.nome);
        if (c.cancela)
            tela->Cancel(ui::PromptKind::Password);
        else
            tela->AnswerPassword(c.senha);
        EXPECT_EQ(Grava(), c.grava) << c.nome;
        if (*c.mensagem) {
            EXPECT_TRUE(Mostrou(c.mensagem)) << c.nome;
        }
        if (!c.grava)
            P().Cancel();
    }
    EXPECT_EQ(Col("OBSERVACAO", "NF7", "01").toString(), "certa");
    // customer 27: refused whatever is typed, without asking
    Empresa("UGESPECIFICOEMPRESA = 27");
    tela->Clear();
    F().CarregaParcelasPagar("00007", "NF7", {}, {});
    P().Edit();
    P().FieldByName("OBSERVACAO").SetAsString("27");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou(abortada));
    P().Cancel();
    tela->Clear();
}

TEST_F(ConferenciaPagar, LiberacaoDoUsuarioParaPagaComCPOPCAOP)
{
    Empresa("CPOPCAO = 'P'");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACP) values (1, 'BETO', '" +
            os::HashPassword("b1") + "', 'N')");
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERSENHA1, USERLIBERACP) values (2, 'CARLA', '" +
            os::HashPassword("c2") + "', 'S')");
    Pagar("00007", "NF8", "01", "SITUACAO = '*', VALOR_PAGO = 100");
    const QString recusa = "Usuário não encontrado ou sem permissão para continuar a operação!";
    F().CarregaParcelasPagar("00007", "NF8", {}, {});
    P().Edit();
    P().FieldByName("OBSERVACAO").SetAsString("x");
    tela->AnswerLogin("BETO", "b1");
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou(recusa));
    tela->AnswerLogin("CARLA", "errada");
    EXPECT_FALSE(Grava());
    tela->Cancel(ui::PromptKind::Login);
    EXPECT_FALSE(Grava());
    EXPECT_TRUE(Mostrou("Operação Abortada!"));
    tela->AnswerLogin("CARLA", "c2");
    EXPECT_TRUE(Grava());
    EXPECT_GE(Valor("select count(*) from ARQLOG where USUARIO = 'CARLA' and ACAO = "
                    "'Liberou alteração do contas a pagar para: ANA'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaPagar, ParcelaDoSaldoDevedor)
{
    Pagar("00007", "NF9", "01", "VALOR_DCTO = 100, VALOR_PAGO = 40");
    F().CarregaParcelasPagar("00007", "NF9", {}, {});
    P().Edit();
    P().FieldByName("SITUACAO").SetAsString("#");
    tela->AnswerQuestion("Sim", "Deseja emitir parcela com saldo devedor dessa conta?").AnswerText("20/04/24");
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!"));
    EXPECT_EQ(Col("CODIGO_HISTORICO", "NF9", "01").toString(), "R");
    EXPECT_NEAR(Col("VALOR_DCTO", "NF9", "2").toDouble(), 60.00, 1e-9);
    EXPECT_EQ(Col("SITUACAO", "NF9", "2").toString(), " ");
    EXPECT_EQ(Col("DATA_VCTO", "NF9", "2").toDateTime().date(), QDate(2024, 4, 20));
    EXPECT_EQ(Col("OBSERVACAO", "NF9", "2").toString(), "Referente ao saldo do documento original sequência 01");
    // once issued ("R") the question is not asked again
    tela->Clear();
    F().CarregaParcelasPagar("00007", "NF9", " and SEQUENCIA_DOCUMENTO = '01'", {});
    P().Edit();
    P().FieldByName("OBSERVACAO").SetAsString("de novo");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NF9'"), 2);
}

TEST_F(ConferenciaPagar, ExclusaoLevaPrevisoesEComissoes)
{
    Pagar("00007", "NFA", "01", "TIPO_DCTO = 'O'");
    Executa("insert into ACXC94XP (XPCODIGO, XPID, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CPSEQUENCIA, XPVALOR) "
            "values (1, 'P', '00007', 'NFA', '01', '01', 100)");
    Executa("insert into ACEM1401 (DOCUMENTO, COD_CLI, LOCAL_DOC, SERIE_DOC, OPERACAO_DOC, MECOMISSAODOCUMENTO) "
            "values ('000001', '00001', '01', '1', '520', 'NFA')");
    Titulo("00001", "000001", 1, "01", "CRCOMISSAODOCUMENTO = 'NFA'");
    tela->CancelUnscripted = true;
    F().CarregaParcelasPagar("00007", "NFA", {}, {});
    P().Delete();
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    EXPECT_TRUE(Valor("select MECOMISSAODOCUMENTO from ACEM1401 where DOCUMENTO = '000001'").toString().isEmpty());
    EXPECT_TRUE(Valor("select CRCOMISSAODOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000001'").toString().isEmpty());
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Dcto. à Pagar' and TABELA = 'ACPC6001'").toInt(),
              1);
}

TEST_F(ConferenciaPagar, ExclusaoComLancamentosContabeisRecusada)
{
    Empresa("CBLOTEDIARIO = 'R'");
    Pagar("00007", "NFB", "01");
    Executa("insert into ACBM19LC (PCCODIGO, LCSEQUENCIA, LCLOCAL, LCEMITENTE, PGSEQUENCIA, LCDOCUMENTO) "
            "values (1, 1, '01', '00007', '01', 'NFB')");
    F().CarregaParcelasPagar("00007", "NFB", {}, {});
    EXPECT_THROW(P().Delete(), db::EAbort);
    EXPECT_TRUE(Mostrou("O Documento possui Lançamentos Contábeis Referentes!"));
    EXPECT_EQ(Pagaveis(), 1);
    tela->Clear();
}

// ---------------------------------------------------------------- one instalment and the split

TEST_F(ConferenciaPagar, InsereParcelaDiretaCortaENaoConfirma)
{
    ParcelaPagar p;
    p.fornecedor = "00007";
    p.documento = "ABCDEFGH";        // "ABCDEFG"
    p.filial = "012";                // "01"
    p.tipoDocumento = "DX";          // "D"
    p.situacao = " ";
    p.codigoHistorico = "RX";        // "R"
    p.documentoOriginal = "12345678901";   // "1234567890"
    p.banco = "0011";                // "001"
    p.observacao = "obs";
    p.sequencia = 3;                 // "3"
    p.valorDocumento = 25.5;
    p.emissao = DataHora(2024, 1, 10);
    p.vencimento = DataHora(2024, 2, 10);
    p.serie = "ABC";                 // "AB"
    if (!dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.StartTransaction();
    EXPECT_TRUE(F().InseriParcelaPagar(p));
    EXPECT_EQ(Pagaveis(), 0);   // the caller's transaction holds it
    dm->IBTransaction1.Commit();
    const char* cols[][2] = {{"NUMERO_DOCUMENTO", "ABCDEFG"}, {"PGLOCAL", "01"}, {"TIPO_DCTO", "D"},
                             {"CODIGO_HISTORICO", "R"}, {"DOCUMENTO_ORIGINAL", "1234567890"},
                             {"CODIGO_BANCO", "001"}, {"SERIE_DCTO", "AB"}, {"LOCAL", "1"},
                             {"SEQUENCIA_DOCUMENTO", "3"}};
    for (const auto& c : cols)
        EXPECT_EQ(Valor(QString("select %1 from ACPC6001").arg(c[0])).toString().trimmed(), c[1]) << c[0];
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 25.5, 1e-9);
    // the same key again: false after the message
    tela->Clear();
    p.documento = "ABCDEFG";
    EXPECT_FALSE(F().InseriParcelaPagar(p));
    EXPECT_TRUE(Mostrou("Não foi possível inserir o documento ABCDEFG"));
    tela->Clear();
}

TEST_F(ConferenciaPagar, DesdobraPagarValoresEVencimentos)
{
    Tabela("E4", 4, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', DP_DOC = 40");
    Tabela("AC", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 2");
    Tabela("AN", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVACRESCIMOPARCELA = 1, "
                    "TVDESCONTOPARCELA = 3, TVCAMPODESCONTO = 'V'");
    Tabela("D3", 3, "DIA__INICIAL = '10', DIA_VARIAVEIL = '20', DIAS_3_MENSALIDADE = '5', TVQUITARPARCELA = 'A'");
    struct Caso {
        const char* tabela;
        double valor;
        std::vector<double> valores;
        std::vector<QDate> vencimentos;
    };
    const Caso casos[] = {
        // 10/01 + 30 = 09/02, + 30 = 10/03, + 30 = 09/04
        {"T3", 100.00, {33.34, 33.33, 33.33}, {QDate(2024, 2, 9), QDate(2024, 3, 10), QDate(2024, 4, 9)}},
        {"T3", 200.00, {66.66, 66.67, 66.67}, {}},
        // entry 40 %: 400.00; (1000 - 400) / 3 = 200.00
        {"E4", 1000.00, {400.00, 200.00, 200.00, 200.00}, {}},
        // + 2 %: 306.00 in three of 102.00
        {"AC", 300.00, {102.00, 102.00, 102.00}, {}},
        // + 1 % - 3 % is negative: the value stays
        {"AN", 300.00, {100.00, 100.00, 100.00}, {}},
        // 10/01 + 10 = 20/01, + 20 = 09/02, + 5 = 14/02
        {"D3", 30.00, {10.00, 10.00, 10.00}, {QDate(2024, 1, 20), QDate(2024, 2, 9), QDate(2024, 2, 14)}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString doc = QString("NFS%1").arg(++n);
        EXPECT_FALSE(Desdobra(Args(c.valor, c.tabela, doc))) << c.tabela;
        const auto p = Parcelas(doc);
        ASSERT_EQ(p.size(), c.valores.size()) << c.tabela << " " << c.valor;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].sequencia, QString::number(i + 1)) << c.tabela;
            EXPECT_NEAR(p[i].valor, c.valores[i], 1e-9) << c.tabela << " " << c.valor << " #" << i;
            if (!c.vencimentos.empty()) {
                EXPECT_EQ(p[i].vencimento, c.vencimentos[i]) << c.tabela << " #" << i;
            }
            EXPECT_EQ(p[i].situacao, " ");
        }
        EXPECT_EQ(Col("TVCODIGO", doc, "1").toString(), c.tabela);
        EXPECT_EQ(Col("DOCUMENTO_ORIGINAL", doc, "1").toString(), doc);
        EXPECT_EQ(Col("CODIGO_BANCO", doc, "1").toString().trimmed(), "001");   // the supplier's credit bank
    }
}

TEST_F(ConferenciaPagar, DesdobraPagarQuitaNaEmissaoEDiaFixo)
{
    Tabela("Q0", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30'");
    Tabela("QA", 2, "DIA__INICIAL = '0', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A'");
    Tabela("FX", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIAFIXO = 10");
    ArgumentosDesdobraPagar a = Args(100.00, "Q0", "NFQ1");
    a.operacao = "510";   // books cash: 000250 against the supplier's 000400
    EXPECT_FALSE(Desdobra(a));
    auto q = Parcelas("NFQ1");
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].situacao, "*");
    EXPECT_EQ(Col("DATA_PGTO", "NFQ1", "1").toDateTime().date(), QDate(2024, 1, 10));
    EXPECT_NEAR(Col("VALOR_PAGO", "NFQ1", "1").toDouble(), 50.00, 1e-9);
    EXPECT_GT(Col("XMCODIGO", "NFQ1", "1").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where NUMERO_DOCUMENTO = 'NFQ1' and CPSEQUENCIA = '1'").toInt(), 2);
    EXPECT_EQ(q[1].situacao, " ");
    // the split's own link of the entry asks no release either when paid titles need a user's
    Empresa("CPOPCAO = 'P'");
    ArgumentosDesdobraPagar u = Args(100.00, "Q0", "NFQ4");
    u.operacao = "510";
    EXPECT_FALSE(Desdobra(u));
    EXPECT_GT(Col("XMCODIGO", "NFQ4", "1").toInt(), 0);
    EXPECT_TRUE(tela->History().isEmpty());
    Empresa("CPOPCAO = 'N'");
    EXPECT_FALSE(Desdobra(Args(100.00, "QA", "NFQ2")));
    for (const auto& l : Parcelas("NFQ2"))
        EXPECT_EQ(l.situacao, " ");
    // 16/02 + 30 = 17/03 → 10/03; the next from 17/03: 16/04 → 10/04
    ArgumentosDesdobraPagar f = Args(100.00, "FX", "NFQ3");
    f.dataDocumento = DataHora(2024, 2, 16);
    EXPECT_FALSE(Desdobra(f));
    auto x = Parcelas("NFQ3");
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].vencimento, QDate(2024, 3, 10));
    EXPECT_EQ(x[1].vencimento, QDate(2024, 4, 10));
}

TEST_F(ConferenciaPagar, DesdobraPagarRecusasEAcrescimo)
{
    // a table of 0 instalments: nothing, nothing shown
    EXPECT_FALSE(Desdobra(Args(100.00, "T0", "NFR1")));
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Pagaveis(), 0);
    // a blank branch
    ArgumentosDesdobraPagar b = Args(100.00, "T3", "NFR2");
    b.filial = " ";
    EXPECT_TRUE(Desdobra(b));
    EXPECT_TRUE(Mostrou("Filial não informada!"));
    // an unknown table
    tela->Clear();
    EXPECT_TRUE(Desdobra(Args(100.00, "ZZ", "NFR3")));
    EXPECT_TRUE(Mostrou("Tabela Vencimento \"ZZ\" não cadastrada. Parcelamento do Contas à Pagar cancelado."));
    EXPECT_EQ(Pagaveis(), 0);
    // a document that already has payables, then the append mode continuing its sequence
    Pagar("00007", "NFR4", "1", "PGLOCAL = '01'");
    tela->Clear();
    EXPECT_TRUE(Desdobra(Args(90.00, "T3", "NFR4")));
    EXPECT_TRUE(Mostrou("Já existe documento de cobrança com esse número para esse fornecedor"));
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NFR4'"), 1);
    ArgumentosDesdobraPagar m = Args(90.00, "T3", "NFR4");
    m.acrescentar = true;
    EXPECT_FALSE(Desdobra(m));
    const auto p = Parcelas("NFR4");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].sequencia, "2");
    EXPECT_EQ(p[3].sequencia, "4");
    EXPECT_NEAR(p[3].valor, 30.00, 1e-9);
    tela->Clear();
}

TEST_F(ConferenciaPagar, DesdobraPagarCasosSemRegraRecusadosAntesDeEscrever)
{
    // an entry percentage on a one-instalment table and a fixed day the month lacks
    Tabela("U1", 1, "DIA__INICIAL = '30', TVQUITARPARCELA = 'A', DP_DOC = 30");
    Tabela("F31", 2, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', TVDIAFIXO = 31");
    EXPECT_TRUE(Desdobra(Args(100.00, "U1", "NFU1")));
    EXPECT_FALSE(tela->History().isEmpty());
    ArgumentosDesdobraPagar f = Args(100.00, "F31", "NFU2");
    f.dataDocumento = DataHora(2024, 1, 10);   // 09/02 → 31/02 does not exist
    tela->Clear();
    EXPECT_TRUE(Desdobra(f));
    EXPECT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(Pagaveis(), 0);
    tela->Clear();
}

// ---------------------------------------------------------------- fixed accounts

TEST_F(ConferenciaPagar, ContaFixaRegistro)
{
    db::Query& q = F().quFixo;
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("DIA_VENCIMENTO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CONTA_CONTABIL").AsString(), "P");
    EXPECT_EQ(q.FieldByName("PFID").AsString(), "P");
    EXPECT_EQ(q.FieldByName("PFLOCAL").AsString(), "01");
    q.FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    EXPECT_EQ(q.FieldByName("NOMEFORNECEDOR").AsString(), "Papelaria Sul");
    EXPECT_THROW(q.FieldByName("XCCODIGO").SetAsString("999999"), db::EAbort);
    EXPECT_TRUE(Mostrou("Conta inválida!"));
    EXPECT_THROW(q.Post(), db::EAbort);   // value 0
    EXPECT_TRUE(Mostrou("inválido."));
    q.FieldByName("VALOR").SetAsFloat(500);
    q.FieldByName("DIA_VENCIMENTO").SetAsInteger(0);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_TRUE(Mostrou("Vencimento Inválido"));
    q.FieldByName("DIA_VENCIMENTO").SetAsInteger(10);
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select SEQUENCIA from ACPC9601 where CODIGO_FORNECEDOR = '00007'").toInt(), 1);
    Executa("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, VALOR, DIA_VENCIMENTO, PFID) values ('00007', 3, 1, 1, 'P')");
    q.Close();
    q.Open();
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    q.FieldByName("VALOR").SetAsFloat(20);
    q.Post();
    Confirma();
    EXPECT_EQ(Valor("select max(SEQUENCIA) from ACPC9601 where CODIGO_FORNECEDOR = '00007'").toInt(), 4);
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou pagamento fixo'").toInt(), 1);
    tela->Clear();
}

TEST_F(ConferenciaPagar, ContasFixasGeradas)
{
    struct Caso {
        const char* nome;
        const char* pfid;
        int dia;
        const char* periodo;
        const char* frequencia;
        const char* inicio;
        const char* resposta;
        std::vector<QDate> vencimentos;
    };
    const Caso casos[] = {
        {"um_mes", "P", 10, "03/24", "P", "", "Aberta", {QDate(2024, 3, 10)}},
        {"meses", "P", 31, "04/24", "M", "01/24", "Aberta",
         {QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 31), QDate(2024, 4, 30)}},
        {"frequencia", "F", 15, "31/03/24", "F", "01/03/24", "Aberta", {QDate(2024, 3, 16), QDate(2024, 3, 31)}},
        {"provisao", "P", 10, "03/24", "P", "", "Provisão", {QDate(2024, 3, 10)}},
    };
    for (const Caso& c : casos) {
        Executa("delete from ACPC6001");
        Executa("delete from ACPC9601");
        Executa(QString("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, VALOR, DIA_VENCIMENTO, PFID, PFLOCAL, "
                        "DESCRICAO, CONTA_CONTABIL) values ('00007', 5, 500, %1, '%2', '01', 'Aluguel', 'P')")
                    .arg(c.dia)
                    .arg(c.pfid));
        F().quFixo.Close();
        F().quFixo.Open();
        tela->Clear();
        tela->AnswerQuestion(c.resposta, "Deseja lançar como provisão ou conta aberta?");
        F().GerarContaAutomatica(c.periodo, "P", c.frequencia, c.inicio);
        EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!")) << c.nome;
        Confirma();
        ASSERT_EQ(Pagaveis(), int(c.vencimentos.size())) << c.nome;
        for (const QDate& v : c.vencimentos) {
            const QString doc = v.toString("ddMMyy");
            EXPECT_EQ(Valor("select count(*) from ACPC6001 where NUMERO_DOCUMENTO = '" + doc + "' and DATA_VCTO = '" +
                            v.toString("yyyy-MM-dd") + "' and VALOR_DCTO = 500 and PFCODIGO = 5 and "
                            "CODIGO_FORNECEDOR = '00007' and OBSERVACAO = 'Aluguel' and SITUACAO = '" +
                            (QString(c.resposta) == "Provisão" ? "V" : " ") + "'").toInt(), 1)
                << c.nome << " " << doc.toStdString();
        }
        if (QString(c.nome) == "um_mes") {
            EXPECT_EQ(Valor("select SEQUENCIA_DOCUMENTO from ACPC6001").toString().trimmed().toInt(), 1);
        }
    }
    tela->Clear();
}

TEST_F(ConferenciaPagar, ContaFixaUmMesEditaAExistenteEExcluiComCPOPCAOE)
{
    Executa("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, VALOR, DIA_VENCIMENTO, PFID, PFLOCAL, CONTA_CONTABIL) "
            "values ('00007', 1, 500, 10, 'P', '01', 'P')");
    Executa("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, VALOR, DIA_VENCIMENTO, PFID, PFLOCAL, CONTA_CONTABIL) "
            "values ('00008', 1, 80, 15, 'F', '01', 'P')");
    Pagar("00007", "100324", "1", "VALOR_DCTO = 1, DATA_VCTO = '2024-03-10'");
    Empresa("CPOPCAO = 'E'");
    F().quFixo.Open();
    tela->AnswerQuestion("Aberta");
    tela->CancelUnscripted = true;
    F().GerarContaAutomatica("03/24", "P", "P", "");
    Confirma();
    EXPECT_EQ(Pagaveis("CODIGO_FORNECEDOR = '00007'"), 1);
    EXPECT_NEAR(Valor("select VALOR_DCTO from ACPC6001 where CODIGO_FORNECEDOR = '00007'").toDouble(), 500.0, 1e-9);
    // the served account is gone, the one the run did not serve stays
    EXPECT_EQ(Valor("select count(*) from ACPC9601 where CODIGO_FORNECEDOR = '00007'").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACPC9601 where CODIGO_FORNECEDOR = '00008'").toInt(), 1);
    tela->Clear();
}

// ---------------------------------------------------------------- purchase orders

TEST_F(ConferenciaPagar, DocumentoDaOrdemDeCompra)
{
    EXPECT_EQ(TdmFinanceiro::DocumentoOrdemCompra(123), "1000123");
    EXPECT_EQ(TdmFinanceiro::DocumentoOrdemCompra(7), "1000007");
}

TEST_F(ConferenciaPagar, VerificaPrevisaoDaOrdem)
{
    // no payable of the order: nothing asked
    QString resposta;
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_TRUE(resposta.isEmpty());
    // "Excluir": the order's payables by OCCODIGO and the supplier's provisions by the order's document
    Pagar("00007", "NFX", "1", "OCCODIGO = 55");
    Pagar("00007", "1000055", "1", "SITUACAO = 'V'");
    Pagar("00007", "1000055", "2", "SITUACAO = ' '");     // not a provision: stays
    Pagar("00007", "NFY", "1");                           // another document of the supplier: stays
    tela->AnswerQuestion("Excluir", "Ordem de Compra possui previsão no contas a pagar.");
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_EQ(resposta, "Excluir");
    Confirma();
    EXPECT_EQ(Pagaveis(), 2);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NFY'"), 1);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '1000055' and SEQUENCIA_DOCUMENTO = '2'"), 1);
    // the answer kept: no second question
    Pagar("00007", "NFZ", "1", "OCCODIGO = 55");
    F().VerificaPrevisaoPagarOC(55, "00007", resposta);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = 'NFZ'"), 0);
}

// ---------------------------------------------------------------- withheld taxes

TEST_F(ConferenciaPagar, RetencoesLiberadasNaBaixa)
{
    Empresa("CBLOTEDIARIO = 'R'");
    Executa("insert into ALFC30IM (IMCODIGO, IMAPURACAOID, IMVENCIMENTOID, IMCODIGORECEITA) values (1, '2', '1', '1708')");
    Executa("insert into ALFM40IC (ICCODIGO, PGEMITENTE, PGDOCUMENTO, PGLOCAL, PGSEQUENCIA, ICVALOR, IMCODIGO, "
            "ICCONTABILIZAR) values (9, '00007', 'NFT', '01', '01', 15, 1, 'N')");
    Pagar("00008", "IRRF", "01", "SITUACAO = 'V', ICCODIGO = 9");
    QVariantList darf;
    siblings::Register("Mor3Ctb70", "ImprimirDARF", [&darf](QVariantList& a) {
        darf = a;
        return QVariant(true);
    });
    struct Caso { const char* situacao; int iccodigo; bool libera; };
    const Caso casos[] = {{" ", 0, false}, {"#", 0, false}, {"*", 9, false}, {"*", 0, true}};
    for (const Caso& c : casos) {
        Executa("update ACPC6001 set SITUACAO = 'V' where ICCODIGO = 9");
        darf.clear();
        F().ControlaBaixaPagarRetencoes(c.situacao, "Papelaria Sul", "00007", "NFT", "01", "01", DataHora(2024, 1, 10),
                                        DataHora(2024, 2, 10), c.iccodigo);
        Confirma();
        EXPECT_EQ(Valor("select SITUACAO from ACPC6001 where ICCODIGO = 9").toString().trimmed().isEmpty(), c.libera)
            << c.situacao << " " << c.iccodigo;
        EXPECT_EQ(!darf.isEmpty(), c.libera) << c.situacao << " " << c.iccodigo;
    }
    // revenue code, document, name, amount, the form's due date (issue, "1") and the assessment date (due, "2")
    ASSERT_GE(darf.size(), 7);
    EXPECT_EQ(darf[0].toString(), "1708");
    EXPECT_EQ(darf[1].toString(), "NFT");
    EXPECT_NEAR(darf[3].toDouble(), 15.0, 1e-9);
    EXPECT_EQ(darf[4].toDate(), QDate(2024, 1, 10));
    EXPECT_EQ(darf[5].toDate(), QDate(2024, 2, 10));
}

} // namespace
