// The deletion of a receivable title: the checks and removals of BeforeDelete in their order and
// AfterDelete's commit, audit row, deletion notice and integration key. A deletion is one unit with what its
// rules remove: opened by BeforeDelete, committed by AfterDelete, rolled back on a refusal or a failed delete.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "fiscal/dmFiscal.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDateTime>
#include <QString>
#include <utility>

using namespace financeiro;

void TdmFinanceiro::quReceberBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quReceberBeforeDelete]");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    if (unidadeExclusao_)
        dm_.DesfazUnidade(std::exchange(unidadeExclusao_, 0));
    unidadeExclusao_ = dm_.AbreUnidade("SP_RECEBER_EXCLUI");
    try {
        auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
        auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
        const QString documento = campo("NUMERO_DOCUMENTO").AsString();
        const QString cliente = campo("CODIGO_CLIENTE").AsString();
        const QString filial = campo("CODIGO_FILIAL").AsString();
        const double sequencia = campo("SEQUENCIA").AsFloat();
        const QString textoSequencia = QString::number(qint64(sequencia));
        const QString situacao = campo("SITUACAO_DOCUMENTO").AsString();
        const QVariantList titulo{cliente, documento, filial, sequencia};
        if (P("NFCE") == "S" && SerieNFCe(campo("CRSERIE").AsString()) && dmFiscal())
            dmFiscal()->MovVerificaAlteracaoSerie03(campo("CRSERIE").AsString());
        // 3. the accounting entries and the withheld-tax titles
        if (P("CBLOTEDIARIO") == "R") {
            if (Valor(dm_,
                      "select count(*) from ACBM19LC where LCEMITENTE = :C and LCDOCUMENTO = :D and LCLOCAL = :F and "
                      "CRSEQUENCIA = :S",
                      titulo)
                    .toInt() > 0)
                dm_.MostraAviso("Operação Abortada!\rO Documento possui Lançamentos Contábeis Referentes!", true);
            const QString doTitulo = "where CREMITENTE = :C and CRDOCUMENTO = :D and CRLOCAL = :F and CRSEQUENCIA = :S";
            Executa(dm_, "delete from ACRC5001 where ICCODIGO in (select ICCODIGO from ALFM40IC " + doTitulo + ")",
                    titulo);
            Executa(dm_, "delete from ALFM40IC " + doTitulo, titulo);
            ConfirmaRetendo(dm_);
        }
        if (P("PRAPLICACAO") == "C" && campo("AOCODIGO").AsFloat() != 0 && situacao != "V" && situacao != "*")
            dm_.MostraAviso("Aviso: operação abortada.\rParcela de Contrato já Faturada!", true);
        VerificaValidadeSenha(P("SENHAEXCLUSAORECEBER"), "Senha de Exclusão de Contas a Receber");
        textoExcluidoReceber_ = documento + "/" + textoSequencia + "/" + cliente;
        dm_.MontaChavePrimariaExcluida(chaveExcluidaReceber_, ds);
        // 7. a contract instalment may become a provision instead; the deletion then leaves nothing of itself
        if (campo("CRORIGEM").AsString() == "C" && campo("AOCODIGO").AsFloat() > 0 && P("ATIMOBILIARIA") != "S" &&
            situacao != "V" &&
            MostraPergunta("Documento refere-se a um contrato de assistência técnica. Deseja transformar em previsão?",
                           {"Sim", "Não"}) == "Sim") {
            dm_.DesfazUnidade(std::exchange(unidadeExclusao_, 0));
            CRTornarProvisaoCorrente();
            throw db::EAbort();
        }
        // 8. the cash entry of a cash sale
        ExcluirCXLancamentoContaAVista(documento, cliente, filial, campo("DATA_PAGAMENTO").AsDateTime(),
                                       campo("DATA_EMISSAO").AsDateTime(), campo("VALOR_PAGO").AsFloat(), sequencia,
                                       campo("OFCODIGO").AsString());
        if (VerificaCXLancamento("CR", documento, cliente, filial, campo("DATA_EMISSAO").AsDateTime(), textoSequencia))
            dm_.MostraAviso("Não foi possível excluir Contas à Receber. O documento já foi lançado no Fluxo de Caixa.\r"
                            "Proceda com a exclusão do lançamento no Fluxo de Caixa.",
                            true);
        // 10. the title's forecast
        const QString previsao = "delete from ACXC94XP where XPID = 'R' and XPEMITENTE = :C and XPDOCUMENTO = :D and "
                                 "XPLOCAL = :F and CRSEQUENCIA = :S";
        Executa(dm_, previsao, titulo);
        ConfirmaRetendo(dm_);
        Audita(dm_, "Deletou Previsão do CR",
               "delete from ACXC94XP where XPID = 'R' and XPEMITENTE = " + StrToSQL(cliente) +
                   " and XPDOCUMENTO = " + StrToSQL(documento) + " and XPLOCAL = " + StrToSQL(filial) +
                   " and CRSEQUENCIA = " + textoSequencia,
               "ACXC94XP");
        // 11. the title's remarks
        Executa(dm_, "delete from AUGC70OB where OBID = 'R' and OBCODIGO = :K", {documento + cliente + textoSequencia});
    } catch (...) {
        if (unidadeExclusao_)
            dm_.DesfazUnidade(std::exchange(unidadeExclusao_, 0));
        textoExcluidoReceber_.clear();
        chaveExcluidaReceber_.clear();
        throw;
    }
}

void TdmFinanceiro::quReceberAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quReceberAfterDelete]");
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    if (const int unidade = std::exchange(unidadeExclusao_, 0))
        dm_.ConcluiUnidade(unidade);
    else
        ConfirmaRetendo(dm_);
    const QString chave = std::exchange(textoExcluidoReceber_, QString());
    Audita(dm_, "Deletou Dcto. à Receber", "Doc/Seq/Cliente:" + chave, "ACRC5001");
    if (const auto& aviso = RotinasPrevisaoRecibo().VerificaEnvioSMSExclusao)
        aviso(IbUserName + " Excluiu Rec. N/S/Cli: " + chave + ". " + QDateTime::currentDateTime().toString("dd/MM/yy hh:mm"),
              "ACRC5001");
    else
        RotinaAusente("VerificaEnvioSMSExclusao");
    dm_.GravaChavePrimariaExcluida(chaveExcluidaReceber_, "ACRC5001");
}
