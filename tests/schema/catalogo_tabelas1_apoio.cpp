/*
 * Builds the databases the table-creator tests start from and holds the two lists those tests loop
 * over, one of creator routines and one of table definitions. For a dialect there are two
 * templates: the base schema alone, and a copy of it on which every listed creator has run once.
 * The second is made from the first, so both carry the same base. The fixtures' SetUp methods open
 * a copy of one template, and the remaining methods read the catalogue or run a statement in a
 * transaction of their own.
 */
#include "catalogo_tabelas1_apoio.h"
#include "schema/base/Base.h"
#include "schema/NovoBanco.h"
#include "support/ModeloNovoBanco.h"
#include "schema/catalogue/assistencia.h"
#include "schema/catalogue/auxiliares.h"
#include "schema/catalogue/compras.h"
#include "schema/catalogue/contagens.h"
#include "schema/catalogue/ecommerce.h"
#include "schema/catalogue/financeiro.h"
#include "schema/catalogue/fiscal_documentos.h"
#include "schema/catalogue/fiscal_livros.h"
#include "schema/catalogue/produtos.h"
#include "schema/catalogue/veiculos.h"
#include "schema/catalogue/vendas.h"
#include <QFile>
#include <memory>
#include <vector>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Pairs a routine's name as text with its address, so C(CriarTabelaNFE) gives {"CriarTabelaNFE",
// &CriarTabelaNFE}, in the field order of CriadorTabelas. It is undefined right after the list, so
// the one-letter name cannot touch later code.
#define C(r) {#r, &r}
const std::vector<CriadorTabelas>& CriadoresTabelas1()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CriadorTabelas> lista{
        // technical assistance
        C(CriarTabelaDetalheItemContrato), C(CriarTabelaCadastroSituacao), C(CriarTabelaEquipamentoCliente),
        C(CriarTabelaAtecProjeto), C(CriarTabelaOSServicoItem), C(CriarTabelaAATC01AAAD), C(CriarTabelaAUGC20EVGR),
        C(CriarTabelaAATC01AOAD), C(CriarTabelaAATC07AIENT),
        // products
        C(CriarTabelaCadastroFormula), C(CriarTabelaNumeroSerie), C(CriarTabelaTipoProduto),
        C(CriarTabelaAplicacaoProduto), C(CriarTabelaLinhaFornecedor), C(CriarTabelaProdutoSimilar),
        C(CriarTabelaIdentificadores), C(CriarTabelaProdutoFaixaPreco), C(CriarTabelaProdutoVendedor),
        C(CriarTabelaACEC11LP), C(CriarTabelaACEC11LPIT), C(CriarTabelaIdiomasAUGC73LM), C(CriarTabelaACEC11DC),
        C(CriarTabelaACEC11CK), C(CriarTabelaACEC11PF),
        // fiscal books
        C(CriarTabelaCondicaoTributaria), C(CriarTabelaOperacaoEstado), C(CriarTabelaDCTF),
        C(CriarTabelaRetencaoImpostos), C(CriarTabelaRegrasEstadoOperacao), C(CriarTabelaEAIE),
        C(CriarTabelaALFM20IT), C(CriarTabelaALFM20NF), C(CriarTabelaALFM20CFNF), C(CriarTabelaALFM20CFIT),
        C(CriarTabelaALFM20CF), C(CriarTabelaAUGC80SPSLTR), C(CriarTabelaACEC16NCNT),
        // fiscal documents
        C(CriarTabelaNFE), C(CriarTabelaACEM14RZ), C(CriarTabelaACEM14RZTM), C(CriarTabelaACEM14RZTMIT),
        C(CriarTabelaDocumentoComanda), C(CriarGeneratorANSEQUENCIANFE), C(CriarTabelaACEM14VL),
        C(CriarTabelaACEM14MEME),
        // e-commerce
        C(CriarTabelaEmbalagemEcommerce), C(CriarTabelaFormasPagEcommerce), C(CriarTabelaCorreiosWebCommerce),
        // finance
        C(CriarTabelaMoedaVariavel), C(CriarTabelaOutrosValoresContas), C(CriarTabelaCtbLancamentosLalur),
        C(CriarTabelaCtbHistorico), C(CriarTabelaLancamentosRelCtb), C(CriarTabelaTVDiasFixos),
        C(CriarTabelaACRC50CREN),
        // purchasing
        C(CriarTabelaCompraItemPorFilial), C(CriarTabelaACOC80SO), C(CriarTabelaCotacaoCompraSimplesItem),
        C(CriarTabelaCotacaoCompraSimples),
        // sales
        C(CriarTabelaVendedoresDescendentes), C(CriarTabelaFlexAVEC85ITDS), C(CriarTabelaAUGC05FORO),
        C(CriarTabelaAUGC03CLLC), C(CriarTabelaAUGC74AM), C(CriarTabelaAVEC85AM),
        // vehicles
        C(CriarTabelaModeloVeiculo), C(CriarTabelaItensModeloVeiculo), C(CriarTabelaMarcaVeiculo),
        C(CriarTabelaCoresVeiculo), C(CriarTabelaOpcionais), C(CriarTabelaOpcionaisVeiculo),
        C(CriarTabelaConversaoMonetariaVeiculo), C(CriarTabelaDespesasVeiculo), C(CriarTabelaArrasVeiculo),
        C(CriarTabelaAutorizacaoVendaVeiculo), C(CriarTabelaProcuracaoVeiculo), C(CriarTabelaReciboVeiculo),
        C(CriarTabelaParticipantesVeiculo), C(CriarTabelaNegociosVeiculo), C(CriarTabelaComissaoVeiculo),
        C(CriarTabelaCustosFixo), C(CriarTabelaVeiculosRelacionadoVenda),
        // counts
        C(CriarTabelaContagem), C(CriarTabelaContagemItem), C(CriarTabelaContagemDetalhe),
        // users and audit
        C(CriaTabelaEALOGPARAMS), C(CriarTabelaAUGC02HL), C(CriarTabelaAUGC01USER),
    };
    return lista;
}
#undef C

// Kept by hand beside the creator list and not one to one with it: CriarTabelaNFE alone makes
// several tables, while CriarGeneratorANSEQUENCIANFE adds none here. A table added here also needs
// its column count in the listing test, which compares the two sets exactly.
const std::vector<const TableDef*>& TabelasCriadas1()
{
    static const std::vector<const TableDef*> lista{
        &AATC05ACDT, &AATC01AS, &AATC03AECL, &AATC01AQ, &AATC01AAIT, &AATC01AAAD, &AUGC20EVGR, &AATC01AOAD,
        &AATC07AIENT,
        &AUGC55CF, &AUGC50NS, &ACEC17PN, &ACEC11PRAP, &AUGC05LB, &ACEC11PRPR, &AUGC72ID, &ACEC11PX, &ACEC11PRFO,
        &ACEC11LP, &ACEC11LPIT, &AUGC73LM, &ACEC11DC, &ACEC11DCIT, &ACEC11DCMA, &ACEC11CK, &ACEC11PF,
        &AFVC10ORCT, &AFVC09OU, &ALFM22ED, &ALFM40IC, &AFVC10OR, &AFVC10ORIT, &EAIE, &ALFM20NF, &ALFM20IT,
        &ALFM20CFNF, &ALFM20CFIT, &ALFM20CF, &AUGC80SPSLTR, &ACEC16NCNT,
        &AUGC16RCIP, &AUGC16RCIM, &AUGC16RCIE, &ACEM14NE, &ACEM14RZ, &ACEM14RZTM, &ACEM14RZTMIT, &ACEM14MECO,
        &ACEM14VL, &ACEM14MEME,
        &EMBALAGENS, &AUGC0901TV, &AUGC80ECIC, &AUGC80ECVS, &AUGC80ECEA, &AUGC80ECCF,
        &AGPC76MOIT, &ACRC54OV, &ACBM30LA, &ACBC16HC, &ACBM19LCRE, &AFVT01TVDF, &ACRC50CREN,
        &ACOC80OCFL, &ACOC8001SO, &ACOC80ITSO, &ACOC8001CO, &ACOC80COIT,
        &AUGC05VD, &AVEC85ITDS, &AUGC05FORO, &AUGC03CLLC, &AUGC74AM, &AVEC85AMVE,
        &AUGC23EN, &AUGC23ENIT, &AUGC24ER, &AUGC24CO, &AUGC24OP, &AUGC24OV, &AUGC24MO, &AUGC24DV, &ARRAS,
        &AUTORIZACAO, &PROCURACAOVEICULO, &RECIBOVEICULO, &AUGC24PT, &AUGC24NG, &AUGC20COMI, &CUSTOSFIXOS,
        &AUGC24EVRE,
        &ACEM16CT, &ACEM16CTIT, &ACEM16CTDT,
        &EALOGPARAMS, &AUGC02HL, &AUGC01USER,
    };
    return lista;
}

// Runs the creators in list order on the given schema object and commits once at the end.
// CommitRetaining keeps the transaction context open, so a caller can go on with the same object.
void CriarTodasTabelas1(Esquema& e)
{
    for (const auto& c : CriadoresTabelas1())
        c.rotina(e);
    e.CommitRetaining();
}

static QString ModeloBase(int dialeto)
{
    // The callback receives the path to fill and must leave a finished, closed database there; its
    // result says whether that worked.
    return test::ModeloDoBuild("base", dialeto, [dialeto](const QString& p) {
        db::Database banco;
        banco.DatabaseName = p;
        banco.Params = QStringList{"user_name=SYSDBA", "lc_ctype=ISO8859_1", "force_write=0"};
        banco.CreateDatabase(dialeto);
        {
            // The inner block ends the life of the schema object and its context, which point at
            // the local connection, before that connection is closed.
            Contexto c;
            c.Database1 = &banco;
            c.iDialetoDB = banco.DBSQLDialect();
            c.iVersaoFB = GeracaoServidor(banco.ServerVersion());
            c.IbUserName = "SYSDBA";
            Esquema e(c);
            base::CriarBase(e);
            e.CommitRetaining();
        }
        banco.Close();
        return true;
    });
}

// Opens a copy of the base template itself and does not go through BancoEsquema::SetUp.
void BaseVazia::SetUp()
{
    AbrirCopia(ModeloBase(Dialeto()));
}

static QString ModeloComTabelas(int dialeto)
{
    return test::ModeloDoBuild("base-tabelas1", dialeto, [dialeto](const QString& p) {
        // Works on a copy, so the base template keeps its own state while the creators change the
        // tables.
        auto copia = test::TestDatabase::CopyOf(ModeloBase(dialeto), dialeto);
        {
            // With nowait a lock conflict fails at once instead of hanging the build, and
            // read_committed with rec_version reads the latest committed row version.
            db::Transaction principal(&copia->Db(), "IBTransaction1");
            principal.Params = QStringList{"read_committed", "rec_version", "nowait"};
            Contexto c;
            c.Database1 = &copia->Db();
            c.IBTransaction1 = &principal;
            c.iDialetoDB = dialeto;
            c.iVersaoFB = GeracaoServidor(copia->Db().ServerVersion());
            // The master user's name matters: under another name some creators leave their tables
            // out, and this template must hold them all.
            c.IbUserName = "SYSDBA";
            Esquema e(c);
            CriarTodasTabelas1(e);
            // CommitRetaining leaves the transaction active, so a plain commit is needed to end it
            // before the connection closes.
            if (principal.InTransaction())
                principal.Commit();
        }
        // The connection is closed first, since the copy is taken from the database file itself.
        // QFile::copy does not overwrite an existing file; it returns false, which fails the
        // expectation and is passed on as the callback's result.
        copia->Db().Close();
        const bool copiado = QFile::copy(copia->Path(), p);
        EXPECT_TRUE(copiado);
        return copiado;
    });
}

// Sets up the inherited members itself, in dependency order: the copy, the connection, the two
// transactions on it, and then Novo() once they are ready.
void BaseComTabelas1::SetUp()
{
    copia = test::TestDatabase::CopyOf(ModeloComTabelas(Dialeto()), Dialeto());
    bancoPtr = &copia->Db();
    principal = std::make_unique<db::Transaction>(bancoPtr, "IBTransaction1");
    principal->Params = QStringList{"read_committed", "rec_version", "nowait"};
    principal->DefaultAction = db::TransactionAction::CommitRetaining;
    separada = std::make_unique<db::Transaction>(bancoPtr, "Trans_up");
    // Takes over the parameters but not the default action, which is set on the main transaction
    // alone.
    separada->Params = principal->Params;
    Novo();
}

// Reads in a read-only transaction of its own, so it sees committed changes. Each column becomes
// one line joined by "|", and the lines are sorted because the query sets no order; two snapshots
// can then be compared as lists.
QStringList BaseVazia::Colunas()
{
    QStringList linhas;
    db::Transaction t(bancoPtr);
    t.Params = QStringList{"read_committed", "rec_version", "nowait", "read"};
    t.StartTransaction();
    db::Query q(bancoPtr, &t);
    // The default is read twice, from the column and from its domain, since either can supply it.
    // A missing collation becomes -1, because 0 is a real collation id.
    q.SetSQLText("select 'DEF', rf.rdb$relation_name, rf.rdb$field_name, coalesce(rf.rdb$default_source, ''),"
                 " coalesce(f.rdb$default_source, ''), coalesce(f.rdb$character_length, 0),"
                 " coalesce(f.rdb$field_scale, 0), coalesce(f.rdb$field_sub_type, 0), coalesce(rf.rdb$collation_id, -1),"
                 " rf.rdb$field_position"
                 " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                 " where coalesce(rf.rdb$system_flag, 0) = 0");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        QStringList campos;
        // The system tables pad names with blanks, which would otherwise end up in the compared
        // lines.
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields(i).AsString().trimmed();
        linhas << campos.join('|');
    }
    q.Close();
    t.Commit();
    linhas.sort();
    return linhas;
}

// Uses a separate transaction, so the statement is committed when the method returns. Table
// changes take effect at commit, and a creator called afterwards has to find them.
void BaseVazia::Executar(const QString& sql)
{
    db::Transaction t(bancoPtr);
    t.StartTransaction();
    db::Query q(bancoPtr, &t);
    q.SetSQLText(sql);
    q.ExecSQL();
    t.Commit();
}

} // namespace teste
