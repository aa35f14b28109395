/*
 * Turns the bytes of an OFX file into checked statement data and publishes it when the whole file
 * is in order. Process checks size and encoding, decodes the bytes and hands the text to Leitor,
 * which walks it once and fills a LeituraOFX; Process then copies that into the public fields and
 * the Transacoes table. Structural damage ends the reading with one reason, while values out of
 * form are collected and refuse the statement afterwards. A run starts with Limpa and a failure
 * passes through it again, so no half-read statement stays behind.
 */
#include "shared/uOFXReader.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "platform/db/NumberCheck.h"
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringLiteral>
#include <QStringView>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// The statement is read in one pass of our own over the text: both OFX versions are tags with text between them,
// version 1 leaving its elements with a value unclosed. A value out of form stops the statement (a false amount
// or day would reach the reconciliation), and so does a file too large or nested too deep for a statement.

namespace {

const char* const chaveTamanhoMaximo = "Importacao/OFXTamanhoMaximoKB";
const char* const chaveProfundidadeMaxima = "Importacao/OFXProfundidadeMaxima";
constexpr qint64 tamanhoMaximoPadraoKB = 20480;   // a year of a busy account is a few MB
constexpr int profundidadeMaximaPadrao = 32;      // a statement nests about eight deep
// Counted in characters; Etiqueta refuses the file as damaged when a tag name is longer.
constexpr int tamanhoMaximoNome = 32;

// One STMTTRN while it is being read. temData and temValor tell a value that was read from a
// default, since 0 is an acceptable amount; recusada marks a transaction with a bad value already
// listed, which Sai then neither stores nor lists again.
struct TransacaoOFX {
    int linha = 0;
    QDate data;
    double valor = 0;
    bool temData = false, temValor = false, recusada = false;
    QString fitid, memo, nome, cheque;
};

// A value that refuses the statement: the tag's name and its text, which is empty when the element
// was missing. The line is that of the element's tag, or of the STMTTRN tag when the element was
// missing.
struct ValorRuim {
    int linha;
    QString campo, texto;
};

// What Leitor gathers before Process publishes it. temConta is set when an account aggregate opens
// and temExtrato when a statement aggregate closes; Process demands both, and an empty ruins.
struct LeituraOFX {
    QString banco, agencia, conta, tipoConta, moeda;
    bool temConta = false, temExtrato = false, temSaldo = false;
    QDate inicio, fim, dataSaldo;
    double saldo = 0;
    std::vector<TransacaoOFX> transacoes;
    std::vector<ValorRuim> ruins;
};

// An amount: a sign, digits, at most one decimal separator ("." or ","), the other one as thousands in groups of
// three ("-1.234,56", "1,234.56"); 13 digits before the separator, 6 after it.
std::optional<double> Valor(const QString& texto)
{
    // The plain form is tried first, so a single separator is the decimal one: "1.234" reads as
    // 1.234, not as 1234. "-1.234,56" fails here and matches pontoMilhar, giving "1234" and "56",
    // hence -1234.56.
    static const QRegularExpression simples(QStringLiteral("^([+-]?)([0-9]{1,13})(?:[.,]([0-9]{1,6}))?$"));
    static const QRegularExpression pontoMilhar(QStringLiteral("^([+-]?)([0-9]{1,3}(?:\\.[0-9]{3}){1,4})(?:,([0-9]{1,6}))?$"));
    static const QRegularExpression virgulaMilhar(QStringLiteral("^([+-]?)([0-9]{1,3}(?:,[0-9]{3}){1,4})(?:\\.([0-9]{1,6}))?$"));
    if (db::NonFiniteText(texto))
        return std::nullopt;
    for (const QRegularExpression* r : {&simples, &pontoMilhar, &virgulaMilhar}) {
        const QRegularExpressionMatch m = r->match(texto);
        if (!m.hasMatch())
            continue;
        QString inteiro = m.captured(2);
        inteiro.remove('.').remove(',');
        // The grouped forms let up to 15 digits through (3 plus four groups of 3), so the limit of
        // 13 has to be applied again once the separators are gone.
        if (inteiro.size() > 13)
            return std::nullopt;
        const double v = (inteiro + "." + (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3))).toDouble();
        return m.captured(1) == "-" ? -v : v;
    }
    return std::nullopt;
}

// A day: "YYYYMMDD", then an optional time "HHMMSS[.XXX]" and zone "[-3:BRT]". The day is the one the bank
// wrote; a day or time that does not exist is refused, never moved to another day.
std::optional<QDate> Dia(const QString& texto)
{
    // Hours and minutes come together or not at all; seconds and their fraction are optional.
    // "20240131233000[-3:BRT]" gives 31/01/2024: the zone is checked for form and then ignored.
    static const QRegularExpression data(QStringLiteral(
        "^([0-9]{4})([0-9]{2})([0-9]{2})(?:([0-9]{2})([0-9]{2})(?:([0-9]{2})(?:\\.[0-9]{1,3})?)?)?"
        "(?:\\[[+-]?[0-9]{1,2}(?:\\.[0-9]{1,2})?(?::[A-Za-z]{1,9})?\\])?$"));
    const QRegularExpressionMatch m = data.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Parts left out are captured as empty text and count as 0, so a day alone passes the time
    // checks. Second 60 is accepted for leap seconds.
    if (!d.isValid() || m.captured(4).toInt() > 23 || m.captured(5).toInt() > 59 || m.captured(6).toInt() > 60)
        return std::nullopt;
    return d;
}

// The text of a value: entities of both versions replaced, blanks at the ends taken off.
QString TextoDoValor(QStringView bruto)
{
    QString r;
    r.reserve(bruto.size());
    for (qsizetype i = 0; i < bruto.size(); ++i) {
        if (bruto[i] != '&') {
            r += bruto[i];
            continue;
        }
        const qsizetype fim = bruto.indexOf(';', i);
        // A "&" with no ";" within the next 10 characters is ordinary text, as in "A & B", and is
        // kept as written.
        if (fim < 0 || fim - i > 10) {
            r += bruto[i];
            continue;
        }
        const QStringView nome = bruto.mid(i + 1, fim - i - 1);
        QChar c;
        if (nome == u"amp")
            c = '&';
        else if (nome == u"lt")
            c = '<';
        else if (nome == u"gt")
            c = '>';
        else if (nome == u"quot")
            c = '"';
        else if (nome == u"apos")
            c = '\'';
        else if (nome.startsWith('#')) {
            bool ok = false;
            const uint n = nome.startsWith(u"#x") || nome.startsWith(u"#X") ? nome.mid(2).toUInt(&ok, 16)
                                                                              : nome.mid(1).toUInt(&ok, 10);
            // The number must fit one QChar: "&#65;" becomes "A". Zero and numbers from 0xFFFF up
            // leave c null, which below means that nothing was recognised and the "&" stays.
            if (ok && n > 0 && n < 0xFFFF)
                c = QChar(char16_t(n));
        }
        if (c.isNull()) {
            r += bruto[i];
            continue;
        }
        r += c;
        // Jumps to the ";" so that replaced text is not read again: "&amp;lt;" ends as "&lt;", not
        // as "<".
        i = fim;
    }
    // Trimmed after the replacement, so blanks written as entities at the ends go too.
    return r.trimmed();
}

QString TipoContaCartao() { return QStringLiteral("CREDITCARD"); }

// One pass over the statement's text: tags, the values between them, the stack of open elements.
class Leitor {
public:
    // Keeps references to the text and to the result, and works on views into that text, so both
    // must outlive the reader.
    Leitor(const QString& texto, int profundidadeMaxima, LeituraOFX& l)
        : t_(texto), profundidadeMaxima_(profundidadeMaxima), l_(l)
    {
    }

    // False with the reason (in the words of the message) when the text is no OFX statement or is damaged.
    bool Ler()
    {
        // Each turn takes the text up to the next "<" and passes it to Etiqueta together with the
        // tag. That text can be judged only then: it is the value of the element opened before it,
        // or mere spacing.
        const qsizetype n = t_.size();
        while (i_ < n) {
            const qsizetype inicio = i_;
            while (i_ < n && t_[i_] != '<')
                Avanca();
            const QStringView trecho = QStringView(t_).mid(inicio, i_ - inicio);
            // The version 1 header is plain text ahead of the first tag, so it counts only while
            // the root has not been seen. The version 2 header is found in Etiqueta.
            if (!raizVista_ && !cabecalho_ && trecho.contains(u"OFXHEADER", Qt::CaseInsensitive))
                cabecalho_ = true;
            if (i_ >= n) {
                Resolve(trecho);
                break;
            }
            if (!Etiqueta(trecho))
                return false;
        }
        // Needed when the text ends right after a tag. A start tag still pending there enters the
        // stack, which the check below then finds not empty.
        Resolve({});
        if (!cabecalho_ || !raizVista_)
            return Falha(QStringLiteral("o arquivo não é um extrato no formato OFX."));
        // Leaving elements open is accepted inside an aggregate, but the OFX element itself must
        // have been closed; this is how a file cut short is told from a complete one.
        if (!raizFechada_ || !pilha_.empty())
            return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
        return true;
    }

    QString erro;
    qint64 passos = 0;   // characters examined: never more than the text holds

private:
    // Moving forward goes through here, which keeps linha_ right for the messages and passos equal
    // to the characters passed. Changing i_ elsewhere would break both.
    void Avanca()
    {
        if (t_[i_] == '\n')
            ++linha_;
        ++i_;
        ++passos;
    }
    bool Falha(const QString& motivo)
    {
        erro = motivo;
        return false;
    }
    // Moves past `fim`; false when the text ends before it.
    bool PulaAte(QStringView fim)
    {
        const qsizetype n = t_.size();
        while (i_ < n) {
            if (QStringView(t_).mid(i_).startsWith(fim)) {
                for (qsizetype k = 0; k < fim.size(); ++k)
                    Avanca();
                return true;
            }
            Avanca();
        }
        return false;
    }

    // The tag that begins at i_ ('<'), after the text `trecho` that stood before it.
    bool Etiqueta(QStringView trecho)
    {
        const QStringView resto = QStringView(t_).mid(i_);
        if (resto.startsWith(u"<!--")) {
            if (!PulaAte(u"-->"))
                return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
            return true;
        }
        if (resto.startsWith(u"<?")) {
            const qsizetype inicio = i_;
            if (!PulaAte(u"?>"))
                return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
            const QStringView instrucao = QStringView(t_).mid(inicio, i_ - inicio);
            // The XML declaration also starts with "<?" but does not count as the OFX header; the
            // instruction must be "<?OFX" and name OFXHEADER.
            if (instrucao.startsWith(u"<?OFX", Qt::CaseInsensitive) &&
                instrucao.contains(u"OFXHEADER", Qt::CaseInsensitive))
                cabecalho_ = true;
            return true;
        }
        // Taken before the tag is passed, so that a tag broken over several lines is reported at
        // its "<".
        const int linha = linha_;
        Avanca();   // '<'
        const bool fecha = i_ < t_.size() && t_[i_] == '/';
        if (fecha)
            Avanca();
        const qsizetype inicioNome = i_;
        while (i_ < t_.size() && t_[i_] != '>' && t_[i_] != '<' && !t_[i_].isSpace())
            Avanca();
        // Upper case here lets the later comparisons use plain equality, so "<stmttrn>" and
        // "<STMTTRN>" are the same element.
        const QString nome = QStringView(t_).mid(inicioNome, i_ - inicioNome).toString().toUpper();
        // Attributes are skipped. A "<" before the ">" means that the tag was never finished,
        // which the next check refuses.
        while (i_ < t_.size() && t_[i_] != '>' && t_[i_] != '<')
            Avanca();
        if (i_ >= t_.size() || t_[i_] != '>' || nome.isEmpty() || nome.size() > tamanhoMaximoNome)
            return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
        Avanca();   // '>'
        return fecha ? Fecha(nome, trecho) : Abre(nome, trecho, linha);
    }

    // A start tag: the one before it was an element with a value when text stood between them, else an
    // aggregate that holds this one.
    bool Abre(const QString& nome, QStringView trecho, int linha)
    {
        // The earlier tag must be settled before pendente_ and linhaPendente_ are overwritten:
        // Folha and Entra take the line of that earlier tag from linhaPendente_.
        if (!Resolve(trecho))
            return false;
        pendente_ = nome;
        linhaPendente_ = linha;
        return true;
    }

    bool Fecha(const QString& nome, QStringView trecho)
    {
        // An element closed at once, as in "<MEMO></MEMO>", also arrives here and is a value with
        // empty text, not an aggregate.
        if (!pendente_.isEmpty() && pendente_ == nome) {   // an element closed after its value (version 2)
            Folha(std::exchange(pendente_, QString()), trecho);
            return true;
        }
        // In version 1 "<MEMO>abc</STMTTRN>" leaves MEMO pending: it becomes a value of the
        // transaction first, and then the transaction is closed.
        if (!Resolve(trecho))
            return false;
        if (pilha_.empty())
            return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
        // version 1 leaves elements with a value unclosed; an aggregate closes every element opened in it
        qsizetype k = qsizetype(pilha_.size()) - 1;
        // Searches from the innermost element outwards; a closing tag that matches no open element
        // is damage.
        while (k >= 0 && pilha_[size_t(k)].nome != nome)
            --k;
        if (k < 0)
            return Falha(QStringLiteral("o arquivo está incompleto ou danificado."));
        // Closes from the top down to k itself, through Sai, so that a transaction still open
        // inside is finished too. With OFX, STMTRS, BANKTRANLIST open, "</STMTRS>" closes two and
        // leaves OFX.
        while (qsizetype(pilha_.size()) > k)
            Sai();
        return true;
    }

    // Settles the element whose start tag came last.
    bool Resolve(QStringView trecho)
    {
        // Nothing pending means that the text stood after a closing tag or ahead of the first one;
        // it is dropped.
        if (pendente_.isEmpty())
            return true;
        const QString nome = std::exchange(pendente_, QString());
        // Line breaks and indentation do not make a value, so an aggregate followed by a new line
        // is still an aggregate.
        if (!trecho.trimmed().isEmpty()) {
            Folha(nome, trecho);
            return true;
        }
        return Entra(nome);
    }

    // Puts an aggregate on the stack. Elements with a value do not enter it and so do not count
    // for the depth limit.
    bool Entra(const QString& nome)
    {
        if (int(pilha_.size()) >= profundidadeMaxima_)
            return Falha("o arquivo tem elementos aninhados além de " + QString::number(profundidadeMaxima_) +
                         " níveis (linha " + QString::number(linhaPendente_) + ").");
        pilha_.push_back({nome, linhaPendente_});
        // OFX counts as the root only at the bottom of the stack; inside another element it does
        // not make the file a statement.
        if (nome == "OFX" && pilha_.size() == 1)
            raizVista_ = true;
        else if (nome == "STMTTRN") {
            // Starts from a fresh record, so that no field of the previous transaction shows up in
            // one that lacks it.
            transacao_ = TransacaoOFX{};
            transacao_.linha = linhaPendente_;
            emTransacao_ = true;
        } else if (nome == "BANKACCTFROM" || nome == "CCACCTFROM") {
            l_.temConta = true;
            // Card accounts carry no ACCTTYPE in OFX, so the aggregate itself gives the type; an
            // ACCTTYPE read later would replace it.
            if (nome == "CCACCTFROM" && l_.tipoConta.isEmpty())
                l_.tipoConta = TipoContaCartao();
        }
        return true;
    }

    void Sai()
    {
        // Copied, not referenced: pop_back destroys the entry that holds the name.
        const QString nome = pilha_.back().nome;
        pilha_.pop_back();
        if (nome == "STMTTRN" && emTransacao_) {
            // Cleared before Ruim is called, so a missing field is listed without marking the
            // finished record. The amount is checked first, and a transaction without amount and
            // day gives one entry, not two.
            emTransacao_ = false;
            if (transacao_.recusada)
                return;   // its bad value is listed already
            if (!transacao_.temValor)
                Ruim(transacao_.linha, "TRNAMT", {});
            else if (!transacao_.temData)
                Ruim(transacao_.linha, "DTPOSTED", {});
            else
                l_.transacoes.push_back(transacao_);
        } else if (nome == "STMTRS" || nome == "CCSTMTRS")
            l_.temExtrato = true;
        else if (nome == "OFX" && pilha_.empty())
            raizFechada_ = true;
    }

    // Lists a bad value and lets the reading go on, so that Process can tell how many there are.
    void Ruim(int linha, const char* campo, const QString& texto)
    {
        if (emTransacao_)
            transacao_.recusada = true;
        l_.ruins.push_back({linha, QString::fromLatin1(campo), texto});
    }

    // An element with a value, read by the aggregate it sits in.
    void Folha(const QString& nome, QStringView bruto)
    {
        // A value outside any aggregate belongs to no one and is ignored.
        if (pilha_.empty())
            return;
        const QString& dono = pilha_.back().nome;
        const QString v = TextoDoValor(bruto);
        const int linha = linhaPendente_;
        // Stores the day when it has a valid form, otherwise lists it as bad and leaves the target
        // untouched. It serves the period and balance days too, so a bad DTSTART refuses the
        // statement just as a bad DTPOSTED does.
        auto dia = [&](QDate& destino, bool* tem = nullptr) {
            if (const auto d = Dia(v)) {
                destino = *d;
                if (tem)
                    *tem = true;
            } else
                Ruim(linha, nome.toLatin1().constData(), v);
        };
        if (dono == "STMTTRN" && emTransacao_) {
            if (nome == "TRNAMT") {
                if (const auto x = Valor(v)) {
                    // Rounded to cents on reading, so that the table receives amounts with two
                    // decimal places.
                    transacao_.valor = ArredondaCasas(*x, 2);
                    transacao_.temValor = true;
                } else
                    Ruim(linha, "TRNAMT", v);
            } else if (nome == "DTPOSTED")
                dia(transacao_.data, &transacao_.temData);
            else if (nome == "FITID")
                transacao_.fitid = v.left(255);
            else if (nome == "MEMO")
                transacao_.memo = v.left(390);
            else if (nome == "NAME")
                transacao_.nome = v.left(96);
            else if (nome == "CHECKNUM")
                transacao_.cheque = v.left(20);
        } else if (dono == "BANKACCTFROM" || dono == "CCACCTFROM") {
            if (nome == "BANKID")
                l_.banco = v;
            else if (nome == "BRANCHID")
                l_.agencia = v;
            else if (nome == "ACCTID")
                l_.conta = v;
            else if (nome == "ACCTTYPE")
                l_.tipoConta = v;
        } else if ((dono == "STMTRS" || dono == "CCSTMTRS") && nome == "CURDEF")
            l_.moeda = v;
        else if (dono == "BANKTRANLIST") {
            if (nome == "DTSTART")
                dia(l_.inicio);
            else if (nome == "DTEND")
                dia(l_.fim);
        } else if (dono == "LEDGERBAL") {
            if (nome == "BALAMT") {
                if (const auto x = Valor(v)) {
                    l_.saldo = *x;
                    l_.temSaldo = true;
                } else
                    Ruim(linha, "BALAMT", v);
            } else if (nome == "DTASOF")
                dia(l_.dataSaldo);
        }
    }

    struct Aberto {
        QString nome;
        int linha;
    };
    const QString& t_;
    const int profundidadeMaxima_;
    LeituraOFX& l_;
    qsizetype i_ = 0;
    int linha_ = 1;
    // The start tag whose kind is not known yet: text after it makes it a value, another tag makes
    // it an aggregate. Empty when nothing waits.
    QString pendente_;
    int linhaPendente_ = 0;
    std::vector<Aberto> pilha_;
    bool cabecalho_ = false, raizVista_ = false, raizFechada_ = false;
    bool emTransacao_ = false;
    TransacaoOFX transacao_;
};

// The encoding the file declares: UTF-8 for version 2 unless its XML declaration names another, and for
// version 1 when ENCODING says so; the Windows code page otherwise.
bool DeclaraUtf8(const QByteArray& inicio)
{
    // Read as Latin-1, which maps every byte to one character, so looking for the declaration
    // cannot fail on accented text.
    static const QRegularExpression xml(QStringLiteral("<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression versao1(QStringLiteral("ENCODING\\s*:\\s*UTF-?8"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString cabecalho = QString::fromLatin1(inicio);
    if (cabecalho.contains(QStringLiteral("<?xml"), Qt::CaseInsensitive)) {
        const QRegularExpressionMatch m = xml.match(cabecalho);
        // The hyphen is dropped before comparing, so "UTF-8" and "utf8" are equal; an XML
        // declaration without an encoding means UTF-8.
        return !m.hasMatch() || m.captured(1).remove('-').compare("UTF8", Qt::CaseInsensitive) == 0;
    }
    return versao1.match(cabecalho).hasMatch();
}

// Brazilian grouping for the messages: 20480 is shown as "20.480".
QString KB(qint64 n) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n); }

} // namespace

// The field sizes repeat the cuts made in Folha (FITID 255, MEMO 390, NAME 96, CHECKNUM 20);
// change both together.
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

// Leaves ErrorText and CaracteresLidos alone, because a failing Process calls it after setting
// them and the caller still needs them.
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

qint64 TOFXReader::TamanhoMaximoKB()
{
    // A setting that is zero, negative or not a number falls back to the default, so the limit
    // cannot be switched off this way.
    const qint64 v = os::ReadSetting(chaveTamanhoMaximo, tamanhoMaximoPadraoKB).toLongLong();
    return v > 0 ? v : tamanhoMaximoPadraoKB;
}

int TOFXReader::ProfundidadeMaxima()
{
    const int v = os::ReadSetting(chaveProfundidadeMaxima, profundidadeMaximaPadrao).toInt();
    return v > 0 ? v : profundidadeMaximaPadrao;
}

bool TOFXReader::Process()
{
    TraceScope t("[TOFXReader.Process]");
    Limpa();
    ErrorText.clear();
    CaracteresLidos = 0;
    // The single way out on failure: it builds the message with the file's name but not its
    // folder, traces it and clears the results.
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
    const qint64 limite = TamanhoMaximoKB();
    // A file of exactly the limit passes. The size shown is rounded up, so one byte over 20480 KB
    // is reported as 20.481 KB and not as equal to the limit.
    if (f.size() > limite * 1024)
        return falha("o arquivo tem " + KB((f.size() + 1023) / 1024) + " KB, acima do limite de " + KB(limite) +
                     " KB de um extrato.");
    if (!f.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("o arquivo não pode ser aberto (") + f.errorString() + ").");
    QByteArray bytes = f.readAll();
    f.close();

    // the kind of text before its contents
    const auto comeca = [&bytes](const char* marca, int n) { return bytes.startsWith(QByteArray(marca, n)); };
    // UTF-32 must be tested before UTF-16, since its little-endian mark FF FE 00 00 begins with
    // the UTF-16 mark FF FE. The length is passed because the marks contain zero bytes, which
    // would end a C string.
    if (comeca("\xFF\xFE\x00\x00", 4) || comeca("\x00\x00\xFE\xFF", 4))
        return falha(QStringLiteral("o arquivo está em UTF-32; o extrato deve ser um texto em UTF-8 ou Windows-1252."));
    if (comeca("\xFF\xFE", 2) || comeca("\xFE\xFF", 2))
        return falha(QStringLiteral("o arquivo está em UTF-16; o extrato deve ser um texto em UTF-8 ou Windows-1252."));
    // Catches binary files, and also UTF-16 text without a mark, in which plain letters carry a
    // zero byte.
    if (bytes.contains('\0'))
        return falha(QStringLiteral("o arquivo não é um texto (não é um extrato no formato OFX)."));
    QString texto;
    const bool bomUtf8 = comeca("\xEF\xBB\xBF", 3);
    if (bomUtf8)
        bytes.remove(0, 3);
    // A UTF-8 mark outweighs whatever the header declares; without one, the declaration is looked
    // for in the first 4096 bytes.
    if (bomUtf8 || DeclaraUtf8(bytes.left(4096))) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        if (utf8.hasError())
            return falha(QStringLiteral("o arquivo declara a codificação UTF-8, mas não está nela."));
    } else {
        QStringDecoder cp1252("windows-1252");
        // Qt may have no Windows-1252 decoder on a given system. Latin-1 agrees with it on the
        // accented letters and differs in bytes 80 to 9F.
        texto = cp1252.isValid() ? QString(cp1252.decode(bytes)) : QString::fromLatin1(bytes);
    }
    bytes.clear();

    LeituraOFX l;
    Leitor leitor(texto, ProfundidadeMaxima(), l);
    const bool lido = leitor.Ler();
    // Taken before the result is tested, so the count is there for a refused file as well.
    CaracteresLidos = leitor.passos;
    if (!lido)
        return falha(leitor.erro);
    if (!l.temConta || !l.temExtrato)
        return falha(QStringLiteral("o arquivo não traz um extrato de conta legível."));
    if (!l.ruins.empty()) {
        // The first in the order of discovery: a missing field is found when its transaction
        // closes, after bad values read inside it.
        const ValorRuim& r = l.ruins.front();
        const QString qual = r.campo + (r.texto.isEmpty() ? QStringLiteral(" ausente") : " \"" + r.texto.left(40) + "\"");
        if (l.ruins.size() == 1)
            return falha("valor inválido na linha " + QString::number(r.linha) + " (" + qual + ").");
        return falha(QString::number(l.ruins.size()) + " valores inválidos; o primeiro na linha " +
                     QString::number(r.linha) + " (" + qual + ").");
    }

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
        // An amount of zero counts as credit.
        Transacoes.FieldByName("TIPO").SetAsString(x.valor < 0 ? "D" : "C");
        Transacoes.Post();
    }
    Transacoes.First();
    t(QStringLiteral("Lançamentos: ") + QString::number(Count()));
    return true;
}
