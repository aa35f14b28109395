#pragma once
// The statement of the product search: the window reads its criteria into TCriteriosPesquisaProdutos and
// the builder writes one select over ACEC1101 from them. Every typed value reaches the statement as a literal;
// location, band and configured-location fields reach it only as lists of codes.
#include "platform/db/Field.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace db { class Query; }

// Match modes of "Onde", in their order.
enum TOndePesquisaProdutos { opComecando = 0, opContendo = 1, opTerminando = 2, opPorPalavra = 3, opIgual = 4 };

struct TCriteriosPesquisaProdutos {
    // the eleven texts, as Pesquisar receives them
    QString codigo, descricao, grupo, complemento, barras, origem, fornecedor, cor, tamanho, posicaoEstoque,
        caracteristicas;
    // the mode captions
    QString modoCodigo = "Código", modoDescricao = "Descrição", modoFornecedor = "Fornecedor Preferencial",
            rotuloOrigem = "Origem";
    int onde = opContendo;
    int ordem = 1;                       // rgOrdem: 0 Código ... 8 Código no Fornecedor
    bool caseSensitive = false, inativos = false, ocultarFilhas = false, ocultarIntermediarias = false,
         mostrarSemFilial = false;
    QString filial;                      // edFilial
    QStringList locais;                  // edEstoqueLocal01..10 (missing entries are blank)
    QStringList faixas;                  // edCodigoFaixa01..06
    QString tipo, fabricante, modelo, numeroSerie, subGrupo;   // the additional filters
    QString campoLivre;                  // cbCampos: a column of ACEC1101 ("" = none)
    db::FieldType tipoCampoLivre = db::FieldType::ftString;
    QString valorLivre;                  // edAlternativo
    QString ligacaoChamador, filtroChamador;   // set by the inserting picker
    // the open sales order (quVenda) and its items (quVendaItem)
    bool pedidoAberto = false, itensPedidoAbertos = false;
    int pedidoTabela = 0;                // PXCODIGO
    QString pedidoCliente, pedidoTipoOperacao;
};

// What the statement asks of the result grid.
struct TInstrucaoPesquisaProdutos {
    QString sql;
    bool descricaoAlternativa = false;   // DESCALT is a real column
    bool relacaoFornecedor = false;      // CODALT, FORNECALT and PRECOALT come from the supplier relation
    QStringList titulosCaracteristicas;  // six grid titles with PRGRADE "M", empty otherwise
};

// The fixed column list, beginning with "select" (supplier placeholders still in it).
QString RetornaInstrucaoSQLPesqProd();
// The constant variable columns of a view that is not a search (every blank location, band and characteristic).
QString ColunasVariaveisConstantes();
// The placeholders of the supplier columns: real columns (relacao) or empty constants.
QString ResolveColunasFornecedor(const QString& sql, bool relacao);
// A location or band field's text as separate codes ("01" or "'01','02'"); empty when it is not a list of codes.
QStringList CodigosDaLista(const QString& texto);
// The codes as quoted literals joined by commas; empty when the text is not a list of codes.
QString ListaCodigosSQL(const QString& texto);
// The field's exit rule: a lone text without quotes is put in single quotes.
QString AspasCodigoLocal(const QString& texto);

// The characteristic condition of the tab "Multiplas Caracteristicas": per chosen list, its type and text.
QString RetornaMultiplasCaracteristicas(const QList<QPair<int, QString>>& escolhas);
// The characteristic types (code, description) in TPORDEM order, as the lists and columns use them.
QList<QPair<int, QString>> TiposCaracteristicaPesquisa();

// The whole statement for the criteria.
TInstrucaoPesquisaProdutos MontaInstrucaoPesquisaProdutos(const TCriteriosPesquisaProdutos& c);

// Stores the last criteria, builds the statement, opens the query and fetches it: "Registros Encontrados: "
// and the count, or "" under UGCREATORPESQUISA "D" or after a failure (reported, with the notice).
// instrucao receives what the grid must show.
QString PesquisarProdutos(db::Query& quConsulta, const TCriteriosPesquisaProdutos& c,
                          TInstrucaoPesquisaProdutos* instrucao = nullptr);
