#pragma once
// The sellers' visits window "Relatório de Visitas": one visit of quVisita at a time, the latest visits of
// its seller, the visited person kept as a personal contact, a new customer registered on the spot, and the
// detailed visit report.
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmClienteContatoVisita; }

// The detailed report of the visits of a dataset (legal paper), grouped by customer when asked.
class TqrClienteContatoVisitaImp final : public report::Report {
public:
    explicit TqrClienteContatoVisitaImp(db::DataSet& dados);
    // The per-customer group on (detail without the company line, city and state to the left) or off.
    void AgruparPorCliente(bool agrupar);
    void qrbnDetalheBeforePrint(report::Band& band, bool& imprime);

private:
    db::DataSet& dados_;
};

// Prints the rows of the dataset as the detailed visit report, previewed, and frees the report.
void AbreRelatorioVisitaDetalhado(db::DataSet& dados, bool agruparPorCliente);

// The contact fields of the window as typed (blank controls are empty texts).
struct DadosContatoVisita {
    QString nome, email, telefone, periodo, nascimento, cidade, uf, contatoAuxiliar, dataVisita;
};
// Keeps the visited person as the customer's personal contact for the seller: the rows of that name
// (case ignored) are updated, or one is inserted. On update a blank value leaves its column as it is.
void GravaContatoVisita(const QString& cliente, const QString& vendedor, const DadosContatoVisita& dados);

class TfmClienteContatoVisita final : public ui::Form {
public:
    explicit TfmClienteContatoVisita(QWidget* parent = nullptr);
    ~TfmClienteContatoVisita() override;

    void CarregaPesquisaVisita(const QString& vendedor);
    void CarregaVisita(const QString& cliente, int sequencia);
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbRelatorioClick();
    void bbSalvarContatoClick();
    void bbNovoClienteClick();            // the new-customer mode
    void sbPesqRamoClick();
    void GravaNovoClienteCorrente();      // "Salva Novo Cliente"
    void CadastroRapido();                // the quick registration of the labels
    void FormActivate();
    void FormDeactivate();
    QString Semana() const { return semana_; }
    db::Query quPesq;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* event) override;

private:
    bool VisaoRestrita(QString& vendedor) const;
    void ModoNovoCliente(bool ligado);
    void Pesquisar(const QString& botao);
    std::unique_ptr<Ui::fmClienteContatoVisita> ui_;
    QString semana_;
    bool ativo_ = false;
};
extern TfmClienteContatoVisita* fmClienteContatoVisita;
