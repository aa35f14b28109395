// The second data module: its components as data (statements, update objects, persistent fields), the
// handler family its editable datasets share, wired from one table of their values, and the open routines.
#include "products/uDmUG.h"
#include "partners/uServicosParceiros.h"
#include "products/uDmUGInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <algorithm>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>
#include <initializer_list>
#include <memory>
#include <vector>
#include <QStringLiteral>
#include <QVariant>
#include <exception>

// Builds the module's queries from constant tables and wires their events. Definicoes holds the
// statement, key and fields of each query, and familias holds the log texts and rules of the ones
// that share the common handlers; DataModuleCreate applies both, then lets the dmug routines add
// their own wiring. Open routines such as AbreGrade replace the design statement with a filtered
// one on the same query, so their select lists must go on supplying the defined fields. DmUG
// points to the first instance, and that instance alone publishes its datasets and services, which
// its destructor withdraws.
TDmUG* DmUG = nullptr;

namespace {

const QString nomeParte = QStringLiteral("DmUG");

// ---------------------------------------------------------------- components as data
enum : unsigned {
    // The values are bits, combined with | and tested with &: Obrigatorio | Oculto is 3. A further
    // option would have to be 8.
    Obrigatorio = 1,   // required (the keys, and what the table marks so)
    Oculto = 2,        // not shown in grids
    NaoGravado = 4,    // read from a join, computed by the statement or kept by triggers: never written
};

struct CampoDef {
    const char* nome;
    db::FieldType tipo;
    // Length for the text types; the table gives 0 for the others.
    int tamanho;
    const char* rotulo;
    unsigned opcoes = 0;
    const char* formato = "";
};

struct DataSetDef {
    // Pointers to members instead of objects, so that one static table serves whichever TDmUG is
    // being built or destroyed.
    db::Query TDmUG::*query;
    db::UpdateSQL TDmUG::*atualizacao;   // nullptr: read-only
    const char* tabela;
    const char* alias;                    // of the table in the statement ("" when none)
    QStringList selecao;                  // select list and from/join lines
    // Kept apart from selecao because the refresh of a single row reuses the select list and joins
    // without these conditions.
    QStringList resto;                    // conditions and ordering of the design statement
    QStringList chave;
    std::vector<CampoDef> campos;
};

constexpr db::FieldType Int = db::FieldType::ftInteger, Txt = db::FieldType::ftString, Dbl = db::FieldType::ftFloat,
                        Sml = db::FieldType::ftSmallint, Dat = db::FieldType::ftDateTime;
const char* const ident = "Identificador do Registro";

// Shared by two queries. QuCaractPadrao takes the first five entries by position, so inserting or
// moving a field here changes that query as well.
const std::vector<CampoDef> camposCaracteristicas{
    {"CARCODIGO", Int, 0, ident, Obrigatorio},
    {"CARDESCRICAO", Txt, 100, "Descrição"},
    {"CARTIPO", Txt, 100, "Tipo"},
    {"TPCODIGO", Int, 0, "Código do Tipo da Caracteristica"},
    {"CARNUMERO", Txt, 20, "Número"},
    {"CARORDEM", Int, 0, "Ordenação"},
};

const std::vector<CampoDef> camposCidades{
    {"CODIGO", Txt, 4, "Código", Obrigatorio}, {"NOME", Txt, 30, "Nome"}, {"ESTADO", Txt, 2, "UF"}, {"RCID", Txt, 1, ""}};

const QStringList selecaoCidades{"select cid.nome, cid.codigo, cid.estado, cid.rcid", "from augc1601 cid"};
// Rows with a null or blank rcid are taken along with those marked 'C'; coalesce is needed because
// a comparison with null is never true.
const QStringList restoCidades{
    "where ((cid.rcId = 'C') or ( coalesce(cid.rcId,'')='') or ( coalesce(cid.rcId,'')=' '))", "order by cid.nome"};

const std::vector<DataSetDef>& Definicoes()
{
    // Built once, on the first call. Entries with no statement, such as quTmp and quCep, are
    // listed so that they too get the open traces and have their handlers cleared at the end.
    // Columns that come from a join carry NaoGravado, which keeps them out of the generated
    // writes.
    static const std::vector<DataSetDef> d{
        {&TDmUG::QuCaracteristicas, &TDmUG::UsCaracteristicas, "AUGC11CAR", "car", {"Select car.* from augc11car car"},
         {"order by car.cartipo, car.cardescricao"}, {"CARCODIGO"}, camposCaracteristicas},
        {&TDmUG::quCaracXProd, &TDmUG::usCaracXProd, "ACEC11CP", "cp",
         {"Select cp.*, car.cardescricao", "from acec11cp cp", "join augc11car car on car.carcodigo=cp.carcodigo"},
         {"order by cp.cpnivel"}, {"CPCODIGO"},
         {{"CPCODIGO", Int, 0, ident, Obrigatorio},
          {"PRCODIGO", Txt, 11, "Código do Produto"},
          {"CARCODIGO", Int, 0, "Código da Caracteristica"},
          {"CPNIVEL", Int, 0, "Nivel da Ramificação"},
          {"CPCODIGOPAI", Int, 0, "Código da Ramificação \"Pai\""},
          {"CPINATIVO", Txt, 1, "Inativo"},
          {"CARDESCRICAO", Txt, 100, "Descrição da Caracteristica", NaoGravado},
          {"PRCODIGONOVO", Txt, 11, "Cód. Prod. Criado para a Caract."},
          {"PRCODIGOPAI", Txt, 11, "Cód. Prod Pai"}}},
        {&TDmUG::QuTipoCaract, &TDmUG::usTipoCaract, "AUGC11CT", "tp", {"Select tp.* from augc11ct tp"},
         {"order by tp.tpdescricao"}, {"TPCODIGO"},
         {{"TPCODIGO", Int, 0, ident, Obrigatorio},
          {"TPDESCRICAO", Txt, 100, "Descrição do Tipo"},
          {"TPORDEM", Int, 0, "Ordenação"}}},
        {&TDmUG::quReceberBX, &TDmUG::usReceberBX, "ACRC50BX", "", {"select * from acrc50bx"}, {},
         {"NUMERO_DOCUMENTO", "SEQUENCIA", "SITUACAO", "CRNOSSONUMERO"},
         {{"NUMERO_DOCUMENTO", Txt, 6, "", Obrigatorio},
          {"SEQUENCIA", Sml, 0, "", Obrigatorio},
          {"SITUACAO", Sml, 0, "", Obrigatorio},
          {"CRNOSSONUMERO", Txt, 20, "", Obrigatorio},
          {"DATA_VENCIMENTO", Dat, 0, ""}}},
        {&TDmUG::quSaidaDocsRef, &TDmUG::usSaidaDocsRef, "ACEM14DFR", "dfr", {"select dfr.*", "from acem14dfr dfr"},
         {"where dfr.dfrdocumento = :documento", "and dfr.dfrdata = :data", "and dfr.dfrlocal = :local",
          "and dfr.dfroperacao = :operacao", "and dfr.dfrserie_doc = :serie", "and dfr.dfrcodcli = :codcli"},
         {"DFRCODIGO"},
         {{"DFRCODIGO", Int, 0, "Código", Obrigatorio},
          {"DFRTIPO", Txt, 1, "Tipo"},
          {"DFRDOCUMENTO", Txt, 6, "Documento", Obrigatorio | Oculto},
          {"DFRCODCLI", Txt, 6, "Cód. Cli.", Obrigatorio | Oculto},
          {"DFRSERIE_DOC", Txt, 6, "Série", Obrigatorio | Oculto},
          {"DFROPERACAO", Txt, 6, "Operação", Obrigatorio | Oculto},
          {"DFRLOCAL", Txt, 6, "Local", Obrigatorio | Oculto},
          {"DFRDATA", Dat, 0, "Data", Obrigatorio | Oculto},
          {"DFRNFEIDNOTA", Txt, 100, "Chave NF-e"},
          {"DFRMOD", Txt, 2, "Modelo"},
          {"DFRUF", Txt, 2, "UF"},
          {"DFRAAMM", Txt, 4, "Ano/Mês"},
          {"DFRCPFCNPJ", Txt, 14, "CPF/CNPJ"},
          {"DFRIE", Txt, 14, "IE"},
          {"DFRSERIE", Txt, 3, "Série"},
          {"DFRNF", Txt, 9, "Número da NF"},
          {"DFRREFCTE", Txt, 100, "Chave CTe"},
          {"DFRECF", Txt, 3, "ECF - Sequencial"},
          {"DFRCOO", Txt, 6, "COO - Contador de Order de Operação"},
          {"UGINSERIDOREG", Dat, 0, "", Oculto | NaoGravado},
          {"UGMODIFICADOREG", Dat, 0, "", Oculto | NaoGravado}}},
        {&TDmUG::QuGrade, &TDmUG::UsGrade, "AUGC11GR", "gr",
         {"select gr.*, ct.tpdescricao", "from AUGC11GR gr", "join augc11ct ct on (ct.tpcodigo=gr.tpcodigo)"},
         {"order by gr.grsigla, gr.grdescricao"}, {"GRCODIGO"},
         {{"GRCODIGO", Int, 0, ident, Obrigatorio},
          {"GRSIGLA", Txt, 10, "Sigla"},
          {"GRDESCRICAO", Txt, 70, "Descrição"},
          {"GRATIVO", Txt, 1, "Ativo"},
          {"TPCODIGO", Int, 0, "Código do Tipo de Caracteristica"},
          {"TPDESCRICAO", Txt, 100, "Descrição do tipo de Caracteristica", NaoGravado},
          {"CARCODIGOPADRAO", Int, 0, "Cód. Caract. Padrão"},
          {"GRNUMERO", Int, 0, "Número", 0, "000000"}}},
        {&TDmUG::QuGradeItem, &TDmUG::usGradeItem, "AUGC11GRIT", "grit",
         {"select grit.*, car.cardescricao, car.carnumero", "from AUGC11GRIT grit",
          "join augc11Car car on (car.carcodigo=grit.carcodigo)"},
         {"order by grit.gritordem, car.cardescricao"}, {"GRITCODIGO"},
         {{"GRITCODIGO", Int, 0, ident, Obrigatorio},
          {"GRCODIGO", Int, 0, "Código da Grade"},
          {"CARCODIGO", Int, 0, "Código da Caracteristica"},
          {"GRITATIVO", Txt, 1, "Ativo(S\\N)"},
          {"GRITORDEM", Int, 0, "Ordenação"},
          {"CARDESCRICAO", Txt, 100, "Descrição da Caracteristica", NaoGravado},
          {"CARNUMERO", Txt, 20, "Numeração Caracteristica", NaoGravado}}},
        {&TDmUG::QuSubGrupo, &TDmUG::UsSubGrupo, "ACEC12SG", "sg",
         {"Select sg.*, sg.SGNUMERO||' - '||sg.SGDESCRICAO as Descricao", "from ACEC12SG sg"},
         {"order by sg.sgnumero, sg.sgdescricao"}, {"SGCODIGO"},
         {{"SGCODIGO", Int, 0, "Código", Obrigatorio},
          {"GRCODIGO", Txt, 3, "Código do Grupo"},
          {"SGNUMERO", Txt, 20, "Número do SubGrupo"},
          {"SGATIVO", Txt, 1, "Ativo(S\\N)"},
          {"SGDESCRICAO", Txt, 80, "Descrição"},
          {"DESCRICAO", Txt, 103, "", NaoGravado}}},
        {&TDmUG::QuCaractPadrao, nullptr, "AUGC11CAR", "car", {"Select car.* from augc11car car"},
         {"order by car.cartipo, car.cardescricao"}, {},
         std::vector<CampoDef>(camposCaracteristicas.begin(), camposCaracteristicas.begin() + 5)},
        {&TDmUG::quTmp, nullptr, "", "", {}, {}, {}, {}},
        {&TDmUG::quCidades, nullptr, "AUGC1601", "cid", selecaoCidades, restoCidades, {}, camposCidades},
        {&TDmUG::QuCidadesAux, nullptr, "AUGC1601", "cid", selecaoCidades, restoCidades, {},
         {{"CODIGO", Txt, 4, "", Obrigatorio}, {"NOME", Txt, 30, ""}, {"ESTADO", Txt, 2, ""}, {"RCID", Txt, 1, ""}}},
        {&TDmUG::quCep, nullptr, "", "", {}, {}, {}, {}},
        {&TDmUG::QuProdCBQ, &TDmUG::UsProdCBQ, "ACEC11CBQ", "cbq", {"Select cbq.*", "from ACEC11CBQ cbq"},
         {"order by cbq.cbqquantidade"}, {"CBQCODIGO"},
         {{"CBQCODIGO", Int, 0, "Código", Obrigatorio},
          {"PRCODIGO", Txt, 11, "Código Produto"},
          {"CBQEAN", Txt, 50, "Código de Barras (EAN)"},
          {"CBQQUANTIDADE", Dbl, 0, "Quantidade", 0, "#,##0.##"}}},
    };
    return d;
}

// Insert of the stored columns, modify located by the old key, delete by the old key, and refresh of one
// row by its key with the dataset's own select list.
void MontaAtualizacao(const DataSetDef& d, db::UpdateSQL& u)
{
    // For QuGrade this gives an insert into AUGC11GR of its own columns, "update AUGC11GR set ...
    // where GRCODIGO = :OLD_GRCODIGO", and a refresh ending in "where gr.GRCODIGO = :GRCODIGO". A
    // definition with an update object needs at least one key column, or the where would be empty.
    QStringList colunas, valores, atribuicoes, chaveAntiga, chaveAtual;
    for (const CampoDef& c : d.campos) {
        // A joined column such as TPDESCRICAO doesn't belong to the table of the statement, so the
        // database would refuse an insert that named it.
        if (c.opcoes & NaoGravado)
            continue;
        colunas << c.nome;
        valores << QString(":") + c.nome;
        atribuicoes << QString("%1 = :%1").arg(c.nome);
    }
    // The refresh statement may join other tables, so the key is qualified by the alias; ACRC50BX
    // has none and uses the bare name.
    const QString prefixo = *d.alias ? QString(d.alias) + "." : QString();
    for (const QString& k : d.chave) {
        // The OLD_ value is the key as it was read, so a row whose key was edited is still found.
        // ACRC50BX joins its four key columns with "and".
        chaveAntiga << QString("%1 = :OLD_%1").arg(k);
        chaveAtual << QString("%1%2 = :%2").arg(prefixo, k);
    }
    u.InsertSQL = {QString("insert into %1 (%2)").arg(d.tabela, colunas.join(", ")),
                   "values (" + valores.join(", ") + ")"};
    u.ModifySQL = {QString("update %1 set %2").arg(d.tabela, atribuicoes.join(", ")),
                   "where " + chaveAntiga.join(" and ")};
    u.DeleteSQL = {QString("delete from %1").arg(d.tabela), "where " + chaveAntiga.join(" and ")};
    // Leaving out the design conditions means a row just posted can be read back even if it no
    // longer meets them, with its joined columns brought up to date.
    u.RefreshSQL = d.selecao;
    u.RefreshSQL << "where " + chaveAtual.join(" and ");
}

void DefineCampos(const DataSetDef& d, db::Query& q)
{
    for (const CampoDef& c : d.campos) {
        // Adds without looking for an existing field, so this must run once per query.
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.opcoes & Obrigatorio;
        f.Visible = !(c.opcoes & Oculto);
        f.DisplayFormat = c.formato;
    }
}

// ---------------------------------------------------------------- the handler family
struct Familia {
    db::Query TDmUG::*query;
    const char* tabela;
    const char* textoExclusao;    // kept at BeforeDelete ({FIELD} = the field's text)
    const char* acaoExclusao;     // + the kept text
    const char* acaoGravacao;     // AfterPost action, remark and key
    const char* observacao;
    const char* chave;
    const char* colunaChave;      // drawn by CodigoCadastralDisponivel with its condition
    const char* condicaoChave;
    // A function rather than a ready object: LigarFamilia calls it when the module is created, so
    // each module gets its own rules and nothing depends on the order of static initialisation
    // across files.
    dmug::Regras (*regras)();
};

// The names in braces must be fields of the entry's query, written in capitals. quReceberBX and
// quSaidaDocsRef are editable too but have no entry here; DataModuleCreate wires them through
// their own dmug routines.
const Familia familias[] = {
    {&TDmUG::QuTipoCaract, "AUGC11CT", "{TPCODIGO}/{TPDESCRICAO}", "Deletou Tipo Caracteristica ",
     "Alterou Tipo Caracteristica {TPCODIGO}", " NOME:{TPDESCRICAO}", "{TPCODIGO}", "TPCODIGO", " Where TPcodigo >0 ",
     dmug::RegrasTipoCaract},
    {&TDmUG::QuCaracteristicas, "AUGC11CAR", "{CARCODIGO}/{CARDESCRICAO}", "Deletou Categoria ",
     "Alterou Categoria {CARCODIGO}", " NOME:{CARDESCRICAO}", "{CARCODIGO}", "CARCODIGO", " Where carcodigo >0 ",
     dmug::RegrasCaracteristicas},
    {&TDmUG::quCaracXProd, "ACEC11CP", "{CPCODIGO}", "Deletou Ramificação ", "Alterou Ramificação {CPCODIGO}", "",
     "{CPCODIGO}", "CPCODIGO", " Where CPCODIGO >0 ", dmug::RegrasCaracXProd},
    {&TDmUG::QuGrade, "AUGC11GR", "{GRCODIGO}", "Deletou Grade ", "Alterou Grade {GRCODIGO}", "", "{GRCODIGO}",
     "GRCODIGO", " Where GRCODIGO >0 ", dmug::RegrasGrade},
    {&TDmUG::QuGradeItem, "AUGC11GRIT", "{GRITCODIGO}", "Deletou Item da Grade ",
     "Alterou Item da Grade {GRITCODIGO}", "", "{GRITCODIGO}", "GRITCODIGO", " Where GRITCODIGO >0 ",
     dmug::RegrasGradeItem},
    {&TDmUG::QuSubGrupo, "ACEC12SG", "{SGCODIGO}/{SGDESCRICAO}", "Deletou SubGrupo ", "Alterou SubGrupo {SGCODIGO}",
     " NOME:{SGDESCRICAO}", "{SGCODIGO}", "SGCODIGO", " Where SGCODIGO >0 ", dmug::RegrasSubGrupo},
    {&TDmUG::QuProdCBQ, "ACEC11CBQ", "{CBQCODIGO}/{CBQEAN}-{CBQQUANTIDADE}", "Deletou Cód. EAN ",
     "Alterou Cód. EAN {CBQEAN}", " Quant:{CBQQUANTIDADE}", "{CBQCODIGO}", "CBQCODIGO", " Where CBQCODIGO >0 ",
     dmug::RegrasProdCBQ},
};

// The queries whose opening fetches a few rows ahead.
db::Query TDmUG::*const avancamSete[] = {&TDmUG::QuSubGrupo, &TDmUG::QuCaractPadrao, &TDmUG::quCidades,
                                                &TDmUG::QuCidadesAux};

// The template's {FIELD} parts replaced by the fields' texts of the current row.
QString Preenche(const QString& modelo, db::DataSet& ds)
{
    // Matches capitals, digits and underscores between braces; other text is copied unchanged.
    // "{TPCODIGO}/{TPDESCRICAO}" on a row with 5 and "Cor" gives "5/Cor".
    static const QRegularExpression campo(QStringLiteral("\\{([A-Z_0-9]+)\\}"));
    QString r;
    int de = 0;
    for (auto it = campo.globalMatch(modelo); it.hasNext();) {
        const auto m = it.next();
        // Copies the plain text since the last match, then the field's text; de marks where the
        // next piece starts. The return adds what follows the last match, or the whole template if
        // there was none.
        r += modelo.mid(de, m.capturedStart() - de) + ds.FieldByName(m.captured(1)).AsString();
        de = int(m.capturedEnd());
    }
    return r + modelo.mid(de);
}

void CommitRetem()
{
    // Retaining keeps the transaction context and its open cursors, so the datasets stay open
    // after a post or a delete. The test avoids committing a transaction that isn't active.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

void Roda(const dmug::Regra& r, TDmUG& m, db::DataSet& ds)
{
    // Rules are optional; an unset one is skipped, where calling it would fail.
    if (r)
        r(m, ds);
}

void LigarFamilia(TDmUG& m, const Familia& f)
{
    db::Query& q = m.*f.query;
    // Held by a shared pointer because the handlers below keep using the rules long after this
    // function has returned.
    auto regras = std::make_shared<dmug::Regras>(f.regras());
    const QString tabela = f.tabela;
    q.AfterScroll = [&m, regras](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
        Roda(regras->rolado, m, ds);
    };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    if (regras->fechado)
        q.AfterClose = [&m, regras](db::DataSet& ds) { regras->fechado(m, ds); };
    // ZerarFloatField runs before the rule, so it can't wipe out the starting values that the rule
    // gives the new row.
    q.OnNewRecord = [&m, regras](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        Roda(regras->novo, m, ds);
    };
    // The rule runs first: if it refuses by throwing, as Recusa does, the BEFOREPOST event is not
    // reported for a record that isn't going to be saved.
    q.BeforePost = [&m, regras](db::DataSet& ds) {
        Roda(regras->antesSalvar, m, ds);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    const QString texto = f.textoExclusao;
    // The text is taken now because AfterDelete no longer has the row. It is set after the rule,
    // since a rule that deletes rows of another family comes through this handler too and leaves
    // its own text in the shared sCodigoExcluido. A subgroup 12 named "Parafusos" is kept as
    // "12/Parafusos".
    q.BeforeDelete = [&m, regras, texto](db::DataSet& ds) {
        Roda(regras->antesExcluir, m, ds);
        sCodigoExcluido = Preenche(texto, ds);
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
    const QString acao = f.acaoGravacao, observacao = f.observacao, chave = f.chave;
    // The commit comes first, so an error in the event, the log or the last rule no longer undoes
    // the posted row. The log templates are filled from the row just posted, before the rule has a
    // chance to move the cursor.
    q.AfterPost = [&m, regras, tabela, acao, observacao, chave](db::DataSet& ds) {
        CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERPOST");
        dmGlobal->GravaLogComChave(IbUserName, Preenche(acao, ds), Preenche(observacao, ds), tabela,
                                   QDate::currentDate(), QTime::currentTime(), Preenche(chave, ds));
        Roda(regras->salvoDepois, m, ds);
    };
    const QString acaoExclusao = f.acaoExclusao;
    // Two rules surround the log entry: excluidoAntesLog for work that must come before it,
    // excluidoDepois for the rest. Both run after the commit, so neither can prevent the deletion.
    q.AfterDelete = [&m, regras, tabela, acaoExclusao](db::DataSet& ds) {
        CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERDELETE");
        Roda(regras->excluidoAntesLog, m, ds);
        dmGlobal->GravaLog(IbUserName, acaoExclusao + sCodigoExcluido, "", tabela, QDate::currentDate(),
                           QTime::currentTime());
        Roda(regras->excluidoDepois, m, ds);
    };
}

void LigarTraces(TDmUG& m)
{
    for (const DataSetDef& d : Definicoes()) {
        db::Query& q = m.*d.query;
        // Logged before the open, so a statement that the database refuses is already in the log
        // with its parameters.
        q.BeforeOpen = [](db::DataSet& ds) {
            const QString tag = "[" + ds.Name + "Open]";
            Log(tag, "***INICIO");
            if (auto* query = dynamic_cast<db::Query*>(&ds))
                Log(tag, GetSQLtextComParametros(*query));
        };
        bool avanca = false;
        for (auto membro : avancamSete)
            avanca = avanca || membro == d.query;
        q.AfterOpen = [avanca](db::DataSet& ds) {
            Log("[" + ds.Name + "Open]", "***FIM");
            if (avanca) {
                // Goes seven rows forward and back to the first, so the rows are fetched ahead and
                // the user still starts at the top.
                ds.MoveBy(7);
                ds.First();
            }
        };
    }
}

// Runs during static initialisation and registers the factory that builds this module. nomeParte
// is defined higher up in the same file, which guarantees that it is ready by then.
const bool parteRegistrada = [] {
    RegistrarParteDataModule(nomeParte, [](TdmGlobal& dm) { return std::make_unique<TDmUG>(dm); });
    return true;
}();

// Opens a query on a statement built line by line.
void AbreCom(db::Query& q, const QStringList& sql)
{
    // Closed first, because the statement of an open query shouldn't be changed. The new text
    // stays in the query: a later plain Open repeats this filter and not the design statement.
    q.Close();
    q.SQL = sql;
    q.Open();
}

} // namespace

// ---------------------------------------------------------------- the module
QList<QPair<int, QString>> TiposCaracteristica()
{
    QList<QPair<int, QString>> tipos;
    // Without a module the list comes back empty.
    if (!DmUG)
        return tipos;
    db::Query& q = DmUG->QuTipoCaract;
    // -1 lists all types, here by descending code. This reuses QuTipoCaract itself, so a window
    // showing that query sees it reordered and standing at the end.
    DmUG->AbreTipoCaracteristicas(-1, " tp.tpcodigo desc");
    for (q.First(); !q.Eof(); q.Next())
        tipos.append({q.FieldByName("TPCODIGO").AsInteger(), q.FieldByName("TPDESCRICAO").AsString()});
    return tipos;
}

// quCep starts without database or transaction, unlike the others, which work on the global
// module's. DbCep and TransCep form a connection of their own, handed out with quCep through
// BancoCEP.
TDmUG::TDmUG(TdmGlobal& dm)
    : QuCaracteristicas(&dm.Database1, &dm.IBTransaction1, "QuCaracteristicas"),
      quCaracXProd(&dm.Database1, &dm.IBTransaction1, "quCaracXProd"),
      QuTipoCaract(&dm.Database1, &dm.IBTransaction1, "QuTipoCaract"),
      quReceberBX(&dm.Database1, &dm.IBTransaction1, "quReceberBX"),
      quSaidaDocsRef(&dm.Database1, &dm.IBTransaction1, "quSaidaDocsRef"),
      quProdutosCaract(&dm.Database1, &dm.IBTransaction1, "quProdutosCaract"),
      QuGrade(&dm.Database1, &dm.IBTransaction1, "QuGrade"),
      QuGradeItem(&dm.Database1, &dm.IBTransaction1, "QuGradeItem"),
      QuSubGrupo(&dm.Database1, &dm.IBTransaction1, "QuSubGrupo"),
      QuCaractPadrao(&dm.Database1, &dm.IBTransaction1, "QuCaractPadrao"),
      quTmp(&dm.Database1, &dm.IBTransaction1, "quTmp"),
      quCidades(&dm.Database1, &dm.IBTransaction1, "quCidades"),
      QuCidadesAux(&dm.Database1, &dm.IBTransaction1, "QuCidadesAux"),
      DbCep("DbCep"),
      TransCep(&DbCep, "TransCep"),
      quCep(nullptr, nullptr, "quCep"),
      QuProdCBQ(&dm.Database1, &dm.IBTransaction1, "QuProdCBQ"),
      dm_(dm)
{
    (void)parteRegistrada;
    // The first instance takes the global pointer; a later one works on its own queries and
    // publishes nothing. The BancoCEP function returns addresses inside this object, so the
    // destructor has to clear it.
    if (!DmUG) {
        DmUG = this;
        ServicosParceiros().BancoCEP = [this] { return ConexaoCEP{&DbCep, &TransCep, &quCep}; };
    }
}

TDmUG::~TDmUG()
{
    // the rules of one dataset reach others: none may run while the module goes
    for (const DataSetDef& d : Definicoes()) {
        db::Query& q = this->*d.query;
        // The handlers hold references to this module, and closing a query during destruction
        // could still fire them.
        q.BeforeOpen = q.AfterOpen = q.BeforeClose = q.AfterClose = q.AfterScroll = nullptr;
        q.OnNewRecord = q.BeforePost = q.AfterPost = q.BeforeDelete = q.AfterDelete = q.AfterCancel = nullptr;
        // Field handlers are separate from the dataset's and need clearing too; rules are attached
        // to fields as well as to queries.
        for (int i = 0; i < q.FieldCount(); ++i)
            q.Fields(i).OnChange = nullptr;
    }
    dmug::DesligarProdutosCaract(*this);
    if (DmUG == this)
        dm_.RemoverDataSet(quProdutosCaract);
    // An exception leaving a destructor ends the program, so a failure to close the postal code
    // connection is swallowed.
    try {
        if (DbCep.Connected())
            DbCep.Close();
    } catch (...) {
    }
    // Each of these functions captured this object; left in place, the search windows would call
    // into freed memory. The comparison has to come before DmUG is cleared, which is why
    // quProdutosCaract is removed further up under the same test.
    if (DmUG == this) {
        DmUG = nullptr;
        ServicosParceiros().BancoCEP = nullptr;
        ServicosPesquisa().AbreTipoCaracteristicas = nullptr;
        ServicosPesquisa().AbreCaracteristicas = nullptr;
        ServicosPesquisa().AbreCBQ = nullptr;
        ServicosPesquisa().AbreSaidaDocsRef = nullptr;
        dm_.RemoverDataSet(quSaidaDocsRef);
        dm_.RemoverDataSet(QuTipoCaract);
        dm_.RemoverDataSet(QuCaracteristicas);
        dm_.RemoverDataSet(QuProdCBQ);
        // The search side was given plain pointers to these four queries in DataModuleCreate, so
        // it has to let go of them before they are destroyed.
        for (const db::DataSet* ds : {&quSaidaDocsRef, &QuTipoCaract, &QuCaracteristicas, &QuProdCBQ})
            DataSetsPesquisa().Solta(*ds);
    }
}

// The order matters: statements and fields first, then the traces and families, then the dmug
// routines, which can count on the fields being there. An event holds one handler, so whatever a
// later step assigns to the same event replaces the earlier one.
void TDmUG::DataModuleCreate(TdmGlobal&)
{
    for (const DataSetDef& d : Definicoes()) {
        db::Query& q = this->*d.query;
        q.SQL = d.selecao + d.resto;
        DefineCampos(d, q);
        // A definition with no update object leaves the query read-only, as with quCidades.
        if (d.atualizacao) {
            MontaAtualizacao(d, this->*d.atualizacao);
            q.UpdateObject = &(this->*d.atualizacao);
        }
    }
    LigarTraces(*this);
    for (const Familia& f : familias)
        LigarFamilia(*this, f);
    dmug::LigarCamposCaracteristicas(*this);
    dmug::LigarCamposGrades(*this);
    dmug::LigarSaidaDocsRef(*this);
    dmug::LigarReceberBX(*this);
    dmug::LigarProdutosCaract(*this);

    // A second instance must not register its queries under names that the first already uses, nor
    // redirect the search services to itself.
    if (DmUG == this) {
        // the characteristic registers of the grid window
        dm_.RegistrarDataSet(QuTipoCaract);
        dm_.RegistrarDataSet(QuCaracteristicas);
        dm_.RegistrarDataSet(QuProdCBQ);
        ServicosPesquisa().AbreCBQ = [this](const QString& produto) { AbreCBQ(produto); };
        dm_.RegistrarDataSet(quSaidaDocsRef);
        ServicosPesquisa().AbreSaidaDocsRef = [this] { AbreSaidaDocsRef(); };
        DataSetsPesquisa().QuTipoCaract = &QuTipoCaract;
        DataSetsPesquisa().QuCaracteristicas = &QuCaracteristicas;
        DataSetsPesquisa().quSaidaDocsRef = &quSaidaDocsRef;
        DataSetsPesquisa().QuProdCBQ = &QuProdCBQ;
        // The optional arguments are passed on as they come, so the search side follows the same
        // conventions: -1 for no filter and a blank order for the default one.
        ServicosPesquisa().AbreTipoCaracteristicas = [this](int tipo, const QString& ordem) {
            AbreTipoCaracteristicas(tipo, ordem);
        };
        ServicosPesquisa().AbreCaracteristicas = [this](int codigo, int tipo, const QString& condicao) {
            AbreCaracteristicas(codigo, tipo, condicao);
        };
    }
    if (DmUG == this)
        dm_.RegistrarDataSet(quProdutosCaract);   // the product mirror, by name

    // The postal code database is only configured here, not connected; this file never opens it,
    // and the destructor closes it if something else did.
    DbCep.SQLDialect = 1;
    DbCep.DefaultTransaction = &TransCep;
    // With nowait a lock conflict fails at once instead of blocking the screen; rec_version reads
    // the last committed version of a row that another user is changing.
    TransCep.Params = QStringList{"read_committed", "rec_version", "nowait"};
    TransCep.DefaultDatabase = &DbCep;
}

// Gives a fragment that begins with "and", in the form the condicao argument of the characteristic
// routines needs. For grid 7 it ends in "ii.GRCODIGO=7)". Inactive items count here, whereas
// AbreItemGrade can leave them out.
QString TDmUG::CondicaoPadraoDaGrade(int grade)
{
    return " and  carcodigo in (select carcodigo from AUGC11GRIT ii where ii.GRCODIGO=" + QString::number(grade) + ")";
}

// ---------------------------------------------------------------- open routines
void TDmUG::AbreTipoCaracteristicas(int tipo, const QString& ordem)
{
    TraceScope t("[TDmUG.AbreTipoCaracteristicas]");
    QStringList sql{" Select tp.* ", " from augc11ct tp ", " Where 1=1 "};
    // Zero is a valid code for the filter; a negative number means no filter. The "1=1" above lets
    // every condition begin with "and".
    if (tipo >= 0)
        sql << " and tp.tpcodigo =" + QString::number(tipo);
    // ordem is the column list alone, without the words "order by", and is joined into the text as
    // it stands.
    sql << (ordem.trimmed().isEmpty() ? QString(" order by tp.tpordem,tp.tpdescricao") : " order by " + ordem);
    AbreCom(QuTipoCaract, sql);
}

namespace {

// Shared by the two characteristic queries. The join supplies the type's ordering columns, and
// being an inner join it leaves out characteristics whose type doesn't exist, which the design
// statement would list.
QStringList SqlCaracteristicas(int codigo, int tipo, const QString& condicao, const QString& ordem)
{
    QStringList sql{" Select car.* ", " from augc11car car ", " join augc11ct tp on tp.tpcodigo=car.tpcodigo ",
                    " Where 1=1 "};
    if (codigo >= 0)
        sql << " and car.carcodigo =" + QString::number(codigo);
    if (tipo >= 0)
        sql << " and car.tpcodigo =" + QString::number(tipo);
    // condicao follows the filters, so it must be empty or begin with "and"; ordem brings its own
    // "order by".
    sql << condicao << ordem;
    return sql;
}

} // namespace

void TDmUG::AbreCaracteristicas(int codigo, int tipo, const QString& condicao)
{
    TraceScope t("[TDmUG.AbreCaracteristicas]");
    AbreCom(QuCaracteristicas, SqlCaracteristicas(codigo, tipo, condicao,
                                                  " order by tp.tpordem,tp.tpdescricao,car.carordem,car.cardescricao"));
}

// Works on QuCaractPadrao, so a list of defaults can be open beside QuCaracteristicas without
// disturbing its position. Within a type it sorts by description and ignores carordem.
void TDmUG::AbreCaracteristicasPadrao(int codigo, int tipo, const QString& condicao)
{
    TraceScope t("[TDmUG.AbreCaracteristicasPadrao]");
    AbreCom(QuCaractPadrao,
            SqlCaracteristicas(codigo, tipo, condicao, " order by tp.tpordem,tp.tpdescricao,car.cardescricao"));
}

void TDmUG::AbreCaractXProd(const QString& produto)
{
    TraceScope t("[TDmUG.AbreCaractXProd]");
    QStringList sql{" Select cp.*, car.cardescricao ", " from acec11cp cp ",
                    " join augc11car car on car.carcodigo=cp.carcodigo ", " Where 1=1 "};
    // An empty product code means no filter, so the branches of all products are opened.
    if (!produto.isEmpty())
        sql << " and cp.prcodigo =" + StrToSQL(produto);
    sql << " order by cp.cpnivel";
    AbreCom(quCaracXProd, sql);
}

void TDmUG::AbreGrade(int codigo, int tipo)
{
    TraceScope t("[TDmUG.AbreGrade]");
    QStringList sql{" select gr.*, ct.tpdescricao ", " from AUGC11GR gr ", " join augc11ct ct on (ct.tpcodigo=gr.tpcodigo) ",
                    " Where 1=1 "};
    // The two filters are independent and add up: (-1, 3) lists the grids of type 3, and (-1, -1)
    // lists them all.
    if (codigo >= 0)
        sql << " and gr.grcodigo =" + QString::number(codigo);
    if (tipo >= 0)
        sql << " and gr.tpcodigo =" + QString::number(tipo);
    sql << " order by gr.grsigla, gr.grdescricao ";
    AbreCom(QuGrade, sql);
}

void TDmUG::AbreItemGrade(int grade)
{
    TraceScope t("[TDmUG.AbreItemGrade]");
    QStringList sql{" select grit.*, car.cardescricao, car.carnumero ", " from AUGC11GRIT grit ",
                    " join AUGC11CAR car on (car.carcodigo=grit.carcodigo) ", " Where 1=1 "};
    if (grade >= 0)
        sql << " and grit.grcodigo =" + QString::number(grade);
    // The query's Tag works as a switch: at 0 the inactive items are hidden, otherwise they
    // appear. It is read here, so it must be set before the call. A null GRITATIVO counts as
    // active.
    if (QuGradeItem.Tag == 0)
        sql << " and coalesce(grit.GRITATIVO,'S') <>'N'";
    sql << " order by grit.gritordem, car.cardescricao ";
    AbreCom(QuGradeItem, sql);
}

// The group filter is always applied; there is no value that lists all groups, unlike the product
// filter in AbreCaractXProd. In SQL a null number or description makes the joined Descricao null
// too.
void TDmUG::AbreSubGrupo(const QString& grupo)
{
    TraceScope t("[TDmUG.AbreSubGrupo]");
    AbreCom(QuSubGrupo, {" Select sg.*, ", " sg.SGNUMERO||' - '||sg.SGDESCRICAO as Descricao ", " from ACEC12SG sg ",
                         " Where 1=1 ", " and sg.grcodigo =" + StrToSQL(grupo), " order by sg.sgnumero, sg.sgdescricao "});
}

void TDmUG::AbreSaidaDocsRef()
{
    // Keeps the design statement and just fills its parameters from the current row of quMov, so
    // it has to be called again whenever that row changes.
    db::Query& q = quSaidaDocsRef;
    q.Close();
    q.ParamByName("documento").SetAsString(dmug::ValorGlobal("quMov", "DOCUMENTO"));
    const db::DataSet* mov = dmug::DataSetGlobal("quMov");
    // The date is passed as a date value rather than text, so no date format comes into play. With
    // no current document the parameter is cleared, and since "=" is never true for null, the
    // query opens without rows.
    if (mov && mov->Active() && !mov->IsEmpty() && !mov->FieldByName("DATA").IsNull())
        q.ParamByName("data").SetAsDateTime(mov->FieldByName("DATA").AsDateTime());
    else
        q.ParamByName("data").Clear();
    q.ParamByName("local").SetAsString(dmug::ValorGlobal("quMov", "LOCAL_DOC"));
    q.ParamByName("operacao").SetAsString(dmug::ValorGlobal("quMov", "OPERACAO_DOC"));
    q.ParamByName("serie").SetAsString(dmug::ValorGlobal("quMov", "SERIE_DOC"));
    q.ParamByName("codcli").SetAsString(dmug::ValorGlobal("quMov", "COD_CLI"));
    q.Open();
}

void TDmUG::AbreCBQ(const QString& produto)
{
    TraceScope t("[AbreCBQ]");
    // Unlike the other open routines, this one turns a failure into a notice and returns normally,
    // so the caller can't assume the query is open. A deliberate abort shows no notice.
    try {
        QStringList sql{" Select cbq.* ", " from ACEC11CBQ cbq ", " where 1=1 "};
        if (!produto.isEmpty())
            sql << "and cbq.prcodigo=" + StrToSQL(produto);
        sql << "order by cbq.cbqquantidade";
        AbreCom(QuProdCBQ, sql);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("AbreCBQ", e);
        if (!OperacaoAbortada(e))
            dm_.MostraAviso("Falha ao abrir dados do Código de barras X Quantidades\r" + TratarExcecao(e));
    }
}

// Both queries run the same statement but keep separate cursors, so two city lists can stand on
// different rows. Closing first makes them read the table again.
void TDmUG::CarregaCidadeCombo()
{
    TraceScope t("[tdmGlobal.CarregaCidade]");
    quCidades.Close();
    quCidades.Open();
    QuCidadesAux.Close();
    QuCidadesAux.Open();
}

// ---------------------------------------------------------------- helpers of the rules
namespace dmug {

// Never returns. The message is shown here, and the silent exception then cancels the post or
// delete whose handler ran the rule.
void Recusa(const QString& mensagem)
{
    dmGlobal->MostraAviso(mensagem, true);
    throw db::EAbort();
}

// A field holding just spaces counts as empty; a numeric 0 doesn't, because its text is "0".
bool Vazio(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
QString Texto(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString(); }
QString Numero(db::DataSet& ds, const char* campo) { return QString::number(ds.FieldByName(campo).AsInteger()); }
bool Inserindo(db::DataSet& ds) { return ds.State() == db::DataSetState::dsInsert; }

// Returns 0 when the answer isn't a number or doesn't fit an int, which is possible because the
// limit passed is larger than 2147483647. Callers must take 0 as "no code found".
int ProximoCodigo(const QString& coluna, const QString& tabela, const QString& condicao)
{
    bool ok = false;
    const int codigo = dmGlobal->CodigoCadastralDisponivel(coluna, tabela, "0", 99999999999LL, condicao).toInt(&ok);
    return ok ? codigo : 0;
}

QString ProximoNumeroTexto(const QString& coluna, const QString& tabela, const QString& colunaDono,
                           const QString& dono)
{
    // A failure gives an empty text, so the number can be left for the user to fill in; an abort
    // is passed on.
    try {
        return QString::number(dmGlobal->MaximoDado(coluna, tabela, colunaDono, dono) + 1);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

QString ProximoNumeroDigitos(const QString& coluna, const QString& tabela, const QString& colunaDono,
                             const QString& dono)
{
    // the greatest of the numbers, not of the texts: "7" sorts after "12", and a repeated number would give
    // two characteristics one intermediate product
    try {
        // A query of its own, so looking for the number doesn't move a dataset that some window is
        // showing. The table and column names are joined into the text and must be fixed names;
        // the owner's value is bound.
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProximoNumeroTexto");
        q.SetSQLText("select " + coluna + " from " + tabela + " where " + colunaDono + " = :DONO");
        q.ParamByName("DONO").SetAsString(dono);
        q.Open();
        qint64 maior = 0;
        // Eighteen digits always fit a qint64, with room for the 1 added below. Texts with
        // letters, signs or more digits are left out of the search.
        static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{1,18}$"));
        for (; !q.Eof(); q.Next()) {
            const QString v = q.Fields(0).AsString().trimmed();
            if (soDigitos.match(v).hasMatch())
                maior = std::max(maior, v.toLongLong());
        }
        // The values "7", "12" and "A3" give "13", and an owner with no numbers gives "1". Leading
        // zeros are lost: "007" alone leads to "8".
        return QString::number(maior + 1);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Empty instead of "1", so a failed search can't be mistaken for an owner that has no
        // numbers yet.
        return {};
    }
}

bool ValorMudou(const db::Field& f)
{
    const QVariant antigo = f.OldValue(), atual = f.Value();
    // Two nulls are equal, and null against a value is a change, even against an empty text. This
    // has to be settled first, because as text a null would look the same as an empty value.
    if (db::IsNullValue(antigo) || db::IsNullValue(atual))
        return db::IsNullValue(antigo) != db::IsNullValue(atual);
    // Compared as text, so the same value held in two types, such as the integer 10 and the float
    // 10.0, isn't taken as a change.
    return antigo.toString() != atual.toString();
}

db::DataSet* DataSetGlobal(const QString& nome) { return dmGlobal ? dmGlobal->DataSetPorNome(nome) : nullptr; }

// Returns an empty text when the dataset isn't there, is closed or has no rows, or when the field
// doesn't exist. Rules can therefore ask at any moment, but can't tell these cases from a field
// that is really empty.
QString ValorGlobal(const QString& dataset, const QString& campo)
{
    db::DataSet* ds = DataSetGlobal(dataset);
    if (!ds || !ds->Active() || ds->IsEmpty())
        return {};
    db::Field* f = ds->FindField(campo);
    return f ? f->AsString() : QString();
}

} // namespace dmug
