// The pass that brings an existing database's tables to a new database's: columns, their types, NOT NULL, domains
// and defaults, the primary key and PUBLIC's rights, each change only where no value is lost.
#include "Alinhamento.h"
#include "Apoio.h"
#include "Passo2012.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <exception>
#include <map>
#include <optional>
#include <vector>

namespace schema {

namespace {

constexpr const char* GERADOR_MODELO = "GEN_ESQUEMAMODELO";
constexpr const char* TAG = "TfmAtualizacao.AlinharAoNovoBanco";

// A column type by its class: T text, N a whole number (S, I, B by width), E an exact number with decimals,
// F FLOAT, D DOUBLE PRECISION, A DATE, H TIME, M TIMESTAMP, X a text blob, Y another blob.
struct Tipo {
    char classe = 0;
    int tamanho = 0;      // text: characters; whole number: 1 SMALLINT, 2 INTEGER, 3 BIGINT; exact: precision
    int escala = 0;       // exact: decimals
    bool naoNulo = false;
};

Tipo Decodifica(const QString& codigo)
{
    Tipo t;
    QString c = codigo;
    if (c.endsWith('!')) {
        t.naoNulo = true;
        c.chop(1);
    }
    const QChar k = c.isEmpty() ? QChar() : c[0];
    const QString resto = c.mid(1);
    switch (k.toLatin1()) {
    case 'V': case 'C': t.classe = 'T'; t.tamanho = resto.toInt(); break;
    case 'S': t.classe = 'N'; t.tamanho = 1; break;
    case 'I': t.classe = 'N'; t.tamanho = 2; break;
    case 'B': t.classe = 'N'; t.tamanho = 3; break;
    case 'N': t.classe = 'E'; t.tamanho = resto.section('.', 0, 0).toInt(); t.escala = resto.section('.', 1).toInt(); break;
    case 'F': t.classe = 'F'; break;
    case 'D': t.classe = 'D'; break;
    case 'A': t.classe = 'A'; break;
    case 'H': t.classe = 'H'; break;
    case 'T': t.classe = 'M'; break;
    case 'X': t.classe = 'X'; break;
    default: t.classe = 'Y'; break;
    }
    return t;
}

Tipo DoBanco(int tipo, int tamanho, int escala, int precisao, int subtipo)
{
    Tipo t;
    if ((tipo == 7 || tipo == 8 || tipo == 16) && (escala < 0 || subtipo == 1 || subtipo == 2)) {
        t.classe = 'E';
        t.tamanho = precisao;
        t.escala = -escala;
        return t;
    }
    switch (tipo) {
    case 14: case 37: t.classe = 'T'; t.tamanho = tamanho; break;
    case 7: t.classe = 'N'; t.tamanho = 1; break;
    case 8: t.classe = 'N'; t.tamanho = 2; break;
    case 16: t.classe = 'N'; t.tamanho = 3; break;
    case 10: t.classe = 'F'; break;
    case 27: t.classe = 'D'; break;
    case 12: t.classe = 'A'; break;
    case 13: t.classe = 'H'; break;
    case 35: t.classe = 'M'; break;
    case 261: t.classe = subtipo == 1 ? 'X' : 'Y'; break;
    default: t.classe = '?'; break;
    }
    return t;
}

QString TipoSQL(const Tipo& t)
{
    switch (t.classe) {
    case 'T': return QString("VARCHAR(%1)").arg(t.tamanho);
    case 'N': return t.tamanho == 1 ? "SMALLINT" : t.tamanho == 2 ? "INTEGER" : "BIGINT";
    case 'E': return QString("NUMERIC(%1,%2)").arg(t.tamanho).arg(t.escala);
    case 'F': return "FLOAT";
    case 'D': return "DOUBLE PRECISION";
    case 'A': return "DATE";
    case 'H': return "TIME";
    case 'M': return "TIMESTAMP";
    case 'X': return "BLOB SUB_TYPE TEXT";
    default: return "BLOB";
    }
}

// A column's type as the model codes it (without its NOT NULL).
QString CodigoDoBanco(int tipo, int tamanho, int escala, int precisao, int subtipo)
{
    if ((tipo == 7 || tipo == 8 || tipo == 16) && (escala < 0 || subtipo == 1 || subtipo == 2))
        return QString("N%1.%2").arg(precisao).arg(-escala);
    switch (tipo) {
    case 7: return "S";
    case 8: return "I";
    case 16: return "B";
    case 10: return "F";
    case 27: return "D";
    case 12: return "A";
    case 13: return "H";
    case 35: return "T";
    case 37: return "V" + QString::number(tamanho);
    case 14: return "C" + QString::number(tamanho);
    case 261: return subtipo == 1 ? "X" : "Y";
    default: return "?";
    }
}

// The type a model's code names, a fixed-length text included.
QString SQLDoCodigo(QString codigo)
{
    if (codigo.endsWith('!'))
        codigo.chop(1);
    if (codigo.startsWith('C'))
        return QString("CHAR(%1)").arg(codigo.mid(1));
    return TipoSQL(Decodifica(codigo));
}

// A default in one form: the value alone, the current moment as {NOW} (written "now" in dialect 1 and
// CURRENT_TIMESTAMP in dialect 3).
QString PadraoNormal(const QString& texto)
{
    QString v = texto.simplified();
    if (v.startsWith("DEFAULT", Qt::CaseInsensitive))
        v = v.mid(7).trimmed();
    if (v.compare("\"now\"", Qt::CaseInsensitive) == 0 || v.compare("CURRENT_TIMESTAMP", Qt::CaseInsensitive) == 0)
        return "{NOW}";
    return v;
}

// What the model says of a column besides its type: its domain in this dialect ("" none) and its own default.
struct FormaModelo {
    QString dominio, padrao;
};

FormaModelo Forma(const QString& par, int dialeto)
{
    FormaModelo f;
    const QString resto = par.section(' ', 2).trimmed();
    QString padrao = resto;
    if (resto.startsWith('@')) {
        const QString d = resto.section(' ', 0, 0).mid(1);
        f.dominio = d.startsWith('1') ? (dialeto == 1 ? d.mid(1) : QString()) : d;
        padrao = resto.section(' ', 1).trimmed();
    }
    if (padrao.startsWith('='))
        f.padrao = padrao.mid(1);
    return f;
}

// The characters the text of a whole number of that width needs (sign included).
int Digitos(int largura) { return largura == 1 ? 6 : largura == 2 ? 11 : 20; }

// Whether every value of `modelo` fits the column as it is (then nothing is done, even when the types differ: a
// wider number, a longer text), but for a text where the model has a number.
bool Comporta(const Tipo& atual, const Tipo& modelo)
{
    switch (modelo.classe) {
    case 'T': return atual.classe == 'T' && atual.tamanho >= modelo.tamanho;
    case 'N':
        // a text of numbers is made the number it holds (the steps' readers take it as one)
        return (atual.classe == 'N' && atual.tamanho >= modelo.tamanho) || atual.classe == 'D'
               || (atual.classe == 'E' && atual.tamanho - atual.escala >= Digitos(modelo.tamanho) - 1);
    case 'E':
        return atual.classe == 'D'
               || (atual.classe == 'E' && atual.escala >= modelo.escala
                   && atual.tamanho - atual.escala >= modelo.tamanho - modelo.escala);
    case 'F': return atual.classe == 'F' || atual.classe == 'D';
    case 'D': return atual.classe == 'D';
    case 'A': return atual.classe == 'A' || atual.classe == 'M';
    case 'H': return atual.classe == 'H' || atual.classe == 'M';
    case 'M': return atual.classe == 'M';
    case 'X': return atual.classe == 'X';
    default: return atual.classe == 'X' || atual.classe == 'Y';
    }
}

// The server changes these types in place (ALTER ... TYPE): a longer text, a wider number, a number to a text
// long enough for it, a date to a date and time.
bool MudaNoLugar(const Tipo& atual, const Tipo& modelo)
{
    if (modelo.classe == 'T')
        return atual.classe == 'T' || (atual.classe == 'N' && modelo.tamanho >= Digitos(atual.tamanho));
    if (modelo.classe == 'N')
        return atual.classe == 'N';
    if (modelo.classe == 'D')
        return atual.classe == 'N' || atual.classe == 'F' || atual.classe == 'E';
    if (modelo.classe == 'E')
        return atual.classe == 'N' || atual.classe == 'E';
    if (modelo.classe == 'M')
        return atual.classe == 'A';
    return false;
}

struct ColunaAtual {
    Tipo tipo;
    int posicao = 0;
    QString codigo;              // the type as the model codes it
    QString dominio, padrao;     // its domain ("" none) and own default (PadraoNormal), read only for the whole pass
};
struct TabelaAtual {
    std::map<QString, ColunaAtual> colunas;
    QString chave;
    QStringList colunasChave;
    std::map<QString, QString> direitos;     // grantee -> the letters of its rights
};

// What LerBanco reads of each table.
enum class Leitura {
    Colunas,     // the columns (type, NOT NULL, place, domain), the primary key and the rights
    Formas,      // the same and the columns' own defaults
    Direitos,    // the rights alone (the columns left empty)
};

ColunaAtual Coluna(int tipo, int tamanho, int escala, int precisao, int subtipo, bool naoNulo, int posicao,
                   const QString& fonte)
{
    ColunaAtual c;
    c.tipo = DoBanco(tipo, tamanho, escala, precisao, subtipo);
    c.tipo.naoNulo = naoNulo;
    c.posicao = posicao;
    c.codigo = CodigoDoBanco(tipo, tamanho, escala, precisao, subtipo);
    c.dominio = fonte.startsWith("RDB$") ? QString() : fonte;
    return c;
}

// The columns of every table: the three system tables read whole, one after another, and joined here (a join on
// the server looks up the field and the table of each of thousands of columns, and its trims cost a third of
// the read); the same rows as the joined read of one table below.
void LerColunasDeTodas(db::Query& q, std::map<QString, TabelaAtual>& r)
{
    QSet<QString> tabelas;
    q.SetSQLText("select rdb$relation_name from rdb$relations where coalesce(rdb$system_flag, 0) = 0"
                 " and rdb$view_blr is null");
    q.Open();
    for (; !q.Eof(); q.Next())
        tabelas.insert(q.Fields(0).AsString().trimmed());
    q.Close();
    struct Campo {
        int tipo, tamanho, escala, precisao, subtipo, nulo;
    };
    QHash<QString, Campo> campos;
    campos.reserve(16384);
    q.SetSQLText("select rdb$field_name, rdb$field_type, rdb$character_length, rdb$field_scale, rdb$field_precision,"
                 " rdb$field_sub_type, rdb$null_flag from rdb$fields");
    q.Open();
    for (; !q.Eof(); q.Next())
        campos.insert(q.Fields(0).AsString().trimmed(),
                      Campo{q.Fields(1).AsInteger(), q.Fields(2).AsInteger(), q.Fields(3).AsInteger(),
                            q.Fields(4).AsInteger(), q.Fields(5).AsInteger(), q.Fields(6).AsInteger()});
    q.Close();
    q.SetSQLText("select rdb$relation_name, rdb$field_name, rdb$field_source, rdb$null_flag, rdb$field_position"
                 " from rdb$relation_fields");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString tabela = q.Fields(0).AsString().trimmed();
        if (!tabelas.contains(tabela))
            continue;
        const QString fonte = q.Fields(2).AsString().trimmed();
        const auto f = campos.constFind(fonte);
        if (f == campos.constEnd())
            continue;     // a column without its field is none, as in a join
        const int nulo = q.Fields(3).IsNull() ? f->nulo : q.Fields(3).AsInteger();
        r[tabela].colunas[q.Fields(1).AsString().trimmed()] =
            Coluna(f->tipo, f->tamanho, f->escala, f->precisao, f->subtipo, nulo == 1, q.Fields(4).AsInteger(), fonte);
    }
    q.Close();
}

// The tables as the database has them; `so` one table only.
std::map<QString, TabelaAtual> LerBanco(Esquema& e, const QString& so = {}, Leitura leitura = Leitura::Colunas)
{
    std::map<QString, TabelaAtual> r;
    const QString filtro = so.isEmpty() ? QString() : " and rf.rdb$relation_name = " + StrToSQL(so);
    const QString filtroChave = so.isEmpty() ? QString() : " and c.rdb$relation_name = " + StrToSQL(so);
    const QString filtroDireito = so.isEmpty() ? QString() : " and rdb$relation_name = " + StrToSQL(so);
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    if (leitura == Leitura::Direitos) {
        // the tables by name: their thousands of columns are not needed to give rights
        q.SetSQLText("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0"
                     " and rdb$view_blr is null" + filtroDireito);
        q.Open();
        for (; !q.Eof(); q.Next())
            r[q.Fields(0).AsString()];
        q.Close();
    } else if (so.isEmpty()) {
        LerColunasDeTodas(q, r);
    } else {
        q.SetSQLText("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type,"
                     " coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_scale, 0),"
                     " coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_sub_type, 0),"
                     " coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0), rf.rdb$field_position, trim(rf.rdb$field_source)"
                     " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                     " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
                     " where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null" + filtro);
        q.Open();
        for (; !q.Eof(); q.Next())
            r[q.Fields(0).AsString()].colunas[q.Fields(1).AsString()] =
                Coluna(q.Fields(2).AsInteger(), q.Fields(3).AsInteger(), q.Fields(4).AsInteger(), q.Fields(5).AsInteger(),
                       q.Fields(6).AsInteger(), q.Fields(7).AsInteger() == 1, q.Fields(8).AsInteger(),
                       q.Fields(9).AsString());
        q.Close();
    }
    if (leitura == Leitura::Formas) {
        // only the defaults there are: each one read opens a blob; a column of a domain of its own keeps its own
        // default with the column, the domain's is not the column's
        q.SetSQLText("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), cast(rf.rdb$default_source as varchar(300))"
                     " from rdb$relation_fields rf where rf.rdb$default_source is not null" + filtro
                     + " union all select trim(rf.rdb$relation_name), trim(rf.rdb$field_name),"
                       " cast(f.rdb$default_source as varchar(300)) from rdb$relation_fields rf join rdb$fields f"
                       " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$default_source is null"
                       " and f.rdb$default_source is not null and rf.rdb$field_source starting with 'RDB$'" + filtro);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (auto t = r.find(q.Fields(0).AsString()); t != r.end())
                if (auto c = t->second.colunas.find(q.Fields(1).AsString()); c != t->second.colunas.end())
                    c->second.padrao = PadraoNormal(q.Fields(2).AsString());
        q.Close();
    }
    if (leitura != Leitura::Direitos) {
        q.SetSQLText("select trim(c.rdb$relation_name), trim(c.rdb$constraint_name), trim(s.rdb$field_name)"
                     " from rdb$relation_constraints c join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                     " where c.rdb$constraint_type = 'PRIMARY KEY'" + filtroChave + " order by 1, s.rdb$field_position");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            auto it = r.find(q.Fields(0).AsString());
            if (it == r.end())
                continue;
            it->second.chave = q.Fields(1).AsString();
            it->second.colunasChave << q.Fields(2).AsString();
        }
        q.Close();
    }
    // one row per table, its rights as the bits of one number (a bit per grantee and letter): a row per right
    // is thousands of rows, each fetched on its own
    static const char* const quem[] = {"PUBLIC", "SYSDBA", "SYSTEMUSER"};
    static const char letras[] = "SIUDR";
    q.SetSQLText("select trim(rdb$relation_name), sum(distinct (case rdb$user when 'PUBLIC' then 1 when 'SYSDBA' then 32"
                 " else 1024 end) * (case rdb$privilege when 'S' then 1 when 'I' then 2 when 'U' then 4 when 'D' then 8"
                 " else 16 end)) from rdb$user_privileges"
                 " where rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER') and rdb$object_type = 0"
                 " and rdb$privilege in ('S', 'I', 'U', 'D', 'R')" + filtroDireito + " group by rdb$relation_name");
    q.Open();
    for (; !q.Eof(); q.Next())
        if (auto it = r.find(q.Fields(0).AsString()); it != r.end()) {
            const qint64 bits = q.Fields(1).AsLargeInt();
            for (int u = 0; u < 3; ++u)
                for (int l = 0; l < 5; ++l)
                    if (bits & (qint64(1) << (u * 5 + l)))
                        it->second.direitos[quem[u]] += QChar(letras[l]);
        }
    q.Close();
    return r;
}

bool Roda(Esquema& e, const QString& sql)
{
    return passos::Script(e, sql);
}

int Conta(Esquema& e, const QString& sql) { return passos::Numero(e, sql); }

struct Indice {
    QString nome, colunas, expressao;
    bool unico = false, descendente = false;
};

// The indexes over the column that no constraint owns, to be made again after the column is.
QList<Indice> IndicesDaColuna(Esquema& e, const QString& tabela, const QString& campo)
{
    QList<Indice> r;
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText("select trim(i.rdb$index_name), coalesce(i.rdb$unique_flag, 0), coalesce(i.rdb$index_type, 0),"
                 " cast(i.rdb$expression_source as varchar(2000)) from rdb$indices i where i.rdb$relation_name = :T"
                 " and coalesce(i.rdb$system_flag, 0) = 0"
                 " and not exists (select 1 from rdb$relation_constraints c where c.rdb$index_name = i.rdb$index_name)"
                 " and (exists (select 1 from rdb$index_segments s where s.rdb$index_name = i.rdb$index_name"
                 " and s.rdb$field_name = :C) or upper(cast(i.rdb$expression_source as varchar(2000))) containing :C)");
    q.ParamByName("T").SetAsString(tabela);
    q.ParamByName("C").SetAsString(campo);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), {}, q.Fields(3).AsString().trimmed(), q.Fields(1).AsInteger() == 1,
                  q.Fields(2).AsInteger() == 1});
    q.Close();
    for (Indice& i : r) {
        if (!i.expressao.isEmpty())
            continue;
        db::Query s(e.Ctx().Database1, e.Ctx().IBTransaction1);
        s.SetSQLText("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = :I"
                     " order by rdb$field_position");
        s.ParamByName("I").SetAsString(i.nome);
        s.Open();
        QStringList c;
        for (; !s.Eof(); s.Next())
            c << s.Fields(0).AsString();
        s.Close();
        i.colunas = c.join(", ");
    }
    return r;
}

QString CriacaoIndice(const Indice& i, const QString& tabela)
{
    QString expr = i.expressao;
    if (expr.startsWith('(') && expr.endsWith(')'))
        expr = expr.mid(1, expr.size() - 2);
    return QString("CREATE %1%2INDEX %3 ON %4 ").arg(i.unico ? "UNIQUE " : "", i.descendente ? "DESCENDING " : "",
                                                   i.nome, tabela)
           + (i.expressao.isEmpty() ? "(" + i.colunas + ")" : "COMPUTED BY (" + expr + ")");
}

struct Gatilho {
    QString nome, fonte;
};

// The triggers that read or write the column, with their source: the server drops no column one of them names,
// so their bodies are emptied while the column is made anew and given back after.
QList<Gatilho> GatilhosDaColuna(Esquema& e, const QString& tabela, const QString& campo)
{
    QList<Gatilho> r;
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText("select distinct trim(t.rdb$trigger_name), cast(t.rdb$trigger_source as blob sub_type text)"
                 " from rdb$dependencies d join rdb$triggers t on t.rdb$trigger_name = d.rdb$dependent_name"
                 " where d.rdb$dependent_type = 2 and d.rdb$depended_on_name = :T and d.rdb$field_name = :C");
    q.ParamByName("T").SetAsString(tabela);
    q.ParamByName("C").SetAsString(campo);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    q.Close();
    return r;
}

// Objects other than triggers that name the column (procedures, views): such a column is left as it is.
bool OutrosDependentes(Esquema& e, const QString& tabela, const QString& campo)
{
    return Conta(e, "select count(*) from rdb$dependencies where rdb$depended_on_name = " + StrToSQL(tabela)
                        + " and rdb$field_name = " + StrToSQL(campo) + " and rdb$dependent_type <> 2") != 0;
}

bool DevolveGatilho(Esquema& e, const Gatilho& g)
{
    return Roda(e, "SET TERM ^ ;\nALTER TRIGGER " + g.nome + "\n" + g.fonte + "\n^\nSET TERM ; ^");
}

bool EmRestricao(Esquema& e, const QString& tabela, const QString& campo)
{
    return Conta(e, "select count(*) from rdb$relation_constraints c join rdb$index_segments s"
                    " on s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = " + StrToSQL(tabela)
                    + " and s.rdb$field_name = " + StrToSQL(campo)) != 0;
}

// How the values of the column become the new type, and the rows that could not: a blank text is no value.
struct Conversao {
    QString expressao;     // of the column's value
    QString invalidas;     // condition of the rows whose value would be lost ("" none can be)
    QString comValor;      // condition of the rows that hold a value to convert
};

std::optional<Conversao> ComoConverter(const QString& c, const Tipo& atual, const Tipo& modelo)
{
    const QString t = "trim(" + c + ")";
    if (atual.classe == 'T' && modelo.classe == 'N') {
        const QString limite = modelo.tamanho == 1 ? "32767" : modelo.tamanho == 2 ? "2147483647" : "999999999999999999";
        return Conversao{"cast(" + t + " as " + TipoSQL(modelo) + ")",
                         // the range read as a double: dialect 1 has no 64-bit integer
                         t + " <> '' and (" + t + " not similar to '[-]?[0-9]{1,18}' or abs(cast(case when " + t
                             + " similar to '[-]?[0-9]{1,18}' then " + t + " end as double precision)) > " + limite + ")",
                         c + " is not null and " + t + " <> ''"};
    }
    if (atual.classe == 'T' && (modelo.classe == 'D' || modelo.classe == 'F')) {
        const QString numero = "[-+]?[0-9]+([.,][0-9]+)?";
        return Conversao{"cast(replace(" + t + ", ',', '.') as " + TipoSQL(modelo) + ")",
                         t + " <> '' and " + t + " not similar to '" + numero + "'", c + " is not null and " + t + " <> ''"};
    }
    if (atual.classe == 'N' && modelo.classe == 'T')
        return Conversao{"cast(" + c + " as varchar(20))",
                         "char_length(cast(" + c + " as varchar(20))) > " + QString::number(modelo.tamanho),
                         c + " is not null"};
    return std::nullopt;
}

// The column made anew with the new type through a work column that holds every value meanwhile: its values
// are copied, the column dropped and added again, the values copied back; its place, description and indexes
// come back. False (with the reason) when a value would be lost or the server refuses; then nothing changed.
bool PorColunaDeTrabalho(Esquema& e, const QString& tabela, const QString& campo, int posicao, const Tipo& modelo,
                         const Conversao& cv, QString& motivo)
{
    const QString w = "ZT_" + campo.left(27);
    const QString tipo = TipoSQL(modelo);
    if (passos::Existe(e, tabela, w)) {
        // an earlier run stopped while the values were held there: they go back before anything else
        e.DescartarCatalogo();
        if (!passos::Existe(e, tabela, campo) && !Roda(e, "ALTER TABLE " + tabela + " ADD " + campo + " " + tipo))
            return motivo = "os valores estão guardados em " + w, false;
        const Tipo atual = LerBanco(e, tabela)[tabela].colunas[campo].tipo;
        if (atual.classe == modelo.classe && atual.tamanho == modelo.tamanho) {
            if (!Roda(e, "UPDATE " + tabela + " SET " + campo + " = " + w + " WHERE " + campo + " IS NULL"))
                return motivo = "os valores estão guardados em " + w, false;
            Roda(e, "ALTER TABLE " + tabela + " DROP " + w);
            return true;
        }
        // the column still holds its own values: the work column of the stopped run is not needed
        Roda(e, "ALTER TABLE " + tabela + " DROP " + w);
    }
    if (!cv.invalidas.isEmpty()) {
        const int perdidas = Conta(e, "select count(*) from " + tabela + " where " + cv.invalidas);
        if (perdidas != 0)
            return motivo = perdidas < 0 ? QString("não foi possível ler os valores")
                                         : QString("%1 linha(s) com valor que o tipo %2 não guarda").arg(perdidas).arg(tipo),
                   false;
    }
    if (EmRestricao(e, tabela, campo))
        return motivo = "é coluna de uma chave", false;
    if (OutrosDependentes(e, tabela, campo))
        return motivo = "um procedimento ou uma vista usa a coluna", false;
    const QList<Gatilho> gatilhos = GatilhosDaColuna(e, tabela, campo);
    const QVariant descricao = passos::Dado(e, "select rdb$description from rdb$relation_fields where rdb$relation_name = "
                                                   + StrToSQL(tabela) + " and rdb$field_name = " + StrToSQL(campo));
    const QList<Indice> indices = IndicesDaColuna(e, tabela, campo);
    if (!Roda(e, "ALTER TABLE " + tabela + " ADD " + w + " " + tipo))
        return motivo = "o servidor recusou a coluna de trabalho", false;
    const int comValor = Conta(e, "select count(*) from " + tabela + " where " + cv.comValor);
    if (!Roda(e, "UPDATE " + tabela + " SET " + w + " = " + cv.expressao + " WHERE " + cv.comValor)
        || Conta(e, "select count(*) from " + tabela + " where " + w + " is not null") != comValor) {
        Roda(e, "ALTER TABLE " + tabela + " DROP " + w);
        return motivo = "os valores não puderam ser convertidos", false;
    }
    for (const Indice& i : indices)
        Roda(e, "DROP INDEX " + i.nome);
    for (const Gatilho& g : gatilhos)
        Roda(e, "SET TERM ^ ;\nALTER TRIGGER " + g.nome + " AS BEGIN END\n^\nSET TERM ; ^");
    // the triggers and indexes come back whatever happens below
    auto devolve = [&] {
        for (const Indice& i : indices)
            Roda(e, CriacaoIndice(i, tabela));
        for (const Gatilho& g : gatilhos)
            if (!DevolveGatilho(e, g))
                e.MostraAviso(QString::fromUtf8("ERRO ao devolver o gatilho %1 da tabela %2\n Contate o Suporte Técnico")
                                  .arg(g.nome, tabela));
    };
    if (!Roda(e, "ALTER TABLE " + tabela + " DROP " + campo)) {
        devolve();
        Roda(e, "ALTER TABLE " + tabela + " DROP " + w);
        return motivo = "outro objeto do banco depende da coluna", false;
    }
    if (!Roda(e, "ALTER TABLE " + tabela + " ADD " + campo + " " + tipo)
        || !Roda(e, "UPDATE " + tabela + " SET " + campo + " = " + w)
        || Conta(e, "select count(*) from " + tabela + " where " + campo + " is not null") != comValor) {
        devolve();
        return motivo = "os valores estão guardados em " + w, false;
    }
    Roda(e, "ALTER TABLE " + tabela + " DROP " + w);
    Roda(e, QString("ALTER TABLE %1 ALTER %2 POSITION %3").arg(tabela, campo).arg(posicao + 1));
    devolve();
    if (!descricao.isNull() && !descricao.toString().isEmpty())
        e.ExecutaSQLComita("COMMENT ON COLUMN " + tabela + "." + campo + " IS " + StrToSQL(descricao.toString()));
    return true;
}

QStringList Lista(const char* texto, char separador)
{
    QStringList r;
    for (const QString& s : QString(texto).split(separador, Qt::SkipEmptyParts))
        r << s.trimmed();
    return r;
}

// A column of the model, its text read once per program: the comparison runs over every table at each line of the
// manual window.
struct ColunaModelo {
    QString nome, codigo;          // the code as the model writes it (with its '!')
    QString semMarca;              // the code without its NOT NULL
    Tipo tipo;
    FormaModelo forma1, forma3;    // the domain and default in dialect 1 and in the others
    const FormaModelo& Forma(int dialeto) const { return dialeto == 1 ? forma1 : forma3; }
};

const std::vector<ColunaModelo>& ColunasDoModelo(const TabelaModelo& m)
{
    static const std::map<QString, std::vector<ColunaModelo>> lidas = [] {
        std::map<QString, std::vector<ColunaModelo>> r;
        for (const TabelaModelo& t : ModeloNovoBanco()) {
            std::vector<ColunaModelo>& colunas = r[QString::fromLatin1(t.nome)];
            for (const QString& par : Lista(t.colunas, ';')) {
                ColunaModelo c;
                c.nome = par.section(' ', 0, 0);
                c.codigo = par.section(' ', 1, 1);
                c.semMarca = c.codigo;
                if (c.semMarca.endsWith('!'))
                    c.semMarca.chop(1);
                c.tipo = Decodifica(c.codigo);
                c.forma1 = Forma(par, 1);
                c.forma3 = Forma(par, 3);
                colunas.push_back(std::move(c));
            }
        }
        return r;
    }();
    return lidas.at(QString::fromLatin1(m.nome));
}

// The primary key made the model's: its columns NOT NULL first, no two rows alike; a key another table refers
// to is left.
void AlinharChave(Esquema& e, const TabelaModelo& m, const TabelaAtual& atual, QStringList& restantes)
{
    const QStringList modelo = Lista(m.colunasChave, ',');
    if (modelo.isEmpty())
        return;
    const QString nome = m.chave;
    if (atual.colunasChave == modelo && (nome.isEmpty() || atual.chave == nome))
        return;
    const QString t = m.nome;
    for (const QString& c : modelo)
        if (!passos::TornarObrigatorio(e, t, c, TAG)) {
            restantes << t + ": a chave primária (" + modelo.join(", ") + ") não foi refeita: " + c + " tem linhas sem valor";
            return;
        }
    if (Conta(e, "select count(*) from (select count(*) as VEZES from " + t + " group by " + modelo.join(", ")
                     + " having count(*) > 1)") != 0) {
        restantes << t + ": a chave primária (" + modelo.join(", ") + ") não foi refeita: há linhas repetidas";
        return;
    }
    // a key other tables refer to is made anew only on the same columns: their foreign keys must find it again
    if (!atual.chave.isEmpty() && atual.colunasChave != modelo
        && Conta(e, "select count(*) from rdb$ref_constraints where rdb$const_name_uq = " + StrToSQL(atual.chave)) != 0) {
        restantes << t + ": a chave primária não foi refeita: outra tabela se refere a ela";
        return;
    }
    if (!e.RefazerChavePrimaria(t, nome, modelo))
        restantes << t + ": a chave primária (" + modelo.join(", ") + ") não foi refeita: o servidor recusou";
}

void AlinharDireitos(Esquema& e, const TabelaModelo& m, const TabelaAtual& atual, QStringList& restantes)
{
    const QString t = m.nome;
    static const std::pair<char, const char*> nomes[] = {
        {'S', "SELECT"}, {'I', "INSERT"}, {'U', "UPDATE"}, {'D', "DELETE"}, {'R', "REFERENCES"}};
    for (const QString& par : Lista(m.direitos, ' ')) {
        const QString quem = par.section(':', 0, 0), letras = par.section(':', 1);
        const auto it = atual.direitos.find(quem);
        const QString tem = it == atual.direitos.end() ? QString() : it->second;
        QStringList faltam;
        for (const auto& [letra, nome] : nomes)
            if (letras.contains(QChar(letra)) && !tem.contains(QChar(letra)))
                faltam << nome;
        if (!faltam.isEmpty() && !Roda(e, "GRANT " + faltam.join(", ") + " ON " + t + " TO " + quem))
            restantes << t + ": os direitos de " + quem + " não foram dados";
    }
}

// The clauses of one ALTER TABLE in one statement (every ALTER TABLE may make a new format of the table, and a table
// takes at most 255 of them); when the server refuses them together, each on its own, and what it refuses named.
void AlterarJuntos(Esquema& e, const QString& t, const std::vector<std::pair<QString, QString>>& clausulas,
                   QStringList& restantes)
{
    if (clausulas.empty())
        return;
    QStringList todas;
    for (const auto& [clausula, motivo] : clausulas)
        todas << clausula;
    if (Roda(e, "ALTER TABLE " + t + " " + todas.join(", ")))
        return;
    for (const auto& [clausula, motivo] : clausulas)
        if (!Roda(e, "ALTER TABLE " + t + " " + clausula))
            restantes << motivo;
}

// The domain and the default of every column as a new database has them: a money column an old layout made
// without its domain (so without its default of 0), or with it where a new database has the plain type; a default
// a later step gave a column of an old layout that a new database's column has not. The domain changes only where
// the column's type is already the new database's, so no value changes; the defaults apply to new rows only.
void AlinharFormas(Esquema& e, const TabelaModelo& m, const TabelaAtual& atual, QStringList& restantes)
{
    const QString t = m.nome;
    const int dialeto = e.Ctx().iDialetoDB;
    std::vector<std::pair<QString, QString>> dominios, padroes;
    for (const ColunaModelo& cm : ColunasDoModelo(m)) {
        const QString& c = cm.nome;
        const QString& codigo = cm.codigo;
        const auto it = atual.colunas.find(c);
        if (it == atual.colunas.end())
            continue;
        const ColunaAtual& col = it->second;
        const FormaModelo& f = cm.Forma(dialeto);
        if (col.dominio != f.dominio && col.codigo == cm.semMarca)
            dominios.emplace_back("ALTER " + c + " TYPE " + (f.dominio.isEmpty() ? SQLDoCodigo(codigo) : f.dominio),
                                  t + "." + c + ": o servidor recusou "
                                      + (f.dominio.isEmpty() ? SQLDoCodigo(codigo) + " sem domínio" : "o domínio " + f.dominio));
        if (col.padrao != f.padrao)
            padroes.emplace_back("ALTER " + c + (f.padrao.isEmpty() ? QString(" DROP DEFAULT")
                                                                   : " SET DEFAULT " + e.Dialeto(f.padrao)),
                                 t + "." + c + ": o servidor recusou "
                                     + (f.padrao.isEmpty() ? QString("tirar o padrão") : "o padrão " + e.Dialeto(f.padrao)));
    }
    AlterarJuntos(e, t, dominios, restantes);
    AlterarJuntos(e, t, padroes, restantes);
}

void AlinharTabela(Esquema& e, const TabelaModelo& m, const TabelaAtual& atual, Alcance alcance,
                   QStringList& restantes)
{
    const QString t = m.nome;
    const bool completo = alcance == Alcance::Tudo;
    if (alcance == Alcance::Direitos) {
        AlinharDireitos(e, m, atual, restantes);
        return;
    }
    QSet<QString> doModelo, obrigatorias;
    bool mudou = false;
    for (const ColunaModelo& cm : ColunasDoModelo(m)) {
        const QString& c = cm.nome;
        const Tipo& modelo = cm.tipo;
        doModelo << c;
        if (modelo.naoNulo)
            obrigatorias << c;
        const auto it = atual.colunas.find(c);
        if (it == atual.colunas.end()) {
            // a missing column is the steps' (a step's last column tells the next run whether it finished)
            if (completo) {
                mudou = true;
                // in the new database's form: its domain, its own default
                const FormaModelo& f = cm.Forma(e.Ctx().iDialetoDB);
                if (!Roda(e, "ALTER TABLE " + t + " ADD " + c + " " + (f.dominio.isEmpty() ? SQLDoCodigo(cm.codigo) : f.dominio)
                                 + (f.padrao.isEmpty() ? QString() : " DEFAULT " + e.Dialeto(f.padrao))))
                    restantes << t + "." + c + ": falta, e o servidor recusou acrescentá-la";
            }
            continue;
        }
        const Tipo& tipo = it->second.tipo;
        if (Comporta(tipo, modelo)) {
            mudou = mudou || tipo.naoNulo != modelo.naoNulo;
            continue;
        }
        mudou = true;
        if (MudaNoLugar(tipo, modelo)) {
            if (!e.AlterarTipoColuna(t, c, TipoSQL(modelo)))
                restantes << t + "." + c + ": o servidor recusou " + TipoSQL(modelo);
            continue;
        }
        QString motivo;
        if (const std::optional<Conversao> cv = ComoConverter(c, tipo, modelo))
            PorColunaDeTrabalho(e, t, c, it->second.posicao, modelo, *cv, motivo);
        else
            motivo = "o tipo do banco novo (" + TipoSQL(modelo) + ") perderia valores";
        if (!motivo.isEmpty())
            restantes << t + "." + c + ": " + motivo;
    }
    if (!completo)
        return;      // keys, NOT NULL and rights are the steps' own at a connection
    const QStringList chaveModelo = Lista(m.colunasChave, ',');
    mudou = mudou || (!chaveModelo.isEmpty() && (atual.colunasChave != chaveModelo
                                                 || (*m.chave && atual.chave != m.chave)));
    if (mudou) {
        e.DescartarCatalogo();
        // NOT NULL where the new database has it (the key's columns among them), the key, then off where it has not
        TabelaAtual agora = LerBanco(e, t)[t];
        for (const QString& c : obrigatorias) {
            const auto it = agora.colunas.find(c);
            if (it != agora.colunas.end() && !it->second.tipo.naoNulo && !passos::TornarObrigatorio(e, t, c, TAG))
                restantes << t + "." + c + ": NOT NULL não posto, há linhas sem valor";
        }
        AlinharChave(e, m, LerBanco(e, t)[t], restantes);
        agora = LerBanco(e, t)[t];
        for (const auto& [c, col] : agora.colunas)
            if (col.tipo.naoNulo && doModelo.contains(c) && !obrigatorias.contains(c) && !agora.colunasChave.contains(c)
                && !Roda(e, "ALTER TABLE " + t + " ALTER " + c + " DROP NOT NULL"))
                restantes << t + "." + c + ": NOT NULL não tirado";
    }
    // a column made anew above holds the type alone: the table read again
    AlinharFormas(e, m, mudou ? LerBanco(e, t, Leitura::Formas)[t] : atual, restantes);
    AlinharDireitos(e, m, atual, restantes);
}

} // namespace

qint64 AssinaturaModelo()
{
    static const qint64 assinatura = [] {
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const TabelaModelo& t : ModeloNovoBanco())
            for (const char* p : {t.nome, t.chave, t.colunasChave, t.direitos, t.colunas}) {
                h.addData(QByteArray(p));
                h.addData(QByteArray("|"));
            }
        const QByteArray d = h.result();
        qint64 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | quint8(d[i]);
        return v & 0x7fffffff;
    }();
    return assinatura;
}

void PadroesDaEmpresa(Esquema& e)
{
    Rastro r(e, "TfmAtualizacao.PadroesDaEmpresa");
    // the options the chain adds with a default: a company row written before them read null until this program
    QStringList atribuicoes, nulos;
    for (const passo2012::Coluna& c : passo2012::ColunasEmpresa()) {
        const QString definicao = QString(c.definicao).trimmed();
        const QString valor = PadraoLiteral(definicao);
        const QString campo = definicao.section(' ', 0, 0).toUpper();
        if (QString(c.tabela) != "EA" || valor.isEmpty() || !passos::Existe(e, "EA", campo))
            continue;
        atribuicoes << campo + " = COALESCE(" + campo + ", " + valor + ")";
        nulos << campo + " IS NULL";
    }
    if (!atribuicoes.isEmpty())
        passos::Script(e, "UPDATE EA SET " + atribuicoes.join(", ") + " WHERE " + nulos.join(" OR "));
}

QStringList AlinharAoNovoBanco(Esquema& e, Alcance alcance)
{
    Rastro r(e, TAG);
    if (!e.UsuarioMestre())
        return {};
    QStringList restantes;
    try {
        e.CommitRetaining();
        const std::map<QString, TabelaAtual> banco =
            LerBanco(e, {}, alcance == Alcance::Tudo ? Leitura::Formas
                            : alcance == Alcance::Direitos ? Leitura::Direitos : Leitura::Colunas);
        for (const TabelaModelo& m : ModeloNovoBanco()) {
            const auto it = banco.find(m.nome);
            if (it != banco.end())
                AlinharTabela(e, m, it->second, alcance, restantes);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(TAG, &ex);
        restantes << QString::fromUtf8("a comparação com o banco novo parou: ") + e.TratarExcecao(ex);
    }
    if (alcance != Alcance::Direitos)
        PadroesDaEmpresa(e);
    e.DescartarCatalogo();
    if (!restantes.isEmpty()) {
        e.TratarExcecaoBanco(TAG, nullptr, restantes.join("\n"));
        e.MostraAviso(QString::fromUtf8("Estes campos ficaram como estavam, pois a mudança perderia valores ou o "
                                        "servidor a recusou:\n")
                      + restantes.join("\n"));
    }
    return restantes;
}

void AlinharSeModeloMudou(Esquema& e)
{
    if (!e.UsuarioMestre())
        return;
    const QString assinatura = QString::number(AssinaturaModelo());
    const QVariant gravada = passos::Dado(e, QString("select cast(rdb$description as varchar(40)) from rdb$generators"
                                                     " where rdb$generator_name = '%1'").arg(GERADOR_MODELO));
    // a run that changed the schema may have made a table in an older form: it is compared again
    if (gravada.toString().trimmed() == assinatura && e.AlteracoesEsquema() == 0)
        return;
    // what was left (a value no new type holds, a table another station was using) is tried and named again at the
    // next connection, until nothing is left
    if (!AlinharAoNovoBanco(e, Alcance::Colunas).isEmpty())
        return;
    if (!e.ExisteGenerator(GERADOR_MODELO))
        e.ExecutaSQLComita(QString("CREATE GENERATOR %1").arg(GERADOR_MODELO));
    e.ExecutaSQLComita(QString("COMMENT ON SEQUENCE %1 IS '%2'").arg(GERADOR_MODELO, assinatura));
    e.DescartarCatalogo();
}

} // namespace schema
