// The register's tax, accounting and additional-information tabs: the default operations of exit and entry,
// the classification, CEST and service-type lists with their searches, the accounting account, the guideline
// price, the warranty in days or years, the manufacturer and the serial or lot search.
#include "catalogue/uProdutoFormatar.h"
#include "catalogue/uProdutoInterno.h"
#include "ui_uProduto.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QPushButton>
#include <QToolButton>

using namespace cadprod;

namespace {
// The kinds of the entry operations: the exit field refuses them, the entry field requires them.
const QStringList kTiposEntrada{"5", "0", "A", "D"};
// A warranty of more years than this does not fit the column (days in a SMALLINT).
constexpr int kMaximoAnosGarantia = 89;

// The searches that set one product column from the code chosen.
struct PesquisaCampo {
    const char* botao;
    TTipoPesquisa tipo;
    const char* resposta;   // the result column
    const char* coluna;     // the product column set
};
const PesquisaCampo kPesquisasCampo[] = {
    {"spPesqCF", tpCFiscal, "codigo", "CLASSIFICACAO_FISCAL"},
    {"SbPesqCest", tpCest, "IGCODIGO", "PRCEST"},
    {"btpesqDBLcPRTIPOSERVICO", tpTipoServ, "IGCODIGO", "PRTIPOSERVICO"},
};

// Serial numbers still tied to no order, production order, purchase, service order, contract or document.
const QString kSeriesLivres = QStringLiteral(
    " and coalesce(VECODIGO, '') = ''  and coalesce(OPCODIGO, '') = ''  and coalesce(CMCODIGO, '') = ''  and "
    "coalesce(AOCODIGO, 0) = 0  and coalesce(ACCODIGO, 0) = 0  and coalesce(OCCODIGO, '') = '' ");
} // namespace

void TfmProduto::LigaImpostos()
{
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.sbPesquisaOperacaoSaida, this, [this] { OperacaoPesquisa(false); });
    ui::OnClick(u.sbPesquisaOperacaoEntrada, this, [this] { OperacaoPesquisa(true); });
    ui::OnClick(u.sbProdutoOperacao, this, [] { siblings::ShowWindow("Out", "fmOperacaoProduto"); });
    CliqueLegenda(u.laOperacaoSaida, [] { siblings::ShowWindow("Out", "OperacaoXProdutoXFilial"); });
    ui::OnClick(u.BtPautaFiscal, this, [] { siblings::Call("Mor3Out70", "SelecionaPautaFiscal", {CodigoAtual()}); });
    CliqueLegenda(u.laValorPauta, [this] { CalcularPrecoInternacional(); });
    CliqueLegenda(u.laPercPauta, [this] { CalcularPrecoInternacional(); });
    CliqueLegenda(u.laInfoDiasGarantia, [this] { laGarantiaClick(); });
    ui::Connect(u.dbedGarantia, &QLineEdit::editingFinished, this, [this] { dbedGarantiaExit(); });
    ui::OnClick(u.sbFabricante, this, [this] { sbFabricanteClick(); });
    ui::OnClick(u.bbFormatarTextoComercial, this, [] { AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL"); });
    ui::OnClick(u.bbFormatarEspecificacao, this, [] { AbrirFormatacaoTextoProduto("PRSITEESPECIFICAOTECNICA"); });
    // the classification, CEST and service-type lists
    if (dmFiscal())
        u.dblcClassFiscal->SetListSource(&dmFiscal()->quClasFisc, "CODIGO", "NUMERO_CF;DESCRICAO_CF");
    u.dblcCEST->SetListSource(d->quCEST.get(), "IGCODIGO", "IGDESCCOD");
    u.DBLcPRTIPOSERVICO->SetListSource(d->quTipoServico.get(), "IGCODIGO", "IGDESCCOD");
    CliqueLegenda(u.laClassFiscal, [] {
        ExecutaItemMenu("miPrincLFiscalCadClassFisc");
        if (dmFiscal() && dmFiscal()->quClasFisc.Active())
            dmFiscal()->quClasFisc.Locate("CODIGO", Produtos().FieldByName("CLASSIFICACAO_FISCAL").AsString());
    });
    for (const PesquisaCampo& pc : kPesquisasCampo)
        ui::OnClick(findChild<QAbstractButton*>(pc.botao), this, [&pc] {
            QString codigo, r2, r3;
            if (!SelecionaPesquisaGeral(pc.tipo, codigo, r2, r3, pc.resposta))
                return;
            EditaSeNavegando(Produtos());
            Produtos().FieldByName(pc.coluna).SetAsString(codigo);
        });
    ui::OnClick(u.SbCESTWEB, this, [this] { RecarregaImpostosWeb("CEST", *d->quCEST); });
    ui::OnClick(u.btDBLcPRTIPOSERVICO, this, [this] { RecarregaImpostosWeb("REINFTAB06", *d->quTipoServico); });
    ui::OnClick(u.sbPesqCtaCtb, this, [] { ContaContabilPesquisa(); });
    ui::OnClick(u.sbPesquisaLoteNS, this, [] { LoteSeriePesquisa(); });
}

void TfmProduto::RecarregaImpostosWeb(const QString& tipo, db::Query& lista)
{
    if (!dmFiscal())
        return;
    dmFiscal()->CargaWebAFVC09IG(tipo, QString(), true, true);
    dmFiscal()->CarregaImpostosGerais(lista, tipo);
}

void TfmProduto::ContaContabilPesquisa()
{
    EditaSeNavegando(Produtos());
    QString conta = Texto(Produtos(), "PCCODIGO"), texto;
    if (pacotes::SelecionaCtbConta(conta, texto))
        Produtos().FieldByName("PCCODIGO").SetAsInteger(conta.trimmed().toInt());
}

void TfmProduto::LoteSeriePesquisa()
{
    const QString codigo = CodigoAtual();
    if (Param("UGNSESPECIFICO") == "L")
        siblings::Call("Mor3Out70", "MostrarLoteDisponivelPesquisa", {codigo});
    else if (Param("PRAPLICACAO") == "C")
        siblings::Call("Mor3Out70", "SelecionaNumerosSerie",
                       {QString(), codigo, kSeriesLivres, QString(), QString(), QString(), QString(), 0, 0, QString(),
                        true, 0, QString(), QString(), QString(), QString(), QString(), false});
    else
        siblings::Call("Mor3Out70", "AbreNumeroSerie", {codigo, QString(), QString(), QString(), 0});
}

void TfmProduto::OperacaoPesquisa(bool entrada)
{
    QString codigo, tipo, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op", "cod_op"))
        return;
    if (kTiposEntrada.contains(tipo.trimmed()) != entrada)
        MostraAviso("Tipo de operação inválido!", true);
    EditaSeNavegando(Produtos());
    Produtos().FieldByName(entrada ? "OFCODIGOENTRADA" : "OFCODIGO").SetAsString(codigo);
}

void TfmProduto::laGarantiaClick()
{
    QLabel* l = ui_->laInfoDiasGarantia;
    l->setText(l->text() == "Dias Garantia" ? "Anos Garantia" : "Dias Garantia");
}

void TfmProduto::dbedGarantiaExit()
{
    if (ui_->laInfoDiasGarantia->text() != "Anos Garantia")
        return;
    bool ok = false;
    const int anos = ui_->dbedGarantia->text().trimmed().toInt(&ok);
    if (ok && anos > kMaximoAnosGarantia)
        MostraAviso("Informe no máximo 89 anos de garantia.", true);
    EditaSeNavegando(Produtos());
    Produtos().FieldByName("PRGARANTIA").SetAsInteger(ok ? anos * 365 : 0);
}

void TfmProduto::sbFabricanteClick()
{
    EditaSeNavegando(Produtos());
    QString codigo = Texto(Produtos(), "FOFABRICANTE"), tipo;
    if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
        return;
    if (tipo.trimmed() != "B")
        MostraAviso("Fornecedor não é do tipo fabricante!", true);
    Produtos().FieldByName("FOFABRICANTE").SetAsString(codigo);
}
