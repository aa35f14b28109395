// The payable routines other subsystems reach through their service tables.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uJanelasModulo.h"
#include "partners/uFornecedorComissao.h"
#include "search/uServicosPesquisa.h"
#include "admin/uServicosEmpresa.h"
#include "core/uExcecao.h"
#include "platform/db/Errors.h"
#include <QStringList>
#include <QVariantMap>
#include <exception>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

using namespace financeiro;

namespace {

// A valid day becomes its midnight; an invalid one becomes a null QDateTime instead of a made-up
// date.
QDateTime DiaOuNulo(const QDate& d) { return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime(); }

} // namespace

// Hands this module's routines to other subsystems as lambdas stored in shared service tables, so
// callers need not know the class. Each lambda captures this, so the entries are usable only while
// the module lives and EsvaziaServicosPagar must run before it is destroyed. An entry added here
// needs its counterpart there.
void TdmFinanceiro::PreencheServicosPagar()
{
    // the cash settlement's payable: the columns it names, bound, no rule and no commit (its unit commits)
    RotinasPagar().InseriParcelaPagar = [this](const QVariantMap& colunas) {
        TraceScope t("[TdmGlobal.InseriParcelaPagar]");
        QStringList nomes, marcas;
        QVariantList valores;
        // Names, markers and values grow in the same pass, so they stay aligned. NUMERO_DOCUMENTO
        // and VALOR_DCTO give "(NUMERO_DOCUMENTO, VALOR_DCTO)" and "(:NUMERO_DOCUMENTO,
        // :VALOR_DCTO)". The keys become part of the statement and only the values are bound, so
        // each key must be a real column of ACPC6001.
        for (auto i = colunas.cbegin(); i != colunas.cend(); ++i) {
            nomes << i.key();
            marcas << ":" + i.key();
            valores << i.value();
        }
        // This query belongs to the data module and is not local, so it is closed after success
        // and after a database error alike.
        db::Query& q = dm_.quExec;
        try {
            Prepara(q, "insert into ACPC6001 (" + nomes.join(", ") + ")\nvalues (" + marcas.join(", ") + ")", valores);
            q.ExecSQL();
            q.Close();
            return true;
        } catch (const db::EAbort&) {
            // Caught ahead of the general handler so that an abort travels on to the caller
            // instead of being reported as a database error.
            throw;
        } catch (const std::exception& e) {
            q.Close();
            TratarExcecaoBanco("TdmGlobal.InseriParcelaPagar", e);
            // Names the failed parcel as number and sequence, for instance 55\1. The false that
            // follows leaves it to the caller to decide what becomes of its unit.
            dm_.MostraAviso("Não foi possível inserir o documento " + colunas.value("NUMERO_DOCUMENTO").toString() +
                            "\\" + colunas.value("SEQUENCIA_DOCUMENTO").toString());
            return false;
        }
    };
    // Passes its arguments on in the same order and returns the method's result. Several
    // neighbours are strings, so a swapped pair would still compile.
    RotinasPagar().GerarCXPrevisaoLancamento =
        [this](const QString& documento, const QString& emitente, const QString& sequencia, const QString& tipo,
               const QString& filial, const QString& conta, const QDateTime& data, const QDateTime& emissao,
               const QString& condicao, double lancado, double totalConta) {
            return GerarCXPrevisaoLancamento(documento, emitente, sequencia, tipo, filial, conta, data, emissao,
                                             condicao, lancado, totalConta);
        };
    ServicosFinanceiro().CarregaParcelasPagar = [this](const QString& fornecedor, const QString& documento,
                                                       const QString& condicao, const QString& serie) {
        CarregaParcelasPagar(fornecedor, documento, condicao, serie);
    };
    ServicosFinanceiro().GerarEntradaCPagar = [this] { GerarEntradaCPagar(); };
    // The answer is taken by reference all the way through, so what the user chose reaches the
    // caller and can be handed in again on the next call.
    ServicosFinanceiro().VerificaPrevisaoPagarOC = [this](int ordem, const QString& fornecedor, QString& resposta) {
        VerificaPrevisaoPagarOC(ordem, fornecedor, resposta);
    };
    // the returned items of the current entry document
    ServicosFinanceiro().CPVerificarValorOperacaoPorItem = [this] {
        db::DataSet* mov = dm_.DataSetPorNome("quMov");
        // Without an open entry document the returned value is zero. It is written 0.0 because
        // both returns of the lambda must have the same type, double, for its result to be
        // deduced.
        if (!mov || !mov->Active())
            return 0.0;
        auto campo = [mov](const char* c) { return mov->FieldByName(c).AsString(); };
        double devolvido = 0;
        // The method gives its result through the last argument, which starts at zero and is then
        // returned by value to the service's caller.
        CPVerificarValorOperacaoPorItem(0, campo("DOCUMENTO"), campo("SERIE_DOC"), campo("OPERACAO_DOC"),
                                        campo("COD_CLI"), campo("LOCAL_DOC"), devolvido);
        return devolvido;
    };
    // the commission tool's payables (kind "O", open)
    ServicosComissao().InseriParcelaPagar = [this](const ParcelaPagarComissao& c) {
        // Translates the commission's own record into the module's ParcelaPagar, so the commission
        // tool does not depend on that type.
        ParcelaPagar p;
        p.fornecedor = c.fornecedor;
        p.documento = c.numero;
        p.filial = c.filial;
        p.tipoDocumento = "O";
        p.situacao = " ";
        p.observacao = c.observacao;
        // The sequence arrives as text; one that is not a number becomes 0.
        p.sequencia = c.sequencia.toInt();
        p.valorDocumento = c.valor;
        p.emissao = DiaOuNulo(c.emissao);
        p.vencimento = DiaOuNulo(c.vencimento);
        // Inside the lambda this name is the class's own method, not the service entry of the same
        // name, so the call does not come back here.
        return InseriParcelaPagar(p);
    };
    // The split counterpart of the single parcel above: the payment terms come in tabela, so the
    // record's own due date and sequence are not used. The issue date serves both as document date
    // and as emission.
    ServicosComissao().DesdobraContasPagar = [this](const ParcelaPagarComissao& c, const QString& tabela) {
        ArgumentosDesdobraPagar a;
        a.filial = c.filial;
        a.documento = c.numero;
        a.fornecedor = c.fornecedor;
        a.tabela = tabela;
        a.tipoDocumento = "O";
        a.dataDocumento = DiaOuNulo(c.emissao);
        a.valor = c.valor;
        a.situacao = " ";
        a.observacao = c.observacao;
        a.emissao = DiaOuNulo(c.emissao);
        // An abort becomes false for the commission tool; any other exception passes through to
        // it.
        try {
            DesdobraContasPagar(a);
        } catch (const db::EAbort&) {
            return false;
        }
        return true;
    };
    // The automatic payables, started from the search screens; the variant below also receives the
    // grid by reference, so it works on the caller's own grid.
    ServicosPesquisa().GerarContaAutomatica = [this](const QString& periodo, const QString& tipo,
                                                     const QString& frequencia, const QString& inicial) {
        GerarContaAutomatica(periodo, tipo, frequencia, inicial);
    };
    ServicosPesquisa().GerarContaAutomaticaUnica = [this](const QString& periodo, const QString& tipo,
                                                          const QString& frequencia, const QString& inicial,
                                                          ui::DBGrid& grade) {
        GerarContaAutomaticaUnica(periodo, tipo, frequencia, inicial, grade);
    };
    // the forecasts
    RotinasPrevisaoRecibo().InserirCXPrevisao = [this](const QString& documento, const QString& emitente,
                                                       const QString& filial, const QString& tipo,
                                                       const QString& sequenciaPagar, const QString& contaPadrao,
                                                       const QString& operacao, double sequenciaReceber, double valor,
                                                       bool contaDaOperacao, const QString& serie, int contrato,
                                                       int movimento) {
        // The braced list is matched to the fields by position alone, so its thirteen values must
        // keep the order in which the receiving type declares them.
        InserirCXPrevisao({documento, emitente, filial, tipo, sequenciaPagar, contaPadrao, operacao, sequenciaReceber,
                           valor, contaDaOperacao, serie, contrato, movimento});
    };
    RotinasPrevisaoRecibo().AtualizaCXPrevCadastroConta =
        [this](const QString& documento, const QString& serie, const QString& emitente, const QString& filial,
               const QString& tipo, const QString& sequenciaPagar, const QString& operacao, double sequenciaReceber,
               double valor, db::DataSet& titulo) {
            // The fields are set by name here, and those not mentioned keep the type's defaults.
            // The title's dataset is passed by reference next to them.
            PrevisaoTitulo p;
            p.documento = documento;
            p.serie = serie;
            p.emitente = emitente;
            p.filial = filial;
            p.tipo = tipo;
            p.sequenciaPagar = sequenciaPagar;
            p.operacao = operacao;
            p.sequenciaReceber = sequenciaReceber;
            p.valor = valor;
            AtualizaCXPrevCadastroConta(p, titulo);
        };
    // The result goes back to the caller, who needs it to know the outcome of the check.
    RotinasPrevisaoRecibo().CXPrevValidaValorLancado = [this](bool abortar, bool fechar) {
        return CXPrevValidaValorLancado(abortar, fechar);
    };
    ServicosPesquisa().CarregaCXPrevisao = [this](const QString& documento, const QString& emitente,
                                                  const QString& sequencia, const QString& tipo, const QString& filial,
                                                  const QString& contrato, const QString& conta,
                                                  const QString& condicao) {
        CarregaCXPrevisao(documento, emitente, sequencia, tipo, filial, contrato, conta, condicao);
    };
    ServicosEmpresa().EspecificarCXPrevisaoPorOrigem = [this] { EspecificarCXPrevisaoPorOrigem(); };
    // the receipts
    RotinasPrevisaoRecibo().EmitirReciboContaReceberCorrente = [this](const QString& documento, double, bool) {
        // Only the document is used; the unnamed number and flag are accepted to fit the entry's
        // signature and then dropped.
        EmitirReciboContaReceberCorrente(documento);
    };
    RotinasPrevisaoRecibo().EmitirReciboContaReceberCredito = [this](const QString& documento, const QString& cliente,
                                                                     const QString& filial, double sequencia,
                                                                     double valor) {
        return EmitirReciboContaReceberCredito(documento, cliente, filial, sequencia, valor);
    };
    RotinasPrevisaoRecibo().CarregaRecibo = [this](int numero) { CarregaRecibo(numero); };
    RotinasPrevisaoRecibo().VerificaEnvioSMSExclusao = [this](const QString& texto, const QString& tabela) {
        VerificaEnvioSMSExclusao(texto, tabela);
    };
}

// Undoes PreencheServicosPagar entry by entry, so that no table keeps a lambda pointing at a
// destroyed module. The entries do not depend on each other, so their order is free, and a second
// run changes nothing. Callers must expect an empty entry once this has run.
void TdmFinanceiro::EsvaziaServicosPagar()
{
    RotinasPagar().InseriParcelaPagar = nullptr;
    RotinasPagar().GerarCXPrevisaoLancamento = nullptr;
    ServicosFinanceiro().CarregaParcelasPagar = nullptr;
    ServicosFinanceiro().GerarEntradaCPagar = nullptr;
    ServicosFinanceiro().VerificaPrevisaoPagarOC = nullptr;
    ServicosFinanceiro().CPVerificarValorOperacaoPorItem = nullptr;
    ServicosComissao().InseriParcelaPagar = nullptr;
    ServicosComissao().DesdobraContasPagar = nullptr;
    RotinasPrevisaoRecibo().VerificaEnvioSMSExclusao = nullptr;
    RotinasPrevisaoRecibo().EmitirReciboContaReceberCorrente = nullptr;
    RotinasPrevisaoRecibo().EmitirReciboContaReceberCredito = nullptr;
    RotinasPrevisaoRecibo().CarregaRecibo = nullptr;
    ServicosPesquisa().GerarContaAutomatica = nullptr;
    ServicosPesquisa().CarregaCXPrevisao = nullptr;
    ServicosEmpresa().EspecificarCXPrevisaoPorOrigem = nullptr;
    RotinasPrevisaoRecibo().InserirCXPrevisao = nullptr;
    RotinasPrevisaoRecibo().AtualizaCXPrevCadastroConta = nullptr;
    RotinasPrevisaoRecibo().CXPrevValidaValorLancado = nullptr;
    ServicosPesquisa().GerarContaAutomaticaUnica = nullptr;
}
