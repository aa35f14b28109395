#pragma once
// "Notas do Romaneio" (fmNotasRomaneio): the exit documents searched by period, number, series, operation,
// customer, branch and carrier, picked in order and sent as notes of the current manifest.
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace Ui { class TfmNotasRomaneio; }
namespace ui { class DBGrid; }
class QCheckBox;
class QComboBox;
class QLineEdit;

// The documents picked since the register or the selection was last shown.
extern int iOrdenacao;

// What the documents search narrows by; empty texts narrow nothing.
struct FiltroNotasRomaneio {
    QDate de, ate;
    QString documento, onde = "Contendo";   // "Começando com", "Contendo", "Terminando com"
    QString serie, operacao, cliente;       // operation description and customer name, compared equal
    QString filial = "01", transportador;
    bool ocultarCancelados = true, ocultarEntregues = true;
    QString ordem = "Documento";            // "Documento", "Série", "Operação", "Cliente", "Data"
};
// The statement of the documents search with every value as a parameter, and the values by name.
QString SQLNotasRomaneio(const FiltroNotasRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores);
// Reopens the data module's documents list (quNotas) on the filter.
void ConsultaNotasRomaneio(const FiltroNotasRomaneio& f);
// Adds the current document of quNotas to the selection with the next ordering number; the same document
// twice: "Essa nota já foi selecionada neste romaneio. " and the abort.
void SelecionaNotaRomaneio();
// Sends the selection to the current manifest (created when missing): one note per row in order, committed,
// then each seller's notice; "Selecione as Notas para gerar o Romaneio. " for an empty selection.
void EnviaNotasRomaneio();

class TfmNotasRomaneio final : public ui::Form {
public:
    explicit TfmNotasRomaneio(QWidget* parent = nullptr);
    ~TfmNotasRomaneio() override;

    QLineEdit& DataInicial();
    QLineEdit& DataFinal();
    QLineEdit& Documento();
    QComboBox& Onde();
    QLineEdit& Serie();
    QLineEdit& Operacao();
    QLineEdit& Cliente();
    QLineEdit& Filial();
    QLineEdit& Transportador();
    QCheckBox& OcultarCancelados();
    QCheckBox& OcultarEntregues();
    QComboBox& Ordenar();
    ui::DBGrid& Notas();
    ui::DBGrid& Selecionadas();

    FiltroNotasRomaneio Filtro() const;
    void bbOKClick();
    void dbgdNotasDblClick();
    void DeletarRegistro();
    void bbLimparClick();
    void bbEnviarClick();
    void sbOperacaoClick();
    void sbClienteClick();
    void sbTransportadorClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmNotasRomaneio> ui_;
};
extern TfmNotasRomaneio* fmNotasRomaneio;
