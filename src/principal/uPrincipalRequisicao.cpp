// Windows opened on request: the "-open" command line and the request file polled by tiTempo.
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "shared/uGlobal.h"
#include "core/uEntradasPacotes.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "products/dmCompras.h"
#include "products/dmProdutos.h"
#include "sales/dmVendas.h"
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <vector>
#include <QString>
#include <QStringList>

namespace {

struct Requisicao {
    const char* codigo;
    bool precisaChave;
    const char* item;                                           // the menu item whose command runs
    std::function<void(TfmPrincipal&, const QString& chave)> carregar;
};

// A cash movement's control number: a key that is not a number only skips the load.
void CarregaMovimentoCaixa(const QString& chave)
{
    bool ok = false;
    const int controle = chave.trimmed().toInt(&ok);
    if (!ok)
        return;
    iAuxiliarGeral = controle;
    if (TdmFinanceiro* financeiro = dmFinanceiro())
        financeiro->CarregaCXMov(QString(), controle, {}, {}, true, 0, -1, {}, {}, {}, {});
}

// The registers' loaders, each on its part while the data module has it.
void CarregaPedidoVenda(const QString& numero)
{
    if (TdmVendas* vendas = dmVendas())
        vendas->CarregaPedidoVenda(numero);
}
void CarregarProduto(const QString& codigo)
{
    if (TdmProdutos* produtos = dmProdutos())
        produtos->CarregarProduto(codigo);
}
void CarregaPrestador(const QString& codigo)
{
    if (dmParceiros)
        dmParceiros->CarregaPrestador(codigo);
}
void CarregaCliente(const QString& codigo)
{
    if (dmParceiros)
        dmParceiros->CarregaCliente(codigo);
}
void LocalizaOperacao(const QString& codigo)
{
    if (TdmFiscal* fiscal = dmFiscal())
        fiscal->LocalizaOperacao(codigo);
}

void Carregar(const std::function<void(const QString&)>& fn, const QString& chave)
{
    if (fn)
        fn(chave);
}

const std::vector<Requisicao>& Requisicoes()
{
    static const std::vector<Requisicao> r = {
        {"AATC01AO", true, "miPrincATecOrdemServico",
         [](TfmPrincipal&, const QString& chave) {
             // a key that is not a number opens the window and loads nothing
             bool ok = false;
             const int numero = chave.trimmed().toInt(&ok);
             if (ok)
                 pacotes::CarregaOrdemServico(numero);
         }},
        {"AVEC8501", true, "miPrincFaturamentoPedido",
         [](TfmPrincipal&, const QString& c) { CarregaPedidoVenda(c); }},
        {"ACEC1101", true, "miPrincProdutosCadProduto",
         [](TfmPrincipal&, const QString& c) { CarregarProduto(c); }},
        {"AUGC0501", true, "miPrincFornecedorCadFornecedor",
         [](TfmPrincipal&, const QString& c) { CarregaPrestador(c); }},
        {"AUGC0301", true, nullptr,
         [](TfmPrincipal& janela, const QString& c) {
             CarregaCliente(c);
             const QString pessoa = dmGlobal ? dmGlobal->CarregaDado("PESSOA_FISICAOUJURIDICA", "AUGC0301",
                                                                     "where CODIGO_CLIENTE = " + StrToSQL(c))
                                             : QString();
             janela.Menu.Executar(pessoa == "F" ? "miPrincClienteCadPFisica" : "miPrincClienteCadJuridica");
             CarregaCliente(c);
         }},
        {"AFVC0901", true, "miPrincFaturamentoCadOperacao",
         [](TfmPrincipal&, const QString& c) { LocalizaOperacao(c); }},
        {"AFVT0101", true, "miPrincFaturamentoCadTabVenc",
         [](TfmPrincipal&, const QString& c) { Carregar(ServicosPrincipal().LocalizaTabVenc, c); }},
        {"ACEM1401E", false, "miPrincFaturamentoEntrada", nullptr},
        {"ACEM1401S", false, "miPrincFaturamentoSaida", nullptr},
        {"ACXM9201", false, "miPrincFCaixaMovimentoDetalhado",
         [](TfmPrincipal&, const QString& c) { CarregaMovimentoCaixa(c); }},
        {"ACXM9201S", false, "miPrincFCaixaMovimentoSimples",
         [](TfmPrincipal&, const QString& c) { CarregaMovimentoCaixa(c); }},
    };
    return r;
}

} // namespace

void TfmPrincipal::UGVerificaAberturaJanela(const QString& codigo, const QString& chave)
{
    TraceScope t("[TfmPrincipal.UGVerificaAberturaJanela]");
    t("Código: " + codigo + "; Chave: " + chave);
    const QString maiusculo = codigo.trimmed().toUpper();
    for (const Requisicao& r : Requisicoes()) {
        if (maiusculo != r.codigo)
            continue;
        if (r.precisaChave && chave.trimmed().isEmpty())
            return;
        if (r.item)
            Menu.Executar(r.item);
        if (r.carregar)
            r.carregar(*this, chave);
        return;
    }
}

void TfmPrincipal::tiTempoTimer()
{
    TraceScope t("[TfmPrincipal.tiTempoTimer]");
    tiTempo.SetEnabled(false);
    struct Religa {
        ui::Timer& timer;
        ~Religa() { timer.SetEnabled(true); }
    } religa{tiTempo};
    if (dmGlobal && dmGlobal->Database1.Connected() && dmGlobal->ParamEmpresa("ATAVISASOLICITA") == "S" &&
        IbCodigoTecnico > 0)
        if (TdmCompras* compras = dmCompras())
            compras->VerificaSolicitacaoUsuario();
    if (!bAutoExecucaoExterna || !dmGlobal)
        return;
    const QString modo = dmGlobal->ArgumentosLinhaComando.value(1);
    QString arquivo;
    if (modo == "-openauto")
        arquivo = sCaminhoDrvCtr + "MorAutoExecucaoExterna.ini";
    else if (modo == "-openlogin")
        arquivo = sCaminhoSistema + IbUserName + "MorAutoExecucaoExterna.ini";
    else
        return;
    const QStringList linhas = LerLinhasArquivo(arquivo);
    const QString codigo = linhas.value(1).trimmed();
    const QString chave = linhas.value(3).trimmed();
    if (QFileInfo::exists(arquivo))
        QFile::remove(arquivo);
    if (bDetectarErroSQL)
        MostraAviso(codigo + "\r" + chave);
    UGVerificaAberturaJanela(codigo, chave);
}
