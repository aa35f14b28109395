// The order item brought in line with its group's formulas or its product's spreadsheet: the printed-quantity
// cascade, the formula price and the spreadsheet price.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uExcecao.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/FieldFormat.h"
#include "products/dmCustos.h"
#include "shared/uXls.h"
#include <QString>
#include <QVariant>
#include <QStringLiteral>
#include <array>
#include <functional>

using vendas::Desligado;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;
using FieldEventoFormula = std::function<void(db::Field&)>;

namespace {

// The group formula's targets (0: the quantity).
enum AlvoFormula { AlvoQuantidade = 0, AlvoValorUnitario = 1, AlvoQuebra = 2, AlvoTotal = 3, AlvoQuantidadeImpressa = 4, AlvoComprimento = 5,
                   AlvoLargura = 6, AlvoTotalImpresso = 7, AlvoQuantidadeMedia = 8, AlvoValorImpresso = 9 };

// The targets after the printed value, in the cascade's order: the selector, the formula target, the column.
struct AlvoCascata {
    int seletor;   // index into the seven selectors
    AlvoFormula alvo;
    const char* coluna;
};
// Quantity and printed value have selectors 0 and 1 and are handled before this table. The row
// order matters: a nested run selects by position what comes before the changed target.
const AlvoCascata cascataFormula[] = {
    {2, AlvoQuebra, "VEITQUEBRA"},
    {3, AlvoQuantidadeImpressa, "VEQUANTIDADEIMPRESSA"},
    {4, AlvoQuantidadeMedia, "VEITQUANTIDADEMEDIA"},
    {5, AlvoComprimento, "VEITCOMPRIMENTO"},
    {6, AlvoLargura, "VEITLARGURA"},
};

// A number of the spreadsheet written as a formula, so that its decimal separator does not matter.
QString EntradaPlanilhaItem(double v) { return "=" + db::FormatFloat("0", v * 100) + "/100"; }

// A cell's text as a currency amount: text and what a currency cannot hold (beyond 922.337.203.685.477,58) are no
// amount, why goes to the trace; a spelling of a value that is not finite ("nan", "-Infinity", "1e999") refuses the
// item, naming the cell, as a workbook that does not open does.
bool ValorPlanilhaItem(const QString& texto, double& valor, const QString& caminho, int linha, int coluna)
{
    if (const QString recusa = db::NonFiniteMessage(
            texto, QString("da célula da linha %1, coluna %2 da planilha \"%3\"").arg(linha + 1).arg(coluna + 1).arg(caminho));
        !recusa.isEmpty())
        MostraErro(recusa);
    bool ok = false;
    const double lido = texto.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    db::NumberLimit moeda;
    moeda.maximum = 922337203685477.5807;
    const QString problema = db::NumberMessage(lido, texto, moeda, "da célula da planilha");
    if (!problema.isEmpty()) {
        Log("[TdmGlobal.RetornaProdutoValorPlanilha]", problema);
        return false;
    }
    // Written only on success, so an unusable cell leaves the caller's starting value in place.
    valor = Arredonda4Monetario(lido);
    return true;
}

} // namespace

// Reads the item's fields anew on each call, so a later target sees the values an earlier one
// wrote. A result of 0 means no value, and the callers accept only results above zero.
double TdmVendas::FormulaGrupoItem(int alvo)
{
    auto num = [this](const char* c) { return quVendaItem.FieldByName(c).AsFloat(); };
    auto txt = [this](const char* c) { return quVendaItem.FieldByName(c).AsString(); };
    TdmCustos* custos = dmCustos();
    if (!custos)
        return 0;
    TdmCustos::FlagsFormula flags{};
    // Target 0 leaves all flags off, which asks for the quantity; the others set the flag one
    // position lower, so AlvoTotal, 3, sets flags[2].
    if (alvo > 0)
        flags[size_t(alvo - 1)] = true;
    return custos->RetornaPrecoQuantidadeCalculadoGrupoPedido(
        txt("CODIGO"), txt("GRCODIGO"), txt("NUMERO_PEDIDO"), num("TOTAL_UNIT"), num("DESCONTO"), num("QUANTIDADE"),
        num("VEQUANTIDADEIMPRESSA"), num("VALOR"), num("VEITVALORIMPRESSO"), num("VEITVALORMANUAL"),
        num("VEITQUANTIDADEMEDIA"), num("VEITQUEBRA"), quVendaItem.FieldByName("COD").AsInteger(), txt("VEITOPCAOMANUAL"),
        flags, num("VEITLARGURA"), num("VEITCOMPRIMENTO"));
}

void TdmVendas::PVVerificaQuantidadeImpressa(bool p1, bool p2, bool p3, bool p4, bool p5, bool p6, bool p7)
{
    TraceScope t("[TdmGlobal.PVVerificaQuantidadeImpressa]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    // Kept before a formula can overwrite the field: it is put back when the formula gives nothing
    // or the quantity is free to be typed.
    const double q0 = item("QUANTIDADE").AsFloat();
    // Done before the option is tested, so the printed total follows price and printed quantity
    // even where the cascade is off: 2.50 times 100 gives 250.
    item("VEITTOTALIMPRESSO").SetAsFloat(item("VALOR").AsFloat() * item("VEQUANTIDADEIMPRESSA").AsFloat());
    const QString impressa = Opcao("NFQTDEIMPRESSA").toUpper();
    if (impressa != "S" && impressa != "C")
        return;
    const double r = FormulaGrupoItem(AlvoQuantidade);
    if (r > 0 && p1) {
        // a quantity typed by hand stays on an operation that frees it
        const bool livre = item("VEITQUANTIDADEALTERADA").AsString() == "S" &&
                           TextoDe(Valor(dm_, "select OFCUPOMFISCAL from AFVC0901 where COD_OP = ?",
                                         {quVenda.FieldByName("OPERACAO").AsString()})) == "L";
        item("QUANTIDADE").SetAsFloat(livre ? q0 : r);
    } else {
        item("QUANTIDADE").SetAsFloat(q0);
    }
    if (p2) {
        const double v = FormulaGrupoItem(AlvoValorImpresso);
        // Only a changed value starts the nested run, which selects the quantity alone. With p2
        // off it cannot come back here.
        if (v > 0 && v != item("VEITVALORIMPRESSO").AsFloat()) {
            item("VEITVALORIMPRESSO").SetAsFloat(v);
            PVVerificaQuantidadeImpressa(true, false, false, false, false, false, false);
        }
    }
    {
        // Both change handlers are off while the total is calculated, so writing these fields does
        // not start them; the block's end puts them back before the cascade goes on.
        Desligado<FieldEventoFormula> total(item("TOTAL_UNIT").OnChange);
        Desligado<FieldEventoFormula> desconto(item("VEITVALORDESCONTO").OnChange);
        CalculaValorTotalItemCorrente();
    }
    const std::array<bool, 7> seletores{p1, p2, p3, p4, p5, p6, p7};
    // each nested run selects only the targets before the one that changed, so the cascade ends
    for (const AlvoCascata& a : cascataFormula) {
        if (!seletores[size_t(a.seletor)])
            continue;
        const double v = FormulaGrupoItem(a.alvo);
        if (v > 0 && v != item(a.coluna).AsFloat()) {
            item(a.coluna).SetAsFloat(v);
            // For selector 4 the entries 0 to 3 become true: quantity, printed value, VEITQUEBRA
            // and VEQUANTIDADEIMPRESSA are worked out again with the new average.
            std::array<bool, 7> antes{};
            for (int i = 0; i < a.seletor; ++i)
                antes[size_t(i)] = true;
            PVVerificaQuantidadeImpressa(antes[0], antes[1], antes[2], antes[3], antes[4], antes[5], antes[6]);
        }
    }
}

void TdmVendas::PVVerificaCalculoFormula()
{
    TraceScope t("[TdmGlobal.PVVerificaCalculoFormula]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString repouso = Opcao("REPOUSO").toUpper();
    if (repouso == "P") {
        t("REPOUSO=\"P\"");
        // With composition sequence 0 the last argument is not written, so
        // valorComposicaoPlanilha_ keeps its value. A result of 0, from a product without a
        // spreadsheet or an unusable cell, leaves the price as it is.
        const double v = RetornaProdutoValorPlanilha(item("CODIGO").AsString(), 0, item("QUANTIDADE").AsFloat(),
                                                     item("VEITLARGURA").AsFloat(), item("VEITCOMPRIMENTO").AsFloat(),
                                                     valorComposicaoPlanilha_);
        if (v > 0)
            item("VALOR").SetAsFloat(v);
        return;
    }
    if (repouso != "F")
        return;
    t("REPOUSO=\"F\"");
    // The unit price comes first because the cascade and both totals below are calculated from it.
    const double u = FormulaGrupoItem(AlvoValorUnitario);
    if (u > 0 && u != item("VALOR").AsFloat()) {
        item("VALOR").SetAsFloat(u);
        PVVerificaQuantidadeImpressa(true, true, true, true, true, true, true);
    }
    const double total = FormulaGrupoItem(AlvoTotal);
    if (total > 0) {
        // The handler is off so that the formula's total stays as written and does not set off a
        // recalculation.
        Desligado<FieldEventoFormula> desligado(item("TOTAL_UNIT").OnChange);
        item("TOTAL_UNIT").SetAsFloat(Opcao("PVTRUNCAVALOR").toUpper() == "A" ? Arredonda2Monetario(total) : total);
    }
    // Comes last, since the cascade writes VEITTOTALIMPRESSO as price times printed quantity and
    // the formula's result must replace that.
    const double impresso = FormulaGrupoItem(AlvoTotalImpresso);
    if (impresso > 0)
        item("VEITTOTALIMPRESSO").SetAsFloat(impresso);
}

// Uses the product's workbook as a calculator: writes quantity, width and length into their cells,
// then reads the price. Returns 0 when there is no product, no path or no usable amount.
double TdmVendas::RetornaProdutoValorPlanilha(const QString& produto, int sequenciaComposicao, double quantidade,
                                              double largura, double comprimento, double& valorComposicao)
{
    TraceScope t("[TdmGlobal.RetornaProdutoValorPlanilha]");
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quProdutoPlanilha");
    vendas::Abre(q,
                 "Select PRPLACAMINHO, Coalesce(PRPLAQUANTIDADELIN,-1), Coalesce(PRPLAQUANTIDADECOL,-1), PRPLAVALORLIN, "
                 "PRPLAVALORCOL, Coalesce(PRPLALARGURALIN,-1) , Coalesce(PRPLALARGURACOL,-1),  Coalesce(PRPLAALTURALIN,-1)  "
                 ", Coalesce(PRPLAALTURACOL,-1)  FROM ACEC1101 Where Codigo = ?",
                 {produto});
    if (q.IsEmpty())
        return 0;
    const QString caminho = q.Fields(0).AsString().trimmed();
    int celula[8];
    // Field 0 is the path, so the coordinates start at field 1. The input cells come as -1 where
    // nothing is stored, which the tests below take as not used.
    for (int i = 0; i < 8; ++i)
        celula[i] = q.Fields(i + 1).AsInteger();
    q.Close();
    if (caminho.isEmpty())
        return 0;
    TXls xls;   // released in every case (the workbook is closed unsaved)
    if (!xls.AbrirXLS(caminho))
        MostraAviso("Não foi possível abrir arquivo!\rErro: " + xls.Erro(), true);
    const int qLin = celula[0], qCol = celula[1], vLin = celula[2], vCol = celula[3], lLin = celula[4], lCol = celula[5],
              aLin = celula[6], aCol = celula[7];
    // A quantity of 12.5 is entered as =1250/100. The inputs go in before the price is read,
    // because the price cell may depend on them.
    if (qLin >= 0)
        xls.GravarCelularXLS(1, qLin, qCol, EntradaPlanilhaItem(quantidade));
    if (lLin >= 0)
        xls.GravarCelularXLS(1, lLin, lCol, EntradaPlanilhaItem(largura));
    if (aLin >= 0)
        xls.GravarCelularXLS(1, aLin, aCol, EntradaPlanilhaItem(comprimento));
    QString texto = xls.LerCelularXLS(1, vLin, vCol);
    double resultado = 0;
    ValorPlanilhaItem(texto, resultado, caminho, vLin, vCol);
    if (sequenciaComposicao > 0) {
        db::Query c(&dm_.Database1, &dm_.IBTransaction1, "quComposicaoPlanilha");
        vendas::Abre(c, "select CMPLAQUANTIDADELIN, CMPLAQUANTIDADECOL from AGPC03CM where PRCODIGO = ? and CMSEQUENCIA = ?",
                     {produto, sequenciaComposicao});
        int linha = vLin, coluna = vCol;
        // A composition line without a cell of its own uses the text already read from the
        // product's price cell.
        if (!c.IsEmpty() && !c.Fields(0).IsNull() && c.Fields(0).AsInteger() >= 0) {
            linha = c.Fields(0).AsInteger();
            coluna = c.Fields(1).AsInteger();
            texto = xls.LerCelularXLS(1, linha, coluna);
        }
        double v = 0;
        // valorComposicao changes only for a usable amount; otherwise the caller keeps what it
        // passed in.
        if (ValorPlanilhaItem(texto, v, caminho, linha, coluna))
            valorComposicao = v;
    }
    t("Valor = " + QString::number(resultado));
    return resultado;
}
