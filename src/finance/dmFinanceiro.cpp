// The finance part of the data module: its datasets, their statements from the field tables, and the
// routines of this part that other subsystems find through their service tables.
#include "finance/dmFinanceiro.h"
#include "admin/uServicosEmpresa.h"
#include "finance/dmFinanceiroInterno.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "partners/dmParceiros.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <memory>

namespace {

// The key under which the part is both registered and looked up; two different spellings would
// make dmFinanceiro() return null.
const QString nomeParteFinanceiro = QStringLiteral("Financeiro");

// The text of argument i of a list; the number of argument i; the date-time of argument i.
QString T(const QVariantList& a, int i) { return i < a.size() ? a[i].toString() : QString(); }
// An index past the end gives 0, as does a text that is not a number, so a caller may pass a
// shorter list and leave the trailing fields neutral.
double D(const QVariantList& a, int i) { return i < a.size() ? a[i].toDouble() : 0.0; }
int I(const QVariantList& a, int i) { return i < a.size() ? a[i].toInt() : 0; }
// A missing argument gives an invalid date-time. A plain date becomes midnight of that day, while
// a date-time keeps its hour.
QDateTime H(const QVariantList& a, int i)
{
    if (i >= a.size())
        return {};
    const QVariant& v = a[i];
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

} // namespace

using namespace financeiro;

// ---------------------------------------------------------------- arguments from a list
ParcelaReceber ParcelaReceber::DaLista(const QVariantList& a)
{
    // The positions are the contract with whoever builds the list: texts at 0 to 11, the sequence
    // at 12, amounts at 13 to 20, dates at 21 to 23, then a mixed tail. A new field belongs at the
    // end, since one put in the middle would shift all that follow without any error. The paid
    // form below also depends on the first 24 positions.
    ParcelaReceber p;
    p.cliente = T(a, 0);
    p.documento = T(a, 1);
    p.serie = T(a, 2);
    p.filial = T(a, 3);
    p.tipoDocumento = T(a, 4);
    p.situacao = T(a, 5);
    p.vendedor = T(a, 6);
    p.historico = T(a, 7);
    p.portadorBanco = T(a, 8);
    p.pedido = T(a, 9);
    p.banco = T(a, 10);
    p.observacao = T(a, 11);
    p.sequencia = I(a, 12);
    p.valorDocumento = D(a, 13);
    p.valorPago = D(a, 14);
    p.desconto = D(a, 15);
    p.devolucao = D(a, 16);
    p.juros = D(a, 17);
    p.bonificacao = D(a, 18);
    p.representante = D(a, 19);
    p.outros = D(a, 20);
    p.emissao = H(a, 21);
    p.vencimento = H(a, 22);
    // Only the day is kept; a time in the argument is dropped.
    p.data10 = H(a, 23).date();
    p.pag10 = D(a, 24);
    p.operacao = T(a, 25);
    p.operador = T(a, 26);
    p.caixa = T(a, 27);
    p.ordemServico = I(a, 28);
    p.obs10 = T(a, 29);
    p.origem = T(a, 30);
    p.documentoOriginal = T(a, 31);
    p.tipoPagamento = I(a, 32);
    p.contaDebito = I(a, 33);
    p.contaCredito = I(a, 34);
    p.tabelaVencimento = T(a, 35);
    p.observacaoTef = T(a, 36);
    p.agCodigo = I(a, 37);
    return p;
}

// The list of a paid instalment matches the open one up to position 23, then has the payment date
// at 24, which moves the next fields up by one: pag10 is at 24 in the open list and at 25 here.
ParcelaReceberPaga ParcelaReceberPaga::DaLista(const QVariantList& a)
{
    ParcelaReceberPaga r;
    // Cut to 24 entries so that the payment date is not read as pag10. The tail fields come out of
    // this call empty or zero and are filled below from their shifted positions.
    r.p = ParcelaReceber::DaLista(a.mid(0, 24));
    r.dataPagamento = H(a, 24);
    r.p.pag10 = D(a, 25);
    r.p.operacao = T(a, 26);
    r.p.operador = T(a, 27);
    r.p.caixa = T(a, 28);
    r.p.ordemServico = I(a, 29);
    r.p.obs10 = T(a, 30);
    r.p.origem = T(a, 31);
    r.p.documentoOriginal = T(a, 32);
    r.p.tipoPagamento = I(a, 33);
    // Follows tipoPagamento directly: this list has no place for contaDebito, contaCredito,
    // tabelaVencimento and agCodigo, which stay zero or empty.
    r.p.observacaoTef = T(a, 34);
    return r;
}

// Payables have an order of their own, so a receivable's list cannot be passed here: position 2 is
// the branch, where a receivable has the series, and the series comes last, at 20.
ParcelaPagar ParcelaPagar::DaLista(const QVariantList& a)
{
    ParcelaPagar p;
    p.fornecedor = T(a, 0);
    p.documento = T(a, 1);
    p.filial = T(a, 2);
    p.tipoDocumento = T(a, 3);
    p.situacao = T(a, 4);
    p.codigoHistorico = T(a, 5);
    // Holds its place in the list; taking the position out would move every later argument by one.
    // The same goes for positions 18 and 19.
    p.naoUsado7 = T(a, 6);
    p.documentoOriginal = T(a, 7);
    p.banco = T(a, 8);
    p.observacao = T(a, 9);
    p.sequencia = I(a, 10);
    p.valorDocumento = D(a, 11);
    p.valorPago = D(a, 12);
    p.desconto = D(a, 13);
    p.devolucao = D(a, 14);
    p.juros = D(a, 15);
    p.emissao = H(a, 16);
    p.vencimento = H(a, 17);
    p.naoUsado19 = H(a, 18);
    p.naoUsado20 = D(a, 19);
    p.serie = T(a, 20);
    return p;
}

// ---------------------------------------------------------------- the part
TdmFinanceiro* dmFinanceiro() { return dmGlobal ? dmGlobal->ParteDe<TdmFinanceiro>(nomeParteFinanceiro) : nullptr; }

// For routines that cannot go on without the part, where dmFinanceiro() would just give null. The
// reference returned is valid only if RotinaNaoDisponivel does not come back, so that call has to
// leave by an exception.
TdmFinanceiro& ParteFinanceiro(const QString& rotina)
{
    TdmFinanceiro* f = dmFinanceiro();
    if (!f)
        RotinaNaoDisponivel(rotina);
    return *f;
}

// Only binds the datasets to the main module's connection and transaction; their setup waits for
// DataModuleCreate. As they all share IBTransaction1, a commit or rollback there covers pending
// work of every one of them.
TdmFinanceiro::TdmFinanceiro(TdmGlobal& dm)
    : quReceber(&dm.Database1, &dm.IBTransaction1, "quReceber"),
      quRecEnt(&dm.Database1, &dm.IBTransaction1, "quRecEnt"),
      quCXMov(&dm.Database1, &dm.IBTransaction1, "quCXMov"),
      quCXContas(&dm.Database1, &dm.IBTransaction1, "quCXContas"),
      quContaVal(&dm.Database1, &dm.IBTransaction1, "quContaVal"),
      quCheque(&dm.Database1, &dm.IBTransaction1, "quCheque"),
      quMoeda(&dm.Database1, &dm.IBTransaction1, "quMoeda"),
      quCCusto(&dm.Database1, &dm.IBTransaction1, "quCCusto"),
      quTipoPagamento(&dm.Database1, &dm.IBTransaction1, "quTipoPagamento"),
      quBandeira(&dm.Database1, &dm.IBTransaction1, "quBandeira"),
      quControleBandeira(&dm.Database1, &dm.IBTransaction1, "quControleBandeira"),
      quPagar(&dm.Database1, &dm.IBTransaction1, "quPagar"),
      quRecibo(&dm.Database1, &dm.IBTransaction1, "quRecibo"),
      quReciboIt(&dm.Database1, &dm.IBTransaction1, "quReciboIt"),
      quCXPrev(&dm.Database1, &dm.IBTransaction1, "quCXPrev"),
      quFixo(&dm.Database1, &dm.IBTransaction1, "quFixo"),
      quBanco(&dm.Database1, &dm.IBTransaction1, "quBanco"),
      QuOpBanco(&dm.Database1, &dm.IBTransaction1, "QuOpBanco"),
      quBancoRetorno(&dm.Database1, &dm.IBTransaction1, "quBancoRetorno"),
      quBancoTabVenc(&dm.Database1, &dm.IBTransaction1, "quBancoTabVenc"),
      dm_(dm)
{
}

// Drives both the registration in DataModuleCreate and the release in the destructor. A dataset
// member added to the class but not to this list would get neither its lists nor its registration.
std::vector<db::DataSet*> TdmFinanceiro::DataSets()
{
    return {&quReceber, &quRecEnt, &quCXMov, &quCXContas, &quContaVal, &quCheque, &quMoeda, &quCCusto, &quTipoPagamento,
            &quBandeira, &quControleBandeira, &quPagar, &quFixo, &quCXPrev, &quRecibo, &quReciboIt, &quBanco,
            &QuOpBanco, &quBancoRetorno, &quBancoTabVenc};
}

// The service tables outlive this object and hold lambdas that captured its address, so they are
// emptied before the datasets go away. Each service that PreencheServicos fills needs its line
// here, or a later call would run on a destroyed part.
TdmFinanceiro::~TdmFinanceiro()
{
    ServicosFinanceiro().InseriCXLancamentoCompleto = nullptr;
    ServicosFinanceiro().InserirCtbLancamento = nullptr;
    ServicosFinanceiro().InseriParcelaReceber = nullptr;
    ServicosPrincipal().CarregaParcelasReceber = nullptr;
    ServicosPesquisa().CarregaContaVal = nullptr;
    ServicoContaCaixaCliente() = nullptr;
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = nullptr;
    ServicosFinanceiro().DeletaContasReceberSaida = nullptr;
    ServicosFinanceiro().ContasPagar = nullptr;
    ServicosFinanceiro().ContasReceber = nullptr;
    ServicosFinanceiro().Bandeiras = nullptr;
    ServicoGeraCreditoCliente() = nullptr;
    EsvaziaServicosPagar();
    ServicosPesquisa().CarregaBancoFormasPagamento = nullptr;
    ServicosPesquisa().CarregaOpcoesBancariasEspecificas = nullptr;
    for (db::DataSet* ds : DataSets()) {
        // The name may by now belong to another dataset, or to none if the part was never set up;
        // only an entry that is this very object is removed.
        if (dm_.DataSetPorNome(ds->Name) == ds)
            dm_.RemoverDataSet(*ds);
        DataSetsPesquisa().Solta(*ds);
    }
}

// The order matters: datasets are built first, then registered and shown to the search tables,
// then given their rules. The services come last, so that no other subsystem can call into a part
// that is only half set up.
void TdmFinanceiro::DataModuleCreate(TdmGlobal& dm)
{
    CriaReceber();
    CriaCaixa();
    CriaContas();
    CriaCadastros();
    CriaPagar();
    CriaFixo();
    CriaCXPrev();
    CriaRecibo();
    CriaBancos();
    for (db::DataSet* ds : DataSets()) {
        LigaListas(*ds);
        dm.RegistrarDataSet(*ds);
    }
    // These are plain addresses of members, owned by this part; the destructor's Solta calls take
    // them back.
    TDataSetsPesquisa& p = DataSetsPesquisa();
    p.quReceber = &quReceber;
    p.quPagar = &quPagar;
    p.quContaVal = &quContaVal;
    p.quCXContas = &quCXContas;
    p.quCXPrev = &quCXPrev;
    p.quFixo = &quFixo;
    p.quBanco = &quBanco;
    p.quBancoTabVenc = &quBancoTabVenc;
    p.QuOpBanco = &QuOpBanco;
    LigaRegrasReceber();
    LigaRegrasPagar();
    CriaRegrasCaixa();
    PreencheServicos();
    PreencheServicosPagar();
}

// Keeps one query object per statement text for the life of the part. Asking again with the same
// text gives the same object, so a nested use would disturb the rows and parameters of the outer
// one. Values should go in as parameters: written into the text, each new value would add another
// entry to comandos_. The reference stays good as the map grows, because the map holds only the
// pointer.
db::Query& TdmFinanceiro::Comando(const QString& sql)
{
    std::unique_ptr<db::Query>& q = comandos_[sql];
    if (!q)
        q = std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quComandoFinanceiro");
    return *q;
}

void TdmFinanceiro::PreencheServicos()
{
    // the payables, receivables and card brands the document rules read
    ServicosFinanceiro().ContasPagar = [this]() -> db::DataSet& { return quPagar; };
    // The return type has to be written out: a deduced one would drop the reference and try to
    // return the dataset by value.
    ServicosFinanceiro().ContasReceber = [this]() -> db::DataSet& { return quReceber; };
    ServicosFinanceiro().Bandeiras = [this]() -> db::DataSet& { return quBandeira; };
    // the fiscal document's automatic cash and accounting entries
    ServicosFinanceiro().InseriCXLancamentoCompleto = [this](const LancamentoCaixa& c) {
        // Translates the fiscal side's record into this part's own. The two dates go to different
        // fields: the movement date becomes the entry's date, the launch date becomes
        // emissaoConta, both at midnight.
        LancamentoCompleto l;
        l.conta = c.conta;
        l.contaPartida = c.contaPartida;
        l.filial = c.filial;
        l.documento = c.documento;
        l.historico = c.historico;
        l.data = QDateTime(c.dataMovimento, QTime(0, 0));
        l.entrada = c.valorEntrada;
        l.saida = c.valorSaida;
        l.clfoCodigo = c.cliente;
        l.emissaoConta = QDateTime(c.dataLancamento, QTime(0, 0));
        const int r = InseriCXLancamentoCompleto(l);
        // Callers get a positive number or 0: a result of 57 passes through, while -1 or any other
        // negative becomes 0.
        return r > 0 ? r : 0;
    };
    ServicosFinanceiro().InserirCtbLancamento = [this](const LancamentoContabil& c) {
        LancamentoCtb l;
        // Account and company arrive as texts; one that is not a whole number becomes 0.
        l.conta = c.conta.toInt();
        l.empresa = c.empresa.toInt();
        l.debito = c.valorDebito;
        l.credito = c.valorCredito;
        l.data = c.data;
        l.documento = c.documento;
        l.historico = c.historico;
        l.tipo = c.tipo;
        l.movimentoTipo = c.movimentoTipo;
        l.contraSequencia = -123;
        const int r = InserirCtbLancamento(l);
        // Only -1 is turned into 0 here; any other result reaches the caller unchanged.
        return r == -1 ? 0 : r;
    };
    // the credit of a returned item (fiscal documents)
    ServicosFinanceiro().InseriParcelaReceber = [this](const QString& documento, const QString& cliente, int sequencia,
                                                       const QString& filial, const QString& situacao,
                                                       const QString& tipo, const QString& serie, double valor,
                                                       const QDate& emissao, const QDate& vencimento,
                                                       const QString& observacao, const QVariantMap& outras) {
        // Fields not named below keep the defaults of ParcelaReceber. The last argument carries
        // optional extras under their column names.
        ParcelaReceber p;
        p.documento = documento;
        p.cliente = cliente;
        p.sequencia = sequencia;
        p.filial = filial;
        p.situacao = situacao;
        p.tipoDocumento = tipo;
        p.serie = serie;
        p.valorDocumento = valor;
        p.emissao = QDateTime(emissao, QTime(0, 0));
        p.vencimento = QDateTime(vencimento, QTime(0, 0));
        p.observacao = observacao;
        // Tested first so that a missing key leaves the default date alone. The texts after it
        // need no test, since a missing key gives an empty one.
        if (outras.contains("DATA10"))
            p.data10 = outras.value("DATA10").toDate();
        p.origem = outras.value("CRORIGEM").toString();
        p.documentoOriginal = outras.value("CRDOCUMENTOORIGINAL").toString();
        p.obs10 = outras.value("OBS10").toString();
        return InseriParcelaReceber(p);
    };
    // the main window's toolbar and requests
    ServicosPrincipal().CarregaParcelasReceber = [this](const QString& cliente, const QString& documento,
                                                        const QString& condicao, const QString& pedido) {
        CarregaParcelasReceber(cliente, documento, condicao, pedido);
    };
    ServicosPesquisa().CarregaContaVal = [this](const QString& documento, const QString& emitente,
                                                const QString& filial, const QString& sequencia, const QString& tipo) {
        CarregaContaVal(documento, emitente, filial, sequencia, tipo);
    };
    // The accessor returns the service slot itself by reference, so this assignment fills it and
    // the destructor's nullptr empties it.
    ServicoContaCaixaCliente() = [this](const QString& codigo, const QString& nome, bool mostrar) {
        ClienteAbreContratoConta(codigo, nome, mostrar);
    };
    // the returns and the annulment of exit documents
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = [this](const QString& documento, const QString& serie,
                                                                   const QString& filial, double valor,
                                                                   const QString& observacao) {
        return DevolucaoNotaFiscalContasReceber(documento, serie, filial, valor, observacao);
    };
    ServicosFinanceiro().DeletaContasReceberSaida = [this](const QString& documento, const QString& serie,
                                                           const QString& cliente, const QString& operacao,
                                                           const QString& filial, double total) {
        DeletaContasReceberSaida(documento, serie, cliente, operacao, filial, total);
    };
    // the customer window's "Gerar Crédito para o Cliente"
    ServicoGeraCreditoCliente() = [this](const QString& cliente) { GeraCreditoCliente(cliente); };
}

namespace {
// The object's constructor runs during static initialisation and leaves a factory behind, so the
// part is made later, for the TdmGlobal handed to it. It must stay below nomeParteFinanceiro in
// this unit, because globals of one unit are initialised in the order they are written.
struct RegistroParteFinanceiro {
    RegistroParteFinanceiro()
    {
        RegistrarParteDataModule(nomeParteFinanceiro, [](TdmGlobal& dm) { return std::make_unique<TdmFinanceiro>(dm); });
    }
} registroParteFinanceiro;
} // namespace

// ---------------------------------------------------------------- offered to the sibling packages
void InseriParcelaReceberPaga(const ParcelaReceberPaga& p)
{
    // Without the finance part nothing is inserted and the caller is not told, unlike the routines
    // that go through ParteFinanceiro.
    if (TdmFinanceiro* f = dmFinanceiro())
        f->InseriParcelaReceberPaga(p);
}

// Without the part the result is a default SaldoPeriodo, which a caller cannot tell from a real
// balance with the same values.
SaldoPeriodo RetornaSaldoPeriodo(const QString& conta, const QDate& data, const QString& filial)
{
    TdmFinanceiro* f = dmFinanceiro();
    return f ? f->RetornaSaldoPeriodo(conta, data, filial) : SaldoPeriodo{};
}

void InsereACXC90HS(const QString& conta, const QString& filial, const QString& historicoConciliacao,
                    const QString& historicoFluxo, const QString& banco, const QString& contaDestino)
{
    // Passed over silently when the part does not exist, so a caller that depends on the row must
    // check dmFinanceiro() first.
    if (TdmFinanceiro* f = dmFinanceiro())
        f->InsereACXC90HS(conta, filial, historicoConciliacao, historicoFluxo, banco, contaDestino);
}
