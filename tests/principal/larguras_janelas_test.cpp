// Every window the module registers, the automated test's own and the boxes other windows open, on a copy of the
// demo database, offscreen, in the program's font, every tab page shown as the window opens: each visible edit bound
// to a field has room for the field's whole display text: its mask filled, a tax number, postal code or phone in
// their shapes, a date, a number of its format, or its size in characters (up to 20, a box scrolls past that). A
// window added later is walked without a line here.
#include "CaixasJanelas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

// Compares two pixel widths for each visible bound edit: a sample text chosen from the field's
// mask, name, type and size, and the area the style leaves for text. Percorre creates a window,
// has it measured as it opens and again on each usable tab, then closes and destroys it.
// Shortfalls and windows that do not open are collected and reported after the whole walk, so one
// bad window does not hide the rest. A timer meanwhile rejects modal dialogs that would hold the
// walk.
constexpr int kLetrasNoMaximo = 20;   // a longer text scrolls in its box

// The widest text the field shows in its box.
QString TextoMostrado(QLineEdit* e, const db::Field& f)
{
    // A mask wins over the rules below: its empty text keeps the literals and each blank becomes a
    // digit, so with blank "_" the text "__/__/____" measures as "00/00/0000".
    if (auto* m = dynamic_cast<ui::MaskEdit*>(e); m && m->IsMasked()) {
        QString t = m->Mask().EditText({});
        t.replace(m->Mask().BlankChar(), QChar('0'));
        return t;
    }
    const QString nome = f.FieldName.toUpper();
    const int tamanho = f.Size > 0 ? f.Size : 0;
    // Names are tested before the general text rule, which would measure a row of x. Size 18 gives
    // the longer shape, 14 the whole shorter one, and 11 cuts that to "123.456.789"; size 0 leaves
    // it uncut.
    if (f.IsText() && (nome.contains("CNPJ") || nome.contains("CGC") || nome.contains("CPF") || nome == "CICCGC")) {
        const QString t = tamanho >= 18 ? "12.345.678/0001-95" : "123.456.789-09";
        return t.left(tamanho > 0 ? tamanho : t.size());
    }
    if (f.IsText() && nome.contains("CEP"))
        return QString("90020-008").left(tamanho > 0 ? tamanho : 9);
    if (f.IsText() && (nome.contains("FONE") || nome.contains("FAX") || nome.contains("CELULAR")))
        return QString("(51) 3000-1000").left(tamanho > 0 ? tamanho : 14);
    if (f.IsDateTime())
        return f.DataType == db::FieldType::ftTime ? "00:00" : "00/00/0000";
    if (f.IsNumeric()) {
        const bool inteiro = f.DataType == db::FieldType::ftInteger || f.DataType == db::FieldType::ftSmallint ||
                             f.DataType == db::FieldType::ftLargeint;
        return inteiro ? QString("00000") : QString("0.000,00");
    }
    // Size 2 gives "xx" and size 60 gives twenty x, the cap.
    if (f.IsText() && tamanho > 0)
        return QString(std::min(tamanho, kLetrasNoMaximo), QChar('x'));
    // An empty answer tells Mede to skip the field, as for a text field without a size.
    return {};
}

// The room a line edit gives its text.
int Espaco(QLineEdit* e)
{
    QStyleOptionFrame o;
    // The option is filled by hand because QLineEdit's own initStyleOption is protected.
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    return r.width() - m.left() - m.right() - 4;   // the edit's own horizontal margin, 2 each side
}

class LargurasDasJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("larguras.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(banco));
        // Set before the session opens, so prompts raised during start-up already find it.
        ui::SetInteraction(&desassistida);
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        // An empty handler, so a window that asks to end the program does not stop the walk.
        SetFuncaoEncerramento([](int) {});
        vigia.setInterval(40);
        // A modal dialog runs its own event loop, where this timer still fires; rejecting the
        // dialog lets the blocked call return.
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        vigia.start();
    }
    void TearDown() override
    {
        vigia.stop();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fmPrincipal && w->isVisible())
                ui::Guard([w] { w->close(); });
        // Windows closed above may only be queued for deletion; this destroys them while the main
        // window and data module still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        SetFuncaoEncerramento(nullptr);
        ui::SetInteraction(nullptr);
        test::FechaConexoes();
    }

    // Sees only what is visible now, hence one call per tab page. An edit outside the tabs is
    // measured on each call, so caixas counts measurements, not distinct boxes.
    void Mede(QWidget* janela, const QString& nome)
    {
        // MOR3_LARGURAS_FOTOS=<folder> keeps a picture of each page measured (a person chasing a failure)
        if (const QString fotos = qEnvironmentVariable("MOR3_LARGURAS_FOTOS"); !fotos.isEmpty())
            janela->grab().save(QString("%1/%2-%3.png").arg(fotos, nome).arg(++fotografadas));
        for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
            ui::FieldLink* l = ui::LinkOf(e);
            if (!l || !e->isVisible() || !l->Field())
                continue;
            const QString texto = TextoMostrado(e, *l->Field());
            if (texto.isEmpty())
                continue;
            ++caixas;
            const int precisa = QFontMetrics(e->font()).horizontalAdvance(texto);
            const int tem = Espaco(e);
            // One pixel of tolerance: a text of 80 px passes in 79 and fails in 78.
            if (precisa > tem + 1) {
                const QString f = QString("%1 | %2 (%3) | «%4» pede %5 px, tem %6")
                                      .arg(nome, e->objectName(), l->Field()->FieldName, texto)
                                      .arg(precisa)
                                      .arg(tem);
                // The same edit can fail on several pages; it is listed once.
                if (!falhas.contains(f))
                    falhas << f;
            }
        }
    }

    // Tabs can be nested: climbing from the tab widget, each ancestor that is a page of an outer
    // one is made current first, or the inner page would stay hidden and its edits be skipped.
    static void MostraPagina(QTabWidget* abas, int indice)
    {
        for (QWidget* p = abas; p; p = p->parentWidget())
            if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget()))
                if (auto* acima = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                    ui::Guard([&] { acima->setCurrentWidget(p); });
        ui::Guard([&] { abas->setCurrentIndex(indice); });
        QCoreApplication::processEvents();
    }

    void Percorre(const test::JanelaDoPercurso& j)
    {
        QWidget* janela = nullptr;
        ui::Guard([&] { janela = j.cria(); });
        if (!janela) {
            naoAbriram << j.nome;
            return;
        }
        // Turns null when the window is destroyed, which showing, changing page or closing may
        // cause; it is tested after each of these.
        QPointer<QWidget> viva(janela);
        janela->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        // A window that destroyed itself on opening is neither measured nor reported as failing to
        // open.
        if (!viva)
            return;
        ++janelas;
        Mede(janela, j.nome);
        for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
            for (int i = 0; viva && i < abas->count(); ++i)
                if (abas->isTabVisible(i) && abas->isTabEnabled(i)) {
                    MostraPagina(abas, i);
                    if (viva)
                        Mede(janela, j.nome);
                }
        if (viva)
            ui::Guard([&] { janela->close(); });
        QCoreApplication::processEvents();
        // Closing may only hide the window, so one still alive is deleted here.
        if (viva)
            delete janela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir pasta;
    QString banco;
    ui::UnattendedInteraction desassistida;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
    QStringList falhas, naoAbriram;
    int janelas = 0, caixas = 0, fotografadas = 0;
};

TEST_F(LargurasDasJanelas, CadaCaixaMostraOTextoInteiroDoCampo)
{
    // Applied before any window is created, since the widths depend on each edit's font.
    ui::ApplyFormFont();
    const std::vector<test::JanelaDoPercurso> todas = test::JanelasDoPercurso();
    // Without this, empty registries would walk nothing and pass.
    ASSERT_GE(todas.size(), 100u) << "the registries are filled at start-up";
    // Comma-separated names narrow the walk to those windows; unset or empty walks them all.
    const QStringList so = qEnvironmentVariable("MOR3_LARGURAS_JANELAS").split(',', Qt::SkipEmptyParts);
    for (const test::JanelaDoPercurso& j : todas)
        if (so.isEmpty() || so.contains(j.nome))
            Percorre(j);
    std::cout << janelas << " janelas, " << caixas << " caixas medidas\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << "\n" << falhas.join("\n").toStdString();
    for (const QString& n : naoAbriram)
        ADD_FAILURE() << n.toStdString() << " does not open";
}

} // namespace
