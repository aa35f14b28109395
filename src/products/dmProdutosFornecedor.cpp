// The product and supplier relation (AUGM2101): its loading, defaults and save rules, and its update from
// entry documents.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <QVariantList>

namespace {

// Shared by the initial wiring, the row refresh and CarregaProdutoXFornecedor, so it ends without
// a where clause and each user appends its own. The left joins keep a relation row visible even
// when its supplier or product row no longer exists.
const QStringList selecaoProdXForn{
    "select pxf.*, f.FNOME, f.FENDERECO, f.FCONTATO, f.FCIDADE, f.FUF, f.FFONE1, f.FFONE2, f.FFAX,",
    "p.DESCRICAO, p.PRDESCRICAOCOMERCIAL, p.ESTOQUE, p.ESTOQUE_MINIMO, p.COD_CURVA_ABC", "from AUGM2101 pxf",
    "left outer join AUGC0501 f on f.FCOD = pxf.FORNECEDOR", "left outer join ACEC1101 p on p.CODIGO = pxf.PRODUTO"};

// The order must match the select in the FORNECEDOR change handler, which copies values by
// position.
const char* const camposFornecedor[] = {"FNOME", "FCIDADE", "FCONTATO", "FENDERECO", "FFAX", "FFONE1", "FFONE2", "FUF"};
// Same positional rule as above, for the select in the PRODUTO change handler.
const char* const camposProduto[] = {"DESCRICAO", "PRDESCRICAOCOMERCIAL", "ESTOQUE", "ESTOQUE_MINIMO", "COD_CURVA_ABC"};

QString AspasDuplas(const QString& t) { return "\"" + t + "\""; }

// The warning of a supplier not enabled for relations.
QString AvisoNaoHabilitado(const QString& nome)
{
    return "O fornecedor " + AspasDuplas(nome) + " não está habilitado para inclusão na relação do produto!\r" +
           "Para habilitar este Fornecedor vá para o " + AspasDuplas("Cadastro de Fornecedor") + ", na aba " +
           AspasDuplas("Outras Informações") + " e procure pelo Campo " + AspasDuplas("Relação do Produto") +
           ", escolha a opção " + AspasDuplas("Sim");
}

// Trimming and upper-casing let a stored "n " compare equal to "N". An unknown supplier gives an
// empty text, which callers testing for "N" treat as allowed.
QString RelacaoFornecedor(const QString& fornecedor)
{
    return dmprod::Valor("select FORELACAOPRODUTO from AUGC0501 where FCOD = :F", {{"F", fornecedor.trimmed()}})
        .toString()
        .trimmed()
        .toUpper();
}


// Wires the relation dataset: the handlers below carry the rules of manual editing, while
// VerificaRelacaoProdutoFornecedor writes the table with direct SQL and so bypasses them.
void LigarProdXForn(TdmProdutos& m)
{
    db::Query& q = m.quProdXForn;
    q.SQL = selecaoProdXForn;
    // A condition that matches nothing: until CarregaProdutoXFornecedor replaces the text, opening
    // the query gives the columns but no rows.
    q.SQL << "where 1 = 0";
    dmprod::LigarTraceAbertura(q);
    // The last argument narrows the shared select to one relation by its two key columns.
    dmprod::LigarAtualizacao(q, m.usProdXForn, "AUGM2101", {"PRODUTO", "FORNECEDOR"},
                             QStringList(selecaoProdXForn)
                                 << "where pxf.PRODUTO = :PRODUTO and pxf.FORNECEDOR = :FORNECEDOR");
    // The two key fields must exist here, before the handlers further down are attached to them
    // through FieldByName.
    for (const char* c : {"PRODUTO", "FORNECEDOR"})
        q.AddField(c, db::FieldType::ftString, 0).Required = true;
    q.BeforeClose = [](db::DataSet& ds) { Log("[" + ds.Name + "Close]", "***INICIO"); };
    q.AfterClose = [](db::DataSet& ds) { Log("[" + ds.Name + "Close]", "***FIM"); };

    // Tag tells which side of the relation is already known: with 0 the current product supplies
    // the key and prices, with 1 the current supplier supplies its code. CarregaProdutoXFornecedor
    // sets it on each load.
    q.OnNewRecord = [&m](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        if (ds.Tag == 0) {
            db::Query& p = m.quProdutos;
            if (!p.Active() || p.IsEmpty() || dmprod::Vazio(p.FieldByName("CODIGO")))
                MostraErro("Selecione um produto válido");
            auto valor = [&p](const char* c) { return p.FieldByName(c).AsFloat(); };
            // Takes the first rate when it is above zero, otherwise the second. With PRICMSENTRADA
            // 0 and PERCENTUAL_ICMS 18 the relation starts at 18; with 12 and 18 it starts at 12.
            auto primeiro = [&](const char* a, const char* b) { return valor(a) > 0 ? valor(a) : valor(b); };
            ds.FieldByName("PRODUTO").SetAsString(p.FieldByName("CODIGO").AsString());
            // The relation's PCO_VENDA starts from the product's cost, not from its sale price.
            // The update from entry documents writes its price to this same column.
            ds.FieldByName("PCO_VENDA").SetAsFloat(valor("PCO_CUSTO"));
            ds.FieldByName("FIPRODUTODESCONTO").SetAsFloat(valor("DESCONTO"));
            ds.FieldByName("FIPRODUTOICMS").SetAsFloat(primeiro("PRICMSENTRADA", "PERCENTUAL_ICMS"));
            ds.FieldByName("FIPRODUTOISSQN").SetAsFloat(primeiro("SERV_ISSQN", "PRISSQNENTRADA"));
            ds.FieldByName("FIPRODUTOIPI").SetAsFloat(primeiro("AIQ_IPI", "PRIPIENTRADA"));
        } else if (ds.Tag == 1) {
            db::DataSet* f = dmGlobal->DataSetPorNome("quPrestador");
            if (!f || !f->Active() || f->IsEmpty() || dmprod::Vazio(f->FieldByName("FCOD")))
                MostraErro("Selecione um fornecedor válido");
            ds.FieldByName("FORNECEDOR").SetAsString(f->FieldByName("FCOD").AsString());
        }
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    // Fills the supplier's joined display fields at once, because a row being edited has not been
    // read back through the join yet. An empty code leaves them as they were.
    q.FieldByName("FORNECEDOR").OnChange = [](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        const QVariantList l = dmprod::Linha("select FNOME, FCIDADE, FCONTATO, FENDERECO, FFAX, FFONE1, FFONE2, FUF, "
                                             "OFCODIGO from AUGC0501 where FCOD = :F",
                                             {{"F", codigo}});
        if (l.isEmpty())
            MostraErro("Não foi possível encontrar fornecedor.");
        db::DataSet& ds = f.Owner();
        int i = 0;
        for (const char* c : camposFornecedor)
            ds.FieldByName(c).SetValue(l.value(i++));
        // After the loop i is 8, the position of OFCODIGO, the ninth column of the select; it
        // lands in a field of another name and so stays out of the array.
        ds.FieldByName("FICOD_OP").SetValue(l.value(i));
    };
    // Typed text may be something other than the product code, so RetornaCodigoProduto gets it
    // first, together with the supplier. If it finds nothing, the text itself is kept, trimmed and
    // upper-cased. The quantity it returns is not used here.
    q.FieldByName("PRODUTO").OnSetText = [](db::Field& f, const QString& texto) {
        QString produto;
        double quantidade = 0;
        RetornaCodigoProduto(texto, f.Owner().FieldByName("FORNECEDOR").AsString(), produto, quantidade);
        f.SetAsString(produto.isEmpty() ? texto.trimmed().toUpper() : produto);
    };
    // Unlike the supplier handler, an unknown product raises no error: the row comes back empty,
    // value() yields invalid variants and these are what the display fields receive.
    q.FieldByName("PRODUTO").OnChange = [](db::Field& f) {
        const QString codigo = f.AsString().trimmed();
        if (codigo.isEmpty())
            return;
        const QVariantList l = dmprod::Linha("select DESCRICAO, PRDESCRICAOCOMERCIAL, ESTOQUE, ESTOQUE_MINIMO, "
                                             "COD_CURVA_ABC from ACEC1101 where CODIGO = :P",
                                             {{"P", codigo}});
        db::DataSet& ds = f.Owner();
        int i = 0;
        for (const char* c : camposProduto)
            ds.FieldByName(c).SetValue(l.value(i++));
    };
    q.BeforePost = [](db::DataSet& ds) {
        const QString fornecedor = dmprod::Texto(ds, "FORNECEDOR"), produto = dmprod::Texto(ds, "PRODUTO");
        if (fornecedor.isEmpty() || produto.isEmpty()) {
            // The edit is discarded before the silent abort, so an incomplete row does not stay
            // pending in the dataset.
            ds.Cancel();
            throw db::EAbort();
        }
        if (RelacaoFornecedor(fornecedor) == "N") {
            const QString nome =
                dmprod::Valor("select FNOME from AUGC0501 where FCOD = :F", {{"F", fornecedor}}).toString();
            ds.Cancel();
            dmprod::Recusa(AvisoNaoHabilitado(nome));
        }
        const int existentes = dmprod::Valor("select count(*) from AUGM2101 where PRODUTO = :P and FORNECEDOR = :F",
                                             {{"P", produto}, {"F", fornecedor}})
                                   .toInt();
        // A new row is not stored yet, so one match is already a duplicate. An edited row has its
        // own stored record, which accounts for one match, so the limit there is more than one.
        if ((dmprod::Inserindo(ds) && existentes > 0) || (!dmprod::Inserindo(ds) && existentes > 1)) {
            ds.Cancel();
            dmprod::Recusa("Relação Produto X Fornecedor já cadastrada");
        }
        ds.FieldByName("FIUSUARIO").SetAsString(IbUserName);
        ds.FieldByName("FIDATAALTERACAO").SetAsDate(QDate::currentDate());
        // Without a supplier's own code for the item, our product code takes its place, which also
        // gives the ordering by FICODIGOFORNECEDOR a value to sort on.
        if (dmprod::Vazio(ds.FieldByName("FICODIGOFORNECEDOR")))
            ds.FieldByName("FICODIGOFORNECEDOR").SetAsString(produto);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    q.AfterPost = [](db::DataSet& ds) {
        dmprod::CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    q.AfterDelete = [](db::DataSet& ds) {
        dmprod::CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERDELETE");
    };
    q.AfterCancel = [](db::DataSet& ds) { Log("[" + ds.Name + "Cancel]", "edição descartada"); };
}

} // namespace

namespace dmprod {

void LigarFornecedor(TdmProdutos& m) { LigarProdXForn(m); }

} // namespace dmprod

// Reloads the relation from a fresh select, so filters and order of an earlier call do not carry
// over. Filters that are given combine with "and"; if all three are blank the whole relation is
// loaded.
void TdmProdutos::CarregaProdutoXFornecedor(const QString& produto, const QString& fornecedor, const QString& lista)
{
    TraceScope t("TdmGlobal.CarregaProdutoXFornecedor");
    quProdXForn.Close();
    quProdXForn.SQL = selecaoProdXForn;
    // An always-true condition lets each optional filter start with "and", whichever of them come
    // first.
    quProdXForn.SQL << "where 1 = 1";
    quProdXForn.Tag = 0;
    if (!produto.trimmed().isEmpty())
        quProdXForn.SQL << " and pxf.produto = " + StrToSQL(produto.trimmed().toUpper());
    if (!fornecedor.trimmed().isEmpty()) {
        quProdXForn.SQL << " and pxf.fornecedor = " + StrToSQL(fornecedor.trimmed().toUpper());
        // Overrides the 0 set above, so a new row in a supplier's list takes its supplier from
        // quPrestador. A caller that wants the product's defaults must set Tag back to 0, as
        // quProdutosBeforePost does.
        quProdXForn.Tag = 1;
    }
    if (!lista.trimmed().isEmpty()) {
        // quoted codes written by the calling code, never text a user typed
        quProdXForn.SQL << " and pxf.produto in (" + lista.toUpper() + ")";
        quProdXForn.Tag = 1;
    }
    if (quProdXForn.Tag == 1)
        quProdXForn.SQL << "order by pxf.FICODIGOFORNECEDOR";
    quProdXForn.Open();
}

// Returns how many relations the pair has, 0 when there is none; callers compare with zero.
int TdmProdutos::ExisteRelacaoProdutoFornecedor(const QString& produto, const QString& fornecedor)
{
    return dmprod::Valor("select count(*) from AUGM2101 where PRODUTO = :P and FORNECEDOR = :F",
                         {{"P", produto.trimmed()}, {"F", fornecedor.trimmed()}})
        .toInt();
}

// NFATUALIZAPRODFORN decides what happens. "T" updates an existing relation and inserts a missing
// one without asking. "S" also updates, but asks before inserting and then asks for the supplier's
// code. With other values an existing relation stays untouched and a missing one is inserted after
// a "Sim".
void TdmProdutos::VerificaRelacaoProdutoFornecedor(const QString& produto, const QString& fornecedor, double preco,
                                                   double icms, double ipi, double desconto)
{
    TraceScope t("TdmGlobal.VerificaRelacaoProdutoFornecedor");
    if (RelacaoFornecedor(fornecedor) == "N")
        return;
    const QString modo = dmGlobal->ParamEmpresa("NFATUALIZAPRODFORN").trimmed().toUpper();
    if (ExisteRelacaoProdutoFornecedor(produto, fornecedor) > 0) {
        if (modo != "S" && modo != "T")
            return;
        // Prices and rates are rounded to two places, so 12.346 is stored as 12.35. FIUSUARIO and
        // FICODIGOFORNECEDOR keep their stored values.
        dmprod::Executa("update AUGM2101 set PCO_VENDA = :PRECO, FIPRODUTODESCONTO = :DESCONTO, FIPRODUTOIPI = :IPI, "
                        "FIPRODUTOICMS = :ICMS, FIDATAALTERACAO = :DATA where PRODUTO = :P and FORNECEDOR = :F",
                        {{"PRECO", ArredondaCasas(preco, 2)},
                         {"DESCONTO", ArredondaCasas(desconto, 2)},
                         {"IPI", ArredondaCasas(ipi, 2)},
                         {"ICMS", ArredondaCasas(icms, 2)},
                         {"DATA", QDate::currentDate()},
                         {"P", produto.trimmed()},
                         {"F", fornecedor.trimmed()}});
        // Direct SQL does not pass through the dataset's AfterPost, so the commit has to be made
        // here.
        dmprod::CommitRetem();
        return;
    }
    if (modo != "T" &&
        MostraPergunta("Deseja incluir esse produto na relação Produto X Fornecedores?", {"Sim", "Não"}) != "Sim")
        return;
    QString codigoFornecedor;
    // Cancelling this prompt does not cancel the insertion; the code is just left blank.
    if (modo == "S" &&
        !Seleciona1Texto("Código no fornecedor", "Informe o código do produto no fornecedor:", codigoFornecedor))
        codigoFornecedor.clear();
    // A blank supplier code is stored as null, a longer one is cut to 30 characters.
    dmprod::Executa("insert into AUGM2101 (FIPRODUTODESCONTO, FIPRODUTOICMS, FIPRODUTOIPI, FORNECEDOR, PCO_VENDA, "
                    "PRODUTO, FICODIGOFORNECEDOR) values (:DESCONTO, :ICMS, :IPI, :F, :PRECO, :P, :CODIGO)",
                    {{"DESCONTO", desconto},
                     {"ICMS", icms},
                     {"IPI", ipi},
                     {"F", fornecedor.trimmed()},
                     {"PRECO", preco},
                     {"P", produto.trimmed()},
                     {"CODIGO", codigoFornecedor.isEmpty() ? QVariant() : QVariant(codigoFornecedor.left(30))}});
    dmprod::CommitRetem();
}
