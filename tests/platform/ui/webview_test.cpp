// The page view takes only web addresses. Where the embedded engine runs it shows the page itself (served here on
// loopback), reads its text and captures it as a picture; where it cannot, the address goes to whoever opens pages,
// with a trace.
#include "platform/net/TestServer.h"
#include "platform/ui/WebView.h"
#include "support/NavegadorGravado.h"
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(WebView, SoEnderecosHttpEHttps)
{
    // Collects the addresses that would be opened, so no real browser starts.
    teste::NavegadorGravado g;
    ui::WebView v;
    QStringList completos;
    v.OnNavigateComplete = [&](const QString& a) { completos << a; };
    struct Caso { const char* endereco; bool aceito; };
    const Caso casos[] = {
        {"https://www.serasa.com.br/consulta", true}, {"http://127.0.0.1:8080/a?b=1", true},
        {"HTTPS://EXEMPLO.COM", true},           {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},          {"ftp://exemplo.com", false},
        {"", false},                             {"www.exemplo.com", false},
        {"http://", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(v.Navigate(c.endereco), c.aceito) << c.endereco;
    // The accepted addresses arrive in order and unchanged, capitals included.
    EXPECT_EQ(g.abertos, (QStringList{"https://www.serasa.com.br/consulta", "http://127.0.0.1:8080/a?b=1",
                                      "HTTPS://EXEMPLO.COM"}));
    // Completion is reported for an address handed to the opener too, and not for a refused one.
    EXPECT_EQ(completos, g.abertos);
    EXPECT_EQ(v.LocationURL(), "HTTPS://EXEMPLO.COM");   // a refused address leaves the last one
    EXPECT_FALSE(v.Embedded());
}

class WebViewEmbutido : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but TearDown still runs.
        if (!ui::WebView::EngineBuiltIn())
            GTEST_SKIP() << "built without Qt WebEngine (scripts/setup installs qt6-webengine-dev)";
        QString motivo;
        // An engine that is built in but cannot run is a failure, not a skip, and the reason is
        // shown.
        ASSERT_TRUE(ui::WebView::EngineAvailable(&motivo)) << motivo.toStdString();
        ASSERT_GT(servidor.Port(), 0);
        // Opener gives a reference to one function shared by all views, so the earlier one is kept
        // for TearDown to put back.
        anterior = ui::WebView::Opener();
        // The replacement holds this fixture's pointer and must not stay installed after it;
        // returning true tells the view that the address was opened.
        ui::WebView::Opener() = [this](const QString& a) {
            abertos << a;
            return true;
        };
        tracoAnterior = ui::SetWebTraceHandler([this](const QString& l) { traco << l; });
    }
    void TearDown() override
    {
        // After a skip nothing was saved, and putting back an empty function would take the opener
        // away from later tests.
        if (anterior)
            ui::WebView::Opener() = anterior;
        ui::SetWebTraceHandler(tracoAnterior);
    }
    static QColor Cor(const QImage& i, int x, int y) { return i.pixelColor(x, y); }
    // Each channel may differ by up to 15, which absorbs small rendering differences: a blue of
    // 245 still counts as 255, one of 239 does not.
    static bool Perto(const QColor& a, const QColor& b)
    {
        return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 && std::abs(a.blue() - b.blue()) < 16;
    }
    TestServer servidor{{"http"}};
    QStringList abertos, traco;
    std::function<bool(const QString&)> anterior;
    std::function<void(const QString&)> tracoAnterior;
};

TEST_F(WebViewEmbutido, MostraAPaginaLeSeuTextoECapturaSuaImagem)
{
    ui::WebView v;
    // The view is much smaller than the page, so the captures below cannot be just its visible
    // part.
    v.resize(800, 600);
    QStringList completos;
    v.OnNavigateComplete = [&](const QString& a) { completos << a; };
    ASSERT_TRUE(v.Navigate(servidor.Url("/pagina")));
    EXPECT_TRUE(v.Embedded());
    // Navigate returns before the page has loaded, so the text and pictures are read only after
    // this wait.
    ASSERT_TRUE(v.WaitLoaded()) << traco.join("\n").toStdString();
    EXPECT_EQ(completos, QStringList{servidor.Url("/pagina")});
    EXPECT_TRUE(abertos.isEmpty()) << "the page shows in the view, not in the user's browser";
    EXPECT_TRUE(v.PageText().contains(QString::fromUtf8("Atenção: página de consulta")));

    // the whole page at 1024 wide, even from a hidden window; then a given size
    const QImage inteira = v.Capture(0, 1024);
    ASSERT_FALSE(inteira.isNull());
    EXPECT_EQ(inteira.width(), 1024);
    // More than the 600 of the view, so the picture holds more than the visible part.
    EXPECT_GT(inteira.height(), 1600);
    EXPECT_TRUE(Perto(Cor(inteira, 10, 10), Qt::blue));
    EXPECT_TRUE(Perto(Cor(inteira, 500, 10), Qt::white));
    // The green strip lies at the very end of the page, so finding it shows that the picture
    // reaches the bottom.
    EXPECT_TRUE(Perto(Cor(inteira, 500, inteira.height() - 10), QColor(0, 0xc0, 0)));
    const QImage parte = v.Capture(300, 500);
    // QSize takes the width first, the reverse of Capture.
    EXPECT_EQ(parte.size(), QSize(500, 300));
    EXPECT_TRUE(Perto(Cor(parte, 10, 10), Qt::blue));
    EXPECT_TRUE(Perto(Cor(parte, 400, 250), Qt::white));
    // the view goes on showing the page
    EXPECT_TRUE(v.Embedded());
    // This text closes the page, so the captures left the whole of it loaded.
    EXPECT_TRUE(v.PageText().contains("fim da página"));
}

TEST_F(WebViewEmbutido, SemOProcessoDoNavegadorVaiParaONavegadorDoUsuario)
{
    // An unset variable reads as empty, which decides below whether to unset it or put its value
    // back.
    const QByteArray antes = qgetenv("QTWEBENGINEPROCESS_PATH");
    // The path leads to no file, so the engine cannot start. It must be set before Navigate, which
    // then turns to the opener and still reports success.
    qputenv("QTWEBENGINEPROCESS_PATH", "/nao/existe/QtWebEngineProcess");
    ui::WebView v;
    EXPECT_TRUE(v.Navigate(servidor.Url("/pagina")));
    // Restored before the checks, so a failing one cannot leave the wrong path to later tests.
    if (antes.isEmpty())
        qunsetenv("QTWEBENGINEPROCESS_PATH");
    else
        qputenv("QTWEBENGINEPROCESS_PATH", antes);
    EXPECT_FALSE(v.Embedded());
    EXPECT_EQ(abertos, QStringList{servidor.Url("/pagina")});
    // With no embedded page there is nothing to draw, and the picture is null.
    EXPECT_TRUE(v.Capture(0, 1024).isNull());
    // The switch to the user's browser leaves exactly one such line in the trace.
    EXPECT_EQ(traco.filter(QString::fromUtf8("Navegador embutido indisponível")).size(), 1) << traco.join("\n").toStdString();
}

} // namespace
