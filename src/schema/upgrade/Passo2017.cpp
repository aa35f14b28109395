// Atualizacao2017: its 38 actions in order, the routines among them that are not plain columns, and its
// registration. The columns are in Colunas2017.cpp.
#include "Passos2017e2018.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "core/uDataModInterno.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/dfe_config.h"
#include "schema/catalogue/consignacao.h"
#include "schema/catalogue/documentos_referenciados.h"
#include "schema/catalogue/erros.h"
#include "schema/catalogue/financeiro_vinculos.h"
#include "schema/catalogue/grades.h"
#include "schema/catalogue/itens_referenciados.h"
#include "schema/catalogue/orcamentos.h"
#include "schema/catalogue/pontuacao.h"
#include "schema/catalogue/producao_recursos.h"
#include "schema/catalogue/razao_pagar.h"
#include "schema/catalogue/registros_alteracao.h"
#include "schema/catalogue/transporte.h"
#include "schema/catalogue/tributos.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>
#include <QChar>

namespace schema::passos1718 {

namespace {

// Builds the 2017 upgrade as data and runs it. Small helpers and two macros make the action
// records, Acoes2017 puts them in order, Lista2017 expands them once with the column list from
// Colunas2017, and Atualizacao2017 hands the result to Aplicar unless the sentinel column is
// already there. The routines receive the force flag but ignore it; each asks the database itself
// whether its work is still to be done. Their place in the list matters, because some prepare a
// table for the entry that follows, or are closed by it. Data conversions count the rows that
// would lose information first, and leave the old column in place when there are any.
Acao Colunas(int passo, const char* tabela, int quantas)
{
    return {.passo = passo, .tipo = Tipo::Colunas, .tabela = tabela, .quantas = quantas};
}
// Carries one column name where Colunas carries a count. Its one use is in step 4, directly after
// the six AFVC0901 columns.
Acao Repetir(int passo, const char* tabela, const char* campo)
{
    return {.passo = passo, .tipo = Tipo::Repetir, .tabela = tabela, .campo = campo};
}
// Needs only the table. Where the list creates a table in the same step, the Carimbos entry stands
// after its creator, since the table has to exist by then.
Acao Carimbos(int passo, const char* tabela) { return {.passo = passo, .tipo = Tipo::Carimbos, .tabela = tabela}; }
// The width travels as text, as in "200" for AUGC09RE.NOMEARQUIVO. A table with several columns to
// resize takes one entry for each, like the two for ARQLOG in step 10.
Acao Tamanho(int passo, const char* tabela, const char* campo, const char* tamanho)
{
    return {.passo = passo, .tipo = Tipo::Tamanho, .tabela = tabela, .campo = campo, .tamanho = tamanho};
}
// The stringised argument gives the name and the same token gives the address, so the name held in
// the record cannot drift from the function that runs. Renaming a function changes both at once.
#define CRIADOR_2017(n, r) Acao{.passo = n, .tipo = Tipo::Criador, .nome = #r, .criador = &r}
#define ROTINA_2017(n, r) Acao{.passo = n, .tipo = Tipo::Rotina, .nome = #r, .rotina = &r}

// The installation is the maker's own: the company's tax number is the maker's, or the database lies on one
// of the maker's servers. Both are settings with no default, so without them no installation is the maker's.
bool InstalacaoPropria2017(Esquema& e)
{
    // Keeps the digits only, so both sides compare equal whatever their punctuation: "12.345/01"
    // and "1234501" both become "1234501". A null or empty text gives an empty result.
    const auto digitos = [](const QString& s) {
        QString d;
        for (const QChar c : s)
            if (c.isDigit())
                d += c;
        return d;
    };
    const QString cnpj = digitos(dm::Configuracao("Atualizacao/CNPJFabricante").toString());
    // The first company by CODIGO decides for the whole database. The test for an empty setting
    // has to come first: without it, a company row with no digits would equal a missing setting
    // and pass for the maker.
    if (!cnpj.isEmpty() && digitos(passos::Dado(e, "select first 1 CICCGC from EA order by CODIGO").toString()) == cnpj)
        return true;
    const QString caminho = e.Ctx().Database1->DatabaseName;
    // The setting is a list parted by semicolons, and a name matches anywhere in the database path
    // in any letter case: "srv1; SRV2" matches "srv2:/dados/base.fdb". Blank entries are passed
    // over after trimming, because contains() is true for an empty text and one stray space
    // between semicolons would match every path.
    for (const QString& s : dm::Configuracao("Atualizacao/ServidoresFabricante").toString().split(';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty() && caminho.contains(s.trimmed(), Qt::CaseInsensitive))
            return true;
    return false;
}

// These two texts are both executed and shown to the user when the key cannot be put back, so the
// notice lists the very commands that the routine tries.
constexpr const char* SOLTAR_PK_ADEC01DEIT = "ALTER TABLE ADEC01DEIT DROP CONSTRAINT PK_ADEC01DEIT";
constexpr const char* CRIAR_PK_ADEC01DEIT =
    "ALTER TABLE ADEC01DEIT ADD CONSTRAINT PK_ADEC01DEIT PRIMARY KEY (DELOCAL,DECODIGO,DEITSEQUENCIA)";

// The key is looked up by its constraint name, so a primary key under another name counts as
// missing here.
bool TemChaveItensDevolucao(Esquema& e)
{
    return e.ExisteTabela("ADEC01DEIT") == Existencia::Sim
           && !e.ColunasDaChave("ADEC01DEIT", "PK_ADEC01DEIT").isEmpty();
}

// The server does not change a DOUBLE PRECISION or NUMERIC column to INTEGER in place: the values move
// through a work column, added, filled, checked, then the old column dropped and the work column renamed
// into its place and made obligatory. A failure before the drop leaves the old column as it was.
void SequenciaInteira(Esquema& e)
{
    // A fixed name lets a later run recognise a work column left behind and drop it before adding
    // its own.
    constexpr const char* TRABALHO = "DEITSEQUENCIA_INT";
    Rastro r(e, "TfmAtualizacao.AlteraTipoCampo");
    try {
        // Read before anything changes, because the row that holds the position disappears
        // together with the old column.
        const int posicao = passos::Numero(e, "select rdb$field_position from rdb$relation_fields where"
                                              " rdb$relation_name = 'ADEC01DEIT' and rdb$field_name = 'DEITSEQUENCIA'");
        if (e.ExisteCampo("ADEC01DEIT", TRABALHO) == Existencia::Sim)
            e.Executar(QString("ALTER TABLE ADEC01DEIT DROP ") + TRABALHO);     // left by a run cut short
        e.Executar(QString("ALTER TABLE ADEC01DEIT ADD ") + TRABALHO + " INTEGER");
        // The new column has to be committed before the UPDATE can name it: the server makes
        // structure changes effective at commit.
        e.CommitRetaining();
        e.Executar(QString("UPDATE ADEC01DEIT SET ") + TRABALHO + " = CAST(DEITSEQUENCIA AS INTEGER)");
        e.CommitRetaining();
        // "is distinct from" also counts a null beside a value, which a plain <> would let
        // through. A 2.5 that reached the work column as 3 is counted, while 3.0 beside 3 is not.
        // The old column is still untouched at this point, so throwing here loses nothing.
        if (passos::Numero(e, QString("select count(*) from ADEC01DEIT where ") + TRABALHO
                                  + " is distinct from DEITSEQUENCIA") != 0)
            throw db::EDatabaseError("As sequências de ADEC01DEIT não passaram inteiras à coluna de trabalho.");
        // After this drop is committed the work column holds the only copy of the values, so the
        // check above must stay ahead of it.
        e.Executar("ALTER TABLE ADEC01DEIT DROP DEITSEQUENCIA");
        e.CommitRetaining();
        e.Executar(QString("ALTER TABLE ADEC01DEIT ALTER ") + TRABALHO + " TO DEITSEQUENCIA");
        // The catalogue counts positions from 0 and ALTER ... POSITION counts from 1, so a column
        // stored at 2 goes back with POSITION 3. Without this the renamed column would stay at the
        // end of the table, where ADD put it. A negative position is taken as unknown and the
        // column is left where it is.
        if (posicao >= 0)
            e.Executar("ALTER TABLE ADEC01DEIT ALTER DEITSEQUENCIA POSITION " + QString::number(posicao + 1));
        e.CommitRetaining();
        e.DescartarCatalogo();
        // The work column was added without NOT NULL because existing rows had no value for it
        // yet. The column must be obligatory before the caller creates the key, since the server
        // refuses a primary key over a nullable column.
        passos::TornarObrigatorio(e, "ADEC01DEIT", "DEITSEQUENCIA", "TfmAtualizacao.AlteraTipoCampo");
    } catch (const db::EAbort&) {
        // An abort goes straight to the caller, without the rollback, the removal of the work
        // column or the report below.
        throw;
    } catch (const std::exception& ex) {
        // The clean-up has its own try so that a second failure in it cannot replace the first
        // error, which is the one reported afterwards.
        try {
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
            e.DescartarCatalogo();
            // The work column is removed only while the old column is also there. When the failure
            // came between the drop and the rename, the work column is the sole holder of the
            // values and has to stay.
            if (e.ExisteCampo("ADEC01DEIT", "DEITSEQUENCIA") == Existencia::Sim
                && e.ExisteCampo("ADEC01DEIT", TRABALHO) == Existencia::Sim)
                e.RemoverCampoTabela("ADEC01DEIT", TRABALHO);
        } catch (...) {
        }
        e.TratarExcecaoBanco("TfmAtualizacao.AlteraTipoCampo", &ex, "Alterar tipo campo ADEC01DEIT.DEITSEQUENCIA");
    }
}

} // namespace

// Runs in step 13 directly ahead of the entry that widens AUGC11CAR.CARTIPO to 100, and has to
// stay ahead of it. With the table or the index absent it does nothing, so it can be repeated.
void IndiceTipoCaracteristica(Esquema& e, bool)
{
    if (e.ExisteTabela("AUGC11CAR") == Existencia::Sim
        && e.VerificaExistenciaTabelaIndex("AUGC11CAR", "IDX_AUGC11CAR_CARTIPO"))
        passos::Script(e, "DROP INDEX IDX_AUGC11CAR_CARTIPO");
}

// The sequence becomes INTEGER only when every value is a whole number and the key stays unique as
// integers; otherwise the column, its values and the key stay as they are and the user is told.
void ChaveItensDevolucao(Esquema& e, bool)
{
    // The type code comes from the catalogue: 8 is INTEGER, so a finished conversion is recognised
    // by its result and a repeated run stops here.
    const int tipo = e.VerificaTipoCampo("ADEC01DEIT", "DEITSEQUENCIA");
    if (tipo == 0 || tipo == 8)
        return;     // no returns table, or already INTEGER
    // Counts the values that INTEGER cannot hold unchanged: nulls, fractions and numbers outside
    // the 32-bit range. For example 2.5 differs from its floor 2 and is counted, while 3.0 equals
    // its floor and passes.
    const int quebrados = passos::Numero(
        e, "select count(*) from ADEC01DEIT where DEITSEQUENCIA is null or DEITSEQUENCIA <> floor(DEITSEQUENCIA)"
           " or DEITSEQUENCIA > 2147483647 or DEITSEQUENCIA < -2147483648");
    // Grouping needs the cast, and the cast raises an error for a value out of range, so this
    // query runs only after the first one found nothing. The -1 stands for "not asked". Two rows
    // with the same DELOCAL and DECODIGO and the sequence 1 form one repeated group.
    const int repetidos = quebrados != 0 ? -1 : passos::Numero(
        e, "select count(*) from (select DELOCAL, DECODIGO, cast(DEITSEQUENCIA as integer) S from ADEC01DEIT"
           " group by 1, 2, 3 having count(*) > 1)");
    // Any result other than zero, a negative one included, keeps the column and its key. Nothing
    // has been altered yet at this point.
    if (quebrados != 0 || repetidos != 0) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao2017", nullptr,
                             "ADEC01DEIT.DEITSEQUENCIA tem valores que não são inteiros ou que se repetem como"
                             " inteiros; tipo e chave primária mantidos.");
        e.MostraAviso(QString(AVISO_CHAVE_ADEC01DEIT)
                      + "\nA sequência dos itens de devolução tem valores que não são números inteiros;"
                        " o tipo da coluna e a chave primária foram mantidos. Contate o Suporte Técnico.");
        return;
    }
    // The old column cannot be dropped while the primary key still uses it, so the key goes first
    // and the drop is committed before the conversion starts.
    if (TemChaveItensDevolucao(e)) {
        e.ExecutaSQL(SOLTAR_PK_ADEC01DEIT);
        e.CommitRetaining();
        e.DescartarCatalogo();
    }
    SequenciaInteira(e);
    // The key is asked about again below, so what is known of the catalogue is discarded first.
    // The same is done after each change of structure in this routine.
    e.DescartarCatalogo();
    // a conversion that did not go through keeps its values: the key goes back over the old type
    if (!TemChaveItensDevolucao(e)) {
        // SequenciaInteira reports its own ordinary errors and returns, so this line is reached
        // after a failed conversion as well as after a good one.
        passos::Script(e, CRIAR_PK_ADEC01DEIT);
        e.DescartarCatalogo();
    }
    // Asks the database whether the key is really there instead of relying on the script having
    // run. Only a key still missing leads to the notice with the manual commands.
    if (TemChaveItensDevolucao(e))
        return;
    try {
        e.MostraAviso(QString(AVISO_CHAVE_ADEC01DEIT) + "\nFavor executar comandos:\n" + SOLTAR_PK_ADEC01DEIT
                      + "\n" + CRIAR_PK_ADEC01DEIT);
        // LogWeb may be unset and is tested before the call. The maker's own installations show
        // the notice but send no log entry.
        if (e.Ctx().LogWeb && !InstalacaoPropria2017(e))
            e.Ctx().LogWeb("Atualizacao", "Erro PK ADEC01DEIT", 0);
    } catch (const std::exception&) {
    }
}

// Once per database: the column that follows it closes it, also under the force flag.
void PrecoMedioPorLocal(Esquema& e, bool)
{
    // This entry has to stay ahead of the AUGC01USER column of step 35. With the two exchanged the
    // column would already exist and the copy would not run; without the test, a repeated run
    // would overwrite the average prices kept per location since.
    if (e.VerificaExistenciaTabelaCampo("AUGC01USER", "USERLIBERANFCEPENDENTE")
        || e.ExisteTabela("ACEC11PO") != Existencia::Sim)
        return;
    // Each location row of a product receives that product's single average cost: with
    // PRCUSTOMEDIO 12.50, every ACEC11PO row of the product gets 12.50. The EXISTS leaves rows
    // without a matching product as they are; without it the subquery would set their price to
    // null.
    e.ExecutaSQLComita("UPDATE ACEC11PO PO SET PO.POPRECOMEDIO ="
                       " (SELECT P.PRCUSTOMEDIO FROM ACEC1101 P WHERE P.CODIGO = PO.PRCODIGO)"
                       " WHERE EXISTS (SELECT 1 FROM ACEC1101 P WHERE P.CODIGO = PO.PRCODIGO)");
}

// The old instalment column goes only when no posting still depends on it (a null SEQUENCIA beside a
// non-zero old instalment); otherwise the column and its indexes stay, reported.
void LimpezaRazaoPagar(Esquema& e, bool)
{
    // The index IDX_ACPC60LC_FKACPC60001 marks the clean-up as still to be done. Once it has been
    // dropped, later runs return here.
    if (e.ExisteTabela("ACPC60LC") != Existencia::Sim
        || !e.VerificaExistenciaTabelaIndex("ACPC60LC", "IDX_ACPC60LC_FKACPC60001"))
        return;
    // A posting with a null SEQUENCIA and SEQUENCIA_DOCUMENTO 3 is counted, because dropping the
    // column would lose its only instalment number. With SEQUENCIA filled, or with the old value
    // null or 0, it is not.
    const int dependentes = passos::Numero(
        e, "select count(*) from ACPC60LC where SEQUENCIA is null and coalesce(SEQUENCIA_DOCUMENTO, 0) <> 0");
    if (dependentes != 0) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao2017", nullptr,
                             QString("ACPC60LC: %1 lançamento(s) sem SEQUENCIA dependem de SEQUENCIA_DOCUMENTO;"
                                     " a coluna foi mantida.").arg(dependentes));
        return;
    }
    // Both indexes go before the column, since the server refuses to drop a column that an index
    // still uses. This one may be absent and is tested; the other was confirmed at the start.
    if (e.VerificaExistenciaTabelaIndex("ACPC60LC", "IDX_ACPC60LC_SQCIA_DOC"))
        passos::Script(e, "DROP INDEX IDX_ACPC60LC_SQCIA_DOC");
    passos::Script(e, "DROP INDEX IDX_ACPC60LC_FKACPC60001");
    passos::Script(e, "ALTER TABLE ACPC60LC DROP SEQUENCIA_DOCUMENTO");
    e.DescartarCatalogo();
}

const std::vector<Acao>& Acoes2017()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid. A table may come up several times in one step, like EA in step 14 with 1 column
    // and then 4, and the entries between them keep their place. Lista2017 passes the counts to
    // Expandir along with the column list, so an entry and its columns are changed together.
    static const std::vector<Acao> acoes = {
        CRIADOR_2017(1, CriarTabelaAVEC85OR),
        CRIADOR_2017(1, CriarTabelaAUGC34MALOG),
        Colunas(2, "ACEMAUXNFCE2", 3),
        Colunas(2, "ACRC5001", 2),
        Colunas(2, "EA", 2),
        Colunas(2, "ACOC80COIT", 1),
        Colunas(2, "AUGC0501", 1),
        Colunas(2, "ACOC80COIT", 2),
        Colunas(2, "ACXC90HS", 1),
        Colunas(2, "ACRC5001", 1),
        Colunas(2, "AUGC09RE", 2),
        CRIADOR_2017(3, CriarTabelaACEC11PXGR),
        Colunas(4, "AFVC0901", 6),
        Repetir(4, "AFVC0901", "OFINSSACIMA"),
        Colunas(4, "ACXC9001", 1),
        CRIADOR_2017(5, CriarTabelaEANFSE),
        Colunas(5, "EA", 1),
        CRIADOR_2017(5, CriarTriggerAcem1401Modelo),
        Tamanho(6, "AUGC09RE", "NOMEARQUIVO", "200"),
        Colunas(6, "ACVC03TCCC", 1),
        CRIADOR_2017(7, CriarTabelaACPC60LC),
        Colunas(8, "AUGC34MA", 1),
        Colunas(8, "AUGC0301", 2),
        Colunas(8, "AFVC0901", 1),
        CRIADOR_2017(9, CriarTabelaEASAT),
        CRIADOR_2017(9, CriarTabelaAUGC11CAR),
        CRIADOR_2017(9, CriarTabelaACEC11CP),
        Tamanho(10, "ARQLOG", "OBSERVACAO", "500"),
        Tamanho(10, "ARQLOG", "ACAO", "500"),
        Colunas(11, "ACEM14MTIT", 2),
        Colunas(11, "AFVC10ORCT", 1),
        Colunas(11, "AUGC0301", 1),
        Colunas(11, "ACRC5001", 1),
        Colunas(11, "AFVT01AG", 1),
        Colunas(11, "EANFC", 1),
        CRIADOR_2017(12, CriarTabelaAUGC11CT),
        Colunas(12, "AUGC11CAR", 1),
        ROTINA_2017(13, IndiceTipoCaracteristica),
        Tamanho(13, "AUGC11CAR", "CARTIPO", "100"),
        Colunas(14, "AUGC11CT", 1),
        Colunas(14, "EA", 1),
        Colunas(14, "AUGC01USER", 1),
        Colunas(14, "EA", 4),
        Colunas(14, "ACEC11PRAP", 1),
        Carimbos(15, "AFVT01AG"),
        Carimbos(15, "AFVC10ORCT"),
        Colunas(15, "AGPC03CM", 1),
        CRIADOR_2017(15, CriarTabelaACEM14DFR),
        Colunas(15, "AFVC0901", 1),
        Carimbos(15, "ACEM1401"),
        Carimbos(15, "ACEM14IT"),
        Carimbos(15, "AVEC8501"),
        Carimbos(15, "AVEC85IT"),
        Colunas(16, "ACPC60LC", 1),
        Tamanho(16, "ACPC60LC", "NUMERO_DOCUMENTO", "7"),
        CRIADOR_2017(16, CriarTriggerTR_ACPC60LC_INC_EMISSAO),
        CRIADOR_2017(16, CriarTriggerTR_ACPC60LC_ALT_RECEBIMENTOS),
        CRIADOR_2017(16, CriarTriggerTR_ACPC60LC_EXC_RECEBIMENTOS),
        CRIADOR_2017(17, CriarTabelaACRC50BX),
        Colunas(18, "EA", 1),
        Colunas(18, "ACEC11CP", 1),
        Colunas(18, "ACVC03MC", 1),
        Colunas(18, "AUGC34MA", 7),
        Colunas(18, "ACVC03TC", 2),
        Colunas(18, "ACVC03TCCE", 1),
        Colunas(18, "ACXM80MV", 1),
        Colunas(18, "AVEC85IT", 1),
        CRIADOR_2017(19, CriarTabelaACEC11PE),
        CRIADOR_2017(19, CriarSTPACEC11PE_INSERE),
        CRIADOR_2017(19, AtualizaTriggerSPINSERIACEM14ITREFERENTE),
        CRIADOR_2017(19, AtualizaTriggerTR_MEITINSERIITEMREFERENTE),
        CRIADOR_2017(19, CompletaTriggersItemReferente),
        Colunas(20, "AGPC03CM", 3),
        CRIADOR_2017(20, AtualizaTriggerTR_ACEC11CP_CARACT_1),
        Carimbos(20, "AUGC19CC"),
        Colunas(21, "AGPC02FS", 2),
        Colunas(21, "AFVC1201", 1),
        Colunas(21, "AUGC19CC", 1),
        Colunas(21, "EA", 1),
        Colunas(21, "ACXC94XP", 1),
        CRIADOR_2017(22, CriarTriggerTR_RECEBER_BANDEIRA_INSERT),
        CRIADOR_2017(22, CriarTriggerTR_RECEBER_BANDEIRA_UPDATE),
        CRIADOR_2017(22, CriarTriggerTR_RECEBER_BANDEIRA_DELETE),
        Colunas(23, "EA", 3),
        Tamanho(23, "ACEC1101", "OUTRO_CODIGO", "14"),
        Colunas(23, "AFVC0901", 1),
        CRIADOR_2017(24, CriarTabelaAUGC11GR),
        CRIADOR_2017(24, CriarTabelaAUGC11GRIT),
        Colunas(24, "AUGC11GRIT", 1),
        Carimbos(24, "AUGC11GRIT"),
        Carimbos(24, "AUGC11GR"),
        Colunas(25, "ACEC11PF", 1),
        Colunas(25, "ACOC8001", 1),
        Colunas(25, "ACOC80IT", 2),
        Colunas(25, "AUGC11CAR", 1),
        CRIADOR_2017(26, CriarTabelaACEC12SG),
        Carimbos(26, "ACEC12SG"),
        Carimbos(26, "ACEC1201"),
        Colunas(27, "ACEC12SG", 1),
        Colunas(27, "ACEC1101", 3),
        Colunas(27, "ACEC1201", 1),
        Colunas(27, "ACEC1101", 1),
        Colunas(27, "ACEC11CP", 1),
        Colunas(27, "AVEC85IT", 2),
        Colunas(27, "ACEM14IT", 2),
        Colunas(27, "AUGC11GR", 1),
        Colunas(27, "ACEC1101", 1),
        Colunas(27, "EA", 1),
        Colunas(27, "AVEC8501", 1),
        CRIADOR_2017(28, AtualizaTriggerTR_AGPC03CM_CARACT1),
        CRIADOR_2017(28, AtualizaTriggerTR_AGPC02FS_CARACT_1),
        CRIADOR_2017(28, CriarTabelaAUGC20EVCO),
        Carimbos(28, "AUGC20EVCO"),
        Colunas(28, "EA", 1),
        CRIADOR_2017(28, CriarTabelaAFVC12RECGNRE),
        Carimbos(28, "AFVC12RECGNRE"),
        Colunas(29, "EANFSE", 2),
        Colunas(29, "AUGC11CAR", 1),
        Colunas(29, "AUGC11GR", 1),
        Colunas(29, "EA", 2),
        Colunas(29, "AFVC0901", 1),
        CRIADOR_2017(30, AtualizaTrBandeira1_5),
        Colunas(31, "EA", 2),
        Colunas(31, "AUGC01USER", 2),
        Colunas(31, "EA", 1),
        Tamanho(31, "AUGC72ID", "CODIGOPDV", "5"),
        Colunas(31, "ACEC1101", 1),
        Colunas(31, "CADCOM", 2),
        Colunas(31, "AFVT0101", 1),
        Carimbos(31, "AATC02AD"),
        Colunas(32, "AGPC10OPIT", 3),
        Colunas(32, "EANFC", 1),
        Colunas(32, "ACVC03MC", 4),
        Colunas(32, "ACVC03MCDF", 1),
        Colunas(32, "ACVC03MCVP", 1),
        CRIADOR_2017(32, CriarTabelaACVC03MCPP),
        CRIADOR_2017(32, CriarTabelaACVC03MCIS),
        CRIADOR_2017(32, CriarTabelaACVC03MCIC),
        CRIADOR_2017(32, CriarTabelaACVC03MCLC),
        Carimbos(32, "ACVC03MCPP"),
        Carimbos(32, "ACVC03MCIS"),
        Carimbos(32, "ACVC03MCIC"),
        Carimbos(32, "ACVC03MCLC"),
        Colunas(33, "AUGM2101", 4),
        Colunas(33, "ACOC8001", 1),
        Colunas(33, "ACEM1401", 1),
        Colunas(33, "EANFSE", 2),
        Colunas(33, "AGPC03CM", 1),
        Colunas(33, "ALFC30IM", 5),
        CRIADOR_2017(33, CriarTabelaALFM20AP),
        CRIADOR_2017(33, CriarTabelaALFM20APIT),
        Carimbos(33, "ALFM20AP"),
        Carimbos(33, "ALFM20APIT"),
        Colunas(33, "AATC05AC", 1),
        Colunas(33, "AVEC85IT", 1),
        Colunas(33, "ACEM14IT", 1),
        Colunas(33, "AUGC19CC", 1),
        Colunas(33, "AGPC02FS", 1),
        Colunas(33, "ACVC03TC", 1),
        Colunas(33, "AATC01AOIT", 1),
        Colunas(33, "AVEC85IT", 4),
        CRIADOR_2017(33, CriarTabelaAGPC02FSCR),
        CRIADOR_2017(33, CriarTabelaAUGC19CR),
        Carimbos(33, "AGPC02FSCR"),
        Carimbos(33, "AUGC19CR"),
        Colunas(33, "AUGC19CR", 1),
        Colunas(33, "AGPC02FSCR", 1),
        Colunas(33, "AATC05ACIT", 2),
        Colunas(33, "AFVC0901", 1),
        Colunas(33, "EA", 1),
        Colunas(33, "ACOC8001", 1),
        ROTINA_2017(34, ChaveItensDevolucao),
        ROTINA_2017(35, PrecoMedioPorLocal),
        Colunas(35, "AUGC01USER", 1),
        Colunas(36, "AUGC0901", 1),
        Carimbos(36, "AGPC76MOIT"),
        Carimbos(36, "AGPC7601"),
        Colunas(36, "EA", 1),
        Colunas(36, "EANFE", 2),
        Colunas(36, "AVEC85IT", 1),
        Colunas(36, "EA", 1),
        Colunas(36, "ACEM14REF", 1),
        Colunas(36, "EA", 1),
        CRIADOR_2017(37, CriarTabelaARQLOGEXCEPT),
        Colunas(37, "ACEC1101", 1),
        Colunas(37, "EANFSE", 2),
        Colunas(37, "ARQLOGEXCEPT", 3),
        Colunas(37, "EANFC", 1),
        Colunas(37, "ACEM14REF", 9),
        Colunas(37, "AVEC85IT", 1),
        Colunas(37, "AFVC0901", 1),
        Colunas(37, "AVEC8501", 1),
        Colunas(37, "ACEM1401", 1),
        Colunas(37, "ACEMAUXNFCE2", 1),
        Colunas(37, "ACXM80MV", 1),
        ROTINA_2017(38, LimpezaRazaoPagar),
    };
    return acoes;
}

#undef CRIADOR_2017
#undef ROTINA_2017

const std::vector<Linha>& Lista2017()
{
    // The expansion happens once, at the first request, and not at program start. Later calls
    // return the same list.
    static const std::vector<Linha> lista = Expandir(Acoes2017(), Colunas2017());
    return lista;
}

void Atualizacao2017(Esquema& e, bool force)
{
    Rastro r(e, "Atualizacao2017");
    // The sentinel column closes the whole step in one test. With force the full list is applied
    // again even on an upgraded database, which is why the routines in it carry their own tests.
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2017, CAMPO_SENTINELA_2017))
        return;
    Aplicar(e, Lista2017(), force);
}

namespace {
// the body tests its own sentinel, so its trace is written also when the sentinel closes it
const DefinePasso registro2017{"Atualizacao2017", &Atualizacao2017, {}, [](Esquema&) { return true; }};
} // namespace

} // namespace schema::passos1718
