// A product's side tables: its check list (ACEC11CK) and its values per kind (ACEC11PF: fiscal price list per
// state, discount per state, discount per seller kind and branch, product grade), their loaders and the grid
// windows the product registers open them in.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uDrvDev.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "shared/uGlobal.h"

namespace {

using F = db::FieldType;

// The kinds of ACEC11PF by the dataset's tag, with the checks of a row's save in order.
struct tabCheca {
    // Zero refuses exactly 0 and lets a negative through; NaoPositivo refuses 0 and everything
    // below; Vazio refuses text that is empty after trimming.
    enum Recusa { Zero, NaoPositivo, Vazio } recusa;
    const char* campo;
    const char* mensagem;
};
// One kind of row. The tag selects it in memory, pfid is what the table stores in PFID, and checa
// holds the conditions a row has to meet before it is saved. The tags are also written as literals
// in the four loaders that call tabCarregaPF, so changing one here means changing it there.
struct tabTipoPF {
    int tag;
    const char* pfid;
    const char* titulo;     // the loader's diagnostic title
    std::vector<tabCheca> checa;
};
// The list is a static local, built on the first call, so it is ready even for code that runs
// during static initialisation. It is never changed afterwards, which keeps the pointers given out
// by tabTipoDaTag valid.
const std::vector<tabTipoPF>& tabTiposPF()
{
    static const std::vector<tabTipoPF> tipos = {
        {0, "PF", "SQL Pauta Fiscal",
         {{tabCheca::Zero, "PFVALOR", "Você deve informar o Valor"}, {tabCheca::Vazio, "PFUF", "Você deve informar a UF"}}},
        {1, "D", "SQL Desconto Por Estado",
         {{tabCheca::Zero, "PFDESCONTOPERC", "Você deve informar o Desconto"}, {tabCheca::Vazio, "PFUF", "Você deve informar a UF"}}},
        {2, "DV", "SQL Desconto X Produto X Tipo Vendedor X Filial",
         {{tabCheca::Zero, "PFDESCONTOPERC", "Você deve informar o Desconto"},
          {tabCheca::Vazio, "PFFILIAL", "Você deve informar a Filial"},
          {tabCheca::Vazio, "PFTIPOVENDEDOR", "Você deve informar o Tipo do Vendedor"}}},
        {3, "GP", "SQL Grade Produto", {{tabCheca::NaoPositivo, "GRCODIGO", "Você deve informar a grade"}}},
    };
    return tipos;
}
// Null when no kind has this tag. The dataset handlers test for that; tabCarregaPF does not and
// must be given a tag from the list.
const tabTipoPF* tabTipoDaTag(int tag)
{
    for (const tabTipoPF& t : tabTiposPF())
        if (t.tag == tag)
            return &t;
    return nullptr;
}

// Shows the statement before it is opened, and only when bDetectarErroSQL is on. The text still
// has its parameter names in it, not their values.
void tabDiagnostico(const QString& titulo, const QString& sql)
{
    if (bDetectarErroSQL)
        MostraAvisoExtenso(titulo, sql, false, QStringLiteral("Confirmação"));
}

// The PRCODIGO parameter exists only in the variant with porProduto true, so a caller may set it
// only under the same condition it used to build the text.
QString tabSQLPF(bool porProduto)
{
    return QString("select * from ACEC11PF where PFID = :PFID") + (porProduto ? " and PRCODIGO = :PRCODIGO" : "") +
           " order by PFCODIGO";
}
QString tabSQLCK(bool porProduto)
{
    return QString("select * from ACEC11CK") + (porProduto ? " where PRCODIGO = :PRCODIGO" : "") + " order by CKCODIGO";
}

// Lists the four texts the loaders below can put into the two datasets. A new variant of either
// builder has to be added here too.
const RegistroInstrucoes tabInstrucoes{"TdmOut.ProdutoTabelas", [] {
    return QStringList{tabSQLPF(false), tabSQLPF(true), tabSQLCK(false), tabSQLCK(true)};
}};

// Loads one kind into QuProdPF, the single dataset that all four kinds share, so loading one kind
// replaces the rows of another. An empty product code loads the kind for all products.
// CriarDataOut comes first because everything after it goes through dmOut.
void tabCarregaPF(int tag, const QString& produto)
{
    CriarDataOut();
    const tabTipoPF& t = *tabTipoDaTag(tag);
    db::Query& q = dmOut->QuProdPF;
    q.Close();
    // The link between loading and editing: OnNewRecord and BeforePost read this tag to learn
    // which PFID to write and which checks to run. With tag 2, new rows get "DV" and need a
    // discount, a branch and a seller kind.
    q.Tag = tag;
    const QString sql = tabSQLPF(!produto.isEmpty());
    tabDiagnostico(QString::fromUtf8(t.titulo), sql);
    q.SetSQLText(sql);
    q.ParamByName("PFID").SetAsString(t.pfid);
    // Same test as the one that chose the text; without a product the statement has no such
    // parameter.
    if (!produto.isEmpty())
        q.ParamByName("PRCODIGO").SetAsString(produto);
    q.Open();
}

// Copies the sUF state codes into the list type the grid columns take as their pick list.
QStringList tabEstados()
{
    QStringList r;
    for (const QString& uf : sUF)
        r << uf;
    return r;
}

// Opens a modal grid on a dataset the caller has already loaded. libera is declared before the
// window is created, so it is already in place if the creation throws, and it goes out of scope
// only after ShowModal has returned. Rows edited in the grid pass through the handlers set in
// LigaProdutoTabelas.
void tabMostra(const QString& titulo, int largura, std::vector<TColunaJanela> colunas, db::DataSet& ds)
{
    LiberaJanelaGrade libera{nullptr, &ds};
    libera.f = NovaJanelaGrade({tpdComposicaoGenerica, titulo, largura, janPopupGeral, std::move(colunas)}, &ds);
    libera.f->ShowModal();
}

// A missing argument gives an empty string, which the loaders read as "all products".
QString tabTexto(const QVariantList& a) { return a.value(0).toString(); }

// Registers the routines by name at program start. Those in the table share one signature, so a
// single lambda shape serves them all; rotina is captured by value because the table is gone once
// the initialiser ends.
const bool tabEntradas = [] {
    const std::pair<const char*, void (*)(const QString&)> entradas[] = {
        {"SelecionaCheckList", SelecionaCheckList},
        {"SelecionaPautaFiscal", SelecionaPautaFiscal},
        {"SelecionaDescontoPorEstado", SelecionaDescontoPorEstado},
        {"SelecionaDescontoXProdutoXTipoVendedorXFilial", SelecionaDescontoXProdutoXTipoVendedorXFilial},
        {"CarregaCheckListProduto", CarregaCheckListProduto},
        {"CarregaPautaFiscalProduto", CarregaPautaFiscalProduto},
        {"CarregaDescontoProdutoPorEstado", CarregaDescontoProdutoPorEstado},
        {"CarregaDescontoXProdutoXTipoVendedorXFilial", CarregaDescontoXProdutoXTipoVendedorXFilial},
        {"CarregaGradeProduto", CarregaGradeProduto},
    };
    for (const auto& [nome, rotina] : entradas)
        AcrescentarEntradaOut({nome, {"produto:texto"}, [rotina](QVariantList& a) {
                                   rotina(tabTexto(a));
                                   return QVariant();
                               }});
    // Registered apart from the table since it takes a second argument.
    AcrescentarEntradaOut({"CarregaVendedorProduto", {"produto:texto", "vendedor:texto"}, [](QVariantList& a) {
                               dmOut->CarregaVendedorProduto(a.value(0).toString(), a.value(1).toString());
                               return QVariant();
                           }});
    // Hands the grade loader over as a function as well, besides its entry by name.
    RegistrarCarregaGradeProduto(CarregaGradeProduto);
    return true;
}();

} // namespace

// Wires both datasets once; the loaders later change only the text, the parameters and the tag.
// Fields, write columns, keys and handlers set here therefore have to suit every text the loaders
// use, which holds because each one selects all columns of the same table.
void TdmOut::LigaProdutoTabelas()
{
    ConectaQueryOut(QuProdCK);
    ConectaQueryOut(QuProdPF);

    QuProdCK.SetSQLText("select * from ACEC11CK");
    const QStringList colunasCK = DeclaraCamposOut(QuProdCK, {{"CKCODIGO", F::ftInteger, 0, "ID Registro"},
                                                              {"PRCODIGO", F::ftString, 11, "Código do Produto"},
                                                              {"CKDESCRICAO", F::ftString, 70, "Descrição"},
                                                              {"CKQUANTIDADE", F::ftFloat, 0, "Quantidade"}});
    LigaGravacaoColunas(QuProdCK, usProdCK, "ACEC11CK", colunasCK, {"CKCODIGO"});
    // Reads a single row again by its key, whatever filter the loader had used.
    usProdCK.RefreshSQL = {"select * from ACEC11CK where CKCODIGO = :CKCODIGO"};
    DeclararQuery(QuProdCK, {.porNome = true});
    // The quantity of 1 has to follow ZerarFloatField, which would otherwise have the last word on
    // that float field. The product code comes from the current row of quProdutos, not from the
    // code the loader was given.
    QuProdCK.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("CKQUANTIDADE").SetAsFloat(1);
        ds.FieldByName("PRCODIGO").SetAsString(ValorCorrenteOut("quProdutos", "CODIGO").toString());
    };
    // A description of spaces only counts as missing.
    QuProdCK.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("CKDESCRICAO").AsString().trimmed().isEmpty())
            MostraErro("Você deve informar a descrição");
    };
    // The key is one above the highest in the whole table, not per product: with 41 as the maximum
    // the new row gets 42. It is drawn when the row is written, so OnNewRecord leaves it alone.
    NumeraNaGravacao(QuProdCK, [this](db::DataSet& ds) {
        ds.FieldByName("CKCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CKCODIGO)", "ACEC11CK", "") + 1);
    });

    QuProdPF.SetSQLText("select * from ACEC11PF");
    // The columns of all four kinds together. A row fills those of its own kind: a state discount
    // uses PFUF and PFDESCONTOPERC, a grade row just GRCODIGO.
    const QStringList colunasPF =
        DeclaraCamposOut(QuProdPF, {{"PFCODIGO", F::ftInteger, 0, "Identificador do Registro"},
                                    {"PRCODIGO", F::ftString, 11, "Código do Produto"},
                                    {"PFID", F::ftString, 2, "Tipo do Registro"},
                                    {"PFUF", F::ftString, 2, "UF"},
                                    {"PFVALOR", F::ftFloat, 0, "Valor da Pauta Fiscal", "#,##0.00"},
                                    {"PFPERCENTUAL", F::ftFloat, 0, "Percentual da Pauta Fiscal", "#,##0.00"},
                                    {"PFDESCONTOPERC", F::ftFloat, 0, "Desconto (%)"},
                                    {"PFFILIAL", F::ftString, 2, "Filial"},
                                    {"PFTIPOVENDEDOR", F::ftString, 1, "Tipo Vendedor"},
                                    {"GRCODIGO", F::ftInteger, 0, "Código da Grade de Produtos"}});
    LigaGravacaoColunas(QuProdPF, usProdPF, "ACEC11PF", colunasPF, {"PFCODIGO"});
    usProdPF.RefreshSQL = {"select * from ACEC11PF where PFCODIGO = :PFCODIGO"};
    DeclararQuery(QuProdPF, {.porNome = true});
    // PFID has to match the kind on screen, as the loaders select by it; a row with another value
    // would be missing from this list the next time it is loaded.
    QuProdPF.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("PRCODIGO").SetAsString(ValorCorrenteOut("quProdutos", "CODIGO").toString());
        if (const tabTipoPF* t = tabTipoDaTag(ds.Tag))
            ds.FieldByName("PFID").SetAsString(t->pfid);
    };
    QuProdPF.BeforePost = [](db::DataSet& ds) {
        // The state is put in upper case before the checks run, "sp" becoming "SP". The comparison
        // avoids assigning a field that is already right.
        db::Field& uf = ds.FieldByName("PFUF");
        if (uf.AsString() != uf.AsString().toUpper())
            uf.SetAsString(uf.AsString().toUpper());
        // Checks run in the order of the list, so that order decides which message comes first.
        // For a fiscal price row with neither value nor state, it is the one about the value.
        if (const tabTipoPF* t = tabTipoDaTag(ds.Tag))
            for (const tabCheca& c : t->checa) {
                db::Field& f = ds.FieldByName(c.campo);
                // The number tests differ for negatives: a discount of -5 passes Zero, while a
                // grade of -1 is refused by NaoPositivo.
                const bool recusa = c.recusa == tabCheca::Zero          ? f.AsFloat() == 0
                                    : c.recusa == tabCheca::NaoPositivo ? !(f.AsFloat() > 0)
                                                                        : f.AsString().trimmed().isEmpty();
                if (recusa)
                    MostraErro(QString::fromUtf8(c.mensagem));
            }
    };
    // One number sequence for the whole table, shared by the four kinds.
    NumeraNaGravacao(QuProdPF, [this](db::DataSet& ds) {
        ds.FieldByName("PFCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(PFCODIGO)", "ACEC11PF", "") + 1);
    });
    // The field stores a one-letter code but shows the kind's name. The two handlers are a pair:
    // the getter turns code into name, the setter turns the chosen name back into its code. That
    // works only while each name in the list starts with its own code letter.
    db::Field& tipo = QuProdPF.FieldByName("PFTIPOVENDEDOR");
    tipo.OnGetText = [](db::Field& f, QString& texto, bool) { texto = RetornaFOVENDEDORTIPO(f.AsString()); };
    // the pick list gives the kind's name; its first letter is the code
    tipo.OnSetText = [](db::Field& f, const QString& texto) { f.SetAsString(texto.trimmed().left(1).toUpper()); };
}

// Follows the same steps as tabCarregaPF, without a tag since this table holds one kind of row.
void CarregaCheckListProduto(const QString& produto)
{
    CriarDataOut();
    db::Query& q = dmOut->QuProdCK;
    q.Close();
    const QString sql = tabSQLCK(!produto.isEmpty());
    tabDiagnostico("SQL Check List", sql);
    q.SetSQLText(sql);
    if (!produto.isEmpty())
        q.ParamByName("PRCODIGO").SetAsString(produto);
    q.Open();
}

// The number is the kind's tag in tabTiposPF: 0 loads the rows whose PFID is "PF", 1 those with
// "D", 2 "DV" and 3 "GP".
void CarregaPautaFiscalProduto(const QString& produto) { tabCarregaPF(0, produto); }
void CarregaDescontoProdutoPorEstado(const QString& produto) { tabCarregaPF(1, produto); }
void CarregaDescontoXProdutoXTipoVendedorXFilial(const QString& produto) { tabCarregaPF(2, produto); }
void CarregaGradeProduto(const QString& produto) { tabCarregaPF(3, produto); }

// Loads first and then shows, as the window works on the dataset's open rows; closing the window
// leaves the dataset open.
void SelecionaCheckList(const QString& produto)
{
    CarregaCheckListProduto(produto);
    tabMostra("Check List Produto", 360, {{"CKDESCRICAO", "", 240}, {"CKQUANTIDADE", "", 70}}, dmOut->QuProdCK);
}

void SelecionaPautaFiscal(const QString& produto)
{
    CarregaPautaFiscalProduto(produto);
    // PFUF is picked from the state list. PFPERCENTUAL can be edited here, but no check of this
    // kind looks at it, so it may stay at zero.
    tabMostra("Pauta Fiscal Produto", 340,
              {{"PFUF", "UF", 50, 0, tabEstados()}, {"PFVALOR", "Valor", 100}, {"PFPERCENTUAL", "Percentual", 100}},
              dmOut->QuProdPF);
}

void SelecionaDescontoPorEstado(const QString& produto)
{
    CarregaDescontoProdutoPorEstado(produto);
    tabMostra("Desconto Por Estado", 250,
              {{"PFUF", "UF", 50, 0, tabEstados()}, {"PFDESCONTOPERC", "Desconto (%)", 100}}, dmOut->QuProdPF);
}

// The seller kinds arrive as one string separated by carriage returns and are split into the pick
// list. The user picks a name, and the field's OnSetText keeps its first letter.
void SelecionaDescontoXProdutoXTipoVendedorXFilial(const QString& produto)
{
    CarregaDescontoXProdutoXTipoVendedorXFilial(produto);
    tabMostra("Desconto X TipoVendedor X Filial", 350,
              {{"PFFILIAL", "Filial", 50},
               {"PFTIPOVENDEDOR", "Tipo Vendedor", 100, 0, RetornaFOVENDEDORTIPOLista().split('\r')},
               {"PFDESCONTOPERC", "Desconto (%)", 100}},
              dmOut->QuProdPF);
}
