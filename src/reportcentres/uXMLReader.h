#pragma once
// A small XML reader for the sibling packages: elements and their values found by "a/b/c" paths below the
// root (the root's own name may begin the path).
#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

// One element of a reader's document; a node may wrap no element, and then answers empty.
class __attribute__((visibility("default"))) TXMLReaderNode {
public:
    explicit TXMLReaderNode(pugi::xml_node elemento = {}) : elemento_(elemento) {}
    bool Vazio() const { return !elemento_; }
    QString GetNodeName() const;
    QString GetNodeValue() const;
    // The first child element of that name (a node wrapping none when there is no such child).
    std::unique_ptr<TXMLReaderNode> ReadNodeByName(const QString& nome) const;
    // The attribute's value; nothing when the element has no such attribute.
    std::optional<QString> ReadTagPropertyByName(const QString& nome) const;
    pugi::xml_node Elemento() const { return elemento_; }

private:
    pugi::xml_node elemento_;
};

class __attribute__((visibility("default"))) TXMLReader {
public:
    // Loads the file (its encoding detected); on failure shows "Erro Carregando Arquivo " and the reason.
    bool ParseXMLFile(const QString& arquivo);
    std::unique_ptr<TXMLReaderNode> Raiz() const;
    // The node at the path below inicio (the root when null); null when there is none. With debug every step
    // is shown.
    std::unique_ptr<TXMLReaderNode> RetornaNodoCaminho(const QString& caminho, const TXMLReaderNode* inicio = nullptr,
                                                       bool debug = false) const;
    // The value of the node at the path; "" when there is none.
    QString RetornaNodoValor(const QString& caminho, const TXMLReaderNode* inicio = nullptr, bool debug = false) const;

private:
    pugi::xml_document documento_;
};
