// The exit document search on a real database: the matching of "Onde" and the count over the list's own
// statement, the labels that cycle, typed texts that stay values, and the pickers' answers.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocSai.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include "search/uGradeLayout.h"

namespace {

using documentos::F;

// Tests the exit search both as a window driven through its filters and as the modal picker behind
// the Seleciona functions. Abre shows a window with a wide period, Onde chooses how typed text is
// matched, and Documentos reads the list in its own order. The parameterised tests build on the
// same fixture. Picker tests open no window themselves: they queue their steps with
// QuandoAbrirSaida and then make the call that blocks.
class PesquisaSaida : public BancoDocumentos {
public:
    std::unique_ptr<TfmPesquisaDocumentosSaida> j;
    // Leaves the box that hides cancelled documents as the window sets it. That is why 123456 is
    // missing from the lists below until a test unticks the box.
    void Abre()
    {
        j = std::make_unique<TfmPesquisaDocumentosSaida>();
        j->show();
        QApplication::processEvents();
        F(*j, "edDataInicial")->setText("01/01/20");
        F(*j, "edDataFinal")->setText("31/12/40");
    }
    // In the cases below, 0 matches the start, 1 any part, 2 the end, 3 the separate words and 4
    // the whole text.
    void Onde(int i) { j->findChild<QRadioButton*>("rgOnde" + QString::number(i))->setChecked(true); }
    QStringList Documentos()
    {
        QStringList r;
        db::Query& q = j->quConsulta;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("DOCUMENTO").AsString();
        return r;
    }
    void TearDown() override
    {
        j.reset();
        BancoDocumentos::TearDown();
    }
};

struct CasoOnde {
    // Becomes the end of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* nome;
    int onde;
    const char* documento, *cliente, *filial;
    // When true, the branch label is clicked once before the search, which changes what the text
    // in edFilial is compared with.
    bool caixa;
    // In the order of the list, since Documentos does not sort.
    QStringList esperado;
};

class OndeSaida : public PesquisaSaida, public ::testing::WithParamInterface<CasoOnde> {};

TEST_P(OndeSaida, ListaEContaOsMesmosDocumentos)
{
    const CasoOnde& c = GetParam();
    Abre();
    Onde(c.onde);
    F(*j, "edDocumento")->setText(c.documento);
    F(*j, "edCliente")->setText(c.cliente);
    F(*j, "edFilial")->setText(c.filial);
    if (c.caixa)
        F<QPushButton>(*j, "laFilial")->click();
    j->bbOkClick();
    EXPECT_EQ(Documentos(), c.esperado);
    // The count is checked against the same expected list, so a count whose filters differ from
    // the list's fails here.
    EXPECT_EQ(j->Status().Panels(1).Text(), "Registros Encontrados: " + QString::number(c.esperado.size()));
}

// "12" shows the difference between the buttons: 120001 and 120002 start with it, while 112000
// only contains it, after its first digit. A lone "%" lists the same three documents as no filter
// would. The text with the quote finds nothing because it is compared as a value; read as SQL, its
// "or 1=1" would be true for every row.
INSTANTIATE_TEST_SUITE_P(
    Casos, OndeSaida,
    ::testing::Values(CasoOnde{"comecando", 0, "12", "", "", false, {"120001", "120002"}},
                      CasoOnde{"contendo", 1, "12", "", "", false, {"112000", "120001", "120002"}},
                      CasoOnde{"terminando", 2, "0001", "", "", false, {"120001"}},
                      CasoOnde{"igual", 4, "112000", "", "", false, {"112000"}},
                      CasoOnde{"percentual", 1, "%", "", "", false, {"112000", "120001", "120002"}},
                      CasoOnde{"caixa", 1, "", "", "07", true, {"112000"}},
                      CasoOnde{"cliente", 1, "", "paula", "", false, {"120001", "120002"}},
                      CasoOnde{"palavras", 3, "", "paula ana", "", false, {"120001", "120002"}},
                      CasoOnde{"aspas", 1, "12' or 1=1 --", "", "", false, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PesquisaSaida, CanceladosAparecemEmVermelhoETotalDaTabela)
{
    Abre();
    F<QCheckBox>(*j, "ckOcultarCancelados")->setChecked(false);
    j->bbOkClick();
    EXPECT_EQ(Documentos(), (QStringList{"112000", "120001", "120002", "123456"}));
    EXPECT_EQ(j->Status().Panels(1).Text(), "Registros Encontrados: 4");
    // Panel 0 counts the whole table whatever the filters, 6 rows, while panel 1 counts the 4
    // listed.
    EXPECT_EQ(j->Status().Panels(0).Text(), "Total de Registros: 6");
    // Documentos left the cursor past the last row, and the colour depends on the current record,
    // so the cancelled document is located first.
    ASSERT_TRUE(j->quConsulta.Locate("DOCUMENTO", 123456));
    ui::CellStyle estilo;
    j->GradeDocumentos().OnCellColor(0, j->GradeDocumentos().Columns(0), estilo);
    EXPECT_EQ(estilo.Background, QColor(Qt::red));
    EXPECT_EQ(estilo.Foreground, QColor(Qt::white));
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 6);
}

// The list's columns under their captions, none cut: the fields carry them, whatever the grid reads.
TEST_F(PesquisaSaida, ColunasDosDocumentosComSeusTitulosInteiros)
{
    Abre();
    j->bbOkClick();
    EXPECT_EQ(j->quConsulta.FieldByName("DOCUMENTO").DisplayLabel, "Documento");
    EXPECT_EQ(j->quConsulta.FieldByName("SERIE_DOC").DisplayLabel, QString::fromUtf8("Série"));
    ui::DBGrid& g = j->GradeDocumentos();
    const QHeaderView& cabecalho = *g.horizontalHeader();
    // Asked of the style in use, because the margin is the style's to choose and a fixed number
    // would hold for one style only.
    const int margem = cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
    QStringList titulos;
    for (int c = 0; c < g.model()->columnCount(); ++c) {
        const QString t = g.model()->headerData(c, Qt::Horizontal).toString();
        // Hidden columns and those without a title have no text that could be cut.
        if (g.isColumnHidden(c) || t.isEmpty())
            continue;
        titulos << t;
        // the header draws its margin on both sides of the text
        EXPECT_LE(cabecalho.fontMetrics().horizontalAdvance(t) + 2 * margem, g.columnWidth(c)) << t.toStdString();
    }
    // Joined into one text, so a column that is missing, extra, renamed or out of place fails the
    // one comparison.
    EXPECT_EQ(titulos.join('|'), QString::fromUtf8("Documento|Série|Data|Hora Saída|Tabela Vencimento|Operação|Cliente|"
                                                   "Cidade|Vendedor|Total|Observação|ICMS|IPI|Local|Fatura|"
                                                   "Observação Sobre Pagamento|Nome Vendedor|Comprador"));
}

TEST_F(PesquisaSaida, RotuloDaCidadeVoltaAoInicio)
{
    Abre();
    // Four clicks bring the label round to "Cidade". The fifth gives "Nome Vendedor", which shows
    // that it goes on cycling and has not stuck there.
    for (int i = 0; i < 4; ++i)
        F<QPushButton>(*j, "laCidade")->click();
    EXPECT_EQ(F<QPushButton>(*j, "laCidade")->text(), "Cidade");
    F<QPushButton>(*j, "laCidade")->click();
    EXPECT_EQ(F<QPushButton>(*j, "laCidade")->text(), "Nome Vendedor");
}

// Runs `passos` once the picker's window is the active modal one.
void QuandoAbrirSaida(std::function<void(TfmPesquisaDocumentosSaida&)> passos)
{
    // The picker makes its own window, so the period that Abre would type is set here, before the
    // steps run.
    QTimer::singleShot(0, [passos] {
        auto* w = dynamic_cast<TfmPesquisaDocumentosSaida*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        F(*w, "edDataInicial")->setText("01/01/20");
        F(*w, "edDataFinal")->setText("31/12/40");
        passos(*w);
    });
}

TEST_F(PesquisaSaida, SelecionaDocumentoSaidaDevolveAsChaves)
{
    QuandoAbrirSaida([](TfmPesquisaDocumentosSaida& w) {
        w.findChild<QRadioButton*>("rgOnde4")->setChecked(true);
        F(w, "edDocumento")->setText("120001");
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // F3 is the last step, and nothing else here searches or closes the window. The key alone
        // has to run the search and confirm the document found.
        QApplication::sendEvent(F(w, "edDocumento"), &f3);
    });
    // The starting values "x" and -1 differ from the expected answers, so an empty text or a zero
    // total proves that the function wrote it.
    QString d = "x", s, o, c, f, sit = "x", cx = "x";
    double total = -1;
    QDateTime data;
    ASSERT_TRUE(SelecionaDocumentoSaida(d, s, o, c, f, sit, total, data, cx));
    EXPECT_EQ(QStringList({d, s, o, c, f, sit, cx}), QStringList({"120001", "01", "1", "00001", "01", "", ""}));
    EXPECT_EQ(data.date(), QDate::currentDate());
    EXPECT_EQ(total, 0);
    // The picker's window is gone once the call returns, and the global no longer points to it.
    EXPECT_EQ(fmPesquisaDocumentosSaida, nullptr);
}

// mrOk alone is not enough. With no search done there is no document to answer with, so the
// function returns false as it does for mrCancel and leaves the caller's values alone.
TEST_F(PesquisaSaida, ConfirmadoSemPesquisaOuCanceladoNaoMexeNosArgumentos)
{
    for (bool confirma : {true, false}) {
        QuandoAbrirSaida([confirma](TfmPesquisaDocumentosSaida& w) {
            if (confirma)
                w.SetModalResult(ui::mrOk);
            else
                w.SetModalResult(ui::mrCancel);
        });
        QString d = "x", s = "y", o, c, f, sit, cx;
        double total = -1;
        QDateTime data;
        EXPECT_FALSE(SelecionaDocumentoSaida(d, s, o, c, f, sit, total, data, cx));
        EXPECT_EQ(d, "x");
        EXPECT_EQ(s, "y");
        EXPECT_EQ(total, -1);
    }
}

TEST_F(PesquisaSaida, CondicoesDaSelecaoContamOsDocumentos)
{
    // one row: a conjunction without parentheses; three: parenthesised ones joined by or
    for (int linhas : {1, 3}) {
        QuandoAbrirSaida([linhas](TfmPesquisaDocumentosSaida& w) {
            w.bbOkClick();
            // With no rows selected, the condition covers only the current one, which after the
            // search is the first listed.
            if (linhas == 3)
                w.GradeDocumentos().SelectAllRows();
            w.SetModalResult(ui::mrOk);
        });
        QString cd, ci, doc, ser;
        QDateTime data;
        ASSERT_TRUE(SelecionaDocumentoSaidaMultipla(cd, ci, doc, ser, data, {}));
        EXPECT_EQ(cd.startsWith('('), linhas == 3) << cd.toStdString();
        // The condition is put straight after "where" with the table named Doc, so it must be
        // valid SQL under that alias and match exactly the documents chosen.
        EXPECT_EQ(Valor("select count(*) from ACEM1401 Doc where " + cd).toInt(), linhas);
        // With three rows the document answered is the last of the list, 120002; with one it is
        // the first, 112000.
        EXPECT_EQ(doc, linhas == 3 ? "120002" : "112000");
    }
}

} // namespace

namespace {

// The grids of the entry, exit, sales and romaneio searches share the layout file of their component name
// "dbgdConsulta": a layout another of them saved with the situation column shown leaves it hidden here.
TEST_F(PesquisaSaida, ASituacaoDoDocumentoFicaOcultaComOLayoutDeOutraGrade)
{
    {
        // The inner block ends the other query and its grid before the search opens, so only the
        // saved layout is left of them.
        db::Query outra(&dm->Database1, &dm->IBTransaction1, "quOutra");
        outra.SetSQLText("select DOCUMENTO, OPERACAOP from ACEM1401");
        outra.Open();
        ui::DBGrid grade(&outra);
        // The layout is stored under this name, so it has to equal that of the search's grid.
        grade.setObjectName("dbgdConsulta");
        grade.AddColumn("DOCUMENTO", "Documento");
        grade.AddColumn("OPERACAOP", "");
        SalvarConfiguracaoDBGrid(grade, false);
    }
    // Opened only after the save, so that the other grid's layout is already there to be read.
    Abre();
    j->bbOkClick();
    ui::DBGrid& g = j->GradeDocumentos();
    QStringList titulos;
    for (int c = 0; c < g.model()->columnCount(); ++c)
        if (!g.isColumnHidden(c))
            titulos << g.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_FALSE(titulos.contains("OPERACAOP")) << titulos.join("|").toStdString();
    // Guards the check above, which would also pass if the grid showed no columns at all.
    EXPECT_TRUE(titulos.contains("Documento")) << titulos.join("|").toStdString();
}

} // namespace
