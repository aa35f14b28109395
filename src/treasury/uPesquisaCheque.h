#pragma once
// The cheque search ("Pesquisa Cheques"): finds cheques by bank, number, issuer, kind, situation and due
// date, and marks the selected ones as paid (F2).
#include "treasury/uFiltrosTesouraria.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui { class TfmPesquisaCheque; }
namespace ui { class DBGrid; }

struct FiltroCheque {
    QString banco, cheque, nome, tipo, situacao;   // kind and situation: the item text
    QDate vencimentoInicial, vencimentoFinal;
    int onde = 1;                                  // 0 "Começando com", 1 "Contendo", 2 "Terminando com"
    int ordem = 0;
    QString campoLivre;                            // a column of ARQCHE01, or empty
    db::FieldType tipoCampoLivre = db::FieldType::ftString;
    QString valorLivre;
};
struct PesquisaCheque {
    QString sql, sqlConta;
    tesouraria::ValoresSQL valores;
};
PesquisaCheque MontaPesquisaCheque(const FiltroCheque& f);

class TfmPesquisaCheque final : public ui::Form {
public:
    explicit TfmPesquisaCheque(QWidget* parent = nullptr);
    ~TfmPesquisaCheque() override;

    FiltroCheque Filtro() const;
    // The seven texts of the search; the count text.
    QString Pesquisar(const QString& banco, const QString& cheque, const QString& nome, const QString& tipo,
                      const QString& situacao, const QString& vencimentoInicial, const QString& vencimentoFinal);
    QString Pesquisar(const FiltroCheque& f);
    void bbOkClick();
    // F2: the selected cheques "P", row by row.
    void ChequePagarSelecaoCorrente();

    db::Query quConsulta;
    db::Query quAux;
    ui::DBGrid& Grade();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TfmPesquisaCheque> ui_;
    QStringList camposLivres_;
    QList<db::FieldType> tiposLivres_;
    bool totalMostrado_ = false;
};
extern TfmPesquisaCheque* fmPesquisaCheque;

// The chosen cheque's bank, agency, number and sequence; true on OK.
bool SelecionaCheque(QString& banco, QString& agencia, QString& numero, int& sequencia);
