// Picture maker: each layout of the prompt dialog saved as "ui-autorizacao-<layout>.png" in the build folder,
// with the list of its visible controls and their places beside it (".txt"), for a person to look at and
// to hold one version of the dialog against another.
#include "support/ApoioBusca.h"
#include "platform/os/os.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <functional>
#include <QIODevice>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// "name class x,y wxh" of every visible control with a name, in the window's coordinates, sorted.
QStringList Controles(QWidget* janela)
{
    QStringList r;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(janela) || w->objectName().startsWith("qt_"))
            continue;
        const QPoint p = w->mapTo(janela, QPoint(0, 0));
        r << QString("%1 %2 %3,%4 %5x%6")
                 .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                 .arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
    }
    std::sort(r.begin(), r.end());
    return r;
}

struct Layout {
    const char* nome;
    std::function<void()> pergunta;
    const char* fecha = "Cancelar"; // the period dialog has no Cancel button
};

TEST(Retratos, CadaLayoutDaJanelaDePerguntas)
{
    QTemporaryDir pasta;
    sCaminhoSistema = pasta.path() + "/";
    os::SetSettingsFolder(pasta.path());
    const QString saida = qEnvironmentVariable("MOR3_BUILD_DIR", pasta.path());
    QString s1, s2, s3;
    double valor = 12.5;
    int tipo = 1;
    QDate d1(2026, 12, 1), d2(2026, 12, 17);
    QTime hora(10, 30);
    const Layout layouts[] = {
        {"senha", [&] { SelecionaSenha("Liberação", "Informe a senha de liberação", s1); }},
        {"senha-destacada", [&] { SelecionaSenhaDestacado("Liberação", "Informe a senha", s1); }},
        {"valor-com-tipo", [&] { SelecionaValorNumericoComTipo("Desconto", "Informe o desconto", valor, tipo); }},
        {"data", [&] { SelecionaData("Emissão", "Informe a data", d1); }},
        {"hora", [&] { SelecionaHora("Entrega", "Informe a hora", hora); }},
        {"login", [&] { SelecionaLogin("Liberação", s1, s2); }},
        {"dois-textos", [&] { Seleciona2Texto("Dados", "Primeiro", "Segundo", s1, s2); }},
        {"tres-textos", [&] { Seleciona3Texto("Dados", "A", "B", "C", s1, s2, s3); }},
        {"periodo", [&] { SelecionaPeriodo("Emissão", d1, d2); }, "OK"},
    };
    for (const Layout& l : layouts) {
        QSize tamanho;
        QStringList controles;
        teste::Roteiro r;
        r.Depois([&](QWidget* d) {
            const QImage imagem = d->grab().toImage();
            tamanho = imagem.size();
            imagem.save(saida + "/ui-autorizacao-" + l.nome + ".png");
            controles = Controles(d);
            teste::Clica(d, l.fecha);
        });
        l.pergunta();
        EXPECT_EQ(r.Pendentes(), 0) << l.nome;
        EXPECT_FALSE(tamanho.isEmpty()) << l.nome;
        EXPECT_FALSE(controles.isEmpty()) << l.nome;
        QFile f(saida + "/ui-autorizacao-" + l.nome + ".txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((QString("%1x%2\n").arg(tamanho.width()).arg(tamanho.height()) + controles.join('\n') + '\n').toUtf8());
    }
}

} // namespace
