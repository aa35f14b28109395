// Cash movement pairs: the movement dataset and its loader, the retroactive lock, the numbering, the
// insertion of a row and of a whole pair, the rewrite of a row, the currency conversion and the deletion.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteCaixa.h"
#include "finance/uRegrasCaixa.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <exception>

using namespace financeiro;

namespace {

// Shared by the initial definition and CarregaCXMov, whose filters name these aliases: COrigem
// serves the bank-account test and the user's restriction. CLFOCODIGO is joined to customers and
// to suppliers, because the column holds either code; both names may come back filled when the
// same code exists in both registers. The outer joins keep a movement whose account, vehicle or
// party is not registered.
const QStringList juncoesCXMov{
    "from ACXM9201 Cx",
    "left outer join ACXC9001 COrigem on COrigem.CONTA = Cx.CONTA",
    "left outer join ACXC9001 CDestino on CDestino.CONTA = Cx.CODIGO_BANCO",
    "left outer join AUGC20EV Vei on Vei.EVCODIGO = Cx.EVCODIGO",
    "left outer join AUGC20IV Item on Item.IVCODIGO = Cx.IVCODIGO",
    "left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Cx.CLFOCODIGO",
    "left outer join AUGC0501 Forn on Forn.FCOD = Cx.CLFOCODIGO",
    "left outer join EA Emp on Emp.CODIGO = Cx.LOCAL"};

// one sequence for the whole table; below XMNUMMAX when that is set (the statement then reads below it)
const SequenciaNumeros controlesCaixa = SequenciaRegistrada(
    "TdmGlobal.SequenciaCXMovimento", {"GEN_XMCONTROLE", " SELECT MAX(CONTROLE) as Prox FROM ACXM9201 ", {}, 0});

QString SelecaoCXMov() { return "Select Cx.*, " + ColunasJuntadas(CamposCXMov()).join(", "); }

// A row that could not be written (its message was shown): the pair's unit is rolled back.
struct LinhaRecusada : std::exception {
    const char* what() const noexcept override { return "Operation aborted"; }
};

QVariant DataOuNulo(const QDateTime& d)
{
    // a date of the classic zero (30/12/1899) or before means none
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? QVariant(d) : QVariant();
}

// A code of 100 or below (or not a number) is a bank account whatever the register says (VerificaContaCxBanco).
bool ContaBancoPeloCodigo(const QString& conta)
{
    // The code is read as a number, so leading zeros don't matter: 000100 gives 100 and is a bank,
    // 000101 is decided by the register. A blank code or one such as 1.1.02 is not a number and
    // counts as a bank.
    bool numero = false;
    const double n = conta.trimmed().toDouble(&numero);
    return !numero || n <= 100;
}

// Only a positive reading counts.
double Positivo(double v) { return v > 0 ? v : 0; }

} // namespace

// Builds the other half of a pair from one of its rows. Account and counterpart change places and
// the row's own CONTROLE becomes the link: a row of account 000001 against 000300 with CONTROLE 51
// gives account 000300, counterpart 000001, lancamento 51. The cheque, deposit, origin and
// payment-type members are not filled and keep their defaults.
MovimentoCaixa financeiro::ContraPartidaDe(db::DataSet& linha)
{
    auto s = [&linha](const char* c) { return linha.FieldByName(c).AsString(); };
    auto n = [&linha](const char* c) { return linha.FieldByName(c).AsFloat(); };
    MovimentoCaixa m;
    m.conta = s("CODIGO_BANCO");
    m.contaPartida = s("CONTA");
    m.filial = s("LOCAL");
    m.documento = s("NUMERO_DOCUMENTO");
    m.codigoHistorico = s("CODIGO_HISTORICO");
    m.receita = s("RECEITA_SN");
    m.historico = s("HISTORICO");
    m.data = linha.FieldByName("DATA_MVTO").AsDateTime();
    // The amounts are carried over on the same sides. Whether they have to change sides depends on
    // the kinds of the two accounts, and AtualizarCXMovimento leaves that to ValoresAtualizacao.
    m.entrada = n("VALOR_ENTRADA");
    m.saida = n("VALOR_SAIDA");
    m.lancamento = int(n("CONTROLE"));
    m.centroCusto = int(n("CCCODIGO"));
    m.historicoAdicional = s("XMHISTORICOADICIONAL");
    m.kmInicial = n("XMTRAKMINICIAL");
    m.kmFinal = n("XMTRAKMFINAL");
    m.litros = n("XMTRALITROS");
    m.minutoInicial = n("XMTRAMINUTOINICIAL");
    m.minutoFinal = n("XMTRAMINUTOFINAL");
    m.clfoCodigo = s("CLFOCODIGO");
    m.cpSequencia = s("CPSEQUENCIA");
    m.crSequencia = n("CRSEQUENCIA");
    m.veiculo = int(n("EVCODIGO"));
    m.itemVeiculo = int(n("IVCODIGO"));
    m.emissaoConta = linha.FieldByName("XMEMISSAOCONTA").AsDateTime();
    m.hcCodigo = int(n("HCCODIGO"));
    return m;
}

// ---------------------------------------------------------------- the dataset
void TdmFinanceiro::CriaCaixa()
{
    MontaDataSet(dm_, quCXMov, usCXMov,
                 {QStringList{SelecaoCXMov()} + juncoesCXMov + QStringList{"where not(Cx.Conta is Null)"}, CamposCXMov(),
                  "ACXM9201", {"CONTA", "CONTROLE"}, (QStringList{SelecaoCXMov()} + juncoesCXMov).join('\n'), "Cx"});
    // CarregaCXMov reads this Tag when it builds the filter for the chosen field: 1 asks for a
    // "containing" search, 0 for a range between the two filter values.
    for (const char* c : {"HISTORICO", "XMHISTORICOADICIONAL", "RECEITA_SN"})
        quCXMov.FieldByName(c).Tag = 1;   // filtered by "containing"
}

void TdmFinanceiro::CarregaCXMov(const QString& conta, int controle, const QString& inicio, const QString& fim,
                                 bool todasContas, int veiculo, int indiceCampo, const QString& filtro1,
                                 const QString& filtro2, const QString& filial, const QString& condicao)
{
    TraceScope t("[TdmGlobal.CarregaCXMov]");
    // the field of the filter, by its place in the list the window shows (read before the dataset closes)
    QString campoFiltro;
    int tagFiltro = 0;
    db::FieldType tipoFiltro = db::FieldType::ftString;
    // An index outside the field list, such as -1, means no filter by field. The name, Tag and
    // type are copied out, so nothing refers to the field after the dataset is closed.
    if (indiceCampo >= 0 && indiceCampo < quCXMov.FieldCount()) {
        const db::Field& f = quCXMov.Fields(indiceCampo);
        campoFiltro = f.FieldName;
        tagFiltro = f.Tag;
        tipoFiltro = f.DataType;
    }
    quCXMov.Close();
    // The fixed condition on Conta opens the where clause, so each filter below can start with
    // "and" whichever of them are used.
    QStringList sql = QStringList{SelecaoCXMov()} + juncoesCXMov + QStringList{"where not(Cx.Conta is Null)"};
    if (!filial.trimmed().isEmpty())
        sql << "and Cx.Local  = " + StrToSQL(filial);
    if (!conta.isEmpty())
        sql << "and Cx.conta  = " + StrToSQL(conta);
    // A control number or vehicle of 0 or below means that filter is off; a blank branch or
    // account works the same way.
    if (controle > 0)
        sql << "and Cx.controle = " + QString::number(controle);
    if (veiculo > 0)
        sql << "and Cx.evCodigo = " + QString::number(veiculo);
    // Restricts the list to bank accounts: a low code, or the register's flag. Codes are compared
    // as text, which orders them properly because they are written with leading zeros to the same
    // width: 000099 is below 000100.
    if (!todasContas)
        sql << "and ((Cx.conta < " + StrToSQL("000100") + ") Or (COrigem.Conta_de_Banco=" + StrToSQL("S") + ")) ";
    sql << dm_.AdicionaFiltro("cx.data_mvto", inicio, fim, db::FieldType::ftDateTime, "F");
    if (!campoFiltro.isEmpty()) {
        // The "containing" fields are passed by their bare name with mode C. The others are
        // wrapped in Upper and compared as a range with mode F.
        if (tagFiltro == 1)
            sql << dm_.AdicionaFiltro("Cx." + campoFiltro, filtro1, filtro2, tipoFiltro, "C");
        else
            sql << dm_.AdicionaFiltro("Upper(Cx." + campoFiltro + ")", filtro1, filtro2, tipoFiltro, "F");
    }
    // The caller's text is appended as it stands, so it must be a complete piece that begins with
    // "and".
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    sql << CXRestricaoUsuario("ACXC9001", "XCUSUARIO", "COrigem");
    // The filter by branch is left out in one case: the parameter is 57 and the active window is
    // the bank reconciliation one. Both must hold, so elsewhere the same company still gets the
    // filter.
    if (!(dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 57 && NomeJanelaAtiva() == "fmCtbConciliacaoBancaria"))
        sql << dm_.SQLFiltroFilial("ACXM9201", "cx");
    // Date first, then the control number, so movements of one day follow in the order of their
    // numbers.
    sql << "Order by Cx.DATA_MVTO, cx.controle, Cx.CODIGO_BANCO ";
    quCXMov.SQL = sql;
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Sql CxMov", quCXMov.SQLText());
    t(quCXMov.SQLText());
    try {
        quCXMov.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // After a failure the dataset is left closed and the message goes without true, so the
        // caller carries on and has to cope with quCXMov not being open. An abort takes the branch
        // above and reaches the caller.
        TratarExcecaoBanco("TdmGlobal.CarregaCXMov", e, quCXMov.SQLText());
        quCXMov.Close();
        dm_.MostraAviso("Falha ao carregar movimento de caixa\r" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- retroactive lock and numbering
void TdmFinanceiro::VerificaAlteracaoRetroativa(const QDate& data)
{
    // The lock needs the parameter at S, an open company record and a closing date; with any of
    // them missing, every date is accepted.
    if (dm_.ParamEmpresa("CXIMPEDERETROATIVO") != "S")
        return;
    const db::Field* f = dm_.quEmpresa.Active() ? dm_.quEmpresa.FindField("CXDATAFECHAMENTO") : nullptr;
    if (!f || f->IsNull())
        return;
    const QDate fechamento = f->AsDate();
    // The closing day itself is locked: with a closing date of 31/03, a movement of 31/03 is
    // refused and one of 01/04 passes.
    if (fechamento >= data)
        dm_.MostraAviso(QString("Sistema parametrizado para não permitir alterações retroativas no fluxo de caixa.\rData de fechamento:") +
                            fechamento.toString("dd/MM/yyyy") + "\r" +
                            "Data deste lançamento:" + data.toString("dd/MM/yyyy"),
                        true);
}

int TdmFinanceiro::SequenciaCXMovimento(const QString& conta)
{
    TraceScope t("[TdmGlobal.SequenciaCXMovimento]");
    // The account appears in the trace and plays no part in the number, as the sequence is common
    // to the whole table.
    t("Conta: " + conta);
    const qint64 limite = qint64(dm_.ParamEmpresa("XMNUMMAX").toDouble());
    // Works on a copy, because the limit belongs to this call and the shared constant must keep
    // its plain statement.
    SequenciaNumeros s = controlesCaixa;
    if (limite > 0) {
        // Glued straight on, which works because the statement ends in a blank. With a limit of
        // 50000 the highest number below 50000 is taken, so rows stored above it don't push the
        // sequence up.
        s.maior += "Where Controle < :MAX";
        s.parametros = {limite};
        s.limite = limite;
    }
    try {
        const int r = int(ProximoNumero(dm_, s));
        t("Resultado:" + QString::number(r));
        return r;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.SequenciaCXMovimento", e);
        // With messages switched off the failure comes back as -1, and callers must test for a
        // number above 0 before using it.
        if (bDesligarMensagens)
            return -1;
        dm_.MostraAviso("Não foi possível localizar sequência disponível.\r" + TratarExcecao(e), true);
        return -1;
    }
}

// ---------------------------------------------------------------- one row
bool TdmFinanceiro::ContaBanco(const QString& conta)
{
    // Three sources, cheapest first: the code itself, the accounts kept in memory, and the
    // register. The answer must match the one InsereMovimento forms from ContasDoRegistro, or a
    // pair would be inserted and judged by different rules.
    if (ContaBancoPeloCodigo(conta))
        return true;
    if (caixa_.guardaContas)
        if (const auto lida = caixa_.contas.find(conta.trimmed()); lida != caixa_.contas.end())
            return lida->second.banco;
    return Valor(dm_, "select CONTA_DE_BANCO from ACXC9001 where CONTA = :C", {conta.trimmed()})
                   .toString()
                   .trimmed()
                   .toUpper() == "S";
}

std::pair<TdmFinanceiro::RegistroConta, TdmFinanceiro::RegistroConta>
TdmFinanceiro::ContasDoRegistro(const QString& conta, const QString& partida)
{
    const QString a = conta.trimmed(), b = partida.trimmed();
    auto lida = [this](const QString& c) { return caixa_.contas.find(c); };
    // The kept copies serve just when both accounts are there; if one is missing, both are read
    // again, which still costs a single query.
    if (caixa_.guardaContas && lida(a) != caixa_.contas.end() && lida(b) != caixa_.contas.end())
        return {lida(a)->second, lida(b)->second};
    // the user's restriction as a column: one read tells both whether each account is allowed
    const QString sql = "select ct.CONTA, ct.XCATIVO, ct.XCCCUSTOOBRIG, ct.CONTA_DE_DESPESA, ct.TVCODIGO, ct.TIPO_CONTA,"
                        " ct.CONTA_DE_BANCO, ct.CXHISTORICOPADRAO, case when 1 = 1" +
                        CXRestricaoUsuario("acxc9001", "XCUSUARIO", "ct") +
                        " then 1 else 0 end from ACXC9001 ct where ct.CONTA = :C or ct.CONTA = :P";
    std::pair<RegistroConta, RegistroConta> r;
    // The rows come back in no fixed order, so each is matched by its code. Two separate tests
    // instead of an else let one row fill both halves when account and counterpart are the same.
    // An account missing from the register keeps a default RegistroConta.
    for (const QVariantList& l : Todas(dm_, sql, {a, b})) {
        RegistroConta c;
        c.ativo = l.value(1).toString();
        c.centroCustoObrigatorio = l.value(2).toString();
        c.despesa = l.value(3).toString();
        c.tabela = l.value(4).toString();
        c.tipo = l.value(5).toString().trimmed();
        c.banco = l.value(6).toString().trimmed().toUpper() == "S";
        c.historicoPadrao = l.value(7).toString();
        // The last column is 1 when the user's restriction lets the account through. The
        // restriction sits in the case and not in the where, so a forbidden account is still read
        // and can be told from one that doesn't exist.
        c.permitida = l.value(8).toInt() == 1;
        const QString codigo = l.value(0).toString().trimmed();
        if (codigo == a)
            r.first = c;
        if (codigo == b)
            r.second = c;
    }
    // Accounts not found are kept too, as default records, which spares asking for them again.
    // While guardaContas is on, a change made to ACXC9001 is not seen here.
    if (caixa_.guardaContas) {
        caixa_.contas[a] = r.first;
        caixa_.contas[b] = r.second;
    }
    return r;
}

QString TdmFinanceiro::HistoricoComPadraoDaConta(const QString& padrao, const MovimentoCaixa& m)
{
    // Without a default text the typed history is returned unchanged and no name is looked up.
    if (padrao.trimmed().isEmpty())
        return m.historico;
    // a positive entry is a customer's receipt, anything else a supplier's payment
    const QString nome = m.entrada > 0
                             ? Valor(dm_, "select NOME from AUGC0301 where CODIGO_CLIENTE = :C", {m.clfoCodigo}).toString()
                             : Valor(dm_, "select FNOME from AUGC0501 where FCOD = :C", {m.clfoCodigo}).toString();
    return HistoricoComPadrao(padrao, m.historico, m.documento, nome);
}

int TdmFinanceiro::InseriCXMovimento(const MovimentoCaixa& m) { return InsereMovimento(m, nullptr); }

// Writes one row and returns its CONTROLE, or -1 if it could not be written. It does not confirm
// anything: that is left to the caller, so that InseriCXLancamentoCompleto can still take the row
// back. duasContasBanco may be null; otherwise it tells whether both accounts are banks, which the
// caller needs to place the amounts of the second row.
int TdmFinanceiro::InsereMovimento(const MovimentoCaixa& m, bool* duasContasBanco)
{
    TraceScope t("[TdmGlobal.InseriCXMovimento]");
    // The date lock comes before the account checks and any reading, so a movement in a closed
    // period costs nothing more.
    VerificaAlteracaoRetroativa(m.data.date());
    const QString dataTexto = m.data.date().toString("dd/MM/yy");
    if (m.conta.trimmed().isEmpty())
        dm_.MostraAviso("Código da Conta Conta Banco/Aplicação inválida!\rDocumento: " + m.documento + "\r" + "Data: " +
                            dataTexto,
                        true);
    if (m.contaPartida.trimmed().isEmpty())
        dm_.MostraAviso("Código da Conta Origem/Destino inválida!\rDocumento: " + m.documento + "\r" + "Data: " + dataTexto,
                        true);

    // both accounts' register rows: bank flags, the other account's fee kind, the defaults
    const auto [registroConta, registroPartida] = ContasDoRegistro(m.conta, m.contaPartida);
    // The code is asked first and the register's flag second, so account 000050 is a bank even if
    // the register says otherwise or has no such row.
    const bool contaBanco = ContaBancoPeloCodigo(m.conta) || registroConta.banco;
    const bool partidaBanco = ContaBancoPeloCodigo(m.contaPartida) || registroPartida.banco;
    const QString& padraoConta = registroConta.historicoPadrao;
    const QString& padraoPartida = registroPartida.historicoPadrao;
    const QString& despesaPartida = registroPartida.despesa;
    // The text is cut to 75 characters after the default has been merged in, so the limit holds
    // for the combined text. AtualizarCXMovimento cuts at 78, so a rewritten row may hold slightly
    // more.
    const QString historico =
        HistoricoComPadraoDaConta(PadraoInsercao(contaBanco, padraoConta, padraoPartida), m).left(75);
    const ValoresCaixa v = ValoresInsercao(contaBanco, partidaBanco, despesaPartida, m.entrada, m.saida);
    if (DuasContasBanco(contaBanco, partidaBanco))
        t("as Duas contas são contas bancos...inverteu lançamentos");
    if (duasContasBanco)
        *duasContasBanco = DuasContasBanco(contaBanco, partidaBanco);

    db::Query& q = Comando(QStringLiteral("QuInsereCxMovimento"));
    // Takes the number as a parameter because it may run more than once for the same movement;
    // each run prepares the whole statement again with the new number.
    auto insere = [&](int controle) {
        // The values are matched by position to the names, so a new column has to go into the
        // column list, the parameter list and the values at the same place. Two pairs are easy to
        // swap: the outgoing amount comes before the incoming one, and the vehicle's item before
        // the vehicle. The update in AtualizarCXMovimento has both the other way round. Texts are
        // cut with left() to a fixed length: a document NF-1234567 is stored as NF-12345.
        Prepara(q,
                "insert into ACXM9201 (conta, codigo_banco, local, data_mvto, numero_documento, controle, valor_saida,"
                " valor_entrada, codigo_historico, historico, receita_sn, lancamento, cpsequencia, crSequencia,"
                " clfocodigo, xmHistoricoAdicional, cccodigo, ivcodigo, evcodigo, xmtraminutoinicial, xmtraminutofinal,"
                " xmtrakminicial, xmtrakmfinal, xmtralitros, xmemissaoconta, chnumero, xmdeposito, ugoriginado,"
                " xmconciliado, idcodigo)\n"
                "values (:conta, :codigo_banco, :local, :data_mvto, :numero_documento, :controle, :valor_saida,"
                " :valor_entrada, :codigo_historico, :historico, :receita_sn, :lancamento, :cpsequencia, :crSequencia,"
                " :clfocodigo, :xmHistoricoAdicional, :cccodigo, :ivcodigo, :evcodigo, :xmtraminutoinicial,"
                " :xmtraminutofinal, :xmtrakminicial, :xmtrakmfinal, :xmtralitros, :xmemissaoconta, :chnumero,"
                " :xmdeposito, :ugoriginado, :xmconciliado, :idcodigo)",
                {m.conta, m.contaPartida, m.filial, DiaSQL(m.data), m.documento.left(8), controle, v.saida, v.entrada,
                 m.codigoHistorico.left(3), historico, m.receita.left(1), QString::number(m.lancamento),
                 m.cpSequencia.left(2), m.crSequencia, m.clfoCodigo.left(5), m.historicoAdicional.left(80),
                 m.centroCusto, m.itemVeiculo, m.veiculo, ArredondaCasas(m.minutoInicial, 2),
                 ArredondaCasas(m.minutoFinal, 2), ArredondaCasas(m.kmInicial, 2), ArredondaCasas(m.kmFinal, 2),
                 ArredondaCasas(m.litros, 2), DataOuNulo(m.emissaoConta), m.cheque, m.deposito, m.originado,
                 QString(historico == QStringLiteral("Conciliação Bancária") ? "S" : "N"), m.tipoPagamento});
        TraceSQL(t, q);
        q.ExecSQL();
    };
    int controle = -1;
    try {
        // another station's row not committed yet holds the number: a fresh one
        controle = int(InsereNumerado([&]() -> qint64 {
            const int n = SequenciaCXMovimento(m.conta);
            if (n <= 0)
                throw LinhaRecusada();   // reported by the numbering (messages off)
            return n;
        }, [&](qint64 n) { insere(int(n)); }));
    } catch (const LinhaRecusada&) {
        // The user has been told or messages are off, so this just turns the refusal into -1. An
        // abort, by contrast, goes on to the caller in the next branch.
        t("Result:-1");
        return -1;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The statement with its values is copied out of q before the error handling begins, so
        // the record shows the insert that failed.
        const QString texto = TextoComValores(q);
        TratarExcecaoBanco("TdmGlobal.InseriCXMovimento", e, texto);
        dm_.MostraAviso("Falha ao inserir lançamento no movimento de caixa.\r" + TratarExcecao(e));
        t("Result:-1");
        return -1;
    }
    t("Result:" + QString::number(controle));
    return controle;
}

// ---------------------------------------------------------------- a whole pair
int TdmFinanceiro::InseriCXLancamentoCompleto(const LancamentoCompleto& l)
{
    TraceScope t("[TdmGlobal.InseriCXLancamentoCompleto]");
    // Checked here as well as in InsereMovimento, so a locked date stops the pair before the
    // vehicle's data are asked for.
    VerificaAlteracaoRetroativa(l.data.date());
    MovimentoCaixa a;
    a.conta = l.conta;
    a.contaPartida = l.contaPartida;
    a.filial = l.filial;
    a.documento = l.documento;
    a.codigoHistorico = l.codigoHistorico;
    a.receita = QStringLiteral("N");
    a.historico = l.historico;
    a.data = l.data;
    a.crSequencia = l.crSequencia;
    a.cpSequencia = l.cpSequencia;
    a.clfoCodigo = l.clfoCodigo;
    a.historicoAdicional = l.historicoAdicional;
    a.centroCusto = l.centroCusto;
    // Negative vehicle and item codes become 0, the value for none; the readings below go through
    // Positivo for the same reason.
    a.veiculo = l.veiculo > 0 ? l.veiculo : 0;
    a.itemVeiculo = l.itemVeiculo > 0 ? l.itemVeiculo : 0;
    a.litros = Positivo(l.litros);
    a.kmInicial = Positivo(l.kmInicial);
    a.kmFinal = Positivo(l.kmFinal);
    a.minutoInicial = Positivo(l.minutoInicial);
    a.minutoFinal = Positivo(l.minutoFinal);
    a.emissaoConta = l.emissaoConta;
    a.cheque = l.cheque;
    a.deposito = QStringLiteral("N");
    a.tipoPagamento = l.tipoPagamento;
    // Runs after the clean-up and before the amounts are set and b is copied, so both rows of the
    // pair carry the same vehicle data.
    if (dm_.ParamEmpresa("CXABREVEICAUTOMATICO") == "S")
        pacotecaixa::InformaDespesaVeiculoAutomatico(a.conta, a.contaPartida, a.veiculo, a.itemVeiculo, a.kmInicial,
                                                     a.kmFinal, a.minutoInicial, a.minutoFinal, a.litros);
    // Rounded once, ahead of both inserts, so the two rows start from the same cents and can't
    // differ by a rounding.
    a.entrada = Arredonda2Monetario(l.entrada);
    a.saida = Arredonda2Monetario(l.saida);

    // both rows and their link, or nothing: a second row that fails takes the first one back
    int primeiro = -1;
    try {
        UmaUnidade(dm_, "CXLANCAMENTOCOMPLETO", [&] {
            bool duasContasBanco = false;
            primeiro = InsereMovimento(a, &duasContasBanco);
            if (primeiro <= 0)
                throw LinhaRecusada();
            // The second row is the first with the accounts exchanged and a link back to it. If
            // the first got CONTROLE 501, the second is stored as, say, 502 with lancamento 501,
            // and the update below then writes 502 into row 501.
            MovimentoCaixa b = a;
            b.conta = a.contaPartida;
            b.contaPartida = a.conta;
            b.lancamento = primeiro;
            // Between two banks the amounts change sides for the second row: an entry of 100 and
            // outgoing 0 become an entry of 0 and outgoing 100. For other pairs ValoresInsercao
            // receives the same amounts for both rows and places them by the kind of account.
            if (duasContasBanco)
                std::swap(b.entrada, b.saida);
            const int segundo = InseriCXMovimento(b);
            if (segundo <= 0)
                throw LinhaRecusada();
            // The first row's link can be written just now, since the second number did not exist
            // when it was inserted. Without it the pair could be followed in one direction alone.
            Executa(dm_, "update ACXM9201 set lancamento = :L where Controle = :C and Conta = :CONTA",
                    {QString::number(segundo), primeiro, a.conta});
        });
    } catch (const LinhaRecusada&) {
        // primeiro may already hold the number of a row that was rolled back, so it is reset
        // before being returned. Callers read -1 as nothing stored.
        primeiro = -1;
    }
    t("Result:" + QString::number(primeiro));
    return primeiro;
}

// ---------------------------------------------------------------- rewrite, conversion, deletion
void TdmFinanceiro::AtualizarCXMovimento(const MovimentoCaixa& m, int controle, int controleProprio)
{
    TraceScope t("[TdmGlobal.AtualizarCXMovimento]");
    // controleProprio serves the trace and nothing else; the row to rewrite is found through
    // m.conta and controle.
    t("Controle do lançamento de origem: " + QString::number(controleProprio));
    const auto [registroConta, registroPartida] = ContasDoRegistro(m.conta, m.contaPartida);
    // The default text comes from the row's own account, whereas an insertion lets PadraoInsercao
    // choose between the two accounts' texts.
    const QString historico = HistoricoComPadraoDaConta(registroConta.historicoPadrao, m);
    const ValoresCaixa v = ValoresAtualizacao(ContaBancoPeloCodigo(m.conta) || registroConta.banco,
                                              ContaBancoPeloCodigo(m.contaPartida) || registroPartida.banco, m.entrada,
                                              m.saida);
    db::Query& q = Comando(QStringLiteral("QuAtualizaCXMov"));
    // CONTA and CONTROLE stand in the set list and in the where clause with the same values, so
    // the key is found and left as it is. A movement can't be moved to another account this way.
    // Each name takes one value, in the order of its first appearance. LANCAMENTO is not among the
    // columns, so the link between the rows of a pair survives the rewrite.
    Prepara(q,
            "update ACXM9201 set CODIGO_BANCO = :CODIGO_BANCO, CODIGO_HISTORICO = :CODIGO_HISTORICO, CONTA = :CONTA,"
            " CONTROLE = :CONTROLE, DATA_MVTO = :DATA_MVTO, HISTORICO = :HISTORICO,"
            " XMHISTORICOADICIONAL = :XMHISTORICOADICIONAL, LOCAL = :LOCAL, NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO,"
            " ccCodigo = :CCCODIGO, RECEITA_SN = :RECEITA_SN, VALOR_ENTRADA = :VALOR_ENTRADA,"
            " VALOR_SAIDA = :VALOR_SAIDA, CPSEQUENCIA = :CPSEQUENCIA, CRSEQUENCIA = :CRSEQUENCIA, evCodigo = :EVCODIGO,"
            " ivCodigo = :IVCODIGO, hcCodigo = :HCCODIGO, CLFOCODIGO = :CLFOCODIGO, XMTRAKMINICIAL = :XMTRAKMINICIAL,"
            " XMTRAKMFINAL = :XMTRAKMFINAL, XMTRALITROS = :XMTRALITROS, XMTRAMINUTOINICIAL = :XMTRAMINUTOINICIAL,"
            " XMTRAMINUTOFINAL = :XMTRAMINUTOFINAL, XMEMISSAOCONTA = :XMEMISSAOCONTA\n"
            "where CONTA = :CONTA and CONTROLE = :CONTROLE",
            {m.contaPartida, m.codigoHistorico.left(3), m.conta, controle, DiaSQL(m.data), historico.left(78),
             m.historicoAdicional.left(80), m.filial, m.documento.left(8), m.centroCusto, m.receita.left(1), v.entrada,
             v.saida, m.cpSequencia.left(2), m.crSequencia, m.veiculo, m.itemVeiculo, m.hcCodigo, m.clfoCodigo.left(5),
             m.kmInicial, m.kmFinal, m.litros, m.minutoInicial, m.minutoFinal, DataOuNulo(m.emissaoConta)});
    TraceSQL(t, q);
    q.ExecSQL();
    // Confirmed here, unlike in InsereMovimento, so a caller can't take the rewrite back together
    // with later steps.
    ConfirmaRetendo(dm_);
}

void TdmFinanceiro::AtualizarCXMovimentoCorrente()
{
    TraceScope t("[AtualizarCXMovimentoCorrente]");
    db::DataSet& ds = quCXMov;
    auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    auto n = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
    // Despite the name, what is rewritten first is the partner of the current row: m is its mirror
    // image, and LANCAMENTO holds the partner's CONTROLE. For a current row 51 linked to 52, row
    // 52 is rewritten from the values of 51. A blank link reads as 0.
    const MovimentoCaixa m = ContraPartidaDe(ds);
    const int controle = int(n("CONTROLE"));
    AtualizarCXMovimento(m, s("LANCAMENTO").trimmed().toInt(), controle);
    if (dm_.ParamEmpresa("CXCONVERTEMOEDA") != "S")
        return;
    // Local copies are converted, so m keeps the original amounts. The partner was already written
    // with those, and the conversion touches the current row alone.
    double entrada = m.entrada, saida = m.saida;
    VerificaCXLancamentoMoeda(s("CONTA"), m.data, entrada, saida);
    // the current row alone, by its key: its LANCAMENTO is shared by rows of other pairs (0, -1)
    if (entrada > 0)
        Executa(dm_, "update ACXM9201 set VALOR_ENTRADA = :V where CONTA = :C and CONTROLE = :N", {entrada, s("CONTA"), controle});
    if (saida > 0)
        Executa(dm_, "update ACXM9201 set VALOR_SAIDA = :V where CONTA = :C and CONTROLE = :N", {saida, s("CONTA"), controle});
    // The mark is set once when either side has an amount; with both at 0 or below, the row stays
    // as it was.
    if (entrada > 0 || saida > 0)
        Executa(dm_, "update ACXM9201 set XMCONVERTIDO = 'S' where CONTA = :C and CONTROLE = :N", {s("CONTA"), controle});
    ConfirmaRetendo(dm_);
}

void TdmFinanceiro::VerificaCXLancamentoMoeda(const QString& conta, const QDateTime& data, double& entrada,
                                              double& saida)
{
    TraceScope t("[TdmGlobal.VerificaCXLancamentoMoeda]");
    if (dm_.ParamEmpresa("CXCONVERTEMOEDA") != "S")
        return;
    const QString moeda = Valor(dm_, "select MOMOEDA from ACXC9001 where CONTA = :C", {conta}).toString().trimmed();
    // Accounts without a currency, or with code 00, keep their amounts and nothing is asked.
    if (moeda.isEmpty() || moeda == "00")
        return;
    const double cotacao = dm_.CotacaoMoeda(moeda, data.date(), false);
    // A quote of 0 means there is none to divide by, and the amounts stay as they came. Otherwise
    // 550.00 at a quote of 5.50 becomes 100.00.
    if (cotacao != 0) {
        entrada /= cotacao;
        saida /= cotacao;
    }
    // The computed amount is offered for the user to settle. entrada and saida are references, so
    // the outcome reaches the caller directly.
    if (entrada > 0)
        SelecionaValorNumerico("Valor do Lançamento em Moeda", "Valor do Lançamento na Moeda " + moeda, entrada);
    if (saida > 0)
        SelecionaValorNumerico("Valor do Lançamento em Moeda", "Valor do Lançamento na Moeda " + moeda, saida);
}

void TdmFinanceiro::ExcluirCXMovimento(const QString& conta, int controle, const QDateTime&)
{
    TraceScope t("[TdmGlobal.ExcluirCXMovimento]");
    // Deletes the single row with this key. The other row of the pair has a CONTROLE of its own
    // and needs its own call.
    Prepara(dm_.quExec, "delete from ACXM9201 where CONTA = :C and CONTROLE = :N", {conta, controle});
    TraceSQL(t, dm_.quExec);
    dm_.quExec.ExecSQL();
    dm_.quExec.Close();
    ConfirmaRetendo(dm_);
    // The key is written as a readable condition, such as CONTA = '000001' and CONTROLE = 51,
    // after the deletion has been confirmed.
    QString chave = "CONTA     = " + StrToSQL(conta) + " and CONTROLE  = " + QString::number(controle);
    dm_.GravaChavePrimariaExcluida(chave, "ACXM9201");
}

bool TdmFinanceiro::VerificaCXLancamento(const QString& tipo, const QString& documento, const QString& clfo,
                                         const QString& filial, const QDateTime&, const QString& sequencia)
{
    TraceScope t("[TdmGlobal.VerificaCXLancamento]");
    // CR looks in the receivables' sequence; any other type is taken as a payable.
    const QString coluna = tipo == "CR" ? "crsequencia" : "cpsequencia";
    // The sequence column is cast to a number so that a stored "01" and a requested "1" are the
    // same instalment. Document, party and branch must match too, as a document number alone may
    // repeat between parties.
    const int n = Valor(dm_,
                        "select Count(NUMERO_DOCUMENTO) from ACXM9201 where NUMERO_DOCUMENTO = :D and cast(" + coluna +
                            " as integer) = :S and clfocodigo = :C and local = :F",
                        {documento, sequencia.trimmed(), clfo, filial})
                      .toInt();
    t("Resultado:" + QString::number(n));
    return n > 0;
}
