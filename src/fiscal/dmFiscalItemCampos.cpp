// The field and dataset events of a document item (quMovItem) up to its save: what choosing a product fills
// in, how quantity, unit value, discount and total follow one another, the stock a quantity needs, the key
// columns that must stay the header's, the edit lock of issued invoices, and the revision of every item. The
// events are one table of bindings, put on the fields each open brings.
#include "fiscal/dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "fiscal/uServicosFiscal.h"
#include "fiscal/uValorItem.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaProdutos.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

using documento::Codigo;
using documento::Desligado;
using documento::GravaNumero;
using documento::GravaTexto;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

using CampoEvento = void (TdmFiscal::*)(db::Field&);
using CampoTexto = void (TdmFiscal::*)(db::Field&, const QString&);
using CampoMostra = void (TdmFiscal::*)(db::Field&, QString&, bool);

// A SetText handler turns typed text into a value and stores it, which sets off Validate, where
// the value can be refused, and Change, where the dependent columns follow. GetText works the
// other way and supplies the text shown.
enum class Evento { SetText, Change, Validate, GetText };

// One binding of the item's events: the field, the event and the rule that handles it.
struct Ligacao {
    // Looked up by name at each open; a column the open query does not bring is skipped.
    const char* campo;
    Evento evento;
    // Serves two events because their handlers share one signature; evento decides which hook of
    // the field receives it.
    CampoEvento aoMudar = nullptr;      // Change, Validate
    CampoTexto aoDigitar = nullptr;     // SetText
    CampoMostra aoMostrar = nullptr;    // GetText
};
// These four helpers pair an event with the one pointer its handler needs and leave the others
// null. Building a Ligacao by hand risks a null member pointer being called when the event fires.
Ligacao Digita(const char* c, CampoTexto h) { return {c, Evento::SetText, nullptr, h, nullptr}; }
Ligacao Muda(const char* c, CampoEvento h) { return {c, Evento::Change, h, nullptr, nullptr}; }
Ligacao Valida(const char* c, CampoEvento h) { return {c, Evento::Validate, h, nullptr, nullptr}; }
Ligacao Mostra(const char* c, CampoMostra h) { return {c, Evento::GetText, nullptr, nullptr, h}; }

const std::vector<Ligacao>& LigacoesItem()
{
    // A field may appear once for each event, as CODIGOPRODUTO does for SetText and Change. A
    // second entry for the same field and event would replace the first, because binding assigns
    // the hook.
    static const std::vector<Ligacao> t{
        Digita("CODIGOPRODUTO", &TdmFiscal::quMovItemCODIGOPRODUTOSetText),
        Muda("CODIGOPRODUTO", &TdmFiscal::quMovItemCODIGOPRODUTOChange),
        Digita("QUNATIDADEPRODUTO", &TdmFiscal::quMovItemQUNATIDADEPRODUTOSetText),
        Valida("QUNATIDADEPRODUTO", &TdmFiscal::quMovItemQUNATIDADEPRODUTOValidate),
        Muda("QUNATIDADEPRODUTO", &TdmFiscal::quMovItemQUNATIDADEPRODUTOChange),
        Muda("VALOR_UNITARIOPRODUTO", &TdmFiscal::quMovItemVALOR_UNITARIOPRODUTOChange),
        Muda("MEITPERCDESCCOND", &TdmFiscal::quMovItemMEITPERCDESCCONDChange),
        Muda("DESCONTOPRODUTO", &TdmFiscal::quMovItemDESCONTOPRODUTOChange),
        Muda("MEITVALORDESCONTO", &TdmFiscal::quMovItemMEITVALORDESCONTOChange),
        Muda("MEITQUANTIDADEIMPRESSA", &TdmFiscal::quMovItemMEITQUANTIDADEIMPRESSAChange),
        Muda("LECODIGO", &TdmFiscal::quMovItemLECODIGOChange),
        Muda("PRCODIGOFORNECEDOR", &TdmFiscal::quMovItemPRCODIGOFORNECEDORChange),
        Muda("OUTRO_CODIGO", &TdmFiscal::quMovItemOUTRO_CODIGOChange),
        Muda("DACODIGOALTERNATIVO", &TdmFiscal::quMovItemDACODIGOALTERNATIVOChange),
        Valida("DOCUMENTO", &TdmFiscal::quMovItemChaveValidate),
        Valida("SERIE", &TdmFiscal::quMovItemChaveValidate),
        Valida("COD_CLI", &TdmFiscal::quMovItemChaveValidate),
        Valida("COD_OP", &TdmFiscal::quMovItemChaveValidate),
        Valida("MELOCAL", &TdmFiscal::quMovItemChaveValidate),
        // the typed amounts, operation and codes
        Digita("MEITBASEICMS", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITVALORICMS", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITSUBST", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITVALORSUBST", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("TOTAL_IPI_ITEM", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITPIS", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITCOFINS", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITVALORDESCONTO", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITIMPIMPOSTO", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITINSS", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITCSLL", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITIR", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITIRSUB", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITINSSSUB", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITCOFINSSUB", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITCSLLSUB", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("MEITPISSUB", &TdmFiscal::quMovItemValorDigitadoSetText),
        Digita("VALOR_TOTAL_UNIT", &TdmFiscal::quMovItemVALOR_TOTAL_UNITSetText),
        Digita("MEITCFOP", &TdmFiscal::quMovItemMEITCFOPSetText),
        Digita("MEITDEVABATERCOMISSAO", &TdmFiscal::quMovItemMEITDEVABATERCOMISSAOSetText),
        Mostra("BAIXA", &TdmFiscal::quMovItemCodigoGetText),
        Mostra("MEITROMANEIO", &TdmFiscal::quMovItemCodigoGetText),
        Mostra("MEITDEVABATERCOMISSAO", &TdmFiscal::quMovItemCodigoGetText),
        Mostra("MEITSERVICO", &TdmFiscal::quMovItemCodigoGetText),
    };
    return t;
}

// The titles the item's coded columns show in the document windows' grids.
const std::pair<const char*, const char*> rotulosItem[] = {
    {"MEITCFOP", "Código da Transação (Impostos)"},
    {"MEITSUBST", "% Base de Cálculo de ICMS de Substituição"},
    {"BAIXA", "Situação (C=Cancelado)"},
    {"MEITROMANEIO", "Romaneio (S/N/R)"},
    {"MEITDEVABATERCOMISSAO", "Devolução - Abater Comissão"},
    {"MEITSERVICO", "Serviço (S/N)"},
};

// The product's columns an item takes when the product is chosen (product column -> item column).
struct CopiaProduto {
    const char* produto;
    const char* item;
};
const std::vector<CopiaProduto>& ColunasProduto()
{
    // A source may feed two targets, as PRCUSTOMEDIO does. None of the targets has a handler in
    // the bindings above, so copying them sets off no rule of this table. OUTRO_CODIGO has one and
    // is therefore copied apart, with its event switched off.
    static const std::vector<CopiaProduto> t{
        {"PRFATORPONTUCAOTROCA", "MEITFATORPONTUACAO"},
        {"PRFCI", "MEITNUMEROFCI"},
        {"PRCUSTOMEDIO", "MEITPCOMEDIO"},
        {"PRCUSTOMEDIO", "MEITCUSTOMEDIO"},
        {"PRPRECOEQUILIBRIO", "MEITPE"},
        {"SERV_ISSQN", "SERV_ISSQN"},
        {"TIPO_SUB_TRIB", "TIPO_SUB_TRIB"},
        {"PRTAMANHO", "PRTAMANHO"},
        {"PRCOR", "PRCOR"},
        {"COMPLEMENTO_DESC", "COMPLEMENTO_DESC"},
        {"PRDESCRICAOCOMERCIAL", "PRDESCRICAOCOMERCIAL"},
        {"PRIMUNE", "PRIMUNE"},
        {"NO_VOLUMES", "NO_VOLUMES"},
        {"PCO_CUSTO", "PCO_CUSTO"},
        {"PCO_VENDA", "PCO_VENDA"},
        {"PESO_BRUTO", "PESO_BRUTO"},
        {"PESO_MERCADORIA", "PESO_MERCADORIA"},
        {"COM_FAB_S_FS", "COM_FAB_S_FS"},
        {"UNIDADE_MEDIDA", "UNIDADE_MEDIDA"},
        {"COMISSAO", "COMISSAO"},
        {"ICMS_PARA_REDUCAO", "ICMS_PARA_REDUCAO"},
        {"MARCA", "MARCA"},
        {"NUMERO_CF", "NUMERO_CF"},
        {"NCCODIGO", "NCCODIGO"},
        {"PRORIGEMFISCAL", "PRORIGEMFISCAL"},
        {"CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL"},
        {"DESCRICAO", "DESCRICAOPRODUTO"},
        {"ESTOQUE", "POSICAOESTOQUE"},
        {"PRCMV", "MEITCMV"},
        {"PRQUEBRAPERC", "MEITQUEBRAPERC"},
    };
    return t;
}

// A product column named in ColunasProduto has to be selected here too, or the copy would write an
// empty value over the item's column. The outer joins keep a product that has no group, brand or
// classification.
const char* const sqlProdutoItem =
    "select p.CODIGO, p.PCO_CUSTO, p.COM_FAB_S_FS, p.TIPO_SUB_TRIB, p.PCO_VENDA, p.PCO_MOEDA, p.DESCONTO,"
    " p.PCO_VDA_ANTERIOR, p.PRICMSENTRADA, p.DESCRICAO, p.ESTOQUE, p.GRUPO, p.PRIPIENTRADA, p.PERCENTUAL_ICMS,"
    " p.AIQ_IPI, p.UNIDADE_MEDIDA, p.OUTRO_CODIGO, p.COMISSAO, p.LOCALIZACAO, p.NO_VOLUMES, p.PRIMUNE,"
    " p.ICMS_PARA_REDUCAO, p.PRDESCRICAOCOMERCIAL, p.COMPLEMENTO_DESC, p.SERV_ISSQN, p.OFCODIGOENTRADA, p.PRTAMANHO,"
    " p.PRCOR, p.PRCMV, p.NCCODIGO, p.PRQUEBRAPERC, p.PRFCI, p.PESO_BRUTO, p.PESO_MERCADORIA, p.PRORIGEMFISCAL,"
    " p.CLASSIFICACAO_FISCAL, p.PRPRECOEQUILIBRIO, p.PRFATORPONTUCAOTROCA, p.PRCUSTOMEDIO, p.PRDESCONTOCOMPRA,"
    " p.PRATIVO, g.GRDESCONTOCOMPRA, mar.MARCA, cf.NUMERO_CF"
    " from ACEC1101 p"
    " left outer join ACEC1201 g on g.CODIGO = p.GRUPO"
    " left outer join ACEC1301 mar on mar.CODIGO = p.COD_EMB_COLECAO"
    " left outer join AFVC1201 cf on cf.CODIGO = p.CLASSIFICACAO_FISCAL"
    " where p.CODIGO = :CODIGO";

bool TipoEntrada(const QString& tipo) { return tipo == "5" || tipo == "A" || tipo == "D"; }
// Kind "0" takes the entry rates and escapes the "T" repetition check, yet it is not an entry for
// prices, discounts or the supplier's tax regime, which test TipoEntrada.
bool TipoSemEstoque(const QString& tipo) { return TipoEntrada(tipo) || tipo == "0"; }
// The empty test is needed because every string contains the empty string, so an operation without
// a kind would pass as an exit.
bool TipoSaida(const QString& tipo) { return !tipo.isEmpty() && QString("124789BC").contains(tipo); }
// the exits whose stock a quantity needs
bool TipoBaixaEstoque(const QString& tipo) { return !tipo.isEmpty() && QString("123467 89B").remove(' ').contains(tipo); }

// "5,00": a stock figure as a person reads it
QString TextoEstoque(double v) { return QString::number(v, 'f', 2).replace('.', ','); }

// The item's key columns and the header's columns they must equal.
struct ChaveItem {
    // The names differ for some keys: the item's SERIE is compared with the header's SERIE_DOC,
    // for instance. A key added here also needs a Valida entry in the bindings, or it is never
    // checked.
    const char* item;
    const char* cabecalho;
    const char* aviso;
    // Adds the header's and the item's values to the refusal message.
    bool mostraValores;
};
const ChaveItem chavesItem[] = {
    {"DOCUMENTO", "DOCUMENTO", "Você não pode mudar a chave de referência do item com o cabeçalho (Documento)", false},
    {"SERIE", "SERIE_DOC", "Você não pode mudar a chave de referência do item com o cabeçalho (Série)", false},
    {"COD_CLI", "COD_CLI", "Você não pode mudar a chave de referência do item com o cabeçalho (Cliente)", false},
    {"COD_OP", "OPERACAO_DOC", "Você não pode mudar a chave de referência do item com o cabeçalho (Operação)", true},
    {"MELOCAL", "LOCAL_DOC", "Você não pode mudar a chave de referência do item com o cabeçalho (Local)", false},
};

} // namespace

bool FornecedorVerificaSimplesNacional(const QString& fornecedor, double& valor1, double& valor2)
{
    // True requires FOSIMPLES to be "S", and then both numbers are set to 0. In the other cases, a
    // missing module included, they keep what the caller put in them.
    TdmFiscal* f = dmFiscal();
    if (!f || f->Ler("select first 1 FOSIMPLES from AUGC0501 where FCOD = :F", {fornecedor})
                      .value("FOSIMPLES")
                      .toString()
                      .trimmed()
                      .toUpper() != "S")
        return false;
    valor1 = valor2 = 0;
    return true;
}

// ---------------------------------------------------------------- bindings
void TdmFiscal::PreparaItemCampos()
{
    // The test by name keeps a second call from adding the same calculated field again. The first
    // letter chooses the type: "M" gives the float column, the other name a string of 20.
    for (const char* nome : {"MEITVALORUNITARIOCOMDESCONTO", "DACODIGOALTERNATIVO"})
        if (!quMovItem.FindField(nome))
            quMovItem.AddField(nome, nome[0] == 'M' ? db::FieldType::ftFloat : db::FieldType::ftString,
                               nome[0] == 'M' ? 0 : 20, db::FieldKind::fkCalculated);
    quMovItem.OnCalcFields = [this](db::DataSet& ds) { quMovItemCalcFields(ds); };
    quMovItem.BeforeEdit = [this](db::DataSet& ds) { quMovItemBeforeEdit(ds); };
    quMovItem.BeforeClose = [this](db::DataSet& ds) { quMovItemBeforeClose(ds); };
    quMovItem.AfterClose = [this](db::DataSet& ds) { quMovItemAfterClose(ds); };
    // The handler set earlier is captured before the assignment replaces it, and runs after this
    // one, so it finds the fields already bound.
    quMovItem.AfterOpen = [this, anterior = quMovItem.AfterOpen](db::DataSet& ds) {
        quMovItemAfterOpen(ds);
        if (anterior)
            anterior(ds);
    };
}

void TdmFiscal::LigarCamposItem(db::DataSet& ds)
{
    for (const auto& [campo, rotulo] : rotulosItem)
        if (db::Field* f = ds.FindField(QString::fromLatin1(campo)))
            f->DisplayLabel = QString::fromUtf8(rotulo);
    // Binding is repeated at each open because the hooks sit on the field objects and not on the
    // dataset. Fields are searched in ds, so the handlers reach their item through the field's
    // owner.
    for (const Ligacao& l : LigacoesItem()) {
        db::Field* f = ds.FindField(QString::fromLatin1(l.campo));
        if (!f)
            continue;
        switch (l.evento) {
        case Evento::SetText:
            f->OnSetText = [this, h = l.aoDigitar](db::Field& c, const QString& t) { (this->*h)(c, t); };
            break;
        case Evento::Change:
            f->OnChange = [this, h = l.aoMudar](db::Field& c) { (this->*h)(c); };
            break;
        case Evento::Validate:
            // Uses aoMudar, the pointer that Valida fills; the hook is what makes it run as a
            // validation.
            f->OnValidate = [this, h = l.aoMudar](db::Field& c) { (this->*h)(c); };
            break;
        case Evento::GetText:
            f->OnGetText = [this, h = l.aoMostrar](db::Field& c, QString& t, bool d) { (this->*h)(c, t, d); };
            break;
        }
    }
}

void TdmFiscal::quMovItemAfterOpen(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemAfterOpen]");
    LigarCamposItem(ds);
    // Done after the binding, on the fields this open brought.
    dm_.SetaMascaraField(ds);
}

void TdmFiscal::quMovItemBeforeClose(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemBeforeClose]");
    DrvDevVerificarEvento(ds, "BEFORECLOSE");
}

void TdmFiscal::quMovItemAfterClose(db::DataSet&) { TraceScope t("[TdmGlobal.quMovItemAfterClose]"); }

// ---------------------------------------------------------------- the product
void TdmFiscal::quMovItemCODIGOPRODUTOSetText(db::Field& f, const QString& texto)
{
    TraceScope t("[TdmGlobal.quMovItemCODIGOPRODUTOSetText]");
    db::DataSet& it = f.Owner();
    // The old code and both flags are kept because storing the new code can fail after they have
    // been changed; the catch below puts them back.
    const QString anterior = f.AsString();
    const bool alteradoAntes = bMovItemProdutoAlterado;
    const QString excluidoAntes = sCodigoExcluido;
    // Applies to an item being edited, since an inserted one has no earlier product to replace.
    // The comparison ignores case, so retyping "abc1" over "ABC1" is not a change of product.
    if (it.State() == db::DataSetState::dsEdit && texto.compare(anterior, Qt::CaseInsensitive) != 0) {
        bMovItemProdutoAlterado = true;
        sCodigoExcluido = anterior;
        if (anterior.left(3).toUpper() == "COL")
            ExcluirColecaoDocumento(Texto(it, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"),
                                    Texto(quMov, "OPERACAO_DOC"), anterior, it.FieldByName("SEQUENCIA").AsInteger());
    }
    // The field receives the code RetornaCodigoProduto gives back, which can differ from the typed
    // text.
    QString produto;
    double quantidade = 0;
    RetornaCodigoProduto(texto, Texto(quMov, "COD_CLI"), produto, quantidade);
    try {
        // Storing the code runs quMovItemCODIGOPRODUTOChange, which fills the whole item and may
        // refuse the product by throwing.
        f.SetAsString(produto);
    } catch (...) {
        // a product refused leaves the item with the one it had
        bMovItemProdutoAlterado = alteradoAntes;
        sCodigoExcluido = excluidoAntes;
        // The old code can be written back just while the item is still open for edit or insert.
        // Its change event is off meanwhile, or restoring the code would load the old product
        // again and overwrite prices, discount and quantity.
        if (it.State() == db::DataSetState::dsEdit || it.State() == db::DataSetState::dsInsert) {
            Desligado<std::function<void(db::Field&)>> semMudanca(f.OnChange);
            f.SetAsString(anterior);
        }
        throw;
    }
}

void TdmFiscal::quMovItemCODIGOPRODUTOChange(db::Field& f)
{
    // An emptied code leaves the rest of the item as it stands. Otherwise the numbered steps run
    // in order, and the order matters: later steps overwrite what earlier ones wrote, and the
    // quantity rule reads the stock, unit and product kind copied in step 4.
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    TraceScope t("[TdmGlobal.quMovItemCODIGOPRODUTOChange]");
    db::DataSet& it = f.Owner();
    // Company parameters are compared trimmed and in upper case, so "s " reads as "S".
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c).trimmed().toUpper(); };
    const QString operacao = Texto(quMov, "OPERACAO_DOC");
    const QString cliente = Texto(quMov, "COD_CLI");
    const QString serie = Texto(quMov, "SERIE_DOC").trimmed().toUpper();
    // 1. the kind of the header's operation
    const QVariantMap op = Operacao(operacao, "TIPO_OP, ASSUME_ICMS_SN, ICMS, VAL_ITEM_IPI, OFISENTOIE, OFCUPOMFISCAL");
    // The kind steers most of what follows: the repetition check, prices, rates, discount and the
    // direction given to the fiscal rule.
    const QString tipo = TextoM(op, "TIPO_OP").toUpper();
    // 2. the product already on the document
    const QString repetido = P("PRODUTOREPETIDO");
    // "1" checks for repetition in every kind of operation; "T" leaves out kinds 0, 5, A and D.
    if (repetido == "1" || (repetido == "T" && !TipoSemEstoque(tipo))) {
        const QString condicao = " and Documento=" + StrToSQL(Texto(quMov, "DOCUMENTO")) +
                                 " and serie=" + StrToSQL(Texto(quMov, "SERIE_DOC")) +
                                 " and MeLocal=" + StrToSQL(Texto(quMov, "LOCAL_DOC")) + " and cod_cli=" +
                                 StrToSQL(cliente) + " and cod_op=" + StrToSQL(operacao);
        // The routine is supplied from outside this module and may not be set; then the step is
        // logged and the product is accepted without the check.
        if (ServicosFiscal().VerificaVendaProdutoRepetido)
            ServicosFiscal().VerificaVendaProdutoRepetido(codigo, "CodigoProduto", it, "QUNATIDADEPRODUTO", condicao, "Acem14it");
        else
            t("VerificaVendaProdutoRepetido: rotina não disponível neste módulo");
    }
    // 3. the product
    const QVariantMap p = Ler(sqlProdutoItem, {codigo});
    // An empty map means the code has no row. The extra message with the query text appears just
    // when SQL diagnosis is switched on.
    if (p.isEmpty()) {
        if (bDetectarErroSQL)
            MostraAviso("[quMovItemCODIGOPRODUTOChange] Pesquisa vazia\r" + QString::fromLatin1(sqlProdutoItem));
        MostraErro(QStringLiteral("Produto não cadastrado"));
    }
    if (TextoM(p, "PRATIVO").toUpper() == "N")
        MostraAviso(QStringLiteral("Produto está inativo."), true);
    // 4. what the item takes from the product
    for (const CopiaProduto& c : ColunasProduto())
        if (db::Field* campo = it.FindField(QString::fromLatin1(c.item)))
            campo->SetValue(p.value(c.produto));
    // The column's change handler looks a product up by this very code and sets CODIGOPRODUTO, so
    // leaving it on would start this method again from inside itself.
    if (db::Field* outro = it.FindField("OUTRO_CODIGO")) {
        Desligado<std::function<void(db::Field&)>> semBusca(outro->OnChange);
        outro->SetValue(p.value("OUTRO_CODIGO"));
    }
    // 5. the stock location
    if (serie != "AC" && P("LOCALESTOQUE") == "S") {
        // The first location of the header's branch comes first.
        GravaTexto(it, "LECODIGO",
                   TextoM(Ler("select first 1 CODIGO from ACEC1401 where LEFILIAL = :FILIAL order by CODIGO",
                              {Texto(quMov, "LOCAL_DOC")}),
                          "CODIGO"));
        const QString localizacao = TextoM(p, "LOCALIZACAO");
        // The product's own location is a fallback for a branch without one. It is looked up
        // beforehand because the change handler of LECODIGO refuses a location that does not
        // exist.
        if (Texto(it, "LECODIGO").trimmed().isEmpty() && !localizacao.isEmpty() &&
            !Ler("select CODIGO from ACEC1401 where CODIGO = :CODIGO", {localizacao}).isEmpty())
            GravaTexto(it, "LECODIGO", localizacao);
        ::VerificaLocalEstoqueOperacao(operacao, "LECODIGO", cliente, &it);
    }
    // 6. the unit value
    db::Field& unitario = it.FieldByName("VALOR_UNITARIOPRODUTO");
    // This sale price is a starting point that the next lines may replace. Each assignment fires
    // the change event, so the total is worked out again each time.
    unitario.SetAsFloat(Numero(quMov, "ORDEM_COMPRA") == 1 ? NumeroM(p, "PCO_VDA_ANTERIOR") : NumeroM(p, "PCO_VENDA"));
    if (TipoEntrada(tipo)) {
        // "0" takes the cost and "2" takes PCO_MOEDA; another value keeps the sale price set
        // above.
        const QString custo = dm_.ParamEmpresa("I_CC").trimmed();
        if (custo == "0")
            unitario.SetAsFloat(NumeroM(p, "PCO_CUSTO"));
        else if (custo == "2")
            unitario.SetAsFloat(NumeroM(p, "PCO_MOEDA"));
        // Comes after the cost choice so that the supplier's own price wins over it.
        if (P("OCPRECOFORNECEDOR") == "1" && Texto(quMov, "ENTRADA_SAIDA") == "E") {
            const double fornecedor = NumeroM(
                Ler("select PCO_VENDA from AUGM2101 where FORNECEDOR = :FORNECEDOR and PRODUTO = :PRODUTO",
                    {cliente, codigo}),
                "PCO_VENDA");
            // A supplier without a price for the product reads as 0, and the value chosen above
            // stays.
            if (fornecedor > 0)
                unitario.SetAsFloat(fornecedor);
        }
    } else if (TextoM(op, "OFCUPOMFISCAL").toUpper() == "C") {
        unitario.SetAsFloat(NumeroM(p, "PCO_CUSTO"));
    }
    // 7. the ICMS and IPI rates
    const bool assumeICMS = TextoM(op, "ASSUME_ICMS_SN").toUpper() != "N";
    const bool ipiItem = TextoM(op, "VAL_ITEM_IPI").toUpper() != "N";
    // Writes the operation's fixed rate. The branches below leave it alone while assumeICMS is
    // false, except for an exempt customer under OFISENTOIE "C".
    if (!assumeICMS)
        GravaNumero(it, "ICMS_ITEM", NumeroM(op, "ICMS"));
    if (TipoSemEstoque(tipo)) {
        if (ipiItem)
            GravaNumero(it, "IPI_ITEM", NumeroM(p, "PRIPIENTRADA"));
        if (assumeICMS)
            GravaNumero(it, "ICMS_ITEM", NumeroM(p, "PRICMSENTRADA"));
        // A first choice for MEITCFOP, which steps 8 and 14 may replace.
        if (const QString entrada = TextoM(p, "OFCODIGOENTRADA"); !entrada.isEmpty())
            GravaTexto(it, "MEITCFOP", entrada);
    } else {
        if (ipiItem)
            GravaNumero(it, "IPI_ITEM", NumeroM(p, "AIQ_IPI"));
        const QString ie = TextoM(Ler("select CLIE from AUGC0301 where CODIGO_CLIENTE = :CLIENTE", {cliente}), "CLIE");
        // Here the product's rate is used even when the operation says not to assume it,
        // overwriting the fixed rate written above.
        if (TextoM(op, "OFISENTOIE").toUpper() == "C" && ie.toUpper() == "ISENTO")
            GravaNumero(it, "ICMS_ITEM", NumeroM(p, "PERCENTUAL_ICMS"));
        else if (assumeICMS)
            GravaNumero(it, "ICMS_ITEM", NumeroM(p, "PERCENTUAL_ICMS"));
    }
    double icms = Numero(it, "ICMS_ITEM"), ipi = Numero(it, "IPI_ITEM");
    // Tested after the rates are written, so that a supplier under this regime ends with both at 0
    // whatever the product or operation gave. Kind "0" is left out and keeps its rates.
    if (TipoEntrada(tipo) && FornecedorVerificaSimplesNacional(cliente, icms, ipi)) {
        GravaNumero(it, "ICMS_ITEM", 0);
        GravaNumero(it, "IPI_ITEM", 0);
    }
    // 8. the operation by product and state
    if (P("NFBLOQUEARUFOPERACAO") == "P") {
        const QString ofcodigo = OperacaoPorProdutoEstado(codigo, cliente, TipoSemEstoque(tipo));
        if (!ofcodigo.isEmpty())
            GravaTexto(it, "MEITCFOP", ofcodigo);
    }
    // 9. the quantity (its rules run)
    db::Field& quantidade = it.FieldByName("QUNATIDADEPRODUTO");
    // An entry starts at 1, series AC at the product's stock, and the rest at 0. An exit starting
    // at 0 gives the stock rule nothing to refuse before the user types a quantity.
    if (Texto(quMov, "ENTRADA_SAIDA") == "E" && serie != "AC")
        quantidade.SetAsFloat(1);
    else if (serie == "AC")
        quantidade.SetAsFloat(NumeroM(p, "ESTOQUE"));
    else
        quantidade.SetAsFloat(0);
    // 10. the discount
    db::Field& desconto = it.FieldByName("DESCONTOPRODUTO");
    if (TipoEntrada(tipo)) {
        // The group's purchase discount replaces the product's when the parameter allows it and it
        // is above 0; otherwise the product's stays.
        desconto.SetAsFloat(NumeroM(p, "PRDESCONTOCOMPRA"));
        if (P("PRDESCONTOCOMPRA") == "S" && NumeroM(p, "GRDESCONTOCOMPRA") > 0)
            desconto.SetAsFloat(NumeroM(p, "GRDESCONTOCOMPRA"));
    } else if (ServicosFiscal().DescontoCalculado) {
        // For the other kinds the discount is worked out by a routine set from outside. If none is
        // set, the discount already on the item is kept.
        desconto.SetAsFloat(ServicosFiscal().DescontoCalculado(cliente, operacao, Texto(quMov, "TAB_VENC"), TextoM(p, "GRUPO"),
                                              NumeroM(p, "DESCONTO"), codigo));
    } else {
        t("DescontoCalculado: rotina não disponível neste módulo");
    }
    // 11. a collection: the sums of its products
    if (codigo.size() > 5 && codigo.left(3).toUpper() == "COL") {
        const QVariantMap s = Ler("select sum(PCO_VENDA) as VENDA, sum(PCO_CUSTO) as CUSTO from ACEC1101"
                                  " where COD_EMB_COLECAO = :COLECAO",
                                  {codigo.mid(3, 3)});
        GravaNumero(it, "PCO_CUSTO", NumeroM(s, "CUSTO"));
        GravaNumero(it, "PCO_VENDA", NumeroM(s, "VENDA"));
        unitario.SetAsFloat(NumeroM(s, "VENDA"));
    }
    // 12. the payment term's discount and increase
    const QString termo = P("PVDESCACRESCTV");
    // "S", "A" and "T" apply the term to every operation; "E" leaves out entries.
    if (termo == "S" || termo == "A" || termo == "T" || (termo == "E" && !TipoOperacaoEntrada(operacao))) {
        const QVariantMap tv = Ler("select ACRESCIMO, DESCONTO from AFVT0101 where CODIGO = :CODIGO",
                                   {Texto(quMov, "TAB_VENC")});
        // The two compound, as the increase works on the value already discounted: 100.00 with 10%
        // off and 5% on gives 90.00 and then 94.50, not 95.00.
        if (NumeroM(tv, "DESCONTO") > 0)
            unitario.SetAsFloat(unitario.AsFloat() * (1 - NumeroM(tv, "DESCONTO") / 100));
        if (NumeroM(tv, "ACRESCIMO") > 0)
            unitario.SetAsFloat(unitario.AsFloat() * (1 + NumeroM(tv, "ACRESCIMO") / 100));
    }
    // 13. the total
    double descCond = 0;
    it.FieldByName("VALOR_TOTAL_UNIT").SetAsFloat(TotalItemCorrente(it, descCond));
    // 14. the fiscal rule
    const QString bloqueio = P("NFBLOQUEARUFOPERACAO");
    // Runs after steps 7 and 8, so the fiscal rule has the last word on MEITCFOP. The message code
    // is written just when the rule returns one, which keeps an earlier MGCODIGO.
    if (bloqueio == "R" || bloqueio == "V") {
        QString mensagem;
        GravaTexto(it, "MEITCFOP",
                   RetornaOperacaoRegraFiscal(dm_.ParamEmpresa("ESTADO"), cliente, operacao, codigo, mensagem,
                                              TipoSaida(tipo), Texto(quMov, "LOCAL_DOC"),
                                              quMov.FieldByName("ORCTCODIGO").AsInteger()));
        if (!mensagem.trimmed().isEmpty())
            GravaTexto(it, "MGCODIGO", mensagem);
    }
    // 15. an entry into several stock locations, by the billing package
    if (P("NFTRANSFERENCIA") == "E" && NomeJanelaAtiva() == "fmEntrada" &&
        MostraPergunta("Desejar efetuar Entrada do Produto: " + codigo + " em múltiplos Locais?", {"Sim", "Não"}) ==
            "Sim") {
        // The order of the list is the contract with the called package. The last value is the
        // address of the live dataset, so it must not be kept beyond the call.
        QVariantList a{codigo,
                       Texto(quMov, "DOCUMENTO"),
                       Texto(quMov, "LOCAL_DOC"),
                       operacao,
                       cliente,
                       Texto(quMov, "SERIE_DOC"),
                       Numero(it, "PCO_VENDA"),
                       Numero(it, "PCO_CUSTO"),
                       unitario.AsFloat(),
                       QString(),
                       QVariant::fromValue(static_cast<void*>(&it))};
        if (siblings::Call("Mor3Fat70", "SelecionaMultiplosLocaisEstoque", a).toBool()) {
            // the package stored an item per location: the typed one goes, the document's items come back
            it.Cancel();
            // The typed item is cancelled before this reload, so it is not stored beside the ones
            // the package made. The Append after it leaves a new item ready for typing, and the
            // method returns because its remaining step belongs to the cancelled item.
            CarregaDocumentoItem(Texto(quMov, "DOCUMENTO"), cliente, Texto(quMov, "SERIE_DOC"), operacao,
                                 Texto(quMov, "LOCAL_DOC"), true, QString());
            quMovItem.Append();
            return;
        }
    }
    // 16. a bar code standing for several units
    if (P("PRMULTCODBARRAS") == "S" && rFatorCodigoBarras > 0)
        quantidade.SetAsFloat(rFatorCodigoBarras);
}

// The operation AFVC09OU gives the product for the partner, else for the partner's state.
QString TdmFiscal::OperacaoPorProdutoEstado(const QString& sProduto, const QString& sParceiro, bool bEntrada)
{
    // Entries look the partner up as a supplier and exits as a customer, in both the column
    // compared and the table that gives the state.
    const QString movimento = bEntrada ? QStringLiteral("E") : QStringLiteral("S");
    const char* parceiro = bEntrada ? "FOCODIGO" : "CLCODIGO";
    const QString uf = bEntrada
                           ? TextoM(Ler("select FUF from AUGC0501 where FCOD = :FCOD", {sParceiro}), "FUF")
                           : TextoM(Ler("select ESTADO from AUGC0301 where CODIGO_CLIENTE = :CLIENTE", {sParceiro}),
                                    "ESTADO");
    const QString base = "select first 1 OFCODIGO from AFVC09OU where OUID = 'P' and OUMOVIMENTO = :MOVIMENTO"
                         " and PRCODIGO = :PRODUTO and ";
    // A row for the partner itself comes first. The column name joined into the text is one of the
    // two literals above; the values go as parameters.
    QString r = TextoM(Ler(base + parceiro + " = :PARCEIRO order by OUCODIGO", {movimento, sProduto, sParceiro}),
                       "OFCODIGO");
    // The second search demands a null partner, so a row written for one partner is never given to
    // another of the same state.
    if (r.isEmpty())
        r = TextoM(Ler(base + "OUUF = :UF and " + parceiro + " is null order by OUCODIGO", {movimento, sProduto, uf}),
                   "OFCODIGO");
    return r;
}

// The total of the current item from its quantity, unit value and discount (descCond: the conditional discount).
double TdmFiscal::TotalItemCorrente(db::DataSet& it, double& descCond)
{
    // The routine fills several outputs, but just the returned total and descCond reach the
    // caller. Nothing is written to the item here, so storing the total is left to the caller.
    double bruto = 0, comDesconto = 0, desconto = 0, unitTrib = 0;
    descCond = 0;
    return CalculaValorTotalUnitarioPed(
        Numero(it, "QUNATIDADEPRODUTO"), Numero(it, "VALOR_UNITARIOPRODUTO"), Numero(it, "DESCONTOPRODUTO"),
        Numero(it, "MEITQUANTIDADEIMPRESSA"), Numero(it, "VALOR_TOTAL_UNIT"), "N", bruto, comDesconto, desconto,
        Texto(it, "MEITOPCAOMANUAL"), Numero(it, "MEITVALORMANUAL"), Numero(it, "MEITQUANTIDADETRIB"), unitTrib,
        descCond, Numero(it, "MEITPERCDESCCOND"));
}

// ---------------------------------------------------------------- quantity, unit value, discount and total
void TdmFiscal::MovItemRecalculaTotal(db::DataSet& it, bool bTratarSemProduto)
{
    // Without a product the stored total is not touched. bTratarSemProduto decides whether the
    // gross value is still handled then, which the quantity and unit value ask for and the
    // conditional discount does not.
    const bool produto = !Texto(it, "CODIGOPRODUTO").trimmed().isEmpty();
    if (produto) {
        double descCond = 0;
        it.FieldByName("VALOR_TOTAL_UNIT").SetAsFloat(TotalItemCorrente(it, descCond));
        GravaNumero(it, "MEITVALORDESCCOND", descCond);
    }
    if (produto || bTratarSemProduto)
        MovItemTratarValorBruto();
}

void TdmFiscal::quMovItemQUNATIDADEPRODUTOChange(db::Field& f) { MovItemRecalculaTotal(f.Owner(), true); }
void TdmFiscal::quMovItemVALOR_UNITARIOPRODUTOChange(db::Field& f) { MovItemRecalculaTotal(f.Owner(), true); }
void TdmFiscal::quMovItemMEITPERCDESCCONDChange(db::Field& f) { MovItemRecalculaTotal(f.Owner(), false); }

void TdmFiscal::quMovItemDESCONTOPRODUTOChange(db::Field& f)
{
    db::DataSet& it = f.Owner();
    // Percentage and value of the discount each set the other, so each handler silences the
    // other's event while it works. The empty function gives the guard something to hold when the
    // column is absent, and is declared first so that it outlives the guard.
    db::Field* valor = it.FindField("MEITVALORDESCONTO");
    std::function<void(db::Field&)> vazio;
    Desligado<std::function<void(db::Field&)>> semValor(valor ? valor->OnChange : vazio);
    if (Texto(it, "CODIGOPRODUTO").trimmed().isEmpty())
        return;
    double descCond = 0;
    it.FieldByName("VALOR_TOTAL_UNIT").SetAsFloat(TotalItemCorrente(it, descCond));
    GravaNumero(it, "MEITVALORDESCCOND", descCond);
    // A percentage chosen directly takes the place of an earlier typed value, which is cleared so
    // the two cannot disagree.
    GravaNumero(it, "MEITVALORDESCONTO", 0);
    MovItemTratarValorBruto();
}

void TdmFiscal::quMovItemMEITVALORDESCONTOChange(db::Field& f)
{
    db::DataSet& it = f.Owner();
    // Without this, storing the percentage below would run its handler, which clears the very
    // value just typed.
    Desligado<std::function<void(db::Field&)>> semPercentual(it.FieldByName("DESCONTOPRODUTO").OnChange);
    const double valor = f.AsFloat();
    // Clearing the value or setting it to 0 leaves the percentage as it was.
    if (valor <= 0)
        return;
    const double quantidade = Numero(it, "QUNATIDADEPRODUTO"), unitario = Numero(it, "VALOR_UNITARIOPRODUTO");
    // without a quantity or a unit value there is nothing to take a percentage of: the typed value stays alone
    if (quantidade * unitario == 0)
        return;
    // For 2 units at 50.00 and a discount of 10.00, this gives 10 * 100 / 100 = 10%, and the total
    // below becomes 100 * (1 - 0.10) = 90.00.
    const double percentual = valor * 100 / (unitario * quantidade);
    it.FieldByName("DESCONTOPRODUTO").SetAsFloat(percentual);
    it.FieldByName("VALOR_TOTAL_UNIT").SetAsFloat(quantidade * unitario * (1 - percentual / 100));
    MovItemTratarValorBruto();
}

void TdmFiscal::quMovItemQUNATIDADEPRODUTOSetText(db::Field& f, const QString& texto)
{
    const std::optional<double> lido = db::ParseNumber(texto);
    if (!lido)
        MostraAviso(QStringLiteral("Quantidade Inválida"), true);
    // If the warning returns instead of aborting, the field's present quantity is used in place of
    // the unreadable text.
    double quantidade = lido.value_or(f.AsFloat());
    // The unit of measure may adjust the quantity, so this happens before it is stored and checked
    // against the stock.
    if (dm_.ParamEmpresa("UGCONTROLEFRACAO").trimmed().toUpper() == "S")
        quantidade = dm_.VerificaUnidadeFracionamento(Texto(f.Owner(), "UNIDADE_MEDIDA"), true, true, quantidade);
    // The validation raises this flag just before refusing a release. It is cleared first so that
    // an earlier refusal is not taken for one of this quantity.
    bQuantidadeZerada_ = false;
    try {
        f.SetAsFloat(quantidade);
    } catch (...) {
        // a release refused leaves the quantity at 0
        if (bQuantidadeZerada_) {
            bQuantidadeZerada_ = false;
            // Just the validation is off, so the stock password is not asked for again. The change
            // event still runs and brings the total into line with the quantity of 0.
            Desligado<std::function<void(db::Field&)>> semValidar(f.OnValidate);
            f.SetAsFloat(0);
        }
        throw;
    }
}

void TdmFiscal::quMovItemQUNATIDADEPRODUTOValidate(db::Field& f)
{
    db::DataSet& it = f.Owner();
    const QString aceita = dm_.ParamEmpresa("ACEITA_NEGATIVO").trimmed().toUpper();
    // Three cases skip the stock check: the company accepts negative stock, the series is AC, or
    // the product's COM_FAB_S_FS is "7".
    if (aceita == "S" || Texto(quMov, "SERIE_DOC").trimmed().toUpper() == "AC" || Texto(it, "COM_FAB_S_FS") == "7")
        return;
    const QString tipo = TextoM(Operacao(Texto(quMov, "OPERACAO_DOC"), "TIPO_OP"), "TIPO_OP").toUpper();
    if (!TipoBaixaEstoque(tipo))
        return;
    TraceScope t("[TdmGlobal.quMovItemQUNATIDADEPRODUTOValidate]");
    // What this item already has stored counts as available. With a stock of 3 and 5 stored, 8 is
    // accepted and 9 is not. A new item has no sequence yet and adds 0.
    const double postada = it.FieldByName("SEQUENCIA").IsNull()
                               ? 0.0
                               : NumeroM(Ler("select sum(QUNATIDADEPRODUTO) as Q from ACEM14IT It where" +
                                                 QString(documento::CondicaoItens()) + " and It.SEQUENCIA = :SEQUENCIA",
                                             documento::ChaveItens(Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"),
                                                                   Texto(quMov, "COD_CLI"), Texto(quMov, "OPERACAO_DOC"),
                                                                   Texto(quMov, "LOCAL_DOC")) +
                                                 QVariantList{it.FieldByName("SEQUENCIA").AsInteger()}),
                                         "Q");
    // The stock is the figure copied when the product was chosen, not one read again now.
    const double estoque = Numero(it, "POSICAOESTOQUE"), pedida = f.AsFloat();
    if (pedida <= estoque + postada)
        return;
    t("Quantidade:" + QString::number(pedida) + " Estoque:" + QString::number(estoque) + " Lançada:" +
      QString::number(postada));
    const QString aviso = "Quantidade requerida não possui estoque suficiente. Saldo em estoque: " + TextoEstoque(estoque);
    // "C" lets a password release the quantity; the other values end in this block without asking
    // for one.
    if (aceita != "C") {
        if (bDesligarMensagens) {
            // unattended: nothing is asked and the quantity goes to 0
            Desligado<std::function<void(db::Field&)>> semValidar(f.OnValidate);
            f.SetAsFloat(0);
            return;
        }
        MostraAviso(aviso, true);
        return;
    }
    // Shown without aborting, because the password may still release the quantity.
    MostraAviso(aviso);
    QString senha;
    // Closing the prompt and typing a wrong password end the same way; the password is verified
    // just when one was given.
    if (SelecionaSenha(QStringLiteral("Senha para liberação"), QStringLiteral("Informe senha para liberação de Estoque Negativo"),
                       senha) &&
        os::VerifyPassword(senha.trimmed(), dm_.ParamEmpresa("SENHAMORREL")))
        return;
    // Set before the error leaves this method, because the catch in
    // quMovItemQUNATIDADEPRODUTOSetText reads it to tell this refusal from the others.
    bQuantidadeZerada_ = true;
    MostraErro(QStringLiteral("Senha inválida."));
}

// ---------------------------------------------------------------- small handlers
void TdmFiscal::quMovItemMEITQUANTIDADEIMPRESSAChange(db::Field& f)
{
    db::DataSet& it = f.Owner();
    const QString divide = dm_.ParamEmpresa("NFDIVIDEVOLUME").trimmed().toUpper();
    const double impressa = f.AsFloat(), volumes = Numero(it, "NO_VOLUMES");
    // On entries, 100 printed with 4 volumes gives a quantity of 25; the test above rules out
    // dividing by 0. Storing it runs the quantity's own rules and the total.
    if (Texto(quMov, "ENTRADA_SAIDA") == "E" && impressa > 0 && volumes > 0 && (divide == "S" || divide == "E"))
        it.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(impressa / volumes);
}

void TdmFiscal::quMovItemLECODIGOChange(db::Field& f)
{
    // A blank location is accepted, so the column can be cleared; just a filled one has to exist.
    const QString local = f.AsString().trimmed();
    if (!local.isEmpty() && Ler("select CODIGO from ACEC1401 where CODIGO = :CODIGO", {local}).isEmpty())
        MostraAviso(QStringLiteral("Local inválido"), true);
}

void TdmFiscal::quMovItemPRCODIGOFORNECEDORChange(db::Field& f)
{
    Desligado<std::function<void(db::Field&)>> semBusca(f.OnChange);
    ::SelecionaProdutoCodigoFabricante(f.AsString(), f.Owner().FieldByName("CODIGOPRODUTO"));
}

void TdmFiscal::quMovItemOUTRO_CODIGOChange(db::Field& f)
{
    // Choosing the product below writes its OUTRO_CODIGO back into this field, so the search stays
    // off until that is done.
    Desligado<std::function<void(db::Field&)>> semBusca(f.OnChange);
    // The text is searched in upper case. When several products share the code, the lowest CODIGO
    // is taken.
    const QString produto = TextoM(Ler("select first 1 CODIGO from ACEC1101 where OUTRO_CODIGO = :OUTRO order by CODIGO",
                                       {f.AsString().toUpper()}),
                                   "CODIGO");
    // An unknown code is no error here: the product stays as it was and the typed code remains.
    if (!produto.isEmpty())
        f.Owner().FieldByName("CODIGOPRODUTO").SetAsString(produto);
}

void TdmFiscal::quMovItemDACODIGOALTERNATIVOChange(db::Field& f)
{
    const QString codigo = f.AsString().trimmed();
    if (codigo.isEmpty())
        return;
    // The supplier's code is searched together with the header's partner, since two suppliers may
    // use the same code for different products. The lowest product wins when one supplier repeats
    // it.
    const QString produto = TextoM(Ler("select first 1 PRODUTO from AUGM2101 where FICODIGOFORNECEDOR = :CODIGO"
                                       " and FORNECEDOR = :FORNECEDOR order by PRODUTO",
                                       {codigo, Texto(quMov, "COD_CLI")}),
                                   "PRODUTO");
    if (!produto.isEmpty())
        f.Owner().FieldByName("CODIGOPRODUTO").SetAsString(produto);
}

void TdmFiscal::quMovItemChaveValidate(db::Field& f)
{
    // Without an open header row there is nothing to compare with, so the value is accepted.
    if (!quMov.Active() || quMov.IsEmpty())
        return;
    for (const ChaveItem& c : chavesItem) {
        // One handler serves the five key columns, and the field's name picks the row of the table
        // to apply.
        if (f.FieldName.compare(QLatin1String(c.item), Qt::CaseInsensitive) != 0)
            continue;
        const QString item = f.AsString().trimmed(), cabecalho = Texto(quMov, c.cabecalho).trimmed();
        // A blank key is let through, so a column can be empty before it receives the header's
        // value.
        if (item.isEmpty() || item == cabecalho)
            return;
        QString aviso = QString::fromUtf8(c.aviso);
        if (c.mostraValores)
            aviso += "\rCab:" + cabecalho + "\rItem:" + item;
        MostraAviso(aviso, true);
        throw db::EAbort();   // refused also while messages are off
    }
}

// ---------------------------------------------------------------- dataset events
void TdmFiscal::quMovItemCalcFields(db::DataSet& ds)
{
    const double unitario = Numero(ds, "VALOR_UNITARIOPRODUTO"), desconto = Numero(ds, "DESCONTOPRODUTO");
    double comDesconto = unitario;
    // A unit value of 50.00 with 10% off shows 45.00. While the controls are disabled the plain
    // unit value is kept, so the column is not to be relied on in that state.
    if (ds.Active() && !ds.ControlsDisabled() && unitario > 0 && desconto != 0)
        comDesconto = (1 - desconto / 100) * unitario;
    ds.FieldByName("MEITVALORUNITARIOCOMDESCONTO").SetAsFloat(comDesconto);
}

void TdmFiscal::quMovItemBeforeEdit(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quMovItemBeforeEdit]");
    // Forgets the units of the last bar code, which step 16 of the product change would otherwise
    // apply to this item.
    rFatorCodigoBarras = 0;
    // Uses the item's own keys, while the series tested below is the header's.
    if (VerificaBloqueioConversaoLivro(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE"),
                                       Texto(ds, "COD_OP"), Texto(ds, "MELOCAL")))
        throw db::EAbort();
    const QString serie = Texto(quMov, "SERIE_DOC").trimmed();
    // With the parameter at "S", items of series "01" and of the electronic invoice series open
    // for editing just to the master user; other series are not held back here.
    if (dm_.ParamEmpresa("NFIMPEDIRALTERACAO").trimmed().toUpper() == "S" && (serie == "01" || SerieNFe(serie)) &&
        !UsuarioMestre())
        MostraErro(QStringLiteral("Apenas Usuário Administrador pode alterar Nota Fiscal."));
}

// ---------------------------------------------------------------- routines
double TdmFiscal::RetornaQuantidadeMedidaNotaItem(const QString& sDocumento, const QString& sOperacao,
                                                  const QString& sCliente, const QString& sFilial,
                                                  const QString& sSerie, const QString& sProduto, int iSequencia)
{
    TraceScope t("[TdmGlobal.RetornaQuantidadeMedidaNotaItem]");
    const double total = NumeroM(
        LerConsulta("TdmGlobal.RetornaQuantidadeMedidaNotaItem",
                    "select sum(MEMEMEDIDATOTAL) as TOTAL from ACEM14MEME where MEITDOCUMENTO = :DOCUMENTO and"
                    " MEITSEQUENCIA = :SEQUENCIA and MEITLOCAL = :LOCAL and MEITSERIE = :SERIE and"
                    " MEITOPCODIGO = :OPERACAO and MEITCLCODIGO = :CLIENTE and MEITPRCODIGO = :PRODUTO",
                    {sDocumento, iSequencia, sFilial, sSerie, sOperacao, sCliente, sProduto}),
        "TOTAL");
    // With nothing recorded the sum is null and reads as 0. The result is then 1, so the caller
    // never receives 0 or a negative quantity.
    return total > 0 ? total : 1;
}

void TdmFiscal::NFRevisarItens()
{
    TraceScope t("[TdmGlobal.NFRevisarItens]");
    if (bDetectarErroSQL)
        MostraAviso(QStringLiteral("[TdmGlobal.NFRevisarItens] Revisando itens do Documento."));
    db::DataSet& it = quMovItem;
    if (!it.Active())
        return;
    it.First();
    while (!it.Eof()) {
        // Kept because refreshing and posting can move the cursor; returning to it below makes
        // Next go to the following item without skipping or repeating one.
        const int registro = it.RecNo();
        t("Revisando item " + QString::number(registro));
        it.Refresh();
        // Runs quMovItemBeforeEdit, so a locked document refuses here. The exception ends the
        // loop, and the items already revised stay posted.
        it.Edit();
        db::Field& quantidade = it.FieldByName("QUNATIDADEPRODUTO");
        // Storing the same number is deliberate: it sets off the stock check and the recalculation
        // of the total. It goes straight to the field, so the fraction rule for typed text does
        // not run.
        quantidade.SetAsFloat(quantidade.AsFloat());
        it.Post();
        it.SetRecNo(registro);
        it.Next();
    }
}

// Exported under its plain C name so that another package can find it by that name; without the
// fiscal module it does nothing.
extern "C" __attribute__((visibility("default"))) void NFRevisarItens()
{
    TdmFiscal* f = dmFiscal();
    if (!f)
        return;
    try {
        f->NFRevisarItens();
    } catch (const std::exception& e) {
        // nothing crosses into the calling package: a refusal has shown its message already
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("NFRevisarItens", e);
    }
}
