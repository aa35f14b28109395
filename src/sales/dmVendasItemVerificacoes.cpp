// The checks an order item passes on its way in: the cancellation password, the quantity limits per customer,
// the minimum stock, the balance of a credit document, repeated products, the promotion quantity, the
// profitability columns and the discount ceilings typed against the group and the customer.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "products/dmCustos.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <cmath>
#include <exception>

using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// A number in its shortest decimal form, as the limit notices show it.
QString Curto(double v) { return QString::number(v, 'g', 15); }

// The release password of a discount ceiling: cancel aborts, a wrong one is refused.
void SenhaDesconto(const QString& titulo, const QString& texto, const QString& guardada)
{
    QString senha;
    if (!SelecionaSenha(titulo, texto, senha))
        throw db::EAbort();
    // The typed text goes in first and the stored value second. Both discount ceilings hand over
    // MARGEMMINIMASENHA as the stored one, the same option PVVerificaSenhaPreco uses, so changing
    // that option changes the release of all three checks.
    if (!os::VerifyPassword(senha, guardada))
        MostraErro(QStringLiteral("Senha inválida."));
}

} // namespace

// Compares the delivery state in the edited item with the one stored in AVEC85IT and asks for a
// password when the item enters or leaves state "C". It has to run before the item is posted:
// afterwards both values are equal and nothing would be asked.
void TdmVendas::PVVerificaSenhaCancelamentoItemCorrente()
{
    if (Opcao("PVLIBERATOTALITEM").toUpper() != "C")
        return;
    const QString entrega = quVendaItem.FieldByName("VEITENTREGA").AsString();
    const QString gravada = TextoDe(Valor(dm_, "select VEITENTREGA from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                                          {quVendaItem.FieldByName("NUMERO_PEDIDO").AsString(),
                                           quVendaItem.FieldByName("COD").AsInteger()}));
    // The change counts, not the state: "F" stored and "C" in the item asks for the password,
    // while "C" over a stored "C", a cancelled item saved again, does not.
    const bool cancelando = entrega == "C" && gravada != "C";
    // The way back is tested against three named states, so a new delivery state has to be added
    // here if restoring an item to it should need the password too.
    const bool restaurando = (entrega == "F" || entrega == "I" || entrega == "E") && gravada == "C";
    if ((cancelando || restaurando) &&
        !VerificaValidadeSenha(Opcao("SENHAEXCLUSAOVENDAS"), QStringLiteral("Senha de Cancelamento de Item Pedido de Vendas")))
        throw db::EAbort();
}

// PVLIMITARQUANTIDADE picks the limit: "M" a minimum per customer and product, "S" a maximum per
// customer and product, "P" the product's own maximum for customers marked in CLLIMITARVENDA.
// Another value, or an empty one, switches the check off. "M" looks at this item alone, while the
// two maximums also add what the customer bought this month.
void TdmVendas::PVVerificaQuantidadeLimite()
{
    const QString limite = Opcao("PVLIMITARQUANTIDADE").toUpper();
    if (limite != "S" && limite != "P" && limite != "M")
        return;
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();
    const QString produto = quVendaItem.FieldByName("CODIGO").AsString();
    const double quantidade = quVendaItem.FieldByName("QUANTIDADE").AsFloat();
    const QString nome = quVenda.FieldByName("NOME").AsString();
    if (limite == "M") {
        const double minimo = NumeroDe(Valor(dm_, "select first 1 PDQUANTIDADEMINIMA from ACEC11PD where CLCODIGO = ? and "
                                                  "PRCODIGO = ?",
                                             {cliente, produto}));
        // A quantity equal to the minimum passes: with a minimum of 10, 10 is accepted and 9
        // brings the notice.
        if (quantidade < minimo)
            MostraAviso("Não é possível vender mais essa quantidade para o cliente " + nome + "!" + "\r" + "Mínimo : " +
                            Curto(minimo),
                        true);
        return;
    }
    double maximo = 0;
    if (limite == "S") {
        maximo = NumeroDe(Valor(dm_, "select first 1 PDQUANTIDADEMAXIMA from ACEC11PD where CLCODIGO = ? and PRCODIGO = ?",
                                {cliente, produto}));
    } else {
        // Under "P" a customer not marked "S" has no limit, so the method leaves before it reads
        // the product's maximum and the month's sales.
        if (TextoDe(Valor(dm_, "select CLLIMITARVENDA from AUGC0301 where CODIGO_CLIENTE = ?", {cliente})) != "S")
            return;
        maximo = NumeroDe(Valor(dm_, "select PRMAXIMOPORCLIENTE from ACEC1101 where CODIGO = ?", {produto}));
    }
    // the current month, first to last day, as typed dates
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    // Going one month forward and one day back gives the right last day whatever the month's
    // length: 1 February 2024 becomes 1 March, then 29 February.
    const QDate fim = inicio.addMonths(1).addDays(-1);
    // The range is half open, from midnight of the first day up to but not including midnight
    // after the last, so a row stamped in the afternoon of the last day still counts. The sum
    // reads ACEM14IT, not the order items in AVEC85IT, and leaves out four operation types.
    const double vendido = NumeroDe(Valor(dm_, "select sum(it.QUNATIDADEPRODUTO) from ACEM14IT it join AFVC0901 op on "
                                               "op.COD_OP = it.COD_OP where op.TIPO_OP not in ('5', '0', 'A', 'D') and "
                                               "it.DATA >= ? and it.DATA < ? and it.COD_CLI = ? and it.CODIGOPRODUTO = ?",
                                          {QDateTime(inicio, QTime(0, 0)), QDateTime(fim.addDays(1), QTime(0, 0)), cliente,
                                           produto}));
    // The limit itself is allowed: with a maximum of 10 and 7 already sold, an item of 3 passes
    // and one of 4 makes 11 and brings the notice.
    if (quantidade + vendido > maximo)
        MostraAviso("Não é possível vender mais esse produto para o cliente " + nome + "!" + "\r" + "Máximo : " +
                    Curto(maximo) + "\r" + "Vendido: " + Curto(vendido));
}

// Compares the stock figure carried by the item record with the minimum in the product's row. The
// quantity being sold is not part of the comparison, so the notice speaks of the stock as it
// stands before this item.
void TdmVendas::PVVerificaEstoqueMinimo()
{
    TraceScope t("[TdmGlobal.PVVerificaEstoqueMinimo]");
    if (Opcao("PRESTOQUEMINIMO").toUpper() != "S" || quVendaItem.FieldByName("ORIGEM").AsString() == "7")
        return;
    t("PRESTOQUEMINIMO = S e produto que não é serviço");
    const double minimo = NumeroDe(Valor(dm_, "select ESTOQUE_MINIMO from ACEC1101 where CODIGO = ?",
                                         {quVendaItem.FieldByName("CODIGO").AsString()}));
    // A minimum of zero or less means the product has none, so such a product gives no notice even
    // with negative stock. With a minimum of 5, a stock of 5 passes and 4 does not.
    if (minimo > 0 && quVendaItem.FieldByName("ESTOQUE").AsFloat() < minimo)
        MostraAviso(QStringLiteral("Produto está abaixo do estoque Mínimo!"));
}

// Adds up the items already paid with one credit document, adds this item's total and compares the
// result with the document's value. The document is identified by the same five values in both
// statements, number, customer, operation, series and place; dropping one from either would
// compare different documents.
void TdmVendas::VerificaSaldoNFCredito(const QString& documento, const QString& cliente, const QString& operacao,
                                       const QString& local, const QString& serie, const QString& pedido,
                                       const QString& sequencia, double total)
{
    // The item being saved is left out by order number and COD, because its new amount comes in
    // through total; otherwise editing a stored item would charge it twice. A sequence that is
    // empty or not a number becomes 0 in toInt.
    const double usado = NumeroDe(Valor(dm_, "select sum(TOTAL_UNIT) from AVEC85IT where VEITCREDOCUMENTO = ? and "
                                             "VEITCRECLCODIGO = ? and VEITCREOFCODIGO = ? and VEITCRESERIE = ? and "
                                             "VEITCRELOCAL = ? and not (NUMERO_PEDIDO = ? and COD = ?)",
                                        {documento, cliente, operacao, serie, local, pedido, sequencia.toInt()}));
    const double credito = NumeroDe(Valor(dm_, "select TOTAL_DOC from ACEM1401 where DOCUMENTO = ? and COD_CLI = ? and "
                                               "OPERACAO_DOC = ? and SERIE_DOC = ? and LOCAL_DOC = ?",
                                          {documento, cliente, operacao, serie, local}));
    // compared to the cent, so an item of exactly the remaining balance passes
    if (std::llround((usado + total) * 100) > std::llround(credito * 100))
        MostraAviso("Não há crédito disponível para compra desse item!\rCrédito: " + vendas::TextoMoeda(credito) + "\r" +
                        "Comprado: " + vendas::TextoMoeda(usado) + "\r" + "Saldo Restante:" +
                        vendas::TextoMoeda(credito - usado),
                    true);
}

// Handles the rules "N", "A", "T" and "1" of PRODUTOREPETIDO; rule "C" belongs to
// VerificaVendaProdutoPrecoRepetido. A plain return lets the entry go on, while EAbort stops it.
// The caller's condition is appended to the where clause as it is, so it has to begin with its own
// "and" when it is not empty.
void TdmVendas::VerificaVendaProdutoRepetido(const QString& produto, const QString& colunaCodigo, db::DataSet& ds,
                                             const QString& colunaQuantidade, const QString& condicao,
                                             const QString& tabela)
{
    TraceScope t("[TdmGlobal.VerificaVendaProdutoRepetido]");
    const QString regra = Opcao("PRODUTOREPETIDO").toUpper();
    if (produto.isEmpty() || ProdutoGenerico(produto) || !QStringList{"N", "A", "T", "1"}.contains(regra))
        return;
    // table, columns and condition come from the calling code; the code is bound
    if (Valor(dm_, "select count(*) from " + tabela + " where " + colunaCodigo + " = ? " + condicao, {produto.toUpper()})
            .toInt() == 0)
        return;
    // This branch has no return of its own: it counts on the notice, called with true, to end the
    // method, or the question below would follow. The code is cleared first so the field is
    // already empty when the notice appears.
    if (regra == "N") {
        t("PRODUTOREPETIDO = " + regra);
        ds.FieldByName(colunaCodigo).Clear();
        MostraAviso(QStringLiteral("Produto já inserido!"), true);
    }
    t("PRODUTOREPETIDO = " + regra + " PVABREOC = " + Opcao("PVABREOC"));
    // With PVABREOC set to "P" nobody is asked and the repeated product is accepted as if "Sim"
    // had been chosen.
    const QString resposta = Opcao("PVABREOC").toUpper() == "P"
                                 ? QStringLiteral("Sim")
                                 : MostraPergunta(QStringLiteral("Produto já inserido! Deseja continuar?"),
                                                  {"Sim", QStringLiteral("Não"), "Somar"});
    if (resposta == "Sim")
        return;
    if (resposta == "Somar")
        t("Resposta: Somar");
    // The row being entered is dropped before the search, since Locate moves the data set to the
    // row that already holds the product.
    ds.Cancel();
    const bool achou = ds.Locate(colunaCodigo, produto);
    if (resposta == "Somar") {
        t((achou ? "Localizou Produto:" : "Não Localizou Produto:") + produto);
        double quantidade = 0;
        // The number typed is added to the quantity already there, not put in its place: a row
        // with 3 and an answer of 2 is posted with 5. Cancelling the prompt leaves the row as it
        // was.
        if (SelecionaValorNumerico(QStringLiteral("Quantidade"), QStringLiteral("Informe a quantidade a somar"),
                                   quantidade)) {
            ds.Edit();
            ds.FieldByName(colunaQuantidade).SetAsFloat(ds.FieldByName(colunaQuantidade).AsFloat() + quantidade);
            ds.Post();
            t("Deu Post");
        }
    }
    // "Não" and "Somar" both end here. The new row is already cancelled, and after "Somar" its
    // quantity is in the existing row, so the caller must not go on to save the entry.
    throw db::EAbort();
}

// Refuses a product already present at the same price, under rule "C" alone; the same product at
// another price passes. The price is rounded to cents before it is bound, so 10.004 looks for
// 10.00, and the item's own sequence is excluded so that saving it again does not match itself.
void TdmVendas::VerificaVendaProdutoPrecoRepetido(const QString& produto, const QString& colunaCodigo,
                                                  const QString& tabela, const QString& condicao, const QString&,
                                                  const QString& colunaValor, const QString& colunaSequencia,
                                                  double valor, int sequencia)
{
    if (Opcao("PRODUTOREPETIDO").toUpper() != "C" || produto.isEmpty() || ProdutoGenerico(produto))
        return;
    // table, columns and condition come from the calling code; the values are bound
    if (Valor(dm_, "select count(*) from " + tabela + " where " + colunaCodigo + " = ? and " + colunaValor + " = ? and " +
                       colunaSequencia + " <> ? " + condicao,
              {produto.toUpper(), double(std::llround(valor * 100)) / 100.0, sequencia})
            .toInt() > 0)
        MostraAviso(QStringLiteral("Produto já inserido!"), true);
}

// Compares the product's promotional quantity with what was sold in promotion since it began plus
// this item. When that is too little, the sale needs both a confirmation and a password.
void TdmVendas::PVVerificaItemPromocao(const QString& produto, double quantidade)
{
    TraceScope t("[TdmGlobal.PVVerificaItemPromocao]");
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quPromocaoItem");
    vendas::Abre(q, "select PRQUANTIDADEPROMOCAO, PRINICIOPROMOCAO from ACEC1101 where CODIGO = ?", {produto});
    if (q.IsEmpty())
        return;
    const double promocao = q.Fields(0).AsFloat();
    // Zero or less means that no promotional quantity is set, so there is nothing to run out of
    // and the sales are not summed.
    if (promocao <= 0)
        return;
    // Without a start date the count begins on 30 December 1899, which takes in all promotional
    // sales. The time is cut to midnight so that orders issued earlier on the opening day count
    // too.
    const QDateTime inicio(q.Fields(1).IsNull() ? QDate(1899, 12, 30) : q.Fields(1).AsDateTime().date(), QTime(0, 0));
    // the item's own stored quantity is the one being saved now: it does not count twice
    const double vendido = NumeroDe(Valor(dm_, "select sum(QUANTIDADE) from AVEC85IT where VEITPROMOCAO = 'S' and CODIGO = ? "
                                               "and DATA_EMISSAO >= ? and not (NUMERO_PEDIDO = ? and COD = ?)",
                                          {produto, inicio, quVendaItem.FieldByName("NUMERO_PEDIDO").AsString(),
                                           quVendaItem.FieldByName("COD").AsInteger()}));
    // Using up the exact remainder is allowed: with 10 in promotion and 8 sold, an item of 2
    // passes, while one of 3 brings the question, which shows 2 as the quantity left.
    if (promocao >= vendido + quantidade)
        return;
    if (MostraPergunta("Quantidade disponível em promoção é menor que a quantidade vendida!\rQuantidade Restante em Promoção: " +
                           Curto(promocao - vendido) + "\r" + "Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) == "Não")
        throw db::EAbort();
    if (!VerificaValidadeSenha(Opcao("SENHAATUALIZAPV"),
                               QStringLiteral("Senha para venda com preço promocional abaixo da quantidade disponível")))
        throw db::EAbort();
}

// Fills the item's net sale value and profit from amounts already in the record. The taxes, the
// commission and veitValorCMVTotal must be set before this runs, because it reads them and does
// not work them out.
void TdmVendas::PVVerificaItemRentabilidade()
{
    TraceScope t("[TdmGlobal.PVVerificaItemRentabilidade]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    // The item's own ICMS is the starting value, so the profitability column is reset on each call
    // and the exception below can replace it without leaving an old figure behind.
    item("VEITVALORICMSRENTABILIDADE").SetAsFloat(item("VEITVALORICMS").AsFloat());
    const double total = item("TOTAL_UNIT").AsFloat();
    // Three conditions together replace the ICMS by one percent of the total: option "I", a
    // product with PRFUNDAP "N" and a customer in another state than the company. The ICMS column
    // itself, VEITVALORICMS, keeps its value.
    if (Opcao("PRCADASTRO").toUpper() == "I" &&
        TextoDe(Valor(dm_, "select PRFUNDAP from ACEC1101 where CODIGO = ?", {item("CODIGO").AsString()})) == "N" &&
        dm_.ParamEmpresa("ESTADO") != quVenda.FieldByName("ESTADO").AsString())
        item("VEITVALORICMSRENTABILIDADE").SetAsFloat(Trunc2Casas(total * 0.01));
    double liquido = total;
    for (const char* c : {"VEITVALORICMSRENTABILIDADE", "VEITPIS", "VEITCOFINS", "VEITCSLL", "VEITIR", "VEITINSS"})
        liquido -= item(c).AsFloat();
    // The commission is a percentage, unlike the six amounts taken off above, and is charged on
    // the full total, not on what the taxes leave. With a total of 200, taxes of 20 and 5 percent
    // commission, the net is 200 - 20 - 10 = 170; a cost of 120 then leaves a profit of 50.
    liquido -= total * item("VEITCOMISSAO").AsFloat() / 100;
    t(QString("Total %1 ICMS %2 PIS %3 COFINS %4 CSLL %5 IR %6 INSS %7 Comissão %8")
          .arg(total)
          .arg(item("VEITVALORICMSRENTABILIDADE").AsFloat())
          .arg(item("VEITPIS").AsFloat())
          .arg(item("VEITCOFINS").AsFloat())
          .arg(item("VEITCSLL").AsFloat())
          .arg(item("VEITIR").AsFloat())
          .arg(item("VEITINSS").AsFloat())
          .arg(item("VEITCOMISSAO").AsFloat()));
    item("VEITVALORVENDALIQUIDO").SetAsFloat(liquido);
    item("VEITVALORRENTABILIDADE").SetAsFloat(liquido - item("veitValorCMVTotal").AsFloat());
}

void TdmVendas::VerificaGrupoDescontoMaximo(const QString& grupo, double desconto)
{
    TraceScope t("[TdmGlobal.VerificaGrupoDescontoMaximo]");
    // Orders from outside RS under price rule "6" are skipped here because
    // VerificaDescontoVendaItemForaEstado measures them against group and customer together;
    // checking the group alone would ask for the password too early.
    if (quVenda.FieldByName("ESTADO").AsString() != "RS" && Opcao("AT_PRECO_VENDA").toUpper() == "6") {
        t("Verificação deixada para o desconto fora do estado");
        return;
    }
    try {
        const QString g = TextoDe(Valor(dm_, "select DESCONTO from ACEC1201 where CODIGO = ?", {grupo}));
        // An empty ceiling means the group has no limit, which differs from a stored 0, where a
        // discount of 0.01 already asks for the password.
        if (g.isEmpty())
            return;
        bool ok = false;
        const double maximo = g.toDouble(&ok);
        if (!ok)
            throw db::EDatabaseError("'" + g + "' is not a valid floating point value");
        if (maximo < desconto)
            SenhaDesconto(QStringLiteral("Senha para desconto"),
                          "Desconto concedido excede o limite do grupo \"" + grupo + "\" que é de " + g + " %.",
                          Opcao("MARGEMMINIMASENHA"));
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.VerificaGrupoDescontoMaximo", e);
        // The password prompt also runs inside the try, so its EAbort arrives here. It is passed
        // on unchanged; otherwise a cancelled prompt would be announced as a failure to read the
        // ceiling.
        if (OperacaoAbortada(e))
            throw;
        // a ceiling that cannot be read does not let the discount through
        MostraAviso("Falha ao verificar desconto máximo pelo grupo.\r" + TratarExcecao(e), true);
    }
}

// Outside RS the customer's and the group's percentages are added into one ceiling. With 5 for the
// customer and 10 for the group, a discount of 15 passes and 15.5 asks for the password.
void TdmVendas::VerificaDescontoVendaItemForaEstado(double desconto)
{
    if (quVenda.FieldByName("ESTADO").AsString() == "RS")
        return;
    const double maximo =
        NumeroDe(Valor(dm_, "select CLDESCONTO from AUGC0301 where CODIGO_CLIENTE = ?",
                       {quVenda.FieldByName("CODIGO_CLIENTE").AsString()})) +
        NumeroDe(Valor(dm_, "select DESCONTO from ACEC1201 where CODIGO = ?", {quVendaItem.FieldByName("GRUPO").AsString()}));
    if (maximo < desconto)
        SenhaDesconto(QStringLiteral("Senha para Desconto"),
                      "Desconto excedeu o máximo do grupo+cliente de " + Curto(maximo) + " %", Opcao("MARGEMMINIMASENHA"));
}

// ---------------------------------------------------------------- minimum profit margin
void TdmVendas::PVVerificaSenhaPreco()
{
    TraceScope t("[TdmGlobal.PVVerificaSenhaPreco]");
    const double margem = Opcao("MARGEMMINIMA").replace(',', '.').toDouble();
    const QString tipo = quVenda.FieldByName("TIPO_OP").AsString();
    if (margem <= 0 || tipo == "6" || tipo == "9" || !dmCustos())
        return;
    // A true result means the price is below the required margin, so false is the normal way out.
    // The test of dmCustos() above has to stay ahead of this call, which goes through that
    // pointer.
    if (!dmCustos()->VerificaLucroAplicado(quVendaItem.FieldByName("CODIGO").AsString(),
                                           quVendaItem.FieldByName("VALOR").AsFloat(), margem))
        return;
    QString senha;
    if (!SelecionaSenha(QStringLiteral("Autorização para Margem de Lucro"),
                        "O valor do produto está abaixo do lucro mínimo de " + Curto(margem).replace('.', ',') +
                            "%. Para continuar informe senha: ",
                        senha))
        throw db::EAbort();
    if (!os::VerifyPassword(senha, Opcao("MARGEMMINIMASENHA")))
        MostraErro(QStringLiteral("Senha Incorreta. Gravação do produto abortada!"));
}
