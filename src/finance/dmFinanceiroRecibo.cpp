// Receipts: the numbered receipt and its item lines, the company's role as payer or receiver, the item
// commission, the receipts issued from a receivable, a customer credit, a payable or a cash output, and the
// import of contract and sales-order items.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QWidget>

using namespace financeiro;

namespace {

// The company's (or a partner's) columns as they fill a side of the receipt, in the receipt's column order.
const QStringList ladoPagador{"RBPAGNOME", "RBPAGCIDADE", "RBPAGENDEPAGO", "RBPAGCNPJ",
                              "RBPAGTELEFONE", "RBPAGIE", "RBPAGIM", "RBPAGCEP"};
// Both lists follow the column order of the select in DadosEmpresaRecibo, because Preenche pairs
// names and values by position. Changing the order in one place would put, say, a city in the
// address column.
const QStringList ladoRecebedor{"RBRECNOME", "RBRECCIDADE", "RBRECENDERECO", "RBRECCNPJ",
                                "RBRECTELEFONE", "RBRECIE", "RBRECIM", "RBRECCEP"};

// The extra lines of an imported sales order: order column, item code, description, sign in the total.
struct LinhaExtra {
    const char* coluna;
    // Written to PRCODIGO like a product code, so the product lookup runs on it too.
    const char* codigo;
    const char* descricao;
    double sinalValor;   // the line's value: column × sign
    double sinalTotal;   // what the line does to the total
};
// Each row belongs to the column at the same position in the header select of
// ReciboImportarItensPedidoVenda, so both must keep the same order. A discount of 30 gives a line
// of -30 and takes 30 from the total.
const LinhaExtra linhasExtras[] = {
    {"AUX1", "FRETE", "FRETE", 1, 1},
    {"DESCONTO_GERAL", "DESCONTO", "DESCONTO GERAL", -1, -1},
    {"VALOR_IPI", "IPI", "VALOR IPI", 1, -1},
};

// Pairs columns and values by position and stops at the shorter list, so an empty result from a
// lookup changes nothing. A null value leaves the field as it was and does not blank it.
void Preenche(db::DataSet& ds, const QStringList& colunas, const QVariantList& valores)
{
    for (int i = 0; i < colunas.size() && i < valores.size(); ++i)
        if (!valores[i].isNull())
            ds.FieldByName(colunas[i]).SetAsString(valores[i].toString());
}

} // namespace

// ---------------------------------------------------------------- the datasets
void TdmFinanceiro::CriaRecibo()
{
    // The initial condition on a null key brings no receipts: the dataset can be opened just to
    // append. CarregaRecibo replaces this SQL when existing receipts are wanted.
    MontaDataSet(dm_, quRecibo, usRecibo,
                 {{"Select  Rec.* from augc40rb Rec", "where rbCodigo is null"}, CamposRecibo(), "AUGC40RB", {"RBCODIGO"}});
    // The outer join keeps item lines whose code is not a registered product, such as the freight
    // and discount lines of an imported order.
    MontaDataSet(dm_, quReciboIt, usReciboIt,
                 {{"select it.*, pr.PRCODIGOFORNECEDOR, pr.PRDESCRICAOCOMERCIAL from AUGC40RBIT it left outer join "
                   "ACEC1101 pr on pr.CODIGO = it.PRCODIGO",
                   "where it.rbCodigo = :rbCodigo"},
                  CamposReciboIt(), "AUGC40RBIT", {"RBCODIGO", "RBITSEQUENCIA"}});
    quRecibo.OnNewRecord = [this](db::DataSet& ds) { quReciboNewRecord(ds); };
    // The item lines follow the receipt under the cursor, so moving between receipts reloads them.
    quRecibo.AfterScroll = [this](db::DataSet& ds) { CarregaReciboItem(ds.FieldByName("RBCODIGO").AsInteger()); };
    // The item lines go before their receipt, so none is left pointing to a number that no longer
    // exists.
    quRecibo.BeforeDelete = [this](db::DataSet& ds) {
        dm_.DeletaRegistrosCommit("AUGC40RBIT", "where RBCODIGO = " + QString::number(ds.FieldByName("RBCODIGO").AsInteger()));
    };
    quRecibo.AfterPost = [this](db::DataSet&) { ConfirmaRetendo(dm_); };
    quRecibo.AfterDelete = [this](db::DataSet&) { ConfirmaRetendo(dm_); };
    quRecibo.FieldByName("RBLOCAL").OnChange = [this](db::Field& f) { quReciboRBLOCALChange(f); };
    quReciboIt.OnNewRecord = [this](db::DataSet& ds) { quReciboItNewRecord(ds); };
    quReciboIt.AfterPost = [this](db::DataSet& ds) { quReciboItAfterPost(ds); };
    quReciboIt.FieldByName("PRCODIGO").OnChange = [this](db::Field& f) { quReciboItPRCODIGOChange(f); };
    // Value and percentage share one handler, so the commission is right whichever is typed last:
    // 5% on 200 gives 10. With a percentage of 0 the commission is not touched and an amount typed
    // by hand stays.
    for (const char* c : {"RBITVALOR", "RBITPERCENTUAL"})
        quReciboIt.FieldByName(c).OnChange = [](db::Field& f) {
            db::DataSet& ds = f.Owner();
            const double taxa = ds.FieldByName("RBITPERCENTUAL").AsFloat();
            if (taxa > 0)
                ds.FieldByName("RBITCOMISSAO").SetAsFloat(taxa / 100 * ds.FieldByName("RBITVALOR").AsFloat());
        };
}

void TdmFinanceiro::CarregaRecibo(int numero)
{
    TraceScope t("[TdmGlobal.CarregaRecibo]");
    quRecibo.Close();
    QStringList sql{"Select  RB.* from augc40rb RB"};
    // A number of 0 or less leaves out the condition and loads every receipt.
    if (numero > 0)
        sql << "where RB.rbCodigo = " + QString::number(numero);
    quRecibo.SQL = sql;
    quRecibo.Open();
}

// Runs on each scroll of the receipts, so a failure is logged and not raised: the user can go on
// moving through the receipts even when the items cannot be read. An abort is dropped without a
// log entry.
void TdmFinanceiro::CarregaReciboItem(int numero)
{
    try {
        quReciboIt.Close();
        quReciboIt.ParamByName("rbCodigo").SetValue(numero);
        quReciboIt.Open();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        Log("[TdmGlobal.CarregaReciboItem]", e.what());
    }
}

// ---------------------------------------------------------------- receipt rules
QVariantList TdmFinanceiro::DadosEmpresaRecibo(const QString& filial)
{
    // The columns come in the order of ladoPagador and ladoRecebedor. An unknown branch gives an
    // empty list, which Preenche takes as nothing to fill.
    QVariantList v = Linha(dm_, "select NOME, CIDADE, ENDERECO, CICCGC, FONE, INSC_EST, INSC_MUN, CEP from EA where CODIGO = :F",
                           {filial});
    if (!v.isEmpty())
        v[0] = v[0].toString().trimmed();
    return v;
}

// Fills a new receipt with its number, the company's side, date and branch. The dataset's Tag
// carries the company's role: 1 for payer, 2 for receiver. NovoRecibo sets it for receipts issued
// by code; with any other value the user is asked.
void TdmFinanceiro::quReciboNewRecord(db::DataSet& ds)
{
    ds.FieldByName("RBVALOR").SetAsFloat(0);
    // The next number is the highest one plus 1. On an empty table the maximum is null, which
    // converts to 0, so the first receipt is 1.
    ds.FieldByName("RBCODIGO").SetAsInteger(Valor(dm_, "select max(RBCODIGO) from AUGC40RB").toInt() + 1);
    if (ds.Tag != 1 && ds.Tag != 2)
        ds.Tag = MostraPergunta("A empresa será Pagador ou Recebedor?", {"Pagador", "Recebedor"}) == "Pagador" ? 1 : 2;
    Preenche(ds, ds.Tag == 1 ? ladoPagador : ladoRecebedor, DadosEmpresaRecibo(dm_.FilialAtual()));
    ds.FieldByName("RBDATAEMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    ds.FieldByName("RBLOCAL").SetAsString(dm_.FilialAtual());
    // The role holds for one receipt only; clearing it makes the next manual insert ask again.
    ds.Tag = 0;
}

// Changing the branch brings in that branch's data. The role is asked for here because the Tag
// does not outlast the new record and the receipt has no column read for it.
void TdmFinanceiro::quReciboRBLOCALChange(db::Field& f)
{
    const QVariantList empresa = DadosEmpresaRecibo(f.AsString());
    const bool pagador = MostraPergunta("A empresa será Pagador ou Recebedor?", {"Pagador", "Recebedor"}) == "Pagador";
    Preenche(f.Owner(), pagador ? ladoPagador : ladoRecebedor, empresa);
}

void TdmFinanceiro::quReciboItNewRecord(db::DataSet& ds)
{
    // Runs before the key columns are set, so the values given below are the ones that remain.
    TdmGlobal::ZerarFloatField(ds);
    const int recibo = quRecibo.FieldByName("RBCODIGO").AsInteger();
    ds.FieldByName("RBCODIGO").SetAsInteger(recibo);
    ds.FieldByName("RBITSEQUENCIA")
        .SetAsInteger(Valor(dm_, "select max(RBITSEQUENCIA) from AUGC40RBIT where RBCODIGO = :R", {recibo}).toInt() + 1);
}

void TdmFinanceiro::quReciboItPRCODIGOChange(db::Field& f)
{
    if (!Preenchido(f.AsString()))
        return;
    db::DataSet& ds = f.Owner();
    const QVariantList p =
        Linha(dm_, "select DESCRICAO, PRCODIGOFORNECEDOR, PRDESCRICAOCOMERCIAL from ACEC1101 where CODIGO = :C",
              {f.AsString()});
    // An unknown code leaves the line as it is. This is what lets codes such as FRETE be used with
    // a description of their own.
    if (p.isEmpty())
        return;
    ds.FieldByName("RBITDESCRICAO").SetAsString(p.value(0).toString());
    // These two columns come from the product table through the join, not from the item table, so
    // they are filled here for the line to show them before the items are read again.
    PoeJuntada(ds, "PRCODIGOFORNECEDOR", p.value(1));
    PoeJuntada(ds, "PRDESCRICAOCOMERCIAL", p.value(2));
}

// After each item the receipt's value becomes the sum of the commissions, read from the table so
// that the line just posted counts. The receipt is left in edit, not posted. Imports want another
// total, so they write theirs after the last item.
void TdmFinanceiro::quReciboItAfterPost(db::DataSet& ds)
{
    if (quRecibo.State() == db::DataSetState::dsBrowse)
        quRecibo.Edit();
    quRecibo.FieldByName("RBVALOR").SetAsFloat(
        Valor(dm_, "select coalesce(sum(RBITCOMISSAO), 0) from AUGC40RBIT where RBCODIGO = :R",
              {ds.FieldByName("RBCODIGO").AsInteger()})
            .toDouble());
    ConfirmaRetendo(dm_);
}

// ---------------------------------------------------------------- issuing
void TdmFinanceiro::NovoRecibo(int papel)
{
    // The role must be in the Tag before Append, since the new-record handler reads it and would
    // otherwise stop to ask the user.
    quRecibo.Tag = papel;
    if (!quRecibo.Active())
        quRecibo.Open();
    quRecibo.Append();
}

void TdmFinanceiro::AbreJanelaRecibo()
{
    // The window in use is minimised first, so the receipt window opened from the main menu is not
    // left behind it.
    if (QWidget* w = QApplication::activeWindow())
        w->showMinimized();
    ExecutarItemPrincipal("miPrincOutroRecibo");
}

int TdmFinanceiro::EmitirReciboContaReceberCredito(const QString& credito, const QString& cliente, const QString& filial,
                                                   double sequencia, double valor)
{
    TraceScope t("[TdmGlobal.EmitirReciboContaReceberCredito]");
    // The company pays back the credit, so it fills the payer side and the customer goes into the
    // receiver columns.
    NovoRecibo(1);
    quRecibo.FieldByName("RBVALOR").SetAsFloat(valor);
    // One column fewer than ladoRecebedor: the customer select brings no value for RBRECIM, so
    // that name is left out to keep the pairs aligned.
    Preenche(quRecibo, {"RBRECNOME", "RBRECCIDADE", "RBRECENDERECO", "RBRECCNPJ", "RBRECTELEFONE", "RBRECIE", "RBRECCEP"},
             Linha(dm_, "select NOME, CIDADE, ENDERECO, CGC_CNPJ, TELEFONE1, CLIE, CEP from AUGC0301 where CODIGO_CLIENTE = :C",
                   {cliente}));
    quRecibo.FieldByName("RBTEXTO").SetAsString("Referente ao Crédito Nº " + credito);
    quRecibo.Post();
    // The number is read while the posted receipt is still current; the link to the title, the
    // close and the return value depend on it.
    const int numero = quRecibo.FieldByName("RBCODIGO").AsInteger();
    // the credit title by its document and the sequence the caller gives (its number is never the sequence)
    Executa(dm_,
            "update ACRC5001 set RBCODIGO = :R where NUMERO_DOCUMENTO = :D and SEQUENCIA = :S and CODIGO_CLIENTE = :C "
            "and CODIGO_FILIAL = :F",
            {numero, credito, sequencia, cliente, filial});
    ConfirmaRetendo(dm_);
    // No receipt window is opened here. The dataset is closed and the caller gets the number.
    quRecibo.Close();
    return numero;
}

void TdmFinanceiro::EmitirReciboContaReceberCorrente(const QString& documento)
{
    TraceScope t("[TdmGlobal.EmitirReciboContaReceberCorrente]");
    auto r = [this](const char* c) -> db::Field& { return quReceber.FieldByName(c); };
    // The company receives this time, so the customer's data goes into the payer columns.
    NovoRecibo(2);
    // The receipt is for the net amount: 1000 less a discount of 50 and a return of 100, plus
    // interest of 20, gives 870.
    quRecibo.FieldByName("RBVALOR").SetAsFloat(r("VALOR_DOCUMENTO").AsFloat() - r("VALOR_DESCONTO").AsFloat() -
                                               r("VALOR_DEVOLUCAO").AsFloat() + r("VALOR_JUROS").AsFloat());
    const QString cliente = r("CODIGO_CLIENTE").AsString();
    quRecibo.FieldByName("RBPAGNOME").SetAsString(
        Valor(dm_, "select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {cliente}).toString());
    Preenche(quRecibo, {"RBPAGCIDADE", "RBPAGENDEPAGO", "RBPAGCNPJ", "RBPAGTELEFONE", "RBPAGIE", "RBPAGCEP"},
             Linha(dm_, "select CIDADE, ENDERECO, CGC_CNPJ, TELEFONE1, CLIE, CEP from AUGC0301 where CODIGO_CLIENTE = :C",
                   {cliente}));
    quRecibo.FieldByName("RBTEXTO").SetAsString("Referente à Conta Nº " + documento);
    quRecibo.FieldByName("RBDATAVENCIMENTO").SetValue(r("DATA_VENCIMENTO").Value());
    quRecibo.Post();
    const int numero = quRecibo.FieldByName("RBCODIGO").AsInteger();
    // The receipt is posted first, so the title gets the number of a receipt that exists.
    quReceber.Edit();
    r("RBCODIGO").SetAsInteger(numero);
    quReceber.Post();
    const int contrato = r("AOCODIGO").AsInteger();
    // The tests run from cheapest to most intrusive: the user is asked only when the title has a
    // contract code and that contract is found. The import replaces the receipt's value with the
    // total of the contract's items.
    if (contrato >= 1 && Valor(dm_, "select count(*) from AATC05AC where ACCODIGO = :A", {contrato}).toInt() > 0 &&
        MostraPergunta("Deseja importar itens do contrato desse contas a receber?", {"Sim", "Não"}) == "Sim")
        ReciboImportarItensContrato(numero, contrato);
    AbreJanelaRecibo();
}

void TdmFinanceiro::EmitirReciboContaPagarCorrente(const QString& documento)
{
    TraceScope t("[TdmGlobal.EmitirReciboContaPagarCorrente]");
    auto p = [this](const char* c) -> db::Field& { return quPagar.FieldByName(c); };
    // The payable mirrors the receivable: the company is the payer and the supplier fills the
    // receiver columns. The supplier's name comes from the loaded payable, the rest from the
    // supplier's record.
    NovoRecibo(1);
    quRecibo.FieldByName("RBVALOR").SetAsFloat(p("VALOR_DCTO").AsFloat() - p("VALOR_DESCONTO").AsFloat() -
                                               p("VALOR_DEVOLUCAO").AsFloat() + p("VALOR_JURO").AsFloat());
    quRecibo.FieldByName("RBRECNOME").SetAsString(p("NomeFornecedor").AsString());
    Preenche(quRecibo, {"RBRECCIDADE", "RBRECENDERECO", "RBRECCNPJ", "RBRECTELEFONE", "RBRECIE", "RBRECCEP"},
             Linha(dm_, "select FCIDADE, FENDERECO, FCNPJ_CIC, FFONE1, FIE, FCEP from AUGC0501 where FCOD = :C",
                   {p("CODIGO_FORNECEDOR").AsString()}));
    quRecibo.FieldByName("RBTEXTO").SetAsString("Referente à Conta Nº " + documento);
    quRecibo.FieldByName("RBDATAVENCIMENTO").SetValue(p("DATA_VCTO").Value());
    quRecibo.Post();
    // Needs quPagar still on the payable the receipt was made for, because the number is written
    // to its current row.
    quPagar.Edit();
    p("RBCODIGO").SetAsInteger(quRecibo.FieldByName("RBCODIGO").AsInteger());
    quPagar.Post();
    AbreJanelaRecibo();
}

// The movement number is not used: the receipt takes its value and supplier from the arguments,
// and nothing is written back to the cash movement.
void TdmFinanceiro::EmitirReciboCXMovSaidaCorrente(const QString&, const QString& fornecedor, double valor)
{
    TraceScope t("[TdmGlobal.EmitirReciboCXMovSaidaCorrente]");
    NovoRecibo(1);
    Preenche(quRecibo,
             {"RBRECNOME", "RBRECCIDADE", "RBRECENDERECO", "RBRECCNPJ", "RBRECTELEFONE", "RBRECIE", "RBRECCEP"},
             Linha(dm_, "select FNOME, FCIDADE, FENDERECO, FCNPJ_CIC, FFONE1, FIE, FCEP from AUGC0501 where FCOD = :C",
                   {fornecedor}));
    quRecibo.FieldByName("RBTEXTO").SetAsString("Pagamento");
    quRecibo.FieldByName("RBDATAVENCIMENTO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    quRecibo.FieldByName("RBVALOR").SetAsFloat(valor);
    quRecibo.Post();
    AbreJanelaRecibo();
}

void TdmFinanceiro::EmitirReciboCXMovOCCorrente(const QString& movimento, const QString& fornecedor, double valor)
{
    EmitirReciboCXMovSaidaCorrente(movimento, fornecedor, valor);
}

// ---------------------------------------------------------------- imported items
void TdmFinanceiro::AcrescentaItemRecibo(const QString& produto, double quantidade, double valor,
                                         const QString& descricao)
{
    quReciboIt.Append();
    // The product code goes first because its change handler fills in the description. A
    // description given by the caller is set afterwards and so prevails.
    quReciboIt.FieldByName("PRCODIGO").SetAsString(produto);
    if (!descricao.isEmpty())
        quReciboIt.FieldByName("RBITDESCRICAO").SetAsString(descricao);
    quReciboIt.FieldByName("RBITQUANTIDADE").SetAsFloat(quantidade);
    quReciboIt.FieldByName("RBITVALOR").SetAsFloat(valor);
    quReciboIt.Post();
}

// Must run after the last imported item, since each item's post puts the sum of commissions into
// RBVALOR. The receipt is loaded again only if another one is current, and an edit left open by
// the item posts is reused. The post confirms the transaction.
void TdmFinanceiro::GravaValorRecibo(int numero, double total)
{
    if (!quRecibo.Active() || quRecibo.FieldByName("RBCODIGO").AsInteger() != numero)
        CarregaRecibo(numero);
    if (quRecibo.State() == db::DataSetState::dsBrowse)
        quRecibo.Edit();
    quRecibo.FieldByName("RBVALOR").SetAsFloat(total);
    quRecibo.Post();
}

void TdmFinanceiro::ReciboImportarItensContrato(int numero, int contrato)
{
    TraceScope t("[TdmGlobal.ReciboImportarItensContrato]");
    Ampulheta ampulheta;
    // Both datasets are placed on the receipt first, because a new item takes its receipt number
    // from the current row of quRecibo.
    CarregaRecibo(numero);
    CarregaReciboItem(numero);
    double total = 0;
    for (const QVariantList& it :
         Todas(dm_, "Select it.prCodigo, ACITQUANTIDADE, ACITVALOR from AATC05ACIT it where it.acCodigo = :A", {contrato})) {
        AcrescentaItemRecibo(it.value(0).toString(), it.value(1).toDouble(), it.value(2).toDouble());
        // The line stores the unit value while the total counts the quantity: 3 at 10 and 2 at
        // 15.50 add up to 30 + 31 = 61.
        total += it.value(1).toDouble() * it.value(2).toDouble();
    }
    GravaValorRecibo(numero, total);
}

void TdmFinanceiro::ReciboImportarItensPedidoVenda(int numero, const QString& pedido, const QString& entrega)
{
    TraceScope t("[TdmGlobal.ReciboImportarItensPedidoVenda]");
    Ampulheta ampulheta;
    CarregaRecibo(numero);
    CarregaReciboItem(numero);
    double total = 0;
    // Only the lines of the given delivery document are imported, so an order delivered in parts
    // can have a receipt for each part.
    for (const QVariantList& it :
         Todas(dm_,
               "Select it.codigo, quantidade, valor, TOTAL_UNIT from avec85it it where it.numero_pedido = :P and "
               "it.VEITENTREGADOCUMENTO = :E",
               {pedido, entrega})) {
        AcrescentaItemRecibo(it.value(0).toString(), it.value(1).toDouble(), it.value(3).toDouble());
        // TOTAL_UNIT is added as it stands, without multiplying by the quantity as the contract
        // import does.
        total += it.value(3).toDouble();
    }
    const QVariantList cabecalho =
        Linha(dm_, "select AUX1, DESCONTO_GERAL, VALOR_IPI from AVEC8501 where NUMERO_PEDIDO = :P", {pedido});
    // Freight, discount and IPI come from the order header and become lines with quantity 1. Items
    // of 200 with freight of 20 and a discount of 30 add lines of 20 and -30 and bring the total
    // to 190.
    for (int i = 0; i < int(std::size(linhasExtras)); ++i) {
        const LinhaExtra& l = linhasExtras[i];
        const double v = cabecalho.value(i).toDouble();
        // Zero and negative amounts give no line. An order without a header row gives 0 for each
        // column and so adds nothing either.
        if (!(v > 0))
            continue;
        AcrescentaItemRecibo(l.codigo, 1, l.sinalValor * v, l.descricao);
        total += l.sinalTotal * v;
    }
    GravaValorRecibo(numero, total);
}
