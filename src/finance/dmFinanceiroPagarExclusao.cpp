// The deletion of a payable title with every link it loosens (withholding payables, freight and commission
// marks, forecasts) as one unit: opened by BeforeDelete, committed by AfterDelete, so that a refused or failed
// deletion leaves every link as it was. Also the withheld-tax release of a paid title and the agenda notice of
// a deleted title.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteFaturamento.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <utility>

using namespace financeiro;

// Deleting a row of quPagar runs through two events that share state. BeforeDelete opens a unit,
// keeps its handle in unidadeExclusaoPagar_, loosens the links and stores the title's text in
// sCodigoExcluido and its key in chaveExcluidaPagar_, because the row is gone afterwards.
// AfterDelete takes the handle over, writes audit, notice and key, and closes the unit; an
// exception in the main block of either event undoes the unit and is thrown on.
// ControlaBaixaPagarRetencoes stands apart: it releases the withholding payables of a paid title
// and prints a DARF for each.
void TdmFinanceiro::quPagarBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPagarBeforeDelete]");
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // A handle still set belongs to an earlier deletion that AfterDelete never took over, so its
    // unit is undone first. std::exchange zeroes the member before DesfazUnidade runs, so a
    // failure there leaves no stale handle; 0 stands for no unit.
    if (unidadeExclusaoPagar_)
        dm_.DesfazUnidade(std::exchange(unidadeExclusaoPagar_, 0));
    unidadeExclusaoPagar_ = dm_.AbreUnidade("SP_PAGAR_EXCLUI");
    try {
        auto campo = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
        const QString documento = campo("NUMERO_DOCUMENTO"), fornecedor = campo("CODIGO_FORNECEDOR"),
                      filial = campo("PGLOCAL"), sequencia = campo("SEQUENCIA_DOCUMENTO");
        // 2. withheld taxes
        if (dm_.ParamEmpresa("CBLOTEDIARIO") == "R") {
            if (Valor(dm_,
                      "select count(*) from ACBM19LC where LCLOCAL = :F and LCEMITENTE = :C and PGSEQUENCIA = :S and "
                      "LCDOCUMENTO = :D",
                      {filial, fornecedor, sequencia, documento})
                    .toInt() > 0)
                dm_.MostraAviso("Operação Abortada!\rO Documento possui Lançamentos Contábeis Referentes!", true);
            const QVariantList chave{fornecedor, documento, filial, sequencia};
            // These payables are found through ICCODIGO, so they must go before the ALFM40IC rows
            // that supply the codes. They are deleted by statement, not through quPagar.
            for (const QVariantList& r : Todas(dm_,
                                               "select ICCODIGO from ALFM40IC where PGEMITENTE = :C and PGDOCUMENTO = "
                                               ":D and PGLOCAL = :F and PGSEQUENCIA = :S",
                                               chave))
                Executa(dm_, "delete from ACPC6001 where ICCODIGO = :I", {r.value(0)});
            Executa(dm_,
                    "delete from ALFM40IC where PGEMITENTE = :C and PGDOCUMENTO = :D and PGLOCAL = :F and "
                    "PGSEQUENCIA = :S",
                    chave);
        }
        // A refused password comes after the tax rows were deleted; EAbort takes it to the catch
        // below, where undoing the unit brings them back.
        if (!dm_.bPagarSemInteracao &&
            !VerificaValidadeSenha(dm_.ParamEmpresa("SENHAEXCLUSAOPAGAR"), "Senha de Exclusão de Contas a Pagar"))
            throw db::EAbort();
        // For document 1234, sequence 2 and supplier 15 this reads "1234/2/15".
        sCodigoExcluido = ds.FieldByName("NUMERO_DOCUMENTO").Text() + "/" + sequencia + "/" +
                          ds.FieldByName("CODIGO_FORNECEDOR").Text();
        // 5. the freight link of exit documents
        const QVariantList frete{documento, filial, fornecedor};
        // The question appears only if an exit document carries this title as freight. Any answer
        // but "Sim" keeps the link, and the deletion goes on.
        if (Valor(dm_,
                  "select count(*) from ACEM1401 where PGFRETE = :D and PGFRETELOCAL = :F and TRANSPORTADORA = :C",
                  frete)
                    .toInt() > 0 &&
            MostraPergunta("Conta refere-se a pagamento de frete, deseja retirar vínculo com a saída de mercadoria referente?",
                           {"Sim", "Não"}) == "Sim")
            Executa(dm_,
                    "update ACEM1401 set PGFRETE = null, PGFRETELOCAL = null, MEFRETEPAGO = 'A' where PGFRETE = :D and "
                    "PGFRETELOCAL = :F and TRANSPORTADORA = :C",
                    frete);
        // 6. the commission marks
        if (campo("TIPO_DCTO") == "O") {
            // Column names can't be bound as parameters, so arg puts them into both places of %1.
            // The number may stand in either column, hence one update for each.
            for (const char* coluna : {"MECOMISSAODOCUMENTO", "MECOMISSAODOCUMENTOAUX"})
                Executa(dm_,
                        QString("update ACEM1401 set %1 = null where %1 = :D and LOCAL_DOC = :F").arg(coluna),
                        {documento, filial});
            for (const char* coluna : {"CRCOMISSAODOCUMENTO", "CRCOMISSAODOCUMENTOAUX"})
                Executa(dm_,
                        QString("update ACRC5001 set %1 = null where %1 = :D and CODIGO_FILIAL = :F").arg(coluna),
                        {documento, filial});
            const QString onde =
                "REFTIPO in ('V', 'A') and REFPAGSEQUENCIA_DOCUMENTO = :S and REFPAGNUMERO_DOCUMENTO = :D and "
                "REFPAGCODIGO_FORNECEDOR = :C and REFPAGLOCAL = :L and REFPAGPGLOCAL = :F";
            const QVariantList chave{sequencia, documento, fornecedor, campo("LOCAL"), filial};
            // ACEM14REF tells which receivables hold the mark, so they are cleared before its rows
            // are deleted under the same condition. REFTIPO "A" clears CRCOMISSAODOCUMENTOAUX and
            // "V" clears CRCOMISSAODOCUMENTO.
            for (const QVariantList& r :
                 Todas(dm_,
                       "select REFTIPO, REFRECCODIGO_CLIENTE, REFRECNUMERO_DOCUMENTO, REFRECSEQUENCIA, "
                       "REFRECCODIGO_FILIAL from ACEM14REF where " + onde,
                       chave))
                Executa(dm_,
                        QString("update ACRC5001 set %1 = null where CODIGO_CLIENTE = :C and NUMERO_DOCUMENTO = :D "
                                "and SEQUENCIA = :S and CODIGO_FILIAL = :F")
                            .arg(r.value(0).toString() == "A" ? "CRCOMISSAODOCUMENTOAUX" : "CRCOMISSAODOCUMENTO"),
                        {r.value(1), r.value(2), r.value(3), r.value(4)});
            Executa(dm_, "delete from ACEM14REF where " + onde, chave);
        }
        // 7. the forecasts
        Executa(dm_,
                "delete from ACXC94XP where XPID = 'P' and XPEMITENTE = :C and XPDOCUMENTO = :D and XPLOCAL = :F and "
                "CPSEQUENCIA = :S",
                {fornecedor, documento, filial, sequencia});
        dm_.MontaChavePrimariaExcluida(chaveExcluidaPagar_, ds);
    } catch (...) {
        dm_.DesfazUnidade(std::exchange(unidadeExclusaoPagar_, 0));
        throw;
    }
}

void TdmFinanceiro::quPagarAfterDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPagarAfterDelete]");
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    // Emptying the member first keeps the next deletion from undoing a unit that is already
    // finished.
    const int unidade = std::exchange(unidadeExclusaoPagar_, 0);
    try {
        Audita(dm_, "Deletou Dcto. à Pagar", "Doc/Seq/For:" + sCodigoExcluido, "ACPC6001");
        // the time of the deletion, as the receivable notice writes it
        VerificaEnvioSMSExclusao(IbUserName + " Excluiu Pag. N/S/Forn:" + sCodigoExcluido + ". " +
                                     QDateTime::currentDateTime().toString("dd/MM/yy hh:mm"),
                                 "ACPC6001");
        dm_.GravaChavePrimariaExcluida(chaveExcluidaPagar_, "ACPC6001");
    } catch (...) {
        if (unidade)
            dm_.DesfazUnidade(unidade);
        throw;
    }
    // Without a unit taken over from BeforeDelete there is nothing to close, so the work is
    // committed through ConfirmaRetendo.
    if (unidade)
        dm_.ConcluiUnidade(unidade);
    else
        ConfirmaRetendo(dm_);
}

// ---------------------------------------------------------------- withheld taxes of a paid title
void TdmFinanceiro::ControlaBaixaPagarRetencoes(const QString& situacao, const QString& nomeFornecedor,
                                                const QString& fornecedor, const QString& documento,
                                                const QString& filial, const QString& sequencia,
                                                const QDateTime& emissao, const QDateTime& vencimento, int icCodigo)
{
    TraceScope t("[TdmGlobal.ControlaBaixaPagarRetencoes]");
    // Goes on only for a title with status "*" that isn't itself a withholding payable, which a
    // non-zero icCodigo would show.
    if (dm_.ParamEmpresa("CBLOTEDIARIO") != "R" || situacao.trimmed() != "*" || icCodigo != 0)
        return;
    // The outer join keeps withholdings without a row in ALFC30IM; their codes come back null and
    // the lambda below gives an empty date for them. Columns are read by position, so the order of
    // the select must stay.
    const QList<QVariantList> retencoes =
        Todas(dm_,
              "select ic.ICCODIGO, ic.ICVALOR, im.IMAPURACAOID, im.IMVENCIMENTOID, im.IMCODIGORECEITA from ALFM40IC ic "
              "left outer join ALFC30IM im on im.IMCODIGO = ic.IMCODIGO where ic.PGEMITENTE = :C and ic.PGDOCUMENTO = "
              ":D and ic.PGLOCAL = :F and ic.PGSEQUENCIA = :S and ic.ICCONTABILIZAR = 'N' order by ic.ICCODIGO",
              {fornecedor, documento, filial, sequencia});
    // the title date a code names: "1" the issue date, "2" the due date
    const auto data = [&](const QVariant& id) {
        const QString c = id.toString().trimmed();
        return c == "1" ? emissao.date() : c == "2" ? vencimento.date() : QDate();
    };
    for (const QVariantList& r : retencoes) {
        Executa(dm_, "update ACPC6001 set SITUACAO = ' ' where ICCODIGO = :I", {r.value(0)});
        // Each release is committed before its DARF is printed, so a printing error leaves this
        // one and the earlier ones released.
        ConfirmaRetendo(dm_);
        const QString cnpj = Valor(dm_, "select FCNPJ_CIC from AUGC0501 where FCOD = :C", {fornecedor}).toString();
        pacotecontabil::ImprimirDARF(r.value(4).toString(), documento, nomeFornecedor, r.value(1).toDouble(),
                                     data(r.value(3)), data(r.value(2)), cnpj, r.value(2).toString(),
                                     r.value(3).toString());
    }
}

// ---------------------------------------------------------------- the deletion notice
void TdmFinanceiro::VerificaEnvioSMSExclusao(const QString& texto, const QString& tabela)
{
    TraceScope t("[TdmGlobal.VerificaEnvioSMSExclusao]");
    const int tipo = tabela == "ACRC5001" ? 41 : tabela == "ACPC6001" ? 42 : 0;
    if (tipo == 0)
        return;
    try {
        // The stored message of this type supplies hour and phones; if there is none, no notice is
        // created.
        const QVariantList padrao =
            Linha(dm_, "select first 1 MAHORA, MAFONES from AUGC34MA where MAID = 'M' and MAMSGCODIGO = :T", {tipo});
        if (padrao.isEmpty())
            return;
        const int codigo = Valor(dm_, "select max(MACODIGO) from AUGC34MA").toInt() + 1;
        // Text is cut to 50 characters. MADATA is the next day at midnight, with the hour kept
        // apart in MAHORA: a deletion on 10 May gives 11 May 00:00.
        Executa(dm_,
                "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAHORA, MAFONES, MADATA, MAFREQUENCIA) values (:C, 'M', "
                ":T, :H, :F, :D, :Q)",
                {codigo, texto.left(50), padrao.value(0), padrao.value(1),
                 QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)), QStringLiteral("Ú")});
        ConfirmaRetendo(dm_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failed notice is logged and not thrown on, so by itself it doesn't make the caller
        // undo the deletion.
        TratarExcecaoBanco("TdmGlobal.VerificaEnvioSMSExclusao", e);
    }
}
