// The operations on a receivable title, each on a title written straight into ACRC5001 and loaded into the
// data module's receivables: the write-off of a borderô title, the commission without a due date, the
// instalments made from a title and the partial payments, checked against figures worked out by hand.
#include "BancoTesouraria.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "treasury/uReceberTitulo.h"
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
    // a borderô of kind "D" settles the document value alone, also under option "O" with a PAG10 of its own
    ::testing::Values(CasoPagoZero{"bordero_D", "O", "D", 120, "100.00"}),
    [](const auto& i) { return std::string(i.param.nome); });


TEST_F(TituloCego, ComissaoSemDataDeVencimento)
{
    Empresa("AV_BANDEIRA = 'N', CRBANCOOBRIGATORIO = 'G'");
    LinhaMinima("AFVT0101", {"CODIGO", "DESCRICAO", "QUANTAS_VEZES", "DIA__INICIAL"}, {"'001'", "'A VISTA'", "1", "'0'"});
    LinhaMinima("AVEC8501", {"NUMERO_PEDIDO", "VEVALORTOTALCOMISSAO"}, {"'0000077'", "12.5"});
    Titulo("000601", 1, {"VALOR_DOCUMENTO", "VALOR_PAGO", "CODIGO_VENDEDOR", "PEDIDO", "TVCODIGO"},
           {"100", "100", "'00009'", "'0000077'", "'001'"});
    Carrega("000601");
    tela->AnswerQuestion("Sim", "Deseja gerar contas a pagar da comissão do Vendedor?").Cancel(ui::PromptKind::Date);
    Acao([&] { receber::CRBaixarTitulo(); });
    EXPECT_EQ(tela->LastMessage(), uT("Data informada inválida."));
    EXPECT_EQ(Conta("ACPC6001"), 0);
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

    for (const char* resposta : {"Sim"}) {   // "Não" (the value reduced to P) is the register's own test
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




// ---------------------------------------------------------------- partial payments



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

} // namespace
