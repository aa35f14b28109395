#pragma once
// The snapshot of the system tables that answers the existence and version tests of a run.
// Each kind of object is read per name at first, and as a whole once a run asks about many names,
// so an up-to-date database costs a few small queries and a long run one bulk read per kind.
// Statements the engine runs tell the snapshot what they change (Tocar); it reads those names again.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace db { class Database; class Transaction; }

namespace schema {

class Retrato {
public:
    struct Coluna {
        QString dominio;
        int tipo = 0, tamanho = 0, tamanhoCaracteres = 0;
        bool anotada = false;          // added by this run, or read by name only: its domain is read when asked
    };
    struct Relacao {
        std::map<QString, Coluna> colunas;
        std::set<QString> indices;
        std::map<QString, QStringList> chaves;     // primary-key constraint -> its columns in order
        bool comIndices = false;                   // indices and keys read
    };
    struct Objeto {
        QString relacao, fonte;
    };

    Retrato(db::Database* database, db::Transaction* transaction);

    // Each raises the data layer's exception when the system tables cannot be read.
    const Relacao* BuscarRelacao(const QString& nome);     // nullptr: no such table or view
    const Relacao* BuscarRelacaoCompleta(const QString& nome);   // also the domains of columns just added
    const Relacao* BuscarRelacaoComIndices(const QString& nome);  // with its indices and primary keys
    // A column the run has just added (known present; its domain is read on demand).
    void AnotarColuna(const QString& relacao, const QString& coluna);
    // Whether the relation exists and which of these columns it has, in one query through the catalogue's
    // unique index, when the snapshot does not know the relation yet: the gates of an up-to-date database
    // ask a few columns of tables of hundreds. What a probe learnt is forgotten with the relation.
    void Sondar(const QString& relacao, const QStringList& colunas);
    // The relation (coluna empty) or its column exists: from a probe when it holds the answer, else from the
    // relation read.
    bool TemColuna(const QString& relacao, const QString& coluna);
    const Objeto* BuscarTrigger(const QString& nome);
    const Objeto* BuscarProcedure(const QString& nome);
    bool TemGenerator(const QString& nome);
    bool TemDominio(const QString& nome);
    bool TemRole(const QString& nome);

    // What a statement that has run (or may have run) changes.
    void Tocar(const QString& sql);
    void Descartar();
    int Consultas() const { return consultas_; }
    int Alteracoes() const { return alteracoes_; }     // schema statements told so far
    std::function<bool()> falhar;      // tests: true makes every read fail

    // After this many names read one by one, a kind is read as a whole.
    static constexpr int LIMIAR = 6;

    template <class T>
    struct Tipo {
        std::map<QString, std::optional<T>> itens;
        bool tudo = false;
        std::set<QString> velhos;
        int lidosUmAUm = 0;
        void Esquecer(const QString& chave);
        // What a read brought: everything (nome null) or the one name asked.
        void Guardar(std::map<QString, std::optional<T>>&& lidos, const QString* nome);
        void Limpar() { itens.clear(); tudo = false; velhos.clear(); lidosUmAUm = 0; }
    };

private:
    db::Database* db_;
    db::Transaction* tr_;
    int consultas_ = 0;
    int alteracoes_ = 0;
    Tipo<Relacao> relacoes_;
    Tipo<Objeto> triggers_, procedures_;
    Tipo<bool> generators_, dominios_, roles_;

    template <class T, class Ler>
    const std::optional<T>& Buscar(Tipo<T>& tipo, const QString& chave, Ler ler);
    void LerRelacoes(const QString* nome);
    struct Sonda {
        bool existe = false;
        std::map<QString, bool> colunas;
    };
    std::map<QString, Sonda> sondas_;
    void EsquecerRelacao(const QString& nome);
    void LimparRelacoes();
    void LerIndices(const QString* nome);
    int indicesUmAUm_ = 0;
    bool indicesTodos_ = false;        // every relation's indices read since the relations were last read whole
    // A statement changed the table's indices or keys, not its columns: only those are read again.
    void EsquecerIndices(const QString& relacao);
    bool comDetalhes_ = false;         // the next read of one relation brings its columns' domains and sizes
    void LerObjetos(Tipo<Objeto>& tipo, const char* tabela, const char* campoNome, const char* campoRelacao,
                    const char* campoFonte, const char* filtro, const QString* nome);
    void LerNomes(Tipo<bool>& tipo, const char* sql, const QString* nome);
    // The columns, when given, are bound to :C0, :C1, ...
    template <class Linha>
    void Consultar(const QString& sql, const QString* nome, Linha linha, const QStringList& colunas = {});
};

} // namespace schema
