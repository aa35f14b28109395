#pragma once
// The document searches' test database: the new-database template with the "documentos" rows (operations of
// every kind, two customers, the partners, a payment term, five products and six headers), copied for each test;
// the data module connects to the copy as the program does, with the scripted interaction installed.
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QString>
#include <QVariant>

#include "support/TextoNoTeste.h"

namespace documentos {
// The rows every copy starts from; `comCabecalhos` adds the six headers of the searches.
QStringList Fixture(bool comCabecalhos);
// A header of this month: number, customer, operation, then optional columns ("OPERACAOP = 'CA'").
QString Cabecalho(int documento, const QString& cliente, int operacao, const QString& extra = {});
QString Item(int documento, const QString& cliente, int operacao, int sequencia, const QString& produto,
             double quantidade, double valor, const QString& extra = {});
// A control of a window by its name (a failure when missing).
template <class T = QLineEdit> T* F(QWidget& w, const char* nome)
{
    T* c = w.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << nome;
    return c;
}
} // namespace documentos

class BancoDocumentos : public ::testing::Test {
protected:
    void SetUp() override { Prepara(documentos::Fixture(true)); }
    void TearDown() override;
    void Prepara(const QStringList& linhas);

public:
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    void Empresa(const QString& atribuicao);
    // The texts shown so far, joined.
    QStringList Mostrados() const;

    int errosEsperados = 0;
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
