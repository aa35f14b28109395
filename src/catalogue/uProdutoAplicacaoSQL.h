#pragma once
// The statement of the product search by application ("Pesquisa de Produto"): from what the user typed and
// ticked, one select over the products, by code or by application, with the band and location columns, and
// the count over the same rows. A plain function over the criteria, so the window only fills them.
#include "platform/db/Field.h"
#include <QString>
#include <QVariant>
#include <array>

struct CriteriosAplicacao {
    // a pair of "Outros Filtros" or "Filtros Adicionais": a column ([alias.]column) and a value
    struct Par {
        QString coluna, valor;
        bool Completo() const { return !coluna.trimmed().isEmpty() && !valor.trimmed().isEmpty(); }
    };
    // a lookup: the text shown and the key chosen (null when none)
    struct Lista {
        QString texto;
        QVariant valor;
        bool Escolhida() const { return !texto.trimmed().isEmpty() && valor.isValid() && !valor.isNull(); }
    };
    // a row of "Filtros Adicionais": the chosen field of the product, group or partner and its value
    struct Adicional {
        QString campo;
        db::FieldType tipo = db::FieldType::ftString;
        QString valor;
    };

    QString codigoFabricante, codigo, fabricante, descricao, aplicacao;
    Lista tipoProduto, modelo, marcaMontadora, itensModelo, fabricanteLista, linha;
    QString ano;
    bool comEstoque = false, apenasServico = false, ocultarInativo = true;
    bool iniciando = false, contendo = false, iniciandoCodFab = false, qtdeTransito = false;
    int registros = 100;
    QString tipoFiltro = "Contendo";
    // "Outros Filtros": six pairs and a free condition (coluna: the condition, valor: what :PARAM takes) per group
    std::array<Par, 6> outrosPorCodigo, outrosPorAplicacao;
    Par livrePorCodigo, livrePorAplicacao;
    QString codigoGrupo, codigoSubgrupo, marca;
    // "Filtros Adicionais": product, group and partner rows of each group, and the six pairs of other columns
    std::array<Adicional, 3> adicionaisPorCodigo, adicionaisPorAplicacao;
    std::array<Par, 6> outrosCampos;
    std::array<QString, 7> faixas;
    std::array<QString, 6> locais;
    Adicional alternativo;      // the column chosen beside "Ano" and its value
    QString ordenacao;          // the product field chosen in "Ordenação"
    bool abaPorCodigoAtiva = false;
    // the company's values
    QString utilizaIntegra, ocOpcao;
};

struct PesquisaAplicacao {
    QString sql;
    QString sqlContagem;        // count(*) over the same FROM and WHERE
    bool porAplicacao = false;
    bool temParametro = false;  // :PARAM is bound to `parametro`
    QString parametro;
};

// The statement of the criteria. A year that is not a number aborts after "Ano inválido: informe um ano
// numérico."; a pair whose column is not [alias.]column is left out (traced).
PesquisaAplicacao MontaPesquisaAplicacao(const CriteriosAplicacao& c);

namespace db { class Query; class Transaction; }
// Opens the query on the statement and answers the count of its rows. With a free condition typed by the user
// both run on the read-only transaction given, and the text is prepared alone first: anything but one select
// is refused before it runs. :PARAM is bound in both.
int AbrePesquisaAplicacao(db::Query& q, db::Transaction& leitura, const PesquisaAplicacao& p, bool livre);
