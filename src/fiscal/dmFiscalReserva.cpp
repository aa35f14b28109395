// Stock reservation: the quantity queued sales orders, unfinished production orders and technical-assistance
// parts claim (ACEC1101.QTDE_PRODUCAO), its recomputation per product and per order, the check after an order
// is queued, and the command-line batch modes.
#include "fiscal/dmFiscal.h"
#include "core/uChaves.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <memory>
#include <optional>
#include <QList>
#include <QPair>
#include <QStringLiteral>

namespace {

// Travels in the sCodigoColecao argument of nested and batch runs. It is longer than three
// characters, so ReservadoEspecifico has to compare against it by value, or it would be bound as a
// collection code.
const QString marcadorProducao = QStringLiteral("RESERVA PRODUÇÃO");

// The codes of a list of quoted codes, quoted again as literals.
QString ListaLocaisReserva(const QString& lista)
{
    // Each piece is stripped of its quotes, its doubled quotes are undone, and StrToSQL quotes it
    // afresh: 'A''B' becomes A'B and then a literal again. The split is on every comma, so a code
    // that contains a comma would come out as two.
    QStringList r;
    for (QString c : lista.split(',', Qt::SkipEmptyParts)) {
        c = c.trimmed();
        if (c.size() >= 2 && c.startsWith('\'') && c.endsWith('\''))
            c = c.mid(1, c.size() - 2).replace("''", "'");
        if (!c.isEmpty())
            r << StrToSQL(c);
    }
    // With no code left the result is one empty literal, because "in ()" is not valid SQL.
    return r.isEmpty() ? QStringLiteral("''") : r.join(',');
}

// The sum the statement bound on q gives, 0 when it gives no row.
double LeSoma(db::Query& q)
{
    // Done before Open, so the statement and its values are on screen even when opening it fails.
    if (bDetectarErroSQL)
        MostraAviso(GetSQLtextComParametros(q, true));
    q.Open();
    const double r = q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
    q.Close();
    return r;
}

// Values bind by position, so their order must follow the order of the parameters in the text. The
// query is closed first because callers pass the same one through several sums in a row.
double SomaConsulta(db::Query& q, const QString& sql, const QVariantList& valores)
{
    q.Close();
    q.SetSQLText(sql);
    for (int i = 0; i < q.GetParams().Count() && i < valores.size(); ++i)
        q.GetParams()[i].SetValue(valores[i]);
    return LeSoma(q);
}

// SomaConsulta on the statement of that text kept prepared for the session: an order's items read their
// product's reservation for every item.
double SomaGuardada(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    db::Query& q = dm::ComandoDoModulo(dm, sql, dm.IBTransaction1);
    // The statement is shared between calls, so every parameter is set on each use; one without a
    // value gets a null QVariant instead of keeping what the previous call bound.
    for (int i = 0; i < q.GetParams().Count(); ++i)
        q.GetParams()[i].SetValue(i < valores.size() ? valores[i] : QVariant());
    return LeSoma(q);
}

// The orders whose items reserve stock: the join of their operation and the conditions on the order ("Ped") and
// its operation ("Ope"), after which the caller adds its own with "and".
QString PedidosQueReservam(TdmGlobal& dm)
{
    // The join is outer so that an order whose operation has no AFVC0901 row still counts; the
    // coalesce on TIPO_OP below keeps such a row from being lost to a null comparison. The text
    // ends inside the where clause, which is why callers can go on with "and".
    QString sql = " left outer join AFVC0901 Ope on Ope.COD_OP = " + chaves::SQLOperacao("Ped.OPERACAO") +
                  " where Ped.IMPRESSO_NF = 'N' and Ped.AUX2 in ('0', '1', '2', '3')";
    const QString desabilita = dm.ParamEmpresa("UGDESABILITARESERVA");
    if (desabilita == "L" || desabilita == "B")
        sql += " and coalesce(Ope.TIPO_OP, '') <> 'C'";
    // Orders under operation 00000 reserve only when PRSEMRESERVA is "R"; with any other value
    // they are left out of every sum built on this text.
    if (dm.ParamEmpresa("PRSEMRESERVA") != "R")
        sql += " and coalesce(Ped.OPERACAO, '') <> '00000'";
    return sql;
}

// The constant exists for its initializer, which registers the batch step while the program's
// static objects are built. The callback runs later, at the ModosLote step, and does nothing when
// there is no fiscal module.
const bool etapaModosLote = [] {
    RegistrarEtapaConexao(EtapaConexao::ModosLote, [](TdmGlobal&) {
        if (dmFiscal())
            dmFiscal()->ExecutaModoLoteReserva();
    });
    return true;
}();

} // namespace

// Adds up to three claims on the product: queued order items, technical-assistance parts and
// production orders. The last one leads back here through ReservadoOrdemProducaoComposicao for
// each component, so one call can rewrite a whole composition even when bAtualizarCadastro is
// false.
double TdmFiscal::ReservadoEspecifico(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao,
                                      const QString& sSQLParametro, const QString& sLocalEstoque)
{
    TraceScope t("TdmGlobal.ReservadoEspecifico");
    t("sCodigoColecao:" + sCodigoColecao);
    // True only for the outermost call, since the counter is compared before it is raised. Nested
    // component runs see false and therefore never use the running figures of an order.
    const bool raiz = reservaProfundidade_++ == 0;
    // The destructor lowers the depth on every way out, exceptions included, and the outermost
    // level empties the visited set. Without that, a failed run would leave products marked and
    // later runs would skip them.
    struct Nivel { int& n; QSet<QString>& v; bool raiz; ~Nivel() { if (--n == 0) v.clear(); } } nivel{
        reservaProfundidade_, reservaVisitados_, raiz};
    // Stored in upper case because the lookup in ReservadoOrdemProducaoComposicao also raises the
    // code to upper case.
    reservaVisitados_.insert(sProduto.toUpper());

    dm_.ConfirmaRetendo();
    const QString desabilita = dm_.ParamEmpresa("UGDESABILITARESERVA");
    // the marker of nested runs names no product
    const bool comColecao = sCodigoColecao.size() > 3 && sCodigoColecao != marcadorProducao;
    // a text with no condition of the caller's is one of a few: kept prepared
    const bool guardada = sSQLParametro.isEmpty() && sLocalEstoque.trimmed().isEmpty();
    const QString assistencia = dm_.ParamEmpresa("ATRESERVA");
    // inside a run of one order's new items the plain sum is a running figure (read once per product)
    const bool corrida = reservasPedido_.ativo && raiz && guardada && assistencia != "I" && assistencia != "S" &&
                         assistencia != "A" && dm_.ParamEmpresa("GPRESERVA") != "S" && desabilita != "S" &&
                         !(sProduto.size() > 3 && sProduto.left(3).toUpper() == "COL");
    // One product can be asked for with and without a collection, and the two sums differ, so both
    // parts form the key. Product P1 with COL012 is kept apart from P1 alone, whose key ends at
    // the line break.
    const QString chaveCorrida = sProduto + '\n' + (comColecao ? sCodigoColecao : QString());
    const auto lida = corrida ? reservasPedido_.somas.find(chaveCorrida) : reservasPedido_.somas.end();
    // a figure the run holds is not read again: the statement is not even written (an order's every item asks)
    if (lida != reservasPedido_.somas.end()) {
        // Inside a run nothing is written to ACEC1101 here; the figure is noted and
        // ConcluiReservasDoPedido writes it. A later call for the same product replaces the
        // earlier note.
        if (bAtualizarCadastro)
            reservasPedido_.gravar[sProduto.toUpper()] = lida->second;
        t("Resultado:" + QString::number(lida->second, 'f', 6));
        return lida->second;
    }

    auto q = dm_.CriarIbQuery();
    // Items with VEITENTREGA 'C' are left out. ItemGravadoNaReserva applies the same exclusion,
    // and the two must stay alike or the running figure would drift from what this sum reads.
    QString sql = "select sum(it.QUANTIDADE) from AVEC85IT it join AVEC8501 Ped on Ped.NUMERO_PEDIDO = it.NUMERO_PEDIDO" +
                  PedidosQueReservam(dm_) + " and coalesce(it.VEITENTREGA, '') <> 'C'";
    // The product comes first and the collection, if present, second, matching the order in which
    // :PRODUTO and :COLECAO appear in the text.
    QVariantList valores{sProduto};
    if (comColecao) {
        sql += " and (it.CODIGO = :PRODUTO or it.CODIGO = :COLECAO)";
        valores << sCodigoColecao;
    } else {
        sql += " and it.CODIGO = :PRODUTO";
    }
    // Pasted in as text, so it must bring its own leading "and" and its values as literals; the
    // list of values has entries for the product and the collection alone.
    sql += sSQLParametro;
    // The location condition arrives without a table alias, because each statement that uses it
    // adds its own: " LeCodigo = '01'" becomes it.LeCodigo here and i.LeCodigo or cm.LeCodigo in
    // the production sums.
    if (!sLocalEstoque.trimmed().isEmpty())
        sql += " and it." + sLocalEstoque.trimmed();
    double reservado = 0;
    // The first request of the run reads the database and seeds the running sum. The conditions on
    // corrida rule out assistance, production and the zeroing below, so this one sum is the whole
    // figure and the function can return.
    if (corrida) {
        reservado = reservasPedido_.somas[chaveCorrida] = SomaGuardada(dm_, sql, valores);
        if (bAtualizarCadastro)
            reservasPedido_.gravar[sProduto.toUpper()] = reservado;
        t("Resultado:" + QString::number(reservado, 'f', 6));
        return reservado;
    }
    reservado = guardada ? SomaGuardada(dm_, sql, valores) : SomaConsulta(*q, sql, valores);

    // "I" reads the reserved items of AATC05ACIT, while "S" and "A" read AATC01AP. Neither sum
    // takes the branch or location condition.
    if (assistencia == "I")
        reservado += SomaConsulta(*q, "select sum(coalesce(ACITQUANTIDADE, 0)) from AATC05ACIT where PRCODIGO = :P"
                                      " and ACITRESERVADO = 'S'", {sProduto});
    else if (assistencia == "S" || assistencia == "A")
        reservado += ReservadoAssistenciaTecnica(sProduto, *q);

    if (dm_.ParamEmpresa("GPRESERVA") == "S") {
        // the module's progress window, or a phase of the caller's where one shows; the product's reservation is
        // one figure worked out whole, so this phase has no stop of its own
        std::optional<AndamentoProgresso> andamento;
        // Runs carrying the marker open no window of their own; for components,
        // ReservadoOrdemProducaoComposicao changes the text of the one already showing.
        if (sCodigoColecao != marcadorProducao)
            andamento.emplace(0, "Atualizando Reserva do Produto " + sProduto, false);
        reservado += ReservadoOrdemProducao(sProduto, *q, sLocalEstoque);
    }
    // Placed after the sums so that it overrides all of them. The component runs have already
    // taken place by then, and each of them reached this same line for its own product.
    if (desabilita == "S")
        reservado = 0;

    // A code such as COL012 stands for a collection: characters four to six, 012, select its
    // members. Each member is recomputed with the collection code as second code, so an item
    // ordered as COL012 counts in every member. Excluding codes that start with COL keeps this
    // step from calling itself on a collection.
    if (sProduto.size() > 3 && sProduto.left(3).toUpper() == "COL") {
        auto membros = dm_.CriarIbQuery();
        membros->SetSQLText("select CODIGO from ACEC1101 where COD_EMB_COLECAO = :C and upper(CODIGO) not starting 'COL'");
        membros->ParamByName("C").SetAsString(sProduto.mid(3, 3));
        membros->Open();
        // The codes are collected and the cursor closed before the first member runs, since each
        // of those runs writes to the very table being read.
        QStringList codigos;
        for (; !membros->Eof(); membros->Next())
            codigos << membros->Fields(0).AsString();
        membros->Close();
        for (const QString& c : codigos)
            ReservadoEspecifico(c, true, sProduto.toUpper(), {}, {});
    }

    if (bAtualizarCadastro) {
        // The where clause skips a product that already holds the figure, so no row is touched for
        // nothing. Null needs its own test because a comparison with null is never true in SQL.
        // The figure is bound twice, as :Q and as :Q2.
        const QString atualiza = "update ACEC1101 set QTDE_PRODUCAO = :Q where CODIGO = :C"
                                 " and (QTDE_PRODUCAO is null or QTDE_PRODUCAO <> :Q2)";
        const QVariantList v{reservado, sProduto.toUpper(), reservado};
        // another station's document holds the product for a moment: waited for, not reported
        GravaEstoqueProduto(sProduto, [&] {
            // The command is fetched and bound inside the lambda, so every execution of the lambda
            // starts from fresh values.
            db::Query& u = dm::ComandoDoModulo(dm_, atualiza, dm_.IBTransaction1);
            for (int i = 0; i < v.size(); ++i)
                u.GetParams()[i].SetValue(v[i]);
            u.ExecSQL();
        });
        dm_.ConfirmaRetendo();
    }
    t("Resultado:" + QString::number(reservado, 'f', 6));
    return reservado;
}

// With neither an extra condition nor a location, this call qualifies for the prepared statement
// and, during an order's run, for the running figures.
double TdmFiscal::Reservado(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao)
{
    return ReservadoEspecifico(sProduto, bAtualizarCadastro, sCodigoColecao, {}, {});
}

// Starts the run that ReservadoEspecifico and ItemGravadoNaReserva work on until
// ConcluiReservasDoPedido ends it. Anything left from an earlier run is dropped first, unwritten.
void TdmFiscal::IniciaReservasDoPedido(const QString& sPedido)
{
    reservasPedido_ = ReservasDoPedido{};
    reservasPedido_.ativo = true;
    auto q = dm_.CriarIbQuery();
    // Asks once whether this order meets the conditions of the sums. The answer holds for the
    // whole run, so the order's row must already be readable, with its final operation, when the
    // run starts.
    q->SetSQLText("select count(*) from AVEC8501 Ped" + PedidosQueReservam(dm_) + " and Ped.NUMERO_PEDIDO = :N");
    q->ParamByName("N").SetAsString(sPedido);
    q->Open();
    reservasPedido_.conta = q->Fields(0).AsInteger() > 0;
}

// Moves the sums in memory by the new item, sparing a fresh read. Only somas changes: the figure
// to be written follows when ReservadoEspecifico is next asked for the product with
// bAtualizarCadastro true.
void TdmFiscal::ItemGravadoNaReserva(const QString& sProduto, double dQuantidade, const QString& sEntrega)
{
    if (!reservasPedido_.ativo || !reservasPedido_.conta || sEntrega == "C")
        return;
    // the item counts in every sum that names its code, as the product or as the collection
    for (auto& [chave, soma] : reservasPedido_.somas) {
        // Example: with 10 under P1 + COL012, an item of 5 for COL012 makes it 15, while the key
        // of P1 without a collection stays as it is. The size test stops an empty collection part
        // from matching an empty code.
        const int quebra = chave.indexOf('\n');
        if (chave.left(quebra) == sProduto || (quebra + 1 < chave.size() && chave.mid(quebra + 1) == sProduto))
            soma += dQuantidade;
    }
}

// Writes the noted figures, one update per product however many items named it, then confirms once
// for all of them.
void TdmFiscal::ConcluiReservasDoPedido()
{
    TraceScope t("TdmGlobal.ConcluiReservasDoPedido");
    // Taken out before the reset on the next line, which would otherwise discard it. Resetting
    // before the writes means that a failure among them leaves no run active.
    const std::map<QString, double> gravar = std::move(reservasPedido_.gravar);
    reservasPedido_ = ReservasDoPedido{};
    const QString atualiza = "update ACEC1101 set QTDE_PRODUCAO = :Q where CODIGO = :C"
                             " and (QTDE_PRODUCAO is null or QTDE_PRODUCAO <> :Q2)";
    // The map hands out the products in code order, so every conclusion updates its rows in the
    // same sequence whatever the order of the items.
    for (const auto& [produto, reservado] : gravar) {
        const QVariantList v{reservado, produto, reservado};
        GravaEstoqueProduto(produto, [&] {
            db::Query& u = dm::ComandoDoModulo(dm_, atualiza, dm_.IBTransaction1);
            for (int i = 0; i < v.size(); ++i)
                u.GetParams()[i].SetValue(v[i]);
            u.ExecSQL();
        });
    }
    dm_.ConfirmaRetendo();
}

// Drops the running sums so that the next request reads the database again. The run stays active
// and the figures noted for writing are kept.
void TdmFiscal::RelerReservasDoPedido() { reservasPedido_.somas.clear(); }

// During a run ACEC1101 still holds the old figure, so the pending one takes precedence over what
// the caller read. Outside a run there is nothing pending and dLida comes back unchanged.
double TdmFiscal::ReservaDoProduto(const QString& sProduto, double dLida) const
{
    const auto it = reservasPedido_.gravar.find(sProduto.toUpper());
    return it != reservasPedido_.gravar.end() ? it->second : dLida;
}

// The branch condition is on the order, so it narrows the order sum alone; assistance and
// production claims still enter whole where they are switched on.
double TdmFiscal::ReservadoFilial(const QString& sProduto, bool bAtualizarCadastro, const QString& sCodigoColecao,
                                  const QString& sFilial)
{
    return ReservadoEspecifico(sProduto, bAtualizarCadastro, sCodigoColecao, " and Ped.VELOCAL = " + StrToSQL(sFilial),
                               {});
}

// Narrows the order sum and both production sums to one location. The assistance sums are not
// filtered by it.
double TdmFiscal::ReservadoLocalEstoque(const QString& sProduto, bool bAtualizarCadastro,
                                        const QString& sCodigoColecao, const QString& sLocal)
{
    return ReservadoEspecifico(sProduto, bAtualizarCadastro, sCodigoColecao, {}, " LeCodigo = " + StrToSQL(sLocal));
}

double TdmFiscal::ReservadoLocalEstoqueMultiplo(const QString& sProduto, bool bAtualizarCadastro,
                                                const QString& sCodigoColecao, const QString& sLocais)
{
    return ReservadoEspecifico(sProduto, bAtualizarCadastro, sCodigoColecao, {},
                               " LeCodigo in (" + ListaLocaisReserva(sLocais) + ")");
}

double TdmFiscal::ReservadoAssistenciaTecnica(const QString& sProduto, db::Query& q)
{
    return SomaConsulta(q, "select sum(APQUANTIDADE) from AATC01AP where PRCODIGO = :P and APRESERVA = 'S'", {sProduto});
}

// Adds what remains open of the product's own production items to what open orders need of it as a
// component. Unless switched off, it then recomputes the product's components, reusing q, whose
// results are already in total by that point.
double TdmFiscal::ReservadoOrdemProducao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque)
{
    TraceScope t("TdmGlobal.ReservadoOrdemProducao");
    const bool materiaPrima = dm_.ParamEmpresa("GPRESERVAMP") == "S";
    const QString local = sLocalEstoque.trimmed();
    // An item with 100 ordered, 5 lost and 60 produced counts 35. Items tied to a sales order with
    // IMPRESSO_NF 'N' are left out, since such orders are the ones the order sum counts; the outer
    // join keeps items that have no order.
    QString propria =
        "select sum(case when coalesce(i.OPITQUANTIDADEPRODUZIDATOTAL, 0) >= coalesce(i.OPITQUANTIDADE, 0) then 0"
        " else (coalesce(i.OPITQUANTIDADE, 0) - coalesce(i.OPITQUANTIDADEPERDIDA, 0))"
        " - coalesce(i.OPITQUANTIDADEPRODUZIDATOTAL, 0) end)"
        " from AGPC10OPIT i join ACEC1101 p on p.CODIGO = i.PRCODIGO"
        " left outer join AVEC8501 v on v.NUMERO_PEDIDO = i.OPITVECODIGO"
        " where i.PRCODIGO = :P and i.OPITRESERVA = 'S' and i.OPITREFERENTE is null"
        " and (v.IMPRESSO_NF is null or v.IMPRESSO_NF <> 'N')";
    if (materiaPrima)
        propria += " and p.COM_FAB_S_FS in ('1', '3')";
    if (!local.isEmpty())
        propria += " and i." + local;
    double total = SomaConsulta(q, propria, {sProduto});

    if (dm_.ParamEmpresa("GPCOMLETO") != "A") {
        // The need comes from the product's composition: 2 per unit on an order of 10 gives 20. It
        // stays at 20 while the order is partly produced and drops out once the produced total
        // reaches the ordered quantity.
        QString comp = "select sum(cm.CMQUANTIDADE * i.OPITQUANTIDADE) from AGPC10OPIT i"
                       " join AGPC03CM cm on cm.PRCODIGO = i.PRCODIGO join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
                       " where cm.CMCODIGO = :P and i.OPITRESERVA = 'S'"
                       " and coalesce(i.OPITQUANTIDADEPRODUZIDATOTAL, 0) < coalesce(i.OPITQUANTIDADE, 0)";
        if (materiaPrima)
            comp += " and c.COM_FAB_S_FS in ('1', '3')";
        if (!local.isEmpty())
            comp += " and cm." + local;
        total += SomaConsulta(q, comp, {sProduto});
    } else {
        // Here the order's own component rows decide. With 20 planned, 1 lost, a base of 2 per
        // unit and 4 units produced, 20 - 1 - 8 leaves 11. The row counts 0 once production
        // reaches the ordered quantity less losses.
        QString comp =
            "select sum(case when coalesce(i.OPITQUANTIDADEPRODUZIDATOTAL, 0) >="
            " coalesce(i.OPITQUANTIDADE, 0) - coalesce(i.OPITQUANTIDADEPERDIDA, 0) then 0"
            " else (coalesce(cm.OPCMQUANTIDADE, 0) - coalesce(cm.OPQUANTIDADEPERDIDA, 0))"
            " - coalesce(i.OPITQUANTIDADEPRODUZIDATOTAL, 0) * coalesce(cm.OPCMQUANTIDADEBASE, 0) end)"
            " from AGPC10OPCM cm join AGPC10OPIT i on i.OPCODIGO = cm.OPCODIGO and i.PRCODIGO = cm.PRCODIGO"
            " and i.OPITSEQUENCIA = cm.OPITSEQUENCIA join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
            " where cm.CMCODIGO = :P";
        // One condition takes the place of the other: with GPRESERVAMP "S" the component's type
        // decides, otherwise the item's OPITRESERVA does.
        comp += materiaPrima ? " and c.COM_FAB_S_FS in ('1', '3')" : " and i.OPITRESERVA = 'S'";
        if (!local.isEmpty())
            comp += " and cm." + local;
        try {
            total += SomaConsulta(q, comp + " and coalesce(cm.OPCMRESERVA, 'S') <> 'N'", {sProduto});
        } catch (const db::EAbort&) {
            // An abort goes straight to the caller instead of starting the second attempt below.
            throw;
        } catch (const std::exception& e) {
            // a database without OPCMRESERVA
            t(QString("Sem OPCMRESERVA: ") + e.what());
            // Any other failure of the first sum leads here too; if its cause is not the missing
            // column, this second attempt is where it surfaces.
            total += SomaConsulta(q, comp, {sProduto});
        }
    }
    // A line can fall below zero, for example 10 ordered, 2 lost and 9 produced gives -1. The
    // limit applies to the sum of all lines, so a negative line still offsets others.
    if (total < 0)
        total = 0;
    if (!bIgnorarProcedimentoReservadoOrdemProducaoComposicao)
        ReservadoOrdemProducaoComposicao(sProduto, q, sLocalEstoque);
    return total;
}

void TdmFiscal::ReservadoOrdemProducaoComposicao(const QString& sProduto, db::Query& q, const QString& sLocalEstoque)
{
    TraceScope t("TdmGlobal.ReservadoOrdemProducaoComposicao");
    if (AndamentoProgresso* andamento = AndamentoProgresso::Atual())
        andamento->Texto("Atualizando Reserva do Produto " + sProduto);
    const bool materiaPrima = dm_.ParamEmpresa("GPRESERVAMP") == "S";
    QString sql;
    if (dm_.ParamEmpresa("GPCOMLETO") == "A") {
        // The product itself is excluded so that a composition listing it does not start it again.
        // The same code is bound under two names, P and P2.
        sql = "select distinct cm.CMCODIGO from AGPC10OPCM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
              " where cm.PRCODIGO = :P and cm.CMCODIGO <> :P2";
        if (!sLocalEstoque.trimmed().isEmpty())
            sql += " and cm." + sLocalEstoque.trimmed();
    } else {
        sql = "select distinct cm.CMCODIGO from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO"
              " where cm.PRCODIGO = :P and cm.CMCODIGO <> :P2";
    }
    if (materiaPrima)
        sql += " and c.COM_FAB_S_FS in ('1', '3')";
    q.Close();
    q.SetSQLText(sql);
    q.ParamByName("P").SetAsString(sProduto);
    q.ParamByName("P2").SetAsString(sProduto);
    q.Open();
    // The list is complete and q closed before the first nested run, so no fetch is in progress
    // while those runs write products and confirm.
    QStringList componentes;
    for (; !q.Eof(); q.Next())
        componentes << q.Fields(0).AsString();
    q.Close();
    for (const QString& c : componentes) {
        // a composition that leads back to a product of this run ends there
        if (reservaVisitados_.contains(c.toUpper())) {
            t("Produto já recalculado nesta composição: " + c);
            continue;
        }
        // Components are computed without the location, so the figure written to them covers all
        // locations even when the caller asked for one.
        ReservadoEspecifico(c, true, marcadorProducao, {}, {});
    }
}

void TdmFiscal::AtualizaReservaEstoqueProduto(const QString& sProduto, const QString& sCodigoColecao)
{
    TraceScope t("TdmGlobal.AtualizaReservaEstoqueProduto");
    dm_.ConfirmaRetendo();
    // Asked for with false because the write below goes through another transaction. Components
    // reached through production orders are still written by their own nested runs.
    const double reservado = Reservado(sProduto, false, sCodigoColecao);
    // committed at once on its own transaction; inside a unit, the unit's
    db::Query q(&dm_.Database1, &dm_.TransacaoComitando(), "quReservaProduto");
    q.SetSQLText("update ACEC1101 set QTDE_PRODUCAO = :Q where CODIGO = :C"
                 " and (QTDE_PRODUCAO is null or QTDE_PRODUCAO <> :Q2)");
    try {
        // another station's document holds the product for a moment: waited for, not reported
        GravaEstoqueProduto(sProduto, [&] {
            dm_.GravaComitando("SP_RESERVA_PRODUTO", [&](db::Transaction&) {
                q.ParamByName("Q").SetAsFloat(reservado);
                q.ParamByName("C").SetAsString(sProduto.toUpper());
                q.ParamByName("Q2").SetAsFloat(reservado);
                q.ExecSQL();
            });
        });
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AtualizaReservaEstoqueProduto", e, GetSQLtextComParametros(q, true));
        MostraAviso("Falha ao atualizar reserva do produto " + sProduto + "\r\n" + TratarExcecao(e));
    }
}

// Works in two passes over the order's items: the first checks quantities and recomputes each
// product, the second reads the stock again and refuses or asks about products that have gone
// negative.
void TdmFiscal::AtualizaReservaEstoque(const QString& sPedido, bool bVerificaReserva)
{
    TraceScope t("TdmGlobal.AtualizaReservaEstoque");
    const QString desabilita = dm_.ParamEmpresa("UGDESABILITARESERVA");
    auto linhas = dm_.CriarIbQuery();
    try {
        // An order without a matching operation gives an empty type, which counts below as one
        // that moves stock.
        const QString tipo = Ler("select Ope.TIPO_OP from AVEC8501 Ped join AFVC0901 Ope on Ope.COD_OP = " + chaves::SQLOperacao("Ped.OPERACAO") +
                                 " where Ped.NUMERO_PEDIDO = :N", {sPedido}).value("TIPO_OP").toString().trimmed();
        // Leaves before any recomputation: under these two settings PedidosQueReservam excludes
        // type C as well, so this order adds nothing to the sums.
        if (tipo == "C" && (desabilita == "L" || desabilita == "B")) {
            t("Operação sem Baixa de Estoque");
            return;
        }
        const bool movimentaEstoque = tipo != "C";
        const QString disponivel = "coalesce(p.ESTOQUE, 0) - coalesce(p.QTDE_PRODUCAO, 0)";
        QString estoque;
        // For a kit the scarcest component decides: 30 available at 2 per kit and 20 available at
        // 4 per kit give 15 and 5, so 5 kits. A null quantity per kit counts as 1.
        if (dm_.ParamEmpresa("GPPESQPRODCALCULO") == "M")
            estoque = "case when upper(p.UNIDADE_MEDIDA) = 'CJ' and p.COM_FAB_S_FS in ('2', '3') then"
                      " (select min((coalesce(c.ESTOQUE, 0) - coalesce(c.QTDE_PRODUCAO, 0)) / coalesce(cm.CMQUANTIDADE, 1))"
                      " from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO where cm.PRCODIGO = p.CODIGO)"
                      " else " + disponivel + " end";
        else
            estoque = desabilita == "A" ? QString("coalesce(p.ESTOQUE, 0)") : disponivel;
        // Both passes run this text, so every filter added below also exempts the item from the
        // negative-stock check. Under "A", unless GPPESQPRODCALCULO is "M", Estoque is the plain
        // stock without deducting reservations.
        QString sql = "select it.CODIGO, coalesce(it.QUANTIDADE, 0) as QUANTIDADE,"
                      " coalesce(it.VEQUANTIDADEIMPRESSA, 0) as VEQUANTIDADEIMPRESSA, p.COM_FAB_S_FS,"
                      " p.COD_EMB_COLECAO as Colecao, " + estoque + " as Estoque"
                      " from AVEC85IT it join ACEC1101 p on p.CODIGO = it.CODIGO where it.NUMERO_PEDIDO = :N";
        if (desabilita == "I") {
            sql += " and it.CODIGO <> '999'";
            for (const char* g : {"PRGENERICO1", "PRGENERICO2"})
                if (!dm_.ParamEmpresa(g).isEmpty())
                    sql += " and it.CODIGO <> " + StrToSQL(dm_.ParamEmpresa(g));
        }
        if (dm_.ParamEmpresa("PVQUANTIDADE") == "S")
            sql += " and it.QUANTIDADE > 0";
        const bool servicos = desabilita == "H";
        const auto abre = [&] {
            linhas->Close();
            linhas->SetSQLText(sql);
            linhas->ParamByName("N").SetValue(sPedido);
            linhas->Open();
        };
        abre();
        linhas->DisableControls();
        for (; !linhas->Eof(); linhas->Next()) {
            const QString produto = linhas->FieldByName("CODIGO").AsString();
            if (!servicos && linhas->FieldByName("COM_FAB_S_FS").AsString() == "7")
                continue;
            const double quantidade = linhas->FieldByName("QUANTIDADE").AsFloat();
            const double impressa = linhas->FieldByName("VEQUANTIDADEIMPRESSA").AsFloat();
            // With "I" the printed quantity alone must be positive. Otherwise either quantity is
            // enough, and the setting "34" waives the test. A bad item ends the pass, so the
            // products after it are not recomputed.
            if (dm_.ParamEmpresa("PVQUANTIDADE") == "I") {
                if (impressa <= 0)
                    throw db::EDatabaseError("Produto com quantidade (impressa) inválida: " + produto);
            } else if (quantidade <= 0 && impressa <= 0 && dm_.ParamEmpresa("UGESPECIFICOEMPRESA") != "34") {
                throw db::EDatabaseError("Produto com quantidade inválida: " + produto);
            }
            AtualizaReservaEstoqueProduto(produto, linhas->FieldByName("Colecao").AsString());
        }
        linhas->EnableControls();

        const QString aceita = dm_.ParamEmpresa("ACEITA_NEGATIVO");
        if (bVerificaReserva && (aceita == "N" || aceita == "A" || aceita == "C")) {
            dm_.ConfirmaRetendo();
            // Executed again because the Estoque values of the first pass were read before the
            // reservations were rewritten.
            abre();
            const QString semReserva = dm_.ParamEmpresa("PRSEMRESERVA");
            for (; !linhas->Eof(); linhas->Next()) {
                const QString produto = linhas->FieldByName("CODIGO").AsString();
                if (!servicos && linhas->FieldByName("COM_FAB_S_FS").AsString() == "7")
                    continue;
                // The order's own items are normally part of the reservation by now: stock 10 with
                // 12 reserved gives -2 and is questioned, while exactly 0 passes.
                const double disponivelLinha = linhas->FieldByName("Estoque").AsFloat();
                if (disponivelLinha >= 0)
                    continue;
                const QString estoqueTexto =
                    "Estoque: " + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(disponivelLinha, 'f', 2);
                const auto auditoria = [&](const QString& acao) {
                    dm_.GravaLogComChaveFuncao(IbUserName, acao, estoqueTexto, "AVEC8501", QDate::currentDate(),
                                               QTime::currentTime(), produto, "V", sPedido);
                };
                const QString negativa = "O produto " + produto + " possui quantidade reservada negativa! Operação abortada.";
                // The second argument is true only under ACEITA_NEGATIVO "N"; under "A" the same
                // text is shown with false and the checks go on.
                if (semReserva == "N" && aceita != "C") {
                    MostraAviso(negativa, aceita == "N");
                } else if (semReserva == "N" && aceita == "C") {
                    MostraAviso("O produto " + produto + " possui quantidade reservada negativa!");
                    VerificaValidadeSenhaComTexto(dm_.ParamEmpresa("SENHAMORREL"), "Senha para liberação",
                                                  "Informe senha para liberação de Estoque Negativo");
                    // Logged after the password check, so the entry is made only when that call
                    // returns.
                    auditoria("Liberação Estoque Negativo");
                } else if (semReserva == "I" && movimentaEstoque) {
                    MostraAviso(negativa, aceita == "N");
                }
                if (movimentaEstoque) {
                    if (desabilita == "L") {
                        // Adds the line's quantity back to see what was available before it: -2
                        // with a line of 5 gives 3 and passes, -8 gives -3 and is refused.
                        if (disponivelLinha + linhas->FieldByName("QUANTIDADE").AsFloat() < 0)
                            MostraAviso("O produto " + produto + " não possui quantidade em estoque disponível suficiente. Operação Abortada!", true);
                    } else {
                        // Any answer other than "Sim" counts as a refusal, including one that is
                        // neither of the two choices.
                        if (MostraPergunta("O produto " + produto + " possui quantidade reservada negativa. Deseja continuar?", {"Sim", "Não"}) != "Sim")
                            MostraErro("Operação Abortada");
                        if (aceita == "C") {
                            VerificaValidadeSenhaComTexto(dm_.ParamEmpresa("SENHAMORREL"), "Senha para liberação",
                                                          "Informe senha para liberação de Estoque Negativo");
                            auditoria("Liberação Estoque Insuficiente");
                        }
                    }
                }
            }
        }
    } catch (const db::EAbort&) {
        // the refusals of the checks reach the caller, so the queueing can undo itself
        linhas->Close();
        dm_.ConfirmaRetendo();
        throw;
    } catch (const std::exception& e) {
        // Unlike the aborts above, other errors are not rethrown by this block; control goes on to
        // the common closing below.
        TratarExcecaoBanco("AtualizaReservaEstoque", e);
    }
    linhas->Close();
    dm_.ConfirmaRetendo();
}

void TdmFiscal::ExecutaModoLoteReserva()
{
    // Any other mode returns here, before EncerrarPrograma, so a normal start carries on.
    const QString modo = sModoLote.trimmed();
    if (modo != "Reserva_Geral" && modo != "Reserva_Pedido" && modo != "Reserva_Ordem_Producao")
        return;
    TraceScope t("TdmGlobal.ModoLote");
    t(modo + " " + sChaveModoLote);
    auto q = dm_.CriarIbQuery();
    if (modo == "Reserva_Geral") {
        q->SetSQLText("select CODIGO, COD_EMB_COLECAO from ACEC1101");
    } else if (modo == "Reserva_Pedido") {
        // The constant second column gives all three statements the same two-column shape, which
        // the loop below relies on.
        q->SetSQLText("select distinct CODIGO, '' from AVEC85IT where NUMERO_PEDIDO = :CHAVE");
        q->ParamByName("CHAVE").SetAsString(sChaveModoLote);
    } else {
        q->SetSQLText("select distinct PRCODIGO, '' from AGPC10OPIT where OPCODIGO = :CHAVE");
        q->ParamByName("CHAVE").SetValue(sChaveModoLote);
    }
    q->Open();
    // Read out completely first, since each Reservado call updates products and confirms as it
    // goes.
    QList<QPair<QString, QString>> produtos;
    for (; !q->Eof(); q->Next())
        produtos << qMakePair(q->Fields(0).AsString(), q->Fields(1).AsString().trimmed());
    q->Close();
    // A product without a collection passes just "COL", which fails the longer-than-three test and
    // so adds no collection condition; one in 012 passes COL012 and also counts items ordered
    // under that code. The other two modes pass the marker.
    for (const auto& p : produtos)
        Reservado(p.first, true, modo == "Reserva_Geral" ? "COL" + p.second : marcadorProducao);
    EncerrarPrograma();
}
