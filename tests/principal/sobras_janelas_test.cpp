// Every window the module registers, the automated test's own and the boxes other windows open, in one session on
// a copy of the demo database, offscreen: each is opened, shown and closed as a clerk closes it (a window that only
// hides stays alive, as it does in the program), one after another. After each, the session is as the next window
// and the reminders expect: the reminders' connection step shows its digest in a window of its own, no shared
// dataset is left in editing or filtered, no write transaction is left open, no hourglass and no modal box stay.
// Each shared dataset whose statement some window changes is opened by every window with a statement of its own,
// never on the one the window before left. What fails is named by the window that left it.
#include "CaixasJanelas.h"
#include "core/uDataMod.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "search/uLembrete.h"
#include "shared/uGlobal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QEvent>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

const QDate kDia(2031, 3, 3);                        // the reminders' day: no demo row falls due near it
const char* const kUsuarioSonda = "SONDASOBRAS";     // the only user the probe's payable warns

class SobrasDasJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            antes << w;
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("sobras.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(banco));
        // the probe's payable, due two days after the reminders' day, for its user only, and the days of warning
        test::ExecOn(banco, "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00099', 'F', 'FORNECEDOR SONDA')");
        test::ExecOn(banco, "insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, "
                            "PGLOCAL, DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, SITUACAO, PGUSUARIO) values ('00099', "
                            "'0099001', '01', 'A', '01', '2031-02-20', '2031-03-05', 123.45, 'A', '''" +
                                QString::fromLatin1(kUsuarioSonda) + "''')");
        test::ExecOn(banco, "update EA set PGDIASAVISO = 5");
        ui::SetInteraction(&desassistida);
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        SetFuncaoEncerramento([](int) {});
        DiaDosLembretes() = [] { return kDia; };
        // a box a window opens of its own is declined, as a clerk who only looks does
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
        DiaDosLembretes() = nullptr;
        // the windows the walk left alive go with the session they belong to
        QList<QPointer<QWidget>> deixadas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w != fmPrincipal)
                deixadas << w;
        for (const QPointer<QWidget>& w : deixadas)
            if (w)
                delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        SetFuncaoEncerramento(nullptr);
        ui::SetInteraction(nullptr);
        test::FechaConexoes();
    }

    // Opens, shows and closes one window as a clerk does; a window still showing after its close goes. `aberta`
    // runs while it shows.
    bool Percorre(const test::JanelaDoPercurso& j, const std::function<void()>& aberta = {})
    {
        QWidget* janela = nullptr;
        ui::Guard([&] { janela = j.cria(); });
        if (!janela)
            return false;
        QPointer<QWidget> viva(janela);
        janela->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        if (aberta)
            aberta();
        if (viva && viva->isVisible()) {
            if (auto* f = dynamic_cast<ui::Form*>(viva.data()))
                ui::Guard([&] { f->Close(); });
            else
                viva->close();
        }
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fmPrincipal && w->isVisible()) {
                QPointer<QWidget> v(w);
                ui::Guard([&] { w->close(); });
                if (v && v->isVisible())
                    v->deleteLater();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }

    // The reminders' connection step as the login runs it, for the probe's user: the lines of the window it shows.
    QStringList Lembrete()
    {
        if (!fmPrincipal)
            ui::Guard([] { CriarFmPrincipal(); });
        if (!fmPrincipal)
            return {"(sem janela principal)"};
        QStringList linhas;
        QTimer leitor;
        leitor.setSingleShot(true);
        QObject::connect(&leitor, &QTimer::timeout, [&] {
            if (auto* m = qobject_cast<QDialog*>(QApplication::activeModalWidget()); m && m == fmLembrete) {
                linhas = fmLembrete->meLembrete->toPlainText().split('\n');
                fmLembrete->Close();
            }
        });
        vigia.stop();
        const QString usuario = IbUserName;
        IbUserName = QString::fromLatin1(kUsuarioSonda);
        leitor.start(0);
        ui::Guard([&] { EtapaAvisoContasPagar(*dm); });
        IbUserName = usuario;
        leitor.stop();
        vigia.start();
        return linhas;
    }

    // What the next window and the reminders rely on, one line each.
    QStringList Estado()
    {
        QStringList r;
        const QStringList lembrete = Lembrete();
        if (lembrete.value(0) != QString::fromUtf8("Há 1 documento vencendo no período!") ||
            !lembrete.join('\n').contains("0099001/01"))
            r << QString::fromUtf8("o aviso de contas a pagar da conexão não aparece numa janela sua: «") +
                     lembrete.join(" / ").left(160) + QString::fromUtf8("»");
        for (db::DataSet* ds : dm->DataSetsRegistrados()) {
            if (ds->State() == db::DataSetState::dsEdit || ds->State() == db::DataSetState::dsInsert)
                r << ds->Name + QString::fromUtf8(" ficou em edição");
            if (ds->Filtered())
                r << ds->Name + " ficou filtrado";
        }
        if (dm->Trans_up.InTransaction())
            r << QString::fromUtf8("a transação de gravação ficou aberta");
        if (QApplication::overrideCursor())
            r << QString::fromUtf8("o cursor de espera ficou");
        if (QApplication::activeModalWidget())
            r << QString::fromUtf8("uma janela modal ficou aberta: ") + QApplication::activeModalWidget()->objectName();
        return r;
    }

    // Where two statements part, a little of each.
    static QString Diferenca(const QString& a, const QString& b)
    {
        int i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const int de = std::max(0, i - 20);
        return QString(a.mid(de, 70)).replace('\n', ' ') + QString::fromUtf8("» / «") + QString(b.mid(de, 70)).replace('\n', ' ');
    }

    static QList<db::Query*> Consultas(const TdmGlobal& dm)
    {
        QList<db::Query*> r;
        for (db::DataSet* ds : dm.DataSetsRegistrados())
            if (auto* q = dynamic_cast<db::Query*>(ds))
                r << q;
        return r;
    }

    QSet<QWidget*> antes;   // the windows there before the session
    QTemporaryDir pasta;
    QString banco;
    ui::UnattendedInteraction desassistida;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
};

TEST_F(SobrasDasJanelas, CadaJanelaDeixaASessaoComoAchou)
{
    const std::vector<test::JanelaDoPercurso> todas = test::JanelasDoPercurso();
    ASSERT_GE(todas.size(), 100u) << "the registries are filled at start-up";
    const QStringList inicio = Estado();
    for (const QString& s : inicio)
        ASSERT_FALSE(s.contains("contas a pagar")) << "the probe itself, before any window: " << s.toStdString();
    QStringList falhas;
    int janelas = 0;
    for (const test::JanelaDoPercurso& j : todas) {
        const QStringList antes = Estado();
        if (!Percorre(j))
            continue;
        ++janelas;
        for (const QString& s : Estado())
            if (!antes.contains(s))
                falhas << j.nome + ": " + s;
    }
    std::cout << janelas << " janelas abertas e fechadas numa sessão\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(SobrasDasJanelas, CadaJanelaDaAInstrucaoDosConjuntosQueAbre)
{
    const std::vector<test::JanelaDoPercurso> todas = test::JanelasDoPercurso();
    ASSERT_GE(todas.size(), 100u);
    // first walk: the statements each shared dataset is given, the data module's own first
    QMap<QString, QStringList> instrucoes;
    auto anota = [&] {
        for (db::Query* q : Consultas(*dm))
            if (!instrucoes[q->Name].contains(q->SQLText().simplified()))
                instrucoes[q->Name] << q->SQLText().simplified();
    };
    anota();
    for (const test::JanelaDoPercurso& j : todas) {
        Percorre(j, anota);
        anota();
    }
    QStringList variaveis;
    for (auto it = instrucoes.cbegin(); it != instrucoes.cend(); ++it)
        if (it->size() > 1)
            variaveis << it.key();
    std::cout << variaveis.size() << " conjuntos compartilhados cuja instrução uma janela muda: "
              << variaveis.join(", ").toStdString() << "\n";
    // then each window twice: before each time, each such dataset closed and left the statement of one window, then
    // that of another; the statement the window opens it with must not depend on which
    QStringList falhas;
    for (const test::JanelaDoPercurso& j : todas) {
        QMap<QString, QString> abertas[2];
        for (int vez = 0; vez < 2; ++vez) {
            for (db::Query* q : Consultas(*dm))
                if (variaveis.contains(q->Name)) {
                    ui::Guard([&] { q->Close(); });
                    if (!q->Active())
                        q->SetSQLText(vez == 0 ? instrucoes[q->Name].first() : instrucoes[q->Name].last());
                }
            auto olha = [&] {
                for (db::Query* q : Consultas(*dm))
                    if (variaveis.contains(q->Name) && q->Active() && !abertas[vez].contains(q->Name))
                        abertas[vez][q->Name] = q->SQLText();
            };
            Percorre(j, olha);
            olha();
        }
        for (auto it = abertas[0].cbegin(); it != abertas[0].cend(); ++it)
            if (abertas[1].contains(it.key()) && abertas[1][it.key()].simplified() != it.value().simplified())
                falhas << j.nome + ": " + it.key() + QString::fromUtf8(" «") + Diferenca(it.value(), abertas[1][it.key()]) +
                              QString::fromUtf8("»");
    }
    EXPECT_TRUE(falhas.isEmpty()) << QString::fromUtf8("aberto sobre a instrução que outra janela deixou:\n")
                                             .append(falhas.join("\n")).toStdString();
}

} // namespace
