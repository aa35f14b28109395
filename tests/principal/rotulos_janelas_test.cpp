// Every window the module registers, the automated test's own and the boxes other windows open, on a copy of the
// demo database, offscreen, every tab page shown: no grid column title and no field a message names (the label
// the data layer and the controls put in their refusals) reads as a database column name, and a number too large
// for a whole-number box is refused naming the box as the window does. A window added later is walked without a
// line here.
#include "CaixasJanelas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "shared/uTesteAutomatizado.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

// Column names that are also the word a clerk reads (taxes, codes and documents known by their initials).
const QSet<QString> kSiglas = {"CEP", "UF", "IPI", "ICMS", "CFOP", "NCM", "CST", "CSOSN", "CNPJ", "CPF", "ISS",
                               "ISSQN", "PIS", "COFINS", "CSLL", "IR", "INSS", "IE", "RG", "DDD", "CEST", "NSU",
                               "IBGE", "FCP", "SKU", "EAN", "CNAE", "PLACA", "CIDADE", "BAIRRO", "ESTADO", "EMAIL",
                               "FONE", "FAX", "OBS", "NOME", "DATA", "VALOR", "TOTAL", "LOCAL", "SERIE", "COR",
                               "XY", "CAE"};

// Whether a caption reads as the database's name of `campo` rather than as a label: the name itself where it is
// in capitals ("QUANTIDADE"; a word in mixed case, "Documento", is a label) or an identifier ("ValorAtual"), or any
// identifier with an underscore ("VALOR_UNITARIO").
bool NomeDeColuna(const QString& legenda, const QString& campo)
{
    QString t = legenda.trimmed();
    if (t.endsWith(':'))
        t.chop(1);
    if (t.isEmpty() || t.contains(' '))
        return false;
    static const QRegularExpression sublinhado("^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*$");
    if (sublinhado.match(t).hasMatch())
        return true;
    if (t != campo.trimmed())
        return false;
    static const QRegularExpression identificador("^[A-Z0-9]+$|^[a-z]+[A-Z0-9][A-Za-z0-9]*$|^[A-Z][a-z]+[A-Z0-9][A-Za-z0-9]*$");
    return identificador.match(t).hasMatch() && !kSiglas.contains(t.toUpper());
}

class RotulosDasJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("rotulos.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(banco));
        ui::SetInteraction(&desassistida);
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        SetFuncaoEncerramento([](int) {});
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
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fmPrincipal && w->isVisible())
                ui::Guard([w] { w->close(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        SetFuncaoEncerramento(nullptr);
        ui::SetInteraction(nullptr);
        test::FechaConexoes();
    }

    // The column names the window shows now, each once.
    void Le(QWidget* janela, const QString& nome)
    {
        for (ui::DBGrid* g : janela->findChildren<ui::DBGrid*>()) {
            if (!g->isVisible())
                continue;
            for (int i = 0; i < g->ColumnCount(); ++i) {
                const ui::GridColumn& c = g->Columns(i);
                if (!c.Visible)
                    continue;
                ++titulos;
                const QString legenda = c.Caption();
                if (NomeDeColuna(legenda, c.FieldName))
                    Anota(nome + " | " + g->objectName() + " | título «" + legenda + "»");
            }
        }
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            ui::FieldLink* l = ui::LinkOf(w);
            if (!l || !w->isVisible())
                continue;
            const db::Field* f = l->Field();
            if (!f)
                continue;
            ++campos;
            if (NomeDeColuna(f->Caption(), f->FieldName))
                Anota(nome + " | " + w->objectName() + " | campo «" + f->Caption() + "»");
            // a number too large for a whole-number field: the refusal names the field as the window does
            if (f->DataType == db::FieldType::ftSmallint || f->DataType == db::FieldType::ftInteger) {
                QString mensagem;
                try {
                    ui::CheckTypedText(*f, "99999999999");
                } catch (const std::exception& e) {
                    mensagem = TraduzirExcecao(e);
                }
                const QRegularExpression citado("'([^']*)'");
                for (auto m = citado.globalMatch(mensagem); m.hasNext();)
                    if (const QString c = m.next().captured(1); NomeDeColuna(c, f->FieldName))
                        Anota(nome + " | " + w->objectName() + " | mensagem «" + mensagem + "»");
            }
        }
    }
    void Anota(const QString& f)
    {
        if (!falhas.contains(f))
            falhas << f;
    }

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
        QPointer<QWidget> viva(janela);
        janela->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        if (!viva)
            return;
        ++janelas;
        Le(janela, j.nome);
        for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
            for (int i = 0; viva && i < abas->count(); ++i)
                if (abas->isTabVisible(i) && abas->isTabEnabled(i)) {
                    MostraPagina(abas, i);
                    if (viva)
                        Le(janela, j.nome);
                }
        if (viva)
            ui::Guard([&] { janela->close(); });
        QCoreApplication::processEvents();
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
    int janelas = 0, titulos = 0, campos = 0;
};

TEST_F(RotulosDasJanelas, NenhumTituloNemCampoMostraONomeDaColuna)
{
    const std::vector<test::JanelaDoPercurso> todas = test::JanelasDoPercurso();
    ASSERT_GE(todas.size(), 100u) << "the registries are filled at start-up";
    const QStringList so = qEnvironmentVariable("MOR3_ROTULOS_JANELAS").split(',', Qt::SkipEmptyParts);
    for (const test::JanelaDoPercurso& j : todas)
        if (so.isEmpty() || so.contains(j.nome))
            Percorre(j);
    std::cout << janelas << " janelas, " << titulos << " títulos de grade, " << campos << " campos ligados\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << "\n" << falhas.join("\n").toStdString();
    for (const QString& n : naoAbriram)
        ADD_FAILURE() << n.toStdString() << " does not open";
}

} // namespace
