// A finished return: settled against the receivables of the exit documents it returns, then sent to the
// invoicing queue, where it becomes an entry invoice, or entered into stock.
#include "invoicing/uDevolucaoRegras.h"
#include "invoicing/uNotaFiscal.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uServicosFinanceiro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include <QDate>
#include <cmath>

using nf::N;
using nf::P;
using nf::T;

namespace {

// CLMOSTRACREDITO codes under which a remaining balance is offered as a credit.
const char* const dvfCreditoOferecido[] = {"S", "V", "A", "L"};

// Cuts to cents toward zero. The 1e-7 makes up for binary fractions that land just under a whole
// cent: 0.29 * 100 gives 28.999999999999996, which would be cut to 0.28 without it. A real
// fraction is still dropped, so 10.999 becomes 10.99.
double dvfTrunca2(double v) { return std::trunc(v * 100 + (v >= 0 ? 1e-7 : -1e-7)) / 100; }

// A receivable change of the settlement, committed at once with its audit row.
void dvfAltera(const QString& sql, const QVariantList& valores, const QString& acao, const QString& documento,
               const QString& serie)
{
    dmGlobal->GravaComitando("TfmDevolucao.VerificaDevolucaoCReceber", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quAcertoReceber");
        nf::Prepara(q, sql, valores);
        q.ExecSQL();
    });
    dmGlobal->GravaLog(IbUserName, acao, "Doc/Série: " + documento + "/" + serie, "ACRC5001", QDate::currentDate(),
                       QTime::currentTime());
}

// The return's unsettled items grouped by the exit document they return; with the taxes, ST and IPI added.
QString dvfGrupos(bool comImpostos)
{
    // Each part has its own coalesce, because one null tax would turn the item's whole sum into
    // null. An item of 100 with 8 of ST and 5 of IPI counts as 113 here, against 100 without the
    // taxes.
    const QString valor = comImpostos
                              ? "sum(coalesce(DEITVALORTOTAL, 0) + coalesce(DEITVALORSUBST, 0) + coalesce(DEITVALORIPI, 0))"
                              : "sum(coalesce(DEITVALORTOTAL, 0))";
    // The caller reads these columns by position, 0 to 4, so their order is fixed. Items flagged
    // 'S' in DEITACERTADOCR stay out, so a second run does not count their value again.
    return "select DEITREFERENCIADOCUMENTO, DEITREFERENCIASERIE, DEITREFERENCIALOCAL, DEITREFERENCIACLCODIGO, " + valor +
           " from ADEC01DEIT where DECODIGO = ? and DELOCAL = ? and DEITVALORTOTAL > 0 and coalesce(DEITACERTADOCR, 'N') "
           "<> 'S' group by DEITREFERENCIADOCUMENTO, DEITREFERENCIASERIE, DEITREFERENCIALOCAL, DEITREFERENCIACLCODIGO "
           "order by 1, 2, 3, 4";
}

const QString dvfObservacao = "select DEOBSERVACAO from ADEC01DE where DECODIGO = ? and DELOCAL = ?";

const RegistroInstrucoes dvfInstrucoes{"TfmDevolucao.VerificaDevolucaoCReceber", [] {
    return QStringList{dvfGrupos(false), dvfGrupos(true), dvfObservacao};
}};

} // namespace

// Settles one exit document at a time, in a way chosen by CRDEVOLUCAOAUTO: its titles are deleted,
// marked, or handed to the finance service, which reports what they did not absorb. Those
// remainders add up to the balance that may become a customer credit at the end. parceiro serves
// only to find the customer for that credit.
void TRegrasDevolucao::VerificaDevolucaoCReceber(int numero, const QString& operacao, const QString& filial,
                                                 const QString& parceiro)
{
    TraceScope t("TfmDevolucao.VerificaDevolucaoCReceber");
    // An operation with OFGARANTIA 'S' leaves the receivables untouched.
    if (nf::Texto("select OFGARANTIA from AFVC0901 where COD_OP = ?", {operacao}) == "S")
        return;
    try {
        const QString modo = P("CRDEVOLUCAOAUTO");
        const double frete = modo == "F" ? nf::Numero("select coalesce(DEVALORFRETE, 0) from ADEC01DE where DECODIGO = ? "
                                                      "and DELOCAL = ?",
                                                      {numero, filial})
                                         : 0;
        const QString grupos = dvfGrupos(P("DVVERITEM") == "I");
        db::Query g(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quGruposDevolucao");
        nf::Prepara(g, grupos, {numero, filial});
        if (bDetectarErroSQL && UsuarioMestre())
            MostraAviso(GetSQLtextComParametros(g));
        g.Open();
        struct Grupo {
            QString documento, serie, filial, cliente;
            double valor = 0;
        };
        // The groups are copied out and the query closed before any settling, because the loop
        // updates ADEC01DEIT, the table being read, and commits between groups.
        std::vector<Grupo> lista;
        for (; !g.Eof(); g.Next())
            lista.push_back({g.Fields(0).AsString(), g.Fields(1).AsString(), g.Fields(2).AsString(),
                             g.Fields(3).AsString(), g.Fields(4).AsFloat()});
        g.Close();
        double saldo = 0;
        for (const Grupo& gr : lista) {
            // Items without a reference document have no titles to look for. They stay unflagged
            // here and are flagged only if a credit is created further down.
            if (gr.documento.trimmed().isEmpty())
                continue;
            const QString onde = " where CODIGO_CLIENTE = ? and NUMERO_DOCUMENTO = ? and CRSERIE = ? and CODIGO_FILIAL = ?";
            const QVariantList chave{gr.cliente, gr.documento, gr.serie, gr.filial};
            // Mode E deletes titles only for series 03; its other series go to the finance service
            // in the last branch. The count comes first so that no audit row is written for a
            // delete that would match nothing.
            if (modo == "E" && gr.serie == "03") {
                if (nf::Valor("select count(*) from ACRC5001" + onde, chave).toInt() > 0)
                    dvfAltera("delete from ACRC5001" + onde, chave, "Deletou CR pela Devolução", gr.documento, gr.serie);
            } else if (modo == "F") {
                // Mode F splits the titles by situation: null or empty ones are deleted, those in
                // 'P' or '*' are kept but marked 'D', and others stay as they are. Nothing joins
                // the balance, so this mode does not reach the credit question.
                const QString abertos = " and coalesce(SITUACAO_DOCUMENTO, '') = ''";
                if (nf::Valor("select count(*) from ACRC5001" + onde + abertos, chave).toInt() > 0)
                    dvfAltera("delete from ACRC5001" + onde + abertos, chave, "Deletou CR pela Devolução", gr.documento,
                              gr.serie);
                const QString outros = " and SITUACAO_DOCUMENTO in ('P', '*')";
                if (nf::Valor("select count(*) from ACRC5001" + onde + outros, chave).toInt() > 0)
                    dvfAltera("update ACRC5001 set SITUACAO_DOCUMENTO = 'D'" + onde + outros, chave,
                              "Alterou Situação (Devolução) CR pela Devolução", gr.documento, gr.serie);
            } else {
                if (!ServicosFinanceiro().DevolucaoNotaFiscalContasReceber)
                    throw db::EDatabaseError("Rotina não disponível neste módulo: DevolucaoNotaFiscalContasReceber");
                const double resto = ServicosFinanceiro().DevolucaoNotaFiscalContasReceber(
                    gr.documento, gr.serie, gr.filial, dvfTrunca2(gr.valor + frete), QString::number(numero));
                // resto is the part of the value the titles did not take. With items worth 150 and
                // titles that take 100, 50 joins the balance and the difference of 100 flags the
                // group. If they take nothing, resto is 150, the difference is 0 and the items
                // stay unflagged for now. Up to 0.004 counts as floating-point noise below a cent.
                saldo += resto;
                // the group's items are settled when its titles absorbed something of its own value
                if (std::abs(dvfTrunca2(gr.valor) - resto) > 0.004) {
                    // The coalesce on both sides lets a null series or branch match an empty one,
                    // and the cast gives the server a type for the parameter inside it.
                    nf::Executa("update ADEC01DEIT set DEITACERTADOCR = 'S' where DECODIGO = ? and DELOCAL = ? and "
                                "DEITREFERENCIADOCUMENTO = ? and coalesce(DEITREFERENCIASERIE, '') = "
                                "coalesce(cast(? as varchar(2)), '') and coalesce(DEITREFERENCIALOCAL, '') = "
                                "coalesce(cast(? as varchar(2)), '')",
                                {numero, filial, gr.documento, gr.serie, gr.filial});
                    // Committed per group, so the groups already settled are not taken again if a
                    // later one fails.
                    dmGlobal->ConfirmaRetendo();
                }
            }
        }
        bool oferece = false;
        for (const char* c : dvfCreditoOferecido)
            oferece = oferece || P("CLMOSTRACREDITO") == c;
        if (saldo > 0 && oferece &&
            MostraPergunta("Restou um saldo ao cliente de " + nf::MoedaTexto(saldo) + "\r\n" +
                               "Deseja gerar crédito ao cliente?",
                           {"Sim", "Não"}) == "Sim") {
            // The credit needs a customer code, while the return holds a partner code. If the
            // partner is tied to no customer, the user picks one; a cancelled search clears the
            // code and no credit is made.
            QString cliente = nf::Texto("select CLCODIGO from AUGC0501 where FCOD = ?", {parceiro});
            if (cliente.trimmed().isEmpty()) {
                QString nome, tipo;
                if (!SelecionaCliente(nome, cliente, tipo, false))
                    cliente.clear();
            }
            // without a customer there is nobody to credit
            if (!cliente.trimmed().isEmpty()) {
                // The credit goes under the customer's highest document number as a further
                // instalment. A customer with no titles gets the return's own number in six
                // digits.
                QString documento = nf::Texto("select max(NUMERO_DOCUMENTO) from ACRC5001 where CODIGO_CLIENTE = ?",
                                              {cliente});
                if (documento.trimmed().isEmpty())
                    documento = nf::Seis(numero);
                // With instalments 1 to 3 under that document the credit becomes 4; with none,
                // coalesce gives 0 and it becomes 1.
                const int sequencia = int(nf::Numero("select coalesce(max(SEQUENCIA), 0) from ACRC5001 where "
                                                     "CODIGO_CLIENTE = ? and NUMERO_DOCUMENTO = ?",
                                                     {cliente, documento})) + 1;
                if (!ServicosFinanceiro().InseriParcelaReceber)
                    throw db::EDatabaseError("Rotina não disponível neste módulo: InseriParcelaReceber");
                const QDate hoje = QDate::currentDate();
                QVariantMap outras{{"CRORIGEM", "S"}};
                // this customer keeps the return's remark on the credit (the column holds 80 characters)
                if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 27)
                    outras.insert("OBS10", nf::Texto(dvfObservacao, {numero, filial}).left(80));
                ServicosFinanceiro().InseriParcelaReceber(documento, cliente, sequencia, filial, "C", "CR", {}, saldo,
                                                          hoje, hoje, "Devolução: " + QString::number(numero), outras);
                nf::Executa("update ACRC5001 set DECODIGO = ? where CODIGO_CLIENTE = ? and NUMERO_DOCUMENTO = ? and "
                            "SEQUENCIA = ?",
                            {numero, cliente, documento, sequencia});
                // Groups whose titles took nothing are still unflagged, and their value is now in
                // the credit; without this update a second run would offer it again. Items with no
                // reference document are flagged too.
                nf::Executa("update ADEC01DEIT set DEITACERTADOCR = 'S' where DECODIGO = ? and DELOCAL = ? and "
                            "coalesce(DEITACERTADOCR, 'N') <> 'S'",
                            {numero, filial});
                dmGlobal->ConfirmaRetendo();
            }
        }
    } catch (const db::EAbort&) {
        // An abort gets the notice alone; other errors go through TratarExcecaoBanco first.
        // Changes committed before the failure remain.
        MostraAviso("Não foi possível efetuar devolução da conta a receber.");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmDevolucao.VerificaDevolucaoCReceber", e);
        MostraAviso("Não foi possível efetuar devolução da conta a receber.");
    }
}

// The checks come before the settlement because the settlement commits as it goes, and a check
// failing after it could not take it back. The queue flag and the user's choice follow.
void TRegrasDevolucao::EnviarFilaImpressao()
{
    TraceScope t("TfmDevolucao.EnviarFilaImpressao");
    db::Query& dev = quDev();
    const bool carregada = dev.Active() && !dev.IsEmpty();
    const int numero = carregada ? dev.FieldByName("DECODIGO").AsInteger() : 0;
    const QString filial = carregada ? T(dev, "DELOCAL") : QString();
    if (carregada && P("DVVERITEM") == "V")
        DevItemVerificaLocalizacaoDocumento(numero, filial);
    // 'E' marks a return already entered, which must not be settled or entered again. The code
    // relies on MostraAviso with true to end the run, as no return follows it.
    if (carregada && T(dev, "DEFILAIMPRESSAO") == "E")
        MostraAviso("Já foi registrada a entrada desse pedido de devolução.", true);
    if (!carregada || numero <= 0)
        MostraAviso("Selecione uma devolução válida.", true);
    if (T(dev, "FNCODIGO").trimmed().isEmpty())
        MostraAviso("Fornecedor/Cliente Inválido.", true);
    const int itens = nf::Valor("select count(*) from ADEC01DEIT where DECODIGO = ? and DELOCAL = ?", {numero, filial}).toInt();
    if (itens == 0)
        MostraAviso("Devolução não possui produtos.", true);
    // A return can have items and still no quantity: an import without full quantities inserts
    // them with 0.
    if (nf::Valor("select count(*) from ADEC01DEIT where DECODIGO = ? and DELOCAL = ? and DEITQUANTIDADE > 0",
                  {numero, filial})
            .toInt() == 0)
        MostraAviso("O Pedido não possui produtos com quantidade devolvida! Operação abortada.", true);
    const QString ns = P("UGNSPORUNIDADE");
    if (ns == "O" || ns == "F" || ns == "L")
        DevVerificaNSItens();
    if (P("CRDEVOLUCAOAUTO") != "I")
        VerificaDevolucaoCReceber(numero, T(dev, "OFCODIGO"), filial, T(dev, "FNCODIGO"));
    const QString observacao = T(dev, "DEOBSERVACAO");
    // True when no item reached its sold quantity: 2 of 5 and 3 of 4 is partial, while a single
    // item at 5 of 5 makes it false.
    const bool parcial =
        nf::Valor("select count(*) from ADEC01DEIT where DECODIGO = ? and DELOCAL = ? and "
                  "coalesce(DEITQUANTIDADE, 0) >= coalesce(DEITQUANTIDADEVENDIDA, 0)",
                  {numero, filial})
            .toInt() == 0;
    if (dev.State() == db::DataSetState::dsBrowse)
        dev.Edit();
    // The prefix is not added twice when a return is sent again. Its 9 characters count toward the
    // 200, so a remark longer than 191 loses its end.
    if (!observacao.startsWith("Parcial") && parcial)
        dev.FieldByName("DEOBSERVACAO").SetAsString(("Parcial -" + observacao).left(200));
    dev.FieldByName("DEFILAIMPRESSAO").SetAsString("N");
    // Saved before the question, so "Cancelar" leaves the return with 'N' and its settlement done.
    dmGlobal->SalvarAlteracoes(dev);
    const QString r =
        MostraPergunta("Deseja gerar nota fiscal ou apenas dar entrada do estoque?", {"Nota Fiscal", "Entrada", "Cancelar"});
    if (r == "Nota Fiscal") {
        if (EsconderJanela)
            EsconderJanela();
        dev.Close();
        quDevItem().Close();
        // FecharJanela runs on both ways out, so a failed invoice does not skip it.
        try {
            AbreNotaFiscal(1, QString::number(numero), filial);
        } catch (...) {
            if (FecharJanela)
                FecharJanela();
            throw;
        }
        if (FecharJanela)
            FecharJanela();
    } else if (r == "Entrada") {
        EntrarMercadoriaEstoque(true);
    }
}
