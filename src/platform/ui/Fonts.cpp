/*
 * Makes one font stand in for the families the forms name, and measures which captions of a window
 * do not fit. The checks append readable lines to one shared list: each looks at a widget, returns
 * at once when the widget is not of its kind, and compares the room needed with the room there is.
 * ClippedCaptions drives them over the shown controls, then turns the other tab pages one by one.
 * Widths come from each widget's own font metrics, so ApplyFormFont has to run before the windows
 * are measured for the result to match what is drawn.
 */
#include "platform/ui/Fonts.h"
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace ui {

namespace {

// The families the forms name for their design font.
const char* const familiasDosFormularios[] = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif"};

// A caption as drawn: the access-key "&" dropped, "&&" kept as one "&".
QString SemAtalho(QString texto)
{
    // The pairs are parked on a private-use character first, or removing the single "&" would eat
    // them too: "Salvar && &Sair" becomes "Salvar & Sair".
    texto.replace("&&", QString(QChar(0xE000)));
    texto.remove('&');
    texto.replace(QChar(0xE000), '&');
    return texto;
}

// The widest line of a text in a font.
int Largura(const QFontMetrics& fm, const QString& texto)
{
    // Font metrics measure a single run of text, so a caption with line breaks is split and its
    // longest line decides; an empty text gives 0.
    int w = 0;
    for (const QString& linha : texto.split('\n'))
        w = std::max(w, fm.horizontalAdvance(linha));
    return w;
}

// A control with no object name is reported by its class, so a line is never left without a
// subject.
QString Nome(const QWidget* w) { return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName(); }

void Anota(QStringList& cortadas, const QWidget* w, const QString& texto, int precisa, int tem)
{
    // An exact fit passes: needing 50 with 50 there adds nothing, needing 51 does.
    if (precisa > tem)
        cortadas << QString("%1: \"%2\" (precisa %3, tem %4)").arg(Nome(w), texto).arg(precisa).arg(tem);
}

void VerificaLegenda(QStringList& cortadas, QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return;
        QString texto = l->text();
        // Rich text is reduced to its plain words, otherwise the tags would be measured as if they
        // were drawn.
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto))) {
            QTextDocument d;
            d.setHtml(texto);
            texto = d.toPlainText();
        }
        if (l->buddy() || texto.contains('&'))
            texto = SemAtalho(texto);
        // contentsRect already leaves out the frame but not the label's margin: 100 wide with a
        // margin of 4 leaves 92 for the text.
        const QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap()) {
            // a wrapped caption needs the height of its lines at its width
            const int altura = l->heightForWidth(l->width());
            if (altura > l->height())
                cortadas << QString("%1: \"%2\" (precisa altura %3, tem %4)").arg(Nome(l), texto).arg(altura).arg(l->height());
            return;
        }
        Anota(cortadas, l, texto, Largura(fm, texto), r.width());
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString texto = SemAtalho(b->text());
        if (texto.trimmed().isEmpty())
            return;
        // An icon-only tool button keeps a text it does not draw, so there is nothing to cut.
        if (auto* t = qobject_cast<QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        // The style works out the room from this option, so it carries the same text, icon and
        // icon size the button has.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const bool marca = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
        const QStyle::SubElement parte = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                         : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                          : QStyle::SE_PushButtonContents;
        // The contents of a check box or radio button exclude its mark. A button that is neither
        // of these nor a push button has its room estimated as its width less 6: 80 leaves 74.
        int tem = marca || qobject_cast<QPushButton*>(b) ? b->style()->subElementRect(parte, &opt, b).width()
                                                          : b->contentsRect().width() - 6;
        if (marca)
            tem -= 2;   // the style's gap between the mark and its text
        // An icon shares the room with the text: a 16-pixel icon adds 20, so a text of 60 needs
        // 80.
        const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        Anota(cortadas, b, texto, Largura(fm, texto) + icone, tem);
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString texto = SemAtalho(g->title());
        if (texto.trimmed().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        // Only the left edge of this rectangle is used; it moves right when the group has a check
        // box. With the title starting at 9 and 100 wide, 109 are needed, and a group 110 wide
        // offers 108, so it is reported.
        const QRect rotulo = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // the title starts where the style puts it and must end inside the frame
        Anota(cortadas, g, texto, rotulo.left() + Largura(fm, texto), g->width() - 2);
    }
}

// A grid's column titles: each visible section must be as wide as its title needs.
void VerificaTitulos(QStringList& cortadas, QWidget* w)
{
    auto* grade = qobject_cast<QTableView*>(w);
    if (!grade || !grade->model() || !grade->horizontalHeader()->isVisibleTo(grade))
        return;
    const QHeaderView* h = grade->horizontalHeader();
    // The index is the logical one for size, hint and title alike, so columns the user has moved
    // still match their own titles.
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString texto = grade->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (texto.trimmed().isEmpty())
            continue;
        const int tem = h->sectionSize(i);
        // The header's own hint counts its margins as well as the text, so it asks for more than
        // the bare text width.
        const int precisa = h->sectionSizeHint(i);
        if (precisa > tem)
            cortadas << QString("%1: título \"%2\" (precisa %3, tem %4)").arg(Nome(w), texto).arg(precisa).arg(tem);
    }
}

// A control placed by position that runs out of the container drawn around it (a box cut at the window's or a
// group's edge). Only plain containers: scroll areas, tab bars and the like lay their own parts out.
void VerificaNoPai(QStringList& cortadas, QWidget* w)
{
    QWidget* pai = w->parentWidget();
    if (!pai || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
        return;
    // The class name is compared exactly, so a subclass with its own meta-object is not taken for
    // a plain container; group boxes and dialog windows count with their subclasses.
    const QByteArray classe = pai->metaObject()->className();
    const bool recipiente = classe == "QWidget" || classe == "QFrame" || qobject_cast<QGroupBox*>(pai) ||
                            (pai->isWindow() && qobject_cast<QDialog*>(pai));
    if (!recipiente)
        return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(pai->parentWidget()); area && area->viewport() == pai)
        return;   // a scrolled area's contents may be larger than what shows
    for (QObject* irmao : pai->children())
        if (auto* barra = qobject_cast<QScrollBar*>(irmao); barra && barra->isVisibleTo(pai))
            return;   // a panel that a scroll bar beside it moves
    QRect r = w->geometry();
    // A left-aligned label 200 wide with 60 of text is judged by the 60 plus margins and frame;
    // the minimum keeps it from growing past its real width.
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull() &&
                                            (l->alignment() & Qt::AlignLeft))
        r.setWidth(std::min(r.width(), Largura(l->fontMetrics(), SemAtalho(l->text())) + 2 * l->margin() +
                                           l->frameWidth() * 2));   // what shows of a label is its text
    // Two pixels of overrun are tolerated on each side. In a container 100 wide a right edge at
    // 101 passes and 102 is reported; on the left -2 passes and -3 does not.
    const int folga = 2;
    if (r.right() > pai->width() - 1 + folga || r.bottom() > pai->height() - 1 + folga || r.left() < -folga ||
        r.top() < -folga)
        cortadas << QString("%1: fora de %2 (%3,%4 %5x%6 em %7x%8)")
                        .arg(Nome(w), Nome(pai))
                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                        .arg(pai->width()).arg(pai->height());
}

void Verifica(QStringList& cortadas, QWidget* w)
{
    VerificaLegenda(cortadas, w);
    VerificaTitulos(cortadas, w);
    VerificaNoPai(cortadas, w);
}

// The captions shown on the current page of every tab widget (and outside tab widgets).
void VerificaVisiveis(QStringList& cortadas, QWidget* janela)
{
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->isVisibleTo(janela))
            Verifica(cortadas, w);
}

} // namespace

// Takes the first installed family in order of preference and keeps the answer for the whole run,
// empty when none is there. The font database needs the application object, so the first call must
// come after it is built.
QString FormFontFamily()
{
    static const QString familia = [] {
        for (const char* f : {"Liberation Sans", "Arimo", "DejaVu Sans"})
            if (QFontDatabase::hasFamily(f))
                return QString::fromLatin1(f);
        return QString();
    }();
    return familia;
}

void ApplyFormFont()
{
    static bool aplicada = false;
    // Without a widget application it leaves the flag unset, so a later call can still do the
    // work.
    if (aplicada || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Set before the family is looked at: when none is installed the default font stays as it is
    // and later calls return at once.
    aplicada = true;
    const QString familia = FormFontFamily();
    if (familia.isEmpty())
        return;
    for (const char* f : familiasDosFormularios)
        QFont::insertSubstitution(QString::fromLatin1(f), familia);
    QFont fonte(familia, FormFontPointSize);
    fonte.setStyleHint(QFont::SansSerif);
    QApplication::setFont(fonte);
}

// Must run on the GUI thread and really changes the current tabs while it measures, so handlers of
// a page change run too. A null window gives an empty list.
QStringList ClippedCaptions(QWidget* janela)
{
    QStringList cortadas;
    if (!janela)
        return cortadas;
    // A window not yet shown may have stale geometry; activating its layout gives the controls
    // their sizes before they are measured.
    if (QLayout* l = janela->layout())
        l->activate();
    VerificaVisiveis(cortadas, janela);
    // every other page of each tab widget, laid out as it shows
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>()) {
        if (!abas->isVisibleTo(janela))
            continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabVisible(i))
                continue;
            // The page has to be current for its controls to count as visible and to get their
            // sizes.
            abas->setCurrentIndex(i);
            if (QLayout* l = abas->widget(i)->layout())
                l->activate();
            // Nested layouts post their requests; delivering them now settles the sizes without
            // waiting for the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (QWidget* w : abas->widget(i)->findChildren<QWidget*>())
                if (w->isVisibleTo(janela))
                    Verifica(cortadas, w);
            // findChildren leaves out the page itself, which may carry a caption of its own.
            VerificaLegenda(cortadas, abas->widget(i));
        }
        // Puts back the page that was current before the next tab widget is looked at.
        abas->setCurrentIndex(atual);
    }
    // Controls with the same name, text and sizes leave a single line.
    cortadas.removeDuplicates();
    return cortadas;
}

} // namespace ui
