#pragma once
// The city register ("Cadastro de Cidades"): cities and regions of AUGC1601 with their IBGE codes, the
// representative's update of the customers of a city and the city's carriers.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmCidade; }

class TfmCidade final : public ui::Form {
public:
    explicit TfmCidade(QWidget* parent = nullptr);
    ~TfmCidade() override;

    void bbNovoClick();
    void bbSalvarClick();
    void sbAnteriorProximoClick(bool proximo);
    void bbRelatorioClick();
    void bbPesquisaDetalhadaClick();
    void bbAtualizarVendedorClick();
    void sbProxCodClick();
    void bbTransportadorasClick();
    void Pesquisar(const QString& botao);     // sbPesqRegiao, sbPesqRepresentante, sbPesqMantenedor
    void MunicipioClick();                    // the IBGE municipality window on the city's code
    void FormActivate();
    void FormDeactivate();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void EstadoMudou();
    void IBGEMudou();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmCidade> ui_;
};
extern TfmCidade* fmCidade;
