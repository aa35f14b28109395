// The fiscal rules: the operation an item takes from the rules of its product's classification, the rules and
// exceptions of the product itself, by origin and the partner's state, and the two CFOP state checks.
#include "fiscal/dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/os/Station.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// A missing column and a null value both read as empty text, so callers need only one emptiness
// test.
QString TxRegra(const QVariantMap& m, const QString& coluna) { return m.value(coluna).toString().trimmed(); }

const QString tagRegra = QStringLiteral("[TdmGlobal.RetornaOperacaoRegraFiscal]");
const QString tagClassificacao = QStringLiteral("[TdmGlobal.OperacaoRetornaRegraClassificacaoFiscal]");
const QString tagProduto = QStringLiteral("[TdmGlobal.OperacaoRetornaRegraProduto]");

// What the choice of lookups depends on.
struct Situacao {
    QString regra;           // OFREGRAFISCAL of the default operation
    QString bloqueio;        // NFBLOQUEARUFOPERACAO
    bool consumidor = false; // the item is a consumer's
};

// ClassificacaoSeTransacaoC is the classification lookup, run only when NFTRANSACAO is "C". The
// two product lookups differ in whether the exceptions are read before the rules.
enum class Consulta { Classificacao, ClassificacaoSeTransacaoC, ProdutoSemExcecoes, ProdutoComExcecoes };

// The branches of the choice, in order: the first that applies runs its lookups until one gives an operation.
// No branch applies to a rule "C" item of a buyer that is not a consumer: nothing is looked up.
struct Ramo {
    // A plain function pointer, so a condition cannot capture anything and must decide from the
    // Situacao alone.
    bool (*aplica)(const Situacao&);
    std::vector<Consulta> consultas;
};
// The order settles the overlaps: bloqueio "V" wins whatever the rule is, and a consumer's item
// with rule "S" takes the second branch, so the product's exceptions are not read for it.
const std::vector<Ramo>& Ramos()
{
    static const std::vector<Ramo> r{
        {[](const Situacao& s) { return s.bloqueio == "V"; }, {Consulta::Classificacao}},
        {[](const Situacao& s) { return s.regra == "A" || s.consumidor; },
         {Consulta::ClassificacaoSeTransacaoC, Consulta::ProdutoSemExcecoes}},
        {[](const Situacao& s) { return s.regra == "S"; }, {Consulta::Classificacao, Consulta::ProdutoComExcecoes}},
    };
    return r;
}

// The operation a rule line gives: the tax condition's own column when filled, else the natural person's, else
// the exit or entry operation.
QString Candidata(const QVariantMap& linha, bool bSaida, bool bPessoaFisica)
{
    // CONDICAO is in the row only when the classification lookup selected a condition column;
    // otherwise it reads as empty and the choice moves on.
    if (const QString c = TxRegra(linha, "CONDICAO"); !c.isEmpty())
        return c;
    // The natural person's column needs both the flag and a value. With OFCODIGOFISICA "20" and
    // OFCODIGO "10", a natural person gets "20" and a company "10"; if OFCODIGOFISICA is blank,
    // both get "10" on an exit.
    if (const QString f = TxRegra(linha, "OFCODIGOFISICA"); bPessoaFisica && !f.isEmpty())
        return f;
    return TxRegra(linha, bSaida ? "OFCODIGO" : "OFCODIGOENTRADA");
}

QStringList Candidatas(const std::vector<QVariantMap>& linhas, bool bSaida, bool bPessoaFisica)
{
    // One entry per row in the same order, blanks included, so the first entry belongs to the
    // first row.
    QStringList r;
    for (const QVariantMap& l : linhas)
        r << Candidata(l, bSaida, bPessoaFisica);
    return r;
}

// The operations of the first row, shown to the master user's diagnosis.
void MostraTransacoes(const QVariantMap& linha)
{
    QStringList ops;
    for (const char* c : {"OFCODIGO", "OFCODIGOFISICA", "OFCODIGOENTRADA", "CONDICAO"})
        if (linha.contains(c))
            ops << TxRegra(linha, c);
    MostraAviso("Transações da regra: " + ops.join("\r"));
}

// A classification code as the rules store it (a number); none for a blank or foreign text.
QVariant CodigoClassificacao(const QString& texto)
{
    // The number is read with a decimal point whatever the locale. The null returned for other
    // text matches no row when it is bound to an equality.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok ? QVariant(v) : QVariant();
}

// The CFOP's second character is the first digit of the national code ("05102" is an in-state sale).
bool CFOPIsento(const QString& cfop) { return cfop.startsWith("0235") || cfop.left(5) == "02932"; }
// A code shorter than two characters gives a null character, which equals no digit.
QChar DigitoCFOP(const QString& cfop) { return cfop.size() > 1 ? cfop.at(1) : QChar(); }

} // namespace

// ---------------------------------------------------------------- the lookup
QString TdmFiscal::RetornaOperacaoRegraFiscal(const QString& sUFOrigem, const QString& sParceiro,
                                              const QString& sOperacaoPadrao, const QString& sProduto,
                                              QString& sMensagem, bool bSaida, const QString& sFilialOrigem,
                                              int iCondicao)
{
    // Works out the operation of an item in three steps: the default operation's rule is read, the
    // partner gives the destination state and consumer status, and the first branch of Ramos that
    // applies runs its lookups. What comes back when they find nothing depends on the rule.
    TraceScope t(tagRegra);
    QString resultado;
    // In this executable the result is empty text, not the default operation, and nothing is read
    // from the database.
    if (os::RunningAs("NFCE.EXE")) {
        t("Saiu do procedimento, pois é o NFCE");
        return resultado;
    }
    Situacao s;
    s.regra = TxRegra(Operacao(sOperacaoPadrao, "OFREGRAFISCAL"), "OFREGRAFISCAL").toUpper();
    // Rule "N" takes the default operation as it is, before product or partner is read; sMensagem
    // stays as the caller passed it.
    if (s.regra == "N") {
        t("OFREGRAFISCAL = \"N\": a operação padrão");
        return sOperacaoPadrao;
    }
    s.bloqueio = dm_.ParamEmpresa("NFBLOQUEARUFOPERACAO").trimmed().toUpper();
    const QString classificacao =
        TxRegra(Ler("select CLASSIFICACAO_FISCAL from ACEC1101 where CODIGO = :CODIGO", {sProduto}), "CLASSIFICACAO_FISCAL");
    QString destino, pessoa;
    // sParceiro is a customer code on an exit and a supplier code on an entry, so the direction
    // decides which table is read.
    if (bSaida) {
        // The left join keeps a customer with no matching RAMO row; an inner join would lose the
        // state as well.
        const QVariantMap c = Ler("select c.ESTADO, c.PESSOA_FISICAOUJURIDICA, r.RACONSUMOREVENDA from AUGC0301 c"
                                  " left join RAMO r on r.COD_RAMO = c.RAMO where c.CODIGO_CLIENTE = :CLIENTE",
                                  {sParceiro});
        destino = TxRegra(c, "ESTADO");
        pessoa = TxRegra(c, "PESSOA_FISICAOUJURIDICA").toUpper();
        // A natural person is a consumer whatever the RAMO row says; a company is one only when
        // RACONSUMOREVENDA is "C".
        s.consumidor = pessoa == "F" || TxRegra(c, "RACONSUMOREVENDA").toUpper() == "C";
    } else {
        // an entry's destination is the supplier's state; it is never a consumer's
        destino = TxRegra(Ler("select FUF from AUGC0501 where FCOD = :FCOD", {sParceiro}), "FUF");
    }
    // pessoa stays empty on entries, so the natural person's column is never used for them.
    const bool fisica = pessoa == "F";
    t("Regra:" + s.regra + " Origem:" + sUFOrigem + " Destino:" + destino + " Classificação:" + classificacao);

    for (const Ramo& ramo : Ramos()) {
        if (!ramo.aplica(s))
            continue;
        for (Consulta c : ramo.consultas) {
            // The first lookup to give an operation ends the branch; a later one would replace
            // both the result and the message.
            if (!resultado.isEmpty())
                break;
            switch (c) {
            case Consulta::ClassificacaoSeTransacaoC:
                // This break leaves only the switch: the result stays empty and the loop goes on
                // to the product lookup.
                if (dm_.ParamEmpresa("NFTRANSACAO").trimmed().toUpper() != "C")
                    break;
                [[fallthrough]];
            case Consulta::Classificacao:
                resultado = OperacaoRetornaRegraClassificacaoFiscal(classificacao, sUFOrigem, destino, sMensagem,
                                                                    sFilialOrigem, bSaida, fisica, iCondicao);
                break;
            case Consulta::ProdutoSemExcecoes:
            case Consulta::ProdutoComExcecoes:
                // One call serves both product lookups; the comparison tells it whether to read
                // the exceptions first.
                resultado = OperacaoRetornaRegraProduto(sProduto, sUFOrigem, destino,
                                                        c == Consulta::ProdutoComExcecoes, sMensagem, sFilialOrigem,
                                                        bSaida, fisica);
                break;
            }
            resultado = resultado.trimmed();
        }
        // Just one branch runs. If its lookups give nothing, later branches are not tried, even
        // when their condition also holds.
        break;
    }
    if (!resultado.isEmpty()) {
        t("Resultado:" + resultado);
        return resultado;
    }
    // Every rule except "C" falls back to the default operation when nothing was found. Rule "C"
    // warns the user and returns empty text, so callers must handle an empty operation.
    if (s.regra != "C") {
        t("Nenhuma regra encontrada: a operação padrão");
        return sOperacaoPadrao;
    }
    // These two reads only supply details for the warning. A classification that is not a number
    // is bound as null, finds no row and leaves the NCM blank.
    const QString ncm = TxRegra(LerConsulta("CarregaDado", "select NUMERO_CF from AFVC1201 where CODIGO = :CODIGO",
                                       {CodigoClassificacao(classificacao)}),
                           "NUMERO_CF");
    const QString ct = TxRegra(LerConsulta("CarregaDado",
                                      "select ORCTDESCRICAO from AFVC10ORCT where ORCTCODIGO = :ORCTCODIGO", {iCondicao}),
                          "ORCTDESCRICAO");
    MostraAviso(QStringList{"Não foi possível encontrar a operação através da Regra Fiscal para o produto " + sProduto +
                                ".",
                            " ->Verifique seu cadastro de regra fiscal.", "   - NCM: " + ncm,
                            "   - UF de Origem: " + sUFOrigem, "   - UF de Destino: " + destino, "   - CT: " + ct}
                    .join("\r"));
    return resultado;
}

namespace {

// The origin of a rule: its branch of origin when a branch is given and the company works by branch
// (NFTRANSACAO "F"), else its state of origin.
struct OrigemRegra {
    // The condition and its value travel together, and both forms use the placeholder :ORIGEM, so
    // the lookups can add either one without knowing which was chosen.
    QString condicao;
    QVariant valor;
};
OrigemRegra Origem(TdmGlobal& dm, const QString& sUFOrigem, const QString& sFilialOrigem)
{
    // Both tests must pass: branch "02" with NFTRANSACAO "F" filters on ORFILIALORIGEM = "02"; a
    // blank branch or any other setting filters on the state.
    if (!sFilialOrigem.trimmed().isEmpty() && dm.ParamEmpresa("NFTRANSACAO").trimmed().toUpper() == "F")
        return {QStringLiteral("r.ORFILIALORIGEM = :ORIGEM"), sFilialOrigem.trimmed()};
    return {QStringLiteral("r.ORUFORIGEM = :ORIGEM"), sUFOrigem.trimmed()};
}

// The line columns every lookup reads; the rule code orders the rows, so the first rule is always the same one.
const char* const colunasLinha = "it.OFCODIGO, it.OFCODIGOFISICA, it.OFCODIGOENTRADA, it.MGCODIGO";
// The sequence orders the lines inside a rule. The leading space is needed because the text is
// joined straight after the origin condition.
const char* const ordemLinhas = " order by r.ORCODIGO, it.ORITSEQUENCIA";

} // namespace

// Finds the lines of type "C" rules for this classification, origin and destination, and takes the
// operation and message code from the first. Empty text tells RetornaOperacaoRegraFiscal to try
// its next lookup, if the branch has one.
QString TdmFiscal::OperacaoRetornaRegraClassificacaoFiscal(const QString& sClassificacao, const QString& sUFOrigem,
                                                           const QString& sUFDestino, QString& sMensagem,
                                                           const QString& sFilialOrigem, bool bSaida,
                                                           bool bPessoaFisica, int iCondicao)
{
    TraceScope t(tagClassificacao);
    const QVariant classificacao = CodigoClassificacao(sClassificacao);
    // Without a numeric code there is nothing to search for; sMensagem is left untouched here,
    // unlike when a search finds no line.
    if (classificacao.isNull()) {
        t("Classificação fiscal vazia");
        return {};
    }
    const OrigemRegra origem = Origem(dm_, sUFOrigem, sFilialOrigem);
    // the condition's own column (OFCODIGOCT07 for condition 7), named from the number alone
    const QString condicao = iCondicao >= 1 && iCondicao <= 50
                                 ? QString(", it.OFCODIGOCT%1 as CONDICAO").arg(iCondicao, 2, 10, QChar('0'))
                                 : QString();
    // A rule matches through its own FLCODIGO or through a linked row in AFVC10ORCF. Using exists
    // instead of a join keeps a rule linked both ways from returning its lines twice, which would
    // raise the warning about several rules.
    const QString sql = QString("select ") + colunasLinha + condicao +
                        " from AFVC10OR r join AFVC10ORIT it on it.ORCODIGO = r.ORCODIGO"
                        " where r.ORID = 'C' and (r.FLCODIGO = :CLASSIFICACAO or exists (select 1 from AFVC10ORCF cf"
                        " where cf.ORCODIGO = r.ORCODIGO and cf.CFCODIGO = :CLASSIFICACAO_VINCULADA))"
                        " and it.ORITUFDESTINO = :DESTINO and " +
                        origem.condicao + ordemLinhas;
    const std::vector<QVariantMap> linhas =
        LerLinhas(sql, {classificacao, classificacao, sUFDestino.trimmed(), origem.valor}, [](db::Query& q) {
            if (bDetectarErroSQL)
                MostraAvisoExtenso("SQL", GetSQLtextComParametros(q, true), false, "Confirmação");
        });
    // Every row is resolved so the warning can list the alternatives, though only the first is
    // used.
    const QStringList candidatas = Candidatas(linhas, bSaida, bPessoaFisica);
    if (linhas.size() > 1)
        MostraAviso("Classificação fiscal código " + sClassificacao.trimmed() +
                    " possui mais de uma regra fiscal para essa origem/destino. Será usada a primeira regra encontrada!" +
                    "\r" + "Regras vinculadas à Classificação: " + candidatas.join(", "));
    if (linhas.empty()) {
        // Clears the message so that a code from an earlier search does not accompany an empty
        // result.
        sMensagem.clear();
        return {};
    }
    if (bDetectarErroSQL)
        MostraTransacoes(linhas.front());
    // The message comes from the same row as the operation, so the two stay paired.
    sMensagem = TxRegra(linhas.front(), "MGCODIGO");
    t("Resultado:" + candidatas.first() + " Mensagem:" + sMensagem);
    // May still be empty when the columns of the first row are blank; the caller treats that like
    // no rule.
    return candidatas.first().trimmed();
}

// Looks for rules linked to the product itself, optionally reading its exceptions before its
// ordinary rules. The first type with any line decides the result.
QString TdmFiscal::OperacaoRetornaRegraProduto(const QString& sProduto, const QString& sUFOrigem,
                                               const QString& sUFDestino, bool bExcecoes, QString& sMensagem,
                                               const QString& sFilialOrigem, bool bSaida, bool bPessoaFisica)
{
    TraceScope t(tagProduto);
    const OrigemRegra origem = Origem(dm_, sUFOrigem, sFilialOrigem);
    // The rule type is a parameter, so one statement serves exceptions and rules. No condition
    // column is selected, so the tax condition plays no part here.
    const QString sql = QString("select ") + colunasLinha +
                        " from AFVC10OR r join AFVC10ORIT it on it.ORCODIGO = r.ORCODIGO"
                        " where r.ORID = :TIPO and exists (select 1 from AFVC09OU ou where ou.ORCODIGO = r.ORCODIGO"
                        " and ou.OUID = 'P' and ou.PRCODIGO = :PRODUTO) and it.ORITUFDESTINO = :DESTINO and " +
                        origem.condicao + ordemLinhas;
    // the exceptions first; when there is one the rules are not read
    struct Tipo {
        // The id is plain ASCII, while the two texts hold accented letters and must be converted
        // as UTF-8.
        const char* id;
        const char* aviso;
        const char* vinculadas;
    };
    // clang-format off
    static const Tipo excecao{"E", " possui mais de uma exceção fiscal para essa origem/destino. Será usada a primeira exceção encontrada!",
                              "Exceções vinculadas ao produto: "};
    static const Tipo regra{"R", " possui mais de uma regra fiscal para essa origem/destino. Será usada a primeira regra encontrada!",
                            "Regras vinculadas ao produto: "};
    // clang-format on
    std::vector<const Tipo*> tipos;
    // The push order is the search order: "E" then "R" with exceptions, otherwise "R" alone.
    if (bExcecoes)
        tipos.push_back(&excecao);
    tipos.push_back(&regra);
    for (const Tipo* tipo : tipos) {
        const std::vector<QVariantMap> linhas =
            LerLinhas(sql, {QString::fromLatin1(tipo->id), sProduto, sUFDestino.trimmed(), origem.valor});
        if (linhas.empty()) {
            // A type with no line clears the message and passes to the next one; after the last,
            // the method returns empty text.
            sMensagem.clear();
            continue;
        }
        const QStringList candidatas = Candidatas(linhas, bSaida, bPessoaFisica);
        if (linhas.size() > 1)
            MostraAviso("Produto código " + sProduto + QString::fromUtf8(tipo->aviso) + "\r" +
                        QString::fromUtf8(tipo->vinculadas) + candidatas.join(", "));
        if (bDetectarErroSQL)
            MostraTransacoes(linhas.front());
        sMensagem = TxRegra(linhas.front(), "MGCODIGO");
        t(QString("Resultado (") + tipo->id + "):" + candidatas.first() + " Mensagem:" + sMensagem);
        // Returns even when the chosen columns are blank: an exception line without an operation
        // gives empty text, and the ordinary rules are still not read.
        return candidatas.first().trimmed();
    }
    return {};
}

// ---------------------------------------------------------------- CFOP and states
bool TdmFiscal::VerificaVendaEstadoCFOP(const QString& sCliente, const QString& sOperacao)
{
    // Compares the customer's state with the company's and refuses a sale whose CFOP digit
    // contradicts them. Each refusal is shown to the user before false is returned.
    TraceScope t("[TdmGlobal.VerificaVendaEstadoCFOP]");
    const QString estado = TxRegra(Ler("select ESTADO from AUGC0301 where CODIGO_CLIENTE = :CLIENTE", {sCliente}), "ESTADO");
    const QString cfop = TxRegra(Operacao(sOperacao, "COD_NATUREZA"), "COD_NATUREZA");
    const QString empresa = dm_.ParamEmpresa("ESTADO").trimmed();
    t("Cliente:" + estado + " Empresa:" + empresa + " CFOP:" + cfop);
    // The exempt codes pass before the states are compared, so they are accepted for any pair of
    // states.
    if (CFOPIsento(cfop))
        return true;
    // With either state unknown there is nothing to compare, and the operation is accepted.
    if (estado.isEmpty() || empresa.isEmpty())
        return true;
    // A customer in another state with "05102" has the digit '5' and is refused; "06102" passes.
    if (estado != empresa && DigitoCFOP(cfop) == '5') {
        MostraAviso(QStringLiteral("CFOP inválida para operações Interestaduais!"));
        return false;
    }
    // The mirror case: '6' is refused inside the same state. Digits other than '5' and '6' pass
    // both tests.
    if (estado == empresa && DigitoCFOP(cfop) == '6') {
        MostraAviso(QStringLiteral("CFOP inválida para operações Estaduais!"));
        return false;
    }
    return true;
}

// The purchase counterpart, comparing the supplier's state with that of the receiving branch, read
// from EA rather than from the company parameter the sale check uses.
bool TdmFiscal::VerificaCompraEstadoCFOP(const QString& sFornecedor, const QString& sOperacao, const QString& sFilial)
{
    TraceScope t("[TdmGlobal.VerificaCompraEstadoCFOP]");
    // A missing operation or supplier brings a notice but returns true, so the caller is not
    // stopped by it.
    if (sOperacao.trimmed().isEmpty()) {
        MostraAviso(QStringLiteral("Operação não Informada!"));
        return true;
    }
    if (sFornecedor.trimmed().isEmpty()) {
        MostraAviso(QStringLiteral("Fornecedor não Informado!"));
        return true;
    }
    // A blank branch means the current one.
    const QString filial = sFilial.trimmed().isEmpty() ? dm_.FilialAtual() : sFilial;
    const QString empresa = TxRegra(Ler("select ESTADO from EA where CODIGO = :CODIGO", {filial}), "ESTADO");
    const QString estado = TxRegra(Ler("select FUF from AUGC0501 where FCOD = :FCOD", {sFornecedor}), "FUF");
    const QString cfop = TxRegra(Operacao(sOperacao, "COD_NATUREZA"), "COD_NATUREZA");
    t("Fornecedor:" + estado + " Empresa:" + empresa + " CFOP:" + cfop);
    if (CFOPIsento(cfop) || estado.isEmpty() || empresa.isEmpty())
        return true;
    // The digit '1' marks an in-state entry, so "01102" from a supplier in another state is
    // refused.
    if (estado != empresa && DigitoCFOP(cfop) == '1') {
        MostraAviso(QStringLiteral("CFOP inválida para operações Interestaduais!"));
        return false;
    }
    // Stricter than the sale check: inside the same state any digit except '1' is refused, as is a
    // CFOP too short to have one.
    if (estado == empresa && DigitoCFOP(cfop) != '1') {
        MostraAviso(QStringLiteral("CFOP inválida para operações Estaduais!"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- the sibling packages' entry
namespace {

// A null pointer from the caller becomes empty text, since constructing the QString is left to the
// one place that tests it.
QString Utf8Regra(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// The text into a caller's buffer of `tamanho` bytes: cut at a whole character, always terminated.
void CopiaParaBuffer(const QString& texto, char* destino, int tamanho)
{
    // A null buffer or one without room is skipped, so a caller may pass none for a text it does
    // not want.
    if (!destino || tamanho <= 0)
        return;
    QByteArray b = texto.toUtf8();
    // One byte is kept for the terminator, so at most tamanho - 1 bytes of text are copied.
    qsizetype n = std::min<qsizetype>(b.size(), tamanho - 1);
    // b[n] is the first byte left out; if it continues a UTF-8 character, the cut moves back to
    // where that character starts. "ção" takes 5 bytes: with a buffer of 4, n starts at 3, falls
    // to 2, and "ç" is copied whole.
    while (n > 0 && n < b.size() && (static_cast<unsigned char>(b[n]) & 0xC0) == 0x80)
        --n;   // do not split a character
    std::memcpy(destino, b.constData(), size_t(n));
    destino[n] = '\0';
}

} // namespace

// A C entry over the method of the same name: texts come in as UTF-8 pointers that may be null,
// and results go into buffers the caller owns, so no Qt type crosses the boundary.
extern "C" __attribute__((visibility("default"))) void RetornaOperacaoRegraFiscal(
    const char* ufOrigem, const char* parceiro, const char* operacaoPadrao, const char* produto, char* mensagem,
    int tamanhoMensagem, bool saida, const char* filialOrigem, int condicao, char* operacao, int tamanhoOperacao)
{
    // The operation is emptied first, so a missing data module or an exception leaves the caller
    // with empty text rather than old contents.
    CopiaParaBuffer({}, operacao, tamanhoOperacao);
    TdmFiscal* f = dmFiscal();
    if (!f)
        return;
    // The message buffer is read as well as written: its current text is the starting value of
    // sMensagem. The read is bounded by the buffer size, so a missing terminator does not carry it
    // past the end.
    QString sMensagem = mensagem && tamanhoMensagem > 0
                            ? QString::fromUtf8(mensagem, qstrnlen(mensagem, size_t(tamanhoMensagem)))
                            : QString();
    try {
        const QString r = f->RetornaOperacaoRegraFiscal(Utf8Regra(ufOrigem), Utf8Regra(parceiro), Utf8Regra(operacaoPadrao),
                                                        Utf8Regra(produto), sMensagem, saida, Utf8Regra(filialOrigem), condicao);
        // Both buffers are filled only after the call succeeds; on an exception the message keeps
        // the text the caller sent.
        CopiaParaBuffer(r, operacao, tamanhoOperacao);
        CopiaParaBuffer(sMensagem, mensagem, tamanhoMensagem);
    } catch (const std::exception& e) {
        // nothing crosses into the calling package
        if (!OperacaoAbortada(e))
            TratarExcecaoBanco("RetornaOperacaoRegraFiscal", e);
    }
}
