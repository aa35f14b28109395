// The chart of accounts copied from another processing company, and the dollar's quote of the day fetched into
// the currency register.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/net/Http.h"
#include "platform/os/Settings.h"
#include <QChar>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <exception>

using namespace financeiro;

// ---------------------------------------------------------------- the chart of accounts
bool TdmFinanceiro::ImportarPlanoContas(int origem, int destino, bool perguntar)
{
    TraceScope t("[TdmGlobal.ImportarPlanoContas]");
    // With equal codes the delete below would remove the very rows that are to be copied.
    if (origem == destino) {
        dm_.MostraAviso("Código da Empresa de Origem dos dados não pode ser a mesma Empresa Processada aberta.");
        return false;
    }
    // A code of zero or less is refused before the query runs; any other must exist in AUGC01PA.
    if (origem <= 0 || Valor(dm_, "select count(*) from AUGC01PA where PACODIGO = :P", {origem}).toInt() == 0) {
        dm_.MostraAviso("Código da empresa processada inválido.");
        return false;
    }
    // Declining changes nothing and still returns true; false comes back only for a rejected
    // company code.
    if (perguntar &&
        MostraPergunta(QString("O plano de contas da empresa processada %1 será substituído pelo da empresa %2. "
                               "Confirma a importação?")
                           .arg(destino)
                           .arg(origem),
                       {"Sim", "Não"}) != "Sim")
        return true;
    // every column of the chart, the company's code replaced
    const QStringList colunas = dm_.RetornarCampos("ACBC15PC", ",").split(',', Qt::SkipEmptyParts);
    QStringList origemColunas;
    // Both column lists come from the same split, so they match by position: PACODIGO, COL1, COL2
    // is read as cast(:DESTINO as integer), COL1, COL2. The cast is needed because Firebird cannot
    // derive the type of a bare parameter in a select list.
    for (const QString& c : colunas)
        origemColunas << (c.trimmed().toUpper() == "PACODIGO" ? QStringLiteral("cast(:DESTINO as integer)") : c);
    try {
        // The old chart goes first so the copied rows do not meet it, and both steps share one
        // unit so that a failed copy does not leave the destination without a chart.
        dm_.UmaUnidade("SP_IMPORTARPLANOCONTAS", [&] {
            Executa(dm_, "delete from ACBC15PC where PACODIGO = :DESTINO", {destino});
            Executa(dm_,
                    "insert into ACBC15PC (" + colunas.join(", ") + ") select " + origemColunas.join(", ") +
                        " from ACBC15PC where PACODIGO = :ORIGEM",
                    {destino, origem});
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.ImportarPlanoContas", e);
        dm_.MostraAviso("Falha ao importar o plano de contas.\r" + TratarExcecao(e), true);
    }
    dm_.MostraAviso("Operação efetuada com sucesso!");
    return true;
}

// ---------------------------------------------------------------- the dollar's quote
namespace {

// The Central Bank's published selling rate of the dollar for a day (PTAX); the address is a setting.
const char* const kEnderecoCotacao =
    "https://olinda.bcb.gov.br/olinda/servico/PTAX/versao/v1/odata/"
    "CotacaoDolarDia(dataCotacao=@dataCotacao)?@dataCotacao='%1'&$format=json";

} // namespace

// Finds the currency code, fetches the day's quote and writes it into the month's row. It returns
// true only after the Post; without a currency or a published quote it returns false with no
// message, just a trace.
bool TdmFinanceiro::CapturarCotacaoMoeda(const QDate& data)
{
    TraceScope t("[TdmGlobal.CapturarCotacaoMoeda]");
    // the dollar of the currency register: the code the installation names, else the currency called so
    QString moeda = os::ReadSettingString("Cotacao/Moeda").trimmed();
    // The newest month comes first, so the code is taken from the latest row whose description
    // fits.
    if (moeda.isEmpty())
        moeda = Valor(dm_,
                      "select first 1 MOEDA from AGPC7601 where upper(DESCRICAO) containing 'DOLAR' or "
                      "upper(DESCRICAO) containing 'DÓLAR' or upper(DESCRICAO) containing 'USD' order by ANO_MES desc")
                    .toString()
                    .trimmed();
    if (moeda.isEmpty()) {
        t("Nenhuma moeda do dólar no cadastro de moedas");
        return false;
    }
    // The service expects the month before the day, so 5 March goes out as 03-05 and the year. An
    // address from the settings needs its own %1 to receive the date.
    const QString endereco =
        os::ReadSettingString("Cotacao/Endereco", QString::fromLatin1(kEnderecoCotacao)).arg(data.toString("MM-dd-yyyy"));
    t(endereco);
    double cotacao = 0;
    try {
        const net::HttpReply r = net::HttpGet(endereco);
        // Thrown so that a refused request ends in the same message as a failed connection.
        if (r.status != 200)
            throw std::runtime_error(("HTTP " + QString::number(r.status)).toStdString());
        // Unreadable JSON or a missing "value" gives an empty array, not an exception, so the
        // quote stays 0 and is treated as unpublished. With several entries the last one counts.
        const QJsonArray valores = QJsonDocument::fromJson(r.body).object().value("value").toArray();
        if (!valores.isEmpty())
            cotacao = valores.last().toObject().value("cotacaoVenda").toDouble();
    } catch (const std::exception& e) {
        t(QString::fromUtf8(e.what()));
        dm_.MostraAviso("Não foi possível capturar a cotação do dólar de " + data.toString("dd/MM/yy") + ".\r" +
                        TratarExcecao(e));
        return false;
    }
    if (!(cotacao > 0)) {
        t("Sem cotação publicada no dia");   // weekends and holidays
        return false;
    }
    // the day's column of the month's row, through the register's own rules (a new month takes the description)
    const QString anoMes = data.toString("yyyyMM");
    CarregaMoeda(anoMes, moeda);
    // The register holds one row per month and currency, so only the month's first quote appends a
    // row and sets its keys.
    if (quMoeda.IsEmpty()) {
        quMoeda.Append();
        quMoeda.FieldByName("ANO_MES").SetAsString(anoMes);
        quMoeda.FieldByName("MOEDA").SetAsString(moeda);
    } else {
        quMoeda.Edit();
    }
    // Day 7 goes to column D07 and day 15 to D15; a repeated capture overwrites that day's quote.
    quMoeda.FieldByName(QString("D%1").arg(data.day(), 2, 10, QChar('0'))).SetAsFloat(cotacao);
    quMoeda.Post();
    t("Cotação: " + QString::number(cotacao, 'f', 4));
    return true;
}
