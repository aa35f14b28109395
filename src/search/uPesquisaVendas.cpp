/*
 * Each picker runs a query, lays its result out in a JanelaDaLista window from a TJanelaGrade
 * description and shows it modally. The fixed descriptions are shared constants, so a caption that
 * needs a code goes through ComTitulo, which works on a copy. Most selects get a query of their
 * own, but RetornaItemSelecionado borrows the shared dmGlobal->quTmp and must close it before and
 * after use. The room windows run no SQL here: they show datasets that other subsystems fill
 * through ServicosPesquisa, and both go through Ambientes. Text values enter the SQL through
 * StrToSQL.
 */
#include "search/uPesquisaVendas.h"
#include "core/uChaves.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace {

// Valor and ValorTotal are aliases made by the select in MostrarUltimaComprasCliente, and
// QUNATIDADEPRODUTO is spelled as the select spells it; change a name in both places. The caption
// ends in a space because the product code is appended to it.
const TJanelaGrade janelaUltimasCompras{
    tpdUltimasCompras, "Ultimas Vendas do Produto Código: ", 0, janSomenteLeitura,
    {{"prCodigoFornecedor", "Código Fornecedor", 100},
     {"QUNATIDADEPRODUTO", "Quantidade", 60},
     {"Valor", "Valor Unit", 70},
     {"ValorTotal", "Valor Total", 70},
     {"documento", "Documento", 70},
     {"Data", "Data", 60}},
    {{-1, ""}}};

// The last member is the layout name. RetornaItemSelecionado saves the grid's layout under this
// same string, so it is taken from here and not typed twice.
const TJanelaGrade janelaItensPedido{
    tpdSelecionaItemVenda, "Pesquisa Produtos do Pedido ", 500, janSomenteLeitura | janMultiSelecao,
    {{"codigo", "Código", 50},
     {"DescProd", "Produto", 200},
     {"valor", "Valor", 50},
     {"Quantidade", "Qtde", 50},
     {"Total_unit", "Total", 50},
     {"Estoque", "Estoque", 50}},
    {}, "fmPesquisa_PVRetornaItemSelecionado"};

// Disp and PedidoOriginal exist only as aliases in the select of SelecionaPedidosPendentesCliente.
const TJanelaGrade janelaPendentes{
    tpdPedidoPendenteCliente, "Pedidos Pendentes do Cliente Código ", 550, janMultiSelecao | janPopupSeleciona,
    {{"numero_pedido", "Pedido", 40},
     {"codigo", "Código"},
     {"descricao", "Descrição", 190},
     {"quantidade", "Quantidade"},
     {"Disp", "Disponível"},
     {"PedidoOriginal", "Pedido Original"}},
    {}};

// The caption is complete as it stands: Ambientes uses it unchanged, also for the notice shown
// when the window can't be opened.
const TJanelaGrade janelaAmbientesPedido{
    tpdAmbientesPed, "Ambientes do Pedido", 560, janPopupGeral,
    {{"AMCODIGO", "Cód. Ambiente", 90, colBotao},
     {"AMDESCRICAO", "Desc. Ambiente", 150},
     {"AMVEDESCRICAO", "Ambiente do Pedido", 220}},
    {}, "dbgdPesquisa_ambientepedido"};

const TJanelaGrade janelaAmbientesCadastro{
    tpdAmbientesCad, "Cadastro de Ambientes", 400, janPopupGeral, {{"AMDESCRICAO", "Nome do Ambiente", 250}}, {},
    "dbgdPesquisa_ambientecadastro"};

// The window with its caption followed by the routine's own text.
TJanelaGrade ComTitulo(const TJanelaGrade& base, const QString& texto)
{
    // The base is a shared constant, so the text goes onto a copy; appending to the original would
    // pile up codes from one call to the next.
    TJanelaGrade d = base;
    d.titulo += texto;
    return d;
}

// A failure to close is logged under the query's name and goes no further, so it can't cost the
// caller the choice the user has already made.
void FechaQuery(db::Query& q)
{
    try {
        q.Close();
    } catch (const std::exception& e) {
        Log("[" + q.Name + "]", QString("Falha ao fechar: ") + e.what());
    }
}

// Checks first and loads second: carrega calls a registered service, and calling an empty
// std::function throws, so disponivel must be tested before it. A missing dataset or service is
// logged, shown as a notice and answered with mrCancel, which a caller can't tell from the user
// closing the window.
int Ambientes(const TJanelaGrade& janela, db::DataSet* ds, const QString& nomeDataSet, bool disponivel,
              const std::function<void()>& carrega)
{
    if (!ds || !disponivel) {
        Log("[TfmPesquisa]", "Rotina não disponível: " + nomeDataSet);
        MostrarJanelaIndisponivel(janela.titulo);
        return ui::mrCancel;
    }
    JanelaDaLista f;
    carrega();
    MontaJanelaGrade(*f, janela, ds);
    return f->ShowModal();
}

} // namespace

// Display only: the modal result is dropped and nothing goes back to the caller.
void MostrarUltimaComprasCliente(const QString& cliente, const QString& produto)
{
    TraceScope t("[MostrarUltimaComprasCliente]");
    // Declared before the window on purpose: locals are destroyed in reverse order, so the window
    // goes first and its grid never outlives the query it shows. The other pickers with their own
    // query keep the same order.
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    JanelaDaLista f;
    f->tpdTipoCorrente = tpdUltimasCompras;
    // The ordering applies before "first 10", so these are the ten newest rows. The document
    // header is outer joined, but the inner join on its operation and the tipo_op filter drop
    // items that have no header.
    q->SQL = QStringList{
        "Select first 10 Prod.Codigo, Prod.Descricao, Prod.Unidade_Medida, Prod.Pco_venda, Prod.prCodigoFornecedor, ",
        "       IT.QUNATIDADEPRODUTO, IT.valor_unitarioproduto as Valor, IT.VALOR_TOTAL_UNIT as ValorTotal, IT.cod_cli, ",
        "       IT.documento, IT.data ",
        "from ACEM14IT It ",
        "     join ACEC1101 Prod on (It.CodigoProduto = Prod.Codigo) ",
        "     left outer join acem1401 doc on (doc.documento = it.documento and doc.serie_doc = it.serie and ",
        "          doc.cod_cli = it.cod_cli and doc.operacao_doc = it.cod_op and doc.local_doc = it.melocal) ",
        "     join afvc0901 op on (doc.operacao_doc = op.cod_op) ",
        "where IT.cod_cli = " + StrToSQL(cliente) + " and IT.CodigoProduto = " + StrToSQL(produto),
        "  and op.tipo_op in ('1', '2', '4', '7', '8') ",
        " order by data Desc "};
    q->Open();
    MontaJanelaGrade(*f, ComTitulo(janelaUltimasCompras, produto),
                     q.get());
    f->PopupPesq = true;
    f->ShowModal();
}

// The marked rows are collected whether or not the window was confirmed, so itens is overwritten
// on a cancel too; the caller has to look at the return value before using it.
bool RetornaItemSelecionado(const QString& pedido, QString& itens)
{
    TraceScope t("[RetornaItemSelecionado]");
    if (pedido.isEmpty())
        MostraErro("Pedido Inválido!");
    db::Query& q = dmGlobal->quTmp;
    JanelaDaLista f;
    q.Close();
    // Coalesce keeps the items whose obs is null: compared directly, null <> 'COLECAO FECHADA' is
    // unknown and the row would be lost.
    q.SQL = QStringList{
        "select prod.descricao as descprod, prod.estoque, it.valor, it.cod, it.codigo, it.quantidade, it.total_unit, ",
        "       it.veitentrega, ",
        "       (select first 1 alt.dadescricao from acec11da alt where alt.prcodigo = it.codigo and ",
        "        alt.dacodigoemitente = ped.codigo_cliente and alt.daidentificador = 'C') as descricaoalternativa ",
        "from avec85it it ",
        "     join avec8501 ped on (ped.numero_pedido = it.numero_pedido) ",
        "     join acec1101 prod on (it.codigo = prod.codigo) ",
        "where it.numero_pedido = " + StrToSQL(pedido),
        " and Coalesce(it.obs, '') <> 'COLECAO FECHADA' "};
    q.Open();
    dmGlobal->SetaMascaraField(q);
    MontaJanelaGrade(*f, ComTitulo(janelaItensPedido, pedido), &q);
    const bool escolhido = f->ShowModal() == ui::mrOk;
    QString lista;
    // The marks live in the grid, so they can be read only while the window still exists and the
    // query is still open. Walking the query from First gives list order, not the order of
    // marking.
    if (f.Viva()) {
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, QString::fromUtf8(janelaItensPedido.layout));
        for (q.First(); !q.Eof(); q.Next())
            if (f->dbgdPesquisa->IsSelected(q.GetBookmark()) && !q.FieldByName("Cod").AsString().isEmpty())
                lista += "," + q.FieldByName("Cod").AsString();
    }
    FechaQuery(q);
    // Each key was added with a comma in front, so ",12,15" becomes "12,15"; with nothing marked
    // the result is empty.
    itens = lista.mid(1);
    return escolhido;
}

// The select gives one row per order item, so an order with three items takes three rows. The SQL
// is put together in steps, since a company parameter decides on the extra conditions.
void SelecionaVendasRapidaClientes(const QString& cliente, const QString& nome)
{
    TraceScope t("[SelecionaVendasRapidaClientes]");
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    JanelaDaLista f;
    QStringList sql{
        "select ped.numero_pedido, ped.data_emissao, ped.data_entrega, ped.codigo_cliente, ped.codigo_vendedor, ",
        "       ped.entregue, ped.aux1, ped.aux2, ped.vevalordespesa, ped.veobservacaopagamento, ped.veobservacaooc, ",
        "       ped.desconto_geral, prod.descricao as descprod, prod.prcodigofornecedor, prod.estoque, it.valor, it.cod, ",
        "       it.codigo, it.quantidade, it.total_unit, it.veitentrega, it.veitentregaquantidade, it.desconto, ven.fnome, ",
        "       cli.nome, tab.descricao, emb.descricao as embalagemmarca, ope.desc_op_nf ",
        "from avec8501 ped ",
        "     left outer join augc0301 cli on (ped.codigo_cliente = cli.codigo_cliente) ",
        "     left outer join avec85it it on (ped.numero_pedido = it.numero_pedido) ",
        "     left outer join acec1101 prod on (it.codigo = prod.codigo) ",
        "     left outer join acec1301 emb on (prod.cod_emb_colecao = emb.codigo) ",
        "     left outer join afvt0101 tab on (ped.tabela_vencimento = tab.codigo) ",
        "     left outer join augc0501 ven on (ped.codigo_vendedor = ven.fcod) ",
        "     left outer join afvc0901 ope on (ope.COD_OP = " + chaves::SQLOperacao("ped.operacao") + ") ",
        "where 1 = 1 ",
        "    and ped.codigo_cliente = " + StrToSQL(cliente)};
    // "S" leaves out items marked 'E', "O" keeps orders whose aux2 is '1', "A" asks for both, and
    // other values add no filter. An order without items has a null veitentrega, which coalesce
    // turns into '', so it passes the item test.
    const QString aberto = dmGlobal->ParamEmpresa("PVPESQUISAABERTO").trimmed();
    if (aberto == "S")
        sql << "    and coalesce(it.veitentrega, '') <> 'E'";
    else if (aberto == "A")
        sql << "    and ped.aux2 = '1'" << "    and coalesce(it.veitentrega, '') <> 'E'";
    else if (aberto == "O")
        sql << "    and ped.aux2 = '1'";
    sql << "order by ped.data_emissao desc";
    q->SQL = sql;
    if (bDetectarErroSQL)
        MostraAviso("SelecionaVendasRapidaClientes\r" + q->SQLText());
    q->Open();
    // When the sales order's header dataset is there and its AUX2 has a text rule, the query's
    // AUX2 takes the same rule and reads as it does on the order.
    if (db::DataSet* venda = PedidoVendaCabecalho())
        if (db::Field* regra = venda->FindField("AUX2"); regra && regra->OnGetText)
            q->FieldByName("AUX2").OnGetText = regra->OnGetText;
    f->SQLOriginal = q->SQLText();
    dmGlobal->SetaMascaraField(*q);
    const int larguraPedido = dmGlobal->ParamEmpresa("PVNUMERO").trimmed() == "P" ? 40 : 150;
    const TJanelaGrade janela{
        tpdPesquisaClientePedido, "", 650, janSomenteLeitura | janMultiSelecao,
        {{"numero_pedido", "Pedido", larguraPedido},
         {"data_emissao", "Emissão", 50},
         {"data_entrega", "Entrega", 50},
         {"descprod", "Produto", 200},
         {"valor", "Valor", 50},
         {"quantidade", "Qtde", 50},
         {"veitentregaquantidade", "Entregue", 50},
         {"total_unit", "Total", 50},
         {"descricao", "Tabela Vencimento", 150},
         {"fnome", "Vendedor", 220},
         {"nome", "Nome Cliente", 220},
         {"estoque", "Estoque", 70}},
        {{160, "F8 - Unir Pedidos Selecionados"},
         {150, "F9 - Pesquisar Data Entrega"},
         {120, "F10 - Entrega Imediata"},
         {120, "F11 - Filtrar Descrição"},
         {-1, "F12 - Ordenar"}},
        "fmPesquisa_ClientePedido"};
    MontaJanelaGrade(*f, ComTitulo(janela, "Pesquisa Rápida de Pedidos do Cliente " + nome), q.get());
    // The second line of the file holds the maximized flag. The size test comes first, so a file
    // with fewer lines leaves the window at its usual size.
    const QStringList linhas = LerLinhasArquivo(ArquivoPrograma("fmPesquisa_RapidaCliente.ini"));
    if (linhas.size() > 1 && linhas[1].trimmed() == "True")
        f->showMaximized();
    f->ShowModal();
}

// True means that the window was confirmed, not that an order was loaded: answering "Não" to the
// question still returns true. The first parameter is neither read nor written.
bool SelecionaPedidosPendentesCliente(QString&, const QString& cliente)
{
    TraceScope t("[SelecionaPedidosPendentesCliente]");
    if (cliente.isEmpty())
        MostraErro("Cliente Inválido");
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    JanelaDaLista f;
    q->SQL = QStringList{"Select it.*, Prod.Descricao, (prod.estoque - prod.qtde_producao) as Disp, ",
                         "       DocOri.Numero_Pedido as PedidoOriginal ",
                         "from avec85it it ",
                         "     left outer join Acec1101 Prod on (it.codigo = prod.codigo) ",
                         "     left outer join Avec8501 Doc on (it.numero_pedido = doc.numero_pedido) ",
                         "     left outer join Avec8501 DocOri on (it.numero_pedido = DocOri.VECODIGOPENDENCIA) ",
                         "where Doc.operacao = '00000' and Doc.Codigo_Cliente = " + StrToSQL(cliente)};
    q->Open();
    MontaJanelaGrade(*f, ComTitulo(janelaPendentes, cliente), q.get());
    const bool escolhido = f->ShowModal() == ui::mrOk;
    // The current row decides which order is loaded, even when several are marked. An empty list
    // asks nothing.
    if (escolhido && q->Active() && !q->IsEmpty()) {
        const QString numero = q->FieldByName("numero_pedido").AsString();
        if (MostraPergunta("Deseja Carregar Pedido de Pendência nº " + numero + "?", {"Sim", "Não"}) == "Sim") {
            // An order still being inserted is cancelled before the other one is loaded; a header
            // in any other state is left alone.
            if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->State() == db::DataSetState::dsInsert)
                dmGlobal->CancelarAlteracoes(*venda);
            if (ServicosPesquisa().CarregaPedidoVenda)
                ServicosPesquisa().CarregaPedidoVenda(numero);
            else
                RotinaAusente("CarregaPedidoVenda");
        }
    }
    FechaQuery(*q);
    return escolhido;
}

int MostrarAmbientesPedido(const QString& pedido)
{
    TraceScope t("[MostrarAmbientesPedido]");
    // The service is tested by bool here and called only inside the lambda, which Ambientes runs
    // after that test has passed.
    return Ambientes(janelaAmbientesPedido, DataSetsPesquisa().quAmbientesPedido, "quAmbientesPedido",
                     bool(ServicosPesquisa().CarregarAmbientesPedido),
                     [&] { ServicosPesquisa().CarregarAmbientesPedido(pedido); });
}

int MostrarAmbientesCadastro()
{
    TraceScope t("[MostrarAmbientesCadastro]");
    return Ambientes(janelaAmbientesCadastro, DataSetsPesquisa().quAmbientes, "quAmbientes",
                     bool(ServicosPesquisa().CarregarAmbientesCadastro),
                     [] { ServicosPesquisa().CarregarAmbientesCadastro(); });
}
