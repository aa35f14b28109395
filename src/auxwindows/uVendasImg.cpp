/*
 * Shows the product groups as a row of picture buttons and turns a click on one into an item of
 * the current sales order. CriarListaImagem reads the groups, asks CalculaGeometriaGrupos for the
 * positions and rebuilds the buttons, each carrying its group code in its tooltip. A click
 * collects the configuration boxes and passes them with that code to EmitirPedidoItemGrupo, which
 * works on the order and item datasets of the sales data module. The configuration boxes hold
 * codes, and MostraNomes looks up the name shown beside each.
 */
#include "auxwindows/uVendasImg.h"
#include "ui_uVendasImg.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

TfmVendasImagem* fmVendasImagem = nullptr;

namespace {

// Registers the form under its class name during static initialisation; the bool only gives the
// lambda a place to run.
const bool registradaVendasImagem = [] {
    RegistrarJanelaModulo("TfmVendasImagem", fmVendasImagem);
    return true;
}();

// The groups whose description contains the filter (every group for an empty filter).
QString SQLGrupos(bool filtrar)
{
    return QString("select CODIGO, DESCRICAO, GRFOTOMINI from ACEC1201\n") +
           (filtrar ? "where DESCRICAO containing :FILTRO\n" : "") + "order by CODIGO";
}
// Registers both forms of the group statement, built by the same function that CriarListaImagem
// runs, so the registered and the executed texts cannot drift apart.
const RegistroInstrucoes instrucoesVendasImagem{"TfmVendasImagem", [] {
    return QStringList{SQLGrupos(false), SQLGrupos(true)};
}};

// The name each code box shows: the column, the table and the key column.
struct NomeDoCodigo {
    // This suffix ties a row to the form's widgets: "Cliente" stands for the box edCliente and the
    // label lbNomeCliente. Renaming either widget breaks the link without a compile error.
    const char* caixa;
    const char* coluna;
    const char* tabela;
    const char* chave;
};
const NomeDoCodigo kNomes[] = {
    {"Operacao", "DESC_OP_NF", "AFVC0901", "COD_OP"},
    {"Cliente", "NOME", "AUGC0301", "CODIGO_CLIENTE"},
    {"Produto", "DESCRICAO", "ACEC1101", "CODIGO"},
    {"Vendedor", "FNOME", "AUGC0501", "FCOD"},
};

// Table and column names come from the constant kNomes, and only the typed code is bound as a
// parameter. A blank or unknown code gives an empty name. It borrows the shared query quTmp,
// closing it before and after, so a caller must not be in the middle of reading quTmp.
QString NomeDoCodigoDigitado(const NomeDoCodigo& n, const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return {};
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText(QString("select %1 from %2 where %3 = :CODIGO").arg(n.coluna, n.tabela, n.chave));
    q.ParamByName("CODIGO").SetAsString(codigo.trimmed());
    q.Open();
    const QString nome = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return nome;
}

// This text repeats the one in NomeDoCodigoDigitado; a change to one must be made to the other.
const RegistroInstrucoes instrucoesNomesVendasImagem{"TfmVendasImagem.Nomes", [] {
    QStringList r;
    for (const NomeDoCodigo& n : kNomes)
        r << QString("select %1 from %2 where %3 = :CODIGO").arg(n.coluna, n.tabela, n.chave);
    return r;
}};

// A stored picture path as this station reaches it (a Windows station stored it).
QString CaminhoFotoGrupo(const QString& armazenado)
{
    return CaminhoLocalDoBanco(armazenado.trimmed());
}

} // namespace

// Each button is 140 wide and starts 140 after the previous one. For 5 groups the last left is 563
// and the width 706, so there is no bar and the maximum is 0. For 6 groups the last left is 703,
// the width 846 and the maximum 106.
GeometriaGrupos CalculaGeometriaGrupos(int grupos)
{
    GeometriaGrupos g;
    for (int n = 1; n <= grupos; ++n)
        g.esquerdas << 140 * n - 137;
    // No groups must be handled apart, since last() needs a list that is not empty.
    g.largura = g.esquerdas.isEmpty() ? 0 : g.esquerdas.last() + 143;
    // Six is also the first count whose width passes 740, so the bar appears exactly when there is
    // something to scroll. Changing the button size means changing this limit as well.
    g.barraVisivel = grupos >= 6;
    g.maximo = g.largura >= 741 ? g.largura - 740 : 0;
    return g;
}

// The three required codes are checked before the order is touched; the seller may be blank. The
// sales data module must already exist. The order is saved first, and the item is then posted
// against it.
void EmitirPedidoItemGrupo(const ConfiguracaoVendaImagem& c, const QString& grupo)
{
    TraceScope t("[TfmVendasImagem.EmitirPedidoItem]");
    if (c.cliente.trimmed().isEmpty())
        MostraErro("Informe um cliente válido na aba configuração");
    if (c.produto.trimmed().isEmpty())
        MostraErro("Informe um produto válido na aba configuração");
    if (c.operacao.trimmed().isEmpty())
        MostraErro("Informe uma operação válida na aba configuração");
    TdmVendas& v = *dmVendas();
    db::Query& pedido = v.quVenda;
    // With no order loaded, loading an empty number prepares the dataset and Append starts a new
    // order. An order only being viewed is put into edit state; one already in insert or edit is
    // left as it is, so typed changes are kept.
    if (!pedido.Active() || pedido.IsEmpty()) {
        v.CarregaPedidoVenda(QString());
        pedido.Append();
    } else if (pedido.State() == db::DataSetState::dsBrowse) {
        pedido.Edit();
    }
    // Writes only when the field is blank and the configured value is not. A customer already on
    // the order therefore wins over the configuration, and a blank seller never reaches the field.
    const auto seVazio = [&](const char* campo, const QString& valor) {
        db::Field& f = pedido.FieldByName(campo);
        if (f.AsString().trimmed().isEmpty() && !valor.trimmed().isEmpty())
            f.SetText(valor.trimmed());
    };
    seVazio("CODIGO_CLIENTE", c.cliente);
    seVazio("OPERACAO", c.operacao);
    seVazio("CODIGO_VENDEDOR", c.vendedor);
    // Saves the order before any item is added; its number is read below when the item dataset has
    // to be opened.
    dmGlobal->SalvarAlteracoes(pedido);

    QString produto = c.produto.trimmed();
    // Cancelling the search, or choosing a row without a code, does not cancel the item: the
    // configured product is used instead.
    if (c.pesquisaProduto) {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, true) && !codigo.isEmpty())
            produto = codigo;
    }
    db::Query& item = v.quVendaItem;
    if (!item.Active())
        v.CarregaPedidoVendaItem(pedido.FieldByName("NUMERO_PEDIDO").AsString(), {}, {}, false);
    item.Append();
    item.FieldByName("CODIGO").SetText(produto);
    item.FieldByName("GRCODIGO").SetAsString(grupo);
    item.Post();
    // The item is already posted when the quantity is asked for. Cancelling keeps the item without
    // a printed quantity; confirming reopens the same row, writes the value and posts again.
    if (c.quantidadeImpressa) {
        double quantidade = 0;
        if (SelecionaValorNumerico("Quantidade Impressa", "Informe a quantidade impressa desejada:", quantidade)) {
            item.Edit();
            item.FieldByName("VEQUANTIDADEIMPRESSA").SetAsFloat(quantidade);
            item.Post();
        }
    }
}

TfmVendasImagem::TfmVendasImagem(QWidget* parent)
    : ui::Form("fmVendasImagem", parent), ui_(std::make_unique<Ui::TfmVendasImagem>())
{
    ui_->setupUi(this);
    setObjectName("fmVendasImagem");
    SetToolWindow(true);
    SetStayOnTop(true);
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->edGrupo->SetCharCase(ui::CharCase::Upper);
    ui_->edOperacao->SetCharCase(ui::CharCase::Upper);
    // The bar stays hidden until CriarListaImagem knows how many groups there are.
    ui_->sbImagem->setVisible(false);
    dmGlobal->CarregarConfiguracaoJanela(this);
    // Must come after the stored settings are loaded: it drops any product they brought back, so
    // the product is entered anew for each opening of the window.
    ui_->edProduto->clear();
    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->sbOperacao, this, [this] { sbOperacaoClick(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    ui::OnClick(ui_->sbVendedor, this, [this] { sbVendedorClick(); });
    // The casts give the list one element type, which the loop needs to deduce it. Leaving any of
    // the four boxes refreshes all the names.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui_->edOperacao), static_cast<QLineEdit*>(ui_->edCliente),
                         static_cast<QLineEdit*>(ui_->edProduto), static_cast<QLineEdit*>(ui_->edVendedor)})
        ui::Connect(e, &QLineEdit::editingFinished, this, [this] { MostraNomes(); });
    // Scrolling moves the whole panel left by the bar's value. With 6 groups the maximum of 106
    // brings the right edge of the 846 wide panel to 740.
    ui::Connect(ui_->sbImagem, &QScrollBar::valueChanged, this,
                [this](int v) { ui_->pnImagem->move(-v, ui_->pnImagem->y()); });
}

TfmVendasImagem::~TfmVendasImagem() = default;

QLineEdit& TfmVendasImagem::Grupo() { return *ui_->edGrupo; }
QLineEdit& TfmVendasImagem::Operacao() { return *ui_->edOperacao; }
QLineEdit& TfmVendasImagem::Cliente() { return *ui_->edCliente; }
QLineEdit& TfmVendasImagem::Produto() { return *ui_->edProduto; }
QLineEdit& TfmVendasImagem::Vendedor() { return *ui_->edVendedor; }
QCheckBox& TfmVendasImagem::PedidoParalelo() { return *ui_->cbPedidoParalelo; }
QCheckBox& TfmVendasImagem::PesquisaProduto() { return *ui_->cbPesquisaProduto; }
QCheckBox& TfmVendasImagem::QuantidadeImpressa() { return *ui_->cbQuantidadeImpressa; }
QWidget& TfmVendasImagem::PainelImagem() { return *ui_->pnImagem; }
QScrollBar& TfmVendasImagem::Barra() { return *ui_->sbImagem; }

// Finds the label by its object name, so an unknown box name gives an empty text instead of
// failing.
QString TfmVendasImagem::NomeDe(const QString& caixa) const
{
    const QLabel* l = findChild<QLabel*>("lbNome" + caixa);
    return l ? l->text() : QString();
}

// Lists all the groups, opens the order window first if that option is ticked, and then brings the
// picture page to the front.
void TfmVendasImagem::FormShow()
{
    CriarListaImagem({});
    if (ui_->cbPedidoParalelo->isChecked())
        ExecutarItemPrincipal("miPrincFaturamentoPedido");
    ui_->pcVendasImagem->setCurrentWidget(ui_->tsImagem);
    move(1, 1);
}

void TfmVendasImagem::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

// Rebuilds the whole row on each call. It must not be called from a group button's own click,
// because it deletes those buttons while the click would still be running.
void TfmVendasImagem::CriarListaImagem(const QString& filtro)
{
    TraceScope t("[TfmVendasImagem.CriarListaImagem]");
    ui::BusyCursor ampulheta;
    qDeleteAll(botoes_);
    botoes_.clear();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quGruposImagem");
    // The filter is trimmed in both tests, so the parameter is bound exactly when the statement
    // has one; a filter of blanks lists every group.
    q.SetSQLText(SQLGrupos(!filtro.trimmed().isEmpty()));
    if (!filtro.trimmed().isEmpty())
        q.ParamByName("FILTRO").SetAsString(filtro.trimmed());
    q.Open();
    struct Grupo {
        QString codigo, descricao, foto;
    };
    // The rows are copied first because the geometry needs their count, and the query can then be
    // closed before any button is made.
    QList<Grupo> grupos;
    for (; !q.Eof(); q.Next())
        grupos << Grupo{q.FieldByName("CODIGO").AsString(), q.FieldByName("DESCRICAO").AsString(),
                        q.FieldByName("GRFOTOMINI").AsString()};
    q.Close();
    const GeometriaGrupos g = CalculaGeometriaGrupos(int(grupos.size()));
    for (int i = 0; i < grupos.size(); ++i) {
        auto* b = new QPushButton(grupos[i].descricao, ui_->pnImagem);
        b->setObjectName("btGrupo" + grupos[i].codigo);
        b->setGeometry(g.esquerdas[i], 3, 140, 140);
        b->setFlat(true);
        // The tooltip is more than a hint: EmitirPedidoItem reads the group code back from it, so
        // its text must stay the bare code.
        b->setToolTip(grupos[i].codigo);
        const QString foto = CaminhoFotoGrupo(grupos[i].foto);
        // A group with no picture, or whose file this station cannot find, still gets a working
        // button with only its description.
        if (!foto.isEmpty() && QFileInfo::exists(foto)) {
            b->setIcon(QIcon(foto));
            b->setIconSize(QSize(120, 100));
        }
        b->setStyleSheet("QPushButton { text-align: bottom; }");
        ui::OnClick(b, this, [this, b] { EmitirPedidoItem(*b); });
        // Qt does not show a child added to a parent that is already visible, so a list rebuilt by
        // the search needs this call.
        b->show();
        botoes_ << b;
    }
    ui_->pnImagem->resize(std::max(g.largura, 0), ui_->pnImagem->height());
    // Moved by hand because setValue(0) sends no signal when the bar already stands at 0.
    ui_->pnImagem->move(0, ui_->pnImagem->y());
    ui_->sbImagem->setPageStep(g.passo);
    ui_->sbImagem->setMaximum(g.maximo);
    ui_->sbImagem->setValue(0);
    ui_->sbImagem->setVisible(g.barraVisivel);
}

void TfmVendasImagem::btPesquisarClick() { CriarListaImagem(ui_->edGrupo->text()); }

void TfmVendasImagem::EmitirPedidoItem(QPushButton& botao)
{
    // Filled by position: operation, customer, product, seller, then the two options. The first
    // four are all texts, so a wrong order would compile unnoticed.
    ConfiguracaoVendaImagem c{ui_->edOperacao->text(), ui_->edCliente->text(), ui_->edProduto->text(),
                              ui_->edVendedor->text(), ui_->cbPesquisaProduto->isChecked(),
                              ui_->cbQuantidadeImpressa->isChecked()};
    EmitirPedidoItemGrupo(c, botao.toolTip());
}

// Runs one lookup per filled box and clears the label of an empty one. A row whose box or label is
// not on the form is skipped.
void TfmVendasImagem::MostraNomes()
{
    for (const NomeDoCodigo& n : kNomes) {
        auto* e = findChild<QLineEdit*>(QString("ed") + n.caixa);
        auto* l = findChild<QLabel*>(QString("lbNome") + n.caixa);
        if (e && l)
            l->setText(NomeDoCodigoDigitado(n, e->text()));
    }
}

void TfmVendasImagem::sbOperacaoClick()
{
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(TTipoPesquisa::tpOperacao, codigo, r2, r3, "cod_op")) {
        ui_->edOperacao->setText(codigo);
        // Setting the text from code does not raise editingFinished, so the names have to be
        // refreshed here. The other three search buttons do it for the same reason.
        MostraNomes();
    }
}

void TfmVendasImagem::sbClienteClick()
{
    QString nome, codigo, tipo;
    // The last argument is false only when the company parameter is "N"; any other value, also an
    // empty one, gives true. Here the code goes into the box, not the name.
    if (SelecionaCliente(nome, codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
        ui_->edCliente->setText(codigo);
        MostraNomes();
    }
}

void TfmVendasImagem::sbProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto,
                         dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
        ui_->edProduto->setText(codigo);
        MostraNomes();
    }
}

void TfmVendasImagem::sbVendedorClick()
{
    // The seller is chosen through the supplier search, with "V" handed in as the type.
    QString codigo, tipo = "V";
    if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
        ui_->edVendedor->setText(codigo);
        MostraNomes();
    }
}

// Returns true for the keys it handles and false for the rest, which go on to the focused control.
bool TfmVendasImagem::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_I && (event->modifiers() & Qt::ControlModifier)) {
        // The form is freed on closing, so after this call only the global fmVendas is used, and
        // only if that window exists.
        Close();
        if (fmVendas)
            fmVendas->setFocus();
        return true;
    }
    if (event->key() == Qt::Key_F6) {
        sbClienteClick();
        return true;
    }
    return false;
}
