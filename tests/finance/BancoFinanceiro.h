#pragma once
// The finance tests' database: a copy of the new-database template, a data module connected to it with its
// finance part, the company record "01" open and the scripted interaction installed. The rows every case
// shares: customer 00001, suppliers 00007 and 00008, operations 510 (books cash) and 520, and the cash-flow
// accounts 000010 and 000020 (banks), 000200, 000250, 000300 (with a default history), 000400 and 000600 (a
// bank fee); the movement table is empty.
#include "core/uDataMod.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/DocumentosDoModulo.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <QString>
#include <QVariant>

class BancoFinanceiro : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The template the case copies.
    virtual QString Modelo() const;
    static QStringList LinhasFixas();
    // The documents a case reads that other subsystems write (orders, invoices): made with their own routines on a
    // station's whole session, before the finance session opens.
    virtual void Documentos() {}

public:
    // One statement on a connection of its own, committed (the data module sees it on its next read).
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);
    // Company parameters of EA "01" ("CXESTORNO = 'D', ..."), the company record reopened.
    void Empresa(const QString& atribuicao);
    // A cash-flow account row with the columns given beside code and description.
    void Conta(const QString& conta, const QString& descricao, const QString& atribuicao = {});
    // A receivable row (customer, document, sequence, branch) with the columns given.
    void Titulo(const QString& cliente, const QString& documento, int sequencia, const QString& filial,
                const QString& atribuicao = {});
    // A movement row written as the table holds it.
    void Movimento(const QString& conta, int controle, const QString& partida, const QString& data,
                   double entrada, double saida, const QString& filial = "01", const QString& atribuicao = {});
    // For Documentos: a sale invoiced by the module's run on a station's whole session, the sales registers
    // (fixtures::CadastrosVenda) beside this fixture's customer, the payment term "02" 30/60 and a split that asks
    // nothing; `cadastros` run before the session opens. Answers the invoice, its number in six digits in `documento`.
    fixtures::NotaGerada VendaFaturada(fixtures::PedidoVenda pedido, const QStringList& cadastros = {});
    // The main transaction committed, so that another connection sees what the module wrote.
    void Confirma();
    TdmFinanceiro& F() { return *dmFinanceiro(); }
    QString Pasta() const { return pasta.path() + "/"; }

    QString documento;   // the invoice VendaFaturada answered
    QTemporaryDir pasta;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};
