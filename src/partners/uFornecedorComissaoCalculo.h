#pragma once
// The seller commission calculation of the commission tool: the amount each seller sold in a period under
// his commission rule, the commission per item and per seller, returns, and the commission earned through the
// customers' payments. It reads the window's filters and options from TFiltrosComissao, so that it runs the same
// with or without the window, and fills cdsComissao, one row per seller.
#include "platform/db/db.h"
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class TdmGlobal;

enum class TTipoPesquisaComissao {
    tpcVendedor,
    tpcProduto,
    tpcPorProduto,
    tpcPorItem,
    tpcPagamento,
    tpcPorCliente,
    tpcPorDesconto,
    tpcPorQuantidade,
    tpcPorValorVenda,
    tpcPorTotalVenda,
    tpcPorMeta,
    tpcPagamentoDocumento,
};

// The kind of a seller's calculation from his rule's CVALIQUOTA and CVVARTIPO; false when the rule names none
// (or the seller has no rule): nothing is calculated for him.
bool TipoPesquisaDaRegra(const QString& aliquota, const QString& varTipo, TTipoPesquisaComissao& tipo);

// The option boxes of the tool: control name, caption, ticked at start.
struct OpcaoComissao {
    const char* nome;
    const char* caption;
    bool inicial;
};
const std::vector<OpcaoComissao>& OpcoesComissao();

// The filters and options of the window, as the calculation reads them.
struct TFiltrosComissao {
    TFiltrosComissao();
    QDate dataInicial, dataFinal;                       // mdDataInicial, mdDataFinal
    bool vendedorAleatorio = false;                     // laCodigoVendedor reads "Vendedor Aleatório"
    QString vendIni, vendFim, vendAleatorio, vendedorFuncao;
    QString cliIni, cliFim, prodIni, prodFim, docIni, docFim, filialDocIni, filialDocFim;
    QString campoItem;                                  // cbCampos: an item column, or empty
    db::FieldType tipoCampoItem = db::FieldType::ftString;
    QString altIni, altFim;
    QString codOp;
    bool apenasOperacoes = false;                       // laFiltroOperacao reads "Apenas Operações"
    QString series, exetoSeries;
    QDate vencIni, vencFim, pagIni, pagFim;             // DeVencIni/DeVencfim, DePagIni/Depagfim
    QSet<QString> marcadas;                             // the option boxes ticked, by control name

    bool ck(const char* nome) const { return marcadas.contains(QString::fromLatin1(nome)); }
    void Marca(const char* nome, bool valor);
};

// The codes of a list typed as "'a','b'": only text between single quotes counts; anything else is dropped.
QStringList CodigosListaComissao(const QString& lista);
// " and coluna in ('a','b')" (or "not in" when excluding) with each code written as a literal; "" for no code.
QString CondicaoListaComissao(const QString& coluna, const QString& lista, bool excluir);

// The date range of AdicionaFiltro ("F"), with typed bounds; empty bounds left out.
QString FiltroPeriodo(TdmGlobal& dm, const QString& campo, const QDate& de, const QDate& ate);

class TCalculoComissao {
public:
    explicit TCalculoComissao(TdmGlobal& dm);

    TFiltrosComissao filtros;
    db::MemTable cdsComissao;                           // one row per seller (fields of the result grid)

    QString SetarCampoVendedor() const;
    QString SetarCampoPrecoVenda() const;
    QString ComissaoRetornarCampoValorItem() const;
    void ComissaoValidacaoBaseItem(double& base, db::Query& item) const;
    QString RetornaTipoMontanteVendedor(const QString& vendedor);
    QString TiposVendaExtras() const;                   // ", 'C' " and ", '8' " by the options

    double RetornaMontanteVendido(const QString& vendedor, bool servicos, TTipoPesquisaComissao tipo, int codigo,
                                  int& itens, double& comissao, double percentualMontante, double comissaoVendedor,
                                  bool montanteVendedor, bool servicoVariavel, double comissaoServico,
                                  double& devolucao, bool descontoPrecoCadastro);
    void AtualizaComissaoItem(const QString& documento, const QString& produto, const QString& serie,
                              const QString& operacao, const QString& cliente, const QString& filial,
                              const QString& sequencia, double comissao, double percentual, double devolucao,
                              bool vendedorAux);

    double RetornaDevolucaoItem(const QString& documento, const QString& produto, double percentualMontante,
                                const QString& serie, const QString& cliente, const QString& operacao,
                                const QString& filial);
    // The period's returns matched to none of the run's sales, whose sold item the seller had a rate on; with
    // `linhas` each of them is also described as the report's returns memo lists it.
    void RetornaDevolucaoPosterior(const QString& vendedor, const QString& campoVendedor, double percentualMontante,
                                   double& valor, double& comissao, QStringList* linhas = nullptr);
    double RetornaValorDevolucaoItemImpressao(const QString& documentoConsignacao, const QString& produto);

    double RetornaComissaoEquivalente(int codigo, double valorCadastro, double totalItem, bool descontoPrecoCadastro,
                                      double descontoItem);
    double RetornaCotaEquivalente(int codigo, double valor);
    double TrataValorComissao(double valor) const;

    void DescontarDocumentoAberto(int codigo, const QString& sqlDoc, const QString& campoVendedor, double& comissao,
                                  double& base, double percentualMontante, const QString& vendedor,
                                  const QString& tipoOp, const QString& tipoFaixa, db::Query& query,
                                  bool apenasPesquisar, bool ocultarComissaoPaga, bool ocultarComissaoGerada,
                                  bool montanteVendedor);

    void CalcularComissao();
    void CalcularComissaoVendedor(const QString& vendedor, int codigo, double comissaoVendedor, double& montante,
                                  double& montanteServico, double& comissao, double& percentual, double& devolucao,
                                  int& itens, bool descontoPrecoCadastro);
    double TotalPagoComissaoVendedor(const QString& vendedor, bool apenasPagas);

private:
    TdmGlobal& dm_;
    // the item update, prepared once per seller column kind, and its parameters
    struct AtualizacaoItem {
        std::unique_ptr<db::Query> query;
        db::Param *comissao = nullptr, *percentual = nullptr, *devolucao = nullptr, *documento = nullptr,
                  *serie = nullptr, *operacao = nullptr, *cliente = nullptr, *filial = nullptr,
                  *sequencia = nullptr, *produto = nullptr;
    };
    AtualizacaoItem atualizaItem_, atualizaItemAux_;
    AtualizacaoItem& AtualizacaoItemPreparada(bool vendedorAux);
    void GravaAtualizacaoItem(AtualizacaoItem& a, double comissao, double percentual, double devolucao);
    // While one calculation runs: whether the period has returns at all, by the condition that decides it (the
    // same for every seller of the run).
    bool calculando_ = false;
    QString condicaoDevolucoes_;
    bool haDevolucoes_ = false;
    QSet<QString> referenciasDevolucao_;                // the sold items those returns refer to
    // the return marks' reset: its condition in this run, and whether a seller has marked returns since
    QString condicaoMarcas_;
    bool marcasDevolucao_ = false;
    // The sales statements of the run (the text with the seller's column, without his condition): an entry
    // without query was asked for once. VendasDoPeriodo answers the statement read whole, with `linhas` the
    // numbers of the seller's rows in it (nullptr without a seller: every row), or nullptr when the seller
    // reads his own.
    struct VendasLidas {
        std::unique_ptr<db::Query> query;
        std::map<QString, std::vector<int>> linhasVendedor;   // the row numbers of each seller column value
    };
    std::map<QString, VendasLidas> vendasDoPeriodo_;
    QSet<int> regrasRepetidas_;                         // the rules more than one seller of the run has
    db::Query* VendasDoPeriodo(const QString& sql, const std::optional<QString>& vendedor, bool regraRepetida,
                               const std::vector<int>*& linhas);
    QString FiltroPeriodoItem(const QString& campo) const;
    QString CondicoesDevolucao(bool abater, bool operacao = true) const;
    // "coluna in (...)" with the codes of the operations of kind "5", "A" or "D" (read once per run), so that a
    // scan of the items looks nothing up per row; empty when there is no such operation
    QString CondicaoOperacaoDevolucao(const QString& coluna);
    QString operacoesDevolucao_;
    bool operacoesDevolucaoLidas_ = false;
    double RateioFatura(int fatura, const QString& vendedor);
};

// "(n/100.00)" with n the value times 100 as a whole number (the value at the cent); `digitos` pads n.
QString ValorCentavosSQL(double valor, int digitos = 0);
