// The register's price tabs: the sale price from the margin, the price history of the watched columns, the
// alternative and quantity prices, the discounts and the international price.
#include "catalogue/uPrecoInternacional.h"
#include "catalogue/uProdutoAquisicao.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "catalogue/uProdutoInterno.h"
#include "ui_uProduto.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutos.h"
#include <QDate>
#include <QToolButton>

using namespace cadprod;

namespace {

// The watched price columns and the suffix of their history's title.
struct Historico {
    const char* coluna;
    const char* sufixo;
};
// HistoricoPrecoProduto looks its column up here to complete the window title. The leading space
// of each suffix matters, because it is appended directly to "Histórico de Preço".
const Historico kHistoricos[] = {
    {"PRCUSTOMEDIO", " do Custo Médio"},      {"PRCMV", " do CMV"}, {"PRPRECOEQUILIBRIO", " do Ponto de Equilíbrio"},
    {"PCO_VENDA", " de Venda"},               {"PCO_CUSTO", " de Custo"},
};

// The labels of the prices tab that show a history straight away.
struct LegendaHistorico {
    const char* legenda;
    const char* coluna;
};
const LegendaHistorico kLegendasHistoricoPrecos[] = {
    {"Label71", "PRCUSTOMEDIO"}, {"Label14", "PRCMV"}, {"Label87", "PRPRECOEQUILIBRIO"}};

// The captions that run the international price directly.
const char* const kLegendasInternacionalPrecos[] = {"laCMVMoeda",       "laCustoBrasilMoeda", "laCustoBrasilFOBMoeda",
                                                    "laCustoBrasilDescricao", "laCustoBrasilFOB", "laCustoBrasil",
                                                    "laCMVMoedaTaxa",   "laPrecoEspecialTaxa"};

// Reads the product record as it stands in the dataset, so values edited but not yet posted are
// included.
double Num(const char* campo) { return Produtos().FieldByName(campo).AsFloat(); }

} // namespace

void TfmProduto::LigaPrecos()
{
    Ui::TfmProduto& u = *ui_;
    // editingFinished comes on Enter or when the box loses the focus, so the margin question is
    // asked once the value is complete and not at each key.
    ui::Connect(u.dbedMargem, &QLineEdit::editingFinished, this, [this] { dbedMargemExit(); });
    CliqueLegenda(u.laPrecosVenda, [this] { laPrecosVendaClick(); });
    CliqueLegenda(u.Label56, [this] { Label56Click(); });
    // The column is copied into each handler as its own QString, since the loop variable is gone
    // by the time a label is clicked.
    for (const LegendaHistorico& l : kLegendasHistoricoPrecos)
        CliqueLegenda(findChild<QWidget*>(l.legenda), [this, c = QString(l.coluna)] { HistoricoPreco(c); });
    // These two labels only consult the customer discounts: the selected values land in local
    // variables and are dropped, as they are for the quantity prices below.
    for (QWidget* l : {static_cast<QWidget*>(u.Label49), static_cast<QWidget*>(u.Label50)})
        CliqueLegenda(l, [] {
            double desconto = 0, valor = 0;
            QString cliente;
            SelecionaDescontoProdutoCliente("", CodigoAtual(), P().quProdCli, desconto, valor, false, cliente);
        });
    ui::OnClick(u.bbPrecoQuantidade, this, [] {
        QString descricao, unidade;
        double valor = 0, quantidade = 0, desconto = 0, comissao = 0;
        SelecionaProdutoQuantidade(CodigoAtual(), descricao, valor, quantidade, desconto, comissao, false, unidade);
    });
    ui::OnClick(u.bbDescontoEstado, this, [this] { BtDescontoClick(); });
    ui::OnClick(u.bbCalcula, this, [this] { bbCalculaClick(); });
    ui::OnClick(u.sbPesq, this, [this] { sbPesqClick(); });
    ui::OnClick(u.sbPesqMoedaInt, this, [this] { sbPesqClick(); });
    ui::OnClick(u.bbCalcPcoInt, this, [this] { bbCalcPcoIntClick(); });
    for (const char* l : kLegendasInternacionalPrecos)
        CliqueLegenda(findChild<QWidget*>(l), [this] { CalcularPrecoInternacional(); });
}

namespace cadprod {

// Asks for the base and adds the margin to it: a cost of 80.00 with a margin of 25 gives 80 * 25 /
// 100 + 80 = 100.00. "Nenhum", or a dataset that isn't open, leaves the sale price untouched. The
// record is put in edit before the write and isn't posted here.
void MargemProduto(db::DataSet& alvo)
{
    const QString r = MostraPergunta("Deseja calcular preço de venda sobre:", {"Custo", "CMV", "Nenhum"});
    const char* base = r == "Custo" ? "PCO_CUSTO" : r == "CMV" ? "PRCMV" : nullptr;
    if (!base || !alvo.Active())
        return;
    EditaSeNavegando(alvo);
    const double b = alvo.FieldByName(base).AsFloat();
    alvo.FieldByName("PCO_VENDA").SetAsFloat(Trunc2Casas(b * alvo.FieldByName("MARGEM_LUCRO").AsFloat() / 100 + b));
}

} // namespace cadprod

void TfmProduto::dbedMargemExit() { MargemProduto(Produtos()); }

void TfmProduto::bbCalculaClick()
{
    TraceScope t("TfmProduto.bbCalculaClick");
    db::Query& q = Produtos();
    // Taken before the dataset is closed, because the same code is needed at the end to load the
    // product again.
    const QString codigo = CodigoAtual().toUpper();
    // the product's pending changes are kept in both ways
    auto salva = [&q] {
        if (q.State() != db::DataSetState::dsBrowse)
            q.Post();
    };
    // The parameter chooses between two cost dialogs. Both ways post the pending changes, close
    // the product dataset before the dialog opens and reload the product after it returns, so that
    // the register shows what the dialog left in the database.
    if (Param("UGCALCULOCMVSP") != "S") {
        if (!fmProdutoAquisicao) {
            fmProdutoAquisicao = new TfmProdutoAquisicao();
            fmProdutoAquisicao->BindGlobal(&fmProdutoAquisicao);
        }
        TfmProdutoAquisicao& f = *fmProdutoAquisicao;
        // The product's own entry IPI wins when it is above zero; otherwise the rate in AIQ_IPI is
        // used.
        const double ipi = Num("PRIPIENTRADA") > 0 ? Num("PRIPIENTRADA") : Num("AIQ_IPI");
        // The field values are passed on while the dataset is still open, so this call has to stay
        // ahead of q.Close(). The temporary row must also exist before AbreTabelaPesquisa opens
        // the dialog's table.
        f.Calculo().InserirProdutoTabelaTemporariaCalculoCustos(
            codigo, IbUserName, TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 1,
            f.Opcao("Utilizar Custo de Face") ? Num("PRCUSTOFACE") : Num("PCO_CUSTO"), Num("DESCONTO"), ipi,
            Num("PRICMSENTRADA"), Num("PERCENTUAL_ICMS"), Num("MARGEM_LUCRO"), 0, 0, {}, {}, {}, {}, {}, 0,
            Num("PCO_VENDA"), 0, 0, 0, 0, 0, Num("PCO_MOEDA"), {}, 0, {}, 0, true);
        f.AbreTabelaPesquisa();
        salva();
        q.Close();
        f.ShowModal();
    } else {
        // Here the pending changes are posted first, because the insert receives the product code
        // and none of the edited field values.
        salva();
        dmGlobal->InsereSPACEM14MCSP(codigo, {}, {}, {}, {}, {}, 1, true, {});
        q.Close();
        if (!FmProdutoAquisicaoSP) {
            FmProdutoAquisicaoSP = new TFmProdutoAquisicaoSP();
            FmProdutoAquisicaoSP->BindGlobal(&FmProdutoAquisicaoSP);
        }
        FmProdutoAquisicaoSP->ShowModal();
    }
    P().CarregarProduto(codigo);
}

namespace cadprod {

// Shows the recorded changes of one column of one product, newest first. The column name serves
// twice, as the key into kHistoricos for the title and as the hpcampo value in the query, so both
// must use the same spelling.
void HistoricoPrecoProduto(const QString& coluna, const QString& produto)
{
    for (const Historico& h : kHistoricos)
        if (coluna == h.coluna)
            sAuxiliarGeral2 = h.sufixo;
    MostrarSQLGenerico("Histórico de Preço" + sAuxiliarGeral2,
                       " Select hp.hpoperacao as Modo, hp.hpdata as data, hp.hpvaloranterior as Antes,  \r"
                       " hp.hpvalornovo as Depois, hp.hpusuario as usuario \r from acec11hp hp \r where hp.hpcampo=" +
                           StrToSQL(coluna) + "\r" + " and hp.prcodigo=" + StrToSQL(produto) + "\r" +
                           " order by hp.hpdata desc");
}

} // namespace cadprod

void TfmProduto::HistoricoPreco(const QString& coluna) { HistoricoPrecoProduto(coluna, CodigoAtual()); }

void TfmProduto::laPrecosVendaClick()
{
    // Only the answer "Histórico" leads to the history; any other result opens the alternative
    // prices.
    if (MostraPergunta("Exibir Histórico ou Preços Alternativos", {"Histórico", "Preços"}) == "Histórico")
        HistoricoPreco("PCO_VENDA");
    else
        siblings::ShowWindow("Prd", "fmProdutoPrecoAlternativo");
}

void TfmProduto::Label56Click()
{
    if (MostraPergunta("Exibir Histórico ou Preços Diferenciados por Quantidade", {"Histórico", "Preços"}) ==
        "Histórico") {
        HistoricoPreco("PCO_CUSTO");
        return;
    }
    QString descricao;
    double valor = 0, quantidade = 0, desconto = 0;
    SelecionaProdutoQuantidadeCusto(CodigoAtual(), descricao, valor, quantidade, desconto, false);
}

// Handles the same two company codes, "21" and "23", for which EfeitosPorParametro shows this
// button; a further code needs an entry in both places. With another code the click does nothing.
void TfmProduto::BtDescontoClick()
{
    const QString especifico = Param("UGESPECIFICOEMPRESA");
    if (especifico == "21")
        siblings::Call("Mor3Out70", "SelecionaDescontoPorEstado", {CodigoAtual()});
    else if (especifico == "23")
        siblings::Call("Mor3Out70", "SelecionaDescontoXProdutoXTipoVendedorXFilial", {CodigoAtual()});
}

void TfmProduto::sbPesqClick()
{
    QString moeda, r2, r3;
    if (!SelecionaPesquisaGeral(tpMoeda, moeda, r2, r3, "moeda"))
        return;
    // The record goes into edit only after a currency was chosen, so a cancelled search doesn't
    // leave the product in a changed state.
    EditaSeNavegando(Produtos());
    Produtos().FieldByName("MOMOEDA").SetAsString(moeda);
}

void TfmProduto::bbCalcPcoIntClick()
{
    if (MostraPergunta("Deseja calcular Preço FOB e Custo Brasil?", {"Sim", "Não"}) == "Sim")
        CalcularPrecoInternacional();
}

namespace cadprod {

// Gathers the inputs of the calculation and leaves the record in edit, which
// GravaPrecoInternacional relies on when it writes its results.
ValoresPrecoInternacional PreparaPrecoInternacional(db::DataSet& q, double& cotacao, double& desconto)
{
    // The rate stays 1, meaning no conversion, when the product has no currency or the date prompt
    // is cancelled.
    cotacao = 1;
    const QString moeda = Texto(q, "MOMOEDA");
    if (!moeda.isEmpty()) {
        QDate data = QDate::currentDate();
        if (SelecionaData("Data de Cotação", "Informe a data para localizar a cotação da moeda:", data))
            cotacao = dmGlobal->CotacaoMoeda(moeda, data, true);
    }
    EditaSeNavegando(q);
    // The group's purchase discount is divided in the query, so 15 per cent arrives as 0.15 and
    // not as 15.
    desconto =
        dmGlobal->CarregaNumero("GRDESCONTOCOMPRA/100.00", "acec1201", "Where codigo = " + StrToSQL(Texto(q, "GRUPO")));
    auto n = [&q](const char* c) { return q.FieldByName(c).AsFloat(); };
    ValoresPrecoInternacional v;
    v.pcoMoeda = n("PCO_MOEDA");
    v.cmvMoedaTaxa = n("PRCMVMOEDATAXA");
    v.precoSugerido = n("PRPRECOSUGERIDO");
    v.precoSugeridoTaxa = n("PRPRECOSUGERIDOTAXA");
    v.indiceImportacao = n("PRINDICEIMPORTACAO");
    return v;
}

// Expects the record already in edit. The Post saves the whole record, so other changes the user
// had pending go with the calculated prices, and the summary appears only if the Post succeeded.
void GravaPrecoInternacional(db::DataSet& q, const ResultadoPrecoInternacional& r)
{
    q.FieldByName("PRCMVMOEDA").SetAsFloat(r.cmvMoeda);
    q.FieldByName("PRCMVMOEDACALC").SetAsFloat(r.cmvMoedaCalc);
    q.FieldByName("PRCUSTOBRASILFOBMOEDA").SetAsFloat(r.custoBrasilFobMoeda);
    q.FieldByName("PRPRECOSUGERIDOCALC").SetAsFloat(r.precoSugeridoCalc);
    q.FieldByName("PRCUSTOBRASILMOEDA").SetAsFloat(r.custoBrasilMoeda);
    q.FieldByName("PRCUSTOBRASILFOB").SetAsFloat(r.custoBrasilFob);
    q.FieldByName("PRCUSTOBRASILVALOR").SetAsFloat(r.custoBrasilValor);
    q.Post();
    MostraAviso(r.resumo);
}

} // namespace cadprod

void TfmProduto::CalcularPrecoInternacional()
{
    TraceScope t("TfmProduto.CalcularPrecoInternacional");
    double cotacao = 1, desconto = 0;
    const ValoresPrecoInternacional v = PreparaPrecoInternacional(Produtos(), cotacao, desconto);
    // The leading :: is required: inside the class the plain name would find this method, which
    // takes no arguments, and not the free function that does the calculation.
    GravaPrecoInternacional(Produtos(), ::CalcularPrecoInternacional(v, desconto, cotacao));
}
