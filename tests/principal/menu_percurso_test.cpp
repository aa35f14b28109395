// Every item of the main menu and every button of the toolbar, clicked on a new database of each dialect as a
// user would after logging in (offscreen, every question answered "Não" and every prompt cancelled): each opens a
// window or shows a message, and none shows a database error or a text in English. Items the menu rules hide for
// this installation stay out of reach.
#include "EstacaoNova.h"
#include "core/uJanelasModulo.h"
#include "admin/uMenuModelo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include "core/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Items the walk does not click: they end or switch the session it runs in.
const char* const kFimDaSessao[] = {"ttDesconecta", "ttConecta", "ttAtualizar", "ttSair", "miPrincOutroDesconectar",
                                    "miPrincOutroConectar"};
// Items that act on the main window itself (its web page, the developer mode of its button): no new window.
const char* const kNaJanelaPrincipal[] = {"ttInternet", "ttDraveControl"};

bool Em(const auto& lista, const QString& nome)
{
    for (const char* n : lista)
        if (nome == QLatin1String(n))
            return true;
    return false;
}

QSet<QWidget*> JanelasVisiveis()
{
    QSet<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r.insert(w);
    return r;
}

struct CasoPercurso {
    int dialeto;
    const char* menu;    // a top-level item of the main menu, or "" for the toolbar
};

class PercursoMenu : public ::testing::TestWithParam<CasoPercurso> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(estacao.Abre(GetParam().dialeto));
        tela = estacao.tela.get();
        principal = estacao.principal;
        tela->CancelUnscripted = true;
        // a modal window takes the loop until it closes: the walk notes it and closes it
        fechaModais.setInterval(30);
        QObject::connect(&fechaModais, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                abertas << m->windowTitle();
                m->close();
            }
        });
        fechaModais.start();
        tela->Clear();
    }
    void TearDown() override
    {
        fechaModais.stop();
        FechaJanelasNovas(QSet<QWidget*>{});
        estacao.Fecha();
    }

    void FechaJanelasNovas(const QSet<QWidget*>& antes)
    {
        for (QWidget* w : JanelasVisiveis())
            if (!antes.contains(w) && w != fmPrincipal) {
                abertas << w->windowTitle();
                QPointer<QWidget> p(w);
                ui::Guard([&] { w->close(); });
                if (p && p->isVisible())
                    p->hide();
            }
        QCoreApplication::processEvents();
    }

    // Clicks one item or button and answers what a person sees of it ("" when nothing), listing the faults.
    void Clica(const QString& nome, const QString& rotulo, const std::function<bool()>& clicar)
    {
        if (Em(kFimDaSessao, nome))
            return;
        const QSet<QWidget*> antes = JanelasVisiveis();
        const int historico = tela->History().size();
        abertas.clear();
        bool rodou = false;
        ui::Guard([&] { rodou = clicar(); });
        QCoreApplication::processEvents();
        FechaJanelasNovas(antes);
        const QList<ui::Shown> vistos = tela->History().mid(historico);
        for (const ui::Shown& s : vistos)
            if (TextoDeFalha(s.text) || TextoDeFalha(s.title))
                falhas << rotulo + ": \"" + s.text + "\"";
        if (rodou && vistos.isEmpty() && abertas.isEmpty() && !Em(kNaJanelaPrincipal, nome))
            falhas << rotulo + ": nada aparece";
        ++clicados;
    }

    EstacaoNova estacao;
    ui::ScriptedInteraction* tela = nullptr;
    TfmPrincipal* principal = nullptr;
    QTimer fechaModais;
    QStringList abertas, falhas;
    int clicados = 0;
};

TEST_P(PercursoMenu, CadaItemMostraAlgoSemErroDoBanco)
{
    TMenuModelo& menu = principal->Menu;
    const QString raiz = QString::fromLatin1(GetParam().menu);
    if (raiz.isEmpty()) {
        for (TMenuModelo::Botao* b : menu.Botoes())
            if (b->Visivel && b->Habilitado) {
                const QString nome = b->Nome;
                Clica(nome, nome + " (" + b->Caption + ")", [&menu, nome] { return menu.ExecutarBotao(nome); });
            }
    } else {
        std::function<void(const QString&)> percorre = [&](const QString& pai) {
            for (TMenuModelo::Item* i : menu.Filhos(pai)) {
                if (!i->Visivel || i->Recusado || i->Retirado || !menu.Alcancavel(i->Nome))
                    continue;
                // a caption "-" is drawn as a separator and runs nothing
                if (i->Caption == "-") {
                    EXPECT_FALSE(static_cast<bool>(i->OnClick)) << i->Nome.toStdString() << " is a separator that runs";
                    continue;
                }
                if (!i->OnClick) {
                    percorre(i->Nome);
                    continue;
                }
                const QString nome = i->Nome;
                Clica(nome, nome + " (" + LegendaSemAtalho(i->Caption) + ")", [&menu, nome] { return menu.Executar(nome); });
            }
        };
        percorre(raiz);
    }
    EXPECT_GT(clicados, 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " de " << clicados << ":\n" << falhas.join("\n").toStdString();
}

std::vector<CasoPercurso> Casos()
{
    std::vector<CasoPercurso> r;
    for (int d : {3, 1}) {
        r.push_back({d, ""});
        for (const ItemMenuPrincipal& i : TabelaMenuPrincipal())
            if (!*i.pai && i.comando.tipo == TipoComando::Submenu && QString::fromUtf8(i.caption) != "-" && !i.oculto)
                r.push_back({d, i.nome});
    }
    return r;
}

INSTANTIATE_TEST_SUITE_P(Menus, PercursoMenu, ::testing::ValuesIn(Casos()), [](const auto& i) {
    return std::string(*i.param.menu ? i.param.menu : "Barra") + "_d" + std::to_string(i.param.dialeto);
});

} // namespace
