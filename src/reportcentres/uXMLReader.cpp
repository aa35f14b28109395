/*
 * Loads an XML document into memory with pugixml and finds elements in it by slash-separated
 * paths, one level per recursive call. Lookups start at a given node or at the document's root and
 * hand back newly allocated wrappers, null when a path leads nowhere. The wrappers are only
 * handles into the reader's document, so they must not be used once the reader is destroyed or
 * loads another file.
 */
#include "reportcentres/uXMLReader.h"
#include "core/uSessao.h"
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

QString TXMLReaderNode::GetNodeName() const
{
    return QString::fromUtf8(elemento_.name());
}

QString TXMLReaderNode::GetNodeValue() const
{
    return QString::fromUtf8(elemento_.child_value());
}

std::unique_ptr<TXMLReaderNode> TXMLReaderNode::ReadNodeByName(const QString& nome) const
{
    return std::make_unique<TXMLReaderNode>(elemento_ ? elemento_.child(nome.toUtf8().constData()) : pugi::xml_node());
}

std::optional<QString> TXMLReaderNode::ReadTagPropertyByName(const QString& nome) const
{
    const pugi::xml_attribute a = elemento_.attribute(nome.toUtf8().constData());
    if (!a)
        return std::nullopt;
    return QString::fromUtf8(a.value());
}

bool TXMLReader::ParseXMLFile(const QString& arquivo)
{
    QFile f(arquivo);
    QString erro;
    if (!f.open(QIODevice::ReadOnly)) {
        erro = f.errorString();
    } else {
        const QByteArray bytes = f.readAll();
        // The parser copies the buffer, so bytes may go out of scope while the document lives on.
        const pugi::xml_parse_result r = documento_.load_buffer(bytes.constData(), size_t(bytes.size()));
        if (r)
            return true;
        erro = QString::fromUtf8(r.description());
    }
    // A failed parse can leave a partial tree; clearing it makes later lookups find nothing
    // instead of fragments.
    documento_.reset();
    MostraAviso("Erro Carregando Arquivo \"" + arquivo + "\"\r" + erro);
    return false;
}

std::unique_ptr<TXMLReaderNode> TXMLReader::Raiz() const
{
    return std::make_unique<TXMLReaderNode>(documento_.document_element());
}

std::unique_ptr<TXMLReaderNode> TXMLReader::RetornaNodoCaminho(const QString& caminho, const TXMLReaderNode* inicio,
                                                               bool debug) const
{
    const pugi::xml_node partida = inicio ? inicio->Elemento() : documento_.document_element();
    QStringList partes;
    for (const QString& p : caminho.split('/'))
        partes << QString(p).remove(QRegularExpression("^\\s+"));
    const QString nomePartida = QString::fromUtf8(partida.name());
    // The start node's own name is optional: below a root a, both a/b and b lead to its child b.
    // The root's name alone leaves no parts and gives null.
    if (!partes.isEmpty() && partes.first() == nomePartida)
        partes.removeFirst();
    if (!partida || partes.isEmpty() || partes.first().isEmpty()) {
        if (debug)
            MostraAviso("Erro ao Percorrer o XML\rParametros: \"" + caminho + "\" \"" + nomePartida + "\"\r" +
                        "caminho vazio");
        return nullptr;
    }
    // Only the first child of that name is followed; a later sibling is not tried when the rest of
    // the path fails there.
    const pugi::xml_node filho = partida.child(partes.first().toUtf8().constData());
    if (partes.size() < 2) {
        if (debug)
            MostraAviso("Achamos: " + nomePartida + " --> " + QString::fromUtf8(filho.name()));
        return filho ? std::make_unique<TXMLReaderNode>(filho) : nullptr;
    }
    partes.removeFirst();
    if (debug)
        MostraAviso("Recur: " + partes.join('/') + " --> " + nomePartida + " --> " + QString::fromUtf8(filho.name()));
    if (!filho) {
        if (debug)
            MostraAviso("Erro ao Percorrer o XML\rParametros: \"" + caminho + "\" \"" + nomePartida + "\"\r" +
                        "elemento não encontrado");
        return nullptr;
    }
    const TXMLReaderNode proximo(filho);
    return RetornaNodoCaminho(partes.join('/'), &proximo, debug);
}

QString TXMLReader::RetornaNodoValor(const QString& caminho, const TXMLReaderNode* inicio, bool debug) const
{
    // A silent search first, so a missing path returns empty without a message; the steps are
    // shown only for a path that exists.
    if (!RetornaNodoCaminho(caminho, inicio, false))
        return {};
    const auto n = RetornaNodoCaminho(caminho, inicio, debug);
    return n ? n->GetNodeValue() : QString();
}
