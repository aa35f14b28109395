// Production orders as the stock rules see them: an item's components and phases from the product's
// composition and phase template, the completion of an order with the produced components missing in stock,
// the composed product made from a sales item's generic sub-items, the kit offer and the average weight.
// The orders and their items are stored by the production package (Mor3Pro70).
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uPedidoVendaAberto.h"
#include "fiscal/dmFiscal.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cmath>
#include <exception>
#include <vector>

namespace {

using dmprod::Param;
using dmprod::Valor;

// Every statement of these rules is kept at once.
int ExecutaComita(const QString& sql, dmprod::Valores valores)
{
    // Returns the count given by Executa, which ItemFaltante uses to notice that an update found
    // no order. Since the commit follows at once, a later rollback cannot undo this statement.
    const int n = dmprod::Executa(sql, valores);
    dmprod::CommitRetem();
    return n;
}

// The rows of a statement, each as its columns.
std::vector<QVariantList> Linhas(const QString& sql, dmprod::Valores valores)
{
    // Copies all the rows into memory and closes the query before returning, so callers can delete
    // or update the same table inside their loop. The columns are reached by position, so a select
    // and the value(n) calls that read it must change together.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProducaoLinhas");
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    std::vector<QVariantList> r;
    for (q.Open(); !q.Eof(); q.Next()) {
        QVariantList l;
        for (int i = 0; i < q.FieldCount(); ++i)
            l << q.Fields(i).Value();
        r.push_back(l);
    }
    q.Close();
    return r;
}

// Today as text, day first; this is the form in which the dates go to the calls of the production
// package.
QString Hoje() { return QDate::currentDate().toString("dd/MM/yyyy"); }

// In this mode an item added for a missing component also gets its own components and phases.
bool Avancado() { return Param("GPCOMLETO").toUpper() == "A"; }

// With "I" or "2" a missing component is itself examined for missing components, level after
// level.
bool Recursivo()
{
    const QString g = Param("GPGERAPV").toUpper();
    return g == "I" || g == "2";
}

} // namespace

// ---------------------------------------------------------------- components of an item
void TdmProdutos::InserirComposicaoProducaoItem(int ordem, int item, const QString& produto, const QString& pedido,
                                                double quantidade)
{
    TraceScope t("TdmGlobal.InserirComposicaoProducaoItem");
    // Valores is an initializer_list that only refers to its values. They live as long as this
    // named variable, which lets several statements share the key, but it must not be stored or
    // returned.
    const dmprod::Valores chave{{"OP", ordem}, {"IT", item}};
    // The first component row is enough to tell for which product and quantity the item was last
    // built, as every row carries both.
    const QVariantList atual = dmprod::Linha("select first 1 PRCODIGO, OPITQUANTIDADE from AGPC10OPCM where OPCODIGO = :OP "
                                             "and OPITSEQUENCIA = :IT order by CMSEQUENCIA",
                                             chave);
    // An unchanged item keeps its rows, including any adjustment made to them. In the advanced
    // mode this shortcut is off and the components are rebuilt each time.
    if (!atual.isEmpty() && atual.value(0).toString().trimmed() == produto.trimmed() &&
        atual.value(1).toDouble() == quantidade && !Avancado()) {
        t("Saiu do Procedimento InserirComposicaoProducaoItem");
        return;
    }
    // The stock location in the parameter comes first; the location of the order item is used only
    // when the parameter is blank, so that item row must already exist.
    QString local = Param("GPLOCALESTCOMP");
    if (local.isEmpty())
        local = Valor("select LECODIGO from AGPC10OPIT where OPCODIGO = :OP and OPITSEQUENCIA = :IT", chave).toString();
    // The old components are removed first, since both branches below insert the full set again.
    ExecutaComita("delete from AGPC10OPCM where OPCODIGO = :OP and OPITSEQUENCIA = :IT", chave);

    // Chooses the source of the components: for the listed values they are the sub-items of the
    // sales order, for any other value the registered composition of the product.
    const QString generico = Param("GPITEMGENERICO").toUpper();
    if (!QStringList{"X", "Z", "2", "3", "1"}.contains(generico)) {
        // OPCMQUANTIDADE receives the registered quantity here and is scaled by the update further
        // down. The outer join keeps a component that has no product record, with null volume and
        // weight.
        ExecutaComita(
            "insert into AGPC10OPCM (OPCODIGO, OPITSEQUENCIA, PRCODIGO, CMSEQUENCIA, CMCODIGO, OPCMCALCULO,"
            " OPCMCODIGOALTERNATIVO, OPCMGENERICO, OPCMOBSERVACAO, OPCMPESO, OPCMQUANTIDADE, OPQUANTIDADEPADRAO,"
            " OPCMQUANTIDADEMATRIZ, OPCMTOTAL, OPCMVALOR, OPCMCADASTROVOLUME, OPCMCADASTROPESO, OPCMVALORCMV,"
            " OPCMTOTALCMV, LECODIGO, OPCMQUANTIDADEBASE, OPITQUANTIDADE, CMCOMPFIXO)"
            " select :OP, :IT, cm.PRCODIGO, cm.CMSEQUENCIA, cm.CMCODIGO, cm.CMCALCULO, cm.CMCODIGOALTERNATIVO,"
            " coalesce(cm.CMGENERICO, 'N'), cm.CMOBSERVACAO, cm.CMPESO, cm.CMQUANTIDADE, cm.CMQUANTIDADE,"
            " cm.CMQUANTIDADEMATRIZ, coalesce(cm.CMVALOR, 0) * :Q, cm.CMVALOR, pr.NO_VOLUMES, pr.PESO_MERCADORIA,"
            " cm.CMVALORCMV, cm.CMTOTALCMV, :LOCAL, cm.CMQUANTIDADE, :Q, cm.CMCOMPFIXO"
            " from AGPC03CM cm left outer join ACEC1101 pr on pr.CODIGO = cm.CMCODIGO where cm.PRCODIGO = :P",
            {{"OP", ordem}, {"IT", item}, {"Q", quantidade}, {"LOCAL", local}, {"P", produto.trimmed()}});
    } else {
        try {
            for (const QVariantList& s : Linhas("select CODIGO, VALOR, QUANTIDADE, TOTAL_UNIT from AVEC85IT where "
                                                "NUMERO_PEDIDO = :PED and VEITCODIGOGENERICO = :P and OBS = 'COLECAO FECHADA' "
                                                "order by COD",
                                                {{"PED", pedido}, {"P", produto.trimmed()}})) {
                // Numbering starts at 0 when the item has no component yet, then follows the
                // maximum: 0, 1, 2.
                const QVariant maior = Valor("select max(CMSEQUENCIA) from AGPC10OPCM where OPCODIGO = :OP and "
                                             "OPITSEQUENCIA = :IT and PRCODIGO = :P",
                                             {{"OP", ordem}, {"IT", item}, {"P", produto.trimmed()}});
                // Uses Executa and not ExecutaComita, so the sub-items stay uncommitted until the
                // loop ends and are kept or dropped together.
                dmprod::Executa("insert into AGPC10OPCM (OPCODIGO, OPITSEQUENCIA, PRCODIGO, CMSEQUENCIA, CMCODIGO,"
                                " OPCMVALOR, OPCMQUANTIDADE, OPQUANTIDADEPADRAO, OPCMTOTAL, OPCMGENERICO, LECODIGO,"
                                " OPITQUANTIDADE) values (:OP, :IT, :P, :S, :C, :V, :Q, :Q, :T, 'N', :LOCAL, :QI)",
                                {{"OP", ordem},
                                 {"IT", item},
                                 {"P", produto.trimmed()},
                                 {"S", maior.isNull() ? 0 : maior.toInt() + 1},
                                 {"C", s.value(0).toString()},
                                 {"V", s.value(1).toDouble()},
                                 {"Q", s.value(2).toDouble()},
                                 {"T", s.value(3).toDouble()},
                                 {"LOCAL", local},
                                 {"QI", quantidade}});
            }
            dmprod::CommitRetem();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Drops the sub-items inserted so far. The removal of the old components was committed
            // earlier and is not undone by this.
            if (dmGlobal->IBTransaction1.InTransaction())
                dmGlobal->IBTransaction1.RollbackRetaining();
            TratarExcecaoBanco("TdmGlobal.InserirComposicaoProducaoItem", e, produto);
        }
    }

    // quantities for the item's quantity; a fixed component keeps what was registered
    const QString q = "cast(:Q as double precision)";
    // Volume goes before weight, and a missing or zero value falls to the next case, which also
    // avoids dividing by zero. For 10 units, a component quantity of 3 and a volume of 6 give 10 *
    // (3 / 6) = 5; with neither volume nor weight the result is 10 * 3 = 30.
    const QString porVolume = "case when coalesce(OPCMCADASTROVOLUME, 0) > 0 then " + q +
                              " * (OPCMQUANTIDADE / OPCMCADASTROVOLUME) when coalesce(OPCMCADASTROPESO, 0) > 0 then " + q +
                              " * (OPCMQUANTIDADE / OPCMCADASTROPESO) else " + q + " * OPCMQUANTIDADE end";
    // With "1" the registered volume and weight are ignored and the quantity is simply multiplied.
    const QString nova = Param("GPINSUMOPORPRODUTO") == "1" ? "OPCMQUANTIDADE * " + q : porVolume;
    // Must run once per rebuild, because it multiplies the stored quantity by the item's: a second
    // run would scale it again. With quantity 3, value 2 and 10 units the row ends with 30 and a
    // total of 60. A null CMCOMPFIXO counts as not fixed.
    ExecutaComita("update AGPC10OPCM set OPCMQUANTIDADE = " + nova + ", OPCMTOTAL = coalesce(OPCMVALOR, 0) * (" + nova +
                      ") where OPCODIGO = :OP and OPITSEQUENCIA = :IT and coalesce(CMCOMPFIXO, 'N') <> 'S'",
                  {{"OP", ordem}, {"IT", item}, {"Q", quantidade}});
    // Comes last because it replaces the quantities just calculated.
    if (Param("REPOUSO").toUpper() == "P")
        ProCompostoQuantidadePlanilha(ordem);
}

void TdmProdutos::ProCompostoQuantidadePlanilha(int ordem)
{
    TraceScope t("TdmGlobal.ProCompostoQuantidadePlanilha");
    // The calculation is a routine supplied from outside and may be unset. Without it the
    // quantities stay as they were and only the trace tells.
    if (!RetornaProdutoValorPlanilha) {
        t("RetornaProdutoValorPlanilha: rotina não disponível neste módulo");
        return;
    }
    const QString pedido = Valor("select VECODIGO from AGPC10OP where OPCODIGO = :OP", {{"OP", ordem}}).toString();
    // Goes through the items of the whole order, not only the one just rebuilt by the caller.
    for (const QVariantList& c : Linhas("select distinct OPITSEQUENCIA, PRCODIGO from AGPC10OPCM where OPCODIGO = :OP",
                                        {{"OP", ordem}})) {
        const int item = c.value(0).toInt();
        // The sequence of the order item is used as COD of the sales item, so the measures are
        // found only when both numbers agree. Without a row the list is empty and the routine
        // receives zeros.
        const QVariantList v = dmprod::Linha("select QUANTIDADE, VEITLARGURA, VEITCOMPRIMENTO from AVEC85IT where "
                                             "NUMERO_PEDIDO = :PED and COD = :IT",
                                             {{"PED", pedido}, {"IT", item}});
        const double valor = RetornaProdutoValorPlanilha(c.value(1).toString(), item, v.value(0).toDouble(),
                                                         v.value(1).toDouble(), v.value(2).toDouble());
        // One value goes to all the component rows of the item, fixed ones included, and each
        // total is recalculated from the row's own price.
        ExecutaComita("update AGPC10OPCM set OPCMQUANTIDADE = :V, OPCMTOTAL = coalesce(OPCMVALOR, 0) * :V "
                      "where OPCODIGO = :OP and OPITSEQUENCIA = :IT",
                      {{"V", valor}, {"OP", ordem}, {"IT", item}});
    }
}

// ---------------------------------------------------------------- phases of an item
void TdmProdutos::InserirFasesProducaoItem(int ordem, int item, const QString& produto, double quantidade)
{
    TraceScope t("TdmGlobal.InserirFasesProducaoItem");
    const dmprod::Valores chave{{"OP", ordem}, {"IT", item}};
    const QVariantList atual = dmprod::Linha("select first 1 PRCODIGO, OPFSQUANTIDADE from AGPC10OPFS where OPCODIGO = :OP "
                                             "and OPITSEQUENCIA = :IT order by FSSEQUENCIA",
                                             chave);
    // Nothing is rebuilt when the first phase already has this product and quantity. This return
    // also skips the equipment warning at the end of the method.
    if (!atual.isEmpty() && atual.value(0).toString().trimmed() == produto.trimmed() &&
        atual.value(1).toDouble() == quantidade)
        return;
    ExecutaComita("delete from AGPC10OPFS where OPCODIGO = :OP and OPITSEQUENCIA = :IT", chave);
    // Copies the phase template with its own quantities, times and costs; the loop below adapts
    // them to the item. OPFSHORAMAQUINA takes the average value of the cost centre and stays null
    // when the phase has none.
    ExecutaComita("insert into AGPC10OPFS (OPCODIGO, OPITSEQUENCIA, PRCODIGO, CCCODIGO, EVCODIGO, FSSEQUENCIA, OPFSCUSTO,"
                  " OPFSOBSERVACAO, OPFSQUANTIDADE, OPFSTEMPOAQUECIMENTO, OPFSTEMPOINDIVIDUAL, OPFSTEMPOPRODUCAO, OPFSTIPO,"
                  " OPFSCUSTOHOMEM, OPFSHORAHOMEM, OPFSHORAMAQUINA)"
                  " select :OP, :IT, fs.PRCODIGO, fs.CCCODIGO, fs.EVCODIGO, fs.FSSEQUENCIA, fs.FSCUSTO, fs.FSOBSERVACAO,"
                  " fs.FSQUANTIDADE, fs.FSTEMPOAQUECIMENTO, fs.FSTEMPOINDIVIDUAL, fs.FSTEMPOPRODUCAO, fs.FSTIPO,"
                  " fs.FSCUSTOHOMEM, fs.FSHORAHOMEM, cc.CCVALORMEDIO"
                  " from AGPC02FS fs left outer join AUGC19CC cc on cc.CCCODIGO = fs.CCCODIGO where fs.PRCODIGO = :P",
                  {{"OP", ordem}, {"IT", item}, {"P", produto.trimmed()}});

    // Reads back the phases just inserted, still with the template's numbers. The positions in
    // this list are used both in the loop and in the equipment check.
    const auto fases = Linhas("select FSSEQUENCIA, OPFSTIPO, OPFSQUANTIDADE, OPFSTEMPOPRODUCAO, OPFSTEMPOAQUECIMENTO,"
                              " OPFSTEMPOINDIVIDUAL, OPFSCUSTO, OPFSCUSTOHOMEM, CCCODIGO, EVCODIGO from AGPC10OPFS"
                              " where OPCODIGO = :OP and OPITSEQUENCIA = :IT order by FSSEQUENCIA",
                              chave);
    // The quantity of the first phase in sequence is the factor for all phases of type P: 50 units
    // with a first phase of 2 give 100.
    const double porUnidade = fases.empty() ? 0 : quantidade * fases.front().value(2).toDouble();
    for (const QVariantList& f : fases) {
        const QString tipo = f.value(1).toString().trimmed().toUpper();
        const double qtdFase = f.value(2).toDouble(), producao = f.value(3).toDouble(),
                     aquecimento = f.value(4).toDouble(), individual = f.value(5).toDouble();
        // Both numbers are divisors below. A phase without them keeps the values of the template.
        if (qtdFase <= 0 || producao <= 0)
            continue;
        double novoIndividual = 0, novaQuantidade = 0;
        // Time grows in proportion: with 100 to produce and a phase of 30 per 10 pieces, the
        // individual time becomes 100 * (30 / 10) = 300.
        if (tipo == "P") {
            novoIndividual = porUnidade * (individual / qtdFase);
            novaQuantidade = porUnidade;
        } else if (tipo == "C" && qtdFase < quantidade) {
            // Time grows by whole batches: 25 units in batches of 10 need ceil(2.5) = 3, so an
            // individual time of 30 becomes 90, while the stored quantity stays 25.
            const double lotes = std::ceil(quantidade / qtdFase);
            t("Lotes: " + QString::number(lotes));
            novoIndividual = lotes * individual;
            novaQuantidade = quantidade;
        } else {
            // Reached by other types and by a type C phase whose single batch already covers the
            // quantity; the template's values stand.
            continue;
        }
        // Warm-up is counted once, however many pieces or batches there are: 10 + 300 = 310.
        const double novaProducao = aquecimento + novoIndividual;
        // Both costs follow the production time. A cost of 20 for a template time of 40 becomes 20
        // / 40 * 310 = 155.
        ExecutaComita("update AGPC10OPFS set OPFSTEMPOINDIVIDUAL = :I, OPFSCUSTO = :C, OPFSCUSTOHOMEM = :H,"
                      " OPFSTEMPOPRODUCAO = :T, OPFSQUANTIDADE = :Q"
                      " where OPCODIGO = :OP and OPITSEQUENCIA = :IT and FSSEQUENCIA = :S",
                      {{"I", novoIndividual},
                       {"C", f.value(6).toDouble() / producao * novaProducao},
                       {"H", f.value(7).toDouble() / producao * novaProducao},
                       {"T", novaProducao},
                       {"Q", novaQuantidade},
                       {"OP", ordem},
                       {"IT", item},
                       {"S", f.value(0).toInt()}});
    }

    // The same parameter selects the plain multiplication of components when it is "1", so that
    // choice and this check are never active together.
    if (Param("GPINSUMOPORPRODUTO").toUpper() != "V")
        return;
    const QString cliente = Valor("select CLCODIGO from AGPC10OP where OPCODIGO = :OP", {{"OP", ordem}}).toString().trimmed();
    if (cliente.isEmpty() || produto.trimmed().isEmpty())
        return;
    for (const QVariantList& f : fases) {
        // Looks for equipment registered for this customer, product and cost centre with a status
        // other than D; a blank status also counts. It only warns, and the phases stay stored.
        const QVariantList e = dmprod::Linha(
            "select first 1 ev.EVMODELO, cc.CCDESCRICAO from AUGC20EV ev left outer join AUGC19CC cc on "
            "cc.CCCODIGO = ev.CCCODIGO where ev.CLCODIGO = :CL and ev.PRCODIGO = :P and ev.CCCODIGO = :CC and "
            "coalesce(ev.EVSTATUS, '') <> 'D'",
            {{"CL", cliente}, {"P", produto.trimmed()}, {"CC", f.value(8)}});
        if (!e.isEmpty())
            MostraAviso("O equipamento \"" + e.value(0).toString().trimmed() + "\" da fase \"" +
                        e.value(1).toString().trimmed() + "\" será necessário para produção e não está disponível!");
    }
}

// ---------------------------------------------------------------- missing components
void TdmProdutos::InserirOrdemProducaoItemFaltante(const QString& sProduto, double rQuantidade, int ordem, int sequencia,
                                                   const QString& localEstoque, const QString& localEstoqueComposto,
                                                   int iNivel)
{
    // One path serves the whole recursion by reference, and each outer call starts with an empty
    // one.
    QStringList caminho;
    // a level of the run that saves the item, or the progress window alone; no stop: each statement commits on
    // its own and an order left half completed would produce too little
    FaseProgresso fase(0, "Ajustando Ordem de Produção Produto:" + sProduto.trimmed(), FaseProgresso::SemParada);
    ItemFaltante(sProduto, rQuantidade, ordem, sequencia, localEstoque, localEstoqueComposto, iNivel, caminho, fase);
}

// Adds to the order what is missing in stock to produce the product. Each short component becomes
// a complementary order, when outsourcing is on, or an extra item of the same order; in the
// recursive mode the method then calls itself for that component.
void TdmProdutos::ItemFaltante(const QString& produto, double quantidade, int ordem, int sequencia, const QString& local,
                               const QString& localComposto, int nivel, QStringList& caminho, FaseProgresso& fase)
{
    TraceScope t("TdmGlobal.InserirOrdemProducaoItemFaltante");
    t("Produto:" + produto);
    t("Quantidade:" + QString::number(quantidade));
    t("OrdemProducao:" + QString::number(ordem));
    t("SequenciaProduto:" + QString::number(sequencia));
    t("LocalEstoque:" + local);
    t("LocalEstoqueComposto:" + localComposto);
    t("iNivel:" + QString::number(nivel));
    const QString p = produto.trimmed();
    // a composition that leads back to a product on the current path would never end
    caminho << p;
    fase.Passo("Aguarde...Ajustando Ordem de Produção do Produto:" + p);
    // The needs are calculated from the quantity rounded to 2 places: 3.333 counts as 3.33.
    const double q = ArredondaCasas(quantidade, 2);
    // Selects only components that fall short: with 2 per unit and 10 units the need is 20, so one
    // with stock 18 and QTDE_PRODUCAO 3 has 15 left and is listed. Generic components are left
    // out, as are products whose COM_FAB_S_FS is neither 2 nor 3.
    const auto faltantes = Linhas(
        "select cm.CMCODIGO, cm.CMQUANTIDADE, coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0),"
        " coalesce(pr.ESTOQUE_MINIMO, 0) from AGPC03CM cm join ACEC1101 pr on pr.CODIGO = cm.CMCODIGO"
        " where cm.PRCODIGO = :P and coalesce(cm.CMGENERICO, 'N') <> 'S' and pr.COM_FAB_S_FS in ('2', '3')"
        " and coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0) < cm.CMQUANTIDADE * :Q order by cm.CMSEQUENCIA",
        {{"P", p}, {"Q", q}});
    const bool terceiriza = Param("GPTERCEIRIZACAO").toInt() == 1;
    for (const QVariantList& f : faltantes) {
        const QString componente = f.value(0).toString().trimmed();
        // Stops a loop such as A > B > A. Only the current path is tested, so the same component
        // may still appear under two different branches.
        if (caminho.contains(componente)) {
            t("Componente " + componente + " já está no caminho da composição: " + caminho.join(" > "));
            continue;
        }
        // A negative balance counts as zero, so it does not increase the amount to produce.
        const double disponivel = std::max(0.0, f.value(2).toDouble());
        // The minimum stock is replenished too: a need of 20 with 15 available and a minimum of 5
        // gives 20 - 15 + 5 = 10.
        const double n = f.value(1).toDouble() * q - disponivel + f.value(3).toDouble();
        t("rQtdeProdItem:=((cmQuantidade*rQuantidade) -  rDisponivel ) +Estoque_Minimo = " + QString::number(n));
        if (terceiriza) {
            // The number is chosen here and passed to the production package, and the statements
            // below use it to find the order that the package stored.
            const int nova = Valor("select coalesce(max(OPCODIGO), 0) + 1 from AGPC10OP").toInt();
            siblings::Call("Mor3Pro70", "InseriOrdemProducao",
                           {nova, 0, 0, "Complementar OP " + QString::number(ordem), 0, "Complementar Produto: " + p,
                            Hoje(), Hoje(), Hoje(), 0, 0});
            const QVariantList origem =
                dmprod::Linha("select CLCODIGO, VECODIGO from AGPC10OP where OPCODIGO = :OP", {{"OP", ordem}});
            // Links the new order to the customer, sales order and item it completes. Zero rows
            // changed means the package did not store the order, which is only traced.
            if (ExecutaComita("update AGPC10OP set CLCODIGO = :CL, VECODIGO = :VE, OPCODIGOORIGEM = :OP,"
                              " OPITSEQUENCIAORIGEM = :S where OPCODIGO = :N",
                              {{"CL", origem.value(0)}, {"VE", origem.value(1)}, {"OP", ordem}, {"S", sequencia}, {"N", nova}}) == 0)
                t("Ordem de produção complementar " + QString::number(nova) + " não foi criada pelo módulo de produção");
            siblings::Call("Mor3Pro70", "InseriItemOrdemProducao",
                           {nova, 1, componente, -1, 0, 0, Hoje(), Hoje(), 0, 0, n, 0, 0});
            // Reads the items back from the table, as their sequence and quantity are those the
            // package stored.
            if (Avancado())
                for (const QVariantList& it : Linhas("select OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE from AGPC10OPIT "
                                                     "where OPCODIGO = :N",
                                                     {{"N", nova}})) {
                    InserirComposicaoProducaoItem(nova, it.value(0).toInt(), it.value(1).toString(), {}, it.value(2).toDouble());
                    InserirFasesProducaoItem(nova, it.value(0).toInt(), it.value(1).toString(), it.value(2).toDouble());
                }
            // The next level hangs from the new order, whose only requested item has sequence 1.
            if (Recursivo())
                ItemFaltante(componente, n, nova, 1, local, localComposto, nivel + 1, caminho, fase);
            continue;
        }
        // Identifies the item that an earlier run created for this same parent, sequence, order
        // and component, so a new run replaces it instead of adding a second one. The codes are
        // quoted because the text is pasted into the statements.
        const QString condicao = QString("OPITREFERENTE = %1 and OPITREFERENTESEQUENCIA = %2 and OPCODIGO = %3 and "
                                         "PRCODIGO = %4")
                                     .arg(StrToSQL(p))
                                     .arg(sequencia)
                                     .arg(ordem)
                                     .arg(StrToSQL(componente));
        // Must come before the delete of the items, since the components and phases are found
        // through those item rows.
        if (Avancado())
            OPDeletaCompFaseReferente(condicao);
        ExecutaComita("delete from AGPC10OPIT where " + condicao, {});
        int novoItem = Valor("select coalesce(max(OPITSEQUENCIA), 0) + 1 from AGPC10OPIT where OPCODIGO = :OP",
                             {{"OP", ordem}})
                           .toInt();
        // Moves the added items away from the typed ones: an order with items 1 to 4 would get 5
        // and gets 301, and the next one is 302.
        if (novoItem < 300)
            novoItem = 301;
        // OPITREFERENTE and OPITREFERENTESEQUENCIA record the parent product and sequence; the
        // condition above depends on them to find this row again.
        ExecutaComita("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITREFERENTE, OPITQUANTIDADE,"
                      " OPITRESERVA, OPITREFERENTESEQUENCIA, LECODIGO, LECODIGOCOMPOSTO)"
                      " values (:OP, :IT, :C, :P, :Q, 'S', :S, :L, :LC)",
                      {{"OP", ordem},
                       {"IT", novoItem},
                       {"C", componente},
                       {"P", p},
                       {"Q", n},
                       {"S", sequencia},
                       {"L", local},
                       {"LC", localComposto}});
        const QString ns = Param("GPGERANS").toUpper();
        // Serial numbers need whole pieces, so the fraction is cut: 2.7 asks for 2, and anything
        // below 1 asks for none.
        const int inteiros = int(n);
        if ((ns == "L" || ns == "T") && inteiros > 0 && Param("UGNSPORUNIDADE").toUpper() != "V")
            siblings::Call("Mor3Pro70", "OPInserirNumeroSerie",
                           {QString::number(ordem), p, inteiros, novoItem, 0, 0, 0, 0, dmGlobal->FilialAtual(), 0});
        // Follows the insert of the item, because the components may take their stock location
        // from that row.
        if (Avancado()) {
            InserirComposicaoProducaoItem(ordem, novoItem, componente, {}, n);
            InserirFasesProducaoItem(ordem, novoItem, componente, n);
        }
        // Here the next level stays in the same order and keeps the sequence of the original item;
        // only the parent product changes to the component.
        if (Recursivo())
            ItemFaltante(componente, n, ordem, sequencia, local, localComposto, nivel + 1, caminho, fase);
    }
    // The reservation runs after all the components of this level and those below it were handled,
    // and only when the fiscal module exists.
    if (Param("GPRESERVA").toUpper() == "S" && dmFiscal())
        dmFiscal()->Reservado(p, true, {});
    // Leaves the path as the caller had it, so a product used under A > B can be examined again
    // under A > D.
    caminho.removeLast();
}

// The condition is SQL text pasted into the where clause, so the caller must quote its values. It
// removes only components and phases; the item rows are left for the caller to delete.
void TdmProdutos::OPDeletaCompFaseReferente(const QString& condicao)
{
    TraceScope t("TdmGlobal.OPDeletaCompFaseReferente");
    for (const QVariantList& it : Linhas("select OPCODIGO, OPITSEQUENCIA from AGPC10OPIT where " + condicao, {})) {
        const dmprod::Valores chave{{"OP", it.value(0)}, {"IT", it.value(1)}};
        ExecutaComita("delete from AGPC10OPCM where OPCODIGO = :OP and OPITSEQUENCIA = :IT", chave);
        ExecutaComita("delete from AGPC10OPFS where OPCODIGO = :OP and OPITSEQUENCIA = :IT", chave);
    }
}

// ---------------------------------------------------------------- composed product of a sales item
void TdmProdutos::CriaProdutoComposto(const QString& pedido)
{
    TraceScope t("TdmGlobal.CriaProdutoComposto");
    QString numero = pedido;
    // Without a number, the sales order currently open is used; when none is open, nothing is
    // done.
    if (numero.trimmed().isEmpty())
        if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active())
            numero = venda->FieldByName("NUMERO_PEDIDO").AsString();
    if (numero.trimmed().isEmpty())
        return;
    // Takes only items that own closed sub-items, which point back by both product code and COD.
    // Two items of the same product are therefore treated apart.
    const auto itens = Linhas("select it.COD, it.CODIGO from AVEC85IT it where it.NUMERO_PEDIDO = :PED"
                              " and coalesce(it.OBS, '') <> 'COLECAO FECHADA' and exists (select 1 from AVEC85IT s"
                              " where s.NUMERO_PEDIDO = it.NUMERO_PEDIDO and s.VEITCODIGOGENERICO = it.CODIGO"
                              " and s.VEITSEQUENCIAGENERICO = it.COD and s.OBS = 'COLECAO FECHADA') order by it.COD",
                              {{"PED", numero}});
    for (const QVariantList& item : itens) {
        const int cod = item.value(0).toInt();
        const QString produto = item.value(1).toString().trimmed();
        MostraAviso("O sistema irá gerar um novo produto para a composição do item " + produto);
        // An empty code means that no product was created, and the item is left as it is with its
        // sub-items.
        const QString novo = DuplicaCadastroProduto(produto, false);
        if (novo.isEmpty())
            continue;
        // Clears any composition under the new code, so that it ends up with the sub-items alone,
        // numbered from 1.
        ExecutaComita("delete from AGPC03CM where PRCODIGO = :P", {{"P", novo}});
        // Holds the old product code, which the sub-items still carry in VEITCODIGOGENERICO when
        // they are read and later deleted.
        const dmprod::Valores sub{{"PED", numero}, {"P", produto}, {"S", cod}};
        for (const QVariantList& s : Linhas("select CODIGO, VALOR, QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = :PED"
                                            " and VEITCODIGOGENERICO = :P and VEITSEQUENCIAGENERICO = :S"
                                            " and OBS = 'COLECAO FECHADA' order by COD",
                                            sub)) {
            try {
                const int sequencia =
                    Valor("select coalesce(max(CMSEQUENCIA), 0) + 1 from AGPC03CM where PRCODIGO = :P", {{"P", novo}}).toInt();
                // The total is calculated here from value and quantity, 4 * 2.5 = 10, and not
                // taken from the sales item. Each line commits on its own.
                ExecutaComita("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMVALOR, CMQUANTIDADE, CMTOTAL,"
                              " CMGENERICO) values (:P, :S, :C, :V, :Q, :T, 'N')",
                              {{"P", novo},
                               {"S", sequencia},
                               {"C", s.value(0).toString()},
                               {"V", s.value(1).toDouble()},
                               {"Q", s.value(2).toDouble()},
                               {"T", s.value(1).toDouble() * s.value(2).toDouble()}});
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // Undoes only the failed line, as the earlier ones are committed; the loop goes on
                // with the next sub-item.
                if (dmGlobal->IBTransaction1.InTransaction())
                    dmGlobal->IBTransaction1.RollbackRetaining();
                MostraAviso("Não foi possível inserir composição do produto\n" + TraduzirExcecao(e));
            }
        }
        ExecutaComita("delete from AVEC85IT where NUMERO_PEDIDO = :PED and VEITCODIGOGENERICO = :P and "
                      "VEITSEQUENCIAGENERICO = :S and OBS = 'COLECAO FECHADA'",
                      sub);
        // The sales item now refers to the new product. With its sub-items gone, another run no
        // longer selects it and creates no second product.
        ExecutaComita("update AVEC85IT set CODIGO = :N where NUMERO_PEDIDO = :PED and COD = :S",
                      {{"N", novo}, {"PED", numero}, {"S", cod}});
    }
}

// ---------------------------------------------------------------- kits and weights
void TdmProdutos::OferecerKit(const QString& produto, QString& kit)
{
    TraceScope t("TdmGlobal.OferecerKit");
    // Cleared before any test, so an empty kit tells the caller that nothing was offered or
    // chosen.
    kit.clear();
    if (Param("UGOFERECEKIT").toUpper() != "S" || produto.trimmed().isEmpty())
        return;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOfertaKit");
    // Offers the products whose composition contains this one directly; a kit that holds it
    // through another component is not found.
    q.SetSQLText("select pr.CODIGO, pr.DESCRICAO, pr.PCO_VENDA from ACEC1101 pr where pr.CODIGO in"
                 " (select cm.PRCODIGO from AGPC03CM cm where cm.CMCODIGO = :P) order by pr.CODIGO");
    q.ParamByName("P").SetAsString(produto.trimmed());
    q.Open();
    if (q.IsEmpty())
        return;
    QStringList escolhido;
    // The choice is taken only when the selection was confirmed and returned a code; otherwise kit
    // stays empty.
    if (SelecionaUnicaSelecao("Kit", "Kit's disponiveis", {"CODIGO"}, {"CODIGO", "DESCRICAO", "PCO_VENDA"},
                              {"Código", "Descrição", "Valor de Venda"}, q, escolhido, "DBGDOfertaKitVenda") &&
        !escolhido.isEmpty())
        kit = escolhido.first().trimmed();
}

double TdmProdutos::RetornaProdutoPesoMedio(const QString& produto, const QString& local, double padrao)
{
    TraceScope t("TdmGlobal.RetornaProdutoPesoMedio");
    double peso = 0;
    // With positions enabled and a location given, the weight comes from the record of that
    // product at that location, without falling back on the weight of the product itself.
    if (Param("PRSALVARPOSICAO").toUpper() == "S" && !local.trimmed().isEmpty())
        peso = Valor("select POPESOMEDIO from ACEC11PO where PRCODIGO = :P and LECODIGO = :L",
                     {{"P", produto.trimmed()}, {"L", local.trimmed()}})
                   .toDouble();
    else
        peso = Valor("select PRPESOMEDIO from ACEC1101 where CODIGO = :P", {{"P", produto.trimmed()}}).toDouble();
    // Zero stands for no weight: a missing row, a null or a stored zero all give the caller's
    // default.
    return peso == 0 ? padrao : peso;
}
