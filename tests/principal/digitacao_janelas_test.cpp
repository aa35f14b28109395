// Every window the module registers and every box other windows open, on a copy of the demo database, offscreen,
// typed into as a clerk types: its "Novo" (else its "Alterar") pressed first, then on every tab page each
// visible, enabled data-aware control gets a valid value of its field's kind through the keys and is left with
// Tab; no box may come from the data layer or from a control refusing that value, the field must hold the value
// and the control show it back in the field's format. A box of the window's own (a code that must exist, a rule of
// its own) counts as the window's refusal and is named. Every data grid gets ↓ and Insert. A window added later
// is walked without a line here.
#include "CaixasJanelas.h"
#include "PercursoJanelas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include "principal/uPrincipal.h"
#include "shared/uTesteAutomatizado.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

constexpr int kPartes = 6;   // the windows are walked in this many parts, each on a database of its own

using test::BoxDeFalha;
using test::Digitacao;
using test::DigitacaoDe;
using test::JanelaDoPercurso;
using test::JanelasDoPercurso;
using test::Tipado;

class DigitacaoJanelas : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("digitacao.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(banco));
        tela = std::make_unique<ui::ScriptedInteraction>();
        tela->CancelUnscripted = true;
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        SetFuncaoEncerramento([](int) {});
        // a dialog a window opens of its own (a picker, a prompt form) is closed, as the clerk would
        vigia.setInterval(40);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        vigia.start();
    }
    void TearDown() override
    {
        vigia.stop();
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        SetFuncaoEncerramento(nullptr);
        tela.reset();
        test::FechaConexoes();
    }

    // The boxes shown since `desde`: the ones a fault gives go to the failures, the window's own to its refusals.
    void Caixas(int desde, const QString& onde, Tipado tipado = Tipado::Nada)
    {
        const QList<ui::Shown>& h = tela->History();
        for (int i = desde; i < h.size(); ++i) {
            if (h[i].kind != ui::PromptKind::Message)
                continue;
            const QString texto = QString(h[i].text).replace('\r', ' ').replace('\n', ' ');
            (BoxDeFalha(texto, tipado) ? falhas : recusas) << onde + " | " + texto;
        }
    }
    int Mostradas() const { return int(tela->History().size()); }

    static bool Digitavel(QWidget* w)
    {
        if (dynamic_cast<ui::DBText*>(w) || dynamic_cast<ui::DBImage*>(w) || dynamic_cast<ui::DBRadioGroup*>(w))
            return false;
        ui::FieldLink* link = ui::LinkOf(w);
        if (!link || !link->Active() || !link->CanModify() || !w->isVisible() || !w->isEnabled())
            return false;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            return false;
        if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && m->isReadOnly())
            return false;
        return w->focusPolicy() != Qt::NoFocus;
    }

    // "Novo", else "Alterar": the window's own button puts its datasets where the clerk types.
    void PoeEmEdicao(QWidget* janela, const QString& nome)
    {
        for (const char* legenda : {"Novo", "Incluir", "Alterar"}) {
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                if (QString(b->text()).remove('&').trimmed().compare(QLatin1String(legenda), Qt::CaseInsensitive) != 0 ||
                    !b->isVisible() || !b->isEnabled())
                    continue;
                const int antes = Mostradas();
                ui::Guard([&] { b->click(); });
                QCoreApplication::processEvents();
                Caixas(antes, nome + " | " + legenda);
                return;
            }
        }
    }

    void Digita(QWidget* janela, const QString& nome, QWidget* controle)
    {
        QPointer<QWidget> viva(janela);
        ui::FieldLink* link = ui::LinkOf(controle);
        db::Field* f = link->Field();
        QString onde = nome + " | " + controle->objectName() + " (" + f->FieldName + ")";
        auto* edit = dynamic_cast<ui::DBEdit*>(controle);
        const Tipado tipado = f->IsDateTime() || (edit && !edit->Mask().DateTimeFormat().isEmpty()) ? Tipado::Data
                              : f->IsNumeric() || dynamic_cast<ui::DBNumberEdit*>(controle)       ? Tipado::Numero
                                                                                                   : Tipado::Nada;
        const int antes = Mostradas();
        controle->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!viva || !controle->hasFocus()) {
            Caixas(antes, onde, tipado);
            return;
        }
        ++controles;
        QString erro;
        if (auto* ck = dynamic_cast<ui::DBCheckBox*>(controle)) {
            const bool marcada = ck->isChecked();
            QTest::keyClick(controle, Qt::Key_Space);
            if (viva && link->Field() == f) {
                const QStringList marcas = ck->ValueChecked.split(';');
                const bool guardada = f->DataType == db::FieldType::ftBoolean
                                          ? f->AsBoolean()
                                          : marcas.contains(f->AsString().trimmed(), Qt::CaseInsensitive);
                if (ck->isChecked() == marcada)
                    erro = "a marca não mudou";
                else if (guardada != ck->isChecked())
                    erro = QString("marcada %1, o campo tem \"%2\"").arg(ck->isChecked()).arg(f->AsString());
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(controle)) {
            if (cb->count() == 0) {
                --controles;
                return;
            }
            const int de = cb->currentIndex();
            QTest::keyClick(controle, de >= cb->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
            QCoreApplication::processEvents();
            if (viva && link->Field() == f && cb->count() > 1) {
                if (cb->currentIndex() == de || cb->currentIndex() < 0) {
                    QStringList itens;
                    for (int k = 0; k < cb->count(); ++k)
                        itens << cb->itemText(k);
                    erro = QString("↓ não saiu do item %1 (\"%2\"; itens \"%3\"; o campo tem \"%4\", mostra \"%5\")")
                               .arg(de)
                               .arg(cb->currentText(), itens.join("\", \""), f->AsString(), f->Text());
                }
                else if (cb->currentText().trimmed().isEmpty() != f->IsNull())
                    erro = QString("mostra \"%1\" com o campo \"%2\"").arg(cb->currentText(), f->AsString());
            }
        } else {
            const Digitacao d = DigitacaoDe(controle, *f);
            if (auto* e = qobject_cast<QLineEdit*>(controle)) {
                if (e->inputMask().isEmpty())
                    e->selectAll();
                else
                    e->setCursorPosition(0);
            } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
                m->selectAll();
            }
            QTest::keyClicks(controle, d.teclas);
            onde += " [" + d.teclas + "]";
            if (viva && controle->hasFocus())
                QTest::keyClick(controle, Qt::Key_Tab);
            QCoreApplication::processEvents();
            const bool semCaixa = Mostradas() == antes;
            // a field that shows its own texts (codes as words) takes and shows what its rules say: only its
            // boxes count
            const bool regras = link->Field() == f && f->OnGetText;
            if (viva && semCaixa && !regras && link->Field() == f && link->Editing()) {
                if (const QString g = d.guardado(*f); !g.isEmpty())
                    erro = QString("digitado \"%1\", o campo tem \"%2\"").arg(d.teclas, g);
                else if (const QString m = d.mostrado(*f); !m.isEmpty())
                    erro = QString("o campo tem \"%1\", o controle mostra \"%2\"").arg(f->AsString(), m);
            }
        }
        if (viva && controle->hasFocus())
            QTest::keyClick(controle, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (!erro.isEmpty())
            falhas << onde + " | " + erro;
        Caixas(antes, onde, tipado);
    }

    void Grade(const QString& nome, ui::DBGrid* g)
    {
        db::DataSet* ds = g->DataSet();
        if (!ds || !ds->Active() || !g->isVisible() || !g->isEnabled())
            return;
        ++grades;
        QPointer<ui::DBGrid> viva(g);
        const int antes = Mostradas();
        g->setFocus(Qt::TabFocusReason);
        // the current cell open for typing, as a click on it leaves it, then ↓ (a new row after the last), Insert
        const QModelIndex atual = g->currentIndex();
        if (atual.isValid() && (g->model()->flags(atual) & Qt::ItemIsEditable))
            QMetaObject::invokeMethod(g, "edit", Q_ARG(QModelIndex, atual));
        for (int tecla : {int(Qt::Key_Down), int(Qt::Key_Insert), int(Qt::Key_Escape)}) {
            if (!viva || !g->isVisible())
                break;
            QWidget* alvo = QApplication::focusWidget() && g->isAncestorOf(QApplication::focusWidget())
                                ? QApplication::focusWidget()
                                : static_cast<QWidget*>(g);
            QTest::keyClick(alvo, Qt::Key(tecla));
            QCoreApplication::processEvents();
        }
        Caixas(antes, nome + " | " + g->objectName() + " (grade)");
    }

    // The controls and grids shown now that were not walked yet.
    void PercorreVisiveis(QWidget* janela, const QString& nome, QSet<QWidget*>& feitos)
    {
        QPointer<QWidget> viva(janela);
        const QList<QWidget*> todos = janela->findChildren<QWidget*>();
        for (QWidget* w : todos) {
            if (!viva)
                return;
            if (feitos.contains(w) || !w->isVisible())
                continue;
            if (dynamic_cast<ui::DBGrid*>(w)) {
                feitos << w;
                continue;   // after the controls
            }
            if (!Digitavel(w))
                continue;
            feitos << w;
            Digita(janela, nome, w);
        }
        for (QWidget* w : todos)
            if (viva && feitos.contains(w) && !gradesFeitas.contains(w))
                if (auto* g = dynamic_cast<ui::DBGrid*>(w)) {
                    gradesFeitas << w;
                    Grade(nome, g);
                }
    }

    // A tab page shown: the pages that hold it become current first.
    static void MostraPagina(QTabWidget* abas, int indice)
    {
        for (QWidget* p = abas; p; p = p->parentWidget())
            if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget()))
                if (auto* acima = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                    ui::Guard([&] { acima->setCurrentWidget(p); });
        ui::Guard([&] { abas->setCurrentIndex(indice); });
        QCoreApplication::processEvents();
    }

    // The windows the walk left open besides those there before it (a placeholder a button opened, a window a
    // link showed): closed, so that nothing of the walk stays for the next window or test.
    static void FechaAbertas(const QSet<QWidget*>& antes)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (antes.contains(w) || !w->isVisible())
                continue;
            QPointer<QWidget> viva(w);
            ui::Guard([&] { w->close(); });
            QCoreApplication::processEvents();
            if (viva && viva->isVisible())
                viva->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Percorre(const JanelaDoPercurso& j)
    {
        QSet<QWidget*> abertasAntes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abertasAntes << w;
        const struct Fecha {
            const QSet<QWidget*>& antes;
            ~Fecha() { FechaAbertas(antes); }
        } fecha{abertasAntes};
        QWidget* janela = nullptr;
        const int antes = Mostradas();
        ui::Guard([&] { janela = j.cria(); });
        if (!janela) {
            naoAbriram << j.nome;
            Caixas(antes, j.nome + " | ao abrir");
            return;
        }
        QPointer<QWidget> viva(janela);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        Caixas(antes, j.nome + " | ao abrir");
        if (!viva)
            return;   // it closed itself on opening (a refusal of this database)
        ++janelas;
        janela->activateWindow();
        (void)QTest::qWaitForWindowActive(janela, 500);   // typed into either way
        const int controlesAntes = controles;
        PoeEmEdicao(janela, j.nome);
        QSet<QWidget*> feitos;
        if (viva)
            PercorreVisiveis(janela, j.nome, feitos);
        if (viva)
            for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
                for (int i = 0; viva && i < abas->count(); ++i)
                    if (abas->isTabVisible(i) && abas->isTabEnabled(i)) {
                        MostraPagina(abas, i);
                        if (viva)
                            PercorreVisiveis(janela, j.nome, feitos);
                    }
        if (controles > controlesAntes)
            ++comControles;
        if (qEnvironmentVariableIsSet("MOR3_DIGITACAO_DETALHE")) {
            int ligados = 0, inativos = 0, semEdicao = 0, ocultos = 0;
            for (QWidget* w : janela->findChildren<QWidget*>())
                if (ui::FieldLink* l = ui::LinkOf(w)) {
                    ++ligados;
                    if (!l->Active())
                        ++inativos;
                    else if (!l->CanModify())
                        ++semEdicao;
                    else if (!feitos.contains(w))
                        ++ocultos;
                }
            std::cout << "    " << j.nome.toStdString() << ": " << controles - controlesAntes << " digitados de " << ligados
                      << " (inativos " << inativos << ", sem edição " << semEdicao << ", não alcançados " << ocultos
                      << "), caixas " << tela->History().size() << "\n";
        }
        if (viva) {
            const int fim = Mostradas();
            ui::Guard([&] { janela->close(); });
            QCoreApplication::processEvents();
            Caixas(fim, j.nome + " | ao fechar");
        }
        if (viva)
            delete janela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir pasta;
    QString banco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
    QStringList falhas, recusas, naoAbriram;
    QSet<QWidget*> gradesFeitas;
    int janelas = 0, comControles = 0, controles = 0, grades = 0;
};

TEST_P(DigitacaoJanelas, CadaControleGuardaEMostraOQueFoiDigitado)
{
    const std::vector<JanelaDoPercurso> todas = JanelasDoPercurso();
    ASSERT_GE(todas.size(), 100u) << "the registries are filled at start-up";
    // MOR3_DIGITACAO_JANELAS=TfmA,TfmB walks only those (a person chasing one window's failure)
    const QStringList so = qEnvironmentVariable("MOR3_DIGITACAO_JANELAS").split(',', Qt::SkipEmptyParts);
    for (size_t i = 0; i < todas.size(); ++i)
        if (so.isEmpty() ? int(i % kPartes) == GetParam() : so.contains(todas[i].nome) && GetParam() == 0) {
            tela->Clear();
            Percorre(todas[i]);
        }
    std::cout << "parte " << GetParam() << " de " << todas.size() << " janelas e caixas: " << janelas
              << " janelas abertas, " << comControles
              << " com controles, " << controles << " controles digitados, " << grades << " grades\n";
    for (const QString& r : recusas)
        std::cout << "  recusa da janela: " << r.toStdString() << "\n";
    for (const QString& n : naoAbriram)
        std::cout << "  não abriu: " << n.toStdString() << "\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    for (const QString& n : naoAbriram)
        ADD_FAILURE() << n.toStdString() << " does not open";
}

INSTANTIATE_TEST_SUITE_P(Partes, DigitacaoJanelas, ::testing::Range(0, kPartes),
                         [](const auto& i) { return "parte" + std::to_string(i.param); });

} // namespace
