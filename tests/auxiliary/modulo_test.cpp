// The auxiliary data module's frame on a real database: its queries found by name, its creation, the trace
// pair, the event families of the datasets (what commits, what calls the developer hook) and the date rule.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uSessao.h"
#include <QFile>
#include <QObject>
#include <functional>

namespace {

class Modulo : public BancoOut {};

struct CasoNome {
    const char* nome;
    const char* achado;   // nullptr: nothing found
};

TEST_F(Modulo, RetornaOutQueryAchaAsQueriesSemRespeitarCaixaESoElas)
{
    // The first four exist as queries and are found in any mix of capitals. The others must give
    // null, whether they name something that is not a query or nothing at all.
    const CasoNome casos[] = {
        {"QUPRODVEND", "quProdVend"}, {"quprodpos", "quProdPos"},   {"qucomissaoit", "quComissaoIt"},
        {"QuDocRef", "QuDocRef"},     {"usProdVend", nullptr},      {"cdsFiltrosRelatorio", nullptr},
        {"taPesqVeic", nullptr},      {"quNaoExiste", nullptr},
    };
    for (const CasoNome& c : casos) {
        SCOPED_TRACE(c.nome);
        // Taken anew for each name, so that a name that is found can be shown to add no message.
        const int mensagens = tela->History().size();
        db::Query* q = RetornaOutQuery(c.nome);
        if (c.achado) {
            ASSERT_NE(q, nullptr);
            // The object found keeps its own spelling, not the one it was asked for with.
            EXPECT_EQ(q->Name, c.achado);
            EXPECT_EQ(tela->History().size(), mensagens);
        } else {
            EXPECT_EQ(q, nullptr);
            EXPECT_EQ(tela->LastMessage(), "Não foi possível encontrar a query!");
        }
    }
    // the sibling callers get it as a QObject, the form they read
    QVariantList a{QString("QUPRODVEND")};
    const QVariant r = siblings::Call("Mor3Out70", "RetornaOutQuery", a);
    // Compares addresses: the caller must get the module's own query, not a copy or another one
    // with the same name.
    EXPECT_EQ(dynamic_cast<db::Query*>(r.value<QObject*>()), &O().quProdVend);
}

TEST_F(Modulo, CriarDataOutDuasVezesDeixaUmModuloEChamaOCriadorDosRelatoriosUmaVez)
{
    int criados = 0;
    // The creator captures a local counter by reference, so it has to be unregistered before the
    // test ends, as the last line does.
    RegistrarCriadorRelOut([&] { ++criados; });
    TdmOut* antes = dmOut;
    // The module already exists here, so both calls must keep that same object, and only one of
    // them may run the report creator.
    CriarDataOut();
    CriarDataOut();
    EXPECT_EQ(dmOut, antes);
    EXPECT_EQ(criados, 1);
    RegistrarCriadorRelOut(nullptr);
}

TEST_F(Modulo, AbrirUmaQueryEscreveOParDoRastro)
{
    // Tracing is on only around this open and close, to keep other queries out of the log.
    bGravaLog = true;
    O().quLog.Open();
    O().quLog.Close();
    bGravaLog = false;
    QFile f(ArquivoLogAtual());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // The log may hold earlier entries, so the marks and the SQL are searched from this heading
    // onward.
    const int inicio = texto.indexOf("[quLogOpen]");
    ASSERT_GE(inicio, 0);
    const int i = texto.indexOf("***INICIO", inicio), sql = texto.indexOf("select * from ArqLog", inicio),
              fim = texto.indexOf("***FIM", inicio);
    EXPECT_LT(i, sql);
    EXPECT_LT(sql, fim);
    // A missing opening mark would give -1 and still pass the first comparison, so its presence is
    // checked separately.
    EXPECT_GE(i, 0);
}

// ---------------------------------------------------------------- the families

struct CasoFamilia {
    const char* dataset;
    // Runs the dataset's real load, insert and post, so that the events under test fire as they do
    // in the program.
    std::function<void(TdmOut&)> grava;   // inserts and posts one row
    const char* tabela;
    // What must follow the post: confirma means the row is committed, gancho means the developer
    // hook is called. The two are independent, and the cases include datasets with only one of
    // them.
    bool confirma, gancho;
};

class Familias : public BancoOut, public ::testing::WithParamInterface<CasoFamilia> {};

TEST_P(Familias, AposGravarConfirmaEChamaOGanchoComoATabelaDiz)
{
    const CasoFamilia& c = GetParam();
    c.grava(O());
    // Reading from another connection is what makes this a test of the commit: a row that was
    // posted but not committed counts as 0.
    EXPECT_EQ(Conta(c.tabela) > 0, c.confirma) << "a second connection sees the row only when it was committed";
    int ganchos = 0;
    for (const siblings::CallRecord& r : Chamadas("Mor3Cpr70", "DrvDevVerificarEvento"))
        ganchos += r.args.value(0).toString() == c.dataset && r.args.value(2).toString() == "AFTERPOST";
    EXPECT_EQ(ganchos, c.gancho ? 1 : 0);
}

// quComissao and quOpRegIt call the hook without committing, quOpUF commits without the hook, and
// the rest do both. The dataset name also serves as the test name, so it must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, Familias,
    ::testing::Values(
        CasoFamilia{"quProdVend",
                    [](TdmOut& o) {
                        o.CarregaProdutoVendedor("P1");
                        o.quProdVend.Insert();
                        o.quProdVend.FieldByName("PRCODIGO").SetAsString("P1");
                        o.quProdVend.Post();
                    },
                    "ACEC11PRFO", true, true},
        CasoFamilia{"quComissao",
                    [](TdmOut& o) {
                        o.quComissao.Open();
                        o.quComissao.Insert();
                        o.quComissao.FieldByName("CVDESCRICAO").SetAsString("REGRA");
                        o.quComissao.Post();
                    },
                    "AUGC05CV", false, true},
        CasoFamilia{"quInfo",
                    [](TdmOut& o) {
                        o.CarregaRequisicaoInformacao(0);
                        o.quInfo.Insert();
                        o.quInfo.FieldByName("INASSUNTO").SetAsString("PRECOS");
                        o.quInfo.Post();
                    },
                    "ACEC11IN", true, true},
        CasoFamilia{"quOpUF",
                    [](TdmOut& o) {
                        o.CarregaOperacaoUF(0, "O", "00007", {});
                        o.quOpUF.Insert();
                        o.quOpUF.FieldByName("OFCODIGO").SetAsString("00007");
                        o.quOpUF.FieldByName("OUUF").SetAsString("RS");
                        o.quOpUF.Post();
                    },
                    "AFVC09OU", true, false},
        CasoFamilia{"quOpReg",
                    [](TdmOut& o) {
                        o.CarregaOperacaoRegra(0);
                        o.quOpReg.Insert();
                        o.quOpReg.Post();
                    },
                    "AFVC10OR", true, true},
        CasoFamilia{"quOpRegIt",
                    [](TdmOut& o) {
                        o.CarregaOperacaoRegra(0);
                        // The rule is loaded first and its items are then opened separately;
                        // inserting needs an open dataset.
                        o.quOpRegIt.Open();
                        o.quOpRegIt.Insert();
                        o.quOpRegIt.FieldByName("ORITUFDESTINO").SetAsString("RS");
                        o.quOpRegIt.Post();
                    },
                    "AFVC10ORIT", false, true}),
    [](const auto& i) { return std::string(i.param.dataset); });

TEST_F(Modulo, ATabelaDasFamiliasSegueOCadastroDeCadaDataset)
{
    // Saving and deleting are looked up separately, and a dataset can have a different pattern for
    // each.
    EXPECT_EQ(FamiliaDe("quOrcamento").aposGravar, PadraoFamilia::Nenhum);
    EXPECT_EQ(FamiliaDe("quOrcamento").aposExcluir, PadraoFamilia::SoGancho);   // its own audit row, then the hook
    EXPECT_EQ(FamiliaDe("quVeiculo").aposGravar, PadraoFamilia::SoGancho);
    EXPECT_EQ(FamiliaDe("quVeiculo").aposExcluir, PadraoFamilia::Regra);
    EXPECT_EQ(FamiliaDe("quFormula").aposGravar, PadraoFamilia::SoConfirma);
    EXPECT_EQ(FamiliaDe("quInfo").aposExcluir, PadraoFamilia::Regra);
    // Unlike RetornaOutQuery, this lookup respects capitals, and a name it does not know falls
    // back to no action at all.
    EXPECT_EQ(FamiliaDe("quinfo").aposGravar, PadraoFamilia::Nenhum) << "names as written";
}

TEST_F(Modulo, ValidaDataLimpaOsTextosVaziosERecusaOsInvalidos)
{
    // A memory table is enough, because the date rule works on a field alone. The Insert below
    // puts the table in a state where the field can be written.
    db::MemTable t("t");
    t.AddField("D", db::FieldType::ftDateTime);
    t.CreateDataSet();
    t.Insert();
    db::Field& d = t.FieldByName("D");
    for (const char* vazio : {"Indeterminado", "  /  /  ", ""}) {
        // Filled again on each pass, so that a null afterwards can only come from ValidaData and
        // not from the pass before.
        d.SetAsDateTime(QDateTime(QDate(2020, 1, 1), QTime()));
        O().ValidaData(d, vazio);
        EXPECT_TRUE(d.IsNull()) << vazio;
    }
    // A two-digit year is read in the current century: 25 becomes 2025.
    O().ValidaData(d, "31/12/25");
    EXPECT_EQ(d.AsDateTime().date(), QDate(2025, 12, 31));
    // The first has the right shape but names a day that does not exist; the second is no date at
    // all. Both abort before the field is touched, so it still holds 31/12/2025.
    for (const char* ruim : {"31/02/25", "abc"}) {
        EXPECT_THROW(O().ValidaData(d, ruim), db::EAbort) << ruim;
        EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
        EXPECT_EQ(d.AsDateTime().date(), QDate(2025, 12, 31));
    }
}

} // namespace
