// The step that brings a database of 2012 or older to the 2012 layout: its list, a base-only database
// brought up to date, second runs, a run cut short, rows kept, the conditional block, a common user and a
// new database.
#include "BancoEsquema.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Passo2012.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <QStringLiteral>

using namespace schema;
using namespace schema::passo2012;

namespace teste {
namespace {

// The column name is the text before the first space, upper-cased because the system tables hold
// unquoted names in capitals. "OFICMSSUBSTREDTIPO VARCHAR(1)" gives OFICMSSUBSTREDTIPO here and
// VARCHAR(1) in TipoDe().
QString Campo(const Coluna& c) { return QString(c.definicao).section(' ', 0, 0).toUpper(); }
// Takes the rest after the first space in one piece, so a type of several words and a DEFAULT
// clause stay whole for EsperadaDe() to split.
QString TipoDe(const Coluna& c) { return QString(c.definicao).section(' ', 1); }

// What a row of the listing leaves in the system tables in a dialect.
struct Esperada {
    // RDB$FIELD_TYPE code, compared with Real::tipo as read by Colunas().
    int tipo = 0;
    int caracteres = 0;     // VARCHAR only
    QString dominio;        // named domain kept, or ""
    QString padrao;         // text the default must contain, or ""
};

// Splits the type text at " DEFAULT " and turns the left part into system-table values. "TIMESTAMP
// DEFAULT {NOW}", for example, gives tipo 35 with padrao CURRENT_TIMESTAMP in dialect 3 and "now",
// quotes included, in dialect 1. The matching is on exact text, so a type spelled another way in
// the listing ends in the exception below.
Esperada EsperadaDe(const Coluna& c, int dialeto)
{
    const QString t = TipoDe(c);
    Esperada r;
    // Without a DEFAULT clause this is empty, and since contains("") is true the later comparison
    // then accepts whatever default the column has.
    const QString padrao = t.section(" DEFAULT ", 1);
    // Dialect 1 takes double quotes as string delimiters, while dialect 3 reads them as
    // identifiers, hence two spellings of the run-time default.
    r.padrao = padrao == "{NOW}" ? (dialeto == 3 ? "CURRENT_TIMESTAMP" : "\"now\"") : padrao;
    const QString base = t.section(" DEFAULT ", 0, 0);
    static const QRegularExpression varchar("^VARCHAR\\((\\d+)\\)$");
    if (const auto m = varchar.match(base); m.hasMatch()) {
        r.tipo = 37;
        r.caracteres = m.captured(1).toInt();
    } else if (base == "INTEGER") {
        r.tipo = 8;
    } else if (base == "SMALLINT") {
        r.tipo = 7;
    } else if (base == "DOUBLE PRECISION") {
        r.tipo = 27;
    } else if (base == "TIMESTAMP") {
        r.tipo = 35;
    } else if (base == "BLOB SUB_TYPE 1") {
        r.tipo = 261;
    } else if (base == "DOVALOR") {
        // The storage type is the same in both dialects, but the named domain is expected just in
        // dialect 1; in dialect 3 the column must carry a plain type, seen as an empty domain.
        // DOCEP follows the same rule, whereas DOTELEFONE keeps its domain in both.
        r.tipo = 27;
        r.dominio = dialeto == 1 ? "DOVALOR" : "";
    } else if (base == "DOTELEFONE") {
        r.tipo = 37;
        r.caracteres = 20;
        r.dominio = "DOTELEFONE";
    } else if (base == "DOCEP") {
        r.tipo = 37;
        r.caracteres = 9;
        r.dominio = dialeto == 1 ? "DOCEP" : "";
    } else {
        // A type added to the listing without a branch here stops the test with its name, instead
        // of being compared with zeros.
        throw std::logic_error(("type not covered by the test: " + t).toStdString());
    }
    return r;
}

// The tables the step's creators make (the production measures' creator comes from elsewhere).
const std::map<QString, QString>& TabelasDosCriadores()
{
    // Creator name to table name. The list test uses it to check that a creator's call precedes
    // the columns of its table, and the base-only test to check that the table exists after the
    // run. A new creator in the listing needs an entry here, or the list test fails with its name.
    static const std::map<QString, QString> m = {
        {"CriarTabelaNumeroSerie", "AUGC50NS"}, {"CriarTabelaMoedaVariavel", "AGPC76MOIT"},
        {"CriarTabelaOperacaoEstado", "AFVC09OU"}, {"CriarTabelaDCTF", "ALFM22ED"},
        {"CriarTabelaOutrosValoresContas", "ACRC54OV"}, {"CriarTabelaLinhaFornecedor", "AUGC05LB"},
        {"CriarTabelaModeloVeiculo", "AUGC23EN"}, {"CriarTabelaMarcaVeiculo", "AUGC24ER"},
        {"CriarTabelaTipoProduto", "ACEC17PN"}, {"CriarTabelaAplicacaoProduto", "ACEC11PRAP"},
        {"CriarTabelaProdutoSimilar", "ACEC11PRPR"}, {"CriarTabelaCadastroFormula", "AUGC55CF"},
        {"CriarTabelaCadastroSituacao", "AATC01AS"}, {"CriarTabelaDetalheItemContrato", "AATC05ACDT"},
        {"CriarTabelaCompraItemPorFilial", "ACOC80OCFL"}, {"CriarTabelaVendedoresDescendentes", "AUGC05VD"},
        {"CriarTabelaIdentificadores", "AUGC72ID"}, {"CriarTabelaEquipamentoCliente", "AATC03AECL"},
        {"CriarTabelaRegrasEstadoOperacao", "AFVC10OR"}, {"CriarTabelaAtecProjeto", "AATC01AQ"},
        {"CriarTabelaProdutoFaixaPreco", "ACEC11PX"}, {"CriarTabelaProdutoVendedor", "ACEC11PRFO"},
        {"CriarSTPSalvaEstoqueLocalCopia", "ACEC11POCO"}, {"CriarTabelaOSServicoItem", "AATC01AAIT"},
        {"CriarTabelaCtbHistorico", "ACBC16HC"}, {"CriarTabelaNFE", "ACEM14NE"},
        {"CriarTabelaSalvaEstoqueLocal", "ACEC11PO"}, {"CriarTabelaRetencaoImpostos", "ALFM40IC"},
        {"CriarTabelaEAIE", "EAIE"}, {"CriarTabelaDocumentoComanda", "ACEM14MECO"},
        {"CriarTabelaLancamentosRelCtb", "ACBM19LCRE"}, {"CriarTabelaTVDiasFixos", "AFVT01TVDF"},
        {"CriarTabelaAVEC85ITRA", "AVEC85ITRA"}, {"CriarTabelaAATC01AAAD", "AATC01AAAD"},
        {"CriarTabelaAUGC20EVGR", "AUGC20EVGR"}, {"CriarTabelaACRC50CREN", "ACRC50CREN"},
        {"CriarTabelaCondicaoTributaria", "AFVC10ORCT"}, {"CriarTabelaCtbLancamentosLalur", "ACBM30LA"},
        {"CriarTabelaItensModeloVeiculo", "AUGC23ENIT"}, {"CriarTabelaAATC01AOAD", "AATC01AOAD"},
        {"CriarTabelaALFM20IT", "ALFM20IT"}, {"CriarTabelaALFM20NF", "ALFM20NF"},
        {"CriarTabelaEmbalagemEcommerce", "EMBALAGENS"}, {"CriarTabelaFormasPagEcommerce", "AUGC0901TV"},
        {"CriarTabelaALFM20CFNF", "ALFM20CFNF"}, {"CriarTabelaALFM20CFIT", "ALFM20CFIT"},
        {"CriarTabelaALFM20CF", "ALFM20CF"}, {"CriarTabelaCorreiosWebCommerce", "AUGC80ECIC"},
        {"CriarTabelaACEM14RZ", "ACEM14RZ"}, {"CriarTabelaACEM14RZTM", "ACEM14RZTM"},
        {"CriarTabelaFlexAVEC85ITDS", "AVEC85ITDS"}, {"CriarTabelaACEM14RZTMIT", "ACEM14RZTMIT"},
    };
    return m;
}
// The length a VARCHAR column of the listing ends with: the step's order run on the lengths found before
// (a length change never shortens a column; one that comes before the column's own row applies when the row
// adds it).
std::map<QString, int> TamanhosFinais(const std::map<QString, int>& antes)
{
    // Starts from the lengths already in the database and walks the listing in run order, taking
    // the larger length at each change. A column found with 60 characters and changed to 50 stays
    // at 60; one found with 40 ends at 50.
    std::map<QString, int> t = antes;
    for (const Linha& l : Lista()) {
        if (l.coluna) {
            const QString chave = QString(l.coluna->tabela) + "." + Campo(*l.coluna);
            static const QRegularExpression varchar("^VARCHAR\\((\\d+)\\)");
            // A column already in the map keeps its length, because the step adds nothing where a
            // column exists. The pattern has no end anchor, unlike the one in EsperadaDe(), so a
            // DEFAULT clause may follow the length.
            if (const auto m = varchar.match(TipoDe(*l.coluna)); m.hasMatch() && !t.count(chave)) {
                t[chave] = m.captured(1).toInt();
                // Changes placed before this row met no column when the walk passed them, so they
                // are applied now, on top of the declared length. Those with a later position are
                // left to the branch below, which reaches them in their turn.
                for (const Acao& a : Acoes())
                    if ((a.tipo == Tipo::Tamanho || a.tipo == Tipo::TamanhoSeDiferente) && a.depois < l.coluna->numero
                        && QString(a.tabela) + "." + a.campo == chave)
                        t[chave] = std::max(t[chave], QString(a.valor).toInt());
            }
        } else if (l.acao->tipo == Tipo::Tamanho || l.acao->tipo == Tipo::TamanhoSeDiferente) {
            const QString chave = QString(l.acao->tabela) + "." + l.acao->campo;
            // A column with no known length, such as one that a creator's table brings and the
            // listing lacks, is left out of the result; callers have to test count() before at().
            if (t.count(chave))
                t[chave] = std::max(t[chave], QString(l.acao->valor).toInt());
        }
    }
    return t;
}

// Columns the NF-e creator adds to base tables of its own.
const std::set<QString> COLUNAS_DA_NFE = {
    "ACEM1401.MENFEIDNOTA", "ACEM1401.MENFEMOTIVOCANCELAMENTO", "AUGC0301.CLENDCOMPLEMENTO", "AUGC0301.CLENDERECO",
    "AUGC0301.CLENDNUMERO", "AUGC0501.FOENDCOMPLEMENTO", "AUGC0501.FOENDERECO", "AUGC0501.FOENDNUMERO",
    "EA.UGENDCOMPLEMENTO", "EA.UGENDERECO", "EA.UGENDNUMERO"};

// The base's older INTEGER, corrected with the consistency work (the step adds nothing where a column exists).
const std::set<QString> TIPO_DA_BASE = {"EA.UGCRT"};

// Tables whose listed columns must still be absent after a common user's run;
// UsuarioComumNaoFicaDeFora expects one failed addition for each such column.
const std::set<QString> SO_MESTRE = {"AATC03AECL", "AFVC10OR", "AFVC10ORIT", "AATC01AQ", "ACEC11PX", "ACEC11PRFO",
                                     "ACEC11POCO"};




// Fixture run in dialects 1 and 3. A test starts on a copy of the base-only database and then
// either brings it through the earlier chain steps with the helpers below or reopens another model
// with Reabrir(). Results are judged from the system tables, the error log ARQLOGEXCEPT, the
// notices in avisos and the trace in rastro.
class Passo2012 : public BancoEsquema {
protected:
    void SetUp() override { AbrirCopia(BaseSo(Dialeto())); }


    // The chain's steps before this one, as an unforced run gives them (those built so far).
    void CadeiaAteAConsistencia()
    {
        // Follows the registry's order and stops at this step by its name, so a step registered
        // before it in the chain is picked up without a change here. Renaming the step would make
        // the loop run past it and on through the rest of the chain.
        for (const auto& p : RegistroPassos::Instancia().Passos()) {
            if (p.nome == "Atualizacao2012ouMenos")
                break;
            if (p.etapa != Etapa::Cadeia)
                continue;
            // Both callables are optional, and calling an empty one would throw; antes runs ahead
            // of corpo because it prepares the step.
            if (p.antes)
                p.antes(e(), false);
            if (p.corpo)
                p.corpo(e(), false);
        }
        e().CommitRetaining();
        Novo();
        avisos.clear();     // the earlier steps' own notices
    }

    // The same on an untouched base-only database, made once per build: a copy of the database it leaves.
    void CadeiaAteAConsistenciaDoModelo()
    {
        // Reabrir() comes first so that the stored model is built from the base-only database and
        // not from what the calling test did to its own copy.
        FeitoUmaVez("ate-consistencia", [this] {
            Reabrir(BaseSo(Dialeto()));
            CadeiaAteAConsistencia();
        });
    }

    // A column as the system tables describe it. posicao serves to check the order of additions,
    // and dominio is empty when the server made up the domain itself.
    struct Real {
        int tipo = 0, caracteres = 0, posicao = 0;
        QString dominio, padrao;
    };
    // Maps "TABLE.COLUMN" to what the system tables say of it, in the same key form the tests
    // build from the listing. Names are trimmed because the system tables pad them with blanks.
    // Comparing a map taken before a run with one taken after it shows what the run added. The
    // column's own default wins over its domain's, and RDB$ domain names count as no domain.
    std::map<QString, Real> Colunas()
    {
        std::map<QString, Real> m;
        for (const QStringList& l : Celulas(
                 "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), f.rdb$field_type,"
                 " coalesce(f.rdb$character_length, 0), rf.rdb$field_position,"
                 " case when rf.rdb$field_source starting with 'RDB$' then '' else trim(rf.rdb$field_source) end,"
                 " cast(coalesce(rf.rdb$default_source, f.rdb$default_source, '') as varchar(200))"
                 " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                 " where coalesce(rf.rdb$system_flag, 0) = 0", ""))
            m[l[0]] = Real{l[1].toInt(), l[2].toInt(), l[3].toInt(), l[4], l[5]};
        return m;
    }
    // Tests take this before and after a run and compare the two, since earlier steps may already
    // have left rows in the log.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    // Failed additions, one report each (the statement's own report comes beside it).
    int AdicoesFalhas() { return Inteiro("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'CriarCampoTabela'"); }
    QString TextoDosErros() { return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT", "\n"); }
    QStringList ChavesPrimarias()
    {
        // One text per key column, holding table, constraint name, column and position, so a key
        // that was dropped and made again matches just when all four are the same. Sorting makes
        // two lists comparable whatever order the server returned.
        QStringList l;
        for (const QStringList& c : Celulas(
                 "select trim(rc.rdb$relation_name), trim(rc.rdb$constraint_name), trim(s.rdb$field_name),"
                 " s.rdb$field_position from rdb$relation_constraints rc"
                 " join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                 " where rc.rdb$constraint_type = 'PRIMARY KEY'", ""))
            l << c.join(' ');
        l.sort();
        return l;
    }
};

} // namespace

// ---- the list

TEST(Passo2012Lista, ColunasNumeradasSemFalhaEAsOutrasAcoesNoLugar)
{
    const auto& lista = Lista();
    std::vector<const Coluna*> colunas;
    std::map<Tipo, int> acoes;
    std::set<QString> tabelas;
    for (const Linha& l : lista) {
        // Exactly one of the two pointers is set: the comparison of the two null tests is true
        // when one is null and the other is not. The rest of the tests rely on it when they take a
        // row without coluna for an action.
        ASSERT_TRUE((l.coluna == nullptr) != (l.acao == nullptr));
        if (l.coluna) {
            colunas.push_back(l.coluna);
            tabelas.insert(l.coluna->tabela);
        } else {
            ++acoes[l.acao->tipo];
        }
    }
    // The totals are pinned so that a lost or doubled row shows at once: 53 creators, 19 length
    // changes, 1 type change, 2 triggers and 1 conditional block make the 76 actions beside the
    // 1350 columns.
    ASSERT_EQ(colunas.size(), 1350u);
    // Numbers run from 1 without gaps in list order, so index 0 holds number 1 and index 1349
    // holds number 1350. Acao::depois refers to these numbers, and a renumbered column would shift
    // the place of its actions.
    for (size_t i = 0; i < colunas.size(); ++i)
        ASSERT_EQ(colunas[i]->numero, int(i) + 1) << "the overall number decides the order";
    EXPECT_EQ(tabelas.size(), 95u);
    EXPECT_EQ(lista.size(), 1350u + 76u);
    EXPECT_EQ(acoes[Tipo::Criador], 53);
    EXPECT_EQ(acoes[Tipo::Tamanho] + acoes[Tipo::TamanhoSeDiferente], 19);
    EXPECT_EQ(acoes[Tipo::TamanhoSeDiferente], 11) << "the first ten and FOUSUARIO";
    EXPECT_EQ(acoes[Tipo::TipoDouble], 1);
    EXPECT_EQ(acoes[Tipo::Gatilho], 2);
    EXPECT_EQ(acoes[Tipo::SeTabelaExiste], 1);
    // The last row has to be the sentinel column. A run cut short anywhere earlier then leaves it
    // missing, and the next unforced run does the step again instead of skipping it.
    ASSERT_NE(lista.back().coluna, nullptr);
    EXPECT_STREQ(lista.back().coluna->tabela, "AFVC0901");
    EXPECT_EQ(Campo(*lista.back().coluna), "OFICMSSUBSTREDTIPO");
    EXPECT_EQ(TipoDe(*lista.back().coluna), "VARCHAR(1)");

    // each action right after the column it names, several after one column in the order of their rows
    int anterior = 0;
    std::vector<const Acao*> vistas;
    // anterior starts at 0, so an action that comes before the first column must have depois 0;
    // after column n is passed, the actions that follow must name n.
    for (const Linha& l : lista) {
        if (l.coluna) {
            anterior = l.coluna->numero;
            continue;
        }
        EXPECT_EQ(l.acao->depois, anterior) << l.acao->nome << l.acao->campo;
        vistas.push_back(l.acao);
    }
    ASSERT_EQ(vistas.size(), Acoes().size());
    // Compares addresses, not contents: the list's rows must point at the very elements of
    // Acoes(), in the same order. Acoes() therefore has to give the same container on each call.
    for (size_t i = 0; i < vistas.size(); ++i)
        EXPECT_EQ(vistas[i], &Acoes()[i]);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(lista[i].acao->tipo, Tipo::TamanhoSeDiferente) << "ten length changes before the first column";

    // a column of a table that a creator makes comes after that creator's call
    std::map<QString, size_t> criadoEm;
    // Keeps the position of the call by table. The map ends with 52 entries, the 53 creators less
    // CriarTabelaMedidasProducao, which also proves that no two of them make the same table, since
    // emplace() would drop the second.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].acao && lista[i].acao->tipo == Tipo::Criador) {
            const QString nome = lista[i].acao->nome;
            if (nome == "CriarTabelaMedidasProducao")
                continue;
            ASSERT_TRUE(TabelasDosCriadores().count(nome)) << nome.toStdString();
            criadoEm.emplace(TabelasDosCriadores().at(nome), i);
        }
    EXPECT_EQ(criadoEm.size(), 52u);
    // A column row ahead of its table's creator would try to alter a table that may not exist yet.
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].coluna && criadoEm.count(lista[i].coluna->tabela)) {
            EXPECT_GT(i, criadoEm[lista[i].coluna->tabela]) << lista[i].coluna->numero;
        }

    // the secrets get room for their protected form
    for (const Coluna* c : colunas)
        if (Campo(*c).contains("SENHA") && Campo(*c) != "VEITLIBERADOSENHA") {
            EXPECT_EQ(TipoDe(*c), "VARCHAR(200)") << c->tabela << "." << Campo(*c).toStdString();
        }
}

TEST(Passo2012Lista, RegistradoComoOTerceiroPassoDaCadeia)
{
    const Passo* p = RegistroPassos::Instancia().Encontrar("Atualizacao2012ouMenos");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->corpo);
    // target() returns null unless the stored callable is exactly a plain function pointer of this
    // signature, so registering the step through a lambda would fail the next assertion. With it
    // non-null, the function itself can be compared.
    auto* corpo = p->corpo.target<void (*)(Esquema&, bool)>();
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(*corpo, &Atualizacao2012ouMenos);
    std::vector<QString> cadeia;
    for (const auto& q : RegistroPassos::Instancia().Passos())
        if (q.etapa == Etapa::Cadeia)
            cadeia.push_back(q.nome);
    // At least three, so steps added later in the chain do not disturb the test; index 2 is the
    // third place.
    ASSERT_GE(cadeia.size(), 3u);
    EXPECT_EQ(cadeia[2], "Atualizacao2012ouMenos");
    EXPECT_EQ(p->tabelaSentinela, "AFVC0901");
    EXPECT_EQ(p->campoSentinela, "OFICMSSUBSTREDTIPO");
}

// ---- a base-only database

TEST_P(Passo2012, BaseAntigaChegaAoLayoutDe2012)
{
    CadeiaAteAConsistenciaDoModelo();
    const auto antes = Colunas();
    const int errosAntes = Erros();
    std::map<QString, int> tamanhoAntes;
    for (const auto& [chave, r] : antes)
        if (r.tipo == 37)
            tamanhoAntes[chave] = r.caracteres;
    // Worked out from the lengths found before the step, so the run cannot influence what is
    // expected of it.
    const auto tamanhos = TamanhosFinais(tamanhoAntes);
    QStringList andamento;
    // Collects the progress texts. The list must hold exactly one after the run, which shows that
    // the step announced itself once and not per row.
    e().Ctx().Andamento = [&](const QString& t) { andamento << t; };

    Atualizacao2012ouMenos(e(), false);
    e().CommitRetaining();
    const auto depois = Colunas();
    EXPECT_EQ(andamento, QStringList{TEXTO_ANDAMENTO});

    // every column of the listing, with its type in the dialect
    std::set<QString> tabelasAntes;
    // Tables present before the run. They separate columns the step adds itself from those that
    // arrive with a creator's new table, where the creator decides domain, default and order.
    for (const auto& [chave, r] : antes)
        tabelasAntes.insert(chave.section('.', 0, 0));
    QStringList faltam, diferentes;
    std::set<QString> listagem;
    for (const Linha& l : Lista()) {
        if (!l.coluna)
            continue;
        const QString chave = QString(l.coluna->tabela) + "." + Campo(*l.coluna);
        listagem.insert(chave);
        auto it = depois.find(chave);
        if (it == depois.end()) {
            faltam << chave;
            continue;
        }
        // caracteres is 0 for types without a length, which turns the length test off. Otherwise
        // the simulated final length takes precedence over the declared one, because a change in
        // the list may have widened the column or the base may have had it longer.
        const Esperada x = EsperadaDe(*l.coluna, Dialeto());
        const Real& r = it->second;
        const bool caracteresOk = x.caracteres == 0
                                  || r.caracteres == (tamanhos.count(chave) ? tamanhos.at(chave) : x.caracteres);
        if (TIPO_DA_BASE.count(chave))
            continue;
        // domain and default as the step wrote them, where it added the column to a table it found
        const bool daEtapa = !antes.count(chave) && tabelasAntes.count(l.coluna->tabela);
        // Type and length are compared for columns old and new, domain and default just where the
        // step itself added the column: an older column keeps what the base gave it, and a
        // creator's table is written by its creator.
        if (r.tipo != x.tipo || !caracteresOk
            || (daEtapa && (r.dominio != x.dominio || !r.padrao.contains(x.padrao))))
            diferentes << QString("%1 %2/%3 (%4 %5 %6 %7)").arg(chave, QString(l.coluna->definicao))
                              .arg(r.tipo).arg(r.caracteres).arg(r.dominio, r.padrao)
                              .arg(antes.count(chave) ? "já existia" : "criada");
    }
    // A set, so reaching 1350 also proves that no table and column pair is listed twice.
    EXPECT_EQ(listagem.size(), 1350u);
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join("\n").toStdString();
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join("\n").toStdString();

    // what the run created is the part of the listing that was missing, plus the creators' own tables
    QStringList foraDaListagem, naoCriadas;
    // A new column in a table that was there before must come from the listing or be one of those
    // the NF-e creator adds; anything else is a side effect of the run.
    for (const auto& [chave, r] : depois)
        if (!antes.count(chave) && !listagem.count(chave) && tabelasAntes.count(chave.section('.', 0, 0))
            && !COLUNAS_DA_NFE.count(chave))
            foraDaListagem << chave;
    for (const QString& chave : listagem)
        if (!antes.count(chave) && !depois.count(chave))
            naoCriadas << chave;
    EXPECT_TRUE(foraDaListagem.isEmpty()) << foraDaListagem.join(" ").toStdString();
    EXPECT_TRUE(naoCriadas.isEmpty()) << naoCriadas.join(" ").toStdString();

    // within a table the step adds to, the new columns stand in the order of their numbers (a creator's
    // table is laid out by its creator)
    std::map<QString, std::vector<std::pair<int, int>>> porTabela;
    // Lista() gives the numbers in rising order, so the pairs are collected sorted and comparing
    // neighbours is enough. If numbers 10 and 12 were added to a table, 12 must have the higher
    // field position, even with other tables' columns between them.
    for (const Linha& l : Lista())
        if (l.coluna && tabelasAntes.count(l.coluna->tabela)) {
            const QString chave = QString(l.coluna->tabela) + "." + Campo(*l.coluna);
            if (!antes.count(chave) && depois.count(chave))
                porTabela[l.coluna->tabela].push_back({l.coluna->numero, depois.at(chave).posicao});
        }
    for (const auto& [tabela, colunas] : porTabela)
        for (size_t i = 1; i < colunas.size(); ++i)
            EXPECT_LT(colunas[i - 1].second, colunas[i].second) << tabela.toStdString() << " no. " << colunas[i].first;

    // the creators' tables, the two stamps, the lengths, the type change, the run-time defaults
    for (const auto& [criador, tabela] : TabelasDosCriadores())
        EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = '" + tabela + "'"), 1)
            << criador.toStdString();
    // The columns read name, type and sequence. In Firebird type 1 is before insert and type 3
    // before update, so one stamp acts on new rows and the other on changed ones.
    EXPECT_EQ(Linhas("select trim(rdb$trigger_name), rdb$trigger_type, rdb$trigger_sequence from rdb$triggers"
                     " where rdb$relation_name = 'ACBM19LC' and rdb$trigger_name starting with 'TR_LCMODIFICA'"
                     " order by 1"),
              "TR_LCMODIFICANOVO 1 0, TR_LCMODIFICASALVO 3 0");
    // Three cases. A length known to the simulation must match it exactly; a creator's column,
    // unknown there, must have at least the changed length; and one present before the run must
    // have the larger of its old length and the new one, so 40 changed to 50 gives 50 and 60 stays
    // 60.
    for (const Acao& a : Acoes())
        if (a.tipo == Tipo::Tamanho || a.tipo == Tipo::TamanhoSeDiferente) {
            const QString chave = QString(a.tabela) + "." + a.campo;
            ASSERT_TRUE(depois.count(chave)) << chave.toStdString();
            if (tamanhos.count(chave))
                EXPECT_EQ(depois.at(chave).caracteres, tamanhos.at(chave)) << chave.toStdString() << " never shorter";
            else    // a creator's column
                EXPECT_GE(depois.at(chave).caracteres, QString(a.valor).toInt()) << chave.toStdString();
            if (tamanhoAntes.count(chave)) {
                EXPECT_EQ(depois.at(chave).caracteres, std::max(tamanhoAntes.at(chave), QString(a.valor).toInt()))
                    << chave.toStdString();
            }
        }
    ASSERT_TRUE(depois.count("ACXC9301.VALOR"));
    EXPECT_EQ(depois.at("ACXC9301.VALOR").tipo, 27);
    // The stored default must be the expression evaluated per insert, in the dialect's spelling,
    // and not a date fixed when the column was added.
    for (const char* c : {"ACPC6001.UGMODIFICADO", "AVEC85ITRA.UGINSERIDO", "AUGC0301.UGINSERIDO"}) {
        ASSERT_TRUE(depois.count(c)) << c;
        EXPECT_TRUE(depois.at(c).padrao.contains(Dialeto() == 3 ? "CURRENT_TIMESTAMP" : "\"now\"")) << c << " "
            << depois.at(c).padrao.toStdString();
    }
    // Compared with the count taken before the step, so a single addition that fails and is merely
    // logged still fails the test.
    EXPECT_EQ(Erros(), errosAntes) << TextoDosErros().toStdString();
    // the consistency step that runs before tells of the fiscal-book trigger it makes on an old base
    avisos.removeAll(QStringLiteral("Trigger criado TR_ALFM2001_EXMVTO!"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}

TEST_P(Passo2012, SegundaRodadaNaoMudaNada)
{
    Reabrir(Modelo(Dialeto()));
    const QStringList antes = MetadadosDoModelo();
    const int erros = Erros();
    QStringList andamento;
    // Sets the callback on whatever e() is at that moment, which is why it is called a second time
    // after Novo().
    auto escutar = [&] { e().Ctx().Andamento = [&](const QString& t) { andamento << t; }; };
    escutar();
    rastro.clear();
    Atualizacao2012ouMenos(e(), false);
    EXPECT_TRUE(andamento.isEmpty()) << "no splash text when the sentinel exists";
    // With the sentinel in place and no forcing, the step leaves its opening and closing lines in
    // the trace and nothing in between.
    EXPECT_EQ(rastro.filter("[Atualizacao2012ouMenos]"),
              (QStringList{"[Atualizacao2012ouMenos] ***INICIO", "[Atualizacao2012ouMenos] ***FIM"}));
    EXPECT_TRUE(rastro.filter("[CriarCampoTabela]").isEmpty());
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});

    Novo();
    escutar();
    rastro.clear();
    // Forcing walks the whole list on a database that already has it. Equal numbers of "***INICIO"
    // and "Campo já existente." mean that no addition got past its existence check, and the
    // missing ALTER TABLE shows that length and type changes also found nothing to do.
    Atualizacao2012ouMenos(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(andamento, QStringList{TEXTO_ANDAMENTO});
    // every addition (the step's 1,350 and those its creators make) finds its column
    EXPECT_GE(rastro.filter("[CriarCampoTabela] Campo já existente.").size(), 1350);
    EXPECT_EQ(rastro.filter("[CriarCampoTabela] Campo já existente.").size(),
              rastro.filter("[CriarCampoTabela] ***INICIO").size());
    EXPECT_TRUE(rastro.filter(QRegularExpression("ALTER TABLE")).isEmpty()) << rastro.filter("ALTER").join("\n").toStdString();
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_P(Passo2012, RodadaInterrompidaTerminaNaProximaConexao)
{
    // the uninterrupted run, made once per build
    FeitoUmaVez("inteira2012", [this] {
        CadeiaAteAConsistenciaDoModelo();
        Atualizacao2012ouMenos(e(), false);
        e().CommitRetaining();
    });
    // Taken while the copy of the finished run is in use; the next call goes back to the database
    // as it stood before the step.
    const QStringList inteira = MetadadosDoModelo();

    CadeiaAteAConsistenciaDoModelo();
    struct Queda {};
    // With 1426 rows this is index 713, well after the first creators and columns and well before
    // the sentinel.
    const size_t meio = Lista().size() / 2;
    try {
        // Throws out of the list at the chosen row, as a lost connection would end it. Queda is a
        // local type unrelated to std::exception, so a real failure in the step is not taken for
        // the cut.
        Aplicar(e(), [&](size_t i) {
            if (i == meio)
                throw Queda{};
        });
        FAIL() << "the run goes on after the cut";
    } catch (const Queda&) {
    }
    // Keeps the partial work, so that the second run really meets a half-updated database. The
    // missing sentinel checked next is what makes an unforced run go ahead.
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AFVC0901'"
                      " and rdb$field_name = 'OFICMSSUBSTREDTIPO'"), 0);
    Atualizacao2012ouMenos(Novo(), false);
    e().CommitRetaining();
    // The two runs together must leave the same metadata as one uninterrupted run, which requires
    // the rows already applied to be harmless when repeated.
    EXPECT_EQ(Diferenca(inteira, Metadados()), QStringList{});
}

// ---- rows kept

TEST_P(Passo2012, LinhasEValoresMantidosEChavesDeVolta)
{
    // ACXC9301.VALOR as an older NUMERIC(9,2); a second column of the cities' named domain on AUGC0401;
    // EA.SENHAMORREL as the older VARCHAR(10)
    copia->Exec("create domain DOCIDADE2012 as varchar(30)");
    // Two columns share the 30-character domain. The step widens CIDADE_ENTREGA to 50, and doing
    // so by altering the domain would widen TSTCIDADE too; the lengths read at the end tell the
    // two ways apart.
    copia->Exec("alter table AUGC0301 alter CIDADE_ENTREGA type DOCIDADE2012");
    copia->Exec("alter table AUGC0401 add TSTCIDADE DOCIDADE2012");
    copia->Exec("alter table ACXC9301 drop VALOR");
    copia->Exec("alter table ACXC9301 add VALOR numeric(9,2)");
    copia->Exec("alter table EA add SENHAMORREL varchar(10)");
    // A value with cents, a small negative and a null have to come through the change from
    // NUMERIC(9,2) to DOUBLE PRECISION.
    copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR) values ('1', '2012-01-02', 1234.56)");
    copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR) values ('2', '2012-01-02', -0.01)");
    copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR) values ('3', '2012-01-03', null)");
    // The address is 50 characters long, so a column rebuilt with a shorter length would cut it or
    // refuse the row.
    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE, ENDERECO_COBRANCA, CIDADE_ENTREGA, NUMERO_IDENTIDADE)"
                " values ('00001', 'RUA DAS FLORES 1234 APTO 56 BLOCO B JARDIM ESPERAN', 'SAO JOSE DOS CAMPOS',"
                " '12.345.678-9 SSP/SP')");
    copia->Exec("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, CHSEQUENCIA, OBSERVACAO)"
                " values ('001', '1234', '000123', 1, 'CHEQUE DEVOLVIDO')");
    copia->Exec("insert into AUGC0501 (FCOD, FTIPO, FCONTA, FOUSUARIO) values ('00002', 'F', '1.1.01', 'MARIA')");
    copia->Exec("insert into EA (CODIGO, JMD, SENHAMORREL) values ('01', 'D', 'x')");
    Novo();
    // Taken before the chain runs, so that a key lost in any of the steps shows up in the
    // comparison at the end.
    const QStringList chaves = ChavesPrimarias();
    CadeiaAteAConsistencia();
    Atualizacao2012ouMenos(e(), false);
    e().CommitRetaining();

    EXPECT_EQ(Valor("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f"
                    " on f.rdb$field_name = rf.rdb$field_source"
                    " where rf.rdb$relation_name = 'ACXC9301' and rf.rdb$field_name = 'VALOR'"), "27");
    // Linhas() writes a null as "-", so the third row shows that the null did not turn into zero.
    EXPECT_EQ(Linhas("select CONTA, VALOR from ACXC9301 order by CONTA"), "1 1234.56, 2 -0.01, 3 -");
    EXPECT_EQ(Linhas("select ENDERECO_COBRANCA, CIDADE_ENTREGA, NUMERO_IDENTIDADE from AUGC0301"),
              "RUA DAS FLORES 1234 APTO 56 BLOCO B JARDIM ESPERAN SAO JOSE DOS CAMPOS 12.345.678-9 SSP/SP");
    EXPECT_EQ(Linhas("select OBSERVACAO from ARQCHE01"), "CHEQUE DEVOLVIDO");
    EXPECT_EQ(Linhas("select FCONTA, FOUSUARIO from AUGC0501"), "1.1.01 MARIA");
    EXPECT_EQ(Linhas("select JMD, SENHAMORREL from EA"), "D x");
    // Goes through the column's field source, so the length is right both for a column with a
    // plain type and for one on a named domain.
    auto tamanho = [&](const char* tabela, const char* campo) {
        return Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                               " on f.rdb$field_name = rf.rdb$field_source"
                               " where rf.rdb$relation_name = '%1' and rf.rdb$field_name = '%2'").arg(tabela, campo));
    };
    EXPECT_EQ(tamanho("AUGC0301", "CIDADE_ENTREGA"), 50);
    EXPECT_EQ(tamanho("AUGC0401", "TSTCIDADE"), 30) << "the other column of the domain keeps its length";
    EXPECT_EQ(Inteiro("select rdb$character_length from rdb$fields where rdb$field_name = 'DOCIDADE2012'"), 30);
    EXPECT_EQ(tamanho("EA", "SENHAMORREL"), 200) << "an older password column is widened";
    EXPECT_EQ(tamanho("EA", "JMD"), 10);
    QStringList depois = ChavesPrimarias();
    QStringList mantidas;
    // New tables bring keys of their own, which are filtered out here; the old ones must all
    // remain. Both lists are sorted, so a plain comparison is enough.
    for (const QString& c : depois)
        if (chaves.contains(c))
            mantidas << c;
    EXPECT_EQ(mantidas, chaves) << "every key over the same columns in the same order";
}

// A number the server will not change in place moves through a work column, every value kept.
TEST_P(Passo2012, ValorQueOServidorNaoMudaNoLugarPassaPorColunaDeTrabalho)
{
    // Each type gets a database of its own, because the conversion leaves VALOR changed.
    for (const char* tipo : {"numeric(18,2)", "varchar(20)", "integer"}) {
        SCOPED_TRACE(tipo);
        Reabrir(BaseSo(Dialeto()));
        // ACXC9301.VALOR of an older type, for this case
        copia->Exec("alter table ACXC9301 drop VALOR");
        copia->Exec(QString("alter table ACXC9301 add VALOR %1").arg(tipo));
        // Added after VALOR so that it stands to its right. Its values and the position read below
        // show whether the converted column returned to its old place without disturbing its
        // neighbour.
        copia->Exec("alter table ACXC9301 add TSTDEPOIS integer");
        copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR, TSTDEPOIS) values ('1', '2012-01-02', '1234', 7)");
        copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR, TSTDEPOIS) values ('2', '2012-01-02', '-1', 8)");
        Novo();
        // Nothing would be converted in this case, so the checks that follow would prove nothing.
        if (e().VerificaTipoCampo("ACXC9301", "VALOR") == 27)
            continue;   // dialect 1 keeps NUMERIC(18,2) as DOUBLE PRECISION already
        const int posicao = Inteiro("select rdb$field_position from rdb$relation_fields"
                                    " where rdb$relation_name = 'ACXC9301' and rdb$field_name = 'VALOR'");
        // Runs the type change alone instead of the whole step, so the result and the empty list
        // of notices belong to this one action.
        for (const Acao& a : Acoes())
            if (a.tipo == Tipo::TipoDouble)
                AplicarAcao(e(), a);
        e().CommitRetaining();
        EXPECT_EQ(Novo().VerificaTipoCampo("ACXC9301", "VALOR"), 27);
        // The values went in as text and the server converted them to the older type; after the
        // change they read as numbers with two decimals, each still beside its own TSTDEPOIS.
        EXPECT_EQ(Linhas("select CONTA, VALOR, TSTDEPOIS from ACXC9301 order by CONTA"), "1 1234.00 7, 2 -1.00 8");
        EXPECT_EQ(Inteiro("select rdb$field_position from rdb$relation_fields"
                          " where rdb$relation_name = 'ACXC9301' and rdb$field_name = 'VALOR'"), posicao);
        // The work column must be gone, or the table would end up with an extra column.
        EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACXC9301'"
                          " and rdb$field_name = 'VALOR_DOUBLE'"), 0);
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    }
}

// Text that is no number stays where it was, and the failure is reported.
TEST_P(Passo2012, ValorQueNaoEhNumeroFicaComoEstava)
{
    // ACXC9301.VALOR as text holding something that is no number
    copia->Exec("alter table ACXC9301 drop VALOR");
    copia->Exec("alter table ACXC9301 add VALOR varchar(20)");
    // Text that the server cannot convert to a number, which makes the type change fail on data
    // and not on metadata.
    copia->Exec("insert into ACXC9301 (CONTA, DATA, VALOR) values ('1', '2012-01-02', '12,5 reais')");
    Novo();
    Atualizacao2012ouMenos(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(Novo().VerificaTipoCampo("ACXC9301", "VALOR"), 37);
    EXPECT_EQ(Linhas("select VALOR from ACXC9301"), "12,5 reais");
    // The query has no filter, so this also states that the log holds exactly one row: the failed
    // conversion caused no further errors.
    EXPECT_EQ(Linhas("select EXCPROCEDIMENTO from ARQLOGEXCEPT"), "TfmAtualizacao.AlteraTipoCampo");
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AFVC0901'"
                      " and rdb$field_name = 'OFICMSSUBSTREDTIPO'"), 1) << "the step goes on to its sentinel";
}

// ---- the conditional block

TEST_P(Passo2012, SemAUGC01PAOBlocoEPuladoEAsOutrasDuasSaoRegistradas)
{
    copia->Exec("drop table AUGC01PA");     // a database that never had the processed companies
    Novo();
    CadeiaAteAConsistencia();
    // Counted after the earlier steps, which also run without the table and may log failures of
    // their own.
    const int erros = AdicoesFalhas();
    Atualizacao2012ouMenos(e(), false);
    e().CommitRetaining();
    // The conditional block checks for the table first, so its columns must appear neither in the
    // error log nor in the trace: they were not even attempted.
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCEXCECAO containing 'PADCTF'"), 0);
    EXPECT_TRUE(rastro.filter("PADCTF").isEmpty());
    // This column and PAEMPLOCAL stand outside the conditional block, so they are attempted and
    // fail, with one report each. That is the whole difference of 2 expected below.
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCEXCECAO containing 'AUGC01PA ADD PCCODIGOCREDITOCUSTO'"
                      " and EXCPROCEDIMENTO = 'CriarCampoTabela'"), 1);
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCEXCECAO containing 'AUGC01PA ADD PAEMPLOCAL'"
                      " and EXCPROCEDIMENTO = 'CriarCampoTabela'"), 1);
    EXPECT_EQ(AdicoesFalhas(), erros + 2) << TextoDosErros().toStdString();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AFVC0901'"
                      " and rdb$field_name = 'OFICMSSUBSTREDTIPO'"), 1) << "the sentinel after failed rows";
}

// ---- a common user

TEST_P(Passo2012, UsuarioComumNaoFicaDeFora)
{
    // after CriarNovoBanco: nothing to do, no notice, no error row
    Reabrir(Modelo(Dialeto()));
    const int errosNovo = Erros();
    {
        // A second connection to the same database, opened under another user. The Contexto is
        // filled by hand because the fixture's own one belongs to the first connection.
        auto joao = copia->NewConnection();
        joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
        joao->Open();
        QStringList avisosJoao;
        Contexto c;
        c.Database1 = joao.get();
        c.iDialetoDB = Dialeto();
        c.IbUserName = "JOAO";
        c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
        {
            // The inner scope ends the Esquema before the connection is closed, as the context
            // holds a plain pointer to it.
            Esquema ej(c);
            AtualizarNaConexao(ej);
        }
        EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
        joao->Close();
    }
    EXPECT_EQ(Erros(), errosNovo) << TextoDosErros().toStdString();

    // a database still without the sentinel: a user with the rights to alter tables (granted here) completes
    // the step but for the master's tables, whose columns are recorded
    Reabrir(BaseSo(Dialeto()));
    // Granted after Reabrir(), since these rights are stored in the database and the copy opened
    // here is a new one.
    for (const char* g : {"grant create table to JOAO", "grant alter any table to JOAO", "grant create sequence to JOAO",
                          "grant create procedure to JOAO", "grant alter any procedure to JOAO",
                          "grant create domain to JOAO"})
        copia->Exec(g);
    // The earlier steps run on the fixture's connection; the common user does this step alone, so
    // the failures counted from here on are its own.
    CadeiaAteAConsistencia();
    const int erros = AdicoesFalhas();
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    QStringList avisosJoao;
    Contexto c;
    c.Database1 = joao.get();
    c.iDialetoDB = Dialeto();
    c.IbUserName = "JOAO";
    c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
    {
        Esquema ej(c);
        Atualizacao2012ouMenos(ej, false);
        ej.CommitRetaining();
    }
    joao->Close();
    EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
    const auto depois = Colunas();
    QStringList faltam, mestre;
    int colunasDoMestre = 0;
    for (const Linha& l : Lista())
        if (l.coluna) {
            const QString chave = QString(l.coluna->tabela) + "." + Campo(*l.coluna);
            // Columns of the master's tables are counted whether or not they exist, and must be
            // absent. The count is then the exact number of new failed additions expected, so a
            // failure anywhere else, or one that went unrecorded, breaks the equality.
            if (SO_MESTRE.count(l.coluna->tabela)) {
                ++colunasDoMestre;
                if (depois.count(chave))
                    mestre << chave;
            } else if (!depois.count(chave)) {
                faltam << chave;
            }
        }
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(" ").toStdString();
    EXPECT_TRUE(mestre.isEmpty()) << mestre.join(" ").toStdString();
    // Tables made by creators that a common user's run does not carry out; they must not exist at
    // all, which is stricter than lacking the listed columns.
    for (const char* t : {"AATC03AECL", "AFVC10OR", "AATC01AQ", "ACEC11PX", "ACEC11PRFO", "ACEC11POCO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(t)), 0) << t;
    EXPECT_EQ(AdicoesFalhas(), erros + colunasDoMestre) << TextoDosErros().toStdString();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AFVC0901'"
                      " and rdb$field_name = 'OFICMSSUBSTREDTIPO'"), 1);
}

// The parameter is the SQL dialect, which Dialeto() hands to the tests; names end in dialeto1 and
// dialeto3.
INSTANTIATE_TEST_SUITE_P(Dialetos, Passo2012, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

// ---- a new database

// The template is a new database (CriarNovoBanco): its first connection left no error row and the layout.
class Passo2012NovoBanco : public ::testing::TestWithParam<int> {};

TEST_P(Passo2012NovoBanco, PrimeiraConexaoSemErroEComOLayoutDe2012)
{
    const auto modelo = test::ModeloNovoBanco(GetParam());
    auto banco = test::TestDatabase::CopyOf(modelo.arquivo, GetParam());
    // Two checks on the log: the count recorded with the template, and below it the rows in the
    // copy itself. The query in the message lists procedure and text, so a failure can be read
    // without opening the database.
    EXPECT_EQ(modelo.errosRegistrados, 0)
        << banco->Scalar("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as"
                         " varchar(300)), ascii_char(10)) from ARQLOGEXCEPT").toString().toStdString();
    EXPECT_EQ(banco->Scalar("select count(*) from ARQLOGEXCEPT").toInt(), 0);
    int presentes = 0;
    // Each query returns 0 or 1, and the listing has no repeated pair, so the sum reaches 1350
    // just when no column is missing. Campo() gives the name in capitals, as the comparison with
    // the system tables needs.
    for (const Linha& l : Lista())
        if (l.coluna)
            presentes += banco->Scalar(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                                               " and rdb$field_name = '%2'").arg(l.coluna->tabela, Campo(*l.coluna)))
                             .toInt();
    EXPECT_EQ(presentes, 1350);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Passo2012NovoBanco, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
