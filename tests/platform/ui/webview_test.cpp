// The page view takes only web addresses and hands them to whoever opens pages; never the network here.
#include "platform/ui/WebView.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

namespace {

struct Gravador {
    QStringList abertos;
    std::function<bool(const QString&)> anterior = ui::WebView::Opener();
    Gravador()
    {
        ui::WebView::Opener() = [this](const QString& a) {
            abertos << a;
            return true;
        };
    }
    ~Gravador() { ui::WebView::Opener() = anterior; }
};

TEST(WebView, SoEnderecosHttpEHttps)
{
    Gravador g;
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
    EXPECT_EQ(g.abertos, (QStringList{"https://www.serasa.com.br/consulta", "http://127.0.0.1:8080/a?b=1",
                                      "HTTPS://EXEMPLO.COM"}));
    EXPECT_EQ(completos, g.abertos);
    EXPECT_EQ(v.LocationURL(), "HTTPS://EXEMPLO.COM");   // a refused address leaves the last one
}

} // namespace
