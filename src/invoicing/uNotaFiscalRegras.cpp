// The invoicing queues, the list of generated invoices and the commands on them.
#include "invoicing/uNotaFiscalRegras.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "search/uPesquisaFornecedor.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "sales/uVendasConferencia.h"
#include "partners/dmParceiros.h"
#include "sales/uVendasEstoque.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaListas.h"
#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Fields of the text filter and of the order, by rgCampo / rgOrdem.
const char* const camposPedido[] = {"Ped.NUMERO_PEDIDO", "Cli.NOME", "Ped.ENTREGUE", "Transp.FNOME"};
// Runs parallel to camposPedido, as the same rgCampo and rgOrdem values index both. Each list has
// four entries, and the clamps to 0..3 rely on that.
const char* const camposDevolucao[] = {"Dev.DECODIGO", "Forn.FNOME", "Dev.DEOBSERVACAO", "Transp.FNOME"};

// The commands read these columns by name from quPedido, among them NUMERO_PEDIDO, VELOCAL,
// VALOR_TOTAL, CODIGO_CLIENTE and DATA_EMISSAO. Taking one out of the list breaks them at run
// time, not when compiling.
const char* const sqlFilaPedidos = R"(select Ped.numero_pedido, Cli.nome, Cli.CLINSCRICAOGP, Cli.CLIE, Cli.estado as UFCliente,
 Ped.bcCodigo, Ped.Numero_o_Com, Ped.valor_total, Ped.valor_ipi, Ped.ENTREGUE, Ped.VELOCAL, Ped.desconto_geral,
 Ped.data_emissao, Ped.DATA_ENTREGA, Ped.operador, Ped.veReferenciaDocumento, Ped.veReferenciaSerie, Ped.codigo_cliente,
 Ope.DESC_OP_NF, Ped.Impresso_NF, Ped.operacao, Ped.tabela_vencimento, Ped.codigo_vendedor, Ped.codig_transportadora,
 Ped.frete, Ped.aux1, Ped.veCredito, Ped.veObservacaoPagamento, Ped.veObservacaoOC, Ped.FOVENDEDORAUX, Ped.VECOMPRADOR,
 Ped.anCodigo, Ped.Vendedor_Empresa, Tab.descricao as condicaopagamento, Tab.tp_faturamento, Transp.fplaca as Placa,
 Transp.fNome as Transportadora, Ope.cod_mensagem as CodigoMsg, Ope.BASE_CALC_IPI, Ope.ASSUME_ICMS_SN as AssumeICMS,
 Ope.OFCUPOMFISCAL, Ope.Perc_calc, Ope.ICMS as ICMSOperacao, Ope.OFCALCIssqn, Ope.OFIssqn, Ped.aoCodigo, Ped.veRecibo,
 Ped.acCodigo, Ped.VEVALORDESPESA, Ped.VEVOLUMENUMERO, Ped.VEFRETEESTIMADO, Ped.FOCODIGOREDESPACHO,
 Ped.VEREDESPACHOTIPO, Ped.CODIGO_ENTREGA, Ped.COD_REPRES, Ped.ANCODIGOENTREGA, Ped.VEPESOLIQUIDO,
 Ped.VEPESOBRUTO, Ped.VEVALORTOTALDESCONTO, Ped.VEVALORTOTALBRUTOITEM, Ope.TIPO_OP, Ped.vecomissaoven,
 Ped.vecomissaorep, tab.pvcomissao, Ped.ORCTCODIGO, Ped.VECIDADEPRESTSERV, Ped.veconsumidorfinal, Ped.VEINDPRES,
 Ped.VEFRETEREDESPACHO, Ped.VESERIENF, Ped.VESEQCONTCARGA, Ped.ACDATAREFERENCIA)";
// Kept apart from the column list so that the "select count(*)" runs over the same joins and a
// condition on Cli or Transp also works there. The left joins keep orders that have no carrier or
// no payment table.
const QString sqlFilaPedidosDe = R"(
 from AVEC8501 Ped
 left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE
 left join AFVC0901 Ope on Ope.COD_OP = )" + chaves::SQLOperacao("Ped.OPERACAO") + R"(
 left join AFVT0101 Tab on Tab.CODIGO = Ped.TABELA_VENCIMENTO
 left join AUGC0501 Transp on Transp.FCOD = Ped.CODIG_TRANSPORTADORA)";
// Dev.* brings the return's own columns. The three names taken from AUGC0501 are renamed to
// fnNome, veNome and trNome, since they all come from the same column.
const char* const sqlFilaDevolucoes = R"(select Dev.*, Forn.fNome as fnNome, Oper.Desc_op_nf as ofDescricao,
 Transp.Fnome as trNome, TabVenc.Descricao as tvDescricao, Oper.ASSUME_ICMS_SN as AssumeICMS, Oper.ICMS as ICMSOperacao,
 Oper.Perc_calc, Oper.COD_NATUREZA, Oper.BASE_CALC_IPI, Oper.cod_mensagem as CodigoMsg, Oper.OFCALCIssqn, Oper.OFIssqn,
 Vend.fnome as veNome, forn.fuf as UFCliente, Forn.ORCTCODIGO)";
// AUGC0501 is joined three times, as supplier, seller and carrier, so each condition has to name
// the right alias.
const QString sqlFilaDevolucoesDe = R"(
 from ADEC01DE Dev
 left join AUGC0501 Forn on Forn.FCOD = Dev.FNCODIGO
 left join AUGC0501 Vend on Vend.FCOD = Dev.VECODIGO
 left join AUGC0501 Transp on Transp.FCOD = Dev.TRCODIGO
 left join AFVT0101 TabVenc on TabVenc.CODIGO = Dev.TVCODIGO
 left join AFVC0901 Oper on Oper.COD_OP = )" + chaves::SQLOperacao("Dev.OFCODIGO");

// The item view's plain statement, with the item's AUX2 and AUX3 named by their table (the product has both too).
const char* const sqlItensSimples =
    "select Item.codigo,cod,numero_pedido,valor, Item.quantidade,obs,Item.desconto "
    ",ipi,icms,data_emissao, baixa, Item.aux3,  Item.aux2,total_unit , Item.VEITEMBALAGEM, Prod.descricao from avec85it  Item      "
    "Left Outer Join acec1101 Prod on  (Item.codigo= Prod.codigo)"
    "where numero_pedido=:pcod and Item.aux2=:pcod2 order by Item.cod ";

// Order of the items by PVLOCALIZACAO.
struct OrdemItens {
    // codigo is compared with the PVLOCALIZACAO parameter, and ordem goes into the "order by" as
    // it stands, so it may hold several columns.
    const char* codigo;
    const char* ordem;
};
// A parameter value that is not in this list falls back to Item.COD, the same order that "Q"
// gives.
const OrdemItens ordensItens[] = {
    {"S", "LOCALIZACAODESCRICAO, Prod.DESCRICAO"}, {"Q", "Item.COD"}, {"L", "Prod.LOCALIZACAO"},
    {"A", "Prod.DESCRICAO"}, {"C", "Item.CODIGO"}, {"O", "Item.VEITORDEM"},
};

using Ampulheta = ui::BusyCursor;

} // namespace

// onde must carry its own line break and "where". An ordem out of range is pulled to the nearest
// end: 7 sorts by Transp.FNOME and -1 by Ped.NUMERO_PEDIDO.
QString TRegrasNotaFiscal::SQLFilaPedidos(const QString& onde, int ordem)
{
    return QString(sqlFilaPedidos) + sqlFilaPedidosDe + onde + "\n order by " + camposPedido[std::clamp(ordem, 0, 3)];
}

// Builds on the same pattern as SQLFilaPedidos, with the returns' column list, joins and sort
// fields.
QString TRegrasNotaFiscal::SQLFilaDevolucoes(const QString& onde, int ordem)
{
    return QString(sqlFilaDevolucoes) + sqlFilaDevolucoesDe + onde + "\n order by " +
           camposDevolucao[std::clamp(ordem, 0, 3)];
}

namespace {

// What the invoicing rules build with their default options, for the test that prepares every statement.
const RegistroInstrucoes instrucoesNotaFiscal{"TfmNotaFiscal", [] {
    // The two MontaSQLItens calls use different filter values and opposite flags, so both sides of
    // its main choices get prepared. The clauses that depend on P() follow the parameters in force
    // when the list is built.
    return QStringList{
        TRegrasNotaFiscal::SQLFilaPedidos("\n where Ped.IMPRESSO_NF = 'N' and Ped.NUMERO_PEDIDO containing ?", 0),
        TRegrasNotaFiscal::SQLFilaDevolucoes("\n where Dev.DEFILAIMPRESSAO = 'N' and Dev.DECODIGO containing ?", 1),
        TRegrasNotaFiscal::MontaSQLItens("S", "S", "S", true, true),
        TRegrasNotaFiscal::MontaSQLItens("NI", "N", "N", false, false),
        QString(sqlItensSimples),
    };
}};

} // namespace

// The six queries share one connection and one transaction, both owned by dmGlobal, which
// therefore has to exist before this object is created.
TRegrasNotaFiscal::TRegrasNotaFiscal()
    : quPedido(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedido"),
      quPedidoItem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidoItem"),
      qnota(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "qnota"),
      quInserirProduto(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quInserirProduto"),
      quProdutoAux(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoAux"),
      QuInsUp(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "QuInsUp")
{
    // the header columns the clerk edits under "Dados Adicionais", written by the header's key
    usNota.ModifySQL = {
        "update ACEM1401 set TRANSPORTADORA = :TRANSPORTADORA, DATA_BALANCO = :DATA_BALANCO,",
        " MEPLACAESTADO = :MEPLACAESTADO, ESPECIE = :ESPECIE, PESO_BRUTO = :PESO_BRUTO,",
        " COD_MENSAGEM = :COD_MENSAGEM, VOLUME = :VOLUME, PESO_LIQ = :PESO_LIQ, OBSERVACAO_NF = :OBSERVACAO_NF,",
        " QTDE_VOLUMES = :QTDE_VOLUMES, QTDE_ANTERIOR_BALANCO = :QTDE_ANTERIOR_BALANCO, DATA_SAIDA = :DATA_SAIDA,",
        " HORA_SAIDA = :HORA_SAIDA, MARCA = :MARCA, FRETE1_2 = :FRETE1_2,",
        " FRETE = :FRETE, DESPESAS = :DESPESAS, VALOR_SEGURO = :VALOR_SEGURO, TOTAL_DOC = :TOTAL_DOC,",
        " MGCODIGOCORPO = :MGCODIGOCORPO",
        "where COD_CLI = :OLD_COD_CLI and DATA = :OLD_DATA and DOCUMENTO = :OLD_DOCUMENTO and",
        " LOCAL_DOC = :OLD_LOCAL_DOC and OPERACAO_DOC = :OLD_OPERACAO_DOC and SERIE_DOC = :OLD_SERIE_DOC"};
    // qnota reads a join, so its edits go to ACEM1401 through this update statement. The where
    // clause uses the OLD_ values, which find the row as it was read. An edited column that is not
    // in the set list is not written.
    qnota.UpdateObject = &usNota;
    qnota.BeforePost = [](db::DataSet& ds) {
        TraceScope t("TfmNotaFiscal.qnotaBeforePost");
        t("DOCUMENTO=" + ds.FieldByName("DOCUMENTO").AsString());
    };
    // Every posted edit of the invoice is confirmed at once and does not wait for a later command.
    qnota.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    // Runs at each opening of qnota, whichever method opens it, so the field links and formats
    // need no repeating elsewhere. SetaMascaraField comes first because the formats set after it
    // must win.
    qnota.AfterOpen = [this](db::DataSet& ds) {
        LigaCamposNota(ds);
        dmGlobal->SetaMascaraField(ds);   // every money field with its two decimals ("Valor Tot.Produtos")
        // At least two and at most four decimals are shown: 12.5 appears with .50, and 12.3456
        // keeps all four. FindField tolerates a statement that lacks the column.
        for (const char* c : {"TOTAL_DOC", "BCI", "TOTAL_ICMS", "DESCONTO_GERAL"})
            if (db::Field* f = ds.FindField(c))
                f->DisplayFormat = "###,###,##0.00##";
        // Weights have three fixed decimals, so 12.5 kg is shown with .500.
        for (const char* c : {"PESO_BRUTO", "PESO_LIQ"})
            if (db::Field* f = ds.FindField(c))
                f->DisplayFormat = "###,###,##0.000";
    };
    // quPedido holds either the sales queue or the returns queue, so both total columns are tried
    // and the missing one is skipped.
    quPedido.AfterOpen = [](db::DataSet& ds) {
        dmGlobal->SetaMascaraField(ds);
        if (db::Field* f = ds.FindField("VALOR_TOTAL"))
            f->DisplayFormat = "###,###,##0.00##";
        if (db::Field* f = ds.FindField("DEVALORTOTAL"))
            f->DisplayFormat = "###,###,##0.00##";
    };
}

TRegrasNotaFiscal::~TRegrasNotaFiscal() = default;

// Gives an empty string when the queue is closed, has no rows or has no NUMERO_PEDIDO column.
// Callers take the empty string as "no order selected".
QString TRegrasNotaFiscal::Pedido() const
{
    if (!quPedido.Active() || quPedido.IsEmpty())
        return {};
    if (db::Field* f = quPedido.FindField("NUMERO_PEDIDO"))
        return f->AsString();
    return {};
}

// The view is recognised by its caption. The first 33 characters are exactly "Total de Itens do
// Pedido de Venda", which leaves out the item count that follows. Changing a caption means
// changing it here and in each method that sets or compares it.
bool TRegrasNotaFiscal::VisaoVendas() const
{
    return gbPesquisaPedido == "Pedidos de Vendas na Fila de Impressão" ||
           gbPesquisaPedido.left(33) == "Total de Itens do Pedido de Venda";
}

// Takes the value from TdmFiscal, so the wait has a single source and the two classes cannot drift
// apart.
int TRegrasNotaFiscal::EsperaTravaSerieMs()
{
    return TdmFiscal::EsperaTravaNumeracaoMs();
}

// Falls back to 1000 when the setting does not exist; a stored text that is not a number converts
// to 0.
int TRegrasNotaFiscal::PausaTentativaItemMs()
{
    return os::ReadSetting("Software/Drave/Mor3/NotaFiscal\\PausaTentativaItem", 1000).toInt();
}

void TRegrasNotaFiscal::AbreFila(db::Query& q, const QString& sql, const QVariantList& valores)
{
    // The statement is shown before it is opened, so the master user can still read it when the
    // opening fails.
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAvisoExtenso(rgTipo == 0 ? "ConsultaPedidos" : "Sql", sql, false, "Confirmação");
    nf::Abre(q, sql, valores);
}

// ---------------------------------------------------------------- queues

void TRegrasNotaFiscal::PesquisarPedidoVendas(int campo, int ordem, const QString& texto, const QString& filial)
{
    TraceScope t("TfmNotaFiscal.PesquisarPedidoVendas");
    Ampulheta a;
    // The caption is set before anything is opened because VisaoVendas() reads it to tell which
    // queue quPedido holds.
    gbPesquisaPedido = "Pedidos de Vendas na Fila de Impressão";
    bItensVisiveis = false;
    quPedidoItem.Close();
    quPedido.Close();
    // Both values come from the screen and are used as array indexes; without the clamp, a radio
    // group with nothing selected (-1) would read outside camposPedido.
    campo = std::clamp(campo, 0, 3);
    ordem = std::clamp(ordem, 0, 3);
    // AUX2 and OPERACAO may be null, and null <> '4' is not true in SQL. The coalesce keeps such
    // orders in the queue.
    QStringList condicoes{"coalesce(Ped.AUX2, '') <> '4'", "coalesce(Ped.AUX2, '') <> '1'",
                          "coalesce(Ped.OPERACAO, '') <> '00000'", "Ped.IMPRESSO_NF = 'N'"};
    QVariantList valores;
    if (!filial.trimmed().isEmpty()) {
        condicoes << "Ped.VELOCAL = ?";
        valores << filial.trimmed();
    }
    const QString filtroFilial = dmGlobal->SQLFiltroFilial("AVEC8501", "Ped").trimmed();
    // The fragment may begin with "and", but the conditions are joined with "and" further down.
    // Its first three characters are cut in that case, or the statement would have the word twice.
    if (!filtroFilial.isEmpty())
        condicoes << filtroFilial.mid(filtroFilial.startsWith("and", Qt::CaseInsensitive) ? 3 : 0);
    // Added on top of the branch chosen on screen. If that is a different branch from the current
    // one, both conditions cannot hold and the queue comes back empty.
    if (P("UGFILTRAFILIAL") == "T") {
        condicoes << "Ped.VELOCAL = ?";
        valores << dmGlobal->FilialAtual();
    }
    if (!texto.isEmpty()) {
        // The column name comes from the fixed list and only the text is bound. Searches on name,
        // delivery or carrier use the upper-case text.
        if (campo != 0) {
            condicoes << QString(camposPedido[campo]) + " containing ?";
            valores << texto.toUpper();
        } else if (P("PVUNIRSOMAR") == "A" && texto.contains(',')) {
            // the numbers of an open-order union come quoted; each one is bound
            QStringList marcadores;
            // "'00012', '00013'" gives two bound numbers and "in (?, ?)". Quotes and blanks are
            // removed, and at most 50 numbers are taken; the rest of the list is not searched.
            for (QString n : texto.split(',', Qt::SkipEmptyParts)) {
                n = n.trimmed().remove('\'').remove('"');
                if (n.isEmpty() || marcadores.size() >= 50)
                    continue;
                marcadores << "?";
                valores << n;
            }
            // If no usable number remains, as with " , ", a quoted empty value takes the place of
            // the markers, because "in ()" is not valid SQL.
            condicoes << "Ped.NUMERO_PEDIDO in (" + (marcadores.isEmpty() ? QString("''") : marcadores.join(", ")) + ")";
        } else {
            condicoes << "Ped.NUMERO_PEDIDO containing ?";
            // A single number is cut to 20 characters before it is bound.
            valores << texto.left(20);
        }
    }
    // Orders with no load number, whether null or zero, drop out when only loads are wanted.
    if (ckCargas)
        condicoes << "Ped.VESEQCONTCARGA > 0";
    // The fixed conditions guarantee that the list is not empty, so "where" always has something
    // after it.
    const QString onde = "\n where " + condicoes.join("\n and ");
    AbreFila(quPedido, SQLFilaPedidos(onde, ordem), valores);
    // The total comes from the database because the grid's query may not have fetched all its rows
    // yet. Neither the column list nor the order has parameters, so the same values fit both
    // statements in the same order.
    const int n = nf::Valor("select count(*)" + QString(sqlFilaPedidosDe) + onde, valores).toInt();
    laRegEnc = "Núm. Pedidos: " + QString::number(n);
    if (AtualizarTela)
        AtualizarTela();
}

// Takes the same steps as the sales search and loads the same quPedido, which then has the
// returns' columns (DECODIGO, DELOCAL, DEVALORTOTAL) in place of the sales ones. Code that reads
// the queue has to know which search ran last.
void TRegrasNotaFiscal::PesquisarDevolucao(int campo, int ordem, const QString& texto, const QString& filial)
{
    TraceScope t("TfmNotaFiscal.PesquisarDevolucao");
    Ampulheta a;
    gbPesquisaPedido = "Pedidos de Devolução na Fila de Impressão";
    bItensVisiveis = false;
    quPedidoItem.Close();
    quPedido.Close();
    campo = std::clamp(campo, 0, 3);
    ordem = std::clamp(ordem, 0, 3);
    QStringList condicoes{"Dev.DEFILAIMPRESSAO = 'N'"};
    QVariantList valores;
    if (!filial.trimmed().isEmpty()) {
        condicoes << "Dev.DELOCAL = ?";
        valores << filial.trimmed();
    }
    // Works as in the sales search: the current branch is required in addition to the branch
    // chosen on screen.
    if (P("UGFILTRAFILIAL") == "T") {
        condicoes << "Dev.DELOCAL = ?";
        valores << dmGlobal->FilialAtual();
    }
    if (!texto.isEmpty()) {
        condicoes << QString(camposDevolucao[campo]) + " containing ?";
        // A search by code keeps only the first five characters, so "0001234" looks for "00012".
        // The other fields are searched in upper case.
        valores << (campo == 0 ? texto.left(5) : texto.toUpper());
    }
    const QString onde = "\n where " + condicoes.join("\n and ");
    AbreFila(quPedido, SQLFilaDevolucoes(onde, ordem), valores);
    // Return codes are shown with five digits, so 42 appears as 00042. The format is set after
    // opening because the field exists only then.
    if (db::Field* f = quPedido.FindField("DECODIGO"))
        f->DisplayFormat = "00000";
    const int n = nf::Valor("select count(*)" + QString(sqlFilaDevolucoesDe) + onde, valores).toInt();
    laRegEnc = "Núm. Pedidos: " + QString::number(n);
    if (AtualizarTela)
        AtualizarTela();
}

// Besides serving the button, this is the reload that the queue commands call when they finish. It
// repeats the search with the filters on screen.
void TRegrasNotaFiscal::bbPesquisarClick()
{
    try {
        if (rgTipo == 0)
            PesquisarPedidoVendas(rgCampo, rgOrdem, edTexto, edFilial);
        else
            PesquisarDevolucao(rgCampo, rgOrdem, edTexto, edFilial);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Closing the queue stops rows of an unfinished search from staying on screen as its
        // result. The error is reported here and goes no further, so a command that reloads
        // through this method carries on after a failed search.
        quPedido.Close();
        TratarExcecaoBanco("TfmNotaFiscal.bbPesquisarClick", e);
        MostraAviso("Falha ao realizar pesquisa.\r\n" + TratarExcecao(e));
    }
}

void TRegrasNotaFiscal::rgTipoClick() { sUnirPedidos = rgTipo == 0 ? "Unir Pedidos" : "Unir Devoluções"; }

// Moves the selected order to another branch. A missing order, a cancelled choice or the branch it
// already has ends in an abort, so no write or new search takes place.
void TRegrasNotaFiscal::miFilialClick()
{
    TraceScope t("TfmNotaFiscal.miFilialClick");
    const QString numero = Pedido();
    if (numero.isEmpty()) {
        t("saiu do procedimento pois Numero_pedido=\"\"");
        throw db::EAbort();
    }
    QString filial;
    if (!SelecionaFilial(filial) || filial == quPedido.FieldByName("VELOCAL").AsString())
        throw db::EAbort();
    // The condition is passed as SQL text, so the order number goes through StrToSQL.
    dmGlobal->UpdateCampoCommit("AVEC8501", "VELOCAL", filial, " where NUMERO_PEDIDO = " + StrToSQL(numero));
    // The branch filter is passed empty in place of edFilial: the order has just changed branch,
    // and the old filter could hide it.
    if (rgTipo == 0)
        PesquisarPedidoVendas(rgCampo, rgOrdem, numero, {});
    else
        PesquisarDevolucao(rgCampo, rgOrdem, numero, {});
}

// Posts only when an edit or insert is pending, so it can be called at any moment. The post then
// runs the BeforePost and AfterPost handlers set in the constructor.
void TRegrasNotaFiscal::SalvarNF()
{
    if (qnota.Active() && (qnota.State() == db::DataSetState::dsEdit || qnota.State() == db::DataSetState::dsInsert))
        qnota.Post();
}

// Reads the current item. With NFQTDEIMPRESSA = 'S', an item with QUANTIDADE 10 and
// VEQUANTIDADEIMPRESSA 4 gives 4; with a printed quantity of 0, or VEITOPCAOMANUAL = 'N', it gives
// 10. In that mode the open statement must be the one from MontaSQLItens, as the plain one lacks
// these columns.
double TRegrasNotaFiscal::RetornaQuantidadeNormalImpressaPV()
{
    if (P("NFQTDEIMPRESSA") == "S" && quPedidoItem.FieldByName("VEITOPCAOMANUAL").AsString() != "N" &&
        quPedidoItem.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat() > 0)
        return quPedidoItem.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat();
    return quPedidoItem.FieldByName("QUANTIDADE").AsFloat();
}

// ---------------------------------------------------------------- items of an order

QString TRegrasNotaFiscal::MontaSQLItens(const QString& filtroSubst, const QString& filtroImune,
                                         const QString& filtroServico, bool bSemControle, bool bServicosPrimeiro)
{
    // TIPOITEM must stay the first column because the sort at the end says "order by 1". The left
    // joins keep items whose product, operation or location is not registered.
    QString sql = "select case when Prod.COM_FAB_S_FS = '7' then '7' else '1' end as TIPOITEM, Item.*, "
                  "Prod.DESCRICAO, Prod.COM_FAB_S_FS, Prod.TIPO_SUB_TRIB, Prod.PRIMUNE, Prod.SERV_ISSQN, "
                  "Prod.PRORIGEMFISCAL, Prod.CLASSIFICACAO_FISCAL, Ope.OFCUPOMFISCAL, "
                  "coalesce(Item.ACITCODIGO, 0) as ACITCODIGOITEM, Loc.DESCRICAO as LOCALIZACAODESCRICAO "
                  "from AVEC85IT Item left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGO "
                  "left join AFVC0901 Ope on Ope.COD_OP = " + chaves::SQLOperacao("Item.VEITCFOP") + " "
                  "left join ACEC1401 Loc on Loc.CODIGO = Prod.LOCALIZACAO "
                  "where Item.NUMERO_PEDIDO = :PEDIDO";
    if (bSemControle)
        sql += " and coalesce(Item.VEITCONTROLENF, '') <> 'S'";
    // "S" and "N" look at the product's TIPO_SUB_TRIB, while "SI" and "NI" look at OFICMSSUBST of
    // the item's operation. Any other value, such as an empty one, adds no filter. The coalesce
    // puts items without a product or operation row on the negative side.
    if (filtroSubst == "S")
        sql += " and Prod.TIPO_SUB_TRIB like 'F'";
    else if (filtroSubst == "N")
        sql += " and coalesce(Prod.TIPO_SUB_TRIB, '') <> 'F'";
    else if (filtroSubst == "SI")
        sql += " and coalesce(Ope.OFICMSSUBST, 0) > 0";
    else if (filtroSubst == "NI")
        sql += " and coalesce(Ope.OFICMSSUBST, 0) <= 0";
    // Either the product type or the item's own mark is enough for a service, so the opposite
    // filter has to refuse both.
    if (filtroServico == "S")
        sql += " and (Prod.COM_FAB_S_FS = '7' or Item.VEITSERVICO = 'S')";
    else if (filtroServico == "N")
        sql += " and coalesce(Prod.COM_FAB_S_FS, '') <> '7' and coalesce(Item.VEITSERVICO, '') <> 'S'";
    if (filtroImune == "S")
        sql += " and Prod.PRIMUNE like 'S'";
    else if (filtroImune == "N")
        sql += " and coalesce(Prod.PRIMUNE, '') <> 'S'";
    // From here on the clauses depend on system parameters and not on the arguments, so they also
    // narrow the item list that a double click opens.
    if (P("I_PEDIDOS") == "S")
        sql += " and Item.VEITENTREGA = 'I'";
    if (P("PVIMPORTAENTRADA") == "M")
        sql += " and Item.VEITENCOMENDASIT in ('I', 'N')";
    if (P("PVQUANTIDADE") == "S")
        sql += " and Item.QUANTIDADE > 0";
    // closed-collection services that the run leaves out never come back to it
    if (P("NFDADOSRODAPE") == "L")
        sql += " and not (coalesce(Prod.COM_FAB_S_FS, '') = '7' and coalesce(Item.OBS, '') = 'COLECAO FECHADA')";
    QString ordem = "Item.COD";
    for (const OrdemItens& o : ordensItens)
        if (P("PVLOCALIZACAO") == o.codigo)
            ordem = o.ordem;
    // TIPOITEM is '7' for services and '1' for the rest, so "desc" puts the services first. Within
    // each group the order from PVLOCALIZACAO applies.
    sql += QString(" order by 1") + (bServicosPrimeiro ? " desc" : "") + ", " + ordem;
    return sql;
}

// Replaces the statement of quPedidoItem and leaves it open on the first item. The filters have
// the meanings given in MontaSQLItens, and empty ones show everything the parameters allow.
void TRegrasNotaFiscal::MostraVendasProdutos(const QString& pedido, const QString& filtroSubst,
                                             const QString& filtroImune, const QString& filtroServico,
                                             bool bSemControle, bool bServicosPrimeiro)
{
    TraceScope t("TfmNotaFiscal.MostraVendasProdutos");
    const QString sql = MontaSQLItens(filtroSubst, filtroImune, filtroServico, bSemControle, bServicosPrimeiro);
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso("[MostraVendasProdutos]\r" + sql);
    // The query is closed before its text changes, and the order number is bound afterwards
    // because the parameter belongs to the new statement.
    quPedidoItem.Close();
    quPedidoItem.SetSQLText(sql);
    quPedidoItem.ParamByName("PEDIDO").SetValue(pedido);
    quPedidoItem.Open();
    for (const char* c : {"VALOR", "TOTAL_UNIT", "DESCONTO"})
        if (db::Field* f = quPedidoItem.FindField(c))
            f->DisplayFormat = "###,###,##0.00##";
    // All rows are fetched so that RecordCount is the full number of items, which the caption
    // displays, and the cursor then returns to the first one.
    quPedidoItem.FetchAll();
    quPedidoItem.First();
}

void TRegrasNotaFiscal::dbgdNotaFiscalPedidoDblClick()
{
    // With the items already on screen a second double click does nothing, so the caption and the
    // item query stay as they are.
    if (bItensVisiveis || !quPedido.Active() || quPedido.IsEmpty())
        return;
    if (VisaoVendas()) {
        // No filter on substitution, immunity or service is passed, and items under control are
        // included: this view is for looking at the order, with services on top.
        MostraVendasProdutos(Pedido(), {}, {}, {}, false, true);
        bItensVisiveis = true;
        // The part before the colon must match what VisaoVendas() compares, or the item view of a
        // sale would no longer count as a sales view.
        gbPesquisaPedido = "Total de Itens do Pedido de Venda: " + QString::number(quPedidoItem.RecordCount());
    } else {
        MostraDevolucaoProdutos(quPedido.FieldByName("DECODIGO").AsInteger(), quPedido.FieldByName("DELOCAL").AsString());
        bItensVisiveis = true;
        gbPesquisaPedido = "Total de Itens do Pedido de Devolução: " + QString::number(quPedidoItem.RecordCount());
    }
    if (AtualizarTela)
        AtualizarTela();
}

void TRegrasNotaFiscal::dbgdItensPedidoDblClick()
{
    if (!bItensVisiveis)
        return;
    // The caption still tells which kind of items was on screen, so it decides which queue caption
    // returns. It has to be read before it is overwritten.
    gbPesquisaPedido = gbPesquisaPedido.startsWith("Total de Itens do Pedido de Venda")
                           ? "Pedidos de Vendas na Fila de Impressão"
                           : "Pedidos de Devolução na Fila de Impressão";
    bItensVisiveis = false;
    quPedidoItem.Close();
    // Puts the plain statement back without opening it; the next double click on a sale sets its
    // own text again.
    quPedidoItem.SetSQLText(sqlItensSimples);
    if (AtualizarTela)
        AtualizarTela();
}

// ---------------------------------------------------------------- queue commands

void TRegrasNotaFiscal::miPedRetirarFilaClick()
{
    try {
        if (VisaoVendas()) {
            const QString numero = Pedido();
            dmGlobal->GravaComitando("TfmNotaFiscal.miPedRetirarFilaClick", [&](db::Transaction& tr) {
                db::Query q(&dmGlobal->Database1, &tr, "quRetirarFila");
                // The queue search asks for IMPRESSO_NF = 'N', so null takes the order off the
                // queue without marking it as printed.
                nf::Prepara(q, "update AVEC8501 set IMPRESSO_NF = null where NUMERO_PEDIDO = ?", {numero});
                q.ExecSQL();
            });
            // The stock reservation is touched only after the order has left the queue, and only
            // for sales.
            if (TdmFiscal* fiscal = dmFiscal())
                fiscal->AtualizaReservaEstoque(numero, false);
        } else if (gbPesquisaPedido == "Pedidos de Devolução na Fila de Impressão" ||
                   gbPesquisaPedido.left(37) == "Total de Itens do Pedido de Devolução") {
            const QString numero = quPedido.FieldByName("DECODIGO").AsString();
            const QString filial = quPedido.FieldByName("DELOCAL").AsString();
            dmGlobal->GravaComitando("TfmNotaFiscal.miPedRetirarFilaClick", [&](db::Transaction& tr) {
                db::Query q(&dmGlobal->Database1, &tr, "quRetirarFila");
                // A return is identified by its code together with its branch, so both go into the
                // condition.
                nf::Prepara(q, "update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = ? and DELOCAL = ?",
                            {numero, filial});
                q.ExecSQL();
            });
        }
        bbPesquisarClick();
        MostraAviso("Operação efetuada com sucesso!");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.miPedRetirarFilaClick", e);
        MostraAviso("Não foi possível retirar da fila de impressão\r" + TratarExcecao(e));
    }
}

void TRegrasNotaFiscal::miPedRetirarTodosFilaClick()
{
    try {
        const bool vendas = VisaoVendas();
        QStringList pedidos, filiais;
        // The keys are collected before any write, because the rows come from the query on screen.
        // Only the orders that the last search listed are taken, not the whole queue.
        for (quPedido.First(); !quPedido.Eof(); quPedido.Next()) {
            pedidos << quPedido.FieldByName(vendas ? "NUMERO_PEDIDO" : "DECODIGO").AsString();
            // Sales orders get an empty entry, which keeps both lists the same length so that
            // index i fits either of them.
            filiais << (vendas ? QString() : quPedido.FieldByName("DELOCAL").AsString());
        }
        // All the orders go through one transaction: an error in any of them leaves the whole list
        // in the queue.
        dmGlobal->GravaComitando("TfmNotaFiscal.miPedRetirarTodosFilaClick", [&](db::Transaction& tr) {
            db::Query q(&dmGlobal->Database1, &tr, "quRetirarFila");
            for (int i = 0; i < pedidos.size(); ++i) {
                if (vendas)
                    nf::Prepara(q, "update AVEC8501 set IMPRESSO_NF = null where NUMERO_PEDIDO = ?", {pedidos[i]});
                else
                    nf::Prepara(q, "update ADEC01DE set DEFILAIMPRESSAO = null where DECODIGO = ? and DELOCAL = ?",
                                {pedidos[i], filiais[i]});
                q.ExecSQL();
            }
        });
        // Runs after the write has finished, so a failure above means no reservation is changed.
        if (TdmFiscal* fiscal = dmFiscal(); vendas && fiscal)
            for (const QString& p : pedidos)
                fiscal->AtualizaReservaEstoque(p, false);
        MostraAviso("Operação efetuada com sucesso!");
        bbPesquisarClick();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.miPedRetirarTodosFilaClick", e);
        MostraAviso("Não foi possível retirar da fila de impressão");
    }
}

void TRegrasNotaFiscal::miPedUnirPedidosClick(bool bMarcaImpresso)
{
    // Without a selection callback the list is empty, which leads to the same notice as choosing
    // too few rows.
    const QList<db::Bookmark> selecionados = LinhasSelecionadas ? LinhasSelecionadas() : QList<db::Bookmark>{};
    if (rgTipo == 0) {
        if (selecionados.size() < 2) {
            MostraAviso("Selecione mais de um pedido para realizar união.");
            return;
        }
        dmVendas()->UnirPedidos(quPedido, selecionados, false, false, bMarcaImpresso);
    } else {
        if (selecionados.size() < 2) {
            MostraAviso("Selecione mais de uma devolução para realizar união.");
            return;
        }
        UnirDevolucao();
    }
    bbPesquisarClick();
}

// Offers to join all the customer's open orders. It returns true only after the user has agreed
// and given the password, with the numbers in pedidos, each one quoted by nf::Aspas.
bool TRegrasNotaFiscal::UnirPedidosEmAbertoCliente(const QString& pedido, const QString& cliente,
                                                   const QDate& /*emissao*/, QStringList& pedidos)
{
    (void)pedido;
    if (!quPedido.Active() || quPedido.IsEmpty())
        return false;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPedidosAbertos");
    // An empty or null IMPRESSO_NF stands for an order still open and 'N' for one in the queue;
    // other values are not offered. Orders without an operation are left out.
    nf::Abre(q, "select NUMERO_PEDIDO, IMPRESSO_NF from AVEC8501 where CODIGO_CLIENTE = ? and "
                "coalesce(IMPRESSO_NF, '') in ('', 'N') and coalesce(OPERACAO, '') <> '' order by NUMERO_PEDIDO",
             {cliente});
    // RecordCount is complete only after every row has been fetched, and the test for at least two
    // orders needs the real number.
    q.FetchAll();
    if (q.RecordCount() < 2)
        return false;
    const QString pergunta =
        "Aviso: Cliente possui Pedidos em Aberto e/ou Fila de Impressão.\rDeseja Unir os Pedidos em aberto do Cliente e Gerar Nota Fiscal?";
    if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
        return false;
    QString senha;
    const QString gravada = P("SENHAMORREL");
    // Cancelling the prompt and typing the wrong password are handled alike. The notice is
    // expected to end the call, as the orders are sent right after it.
    if (!SelecionaSenha("Senha", "Informe a senha para liberação.", senha) || !os::VerifyPassword(senha, gravada))
        MostraAviso("Aviso: operação abortada.\rA senha informada é inválida!", true);
    for (q.First(); !q.Eof(); q.Next()) {
        pedidos << nf::Aspas(q.FieldByName("NUMERO_PEDIDO").AsString());
        // Only orders not yet in the queue are sent; those already marked 'N' are just added to
        // the list.
        if (q.FieldByName("IMPRESSO_NF").AsString().isEmpty())
            dmVendas()->EnviarPedidoVendaReserva(q.FieldByName("NUMERO_PEDIDO").AsString());
    }
    return true;
}

// False means that no union was offered or accepted. True also comes back after a failed union,
// because the error has already been shown here.
bool TRegrasNotaFiscal::ExecutarUniaoPedidoEmAbertoCliente()
{
    if (!quPedido.Active() || quPedido.IsEmpty())
        return false;
    QStringList pedidos;
    if (!UnirPedidosEmAbertoCliente(Pedido(), quPedido.FieldByName("CODIGO_CLIENTE").AsString(),
                                    quPedido.FieldByName("DATA_EMISSAO").AsDateTime().date(), pedidos))
        return false;
    try {
        // The text becomes a list such as "'00012', '00013'". The search reads it as a list only
        // when rgCampo is 0 and PVUNIRSOMAR is "A".
        edTexto = pedidos.join(", ");
        bbPesquisarClick();
        if (quPedido.Active() && !quPedido.IsEmpty()) {
            QList<db::Bookmark> todos;
            // Every row of the new search is bookmarked, as the union takes bookmarks of quPedido
            // and not order numbers.
            quPedido.FetchAll();
            for (quPedido.First(); !quPedido.Eof(); quPedido.Next())
                todos << quPedido.GetBookmark();
            quPedido.First();
            // The screen's other filters still apply, so fewer than two orders may remain; there
            // is then nothing to join.
            if (todos.size() >= 2)
                dmVendas()->UnirPedidos(quPedido, todos, false, false, false);
            // The queue is reloaded before invoicing so that GerarNotaFiscal works on the rows as
            // they stand after the union.
            bbPesquisarClick();
            GerarNotaFiscal(false);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.ExecutarUniaoPedidoEmAbertoCliente", e);
        MostraErro("Erro ao Unir Pedidos do Cliente.");
    }
    return true;
}

// Replaces an order by one new order for each stock location among its items. Items at locations
// 1, 1, 2 and null give three orders.
void TRegrasNotaFiscal::SepararPedidoLocalEstoque(const QString& pedido)
{
    TraceScope t("TfmNotaFiscal.SepararPedidoLocalEstoque");
    db::Query locais(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLocaisPedido");
    nf::Abre(locais, "select distinct LECODIGO from AVEC85IT where NUMERO_PEDIDO = ? order by 1", {pedido});
    QList<QVariant> lista;
    // items without a location make an order of their own
    for (; !locais.Eof(); locais.Next())
        lista << (locais.Fields(0).IsNull() ? QVariant() : locais.Fields(0).AsVariant());
    locais.Close();
    // The list has one entry per distinct location, null included, so fewer than two means there
    // is nothing to split.
    if (lista.size() < 2)
        MostraErro("Pedido não possui mais de um local de estoque.");
    // The key column is left out of each list because the inserts supply the new number themselves
    // through the first marker.
    const QString cabecalho = dmGlobal->RetornarCampos("AVEC8501", ", ", "NUMERO_PEDIDO");
    const QString itens = dmGlobal->RetornarCampos("AVEC85IT", ", ", "NUMERO_PEDIDO");
    const QString observacoes = dmGlobal->RetornarCampos("AUGC70OB", ", ", "OBCODIGO");
    QStringList novos;
    // the copies, their totals and the split order's deletion stand or fall together
    dmGlobal->UmaUnidade("SP_SEPARAR_LOCAL", [&] {
        for (const QVariant& local : lista) {
            // Each location gets a number of its own, kept in novos for the recalculation and the
            // final message.
            const QString novo = dmVendas()->ProximoNumeroVendas(P("CODIGO"), "0", {});
            novos << novo;
            nf::Executa("insert into AVEC8501 (NUMERO_PEDIDO, " + cabecalho + ") select ?, " +
                            cabecalho + " from AVEC8501 where NUMERO_PEDIDO = ?",
                        {novo, pedido});
            // "LECODIGO = null" matches no row, so items without a location need "is null". That
            // form has no marker, which is why the third value is added only for a real location.
            const QString condicaoLocal = local.isNull() ? "LECODIGO is null" : "LECODIGO = ?";
            QVariantList valores{novo, pedido};
            if (!local.isNull())
                valores << local;
            nf::Executa("insert into AVEC85IT (NUMERO_PEDIDO, " + itens + ") select ?, " + itens +
                            " from AVEC85IT where NUMERO_PEDIDO = ? and " + condicaoLocal,
                        valores);
            // The order's observations are not divided by location: each new order receives a full
            // copy.
            nf::Executa("insert into AUGC70OB (OBCODIGO, " + observacoes + ") select ?, " +
                            observacoes + " from AUGC70OB where OBCODIGO = ? and OBID = 'V'",
                        {novo, pedido});
            // The copied header still holds the total of the whole order, so it is recalculated
            // from the items this copy received; coalesce turns an empty sum into 0.
            nf::Executa("update AVEC8501 set VALOR_TOTAL = (select coalesce(sum(TOTAL_UNIT), 0) from AVEC85IT where "
                        "NUMERO_PEDIDO = ?) where NUMERO_PEDIDO = ?",
                        {novo, novo});
        }
        // The original is deleted only after every copy has been made, because the inserts read
        // from it. Items go before the header they belong to.
        nf::Executa("delete from AVEC85IT where NUMERO_PEDIDO = ?", {pedido});
        nf::Executa("delete from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
    });
    // the order rules recompute each new order once the split is stored
    for (const QString& novo : novos) {
        dmVendas()->CarregaPedidoVenda(novo);
        // The order is edited and posted without changing a field, just to make the posting rules
        // run. An order that did not load is passed over.
        db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr;
        if (venda && venda->Active() && !venda->IsEmpty()) {
            venda->Edit();
            venda->Post();
        }
    }
    // The text may still hold the number of the order that was split, which no longer exists and
    // would hide the new ones.
    edTexto.clear();
    MostraAviso("Operação efetuada com sucesso. Foram gerados os pedidos: " + novos.join(","));
    bbPesquisarClick();
}

void TRegrasNotaFiscal::miPedTabVencClick()
{
    if (!VisaoVendas())
        MostraAviso("Opção disponível apenas para pedido de vendas!", true);
    const QString numero = Pedido();
    if (MostraPergunta("Tem certeza de que deseja alterar tabela de vencimento do pedido " + numero + " ?",
                       {"Sim", "Não"}) != "Sim")
        return;
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "CODIGO"))
        return;
    // No result is read from this check, so it can refuse the table only by throwing, and it has
    // to come before the write. It receives the order's total from the current row.
    dmVendas()->PVValidaTabelaVencimento(codigo, quPedido.FieldByName("VALOR_TOTAL").AsFloat());
    dmGlobal->UpdateCampoCommit("AVEC8501", "TABELA_VENCIMENTO", codigo, " where NUMERO_PEDIDO = " + StrToSQL(numero));
    bbPesquisarClick();
}

void TRegrasNotaFiscal::AtualizarEstoque1Click(bool bSerie)
{
    const QString numero = Pedido();
    if (numero.isEmpty())
        return;
    // The two commands differ only in the set of options taken from OpcoesDaChamada.
    OpcoesEstoque o = OpcoesDaChamada(bSerie ? ChamadaEstoque::NotaFiscalSerie : ChamadaEstoque::NotaFiscal);
    Estoque(numero, o);
    if (TdmVendas* vendas = dmVendas())
        vendas->quVenda.Close();
    bbPesquisarClick();
}

// Adds up the selected rows of whichever queue is loaded. With no selection the total is zero, and
// the message is still shown.
QString TRegrasNotaFiscal::MostraPedidoTotalSelecionado()
{
    const bool vendas = VisaoVendas();
    const QList<db::Bookmark> selecionados = LinhasSelecionadas ? LinhasSelecionadas() : QList<db::Bookmark>{};
    double soma = 0;
    if (quPedido.Active() && !quPedido.IsEmpty()) {
        // The sum moves the cursor through the selected rows. The position is kept and the
        // controls are switched off meanwhile, so the user finds the grid where it was.
        const db::Bookmark atual = quPedido.GetBookmark();
        quPedido.DisableControls();
        for (db::Bookmark b : selecionados) {
            quPedido.GotoBookmark(b);
            soma += quPedido.FieldByName(vendas ? "VALOR_TOTAL" : "DEVALORTOTAL").AsFloat();
        }
        quPedido.GotoBookmark(atual);
        quPedido.EnableControls();
    }
    const QString texto = "Valor Total Selecionado: R$ " + nf::MoedaTexto(soma);
    MostraAviso(texto);
    return texto;
}

void TRegrasNotaFiscal::GerarSequnciadeCarga1Click()
{
    if (!VisaoVendas() || bItensVisiveis)
        return;
    const QList<db::Bookmark> selecionados = LinhasSelecionadas ? LinhasSelecionadas() : QList<db::Bookmark>{};
    QStringList pedidos;
    // Pedido() reads the current row, so the cursor is placed on each bookmark first. When nothing
    // is selected, the current order alone is used.
    for (db::Bookmark b : selecionados) {
        quPedido.GotoBookmark(b);
        pedidos << Pedido();
    }
    if (pedidos.isEmpty() && !Pedido().isEmpty())
        pedidos << Pedido();
    // Declared outside the transaction block because the final message needs it.
    qint64 numero = 0;
    // one number from the generator for every order selected, written together
    dmGlobal->GravaComitando("TfmNotaFiscal.GerarSequnciadeCarga1Click", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quSequenciaCarga");
        // A generator does not go back when the transaction is undone, so a failed attempt leaves
        // a gap in the numbers but never repeats one. RDB$DATABASE has a single row, so it
        // advances once.
        q.SetSQLText("select gen_id(GEN_VESEQCONTCARGA, 1) from RDB$DATABASE");
        q.Open();
        numero = q.Fields(0).AsLargeInt();
        // The same query object then runs the updates, so the select has to be closed first.
        q.Close();
        for (const QString& p : pedidos) {
            nf::Prepara(q, "update AVEC8501 set VESEQCONTCARGA = ? where NUMERO_PEDIDO = ?", {numero, p});
            q.ExecSQL();
        }
    });
    MostraAviso("Controle de Carga número: " + QString::number(numero) + " gerado com sucesso!");
    bbPesquisarClick();
}

void TRegrasNotaFiscal::miTransLocalClick()
{
    const QString pergunta =
        "Deseja entrar a mercadoria dessa Nota Fiscal em outro local? Será necessário selecionar um local destino e operação.";
    if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim" || !qnota.Active() || qnota.IsEmpty())
        return;
    // the invoice's own series: an electronic invoice is not series "01"
    TransferenciaEntradaNotaFiscal(qnota.FieldByName("DOCUMENTO").AsString(), qnota.FieldByName("SERIE_DOC").AsString());
}

// Asks for the destination location and then the operation. Cancelling either one aborts before
// anything is written.
void TRegrasNotaFiscal::TransferenciaEntradaNotaFiscal(const QString& documento, const QString& serie)
{
    if (documento.trimmed().isEmpty())
        throw db::EAbort();
    QString local, r2, r3;
    if (!SelecionaPesquisaGeral(tpLocal, local, r2, r3, "CODIGO"))
        throw db::EAbort();
    QString operacao, tipo, r6;
    if (!SelecionaPesquisaGeral(tpOperacao, operacao, tipo, r6, "COD_OP", "TIPO_OP"))
        throw db::EAbort();
    // The type of the chosen operation is checked by the method called here, not in the dialog.
    GravaTransferenciaEntrada(documento, serie, local, operacao);
}

void TRegrasNotaFiscal::GravaTransferenciaEntrada(const QString& documento, const QString& serie, const QString& local,
                                                  const QString& operacao)
{
    // Only type "0" is accepted, and code "00000" is refused whatever its type. The check runs
    // before the unit opens, so a refusal leaves nothing to undo.
    if (dmVendas()->TipoOperacao(operacao) != "0" || operacao == "00000")
        MostraErro("Operação deve ser do tipo \"0 - Entrada Sem Baixa de Estoque\"");
    Ampulheta a;
    // the items of exactly the listed document: number, series, branch, customer and operation
    const QString filial = qnota.FieldByName("LOCAL_DOC").AsString();
    const QString cliente = qnota.FieldByName("COD_CLI").AsString();
    const QString operacaoOrigem = qnota.FieldByName("OPERACAO_DOC").AsString();
    QString novo;
    // The new header and its items are written as one unit, so an item that fails leaves no entry
    // document with part of the goods.
    dmGlobal->UmaUnidade("SP_TRANSFERENCIA_LOCAL", [&] {
        db::Query itens(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItensTransferencia");
        nf::Abre(itens, "select CODIGOPRODUTO, QUNATIDADEPRODUTO from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                        "MELOCAL = ? and COD_CLI = ? and COD_OP = ? order by SEQUENCIA",
                 {documento, serie, filial, cliente, operacaoOrigem});
        // Checked before the header is inserted, so an invoice without matching items does not
        // produce an empty entry document.
        if (itens.IsEmpty())
            MostraErro("A Nota Fiscal " + chaves::TextoDocumento(documento) + " série " + serie +
                       " não tem itens neste local: nenhuma entrada foi gravada.");
        // The entry stays in the branch and under the customer of the original invoice, with
        // series "TE" and the operation chosen by the user.
        DocumentoNovo d;
        d.data = QDate::currentDate();
        d.serie = "TE";
        d.filial = filial;
        d.entradaSaida = "E";
        d.horaSaida = QTime::currentTime().toString("HH:mm");
        d.cliente = cliente;
        d.operacao = operacao;
        d.observacao = "Entrada de Tranferência de Local";
        // Returns the number given to the new document. An empty one means there is no header to
        // attach the items to, so the unit is aborted.
        novo = dmFiscal()->InseriDocumentoAcem1401(d);
        if (novo.isEmpty())
            throw db::EAbort();
        int sequencia = 0;
        for (; !itens.Eof(); itens.Next()) {
            ItemDocumentoNovo i;
            i.filial = filial;
            i.documento = novo;
            // Items are numbered from 0 in the order of the original SEQUENCIA.
            i.sequencia = sequencia++;
            i.quantidade = itens.FieldByName("QUNATIDADEPRODUTO").AsFloat();
            i.cliente = cliente;
            i.data = QDate::currentDate();
            i.serie = "TE";
            i.operacao = operacao;
            i.produto = itens.FieldByName("CODIGOPRODUTO").AsString();
            i.unidade = "UN";
            i.hora = QTime::currentTime();
            i.observacao = "Entrada por tranferência";
            // The destination appears only here, on the item; the header has no location.
            i.local = local;
            // Number and series of the original invoice stay on each entry item, so the transfer
            // can be traced back to it.
            i.documentoReferente = documento;
            i.serieReferente = serie;
            dmFiscal()->InseriItemAcem14it(i);
        }
    });
    MostraAviso("Operação efetuada com sucesso!\rDocumento Inserido:\rEntrada: " + novo + " Série: TE" + "\r");
}

void TRegrasNotaFiscal::miPesquisarSaidaClick()
{
    DocumentoEscolhido d;
    if (!EscolheDocumento(true, d) || d.documento.isEmpty())
        return;
    const QString at = P("ATSERIECONTRATO");
    const QSet<QString> validas{"01", "RC", "1", "02", "03", "3"};
    // The fixed series, those of electronic invoices and the contract series are accepted. An
    // empty ATSERIECONTRATO is ruled out first, since it would otherwise match a document with an
    // empty series.
    if (!validas.contains(d.serie) && !SerieNFe(d.serie) && !SerieNFSe(d.serie) && (at.isEmpty() || d.serie != at)) {
        MostraAviso("Documento não trata-se de uma nota fiscal válida.");
        return;
    }
    CarregaNF(d.documento, d.serie, d.filial, d.operacao, d.parceiro);
}

void TRegrasNotaFiscal::miPesquisarEntradaClick()
{
    DocumentoEscolhido d;
    if (!EscolheDocumento(false, d) || d.documento.isEmpty())
        return;
    dmFiscal()->CarregarDocumento(d.documento, d.parceiro, d.serie, d.operacao, d.filial);
    const QString at = P("ATSERIECONTRATO");
    // The list for entries is shorter than the one for exits: "02", "3" and the SerieNFSe series
    // are not accepted here.
    const QSet<QString> validas{"01", "RC", "1", "03"};
    if (!validas.contains(d.serie) && !SerieNFe(d.serie) && (at.isEmpty() || d.serie != at)) {
        MostraAviso("Documento não trata-se de uma nota fiscal válida.");
        return;
    }
    CarregaNF(d.documento, d.serie, d.filial, d.operacao, d.parceiro);
}

void TRegrasNotaFiscal::sbPesqDocSaidConsigClick()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    DocumentoEscolhido d;
    if (!EscolheDocumento(true, d) || d.documento.isEmpty())
        return;
    qnota.Edit();
    // The chosen document's number is stored as a number in this column, so leading zeros are
    // lost. The column is in the set list of usNota, so the post writes it.
    qnota.FieldByName("QTDE_ANTERIOR_BALANCO").SetAsFloat(d.documento.toDouble());
    qnota.Post();
}

void TRegrasNotaFiscal::sbPesqTransClick()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    // tipo goes in as "T" and comes back with the type of the partner actually chosen, which is
    // why it is tested again after the search.
    QString codigo, tipo = "T";
    if (!SelecionaFornecedor(codigo, tipo, P("UGRECUPERAPESQ") != "N"))
        return;
    qnota.Edit();
    if (tipo != "T")
        MostraErro("Fornecedor selecionado não é do tipo Transportadora");
    // The row stays in edit state, and the carrier is written when the invoice is posted, for
    // instance by SalvarNF.
    qnota.FieldByName("TRANSPORTADORA").SetAsString(codigo);
}

// Opens the list with one invoice found by its whole key, because number and series alone may
// repeat across branches, operations or customers.
void TRegrasNotaFiscal::CarregaNF(const QString& documento, const QString& serie, const QString& filial,
                                  const QString& operacao, const QString& cliente)
{
    qnota.Close();
    nf::Abre(qnota, "select Mov.*, Tab.TP_FATURAMENTO from ACEM1401 Mov left join AFVT0101 Tab on "
                    "Tab.CODIGO = Mov.TAB_VENC where Mov.DOCUMENTO = ? and Mov.SERIE_DOC = ? and Mov.LOCAL_DOC = ? "
                    "and Mov.OPERACAO_DOC = ? and Mov.COD_CLI = ?",
             {documento, serie, filial, operacao, cliente});
    if (AtualizarTela)
        AtualizarTela();
}

namespace {

// The window lives on the stack: ShowModal blocks until it is closed, and it is destroyed on
// return, so callers may reload right afterwards.
void AbreConferencia(const QString& pedido, bool bCarregar)
{
    TfmVendasConferencia conferencia;
    conferencia.CarregaPedidoVenda(pedido, bCarregar);
    conferencia.ShowModal();
}

} // namespace

void TRegrasNotaFiscal::miPedConferenciaClick()
{
    if (!VisaoVendas())
        MostraErro("Opção válida apenas para pedido de vendas.");
    if (!quPedido.Active() || quPedido.IsEmpty())
        MostraAviso("Selecione pedido de venda válido", true);
    // The position is kept as a row number because the reload makes a new result set.
    const int linha = quPedido.RecNo();
    AbreConferencia(Pedido(), false);
    bbPesquisarClick();
    // The queue may have become shorter: from row 8, a reload with 7 rows puts the cursor on row
    // 7.
    if (quPedido.Active() && !quPedido.IsEmpty())
        quPedido.SetRecNo(std::min(linha, quPedido.RecordCount()));
}

void TRegrasNotaFiscal::Conferncia1Click()
{
    if (!qnota.Active() || qnota.IsEmpty())
        MostraAviso("Selecione uma nota fiscal válida", true);
    // The order comes from the invoice's COD_PEDIDO and not from the queue, which may be on
    // another order.
    AbreConferencia(T(qnota, "COD_PEDIDO"), true);
}

void TRegrasNotaFiscal::Observaodopedido1Click()
{
    // The type is looked up only when there is a row, because T() reads the current invoice. The
    // test below repeats the row check, since an empty k alone would not stop the command.
    const QString k = qnota.Active() && !qnota.IsEmpty() ? dmVendas()->TipoOperacao(T(qnota, "OPERACAO_DOC")) : QString();
    if (!qnota.Active() || qnota.IsEmpty() || k == "5" || k == "A" || k == "D" || k == "0" ||
        T(qnota, "COD_PEDIDO").trimmed().isEmpty())
        MostraAviso("Documento não possui observação do pedido", true);
    dmVendas()->CarregaPedidoVenda(T(qnota, "COD_PEDIDO"));
    db::Query& obs = dmVendas()->quVendaObs;
    if (!obs.Active())
        obs.Open();
    if (obs.IsEmpty()) {
        // A new row receives the order number as its key before the memo opens. In both cases the
        // dataset reaches InserirObservacaoMemo already in insert or edit state.
        obs.Append();
        obs.FieldByName("VECODIGO").SetAsString(T(qnota, "COD_PEDIDO"));
    } else {
        obs.Edit();
    }
    dmParceiros->InserirObservacaoMemo(obs, 0, "VOTEXTO", "Observação do Pedido", true);
}
