#pragma once
// A clerk's day on a copy of the demo database scripts/run makes: the main window first, the session logged in as
// SYSDBA through its station file, the scripted interaction answering; every window opened from its menu item.
// No row is written but through the windows and the module's own routines; an error-log row fails the test.
#include "core/uDataMod.h"
#include "platform/ui/ScriptedInteraction.h"
#include "principal/uPrincipal.h"
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// One line of the road's order as the clerk types it: the product registered first, then sold.
struct ItemEstrada {
    const char* descricao;
    const char* unidade;
    const char* preco;        // as typed ("12,50")
    const char* quantidade;   // sold
    const char* operacao;     // the product's own exit operation, which the order's line takes ("" none)
    bool servico = false;     // registered as a service
};

// A document of the road: its keys as the receivables and the prints name it.
struct NotaEstrada {
    QString documento;        // six digits
    QString serie;
};

class Jornada : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool exemplos = false;   // the database of scripts/run --exemplos (the try-it customers and products); set before SetUp

public:
    // ---- the session
    // Runs a main-menu item as a click on it does (through the guard); false when it raised.
    bool Menu(const char* item);
    // Runs `dentro` once the next modal window is up, while `acao` (which opens it) waits for it.
    void NaJanelaModal(const std::function<void(QWidget&)>& dentro, const std::function<void()>& acao);
    // Runs the action; every report viewer it shows is saved to PDF, read back (pdftotext -layout) and closed, in
    // the order shown. `nome` names the PDFs and the screenshot of the first viewer.
    QStringList Visualizados(const QString& nome, const std::function<void()>& acao);
    // Reads from the database on a connection of its own.
    QVariant Valor(const QString& sql);
    QStringList Coluna(const QString& sql);   // the first column of every row, in order
    double Numero(const QString& sql) { return Valor(sql).toDouble(); }
    // Under MOR3_JORNADA_TELAS a picture of the screen (a real display) or of the window, as <nome>.png.
    void Tela(const QString& nome, QWidget* janela = nullptr);
    // Closes the windows left open (not the main one) and lets them go.
    void FechaJanelas();

    // ---- the road, one window each, as the clerk goes
    // "Dados da Empresa": the company's name and CNPJ as the editor shows them; each option (column, text shown
    // in its list or typed in its edit) set on its tab, saved when the editor closes.
    QString DadosDaEmpresa(const std::vector<std::pair<QString, QString>>& opcoes);
    // "Pessoa Jurídica": a company customer of Porto Alegre with a valid CNPJ and state registration; its code.
    QString Cliente();
    // "Produto": the item's product with its unit and price; its code.
    QString Produto(const ItemEstrada& item);
    // "Contagem de Estoque": one count of every product turned into the opening stock by its balance.
    void EstoqueInicial(const QStringList& produtos, const QString& quantidade);
    // "Pedido Vendas & Orçamento" as a quotation: customer, operation, payment term, series and the lines; its
    // number.
    QString Orcamento(const QString& cliente, const QString& tabela, const QString& serie,
                      const std::vector<std::pair<QString, ItemEstrada>>& itens);
    // The quotation made an order in the same window, saved and sent to the invoicing queue.
    void PedidoEFila(const QString& numero);
    // "Emissão de Nota Fiscal": the order found in the queue and its invoices generated (each instalment slip
    // offered is declined); their keys.
    std::vector<NotaEstrada> GeraNotas(const QString& numero, int notas);
    // The layout editor of the invoicing window: the amount in words switched on.
    void ValorPorExtensoNoLayout();
    // "&Imprimir" of the invoicing window, previewed: the text of each invoice.
    QStringList ImprimeNotas();
    // "Cadastro de Contas a Receber": the customer's first open instalment found and settled; its value.
    double BaixaPrimeiraParcela();
    // "Pedido Devolução": the customer made a partner, the invoice's item imported, the quantity typed, saved
    // and sent to the queue; the entry invoice generated from it. The return's number.
    int Devolucao(const NotaEstrada& nota, const QString& produto, const QString& quantidade);
    // "Relatórios Sobre Pedidos" > "Por Pedido" for today, previewed.
    QString RelatorioPedidos();
    // "Outros Relatórios" of the products: a report of the centre for today, previewed.
    QString RelatorioProdutos(const QString& relatorio);
    // A report centre's report chosen in its tree, searched for today in the two date edits and previewed.
    QString RelatorioDoCentro(QWidget* centro, const QString& caminho, const char* de, const char* ate);

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    TfmPrincipal* principal = nullptr;
    QString clienteNome = "METALURGICA GAUCHA LTDA";
    QStringList vistoNaPesquisa;   // the cells of the exit document the return's picker found
    QList<QStringList> gradeDoCentro;   // the cells of the product centre's grid as the last search left them
};
