// Exception translation, the error report (trace block and ARQLOGEXCEPT row) and the way out of the program.
#include "core/uExcecao.h"
#include "platform/worker/BackgroundWorker.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <utility>
#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLatin1String>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <QVariant>
#include <iterator>

namespace {

// Firebird error codes the translation and the side effects know.
enum : qint64 {
    isc_arith_except = 335544321,
    isc_bug_check = 335544333,
    isc_convert_error = 335544334,
    isc_deadlock = 335544336,
    isc_integ_fail = 335544342,
    isc_io_error = 335544344,
    isc_lock_conflict = 335544345,
    isc_not_valid = 335544347,
    isc_no_dup = 335544349,
    isc_no_priv = 335544352,
    isc_unavailable = 335544375,
    isc_foreign_key = 335544466,
    isc_login = 335544472,
    isc_bad_db_format = 335544323,
    isc_except = 335544517,
    isc_shutdown = 335544528,
    isc_check_constraint = 335544558,
    isc_dsql_field_err = 335544578,
    isc_dsql_relation_err = 335544580,
    isc_unique_key_violation = 335544665,
    isc_network_error = 335544721,
    isc_net_read_err = 335544726,
    isc_net_write_err = 335544727,
    isc_exception_integer_divide_by_zero = 335544778,
    isc_att_shutdown = 335544856,
    isc_update_conflict = 335544878,
    isc_string_truncation = 335544914,
    isc_estrutura_protegida = 335545030,
};

// Used for two purposes: TraduzPorCodigo picks the lost-connection text by it, and
// EfeitosExcecaoServidor ends the program by it. A code added here therefore closes the
// application when it occurs on an open connection.
const qint64 codigosConexaoPerdida[] = {isc_network_error, isc_net_read_err, isc_net_write_err, isc_att_shutdown,
                                        isc_bug_check};
// EfeitosExcecaoServidor tests these before the lost-connection codes and only shows a warning for
// them; the program goes on.
const qint64 codigosOperacaoInvalida[] = {isc_integ_fail, isc_estrutura_protegida};

const QString textoOperacaoInvalida = QStringLiteral(
    "Operação Inválida.\rA alteração de estrutura solicitada não é permitida: um índice, uma chave ou as tabelas "
    "do sistema impedem a operação.");
const QString textoConexaoPerdida = QStringLiteral(
    "A conexão com o servidor de banco de dados foi perdida.");
const QString textoFalhaInterna = QStringLiteral("Ocorreu uma falha interna no banco de dados.");
// %1 takes the cause, either textoFalhaInterna or textoConexaoPerdida. The \r characters are the
// line breaks of the message.
const QString textoAtencaoEncerrar = QStringLiteral(
    "ATENÇÃO!\r%1\rO sistema será fechado agora. Abra o sistema novamente para continuar.");

// Returns the first capture group of the pattern, trimmed, or an empty string when nothing
// matches, so every pattern passed in needs one group. The multiline option lets $ match at the
// end of each line, which "access to (.+)$" needs when more lines follow.
QString Citado(const QString& mensagem, const QString& padrao)
{
    const QRegularExpression re(padrao, QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::MultilineOption);
    const auto m = re.match(mensagem);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The lines of a server message without the "-" that continuation lines begin with.
QStringList LinhasMensagem(const QString& mensagem)
{
    QStringList r;
    // Splitting on a run of \r and \n handles either style of line end and yields no empty pieces
    // between them.
    for (QString l : mensagem.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts)) {
        l = l.trimmed();
        if (l.startsWith('-'))
            l = l.mid(1).trimmed();
        // Tested after the dash is cut, so a line that held only "-" disappears too.
        if (!l.isEmpty())
            r << l;
    }
    return r;
}

// "trigger TR_X" or "procedimento P_X" that raised the error, "" when none.
QString OrigemDoErro(const QString& mensagem)
{
    // Matches the server's call trace, for example "At trigger 'TR_X' line: 4", which becomes
    // "trigger TR_X". Only the first such entry counts when several are nested.
    const QRegularExpression re("At (trigger|procedure) '([^']+)'", QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(mensagem);
    if (!m.hasMatch())
        return {};
    return (m.captured(1).compare("trigger", Qt::CaseInsensitive) == 0 ? "trigger " : "procedimento ") +
           m.captured(2);
}

// contem is looked up in the upper-cased message, so it must be upper case itself. The first hit
// wins, which is why "UNABLE TO COMPLETE NETWORK REQUEST" has to stand before the plain "NETWORK"
// in the table below.
struct PadraoMensagem { const char* contem; const char* texto; };

// Message patterns (upper case) of the classic libraries and of the server, each to its fixed text.
const PadraoMensagem padroes[] = {
    {"DEADLOCK", "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente."},
    {"OUT OF MEMORY", "Memória insuficiente para concluir a operação. Feche outras janelas e tente novamente."},
    {"OUT OF SYSTEM RESOURCES",
     "Os recursos do sistema se esgotaram. Feche outras janelas e programas e tente novamente."},
    {"INVALID STATEMENT HANDLE",
     "Falha interna ao executar a instrução no banco de dados. Feche a janela e abra-a novamente."},
    {"IS NOT A VALID DATE", "Data inválida. Informe a data no formato dd/mm/aa."},
    {"IS NOT A VALID TIME", "Hora inválida. Informe a hora no formato hh:mm."},
    {"IS NOT A VALID INTEGER", "Número inteiro inválido. Informe apenas algarismos."},
    {"IS NOT A VALID FLOATING POINT VALUE", "Valor numérico inválido. Informe apenas algarismos e a vírgula."},
    {"UNABLE TO COMPLETE NETWORK REQUEST", "A conexão com o servidor de banco de dados foi perdida."},
    {"NETWORK", "Falha de comunicação com a rede. Verifique a conexão e tente novamente."},
    {"ACCESS VIOLATION", "Falha interna do programa (acesso inválido à memória). Feche a janela e tente novamente."},
    {"YOUR USER NAME AND PASSWORD ARE NOT DEFINED", "Usuário ou senha inválidos."},
    {"THERE IS NO DEFAULT PRINTER",
     "Nenhuma impressora padrão está instalada. Instale ou selecione uma impressora e tente novamente."},
};

// The data layer's own texts (upper case), English as the classic libraries wrote them: kept after the
// Portuguese lead-in, as the server's.
const char* const textosCamadaDados[] = {
    "CANNOT PERFORM THIS OPERATION", "FIELD '", "RECORD NOT FOUND", "PARAMETER '", "DATABASE NOT CONNECTED",
    "DATABASE IS ALREADY CONNECTED", "DATABASE NOT ASSIGNED", "DATABASE NAME IS MISSING", "TRANSACTION IS",
    "TRANSACTION NOT ASSIGNED", "SQL STATEMENT IS EMPTY", "THE STATEMENT RETURNS NO RESULT SET", "STATEMENT FOR '",
    "DUPLICATE FIELD NAME", "LIST INDEX OUT OF BOUNDS", "IS NOT A VALID", "THE ALLOWED RANGE", "TEXT TOO LONG",
    "CIRCULAR DATALINKS", "UNSUPPORTED PARAMETER TYPE", "INVALID SQL DIALECT", "UNKNOWN CONNECTION PARAMETER",
    "UNKNOWN TRANSACTION PARAMETER", "USER NAME IS MISSING", "PASSWORD IS MISSING",
};

// The data layer's texts a clerk meets most, each in its Portuguese form ("%1"... are the pattern's captures).
struct TraducaoCamada { const char* padrao; const char* texto; };
// The order is part of the logic, as the first matching pattern is used. "Record not found or
// changed" precedes "Record not found", and the forms ending in "for parameter" precede the bare
// boolean one; swapped, the shorter pattern would win and the detail would be lost. Each pattern
// is anchored at the start of the message.
const TraducaoCamada traducoesCamada[] = {
    {R"(^\s*(-?\d+) is not a valid value for field '([^']*)'\. The allowed range is (-?\d+) to (-?\d+))",
     "%1 não é um valor válido para o campo '%2'. Os valores permitidos vão de %3 a %4."},
    {R"(^\s*Dataset not in edit or insert mode)", "O registro não está em edição nem em inclusão."},
    {R"(^\s*Cannot modify a read-only dataset)", "Estes dados são somente para consulta e não podem ser alterados."},
    {R"(^\s*Unknown exception)", "Ocorreu uma falha desconhecida."},
    {R"(^\s*Cannot perform this operation on a closed dataset)",
     "Não é possível realizar esta operação: os dados não estão abertos."},
    {R"(^\s*Cannot perform this operation on an open dataset)",
     "Não é possível realizar esta operação: os dados estão abertos."},
    {R"(^\s*Cannot perform this operation on an empty dataset)",
     "Não é possível realizar esta operação: não há registros."},
    {R"(^\s*Field '([^']*)' not found)", "Campo '%1' não encontrado."},
    {R"(^\s*Field '([^']*)' cannot be modified)", "O campo '%1' não pode ser alterado."},
    {R"(^\s*List index out of bounds \((-?\d+)\))", "Índice fora dos limites da lista (%1)."},
    {R"(^\s*Record not found or changed by another user)", "Registro não encontrado ou alterado por outro usuário."},
    {R"(^\s*Record not found)", "Registro não encontrado."},
    {R"(^\s*Transaction is not active)", "A transação não está ativa."},
    {R"(^\s*Transaction is active)", "Há uma transação em andamento: conclua-a antes desta operação."},
    {R"(^\s*Transaction not assigned)", "Nenhuma transação foi definida para esta operação."},
    {R"(^\s*'(.*)' is not a valid boolean value for parameter '([^']*)')",
     "'%1' não é um valor lógico válido para o parâmetro '%2'."},
    {R"(^\s*'(.*)' is not a valid (?:integer|numeric) value for parameter '([^']*)')",
     "'%1' não é um número válido para o parâmetro '%2'."},
    {R"(^\s*'(.*)' is not a valid floating point value for parameter '([^']*)')",
     "'%1' não é um valor numérico válido para o parâmetro '%2'."},
    {R"(^\s*'(.*)' is not a valid date value for parameter '([^']*)')",
     "'%1' não é uma data válida para o parâmetro '%2'."},
    {R"(^\s*'(.*)' is not a valid .* value for parameter '([^']*)')",
     "'%1' não é um valor válido para o parâmetro '%2'."},
    {R"(^\s*'(.*)' is not a valid boolean value)", "'%1' não é um valor lógico válido (Sim ou Não)."},
    {R"(^\s*Parameter '([^']*)' not found)", "Parâmetro '%1' não encontrado na instrução."},
    {R"(^\s*Text too long for parameter '([^']*)')",
     "O texto informado é maior que o tamanho permitido para o parâmetro '%1'."},
    {R"(^\s*Duplicate field name '([^']*)')", "O campo '%1' foi declarado duas vezes."},
    {R"(^\s*No insert statement for '([^']*)')", "Não há instrução de inclusão definida para '%1'."},
    {R"(^\s*No modify statement for '([^']*)')", "Não há instrução de alteração definida para '%1'."},
    {R"(^\s*No delete statement for '([^']*)')", "Não há instrução de exclusão definida para '%1'."},
    {R"(^\s*SQL statement is empty)", "A instrução SQL está vazia."},
    {R"(^\s*The statement returns no result set)", "A instrução não retorna registros."},
    {R"(^\s*Database not connected)", "O banco de dados não está conectado."},
    {R"(^\s*Database is already connected)", "O banco de dados já está conectado."},
    {R"(^\s*Database not assigned)", "Nenhum banco de dados foi definido para esta operação."},
    {R"(^\s*Database name is missing)", "O caminho do banco de dados não foi informado."},
    {R"(^\s*Invalid SQL dialect (\S+))", "Dialeto SQL inválido: %1."},
    {R"(^\s*Unsupported parameter type (\S+))", "Tipo de parâmetro não suportado: %1."},
    {R"(^\s*Unknown connection parameter '([^']*)')", "Parâmetro de conexão desconhecido: '%1'."},
    {R"(^\s*Unknown transaction parameter '([^']*)')", "Parâmetro de transação desconhecido: '%1'."},
    {R"(^\s*User name is missing)", "O usuário do banco de dados não foi informado."},
    {R"(^\s*Password is missing)", "A senha do banco de dados não foi informada."},
    {R"(^\s*Circular datalinks are not allowed)", "Ligação circular entre os dados não é permitida."},
};

// Gives the Portuguese form of a data layer message, or an empty string when no pattern fits,
// which sends TraduzirExcecao on to its next test.
QString TraduzCamadaDados(const QString& mensagem)
{
    for (const TraducaoCamada& t : traducoesCamada) {
        const QRegularExpression re(QString::fromUtf8(t.padrao), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(mensagem);
        if (!m.hasMatch())
            continue;
        QString texto = QString::fromUtf8(t.texto);
        // Each arg call fills the lowest placeholder left, so captures land in order. "300 is not
        // a valid value for field 'QTD'. The allowed range is 0 to 255" gives "300 não é um valor
        // válido para o campo 'QTD'. Os valores permitidos vão de 0 a 255." A pattern without
        // groups skips the loop.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
            texto = texto.arg(m.captured(i));
        return texto;
    }
    return {};
}

// Expects text already in upper case, since the comparison is case-sensitive. It decides only
// whether a message left untranslated gets the Portuguese lead-in.
bool TextoDaCamadaDados(const QString& maiusculo)
{
    for (const char* t : textosCamadaDados)
        if (maiusculo.contains(QLatin1String(t)))
            return true;
    return false;
}

// One server error can carry several codes, so the order of the tests decides which text the user
// sees: specific codes come before the general ones that accompany them. An empty result means
// that no code was recognised, and TraduzirExcecao then goes by the wording of the message.
QString TraduzPorCodigo(const db::EIBError& e)
{
    const QString msg = e.Message();
    const QStringList linhas = LinhasMensagem(msg);
    auto tem = [&](qint64 c) { return e.HasCode(c); };

    if (tem(isc_except)) {
        // "exception N", the exception's name, then the text the trigger or procedure gave
        QStringList resto;
        for (const QString& l : linhas)
            if (!l.startsWith("exception ", Qt::CaseInsensitive) && !l.startsWith("At ", Qt::CaseInsensitive))
                resto << l;
        // Drops the exception's name when a text follows it. The lines "exception 5", "EX_SALDO",
        // "Saldo insuficiente" and "At trigger 'TR_X'" leave two in resto, and the result is
        // "Saldo insuficiente". A single remaining line is used as it is, and with none left the
        // whole message is returned.
        const QString texto = resto.size() >= 2 ? resto.mid(1).join(' ') : resto.value(0);
        return texto.isEmpty() ? msg.trimmed() : texto;
    }
    if (tem(isc_unique_key_violation)) {
        const QString chave = Citado(msg, "Problematic key value is \\((.*)\\)");
        const QString tabela = Citado(msg, "on table \"([^\"]+)\"");
        // Without a reported key value the constraint's name stands in for it. Both values go into
        // one arg call, which replaces in a single pass, so a percent sign inside the key data is
        // not taken for a placeholder.
        return QString("Registro já cadastrado: a chave %1 já existe na tabela %2.")
            .arg(chave.isEmpty() ? Citado(msg, "constraint \"([^\"]+)\"") : chave, tabela);
    }
    if (tem(isc_no_dup))
        return QString("Registro já cadastrado: valor repetido no índice único %1.")
            .arg(Citado(msg, "unique index \"([^\"]+)\""));
    if (tem(isc_foreign_key)) {
        const QString restricao = Citado(msg, "constraint \"([^\"]+)\"");
        const QString tabela = Citado(msg, "on table \"([^\"]+)\"");
        // The same code covers both directions of a foreign key. This phrase marks a parent row
        // that still has dependants; without it, the row being written points to a parent that
        // does not exist.
        if (msg.contains("references are present", Qt::CaseInsensitive))
            return QString("O registro não pode ser excluído ou alterado: existem registros ligados a ele na "
                           "tabela %1 (restrição %2).").arg(tabela, restricao);
        return QString("O código informado não está cadastrado: a tabela %1 exige um registro existente "
                       "(restrição %2).").arg(tabela, restricao);
    }
    if (tem(isc_check_constraint))
        return QString("Valor não permitido pela regra %1 da tabela %2.")
            .arg(Citado(msg, "CHECK constraint \"?([^\" ]+)\"?"), Citado(msg, "view or table \"?([^\" \r\n]+)\"?"));
    if (tem(isc_not_valid)) {
        const QString coluna = Citado(msg, "for column \"?([^\",]+)\"?");
        // The word null in the message separates a required field left empty from a value the
        // column refuses.
        if (msg.contains("null", Qt::CaseInsensitive))
            return QString("Campo obrigatório não informado: %1.").arg(coluna);
        return QString("Valor inválido para o campo %1.").arg(coluna);
    }
    if (tem(isc_convert_error))
        return QString("Valor inválido: não foi possível converter \"%1\" para o tipo do campo.")
            .arg(Citado(msg, "conversion error from string \"(.*)\""));
    if (tem(isc_no_priv)) {
        const QString acesso = Citado(msg, "no permission for (\\S+) access");
        QString objeto = Citado(msg, "access to (.+)$");
        static const std::pair<const char*, const char*> tipos[] = {
            {"TABLE ", "tabela "}, {"VIEW ", "visão "}, {"PROCEDURE ", "procedimento "},
            {"GENERATOR ", "gerador "}, {"SEQUENCE ", "gerador "}, {"COLUMN ", "coluna "}};
        // There is no break, and none is needed: a replaced prefix such as "tabela " matches none
        // of the English ones, so at most one replacement happens. "TABLE CLIENTES" becomes
        // "tabela CLIENTES", and an object of another kind keeps the server's wording.
        for (const auto& [de, para] : tipos)
            if (objeto.startsWith(QLatin1String(de), Qt::CaseInsensitive))
                objeto = QString::fromUtf8(para) + objeto.mid(int(qstrlen(de)));
        return QString("Usuário sem permissão para esta operação (%1 em %2). Solicite a liberação ao "
                       "administrador do sistema.").arg(acesso, objeto);
    }
    // The same three codes as in ConflitoDeTrava; a code added to one belongs in the other, so
    // that the text and the test agree.
    if (tem(isc_deadlock) || tem(isc_lock_conflict) || tem(isc_update_conflict))
        return "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.";
    // Firebird reports truncation, like division by zero, together with the general arithmetic
    // code. Both must be tested before isc_arith_except, or the user would read about a numeric
    // range instead.
    if (tem(isc_string_truncation))
        return "O texto informado é maior que o tamanho permitido para o campo.";
    if (tem(isc_exception_integer_divide_by_zero))
        return "Divisão por zero no cálculo.";
    if (tem(isc_arith_except))
        return "Valor numérico fora da faixa permitida para o campo.";
    if (tem(isc_integ_fail) || tem(isc_estrutura_protegida))
        return textoOperacaoInvalida;
    // Has to precede the loop below, whose list also contains isc_bug_check and would call the
    // failure a lost connection.
    if (tem(isc_bug_check))
        return textoFalhaInterna;
    for (qint64 c : codigosConexaoPerdida)
        if (tem(c))
            return textoConexaoPerdida;
    if (tem(isc_login))
        return "Usuário ou senha inválidos.";
    if (tem(isc_bad_db_format))
        return "O arquivo informado não é um banco de dados válido. Verifique o caminho do banco de dados.";
    if (tem(isc_io_error))
        return "Não foi possível abrir o arquivo do banco de dados. Verifique o caminho informado.";
    if (tem(isc_unavailable))
        return "Banco de dados indisponível. Verifique se o servidor de banco de dados está em execução.";
    if (tem(isc_shutdown))
        return "O banco de dados está desligado para manutenção. Tente novamente mais tarde.";
    // The name stands on the next line of the raw message, behind a dash. The class [\s-]* skips
    // both, so "Table unknown", a line break and "-CLIENTES" yield CLIENTES.
    if (tem(isc_dsql_relation_err))
        return QString("Tabela ou visão inexistente no banco de dados: %1.")
            .arg(Citado(msg, "Table unknown[\\s-]*([^\\s]+)"));
    if (tem(isc_dsql_field_err))
        return QString("Coluna inexistente no banco de dados: %1.")
            .arg(Citado(msg, "Column unknown[\\s-]*([^\\s]+)"));
    return {};
}

// False for anything that is not a server error, so callers can pass any exception. A true result
// also guarantees that the exception is a db::EIBError.
bool TemCodigo(const std::exception& e, const qint64* codigos, size_t n)
{
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    if (!ib)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (ib->HasCode(codigos[i]))
            return true;
    return false;
}

FuncaoEncerramento& Encerramento()
{
    // A local static is built on first use, so a function can be registered from any static
    // initialiser without depending on initialisation order.
    static FuncaoEncerramento f;
    return f;
}

QString NomeFormAtivo()
{
    // activeWindow belongs to QApplication, so it is asked only when the running application
    // object is one. With a plain QCoreApplication, or none at all, the cast gives null and the
    // fixed text is returned.
    QWidget* w = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
    if (!w)
        return "Não há form Ativo";
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The routine's name is put between brackets to form the log tag; brackets already in it would
// break that tag.
QString SemColchetes(QString s)
{
    s.remove('[');
    s.remove(']');
    return s;
}

} // namespace

// ---------------------------------------------------------------- translation

bool OperacaoAbortada(const std::exception& e)
{
    if (dynamic_cast<const db::EAbort*>(&e))
        return true;
    // The text is tested as well as the type, so an abort that arrives as another exception class
    // is still recognised.
    return db::ExceptionMessage(e).toLower().contains("operation aborted");
}

bool ConflitoDeTrava(const std::exception& e)
{
    static const qint64 codigos[] = {isc_lock_conflict, isc_deadlock, isc_update_conflict};
    return TemCodigo(e, codigos, std::size(codigos));
}

// Has three outcomes: an invalid QDate for text without a digit, the date, or an EValorDigitado.
// Callers must therefore treat an invalid result as "nothing typed" and not as an error.
QDate DataDigitadaValida(const QString& texto)
{
    if (!texto.contains(QRegularExpression("[0-9]")))   // a date edit's empty mask, "  /  /  ", is no date typed
        return {};
    const QDate d = TextoParaData(texto);
    if (!d.isValid())
        throw EValorDigitado(QString("Data inválida: %1. Informe a data no formato dd/mm/aa.").arg(texto.trimmed()));
    return d;
}

std::optional<double> NumeroDigitadoValido(const QString& texto)
{
    // A blank entry gives nullopt, which keeps "nothing typed" apart from a typed 0.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> n = TextoParaNumero(texto);
    if (!n)
        throw EValorDigitado(
            QString("Valor numérico inválido: %1. Informe apenas algarismos e a vírgula.").arg(texto.trimmed()));
    return n;
}

// Tries the sources from the most to the least precise: the server's codes, the known wordings,
// and last the original message. Nothing is shown or logged here, so it can be called for the text
// alone, as TratarExcecaoBanco does.
QString TraduzirExcecao(const std::exception& e)
{
    const QString mensagem = db::ExceptionMessage(e);
    // These messages pass through as they are: one for an abort, the other already written for the
    // user by the two input checks above.
    if (OperacaoAbortada(e) || dynamic_cast<const EValorDigitado*>(&e))
        return mensagem;
    QString texto;
    if (const auto* ib = dynamic_cast<const db::EIBError*>(&e))
        texto = TraduzPorCodigo(*ib);
    if (texto.isEmpty()) {
        const QString maiusculo = mensagem.toUpper();
        if (maiusculo.contains("MUST HAVE A VALUE")) {
            // "Field 'NOME' must have a value" becomes "Campo obrigatório não informado: NOME."
            texto = QString("Campo obrigatório não informado: %1.")
                        .arg(Citado(mensagem, "Field '([^']+)' must have a value"));
        } else if (const QString camada = TraduzCamadaDados(mensagem); !camada.isEmpty()) {
            // The rejection and invalid-element branches below, and the general table after them,
            // are reached only when no data layer pattern fits.
            texto = camada;
        } else if (maiusculo.contains("REJEI")) {
            texto = "Documento fiscal eletrônico rejeitado:\r" + mensagem.trimmed();
        } else if (maiusculo.contains("ELEMENT") && maiusculo.contains("INVALID")) {
            texto = "Campo da nota fiscal eletrônica com conteúdo inválido:\r" + mensagem.trimmed();
        } else {
            // Last of the wording tests because its fragments are short and would also hit
            // messages that the branches above translate with more detail.
            for (const PadraoMensagem& p : padroes)
                if (maiusculo.contains(QLatin1String(p.contem))) {
                    texto = QString::fromUtf8(p.texto);
                    break;
                }
        }
    }
    if (texto.isEmpty()) {
        texto = mensagem.trimmed();
        // the server's and the data layer's own words are English: the user gets a Portuguese lead-in before them
        const bool ingles = dynamic_cast<const db::EIBError*>(&e) ||
                            (dynamic_cast<const db::EDatabaseError*>(&e) && TextoDaCamadaDados(texto.toUpper()));
        // An EDatabaseError gets the lead-in only when its text is one of the data layer's own, so
        // a message raised in Portuguese through that class stays without it.
        if (ingles && !texto.isEmpty())
            texto = QStringLiteral("Erro do banco de dados:\r") + texto;
    }
    // Read from the original message, because the translation has usually dropped the trace lines.
    // A translated error raised in TR_X thus ends with "Origem: trigger TR_X." on a line of its
    // own.
    const QString origem = OrigemDoErro(mensagem);
    if (!origem.isEmpty())
        texto += "\rOrigem: " + origem + '.';
    return texto;
}

// The visible consequences of a server error: a warning for a refused operation, or a warning and
// the end of the program for a lost connection. Other exceptions pass without effect. It opens
// message boxes, so TratarExcecaoBanco leaves worker threads before reaching it.
void EfeitosExcecaoServidor(const std::exception& e)
{
    if (TemCodigo(e, codigosOperacaoInvalida, std::size(codigosOperacaoInvalida))) {
        MostraAviso(textoOperacaoInvalida);
        return;
    }
    // before the first connection a network error is a refused one: the caller says so, nothing is lost
    if (TemCodigo(e, codigosConexaoPerdida, std::size(codigosConexaoPerdida)) && dmGlobal &&
        dmGlobal->Database1.Connected()) {
        // Cannot be null here: TemCodigo returned true, which it does only for this type.
        const auto* ib = dynamic_cast<const db::EIBError*>(&e);
        const QString causa = ib->HasCode(isc_bug_check) ? textoFalhaInterna : textoConexaoPerdida;
        Log("[TratarExcecao]", "Encerrando: " + causa);
        MostraAviso(textoAtencaoEncerrar.arg(causa));
        // Must stay last, as the default way out ends the process at once and neither the log line
        // nor the warning would appear after it.
        EncerrarPrograma(SaidaConexao);
    }
}

// Translates, logs, then applies the effects. The log entry is written before them because they
// may end the program. The returned text is for the caller to show.
QString TratarExcecao(const std::exception& e)
{
    const QString texto = TraduzirExcecao(e);
    Log("[TratarExcecao]", "Resultado:" + texto);
    EfeitosExcecaoServidor(e);
    return texto;
}

// ---------------------------------------------------------------- the error report

namespace {
GravadorExcecaoThread& GravadorDaThread()
{
    // One recorder per thread, empty until DefinirGravadorExcecaoDaThread is called on that same
    // thread; setting it in one worker does not serve another.
    thread_local GravadorExcecaoThread g;
    return g;
}
} // namespace

void DefinirGravadorExcecaoDaThread(GravadorExcecaoThread gravador) { GravadorDaThread() = std::move(gravador); }

// Reports a failure to the log and, where possible, to ARQLOGEXCEPT. e may be null, and textoExtra
// is then the whole report. It is meant for use inside handlers, so it is noexcept and the outer
// catch swallows whatever fails while reporting.
void TratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& textoExtra) noexcept
{
    try {
        const QString tag = '[' + SemColchetes(rotina) + ']';
        QString texto;
        QString classe;
        if (e) {
            texto = "Exceção:\n" + db::ExceptionMessage(*e) + "\n\nMensagem Tratada:\n" + TraduzirExcecao(*e);
            classe = db::ExceptionClassName(*e);
            // Adds the server's number after the class name, so a duplicate key ends in "
            // [335544665]" if that is the error's main code.
            if (const auto* ib = dynamic_cast<const db::EIBError*>(e))
                classe += QString(" [%1]").arg(ib->IBErrorCode());
        } else {
            texto = textoExtra;
        }
        // Written before any test below, so aborted operations and typing errors also leave a
        // trace even though they get no row.
        Log(tag, " EXCEPTION--> " + texto + (classe.isEmpty() ? QString() : "\nClasse da exceção:" + classe));

        if (dynamic_cast<const EValorDigitado*>(e))
            return;   // the user's to correct: no failure of the program
        const QString minusculo = texto.toLower();
        // Both forms are needed: the exception may be null, with only textoExtra to go by, and the
        // Portuguese wording is recognised by text alone. A silent report gets no row and no
        // effects.
        const bool silencioso = (e && OperacaoAbortada(*e)) || minusculo.contains("operation aborted") ||
                                minusculo.contains("operação anulada");
        if (!dm::NaThreadDaJanela()) {
            // a worker touches no window and no session transaction; its row goes through its own attachment
            if (!silencioso && GravadorDaThread()) {
                // Takes the window name kept for the thread's trace instead of NomeFormAtivo,
                // which reads widgets and so belongs to the window thread.
                QStringList excecao = {"Form Ativo:" + dm::JanelaDoTraceDaThread(), "Classe da exceção:" + classe,
                                       textoExtra};
                if (e)
                    excecao << texto;
                LinhaExcecao l;
                l.rotina = rotina;
                l.excecao = excecao.join("\r\n").toUtf8();
                // A failing recorder is only logged; the report must not raise a second error over
                // the one it describes.
                try {
                    GravadorDaThread()(l);
                } catch (...) {
                    Log(tag, "Não foi possível gravar o registro de erro em ARQLOGEXCEPT.");
                }
            }
            // Also keeps a worker away from EfeitosExcecaoServidor, with its message boxes and its
            // way out of the program.
            return;
        }
        // Without an open connection there is nowhere to put the row, and the log entry above
        // remains the only record.
        if (!silencioso && dmGlobal && dmGlobal->Database1.Connected()) {
            // Has its own catch so that a row that cannot be written does not skip the effects
            // below; on a lost connection that is the likely case.
            try {
                QStringList excecao = {
                    "Banco:" + dmGlobal->Database1.DatabaseName,
                    "Inicialização do sistema:" + dDataInicializacao.toString("dd/MM/yy hh:mm:ss.zzz"),
                    "Form Ativo:" + NomeFormAtivo(),
                    "Classe da exceção:" + classe,
                    textoExtra,
                };
                if (e)   // without an exception the text is the extra text itself
                    excecao << texto;
                dmGlobal->GravaLogExcecao(rotina, excecao);
            } catch (...) {
                Log(tag, "Não foi possível gravar o registro de erro em ARQLOGEXCEPT.");
            }
        }
        // Comes after the row, since this call may end the program. With no exception there are no
        // codes to act on.
        if (e && !silencioso)
            EfeitosExcecaoServidor(*e);
    } catch (...) {
    }
}

// ---------------------------------------------------------------- the way out

namespace {
// Set by EncerrarPrograma and read through ProgramaEncerrado. It matters when a registered
// function returns, because the process then lives on although its end was requested.
bool encerrado = false;
}

void SetFuncaoEncerramento(FuncaoEncerramento funcao)
{
    Encerramento() = std::move(funcao);
    // A new function starts a new cycle: the mark of an earlier end is cleared together with the
    // replacement.
    encerrado = false;
}

bool ProgramaEncerrado() { return encerrado; }

// Stops the workers, flushes the streams, sets the mark and only then leaves. It does not return
// with the default exit, but it does when a registered function returns, so callers must not rely
// on it as the last thing that runs.
void EncerrarPrograma(int codigo)
{
    Log("[EncerrarPrograma]", QString("Programa encerrado (código %1).").arg(codigo));
    // a worker's attachment and its C++ objects must not be cut off halfway
    worker::BackgroundWorker::StopAll(5000);
    // A null argument flushes all open C output streams. _Exit need not do so, and buffered log
    // text could be lost.
    std::fflush(nullptr);
    // Set before the registered function runs, so that code called from it already sees
    // ProgramaEncerrado() as true.
    encerrado = true;
    if (Encerramento()) {
        Encerramento()(codigo);
        return;
    }
    // Ends the process without static destructors or atexit handlers, with codigo as its exit
    // status. Whatever must be finished has to be finished above this line.
    std::_Exit(codigo);
}
