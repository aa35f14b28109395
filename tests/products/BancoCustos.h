#pragma once
// The costing tests' database: the products fixture (the whole data module connected) with the item cost
// procedure in place and helpers that write operations, products, documents, items, locations and stock rows the
// way the windows leave them.
#include "BancoRegrasProdutos.h"
#include "products/dmCustos.h"
#include <QDate>
#include <QString>
#include <QTime>

class BancoCustos : public BancoRegrasProdutos {
protected:
    void SetUp() override;

public:
    TdmCustos& C() { return *dmCustos(); }
    // An operation of the kind, counting for the cost as the flag says ("" leaves it null).
    void Operacao(int codigo, const QString& tipo, const QString& permite = "S");
    void Produto(const QString& codigo, const QString& atribuicao = {});
    // A document header of branch "01", supplier "00001", series "01".
    void Documento(int documento, int operacao, const QString& atribuicao = {});
    // An item of that document (the next sequence); BAIXA "S", location given by the extra columns.
    void Item(int documento, int operacao, const QString& produto, double quantidade, double total, const QDate& data,
              const QTime& hora, const QString& extra = {});
    // A general count (series "AC") of the product.
    void Balanco(const QString& produto, double quantidade, const QDate& data);
    void Local(const QString& codigo, const QString& filial);
    void Posicao(const QString& produto, const QString& local, double entrada, double saida = 0);
    // Loads the document into quMov and its items into quMovItem.
    void CarregaDocumento(int documento, int operacao);
    // Runs the price update of the loaded document as the document rules will.
    void AtualizaPrecos(int documento, int operacao);
    double Num(const QString& sql) { return Valor(sql).toDouble(); }
    void Cliente();
    int sequencia = 0;
};
