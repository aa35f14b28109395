// The save of a receivable title: the checks and follow-ups of BeforePost in their order, and AfterPost's
// commit, audit row and forecast. A save is one unit with the writes its rules make: opened by BeforePost,
// committed by AfterPost, rolled back when a check refuses or the store fails.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteFaturamento.h"
#include "finance/uServicosExternos.h"
#include "fiscal/dmFiscal.h"
#include "admin/uPermissoes.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uTraceAtivo.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <utility>

using namespace financeiro;

namespace {

// Sets a flag for the scope: the rule's own writes of VALOR_DOCUMENTO leave the gross amount alone.
struct Gravando {
    bool& flag;
    bool antes;
    explicit Gravando(bool& f) : flag(f), antes(f) { flag = true; }
    ~Gravando() { flag = antes; }
};

} // namespace

void TdmFinanceiro::quReceberBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quReceberBeforePost]");
    if (unidadeGravacao_)   // a save that never reached its store
        dm_.DesfazUnidade(std::exchange(unidadeGravacao_, 0));
    unidadeGravacao_ = dm_.AbreUnidade("SP_RECEBER_GRAVA");
    try {
        Gravando gravando(gravandoReceber_);
        auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
        auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        const QString situacaoAntiga = campo("SITUACAO_DOCUMENTO").OldValue().toString();
        const QString documento = campo("NUMERO_DOCUMENTO").AsString();
        const QString cliente = campo("CODIGO_CLIENTE").AsString();
        const QString filial = campo("CODIGO_FILIAL").AsString();
        const double sequencia = campo("SEQUENCIA").AsFloat();
        const QString textoSequencia = TextoSequencia(sequencia);

        // 1. a paid title already in the cash flow
        if (situacaoAntiga == "*" && ds.Tag != 10 &&
            VerificaCXLancamento("CR", documento, cliente, filial, campo("DATA_EMISSAO").AsDateTime(), textoSequencia)) {
            const QString recusa = QStringLiteral(
                "Operação Abortada: Não é possível alterar um documento que está pago e já foi lançado no fluxo de caixa!");
            if (P("UGESPECIFICOEMPRESA").toInt() == 27)
                dm_.MostraAviso(recusa, true);
            QString senha;
            if (!SelecionaSenha("Alteração de Contas a Receber",
                                "Informe a senha para alteração de contas a receber que já foi lançado no fluxo de caixa:",
                                senha))
                dm_.MostraAviso(recusa, true);
            if (!SenhaLiberacaoConfere(senha))
                dm_.MostraAviso("Operação Abortada: Senha Incorreta!", true);
        }
        // 2. the release of a paid title by a user
        if (P("CROPCAO") == "P" && !inserindo && situacaoAntiga.trimmed() == "*") {
            QString usuario, senha;
            if (!SelecionaLogin("Senha de Lib. do Usuário", usuario, senha))
                dm_.MostraAviso("Operação Abortada: Senha Incorreta!", true);
            if (!LiberaComSenha(usuario, senha, "USERLIBERACR"))
                dm_.MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
            dm_.GravaLog(usuario, "Liberou alteração do contas a receber para: " + IbUserName,
                         documento + "\\" + textoSequencia + " Cli:" + cliente, "ACRC5001", QDate::currentDate(),
                         QTime::currentTime());
        }
        if (P("CBLOTEDIARIO") == "R" && !Preenchido(campo("OBS10").AsString()))
            dm_.MostraAviso("Operação Abortada: campo Histórico obrigatório!", true);
        if (ds.Tag != 9) {
            if (!Preenchido(cliente))
                dm_.MostraAviso("Cliente Inválido", true);
            if (!Preenchido(filial))
                dm_.MostraAviso("Filial Inválida", true);
            if (!Preenchido(documento))
                dm_.MostraAviso("Documento Inválido", true);
            if (sequencia < 0)
                dm_.MostraAviso("Sequência Inválida", true);
            if (campo("VALOR_DOCUMENTO").AsFloat() == 0)
                dm_.MostraAviso("Valor do Documento " + documento + " Inválido", true);
            if (inserindo && campo("CRVENCIMENTOORIGINAL").IsNull())
                campo("CRVENCIMENTOORIGINAL").SetValue(campo("DATA_VENCIMENTO").Value());
            if (P("UGEMISSAOVENCIMENTO") == "S" && !campo("DATA_EMISSAO").IsNull() &&
                !campo("DATA_VENCIMENTO").IsNull() &&
                campo("DATA_EMISSAO").AsDateTime().date() > campo("DATA_VENCIMENTO").AsDateTime().date())
                dm_.MostraAviso("Não é permitido inserir contas com vencimento maior que emissão", true);
        }
        if (campo("SITUACAO_DOCUMENTO").AsString().isEmpty())
            campo("SITUACAO_DOCUMENTO").SetAsString(" ");
        // 6. (a row another station stores after this count meets the key on the insert: the same message)
        if (inserindo &&
            Valor(dm_,
                  "select count(*) from ACRC5001 where NUMERO_DOCUMENTO = :D and SEQUENCIA = :S and CODIGO_CLIENTE = :C "
                  "and CODIGO_FILIAL = :F",
                  {documento, sequencia, cliente, filial})
                    .toInt() > 0)
            dm_.MostraAviso("Documento/Sequencia à Receber já cadastrado. Gravação abortada, para continuar selecione "
                            "outro Documento ou Sequencia e tente novamente.",
                            true);
        if (TdmFiscal* fiscal = dmFiscal())
            fiscal->BloqueiaCR_NFeProcessada(quReceber);
        // 8. withheld taxes
        if (P("CBLOTEDIARIO") == "R" && campo("PAG10").AsFloat() > 0) {
            const double retido = Trunc2Casas(
                pacotecontabil::LFRetornaValorRetidoImposto(documento, cliente, textoSequencia, filial, "R"));
            if (retido > 0)
                campo("VALOR_DOCUMENTO").SetAsFloat(Trunc2Casas(campo("PAG10").AsFloat() - retido));
            if (campo("SITUACAO_DOCUMENTO").AsString() == "*" && campo("ICCODIGO").AsFloat() == 0) {
                const QList<QVariantList> itens =
                    Todas(dm_,
                          "select ICCODIGO from ALFM40IC where CREMITENTE = :C and CRDOCUMENTO = :D and CRLOCAL = :F "
                          "and CRSEQUENCIA = :S and ICCONTABILIZAR = 'N'",
                          {cliente, documento, filial, sequencia});
                for (const QVariantList& item : itens) {
                    Executa(dm_, "update ALFM40IC set ICCONTABILIZAR = 'S' where ICCODIGO = :I", {item.value(0)});
                    Executa(dm_, "update ACRC5001 set SITUACAO_DOCUMENTO = ' ' where ICCODIGO = :I", {item.value(0)});
                    ConfirmaRetendo(dm_);
                }
            }
        }
        // 9. mandatory cheques
        if (P("CROBRIGACHEQUE") == "S" && campo("TIPO_DOCUMENTO").AsString().trimmed() == "4" &&
            Valor(dm_,
                  "select count(*) from ARQCHE01 where DUPLICATA_CONTRATO = :D and DUPLICATA_SEQUENCIA = :S and "
                  "FILIAL = :F and CODIGO_EMITENTE = :C",
                  {documento, sequencia, filial, cliente})
                    .toInt() == 0)
            dm_.MostraAviso("Não foram informados os cheques dessa conta!\rOperação Abortada.", true);
        // 10. notary protest
        if (P("CRCOBRACARTORIO") == "S" && campo("TIPO_DOCUMENTO").AsString().trimmed() == "CT" &&
            !campo("DATA_PAGAMENTO").IsNull() &&
            MostraPergunta("Deseja emitir conta das despesas de cobrança em cartório?", {"Sim", "Não"}) == "Sim")
            CREmitirContaCobrancaCartorio();
        // 11. the processing-period lock on the payment date
        const QVariant pagamentoAntigo = campo("DATA_PAGAMENTO").OldValue();
        if (!campo("DATA_PAGAMENTO").IsNull() && !pagamentoAntigo.isNull()) {
            if (VerificaBloqueioAlteracao(campo("DATA_PAGAMENTO").AsDateTime().date(), "CR"))
                throw db::EAbort();
        } else if (campo("DATA_PAGAMENTO").IsNull() && !pagamentoAntigo.isNull()) {
            if (VerificaBloqueioAlteracao(pagamentoAntigo.toDateTime().date(), "CR"))
                throw db::EAbort();
        }
        // 12. the cash movement that paid the title
        const QString janela = NomeJanelaAtiva();
        if (!janela.isEmpty() && janela != "fmCXMovimento" && campo("XMCODIGO").AsFloat() > 0 &&
            campo("SITUACAO_DOCUMENTO").AsString() == "*" && !inserindo &&
            campo("VALOR_PAGO").AsFloat() != campo("VALOR_PAGO").OldValue().toDouble())
            CXMovAtualizaValorPelaContaReceber(campo("XMCODIGO").AsFloat(), campo("VALOR_PAGO").AsFloat());
        // 13. the collection number is the bank's alone
        const QString nossoNumero = campo("CRNOSSONUMERO").AsString().trimmed();
        const QString banco = campo("NUMERO_DO_BANCO").AsString();
        if (ds.Tag != 9 && !nossoNumero.isEmpty() && nossoNumero != "0") {
            bool numerico = false;
            const double n = nossoNumero.toDouble(&numerico);
            if (banco == "001" || (numerico && n > 0)) {
                auto antigo = [&](const char* c) { return inserindo ? campo(c).Value() : campo(c).OldValue(); };
                if (Valor(dm_,
                          "select count(*) from ACRC5001 where CRNOSSONUMERO = :N and NUMERO_DO_BANCO = :B and not "
                          "(CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D and SEQUENCIA = :S and CODIGO_FILIAL = :F)",
                          {nossoNumero, banco, antigo("CODIGO_CLIENTE"), antigo("NUMERO_DOCUMENTO"), antigo("SEQUENCIA"),
                           antigo("CODIGO_FILIAL")})
                        .toInt() > 0)
                    dm_.MostraAviso("Nosso número " + nossoNumero + " já cadastrado para esse banco. Operação Abortada!",
                                    true);
            }
        }
        // 14. the forecast against the title
        const QString previsaoConta = P("CXPREVISAOCONTACAD");
        if (ds.Tag != 10 && !((previsaoConta == "S" || previsaoConta == "R") && inserindo) &&
            P("UGVERVALORDESDOBRE") == "V") {
            t("UGVERVALORDESDOBRE=\"V\"");
            CRValidarCXPrevCorrente();
        }
        campo("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
        if (P("CROPCAO") != "2")
            campo("VALOR_DOCUMENTO").SetAsFloat(Trunc2Casas(campo("VALOR_DOCUMENTO").AsFloat()));
    } catch (const std::exception& e) {
        // 17. every failure ends the save, and what the rules wrote for it goes
        dm_.DesfazUnidade(std::exchange(unidadeGravacao_, 0));
        if (OperacaoAbortada(e)) {
            t("Abortou Procedimento " + ValoresDaLinha(ds));
            throw;
        }
        TratarExcecaoBanco("TdmGlobal.quReceberBeforePost", e, ValoresDaLinha(ds));
        dm_.MostraErro("Não foi possível gravar o contas a receber.\r" + TratarExcecao(e));
    }
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    if (TraceAtivo())
        t(ValoresDaLinha(ds));
}

void TdmFinanceiro::quReceberAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quReceberAfterPost]");
    DrvDevVerificarEvento(ds, "AFTERPOST");
    if (const int unidade = std::exchange(unidadeGravacao_, 0))
        dm_.ConcluiUnidade(unidade);
    else
        ConfirmaRetendo(dm_);
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const double sequencia = campo("SEQUENCIA").AsFloat();
    Audita(dm_, "Alterou Dcto.À Receber: " + campo("NUMERO_DOCUMENTO").Text() + "/" + TextoSequencia(sequencia),
           " Valor: " + TextoValor(campo("VALOR_DOCUMENTO").AsFloat(), "0.00") +
               " Pago: " + TextoValor(campo("VALOR_PAGO").AsFloat(), "0.00"),
           "ACRC5001");
    const QString previsaoConta = dm_.ParamEmpresa("CXPREVISAOCONTACAD");
    // a change the cash settlement makes keeps its own forecast
    if (ds.Tag == 9876 || (previsaoConta != "S" && previsaoConta != "R"))
        return;
    const double valor = bCRContaDespJuros ? campo("VALOR_DOCUMENTO").AsFloat()
                                           : campo("VALOR_DOCUMENTO").AsFloat() + campo("VALOR_JUROS").AsFloat() -
                                                 campo("VALOR_DESCONTO").AsFloat() - campo("VALOR_DEVOLUCAO").AsFloat();
    const auto& atualiza = RotinasPrevisaoRecibo().AtualizaCXPrevCadastroConta;
    if (!atualiza) {
        RotinaAusente("AtualizaCXPrevCadastroConta");
        return;
    }
    atualiza(campo("NUMERO_DOCUMENTO").AsString(), campo("CRSERIE").AsString(), campo("CODIGO_CLIENTE").AsString(),
             campo("CODIGO_FILIAL").AsString(), "R", {}, campo("OFCODIGO").AsString(), sequencia, valor, ds);
}
