// The consignment balance: the chosen exits and returns, the balance netted product by product, and the order
// that holds it until the user confirms or drops it.
#include "invoicing/uVendasSaldo.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocInterno.h"
#include "invoicing/uPesqDocSai.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "sales/dmVendas.h"
#include "ui_uVendasSaldo.h"
#include <QDate>
#include <QHash>
#include <QPushButton>
#include <exception>

// Shared by the window registration below and by AbreVendasSaldo, which hands it to CreateForm.
TfmVendasSaldo* fmVendasSaldo = nullptr;

using pesqdoc::NumeroDocumento;
using pesqdoc::ParametroEmpresa;

namespace {

// The constant exists only for its initializer: the comma expression registers the window during
// static initialization and then yields true.
const bool fmVendasSaldoRegistrada = (RegistrarJanelaModulo("TfmVendasSaldo", fmVendasSaldo), true);

// Column list without a from clause, so that a caller can append Op.COD_NATUREZA before the
// tables. The spelling QUNATIDADEPRODUTO is the column name used in the SQL, the grids and
// FieldByName alike, so it has to change in all of them or in none.
const char* const selecaoItensSaldo =
    "select It.CODIGOPRODUTO, It.QUNATIDADEPRODUTO, Prod.DESCRICAO, It.COD_CLI, It.DOCUMENTO, It.COD_OP, It.SERIE";

// Needs dmGlobal to be set. The constructor copes with a null dmGlobal, but the removal, logging
// and computation that go through here do not.
TdmGlobal& DmSaldo() { return *dmGlobal; }

} // namespace

// Builds one parenthesized group per key and joins the groups with "or". Two keys with alias It
// and prefix K give ((It.DOCUMENTO = :KD0 and It.SERIE = :KS0 ...) or (It.DOCUMENTO = :KD1 ...)).
// Only the number of keys shapes the text; their values come in through ParametrosDocumentosSaldo,
// which must get the same list and prefix.
QString CondicaoDocumentosSaldo(const std::vector<ChaveDocumentoSaldo>& chaves, const QString& alias, bool item,
                                const QString& prefixo)
{
    // With no documents the condition is false for every row, so the statement stays valid, needs
    // no parameters and returns nothing.
    if (chaves.empty())
        return "1=0";
    // The same five-part key has different column names in the item table and in the document
    // header table. The order here must match the letters in nomes, because both are read with the
    // same index.
    const QStringList colunas = item ? QStringList{"DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL"}
                                     : QStringList{"DOCUMENTO", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "LOCAL_DOC"};
    static const char* const nomes[] = {"D", "S", "C", "O", "L"};
    QStringList grupos;
    for (size_t i = 0; i < chaves.size(); ++i) {
        QStringList partes;
        for (int c = 0; c < 5; ++c)
            partes << alias + "." + colunas[c] + " = :" + prefixo + nomes[c] + QString::number(i);
        grupos << "(" + partes.join(" and ") + ")";
    }
    return "(" + grupos.join(" or ") + ")";
}

// Fills the parameters named by CondicaoDocumentosSaldo, so the SQL text must be set first. An
// empty list sets nothing, which fits the 1=0 condition.
void ParametrosDocumentosSaldo(db::Query& q, const std::vector<ChaveDocumentoSaldo>& chaves, const QString& prefixo)
{
    for (size_t i = 0; i < chaves.size(); ++i) {
        const QString n = QString::number(i);
        // The document number is bound as an integer, so "000001" is sent as 1; text that is not a
        // number would become 0.
        q.ParamByName(prefixo + "D" + n).SetAsInteger(chaves[i].documento.trimmed().toInt());
        q.ParamByName(prefixo + "S" + n).SetAsString(chaves[i].serie);
        q.ParamByName(prefixo + "C" + n).SetAsString(chaves[i].cliente);
        q.ParamByName(prefixo + "O" + n).SetAsString(chaves[i].operacao);
        q.ParamByName(prefixo + "L" + n).SetAsString(chaves[i].filial);
    }
}

// The two list queries are built on the global connection when there is one and on null otherwise,
// so the window can be constructed without the data module.
TfmVendasSaldo::TfmVendasSaldo(QWidget* parent)
    : ui::Form("fmVendasSaldo", parent), quSaida(dmGlobal ? &dmGlobal->Database1 : nullptr,
                                                 dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quSaida"),
      quEntrada(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quEntrada"),
      ui_(std::make_unique<Ui::TfmVendasSaldo>())
{
    ui_->setupUi(this);
    SetCaption("Carregar Saldo de Consignação");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->bbCalcularSaldo;
    if (dmGlobal) {
        dmGlobal->LigarTrace(quSaida);
        dmGlobal->LigarTrace(quEntrada);
    }
    for (ui::DBGrid* g : {ui_->dbgdSaida, ui_->dbgdEntrada}) {
        g->ReadOnly = true;
        g->SetRowSelect(true);
        g->AddColumn("CODIGOPRODUTO", "Código");
        g->AddColumn("DESCRICAO", "Produto");
        g->AddColumn("QUNATIDADEPRODUTO", "Qtde.");
    }
    ui::DBGrid& p = *ui_->dbgdPedido;
    p.ReadOnly = true;
    p.AddColumn("NUMERO_PEDIDO", "Pedido Nº");
    p.AddColumn("CODIGO");
    p.AddColumn("DESCRICAO", "Produto");
    p.AddColumn("VALOR", "Valor Unitário");
    p.AddColumn("DESCONTO", "Desconto");
    p.AddColumn("QUANTIDADE");
    p.AddColumn("TOTAL_UNIT", "Valor Total");
    QList<db::DataSet*> listas{&quSaida, &quEntrada};
    // The order grid shows the item query of the sales module. Without that module its dataSet
    // property is cleared before BindFields runs, as there is no such query in the list to bind.
    if (TdmVendas* v = dmVendas())
        listas << &v->quVendaItem;
    else
        ui_->dbgdPedido->setProperty("dataSet", QVariant());
    BindFields(listas);
    ui_->stbSaida->AddPanel(200, "Total de Itens: ");
    ui_->stbEntrada->AddPanel(200, "Total de Itens: ");
    ui_->stbPedido->AddPanel(200, "Total Itens: ");
    ui_->dbgdSaida->OnDblClick = [this] { dbgdSaidaDblClick(); };
    ui_->dbgdEntrada->OnDblClick = [this] { dbgdEntradaDblClick(); };
    ui::OnClick(ui_->bbCalcularSaldo, this, [this] { bbCalcularSaldoClick(); });
    ui::OnClick(ui_->bbConfirmar, this, [this] { bbConfirmarClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { bbSairClick(); });
}

TfmVendasSaldo::~TfmVendasSaldo()
{
    // Both lists are closed while the widgets in ui_ still exist, since members are destroyed only
    // after this body.
    quSaida.Close();
    quEntrada.Close();
}

ui::StatusPanels& TfmVendasSaldo::StatusSaida() { return *ui_->stbSaida; }
ui::StatusPanels& TfmVendasSaldo::StatusEntrada() { return *ui_->stbEntrada; }
ui::StatusPanels& TfmVendasSaldo::StatusPedido() { return *ui_->stbPedido; }

// Reloads a whole list from its keys rather than appending rows, so the grid always follows the
// key vector. The left joins keep an item even when its product or operation is not found. Only
// the entry list carries COD_NATUREZA, so that field cannot be read from quSaida.
void TfmVendasSaldo::CarregaLista(db::Query& q, const std::vector<ChaveDocumentoSaldo>& chaves, bool entrada)
{
    try {
        q.Close();
        q.SetSQLText(QString(selecaoItensSaldo) + (entrada ? ", Op.COD_NATUREZA" : "") +
                     " from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO" +
                     (entrada ? " left join AFVC0901 Op on Op.COD_OP = It.COD_OP" : "") +
                     " where It.DOCUMENTO is not null and " + CondicaoDocumentosSaldo(chaves, "It", true, "K") +
                     " order by It.DOCUMENTO, It.SERIE, It.MELOCAL, It.SEQUENCIA");
        ParametrosDocumentosSaldo(q, chaves, "K");
        q.Open();
        q.FetchAll();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(entrada ? "TfmVendasSaldo.CarregaEntrada" : "TfmVendasSaldo.CarregaSaida", e);
        MostraAviso(QString(entrada ? "Falha ao carregar documentos de entrada" : "Falha ao carregar documentos de saída") +
                    "\r" + TratarExcecao(e));
    }
    (entrada ? ui_->stbEntrada : ui_->stbSaida)
        ->Panels(0)
        .SetText("Total de Itens: " + QString::number(q.Active() ? q.RecordCount() : 0));
}

namespace {

// Replaces or extends the key list. A key counts as a duplicate only when all five parts match, so
// the same number under another series or branch is kept as a separate document.
void Junta(std::vector<ChaveDocumentoSaldo>& lista, bool adicionar, const ChaveDocumentoSaldo& chave)
{
    if (!adicionar)
        lista.clear();
    for (const ChaveDocumentoSaldo& c : lista)
        if (c.documento == chave.documento && c.serie == chave.serie && c.cliente == chave.cliente &&
            c.operacao == chave.operacao && c.filial == chave.filial)
            return;
    lista.push_back(chave);
}

// "Adicionar" (true) or "Sobrepor" (false), asked only when the list already has rows.
bool Adiciona(const db::Query& lista)
{
    // An empty or closed list has nothing to overwrite, so the question is skipped and the
    // document is added.
    if (!lista.Active() || lista.IsEmpty())
        return true;
    // Any answer other than "Adicionar" replaces the list.
    return MostraPergunta("Deseja adicionar ou sobrepor os itens do documento selecionado?", {"Adicionar", "Sobrepor"}) ==
           "Adicionar";
}

} // namespace

void TfmVendasSaldo::SaldoInserirSaida(bool adicionar, const QString& documento, const QString& serie,
                                       const QString& cliente, const QString& operacao, const QString& filial)
{
    // The number is normalized before it is compared, so that Junta sees one form of it when
    // looking for duplicates.
    Junta(saidas_, adicionar, {NumeroDocumento(documento), serie, cliente, operacao, filial});
    CarregaLista(quSaida, saidas_, false);
}

void TfmVendasSaldo::SaldoInserirEntrada(bool adicionar, const QString& documento, const QString& serie,
                                         const QString& cliente, const QString& operacao, const QString& filial)
{
    Junta(entradas_, adicionar, {NumeroDocumento(documento), serie, cliente, operacao, filial});
    CarregaLista(quEntrada, entradas_, true);
    // The warning does not stop anything: the entry is already in the list. It looks at the first
    // row, which by the query's order belongs to the lowest document number loaded.
    if (quEntrada.Active() && !quEntrada.IsEmpty()) {
        quEntrada.First();
        if (quEntrada.FieldByName("COD_NATUREZA").AsString().trimmed() == "05102")
            MostraAviso("Atenção: verificar se documento já foi faturado. CFOP : 05102");
    }
}

void TfmVendasSaldo::dbgdSaidaDblClick()
{
    QString documento, serie, operacao, cliente, filial, situacao, caixa;
    double total = 0;
    QDateTime data;
    // A cancelled search leaves the exit list as it was.
    if (!SelecionaDocumentoSaida(documento, serie, operacao, cliente, filial, situacao, total, data, caixa))
        return;
    SaldoInserirSaida(Adiciona(quSaida), documento, serie, cliente, operacao, filial);
}

void TfmVendasSaldo::dbgdEntradaDblClick()
{
    QString documento, serie, operacao, fornecedor, filial, situacao;
    double total = 0;
    QDateTime data;
    // Adiciona is asked only after a document was picked. When the search is cancelled, the
    // entries are loaded again with the same keys.
    if (SelecionaDocumentoEntrada(documento, serie, operacao, fornecedor, filial, situacao, total, data))
        SaldoInserirEntrada(Adiciona(quEntrada), documento, serie, fornecedor, operacao, filial);
    else
        CarregaLista(quEntrada, entradas_, true);
}

// Logs the number held in pedido_, so it has to run before that field is cleared.
void TfmVendasSaldo::Audita(const QString& acao)
{
    DmSaldo().GravaLog(IbUserName, acao, "Número: " + pedido_, "AVEC8501", QDate::currentDate(), QTime::currentTime());
}

// Deletes the order this window created and returns the window to the state of having none. It
// does nothing without an order, so the callers need no check of their own.
void TfmVendasSaldo::RemovePedido()
{
    if (pedido_.isEmpty())
        return;
    TraceScope t("[TfmVendasSaldo.RemovePedido]");
    // Header, items and log entry go in one unit of work, so the deletion is recorded together
    // with the rows it removes.
    DmSaldo().UmaUnidade("SP_SALDOCONSIGNACAOEXCLUI", [&] {
        db::Query& q = DmSaldo().quExec;
        for (const char* sql : {"delete from AVEC8501 where NUMERO_PEDIDO = :N", "delete from AVEC85IT where NUMERO_PEDIDO = :N"}) {
            q.Close();
            q.SetSQLText(sql);
            q.ParamByName("N").SetAsString(pedido_);
            q.ExecSQL();
        }
        Audita("Excluiu pedido de vendas de saldo de consignação");
    });
    // Cleared only after the unit has ended; an exception from it leaves pedido_ set, and the
    // order can still be removed or confirmed later.
    pedido_.clear();
    confirmado_ = false;
    if (TdmVendas* v = dmVendas()) {
        // Loading with an empty number takes the deleted order out of the sales module's queries,
        // which the order grid displays.
        v->CarregaPedidoVenda({});
        v->CarregaPedidoVendaItem({}, {}, {}, false);
    }
    ui_->stbPedido->Panels(0).SetText("Total Itens: 0");
}

// Nets returns against exits and stores what is left as a real sales order. That order is already
// in the database when the method ends; pedido_ and confirmado_ record that the user has yet to
// keep or drop it.
void TfmVendasSaldo::bbCalcularSaldoClick()
{
    TraceScope t("[TfmVendasSaldo.bbCalcularSaldoClick]");
    if (!quSaida.Active() || quSaida.IsEmpty())
        return;
    TdmVendas& v = *dmVendas();
    ui::BusyCursor ampulheta;
    // the header of the first chosen exit
    db::Query cab(&DmSaldo().Database1, &DmSaldo().IBTransaction1, "quSaldoCabecalho");
    // A missing header is thrown inside the try, so it ends in the same notice as a database
    // error. An abort is passed on instead.
    try {
        cab.SetSQLText("select first 1 COD_CLI, VENDEDOR_DOC, TRANSPORTADORA, TAB_VENC, OPERACAO_DOC, LOCAL_DOC "
                       "from ACEM1401 Doc where " + CondicaoDocumentosSaldo(saidas_, "Doc", false, "K"));
        ParametrosDocumentosSaldo(cab, saidas_, "K");
        cab.Open();
        if (cab.IsEmpty())
            throw db::EDatabaseError("no header");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso("Documentos informados não são válidos!", true);
    }
    // Copied out for the discount calculation and the new order; cab itself stays open because the
    // remaining header fields are read when the order is built.
    const QString cliente = cab.FieldByName("COD_CLI").AsString();
    const QString tabela = cab.FieldByName("TAB_VENC").AsString();
    // the returns of each product, netted across its exit items in document order
    QHash<QString, double> devolvido;
    {
        db::Query dev(&DmSaldo().Database1, &DmSaldo().IBTransaction1, "quSaldoDevolvido");
        dev.SetSQLText("select upper(It.CODIGOPRODUTO) as PRODUTO, sum(It.QUNATIDADEPRODUTO) as QUANTIDADE from ACEM14IT It "
                       "where " + CondicaoDocumentosSaldo(entradas_, "It", true, "K") + " group by 1");
        ParametrosDocumentosSaldo(dev, entradas_, "K");
        dev.Open();
        for (; !dev.Eof(); dev.Next())
            devolvido[dev.FieldByName("PRODUTO").AsString().trimmed()] = dev.FieldByName("QUANTIDADE").AsFloat();
    }
    struct ItemSaldo { QString produto; double quantidade, desconto, valor; };
    std::vector<ItemSaldo> itens;
    {
        db::Query sai(&DmSaldo().Database1, &DmSaldo().IBTransaction1, "quSaldoSaida");
        // Product codes beginning with COL are left out in any letter case. The order by decides
        // which exits absorb the returns first: those with the lowest document numbers.
        sai.SetSQLText("select It.CODIGOPRODUTO, It.QUNATIDADEPRODUTO, It.DESCONTOPRODUTO, It.VALOR_UNITARIOPRODUTO, "
                       "It.OBSERVACAO_PRODUTO, It.COD_OP, Prod.DESCONTO, Prod.GRUPO from ACEM14IT It left join ACEC1101 "
                       "Prod on Prod.CODIGO = It.CODIGOPRODUTO where " +
                       CondicaoDocumentosSaldo(saidas_, "It", true, "K") +
                       " and upper(substring(It.CODIGOPRODUTO from 1 for 3)) <> 'COL' "
                       "order by It.DOCUMENTO, It.SERIE, It.MELOCAL, It.SEQUENCIA");
        ParametrosDocumentosSaldo(sai, saidas_, "K");
        sai.Open();
        for (; !sai.Eof(); sai.Next()) {
            const QString produto = sai.FieldByName("CODIGOPRODUTO").AsString();
            const double quantidade = sai.FieldByName("QUNATIDADEPRODUTO").AsFloat();
            // A reference into the map, so the subtraction below carries over to the next exit of
            // the same product. A product without returns is inserted with 0 and keeps its full
            // quantity. With 5 returned and exits of 3 and 4, the first takes 3 and is skipped,
            // the second takes the other 2 and leaves 2 for the order.
            double& resta = devolvido[produto.trimmed().toUpper()];
            const double abatido = std::min(resta, quantidade);
            resta -= abatido;
            // Fully returned items do not enter the order. Returns beyond the exits of a product
            // simply remain in the map unused.
            if (quantidade - abatido <= 0)
                continue;
            double desconto = sai.FieldByName("DESCONTOPRODUTO").AsFloat();
            // Items carrying this remark get their discount worked out again from client,
            // operation, table and group; the others keep the discount stored on the exit.
            if (sai.FieldByName("OBSERVACAO_PRODUTO").AsString().trimmed().toUpper() == "COLECAO FECHADA")
                desconto = v.DescontoCalculado(cliente, sai.FieldByName("COD_OP").AsString(), tabela,
                                               sai.FieldByName("GRUPO").AsString(), sai.FieldByName("DESCONTO").AsFloat(),
                                               produto);
            itens.push_back({produto, quantidade - abatido, desconto, sai.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat()});
        }
    }
    // Tested before RemovePedido, because the steps below count on at least one item to put in the
    // new order.
    if (itens.empty())
        MostraAviso("Não há saldo de consignação a gerar.", true);
    // a second computation replaces the order of the first
    RemovePedido();
    QString numero;
    // The header and all its items belong to one unit, so the order is not meant to be stored with
    // only part of its balance.
    DmSaldo().UmaUnidade("SP_SALDOCONSIGNACAO", [&] {
        PedidoNovo p;
        p.cliente = cliente;
        p.vendedor = cab.FieldByName("VENDEDOR_DOC").AsString();
        p.transportadora = cab.FieldByName("TRANSPORTADORA").AsString();
        p.tabela = tabela;
        p.operacao = cab.FieldByName("OPERACAO_DOC").AsString();
        p.filial = cab.FieldByName("LOCAL_DOC").AsString();
        p.representante = "00000";
        p.baixa = "C";
        p.condicaoTributaria = 0;
        p.dataEntrega = QDateTime(QDate::currentDate(), QTime(0, 0));
        numero = v.InserirPedidoVenda(p);
        // Without an order number the items would have nothing to hang on, so the abort leaves the
        // unit before any is inserted.
        if (numero.isEmpty())
            throw db::EAbort();
        for (const ItemSaldo& i : itens) {
            ItemNovo n;
            n.produto = i.produto;
            n.pedido = numero;
            n.quantidade = i.quantidade;
            n.desconto = i.desconto;
            n.preco = i.valor;
            v.InseriProdutoPendencia(n);
        }
    });
    // Set only after the unit has finished. If it throws, pedido_ is still empty from RemovePedido
    // and no later step tries to delete an order that was not created.
    pedido_ = numero;
    confirmado_ = false;
    v.CarregaPedidoVenda(numero);
    v.CarregaPedidoVendaItem(numero, ParametroEmpresa("PVOCULTAENTREGUE"), {}, false);
    // The rows are fetched in full before they are counted, as in CarregaLista.
    v.quVendaItem.FetchAll();
    ui_->stbPedido->Panels(0).SetText("Total Itens: " + QString::number(v.quVendaItem.RecordCount()));
    MostraAviso("Operação efetuada com sucesso! Pedido de venda nº " + numero);
}

// The order is already stored, so confirming only logs it and sets the flag. The flag must be set
// before Close, or FormCloseQuery would ask about the same order again.
void TfmVendasSaldo::bbConfirmarClick()
{
    if (!pedido_.isEmpty()) {
        Audita("Inseriu pedido de vendas de saldo de consignação");
        confirmado_ = true;
    }
    Close();
}

// Drops the order but keeps the window and both document lists, so the balance can be computed
// again.
void TfmVendasSaldo::bbCancelarClick() { RemovePedido(); }

void TfmVendasSaldo::bbSairClick()
{
    // Removing first empties pedido_, which lets FormCloseQuery pass without its question.
    RemovePedido();
    Close();
}

// Covers closing the window by other ways than its buttons while an order is undecided. It settles
// that order and returns true on each path: "Sim" keeps it, any other answer deletes it.
bool TfmVendasSaldo::FormCloseQuery()
{
    if (pedido_.isEmpty() || confirmado_)
        return true;
    if (MostraPergunta("Deseja confirmar o pedido de saldo de consginação criado?", {"Sim", "Não"}) == "Sim") {
        Audita("Inseriu pedido de vendas de saldo de consignação");
        confirmado_ = true;
    } else {
        RemovePedido();
    }
    return true;
}

void TfmVendasSaldo::FormClose(ui::CloseAction& action) { action = ui::CloseAction::caFree; }

// Opens the window non-modally and maximized, then raises and activates it. It is freed on closing
// rather than hidden.
void AbreVendasSaldo()
{
    TfmVendasSaldo& j = ui::CreateForm(fmVendasSaldo);
    j.DefaultCloseAction = ui::CloseAction::caFree;
    j.Show();
    j.showMaximized();
    j.raise();
    j.activateWindow();
}

namespace {
const RegistroInstrucoes instrucoesVendasSaldo{"TfmVendasSaldo", [] {
    // One sample key is enough to produce the statement: its values never reach the text, only the
    // parameter names ending in 0 do.
    const std::vector<ChaveDocumentoSaldo> um{{"000001", "01", "00001", "1", "01"}};
    return QStringList{QString(selecaoItensSaldo) + ", Op.COD_NATUREZA from ACEM14IT It left join ACEC1101 Prod on "
                       "Prod.CODIGO = It.CODIGOPRODUTO left join AFVC0901 Op on Op.COD_OP = It.COD_OP where "
                       "It.DOCUMENTO is not null and " + CondicaoDocumentosSaldo(um, "It", true, "K")};
}};
} // namespace
