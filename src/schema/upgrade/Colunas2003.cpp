// The dated column packages of October and November 2003: each a table of rows under its sentinel column.
#include "Passos2003.h"
#include "Apoio.h"
#include <vector>
#include <QString>

namespace schema {

using namespace passos;

namespace {

// These three lists stay outside the package list below because Atualizacao10102003 opens a
// separate gate for each, while a package has a single sentinel for all its rows.
const std::vector<ColunaPasso> colunasGrupoPai = {{"ACEC1201", "grCodigoPai VARCHAR(3)"}};
// Applied as one block under AGPC10OP.VECODIGO, although the opitObservacao row goes to
// AGPC10OPIT. A row added here therefore reaches just the databases where VECODIGO is still
// missing.
const std::vector<ColunaPasso> colunasOrdemProducao = {
    {"AGPC10OP", "opDataEntrega TIMESTAMP"},
    {"AGPC10OP", "opDataProducao TIMESTAMP"},
    {"AGPC10OP", "opHoraEntrega TIMESTAMP"},
    {"AGPC10OP", "opHoraProducao TIMESTAMP"},
    {"AGPC10OP", "veCodigo VARCHAR(5)"},
    {"AGPC10OP", "opSituacao VARCHAR(5)"},
    {"AGPC10OPIT", "opitObservacao VARCHAR(100)"},
    {"AGPC10OP", "ccCodigo INTEGER"},
};
// With a single row, the column it adds is also the one its gate asks for.
const std::vector<ColunaPasso> colunasMatriz = {{"AGPC03CM", "CMQUANTIDADEMATRIZ DOVALOR"}};

// Used by Atualizacao17112003 alone. rbCodigo is declared NOT NULL because the primary key is
// built on it; the other columns accept null.
const TableDef AUGC40RB{"AUGC40RB", Grants::None, {
    {"rbCodigo", "INTEGER NOT NULL"}, {"rbValor", "DOVALOR"}, {"rbRecNome", "VARCHAR(50)"},
    {"rbRecCidade", "VARCHAR(50)"}, {"rbRecEndereco", "VARCHAR(50)"}, {"rbRecCNPJ", "DOCPFCNPJ"},
    {"rbRecTelefone", "DOTELEFONE"}, {"rbRecIE", "VARCHAR(20)"}, {"rbRecIM", "VARCHAR(20)"}, {"rbRecCep", "DOCEP"},
    {"rbPagNome", "VARCHAR(50)"}, {"rbPagCidade", "VARCHAR(50)"}, {"rbPagEndePago", "VARCHAR(50)"},
    {"rbPagCNPJ", "DOCPFCNPJ"}, {"rbPagTelefone", "DOTELEFONE"}, {"rbPagIE", "VARCHAR(20)"},
    {"rbPagIM", "VARCHAR(20)"}, {"rbPagCep", "DOCEP"}, {"rbTexto", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
}, Form::Classic, TestColumn{"RBCODIGO"}, PrimaryKey{"rbCodigo", ""}, Creator{"TfmAtualizacao.Atualizacao17112003"}};

} // namespace

// Step, sentinel table and column, and its rows; an empty sentinel means each row tests only itself.
const std::vector<PacoteColunas>& PacotesColunas2003()
{
    // Built on the first call and kept for the life of the program, so references into it stay
    // valid. Sentinels are in capitals while rows may be in mixed case: the server folds unquoted
    // names to capitals, so the row "ccCep DOCEP" creates the column that the sentinel CCCEP asks
    // about. In a package with a sentinel, the rows are tried or passed over together.
    static const std::vector<PacoteColunas> lista = {
        {"Atualizacao21102003", "", "", {
            {"ACOC8001", "OCVALORINSS DOVALOR"}, {"ACOC8001", "OCVALORIR DOVALOR"}, {"ACOC8001", "ccCodigo INTEGER"}}},
        // every column tests itself: one already present never keeps the later ones from coming
        {"Atualizacao22102003", "", "", {
            {"AUGC0901", "BCTIPOPESSOA VARCHAR(1)"},
            {"AUGC0901", "bcConvenio VARCHAR(20)"},
            {"AUGC0901", "bcDigAgencia VARCHAR(1)"},
            {"AUGC0901", "bcDigAgenciaConta VARCHAR(1)"},
            {"AUGC0901", "bcCNABNumero VARCHAR(6)"},
            {"AUGC0901", "bcCNABDensidade DOVALOR"},
            {"AUGC0901", "bcCNABOperacao VARCHAR(1)"},
            {"AUGC0901", "bcCNABMensagem1 VARCHAR(40)"},
            {"AUGC0901", "bcCNABMensagem2 VARCHAR(40)"},
            {"AUGC0901", "bcCNABCodigoMovimento SMALLINT"},
            {"AUGC0901", "bcCNABCodigoCarteira VARCHAR(1)"},
            {"AUGC0901", "bcCNABFormaCadastro VARCHAR(1)"},
            {"AUGC0901", "bcCNABTipoDocumento VARCHAR(1)"},
            {"AUGC0901", "bcCNABIdBloqueto DOVALOR"},
            {"AUGC0901", "bcCNABIdDistribuicao VARCHAR(1)"},
            {"AUGC0901", "bcCNABAgenciaCobranca DOVALOR"},
            {"AUGC0901", "bcCNABEspecieTitulo DOVALOR"},
            {"AUGC0901", "bcCNABIdTitulo VARCHAR(1)"},
            {"AUGC0901", "bcCNABProtCodigo VARCHAR(1)"},
            {"AUGC0901", "bcCNABProtDias INTEGER"},
            {"AUGC0901", "bcCNABBaixaCodigo VARCHAR(1)"},
            {"AUGC0901", "bcCNABBaixaDias INTEGER"},
            {"AUGC0901", "bcCNABJurosCodigo INTEGER"},
            {"AUGC0901", "bcCNABJutosDias INTEGER"},
            {"AUGC0901", "bcCNABJurosPerc DOVALOR"},
            {"AUGC0901", "bcCNABDescontoCodigo INTEGER"},
            {"AUGC0901", "bcCNABDescontoDias INTEGER"},
            {"AUGC0901", "bcCNABDescontoPerc DOVALOR"},
            {"AUGC0901", "bcCNABMoeda INTEGER"},
            {"AUGC0901", "bcCNABValorIOF DOVALOR"},
        }},
        {"Atualizacao30102003", "ACEM1401", "MEVALORSERVICO", {
            {"ACEM1401", "METOTALISSQN DOVALOR"}, {"ACEM1401", "MEVALORSERVICO DOVALOR"},
            {"ACEM1401", "MECOMISSAOVAL DOVALOR"}, {"ACEM1401", "MECOMISSAOPER DOVALOR"},
            {"ACEM1401", "MECOMISSAOPAGO VARCHAR(1)"}}},
        {"Atualizacao31102003", "AUGC3701", "ANCELULAR", {
            {"AUGC3701", "ANEMAIL VARCHAR(90)"}, {"AUGC3701", "AnTelefone DOTELEFONE"},
            {"AUGC3701", "AnCelular DOTELEFONE"}}},
        // the release passwords are kept in their protected form, which needs the width
        {"Atualizacao13112003", "EA", "SENHAEXCLUSAOOS", {
            {"EA", "SENHAEXCLUSAOOS VARCHAR(200)"},
            {"ACEM14IT", "leCodigo VARCHAR(3) DEFAULT '001'"},
            {"AVEC85IT", "leCodigo VARCHAR(3) DEFAULT '001'"},
            {"EA", "LOCALESTOQUE VARCHAR(1) DEFAULT 'N'"},
            {"EA", "USOREMANEIO VARCHAR(1) DEFAULT 'N'"},
            {"EA", "SENHAEXCLUSAOSAIDA VARCHAR(200)"},
            {"EA", "PVLOCALIZACAO VARCHAR(1) DEFAULT 'N'"},
            {"EA", "RECUPERAULTIMAINSERCAO VARCHAR(3)"},
            {"EA", "CASASVALORUNITARIO VARCHAR(1)"},
            {"EA", "AUXILIAR1 SMALLINT DEFAULT 0"},
            {"EA", "AUXILIAR2 DOVALOR"},
            {"EA", "BAIRRO VARCHAR(30)"},
            {"EA", "EMAIL VARCHAR(100)"},
            {"EA", "HTTP VARCHAR(100)"},
            {"EA", "TEMPOOCIOSO SMALLINT DEFAULT 0"},
            {"EA", "SENHAEXCLUSAOENTRADA VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAOBALANCO VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAOPRODUTO VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAOPAGAR VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAORECEBER VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAOCOMPRAS VARCHAR(200)"},
            {"EA", "SENHAEXCLUSAOVENDAS VARCHAR(200)"},
        }},
        {"Atualizacao17112003", "AVEC8501", "VEPAGAMENTO", {
            {"AVEC8501", "VEPAGAMENTO VARCHAR(50)"}, {"AVEC8501", "VEVALORPAGO DOVALOR"},
            {"AVEC8501", "VEVALORENTRADA DOVALOR"}, {"AVEC8501", "VEDATAENTRADA TIMESTAMP DEFAULT {NOW}"}}},
        {"Atualizacao19112003", "ACVC03TC", "TCMANIFESTOHORA", {
            {"ACVC03TC", "TCDATACHEGADA TIMESTAMP"}, {"ACVC03TC", "TCMANIFESTODATA TIMESTAMP"},
            {"ACVC03TC", "TCMANIFESTOHORA TIMESTAMP"}}},
        {"Atualizacao21112003", "AUGC19CC", "CCCEP", {
            {"AUGC19CC", "ccLocal VARCHAR(2)"}, {"AUGC19CC", "ccObservacao VARCHAR(100)"}, {"AUGC19CC", "ccCep DOCEP"},
            {"AUGC19CC", "ccCidade VARCHAR(30)"}, {"AUGC19CC", "ccEndereco VARCHAR(60)"},
            {"AUGC19CC", "ccBairro VARCHAR(30)"}, {"AUGC19CC", "ccUF VARCHAR(2)"}, {"AUGC19CC", "ccTelefone DOTELEFONE"}}},
        {"Atualizacao25112003", "CADCOM", "IDORIGEM", {
            {"CADCOM", "IDORIGEM CHAR(1) DEFAULT 'C'"}, {"AVEC85IT", "VEITENTREGADATA TIMESTAMP DEFAULT {NOW}  "},
            {"AVEC85IT", "VEITENTREGAQUANTIDADE DOVALOR"}, {"AVEC85IT", "VEITENTREGADOCUMENTO VARCHAR(6)"},
            {"AVEC85IT", "VEITENTREGA CHAR(1) DEFAULT 'I'"}}},
    };
    return lista;
}

// Hands out a reference into the static list, so callers may keep it without copying the rows.
const PacoteColunas& Pacote2003(const char* nome)
{
    // Going through QString compares the characters of the two names; two plain char pointers
    // would compare by address.
    for (const auto& p : PacotesColunas2003())
        if (QString(p.passo) == nome)
            return p;
    static const PacoteColunas vazio{"", "", "", {}};
    // An unknown name gives an empty package instead of an error. In AplicarPacote it then passes
    // the gate with no rows to apply, so a misspelt step name changes nothing and leaves no more
    // than its trace label.
    return vazio;
}

// The steps of late October and November 2003 trace under their bare name, the others under the window's.
static void AplicarPacote(Esquema& e, const char* nome, bool force = false, bool nomeDaJanela = true)
{
    // The name given here must match a package's first field exactly, since the same text serves
    // both the lookup and the trace label.
    const auto& p = Pacote2003(nome);
    // For example, Atualizacao21102003 traces as "[TfmAtualizacao.Atualizacao21102003]", while
    // Atualizacao30102003, which passes false for nomeDaJanela, traces as "[Atualizacao30102003]".
    Rastro r(e, QString(nomeDaJanela ? "[TfmAtualizacao." : "[") + nome + "]");
    // The order matters: an empty table name settles the test at once, so Existe is not asked
    // about a nameless table. Existe also answers false when it cannot tell, and the rows are then
    // tried as if the sentinel were missing. With force, Atualizacao19112003 applies its three
    // rows even when TCMANIFESTOHORA is there.
    if (!*p.tabela || force || !Existe(e, p.tabela, p.campo))
        AplicarColunas(e, p.colunas);
}

// The force flag is ignored: each of the three blocks looks at its own column, so one already in
// place does not hold back the others.
void Atualizacao10102003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao10102003]");
    if (!Existe(e, "ACEC1201", "GRCODIGOPAI"))
        AplicarColunas(e, colunasGrupoPai);
    // Existe gives the same false for a missing column and a missing table, so the table is asked
    // about first. Without that test, a database that has no AGPC10OP would have all eight rows
    // tried against it.
    if (Existe(e, "AGPC10OP") && !Existe(e, "AGPC10OP", "VECODIGO"))
        AplicarColunas(e, colunasOrdemProducao);
    if (!Existe(e, "AGPC03CM", "CMQUANTIDADEMATRIZ"))
        AplicarColunas(e, colunasMatriz);
}

// This package and the next have no sentinel, so their rows are tried on every call and force
// would make no difference.
void Atualizacao21102003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao21102003"); }
void Atualizacao22102003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao22102003"); }
// The first false is the default for force, spelled out just to reach the argument that picks the
// bare trace name.
void Atualizacao30102003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao30102003", false, false); }
void Atualizacao13112003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao13112003", false, false); }
// Alone in this group, this step passes force on, so a forced call goes past its sentinel.
void Atualizacao19112003(Esquema& e, bool force) { AplicarPacote(e, "Atualizacao19112003", force); }
void Atualizacao21112003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao21112003"); }
void Atualizacao25112003(Esquema& e, bool) { AplicarPacote(e, "Atualizacao25112003"); }

// The charge kind of the billing adjustments goes only when no row holds one.
void Atualizacao31102003(Esquema& e, bool)
{
    // Written out instead of using AplicarPacote because the sentinel here guards the column drop
    // as well as the rows.
    Rastro r(e, "[Atualizacao31102003]");
    if (Existe(e, "AUGC3701", "ANCELULAR"))
        return;
    // The new columns come first, so they do not depend on how the drop below turns out.
    AplicarColunas(e, Pacote2003("Atualizacao31102003").colunas);
    if (!Existe(e, "ACVC06TF", "TFTIPOCOBRANCA"))
        return;
    // Dropping the column would lose its values, so they are counted first. Numero gives -1 when
    // the query fails, and since only an exact 0 leads to the drop, a failed count keeps the
    // column too.
    const int usados = Numero(e, "select count(*) from ACVC06TF where TFTIPOCOBRANCA is not null");
    if (usados == 0)
        Script(e, "ALTER TABLE ACVC06TF DROP TFTIPOCOBRANCA");
    else
        r(QString("ACVC06TF.TFTIPOCOBRANCA mantido: %1 linha(s) com valor.").arg(usados));
}

void Atualizacao17112003(Esquema& e, bool)
{
    // Opened here for the whole step; calling AplicarPacote for the columns would open a second
    // trace under the same label.
    Rastro r(e, "[TfmAtualizacao.Atualizacao17112003]");
    e.Criar(AUGC40RB);
    // Existence is tested first so that a missing HTTP column is not taken for one of the wrong
    // size and sent to be altered.
    if (Existe(e, "AUGC0501", "HTTP") && !e.VerificaTamanhoCampo("AUGC0501", "HTTP", "100")) {
        e.AlterarTamanhoCampo("AUGC0501", "HTTP", "100");
        // Commits the new size on its own, before the AVEC8501 columns are tried.
        e.CommitRetaining();
    }
    // Only the AVEC8501 rows depend on the package's sentinel; the table and the HTTP size above
    // are handled on each call, whether VEPAGAMENTO exists or not.
    const auto& p = Pacote2003("Atualizacao17112003");
    if (!Existe(e, p.tabela, p.campo))
        AplicarColunas(e, p.colunas);
}

} // namespace schema
