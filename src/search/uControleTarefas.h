#pragma once
// The task-control window: the audit rows of ArqLog filtered, sorted, printed and deleted (with a backup
// file first), and the last 30 changes of one table or one record in the grid window.
#include "platform/ui/Form.h"
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <QWidget>

class QGroupBox;
class TqrRelatorio;
namespace db {
class DataSet;
}
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class DateEdit;
class DBGrid;
class MaskEdit;
class StatusPanels;
}

class TfmControleTarefas;
extern TfmControleTarefas* fmControleTarefas;

class TfmControleTarefas final : public ui::Form {
public:
    explicit TfmControleTarefas(QWidget* parent = nullptr);   // FormCreate: the last 30 days

    QLineEdit *edTabela = nullptr, *edUser = nullptr, *edAcao = nullptr;
    ui::DateEdit *mdDatai = nullptr, *mdDataF = nullptr;
    ui::MaskEdit *mdHorai = nullptr, *mdHoraF = nullptr;
    QGroupBox* rgOrdem = nullptr;
    QList<QRadioButton*> itensOrdem;   // "Tabela", "Usuário", "Data/Hora", "Ação"
    ui::DBGrid* dbgdTarefas = nullptr;
    QPushButton *bbPesquisa = nullptr, *bbImprimir = nullptr, *bbexcluitudo = nullptr, *Excluir = nullptr,
                *bbSair = nullptr;
    ui::StatusPanels* sbInfo = nullptr;

    void SetOrdem(int item);
    void bbPesquisaClick();
    void bbImprimirClick();
    void bbexcluitudoClick();
    void ExcluirClick();
    void bbSairClick() { Close(); }
    QString UltimoBackup;              // the backup file the last deletion wrote

protected:
    void FormClose(ui::CloseAction& action) override;
};

// The search statement of the window's filters, line by line (the hours stay parameters); "Hora Inválida"
// with abort when an hour is filled but is not a time.
QStringList SQLControleTarefas(const QString& tabela, const QString& usuario, const QString& dataInicial,
                               const QString& dataFinal, const QString& horaInicial, const QString& horaFinal,
                               const QString& acao, int ordem);
// The print of the rows shown: the run-time list report with the five label and field pairs.
std::unique_ptr<TqrRelatorio> RelatorioControleTarefas(db::DataSet& q);
// A backup file name that no file holds yet: program folder + "ct" + "ddmmyyhhmm", then "_2", "_3" ...
QString ArquivoBackupControleTarefas(const QDateTime& quando);

// The last 30 audit rows of a table, of one record of it (key blank: every record), and the same with the
// function column; extra is SQL the caller writes (" and ID_FUNCAO = 'C'").
void MostrarControleTarefasTabela(const QString& tabela);
void MostrarControleTarefasTabelaComChave(const QString& tabela, const QString& chave, const QString& extra);
void MostrarControleTarefasTabelaComFuncao(const QString& tabela, const QString& chave, const QString& extra);
