#pragma once
// A parent product's variants: one variant made from a combination of characteristics (typed by hand, or
// every combination of the chosen grids), the product copy behind it, and the characteristic tree read back.
// Plain routines on a connection (the main session's, or a worker's own attachment) that hand what the user
// must see to a sink, so that the window's workers and the hand-typed insertion call the same code.
#include <QList>
#include <QString>
#include <functional>

namespace db { class Database; class Transaction; class Query; }

// The connection the routines read and write through.
struct ConexaoVariantes {
    db::Database* banco = nullptr;
    db::Transaction* transacao = nullptr;
    int dialeto = 3;
};

// One node of the characteristic tree: the product it stands for, its caption, the parent node's key and the
// product's PRATIVO as read.
struct NoArvoreVariante {
    QString codigo, texto, pai, inativo;
};

// What the routines hand to the window; every member may stay empty. On a worker each is queued to the
// user-interface thread by the caller.
struct SaidaVariantes {
    std::function<void(int maximo)> ProgressoMaximo;
    std::function<void(int posicao)> Progresso;
    std::function<void(bool visivel)> ProgressoVisivel;
    std::function<void(const NoArvoreVariante&)> No;
    std::function<bool()> Parar;   // the worker's stop request
};

// ---- variant codes (product codes hold 11 characters)
// Plain mode: the parent's first 6 characters left-padded with "0", ".", the number as "0000".
QString CodigoVarianteSimples(const QString& pai, int combinacao);
// Intermediate mode: the integration code cut or left-padded with "0" to 5 characters...
QString BaseIntermediario(const QString& integracao);
// ... followed by the first characteristic's number cut or padded to 6 (the intermediate product) ...
QString CodigoIntermediario(const QString& base, const QString& numeroCaracteristica);
// ... or by "E" and the number as "0000" (the variant).
QString CodigoVarianteIntermediario(const QString& base, int combinacao);

// True when the parent has a combination holding every one of the characteristics (the link rows to
// intermediate products are no combination); with reativar its variant and intermediate product become
// active again, committed at once.
bool ValidaCaracteristica(const QList<int>& caracteristicas, bool reativar, const QString& pai, const ConexaoVariantes& c);

// Copies the product S into N with its remarks, production phases, composition and (while N has none) price
// rows; N gets OUTRO_CODIGO = N, active, no stock, nothing in production, included today. Commit-retained
// when asked; a failure raises.
void DuplicaProduto(const QString& origem, const QString& novo, const ConexaoVariantes& c, bool comitar = true);

enum class ResultadoVariante { Criada, Existente, Falhou };
struct RetornoVariante {
    ResultadoVariante resultado = ResultadoVariante::Falhou;
    QString codigo;     // the variant's code (created or tried)
    QString mensagem;   // why it failed
};

// One variant of the parent for the characteristics (one per type, in type order): the combination number,
// in intermediate mode the intermediate product and its link row, one characteristic row each and the copy
// of the parent. The step is one unit: a failure leaves nothing of it. An existing combination writes
// nothing (with reativar it is active again).
RetornoVariante InserirCaracteristicaThread(bool intermediario, bool reativar, const QList<int>& caracteristicas,
                                            const QString& pai, const QString& integracao, const ConexaoVariantes& c);

struct ResumoGrade {
    int criadas = 0, existentes = 0, falhas = 0;
    bool interrompida = false;   // stopped between two combinations
};
// The parent's variants for every combination of the grids (in type order, the first varying slowest): the
// grid links rewritten, every variant and intermediate product made inactive first, existing combinations
// active again, new ones created.
ResumoGrade InserirGrade(const QString& pai, const QString& integracao, const QList<int>& grades,
                         const ConexaoVariantes& c, const SaidaVariantes& saida);

// The tree of the parent's variants, node by node to saida.No, in the order they are found: the root, then
// per characteristic of the lowest type its intermediate product and the levels below it.
void MontaArvoreCaracteristica(bool mostrarInativos, const QString& pai, const QString& referencia,
                               const QString& ativo, bool empresa53, const ConexaoVariantes& c,
                               const SaidaVariantes& saida);
