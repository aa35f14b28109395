#pragma once
// The IBGE municipality codes ("Cidades"): AUGC16RCIM with its state, opened modally from the city register.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class TfmIbgeCidade; }
namespace db { class Query; }

class TfmIbgeCidade final : public ui::Form {
public:
    explicit TfmIbgeCidade(QWidget* parent = nullptr);
    ~TfmIbgeCidade() override;
    db::Query& quCidades();
    db::Query& quEstados();
    void sbAnteriorProximoClick(bool proximo);   // wraps around at either end
    void sbPesquisarClick();

protected:
    void FormShow() override;

private:
    struct Impl;
    void Estado();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmIbgeCidade> ui_;
};
extern TfmIbgeCidade* fmIbgeCidade;

// Shows the window modally on the municipality (exact code) and frees it.
void MostrarIbgeCidade(int municipio);
