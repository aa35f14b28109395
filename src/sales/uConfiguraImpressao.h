#pragma once
// The print and import layouts: the AUGC11IP rows of one layout identifier (the data module's layout
// dataset quConfImp), their editor window ("Configuração de Impressão") and the layout script that carries
// a layout from one database to another.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include <QColor>
#include <QEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class fmConfiguraImpressao; }

// The layout dataset and its rules (new row defaults, no insert by hand, the audit row).
class TdmConfImp final : public TdmParte {
public:
    explicit TdmConfImp(TdmGlobal& dm);
    void DataModuleCreate(TdmGlobal& dm) override;
    db::Query quConfImp;          // every column of AUGC11IP for :IPIDENTIFICADOR
    db::UpdateSQL usConfImp;      // by IPCODIGO
    // Opens quConfImp on the rows of the identifier.
    void CarregaConfiguracao(int identificador);
    // Appends one row with the insert-cancelling rule detached for that append only; `preenche` sets its
    // columns; the row is posted.
    void AdicionaLinha(const std::function<void(db::DataSet&)>& preenche);
    // The display formats of the width and the horizontal position ("0" for import layouts).
    void FormatoMedidas(const QString& formato);

private:
    TdmGlobal& dm_;
};
TdmConfImp* dmConfImp();

// Opens the layout dataset for one identifier (the data module's CarregaConfiguracao).
void CarregaConfiguracao(int identificador);
// The modal editor of an import layout (4, 11 or 19) with its seed steps; true when closed with OK.
bool SelecionaConfiguracao(int identificador);

// ---- the layout script
// The exported statement of the current row of a layout dataset (one line, as old scripts hold it).
QString LinhaScriptConfiguracao(const db::DataSet& linha);
// Exports every row of the dataset, from the first, as lines.
QStringList ScriptConfiguracao(db::DataSet& linhas);
// Applies the lines that are exported statements, each as one bound update of AUGC11IP; any other line
// (another table or statement, a second statement, a malformed value, a component the layout lacks) is
// refused and nothing of it runs. Line numbers count from 1; blank lines are skipped.
struct ResultadoScript {
    int aplicadas = 0;
    QList<int> recusadas;
};
ResultadoScript AplicaScriptConfiguracao(const QStringList& linhas);
// "Operação efetuada com sucesso!" with the applied and refused counts.
QString TextoResultadoScript(const ResultadoScript& r);

// What the font dialog gave back (bold, italic and underline are not stored by the editor).
struct FonteEscolhida {
    QString nome;
    double tamanho = 8;
    QColor cor;
    bool negrito = false, italico = false, sublinhado = false;
};

class TfmConfiguraImpressao final : public ui::Form, private db::DataSetObserver {
public:
    explicit TfmConfiguraImpressao(QWidget* parent = nullptr);
    ~TfmConfiguraImpressao() override;

    // The font dialog; tests put their own answer here (std::nullopt = cancelled).
    static std::function<std::optional<FonteEscolhida>(const FonteEscolhida& inicial, QWidget* pai)> DialogoFonte;

    void dbgdConfiguraImpressaoEditButtonClick();
    void dbgdConfiguraImpressaoTitleClick(int coluna);
    void gbConfiguracoesClick();
    void edLocalizarChange(const QString& texto);
    void PesquisaRapida();          // F7
    void ExcluiConfiguracao();      // F10
    void ExcluiLinha();             // F11
    void AdicionaMedidaGrupo();     // Ctrl+G
    void ExportaScript();
    void ImportaScript();
    void FormDeactivate();
    // The import-layout look of SelecionaConfiguracao: columns hidden.
    void OcultaColunasImportacao();

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* event) override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    void DataChanged(db::DataSet& ds, db::DataEvent evento, db::Field* campo) override;
    void DataSetDestroyed(db::DataSet&) override { observado_ = nullptr; }
    void AtualizaColunaCampo();
    db::Query& Dados() const;
    std::unique_ptr<Ui::fmConfiguraImpressao> ui_;
    bool ativo_ = false;
    db::DataSet* observado_ = nullptr;
};
extern TfmConfiguraImpressao* fmConfiguraImpressao;
