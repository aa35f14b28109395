// Quotation items: loading, the defaults of a new item, the revision rule, the field changes, the calculated
// values and the save (sequence, item total, taxes), and what follows a save or a deletion.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uChaves.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uValorItem.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>
#include <utility>

using namespace orcamento;

namespace {



// The option is read on each call. Text that is not a number gives 0 through toInt, so it cannot
// match a numbered special case such as 17.
int Especifico() { return dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt(); }

// The location-stock expression of the select, without its leading comma and its alias.
QString ExpressaoEstoqueLocal()
{
    // The fragment may come with a leading comma and an alias, ready to be appended to a column
    // list, while SelecaoItem wants the bare expression. For example ", x.QTD as Estoque_LOCAL"
    // leaves here as "x.QTD".
    QString s = RetornaSQLCampoEstoque("it.Codigo", "Estoque_LOCAL").trimmed();
    // With no fragment, the product's own stock stands in, so the caller gets a usable expression
    // and not an empty one.
    if (s.isEmpty())
        return "pr.ESTOQUE";
    if (s.startsWith(','))
        s = s.mid(1).trimmed();
    // The last " as " is taken, not the first: in "cast(a as integer) as Estoque_LOCAL" the cut
    // must fall after the closing parenthesis.
    const int as = s.lastIndexOf(" as ", -1, Qt::CaseInsensitive);
    return as > 0 ? s.left(as).trimmed() : s;
}

// The calculated values of an item: field, value (nullopt = left empty).
struct CalculoItem {
    const char* campo;
    // The second argument is the PVMOSTRACMV option, read once per row by
    // quOrcamentoItemCalcFields and handed to every entry, whether it uses it or not.
    std::function<std::optional<double>(db::DataSet&, const QString& mostraCMV)> valor;
};

// Reads the current row, calculated fields included, so an entry of the list below can build on
// the result of an earlier one.
double V(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsFloat(); }

// The order counts: entries run from top to bottom, and veitValorCMVTotal must stay ahead of the
// difference and the markup, which read it.
const std::vector<CalculoItem> calculosItem = {
    {"veitValorLiquido", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         // A total of 90 on a quantity of 3 gives 30. Without a positive quantity the field is set
         // to 0, not left empty, and the division is avoided.
         return V(ds, "QUANTIDADE") > 0 ? V(ds, "TOTAL_UNIT") / V(ds, "QUANTIDADE") : 0;
     }},
    {"veitValorLiquidoImpresso", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         return V(ds, "VEQUANTIDADEIMPRESSA") > 0 ? V(ds, "TOTAL_UNIT") / V(ds, "VEQUANTIDADEIMPRESSA") : 0;
     }},
    {"veitEntregaSaldo", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         // A total of 10 with 4 delivered leaves 6. Nothing holds the result at zero: 12 delivered
         // out of 10 gives -2.
         if (V(ds, "VEITENTREGATOTAL") > 0)
             return V(ds, "VEITENTREGATOTAL") - V(ds, "VEITENTREGAQUANTIDADE");
         return std::nullopt;
     }},
    {"veitValorCMVTotal", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         // A unit cost of 12 on a quantity of 3 gives 36, the figure the next two entries start
         // from.
         if (V(ds, "VEITCMV") > 0)
             return V(ds, "VEITCMV") * V(ds, "QUANTIDADE");
         return std::nullopt;
     }},
    {"veitValorCMVDiferenca", [](db::DataSet& ds, const QString& cmv) -> std::optional<double> {
         // Filled only when the option is "S" or "M": a total of 90 against a cost of 36 gives 54.
         if (cmv == "S" || cmv == "M")
             return V(ds, "TOTAL_UNIT") - V(ds, "veitValorCMVTotal");
         return std::nullopt;
     }},
    {"veitValorCMVMarkup", [](db::DataSet& ds, const QString& cmv) -> std::optional<double> {
         if (cmv != "S" && cmv != "M")
             return std::nullopt;
         // This branch is for option "M" alone and needs an alternative product code plus a
         // positive alternative cost, quantity and printed total. If one of them is missing, the
         // item falls through to the ordinary ratio below.
         if (cmv == "M" && !ds.FieldByName("PRCODIGOALTERNATIVO").AsString().trimmed().isEmpty() &&
             V(ds, "VEITCUSTOALTERNATIVO") > 0 && V(ds, "QUANTIDADE") > 0 && V(ds, "VEITTOTALIMPRESSO") > 0)
             return V(ds, "QUANTIDADE") * V(ds, "VEITCUSTOALTERNATIVO") / V(ds, "VEITTOTALIMPRESSO");
         // A total of 90 over a cost of 36 gives 2.5. Both must be positive, otherwise the field
         // stays empty.
         if (V(ds, "TOTAL_UNIT") > 0 && V(ds, "veitValorCMVTotal") > 0)
             return V(ds, "TOTAL_UNIT") / V(ds, "veitValorCMVTotal");
         return std::nullopt;
     }},
    {"veitPrecoComIPIST", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         if (V(ds, "QUANTIDADE") > 0 && V(ds, "TOTAL_UNIT") > 0)
             return (V(ds, "TOTAL_UNIT") + V(ds, "VEITVALORIPI") + V(ds, "VEITVALORICMS")) / V(ds, "QUANTIDADE");
         return std::nullopt;
     }},
    {"veitValorCustoDif", [](db::DataSet& ds, const QString&) -> std::optional<double> {
         // The result is a percentage over cost: a price of 125 on a cost of 100 gives 25, and a
         // price of 80 gives -20. Without a cost there is no base, so the field stays empty.
         if (V(ds, "PCO_CUSTO") > 0)
             return (V(ds, "VALOR") / V(ds, "PCO_CUSTO") - 1) * 100;
         return std::nullopt;
     }},
};

} // namespace

// ---------------------------------------------------------------- the item dataset
QString TdmOrcamento::SelecaoItens() const
{
    // Each column has its own coalesce, because a null in either one would turn the whole
    // subtraction into null.
    QString estoque = "(coalesce(pr.ESTOQUE, 0) - coalesce(pr.QTDE_PRODUCAO, 0))";
    // With "M", a kit has no stock figure of its own: it can be made as often as its scarcest
    // component allows. Components with 10 free at 2 per kit and 9 free at 3 per kit give 5 and 3,
    // so the kit shows 3. A component without a quantity counts as 1 per kit.
    if (Opcao("GPPESQPRODCALCULO") == "M")
        estoque = "case when pr.UNIDADE_MEDIDA = 'CJ' and coalesce(pr.COM_FAB_S_FS, '') in ('2', '3') then "
                  "(select min((coalesce(c.ESTOQUE, 0) - coalesce(c.QTDE_PRODUCAO, 0)) / coalesce(cm.CMQUANTIDADE, 1)) "
                  "from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO where cm.PRCODIGO = pr.CODIGO) "
                  "else " + estoque + " end";
    return orcamento::SelecaoItem(estoque, ExpressaoEstoqueLocal());
}

void TdmOrcamento::LigaItens()
{
    db::Query& q = quOrcamentoItem;
    // The fields must be declared before anything else here, since the handlers at the end of this
    // method are attached to field objects found by name.
    orcamento::DeclaraCampos(q, orcamento::CamposItem());
    chaves::DigitacaoNaFormaUnica(q);
    // A select that returns no rows, to give the dataset a valid statement until
    // CarregaOrcamentoItem puts in the one for a given quotation and revision.
    q.SetSQLText(orcamento::SelecaoItem("pr.ESTOQUE", "pr.ESTOQUE") + " where 1 = 0");
    // Insert and update are built from the same list, so they cannot drift apart. A column COD
    // becomes ":COD" among the values and "COD = :COD" in the set list; joined and computed fields
    // must stay out of it.
    const QStringList colunas = orcamento::ColunasGravadas(orcamento::CamposItem());
    QStringList params, sets;
    for (const QString& c : colunas) {
        params << ":" + c;
        sets << c + " = :" + c;
    }
    // The row is located through separate OLD_ parameters, not the ones carrying the new values,
    // so that changing a key column such as the product code does not make the statement look for
    // the new key.
    const QString chave = "where COD = :OLD_COD and CODIGO = :OLD_CODIGO and NUMERO_PEDIDO = :OLD_NUMERO_PEDIDO "
                          "and NUMERO_REVISAO = :OLD_NUMERO_REVISAO";
    usOrcamentoItem.InsertSQL = {"insert into AVEC85ORIT (" + colunas.join(", ") + ")",
                                 "values (" + params.join(", ") + ")"};
    usOrcamentoItem.ModifySQL = {"update AVEC85ORIT set " + sets.join(", "), chave};
    usOrcamentoItem.DeleteSQL = {"delete from AVEC85ORIT", chave};
    // The refresh reads one row by its full key with the plain product stock. CarregaOrcamentoItem
    // replaces it when the options ask for another stock expression.
    usOrcamentoItem.RefreshSQL = {orcamento::SelecaoItem("pr.ESTOQUE", "pr.ESTOQUE"),
                                  "where it.COD = :COD and it.CODIGO = :CODIGO and it.NUMERO_PEDIDO = :NUMERO_PEDIDO "
                                  "and it.NUMERO_REVISAO = :NUMERO_REVISAO"};
    q.UpdateObject = &usOrcamentoItem;
    // The total after a save and the record of a deletion are attached only through this
    // registration. Without dmOut the events below still work, but those two steps do not run.
    if (dmOut)
        dmOut->DeclararQuery(quOrcamentoItem,
                             {.ganchoAoExcluir = false, .porNome = true,
                              .aposGravar = [this](db::DataSet&) { OrcamentoAtualizaTotal(); },
                              .aposExcluir = [this](db::DataSet& ds) { quOrcamentoItemAfterDelete(ds); },
                              .antesFechar = [](db::DataSet&) { Log("quOrcamentoItemBeforeClose", "***FIM"); }});
    q.OnNewRecord = [this](db::DataSet& ds) { quOrcamentoItemNewRecord(ds); };
    q.BeforeInsert = [this](db::DataSet& ds) { quOrcamentoItemBeforeInsert(ds); };
    q.BeforeEdit = [this](db::DataSet& ds) { quOrcamentoItemBeforeEdit(ds); };
    q.BeforePost = [this](db::DataSet& ds) { quOrcamentoItemBeforePost(ds); };
    q.BeforeDelete = [this](db::DataSet& ds) { quOrcamentoItemBeforeDelete(ds); };
    q.AfterScroll = [](db::DataSet& ds) {
        TraceScope t("quOrcamentoItemAfterScroll");
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    q.OnCalcFields = [this](db::DataSet& ds) { quOrcamentoItemCalcFields(ds); };
    // These handlers write to one another's fields, so each one that does must switch off the
    // handlers that would answer back, using Desligado.
    q.FieldByName("IPI").OnChange = [this](db::Field& f) { quOrcamentoItemIPIChange(f); };
    q.FieldByName("VEITVALORUNITARIOIPI").OnChange = [this](db::Field& f) {
        quOrcamentoItemVEITVALORUNITARIOIPIChange(f);
    };
    q.FieldByName("TOTAL_UNIT").OnChange = [this](db::Field& f) { quOrcamentoItemTOTAL_UNITChange(f); };
    q.FieldByName("VEITVALORDESCONTO").OnChange = [this](db::Field& f) { quOrcamentoItemVEITVALORDESCONTOChange(f); };
    q.FieldByName("CODIGO").OnChange = [this](db::Field& f) { quOrcamentoItemCODIGOChange(f); };
    q.FieldByName("VALOR").OnSetText = [this](db::Field& f, const QString& texto) { quOrcamentoItemVALORSetText(f, texto); };
}

void TdmOrcamento::CarregaOrcamentoItem()
{
    TraceScope t("[CarregaPedidoVendaItemAvancado]");
    const QString numero = NumeroCabecalho();
    // Without an open header row the revision is 0. The items loaded are those of the revision the
    // header stands on, so the header must be loaded and positioned first.
    const int revisao = quOrcamento.Active() && !quOrcamento.IsEmpty()
                            ? quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger()
                            : 0;
    quOrcamentoItem.Close();
    const QString selecao = SelecaoItens();
    // Items are ordered by COD, which quOrcamentoItemBeforePost hands out upwards, so they
    // normally appear in the order they were entered.
    quOrcamentoItem.SetSQLText(selecao + " where it.numero_pedido = " + StrToSQL(numero) +
                               " and (it.NUMERO_REVISAO = " + QString::number(revisao) + ") order by it.cod");
    // A refreshed row has to be computed with the same stock expression as the loaded ones, or its
    // stock would change on screen after a save. The key parameters are the same as in LigaItents.
    if (Opcao("PRMOSTRAESTOQUE") == "S" || Opcao("GPPESQPRODCALCULO") == "M")
        usOrcamentoItem.RefreshSQL = {
            selecao +
            " Where it.COD = :COD and it.CODIGO = :CODIGO and it.NUMERO_PEDIDO = :NUMERO_PEDIDO AND IT.NUMERO_REVISAO = :NUMERO_REVISAO "};
    if (bDetectarErroSQL)
        MostraAvisoExtenso("CarregaPedidoVendaItemAvancado", GetSQLtextComParametros(quOrcamentoItem, true), false,
                           "Confirmação");
    quOrcamentoItem.Open();
    // Has to follow Open, because it is opening that marks the joined fields as required.
    orcamento::SoltaJuntas(quOrcamentoItem, orcamento::CamposItem());
    // The handlers of the total and of the price with IPI write into VALOR, so the field must
    // accept values.
    quOrcamentoItem.FieldByName("VALOR").ReadOnly = false;
}

// ---------------------------------------------------------------- item rules
void TdmOrcamento::quOrcamentoItemNewRecord(db::DataSet& ds)
{
    try {
        // A pending header is saved before the item starts, since the defaults below are copied
        // from it.
        if (quOrcamento.State() == db::DataSetState::dsEdit || quOrcamento.State() == db::DataSetState::dsInsert)
            quOrcamento.Post();
        // Stands ahead of the defaults so that the quantity and the commission set further down
        // have the last word on their fields.
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("DATA_EMISSAO").SetValue(quOrcamento.FieldByName("DATA_EMISSAO").Value());
        ds.FieldByName("AOCODIGO").SetAsInteger(0);
        ds.FieldByName("VEITLIBERAPRODUCAO").SetAsString(Especifico() == 17 ? "N" : "S");
        ds.FieldByName("VEITENTREGA").SetAsString("I");
        for (const char* c : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT"})
            ds.FieldByName(c).SetAsString("N");
        // When negative stock is accepted the item starts with quantity 1, and with PVPARCIALUNICO
        // also with a delivery total of 1.
        if (Opcao("ACEITA_NEGATIVO") == "S") {
            ds.FieldByName("QUANTIDADE").SetAsFloat(1);
            if (Opcao("PVPARCIALUNICO") == "S")
                ds.FieldByName("VEITENTREGATOTAL").SetAsFloat(1);
        }
        const QString vendedor = quOrcamento.FieldByName("CODIGO_VENDEDOR").AsString();
        // The header's seller is carried to the item, but the commission is looked up only when
        // PVUSUARIOVENDEDOR is "C" or "2".
        if (!vendedor.isEmpty()) {
            ds.FieldByName("FOCODIGOVENDEDOR").SetAsString(vendedor);
            const QString uv = Opcao("PVUSUARIOVENDEDOR");
            if (uv == "C" || uv == "2")
                ds.FieldByName("VEITCOMISSAO").SetAsFloat(
                    dm_.CarregaNumero("fComissao", "AUGC0501", "where fCod = " + StrToSQL(vendedor)));
        }
        VerificaLocalEstoqueOperacao(quOrcamento.FieldByName("OPERACAO").AsString(), "LECODIGO",
                                     quOrcamento.FieldByName("CODIGO_CLIENTE").AsString(), &ds);
        ds.FieldByName("VEITQUANTIDADEALTERADA").SetAsString("N");
        if (Especifico() == 17 && !quOrcamento.FieldByName("VECAMPOFILTRO").AsString().trimmed().isEmpty())
            ds.FieldByName("VEITCAMPOFILTRO").SetAsString(quOrcamento.FieldByName("VECAMPOFILTRO").AsString());
        // Runs after VerificaLocalEstoqueOperacao, which is given the same LECODIGO field, so with
        // this option the location found for the header's branch is the one that stays.
        if (Opcao("LOCALESTOQUE") == "S")
            ds.FieldByName("LECODIGO").SetAsString(dm_.CarregaDado(
                "codigo", "ACEC1401", "where lefilial = " + StrToSQL(quOrcamento.FieldByName("VELOCAL").AsString())));
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    } catch (const db::EAbort&) {
        // An abort is a deliberate stop and must reach the dataset. Other exceptions are only
        // logged, and the new item keeps the defaults set up to that point.
        throw;
    } catch (const std::exception& e) {
        Log("quVendaOrcamentoNewRecord", QString(typeid(e).name()) + " - " + QString::fromUtf8(e.what()));
    }
}

void TdmOrcamento::quOrcamentoItemBeforeInsert(db::DataSet& ds) { VerificaUltimaRevisao(ds); }
void TdmOrcamento::quOrcamentoItemBeforeEdit(db::DataSet& ds) { VerificaUltimaRevisao(ds); }

// Spreads a changed rate over the three price-with-IPI fields. A price of 100 at 10 percent writes
// 110, and a rate of 0 or less writes 0.
void TdmOrcamento::quOrcamentoItemIPIChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    const double ipi = f.AsFloat();
    const double v = ipi > 0 ? V(ds, "VALOR") * (1 + ipi / 100) : 0;
    for (const char* c : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"}) {
        // Without this, writing VEITVALORUNITARIOIPI would call its own handler, which would work
        // VALOR out again from the figure just derived from it.
        Desligado<Mudanca> d(ds.FieldByName(c).OnChange);
        ds.FieldByName(c).SetAsFloat(v);
    }
}

// Goes the opposite way to quOrcamentoItemIPIChange, from the typed price with IPI back to VALOR:
// 110 at 10 percent gives 100, and without IPI the typed price is taken as it is.
void TdmOrcamento::quOrcamentoItemVEITVALORUNITARIOIPIChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    db::Field& valor = ds.FieldByName("VALOR");
    // VALOR must not treat the derived price as typed by the user. The three handlers come back
    // when the guards leave scope, also on the early return.
    Desligado<Edicao> edicao(valor.OnSetText);
    Desligado<Mudanca> mudancaValor(valor.OnChange);
    Desligado<Mudanca> propria(f.OnChange);
    const double digitado = f.AsFloat(), ipi = V(ds, "IPI");
    // A zero or negative entry leaves the present price alone.
    if (digitado <= 0)
        return;
    valor.SetAsFloat(ipi > 0 ? digitado / (1 + ipi / 100) : digitado);
}

void TdmOrcamento::quOrcamentoItemTOTAL_UNITChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // The rounded amount is written back into the same field, which would call this handler again
    // without end.
    Desligado<Mudanca> propria(f.OnChange);
    f.SetAsFloat(Arredonda2Monetario(f.AsFloat()));
    const QString libera = Opcao("PVLIBERATOTALITEM");
    // With "S" or "R" the typed total rules the price: 100 on a quantity of 8 sets VALOR to 12.5.
    // The flag is later passed to CalculaValorTotalUnitarioPed on saving, and a total of 0 takes
    // it back to "N".
    if ((libera == "S" || libera == "R") && V(ds, "QUANTIDADE") > 0) {
        ds.FieldByName("VALOR").SetAsFloat(f.AsFloat() / V(ds, "QUANTIDADE"));
        ds.FieldByName("VEITTOTALALTERADO").SetAsString(f.AsFloat() != 0 ? "S" : "N");
    }
}

void TdmOrcamento::quOrcamentoItemVEITVALORDESCONTOChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    if (f.AsFloat() == 0)
        return;
    const double q = V(ds, "QUANTIDADE"), v = V(ds, "VALOR");
    // Turns the amount into a percentage of the gross: 10 on 4 units at 50 is 5 percent. Without a
    // positive price and quantity the percentage becomes 0, while an amount of 0 leaves by the
    // return above and keeps the old percentage.
    ds.FieldByName("DESCONTO").SetAsFloat(q > 0 && v > 0 ? f.AsFloat() * 100 / (v * q) : 0);
}

void TdmOrcamento::quOrcamentoItemCalcFields(db::DataSet& ds)
{
    try {
        const QString cmv = Opcao("PVMOSTRACMV");
        for (const CalculoItem& c : calculosItem) {
            const std::optional<double> v = c.valor(ds, cmv);
            // An entry without a value is skipped and its field is not written, which is different
            // from writing 0.
            if (v)
                ds.FieldByName(c.campo).SetAsFloat(*v);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The entries after the failing one are not reached for this row; those before it keep
        // their results.
        MostraAviso("[quOrcamentoItemCalcFields]\nOcorreu um problema ao entrar no procedimento de Campos Calculados "
                    "do item.\nErro: " + QString::fromUtf8(e.what()));
    }
}

void TdmOrcamento::quOrcamentoItemBeforePost(db::DataSet& ds)
{
    TraceScope t("[quOrcamentoItemBeforePost]");
    // Checked again at the save, although insert and edit have checked it already, because the
    // header may have moved on in the meantime.
    VerificaUltimaRevisao(ds);
    VerificaCongelado(ds);
    // The header goes first: its number and revision are copied into the item just below.
    if (quOrcamento.State() == db::DataSetState::dsEdit || quOrcamento.State() == db::DataSetState::dsInsert)
        quOrcamento.Post();
    if (ds.FieldByName("NUMERO_PEDIDO").AsString().trimmed().isEmpty())
        ds.FieldByName("NUMERO_PEDIDO").SetAsString(quOrcamento.FieldByName("NUMERO_PEDIDO").AsString());
    if (ds.FieldByName("NUMERO_REVISAO").AsInteger() < 1)
        ds.FieldByName("NUMERO_REVISAO").SetAsInteger(quOrcamento.FieldByName("NUMERO_REVISAO").AsInteger());
    // The sequence is counted within one revision, so the number and revision must be filled
    // before this step. A revision whose highest item is 4 gives 5; gaps left by deletions in the
    // middle are not filled. An item that already has a COD keeps it.
    if (ds.FieldByName("COD").IsNull()) {
        auto q = dm_.CriarIbQuery();
        q->SetSQLText("select max(COD) from AVEC85ORIT where NUMERO_PEDIDO = :N and NUMERO_REVISAO = :R");
        q->ParamByName("N").SetAsString(ds.FieldByName("NUMERO_PEDIDO").AsString());
        q->ParamByName("R").SetAsInteger(ds.FieldByName("NUMERO_REVISAO").AsInteger());
        q->Open();
        ds.FieldByName("COD").SetAsInteger(q->Fields(0).AsInteger() + 1);
    }
    if (quOrcamento.FieldByName("CODIGO_CLIENTE").Text().trimmed().isEmpty())
        MostraErro(QString("Campo '%S' não informado.").replace("%S", "Cliente"));
    try {
        double bruto = 0, comDesconto = 0, valorDesconto = 0, unitTrib = 0, descCond = 0;
        // The total comes before the taxes. The call also returns the gross, the discounted value
        // and the discount amount through its reference arguments, which are then stored in the
        // row.
        ds.FieldByName("TOTAL_UNIT").SetAsFloat(CalculaValorTotalUnitarioPed(
            V(ds, "QUANTIDADE"), V(ds, "VALOR"), V(ds, "DESCONTO"), V(ds, "VEQUANTIDADEIMPRESSA"), V(ds, "TOTAL_UNIT"),
            ds.FieldByName("VEITTOTALALTERADO").AsString(), bruto, comDesconto, valorDesconto,
            ds.FieldByName("VEITOPCAOMANUAL").AsString(), V(ds, "VEITVALORMANUAL"), 0, unitTrib, descCond, 0));
        ds.FieldByName("VEITVALORBRUTOITEM").SetAsFloat(bruto);
        ds.FieldByName("VEITVALORCOMDESCONTO").SetAsFloat(comDesconto);
        {
            // The amount here is derived from the percentage. With the handler on, it would write
            // DESCONTO back from the amount and could shift the percentage the user typed.
            Desligado<Mudanca> d(ds.FieldByName("VEITVALORDESCONTO").OnChange);
            ds.FieldByName("VEITVALORDESCONTO").SetAsFloat(valorDesconto);
        }
        PVItemCalculaImpostoCorrenteOrc();
    } catch (const db::EAbort&) {
        // An abort stops the save, while any other failure is traced and the item is saved with
        // the values reached so far.
        throw;
    } catch (const std::exception& e) {
        t(" EXCEPTION --> " + QString::fromUtf8(e.what()));   // the save goes on
    }
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    t(GetSQLtextComFields(ds));
}

// Deletion works in two halves: this one keeps the key and the remark in members while the row can
// still be read, and quOrcamentoItemAfterDelete writes them out once the deletion has happened.
void TdmOrcamento::quOrcamentoItemBeforeDelete(db::DataSet& ds)
{
    TraceScope t("quOrcamentoItemBeforeDelete");
    // the deleted row's key and a remark of its own, before the row is gone
    chaveExcluida_.clear();
    dm_.MontaChavePrimariaExcluida(chaveExcluida_, ds);
    observacaoExclusao_ = "Nº " + ds.FieldByName("NUMERO_PEDIDO").AsString() + " Rev. " +
                          ds.FieldByName("NUMERO_REVISAO").AsString() + " Item " + ds.FieldByName("COD").AsString() +
                          " Produto " + ds.FieldByName("CODIGO").AsString();
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
}

// The dataset argument is left unnamed because the current row is no longer the deleted one; what
// is needed comes from the members filled before the deletion.
void TdmOrcamento::quOrcamentoItemAfterDelete(db::DataSet&)
{
    if (bDetectarErroSQL)
        MostraAviso("[quOrcamentoItemAfterDelete]");
    dm_.GravaLog(IbUserName, "Deletou item do orçamento " + NumeroCabecalho(), observacaoExclusao_, "AVEC85ORIT",
                 QDate::currentDate(), QTime::currentTime());
    dm_.GravaChavePrimariaExcluida(chaveExcluida_, "AVEC85ORIT");
    observacaoExclusao_.clear();
}
