// The payment-term table of an order (its change, the re-pricing, the value limits, the operation kind
// against the table, the check against the latest purchase, the instalment days), the instalment simulation
// and the small customer and operation lookups of the order rules.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>
#include <functional>
#include <optional>

using vendas::Valor;

namespace {

// CarregaDado of one column of the row with that key, the key bound on a statement kept prepared for the
// session instead of written into a text of its own (an order's items read it for every item): the same
// transaction, trace, result and failure report.
QString DadoPorChave(TdmGlobal& dm, const QString& expressao, const QString& tabela, const QString& condicao,
                     const QString& chave, const QString& valor)
{
    // This text serves the trace and the failure report only; the statement that runs is built
    // further down with a parameter. `condicao` and `chave` therefore have to name the same
    // column, or the log would show a different query from the one executed.
    const QString literal = " Select " + expressao + "  from " + tabela + "\n" + condicao + StrToSQL(valor);
    if (bGravaLog)
        Log("[CarregaDado]", literal);
    QString resultado;
    try {
        db::Transaction* tr = &dm.IBTransaction1;
        // Inside a unit of work the read goes through the main transaction, so it sees what the
        // unit wrote and has not yet confirmed. Outside one it uses the read transaction and
        // restarts its idle timer.
        if (!dm.EmUnidade()) {
            tr = &dm.TransSel;
            dm.TransSelIdleTimer.start();
        }
        // The value is not part of the text, so one prepared statement answers every key.
        // Expression, table and column do go into the text and must come from the code, not from
        // typed data.
        db::Query& q =
            dm::ComandoDoModulo(dm, "select " + expressao + " from " + tabela + " where " + chave + " = :CHAVE", *tr);
        q.ParamByName("CHAVE").SetAsString(valor);
        q.Open();
        // No row leaves the result empty, the same answer as an empty column.
        if (!q.IsEmpty() && q.FieldCount() > 0)
            resultado = q.Fields(0).AsString();
        // The statement is shared by later calls, so its cursor is closed here before another key
        // is bound.
        q.Close();
    } catch (const std::exception& e) {
        // The failure is reported with the literal text. If the handler returns, the caller gets
        // an empty string and cannot tell a failed read from a missing row.
        TratarExcecaoBanco("CarregaDado", e, literal);
        resultado.clear();
    }
    if (bGravaLog)
        Log("[CarregaDado]", "Resultado:" + resultado);
    return resultado;
}

// DIA__INICIAL as a whole number of days; "030" is 30 days, not a cash text; nullopt when not a number.
std::optional<int> DiasIniciais(const QString& texto)
{
    // "030" gives 30 and " 0 " gives 0, while "" and "30/60" give no value. Callers rely on that
    // difference: 0 means cash, no value means nothing is known about the term.
    bool ok = false;
    const int d = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(d) : std::nullopt;
}

QString TextoPedido(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Detaches a handler for a while and puts it back whatever happens.
template <class F> class Desliga {
public:
    // The handler is copied before the original is cleared. The guard keeps a reference to the
    // handler, so the field or dataset that owns it must live longer than the guard.
    explicit Desliga(F& f) : f_(f), guardado_(f) { f_ = nullptr; }
    // Also runs when an exception leaves the block, so a failed save does not leave the dataset
    // without its checks.
    ~Desliga() { f_ = guardado_; }
    // A copy would put the handler back a second time, possibly over one set in the meantime.
    Desliga(const Desliga&) = delete;
    Desliga& operator=(const Desliga&) = delete;
private:
    F& f_;
    F guardado_;
};

using FieldEvento = std::function<void(db::Field&)>;

} // namespace

// ---------------------------------------------------------------- lookups
QString TdmVendas::TipoOperacao(const QString& operacao)
{
    // A blank operation is answered without a query and leaves a trace line.
    if (operacao.trimmed().isEmpty()) {
        Log("[TdmGlobal.TipoOperacao]", "Operação não informada");
        return {};
    }
    // The column name in front of the code keeps this key apart from the one in RamoCliente:
    // operation "10" and customer "10" do not share an entry.
    return LidoNoLaco("TIPO_OP\n" + operacao, [&] {
               return QVariant(DadoPorChave(dm_, "tipo_op as TP", "afvc0901", "    where cod_op = ", "cod_op", operacao));
           }).toString();
}

bool TdmVendas::TipoOperacaoEntrada(const QString& operacao)
{
    // The same four kinds select the entry documents in RetornaMenorTabelaVencimento, so a change
    // here has to be made there too. A blank operation has no kind and answers false.
    return QStringList{"0", "5", "A", "D"}.contains(TipoOperacao(operacao).trimmed().toUpper());
}

QString TdmVendas::TipoPagamentoCliente(const QString& cliente)
{
    // Put in upper case because VendaPrazoClienteOperacaoTabela compares it with "V" and "C".
    return dm_.CarregaDado("TIPO_PAGAMENTO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)).toUpper();
}

QString TdmVendas::RamoCliente(const QString& cliente)
{
    return LidoNoLaco("RAMO\n" + cliente, [&] {
               return QVariant(DadoPorChave(dm_, "RAMO", "AUGC0301", " where CODIGO_CLIENTE = ", "CODIGO_CLIENTE", cliente));
           }).toString();
}

bool TdmVendas::ClienteValido(const QString& cliente)
{
    return dm_.CarregaNumeroInteiro("count(*)", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)) > 0;
}

bool TdmVendas::TabelaVencimentoValida(const QString& tabela)
{
    // A blank code counts as no table and costs no query. quVendaTABELA_VENCIMENTOChange depends
    // on this to skip the re-pricing when the table is cleared.
    if (tabela.trimmed().isEmpty())
        return false;
    return dm_.CarregaNumeroInteiro("count(*)", "AFVT0101", " where CODIGO = " + StrToSQL(tabela)) > 0;
}

// ---------------------------------------------------------------- credit tables
bool TdmVendas::VendaPrazoTabela(const QString& tabela)
{
    // Tells whether the table sells on credit; a table that does not exist answers false.
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quVendaPrazoTabela");
    vendas::Abre(q, "select QUANTAS_VEZES, DIA__INICIAL from AFVT0101 where CODIGO = ?", {tabela});
    if (q.IsEmpty())
        return false;
    // Either more than one instalment or a first due date later than one day is enough. One
    // instalment at "030" is credit, one at "0" or "1" is not, and a first day that is not a
    // number counts as 0.
    return q.FieldByName("QUANTAS_VEZES").AsString().trimmed().toInt() > 1 ||
           DiasIniciais(q.FieldByName("DIA__INICIAL").AsString()).value_or(0) > 1;
}

bool TdmVendas::VendaPrazoClienteOperacaoTabela(const QString& cliente, const QString& operacao,
                                                const QString& tabela)
{
    // True means the sale must be refused: a customer of payment type V or C buying on credit. The
    // customer is tested first, so for the others neither the operation nor the table is read.
    const QString pagamento = TipoPagamentoCliente(cliente);
    if (pagamento != "V" && pagamento != "C")
        return false;
    const QString tipo = TipoOperacao(operacao).trimmed();
    // Kind 2 is credit whatever the table says; kind 4 is credit only if the table is. The other
    // kinds pass.
    return tipo == "2" || (tipo == "4" && VendaPrazoTabela(tabela));
}

// ---------------------------------------------------------------- value limits
void TdmVendas::PVValidaTabelaVencimento(const QString& tabela, double valor)
{
    TraceScope t("[TdmGlobal.PVValidaTabelaVencimento]");
    // An order still without value is not measured against the limits; otherwise any minimum would
    // refuse it.
    if (valor == 0) {
        t("Saiu do procedimento pois o valor é zerado");
        return;
    }
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quValidaTabela");
    vendas::Abre(q, "select VALOR_MINIMO, TVVALORMAXIMO from AFVT0101 where CODIGO = ?", {tabela});
    // A limit of 0 means no limit, and a missing table gives 0 for both, so nothing is refused for
    // it.
    const double minimo = q.IsEmpty() ? 0 : q.FieldByName("VALOR_MINIMO").AsFloat();
    const double maximo = q.IsEmpty() ? 0 : q.FieldByName("TVVALORMAXIMO").AsFloat();
    // Both limits are inclusive: with 100 and 500, a value of 100 or 500 passes, while 99.99 and
    // 500.01 are refused.
    if ((minimo > 0 && valor < minimo) || (maximo > 0 && valor > maximo))
        MostraAviso(QStringLiteral("Não é possivel efetuar a venda com a tabela de vencimento selecionada!") +
                        "\nValor Mínimo: " + vendas::TextoMoeda(minimo) + "\nValor Máximo: " +
                        vendas::TextoMoeda(maximo) + "\nValor Atual: " + vendas::TextoMoeda(valor),
                    true);
}

// ---------------------------------------------------------------- operation kind against the table
void TdmVendas::PVValidacaoOperacaoTabela()
{
    // Compares the operation's kind with the terms of the order's table. Option PVVENDAOPTV picks
    // which of the first two rules applies, S or V; the last rule does not depend on it.
    TraceScope t("[TdmGlobal.PVValidacaoOperacaoTabela]");
    const QString opcao = Opcao("PVVENDAOPTV").toUpper();
    const QString tabela = quVenda.FieldByName("TABELA_VENCIMENTO").AsString().trimmed();
    const QString tipo = TipoOperacao(quVenda.FieldByName("OPERACAO").AsString()).trimmed();
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quOperacaoTabela");
    vendas::Abre(q, "select QUANTAS_VEZES, DIA__INICIAL from AFVT0101 where CODIGO = ?", {tabela});
    // Needs both a typed code and a row found; without them the number of instalments is 0 and the
    // days have no value, so the rules of both options are skipped.
    const bool temTabela = !tabela.isEmpty() && !q.IsEmpty();
    const int vezes = temTabela ? q.FieldByName("QUANTAS_VEZES").AsString().trimmed().toInt() : 0;
    // the first days as a whole number: 0 is a cash table ("030" is 30 days)
    const std::optional<int> dias = temTabela ? DiasIniciais(q.FieldByName("DIA__INICIAL").AsString()) : std::nullopt;
    // Days that are not a number are neither cash nor credit: this is false, and the credit tests
    // below also ask for a value.
    const bool aVista = dias.has_value() && *dias == 0;
    if (opcao == "S" && tipo == "1" && temTabela) {
        // Under S, both conditions have to hold: 3 instalments starting at 30 days are refused,
        // while 1 instalment at 30 days or 3 starting at 0 pass.
        if (vezes != 1 && dias.has_value() && !aVista)
            MostraAviso(QStringLiteral("Não é possível vender à prazo para esse cliente."), true);
    } else if (opcao == "V" && temTabela) {
        // Under V the number of instalments does not count: kind 1 is refused as soon as the first
        // day is not 0, even with a single instalment.
        if (tipo == "1" && dias.has_value() && !aVista)
            MostraAviso(QStringLiteral("Não é possível vender à prazo com essa operação."), true);
        // The reverse case: kinds 2, 4 and 7 are refused on a table of one instalment at 0 days.
        // Two instalments starting at 0 are accepted.
        if ((tipo == "2" || tipo == "4" || tipo == "7") && vezes == 1 && aVista)
            MostraAviso(QStringLiteral("Não é possível vender à vista com essa operação."), true);
    }
    // Applies whatever the option says. A customer of type 3 may buy only with kind 1, one
    // instalment and 0 days; an order without a table has 0 instalments and is refused as well.
    // The number is tested first, so the customer is read only where the rule exists.
    if (NumeroCliente() == 10 &&
        dm_.CarregaDado("TIPO_CLIENTE", "AUGC0301",
                        " where CODIGO_CLIENTE = " + StrToSQL(quVenda.FieldByName("CODIGO_CLIENTE").AsString())) == "3" &&
        !(tipo == "1" && vezes == 1 && aVista))
        MostraAviso(QStringLiteral("Não é possível vender à prazo para um cliente bloqueado."), true);
}

// ---------------------------------------------------------------- check against the latest purchase
void TdmVendas::RetornaMenorTabelaVencimento()
{
    TraceScope t("[TdmGlobal.RetornaMenorTabelaVencimento]");
    // Without items there is no purchase to compare with, and the order's table is left as it is.
    if (!quVendaItem.Active() || quVendaItem.IsEmpty())
        return;
    std::optional<int> menor;
    // The loop moves the items' cursor, so the position is kept and put back afterwards.
    const db::Bookmark marca = quVendaItem.GetBookmark();
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quMenorTabela");
    for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
        // Takes the newest entry document of the product. The table is an outer join on purpose:
        // if that document has no table, its days come back empty and the item is left out,
        // instead of an older document answering in its place.
        vendas::Abre(q,
                     "select first 1 tab.DIA__INICIAL from ACEM1401 doc "
                     "join ACEM14IT it on it.DOCUMENTO = doc.DOCUMENTO and it.COD_CLI = doc.COD_CLI "
                     "and it.SERIE = doc.SERIE_DOC and it.COD_OP = doc.OPERACAO_DOC and it.MELOCAL = doc.LOCAL_DOC "
                     "join AFVC0901 ope on ope.COD_OP = doc.OPERACAO_DOC "
                     "left join AFVT0101 tab on tab.CODIGO = doc.TAB_VENC "
                     "where doc.SERIE_DOC = '1' and ope.TIPO_OP in ('5', 'A', '0', 'D') and it.CODIGOPRODUTO = ? "
                     "order by doc.DATA desc",
                     {quVendaItem.FieldByName("CODIGO").AsString()});
        if (q.IsEmpty())
            continue;
        // Keeps the smallest first day among the items: 45, 30 and 60 leave 30. Items whose days
        // are not a number do not take part.
        if (const std::optional<int> d = DiasIniciais(q.Fields(0).AsString()); d && (!menor || *d < *menor))
            menor = d;
    }
    if (quVendaItem.BookmarkValid(marca))
        quVendaItem.GotoBookmark(marca);
    // Read from the table in the order's header, not from the items. With 30 as the smallest, an
    // order at 28 days leaves without a question, while 30 or 45 days ask.
    const std::optional<int> doPedido =
        DiasIniciais(TextoPedido(Valor(dm_, "select DIA__INICIAL from AFVT0101 where CODIGO = ?",
                                 {quVenda.FieldByName("TABELA_VENCIMENTO").AsString()})));
    // asked when the order's first days are not below the smallest of the entry documents (as whole numbers)
    if (!doPedido || !menor || *doPedido < *menor)
        return;
    // Whatever is answered other than "Sim" clears the order's table, so the user has to choose
    // another.
    if (MostraPergunta("Tabela de vencimento escolhida é menor que o vencimento da nota de entrada.\n"
                       "Deseja liberar a venda com tabela menor?",
                       {"Sim", "Não"}) != "Sim") {
        quVenda.FieldByName("TABELA_VENCIMENTO").SetAsString({});
        return;
    }
    // The password is asked only if the option holds one; without it, "Sim" is enough. A failed
    // check clears the table just as a refusal does.
    const QString senha = Opcao("SENHACLIENTELIBERA");
    if (!senha.isEmpty() && !VerificaValidadeSenha(senha, QStringLiteral("Senha de Liberação de Venda")))
        quVenda.FieldByName("TABELA_VENCIMENTO").SetAsString({});
}

// ---------------------------------------------------------------- instalment days
QString TdmVendas::RetornaDiasVencimento(const QString& documento, const QString& cliente, const QString& filial,
                                         const QString& tabela)
{
    db::Query tab(&dm_.Database1, &dm_.IBTransaction1, "quDiasTabela");
    vendas::Abre(tab, "select DESCRICAO, TVMOSTRADESCRICAO from AFVT0101 where CODIGO = ?", {tabela});
    const QString descricao = tab.IsEmpty() ? QString() : tab.FieldByName("DESCRICAO").AsString();
    // The table can ask for its own description to be shown, and then the instalments are not read
    // at all.
    if (!tab.IsEmpty() && tab.FieldByName("TVMOSTRADESCRICAO").AsString().trimmed().toUpper() == "S")
        return descricao;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quDiasVencimento");
    // Ordered by due date, so the days come out in rising order when the emission date is the
    // same.
    vendas::Abre(q,
                 "select DATA_EMISSAO, DATA_VENCIMENTO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                 "CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? order by DATA_VENCIMENTO",
                 {documento, cliente, filial});
    QString texto;
    int parcelas = 0;
    qint64 ultimo = -1;
    for (q.First(); !q.Eof(); q.Next()) {
        // Counted between calendar dates with the time of day dropped, so a due date at midnight
        // does not lose a day against an emission in the afternoon.
        ultimo = q.FieldByName("DATA_EMISSAO").AsDateTime().date().daysTo(
            q.FieldByName("DATA_VENCIMENTO").AsDateTime().date());
        // Each number brings its own comma in front; the first one is removed when the text is
        // returned.
        texto += "," + QString::number(ultimo);
        ++parcelas;
    }
    // No instalment, or a single one due on the day of emission, shows the table's description.
    // `ultimo` is looked at only when there is exactly one instalment, so its starting value of -1
    // never shows.
    if (parcelas == 0 || (parcelas == 1 && ultimo == 0))
        return descricao;
    // Days 30 and 60 are collected as ",30,60" and returned as " 30,60 Dias", with the space in
    // front.
    return " " + texto.mid(1) + " Dias";
}

// ---------------------------------------------------------------- re-pricing by the table
void TdmVendas::AtualizaVendaItemPrecoTabelaVencimento(const QString& numero, const QString& tabela)
{
    TraceScope t("[TdmGlobal.AtualizaVendaItemPrecoTabelaVencimento]");
    // The steps below read the header and write the items of the open datasets, so the order asked
    // for has to be the one loaded.
    if (!quVenda.Active() || quVenda.IsEmpty() || quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero)
        CarregaPedidoVenda(numero);
    double acrescimo = 0, desconto = 0;
    dm_.Carrega2Numero("ACRESCIMO", "DESCONTO", "AFVT0101", " where CODIGO = " + StrToSQL(tabela), nullptr, acrescimo,
                       desconto);
    const QString modo = Opcao("PVDESCACRESCTV").toUpper();
    bool reprecificar;
    // T re-prices without asking. Otherwise a table with a percentage always asks, even under S or
    // E. Those two only decide for a table with no percentage, where the items go back to the
    // product's price.
    if (modo == "T")
        reprecificar = true;
    else if (acrescimo > 0 || desconto > 0)
        reprecificar = MostraPergunta("Deseja calcular valores dos produtos com percentuais de acréscimo e/ou desconto da tabela de vencimento?",
                                      {"Sim", "Não"}) == "Sim";
    else
        reprecificar = modo == "S" || modo == "E";
    if (!reprecificar || !quVendaItem.Active())
        return;
    const QString atPreco = Opcao("AT_PRECO_VENDA").toUpper();
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();
    db::Query prod(&dm_.Database1, &dm_.IBTransaction1, "quProdutoTabela");
    for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
        quVendaItem.Edit();
        // Starts again from the product's price and not from the item's current value, so changing
        // the table twice does not pile one percentage on another.
        vendas::Abre(prod, "select PCO_VENDA, PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = ?",
                     {quVendaItem.FieldByName("CODIGO").AsString().toUpper()});
        const QString colunaPreco = quVenda.FieldByName("BAIXA").AsString() == "T" ? "PCO_VDA_ANTERIOR" : "PCO_VENDA";
        // BAIXA "T" takes the previous price of the product. A product that is not found gives 0.
        double v = prod.IsEmpty() ? 0 : prod.FieldByName(colunaPreco).AsFloat();
        if (Opcao("PVDESCONTOPRCL") == "0" || atPreco == "V" || atPreco == "R") {
            // Receives the price before the customer's price range and before the table's
            // percentages.
            quVendaItem.FieldByName("VEITVALORORIGINAL").SetAsFloat(v);
            const QString faixa = dm_.CarregaDado("PXCODIGO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente));
            if (!faixa.trimmed().isEmpty()) {
                // The price range replaces the product's price only when it holds a value above 0
                // for this product; otherwise the product's price stands.
                double pf = dm_.CarregaNumero("PDVALOR", "ACEC11PD",
                                              " where PXCODIGO = " + StrToSQL(faixa) + " and PRCODIGO = " +
                                                  StrToSQL(quVendaItem.FieldByName("CODIGO").AsString()));
                if (pf > 0) {
                    const double clDesconto =
                        dm_.CarregaNumero("CLDESCONTO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente));
                    // Since "7" is neither V nor R, this is reached only when PVDESCONTOPRCL is
                    // "0". A customer discount of 10 on a range price of 50 gives 45.
                    if (atPreco == "7" && clDesconto != 0)
                        pf = Trunc2Casas((1 - clDesconto / 100) * pf);
                    v = pf;
                }
            }
        }
        // With "A" the prices keep all their decimals; otherwise they pass through Trunc2Casas
        // after each percentage, not once at the end.
        const bool arredonda = Opcao("PVPCOANTERIOR").toUpper() != "A";
        // The increase comes first and the discount is taken from the increased price: 100 with 10
        // and 5 percent becomes 110 and then 104.50, not 105.
        if (acrescimo > 0) {
            v = v * (acrescimo / 100 + 1);
            if (arredonda)
                v = Trunc2Casas(v);
        }
        if (desconto > 0) {
            v = v * (1 - desconto / 100);
            if (arredonda)
                v = Trunc2Casas(v);
        }
        quVendaItem.FieldByName("VALOR").SetAsFloat(v);
        // Called after VALOR is set and before the item's total is computed, so the total takes in
        // whatever it changes.
        if (atPreco == "G")
            PVItemCalculaPrecoVendaParametroG(quVendaItem.FieldByName("CODIGO").AsString());
        {
            // Both handlers are off only while the item's total is computed, so a write to either
            // field there does not start their own recalculation.
            Desliga<FieldEvento> total(quVendaItem.FieldByName("TOTAL_UNIT").OnChange);
            Desliga<FieldEvento> valorDesconto(quVendaItem.FieldByName("VEITVALORDESCONTO").OnChange);
            CalculaValorTotalItemCorrente();
        }
        // The item is saved without its BeforePost checks. The guard ends with each turn of the
        // loop, so the handler is back before the next item is edited.
        Desliga<db::DataSet::Event> antes(quVendaItem.BeforePost);
        quVendaItem.Post();
    }
    // The header is totalled once, after the last item, instead of once for each.
    PedidoVendaAtualizarTotalizador();
}

// ---------------------------------------------------------------- change of the order's table
void TdmVendas::quVendaTABELA_VENCIMENTOChange(db::Field& campo)
{
    // Runs the consequences of a new table in a fixed order: prices, operation, credit check,
    // copied fields, discount cap and, last, the blocked customer. Later steps read what earlier
    // ones wrote, so they can't be swapped freely.
    TraceScope t("[TdmGlobal.quVendaTABELA_VENCIMENTOChange]");
    const QString tabela = campo.AsString();
    const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();
    const bool temItens = quVendaItem.Active() && !quVendaItem.IsEmpty();
    // An unknown or cleared table does not touch the prices.
    if (temItens && TabelaVencimentoValida(tabela))
        AtualizaVendaItemPrecoTabelaVencimento(numero, tabela);
    const QString operacaoTabela = Opcao("PVOPERACAOTABELA").toUpper();
    if ((operacaoTabela == "S" &&
         dm_.CarregaDado("NATUREZA_OPERACAO", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)).trimmed().isEmpty()) ||
        operacaoTabela == "I") {
        const QString op = dm_.CarregaDado("OFCODIGO", "AFVT0101", " where CODIGO = " + StrToSQL(tabela));
        if (!op.trimmed().isEmpty()) {
            // The operation is set without its change event, so its consequences do not run in the
            // middle of this one. A table without an operation leaves the order's as it was.
            Desliga<FieldEvento> mudanca(quVenda.FieldByName("OPERACAO").OnChange);
            quVenda.FieldByName("OPERACAO").SetAsString(op);
        }
    }
    // Has to come after the step above, because it judges the operation the order has now, which
    // may have just come from the table.
    if (VendaPrazoClienteOperacaoTabela(cliente, quVenda.FieldByName("OPERACAO").AsString(), tabela))
        MostraErro("Não permitida vendas à prazo para este cliente. Cliente cadastrado com tipo de pagamento à Vista ou Cheque.");
    if (!tabela.isEmpty()) {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quTabelaPedido");
        vendas::Abre(q, "select OBSERVACAO_DA_TABELA, TVCUSTOFINANCEIRO from AFVT0101 where CODIGO = ?", {tabela});
        if (!q.IsEmpty()) {
            // Copied as a variant, so an empty remark in the table stays null in the order.
            quVenda.FieldByName("OBSERVACAO_DA_TABELA").SetValue(q.FieldByName("OBSERVACAO_DA_TABELA").AsVariant());
            quVenda.FieldByName("VEVALORCUSTOFINANCEIROPERC").SetAsFloat(q.FieldByName("TVCUSTOFINANCEIRO").AsFloat());
        }
    }
    if (Opcao("PRGRUPODESCONTO").toUpper() == "T" && !numero.isEmpty())
        LimitaDescontoItensTabela(numero, tabela);
    const QString tipoCliente =
        dm_.CarregaDado("TIPO_CLIENTE", "AUGC0301", " where CODIGO_CLIENTE = " + StrToSQL(cliente)).trimmed().toUpper();
    if (Opcao("CLDEFAULT").toUpper() == "T" && QStringList{"7", "3", "6", "X"}.contains(tipoCliente)) {
        // The cash table is recognised by one instalment and by its description; when several
        // match, the lowest code is taken. Any other table is refused for these customers, even if
        // its terms are cash.
        const QString aVista = dm_.CarregaDado(
            "first 1 CODIGO", "AFVT0101", " where QUANTAS_VEZES = 1 and upper(DESCRICAO) like '%A VISTA%' order by CODIGO");
        if (tabela != aVista) {
            // Putting the old value back would otherwise enter this same method again.
            Desliga<FieldEvento> mudanca(campo.OnChange);
            const QVariant anterior = campo.OldValue();
            // Done before the message, so the field is already restored however the message ends.
            campo.SetValue(anterior);
            MostraAviso(QStringLiteral("Cliente com bloqueio e Tabela não é de Venda à Vista. Não é possível realizar venda, verifique o cadastro de clientes. "),
                        true);
        }
    }
}

// The table's discount caps the items: each capped item's total and the header's totals are recomputed, in the
// order's own transaction (committed with the order).
void TdmVendas::LimitaDescontoItensTabela(const QString& numero, const QString& tabela)
{
    // A table with a discount of 0 brings every positive discount down to 0.
    const double maximo = dm_.CarregaNumero("DESCONTO", "AFVT0101", " where CODIGO = " + StrToSQL(tabela));
    if (!quVendaItem.Active())
        return;
    bool alterou = false;
    for (quVendaItem.First(); !quVendaItem.Eof(); quVendaItem.Next()) {
        // With a limit of 5, an item at 8 goes to 5, while items at 5 or 3 are not even opened for
        // editing.
        if (quVendaItem.FieldByName("DESCONTO").AsFloat() <= maximo)
            continue;
        quVendaItem.Edit();
        quVendaItem.FieldByName("DESCONTO").SetAsFloat(maximo);
        // The total has to follow the new discount before the item is saved, because the save
        // below runs without the BeforePost handler.
        CalculaValorTotalItemCorrente();
        Desliga<db::DataSet::Event> antes(quVendaItem.BeforePost);
        quVendaItem.Post();
        alterou = true;
    }
    // Leaves the cursor on the first item, whether or not something was capped.
    quVendaItem.First();
    // With nothing capped, the header's totals stay valid and the user gets no message.
    if (!alterou)
        return;
    PedidoVendaAtualizarTotalizador();
    Log("[TdmGlobal.quVendaTABELA_VENCIMENTOChange]", "Desconto limitado nos itens do pedido " + numero);
    MostraAviso(QStringLiteral("Os itens com desconto maior que o permitido pela tabela de vencimento foram alterados! Pressione qualquer tecla para continuar."));
}

// ---------------------------------------------------------------- instalment simulation
void TdmVendas::PVSimularParcelamento(bool automatico) { PVSimularParcelamento(automatico, quVenda, "AVEC8501"); }

// Works on whichever header it is given, with `tabelaDocumento` naming the table that header is
// saved in. The name goes into the statement's text, so it must come from the code.
void TdmVendas::PVSimularParcelamento(bool automatico, db::DataSet& cabecalho, const QString& tabelaDocumento)
{
    TraceScope t("[TdmGlobal.PVSimularParcelamento]");
    const QString numero = cabecalho.FieldByName("NUMERO_PEDIDO").AsString();
    // The "S" keeps the simulated instalments apart from those of a real document.
    // PVVerificaSimulacaoDiferenteCR builds the same number to find them again.
    const QString documento = "S" + PVRetornaNumeroSimulacao(numero);
    const QString cliente = cabecalho.FieldByName("CODIGO_CLIENTE").AsString();
    const QString filial = cabecalho.FieldByName("VELOCAL").AsString();
    const QString tabela = cabecalho.FieldByName("TABELA_VENCIMENTO").AsString();
    const double total = cabecalho.FieldByName("VALOR_TOTAL").AsFloat();
    bool simulou = false;
    try {
        bool parar = false;
        // Only an automatic call may skip the work; one started by hand always simulates again.
        if (automatico) {
            if (total == 0 || tabela.trimmed().isEmpty()) {
                t("saiu do procedimento pois valor_total = 0 ou não ou informada a tabela de vencimento");
                // Already simulated means that instalments exist and that the table saved in the
                // database equals the one in the open header. A table changed on screen but not
                // yet saved differs, and the simulation is redone.
                parar = true;
            } else if (Valor(dm_, "select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and "
                                  "CODIGO_FILIAL = ?",
                             {documento, cliente, filial}).toInt() > 0 &&
                       TextoPedido(Valor(dm_, "select first 1 TABELA_VENCIMENTO from " + tabelaDocumento + " where NUMERO_PEDIDO = ?", {numero})) ==
                           tabela) {
                t("saiu do procedimento pois pois já simulou e não trocou a tabela de vencimento");
                parar = true;
            }
        }
        if (!parar) {
            // The same total goes in as the value to split and as the document's total, and the
            // document date is today at midnight. The instalments are marked as a forecast and may
            // overwrite those of an earlier simulation.
            ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(ArgumentosDesdobra{
                .valor = total,
                .tabela = tabela,
                .documento = documento,
                .cliente = cliente,
                .representante = cabecalho.FieldByName("CODIGO_VENDEDOR").AsString(),
                .banco = cabecalho.FieldByName("BCCODIGO").AsString(),
                .dataDocumento = QDateTime(QDate::currentDate(), QTime(0, 0)),
                .perguntar = true,
                .operacaoDocumento = cabecalho.FieldByName("OPERACAO").AsString(),
                .totalDocumento = total,
                .serie = QStringLiteral("F"),
                .filial = filial,
                .operacao = cabecalho.FieldByName("OPERACAO").AsString(),
                .usarCreditos = cabecalho.FieldByName("VECREDITO").AsString() == "S",
                .sobrescrever = true,
                .previsao = true,
                .pedido = numero});
            simulou = true;
        }
    } catch (const std::exception& e) {
        // the kept simulation is marked (or removed) whatever happened to the instalments
        FinalizaSimulacao(documento, cliente, filial, tabela, cabecalho);
        // The closing step has run by now; the original error then goes on to the caller
        // unchanged.
        throw;
    }
    // Also reached when the automatic call skipped the split, so the rows already there go through
    // the same marking or removal.
    FinalizaSimulacao(documento, cliente, filial, tabela, cabecalho);
    // The instalments are loaded for display only after an automatic call that really simulated.
    if (simulou && automatico) {
        t("bAutomatico então vai carregar parcelas");
        TdmFinanceiro* financeiro = dmFinanceiro();
        // The pointer is used right after this, so the call must not return.
        if (!financeiro)
            RotinaNaoDisponivel("CarregaParcelasReceber");
        financeiro->CarregaParcelasReceber(cliente, documento,
                                           filial.trimmed().isEmpty() ? QString()
                                                                      : " and Rec.CODIGO_FILIAL = " + StrToSQL(filial));
    }
}

void TdmVendas::FinalizaSimulacao(const QString& documento, const QString& cliente, const QString& filial,
                                  const QString& tabela, db::DataSet& cabecalho)
{
    const QString opcao = Opcao("CRSALVASIMULA").toUpper();
    const QVariantList chave{documento, cliente, filial};
    // S, I, R and V keep the simulation; for any other setting, blank included, its instalments
    // are deleted.
    if (!QStringList{"S", "I", "R", "V"}.contains(opcao)) {
        vendas::Executa(dm_, "delete from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ?",
                        chave);
    } else {
        // Rows of type CR are not marked. The coalesce matters: in SQL a null compared with 'CR'
        // is not true, and rows without a type would be missed.
        vendas::Executa(dm_,
                        "update ACRC5001 set SITUACAO_DOCUMENTO = 'V' where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? "
                        "and CODIGO_FILIAL = ? and coalesce(TIPO_DOCUMENTO, '') <> 'CR'",
                        chave);
        if (Opcao("NFOBSPGTO").toUpper() == "S" && cabecalho.Active() && !cabecalho.IsEmpty()) {
            // Read after the marking and only when the instalments are kept, since the text is
            // made from their due dates.
            const QString dias = RetornaDiasVencimento(documento, cliente, filial, tabela);
            // The header is saved here without its BeforePost and AfterPost handlers, so writing
            // this one text does not run the order's full save.
            Desliga<db::DataSet::Event> antes(cabecalho.BeforePost);
            Desliga<db::DataSet::Event> depois(cabecalho.AfterPost);
            // A header already being edited stays in that state, and the Post below then saves the
            // user's pending changes along with the text.
            if (cabecalho.State() == db::DataSetState::dsBrowse)
                cabecalho.Edit();
            cabecalho.FieldByName("VEOBSERVACAOPAGAMENTO").SetAsString(dias);
            cabecalho.Post();
        }
    }
    dm_.ConfirmaRetendo();
    // The split may have left quTabVenc narrowed to one table; this lists them all again.
    CarregaTabelaVencimento({});
}

// Checks the order as it is saved in the database, while the header handed on for a new simulation
// is the open quVenda. An order that is not found is left alone.
void TdmVendas::PVVerificaSimulacaoDiferenteCR(const QString& numero)
{
    db::Query ped(&dm_.Database1, &dm_.IBTransaction1, "quSimulacaoPedido");
    vendas::Abre(ped, "select CODIGO_CLIENTE, VELOCAL, VALOR_TOTAL, TABELA_VENCIMENTO from AVEC8501 where NUMERO_PEDIDO = ?",
                 {numero});
    if (ped.IsEmpty())
        return;
    PVVerificaSimulacaoDiferenteCR(numero, ped.FieldByName("CODIGO_CLIENTE").AsString(), ped.FieldByName("VELOCAL").AsString(),
                                   ped.FieldByName("VALOR_TOTAL").AsFloat(), ped.FieldByName("TABELA_VENCIMENTO").AsString(),
                                   quVenda, "AVEC8501");
}

void TdmVendas::PVVerificaSimulacaoDiferenteCR(const QString& numero, const QString& cliente, const QString& filial,
                                               double total, const QString& tabela, db::DataSet& cabecalho,
                                               const QString& tabelaDocumento)
{
    TraceScope t("[TdmGlobal.PVVerificaSimulacaoDiferenteCR]");
    const QString documento = "S" + PVRetornaNumeroSimulacao(numero);
    const QVariantList chave{documento, cliente, filial};
    db::Query sim(&dm_.Database1, &dm_.IBTransaction1, "quSimulacaoParcelas");
    // Leaves out the CR rows, the same ones FinalizaSimulacao does not mark, so the sum covers the
    // simulated instalments alone.
    vendas::Abre(sim,
                 "select VALOR_DOCUMENTO, TVCODIGO, DATA_EMISSAO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                 "CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? and coalesce(TIPO_DOCUMENTO, '') <> 'CR' order by SEQUENCIA",
                 chave);
    double soma = 0;
    // Table and emission are taken from the first instalment, before the loop below moves past it.
    const QString tv = sim.IsEmpty() ? QString() : sim.FieldByName("TVCODIGO").AsString();
    const QDate emissao = sim.IsEmpty() ? QDate() : sim.FieldByName("DATA_EMISSAO").AsDateTime().date();
    for (sim.First(); !sim.Eof(); sim.Next())
        soma += sim.FieldByName("VALOR_DOCUMENTO").AsFloat();
    const QString opcao = Opcao("CRSALVASIMULA").toUpper();
    // R and V redo a simulation that no longer matches; the other settings stop the operation
    // instead.
    const bool refaz = opcao == "R" || opcao == "V";
    // A sum of 0 means there is no simulation, and nothing is compared. Both values are cut to two
    // decimals first, so the small residue of adding instalments does not count, while 100.00
    // against 99.99 does. The table is compared too, except where NumeroCliente is 41.
    if (soma > 0 && (Corta2Casas(total) != Corta2Casas(soma) ||
                     (NumeroCliente() != 41 && tabela != tv))) {
        // The steps after this delete the simulation, so the message with `true` is relied on not
        // to come back.
        if (!refaz)
            MostraAviso(QStringLiteral("Valor das parcelas simuladas difere do total do pedido! Operação abortada."),
                        true);
        MostraAviso(QStringLiteral("O valor de simulação do parcelamento difere do total do pedido. O parcelamento será realizado novamente. "));
        // Takes out all the rows of the simulation, CR ones included, and confirms that before the
        // new split is made.
        vendas::Executa(dm_, "delete from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CODIGO_FILIAL = ?",
                        chave);
        dm_.ConfirmaRetendo();
        // Passing false makes it simulate without the tests of the automatic call and without
        // loading the instalments for display.
        PVSimularParcelamento(false, cabecalho, tabelaDocumento);
        return;
    }
    // Asked only where the simulation is kept as it is: one made yesterday is refused today even
    // if the values match. Under R and V an old date alone is accepted.
    if (soma > 0 && !refaz && emissao != QDate::currentDate())
        MostraAviso(QStringLiteral("Data de Emissão das parcelas simuladas difere da Data Atual! Operação abortada."),
                    true);
}

// Turns the simulated instalments into those of the real document by renaming them. Every
// statement finds them by the simulation's number, so the renaming has to come after those that
// still need it.
void TdmVendas::CRVerificaAproveitamentoSimulacao(const QString& simulacao, const QString& documento,
                                                  const QString& cliente, const QString& operacao,
                                                  const QString& filial, const QString& serie)
{
    TraceScope t("[TdmGlobal.CRVerificaAproveitamentoSimulacao]");
    const QString where = " where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?";
    // Kept before the update below replaces it with today's date; the question at the end shows
    // the simulation's date.
    const QDateTime emissao =
        Valor(dm_, "select first 1 DATA_EMISSAO from ACRC5001" + where, {simulacao, cliente}).toDateTime();
    // Removes only the mark FinalizaSimulacao set; rows in another situation keep theirs.
    vendas::Executa(dm_, "update ACRC5001 set SITUACAO_DOCUMENTO = null" + where + " and SITUACAO_DOCUMENTO = 'V'",
                    {simulacao, cliente});
    // The values follow the order of the question marks, those being set first and then the two of
    // the condition. After this the old number finds nothing in ACRC5001.
    vendas::Executa(dm_, "update ACRC5001 set DATA_EMISSAO = ?, CRSERIE = ?, OFCODIGO = ?, NUMERO_DOCUMENTO = ?" + where,
                    {QDate::currentDate(), serie, operacao, documento, simulacao, cliente});
    // The linked rows in ACXC94XP carry the document number too and would stay tied to the
    // simulation without this.
    vendas::Executa(dm_,
                    "update ACXC94XP set XPDOCUMENTO = ? where XPDOCUMENTO = ? and XPEMITENTE = ? and XPLOCAL = ? and "
                    "XPID = 'R'",
                    {documento, simulacao, cliente, filial});
    // Confirmed before the question, so the conversion stands whatever the user answers and no
    // change waits on an open dialog.
    dm_.ConfirmaRetendo();
    if (MostraPergunta("Parcelamento carregado da simulação efetuada no pedido de venda! \nDocumento: " + documento +
                           "\nEmissão: " + emissao.date().toString("dd/MM/yyyy") + "\nDeseja mostrar desdobramento?",
                       {"Não", "Sim"}) == "Sim")
        ParteFinanceiro("MostraDesdobramento").MostraDesdobramento(documento, cliente, filial, serie, false, true);
}
