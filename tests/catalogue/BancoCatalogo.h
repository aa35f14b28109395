#pragma once
// The product register's test database (test::BancoModulo) with the rows every case starts from (company row,
// groups, a collection, units, partners of three kinds, an entry operation and a currency); windows run offscreen.
#include "catalogue/uProduto.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/dmProdutos.h"
#include "support/BancoModulo.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class QTabWidget;
class QWidget;

#include "support/TextoNoTeste.h"

class BancoCatalogo : public test::BancoModulo {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A stored product: code, description and further columns with their SQL values.
    void Produto(const QString& codigo, const QString& descricao, const QString& colunas = {},
                 const QString& valores = {});
    QString Pasta() const { return pasta.path() + "/"; }
    TdmProdutos& P() { return *dmProdutos(); }
    db::Query& Q() { return P().quProdutos; }

    // The cost calculation's reserved rows: "DEFAULT" (PIS 1.65, COFINS 7.6, credit 9.25), "MARKUP", "MARKUPDEF".
    void LinhasCalculoCusto();
    // The register opened as the main window's item does it, and shown.
    TfmProduto& Abre();
    template <class W = QWidget> W* Controle(const char* nome)
    {
        W* w = fmProduto ? fmProduto->findChild<W*>(nome) : nullptr;
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    bool AbaVisivel(const char* aba);
    void Clica(const char* botao);
    void Tecla(int tecla, Qt::KeyboardModifiers m = Qt::NoModifier);
    // The calls of a sibling entry the recorder saw.
    QList<siblings::CallRecord> Chamadas(const QString& pacote, const QString& entrada)
    {
        return gravador->CallsOf(pacote, entrada);
    }

    // ---- the pickers, answered as a user does when their window shows
    // The product search: the code searched and its row confirmed ("" cancels the search).
    static void EscolheProduto(const QString& codigo);
    // The partner search: the name typed and the first row confirmed ("" cancels).
    static void EscolheParceiro(const QString& nome);
    // Another station's connection with a statement run and not committed (its rows stay locked) until it goes.
    struct OutraEstacao {
        OutraEstacao(const QString& arquivo, const QString& sql);
        ~OutraEstacao();
        db::Database banco;
        std::unique_ptr<db::Transaction> transacao;
    };
    // Once the modal window of the list editor shows (it may open after the call returns): `ve` runs, then the
    // window is cancelled.
    static void NaJanelaModal(std::function<void(QWidget*)> ve);
};
