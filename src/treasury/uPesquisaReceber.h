#pragma once
// The receivable search ("Pesquisa Contas à Receber") and its pickers of one or several instalments.
#include "treasury/uPesquisaTitulo.h"
#include <QString>
#include <QStringList>
#include <QWidget>

class TfmPesquisaReceber final : public TfmPesquisaTitulo {
public:
    explicit TfmPesquisaReceber(QWidget* parent = nullptr);

    using TfmPesquisaTitulo::Pesquisar;
    // The ten texts of the search (the other filters as the window holds them); the count text.
    QString Pesquisar(const QString& documento, const QString& cliente, const QString& banco, const QString& vendedor,
                      const QString& situacao, const QString& observacao, const QString& vencimentoInicial,
                      const QString& vencimentoFinal, const QString& emissaoInicial, const QString& emissaoFinal);
    void laDocumentoClick();   // "Documento" → "Cheque" → "Chave Doc."
    void laObsClick();         // "Observação" → "Exceto Tipo(s)" → "Observação Adicional"
    void laFilialClick();      // "Filial" → "Filiais"

protected:
    PesquisaTitulo Monta(const FiltroTitulo& f) const override { return MontaPesquisaReceber(f); }
    QString Rotina() const override { return QStringLiteral("TfmPesquisaReceber.Pesquisar"); }
    QString TextoInspecao() const override { return QStringLiteral("Consulta Contas A Receber"); }
    QString TextoInspecaoConta() const override { return QStringLiteral("Contador Contas A Receber"); }
    QString AliasCriador() const override { return QStringLiteral("Rec"); }
    QString TabelaTotal() const override { return QStringLiteral("acrc5001"); }
    TTipoPesquisa TipoDocumentos() const override { return tpTipoDocumentoCR; }
    void FormShow() override;

private:
    void CalculaCampos(db::DataSet& ds);
};
extern TfmPesquisaReceber* fmPesquisaReceber;

// The chosen instalment's document, customer, sequence and branch; true on OK (the arguments are left as
// they were otherwise).
bool SelecionaReceber(QString& documento, QString& cliente, int& sequencia, QString& filial);
// The selected instalments appended to the four lists in the result's order (the lists are not cleared).
bool SelecionaMultiplasContasRec(QStringList& documentos, QStringList& clientes, QStringList& sequencias,
                                 QStringList& filiais);
