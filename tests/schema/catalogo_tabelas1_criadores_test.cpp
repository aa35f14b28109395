// The table creators of registers, fiscal, e-commerce, finance, vehicles, purchasing, counts and auxiliary
// tables on an empty base, in both dialects: idempotent, complete, with the layouts they give.
#include "schema/base/Base.h"
#include "catalogo_tabelas1_apoio.h"
#include "schema/catalogue/assistencia.h"
#include "schema/catalogue/fiscal_livros.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/fiscal_documentos.h"
#include <map>
#include <string>
#include <utility>
#include <QSet>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Starts from the base schema alone, for tests that run the creators themselves.
class CatalogoTabelas1 : public BaseVazia {};
// Starts with the creators already run, for tests that just read the resulting catalogue.
class CatalogoCriado1 : public BaseComTabelas1 {};

// Compares the catalogue after one run with the catalogue after three. The second run uses a new
// schema object and the third repeats on that same object, so a creator that trusts what it
// remembered and one that looks again are both covered.
TEST_P(CatalogoTabelas1, DuasVezesDeixamOMesmoCatalogoQueUma)
{
    const QStringList antes = Tudo();
    CriarTodasTabelas1(e());
    const QStringList uma = Tudo();
    // Without this check, creators that did nothing would also pass the comparison below.
    EXPECT_NE(uma, antes);
    CriarTodasTabelas1(Novo());      // a new snapshot, as the next connection takes
    CriarTodasTabelas1(e());         // and again on the same snapshot
    const QStringList tres = Tudo();
    QStringList faltam, sobram;
    // The sets give the difference in both directions, so a failure prints the lines lost and the
    // lines gained instead of two whole catalogues.
    const QSet<QString> emUma(uma.begin(), uma.end()), emTres(tres.begin(), tres.end());
    for (const auto& l : uma)
        if (!emTres.contains(l))
            faltam << l;
    for (const auto& l : tres)
        if (!emUma.contains(l))
            sobram << l;
    EXPECT_TRUE(faltam.isEmpty() && sobram.isEmpty())
        << "faltam:\n" << faltam.join('\n').toStdString() << "\nsobram:\n" << sobram.join('\n').toStdString();
    // A failed step can be logged while the catalogue still looks the same, so the log table must
    // be empty too. The filter text "rro" matches both "Erro" and "erro" in the trace.
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT"), 0) << rastro.filter("rro").join('\n').toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('\n').toStdString();
    // An empty column name asks for the table alone.
    for (const TableDef* t : TabelasCriadas1())
        EXPECT_TRUE(e().VerificaExistenciaTabelaCampo(t->name, {})) << t->name;
}

// Column counts of every table as the layouts give them; a column dropped from a definition, or one the
// server did not take, shows here.
TEST_P(CatalogoCriado1, ListagemDasTabelasConfereComOsLayouts)
{
    // Written out by hand as a second source, so changing a definition without changing the number
    // here fails the test. The map sorts by name, so the grouping of the entries has no effect on
    // the comparison.
    static const std::map<QString, int> esperado{
        {"AATC05ACDT", 5}, {"AATC01AS", 13}, {"AATC03AECL", 4}, {"AATC01AQ", 11}, {"AATC01AAIT", 7},
        {"AATC01AAAD", 6}, {"AUGC20EVGR", 3}, {"AATC01AOAD", 7}, {"AATC07AIENT", 6},
        {"AUGC55CF", 3}, {"AUGC50NS", 11}, {"ACEC17PN", 3}, {"ACEC11PRAP", 7}, {"AUGC05LB", 3}, {"ACEC11PRPR", 6},
        {"AUGC72ID", 4}, {"ACEC11PX", 5}, {"ACEC11PRFO", 4}, {"ACEC11LP", 6}, {"ACEC11LPIT", 3}, {"AUGC73LM", 2},
        {"ACEC11DC", 3}, {"ACEC11DCIT", 4}, {"ACEC11DCMA", 6}, {"ACEC11CK", 4}, {"ACEC11PF", 4},
        {"AFVC10ORCT", 2}, {"AFVC09OU", 3}, {"ALFM22ED", 22}, {"ALFM40IC", 14}, {"AFVC10OR", 4}, {"AFVC10ORIT", 4},
        {"EAIE", 4}, {"ALFM20NF", 37}, {"ALFM20IT", 39}, {"ALFM20CFNF", 41}, {"ALFM20CFIT", 47}, {"ALFM20CF", 57},
        {"AUGC80SPSLTR", 17}, {"ACEC16NCNT", 8},
        {"AUGC16RCIP", 2}, {"AUGC16RCIM", 3}, {"AUGC16RCIE", 3}, {"ACEM14NE", 13}, {"ACEM14RZ", 20},
        {"ACEM14RZTM", 12}, {"ACEM14RZTMIT", 5}, {"ACEM14MECO", 8}, {"ACEM14VL", 11}, {"ACEM14MEME", 13},
        {"EMBALAGENS", 8}, {"AUGC0901TV", 6}, {"AUGC80ECIC", 5}, {"AUGC80ECVS", 65}, {"AUGC80ECEA", 3},
        {"AUGC80ECCF", 5},
        {"AGPC76MOIT", 6}, {"ACRC54OV", 11}, {"ACBM30LA", 10}, {"ACBC16HC", 3}, {"ACBM19LCRE", 3},
        {"AFVT01TVDF", 3}, {"ACRC50CREN", 9},
        {"ACOC80OCFL", 5}, {"ACOC8001SO", 44}, {"ACOC80ITSO", 53}, {"ACOC8001CO", 24}, {"ACOC80COIT", 23},
        {"AUGC05VD", 3}, {"AVEC85ITDS", 8}, {"AUGC05FORO", 6}, {"AUGC03CLLC", 3}, {"AUGC74AM", 2},
        {"AVEC85AMVE", 4},
        {"AUGC23EN", 6}, {"AUGC23ENIT", 3}, {"AUGC24ER", 2}, {"AUGC24CO", 2}, {"AUGC24OP", 2}, {"AUGC24OV", 3},
        {"AUGC24MO", 3}, {"AUGC24DV", 10}, {"ARRAS", 11}, {"AUTORIZACAO", 7}, {"PROCURACAOVEICULO", 5},
        {"RECIBOVEICULO", 6}, {"AUGC24PT", 4}, {"AUGC24NG", 12}, {"AUGC20COMI", 7}, {"CUSTOSFIXOS", 17},
        {"AUGC24EVRE", 4},
        {"ACEM16CT", 3}, {"ACEM16CTIT", 6}, {"ACEM16CTDT", 5},
        {"EALOGPARAMS", 8}, {"AUGC02HL", 3}, {"AUGC01USER", 3},
    };
    // the listing, generated from the definitions and read back from the database
    QStringList listagem;
    // Filled from the definitions, in the same map type as the expected counts, so one comparison
    // finds a wrong number, a missing table and an extra one.
    std::map<QString, int> definidas;
    for (const TableDef* t : TabelasCriadas1()) {
        // Counts what the server holds, which can differ from the definition when a column was
        // refused.
        const int noBanco = Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'")
                                        .arg(t->name));
        definidas[t->name] = int(t->columns.size());
        listagem << QString("%1 %2 %3").arg(t->name, -18).arg(t->columns.size()).arg(noBanco);
        // a table the base already creates in its later layout is left as the base made it
        const TableDef* base = schema::base::Tabela(t->name);
        // Where the base has its own layout of the table, that layout sets the number expected in
        // the database. The hand-written counts are still compared with the catalogue definition,
        // so the two figures may differ for such a table.
        EXPECT_EQ(noBanco, int((base ? base : t)->columns.size())) << t->name;
    }
    // Stores the listing in the test report, so it can be read there even when the test passes.
    RecordProperty("listagem", listagem.join("; ").toStdString());
    EXPECT_EQ(definidas, esperado) << listagem.join('\n').toStdString();
}

// What the columns carry: dialect pieces, defaults, domains, collations, and the widened secret columns.
TEST_P(CatalogoCriado1, TiposEPadroesDasColunas)
{
    // Returns the default text stored on the column itself; a default that comes from a domain
    // does not show here.
    auto padrao = [&](const char* t, const char* c) {
        return Valor(QString("select rdb$default_source from rdb$relation_fields where rdb$relation_name = '%1'"
                             " and rdb$field_name = '%2'").arg(t, c));
    };
    // Dialect 1 reads double quotes as a string, so "now" works there as a date literal. In
    // dialect 3 double quotes mark an identifier, hence CURRENT_TIMESTAMP.
    const QString agora = Dialeto() == 3 ? "DEFAULT CURRENT_TIMESTAMP" : "DEFAULT \"now\"";
    // The first entry spells out std::pair so that the other braced entries take its type.
    for (auto [t, c] : {std::pair{"AATC01AQ", "AQDATA"}, {"AGPC76MOIT", "MOITDATA"}, {"AGPC76MOIT", "MOITHORA"},
                        {"ACRC54OV", "OVDATA"}, {"AATC07AIENT", "AIENTDATAENTREGUE"}})
        EXPECT_EQ(padrao(t, c), agora) << t << "." << c;
    EXPECT_EQ(padrao("AATC01AS", "ASRESERVA"), "DEFAULT 'S'");
    EXPECT_EQ(padrao("ACRC54OV", "OVID"), "DEFAULT 'R'");
    EXPECT_EQ(padrao("ALFM20CF", "FMCFLCSEQUENCIA"), "DEFAULT 0");
    // Gives "type:length:domain". The domain part stays empty when its name starts with RDB$, the
    // prefix the server uses for the domains it makes for plain column types.
    auto tipo = [&](const char* t, const char* c) {
        return Valor(QString("select f.rdb$field_type || ':' || coalesce(f.rdb$character_length, 0) || ':' ||"
                             " case when rf.rdb$field_source starting with 'RDB$' then '' else rf.rdb$field_source end"
                             " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                             " where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'").arg(t, c));
    };
    // dates: DATE of dialect 1 and TIMESTAMP of dialect 3 are both type 35 on the server
    EXPECT_EQ(tipo("ALFM20CF", "FMCFDATA_MOV_ENT"), "35:0:");
    EXPECT_EQ(tipo("ACOC8001SO", "DATA_RECEBIMENTO"), "37:10:");
    // Reads as type 37 (VARCHAR), 11 characters, declared through the domain DOCODIGOPRODUTO.
    EXPECT_EQ(tipo("ACEC11LPIT", "PRCODIGO"), "37:11:DOCODIGOPRODUTO");
    // section(':', 2) keeps the third part, so just the domain is compared and the type and length
    // are left open.
    EXPECT_EQ(tipo("ACBC16HC", "HCTIPO").section(':', 2), "DOTIPOLANCAMENTO");
    EXPECT_EQ(tipo("AUGC50NS", "NSNUMERO"), "37:50:");
    EXPECT_EQ(tipo("AUGC80ECEA", "EASENHACORREIOS"), "37:180:");
    EXPECT_EQ(tipo("AATC01AS", "ASSENHA"), "37:100:");
    EXPECT_NE(Valor("select rdb$collation_id from rdb$relation_fields where rdb$relation_name = 'EALOGPARAMS'"
                    " and rdb$field_name = 'LPCAMPO'"), "");
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'AUGC01USER'"
                    " and rdb$field_name = 'USERLIBERADESCONTO'").toStdString(),
              "Libera Desconto(S N)");    // the description operation turns "/" into a blank
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'ACEM14MEME'"),
              "Medidas do Item do Documento");
    // keys named as the layouts give them
    auto chave = [&](const char* t) {
        return Valor(QString("select rdb$constraint_name from rdb$relation_constraints where rdb$relation_name = '%1'"
                             " and rdb$constraint_type = 'PRIMARY KEY'").arg(t));
    };
    // The expected names are written out because they do not follow from the table name:
    // ACOC80OCFL has the key PK_ACOC80POCFL.
    EXPECT_EQ(chave("ACOC80OCFL"), "PK_ACOC80POCFL");
    EXPECT_EQ(chave("ACOC80COIT"), "PK_ACOC80ITCO");
    EXPECT_EQ(chave("AUGC24NG"), "PK_AUGC24NG");
    // A primary key declared without a name gets one from the server, INTEG_ and a number, so only
    // the prefix can be compared.
    EXPECT_TRUE(chave("AUGC80ECVS").startsWith("INTEG_")) << chave("AUGC80ECVS").toStdString();
    // grants as each table gives them
    auto concessoes = [&](const char* t) {
        db::Transaction tr(bancoPtr);
        tr.StartTransaction();
        db::Query q(bancoPtr, &tr);
        // AND binds before OR: the first half takes every grantee except SYSDBA, the second takes
        // SYSDBA only when someone else made the grant. The owner's own privileges are left out
        // that way. There is one row per privilege, so distinct reduces them to names, and the
        // order keeps the joined text stable.
        q.SetSQLText(QString("select distinct trim(rdb$user) from rdb$user_privileges where rdb$relation_name = '%1'"
                             " and rdb$user <> 'SYSDBA' or (rdb$relation_name = '%1' and rdb$grantor <> rdb$user"
                             " and rdb$user = 'SYSDBA') order by 1").arg(t));
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next())
            r << q.Fields(0).AsString();
        q.Close();
        tr.Commit();
        return r.join(',');
    };
    EXPECT_EQ(concessoes("AATC01AS"), "PUBLIC");
    EXPECT_EQ(concessoes("AUGC23EN"), "PUBLIC,SYSTEMUSER");
    EXPECT_EQ(concessoes("CUSTOSFIXOS"), "PUBLIC,SYSTEMUSER");
    EXPECT_EQ(concessoes("ACOC8001CO"), "PUBLIC,SYSTEMUSER");
    EXPECT_EQ(concessoes("ACBC16HC"), "PUBLIC,SYSTEMUSER");
    EXPECT_EQ(concessoes("ACOC80ITSO"), "SYSTEMUSER");
    // An empty result means that no grant was made beyond the owner's own privileges.
    EXPECT_EQ(concessoes("ACEC11LP"), "");
    // the base tables got the electronic-invoice columns
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("AUGC0501", "FOENDCOMPLEMENTO"));
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("EA", "UGENDNUMERO"));
    EXPECT_TRUE(e().ExisteGenerator("GEN_NFELOTE"));
}

TEST_P(CatalogoTabelas1, UsuarioComumNaoCriaAsTabelasDoMestre)
{
    // Only the name in the context changes; the connection stays as it was. The tables are
    // therefore held back by the creators' own check of the name and not by a refusal of the
    // server.
    e().Ctx().IbUserName = "VENDEDOR";
    CriarTodasTabelas1(e());
    for (const char* t : {"AATC03AECL", "AATC01AQ", "ACEC11PX", "ACEC11PRFO", "AFVC10OR", "AFVC10ORIT"})
        EXPECT_FALSE(e().VerificaExistenciaTabelaCampo(t, {})) << t;
    // Shows that the run still made a table open to other users, so the absences above do not come
    // from a run that did nothing.
    EXPECT_TRUE(e().VerificaExistenciaTabelaCampo("AATC01AS", {}));
}

// Both rows ask for the code 500 and are stored as 1 and 2, so a supplied code is replaced by the
// generator's next value.
TEST_P(CatalogoTabelas1, CodigoDaDescricaoPadraoVemSempreDoGerador)
{
    CriarTabelaACEC11DC(e());
    Executar("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO) values (500, 'P1')");
    Executar("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO) values (500, 'P2')");
    EXPECT_EQ(Valor("select list(DCITCODIGO) from (select DCITCODIGO from ACEC11DCIT order by DCITCODIGO)"), "1,2");
    Executar("insert into ACEC11DCMA (PRCODIGO) values ('P1')");
    // This table counts on its own: with a generator shared with ACEC11DCIT, which has used 1 and
    // 2, the value would be 3.
    EXPECT_EQ(Inteiro("select DCMACODIGO from ACEC11DCMA"), 1);
}

// The creator sets the generator to the highest stored number plus one. An empty table gives 0 + 1
// = 1, and a row numbered 57 gives 58. Calling gen_id with a step of 0 reads the value without
// advancing it.
TEST_P(CatalogoTabelas1, GeradorDeEventosDaNFeSegueOMaiorNumero)
{
    CriarTabelaNFE(e());
    CriarGeneratorANSEQUENCIANFE(e());
    EXPECT_EQ(Inteiro("select gen_id(GEN_NESEQUENCIA, 0) from rdb$database"), 1);
    Executar("insert into ACEM14NE (NESEQUENCIA, MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO)"
             " values (57, '1', '1', '01', '1', '1')");
    // Puts the generator above the stored numbers, so the 58 expected below proves that the
    // creator sets it back and does not keep the higher value.
    Executar("set generator GEN_NESEQUENCIA to 90");
    CriarGeneratorANSEQUENCIANFE(e());
    EXPECT_EQ(Inteiro("select gen_id(GEN_NESEQUENCIA, 0) from rdb$database"), 58);
}

// A national table the server refuses is reported with the server's own cause, and the next tables are still made.
TEST_P(CatalogoTabelas1, TabelaDaNFeRecusadaMostraACausaDoServidor)
{
    // Tables and procedures share one name space on the server, so this procedure makes it refuse
    // the table AUGC16RCIM.
    Executar("create procedure AUGC16RCIM as begin end");
    // A new schema object, so its view of the database includes the procedure just created; the
    // notices are then cleared to count only those of the creator.
    Novo();
    avisos.clear();
    CriarTabelaNFE(e());
    const QString prefixo =
        "Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados. Erro: ";
    // Has to stop the test on failure, since the next lines read the first notice.
    ASSERT_EQ(avisos.size(), 1) << avisos.join('\n').toStdString();
    ASSERT_TRUE(avisos[0].startsWith(prefixo)) << avisos[0].toStdString();
    const QString causa = avisos[0].mid(prefixo.size());
    EXPECT_FALSE(causa.trimmed().isEmpty());
    // The text after the prefix must be the server's message and not the general "falha ao criar"
    // wording.
    EXPECT_FALSE(causa.startsWith("falha ao criar")) << causa.toStdString();
    for (const char* t : {"AUGC16RCIP", "AUGC16RCIE", "ACEM14NE"})
        EXPECT_TRUE(e().VerificaExistenciaTabelaCampo(t, {})) << t;
}

// The first call makes the table and its grant, and the revoke takes the grant away. A PUBLIC row
// found at the end can only come from the second call, so the grant is also made when the table
// already exists.
TEST_P(CatalogoTabelas1, RetencaoEComandaConcedemACadaChamada)
{
    CriarTabelaRetencaoImpostos(e());
    Executar("revoke all on ALFM40IC from PUBLIC");
    CriarTabelaRetencaoImpostos(e());
    EXPECT_GT(Inteiro("select count(*) from rdb$user_privileges where rdb$relation_name = 'ALFM40IC'"
                      " and rdb$user = 'PUBLIC'"), 0);
}

// The parameter is the dialect, and the last argument turns it into the test name's ending, such
// as "dialeto3".
INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoCriado1, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });
INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoTabelas1, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

// The files register in no fixed order: the layout a new database gets may never depend on it.
TEST(RegistroBase, CadaTabelaComUmLayoutDeCadaTipo)
{
    // Needs no database: the registry reports its own conflicts, and an empty list means none.
    EXPECT_EQ(schema::base::ConflitosRegistro(), QStringList());
    EXPECT_EQ(schema::base::Tabela("ADEC01DEIT")->columns.size(), 3u)
        << "the return items without the consistency step's sentinel";
}

} // namespace teste
