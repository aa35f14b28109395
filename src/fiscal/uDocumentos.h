#pragma once
// The inputs of a document header and of an item written by statement (InseriDocumentoAcem1401 and
// InseriItemAcem14it), in the order the callers give them.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariantMap>

struct DocumentoNovo {
    QDate data;                       // 1  DATA
    QString serie;                    // 2  SERIE_DOC
    QString filial;                   // 3  LOCAL_DOC; blank: the current branch
    QString entradaSaida;             // 4
    QString horaSaida;                // 5
    QString pedido;                   // 6  COD_PEDIDO
    QString cliente;                  // 7  COD_CLI
    QString tabelaVencimento;         // 8
    QString operacao;                 // 9  OPERACAO_DOC
    QString tipoFrete;                // 10 first character into FRETE1_2
    double frete = 0;                 // 11
    QString naoUsado12;               // 12
    QString transportadora;           // 13
    QString especie;                  // 14 used when not blank
    QString naoUsado15;               // 15
    double volume = 0;                // 16
    double pesoBruto = 0;             // 17
    double pesoLiquido = 0;           // 18
    QString observacao;               // 19 first 50 characters
    double totalDocumento = 0;        // 20 also the base of the commission
    double totalICMS = 0;             // 21
    double totalIPI = 0;              // 22
    double totalProdutos = 0;         // 23
    double seguro = 0;                // 24
    QString mensagem;                 // 25 COD_MENSAGEM
    QString placa;                    // 26 DATA_BALANCO
    QString vendedor;                 // 27
    double despesas = 0;              // 28
    double documentoReferente = 0;    // 29 QTDE_ANTERIOR_BALANCO
    QDate dataSaida;                  // 30 invalid (the empty date): input 1
    double totalISSQN = 0;            // 31
    QString cupom;                    // 32 coupon number for the numbering
    double cofins = 0;                // 33
    double ir = 0;                    // 34
    double inss = 0;                  // 35
    QString operador;                 // 36 first 5 characters
    QString caixa;                    // 37 first 2 characters
    QString credito;                  // 38
    QString numeroOrigem;             // 39 first 6 characters; the coupon number when blank
    QString banco;                    // 40 first 3 characters
    int acerto = 0;                   // 41
};

struct ItemDocumentoNovo {
    QString filial;                   // 1  MELOCAL
    QString documento;                // 2
    int sequencia = 0;                // 3
    double quantidade = 0;            // 4
    QString cliente;                  // 5
    QDate data;                       // 6
    QString serie;                    // 7
    QString operacao;                 // 8  COD_OP
    QString produto;                  // 9
    double valorUnitario = 0;         // 10
    double precoVenda = 0;            // 11
    double precoCusto = 0;            // 12 not above 0: stored as 0
    QString unidade;                  // 13
    double ipi = 0;                   // 14 IPI_ITEM; TOTAL_IPI_ITEM = rate / 100 x total
    double icms = 0;                  // 15
    double total = 0;                 // 16 VALOR_TOTAL_UNIT
    QTime hora;                       // 17
    double comissao = 0;              // 18
    double encargo = 0;               // 19
    QString vendedor;                 // 20
    QString observacao;               // 21 first 40 characters
    double desconto = 0;              // 22
    bool recalcularEstoque = false;   // 23
    QString aux1;                     // 24
    QString local;                    // 25 LECODIGO
    int ordemCompra = 0;              // 26 OCCODIGO
    int ordemServico = 0;             // 27 AOCODIGO
    QString documentoReferente;       // 28
    QString serieReferente;           // 29
    int sequenciaOrigem = 0;          // 30 VEITSEQUENCIA and MEITSEQUENCIAITEMORIGEM
    int ordemProducao = 0;            // 31 OPCODIGO
    int acerto = 0;                   // 32 MEACERTO
    QString colunasExtras;            // 33 ",COL1,COL2"
    QString valoresExtras;            // 34 ",'01',3"
    // Or the same values as they are bound, one per listed column in its order (a caller that holds them as
    // values: nothing is written as text to be read back).
    QVariantList valoresExtrasLigados;
    // The product's PRPRECOEQUILIBRIO, PRFCI, PRCUSTOMEDIO and PRCMV when the caller has just read its row
    // by this code (empty: the insert reads them itself).
    QVariantMap produtoLido;
};

// The owner line of lot and serial-number rows (a document item or a sales-order item) as the entry window
// and the automatic rows take it; other owner keys (purchase, production, contract, return) pass in `outras`.
struct LinhaNumeroSerie {
    QString pedidoVenda, documento, serie, operacao, cliente, filial, local;
    QDate data;
    int sequencia = 0;
    QVariantMap outras;
};

// A production-order line whose lots are launched or written off by expiry, with its document's keys.
struct LinhaLoteProducao {
    QString produto, pedido, filial, documento, operacao, serie, parceiro;
    int ordemProducao = 0, sequenciaItem = 0, sequenciaComposicao = 0;
};
