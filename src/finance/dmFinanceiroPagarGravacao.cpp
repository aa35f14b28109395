// The save of a payable title: the checks and follow-ups of BeforePost in their order, and AfterPost's commit,
// audit row and forecast. A save is one unit with the writes its rules make (the balance instalment, the
// released tax payables): opened by BeforePost, committed by AfterPost, rolled back when a check refuses or
// the store fails.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteFaturamento.h"
#include "admin/uPermissoes.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uTraceAtivo.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <utility>

using namespace financeiro;

void TdmFinanceiro::quPagarBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPagarBeforePost]");
    // The member is still set here when an earlier save passed its checks but failed before
    // AfterPost. Its writes must be undone first, or they would be committed along with this save.
    if (unidadeGravacaoPagar_)   // a save that never reached its store
        dm_.DesfazUnidade(std::exchange(unidadeGravacaoPagar_, 0));
    // During the generation from fixed accounts GravaPagarFixo has already opened a unit around
    // the post. The member then stays 0, which is how quPagarAfterPost knows there is no unit of
    // this save to conclude.
    if (!gravaNaUnidadeFixa_)
        unidadeGravacaoPagar_ = dm_.AbreUnidade("SP_PAGAR_GRAVA");
    try {
        auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
        auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        // The stored situation, before the user's edit. The rules for paid titles look at this
        // value, so changing the field from "*" to something else in the same edit does not avoid
        // them.
        const QString situacaoAntiga = campo("SITUACAO").OldValue().toString();
        // The title's identification as it stands on entry; the steps below use these copies in
        // their queries and messages.
        const QString documento = campo("NUMERO_DOCUMENTO").AsString();
        const QString fornecedor = campo("CODIGO_FORNECEDOR").AsString();
        const QString filial = campo("PGLOCAL").AsString();
        const QString sequencia = campo("SEQUENCIA_DOCUMENTO").AsString();

        // 1. a paid title already in the cash flow (not the split linking the entry it has just made)
        if (situacaoAntiga == "*" && !ligaMovimentoPagar_ &&
            VerificaCXLancamento("CP", documento, fornecedor, filial, campo("DATA_EMISSAO").AsDateTime(),
                                 QString::number(sequencia.toInt()))) {
            const QString recusa = QStringLiteral(
                "Operação Abortada: Não é possível alterar um documento que está pago e já foi lançado no fluxo de caixa!");
            // For this parameter value the change is refused outright. Elsewhere a release
            // password can let it through, and both a cancelled prompt and a wrong password end in
            // refusal.
            if (P("UGESPECIFICOEMPRESA").toInt() == 27)
                dm_.MostraAviso(recusa, true);
            QString senha;
            if (!SelecionaSenha("Alteração de Contas a Pagar",
                                "Informe a senha para alteração de contas a pagar que já foi lançado no fluxo de caixa:",
                                senha))
                dm_.MostraAviso(recusa, true);
            if (!SenhaLiberacaoConfere(senha))
                dm_.MostraAviso("Operação Abortada: Senha Incorreta!", true);
        }
        // 2. the release of a paid title by a user
        const QString opcao = P("CPOPCAO");
        // Independent of step 1: under these options a paid title that is also in the cash flow
        // has to pass both prompts. New rows and the split's own link are exempt.
        if ((opcao == "P" || opcao == "3") && !inserindo && !ligaMovimentoPagar_ && situacaoAntiga.trimmed() == "*") {
            QString usuario, senha;
            if (!SelecionaLogin("Senha de Lib. do Usuário", usuario, senha))
                dm_.MostraAviso("Operação Abortada!", true);
            if (!LiberaComSenha(usuario, senha, "USERLIBERACP"))
                dm_.MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
            // The log entry is made under the user who gave the release and names the logged-in
            // user it was given to, so both can be traced.
            dm_.GravaLog(usuario, "Liberou alteração do contas a pagar para: " + IbUserName,
                         documento + "\\" + sequencia + " Forn:" + fornecedor, "ACPC6001", QDate::currentDate(),
                         QTime::currentTime());
        }
        // 3. withheld-tax control
        if (P("CBLOTEDIARIO") == "R") {
            if (!Preenchido(campo("OBSERVACAO").AsString()))
                dm_.MostraAviso("Operação Abortada: campo Histórico obrigatório!", true);
            if (campo("PGVALORORIGINAL").AsFloat() > 0) {
                // The net amount is worked out from PGVALORORIGINAL, not from the current
                // VALOR_DCTO, so saving again does not deduct the tax twice. An original of
                // 1000.00 with 46.50 withheld gives 953.50 at each save.
                const double retido = Trunc2Casas(
                    pacotecontabil::LFRetornaValorRetidoImposto(documento, fornecedor, sequencia, filial, "P"));
                if (retido > 0)
                    campo("VALOR_DCTO").SetAsFloat(Trunc2Casas(campo("PGVALORORIGINAL").AsFloat() - retido));
            }
            ControlaBaixaPagarRetencoes(campo("SITUACAO").AsString(), campo("NomeFornecedor").AsString(), fornecedor,
                                        documento, filial, sequencia, campo("DATA_EMISSAO").AsDateTime(),
                                        campo("DATA_VCTO").AsDateTime(), campo("ICCODIGO").AsInteger());
        }
        // 4. the balance instalment of a partly paid title
        if (campo("CODIGO_HISTORICO").AsString() != "R" && campo("SITUACAO").AsString() == "#" &&
            MostraPergunta("Deseja emitir parcela com saldo devedor dessa conta?", {"Sim", "Não"}) == "Sim") {
            // Today is offered as the due date. Leaving this prompt without a date skips the
            // instalment but lets the save go on, whereas an invalid date refuses it.
            QString texto = QDate::currentDate().toString("dd/MM/yyyy");
            if (Seleciona1Texto("Data de Vencimento do Saldo", "Informe a data de vencimento do saldo:", texto)) {
                const QDate vencimento = TextoParaData(texto);
                if (!vencimento.isValid())
                    dm_.MostraAviso("Data Inválida", true);
                // The balance stays under the same document, supplier and branch, so it needs the
                // next free sequence there: with 1 and 2 stored, it becomes 3.
                const int proxima =
                    Valor(dm_,
                          "select max(SEQUENCIA_DOCUMENTO) from ACPC6001 where NUMERO_DOCUMENTO = :D and "
                          "CODIGO_FORNECEDOR = :C and PGLOCAL = :F",
                          {documento, fornecedor, filial})
                        .toString()
                        .trimmed()
                        .toInt() +
                    1;
                ParcelaPagar p;
                p.fornecedor = fornecedor;
                p.documento = documento;
                p.filial = filial;
                p.tipoDocumento = campo("TIPO_DCTO").AsString();
                p.situacao = " ";
                // Copied before the original is marked "R", so the new instalment does not carry
                // the mark and can itself be split if it is later paid in part.
                p.codigoHistorico = campo("CODIGO_HISTORICO").AsString();
                p.observacao = "Referente ao saldo do documento original sequência " + sequencia;
                p.sequencia = proxima;
                // What is still owed: a title of 1000.00 with 400.00 paid gives an instalment of
                // 600.00.
                p.valorDocumento = campo("VALOR_DCTO").AsFloat() - campo("VALOR_PAGO").AsFloat();
                p.emissao = QDateTime(QDate::currentDate(), QTime(0, 0));
                p.vencimento = QDateTime(vencimento, QTime(0, 0));
                p.serie = campo("SERIE_DCTO").AsString();
                // Without the instalment the title must not be marked as settled by one, so the
                // whole save is aborted.
                if (!InseriParcelaPagar(p))
                    throw db::EAbort();
                // The mark keeps a later save of this title from offering, and creating, a second
                // instalment for the same balance.
                campo("CODIGO_HISTORICO").SetAsString("R");
                dm_.MostraAviso("Operação efetuada com sucesso!");
            }
        }
        // 5. the processing-period lock on the payment date
        const QVariant pagamentoAntigo = campo("DATA_PGTO").OldValue();
        if (!campo("DATA_PGTO").IsNull()) {
            if (VerificaBloqueioAlteracao(campo("DATA_PGTO").AsDateTime().date(), "CP"))
                throw db::EAbort();
        } else if (!pagamentoAntigo.isNull() && pagamentoAntigo.toDateTime().isValid()) {
            if (VerificaBloqueioAlteracao(pagamentoAntigo.toDateTime().date(), "CP"))
                throw db::EAbort();
        }
        if (campo("DATA_VCTO").IsNull())
            dm_.MostraErro("Data de vencimento inválida");
        if (!Preenchido(fornecedor))
            dm_.MostraAviso("Fornecedor Inválido", true);
        if (Nome("select count(*) from AUGC0501 where FCOD = :C", fornecedor).toInt() == 0)
            dm_.MostraAviso("Fornecedor Não Encontrado", true);
        if (!Preenchido(filial))
            dm_.MostraAviso("Local Inválido", true);
        if (!Preenchido(documento))
            dm_.MostraAviso("Documento Inválido", true);
        if (!Preenchido(sequencia))
            dm_.MostraAviso("Sequência Inválida", true);
        if (campo("VALOR_DCTO").AsFloat() == 0)
            dm_.MostraAviso("Valor Documento Inválido", true);
        // A situation left null becomes a blank, the same value the balance instalment is given,
        // so later comparisons meet a defined value.
        if (campo("SITUACAO").IsNull())
            campo("SITUACAO").SetAsString(" ");
        // 9. (a row another station stores after this count meets the key on the insert: the same message)
        if (inserindo &&
            Valor(dm_,
                  "select count(*) from ACPC6001 where NUMERO_DOCUMENTO = :D and SEQUENCIA_DOCUMENTO = :S and "
                  "PGLOCAL = :F and CODIGO_FORNECEDOR = :C",
                  {documento, sequencia, filial, fornecedor})
                    .toInt() > 0)
            dm_.MostraAviso(MensagemPagarDuplicado(ds), true);
        // 10. the forecast against the title
        const QString verifica = P("UGVERVALORDESDOBRE");
        // A new title under CRPREVISAOCX "S" is left out because its forecast rows may not exist
        // yet: GravaPagarFixo, for one, inserts them after the post, since they need the posted
        // key.
        if ((verifica == "V" || verifica == "G") && !(inserindo && P("CRPREVISAOCX") == "S")) {
            t("(UGVERVALORDESDOBRE=\"V\" ou \"G\") and é para verificar previsao");
            // Both routines are registered by other modules and may be empty, so they are tested
            // before use and the absent one is reported by name.
            const auto& carrega = ServicosPesquisa().CarregaCXPrevisao;
            const auto& valida = RotinasPrevisaoRecibo().CXPrevValidaValorLancado;
            if (!carrega || !valida) {
                RotinaAusente(!carrega ? "CarregaCXPrevisao" : "CXPrevValidaValorLancado");
            } else {
                const auto abre = [&] { carrega(documento, fornecedor, sequencia, "P", filial, {}, {}, {}); };
                abre();
                // A difference does not refuse the save by itself. It opens the forecast window,
                // the registered one if there is one and otherwise the module's own.
                if (!valida(false, false)) {
                    abre();
                    if (const auto& janela = JanelasFinanceiro().MostraJanelaPrevisao)
                        janela("P");
                    else
                        CXPrevMostraJanelaPrevisao("P", {});
                }
            }
        }
        // Set once the rules have passed, together with the final cut of the amount to two
        // decimals, so these are the values that reach the store.
        campo("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
        campo("VALOR_DCTO").SetAsFloat(Trunc2Casas(campo("VALOR_DCTO").AsFloat()));
    } catch (const std::exception& e) {
        // every failure ends the save, and what the rules wrote for it goes
        dm_.DesfazUnidade(std::exchange(unidadeGravacaoPagar_, 0));
        // An abort has already been explained to the user or was the user's own choice, so it is
        // traced and passed on unchanged. Any other failure is recorded with the row's values and
        // then raised again as a readable error, which stops the post.
        if (OperacaoAbortada(e)) {
            t("Abortou Procedimento " + ValoresDaLinha(ds));
            throw;
        }
        TratarExcecaoBanco("TdmGlobal.quPagarBeforePost", e, ValoresDaLinha(ds));
        dm_.MostraErro("Não foi possível gravar o contas a pagar.\r" + TratarExcecao(e));
    }
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    // The row's text is built just when tracing is on, to spare that work at each save.
    if (TraceAtivo())
        t(ValoresDaLinha(ds));
}

void TdmFinanceiro::quPagarAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quPagarAfterPost]");
    t("Tag:" + QString::number(ds.Tag));
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // Taking the number and clearing the member in one step keeps the next BeforePost from undoing
    // a unit that is already concluded. A zero means the save opened no unit of its own, as in the
    // fixed accounts' generation, and it goes through ConfirmaRetendo instead.
    if (const int unidade = std::exchange(unidadeGravacaoPagar_, 0))
        dm_.ConcluiUnidade(unidade);
    else
        ConfirmaRetendo(dm_);
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    // Written after the unit is concluded, so a save refused by the checks leaves no audit row
    // here.
    Audita(dm_, "Alterou Dcto.À Pagar:" + campo("NUMERO_DOCUMENTO").Text() + "/" + campo("SEQUENCIA_DOCUMENTO").Text(),
           " Valor:" + TextoValor(campo("VALOR_DCTO").AsFloat(), "0.00") +
               " Pago:" + TextoValor(campo("VALOR_PAGO").AsFloat(), "0.00"),
           "ACPC6001");
    // The values "S" and "P" ask for a forecast kept from the title itself; with others the method
    // ends after the refresh.
    const QString previsaoConta = dm_.ParamEmpresa("CXPREVISAOCONTACAD");
    // a change the cash settlement makes keeps its own forecast
    const bool semPrevisaoDaConta = ds.Tag == 9876 || (previsaoConta != "S" && previsaoConta != "P");
    // the fixed accounts' generation closes the dataset when it ends and reads only the key it posted: the row is
    // not read back once per payable, unless the account's forecast is given the row
    if (!gravaNaUnidadeFixa_ || !semPrevisaoDaConta)
        ds.Refresh();
    if (semPrevisaoDaConta)
        return;
    const auto& atualiza = RotinasPrevisaoRecibo().AtualizaCXPrevCadastroConta;
    // The title is already committed at this point, so a missing routine is reported and costs the
    // forecast update, not the save.
    if (!atualiza) {
        RotinaAusente("AtualizaCXPrevCadastroConta");
        return;
    }
    // The forecast gets the amount expected to leave the cash: the title plus interest, less
    // discount and returns. For example, 1000.00 with 20.00 interest, 50.00 discount and no
    // returns gives 970.00. The row was refreshed above, so these are the stored values.
    atualiza(campo("NUMERO_DOCUMENTO").AsString(), campo("SERIE_DCTO").AsString(), campo("CODIGO_FORNECEDOR").AsString(),
             campo("PGLOCAL").AsString(), "P", campo("SEQUENCIA_DOCUMENTO").AsString(), campo("OFCODIGO").AsString(), 0,
             campo("VALOR_DCTO").AsFloat() + campo("VALOR_JURO").AsFloat() - campo("VALOR_DESCONTO").AsFloat() -
                 campo("VALOR_DEVOLUCAO").AsFloat(),
             ds);
}
