// The memory table: sort, filter, locate, lookup, calculated and lookup fields, copy and empty.
#include "dataset_support.h"
#include <gtest/gtest.h>
#include <thread>
#include <string>
#include <utility>
#include <vector>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

using namespace db;

namespace {

std::vector<QString> Column(DataSet& ds, const char* field)
{
    std::vector<QString> out;
    for (int i = 0; i < ds.BufferedRowCount(); ++i)
        out.push_back(ds.ValueAt(i, ds.FieldByName(field)).toString());
    return out;
}

using Strings = std::vector<QString>;

class MemTableData : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbtest::MakeTable(t, {{1, "bruno", 30}, {2, "Ana", 20}, {3, "Álvaro", 20}, {4, "carla", 10}, {5, "Anabela", 5}});
    }
    MemTable t;
};

TEST_F(MemTableData, SortByOneOrMoreFieldsAndDescending)
{
    t.SetIndexFieldNames("NOME");
    EXPECT_EQ(Column(t, "NOME"), (Strings{"Álvaro", "Ana", "Anabela", "bruno", "carla"}));
    t.SetIndexFieldNames("VALOR DESC;NOME");
    EXPECT_EQ(Column(t, "NOME"), (Strings{"bruno", "Álvaro", "Ana", "carla", "Anabela"}));
    EXPECT_EQ(t.IndexFieldNames(), "VALOR DESC;NOME");
    t.SetIndexFieldNames("");
    EXPECT_EQ(Column(t, "ID"), (Strings{"1", "2", "3", "4", "5"}));
    EXPECT_THROW(t.SetIndexFieldNames("NADA"), EDatabaseError);
}

TEST_F(MemTableData, PostedRowsTakeTheirPlaceInTheIndex)
{
    t.SetIndexFieldNames("ID DESC");
    t.Append();
    t.FieldByName("ID").SetAsInteger(3);
    t.FieldByName("NOME").SetAsString("Novo");
    t.Post();
    EXPECT_EQ(Column(t, "ID"), (Strings{"5", "4", "3", "3", "2", "1"}));
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Novo");   // the posted row stays current
    EXPECT_EQ(t.RecNo(), 4);
    t.Edit();
    t.FieldByName("ID").SetAsInteger(9);
    t.Post();
    EXPECT_EQ(t.RecNo(), 1);
}

TEST_F(MemTableData, FilterHidesRowsUntilSwitchedOff)
{
    t.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("VALOR").AsFloat() >= 20; };
    t.Last();
    t.SetFiltered(true);
    EXPECT_TRUE(t.Filtered());
    EXPECT_EQ(t.RecNo(), 1);                // the first visible row becomes current
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(Column(t, "NOME"), (Strings{"bruno", "Ana", "Álvaro"}));
    EXPECT_FALSE(t.Locate("NOME", "carla"));   // hidden rows are not found
    t.SetFiltered(false);
    EXPECT_EQ(t.RecordCount(), 5);
}

struct LocateCase {
    const char* name;
    QString fields;
    QVariant values;
    LocateOptions options;
    int expectedId;   // 0 = not found
};

class MemTableLocate : public MemTableData, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(MemTableLocate, FindsTheFirstMatchingRow)
{
    const LocateCase& c = GetParam();
    t.Last();
    const bool found = t.Locate(c.fields, c.values, c.options);
    EXPECT_EQ(found, c.expectedId != 0);
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), c.expectedId ? c.expectedId : 5);   // not found: stays
}

const LocateCase kLocateCases[] = {
    {"Exact", "NOME", "Ana", {}, 2},
    {"ExactIsCaseSensitive", "NOME", "ana", {}, 0},
    {"CaseInsensitive", "NOME", "ana", {true, false}, 2},
    {"Partial", "NOME", "Anab", {false, true}, 5},
    {"PartialIsCaseSensitive", "NOME", "anab", {false, true}, 0},
    {"PartialCaseInsensitive", "NOME", "CAR", {true, true}, 4},
    {"Accented", "NOME", "álvaro", {true, false}, 3},
    {"Number", "VALOR", 20, {}, 2},
    {"NumberFromText", "VALOR", "20,00", {}, 2},
    {"TwoFields", "VALOR;NOME", QVariantList{20, "Álvaro"}, {}, 3},
    {"TwoFieldsNoMatch", "VALOR;NOME", QVariantList{10, "Ana"}, {}, 0},
    {"NullMatchesNull", "NOME", QVariant(), {}, 0},
    {"IntegerFromBadText", "ID", "abc", {}, 0},
};

INSTANTIATE_TEST_SUITE_P(Casos, MemTableLocate, ::testing::ValuesIn(kLocateCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(MemTableData, LookupReadsWithoutMoving)
{
    int scrolls = 0;
    t.AfterScroll = [&](DataSet&) { ++scrolls; };
    EXPECT_EQ(t.Lookup("ID", 4, "NOME").toString(), "carla");
    const QVariantList both = t.Lookup("NOME", "Ana", "ID;VALOR").toList();
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].toInt(), 2);
    EXPECT_DOUBLE_EQ(both[1].toDouble(), 20);
    EXPECT_FALSE(t.Lookup("ID", 99, "NOME").isValid());
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(MemTableData, EmptyTableKeepsItOpen)
{
    t.Edit();
    t.FieldByName("NOME").SetAsString("pendente");
    t.EmptyTable();
    EXPECT_TRUE(t.Active());
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    t.Append();
    t.FieldByName("ID").SetAsInteger(7);
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(MemTableData, CopyFromTakesStructureAndVisibleRows)
{
    t.FieldByName("VALOR").DisplayFormat = ",0.00";
    t.FieldByName("NOME").DisplayLabel = "Nome";
    t.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("ID").AsInteger() > 2; };
    t.SetFiltered(true);
    MemTable copy;
    copy.CopyFrom(t);
    EXPECT_EQ(copy.FieldNames(), (QStringList{"ID", "NOME", "VALOR"}));
    EXPECT_EQ(copy.RecordCount(), 3);
    EXPECT_EQ(copy.FieldByName("NOME").AsString(), "Álvaro");
    EXPECT_EQ(copy.FieldByName("NOME").Caption(), "Nome");
    EXPECT_EQ(copy.FieldByName("VALOR").DisplayText(), "20,00");
    copy.Edit();
    copy.FieldByName("NOME").SetAsString("Mudou");
    copy.Post();
    EXPECT_EQ(t.FieldByName("NOME").AsString(), "Álvaro");   // a copy, not a view
}

TEST(MemTableFields, FieldsAreDeclaredBeforeOpenAndSurviveReopen)
{
    MemTable t;
    Field& nome = t.AddField("NOME", FieldType::ftString, 10);
    nome.DisplayLabel = "Nome";
    EXPECT_THROW(t.AddField("nome", FieldType::ftString), EDatabaseError);
    t.CreateDataSet();
    EXPECT_THROW(t.AddField("X", FieldType::ftString), EDatabaseError);
    EXPECT_THROW(t.ClearFields(), EDatabaseError);
    t.Close();
    t.Open();
    EXPECT_EQ(&t.FieldByName("nome"), &nome);
    EXPECT_EQ(nome.Caption(), "Nome");
    EXPECT_EQ(nome.Index(), 0);
    EXPECT_EQ(t.FindField("OUTRO"), nullptr);
}

// ---- calculated and lookup fields

TEST(CalcFields, ComputedOnEveryRowAndChangeInCalcState)
{
    MemTable t;
    t.AddField("QTDE", FieldType::ftInteger);
    t.AddField("PRECO", FieldType::ftBCD).Scale = 2;
    t.AddField("TOTAL", FieldType::ftBCD, 0, FieldKind::fkCalculated).Scale = 2;
    std::vector<DataSetState> states;
    t.OnCalcFields = [&](DataSet& ds) {
        states.push_back(ds.State());
        ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QTDE").AsInteger() * ds.FieldByName("PRECO").AsFloat());
    };
    t.CreateDataSet();
    t.Append();
    t.FieldByName("QTDE").SetAsInteger(3);
    t.FieldByName("PRECO").SetAsFloat(1.5);
    EXPECT_DOUBLE_EQ(t.FieldByName("TOTAL").AsFloat(), 4.5);   // recalculated while editing
    t.Post();
    t.Append();
    t.FieldByName("QTDE").SetAsInteger(2);
    t.FieldByName("PRECO").SetAsFloat(10);
    t.Post();
    EXPECT_EQ(t.State(), DataSetState::dsBrowse);
    EXPECT_EQ(t.ValueAt(0, t.FieldByName("TOTAL")).toDouble(), 4.5);
    EXPECT_EQ(t.ValueAt(1, t.FieldByName("TOTAL")).toDouble(), 20.0);
    for (DataSetState s : states)
        EXPECT_EQ(s, DataSetState::dsCalcFields);
    // A data field cannot be written while calculating.
    t.OnCalcFields = [](DataSet& ds) { ds.FieldByName("QTDE").SetAsInteger(0); };
    t.Edit();
    EXPECT_THROW(t.FieldByName("PRECO").SetAsFloat(1), EDatabaseError);
    t.OnCalcFields = nullptr;
    t.Cancel();
    EXPECT_DOUBLE_EQ(t.FieldByName("PRECO").AsFloat(), 10);
}

// Without AutoCalcFields a row being written is calculated once, before its BeforePost, not on each value set.
TEST(CalcFields, WithoutAutoCalcOnlyBeforePost)
{
    MemTable t;
    t.AddField("QTDE", FieldType::ftInteger);
    t.AddField("PRECO", FieldType::ftBCD).Scale = 2;
    t.AddField("TOTAL", FieldType::ftBCD, 0, FieldKind::fkCalculated).Scale = 2;
    int calculos = 0;
    t.OnCalcFields = [&](DataSet& ds) {
        ++calculos;
        ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QTDE").AsInteger() * ds.FieldByName("PRECO").AsFloat());
    };
    double totalAntesDeGravar = -1;
    t.BeforePost = [&](DataSet& ds) { totalAntesDeGravar = ds.FieldByName("TOTAL").AsFloat(); };
    t.CreateDataSet();
    t.AutoCalcFields = false;
    t.Append();
    const int aoIncluir = calculos;
    EXPECT_EQ(aoIncluir, 0);                         // the new row is not calculated before its values
    EXPECT_TRUE(t.FieldByName("TOTAL").IsNull());
    t.FieldByName("QTDE").SetAsInteger(3);
    t.FieldByName("PRECO").SetAsFloat(1.5);
    EXPECT_EQ(calculos, aoIncluir);   // the values set leave the calculated fields alone
    t.Post();
    EXPECT_DOUBLE_EQ(totalAntesDeGravar, 4.5);
    EXPECT_EQ(t.ValueAt(0, t.FieldByName("TOTAL")).toDouble(), 4.5);
    t.AutoCalcFields = true;
    t.Edit();
    t.FieldByName("QTDE").SetAsInteger(4);
    EXPECT_DOUBLE_EQ(t.FieldByName("TOTAL").AsFloat(), 6.0);   // recalculated while editing again
    t.Cancel();
}

TEST(CalcFields, EveryFetchedRowIsCalculated)
{
    dbtest::CountingSource src(5);
    src.AddField("DOBRO", FieldType::ftInteger, 0, FieldKind::fkCalculated);
    int calls = 0;
    src.OnCalcFields = [&](DataSet& ds) {
        ++calls;
        ds.FieldByName("DOBRO").SetAsInteger(ds.FieldByName("ID").AsInteger() * 2);
    };
    src.Open();
    EXPECT_EQ(src.FieldNames(), (QStringList{"ID", "NOME", "DOBRO"}));
    src.Last();
    EXPECT_EQ(src.FieldByName("DOBRO").AsInteger(), 10);
    EXPECT_GE(calls, 5);
    EXPECT_EQ(src.ValueAt(2, src.FieldByName("DOBRO")).toInt(), 6);
}

TEST(LookupFields, ShowTheValueOfAnotherDatasetAndWriteTheKey)
{
    MemTable cidades;
    cidades.AddField("CODIGO", FieldType::ftInteger);
    cidades.AddField("NOME", FieldType::ftString, 40);
    cidades.CreateDataSet();
    for (auto [codigo, nome] : {std::pair{10, "São Paulo"}, std::pair{20, "Curitiba"}}) {
        cidades.Append();
        cidades.FieldByName("CODIGO").SetAsInteger(codigo);
        cidades.FieldByName("NOME").SetAsString(QString::fromUtf8(nome));
        cidades.Post();
    }
    MemTable clientes;
    clientes.AddField("NOME", FieldType::ftString, 40);
    clientes.AddField("CIDADE", FieldType::ftInteger);
    Field& nomeCidade = clientes.AddField("NOMECIDADE", FieldType::ftString, 40, FieldKind::fkLookup);
    nomeCidade.LookupDataSet = &cidades;
    nomeCidade.LookupKeyFields = "CODIGO";
    nomeCidade.LookupResultField = "NOME";
    nomeCidade.KeyFields = "CIDADE";
    clientes.CreateDataSet();
    clientes.Append();
    clientes.FieldByName("NOME").SetAsString("Cliente");
    EXPECT_TRUE(nomeCidade.IsNull());
    clientes.FieldByName("CIDADE").SetAsInteger(20);
    EXPECT_EQ(nomeCidade.AsString(), "Curitiba");
    nomeCidade.SetAsString("São Paulo");      // choosing the text writes the key
    EXPECT_EQ(clientes.FieldByName("CIDADE").AsInteger(), 10);
    EXPECT_EQ(nomeCidade.AsString(), "São Paulo");
    clientes.Post();
    EXPECT_EQ(cidades.RecNo(), 2);            // the lookup dataset did not move
    clientes.FieldByName("CIDADE");
    EXPECT_EQ(clientes.DisplayTextAt(0, nomeCidade), "São Paulo");
}

TEST(MemTableThreads, TablesOfDifferentThreadsWorkAtOnce)
{
    auto work = [](int seed, int* result) {
        MemTable t;
        t.AddField("N", FieldType::ftInteger);
        t.AddField("V", FieldType::ftBCD).Scale = 2;
        t.AddField("D", FieldType::ftFloat, 0, FieldKind::fkCalculated);
        t.OnCalcFields = [](DataSet& ds) { ds.FieldByName("D").SetAsFloat(ds.FieldByName("V").AsFloat() * 2); };
        t.CreateDataSet();
        for (int i = 0; i < 2000; ++i) {
            t.Append();
            t.FieldByName("N").SetAsInteger((i * seed) % 977);
            t.FieldByName("V").SetAsString(QString("%1,25").arg(i));
            t.Post();
        }
        t.SetIndexFieldNames("N DESC");
        t.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("N").AsInteger() % 2 == 0; };
        t.SetFiltered(true);
        *result = t.RecordCount() + (t.Locate("N", 976) ? 1 : 0) + int(t.FieldByName("V").DisplayText().size() > 0);
    };
    int a = 0, b = 0;
    std::thread ta(work, 7, &a), tb(work, 7, &b);
    ta.join();
    tb.join();
    EXPECT_GT(a, 0);
    EXPECT_EQ(a, b);
}

} // namespace
