#pragma once
// The pre-printed invoice: one fiscal document laid out by its layout file onto the customer's form, with its
// items and services over continued forms, instalments, bank and payment block and fiscal messages. The
// invoicing window creates the window for one document, opens both datasets on the document's key, prepares
// once to learn the page count, then previews or prints and frees it.
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class LayoutNotaFiscal;

class TfmNotaFiscalImpressao final : public ui::Form {
public:
    explicit TfmNotaFiscalImpressao(QWidget* parent = nullptr);
    ~TfmNotaFiscalImpressao() override;

    db::Query quNotaFiscal;     // the document header, one row, on the main transaction
    db::Query quProdutos;       // its items
    report::Report& qrNotaFiscalImpressao() { return *relatorio_; }
    QString sTotalPagina;       // empty on the preparation run, the prepared page count afterwards
    int Tag = 0;                // the report's tag: 9 shows the printer set-up before printing

    // The five keys into both datasets, both opened (every item fetched, the first current).
    void AbrirDocumento(const QString& serie, const QString& documento, const QString& filial,
                        const QString& operacao, const QString& cliente);
    // The first run: the page count.
    int Preparar();
    // Each runs the preparation again with the page count known, so page numbers and masking see it.
    void Visualizar();
    report::PrintResult Imprimir(const ui::PrintOptions& opcoes = {});
    void LimparServico();
    void CarregarConfiguracao(const QString& arquivo);

    // ---- what the layout stored for the printing code
    QString OpcaoLayout(int linha) const { return opcoes_.value(linha); }
    bool LeuLinha(int linha) const { return opcoes_.contains(linha); }
    QString sImpressora;        // line 128
    QString sMascaraValorUnitario = "###,###,##0.00";
    double rAlturaItem = 0;     // the item line height (0 = none)
    bool bBancoProprio = false; // line 131, step 11
    bool bAvisouLayout = false; // the incomplete-layout warning, once per document

    // ---- builders (also called by the second layout)
    QString NFRetornaImpostoPerc(const QString& imposto);
    QString NFRetornarBancoNome();
    QString RetornaGrupoVendaItem(const QString& pedido, const QString& produto, const QString& sequencia,
                                  const QString& padrao);
    QString RetornaTotalPorCFOP();
    QString RetornaMensagemCadastroItens();
    QString RetornaMensagemOperacaoItens(const QString& excluir);
    bool PossuiProdutoImune();
    bool PossuiProdutoCertificado();
    double PossuiICMSSTRetFaseAnterior(int sequencia, double& valor);
    double POssuiICMSCreditoItem(double& valor);
    QStringList ComporInformacoesComplementares();
    QString NFCorrenteValorExtenso();
    QString qrlaFaturaPrint();
    QString CampoPersonalizado(const QString& expressao);
    QString ColunaLivre(const QString& tabela, const QString& coluna, bool item);
    QStringList ImprimirTodosNS();
    void ImprimirCFOPPorServicoCorrente();
    QString NFImprimirUltimoItemObservacao(QStringList& memo, bool comValores, QString& totais);
    QStringList Memo(const QString& nome) const { return memos_.value(nome.toLower()); }
    QString Legenda(const QString& nome) const { return legendas_.value(nome.toLower()); }
    int RetornaNumeroLinhaMemo(const QString& nome);
    static bool NFCampoDeICMS(const QString& nome);

    // The printed item sequences of this print (the reload leaves them out).
    const QSet<int>& ItensImpressos() const { return impressos_; }

private:
    // the report events
    void qrNotaFiscalImpressaoBeforePrint();
    void qrNotaFiscalImpressaoAfterPrint(const report::PrintResult& r);
    void qrbnTopoBeforePrint();
    void qrbnProdutoBeforePrint(bool& imprimir);
    void qrbnProdutoAfterPrint();
    void qrbnBaseBeforePrint();
    void qrbnBaseAfterPrint();
    void FormCreate();
    void LigaEventos();
    void ConfiguraXRodape();
    void Mascara(const QString& nome, QString& texto);

    // items and paging
    void NFInicializaImpressaoItens();
    int ItensServico();
    int ItensProduto();
    void NFCarregarItens(bool apenasNaoImpressos);
    void NFRegistraImpressaItemCorrente();
    void NFImprimirProdutoCorrente();
    void NFImprimirServicoCorrente();
    void HabilitarServico();
    QString NFRetornaMedidaItemCorrente();
    bool ItemServico() const;
    void quProdutosBeforeScroll();
    void NFPreencherContatoEntrega();

    void PrepararProdutos();
    void LigaEventosItens();
    QString TextoAgenciaConta(const QString& banco);
    QString TextoBanco();
    QString TextoCobranca(const QString& proprio);
    QString TextoCidadeCobrancaNF();
    QString TextoCondicaoPagamentoNF(const QString& descricao);

    // layout application
    void AplicaImpostos(const LayoutNotaFiscal& l, double deslocRodape);
    void AplicaTolerante(const LayoutNotaFiscal& l, double deslocRodape, double alturaTopo);
    void Posiciona(const QString& nome, double esquerda, double topo);
    void AvisaLayoutIncompleto(const QString& arquivo, int linha, const QString& motivo);

    // text elements: captions and memo lines kept here, put into the element as it prints
    void Texto(const QString& nome, const QString& texto) { legendas_[nome.toLower()] = texto; }
    void Linhas(const QString& nome, const QStringList& linhas) { memos_[nome.toLower()] = linhas; }
    void AdicionaLinha(const QString& nome, const QString& linha);
    report::ReportObject& El(const QString& nome) const;
    QRectF Desenho(const QString& nome) const { return desenho_.value(nome); }
    bool Ligado(const QString& nome) const;
    void Liga(const QString& nome, bool ligado = true);

    QString T(const char* campo) const;    // a field of the document
    double N(const char* campo) const;
    QString P(const char* campo) const;    // a field of the current item
    double PN(const char* campo) const;
    QString EA(const char* parametro) const;
    QString ChaveObservacao() const;       // branch + number + series + operation + customer
    QVariantList Chave() const;            // number, series, customer, operation, branch

    std::unique_ptr<report::Report> relatorio_;
    QHash<int, QString> opcoes_;
    QHash<QString, QRectF> desenho_;
    QHash<QString, QString> legendas_;
    QHash<QString, QStringList> memos_;
    QHash<QString, std::function<void(QString&)>> impressao_;   // element -> its print rule
    QSet<int> impressos_;
    QString arquivoLayout_;
    int pagina_ = 0;
    bool bImprimirProdutos = true, bImprimirServicos = true, bEquipamentoPendente = true;
    int iProdutosForm = 0, iServicosForm = 0, iProdutosRestantes = 0, iServicosRestantes = 0;
    double rTotalServico = 0;
    bool bReducaoICMS = false, bSubstituicao = false, bIsento = false, bSemIPI = false;
    int iContadorLegenda = 0;
    bool bAvancar = false;
    bool bContinua = false;
    bool bXRodape_ = false;
};

// The print window created for one document and freed at the end (the invoicing window's print).
std::unique_ptr<TfmNotaFiscalImpressao> CriarNotaFiscalImpressao();
