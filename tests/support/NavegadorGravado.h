#pragma once
// Web addresses handed to the user's browser are recorded instead of opened, and views show no page themselves
// (the addresses of these tests are not on this machine): for the tests of what a window navigates to.
#include "platform/ui/WebView.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace teste {

class NavegadorGravado {
public:
    NavegadorGravado()
        : opener_(std::exchange(ui::WebView::Opener(), [this](const QString& a) {
              abertos << a;
              return true;
          })),
          embutido_(std::exchange(ui::WebView::EmbeddedWanted(), false))
    {
    }
    ~NavegadorGravado()
    {
        ui::WebView::Opener() = opener_;
        ui::WebView::EmbeddedWanted() = embutido_;
    }
    NavegadorGravado(const NavegadorGravado&) = delete;
    NavegadorGravado& operator=(const NavegadorGravado&) = delete;
    QStringList abertos;

private:
    std::function<bool(const QString&)> opener_;
    bool embutido_;
};

} // namespace teste
