// Payment-term tables: defaults of a new table, the save checks, the average of the instalment days, the
// manual days and the key of a fixed day.
#include "BancoVendas.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include <QString>
#include <string>

namespace {

// Tests the rules that quTabVenc applies while a payment-term table is filled in and posted. Nova
// leaves a new record in insert state, the tests assign fields, some of which recalculate or
// complete values at once, and Post then stores the record or refuses it. The two parameterised
// suites reuse this fixture for the average of days and for the refusals. The last tests cover the
// fixed days in quTabVencDF and the log entry of a deletion.
class TabelasVencimento : public BancoVendas {
public:
    db::Query& Tab() { return Vendas().quTabVenc; }
    // Loading with an empty code opens the dataset without a table, which Append needs. The record
    // is not posted here, so the caller can still fill in or check fields.
    void Nova(const QString& codigo)
    {
        Vendas().CarregaTabelaVencimento("");
        Tab().Append();
        Tab().FieldByName("CODIGO").SetAsString(codigo);
    }
};

TEST_F(TabelasVencimento, NovaTabelaEDiasVaziosGravadosZero)
{
    Nova("01");
    EXPECT_DOUBLE_EQ(Tab().FieldByName("QUANTAS_VEZES").AsFloat(), 0);
    EXPECT_EQ(Tab().FieldByName("TP_FATURAMENTO").AsString(), "I");
    EXPECT_EQ(Tab().FieldByName("TVINTERNET").AsString(), "S");
    EXPECT_EQ(Tab().FieldByName("TVCUPOMFISCAL").AsString(), "N");
    EXPECT_EQ(Tab().FieldByName("TP_FATURAMENTO").DisplayText(), "Imediato");
    Tab().Post();
    // Joining with || gives null if any part is null, so this single comparison also proves that
    // none of the three days was stored as null.
    EXPECT_EQ(Valor("select DIA__INICIAL || '|' || DIA_VARIAVEIL || '|' || DIAS_3_MENSALIDADE from AFVT0101").toString(),
              "0|0|0");
}

// The days are texts because one case types a value that is not a number.
struct CasoMedia {
    const char* nome;
    double vezes;
    const char* inicial;
    const char* variavel;
    const char* terceira;
    const char* media;
};

class MediaDias : public TabelasVencimento, public ::testing::WithParamInterface<CasoMedia> {};

TEST_P(MediaDias, MediaDD)
{
    const CasoMedia& c = GetParam();
    Nova("01");
    Tab().FieldByName("DIA__INICIAL").SetAsString(c.inicial);
    Tab().FieldByName("DIA_VARIAVEIL").SetAsString(c.variavel);
    Tab().FieldByName("DIAS_3_MENSALIDADE").SetAsString(c.terceira);
    // Set last, so the average read next has all three days and the count to work with. No post is
    // needed for it.
    Tab().FieldByName("QUANTAS_VEZES").SetAsFloat(c.vezes);
    EXPECT_EQ(Tab().FieldByName("MEDIA_DD").AsString(), c.media);
}

// The third value counts for the third instalment and for those after it: (28 + 14 + 7 + 7) / 4 =
// 14. With one instalment just the first day counts, 45. A first day that is not numeric counts as
// 0: (0 + 30) / 2 = 15.
INSTANTIATE_TEST_SUITE_P(Casos, MediaDias,
                         ::testing::Values(CasoMedia{"tres_de_30", 3, "30", "30", "30", "30"},
                                           CasoMedia{"quatro_variadas", 4, "28", "14", "7", "14"},
                                           CasoMedia{"uma", 1, "45", "10", "10", "45"},
                                           CasoMedia{"primeira_nao_numerica", 2, "x", "30", "0", "15"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(TabelasVencimento, DiasManuaisTerminamEmPontoEVirgula)
{
    Nova("01");
    Tab().FieldByName("TVMANUALDIAS").SetAsString("30;60");
    EXPECT_EQ(Tab().FieldByName("TVMANUALDIAS").AsString(), "30;60;");
    // A text that already ends in a semicolon must not get a second one.
    Tab().FieldByName("TVMANUALDIAS").SetAsString("15;");
    EXPECT_EQ(Tab().FieldByName("TVMANUALDIAS").AsString(), "15;");
}

// duplicado asks for a stored table with the same code before the new one is begun; mensagem is
// compared in full.
struct CasoRecusaTabela {
    const char* nome;
    double vezes;
    double entrada;
    bool duplicado;
    const char* mensagem;
};

class RecusasTabela : public TabelasVencimento, public ::testing::WithParamInterface<CasoRecusaTabela> {};

TEST_P(RecusasTabela, FicaEmEdicao)
{
    const CasoRecusaTabela& c = GetParam();
    if (c.duplicado)
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', 'A vista')");
    Nova("01");
    Tab().FieldByName("QUANTAS_VEZES").SetAsFloat(c.vezes);
    Tab().FieldByName("DP_DOC").SetAsFloat(c.entrada);
    EXPECT_THROW(Tab().Post(), db::EAbort);
    // The refused record stays in insert state, so what was typed is kept and can be corrected.
    EXPECT_EQ(Tab().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
}

// Each case breaks one rule. Zero instalments are not among them: the test of a new table posts
// with 0. The duplicate case uses 2 instalments and no down payment, values that pass the other
// checks.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasTabela,
    ::testing::Values(
        CasoRecusaTabela{"vezes_negativa", -1, 0, false, "Campo \"Quantas Vezes\" não preenchido."},
        CasoRecusaTabela{"entrada_em_uma_vez", 1, 10, false,
                   "Ao utilizar \"Percentual de Entrada\" o campo \"Quantas Vezes\" deve ser maior do que 1."},
        CasoRecusaTabela{"codigo_em_uso", 2, 0, true,
                   "Código do Tabela de Vencimento já cadastrado. Gravação abortada, para continuar selecione outro "
                   "código e tente novamente."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(TabelasVencimento, EntradaEmDuasVezesAceita)
{
    Nova("01");
    // 2 is the lowest whole count that satisfies "maior do que 1"; the same down payment with 1 is
    // refused above.
    Tab().FieldByName("QUANTAS_VEZES").SetAsFloat(2);
    Tab().FieldByName("DP_DOC").SetAsFloat(10);
    Tab().Post();
    EXPECT_EQ(Valor("select count(*) from AFVT0101").toInt(), 1);   // committed by the after-post rule
}

TEST_F(TabelasVencimento, DiaFixoTomaONumeroDaTabelaInteira)
{
    Executa("insert into AFVT0101 (CODIGO) values ('01')");
    Executa("insert into AFVT0101 (CODIGO) values ('02')");
    // The highest number, 7, belongs to table 01. The days added to table 02 must continue with 8
    // and 9, since numbering per table would start again at 1.
    Executa("insert into AFVT01TVDF (TVDFCODIGO, TVCODIGO, TVDFDIA) values (7, '01', 10)");
    Vendas().CarregaTabelaVencimento("02");
    Vendas().CarregaTabelaVencimentoDF("02");
    db::Query& df = Vendas().quTabVencDF;
    for (int dia : {5, 20}) {
        df.Append();
        df.FieldByName("TVDFDIA").SetAsInteger(dia);
        // Posted inside the loop and before any commit, so the second day has to take the first
        // one's 8 into account.
        df.Post();
    }
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select list(TVDFCODIGO || ':' || TVCODIGO, ',') from (select * from AFVT01TVDF order by TVDFCODIGO)")
                  .toString(),
              "7:01,8:02,9:02");
}

TEST_F(TabelasVencimento, ExclusaoAuditada)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('03', 'Trinta dias')");
    Vendas().CarregaTabelaVencimento("03");
    Tab().Delete();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AFVT0101").toInt(), 0);
    // The log text joins the code and description of the deleted row, so both must be read while
    // the record still exists.
    EXPECT_EQ(Valor("select OBSERVACAO from ARQLOG where ACAO = 'Deletou Tabela de Vencimento'").toString(),
              QString::fromUtf8("Código/Descrição: 03/Trinta dias"));
}

} // namespace
