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
#include "platform/ui/DBControls.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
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
    // The object name is looked up in each window that is wired, and a window without such a
    // button just goes without the search.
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

namespace cadprod {

// Wires the tabs by finding each control by its name, so one routine serves different windows that
// use the same names. The click handlers keep the two queries as plain pointers, so both must
// exist before this call and outlive the buttons. A null query leaves its list without a source
// and its reload button without a handler.
void LigaAbaImpostos(QWidget& janela, std::function<void()> precoInternacional, db::Query* cest, db::Query* tipoServico,
                     std::function<void()> loteSerie)
{
    auto botao = [&janela](const char* nome) { return janela.findChild<QAbstractButton*>(nome); };
    struct Liga {
        QObject* dono;
        // A button the window lacks is skipped here, so the result of the lookup can be passed
        // straight on.
        void operator()(QAbstractButton* b, std::function<void()> f) const
        {
            if (b)
                ui::OnClick(b, dono, std::move(f));
        }
    };
    auto legenda = [&janela](const char* nome) { return janela.findChild<QWidget*>(nome); };
    QObject* dono = &janela;
    const Liga liga{dono};
    liga(botao("sbPesquisaOperacaoSaida"), [] { OperacaoPesquisaProduto(false); });
    liga(botao("sbPesquisaOperacaoEntrada"), [] { OperacaoPesquisaProduto(true); });
    liga(botao("sbProdutoOperacao"), [] { siblings::ShowWindow("Out", "fmOperacaoProduto"); });
    CliqueLegenda(legenda("laOperacaoSaida"), [] { siblings::ShowWindow("Out", "OperacaoXProdutoXFilial"); });
    liga(botao("BtPautaFiscal"), [] { siblings::Call("Mor3Out70", "SelecionaPautaFiscal", {CodigoAtual()}); });
    // The action is copied for each of the two captions and must not be moved here, or the second
    // would get an empty one. loteSerie, below, has a single use and can be moved.
    CliqueLegenda(legenda("laValorPauta"), precoInternacional);
    CliqueLegenda(legenda("laPercPauta"), precoInternacional);
    auto* garantia = janela.findChild<QLabel*>("laInfoDiasGarantia");
    auto* dias = janela.findChild<QLineEdit*>("dbedGarantia");
    CliqueLegenda(garantia, [garantia] { GarantiaLegendaProduto(*garantia); });
    // editingFinished comes when the field is left or Enter is pressed, not at each key.
    // Converting while typing would turn the 1 of "12" into 365 days.
    if (dias)
        ui::Connect(dias, &QLineEdit::editingFinished, dono, [garantia, dias] { GarantiaProduto(*garantia, *dias); });
    liga(botao("sbFabricante"), [] { FabricantePesquisaProduto(); });
    liga(botao("bbFormatarTextoComercial"), [] { AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL"); });
    liga(botao("bbFormatarEspecificacao"), [] { AbrirFormatacaoTextoProduto("PRSITEESPECIFICAOTECNICA"); });
    // the classification, CEST and service-type lists
    if (auto* l = janela.findChild<ui::DBLookupComboBox*>("dblcClassFiscal"); l && dmFiscal())
        l->SetListSource(&dmFiscal()->quClasFisc, "CODIGO", "NUMERO_CF;DESCRICAO_CF");
    if (auto* l = janela.findChild<ui::DBLookupComboBox*>("dblcCEST"); l && cest)
        l->SetListSource(cest, "IGCODIGO", "IGDESCCOD");
    if (auto* l = janela.findChild<ui::DBLookupComboBox*>("DBLcPRTIPOSERVICO"); l && tipoServico)
        l->SetListSource(tipoServico, "IGCODIGO", "IGDESCCOD");
    // Once the menu item has run, the list is put back on the classification the current product
    // holds. That is tried only when the list is open.
    CliqueLegenda(legenda("laClassFiscal"), [] {
        ExecutaItemMenu("miPrincLFiscalCadClassFisc");
        if (dmFiscal() && dmFiscal()->quClasFisc.Active())
            dmFiscal()->quClasFisc.Locate("CODIGO", Produtos().FieldByName("CLASSIFICACAO_FISCAL").AsString());
    });
    // The handler refers to the table row instead of copying it, which holds because
    // kPesquisasCampo has static storage and outlives the clicks.
    for (const PesquisaCampo& pc : kPesquisasCampo)
        liga(botao(pc.botao), [&pc] {
            QString codigo, r2, r3;
            if (!SelecionaPesquisaGeral(pc.tipo, codigo, r2, r3, pc.resposta))
                return;
            // Editing starts only after a choice, so a cancelled search does not touch the record.
            EditaSeNavegando(Produtos());
            Produtos().FieldByName(pc.coluna).SetAsString(codigo);
        });
    if (cest)
        liga(botao("SbCESTWEB"), [cest] { RecarregaImpostosWebProduto("CEST", *cest); });
    if (tipoServico)
        ui::OnClick(botao("btDBLcPRTIPOSERVICO"), dono,
                    [tipoServico] { RecarregaImpostosWebProduto("REINFTAB06", *tipoServico); });
    // Called without a window instance: the search works on the shared product dataset, as the
    // other handlers here do.
    liga(botao("sbPesqCtaCtb"), [] { TfmProduto::ContaContabilPesquisa(); });
    liga(botao("sbPesquisaLoteNS"), std::move(loteSerie));
}

// The load comes before the refill, so that the list shows what the load brought. Both steps use
// the same tipo, so the caller must pass the query that belongs to it: "CEST" with the CEST list,
// "REINFTAB06" with the service types. Without the fiscal module nothing happens.
void RecarregaImpostosWebProduto(const QString& tipo, db::Query& lista)
{
    if (!dmFiscal())
        return;
    dmFiscal()->CargaWebAFVC09IG(tipo, QString(), true, true);
    dmFiscal()->CarregaImpostosGerais(lista, tipo);
}

void OperacaoPesquisaProduto(bool entrada)
{
    QString codigo, tipo, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, tipo, r3, "cod_op", "tipo_op", "cod_op"))
        return;
    // One comparison covers both fields. For the exit field (entrada false) type "5" gives true !=
    // false and is refused; for the entry field a type outside the list gives false != true and is
    // refused too. No return follows, so the refusal depends on the notice, called with true,
    // leaving the routine.
    if (kTiposEntrada.contains(tipo.trimmed()) != entrada)
        MostraAviso("Tipo de operação inválido!", true);
    EditaSeNavegando(Produtos());
    Produtos().FieldByName(entrada ? "OFCODIGOENTRADA" : "OFCODIGO").SetAsString(codigo);
}

// The caption is the only record of the unit chosen: GarantiaProduto compares this exact text, so
// rewording it in one place would stop the conversion.
void GarantiaLegendaProduto(QLabel& l) { l.setText(l.text() == "Dias Garantia" ? "Anos Garantia" : "Dias Garantia"); }

void GarantiaProduto(const QLabel& legenda, const QLineEdit& dias)
{
    // With the caption on days the number typed is already in the column's unit and nothing is
    // written here.
    if (legenda.text() != "Anos Garantia")
        return;
    bool ok = false;
    const int anos = dias.text().trimmed().toInt(&ok);
    // 89 x 365 = 32485 still fits a SMALLINT, whose highest value is 32767, while 90 x 365 = 32850
    // does not.
    if (ok && anos > kMaximoAnosGarantia)
        MostraAviso("Informe no máximo 89 anos de garantia.", true);
    EditaSeNavegando(Produtos());
    // Years count 365 days, leap days ignored, so 2 becomes 730. An empty field or text that is no
    // whole number stores 0.
    Produtos().FieldByName("PRGARANTIA").SetAsInteger(ok ? anos * 365 : 0);
}

void FabricantePesquisaProduto()
{
    // Unlike the operation search, this one puts the record in edit before the search opens, so it
    // stays in edit even when nothing is chosen.
    EditaSeNavegando(Produtos());
    // The current manufacturer is handed in as the starting code, and the same variable brings the
    // chosen one back.
    QString codigo = Texto(Produtos(), "FOFABRICANTE"), tipo;
    if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
        return;
    if (tipo.trimmed() != "B")
        MostraAviso("Fornecedor não é do tipo fabricante!", true);
    Produtos().FieldByName("FOFABRICANTE").SetAsString(codigo);
}

} // namespace cadprod

void TfmProduto::LigaImpostos()
{
    // The run-time lists must have been created in d by now, because only their raw pointers are
    // passed on.
    LigaAbaImpostos(*this, [this] { CalcularPrecoInternacional(); }, d->quCEST.get(), d->quTipoServico.get(),
                    [] { LoteSeriePesquisa(); });
}

void TfmProduto::RecarregaImpostosWeb(const QString& tipo, db::Query& lista) { RecarregaImpostosWebProduto(tipo, lista); }

void TfmProduto::ContaContabilPesquisa()
{
    EditaSeNavegando(Produtos());
    QString conta = Texto(Produtos(), "PCCODIGO"), texto;
    // The account is searched as text but stored as an integer; text that is not numeric would
    // become 0.
    if (pacotes::SelecionaCtbConta(conta, texto))
        Produtos().FieldByName("PCCODIGO").SetAsInteger(conta.trimmed().toInt());
}

namespace cadprod {

// The first parameter that matches decides: lots when UGNSESPECIFICO is "L", whatever PRAPLICACAO
// says, then the choice among free serial numbers for "C", otherwise the serial number window.
// qualquerStatus matters only in the second case.
void LoteSerieProduto(const QString& codigo, bool qualquerStatus)
{
    if (Param("UGNSESPECIFICO") == "L")
        siblings::Call("Mor3Out70", "MostrarLoteDisponivelPesquisa", {codigo});
    else if (Param("PRAPLICACAO") == "C")
        siblings::Call("Mor3Out70", "SelecionaNumerosSerie",
                       {QString(), codigo, kSeriesLivres, QString(), QString(), QString(), QString(), 0, 0, QString(),
                        qualquerStatus, 0, QString(), QString(), QString(), QString(), QString(), false});
    else
        siblings::Call("Mor3Out70", "AbreNumeroSerie", {codigo, QString(), QString(), QString(), 0});
}

} // namespace cadprod

void TfmProduto::LoteSeriePesquisa() { LoteSerieProduto(CodigoAtual(), true); }

void TfmProduto::OperacaoPesquisa(bool entrada) { OperacaoPesquisaProduto(entrada); }

void TfmProduto::laGarantiaClick() { GarantiaLegendaProduto(*ui_->laInfoDiasGarantia); }

void TfmProduto::dbedGarantiaExit() { GarantiaProduto(*ui_->laInfoDiasGarantia, *ui_->dbedGarantia); }

void TfmProduto::sbFabricanteClick() { FabricantePesquisaProduto(); }
