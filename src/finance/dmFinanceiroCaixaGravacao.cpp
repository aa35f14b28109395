// The save and the deletion of a cash movement. A save is one unit from BeforePost to the end of AfterPost:
// the checks, the receivables an entry generates, the row, the cash package's write-off (made after the row is
// stored), the counter-row, the audit row and the settlement of the title; a refusal or a failure anywhere
// takes all of it back. A deletion is one unit with its dependants, closed by AfterDelete.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteCaixa.h"
#include "finance/uServicosExternos.h"
#include "fiscal/dmFiscal.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uTraceAtivo.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <utility>
#include <QList>

using namespace financeiro;

namespace {

// While this window is the active one, a save neither offers receivables nor marks a write-off,
// and the after-save skips both the title settlement and the complement dialog.
const char* const janelaConciliacao = "fmCtbConciliacaoBancaria";

// Which side a movement against an account of this type must take under UGVERVALORDESDOBRE "F".
enum class Lado { Nenhum, Entrada, Saida };
struct TipoLado {
    const char* tipo;
    Lado lado;
};
const TipoLado ladosPorTipo[] = {
    {"R", Lado::Entrada}, {"N", Lado::Entrada}, {"A", Lado::Entrada},
    {"V", Lado::Saida},   {"O", Lado::Saida},   {"S", Lado::Saida}, {"D", Lado::Saida},
};

// The match is exact and case-sensitive. A blank or unlisted type yields Nenhum, and
// quCXMovBeforePost then leaves both amounts on the side where they were typed.
Lado LadoDoTipo(const QString& tipo)
{
    for (const TipoLado& t : ladosPorTipo)
        if (tipo == QLatin1String(t.tipo))
            return t.lado;
    return Lado::Nenhum;
}

// Runs the rest of a unit opened by an earlier event: closed when `corpo` ends, rolled back when it fails.
template <class F>
void TerminaUnidade(TdmGlobal& dm, int unidade, F&& corpo)
{
    // The catch-all also takes exceptions that do not derive from std::exception, so a failing
    // corpo does not leave its unit open. A unidade of 0 means that no unit was opened: corpo
    // still runs, but there is nothing to close or take back.
    try {
        corpo();
    } catch (...) {
        if (unidade)
            dm.DesfazUnidade(unidade);
        throw;
    }
    if (unidade)
        dm.ConcluiUnidade(unidade);
}

// The saved row's balance lookup: a balance of the account computed on or after the date.
bool SaldoPosterior(TdmGlobal& dm, const QString& conta, const QDateTime& data)
{
    // The comparison includes the day itself: for a movement dated the 10th, a balance computed on
    // the 10th already counts as later.
    return Valor(dm, "select count(*) from ACXC9301 where Conta = :C and data >= :D", {conta, DiaSQL(data)}).toInt() > 0;
}

} // namespace

// ---------------------------------------------------------------- before the store
void TdmFinanceiro::quCXMovBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXMovBeforePost]");
    // std::exchange zeroes the handle before the rollback is called, so the same unit is not
    // rolled back a second time by a later event.
    if (caixa_.unidade)   // a save that never reached its store
        dm_.DesfazUnidade(std::exchange(caixa_.unidade, 0));
    // State left by an earlier save is cleared before the new unit opens. A leftover baixar would
    // make the after-save write off a title for the wrong row, and leftover contas would describe
    // other accounts.
    caixa_.baixar = false;
    caixa_.numerosTomados = 0;
    caixa_.contas.clear();
    caixa_.guardaContas = true;
    // The unit stays open when this event ends normally; quCXMovAfterPost takes the handle and
    // closes it. It is opened before the try, so the catch below deals only with failures that
    // happen inside an open unit.
    caixa_.unidade = dm_.AbreUnidade("SP_CXMOV_GRAVA");
    try {
        auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
        auto s = [&campo](const char* c) { return campo(c).AsString(); };
        auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
        auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
        const bool inserindo = ds.State() == db::DataSetState::dsInsert;
        const QDateTime data = campo("DATA_MVTO").AsDateTime();
        VerificaAlteracaoRetroativa(data.date());
        if (P("CBLOTEDIARIO") == "R" && !Preenchido(s("HISTORICO")))
            dm_.MostraAviso("Operação Abortada: campo Histórico obrigatório!", true);
        // origem is the account in CONTA and destino the one in CODIGO_BANCO. The checks below use
        // this one reading of both.
        const auto [origem, destino] = ContasDoRegistro(s("CONTA"), s("CODIGO_BANCO"));
        // 3. the side the other account's type asks for
        if (P("UGVERVALORDESDOBRE") == "F" && Preenchido(s("CODIGO_BANCO"))) {
            // The amount is moved, not negated. With a destination of type "R" and an exit of
            // 50.00, the entry becomes 50.00 and the exit 0. Rounding to two places first means
            // that a remainder such as 0.004 does not count as an amount. The move comes before
            // the check on both sides being filled and before the typed amount is kept, so both
            // see the final sides.
            const Lado lado = LadoDoTipo(destino.tipo);
            if (lado == Lado::Entrada && ArredondaCasas(n("VALOR_SAIDA"), 2) > 0) {
                campo("VALOR_ENTRADA").SetAsFloat(n("VALOR_SAIDA"));
                campo("VALOR_SAIDA").SetAsFloat(0);
            } else if (lado == Lado::Saida && ArredondaCasas(n("VALOR_ENTRADA"), 2) > 0) {
                campo("VALOR_SAIDA").SetAsFloat(n("VALOR_ENTRADA"));
                campo("VALOR_ENTRADA").SetAsFloat(0);
            }
        }
        // From here on, the refusals pass true as the second argument of MostraAviso, and the code
        // after them counts on the save having ended there. The call without it, further down, is
        // a notice after which the save goes on.
        if (s("CONTA") == s("CODIGO_BANCO"))
            dm_.MostraAviso("Não foi possível salvar alterações. \"Conta Banco/Aplicação\" é igual a \"Conta "
                            "Origem/Destino\"!",
                            true);
        if (origem.ativo == "N")
            dm_.MostraAviso("Não é possível efetuar lançamento na Conta Banco/Aplicação, pois seu cadastro está inativo!",
                            true);
        if (destino.ativo == "N")
            dm_.MostraAviso("Não é possível efetuar lançamento na Conta Origem/Destino, pois seu cadastro está inativo!",
                            true);
        if (!origem.permitida)
            dm_.MostraAviso("Código Conta Banco/Aplicação não cadastrada/permitida!", true);
        if (!destino.permitida)
            dm_.MostraAviso("Código Conta Origem/Destino não cadastrada/permitida!", true);
        if (campo("CONTA").IsNull())
            dm_.MostraAviso("Conta Inválida!", true);
        if (campo("NUMERO_DOCUMENTO").IsNull())
            dm_.MostraAviso("Nº Documento Inválido!", true);
        if (campo("DATA_MVTO").IsNull())
            dm_.MostraAviso("Data Inválida!", true);
        if (campo("LOCAL").IsNull())
            dm_.MostraAviso("Local Inválido!", true);
        if (campo("CODIGO_BANCO").IsNull())
            dm_.MostraAviso("Conta Origem/Destino Inválida!", true);
        if (n("VALOR_ENTRADA") > 0 && n("VALOR_SAIDA") > 0)
            dm_.MostraAviso("Não é possível emitir lançamento com valor de entrada e saída preenchidos!", true);
        // Read once and used twice: the password is asked for new and changed rows alike, while
        // the confirmation question further down is put only when a stored row is changed.
        const bool saldoPosterior = SaldoPosterior(dm_, s("CONTA"), data);
        if (saldoPosterior &&
            !VerificaValidadeSenhaComTexto(P("SENHAMORREL"), "Senha Especial",
                                           "Conta possui saldo calculado após a data do lançamento. Informe Senha "
                                           "Especial para prosseguir"))
            throw db::EAbort();
        // The old value is tested, not the current one, so clearing the flag during the edit does
        // not lift the ban.
        if (!inserindo && campo("XMCREDITO").OldValue().toString() == "S")
            dm_.MostraAviso("Não é permitida alteração de lançamentos que geraram crédito no contas a receber!", true);
        if (s("MODODESTINO") == "S" || s("MODOORIGEM") == "S")
            dm_.MostraAviso("Não é possível lançar em contas sintéticas!", true);
        if (VerificaBloqueioAlteracao(data.date(), "CX"))
            throw db::EAbort();
        // The question returns the text of the chosen button, and any answer other than "Sim"
        // drops the save. The password has already been accepted by this point.
        if (!inserindo && saldoPosterior &&
            MostraPergunta("Atenção: Conta possui saldo posterior a data do lançamento!\rTem certeza de que deseja prosseguir?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        // 14. a vehicle expense without its vehicle
        const QString despesa = destino.despesa;
        if ((despesa == "V" || despesa == "C") && campo("EVCODIGO").AsInteger() < 1) {
            // Two results are kept apart: the return value tells whether the cash package answered
            // at all, and aceito carries the user's decision. An absent package is only traced and
            // the save goes on; an answer with aceito false ends it.
            bool aceito = true;
            if (!pacotecaixa::InformaDespesaVeiculo(aceito))
                t("InformaDespesaVeiculo ausente: gravação segue");
            else if (!aceito)
                throw db::EAbort();
        }
        if (campo("CCCODIGO").AsInteger() < 1 &&
            (destino.centroCustoObrigatorio == "S" || origem.centroCustoObrigatorio == "S"))
            dm_.MostraAviso("Centro de Custo é Obrigatório para essa Conta!", true);
        // the amount as typed, for the forecasts the after-save settles with it
        rCXValorLancadoUsuario = n("VALOR_ENTRADA") > 0 ? n("VALOR_ENTRADA") : n("VALOR_SAIDA");
        if (NomeJanelaAtiva() != janelaConciliacao) {
            // This call must come before the write-off test below. When it generates receivables
            // it sets CODIGO_HISTORICO to "GR", which is neither "R" nor "P", so the same entry is
            // not marked for a write-off as well.
            if (n("VALOR_ENTRADA") > 0 && !Preenchido(s("CLFOCODIGO")) && Preenchido(destino.tabela))
                VerificaCaixaContasReceber();
            // Compared with the stored values, so that a change to the text or the date of a saved
            // row does not ask for the write-off again. For a new row the result does not matter,
            // since inserindo is enough in the condition below.
            const bool valorMudou = n("VALOR_ENTRADA") != campo("VALOR_ENTRADA").OldValue().toDouble() ||
                                    n("VALOR_SAIDA") != campo("VALOR_SAIDA").OldValue().toDouble();
            if (P("CXAVISABAIXA") != "N" && Preenchido(s("COD")) && P("CXESTORNO") != "L" && (inserindo || valorMudou)) {
                // A stored row whose forecast flag is "L" gets a notice only: baixar stays false,
                // so its new amount does not reach the titles.
                if (!inserindo && s("XMPREVISAOCONTA") == "L")
                    dm_.MostraAviso("Atenção: As alterações de valor desse lançamento não serão atualizadas nas contas a receber/pagar referentes!\rCliente: " +
                                    s("CLFOCODIGO") + "\r" + "Documento: " + s("NUMERO_DOCUMENTO") + "\r" +
                                    "Sequência: " + s("CRSEQUENCIA") + " " + s("CPSEQUENCIA"));
                else
                    caixa_.baixar = s("CODIGO_HISTORICO") == "R" || s("CODIGO_HISTORICO") == "P";
            }
        }
        // 18. the vehicle check item's last reading
        if (campo("IVCODIGO").AsInteger() > 0)
            Executa(dm_,
                    "update Augc20EvIv set EVIVULTIMAKM = :K, EVIVULTIMADATA = :D where evCodigo = :V and ivCodigo = :I",
                    {ArredondaCasas(n("XMTRAKMFINAL"), 2), DiaSQL(data), campo("EVCODIGO").AsInteger(),
                     campo("IVCODIGO").AsInteger()});
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        // When CONTA is a bank account the default text comes from the other account, otherwise
        // from CONTA's own account.
        const QString padrao = ContaBanco(s("CONTA")) ? s("CXHISTORICOPADRAODEST") : s("CXHISTORICOPADRAO");
        // A default text replaces whatever HISTORICO held, including the text set when receivables
        // were generated. For example "Nota #NRONOTA#" with document 001234 becomes "Nota 001234".
        // The cut to 78, the width of the HISTORICO field, comes after the substitutions because a
        // partner's name can lengthen the text.
        if (Preenchido(padrao)) {
            QString historico = padrao.trimmed();
            historico.replace("#NRONOTA#", s("NUMERO_DOCUMENTO"), Qt::CaseInsensitive);
            historico.replace("#NOMECLIENTE/FORNECEDOR#", s("NOMECLIENTEFORNECEDOR"), Qt::CaseInsensitive);
            campo("HISTORICO").SetAsString(historico.left(78));
        }
        // an account changed on a saved row: its old counter-row goes now, the after-save builds the new one; the
        // row keeps its own number, which the paid title and the forecast point at
        if (!inserindo && caixa_.parDesfeito) {
            // The counter-row is found by the account and number remembered from before the
            // change, because the row being saved may already hold the new account.
            Executa(dm_, "delete from ACXM9201 where CONTA = :C and CONTROLE = :N",
                    {caixa_.partidaAntiga, caixa_.lancamentoAntigo});
            // The key of the deleted row is built as text and handed on for the record of
            // deletions, in the same unit as the deletion itself.
            QString chave = "CONTA    = " + StrToSQL(caixa_.partidaAntiga) +
                            " and  CONTROLE = " + QString::number(caixa_.lancamentoAntigo);
            dm_.GravaChavePrimariaExcluida(chave, "ACXM9201");
            // A number of zero or below makes quCXMovAfterPost insert a new counter-row. Clearing
            // parDesfeito afterwards keeps the next save from deleting the old pair again.
            campo("LANCAMENTO").SetAsInteger(-1);
            caixa_.parDesfeito = false;
        }
        // a new row takes its number here; Tag 8 tells the after-save to write its counter-row
        ds.Tag = 0;
        // The number depends on the account and is drawn after the checks, so an entry refused
        // above takes none. Tag is reset first, so an 8 left by an earlier insertion cannot make a
        // plain change write a second counter-row.
        if (inserindo) {
            campo("CONTROLE").SetAsFloat(SequenciaCXMovimento(s("CONTA")));
            ds.Tag = 8;
        }
        if (TraceAtivo())
            t(ValoresDaLinha(ds));
    } catch (const std::exception& e) {
        // The flag, the remembered accounts and the unit are cleared before the error is handled.
        // A deliberate abort is passed on as it is; any other error goes through
        // TratarExcecaoBanco with the row's values and is then thrown again, so that the row is
        // not stored.
        caixa_.baixar = false;
        EsqueceContasDaGravacao();
        dm_.DesfazUnidade(std::exchange(caixa_.unidade, 0));
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.quCXMovBeforePost", e, ValoresDaLinha(ds));
        throw;
    }
}

// ---------------------------------------------------------------- receivables from an entry
void TdmFinanceiro::VerificaCaixaContasReceber()
{
    TraceScope t("[TdmGlobal.VerificaCaixaContasReceber]");
    db::DataSet& ds = quCXMov;
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    auto s = [&campo](const char* c) { return campo(c).AsString(); };
    // Declining leaves the row untouched and the save continues as a plain cash entry.
    if (MostraPergunta("Conta destino possui tabela de vencimento. Deseja gerar contas a receber?", {"Sim", "Não"}) !=
        "Sim")
        return;
    const QString documento = s("NUMERO_DOCUMENTO").trimmed();
    // The cash row's document field takes 8 characters but the receivable's takes 6, so a longer
    // number is refused instead of being cut. The test is on length after trimming.
    if (documento.isEmpty() || documento.size() > 6)
        dm_.MostraAviso("Número do Documento inválido. Para gerar contas a receber deve ser preenchido um documento de até 6 números;",
                        true);
    const Registro conta =
        LeRegistro(dm_, "select clcodigo, tvcodigo, contra_partida from ACXC9001 where CONTA = :C", {s("CODIGO_BANCO")});
    const QString cliente = conta.Texto("CLCODIGO").trimmed();
    // The blank test comes first, so the client table is queried only when the account names a
    // client.
    if (cliente.isEmpty() ||
        Valor(dm_, "select count(*) from AUGC0301 where CODIGO_CLIENTE = :C", {cliente}).toInt() == 0)
        dm_.MostraErro("Conta não possui cliente vinculado!");
    const Registro tabela =
        LeRegistro(dm_, "Select desconto, acrescimo from afvt0101 Where Codigo = :T", {conta.Valor("TVCODIGO")});
    const long double entrada = campo("VALOR_ENTRADA").AsFloat();
    // Discount and surcharge are applied one after the other, not added up. An entry of 1000.00
    // with a 10 % discount and a 5 % surcharge gives 1000 × 0.90 × 1.05 = 945.00.
    const double valor = double(entrada * (1.0L - (long double)tabela.Numero("DESCONTO") / 100.0L) *
                                (1.0L + (long double)tabela.Numero("ACRESCIMO") / 100.0L));
    ArgumentosDesdobra a;
    a.valor = valor;
    a.tabela = conta.Texto("TVCODIGO");
    a.documento = documento;
    a.cliente = cliente;
    a.banco = "001";
    a.dataDocumento = campo("DATA_MVTO").AsDateTime();
    a.perguntar = true;
    // The full entry goes along beside the amount after the table, so 1000.00 here and 945.00 in
    // a.valor for the example above.
    a.totalDocumento = campo("VALOR_ENTRADA").AsFloat();
    a.filial = s("LOCAL");
    a.sobrescrever = true;
    a.previsao = true;
    DesdobraContasReceber(a);
    // The row is filled in only after the receivables have been generated. The order also matters
    // below, where the movement for the discount copies the "GR" that is set here.
    campo("CLFOCODIGO").SetAsString(cliente);
    campo("HISTORICO").SetAsString("Conta Receber P/:");
    campo("CODIGO_HISTORICO").SetAsString("GR");
    // 7. the discount the table gave, on the account's counterpart
    const QString contraPartida = conta.Texto("CONTRA_PARTIDA").trimmed();
    // Only a net discount is offered: with an entry of 1000.00 and a value of 945.00 the movement
    // is 55.00. When the surcharge outweighs the discount, or the account has no counterpart,
    // nothing is posted.
    if (campo("VALOR_ENTRADA").AsFloat() > valor && !contraPartida.isEmpty() &&
        MostraPergunta("Deseja efetuar lançamento no fluxo de caixa do valor descontado na contra partida da conta?",
                       {"Sim", "Não"}) == "Sim") {
        MovimentoCaixa m;
        m.conta = s("CODIGO_BANCO");
        m.contaPartida = contraPartida;
        m.filial = s("LOCAL");
        m.documento = documento;
        m.codigoHistorico = s("CODIGO_HISTORICO");
        m.receita = s("RECEITA_SN");
        m.historico = "Valor Descontado";
        m.data = campo("DATA_MVTO").AsDateTime();
        m.saida = Arredonda2Monetario(campo("VALOR_ENTRADA").AsFloat() - valor);
        m.entrada = campo("VALOR_SAIDA").AsFloat();
        m.clfoCodigo = cliente;
        m.centroCusto = campo("CCCODIGO").AsInteger();
        m.emissaoConta = campo("XMEMISSAOCONTA").AsDateTime();
        // With the sides swapped, the 55.00 leaves the account in CODIGO_BANCO and enters its
        // counterpart.
        InsereParLigado(m, true);
    }
    dm_.MostraAviso("Operação efetuada com sucesso!");
}

// Writes two movements that point at each other. The second can carry the first's number at once,
// but the first must be updated afterwards, because the second's number does not exist until it is
// stored: with numbers 41 and 17, the second is stored with 41 and the first is then set to 17.
// The caller's unit must be open, since an abort here relies on it to take back a lone first row.
std::pair<int, int> TdmFinanceiro::InsereParLigado(const MovimentoCaixa& m, bool trocaValores)
{
    const int primeiro = InseriCXMovimento(m);
    if (primeiro <= 0)
        throw db::EAbort();
    MovimentoCaixa b = m;
    b.conta = m.contaPartida;
    b.contaPartida = m.conta;
    if (trocaValores)
        std::swap(b.entrada, b.saida);
    b.lancamento = primeiro;
    const int segundo = InseriCXMovimento(b);
    if (segundo <= 0)
        throw db::EAbort();
    // Both the number and the account are needed to find the row, because movement numbers are
    // drawn per account.
    Executa(dm_, "update ACXM9201 set lancamento = :L where CONTROLE = :C and CONTA = :CONTA",
            {QString::number(segundo), primeiro, m.conta});
    return {primeiro, segundo};
}

// ---------------------------------------------------------------- after the store
bool TdmFinanceiro::BaixaDoMovimento()
{
    db::DataSet& ds = quCXMov;
    auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    auto n = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
    const QDateTime data = ds.FieldByName("DATA_MVTO").AsDateTime();
    // The after-save calls this only when BeforePost set baixar, which requires "R" or "P", so the
    // second branch stands for "P". The complement travels as a number for receivables and as text
    // for payables.
    const bool respondeu =
        s("CODIGO_HISTORICO") == "R"
            ? pacotecaixa::BaixarContasReceber(s("NUMERO_DOCUMENTO"), s("COD").trimmed().toInt(), s("CLFOCODIGO"),
                                               n("VALOR_ENTRADA"), data, s("LOCAL"), 0, 0, false)
            : pacotecaixa::BaixarContasPagar(s("NUMERO_DOCUMENTO"), s("COD"), s("CLFOCODIGO"), n("VALOR_SAIDA"), data,
                                             s("LOCAL"), 0, 0, false, s("XMPAGAMENTODETALHE"));
    // without the cash package the title was not written off: a settlement now would settle a false difference
    if (!respondeu) {
        Log("[TdmGlobal.quCXMovAfterPost]", "Baixa não efetuada: pacote de caixa ausente; acerto não realizado");
        // False does not undo the save: the row and its counter-row are kept, and only the
        // settlement that would follow is skipped.
        return false;
    }
    return true;
}

void TdmFinanceiro::quCXMovAfterPost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXMovAfterPost]");
    // The destructor runs on success and on failure alike, after the unit has been closed or taken
    // back, so the accounts remembered for this save do not reach the next one.
    struct Esquece {
        TdmFinanceiro& f;
        ~Esquece() { f.EsqueceContasDaGravacao(); }
    } esquece{*this};
    // The handle is zeroed as it is taken. Otherwise the next BeforePost would see a finished unit
    // as one left over and roll it back.
    TerminaUnidade(dm_, std::exchange(caixa_.unidade, 0), [&] {
        auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
        auto s = [&campo](const char* c) { return campo(c).AsString(); };
        auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
        ConfirmaRetendo(dm_);
        dUltimaDataMovimento = campo("DATA_MVTO").AsDateTime();
        // Stays true when no write-off was asked for, so an unmarked row can still reach the
        // settlement. It turns false only when the cash package did not answer.
        bool acertar = true;
        if (std::exchange(caixa_.baixar, false))
            acertar = BaixaDoMovimento();
        // 2. the counter-row
        if (ds.Tag == 8 || s("LANCAMENTO").trimmed().toInt() <= 0) {
            t("Vai lançar contra-partida");
            ds.Tag = 0;
            MovimentoCaixa m = ContraPartidaDe(ds);
            // The vehicle data, the default-text code and the deposit mark stay with the main row.
            // Copying them would count the same litres and distance twice.
            m.veiculo = m.itemVeiculo = 0;
            m.litros = m.kmInicial = m.kmFinal = m.minutoInicial = m.minutoFinal = 0;
            m.hcCodigo = 0;
            m.deposito = "N";
            const int contra = InseriCXMovimento(m);
            if (contra <= 0)
                throw db::EAbort();
            // The counter-row's number is known only after its insertion, so the stored row
            // receives it in this second write.
            GravaMovimentoSemRegras([&] { campo("LANCAMENTO").SetAsInteger(contra); });
        }
        DrvDevVerificarEvento(ds, "AFTERPOST");
        Audita(dm_, "Alterou Mov.Fluxo:" + campo("CONTA").Text() + "/" + campo("CONTROLE").Text(),
               "Val.Ent.:" + TextoValor(campo("VALOR_ENTRADA").AsFloat(), "0.00") +
                   " Val.Sai.:" + TextoValor(campo("VALOR_SAIDA").AsFloat(), "0.00"),
               "ACXM9201");
        // The row is read again before the settlement, whose conditions test its fields.
        ds.Refresh();
        if (TdmFiscal* fiscal = dmFiscal())
            fiscal->DefinirUltimaDataMovimento(campo("DATA_MVTO").AsDateTime().date());
        else
            t("DefinirUltimaDataMovimento ausente");
        AtualizarCXMovimentoCorrente();
        // 7. the settlement of the title, or the complement dialog
        const bool conciliacao = NomeJanelaAtiva() == janelaConciliacao;
        const QString estorno = P("CXESTORNO");
        const QString tipo = s("CODIGO_HISTORICO");
        // A row that already has a complementary movement, comes from the reconciliation window,
        // has the forecast flag "L" or lacks a partner is left alone.
        if (acertar && estorno != "L" && !conciliacao && s("XMPREVISAOCONTA") != "L" &&
            campo("XMCODIGOCOMPLEMENTO").AsInteger() == 0 && (tipo == "R" || tipo == "P") &&
            Preenchido(s("CLFOCODIGO"))) {
            if (tipo == "R")
                VerificaCXBaixaReceberCorrente();
            else
                VerificaCXBaixaPagarCorrente();
        } else if (estorno == "L" && !conciliacao) {
            const double valor = campo("VALOR_ENTRADA").AsFloat() > 0 ? Arredonda2Monetario(campo("VALOR_ENTRADA").AsFloat())
                                                                      : Arredonda2Monetario(campo("VALOR_SAIDA").AsFloat());
            QString contaJuros, contaDesconto;
            // The dialog starts from full payment without interest or discount. If it returns
            // false, nothing more is posted and the movement stands as saved.
            double pago = valor, juros = 0, desconto = 0, quitado = valor;
            if (SelecionaCxMovimentoComplemento(valor, contaJuros, contaDesconto, pago, juros, desconto, quitado))
                ExecutarLctosCxMovimentoComplemento(contaJuros, contaDesconto, valor, pago, juros, desconto, quitado);
        }
        // The amount kept by BeforePost is used here and then zeroed, so it cannot serve a later
        // movement.
        if (s("XMPREVISAOCONTA") == "S" && estorno != "L") {
            VerificaCXPrevisaoMultipla(rCXValorLancadoUsuario);
            rCXValorLancadoUsuario = 0;
        }
        sUltimaContaMovimento = s("CONTA");
    });
}

// ---------------------------------------------------------------- the deletion
void TdmFinanceiro::quCXMovBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quCXMovBeforeDelete]");
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    auto s = [&campo](const char* c) { return campo(c).AsString(); };
    auto n = [&campo](const char* c) { return campo(c).AsFloat(); };
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    const QDateTime data = campo("DATA_MVTO").AsDateTime();
    VerificaAlteracaoRetroativa(data.date());
    // A unit still open here belongs to a deletion that never reached AfterDelete; it is rolled
    // back before a new one opens.
    if (caixa_.unidadeExclusao)
        dm_.DesfazUnidade(std::exchange(caixa_.unidadeExclusao, 0));
    caixa_.unidadeExclusao = dm_.AbreUnidade("SP_CXMOV_EXCLUI");
    // 2. any failure of the block stops the deletion, and what the block wrote goes with it
    try {
        // a.
        if (!VerificaValidadeSenha(P("SENHACAIXA"), "Senha de Exclusão de lançamento do caixa"))
            throw db::EAbort();
        // b.
        if (SaldoPosterior(dm_, s("CONTA"), data) &&
            !VerificaValidadeSenhaComTexto(P("SENHAMORREL"), "Senha Especial",
                                           "Conta possui saldo calculado após a data do lançamento. Informe Senha Especial para prosseguir a exclusão"))
            throw db::EAbort();
        // c.
        Executa(dm_, "delete from ARQCHE01 where xmCodigo = :X and xcCodigo = :C", {n("CONTROLE"), s("CONTA")});
        // d.
        const QString documento = s("NUMERO_DOCUMENTO");
        const QString clfo = s("CLFOCODIGO");
        // A row that did not generate a credit may have paid a title, and one that did has a
        // credit to remove. Answering no to any of these questions leaves the title as it is, and
        // the deletion goes on.
        if (s("XMCREDITO") != "S") {
            // The receivable sequence is a number and is tested against zero, while the payable
            // one is two characters of text and is tested for content. The partner goes into the
            // client or the supplier argument accordingly, and the other is left empty.
            if (n("CRSEQUENCIA") > 0 && Preenchido(clfo) && Preenchido(documento)) {
                if (MostraPergunta("Deseja cancelar a baixa do contas a receber?", {"Sim", "Não"}) == "Sim")
                    CancelarBaixaContasCXMov(n("VALOR_ENTRADA"), n("VALOR_SAIDA"), TextoSequencia(n("CRSEQUENCIA")),
                                             documento, clfo, {}, data, s("LOCAL"), s("XMTIPOLANCAMENTO"));
            } else if (Preenchido(s("CPSEQUENCIA")) && Preenchido(clfo) && Preenchido(documento)) {
                if (MostraPergunta("Deseja cancelar a baixa do contas a pagar?", {"Sim", "Não"}) == "Sim")
                    CancelarBaixaContasCXMov(n("VALOR_ENTRADA"), n("VALOR_SAIDA"), s("CPSEQUENCIA"), documento, {},
                                             clfo, data, s("LOCAL"), s("XMTIPOLANCAMENTO"));
            }
        } else if (MostraPergunta("Deseja excluir o Crédito gerado por esse lançamento no contas a receber?",
                                  {"Sim", "Não"}) == "Sim") {
            Executa(dm_,
                    "delete from acrc5001 where numero_documento = :D and codigo_cliente = :C and sequencia = :S and "
                    "CODIGO_FILIAL = :F",
                    {documento, clfo, n("CRSEQUENCIA"), s("LOCAL")});
        }
        // e.
        if (P("CRPREVISAOCX") == "S")
            Executa(dm_, "delete from ACXC94XP where XMCONTROLE = :X", {n("CONTROLE")});
        // The audit text and the key are taken while the row is still current; AfterDelete writes
        // them once it is gone.
        caixa_.textoExcluido = QStringList{campo("CONTA").Text(), campo("CODIGO_BANCO").Text(), campo("NUMERO_DOCUMENTO").Text(),
                                           data.date().toString("dd/MM/yyyy"), campo("HISTORICO").Text()}
                                   .join("/");
        // CODIGO_BANCO and LANCAMENTO together identify the counter-row, which goes in the same
        // unit as the row itself.
        ExcluirCXMovimento(s("CODIGO_BANCO"), s("LANCAMENTO").trimmed().toInt(), data);
        caixa_.chaveExcluida.clear();
        dm_.MontaChavePrimariaExcluida(caixa_.chaveExcluida, ds);
    } catch (const std::exception& e) {
        dm_.DesfazUnidade(std::exchange(caixa_.unidadeExclusao, 0));
        if (OperacaoAbortada(e)) {
            t("Abortou Procedimento");
            throw;
        }
        TratarExcecaoBanco("TdmGlobal.quCXMovBeforeDelete", e, ValoresDaLinha(ds));
        // Unlike BeforePost, a database error is turned into an abort here once TratarExcecaoBanco
        // has had it, which still stops the deletion.
        throw db::EAbort();
    }
}

void TdmFinanceiro::quCXMovAfterDelete(db::DataSet&)
{
    TraceScope t("[TdmGlobal.quCXMovAfterDelete]");
    // The dataset is not read here, because its current row is no longer the deleted one. If the
    // audit or the key cannot be written, the unit is rolled back and the deletion's dependants
    // return.
    TerminaUnidade(dm_, std::exchange(caixa_.unidadeExclusao, 0), [&] {
        Audita(dm_, "Deletou Fluxo Ct/Bc/Dc/Dt/His:", std::exchange(caixa_.textoExcluido, QString()), "ACXM9201");
        dm_.GravaChavePrimariaExcluida(caixa_.chaveExcluida, "ACXM9201");
    });
}
