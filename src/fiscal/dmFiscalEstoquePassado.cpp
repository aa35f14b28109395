// Past stock positions: the stock model cut off at a date and hour, in total, per location, summed over a
// branch's locations, and the part out on consignment.
#include "fiscal/dmFiscal.h"
#include "fiscal/uOperacoes.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <utility>
#include <QStringLiteral>

namespace {

// The day that carries hour-only values: every hour bound below is a QDateTime on this date, so a
// comparison with HORAMOVIMENTO is decided by the time of day alone. It must equal the day the
// stored hours carry.
const QDate diaZeroPassado(1899, 12, 30);
// An item counts when BAIXA is 'S', empty or null; any other value leaves it out. The null test is
// needed because a null never equals '' in SQL, and the outer parentheses keep the or-chain
// together when it is joined to other conditions with and.
const QString itemVivo = QStringLiteral("(It.BAIXA = 'S' or It.BAIXA = '' or It.BAIXA is null)");

// The restrictions of counts and movements: the branch's locations, one location or none, and the branch's
// documents; values bound by name.
struct FiltroPassado {
    // Empty or starting with " and ", so it can only be appended after an existing condition.
    QString condicao;
    // Keyed by parameter name without the colon; each key has its marker in condicao.
    QVariantMap valores;
};

// Codes A and B become 'A','B', ready for an in-list. The text goes in as it is, so this takes
// operation type codes, not text typed by a user.
QString Quoted(const QStringList& codigos)
{
    QStringList r;
    for (const QString& c : codigos)
        r << "'" + c + "'";
    return r.join(',');
}

// At most one location rule applies, in this order: the branch's list, the single location, then
// "no location". The last is used for counts only: a count without a location must be the general
// one, while movements without a location are summed over all locations.
FiltroPassado Restricao(const QStringList& locaisFilial, const QString& sLocal, const QString& sFilial,
                        bool bLocaisFilial, bool bDocumentosFilial, bool bSomenteGeralSemLocal)
{
    FiltroPassado f;
    if (!locaisFilial.isEmpty()) {
        QStringList marcas;
        // One marker per location, so three locations give "in (:LF0, :LF1, :LF2)". The statement
        // text therefore changes with the number of locations, not with their codes.
        for (int i = 0; i < locaisFilial.size(); ++i) {
            marcas << ":LF" + QString::number(i);
            f.valores.insert("LF" + QString::number(i), locaisFilial[i]);
        }
        f.condicao += " and It.LECODIGO in (" + marcas.join(", ") + ")";
    } else if (!sLocal.trimmed().isEmpty()) {
        f.condicao += " and It.LECODIGO = :LOCAL";
        f.valores.insert("LOCAL", sLocal.trimmed());
    } else if (bSomenteGeralSemLocal) {
        f.condicao += " and (It.LECODIGO is null or It.LECODIGO = '')";
    }
    // The branch filter on documents gives way to the branch's locations: with bLocaisFilial set,
    // MELOCAL is not tested even if bDocumentosFilial is also set.
    if (bDocumentosFilial && !bLocaisFilial && !sFilial.trimmed().isEmpty()) {
        f.condicao += " and It.MELOCAL = :FILIAL";
        f.valores.insert("FILIAL", sFilial.trimmed());
    }
    return f;
}

// Runs a one-row select with named values on `q`, a statement kept prepared: a balance writes its items' past
// positions one after another with the same few statements.
QVariantMap LerComNomes(db::Query& q, const QVariantMap& valores)
{
    // The statement may have been used for an earlier product, so it is closed before its
    // parameters change.
    q.Close();
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    QVariantMap r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
    q.Close();
    return r;
}

// Builds the list of operation types for one direction. The consignment types are taken out first
// and return only on request, B as an exit and A as an entry. Without bConsignacao, goods out on
// consignment thus still count as stock; with it they are deducted. bSemEstoque adds C to the
// exits or 0 to the entries.
QString TiposDaSoma(DirecaoEstoque direcao, bool bConsignacao, bool bSemEstoque)
{
    QStringList tipos;
    for (const QString& c : CodigosTipoOperacao(direcao))
        if (c != "A" && c != "B")
            tipos << c;
    if (bConsignacao)
        tipos << (direcao == DirecaoEstoque::Saida ? "B" : "A");
    if (bSemEstoque)
        tipos << (direcao == DirecaoEstoque::Saida ? "C" : "0");
    return Quoted(tipos);
}

} // namespace

// The position is worked out from the last stock count (series 'AC') up to the date, plus the
// entries and minus the exits recorded after that count. The other total and per-location methods
// of this group end up here; only the consignment and procedure-based ones read the data
// themselves.
double TdmFiscal::PosicaoEstoquePassadoHora(const QString& sProduto, const QDate& dDataPassada, const QTime& tHora,
                                            bool bConsignacao, const QString& sFilial, bool bLocaisFilial,
                                            bool bDocumentosFilial, bool bSemEstoque, bool bIgnorarPosicaoPO,
                                            const QString& sLocal)
{
    TraceScope t("TdmGlobal.PosicaoEstoquePassadoHora");
    // Today's position can come straight from the saved positions when the company parameter
    // allows it. This sum is narrowed by product and location only, so a caller that needs the
    // calculation from count and movements passes bIgnorarPosicaoPO as true.
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") == "S" && dDataPassada == QDate::currentDate() && !bIgnorarPosicaoPO) {
        QString sql = "select sum(coalesce(POENTRADA, 0) - coalesce(POSAIDA, 0)) as SALDO from ACEC11PO where PRCODIGO = :P";
        QVariantList v{sProduto};
        if (!sLocal.trimmed().isEmpty()) {
            sql += " and LECODIGO = :L";
            v << sLocal.trimmed();
        }
        // Without rows the sum is null and reads as 0.
        const double r = Ler(sql, v).value("SALDO").toDouble();
        t("Resultado:" + QString::number(r, 'f', 6));
        return r;
    }
    const QString produto = sProduto.toUpper();
    QStringList locais;
    // The location list arrives as one comma-separated text of quoted codes. Cutting the first and
    // last character turns '01','02' into 01 and 02, as the codes are bound as values and must not
    // carry quotes.
    if (bLocaisFilial && !sFilial.trimmed().isEmpty())
        for (QString c : LocaisEstoqueFilial(sFilial.trimmed()).split(',', Qt::SkipEmptyParts))
            locais << c.mid(1, c.size() - 2);
    const FiltroPassado balanco = Restricao(locais, sLocal, sFilial, bLocaisFilial, bDocumentosFilial, true);
    QVariantMap valores = balanco.valores;
    valores.insert("PRODUTO", produto);
    // Bound at midnight because dates and hours are compared as separate columns.
    valores.insert("DATA", QDateTime(dDataPassada, QTime(0, 0)));
    // Sorting by date and then hour, both descending, makes "first 1" the latest count: of two
    // counts on the same day, the one with the later hour wins.
    const QString sqlBalanco = "select first 1 It.QUNATIDADEPRODUTO, It.DATA, It.HORAMOVIMENTO from ACEM14IT It"
                               " where It.CODIGOPRODUTO = :PRODUTO and It.SERIE = 'AC' and " + itemVivo +
                               " and It.DATA <= :DATA" + balanco.condicao +
                               " order by It.DATA desc, It.HORAMOVIMENTO desc";
    if (bDetectarErroSQL)
        MostraAviso("Ultimo Balanço " + sqlBalanco);
    const QVariantMap contagem = LerComNomes(ConsultaPreparada(sqlBalanco), valores);
    // The position needs a count to start from: without one the result is 0, whatever movements
    // the product has.
    if (contagem.isEmpty()) {
        t("Resultado:0");
        return 0;
    }
    const double quantidade = contagem.value("QUNATIDADEPRODUTO").toDouble();

    // The same restrictions as for the count, except that without any location the movements of
    // all locations are taken.
    const FiltroPassado mov = Restricao(locais, sLocal, sFilial, bLocaisFilial, bDocumentosFilial, false);
    QVariantMap vm = mov.valores;
    vm.insert("PRODUTO", produto);
    // The count's moment is split into a date at midnight and an hour on day zero, the form in
    // which the window below compares the two columns.
    vm.insert("DATABALANCO", QDateTime(contagem.value("DATA").toDateTime().date(), QTime(0, 0)));
    vm.insert("HORABALANCO", QDateTime(diaZeroPassado, contagem.value("HORAMOVIMENTO").toDateTime().time()));
    vm.insert("DATA", QDateTime(dDataPassada, QTime(0, 0)));
    // Midnight, like an invalid time, stands for the whole day, which is how the methods without
    // an hour ask for the end of the day.
    const bool diaInteiro = !tHora.isValid() || tHora == QTime(0, 0);
    // The lower bound is strict: a movement at the very hour of the count is taken as already
    // counted. With a count on the 10th at 14:00, a movement that day at 14:00 stays out, one at
    // 14:01 is in, and so is one on the 11th at 08:00.
    QString janela = " and ((It.DATA = :DATABALANCO and It.HORAMOVIMENTO > :HORABALANCO) or It.DATA > :DATABALANCO)";
    if (diaInteiro) {
        janela += " and It.DATA <= :DATA";
    } else {
        // The upper bound is inclusive: for a cut-off on the 20th at 15:30, a movement at 15:30 is
        // in and one at 15:31 is out.
        janela += " and (It.DATA < :DATA or (It.DATA = :DATA and It.HORAMOVIMENTO <= :HORA))";
        // Bound only here, since the whole-day window has no :HORA marker.
        vm.insert("HORA", QDateTime(diaZeroPassado, tHora));
    }
    // exits and entries in one pass over the product's movements; each keeps its notice
    const QString tiposSaida = TiposDaSoma(DirecaoEstoque::Saida, bConsignacao, bSemEstoque);
    const QString tiposEntrada = TiposDaSoma(DirecaoEstoque::Entrada, bConsignacao, bSemEstoque);
    // Each iif lets a row into the sum of its own direction and adds 0 to the other; the last
    // condition limits the read to the types of both lists. The types are part of the text, so
    // each combination of flags makes a different statement.
    const QString sql = "select sum(iif(Ope.TIPO_OP in (" + tiposSaida + "), It.QUNATIDADEPRODUTO, 0)) as SAIDAS,"
                        " sum(iif(Ope.TIPO_OP in (" + tiposEntrada + "), It.QUNATIDADEPRODUTO, 0)) as ENTRADAS"
                        " from ACEM14IT It join AFVC0901 Ope on Ope.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :PRODUTO"
                        " and It.SERIE <> 'AC' and " + itemVivo + janela + mov.condicao +
                        " and Ope.TIPO_OP in (" + tiposSaida + ", " + tiposEntrada + ")";
    if (bDetectarErroSQL) {
        MostraAviso("Saidas " + sql);
        MostraAviso("Entradas " + sql);
    }
    // Both start at 0 and keep that value if the read below fails; after the notice the result is
    // then the counted quantity alone.
    double saidas = 0, entradas = 0;
    try {
        const QVariantMap somas = LerComNomes(ConsultaPreparada(sql), vm);
        saidas = somas.value("SAIDAS").toDouble();
        entradas = somas.value("ENTRADAS").toDouble();
    } catch (const db::EAbort&) {
        // Handlers are tried in order, so an abort is passed on here before the general handler
        // could turn it into a notice.
        throw;
    } catch (const std::exception& e) {
        t(QString("Soma: ") + e.what());
        MostraAviso("Erro desconhecido no produto: " + sProduto);
        MostraAviso("Erro desconhecido no produto: " + sProduto);
    }
    // A count of 10 with exits of 3 and entries of 5 gives 12. Nothing holds the result at zero,
    // so it can be negative.
    const double r = quantidade - saidas + entradas;
    t("Resultado:" + QString::number(r, 'f', 6));
    return r;
}

// The position at the end of the day: midnight is read as "whole day" by the hour version. The
// false before the location lets a request for today use the saved positions.
double TdmFiscal::PosicaoEstoquePassado(const QString& sProduto, const QDate& dDataPassada, bool bConsignacao,
                                        const QString& sFilial, bool bLocaisFilial, bool bDocumentosFilial,
                                        bool bSemEstoque, const QString& sLocal)
{
    return PosicaoEstoquePassadoHora(sProduto, dDataPassada, QTime(0, 0), bConsignacao, sFilial, bLocaisFilial,
                                     bDocumentosFilial, bSemEstoque, false, sLocal);
}

// Works out each location on its own and adds the results, so every location starts from its own
// last count rather than from one count for the branch. The unnamed flag has no effect.
double TdmFiscal::PosicaoEstoquePassadoLocalSomatorioHora(const QString& sProduto, const QDate& dDataPassada,
                                                          const QTime& tHora, bool bConsignacao,
                                                          const QString& sFilial, bool, bool bSemEstoque,
                                                          bool bIncluirNegativo, bool bIgnorarPosicaoPO)
{
    TraceScope t("TdmGlobal.PosicaoEstoquePassadoLocalSomatorioHora");
    // Without a branch, every location that belongs to some branch is taken; those with a null
    // LEFILIAL stay out.
    db::Query& q = ConsultaPreparada(sFilial.trimmed().isEmpty()
                                         ? QStringLiteral("select CODIGO from ACEC1401 where LEFILIAL is not null")
                                         : QStringLiteral("select CODIGO from ACEC1401 where LEFILIAL = :FILIAL"));
    q.Close();
    if (!sFilial.trimmed().isEmpty())
        q.ParamByName("FILIAL").SetAsString(sFilial.trimmed());
    q.Open();
    // The codes are collected and the query closed before the loop, because each position runs
    // prepared statements of its own.
    QStringList locais;
    for (; !q.Eof(); q.Next())
        locais << q.Fields(0).AsString();
    q.Close();
    double total = 0;
    for (const QString& l : locais) {
        // The location alone restricts the read: the branch is passed empty and both branch flags
        // false, as the branch has already chosen the locations.
        const double p = PosicaoEstoquePassadoHora(sProduto, dDataPassada, tHora, bConsignacao, QString(), false,
                                                   false, bSemEstoque, bIgnorarPosicaoPO, l);
        // With positions 5, -2 and 3 the total is 8 without bIncluirNegativo and 6 with it.
        if (bIncluirNegativo || p > 0)
            total += p;
    }
    t("Resultado:" + QString::number(total, 'f', 6));
    return total;
}

// The whole-day form of the sum; bNaoUsado is handed on to a parameter that is ignored.
double TdmFiscal::PosicaoEstoquePassadoLocalSomatorio(const QString& sProduto, const QDate& dDataPassada,
                                                      bool bConsignacao, const QString& sFilial, bool bNaoUsado,
                                                      bool bSemEstoque, bool bIncluirNegativo, bool bIgnorarPosicaoPO)
{
    return PosicaoEstoquePassadoLocalSomatorioHora(sProduto, dDataPassada, QTime(0, 0), bConsignacao, sFilial,
                                                   bNaoUsado, bSemEstoque, bIncluirNegativo, bIgnorarPosicaoPO);
}

// The quantity still out on consignment: what was sent (type B) minus what came back (type A)
// since the last count up to the date. Sent 8 and returned 3 gives 5. The two parts are also
// handed back through rEnviado and rDevolvido.
double TdmFiscal::PosicaoEstoqueConsignada(const QString& sProduto, const QDate& dDataPassada, const QString& sFilial,
                                           bool bLocaisFilial, bool bDocumentosFilial, const QString& sLocal,
                                           double& rEnviado, double& rDevolvido)
{
    TraceScope t("TdmGlobal.PosicaoEstoqueConsignada");
    // The outputs are overwritten, not added to, and are already 0 if no count is found.
    rEnviado = rDevolvido = 0;
    QStringList locais;
    if (bLocaisFilial && !sFilial.trimmed().isEmpty())
        for (QString c : LocaisEstoqueFilial(sFilial.trimmed()).split(',', Qt::SkipEmptyParts))
            locais << c.mid(1, c.size() - 2);
    const FiltroPassado balanco = Restricao(locais, sLocal, sFilial, bLocaisFilial, bDocumentosFilial, true);
    QVariantMap valores = balanco.valores;
    valores.insert("PRODUTO", sProduto.toUpper());
    valores.insert("DATA", QDateTime(dDataPassada, QTime(0, 0)));
    // Only the moment of the count is read, as it just marks where the movements begin; its
    // quantity plays no part here.
    const QString sqlBalanco = "select first 1 It.DATA, It.HORAMOVIMENTO from ACEM14IT It"
                               " where It.CODIGOPRODUTO = :PRODUTO and It.SERIE = 'AC' and " + itemVivo +
                               " and It.DATA <= :DATA" + balanco.condicao +
                               " order by It.DATA desc, It.HORAMOVIMENTO desc";
    QVariantMap contagem;
    try {
        contagem = LerComNomes(ConsultaPreparada(sqlBalanco), valores);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("tdmGlobal.PosicaoEstoqueConsignada", e, sqlBalanco);
        // If the notice returns, contagem is still empty, the sums are skipped and the result is
        // 0.
        MostraAviso("Falha ao selecionar dados do produto " + sProduto + "\r\n" + TratarExcecao(e), true);
    }
    if (!contagem.isEmpty()) {
        const FiltroPassado mov = Restricao(locais, sLocal, sFilial, bLocaisFilial, bDocumentosFilial, false);
        QVariantMap vm = mov.valores;
        vm.insert("PRODUTO", sProduto.toUpper());
        vm.insert("DATA", QDateTime(dDataPassada, QTime(0, 0)));
        vm.insert("DATABALANCO", QDateTime(contagem.value("DATA").toDateTime().date(), QTime(0, 0)));
        vm.insert("HoraBalanco", QDateTime(diaZeroPassado, contagem.value("HORAMOVIMENTO").toDateTime().time()));
        // Both sums share the window and the values and differ only in the type put in for %1. The
        // upper bound is always the whole day here. There is no handler around these reads, so an
        // error in them reaches the caller.
        const auto soma = [&](const char* tipo) {
            return LerComNomes(ConsultaPreparada(
                                   QString("select sum(It.QUNATIDADEPRODUTO) as QUANTIDADE from ACEM14IT It"
                                           " join AFVC0901 Ope on Ope.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :PRODUTO"
                                           " and Ope.TIPO_OP = '%1' and It.SERIE <> 'AC' and ").arg(tipo) + itemVivo +
                                   " and ((It.DATA = :DATABALANCO and It.HORAMOVIMENTO > :HoraBalanco)"
                                   " or It.DATA > :DATABALANCO) and It.DATA <= :DATA" + mov.condicao),
                               vm)
                .value("QUANTIDADE").toDouble();
        };
        rEnviado = soma("B");
        rDevolvido = soma("A");
    }
    t("Resultado:" + QString::number(rEnviado - rDevolvido, 'f', 6));
    return rEnviado - rDevolvido;
}

// Leaves the reading to two stored procedures, one for the last count and one for the movements
// after it. The three references are running totals: the caller sets them before the first call
// and can pass them on from location to location. The return value is the accumulated balance, not
// that of this location alone.
double TdmFiscal::QuantidadeLocalProdutoPassado(const QDateTime& dDataLimite, const QString& sLocal,
                                                const QString& sProduto, double& rSaldo, double& rEntrada,
                                                double& rSaida)
{
    TraceScope t("TdmGlobal.QuantidadeLocalProdutoPassado");
    const QString produto = sProduto.toUpper(), local = sLocal.toUpper();
    t("CodigoProduto:" + produto);
    t("CodigoLocal:" + local);
    t("DataLimite:" + dDataLimite.toString("dd/MM/yyyy hh:mm:ss"));
    const QVariantMap balanco = ExecutaProcedimentoEstoque(
        "execute procedure SPULTIMOBALANCOLOCALPORDATA(:PRCODIGO, :DATALIMITE, :LECODIGO)",
        {produto, dDataLimite, local});
    // A null date means the location has no count up to the limit: the quantity is then 0 and the
    // movements are asked for from day zero on. Unlike the hour version above, a product without a
    // count still gets a balance here.
    const QVariant data = balanco.value("DATABALANCO");
    const double contagem = data.isNull() ? 0.0 : balanco.value("QUANTIDADE").toDouble();
    t("UltimoBalanco:" + QString::number(contagem, 'f', 6));
    const QDateTime dataBalanco(data.isNull() ? diaZeroPassado : data.toDateTime().date(), QTime(0, 0));
    // The hour falls back to midnight along with the date, so the two always describe the same
    // starting moment.
    const QDateTime horaBalanco(diaZeroPassado,
                                data.isNull() ? QTime(0, 0) : balanco.value("HORABALANCO").toDateTime().time());
    const QVariantMap mov = ExecutaProcedimentoEstoque(
        "execute procedure SPMOVIMENTOESTOQUELOCALPORDATA(:CODIGO, :LECODIGO, :DATALIMITE, :DATABALANCO, :HORABALANCO)",
        {produto, local, dDataLimite, dataBalanco, horaBalanco});
    const double entradas = mov.value("QUANTIDADEENTRADA").toDouble(), saidas = mov.value("QUANTIDADESAIDA").toDouble();
    rEntrada += entradas;
    rSaida += saidas;
    // With a balance of 10 passed in, a count of 4, entries of 3 and exits of 1, the new balance
    // is 16.
    rSaldo = rSaldo + entradas - saidas + contagem;
    t("rEntrada:" + QString::number(rEntrada, 'f', 6));
    t("rSaida:" + QString::number(rSaida, 'f', 6));
    t("rSaldo:" + QString::number(rSaldo, 'f', 6));
    return rSaldo;
}
