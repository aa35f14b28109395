// Lookups and statements of the toolbox: each traces its statement, reports a failure through
// TratarExcecaoBanco and answers its neutral value.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include <QRandomGenerator>
#include <set>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QVariant>
#include <QDateTime>
#include <QVariantList>

namespace {

// The engine code TratarSemPermissao looks for; it accepts SQL code -551 as the same refusal.
constexpr qint64 isc_no_priv = 335544352;

// Single-value lookups without a query of their own run on the read-only lookup transaction; inside a unit
// on the unit's, so that they see the rows it wrote.
db::Query& QueryConsulta(TdmGlobal& dm, db::Query* query)
{
    // The caller's query runs on the transaction it already has, and the idle timer is left alone.
    if (query)
        return *query;
    if (dm.EmUnidade()) {
        dm.QuTransSel.SetTransaction(&dm.IBTransaction1);
    } else {
        dm.QuTransSel.SetTransaction(&dm.TransSel);
        // Restarted at each lookup outside a unit, so the idle time counts from the latest one.
        dm.TransSelIdleTimer.start();
    }
    // The query is shared: the next lookup replaces its statement and may move it to the other
    // transaction, so a result must be read before another lookup runs.
    return dm.QuTransSel;
}

// condicao is the whole tail of the statement, keyword included ("where ...", "order by ...", or
// empty). It enters as written, so the caller must already have quoted its values.
QString TextoSelect(const QString& expressao, const QString& tabela, const QString& condicao)
{
    return " Select " + expressao + "  from " + tabela + "\n" + condicao;
}

// The first column of the first row; null when there is no row.
QVariant PrimeiroValor(db::Query& q, const QString& sql, bool proprio, QString* texto = nullptr)
{
    // The query may still be open from an earlier use, and its text is about to change.
    q.Close();
    q.SetSQLText(sql);
    q.Open();
    QVariant v;
    if (!q.IsEmpty() && q.FieldCount() > 0) {
        v = q.Fields(0).Value();
        // Takes the field's own text form instead of converting the variant; it is left untouched
        // when there is no row.
        if (texto)
            *texto = q.Fields(0).AsString();
    }
    // A toolbox query is closed at once. The caller's query stays open on its first row, so the
    // caller can read the other columns.
    if (proprio)
        q.Close();
    return v;
}

// Runs a statement on quExec. The "Commit"/"Comita" helpers run it on Trans_up, committed at once; inside a
// unit on the unit's transaction, committing nothing (a failed statement leaves no row of its own behind).
bool Executar(TdmGlobal& dm, const QString& nome, const QString& sql, bool abrir, bool comita,
              const std::function<void(db::Query&)>& parametros = {}, bool commitRetemPrincipal = false)
{
    TraceScope t("[" + nome + "]");
    t(sql);
    db::Query& q = dm.quExec;
    // quExec is shared by the whole module, so its own transaction is remembered here and put back
    // on both the success and the failure path.
    db::Transaction* propria = q.GetTransaction();
    db::Transaction& comitando = dm.TransacaoComitando();
    // True only when the statement goes to Trans_up. Inside a unit the destination is the unit's
    // transaction, and then this function neither commits nor rolls back.
    const bool comitaPropria = comita && &comitando == &dm.Trans_up;
    try {
        // Comes before the switch of transaction: Trans_up is separate, so it would not see rows
        // still pending on the main one and could conflict with them.
        if (comita)
            dm.ConfirmaRetendo();
        q.Close();
        if (comita) {
            q.SetTransaction(&comitando);
            if (!comitando.InTransaction())
                comitando.StartTransaction();
        }
        q.SetSQLText(sql);
        // Runs after SetSQLText, because the statement's text is what defines the parameters to
        // fill.
        if (parametros)
            parametros(q);
        // Opens statements that return rows, such as a select that calls a procedure; what they
        // return is discarded.
        if (abrir) {
            q.Open();
            q.Close();
        } else {
            q.ExecSQL();
        }
        // The two commits exclude each other: Trans_up for the committing helpers, or the main
        // transaction for a caller that asked for it with commitRetemPrincipal.
        if (comitaPropria)
            dm.Trans_up.Commit();
        else if (commitRetemPrincipal)
            dm.ConfirmaRetendo();
        q.SetTransaction(propria);
        return true;
    } catch (const std::exception& e) {
        QString texto = sql;
        // Taken before the query is closed, while the parameters are at hand. It has its own try
        // so that a failure to build the text does not hide the original error; the plain
        // statement is reported then.
        try {
            texto = GetSQLtextComParametros(q, true);
        } catch (...) {
        }
        try {
            // Closing or rolling back may fail as well, for instance on a lost connection; that
            // second error is dropped so the first one is still reported.
            q.Close();
            if (comitaPropria && dm.Trans_up.InTransaction())
                dm.Trans_up.Rollback();
        } catch (...) {
        }
        // Put back before anything is reported, so quExec is already on its usual transaction when
        // the handler and the notice run.
        q.SetTransaction(propria);
        TratarExcecaoBanco(nome, e, texto);
        // Only a refused privilege is shown to the user here. Other failures go through
        // TratarExcecaoBanco, and the caller sees false.
        const QString permissao = TdmGlobal::TratarSemPermissao(e);
        if (!permissao.isEmpty())
            ::MostraAviso(permissao);
        return false;
    }
}

// The first column of every row, each written by `escreve`, joined by the separator and one blank after;
// after a failure the rows gathered so far.
QString JuntaValores(const QString& nome, const QString& sql, db::Query& q, const QString& separador,
                     const std::function<QString(const QString&)>& escreve)
{
    Log("[" + nome + "]", sql);
    QStringList valores;
    try {
        q.Close();
        q.SetSQLText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            valores << escreve(q.Fields(0).AsString());
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco(nome, e, sql);
        try {
            q.Close();
        } catch (...) {
        }
    }
    // The blank is there even without rows, so the result is " " and never empty; callers must
    // trim before testing it. Rows A and B with "," give "A,B" and a blank.
    const QString r = valores.join(separador) + " ";
    Log("[" + nome + "]", "Resultado:" + r);
    return r;
}

// Upper case is meant for comparisons against upper(column); both sides must be treated alike or
// nothing matches.
QString Literal(const QString& valor, bool maiusculo) { return StrToSQL(maiusculo ? valor.toUpper() : valor); }

// The mask's number of digits ("0000000" -> 7); the value written with them.
QString FormataCodigo(qint64 numero, const QString& mascara)
{
    // With "00000", 42 gives "00042". A number with more digits than the mask is written whole,
    // not cut, and a mask without zeros adds no padding.
    const int digitos = int(mascara.count('0'));
    return QString("%1").arg(numero, digitos, 10, QChar('0'));
}

// The condition `minha` joined to the caller's extra one ("", "where ..." or "and ..."); empty when the extra one
// takes another form.
QString OndeComExtra(const QString& minha, const QString& extra)
{
    const QString e = extra.trimmed();
    if (e.isEmpty())
        return " where " + minha;
    // The brackets keep an "or" of the caller inside its own condition: "where A = 1 or B = 2"
    // becomes "minha and (A = 1 or B = 2)". The 6 skips "where " with its blank.
    if (e.startsWith("where ", Qt::CaseInsensitive))
        return " where " + minha + " and (" + e.mid(6) + ")";
    if (e.startsWith("and ", Qt::CaseInsensitive))
        return " where " + minha + " " + e;
    // For example an "order by": MaiorNumero then gives up and every code is read.
    return {};
}

// The highest number among a text column's codes without reading every code, when the mask writes every number
// up to the maximum with all its digits ("00000" and 99999): the codes are walked from the highest text down to
// the first one of the mask's width made of digits alone. When it does not begin with a zero, no code of the
// column (never wider than the mask) holds a higher number; otherwise only codes that begin with a blank or a
// sign, or lie above it in text order and begin with a digit, can: those alone are read. False when the column,
// the mask or the extra condition do not allow it: every code is read then.
bool MaiorNumero(db::Query& q, const QString& coluna, const QString& tabela, const QString& mascara, qint64 maximo,
                 const QString& condicao, const std::function<void(const QString&, const std::function<void(qint64)>&)>& numeros,
                 qint64& maior)
{
    const int largura = int(mascara.size());
    // The mask must be zeros alone and the maximum its nines: "00000" goes with 99999 but not with
    // 50000. Eighteen digits always fit in a qint64, nineteen may not.
    if (largura == 0 || largura > 18 || mascara.count('0') != largura || QString::number(maximo) != QString(largura, '9'))
        return false;
    // Leaves only codes with every position filled by a digit. The range alone would let "12A45"
    // through, as it sorts between "00000" and "99999".
    const QString faixa = coluna + " between " + StrToSQL(QString(largura, '0')) + " and " +
                          StrToSQL(QString(largura, '9')) + " and " + coluna + " similar to " +
                          StrToSQL(QString("[0-9]{%1}").arg(largura));
    const QString onde = OndeComExtra(faixa, condicao);
    if (onde.isEmpty())
        return false;
    // a text column (CHAR or VARCHAR) no wider than the mask
    q.Close();
    q.SetSQLText("select f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) from "
                 "RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where "
                 "rf.RDB$RELATION_NAME = :TABELA and rf.RDB$FIELD_NAME = :COLUNA");
    // The system tables keep unquoted names in upper case, and they are compared as text here.
    q.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
    q.ParamByName("COLUNA").SetAsString(coluna.trimmed().toUpper());
    q.Open();
    const bool texto = !q.IsEmpty() && (q.Fields(0).AsInteger() == 14 || q.Fields(0).AsInteger() == 37) &&
                       q.Fields(1).AsInteger() > 0 && q.Fields(1).AsInteger() <= largura;
    q.Close();
    if (!texto)
        return false;
    // Among texts of the same width made of digits, the highest text is also the highest number,
    // so one row is enough: "00120" sorts above "00099".
    q.SetSQLText("select first 1 " + coluna + " from " + tabela + onde + " order by " + coluna + " desc");
    q.Open();
    const QString topo = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    maior = topo.isEmpty() ? 0 : topo.toLongLong();
    // With "12345" on top of a five-wide column, any shorter code has at most four digits and is
    // lower. With "00420" on top, a plain "999" would be higher, so the search goes on below.
    if (!topo.isEmpty() && topo.at(0) != '0')
        return true;
    // ':' is the character right after '9', so this bound keeps codes that begin with a digit or
    // something lower and drops those that begin with a letter.
    QString acima = coluna + " < ':'";
    if (!topo.isEmpty())
        acima = "(" + coluna + " < '0' or (" + coluna + " > " + StrToSQL(topo) + " and " + acima + "))";
    // The callback only raises maior, which starts from the top code's value, or from 0 when no
    // code fills the mask. The extra condition was accepted above, so this one cannot come out
    // empty.
    numeros(OndeComExtra(acima, condicao), [&maior](qint64 n) { maior = std::max(maior, n); });
    return true;
}

} // namespace

QString TdmGlobal::TratarSemPermissao(const std::exception& e)
{
    // Any exception that is not a database engine error gives an empty text, which callers take as
    // "not a privilege problem".
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    if (!ib || !(ib->HasCode(isc_no_priv) || ib->SQLCode() == -551))
        return {};
    return QStringLiteral("Usuário sem permissão para executar esta operação no banco de dados.") + "\n" +
           TraduzirExcecao(e);
}

// ---------------------------------------------------------------- lookups
QString TdmGlobal::CarregaDado(const QString& expressao, const QString& tabela, const QString& condicao,
                               db::Query* query)
{
    const QString sql = TextoSelect(expressao, tabela, condicao);
    Log("[CarregaDado]", sql);
    QString resultado;
    try {
        // The text comes back through the last argument. A missing row, a null and a failure all
        // end as an empty text, so the caller cannot tell them apart by the result.
        PrimeiroValor(QueryConsulta(*this, query), sql, !query, &resultado);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaDado", e, sql);
        resultado.clear();
    }
    Log("[CarregaDado]", "Resultado:" + resultado);
    return resultado;
}

QString TdmGlobal::CarregaDado(const QStringList& colunas, const QString& tabela, const QString& condicao,
                               db::Query* query)
{
    // Only the first column is returned. The others are of use when the caller passes its own
    // query, which stays open on the row.
    return CarregaDado(colunas.join(", "), tabela, condicao, query);
}

QString TdmGlobal::CarregaDadoDinamico(const QString& colunas, const QString& tabela, const QString& condicao,
                                       db::Database* banco, db::Transaction* transacao)
{
    // Passing its own query makes CarregaDado skip the shared lookup query and its transaction;
    // the cursor goes away with the query on return.
    db::Query q(banco ? banco : &Database1, transacao ? transacao : &IBTransaction1, "quCarregaDadoDinamico");
    return CarregaDado(colunas, tabela, condicao, &q);
}

double TdmGlobal::CarregaNumero(const QString& expressao, const QString& tabela, const QString& condicao,
                                db::Query* query)
{
    const QString sql = TextoSelect(expressao, tabela, condicao);
    Log("[CarregaNumero]", sql);
    double r = 0;
    try {
        const QVariant v = PrimeiroValor(QueryConsulta(*this, query), sql, !query);
        bool ok = false;
        // Null gives 0. Text that is not a number leaves ok false and also gives 0, without an
        // error being reported.
        r = v.isNull() ? 0 : v.toDouble(&ok);
        if (!ok)
            r = 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaNumero", e, sql);
        r = 0;
    }
    Log("[CarregaNumero]", "Resultado:" + QString::number(r, 'g', 15));
    return r;
}

int TdmGlobal::CarregaNumeroInteiro(const QString& expressao, const QString& tabela, const QString& condicao,
                                    db::Query* query)
{
    const QString sql = TextoSelect(expressao, tabela, condicao);
    Log("[CarregaNumeroInteiro]", sql);
    int r = 0;
    try {
        const QVariant v = PrimeiroValor(QueryConsulta(*this, query), sql, !query);
        bool ok = false;
        r = v.isNull() ? 0 : int(v.toLongLong(&ok));
        // A text with decimals fails as an integer and is then read as a double and rounded:
        // "12.7" gives 13. Text that is no number at all ends as 0.
        if (!ok)
            r = v.isNull() ? 0 : int(std::llround(v.toDouble()));
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaNumeroInteiro", e, sql);
        r = 0;
    }
    Log("[CarregaNumeroInteiro]", "Resultado:" + QString::number(r));
    return r;
}

QString TdmGlobal::CarregaVariosDados(const QString& expressao, const QString& tabela, const QString& condicao,
                                      db::Query* query, const QString& separador)
{
    // Uses quAux by default, as MaximoDado does. A caller that is walking quAux itself must pass
    // another query, or its rows are lost.
    return JuntaValores("CarregaVariosDados", TextoSelect(expressao, tabela, condicao), query ? *query : quAux,
                        separador, [](const QString& v) { return v; });
}

QString TdmGlobal::CarregaVariosDadosAspas(const QString& coluna, const QString& tabela, const QString& condicao,
                                           const QString& separador, db::Query* query)
{
    // Each value is written as a SQL literal: rows A and B with "," give 'A','B' and a blank,
    // ready for an "in (...)". No rows give only the blank, which is not a valid list, so test for
    // it first.
    return JuntaValores("CarregaVariosDadosAspas", TextoSelect(coluna, tabela, condicao), query ? *query : quAux,
                        separador, [](const QString& v) { return StrToSQL(v); });
}

int TdmGlobal::ContadorDados(const QString& coluna, const QString& tabela, const QString& valor,
                             const QString& condicaoExtra, bool maiusculo)
{
    QString sql = " Select count(*) as Tot from " + tabela;
    // The extra condition goes in only together with a value, and must begin with "and". With an
    // empty valor the whole table is counted.
    if (!valor.isEmpty())
        sql += maiusculo ? "\n Where upper(" + coluna + ") = " + Literal(valor, true) + " " + condicaoExtra
                         : "\n Where (" + coluna + ") = " + Literal(valor, false) + " " + condicaoExtra;
    Log("[ContadorDados]", sql);
    int r = 0;
    try {
        r = PrimeiroValor(QuContadorDados, sql, true).toInt();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("ContadorDados", e, sql);
        r = 0;
    }
    Log("[ContadorDados]", "Resultado:" + QString::number(r));
    return r;
}

// Reads the maximum as the database orders the column: in a text column '9' is above '10', so the
// codes need a fixed width for the result to be the highest number.
int TdmGlobal::MaximoDado(const QString& coluna, const QString& tabela, const QString& colunaCondicao,
                          const QString& valor, const QString& condicaoExtra, bool maiusculo)
{
    QString sql = "select max(" + coluna + ") as tot from " + tabela;
    // As in ContadorDados, condicaoExtra is left out unless there is both a column and a value to
    // filter by.
    if (!valor.trimmed().isEmpty() && !colunaCondicao.trimmed().isEmpty())
        sql += maiusculo ? "\nwhere upper(" + colunaCondicao + ") = " + Literal(valor, true) + " " + condicaoExtra
                         : "\nwhere (" + colunaCondicao + ") = " + Literal(valor, false) + " " + condicaoExtra;
    Log("[MaximoDado]", sql);
    int r = 0;
    try {
        const QVariant v = PrimeiroValor(quAux, sql, true);
        bool ok = true;
        // Goes through text so that trimmed CHAR codes convert too. An empty table gives null and
        // 0, with ok still true.
        r = v.isNull() ? 0 : v.toString().trimmed().toInt(&ok);
        // Thrown to the handler just below: the odd value is reported and the answer is 0.
        if (!ok)
            throw db::EDatabaseError(QStringLiteral("Valor máximo não numérico: ") + v.toString());
    } catch (const std::exception& e) {
        TratarExcecaoBanco("MaximoDado", e, sql);
        r = 0;
    }
    Log("[MaximoDado]", "Resultado:" + QString::number(r));
    return r;
}

// Registers with a letter, products under one setting, and all others each have their own
// numbering. The result is only read, never reserved, so two sessions can receive the same code
// until one of them stores it.
QString TdmGlobal::CodigoCadastralDisponivel(const QString& coluna, const QString& tabela, const QString& mascara,
                                             qint64 maximo, const QString& condicao, bool procurarLacuna)
{
    TraceScope t("[TdmGlobal.CodigoCadastralDisponivel]");
    const QString tabelaU = tabela.trimmed().toUpper();
    // registers numbered after a branch or partner letter: letter + four digits
    QString letra;
    if (tabelaU == "AUGC0301")
        letra = ParamEmpresa("UGLETRA").trimmed();
    else if (tabelaU == "AUGC0501")
        letra = ParamEmpresa("FOLETRA").trimmed();
    try {
        db::Query q(&Database1, &IBTransaction1, "quCodigoDisponivel");
        if (!letra.isEmpty()) {
            // A where is already written here, so condicao must begin with "and". The mask, the
            // maximum and the search for gaps play no part in codes with a letter.
            q.SetSQLText("select " + coluna + " from " + tabela + " where " + coluna + " like " +
                         StrToSQL(letra + "%") + " " + condicao);
            q.Open();
            int maior = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                const QString c = q.Fields(0).AsString().trimmed();
                bool ok = false;
                const int n = c.mid(letra.size()).toInt(&ok);
                // Only the letter followed by exactly four characters that read as a number
                // counts: with "A", "A0012" counts as 12, while "A12" and "A00012" are ignored.
                if (ok && c.size() == letra.size() + 4)
                    maior = std::max(maior, n);
            }
            // A fifth digit would break the format, and the length test above would then ignore
            // that code in the next search.
            if (maior >= 9999)
                throw db::EDatabaseError(QStringLiteral("Códigos da letra ") + letra + " esgotados.");
            // After "A0012" comes "A0013"; a table without codes of this letter starts at "A0001".
            const QString r = letra + QString("%1").arg(maior + 1, 4, 10, QChar('0'));
            t("Resultado:" + r);
            return r;
        }
        if (tabelaU == "ACEC1101" && ParamEmpresa("PRGRADE") == "M") {
            q.SetSQLText("select " + coluna + " from " + tabela + " where " + coluna + " not containing '.' " +
                         condicao);
            q.Open();
            qint64 maior = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                bool ok = false;
                // Only the first six characters carry the number, whatever follows them, and codes
                // with a dot were left out by the query. A highest of "000123" leads to "000124",
                // whatever the mask says.
                const qint64 n = q.Fields(0).AsString().left(6).toLongLong(&ok);
                if (ok)
                    maior = std::max(maior, n);
            }
            const QString r = QString("%1").arg(maior + 1, 6, 10, QChar('0'));
            t("Resultado:" + r);
            return r;
        }
        // every number (its value when the code is one) read from the codes `onde` picks
        const auto numeros = [&](const QString& onde, const std::function<void(qint64)>& cada) {
            q.Close();
            q.SetSQLText("select " + coluna + " from " + tabela + " " + onde);
            for (q.Open(); !q.Eof(); q.Next()) {
                bool ok = false;
                // Blanks around the code do not matter, so " 42" counts as 42; a code with letters
                // is skipped and takes up no number.
                const qint64 n = q.Fields(0).AsString().trimmed().toLongLong(&ok);
                if (ok)
                    cada(n);
            }
            q.Close();
        };
        qint64 maior = 0;
        std::set<qint64> usados;
        bool todos = false;   // every code read (and kept)
        const auto leTodos = [&] {
            // Here condicao follows the table name directly, so unless empty it must bring its own
            // "where".
            numeros(condicao, [&](qint64 n) {
                usados.insert(n);
                maior = std::max(maior, n);
            });
            todos = true;
        };
        // A search for gaps needs every code, so the short way is not tried. Otherwise MaiorNumero
        // fills maior itself, and only its refusal leads to the full read.
        if (procurarLacuna || !MaiorNumero(q, coluna, tabela, mascara, maximo, condicao, numeros, maior))
            leTodos();
        // A highest of 41 gives 42, and a table without numeric codes gives 1.
        qint64 codigo = maior + 1;
        // past the bound (or when asked) the lowest free number: one query over every code, no random draws
        if (procurarLacuna || (maximo > 0 && codigo > maximo)) {
            // The short way leaves usados empty; searching it for a gap without this read would
            // hand out 1 even when it is taken.
            if (!todos)
                leTodos();
            codigo = 1;
            // With 1, 2 and 4 in use it stops at 3. It ends for certain, because the set is
            // finite; codes of zero or below do not disturb it.
            while (usados.count(codigo))
                ++codigo;
        }
        // Reached when 1 to maximo are all taken and the search stopped at maximo + 1. A maximo of
        // 0 or less means no bound.
        if (maximo > 0 && codigo > maximo)
            throw db::EDatabaseError(QStringLiteral("Todos os códigos até %1 estão em uso.").arg(maximo));
        const QString r = FormataCodigo(codigo, mascara);
        t("Resultado:" + r);
        return r;
    } catch (const db::EAbort&) {
        // A cancelled operation goes up untouched, without a report or a second message.
        throw;
    } catch (const std::exception& e) {
        // No return follows: MostraErro leaves by exception, so a failure never hands an unusable
        // code to the caller.
        TratarExcecaoBanco("CodigoCadastralDisponivel", e);
        ::MostraErro(QStringLiteral("Não foi possível localizar código disponível!") + "\n" + TraduzirExcecao(e));
    }
}

QString TdmGlobal::RegistroAnteriorProximo(const QString& tabela, const QString& colunaChave, const QString& direcao,
                                           const QString& colunaOrdem, const QString& valorAtual,
                                           const QString& condicaoExtra, bool maiusculo)
{
    TraceScope t("[TdmGlobal.RegistroAnteriorProximo]");
    // Anything other than "<" means the next record.
    const bool anterior = direcao.trimmed() == "<";
    // The same expression serves the comparison and the ordering; if they differed, "first 1"
    // could skip records or return the same one.
    const QString ordem = maiusculo ? "upper(" + colunaOrdem + ")" : colunaOrdem;
    // The constant condition lets every part added below begin with "and".
    QString sql = "select first 1 " + colunaChave + " from " + tabela + " where 1 = 1 ";
    // Going back needs descending order so that the first row is the nearest: from C among A, B, C
    // and D it gives B, where ascending order would give A.
    bool descendente = anterior;
    if (valorAtual.isEmpty()) {
        // no current row: the first (">") or the last ("<") one; UGSETAS "I" reverses the choice
        if (ParamEmpresa("UGSETAS") == "I")
            descendente = !descendente;
    } else {
        sql += " and " + ordem + (anterior ? " < " : " > ") + Literal(valorAtual, maiusculo);
    }
    // Both additions stay before the "order by", so condicaoExtra must not bring an ordering of
    // its own.
    sql += " " + condicaoExtra + SQLFiltroFilial(tabela, tabela);
    sql += " order by " + ordem + (descendente ? " desc" : " asc");
    t(sql);
    try {
        db::Query q(&Database1, &IBTransaction1, "quRegistroAnteriorProximo");
        q.SetSQLText(sql);
        q.Open();
        // An empty text means the end was reached, and a failure gives the same; a caller that
        // moves through records should stay where it is.
        const QString r = q.IsEmpty() ? QString() : q.Fields(0).AsString();
        t("Resultado:" + r);
        return r;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("RegistroAnteriorProximo", e, sql);
        return {};
    }
}

// ---------------------------------------------------------------- statements
bool TdmGlobal::ExecutaSQL(const QString& sql, bool abrir) { return Executar(*this, "ExecutaSQL", sql, abrir, false); }

bool TdmGlobal::ExecutaSQLComita(const QString& sql, bool abrir)
{
    // Outside a unit Executar first confirms what is pending on the main transaction, and that
    // stays confirmed even when this statement then fails.
    return Executar(*this, "ExecutaSQLComita", sql, abrir, true);
}

bool TdmGlobal::ExecutaScriptSQL(const QString& script)
{
    TraceScope t("[ExecutaScriptSQL]");
    t(script);
    IBScript.Terminator = ";";
    IBScript.TransactionRef = &IBTransaction1;
    IBScript.DatabaseRef = &Database1;
    // With AutoDDL off, structure changes stay in the main transaction with the other statements
    // instead of being committed one by one. It is switched on again on both exits, since the
    // component is shared. Nothing is committed here.
    IBScript.AutoDDL = false;
    try {
        IBScript.ExecuteScript(script);
        IBScript.AutoDDL = true;
        return true;
    } catch (const std::exception& e) {
        IBScript.AutoDDL = true;
        // Reports the statement that failed rather than the whole script.
        TratarExcecaoBanco("ExecutaScriptSQL", e, IBScript.FailedStatement);
        return false;
    }
}

namespace {
// The value of UpdateCampo as callers write it (a SQL literal: 'texto' with doubled quotes, a number, null)
// goes to the server as a bound parameter, so no value can change what the statement does.
void LigaValorLiteral(db::Query& q, const QString& valor)
{
    // Three forms are told apart: null in any case clears the parameter, a quoted text loses its
    // outer quotes and has its inner pairs joined ('D''AGUA' gives D'AGUA), and anything else is
    // sent as text for the server to convert, such as 12.5. An expression like QTD + 1 is not
    // computed; it arrives as that text.
    const QString v = valor.trimmed();
    // The statement must name its parameter VALOR, as UpdateCampo and UpdateCampoCommit do.
    db::Param& p = q.ParamByName("VALOR");
    if (v.compare("null", Qt::CaseInsensitive) == 0)
        p.Clear();
    else if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\''))
        p.SetAsString(v.mid(1, v.size() - 2).replace("''", "'"));
    else
        p.SetAsString(v);
}
} // namespace

bool TdmGlobal::UpdateCampo(const QString& tabela, const QString& coluna, const QString& valor,
                            const QString& condicao)
{
    // Only the value is bound; table, column and condition enter as written. It runs on quExec's
    // own transaction and leaves the commit to the caller.
    return Executar(*this, "UpdateCampo", "Update " + tabela + " Set " + coluna + " = :VALOR   " + condicao, false,
                    false, [&](db::Query& q) { LigaValorLiteral(q, valor); });
}

bool TdmGlobal::UpdateCampoCommit(const QString& tabela, const QString& coluna, const QString& valor,
                                  const QString& condicao)
{
    // The same binding as UpdateCampo, but committed on Trans_up, or left to the unit when one is
    // open.
    return Executar(*this, "UpdateCampoCommit", "update " + tabela + " set " + coluna + " = :VALOR " + condicao,
                    false, true, [&](db::Query& q) { LigaValorLiteral(q, valor); });
}

bool TdmGlobal::UpdateCampoData(const QString& tabela, const QString& coluna, const QDate& data,
                                const QString& condicao)
{
    // The date goes in as a literal because its form depends on the database dialect; no parameter
    // is bound here.
    return Executar(*this, "UpdateCampoData",
                    "Update " + tabela + " Set " + coluna + " = " + DateToSQL(data, iDialetoDB) + " " + condicao,
                    false, false);
}

bool TdmGlobal::UpdateCampoValor(const QString& tabela, const QString& coluna, double valor,
                                 const QString& condicao)
{
    // The final true sets this one apart from the other updates without "Commit" in the name:
    // after success it also confirms the main transaction, along with whatever the caller had
    // pending there.
    return Executar(
        *this, "UpdateCampoValor", "Update " + tabela + " Set " + coluna + " = :Valor " + condicao, false, false,
        [valor](db::Query& q) { q.ParamByName("Valor").SetAsFloat(valor); }, true);
}

bool TdmGlobal::UpdateCampoValorCommit(const QString& tabela, const QString& coluna, double valor,
                                       const QString& condicao)
{
    return Executar(*this, "UpdateCampoValorCommit", "Update " + tabela + " Set " + coluna + " = :Valor " + condicao,
                    false, true, [valor](db::Query& q) { q.ParamByName("Valor").SetAsFloat(valor); });
}

bool TdmGlobal::DeletaRegistros(const QString& tabela, const QString& condicao)
{
    // An empty condicao deletes every row of the table.
    return Executar(*this, "DeletaRegistros", "Delete From " + tabela + " " + condicao, false, false);
}

bool TdmGlobal::DeletaRegistrosCommit(const QString& tabela, const QString& condicao)
{
    // An empty condicao empties the table here as well, and outside a unit the caller can no
    // longer roll it back.
    return Executar(*this, "DeletaRegistrosCommit", "Delete From " + tabela + " " + condicao, false, true);
}

bool TdmGlobal::VerificaExistenciaTabelaCampo(const QString& tabela, const QString& coluna)
{
    const QString tag = "[TdmGlobal.VerificaExistenciaTabelaCampo]";
    bool r = false;
    try {
        TransSelIdleTimer.start();
        db::Query& q = QuTransSel;
        q.Close();
        // A table exists when it has at least one column, so without a column name the same count
        // tells whether the table is there.
        QString sql = "select count(*) from rdb$relation_fields where rdb$relation_name = :TABELA";
        if (!coluna.trimmed().isEmpty())
            sql += " and rdb$field_name = :COLUNA";
        q.SetSQLText(sql);
        q.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        // Repeats the test that added the placeholder, so the parameter is bound only when the
        // statement has it.
        if (!coluna.trimmed().isEmpty())
            q.ParamByName("COLUNA").SetAsString(coluna.trimmed().toUpper());
        q.Open();
        r = q.Fields(0).AsInteger() > 0;
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaExistenciaTabelaCampo", e);
        ::MostraAviso(QStringLiteral("Falha ao verificar existência do campo ") + coluna + " na tabela " + tabela +
                      "\n" + TraduzirExcecao(e));
        // Here a failed check counts as "missing", while the index and primary key checks below
        // answer true in that case.
        r = false;
    }
    Log(tag, QString("Resultado:") + (r ? "True" : "False"));
    return r;
}

bool TdmGlobal::VerificaExistenciaTabelaIndex(const QString& tabela, const QString& indice)
{
    const QString tag = "[TdmGlobal.VerificaExistenciaTabelaIndex]";
    bool r = true;
    try {
        db::Query q(&Database1, &IBTransaction1, "quExisteIndex");
        QString sql = "select count(*) from RDB$INDICES where RDB$RELATION_NAME = :TABELA";
        // Without a name, any index of the table is enough for a true answer.
        if (!indice.trimmed().isEmpty())
            sql += " and RDB$INDEX_NAME = :INDICE";
        q.SetSQLText(sql);
        q.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        if (!indice.trimmed().isEmpty())
            q.ParamByName("INDICE").SetAsString(indice.trimmed().toUpper());
        q.Open();
        r = q.Fields(0).AsInteger() > 0;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaExistenciaTabelaIndex", e);
        ::MostraAviso(QStringLiteral("Não foi possível verificar a existência do index ") + indice + " da tabela " +
                      tabela + "\n" + TraduzirExcecao(e));
        // A failed check answers "exists", so a caller that creates missing indexes does not try
        // on the strength of an error.
        r = true;
    }
    Log(tag, QString("Resultado:") + (r ? "True" : "False"));
    return r;
}

bool TdmGlobal::VerificaExistenciaTabelaChavePrimaria(const QString& tabela, const QString& nome)
{
    const QString tag = "[TdmGlobal.VerificaExistenciaTabelaChavePrimaria]";
    bool r = true;
    try {
        // Borrows quExec, the query Executar uses, so any result open on it is closed here.
        db::Query& q = quExec;
        q.Close();
        QString sql = "select count(*) from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME = :TABELA "
                      "and RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";
        // Without a name, any primary key of the table is enough.
        if (!nome.trimmed().isEmpty())
            sql += " and RDB$CONSTRAINT_NAME = :NOME";
        q.SetSQLText(sql);
        q.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        if (!nome.trimmed().isEmpty())
            q.ParamByName("NOME").SetAsString(nome.trimmed().toUpper());
        q.Open();
        r = q.Fields(0).AsInteger() > 0;
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("VerificaExistenciaTabelaChavePrimaria", e);
        // As with the index check a failure answers true, but it is only reported, with no notice
        // to the user.
        r = true;
    }
    Log(tag, QString("Resultado:") + (r ? "True" : "False"));
    return r;
}

// ---------------------------------------------------------------- queries and fields made at run time
void TdmGlobal::AbreQueryMoveBy(const QString& sql, db::Query& query, int linhas)
{
    try {
        query.Close();
        // An empty sql keeps the statement the query already has and simply opens it again.
        if (!sql.isEmpty())
            query.SetSQLText(sql);
        query.Open();
        // Moving ahead fetches the first rows at once, and First then goes back to the beginning,
        // so the caller starts there with those rows loaded.
        query.MoveBy(linhas);
        query.First();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        ::MostraAviso(QStringLiteral("Ocorreu um problema ao abrir os dados.") + "\n" + TraduzirExcecao(e));
    }
}

void TdmGlobal::LigarTrace(db::DataSet& ds)
{
    // The handlers capture nothing and work on the data set they receive, so they can outlive this
    // call. They replace handlers set earlier.
    ds.BeforeOpen = [](db::DataSet& d) {
        // Tested at each opening and not when linked, so logging can be switched on or off later.
        // It also saves building the statement's text for nothing.
        if (!bGravaLog)
            return;
        const QString tag = "[" + d.Name + "Open]";
        Log(tag, "***INICIO");
        // Only a query has a statement to show; other data sets log just the start and the end.
        if (auto* q = dynamic_cast<db::Query*>(&d))
            Log(tag, GetSQLtextComParametros(*q, true));
    };
    ds.AfterOpen = [](db::DataSet& d) { Log("[" + d.Name + "Open]", "***FIM"); };
}

// The caller owns the query, which runs on the main transaction, and must test for null, the
// answer after a failure.
std::unique_ptr<db::Query> TdmGlobal::CriarIbQuery()
{
    try {
        auto q = std::make_unique<db::Query>(&Database1, &IBTransaction1, "quDinamica");
        LigarTrace(*q);
        return q;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CriarIbQuery", e);
        ::MostraAviso(QStringLiteral("Falha ao criar query dinâmica") + "\n" + TraduzirExcecao(e));
        return nullptr;
    }
}

bool TdmGlobal::ExisteTField(const QString& campo, const db::DataSet& ds) { return ds.FindField(campo) != nullptr; }

bool TdmGlobal::CriarTField(const QString& campo, const QString& tabela, const QString& rotulo,
                            const QString& mascara, db::Query& query)
{
    // False therefore means "nothing created" and not always a failure: an existing field gives it
    // too.
    if (ExisteTField(campo, query))
        return false;
    try {
        db::Query info(&Database1, &IBTransaction1, "quInfoCampo");
        // For text columns the length is wanted in characters, as the length in bytes grows with
        // the character set; other types have no character length and fall back to the other
        // column.
        info.SetSQLText("select f.rdb$field_type, f.rdb$field_sub_type, f.rdb$field_scale, "
                        "coalesce(f.rdb$character_length, f.rdb$field_length) "
                        "from rdb$relation_fields rf join rdb$fields f on (f.rdb$field_name = rf.rdb$field_source) "
                        "where rf.rdb$relation_name = :TABELA and rf.rdb$field_name = :CAMPO");
        info.ParamByName("TABELA").SetAsString(tabela.trimmed().toUpper());
        info.ParamByName("CAMPO").SetAsString(campo.trimmed().toUpper());
        info.Open();
        // Raised to the handler below, so an unknown column ends as a notice and false, before the
        // caller's query has been closed.
        if (info.IsEmpty())
            throw db::EDatabaseError(QStringLiteral("Campo ") + campo + " não encontrado na tabela " + tabela);
        const int tipo = info.Fields(0).AsInteger(), subtipo = info.Fields(1).AsInteger(),
                  escala = info.Fields(2).AsInteger(), tamanho = info.Fields(3).AsInteger();
        db::FieldType ft = db::FieldType::ftString;
        int size = 0;
        switch (tipo) {
        // A negative scale marks a decimal number stored as a scaled integer: numeric(15,2) has
        // scale -2 and must become ftBCD, or its decimals would be lost. The next two cases follow
        // the same rule.
        case 7: ft = escala < 0 ? db::FieldType::ftBCD : db::FieldType::ftSmallint; break;
        case 8: ft = escala < 0 ? db::FieldType::ftBCD : db::FieldType::ftInteger; break;
        case 16: ft = escala < 0 ? db::FieldType::ftBCD : db::FieldType::ftLargeint; break;
        case 10: case 27: ft = db::FieldType::ftFloat; break;
        // In dialect 1 a date column also holds the time, so it needs a field that keeps both.
        case 12: ft = iDialetoDB == 1 ? db::FieldType::ftDateTime : db::FieldType::ftDate; break;
        case 13: ft = db::FieldType::ftTime; break;
        case 35: ft = db::FieldType::ftDateTime; break;
        case 261: ft = subtipo == 1 ? db::FieldType::ftMemo : db::FieldType::ftBlob; break;
        // Only text carries a size; the other types keep 0.
        default: ft = db::FieldType::ftString; size = tamanho; break;
        }
        // Fields can be added only while the query is closed. It is opened again afterwards if it
        // was open, which puts it back on the first row and drops the caller's position.
        const bool estavaAberta = query.Active();
        query.Close();
        db::Field& f = query.AddField(campo.trimmed().toUpper(), ft, size);
        f.Origin = tabela.trimmed().toUpper() + "." + campo.trimmed().toUpper();
        if (!rotulo.isEmpty())
            f.DisplayLabel = rotulo;
        if (!mascara.isEmpty()) {
            // Numbers with decimals take the mask as a display format; every other type, whole
            // numbers included, takes it as an edit mask.
            if (ft == db::FieldType::ftFloat || ft == db::FieldType::ftBCD)
                f.DisplayFormat = mascara;
            else
                f.EditMask = mascara;
        }
        if (estavaAberta)
            query.Open();
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CriarTField", e);
        ::MostraAviso(QStringLiteral("Falha ao criar campo") + "\n" + TraduzirExcecao(e));
        return false;
    }
}

// Gives the query a field for each column of its statement that has none yet. Nothing is caught
// here, so errors go to the caller.
void TdmGlobal::CompletaQuery(db::Query& query)
{
    // a copy of the statement with the same parameter values tells the columns
    db::Query copia(query.GetDatabase(), query.GetTransaction(), query.Name + "Copia");
    copia.SetSQLText(query.SQLText());
    db::Params& origem = query.GetParams();
    // Values are matched by name, not position, and the copy needs them because it is really
    // opened.
    for (int i = 0; i < origem.Count(); ++i)
        if (db::Param* p = copia.GetParams().FindParam(origem[i].Name))
            p->SetValue(origem[i].Value);
    // Opened before the caller's query is touched: if the statement fails, that query stays open
    // and unchanged.
    copia.Open();
    const bool estavaAberta = query.Active();
    query.Close();
    for (int i = 0; i < copia.FieldCount(); ++i) {
        const db::Field& c = copia.Fields(i);
        // Fields already present keep their type, label and mask; only missing ones are added.
        if (!query.FindField(c.FieldName)) {
            db::Field& f = query.AddField(c.FieldName, c.DataType, c.Size);
            f.Scale = c.Scale;
            f.Origin = c.Origin;
        }
    }
    if (estavaAberta)
        query.Open();
}

// ---------------------------------------------------------------- more lookups
QDateTime TdmGlobal::CarregaData(const QString& coluna, const QString& tabela, const QString& condicao,
                                 db::Query* query)
{
    const QString sql = TextoSelect(coluna, tabela, condicao);
    Log("[CarregaData]", sql);
    QDateTime r;
    try {
        const QVariant v = PrimeiroValor(QueryConsulta(*this, query), sql, !query);
        if (!v.isNull()) {
            r = v.toDateTime();
            // A column that holds only a date becomes midnight of that day. A null or a failure
            // gives an invalid QDateTime, which the caller must test.
            if (!r.isValid() && v.toDate().isValid())
                r = v.toDate().startOfDay();
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaData", e, sql);
        r = QDateTime();
    }
    Log("[CarregaData]", "Resultado:" + r.toString("dd/MM/yyyy hh:mm:ss"));
    return r;
}

void TdmGlobal::Carrega2Numero(const QString& coluna1, const QString& coluna2, const QString& tabela,
                               const QString& condicao, db::Query* query, double& valor1, double& valor2)
{
    const QString sql = " Select " + coluna1 + ", " + coluna2 + "  from " + tabela + "\n" + condicao;
    TraceScope t("[Carrega2Numero]");
    t(sql);
    // Set before the try, so both outputs hold a value on every way out.
    valor1 = valor2 = 0;
    try {
        db::Query& q = QueryConsulta(*this, query);
        q.Close();
        q.SetSQLText(sql);
        q.Open();
        // With fewer than two columns both stay 0, instead of only the first one being filled.
        if (!q.IsEmpty() && q.FieldCount() >= 2) {
            valor1 = q.Fields(0).AsFloat();
            valor2 = q.Fields(1).AsFloat();
        }
        if (!query)
            q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("Carrega2Numero", e, sql);
        // Undoes a pair left half filled when the second column could not be read.
        valor1 = valor2 = 0;
    }
    t("Resultado:" + QString::number(valor1, 'g', 15) + ";" + QString::number(valor2, 'g', 15));
}

double TdmGlobal::CarregaNumeroDinamico(const QString& colunas, const QString& tabela, const QString& condicao,
                                        db::Transaction* transacao, db::Database* banco)
{
    // The transaction comes before the database in this signature, the reverse of
    // CarregaDadoDinamico; take care when passing nullptr for one of them.
    db::Query q(banco ? banco : &Database1, transacao ? transacao : &IBTransaction1, "quCarregaNumeroDinamico");
    return CarregaNumero(colunas, tabela, condicao, &q);
}

QString TdmGlobal::CarregaVariosDados2Col(const QString& colunas, const QString& tabela, const QString& condicao,
                                          db::Query* query, const QString& separador)
{
    const QString sql = TextoSelect(colunas, tabela, condicao);
    Log("[CarregaVariosDados2Col]", sql);
    db::Query& q = query ? *query : quAux;
    QStringList linhas;
    try {
        q.Close();
        q.SetSQLText(sql);
        q.Open();
        // One separator serves both the columns and the rows: A, 1 and B, 2 with ";" give
        // "A;1;B;2", so the reader must take the parts in pairs. A missing second column gives an
        // empty part and keeps the pairs aligned.
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.Fields(0).AsString() + separador + (q.FieldCount() > 1 ? q.Fields(1).AsString() : QString());
        q.Close();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaVariosDados2Col", e, sql);
        try {
            q.Close();
        } catch (...) {
        }
    }
    // Three blanks always follow, so a result without rows is "   " and not empty. After a failure
    // the rows read so far are still returned.
    const QString r = linhas.join(separador) + "   ";
    Log("[CarregaVariosDados2Col]", "Resultado:" + r);
    return r;
}

// There is no handler here: unlike the lookups above, a database error goes up to the caller.
QString TdmGlobal::RetornaObservacaoRemanufatura(const QString& ordemServico)
{
    TraceScope t("TdmGlobal.RetornaObservacaoRemanufatura");
    db::Query q(&Database1, &IBTransaction1, "quObservacaoRemanufatura");
    q.SetSQLText("select AOITCODIGOINTERNO, AOITESPECIE, AOITDEFEITOCONSTATADO from AATC01AOIT where AOCODIGO = :OS "
                 "order by AOITCODIGO");
    q.ParamByName("OS").SetAsString(ordemServico);
    q.Open();
    QString r;
    for (q.First(); !q.Eof(); q.Next()) {
        r += q.Fields(0).AsString() + " - " + q.Fields(1).AsString();
        const QString defeito = q.Fields(2).AsString();
        // An item without a defect is marked as OK: 10 and MOTOR give "10 - MOTOR / OK  || ", and
        // with TRINCA as the defect "10 - MOTOR - TRINCA || ". The last item keeps its closing
        // bars too.
        r += defeito.trimmed().isEmpty() ? QString(" / OK ") : " - " + defeito;
        r += " || ";
    }
    return r;
}

// Leaves the query open on its first row for the caller to read. No result and no notice tell of a
// failure, so the caller should test Active() before using it.
void TdmGlobal::CarregaQuery(const QString& colunas, const QString& from, const QString& condicao, db::Query& query)
{
    const QString sql = " Select " + colunas + "  from " + from + "\n" + condicao;
    Log("[CarregaQuery]", sql);
    try {
        query.Close();
        query.SetSQLText(sql);
        query.Open();
        query.First();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // the caller looks at the query: a failure leaves it closed, with one trace line
        Log("[CarregaQuery]", QStringLiteral("Falha ignorada: ") + QString::fromUtf8(e.what()));
        try {
            query.Close();
        } catch (...) {
        }
    }
}

namespace {

// The column names of a table in table order (from a one-row select); raises the database error.
QStringList ColunasDaTabela(db::Query& q, const QString& tabela)
{
    q.Close();
    // The names come with the statement and not with the rows, so an empty table still gives all
    // its columns.
    q.SetSQLText("Select First 1 * from " + tabela);
    q.Open();
    QStringList nomes;
    for (int i = 0; i < q.FieldCount(); ++i)
        nomes << q.Fields(i).FieldName;
    q.Close();
    return nomes;
}

QString JuntaColunas(const QString& rotina, db::Query& q, const QString& tabela, const QString& separador,
                     int quantidade, const std::function<bool(const QString&)>& excluir)
{
    TraceScope t("[" + rotina + "]");
    QStringList nomes;
    try {
        const QStringList todas = ColunasDaTabela(q, tabela);
        for (int i = 0; i < todas.size(); ++i) {
            // The limit counts positions in the table, excluded ones included, and position
            // quantidade is still looked at: with 3, positions 0 to 3 are read, so a table that
            // begins with CODPK gives three names. Zero means no limit.
            if (quantidade > 0 && i > quantidade)
                break;
            // The test receives the name in upper case, so both exclusion lists must be in upper
            // case; the result keeps the name as the database gave it.
            if (!excluir(todas[i].toUpper()))
                nomes << todas[i];
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, tabela);
        // A partial list could pass for the whole table, so a failure gives an empty text.
        nomes.clear();
    }
    const QString r = nomes.join(separador);
    t("Resultado:" + r);
    return r;
}

} // namespace

QString TdmGlobal::RetornarCampos(const QString& tabela, const QString& separador, const QString& excluido,
                                  int quantidade)
{
    // Takes one name, or a list in which each name has a blank before and a comma after: " OBS,
    // DATA," leaves out both, while "OBS,DATA" leaves out neither.
    const QString fora = excluido.toUpper();
    db::Query q(&Database1, &IBTransaction1, "quRetornarCampos");
    return JuntaColunas("RetornarCampos", q, tabela, separador, quantidade, [&fora](const QString& nome) {
        return nome == "CODPK" || nome == fora.trimmed() || fora.contains(" " + nome + ",");
    });
}

QString TdmGlobal::RetornarCamposVariosExceto(const QString& tabela, const QString& separador,
                                              const QStringList& excluidos)
{
    QStringList fora;
    for (const QString& e : excluidos)
        fora << e.trimmed().toUpper();
    // Matches whole names, trimmed and in upper case, so the list needs no special form. CODPK is
    // left out here too, and the shared QuCampo is used and closed.
    return JuntaColunas("RetornarCamposVariosExceto", QuCampo, tabela, separador, 0,
                        [&fora](const QString& nome) { return nome == "CODPK" || fora.contains(nome); });
}

QString TdmGlobal::RetornaSQLCondicaoCampo(const QString& coluna1, const QString& coluna2,
                                           const QString& colunaCondicao1, const QString& colunaCondicao2,
                                           const QString& juncao, const QString& comparacao, const QString& separador,
                                           const QString& tabela, const QString& where, db::Query* query)
{
    const QString sql = TextoSelect(coluna1 + ", " + coluna2, tabela, where);
    TraceScope t("[RetornaSQLCondicaoCampo]");
    t(sql);
    db::Query proprio(&Database1, &IBTransaction1, "quRetornaSQLCondicaoCampo");
    // The caller's query is used when given, and is closed at the end; whatever it had open is
    // lost.
    db::Query& q = query ? *query : proprio;
    QStringList partes;
    try {
        q.Close();
        q.SetSQLText(sql);
        q.Open();
        // With "or", "=" and a row holding 10 and A, the part is "or (C1 = '10' and C2 = 'A')".
        // The first part begins with the joining word too, so the result is meant to follow an
        // existing condition.
        for (q.First(); !q.Eof(); q.Next())
            partes << juncao + " (" + colunaCondicao1 + " " + comparacao + " " + StrToSQL(q.Fields(0).AsString()) +
                          " and " + colunaCondicao2 + " " + comparacao + " " + StrToSQL(q.Fields(1).AsString()) + ")";
        q.Close();
    } catch (const std::exception& e) {
        // half a condition would widen or narrow the caller's statement: nothing at all
        TratarExcecaoBanco("RetornaSQLCondicaoCampo", e, sql);
        partes.clear();
    }
    // No rows give an empty text, which leaves the caller's statement without this restriction; a
    // caller that needs at least one row must test for it.
    const QString r = partes.join(separador);
    t("Resultado:" + r);
    return r;
}

// ---------------------------------------------------------------- more statements
bool TdmGlobal::ExecutaNaQuery(const QString& rotina, const QString& sql, db::Query& query,
                               const QVariantList& valores, bool comitar)
{
    TraceScope t("[" + rotina + "]");
    try {
        query.Close();
        query.SetSQLText(sql);
        db::Params& params = query.GetParams();
        // Values go by position, so having more values than parameters is an error. The reverse is
        // accepted, and the parameters left over are not filled here.
        if (params.Count() < valores.size())
            throw db::EDatabaseError(QStringLiteral("Há mais valores que colunas no comando."));
        for (int i = 0; i < valores.size(); ++i)
            params[i].SetValue(valores[i]);
        // Traced after the values are bound, so the log can show them.
        TraceSQL(t, query);
        query.ExecSQL();
        if (comitar) {
            db::Transaction* tr = query.GetTransaction();
            // The main transaction is confirmed through ConfirmaRetendo, like everywhere in the
            // toolbox; any other is committed while kept open, so the caller can go on using it.
            if (tr == &IBTransaction1)
                ConfirmaRetendo();
            else if (tr && tr->InTransaction())
                tr->CommitRetaining();
        }
        return true;
    } catch (const std::exception& e) {
        QString texto = sql;
        try {
            texto = GetSQLtextComParametros(query, true);
        } catch (...) {
        }
        TratarExcecaoBanco(rotina, e, texto);
        const QString permissao = TratarSemPermissao(e);
        if (!permissao.isEmpty())
            ::MostraAviso(permissao);
        // Nothing is rolled back: what the transaction already held stays pending, and the caller
        // decides about it.
        return false;
    }
}

bool TdmGlobal::InsertTable(const QString& tabela, const QStringList& colunas, const QVariantList& valores,
                            db::Query* query, bool comitar)
{
    // Checked before any SQL is built; with unequal lists a value could end up in the wrong
    // column.
    if (colunas.isEmpty() || colunas.size() != valores.size()) {
        TratarExcecaoBanco("InsertTable", nullptr,
                           QStringLiteral("Colunas e valores em número diferente para a tabela ") + tabela);
        return false;
    }
    QStringList parametros;
    // Each parameter bears its column's name, but what links it to its value is the order: COD and
    // NOME give "(COD, NOME) values (:COD, :NOME)", filled from valores 0 and 1.
    for (const QString& c : colunas)
        parametros << ":" + c.trimmed();
    const QString sql = "insert into " + tabela + " (" + colunas.join(", ") + ") values (" + parametros.join(", ") + ")";
    return ExecutaNaQuery("InsertTable", sql, query ? *query : quExec, valores, comitar);
}

bool TdmGlobal::EditTable(const QString& tabela, const QString& condicao, const QStringList& colunas,
                          const QVariantList& valores, db::Query* query, bool comitar)
{
    if (colunas.isEmpty() || colunas.size() != valores.size()) {
        TratarExcecaoBanco("EditTable", nullptr,
                           QStringLiteral("Colunas e valores em número diferente para a tabela ") + tabela);
        return false;
    }
    QStringList sets;
    // The SET part comes first in the text, so its parameters take positions 0 onwards and match
    // valores; any parameter in condicao would come after them.
    for (const QString& c : colunas)
        sets << c.trimmed() + " = :" + c.trimmed();
    // condicao brings its own "where"; when it is empty, every row of the table is updated.
    const QString sql = "UPDATE " + tabela + " SET " + sets.join(", ") + " " + condicao;
    return ExecutaNaQuery("EditTable", sql, query ? *query : quExec, valores, comitar);
}

bool TdmGlobal::UpdateCampoVariavelCommit(const QString& tabela, const QString& coluna, const QVariant& valor,
                                          const QString& condicao)
{
    // The value is captured by reference, which holds because Executar calls the function before
    // it returns. Being a variant, it is bound as it is, without the literal rules of UpdateCampo.
    return Executar(*this, "UpdateCampoVariavelCommit",
                    "Update " + tabela + " Set " + coluna + " = :pParam " + condicao, false, true,
                    [&valor](db::Query& q) { q.ParamByName("pParam").SetValue(valor); });
}

bool TdmGlobal::Update2Campos(const QString& tabela, const QString& coluna1, const QVariant& valor1,
                              const QString& coluna2, const QVariant& valor2, const QString& condicao)
{
    // One statement for both columns, so either both change or neither does. It is not committed
    // here.
    return Executar(*this, "Update2Campos",
                    "Update " + tabela + " Set " + coluna1 + " = :pParam1, " + coluna2 + " = :pParam2 " + condicao,
                    false, false, [&](db::Query& q) {
                        q.ParamByName("pParam1").SetValue(valor1);
                        q.ParamByName("pParam2").SetValue(valor2);
                    });
}

bool TdmGlobal::Update2CampoValorCommit(const QString& tabela, const QString& coluna1, const QString& coluna2,
                                        double valor1, double valor2, const QString& condicao)
{
    // Both amounts change in the same statement and are committed together, or wait for the unit's
    // own commit when one is open.
    return Executar(*this, "Update2CampoValorCommit",
                    "Update " + tabela + " Set " + coluna1 + " = :Valor1, " + coluna2 + " = :Valor2 " + condicao,
                    false, true, [&](db::Query& q) {
                        q.ParamByName("Valor1").SetAsFloat(valor1);
                        q.ParamByName("Valor2").SetAsFloat(valor2);
                    });
}
