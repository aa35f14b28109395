// The column properties dialog over grids of a real database: reached from a grid's title click, loaded from the
// column, its option-list tools, what "OK" gives the grid (as the grid shows it) and the sort order it applies.
#include "BancoJanelas.h"
#include "auxwindows/uColunaPropriedade.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/ColorBox.h"
#include "platform/ui/DBGrid.h"
#include "search/uGradeLayout.h"
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <memory>

namespace {

// Sets up a query over two companies and a grid with two of its three fields as explicit columns.
// Tests register what to do in the dialog first and then open it, because the opening call returns
// only once the dialog is closed.
class ColunaPropriedade : public BancoJanelas {
protected:
    void SetUp() override
    {
        BancoJanelas::SetUp();
        // A second row is needed for the sort tests, where the first row tells which order was
        // applied.
        Executa("insert into EA (CODIGO, NOME) values ('02', 'FILIAL NORTE')");
        q = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quColunas");
        q->SetSQLText("select CODIGO, NOME, UGDECIMALVALORPROD from EA order by CODIGO");
        q->Open();
        // The three fields cover the three ways of naming an entry in the dialog's list: CODIGO
        // has no label set, NOME has a real one, and the label "Não Disponível" counts as none, so
        // that field is listed by its own name.
        q->FieldByName("NOME").DisplayLabel = QString::fromUtf8("Razão Social");
        q->FieldByName("UGDECIMALVALORPROD").DisplayLabel = QString::fromUtf8("Não Disponível");
        grade = std::make_unique<ui::DBGrid>(q.get());
        grade->setObjectName("dbgdColunas");
        grade->AddColumn("CODIGO", QString::fromUtf8("Código"), 60);
        grade->AddColumn("NOME", "Nome", 200);
        grade->resize(500, 200);
        grade->show();
    }
    void TearDown() override
    {
        // The grid points to the query and the query to the session, so they are freed in that
        // order before the base class closes the database.
        grade.reset();
        q.reset();
        BancoJanelas::TearDown();
    }
    // Runs `ve` on the dialog once it shows; `confirma` then presses "OK", else "Cancelar".
    static void NoDialogo(std::function<void(QWidget&)> ve, bool confirma = true)
    {
        // Only schedules the work, so it must be called before the dialog is opened. The function
        // and the flag are copied into the handler because this call has returned long before they
        // are used. What ve captures by reference must live until the dialog closes.
        NaJanela("fmColunaPropriedade", [ve, confirma](QWidget& d) {
            ve(d);
            d.findChild<QPushButton*>(confirma ? "btOK" : "btCancelar")->click();
        });
    }
    // Polls for a visible top-level window of that name and runs `fn` on it once.
    static void NaJanela(const QString& nome, std::function<void(QWidget&)> fn, int tentativas = 500)
    {
        // A single shot that arms the next one while the window is missing. With the default 500
        // tries left that makes 501 looks, 10 ms or more apart, so about five seconds before the
        // test fails. Name and function are captured by copy, since the arguments are gone when
        // the timer fires.
        QTimer::singleShot(10, [=] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == nome && w->isVisible()) {
                    // Returns at once after fn, which may have closed the window, and so fn runs
                    // no more than once.
                    fn(*w);
                    return;
                }
            if (tentativas > 0)
                NaJanela(nome, fn, tentativas - 1);
            else
                ADD_FAILURE() << "no window " << nome.toStdString();
        });
    }
    template <class W> static W& C(QWidget& d, const char* nome)
    {
        // The lookup goes by type and name together, so a control of another type under the same
        // name also counts as missing. The exception names the control instead of leaving a null
        // pointer to be used.
        W* w = d.findChild<W*>(nome);
        if (!w)
            throw std::runtime_error(std::string("no control ") + nome);
        return *w;
    }
    static QStringList Itens(QComboBox& c)
    {
        QStringList l;
        for (int i = 0; i < c.count(); ++i)
            l << c.itemText(i);
        return l;
    }
    static QStringList Itens(QListWidget& l)
    {
        QStringList r;
        for (int i = 0; i < l.count(); ++i)
            r << l.item(i)->text();
        return r;
    }
    // Asks the grid's model for one role of a cell, so the tests compare what the grid would draw
    // and not only the column's settings.
    QVariant Celula(int linha, int coluna, int papel) const
    {
        return grade->model()->data(grade->model()->index(linha, coluna), papel);
    }

    std::unique_ptr<db::Query> q;
    std::unique_ptr<ui::DBGrid> grade;
};

TEST_F(ColunaPropriedade, TituloDaGradeAbreODialogoCarregadoDaColuna)
{
    ui::GridColumn& nome = grade->Columns(1);
    // These values are set on the column directly, to show that the dialog is loaded from the
    // column.
    nome.ReadOnly = true;
    nome.PickList = QStringList{"A", "B"};
    QStringList campos;
    QString titulo, alinhamento, somenteLeitura, visivel, elipse, ordenacao;
    QStringList opcoes;
    // The dialog's contents are copied into local variables and compared after it has closed; it
    // is left through "Cancelar".
    NoDialogo([&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), "Propriedades da Coluna");
        campos = Itens(C<QComboBox>(d, "cbCampoDado"));
        EXPECT_EQ(C<QComboBox>(d, "cbCampoDado").currentText(), QString::fromUtf8("Razão Social"));
        titulo = C<QLineEdit>(d, "edTitulo").text();
        alinhamento = C<QComboBox>(d, "cbAlinhamento").currentText();
        somenteLeitura = C<QComboBox>(d, "cbSomenteLeitura").currentText();
        visivel = C<QComboBox>(d, "cbVisivel").currentText();
        elipse = C<QComboBox>(d, "cbBotaoElipse").currentText();
        ordenacao = C<QComboBox>(d, "cbOrdenacao").currentText();
        opcoes = Itens(C<QListWidget>(d, "lbListaOpcoes"));
        Retrato(d, "propriedades_da_coluna");
    }, false);
    tela->AnswerQuestion("Propriedades", "Deseja inserir nova coluna, alterar propriedades ou voltar ao padrão?");
    // Clicking the title of column 1 first asks what to do; the queued answer "Propriedades" leads
    // on to the dialog.
    dbgdGeralTitleClick(*grade, 1);
    // Nothing left in the queue proves that the question was really asked.
    EXPECT_EQ(tela->Pending(), 0);
    // every field in field order, the one without a label by its name
    EXPECT_EQ(campos, (QStringList{"CODIGO", QString::fromUtf8("Razão Social"), "UGDECIMALVALORPROD"}));
    // The title comes from the column ("Nome"), while the field box showed the field's label
    // ("Razão Social"); the two are separate texts.
    EXPECT_EQ(titulo, "Nome");
    EXPECT_EQ(alinhamento, "Esquerda");
    EXPECT_EQ(somenteLeitura, "Sim");
    EXPECT_EQ(visivel, "Sim");
    EXPECT_EQ(elipse, QString::fromUtf8("Não"));
    EXPECT_EQ(ordenacao, "Nenhum");
    EXPECT_EQ(opcoes, (QStringList{"A", "B"}));
    // cancelled: the grid as it was
    EXPECT_EQ(grade->ColumnCount(), 2);
    EXPECT_EQ(grade->Columns(1).Title, "Nome");
    EXPECT_TRUE(grade->Columns(1).ReadOnly);
}

TEST_F(ColunaPropriedade, OkDaAColunaOQueODialogoTem)
{
    // Kept to show at the end that giving one column its own font leaves the grid's font
    // unchanged.
    const QFont fonteGrade = grade->font();
    NoDialogo([](QWidget& d) {
        QComboBox& campo = C<QComboBox>(d, "cbCampoDado");
        // The field goes first: changing it overwrites the title, so a title typed earlier would
        // be lost.
        campo.setCurrentIndex(0);
        EXPECT_EQ(C<QLineEdit>(d, "edTitulo").text(), "CODIGO") << "another field copies its entry into the title";
        C<QLineEdit>(d, "edTitulo").setText("Filial");
        C<ui::ColorBox>(d, "cbCorTitulo").SetColor(Qt::yellow);
        C<ui::ColorBox>(d, "cbCorFonteTitulo").SetColor(Qt::blue);
        C<QSpinBox>(d, "seTamanhoFonteTitulo").setValue(14);
        C<ui::ColorBox>(d, "cbCor").SetColor(QColor(0xA6, 0xCA, 0xF0));
        C<ui::ColorBox>(d, "cbCorFonte").SetColor(Qt::red);
        C<QSpinBox>(d, "seTamanhoFonte").setValue(12);
        C<QComboBox>(d, "cbAlinhamento").setCurrentText("Centro");
        C<QComboBox>(d, "cbSomenteLeitura").setCurrentText("Sim");
        C<QComboBox>(d, "cbBotaoElipse").setCurrentText("Sim");
    });
    // With false as the first argument the existing column at index 1 is edited; true adds a new
    // one.
    ASSERT_TRUE(SelecionarPropriedadesColuna(false, 1, grade.get()));
    const ui::GridColumn& c = grade->Columns(1);
    EXPECT_EQ(c.FieldName, "CODIGO");
    EXPECT_TRUE(c.ReadOnly);
    EXPECT_TRUE(c.Visible);
    EXPECT_TRUE(c.EllipsisButton);
    EXPECT_TRUE(c.PickList.isEmpty());
    // as the grid shows it: title, colours, fonts and alignment of the cells
    QAbstractItemModel& m = *grade->model();
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Filial");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().pointSize(), 14);
    // Column 1 showed the name before and now shows the code, so its first cell is "01".
    EXPECT_EQ(Celula(0, 1, Qt::DisplayRole).toString(), "01");
    EXPECT_EQ(Celula(0, 1, Qt::BackgroundRole).value<QColor>(), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(Celula(0, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(Celula(0, 1, Qt::FontRole).value<QFont>().pointSize(), 12);
    // The mask drops any vertical flags, leaving only the horizontal alignment to compare.
    EXPECT_EQ(Celula(0, 1, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    // a column left alone keeps the grid's fonts and colours
    EXPECT_TRUE(grade->Columns(0).ParentFont);
    // An invalid value means the model sets no background and the view paints its usual one.
    EXPECT_FALSE(Celula(0, 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(grade->font(), fonteGrade);
}

TEST_F(ColunaPropriedade, NovaColunaFicaMesmoCanceladaEPegaOPrimeiroCampo)
{
    ui::DBGrid padrao(q.get());   // a grid showing its default columns
    padrao.show();
    // Makes sure the grid starts with generated columns, as the count of four below relies on it.
    ASSERT_TRUE(padrao.DefaultColumns());
    QString campo;
    NoDialogo([&](QWidget& d) { campo = C<QComboBox>(d, "cbCampoDado").currentText(); }, false);
    // Cancelling answers false, yet the added column stays in the grid.
    EXPECT_FALSE(SelecionarPropriedadesColuna(true, 0, &padrao));
    EXPECT_EQ(campo, "CODIGO");
    // Adding an explicit column must not drop the generated ones: three fields plus the new column
    // make four.
    ASSERT_EQ(padrao.ColumnCount(), 4) << "the three default columns kept, the new one after them";
    EXPECT_EQ(padrao.Columns(2).FieldName, "UGDECIMALVALORPROD");
    // The dialog preselected CODIGO, but since it was cancelled the new column has no field yet.
    EXPECT_TRUE(padrao.Columns(3).FieldName.isEmpty());

    NoDialogo([](QWidget& d) { C<QComboBox>(d, "cbCampoDado").setCurrentIndex(1); });
    // The index 0 does not place the new column; it goes to the end, as index 2 of a grid that had
    // two.
    EXPECT_TRUE(SelecionarPropriedadesColuna(true, 0, grade.get()));
    ASSERT_EQ(grade->ColumnCount(), 3);
    EXPECT_EQ(grade->Columns(2).FieldName, "NOME");
    // No title was typed, so the heading is the field's label, copied when the field was chosen.
    EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8("Razão Social"));
}

TEST_F(ColunaPropriedade, FerramentasDaListaDeOpcoes)
{
    QStringList depoisIncluir, depoisItem, depoisEditar, depoisLista, depoisLimparSemSelecao, depoisTexto;
    NoDialogo([&](QWidget& d) {
        QListWidget& lista = C<QListWidget>(d, "lbListaOpcoes");
        // The three texts are used up in order, one for each click of sbIncluirItem below.
        tela->AnswerText("Ativo").AnswerText("Inativo").AnswerText("Bloqueado");
        for (int i = 0; i < 3; ++i)
            C<QToolButton>(d, "sbIncluirItem").click();
        depoisIncluir = Itens(lista);
        // with an option selected: the question, then the option deleted or edited, or the whole list
        lista.setCurrentRow(1);
        // Row 1 is "Inativo"; the answer "Item" deletes just that option.
        tela->AnswerQuestion("Item", "Desejar excluir toda lista, excluir apenas item selecionado ou editar?");
        C<QToolButton>(d, "sbLimparLista").click();
        depoisItem = Itens(lista);
        // After the deletion row 1 is "Bloqueado", so this is the option that becomes "Suspenso".
        lista.setCurrentRow(1);
        tela->AnswerQuestion("Editar").AnswerText("Suspenso");
        C<QToolButton>(d, "sbLimparLista").click();
        depoisEditar = Itens(lista);
        lista.setCurrentRow(0);
        tela->AnswerQuestion("Lista");
        C<QToolButton>(d, "sbLimparLista").click();
        depoisLista = Itens(lista);
        // with nothing selected the list goes without a question
        lista.addItems({"X", "Y"});
        // Clearing the selection leaves the current row set, so the current row is reset as well
        // to have truly nothing chosen.
        lista.clearSelection();
        lista.setCurrentRow(-1);
        C<QToolButton>(d, "sbLimparLista").click();
        depoisLimparSemSelecao = Itens(lista);
        // the whole list as free text, one option per line
        NaJanela("fmObservacao", [](QWidget& obs) {
            // The text ends with a line break, which must not produce an empty third option.
            obs.findChild<QPlainTextEdit*>("meObservacao")->setPlainText("Norte\nSul\n");
            obs.close();
        });
        // The handler for the text window is registered before this click, since the click is what
        // opens it.
        QTest::mouseClick(&C<QLabel>(d, "laListaOpcoes"), Qt::LeftButton);
        depoisTexto = Itens(lista);
    });
    ASSERT_TRUE(SelecionarPropriedadesColuna(false, 1, grade.get()));
    EXPECT_EQ(depoisIncluir, (QStringList{"Ativo", "Inativo", "Bloqueado"}));
    EXPECT_EQ(depoisItem, (QStringList{"Ativo", "Bloqueado"}));
    EXPECT_EQ(depoisEditar, (QStringList{"Ativo", "Suspenso"}));
    EXPECT_TRUE(depoisLista.isEmpty());
    EXPECT_TRUE(depoisLimparSemSelecao.isEmpty());
    EXPECT_EQ(depoisTexto, (QStringList{"Norte", "Sul"}));
    // The column receives the list as it stood when "OK" was pressed, not any of the steps in
    // between.
    EXPECT_EQ(grade->Columns(1).PickList, (QStringList{"Norte", "Sul"}));
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ColunaPropriedade, CampoDeDadoPelaListaFiltrada)
{
    NoDialogo([this](QWidget& d) {
        // Index 2 is the third entry, UGDECIMALVALORPROD. Choosing it through the search must have
        // the same effect as choosing it in the box, including the copied title.
        tela->AnswerSelection({2});
        QTest::mouseClick(&C<QLabel>(d, "laCampoDado"), Qt::LeftButton);
        EXPECT_EQ(C<QComboBox>(d, "cbCampoDado").currentText(), "UGDECIMALVALORPROD");
        EXPECT_EQ(C<QLineEdit>(d, "edTitulo").text(), "UGDECIMALVALORPROD");
    });
    ASSERT_TRUE(SelecionarPropriedadesColuna(false, 0, grade.get()));
    EXPECT_EQ(grade->Columns(0).FieldName, "UGDECIMALVALORPROD");
    // On an empty history value(0) gives a default entry, so the comparison fails without reading
    // out of range.
    EXPECT_EQ(tela->History().value(0).title, "Pesquisa de Campo");
}

// The sort order of the grid's dataset: a query ordered by the field's origin, a memory table indexed on it.
struct CasoOrdem {
    const char* nome;
    bool memoria;
    const char* campo;
    const char* ordem;
    const char* primeiro;   // the first row's code afterwards
    const char* aviso;      // "" none
};
// Inherits the query and the dialog helpers; each case sorts either that query or a memory table
// built in the test.
class OrdemDaColuna : public ColunaPropriedade, public ::testing::WithParamInterface<CasoOrdem> {};

TEST_P(OrdemDaColuna, OrdenaOuAvisa)
{
    const CasoOrdem& c = GetParam();
    db::MemTable tabela("mtColunas");
    tabela.AddField("CODIGO", db::FieldType::ftString, 2);
    tabela.AddField("NOME", db::FieldType::ftString, 30);
    // The calculated field is there for the case where sorting must be refused.
    tabela.AddField("DOBRO", db::FieldType::ftString, 4, db::FieldKind::fkCalculated);
    tabela.CreateDataSet();
    for (const char* n : {"01", "02"}) {
        tabela.Append();
        tabela.FieldByName("CODIGO").SetAsString(n);
        // Code and name are in opposite order: by code 01 comes first, by name 02 does, because
        // AAA sorts before MATRIZ. An ascending sort by name is thus visible in the first row.
        tabela.FieldByName("NOME").SetAsString(QString(n) == "01" ? "MATRIZ" : "AAA");
        tabela.Post();
    }
    // Declared after the table, so the grid is destroyed before the data it shows.
    ui::DBGrid g(c.memoria ? static_cast<db::DataSet*>(&tabela) : q.get());
    g.show();
    // Gives the query's second company the same name AAA. The query is closed and opened again
    // because its rows were read before the update. The commas keep all three calls under the one
    // condition.
    if (!c.memoria)
        Executa("update EA set NOME = 'AAA' where CODIGO = '02'"), q->Close(), q->Open();
    NoDialogo([&](QWidget& d) {
        // The entry is chosen by the text in the list: the query's NOME is found by its label, the
        // memory table's by the field name, as no label is set there.
        C<QComboBox>(d, "cbCampoDado").setCurrentText(QString::fromUtf8(c.campo));
        C<QComboBox>(d, "cbOrdenacao").setCurrentText(c.ordem);
    });
    // Expected in all five cases: "OK" counts as confirmed even when the sort is refused with a
    // message.
    EXPECT_TRUE(SelecionarPropriedadesColuna(false, 0, &g));
    db::DataSet& ds = c.memoria ? static_cast<db::DataSet&>(tabela) : *q;
    // The sort may leave the dataset on any row, so it is moved to the first one before comparing.
    ds.First();
    EXPECT_EQ(ds.FieldByName("CODIGO").AsString(), c.primeiro);
    // All messages are joined, so an empty aviso means no message at all and a second message
    // would also fail the case.
    EXPECT_EQ(tela->MessageTexts().join("|"), QString::fromUtf8(c.aviso));
}

// For the query, names ascending and codes descending both put 02 first. The memory table sorts
// ascending only: descending gives a message, and a calculated field gives a different one. In
// these two cases 01 stays first, as the rows were added.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdemDaColuna,
    ::testing::Values(CasoOrdem{"consulta_crescente", false, "Razão Social", "Crescente", "02", ""},
                      CasoOrdem{"consulta_decrescente", false, "CODIGO", "Decrescente", "02", ""},
                      CasoOrdem{"memoria_crescente", true, "NOME", "Crescente", "02", ""},
                      CasoOrdem{"memoria_decrescente", true, "NOME", "Decrescente", "01",
                                "Não é possível ordenar por esse campo."},
                      CasoOrdem{"campo_calculado", true, "DOBRO", "Crescente", "01",
                                "Não é possivel a ordenação por este campo!"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
