#pragma once
// The customised order print on the database-laid-out form: one sales order (or a sales order kept as a
// quotation, kind "ORC") whose every band and control is placed, sized, coloured, bound or hidden by the rows
// of its layout (5 order, 6 quotation, 12 second copy). Offered to the suite's other packages: a caller
// creates the form, calls GerarImpressaoPedidoVenda, previews or prints rlVendasImpressaoPersonalizadaFortes
// and frees the form.
#include "platform/db/db.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"
#include "sales/uVendasImpressaoPersonalizada.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

struct RegrasImpressaoFortes;

class TfmVendasImpressaoPersonalizadaFortes final : public ui::Form {
public:
    explicit TfmVendasImpressaoPersonalizadaFortes(QWidget* parent = nullptr);
    ~TfmVendasImpressaoPersonalizadaFortes() override;

    report::Report rlVendasImpressaoPersonalizadaFortes;   // 210 x 297 mm, 5 mm margins
    report::Report rlPaisagem;                             // only its landscape page set-up is used
    db::Query quVendaImpPer;
    QString NumerosPedido;        // "A ; B" when a second order prints with the first
    QString TotalPaginas;         // filled by a caller that wants "page/total"
    QString Impressora;           // the quotation printer of the station ("" = the default one)

    // Prepares the print of order A (with the items of B under PVINTEGRAPENDENCIA "S"); kind "ORC" prints it
    // as a quotation. Failures are shown after "2:" and end the preparation.
    void GerarImpressaoPedidoVenda(const QString& pedidoA, const QString& pedidoB, const QString& tipo);
    // The modal preview with the send button; a print from it marks the order printed.
    void Visualiza();
    ui::PrintOptions OpcoesImpressao() const;

    // The layout identifier this print used ("5", "6", "12", ...).
    QString IdLayout() const { return id_; }
    // The order whose flags and totals the print rules use (the first printed row's).
    QString PedidoImpresso() const;
    // Components hidden because their layout row named no column of the database.
    const QStringList& ColunasRecusadas() const { return recusadas_; }
    LinhaLayoutImpressao Linha(const QString& componente) const;

    // The print rules (the events of the form).
    void rlVendasImpressaoPersonalizadaFortesBeforePrint();
    void rlVendasImpressaoPersonalizadaFortesPageStarting();
    void qrbnItemBeforePrint(bool& imprimir);
    void RLPreviewSetup1AfterPrint();
    void RLPreviewSetup1Send(const report::PreparedReport& paginas);
    void quVendaImpPerAfterOpen();
    void quVendaImpPerCalcFields(db::DataSet& ds);

private:
    void CriaComponentes();
    void LigaRegras();
    void CarregaLinhas(db::Query& q);
    void AplicaLinha(report::ReportObject& o, char tipo, report::Band* titulo, report::Band* rodape, int linhaRodape);
    QString Opcao(const char* coluna) const;
    // A field of the print query by a name written in the code (looked up once per opening).
    db::Field* Campo(const char* nome) const;
    void LigaRegrasDaLinha();
    report::ReportObject* Objeto(const QString& nome) const;

    QString id_;
    QString pedido_;
    QHash<QString, LinhaLayoutImpressao> linhas_;   // by upper-cased component name
    QHash<QString, char> tipos_;                    // the form's kind of each component, by upper-cased name
    QStringList recusadas_;
    QSet<QString> textoDeEdicao_;    // field texts that print their field's edit text when not null
    QSet<QString> mascaraForcada_;   // field texts that print their value as a number with the row's mask
    mutable QHash<const char*, QString> opcoes_;
    mutable QHash<const char*, db::Field*> campos_;
    std::unique_ptr<RegrasImpressaoFortes> regras_;
};
extern TfmVendasImpressaoPersonalizadaFortes* fmVendasImpressaoPersonalizadaFortes;
