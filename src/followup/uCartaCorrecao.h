#pragma once
// The correction letters (AUGC39CI): the partner, the document corrected, the 36 correction items and the
// text; a paper letter for a document on paper, or an electronic correction event (CC-e) handed to Mor3Nfe70.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include <QWidget>

namespace Ui { class fmCartaCorrecao; }
class QCheckBox;

// One correction item: its two-digit code, the window's caption and the paper letter's text (UTF-8).
struct ItemCorrecao {
    const char* codigo;
    const char* legenda;
    const char* textoCarta;
};
const std::vector<ItemCorrecao>& ItensCorrecao();
// The most codes CICODIGOCORRECAO (100 characters) holds.
constexpr int maximoItensCorrecao = 33;

class TfmCartaCorrecao final : public ui::Form {
public:
    explicit TfmCartaCorrecao(QWidget* parent = nullptr);
    ~TfmCartaCorrecao() override;

    db::Query quCartaCorrecao, quNFChave;

    void CarregaCartaCorrecao(int numero);     // 0: every letter of kind other than "T"
    void CarregaCorrecao(const QString& codigos);
    QString SalvarCorrecao() const;             // "NN;" per checked box, in code order
    bool CCAutorizada(int numero);
    QString MontaChave();
    void CarregaNFChave(const QString& chave);
    // A letter on an NF-e series under CCE "S".
    bool Eletronica();

    void bbNovoClick();
    void btnProcessarClick();
    void btnImprimirClick();
    void btnEmailClick();
    void sbPesqClienteClick();
    void btnImportarClick();
    void sbAnteriorProximoClick(int passo);
    void sbPesqCartaClick();

    QCheckBox* Caixa(int indice) const;   // 0 .. 35
    std::unique_ptr<Ui::fmCartaCorrecao> ui_;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void EmEdicao();
    void MostraParceiro();
    void quCartaCorrecaoBeforePost(db::DataSet& ds);
    bool listas_ = true;   // the partner lists bound (CLMOSTRALISTA other than "N")
    std::unique_ptr<db::UpdateSQL> atualizacao_;
};
extern TfmCartaCorrecao* fmCartaCorrecao;
