#pragma once
// " Formatação de Texto " (fmProdutoFormatar): the commercial text or the technical sheet
// ("Especificação Técnica") of a product for the web shop, edited with bold, italic, underline and alignment
// and saved at once as plain text, HTML and RTF. Modeless; the save is bound to the product that was loaded.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoFormatar; }
class QTextEdit;

class TfmProdutoFormatar final : public ui::Form {
public:
    explicit TfmProdutoFormatar(QWidget* parent = nullptr);
    ~TfmProdutoFormatar() override;

    QTextEdit& Editor();
    void Carrega();                  // the current product's text into the editor
    bool TextoSelecionado() const;
    void Estilo(int botao);          // 0 bold, 1 italic, 2 underline, after the button's new state
    void Alinha(Qt::Alignment a);
    void bbSalvarClick();
    QString RetornaHtmkRichEdit() const;   // the body's content, without header or footer lines
    QString TextoSimples() const;          // the lines joined by "," with the quoting rule
    QString GetRTF() const;

private:
    std::unique_ptr<Ui::TfmProdutoFormatar> ui_;
    QString produto_;                // the product whose text was loaded
};
extern TfmProdutoFormatar* fmProdutoFormatar;
// The column being edited and its two formatted copies.
extern QString sCampoFormatacao, sCampoFormatacaoRTF, sCampoFormatacaoHTML;

// Opens the text of the plain-text column (PRSITETEXTOCOMERCIAL or PRSITEESPECIFICAOTECNICA) of the current
// product: in the outside editor the setting "Produto/EditorHtml" names (program and arguments), or in the
// window. Another column: "Campo não configurado !" and the window is released.
void AbrirFormatacaoTextoProduto(const QString& coluna);
