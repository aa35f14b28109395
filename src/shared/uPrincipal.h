#pragma once
// The main window. Until its menus are built it is a plain window titled with the system's name.
#include <QMainWindow>

class TfmPrincipal : public QMainWindow {
public:
    explicit TfmPrincipal(QWidget* parent = nullptr);
    ~TfmPrincipal() override;
};
extern TfmPrincipal* fmPrincipal;

// Creates fmPrincipal when missing.
TfmPrincipal* CriarFmPrincipal();
