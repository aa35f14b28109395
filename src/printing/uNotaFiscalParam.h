#pragma once
// The invoice layout editor: one control per layout line, the four document kinds, the layout's printer and
// font; opened modally by the invoicing window's configuration button.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace Ui { class TfmNotaFiscalParam; }
class QKeyEvent;
class QWidget;
class TEletronicosNotaFiscal;

class TfmNotaFiscalParam final : public ui::Form {
public:
    explicit TfmNotaFiscalParam(QWidget* parent = nullptr);
    ~TfmNotaFiscalParam() override;

    // Lines 0 to 370 into their controls; a failure (missing or short file, a value of the wrong kind) is
    // reported without a message and leaves the lines before it loaded.
    void CarregaArquivo(const QString& caminho);
    // The 371 lines from the controls, written whole; a failure is told to the user.
    void GravaConfiguracao(const QString& caminho);

    // The font dialog, preset with the name and size; false when cancelled. Tests put their answer here.
    static std::function<bool(QString& nome, int& tamanho)> DialogoFonte;

    QWidget* Controle(int linha) const { return linha >= 0 && linha < int(controles_.size()) ? controles_[linha] : nullptr; }
    const QString& Impressora() const { return impressora_; }
    // The file of the kind shown (output document of the station's branch, entry, receipt, series 3).
    QString ArquivoDoTipo() const;

    void btOutraNFClick();
    void bbOKClick();
    void bbCancelClick();
    void bbImpressoraClick();
    void bbFontesClick();
    void bbPesqClick();
    void sbSrvCodOpClick();
    // The NF-e, GNRE and NFS-e tabs.
    TEletronicosNotaFiscal& Eletronicos() { return *eletronicos_; }

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void MostraTipo(int tipo);

    std::unique_ptr<Ui::TfmNotaFiscalParam> ui_;
    std::unique_ptr<TEletronicosNotaFiscal> eletronicos_;
    std::vector<QWidget*> controles_;
    QString impressora_;
    int tipo_ = 0;
    bool carregado_ = false;
};

extern TfmNotaFiscalParam* fmNotaFiscalParam;

// Creates the editor, shows it modally and destroys it (the invoicing window's "C&onfigurações").
void AbrirConfiguracaoNotaFiscal();
