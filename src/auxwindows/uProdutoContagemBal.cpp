/*
 * Compares the items of a stock count with the stock on record, shows the totals and, on
 * confirmation, writes the balance document that brings the stock to the counted quantities.
 * AbreSincroniaContagem runs the refusals, creates the window and has it compute. CalculaContagem
 * leaves its rows open in a query of the global data module, and the balance and the printed
 * report then read those same rows, so the calculation must come first and the query must stay
 * open until both are done. The company parameter PRCONTAGEM selects between two list statements
 * that return the same field names, so the later steps need not know the mode.
 */
#include "auxwindows/uProdutoContagemBal.h"
#include "ui_uProdutoContagemBal.h"
#include "auxwindows/uProdutoContagemImp.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "search/uGradeLayout.h"
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <cmath>

TfmProdutoContagemBalanco* fmProdutoContagemBalanco = nullptr;

namespace {

// Tail shared by both list statements: it continues a select list, so the text before it must end
// in a comma, and the caller appends the where clause. The inner join drops items whose product is
// not in ACEC1101, while the left join keeps products without a group.
const char* const kColunasProduto =
    "  pr.ESTOQUE, pr.PCO_VENDA, pr.PRCUSTOMEDIO, pr.PCO_CUSTO, pr.PRPOSICIONAMENTO, pr.UNIDADE_MEDIDA,\n"
    "  pr.DESCRICAO, gr.GRINVENTARIO, cg.LECODIGO, cg.CGCODIGO, cg.CGSEQUENCIA\n"
    "from ACEM16CG cg\njoin ACEC1101 pr on pr.CODIGO = cg.PRCODIGO\nleft join ACEC1201 gr on gr.CODIGO = pr.GRUPO\n";

// simple mode: the count's items, counted = count 3 (0 when empty)
QString SQLListaSimples(bool produto)
{
    const QString contado = "coalesce(cg.CGQUANTIDADEC3, 0)", dif = contado + " - coalesce(pr.ESTOQUE, 0)";
    // Count 3 is returned under the name CGQUANTIDADEC1 so that the code reading the list works
    // for both modes. With stock 10, counted 8 and average cost 3, the difference is -2, its value
    // -6 and the variation -20 percent. Stock that is zero, negative or null is divided as 1,
    // which avoids a division by zero: counted 5 against 0 gives 500.
    return "select cg.PRCODIGO, cast(" + contado + " as double precision) as CGQUANTIDADEC1,\n  cast(" + dif +
           " as double precision) as CGDIFERENCA,\n  cast((" + dif +
           ") * coalesce(pr.PRCUSTOMEDIO, 0) as double precision) as CGDIFERENCAPRECOMEDIO,\n  cast((" + dif +
           ") / (case when pr.ESTOQUE > 0 then pr.ESTOQUE else 1 end) * 100 as double precision) as CGPERVAR,\n"
           "  cg.CGDATAC3,\n" + kColunasProduto +
           "where cg.CGCODIGO = :CGCODIGO and cg.CGSEQUENCIA > 0" + (produto ? " and cg.PRCODIGO = :PRODUTO" : "") +
           "\norder by cg.CGSEQUENCIA";
}

// composed mode: each product's rows of its latest count, whatever count they belong to
QString SQLListaComposta(bool produto)
{
    // No count code is bound here, so rows of different counts can stand side by side. Rows of one
    // product that share its latest CGDATAC1 are all returned, and rows without that date never
    // match the comparison. The difference is stock minus counted: 10 on record and 8 counted
    // gives 2.
    return QString("select cg.PRCODIGO, cast(coalesce(cg.CGQUANTIDADEC1, 0) as double precision) as CGQUANTIDADEC1,\n"
                   "  cast(coalesce(pr.ESTOQUE, 0) - coalesce(cg.CGQUANTIDADEC1, 0) as double precision) as CGDIFERENCA,\n"
                   "  cg.CGDATAC1,\n") +
           kColunasProduto +
           "where cg.CGSEQUENCIA > 0 and cg.CGDATAC1 = (select max(c2.CGDATAC1) from ACEM16CG c2\n"
           "  where c2.PRCODIGO = cg.PRCODIGO and c2.CGSEQUENCIA > 0)" +
           (produto ? " and cg.PRCODIGO = :PRODUTO" : "") + "\norder by cg.PRCODIGO, cg.CGCODIGO, cg.CGSEQUENCIA";
}

// Next item number within one balance document and branch, 1 while it has no items. The fixed
// series, client and operation are the ones GravaBalancoContagem gives its items, so both places
// must change together.
const char* const kSQLSequencia =
    "select coalesce(max(SEQUENCIA), 0) + 1 from ACEM14IT where DOCUMENTO = :DOCUMENTO and SERIE = 'AC'\n"
    "  and COD_CLI = '00000' and COD_OP = 0 and MELOCAL = :MELOCAL";
// The row with CGSEQUENCIA 0 is the header of a count, and its items have higher numbers. In the
// header PRCODIGO holds a state instead of a product. LeCabecalho reads these columns by position,
// so their order matters.
const char* const kSQLCabecalho =
    "select CGLOCAL, CGSITUACAO, PRCODIGO from ACEM16CG where CGCODIGO = :CGCODIGO and CGSEQUENCIA = 0";
// Sets the mark that VerificaSincroniaContagem later finds in the header, which is what stops a
// second balance of the same count.
const char* const kSQLFinaliza =
    "update ACEM16CG set PRCODIGO = 'FINALIZADO' where CGCODIGO = :CGCODIGO and CGSEQUENCIA = 0";

// Both variants of each list are given, because the product filter changes the statement text.
const RegistroInstrucoes instrucoesContagemBalanco{"TfmProdutoContagemBalanco", [] {
    return QStringList{SQLListaSimples(false), SQLListaSimples(true), SQLListaComposta(false), SQLListaComposta(true),
                       kSQLSequencia, kSQLCabecalho, kSQLFinaliza};
}};

bool ModoSimples() { return dmGlobal->ParamEmpresa("PRCONTAGEM") == "S"; }

// Brazilian format with two decimals: 1234.5 becomes "1.234,50".
QString Moeda(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

struct Cabecalho {
    // Same order as the columns of kSQLCabecalho, since LeCabecalho fills the struct by position.
    QString filial, situacao, estado;
};
Cabecalho LeCabecalho(int contagem)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCabecalhoContagem");
    q.SetSQLText(kSQLCabecalho);
    q.ParamByName("CGCODIGO").SetAsInteger(contagem);
    q.Open();
    return {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed()};
}

// Hourglass while it lives.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt stacks override cursors, so each one set needs its own restore. Doing it in the
    // destructor also covers exits by exception.
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The order is a contract with Figuras(): the window writes entry i into label i, so a figure
// added here needs a label there too.
std::vector<std::pair<QString, QString>> FigurasContagem(const EstatisticaContagem& e)
{
    // Taken from the totals, so opposite item differences cancel out: one product 5 over and
    // another 5 short give 0. With a total stock of 100 and 90 counted, the difference is 10 and
    // the stock variation "10,00 %".
    const double diferenca = std::fabs(e.somaEstoque - e.somaContada);
    return {
        {"Produtos Cadastrados", QString::number(e.cadastrados)},
        {"Produtos Contados", QString::number(e.contados)},
        {"Custo Médio Contado", Moeda(e.custoContado)},
        {"Preço Venda Contado", Moeda(e.vendaContada)},
        {"Custo Médio Atual", Moeda(e.custoAtual)},
        {"Diferença Custo Médio", Moeda(e.custoAtual - e.custoContado)},
        {"% Variação Custo Médio", e.custoAtual > 0 ? Moeda(e.custoContado / e.custoAtual) : QString("0,00")},
        {"Diferença Sincronização", Moeda(diferenca)},
        {"% Variação (Estoque)", e.somaEstoque > 0 ? Moeda(100 / e.somaEstoque * diferenca) + " %" : QString("0,00")},
    };
}

EstatisticaContagem CalculaContagem(db::Query& lista, int contagem, const QString& produto)
{
    TraceScope t("[TfmProdutoContagemBalanco.CalcularContagemBalanco]");
    TdmGlobal& dm = *dmGlobal;
    lista.Close();
    lista.SetSQLText(ModoSimples() ? SQLListaSimples(!produto.isEmpty()) : SQLListaComposta(!produto.isEmpty()));
    // Only the simple statement contains :CGCODIGO, so this test must agree with the choice of
    // text above.
    if (ModoSimples())
        lista.ParamByName("CGCODIGO").SetAsInteger(contagem);
    if (!produto.isEmpty())
        lista.ParamByName("PRODUTO").SetAsString(produto);
    // An abort passes through without a second notice. Other failures, such as an arithmetic error
    // in one of the computed columns, are traced and shown as a calculation problem.
    try {
        lista.Open();
        // Fetching everything inside the try brings up errors of later rows here too, and lets
        // RecordCount below cover the whole list.
        lista.FetchAll();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        t(QString::fromUtf8(e.what()));
        MostraAviso("Não foi possível processar cálculo. Verifique quantidades e valores!", true);
    }
    EstatisticaContagem r;
    r.contados = lista.RecordCount();
    // the module's progress window, modal while it runs; its stop ends the reading, and nothing was written
    ui::ProgressWindow& progresso = ui::progress();
    // Takes the progress window down on every way out, including the abort thrown from inside the
    // loop.
    struct Esconde {
        ui::ProgressWindow& p;
        ~Esconde() { p.Finish(); }
    } esconde{progresso};
    progresso.Start(r.contados, "Aguarde. Calculando " + QString::number(r.contados) + " itens... ");
    for (lista.First(); !lista.Eof(); lista.Next()) {
        progresso.Step();
        if (progresso.AbortRequested()) {
            lista.First();
            MostraAviso("Cálculo da sincronia interrompido pelo usuário. Nenhum balanço foi gerado.");
            throw db::EAbort();
        }
        const auto v = [&](const char* c) { return lista.FieldByName(c).AsFloat(); };
        // For cost 2, price 5, stock 10 and 8 counted, the row adds 20 to the current cost, 16 to
        // the counted cost and 40 to the counted sale value.
        const double contado = v("CGQUANTIDADEC1"), estoque = v("ESTOQUE"), custo = v("PRCUSTOMEDIO");
        r.somaContada += contado;
        r.somaEstoque += estoque;
        r.custoAtual += custo * estoque;
        r.custoContado += custo * contado;
        r.vendaContada += v("PCO_VENDA") * contado;
    }
    // Counts the whole product table, whatever the count or the chosen product, so it can be far
    // above the number of counted rows.
    r.cadastrados = dm.CarregaNumeroInteiro("count(*)", "ACEC1101", "");
    lista.First();
    return r;
}

QString GravaBalancoContagem(db::Query& lista, int contagem)
{
    TraceScope t("[TfmProdutoContagemBalanco.EmitirBalancoProdutoContado]");
    TdmGlobal& dm = *dmGlobal;
    TdmFiscal& fiscal = *dmFiscal();
    // The branch is read from the count of the first row, so the list has to be positioned there.
    // An empty list has no row to ask, and the count passed in is used instead.
    lista.First();
    // the branch of the count the rows belong to; "01" when it has none
    QString filial = LeCabecalho(lista.IsEmpty() ? contagem : lista.FieldByName("CGCODIGO").AsInteger()).filial;
    if (filial.isEmpty())
        filial = "01";
    QString numero;
    // the module's progress window, modal while it runs; its stop undoes the whole balance (document, items,
    // stocks and the count's state are one unit), so the count can be synchronised again
    struct BalancoCancelado {};
    ui::ProgressWindow& progresso = ui::progress();
    struct Esconde {
        ui::ProgressWindow& p;
        ~Esconde() { p.Finish(); }
    } esconde{progresso};
    const int itens = lista.RecordCount();
    try {
        // Everything written for the balance happens inside this call, and a failure must leave it
        // as an exception. Returning early from the lambda would look like success and keep a
        // partial balance.
        dm.UmaUnidade("SP_BALANCOCONTAGEM", [&] {
            progresso.Start(itens, "Aguarde. Gerando balanço de " + QString::number(itens) + " itens... ");
            DocumentoNovo d;
            d.data = d.dataSaida = QDate::currentDate();
            d.horaSaida = QTime::currentTime().toString("HH:mm:ss");
            d.serie = "AC";
            d.filial = filial;
            d.entradaSaida = "A";
            d.cliente = "00000";
            d.operacao = "00000";
            d.tipoFrete = "1";
            d.credito = "N";
            d.observacao = "Balanço gerado por contagem";
            // The document comes first because its number is the key for the item numbering and
            // for the items themselves. An empty number means it was not created.
            numero = fiscal.InseriDocumentoAcem1401(d);
            if (numero.isEmpty())
                throw db::EAbort();
            db::Query seq(&dm.Database1, &dm.IBTransaction1, "quSequenciaBalanco");
            seq.SetSQLText(kSQLSequencia);
            // Asks again before each item, because the item just inserted raises the maximum: the
            // numbers run 1, 2, 3 across rows and locations.
            const auto proxima = [&] {
                seq.Close();
                seq.ParamByName("DOCUMENTO").SetAsInteger(numero.toInt());
                seq.ParamByName("MELOCAL").SetAsString(filial);
                seq.Open();
                const int n = seq.Fields(0).AsInteger();
                seq.Close();
                return n;
            };
            // Cost, price and unit come from the current row of the list, so this may only be
            // called while the list stands on the row of that product.
            const auto item = [&](const QString& produto, double quantidade, const QString& local) {
                ItemDocumentoNovo i;
                i.filial = filial;
                i.documento = numero;
                i.sequencia = proxima();
                i.quantidade = quantidade;
                i.cliente = "00000";
                i.data = QDate::currentDate();
                i.serie = "AC";
                i.operacao = "00000";
                i.produto = produto;
                i.precoCusto = i.valorUnitario = lista.FieldByName("PCO_CUSTO").AsFloat();
                i.precoVenda = lista.FieldByName("PCO_VENDA").AsFloat();
                i.unidade = lista.FieldByName("UNIDADE_MEDIDA").AsString();
                i.hora = QTime::currentTime();
                i.local = local;
                i.recalcularEstoque = true;
                if (!fiscal.InseriItemAcem14it(i))
                    throw db::EAbort();
            };
            for (lista.First(); !lista.Eof(); lista.Next()) {
                const QString produto = lista.FieldByName("PRCODIGO").AsString();
                const QString local = lista.FieldByName("LECODIGO").AsString().trimmed();
                item(produto, lista.FieldByName("CGQUANTIDADEC1").AsFloat(), local);
                // The position is worked out after the counted item of this row has been inserted,
                // and that order must stay. Three rows of which one has a location give four
                // items.
                if (!local.isEmpty())
                    item(produto,
                         fiscal.PosicaoEstoquePassadoLocalSomatorio(produto, QDate::currentDate(), false, filial, false,
                                                                    false, false, false),
                         {});
                progresso.Step("Aguarde. Gerando balanço " + QString::number(lista.RecNo()) + " de " +
                               QString::number(itens));
                if (progresso.AbortRequested())
                    throw BalancoCancelado{};
            }
            // the count this list was computed for, whatever the count window shows now
            if (!dm.ExecutaNaQuery("EmitirBalancoProdutoContado", kSQLFinaliza, dm.quExec, {contagem}))
                throw db::EAbort();
        });
    } catch (const BalancoCancelado&) {
        // The exception has already left UmaUnidade here, so the notice speaks of work that is
        // undone. The separate type gives a user's stop its own message, and callers still see an
        // ordinary abort.
        MostraAviso("Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque não foi alterado.");
        throw db::EAbort();
    }
    return numero;
}

// The state of the count is tested before the password is asked for. The code relies on a notice
// with true as second argument not returning, as nothing else here stops the sequence.
void VerificaSincroniaContagem(int contagem)
{
    const Cabecalho c = LeCabecalho(contagem);
    // Only simple mode requires a validated count, which means situation "2" or "3". Composed mode
    // goes straight on to the next test.
    if (ModoSimples() && c.situacao != "2" && c.situacao != "3")
        MostraAviso("Contagem não validada! Efetue uma validação e tente novamente.", true);
    if (c.estado == "FINALIZADO")
        MostraAviso("Contagem já gerou Balanço!", true);
    if (!VerificaValidadeSenha(dmGlobal->ParamEmpresa("SENHAEXCLUSAOBALANCO"), "Senha de Geração do Balanço de Estoque"))
        throw db::EAbort();
}

TfmProdutoContagemBalanco::TfmProdutoContagemBalanco(QWidget* parent)
    : ui::Form("fmProdutoContagemBalanco", parent), ui_(std::make_unique<Ui::TfmProdutoContagemBalanco>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoContagemBalanco");
    SetCaption("Sincronia da Contagem com Estoque Atual");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->btOK;
    ui::DBGrid& g = *ui_->dbgdProdutos;
    {
        // The inner block ends the column update before the grid is styled and bound. ESTOQUELOCAL
        // is added as a hidden column.
        ui::ColumnsUpdate lote(g);
        for (const auto& [campo, titulo] : {std::pair{"PRCODIGO", "Código"}, std::pair{"DESCRICAO", "Descrição"},
                                            std::pair{"ESTOQUE", "Qtde.Atual"}, std::pair{"ESTOQUELOCAL", ""},
                                            std::pair{"CGQUANTIDADEC1", "Qtde.Contada"},
                                            std::pair{"CGDIFERENCA", "Diferença"}})
            g.AddColumn(campo, QString::fromUtf8(titulo)).Visible = QLatin1String(campo) != QLatin1String("ESTOQUELOCAL");
        g.ReadOnly = true;
    }
    g.setStyleSheet("QHeaderView::section { color: navy; }");
    BindFields({&dmGlobal->quTmp});
    // Needs the columns to exist already. FormClose makes the counterpart call with false.
    SalvarConfiguracaoDBGrid(g, true);
    ui::OnClick(ui_->btOK, this, [this] { EmitirBalancoProdutoContado(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { Close(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { EmitirRelatorioSincronia(); });
}

TfmProdutoContagemBalanco::~TfmProdutoContagemBalanco() = default;

// This is the data module's shared query, not one owned by the window. Code that reopens quTmp
// while the window is up replaces the rows the balance would be written from.
db::Query& TfmProdutoContagemBalanco::Lista() { return dmGlobal->quTmp; }
QCheckBox& TfmProdutoContagemBalanco::ApenasInventario() { return *ui_->ckApenasInventario; }

QList<QLabel*> TfmProdutoContagemBalanco::Figuras() const
{
    return {ui_->lbFigura1, ui_->lbFigura2, ui_->lbFigura3, ui_->lbFigura4, ui_->lbFigura5,
            ui_->lbFigura6, ui_->lbFigura7, ui_->lbFigura8, ui_->lbFigura9};
}

// n counts from 0, so Figura(0) is the number of registered products. An n out of range yields a
// null label from value() and so an empty text.
QString TfmProdutoContagemBalanco::Figura(int n) const { return Figuras().value(n) ? Figuras()[n]->text() : QString(); }

void TfmProdutoContagemBalanco::CalcularContagemBalanco(int contagem, bool umProduto)
{
    QString produto;
    // The product is chosen before the stored count or the list changes, and before the hourglass
    // appears. Giving up the choice aborts with both untouched.
    if (umProduto) {
        QString descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (!SelecionaProduto(produto, descricao, custo, venda, icms, ipi, desconto, false) || produto.isEmpty())
            throw db::EAbort();
    }
    contagem_ = contagem;
    Ampulheta a;
    const EstatisticaContagem e = CalculaContagem(Lista(), contagem, produto);
    const auto figuras = FigurasContagem(e);
    for (int i = 0; i < int(figuras.size()); ++i)
        Figuras()[i]->setText(figuras[size_t(i)].second);
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmProdutoContagemBalanco::EmitirBalancoProdutoContado()
{
    if (MostraPergunta("Tem certeza de que deseja Inserir Balanço dos itens selecionados?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Declared after the question, so answering no leaves the window open, while any later exit
    // closes it, even a failed balance. The closing must come last because FormClose closes the
    // list that the report still reads.
    struct Fecha {
        TfmProdutoContagemBalanco* j;
        ~Fecha() { j->Close(); }
    } fecha{this};
    {
        // The block restores the cursor before the notice and the report.
        Ampulheta a;
        GravaBalancoContagem(Lista(), contagem_);
    }
    MostraAviso("Operação efetuada com sucesso!");
    EmitirRelatorioSincronia();
}

void TfmProdutoContagemBalanco::EmitirRelatorioSincronia()
{
    // The texts are taken from the labels instead of being computed again, so the print shows the
    // same figures as the window.
    QStringList textos;
    for (QLabel* l : Figuras())
        textos << l->text();
    ImprimeSincroniaContagem(Lista(), textos, ui_->ckApenasInventario->isChecked());
}

void TfmProdutoContagemBalanco::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutos, false);
    // Closes the shared query, so the list cannot be read through Lista() after this without being
    // computed again.
    Lista().Close();
    action = ui::CloseAction::caFree;
}

void AbreSincroniaContagem(int contagem, bool umProduto)
{
    // Checked even when the window is already open. In that case the window keeps the count it was
    // computed for, and the arguments given here do not change it.
    VerificaSincroniaContagem(contagem);
    if (!fmProdutoContagemBalanco) {
        auto* j = new TfmProdutoContagemBalanco();
        j->BindGlobal(&fmProdutoContagemBalanco);
        fmProdutoContagemBalanco = j;
        try {
            j->CalcularContagemBalanco(contagem, umProduto);
        } catch (...) {
            // A cancelled product choice, a stopped calculation or a failed query arrives here.
            // The window is destroyed before it was ever shown, and the caller receives the
            // exception.
            delete j;
            throw;
        }
    }
    fmProdutoContagemBalanco->Show();
    fmProdutoContagemBalanco->raise();
}
