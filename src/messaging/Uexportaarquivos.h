#pragma once
// The accounting export window "Exportação de Arquivos": the five files of the fiscal-books system "Data
// Cempro - Win Livros" (documents, partners and items of a period, from the stock documents or the fiscal
// books) and the six files of the accounting system "Phoenix" (company, chart of accounts, histories, balances,
// forecast and realised cash movements). Every file is Windows-1252 with CR LF after every line.
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmExportaArquivos; }

class TfmExportaArquivos final : public ui::Form {
public:
    explicit TfmExportaArquivos(QWidget* parent = nullptr);
    ~TfmExportaArquivos() override;

    // ---- "Data Cempro"
    void btnExpTXTClick();
    void ExportaDocumentosEntradas_DATACEMPRO();
    void ExportaDocumentosEntradasFaturamento_DATACEMPRO();
    void ExportaDocumentosEntradasLivros_DATACEMPRO();
    void ExportaDocumentosSaidas_DATACEMPRO();
    void ExportaDocumentosSaidasFaturamento_DATACEMPRO();
    void ExportaDocumentosSaidasLivros_DATACEMPRO();
    void ExportaFornecedores_DATACEMPRO();
    void ExportaFornecedoresFaturamento_DATACEMPRO();
    void ExportaFornecedoresLivros_DATACEMPRO();
    void ExportaClientes_DATACEMPRO();
    void ExportaClientesFaturamento_DATACEMPRO();
    void ExportaClientesLivros_DATACEMPRO();
    void ExportaItens_DATACEMPRO();
    void ExportaItensFaturamento_DATACEMPRO();
    void ExportaItensLivros_DATACEMPRO();

    // ---- "Phoenix"
    db::Query quPesquisa;   // the cash movements of the period: TP_LANC "R" realised, "P" forecast
    // Rebuilds and opens the movements (dates as the date fields show them; an empty one adds no bound).
    void PesquisarCXMovimentoExpArq(const QString& dataInicial, const QString& dataFinal, const QString& contaInicial,
                                    const QString& contaFinal, const QString& naoLido, const QString& filial);
    void btPesquisarClick();
    void btGerarArquivosClick();
    void ExportaCadEmpresa_PHOENIX();
    void ExportaPlanoContas_PHOENIX();
    void ExportaHistoricos_PHOENIX();
    void ExportaSaldos_PHOENIX();
    void ImportarCxMovimentoExpArqPrevisao();
    void ImportarCxMovimentoExpArq();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    bool Livros() const;
    QDate Inicio() const;
    QDate Fim() const;
    QString PastaDataCempro() const;
    QString PastaPhoenix() const;
    QString NomePhoenix(const QString& nome) const;
    bool ComSeparador() const;
    void ImportarMovimento(const QString& tipo, const QString& arquivo);

    std::unique_ptr<Ui::TfmExportaArquivos> ui_;
    int cancelados_ = 0;    // cancelled or denied documents the run exported
};
extern TfmExportaArquivos* fmExportaArquivos;
