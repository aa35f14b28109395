/*
 * Builds the two popup menus of the search grids and the exports behind them. Both menus are
 * created once and shared by all grids, so the grid an item acts on is kept in GradeDoPopup, which
 * must be set before a menu is shown or an item is triggered by code. Printing goes through a
 * function registered from outside; each call of puPesq or puGeral enables or disables the print
 * items to match.
 */
#include "search/uPopupPesquisa.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "search/uPlanilhaExporta.h"
#include "shared/uXls.h"
#include <QApplication>
#include <QTableWidget>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QTextStream>
#include <QString>
#include <QStringList>
#include <QIODevice>
#include <QList>
#include <functional>
#include <utility>
#include <QObject>

namespace {

// Kept as a function-local static, so it is built on first use and can be registered at any point
// of start-up.
std::function<void(ui::DBGrid&, bool)>& ImpressaoGrade()
{
    static std::function<void(ui::DBGrid&, bool)> f;
    return f;
}

// The menu is shown without waiting, so the grid may be gone by the time an item is chosen.
// QPointer then turns null and the item does nothing.
QPointer<ui::DBGrid>& GradeDoPopup()
{
    static QPointer<ui::DBGrid> g;
    return g;
}

} // namespace

// May be called after the menus exist: the print items read the function when they are clicked,
// not when they are built.
void RegistrarImpressaoGrade(std::function<void(ui::DBGrid& grade, bool visualizar)> imprimir)
{
    ImpressaoGrade() = std::move(imprimir);
}

QMenu* puPesq()
{
    static QMenu* menu = [] {
        auto* m = new QMenu;
        m->setObjectName("puPesq");
        auto acao = [m](const char* nome, const char* texto, std::function<void(ui::DBGrid&)> fn) {
            QAction* a = m->addAction(QString::fromUtf8(texto));
            a->setObjectName(nome);
            // fn is copied into the handler because acao's parameters are gone by the time of the
            // click, and the grid is looked up only then.
            ui::OnTriggered(a, m, [fn] {
                if (GradeDoPopup())
                    fn(*GradeDoPopup());
            });
        };
        acao("miPesqVisualizar", "Visualizar Impressão", [](ui::DBGrid& g) { ImpressaoGrade()(g, true); });
        acao("miPesqImprimir", "Imprimir", [](ui::DBGrid& g) { ImpressaoGrade()(g, false); });
        acao("miPesqExpTexto", "Exportar para Texto", [](ui::DBGrid& g) {
            const QString arquivo = ui::interaction().SaveFileName("Exportar para Texto", {}, "Texto (*.txt)");
            if (arquivo.isEmpty())
                return;
            if (ExportaGradeTexto(g, arquivo))
                MostraAviso("Exportação para Texto concluída com sucesso!");
            else
                MostraAviso("Não foi possível exportar para " + arquivo);
        });
        acao("miPesqExpExcel", "Exportar para Excel", [](ui::DBGrid& g) { miPesqExpExcelClick(g); });
        // a focused text grid is exported cell by cell, whatever grid the menu was opened on
        if (QAction* excel = m->findChild<QAction*>("miPesqExpExcel")) {
            // Takes away the handler acao has just connected; with both in place one click would
            // export twice.
            QObject::disconnect(excel, nullptr, m, nullptr);
            ui::OnTriggered(excel, m, [] {
                if (auto* texto = qobject_cast<QTableWidget*>(QApplication::focusWidget()))
                    miPesqExpExcelTextoClick(*texto);
                else if (GradeDoPopup())
                    miPesqExpExcelClick(*GradeDoPopup());
            });
        }
        return m;
    }();
    // Worked out on every call, outside the one-time setup, so a later registration is picked up
    // the next time the menu opens. The disabling matters: the print items call the function
    // without testing it, and an empty one throws.
    const bool imprime = bool(ImpressaoGrade());
    for (const char* nome : {"miPesqVisualizar", "miPesqImprimir"})
        if (QAction* a = menu->findChild<QAction*>(nome))
            a->setEnabled(imprime);
    return menu;
}

void MostraPopupPesquisa(ui::DBGrid& grade, const QPoint& posicao)
{
    // Must come before the popup, since the items find their grid only through this pointer.
    GradeDoPopup() = &grade;
    puPesq()->popup(grade.viewport()->mapToGlobal(posicao));
}

// Walks the dataset's own cursor from First to the end and then goes back to the bookmark if it is
// still valid. Values are written as the fields display them, not as stored.
bool ExportaGradeTexto(ui::DBGrid& grade, const QString& arquivo)
{
    db::DataSet* ds = grade.DataSet();
    QFile f(arquivo);
    // The open comes last in the test: it truncates, so without an active dataset an existing file
    // is left untouched.
    if (!ds || !ds->Active() || !f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return false;
    QTextStream out(&f);
    QStringList titulos;
    // Column indexes are noted while the titles are written, so the rows use the same columns in
    // the same order. Hidden columns and those without a field are skipped.
    QList<int> colunas;
    for (int i = 0; i < grade.ColumnCount(); ++i)
        if (grade.Columns(i).Visible && grade.Columns(i).Field) {
            titulos << grade.Columns(i).Caption();
            colunas << i;
        }
    out << titulos.join('\t') << '\n';
    const db::Bookmark atual = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList linha;
        for (int i : colunas)
            linha << grade.Columns(i).Field->DisplayText();
        out << linha.join('\t') << '\n';
    }
    if (atual && ds->BookmarkValid(atual))
        ds->GotoBookmark(atual);
    // QTextStream buffers its output, so a write error shows in f.error() only after the flush.
    out.flush();
    return f.error() == QFile::NoError;
}

void miPesqExpExcelClick(ui::DBGrid& grade)
{
    const QString arquivo = ui::interaction().SaveFileName("Exportar para Excel", {}, "Excel (*.xlsx)");
    if (arquivo.isEmpty())
        return;
    // success is told only when the file was written
    if (GridToExcelFile(&grade, arquivo))
        MostraAviso("Exportação para Excel concluída com sucesso!");
    else
        MostraAviso("Não foi possível exportar para Excel.");
}

// The name goes through ArquivoPlanilha on the way, so choosing "rel.xls" here produces
// "rel.xlsx".
void miPesqExpExcelTextoClick(QTableWidget& grade)
{
    const QString arquivo = ui::interaction().SaveFileName("Exportar para Excel", {}, "Excel (*.xls)");
    if (arquivo.isEmpty())
        return;
    if (StringGridtoExcel(grade, arquivo))
        MostraAviso("Exportação para Excel concluída com sucesso!");
    else
        MostraAviso("Não foi possível exportar para Excel.");
}

QMenu* puGeral()
{
    static QMenu* menu = [] {
        auto* m = new QMenu;
        m->setObjectName("puGeral");
        auto acao = [m](const char* nome, const char* texto, std::function<void(ui::DBGrid&)> fn) {
            QAction* a = m->addAction(QString::fromUtf8(texto));
            a->setObjectName(nome);
            ui::OnTriggered(a, m, [fn] {
                if (GradeDoPopup())
                    fn(*GradeDoPopup());
            });
        };
        // each acts on the dataset of the grid the menu was opened on
        const auto naGrade = [](void (TdmGlobal::*verbo)(db::DataSet&)) {
            return [verbo](ui::DBGrid& g) {
                if (g.DataSet())
                    (dmGlobal->*verbo)(*g.DataSet());
            };
        };
        acao("miGeralNovo", "&Novo", naGrade(&TdmGlobal::InserirRegistro));
        acao("miGeralSalvar", "&Salvar", naGrade(&TdmGlobal::SalvarAlteracoes));
        acao("miGeralCancelar", "&Cancelar", naGrade(&TdmGlobal::CancelarAlteracoes));
        acao("miGeralExcluir", "&Excluir", naGrade(&TdmGlobal::ExcluirRegistro));
        m->addSeparator();
        acao("miGeralImprimir", "&Imprimir", [](ui::DBGrid& g) { ImpressaoGrade()(g, false); });
        acao("miGeralVisualizar", "&Visualizar", [](ui::DBGrid& g) { ImpressaoGrade()(g, true); });
        acao("miGeralTexto", "Texto", [](ui::DBGrid& g) {
            // Reuses the text export of the other menu by triggering its action. That action reads
            // GradeDoPopup, so the grid is set first.
            if (QAction* a = puPesq()->findChild<QAction*>("miPesqExpTexto")) {
                GradeDoPopup() = &g;
                a->trigger();
            }
        });
        acao("miGeralExcel", "Excel", [](ui::DBGrid& g) { miPesqExpExcelClick(g); });
        return m;
    }();
    // Same rule as in puPesq: checked again on each call, because the menu itself is built only
    // once.
    const bool imprime = bool(ImpressaoGrade());
    for (const char* nome : {"miGeralImprimir", "miGeralVisualizar"})
        if (QAction* a = menu->findChild<QAction*>(nome))
            a->setEnabled(imprime);
    return menu;
}

void MostraPopupGeral(ui::DBGrid& grade, const QPoint& posicao)
{
    GradeDoPopup() = &grade;
    puGeral()->popup(grade.viewport()->mapToGlobal(posicao));
}
