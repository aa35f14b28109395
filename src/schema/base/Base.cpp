#include "Base.h"
#include "schema/Esquema.h"
#include "schema/upgrade/Atualizacao.h"
#include <algorithm>
#include <vector>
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
    QStringList conflitos;
};
Dados& Todos()
{
    static Dados d;
    return d;
}
} // namespace

Registro::Registro(std::vector<const TableDef*> tabelas, std::vector<const DomainDef*> dominios,
                   std::vector<ColunaBase> colunas, std::vector<Suprimento> suprimentos)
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
}

std::vector<const DomainDef*> Dominios() { return Todos().dominios; }
std::vector<const TableDef*> Tabelas() { return Todos().tabelas; }
std::vector<ColunaBase> Colunas() { return Todos().colunas; }
std::vector<Suprimento> Suprimentos() { return Todos().suprimentos; }
QStringList ConflitosRegistro() { return Todos().conflitos; }

const TableDef* Tabela(const QString& nome)
{
    for (const TableDef* t : Todos().tabelas)
        if (nome.compare(t->name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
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
    for (const auto& c : Colunas())
        e.CriarCampoTabela(c.tabela, c.definicao, c.descricao);
    for (const char* g : {"GEN_ALSEQUENCIA"})
        if (!e.ExisteGenerator(g) && e.ExecutaScriptSQL(QString("CREATE GENERATOR ") + g + ";"))
            e.CommitRetaining();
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
