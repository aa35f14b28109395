#include "EsquemaDeclarado.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "schema/upgrade/Alinhamento.h"
#include <algorithm>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <stdexcept>

namespace teste {

const QList<ColunaDeclarada>& ColunasDeclaradas()
{
    static const QList<ColunaDeclarada> colunas = [] {
        const QString arquivo = qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/schema/colunas_declaradas.txt";
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("cannot read " + arquivo.toStdString());
        QList<ColunaDeclarada> r;
        QTextStream s(&f);
        while (!s.atEnd()) {
            const QString l = s.readLine();
            if (l.startsWith('#') || l.trimmed().isEmpty())
                continue;
            const QStringList p = l.split('|');
            if (p.size() < 5)
                throw std::runtime_error("bad line in " + arquivo.toStdString() + ": " + l.toStdString());
            r.append({p[0], p[1], p[2], p[4], p[3] == "S"});
        }
        return r;
    }();
    return colunas;
}

QMap<QString, ColunaBanco> ColunasDoBanco(db::Database& banco)
{
    // Each system table read once, whole, and joined here: a join on the server looks up the field and the relation
    // of every one of thousands of columns, and opens a default's blob for every row. Defaults are read only where
    // there is one.
    db::Transaction t(&banco);
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    t.StartTransaction();
    db::Query q(&banco, &t);
    auto ler = [&q](const char* sql, auto linha) {
        q.SetSQLText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            linha();
        q.Close();
    };
    // names trimmed here: the server's trim costs a third of the read
    QSet<QString> doUsuario;
    ler("select rdb$relation_name from rdb$relations where coalesce(rdb$system_flag, 0) = 0",
        [&] { doUsuario.insert(q.Fields(0).AsString().trimmed()); });
    struct Campo {
        ColunaBanco c;
        QString padrao;
    };
    QHash<QString, Campo> campos;
    campos.reserve(16384);
    ler("select rdb$field_name, rdb$field_type, rdb$character_length, rdb$field_scale,"
        " rdb$field_precision, rdb$field_sub_type, rdb$null_flag from rdb$fields",
        [&] {
            Campo& f = campos[q.Fields(0).AsString().trimmed()];
            f.c.tipo = q.Fields(1).AsInteger();
            f.c.tamanho = q.Fields(2).AsInteger();
            f.c.escala = q.Fields(3).AsInteger();
            f.c.precisao = q.Fields(4).AsInteger();
            f.c.subtipo = q.Fields(5).AsInteger();
            f.c.naoNulo = q.Fields(6).AsInteger() == 1;
        });
    ler("select rdb$field_name, cast(rdb$default_source as varchar(300)) from rdb$fields"
        " where rdb$default_source is not null",
        [&] { campos[q.Fields(0).AsString().trimmed()].padrao = q.Fields(1).AsString().trimmed(); });
    // the columns' own defaults apart: a blob opened only where there is one
    QHash<QString, QString> padroes;
    ler("select rdb$relation_name, rdb$field_name, cast(rdb$default_source as varchar(300)) from rdb$relation_fields"
        " where rdb$default_source is not null",
        [&] { padroes.insert(q.Fields(0).AsString().trimmed() + "." + q.Fields(1).AsString().trimmed(),
                             q.Fields(2).AsString().trimmed()); });
    QMap<QString, ColunaBanco> r;
    ler("select rdb$relation_name, rdb$field_name, rdb$field_source, rdb$null_flag from rdb$relation_fields",
        [&] {
            const QString tabela = q.Fields(0).AsString().trimmed();
            if (!doUsuario.contains(tabela))
                return;
            const QString fonte = q.Fields(2).AsString().trimmed();
            const auto f = campos.constFind(fonte);
            if (f == campos.constEnd())
                return;     // an inner join: a column without its field is none
            ColunaBanco c = f->c;
            c.dominio = fonte.startsWith("RDB$") ? QString() : fonte;
            if (!q.Fields(3).IsNull())
                c.naoNulo = q.Fields(3).AsInteger() == 1;
            const QString nome = tabela + "." + q.Fields(1).AsString().trimmed();
            const auto p = padroes.constFind(nome);
            c.padrao = p == padroes.constEnd() ? f->padrao : *p;
            r.insert(nome, c);
        });
    t.Commit();
    return r;
}

namespace declarado {

// What a type text declares: its kind and, for texts, its length; for exact numbers the digits and the scale.
struct TipoDeclarado {
    QString classe;       // TEXTO, SMALLINT, INTEGER, BIGINT, FLOAT, DOUBLE, NUMERIC, TIMESTAMP, TIME, BLOB, BLOBTEXTO
    int tamanho = 0, escala = 0;
    QString dominio;      // a domain whose width only the database gives
};

TipoDeclarado Declarado(const QString& texto)
{
    static const QRegularExpression varchar("^VARCHAR\\((\\d+)\\)$"), numeric("^NUMERIC\\((\\d+),(\\d+)\\)$");
    if (auto m = varchar.match(texto); m.hasMatch())
        return {"TEXTO", m.captured(1).toInt(), 0, {}};
    if (auto m = numeric.match(texto); m.hasMatch())
        return {"NUMERIC", m.captured(1).toInt(), m.captured(2).toInt(), {}};
    if (texto == "DOVALOR" || texto == "DOUBLE PRECISION")
        return {"DOUBLE", 0, 0, {}};
    if (texto == "DOCEP")
        return {"TEXTO", 9, 0, {}};
    if (texto == "DOCODIGOPRODUTO")
        return {"TEXTO", 11, 0, {}};
    if (texto == "DOCPFCNPJ")
        return {"TEXTO", 18, 0, {}};
    if (texto == "BLOB SUB_TYPE TEXT")
        return {"BLOBTEXTO", 0, 0, {}};
    if (texto.startsWith("DO"))
        return {"DOMINIO", 0, 0, texto};
    return {texto, 0, 0, {}};
}

// The characters a number of the kind needs as text.
int DigitosComoTexto(const QString& classe)
{
    return classe == "SMALLINT" ? 6 : classe == "INTEGER" ? 11 : classe == "BIGINT" ? 20 : 0;
}

int Ordem(const ColunaBanco& c)
{
    if (c.escala < 0)
        return 0;    // an exact number with decimals holds no whole number of its own width
    switch (c.tipo) {
    case 7: return 1;
    case 8: return 2;
    case 16: return 3;
    case 27: return 4;
    default: return 0;
    }
}

// Why the column does not hold every value of the declared type ("" when it does).
QString Segura(const TipoDeclarado& d, const ColunaBanco& c)
{
    const bool texto = c.tipo == 37 || c.tipo == 14;
    if (d.classe == "TEXTO") {
        if (!texto)
            return "um texto num campo de outro tipo";
        return c.tamanho < d.tamanho ? QString("%1 caracteres onde cabem %2").arg(d.tamanho).arg(c.tamanho) : QString();
    }
    if (d.classe == "SMALLINT" || d.classe == "INTEGER" || d.classe == "BIGINT") {
        if (texto)
            return c.tamanho < DigitosComoTexto(d.classe) ? "um número num texto curto" : QString();
        const int precisa = d.classe == "SMALLINT" ? 1 : d.classe == "INTEGER" ? 2 : 3;
        if (Ordem(c) >= precisa)
            return {};
        if (c.escala == 0 && (c.tipo == 16 || c.tipo == 8) && c.precisao >= (precisa == 1 ? 5 : precisa == 2 ? 10 : 18))
            return {};
        return "um número maior que o campo";
    }
    if (d.classe == "DOUBLE")
        return c.tipo == 27 ? QString() : "um número com decimais num campo de outro tipo";
    if (d.classe == "FLOAT")
        return c.tipo == 10 || c.tipo == 27 ? QString() : "um número com decimais num campo de outro tipo";
    if (d.classe == "NUMERIC") {
        if (c.tipo == 27)
            return {};
        const bool exato = c.tipo == 7 || c.tipo == 8 || c.tipo == 16;
        const int inteiros = c.precisao + c.escala;   // the scale is negative
        if (exato && -c.escala >= d.escala && inteiros >= d.tamanho - d.escala)
            return {};
        return "um valor exato maior que o campo";
    }
    if (d.classe == "TIMESTAMP")
        return c.tipo == 35 ? QString() : "data e hora num campo de outro tipo";
    if (d.classe == "TIME")
        return c.tipo == 13 || c.tipo == 35 ? QString() : "hora num campo de outro tipo";
    if (d.classe == "BLOB")
        return c.tipo == 261 ? QString() : "um blob num campo de outro tipo";
    if (d.classe == "BLOBTEXTO")
        return c.tipo == 261 && c.subtipo == 1 ? QString() : "um texto longo num campo de outro tipo";
    return "tipo declarado desconhecido: " + d.classe;
}

// A default clause in one form: the value alone, upper case, "now" as CURRENT_TIMESTAMP, a two-digit year
// written with four.
QString Padrao(QString v)
{
    v = v.trimmed();
    if (v.startsWith("DEFAULT", Qt::CaseInsensitive))
        v = v.mid(7).trimmed();
    v = v.toUpper().replace('"', '\'');
    if (v == "'NOW'" || v == "NOW")
        return "CURRENT_TIMESTAMP";
    static const QRegularExpression data("^'(\\d\\d)/(\\d\\d)/(\\d\\d)( .*)?'$");
    if (auto m = data.match(v); m.hasMatch())
        v = "'" + m.captured(1) + "/" + m.captured(2) + "/20" + m.captured(3) + m.captured(4) + "'";
    bool numero = false;
    const double n = v.toDouble(&numero);
    return numero ? QString::number(n) : v;
}

} // namespace declarado

using namespace declarado;

QStringList DiferencasDoDeclarado(db::Database& banco, const QStringList& aceitas)
{
    return DiferencasDoDeclarado(banco, ColunasDoBanco(banco), aceitas);
}

QStringList DiferencasDoDeclarado(db::Database& banco, const QMap<QString, ColunaBanco>& colunas, const QStringList& aceitas)
{
    // the domains the database defines, for the declarations that name one without its width
    QMap<QString, ColunaBanco> dominios;
    {
        db::Transaction t(&banco);
        t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
        t.StartTransaction();
        db::Query q(&banco, &t);
        q.SetSQLText("select trim(rdb$field_name), rdb$field_type, coalesce(rdb$character_length, 0) from rdb$fields"
                     " where rdb$field_name starting with 'DO'");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            ColunaBanco c;
            c.tipo = q.Fields(1).AsInteger();
            c.tamanho = q.Fields(2).AsInteger();
            dominios.insert(q.Fields(0).AsString(), c);
        }
        q.Close();
        t.Commit();
    }
    const QSet<QString> aceito(aceitas.begin(), aceitas.end());
    QStringList r;
    for (const ColunaDeclarada& d : ColunasDeclaradas()) {
        const QString nome = d.tabela + "." + d.coluna;
        auto falha = [&](const QString& aspecto, const QString& texto) {
            if (!aceito.contains(nome + " " + aspecto) && !aceito.contains(d.tabela + ".* " + aspecto))
                r << nome + ": " + texto;
        };
        const auto it = colunas.find(nome);
        if (it == colunas.end()) {
            falha("falta", "falta (" + d.tipo + ")");
            continue;
        }
        const ColunaBanco& c = *it;
        TipoDeclarado t = Declarado(d.tipo);
        if (t.classe == "DOMINIO") {
            if (c.dominio != t.dominio) {
                if (!dominios.contains(t.dominio))
                    falha("tipo", "o domínio " + t.dominio + " não existe");
                else {
                    const ColunaBanco& dom = dominios[t.dominio];
                    if (dom.tipo == 37 || dom.tipo == 14)
                        t = {"TEXTO", dom.tamanho, 0, {}};
                    else
                        t = {dom.tipo == 7 ? "SMALLINT" : dom.tipo == 16 ? "BIGINT" : dom.tipo == 27 ? "DOUBLE" : "INTEGER", 0, 0, {}};
                }
            } else {
                t = {};
            }
        }
        if (!t.classe.isEmpty())
            if (const QString porque = Segura(t, c); !porque.isEmpty())
                falha("tipo", d.tipo + ": " + porque);
        if (d.naoNulo && !c.naoNulo)
            falha("nulo", "declarada NOT NULL, aceita nulo");
        if (!d.padrao.isEmpty() && Padrao(d.padrao) != Padrao(c.padrao))
            falha("padrao", "padrão " + d.padrao + ", no banco " + (c.padrao.isEmpty() ? "nenhum" : c.padrao));
    }
    return r;
}

QStringList DiferencasDoModelo(db::Database& banco)
{
    // the model's codes, from the database's own columns, keys and rights
    auto codigo = [](const ColunaBanco& c) {
        QString k;
        if ((c.tipo == 7 || c.tipo == 8 || c.tipo == 16) && (c.escala < 0 || c.subtipo == 1 || c.subtipo == 2))
            k = QString("N%1.%2").arg(c.precisao).arg(-c.escala);
        else
            switch (c.tipo) {
            case 7: k = "S"; break;
            case 8: k = "I"; break;
            case 16: k = "B"; break;
            case 10: k = "F"; break;
            case 27: k = "D"; break;
            case 12: k = "A"; break;
            case 13: k = "H"; break;
            case 35: k = "T"; break;
            case 37: k = "V" + QString::number(c.tamanho); break;
            case 14: k = "C" + QString::number(c.tamanho); break;
            case 261: k = c.subtipo == 1 ? "X" : "Y"; break;
            default: k = "?";
            }
        return k + (c.naoNulo ? "!" : "");
    };
    const QMap<QString, ColunaBanco> colunas = ColunasDoBanco(banco);
    QMap<QString, QString> chaves, direitos, padroesDosDominios;
    const int dialeto = banco.DBSQLDialect();
    {
        db::Transaction t(&banco);
        t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
        t.StartTransaction();
        db::Query q(&banco, &t);
        q.SetSQLText("select trim(c.rdb$relation_name), trim(c.rdb$constraint_name), trim(s.rdb$field_name)"
                     " from rdb$relation_constraints c join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                     " where c.rdb$constraint_type = 'PRIMARY KEY' order by 1, s.rdb$field_position");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QString& k = chaves[q.Fields(0).AsString()];
            if (k.isEmpty())
                k = (q.Fields(1).AsString().startsWith("INTEG_") ? QString() : q.Fields(1).AsString()) + "|";
            else
                k += ",";
            k += q.Fields(2).AsString();
        }
        q.Close();
        q.SetSQLText("select trim(rdb$relation_name), trim(rdb$user), list(distinct trim(rdb$privilege), '')"
                     " from rdb$user_privileges where rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER')"
                     " and rdb$object_type = 0 and rdb$privilege in ('S', 'I', 'U', 'D', 'R') group by 1, 2");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QString letras = q.Fields(2).AsString();
            std::sort(letras.begin(), letras.end());
            QString& d = direitos[q.Fields(0).AsString()];
            d += (d.isEmpty() ? "" : " ") + q.Fields(1).AsString() + ":" + letras;
        }
        q.Close();
        q.SetSQLText("select trim(rdb$field_name), cast(rdb$default_source as varchar(300)) from rdb$fields"
                     " where rdb$default_source is not null and rdb$field_name not starting with 'RDB$'");
        q.Open();
        for (; !q.Eof(); q.Next())
            padroesDosDominios.insert(q.Fields(0).AsString(), q.Fields(1).AsString());
        q.Close();
        t.Commit();
    }
    QStringList r;
    for (const schema::TabelaModelo& m : schema::ModeloNovoBanco()) {
        const QString t = m.nome;
        const QString chave = chaves.value(t, "|");
        if (chave != QString(m.chave) + "|" + m.colunasChave)
            r << t + ": chave " + chave + ", no modelo " + m.chave + "|" + m.colunasChave;
        if (direitos.value(t) != m.direitos)
            r << t + ": direitos " + direitos.value(t) + ", no modelo " + m.direitos;
        for (const QString& par : QString(m.colunas).split(';', Qt::SkipEmptyParts)) {
            const QString c = t + "." + par.section(' ', 0, 0);
            if (!colunas.contains(c))
                r << c + ": falta no banco novo";
            else if (codigo(colunas[c]) != par.section(' ', 1, 1))
                r << c + ": " + codigo(colunas[c]) + " no banco novo, " + par.section(' ', 1, 1) + " no modelo";
            else {
                // the domain of this dialect, and the default the column shows: its own, or else its domain's
                QString dominio, padrao;
                for (const QString& p : par.section(' ', 2).split(' ', Qt::SkipEmptyParts))
                    if (p.startsWith("@1"))
                        dominio = dialeto == 1 ? p.mid(2) : QString();
                    else if (p.startsWith('@'))
                        dominio = p.mid(1);
                if (const int i = par.indexOf(" ="); i >= 0)
                    padrao = par.mid(i + 2).replace("{NOW}", dialeto == 3 ? "CURRENT_TIMESTAMP" : "\"now\"");
                else if (!dominio.isEmpty())
                    padrao = padroesDosDominios.value(dominio).simplified().mid(QString("DEFAULT ").size());
                QString noBanco = colunas[c].padrao.simplified();
                if (noBanco.startsWith("DEFAULT", Qt::CaseInsensitive))
                    noBanco = noBanco.mid(7).trimmed();
                if (colunas[c].dominio != dominio)
                    r << c + ": domínio " + colunas[c].dominio + " no banco novo, " + dominio + " no modelo";
                if (noBanco != padrao)
                    r << c + ": padrão " + noBanco + " no banco novo, " + padrao + " no modelo";
            }
        }
    }
    return r;
}

QStringList DiferencasAceitas()
{
    struct Aceita {
        const char* coluna;    // TABLE.COLUMN, or TABLE.* for every column of the table
        const char* aspecto;
    };
    static const Aceita aceitas[] = {
        // kept in the form the other subsystems read: the operation code of a receivable meets the others as the
        // integer; the tax regime is read into an integer by the cost procedures; the fiscal book's account is
        // text of ten digits; the bank's old kind-of-title code is read as text when it moves to its successor
        {"ACRC5001.OFCODIGO", "tipo"}, {"EA.UGCRT", "tipo"}, {"ALFM2001.CODIGO_CONTABIL", "tipo"},
        {"AUGC0901.BCCNABESPECIETITULO", "tipo"},
        // a later step of the same history drops it
        {"ACVC06TF.TFTIPOCOBRANCA", "falta"},
        // the step that makes the alternative descriptions retypes the column, nullable, at the end of the table
        {"ACEC11DA.DADESCRICAO", "nulo"},
        // the company is a key column only of the per-company accounting layout; the single-company tables keep it
        // as a column that may be empty
        {"ACBC15DC.PACODIGO", "nulo"}, {"ACBC21SC.PACODIGO", "nulo"}, {"ACBM19LC.PACODIGO", "nulo"},
        // added NOT NULL without a default to a table that may hold rows: added nullable instead
        {"ADEC01DEIT.PRCODIGO", "nulo"}, {"AVEC8501.VELOCAL", "nulo"},
        // the 2003 layouts of the bids, production, small-company tax, taxes and correction letters come from the
        // base's own layouts, which the windows write; their NOT NULL columns outside the keys are not imposed
        {"ACLC01LI.LINUMERO", "nulo"}, {"AGPC02FS.CCCODIGO", "nulo"},
        {"AGPC03CM.CMCODIGO", "nulo"}, {"AGPC10OPIT.PRCODIGO", "nulo"}, {"ALFC26EG.EGPERIODO", "nulo"},
        {"ALFC26EG.PACODIGO", "nulo"}, {"ALFC30IM.IMDESCRICAO", "nulo"}, {"AUGC39CI.CLCODIGO", "nulo"},
        // columns the base declares before the steps that give them a default (a step skips a column that exists):
        // a new row holds what the program writes there
        {"AATC06AT.ATACESSORESTRITO", "padrao"}, {"ACEC1101.*", "padrao"}, {"ACEM1401.MECALCULOAUTOMATICO", "padrao"},
        {"ACEM14IT.LECODIGO", "padrao"}, {"ACRC5001.AOCODIGO", "padrao"}, {"ACXM9201.CRSEQUENCIA", "padrao"},
        {"ADEC01DE.*", "padrao"}, {"AUGC01PA.*", "padrao"}, {"AUGC70OB.OBSEQUENCIA", "padrao"},
        {"AVEC8501.OPCODIGO", "padrao"}, {"AVEC8501.VELOCAL", "padrao"}, {"CADCOM.IDORIGEM", "padrao"},
        {"EA.CXPELAORIGEM", "padrao"}, {"EA.PRBAIXAREFERENTE", "padrao"}, {"EA.PRSALVARPOSICAO", "padrao"},
        {"EA.SENHACLIENTEATRASO", "padrao"},
    };
    QStringList r;
    for (const Aceita& a : aceitas)
        r << QString(a.coluna) + " " + a.aspecto;
    return r;
}

// The password and secret columns kept longer than declared, for their protected form: listed so that a
// column made longer by mistake is not taken for one of them.
QStringList SegredosMaisLongos()
{
    return {"AATC01AS.ASSENHA", "ACEC11PX.PXSENHA", "AFVC0901.OFSENHA", "AUGC01USER.USERSENHA1", "AUGC0301.CLWEBSENHA",
            "AUGC0501.FOVENDEDORREGISTRO", "AUGC01.MARGEMMINIMASENHA", "AUGC80ECEA.EASENHACORREIOS", "EA.ATSENHAVALOR", "EA.MARGEMMINIMASENHA",
            "EA.SENHAALTERACAOCR", "EA.SENHAATUALIZAPV", "EA.SENHACAIXA", "EA.SENHACLIENTE", "EA.SENHACLIENTEATRASO",
            "EA.SENHACLIENTELIBERA", "EA.SENHACONSIGNACAO", "EA.SENHAEXCLUSAOBALANCO", "EA.SENHAEXCLUSAOCLFO",
            "EA.SENHAEXCLUSAOCOMPRAS", "EA.SENHAEXCLUSAOENTRADA", "EA.SENHAEXCLUSAOOS", "EA.SENHAEXCLUSAOPAGAR",
            "EA.SENHAEXCLUSAOPRODUTO", "EA.SENHAEXCLUSAORECEBER", "EA.SENHAEXCLUSAOSAIDA", "EA.SENHAEXCLUSAOVENDAS",
            "EA.SENHAMORREL", "EA.SMSPWD", "EANFSE.NFSESENHA"};
}

} // namespace teste
