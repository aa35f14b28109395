#pragma once
// The payable search ("Pesquisa Contas à Pagar") on the receivable search's frame, and its pickers.
#include "treasury/uPesquisaTitulo.h"
#include <QString>
#include <QStringList>
#include <QWidget>

// The due range of the last confirmed payable search, while the module is loaded (only SelecionaPagar
// writes it).
extern QString sUltPesqDataInicial, sUltPesqDataFinal;

class TfmPesquisaPagar final : public TfmPesquisaTitulo {
public:
    explicit TfmPesquisaPagar(QWidget* parent = nullptr);

    using TfmPesquisaTitulo::Pesquisar;
    QString Pesquisar(const QString& documento, const QString& fornecedor, const QString& banco,
                      const QString& observacao, const QString& situacao, const QString& vencimentoInicial,
                      const QString& vencimentoFinal, const QString& valorLivre, const QString& emissaoInicial,
                      const QString& emissaoFinal);

protected:
    PesquisaTitulo Monta(const FiltroTitulo& f) const override { return MontaPesquisaPagar(f); }
    QString Rotina() const override { return QStringLiteral("TfmPesquisaPagar.Pesquisar"); }
    QString TextoInspecao() const override { return QStringLiteral("Pesquisa de Contas a Pagar"); }
    QString TextoInspecaoConta() const override { return QStringLiteral("Registros Encontrados:"); }
    bool InspecaoComValores() const override { return false; }
    QString AliasCriador() const override { return QStringLiteral("Pag"); }
    QString TabelaTotal() const override { return QStringLiteral("acpc6001"); }
    TTipoPesquisa TipoDocumentos() const override { return tpTipoDocumentoCP; }
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
};
extern TfmPesquisaPagar* fmPesquisaPagar;

// The chosen instalment's document, supplier, sequence and branch (PGLOCAL); true on OK.
bool SelecionaPagar(QString& documento, QString& fornecedor, QString& sequencia, QString& filial);
// For the sibling packages: the selected instalments appended to the five lists (documents, suppliers,
// sequences, branches and LOCAL values), in the result's order.
__attribute__((visibility("default"))) bool SelecionaMultiplasContasPagar(QStringList& documentos,
                                                                        QStringList& fornecedores,
                                                                        QStringList& sequencias,
                                                                        QStringList& filiais, QStringList& locais);
