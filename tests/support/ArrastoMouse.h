#pragma once
// A left-button drag on a widget as the user makes it: press at `de`, one move by `deslocamento`, release.
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace teste {

inline void ArrastaComMouse(QWidget* w, QPoint de, QPoint deslocamento)
{
    const QPoint global = w->mapToGlobal(de);
    auto envia = [w](QEvent::Type tipo, QPoint local, QPoint noEcra, Qt::MouseButton botao, Qt::MouseButtons botoes) {
        QMouseEvent e(tipo, QPointF(local), QPointF(noEcra), botao, botoes, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    envia(QEvent::MouseButtonPress, de, global, Qt::LeftButton, Qt::LeftButton);
    envia(QEvent::MouseMove, de + deslocamento, global + deslocamento, Qt::NoButton, Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, de + deslocamento, global + deslocamento, Qt::LeftButton, Qt::NoButton);
}

} // namespace teste
