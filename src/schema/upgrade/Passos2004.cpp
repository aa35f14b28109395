// The dated steps of December 2003 and January 2004: the transport remittance, the fiscal book's species, the
// stock movement per location, the dialect statement and the fourth technical-assistance package.
#include "Passos2004.h"
#include "Apoio.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/layouts.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <vector>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace schema {

using namespace passos;

namespace {

// Atualizacao04122003 takes the presence of TCDATAENTREGA, the last row, as proof that the whole
// list is in place. A row added here later would not reach a database that already has that column
// unless the step is forced.
const std::vector<ColunaPasso> colunasRemessa = {
    {"ACVC03TC", "TCREMESSA INTEGER"}, {"ACVC03TC", "TCREMESSADATAEMISSAO TIMESTAMP"},
    {"ACVC03TC", "TCREMESSAHORAEMISSAO TIMESTAMP"}, {"ACVC03TC", "TCDATAENTREGA TIMESTAMP"},
};

// Only the two base columns are created here. ASTIPO, ASAPROVA and ASINTERNET are rows 32, 54 and
// 55 of ColunasAtualizacao22012004, so this table has to be made before those ranges are applied.
const TableDef AATC01AS2004{"AATC01AS", Grants::None, {
    {"ASCODIGO", "SMALLINT NOT NULL"}, {"ASDESCRICAO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"ASCODIGO", ""}, Creator{"TfmAtualizacao.Atualizacao22012004"}};
// AOCODIGO is part of the key and obligatory, while AOITCODIGO may be null: an accessory can
// belong to an order without naming one of its items. ChavesAcessorios ties both columns to their
// parent tables.
const TableDef AATC01AR{"AATC01AR", Grants::None, {
    {"ARSEQUENCIA", "SMALLINT NOT NULL"}, {"AOCODIGO", "INTEGER NOT NULL"}, {"AOITCODIGO", "INTEGER"},
    {"ARDESCRICAO", "VARCHAR(50)"},
}, Form::Classic, PrimaryKey{"ARSEQUENCIA, AOCODIGO", "PK_AATC01AR"}, Creator{"TfmAtualizacao.Atualizacao22012004"}};
const TableDef AATC06ATIT{"AATC06ATIT", Grants::None, {
    {"ATITSEQUENCIA", "INTEGER NOT NULL"}, {"ATCODIGO", "INTEGER NOT NULL"}, {"AECODIGO", "INTEGER NOT NULL"},
}, Form::Classic, PrimaryKey{"ATITSEQUENCIA, ATCODIGO, AECODIGO", "PK_AATC06ATIT"},
   Creator{"TfmAtualizacao.Atualizacao22012004"}};
// Both columns form the key, so a pair can be stored once, but the same ACCODIGOPRINCIPAL may
// appear with several complements.
const TableDef AATC05ACVI{"AATC05ACVI", Grants::None, {
    {"ACCODIGOPRINCIPAL", "INTEGER NOT NULL"}, {"ACCODIGOCOMPLEMENTO", "INTEGER NOT NULL"},
}, Form::Classic, PrimaryKey{"ACCODIGOPRINCIPAL, ACCODIGOCOMPLEMENTO", "PK_AATC05ACVI"},
   Creator{"TfmAtualizacao.Atualizacao22012004"}};

// The accessories' keys: the item key only where the items are keyed on their own code.
void ChavesAcessorios(Esquema& e)
{
    // Without the table there is nothing to constrain. FK_AATC01ARAO also stands for the whole
    // routine: once it is found on the table, the item key below is not attempted either.
    if (!Existe(e, "AATC01AR") || e.VerificaExistenciaTabelaChavePrimaria("AATC01AR", "FK_AATC01ARAO"))
        return;
    // Constraint names are unique in the whole database, not per table, so the name is looked up
    // without a table filter; adding a name already in use would fail.
    if (Numero(e, "select count(*) from rdb$relation_constraints where rdb$constraint_name = 'FK_AATC01ARAO'") == 0)
        Script(e, "ALTER TABLE AATC01AR ADD CONSTRAINT FK_AATC01ARAO FOREIGN KEY (AOCODIGO) REFERENCES AATC01AO "
                  "(AOCODIGO) ON UPDATE CASCADE ON DELETE CASCADE");
    // A foreign key must point at columns that are themselves a primary or unique key. If the
    // items are keyed on, say, AOCODIGO and AOITCODIGO together, the list differs from the single
    // AOITCODIGO, and the key is logged as not created instead of being sent to the server to
    // fail.
    const QString chaveItens = ChavePrimaria(e, "AATC01AOIT");
    if (chaveItens.isEmpty() || e.ColunasDaChave("AATC01AOIT", chaveItens) != QStringList{"AOITCODIGO"}) {
        e.Log("TfmAtualizacao.Atualizacao22012004",
              "FK_AATC01ARAOIT não criada: AATC01AOIT não tem chave só em AOITCODIGO.");
        return;
    }
    if (Numero(e, "select count(*) from rdb$relation_constraints where rdb$constraint_name = 'FK_AATC01ARAOIT'") == 0)
        Script(e, "ALTER TABLE AATC01AR ADD CONSTRAINT FK_AATC01ARAOIT FOREIGN KEY (AOITCODIGO) REFERENCES AATC01AOIT "
                  "(AOITCODIGO) ON UPDATE CASCADE ON DELETE CASCADE");
}

// The summary of a contact becomes its situation code only where it is a whole number that fits: row by row,
// with bound values; the others keep a null code and are reported.
void CodigoDasVisitas(Esquema& e)
{
    // The select below filters on IDORIGEM, so without that column it could not even be prepared.
    if (!Existe(e, "CADCOM", "IDORIGEM")) {
        e.Log("TfmAtualizacao.Atualizacao22012004", "CADCOM.IDORIGEM não existe; ASCODIGO não preenchido.");
        return;
    }
    // Declared outside the try block because the refused rows are reported after the commit.
    QStringList recusadas;
    try {
        db::Transaction* t = e.Ctx().IBTransaction1;
        // A transaction that is already open is joined, not restarted, so the commit below also
        // covers whatever was pending in it.
        if (!t->InTransaction())
            t->StartTransaction();
        struct Linha { QString cliente; int sequencia; QString resumida; };
        // All rows are read into memory and the query is closed before the first update, because
        // the updates change ASCODIGO, the very column the select filters on.
        std::vector<Linha> linhas;
        db::Query q(e.Ctx().Database1, t);
        q.SetSQLText("select COD_CLI, SEQUENCIA, RESUMIDA from CADCOM where IDORIGEM = 'A' and RESUMIDA is not null "
                     "and coalesce(ASCODIGO, 0) = 0");
        q.Open();
        // Fields are read by position, so this order must follow the select list: COD_CLI,
        // SEQUENCIA, RESUMIDA.
        for (; !q.Eof(); q.Next())
            linhas.push_back({q.Fields(0).AsString(), q.Fields(1).AsInteger(), q.Fields(2).AsString()});
        q.Close();
        db::Query u(e.Ctx().Database1, t);
        u.SetSQLText("update CADCOM set ASCODIGO = :A where COD_CLI = :C and SEQUENCIA = :S");
        for (const auto& l : linhas) {
            bool ok = false;
            const QString texto = l.resumida.trimmed();
            // Parsed as 64 bits so that a number too large for the column is recognised, not
            // wrapped. " 12 " gives 12; "12 dias" and a blank text fail to parse; "3000000000"
            // parses but exceeds 2147483647 and is refused as well.
            const qlonglong n = texto.toLongLong(&ok);
            if (!ok || n < -2147483648LL || n > 2147483647LL) {
                recusadas << l.cliente.trimmed() + "/" + QString::number(l.sequencia);
                continue;
            }
            u.ParamByName("A").SetAsInteger(int(n));
            // The key goes back exactly as read, untrimmed; trimming is kept for the report text.
            u.ParamByName("C").SetAsString(l.cliente);
            u.ParamByName("S").SetAsInteger(l.sequencia);
            u.ExecSQL();
        }
        // One commit after the loop: an exception on any row jumps to the handler without reaching
        // it, and the list of refusals is then not reported.
        e.CommitRetaining();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao22012004", &ex, "CADCOM.ASCODIGO");
        return;
    }
    // Refusals are no exception, hence the null pointer. They come after the commit, so a few
    // unusable texts do not hold back the rows that converted.
    if (!recusadas.isEmpty())
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao22012004", nullptr,
                             "CADCOM: RESUMIDA não é um número inteiro; ASCODIGO ficou vazio em " + recusadas.join(", "));
}

const TableDef AUGC34MA{"AUGC34MA", Grants::None, {
    {"MACODIGO", "SMALLINT NOT NULL"}, {"MAID", "CHAR(1) NOT NULL"}, {"MATEXTO", "VARCHAR(50)"},
    {"MAMSGCODIGO", "SMALLINT"}, {"MAHORA", "TIMESTAMP"}, {"MADATA", "TIMESTAMP DEFAULT {NOW}"},
    {"MADIA", "VARCHAR(2) DEFAULT '01'"}, {"MASEMDOM", "VARCHAR(1) DEFAULT 'N'"}, {"MASEMSEG", "VARCHAR(1) DEFAULT 'N'"},
    {"MASEMTER", "VARCHAR(1) DEFAULT 'N'"}, {"MASEMQUA", "VARCHAR(1) DEFAULT 'N'"},
    {"MASEMQUI", "VARCHAR(1) DEFAULT 'N'"}, {"MASEMSEX", "VARCHAR(1) DEFAULT 'N'"},
    {"MASEMSAB", "VARCHAR(1) DEFAULT 'N'"}, {"MAFREQUENCIA", "VARCHAR(1) DEFAULT 'D'"},
    {"MANUMREG", "SMALLINT DEFAULT 0"}, {"MATIPO", "VARCHAR(1)"}, {"MACONDICAO", "VARCHAR(1)"},
    {"MAENVIO", "VARCHAR(1)"}, {"MAFONES", "BLOB SUB_TYPE 0 SEGMENT SIZE 80"}, {"RPCODIGO", "INTEGER"},
    {"MADATAULTIMOENVIO", "TIMESTAMP"}, {"MAHORAULTIMOENVIO", "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"MACODIGO, MAID", ""}, Creator{"TfmAtualizacao.Atualizacao03032004"}};

const TableDef ACVC07TM{"ACVC07TM", Grants::None, {
    {"TMCODIGO", "INTEGER NOT NULL"}, {"TMIDENTIFICADOR", "VARCHAR(1) NOT NULL"}, {"TMDATAEMISSAO", "TIMESTAMP"},
    {"TMHORAEMISSAO", "TIMESTAMP"}, {"TMDESTINO", "VARCHAR(30)"}, {"TMVALORPAGO", "DOVALOR"},
    {"TMPLACA", "VARCHAR(8)"}, {"FOCODIGOMOTORISTA", "VARCHAR(5)"}, {"CLCLIENTEFATURA", "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"TMCODIGO, TMIDENTIFICADOR", ""}, Creator{"TfmAtualizacao.Atualizacao15032004"}};
// TCPARTICVALORTOTAL is the column Atualizacao15032004 looks for. It answers for these four
// columns, for ACVC07TM and for ACVC05TO.TOVALORPAGO together.
const std::vector<ColunaPasso> colunasFrete = {
    {"ACVC03TC", "TCPARTICVALORTOTAL DOVALOR"}, {"ACVC03TC", "TCFRETEVALORPESO DOVALOR"},
    {"ACVC03TC", "TCFRETEPARTICPERCENTUAL DOVALOR"}, {"ACVC03TC", "TCFRETEMINIMO DOVALOR"},
};

// This definition serves twice: to create the table on a database without it, and as the target
// layout when an existing table is carried over. OrigemDe reads its column names too, so a column
// added here is looked for in the existing table as well.
const TableDef ACEC11IN{"ACEC11IN", Grants::None, {
    {"INCODIGO", "INTEGER NOT NULL"}, {"INID", "VARCHAR(1) DEFAULT 'P' NOT NULL"}, {"FOCODIGO", "VARCHAR(5)"},
    {"INCONTATO", "VARCHAR(50)"}, {"INASSUNTO", "VARCHAR(50) DEFAULT 'V'"},
    {"INEMAIL", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"}, {"INTEXTO", "VARCHAR(200)"},
    {"INOBSERVACAO", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
}, Form::Classic, PrimaryKey{"INCODIGO", ""}, Creator{"TfmAtualizacao.Atualizacao26032004"}};
// The item sequence is INITSEQUENCIA here. A table that still has INSEQUENCIA is therefore
// recognised by Atualizacao26032004 as the earlier layout.
const TableDef ACEC11INIT{"ACEC11INIT", Grants::None, {
    {"INCODIGO", "INTEGER NOT NULL"}, {"INITSEQUENCIA", "SMALLINT NOT NULL"}, {"PRCODIGO", "VARCHAR(11)"},
    {"CLCODIGO", "VARCHAR(5)"}, {"INITIDENTIFICACAO", "VARCHAR(30)"}, {"INITDUVIDA", "VARCHAR(200)"},
    {"INITRESPOSTA", "VARCHAR(200)"},
}, Form::Classic, PrimaryKey{"INCODIGO, INITSEQUENCIA", ""}, Creator{"TfmAtualizacao.Atualizacao26032004"}};

// The columns of the old table that carry over: same name, and the item sequence under its older name.
OrigemColuna OrigemDe(Esquema& e, const char* tabela)
{
    // The existing columns are listed now, while the old table is still in place; the function
    // returned below answers from this list and does not query the catalogue again.
    QStringList antigas;
    for (const auto& d : {ACEC11IN, ACEC11INIT})
        if (QString(d.name) == tabela)
            for (const auto& c : d.columns)
                if (Existe(e, tabela, c.name))
                    antigas << QString(c.name).toUpper();
    const bool sequenciaAntiga = Existe(e, tabela, "INSEQUENCIA");
    // Captured by value, since the function outlives these locals.
    return [antigas, sequenciaAntiga](const QString& coluna) {
        if (antigas.contains(coluna))
            return coluna;
        // Reached only when the table has no INITSEQUENCIA of its own, because a column of the
        // same name wins above.
        if (coluna == "INITSEQUENCIA" && sequenciaAntiga)
            return QString("INSEQUENCIA");
        // An empty name means that the new column has no source in the old table.
        return QString();
    };
}

} // namespace

// The position of each row matters: Atualizacao22012004 applies the list by numbered ranges, with
// table creations and data fills between them. Inserting or removing a row shifts every later
// range, so the numbers there must change with it.
const std::vector<ColunaPasso>& ColunasAtualizacao22012004()
{
    static const std::vector<ColunaPasso> lista = {
        {"AUGC03CO", "COVALOR DOVALOR"},
        {"AUGC03CO", "COCODIGOINTERNO VARCHAR(10)"},
        {"AATC05AC", "ACDATAVALIDADE TIMESTAMP"},
        {"AATC05AC", "ACDATAIMPLANTACAO TIMESTAMP"},
        {"AATC05AC", "ACTIPOCONTRATO VARCHAR(50)"},
        {"AATC05AC", "ACATENDIMENTO VARCHAR(1)"},
        {"AATC05AC", "ACPRIORIDADE VARCHAR(1)"},
        {"AATC05AC", "ACTIPOLIMITE VARCHAR(1)"},
        {"AATC05AC", "ACNUMEROCONTRATO VARCHAR(10)"},
        {"AATC05AC", "CLCODIGO VARCHAR(5)"},
        {"AATC05AC", "PRCODIGO VARCHAR(11)"},
        {"AATC01AO", "ASCODIGO SMALLINT"},
        {"AATC01AOIT", "AOITCODIGOINTERNO VARCHAR(10)"},
        {"AATC05AC", "ACLIMITEHORA DOVALOR"},
        {"AATC05AC", "ACVALORCHAMADAEXCEDENTE DOVALOR"},
        {"AATC01AO", "AONUMEROOSTERCEIROS VARCHAR(10)"},
        {"AUGC03CO", "COENDERECO VARCHAR(60)"},
        {"AUGC03CO", "COBAIRRO VARCHAR(30)"},
        {"AUGC03CO", "COCIDADE VARCHAR(30)"},
        {"AUGC03CO", "COESTADO VARCHAR(2)"},
        {"AUGC03CO", "COIDENTIFICADOR VARCHAR(1)"},
        {"AATC01AA", "AAVALOR DOVALOR"},
        {"AATC02AD", "ADIDENTIFICADOR VARCHAR(1)"},
        {"AATC02AD", "ADOBSERVACAO BLOB SUB_TYPE 1"},
        {"AATC01AO", "AOCAUSA BLOB SUB_TYPE 1"},
        {"AATC01AO", "AOSOLUCAO BLOB SUB_TYPE 1"},
        {"AATC01AO", "AOOBSLAUDO BLOB SUB_TYPE 1"},
        {"AATC06AT", "ATALTERAROS VARCHAR(1) DEFAULT 'N'"},
        {"AATC06AT", "ATALTERARLAUDO VARCHAR(1) DEFAULT 'N'"},
        {"AATC01AO", "AOIMPRIMIRLAUDO VARCHAR(1) DEFAULT 'S'"},
        {"AATC01AOIT", "AOITNUMERONFREMESSA VARCHAR(6)"},
        {"AATC01AS", "ASTIPO VARCHAR(1)"},
        {"AATC06AT", "ATACESSORESTRITO VARCHAR(1) DEFAULT 'S'"},
        {"AATC06AT", "ATATIVO VARCHAR(1) DEFAULT 'S'"},
        {"AATC01AO", "AOVALIDADEORCAMENTO TIMESTAMP"},
        {"AATC01AO", "AOPREVLIBERACAO INTEGER"},
        {"AATC01AR", "ARCONFERIDO VARCHAR(1)"},
        {"AATC01AOIT", "AOITGARANTIA VARCHAR(1)"},
        {"AATC01AOIT", "AOITVALORNFREMESSA DOVALOR"},
        {"CADCOM", "ASCODIGO INTEGER DEFAULT 0"},
        {"AATC01AA", "AAOBSERVACAO VARCHAR(50)"},
        {"AATC03AE", "AECARROCERIAMARCA VARCHAR(20)"},
        {"AATC01AOIT", "AOITCARROCERIAMARCA VARCHAR(20)"},
        {"AATC01AOIT", "AOITCARROCERIANUMERO VARCHAR(15)"},
        {"AATC01AOIT", "AOITRENAVAN VARCHAR(20)"},
        {"AATC01AO", "AOTIPOOS VARCHAR(20)"},
        {"AATC01AO", "VECODIGODEVOLUCAO VARCHAR(5)"},
        {"AATC01AA", "VECODIGO VARCHAR(5)"},
        {"AATC01AP", "VECODIGO VARCHAR(5)"},
        {"AATC01AOIT", "AOITMOTORNUMERO VARCHAR(20)"},
        {"AATC01AO", "OFCODIGO VARCHAR(5)"},
        {"AATC01AOIT", "AOITAPROVADO VARCHAR(1) DEFAULT 'N'"},
        {"AATC01AO", "AOHORAENTRADA TIMESTAMP"},
        {"AATC01AS", "ASAPROVA VARCHAR(1) DEFAULT 'N'"},
        {"AATC01AS", "ASINTERNET VARCHAR(1) DEFAULT 'N'"},
        {"AATC05AC", "ACVINCULO VARCHAR(1) DEFAULT 'P'"},
        {"AATC01AX", "FOCODIGOTRANSPORTADOR VARCHAR(5)"},
        {"AATC01AX", "AXTIPO VARCHAR(30)"},
        {"AATC01AX", "AXOBSERVACAO VARCHAR(50)"},
        {"AATC03AE", "AETIPO VARCHAR(30)"},
    };
    return lista;
}

void Atualizacao04122003(Esquema& e, bool force)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao04122003]");
    if (force || !Existe(e, "ACVC03TC", "TCDATAENTREGA"))
        AplicarColunas(e, colunasRemessa);
}

// The species goes through a work column; the work column goes only once every value is back.
void Atualizacao16122003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao16122003]");
    // Three states lead on from here: ESPECIE alone is a fresh start, both columns or TMPESP alone
    // an interrupted run. With neither there is nothing to convert.
    if (!Existe(e, "ALFM2001", "ESPECIE") && !Existe(e, "ALFM2001", "TMPESP"))
        return;
    if (Existe(e, "ALFM2001", "ESPECIE") && !Existe(e, "ALFM2001", "TMPESP")) {
        // Measured before anything is touched: a value such as "CAIXA" has five characters and
        // would not fit VARCHAR(3), so one long value stops the whole conversion.
        const int longas = Numero(e, "select count(*) from ALFM2001 where char_length(ESPECIE) > 3");
        if (longas != 0) {
            e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao16122003", nullptr,
                                 QString("ALFM2001.ESPECIE: %1 valor(es) com mais de 3 caracteres; nada foi alterado.")
                                     .arg(longas));
            return;
        }
        if (e.VerificaTamanhoCampo("ALFM2001", "ESPECIE", "3"))
            return;
        e.CriarCampoTabela("alfm2001", "tmpEsp VARCHAR(3)");
        // ESPECIE is dropped only when the copy succeeded and no filled ESPECIE is left without
        // its TMPESP; until then the source column stays.
        if (!Script(e, "UPDATE ALFM2001 SET TMPESP = ESPECIE")
            || Numero(e, "select count(*) from ALFM2001 where ESPECIE is not null and TMPESP is null") != 0)
            return;
        if (!Script(e, "ALTER TABLE ALFM2001 DROP ESPECIE"))
            return;
    }
    // Interrupted runs join here. If only TMPESP is left, it holds the sole copy of the values,
    // and ESPECIE is made again and filled from it.
    e.CriarCampoTabela("alfm2001", "Especie VARCHAR(3)");
    // The check uses "is distinct from" because a plain <> against a null ESPECIE yields null, and
    // a value that did not come back would go uncounted.
    if (Script(e, "UPDATE ALFM2001 SET ESPECIE = TMPESP WHERE TMPESP IS NOT NULL")
        && Numero(e, "select count(*) from ALFM2001 where TMPESP is not null and ESPECIE is distinct from TMPESP") == 0)
        Script(e, "Alter Table  alfm2001 drop tmpEsp ; ");
}

void Atualizacao30122003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao30122003]");
    // The version text decides, not mere existence: a procedure without this mark is created
    // again. When the catalogue's procedure gets a new version, this text must follow it.
    if (e.ExisteProcedureVersao("SPMOVIMENTOESTOQUELOCAL", "VERSAO_SP:2.00"))
        return;
    e.Criar(SPMOVIMENTOESTOQUELOCAL);    // with its three grants
}

// No statement sets a database's dialect, and turning a dialect-3 database into dialect 1 would change how
// every program reads its dates and quotes: nothing is changed.
void Atualizacao02012004(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao02012004]");
    if (e.iDialetoDB() == 3)
        e.MostraAviso(AVISO_DIALETO_3);
}

void Atualizacao03032004(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao03032004]");
    e.Criar(AUGC34MA);
}

void Atualizacao15032004(Esquema& e, bool force)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao15032004]");
    // An existing column skips everything below, the new table included; force goes through all of
    // it again.
    if (!force && Existe(e, "ACVC03TC", "TCPARTICVALORTOTAL"))
        return;
    AplicarColunas(e, colunasFrete);
    e.Criar(ACVC07TM);
    AplicarColunas(e, {{"ACVC05TO", "TOVALORPAGO DOVALOR"}});
}

// The requests of the earlier layout keep their rows: they are carried into the new layout through work tables
// (the old tables go only once every row is copied), not dropped with them.
void Atualizacao26032004(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao26032004]");
    // Both calls come before any test, so the checks below see the tables as these calls leave
    // them.
    RetomarLayout(e, ACEC11IN);
    RetomarLayout(e, ACEC11INIT);
    if (Existe(e, "ACEC11INIT", "INSEQUENCIA")) {
        // Headers go before items. If their exchange fails, the item table is not touched, so
        // INSEQUENCIA stays and the next run enters this branch again. A missing header table
        // counts as done, having no rows to carry.
        const bool cabecalhos = !Existe(e, "ACEC11IN") || SubstituirLayout(e, ACEC11IN, OrigemDe(e, "ACEC11IN"));
        // the old layout gone, the new tables made: both notices, as when the old tables are dropped
        if (cabecalhos && SubstituirLayout(e, ACEC11INIT, OrigemDe(e, "ACEC11INIT"))) {
            e.MostraAviso("Operação efetuada com sucesso.");
            e.MostraAviso("Operação efetuada com sucesso!");
        }
        return;
    }
    if (e.ExisteTabela("ACEC11INIT") == Existencia::Nao) {
        e.Criar(ACEC11IN);
        e.Criar(ACEC11INIT);
        // The notice depends on the table being found afterwards, not on the call having been
        // made.
        if (Existe(e, "ACEC11INIT"))
            e.MostraAviso("Operação efetuada com sucesso!");
    }
}

void Atualizacao22012004(Esquema& e, bool force)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao22012004]");
    // AETIPO is row 60, added by the last call of this step, so a run cut short leaves it absent
    // and the next one starts again from the top.
    if (!force && Existe(e, "AATC03AE", "AETIPO"))
        return;
    const auto& c = ColunasAtualizacao22012004();
    // Positions count from 1 and both ends are included: faixa(1, 13) takes indexes 0 to 12, and
    // faixa(22, 22) the single row AAVALOR.
    auto faixa = [&](size_t de, size_t ate) {
        AplicarColunas(e, std::vector<ColunaPasso>(c.begin() + long(de - 1), c.begin() + long(ate)));
    };
    faixa(1, 13);
    e.Criar(AATC01AS2004);
    faixa(14, 21);
    // Must precede row 37, which adds ARCONFERIDO to this table, and the keys on the next line.
    e.Criar(AATC01AR);
    ChavesAcessorios(e);
    // The unit value is computed only in the run that adds the column, so a forced run does not
    // overwrite values entered since. A total of 100 over a quantity of 4 gives 25; rows with a
    // zero or null quantity are left out, which also avoids a division by zero.
    if (e.ExisteCampo("AATC01AA", "AAVALOR") == Existencia::Nao) {
        faixa(22, 22);
        if (Existe(e, "AATC01AA", "AAVALOR"))
            Script(e, "UPDATE AATC01AA SET AAVALOR = AAVALORTOTAL / AAQUANTIDADE WHERE AAQUANTIDADE > 0");
    }
    faixa(23, 33);
    e.Criar(AATC06ATIT);
    faixa(34, 39);
    // Same pattern as AAVALOR: the visits' codes are filled only when this run has just added the
    // column.
    if (e.ExisteCampo("CADCOM", "ASCODIGO") == Existencia::Nao) {
        faixa(40, 40);
        if (Existe(e, "CADCOM", "ASCODIGO"))
            CodigoDasVisitas(e);
    }
    faixa(41, 55);
    // Row 9 creates ACNUMEROCONTRATO with 10 characters; here it is widened to 50. ACOBJETO marks
    // this block as done and is therefore added after the widening.
    if (e.ExisteCampo("AATC05AC", "ACOBJETO") == Existencia::Nao) {
        if (Existe(e, "AATC05AC", "ACNUMEROCONTRATO"))
            e.AlterarTamanhoCampo("AATC05AC", "ACNUMEROCONTRATO", "50");
        e.CriarCampoTabela("AATC05AC", "ACOBJETO VARCHAR(300)");
    }
    // ACVINCULO comes last in its block, so an interruption before it repeats the table and its
    // permission. The permission is a separate call because the definition carries Grants::None.
    if (e.ExisteCampo("AATC05AC", "ACVINCULO") == Existencia::Nao) {
        e.Criar(AATC05ACVI);
        e.DarPermissaoTabela("AATC05ACVI");
        faixa(56, 56);
    }
    faixa(57, 60);
}

} // namespace schema
