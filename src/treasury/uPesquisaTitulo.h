#pragma once
// The search frame of the receivable and payable searches: the filters of the "Campo" group, the sort and
// pattern choices, the grid and its two status panels, the keys, and the statements of both searches.
#include "treasury/uFiltrosTesouraria.h"
#include "search/uPesquisaGeralTipos.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfmPesquisaTitulo; }
namespace ui { class DBGrid; class HookModeScope; }

// The filters of one search, as the boxes hold them.
struct FiltroTitulo {
    QString documento, nome, banco, vendedor, observacao, situacao;   // situation: the item text
    // dates as displayed: "  /  /  " (or empty) is no date, a text that is no date fails the search
    QString vencimentoInicial, vencimentoFinal, emissaoInicial, emissaoFinal;
    QString filial;
    bool filiais = false;              // the branch box holds a list of branches
    QString tipos;                     // the document-types box
    int modoDocumento = 0;             // 0 document, 1 cheque number, 2 invoice access key
    int modoObservacao = 0;            // 0 observation, 1 excepted types, 2 additional observation
    int onde = 1;                      // 0 "Começando com", 1 "Contendo", 2 "Terminando com"
    int ordem = 0;                     // the "Ordenar por " item
    bool decrescente = false;
    QString campoLivre;                // a column of the searched table, or empty
    db::FieldType tipoCampoLivre = db::FieldType::ftString;
    QString valorLivre;
};

// A search's statement, its count over the same rows, and the values both bind.
struct PesquisaTitulo {
    QString sql, sqlConta;
    tesouraria::ValoresSQL valores;
};
PesquisaTitulo MontaPesquisaReceber(const FiltroTitulo& f);
PesquisaTitulo MontaPesquisaPagar(const FiltroTitulo& f);

class TfmPesquisaTitulo : public ui::Form {
public:
    ~TfmPesquisaTitulo() override;

    // Builds and opens the search; the count text ("Registros Encontrados: n"), "" when no count ran. A
    // failure is reported and shown, the grid keeps what it had.
    QString Pesquisar(const FiltroTitulo& f);
    FiltroTitulo Filtro() const;        // the boxes as they are
    void bbOkClick();
    // The free-field list: the fields of the dataset that are columns of the searched table.
    void CarregaCampos(db::DataSet& dados);
    void SetMultipla(bool multipla);
    // A picker's window before it shows: single or multiple selection, maximised under UGMAXIMIZAJANELA "S" or
    // "O", the free-field list of the data module's dataset of the searched table (when the module is there).
    void PreparaSelecao(bool multipla, db::DataSet* dados);
    // Runs `fn` on each row selected in the grid, in the list's order.
    void PercorreSelecionadas(const std::function<void(const db::Query&)>& fn);
    void edAlternativoDblClick();
    void sbPesqTipoDocClick();
    bool Multipla() const { return multipla_; }

    db::Query quConsulta;
    db::Query quAux;
    ui::DBGrid& Grade();
    Ui::TfmPesquisaTitulo& Tela() { return *ui_; }

protected:
    // tabela: the searched table; ordens: the "Ordenar por " captions.
    TfmPesquisaTitulo(const QString& nome, const QString& tabela, const QStringList& ordens, QWidget* parent);
    virtual PesquisaTitulo Monta(const FiltroTitulo& f) const = 0;
    virtual QString Rotina() const = 0;                    // the name failures are reported under
    virtual QString TextoInspecao() const = 0;             // the short text of the SQL shown to the master user
    virtual QString TextoInspecaoConta() const = 0;
    virtual bool InspecaoComValores() const { return true; }
    virtual QString AliasCriador() const = 0;
    virtual TTipoPesquisa TipoDocumentos() const = 0;
    virtual QString TabelaTotal() const = 0;                // the table the first panel counts
    // The window's filters with the texts of the classic search call in their place.
    FiltroTitulo FiltroComTextos(const QString& documento, const QString& nome, const QString& banco,
                                 const QString& situacao, const QString& observacao, const QString& vencimentoInicial,
                                 const QString& vencimentoFinal, const QString& emissaoInicial,
                                 const QString& emissaoFinal) const;

    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

    std::unique_ptr<Ui::TfmPesquisaTitulo> ui_;
    QString tabela_;
    QStringList camposLivres_;
    QList<db::FieldType> tiposLivres_;
    bool multipla_ = false;
    bool totalMostrado_ = false;
    std::unique_ptr<ui::HookModeScope> gancho_;
};

// Shows a title search modally and lets colhe read the chosen row while the window still exists; the lists are
// closed after it, and the window's global pointer is cleared in every case.
template <class Janela, class Colhe>
bool MostraPesquisaTitulo(Janela& f, Janela*& global, Colhe&& colhe)
{
    bool ok = false;
    try {
        ok = f.ShowModal() == ui::mrOk && f.quConsulta.Active() && !f.quConsulta.IsEmpty();
        if (ok)
            colhe(f);
    } catch (...) {
        global = nullptr;
        throw;
    }
    f.quConsulta.Close();
    f.quAux.Close();
    global = nullptr;
    return ok;
}
