// The maintenance window's optimiser tools: bulk revisions of the stored stock, collection and reservation
// positions, minimum and maximum stock, the stock-by-location objects, the production orders and the
// similar-product references. The administrator's filters are appended as typed, but their selects run on
// the read-only transaction, so a filter can only read.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "products/dmProdutos.h"
#include "schema/Esquema.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/upgrade/Atualizacao.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QPushButton>
#include <QString>
#include <QStringLiteral>
#include <exception>
#include <memory>

namespace {

// Holds the recount routine the production package hands in through
// RegistrarAtualizarOPItemQtdeProduzida. Being a local static, it exists from the first call
// whoever makes it, and it stays empty until something is registered, which bbQtdeOPTotalClick
// tests before it uses it.
TfmBancoDados::AtualizaOPItemFn& AtualizaOPItem()
{
    static TfmBancoDados::AtualizaOPItemFn fn;
    return fn;
}

// The frame every tool runs in: the hourglass and the module's progress window, modal while it runs and hidden
// at the end, also on error. Each tool's rows stand on their own (a product's position, its reservation, an
// order item's produced quantity, a similarity row), so a stop ends the run before the next row, keeps those
// done and says how far it got: running the tool again finishes it.
struct Ferramenta {
    ui::BusyCursor ampulheta;
    ui::ProgressWindow& p = ui::progress();
    // Runs on a plain return, an early return and an exception alike. The body runs before the
    // members are destroyed, so the window is finished before the cursor object goes.
    ~Ferramenta() { p.Finish(); }
    // one row more; true when the stop was pressed
    bool Passo(const QString& texto = {})
    {
        // The step comes first because the caller has already finished the row: a stop seen here
        // counts that row among those done.
        p.Step(texto);
        return p.AbortRequested();
    }
};

// With 12, 340 and "produtos" the text reads "12 de 340 produtos atualizados"; with a total of 0
// the " de ..." part is left out.
QString AvisoOtimizadorInterrompido(int feitos, int total, const QString& registros)
{
    return QStringLiteral("Atualização interrompida pelo usuário: ") + QString::number(feitos) +
           (total > 0 ? " de " + QString::number(total) : QString()) + " " + registros +
           QStringLiteral(" atualizados.\rExecute-a novamente para concluir.");
}

// Sets the text but does not open the query, so a caller with a typed filter can open it through
// AbreFiltrada. The caller owns the query. It reads on TransSel, apart from the transaction the
// tools commit row by row.
std::unique_ptr<db::Query> LeituraOtimizador(const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->TransSel, "quOtimizador");
    q->SetSQLText(sql);
    return q;
}

// Bound to IBTransaction1, the transaction ComitaOtimizador commits, so what is run through it
// becomes permanent with the next commit.
std::unique_ptr<db::Query> EscritaOtimizador(const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quOtimizadorExec");
    q->SetSQLText(sql);
    return q;
}

// Opens a select shaped by a typed filter; a faulty filter is shown translated and nothing runs.
bool AbreFiltrada(db::Query& q)
{
    // The error is handled here and turned into false. The caller then just returns, and its
    // Ferramenta takes the progress window down.
    try {
        q.Open();
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBancoDados.Filtro", e, q.SQLText());
        MostraAviso(TraduzirExcecao(e));
        return false;
    }
}

// Expects a select count(...), which gives exactly one row even for an empty table, so the first
// field is read without testing Eof.
int ContagemOtimizador(const QString& sql)
{
    auto q = LeituraOtimizador(sql);
    q->Open();
    const int n = q->Fields(0).AsInteger();
    q->Close();
    return n;
}

// Commits the work but keeps the transaction going, so a loop can commit after each row and carry
// on with the same prepared statement. The loop's own select is on TransSel and keeps its place.
void ComitaOtimizador() { dmGlobal->IBTransaction1.CommitRetaining(); }

} // namespace

// A later registration replaces the earlier one.
void TfmBancoDados::RegistrarAtualizarOPItemQtdeProduzida(AtualizaOPItemFn fn) { AtualizaOPItem() = std::move(fn); }

// Ties each button to its handler through one table, so a new tool on this tab needs a button and
// one line here.
void TfmBancoDados::LigarAbaOtimizador()
{
    const std::pair<QPushButton*, void (TfmBancoDados::*)()> botoes[] = {
        {ui_->bbRevisar, &TfmBancoDados::bbRevisarClick},
        {ui_->bbRevisarCol, &TfmBancoDados::bbRevisarColClick},
        {ui_->bbReserva, &TfmBancoDados::bbReservaClick},
        {ui_->bbAtuEstMin, &TfmBancoDados::bbAtuEstMinClick},
        {ui_->bbMinMaxPad, &TfmBancoDados::bbMinMaxPadClick},
        {ui_->bbExcluirSTPEstoque, &TfmBancoDados::bbExcluirSTPEstoqueClick},
        {ui_->bbIncluirSTPEstoque, &TfmBancoDados::bbIncluirSTPEstoqueClick},
        {ui_->bbQtdeOPTotal, &TfmBancoDados::bbQtdeOPTotalClick},
        {ui_->bbAtualizaCompOP, &TfmBancoDados::bbAtualizaCompOPClick},
        {ui_->btPreencheSimilar, &TfmBancoDados::btPreencheSimilarClick},
        {ui_->btZerarComBalanco, &TfmBancoDados::btZerarComBalancoClick},
        {ui_->BitBtn2, &TfmBancoDados::BitBtn2Click},
        {ui_->bbRecalculaCustoMedio, &TfmBancoDados::bbRecalculaCustoMedioClick},
        {ui_->btLimpar, &TfmBancoDados::btLimparClick},
        {ui_->bbArquivar, &TfmBancoDados::bbArquivarClick},
        {ui_->BitBtn1, &TfmBancoDados::BitBtn1Click},
        {ui_->bbRefazerNumeracaoPV, &TfmBancoDados::bbRefazerNumeracaoPVClick},
        {ui_->btDataSaida, &TfmBancoDados::btDataSaidaClick},
        {ui_->bbAcertaValorQQ, &TfmBancoDados::bbAcertaValorQQClick},
    };
    // The method pointer is captured by value, because the table is a local that is gone by the
    // time a button is clicked.
    for (const auto& [botao, metodo] : botoes)
        ui::OnClick(botao, this, [this, metodo] { (this->*metodo)(); });
}

// Recomputes the stock position of the products the filter selects. The commits here come after
// the loop or at a stop, not after each product, so an exception in the loop leaves before
// reaching either.
void TfmBancoDados::bbRevisarClick()
{
    TraceScope t("[TfmBancoDados.bbRevisarClick]");
    if (dmGlobal->ParamEmpresa("PRSALVARPOSICAO") == "S") {
        MostraAviso(QStringLiteral("Operação não permitida quando parâmetro \"Salvar Posição de Estoque dos Locais\" "
                                   "ligado!"),
                    true);
        return;
    }
    // The prompt starts with the last accepted filter. Cancelling ends the tool and leaves that
    // filter as it was.
    QString filtro = sFiltroRevisao;
    if (!Seleciona1Texto("Filtro", QStringLiteral("Para inserir filtro, informe a cláusula WHERE completa:"), filtro))
        return;
    sFiltroRevisao = filtro;
    Ferramenta f;
    // This counts the whole table, whatever the filter; the progress texts and the stop message
    // use it as their total.
    const int total = ContagemOtimizador("select count(*) from acec1101");
    f.p.Start(total, "Aguarde. Atualizando " + QString::number(total) + " Produtos... ");
    auto q = LeituraOtimizador("Select codigo from acec1101 " + filtro);
    if (!AbreFiltrada(*q))
        return;
    int n = 0;
    for (; !q->Eof(); q->Next()) {
        ++n;
        dmFiscal()->PosicaoEstoque(q->Fields(0).AsString().toUpper());
        if (f.Passo("Aguarde. Atualizando " + QString::number(n) + " de " + QString::number(total) + " Produtos... ")) {
            // With a filter, n < total cannot tell whether rows remain, since total is the whole
            // table. Moving on one row and testing Eof does: a stop pressed on the last row leaves
            // nothing undone and ends in the success message.
            q->Next();
            if (!q->Eof()) {
                q->Close();
                ComitaOtimizador();
                MostraAviso(AvisoOtimizadorInterrompido(n, total, "produtos"));
                return;
            }
            break;
        }
    }
    q->Close();
    ComitaOtimizador();
    MostraAviso(QStringLiteral("Operação efetuada com Sucesso!"));
}

// Walks the products and recomputes the position of the collections among them, recognised by
// their code.
void TfmBancoDados::bbRevisarColClick()
{
    TraceScope t("[TfmBancoDados.bbRevisarColClick]");
    Ferramenta f;
    db::Query& produtos = dmProdutos()->quProdutos;
    // The query belongs to dmProdutos and may already be open. It is then used with the rows it
    // holds, and it is left open at the end in either case.
    if (!produtos.Active()) {
        produtos.SetSQLText("Select * from acec1101 ");
        produtos.Open();
    }
    // RecordCount counts the rows fetched so far, so everything is fetched before the total is
    // taken.
    produtos.FetchAll();
    const int total = produtos.RecordCount();
    f.p.Start(total, "Aguarde. Atualizando " + QString::number(total) + " Produtos... ");
    int n = 0;
    // First is needed because FetchAll, or whoever used the shared query before, may have left it
    // on another row.
    for (produtos.First(); !produtos.Eof(); produtos.Next()) {
        const QString codigo = produtos.FieldByName("CODIGO").AsString();
        // The code must have something after the prefix: "COL12" and "col12" qualify, "COL" alone
        // does not. The code is passed on as stored.
        if (codigo.size() > 3 && codigo.toUpper().startsWith("COL"))
            dmFiscal()->PosicaoColecao(codigo);
        // Counts every product passed, collection or not, so that n can be compared with total.
        // With 3 products, a stop after the third finds n equal to total and the run ends as
        // complete.
        ++n;
        if (f.Passo() && n < total) {
            ComitaOtimizador();
            MostraAviso(AvisoOtimizadorInterrompido(n, total, "produtos"));
            return;
        }
    }
    ComitaOtimizador();
    MostraAviso(QStringLiteral("Operação efetuada com Sucesso!"));
}

// Stores each selected product's reserved quantity in QTDE_PRODUCAO. Unlike in bbRevisarClick,
// cancelling the filter prompt does not end the tool.
void TfmBancoDados::bbReservaClick()
{
    TraceScope t("[TfmBancoDados.bbReservaClick]");
    QString filtro;
    if (!Seleciona1Texto("Filtro", "Informe um filtro SQL (where) adicional se desejar:", filtro))
        filtro.clear();   // no filter: every product
    Ferramenta f;
    // The number of rows is not known until the select has run, so the window opens with 0 and is
    // started again below with the real total.
    f.p.Start(0, "Aguarde. Atualizando Produtos... ");
    auto q = LeituraOtimizador("Select codigo, cod_emb_colecao from acec1101 " + filtro);
    if (!AbreFiltrada(*q))
        return;
    // The total comes from the filtered rows themselves, so n < total is enough here to tell
    // whether a stop leaves work undone. First then goes back to the top after the fetch.
    q->FetchAll();
    const int total = q->RecordCount();
    f.p.Start(total, "Aguarde. Atualizando " + QString::number(total) + " Produtos... ");
    q->First();
    // One statement serves the whole loop; just its two parameters change from product to product.
    auto grava = EscritaOtimizador("update ACEC1101 set QTDE_PRODUCAO = :QTDE where CODIGO = :CODIGO");
    int n = 0;
    for (; !q->Eof(); q->Next()) {
        const QString codigo = q->Fields(0).AsString();
        // The third argument is the collection's product code built from cod_emb_colecao: "15"
        // becomes "COL15", and an empty field gives the bare "COL".
        const double reservado = dmFiscal()->Reservado(codigo, false, "COL" + q->Fields(1).AsString());
        grava->ParamByName("QTDE").SetAsFloat(reservado);
        grava->ParamByName("CODIGO").SetAsString(codigo);
        grava->ExecSQL();
        ComitaOtimizador();
        ++n;
        // each product's reservation is committed on its own
        if (f.Passo("Aguarde. Atualizando " + QString::number(n) + QStringLiteral("º Produtos... ")) && n < total) {
            q->Close();
            MostraAviso(AvisoOtimizadorInterrompido(n, total, "produtos"));
            return;
        }
    }
    q->Close();
    MostraAviso(QStringLiteral("Operação efetuada com Sucesso!"));
}

// Shares its routine with bbMinMaxPadClick and differs in the flags alone: true, true, false,
// false here against false, false, true, false there. Four booleans in a row swap without a
// compile error, so keep their order when changing one.
void TfmBancoDados::bbAtuEstMinClick()
{
    TraceScope t("[TfmBancoDados.bbAtuEstMinClick]");
    dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo({}, true, true, false, false);
}

void TfmBancoDados::bbMinMaxPadClick()
{
    TraceScope t("[TfmBancoDados.bbMinMaxPadClick]");
    dmFiscal()->ProdutoCalcularEstoqueMinimoMaximo({}, false, false, true, false);
}

// The counterpart of bbIncluirSTPEstoqueClick. Each builds a short-lived Esquema over dmGlobal's
// context for its single call.
void TfmBancoDados::bbExcluirSTPEstoqueClick()
{
    TraceScope t("[TfmBancoDados.bbExcluirSTPEstoqueClick]");
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    schema::ExcluirSTPAtualizaEstoquePeloLocal(e);
}

void TfmBancoDados::bbIncluirSTPEstoqueClick()
{
    TraceScope t("[TfmBancoDados.bbIncluirSTPEstoqueClick]");
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    schema::InserirSTPAtualizaEstoquePeloLocal(e);
}

// Calls the registered routine for each order item and commits after each one, so a stop loses
// none of the items already recounted.
void TfmBancoDados::bbQtdeOPTotalClick()
{
    TraceScope t("[TfmBancoDados.bbQtdeOPTotalClick]");
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja calcular quantidade produzida total de todas Ordens de Produção?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    // Tested before the window opens and the items are read, so nothing is started when no routine
    // is registered.
    if (!AtualizaOPItem()) {
        // the recount belongs to the production package; without it nothing would be recomputed
        MostraAviso(QStringLiteral("Rotina de produção não disponível nesta instalação."));
        return;
    }
    Ferramenta f;
    const int total = ContagemOtimizador("select count(opCodigo) from Agpc10opit");
    f.p.Start(total, "Aguarde...");
    auto q = LeituraOtimizador("Select opCodigo, OPITSEQUENCIA, prCodigo from Agpc10opit ");
    q->Open();
    // Starts at 1 and is raised before the step, so the text names the item about to come. Hence n
    // - 1 in the message and n <= total in the test: with 3 items, a stop after the second has n =
    // 3 and reports 2 of 3; after the third n = 4 and the run counts as complete.
    int n = 1;
    for (; !q->Eof(); q->Next()) {
        AtualizaOPItem()(q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString());
        ComitaOtimizador();
        ++n;
        if (f.Passo("Aguarde. Atualizando " + QString::number(n) + QStringLiteral("º produtos... ")) && n <= total) {
            q->Close();
            MostraAviso(AvisoOtimizadorInterrompido(n - 1, total, "itens"));
            return;
        }
    }
    q->Close();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

// Rebuilds the composition and the phases of the order items whose component rows carry a product
// other than the item's own.
void TfmBancoDados::bbAtualizaCompOPClick()
{
    TraceScope t("[TfmBancoDados.bbAtualizaCompOPClick]");
    // The join gives one row per differing component; distinct folds them, so an item with five
    // such rows is handled once.
    const QString sql = "select distinct it.OPCODIGO, it.OPITSEQUENCIA, it.PRCODIGO, it.OPITQUANTIDADE"
                        " from AGPC10OPIT it join AGPC10OPCM cm on cm.OPCODIGO = it.OPCODIGO"
                        " and cm.OPITSEQUENCIA = it.OPITSEQUENCIA where it.PRCODIGO <> cm.PRCODIGO";
    if (bDetectarErroSQL)
        MostraAviso("Sql da Consulta: \n" + sql);
    {
        // The inner block ends the progress window and closes the query before the message below
        // is shown.
        Ferramenta f;
        auto q = LeituraOtimizador(sql);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const int ordem = q->Fields(0).AsInteger(), item = q->Fields(1).AsInteger();
            const QString produto = q->Fields(2).AsString();
            const double quantidade = q->Fields(3).AsFloat();
            // Both calls take the order, item, product and quantity of the same row, the
            // composition first and the phases after it.
            dmProdutos()->InserirComposicaoProducaoItem(ordem, item, produto, {}, quantidade);
            dmProdutos()->InserirFasesProducaoItem(ordem, item, produto, quantidade);
        }
        q->Close();
    }
    MostraAviso(QStringLiteral("Operação executada com Sucesso."));
    db::Abort();
}

// Adds a similarity row for products that lack one under their own reference. Products that have
// it are skipped, so a second run after a stop passes over what the first one inserted.
void TfmBancoDados::btPreencheSimilarClick()
{
    TraceScope t("[TfmBancoDados.btPreencheSimilarClick]");
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja completar produtos sem similaridade própria?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    int inseridos = 0, semReferencia = 0;
    bool interrompida = false;
    {
        Ferramenta f;
        f.p.Start(0, "Aguarde...");
        auto q = LeituraOtimizador("select * from acec1101 ");
        q->Open();
        q->FetchAll();
        const int total = q->RecordCount();
        f.p.Start(total, "Aguarde...");
        q->First();
        // The check runs on the writing transaction, unlike the product list, which is read on
        // TransSel.
        auto existe = EscritaOtimizador("select count(*) from acec11prpr where prCodigo = :PRODUTO"
                              " and PRPRCODIGOFABRICANTE = :REFERENCIA");
        int n = 0;
        for (; !q->Eof(); q->Next()) {
            // the stop is heard before the next product: each similarity row was committed as it was inserted
            if (n > 0 && f.p.AbortRequested()) {
                interrompida = true;
                break;
            }
            ++n;
            f.p.Step(QString::number(n) + QStringLiteral("º Item verificado..."));
            const QString codigo = q->FieldByName("CODIGO").AsString();
            const QString fornecedor = q->FieldByName("PRCODIGOFORNECEDOR").AsString();
            const QString outro = q->FieldByName("OUTRO_CODIGO").AsString();
            // The supplier's code is preferred and OUTRO_CODIGO stands in when it is blank: "  "
            // and "789" give "789". The trimming serves the test alone; the reference is looked up
            // as stored.
            const QString referencia = fornecedor.trimmed().isEmpty() ? outro : fornecedor;
            // A product with neither code has nothing to be looked up by. It is counted for the
            // closing message and skipped.
            if (referencia.trimmed().isEmpty()) {
                ++semReferencia;
                continue;
            }
            existe->ParamByName("PRODUTO").SetAsString(codigo);
            existe->ParamByName("REFERENCIA").SetAsString(referencia);
            existe->Open();
            const bool tem = existe->Fields(0).AsInteger() > 0;
            // Closed after each product so that the next one opens it with its own parameters.
            existe->Close();
            if (tem)
                continue;
            // Receives both codes as stored, not the reference chosen above, which served the
            // check.
            dmProdutos()->InserirSimilaridadeProdutoNovo(codigo, fornecedor, q->FieldByName("FOFABRICANTE").AsString(),
                                                         outro, q->FieldByName("PRDESCRICAOCOMERCIAL").AsString(),
                                                         q->FieldByName("LBCODIGO").AsInteger());
            ComitaOtimizador();
            ++inseridos;
        }
        q->Close();
        // Counts the products verified and the rows inserted separately: a run may pass 200
        // products and insert 3. A stop pressed during the last product does not come here, since
        // the loop ends at Eof before testing it again.
        if (interrompida) {
            MostraAviso(QStringLiteral("Atualização interrompida pelo usuário: ") + QString::number(n) + " de " +
                        QString::number(total) + QStringLiteral(" produtos verificados.\rForam inseridos ") +
                        QString::number(inseridos) +
                        QStringLiteral(" Produto(s) sem similaridade própria.\rExecute-a novamente para concluir."));
            return;
        }
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!") + "\nForam inseridos " + QString::number(inseridos) +
                QStringLiteral(" Produto(s) sem similaridade própria.") + "\nAtenção:Foram encontrados " +
                QString::number(semReferencia) +
                QStringLiteral(" Produto(s) sem Código No Fornecedor ou Código de Barras, Verificar!"));
}
