#pragma once
// "Sincronia da Contagem com Estoque Atual" (fmProdutoContagemBalanco): a stock count set against the stock on
// record, its value figures, and the balance document ("AC") that makes the counted quantities the stock.
#include "platform/ui/Form.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace Ui { class TfmProdutoContagemBalanco; }
class QCheckBox;
class QLabel;

// The figures of a computed count.
struct EstatisticaContagem {
    int cadastrados = 0, contados = 0;
    double somaContada = 0, somaEstoque = 0;
    double custoAtual = 0, custoContado = 0, vendaContada = 0;
};
// The nine figures as the window and the print show them: caption and text, in order.
std::vector<std::pair<QString, QString>> FigurasContagem(const EstatisticaContagem& e);

// Opens on `lista` the products of the count (simple mode: the count's items, counted = count 3; composed
// mode: each product's latest count row of any count), one product when given, and sums them.
EstatisticaContagem CalculaContagem(db::Query& lista, int contagem, const QString& produto = {});
// Writes the balance document of the listed rows as one unit and marks the count "FINALIZADO": per row the
// counted item, and for a row with a stock location a second item without location holding the branch's
// position. Answers the document number; a failure undoes everything and reaches the caller.
QString GravaBalancoContagem(db::Query& lista, int contagem);
// The refusals before a count is synchronised (not validated in simple mode, already balanced, the balance
// password), each a notice and the abort.
void VerificaSincroniaContagem(int contagem);

class TfmProdutoContagemBalanco final : public ui::Form {
public:
    explicit TfmProdutoContagemBalanco(QWidget* parent = nullptr);
    ~TfmProdutoContagemBalanco() override;

    db::Query& Lista();
    int Contagem() const { return contagem_; }
    QString Figura(int n) const;            // the text of the n-th figure
    QCheckBox& ApenasInventario();

    void CalcularContagemBalanco(int contagem, bool umProduto);
    void EmitirBalancoProdutoContado();
    void EmitirRelatorioSincronia();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    QList<QLabel*> Figuras() const;
    std::unique_ptr<Ui::TfmProdutoContagemBalanco> ui_;
    int contagem_ = 0;                     // the count the list was computed for
};
extern TfmProdutoContagemBalanco* fmProdutoContagemBalanco;

// The synchronisation of a count from the count window: the refusals, then the window computed for the count
// (an open one is only brought up).
void AbreSincroniaContagem(int contagem, bool umProduto);
