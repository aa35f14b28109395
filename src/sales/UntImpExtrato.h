#pragma once
// The quick print of an order or quotation: plain text lines, 47 columns wide, sent raw to a receipt or
// dot-matrix printer (double width by ESC "W1"/"W0"), and the delivery note on a second printer.
// The window only gathers the choices; ImprimeVendaRapida prints with no window open.
#include "platform/ui/Form.h"
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <QWidget>

namespace Ui { class TfmVendasImpressaoRapida; }
class QLineEdit;

// What the window's boxes hold when the user confirms.
struct OpcoesImpressaoRapida {
    QString numeroPedido;
    bool naoImprimirDadosEmpresa = true;     // ckNdoImpEmp
    bool imprimirOrcamento = true;           // ckImpOrc: the receipt
    bool imprimirParcela = false;            // ckImprimirParcela: the double-width form with instalments
    bool imprimirEntrega = false;            // ckImpEntrega: registered address, and the delivery note
    QString enderecoEntrega1, enderecoEntrega2, observacao1, observacao2;
    QDate dataEntrega;
    QString hora;                            // the time box's text ("hh:mm")
    QString pagamento;
    QString impressora;                      // the receipt's printer
    QDateTime agora;                         // the date and time printed (invalid: now)
};

// Reads `chave` of `secao` of an ini file into `resultado` (`padrao` when absent, "" when the file does not
// exist), or with `ler` false writes `resultado` there.
void Inis(const QString& secao, const QString& chave, const QString& padrao, QString& resultado, bool ler,
          const QString& arquivo);
// The text of `coluna` on the last row of "select coluna from tabela [where condicao] order by coluna", "0"
// when there is none. Column, table and condition are the calling code's; each "?" of the condition is bound
// to the next value.
QString RetField(const QString& coluna, const QString& tabela, const QString& condicao,
                 const QVariantList& valores = {});
// The edit's text (or `texto` without an edit) with `casas` decimals after a comma, extra decimals cut off;
// leading zeros dropped. The result goes back to the edit too.
QString FormatVal(QLineEdit* edit, const QString& texto, int casas);
// Blanks that put `direita` at the end of `largura` columns after `esquerda` (at least one), then `direita`.
QString AlignText(const QString& esquerda, const QString& direita, int largura);

// The receipt and the delivery note of the order, as lines (escape codes included, no line ends).
QStringList LinhasReciboVendaRapida(const OpcoesImpressaoRapida& opcoes);
QStringList LinhasEntregaVendaRapida(const OpcoesImpressaoRapida& opcoes);
// Lines as the printer gets them: Latin-1, each ended by CR LF.
QByteArray TextoImpressoraRapida(const QStringList& linhas);
// The printer list file of the window and the station file that names the receipt and delivery printers.
QString ArquivoImpressorasRapida();
QString ArquivoConfigImpressao();      // "" when no "config.ini" exists
// Prints the receipt (when asked) and the delivery note (when asked), each as one raw job; a device that
// cannot take a job aborts with its message, the jobs already sent stay sent.
void ImprimeVendaRapida(const OpcoesImpressaoRapida& opcoes);

class TfmVendasImpressaoRapida final : public ui::Form {
public:
    explicit TfmVendasImpressaoRapida(QWidget* parent = nullptr);
    ~TfmVendasImpressaoRapida() override;
    QString NumeroPedido;                  // set by the caller before showing
    OpcoesImpressaoRapida Opcoes() const;
    void sbConfirmarClick();

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    // Appends a printer name typed that the list lacks, and saves the list.
    void GuardaImpressora();
    std::unique_ptr<Ui::TfmVendasImpressaoRapida> ui_;
};
extern TfmVendasImpressaoRapida* fmVendasImpressaoRapida;
