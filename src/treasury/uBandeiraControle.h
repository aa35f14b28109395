#pragma once
// The card receivables control by brand ("Controle de Bandeiras"): lists the card rows of the receivables,
// totals and exports them, settles them (with or without cash entries), undoes settlements and prints them.
#include "treasury/uBandeiraBaixa.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class TfmBandeiraControle; }
namespace ui { class DBGrid; }

class TfmBandeiraControle final : public ui::Form {
public:
    explicit TfmBandeiraControle(QWidget* parent = nullptr);
    ~TfmBandeiraControle() override;

    bandeira::FiltroBandeira Filtro() const;
    void Pesquisar();
    // The buttons: confirmed, the operation, then the search again.
    void bbBaixarClick();
    void bbCaixaBaixaClick();
    void bbDesfazerClick();
    void Baixar(bool comCaixa);
    void Desfazer();
    void Relatorio();
    QString SubTitulo() const;
    void TotalSelecionado();
    void ExportaExcel();
    void PesquisaLista(const QString& caixa);   // "Filial", "Bandeira", "CCusto", "TipoPag"

    db::Query quConsulta;
    db::UpdateSQL usConsulta;
    ui::DBGrid& Grade();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmBandeiraControle> ui_;
};
extern TfmBandeiraControle* fmBandeiraControle;
