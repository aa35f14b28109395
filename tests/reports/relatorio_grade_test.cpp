// The run-time list report over a grid and over a query: the columns side by side with their titles, the
// wrap to a second line at the page width, the heading with the company, the subtitle used once, the
// dataset's controls given back and the layout id emptied after the report.
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QPushButton>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

namespace {

using teste::SessaoRelatorio;

// Runs the builder; while its viewer is open, saves its PDF and closes it. Answers the PDF path.
QString PdfDoVisualizador(const QString& pasta, const std::function<void()>& constroi, QString* id = nullptr)
{
    return test::PdfDoVisualizador(pasta, constroi, [id](TfmVisualizadorRelatorio&) {
        if (id)
            *id = sIdRelatorio;
    });
}

TEST_F(SessaoRelatorio, GradeViraListaComTitulosEQuebraDeLinha)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 30; ++i) rows << QVariantList{QString("Cliente %1").arg(i), i * 10.25, QString("Obs %1").arg(i)};
    auto t = apoio::Tabela("quClientes", {"NOME:S", "VALOR:F", "OBS:S"}, rows);
    ui::DBGrid grade(t.get());
    grade.setObjectName("dbgClientes");
    grade.AddColumn("NOME", "Nome do Cliente", 400);
    grade.AddColumn("VALOR", "Valor", 150);
    grade.AddColumn("OBS", "Observação", 300);   // passes 730: goes to a second line
    grade.ApplyColumns();
    sGridToRelSubTitulo = "Somente ativos";
    QString id;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] { GridtoRelatorio(grade, true); }, &id);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(id, "_dbgClientes");
    EXPECT_TRUE(sIdRelatorio.isEmpty());
    EXPECT_TRUE(sGridToRelSubTitulo.isEmpty());
    const auto ws = apoio::Palavras(pdf);
    ASSERT_NE(apoio::Acha(ws, "MATRIZ"), nullptr);
    ASSERT_NE(apoio::Acha(ws, "ativos"), nullptr);
    const auto* nome = apoio::Acha(ws, "Nome");
    const auto* valor = apoio::Acha(ws, "Valor");
    const auto* obs = apoio::Acha(ws, "Observação");
    ASSERT_TRUE(nome && valor && obs);
    // Side by side on the first line (400 px + 20 gap = 111.1 mm to the right); the third below, at the left.
    EXPECT_NEAR(valor->mm.left() - nome->mm.left(), 420 * 25.4 / 96, 0.5);
    EXPECT_NEAR(valor->mm.top(), nome->mm.top(), 0.3);
    EXPECT_NEAR(obs->mm.left(), nome->mm.left(), 0.5);
    EXPECT_NEAR(obs->mm.top() - nome->mm.top(), 16 * 25.4 / 96, 0.5);
    const QString texto = apoio::Texto(pdf);
    EXPECT_TRUE(texto.contains("Cliente 30"));
    EXPECT_TRUE(texto.contains("Obs 30"));
    EXPECT_TRUE(texto.contains("Total Registros"));
    // The table is the caller's again, its controls given back.
    EXPECT_TRUE(t->Active());
    EXPECT_FALSE(t->ControlsDisabled());
}

TEST_F(SessaoRelatorio, ConsultaViraListaComControlesNomeadosPelaPosicao)
{
    db::Transaction tr(&banco->Db());
    db::Query q(&banco->Db(), &tr);
    q.Name = "quFiliais";
    q.SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    QString id;
    const QString pdf = PdfDoVisualizador(Pasta(), [&] { QuerytoRelatorioComId(q, true, "ListaEmpresa"); }, &id);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(id, "ListaEmpresa");
    EXPECT_TRUE(sIdRelatorio.isEmpty());
    EXPECT_TRUE(apoio::Texto(pdf).contains("MATRIZ"));
    EXPECT_TRUE(apoio::Texto(pdf).contains("CODIGO"));
    EXPECT_FALSE(q.Active() && q.ControlsDisabled());
}

} // namespace
