#pragma once
// A report shown in a viewer, saved to PDF: runs the builder; while its viewer is open, looks at it, saves
// its PDF and closes it. Answers the PDF path.
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace test {

// Runs `constroi`; the first visible viewer of type V is looked at, saved as `arquivo` in the format of `indice`
// (the viewer's save choices) and closed. Answers the PDF path ("" when no viewer showed).
template <class V>
QString SalvaDoVisualizador(const QString& arquivo, int indice, const std::function<void()>& constroi,
                            const std::function<void(V&)>& olha = {})
{
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<V*>(t); v && v->isVisible()) {
                vigia.stop();
                if (olha)
                    olha(*v);
                pdf = v->SalvarRelatorio(arquivo, indice);
                v->bbSair->click();
            }
    });
    vigia.start();
    constroi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the viewer gone before the next one
    return pdf;
}

inline QString PdfDoVisualizador(const QString& pasta, const std::function<void()>& constroi,
                                 const std::function<void(TfmVisualizadorRelatorio&)>& olha = {})
{
    return SalvaDoVisualizador<TfmVisualizadorRelatorio>(pasta + "lista", 8, constroi, olha);
}

// The same for the template viewer.
inline QString PdfDoVisualizadorFR(const QString& arquivo, const std::function<void()>& mostra,
                                   const std::function<void(TfmVisualizadorRelatorioFR&)>& olha = {})
{
    return SalvaDoVisualizador<TfmVisualizadorRelatorioFR>(arquivo, 7, mostra, olha);
}

} // namespace test
