#pragma once
// The routines of higher floors that the partner rules and windows call: the postal-code database and the
// fixed-cost markup of the products floor, the sales order's rules on a customer or a seller, and the
// loaders of the auxiliary module's partner datasets (the information requests, the sellers' visits and
// commissions). Their owners fill them when their parts are created and empty them when they go; while one
// is empty the caller passes over it, as it does while the owner's part is missing. The higher parts' datasets
// the partner windows read are members too (the sales part's payment tables through TabelasVencimento, the
// others through DataSetAcima), never found by name.
#include <QString>
#include <functional>

namespace db {
class Database;
class DataSet;
class Query;
class Transaction;
}

// The postal-code database of the second data module: its connection, transaction and query.
struct ConexaoCEP {
    db::Database* banco = nullptr;
    db::Transaction* transacao = nullptr;
    db::Query* consulta = nullptr;
};

struct TServicosParceiros {
    // ---- products (TDmUG, TdmCustos)
    std::function<ConexaoCEP()> BancoCEP;
    std::function<double()> RetornaCustoFixoMarkup;
    std::function<db::Query&()> ProdutosCliente;                         // quProdCli, the customer's prices
    // ---- fiscal documents (TdmFiscal)
    std::function<db::DataSet&()> OperacoesEntrada;                      // quOperacaoEntrada
    std::function<db::DataSet&()> ItensDocumento;                        // quMovItem, the document's items
    // ---- sales orders (TdmVendas)
    std::function<void(const QString& codigo)> CarregaTabelaVencimento;   // quTabVenc; "" every table
    std::function<db::Query&()> TabelasVencimento;                        // quTabVenc itself
    std::function<void()> GerarCreditoPontuacaoCliente;                  // on the current quCliente record
    std::function<void(const QString& cliente, bool fecharPesquisa)> InserirPedidoVendaCliente;
    std::function<void(const QString& tipo, const QString& pedido, const QString& sequencia, const QString& vendedor,
                       const QString& produto, double credito, double debito, double valor, double desconto,
                       double descontoPerc)>
        InsereTabelaFlex;
    std::function<db::Query&()> ItensTabelaFlex;                         // quVendaItemDS, the seller's account
    // ---- the auxiliary module (TdmOut)
    std::function<void(int codigo)> CarregaRequisicaoInformacao;         // quInfo and quInfoIt; 0 opens on none
    // The condition of a restricted seller user, "" when the user sees every customer; the seller's code back.
    std::function<QString(QString& vendedor)> RestricaoVendedorUsuario;
    std::function<void(const QString& produto, const QString& vendedor)> CarregaVendedorProduto;   // quProdVend
    std::function<db::Query&()> RequisicaoInformacao, RequisicaoInformacaoItens;   // quInfo, quInfoIt
    std::function<db::Query&()> Visitas;                                 // quVisita
    std::function<db::Query&()> RegrasComissao;                          // quComissao
    std::function<db::Query&()> VendedoresProduto;                       // quProdVend
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("BancoCEP", BancoCEP);
        v("RetornaCustoFixoMarkup", RetornaCustoFixoMarkup);
        v("ProdutosCliente", ProdutosCliente);
        v("OperacoesEntrada", OperacoesEntrada);
        v("ItensDocumento", ItensDocumento);
        v("CarregaTabelaVencimento", CarregaTabelaVencimento);
        v("TabelasVencimento", TabelasVencimento);
        v("GerarCreditoPontuacaoCliente", GerarCreditoPontuacaoCliente);
        v("InserirPedidoVendaCliente", InserirPedidoVendaCliente);
        v("InsereTabelaFlex", InsereTabelaFlex);
        v("ItensTabelaFlex", ItensTabelaFlex);
        v("CarregaRequisicaoInformacao", CarregaRequisicaoInformacao);
        v("RestricaoVendedorUsuario", RestricaoVendedorUsuario);
        v("CarregaVendedorProduto", CarregaVendedorProduto);
        v("RequisicaoInformacao", RequisicaoInformacao);
        v("RequisicaoInformacaoItens", RequisicaoInformacaoItens);
        v("Visitas", Visitas);
        v("RegrasComissao", RegrasComissao);
        v("VendedoresProduto", VendedoresProduto);
    }
};
TServicosParceiros& ServicosParceiros();

// The sales part's payment tables (quTabVenc); nullptr without the sales part.
db::Query* TabelasVencimentoVenda();
