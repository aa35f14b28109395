// The calendar of the due dates: working days by the holiday agenda, the weekday and fixed-day rules of the
// payment-term tables, and the instalments of a table with explicit due dates. Dates are whole days, moved by
// date arithmetic.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uRegrasReceber.h"
#include "core/uExcecao.h"
#include "partners/uServicosParceiros.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <stdexcept>

using namespace financeiro;

namespace {

// Binds a day as its midnight, the form in which the agenda's dates are compared.
QVariant Meia(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// The answer rests on the agenda alone: a day is a working day unless it has a row of kind 'F'.
// The weekday is not looked at, so a Sunday without such a row returns true.
bool TdmFinanceiro::DiaUtil(const QDate& data)
{
    TraceScope t("[TdmGlobal.DiaUtil]");
    t("Data:" + data.toString("dd/MM/yyyy"));
    const bool util =
        Valor(dm_, "select count(*) from AUGC3301 where AGID = 'F' and AGDATA = :D", {Meia(data)}).toInt() == 0;
    t(QString("Resultado:") + (util ? "True" : "False"));
    return util;
}

int TdmFinanceiro::DiasUteisMes(const QDate& data)
{
    TraceScope t("[TdmGlobal.DiasUteisMes]");
    t("Data:" + data.toString("dd/MM/yyyy"));
    const QDate primeiro(data.year(), data.month(), 1);
    // Going to the first of the next month and one day back finds the month's end without a table
    // of lengths: 1 February 2024 leads to 1 March and then 29 February.
    const QDate ultimo = primeiro.addMonths(1).addDays(-1);
    // The upper bound is the last second of the month, so an entry on the last day that carries a
    // time is counted too.
    const int feriados = Valor(dm_, "select count(*) from AUGC3301 where AGID = 'F' and AGDATA >= :I and AGDATA <= :F",
                               {Meia(primeiro), QDateTime(ultimo, QTime(23, 59, 59))})
                             .toInt();
    // Weekends stay in the count, as in DiaUtil: a month of 30 days with two agenda rows gives 28.
    const int r = data.daysInMonth() - feriados;
    t("Resultado:" + QString::number(r));
    return r;
}

QDate TdmFinanceiro::TVRetornarProximoDiaSemana(const QDate& data, const QString& diaSemana)
{
    TraceScope t("[TdmGlobal.TVRetornarProximoDiaSemana]");
    t("Data Inicial:" + data.toString("dd/MM/yyyy") + " Dia:" + diaSemana);
    int codigo = 0;
    // The text must be readable and give a code from 1 to 7. Anything else throws here, before
    // ProximoDiaSemana is called with it.
    if (!regrasreceber::LeDias(diaSemana, codigo) || codigo < 1 || codigo > 7)
        throw std::runtime_error(("'" + diaSemana + "' não é um dia da semana válido.").toStdString());
    const QDate r = regrasreceber::ProximoDiaSemana(data, codigo);
    t("Resultado:" + r.toString("dd/MM/yyyy"));
    return r;
}

QDate TdmFinanceiro::TVRetornarDiaFixoVencimento(const QString& tabela, const QDate& data)
{
    TraceScope t("[TdmGlobal.TVRetornarDiaFixoVencimento]");
    t("Data:" + data.toString("dd/MM/yyyy") + " Tabela:" + tabela);
    // Looks for the nearest fixed day still to come, the day of `data` itself included. With days
    // 10 and 20 in the table, the 15th finds 20 and the 20th also finds 20. When there is no such
    // row the null result reads as 0, which the test below takes as none left.
    const int dia = Valor(dm_,
                          "select first 1 TVDFDIA from AFVT01TVDF where TVCODIGO = :T and TVDFDIA >= :D order by TVDFDIA",
                          {tabela, data.day()})
                        .toInt();
    QDate r;
    if (dia > 0) {
        r = regrasreceber::DiaDoMes(data, dia);
    } else {
        // none left in this month: the first day of the table in the next one
        const int menor = Valor(dm_, "select min(TVDFDIA) from AFVT01TVDF where TVCODIGO = :T", {tabela}).toInt();
        // `min` over no rows is NULL and reads as 0, so a table without fixed days ends here.
        if (menor <= 0)
            throw std::runtime_error(QStringLiteral("Tabela de vencimento sem dias fixos cadastrados.").toStdString());
        // Steps back to the 1st before adding the month, so the length of the months plays no
        // part. With days 10 and 20, 25 March becomes 1 March, then 1 April, and the result is
        // asked for day 10 of April.
        r = regrasreceber::DiaDoMes(data.addDays(1 - data.day()).addMonths(1), menor);
    }
    t("Resultado:" + r.toString("dd/MM/yyyy"));
    return r;
}

namespace {

// An explicit due date of the table (a text of "dd/mm/yy", "dd/mm/yyyy" or ISO form, or the date column).
QDate DataExplicita(const Registro& tabela, int i)
{
    // The fourth date is the one kept in a date column; the other three are texts.
    if (i == 4)
        return tabela.Valor("TVVENCIMENTOVAR4").toDateTime().date();
    const QString texto = tabela.Texto(i == 1 ? "VENCIMENTO_VAR1" : i == 2 ? "VENCIMENTO_VAR2" : "VENCIMENTO_VAR3").trimmed();
    const QDate d = TextoParaData(texto);
    // The first ten characters are enough for an ISO date and drop a time after it. If this fails
    // as well, the invalid date tells the caller to use its fallback.
    return d.isValid() ? d : QDate::fromString(texto.left(10), Qt::ISODate);
}

bool DataPreenchida(const Registro& tabela, int i)
{
    if (i == 4)
        return !tabela.Nulo("TVVENCIMENTOVAR4");
    return Preenchido(tabela.Texto(i == 1 ? "VENCIMENTO_VAR1" : i == 2 ? "VENCIMENTO_VAR2" : "VENCIMENTO_VAR3"));
}

} // namespace

// Splits `valor` into one to four instalments by the table's dates and percentages, and writes
// them only when `inserir` is set. Without it the loop still runs and moves the counters. After a
// full run `parcela` is `quantidade` + 1 and `proximaSequencia` is the first number not used.
void TdmFinanceiro::VerificaVencimentoVariavelConta(bool inserir, bool sobrescrever, int& parcela, int& quantidade,
                                                    int& proximaSequencia, double& totalDocumento, double& valor,
                                                    const QString& cliente, const QString& documento,
                                                    const QString& serie, const QString& filial,
                                                    const QString& tipoDocumento, const QString& banco,
                                                    const QString& operacao, const QDateTime& emissao,
                                                    const QString& codigoTabela)
{
    TraceScope t("[TdmGlobal.VerificaVencimentoVariavelConta]");
    t("Data:" + emissao.toString("dd/MM/yyyy") + " Valor:" + QString::number(valor, 'f', 2));
    try {
        Registro tabela;
        // A given code is read from the database; without one, the current row of the open sales
        // table is used. If neither is there, the record stays without columns.
        if (Preenchido(codigoTabela)) {
            tabela = LeRegistro(dm_, "select * from AFVT0101 where CODIGO = :T", {codigoTabela});
        } else if (db::DataSet* tv = TabelasVencimentoVenda(); tv && tv->Active() && !tv->IsEmpty()) {
            tabela = RegistroDe(*tv);
        }
        // 1. the count of consecutive filled dates
        parcela = 1;
        quantidade = 1;
        // A gap ends the count: with dates 1, 2 and 4 filled the result is 2. It never falls below
        // 1, even when the first date is blank.
        while (quantidade < 4 && DataPreenchida(tabela, 1) && DataPreenchida(tabela, quantidade + 1))
            ++quantidade;
        // 2. (sequences of 1000 and above belong to credits)
        if (!sobrescrever)
            proximaSequencia = Valor(dm_,
                                     "select max(SEQUENCIA) from ACRC5001 where CODIGO_CLIENTE = :C and "
                                     "NUMERO_DOCUMENTO = :D and SEQUENCIA < 1000",
                                     {cliente, documento})
                                   .toInt() +
                               1;
        const char* percentuais[] = {"PARCELA_VAR1", "PARCELA_VAR2", "PARCELA_VAR3", "TVPARCELAVAR4"};
        double soma = 0;
        QDate anterior = QDate::currentDate();
        for (int i = 1; i <= quantidade; ++i) {
            const double percentual = tabela.Numero(percentuais[i - 1]);
            // A percentage that is missing or zero gives an equal share of the whole value, not of
            // what is left.
            double parte = percentual > 0 ? Trunc2Casas(percentual * valor / 100) : Trunc2Casas(valor / quantidade);
            soma += parte;
            // The last instalment takes what the cut cents left over, so the parts add up to
            // `valor`. For 100.00 in three equal parts, `soma` reaches 99.99 and the last part
            // goes from 33.33 to 33.34.
            if (i == quantidade)
                parte = Trunc2Casas(parte + (valor - soma));
            const QDate explicita = DataExplicita(tabela, i);
            // An instalment without a readable date falls due with the one before it, and the
            // first one falls due today.
            const QDate vencimento = explicita.isValid() ? explicita : anterior;
            if (inserir) {
                ParcelaReceber p;
                p.cliente = cliente;
                p.documento = documento;
                p.serie = serie;
                p.filial = filial;
                p.tipoDocumento = tipoDocumento;
                p.situacao = " ";
                p.banco = banco;
                p.observacao = "Vcto.Var.Tab.:" + tabela.Texto("CODIGO");
                p.sequencia = proximaSequencia;
                p.valorDocumento = parte;
                p.emissao = emissao;
                p.vencimento = QDateTime(vencimento, QTime(0, 0));
                p.data10 = QDate::currentDate();
                p.pag10 = totalDocumento;
                p.operacao = operacao;
                p.origem = "N";
                p.tipoPagamento = tabela.Valor("IDCODIGO").toInt();
                p.tabelaVencimento = tabela.Texto("CODIGO");
                if (!InseriParcelaReceber(p))
                    throw db::EAbort();   // its message was shown
            }
            anterior = vencimento;
            ++proximaSequencia;
            ++parcela;
        }
    } catch (const std::exception& e) {
        // The abort raised in the loop goes on to the caller unchanged, so the user does not get a
        // second message for it.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.VerificaVencimentoVariavelConta", e);
        dm_.MostraErro("Erro no parcelamento de tabela de vencimento variável. " + TratarExcecao(e));
    }
}
