#include "Base.h"
#include "schema/Esquema.h"
#include "schema/upgrade/Atualizacao.h"
#include <algorithm>
#include <map>
#include <utility>
#include <vector>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QString>

namespace schema::base {

namespace {
struct Dados {
    std::vector<const DomainDef*> dominios;
    std::vector<const TableDef*> tabelas;
    std::vector<ColunaBase> colunas;
    std::vector<Suprimento> suprimentos;
    std::vector<const ProcedureDef*> procedimentos;
    std::vector<QString> geradores{"GEN_ALSEQUENCIA"};
    QStringList conflitos;
};
Dados& Todos()
{
    static Dados d;
    return d;
}
} // namespace

Registro::Registro(std::vector<const TableDef*> tabelas, std::vector<const DomainDef*> dominios,
                   std::vector<ColunaBase> colunas, std::vector<Suprimento> suprimentos,
                   std::vector<const ProcedureDef*> procedimentos, std::vector<const char*> geradores)
{
    auto& d = Todos();
    for (const TableDef* t : tabelas) {
        auto it = std::find_if(d.tabelas.begin(), d.tabelas.end(), [&](const TableDef* x) {
            return QString(x->name).compare(t->name, Qt::CaseInsensitive) == 0;
        });
        if (it != d.tabelas.end()) {
            // Files register in no fixed order: the base's short layout (creator "Base") gives way to a
            // creator's, whichever comes first; two of a kind for one table are a mistake the tests report.
            const auto daBase = [](const TableDef* x) { return x->creator && QString(x->creator) == "Base"; };
            if (*it == t)
                continue;
            if (daBase(*it) == daBase(t))
                d.conflitos << t->name;
            else if (daBase(*it))
                *it = t;
        } else
            d.tabelas.push_back(t);
    }
    for (const DomainDef* x : dominios)
        d.dominios.push_back(x);
    for (const auto& c : colunas)
        d.colunas.push_back(c);
    for (const auto& s : suprimentos)
        d.suprimentos.push_back(s);
    for (const ProcedureDef* p : procedimentos)
        d.procedimentos.push_back(p);
    for (const char* g : geradores)
        if (std::find(d.geradores.begin(), d.geradores.end(), QString(g).toUpper()) == d.geradores.end())
            d.geradores.push_back(QString(g).toUpper());
}

std::vector<const DomainDef*> Dominios() { return Todos().dominios; }
std::vector<const TableDef*> Tabelas() { return Todos().tabelas; }
std::vector<ColunaBase> Colunas() { return Todos().colunas; }
std::vector<Suprimento> Suprimentos() { return Todos().suprimentos; }
std::vector<const ProcedureDef*> Procedimentos() { return Todos().procedimentos; }
std::vector<QString> Geradores() { return Todos().geradores; }
namespace {

// The kind of value a column holds, whatever its width: a number read as text (or text read as a number) is the
// fault two declarations of different kinds make.
QString Especie(QString tipo)
{
    tipo = tipo.simplified().toUpper().remove('{').remove('}');
    static const std::pair<const char*, const char*> especies[] = {
        {"SMALLINT", "inteiro"}, {"INTEGER", "inteiro"}, {"BIGINT", "inteiro"}, {"NUMERIC", "decimal"},
        {"DECIMAL", "decimal"}, {"DOUBLE", "decimal"}, {"FLOAT", "decimal"}, {"DOVALOR", "decimal"},
        {"VARCHAR", "texto"}, {"CHAR", "texto"}, {"DOCODIGOPRODUTO", "texto"}, {"DOCEP", "texto"},
        {"DOTELEFONE", "texto"}, {"DATE", "data"}, {"TIMESTAMP", "data"}, {"TIME", "data"}, {"BLOB", "blob"}};
    for (const auto& [prefixo, especie] : especies)
        if (tipo.startsWith(prefixo))
            return especie;
    return tipo.section(' ', 0, 0);
}

} // namespace

QStringList ConflitosRegistro()
{
    QStringList r = Todos().conflitos;
    // a column declared by two rows (or by a row and its table's layout) with values of two kinds: which one a
    // database gets would depend on the order the files register in
    std::map<QString, QString> especies;
    for (const ColunaBase& c : Todos().colunas) {
        const QString definicao = QString::fromUtf8(c.definicao).simplified();
        const QString coluna = definicao.section(' ', 0, 0).toUpper();
        const QString chave = QString(c.tabela).toUpper() + "." + coluna;
        const QString especie = Especie(definicao.section(' ', 1));
        QString doLayout;
        if (const TableDef* t = Tabela(c.tabela))
            if (const ColumnDef* col = t->Column(coluna.toUtf8().constData()))
                doLayout = Especie(QString::fromUtf8(col->type));
        const auto [it, novo] = especies.emplace(chave, especie);
        if (((!novo && it->second != especie) || (!doLayout.isEmpty() && doLayout != especie)) && !r.contains(chave))
            r << chave;
    }
    return r;
}

const TableDef* Tabela(const QString& nome)
{
    for (const TableDef* t : Todos().tabelas)
        if (nome.compare(t->name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

namespace {

// The registered column rows, table by table in the order the tables first appear: {definition, description}.
std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> ColunasPorTabela()
{
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> r;
    for (const auto& c : Colunas()) {
        const QString tabela = QString(c.tabela).toUpper();
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& x) { return x.first == tabela; });
        if (it == r.end())
            it = r.insert(r.end(), {tabela, {}});
        it->second.emplace_back(QString::fromUtf8(c.definicao), QString::fromUtf8(c.descricao));
    }
    return r;
}

int CriarGeradoresProcedimentos(Esquema& e)
{
    int feitos = 0;
    for (const QString& g : Geradores())
        if (!e.ExisteGenerator(g) && e.ExecutaScriptSQL("CREATE GENERATOR " + g + ";")) {
            e.CommitRetaining();
            ++feitos;
        }
    for (const ProcedureDef* p : Procedimentos())
        if (!e.ExisteProcedure(p->name)) {
            e.Criar(*p);
            feitos += e.ExisteProcedure(p->name) ? 1 : 0;
        }
    return feitos;
}

// A column added to a table that may hold rows: NOT NULL only with a default to fill them.
QString Anulavel(QString tipo)
{
    if (!tipo.contains("DEFAULT", Qt::CaseInsensitive))
        tipo.remove(QRegularExpression("\\s+NOT\\s+NULL\\b", QRegularExpression::CaseInsensitiveOption));
    return tipo.trimmed();
}

// The columns of the list that the existing table lacks.
std::vector<std::pair<QString, QString>> Faltantes(Esquema& e, const QString& tabela,
                                                  const std::vector<std::pair<QString, QString>>& colunas)
{
    std::vector<std::pair<QString, QString>> r;
    for (const auto& c : colunas)
        if (e.ExisteCampo(tabela, c.first.trimmed().section(' ', 0, 0)) == Existencia::Nao)
            r.push_back(c);
    return r;
}

} // namespace

int CompletarBase(Esquema& e)
{
    Rastro r(e, "CompletarBase");
    int feitos = 0;
    for (const DomainDef* d : Dominios())
        e.Criar(*d);
    for (const TableDef* t : Tabelas()) {
        if (!e.VerificaExistenciaTabelaCampo(t->name, {})) {
            e.Criar(*t);
            feitos += e.VerificaExistenciaTabelaCampo(t->name, {}) ? 1 : 0;
            continue;
        }
        std::vector<std::pair<QString, QString>> colunas;
        for (const ColumnDef& c : t->columns)
            colunas.emplace_back(QString(c.name) + " " + Anulavel(c.type), QString::fromUtf8(c.description));
        if (const auto novas = Faltantes(e, t->name, colunas); !novas.empty()) {
            e.CriarCamposTabela(t->name, novas);
            feitos += int(novas.size());
        }
    }
    for (const auto& [tabela, colunas] : ColunasPorTabela()) {
        if (!e.VerificaExistenciaTabelaCampo(tabela, {}))
            continue;
        std::vector<std::pair<QString, QString>> anulaveis;
        for (const auto& [definicao, descricao] : colunas) {
            const QString campo = definicao.trimmed().section(' ', 0, 0);
            anulaveis.emplace_back(campo + " " + Anulavel(definicao.trimmed().section(' ', 1)), descricao);
        }
        if (const auto novas = Faltantes(e, tabela, anulaveis); !novas.empty()) {
            e.CriarCamposTabela(tabela, novas);
            feitos += int(novas.size());
        }
    }
    feitos += CriarGeradoresProcedimentos(e);
    r(QString("Objetos acrescentados: %1").arg(feitos));
    return feitos;
}

qint64 AssinaturaBase()
{
    // the definitions are registered before the program runs: their digest is made once, not at every connection
    static const qint64 assinatura = [] {
        QStringList partes;
        for (const TableDef* t : Tabelas()) {
            QStringList colunas;
            for (const ColumnDef& c : t->columns)
                colunas << QString(c.name).toUpper() + " " + c.type;
            partes << "T " + QString(t->name).toUpper() + ": " + colunas.join(", ");
        }
        for (const auto& c : Colunas())
            partes << "C " + QString(c.tabela).toUpper() + ": " + c.definicao;
        for (const QString& g : Geradores())
            partes << "G " + g;
        for (const ProcedureDef* p : Procedimentos())
            partes << "P " + QString(p->name).toUpper() + ": " + p->text;
        partes.sort();
        const QByteArray h = QCryptographicHash::hash(partes.join('\n').toUtf8(), QCryptographicHash::Sha256);
        qint64 v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | quint8(h[i]);
        return v & 0x7fffffff;             // a literal both dialects read as an integer
    }();
    return assinatura;
}

int CriarBase(Esquema& e)
{
    Rastro r(e, "CriarBase");
    int criadas = 0;
    for (const DomainDef* d : Dominios())
        e.Criar(*d);
    auto suprida = [](const char* nome) {
        for (const auto& s : Suprimentos())
            if (QString(s.tabela).compare(nome, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    auto criar = [&](const TableDef& t) {
        if (e.VerificaExistenciaTabelaCampo(t.name, {}))
            return;
        e.Criar(t);
        criadas += e.VerificaExistenciaTabelaCampo(t.name, {}) ? 1 : 0;
    };
    for (const TableDef* t : Tabelas())
        if (!suprida(t->name))
            criar(*t);
    // a step may create several supplied tables (and others): each supplied table made here counts once
    QStringList faltavam;
    for (const auto& s : Suprimentos())
        if (!e.VerificaExistenciaTabelaCampo(s.tabela, {}))
            faltavam << s.tabela;
    const int antes = criadas;
    QSet<QString> rodadas;
    for (const auto& s : Suprimentos()) {
        if (e.VerificaExistenciaTabelaCampo(s.tabela, {}))
            continue;
        if (RegistroPassos::Instancia().TemDatado(s.rotina) && !rodadas.contains(s.rotina)) {
            rodadas.insert(s.rotina);
            RegistroPassos::Instancia().ExecutarDatado(e, s.rotina, false);
        }
        if (const TableDef* t = Tabela(s.tabela))
            criar(*t);
    }
    criadas = antes;
    for (const QString& t : faltavam)
        criadas += e.VerificaExistenciaTabelaCampo(t, {}) ? 1 : 0;
    // a step's own layout replaces the base's short one; what the base's layout holds beyond it is added, since
    // other subsystems read those columns
    for (const auto& s : Suprimentos())
        if (const TableDef* t = Tabela(s.tabela); t && e.VerificaExistenciaTabelaCampo(t->name, {})) {
            for (const auto& c : t->columns)
                if (e.ExisteCampo(t->name, c.name) == Existencia::Nao)
                    e.CriarCampoTabela(t->name, QString(c.name) + " " + c.type, c.description);
            for (const auto& i : t->indexes)
                e.CriarIndexTabela(t->name, i.name, i.columns, i.flags & Index::Descending,
                                   i.flags & Index::Computed, i.flags & Index::Unique);
        }
    for (const auto& [tabela, colunas] : ColunasPorTabela())
        if (e.VerificaExistenciaTabelaCampo(tabela, {}))
            e.CriarCamposTabela(tabela, colunas);
    CriarGeradoresProcedimentos(e);
    for (const char* role : {"PRODUCAO"})
        if (!e.ExisteRole(role) && e.ExecutaScriptSQL(QString("CREATE ROLE ") + role + ";"))
            e.CommitRetaining();
    e.ProtegerTabelasRestritas();
    // what a forced run adds, so that a new database holds it and a forced run later finds it in place
    ExecutarSoForcados(e);
    r(QString("Tabelas criadas: %1").arg(criadas));
    return criadas;
}

} // namespace schema::base
