// The order-number and due-table code columns widened in one pass over the schema, then checked again; what
// stayed short is named and may be tried again as often as the user wants.
#include "Atualizacao.h"
#include "Tamanhos.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

namespace schema {

// Lists the columns that AumentarTamanhoCampoAvec8501 and IgualarTamanhoNumeroPedido walk through
// in this order. An entry with true is looked up by AumentarTamanho before it is touched, and one
// with nullptr is widened like the rest but left out of the check that follows.
const std::vector<CampoTamanho>& CamposNumeroPedido()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and both routines work from the same entries.
    static const std::vector<CampoTamanho> lista = {
        {"AVEC8501", "NUMERO_PEDIDO", false, "AVEC8501.NUMERO_PEDIDO"},
        {"AVEC8501", "VECODIGODESTINO", false, "AVEC8501.VECODIGODESTINO"},
        {"AVEC8501", "VECODIGOPENDENCIA", false, "AVEC8501.VECODIGOPENDENCIA"},
        {"AVEC8501", "VEPROPOSTA", false, "AVEC8501.VEPROPOSTA"},
        {"AVEC85IT", "NUMERO_PEDIDO", false, "AVEC85IT.NUMERO_PEDIDO"},
        {"AVEC85IT", "VEPEDIDOORIGEM", false, "AVEC85IT.VEPEDIDOORIGEM"},
        {"AVEC85LX", "NUMERO_PEDIDO", false, "AVEC85LX.NUMERO_PEDIDO"},
        {"AVEC85LX", "VECODIGOPENDENCIA", false, "AVEC85LX.VECODIGOPENDENCIA"},
        {"AVEC85VO", "VECODIGO", false, "AVEC85VO"},
        {"AATC01AA", "VECODIGO", false, nullptr},
        {"AATC01AO", "VECODIGO", false, "AATC01AO.VECODIGO"},
        {"AATC01AO", "VECODIGODEVOLUCAO", false, "AATC01AO.VECODIGODEVOLUCAO"},
        {"AATC01AO", "VECODIGOSERVICO", false, "AATC01AO.VECODIGOSERVICO"},
        {"AATC01AP", "VECODIGO", false, "AATC01AP"},
        {"AATC01AQ", "VECODIGO", false, "AATC01AQ"},
        {"AATC05AC", "VECODIGOPADRAO", true, "AATC05AC.VECODIGOPADRAO"},
        {"AATC05AC", "ACPEDIDO", true, "AATC05AC.ACPEDIDO"},
        {"ACEM1401", "COD_PEDIDO", false, "ACEM1401.COD_PEDIDO"},
        {"ACEM1401", "VECODIGOIMPORTADO", false, "ACEM1401.VECODIGOIMPORTADO"},
        {"ACEM14IT", "VECODIGO", false, "ACEM14IT.VECODIGO"},
        {"ACEM14IT", "VECODIGOIMPORTADO", false, "ACEM14IT.VECODIGOIMPORTADO"},
        {"ACEMAUX1", "VECODIGO", false, "ACEMAUX1"},
        {"ACOC8001", "VECODIGO", false, "ACOC8001"},
        {"ACRC50CREN", "VECODIGO", false, "ACRC50CREN"},
        {"ADEC01DE", "VECODIGO", false, "ADEC01DE"},
        {"AGPC10OP", "VECODIGO", false, "AGPC10OP"},
        {"AGPC10OPIT", "VECODIGO", true, "AGPC10OPIT.VECODIGO"},
        {"AGPC10OPIT", "OPITVECODIGO", false, "AGPC10OPIT.OPITVECODIGO"},
        {"AUGC34MA", "VECODIGO", false, "AUGC34MA"},
        {"AUGC50NS", "VECODIGO", false, "AUGC50NS"},
        {"AVEC85ITRA", "VECODIGOORIGEM", false, "AVEC85ITRA.VECODIGOORIGEM"},
        {"AVEC85ITRA", "VECODIGODESTINO", false, "AVEC85ITRA.VECODIGODESTINO"},
        {"AVEC85VEME", "VECODIGO", false, "AVEC85VEME"},
        {"AVEC85ITRA", "VECODIGODESTINO", false, "AVEC85ITRA"},
        {"ACRC5001", "PEDIDO", false, "ACRC5001"},
        {"CARRINHO_COMPRAS", "ID_PEDIDO", true, nullptr},
    };
    return lista;
}

// Its TVCODIGO entries include columns created with two characters, such as ACVC02TT.TVCODIGO and
// ACVC04TN.TVCODIGO in the step of 03092003. With the target 5 these grow from 2 to 5.
const std::vector<CampoTamanho>& CamposTabelaVencimento()
{
    static const std::vector<CampoTamanho> lista = {
        {"AFVT0101", "CODIGO", false, "AFVT0101.CODIGO"},
        {"AFVT01TVDF", "TVCODIGO", false, "AFVT01TVDF.TVCODIGO"},
        {"ACEM1401", "TAB_VENC", false, "ACEM1401.TAB_VENC"},
        {"AUGC0301", "TABELA_VENCIMENTO", false, "AUGC0301.TABELA_VENCIMENTO"},
        {"AUGC03CLTV", "TVCODIGO", false, "AUGC03CLTV.TVCODIGO"},
        {"ACRC5001", "TVCODIGO", false, "ACRC5001.TVCODIGO"},
        {"AUGC0901TV", "TVCODIGO", false, "AUGC0901TV.TVCODIGO"},
        {"AVEC85LX", "TVCODIGO", false, "AVEC85LX.TVCODIGO"},
        {"AVEC8501", "TABELA_VENCIMENTO", false, "AVEC8501.TABELA_VENCIMENTO"},
        // the quotation copies the customer's table as the order does
        {"AVEC85OR", "TABELA_VENCIMENTO", true, "AVEC85OR.TABELA_VENCIMENTO"},
        {"ACXC9001", "TVCODIGO", false, "ACXC9001.TVCODIGO"},
        {"ACPC6001", "TVCODIGO", false, "ACPC6001.TVCODIGO"},
        {"ADEC01DE", "TVCODIGO", false, "ADEC01DE.TVCODIGO"},
        {"ACLC01LI", "TVCODIGO", false, "ACLC01LI.TVCODIGO"},
        {"ACVC02TT", "TVCODIGO", false, "ACVC02TT.TVCODIGO"},
        {"ACVC04TN", "TVCODIGO", false, "ACVC04TN.TVCODIGO"},
        {"AATC01AO", "TVCODIGO", false, "AATC01AO.TVCODIGO"},
        {"ACEC11PX", "TVCODIGO", false, "ACEC11PX.TVCODIGO"},
        {"ACEMAUX1", "TVCODIGO", false, "ACEMAUX1.TVCODIGO"},
        {"EAGNRE", "TVCODIGO", false, "EAGNRE.TVCODIGO"},
        {"AATC05AC", "TVCODIGO", false, "AATC05AC.TVCODIGO"},
        {"AFVT01TVDF", "TVCODIGO", false, "AFVT01TVDF.TVCODIGO"},
        {"ACOC8001CO", "TVCODIGO", false, "ACOC8001CO.TVCODIGO"},
        {"ACOC8001", "CONDICAO_PAGAMENTO", false, "ACOC8001.CONDICAO_PAGAMENTO"},
        {"AFVT01AG", "TVCODIGO", false, "AFVT01AG.TVCODIGO"},
        {"ACXM80MV", "TVCODIGO", false, "ACXM80MV.TVCODIGO"},
        {"AUGC0501", "TVCODIGO", false, "AUGC0501.TVCODIGO"},
        {"AATC11AJ", "TVCODIGO", false, "AATC11AJ.TVCODIGO"},
    };
    return lista;
}

namespace {

// At the target or longer counts as done (a column is never shortened); so does a column this database does
// not have (there is nothing to widen) and a length that cannot be read, as the length test has it.
// The character length of a column; nothing when the database lacks it.
std::optional<int> TamanhoAtual(Esquema& e, const char* tabela, const char* campo)
{
    // Reads the system tables directly, inside IBTransaction1, so the answer is measured afresh on
    // each call.
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    // A column's length is not kept with the column: rdb$field_source names the domain behind it
    // and rdb$fields holds the length, counted in characters and not in bytes. Unquoted names are
    // stored in upper case, so tabela and campo must be given that way.
    q.SetSQLText("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                 " on f.rdb$field_name = rf.rdb$field_source"
                 " where rf.rdb$relation_name = :T and rf.rdb$field_name = :C");
    q.ParamByName("T").SetAsString(tabela);
    q.ParamByName("C").SetAsString(campo);
    q.Open();
    std::optional<int> tamanho;
    // No row means that the column does not exist. The empty optional keeps that case apart from a
    // length that was read.
    if (!q.Eof())
        tamanho = q.Fields(0).AsInteger();
    q.Close();
    return tamanho;
}

// With alvo 20, a column of 6 gives false, while one of 20 or 30 gives true, so callers alter the
// first and leave the others as they are.
bool TamanhoAtingido(Esquema& e, const CampoTamanho& c, int alvo)
{
    try {
        const std::optional<int> tamanho = TamanhoAtual(e, c.tabela, c.campo);
        // The test for an empty optional has to come first, because the value may be read only
        // when there is one.
        return !tamanho || *tamanho >= alvo;
    } catch (const db::EAbort&) {
        // An abort must reach the caller. This handler stands before the general one so that the
        // fallback never answers in its place.
        throw;
    } catch (const std::exception&) {
        // When the direct query fails, the schema object's own length test decides. An exception
        // thrown from here goes on to the caller.
        return e.VerificaTamanhoCampo(c.tabela, c.campo, QString::number(alvo));
    }
}

// Each round widens what is short, measures the labelled columns again and offers another round
// for those that remain. It ends with the success notice or with an answer other than "Sim"; the
// number of rounds has no limit.
void AumentarTamanho(Esquema& e, const std::vector<CampoTamanho>& lista, int alvo, const QString& pergunta, bool ask)
{
    for (;;) {
        // The answer is compared with the button's caption, so the two spellings must stay the
        // same. Anything but "Sim" leaves the database untouched.
        if (ask && e.MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
            return;
        for (const CampoTamanho& c : lista) {
            if (c.guardado && !e.VerificaExistenciaTabelaCampo(c.tabela, c.campo))
                continue;
            // Measuring before altering makes a repeated round cheap: columns widened the first
            // time now count as done, and only the short ones are altered again.
            if (!TamanhoAtingido(e, c, alvo))
                e.AlterarTamanhoCampo(c.tabela, c.campo, QString::number(alvo));
        }
        // Must stand between the two passes, since the lengths have just been altered and the
        // check should not rest on what was known before.
        e.DescartarCatalogo();
        QStringList curtos;
        for (const CampoTamanho& c : lista) {
            // The test for a missing label also keeps a null pointer out of curtos, where it would
            // become an empty line in the question.
            if (!c.rotulo || (c.guardado && !e.VerificaExistenciaTabelaCampo(c.tabela, c.campo)))
                continue;
            if (!TamanhoAtingido(e, c, alvo))
                curtos << c.rotulo;
        }
        // Success speaks for the labelled columns only, because the others were passed over above.
        if (curtos.isEmpty()) {
            e.MostraAviso("Operação efetuada com sucesso!");
            return;
        }
        if (e.MostraPergunta("Alguns campos não foram redimensionados:\r" + curtos.join("\r") + "\r"
                                 + "Deseja tentar novamente?",
                             {"Sim", "Não"}) != "Sim")
            return;
        // The user has just agreed to go on, so the opening question is not repeated. ask is a
        // copy, and the caller's value does not change.
        ask = false;
    }
}

} // namespace

void AumentarTamanhoCampoAvec8501(Esquema& e, bool ask)
{
    Rastro r(e, "[TfmAtualizacao.AumentarTamanhoCampoAvec8501]");
    AumentarTamanho(e, CamposNumeroPedido(), 20,
                    "Tem certeza de que deseja executar essa operação? Isso afetará 36 campos de 23 tabelas diferentes do sistema.",
                    ask);
}

void AumentarTamanhoCampoTabVenc(Esquema& e, bool ask)
{
    Rastro r(e, "[TfmAtualizacao.AumentarTamanhoCampoTabVenc]");
    AumentarTamanho(e, CamposTabelaVencimento(), 5,
                    "Tem certeza de que deseja executar essa operação? Isso afetará diversos campos e tabelas do sistema.",
                    ask);
}

// If NUMERO_PEDIDO has 20 characters, a column of 6 is widened to 20 and one of 25 stays. The
// reference column is in the list too, but it already has its own width and is passed over.
void IgualarTamanhoNumeroPedido(Esquema& e)
{
    Rastro r(e, "IgualarTamanhoNumeroPedido");
    // A missing reference column becomes 0 and ends the routine below, so no column is ever
    // altered to length zero. A failed query is not caught here and goes to the caller.
    const int alvo = TamanhoAtual(e, "AVEC8501", "NUMERO_PEDIDO").value_or(0);
    if (alvo <= 0)
        return;
    // guardado is not consulted in this loop, since a column that the query does not find already
    // counts as reached.
    for (const CampoTamanho& c : CamposNumeroPedido())
        if (!TamanhoAtingido(e, c, alvo))
            e.AlterarTamanhoCampo(c.tabela, c.campo, QString::number(alvo));
    e.DescartarCatalogo();
}

void IgualarTamanhoTabelaVencimento(Esquema& e)
{
    Rastro r(e, "IgualarTamanhoTabelaVencimento");
    // The width comes from the database and not from the fixed 5: with CODIGO still at 2, columns
    // of 2 are left alone.
    const int alvo = TamanhoAtual(e, "AFVT0101", "CODIGO").value_or(0);
    if (alvo <= 0)
        return;
    for (const CampoTamanho& c : CamposTabelaVencimento())
        if (!TamanhoAtingido(e, c, alvo))
            e.AlterarTamanhoCampo(c.tabela, c.campo, QString::number(alvo));
    e.DescartarCatalogo();
}

namespace {
// both callers (the window's line and the company parameters) want the confirmation question
const DefineDatado numeroPedido{"AumentarTamanhoCampoAvec8501",
                                [](Esquema& e, bool) { AumentarTamanhoCampoAvec8501(e, true); }};
// The lambda ignores the flag it receives and passes true, so the question comes up whichever way
// the step is started.
const DefineDatado tabelaVencimento{"AumentarTamanhoCampoTabVenc",
                                    [](Esquema& e, bool) { AumentarTamanhoCampoTabVenc(e, true); }};
} // namespace

} // namespace schema
