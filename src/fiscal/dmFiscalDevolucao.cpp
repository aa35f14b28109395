// Return orders (ADEC01DE, items ADEC01DEIT): the two datasets as tables of field rows, the header's defaults,
// partner and operation, the item's price, rates, fiscal rule and collection, the item save's checks and taxes,
// the total and the audit rows, and the words the coded columns show.
#include "fiscal/dmFiscal.h"
#include "core/uChaves.h"
#include "dmFiscalCamposInterno.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "fiscal/uServicosFiscal.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

using documento::Desligado;
using documento::GravaNumero;
using documento::GravaTexto;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;
using fiscal::CampoCadastro;
using db::FieldType;

namespace {

// Shows two decimals in every case, so 1234.5 reads as 1,234.50 and zero as 0.00.
const char* const moeda = "###,###,##0.00";
// Two decimals are fixed and two more appear only when the rate has them: 18 shows as 18.00 and
// 7.125 as 7.125.
const char* const taxa = "###,###,##0.00##";
const char* const diferimento = "#,##0.00";

// The header: ADEC01DE's columns, then the joined names and the operation's tax switches.
const std::vector<CampoCadastro>& CamposDevolucao()
{
    // Each joined name at the end of this table matches an output column or alias of
    // selecaoDevolucao, so a joined column is added or renamed in both places. Those rows end in
    // false, which sets them apart from ADEC01DE's own columns, the ones that come in through
    // de.*.
    static const std::vector<CampoCadastro> t{
        {"DELOCAL", FieldType::ftString, 2, "Filial", nullptr, true},
        {"DECODIGO", FieldType::ftInteger, 0, "Número", "00000", true},
        {"DEDATAEMISSAO", FieldType::ftDateTime, 0, "Data de Emissão", nullptr, false, "!99/99/99;1;_"},
        {"DEDATAENTREGA", FieldType::ftDateTime, 0, "Data de Entrega"},
        {"DEOBSERVACAO", FieldType::ftString, 200, "Observação"},
        {"DEFILAIMPRESSAO", FieldType::ftString, 1, "Situação"},
        {"DEIPIDEVOLVIDO", FieldType::ftFloat, 0, "IPI Devolvido", moeda},
        {"OFCODIGO", FieldType::ftString, 5, "Operação"},
        {"TRCODIGO", FieldType::ftString, 5, "Transportadora"},
        {"TVCODIGO", FieldType::ftString, 2, "Tabela de Vencimento"},
        {"VECODIGO", FieldType::ftString, 20, "Vendedor"},
        {"FOVENDEDORAUX", FieldType::ftString, 5, "Vendedor Auxiliar"},
        {"FNCODIGO", FieldType::ftString, 5, "Fornecedor/Cliente"},
        {"DEREFERENCIADOCUMENTO", FieldType::ftString, 6, "Documento Devolvido"},
        {"DEREFERENCIASERIE", FieldType::ftString, 2, "Série Devolvida"},
        {"DEVALORTOTAL", FieldType::ftFloat, 0, "Valor Total", moeda},
        {"DECAIXA", FieldType::ftString, 2, "Caixa"},
        {"DEVALORBONUS", FieldType::ftFloat, 0, "Valor do Bônus", moeda},
        {"DEVALORBONUSPARCIAL", FieldType::ftFloat, 0, "Valor do Bônus Parcial", moeda},
        {"DEOPERADOR", FieldType::ftString, 5, "Operador"},
        {"DETIPOFRETE", FieldType::ftString, 1, "Tipo de Frete"},
        {"DEVALORFRETE", FieldType::ftFloat, 0, "Valor do Frete", moeda},
        {"DECALCULOAUTOMATICO", FieldType::ftString, 1, "Cálculo Automático"},
        {"DECHAVENFE", FieldType::ftString, 50, "Chave da NF-e"},
        {"ORCTCODIGO", FieldType::ftInteger, 0, "Condição Tributária"},
        {"FNNOME", FieldType::ftString, 60, "Nome", nullptr, false, nullptr, false},
        {"FCNPJ_CIC", FieldType::ftString, 18, "CNPJ/CPF", nullptr, false, nullptr, false},
        {"FJUR_FIS", FieldType::ftString, 1, "Jurídica/Física", nullptr, false, nullptr, false},
        {"FIE", FieldType::ftString, 20, "Inscrição Estadual", nullptr, false, nullptr, false},
        {"FUF", FieldType::ftString, 2, "UF", nullptr, false, nullptr, false},
        {"OFDESCRICAO", FieldType::ftString, 60, "Descrição da Operação", nullptr, false, nullptr, false},
        {"TRNOME", FieldType::ftString, 60, "Transportadora", nullptr, false, nullptr, false},
        {"TVDESCRICAO", FieldType::ftString, 60, "Tabela de Vencimento", nullptr, false, nullptr, false},
        {"VENOME", FieldType::ftString, 60, "Vendedor", nullptr, false, nullptr, false},
        {"OPERADOR", FieldType::ftString, 60, "Operador", nullptr, false, nullptr, false},
        {"ASSUME_ICMS_SN", FieldType::ftString, 1, "Assume ICMS", nullptr, false, nullptr, false},
        {"ICMS", FieldType::ftFloat, 0, "% ICMS", taxa, false, nullptr, false},
        {"ICMSOPERACAO", FieldType::ftFloat, 0, "% ICMS da Operação", taxa, false, nullptr, false},
        {"BASE_CALC_IPI", FieldType::ftString, 1, "IPI na Base do ICMS", nullptr, false, nullptr, false},
    };
    return t;
}

const std::vector<CampoCadastro>& CamposDevolucaoItem()
{
    // The same layout as the header's table: ADEC01DEIT's own columns first, then the product
    // columns that selecaoDevolucaoItem joins from ACEC1101, again ending in false. POSICAOESTOQUE
    // and PRDESCRICAO are aliases made in that select, so renaming one here means renaming it
    // there.
    static const std::vector<CampoCadastro> t{
        {"DELOCAL", FieldType::ftString, 2, "Filial"},
        {"DECODIGO", FieldType::ftInteger, 0, "Número", "00000", true},
        {"DEITSEQUENCIA", FieldType::ftInteger, 0, "Sequência", nullptr, true},
        {"PRCODIGO", FieldType::ftString, 11, "Produto", nullptr, true},
        {"DEITVALOR", FieldType::ftFloat, 0, "Valor Unitário", moeda},
        {"DEITQUANTIDADE", FieldType::ftFloat, 0, "Quantidade", "0.####"},
        {"DEITQUANTIDADEVENDIDA", FieldType::ftFloat, 0, "Quantidade Vendida", "0.####"},
        {"DEITQUANTIDADEIMPRESSA", FieldType::ftFloat, 0, "Quantidade Impressa", "0.####"},
        {"DEITDESCONTO", FieldType::ftFloat, 0, "% Desconto", taxa},
        {"DEITICMS", FieldType::ftFloat, 0, "% ICMS", taxa},
        {"DEITIPI", FieldType::ftFloat, 0, "% IPI", taxa},
        {"DEITVALORTOTAL", FieldType::ftFloat, 0, "Valor Total", moeda},
        {"DEITREFERENCIADOCUMENTO", FieldType::ftString, 6, "Documento de Saída"},
        {"DEITREFERENCIASERIE", FieldType::ftString, 2, "Série de Saída"},
        {"DEITREFERENCIALOCAL", FieldType::ftString, 2, "Filial de Saída"},
        {"DEITREFERENCIASEQUENCIA", FieldType::ftInteger, 0, "Sequência de Saída"},
        {"DEITREFERENCIADATA", FieldType::ftDateTime, 0, "Data de Saída"},
        {"DEITREFERENCIACLCODIGO", FieldType::ftString, 5, "Cliente de Saída"},
        {"DEITREFERENCIAOFCODIGO", FieldType::ftString, 5, "Operação de Saída"},
        {"DEITGARANTIADOCUMENTO", FieldType::ftString, 6, "Documento de Garantia"},
        {"DEITGARANTIASERIE", FieldType::ftString, 2, "Série de Garantia"},
        {"DEITGARANTIALOCAL", FieldType::ftString, 2, "Filial de Garantia"},
        {"DEITGARANTIAFOCODIGO", FieldType::ftString, 5, "Fornecedor de Garantia"},
        {"DEITGARANTIAOFCODIGO", FieldType::ftString, 5, "Operação de Garantia"},
        {"DEITGARANTIASEQUENCIA", FieldType::ftInteger, 0, "Sequência de Garantia"},
        {"DEITNUMEROSERIE", FieldType::ftString, 30, "Número de Série"},
        {"DEITACERTADOCR", FieldType::ftString, 1, "Acertado no Contas a Receber"},
        {"DEITRMA", FieldType::ftString, 50, "RMA"},
        {"DEITTIPO", FieldType::ftString, 1, "Tipo de Devolução"},
        {"LECODIGO", FieldType::ftString, 3, "Local de Estoque"},
        {"OFCODIGO", FieldType::ftString, 5, "Operação"},
        {"DEITVALORSUBST", FieldType::ftFloat, 0, "Valor ICMS ST", moeda},
        {"DEITBASEICMS", FieldType::ftFloat, 0, "Base ICMS", moeda},
        {"DEITVALORICMS", FieldType::ftFloat, 0, "Valor ICMS", moeda},
        {"DEITICMSSUBST", FieldType::ftFloat, 0, "% ICMS ST", taxa},
        {"DEITBASESUBST", FieldType::ftFloat, 0, "Base ICMS ST", moeda},
        {"DEITBASEIPI", FieldType::ftFloat, 0, "Base IPI", moeda},
        {"DEITVALORIPI", FieldType::ftFloat, 0, "Valor IPI", moeda},
        {"DEITICMSCREDITOPERC", FieldType::ftFloat, 0, "% Crédito ICMS", taxa},
        {"DEITICMSCREDITOVALOR", FieldType::ftFloat, 0, "Valor Crédito ICMS", moeda},
        {"DEITVALORDESONERACAO", FieldType::ftFloat, 0, "Valor ICMS Desonerado", moeda},
        {"DEITPERCBASESUBST", FieldType::ftFloat, 0, "% Base ICMS ST", taxa},
        {"DEITICMSPERCDIF", FieldType::ftFloat, 0, "% Diferimento", diferimento},
        {"DEITICMSVALOROP", FieldType::ftFloat, 0, "Valor ICMS da Operação", diferimento},
        {"DEITICMSVALORDIF", FieldType::ftFloat, 0, "Valor ICMS Diferido", diferimento},
        {"DEITDEVABATERCOMISSAO", FieldType::ftString, 1, "Abater Comissão"},
        {"DEITCHAVEREFERENTE", FieldType::ftString, 44, "Chave da NF-e Referente"},
        {"DEITCUSTOMEDIO", FieldType::ftFloat, 0, "Custo Médio", moeda},
        {"DEITIPIDEVOLVIDO", FieldType::ftFloat, 0, "IPI Devolvido", moeda},
        {"DEITPERCDEVOLVIDO", FieldType::ftFloat, 0, "% Devolvido", taxa},
        {"PRDESCRICAO", FieldType::ftString, 120, "Descrição", nullptr, false, nullptr, false},
        {"PRDESCRICAOCOMERCIAL", FieldType::ftString, 120, "Descrição Comercial", nullptr, false, nullptr, false},
        {"PRCODIGOFORNECEDOR", FieldType::ftString, 30, "Código do Fabricante", nullptr, false, nullptr, false},
        {"POSICAOESTOQUE", FieldType::ftFloat, 0, "Estoque", nullptr, false, nullptr, false},
        {"TIPO_SUB_TRIB", FieldType::ftString, 1, "Tributação", nullptr, false, nullptr, false},
        {"OUTRO_CODIGO", FieldType::ftString, 20, "Outro Código", nullptr, false, nullptr, false},
        {"COM_FAB_S_FS", FieldType::ftString, 1, "Tipo do Produto", nullptr, false, nullptr, false},
        {"UNIDADE_MEDIDA", FieldType::ftString, 4, "Unidade", nullptr, false, nullptr, false},
        {"PRPOSICIONAMENTO", FieldType::ftString, 30, "Posicionamento", nullptr, false, nullptr, false},
        {"NO_VOLUMES", FieldType::ftFloat, 0, "Volumes", nullptr, false, nullptr, false},
        {"PERCENTUAL_ICMS", FieldType::ftFloat, 0, "% ICMS do Produto", taxa, false, nullptr, false},
        {"ICMS_PARA_REDUCAO", FieldType::ftFloat, 0, "% Redução ICMS", taxa, false, nullptr, false},
        {"PRIMUNE", FieldType::ftString, 1, "Imune", nullptr, false, nullptr, false},
        {"SERV_ISSQN", FieldType::ftFloat, 0, "% ISSQN", taxa, false, nullptr, false},
        {"COMPLEMENTO_DESC", FieldType::ftString, 60, "Complemento", nullptr, false, nullptr, false},
        {"PRTAMANHO", FieldType::ftString, 10, "Tamanho", nullptr, false, nullptr, false},
        {"PRCOR", FieldType::ftString, 20, "Cor", nullptr, false, nullptr, false},
        {"PRCODIGOALTERNATIVO", FieldType::ftString, 20, "Código Alternativo", nullptr, false, nullptr, false},
        {"PESO_BRUTO", FieldType::ftFloat, 0, "Peso Bruto", nullptr, false, nullptr, false},
        {"PESO_MERCADORIA", FieldType::ftFloat, 0, "Peso Líquido", nullptr, false, nullptr, false},
        {"PRPRECOSUGERIDO", FieldType::ftFloat, 0, "Preço Sugerido", moeda, false, nullptr, false},
        {"PRORIGEMFISCAL", FieldType::ftString, 1, "Origem Fiscal", nullptr, false, nullptr, false},
        {"CLASSIFICACAO_FISCAL", FieldType::ftString, 10, "Classificação Fiscal", nullptr, false, nullptr, false},
    };
    return t;
}

// The partner, carrier, seller and operator all come from AUGC0501 under different aliases. The
// joins are outer, so a return whose partner or operation is missing still loads, with those names
// null. The text stops before any where clause because opening and refreshing add different ones.
// It is built during static initialisation, so SQLOperacao must not depend on a global that
// another source file initialises.
const QString selecaoDevolucao = QString(
    "select de.*, fn.FNOME as FNNOME, fn.FCNPJ_CIC, fn.FJUR_FIS, fn.FIE, fn.FUF, op.DESC_OP_NF as OFDESCRICAO,\n"
    " tr.FNOME as TRNOME, tv.DESCRICAO as TVDESCRICAO, ve.FNOME as VENOME, opr.FNOME as OPERADOR,\n"
    " op.ASSUME_ICMS_SN, op.ICMS, op.ICMS as ICMSOPERACAO, op.BASE_CALC_IPI\n"
    "from ADEC01DE de\n"
    "left outer join AUGC0501 fn on fn.FCOD = de.FNCODIGO\n"
    "left outer join AUGC0501 tr on tr.FCOD = de.TRCODIGO\n"
    "left outer join AUGC0501 ve on ve.FCOD = de.VECODIGO\n"
    "left outer join AUGC0501 opr on opr.FCOD = de.DEOPERADOR\n"
    "left outer join AFVT0101 tv on tv.CODIGO = de.TVCODIGO\n"
    "left outer join AFVC0901 op on op.COD_OP = ") + chaves::SQLOperacao("de.OFCODIGO") + "\n";
// A return is identified by number and branch together, and the parameter names are the ones
// CarregaDevolucao fills.
const QString chaveDevolucao = QStringLiteral("where de.DECODIGO = :DECODIGO and de.DELOCAL = :DELOCAL");

// An outer join here too, so an item whose product is no longer in ACEC1101 stays visible and can
// still be deleted. The joined values are the product's present ones and not a copy taken when the
// item was stored.
const QString selecaoDevolucaoItem = QStringLiteral(
    "select it.*, pr.DESCRICAO as PRDESCRICAO, pr.PRDESCRICAOCOMERCIAL, pr.PRCODIGOFORNECEDOR,\n"
    " pr.ESTOQUE as POSICAOESTOQUE, pr.TIPO_SUB_TRIB, pr.OUTRO_CODIGO, pr.COM_FAB_S_FS, pr.UNIDADE_MEDIDA,\n"
    " pr.PRPOSICIONAMENTO, pr.NO_VOLUMES, pr.PERCENTUAL_ICMS, pr.ICMS_PARA_REDUCAO, pr.PRIMUNE, pr.SERV_ISSQN,\n"
    " pr.COMPLEMENTO_DESC, pr.PRTAMANHO, pr.PRCOR, pr.PRCODIGOALTERNATIVO, pr.PESO_BRUTO, pr.PESO_MERCADORIA,\n"
    " pr.PRPRECOSUGERIDO, pr.PRORIGEMFISCAL, pr.CLASSIFICACAO_FISCAL\n"
    "from ADEC01DEIT it\n"
    "left outer join ACEC1101 pr on pr.CODIGO = it.PRCODIGO\n");

// The words a coded column shows: its pairs, else the text of any other code.
struct TextoCodigo {
    // The column name as declared in the field tables; TextoDe compares it without regard to case.
    const char* coluna;
    // Stored code first, shown words second. The code must match exactly, so callers trim it, and
    // change its case where needed, before asking.
    std::vector<std::pair<const char*, const char*>> pares;
    // Shown for a code found in no pair, an empty one included.
    const char* outros;
};
// A column needs an entry here and also an OnGetText handler in PreparaDevolucao before its words
// appear.
const std::vector<TextoCodigo>& TextosDevolucao()
{
    static const std::vector<TextoCodigo> t{
        {"DETIPOFRETE", {{"1", "1 - Emitente"}, {"2", "2 - Destinatário"}}, ""},
        {"DEITTIPO", {{"C", "Comercial"}, {"T", "Técnica"}}, "Nenhum"},
    };
    return t;
}
// Turns a stored code into its words. For DEITTIPO, "T" gives "Técnica" and an empty code gives
// "Nenhum"; for DETIPOFRETE, "1" gives "1 - Emitente" and "9" gives an empty text. A column with
// no entry gets its code back unchanged.
QString TextoDe(const QString& coluna, const QString& codigo)
{
    for (const TextoCodigo& c : TextosDevolucao()) {
        if (coluna.compare(QLatin1String(c.coluna), Qt::CaseInsensitive) != 0)
            continue;
        // The shown words are decoded as UTF-8 because they carry accents, while the stored codes
        // are plain ASCII and are compared as Latin-1.
        for (const auto& [guardado, mostrado] : c.pares)
            if (codigo == QLatin1String(guardado))
                return QString::fromUtf8(mostrado);
        // Returning inside the loop keeps an unknown code of a listed column from reaching the
        // final return, which would show the raw code.
        return QString::fromUtf8(c.outros);
    }
    return codigo;
}

// A value made only of spaces counts as empty, so blanks typed in a required field do not pass for
// content.
bool Preenchido(db::DataSet& ds, const char* c) { return !Texto(ds, c).trimmed().isEmpty(); }

} // namespace

// ---------------------------------------------------------------- the datasets
void TdmFiscal::PreparaDevolucao(TdmGlobal& dm)
{
    // Sets up both queries once: the select, the declared fields, the statements that write rows
    // back, then the handlers. The order matters, since the handlers further down are attached to
    // fields found by name and neither query is opened here, so the fields must have been declared
    // first.
    quDev.SetSQLText(selecaoDevolucao + chaveDevolucao);
    // Number and branch form the key by which a changed or deleted header row is found again.
    MontaGravacao(usDev, "ADEC01DE", fiscal::DeclaraCampos(quDev, CamposDevolucao()), {"DECODIGO", "DELOCAL"});
    // The refresh looks the row up by the OLD_ values, that is, by the key the row already has in
    // the database, and runs the same select as the opening, so the joined names come back as
    // well.
    usDev.RefreshSQL = {selecaoDevolucao, "where de.DECODIGO = :OLD_DECODIGO and de.DELOCAL = :OLD_DELOCAL"};
    quDev.UpdateObject = &usDev;
    // Items are always read in sequence order.
    quDevItem.SetSQLText(selecaoDevolucaoItem +
                         "where it.DECODIGO = :DECODIGO and it.DELOCAL = :DELOCAL order by it.DEITSEQUENCIA");
    // An item's key is the header's key plus its sequence.
    MontaGravacao(usDevItem, "ADEC01DEIT", fiscal::DeclaraCampos(quDevItem, CamposDevolucaoItem()),
                  {"DECODIGO", "DEITSEQUENCIA", "DELOCAL"});
    usDevItem.RefreshSQL = {selecaoDevolucaoItem, "where it.DECODIGO = :OLD_DECODIGO and it.DEITSEQUENCIA ="
                                                  " :OLD_DEITSEQUENCIA and it.DELOCAL = :OLD_DELOCAL"};
    quDevItem.UpdateObject = &usDevItem;
    // the sale and the warranty document a clerk types are stored as the six digits the documents meet in
    chaves::DigitacaoNaFormaUnica(quDevItem);
    for (db::Query* q : {&quDev, &quDevItem}) {
        dm.RegistrarDataSet(*q);
        dm.LigarTrace(*q);
    }
    // header
    quDev.OnNewRecord = [this](db::DataSet& ds) { quDevNewRecord(ds); };
    quDev.BeforePost = [this](db::DataSet& ds) { quDevBeforePost(ds); };
    quDev.AfterPost = [this](db::DataSet& ds) { quDevAfterPost(ds); };
    quDev.BeforeDelete = [this](db::DataSet& ds) { quDevBeforeDelete(ds); };
    quDev.AfterDelete = [this](db::DataSet& ds) { quDevAfterDelete(ds); };
    // Runs when the database refuses the header's delete, after quDevBeforeDelete has already
    // removed the items and serial numbers. Going back to the savepoint restores them, and daFail
    // lets the error go on to whoever asked for the delete.
    quDev.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction& acao) {
        DesfazExclusaoDevolucao();
        acao = db::DataAction::daFail;
    };
    quDev.AfterScroll = [this](db::DataSet& ds) { quDevAfterScroll(ds); };
    quDev.AfterClose = [this](db::DataSet& ds) { quDevAfterClose(ds); };
    // Keeps the handler that is already on the query at this point and runs it first. The capture
    // has to come after the loop that calls LigarTrace, or a handler installed there would be
    // replaced instead of chained.
    quDev.AfterOpen = [this, trace = quDev.AfterOpen](db::DataSet& ds) {
        if (trace)
            trace(ds);
        quDevAfterOpen(ds);
    };
    // Partner and operation each fill other header fields as soon as they change, whether a user
    // or code sets them.
    quDev.FieldByName("FNCODIGO").OnChange = [this](db::Field& f) { quDevFNCODIGOChange(f); };
    quDev.FieldByName("OFCODIGO").OnChange = [this](db::Field& f) { quDevOFCODIGOChange(f); };
    quDev.FieldByName("DEFILAIMPRESSAO").OnGetText = [this](db::Field& f, QString& t, bool e) {
        quDevDEFILAIMPRESSAOGetText(f, t, e);
    };
    quDev.FieldByName("DETIPOFRETE").OnGetText = [this](db::Field& f, QString& t, bool e) {
        quDevDETIPOFRETEGetText(f, t, e);
    };
    // items
    quDevItem.BeforeInsert = [this](db::DataSet& ds) { quDevItemBeforeInsert(ds); };
    quDevItem.BeforeEdit = [this](db::DataSet& ds) { quDevItemBeforeEdit(ds); };
    quDevItem.OnNewRecord = [this](db::DataSet& ds) { quDevItemNewRecord(ds); };
    quDevItem.BeforePost = [this](db::DataSet& ds) { quDevItemBeforePost(ds); };
    quDevItem.AfterPost = [this](db::DataSet& ds) { quDevItemAfterPost(ds); };
    quDevItem.BeforeDelete = [this](db::DataSet& ds) { quDevItemBeforeDelete(ds); };
    quDevItem.AfterDelete = [this](db::DataSet& ds) { quDevItemAfterDelete(ds); };
    // OnSetText handles what is typed and OnChange what is stored: the first turns the text into a
    // product code, and storing that code fires the second, which fills the item.
    quDevItem.FieldByName("PRCODIGO").OnSetText = [this](db::Field& f, const QString& t) { quDevItemPRCODIGOSetText(f, t); };
    quDevItem.FieldByName("PRCODIGO").OnChange = [this](db::Field& f) { quDevItemPRCODIGOChange(f); };
    // Price, discount and quantity each recompute the item's total. The printed quantity has a
    // handler of its own, which scales the returned quantity instead.
    quDevItem.FieldByName("DEITVALOR").OnChange = [this](db::Field& f) { quDevItemDEITVALORChange(f); };
    quDevItem.FieldByName("DEITDESCONTO").OnChange = [this](db::Field& f) { quDevItemDEITDESCONTOChange(f); };
    quDevItem.FieldByName("DEITQUANTIDADE").OnChange = [this](db::Field& f) { quDevItemDEITQUANTIDADEChange(f); };
    quDevItem.FieldByName("DEITQUANTIDADEIMPRESSA").OnChange = [this](db::Field& f) {
        quDevItemDEITQUANTIDADEIMPRESSAChange(f);
    };
    quDevItem.FieldByName("DEITTIPO").OnGetText = [this](db::Field& f, QString& t, bool e) { quDevItemDEITTIPOGetText(f, t, e); };
}

void TdmFiscal::CarregaDevolucao(int iNumero, const QString& sFilial)
{
    TraceScope t("[TdmGlobal.CarregaDevolucao]");
    // The query is closed before its parameters change, so that Open runs the select with the new
    // key. Items are not opened here; quDevAfterScroll opens them for the row the header lands on.
    quDev.Close();
    quDev.ParamByName("DECODIGO").SetAsInteger(iNumero);
    quDev.ParamByName("DELOCAL").SetAsString(sFilial);
    quDev.Open();
}

void TdmFiscal::SomaDevolucaoItem(int iNumero, const QString& sFilial, bool bPostar)
{
    TraceScope t("[TdmGlobal.SomaDevolucaoItem]");
    // Brings the header's total in line with its stored items. Item handlers pass bPostar as true
    // to have the header saved; quDevBeforePost passes false because a post is already under way.
    // The header is loaded only when closed; an open one is taken to be the return asked for.
    if (!quDev.Active())
        CarregaDevolucao(iNumero, sFilial);
    // No return was found and none is being entered, so there is no row to hold a total.
    if (quDev.IsEmpty() && quDev.State() == db::DataSetState::dsBrowse)
        return;
    // The sum reads the table and not the open dataset, so an item counts only once it has been
    // posted; that is why the item handlers call this after the post or delete. Each column has
    // its own coalesce because in SQL a null in one of them would make the whole row's sum null.
    const double itens = NumeroM(Ler("select sum(coalesce(DEITVALORTOTAL, 0) + coalesce(DEITVALORSUBST, 0) +"
                                     " coalesce(DEITVALORIPI, 0)) as TOTAL from ADEC01DEIT"
                                     " where DECODIGO = :DECODIGO and DELOCAL = :DELOCAL",
                                     {iNumero, sFilial}),
                                 "TOTAL");
    // A header already being inserted or edited is left in that state, with the user's other
    // changes kept.
    if (quDev.State() == db::DataSetState::dsBrowse)
        quDev.Edit();
    // Freight is added once for the whole return. With freight of 10 and a single item of 100 in
    // goods, 5 in substitution tax and 3 in IPI, the total is 118. Any value typed in DEVALORTOTAL
    // is replaced here.
    quDev.FieldByName("DEVALORTOTAL").SetAsFloat(Numero(quDev, "DEVALORFRETE") + itens);
    if (bPostar)
        quDev.Post();
}

// ---------------------------------------------------------------- header
void TdmFiscal::quDevNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevNewRecord]");
    // Runs before the defaults below, since zeroing the numeric fields after them would wipe the
    // number taken from the generator.
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("DELOCAL").SetAsString(dm_.ParamEmpresa("CODIGO"));
    ds.FieldByName("DEDATAEMISSAO").SetAsDate(QDate::currentDate());
    ds.FieldByName("DEREFERENCIADOCUMENTO").SetAsString("0");
    ds.FieldByName("DECALCULOAUTOMATICO").SetAsString("S");
    // A Firebird generator steps outside transaction control, so two users never draw the same
    // number, and a return that is cancelled leaves a gap in the numbering. The table rdb$database
    // is read only because it has exactly one row.
    ds.FieldByName("DECODIGO").SetAsInteger(
        Ler("select gen_id(GEN_DECODIGO, 1) as NUMERO from rdb$database").value("NUMERO").toInt());
}

void TdmFiscal::quDevFNCODIGOChange(db::Field& f)
{
    // Copies the partner's data into the header. An emptied code returns early and leaves the
    // values copied before as they are.
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    TraceScope t("[TdmGlobal.quDevFNCODIGOChange]");
    db::DataSet& ds = f.Owner();
    QVariantMap p;
    try {
        // The outer join to the customer record brings in its representative, used below when the
        // partner has no seller; a partner with no linked customer still gives a row.
        p = Ler("select f.FNOME, f.FCNPJ_CIC, f.FJUR_FIS, f.FOCODIGOVENDEDOR, f.FOCODIGOOUTRO, f.ORCTCODIGO,"
                " f.CLCODIGO, c.CODIGO_REPRESENTACAO from AUGC0501 f"
                " left outer join AUGC0301 c on c.CODIGO_CLIENTE = f.CLCODIGO where f.FCOD = :FCOD",
                {codigo});
    } catch (const std::exception& e) {
        // An abort goes on to the caller untouched. Any other failure is logged and shown, and the
        // header keeps the new code with the rest of its fields unchanged.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.quDevFNCODIGOChange", e);
        MostraAviso("Não foi possível abrir os dados do Fornecedor/Cliente.\r" + TratarExcecao(e));
        return;
    }
    if (p.isEmpty())
        MostraAviso(QStringLiteral("Fornecedor/Cliente inválido."), true);
    if (p.isEmpty())
        return;   // messages off: nothing to copy
    GravaTexto(ds, "FNNOME", TextoM(p, "FNOME"));
    GravaTexto(ds, "FCNPJ_CIC", TextoM(p, "FCNPJ_CIC"));
    GravaTexto(ds, "FJUR_FIS", TextoM(p, "FJUR_FIS"));
    ds.FieldByName("ORCTCODIGO").SetValue(p.value("ORCTCODIGO"));
    // The partner's own seller comes first and the linked customer's representative second. With
    // FOCODIGOVENDEDOR empty and CODIGO_REPRESENTACAO "00012", the return gets seller "00012";
    // with both empty the seller is cleared. A seller chosen earlier is overwritten in either
    // case.
    const QString vendedor = TextoM(p, "FOCODIGOVENDEDOR"), representante = TextoM(p, "CODIGO_REPRESENTACAO");
    ds.FieldByName("VECODIGO").SetAsString(!vendedor.isEmpty() ? vendedor : representante);
    ds.FieldByName("FOVENDEDORAUX").SetAsString(TextoM(p, "FOCODIGOOUTRO"));
}

void TdmFiscal::quDevOFCODIGOChange(db::Field& f)
{
    const QString operacao = f.AsString().trimmed();
    if (operacao.isEmpty())
        return;
    TraceScope t("[TdmGlobal.quDevOFCODIGOChange]");
    // The password check precedes the reading, so an exception thrown by it leaves the tax values
    // of the previous operation in place.
    dm_.VerificaSenhaOperacao(operacao);
    const QVariantMap op = Operacao(operacao, "ASSUME_ICMS_SN, ICMS");
    db::DataSet& ds = f.Owner();
    // These joined columns otherwise get their values from the select, so they are filled by hand
    // for items entered before the header is read again.
    GravaTexto(ds, "ASSUME_ICMS_SN", TextoM(op, "ASSUME_ICMS_SN"));
    // Both fields receive the same rate, as in the select, but serve different steps:
    // quDevItemPRCODIGOChange starts an item from ICMS, and CalculaImpostosItemDevolucao passes
    // ICMSOPERACAO on as the header's rate.
    GravaNumero(ds, "ICMS", NumeroM(op, "ICMS"));
    GravaNumero(ds, "ICMSOPERACAO", NumeroM(op, "ICMS"));
}

void TdmFiscal::quDevBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevBeforePost]");
    // Partner and operation are checked before the total is summed, because the item rules and
    // taxes depend on both.
    if (!Preenchido(ds, "FNCODIGO"))
        MostraAviso(QStringLiteral("Fornecedor Inválido"), true);
    if (!Preenchido(ds, "OFCODIGO"))
        MostraAviso(QStringLiteral("Operação Inválido"), true);
    // Passing false matters here: the header is already being posted, and a second Post from
    // inside this event would start the same event again. Summing at this point also takes in a
    // freight value changed in this edit.
    SomaDevolucaoItem(ds.FieldByName("DECODIGO").AsInteger(), Texto(ds, "DELOCAL"), false);
}

void TdmFiscal::quDevAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevAfterPost]");
    // This commit also covers the items: saving or deleting one ends in SomaDevolucaoItem, which
    // posts the header and so arrives here. The item handlers have no commit of their own and rely
    // on it.
    dm_.ConfirmaRetendo();
    dm_.GravaLog(IbUserName, "Alterou Pedido de Devolução nº:" + Texto(ds, "DECODIGO"), QString(), "ADEC01DEIT",
                 QDate::currentDate(), QTime::currentTime());
    // Reads the row again so that the joined names match the codes just stored.
    ds.Refresh();
}

// The return goes with its items and the serial numbers no document has taken yet: they are deleted here, the
// dataset deletes the header, and all of it is committed after the header's delete or undone when it fails.
namespace {
// One name shared by the handlers that set, undo and release the savepoint; they must agree on it.
const QString pontoExclusaoDevolucao = QStringLiteral("SP_EXCLUI_DEVOLUCAO");
}

void TdmFiscal::quDevBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevBeforeDelete]");
    // Kept for the log entry, because once the row is deleted the dataset no longer stands on it.
    // Return 123 of partner 00045 is kept as "123/00045".
    devolucaoExcluida_ = Texto(ds, "DECODIGO") + "/" + Texto(ds, "FNCODIGO");
    const QVariant numero = ds.FieldByName("DECODIGO").Value();
    // A savepoint exists only inside a transaction, so one is started when none is active.
    if (!dm_.IBTransaction1.InTransaction())
        dm_.IBTransaction1.StartTransaction();
    // Marks the point to return to. Going back to it undoes this delete alone and keeps whatever
    // else is still uncommitted in the same transaction.
    dm_.Database1.ExecuteImmediate("savepoint " + pontoExclusaoDevolucao, &dm_.IBTransaction1);
    try {
        Executa("delete from ADEC01DEIT where DECODIGO = :DECODIGO and DELOCAL = :DELOCAL", {numero, Texto(ds, "DELOCAL")});
        // A serial number whose MEDOCUMENTO is filled belongs to a document already and stays.
        Executa("delete from AUGC50NS where DECODIGO = :DECODIGO and MEDOCUMENTO is null", {numero});
    } catch (...) {
        // A failure here is undone at once and thrown again, which stops the header's delete from
        // going ahead without its items.
        DesfazExclusaoDevolucao();
        throw;
    }
}

void TdmFiscal::DesfazExclusaoDevolucao()
{
    // Called while another error is being handled, so its own failure is only logged; throwing
    // from here would hide the error that led to the undo.
    try {
        // In Firebird, rolling back to a savepoint undoes the work done since but keeps the
        // savepoint itself, hence the separate release. The word "only" limits the release to this
        // name and leaves later savepoints alone.
        dm_.Database1.ExecuteImmediate("rollback to savepoint " + pontoExclusaoDevolucao, &dm_.IBTransaction1);
        dm_.Database1.ExecuteImmediate("release savepoint " + pontoExclusaoDevolucao + " only", &dm_.IBTransaction1);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.quDevBeforeDelete", e, pontoExclusaoDevolucao);
    }
}

void TdmFiscal::quDevAfterDelete(db::DataSet&)
{
    TraceScope t("[TdmGlobal.quDevAfterDelete]");
    // The delete went through, so the savepoint is dropped before the commit makes the removal of
    // header, items and serial numbers final together.
    dm_.Database1.ExecuteImmediate("release savepoint " + pontoExclusaoDevolucao + " only", &dm_.IBTransaction1);
    dm_.ConfirmaRetendo();
    dm_.GravaLog(IbUserName, "Deletou Pedido de Devolução", "Código/Cliente:" + devolucaoExcluida_, "Adec01DeIt",
                 QDate::currentDate(), QTime::currentTime());
}

void TdmFiscal::quDevAfterScroll(db::DataSet& ds)
{
    // Keeps the items in step with the header: each move to another row closes them and opens them
    // again under that row's key. Code that moves the header therefore loses its position among
    // the items.
    quDevItem.Close();
    quDevItem.ParamByName("DECODIGO").SetAsInteger(ds.FieldByName("DECODIGO").AsInteger());
    quDevItem.ParamByName("DELOCAL").SetAsString(Texto(ds, "DELOCAL"));
    quDevItem.Open();
    // Raised after the items are open, so the code behind the event finds those of the new row.
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

// Items are never left open without their header.
void TdmFiscal::quDevAfterClose(db::DataSet&) { quDevItem.Close(); }

void TdmFiscal::quDevAfterOpen(db::DataSet&) { TraceScope t("[TdmGlobal.quDevAfterOpen]"); }

void TdmFiscal::quDevDETIPOFRETEGetText(db::Field& f, QString& texto, bool)
{
    // The code is trimmed because TextoDe needs an exact match and a stored value may carry
    // spaces.
    texto = TextoDe(f.FieldName, f.AsString().trimmed());
}

void TdmFiscal::quDevDEFILAIMPRESSAOGetText(db::Field& f, QString& texto, bool)
{
    // Chooses the words for the return's situation. A code other than S, N, E and U, an empty one
    // included, reads as not printed.
    const QString situacao = f.AsString().trimmed().toUpper();
    // the entry document the return became
    auto entrada = [this, &f] {
        // The query is wrapped in a lambda so that it runs only for the two situations that show a
        // document; it runs again each time such a text is asked for. Of several movements tied to
        // the return, the latest by date and then by time is taken.
        const QVariantMap d = LerConsulta(
            "TdmGlobal.quDevDEFILAIMPRESSAOGetText",
            "select first 1 Mov.DOCUMENTO from ACEM1401 Mov join AFVC0901 Ope on Ope.COD_OP = Mov.OPERACAO_DOC"
            " where Mov.COD_PEDIDO = :PEDIDO and Ope.TIPO_OP in ('5', 'A', 'D', '0')"
            " order by Mov.DATA desc, Mov.HORA_SAIDA desc, Mov.SERIE_DOC",
            {Texto(f.Owner(), "DECODIGO")});
        // The number is padded to six digits, so document 1234 shows as 001234, and a longer
        // number is not cut. Without a movement the text simply has no number.
        return d.isEmpty() ? QString() : QString::number(d.value("DOCUMENTO").toLongLong()).rightJustified(6, '0');
    };
    if (situacao == "S")
        texto = "Nota Fiscal Impressa " + entrada();
    else if (situacao == "N")
        texto = QStringLiteral("Devolução na Fila de Impressão");
    else if (situacao == "E")
        texto = "Entrada de Estoque Registrada " + entrada() + " S/ Emissão de N.F.";
    else if (situacao == "U")
        texto = QStringLiteral("Devolução Unida");
    else
        texto = QStringLiteral("Devolução não Impressa");
}

// ---------------------------------------------------------------- items
void TdmFiscal::quDevItemBeforeInsert(db::DataSet&)
{
    // Clears the bar code factor left by an earlier item; otherwise quDevItemPRCODIGOChange could
    // fill this item's quantity with it.
    rFatorCodigoBarras = 0;
    // A header still being inserted is saved first, because the item's sequence and the return's
    // total are worked out from rows in the database under the header's key.
    if (quDev.State() == db::DataSetState::dsInsert)
        dm_.SalvarAlteracoes(quDev);
}

void TdmFiscal::quDevItemBeforeEdit(db::DataSet&) { rFatorCodigoBarras = 0; }

void TdmFiscal::quDevItemNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevItemNewRecord]");
    // As in the header, zeroing comes before the values set below; the key copied from the header
    // would not survive it the other way round.
    TdmGlobal::ZerarNumericField(ds);
    ds.FieldByName("DECODIGO").SetValue(quDev.FieldByName("DECODIGO").Value());
    ds.FieldByName("DELOCAL").SetAsString(Texto(quDev, "DELOCAL"));
    // With this setting no stock location is proposed, neither the branch's first one nor one from
    // the operation.
    if (dm_.ParamEmpresa("DVVERITEM").trimmed().toUpper() == "V")
        return;
    // Proposes the branch's lowest location code. The operation's rule is called after it and
    // receives the item with that proposal already in place.
    if (dm_.ParamEmpresa("LOCALESTOQUE").trimmed().toUpper() == "S")
        ds.FieldByName("LECODIGO")
            .SetAsString(TextoM(Ler("select first 1 CODIGO from ACEC1401 where LEFILIAL = :FILIAL order by CODIGO",
                                    {Texto(ds, "DELOCAL")}),
                                "CODIGO"));
    ::VerificaLocalEstoqueOperacao(Texto(quDev, "OFCODIGO"), "LECODIGO", Texto(quDev, "FNCODIGO"), &ds);
}

void TdmFiscal::quDevItemPRCODIGOSetText(db::Field& f, const QString& texto)
{
    // The typed text need not be a product code: it is resolved first, with the partner's code as
    // part of the lookup, and only the resulting product is stored. The quantity returned is not
    // used here; a bar code's factor reaches the item through rFatorCodigoBarras.
    QString produto;
    double quantidade = 0;
    RetornaCodigoProduto(texto, Texto(quDev, "FNCODIGO"), produto, quantidade);
    f.SetAsString(produto);
}

void TdmFiscal::quDevItemPRCODIGOChange(db::Field& f)
{
    // Fills the item from its product. Later steps deliberately override earlier ones: rates are
    // set and then zeroed for some partners, and the product's return operation may give way to
    // the fiscal rule's.
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    TraceScope t("[TdmGlobal.quDevItemPRCODIGOChange]");
    db::DataSet& it = f.Owner();
    const QString parceiro = Texto(quDev, "FNCODIGO"), operacao = Texto(quDev, "OFCODIGO");
    const QVariantMap p = Ler("select DESCRICAO, PCO_VENDA, PERCENTUAL_ICMS, DESCONTO, GRUPO, AIQ_IPI,"
                              " PRDESCRICAOCOMERCIAL, PRCODIGOFORNECEDOR, OFCODIGODEVOLUCAO from ACEC1101"
                              " where CODIGO = :CODIGO",
                              {codigo});
    GravaTexto(it, "PRDESCRICAO", TextoM(p, "DESCRICAO"));
    if (const QString devolucao = TextoM(p, "OFCODIGODEVOLUCAO"); !devolucao.isEmpty())
        it.FieldByName("OFCODIGO").SetAsString(devolucao);
    GravaTexto(it, "PRDESCRICAOCOMERCIAL", TextoM(p, "PRDESCRICAOCOMERCIAL"));
    GravaTexto(it, "PRCODIGOFORNECEDOR", TextoM(p, "PRCODIGOFORNECEDOR"));
    it.FieldByName("DEITVALOR").SetAsFloat(NumeroM(p, "PCO_VENDA"));
    // Setting the price has just fired the total's recalculation, which gives zero while the
    // quantity is still zero. This line then shows the price of one unit, until a change of
    // discount, price or quantity recomputes it.
    it.FieldByName("DEITVALORTOTAL").SetAsFloat(NumeroM(p, "PCO_VENDA"));
    // Only an "N" takes the operation's rate; any other value, blank included, takes the
    // product's. With 12 on the operation and 18 on the product, "N" gives 12 and "S" gives 18.
    it.FieldByName("DEITICMS")
        .SetAsFloat(Texto(quDev, "ASSUME_ICMS_SN").trimmed().toUpper() == "N" ? Numero(quDev, "ICMS")
                                                                            : NumeroM(p, "PERCENTUAL_ICMS"));
    it.FieldByName("DEITIPI").SetAsFloat(NumeroM(p, "AIQ_IPI"));
    double icms = 0, ipi = 0;
    // Must follow the two rates above, since it replaces both with zero. The values returned in
    // icms and ipi are not used; only the yes or no matters.
    if (FornecedorVerificaSimplesNacional(parceiro, icms, ipi)) {
        it.FieldByName("DEITICMS").SetAsFloat(0);
        it.FieldByName("DEITIPI").SetAsFloat(0);
    }
    const QString bloqueio = dm_.ParamEmpresa("NFBLOQUEARUFOPERACAO").trimmed().toUpper();
    // Under either setting the operation found by the fiscal rule replaces the one taken from the
    // product, so this has to come after that assignment.
    if (bloqueio == "R" || bloqueio == "V") {
        QString mensagem;
        it.FieldByName("OFCODIGO").SetAsString(RetornaOperacaoRegraFiscal(dm_.ParamEmpresa("ESTADO"), parceiro, operacao,
                                                                          codigo, mensagem, false, Texto(quDev, "DELOCAL"),
                                                                          quDev.FieldByName("ORCTCODIGO").AsInteger()));
    }
    // The discount routine is supplied from outside and may be absent. In that case the item keeps
    // the discount it has and the trace notes the fact.
    if (ServicosFiscal().DescontoCalculado)
        it.FieldByName("DEITDESCONTO")
            .SetAsFloat(ServicosFiscal().DescontoCalculado(parceiro, operacao, Texto(quDev, "TVCODIGO"), TextoM(p, "GRUPO"),
                                          NumeroM(p, "DESCONTO"), codigo));
    else
        t("DescontoCalculado: rotina não disponível neste módulo");
    // Comes last because setting the quantity recomputes the total, which needs the price and
    // discount already in place. A factor of 12 gives a quantity of 12.
    if (dm_.ParamEmpresa("PRMULTCODBARRAS").trimmed().toUpper() == "S" && rFatorCodigoBarras > 0)
        it.FieldByName("DEITQUANTIDADE").SetAsFloat(rFatorCodigoBarras);
}

void TdmFiscal::DevItemCalcularValorTotal()
{
    db::DataSet& it = quDevItem;
    // The setting decides which quantity is charged: the printed one under "S", the returned one
    // otherwise.
    const double quantidade = dm_.ParamEmpresa("NFQTDEIMPRESSA").trimmed().toUpper() == "S"
                                  ? Numero(it, "DEITQUANTIDADEIMPRESSA")
                                  : Numero(it, "DEITQUANTIDADE");
    const double valor = Numero(it, "DEITVALOR"), desconto = Numero(it, "DEITDESCONTO");
    // A quantity or price that is zero or negative gives a total of zero, never a negative one.
    // Three units at 10.00 with a 10% discount give 30 and then 27. The result is not rounded
    // here.
    double total = quantidade > 0 && valor > 0 ? quantidade * valor : 0;
    if (total > 0 && desconto > 0)
        total = total * (1 - desconto / 100);
    it.FieldByName("DEITVALORTOTAL").SetAsFloat(total);
}

void TdmFiscal::quDevItemDEITVALORChange(db::Field&) { DevItemCalcularValorTotal(); }
void TdmFiscal::quDevItemDEITDESCONTOChange(db::Field&) { DevItemCalcularValorTotal(); }

void TdmFiscal::quDevItemDEITQUANTIDADEChange(db::Field& f)
{
    // The total follows the typed quantity first; the comparison with the quantity sold comes
    // after and may change the quantity again.
    DevItemCalcularValorTotal();
    const double vendida = Numero(f.Owner(), "DEITQUANTIDADEVENDIDA");
    // Asks only when the quantity sold is known, that is, above zero. With 5 sold and 8 typed,
    // "Não" puts 5 back. That assignment fires this handler once more, which recomputes the total
    // and then stops, because 5 is not above 5.
    if (vendida > 0 && f.AsFloat() > vendida &&
        MostraPergunta(
            QStringLiteral("A quantidade devolvida é maior que a quantidade vendida. Tem certeza de que deseja continuar?"),
            {"Sim", "Não"}) == "Não")
        f.SetAsFloat(vendida);
}

void TdmFiscal::quDevItemDEITQUANTIDADEIMPRESSAChange(db::Field& f)
{
    if (dm_.ParamEmpresa("NFQTDEIMPRESSA").trimmed().toUpper() != "S")
        return;
    const QVariant anterior = f.OldValue();
    // Without an earlier printed quantity above zero there is no proportion to apply, and the
    // division below would have a zero divisor. A new item therefore keeps the quantity it has.
    if (db::IsNullValue(anterior) || anterior.toDouble() <= 0)
        return;
    db::Field& quantidade = f.Owner().FieldByName("DEITQUANTIDADE");
    // Takes the quantity's own handler away while it is scaled, so this change raises no question
    // about the quantity sold. It also skips the total, which quDevItemBeforePost computes again
    // before the item is stored.
    Desligado<std::function<void(db::Field&)>> semRegra(quantidade.OnChange);
    // Scales the returned quantity by the change in the printed one: with 10 returned and the
    // printed quantity going from 4 to 6, it becomes 10 * 6 / 4 = 15.
    quantidade.SetAsFloat(quantidade.AsFloat() * f.AsFloat() / anterior.toDouble());
}

void TdmFiscal::quDevItemDEITTIPOGetText(db::Field& f, QString& texto, bool)
{
    // Upper case is applied because the pairs are matched by exact case.
    texto = TextoDe(f.FieldName, f.AsString().trimmed().toUpper());
}

// A collection code ("COL" and three characters) becomes an item per product of the collection, in description
// order, from the typed item's sequence on; the typed row itself is never stored.
void TdmFiscal::DevItemColecaoCorrente()
{
    // Called from quDevItemBeforePost. It returns quietly when the code is not a collection or the
    // user declines, and the save goes on with the row as typed. Once accepted it always ends in
    // an exception, so the typed row is not posted.
    db::DataSet& it = quDevItem;
    const QString codigo = Texto(it, "PRCODIGO").trimmed();
    const bool editando = it.State() == db::DataSetState::dsInsert || it.State() == db::DataSetState::dsEdit;
    // The question stands last in the condition, so it appears only for a code such as "COLA12" in
    // a row being edited or inserted.
    if (!editando || codigo.size() != 6 || codigo.left(3).toUpper() != "COL" ||
        MostraPergunta(QStringLiteral("Deseja abrir coleção?"), {"OK", "Cancelar"}) != "OK")
        return;
    TraceScope t("[TdmGlobal.DevItemColecaoCorrente]");
    const int numero = it.FieldByName("DECODIGO").AsInteger();
    const QString filial = Texto(quDev, "DELOCAL");
    const bool inserindo = it.State() == db::DataSetState::dsInsert;
    // The stored sequence is used to find the old row, in case the field was changed during the
    // edit.
    const QVariant sequenciaAntiga = it.FieldByName("DEITSEQUENCIA").OldValue();
    int sequencia = it.FieldByName("DEITSEQUENCIA").AsInteger();
    // Everything needed from the typed row is copied now, since reabre cancels it and the values
    // would be gone.
    const double quantidade = Numero(it, "DEITQUANTIDADE"), desconto = Numero(it, "DEITDESCONTO");
    const QVariantList comuns{Numero(it, "DEITICMS"), Numero(it, "DEITIPI"), Numero(it, "DEITQUANTIDADEVENDIDA")};
    // Puts the screen back in line with the database: drops the typed row, commits, reads the
    // items again and has the header's total summed and saved. The cancel must come first, because
    // the dataset is still in the middle of an edit or insert.
    auto reabre = [&] {
        it.Cancel();
        dm_.ConfirmaRetendo();
        quDevItem.Close();
        quDevItem.Open();
        quDevItem.Last();
        SomaDevolucaoItem(numero, filial, true);
    };
    try {
        dm_.UmaUnidade("SP_COLECAO_DEVOLUCAO", [&] {
            if (!inserindo)   // the collection row stored before goes first: its sequence is the first product's
                Executa("delete from ADEC01DEIT where DECODIGO = :DECODIGO and DELOCAL = :DELOCAL and"
                        " DEITSEQUENCIA = :SEQUENCIA",
                        {numero, filial, sequenciaAntiga});
            // an edited row may sit among others: the products after the first take sequences still free
            const int ultima = Ler("select coalesce(max(DEITSEQUENCIA), 0) as ULTIMA from ADEC01DEIT"
                                   " where DECODIGO = :DECODIGO and DELOCAL = :DELOCAL",
                                   {numero, filial})
                                   .value("ULTIMA")
                                   .toInt();
            // The collection's own code is the three characters after "COL", compared in upper
            // case; "COLA12" looks for "A12".
            const std::vector<QVariantMap> produtos =
                LerLinhas("select CODIGO, PCO_VENDA from ACEC1101 where upper(COD_EMB_COLECAO) = :COLECAO"
                          " order by DESCRICAO",
                          {codigo.mid(3, 3).toUpper()});
            for (const QVariantMap& p : produtos) {
                const double preco = NumeroM(p, "PCO_VENDA");
                // These rows are written by SQL and do not pass through the dataset's events, so
                // rates, discount and quantity sold are copied from the typed row and the total is
                // computed here. A price of 20, a quantity of 2 and a 10% discount give 36.
                Executa("insert into ADEC01DEIT (DECODIGO, DELOCAL, PRCODIGO, DEITSEQUENCIA, DEITQUANTIDADE,"
                        " DEITDESCONTO, DEITICMS, DEITIPI, DEITQUANTIDADEVENDIDA, DEITVALOR, DEITVALORTOTAL)"
                        " values (:DECODIGO, :DELOCAL, :PRCODIGO, :SEQUENCIA, :QUANTIDADE, :DESCONTO, :ICMS, :IPI,"
                        " :VENDIDA, :VALOR, :TOTAL)",
                        QVariantList{numero, filial, TextoM(p, "CODIGO"), sequencia, quantidade, desconto} + comuns +
                            QVariantList{preco, (1 - desconto / 100) * preco * quantidade});
                // Editing sequence 2 among items 1 to 5 leaves 5 as the highest: the first product
                // takes 2, the next max(3, 6) = 6, then 7. For a new row at 6 the products simply
                // take 6, 7 and 8.
                sequencia = std::max(sequencia + 1, ultima + 1);
            }
        });
    } catch (...) {
        // The items are read again after a failure too, so the user sees what is really stored
        // before the error goes on.
        reabre();
        throw;
    }
    reabre();
    // Stops the post that called this method, so the collection code is not stored as a product
    // beside the rows just inserted.
    throw db::EAbort();
}

void TdmFiscal::quDevItemBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevItemBeforePost]");
    // Settings are compared trimmed and in upper case, so "s " counts as "S".
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c).trimmed().toUpper(); };
    const int numero = quDev.FieldByName("DECODIGO").AsInteger();
    const QString filial = Texto(quDev, "DELOCAL");
    // Only a new item is numbered, one past the highest stored: 5 after 4, and 1 in an empty
    // return. This has to happen before the collection step and the serial number check, since
    // both use the sequence.
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("DEITSEQUENCIA")
            .SetAsInteger(Ler("select coalesce(max(DEITSEQUENCIA), 0) as ULTIMA from ADEC01DEIT"
                              " where DECODIGO = :DECODIGO and DELOCAL = :DELOCAL",
                              {numero, filial})
                              .value("ULTIMA")
                              .toInt() +
                          1);
    // The branch is taken from the header again on each save, since it is part of the item's key.
    ds.FieldByName("DELOCAL").SetAsString(filial);
    // Recomputed here because the tax step reads the item's total, and a changed printed quantity
    // does not update it by itself.
    DevItemCalcularValorTotal();
    const QString produto = Texto(ds, "PRCODIGO").trimmed();
    // An item without a product is dropped with an entry in the trace and no message from this
    // method.
    if (produto.isEmpty()) {
        t("Não tem produto preenchido");
        throw db::EAbort();
    }
    if (P("NFDEVOLUCAOOBRIGATORIO") == "S" && !Preenchido(ds, "DEITREFERENCIADOCUMENTO"))
        MostraErro(QStringLiteral("Informe o número do documento referente à devolução."));
    // Placed ahead of the location, warranty and serial number checks because a collection code is
    // not a product; when the user opens the collection, nothing below runs.
    DevItemColecaoCorrente();
    const QString local = Texto(ds, "LECODIGO").trimmed();
    // A technical return must say where the goods enter stock, even when the setting that makes
    // the location compulsory is off.
    if (local.isEmpty() && Texto(ds, "DEITTIPO").trimmed().toUpper() == "T")
        MostraAviso(
            QStringLiteral("Atenção!\rPor se Tratar de uma devolução técnica informe qual o local de estoque que a mercadoria dará entrada."),
            true);
    if (P("NFOBRIGARLOCAL") == "S") {
        // The existence check is reached only with a location filled in, so an empty one gets its
        // own message.
        if (local.isEmpty())
            MostraAviso(QStringLiteral("Informe uma localização de estoque válida!"), true);
        else if (Ler("select count(*) as N from ACEC1401 where CODIGO = :CODIGO", {local}).value("N").toInt() <= 0)
            MostraAviso(QStringLiteral("Código do Local de Estoque Inválido!"), true);
    }
    // 8. the warranty
    if (P("DVVERITEM") == "V") {
        // A warranty document that was given is always verified. Without one, only a technical
        // return of a product whose PRGERANS is not "O" is stopped; a commercial return passes.
        if (Preenchido(ds, "DEITGARANTIADOCUMENTO")) {
            NFVerificaDocumentoGarantia(ds.FieldByName("DEITGARANTIASEQUENCIA").AsInteger(), produto,
                                        Texto(ds, "DEITGARANTIADOCUMENTO"), Texto(ds, "DEITGARANTIASERIE"),
                                        Texto(ds, "DEITGARANTIAFOCODIGO"), Texto(ds, "DEITGARANTIAOFCODIGO"),
                                        Texto(ds, "DEITGARANTIALOCAL"), QString(), QString::number(numero), true);
        } else if (TextoM(Ler("select PRGERANS from ACEC1101 where CODIGO = :CODIGO", {produto}), "PRGERANS")
                           .toUpper() != "O" &&
                   Texto(ds, "DEITTIPO").trimmed().toUpper() == "T") {
            MostraAviso(QStringLiteral("Esse produto requer documento de garantia (entrada da mercadoria) para devolução!"),
                        true);
        }
    }
    // Another routine supplied from outside; when it is absent the branch check is skipped.
    if (ServicosFiscal().ProdutoVerificaFilialPermitida)
        ServicosFiscal().ProdutoVerificaFilialPermitida(produto, dm_.FilialAtual(), dm_.ParamEmpresa("UGFILTRAFILIAL"));
    const QString ns = P("UGNSPORUNIDADE");
    // The item is identified to the serial number check by branch, sequence and return number,
    // which is why the sequence had to be set beforehand.
    if (ns == "O" || ns == "F" || ns == "L") {
        LinhaNumeroSerie l;
        l.filial = filial;
        l.sequencia = ds.FieldByName("DEITSEQUENCIA").AsInteger();
        l.outras.insert("DECODIGO", numero);
        NumeroSerieProdutoObrigatorio(produto, l, Numero(ds, "DEITQUANTIDADE"), false);
    }
    // 11. the taxes
    if (Texto(quDev, "DECALCULOAUTOMATICO").trimmed().toUpper() != "N")
        CalculaImpostosItemDevolucao(ds);
    // Raised after the taxes, so the code behind the event sees the values about to be stored.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    if (bGravaLog)
        t(GetSQLtextComFields(ds));
}

// Steps 1 to 3 of the item's tax sequence, with the return's inputs.
void TdmFiscal::CalculaImpostosItemDevolucao(db::DataSet& ds)
{
    // Works in a fixed chain: the percentages are settled first, the IPI is computed from them,
    // and the ICMS takes the results of both. A return whose DECALCULOAUTOMATICO is "N" skips all
    // of it and keeps the typed values; a blank counts as automatic.
    const QString produto = Texto(ds, "PRCODIGO"), operacaoItem = Texto(ds, "OFCODIGO");
    const QString operacao = Texto(quDev, "OFCODIGO");
    impostos::EntradaPercentuais p;
    p.rIPIItem = Numero(ds, "DEITIPI");
    p.rICMSPedido = Numero(ds, "DEITICMS");
    p.rICMSCabecalho = Numero(quDev, "ICMSOPERACAO");
    p.sCodigoProduto = produto;
    p.sAssumeICMS = Texto(quDev, "ASSUME_ICMS_SN");
    p.sTipoTributacao = TextoM(Ler("select TIPO_SUB_TRIB, PRIMUNE from ACEC1101 where CODIGO = :CODIGO", {produto}),
                               "TIPO_SUB_TRIB");
    p.sProdutoImune = Texto(ds, "PRIMUNE");
    p.sInscricaoEstadual = Texto(quDev, "FIE");
    p.sCodOpIt = operacaoItem;
    p.sCodOpDoc = operacao;
    p.sCalculaPorItem = dm_.ParamEmpresa("NFCALCULAPORITEM");
    const impostos::SaidaPercentuais r = NFCarregaPercentualIPIeICMS(p);
    // The item's rates go in as inputs and the settled ones are written over them, so the stored
    // item shows the rate that was actually used.
    GravaNumero(ds, "DEITICMS", r.rPercentualICMS);
    GravaNumero(ds, "DEITIPI", r.rPercentualIPI);
    GravaNumero(ds, "DEITPERCBASESUBST", Trunc2Casas(r.rItSubst));
    GravaNumero(ds, "DEITBASESUBST", Trunc2Casas(r.rPercentualSubstICMS));

    const double quantidade = Numero(ds, "DEITQUANTIDADE");
    // The net value comes from the returned quantity even when the item's total is charged on the
    // printed one. Two units at 50 with a 10% discount give 90. It serves both the IPI and the
    // ICMS step.
    const double liquido = quantidade * Numero(ds, "DEITVALOR") * (1 - Numero(ds, "DEITDESCONTO") / 100);
    impostos::EntradaIPI i;
    i.rPercentualIPI = r.rPercentualIPI;
    i.rValorTotal = Numero(ds, "DEITVALORTOTAL");
    i.rValorFrete = Numero(quDev, "DEVALORFRETE");
    // This is the header's total from before the present save, since SomaDevolucaoItem runs only
    // after the item is posted.
    i.rTotalDocumento = Numero(quDev, "DEVALORTOTAL");
    i.rValorLiquidoItem = liquido;
    i.sCodOpIt = operacaoItem;
    i.sCodigoProduto = produto;
    i.rQuantidade = quantidade;
    const impostos::SaidaIPI ipi = NFCarregaBaseValorIPI(i);
    GravaNumero(ds, "DEITVALORIPI", Trunc2Casas(ipi.rItValorIPI));
    GravaNumero(ds, "DEITBASEIPI", Trunc2Casas(ipi.rItBaseIPI));

    impostos::EntradaICMS c;
    c.rPercentualICMS = r.rPercentualICMS;
    c.rValorTotal = i.rValorTotal;
    c.rItRedICMS = r.rItRedICMS;
    // Read from the operation itself because quDevOFCODIGOChange does not copy this switch into
    // the header, whose joined field may still belong to the previous operation.
    c.sSomarBaseIPI = TextoM(Operacao(operacao, "BASE_CALC_IPI"), "BASE_CALC_IPI");
    // The IPI passes on as computed and not as cut for storage, so the ICMS step is not affected
    // by that cut.
    c.rItValorIPI = ipi.rItValorIPI;
    c.rPercentualSubstICMS = r.rPercentualSubstICMS;
    c.rItSubst = r.rItSubst;
    c.sCodOpDoc = operacao;
    c.sCodOpIt = operacaoItem;
    c.rValorFrete = i.rValorFrete;
    c.rValorTotalNFBruto = i.rTotalDocumento;
    c.rValorTotalITBruto = liquido;
    c.rQuantidade = quantidade;
    c.sCodigoProduto = produto;
    c.sEstado = Texto(quDev, "FUF");
    c.sCodigoParceiro = Texto(quDev, "FNCODIGO");
    c.sFilial = Texto(quDev, "DELOCAL");
    // The item's own reference key wins; the header's key serves the items that have none.
    c.sChaveReferente = Preenchido(ds, "DEITCHAVEREFERENTE") ? Texto(ds, "DEITCHAVEREFERENTE") : Texto(quDev, "DECHAVENFE");
    c.dDataDocumento = quDev.FieldByName("DEDATAEMISSAO").AsDate();
    const impostos::SaidaICMS s = NFCarregaBaseValorICMS(c);
    GravaNumero(ds, "DEITBASEICMS", s.rItBaseICMS);
    GravaNumero(ds, "DEITVALORICMS", Trunc2Casas(s.rItValorICMS));
    GravaNumero(ds, "DEITBASESUBST", Trunc2Casas(s.rItBaseSubst));
    GravaNumero(ds, "DEITVALORSUBST", Trunc2Casas(s.rItValorSubst));
    GravaNumero(ds, "DEITICMSCREDITOPERC", Trunc2Casas(s.rCreditoICMSPerc));
    GravaNumero(ds, "DEITICMSCREDITOVALOR", Trunc2Casas(s.rCreditoICMSValor));
    GravaNumero(ds, "DEITVALORDESONERACAO", Trunc2Casas(s.rValorDesoneracao));
    GravaNumero(ds, "DEITICMSPERCDIF", s.rPercDifICMS);
    GravaNumero(ds, "DEITICMSVALOROP", Arredonda2Monetario(s.rValorICMSOperacao));
    GravaNumero(ds, "DEITICMSVALORDIF", Arredonda2Monetario(s.rValorICMSDif));
}

void TdmFiscal::quDevItemAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevItemAfterPost]");
    // The number is read from the header and used for both the sum and the log.
    const int numero = quDev.FieldByName("DECODIGO").AsInteger();
    // Has to run after the post, when the table already holds the new values. It posts the header,
    // and that event commits the item as well.
    SomaDevolucaoItem(numero, Texto(quDev, "DELOCAL"), true);
    dm_.GravaLog(IbUserName, QStringLiteral("Alterou produto do pedido de devolução"),
                 "Nº:" + QString::number(numero) + " Código: " + Texto(ds, "PRCODIGO"), "ADEC01DEIT",
                 QDate::currentDate(), QTime::currentTime());
    // Brings in the product columns that come from the join, so the event raised next finds them
    // filled.
    ds.Refresh();
    DrvDevVerificarEvento(ds, "AFTERPOST");
}

void TdmFiscal::quDevItemBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quDevItemBeforeDelete]");
    // Number and product are kept as text for the log, since the row is gone when
    // quDevItemAfterDelete writes it.
    devolucaoItemExcluido_ = Texto(ds, "DECODIGO") + Texto(ds, "PRCODIGO");
    const QString ns = dm_.ParamEmpresa("UGNSPORUNIDADE").trimmed().toUpper();
    // The product's serial numbers on this return go with the item, except those that already have
    // a document.
    if (ns == "O" || ns == "F" || ns == "S" || ns == "L")
        dm_.ExecutaNaQuery("quDevItemBeforeDelete",
                           "delete from AUGC50NS where DECODIGO = :DECODIGO and PRCODIGO = :PRCODIGO and"
                           " MEDOCUMENTO is null",
                           dm_.quExec, {ds.FieldByName("DECODIGO").Value(), Texto(ds, "PRCODIGO")}, true);
}

void TdmFiscal::quDevItemAfterDelete(db::DataSet&)
{
    TraceScope t("[TdmGlobal.quDevItemAfterDelete]");
    // Summed after the delete, so the removed item no longer counts. The header's post that
    // follows commits the delete too.
    SomaDevolucaoItem(quDev.FieldByName("DECODIGO").AsInteger(), Texto(quDev, "DELOCAL"), true);
    dm_.GravaLog(IbUserName, QStringLiteral("Deletou produto do pedido de devolução"),
                 "NºDev./Código: " + devolucaoItemExcluido_, "ADEC01DEIT", QDate::currentDate(), QTime::currentTime());
}
