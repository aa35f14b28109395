#pragma once
// The settlement of receivables ("Pcr28 - Acerto de Contas a Receber"): a customer's instalments found and
// gathered into a selection, then merged into one new title or a new set of instalments.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace Ui { class TfmReceberAcerto; }

// The key of a receivable instalment.
struct TituloAcerto {
    QString documento, cliente, filial;
    int sequencia = 0;
    bool operator==(const TituloAcerto& o) const
    {
        return documento == o.documento && cliente == o.cliente && filial == o.filial && sequencia == o.sequencia;
    }
};

// The selection's totals (the last recomputation).
extern double rValTotSel, rValPagSel, rValDesSel, rValDevSel, rValJurSel;

// The options of the merge, as the window's "Outras Opções" and "Tabela Vencimento" hold them.
struct OpcoesReuniao {
    bool tabelaVencimento = false;
    bool apagarVendedor = false;
    bool situacaoProvisao = false;
};

// The condition that picks the given keys out of a table whose key columns are `documento`, `cliente`, `filial`
// and `sequencia` (column names with their alias). The keys travel as one bound text and the customers as bound
// values (`VinculaChavesAcerto`), so the statement keeps its size however many titles are selected.
struct ColunasChave {
    QString documento, cliente, filial, sequencia;
};
QString CondicaoChavesAcerto(const ColunasChave& colunas, const std::vector<TituloAcerto>& chaves);
void VinculaChavesAcerto(db::Query& q, const std::vector<TituloAcerto>& chaves);
// The selection's statement (matching no row when there are no keys), its parameters bound by `VinculaChavesAcerto`.
QString SelecaoAcerto(const std::vector<TituloAcerto>& chaves);
// Merges the instalments into a new title (or the instalments of a due-date table) as one unit; `documentos`
// is the count the totals panel shows. The new "document/sequence", or empty when nothing was merged.
// `iniciada` tells the caller the prompts were answered (the merge ran, well or not).
QString ReuneContasReceber(const std::vector<TituloAcerto>& chaves, int documentos, const OpcoesReuniao& opcoes,
                           bool* iniciada = nullptr);

class TfmReceberAcerto final : public ui::Form {
public:
    explicit TfmReceberAcerto(QWidget* parent = nullptr);
    ~TfmReceberAcerto() override;

    db::Query quPesquisa, quSelecao;
    db::MemTable cdsProvisao;

    // Sequence -1: every instalment of the document; -2: the customer's provision titles; else one instalment.
    void AdicionaDocumento(const QString& documento, const QString& cliente, const QString& filial, int sequencia);
    void CRAcertoAtualizaTotal();
    const std::vector<TituloAcerto>& Selecionados() const { return selecao_; }
    int DocumentosSelecionados() const;
    void bbPesquisarClick();
    void bbNovoClick();
    void bbReunirClick();
    void bbImprimirClick();
    // Double click on a found title (added) and on a selected one (removed).
    void AdicionaEncontrado();
    void RemoveSelecionado();
    // The filters the other subsystems preset.
    void SetSituacao(const QString& texto);
    void SetSituacaoProvisao(const QString& texto);
    void SetClientes(const QString& de, const QString& ate);
    void SetEmissao(const QDate& de, const QDate& ate);
    QString Total(const QString& rotulo) const;   // "laTotDocumentos", "laTotValor", …

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void ReabreSelecao();
    std::vector<TituloAcerto> selecao_;
    std::unique_ptr<Ui::TfmReceberAcerto> ui_;
};
extern TfmReceberAcerto* fmReceberAcerto;

// The order and quotation flow: the window on the new document's instalments and the customer's provisions.
void AbreAcertoDocumento(const QString& documento, const QString& cliente, const QString& filial);
// The invoice flow: the customer's open titles issued in the period, searched.
void AbreAcertoNotaFiscal(const QString& cliente, const QDate& de, const QDate& ate);
