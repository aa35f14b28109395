// The layout script: every row of a layout as one update statement, and the import that accepts only
// statements of that form and applies them with bound values.
#include "sales/uConfiguraImpressao.h"
#include "core/uSessao.h"
#include "shared/uProgresso.h"
#include <QChar>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

namespace {

// Exports and imports both walk one table, colunasScript, so the order of the columns is set in a
// single place. On the way out, LinhaScriptConfiguracao joins label and value column by column,
// and ScriptConfiguracao repeats that over a dataset. On the way in, Tokens splits a line, LeLinha
// checks it through a Leitor and yields an Atualizacao, and AplicaLinhaScript binds that to a
// query AplicaScriptConfiguracao set up once; the script text itself is never executed. Refused
// line numbers gather in a ResultadoScript, which TextoResultadoScript turns into the closing
// message.
enum class Valor { Texto, Medida };
// Once split and upper-cased, rotulo must end in the name held in coluna and an equals sign, or
// LeLinha refuses what the export wrote. coluna also serves as field name and as parameter name.
struct ColunaScript {
    const char* rotulo;    // the text the export writes before the value
    const char* coluna;
    Valor valor;
};
// The thirteen columns in the exported order; old scripts hold exactly these texts.
const ColunaScript colunasScript[] = {
    {"update Augc11ip         set ipCampoNome    =    ", "IPCAMPONOME", Valor::Texto},
    {"    ipCampoTamanho =    ", "IPCAMPOTAMANHO", Valor::Medida},
    {"    ipFonte        =    ", "IPFONTE", Valor::Texto},
    {"    ipFonteTamanho =    ", "IPFONTETAMANHO", Valor::Medida},
    {"    ipFonteCor     =    ", "IPFONTECOR", Valor::Texto},
    {"    IPASSUMETEXTO  =    ", "IPASSUMETEXTO", Valor::Texto},
    {"    ipFonteNegrito =    ", "IPFONTENEGRITO", Valor::Texto},
    {"    ipFonteItalico =    ", "IPFONTEITALICO", Valor::Texto},
    {"    ipFonteSublinhado = ", "IPFONTESUBLINHADO", Valor::Texto},
    {"    IPCAMPOFISICO  =    ", "IPCAMPOFISICO", Valor::Texto},
    {"    IPTABELA       =    ", "IPTABELA", Valor::Texto},
    {"    ipHorizontal   =    ", "IPHORIZONTAL", Valor::Medida},
    {"    ipVertical     =    ", "IPVERTICAL", Valor::Medida},
};

// Doubling an inner quote lets Tokens tell it from the closing one: D'Agua is written 'D''Agua'
// and reads back unchanged.
QString Aspas(const QString& s) { return "'" + QString(s).replace("'", "''") + "'"; }

// The measure times 100 as a whole number of at least 11 digits, the sign in front.
QString Medida(double v)
{
    // Rounded before the cast, which would cut the fraction off: 12.5 gives 1250, written
    // 00000001250/100.00. Only the absolute value is padded, since zeros in front of a minus could
    // not be read back; -3.75 gives -00000000375/100.00.
    const qint64 n = qint64(ArredondaCasas(v * 100.0, 0));
    const QString digitos = QString::number(n < 0 ? -n : n).rightJustified(11, '0');
    return (n < 0 ? "-" : "") + digitos + "/100.00";
}

// ---- reading a line back
struct Token {
    enum Tipo { Palavra, Texto, Numero, Simbolo } tipo;
    QString texto;
};

// Words, quoted texts (doubled quotes inside), numbers and the symbols = , ; ( ) / - ; nullopt on anything else.
std::optional<std::vector<Token>> Tokens(const QString& linha)
{
    std::vector<Token> r;
    int i = 0;
    const int n = int(linha.size());
    while (i < n) {
        const QChar c = linha[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '\'') {
            QString t;
            ++i;
            bool fechado = false;
            while (i < n) {
                if (linha[i] == '\'') {
                    // Two quotes in a row stand for one quote of the text, so this test has to
                    // come before the closing one.
                    if (i + 1 < n && linha[i + 1] == '\'') {
                        t += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    fechado = true;
                    break;
                }
                t += linha[i++];
            }
            if (!fechado)
                return std::nullopt;
            r.push_back({Token::Texto, t});
        } else if (c.isLetter() || c == '_') {
            int j = i;
            while (j < n && (linha[j].isLetterOrNumber() || linha[j] == '_'))
                ++j;
            // Upper-casing here makes keywords and column names match in either case; quoted texts
            // keep theirs.
            r.push_back({Token::Palavra, linha.mid(i, j - i).toUpper()});
            i = j;
        } else if (c.isDigit()) {
            int j = i;
            // The dot belongs to the number, so 100.00 stays one token; malformed numbers are left
            // to the conversions in Leitor.
            while (j < n && (linha[j].isDigit() || linha[j] == '.'))
                ++j;
            r.push_back({Token::Numero, linha.mid(i, j - i)});
            i = j;
        } else if (QString("=,;()/-").contains(c)) {
            r.push_back({Token::Simbolo, QString(c)});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return r;
}

// A cursor over the tokens of one line. Palavra and Simbolo advance only on a match, so LeLinha
// can chain them and stop at the first mismatch. Medida may fail with part of the measure already
// consumed, so after a failure the line has to be dropped, not read another way.
class Leitor {
public:
    explicit Leitor(std::vector<Token> t) : t_(std::move(t)) {}
    bool Palavra(const char* p) { return Tipo(Token::Palavra, QString::fromLatin1(p)); }
    bool Simbolo(const char* s) { return Tipo(Token::Simbolo, QString::fromLatin1(s)); }
    std::optional<QString> Texto()
    {
        if (i_ < t_.size() && t_[i_].tipo == Token::Texto)
            return t_[i_++].texto;
        return std::nullopt;
    }
    // digits "/" "100.00", with an optional minus in front
    std::optional<double> Medida()
    {
        const bool negativo = Simbolo("-");
        if (i_ >= t_.size() || t_[i_].tipo != Token::Numero)
            return std::nullopt;
        const QString inteiro = t_[i_++].texto;
        bool ok = false;
        // Only a whole number converts, so a token with a dot is refused here. 00000001250 reads
        // as 1250 and the division below gives 12.5 back.
        const qint64 n = inteiro.toLongLong(&ok);
        if (!ok || !Simbolo("/") || i_ >= t_.size() || t_[i_].texto != "100.00")
            return std::nullopt;
        ++i_;
        return (negativo ? -n : n) / 100.0;
    }
    // Takes no sign; a number with a dot or beyond the range of int gives nullopt and leaves the
    // cursor where it was.
    std::optional<int> Inteiro()
    {
        if (i_ >= t_.size() || t_[i_].tipo != Token::Numero)
            return std::nullopt;
        bool ok = false;
        const int n = t_[i_].texto.toInt(&ok);
        if (!ok)
            return std::nullopt;
        ++i_;
        return n;
    }
    bool Fim() const { return i_ == t_.size(); }

private:
    bool Tipo(Token::Tipo tipo, const QString& texto)
    {
        if (i_ < t_.size() && t_[i_].tipo == tipo && t_[i_].texto == texto) {
            ++i_;
            return true;
        }
        return false;
    }
    std::vector<Token> t_;
    size_t i_ = 0;
};

struct Atualizacao {
    QVariantList valores;   // the thirteen columns, in order
    QString componente;
    int identificador = 0;
};

// Follows the statement from first word to last, and one deviation refuses it whole: every column
// must be present, in table order, with a quoted text or a measure as the table says. Table,
// columns and condition are therefore fixed; a line supplies only values, component and
// identifier.
std::optional<Atualizacao> LeLinha(const QString& linha)
{
    auto tokens = Tokens(linha);
    if (!tokens)
        return std::nullopt;
    Leitor l(std::move(*tokens));
    if (!l.Palavra("UPDATE") || !l.Palavra("AUGC11IP") || !l.Palavra("SET"))
        return std::nullopt;
    Atualizacao a;
    bool primeira = true;
    for (const ColunaScript& c : colunasScript) {
        if (!primeira && !l.Simbolo(","))
            return std::nullopt;
        primeira = false;
        if (!l.Palavra(c.coluna) || !l.Simbolo("="))
            return std::nullopt;
        if (c.valor == Valor::Texto) {
            const auto t = l.Texto();
            if (!t)
                return std::nullopt;
            a.valores << *t;
        } else {
            const auto m = l.Medida();
            if (!m)
                return std::nullopt;
            a.valores << *m;
        }
    }
    if (!l.Palavra("WHERE") || !l.Palavra("UPPER") || !l.Simbolo("(") || !l.Palavra("IPNOMECOMPONENTE") ||
        !l.Simbolo(")") || !l.Simbolo("="))
        return std::nullopt;
    const auto componente = l.Texto();
    if (!componente || !l.Palavra("AND") || !l.Palavra("IPIDENTIFICADOR") || !l.Simbolo("="))
        return std::nullopt;
    const auto id = l.Inteiro();
    // Nothing may follow the semicolon, so a second statement on the same line refuses both.
    if (!id || !l.Simbolo(";") || !l.Fim())
        return std::nullopt;
    // The query compares with upper(IPNOMECOMPONENTE), which a lower-case name would never equal.
    a.componente = componente->toUpper();
    a.identificador = *id;
    return a;
}

// One line of a script: applied to the row it names, or counted as refused.
void AplicaLinhaScript(db::Query& q, const QString& linha, int numero, ResultadoScript& r, TraceScope& t)
{
    // A blank line counts neither as applied nor as refused, yet it still uses up its number.
    if (linha.trimmed().isEmpty())
        return;
    const auto a = LeLinha(linha);
    if (!a) {
        t("linha " + QString::number(numero) + " recusada");
        r.recusadas << numero;
        return;
    }
    try {
        int k = 0;
        // Parameters are found by name but values by position; this holds because LeLinha filled
        // them walking the same table.
        for (const ColunaScript& c : colunasScript)
            q.ParamByName(c.coluna).SetValue(a->valores[k++]);
        q.ParamByName("COMPONENTE").SetAsString(a->componente);
        q.ParamByName("IDENTIFICADOR").SetAsInteger(a->identificador);
        q.ExecSQL();
        // A well-formed line whose component and identifier match no row is reported as refused.
        // aplicadas counts lines, not rows changed.
        if (q.RowsAffected() > 0)
            ++r.aplicadas;
        else
            r.recusadas << numero;
    } catch (const db::EAbort&) {
        // An abort has to end the whole import, so it is passed on here and not counted as one
        // refused line.
        throw;
    } catch (const std::exception& e) {
        // a value the column cannot hold: that line is refused, the others go on
        t("linha " + QString::number(numero) + ": " + QString::fromUtf8(e.what()));
        r.recusadas << numero;
    }
}

} // namespace

// Works on the row the dataset stands on and does not move it. The spacing is free for the import,
// since Tokens skips it.
QString LinhaScriptConfiguracao(const db::DataSet& linha)
{
    QString s;
    bool primeira = true;
    for (const ColunaScript& c : colunasScript) {
        if (!primeira)
            s += " , ";
        primeira = false;
        const db::Field& f = linha.FieldByName(c.coluna);
        s += QString::fromLatin1(c.rotulo) + (c.valor == Valor::Texto ? Aspas(f.AsString()) : Medida(f.AsFloat()));
    }
    s += " where Upper(ipNomeComponente) = " + Aspas(linha.FieldByName("IPNOMECOMPONENTE").AsString().toUpper());
    s += "   and ipIdentificador  = " + linha.FieldByName("IPIDENTIFICADOR").AsString() + " ; ";
    return s;
}

// Walks the caller's own dataset and leaves it on the first row, after a failure too. First runs
// before EnableControls, so the controls come back with the dataset already in place. An empty
// dataset gives an empty list.
QStringList ScriptConfiguracao(db::DataSet& linhas)
{
    QStringList r;
    linhas.DisableControls();
    try {
        linhas.First();
        while (!linhas.Eof()) {
            r << LinhaScriptConfiguracao(linhas);
            linhas.Next();
        }
    } catch (...) {
        linhas.First();
        linhas.EnableControls();
        throw;
    }
    linhas.First();
    linhas.EnableControls();
    return r;
}

ResultadoScript AplicaScriptConfiguracao(const QStringList& linhas)
{
    TraceScope t("[TfmConfiguraImpressao.ImportaScript]");
    ResultadoScript r;
    QStringList atribuicoes;
    // Gives IPCAMPONOME = :IPCAMPONOME and so on, the parameter names AplicaLinhaScript binds by.
    for (const ColunaScript& c : colunasScript)
        atribuicoes << QString::fromLatin1(c.coluna) + " = :" + QString::fromLatin1(c.coluna);
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConfImpScript");
    q.SetSQLText("update AUGC11IP set " + atribuicoes.join(", ") +
                 " where upper(IPNOMECOMPONENTE) = :COMPONENTE and IPIDENTIFICADOR = :IDENTIFICADOR");
    // a script may move any layout's rows: it is applied whole or, stopped, not at all
    struct Parada {};
    bool parada = false;
    {
        // The first line makes no step, hence the total of one less: five lines take four steps.
        // The enclosing block ends the phase before the notice is shown.
        FaseProgresso fase(int(linhas.size()) - 1, QStringLiteral("Importado configuração..."));
        try {
            dmGlobal->UmaUnidade("ImportaScriptConfiguracao", [&] {
                for (int i = 0; i < linhas.size(); ++i) {
                    // Throwing is what carries the stop out of the unit; a plain return would end
                    // it normally and keep the lines already applied.
                    if (fase.Interrompida())
                        throw Parada{};
                    if (i > 0)
                        fase.Passo();
                    AplicaLinhaScript(q, linhas[i], i + 1, r, t);
                }
            });
        } catch (const Parada&) {
            parada = true;
        }
    }
    if (parada) {
        t("Importação interrompida pelo usuário");
        MostraAviso("Importação interrompida pelo usuário. Nenhuma linha da configuração foi alterada.", true);
    }
    dmGlobal->ConfirmaRetendo();
    return r;
}

QString TextoResultadoScript(const ResultadoScript& r)
{
    QString s = "Operação efetuada com sucesso!\nLinhas aplicadas: " + QString::number(r.aplicadas) +
                "\nLinhas recusadas: " + QString::number(r.recusadas.size());
    if (!r.recusadas.isEmpty()) {
        QStringList n;
        for (int i : r.recusadas)
            n << QString::number(i);
        s += " (" + n.join(", ") + ")";
    }
    return s;
}
