// The list prompts on the screen: multiple and single selection, the filter list and the check lists,
// branch enabling writing AUGC02HL rows while the user clicks.
#include "support/ApoioBusca.h"
#include "platform/ui/DBGrid.h"
#include "prompts/uAutorizacao.h"
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <map>
#include <utility>
#include <vector>
#include <QColor>
#include <QList>
#include <QListWidgetItem>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

using teste::Clica;
using teste::Filho;
using teste::Roteiro;

// Codes and names in a memory table with captions of their own.
struct Clientes {
    // The grid of a prompt works directly on this table, so the object has to outlive the call
    // that opens the prompt.
    db::MemTable t{"mtClientes"};
    Clientes()
    {
        t.AddField("CODIGO", db::FieldType::ftString, 5).DisplayLabel = QString::fromUtf8("Código");
        t.AddField("NOME", db::FieldType::ftString, 40).DisplayLabel = "Nome";
        t.CreateDataSet();
        // Only the first entry names its type; the braces after it are converted to the same pair.
        for (const auto& [c, n] : {std::pair{"001", "ANA"}, {"002", "BRUNO"}, {"003", "CARLA"}}) {
            t.Append();
            t.FieldByName("CODIGO").SetAsString(c);
            t.FieldByName("NOME").SetAsString(n);
            t.Post();
        }
        // Appending leaves the table on the last row, so it is put back on "001" before a prompt
        // receives it.
        t.First();
    }
};

// Captions in column order with hidden columns left out, so the result can be shorter than
// ColumnCount.
QStringList TitulosDaGrade(ui::DBGrid* g)
{
    QStringList r;
    for (int i = 0; i < g->ColumnCount(); ++i)
        if (g->Columns(i).Visible)
            r << g->Columns(i).Caption();
    return r;
}

TEST(Listas, MultiplaSelecaoDevolveAsChavesDasLinhasMarcadas)
{
    Clientes c;
    QStringList titulos;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        EXPECT_EQ(d->size(), QSize(873, 440));
        auto* g = Filho<ui::DBGrid>(d, "DBGdMultiSelect");
        titulos = TitulosDaGrade(g);
        EXPECT_TRUE(g->CheckBoxSelection());
        // Bookmarks count from zero, so CARLA is ticked before ANA. The expected list has ANA
        // first: the result follows the table, not the order of the ticks.
        g->SelectRow(c.t.BookmarkAt(2), true);
        g->SelectRow(c.t.BookmarkAt(0), true);
        Clica(d, "OK");
    });
    // The old entry shows that a confirmed selection replaces the list instead of adding to it.
    QStringList lista{"antigo"};
    // Each selected row gives one entry, its key fields joined by ";", as in "001;ANA".
    EXPECT_TRUE(SelecionaMultiplaSelecao("Clientes", "Escolha", {"CODIGO", "NOME"}, {"CODIGO", "NOME"}, c.t, lista));
    EXPECT_EQ(lista, (QStringList{"001;ANA", "003;CARLA"}));
    EXPECT_EQ(titulos, (QStringList{QString::fromUtf8("Código"), "Nome"})) << "a memory table's columns take its captions";

    // Two steps for two windows, used in the order queued. OK with nothing ticked returns true and
    // empties the list, while Cancelar returns false and leaves it alone, so callers must look at
    // the result before using the list.
    r.Depois([](QWidget* d) { Clica(d, "OK"); }).Depois([](QWidget* d) { Clica(d, "Cancelar"); });
    EXPECT_TRUE(SelecionaMultiplaSelecao("Clientes", "Escolha", {"CODIGO"}, {"CODIGO"}, c.t, lista));
    EXPECT_TRUE(lista.isEmpty()) << "confirmed with nothing selected";
    lista = QStringList{"fica"};
    EXPECT_FALSE(SelecionaMultiplaSelecao("Clientes", "Escolha", {"CODIGO"}, {"CODIGO"}, c.t, lista));
    EXPECT_EQ(lista, QStringList{"fica"});
}

TEST(Listas, FiltroGuardaAsLinhasQueContemOTrechoEmQualquerCaixa)
{
    const QStringList tipos{"Cliente", "Fornecedor", "Transportadora", "Vendedor"};
    QStringList filtradas;
    QString inicial;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        EXPECT_EQ(d->size(), QSize(292, 405));
        auto* g = Filho<ui::DBGrid>(d, "DBGDSelecao");
        db::DataSet* ds = g->DataSet();
        // Taken before the filter is typed, while the cursor is still where the start value put
        // it.
        inicial = ds->FieldByName("campo").AsString();
        auto* filtro = Filho<QLineEdit>(d, "EdFiltro");
        EXPECT_EQ(d->focusWidget(), filtro);
        // "DOR" in capitals must match inside Fornecedor, Transportadora and Vendedor; Cliente
        // drops out. The filter is applied with Return.
        teste::Digita(filtro, "DOR");
        teste::Tecla(filtro, Qt::Key_Return);
        for (ds->First(); !ds->Eof(); ds->Next())
            filtradas << ds->FieldByName("campo").AsString();
        // Collecting the rows left the dataset at its end. First and Next put it on the second
        // filtered row, Transportadora, and the double click confirms the current row.
        ds->First();
        ds->Next();
        g->OnDblClick();
    });
    QString escolhido;
    EXPECT_TRUE(SelecionaFitraLista("Tipo", "Tipos", tipos, escolhido, nullptr, "Transportadora"));
    EXPECT_EQ(inicial, "Transportadora") << "the start value is the current row";
    EXPECT_EQ(filtradas, (QStringList{"Fornecedor", "Transportadora", "Vendedor"}));
    EXPECT_EQ(escolhido, "Transportadora");
}

TEST(Listas, FiltroDeUmaGradeListaOsCamposEAdicionaColuna)
{
    db::MemTable origem("quOrigem");
    auto& codigo = origem.AddField("CODIGO", db::FieldType::ftString, 5);
    codigo.DisplayLabel = QString::fromUtf8("Código");
    // Only this field has an origin, so it is listed by table and column; the others are listed as
    // "* (NOME)" and "* (CLIMITE)".
    codigo.Origin = "AUGC0301.CODIGO";
    origem.AddField("NOME", db::FieldType::ftString, 40).DisplayLabel = "Nome";
    auto& interno = origem.AddField("CLIMITE", db::FieldType::ftFloat);
    // This caption is treated as no caption at all: the list shows the field name CLIMITE in its
    // place.
    interno.DisplayLabel = QString::fromUtf8("Não Disponível");
    origem.CreateDataSet();
    ui::DBGrid grade(&origem);
    // The grid starts with one column out of three fields. The list below still has three rows, so
    // it is built from the fields of the dataset and not from the columns.
    grade.AddColumn("CODIGO");
    QList<QStringList> linhas;
    QString aviso;
    Roteiro r;
    r.Depois([&](QWidget* d) {
         auto* g = Filho<ui::DBGrid>(d, "DBGDSelecao");
         db::DataSet* ds = g->DataSet();
         for (ds->First(); !ds->Eof(); ds->Next())
             linhas << QStringList{ds->FieldByName("campo").AsString(), ds->FieldByName("CampoDado").AsString()};
         // The menu entry is triggered directly, without opening the popup; it acts on the current
         // row of the list.
         QAction* adicionar = Filho<QMenu>(d, "PmAddColum")->actions().at(0);
         ds->Locate("campo", "Nome");
         adicionar->trigger();
         ds->Last();
         adicionar->trigger();   // no field has the caption "CLIMITE"
         g->OnDblClick();
     }).Depois([&](QWidget* a) {
        aviso = a->findChild<QLabel*>("lblInfo")->text();
        Clica(a, "OK");
    });
    QString escolhido;
    // With a grid given, the list of texts stays empty and the rows come from the grid.
    EXPECT_TRUE(SelecionaFitraLista("Colunas", "Campos", {}, escolhido, &grade));
    EXPECT_EQ(linhas, (QList<QStringList>{{QString::fromUtf8("Código"), "AUGC0301.CODIGO"},
                                          {"Nome", "* (NOME)"},
                                          {"CLIMITE", "* (CLIMITE)"}}));
    EXPECT_EQ(escolhido, "CLIMITE") << "\"Não Disponível\" lists the field name";
    ASSERT_EQ(grade.ColumnCount(), 2);
    EXPECT_EQ(grade.Columns(1).FieldName, "NOME");
    EXPECT_EQ(aviso, "Falha ao adicionar coluna.");
}

// ---------------------------------------------------------------- on the database

class ListasBanco : public teste::SessaoBusca {
protected:
    // One text per branch, code and name joined by " - ". The constants below must match these
    // rows exactly, because Item finds a branch by its whole text.
    const QString filiais = "select CODIGO || ' - ' || NOME from EA order by CODIGO";
    const QString matriz = "01 - MATRIZ", centro = "02 - FILIAL CENTRO", norte = "03 - FILIAL NORTE";
    // Fails the test unless exactly one item has the text. With no match value(0) yields null
    // instead of reading outside the list.
    QListWidgetItem* Item(QWidget* d, const QString& texto)
    {
        auto* lista = Filho<QListWidget>(d, "Cklopcoes");
        const auto achados = lista->findItems(texto, Qt::MatchExactly);
        EXPECT_EQ(achados.size(), 1) << texto.toStdString();
        return achados.value(0);
    }
};

TEST_F(ListasBanco, SelecaoUnicaUsaOLayoutSalvoESalvaMesmoCancelando)
{
    std::map<QString, std::vector<ui::GridColumnLayout>> salvos;
    int construidas = 0;
    // The first service loads a layout by name, the second stores one and the third is left empty.
    // Both hold references to locals of this test, so they may not stay registered after it ends.
    RegistrarServicosGrade({[&](ui::DBGrid& g, const QString& nome) {
                                const auto it = salvos.find(nome);
                                if (it == salvos.end())
                                    return false;
                                for (const ui::GridColumnLayout& c : it->second)
                                    g.AddColumn(c.FieldName, c.Title, c.Width).Visible = c.Visible;
                                // True means that the columns are in place, and the prompt adds
                                // none of its own.
                                return true;
                            },
                            [&](ui::DBGrid& g, const QString& nome) { salvos[nome] = g.SaveLayout(); },
                            {}});
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    q.Open();
    QStringList colunas1, colunas2;
    Roteiro r;
    r.Depois([&](QWidget* d) {
         auto* g = Filho<ui::DBGrid>(d, "DBGdMultiSelect");
         colunas1 = TitulosDaGrade(g);
         construidas = g->ColumnCount();
         Clica(d, "Cancelar");
     }).Depois([&](QWidget* d) {
        auto* g = Filho<ui::DBGrid>(d, "DBGdMultiSelect");
        colunas2 = TitulosDaGrade(g);
        // The grid shows this same query, so moving the query moves the grid's current row, which
        // is then selected.
        q.Locate("CODIGO", "02");
        g->SetCurrentRowSelected(true);
        Clica(d, "OK");
    });
    QStringList lista;
    EXPECT_FALSE(SelecionaUnicaSelecao("Filial", "Filiais", {"CODIGO"}, {"CODIGO", "NOME"},
                                       {QString::fromUtf8("Código"), "Empresa"}, q, lista, "fmFilialUnica"));
    // Stops the test here if nothing was saved, since erasing from an empty layout would be
    // undefined.
    ASSERT_EQ(salvos.count("fmFilialUnica"), 1u) << "saved although cancelled";
    // Drops the CODIGO column from the stored layout. The second call still returns "02;FILIAL
    // CENTRO", because keys are read from the dataset fields and need no visible column.
    salvos["fmFilialUnica"].erase(salvos["fmFilialUnica"].begin());   // the user kept only the name
    EXPECT_TRUE(SelecionaUnicaSelecao("Filial", "Filiais", {"CODIGO", "NOME"}, {"CODIGO", "NOME"},
                                      {QString::fromUtf8("Código"), "Empresa"}, q, lista, "fmFilialUnica"));
    EXPECT_EQ(colunas1, (QStringList{QString::fromUtf8("Código"), "Empresa"}));
    EXPECT_EQ(colunas2, QStringList{"Empresa"}) << "the saved layout, no columns built";
    EXPECT_EQ(lista, QStringList{"02;FILIAL CENTRO"});
    // Replaces the services with empty ones, so that a later prompt does not call into the locals
    // of this test.
    RegistrarServicosGrade({});
}

TEST_F(ListasBanco, FiltroDeFiliaisEListaAutomatica)
{
    Roteiro r;
    // Three steps serve the three calls below in turn. This one starts with branch 02 ticked,
    // ticks 01 and 03 and unticks 02, which leaves 01 and 03 for the result.
    r.Depois([&](QWidget* d) {
         EXPECT_EQ(d->size(), QSize(330, 230));
         EXPECT_FALSE(Filho(d, "BtCancel")->isVisible());
         EXPECT_EQ(Item(d, centro)->checkState(), Qt::Checked);
         Item(d, matriz)->setCheckState(Qt::Checked);
         Item(d, norte)->setCheckState(Qt::Checked);
         Item(d, centro)->setCheckState(Qt::Unchecked);
         Clica(d, "OK");
     })
        .Depois([&](QWidget* d) { Clica(d, "OK"); })
        .Depois([&](QWidget* d) {
            Item(d, norte)->setCheckState(Qt::Checked);
            Clica(d, "OK");
        });
    // The codes come joined by a quote, comma and quote but without the outer quotes, so the text
    // fits between the quotes of an SQL "in" list: '01', '03'.
    EXPECT_EQ(SelecionaListaCheck(TpPesqFilial, "Filiais", "Filtrar", filiais, {centro}), "01', '03");
    EXPECT_EQ(SelecionaListaCheck(TpPesqFilial, "Filiais", "Filtrar", filiais, {}), "") << "none ticked";
    // This kind returns the whole texts, each closed by ";", including the branch that was ticked
    // from the start.
    EXPECT_EQ(SelecionaListaCheck(tpCheckListAuto, "Filiais", "Marcar", filiais, {matriz}),
              "01 - MATRIZ;03 - FILIAL NORTE;");
}

TEST_F(ListasBanco, ListaManualMostraTituloFeitoENaoFeitoEmCores)
{
    QList<QColor> cores;
    QStringList estados;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        EXPECT_EQ(d->size(), QSize(546, 480));
        auto* g = Filho<ui::DBGrid>(d, "DBGDCheckList");
        EXPECT_TRUE(g->isVisible());
        db::DataSet* ds = g->DataSet();
        // Model rows and dataset rows run in step, so index i gives the colour and the stored
        // state of the same entry.
        for (int i = 0; i < g->model()->rowCount(); ++i) {
            cores << g->model()->index(i, 0).data(Qt::BackgroundRole).value<QColor>();
            ds->ReadRow(i, [&] { estados << ds->FieldByName("Checado").AsString(); });
        }
        Clica(d, "OK");
    });
    // The text is cut at each ";". "**" makes a title (N, blue), "Item A" is in the list of done
    // entries (V, green) and "Item B" is not (X, red). The done entry is written with its ";".
    // This kind returns an empty text.
    EXPECT_EQ(SelecionaListaCheck(tpCheckListManual, "Implantação", "Etapas", "**Fase 1;Item A;Item B;resto",
                                  {"Item A;"}),
              "");
    EXPECT_EQ(estados, (QStringList{"N", "V", "X"})) << "the rest after the last \";\" is ignored";
    EXPECT_EQ(cores, (QList<QColor>{QColor(Qt::blue), QColor(Qt::green), QColor(Qt::red)}));
}

TEST_F(ListasBanco, HabilitacaoDeFiliaisGravaCadaMarcaNaHora)
{
    // Branch 03 is stored beforehand, in agreement with the prompt being opened with "norte"
    // ticked.
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (1, 'P', '0000000001', '03')");
    // The query is opened for the same "P" and "0000000001" that the prompt receives below.
    dm->QuHabFilial.ParamByName("hlid").SetAsString("P");
    dm->QuHabFilial.ParamByName("hlchave").SetAsString("0000000001");
    dm->QuHabFilial.Open();
    const QString habilitadas = "select HLID, HLCHAVE, HLLOCAL from AUGC02HL order by HLLOCAL";
    QStringList aoMarcar, aoDesmarcar, todas;
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Item(d, centro)->setCheckState(Qt::Checked);
        // Read while the window is still open, so the row has to be in the table as soon as the
        // tick is set, before OK.
        aoMarcar = Linhas(habilitadas);
        Item(d, norte)->setCheckState(Qt::Unchecked);
        aoDesmarcar = Linhas(habilitadas);
        Filho<QListWidget>(d, "Cklopcoes")->setCurrentItem(Item(d, centro));   // a click on a ticked branch
        Filho<QMenu>(d, "PmCheck")->actions().at(0)->trigger();                  // "Marcar Todas"
        todas = Linhas(habilitadas);
        Clica(d, "OK");
    });
    EXPECT_EQ(SelecionaListaCheck(TpHabFilial, "Filiais Habilitadas", " Filial X Produto ", filiais, {norte}, "P",
                                  "0000000001"),
              "");
    // From branch 03 alone: ticking 02 gives 02 and 03, unticking 03 leaves 02, and ticking all
    // adds 01 and 03.
    EXPECT_EQ(aoMarcar, (QStringList{"P|0000000001|02", "P|0000000001|03"}));
    EXPECT_EQ(aoDesmarcar, QStringList{"P|0000000001|02"});
    EXPECT_EQ(todas, (QStringList{"P|0000000001|01", "P|0000000001|02", "P|0000000001|03"}))
        << "every branch once: a branch already ticked gets no second row";
}

// A tick whose row could not be stored is not left shown as done.
TEST_F(ListasBanco, HabilitacaoQueFalhaVoltaAMarcaGravada)
{
    dm->QuHabFilial.ParamByName("hlid").SetAsString("P");
    // The empty key is what makes the row be refused.
    dm->QuHabFilial.ParamByName("hlchave").SetAsString("");
    dm->QuHabFilial.Open();
    // Starts as Checked, so the expected Unchecked can only come from the step reading the item.
    Qt::CheckState depois = Qt::Checked;
    QString aviso;
    Roteiro r;
    r.Depois([&](QWidget* d) {
         Item(d, centro)->setCheckState(Qt::Checked);   // no key: the row is refused
         depois = Item(d, centro)->checkState();
         Clica(d, "OK");
     }).Depois([&](QWidget* m) {
        for (QLabel* l : m->findChildren<QLabel*>())
            aviso += l->text();
        m->close();
    });
    SelecionaListaCheck(TpHabFilial, "Filiais Habilitadas", " Filial X Produto ", filiais, {}, "P", "");
    EXPECT_TRUE(aviso.contains(QString::fromUtf8("Você deve informar a chave referêncial"))) << aviso.toStdString();
    EXPECT_EQ(depois, Qt::Unchecked);
    // No row was left behind either, so the list and the table agree.
    EXPECT_EQ(Linhas("select HLLOCAL from AUGC02HL"), QStringList{});
}

// Two stations enabling branches at once: the number another one took meanwhile is passed over.
TEST_F(ListasBanco, HabilitacaoNumeraDepoisDeOutraEstacao)
{
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (1, 'P', '7', '01')");
    db::Query& q = dm->QuHabFilial;
    q.ParamByName("hlid").SetAsString("P");
    q.ParamByName("hlchave").SetAsString("7");
    q.Open();
    // Keeps a copy of the numbering handler, so that the replacement can run it first and then
    // insert a competing row.
    const auto numera = q.BeforePost;
    q.BeforePost = [&](db::DataSet& ds) {
        numera(ds);    // takes 2; the other station saves its 2 first
        Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (2, 'P', '7', '02')");
    };
    // Only the link fields are filled in; HLCODIGO is left to the handler.
    q.Append();
    q.FieldByName("HLID").SetAsString("P");
    q.FieldByName("HLCHAVE").SetAsString("7");
    q.FieldByName("HLLOCAL").SetAsString("03");
    // Number 2 is already taken when this row is stored. The post must not fail but end up with 3,
    // as the rows below show.
    ASSERT_NO_THROW(q.Post());
    EXPECT_EQ(Linhas("select HLCODIGO, HLLOCAL from AUGC02HL order by HLCODIGO"),
              (QStringList{"1|01", "2|02", "3|03"}));
}

} // namespace
