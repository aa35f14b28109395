// The sales-order search: the statement from the selection panel (texts bound), its own read-only
// transaction, the modal picker.
#include "sales/uPesquisaVendas.h"
#include "core/uChaves.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uVendas.h"
#include "sales/uVendasConferencia.h"
#include "partners/dmParceiros.h"
#include "products/dmCustos.h"
#include "platform/ui/MessageHook.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "search/uGradeLayout.h"
#include "ui_uPesquisaVendas.h"
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <utility>

// The latest search window created here. SelecionaVenda and SelecionaVendaOnLine both hand its
// address to BindGlobal before they set it, and the second reads it back to show a non-waiting
// window that is already there instead of making another.
TfmPesquisaVendas* fmPesquisaVendas = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression runs the registration while the program's static objects are set up; the
// constant's own value, true, only gives the call a place to run from.
const bool fmPesquisaVendasRegistrada = (RegistrarJanelaModulo("TfmPesquisaVendas", fmPesquisaVendas), true);
} // namespace

namespace pesquisavendas {

// The search column of "Pelo Campo" and the sort expression of "Ordenar por".
const char* const colunasCampo[] = {"Ped.Numero_pedido",        "(Cli.Nome  COLLATE PT_PT)", "Ped.Data_emissao",
                                    "Ped.Data_entrega",         "Ped.Entregue",              "(Ped.veComprador  COLLATE PT_PT)",
                                    "(Vend.fNome  COLLATE PT_PT)"};
// In the item search "Produto" and "Vendedor" both search the description.
const char* const colunasCampoItem[] = {"Ped.Numero_pedido", "upper(Cli.Nome)", "Ped.Data_emissao", "Ped.Data_entrega",
                                        "Ped.Entregue",      "Prod.Descricao",  "Prod.Descricao"};
// Indexed by the criterion's order, held to 0..5. The built-in " desc" of the first entry is taken
// out when the user picks a direction, so a new entry must spell it in the same way.
const char* const ordensItem[] = {"Ped.Numero_pedido desc", "Cli.Nome", "Ped.Data_emissao", "Ped.Data_entrega",
                                  "Ped.Entregue", "Prod.Descricao"};
// Same six places as the item list. MontaSQLPesquisaVendas looks for entries that begin with
// "Ped.Numero_pedido" or "Cli.Nome", letter case included, so changing the spelling here quietly
// ends that treatment of the sort key.
const char* const ordens[] = {"Ped.Numero_pedido desc", "Cli.Nome", "Ped.Data_emissao", "Ped.Data_entrega",
                              "Ped.Entregue", "Ped.veComprador"};
// "Tipo": the condition of each choice ("" for none).
const char* const condicoesTipo[] = {
    " and Ped.AUX2 = '0'",
    " and Ped.AUX2 = '1'",
    " and Ped.AUX2 in ('0', '1')",
    "",
    " and Ped.AUX2 = '0' and coalesce(Ped.IMPRESSO_NF, '') = ''",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'N'",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'S'",
    " and Ped.AUX2 = '0' and Ped.IMPRESSO_NF = 'C'",
};

// Ends in a comma on purpose: the builder must add the document and series columns before its
// "from". The grid, the cell colours and the calculated fields read these names and aliases
// (TIPOPEDIDO, NomeVendedor, ASCOR), so a column leaves this list only together with its readers.
const char* const selecaoPedido =
    "select Ped.NUMERO_PEDIDO, Ped.CODIGO_CLIENTE, Ped.CODIGO_VENDEDOR, Ped.DATA_EMISSAO, Ped.CODIGO_ENTREGA, "
    "Ped.VENDEDOR_EMPRESA, Ped.DATA_ENTREGA, Ped.OPERADOR, Ped.NUMERO_O_COM, Ped.DESCONTO_GERAL, Ped.OPERACAO, "
    "Ped.TABELA_VENCIMENTO, Ped.CODIG_TRANSPORTADORA, Ped.COD_REPRES, Ped.ENTREGUE, Cli.NOME, "
    "Cli.CODIGO_CLIENTE as CODIGOCLIENTE, Ped.VALOR_TOTAL, Ope.DESC_OP_NF, Opr.FNOME as NomeOperador, "
    "Vend.FNOME as NomeVendedor, Ped.AUX2 as TIPOPEDIDO, Ped.IMPRESSO_NF, Ped.OPCODIGO, Ped.VECOMPRADOR, "
    "Ped.VEOBSERVACAOOC, Ped.ASCODIGO, Sit.ASCOR, Ped.VECODIGODESTINO, Ped.AUX1, Ped.VEVALORDESPESA, "
    "Ped.VEOBSERVACAOPAGAMENTO, ";

// The order grid's columns: field, title.
const std::pair<const char*, const char*> colunasGradePesquisa[] = {
    {"NUMERO_PEDIDO", "Pedido"},         {"NOME", "Cliente"},          {"DATA_EMISSAO", "Emissão"},
    {"VALOR_TOTAL", "Total"},            {"DESC_OP_NF", "  Operação"}, {"ENTREGUE", "Observação"},
    {"DESCONTO_GERAL", "Desconto"},      {"COD_REPRES", "Representante"}, {"NomeVendedor", "Vendedor"},
    {"DATA_ENTREGA", "Data Entrega"},    {"TABELA_VENCIMENTO", "Tabela Vencimento"}, {"DOCUMENTO", "Documento"},
    {"OPCODIGO", "Ordem Produção"},      {"ASCODIGO", "Situação"},     {"VECOMPRADOR", "Comprador"},
};

// The item grid's columns: field, title.
const std::pair<const char*, const char*> colunasItensPesquisa[] = {
    {"NUMERO_PEDIDO", "Nº Pedido"}, {"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"},
    {"DESCONTO", "Desconto"},       {"QUANTIDADE", "Qtde."}, {"IPI", "% Ipi"},       {"OBS", "Observação"},
    {"ICMS", "% Icms"},
};

// A company setting in the form the comparisons here expect, trimmed and in capitals. Without the
// global module it gives an empty text, which matches none of the letters tested, so each option
// then takes its default branch.
QString OpcaoPesquisa(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed().toUpper() : QString(); }

// Finds the checked button by name, group plus index: "rgTipo" with 8 tries rgTipo0 to rgTipo7.
// With none checked the answer is -1, and the builders take that into account: field and order are
// held to 0, while kind and merged orders then add no condition.
int Marcado(const QObject& janela, const QString& grupo, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return -1;
}

// The reverse of Marcado. An index outside the group, such as the -1 Marcado gives, clears each
// button found, so a criterion with nothing chosen goes back to the window as it was read.
void Marca(QObject& janela, const QString& grupo, int indice, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i))) {
            // Qt will not uncheck the checked button of an exclusive group by itself, so
            // exclusivity is lifted for the change and put back after it.
            r->setAutoExclusive(false);
            r->setChecked(i == indice);
            r->setAutoExclusive(true);
        }
}

// The typed text (always bound), the kind and the seller restriction, as both searches add them; false with
// r.erro set when the text cannot be searched. `indexada`, when given, says whether the text is found through an
// index of the customer's name; `colunaPropria`, through one of the order's own column.
bool CondicaoTextoTipo(const CriterioPesquisaVendas& c, const char* const colunas[], bool numerico, QString& sql,
                       SQLPesquisaVendas& r, bool* indexada = nullptr, bool* colunaPropria = nullptr)
{
    // Both column lists have seven entries; holding the index to 0..6 turns a missing choice (-1)
    // into the order number and keeps the read inside the array.
    const int campo = qBound(0, c.campo, 6);
    const QString texto = c.texto.trimmed();
    const QString coluna = colunas[campo];
    // The two date fields compare by whole day and ignore the chosen way of comparing: the cast
    // drops a time of day if the column has one. An empty text adds no condition.
    if (campo == 2 || campo == 3) {
        if (!texto.isEmpty()) {
            const QDate data = TextoParaData(texto);
            if (!data.isValid()) {
                // The caller returns at once on false, so the result carries this text and an
                // empty statement; AbrePesquisa looks at the text first and never tries to open
                // it.
                r.erro = QString("'%1' não é uma data válida").arg(c.texto);
                return false;
            }
            sql += QString(" and cast(%1 as date) = ?").arg(coluna);
            r.valores << data;
        }
    } else {
        // beside a like or an equality, the same comparison in the form an index of the column takes (the text the
        // values begin with, the value itself): the rows stay the same
        QString indexavel = ExpressaoIndexavel("upper(" + coluna + ")");
        // a plain column (the order's number) and a text with no letter: upper changes neither, so the column
        // itself compares the same, and its own index finds it
        const bool propria = indexavel.isEmpty() && !coluna.contains('(') && texto.toUpper() == texto.toLower();
        if (propria)
            indexavel = coluna;
        // which of the two the index found: the customers by their name, or the orders by their own column
        bool* achada = propria ? colunaPropria : indexada;
        // Way 1 is "begins with", 2 "ends with", 3 "equals", anything else "contains": "sil"
        // becomes SIL%, %SIL, SIL or containing SIL. The placeholders are positional, so each
        // added "?" needs its value added in the same step. With no text, 1 and 2 still add a like
        // on "%", which a null column does not match; the other two add nothing.
        switch (c.modo) {
        case 1:
            sql += " and upper(" + coluna + ") like ?";
            r.valores << texto.toUpper() + "%";
            // The extra condition goes in only when there is both an indexable form and a fixed
            // beginning to look for. It binds a value of its own, and the flag is raised here and
            // not earlier because the caller reshapes the join and the sort on the strength of
            // this condition being present.
            if (!indexavel.isEmpty() && !PrefixoDoPadrao(texto.toUpper() + "%").isEmpty()) {
                sql += " and " + indexavel + " starting with ?";
                r.valores << PrefixoDoPadrao(texto.toUpper() + "%");
                if (achada)
                    *achada = true;
            }
            break;
        case 2:
            sql += " and upper(" + coluna + ") like ?";
            r.valores << "%" + texto.toUpper();
            break;
        case 3:
            if (texto.isEmpty())
                break;
            if (numerico) {
                // Compares the order number by value, so leading zeros do not matter: "0150" is
                // bound as 150 and finds both "150" and "000150".
                sql += " and cast(Ped.Numero_pedido as double precision) = ?";
                r.valores << texto.toInt();
            } else {
                sql += " and upper(" + coluna + ") = ?";
                r.valores << texto.toUpper();
                if (!indexavel.isEmpty()) {
                    sql += " and " + indexavel + " = ?";
                    r.valores << texto.toUpper();
                    if (achada)
                        *achada = true;
                }
            }
            break;
        default:
            if (texto.isEmpty())   // contains nothing in particular: every row
                break;
            // The engine's containing ignores case and takes % and _ as ordinary characters, which
            // is why the column needs no upper here and the typed text no wildcards.
            sql += " and " + coluna + " containing ?";
            r.valores << texto.toUpper();
        }
    }
    // A kind outside the list, such as -1 when no button is checked, filters nothing, just as the
    // list's empty entry does.
    if (c.tipo >= 0 && c.tipo < int(std::size(condicoesTipo)))
        sql += condicoesTipo[c.tipo];
    // the seller's own orders, unless at the point of sale
    TdmVendas* v = dmVendas();
    if (v && !os::RunningAs("NFCE")) {
        const QString opcao = OpcaoPesquisa("PVUSUARIOVENDEDOR");
        // Which column holds the user to their own orders: "V" takes the order's seller, "1" the
        // customer's CODIGO_REPRESENTACAO, any other setting the order's COD_REPRES. The two
        // restrictions come back as finished text and add nothing to the bound values, so they
        // must not bring a "?" with them.
        const QString colunaVendedor = opcao == "V" ? "Ped.CODIGO_VENDEDOR"
                                       : opcao == "1" ? "Cli.CODIGO_REPRESENTACAO"
                                                      : "Ped.COD_REPRES";
        sql += v->RestricaoVendedor(colunaVendedor);
        sql += v->RestricaoVendedorOuRepresentada(opcao == "1" ? "Cli.CODIGO_REPRESENTACAO" : "Ped.CODIGO_VENDEDOR",
                                                  "Ped.COD_REPRES");
    }
    return true;
}

// "Pedidos Unidos": merged sources hidden, merge targets hidden, or nothing.
QString CondicaoUnidos(int unidos)
{
    // A filled vecodigodestino names the order this one was merged into. If order 10 points to 15,
    // choice 0 hides 10, choice 1 hides 15, and any other choice shows both.
    if (unidos == 0)
        return " and coalesce(Ped.vecodigodestino, '') = ''";
    if (unidos == 1)
        return " and not exists (select 1 from AVEC8501 o where o.vecodigodestino = Ped.numero_pedido)";
    return {};
}

} // namespace pesquisavendas

using namespace pesquisavendas;

// Builds the conditions before the select and the joins, because whether the customer's name is
// found through an index decides how the customer join is written. Only the conditions bind
// values, so the list still matches the placeholders once the parts are joined. dmGlobal must
// exist. On a refused text the result has its error set and no statement.
SQLPesquisaVendas MontaSQLPesquisaVendas(const CriterioPesquisaVendas& c)
{
    SQLPesquisaVendas r;
    TdmGlobal& dm = *dmGlobal;
    // The "1=1" lets each later condition start with " and", whether or not another came before
    // it.
    QString onde = "where 1=1 " + dm.SQLFiltroFilial("AVEC8501", "Ped");
    if (!c.filial.trimmed().isEmpty()) {
        onde += " and Ped.veLocal = ?";
        r.valores << c.filial.trimmed();
    }
    bool indexada = false, colunaPropria = false;
    // The comparison by numeric value is asked for only on the order number, with "equals", in the
    // company whose UGESPECIFICOEMPRESA is 5; elsewhere the number is compared as text.
    if (!CondicaoTextoTipo(c, colunasCampo, c.campo == 0 && c.modo == 3 &&
                                                dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 5, onde, r,
                           &indexada, &colunaPropria))
        return r;
    // Hides orders that already have a document in ACEM1401, in two cases: a seller user with
    // PVCONTACOMISSAO "R", or a user who is not the master with NFOCULTASERIEF "S" or "A". Any one
    // document of the order is enough, as the subquery does not look at its series.
    const QString oculta = OpcaoPesquisa("NFOCULTASERIEF");
    if ((OpcaoPesquisa("PVCONTACOMISSAO") == "R" && dm.UsuarioVendedor()) ||
        (!UsuarioMestre() && (oculta == "S" || oculta == "A")))
        onde += " and not exists (select 1 from ACEM1401 d where d.cod_pedido = Ped.numero_pedido)";
    // The balance is summed over the whole order: items of 10 with 4 delivered and 5 with 5
    // delivered leave 6, and the order stays. An order without items has a null sum and drops out.
    if (c.apenasSaldo)
        onde += " and (select sum(coalesce(i.VEITENTREGATOTAL, 0) - coalesce(i.VEITENTREGAQUANTIDADE, 0)) from AVEC85IT i "
                "where i.numero_pedido = Ped.numero_pedido) > 0";
    // Zero stands for no situation chosen; it is the value of the blank first entry FormShow puts
    // in the list.
    if (c.situacao > 0) {
        onde += " and Ped.ASCODIGO = ?";
        r.valores << c.situacao;
    }
    if (!c.ordemCompra.trimmed().isEmpty()) {
        onde += " and Ped.NUMERO_O_COM = ?";
        r.valores << c.ordemCompra.trimmed();
    }
    if (!c.operacao.trimmed().isEmpty()) {
        onde += " and Ped.OPERACAO = ?";
        r.valores << c.operacao.trimmed();
    }
    onde += CondicaoUnidos(c.unidos);

    // With the customers found through their name's index, the few orders found come from them, and are sorted:
    // the customer's key compared as a value (not as its column) and a sort key that is the same text (not the
    // column an index holds in that order) keep the engine from walking every order, whatever its statistics say.
    // The rows and their order are the same.
    const QString chaveCliente = indexada ? "Cli.CODIGO_CLIENTE || ''" : "Cli.CODIGO_CLIENTE";
    QString sql = selecaoPedido;
    // Both branches give the columns the same aliases, so the grid and the colours need not know
    // which was used. With documents shown, an order with three of them comes as three rows, and
    // one with none still comes once, through the left join below.
    sql += c.mostrarDocumentos ? "Doc.DOCUMENTO, Doc.SERIE_DOC as SERIE " : "Ped.VeReferenciaDocumento as DOCUMENTO, "
                                                                            "Ped.VeReferenciaSerie as SERIE ";
    // The customer join is an inner one: an order whose customer is not found is not listed.
    // Operation, operator, seller and situation are left joins, so a missing one only leaves its
    // columns empty.
    sql += "from AVEC8501 Ped join AUGC0301 Cli on " + chaveCliente + " = Ped.CODIGO_CLIENTE "
           "left join AFVC0901 Ope on Ope.COD_OP = " + chaves::SQLOperacao("Ped.OPERACAO") + " left join AUGC0501 Opr on Opr.FCOD = Ped.OPERADOR "
           "left join AUGC0501 Vend on Vend.FCOD = Ped.CODIGO_VENDEDOR "
           "left join AATC01AS Sit on Sit.ASCODIGO = Ped.ASCODIGO ";
    if (c.mostrarDocumentos)
        sql += "left join ACEM1401 Doc on Doc.Cod_Pedido = Ped.NUMERO_PEDIDO ";
    r.selecao = sql;
    sql += onde;

    // the sort, then the number
    QString ordem = ordens[qBound(0, c.ordem, 5)];
    if (indexada || colunaPropria) {
        // Only the leading column is rewritten, and a direction after it is kept:
        // "Ped.Numero_pedido desc" becomes "Ped.Numero_pedido || '' desc". It has to happen before
        // the direction is settled below, which appends to this text.
        for (const char* coluna : {"Ped.Numero_pedido", "Cli.Nome"})
            if (ordem.startsWith(coluna))
                ordem.replace(0, int(qstrlen(coluna)), QString(coluna) + " || ''");
    }
    // A chosen direction applies to the sort and to the number that breaks ties: by name and
    // descending gives "Cli.Nome desc, Ped.Numero_pedido desc". With no choice the list's own
    // direction stays and the number is added, except where the sort already ends in " desc",
    // which is the number itself.
    if (c.ordenacao == 0 || c.ordenacao == 1) {
        ordem.replace(" desc", "");
        const QString sentido = c.ordenacao == 0 ? " asc" : " desc";
        r.ordem = " order by " + ordem + sentido + ", Ped.Numero_pedido" + sentido;
    } else {
        r.ordem = " order by " + ordem + (ordem.endsWith(" desc") ? QString() : QString(", Ped.Numero_pedido"));
    }
    r.sql = sql + r.ordem;
    return r;
}

// The item search. The condition is SQL text without a leading "and", put in as it stands, so any
// typed value belongs in its list of values and not in the text. Those values are bound first
// because the condition comes first; without a condition the list is ignored.
SQLPesquisaVendas MontaSQLPesquisaVendasItens(const CriterioPesquisaVendas& c, const QString& condicao,
                                              const QVariantList& valores)
{
    SQLPesquisaVendas r;
    TdmGlobal& dm = *dmGlobal;
    const QString ns = OpcaoPesquisa("UGNSPORUNIDADE");
    // A typed serial number is looked up among the single units in AUGC50NS when UGNSPORUNIDADE is
    // "S", "F" or "O". The same flag adds the column, the join and the condition; they must go
    // together, since the first and last use the alias Ns. Being an inner join, it gives one row
    // per matching unit.
    const bool serieUnidade = !c.numeroSerie.trimmed().isEmpty() && (ns == "S" || ns == "F" || ns == "O");
    // The open quantity and its value after the discount: 10 ordered, 4 delivered, price 50 and a
    // discount of 10 give 6 and 6 * 50 * 0.9 = 270. Nulls in the quantities and in the discount
    // count as zero.
    QString sql = "select it.*, Prod.DESCRICAO, coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0) "
                  "as VEITENTREGASALDO, (coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0)) * "
                  "it.VALOR * (1 - coalesce(it.DESCONTO, 0) / 100) as VEITENTREGASALDOVALOR";
    if (serieUnidade)
        sql += ", Ns.nsNumero as MEITNUMEROSERIE";
    sql += " from AVEC85IT it join AVEC8501 Ped on Ped.NUMERO_PEDIDO = it.NUMERO_PEDIDO "
           "left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE "
           "left join ACEC1101 Prod on Prod.CODIGO = it.CODIGO ";
    if (serieUnidade)
        sql += "join AUGC50NS Ns on Ns.prCodigo = it.CODIGO and Ns.veCodigo = it.NUMERO_PEDIDO ";
    r.selecao = sql;
    sql += "where 1=1";
    if (!condicao.isEmpty()) {
        sql += " and " + condicao;
        r.valores << valores;
    }
    if (!c.filial.trimmed().isEmpty()) {
        sql += " and Ped.veLocal = ?";
        r.valores << c.filial.trimmed();
    }
    // Added on top of the branch typed in the window, not in its place: if the two differ, no item
    // can satisfy both and the list is empty.
    const QString filtra = OpcaoPesquisa("UGFILTRAFILIAL");
    if (filtra == "S" || filtra == "T") {
        sql += " and Ped.veLocal = ?";
        r.valores << dm.FilialAtual();
    }
    // No index flags are passed here, so the sort and the joins of the item search stay as written
    // whatever column is searched.
    if (!CondicaoTextoTipo(c, colunasCampoItem, c.campo == 0 && c.modo == 3 &&
                                                    dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 5, sql, r))
        return r;
    // These two filters exclude each other, and both compare the bare columns, so an item with a
    // null in either quantity passes neither.
    if (c.apenasSaldo)
        sql += " and it.VEITENTREGATOTAL > it.VEITENTREGAQUANTIDADE";
    if (c.apenasEntregues)
        sql += " and it.VEITENTREGATOTAL <= it.VEITENTREGAQUANTIDADE";
    const QString serie = c.numeroSerie.trimmed();
    if (serieUnidade) {
        sql += " and upper(Ns.nsNumero) containing ?";
        r.valores << serie.toUpper();
    } else if (!serie.isEmpty()) {
        // Without the unit table the item's own serial text is compared. "Contains" takes it
        // anywhere; the other ways use like with the text as typed, so only a % or _ entered by
        // the user widens it, and they leave the serial out when the search field is a date.
        if (c.modo == 0) {
            sql += " and it.VEITNUMEROSERIE containing ?";
            r.valores << serie;
        } else if (c.campo != 2 && c.campo != 3) {
            sql += " and it.VEITNUMEROSERIE like ?";
            r.valores << serie;
        }
    }
    sql += CondicaoUnidos(c.unidos);
    QString ordem = ordensItem[qBound(0, c.ordem, 5)];
    if (c.ordenacao == 0 || c.ordenacao == 1) {
        ordem.replace(" desc", "");
        if (c.ordenacao == 1)
            ordem += " Desc";
    }
    r.ordem = " order by " + ordem;
    r.sql = sql + r.ordem;
    return r;
}

// ---------------------------------------------------------------- the window
TfmPesquisaVendas::TfmPesquisaVendas(QWidget* parent)
    : ui::Form("fmPesquisaVendas", parent), trConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, "trConsulta"),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quAux"),
      quCalculo(dmGlobal ? &dmGlobal->Database1 : nullptr, &trConsulta, "quCalculoPesquisaVendas"),
      ui_(std::make_unique<Ui::TfmPesquisaVendas>())
{
    ui_->setupUi(this);
    SetCaption("Pesquisa Pedido de Venda");
    KeyPreview = true;
    // One read-only transaction for the three queries: each statement sees what others have
    // committed by then, and a conflict is reported at once instead of waited for.
    trConsulta.Params = {"read_committed", "rec_version", "nowait", "read"};
    DefaultButton = ui_->bbOk;
    // Read once, here: CalculaConsulta, the cell colours and the legend all work from this copy,
    // so a changed setting shows in the next window opened.
    cores_ = OpcoesCorPesquisaAtuais();
    // The two balances are not in the statement. They are declared before any opening so that
    // CalculaConsulta can fill them for each row and the colour handler can find them.
    quConsulta.AddField("veSaldo", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.AddField("SaldoProduzir", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [this](db::DataSet& ds) { CalculaConsulta(ds); };
    // the totals and values of both lists with the module's money mask ("350,00", never "350")
    for (db::Query* q : {&quConsulta, &quAux})
        q->AfterOpen = [](db::DataSet& ds) {
            if (dmGlobal)
                dmGlobal->SetaMascaraField(ds);
        };
    quConsulta.AfterScroll = [this](db::DataSet&) { CarregaOnLine(); };
    ui::DBGrid& g = *ui_->dbgdConsulta;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.SetMultiSelect(true);
    for (const auto& [campo, titulo] : colunasGradePesquisa)
        g.AddColumn(campo, QString::fromUtf8(titulo));
    ui::DBGrid& itens = *ui_->dbgdItens;
    itens.ReadOnly = true;
    itens.SetRowSelect(true);
    for (const auto& [campo, titulo] : colunasItensPesquisa)
        itens.AddColumn(campo, QString::fromUtf8(titulo));
    BindFields({&quConsulta, &quAux});
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(ui_->bbMostrarItens, this, [this] { bbMostrarItensClick(); });
    ui::OnClick(ui_->bbConferencia, this, [this] {
        if (!PedidoAtual().isEmpty())
            MostraConferenciaPedido(PedidoAtual(), false);
    });
    // A double click on an item leads back to the orders; it does not choose one. Closing the item
    // query first makes PedidoAtual read from the order list again.
    itens.OnDblClick = [this] {
        quAux.Close();
        MostraGrade(false);
    };
    g.OnDblClick = [this] {
        if (quConsulta.Active() && !quConsulta.IsEmpty())
            SetModalResult(ui::mrOk);
    };
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        LinhaCorPesquisaVendas l;
        // Reads a column of the query's current row and gives an empty text when the result does
        // not have it, so a missing column weakens the colouring instead of stopping the painting.
        auto texto = [this](const char* nome) {
            db::Field* f = quConsulta.FindField(nome);
            return f ? f->AsString() : QString();
        };
        l.impresso = texto("IMPRESSO_NF").trimmed().toUpper();
        l.operacao = texto("OPERACAO");
        l.serie = texto("SERIE");
        l.documento = texto("DOCUMENTO");
        l.destino = texto("VECODIGODESTINO");
        l.producao = texto("OPCODIGO").toInt();
        l.situacao = texto("ASCODIGO").toInt();
        l.corSituacao = TdmCustos::CorDoTexto(texto("ASCOR"));
        l.saldo = quConsulta.FieldByName("veSaldo").AsFloat();
        l.saldoProduzir = quConsulta.FieldByName("SaldoProduzir").AsFloat();
        CorPedidoPesquisa(l, cores_, estilo);
    };
    for (ui::DBGrid* grade : {&g, &itens})
        grade->OnTitleClick = [grade](ui::GridColumn& c) {
            // The shared title handler wants the column's position while the event brings the
            // column itself, so the position is found by comparing addresses.
            for (int i = 0; i < grade->ColumnCount(); ++i)
                if (&grade->Columns(i) == &c)
                    dbgdGeralTitleClick(*grade, i);
            SalvarConfiguracaoDBGrid(*grade, false);
        };
    // A change of field fires for the button left and for the one chosen. AjustaCampo reads the
    // whole state itself, so the second call finds nothing more to change.
    for (QRadioButton* r : findChildren<QRadioButton*>(QRegularExpression("^rgCampo\\d$")))
        ui::Connect(r, &QRadioButton::toggled, this, [this](bool) { AjustaCampo(); });
    ui::Connect(ui_->ckPesquisaItem, &QCheckBox::toggled, this, [this](bool) { AjustaCampo(); });
    const std::pair<QAction*, void (TfmPesquisaVendas::*)()> comandos[] = {
        {ui_->miVisualizar, &TfmPesquisaVendas::miVisualizarClick},
        {ui_->miImprimir, &TfmPesquisaVendas::miImprimirClick},
        {ui_->miExportarTexto, &TfmPesquisaVendas::miExportarTextoClick},
        {ui_->miExportarExcel, &TfmPesquisaVendas::miExportarExcelClick},
        {ui_->miAtualizarEstoque, &TfmPesquisaVendas::miAtualizarEstoqueClick},
        {ui_->miFiltrarSelecionados, &TfmPesquisaVendas::miFiltrarSelecionadosClick},
        {ui_->miApenasEntregues, &TfmPesquisaVendas::miApenasEntreguesClick},
        {ui_->miApenasComSaldo, &TfmPesquisaVendas::miApenasComSaldoClick},
        {ui_->miImportarItem, &TfmPesquisaVendas::miImportarItemClick},
        {ui_->miMostrarNumeroSerie, &TfmPesquisaVendas::miMostrarNumeroSerieClick},
        {ui_->miAbrirPedido, &TfmPesquisaVendas::miAbrirPedidoClick},
        {ui_->miUnirPedidos, &TfmPesquisaVendas::miUnirPedidosClick},
    };
    // The method pointer is copied into the handler, because the table is local to the constructor
    // and is gone by the time a menu item is clicked.
    for (const auto& [acao, metodo] : comandos)
        ui::Connect(acao, &QAction::triggered, this, [this, m = metodo](bool) { (this->*m)(); });
    for (const QString& texto : LegendaPesquisaVendas(cores_))
        ui_->stbPesquisaVendas->AddPanel(230, texto);
    // No signal has fired yet, so the text box and the two grids are brought into line with the
    // initial choices by hand.
    AjustaCampo();
    MostraGrade(false);
    if (dmGlobal) {
        const QString filtra = OpcaoPesquisa("UGFILTRAFILIAL");
        if (filtra == "S" || filtra == "T")
            ui_->edFilial->setText(dmGlobal->FilialAtual());
        // At the point of sale the search starts on kind 5, the orders with AUX2 '0' and
        // IMPRESSO_NF 'N'. The user can still pick another.
        if (os::RunningAs("NFCE"))
            Marca(*this, "rgTipo", 5, 8);
    }
}

// Defined here and not in the header because destroying ui_ needs the full generated type, which
// only the include above provides.
TfmPesquisaVendas::~TfmPesquisaVendas() = default;

ui::DBGrid& TfmPesquisaVendas::Grade() { return *ui_->dbgdConsulta; }
ui::DBGrid& TfmPesquisaVendas::GradeItens() { return *ui_->dbgdItens; }
// Asks whether the grid itself was hidden, not whether it is on screen: SelecionaVenda calls
// PedidoAtual after the window has closed, when isVisible would be false for both grids.
bool TfmPesquisaVendas::ItensVisiveis() const { return !ui_->dbgdItens->isHidden(); }

// The one place that swaps the grids, so exactly one is shown. PedidoAtual and RepetePesquisa rely
// on that to know which list the user is working in.
void TfmPesquisaVendas::MostraGrade(bool itens)
{
    ui_->dbgdConsulta->setVisible(!itens);
    ui_->dbgdItens->setVisible(itens);
    // an item goes into the order only while the order window is there
    ui_->miImportarItem->setVisible(itens && fmVendas != nullptr);
}

void TfmPesquisaVendas::FormShow()
{
    if (!dmGlobal)
        return;
    SalvarConfiguracaoDBGrid(*ui_->dbgdConsulta, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, true);
    // Held in a member so that the search mode lasts while the window is shown; FormClose lets it
    // go.
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    // the situations of sales orders
    if (dmParceiros && ui_->cbSituacao->count() == 0) {
        // The list is filled on the first showing only, as the count test above prevents a second
        // copy. The blank entry with value 0 is what the search reads as no filter.
        ui_->cbSituacao->addItem(QString(), 0);
        try {
            db::Query& s = dmParceiros->tbSituacaoPV;
            dmParceiros->AbreSituacao("F");
            for (s.First(); !s.Eof(); s.Next())
                ui_->cbSituacao->addItem(s.FieldByName("ASDESCRICAO").AsString(), s.FieldByName("ASCODIGO").AsInteger());
        } catch (const db::EAbort&) {
            // An abort passes through untouched; any other failure is reported and the window
            // opens with the entries read so far.
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmPesquisaVendas.FormShow", e);
        }
    }
    // Set by the caller before the window is shown: it opens straight on the item search, with the
    // caller's sCondicaoItem applied.
    if (bItemNaoEntregue) {
        ui_->ckPesquisaItem->setChecked(true);
        PesquisarPorItem();
    }
}

// "Texto " takes 20 characters for an order number and a date mask for the two date fields; item mode reads
// "Produto" for "Comprador" and shows the serial-number filter.
void TfmPesquisaVendas::AjustaCampo()
{
    const int campo = Marcado(*this, "rgCampo", 7);
    const bool data = campo == 2 || campo == 3;
    if (data && ui_->edTexto->inputMask().isEmpty())
        ui_->edTexto->setInputMask("99/99/00;_");
    else if (!data && !ui_->edTexto->inputMask().isEmpty())
        ui_->edTexto->setInputMask(QString());
    // Qt lets an input mask set the length by itself and ignores this limit meanwhile, so the mask
    // must be removed first, as above, for 20 or 48 to take effect. The 8 of a date is the mask's
    // own length, as in 31/12/24.
    ui_->edTexto->setMaxLength(campo == 0 ? 20 : data ? 8 : 48);
    const bool item = ui_->ckPesquisaItem->isChecked();
    ui_->rgCampo5->setText(item ? "Produto" : "Comprador");
    ui_->laNumeroSerie->setVisible(item);
    ui_->edNumeroSerie->setVisible(item);
}

QString TfmPesquisaVendas::PedidoAtual() const
{
    // With the items shown, their current row names the order. An empty item list falls back to
    // the current row of the order list, and with no row in either the answer is an empty text.
    if (ItensVisiveis() && quAux.Active() && !quAux.IsEmpty())
        return quAux.FieldByName("NUMERO_PEDIDO").AsString();
    return quConsulta.Active() && !quConsulta.IsEmpty() ? quConsulta.FieldByName("NUMERO_PEDIDO").AsString() : QString();
}

CriterioPesquisaVendas TfmPesquisaVendas::Criterio() const
{
    CriterioPesquisaVendas c;
    c.texto = ui_->edTexto->text();
    // An untouched date mask reads as "//", which would be refused as an invalid date. Cleared, it
    // means no date condition.
    if (!ui_->edTexto->inputMask().isEmpty() && QString(c.texto).remove('/').trimmed().isEmpty())
        c.texto.clear();   // the empty date mask
    c.filial = ui_->edFilial->text();
    // The counts must follow the lists the indexes go into: seven fields, six orders, eight kinds.
    // A button added to the window without its entry in the list is held to the last entry or
    // filters nothing.
    c.campo = Marcado(*this, "rgCampo", 7);
    c.ordem = Marcado(*this, "rg2", 6);
    c.modo = Marcado(*this, "rg3", 4);
    c.tipo = Marcado(*this, "rgTipo", 8);
    c.mostrarDocumentos = ui_->ckMostrarDocumentos->isChecked();
    c.apenasSaldo = ui_->ckApenasSaldo->isChecked();
    c.situacao = ui_->cbSituacao->currentData().toInt();
    c.ordemCompra = ui_->edOC->text();
    c.operacao = ui_->edOperacao->text();
    c.unidos = Marcado(*this, "rgUnidos", 3);
    c.ordenacao = Marcado(*this, "rgOrdenacao", 2);
    c.numeroSerie = ui_->edNumeroSerie->text();
    return c;
}

void TfmPesquisaVendas::DefineCriterio(const CriterioPesquisaVendas& c)
{
    Marca(*this, "rgCampo", c.campo, 7);
    // The mask and the length must suit the field before the text goes in, or the text would be
    // cut or reshaped by the previous field's limits. The explicit call covers the case where the
    // field did not change and no signal fired.
    AjustaCampo();
    ui_->edTexto->setText(c.texto);
    ui_->edFilial->setText(c.filial);
    Marca(*this, "rg2", c.ordem, 6);
    Marca(*this, "rg3", c.modo, 4);
    Marca(*this, "rgTipo", c.tipo, 8);
    ui_->ckMostrarDocumentos->setChecked(c.mostrarDocumentos);
    ui_->ckApenasSaldo->setChecked(c.apenasSaldo);
    // A situation missing from the list leaves the selection alone. The list is filled in
    // FormShow, so a criterion set before the first showing cannot select one.
    if (const int i = ui_->cbSituacao->findData(c.situacao); i >= 0)
        ui_->cbSituacao->setCurrentIndex(i);
    ui_->edOC->setText(c.ordemCompra);
    ui_->edOperacao->setText(c.operacao);
    Marca(*this, "rgUnidos", c.unidos, 3);
    Marca(*this, "rgOrdenacao", c.ordenacao, 2);
    ui_->edNumeroSerie->setText(c.numeroSerie);
}

// Opens a result query on the statement with its values, the user-defined fields of the table added.
void TfmPesquisaVendas::AbreResultado(db::Query& q, const SQLPesquisaVendas& s, const QString& tabela,
                                      const QString& alias)
{
    q.Close();
    vendas::Prepara(q, s.sql, s.valores);
    const QString criador = OpcaoPesquisa("UGCREATORPESQUISA");
    // Adding the user-defined fields changes the statement that was just prepared, which is why
    // the values are set once more, P1 for the first "?" and so on. An empty text is passed as a
    // variant without a value.
    if (criador == "S" || criador == "D") {
        dmGlobal->AdicionaFieldDraveCreatorAlias(q, tabela, alias);
        for (int i = 0; i < s.valores.size(); ++i)   // the select list grew: the values again
            q.ParamByName(QString("P%1").arg(i + 1))
                .SetValue(s.valores[i].typeId() == QMetaType::QString && s.valores[i].toString().isEmpty() ? QVariant()
                                                                                                        : s.valores[i]);
    }
    q.Open();
}

void TfmPesquisaVendas::bbOkClick()
{
    if (ui_->ckPesquisaItem->isChecked())
        return PesquisarPorItem();
    TraceScope t("[TfmPesquisaVendas.bbOkClick]");
    AbrePesquisa(MontaSQLPesquisaVendas(Criterio()), false, "Consulta Pedido");
}

void TfmPesquisaVendas::PesquisarPorItem()
{
    TraceScope t("[TfmPesquisaVendas.PesquisarPorItem]");
    CriterioPesquisaVendas c = Criterio();
    // The filter for delivered items lasts for one search: it is copied and then cleared at once,
    // so the next search starts without it even if this one fails.
    c.apenasEntregues = apenasEntregues_;
    apenasEntregues_ = false;
    AbrePesquisa(MontaSQLPesquisaVendasItens(c, sCondicaoItem, vCondicaoItem), true, "[PesquisarPorItem]");
}

// Either search: a failure is told and the grid keeps the rows it had.
void TfmPesquisaVendas::AbrePesquisa(const SQLPesquisaVendas& s, bool itens, const QString& titulo)
{
    // The grid is switched before the checks, so after a refusal or a failure the user sees the
    // list the search was meant for, with its earlier rows.
    MostraGrade(itens);
    db::Query& q = itens ? quAux : quConsulta;
    SQLPesquisaVendas& anterior = itens ? ultimaItens_ : ultima_;
    // Nothing has been closed yet at this point, so leaving here keeps the rows on screen as they
    // were.
    if (!s.erro.isEmpty()) {
        MostraAviso("Não foi possível efetuar a pesquisa.\r" + s.erro);
        return;
    }
    if (bDetectarErroSQL)
        MostraAviso(titulo + "\n" + s.sql);
    try {
        // The table and alias must be the ones the statement uses in its "from", since the
        // user-defined fields are added through that alias.
        AbreResultado(q, s, itens ? "AVEC85IT" : "AVEC8501", itens ? "it" : "Ped");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaVendas.bbOkClick", e);
        MostraAviso("Não foi possível efetuar a pesquisa.\r" + TraduzirExcecao(e));
        // The failed attempt has already closed the query, so the last statement that opened is
        // run again to bring its rows back. The user has been told of the first failure; a second
        // one here is dropped and the grid stays empty.
        try {
            if (!anterior.sql.isEmpty())
                AbreResultado(q, anterior, itens ? "AVEC85IT" : "AVEC8501", itens ? "it" : "Ped");
        } catch (const std::exception&) {
        }
        return;
    }
    // Recorded only after the opening succeeded, so the fallback above never repeats a statement
    // that has not worked. Each grid keeps its own.
    anterior = s;
    // At the point of sale the next step is choosing a row, so the focus goes to the grid;
    // elsewhere it returns to the text for another search.
    if (os::RunningAs("NFCE"))
        (itens ? ui_->dbgdItens : ui_->dbgdConsulta)->setFocus();
    else
        ui_->edTexto->setFocus();
}

void TfmPesquisaVendas::RepetePesquisa()
{
    if (ItensVisiveis())
        PesquisarPorItem();
    else
        bbOkClick();
}

void TfmPesquisaVendas::bbMostrarItensClick()
{
    TraceScope t("[TfmPesquisaVendas.bbMostrarItensClick]");
    // Must be read before AbreResultado: with the items shown, the number comes from quAux, the
    // very query that is about to be closed and reused.
    const QString numero = PedidoAtual();
    try {
        SQLPesquisaVendas s;
        // the balance columns too, so that the item preview can total them
        s.sql = "select it.*, prod.DESCRICAO, coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0) "
                "as VEITENTREGASALDO, (coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0)) * "
                "it.VALOR * (1 - coalesce(it.DESCONTO, 0) / 100) as VEITENTREGASALDOVALOR from AVEC85IT it left join "
                "ACEC1101 prod on prod.CODIGO = it.CODIGO where it.numero_pedido = ? order by it.COD";
        s.valores << numero;
        AbreResultado(quAux, s, "AVEC85IT", "it");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Falha ao carregar pesquisa por item.\r" + TraduzirExcecao(e));
        return;
    }
    // Reached only when the items were read; after a failure the grid shown before stays in view.
    MostraGrade(true);
}

// veSaldo: the open balance of the order's items; SaldoProduzir: its production lines still open.
void TfmPesquisaVendas::CalculaConsulta(db::DataSet& ds)
{
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    // This runs for each row calculated and costs a query each time, so each balance is computed
    // only when the current colour options use it.
    if (cores_.parcial) {
        QString sql = "select sum(coalesce(VEITENTREGATOTAL, 0) - coalesce(VEITENTREGAQUANTIDADE, 0)) from AVEC85IT "
                      "where NUMERO_PEDIDO = ?";
        // Each setting narrows the sum. For items of 10 with 4 delivered and 3 with none delivered
        // the balance is 9; with especifico34 only items already partly delivered count, and it is
        // 6.
        if (OpcaoPesquisa("PVLIBERATOTALITEM") == "C")
            sql += " and coalesce(VEITENTREGA, '') <> 'C'";
        if (cores_.especifico34)
            sql += " and VEITENTREGAQUANTIDADE > 0";
        vendas::Abre(quCalculo, sql, {numero});
        ds.FieldByName("veSaldo").SetAsFloat(quCalculo.Fields(0).AsFloat());
        // The same query serves the next calculation and the next row, so it is closed as soon as
        // its one value has been taken.
        quCalculo.Close();
    }
    if (cores_.esquema == "I") {
        vendas::Abre(quCalculo,
                     "select count(*) from AGPC10OPIT where OPITVECODIGO = ? and coalesce(OPITSTATUS, '') <> 'E' "
                     "and OPITSEQUENCIA <> 0",
                     {numero});
        ds.FieldByName("SaldoProduzir").SetAsFloat(quCalculo.Fields(0).AsFloat());
        quCalculo.Close();
    }
}

// The non-waiting use: the order under the cursor becomes the data module's order.
void TfmPesquisaVendas::CarregaOnLine()
{
    if (!bOnLine || !dmVendas())
        return;
    const QString numero = PedidoAtual();
    if (numero.isEmpty() || numero == pedidoOnLine_)
        return;
    // Noted before the load, so that another scroll event on the same order, even one raised
    // during the load, ends at the test above instead of loading it again.
    pedidoOnLine_ = numero;
    dmVendas()->CarregaPedidoVenda(numero);
}

// Sees the keys before the focused control does, thanks to KeyPreview set in the constructor; true
// means the key is used up. Escape closes the window only at the point of sale, and in a modal
// window it answers cancel, so SelecionaVenda reports no choice.
bool TfmPesquisaVendas::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11) {
        ui_->dbgdConsulta->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_F12) {
        ui_->edTexto->setFocus();
        return true;
    }
    if (e->key() == Qt::Key_Escape && os::RunningAs("NFCE")) {
        if (IsModal())
            SetModalResult(ui::mrCancel);
        else
            Close();
        return true;
    }
    return false;
}

void TfmPesquisaVendas::FormClose(ui::CloseAction& action)
{
    // The non-waiting window has no caller to destroy it, so it frees itself on closing. The modal
    // one must not, since SelecionaVenda still reads the chosen order from it and then deletes it.
    if (bOnLine)
        action = ui::CloseAction::caFree;
    gancho_.reset();
    if (dmGlobal) {
        SalvarConfiguracaoDBGrid(*ui_->dbgdConsulta, false);
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    }
}

// Waits for the choice. True means numero holds the chosen order; on a cancel, or an OK without a
// row, it gives false and numero keeps the value it came with.
bool SelecionaVenda(QString& numero)
{
    TraceScope t("[SelecionaVenda]");
    TfmPesquisaVendas* janela = new TfmPesquisaVendas();
    janela->BindGlobal(&fmPesquisaVendas);
    fmPesquisaVendas = janela;
    const bool escolhido = janela->ShowModal() == ui::mrOk && !janela->PedidoAtual().isEmpty();
    // The number is taken while the queries are still open; once they are closed, PedidoAtual
    // gives an empty text.
    if (escolhido)
        numero = janela->PedidoAtual();
    janela->Consulta().Close();
    janela->Itens().Close();
    delete janela;
    return escolhido;
}

// The non-waiting use: nothing is returned, and each order scrolled to is loaded into the sales
// data module instead. A second call brings up the window already open, with its search as it was
// left.
void SelecionaVendaOnLine()
{
    TraceScope t("[SelecionaVendaOnLine]");
    if (fmPesquisaVendas && fmPesquisaVendas->bOnLine) {
        fmPesquisaVendas->Show();
        return;
    }
    TfmPesquisaVendas* janela = new TfmPesquisaVendas();
    janela->BindGlobal(&fmPesquisaVendas);
    fmPesquisaVendas = janela;
    // Must be set before Show: from the first row on, CarregaOnLine does nothing without it, and
    // FormClose uses it to decide whether the window frees itself.
    janela->bOnLine = true;
    janela->SetStayOnTop(true);
    janela->DefaultCloseAction = ui::CloseAction::caFree;
    // the lists the order's lookups read
    if (dmParceiros) {
        TdmParceiros& p = *dmParceiros;
        for (db::Query* q : {&p.quClienteConsulta, &p.quRepresentante, &p.quVendedor, &p.quTransportador})
            if (!q->Active()) {
                if (q == &p.quClienteConsulta)
                    p.AbrequClienteConsulta();
                else
                    q->Open();
            }
    }
    if (TdmVendas* v = dmVendas(); v && !v->quTabVenc.Active())
        v->quTabVenc.Open();
    // Without the sales or the global module the window is still shown, only without the list of
    // operations.
    if (!dmVendas() || !dmGlobal)
        return janela->Show();
    if (db::DataSet* operacoes = dmGlobal->DataSetPorNome("quOperacao"); operacoes && !operacoes->Active())
        operacoes->Open();
    janela->Show();
}

namespace {
// the order and item searches as the window opens them, with no text typed
const RegistroInstrucoes instrucoesPesquisaVendas{"TfmPesquisaVendas", [] {
    // Both builders dereference dmGlobal and read the company's settings, so this list can be
    // asked for only once that module exists, and its texts follow the settings of that moment.
    return QStringList{MontaSQLPesquisaVendas({}).sql, MontaSQLPesquisaVendasItens({}).sql};
}};
} // namespace
