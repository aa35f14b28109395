#pragma once
// The cost centre register ("Viz19 - Cadastro de Centros de Custo") over AUGC19CC, and the change of a cost
// centre's code in every table that carries it.
#include "platform/ui/Form.h"
#include <QEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmCentroCusto; }

class TfmCentroCusto final : public ui::Form {
public:
    explicit TfmCentroCusto(QWidget* parent = nullptr);
    ~TfmCentroCusto() override;

    void sbProxCodClick();          // also "&Novo"
    void sbAnteriorProximoClick(bool proximo);
    void bbSalvarClick();
    void sbPesquisaClick();
    void sbPesquisaCidadeClick();
    void sbPesquisaCEPClick();
    void laCodigoClick();           // the code change
    void bbRelatorioClick();
    void FormActivate();
    void FormDeactivate();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    struct Impl;
    void EstadoMudou();
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmCentroCusto> ui_;
};
extern TfmCentroCusto* fmCentroCusto;

// The tables whose CCCODIGO names a cost centre, the cost centre's own first.
extern const char* const kTabelasCentroCusto[13];

// Rewrites the cost centre code antigo as the typed answer in every table, as one unit: all or nothing.
// Refuses (the message shown, nothing written) an answer that is not a whole number of at least 1, or the
// code of another cost centre; a rewrite refused by the database undoes the others and shows
// "Não foi possível efetuar a troca do Código do Centro de Custo!".
void TrocaCodigoCentroCusto(int antigo, const QString& resposta);
