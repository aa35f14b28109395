#pragma once
// The statement of the generic search, built line by line from the window's state as a plain structure so
// that it is tested without a display. Every typed value is a bound parameter (":P1", ":P2", ...); the
// statement's text with the values written as literals is what the trace and the SQL notice show.
#include "search/uPesquisaGeralTipos.h"
#include "platform/db/Field.h"
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The match modes of "Onde", in the order of its items.
enum TModoPesquisa { mpComecando = 0, mpContendo = 1, mpTerminando = 2, mpPorPalavra = 3 };

// One field of the kind's field catalogue (the alternative field).
struct TCampoCatalogo {
    QString nome;
    QString rotulo;
    db::FieldType tipo = db::FieldType::ftString;
    int tamanho = 0;
};

struct TEstadoPesquisa {
    TTipoPesquisa tipo = tpRamo;
    QStringList Campos, Tipos;
    QList<int> Tamanhos;               // the edits' maximum lengths
    QStringList Ligacoes, CamposGrade;
    QString PesqNomeTabela, PesqNomeTabelaApelido, PesqApelido;
    QList<TCampoCatalogo> CamposTabela;
    QString sInstrucaoSQLObrigatoria, sCamposAdicionaisSQL, sSQLTemporario, sSQLFinal;
    QStringList valores;               // the texts of mdCampo0 ... mdCampo7
    int campoAlternativo = -1;         // the item of cbCampos
    QString textoAlternativo;
    int ordem = 0;                     // the item of rgOrdem
    TModoPesquisa onde = mpContendo;
    bool creator = false;              // UGCREATORPESQUISA "S"
    QStringList restricaoVendedor;     // the seller restriction's lines (customer kind)
    QSet<QString> camposNaoTexto;      // "S" search fields over columns that are not text (upper-cased)
};

struct TSQLPesquisa {
    QStringList linhas;                // the search statement
    QStringList linhasContagem;        // the count of the rows it finds
    QList<QPair<QString, QVariant>> parametros;
    QString Texto() const { return linhas.join("\n"); }
    QString TextoContagem() const { return linhasContagem.join("\n"); }
    QStringList LinhasComValores() const;   // each line with its parameters written as literals
    QString TextoComValores() const { return LinhasComValores().join("\n"); }
};

// The statement and its count. A typed date or hour that is not one shows the notice through MostraAviso
// and adds no condition.
TSQLPesquisa MontaSQLPesquisa(const TEstadoPesquisa& estado);

// True when `nome`, trimmed and upper-cased, is the name of a search field (its text after " as ", or its
// whole text).
bool LocalizaCampoArray(const QString& nome, const QStringList& campos);

// The text with each ":Pn" written as the literal of its value.
QString SQLComValores(const QString& sql, const QList<QPair<QString, QVariant>>& parametros);
