// The small registers on a real database: the NCM refusals, the numbers of state registrations, identifiers and
// formulas, the quote's period, and the grid windows the entries open.
#include "BancoOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisa.h"
#include <QDate>

namespace {

class RegistrosPequenos : public BancoOut {
protected:
    // Requires that the row is still in insert state, so it suits new rows only. The caller then
    // corrects the row and posts again, or cancels it.
    void Recusa(db::DataSet& ds, const QString& texto)
    {
        EXPECT_THROW(ds.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), texto);
        EXPECT_EQ(ds.State(), db::DataSetState::dsInsert) << "the row stays for correction";
    }
    // Opens the query only when it is closed, since the second call finds it open from the first.
    // The row is left unposted for the caller to check.
    void NovoNCM(const QString& codigo, const QString& descricao)
    {
        db::Query& q = O().quNCM;
        if (!q.Active())
            q.Open();
        q.Insert();
        q.FieldByName("NCCODIGO").SetAsString(codigo);
        q.FieldByName("NCDESCRICAO").SetAsString(descricao);
    }
};

// The same code is refused only when a new row brings it. Editing the stored row, which already
// has that code, must go through.
TEST_F(RegistrosPequenos, NCMRecusaSemDescricaoECodigoRepetido)
{
    NovoNCM("8471.30.12", "");
    EXPECT_DOUBLE_EQ(O().quNCM.FieldByName("NCIPI").AsFloat(), 0);
    Recusa(O().quNCM, "Preenchimento da Descrição obrigatório");
    O().quNCM.FieldByName("NCDESCRICAO").SetAsString("COMPUTADORES");
    O().quNCM.Post();
    EXPECT_EQ(Conta("ACEC15NC"), 1) << "the post commits";
    NovoNCM("8471.30.12", "OUTRA");
    Recusa(O().quNCM, "Código já inserido!");
    // The duplicate is still pending and must be dropped before the stored row can be edited.
    O().quNCM.Cancel();
    // an edited code is not checked again
    O().quNCM.Edit();
    O().quNCM.FieldByName("NCDESCRICAO").SetAsString("NOTEBOOKS");
    O().quNCM.Post();
    EXPECT_EQ(Valor("select NCDESCRICAO from ACEC15NC where NCCODIGO = '8471.30.12'").toString(), "NOTEBOOKS");
    // Compares addresses, so it must be this very dataset and not another one of the same name.
    EXPECT_EQ(dm->DataSetPorNome("quNCM"), &O().quNCM) << "the product register finds it by name";
}

TEST_F(RegistrosPequenos, NumerosDasInscricoesIdentificadoresEFormulas)
{
    // The company given to the load is the one that new registrations receive; the test itself
    // does not set EACODIGO.
    O().CarregaEmpIE("01");
    db::Query& ie = O().quEmpIE;
    ie.Insert();
    ie.FieldByName("EAIEESTADO").SetAsString("RS");
    ie.FieldByName("EAIEINSCRICAO").SetAsString("0960012345");
    ie.Post();
    EXPECT_EQ(Valor("select EAIECODIGO || ':' || EACODIGO from EAIE").toString(), "1:01");
    ie.Edit();
    ie.FieldByName("EAIEINSCRICAO").SetAsString("0960054321");
    ie.Post();
    EXPECT_EQ(Valor("select EAIECODIGO || ':' || EACODIGO || ':' || EAIEINSCRICAO from EAIE").toString(),
              "1:01:0960054321")
        << "an edit keeps its number and company";

    // A row of another kind holds number 7. The new identifier of kind C gets 8, so the numbers
    // run over the whole table and not per kind.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (7, 'F', 'X', 'OUTRO', 0)");
    // Must be set before the dataset is opened and a row inserted, because new rows take their
    // kind from it.
    O().IdentificadorCorrente = "C";
    O().quId.Open();
    O().quId.Insert();
    EXPECT_EQ(O().quId.FieldByName("IDID").AsString(), "C");
    EXPECT_EQ(O().quId.FieldByName("IDDIAS").AsInteger(), 0);
    O().quId.FieldByName("IDCARACTER").SetAsString("A");
    O().quId.Post();
    EXPECT_EQ(Valor("select IDCODIGO from AUGC72ID where IDID = 'C'").toInt(), 8);

    O().quFormula.Open();
    O().quFormula.Insert();
    O().quFormula.FieldByName("CFDESCRICAO").SetAsString("AREA");
    O().quFormula.FieldByName("CFFORMULA").SetAsString("M1 * M2");
    O().quFormula.Post();
    EXPECT_EQ(Valor("select CFCODIGO from AUGC55CF").toInt(), 1);
}

// The quote of a date in January entered on February's currency row is filed under January after the notice.
TEST_F(RegistrosPequenos, CotacaoFicaNoPeriodoDaSuaData)
{
    // The currency row is February's. The new quote copies its currency, its period and the rate
    // of 5.25, and only the date typed later moves it to another month.
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO, D01) values ('202602', 'US', 'DOLAR', 5.25)");
    db::DataSet* moeda = dm->DataSetPorNome("quMoeda");
    ASSERT_NE(moeda, nullptr);
    // Opened again so that the shared currency dataset sees the row just inserted. The quote takes
    // its starting values from there.
    moeda->Close();
    moeda->Open();
    ASSERT_FALSE(moeda->IsEmpty());
    db::Query& q = O().quMoedaVar;
    q.Open();
    q.Insert();
    EXPECT_EQ(q.FieldByName("MOMOEDA").AsString(), "US");
    EXPECT_EQ(q.FieldByName("MOPERIODO").AsString(), "202602");
    EXPECT_DOUBLE_EQ(q.FieldByName("MOITCOTACAO").AsFloat(), 5.25);
    EXPECT_GT(q.FieldByName("MOITCODIGO").AsInteger(), 0) << "from its generator";
    // 20 January 2026 belongs to period 202601, not 202602. The Post gives a notice but still
    // saves, with the period taken from the date.
    q.FieldByName("MOITDATA").SetAsDate(QDate(2026, 1, 20));
    q.Post();
    EXPECT_EQ(tela->LastMessage(), "Data informada difere do período da moeda.");
    EXPECT_EQ(Valor("select MOPERIODO from AGPC76MOIT").toString(), "202601");
}

// An empty currency is refused before the query is opened, so nothing is left open behind the
// notice.
TEST_F(RegistrosPequenos, SemMoedaNadaAbre)
{
    EXPECT_THROW(AbreMoedaCotacaoVariavel("", "202601"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma moeda válida!");
    EXPECT_FALSE(O().quMoedaVar.Active());
}

// A case gives the package entry to call with its arguments, and the title, dataset and grid
// columns that its window must show.
struct CasoJanela {
    const char* nome;
    const char* entrada;
    QVariantList argumentos;
    const char* titulo;
    const char* dataset;
    QStringList colunas;
};
// BancoOut already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base class.
class JanelaRegistro : public BancoOut, public ::testing::WithParamInterface<CasoJanela> {};

TEST_P(JanelaRegistro, AbreNaGradeEFechaODataset)
{
    const CasoJanela& c = GetParam();
    QString titulo;
    QStringList colunas;
    bool aberto = false;
    // The function runs while the modal window is open, and the call below returns only after it
    // closes. What has to be compared later is copied to locals, because the window is freed by
    // then.
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        // Inside the lambda an assert leaves only the lambda. The test then goes on and fails at
        // the title's neighbours, the columns and the open flag.
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
            colunas << f->dbgdPesquisa->Columns(i).FieldName;
        aberto = O().QueryPorNome(c.dataset)->Active();
    });
    QVariantList a = c.argumentos;
    siblings::Call("Mor3Out70", c.entrada, a);
    EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(colunas, c.colunas);
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(O().QueryPorNome(c.dataset)->Active()) << "closed when the window goes";
    EXPECT_EQ(fmPesquisa, nullptr) << "the window is freed";
}

// The last argument names each case after its nome. GoogleTest accepts only letters, digits and
// underscores there, without repeats, so new cases need such names.
INSTANTIATE_TEST_SUITE_P(
    Casos, JanelaRegistro,
    ::testing::Values(CasoJanela{"identificadores", "AbreCadastroIdentificador", {QString("C")}, "Identificadores",
                                 "quId", {"IDCARACTER", "IDTEXTO"}},
                      CasoJanela{"inscricoes", "AbreCadastroEAIE", {QString("01")}, "IE da Empresa Código 01",
                                 "quEmpIE", {"EAIEESTADO", "EAIEINSCRICAO"}},
                      CasoJanela{"cotacoes", "AbreMoedaCotacaoVariavel", {QString("US"), QString("202601")},
                                 "Cotação Variável de Moeda", "quMoedaVar",
                                 {"MOITCOTACAO", "MOITDATA", "MOITHORA", "MOITQUANTIDADE"}}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
