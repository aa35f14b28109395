// The work tables of the advanced production update (12092005), with the two domains they use.
#include "Passos2004.h"
#include "Apoio.h"
#include "Quadros.h"
#include <QString>

namespace schema {

using namespace passos;

namespace {

// The table takes its SQL name from the identifier itself (#nome), so the two cannot differ. The
// columns come last as variadic arguments because the preprocessor splits their braces at each
// comma; chave holds its commas safely inside one quoted string.
#define PRODUCAO(nome, chave, ...) \
    const TableDef nome{#nome, Grants::None, {__VA_ARGS__}, Form::Full, PrimaryKey{chave, "", PrimaryKey::Inline}, \
                        Creator{"TfmAtualizacao.CriarUpdateProducao12092005"}}

PRODUCAO(AGPC10OPFS, "OPCODIGO, OPITSEQUENCIA, PRCODIGO, FSSEQUENCIA",
    {"OPCODIGO", "SMALLINT NOT NULL"}, {"OPITSEQUENCIA", "SMALLINT NOT NULL"}, {"PRCODIGO", "DOCODIGOPRODUTO NOT NULL"},
    {"FSSEQUENCIA", "SMALLINT NOT NULL"}, {"CCCODIGO", "INTEGER NOT NULL"}, {"opfsTIPO", "CHAR(1)"},
    {"opfsTEMPOAQUECIMENTO", "DOVALOR"}, {"opfsTEMPOINDIVIDUAL", "DOVALOR"}, {"opfsTEMPOPRODUCAO", "DOVALOR"},
    {"opfsQUANTIDADE", "DOVALOR"}, {"opfsCusto", "DOVALOR"}, {"opfsObservacao", "VARCHAR(100)"},
    {"EVCODIGO", "SMALLINT"});

PRODUCAO(AGPC10OPCM, "OPCODIGO, OPITSEQUENCIA, PRCODIGO, CMSEQUENCIA",
    {"OPCODIGO", "SMALLINT NOT NULL"}, {"OPITSEQUENCIA", "SMALLINT NOT NULL"}, {"PRCODIGO", "DOCODIGOPRODUTO NOT NULL"},
    {"CMSEQUENCIA", "SMALLINT NOT NULL"}, {"cmCODIGO", "DOCODIGOPRODUTO NOT NULL"}, {"opcmVALOR", "DOVALOR"},
    {"opcmQUANTIDADE", "DOVALOR"}, {"opcmPESO", "DOVALOR"}, {"opcmCALCULO", "DOVALOR"}, {"opcmTOTAL", "DOVALOR"},
    {"opcmCODIGOALTERNATIVO", "DOCODIGOPRODUTO"}, {"opcmOBSERVACAO", "VARCHAR(50)"},
    {"opcmQUANTIDADEMATRIZ", "DOVALOR"}, {"opcmGENERICO", "VARCHAR(1) DEFAULT 'N' NOT NULL"});

PRODUCAO(AGPC10OPFU, "OPCODIGO, OPFUSEQUENCIA",
    {"OPCODIGO", "SMALLINT NOT NULL"}, {"OPFUSEQUENCIA", "SMALLINT NOT NULL"}, {"OPITSEQUENCIA", "SMALLINT"},
    {"PRCODIGO", "DOCODIGOPRODUTO"}, {"CCCODIGO", "INTEGER"}, {"OPFUAQUECINICIO", "TIMESTAMP DEFAULT {NOW}"},
    {"OPFUAQUECFIM", "TIMESTAMP DEFAULT {NOW}"}, {"OPFUPRODINICIO", "TIMESTAMP DEFAULT {NOW}"},
    {"OPFUPRODCFIM", "TIMESTAMP DEFAULT {NOW}"}, {"OPFUTEMPOTOTAL", "DOVALOR"}, {"EVCODIGO", "SMALLINT"},
    {"OPFUFINALIZADO", "VARCHAR(1) DEFAULT 'N'"});

#undef PRODUCAO

} // namespace

// A table that could not be made stops the routine with the error notice (the caller's silent abort); the domains
// are made only where they are missing.
void CriarUpdateProducao12092005(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.CriarUpdateProducao12092005]");
    // AGPC10OPFU is the last table the loop makes, so it stands for the whole set: a run that
    // stopped at AGPC10OPFS or AGPC10OPCM left it absent, and the next run tries again. Any answer
    // but a plain Nao leaves without touching the database.
    if (e.ExisteTabela("AGPC10OPFU") != Existencia::Nao)
        return;
    // Both domains must be in place before the loop, since the columns of the three tables name
    // them as their types.
    if (!e.ExisteDominio("DOCODIGOPRODUTO"))
        Script(e, "CREATE DOMAIN DOCODIGOPRODUTO AS VARCHAR(11) CHARACTER SET ISO8859_1; ");
    if (!e.ExisteDominio("DOVALOR"))
        Script(e, "CREATE DOMAIN DOVALOR AS DOUBLE PRECISION  default 0;");
    // Keep AGPC10OPFU at the end; the check at the top relies on this order.
    for (const TableDef* t : {&AGPC10OPFS, &AGPC10OPCM, &AGPC10OPFU}) {
        e.Criar(*t);
        // Success is judged by looking the table up again, not by what Criar reports. Here any
        // answer but Sim counts as a failure.
        if (e.ExisteTabela(t->name) != Existencia::Sim)
            e.MostraErro(QString(ERRO_ATUALIZACAO) + " \n" + "Não foi possível criar " + t->name + ".");
    }
}

} // namespace schema
