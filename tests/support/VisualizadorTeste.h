#pragma once
// A report shown in the viewer, saved to PDF: runs the builder; while its viewer is open, looks at it, saves
// its PDF and closes it. Answers the PDF path.
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace test {

inline QString PdfDoVisualizador(const QString& pasta, const std::function<void()>& constroi,
                                 const std::function<void(TfmVisualizadorRelatorio&)>& olha = {})
{
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                vigia.stop();
                if (olha)
                    olha(*v);
                pdf = v->SalvarRelatorio(pasta + "lista", 8);
                v->bbSair->click();
            }
    });
    vigia.start();
    constroi();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the viewer gone before the next one
    return pdf;
}

} // namespace test
