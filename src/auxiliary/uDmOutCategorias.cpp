// The product categories of the web shop (ACEC11CAT, a tree), the links of a product to its last-level categories
// (ACEC11CATPR) and the shop's banners (AUGC70FT rows of FTID "N").
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uDrvDev.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "shared/uGlobal.h"

namespace {

using F = db::FieldType;

// Product whose categories are being edited: CadastraCategoriaXProdutos stores it before opening
// the window, and ProdutoCategoriasCorrente hands it out.
QString catProdutoCorrente;

// ACEC11CAT is joined to itself for the parent's description. The join is a left one so that a top
// category, which has no parent row, still appears. No where or order is included, because
// LigaCategorias appends a different ending for the list and for the refresh of one row.
const char* const catSelecao = "select c.*, p.CATDESCRICAO as DESC_PAI from ACEC11CAT c\n"
                               "left join ACEC11CAT p on p.CATCODIGO = c.CATCODIGOPAI\n";
const char* const catSelecaoLigacao = "select l.*, c.CATDESCRICAO as DESC_CAT from ACEC11CATPR l\n"
                                      "left join ACEC11CAT c on c.CATCODIGO = l.CATCODIGO\n";

QString catDescricao(int codigo)
{
    return dmGlobal->CarregaDado("CATDESCRICAO", "ACEC11CAT", "where CATCODIGO = " + QString::number(codigo));
}

void catSimNao(db::Field& f)
{
    f.OnGetText = [](db::Field& c, QString& texto, bool) {
        texto = c.IsNull() ? QString() : RetornaSituacaoEquivalente(c.AsString(), "SIMNAO");
    };
}

// A refused link: the message, the pending link cancelled, the post stopped without a second message.
[[noreturn]] void catRecusaLigacao(db::DataSet& ds, const QString& texto)
{
    MostraAviso(texto);
    ds.Cancel();
    // Throwing ends the BeforePost handler, so each check after a catRecusaLigacao call can rely
    // on the earlier ones having passed.
    throw db::EAbort();
}

// The constant exists only for its initializer, which registers the entry during static
// initialization. A missing argument makes value(0) an invalid QVariant, so the product becomes an
// empty text.
const bool catEntrada = [] {
    AcrescentarEntradaOut({"CadastraCategoriaXProdutos", {"produto:texto"}, [](QVariantList& a) {
                               CadastraCategoriaXProdutos(a.value(0).toString());
                               return QVariant();
                           }});
    return true;
}();

} // namespace

QString ProdutoCategoriasCorrente() { return catProdutoCorrente; }

void CadastraCategoriaXProdutos(const QString& produto)
{
    TraceScope t("[CadastraCategoriaXProdutos]");
    CriarDataOut();
    catProdutoCorrente = produto;
    AbrirJanelaModulo("TFmProdutosXCategorias", ModoJanela::PrimeiroUso, QStringLiteral("Categorias do Produto"));
}

void TdmOut::LigaCategorias()
{
    for (QueryOut* q : {&QuProdCat, &QuProdXCat, &quBanner})
        ConectaQueryOut(*q);

    QuProdCat.SetSQLText(QString(catSelecao) + "order by c.CATCODIGO");
    // colunasCat becomes the list of columns to write. DESC_PAI and Descricao_Completa are added
    // separately below because neither is a column of ACEC11CAT; put among these rows, they would
    // be handed to LigaGravacaoColunas as if they were.
    const QStringList colunasCat = DeclaraCamposOut(QuProdCat, {{"CATCODIGO", F::ftInteger, 0, "Código"},
                                                                {"CATDESCRICAO", F::ftString, 100, "Descrição"},
                                                                {"CATOBSERVACAO", F::ftMemo, 0, "Observação"},
                                                                {"CATCODIGOPAI", F::ftInteger, 0, "Código Pai"},
                                                                {"CATDISPINTERNET", F::ftString, 1, "Disponível na Internet"},
                                                                {"CATDESTAQUEINTERNET", F::ftString, 1, "Destaque na Internet"},
                                                                {"CATORDEM", F::ftInteger, 0, "Ordenação"}});
    db::Field& pai = QuProdCat.AddField("DESC_PAI", F::ftString, 100);
    pai.DisplayLabel = QStringLiteral("Descrição Pai");
    QuProdCat.AddField("Descricao_Completa", F::ftString, 200, db::FieldKind::fkCalculated);
    catSimNao(QuProdCat.FieldByName("CATDISPINTERNET"));
    catSimNao(QuProdCat.FieldByName("CATDESTAQUEINTERNET"));
    LigaGravacaoColunas(QuProdCat, usProdCat, "ACEC11CAT", colunasCat, {"CATCODIGO"});
    // The refresh repeats the join, so DESC_PAI is read again along with the row's own columns.
    usProdCat.RefreshSQL = {QString(catSelecao) +
                            "where c.CATCODIGO = :CATCODIGO"};
    DeclararQuery(QuProdCat, {.porNome = true});
    // Serves both the new row and the save: with 12 as the highest code, the window shows 13, and
    // the save draws again, giving 14 if 13 was stored meanwhile.
    auto numeraCat = [this](db::DataSet& ds) {
        ds.FieldByName("CATCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CATCODIGO)", "ACEC11CAT", "") + 1);
    };
    QuProdCat.OnNewRecord = numeraCat;
    // DESC_PAI comes from the join, so a newly typed parent would keep showing the former
    // description until a refresh; this looks it up at once, and clears it for a null parent.
    QuProdCat.FieldByName("CATCODIGOPAI").OnChange = [](db::Field& f) {
        f.Owner().FieldByName("DESC_PAI").SetAsString(f.IsNull() ? QString() : catDescricao(f.AsInteger()));
    };
    QuProdCat.BeforePost = [this](db::DataSet& ds) {
        if (ds.FieldByName("CATDESCRICAO").AsString().trimmed().isEmpty())
            MostraErro("Você deve informar a descrição.");
        // Only a positive parent is looked up, so a category with parent 0 passes as a top one.
        const int pai = ds.FieldByName("CATCODIGOPAI").AsInteger();
        if (pai > 0 && dm_.ContadorDados("CATCODIGO", "ACEC11CAT", QString::number(pai)) == 0)
            MostraErro("Categoria Pai Inválida.");
    };
    NumeraNaGravacao(QuProdCat, numeraCat);
    // For code 7 and description Pneus this gives "7 - Pneus"; the field is calculated and left
    // out of the saved columns.
    QuProdCat.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName("Descricao_Completa")
            .SetAsString(ds.FieldByName("CATCODIGO").AsString() + " - " + ds.FieldByName("CATDESCRICAO").AsString());
    };

    // Whoever opens the query must first bind :prcodigo; it limits the list to one product's
    // links.
    QuProdXCat.SetSQLText(QString(catSelecaoLigacao) + "where l.PRCODIGO = :prcodigo order by l.CATCODIGO");
    const QStringList colunasLig = DeclaraCamposOut(QuProdXCat, {{"CODIGO", F::ftInteger, 0, "Código"},
                                                                 {"PRCODIGO", F::ftString, 11, "Código do Produto"},
                                                                 {"CATCODIGO", F::ftInteger, 0, "Código da Categoria"}});
    QuProdXCat.AddField("DESC_CAT", F::ftString, 100).DisplayLabel = QStringLiteral("Descrição");
    LigaGravacaoColunas(QuProdXCat, usProdXCat, "ACEC11CATPR", colunasLig, {"CODIGO"});
    usProdXCat.RefreshSQL = {QString(catSelecaoLigacao) + "where l.CODIGO = :CODIGO"};
    DeclararQuery(QuProdXCat, {.porNome = true});
    auto numeraLig = [this](db::DataSet& ds) {
        ds.FieldByName("CODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CODIGO)", "ACEC11CATPR", "") + 1);
    };
    QuProdXCat.OnNewRecord = numeraLig;
    QuProdXCat.FieldByName("CATCODIGO").OnChange = [](db::Field& f) {
        f.Owner().FieldByName("DESC_CAT").SetAsString(f.IsNull() ? QString() : catDescricao(f.AsInteger()));
    };
    // The checks run from missing values to table lookups: product, existing category, last level,
    // duplicate. The first to fail drops the pending link through catRecusaLigacao, so the user
    // starts the row again.
    QuProdXCat.BeforePost = [this](db::DataSet& ds) {
        const QString produto = ds.FieldByName("PRCODIGO").AsString().trimmed();
        const QString categoria = QString::number(ds.FieldByName("CATCODIGO").AsInteger());
        if (produto.isEmpty())
            catRecusaLigacao(ds, "Você deve informar o produto.");
        if (ds.FieldByName("CATCODIGO").IsNull() || dm_.ContadorDados("CATCODIGO", "ACEC11CAT", categoria) == 0)
            catRecusaLigacao(ds, "Categoria Inválida.");
        // A category is a last-level one when no row names it as parent. If 8 has parent 3,
        // counting CATCODIGOPAI = 3 finds a row and refuses 3, while 8 with nothing below it
        // passes.
        if (dm_.ContadorDados("CATCODIGOPAI", "ACEC11CAT", categoria) > 0)
            catRecusaLigacao(ds, "Categoria Inválida. Apenas uma categoria de último nivel pode ser vinculada ao produto");
        // The row's own CODIGO is excluded, otherwise saving an edited link again would count
        // itself as the duplicate.
        if (dm_.ContadorDados("PRCODIGO", "ACEC11CATPR", produto,
                              "and CATCODIGO = " + categoria + " and CODIGO <> " +
                                  QString::number(ds.FieldByName("CODIGO").AsInteger())) > 0)
            catRecusaLigacao(ds, "Categoria já informada para este produto.");
    };
    NumeraNaGravacao(QuProdXCat, numeraLig);

    quBanner.SetSQLText("select * from AUGC70FT where FTID = 'N' order by FTSEQUENCIA");
    const QStringList colunasBanner = DeclaraCamposOut(quBanner, {{"FTCODIGO", F::ftString, 20, "Código"},
                                                                  {"FTID", F::ftString, 1, "ID"},
                                                                  {"FTSEQUENCIA", F::ftInteger, 0, "Sequência"},
                                                                  {"FTFOTO", F::ftBlob, 0, "Foto"},
                                                                  {"FTCAMINHO", F::ftString, 200, "Caminho"},
                                                                  {"FTTIPO", F::ftString, 4, "Tipo"},
                                                                  {"FTTAMANHO", F::ftString, 1, "Tamanho"},
                                                                  {"FTLINK", F::ftString, 100, "Link"},
                                                                  {"GRCODIGO", F::ftString, 3, "Grupo"},
                                                                  {"FTDESCRICAO", F::ftString, 200, "Descrição"}});
    LigaGravacaoColunas(quBanner, usBanner, "AUGC70FT", colunasBanner, {"FTCODIGO", "FTID", "FTSEQUENCIA"});
    usBanner.RefreshSQL = {"select * from AUGC70FT where FTCODIGO = :FTCODIGO and FTID = :FTID and "
                           "FTSEQUENCIA = :FTSEQUENCIA"};
    DeclararQuery(quBanner, {.porNome = true});
    // Only FTCODIGO 'BANNER' rows count, so the sequence runs apart from the table's other rows.
    auto numeraBanner = [this](db::DataSet& ds) {
        ds.FieldByName("FTSEQUENCIA")
            .SetAsInteger(dm_.CarregaNumeroInteiro("max(FTSEQUENCIA)", "AUGC70FT", "where FTCODIGO = 'BANNER'") + 1);
    };
    // The event runs last, with the key already filled in. FTID "N" is also what the list's where
    // clause asks for; without it, a new banner would vanish from the list when reopened.
    quBanner.OnNewRecord = [numeraBanner](db::DataSet& ds) {
        ds.FieldByName("FTID").SetAsString("N");
        ds.FieldByName("FTCODIGO").SetAsString("BANNER");
        numeraBanner(ds);
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    NumeraNaGravacao(quBanner, numeraBanner);
}
