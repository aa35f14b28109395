#pragma once
// The database maintenance window: backup, restore, validation, statistics, the server log and properties,
// the invalid state registrations and the connected users, through the data module's server services.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QTabWidget;
namespace db { class Field; class Services; }
namespace db { class DataSet; }
namespace Ui { class TfmBancoDados; }

class TfmBancoDados final : public ui::Form {
public:
    explicit TfmBancoDados(QWidget* parent = nullptr);
    ~TfmBancoDados() override;

    QTabWidget* pcDados = nullptr;
    QPlainTextEdit *BuMemo = nullptr, *StatsMemo = nullptr, *PropMemo = nullptr;

    void BackupBtnClick();
    void RestoreBtnClick();
    void ValidateBtnClick();
    void StatsBtnClick();
    void LogBtnClick();
    void btIEClick();
    void Button1Click();
    void PropertiesBtnClick();
    // Not bound to a control: the forced shutdown of the database and its return online.
    void ShutdownBtnClick();
    void StartBtnClick();
    // The screen designer's registry AUGC90CY: rows that no longer match the database removed or repaired;
    // the tables and columns it does not know yet registered.
    void BtLimparDraveCreatorClick();
    void btnAdicionaCreatorClick();

    // The change-log tab: a trigger per table writing the changes of the chosen columns into AUGCLOG.
    db::MemTable JvCamposDisponiveis{"JvCamposDisponiveis"}, JvCamposSelecionados{"JvCamposSelecionados"},
        mtTabelas{"mtTabelas"};
    void EdTabelaButtonClick();
    void EdTabelaChange();
    void grpTabelasEnter();
    void grpTabelasExit();
    void bbPesqTabClick();
    void bbTabOkClick();
    void BtCarregarClick();
    void BtSelecionaClick();
    void BtDisponibilizaClick();
    void BtCriarClick();
    void bbExcluiTriggerClick();
    void ExcluiTrigger(const QString& nome);
    // "PK" for a required column, else the kind letter of its type.
    static QString TipoCampoLog(const db::Field& f);
    // The columns a stored trigger watches, as ", "-separated names.
    static QString CamposDoTriggerLog(const QString& fonte);
    // The trigger script for the table and the chosen columns (name, kind), in their order.
    static QString ScriptTriggerLog(const QString& tabela, const QList<QPair<QString, QString>>& campos);

    // The optimiser tab's bulk revisions of stock, reservations, production orders and similar products.
    void bbRevisarClick();
    void bbRevisarColClick();
    void bbReservaClick();
    void bbAtuEstMinClick();
    void bbMinMaxPadClick();
    void bbExcluirSTPEstoqueClick();
    void bbIncluirSTPEstoqueClick();
    void bbQtdeOPTotalClick();
    void bbAtualizaCompOPClick();
    void btPreencheSimilarClick();
    QString sFiltroRevisao;   // the last filter of "Todos Produtos", offered again
    // The production package's recount of an item's produced quantity (order, item sequence, product).
    using AtualizaOPItemFn = std::function<void(int, int, const QString&)>;
    static void RegistrarAtualizarOPItemQtdeProduzida(AtualizaOPItemFn fn);
    // The stock-count documents: zeroed or recounted for every product, and the sum of a day's location counts.
    void btZerarComBalancoClick();
    void BitBtn2Click();
    // The replay of a period's entries through the average-cost routine.
    void bbRecalculaCustoMedioClick();
    // The removal of a period's old rows, by kind, and the archiving of old movements.
    void btLimparClick();
    void bbArquivarClick();
    // Bulk corrections of documents and orders.
    void BitBtn1Click();
    void bbRefazerNumeracaoPVClick();
    void btDataSaidaClick();
    void bbAcertaValorQQClick();
    // "Cortar": three decimals first, then the last one dropped; "Arredondar": the cent, half away from zero.
    static double AcertaValor(double valor, bool cortar);

    // The transfer tab: a table's rows written as a script of insert and update pairs (or a fixed-width text),
    // and such a script run against this database; a log of both in the program folder.
    void pcDadosChange();
    void btTransfExpClick();
    void btTransfImpClick();
    void sbTransExpAbreClick();
    void sbTransImpAbreClick();
    void ExportarArquivoTranferencia(const QString& tabela, const QString& filtro, const QString& arquivo,
                                     QPlainTextEdit* log);
    void ExecutarScriptInsertUpdate(const QString& arquivo, QPlainTextEdit* log);
    // A value as the transfer script writes it; `atualizacao` for the update line's own date forms.
    static QString RetornaCampoConformeTipo(const db::Field& f, const QString& coluna, bool atualizacao = false);
    static QString EscreveInsert(const db::DataSet& ds, const QString& tabela);
    static QString EscreveUpdate(const db::DataSet& ds, const QString& tabela, const QStringList& chaves);
    // One insert, update or delete on a user table, nothing else in the text.
    static bool InstrucaoPermitida(const QString& sql);

    // The database as the services name it: the path part of the connection string when it names a server.
    static QString BancoDoServico();
    // The safety copy the restore takes first: today as "DDMMYY" and ".Copy".
    static QString NomeCopiaSeguranca();

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    void FormCreate();
    void LigarAbaLog();
    void LigarAbaOtimizador();
    void LigarAbaTransferencia();
    std::unique_ptr<Ui::TfmBancoDados> ui_;
};
extern TfmBancoDados* fmBancoDados;
