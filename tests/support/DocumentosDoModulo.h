#pragma once
// Documents made by the module's own routines, for the tests of the subsystems that read them: sales orders
// through the order rules and the queue, invoices through the generation run (numbered, taxed, with their
// receivables from the split), quotations through the quotation rules. Each runs on the session open
// (`dmGlobal`, a station's whole data module); `SessaoDoModulo` opens one on a database file for a fixture
// whose own session holds fewer parts, closed before the fixture opens its own.
//
// A routine that shows something it was not told to expect, or that stops, fails with std::runtime_error
// naming what it showed: the rows a test reads are the ones a clerk's run would have written.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class TdmGlobal;
class TRegrasNotaFiscal;
namespace ui { class ScriptedInteraction; }

namespace fixtures {

// The registers a sale reads that no routine of the module writes (statements for test::CopiaModeloNovo or
// test::ExecOn): customer "00001" Ana Lima (SP), the exit operation 2 "VENDA", products P1, P2 and P3 (stock
// 100, price 10) and the payment term "01" 30/60/90.
QStringList CadastrosVenda();

struct ItemVenda {
    QString produto;
    double quantidade = 0;
    double valor = 0;          // unit value
    double desconto = 0;       // the item's own discount, percent
    // columns of the new item set after its insert, each to the value at its position
    QStringList colunas{};
    QVariantList valores{};
};

struct PedidoVenda {
    QString cliente = "00001";
    QString operacao = "2";
    QString tabela = "01";     // payment term
    QString filial = "01";
    QString vendedor;
    double frete = 0, despesas = 0, desconto = 0;
    std::vector<ItemVenda> itens;
    bool fila = true;          // sent to the invoicing queue
};

// The order numbered and written by the order rules, its items with their totals, the header's freight,
// expenses and discount saved through the order dataset, and sent to the invoicing queue (unless `fila` is false).
// Answers its number.
QString GravaPedido(const PedidoVenda& pedido);

// An invoice as the run wrote it (its ACEM1401 key).
struct NotaGerada {
    int documento = 0;
    QString serie, cliente, filial;
    int operacao = 0;
    double total = 0;
};

// The invoicing run over the queued order (the clerk's "Sim"), its receivables split by the finance rules.
// Answers the invoices in their numbers' order.
QList<NotaGerada> FaturaPedido(const QString& pedido);
// The same run on the invoicing rules given, which keep the run's grid of invoices (`qnota`) for the test.
QList<NotaGerada> FaturaPedido(const QString& pedido, TRegrasNotaFiscal& regras);

// GravaPedido then FaturaPedido.
QList<NotaGerada> VendaFaturada(const PedidoVenda& pedido);

struct Orcamento {
    QString cliente = "00001";
    QString operacao = "2";
    std::vector<ItemVenda> itens;   // a value of 0 keeps the product's price
};

// A quotation as its window saves it (header, items, totals). Answers its number.
QString GravaOrcamento(const Orcamento& orcamento);

// A station's whole session on a database file (every data-module part, logged in as SYSDBA), for a fixture
// whose own session holds fewer parts: make the rows, then let it go before the fixture opens its own.
class SessaoDoModulo {
public:
    SessaoDoModulo(const QString& pastaSistema, const QString& arquivo);
    ~SessaoDoModulo();
    SessaoDoModulo(const SessaoDoModulo&) = delete;
    SessaoDoModulo& operator=(const SessaoDoModulo&) = delete;
    TdmGlobal& Dm() { return *dm_; }

private:
    std::unique_ptr<TdmGlobal> dm_;
};

// A test on a copy of the new database with the sales registers above and the rows the test adds, and a
// station's whole session on it; the scripted interaction answers. A case ends with the error-log rows it
// expects: none, unless it injects the failure they record.
class BancoDoModulo : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The rows the case adds to the registers before its session opens.
    virtual QStringList Linhas() const { return {}; }

public:
    void Executa(const QString& sql);
    QVariant Valor(const QString& sql);       // committed rows only
    // Company parameters of every branch ("NFCALCULAPORITEM = 'N'"), the company record reopened.
    void Empresa(const QString& atribuicao);
    QString Pasta() const;

    int errosEsperados = 0;
    QString caminhoBanco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;

private:
    std::unique_ptr<QTemporaryDir> pasta_;
};

} // namespace fixtures
