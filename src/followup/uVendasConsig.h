#pragma once
// The consignment settlement: for one customer, every item of its consignment exits with what was sold and
// returned since and the balance still out, in work tables of the logged-in user (ACEM14MT, ACEM14MTIT)
// copied into the grid's memory table, where the quantity to settle now is typed.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QWidget>

namespace Ui { class fmVendasConsignacao; }

class TfmVendasConsignacao final : public ui::Form {
public:
    explicit TfmVendasConsignacao(QWidget* parent = nullptr);
    ~TfmVendasConsignacao() override;

    db::MemTable JvAcerto, JvMDFiltros;
    db::Query quPesqAcerto, quConsigAcerto, quConsigDev, quMTIT;
    // The operation and customer of the exit document last picked (empty until one is).
    QString sOperacao, sCliente;

    void PesquisarAcertoConsignacao(const QString& cliente, const QString& documentoIni, const QString& documentoFim,
                                    const QString& dataIni, const QString& dataFim);
    void LimparTabelaTemporaria(const QString& usuario);
    void InserirProdutoTabelaTemporaria(const QString& tipo, const QString& documento, const QString& produto,
                                        double quantidade, int sequencia, double valor, double desconto,
                                        const QString& serie, const QString& filial, const QString& cliente,
                                        const QString& operacao);
    void VerificarInserirRegistroACEM14MTIT(const QString& filial, const QString& serie, const QString& documento,
                                            const QString& produto, const QString& usuario,
                                            const QString& documentoReferente, int sequencia, double quantidade,
                                            const QString& operacao, const QString& cliente);
    void CarregarConsulta();
    double RetornaQuantidadeAcertada();
    void MontaFiltros(const QString& dataIni, const QString& dataFim, const QString& documentoIni,
                      const QString& documentoFim);

    // The settled quantity of a grid row: "Novo Acerto" with "Devolução Parcial", else the balance.
    double QuantidadeAcerto(db::DataSet& linha) const;
    bool HaQuantidadeParaAcerto();
    // While an exit or return document is made from the grid: refused when nothing is to settle; the wait
    // cursor on and the grid frozen until it ends.
    class EsperaAcerto {
    public:
        explicit EsperaAcerto(TfmVendasConsignacao& f);
        ~EsperaAcerto();
        EsperaAcerto(const EsperaAcerto&) = delete;
        EsperaAcerto& operator=(const EsperaAcerto&) = delete;

    private:
        TfmVendasConsignacao& f_;
    };
    void bbGerarSaidaClick();
    // The sales order of the settled quantities under the first operation of kind "C"; answers its number.
    QString EmitirVendaAcerto(const QString& cliente);
    // A copy of an order header under a new number (kind "0" of the current branch); answers the number.
    QString InserirPedidoConsignadoReferente(const QString& pedido);
    // The lots of the order item made from the current grid row (customer 13, lot option "2").
    void LotesDoItem(const QString& pedido, int sequenciaItem, double quantidade);
    void bbGerarDevolucaoClick();
    // The return order of the settled quantities under the first operation of kind "A"; answers its number.
    int EmitirDevolucaoAcerto(const QString& cliente, const QString& nomeCliente);
    void InserirProdutoDevolucao(int devolucao, const QString& produto, int sequencia, double quantidadeVendida,
                                 double quantidade, double desconto, double icms, double ipi, double valor, double total,
                                 const QString& documento, const QString& filial, const QString& operacao,
                                 const QString& cliente, const QString& serie, int sequenciaReferencia,
                                 const QString& operacaoReferencia);
    // The lots of a consignment item not yet bound to an order, freed into the return.
    void RegistrarNSItemDevolvido(int devolucao, const QString& produto, const QString& documento,
                                  const QString& cliente, const QString& serie, const QString& operacao,
                                  const QString& filial);

    void bbPesquisarClick();
    void bbVisualizarClick(bool imprimir);
    void sbPesqClienteClick();
    void sbPesqDocumentoClick();
    std::unique_ptr<Ui::fmVendasConsignacao> ui_;

protected:
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* e) override;

private:
    void DeclaraTabelas();
    bool carregando_ = false;
};
extern TfmVendasConsignacao* fmVendasConsignacao;
