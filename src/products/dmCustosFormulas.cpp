// The group's price and quantity formulas: the formula chosen by the flags, its tokens replaced by numbers,
// the arithmetic left evaluated by the database and the rounding the flag tokens ask for.
#include "products/dmCustos.h"
#include "products/dmCustosInterno.h"
#include "core/uExcecao.h"
#include <QRegularExpression>
#include <QString>
#include <QVariantMap>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// What the tokens read: the call's arguments and the product's row.
struct ContextoFormula {
    // The string members are references to the caller's arguments, so an instance must not outlive
    // the call that built it.
    const QString& produto;
    const QString& pedido;
    double total, desconto, quantidade, quantidadeImpressa, valor, valorImpresso, valorManual, quantidadeMedia,
        quebra, largura, comprimento;
    int sequencia;
    const QString& opcaoManual;
    double anterior;   // the value of the token before
    QVariantMap produtoLinha;
    // The row is fetched on the first read and then kept, so a formula with several product tokens
    // costs one query. A product that is not found leaves the map empty: each read answers 0 and
    // queries again. A null column also reads as 0.
    double Produto(const char* coluna)
    {
        if (produtoLinha.isEmpty())
            produtoLinha = custos::Linha("select * from ACEC1101 where CODIGO = :PRODUTO", {{"PRODUTO", produto}});
        return produtoLinha.value(coluna).toDouble();
    }
};

// The code must be written in upper case with its "#", since the formula's token is upper-cased
// before the comparison. The function runs only when its token turns up, so unused tokens cost no
// query.
struct TokenFormula {
    const char* codigo;
    std::function<double(ContextoFormula&)> valor;
};

// A negative manual value or an option other than blank, "I" or "N" repeats the value of the
// previous token. With "I", a manual value of 0 falls back to the printed value: valorImpresso 2
// and quantidadeImpressa 50 give 100, while a manual value of 3 gives 150.
double TotalManual(ContextoFormula& c)
{
    if (c.valorManual < 0)
        return c.anterior;
    if (c.opcaoManual.isEmpty())
        return c.valor * c.quantidade;
    if (c.opcaoManual == "I")
        return c.valorManual > 0 ? c.valorManual * c.quantidadeImpressa : c.valorImpresso * c.quantidadeImpressa;
    if (c.opcaoManual == "N")
        return c.valorManual > 0 ? c.valorManual * c.quantidade : c.valor * c.quantidade;
    return c.anterior;
}

const std::vector<TokenFormula> tokensFormula{
    {"#ML", [](ContextoFormula& c) { return c.Produto("MARGEM_LUCRO"); }},
    {"#CA",
     [](ContextoFormula& c) {
         // Called only for its side effect: it loads produtoLinha, which the next statement reads
         // directly because it needs the column as text and not as a number. Without it the
         // alternative code would be blank whenever no earlier token had loaded the row.
         c.Produto("CODIGO");
         return custos::Numero("select PCO_CUSTO from ACEC1101 where CODIGO = :ALTERNATIVO",
                               {{"ALTERNATIVO", c.produtoLinha.value("PRCODIGOALTERNATIVO").toString().trimmed()}});
     }},
    {"#PL", [](ContextoFormula& c) { return c.Produto("PESO_MERCADORIA"); }},
    {"#PV", [](ContextoFormula& c) { return c.Produto("PCO_VENDA"); }},
    {"#PC", [](ContextoFormula& c) { return c.Produto("PCO_CUSTO"); }},
    {"#PB", [](ContextoFormula& c) { return c.Produto("PESO_BRUTO"); }},
    {"#QE", [](ContextoFormula& c) { return c.Produto("QTDE_EMBALAGEM"); }},
    {"#NV", [](ContextoFormula& c) { return c.Produto("NO_VOLUMES"); }},
    {"#TA",
     [](ContextoFormula& c) {
         return custos::Numero("select tab.ACRESCIMO from AVEC8501 ped join AFVT0101 tab on "
                               "tab.CODIGO = ped.TABELA_VENCIMENTO where ped.NUMERO_PEDIDO = :PEDIDO",
                               {{"PEDIDO", c.pedido}});
     }},
    {"#TC",
     [](ContextoFormula& c) {
         return custos::Numero("select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = :PEDIDO and "
                               "VEITCODIGOGENERICO = :PRODUTO and VEITSEQUENCIAGENERICO = :SEQUENCIA",
                               {{"PEDIDO", c.pedido}, {"PRODUTO", c.produto}, {"SEQUENCIA", c.sequencia}});
     }},
    {"#VT", [](ContextoFormula& c) { return c.total; }},
    {"#DP", [](ContextoFormula& c) { return c.desconto; }},
    {"#QP", [](ContextoFormula& c) { return c.quantidade; }},
    {"#QI", [](ContextoFormula& c) { return c.quantidadeImpressa; }},
    {"#VI", [](ContextoFormula& c) { return c.valor; }},
    {"#VU", [](ContextoFormula& c) { return c.valorImpresso; }},
    {"#QM", [](ContextoFormula& c) { return c.quantidadeMedia; }},
    {"#QQ", [](ContextoFormula& c) { return c.quebra; }},
    {"#DL", [](ContextoFormula& c) { return c.largura; }},
    {"#DC", [](ContextoFormula& c) { return c.comprimento; }},
    {"#MS", TotalManual},
};

// The flag tokens, in the order they apply.
const char* const flagsFormula[] = {"#IN", "#A2", "#AC", "#A3", "#AE", "#FI"};

// The allowance of "#AE" by range of the value.
struct FaixaAcrescimo {
    // Both ends belong to the range, and the percentage is added to the value: 300 multiplies it
    // by 4.
    double de, ate, percentual;
};
// Values outside these ranges, such as those above 2.5, get no allowance.
const FaixaAcrescimo faixasAcrescimo[] = {
    {0.0001, 0.09, 300}, {0.091, 0.2, 125}, {0.201, 0.5, 45}, {0.501, 1.0, 10}, {1.001, 2.5, 5},
};

// Up to the next step when the value has a fraction of it (a binary remainder of a whole step is none).
double ArredondaAcima(double v, double passos)
{
    // With passos 10, 2.31 becomes 23.1, then 24, and answers 2.4. With passos 100, 0.07 becomes
    // 7.000000000000001 in binary; the tolerance takes it as 7, where a plain ceil would answer
    // 0.08.
    const double n = v * passos;
    const double inteiro = std::round(n);
    if (std::fabs(n - inteiro) < 1e-7)
        return inteiro / passos;
    return std::ceil(n) / passos;
}

QString NumeroFormula(double v)
{
    QString s = QString::number(v, 'f', 10);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s += '0';
    return s;
}

} // namespace

// The expression is concatenated into a select rather than bound, so this test has to come before
// it. Letters, quotes, commas and a leftover "#" fail it; an empty text passes. It checks
// characters only: unbalanced parentheses get through and are left for the database to refuse.
bool TdmCustos::FormulaSomenteAritmetica(const QString& texto)
{
    static const QRegularExpression aritmetica(QStringLiteral("^[0-9.+\\-*/() ]*$"));
    return aritmetica.match(texto).hasMatch();
}

// Answers 0 for a blank group, an empty formula or one that cannot be evaluated, and in those
// cases the rounding flags are not applied.
double TdmCustos::RetornaPrecoQuantidadeCalculadoGrupo(
    const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
    double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
    double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual, const FlagsFormula& flags,
    double rLargura, double rComprimento, int iOrdemProducao, const QString& sTipo)
{
    TraceScope t("[RetornaPrecoQuantidadeCalculadoGrupo]");
    double r = 0;
    if (sGrupo.trimmed().isEmpty())
        return r;
    const QVariantMap grupo = custos::Linha(
        "select GRFORMULAERRO, GRFORMULAPCO, GRFORMULAQTDE, GRFORMULAQUEBRA, GRFORMULAPCOTOTAL, GRFORMULAQTDEIMP, "
        "GRFORMULACOMPRIMENTO, GRFORMULALARGURA, GRFORMULATOTALIMPRESSO, GRFORMULAQTDEMED, GRFORMULAVALORIMPRESSO "
        "from ACEC1201 where CODIGO = :GRUPO",
        {{"GRUPO", sGrupo.trimmed()}});
    // Position i - 1 here belongs to flags[i], so the order must follow that of the flags, and a
    // new flag needs its column added at the same position.
    const char* const colunas[] = {"GRFORMULAQUEBRA",        "GRFORMULAPCOTOTAL", "GRFORMULAQTDEIMP",
                                   "GRFORMULACOMPRIMENTO",   "GRFORMULALARGURA",  "GRFORMULATOTALIMPRESSO",
                                   "GRFORMULAQTDEMED",       "GRFORMULAVALORIMPRESSO"};
    // flags[0] only decides between price and quantity; any later flag overrides it and the last
    // one set wins. With flags[0] and flags[3] both on, the formula comes from GRFORMULAQTDEIMP.
    QString origem = grupo.value(flags[0] ? "GRFORMULAPCO" : "GRFORMULAQTDE").toString();
    for (size_t i = 1; i < flags.size(); ++i)
        if (flags[i])
            origem = grupo.value(colunas[i - 1]).toString();
    origem = origem.trimmed();
    if (origem.isEmpty()) {
        t("Formula vazia");
        return r;
    }
    t("sFormula:" + origem);
    t("sFormulaOrigem:" + origem);
    // The previous value starts at 0, so an unknown token at the head of the formula counts as 0.
    // The product row starts empty and is loaded on demand.
    ContextoFormula c{sProduto,  sPedido,    rTotal,          rDesconto,     rQuantidade, rQuantidadeImpressa,
                      rValor,    rValorImpresso, rValorManual, rQuantidadeMedia, rQuebra, rLargura,
                      rComprimento, iSequencia, sOpcaoManual, 0, {}};
    bool flag[std::size(flagsFormula)] = {};
    QString formula = origem;
    // Each pass replaces the first "#" left, and no replacement contains one, so the loop ends.
    // Tokens are therefore resolved from left to right, which is what gives "the token before" its
    // meaning.
    for (int i = formula.indexOf('#'); i >= 0; i = formula.indexOf('#')) {
        QString token = formula.mid(i, 3).toUpper();
        double valor = c.anterior;
        bool ehFlag = false;
        // Measure tokens are "#M" with one or two digits. They are tested before the table, whose
        // own "#ML" and "#MS" have a letter in that place.
        if (token.size() == 3 && token[1] == 'M' && token[2].isDigit()) {
            int n = token[2].digitValue();
            if (i + 3 < formula.size() && formula[i + 3].isDigit()) {
                n = n * 10 + formula[i + 3].digitValue();
                // Widened to four characters so that the replacement also removes the second
                // digit; otherwise "#M12" would leave a stray 2 behind its value.
                token = formula.mid(i, 4);
            }
            // A measure that is not found counts as 0 and does not repeat the previous value as an
            // unknown token does.
            valor = 0;
            const bool pedido = sTipo == "PV", producao = sTipo == "OP";
            if (pedido || producao) {
                const auto linhas = custos::Linhas(
                    pedido ? "select VEMEMEDIDA1 as M1, VEMEMEDIDA2 as M2 from AVEC85VEME where VECODIGO = :PEDIDO "
                             "and PRCODIGO = :PRODUTO and VEITCODIGO = :SEQUENCIA order by VEMECODIGO"
                           : "select OPMEMEDIDA1 as M1, OPMEMEDIDA2 as M2 from AGPC10OPME where OPCODIGO = :ORDEM "
                             "and PRCODIGO = :PRODUTO and OPITCODIGO = :SEQUENCIA order by OPMECODIGO",
                    {{"PEDIDO", sPedido}, {"ORDEM", iOrdemProducao}, {"PRODUTO", sProduto}, {"SEQUENCIA", iSequencia}});
                // Each row holds two measures, odd numbers in M1 and even ones in M2. "#M5" gives
                // (5 + 1) / 2 - 1 = 2, the M1 of the third row. "#M0" would give -1, which the n >
                // 0 test keeps from being used as an index.
                const int linha = (n + 1) / 2 - 1;
                if (n > 0 && linha < int(linhas.size()))
                    valor = linhas[size_t(linha)].value(n % 2 == 1 ? "M1" : "M2").toDouble();
            }
        } else {
            for (size_t f = 0; f < std::size(flagsFormula); ++f)
                if (token == QLatin1String(flagsFormula[f])) {
                    // A flag is only noted here and vanishes from the text; it acts on the
                    // evaluated result, so its place in the formula makes no difference.
                    flag[f] = ehFlag = true;
                    break;
                }
            if (!ehFlag)
                for (const TokenFormula& tk : tokensFormula)
                    if (token == QLatin1String(tk.codigo)) {
                        valor = tk.valor(c);
                        break;
                    }
        }
        // The parentheses keep a negative value valid after an operator: "10-#DP" with a discount
        // of -2 becomes "10-(-2.0)".
        formula.replace(i, token.size(), ehFlag ? QString() : "(" + NumeroFormula(valor) + ")");
        // Flags are skipped so that a token after one still sees the last real value.
        if (!ehFlag)
            c.anterior = valor;
        t("sFormula:" + formula);
        t("iCont:" + QString::number(i));
        t("rAux:" + QString::number(valor, 'f', 6));
    }
    // A formula made only of flags is empty by now. It counts as 0 and still goes through the
    // flags, so "#AE" alone answers 0.01.
    if (!formula.trimmed().isEmpty()) {
        bool valida = FormulaSomenteAritmetica(formula);
        double avaliado = 0;
        if (valida) {
            // every number as a floating one, so that the database divides as the formula means
            static const QRegularExpression numero(QStringLiteral("(\\d+\\.?\\d*|\\.\\d+)"));
            // "10/4" becomes "10e0/4e0" and gives 2.5, where integers would give 2. This has to
            // follow the character test, which would reject the "e".
            QString expressao = formula;
            expressao.replace(numero, QStringLiteral("\\1e0"));
            try {
                avaliado = custos::Numero("select first 1 cast((" + expressao + ") as double precision) from EA");
            } catch (const std::exception& e) {
                // An aborted operation must reach the caller. Any other failure, such as a
                // division by zero, is traced and treated as an invalid formula.
                if (OperacaoAbortada(e))
                    throw;
                t(TraduzirExcecao(e));
                valida = false;
            }
        }
        if (!valida) {
            // "N" in GRFORMULAERRO silences only the warning; the result is 0 either way.
            if (grupo.value("GRFORMULAERRO").toString().trimmed() != "N")
                MostraAviso("Fórmula de cálculo inválido: \n" + formula + "\n" + origem);
            return r;
        }
        r = avaliado;
    }
    // From here the steps run in a fixed order, each on the result of the one before. This one
    // cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (flag[0])
        r = std::trunc(r);
    if (flag[1])
        r = Arredonda2Monetario(r);
    if (flag[2])
        r = ArredondaAcima(r, 1);
    if (flag[3])
        r = ArredondaAcima(r, 100);
    if (flag[4]) {
        for (const FaixaAcrescimo& f : faixasAcrescimo)
            if (r >= f.de && r <= f.ate) {
                // 0.15 is in the 125 range and becomes 0.3375, which the step to tenths below
                // raises to 0.4. The break is needed because 0.3375 lies in the next range and
                // would be raised again.
                r = r * (1 + f.percentual / 100);
                break;
            }
        // 0.01 is the floor, for zero and negative values too. A result of exactly 0.01 is left
        // alone, as the step to tenths would turn it into 0.1.
        if (r < 0.01)
            r = 0.01;
        else if (r > 0.01)
            r = ArredondaAcima(r, 10);
    }
    // Comes last, so the quantity multiplies the already rounded value and the product itself is
    // not rounded.
    if (flag[5])
        r = r * rQuantidadeImpressa;
    return r;
}

// "PV" makes the "#M" tokens read the measures of the order sPedido; the production order is not
// used then, hence the 0.
double TdmCustos::RetornaPrecoQuantidadeCalculadoGrupoPedido(
    const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
    double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
    double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual, const FlagsFormula& flags,
    double rLargura, double rComprimento)
{
    TraceScope t("[RetornaPrecoQuantidadeCalculadoGrupoPedido]");
    return RetornaPrecoQuantidadeCalculadoGrupo(sProduto, sGrupo, sPedido, rTotal, rDesconto, rQuantidade,
                                                rQuantidadeImpressa, rValor, rValorImpresso, rValorManual,
                                                rQuantidadeMedia, rQuebra, iSequencia, sOpcaoManual, flags, rLargura,
                                                rComprimento, 0, "PV");
}

// "OP" makes the "#M" tokens read the measures of iOrdemProducao, while sPedido still serves "#TA"
// and "#TC".
double TdmCustos::RetornaPrecoQuantidadeCalculadoGrupoProducao(
    const QString& sProduto, const QString& sGrupo, const QString& sPedido, double rTotal, double rDesconto,
    double rQuantidade, double rQuantidadeImpressa, double rValor, double rValorImpresso, double rValorManual,
    double rQuantidadeMedia, double rQuebra, int iSequencia, const QString& sOpcaoManual, const FlagsFormula& flags,
    double rLargura, double rComprimento, int iOrdemProducao)
{
    TraceScope t("[RetornaPrecoQuantidadeCalculadoGrupoProducao]");
    return RetornaPrecoQuantidadeCalculadoGrupo(sProduto, sGrupo, sPedido, rTotal, rDesconto, rQuantidade,
                                                rQuantidadeImpressa, rValor, rValorImpresso, rValorManual,
                                                rQuantidadeMedia, rQuebra, iSequencia, sOpcaoManual, flags, rLargura,
                                                rComprimento, iOrdemProducao, "OP");
}
