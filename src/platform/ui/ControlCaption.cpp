// Which caption a window shows for a bound control, so that a field without a label of its own is named in
// messages and grid titles as the clerk reads it beside the box.
#include "FieldLink.h"
#include "platform/db/Field.h"
#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ui {

namespace {

QString Limpo(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove('&');
    t.replace(QChar(1), QChar('&'));
    t = t.simplified();
    while (t.endsWith(':'))
        t.chop(1);
    return t.trimmed();
}

QString TextoDoRotulo(QLayoutItem* item)
{
    if (!item)
        return {};
    if (auto* l = qobject_cast<QLabel*>(item->widget()); l && !l->isHidden() && !l->buddy())
        return Limpo(l->text());
    return {};
}

// The layout that holds `alvo` (a widget or a layout) among `raiz` and the layouts under it, with its index there.
QLayout* Contem(QLayout* raiz, QObject* alvo, int& indice)
{
    if (!raiz)
        return nullptr;
    for (int i = 0; i < raiz->count(); ++i) {
        QLayoutItem* it = raiz->itemAt(i);
        if (it->widget() == alvo || it->layout() == alvo) {
            indice = i;
            return raiz;
        }
        if (QLayout* sub = it->layout())
            if (QLayout* achado = Contem(sub, alvo, indice))
                return achado;
    }
    return nullptr;
}

// The label before `alvo` in the layouts that hold it: in a row of boxes the item before it, in a grid the cell on
// its left (or, with none, the cell above); a row nested in a grid cell stands for its cell.
QString RotuloNoLayout(QWidget* control)
{
    QWidget* pai = control->parentWidget();
    if (!pai || !pai->layout())
        return {};
    QObject* alvo = control;
    for (int nivel = 0; nivel < 4; ++nivel) {
        int i = -1;
        QLayout* l = Contem(pai->layout(), alvo, i);
        if (!l)
            return {};
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            // a table of boxes: the row's label with the column's title when other boxes stand between
            QString daLinha;
            bool vizinho = true;
            for (int c = coluna - 1; c >= 0 && daLinha.isEmpty(); --c)
                if (QLayoutItem* it = g->itemAtPosition(linha, c)) {
                    daLinha = TextoDoRotulo(it);
                    if (daLinha.isEmpty())
                        vizinho = false;
                }
            QString daColuna;
            for (int r = linha - 1; r >= 0 && daColuna.isEmpty(); --r)
                if (QLayoutItem* it = g->itemAtPosition(r, coluna); it && it->widget() != control)
                    daColuna = TextoDoRotulo(it);
            if (!daLinha.isEmpty() && (vizinho || daColuna.isEmpty()))
                return daLinha;
            if (!daLinha.isEmpty())
                return daLinha + " - " + daColuna;
            return linha > 0 ? TextoDoRotulo(g->itemAtPosition(linha - 1, coluna)) : QString();
        }
        if (auto* b = qobject_cast<QBoxLayout*>(l)) {
            if (i > 0)
                if (QString t = TextoDoRotulo(b->itemAt(i - 1)); !t.isEmpty())
                    return t;
            if (i > 0 && !b->itemAt(i - 1)->spacerItem())
                return {};
        }
        alvo = l;   // the row stands for its cell in the layout above
    }
    return {};
}

// Whether another control stands on the line between x `de` and `ate`.
bool OutroEntre(QWidget* pai, QWidget* control, int de, int ate)
{
    const QRect c = control->geometry();
    for (QObject* o : pai->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == control || qobject_cast<QLabel*>(w) || w->isHidden() || w->isWindow())
            continue;
        const QRect r = w->geometry();
        if (r.right() > de && r.left() < ate && r.top() < c.bottom() && r.bottom() > c.top())
            return true;
    }
    return false;
}

// The label placed by position before the control on its line (with no other control between), or just above
// its left edge.
QString RotuloPorPosicao(QWidget* control)
{
    QWidget* pai = control->parentWidget();
    if (!pai)
        return {};
    const QRect c = control->geometry();
    QString melhor;
    int distancia = std::numeric_limits<int>::max();
    for (QObject* o : pai->children()) {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l || l == control || l->isHidden() || (l->buddy() && l->buddy() != control))
            continue;
        const QString t = Limpo(l->text());
        if (t.isEmpty())
            continue;
        const QRect r = l->geometry();
        int d = std::numeric_limits<int>::max();
        const bool mesmaLinha = std::abs(r.center().y() - c.center().y()) <= c.height() / 2 + 4;
        // (a label too long for its row runs under the box, and still names it)
        if (mesmaLinha && r.left() < c.left() && !OutroEntre(pai, control, std::min(r.right(), c.left()), c.left()))
            d = std::max(0, c.left() - r.right());
        else if (r.bottom() <= c.top() + 2 && c.top() - r.bottom() <= 14 && r.left() >= c.left() - 12 &&
                 r.left() <= c.left() + c.width() / 2)
            d = c.top() - r.bottom() + std::abs(r.left() - c.left());
        if (d < distancia) {
            distancia = d;
            melhor = t;
        }
    }
    return melhor;
}

} // namespace

QString ControlCaption(QWidget* control)
{
    if (!control)
        return {};
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return Limpo(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(control))
        return Limpo(g->title());
    if (QWidget* janela = control->window())
        for (QLabel* l : janela->findChildren<QLabel*>())
            if (l->buddy() == control && !Limpo(l->text()).isEmpty())
                return Limpo(l->text());
    if (QString t = RotuloNoLayout(control); !t.isEmpty())
        return t;
    return RotuloPorPosicao(control);
}

QString BoundCaption(const db::Field& field)
{
    for (db::DataSetObserver* o : field.Owner().Observers())
        if (auto* link = dynamic_cast<FieldLink*>(o))
            if (!link->Label.isEmpty() && link->FieldName().compare(field.FieldName, Qt::CaseInsensitive) == 0)
                return link->Label;
    return {};
}

} // namespace ui
