#pragma once
// The standard print of an order or quotation on plain paper ("IMPRESSÃO DE PEDIDO DE VENDA"): company
// header, customer block, one line per item, and the summary with totals, weight, volumes and signatures.
// The report needs no window: create it, open the data, preview or print, free it.
#include "platform/db/db.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include <QDateTime>
#include <QImage>
#include <QString>

// A company picture stored in the company record (LOGO01), empty when there is none.
QImage LogotipoEmpresa();
// The export name the viewer offers under PVQTDECONTROLE "E": customer name, "-", number, "-", year of
// emission; "" under any other option.
QString NomeExportacaoPedido(const QString& cliente, const QString& numero, const QDateTime& emissao);

class TfmVendasImpressao final : public report::Report {
public:
    TfmVendasImpressao();
    ~TfmVendasImpressao() override;
    db::Query qvenda;          // the order, parameter pcod
    db::Query qitem;           // its items, parameter pcod1 (the caller appends the sort)
    QString Endereco;          // "Principal", "Entrega", "Cobrança", "Cadastro", "Pedido" or ""
    // The print identifier of the order window: "12" marks the second copy, anything else the first.
    QString IdImpressao = "5";
    bool ObservacaoAdicional = false;   // the additional-observation memo receives the order's text
    bool ContatoAC = false;             // the "A/C" label shows the customer's contact

    // The quotation variant: its title, heading (the description of message 996) and total caption.
    void Orcamento(const QString& numero);
    // Opens both queries on the order, items in `ordem` (the calling code's text, never a user's).
    void AbreDados(const QString& numero, const QString& ordem = "order by it.VEITORDEM, it.COD");
    // The preview in the program's viewer (with the export name of the company option).
    void Visualiza();
    // Prints; a job that reached a printer marks the order printed.
    report::PrintResult Imprime(const report::PrintOptions& opcoes);
    // The printed mark on the global order dataset when it holds this order (its rules off meanwhile).
    void MarcaPedidoImpresso();

    double PesoBruto = 0, Volumes = 0;   // of the run being prepared

private:
    void qrPedidoVendasBeforePrint();
    void qrbnCabecalhoBeforePrint(bool& imprime);
    void qrbnItensBeforePrint(bool& imprime);
    void qrbnItemExtraBeforePrint(bool& imprime);
    void qrbnResumoBeforePrint(bool& imprime);
    QString Opcao(const char* coluna) const;
    void Texto(const char* objeto, const QString& texto);
    void Mostra(const char* objeto, bool visivel);
    bool ocultaServico_ = false, memoItem_ = false, orcamento_ = false;
    QString numeroOrcamento_;
    QString observacaoPagamento_;
};

// The item order of the standard print by the company's PVLOCALIZACAO ("S" by position and location, "P" by
// position, anything else by item), as the order window's "&Imprimir" gives it.
QString OrdemItensImpressaoPedido();
// The standard print of the open order (`pedido`) or of the open quotation, with the quotation's own title,
// heading and total. With `manterPreparado` the prepared print stays in fmVendasImpressao for the caller (who
// frees it); otherwise it is previewed and freed.
void ImpressaoPadraoPedido(bool pedido, bool manterPreparado);
extern TfmVendasImpressao* fmVendasImpressao;

// The quantity of each product of an order, for the prints' per-code list: a header line ("Código" in 11,
// two blanks, "Qtde." right-aligned in 11) and one line per product, replacing the list's lines.
void PVImpressaoTotalPorCodigo(const QString& pedido, QStringList& linhas);

// The standard print of a stored order: preview (or print), with the address choice and the identifier of
// the order window's print.
void ImprimePedidoVendaPadrao(const QString& numero, bool visualizar, const QString& endereco = {},
                              const QString& idImpressao = "5");
