#include "Passos2003.h"
#include "Apoio.h"
#include <vector>
#include <QString>

namespace schema {

using namespace passos;

const std::vector<ColunaPasso>& ColunasAtualizacao09102003()
{
    static const std::vector<ColunaPasso> lista = {
        {"AATC01AOIT", "AOITNUMERONOTAFISCAL VARCHAR(6)"},
        {"AATC01AA", "AATIPO VARCHAR(1)"},
        {"AATC01AP", "APTIPO VARCHAR(1)"},
        {"AATC01AP", "APDESCONTO INTEGER DEFAULT 0"},
        {"AATC01AO", "CLCODIGOCLIENTECOBRANCA VARCHAR(5)"},
        {"AATC01AO", "AOHORASAIDA TIMESTAMP"},
        {"AATC01AO", "AODESCRICAOLAUDO BLOB SUB_TYPE 1"},
        {"AATC01AO", "AOPRIORIDADE VARCHAR(1)"},
        {"AATC01AO", "AOATENDIMENTO VARCHAR(1)"},
        {"AATC01AO", "TVCODIGO VARCHAR(2)"},
        {"AATC01AOIT", "FOCONSECIONARIA VARCHAR(5)"},
        {"AATC01AO", "AODESCRICAOLAUDO BLOB SUB_TYPE 1"},
    };
    return lista;
}

// The maintenance contract is made with its keys in one statement: while a table it refers to is missing,
// it is not made, and the step (whose sentinel it is) runs again.
void Atualizacao09102003(Esquema& e, bool force)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao09102003]");
    if (!force && Existe(e, "AUGC03CO"))
        return;
    AplicarColunas(e, ColunasAtualizacao09102003());
    // made at the width the consistency step widens the key to: a new base leaves a common user nothing to wait for
    if (e.ExisteTabela("AATC05AC") == Existencia::Nao)
        e.ExecutaScriptSQL("CREATE TABLE AATC05AC (\n"
                           "  ACCODIGO INTEGER NOT NULL,\n"
                           "  ACDESCRICAO VARCHAR(50),\n"
                           "  ACVALOR DOVALOR,\n"
                           "  ACTEXTO BLOB SUB_TYPE 1,\n"
                           "  ACLIMITE DOVALOR,\n"
                           "  CONSTRAINT PK_AATC05AC PRIMARY KEY (ACCODIGO));");
    e.CommitRetaining();
    // the contract column takes the type its key has by then (the consistency step widens that key)
    const QString contrato = e.VerificaTipoCampo("AATC05AC", "ACCODIGO") == 8 ? "INTEGER" : "SMALLINT";
    if (e.ExisteTabela("AUGC03CO") == Existencia::Nao)
        e.ExecutaScriptSQL("CREATE TABLE AUGC03CO (\n"
                           "  COCODIGO INTEGER NOT NULL,\n"
                           "  CLCODIGO VARCHAR(5),\n"
                           "  AECODIGO INTEGER,\n"
                           "  ACCODIGO " + contrato + ",\n"
                           "  COSERIE VARCHAR(30),\n"
                           "  COPLACA VARCHAR(8),\n"
                           "  CONSTRAINT PK_AUGC03CO PRIMARY KEY (COCODIGO),\n"
                           "  CONSTRAINT FK_AUGC03COCL FOREIGN KEY (CLCODIGO) REFERENCES AUGC0301 (CODIGO_CLIENTE)\n"
                           "    ON UPDATE CASCADE ON DELETE SET NULL,\n"
                           "  CONSTRAINT FK_AUGC03COAE FOREIGN KEY (AECODIGO) REFERENCES AATC03AE (AECODIGO)\n"
                           "    ON UPDATE CASCADE ON DELETE SET NULL,\n"
                           "  CONSTRAINT FK_AUGC03COAC FOREIGN KEY (ACCODIGO) REFERENCES AATC05AC (ACCODIGO)\n"
                           "    ON UPDATE CASCADE ON DELETE SET NULL);");
    e.CommitRetaining();
}

} // namespace schema
