#pragma once
// The item sums of an order's totals: the terms each item adds, the two aggregate statements that sum them, and
// the sums kept between calls for the order being typed, so that saving one item does not read the whole order
// again.
#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TdmGlobal;
namespace db {
class Query;
}

namespace vendas {

class Comandos;

// One sum of the totals: its name, the term each item adds (on "it", "op" the item's operation, "prod" its
// product) and whether it is a weight (narrowed by the cancelled items alone; the others also leave out the
// closed-collection lines), and whether each item's term is rounded to the cent before the sum (read per item,
// rounded here in decimal: the engine's cast rounds the binary value and, in dialect 1, not at all).
struct TermoSoma {
    const char* nome;
    const char* termo;
    bool peso;
    bool centavos = false;
};
const std::vector<TermoSoma>& TermosSomas();

// The first column of q's rows from where it stands, each rounded to the cent before the sum (null adds nothing).
double SomaAoCentavo(db::Query& q);

// The sums by name, as the aggregate statements answer them (0 when no item adds to one).
class SomasItens {
public:
    double Soma(const QString& nome) const;
    void Define(const QString& nome, double valor);
private:
    std::vector<std::pair<QString, double>> somas_;
};

// The company's switches of the item sums: the cancelled items left out, the closed-collection lines left out
// of all but the weights, and the weights summed at all.
struct FiltrosSomas {
    bool semCancelados, semColecaoFechada, comPesos;
};
FiltrosSomas FiltrosDaEmpresa(TdmGlobal& dm);

// The two aggregate statements of the totals on the order, read whole.
SomasItens SomasPorAgregado(db::Query& q, const QString& numero, bool semCancelados, bool semColecaoFechada);

// The sums of one order kept between calls. Each call re-reads the items the order's dataset saved or deleted
// since (ItemAlterado) and then checks, in one statement over the order's items, that their record versions
// add up to what it holds (and, in two small statements, that its operations and products did not change):
// anything else that touched the order makes it read every item again. The sums are added in the engine's own
// order (by record number) from the terms the engine computed, so they are the aggregate statements' values to
// the last bit.
class SomasItensPedido {
public:
    explicit SomasItensPedido(TdmGlobal& dm);
    ~SomasItensPedido();

    // The dataset saved (or deleted) item `cod` of the order.
    void ItemAlterado(const QString& numero, int cod);
    SomasItens Calcula(const QString& numero, bool semCancelados, bool semColecaoFechada, bool comPesos);
    // How many times the whole order was read (first call, or something else changed it).
    int LeiturasCompletas() const { return leiturasCompletas_; }

private:
    struct Termo {
        bool nulo = true;
        double real = 0;
        qint64 inteiro = 0;
    };
    struct Linha {
        quint64 registro = 0;
        int cod = 0;
        qint64 versao = 0;
        bool naoCancelado = true, foraColecao = true;
        std::vector<Termo> termos;
        // the operation and product as the item names them, and the rows the joins found (null: none)
        QString operacaoItem, operacao, produtoItem, produto;
        qint64 versaoOperacao = 0, versaoProduto = 0;
    };
    // The operations or products the items name: the values to look up, and the joined rows' versions.
    class Juncao {
    public:
        void Adiciona(const QString& valor, const QString& chave, qint64 versao);
        void Remove(const QString& valor, const QString& chave);
        void Limpa();
        bool Coerente() const { return coerente_; }
        // The joined rows the values reach now are the ones held, by count and versions (statements on `q`,
        // prepared again only when the values changed).
        bool Confere(db::Query& q, const char* tabela, const char* coluna);
    private:
        std::map<QString, int> valores_;
        std::map<QString, std::pair<qint64, int>> juntadas_;
        qint64 somaVersoes_ = 0;
        bool coerente_ = true, mudou_ = true;
    };

    // The row select's fields of one open, looked up once for all its rows.
    struct Campos;
    void LeTudo(const QString& numero);
    void Rele(const QString& condicao, const QVariantList& valores, const QSet<int>& cods, bool daTransacao);
    Campos CamposDaLeitura(db::Query& q);
    Linha LinhaAtual(const Campos& c);
    void Adiciona(Linha&& l);
    void Remove(std::vector<Linha>::iterator i);
    bool Confere(const QString& numero, bool comPesos);

    TdmGlobal& dm_;
    std::unique_ptr<Comandos> comandos_;
    std::unique_ptr<db::Query> quOperacoes_, quProdutos_;
    QString numero_;
    bool valida_ = false;
    std::vector<Linha> linhas_;        // by record number
    qint64 somaVersoes_ = 0;
    Juncao operacoes_, produtos_;
    QList<int> alterados_;             // in the order they were saved
    QSet<int> alteradosConjunto_;
    // per term: a floating value, or an integer scaled by 10^escala
    std::vector<int> escalas_;
    std::vector<bool> reais_;
    // the running sums after each line, in record order (a saved item mostly lands last: only the lines from
    // the first one changed are added again); valid for the first `acumuladasValidas_` lines and the narrowing
    // they were added with
    std::vector<double> acumReais_;
    std::vector<qint64> acumInteiros_;
    std::vector<char> acumAlgum_;
    size_t acumuladasValidas_ = 0;
    std::pair<bool, bool> acumFiltro_{false, false};
    int leiturasCompletas_ = 0;
};

} // namespace vendas
