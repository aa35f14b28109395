#pragma once
// The arguments of the payable routines, in the order their callers pass them: one instalment written
// directly, and the split of a document by its payment terms.
#include <QDateTime>
#include <QString>
#include <QVariantList>

// InseriParcelaPagar's 21 arguments.
struct ParcelaPagar {
    QString fornecedor;           // 1  first 6
    QString documento;            // 2  first 7
    QString filial;               // 3  PGLOCAL, first 2
    QString tipoDocumento;        // 4  first 1
    QString situacao;             // 5  first 1
    QString codigoHistorico;      // 6  first 1
    QString naoUsado7;            // 7
    QString documentoOriginal;    // 8  first 10
    QString banco;                // 9  first 3
    QString observacao;           // 10 first 100
    int sequencia = 0;            // 11 unpadded text
    double valorDocumento = 0;    // 12
    double valorPago = 0;         // 13
    double desconto = 0;          // 14
    double devolucao = 0;         // 15
    double juros = 0;             // 16
    QDateTime emissao;            // 17
    QDateTime vencimento;         // 18
    QDateTime naoUsado19;         // 19
    double naoUsado20 = 0;        // 20
    QString serie;                // 21 first 2
    static ParcelaPagar DaLista(const QVariantList& a);
};

// DesdobraContasPagar's 20 arguments.
struct ArgumentosDesdobraPagar {
    QString filial{};           // 1  PGLOCAL; must not be blank
    QString documento{};        // 2  NUMERO_DOCUMENTO and DOCUMENTO_ORIGINAL
    QString fornecedor{};       // 3
    QString tabela{};           // 4  TVCODIGO
    QString tipoDocumento{};    // 5
    QDateTime dataDocumento{};  // 6  DATA_DCTO, base of the due dates
    double valor = 0;           // 7
    QString situacao{};         // 8
    QString observacao{};       // 9
    QDateTime emissao{};        // 10 DATA_EMISSAO
    QString moeda{};            // 11 MOMOEDA when not blank
    int centroCusto = 0;        // 12 CCCODIGO
    QString serie{};            // 13 SERIE_DCTO
    QString operacao{};         // 14 OFCODIGO
    int ordemCompra = 0;        // 15 OCCODIGO
    bool acrescentar = false;   // 16 instalments added to a document that has payables
    QString nfeDocumento{};     // 17 PGNFEDOCUMENTO
    int itemOrdemCompra = 0;    // 18 OCITSEQUENCIA
    int fatura = 0;             // 19 FACODIGO when above 0
    QString banco{};            // 20 CODIGO_BANCO when not blank
};
