#pragma once
// The older sales-order report window: the selected order items and a parameter block go to text files for
// the suite's outside report programs, which are run and whose listing is printed or viewed.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <QString>
#include <memory>

namespace Ui { class fmVendasRelatorios; }

class __attribute__((visibility("default"))) TfmVendasRelatorios final : public ui::Form {
public:
    explicit TfmVendasRelatorios(QWidget* parent = nullptr);
    ~TfmVendasRelatorios() override;

    // The selection without conditions; it ends with "where not(Item.numero_pedido is null)".
    static QString TextoBaseRelVenda();
    void RelVendasPesquisar(bool unidirecional);
    // False when the report program could not be run (it was said): the window stays with its filters.
    bool GerarRelatorioPedVendas(bool imprimir, const QString& programa, bool somenteGerar,
                                 const QString& arquivoListagem);
    // The kind's sample listing ("pve" + the kind) into the memo.
    void CarregaExemplo();

    void bbimprimeClick();
    void bbVisualizaClick();
    void bbLimparClick();
    void Label1Click();
    void sbClienteClick();
    void sbProdutoClick();
    void sbVendedorClick();
    void sbTransportadoraClick();
    void sbOperacaoClick();
    void sbPedidoClick();

    db::Query quRelVenda;

protected:
    void FormClose(ui::CloseAction& action) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void quRelVendaCalcFields(db::DataSet& ds);
    QString BlocoFiltroLinha1() const;
    db::Query quDocumentoPedido;   // the highest document of an order
    // The document of each order the open selection has met: an order's items share it, and without the
    // order index every look-up reads the whole document table.
    QHash<QString, QString> documentosPedido_;
    std::unique_ptr<Ui::fmVendasRelatorios> ui_;
};
extern __attribute__((visibility("default"))) TfmVendasRelatorios* fmVendasRelatorios;

// The quick print of one order: its items to "avec85.txt", then "pve15" does the rest.
__attribute__((visibility("default"))) void ImprimirPedidoRapido(const QString& numero);

// The outside program's command line (a setting "Programas/<name>" may replace it), started in the program
// folder and awaited without limit; false when it could not start, after telling the user.
bool ExecutaProgramaRelatorio(const QString& programa, int modoExibicao);
// The listing printed, or the viewer "Ver.exe" started (its notice when it is missing).
void MostraListagemRelatorio(bool imprimir, const QString& arquivoListagem);
