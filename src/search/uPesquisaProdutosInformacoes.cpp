// A product's information lists on the grid window: its stock positioning per location, its applications,
// its size and colour grid, its composition and its bar codes by quantity; and the choice of real products
// for the generic components of a composition.
#include "search/uPesquisaProdutos.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace {

// The code and location columns are locked; the maximum and minimum carry no such flag and stay
// open to editing.
const TJanelaGrade janelaPosicionamento{
    tpdComposicaoGenerica, "Posicionamento por local de estoque", 500, janPopupGeral,
    {{"leCodigo", "Código", -1, colSomenteLeitura},
     {"LOCALIZACAO", "Localização", -1, colSomenteLeitura},
     {"POMAXIMO", "Máximo"},
     {"POMINIMO", "Mínimo"}},
    {}, "dbgdPesquisa_PosicaoEstoque"};

// The title ends in a space because the product code is appended to it, on a copy, so that this
// shared constant does not grow from call to call.
const TJanelaGrade janelaAplicacao{
    tpdProdutoAplicacao, "Aplicações do Produto Código: ", 500, janSomenteLeitura,
    {{"pnDescricao", "Tipo", 200},
     {"enDescricao", "Modelo", 200}},
    {}, "fmPesquisa_ProdutoAplicacao"};

const TJanelaGrade janelaGrade{
    tpdProdutoGrade, "Grade do Produto ", 500, janSomenteLeitura | janMultiSelecao,
    {{"Codigo", "Código", 50},
     {"Descricao", "Descrição", 250},
     {"Estoque", "Estoque", 50},
     {"Pco_venda", "Preço Venda", 70}},
    {}, "fmPesquisa_ProdGrade"};

const TJanelaGrade janelaComposicao{
    tpdComposicaoGenerica, "Composição do Produto", 500, janSomenteLeitura | janMultiSelecao,
    {{"cmCodigo", "Código", 50},
     {"CMDescricao", "Descrição", 250},
     {"cmQuantidade", "Qtde.", 50},
     {"cmTotal", "Valor Total", 70}}};

// The titles are blank here since MostrarCBQ takes them from the captions of the dataset's fields.
const TJanelaGrade janelaCBQ{
    tpdCBQ, "Código de Barras X Quantidades", 0, 0,
    {{"CBQEAN", "", 130},
     {"CBQQUANTIDADE", "", 70}},
    {}, "dbgdPesquisa_tpdCBQEAN"};

const TJanelaGrade janelaAlternativo{
    tpdComposicaoGenerica, "Selecione o Item Alternativo ao Produto ", 700,
    janSomenteLeitura | janMultiSelecao | janPopupSeleciona,
    {{"Codigo", "Código ", 70},
     {"CMDescricao", "Descrição", 250},
     {"unidade_medida", "Un.Med.", 50},
     {"pco_venda", "Preço Venda", 80},
     {"pco_custo", "Preço Custo", 80},
     {"estoque", "Estoque", 80}}};

// A dataset of another part, opened by that part's loader; a missing one is the placeholder notice.
db::DataSet* Satelite(db::DataSet* TDataSetsPesquisa::*membro, const char* nome,
                      const std::function<void(const QString&)>& carregar, const QString& produto)
{
    // The member pointer picks which registered dataset is used. Both it and the loader are tested
    // first, because calling an empty std::function throws. On success the caller receives a
    // dataset already loaded for the product; null means the notice has been shown.
    db::DataSet* ds = DataSetsPesquisa().*membro;
    if (!ds || !carregar) {
        Log("[TfmPesquisa]", QString::fromLatin1(nome) + " não disponível");
        MostraAviso("Rotina não disponível neste módulo.");
        return nullptr;
    }
    carregar(produto);
    return ds;
}

// Closes the dataset however the list ends.
struct FechaInformacoes {
    db::DataSet* ds;
    // Accepts a null dataset. A close that throws is logged, since an exception leaving a
    // destructor would terminate the program.
    ~FechaInformacoes()
    {
        try {
            if (ds)
                ds->Close();
        } catch (const std::exception& e) {
            Log("[TfmPesquisa]", QString("Falha ao fechar: ") + e.what());
        }
    }
};

// The window may be gone once the modal loop ends, so the grid is touched only while the window is
// alive.
void SalvaLayout(JanelaDaLista& f, const TJanelaGrade& janela)
{
    if (f.Viva())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, QString::fromUtf8(janela.layout));
}

} // namespace

bool SelecionaPosicionamentoLocal(const QString& produto)
{
    TraceScope t("[SelecionaPosicionamentoLocal]");
    JanelaDaLista f;
    db::DataSet* ds =
        Satelite(&TDataSetsPesquisa::quProdPos, "quProdPos", ServicosPesquisa().CarregaProdutoPosicaoEstoque, produto);
    if (!ds)
        return false;
    // Created only after the null test, and from here on the dataset is closed on whatever path
    // leaves the function.
    FechaInformacoes fecha{ds};
    MontaJanelaGrade(*f, janelaPosicionamento, ds);
    const bool ok = f->ShowModal() == ui::mrOk;
    // The layout is saved whether the window ended with OK or not.
    SalvaLayout(f, janelaPosicionamento);
    return ok;
}

void MostrarProdutoAplicacao(const QString& produto)
{
    TraceScope t("[MostrarProdutoAplicacao]");
    JanelaDaLista f;
    db::DataSet* ds =
        Satelite(&TDataSetsPesquisa::quProdAplic, "quProdAplic", ServicosPesquisa().CarregaProdutoAplicacao, produto);
    if (!ds)
        return;
    FechaInformacoes fecha{ds};
    TJanelaGrade janela = janelaAplicacao;
    janela.titulo += produto;
    MontaJanelaGrade(*f, janela, ds);
    f->SetStayOnTop(false);
    f->ShowModal();
    SalvaLayout(f, janela);
}

bool MostrarGradeJanela(const QString& produto)
{
    TraceScope t("[MostrarGradeJanela]");
    if (produto.trimmed().isEmpty())
        MostraAviso("Produto Inválido!");
    // A grid is held together by PRCODIGOALTERNATIVO, which names its head product. If B and C
    // both point to A, asking for B gives the key A and lists B and C; asking for A, whose own
    // field is empty, uses A itself and gives the same list.
    const QString alternativo =
        dmGlobal->CarregaDado("PRCODIGOALTERNATIVO", "ACEC1101", "WHERE CODIGO = " + StrToSQL(produto)).trimmed();
    const QString chave = alternativo.isEmpty() ? produto : alternativo;
    const QString descricao = dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", "WHERE CODIGO = " + StrToSQL(chave));
    // This is the data module's shared query, so it is closed before its text is replaced. Code
    // that runs while the window is open must not reuse it, or the rows under the grid would
    // change.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select Prod.*        From Acec1101 Prod   Where  Prod.PRCODIGOALTERNATIVO = " + StrToSQL(chave));
    q.Open();
    if (q.IsEmpty()) {
        // Closed by hand because the notice aborts by exception before the guard below exists.
        q.Close();
        MostraAviso("Não há grade do produto!", true);
    }
    FechaInformacoes fecha{&q};
    JanelaDaLista f;
    TJanelaGrade janela = janelaGrade;
    janela.titulo += chave + " - " + descricao;
    dmGlobal->SetaMascaraField(q);
    MontaJanelaGrade(*f, janela, &q);
    return f->ShowModal() == ui::mrOk;
}

bool MostrarComposicaoJanela(const QString& produto, QString& componente)
{
    TraceScope t("[MostrarComposicaoJanela]");
    if (produto.trimmed().isEmpty())
        MostraAviso("Produto Inválido!");
    db::Query& q = dmGlobal->quAux;
    q.Close();
    // The product table is joined twice: Prod is the component and supplies the description, unit
    // and stock, while Pronto is the finished product and supplies the volumes and weight. Left
    // joins keep a component whose product record is absent.
    q.SetSQLText("select Comp.*, Prod.Unidade_Medida, Prod.Estoque,   Prod.Descricao as CMDescricao,   "
                 "Prod.Com_fab_s_fs as cmOrigem,   Pronto.NO_VOLUMES,               Pronto.PESO_MERCADORIA         "
                 "From AGPC03CM Comp               Left Outer Join Acec1101 Prod      On (Comp.CMCodigo=Prod.Codigo) "
                 "Left Outer Join Acec1101 Pronto    On (Comp.PRCodigo=Pronto.Codigo)Where  Comp.prCodigo = " +
                 StrToSQL(produto));
    q.Open();
    // Placed before the empty test so that the early return also closes the shared query.
    FechaInformacoes fecha{&q};
    if (q.IsEmpty())
        return false;
    JanelaDaLista f;
    dmGlobal->SetaMascaraField(q);
    MontaJanelaGrade(*f, janelaComposicao, &q);
    if (f->ShowModal() != ui::mrOk)
        return false;
    // Read while the query is open, as the guard closes it on return. When the result is false,
    // the caller's component code stays as it was.
    componente = q.FieldByName("CMCODIGO").AsString();
    return true;
}

// No std::exception leaves this function: it goes through the database handler, and a message
// follows unless the exception is a deliberate abort, for which the user needs no second notice.
void MostrarCBQ(const QString& produto)
{
    const QString tag = "[MostrarCBQ]";
    Log(tag, "***INICIO");
    try {
        db::DataSet* ds = Satelite(&TDataSetsPesquisa::QuProdCBQ, "QuProdCBQ", ServicosPesquisa().AbreCBQ, produto);
        if (ds) {
            // new bar-code rows take their product from the product dataset
            db::DataSet* produtos = DataSetsPesquisa().quProdutos;
            // The product is loaded only when the dataset is closed or stands on another product.
            // A dataset already on this product is left alone, so that it is not reloaded under
            // whoever is using it.
            if (produtos && (!produtos->Active() || produtos->FieldByName("CODIGO").AsString() != produto) &&
                ServicosPesquisa().CarregarProduto)
                ServicosPesquisa().CarregarProduto(produto);
            JanelaDaLista f;
            TJanelaGrade janela = janelaCBQ;
            MontaJanelaGrade(*f, janela, ds);
            f->resize(270, 350);
            // Runs after the window is mounted, when the columns exist. A column without a
            // matching field keeps its blank title.
            for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i) {
                ui::GridColumn& c = f->dbgdPesquisa->Columns(i);
                if (db::Field* campo = ds->FindField(c.FieldName))
                    c.Title = campo->Caption();
            }
            f->ShowModal();
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("MostrarCBQ", e);
        if (!OperacaoAbortada(e))
            MostraAviso("Falha ao mostrar Código de barras X Quantidades\r" + TratarExcecao(e));
    }
    Log(tag, "***FIM");
}

namespace {

// One generic component's alternatives; true when the window was confirmed.
// The target's field names, as the caller gives them.
struct CamposDestino {
    // The order of these members is a contract: SelecionaComposicaoGenerico fills them by
    // position, and as all are strings, a swapped pair would compile and write values into the
    // wrong fields.
    QString codigo, quantidade, valor, icms, ipi, desconto, codigoGenerico, sequenciaOrigem;
};

// Returns false for a component without alternatives as well as for a cancelled window; in both
// cases the target gets no row.
bool SelecionaAlternativo(const QString& componente, double quantidade, const CamposDestino& campos,
                          const QString& generico, int sequenciaOrigem, db::DataSet& destino)
{
    JanelaDaLista f;
    // Has its own query because the caller is still walking another one, the list of generic
    // components, while this window is open.
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    q->SetSQLText("select  Prod.Codigo,                Prod.Unidade_Medida,              Prod.Estoque,                     "
                  "Prod.Descricao as CMDescricao,    Prod.pco_custo,                   Prod.pco_venda,                   "
                  "Alt.Descricao as DescricaoProduto from Acec1101 Prod                Left Outer Join Acec1101 Alt        "
                  "On (Prod.PRCODIGOALTERNATIVO=Alt.Codigo) Where Prod.PRCODIGOALTERNATIVO=" +
                  StrToSQL(componente));
    q->Open();
    if (q->IsEmpty())
        return false;
    dmGlobal->SetaMascaraField(*q);
    TJanelaGrade janela = janelaAlternativo;
    // DescricaoProduto comes from the joined Alt record, the generic component itself, so any row
    // carries it; the empty test above guarantees there is one.
    janela.titulo += q->FieldByName("DescricaoProduto").AsString();
    MontaJanelaGrade(*f, janela, q.get());
    if (f->ShowModal() != ui::mrOk)
        return false;
    // Without a code field there is nowhere to write, and without a living window the selection
    // cannot be read. The confirmation still counts, so the result is true with no row added.
    if (campos.codigo.isEmpty() || !f.Viva())
        return true;
    ui::BusyCursor ampulheta;
    const ui::DBGrid& grade = *f->dbgdPesquisa;
    q->DisableControls();
    // Switches the controls back on even if appending or posting throws; otherwise the query's
    // controls would stay frozen.
    struct Religa {
        db::DataSet& ds;
        ~Religa() { ds.EnableControls(); }
    } religa{*q};
    // Goes through the whole list and recognises the chosen rows by bookmark. Confirming with
    // nothing selected appends nothing and still returns true.
    for (q->First(); !q->Eof(); q->Next()) {
        if (!grade.IsSelected(q->GetBookmark()))
            continue;
        destino.Append();
        destino.FieldByName(campos.codigo).SetAsString(q->FieldByName("Codigo").AsString());
        // Each chosen alternative gets the full quantity; it is not divided among them. With 3
        // units of the product and 0.5 of the component in each, two chosen alternatives make two
        // rows of 1.5.
        destino.FieldByName(campos.quantidade).SetAsFloat(quantidade);
        destino.FieldByName(campos.valor).SetAsFloat(0);
        destino.FieldByName(campos.ipi).SetAsFloat(0);
        destino.FieldByName(campos.icms).SetAsFloat(0);
        destino.FieldByName(campos.codigoGenerico).SetAsString(generico);
        // The origin sequence is optional and is skipped when its field name is blank. The fields
        // written above have no such test, so their names must exist in the target.
        if (!campos.sequenciaOrigem.trimmed().isEmpty())
            destino.FieldByName(campos.sequenciaOrigem).SetAsInteger(sequenciaOrigem);
        destino.Post();
    }
    return true;
}

} // namespace

bool SelecionaComposicaoGenerico(const QString& produto, const QString& campoCodigo, const QString& campoQuantidade,
                                 const QString& campoValor, const QString& campoICMS, const QString& campoIPI,
                                 const QString& campoDesconto, const QString& campoCodigoGenerico,
                                 const QString& campoSequenciaOrigem, const QString& generico, double quantidade,
                                 int sequenciaOrigem, db::DataSet& destino)
{
    const CamposDestino campos{campoCodigo,   campoQuantidade,     campoValor,          campoICMS,
                               campoIPI,      campoDesconto,       campoCodigoGenerico, campoSequenciaOrigem};
    TraceScope t("[SelecionaComposicaoGenerico]");
    if (produto.trimmed().isEmpty())
        MostraErro("Produto inválido!");
    // A product without any component marked 'S' ends here, before a query is created or a window
    // shown.
    if (dmGlobal->ContadorDados("prCodigo", "agpc03cm", produto, " and cmGenerico=" + StrToSQL("S")) < 1)
        return false;
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    q->SetSQLText("Select cmCodigo, cmQuantidade from agpc03cm Where prCodigo   =" + StrToSQL(produto) +
                  "  and cmGenerico =" + StrToSQL("S"));
    q->Open();
    bool confirmado = false;
    // One window opens per generic component, in turn. Cancelling one does not stop the rest or
    // take back rows already posted, and a single confirmation makes the result true.
    for (; !q->Eof(); q->Next())
        if (SelecionaAlternativo(q->FieldByName("cmCodigo").AsString(),
                                 quantidade * q->FieldByName("cmQuantidade").AsFloat(), campos, generico,
                                 sequenciaOrigem, destino))
            confirmado = true;
    return confirmado;
}
