#pragma once
// Chooses a row of the generic search window when it shows, by the text of a column, and confirms it as a
// user's double click does; a window without that row is closed (the search answers nothing).
#include "platform/db/DataSet.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <gtest/gtest.h>

class EscolhaNaPesquisa {
public:
    EscolhaNaPesquisa(const QString& coluna, const QString& valor) : coluna_(coluna), valor_(valor)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || janela->objectName() != "fmPesquisaGeral")
                return;
            timer_.stop();
            try {
                if (auto* b = janela->findChild<QPushButton*>("bbPesquisa"))
                    b->click();
                auto* grade = janela->findChild<ui::DBGrid*>("dbgdPesquisaGeral");
                if (grade && grade->DataSet() && grade->DataSet()->Locate(coluna_, valor_) && grade->OnDblClick) {
                    escolhido_ = true;
                    grade->OnDblClick();
                    return;
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            janela->close();
        });
        timer_.start();
    }
    bool Escolhido() const { return escolhido_; }

private:
    QString coluna_, valor_;
    QTimer timer_;
    bool escolhido_ = false;
};
