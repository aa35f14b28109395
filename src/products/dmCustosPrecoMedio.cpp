// The month's average purchase price, the profit checks, the margin colours, the average margin of the open
// order and the cost history rows (quProdPrecoMedio).
#include "products/dmCustos.h"
#include "products/dmCustosInterno.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/ui/Busy.h"
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace {

QString NrPeriodo(double v) { return QString::number(v, 'f', 6); }

// The named colours the stored COR texts use, by their names after "cl" (red, green, blue).
struct CorNomeada {
    const char* nome;
    // Same byte order as QColor::fromRgb takes, so the value goes straight in; the numeric texts
    // read by CorDoTexto have red in the low byte instead.
    unsigned rgb;
};
// Names are in upper case because CorDoTexto upper-cases the text before an exact comparison; an
// entry with a small letter would not be found.
const CorNomeada coresNomeadas[] = {
    {"BLACK", 0x000000},  {"MAROON", 0x800000}, {"GREEN", 0x008000},      {"OLIVE", 0x808000},
    {"NAVY", 0x000080},   {"PURPLE", 0x800080}, {"TEAL", 0x008080},       {"GRAY", 0x808080},
    {"SILVER", 0xC0C0C0}, {"RED", 0xFF0000},    {"LIME", 0x00FF00},       {"YELLOW", 0xFFFF00},
    {"BLUE", 0x0000FF},   {"FUCHSIA", 0xFF00FF}, {"AQUA", 0x00FFFF},      {"WHITE", 0xFFFFFF},
    {"LTGRAY", 0xC0C0C0}, {"DKGRAY", 0x808080}, {"MONEYGREEN", 0xC0DCC0}, {"SKYBLUE", 0xA6CAF0},
    {"CREAM", 0xFFFBF0},  {"MEDGRAY", 0xA0A0A4},
};

} // namespace

// ---------------------------------------------------------------- the month's average price
double TdmCustos::PrecoMedioNoPeriodo(const QString& sProduto, const QDate& dData, const QString& sTipo,
                                      double rNaoUsado, bool bIPI, bool bConsignacao, const QString& sICMS,
                                      const QString& sPrimeiroCusto, const QString& sFilial, bool bFiltraFilial,
                                      bool bCalcPrecoMedioNF, double rEstoqueAtual, const QString& sPisCofins,
                                      const QString& sFrete, const QString& sSubstituicao, const QString& sLocal)
{
    (void)rNaoUsado;
    TraceScope t("[TdmGlobal.PrecoMedioNoPeriodo]");
    // Upper-cased because the purchase query compares it with upper(item.CODIGOPRODUTO).
    const QString produto = sProduto.trimmed().toUpper();
    // The option texts are compared whole, including the number and bracket in front, so a changed
    // caption at the caller silently selects the other branch.
    const bool semICMS = sICMS == "5)Sem ICMS";
    // the fragments as they always were; only the dates are bound, and the freight factor "Sim" no longer
    // divides by a document total that the freight uses up
    QString parteICMS = semICMS ? " - (  0 ) " : "-Item.MEITVALORICMS ";
    QString parteSubst;
    // With substitution on, its value is added per line, and ICMS is deducted only from lines that
    // carry none. A line with MEITVALORSUBST 5 and ICMS 18 gets +5 and no deduction; one with a
    // null MEITVALORSUBST falls to the else and loses its 18.
    if (sSubstituicao == "Sim") {
        parteSubst = " + Coalesce(MEITVALORSUBST,0) ";
        parteICMS = semICMS ? " - ( 0 )  "
                            : " - ( Case when (MEITVALORSUBST>=0.001) then (0) else ( Item.MEITVALORICMS  ) end )  ";
    }
    QString parteIPI;
    // This branch leaves parteICMS out, so ICMS stays in the cost, while the other two deduct it.
    // meSubstituicaoPerc is used as a fraction and IPI_ITEM as a percentage: a line total of 100
    // with IPI 10 and a fraction of 0.05 adds 100 * (0.10 + 0.05) = 15.
    if (sTipo == "F" && sICMS == "4)+ICMS" && bIPI)
        parteIPI = "   +( Coalesce(item.VALOR_TOTAL_UNIT,0) * (( Coalesce(item.IPI_ITEM,0)/100.00)+ Coalesce(Doc.meSubstituicaoPerc,0) ))  ";
    else if (bIPI)
        parteIPI = "   +(Coalesce(item.VALOR_TOTAL_UNIT,0) * (Coalesce(item.IPI_ITEM,0)/100.00 ))     " + parteICMS;
    else
        parteIPI = parteICMS;
    QString partePisCofins;
    // "NF" takes the amounts recorded on each document line; "Sim" recalculates them from the
    // rates of the product's fiscal classification; other texts deduct nothing.
    if (sPisCofins == "NF") {
        partePisCofins = " -(Coalesce(item.MEITPIS,0))   -(Coalesce(item.MEITCOFINS,0))  ";
    } else if (sPisCofins == "Sim") {
        QVariantMap taxas;
        // When the handler returns after a failure, taxas is empty, both rates read as 0 and the
        // average goes on without this deduction.
        try {
            taxas = custos::Linha("select cf.FLPIS, cf.FLCOFINS from ACEC1101 pr join AFVC1201 cf on "
                                  "cf.CODIGO = pr.CLASSIFICACAO_FISCAL where pr.CODIGO = :PRODUTO",
                                  {{"PRODUTO", produto}});
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.PrecoMedioNoPeriodo", e);
        }
        // The rates are written into the SQL as text. QString::number uses a point as decimal
        // separator whatever the locale, which the SQL needs. A rate of 1.65 becomes "1.6500" and
        // takes 1.65 off a line total of 100.
        partePisCofins = " -(Coalesce(item.VALOR_TOTAL_UNIT,0) * " +
                         QString::number(taxas.value("FLPIS").toDouble(), 'f', 4) +
                         "/100.00) -(Coalesce(item.VALOR_TOTAL_UNIT,0) * " +
                         QString::number(taxas.value("FLCOFINS").toDouble(), 'f', 4) + "/100.00) ";
    }
    // The freight is spread as a multiplier over the document. For freight 50 in a total of 1000,
    // "Conhecimento" gives 50 / 1000 + 1 = 1.05 and "Sim" gives 50 / 950 + 1, about 1.0526. When
    // no freight option matches, the text stays empty and the value is not scaled.
    QString fatorFrete;
    if (sFrete == "Conhecimento")
        fatorFrete = " * ( (    (Case When (Doc.MEFRETECN>0) Then (Doc.MEFRETECN) else (Doc.Frete) End) /Doc.Total_Doc   )  +1 )    ";
    else if (sFrete == "Sim")
        fatorFrete = " *   (case when doc.frete>0 and (Doc.Total_Doc - Doc.Frete) > 0 then    ( ( doc.frete  / "
                     "(Doc.Total_Doc - Doc.Frete)   ) +1 ) else 1  end)";
    // The bracket order matters: freight scales the line value together with IPI, ICMS and
    // PIS/COFINS, while substitution is added after the factor and carries no freight.
    const QString valorMedio = "((Coalesce(item.VALOR_TOTAL_UNIT,0) " + parteIPI + partePisCofins + ")" + fatorFrete +
                               parteSubst + ")";
    const QString valorMedioUnit = "((Coalesce(item.VALOR_UNITARIOPRODUTO,0) " + parteIPI + partePisCofins + ")" +
                                   fatorFrete + parteSubst + ")";
    // The same joins and filters serve the month's sums and the per-document list further down, so
    // both see the same purchases. TOTAL_DOC > 0 also protects the "Conhecimento" division from a
    // zero total.
    QString origem = " from ACEM14IT item"
                     " join ACEM1401 Doc on Doc.DOCUMENTO = item.DOCUMENTO and Doc.COD_CLI = item.COD_CLI"
                     " and Doc.OPERACAO_DOC = item.COD_OP and Doc.SERIE_DOC = item.SERIE"
                     " and Doc.LOCAL_DOC = item.MELOCAL"
                     " join AFVC0901 Ope on Ope.COD_OP = item.COD_OP"
                     " join ACEC1101 Pro on Pro.CODIGO = item.CODIGOPRODUTO"
                     " where item.DATA between :DATAINICIAL and :DATAFINAL and upper(item.CODIGOPRODUTO) = :PRODUTO"
                     " and Doc.TOTAL_DOC > 0";
    const bool bFilial = bFiltraFilial && !sFilial.trimmed().isEmpty();
    // "000" means no particular stock place, just as a blank does, so neither narrows the search.
    const bool bLocal = !sLocal.trimmed().isEmpty() && sLocal.trimmed() != "000";
    if (bFilial) {
        origem += " and item.MELOCAL = :FILIAL";
        // With LOCALESTOQUE set to "S" the line's stock place must also belong to the branch, not
        // just the line itself.
        if (custos::Param("LOCALESTOQUE") == "S")
            origem += " and item.LECODIGO in (select CODIGO from ACEC1401 where LEFILIAL = :FILIAL)";
    }
    if (bLocal)
        origem += " and item.LECODIGO = :LOCAL";
    origem += bConsignacao ? " and Ope.TIPO_OP in ('5', 'A')" : " and Ope.TIPO_OP = '5'";
    // The purchases run from the first of the month up to and including dData: for 17 March, from
    // 1 to 17 March.
    const QDate inicio(dData.year(), dData.month(), 1);
    const QVariantMap valores{{"DATAINICIAL", inicio}, {"DATAFINAL", dData}, {"PRODUTO", produto},
                              {"FILIAL", sFilial.trimmed()}, {"LOCAL", sLocal.trimmed()}, {"DATA", dData}};
    const QString sqlMes = "select sum(item.QUNATIDADEPRODUTO) as TotQtde, sum(item.MEITCUSTOMEDIO) as CustoMedio, "
                           "sum(item.MEITCUSTOMEDIO * item.QUNATIDADEPRODUTO) as CustoMedioNF, sum(" +
                           valorMedio + ") as ValorMedio, sum(" + valorMedioUnit + ") as ValorMedioUnit" + origem;
    QVariantMap mes;
    try {
        // The aliases are read back below in upper case, such as TOTQTDE for TotQtde.
        mes = custos::Linha(sqlMes, valores);
    } catch (const std::exception& e) {
        // An aborted operation is passed on to the caller; other errors go to the handler, and if
        // that returns, mes is empty and its sums read as 0.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.PrecoMedioNoPeriodo", e, sqlMes);
    }
    // A sum over no rows is null and reads as 0, so a month without purchases needs no case of its
    // own.
    const double totQtde = mes.value("TOTQTDE").toDouble();
    // Takes the latest cost history row dated strictly before dData. For 17 March the row of 1
    // March counts; for 1 March itself that row is left out and an earlier one is used. The branch
    // and place filters must match those of the purchases, or quantities of different stocks would
    // be mixed.
    QString sqlContagem = "select first 1 BLDATA, BLPRECOMEDIO, BLQUANTIDADE from ACEC11BL where "
                          "BLCODIGOPRODUTO = :PRODUTO and BLDATA < :DATA";
    if (bFilial)
        sqlContagem += " and BLLOCAL = :FILIAL";
    if (bLocal)
        sqlContagem += " and LECODIGO = :LOCAL";
    sqlContagem += " order by BLDATA desc";
    if (bDetectarErroSQL)
        MostraAvisoExtenso("PrecoMedioNoPeriodo", sqlContagem, false, "Confirmação");
    QVariantMap contagem;
    try {
        contagem = custos::Linha(sqlContagem, valores);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.PrecoMedioNoPeriodo", e, sqlContagem);
    }
    const double blPrecoMedio = contagem.value("BLPRECOMEDIO").toDouble();
    const double blQuantidade = contagem.value("BLQUANTIDADE").toDouble();
    const QVariantMap pr = custos::Linha("select PRCUSTOMEDIO, PRCUSTOANTERIOR, PRCMV, PCO_CUSTO from ACEC1101 "
                                         "where CODIGO = :PRODUTO",
                                         {{"PRODUTO", produto}});
    // Without purchases and without a history quantity there is nothing to average, so a price
    // from the product record is returned. "Custo Médio Conversão" asks more: with 10 units bought
    // but no history quantity it still returns PRCUSTOMEDIO and ignores the purchases.
    if ((totQtde <= 0 && blQuantidade <= 0) || (sPrimeiroCusto == "Custo Médio Conversão" && blQuantidade <= 0)) {
        t(totQtde <= 0 && blQuantidade <= 0 ? "TotQtde<=0 e BLQUANTIDADE<=0"
                                            : "Custo Médio Conversão e BLQUANTIDADE<=0");
        double primeiro = 0;
        // A text that matches none of the named options ends in the last branch and uses
        // PCO_CUSTO.
        if (sPrimeiroCusto == "Preço de Custo Médio" || sPrimeiroCusto == "Custo Médio Conversão")
            primeiro = pr.value("PRCUSTOMEDIO").toDouble();
        else if (sPrimeiroCusto == "Preço de Custo Anterior")
            primeiro = pr.value("PRCUSTOANTERIOR").toDouble();
        else if (sPrimeiroCusto == "CMV do Cadastro")
            primeiro = pr.value("PRCMV").toDouble();
        else
            primeiro = pr.value("PCO_CUSTO").toDouble();
        t("Primeiro preço: " + NrPeriodo(primeiro));
        return primeiro;
    }
    const double valorMedioMes = mes.value("VALORMEDIO").toDouble();
    // Weighted average: the month's value plus the history quantity at its old price, divided by
    // both quantities. Purchases worth 600 for 50 units and a history of 100 at 10 give (600 +
    // 1000) / 150, about 10.67.
    double r = valorMedioMes + blPrecoMedio * blQuantidade;
    t("rAux[" + NrPeriodo(r) + "]=ValorMedio[" + NrPeriodo(valorMedioMes) + "]+blprecomedio[" +
      NrPeriodo(blPrecoMedio) + "]*blquantidade[" + NrPeriodo(blQuantidade) + "]");
    if (totQtde + blQuantidade > 0 && r > 0)
        r = r / (totQtde + blQuantidade);
    // This result goes back without rounding; only the route through the end of the method rounds
    // or cuts it.
    if (!bCalcPrecoMedioNF)
        return r;
    t("bCalcPrecoMedioNF=True");
    const double e = rEstoqueAtual;
    // Values the stock held before the month's purchases at the old average price. With 120 in
    // stock, 50 bought and an old price of 10, that is 70 * 10 = 700. When the purchases reach or
    // exceed the stock, the history quantity stands in for the difference.
    const double a = e - totQtde > 0 ? (e - totQtde) * blPrecoMedio : blPrecoMedio * blQuantidade;
    const double custoMedioNF = mes.value("CUSTOMEDIONF").toDouble();
    // Prefers the costs stored on the document lines, each multiplied by its quantity; if they add
    // up to nothing, the month's quantity is valued at the product's PRCUSTOMEDIO.
    r = custoMedioNF > 0 ? custoMedioNF : totQtde * pr.value("PRCUSTOMEDIO").toDouble();
    t("Custo Anterior: rAuxAnt=" + NrPeriodo(a));
    t("rAux=" + NrPeriodo(r));
    // The divisor must follow the choice made for a: the whole stock when a is the rest of that
    // stock, otherwise both quantities. With r 600, a 700 and a stock of 120 the result is 1300 /
    // 120, about 10.83.
    if (totQtde + blQuantidade > 0 && r + a > 0)
        r = e - totQtde > 0 ? (r + a) / e : (r + a) / (totQtde + blQuantidade);
    t("Estoque " + NrPeriodo(e) + " Pco Médio Ant. " + NrPeriodo(blPrecoMedio) + " Qtde Mês " + NrPeriodo(totQtde) +
      " Preço Médio Mês " + NrPeriodo(r));
    // When more was bought than is left, the average above is discarded and rebuilt from the
    // newest purchases alone.
    if (totQtde > e) {
        // what was bought beyond the stock counts as sold, oldest first
        double x = totQtde - e;
        std::vector<QVariantMap> itens;
        // Column 1 is the date, and the loop depends on that order: it uses up the sold quantity
        // from the first row on, so another order would keep the wrong purchases.
        const QString sqlItens = "select item.DATA, item.DOCUMENTO, item.SERIE, item.SEQUENCIA, item.COD_CLI, "
                                 "item.MELOCAL, item.COD_OP, sum(item.QUNATIDADEPRODUTO) as QUANTIDADE, "
                                 "sum(item.MEITCUSTOMEDIO) as CUSTOMEDIO" +
                                 origem + " group by 1, 2, 3, 4, 5, 6, 7 order by 1";
        try {
            itens = custos::Linhas(sqlItens, valores);
        } catch (const std::exception& ex) {
            if (OperacaoAbortada(ex))
                throw;
            TratarExcecaoBanco("TdmGlobal.PrecoMedioNoPeriodo", ex, sqlItens);
        }
        r = 0;
        double mantida = 0;
        for (const QVariantMap& it : itens) {
            const double quantidade = it.value("QUANTIDADE").toDouble();
            // k is what remains of this purchase after the quantity still to be written off. With
            // a stock of 30 and purchases of 20 at 8 and then 25 at 10, x starts at 15: the first
            // row keeps 5 and the second all 25, giving (40 + 250) / 30, about 9.67.
            const double k = quantidade - x;
            // Must come after k is taken, since k needs the quantity open before this row; the
            // floor at zero stops a large purchase from adding to later ones.
            x = std::max(0.0, x - quantidade);
            if (k > 0) {
                r += it.value("CUSTOMEDIO").toDouble() * k;
                mantida += k;
            }
            t("Pco Médio Unit. NF " + NrPeriodo(it.value("CUSTOMEDIO").toDouble()) + " Preço Médio Acumulado " +
              NrPeriodo(r) + " Qtde Acumulada " + NrPeriodo(mantida));
        }
        // With a stock of zero no row keeps anything, and the product's PRCUSTOMEDIO is used
        // instead of dividing by zero.
        r = r > 0 && mantida > 0 ? r / mantida : pr.value("PRCUSTOMEDIO").toDouble();
        t("** Pco Médio Final " + NrPeriodo(r) + " Qtde Final " + NrPeriodo(mantida));
    }
    return custos::Cliente(33) ? Arredonda4Monetario(r) : Corta2Casas(r);
}

// ---------------------------------------------------------------- profit and margins
bool TdmCustos::VerificaLucroAplicado(const QString& sProduto, double rPreco, double rMargem)
{
    TraceScope t("TdmGlobal.VerificaLucroAplicado");
    const double c = custos::Numero("select first 1 PCO_CUSTO from ACEC1101 where CODIGO like :CODIGO",
                                    {{"CODIGO", sProduto.trimmed().toUpper()}});
    // True means the price fails the margin, not that it meets it. With cost 100 and margin 20, a
    // price of 115 gives 15 < 20, true; 120 gives 20 < 20, false. With a cost of 0 a price of zero
    // or more returns false.
    return rPreco - c < c * rMargem / 100;
}

// Reads a stored colour in one of two forms, a "cl" name or a number. Text that fits neither gives
// an invalid QColor, which callers must test with isValid before use.
QColor TdmCustos::CorDoTexto(const QString& texto)
{
    const QString s = texto.trimmed();
    // "clRed" becomes "RED" and is looked up in coresNomeadas. An unknown name ends here as
    // invalid and is not tried as a number.
    if (s.startsWith("cl", Qt::CaseInsensitive)) {
        const QString nome = s.mid(2).toUpper();
        for (const CorNomeada& c : coresNomeadas)
            if (nome == QLatin1String(c.nome))
                return QColor::fromRgb(c.rgb);
        return {};
    }
    bool ok = false;
    // A leading "$" marks hexadecimal: "$0000FF" and "255" both give 255, which is pure red
    // because red sits in the low byte. Parsing into 64 bits keeps a value such as "$FF000000"
    // positive, so the range check below rejects it.
    const qint64 v = s.startsWith('$') ? s.mid(1).toLongLong(&ok, 16) : s.toLongLong(&ok, 10);
    if (!ok || v < 0 || v > 0xFFFFFF)
        return {};
    // stored as blue, green, red
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Gives the colour of the lowest margin limit that still lies above rMargem, or white when no
// limit with a readable colour does, including after a failed read that was only reported.
QColor TdmCustos::RetornaCorLucro(double rMargem)
{
    TraceScope t("TdmGlobal.RetornaCorLucro");
    QColor cor = QColor::fromRgb(0xFFFFFF);
    std::vector<QVariantMap> linhas;
    try {
        // The descending order decides the result, because the loop lets the last match win.
        linhas = custos::Linhas("select MARGEM, COR from AUGC12ML order by MARGEM desc");
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.RetornaCorLucro", e);
        MostraAviso("Falha ao pesquisar margens.\n" + TraduzirExcecao(e), true);
    }
    for (const QVariantMap& l : linhas) {
        const QString texto = l.value("COR").toString().trimmed();
        // With limits 30, 20 and 10 and a margin of 15, the rows 30 and 20 match and the colour of
        // 20 remains. The comparison is strict, so a margin of exactly 20 takes the colour of 30.
        // A blank or unreadable COR leaves the colour found before it.
        if (l.value("MARGEM").toDouble() > rMargem && !texto.isEmpty()) {
            const QColor c = CorDoTexto(texto);
            if (c.isValid())
                cor = c;
        }
    }
    return cor;
}

// Despite its name it returns the plain mean of MARGEM_LUCRO over the lines, not weighted by
// quantity or value: 10 and 20 give 15. Without an open order, or with no lines, it returns 0.
double TdmCustos::RetornaTotalLucro()
{
    TraceScope t("TdmGlobal.RetornaTotalLucro");
    db::DataSet* itens = PedidoVendaItens();
    if (!itens || !itens->Active())
        return 0;
    double total = 0;
    int linhas = 0;
    // Keeps the walk through the lines off the screen. It is paired with EnableControls at the
    // end, so an early return must not be added in between.
    itens->DisableControls();
    // The position has to be read before First moves the cursor, so that the user's line can be
    // restored afterwards.
    const int posicao = itens->RecNo();
    try {
        for (itens->First(); !itens->Eof(); itens->Next()) {
            total += itens->FieldByName("MARGEM_LUCRO").AsFloat();
            ++linhas;
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaTotalLucro", e);
    }
    try {
        // An empty dataset or a position beyond the last record has no line to go back to, so the
        // cursor is left where it is.
        if (posicao > 0 && posicao <= itens->RecordCount())
            itens->SetRecNo(posicao);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaTotalLucro", e);
    }
    itens->EnableControls();
    return linhas > 0 ? total / linhas : 0;
}

// ---------------------------------------------------------------- cost history rows
void TdmCustos::CarregaProdPrecoMedio(const QString& sProduto, const QDate& dData, const QString& sFilial,
                                      const QString& sLocal)
{
    // The query is closed first so that Open runs it again with the new values. All four
    // parameters are compared for equality, so the date must be that of the row itself and a blank
    // place does not mean every place.
    quProdPrecoMedio.Close();
    quProdPrecoMedio.ParamByName("codigo").SetAsString(sProduto);
    quProdPrecoMedio.ParamByName("data").SetAsDate(dData);
    quProdPrecoMedio.ParamByName("BLLOCAL").SetAsString(sFilial);
    quProdPrecoMedio.ParamByName("LECODIGO").SetAsString(sLocal);
    quProdPrecoMedio.Open();
}

// Sets up the SQL, the events and the generated update statements of quProdPrecoMedio. It has to
// run before CarregaProdPrecoMedio, which binds the parameters named in this SQL.
void TdmCustos::LigaProdPrecoMedio()
{
    db::Query& q = quProdPrecoMedio;
    q.SQL = QStringList{"select bl.*, pr.DESCRICAO from ACEC11BL bl",
                        "left outer join ACEC1101 pr on pr.CODIGO = bl.BLCODIGOPRODUTO",
                        "where bl.BLCODIGOPRODUTO = :codigo and bl.BLDATA = :data and bl.BLLOCAL = :BLLOCAL",
                        "and bl.LECODIGO = :LECODIGO"};
    // The masks and labels are applied after each open, when the fields exist, and FindField skips
    // a column that is not there.
    dmprod::LigarTraceAbertura(q, [](db::DataSet& ds) {
        if (db::Field* f = ds.FindField("BLDATA"))
            f->EditMask = "!99/99/99;1;_";
        if (db::Field* f = ds.FindField("BLPRECOCUSTO"))
            f->DisplayLabel = QStringLiteral("Preço de Custo");
        if (db::Field* f = ds.FindField("BLPRECOMEDIO"))
            f->DisplayLabel = QStringLiteral("Preço Médio");
        if (db::Field* f = ds.FindField("BLQUANTIDADE"))
            f->DisplayLabel = QStringLiteral("Quantidade Estoque");
    });
    // Must come after LigarTraceAbertura, which overwrites BeforeOpen; LigarAtualizacao keeps and
    // wraps the handler it finds. In the reverse order the update statements would never be built.
    dmprod::LigarAtualizacao(q, usProdPrecoMedio, "ACEC11BL", {"BLCODIGOPRODUTO", "BLDATA", "BLLOCAL", "LECODIGO"},
                             {"select bl.*, pr.DESCRICAO from ACEC11BL bl",
                              "left outer join ACEC1101 pr on pr.CODIGO = bl.BLCODIGOPRODUTO",
                              "where bl.BLCODIGOPRODUTO = :BLCODIGOPRODUTO and bl.BLDATA = :BLDATA",
                              "and bl.BLLOCAL = :BLLOCAL and bl.LECODIGO = :LECODIGO"});
    // The code field may not exist before the first open, so it is created here if necessary to
    // have something to attach OnSetText to.
    db::Field& codigo = q.FindField("BLCODIGOPRODUTO") ? *q.FindField("BLCODIGOPRODUTO")
                                                       : q.AddField("BLCODIGOPRODUTO", db::FieldType::ftString, 11);
    codigo.OnSetText = [](db::Field& f, const QString& texto) {
        QString produto;
        double quantidade = 0;
        RetornaCodigoProduto(texto, {}, produto, quantidade);
        if (!texto.trimmed().isEmpty() && produto.isEmpty())
            MostraErro(QStringLiteral("Produto não encontrado"));
        // Typing the code already held, or none, stores it and stops, so a cost and quantity the
        // user has corrected are not overwritten by the product's current ones.
        if (produto == f.AsString().trimmed() || produto.isEmpty()) {
            f.SetAsString(produto);
            return;
        }
        const QVariantMap pr = custos::Linha("select CODIGO, DESCRICAO, PCO_CUSTO, ESTOQUE from ACEC1101 "
                                             "where upper(CODIGO) = :CODIGO",
                                             {{"CODIGO", produto.toUpper()}});
        if (pr.isEmpty())
            MostraErro(QStringLiteral("Produto não encontrado"));
        // Stores the code as the product table spells it, not as it was typed.
        f.SetAsString(pr.value("CODIGO").toString().trimmed());
        db::DataSet& ds = f.Owner();
        if (db::Field* d = ds.FindField("DESCRICAO"))
            d->SetValue(pr.value("DESCRICAO"));
        // Cost and stock are copied as starting values of the row; BLPRECOMEDIO is left for the
        // user to fill.
        ds.FieldByName("BLPRECOCUSTO").SetAsFloat(pr.value("PCO_CUSTO").toDouble());
        ds.FieldByName("BLQUANTIDADE").SetAsFloat(pr.value("ESTOQUE").toDouble());
    };
    // A new row is dated the first of the current month, so PrecoMedioNoPeriodo finds it from the
    // second day on. LECODIGO gets no default here, and the post is refused while it is blank.
    q.OnNewRecord = [](db::DataSet& ds) {
        const QDate hoje = QDate::currentDate();
        ds.FieldByName("BLDATA").SetAsDate(QDate(hoje.year(), hoje.month(), 1));
        for (const char* c : {"BLPRECOCUSTO", "BLPRECOMEDIO", "BLQUANTIDADE"})
            ds.FieldByName(c).SetAsFloat(0);
        ds.FieldByName("BLLOCAL").SetAsString(dmGlobal->FilialAtual());
    };
    // Recusa throws, so each check runs only if those before it passed, and the duplicate search
    // at the end can count on all four key values being present.
    q.BeforePost = [](db::DataSet& ds) {
        ui::BusyCursor ampulheta;
        const QString produto = dmprod::Texto(ds, "BLCODIGOPRODUTO");
        if (produto.isEmpty())
            dmprod::Recusa(QStringLiteral("Produto não informada. Gravação abortada"));
        if (ds.FieldByName("BLDATA").IsNull())
            dmprod::Recusa(QStringLiteral("Data não informada. Gravação abortada"));
        if (ds.FieldByName("BLLOCAL").IsNull())
            dmprod::Recusa(QStringLiteral("Local não informado. Gravação abortada"));
        if (dmprod::Texto(ds, "LECODIGO").isEmpty())
            dmprod::Recusa(QStringLiteral("Local de estoque não informado. Gravação abortada"));
        // A stored row without a stock place counts as "000", so it also blocks a new row entered
        // for "000".
        const double iguais = custos::Numero(
            "select count(*) from ACEC11BL where upper(BLCODIGOPRODUTO) = :PRODUTO and BLLOCAL = :FILIAL and "
            "coalesce(LECODIGO, '000') = :LOCAL and BLDATA = :DATA",
            {{"PRODUTO", produto.toUpper()}, {"FILIAL", dmprod::Texto(ds, "BLLOCAL")},
             {"LOCAL", dmprod::Texto(ds, "LECODIGO")}, {"DATA", ds.FieldByName("BLDATA").AsDate()}});
        // A row being inserted is not in the table yet, so one match is already a duplicate. An
        // edited row with its key unchanged finds itself, so only a count above one is refused.
        if ((dmprod::Inserindo(ds) && iguais >= 1) || (!dmprod::Inserindo(ds) && iguais > 1))
            dmprod::Recusa(QStringLiteral("Já existe um registro com mesmo produto e data. Gravação abortada"));
    };
    q.AfterPost = [](db::DataSet& ds) {
        dmprod::CommitRetem();
        dmGlobal->GravaLog(IbUserName, QStringLiteral("Alterou Cálculo do Preço Médio "),
                           "Codigo/Data " + dmprod::Texto(ds, "BLCODIGOPRODUTO") + "/" +
                               ds.FieldByName("BLDATA").AsDate().toString("dd/MM/yy"),
                           "ACEC11BL", QDate::currentDate(), QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    // The key is noted before the delete because afterwards the dataset no longer stands on that
    // row; AfterDelete needs it for the log. The text looks like "ABC/01/03/24".
    q.BeforeDelete = [this](db::DataSet& ds) {
        chaveExcluida_ = dmprod::Texto(ds, "BLCODIGOPRODUTO") + "/" +
                         ds.FieldByName("BLDATA").AsDate().toString("dd/MM/yy");
    };
    q.AfterDelete = [this](db::DataSet&) {
        dmprod::CommitRetem();
        dmGlobal->GravaLog(IbUserName, QStringLiteral("Deletou  Preço Médio "), chaveExcluida_, "ACEC11BL",
                           QDate::currentDate(), QTime::currentTime());
    };
}
