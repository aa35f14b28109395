// The operations on a receivable title, each on a title written straight into ACRC5001 and loaded into the
// data module's receivables: the write-off with its questions, the instalments made from a title, the monetary
// correction and the partial payments, checked against figures worked out by hand.
#include "BancoTesouraria.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "treasury/uReceber.h"
#include "treasury/uReceberTitulo.h"
#include "../platform/report/ApoioRelatorio.h"
#include "support/VisualizadorTeste.h"
#include <QLabel>
#include <QDate>
#include <QString>
#include <gtest/gtest.h>

namespace {

QString uT(const char* s) { return QString::fromUtf8(s); }

// An action as the window's guard runs it: a refusal's silent end stops it and nothing more.
template <class F> void Acao(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

class TituloCego : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'CLIENTE UM'"});
        LinhaMinima("AUGC0501", {"FCOD", "FTIPO", "FNOME"}, {"'00009'", "'V'", "'VENDEDOR NOVE'"});
    }
    // A title of customer 00001, branch 01, with the columns given ("VALOR_DOCUMENTO", "100" ...).
    void Titulo(const QString& documento, int sequencia, const QStringList& colunas = {},
                const QStringList& valores = {}, const QString& filial = "01")
    {
        QStringList c{"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "DATA_EMISSAO",
                      "DATA_VENCIMENTO"};
        QStringList v{"'" + documento + "'", "'00001'", QString::number(sequencia), "'" + filial + "'",
                      "'2025-01-02'", "'2025-01-10'"};
        for (int i = 0; i < colunas.size(); ++i) {
            const int j = c.indexOf(colunas[i]);
            if (j >= 0)
                v[j] = valores[i];
            else {
                c << colunas[i];
                v << valores[i];
            }
        }
        LinhaMinima("ACRC5001", c, v);
    }
    db::Query& Carrega(const QString& documento, int sequencia = 1)
    {
        dmFinanceiro()->CarregaParcelasReceber("00001", documento, " and CODIGO_FILIAL = '01'");
        db::Query& q = dmFinanceiro()->quReceber;
        EXPECT_TRUE(q.Locate("SEQUENCIA", sequencia, {})) << documento.toStdString() << "/" << sequencia;
        return q;
    }
    void Empresa(const QString& atribuicao)
    {
        Executa("update EA set " + atribuicao + " where CODIGO = '01'");
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    // "VALOR_PAGO|SITUACAO|pago hoje (S/N)|VALOR_JUROS|VALOR_DESCONTO" of the stored title.
    QString Estado(const QString& documento, int sequencia)
    {
        return Valor("select cast(VALOR_PAGO as numeric(15,2)) || '|' || coalesce(SITUACAO_DOCUMENTO, '') || '|' || "
                     "iif(cast(DATA_PAGAMENTO as date) = current_date, 'S', 'N') || '|' || "
                     "cast(coalesce(VALOR_JUROS, 0) as numeric(15,2)) || '|' || "
                     "cast(coalesce(VALOR_DESCONTO, 0) as numeric(15,2)) || '' from ACRC5001 where NUMERO_DOCUMENTO = '" +
                     documento + "' and CODIGO_CLIENTE = '00001' and SEQUENCIA = " + QString::number(sequencia))
            .toString();
    }
};

// ---------------------------------------------------------------- "&Baixar"

// The refusals come before anything is changed.
TEST_F(TituloCego, BaixaRecusaTituloDeBandeiraOuSemBanco)
{
    Titulo("000101", 1, {"VALOR_DOCUMENTO", "IDCODIGO"}, {"100", "3"});
    Carrega("000101");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Não é possível baixar conta a receber vinculado a uma bandeira.\r"
                                     "Baixa deverá ser feita através do  controle de bandeiras"));
    EXPECT_EQ(Estado("000101", 1), "0.00||N|0.00|0.00");

    tela->Clear();
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'S'");
    Titulo("000102", 1, {"VALOR_DOCUMENTO"}, {"100"});
    Carrega("000102");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Não é possível baixar conta a receber sem banco!"));
    EXPECT_EQ(Estado("000102", 1), "0.00||N|0.00|0.00");
}

// Paid 0 and "Sim": the paid value by the borderô kind and option "O"; value 100, discount 5, interest 2,
// expenses 1, return 3.
struct CasoPagoZero {
    const char* nome;
    const char* opcao;      // CRBANCOOBRIGATORIO
    const char* bordero;    // CRBORDEROTIPO
    double pag10;
    const char* esperado;   // VALOR_PAGO
};

class BaixaPagoZero : public TituloCego, public ::testing::WithParamInterface<CasoPagoZero> {};

TEST_P(BaixaPagoZero, ValorPagoDaBaixa)
{
    const CasoPagoZero& c = GetParam();
    Empresa(QString("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = '%1'").arg(c.opcao));
    Titulo("000201", 1,
           {"VALOR_DOCUMENTO", "VALOR_DESCONTO", "VALOR_JUROS", "CRVALORDESPESA", "VALOR_DEVOLUCAO", "PAG10",
            "CRBORDEROTIPO"},
           {"100", "5", "2", "1", "3", QString::number(c.pag10, 'f', 3), *c.bordero ? QString("'%1'").arg(c.bordero) : "null"});
    Carrega("000201");
    tela->AnswerQuestion("Sim", "Deseja baixar este documento?");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(Estado("000201", 1), QString("%1|*|S|2.00|5.00").arg(c.esperado));
    EXPECT_EQ(tela->Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BaixaPagoZero,
    ::testing::Values(CasoPagoZero{"normal", "N", "", 0, "95.00"},          // 100 - 5 + 2 + 1 - 3
                      CasoPagoZero{"bordero_S", "N", "S", 0, "100.00"},     // the document value alone
                      CasoPagoZero{"bordero_D", "O", "D", 120, "100.00"},
                      CasoPagoZero{"opcao_O_pag10", "O", "", 120, "115.00"},   // 120 - 5 + 2 + 1 - 3
                      CasoPagoZero{"opcao_O_igual", "O", "", 100.004, "95.00"}),  // 100.00 = 100.00 to the cent
    [](const auto& i) { return std::string(i.param.nome); });

// Paid 0 and "Não": the record stays in edit, nothing stored, and option "G" still asks about the commission.
TEST_F(TituloCego, BaixaNaoAindaPerguntaComissao)
{
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'G'");
    Titulo("000301", 1, {"VALOR_DOCUMENTO", "CODIGO_VENDEDOR"}, {"100", "'00009'"});
    db::Query& q = Carrega("000301");
    tela->AnswerQuestion("Não", "Deseja baixar este documento?")
        .AnswerQuestion("Não", "Deseja gerar contas a pagar da comissão do Vendedor?");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(q.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Estado("000301", 1), "0.00||N|0.00|0.00");
    q.Cancel();
}

// Over- and short payments on a value of 100.
struct CasoPago {
    const char* nome;
    double pago;
    const char* pergunta;
    const char* resposta;
    const char* esperado;   // Estado(): paid|situation|paid today|interest|discount
};

class BaixaPago : public TituloCego, public ::testing::WithParamInterface<CasoPago> {};

TEST_P(BaixaPago, DiferencaDoValorPago)
{
    const CasoPago& c = GetParam();
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'N'");
    Titulo("000401", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO"}, {"100", QString::number(c.pago)});
    Carrega("000401");
    tela->AnswerQuestion(c.resposta, uT(c.pergunta));
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Estado("000401", 1), QString(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BaixaPago,
    ::testing::Values(CasoPago{"credito", 110, "O valor Pago é crédito?", "Sim", "110.00|C|N|0.00|0.00"},
                      CasoPago{"juros", 110, "O valor Pago é crédito?", "Não", "110.00|*|S|10.00|0.00"},
                      CasoPago{"desconto", 60, "Deseja lançar como desconto?", "Sim", "60.00|*|S|0.00|40.00"},
                      CasoPago{"parcial", 60, "Deseja lançar como desconto?", "Não", "60.00|P|S|0.00|0.00"}),
    [](const auto& i) { return std::string(i.param.nome); });

// "Novo" on 110 paid of 100: the title paid with 100 and a credit instalment of 10 under the next sequence of
// the document and customer over all branches (sequence 4 of branch 02 counts).
TEST_F(TituloCego, BaixaNovoCriaParcelaDeCredito)
{
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'N'");
    Titulo("000501", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO", "IDCODIGO"}, {"100", "110", "0"});
    Titulo("000501", 4, {"VALOR_DOCUMENTO"}, {"50"}, "02");
    Carrega("000501");
    tela->AnswerQuestion("Novo", "O valor Pago é crédito?");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(Estado("000501", 1), "100.00|*|S|0.00|0.00");
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '|' || SITUACAO_DOCUMENTO || '|' || "
                    "trim(TIPO_DOCUMENTO) || '|' || CODIGO_FILIAL from ACRC5001 where NUMERO_DOCUMENTO = '000501' "
                    "and SEQUENCIA = 5")
                  .toString(),
              "10.00|C|C|01");
    EXPECT_EQ(tela->LastMessage(), uT("Operação efetuada com sucesso!\rCrédito documento: 000501/5"));
}

// The commission payable of the seller: not calculated, no due date, and the payable written.
TEST_F(TituloCego, ComissaoDoVendedor)
{
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'G'");
    LinhaMinima("AFVT0101", {"CODIGO", "DESCRICAO", "QUANTAS_VEZES", "DIA__INICIAL"}, {"'001'", "'A VISTA'", "1", "'0'"});
    Titulo("000601", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO", "CODIGO_VENDEDOR", "PEDIDO", "TVCODIGO"},
           {"100", "100", "'00009'", "'0000077'", "'001'"});
    Carrega("000601");
    tela->AnswerQuestion("Sim", "Deseja gerar contas a pagar da comissão do Vendedor?");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Comissão não calculada!\rNenhum lançamento será efetuado"));
    EXPECT_EQ(Conta("ACPC6001"), 0);

    LinhaMinima("AVEC8501", {"NUMERO_PEDIDO", "VEVALORTOTALCOMISSAO"}, {"'0000077'", "12.5"});
    tela->Clear();
    Carrega("000601");
    tela->AnswerQuestion("Sim", "Deseja gerar contas a pagar da comissão do Vendedor?")
        .Cancel(ui::PromptKind::Date);
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Data informada inválida."));
    EXPECT_EQ(Conta("ACPC6001"), 0);

    tela->Clear();
    Carrega("000601");
    tela->AnswerQuestion("Sim", "Deseja gerar contas a pagar da comissão do Vendedor?")
        .AnswerDate(QDate(2025, 3, 10))
        .AnswerQuestion("Não", "Deseja visualizar parcelamento?");
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(Valor("select cast(sum(VALOR_DCTO) as numeric(15,2)) || '' from ACPC6001 where CODIGO_FORNECEDOR = '00009' "
                    "and TIPO_DCTO = 'D'")
                  .toString(),
              "12.50");
    EXPECT_EQ(Conta("ACPC6001", "where OBSERVACAO starting with 'Pagamento de comiss'"), Conta("ACPC6001"));
    EXPECT_TRUE(Auditoria().join("\n").contains(uT("Gerou Contas à Pagar de Comissão|Vendedor:0000077|ACPC6001")))
        << Auditoria().join("\n").toStdString();
}

// ---------------------------------------------------------------- instalments from a title

// Three instalments at 30 days from a title due 10 January 2025: 9 February, 11 March, 10 April, under the
// sequences after the highest of the document, customer and branch.
TEST_F(TituloCego, MultiplasParcelasDeTrintaDias)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("000701", 1, {"VALOR_DOCUMENTO", "TIPO_DOCUMENTO"}, {"80", "'2'"});
    Titulo("000701", 2, {"VALOR_DOCUMENTO"}, {"80"});
    Titulo("000701", 9, {"VALOR_DOCUMENTO"}, {"80"}, "02");   // another branch: not counted
    Carrega("000701");
    int salvou = 0;
    tela->AnswerQuestion("Sim", uT("Deseja Gerar Múltiplas Parcelas?")).AnswerTexts({"3", "30"});
    const int n = receber::CRGerarMultiplasParcelas([&] { ++salvou; });
    EXPECT_EQ(n, 3);
    EXPECT_EQ(salvou, 1);
    EXPECT_EQ(tela->LastMessage(), uT("3 parcelas geradas com sucesso."));
    EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || '@' || cast(DATA_VENCIMENTO as date) || '@' || "
                    "cast(VALOR_DOCUMENTO as numeric(15,2)), ' ') from (select * from ACRC5001 where "
                    "NUMERO_DOCUMENTO = '000701' and CODIGO_FILIAL = '01' and SEQUENCIA > 2 order by SEQUENCIA)")
                  .toString(),
              "3@2025-02-09@80.00 4@2025-03-11@80.00 5@2025-04-10@80.00")
        << Valor("select list(cast(SEQUENCIA as integer) || '@' || CODIGO_FILIAL || '@' || cast(DATA_VENCIMENTO as date), ' ') from ACRC5001")
               .toString()
               .toStdString();
}

TEST_F(TituloCego, MultiplasParcelasRecusas)
{
    Empresa("AV_BANDEIRA = 'N'");
    struct Caso {
        const char* coluna;
        const char* valor;
        const char* mensagem;
    };
    for (const Caso& k : {Caso{"VALOR_DOCUMENTO", "0", "Informe o Valor do Documento."},
                          Caso{"DATA_VENCIMENTO", "null", "Informe a Data de Vencimento do Documento."},
                          Caso{"DATA_EMISSAO", "null", "Informe a Data de Emissão do Documento."}}) {
        Executa("delete from ACRC5001");
        Titulo("000801", 1, {"VALOR_DOCUMENTO", k.coluna}, {"50", k.valor});
        Carrega("000801");
        tela->Clear();
        Acao([&] { receber::CRGerarMultiplasParcelas([] {}); });
        EXPECT_EQ(tela->LastMessage(), uT(k.mensagem)) << k.coluna;
        EXPECT_EQ(Conta("ACRC5001"), 1) << k.coluna;
    }
    Executa("delete from ACRC5001");
    Titulo("000801", 1, {"VALOR_DOCUMENTO"}, {"50"});
    Carrega("000801");
    tela->Clear();
    tela->AnswerQuestion("Sim").AnswerTexts({"3", "0"});
    Acao([&] { receber::CRGerarMultiplasParcelas([] {}); });
    EXPECT_EQ(tela->LastMessage(), uT("Valor de dias entre as parcerlas deve ser MAIOR que ZERO."));
    EXPECT_EQ(Conta("ACRC5001"), 1);
}

// A company number beginning with "56" counts the document's instalments against the count asked.
TEST_F(TituloCego, MultiplasParcelasEmpresa56)
{
    Empresa("AV_BANDEIRA = 'N', UGESPECIFICOEMPRESA = 56");
    for (int s = 1; s <= 3; ++s)
        Titulo("000901", s, {"VALOR_DOCUMENTO"}, {"30"});
    Carrega("000901");
    tela->AnswerQuestion("Sim").AnswerTexts({"3", "30"});
    Acao([&] { receber::CRGerarMultiplasParcelas([] {}); });
    EXPECT_EQ(tela->LastMessage(), uT("Nenhuma parcela a ser gerada."));
    EXPECT_EQ(Conta("ACRC5001"), 3);
}

// Balance instalments: "Sim" keeps the document value, "Não" reduces it to the paid value; P not below the
// value is refused.
TEST_F(TituloCego, ParcelasDoSaldo)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001001", 1, {"VALOR_DOCUMENTO"}, {"100"});
    Carrega("001001");
    tela->AnswerQuestion("Sim", "Gerar parcela com saldo?").AnswerNumber(100);
    Acao([&] { receber::CRGerarParcelasSaldo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Valor inválido para pagamento parcial."));
    EXPECT_EQ(Conta("ACRC5001"), 1);

    for (const char* resposta : {"Sim", "Não"}) {
        Executa("delete from ACRC5001");
        Titulo("001001", 1, {"VALOR_DOCUMENTO", "OBS10"}, {"100", "'OBS'"});
        Carrega("001001");
        tela->Clear();
        // paid 40, the remaining 60 in 2 instalments of 30
        tela->AnswerQuestion(uT(resposta), "Gerar parcela com saldo?")
            .AnswerNumber(40)
            .AnswerNumber(2)
            .AnswerDate(QDate(2025, 2, 10))
            .AnswerDate(QDate(2025, 3, 10));
        Acao([&] { receber::CRGerarParcelasSaldo(); });
        EXPECT_EQ(tela->Pending(), 0) << resposta;
        EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '|' || OBS10 from ACRC5001 where "
                        "NUMERO_DOCUMENTO = '001001' and SEQUENCIA = 1")
                      .toString(),
                  QString(QString(resposta) == "Sim" ? "100.00" : "40.00") + "|OBS / Pagamento Parcial")
            << resposta;
        EXPECT_EQ(Valor("select list(cast(SEQUENCIA as integer) || '@' || cast(DATA_VENCIMENTO as date) || '@' || "
                        "cast(VALOR_DOCUMENTO as numeric(15,2)), ' ') from (select * from ACRC5001 where "
                        "NUMERO_DOCUMENTO = '001001' and SEQUENCIA > 1 order by SEQUENCIA)")
                      .toString(),
                  "2@2025-02-10@30.00 3@2025-03-10@30.00")
            << resposta;
    }
}

// A count of 0 cannot divide the balance: refused before the title is changed.
TEST_F(TituloCego, ParcelasDoSaldoSemQuantidade)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001101", 1, {"VALOR_DOCUMENTO"}, {"100"});
    Carrega("001101");
    tela->AnswerQuestion("Não", "Gerar parcela com saldo?").AnswerNumber(40).AnswerNumber(0);
    Acao([&] { receber::CRGerarParcelasSaldo(); });
    EXPECT_EQ(Conta("ACRC5001"), 1);
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '' from ACRC5001").toString(), "100.00");
    EXPECT_FALSE(tela->LastMessage().isEmpty());
}

// ---------------------------------------------------------------- F7: correction by the currency's averages

// The value moved by the index: 200 / 2 x 2.5 = 250 (the month of R minus 30 days gives M2); an unchanged index
// leaves it as it was.
TEST_F(TituloCego, CorrecaoPelaMoeda)
{
    Empresa("AV_BANDEIRA = 'N'");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, MEDIA) values ('202501', 'IG', 'IGPM', 2)");
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, MEDIA) values ('202503', 'IG', 'IGPM', 2.5)");
    Titulo("001201", 1, {"VALOR_DOCUMENTO", "MOMOEDA"}, {"200", "'IG'"});
    Carrega("001201");
    tela->AnswerQuestion("Sim", uT("Deseja calcular correção pela moeda?"))
        .AnswerQuestion("Sim", uT("O valor atualizado do documento é R$ 250,00\rTem certeza de que deseja salvar?"));
    Acao([&] { receber::CalculaIGPM(QDate(2025, 4, 15)); });   // minus 30 days: 16 March
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '' from ACRC5001").toString(), "250.00");

    // without a currency row (M1 = 0) nothing is asked after the first question
    Titulo("001202", 1, {"VALOR_DOCUMENTO"}, {"200"});
    Carrega("001202");
    tela->Clear();
    tela->AnswerQuestion("Sim", uT("Deseja calcular correção pela moeda?"));
    Acao([&] { receber::CalculaIGPM(QDate(2025, 4, 15)); });
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->History().size(), 1);
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '' from ACRC5001 where NUMERO_DOCUMENTO = '001202'")
                  .toString(),
              "200.00");
}

// ---------------------------------------------------------------- F4: taxes by operation

TEST_F(TituloCego, ImpostosPelaOperacaoSemTotalNF)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001301", 1, {"VALOR_DOCUMENTO", "PAG10"}, {"100", "0"});
    db::Query& q = Carrega("001301");
    Acao([&] { receber::CalcularImpostoCFOPContas(); });
    EXPECT_EQ(tela->LastMessage(), uT("Valor Total da N.F. não informado."));
    EXPECT_EQ(q.State(), db::DataSetState::dsBrowse);
}

// ---------------------------------------------------------------- partial payments

// Slots summed into the paid value (a negative slot counts), the date of the last filled slot, "P".
TEST_F(TituloCego, PagamentoParcialSomaOsSlots)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001401", 1,
           {"VALOR_DOCUMENTO", "PAG1", "DATA1", "PAG2", "DATA2", "PAG3", "DATA3", "PAG5", "DATA5"},
           {"100", "30", "'2025-02-01'", "0", "'2025-02-02'", "25", "'2025-02-03'", "-5", "'2025-02-05'"});
    Carrega("001401");
    EXPECT_TRUE(receber::CRCalculaTotalPagoParcial());
    // 30 + 25 - 5 = 50, the date of slot 5
    EXPECT_EQ(Valor("select cast(VALOR_PAGO as numeric(15,2)) || '|' || SITUACAO_DOCUMENTO || '|' || "
                    "cast(DATA_PAGAMENTO as date) from ACRC5001")
                  .toString(),
              "50.00|P|2025-02-05");
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(TituloCego, PagamentoParcialQuitaOuRecusaPago)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001501", 1, {"VALOR_DOCUMENTO", "PAG1", "DATA1", "PAG2", "DATA2"},
           {"100", "60", "'2025-02-01'", "50", "'2025-02-07'"});
    Carrega("001501");
    tela->AnswerQuestion("Sim", uT("Total pago parcialmente é igual ao valor total do documento.\rDeseja quitar pagamento?"));
    EXPECT_TRUE(receber::CRCalculaTotalPagoParcial());
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(VALOR_PAGO as numeric(15,2)) || '|' || SITUACAO_DOCUMENTO from ACRC5001").toString(),
              "110.00|*");

    // an already paid title is not recalculated
    tela->Clear();
    Carrega("001501");
    EXPECT_FALSE(receber::CRCalculaTotalPagoParcial());
    EXPECT_EQ(tela->LastMessage(), uT("O documento já está pago totalmente, não serão efetuados cálculos."));
}

// All slots 0 leave the paid value alone, but a paid value that reaches the document value still asks.
TEST_F(TituloCego, PagamentoParcialSemSlots)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("001601", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO", "SITUACAO_DOCUMENTO"}, {"100", "100", "'P'"});
    Carrega("001601");
    tela->AnswerQuestion("Não", uT("Deseja quitar pagamento?"));
    EXPECT_TRUE(receber::CRCalculaTotalPagoParcial());
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(VALOR_PAGO as numeric(15,2)) || '|' || SITUACAO_DOCUMENTO from ACRC5001").toString(),
              "100.00|P");
}

// ---------------------------------------------------------------- the register window

class JanelaReceberCego : public TituloCego {
protected:
    void TearDown() override
    {
        if (fmReceber) {
            dmFinanceiro()->quReceber.Cancel();
            delete fmReceber;
            fmReceber = nullptr;
        }
        TituloCego::TearDown();
    }
    TfmReceber& Abre()
    {
        auto* f = new TfmReceber;
        fmReceber = f;
        f->show();
        f->FormActivate();
        return *f;
    }
};

// "&Novo" with the same customer: the sequence after the highest of the document, customer and the new
// record's branch (branch 02's sequence 9 not counted), and a due date one month ahead.
TEST_F(JanelaReceberCego, NovoComOMesmoCliente)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("002001", 1, {"VALOR_DOCUMENTO"}, {"70"});
    Titulo("002001", 3, {"VALOR_DOCUMENTO"}, {"70"});
    Titulo("002001", 9, {"VALOR_DOCUMENTO"}, {"70"}, "02");
    TfmReceber& f = Abre();
    db::Query& q = Carrega("002001", 3);
    tela->AnswerQuestion("Sim", "Deseja continuar com o mesmo cliente?");
    f.bbNovoClick();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO").AsString(), "002001");
    EXPECT_EQ(q.FieldByName("SEQUENCIA").AsInteger(), 4);
    EXPECT_NEAR(q.FieldByName("VALOR_DOCUMENTO").AsFloat(), 70, 1e-9);
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDateTime().date(), QDate::currentDate().addMonths(1));
    q.Cancel();
}

// Ctrl+A reopens the title (Ctrl alone); with Shift also held it does nothing.
TEST_F(JanelaReceberCego, CtrlAReabreODocumento)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("002101", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO", "VALOR_JUROS", "SITUACAO_DOCUMENTO", "DATA_PAGAMENTO", "PAG1",
                         "DATA1"},
           {"100", "100", "3", "'*'", "'2025-02-01'", "100", "'2025-02-01'"});
    TfmReceber& f = Abre();
    Carrega("002101");
    f.TeclaReceber(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(tela->History().isEmpty());
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja abrir documento?");
    f.TeclaReceber(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select cast(VALOR_PAGO as numeric(15,2)) || '|' || coalesce(SITUACAO_DOCUMENTO, '') || '|' || "
                    "cast(VALOR_JUROS as numeric(15,2)) || '|' || coalesce(cast(DATA_PAGAMENTO as date), '-') || '|' || "
                    "cast(PAG1 as numeric(15,2)) || '|' || coalesce(cast(DATA1 as date), '-') from ACRC5001")
                  .toString(),
              "0.00| |0.00|-|0.00|-");
}

// The balance label: shown once something was paid and a balance is left, hidden otherwise.
TEST_F(JanelaReceberCego, RotuloDoSaldo)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("002201", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO"}, {"1500", "250"});
    Titulo("002201", 2, {"VALOR_DOCUMENTO", "VALOR_PAGO"}, {"100", "0"});
    TfmReceber& f = Abre();
    Carrega("002201", 1);
    f.dsReceberDataChange();
    ASSERT_NE(f.RotuloSaldo(), nullptr);
    EXPECT_FALSE(f.RotuloSaldo()->isHidden());
    EXPECT_EQ(f.RotuloSaldo()->text(), "Saldo R$ 1.250,00");
    Carrega("002201", 2);
    f.dsReceberDataChange();
    EXPECT_TRUE(f.RotuloSaldo()->isHidden());
}

// The justification labels turn blue for the notes the title has, in either code form.
TEST_F(JanelaReceberCego, CoresDasJustificativas)
{
    Empresa("AV_BANDEIRA = 'N'");
    Titulo("002301", 1, {"VALOR_DOCUMENTO"}, {"100"});
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01002301000011', 'R', 1, 'DESC')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('002301000011', 'R', 3, 'DESP')");
    TfmReceber& f = Abre();
    Carrega("002301");
    f.dsReceberDataChange();
    const auto azul = [&](const char* nome) {
        QLabel* l = f.Rotulo(nome);
        EXPECT_NE(l, nullptr) << nome;
        return l && l->palette().color(QPalette::WindowText) == QColor(Qt::blue);
    };
    EXPECT_TRUE(azul("laValorDesconto"));
    EXPECT_TRUE(azul("laValorDespesas"));
    EXPECT_FALSE(azul("laValorDevolucao"));
    EXPECT_FALSE(azul("laObservacao"));
}

// ---------------------------------------------------------------- the print

// "Sim" prints the one title shown: another customer's title with the same number is not printed.
TEST_F(JanelaReceberCego, ImpressaoDeUmDocumento)
{
    Empresa("AV_BANDEIRA = 'N'");
    LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'CLIENTE DOIS'"});
    Titulo("002401", 1, {"VALOR_DOCUMENTO"}, {"123.45"});
    Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) "
            "select NUMERO_DOCUMENTO, '00002', SEQUENCIA, CODIGO_FILIAL, 678.9 from ACRC5001");
    TfmReceber& f = Abre();
    Carrega("002401");
    tela->AnswerQuestion("Sim", "Deseja imprimir apenas este documento?");
    const QString texto = apoio::Texto(test::PdfDoVisualizador(pasta.path() + "/", [&] { f.bbRelatorioClick(); }));
    EXPECT_TRUE(texto.contains("CLIENTE UM")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("123,45")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("CLIENTE DOIS")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Documentos em Aberto")) << texto.toStdString();
}

// The estimated interest and fine of an open title is computed for a real date, not the zero date: a title
// paid or not yet due has none.
TEST_F(TituloCego, JurosEstimadoDeTituloEmDia)
{
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(receber::CRJurosEstimado(hoje, hoje.addDays(10), 100, 0, " "), 0);
    EXPECT_EQ(receber::CRJurosEstimado(hoje, hoje.addDays(-10), 100, 100, "*"), 0);
}

} // namespace
