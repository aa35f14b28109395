#pragma once
// The schema engine: the existence and version tests (answered from one snapshot of the system tables),
// the statement services the creators use, the schema-change operations, the column type and size changes,
// the grant routines, and the one routine that applies a definition of Definicoes.h.
//
// It depends only on the data layer and on Contexto, which the data module fills at connection
// (see Contexto below for what each member stands for).
#include "Definicoes.h"
#include "core/uSQL.h"        // StrToSQL, the literals of the statements
#include "shared/uGlobal.h"    // RemoveAcento, the descriptions' text
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace db { class Database; class Transaction; }

namespace schema {

// What the engine needs of the session. The data module (TdmGlobal) fills it after connecting:
//   Database1, IBTransaction1, Trans_up  its connection and transactions
//   iDialetoDB, iVersaoFB                  as read by Database1AfterConnect
//   IbUserName, UsuarioPrivilegiado        for UsuarioMestre (the privileged name is an installation setting)
//   Log                                    TdmGlobal.Log (tag, text); empty: no trace
//   TratarExcecaoBanco                     the error report; empty: the engine's own, which traces and writes
//                                          the ARQLOGEXCEPT row in Trans_up
//   MostraAviso                            notices; empty: silent (messages off)
//   MostraErro                             error notice that ends the action (EAbort); empty: traced only
//   TratarExcecao                          exception -> Portuguese text; empty: the exception's message
//   LogWeb                                 usage report (origin, message, code); empty: none
//   MostraPergunta                         question -> chosen caption; empty: the first caption (messages off)
//   AbrirEmpresa                           reopens quEmpresa (closing action of the upgrade run)
//   Cursor                                 hourglass on (true) / default (false)
//   Reconectar                             closes and opens Database1 (restart frame of the dated steps)
//   Andamento                              a line for the start-up splash's progress panel; empty: traced only
//   EmpresaProcessada                      closes (false) / opens (true) the processed-company dataset quEmpProc
//   Progresso                              the manual window's progress bar while a row-by-row correction runs:
//                                          (position, maximum) shows it, maximum 0 hides it; empty: nothing shown
struct Contexto {
    db::Database* Database1 = nullptr;
    db::Transaction* IBTransaction1 = nullptr;
    db::Transaction* Trans_up = nullptr;
    int iDialetoDB = 3;
    int iVersaoFB = 30;
    QString IbUserName;                      // empty: the connection's user_name
    QString UsuarioPrivilegiado = "RIZAREV";
    QString Filial;                          // EXCFILIAL of error rows
    QString Maquina, UsuarioMaquina;         // EXCUSERMAQUINA / EXCMAQUINA
    QDateTime dDataInicializacao = QDateTime::currentDateTime();
    QDateTime VersaoSistema;                 // EXCVERSAOSISTEMA (date of the module file)

    std::function<void(const QString& tag, const QString& text)> Log;
    std::function<void(const QString& rotina, const std::exception* e, const QString& extra)> TratarExcecaoBanco;
    std::function<void(const QString& texto)> MostraAviso;
    std::function<void(const QString& texto)> MostraErro;
    std::function<QString(const std::exception& e)> TratarExcecao;
    std::function<void(const QString& origem, const QString& mensagem, int codigo)> LogWeb;
    std::function<QString(const QString& pergunta, const QStringList& respostas)> MostraPergunta;
    // The statement a routine is about to run, shown to the developer when the session asks for it.
    std::function<void(const QString& rotulo, const QString& sql)> MostraSQLDetectado;
    std::function<void()> AbrirEmpresa;
    std::function<void(bool espera)> Cursor;
    std::function<void()> Reconectar;
    std::function<void(const QString& texto)> Andamento;
    std::function<void(bool abrir)> EmpresaProcessada;
    std::function<void(int posicao, int maximo)> Progresso;
};

// An existence test that cannot ask answers Desconhecido; no drop ever follows an unknown answer.
enum class Existencia { Nao, Sim, Desconhecido };

class Retrato;

class Esquema {
public:
    explicit Esquema(Contexto contexto);
    ~Esquema();
    Esquema(const Esquema&) = delete;
    Esquema& operator=(const Esquema&) = delete;

    Contexto& Ctx() { return ctx_; }
    int iDialetoDB() const { return ctx_.iDialetoDB; }
    bool UsuarioMestre() const;

    // ---- snapshot of the system tables
    void DescartarCatalogo();                     // the next test reads the system tables again
    int ConsultasCatalogo() const;                // system-table queries run so far (traces, benchmarks)
    int AlteracoesEsquema() const;                // schema statements run so far (created, altered, dropped)
    // Tests: while the function answers true, every read of the system tables fails.
    void SimularFalhaCatalogo(std::function<bool()> falhar);

    // ---- existence and version tests (each with its own answer on failure)
    bool VerificaExistenciaTabelaCampo(const QString& tabela, const QString& campo);         // false on failure
    bool VerificaExistenciaTabelaIndex(const QString& tabela, const QString& indice);        // true on failure
    bool VerificaExistenciaTabelaChavePrimaria(const QString& tabela, const QString& nome);  // true on failure
    bool ExisteGenerator(const QString& nome);                                               // false on failure
    bool ExisteTrigger(const QString& trigger, const QString& tabela);                       // false on failure
    bool ExisteProcedure(const QString& nome);                                               // false on failure
    bool ExisteProcedureVersao(const QString& nome, const QString& marca);                   // true on failure
    bool ExisteTriggerVersao(const QString& nome, const QString& marca);                     // true on failure
    bool ExisteDominio(const QString& nome);                                                 // false on failure
    bool ExisteRole(const QString& nome);                                                    // false on failure
    QString RetornaDominio(const QString& tabela, const QString& campo);   // names as stored; raises on failure
    int RetornaTamanhoField(const QString& tabela, const QString& campo);  // bytes; raises on failure

    // The existence of the table and of these columns learnt in one small query, for the tests that follow
    // (the gates of an up-to-date database); a failure leaves the tests to read as they would.
    void SondarCampos(const QString& tabela, const QStringList& campos);

    // Three-valued forms for the routines that may drop something.
    Existencia ExisteCampo(const QString& tabela, const QString& campo);
    Existencia ExisteTabela(const QString& tabela) { return ExisteCampo(tabela, {}); }

    // ---- statement services (never raise; failures go to TratarExcecaoBanco)
    bool ExecutaSQL(const QString& sql, bool abrir = false);
    bool ExecutaSQLComita(const QString& sql, bool abrir = false);
    bool ExecutaScriptSQL(const QString& script);
    void CommitRetaining();                       // IBTransaction1, when in a transaction
    // One statement on IBTransaction1, committing nothing; raises (the steps without a handler use it).
    void Executar(const QString& sql);
    void TratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& extra = {});
    void Log(const QString& tag, const QString& texto) const;
    void MostraAviso(const QString& texto) const;
    void MostraErro(const QString& texto) const;
    QString TratarExcecao(const std::exception& e) const;
    QString MostraPergunta(const QString& pergunta, const QStringList& respostas) const;
    void Andamento(const QString& texto) const;
    // After a failed ExecutaScriptSQL: the error "Não foi possível criar <nome>." with the failure's cause.
    void MostraFalhaCriacao(const QString& nome);
    // The translated cause of the last failed ExecutaScriptSQL (empty when none failed).
    QString CausaUltimaFalha() const;

    // ---- schema-change operations
    void CriarCampoTabela(const QString& tabela, const QString& definicao, const QString& descricao = {});
    // The missing ones of several columns of one table ({definition, description}), in one statement.
    void CriarCamposTabela(const QString& tabela, const std::vector<std::pair<QString, QString>>& colunas);
    void CriarIndexTabela(const QString& tabela, const QString& indice, const QString& colunas,
                          bool descendente = false, bool computado = false, bool unico = false);
    // The description is stored without accents unless manterAcentos.
    void CriarDescriptionCampoTabela(const QString& tabela, const QString& campo, const QString& descricao,
                                     bool manterAcentos = false);
    bool CriarTrigger(const QString& nome, const QString& tabela, const QString& corpo, const QString& evento);
    void CriarTriggerRegInsUp(const QString& tabela);
    // After a column with a literal default is added to the company table: its rows that hold no value get it.
    void PadraoNaEmpresa(const QString& tabela, const QString& campo, const QString& tipo);

    // ---- column type and size changes (ALTER TABLE ... ALTER ... TYPE; never shorter)
    int VerificaTipoCampo(const QString& tabela, const QString& campo);      // 0 when missing
    void AlteraTipoCampo(const QString& tabela, const QString& campo, const QString& tamanhoCaracteres,
                         int tipo, int tamanho);
    bool VerificaTamanhoCampo(const QString& tabela, const QString& campo, const QString& tamanho);
    void AlterarTamanhoCampo(const QString& tabela, const QString& campo, const QString& tamanho);
    // ALTER TABLE ... ALTER ... TYPE with the primary, unique and foreign keys over the column (and the foreign
    // keys of other tables that refer to them) taken off first and put back after; false (reported) when the
    // change or a key's return failed.
    bool AlterarTipoColuna(const QString& tabela, const QString& campo, const QString& tipo);
    // The table's primary key dropped and made anew with that name ("" none of its own) and those columns; the
    // foreign keys of other tables that refer to it come back after. False (reported) on a refusal; the old key
    // then comes back.
    bool RefazerChavePrimaria(const QString& tabela, const QString& nome, const QStringList& colunas);
    QString ChavePrimariaDoCampo(const QString& tabela, const QString& campo);   // "" when none
    QStringList ColunasDaChave(const QString& tabela, const QString& chave);

    // Drops that only run on a confirmed answer (Existencia::Sim).
    bool RemoverCampoTabela(const QString& tabela, const QString& campo);
    bool RemoverTabela(const QString& tabela);

    // ---- grants (master user only)
    void DarPermissaoTabela(const QString& tabela);
    void DarPermissaoProcedure(const QString& procedure);
    void DarPermissaoSTP();
    // USAGE to PUBLIC on every generator that lacks it and that this connection may grant (its owner or the
    // administrator): on Firebird 3 the identity triggers of tables granted to PUBLIC need it, or a common
    // user can insert nothing there (error and audit rows included).
    void ConcederUsoGeradores();
    // The system account's rights on what neither it nor PUBLIC may read or run (tables made without grants,
    // procedures), so that the workers' own attachments reach them on a new database too; the log and
    // permission tables get a common login's rights. One query when all is in place; master user only.
    void ConcederDireitosSystemUser();
    QString ListaUsuariosComPrivilegio();
    // The administrator's connection takes from every other login the writes it may not do on the log and
    // permission tables (Restritas.h) and makes the release-password procedure; one query when all is in place.
    void ProtegerTabelasRestritas();

    // ---- definitions
    void Criar(const TableDef& def);
    void Criar(const ProcedureDef& def);
    void Criar(const TriggerDef& def);
    void Criar(const ViewDef& def);
    void Criar(const DomainDef& def);

    // {TIMESTAMP} and {NOW} for the connection's dialect.
    QString Dialeto(const QString& texto) const;
    // The type part of a column definition after the dialect-3 replacements of CriarCampoTabela.
    QString TipoNoDialeto(const QString& tipo) const;

private:
    Contexto ctx_;
    std::vector<std::unique_ptr<db::Transaction>> proprias_;   // when the caller gave none
    std::unique_ptr<Retrato> cat_;
    bool relatando_ = false;
    QString ultimoErro_;                  // translated text of the last failed catalogue read
    std::exception_ptr ultimaFalha_;      // the last failure of ExecutaScriptSQL (its cause, when asked)
    void PadraoTratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& extra);
    bool ExecutarDireto(const QString& sql, bool tocar = true);   // one DDL statement, committed-retaining; raises
    void RecriarChave(const QString& tabela, const QString& chave, const QStringList& colunas,
                      const QString& rotina);
    bool ExisteVersao(bool procedure, const QString& nome, const QString& marca, const QString& tag);
};

// The literal of a definition's DEFAULT clause ("'N'", "0"); "" when it has none or it is not a literal.
QString PadraoLiteral(const QString& definicao);

// Traces "***INICIO" now and "***FIM" when the scope ends.
class Rastro {
public:
    Rastro(const Esquema& e, QString tag);
    ~Rastro();
    void operator()(const QString& texto) const;
private:
    const Esquema& e_;
    QString tag_;
    int excecoes_;
};

} // namespace schema
