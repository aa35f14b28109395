#pragma once
// The global data module: the one session of the module (connection, transactions, shared queries),
// its toolbox of lookups and statements and the audit rows. The run globals, trace and message boxes
// are in core/uSessao.h, which files that need nothing else include alone.
// Other subsystems own their part of the data module (TdmParte) and their after-connect steps
// (RegistrarEtapaConexao); dmGlobal gives access to both.
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <exception>
#include <utility>
#include <QDate>
#include <QList>
#include <QSet>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// ---------------------------------------------------------------- parts and after-connect steps
class TdmGlobal;

// A subsystem's own part of the data module: it owns its datasets and wires their rules.
class TdmParte {
public:
    virtual ~TdmParte() = default;
    // Called once when the data module is created (the connection is not open yet).
    virtual void DataModuleCreate(TdmGlobal&) {}
};
using FabricaParte = std::function<std::unique_ptr<TdmParte>(TdmGlobal&)>;
// Registers a part; the data module creates every registered part in DataModuleCreate (by name order).
void RegistrarParteDataModule(const QString& nome, FabricaParte fabrica);

// A statement the session keeps prepared by its text, one set per `grupo` (the rules that run the same few look-ups
// for every row of a document); it comes back closed, on the main transaction, and `novo` says it was made now and
// has no text yet. Texts carrying a literal would pile up: past 256 in a group the kept ones are let go and made
// again as they come.
db::Query& ComandoDaSessao(TdmGlobal& dm, const QString& grupo, const char* nomeQuery, const QString& sql, bool& novo);

// The after-connect steps, in the order Database1AfterConnect runs them. Steps marked (core) are the
// data module's own; every other step is a hook that its subsystem registers; an empty one is skipped.
enum class EtapaConexao {
    Atualizacao,              // schema upgrade (runs while quEmpresa is closed)
    AbrirEmpresa,             // (core opens quEmpresa; the hook runs after it: branch choice rules)
    VersaoModulo,             // UGDATAVERSAO of EA
    PainelStatus,             // main window status panels
    Permissoes,               // VerificaPermissaoUsuario
    MenuArvore,               // the tree menu
    AvisoContasPagar,         // PGDIASAVISO
    AvisoSolicitacao,         // ATAVISASOLICITA, IbCodigoTecnico
    JanelaInicial,            // station-file lines 14 and 16
    TempoOcioso,              // (core) iTempoOcioso and the idle timer from EA.TEMPOOCIOSO
    LocaisEstoque,            // PRMOSTRAESTOQUE -> sEstCodigoLocaisFilial
    ModosLote,                // "Reserva_Geral", "Reserva_Pedido", "Reserva_Ordem_Producao"
    Repositorio,              // shared program repository check
    Lembretes,                // start-up reminders
    ConsultaServidor,         // ConsultaServidorDrave
    AbreUsuarioLogado,        // last step
    Quantidade
};
const char* NomeEtapaConexao(EtapaConexao e);
// True for a step that only informs (its failure is reported and the start goes on).
bool EtapaInformativa(EtapaConexao e);
using EtapaFn = std::function<void(TdmGlobal&)>;
// Replaces the hook of a step (an empty function removes it).
void RegistrarEtapaConexao(EtapaConexao etapa, EtapaFn fn);
// The hook a step runs now (empty when it has none): a caller that wraps a step keeps it.
EtapaFn EtapaConexaoRegistrada(EtapaConexao etapa);

// The login window's hand-off: fills user, password and group (IbUserName, IbPassword, IbUserGroup and the
// database name when a list is used); false when the user cancelled (the program then ends).
using LoginFn = std::function<bool(TdmGlobal&)>;
void RegistrarLogin(LoginFn fn);
// What the main window does when the connection closes (caption and panels "Desconectado", modules off).
void RegistrarAoDesconectar(EtapaFn fn);
// The start-up splash of the main window's subsystem (number, text, action); nothing when none. Answers the one
// it replaces.
using SplashFn = std::function<void(int numero, const QString& texto, const QString& acao)>;
SplashFn RegistrarSplash(SplashFn fn);
// The long-text notice window of MostraAvisoExtenso (heading, long text, caption), used while the Qt dialogs
// are the interaction service; a test double installed instead keeps getting the text as a message.
using AvisoExtensoFn = std::function<void(const QString& rotulo, const QString& texto, const QString& titulo)>;
void RegistrarAvisoExtenso(AvisoExtensoFn fn);
// Turns the station's protected automatic-login credential back into the password (raises on failure);
// os::Unprotect unless another is registered.
using DesprotegerFn = std::function<QString(const QString& protegido)>;
void RegistrarDesprotecaoCredencial(DesprotegerFn fn);
// The picture window of InserirImagem (the picture unit registers it): shows the dataset's picture column,
// or the file its FTCAMINHO names when emArquivo, modally under the caption.
using JanelaFotoFn = std::function<void(db::DataSet& ds, const QString& campo, bool emArquivo, const QString& titulo)>;
// Answers the window registered before, so a caller that stands in for it can put it back.
JanelaFotoFn RegistrarJanelaFoto(JanelaFotoFn fn);

// ---------------------------------------------------------------- the data module
class TdmGlobal : public QObject {
public:
    explicit TdmGlobal(QObject* parent = nullptr);
    ~TdmGlobal() override;

    // ---- session components
    db::Database Database1;
    db::Transaction IBTransaction1;   // read committed, rec_version, nowait; default commit-retaining
    db::Transaction Trans_up;         // writes committed at once
    db::Transaction TransSel;         // read-only, for single-value lookups; ends after 300,000 ms idle
    db::Query QuTransSel;             // lookup query on TransSel
    db::Query QuTransUpExec;          // error rows, on Trans_up
    db::Query quExec, quAux, quTmp, quLaco, quLacoAux, quLacoAux2, QuCampo, QuContadorDados;
    db::Query spOutros;               // stored procedures: "execute procedure ..."
    db::Script IBScript;
    db::Query quEmpresa;              // "select * from EA" (its rules belong to the company subsystem)
    db::Query quCadEmp, quEmpProc, QuHabFilial, QuUsuario, QuEmpresaSelecionada;
    db::UpdateSQL usHabFilial;        // QuHabFilial's rows of AUGC02HL by HLCODIGO
    db::Services IBBackup, IBRestore, IBValidate, IBStat, IBLog, IBProperties, IBConfigService, IBSecurity;
    QTimer Database1IdleTimerComp;    // the connection's idle timer
    QTimer TransSelIdleTimer;

    // ---- database information (IBDatabaseInfo1)
    QString VersaoServidor() const;   // server version text
    int DialetoBanco() const;

    // ---- the parts of the other subsystems
    TdmParte* Parte(const QString& nome) const;
    template <class T> T* ParteDe(const QString& nome) const { return dynamic_cast<T*>(Parte(nome)); }
    void AdicionarParte(const QString& nome, std::unique_ptr<TdmParte> parte);
    // Datasets by name: the data module's own and those its parts register (rules of one part that read the
    // current row of another part's dataset find it here). nullptr when no dataset has that name.
    db::DataSet* DataSetPorNome(const QString& nome) const;
    void RegistrarDataSet(db::DataSet& ds);   // by ds.Name, case-insensitive; a later one of the name replaces it
    void RemoverDataSet(db::DataSet& ds);
    // A shared query's own statement: the one the data module gives it (as it stands when it is registered, or
    // once its part is made); "" for none.
    QString InstrucaoPropria(const db::Query& q) const;
    // Opens a shared query on its own statement, whatever statement another window left it: closed and given its
    // own back when it holds another one. Already open on its own, or with a row being typed, it stays as it is.
    void AbreComInstrucaoPropria(db::Query& q);
    // Every registered dataset, in the order of their names (the developer tools walk them).
    QList<db::DataSet*> DataSetsRegistrados() const;

    // ---- start-up
    void DataModuleCreate();                  // program folder, start time, switches, parts, opens Database1
    void Database1BeforeConnect();
    void Database1AfterConnect();
    void Database1AfterDisconnect();
    void Database1IdleTimer();
    void AppException(const std::exception& e);
    void RegistrarAtividade();                // user activity: iTempoOcioso = now
    // Reads the command line (switches, login, batch modes); DataModuleCreate calls it with ArgumentosLinhaComando.
    void LerLinhaComando(const QStringList& argumentos);
    QStringList ArgumentosLinhaComando;       // the application's arguments (tests set their own)
    bool bCredenciaisLinhaComando = false;    // "-open", "-openauto", "-openfil" gave user and password
    QString sModoAbertura;                    // "-open", "-openauto", "-openfil", "-openlogin" or ""
    QString sJanelaLinhaComando, sChaveLinhaComando;
    bool bPrimeiraConexao = true;             // a failure of the first connection ends the program
    bool bPagarSemInteracao = false;          // set by another package: the payable rules ask nothing

    // Company parameter of the open quEmpresa row ("" when closed or missing).
    QString ParamEmpresa(const QString& campo) const;
    QString ParamEmpresa(const char* campo) const;   // a column named in the code: no string made to find it
    QString FilialAtual() const { return ParamEmpresa("CODIGO"); }

    // ---- server services
    void SetaPropriedades(db::Services& servico);
    void SetIbBackupProperties(const QString& arquivo);
    void SetIbRestoreProperties(const QString& arquivo);
    void SetIbStatProperties();
    void SetIbValidateProperties();
    QString ArquivoBackup;                    // the file set by SetIbBackupProperties / SetIbRestoreProperties

    // ---- lookups (a query of nullptr = the data module's own)
    QString CarregaDado(const QString& expressao, const QString& tabela, const QString& condicao,
                        db::Query* query = nullptr);
    QString CarregaDado(const QStringList& colunas, const QString& tabela, const QString& condicao,
                        db::Query* query = nullptr);
    QString CarregaDadoDinamico(const QString& colunas, const QString& tabela, const QString& condicao,
                                db::Database* banco, db::Transaction* transacao);
    QString CarregaVariosDados(const QString& expressao, const QString& tabela, const QString& condicao,
                               db::Query* query = nullptr, const QString& separador = ",");
    QString CarregaVariosDadosAspas(const QString& coluna, const QString& tabela, const QString& condicao,
                                    const QString& separador = ",", db::Query* query = nullptr);
    double CarregaNumero(const QString& expressao, const QString& tabela, const QString& condicao,
                         db::Query* query = nullptr);
    int CarregaNumeroInteiro(const QString& expressao, const QString& tabela, const QString& condicao,
                             db::Query* query = nullptr);
    int ContadorDados(const QString& coluna, const QString& tabela, const QString& valor,
                      const QString& condicaoExtra = {}, bool maiusculo = false);
    int MaximoDado(const QString& coluna, const QString& tabela, const QString& colunaCondicao,
                   const QString& valor, const QString& condicaoExtra = {}, bool maiusculo = false);
    QString CodigoCadastralDisponivel(const QString& coluna, const QString& tabela, const QString& mascara,
                                      qint64 maximo, const QString& condicao = {}, bool procurarLacuna = false);
    QString RegistroAnteriorProximo(const QString& tabela, const QString& colunaChave, const QString& direcao,
                                    const QString& colunaOrdem, const QString& valorAtual,
                                    const QString& condicaoExtra = {}, bool maiusculo = false);
    // The first row's date (invalid when there is no row, the value is null or the statement fails).
    QDateTime CarregaData(const QString& coluna, const QString& tabela, const QString& condicao,
                          db::Query* query = nullptr);
    // Both columns of the first row; 0 for no row, a null column or a failure.
    void Carrega2Numero(const QString& coluna1, const QString& coluna2, const QString& tabela, const QString& condicao,
                        db::Query* query, double& valor1, double& valor2);
    double CarregaNumeroDinamico(const QString& colunas, const QString& tabela, const QString& condicao,
                                 db::Transaction* transacao, db::Database* banco);
    // Every row as first column + separator + second column, rows joined by the separator, then three blanks;
    // after a failure what was gathered.
    QString CarregaVariosDados2Col(const QString& colunas, const QString& tabela, const QString& condicao,
                                   db::Query* query = nullptr, const QString& separador = ",");
    // The items of a service order: internal code " - " kind, then " - " defect or " / OK ", each closed by
    // " || "; "" when the order has none.
    QString RetornaObservacaoRemanufatura(const QString& ordemServico);
    // Reopens the query on the select and moves to its first row; a failure is traced and the query stays closed.
    void CarregaQuery(const QString& colunas, const QString& from, const QString& condicao, db::Query& query);
    // The table's column names in table order joined by the separator, without CODPK and the excluded ones
    // (a name equal to `excluido`, or written in it as " NAME,"); with quantidade > 0 only positions 0..quantidade.
    QString RetornarCampos(const QString& tabela, const QString& separador, const QString& excluido = {},
                           int quantidade = 0);
    QString RetornarCamposVariosExceto(const QString& tabela, const QString& separador, const QStringList& excluidos);
    // For each row of the two columns: juncao + " (" + condicao1 comparacao value1 + " and " + condicao2
    // comparacao value2 + ")", values as quoted literals, joined by the separator; "" after a failure.
    QString RetornaSQLCondicaoCampo(const QString& coluna1, const QString& coluna2, const QString& colunaCondicao1,
                                    const QString& colunaCondicao2, const QString& juncao, const QString& comparacao,
                                    const QString& separador, const QString& tabela, const QString& where,
                                    db::Query* query = nullptr);

    // ---- one unit of work: every action that writes several rows runs in one
    // Runs corpo as one unit on IBTransaction1 (started when needed) under a savepoint of its own. An inner
    // unit that fails goes back to its savepoint and rethrows: the outer unit decides. The outermost unit
    // commits once (commit-retaining) and then runs the AposConfirmar actions; when it fails every row it
    // wrote is undone, its actions are dropped and the failure reaches the caller.
    void UmaUnidade(const QString& ponto, const std::function<void()>& corpo);
    bool EmUnidade() const;
    // A unit that is undone leaves the session as it found it: every dataset it put in edit or insert is
    // cancelled, and the state a part registers here is given back. `guarda` runs when a unit opens and answers
    // what gives back what it read (a flag asking for pending work, the record a dataset showed); that runs
    // when the unit is undone, after its rows and its datasets' edits. The number takes it back out.
    int RegistrarEstadoUnidade(std::function<std::function<void()>()> guarda);
    void RemoverEstadoUnidade(int registro);
    // The same unit opened by one event and closed by another (a dataset's before-post and after-post): the
    // token AbreUnidade answers goes to ConcluiUnidade (released; the outermost commits and runs its actions)
    // or to DesfazUnidade (rolled back, its actions dropped, nothing rethrown). A unit opened inside it and
    // still open is closed the same way first; a token already closed does nothing. Without a token they close
    // the innermost open unit; with none open they do nothing.
    int AbreUnidade(const QString& ponto);
    void ConcluiUnidade(int token);
    void DesfazUnidade(int token);
    void ConcluiUnidade();
    void DesfazUnidade();
    // The one commit-retain of IBTransaction1 that data-module routines make: nothing inside a unit (the unit
    // commits at its end), nothing when the transaction is not active.
    void ConfirmaRetendo();
    // What must follow the commit (prints, sibling calls, window refreshes): inside a unit queued, run in order
    // right after the outermost commit and dropped when the unit (or the inner unit that queued it) fails;
    // outside a unit run at once. After the commit every action runs; the first failure is raised at the end.
    void AposConfirmar(std::function<void()> acao);
    // The transaction of a routine that commits on its own: Trans_up outside a unit; inside one the unit's
    // IBTransaction1, so that the unit's rollback undoes it and no two transactions lock the same rows.
    db::Transaction& TransacaoComitando();
    // Runs corpo on TransacaoComitando(): outside a unit started when needed, committed at the end and rolled
    // back on a failure; inside one as an inner unit, committing nothing. A failure reaches the caller.
    void GravaComitando(const QString& ponto, const std::function<void(db::Transaction&)>& corpo);

    // ---- statements
    bool ExecutaSQL(const QString& sql, bool abrir = false);
    bool ExecutaSQLComita(const QString& sql, bool abrir = false);
    bool ExecutaScriptSQL(const QString& script);
    bool UpdateCampo(const QString& tabela, const QString& coluna, const QString& valor, const QString& condicao);
    bool UpdateCampoCommit(const QString& tabela, const QString& coluna, const QString& valor,
                           const QString& condicao);
    bool UpdateCampoData(const QString& tabela, const QString& coluna, const QDate& data, const QString& condicao);
    bool UpdateCampoValor(const QString& tabela, const QString& coluna, double valor, const QString& condicao);
    bool UpdateCampoValorCommit(const QString& tabela, const QString& coluna, double valor,
                                const QString& condicao);
    // One column by the parameter pParam on Trans_up, committed at once.
    bool UpdateCampoVariavelCommit(const QString& tabela, const QString& coluna, const QVariant& valor,
                                   const QString& condicao);
    // Two columns by the parameters pParam1 and pParam2 on the main transaction, no commit.
    bool Update2Campos(const QString& tabela, const QString& coluna1, const QVariant& valor1, const QString& coluna2,
                       const QVariant& valor2, const QString& condicao);
    bool Update2CampoValorCommit(const QString& tabela, const QString& coluna1, const QString& coluna2, double valor1,
                                 double valor2, const QString& condicao);
    // One row with a parameter per column, values bound in order, on the query (quExec when none); with the
    // flag the query's transaction is commit-retained. False after the report (and the permission notice).
    bool InsertTable(const QString& tabela, const QStringList& colunas, const QVariantList& valores,
                     db::Query* query = nullptr, bool comitar = false);
    // "UPDATE table SET column = :column, ..." + condition, values bound in order; as InsertTable.
    bool EditTable(const QString& tabela, const QString& condicao, const QStringList& colunas,
                   const QVariantList& valores, db::Query* query = nullptr, bool comitar = false);
    // Runs a statement on the query with the values bound to its parameters in order; with the flag the query's
    // transaction is commit-retained. Traced and reported under `rotina` (permission notice shown); false then.
    bool ExecutaNaQuery(const QString& rotina, const QString& sql, db::Query& query, const QVariantList& valores = {},
                        bool comitar = false);
    bool DeletaRegistros(const QString& tabela, const QString& condicao);
    bool DeletaRegistrosCommit(const QString& tabela, const QString& condicao);
    bool VerificaExistenciaTabelaCampo(const QString& tabela, const QString& coluna);
    bool VerificaExistenciaTabelaIndex(const QString& tabela, const QString& indice);
    bool VerificaExistenciaTabelaChavePrimaria(const QString& tabela, const QString& nome);
    // The permission notice (server refused a right); "" when the failure is something else.
    static QString TratarSemPermissao(const std::exception& e);

    // ---- queries and fields created at run time
    void AbreQueryMoveBy(const QString& sql, db::Query& query, int linhas);
    // A query on Database1/IBTransaction1 with the trace handlers; the caller owns it. nullptr on failure.
    std::unique_ptr<db::Query> CriarIbQuery();
    void LigarTrace(db::DataSet& ds);          // the shared before/after-open trace handlers
    bool CriarTField(const QString& campo, const QString& tabela, const QString& rotulo, const QString& mascara,
                     db::Query& query);
    static bool ExisteTField(const QString& campo, const db::DataSet& ds);
    void CompletaQuery(db::Query& query);

    // ---- dataset verbs and field helpers
    void InserirRegistro(db::DataSet& ds);
    void SalvarAlteracoes(db::DataSet& ds);
    void CancelarAlteracoes(db::DataSet& ds);
    void ExcluirRegistro(db::DataSet& ds);
    static void ZerarFloatField(db::DataSet& ds);
    static void ZerarNumericField(db::DataSet& ds);
    static void ZerarNumericFieldNull(db::DataSet& ds);
    void VerificaChavePrimaria(const QString& coluna, const QString& tabela, const QString& valor);
    void AvisaCamposObrigatorio(db::DataSet& ds, bool abortar);
    // The loader of a table's row for AbreSeJaExiste (products, customers, partners register theirs).
    using CarregadorRegistro = std::function<void(const QString& codigo)>;
    void RegistrarCarregador(const QString& tabela, CarregadorRegistro fn);
    // The tables that have a loader, and a table's loader (empty when it has none).
    QStringList TabelasComCarregador() const;
    CarregadorRegistro Carregador(const QString& tabela) const;
    void AbreSeJaExiste(const QString& coluna, const QString& codigo, const QString& tabela, db::DataSet& ds);
    static double LacoDeSoma(db::DataSet& ds, const QString& campo);
    // Sum over the selected rows (bookmarks) of a grid's dataset.
    static double LacoDeSomaSelecionado(db::DataSet& ds, const QList<db::Bookmark>& selecionados,
                                        const QString& campo);
    // Display formats by field kind and name (quantities by EA.UGDECIMALQTDE, prices by UGDECIMALVALORPROD,
    // the time columns "hh:mm", dates "dd/mm/yy"); text fields are left alone.
    void SetaMascaraField(db::DataSet& ds);
    // The same for the fields that have no display format yet.
    void SetaMascaraFieldSemDisplay(db::DataSet& ds);
    // The display mask of 0 to 10 decimals; "###,###,###,###,##0.00" for any other number.
    static QString RetornaMascaraCasasDecimais(int casas);
    // Fields of the target without a caption take the caption of the source field of the same origin.
    static void SetaDisplayLabel(db::DataSet& origem, db::DataSet& destino);
    // Captions in lower case with a capital first letter.
    static void SetaDisplayLabelMinusculo(db::DataSet& ds);
    // The combo's items become the captions of the dataset's fields, in field order.
    static void CarregaCamposTabelaManterOrdem(db::DataSet& ds, QComboBox* combo);
    // Empties the window's edits: every edit-family control (masked, date, number edits, memos) with the flag,
    // plain line edits only without it.
    static void LimpaEdit(QWidget* janela, bool todos);
    static void GerarListaComponente(QWidget*) {}
    // The filter of a window: program folder + window name + suffix + "Filtro.ini", one block per edit, number
    // edit, check box, radio group and combo box. A date is kept as days from the day it was saved.
    void CarregarFiltroJanela(QWidget* janela, const QString& sufixo = {});
    void SalvarFiltroJanela(QWidget* janela, const QString& sufixo = {});
    // Runs pending events while `janela` is the active window; then, when the main window is active,
    // focuses `retornarFoco`.
    static void AguardaJanelaRetornaFoco(QWidget* janela, QWidget* retornarFoco);
    // SetText rules of fields.
    void ValidaData(db::Field& campo, const QString& texto);
    void ValidaHora(db::Field& campo, const QString& texto);
    void ValidaNumeroInteiro(db::Field& campo, const QString& texto);
    void ValidaNumeroReal(db::Field& campo, const QString& texto);
    bool VerCgc(const QString& cnpj);
    bool VerCpf(const QString& cpf);
    static QString FormatarCPFCNPJ(const QString& texto, bool cpf);

    // ---- SQL text builders
    static void LimpaFiltro(db::Query& query);
    static void AlocaFiltro(const QString& condicao, db::Query& query);
    // The condition after the last WHERE of the outer statement (never inside a sub-select).
    static void AlocaFiltroFinal(const QString& condicao, db::Query& query);
    // The join right after the FROM part, before the outer WHERE, GROUP BY or ORDER BY.
    static void AlocaLigacao(const QString& ligacao, db::Query& query);
    // Only for the master user with the SQL display switch on: keeps the query's statement in
    // "MorSQL/<name>_Base.sql" and, when "MorSQL/<name>.sql" holds a select that only its owner can change,
    // runs that instead (traced). Otherwise nothing.
    void SQLCarregaInstrucaoBase(const QString& nome, db::Query& query);
    // " and ..." condition, or "" when nothing applies. tipo: the field's type; operador "I", "=", "E", "F",
    // "N", "C", "G". Values are written through the literal builders.
    QString AdicionaFiltro(const QString& campo, const QString& valor1, const QString& valor2, db::FieldType tipo,
                           const QString& operador);
    static void AlocaOrderBy(const QString& ordem, db::Query& query, bool reabrir = false);
    static void LimpaOrderBy(db::Query& query, bool reabrir = false);
    static void AlocaSelect(const QString& colunas, db::Query& query);
    QString SQLFiltroFilial(const QString& tabela, const QString& alias);
    void AdicionaFieldDraveCreatorAlias(db::Query& query, const QString& tabela, const QString& alias);
    // The columns of the tables as "ALIAS.COLUNA" (and bare "COLUNA" too when the flag is set), upper case:
    // the names a filter condition may compare (CondicaoSomenteColunas).
    QSet<QString> ColunasDasTabelas(const QList<std::pair<QString, QString>>& aliasTabela, bool semAlias = false);
    // Fills the cost work table ACEM14MCSP through SPACEM14MCSP_INSERE (kind 1: the product, or the products the
    // filter selects; 2: every product; 3: the items of the entry document); with the flag the table is emptied
    // first. The filter must hold only comparisons of the product's (pd), its bands' (px) and the bands' (fx)
    // columns: any other text is refused before it reaches the database.
    void InsereSPACEM14MCSP(const QString& produto, const QString& documento, const QString& serie,
                            const QString& cliente, const QString& operacao, const QString& filial, int tipo,
                            bool limpar, const QString& filtro);

    // ---- audit and integration rows
    // One ArqLog row; false when it could not be written (the failure is reported, the caller goes on).
    bool GravaLog(const QString& usuario, const QString& acao, const QString& observacao, const QString& tabela,
                  const QDate& data, const QTime& hora);
    // One ARQLOGEXCEPT row of the error report (the routine and the report's lines, the station, the module's
    // date, a picture of the window when UGTIRAPRINT asks for it), committed at once; raises on failure.
    void GravaLogExcecao(const QString& rotina, const QStringList& excecao);
    void GravaLogComChave(const QString& usuario, const QString& acao, const QString& observacao,
                          const QString& tabela, const QDate& data, const QTime& hora, const QString& chave);
    void GravaLogComChaveFuncao(const QString& usuario, const QString& acao, const QString& observacao,
                                const QString& tabela, const QDate& data, const QTime& hora,
                                const QString& chave, const QString& funcao, const QString& idFuncao);
    void MontaChavePrimariaExcluida(QString& chave, db::DataSet& ds);
    void GravaChavePrimariaExcluida(QString& chave, const QString& tabela);
    // Items of the document about to change keys: the sales subsystem registers how to walk them.
    using ChavesItensFn = std::function<QStringList()>;
    void RegistrarChavesItensAcem14it(ChavesItensFn fn);
    void GravaTrocaChavePrimariaAcem14it(const QString& naoUsado, const QString& tabela);
    void LogWeb(const QString& origem, const QString& mensagem, int codigo);
    // The address of the error reports (setting "LogWeb/Endereco").
    static QString EnderecoLogWeb();

    // ---- users, operation passwords, currencies and units
    // False for a master user; else true when the logged-in user is a seller's user (AUGC0501, FTIPO 'V').
    bool UsuarioVendedor();
    // Only when OFVERIFICA is "S" or "A" and the operation has a password (AFVC0901.OFSENHA, kept as a hash):
    // the prompt; cancelled: silent abort; wrong: "Senha inválida." (abort). A clear password of an older
    // database is accepted once and replaced by its hash.
    void VerificaSenhaOperacao(const QString& codigoOperacao);
    // The quote of the currency on the date (AGPC7601: one row per currency and month, columns D01..D31). A missing
    // or zero quote: with `retroceder` the days before are tried, back to the currency's first month; else
    // "Cotação da moeda não informada, dia dd/mm. Operação Abortada!" and the action ends. 0 when the currency
    // has no row at all.
    double CotacaoMoeda(const QString& moeda, const QDate& data, bool retroceder);
    // The quote of the day, 0 when missing, no message.
    double CotacaoMoedaZero(const QString& moeda, const QDate& data);
    // A positive fractional quantity of a unit whose UMFRACIONA (UNMED, by DESCRICAO) is "N" becomes its integer
    // part, with the notice when `mostrar`; with `abortar` the notice's abort is absorbed (the integer part is
    // still answered). Any failure answers the quantity unchanged.
    double VerificaUnidadeFracionamento(const QString& unidade, bool mostrar, bool abortar, double quantidade);

    // ---- message boxes (members as the Parts name them)
    void MostraAviso(const QString& texto, bool abortar = false) { ::MostraAviso(texto, abortar); }
    [[noreturn]] void MostraErro(const QString& texto) { ::MostraErro(texto); }
    void PreparaSplashForm(int numero, const QString& texto, const QString& acao);

    // ---- window layouts and station files
    // With modoDesenho the window's controls are marked for customisation: those the form places (not a layout,
    // not a menu, tool or status bar) follow a left-button drag and resize from their lower-right corner until
    // DesativarDraveControlControle; their geometry is what SalvarConfiguracaoJanela keeps.
    bool CarregarConfiguracaoJanela(QWidget* janela, bool modoDesenho = false, bool forcar = false,
                                    const QString& sufixo = {});
    bool SalvarConfiguracaoJanela(QWidget* janela, bool modoDesenho = false, bool forcar = false,
                                  const QString& sufixo = {});
    QString ArquivoConfiguracaoJanela(QWidget* janela, const QString& sufixo) const;
    void DesativarDraveControlControle(QWidget* janela);
    QString RetornaLinhaArquivo(const QString& arquivo, int linha);
    // Sets lines of "ArqCam.ini" (padding it with empty lines to at least minimoLinhas) and saves it, unless
    // the run does not write files ("-NaoGravar"); true when it was written. A failure to write is reported
    // under the routine's name.
    bool GravaLinhasArqCam(int minimoLinhas, const QList<std::pair<int, QString>>& valores, const QString& rotina);
    // Postal-code database.
    QString CEPRetornarCaminhoDados();
    void CEPGravarCaminhoDados(const QString& caminho);
    bool CEPConectarBaseDadosCEP(db::Database& banco);

    // The fixed-width text file of a dataset, one line (CR LF) per row from the first: each field followed by a
    // blank; texts without line breaks padded to their size; integers with digitosInteiros + 1 digits; reals as
    // whole hundredths (decimais 2, 11 digits) or ten-thousandths (4, 13 digits), "-" first when negative;
    // date-times "ddmmyy", or "hh:mm" when shown so (six blanks when empty); date-only and time-only fields are
    // left out. prefixo000 puts "000" before every number. False after the report.
    bool GeraTexto(db::DataSet& ds, const QString& arquivo, int decimais, int digitosInteiros, bool novoArquivo,
                   bool prefixo000 = false);
    // With `ler`: the line at the index (0-based; "" when the file or the line is missing), nothing written.
    // Else writes and answers "": with arquivoInteiro the file becomes the one line; otherwise the line at the
    // index is replaced (missing lines added empty; index 0 or below appends). A failure is only reported.
    QString SalvarEmArquivoTexto(const QString& arquivo, const QString& texto, bool ler, int linha,
                                 bool arquivoInteiro);
    // The file's lines, in order, into the edits' texts (null entries skipped); a missing file changes nothing.
    static void CarregarLinhasTXT(const QString& arquivo, const QList<QLineEdit*>& controles);
    // The example "<prefix><number as two digits>.lst" of the program folder into the memo; "Não foi possível
    // encontrar exemplo." when there is none.
    static void MostraExemploRelatorioMemo(QPlainTextEdit* memo, const QString& prefixo, int numero);
    // The shared save dialog: callers set Filter ("Texto (*.txt)|*.txt") and Title, run Execute and read
    // FileName, then put Filter back to "" and Title to "Salvar".
    struct DialogoSalvar {
        QString Filter;
        QString Title = QStringLiteral("Salvar");
        QString InitialDir;
        QString FileName;
        bool Execute();                       // true when a file was chosen
        bool ExecuteOpen();                   // the same, picking a file to open
    };
    DialogoSalvar s_SalvarArquivo;
    // The picture of one record: the AUGC70FT row FTCODIGO = chave, FTID = tipo, FTSEQUENCIA = sequencia of the
    // picture query (parameters ftCodigo, ftId, ftSequencia), appended empty when missing, in the picture
    // window; afterwards saved and closed. Nothing for a blank key; a failure is reported and shown.
    void InserirImagem(const QString& campo, const QString& chave, const QString& tipo, int sequencia,
                       db::Query& quFoto, const QString& titulo);

    // station-file values read at connection (lines 14 and 16 of "ArqCam.ini")
    QString sJanelaAbertura, sClienteAbertura;
    QString sLoginAutomatico;      // the credential of line 12 (unprotected), "" when none
    QDateTime dUltimaConexao;

private:
    // What gives back the state the units from the index on found, the innermost unit's first.
    std::vector<std::function<void()>> Restauradores(size_t desde) const;
    void AnotaInstrucaoPropria(const db::DataSet& ds);
    struct Impl;
    std::unique_ptr<Impl> d;
};

extern TdmGlobal* dmGlobal;

// ---------------------------------------------------------------- codes and permissions of the toolbox
// "999" or the company's generic products PRGENERICO1 / PRGENERICO2 (upper case).
bool ProdutoGenerico(const QString& codigoProduto);
// A cash-flow account of 100 or below (or not a number), or one whose ACXC9001.CONTA_DE_BANCO is "S".
bool VerificaContaCxBanco(const QString& conta);
// The date itself, or the first day after it that the holiday agenda (AUGC3301, AGID "F") does not hold:
// the agenda is the configuration (weekends count only when they were entered as holidays).
QDate ProximoDiaUtilPorConfiguracao(const QDate& data);
// True when AUGC71PE holds no price permission (PEID 'V') for the user, or for the user's group when
// UGPERMISSAOMENU is "G" and the login took one. A failed read counts as no permission.
bool UsuarioSemPermissaoPreco(const QString& usuario);
// True when the user holds the menu permission of the product-origin item (its name a setting).
bool UsuarioPermitidoOrigem(const QString& usuario);
// True, after the notice, when the date lies before the processing company's PADATAPROCESSO under CBFECHAMES:
// "T" every module; "N" the accounting module "CB"; "E" every module but "PV" and "OS". The caller decides.
bool VerificaBloqueioAlteracao(const QDate& data, const QString& modulo);
// The output-document layout file of the layout folder (sCaminhoAcinf, else the program folder): under
// NFDADOSRODAPE "I" with a branch given, "ACINF" + the branch as given + ".INI" (nothing created); else, for a
// station whose branch is not "01", "ACINF" + that branch + ".INI" (copied from "ACINF.INI" when missing);
// else "ACINF.INI". Traced.
QString RetornaArquivoConfiguracaoNotaFiscal(const QString& filial);
