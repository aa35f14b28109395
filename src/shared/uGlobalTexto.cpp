// Text, number and version helpers of the routine library.
#include "shared/uGlobal.h"
#include "core/uSessao.h"
#include <QLocale>
#include <cmath>
#include <optional>
#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

// ---------------------------------------------------------------- accents

namespace {

struct Troca { const char* de; const char* para; };

// The accent table of the schema routines: each character on the left becomes the one on the right.
const Troca tabelaAcentos[] = {
    {"àâãá", "a"}, {"ÀÂÃÁ", "A"}, {"º°", "o"}, {"êé", "e"}, {"ÊÉ", "E"}, {"ª", "a"},
    {"í", "i"}, {"Í", "I"}, {"¹", "1"}, {"²", "2"}, {"³", "3"}, {"ôõó", "o"}, {"ÔÕÓØ", "O"},
    {"£", "L"}, {"ûúü", "u"}, {"ÛÚÜ", "U"}, {"§", "p"}, {"ç", "c"}, {"Ç", "C"}, {"ñ", "n"},
    {"^~´\\!#¨*¡+/-.,@©`", " "},
};

const QHash<QChar, QChar>& MapaAcentos()
{
    static const QHash<QChar, QChar> mapa = [] {
        QHash<QChar, QChar> m;
        for (const Troca& t : tabelaAcentos) {
            const QString de = QString::fromUtf8(t.de);
            const QChar para = QString::fromUtf8(t.para).at(0);
            for (QChar c : de)
                m.insert(c, para);
        }
        return m;
    }();
    return mapa;
}

QString TrocaPorTabela(const QString& texto)
{
    const auto& mapa = MapaAcentos();
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        r += mapa.value(c, c);
    return r;
}

// Letters without their marks (è, Ñ and the others that the table leaves alone).
QString SemDiacriticos(const QString& texto)
{
    const QString d = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.normalized(QString::NormalizationForm_C);
}

} // namespace

QString RemoveAcento(const QString& texto)
{
    QString r = TrocaPorTabela(texto);
    if (r == " ")
        r.clear();
    return r.trimmed();
}

QString RemoveMascaraAcento(const QString& texto)
{
    static const QString mascara = QStringLiteral("()-./,\\:;_ ");
    QString r;
    for (QChar c : SemDiacriticos(texto)) {
        if (mascara.contains(c) || c.isSpace())
            continue;
        r += c;
    }
    return RemoveAcento(r);
}

QString RetornaTextoSemCaracterEspecial(const QString& texto)
{
    // the symbols of the table first (º -> o, ª -> a, punctuation -> blank), then every other mark
    QString r = SemDiacriticos(TrocaPorTabela(texto));
    QString limpo;
    for (QChar c : r) {
        // anything left without a plain form (ß, æ, control characters) becomes a blank: columns keep their place
        limpo += (c.unicode() >= 0x20 && c.unicode() < 0x7f) ? c : QChar(' ');
    }
    return limpo.toUpper();
}

// ---------------------------------------------------------------- small text helpers

QString RetornaParteNumerica(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

QString RetornaZeroDireita(const QString& texto, int tamanho)
{
    QString r = texto;
    while (r.size() < tamanho)
        r += '0';
    return r;
}

QString PegaValorColuna(const QString& texto, const QString& separador, int n)
{
    if (n < 1)
        MostraErro("A primeira coluna deve ser de numero 1");
    if (separador.isEmpty())
        return n == 1 ? texto : QString();
    const QStringList partes = texto.split(separador);
    if (n > partes.size())
        return {};
    return partes.at(n - 1);
}

bool TextoIn(const QString& texto, const QStringList& lista)
{
    return lista.contains(texto, Qt::CaseSensitive);
}

QString RetornaProximaLetra(const QString& codigo)
{
    const QString c = codigo.trimmed().toUpper();
    if (c.isEmpty())
        return "0";
    if (c.size() != 1)
        return {};
    const QChar ch = c.at(0);
    if (ch >= '0' && ch < '9')
        return QString(QChar(ch.unicode() + 1));
    if (ch == '9')
        return "A";
    if (ch >= 'A' && ch < 'Z')
        return QString(QChar(ch.unicode() + 1));
    return {};   // nothing follows "Z"
}

QString FormatStr(const QString& mascara, const QString& valor)
{
    QString r;
    int i = 0;
    for (QChar c : mascara) {
        if (c == '0' && i < valor.size())
            r += valor.at(i++);
        else
            r += c;
    }
    return r;
}

std::optional<double> StrToRealValido(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove('.');
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double StrToReal(const QString& texto)
{
    return StrToRealValido(texto).value_or(-1);
}

QString RetornaTextoPelaTagXML(const QString& xml, const QString& tag, const QString& resultado)
{
    const QString abre = '<' + tag + '>';
    const QString fecha = "</" + tag + '>';
    const int i = xml.indexOf(abre);
    if (i < 0)
        return resultado;
    const int inicio = i + abre.size();
    const int f = xml.indexOf(fecha, inicio);
    if (f < 0)
        return resultado;
    return xml.mid(inicio, f - inicio);
}

QString RetornaHTMLMarcado(const QString& marcacao)
{
    QString t = marcacao;
    t.replace("\r\n", "<BR>");
    t.replace('\r', "<BR>");
    t.replace('\n', "<BR>");
    return "<html><body>" + t + "</body></html>";
}

QString RetornaHTML(const QString& texto)
{
    return RetornaHTMLMarcado(texto.toHtmlEscaped());
}

QColor RetornaCor(const QString& nomeCor)
{
    static const QHash<QString, QColor> cores = {
        {"BRANCO", QColor(255, 255, 255)}, {"PRETO", QColor(0, 0, 0)},      {"AZUL", QColor(0, 0, 255)},
        {"AMARELO", QColor(255, 255, 0)},  {"VERMELHO", QColor(255, 0, 0)}, {"VERDE", QColor(0, 128, 0)},
        {"CINZA", QColor(128, 128, 128)},  {"LARANJA", QColor(255, 128, 0)}, {"MARRON", QColor(128, 0, 0)},
    };
    return cores.value(nomeCor.trimmed().toUpper(), QColor(0, 0, 0));
}

QString PegaParteChaveNFe(const QString& chave, int parte)
{
    bool ok = false;
    switch (parte) {
    case 0: {
        const int v = chave.mid(22, 3).toInt(&ok);
        return ok ? QString("%1").arg(v, 3, 10, QChar('0')) : QString();
    }
    case 1:
        return chave.mid(20, 2);
    case 2: {
        const qint64 v = chave.mid(25, 9).toLongLong(&ok);
        return ok && v != 0 ? QString::number(v) : QString();
    }
    default:
        return {};
    }
}

bool VersaoMaior(const QString& primeira, const QString& segunda)
{
    const QStringList a = primeira.split('.');
    const QStringList b = segunda.split('.');
    auto parte = [](const QStringList& l, int i) {
        bool ok = false;
        const int v = i < l.size() ? l.at(i).trimmed().toInt(&ok) : 0;
        return ok ? v : -1;
    };
    for (int i = 0; i < 4; ++i) {
        const int x = parte(a, i), y = parte(b, i);
        if (x != y)
            return x > y;
    }
    return false;
}

// ---------------------------------------------------------------- amount in words

namespace {

const char* const unidades[] = {"zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
                                "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete",
                                "dezoito", "dezenove"};
const char* const dezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta",
                               "oitenta", "noventa"};
const char* const centenas[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                                "setecentos", "oitocentos", "novecentos"};

// 1..999 in words
QString Centena(int n)
{
    if (n == 100)
        return "cem";
    QStringList p;
    if (n >= 100)
        p << QString::fromUtf8(centenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        p << QString::fromUtf8(dezenas[resto / 10]);
        if (resto % 10)
            p << QString::fromUtf8(unidades[resto % 10]);
    } else if (resto > 0) {
        p << QString::fromUtf8(unidades[resto]);
    }
    return p.join(" e ");
}

struct Escala { const char* singular; const char* plural; };
const Escala escalas[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"},
                          {"trilhão", "trilhões"}};

// a whole number in words ("zero" for 0)
QString Inteiro(qint64 n)
{
    if (n == 0)
        return "zero";
    QList<int> grupos;                      // from the units up
    for (qint64 v = n; v > 0; v /= 1000)
        grupos << int(v % 1000);
    QStringList partes;                     // from the top down
    int ultimoNaoZero = -1;
    for (int i = 0; i < grupos.size(); ++i)
        if (grupos[i]) { ultimoNaoZero = i; break; }
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[i];
        if (!g)
            continue;
        QString t;
        if (i == 1 && g == 1)
            t = "mil";                      // "mil", never "um mil"
        else if (i == 0)
            t = Centena(g);
        else
            t = Centena(g) + ' ' + QString::fromUtf8(g == 1 ? escalas[i].singular : escalas[i].plural);
        // the last group joins with "e" when it is below a hundred or a round hundred
        if (!partes.isEmpty() && i == ultimoNaoZero && (g < 100 || g % 100 == 0))
            t = "e " + t;
        partes << t;
    }
    return partes.join(' ');
}

struct Moeda { const char* singular; const char* plural; const char* centSingular; const char* centPlural; bool maiusculo; };

Moeda MoedaDoTipo(int tipo)
{
    switch (tipo) {
    case 1: return {"real", "reais", "centavo", "centavos", true};      // the invoice's "REAIS"
    case 2: return {"dólar", "dólares", "centavo", "centavos", false};
    case 3: return {"real", "reais", "centavo", "centavos", false};
    default: return {"", "", "", "", false};
    }
}

} // namespace

QString ValorExtenso(double valor, int tipoMoeda)
{
    const Moeda m = MoedaDoTipo(tipoMoeda);
    const bool negativo = valor < 0;
    // to the cent, half away from zero, as every amount of the system
    const qint64 totalCentavos = qint64(std::llround(Trunc2Casas(std::fabs(valor)) * 100.0));
    const qint64 inteiro = totalCentavos / 100;
    const int centavos = int(totalCentavos % 100);
    const bool semMoeda = QByteArray(m.plural).isEmpty();

    QString texto;
    if (inteiro > 0 || centavos == 0) {
        texto = Inteiro(inteiro);
        if (!semMoeda) {
            // "um milhão de reais": a round million or more takes "de"
            const bool de = inteiro >= 1000000 && inteiro % 1000000 == 0;
            texto += de ? " de " : " ";
            texto += QString::fromUtf8(inteiro == 1 ? m.singular : m.plural);
        }
    }
    if (centavos > 0) {
        QString c = Inteiro(centavos);
        if (!semMoeda)
            c += ' ' + QString::fromUtf8(centavos == 1 ? m.centSingular : m.centPlural);
        else
            c = "vírgula " + c;
        texto = texto.isEmpty() ? c : texto + (semMoeda ? " " : " e ") + c;
    }
    if (negativo && totalCentavos > 0)
        texto = "menos " + texto;
    return m.maiusculo ? texto.toUpper() : texto;
}

QStringList ValorExtenso(double valor, const QString& prefixo, const QString& sufixo, int tipoMoeda,
                         QChar preenchimento, int larguraLinha, int quantidadeLinhas)
{
    QString texto = ValorExtenso(valor, tipoMoeda);
    if (!prefixo.isEmpty())
        texto = prefixo + ' ' + texto;
    if (!sufixo.isEmpty())
        texto += ' ' + sufixo;
    if (quantidadeLinhas < 1)
        quantidadeLinhas = 1;
    if (larguraLinha < 1)
        larguraLinha = 1;

    QStringList linhas;
    QString atual;
    const QStringList palavras = texto.split(' ', Qt::SkipEmptyParts);
    for (const QString& p : palavras) {
        if (atual.isEmpty()) {
            if (!linhas.isEmpty() && p.compare("e", Qt::CaseInsensitive) == 0)
                continue;           // a line never begins with the conjunction
            atual = p;
        } else if (atual.size() + 1 + p.size() <= larguraLinha || int(linhas.size()) == quantidadeLinhas - 1) {
            // the last line keeps every remaining word: an amount is never cut
            atual += ' ' + p;
        } else {
            linhas << atual;
            atual = p.compare("e", Qt::CaseInsensitive) == 0 ? QString() : p;
        }
    }
    if (!atual.isEmpty() || linhas.isEmpty())
        linhas << atual;

    const bool encher = !preenchimento.isNull() && preenchimento != ' ';
    for (int i = 0; i < linhas.size(); ++i) {
        const bool ultima = i == linhas.size() - 1;
        if (ultima && encher && linhas[i].size() < larguraLinha)
            linhas[i] = (linhas[i] + ' ').leftJustified(larguraLinha, preenchimento, false);
        else
            linhas[i] = linhas[i].leftJustified(larguraLinha, ' ', false);
    }
    while (linhas.size() < quantidadeLinhas)
        linhas << QString(larguraLinha, encher ? preenchimento : QChar(' '));
    return linhas;
}
