#pragma once
// The rows the bank checks are made of, and the evaluator that runs them (used only by this folder).
#include "treasury/uBancoCampos.h"
#include "treasury/uBancoValidacao.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace banco {

// What gates a row: a column's text in (or out of) a list, filled, or read as a whole number; "or else" a
// second clause.
struct Clausula {
    enum Op { Sempre, Em, ForaDe, Preenchido, ValorMaior, ValorNaoMaior, ValorIgual } op = Sempre;
    QString coluna;
    QStringList valores;
    qint64 n = 0;
    bool aparado = false;   // compared after trimming blanks
    bool Vale(const db::DataSet& ds) const;
};

struct Condicao {
    Clausula a, ouSenao;
    bool Vale(const db::DataSet& ds) const;
};

class Avaliacao;
using RegraNomeada = void (*)(Avaliacao&);

struct Regra {
    enum Tipo { Req, Int, Num, Len, Max, Lista, Estagios, Nomeada } tipo = Req;
    QString coluna;
    int n = 0;              // the length, or the characters a prefix list compares
    QString texto;          // the message (req, list) or the label (int, num, len, max)
    enum Comparacao { Texto, Prefixo, DoisDigitos, Valor } comparacao = Texto;
    QStringList codigos;
    QString rotuloInteiro, mensagemLista;   // the stages: filled (texto), whole number, list
    Condicao se;
    bool interrompe = false;                // when it fails the rest of the check is skipped
    RegraNomeada funcao = nullptr;

    Regra Se(const Clausula& c) const;
    Regra Se(const Clausula& c, const Clausula& ouSenao) const;
    Regra Interrompe() const;
};

// Row builders, named as the rules are written: req, int n, num n, len n, max n, in a list (whole text, first k
// characters, two digits, whole-number value), the staged req → int → list, a named rule.
Regra Req(const QString& coluna, const QString& mensagem);
Regra Int(const QString& coluna, int n, const QString& rotulo);
Regra Num(const QString& coluna, int n, const QString& rotulo);
Regra Len(const QString& coluna, int n, const QString& rotulo);
Regra Max(const QString& coluna, int n, const QString& rotulo);
Regra Em(const QString& coluna, const QStringList& codigos, const QString& mensagem);
Regra Prefixo(const QString& coluna, int k, const QStringList& codigos, const QString& mensagem);
Regra DoisDigitos(const QString& coluna, const QStringList& codigos, const QString& mensagem);
Regra ValorEm(const QString& coluna, const QStringList& codigos, const QString& mensagem);
Regra Estagios(const QString& coluna, const QString& preenchido, const QString& rotuloInteiro,
               const QStringList& codigos, const QString& mensagem);
Regra Funcao(RegraNomeada f);

Clausula SeEm(const QString& coluna, const QStringList& valores, bool aparado = false);
Clausula SeForaDe(const QString& coluna, const QStringList& valores, bool aparado = false);
Clausula SePreenchido(const QString& coluna);
Clausula SeValorMaior(const QString& coluna, qint64 n);      // not a number counts as 0
Clausula SeValorNaoMaior(const QString& coluna, qint64 n);
Clausula SeValorIgual(const QString& coluna, qint64 n);
// "1", "2", … "n" (with at least `largura` digits).
QStringList Faixa(int de, int ate, int largura = 0);

using Regras = std::vector<Regra>;

// One check running its rows on a record, marking on the page of AlvoValidacao::TagPaginaValidada.
class Avaliacao {
public:
    Avaliacao(const db::DataSet& ds, AlvoValidacao& a) : ds(ds), alvo(a) {}
    bool Executa(const Regra& r);
    void Executa(const Regras& r);
    void Marca(const QString& coluna, const QString& mensagem) { MarcaFundoVermelho(alvo, coluna, mensagem, false); }
    QString Texto(const QString& coluna) const { return banco::Texto(ds, coluna); }

    const db::DataSet& ds;
    AlvoValidacao& alvo;
};

// A check of a page: the tag, its rows, and whether it shows its page when it finds something.
struct CheckBanco {
    const char* nome;
    int tag;
    Regras regras;
    bool selecionaPagina = true;
};
const std::vector<CheckBanco>& ChecksBanco();
const CheckBanco* CheckDe(const QString& nome);
// Runs a check in its frame: reset, two empty lines, every row, then its page when the list holds something.
void ExecutaCheck(const CheckBanco& c, const db::DataSet& ds, AlvoValidacao& a);

} // namespace banco
