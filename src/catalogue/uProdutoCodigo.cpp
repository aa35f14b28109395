// The next product code of the company's scheme ("Procurar Último Código") and the item code of the
// equipment register. Only the record being inserted changes; the save forms a composite code again and
// refuses a code already taken.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "products/dmProdutos.h"
#include <QString>

using namespace cadprod;

namespace {

// The numeric schemes: the mask, the highest number and whether the lowest free number is taken. Every
// search leaves out the reserved code "999".
struct EsquemaNumerico {
    const char* esquema;     // nullptr: any scheme not named
    const char* mascara;
    qint64 maximo;
    bool lacuna;
};
const EsquemaNumerico esquemasNumericos[] = {
    {"4", "0000", 9999, false},
    {"M", "000000", 999999, false},
    {"L", "00000000000", 99999999999LL, true},
    {nullptr, "00000000000", 99999999999LL, false},
};

const char* const esquemasCompostos = "SDBCAK";

} // namespace

QString ProximoCodigoProduto(db::DataSet& produto)
{
    TraceScope t("[TfmProduto.sbProxRegClick]");
    const QString esquema = Param("PRGRUPOPREFIXO");
    if (esquema.size() == 1 && QString(esquemasCompostos).contains(esquema)) {
        db::Query& aplicacao = P().quProdAplic;
        const QString tipo = aplicacao.Active() && !aplicacao.IsEmpty() ? aplicacao.FieldByName("PNCODIGO").AsString()
                                                                       : QString();
        return P().FormataCodigoProdutoGrupo(Texto(produto, "GRUPO"), Texto(produto, "COD_EMB_COLECAO"),
                                             Texto(produto, "PRLOCAL"), Texto(produto, "FOFABRICANTE"), tipo,
                                             Texto(produto, "PRORIGEMFISCAL"));
    }
    if (esquema == "4" && Param("PRUSAGENERATOR") == "S") {
        // the generator's current value, advanced only when the product is saved
        P().ProdutoCorrenteVerificaGenerator(false);
        return Texto(Produtos(), "CODIGO");
    }
    const EsquemaNumerico* e = &esquemasNumericos[std::size(esquemasNumericos) - 1];
    for (const EsquemaNumerico& n : esquemasNumericos)
        if (n.esquema && esquema == n.esquema) {
            e = &n;
            break;
        }
    // every scheme, "L" included, compares against the reserved code in a condition of its own
    return dmGlobal->CodigoCadastralDisponivel("codigo", "acec1101", e->mascara, e->maximo,
                                               " Where codigo <> " + StrToSQL("999"), e->lacuna);
}

QString ProximoCodigoItemProduto()
{
    TraceScope t("[TfmProduto.ProximoCodigoItem]");
    // only codes made of the letter and a number count: "INOX" would make the cast fail
    const QString maior = dmGlobal->CarregaDado("max(cast(substring(codigo from 2 for 11) as integer))", "ACEC1101",
                                                " where codigo similar to '[Ii][0-9]+' ");
    const QString codigo = "I" + QString::number(maior.trimmed().toLongLong() + 1);
    t("Resultado:" + codigo);
    return codigo;
}

void TfmProduto::sbProxRegClick()
{
    db::Query& q = Produtos();
    if (!q.Active())
        P().CarregarProduto({});
    if (q.State() != db::DataSetState::dsInsert)
        dmGlobal->InserirRegistro(q);
    q.FieldByName("CODIGO").SetText(ProximoCodigoProduto(q));
}

void TfmProduto::ProximoCodigoItem()
{
    db::Query& q = Produtos();
    const QString codigo = ProximoCodigoItemProduto();
    if (q.Active() && q.State() == db::DataSetState::dsInsert)
        q.FieldByName("CODIGO").SetText(codigo);
}
