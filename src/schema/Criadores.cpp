// The one routine that applies a definition: the creator conventions of the catalogue.
#include "Esquema.h"
#include <QString>
#include <QStringList>

namespace schema {

// A null list gives an empty result, which the table creator reads as having no key. "a, B" gives
// "A" and "B", in upper case so that later comparisons ignore how the definition was typed.
static QStringList Colunas(const char* lista)
{
    QStringList r;
    for (const QString& c : QString(lista ? lista : "").split(',', Qt::SkipEmptyParts))
        r << c.trimmed().toUpper();
    return r;
}

// Each statement ends in its own ";" because ExecutaScriptSQL splits the script there. Callers
// test for Grants::None first, so the empty text is not run.
static QString Concessoes(Grants g, const QString& tabela)
{
    auto para = [&](const char* quem) { return "GRANT ALL ON " + tabela + " TO " + quem + ";"; };
    switch (g) {
    case Grants::None: return {};
    case Grants::Public: return para("PUBLIC");
    case Grants::PublicSysdbaSystemuser: return para("PUBLIC") + "\n" + para("SYSDBA") + "\n" + para("SYSTEMUSER");
    case Grants::PublicSystemuser: return para("PUBLIC") + "\n" + para("SYSTEMUSER");
    case Grants::SystemuserSysdba: return para("SYSTEMUSER") + "\n" + para("SYSDBA");
    case Grants::SysdbaPublic: return para("SYSDBA") + "\n" + para("PUBLIC");
    }
    return {};
}

// The body has semicolons of its own, so the terminator becomes ^ while it is read and returns to
// ";" for whatever follows. The body itself therefore cannot contain ^.
static QString TermoSet(const QString& corpo)
{
    return "SET TERM ^ ;\n" + corpo.trimmed() + "\n^\nSET TERM ; ^";
}

// The test below decides everything: a table that passes it is left as it is, even if the
// definition has changed since. ExecutaScriptSQL does not commit, hence the commits between the
// stages.
void Esquema::Criar(const TableDef& def)
{
    const QString tabela = QString(def.name).toUpper();
    Rastro r(*this, def.creator ? QString(def.creator) : "CriarTabela" + tabela);
    if (def.masterOnly && !UsuarioMestre())
        return;
    // An unreadable catalogue also answers false, after a warning, so the CREATE TABLE is still
    // tried.
    if (VerificaExistenciaTabelaCampo(tabela, def.testColumn))
        return;

    const QStringList chave = Colunas(def.primaryKey.columns);
    const QString nomeChave = def.primaryKey.name ? QString(def.primaryKey.name) : "PK_" + tabela;
    auto ehChave = [&](const ColumnDef& c) { return chave.contains(QString(c.name).toUpper()); };
    // The text also serves as the column's identity: linhas.contains(linha(c)) further down tells
    // whether a column went into the CREATE TABLE, so both uses must build it the same way.
    auto linha = [&](const ColumnDef& c) {
        return "  " + QString(c.name) + " "
               + (def.form == Form::ColumnWise ? TipoNoDialeto(c.type) : Dialeto(c.type));
    };

    // CREATE TABLE: every column, or in the column-wise form the key columns (the first column without a key)
    QStringList linhas;
    // With columns A, B, C and the key "B", the column-wise form writes B alone. Without a key it
    // writes A alone, because linhas is empty just for the first column.
    for (const auto& c : def.columns)
        if (def.form != Form::ColumnWise || ehChave(c) || (chave.isEmpty() && linhas.isEmpty()))
            linhas << linha(c);
    const bool chaveDentro = !chave.isEmpty()
                             && (def.form == Form::Classic || def.primaryKey.placement == PrimaryKey::Inline);
    if (chaveDentro)
        linhas << (nomeChave.isEmpty() ? QString() : "  CONSTRAINT " + nomeChave) + "  PRIMARY KEY ("
                      + chave.join(", ") + ")";
    const bool criou = ExecutaScriptSQL("CREATE TABLE " + tabela + " (\n" + linhas.join(",\n") + "\n);");
    // This branch returns on its own, so descriptions, the stamp trigger and FailureCause have no
    // effect on a Classic definition.
    if (def.form == Form::Classic) {
        if (criou) {
            if (def.generator.name && (!def.generator.testFirst || !ExisteGenerator(def.generator.name)))
                ExecutaScriptSQL(QString("CREATE GENERATOR ") + def.generator.name + ";");
            if (def.grants != Grants::None)
                ExecutaScriptSQL(Concessoes(def.grants, tabela));
            CommitRetaining();
            for (const auto& i : def.indexes)
                CriarIndexTabela(tabela, i.name, i.columns, i.flags & Index::Descending, i.flags & Index::Computed,
                                 i.flags & Index::Unique);
            if (def.after) {
                ExecutaScriptSQL(Dialeto(def.after));
                CommitRetaining();
            }
        } else if (def.failureNotice) {
            MostraAviso("FALHA ao criar " + tabela + ".");
        }
        return;
    }
    CommitRetaining();
    // The notice wins when both failure options are set. With neither, a failed CREATE does not
    // stop the routine: the key, the other columns and the rest are still attempted.
    if (!criou && def.failureNotice) {
        MostraAviso("FALHA ao criar " + tabela + ".");
        return;
    }
    if (!criou && def.failureCause) {
        // The cause shown is the failure ExecutaScriptSQL kept last, so no other script may run
        // between the CREATE and this call.
        MostraFalhaCriacao(tabela);
        return;
    }

    if (!chave.isEmpty() && !chaveDentro) {
        ExecutaScriptSQL("ALTER TABLE " + tabela + " ADD " + (nomeChave.isEmpty() ? QString() : "CONSTRAINT " + nomeChave + " ")
                         + "PRIMARY KEY (" + chave.join(", ") + ");");
        CommitRetaining();
    }

    if (def.form == Form::ColumnWise)
        for (const auto& c : def.columns)
            if (!linhas.contains(linha(c)))
                CriarCampoTabela(tabela, QString(c.name) + " " + c.type, c.description);

    if (def.generator.name) {
        const QString gerador = def.generator.name;
        if (!def.generator.testFirst || !ExisteGenerator(gerador)) {
            ExecutaScriptSQL("CREATE GENERATOR " + gerador + ";");
            CommitRetaining();
        }
        if (def.generator.identity != Generator::NoTrigger) {
            // chave.value(0) is empty without a key, so a keyless definition has to name the
            // generator's column or use NoTrigger.
            const QString coluna = def.generator.column ? QString(def.generator.column) : chave.value(0);
            const QString trigger = def.generator.trigger ? QString(def.generator.trigger) : tabela + "_BI";
            const QString atribui = "NEW." + coluna + " = GEN_ID(" + gerador + ", 1);";
            // For key ID and generator G, WhenNull writes "IF (NEW.ID IS NULL) THEN NEW.ID =
            // GEN_ID(G, 1);" and keeps a number the insert supplies. Always leaves the test out
            // and overwrites that number.
            ExecutaScriptSQL(TermoSet("CREATE TRIGGER " + trigger + " FOR " + tabela
                                      + " ACTIVE BEFORE INSERT POSITION 0\nAS\nBEGIN\n  "
                                      + (def.generator.identity == Generator::WhenNull
                                             ? "IF (NEW." + coluna + " IS NULL) THEN " + atribui
                                             : atribui)
                                      + "\nEND"));
            CommitRetaining();
        }
    }

    CriarDescriptionCampoTabela(tabela, {}, def.description);
    // In the column-wise form the columns outside the CREATE TABLE already handed their
    // description to CriarCampoTabela, so just those inside it are described here.
    for (const auto& c : def.columns)
        if (def.form != Form::ColumnWise || linhas.contains(linha(c)))
            CriarDescriptionCampoTabela(tabela, QString(c.name).toUpper(), c.description, def.keepAccents);

    if (def.grants != Grants::None)
        ExecutaScriptSQL(Concessoes(def.grants, tabela));

    // The flags are bits: Descending | Unique is 5, which passes true, false, true.
    for (const auto& i : def.indexes)
        CriarIndexTabela(tabela, i.name, i.columns, i.flags & Index::Descending, i.flags & Index::Computed,
                         i.flags & Index::Unique);

    if (def.stamp == StampTrigger::Yes)
        CriarTriggerRegInsUp(tabela);
    if (def.after)
        ExecutaScriptSQL(Dialeto(def.after));
    CommitRetaining();
}

// Versioned procedure or trigger: re-created exactly when the stored source lacks the mark.
// Answers whether the object was (re)created.
template <class Def, class Existe, class ExisteVersao>
static bool CriarVersionado(Esquema& e, const Def& def, const char* genero, Existe existe, ExisteVersao existeVersao)
{
    if (def.masterOnly && !e.UsuarioMestre())
        return false;
    // With a mark, an unreadable catalogue counts as up to date and the object is left alone;
    // without one it counts as missing and creation is tried. A changed text reaches existing
    // databases only if its mark changes too.
    if (def.mark ? existeVersao() : existe())
        return false;
    // TriggerDef has no keyGenerator, failureCause or failureText, so the requires tests drop
    // those parts when the template serves a trigger.
    if constexpr (requires { def.keyGenerator; })
        if (def.keyGenerator && !e.ExisteGenerator(def.keyGenerator)
            && e.ExecutaScriptSQL(QString("CREATE GENERATOR ") + def.keyGenerator + ";"))
            e.CommitRetaining();
    // A failed drop only warns. The creation still goes ahead, as CREATE OR ALTER can replace the
    // object in place.
    if (def.dropFirst && existe()) {
        if (e.ExecutaScriptSQL(QString("DROP ") + genero + " " + def.name + ";"))
            e.CommitRetaining();
        else
            e.MostraAviso(QString("FALHA ao EXCLUIR ") + def.name + ".");
    }
    const QString script = TermoSet(e.Dialeto(def.text));
    if (!e.ExecutaScriptSQL(script)) {
        if (def.failureNotice)
            e.MostraAviso(QString("FALHA ao criar ") + def.name + ".");
        if constexpr (requires { def.failureCause; })
            if (def.failureCause)
                e.MostraFalhaCriacao(def.name);
        if constexpr (requires { def.failureText; })
            if (def.failureText)
                e.MostraAviso(script + "\r" + e.CausaUltimaFalha());
        return false;
    }
    e.CommitRetaining();
    return true;
}

void Esquema::Criar(const ProcedureDef& def)
{
    Rastro r(*this, def.creator ? QString(def.creator) : QString("CriarSTP") + def.name);
    const bool criou = CriarVersionado(*this, def, "PROCEDURE", [&] { return ExisteProcedure(def.name); },
                                       [&] { return ExisteProcedureVersao(def.name, def.mark); });
    // Grants follow a (re)creation only, so a change to the grants alone needs a new mark to take
    // effect.
    if (criou && !def.grants.empty()) {
        QStringList g;
        for (const char* s : def.grants)
            g << QString(s) + ";";
        ExecutaScriptSQL(g.join('\n'));
        CommitRetaining();
    }
}

// Without a mark the trigger must exist on this very table to count as present; with a mark only
// its name and source are looked at.
void Esquema::Criar(const TriggerDef& def)
{
    Rastro r(*this, def.creator ? QString(def.creator) : QString("CriarTrigger") + def.name);
    CriarVersionado(*this, def, "TRIGGER", [&] { return ExisteTrigger(def.name, def.table); },
                    [&] { return ExisteTriggerVersao(def.name, def.mark); });
}

void Esquema::Criar(const ViewDef& def)
{
    Rastro r(*this, def.creator ? QString(def.creator) : QString("CriarView") + def.name);
    // A view is looked up as a relation, by name alone, so a changed view text does not replace an
    // existing view.
    if (VerificaExistenciaTabelaCampo(def.name, {}))
        return;
    ExecutaScriptSQL(Dialeto(def.text) + ";");
    CommitRetaining();
    // The users get rights on the view, and the view itself gets rights on the tables it reads.
    QStringList g{QString("GRANT ALL ON ") + def.name + " TO PUBLIC;"};
    for (const char* b : def.baseTables)
        g << QString("GRANT ALL ON ") + b + " TO VIEW " + def.name + ";";
    ExecutaScriptSQL(g.join('\n'));
    CommitRetaining();
}

void Esquema::Criar(const DomainDef& def)
{
    Rastro r(*this, QString("CriarDominio") + def.name);
    if (ExisteDominio(def.name))
        return;
    ExecutaScriptSQL(QString("CREATE DOMAIN ") + def.name + " AS " + Dialeto(def.type) + ";");
    CommitRetaining();
}

} // namespace schema
