#pragma once
// The commission tool's prints: the listing of the calculated result and the commission receipt, one page
// per seller row.
#include "platform/report/Report.h"
#include <QDate>
#include <QString>
#include <memory>

namespace db { class DataSet; }
class TqrRelatorio;

// "Listagem de Comissão": code, name and commission of every row of the result.
std::unique_ptr<TqrRelatorio> RelatorioListagemComissao(db::DataSet& comissao);

// The receipt "Recibo de Pagamento de Comissão" over the result rows (sellers with 0 included).
class TqrFornecedorComissaoImp final : public report::Report {
public:
    TqrFornecedorComissaoImp(db::DataSet& comissao, const QDate& inicio, const QDate& fim);
    // Under "Variação Personalizada" the receipt pays the value less the IRRF percentage.
    QString sTotalizador;
    double rIRRF = 0;
    double rValor = 0;   // the value of the row being printed
    // The value printed for a commission.
    double ValorRecibo(double comissao) const;
    // The value in words as two lines of 60 characters, joined.
    static QString ValorPorExtenso(double valor);

private:
    void qrbnReciboBeforePrint();
    db::DataSet& comissao_;
    QDate inicio_, fim_;
};
extern TqrFornecedorComissaoImp* qrFornecedorComissaoImp;

namespace db { class Query; }
class TCalculoComissao;

// A cell of the specific-totals table: the trimmed text right-aligned in exactly `largura`, filled on the
// left with `preenche`; a text wider than the cell gives an empty cell.
QString FormataDados(const QString& texto, QChar preenche, int largura);

// "Relatório de Comissão": the sold items of quRelCom per seller and document with their commission, the
// specific totals per seller and, over the receivables, the documents paid by the customers.
class TqrFornecedorComissaoImpRel final : public report::Report {
public:
    TqrFornecedorComissaoImpRel(db::Query& quRelCom, TCalculoComissao& calculo);
    // set before the report runs
    bool bEmpresaUnica = false;          // one "E" seller: each item's commission worked out here
    QString sServico, sAliquota;
    int iCodigoRegra = 0;
    double rComServico = 0, rComVendedor = 0, rPercentualMontante = 0;
    QString sVendedorUnico;              // that seller's name
    QString sTotalizador = "Nenhum";
    bool bVariacaoPersonalizada = false;
    QString sMostrarItens = "Sim";
    double rIRRF = 0;
    double rMarkup = 0;                  // the fixed-cost markup, read as the report starts
    bool bPeloCR = false;                // "Relatório de Comissão Pelo CR"
    // running totals
    double rTotalDocVendedor = 0, rTotalDocGeral = 0, rComissaoVendedor = 0, rComissaoGeral = 0;

    // The item's calculated fields (the current row of quRelCom).
    struct Item {
        double devolucao = 0, comissaoVal = 0, comissaoPer = 0;
        bool comissaoVazia = false;
    };
    Item CalcularItem();
    QString CelulaDesconto();
    double PercentualResultado();
    // The lines of the seller's specific totals table.
    QStringList TabelaTotais() const;
    // The returns memo of the seller being closed ("Discriminar Devoluções").
    QString MemoDevolucoes();
    struct Total {
        QString desconto;
        double venda = 0, comissaoPer = 0, comissaoVlr = 0, resultadoPer = 0, resultadoVlr = 0;
    };
    std::vector<Total> totaisItens, totaisResumo;

private:
    void qrbnDetalheBeforePrint(bool& imprime);
    void qrbnRodapeDocumentoBeforePrint(bool& imprime);
    void qrbnTotalVendedorBeforePrint();
    void AdicionaTotalEspecifico(const Item& item);
    db::Query& qu_;
    TCalculoComissao& calc_;
    // sums of the document and of the seller being printed
    double docTotal_ = 0, docComissao_ = 0, docDevolucao_ = 0, docTotalDoc_ = 0, docComissaoTmp_ = 0,
           docTotalComissao_ = 0;
    bool docCRPago_ = false;
    QString vendedor_;                   // the seller and rule percentage of the last item printed
    double percentualMontante_ = 0;
    double vendTotal_ = 0, vendDevolucao_ = 0, geralTotal_ = 0, geralDevolucao_ = 0;
};
