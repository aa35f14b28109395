// Step 10122004: the indexes of the searches of products, receivables, cash flow, assistance, orders, fiscal
// book and purchasing, and one unique key of the document items in place of two older indexes.
#include "PassosManuais.h"
#include "Apoio.h"
#include "platform/db/Transaction.h"
#include <exception>
#include <vector>
#include <QString>

namespace schema {

using namespace passos;

namespace {

// One definition committed at once (an index is built, and a unique one refused, only at commit); "" when it
// went through, otherwise the translated failure, reported, with the statement undone.
QString DefinicaoDoIndice(Esquema& e, const QString& sql)
{
    // The statement and its commit share this block because the engine may accept the text of a
    // CREATE INDEX and still refuse it at the commit. With the commit outside, a unique key broken
    // by duplicate rows would escape as an exception instead of coming back as text.
    try {
        e.Executar(sql);
        // Committing here ties a failure to this one statement and leaves nothing pending for the
        // next definition. The retaining form keeps the transaction open, so the caller goes on
        // without starting another.
        e.CommitRetaining();
        // The empty string is the success signal that callers test with isEmpty.
        return {};
    } catch (const std::exception& ex) {
        // The failure is reported first, with the statement that caused it, before the rollback
        // below touches the connection's state.
        e.TratarExcecaoBanco("ExecutaSQL", &ex, sql);
        // A rollback that throws as well is swallowed, so the caller still gets the text of the
        // first failure, the one that explains why the index is not there.
        try {
            // The failure may have left no transaction active, and then there is nothing to roll
            // back. Retaining again keeps the transaction usable for the next definition.
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
        } catch (const std::exception&) {
        }
        // This stands outside the inner block, so it runs whether or not the rollback succeeded.
        e.DescartarCatalogo();
        const QString texto = e.TratarExcecao(ex);
        // An empty translation must not pass for success, since callers read empty as "went
        // through". With no text the caller gets "?", and the step's notice then ends in ": ?"
        // instead of claiming the index was made or dropped.
        return texto.isEmpty() ? QString("?") : texto;
    }
}

// Makes one entry of the list. An index already found is passed over without a notice. A refused
// one is reported inside DefinicaoDoIndice and its text is dropped here, so the entries after it
// still get their turn.
void CriarIndicePerformance(Esquema& e, const IndicePerformance& i)
{
    // The lookup runs only for entries that ask for it. The others go straight to the engine, so
    // where such an index already exists the CREATE is refused by name and takes the failure path.
    if (i.testaExistencia && e.VerificaExistenciaTabelaIndex(i.tabela, i.nome))
        return;
    // Entry 63 gives "CREATE DESCENDING INDEX ACEM14ITDATADESCX ON ACEM14IT (DATA)", while entry
    // 42 leaves the first mark empty and gives "CREATE INDEX AUGC23ENENDESCRICAOX ON AUGC23EN
    // (ENDESCRICAO)". The blank after DESCENDING belongs to the inserted word, so the ascending
    // form has no double space.
    const QString sql = QString("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(i.descendente ? "DESCENDING " : "", i.nome, i.tabela, i.colunas);
    // The notice comes only after the commit went through, so it tells of an index that really
    // exists. The texts carry accents, hence the explicit UTF-8 conversion.
    if (DefinicaoDoIndice(e, sql).isEmpty())
        e.MostraAviso(QString::fromUtf8(i.aviso));
}

// Runs the entries numbered from de to ate, both ends included. The bounds are compared with the
// entry's own number, not its position in the list.
void FaixaIndices(Esquema& e, int de, int ate)
{
    // The whole list is walked for each range, so entries run in list order whatever the bounds. A
    // range that matches no number, or has de above ate, does nothing.
    for (const auto& i : IndicesPerformance())
        if (i.numero >= de && i.numero <= ate)
            CriarIndicePerformance(e, i);
}

// Asks the engine's own system table, so it sees what is committed or done in this transaction,
// whichever run made the index. Inactive indexes count too, as the query does not filter on their
// state.
bool TemIndice(Esquema& e, const char* tabela, const char* indice)
{
    // Names created without quotes are stored in upper case, so both are raised before comparing:
    // "acem14it0" would be looked up as ACEM14IT0. They are pasted into the text without escaping,
    // so pass fixed identifiers only, as the calls below do.
    return Numero(e, QString("select count(*) from rdb$indices where rdb$relation_name = '%1' and "
                             "rdb$index_name = '%2'").arg(QString(tabela).toUpper(), QString(indice).toUpper())) > 0;
}

} // namespace

// The work list of this step. The two flags of an entry are, in order, descending and look up
// first. Entries 1 to 30 are created without a lookup, and from 31 on each is looked up before it
// is created.
const std::vector<IndicePerformance>& IndicesPerformance()
{
    // Built once, on the first call, and kept until the program ends, so the reference handed out
    // stays valid.
    static const std::vector<IndicePerformance> l = {
        {1, "acec1101LocalizacaoX", "acec1101", "Localizacao", false, false, "Criado índice em Acec1101 (localizacao)"},
        {2, "acec1101prAtivoX", "acec1101", "prAtivo", false, false, "Criado índice em Acec1101 (prAtivo)"},
        {3, "acec1101cod_emb_colecaoX", "acec1101", "cod_emb_colecao", false, false, "Criado índice em Acec1101 (cod_emb_colecao)"},
        {4, "acec1101cod_fornecedorX", "acec1101", "cod_fornecedor", false, false, "Criado índice em Acec1101 (cod_fornecedor)"},
        {5, "acec1301codigoX", "acec1301", "Codigo", false, false, "Criado índice em Acec1301 (codigo)"},
        {6, "AATC05ACCOMPOSTO1X", "AATC05AC", "ACSITUACAO, ACVINCULO, ACLOCAL", false, false, "Criado índice Composto em Aatc05ac"},
        {7, "ACRC5001SITUACAOX", "ACRC5001", "SITUACAO_DOCUMENTO", false, false, "Criado índice situação em Acrc5001"},
        {8, "ACRC5001VENCIMENTOX", "ACRC5001", "DATA_VENCIMENTO", false, false, "Criado índice vencimento em Acrc5001"},
        {9, "ACRC5001AOCODIGOX", "ACRC5001", "AOCODIGO", false, false, "Criado índice AoCodigo no Acrc5001"},
        {10, "ACXC94XPComposto1X", "ACXC94XP", "XPDOCUMENTO, xpemitente, crsequencia, xplocal", false, false, "Criado índice ACXC94XPComposto1X no Acxc94"},
        {11, "ACXC94XPComposto2X", "ACXC94XP", "XPDOCUMENTO, xpemitente, cpsequencia, xplocal", false, false, "Criado índice ACXC94XPComposto2X no Acxc94"},
        {12, "Acrc5001BancoX", "Acrc5001", "numero_do_banco", false, false, "Criado índice Acrc5001BancoX "},
        {13, "Acrc5001Composto1X", "Acrc5001", "numero_documento, sequencia, codigo_cliente, codigo_filial", false, false, "Criado índice Acrc5001Composto1X "},
        {14, "Acrc5001Composto1X", "Acrc5001", "codigo_cliente, numero_documento, sequencia", false, false, "Criado índice Acrc5001Composto1X "},
        {15, "Acrc5001Composto2X", "Acrc5001", "numero_documento, sequencia", false, false, "Criado índice Acrc5002Composto2X "},
        {16, "Acrc5001ChaveX", "Acrc5001", "CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL", false, false, "Criado índice Acrc5001ChaveX "},
        {17, "Acxm9201Composto1X", "Acxm9201", "Conta, controle", false, false, "Criado índice Acxm9201Composto1X "},
        {18, "Acxm9201Composto2X", "Acxm9201", "Codigo_banco, lancamento", false, false, "Criado índice Acxm9201Composto2X "},
        {19, "Acxm9201CrSequenciaX", "Acxm9201", "crSequencia", false, false, "Criado índice Acxm9201CrSequenciaX "},
        {20, "Acxm9201CpSequenciaX", "Acxm9201", "cpSequencia", false, false, "Criado índice Acxm9201CpSequenciaX "},
        {21, "Acxc9301Composto1X", "Acxc9301", "conta, data", false, false, "Criado índice Acxc9301Composto1X "},
        {22, "Acxc9001conta_de_despesaX", "Acxc9001", "conta_de_despesa", false, false, "Criado índice Acxc9001conta_de_despesaX "},
        {23, "Acxc9001contra_partidaX", "Acxc9001", "contra_partida", false, false, "Criado índice Acxc9001contra_partidaX "},
        {24, "aatc01aoveCodigoX", "aatc01ao", "veCodigo", false, false, "Criado índice aatc01aoveCodigoX "},
        {25, "aatc01aoatcodigoX", "aatc01ao", "atcodigo", false, false, "Criado índice aatc01aoatcodigoX "},
        {26, "aatc01aoCLCODIGOCLIENTECOBX", "aatc01ao", "CLCODIGOCLIENTECOBRANCA", false, false, "Criado índice aatc01aoCLCODIGOCLIENTECOBX "},
        {27, "aatc01aoFoCodigoVendedorX", "aatc01ao", "FoCodigoVendedor", false, false, "Criado índice aatc01aoFoCodigoVendedorX "},
        {28, "Aatc05acclCodigoX", "aatc05ac", "clCodigo", false, false, "Criado índice Aatc05acclCodigoX "},
        {29, "Avec85itVeItCreX", "Avec85it", "VEITCREDOCUMENTO, VEITCRELOCAL, VEITCRESERIE, VEITCRECLCODIGO, VEITCREOFCODIGO", false, false, "Criado índice Avec85itVeItCreX "},
        {30, "ACEM14ITCOMPOSTOESTOQUEX", "ACEM14IT", "LECODIGO, CODIGOPRODUTO, COD_OP, BAIXA, SERIE, DATA, HORAMOVIMENTO, qunatidadeproduto", false, false, "Criado índice ACEM14ITCOMPOSTOESTOQUEX "},
        {31, "AGPC10OPITRESERVA1X", "AGPC10OPIT", "cmCodigo, opitReserva", false, true, "Criado índice AGPC10OPITRESERVA1X "},
        {32, "AGPC10OPITRESERVA2X", "AGPC10OPIT", "prCodigo, opitReserva, opitReferente", false, true, "Criado índice AGPC10OPITRESERVA2X"},
        {33, "Avec85itNumero_Pedido", "avec85it", "Numero_Pedido", false, true, "Criado índice Avec85itNumero_Pedido"},
        {34, "Avec85itNumero_PedidoCod", "avec85it", "Numero_Pedido, Cod", false, true, "Criado índice Avec85itNumero_PedidoCod"},
        {35, "AUGC11IPCHAVE", "AUGC11IP", "ipidentificador, ipNomeComponente", false, true, "Criado índice AUGC11IPCHAVE"},
        {36, "AUGC70OBCHAVE", "AUGC70OB", "OBCODIGO, OBID, OBSEQUENCIA", false, true, "Criado índice AUGC70OBCHAVE"},
        {37, "Alfm2001COmposto1X", "ALFM2001", "numero_documento, SERIE, FILIAL, EMITENTE, ESPECIE", false, true, "Criado índice Alfm2001COmposto1X "},
        {38, "Alfm2001COmposto2X", "ALFM2001", "numero_documento, SERIE, CODIGO_FISCAL, FILIAL, EMITENTE, ESPECIE", false, true, "Criado índice Alfm2001COmposto2X "},
        {39, "ACEC11BLCOMPOSTO1X", "ACEC11BL", "BLCODIGOPRODUTO, BLDATA", false, true, "Criado índice Acec11BLCOmposto1X "},
        {40, "Acem14itmeitChaveImportaX", "ACEM14IT", "MEITCHAVEIMPORTA", false, true, "Criado índice Acem14itmeitChaveImportaX "},
        {41, "ACEM14ITCOMPOSTOCHAVEX", "ACEM14IT", "CODIGOPRODUTO, DOCUMENTO, SERIE, COD_CLI, MELOCAL, COD_OP", false, true, "Criado índice ACEM14ITCOMPOSTOCHAVEX "},
        {42, "AUGC23ENENDESCRICAOX", "AUGC23EN", "ENDESCRICAO", false, true, "Criado índice AUGC23ENENDESCRICAOX"},
        {43, "ACEC17PNPNDESCRICAOX", "ACEC17PN", "PNDESCRICAO", false, true, "Criado índice ACEC17PNPNDESCRICAOX "},
        {44, "ACEC1101LBCODIGOX", "ACEC1101", "LBCODIGO", false, true, "Criado índice ACEC1101LBCODIGOX"},
        {45, "ACEC1101FOFABRICANTEX", "ACEC1101", "FOFABRICANTE", false, true, "Criado índice ACEC1101FOFABRICANTEX"},
        {46, "ACEC11PRAPPRCODIGOX", "ACEC11PRAP", "PRCODIGO", false, true, "Criado índice ACEC11PRAPPRCODIGOX "},
        {47, "Acec11prapENCODIGOX", "ACEC11PRAP", "ENCODIGO", false, true, "Criado índice Acec11prapENCODIGOX"},
        {48, "Acec11prapPNCODIGOX", "ACEC11PRAP", "PNCODIGO", false, true, "Criado índice Acec11prapPNCODIGOX"},
        {49, "AUGC05LBLBCODIGOX", "AUGC05LB", "LBCODIGO", false, true, "Criado índice AUGC05LBLBCODIGOX"},
        {50, "AUGC05LBLBDESCRICAOX", "AUGC05LB", "LBDESCRICAO", false, true, "Criado índice AUGC05LBLBDESCRICAOX"},
        {51, "AUGC23ENENCODIGOX", "Augc23en", "ENCODIGO", false, true, "Criado índice AUGC23ENENCODIGOX "},
        {52, "AVEC85VEMECOMPOSTO1X", "AVEC85VEME", "VECODIGO, PRCODIGO, VEITCODIGO", false, true, "Criado índice AVEC85VEMECOMPOSTO1X"},
        {53, "AVEC85VEMECOMPOSTO2X", "AVEC85VEME", "PRCODIGO, VEITCODIGO, VECODIGO, VEMECODIGO", false, true, "Criado índice AVEC85VEMECOMPOSTO2X"},
        {54, "AVEC85VEMECOMPOSTO3X", "AVEC85VEME", "VECODIGO, VEITCODIGO", false, true, "Criado índice AVEC85VEMECOMPOSTO3X"},
        {55, "AUGC11IPIPNOMECOMPONENTEX", "AUGC11IP", "IPNOMECOMPONENTE", false, true, "Criado índice AUGC11IPIPNOMECOMPONENTEX"},
        {56, "ACOC80ITOCITBAIXADOX", "ACOC80IT", "OCITBAIXADO", false, true, "Criado índice ACOC80ITOCITBAIXADOX"},
        {57, "ACOC8001BAIXADOX", "ACOC8001", "BAIXADO", false, true, "Criado índice ACOC8001BAIXADOX"},
        {58, "AGPC10OPITCOMPOSTO1X", "AGPC10OPIT", "PRCODIGO", false, true, "Criado índice AGPC10OPITCOMPOSTO1X"},
        {59, "AGPC10OPOPDATAENTREGAX", "AGPC10OP", "OPDATAENTREGA", false, true, "Criado índice AGPC10OPOPDATAENTREGAX"},
        {60, "AGPC10OPCOMPOSTO1X", "AGPC10OP", "OPHORAENTREGA", false, true, "Criado índice AGPC10OPCOMPOSTO1X"},
        {61, "ACEC11PDCOMPOSTO1X", "ACEC11PD", "PRCODIGO, PDID", false, true, "Criado índice ACEC11PDCOMPOSTO1X"},
        {62, "ACEC11PXCOMPOSTO1X", "ACEC11PX", "PXCODIGO", false, true, "Criado índice ACEC11PXCOMPOSTO1X"},
        {63, "ACEM14ITDATADESCX", "ACEM14IT", "DATA", true, true, "Criado índice ACEM14ITDATADESCX "},
        {64, "ACEM14ITHORAMOVIMENTODESCX", "ACEM14IT", "HORAMOVIMENTO", true, true, "Criado índice ACEM14ITHORAMOVIMENTODESCX "},
        {65, "AUGC71PEPECODIGODESCX", "AUGC71PE", "PECODIGO", true, true, "Criado índice AUGC71PEPECODIGODESCX "},
        {66, "AUGC71PEPEUSUARIOX", "AUGC71PE", "PEUSUARIO", false, true, "Criado índice AUGC71PEPEUSUARIOX "},
        {67, "AUGC71PEIDX", "AUGC71PE", "PEID", false, true, "Criado índice AUGC71PEIDX "},
        {68, "AUGC71PENOMEOBJETOX", "AUGC71PE", "PENOMEOBJETO", false, true, "Criado índice AUGC71PENOMEOBJETOX "},
        {69, "CADCOMCONTRATOX", "CADCOM", "CONTRATO", false, true, "Criado índice CADCOMCONTRATOX "},
        {70, "CADCOMIDORIGEMX", "CADCOM", "IDORIGEM", false, true, "Criado índice CADCOMIDORIGEMX "},
        {71, "CADCOMASCODIGOX", "CADCOM", "ASCODIGO", false, true, "Criado índice CADCOMASCODIGOX "},
        {72, "AVEC85ITVEITENTREGADOCUMENTOX", "AVEC85IT", "VEITENTREGADOCUMENTO", false, true, "Criado índice AVEC85ITVEITENTREGADOCUMENTOX "},
        {73, "AVEC85ITCOMPOSTO1X", "AVEC85IT", "VEITREFERENCIADOCUMENTO, VEITREFERENCIASERIE, VEITREFERENCIALOCAL", false, true, "Criado índice AVEC85ITCOMPOSTO1X "},
        {74, "AVEC85ITCOMPOSTO2X", "AVEC85IT", "VEITREFERENCIADOCUMENTO, VEITREFERENCIASERIE, VEITREFERENCIALOCAL, VEITREFERENCIACLCODIGO, VEITREFERENCIAOFCODIGO", false, true, "Criado índice AVEC85ITCOMPOSTO2X "},
        {75, "ACRC5001CRSERIEX", "ACRC5001", "CRSERIE", false, true, "Criado índice ACRC5001CRSERIEX "},
        {76, "ACRC5001TVCODIGOX", "ACRC5001", "TVCODIGO", false, true, "Criado índice ACRC5001TVCODIGOX "},
        {77, "ACEC11PRAPPRCODIGOX", "ACEC11PRAP", "PRCODIGO", false, true, "Criado índice ACEC11PRAPPRCODIGOX "},
        {78, "ACEC11PRAPENCODIGOX", "ACEC11PRAP", "ENCODIGO", false, true, "Criado índice ACEC11PRAPENCODIGOX "},
        {79, "ACEC11PRAPPNCODIGOX", "ACEC11PRAP", "PNCODIGO", false, true, "Criado índice ACEC11PRAPPNCODIGOX "},
        {80, "ACEC11PRAPPRAPDATAINICIOX", "ACEC11PRAP", "PRAPDATAINICIO, PRAPDATAFIM", false, true, "Criado índice ACEC11PRAPPRAPDATAINICIOX "},
        {81, "ACEC1101PRATIVOX", "ACEC1101", "PRATIVO", false, true, "Criado índice ACEC1101PRATIVOX "},
        {82, "ACEC1101FOFABRICANTEX", "ACEC1101", "FOFABRICANTE", false, true, "Criado índice ACEC1101FOFABRICANTEX"},
        {83, "ACEC1101LBCODIGOX", "ACEC1101", "LBCODIGO", false, true, "Criado índice ACEC1101LBCODIGOX"},
        {84, "ACEC1101PNCODIGOX", "ACEC1101", "PNCODIGO", false, true, "Criado índice ACEC1101PNCODIGOX "},
        {85, "ACEC1101ENCODIGOX", "ACEC1101", "ENCODIGO", false, true, "Criado índice ACEC1101ENCODIGOX "},
        {86, "ACEM1401MECHAVEDESCX", "ACEM1401", "MECHAVE", true, true, "Criado índice ACEM1401MECHAVEDESCX"},
        {87, "DATAHORA_ACEM14IT", "ACEM14IT", "DATA, HORAMOVIMENTO", false, true, "Criado índice DATAHORA_ACEM14IT"},
        {88, "DATAHORA_ACEM14IT_DESC", "ACEM14IT", "DATA, HORAMOVIMENTO", true, true, "Criado índice DATAHORA_ACEM14IT_DESC"},
    };
    // A new entry needs a number inside a range the step below runs (1 to 29, 30 to 85, 86 to 88).
    // One numbered 89 would sit in the list and not be created until a range reaches it.
    return l;
}

// The older item index goes only once the unique key stands, so items that refuse the key keep an index on
// those columns.
void Atualizacao10122004(Esquema& e, bool)
{
    // The step is not one unit of work: definitions that go through DefinicaoDoIndice commit one
    // at a time, so a stop midway leaves the earlier indexes in place. A rerun must therefore cope
    // with finding part of the work done.
    Rastro r(e, "[TfmAtualizacao.Atualizacao10122004]");
    // The lookup comes first, so where the index exists neither the script nor its notice runs.
    if (!TemIndice(e, "ACEM14IT", "ACEM14ITAUX1X") && Script(e, "CREATE INDEX acem14itAux1X ON acem14it (aux1); "))
        e.MostraAviso("Criado índice em Acem14it (Aux1)");
    // The three statements travel as one script and share one notice, given only when the script
    // as a whole reports success.
    if (!TemIndice(e, "AATC01AO", "AATC01AOAOCODIGOX")
        && Script(e, "CREATE INDEX aatc01aoitaoitCodigoX ON aatc01aoit (aoCodigo);\n"
                              "CREATE INDEX aatc06atatCOdigoX ON aatc06at (atCOdigo);\n"
                              "CREATE INDEX aatc01asasCOdigoX ON aatc01as (asCOdigo);"))
        e.MostraAviso("Criado índice em Aatc01ao, Aatc01aoit, Aatc06at, Aatc01as (aocodigo, atcodigo, ascodigo)");
    // None of these is looked up first. On a database that already has them, each CREATE is
    // refused, reported and passed over, and the run continues.
    FaixaIndices(e, 1, 29);
    // Entry 30 is still created without a lookup. The later ones tolerate repeated names: 77
    // carries the name of 46, so once 46 is made the lookup finds it and 77 is skipped silently.
    // The same goes for 82 after 45 and 83 after 44.
    FaixaIndices(e, 30, 85);
    // A database without this index makes the DROP fail, which becomes a notice and does not stop
    // the step.
    const QString falhaDrop = DefinicaoDoIndice(e, "DROP INDEX acem14010");
    // Unlike the entries of the list, this statement and the key below give a notice on failure
    // too, with the translated reason at the end.
    e.MostraAviso(falhaDrop.isEmpty() ? QString("Indice duplicado excluído do Acem1401 (acem14010).")
                                      : "Não foi possível excluir índice acem1401: " + falhaDrop);
    // Two items equal in all six columns make the engine refuse the key at the commit. The
    // rollback then leaves the table without it, and the check further down keeps the older index.
    const QString falhaChave =
        DefinicaoDoIndice(e, "CREATE UNIQUE INDEX ACEM14IT_INDEX ON ACEM14IT (COD_CLI, COD_OP, DOCUMENTO, SEQUENCIA, SERIE, MELOCAL)");
    e.MostraAviso(falhaChave.isEmpty() ? QString("Indice Unique criado no acem14it)")
                                       : "Não foi possível criar índice acem14it: " + falhaChave);
    // The key is looked up again instead of trusting falhaChave: on a rerun the CREATE fails
    // because the key already exists, yet the key stands and the older index can go. The second
    // lookup avoids dropping an index that an earlier run already removed.
    if (TemIndice(e, "ACEM14IT", "ACEM14IT_INDEX") && TemIndice(e, "ACEM14IT", "ACEM14IT0")
        && Script(e, "DROP INDEX acem14it0;"))
        e.MostraAviso("Indice duplicado excluído do Acem14it (acem14it0)");
    // Entries 87 and 88 cover the same two columns in opposite directions, because the engine
    // reads an index in one direction only: the ascending one does not serve a search for the
    // latest movements first.
    FaixaIndices(e, 86, 88);
}

} // namespace schema
