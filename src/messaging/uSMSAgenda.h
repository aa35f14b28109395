#pragma once
// The message agenda "Agenda de Mensagens": the rows of table AUGC34MA that the messaging agent carries out,
// one tab per kind ("M" messages, "C" report-viewer reports, "S" statements, "E" e-commerce notices, "@" e-mail
// notices), over the agenda dataset of the auxiliary data module through the window's own data source.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmSMSAgenda; }
namespace db { class DataSet; }
class QMenu;
class QWidget;

class TfmSMSAgenda final : public ui::Form {
public:
    // agenda: the auxiliary data module's dataset of AUGC34MA.
    explicit TfmSMSAgenda(db::DataSet& agenda, QWidget* parent = nullptr);
    ~TfmSMSAgenda() override;

    QString TipoAtivo() const;              // the kind of the active tab
    void MudaAba();                         // saves the row, then reloads the kind of the active tab
    void btNovoClick();
    void btSalvarClick();
    void PesquisaEmail();                   // the recipient search of the "Email(s)" boxes
    void PesquisaRelatorio();               // the report viewer's report search
    // The column tokens of the row's selection statement, for a control of the e-mail notices.
    void MontaMenuCampos(QMenu& menu, QWidget* controle);
    void InsereToken(QWidget* controle, const QString& coluna);
    void btTestarClick();
    void AtualizaAgendamento();             // the date, weekday and day-of-month boxes by the frequency

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class Fonte;
    db::DataSet& agenda_;
    std::unique_ptr<Ui::TfmSMSAgenda> ui_;
    std::unique_ptr<Fonte> fonte_;
    bool dialogoProprio_ = false;
};
extern TfmSMSAgenda* fmSMSAgenda;
