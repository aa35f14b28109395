// The product search statement: columns, joins, conditions and order, from the window's criteria.
#include "products/uPesquisaProdutosSQL.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "shared/uGlobal.h"
#include "products/uPesquisaProdutosInterno.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <iterator>

namespace {


// The branch stock: every location that AUGC02HL gives to the current branch.
QString SomaEstoqueFilial()
{
    const QString filial = StrToSQL(dmGlobal ? dmGlobal->FilialAtual() : QString());
    // The subselect is correlated through PROD.CODIGO, so the statement that uses it must name the
    // product table PROD. The inner coalesces let a row with only an entry or only an exit count
    // (10 in and null out gives 10), and the outer one turns a product with no stock rows into 0
    // instead of null.
    return "(select coalesce(sum(coalesce(POF.POENTRADA, 0) - coalesce(POF.POSAIDA, 0)), 0) from ACEC11PO POF "
           "where POF.PRCODIGO = PROD.CODIGO and POF.LECODIGO in (select HL.HLCHAVE from AUGC02HL HL where "
           "HL.HLID = 'L' and HL.HLLOCAL = " + filial + "))";
}

// ORDER BY of rgOrdem, in its order.
const char* const ordens[] = {"PROD.CODIGO",        "PROD.DESCRICAO",   "PROD.COMPLEMENTO_DESC",
                              "GRU.DESCRICAO",      "FORNEC.FNOME",     "PROD.COM_FAB_S_FS",
                              "PROD.OUTRO_CODIGO",  "PROD.PRDESCRICAOCOMERCIAL", "PROD.PRCODIGOFORNECEDOR"};

// Text columns compare in the Portuguese collation.
QString TextoPT(const QString& coluna) { return "(" + coluna + " COLLATE PT_PT)"; }

// One condition of a text criterion by the match mode (" and ..." or "").
QString PorModo(const QString& expressao, const QString& valor, int onde, bool caseSensitive)
{
    const QString v = valor.trimmed();
    // A blank text or a bare % would restrict nothing, so it counts as no criterion. The empty
    // result lets callers append the return value without testing it first.
    if (v.isEmpty() || v == "%" || v == "%%")
        return {};
    using db::FieldType;
    // beside a like of a typed text, the same comparison in the form an index of the column takes: the text it
    // begins with, so the rows stay those of the like
    auto indexada = [](const QString& condicao, const QString& comparada, const QString& padrao) {
        const QString coluna = ExpressaoIndexavel(comparada), prefixo = PrefixoDoPadrao(padrao);
        // Any empty piece leaves the original condition untouched, so the extra comparison is only
        // ever an addition to a complete filter.
        if (condicao.isEmpty() || coluna.isEmpty() || prefixo.isEmpty())
            return condicao;
        return condicao + " and " + coluna + " starting with " + StrToSQL(prefixo);
    };
    switch (onde) {
    case opComecando:
        // "Upper" gets no parenthesis of its own: the expression must arrive already wrapped in
        // one, as TextoPT delivers it. Typing abc gives Upper(PROD.DESCRICAO COLLATE PT_PT)
        // against ABC%, and the same pair goes to indexada so both comparisons speak of the same
        // text.
        return indexada(dmGlobal->AdicionaFiltro("Upper" + expressao, v.toUpper() + "%", {}, FieldType::ftString, "I"),
                        "Upper" + expressao, v.toUpper() + "%");
    case opTerminando:
        // A pattern that opens with % has no fixed beginning, so no index comparison is added
        // here.
        return dmGlobal->AdicionaFiltro("Upper" + expressao, "%" + v.toUpper(), {}, FieldType::ftString, "I");
    case opPorPalavra:
        return dmGlobal->AdicionaFiltro(expressao, v, {}, FieldType::ftString, "G");
    case opIgual:
        // The typed text is itself the pattern, with neither a % added nor its case changed,
        // unlike the two modes above that fold to upper case.
        return indexada(dmGlobal->AdicionaFiltro(expressao, v, {}, FieldType::ftString, "I"), expressao, v);
    default:
        // Only this branch reads caseSensitive; the other modes give the same condition whatever
        // the flag says.
        if (caseSensitive)
            return dmGlobal->AdicionaFiltro(expressao, "%" + v + "%", {}, FieldType::ftString, "I");
        return dmGlobal->AdicionaFiltro(expressao, v, {}, FieldType::ftString, "C");
    }
}

// The same condition over two expressions, either sufficing.
QString PorModoUmOuOutro(const QString& a, const QString& b, const QString& valor, int onde, bool caseSensitive)
{
    // Both halves are built from the same text, mode and flag, so a blank criterion empties both
    // and testing the first is enough.
    const QString ca = PorModo(a, valor, onde, caseSensitive), cb = PorModo(b, valor, onde, caseSensitive);
    if (ca.isEmpty())
        return {};
    // It counts on PorModo's leading " and ": trimmed, " and X" becomes "and X", and skipping four
    // characters leaves "X".
    auto semAnd = [](const QString& c) { return c.trimmed().mid(4); };   // drops the leading "and "
    // Each half keeps its own parentheses because indexada may have put an "and" inside it, and
    // the outer pair stops the "or" from escaping into the conditions that follow.
    return " and ((" + semAnd(ca) + ") or (" + semAnd(cb) + "))";
}

// The supplier-code comparison of the code mode "Código No Fornecedor": no case folding, "Por Palavra" as
// "Contendo".
QString CodigoNoFornecedor(const QString& codigo, int onde)
{
    const QString v = codigo.trimmed();
    // One of the two columns belongs to PXF, so the statement must join AUGM2101 under that name;
    // MontaInstrucaoPesquisaProdutos turns relacaoFornecedor on for this code mode for that
    // reason.
    auto comparacao = [&](const QString& coluna) {
        switch (onde) {
        case opComecando: return coluna + " like " + StrToSQL(v + "%");
        case opTerminando: return coluna + " like " + StrToSQL("%" + v);
        case opIgual: return coluna + " = " + StrToSQL(v);
        default: return coluna + " containing " + StrToSQL(v);
        }
    };
    // A product without a supplier relation has null in PXF but can still be found by the code
    // kept in its own row.
    return " and ((" + comparacao("PXF.FICODIGOFORNECEDOR") + ") or (" + comparacao("PROD.PRCODIGOFORNECEDOR") + "))";
}

// A location's three columns, or the blank constants.
QString ColunasLocal(const QString& lista, int n)
{
    // The number is padded to two digits, so location 1 ends in 01 and location 10 in 10. The
    // suffix names both the result columns and the subselect alias.
    const QString nn = QString("%1").arg(n, 2, 10, QChar('0'));
    // An unused location still yields its three columns, so the result has the same fields
    // whatever was configured.
    if (lista.isEmpty())
        return ", 0 as POSICAOESTOQUE" + nn + ", cast(' ' as varchar(30)) as POSICIONAMENTO" + nn +
               ", cast(0.1 as double precision) as PRECO" + nn;
    // The three subselects share this tail, so they read the same rows. lista goes between the
    // parentheses of "in" as it is and must already be quoted, which ListaCodigosSQL does.
    const QString de = " from ACEC11PO PO" + nn + " where PO" + nn + ".PRCODIGO = PROD.CODIGO and PO" + nn +
                       ".LECODIGO in (" + lista + ")";
    // When a location groups several codes, stock is summed while position and price take the
    // highest value. Without any row, stock and price become 0 and the position stays null.
    return ", coalesce((select sum(coalesce(PO" + nn + ".POENTRADA, 0) - coalesce(PO" + nn + ".POSAIDA, 0))" + de +
           "), 0) as POSICAOESTOQUE" + nn + ", (select max(PO" + nn + ".POPOSICIONAMENTO)" + de +
           ") as POSICIONAMENTO" + nn + ", coalesce((select cast(max(PO" + nn + ".POPRECOVENDA) as double precision)" +
           de + "), 0) as PRECO" + nn;
}

// One price band's column: the highest PDVALOR among the band's PXCODIGO values, 0 when the
// product has none, and the constant 0.1 when the band has no codes.
QString ColunaFaixa(const QString& lista, int n)
{
    const QString nn = QString("%1").arg(n, 2, 10, QChar('0'));
    if (lista.isEmpty())
        return ", cast(0.1 as double precision) as PRECOFAIXA" + nn;
    return ", coalesce((select max(PD" + nn + ".PDVALOR) from ACEC11PD PD" + nn + " where PD" + nn +
           ".PRCODIGO = PROD.CODIGO and PD" + nn + ".PXCODIGO in (" + lista + ")), 0) as PRECOFAIXA" + nn;
}

// The description of the product's first characteristic of the type of that order.
QString CaracteristicaDoTipo(int ordemTipo)
{
    // The type is found by its TPORDEM, not by its code. RetornaMultiplasCaracteristicas has a
    // similar subselect that goes by TPCODIGO, so the two numbers must not be swapped.
    return "(select first 1 CAR.CARDESCRICAO from ACEC11CP CP join AUGC11CAR CAR on (CAR.CARCODIGO = CP.CARCODIGO) "
           "join AUGC11CT CT on (CT.TPCODIGO = CAR.TPCODIGO) where CP.PRCODIGONOVO = PROD.CODIGO and CT.TPORDEM = " +
           QString::number(ordemTipo) + ")";
}

QString ConstanteCaracteristica(int i) { return ", cast(' ' as varchar(100)) as CARACTERISTICA" + QString::number(i); }

// Both the PRECOFAIXA column and the "exists" condition on the order's table ask this one test, so
// the price shown and the products kept follow the same rule.
bool PedidoComTabela(const TCriteriosPesquisaProdutos& c)
{
    return c.pedidoAberto && c.pedidoTabela >= 1 && pesqprod::Param("AT_PRECO_VENDA") == "C";
}

} // namespace

// ---------------------------------------------------------------- lists of codes

QStringList CodigosDaLista(const QString& texto)
{
    // The \1 demands that the closing quote match the opening one: 'A1' and A1 both give A1, while
    // 'A1 with a single quote is refused. Spaces around a code are allowed, inside it they are
    // not.
    static const QRegularExpression codigo(R"(^\s*('?)([A-Za-z0-9_.\-/]+)\1\s*$)");
    QStringList r;
    if (texto.trimmed().isEmpty())
        return r;
    for (const QString& parte : texto.split(',')) {
        const auto m = codigo.match(parte);
        // One bad part discards the whole list rather than shortening it. "A,,B" also comes back
        // empty, because the blank middle part does not match.
        if (!m.hasMatch())
            return {};
        r << m.captured(2);
    }
    return r;
}

// The codes come back without quotes and are quoted again here, so "12, 'B-3'" becomes two quoted
// values ready for an "in (...)". An empty or refused list gives an empty text, which the column
// builders read as not configured.
QString ListaCodigosSQL(const QString& texto)
{
    QStringList r;
    for (const QString& c : CodigosDaLista(texto))
        r << StrToSQL(c);
    return r.join(',');
}

// Puts a single code between quotes, 12 becoming '12'. Text that already holds a quote, such as a
// finished list, is returned unchanged so it is not quoted twice.
QString AspasCodigoLocal(const QString& texto)
{
    if (texto.isEmpty() || texto.contains('\''))
        return texto;
    return "'" + texto + "'";
}

// ---------------------------------------------------------------- columns

QString RetornaInstrucaoSQLPesqProd()
{
    const QString estoqueFilial = SomaEstoqueFilial();
    const int especifico = pesqprod::Especifico();
    // ESTOQUE shows the branch sum when the parameter is "S", except under specific 10. There
    // ESTOQUE keeps the product's own figure and the branch sum goes to ESTOQUE_FILIAL, so both
    // can be shown side by side.
    const QString estoque =
        pesqprod::Param("PRESTOQUEPORFILIAL") == "S" && especifico != 10 ? estoqueFilial : QString("PROD.ESTOQUE");
    const QString estoqueDaFilial = especifico == 10 ? estoqueFilial : QString("PROD.ESTOQUE");
    // This is only the fixed part of the select list. The caller must supply the joins for LOC,
    // GRU, SG, FORNEC, MAR and CF, and must pass the text through ResolveColunasFornecedor, since
    // the two names starting with # are not SQL. The IPI columns add the rate as a percentage: a
    // price of 200 with a rate of 10 gives 220, and a null rate counts as 0.
    return "select PROD.COMISSAO, PROD.CODIGO as CODIGOPROD, PROD.DESCRICAO, PROD.PCO_VENDA, PROD.PCO_CUSTO, "
           "PROD.PRCODIGOFORNECEDOR, PROD.PCO_VDA_ANTERIOR, PROD.PRTIPOGIRO, PROD.PRDESCRICAOCOMERCIAL, "
           "LOC.DESCRICAO as LOCALIZACAODESCRICAO, PROD.COMPLEMENTO_DESC, PROD.OUTRO_CODIGO, PROD.PRCMV, " +
           estoque + " as ESTOQUE, " + estoqueDaFilial +
           " as ESTOQUE_FILIAL, PROD.DESCONTO, PROD.PRPOSICIONAMENTO, PROD.PERCENTUAL_ICMS, PROD.AIQ_IPI, "
           "PROD.DESCONTO as DESCONTO_1, PROD.ESTOQUE_MAXIMO, PROD.ESTOQUE_MINIMO, GRU.DESCRICAO as DESCRICAOGRUPO, "
           "PROD.UNIDADE_MEDIDA, PROD.COM_FAB_S_FS, PROD.COD_EMB_COLECAO, PROD.GRUPO, PROD.PRPRECOPROMOCIONAL, "
           "PROD.CLASSIFICACAO_FISCAL, FORNEC.FCOD, MAR.MARCA, PROD.PRATIVO, PROD.PRCODIGOALTERNATIVO, "
           "PROD.PCO_VENDA * (1 + coalesce(PROD.AIQ_IPI, 0) / 100.00) as PRECOVENDACOMIPI, "
           "PROD.PCO_CUSTO * (1 + coalesce(PROD.AIQ_IPI, 0) / 100.00) as PRECOCUSTOCOMIPI, FORNEC.FNOME, "
           "PROD.QTDE_EMBALAGEM, PROD.PESO_BRUTO, PROD.PESO_MERCADORIA, PROD.PRTIPOCONTROLE, PROD.PRCUSTOBRASIL, "
           "PROD.PRPRECOEQUILIBRIO, PROD.ICMS_PARA_REDUCAO, PROD.PRTAMANHO, PROD.PRCOR, PROD.COD_LISTA_PRECO, "
           "PROD.MARGEM_LUCRO, PROD.QTDE_CUSTO_COMPOSICAO, PROD.QTDE_CUSTO_FASES, PROD.PRCUSTOHOMEM, "
           "PROD.QTDE_CUSTO_ADMINISTRATIVO, PROD.PRINICIOPROMOCAO, PROD.PRDATAPROMOCAO, PROD.PRSITEFABRICANTE, "
           "PROD.PRMAILFABRICANTE, PROD.PRGARANTIA, PROD.QTDE_PRODUCAO, CF.NUMERO_CF, CF.DESCRICAO_CF, "
           "PROD.PRQUANTIDADEPROMOCAO, PROD.PRCUSTOMEDIO, PROD.PRPESOMEDIO, PROD.PCO_MOEDA, "
           "SG.DESCRICAO as SUBGRUPO, PROD.PRPRECOSUGERIDO, PROD.NCCODIGO, FORNEC.FNOME_FANTASIA, "
           "PROD.PRORIGEMFISCAL, PROD.PRINFORMACAO, "
           "coalesce((select sum(OCI.QUANTIDADE - coalesce(OCI.QUANTIDADE_RECEBIDA, 0)) from ACOC80IT OCI where "
           "OCI.CODIGO = PROD.CODIGO and (OCI.OCITBAIXADO = 'O' or OCI.OCITBAIXADO is null) and "
           "coalesce(OCI.OCITBAIXA, 'N') <> 'S'), 0) as TOTQTDEPREV, "
           "#ficodigofornecedor as ficodigofornecedor, #fornecedor as fornecedor ";
}

// Replaces the two # marks of the select list. The # keeps the second replacement from touching
// the column aliases, which carry the same words without it. relacao may be true only when the
// statement joins PXF.
QString ResolveColunasFornecedor(const QString& sql, bool relacao)
{
    QString r = sql;
    if (relacao)
        return r.replace("#ficodigofornecedor", "PXF.FICODIGOFORNECEDOR").replace("#fornecedor", "PXF.FORNECEDOR");
    return r.replace("#ficodigofornecedor", "cast('' as varchar(30))").replace("#fornecedor", "cast('' as varchar(10))");
}

// The same column names, in the same order, that MontaInstrucaoPesquisaProdutos adds after the
// fixed list, here all in their neutral form. The text starts with a comma so it can follow that
// list directly; a column added in one place has to be added in the other.
QString ColunasVariaveisConstantes()
{
    QString r = ", PROD.GRUPO as DESCALT, PROD.GRUPO as DESCCODALT, GRU.DESCRICAO as CODALT, GRU.DESCRICAO as "
                "FORNECALT, PROD.PCO_VENDA as PRECOALT, PROD.PCO_VENDA as PRECOFAIXA";
    for (int n = 1; n <= 10; ++n)
        r += ColunasLocal({}, n);
    for (int n = 1; n <= 6; ++n)
        r += ColunaFaixa({}, n);
    for (int i = 1; i <= 6; ++i)
        r += ConstanteCaracteristica(i);
    return r;
}

// ---------------------------------------------------------------- characteristics

QList<QPair<int, QString>> TiposCaracteristicaPesquisa()
{
    QList<QPair<int, QString>> r;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTiposPesquisa");
    // The order matters to the caller: a type's position in the list decides which CARACTERISTICA
    // column gets its caption.
    q.SetSQLText("select TPCODIGO, TPDESCRICAO, TPORDEM from AUGC11CT order by TPORDEM");
    q.Open();
    for (; !q.Eof(); q.Next())
        r << qMakePair(q.FieldByName("TPCODIGO").AsInteger(), q.FieldByName("TPDESCRICAO").AsString());
    q.Close();
    return r;
}

QString RetornaMultiplasCaracteristicas(const QList<QPair<int, QString>>& escolhas)
{
    TraceScope t("[TfmPesquisaProdutos.RetornaMultiplasCaracteristicas]");
    QStringList condicoes;
    // Outside this setting the choices are ignored and no condition is produced.
    if (pesqprod::Param("PRGRADE") != "M")
        return {};
    for (const auto& [tipo, texto] : escolhas) {
        if (texto.trimmed().isEmpty())
            continue;
        // The product's characteristic of the chosen type must equal the text exactly, apart from
        // spaces around what was typed.
        condicoes << "(select first 1 CAR.CARDESCRICAO from ACEC11CP CP join AUGC11CAR CAR on (CAR.CARCODIGO = "
                     "CP.CARCODIGO) where CP.PRCODIGONOVO = PROD.CODIGO and CAR.TPCODIGO = " +
                         QString::number(tipo) + ") = " + StrToSQL(texto.trimmed());
    }
    // Every choice has to hold, since they are joined by "and". The leading " and " lets the
    // result be appended straight after the existing conditions.
    const QString r = condicoes.isEmpty() ? QString() : " and " + condicoes.join(" and ");
    Log("[TfmPesquisaProdutos.RetornaMultiplasCaracteristicas]", "Resultado:" + r);
    return r;
}

// ---------------------------------------------------------------- the statement

TInstrucaoPesquisaProdutos MontaInstrucaoPesquisaProdutos(const TCriteriosPesquisaProdutos& c)
{
    // The statement grows in three separate texts: columns in sql, optional joins in ligacoes and
    // conditions in w. A criterion may need a column and a join at once, and they only meet in the
    // right order at the end.
    TInstrucaoPesquisaProdutos r;
    // A mode outside 0 to 4 is pulled to the nearest end, so 9 is handled as 4.
    const int onde = std::clamp(c.onde, 0, 4);
    const bool cs = c.caseSensitive;
    const bool codigoFornecedor = c.modoCodigo == "Código No Fornecedor";
    const bool codigoAlternativo = c.modoCodigo == "Código Alternativo";
    // The alternative code lives in the same table as the alternative description, so either mode
    // needs the DALT join.
    r.descricaoAlternativa = c.modoDescricao == "Descrição Alternativa" || codigoAlternativo;
    r.relacaoFornecedor = c.modoFornecedor == "Qualquer Fornecedor" || c.modoFornecedor == "Código Fornecedor" ||
                          codigoFornecedor;
    // Narrower than relacaoFornecedor: "Código Fornecedor" joins PXF for its condition but still
    // gets blank supplier columns. Whenever this is true the join is there too, as
    // ResolveColunasFornecedor requires.
    const bool placeholdersReais = codigoFornecedor || c.modoFornecedor == "Qualquer Fornecedor";
    QString sql = RetornaInstrucaoSQLPesqProd();
    QString ligacoes;

    // 1. alternative description
    if (r.descricaoAlternativa) {
        // The text is cut to 500 characters before the cast, so a longer description does not make
        // the cast fail.
        sql += ", cast(substring(DALT.DADESCRICAO from 1 for 500) as varchar(500)) as DESCALT, "
               "DALT.DACODIGOALTERNATIVO as DESCCODALT";
        // A product with several alternative descriptions comes back once for each of them; the
        // supplier join below multiplies rows in the same way.
        ligacoes += " left outer join ACEC11DA DALT on (PROD.CODIGO = DALT.PRCODIGO)";
    } else {
        sql += ", PROD.GRUPO as DESCALT, PROD.GRUPO as DESCCODALT";
    }
    // 2. supplier relation
    if (r.relacaoFornecedor) {
        sql += ", PXF.FICODIGOFORNECEDOR as CODALT, PXFFORNEC.FNOME as FORNECALT, PXF.PCO_VENDA as PRECOALT";
        // The second join reads PXF.FORNECEDOR, so it has to stay after the first.
        ligacoes += " left outer join AUGM2101 PXF on (PROD.CODIGO = PXF.PRODUTO)"
                    " left outer join AUGC0501 PXFFORNEC on (PXF.FORNECEDOR = PXFFORNEC.FCOD)";
    } else {
        sql += ", GRU.DESCRICAO as CODALT, GRU.DESCRICAO as FORNECALT, PROD.PCO_VENDA as PRECOALT";
    }
    // 3. the price of the open order's table
    if (PedidoComTabela(c))
        sql += ", (select max(PDV.PDVALOR) from ACEC11PD PDV where PDV.PRCODIGO = PROD.CODIGO and PDV.CLCODIGO = " +
               StrToSQL(c.pedidoCliente) + " and PDV.PXCODIGO = " + QString::number(c.pedidoTabela) + ") as PRECOFAIXA";
    else
        sql += ", PROD.PCO_VENDA as PRECOFAIXA";
    // 4. the ten locations, 5. the six bands
    for (int n = 1; n <= 10; ++n)
        sql += ColunasLocal(ListaCodigosSQL(c.locais.value(n - 1)), n);
    // As with the locations, value() gives an empty text past the end of the list, so a short list
    // simply leaves the remaining columns constant.
    for (int n = 1; n <= 6; ++n)
        sql += ColunaFaixa(ListaCodigosSQL(c.faixas.value(n - 1)), n);
    // 6. characteristics
    if (pesqprod::Param("PRGRADE") == "M") {
        QList<QPair<int, QString>> tipos;
        try {
            tipos = TiposCaracteristicaPesquisa();
        } catch (const std::exception& e) {
            // If the handler returns, tipos is still empty and the search goes on with six blank
            // columns and the "not configured" caption.
            TratarExcecaoBanco("TfmPesquisaProdutos.Pesquisar", &e, "AUGC11CT");
        }
        for (int i = 1; i <= 6; ++i) {
            if (i <= tipos.size()) {
                // The column looks for TPORDEM equal to i while the caption takes the i-th row in
                // that order, so the two agree when TPORDEM runs 1, 2, 3 without gaps. The cast
                // gives the column the same type as its blank constant.
                sql += ", cast(" + CaracteristicaDoTipo(i) + " as varchar(100)) as CARACTERISTICA" + QString::number(i);
                r.titulosCaracteristicas << tipos[i - 1].second;
            } else {
                sql += ConstanteCaracteristica(i);
                r.titulosCaracteristicas << "Não Há Caract. Config.";
            }
        }
    } else {
        // No captions are added on this path, so titulosCaracteristicas stays empty.
        for (int i = 1; i <= 6; ++i)
            sql += ConstanteCaracteristica(i);
    }

    // The outer joins keep products whose group, maker, supplier or location is missing. The
    // caller's own join text follows with no separator, so it must bring its leading space, and it
    // may refer to the aliases above but not to DALT or PXF, which come after it.
    sql += " from ACEC1101 PROD"
           " left outer join ACEC1201 GRU on (PROD.GRUPO = GRU.CODIGO)"
           " left outer join ACEC1201 SG on (PROD.GRCODIGOSUBGRUPO = SG.CODIGO)"
           " left outer join ACEC1401 LOC on (PROD.LOCALIZACAO = LOC.CODIGO)"
           " left outer join ACEC1301 MAR on (PROD.COD_EMB_COLECAO = MAR.CODIGO)"
           " left outer join AUGC0501 FORNEC on (PROD.COD_FORNECEDOR = FORNEC.FCOD)"
           " left outer join AFVC1201 CF on (PROD.CLASSIFICACAO_FISCAL = cast(cast(CF.CODIGO as integer) as varchar(20)))" +
           c.ligacaoChamador + ligacoes;

    // The pieces are later joined with nothing between them, so each brings its own leading space
    // and its "and". The activity condition must stay first because it alone opens the "where";
    // its coalesce makes a null PRATIVO count as active.
    QStringList w;
    // 1. activity
    w << (c.inativos ? " where coalesce(PROD.PRATIVO, '') in ('S', 'N', '')" : " where coalesce(PROD.PRATIVO, '') <> 'N'");
    // 2. generated variants
    if (pesqprod::Param("PRGRADE") == "M") {
        // Any row in ACEC11CP marks the product as a variant. This already covers the products of
        // level -1, so the next condition narrows further only when this one is off.
        if (c.ocultarFilhas)
            w << " and not exists (select 1 from ACEC11CP CPF where CPF.PRCODIGONOVO = PROD.CODIGO)";
        if (c.ocultarIntermediarias)
            w << " and not exists (select 1 from ACEC11CP CPI where CPI.PRCODIGONOVO = PROD.CODIGO and CPI.CPNIVEL = -1)";
    }
    // 3. the register's branch
    w << " " + dmGlobal->SQLFiltroFilial("ACEC1101", "PROD");
    // 4. orders of origin '6'
    if (pesqprod::Param("PVCONTACOMISSAO") == "8" && c.itensPedidoAbertos) {
        // Operation "8" keeps only origin '6' and every other operation drops it. The coalesce in
        // the second case keeps products with a null origin, which a plain <> would lose.
        if (c.pedidoTipoOperacao == "8")
            w << " and Prod.com_fab_s_fs = '6' ";
        else
            w << " and coalesce(Prod.com_fab_s_fs, '') <> '6' ";
    }
    // 5. the caller's filter
    w << c.filtroChamador;
    // 6. code
    if (!c.codigo.trimmed().isEmpty()) {
        if (codigoFornecedor) {
            w << CodigoNoFornecedor(c.codigo, onde);
        } else if (codigoAlternativo) {
            w << PorModo(TextoPT("DALT.DACODIGOALTERNATIVO"), c.codigo, onde, cs);
        } else if (pesqprod::Especifico() == 5 && onde == opIgual) {
            bool ok = false;
            // Comparing as numbers makes leading zeros irrelevant: typing 007 finds the codes 7
            // and 0007.
            const double numero = c.codigo.trimmed().toDouble(&ok);
            // only codes made of digits are read as numbers, so a letter in another code cannot break the search
            if (ok && numero != 0)
                w << " and (case when trim(PROD.CODIGO) similar to '[0-9]+' then cast(trim(PROD.CODIGO) as double "
                     "precision) end) = " + ValueToSQL(numero);
        } else {
            w << PorModo(TextoPT("PROD.CODIGO"), c.codigo, onde, cs);
        }
    }
    // 7. supplier
    if (!c.fornecedor.isEmpty()) {
        // The first two modes read PXF and PXFFORNEC, which exist because the same mode names
        // switched relacaoFornecedor on; a new mode using them must be added there as well.
        const QString f = c.fornecedor;
        if (c.modoFornecedor == "Código Fornecedor")
            w << " and (PROD.COD_FORNECEDOR = " + StrToSQL(f.toUpper()) + " or PXF.FORNECEDOR = " + StrToSQL(f) + ")";
        else if (c.modoFornecedor == "Qualquer Fornecedor")
            w << " and (upper(FORNEC.FNOME) containing " + StrToSQL(f.toUpper()) + " or PXFFORNEC.FNOME containing " +
                     StrToSQL(f) + ")";
        else if (c.modoFornecedor == "Co-Autor")
            w << PorModo(TextoPT("PROD.PRCOAUTOR"), f, onde, cs);
        else
            w << PorModo(TextoPT("FORNEC.FNOME"), f, onde, cs);
    }
    // 8. description
    if (!c.descricao.isEmpty()) {
        // The two special modes come before the PRUNIRCOMPLEMENTO setting, so the complement is
        // searched together with the description only in the ordinary mode.
        if (c.modoDescricao == "Descrição Alternativa")
            w << PorModo(TextoPT("DALT.DADESCRICAO"), c.descricao, onde, cs);
        else if (c.modoDescricao == "Descrição Comercial")
            w << PorModo(TextoPT("PROD.PRDESCRICAOCOMERCIAL"), c.descricao, onde, cs);
        else if (pesqprod::Param("PRUNIRCOMPLEMENTO") == "S")
            w << PorModoUmOuOutro(TextoPT("PROD.DESCRICAO"), TextoPT("PROD.COMPLEMENTO_DESC"), c.descricao, onde, cs);
        else
            w << PorModo(TextoPT("PROD.DESCRICAO"), c.descricao, onde, cs);
    }
    // 9. complement, group, colour, size
    w << PorModo(TextoPT("PROD.COMPLEMENTO_DESC"), c.complemento, onde, cs)
      << PorModo(TextoPT("GRU.DESCRICAO"), c.grupo, onde, cs) << PorModo(TextoPT("PROD.PRCOR"), c.cor, onde, cs)
      << PorModo(TextoPT("PROD.PRTAMANHO"), c.tamanho, onde, cs);
    // 10. kind, maker and model
    if (pesqprod::Param("PRAPLICACAO") == "C") {
        bool ok = false;
        // The test is on ok, not on the number, so a typed 0 still filters, while blank or
        // non-numeric text adds no condition.
        if (const int tipo = c.tipo.trimmed().toInt(&ok); ok)
            w << " and PROD.PNCODIGO = " + QString::number(tipo);
        // No % is added, so the maker must match in full unless the typed text carries its own
        // wildcards.
        if (!c.fabricante.trimmed().isEmpty())
            w << " and PROD.FOFABRICANTE like " + StrToSQL(c.fabricante.trimmed());
        if (const int modelo = c.modelo.trimmed().toInt(&ok); ok)
            w << " and PROD.ENCODIGO = " + QString::number(modelo);
    }
    // 11. barcode
    if (!c.barras.trimmed().isEmpty()) {
        if (pesqprod::Param("PRBARRASVAZIO") == "A" || pesqprod::Especifico() == 31) {
            const QString b = c.barras.trimmed();
            // With 789 typed the pattern is 789%, %789 or 789 for the first three modes and %789%
            // for the rest.
            const QString padrao = onde == opComecando ? b + "%" : onde == opTerminando ? "%" + b
                                 : onde == opIgual     ? b : "%" + b + "%";
            w << " and PROD.OUTRO_CODIGO like " + StrToSQL(padrao);
        } else {
            w << " and prod.outro_codigo = " + StrToSQL(c.barras.trimmed());
        }
    }
    // 12. origin
    if (c.rotuloOrigem == "Origem" && !c.origem.trimmed().isEmpty()) {
        // The null test is needed because null <> '7' is not true in SQL and would drop products
        // without an origin. Any other choice is compared by its first character, so a text
        // beginning with 3 looks for origin '3'.
        if (c.origem.trimmed() == "EXCETO SERVIÇOS")
            w << " and ((Prod.com_fab_s_fs  <> '7') or  (Prod.com_fab_s_fs is null)) ";
        else
            w << " and PROD.COM_FAB_S_FS = " + StrToSQL(c.origem.trimmed().left(1));
    }
    // 13. stock position (one of the list's three texts, nothing else)
    if (const QString p = c.posicaoEstoque.trimmed(); p == ">0" || p == "=0" || p == "<0")
        w << " and PROD.ESTOQUE " + p.left(1) + " 0";
    // 14. origins '1' and '3' for users without the right
    if (pesqprod::Param("PRCADASTRO") == "1" && !UsuarioMestre() && !UsuarioPermitidoOrigem(IbUserName))
        w << " and coalesce(PROD.COM_FAB_S_FS, '') not in ('1', '3')";
    // 15. the product row's branch
    if (c.mostrarSemFilial)
        w << " and (PROD.PRLOCAL = " + StrToSQL(c.filial.trimmed()) + " or PROD.PRLOCAL is null)";
    else if (!c.filial.trimmed().isEmpty())
        w << " and PROD.PRLOCAL like " + StrToSQL(c.filial.trimmed());
    // 16. the order's price table
    if (PedidoComTabela(c))
        w << " and exists (select 1 from ACEC11PD PDT where PDT.PRCODIGO = PROD.CODIGO and PDT.CLCODIGO = " +
                 StrToSQL(c.pedidoCliente) + " and PDT.PXCODIGO = " + QString::number(c.pedidoTabela) + ")";
    // 17. serial number
    if (pesqprod::Param("PRAPLICACAO") == "C" && !c.numeroSerie.trimmed().isEmpty())
        w << " and exists (select 1 from AUGC50NS NS where NS.PRCODIGO = PROD.CODIGO and NS.NSNUMERO = " +
                 StrToSQL(c.numeroSerie.trimmed()) + ")";
    // 18. sub-group
    w << PorModo(TextoPT("SG.DESCRICAO"), c.subGrupo, onde, cs);
    // 19. characteristics
    if (!c.caracteristicas.trimmed().isEmpty())
        w << c.caracteristicas;
    // 20. the free column (its name checked against the table)
    if (!c.campoLivre.trimmed().isEmpty()) {
        const QString coluna = c.campoLivre.trimmed().toUpper();
        // The name becomes part of the statement itself and cannot be quoted like a value, so it
        // is looked up among the columns of ACEC1101, in upper case and with the PROD prefix.
        if (!dmGlobal->ColunasDasTabelas({{"PROD", "ACEC1101"}}).contains("PROD." + coluna))
            MostraAviso("Campo " + coluna + " inválido.", true);
        w << dmGlobal->AdicionaFiltro("PROD." + coluna, c.valorLivre, {}, c.tipoCampoLivre, "C");
    }
    // 21. order (sorted, not walked in index order, once a typed prefix or code found the rows through an index)
    const QString ordem = ordens[std::clamp(c.ordem, 0, int(std::size(ordens)) - 1)];
    // The choice is made by looking for the words that indexada writes, so changing that wording
    // there changes the sorting here. A caller's filter with the same words has the same effect.
    w << " order by " + (w.join("").contains(" starting with ") ? OrdemPorOrdenacao(ordem) : ordem);

    // Only the columns and joins go through the replacement. The conditions are added afterwards,
    // so a typed text that happens to contain #fornecedor stays as it was typed.
    r.sql = ResolveColunasFornecedor(sql, placeholdersReais) + w.join("");
    return r;
}

QString PesquisarProdutos(db::Query& quConsulta, const TCriteriosPesquisaProdutos& c, TInstrucaoPesquisaProdutos* instrucao)
{
    TraceScope t("[TfmPesquisaProdutos.Pesquisar]");
    ui::BusyCursor ampulheta;
    // The typed texts are stored in the shared variables before anything can fail, so they are
    // kept even when the search ends in an error.
    sPesqProdTrechoCodigo = c.codigo;
    sPesqProdTrechoDescricao = c.descricao;
    sPesqProdTrechoComplemento = c.complemento;
    sPesqProdTrechoGrupo = c.grupo;
    sPesqProdTrechoFornecedor = c.fornecedor;
    sPesqProdTrechoBarras = c.barras;
    sPesqProdTrechoOrigem = c.origem;
    sPesqProdTrechoAlternativo = c.valorLivre;
    sPesqProdTrechoTamanho = c.tamanho;
    sPesqProdTrechoCor = c.cor;
    QString resultado;
    try {
        TInstrucaoPesquisaProdutos i = MontaInstrucaoPesquisaProdutos(c);
        quConsulta.Close();
        quConsulta.SetSQLText(i.sql);
        const QString criador = pesqprod::Param("UGCREATORPESQUISA");
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quConsulta, "ACEC1101", "Prod");
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL da Consulta", quConsulta.SQLText(), false, "Confirmação");
        // The copy is made before Open, so the caller has the statement and the captions even if
        // the database then refuses it.
        if (instrucao)
            *instrucao = i;
        quConsulta.Open();
        // Every row is fetched before the count so that RecordCount covers the whole result, and
        // First then brings the cursor back to the top.
        quConsulta.FetchAll();
        Log("[TfmPesquisaProdutos.Pesquisar]", "quConsultaFetchAll");
        quConsulta.First();
        // With "D" the text stays empty after a successful search, so an empty return does not by
        // itself mean failure.
        if (criador != "D")
            resultado = "Registros Encontrados: " + QString::number(quConsulta.RecordCount());
    } catch (const db::EAbort&) {
        // An abort goes on to the caller without a message; the handler has to come before the
        // general one, which would otherwise be able to take it.
        throw;
    } catch (const std::exception& e) {
        // Other errors end here: they are reported with the statement and its parameters, the user
        // is told, and the caller gets an empty text instead of an exception.
        TratarExcecaoBanco("TfmPesquisaProdutos.Pesquisar", &e, GetSQLtextComParametros(quConsulta, true));
        MostraAviso("Não foi possível efetuar a pesquisa.\n" + QString::fromUtf8(e.what()));
        resultado.clear();
    }
    return resultado;
}

namespace {
// the search as the window opens it, with no criterion typed
const RegistroInstrucoes instrucoesPesquisaProdutos{
    "TfmPesquisaProdutos", [] { return QStringList{MontaInstrucaoPesquisaProdutos({}).sql}; }};
} // namespace
