// Postal-code look-ups on the two web services (their base addresses are settings).
#include "shared/uGlobal.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/net/net.h"
#include "platform/os/os.h"
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <exception>
#include <stdexcept>
#include <QHash>
#include <QString>
#include <QUrl>

namespace {

// The texts of the root's children (first occurrence of each name); throws on malformed XML.
QHash<QString, QString> FilhosDaRaiz(const QString& xml)
{
    QHash<QString, QString> r;
    QXmlStreamReader x(xml);
    // Counts the open elements: 1 inside the root, 2 at one of its children, the only depth whose
    // text is kept.
    int nivel = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            ++nivel;
            if (nivel == 2) {
                const QString nome = x.name().toString();
                const QString texto = x.readElementText(QXmlStreamReader::IncludeChildElements);
                // readElementText has already consumed the child's end tag, so the isEndElement
                // branch never sees it. Without this decrement the next sibling would be counted
                // at level 3 and skipped.
                --nivel;
                if (!r.contains(nome))
                    r.insert(nome, texto);
            }
        } else if (x.isEndElement()) {
            --nivel;
        }
    }
    // A parse error also ends the loop, so it is tested here, before a half-filled table can reach
    // the caller.
    if (x.hasError())
        throw std::runtime_error(x.errorString().toStdString());
    return r;
}

QString SoDigitos(QString cep)
{
    // Only hyphens and spaces go: "01310-100" becomes "01310100", the 8 characters the callers
    // test for.
    cep.remove('-');
    cep.remove(' ');
    return cep;
}

// The services name the city element differently, so the caller passes that name in cidade. A
// field whose element is absent keeps its earlier value, while an empty element blanks it.
void Preenche(EnderecoCEP& e, const QHash<QString, QString>& f, const char* cidade)
{
    auto poe = [&](QString& campo, const QString& nome) {
        if (f.contains(nome))
            campo = f.value(nome).toUpper();
    };
    poe(e.logradouro, "logradouro");
    poe(e.bairro, "bairro");
    poe(e.cidade, QString::fromLatin1(cidade));
    poe(e.uf, "uf");
    poe(e.tipoLogradouro, "tipo_logradouro");
}

void Falha(const QString& endereco, const QString& cep, const QString& erro)
{
    TratarExcecaoBanco("TfmPesquisaCEP.Pesquisar", nullptr, "Cep Digitado:" + cep + "\n" + erro);
    MostraAviso("Não foi possível encontrar o CEP.\n**Verifique se o site " + endereco + " está disponível.\n\n" +
                erro);
}

const char* const aviso = "Preencha o campo CEP corretamente para pesquisar.";

} // namespace

// Returns true only after Preenche has run; the other paths show a message and return false. The
// caller's cep stays stripped of hyphens and spaces in either case.
bool RetornaCEPRepublicaVirtual(EnderecoCEP& endereco)
{
    TraceScope t("[RetornaCEPRepublicaVirtual]");
    endereco.cep = SoDigitos(endereco.cep);
    if (endereco.cep.size() != 8) {
        MostraAviso(QString::fromUtf8(aviso));
        return false;
    }
    // The script name is joined straight to this base, so a configured address has to end in a
    // slash.
    const QString base =
        os::ReadSettingString("Software/Drave/Mor3/CEP/RepublicaVirtual", "http://cep.republicavirtual.com.br/");
    try {
        const net::HttpReply r =
            net::HttpPostForm(base + "web_cep.php?", {{"cep", endereco.cep}, {"formato", "xml"}});
        // The bytes are decoded here because a QXmlStreamReader fed a QString works on decoded
        // text and does not apply the encoding named in the XML header.
        QStringDecoder latin1(QStringDecoder::Latin1);
        const auto f = FilhosDaRaiz(QString(latin1(r.body)));
        if (f.value("resultado_txt").contains("cep não encontrado", Qt::CaseInsensitive)) {
            MostraAviso("CEP: " + endereco.cep + " não encontrado.");
            return false;
        }
        Preenche(endereco, f, "cidade");
        return true;
    } catch (const std::exception& e) {
        Falha(base, endereco.cep, db::ExceptionMessage(e));
        return false;
    }
}

bool RetornaCEPViaCep(EnderecoCEP& endereco)
{
    TraceScope t("[RetornaCEPViaCep]");
    endereco.cep = SoDigitos(endereco.cep);
    if ((endereco.cep.isEmpty() || endereco.cep.size() != 8) && endereco.logradouro.size() < 4) {
        MostraAviso(QString::fromUtf8(aviso));
        return false;
    }
    const QString base = os::ReadSettingString("Software/Drave/Mor3/CEP/ViaCep", "https://viacep.com.br/");
    try {
        const net::HttpReply r = net::HttpGet(base + "ws/" + QUrl::toPercentEncoding(endereco.cep.trimmed()) + "/xml/");
        const auto f = FilhosDaRaiz(r.Text());
        // A reply without an erro element gives an empty text here, so the test fails and the
        // address is filled in.
        if (f.value("erro").contains("true", Qt::CaseInsensitive)) {
            MostraAviso("CEP: " + endereco.cep + " não encontrado.");
            return false;
        }
        Preenche(endereco, f, "localidade");
        return true;
    } catch (const std::exception& e) {
        Falha(base, endereco.cep, db::ExceptionMessage(e));
        return false;
    }
}
