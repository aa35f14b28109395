#include "auxwindows/uCalcPrecoPrazo.h"
#include <pugixml.hpp>
#include <cstring>
#include <sstream>

namespace {

const char* const kEnvelopeSoap = "http://schemas.xmlsoap.org/soap/envelope/";

const char* NomeLocal(const pugi::xml_node& n)
{
    const char* nome = n.name();
    const char* doisPontos = std::strrchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

pugi::xml_node AchaLocal(const pugi::xml_node& raiz, const char* nome)
{
    for (pugi::xml_node n = raiz.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element)
            continue;
        if (std::strcmp(NomeLocal(n), nome) == 0)
            return n;
        if (pugi::xml_node achado = AchaLocal(n, nome))
            return achado;
    }
    return {};
}

QString TextoFilho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node n = pai.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && std::strcmp(NomeLocal(n), nome) == 0)
            return QString::fromUtf8(n.text().get());
    return {};
}

} // namespace

QByteArray EnvelopeCalcPrecoPrazo(const QString& nameSpace, const QString& operacao,
                                  const std::vector<std::pair<QString, QString>>& parametros)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap") = kEnvelopeSoap;
    env.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    env.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node corpo = env.append_child("soap:Body");
    pugi::xml_node op = corpo.append_child(operacao.toUtf8().constData());
    op.append_attribute("xmlns") = nameSpace.toUtf8().constData();
    for (const auto& [nome, valor] : parametros)
        op.append_child(nome.toUtf8().constData()).append_child(pugi::node_pcdata).set_value(valor.toUtf8().constData());
    std::ostringstream saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(saida.str());
}

cResultado LeRespostaCalcPrecoPrazo(const QByteArray& resposta, const QString& operacao)
{
    pugi::xml_document doc;
    // no document type and no entity of its own: what arrives is only read as data
    const pugi::xml_parse_result lido =
        doc.load_buffer(resposta.constData(), size_t(resposta.size()), pugi::parse_default & ~pugi::parse_doctype);
    if (!lido)
        throw EServicoCorreios(std::string("Resposta inválida do serviço: ") + lido.description());
    if (pugi::xml_node falha = AchaLocal(doc, "Fault"))
        throw EServicoCorreios(TextoFilho(falha, "faultstring").toStdString());
    pugi::xml_node resultado = AchaLocal(doc, (operacao + "Result").toUtf8().constData());
    if (!resultado)
        throw EServicoCorreios(("Resposta sem " + operacao + "Result").toStdString());
    cResultado r;
    pugi::xml_node servicos = AchaLocal(resultado, "Servicos");
    for (pugi::xml_node s = servicos ? servicos.first_child() : pugi::xml_node(); s; s = s.next_sibling()) {
        if (s.type() != pugi::node_element || std::strcmp(NomeLocal(s), "cServico") != 0)
            continue;
        cServico c;
        c.Codigo = TextoFilho(s, "Codigo").trimmed().toInt();
        c.Valor = TextoFilho(s, "Valor");
        c.PrazoEntrega = TextoFilho(s, "PrazoEntrega");
        c.ValorMaoPropria = TextoFilho(s, "ValorMaoPropria");
        c.ValorAvisoRecebimento = TextoFilho(s, "ValorAvisoRecebimento");
        c.ValorValorDeclarado = TextoFilho(s, "ValorValorDeclarado");
        c.EntregaDomiciliar = TextoFilho(s, "EntregaDomiciliar");
        c.EntregaSabado = TextoFilho(s, "EntregaSabado");
        c.Erro = TextoFilho(s, "Erro");
        c.MsgErro = TextoFilho(s, "MsgErro");
        r.Servicos.push_back(c);
    }
    return r;
}
