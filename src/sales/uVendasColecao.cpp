// The collection window: the product list without the products left out, the closed and the open sale of
// the collection, and the price spread by cost.
#include "sales/uVendasColecao.h"
#include "core/uJanelasModulo.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uVendas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "ui_uVendasColecao.h"
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVariant>
#include <exception>

// Shows the products of one collection and turns the order's current line into a closed or an open
// collection sale. Prepara writes the code label and opens quColecao; a double click in the grid
// copies a product to three parallel lists, and sql() reopens the query without the codes listed
// there. The closed sale keeps the single order line, while the open sale replaces it with one
// inserted row per product still in the grid. Both work on the data module's shared quVenda and
// quVendaItem, so the order has to be loaded and standing on the collection line beforehand.
// podeFechar_ holds the window open until a button sets it.
TfmVendasColecao* fmVendasColecao = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression runs the registration as a side effect of initialising the constant; the
// true only gives it a value.
const bool fmVendasColecaoRegistrada = (RegistrarJanelaModulo("TfmVendasColecao", fmVendasColecao), true);
} // namespace

namespace colecaovendas {

// Ends in an open where clause, because Abre appends one AND per product left out and then the
// ordering. The column is compared in upper case, so PCOD must be passed in upper case too.
const char* const selecaoColecao =
    "select CODIGO, DESCRICAO, COD_EMB_COLECAO, AIQ_IPI, PERCENTUAL_ICMS, PCO_VENDA, PCO_CUSTO, PCO_VDA_ANTERIOR,\n"
    "  ESTOQUE, DESCONTO, GRUPO, QTDE_PRODUCAO as RESERVADO, (ESTOQUE - QTDE_PRODUCAO) as DISPONIVEL\n"
    "from ACEC1101\n"
    "where upper(COD_EMB_COLECAO) = :PCOD";

// Also serves as a marker: FormActivate puts it in Panel1 and bbAbertoClick compares the panel's
// text with it, so both must keep using this constant.
const QString avisoEstoque = QString::fromUtf8("Pelo menos um de seus itens está faltando no estoque.");

TdmVendas& VCol() { return *dmVendas(); }

struct ColunaColecao {
    const char* campo;
    const char* titulo;
};
// The constructor styles grid column 3 by position, which is ESTOQUE here; a column inserted
// before it would take over the blue bold font.
const ColunaColecao colunasColecao[] = {
    {"CODIGO", "Código"}, {"DESCRICAO", "Nome"}, {"PCO_VENDA", "Valor"}, {"ESTOQUE", "Saldo"}, {"RESERVADO", "Reserva"}};

} // namespace colecaovendas

using namespace colecaovendas;

TfmVendasColecao::TfmVendasColecao(QWidget* parent)
    : ui::Form("fmVendasColecao", parent),
      quColecao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColecao"),
      ui_(std::make_unique<Ui::TfmVendasColecao>())
{
    ui_->setupUi(this);
    SetStayOnTop(true);
    // Without the close box the user leaves through the buttons, which set podeFechar_ before they
    // close.
    SetCloseBox(false);
    ui::DBGrid& g = Grade();
    for (const ColunaColecao& c : colunasColecao)
        g.AddColumn(c.campo, QString::fromUtf8(c.titulo)).ReadOnly = true;
    g.Columns(3).FontColor = QColor(Qt::blue);
    g.Columns(3).Font.setBold(true);
    g.Columns(3).ParentFont = false;
    g.ReadOnly = true;
    // FetchAll runs before the count is read, so the title gives the total of the whole list and
    // is renewed at each reopening.
    quColecao.AfterOpen = [this](db::DataSet& ds) {
        quColecao.FetchAll();
        ui_->gbItens->setTitle(" Total de Itens " + QString::number(ds.RecordCount()));
    };
    BindFields({&quColecao});
    g.OnDblClick = [this] { dbgdColecaoDblClick(); };
    ui::Connect(ui_->lbCodigo, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* i) { lbCodigoDblClick(ui_->lbCodigo->row(i)); });
    for (QListWidget* l : {ui_->lbDescricao, ui_->lbPreco})
        ui::Connect(l, &QListWidget::itemDoubleClicked, this, [this, l](QListWidgetItem* i) { lbOutraDblClick(l->row(i)); });
    // Keeps the three lists on the same row. Setting a row fires this handler again, and the
    // currentRow test ends the chain once the lists agree. The count test skips a list that is
    // shorter for the moment, while rows are being added or removed one list at a time.
    for (QListWidget* l : {ui_->lbCodigo, ui_->lbDescricao, ui_->lbPreco})
        ui::Connect(l, &QListWidget::currentRowChanged, this, [this](int linha) {
            for (QListWidget* o : {ui_->lbCodigo, ui_->lbDescricao, ui_->lbPreco})
                if (o->currentRow() != linha && linha < o->count())
                    o->setCurrentRow(linha);
        });
    ui::OnClick(ui_->bbFechado, this, [this] { bbFechadoClick(); });
    ui::OnClick(ui_->bbAberto, this, [this] { bbAbertoClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { bbSairClick(); });
    // clicked is emitted for a click but not for setChecked, so ticking the box from code shows no
    // message.
    ui::Connect(ui_->ckRatearPreco, &QCheckBox::clicked, this, [this](bool) { ckRatearPrecoClick(); });
}

// The global is cleared only when it still points to this window, so destroying an older window
// leaves a newer one registered.
TfmVendasColecao::~TfmVendasColecao()
{
    if (fmVendasColecao == this)
        fmVendasColecao = nullptr;
}

ui::DBGrid& TfmVendasColecao::Grade() { return *ui_->dbgdColecao; }
QListWidget& TfmVendasColecao::Codigos() { return *ui_->lbCodigo; }
QSpinBox& TfmVendasColecao::Quantidade() { return *ui_->edQuantidade; }
QCheckBox& TfmVendasColecao::RatearPreco() { return *ui_->ckRatearPreco; }
QLabel& TfmVendasColecao::Aviso() { return *ui_->Panel1; }

// Cuts the "COL" prefix off the label and takes at most three characters: "COL123" gives "123" and
// "COL12" gives "12".
QString TfmVendasColecao::Colecao() const { return ui_->laCodigo->text().mid(3, 3); }

// The label must be written first, since FormActivate reads the collection code back from it for
// the stock check.
void TfmVendasColecao::Prepara(const QString& codigo, const QString& descricao)
{
    ui_->laCodigo->setText("COL" + codigo);
    ui_->laDescricao->setText(descricao);
    Abre(codigo.toUpper());
    FormActivate();
}

// Reopens the list with one numbered parameter per code in lbCodigo: two codes add conditions on
// :FORA0 and :FORA1. The values are collected while the text is built and bound after SetSQLText,
// when the statement that has those parameters is in place.
void TfmVendasColecao::Abre(const QString& colecao)
{
    TraceScope t("[TfmVendasColecao.quColecao]");
    QString texto = selecaoColecao;
    QVariantList valores;
    for (int i = 0; i < ui_->lbCodigo->count(); ++i) {
        texto += "\nAND (NOT(CODIGO = :FORA" + QString::number(i) + "))";
        valores << ui_->lbCodigo->item(i)->text();
    }
    texto += "\norder by DESCRICAO";
    quColecao.Close();
    quColecao.SetSQLText(texto);
    quColecao.ParamByName("PCOD").SetAsString(colecao);
    for (int i = 0; i < valores.size(); ++i)
        quColecao.ParamByName("FORA" + QString::number(i)).SetValue(valores[i]);
    TraceSQL(t, quColecao);
    quColecao.Open();
}

// Compares the highest with the lowest price: 10 and 12 differ, 10 and 10 do not. SQL aggregates
// skip nulls, so a product without a price does not make the collection count as mixed.
bool TfmVendasColecao::PrecosDiferentes(const QString& colecao)
{
    TraceScope t("[TfmVendasColecao.PrecosDiferentes]");
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPrecosColecao");
    vendas::Abre(q, "select max(PCO_VENDA) as MAIOR, min(PCO_VENDA) as MENOR from ACEC1101 where COD_EMB_COLECAO = ?",
                 {colecao});
    return q.FieldByName("MAIOR").AsFloat() != q.FieldByName("MENOR").AsFloat();
}

// Tests the smallest free stock, so one product is enough to make the collection incomplete. A
// stock of 5 with 5 reserved leaves 0, which already fails; null amounts count as 0.
bool TfmVendasColecao::ColecaoCompleta(const QString& colecao)
{
    TraceScope t("[TfmVendasColecao.ColecaoCompleta]");
    return vendas::NumeroDe(vendas::Valor(*dmGlobal,
                                          "select min(coalesce(ESTOQUE, 0) - coalesce(QTDE_PRODUCAO, 0)) from ACEC1101 "
                                          "where COD_EMB_COLECAO = ?",
                                          {colecao})) > 0;
}

// The current row names the collection; with every product left out the code label does.
void TfmVendasColecao::sql()
{
    TraceScope t("[TfmVendasColecao.sql]");
    QString colecao;
    // The code has to be taken from the row before Abre closes the query.
    if (quColecao.Active() && !quColecao.IsEmpty())
        colecao = quColecao.FieldByName("COD_EMB_COLECAO").AsString().left(3).toUpper();
    if (colecao.isEmpty())
        colecao = Colecao().toUpper();
    Abre(colecao);
}

void TfmVendasColecao::FormActivate()
{
    // A failed stock check costs only the warning; the quantity and podeFechar_ below are still
    // set.
    try {
        if (!ColecaoCompleta(Colecao()))
            ui_->Panel1->setText(avisoEstoque);
    } catch (const std::exception&) {
    }
    ui_->edQuantidade->setValue(1);
    // In a normal sale closing stays blocked until a button allows it; with somenteConsulta_
    // already set it is allowed from here on.
    podeFechar_ = somenteConsulta_;
}

// The same index in the three lists stands for one product, so they are filled together. That
// happens before sql(), because Abre reads the codes to leave out from lbCodigo.
void TfmVendasColecao::dbgdColecaoDblClick()
{
    if (!quColecao.Active() || quColecao.IsEmpty())
        return;
    ui_->lbCodigo->addItem(quColecao.FieldByName("CODIGO").AsString());
    ui_->lbDescricao->addItem(quColecao.FieldByName("DESCRICAO").AsString());
    ui_->lbPreco->addItem(quColecao.FieldByName("PCO_VENDA").DisplayText());
    ui_->lbCodigo->setCurrentRow(0);
    sql();
}

// takeItem gives up ownership of the item, hence the delete. A row of -1 or past the end of a list
// is ignored.
void TfmVendasColecao::Retira(int linha)
{
    for (QListWidget* l : {ui_->lbCodigo, ui_->lbDescricao, ui_->lbPreco})
        if (linha >= 0 && linha < l->count())
            delete l->takeItem(linha);
}

void TfmVendasColecao::lbCodigoDblClick(int linha)
{
    Retira(linha);
    sql();
}

// Takes the product off the three lists without reopening the query, so the grid keeps its rows
// until sql() next runs.
void TfmVendasColecao::lbOutraDblClick(int linha) { Retira(linha); }

// Writes nothing to the order: the collection line stays as it is and only the focus moves. No
// return follows the warnings, so each refusal relies on MostraAviso with true leaving the method.
void TfmVendasColecao::bbFechadoClick()
{
    if (somenteConsulta_)
        return;
    TraceScope t("[TfmVendasColecao.bbFechadoClick]");
    const QString colecao = Colecao();
    if (PrecosDiferentes(colecao))
        MostraAviso(QString::fromUtf8("Coleção com preços diferentes, só é possível inserir como coleção aberta."), true);
    if (ui_->lbCodigo->count() > 0)
        MostraAviso(QString::fromUtf8("Já foram selecionados itens  da coleção, só é possível inserir como coleção aberta."),
                    true);
    if (!ColecaoCompleta(colecao)) {
        // Missing stock is tolerated for an operation of type "C" or for code "00000". The type is
        // read from quVenda when that column is present and otherwise looked up by operation code.
        const db::Query& venda = VCol().quVenda;
        const QString operacao = venda.FieldByName("OPERACAO").AsString().trimmed();
        const bool semBaixa = (venda.FindField("TIPO_OP") && venda.FieldByName("TIPO_OP").AsString() == "C") ||
                              VCol().TipoOperacao(operacao) == "C";
        if (!semBaixa && operacao != "00000")
            MostraAviso(QString::fromUtf8("Pelo menos um dos itens da coleção está faltando no estoque, não é possível inserir coleção fechada!"),
                        true);
    }
    if (fmVendas) {
        // Puts the order grid on column 3 of its current row, or of row 0 when there is none.
        ui::DBGrid& g = fmVendas->Itens();
        if (g.model())
            g.setCurrentIndex(g.model()->index(g.currentIndex().isValid() ? g.currentIndex().row() : 0, 3));
        g.setFocus();
    }
    podeFechar_ = true;
    Close();
}

// Everything needed from the collection line is read first, then that line is removed, the
// products are inserted by direct SQL and the items are loaded again. With an empty product list
// the order is left alone and the window just closes.
void TfmVendasColecao::bbAbertoClick()
{
    if (somenteConsulta_)
        return;
    TraceScope t("[TfmVendasColecao.bbAbertoClick]");
    TdmVendas& v = VCol();
    TdmGlobal& dm = *dmGlobal;
    if (ui_->Panel1->text() == avisoEstoque)
        MostraAviso(QString::fromUtf8("Serão enviandos para o pedido de venda apenas os itens com quantidade suficiente em estoque!"));
    {
        ui::BusyCursor ampulheta;
        if (quColecao.Active() && !quColecao.IsEmpty()) {
            db::Query& venda = v.quVenda;
            db::Query& item = v.quVendaItem;
            const double q = ui_->edQuantidade->value();
            // Read before the line goes away; its first 25 characters become the OBS of each
            // inserted row.
            const QString observacao = item.FieldByName("DESCRICAO").AsString().left(25);
            const QString numero = venda.FieldByName("NUMERO_PEDIDO").AsString();
            const bool ratear = ui_->ckRatearPreco->isChecked();
            double fator = 0;
            if (ratear) {
                // The registered price of the collection line's own code is the proposal;
                // cancelling the prompt keeps it.
                double preco = vendas::NumeroDe(vendas::Valor(dm, "select PCO_VENDA from ACEC1101 where CODIGO = ?",
                                                             {item.FieldByName("CODIGO").AsString()}));
                double confirmado = preco;
                if (SelecionaValorNumerico("Preço de Venda", "Confirme o preço de venda da coleção", confirmado))
                    preco = confirmado;
                // The factor spreads the collection price by cost: price 300 over a total cost of
                // 150 gives 2, so a product costing 40 sells at 80. Zero cost is refused before
                // the division and before the order line is removed.
                const double custo = TdmGlobal::LacoDeSoma(quColecao, "PCO_CUSTO");
                if (custo == 0)
                    MostraAviso(QString::fromUtf8("Itens da coleção não possuem preço de custo no cadastro! Verifique a opção rateio de preço."),
                                true);
                fator = preco / custo;
            }
            // A line still being inserted has no stored row, so it is cancelled; a stored one is
            // deleted.
            if (item.State() == db::DataSetState::dsInsert)
                item.Cancel();
            else if (item.Active() && !item.IsEmpty())
                item.Delete();
            item.DisableControls();
            // The destructor enables the controls again even when an insert throws.
            struct Liga {
                db::Query& i;
                ~Liga() { i.EnableControls(); }
            } liga{item};
            item.Close();
            // Read after the removal, so numbering goes on from the items that remain: with 7 as
            // the highest COD the first product gets 8.
            int sequencia = vendas::Valor(dm, "select max(COD) from AVEC85IT where NUMERO_PEDIDO = ?", {numero}).toInt();
            const QString tipo = venda.FindField("TIPO_OP") ? venda.FieldByName("TIPO_OP").AsString() : QString();
            const QString operacao = venda.FieldByName("OPERACAO").AsString().trimmed();
            // Any one of these conditions switches off the stock check for the whole run.
            const bool livre = tipo == "C" || operacao == "00000" || venda.FieldByName("AUX2").AsString() == "1" ||
                               dm.ParamEmpresa("ACEITA_NEGATIVO") != "N" || v.TipoOperacao(operacao) == "C";
            // An order with BAIXA "T" takes PCO_VDA_ANTERIOR as the price instead of PCO_VENDA.
            const bool anterior = venda.FindField("BAIXA") && venda.FieldByName("BAIXA").AsString() == "T";
            for (quColecao.First(); !quColecao.Eof(); quColecao.Next()) {
                auto c = [this](const char* nome) -> db::Field& { return quColecao.FieldByName(nome); };
                // Stock 10 with 4 reserved leaves 6, so a quantity of 8 skips this product while
                // the others still go in.
                if (!livre && c("ESTOQUE").AsFloat() - c("RESERVADO").AsFloat() < q) {
                    MostraAviso("Produto " + c("DESCRICAO").AsString() +
                                QString::fromUtf8(" não possui quantidade suficiente em estoque, por isso não será inserido no pedido."));
                    continue;
                }
                const double d = v.DescontoCalculado(venda.FieldByName("CODIGO_CLIENTE").AsString(), operacao,
                                                     venda.FieldByName("TABELA_VENCIMENTO").AsString(),
                                                     c("GRUPO").AsString(), c("DESCONTO").AsFloat(),
                                                     c("CODIGO").AsString());
                double p = c(anterior ? "PCO_VDA_ANTERIOR" : "PCO_VENDA").AsFloat();
                // Quantity 2 at 50 with 10 percent discount gives 90. The spread price below
                // replaces this total by quantity times price, with no discount taken off.
                double total = q * (p - d / 100 * p);
                if (ratear) {
                    p = c("PCO_CUSTO").AsFloat() * fator;
                    total = q * p;
                }
                // one sequence per product: COD is the item's key within the order
                ++sequencia;
                vendas::Executa(dm,
                                "insert into AVEC85IT (CODIGO, COD, NUMERO_PEDIDO, OBS, DESCONTO, VALOR, IPI, ICMS, "
                                "QUANTIDADE, DATA_EMISSAO, TOTAL_UNIT) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                {c("CODIGO").AsString(), sequencia, numero, observacao, d, p, c("AIQ_IPI").AsFloat(),
                                 c("PERCENTUAL_ICMS").AsFloat(), q, QDateTime(QDate::currentDate(), QTime(0, 0)),
                                 total});
            }
            // The direct inserts went past the closed dataset, so it is loaded again from the
            // table.
            v.CarregaPedidoVendaItem(numero, dm.ParamEmpresa("PVOCULTAENTREGUE"), {}, true);
            item.Last();
        }
    }
    podeFechar_ = true;
    Close();
}

// Drops a pending edit of the order line, but in consultation mode leaves the order untouched.
void TfmVendasColecao::bbSairClick()
{
    podeFechar_ = true;
    db::Query& item = VCol().quVendaItem;
    if (!somenteConsulta_ && item.Active() && vendas::EmEdicao(item))
        item.Cancel();
    Close();
}

// Hiding the buttons covers the user; the two click methods also test somenteConsulta_, which
// covers calls from code.
void TfmVendasColecao::SomenteConsulta()
{
    somenteConsulta_ = true;
    ui_->bbFechado->setVisible(false);
    ui_->bbAberto->setVisible(false);
}

void TfmVendasColecao::ckRatearPrecoClick()
{
    if (ui_->ckRatearPreco->isChecked())
        MostraAviso(QString::fromUtf8("Essa opção funciona apenas para coleções abertas e importará os itens para o pedido de venda com o preço rateado!"));
}

// Hiding is enough, since MostraColecao owns the window and destroys it after the modal loop.
void TfmVendasColecao::FormClose(ui::CloseAction& action)
{
    quColecao.Close();
    action = ui::CloseAction::caHide;
}

// The global is valid only while the window is open: the destructor clears it when janela goes out
// of scope.
void MostraColecao(const QString& codigo, const QString& descricao)
{
    TraceScope t("[TfmVendas.MostraColecao]");
    auto janela = std::make_unique<TfmVendasColecao>();
    fmVendasColecao = janela.get();
    janela->Prepara(codigo, descricao);
    janela->ShowModal();
}
