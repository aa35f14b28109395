#include "shared/uOFXReader.h"
#include "core/uSessao.h"
#include <libofx/libofx.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTimeZone>
#include <mutex>
#include <vector>
#include <QByteArray>
#include <QString>
#include <QStringLiteral>
#include <QDate>
#include <utility>

namespace {

struct TransacaoOFX {
    QDate data;
    double valor = 0;
    QString fitid, memo, nome, cheque;
};

struct LeituraOFX {
    QString banco, agencia, conta, tipoConta, moeda;
    bool temConta = false, temExtrato = false, temSaldo = false;
    QDate inicio, fim, dataSaldo;
    double saldo = 0;
    std::vector<TransacaoOFX> transacoes;
    int transacoesIncompletas = 0;
};

QString Texto(const char* c) { return QString::fromUtf8(c).trimmed(); }

// The day the bank means: OFX dates carry their own zone, so the day is read in UTC after libofx's conversion
// to the instant (a date alone is noon of that day for libofx).
QDate Dia(time_t t) { return QDateTime::fromSecsSinceEpoch(qint64(t), QTimeZone::utc()).date(); }

QString TipoConta(int t)
{
    switch (t) {
    case OfxAccountData::OFX_CHECKING: return "CHECKING";
    case OfxAccountData::OFX_SAVINGS: return "SAVINGS";
    case OfxAccountData::OFX_MONEYMRKT: return "MONEYMRKT";
    case OfxAccountData::OFX_CREDITLINE: return "CREDITLINE";
    case OfxAccountData::OFX_CMA: return "CMA";
    case OfxAccountData::OFX_CREDITCARD: return "CREDITCARD";
    case OfxAccountData::OFX_INVESTMENT: return "INVESTMENT";
    case OfxAccountData::OFX_401K: return "401K";
    }
    return {};
}

int AoLerConta(const OfxAccountData d, void* p)
{
    auto& l = *static_cast<LeituraOFX*>(p);
    l.temConta = true;
    if (d.bank_id_valid)
        l.banco = Texto(d.bank_id);
    if (d.branch_id_valid)
        l.agencia = Texto(d.branch_id);
    if (d.account_number_valid)
        l.conta = Texto(d.account_number);
    if (d.account_type_valid)
        l.tipoConta = TipoConta(d.account_type);
    if (d.currency_valid)
        l.moeda = Texto(d.currency);
    return 0;
}

int AoLerExtrato(const OfxStatementData d, void* p)
{
    auto& l = *static_cast<LeituraOFX*>(p);
    l.temExtrato = true;
    if (d.date_start_valid)
        l.inicio = Dia(d.date_start);
    if (d.date_end_valid)
        l.fim = Dia(d.date_end);
    if (d.ledger_balance_valid) {
        l.temSaldo = true;
        l.saldo = d.ledger_balance;
        if (d.ledger_balance_date_valid)
            l.dataSaldo = Dia(d.ledger_balance_date);
    }
    if (d.currency_valid && l.moeda.isEmpty())
        l.moeda = Texto(d.currency);
    return 0;
}

int AoLerTransacao(const OfxTransactionData d, void* p)
{
    auto& l = *static_cast<LeituraOFX*>(p);
    if (!d.amount_valid || !d.date_posted_valid) {
        ++l.transacoesIncompletas;
        return 0;
    }
    TransacaoOFX t;
    t.data = Dia(d.date_posted);
    t.valor = ArredondaCasas(d.amount, 2);
    if (d.fi_id_valid)
        t.fitid = Texto(d.fi_id);
    if (d.memo_valid)
        t.memo = Texto(d.memo);
    if (d.name_valid)
        t.nome = Texto(d.name);
    if (d.check_number_valid)
        t.cheque = Texto(d.check_number);
    l.transacoes.push_back(t);
    return 0;
}

// libofx keeps process-wide switches and is not known to be re-entrant: one file at a time.
std::mutex& TravaOFX()
{
    static std::mutex m;
    return m;
}

} // namespace

TOFXReader::TOFXReader(QString arquivo) : OFXFile(std::move(arquivo)), Transacoes("mtOFXTransacoes")
{
    Transacoes.AddField("DATA", db::FieldType::ftDate);
    Transacoes.AddField("VALOR", db::FieldType::ftFloat);
    Transacoes.AddField("FITID", db::FieldType::ftString, 255);
    Transacoes.AddField("MEMO", db::FieldType::ftString, 390);
    Transacoes.AddField("NOME", db::FieldType::ftString, 96);
    Transacoes.AddField("NUMERO_CHEQUE", db::FieldType::ftString, 20);
    Transacoes.AddField("TIPO", db::FieldType::ftString, 1);
}

void TOFXReader::Limpa()
{
    BankID.clear();
    BranchID.clear();
    AccountID.clear();
    AccountType.clear();
    Currency.clear();
    DateStart = DateEnd = BalanceDate = QDate();
    HasBalance = false;
    Balance = 0;
    if (Transacoes.Active())
        Transacoes.Close();
}

bool TOFXReader::Process()
{
    TraceScope t("[TOFXReader.Process]");
    Limpa();
    ErrorText.clear();
    auto falha = [&](const QString& motivo) {
        ErrorText = QStringLiteral("Não foi possível ler o extrato bancário \"") + QFileInfo(OFXFile).fileName() +
                    "\": " + motivo;
        t(ErrorText);
        Limpa();
        return false;
    };
    QFile f(OFXFile);
    if (OFXFile.trimmed().isEmpty() || !f.exists())
        return falha(QStringLiteral("arquivo não encontrado."));
    if (!f.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("o arquivo não pode ser aberto (") + f.errorString() + ").");
    const QByteArray bytes = f.readAll();
    f.close();
    const QString texto = QString::fromLatin1(bytes);
    // version 1 begins with its OFXHEADER lines, version 2 with the XML and OFX processing instructions
    static const QRegularExpression cabecalho(R"(\bOFXHEADER\s*[:=])", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression raiz(R"(<OFX>)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fimRaiz(R"(</OFX>)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression abreTransacao(R"(<STMTTRN>)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fechaExtrato(R"(</(STMTRS|CCSTMTRS)>)", QRegularExpression::CaseInsensitiveOption);
    const auto pRaiz = raiz.match(texto);
    if (!cabecalho.match(texto).hasMatch() || !pRaiz.hasMatch())
        return falha(QStringLiteral("o arquivo não é um extrato no formato OFX."));
    // a file cut short has lost its closing tags (the transactions read so far would be a false statement)
    if (!fimRaiz.match(texto, pRaiz.capturedEnd()).hasMatch() || !fechaExtrato.match(texto).hasMatch())
        return falha(QStringLiteral("o arquivo está incompleto ou danificado."));
    int esperadas = 0;
    for (auto it = abreTransacao.globalMatch(texto); it.hasNext(); it.next())
        ++esperadas;

    LeituraOFX l;
    int r = 0;
    {
        std::lock_guard<std::mutex> trava(TravaOFX());
        ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
            ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = false;
        LibofxContextPtr ctx = libofx_get_new_context();
        ofx_set_account_cb(ctx, AoLerConta, &l);
        ofx_set_statement_cb(ctx, AoLerExtrato, &l);
        ofx_set_transaction_cb(ctx, AoLerTransacao, &l);
        const QByteArray caminho = QFile::encodeName(OFXFile);
        r = libofx_proc_file(ctx, caminho.constData(), OFX);
        libofx_free_context(ctx);
    }
    if (r != 0 || !l.temConta || !l.temExtrato)
        return falha(QStringLiteral("o arquivo não traz um extrato de conta legível."));
    if (l.transacoesIncompletas > 0 || int(l.transacoes.size()) != esperadas)
        return falha(QStringLiteral("há lançamentos sem data ou valor, ou que não puderam ser lidos."));

    BankID = l.banco;
    BranchID = l.agencia;
    AccountID = l.conta;
    AccountType = l.tipoConta;
    Currency = l.moeda;
    DateStart = l.inicio;
    DateEnd = l.fim;
    HasBalance = l.temSaldo;
    Balance = l.saldo;
    BalanceDate = l.dataSaldo;
    Transacoes.CreateDataSet();
    for (const TransacaoOFX& x : l.transacoes) {
        Transacoes.Append();
        Transacoes.FieldByName("DATA").SetAsDate(x.data);
        Transacoes.FieldByName("VALOR").SetAsFloat(x.valor);
        Transacoes.FieldByName("FITID").SetAsString(x.fitid);
        Transacoes.FieldByName("MEMO").SetAsString(x.memo);
        Transacoes.FieldByName("NOME").SetAsString(x.nome);
        Transacoes.FieldByName("NUMERO_CHEQUE").SetAsString(x.cheque);
        Transacoes.FieldByName("TIPO").SetAsString(x.valor < 0 ? "D" : "C");
        Transacoes.Post();
    }
    Transacoes.First();
    t(QStringLiteral("Lançamentos: ") + QString::number(Count()));
    return true;
}
