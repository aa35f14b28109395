// The sibling packages' registry: stand-ins for packages that are not installed, and recorders.
#include "platform/siblings/Siblings.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace {

class SiblingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        siblings::UnregisterAll();
        siblings::SetMessageHandler([this](const QString& text) { messages << text; });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        siblings::SetMessageHandler(nullptr);
        siblings::UnregisterAll();
    }
    QStringList messages;
};

} // namespace

TEST_F(SiblingsTest, KnowsEveryPackageOfTheSuite)
{
    // Compared as a list, so the order counts as well as the names.
    const QStringList expected = {"Mor3Out70", "Mor3Cxa70", "Mor3Ctb70", "Mor3Fat70", "Mor3Fol70", "Mor3Cpr70",
                                  "Mor3Pro70", "Mor3Prd70", "Mor3Tec70", "Mor3Tra70", "Mor3Pat70", "Mor3Cep70",
                                  "Mor3Cli70", "Mor3For70", "Mor3Rep70", "Mor3Age70", "Mor3Aut70", "Mor3Nfe70",
                                  "Mor3NFS70", "Mor3NFC70", "Mor3Cte70"};
    EXPECT_EQ(siblings::PackageNames(), expected);
    // Package names and codes are found whatever their case: "mor3nfs70" is known and "nfs" gives
    // "Mor3NFS70". An unknown code gives an empty name.
    EXPECT_TRUE(siblings::IsKnownPackage("mor3nfs70"));
    EXPECT_FALSE(siblings::IsKnownPackage("Mor3Xyz70"));
    EXPECT_EQ(siblings::PackageOfCode("Fat"), "Mor3Fat70");
    EXPECT_EQ(siblings::PackageOfCode("nfs"), "Mor3NFS70");
    EXPECT_EQ(siblings::PackageOfCode("Ug"), "");
    EXPECT_EQ(siblings::WindowEntryName("Fat"), "ShowJanelaFat");
    EXPECT_THROW(siblings::Call("Mor3Xyz70", "ShowJanelaXyz", {}), std::invalid_argument);
}

TEST_F(SiblingsTest, KindsByName)
{
    struct Case { const char* entry; siblings::EntryKind kind; };
    // The kind is read from the name, and not just from its start: in "CteCarregaConhecimento" the
    // deciding word comes after a prefix. A name that fits no pattern, such as "QueryDaTabela", is
    // Other.
    const Case cases[] = {
        {"ShowJanelaFat", siblings::EntryKind::Window},
        {"ShowJanelaMDFe", siblings::EntryKind::Window},
        {"ShowCloseJanelaOut", siblings::EntryKind::Window},
        {"AbreCadastroEAIE", siblings::EntryKind::Window},
        {"SelecionaOrdemServico", siblings::EntryKind::Picker},
        {"CarregaCtbConta", siblings::EntryKind::Loader},
        {"CteCarregaConhecimento", siblings::EntryKind::Loader},
        {"CriarDataFor", siblings::EntryKind::Loader},
        {"QueryDaTabela", siblings::EntryKind::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(siblings::KindOf(c.entry), c.kind) << c.entry;
    // A declaration wins over the name, which by its beginning would make this entry a Picker,
    // like "SelecionaOrdemServico" above.
    siblings::DeclareKind("SelecionaPatCadastro", siblings::EntryKind::Window);
    EXPECT_EQ(siblings::KindOf("SelecionaPatCadastro"), siblings::EntryKind::Window);
}

TEST_F(SiblingsTest, StandInSaysNotInstalledAtEachWindow)
{
    EXPECT_FALSE(siblings::IsInstalled("Mor3Fat70"));
    EXPECT_FALSE(siblings::ShowWindow("Fat", "fmSaida").isValid());
    siblings::ShowWindow("Fat", "fmBoleto");
    siblings::Call("Mor3Fat70", "ShowJanelaFat", {"fmSaida"});
    siblings::Call("Mor3Cte70", "ShowJanelaMDFe", {"fmManifesto"});
    siblings::Call("Mor3Cte70", "ShowJanelaCte", {"fmCTe"});
    // One message for each window call, with no merging of repeats: three for Mor3Fat70 and two
    // for Mor3Cte70, whether called through ShowWindow or Call.
    EXPECT_EQ(messages, QStringList({"Módulo Mor3Fat70 não instalado.", "Módulo Mor3Fat70 não instalado.",
                                     "Módulo Mor3Fat70 não instalado.", "Módulo Mor3Cte70 não instalado.",
                                     "Módulo Mor3Cte70 não instalado."}));
    siblings::Call("Mor3Fat70", "SelecionaNota", {});   // a picker answers quietly
    EXPECT_EQ(messages.size(), 5);
}

// The module's own copy of one entry answers it, and the package's other windows still say it is missing.
TEST_F(SiblingsTest, OwnCopyLeavesThePackageNotInstalled)
{
    siblings::RegisterOwnCopy("Mor3Out70", "AbreRelatorioVisitaDetalhado", [](QVariantList&) { return QVariant(1); });
    EXPECT_FALSE(siblings::IsInstalled("Mor3Out70"));
    EXPECT_EQ(siblings::Call("Mor3Out70", "AbreRelatorioVisitaDetalhado", {}).toInt(), 1);
    EXPECT_TRUE(messages.isEmpty());
    siblings::ShowWindow("Out", "fmProdutoContagem");
    EXPECT_EQ(messages, QStringList{"Módulo Mor3Out70 não instalado."});
    // Unlike an own copy, an ordinary registration makes the package count as installed, and its
    // window entry now answers in place of the message.
    siblings::Register("Mor3Out70", "ShowJanelaOut", [](QVariantList&) { return QVariant("real"); });
    EXPECT_TRUE(siblings::IsInstalled("Mor3Out70"));
    EXPECT_EQ(siblings::ShowWindow("Out", "fmProdutoContagem").toString(), "real");
    // The own copy is still registered at this point, yet the package goes back to not installed:
    // own copies do not count.
    siblings::Unregister("Mor3Out70", "ShowJanelaOut");
    EXPECT_FALSE(siblings::IsInstalled("Mor3Out70"));
}

TEST_F(SiblingsTest, StandInGivesNeutralAnswers)
{
    QVariantList args{QVariant(), QVariant(QString())};
    const QVariant chosen = siblings::Call("Mor3Tec70", "SelecionaOrdemServico", args);
    // The type is checked too, because an invalid QVariant would also give false from toBool(). A
    // picker answers a real false, while the loaders and other entries below answer an invalid
    // value.
    EXPECT_EQ(chosen.typeId(), QMetaType::Bool);
    EXPECT_FALSE(chosen.toBool());
    EXPECT_EQ(args, QVariantList({QVariant(), QVariant(QString())}));   // var parameters untouched
    EXPECT_FALSE(siblings::Call("Mor3Tec70", "CarregaOrdemServico", {123}).isValid());
    EXPECT_FALSE(siblings::Call("Mor3For70", "CriarDataFor").isValid());
    EXPECT_FALSE(siblings::Call("Mor3Cpr70", "QueryDaTabela", {"quProduto"}).isValid());
    EXPECT_TRUE(messages.isEmpty());   // only windows say the package is missing
}

TEST_F(SiblingsTest, RegisteredEntryAnswersAndWritesVarParameters)
{
    // The list comes by reference, so what the entry writes reaches the caller's args. The entry
    // writes to positions 0 and 1, so the caller must pass at least two elements.
    siblings::Register("Mor3Ctb70", "SelecionaCtbConta", [](QVariantList& args) {
        args[0] = "1.1.01";
        args[1] = "Caixa";
        return QVariant(true);
    });
    EXPECT_TRUE(siblings::IsInstalled("mor3ctb70"));
    EXPECT_TRUE(siblings::HasEntry("Mor3Ctb70", "SelecionaCtbConta"));
    EXPECT_FALSE(siblings::HasEntry("Mor3Ctb70", "CarregaCtbConta"));
    QVariantList args{QString(), QString()};
    EXPECT_TRUE(siblings::Call("Mor3Ctb70", "SelecionaCtbConta", args).toBool());
    EXPECT_EQ(args, QVariantList({"1.1.01", "Caixa"}));

    // An installed package without the window entry is not "not installed": no message, neutral answer.
    EXPECT_FALSE(siblings::ShowWindow("Ctb", "fmPlano").isValid());
    EXPECT_TRUE(messages.isEmpty());

    // This was the package's only entry; without it the package is no longer installed and the
    // picker answers false again.
    siblings::Unregister("Mor3Ctb70", "SelecionaCtbConta");
    EXPECT_FALSE(siblings::IsInstalled("Mor3Ctb70"));
    EXPECT_FALSE(siblings::Call("Mor3Ctb70", "SelecionaCtbConta", args).toBool());
}

TEST_F(SiblingsTest, RecorderSeesTheCallsAndAnswersAsTold)
{
    siblings::Register("Mor3Out70", "ShowJanelaOut", [](QVariantList&) { return QVariant("real"); });
    {
        // The braces set the recorder's life: it sees and answers calls until the end of this
        // block.
        siblings::Recorder rec;
        // Gives the return value and then pairs of argument position and new value: {0, QString()}
        // passed in comes back as {12, "000045"}.
        rec.AnswerWith("Mor3Cxa70", "SelecionaCXMovimento", true, {{0, 12}, {1, "000045"}});

        siblings::ShowWindow("Fat", "fmSaida");
        QVariantList args{0, QString()};
        EXPECT_TRUE(siblings::Call("Mor3Cxa70", "SelecionaCXMovimento", args).toBool());
        EXPECT_EQ(args, QVariantList({12, "000045"}));
        EXPECT_EQ(siblings::ShowWindow("Out", "fmCadastroEAIE").toString(), "real");   // not answered: the entry

        // All three calls are recorded: the one to an absent package, the one answered here and
        // the one passed on to the real entry.
        ASSERT_EQ(rec.Calls().size(), 3);
        EXPECT_EQ(rec.Calls()[0].package, "Mor3Fat70");
        EXPECT_EQ(rec.Calls()[0].entry, "ShowJanelaFat");
        EXPECT_EQ(rec.Calls()[0].args, QVariantList{"fmSaida"});
        const auto picks = rec.CallsOf("mor3cxa70", "SelecionaCXMovimento");
        ASSERT_EQ(picks.size(), 1);
        EXPECT_EQ(picks[0].args, QVariantList({0, QString()}));   // as passed in, before the answer

        {
            // While the inner recorder lives it alone gets the calls. The call with 2 never
            // reaches rec, so rec goes from 3 to 4 with the later call alone.
            siblings::Recorder inner;
            siblings::Call("Mor3Pat70", "SelecionaPatCadastro", {2});
            EXPECT_EQ(inner.Calls().size(), 1);
        }
        siblings::Call("Mor3Pat70", "SelecionaPatCadastro", {3});
        EXPECT_EQ(rec.Calls().size(), 4);
        rec.Clear();
        EXPECT_TRUE(rec.Calls().isEmpty());
    }
    QVariantList args{0, QString()};
    EXPECT_FALSE(siblings::Call("Mor3Cxa70", "SelecionaCXMovimento", args).toBool());   // recorder gone
}

TEST_F(SiblingsTest, EntriesMayCallOtherPackages)
{
    siblings::Register("Mor3Cpr70", "EmitirRelatorioDravePreview", [](QVariantList& args) {
        // The second entry is looked up when the first one runs, so it may be registered later.
        // "quRel" passes through both and comes back unchanged.
        return siblings::Call("Mor3Cpr70", "QueryDaTabela", {args.value(0)});
    });
    siblings::Register("Mor3Cpr70", "QueryDaTabela", [](QVariantList& args) { return args.value(0); });
    EXPECT_EQ(siblings::Call("Mor3Cpr70", "EmitirRelatorioDravePreview", {"quRel"}).toString(), "quRel");
}
