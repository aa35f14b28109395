/*
 * Keeps a numbered tab order among the widgets of one parent, stored as a dynamic property on
 * each. Reading sorts the siblings and returns a position; writing moves one control, renumbers
 * them all from 0 and relinks Qt's focus chain.
 */
#include "TabOrder.h"
#include <QLabel>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

const char* const kPropriedadeTabOrder = "tabOrderIndex";

bool TomaParteTabOrder(const QWidget* w)
{
    return w && !w->isWindow() && !qobject_cast<const QLabel*>(w);
}

// The siblings in their sequence: a number set earlier first, else the creation order.
QList<QWidget*> SequenciaTabOrder(const QWidget* pai)
{
    QList<QWidget*> lista;
    for (QObject* o : pai->children())
        if (auto* w = qobject_cast<QWidget*>(o); TomaParteTabOrder(w))
            lista.append(w);
    QList<QWidget*> ordenada = lista;
    // The comparison looks up creation indexes in the untouched first list, since the sorted copy
    // changes while it runs.
    std::stable_sort(ordenada.begin(), ordenada.end(), [&lista](QWidget* a, QWidget* b) {
        const QVariant va = a->property(kPropriedadeTabOrder), vb = b->property(kPropriedadeTabOrder);
        const int na = va.isValid() ? va.toInt() : int(lista.indexOf(a));
        const int nb = vb.isValid() ? vb.toInt() : int(lista.indexOf(b));
        return na < nb;
    });
    return ordenada;
}

} // namespace

int TabOrder(const QWidget* control)
{
    if (!TomaParteTabOrder(control) || !control->parentWidget())
        return -1;
    return int(SequenciaTabOrder(control->parentWidget()).indexOf(const_cast<QWidget*>(control)));
}

void SetTabOrder(QWidget* control, int order)
{
    if (!TomaParteTabOrder(control) || !control->parentWidget())
        return;
    QList<QWidget*> seq = SequenciaTabOrder(control->parentWidget());
    seq.removeOne(control);
    // The size is taken after the removal: with A, B, C, moving A to 9 clamps to 2 and gives B, C,
    // A.
    seq.insert(std::clamp(order, 0, int(seq.size())), control);
    QWidget* anterior = nullptr;
    for (int i = 0; i < seq.size(); ++i) {
        seq[i]->setProperty(kPropriedadeTabOrder, i);
        // A control that Tab cannot reach keeps its number, but the chain links past it.
        if (seq[i]->focusPolicy() & Qt::TabFocus) {
            if (anterior)
                QWidget::setTabOrder(anterior, seq[i]);
            anterior = seq[i];
        }
    }
}

} // namespace ui
