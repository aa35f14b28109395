// The quotation window's item operations: the general, accumulative, unit-value and quantity discounts, the
// item discounts into the general discount, the manual value, joining and duplicating items, the summary per
// location, the estimated freight, the delivery forecast, the serial numbers and the seller-credit label.
#include "quotations/uOrcamentoInterno.h"
#include "ui_uOrcamento.h"
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uSQL.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Interaction.h"
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/uServicosVendas.h"
#include "catalogue/uProdutoAquisicao.h"
#include "core/uPrincipal.h"
#include <QDate>
#include <QLabel>
#include <QMap>
#include <cmath>
#include <optional>

using namespace orcjanela;

namespace orcitens {

// Two decimals appear even for a whole or zero amount, so 1234.5 shows 50 after the decimal sign
// and 0 shows two zeros.
QString Formato(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// The grid's repaint stopped and the hourglass up for a walk over the items, restored whatever happens.
class Percurso {
public:
    // The query is borrowed, not owned, so it must outlive this object.
    explicit Percurso(db::Query& it) : it_(it) { it_.DisableControls(); }
    // Runs on a normal end, an early return and an exception alike. The cursor goes back to the
    // first row, not to the row the user had selected. An exception is logged here instead of
    // leaving, because a destructor that throws while another exception is unwinding ends the
    // program.
    ~Percurso()
    {
        try {
            if (it_.Active())
                it_.First();
            it_.EnableControls();
        } catch (const std::exception& e) {
            Log("[TfmOrcamento]", QString::fromUtf8(e.what()));
        }
    }
    // A copy would switch the controls on twice for a single switching off, so copying is ruled
    // out.
    Percurso(const Percurso&) = delete;
    Percurso& operator=(const Percurso&) = delete;

private:
    db::Query& it_;
    // Members are destroyed after the destructor's body, so the hourglass stays up until the
    // controls are back on.
    ui::BusyCursor ampulheta_;
};

// An empty optional means that no number was given, which is not the same as a typed 0: the
// callers return without a change on the first and go on calculating with the second.
std::optional<double> PedeNumero(const QString& titulo, const QString& texto)
{
    return ui::interaction().PromptNumber(titulo, texto, 0);
}

} // namespace orcitens

using namespace orcitens;

// Works in three steps: compares the percentage with the limit for the quantity, writes it to the
// items, then stores its money value in the header. With acumular the percentage is added to the
// discount an item already has, otherwise it replaces it. sbDescontoClick asks for the replacing
// form, VendaItemAplicaDescontoValorUnitario for the adding one.
void TfmOrcamento::VendaItemDescontoPercentualGeral(bool acumular, double percentual)
{
    TraceScope t("[TfmOrcamento.VendaItemDescontoPercentualGeral]");
    ui::BusyCursor ampulheta;
    db::Query& it = orcjanela::Itens();
    const QString numero = NumeroOrc();
    const int revisao = Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger();
    // the discount a quantity allows
    if (OpcaoOrc("PVDESCONTOQTDE") == "S") {
        // The quantity is summed from the stored rows of this revision, not from the open dataset,
        // so a change that has not been posted does not count towards the limit.
        const double quantidade = NumeroOrc(Valor("select sum(QUANTIDADE) from AVEC85ORIT where NUMERO_PEDIDO = ? and "
                                                  "NUMERO_REVISAO = ?",
                                                  {numero, revisao}));
        auto q = dmGlobal->CriarIbQuery();
        // Takes the row with the smallest total strictly above the quantity. With rows for 10, 50
        // and 100, a quantity of 30 reads the row of 50, and a quantity of exactly 50 already
        // reads the row of 100.
        q->SetSQLText("Select First 1 (indice) from margens where total > :Qtde order by total");
        q->ParamByName("Qtde").SetAsFloat(quantidade);
        q->Open();
        // A quantity above the last row finds nothing and gets the limit 0, so a user who is not a
        // master then meets the message for a percentage of 0 as well.
        const double limite = q->IsEmpty() ? 0 : q->Fields(0).AsFloat();
        if (percentual >= limite && !UsuarioMestre())
            MostraErro(QString::fromUtf8("Desconto concedido não é permitido para a quantidade vendida!\rDesconto máximo de ") +
                       Formato(limite) + " para esta quantidade.");
    }
    // every item
    try {
        // The items are loaded before Percurso is created, so that the walk starts on the rows of
        // the current revision.
        O().CarregaOrcamentoItem();
        Percurso p(it);
        for (it.First(); !it.Eof(); it.Next()) {
            it.Edit();
            // An item at 5 with a percentage of 3 ends at 8 when adding and at 3 when replacing.
            // Under EspecificoOrc 3 the value is replaced even if the caller asked to accumulate.
            const bool soma = acumular && EspecificoOrc() != 3;
            it.FieldByName("DESCONTO").SetAsFloat(soma ? it.FieldByName("DESCONTO").AsFloat() + percentual : percentual);
            // AUX2 takes the percentage of this call alone, while DESCONTO may hold an accumulated
            // one. The header sum for EspecificoOrc 3 further down is built on AUX2, so the two
            // fields cannot be swapped.
            it.FieldByName("AUX2").SetAsFloat(percentual);
            it.FieldByName("VEITINFORMACAO").SetAsString("% Desc.: " + Formato(percentual));
            it.Post();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QString::fromUtf8("Não foi possível aplicar percentual de desconto!\r") + ClasseExcecao(e) + ": " +
                    QString::fromUtf8(e.what()));
    }
    // the header's value of the item discounts
    EmEdicaoCabecalho();
    if (EspecificoOrc() == 3) {
        // The discount is summed per item from AUX2, because under EspecificoOrc 3 the items'
        // percentages can differ once the first one has been adjusted below.
        const double m = NumeroOrc(Valor("select sum(VALOR * QUANTIDADE * AUX2 / 100) from AVEC85ORIT where "
                                         "NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?",
                                         {numero, revisao}));
        // Only the part after the decimal point matters here: a discount of 123.45 leaves 0.45 to
        // be taken up by the first item, and a whole amount skips the adjustment.
        const double fracao = m - std::floor(m);
        if (fracao > 0) {
            O().CarregaOrcamentoItem();
            if (!it.IsEmpty()) {
                it.First();
                it.Edit();
                const double bruto = it.FieldByName("QUANTIDADE").AsFloat() * it.FieldByName("VALOR").AsFloat();
                // An item with no quantity or no value has no gross amount to divide by, so its
                // percentage is left as it is.
                if (bruto != 0) {
                    // g is the percentage that would lower the item's total by the fraction, and 2
                    // * AUX2 - g mirrors it to the other side, so the discount shrinks instead.
                    // With a gross of 100, a total of 90, AUX2 at 10 and a fraction of 0.45, g is
                    // 10.45 and the new percentage is 9.55.
                    const double g = (bruto - (it.FieldByName("TOTAL_UNIT").AsFloat() - fracao)) / bruto * 100;
                    it.FieldByName("AUX2").SetAsFloat(2 * it.FieldByName("AUX2").AsFloat() - g);
                    it.FieldByName("DESCONTO").SetAsFloat(it.FieldByName("AUX2").AsFloat());
                }
            }
        }
        EmEdicaoCabecalho();
        Cabecalho().FieldByName("VEVALORDESCONTOITEM").SetAsFloat(Trunc2Casas(m));
    } else {
        // Rounds the percentage to two decimals and turns it into a factor in one step: 7.5
        // becomes 750 / 10000 = 0.075, and 3.333 becomes 333 / 10000 = 0.0333. The factor is
        // applied to the gross sum of the items, before their discounts.
        const double centesimos = std::round(percentual * 100) / 10000;
        Cabecalho().FieldByName("VEVALORDESCONTOITEM").SetAsFloat(Trunc2Casas(
            NumeroOrc(Valor("select sum(VALOR * QUANTIDADE) from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?",
                            {numero, revisao})) *
            centesimos));
    }
    dmGlobal->SalvarAlteracoes(Cabecalho());
}

// Replaces the items' discounts by the typed percentage. A typed 0 is passed on and so clears
// them, while no answer leaves them alone.
void TfmOrcamento::sbDescontoClick()
{
    const std::optional<double> p = PedeNumero(
        "Aplicar Desconto Percentual",
        QString::fromUtf8("Digite o valor percentual de desconto que deseja aplicar sobre os produtos do pedido de vendas:"));
    if (p)
        VendaItemDescontoPercentualGeral(false, *p);
}

// Adds the typed percentage to the items' discounts. It needs the option REPOUSO at "S", except
// under EspecificoOrc 3, where the price column may be locked and is opened for the duration of
// the call.
void TfmOrcamento::VendaItemAplicaDescontoValorUnitario()
{
    if (OpcaoOrc("REPOUSO") != "S" && EspecificoOrc() != 3) {
        MostraAviso(QString::fromUtf8(
            "Para usar essa opção o parâmetro \"Valor Unitário no Pedido de Venda\" deve estar habilitado para alteração!"));
        return;
    }
    const std::optional<double> p = PedeNumero("% Desconto", "Informe o % desconto a ser aplicado no valor unitário");
    if (!p)
        return;
    ui::GridColumn* valor = Itens().FindColumn("VALOR");
    // Also tests the column pointer, which is null when the grid has no VALOR column. travado is
    // then false, and neither the unlocking nor Volta touches the pointer.
    const bool travado = EspecificoOrc() == 3 && valor && valor->ReadOnly;
    if (travado)
        valor->ReadOnly = false;
    // Locks the column again on each way out, an exception from the discount routine included. A
    // column that was editable beforehand stays editable, because travado records the state found.
    struct Volta {
        ui::GridColumn* c;
        bool travado;
        ~Volta()
        {
            if (travado)
                c->ReadOnly = true;
        }
    } volta{valor, travado};
    VendaItemDescontoPercentualGeral(true, *p);
}

// Splits each item's quantity in two by the percentage: QUANTIDADE keeps the discounted share and
// AUX2 takes the rest, so that the two add up to the former quantity. The split starts from the
// current QUANTIDADE, so a second run splits what the first one left there.
void TfmOrcamento::VendaItemAplicaDescontoQuantidade()
{
    const std::optional<double> p = PedeNumero("% Desconto", "Informe o % desconto a ser aplicado na quantidade");
    if (!p)
        return;
    db::Query& it = orcjanela::Itens();
    O().CarregaOrcamentoItem();
    Percurso percurso(it);
    try {
        for (it.First(); !it.Eof(); it.Next()) {
            it.Edit();
            const double q = it.FieldByName("QUANTIDADE").AsFloat();
            // A quantity of 1 or less is not split: it stays as it is, and AUX2 is set to 0 so
            // that no rest from an earlier run remains.
            if (q > 1) {
                // u is the share left after the percentage. For 10 units at 25 it is 7.5, which
                // the next line lifts to 7.99 and rounds to 8, leaving 2 for QUANTIDADE and 8 for
                // AUX2.
                double u = q * (1 - *p / 100);
                u = std::round(u + 0.49);   // U + 0.49 as a whole number, halves away from zero
                it.FieldByName("VEITINFORMACAO").SetAsString("% Desc.: " + Formato(*p));
                // At least one unit must go to QUANTIDADE. For 3 units at 5 percent u is 2.85,
                // then 3.34, rounded to 3; nothing would be left over, so u drops to 2 and
                // QUANTIDADE becomes 1.
                if (q - u == 0)
                    u -= 1;
                it.FieldByName("QUANTIDADE").SetAsFloat(q - u);
                it.FieldByName("AUX2").SetAsFloat(u);
            } else {
                it.FieldByName("AUX2").SetAsFloat(0);
            }
            it.Post();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso(QString::fromUtf8("Não foi possível aplicar percentual de desconto!"));
    }
}

// Moves the items' percentages into one money amount in the header. A second run adds nothing,
// since the first one has set each item's DESCONTO to 0.
void TfmOrcamento::TransformaDescontoGeral(const QString& numero)
{
    // The walk uses whatever quotation is open, so the requested one is loaded first unless it is
    // already there.
    if (NumeroOrc() != numero)
        O().CarregaOrcamento(numero);
    db::Query& it = orcjanela::Itens();
    double v = 0;
    {
        Percurso p(it);
        for (it.First(); !it.Eof(); it.Next()) {
            // The amount must be taken before DESCONTO is cleared below. An item of 10 units at 20
            // with 5 percent adds 10 * 20 * 5 / 100 = 10.
            v += it.FieldByName("QUANTIDADE").AsFloat() * it.FieldByName("VALOR").AsFloat() *
                 it.FieldByName("DESCONTO").AsFloat() / 100;
            it.Edit();
            it.FieldByName("DESCONTO").SetAsFloat(0);
            it.Post();
        }
    }
    EmEdicaoCabecalho();
    // Adds to the general discount already given instead of replacing it; DESCONTO_GERAL therefore
    // holds an amount, not a percentage.
    Cabecalho().FieldByName("DESCONTO_GERAL").SetAsFloat(Cabecalho().FieldByName("DESCONTO_GERAL").AsFloat() + v);
    dmGlobal->SalvarAlteracoes(Cabecalho());
}

// Sets the manual value of each item: "Valor" resets it to 0, "Impresso" copies the printed value
// through Corta2Casas.
void TfmOrcamento::VendaItemCalculoTotal(const QString& numero)
{
    const QString r = MostraPergunta("Deseja calcular valor manual dos itens pelo valor ou valor impresso?",
                                     {"Valor", "Impresso", "Cancelar"});
    // Any other answer, "Cancelar" included, leaves by EAbort, so a caller's remaining steps are
    // skipped too. This happens before the loading and the first edit, so nothing has changed by
    // then.
    if (r != "Valor" && r != "Impresso")
        throw db::EAbort();
    if (NumeroOrc() != numero)
        O().CarregaOrcamento(numero);
    db::Query& it = orcjanela::Itens();
    Percurso p(it);
    for (it.First(); !it.Eof(); it.Next()) {
        it.Edit();
        it.FieldByName("VEITVALORMANUAL")
            .SetAsFloat(r == "Valor" ? 0 : Corta2Casas(it.FieldByName("VEITVALORIMPRESSO").AsFloat()));
        it.Post();
    }
}

// Joins the lines of a product by removing each one that still has a twin and adding what was
// removed to the last one left. The surviving line is thus the last in the walk, and it keeps its
// own price, notes and other fields.
void TfmOrcamento::UnirProdutoIguaisPedido(const QString& numero)
{
    if (MostraPergunta("Tem certeza de que deseja unir itens repetidos do pedido?", {"Sim", "Não"}) != "Sim")
        return;
    db::Query& it = orcjanela::Itens();
    O().CarregaOrcamentoItem();
    {
    Percurso p(it);
    const int revisao = Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger();
    QMap<QString, std::pair<double, double>> somas;   // product -> quantity, total of the lines removed
    it.First();
    while (!it.Eof()) {
        const QString produto = it.FieldByName("CODIGO").AsString();
        // Counted afresh for each row, because the deletions of this walk lower the result. For
        // lines of 2, 3 and 5 units the counts are 3, 2 and 1: the first two are removed and the
        // third ends with 5 + 5 = 10. The deletions must therefore be visible to this query.
        const int n = int(NumeroOrc(Valor("select count(*) from AVEC85ORIT where NUMERO_PEDIDO = ? and "
                                          "NUMERO_REVISAO = ? and CODIGO = ?",
                                          {numero, revisao, produto})));
        if (n >= 2) {
            // The sums are kept per product, since lines of different products may be mixed in the
            // walk and several can be pending at once.
            auto& s = somas[produto];
            s.first += it.FieldByName("QUANTIDADE").AsFloat();
            s.second += it.FieldByName("TOTAL_UNIT").AsFloat();
            it.Delete();   // the cursor stands on the next item
            continue;
        }
        // Reached with a count below 2. A product that was single from the start has no entry in
        // the map and passes unchanged; take also removes the entry, so its sums are added once.
        if (somas.contains(produto)) {
            const auto s = somas.take(produto);
            it.Edit();
            it.FieldByName("QUANTIDADE").SetAsFloat(it.FieldByName("QUANTIDADE").AsFloat() + s.first);
            it.FieldByName("TOTAL_UNIT").SetAsFloat(it.FieldByName("TOTAL_UNIT").AsFloat() + s.second);
            it.Post();
        }
        it.Next();
    }
    }
    // Loaded again only after the inner block has ended, so that Percurso has already given the
    // grid back when the rows are replaced.
    O().CarregaOrcamentoItem();
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Copies the item inside the database, column by column, under a new COD. The open dataset is not
// touched until the quotation is loaded again at the end, and a failure returns before that.
void TfmOrcamento::PVDuplicarItemCorrente(const QString& numero, int sequencia)
{
    if (MostraPergunta("Tem certeza de que deseja duplicar item corrente?", {"Sim", "Não"}) != "Sim")
        return;
    // The highest COD is asked for the quotation number without a revision, so the copy gets a
    // number above those of the other revisions too.
    const int nova = dmGlobal->MaximoDado("COD", "AVEC85ORIT", "NUMERO_PEDIDO", numero) + 1;
    const int revisao = Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger();
    // COD is left out of the list because the insert supplies it separately; the same holds for
    // VEITCODIGO in the measures. The same list serves the insert and the select, which keeps the
    // columns in step.
    const QString colunas = dmGlobal->RetornarCampos("AVEC85ORIT", ",", "COD");
    const QString medidas = dmGlobal->RetornarCampos("AVEC85VEME", ",", "VEITCODIGO");
    // the item and its measures together or not at all, every value bound
    try {
        dmGlobal->UmaUnidade("SP_DUPLICAR_ITEM", [&] {
            // The cast is needed because a bare parameter in a select list has no type that
            // Firebird could derive.
            Executa("insert into AVEC85ORIT (Cod, " + colunas + ") select cast(? as integer), " + colunas +
                        " from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and COD = ?",
                    {nova, numero, revisao, sequencia});
            // An item without measures copies no row here, which is not an error.
            Executa("insert into AVEC85VEME (VEITCODIGO, " + medidas + ") select cast(? as integer), " + medidas +
                        " from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?",
                    {nova, numero, sequencia});
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmOrcamento.PVDuplicarItemCorrente", e);
        MostraAviso(TratarExcecao(e));
        return;
    }
    O().CarregaOrcamento(numero);
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Builds one block of text per LECODIGO from the stored rows of the current revision and shows
// them all in one message.
void TfmOrcamento::InformarTotalLocalSaida(const QString& numero)
{
    auto q = dmGlobal->CriarIbQuery();
    // IPI is a percentage on top of the line total. The two sums are separate so that a line whose
    // IPI is null still counts with its own total: 100 at 10 percent and 50 with a null IPI give
    // 150 + 10 = 160.
    q->SetSQLText("select LECODIGO, sum(TOTAL_UNIT) + sum(TOTAL_UNIT * IPI / 100), sum(QUANTIDADE), count(*) "
                  "from AVEC85ORIT where NUMERO_PEDIDO = :N and NUMERO_REVISAO = :R group by LECODIGO");
    q->ParamByName("N").SetAsString(numero);
    q->ParamByName("R").SetAsInteger(Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger());
    q->Open();
    QString texto;
    for (; !q->Eof(); q->Next())
        texto += "Resumo do Local " + q->Fields(0).AsString() + "\r" + "Valor Total: " + Formato(q->Fields(1).AsFloat()) +
                 "\r" + "Quantiade: " + Formato(q->Fields(2).AsFloat()) + "\r" + "Produtos: " +
                 db::FormatFloat("0", q->Fields(3).AsFloat()) + "\r" + "--------------------------" + "\r";
    MostraAviso(texto);
}

// Multiplies the stored quantity of the revision by the value per volume: 12 units at 3.5 give a
// freight of 42. It replaces the estimate that was there.
void TfmOrcamento::PVCalculoFreteEstimadoCorrente()
{
    const std::optional<double> v = PedeNumero("Valor Por Volume (Quantidade)", "Informe o Valor por Volume (Quantidade):");
    if (!v)
        return;
    const double quantidade = NumeroOrc(Valor("select sum(QUANTIDADE) from AVEC85ORIT where NUMERO_PEDIDO = ? and "
                                              "NUMERO_REVISAO = ?",
                                              {NumeroOrc(), Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger()}));
    EmEdicaoCabecalho();
    Cabecalho().FieldByName("VEFRETEESTIMADO").SetAsFloat(Trunc2Casas(quantidade * *v));
    // Read back from the field before saving, so the message shows the amount the header holds
    // after truncation.
    const double frete = Cabecalho().FieldByName("VEFRETEESTIMADO").AsFloat();
    dmGlobal->SalvarAlteracoes(Cabecalho());
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!\rValor Calculado: ") + Formato(frete));
}

// Counts from today, not from the issue date. The conversion to a whole number drops the fraction,
// so 2.9 means two days, and a negative number gives a date in the past. The time is midnight.
void TfmOrcamento::PVPrevisaoEntregaDias()
{
    const std::optional<double> dias = PedeNumero("Dias", QString::fromUtf8("Informe os dias para previsão de entrega:"));
    if (!dias)
        return;
    EmEdicaoCabecalho();
    Cabecalho().FieldByName("DATA_ENTREGA").SetAsDateTime(QDateTime(QDate::currentDate().addDays(qint64(*dias)), QTime()));
    dmGlobal->SalvarAlteracoes(Cabecalho());
}

// Gives the first free number after the highest series stored. GeraNumeroSeriePedidoVenda and the
// production orders both use it, item by item. The search covers the whole item table, not just
// the current quotation; with GPGERANS at "C" each product has a series of its own.
QString TfmOrcamento::RetornaNumeroSerieVenda(const QString& produto)
{
    auto q = dmGlobal->CriarIbQuery();
    const bool porProduto = OpcaoOrc("GPGERANS") == "C";
    // the highest number, not the highest text: "9" must not beat "10"
    q->SetSQLText(QString("select first 1 Quantidade, veitNumeroSerie from AVEC85ORIT where veitNumeroSerie similar to "
                          "'[0-9]{1,18}' ") +
                  (porProduto ? "and Codigo = :C " : "") + "order by cast(veitNumeroSerie as double precision) desc");
    // The parameter exists only when the product clause was added to the statement, so binding
    // follows the same condition.
    if (porProduto)
        q->ParamByName("C").SetAsString(produto);
    q->Open();
    const QString serie = q->IsEmpty() ? QString() : q->Fields(1).AsString().trimmed();
    if (!serie.isEmpty()) {
        bool ok = false;
        const double n = serie.toDouble(&ok);
        if (!ok)
            throw db::EDatabaseError(QString("'%1' is not a valid floating point value").arg(serie));
        // A line occupies as many numbers as its quantity: a line starting at 100 with 5 units
        // takes 100 to 104, so the next one starts at 105.
        return QString::number(qRound64(q->Fields(0).AsFloat() + n));
    }
    // No numeric series exists yet, so the user gives the first one. Without an answer the result
    // is an empty string, which the callers write to the item as it is.
    const std::optional<double> inicial =
        PedeNumero(QString::fromUtf8("Número de Série "), QString::fromUtf8("Informe o Nº de Série inicial"));
    return inicial ? QString::number(qRound64(*inicial)) : QString();
}

void TfmOrcamento::GeraNumeroSeriePedidoVenda()
{
    if (OpcaoOrc("UGNSPORUNIDADE") == "D")
        return;
    if (MostraPergunta(QString::fromUtf8("Deseja gerar número de série automáticamente para os itens produzidos do pedido?"),
                       {"Sim", "Não"}) == "Não")
        return;
    db::Query& it = orcjanela::Itens();
    Percurso p(it);
    for (it.First(); !it.Eof(); it.Next()) {
        const QString origem = it.FieldByName("ORIGEM").AsString();
        // Items of another origin keep the series they have.
        if (origem != "2" && origem != "3")
            continue;
        try {
            it.Edit();
            it.FieldByName("VEITNUMEROSERIE").SetAsString(RetornaNumeroSerieVenda(it.FieldByName("CODIGO").AsString()));
            // Posted before the next item asks for its number, because RetornaNumeroSerieVenda
            // works from the highest series stored and would otherwise hand out the same one
            // again.
            it.Post();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // an item that cannot be saved keeps no number; the others go on
            if (EmEdicao(it))
                it.Cancel();
            Log("[TfmOrcamento.GeraNumeroSeriePedidoVenda]", QString::fromUtf8(e.what()));
        }
    }
}

// The option AT_PRECO_VENDA decides what the label shows: the seller's credit for "V" and "R", the
// same figure under another caption plus the day's sales for "F", the client's points for "O".
// Other values hide it.
void TfmOrcamento::AtualizaCreditoVendedor()
{
    const QString modo = OpcaoOrc("AT_PRECO_VENDA");
    db::Query& q = Cabecalho();
    if (!q.Active())
        return;
    // Kept as a function so that the finance module is asked only in the modes that show the
    // figure. Without that module the amount is 0. The date is the quotation's issue date, not
    // today's.
    auto credito = [&q] {
        TdmFinanceiro* f = dmFinanceiro();
        if (!f)
            return 0.0;
        return f->RetornaCreditoDisponivelVendedor(q.FieldByName("CODIGO_VENDEDOR").AsString(),
                                                   q.FieldByName("DATA_EMISSAO").AsDateTime().date());
    };
    QLabel* l = ui_->laCreditoVendedor;
    if (modo == "V" || modo == "R") {
        l->setText(QString::fromUtf8("Crédito Vendedor Disponivel: ") + Formato(credito()));
        l->setVisible(true);
    } else if (modo == "F") {
        l->setText(QString::fromUtf8("Saldo Tabela Flex Disponivel: ") + Formato(credito()));
        l->setVisible(true);
        if (TdmVendas* v = dmVendas())
            ui_->laTotalVendasDias->setText(
                "Total Vendas no Dia: " +
                Formato(v->PVRetornaVendaVendedor(q.FieldByName("CODIGO_VENDEDOR").AsString(),
                                                  q.FieldByName("DATA_EMISSAO").AsDateTime().date())));
        ui_->laTotalVendasDias->setVisible(true);
    } else if (modo == "O") {
        l->setText(QString::fromUtf8("Pontuação Disponível para este cliente: ") +
                   Formato(NumeroOrc(Valor("select CLPONTUACAO from AUGC0301 where CODIGO_CLIENTE = ?",
                                           {q.FieldByName("CODIGO_CLIENTE").AsString()}))));
        l->setVisible(true);
    } else {
        l->setVisible(false);
    }
}

// Gathers the totals of all items on the first one, for operations whose OFCUPOMFISCAL is "L". The
// walk adds up and marks the items; after it, the first item receives the sums.
void TfmOrcamento::PVTotalizaPrimeiroItem()
{
    TraceScope t("[TfmOrcamento.PVTotalizaPrimeiroItem]");
    if (Texto(Valor("select OFCUPOMFISCAL from AFVC0901 where COD_OP = ?", {Cabecalho().FieldByName("OPERACAO").AsString()})) != "L") {
        MostraAviso(QString::fromUtf8("Opção não disponível para essa operação."));
        return;
    }
    db::Query& it = orcjanela::Itens();
    {
        Percurso p(it);
        // the values written here are stored as they are
        orcamento::Desligado<db::DataSet::Event> semRegras(it.BeforePost);
        double total = 0, quantidade = 0, impressa = 0;
        for (it.First(); !it.Eof(); it.Next()) {
            it.Edit();
            if (OpcaoOrc("REPOUSO") == "C") {
                const double custo = siblings::Call("Mor3Pro70", "ProRetornaComposicaoValorPlanilha",
                                                    QVariantList{it.FieldByName("CODIGO").AsString()})
                                         .toDouble();
                // A cost of 0 or less is taken as no result, and the item keeps the cost it has.
                if (custo > 0)
                    it.FieldByName("VEITCUSTO").SetAsFloat(custo);
            }
            // Marks the items after the first, as RecNo starts at 1. GeraPedidoVendaOrdemProducao
            // reads this exact text to pass over them, so both places must change together.
            if (it.RecNo() > 1)
                it.FieldByName("OBS").SetAsString("COLECAO FECHADA");
            it.Post();
            total += it.FieldByName("TOTAL_UNIT").AsFloat();
            quantidade += it.FieldByName("QUANTIDADE").AsFloat();
            impressa += it.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat();
        }
        if (it.IsEmpty())
            return;
        it.First();
        it.Edit();
        // a sum of nothing gives 0 for that value rather than a division by zero
        if (it.FieldByName("VEITOPCAOMANUAL").AsString() == "I") {
            const double propria = it.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat();
            // Under option "I" the price is spread over the first item's own printed quantity: a
            // total of 80 on 4 gives 20.
            it.FieldByName("VEITVALORMANUAL").SetAsFloat(propria != 0 ? total / propria : 0);
            it.FieldByName("TOTAL_UNIT").SetAsFloat(total);
        } else {
            // Otherwise the first item takes the whole quantity at the average price. Lines of 2
            // units totalling 20 and 3 units totalling 60 give 5 units at 80 / 5 = 16.
            it.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
            it.FieldByName("VALOR").SetAsFloat(quantidade != 0 ? total / quantidade : 0);
            it.FieldByName("TOTAL_UNIT").SetAsFloat(total);
            it.FieldByName("VEQUANTIDADEIMPRESSA").SetAsFloat(impressa != 0 ? total / impressa : 0);
        }
        it.Post();
    }
    O().CarregaOrcamento(NumeroOrc());
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Gives each item a reference to the most recent document of the same product and partner that no
// quotation item refers to yet. An item without such a document is left unchanged.
void TfmOrcamento::PVAtualizaDocumentoReferente()
{
    TraceScope t("[TfmOrcamento.PVAtualizaDocumentoReferente]");
    ui::BusyCursor ampulheta;
    db::Query& it = orcjanela::Itens();
    const QString parceiro = Texto(Valor("select first 1 fCod from AUGC0501 where CLCODIGO = ?",
                                         {Cabecalho().FieldByName("CODIGO_CLIENTE").AsString()}));
    auto candidatos = dmGlobal->CriarIbQuery();
    // The order of the five columns is a rule: they are read by position and must match params and
    // campos below. Sorting by date descending makes the first free candidate the latest one.
    candidatos->SetSQLText("select it.documento, it.serie, it.melocal, it.cod_cli, it.cod_op from ACEM14IT it "
                           "join AFVC0901 op on op.cod_op = it.cod_op where it.codigoproduto = :P and it.cod_cli = :F "
                           "and op.tipo_op in ('5', 'A', 'D', '0') order by it.Data desc");
    auto usado = dmGlobal->CriarIbQuery();
    usado->SetSQLText("select count(*) from AVEC85ORIT where VEITREFERENCIADOCUMENTO = :D and VEITREFERENCIASERIE = :S "
                      "and VEITREFERENCIALOCAL = :L and VEITREFERENCIACLCODIGO = :C and VEITREFERENCIAOFCODIGO = :O");
    const char* const campos[] = {"VEITREFERENCIADOCUMENTO", "VEITREFERENCIASERIE", "VEITREFERENCIALOCAL",
                                  "VEITREFERENCIACLCODIGO", "VEITREFERENCIAOFCODIGO"};
    for (it.First(); !it.Eof(); it.Next()) {
        // Both queries are reused for the whole walk, so each is closed before its parameters
        // change and opened again to run with the new values.
        candidatos->Close();
        candidatos->ParamByName("P").SetAsString(it.FieldByName("CODIGO").AsString());
        candidatos->ParamByName("F").SetAsString(parceiro);
        candidatos->Open();
        for (; !candidatos->Eof(); candidatos->Next()) {
            usado->Close();
            const char* const params[] = {"D", "S", "L", "C", "O"};
            for (int i = 0; i < 5; ++i)
                usado->ParamByName(params[i]).SetAsString(candidatos->Fields(i).AsString());
            usado->Open();
            // Already referenced by some item, in this quotation or another, so the next older
            // document is tried.
            if (usado->Fields(0).AsInteger() > 0)
                continue;
            it.Edit();
            for (int i = 0; i < 5; ++i)
                if (db::Field* f = it.FindField(campos[i]))
                    f->SetAsString(candidatos->Fields(i).AsString());
            // Must be stored before the next item is handled, so that the count finds the document
            // taken and does not give it out twice.
            it.Post();
            break;
        }
    }
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

// Fills the cost window from the quotation and shows it. descontos decides whether the item
// discounts and the header's total are used; avaliacaoVenda passes the stored cost and the IPI as
// additional values and starts with a total of 0.
void TfmOrcamento::CalculoCustoVendaItemCorrente(bool descontos, bool avaliacaoVenda)
{
    TraceScope t("[TfmOrcamento.CalculoCustoVendaItemCorrente]");
    // only for a user who may use the price calculation
    if (!ItemPrincipalVisivel("miPrincProdutosCalculoPreco"))
        return;
    db::Query& q = Cabecalho();
    db::Query& it = orcjanela::Itens();
    // The window is created on first use and then shared through the global pointer. Its values
    // are therefore set anew on each call, zeros included, or figures of an earlier quotation
    // would remain.
    if (!fmProdutoAquisicao) {
        fmProdutoAquisicao = new TfmProdutoAquisicao();
        fmProdutoAquisicao->BindGlobal(&fmProdutoAquisicao);
    }
    TfmProdutoAquisicao& f = *fmProdutoAquisicao;
    const QString numero = q.FieldByName("NUMERO_PEDIDO").AsString();
    const QString filial = q.FieldByName("VELOCAL").AsString();
    f.DefineValor("Frete", q.FieldByName("AUX1").AsFloat());
    f.DefineValor("Outras Despesas", 0);
    f.DefineValor("Seguro", 0);
    f.DefineValor(QString::fromUtf8("Valor ICMS Substituição"), 0);
    double total = q.FieldByName("VALOR_TOTAL").AsFloat();
    // The header's total already reflects the discounts, so without them the total is rebuilt from
    // price times quantity.
    if (!descontos) {
        total = 0;
        Percurso p(it);
        for (it.First(); !it.Eof(); it.Next())
            total += it.FieldByName("VALOR").AsFloat() * it.FieldByName("QUANTIDADE").AsFloat();
    }
    f.DefineDocumento(numero, QString(), q.FieldByName("CODIGO_CLIENTE").AsString(), q.FieldByName("OPERACAO").AsString(),
                      filial);
    if (auto* l = f.findChild<QLabel*>("laDocumento"))
        l->setText("Pedido Venda: " + numero);
    f.DefineOpcao("Fixar Valor Venda", true);
    if (avaliacaoVenda) {
        f.DefineOpcao("Fixar CMV", true);
        f.DefineOpcao(QString::fromUtf8("Avaliação de Valor da Venda"), true);
        // Overrides both totals found above, whichever way descontos was set.
        total = 0;
        f.DefineOpcao("Consumo (Base ICMS Com IPI)",
                      Texto(Valor("select CON_REV from AFVC0901 where COD_OP = ?", {q.FieldByName("OPERACAO").AsString()})) ==
                          "C");
    }
    f.DefineValor("Valor Total", total);
    TCalculoCusto& calculo = f.Calculo();
    {
        Percurso p(it);
        for (it.First(); !it.Eof(); it.Next()) {
            const QString produto = it.FieldByName("CODIGO").AsString().toUpper();
            const double margem = NumeroOrc(Valor("select MARGEM_LUCRO from ACEC1101 where CODIGO = ?", {produto}));
            const double cmv = NumeroOrc(Valor("select PRCMV from ACEC1101 where CODIGO = ?", {produto}));
            const int cod = it.FieldByName("COD").AsInteger();
            const double ipi = it.FieldByName("IPI").AsFloat();
            // The arguments count by position. The discount is 0 when discounts are off, and the
            // cost and IPI are repeated further on only for the sale evaluation.
            calculo.InserirProdutoTabelaTemporariaCalculoCustos(
                produto, IbUserName, cod, it.FieldByName("QUANTIDADE").AsFloat(), cmv,
                descontos ? it.FieldByName("DESCONTO").AsFloat() : 0, ipi, 0, it.FieldByName("ICMS").AsFloat(), margem, 0,
                0, {}, {}, it.FieldByName("VEITCFOP").AsString(), {}, {}, cod, it.FieldByName("VALOR").AsFloat(), 0,
                avaliacaoVenda ? cmv : 0, avaliacaoVenda ? ipi : 0, 0, 0, 0, it.FieldByName("LECODIGO").AsString(), 0, {},
                0, true);
        }
    }
    // Opened after the walk, so that it finds the rows just inserted. The block above has ended,
    // so grid and pointer are back to normal while the modal window is open.
    f.AbreTabelaPesquisa();
    f.ShowModal();
}
