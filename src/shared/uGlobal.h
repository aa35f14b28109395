#pragma once
#include <QPair>
#include <QList>
// The module's routine library: text, number, date and domain helpers, files and processes, mail and
// downloads, small database helpers. Exception reporting and SQL literals are the core's, and come with it.
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>
#include <QChar>
#include <QList>
#include <QVariantMap>

class QComboBox;
class QImage;
class QLabel;
class QListWidget;
namespace ui { class DBGrid; }

namespace db { class DataSet; class Database; class MemTable; class Query; class Transaction; }

// The value chosen by the condition.
template <class A, class B>
auto iif(bool condicao, A&& seVerdadeiro, B&& seFalso) -> std::common_type_t<std::decay_t<A>, std::decay_t<B>>
{
    if (condicao)
        return std::forward<A>(seVerdadeiro);
    return std::forward<B>(seFalso);
}
inline QString iif(bool condicao, const char* seVerdadeiro, const char* seFalso)
{
    return QString::fromUtf8(condicao ? seVerdadeiro : seFalso);
}

// ---------------------------------------------------------------- texts and numbers

QString RemoveAcento(const QString& texto);
QString RemoveMascaraAcento(const QString& texto);
QString RetornaTextoSemCaracterEspecial(const QString& texto);   // upper case, accents and symbols replaced
QString RetornaParteNumerica(const QString& texto);
QString RetornaZeroDireita(const QString& texto, int tamanho);
// The n-th part (from 1) split at the separator; empty past the end; n < 1 shows a message and aborts.
QString PegaValorColuna(const QString& texto, const QString& separador, int n);
bool TextoIn(const QString& texto, const QStringList& lista);
QString RetornaProximaLetra(const QString& codigo);
QString FormatStr(const QString& mascara, const QString& valor);
double StrToReal(const QString& texto);                   // -1 when not a number
std::optional<double> StrToRealValido(const QString& texto);
// Text between the first <tag> and </tag>; the result is left as given when the tag does not occur.
QString RetornaTextoPelaTagXML(const QString& xml, const QString& tag, const QString& resultado = {});
QString RetornaHTML(const QString& texto);                 // escaped, carriage returns as <BR>
QString RetornaHTMLMarcado(const QString& marcacao);      // markup kept as written, carriage returns as <BR>
QColor RetornaCor(const QString& nomeCor);
// The value in Portuguese words between prefix and suffix, spread over lines of the given width without
// splitting words (a line never begins with "E "); with a fill character the last line is filled with it.
QStringList ValorExtenso(double valor, const QString& prefixo, const QString& sufixo, int tipoMoeda,
                         QChar preenchimento, int larguraLinha, int quantidadeLinhas);
QString ValorExtenso(double valor, int tipoMoeda = 3);    // the words alone, one line
QString PegaParteChaveNFe(const QString& chave, int parte);
bool VersaoMaior(const QString& primeira, const QString& segunda);
// Evaluates formula CFFORMULA of AUGC55CF with the "#C=" fields of the dataset's row; 0 after a message.
double CalcularFormula(const QString& codigoFormula, db::DataSet& dataset);
// Evaluates an arithmetic expression (numbers, + - * /, parentheses); nullopt when it is not one.
std::optional<double> AvaliarExpressao(const QString& expressao);

// ---------------------------------------------------------------- datasets, lists and grids

// Clears the list and adds the caption of every field in field order (item index = field index); a failure
// (also no dataset) is reported under "CarregaCamposTabela" and leaves what was added.
void CarregaCamposTabela(db::DataSet* dataset, QComboBox* combo);
void CarregaCamposTabela(db::DataSet* dataset, QListWidget* lista);
void CarregaCamposTabelaAdic(db::DataSet* dataset, QListWidget* lista);   // adds without clearing
// The name of the first field whose caption is exactly the text; "" when none.
QString GetFieldbyDisplay(const QString& rotulo, const db::DataSet& dataset);
// Pick lists of the columns ANTIPOENDERECO and ANUF of the grid.
void SetPickList(ui::DBGrid& grade);
// Append (or edit the current row), set the field of that index and post; a failure shows the notice and
// ends the action.
void AdicionaRegistroClientDataSet(db::DataSet& dataset, const QString& texto, int indice);
void EditaRegistroClientDataSet(db::DataSet& dataset, const QString& texto, int indice);
// The same for memory tables (opened when closed); an index past the fields is only traced; a failure shows
// the notice without ending the action.
void AdicionaRegistroMemoryTable(db::MemTable& tabela, const QVariant& valor, int indice);
void EditaRegistroMemoryTable(db::DataSet& tabela, const QVariant& valor, int indice);
void AdicionaListaPorArray(const QStringList& textos, QStringList& lista);
// When the list's current item is one of the indexes, unticks the other items of that group.
void CkListMarcarUnico(QListWidget* lista, const QList<int>& indices);

// ---------------------------------------------------------------- code domains

// The display text of a stored code in a named domain (one table of data; AUGC72ID as fallback where
// the domain has one). Never fails.
QString RetornaSituacaoEquivalente(const QString& codigo, const QString& dominio);
QStringList DominiosSituacao();                           // the domain names known
// A chosen option text back to its number: "12 - Nome" -> 12; 0 when there is no "-" or the part before it
// is not a whole number.
int NumeroAntesDoHifen(const QString& texto);

extern const QStringList sTipoFornecedor;
extern const QStringList sClienteClassificacao;
extern const QStringList sFornecedorClassificacao;
extern const QStringList sUF;
extern const QStringList Impostos;
extern const QStringList CFOPDevolucao;
extern const QStringList sModelosNFPermitidos;
bool VerificaInsModelosNFPermitidos(const QString& modelo);

extern QString sIdRelatorio;
extern QString sPesqProdTrechoCodigo, sPesqProdTrechoDescricao, sPesqProdTrechoComplemento,
    sPesqProdTrechoGrupo, sPesqProdTrechoFornecedor, sPesqProdTrechoBarras, sPesqProdTrechoOrigem,
    sPesqProdTrechoDinamico, sPesqProdTrechoAlternativo, sPesqProdTrechoTamanho, sPesqProdTrechoCor;
extern bool bPesqProdAbreCadastroProduto;

// ---------------------------------------------------------------- dates

QDate ProximoDiaUtil(const QDate& data);
QString RetornarFusoHorario(const QString& uf, QString& situacao);
QString RetornaTimeZone();                                 // "-0300"

// ---------------------------------------------------------------- files, processes, station

void CreatePath(const QString& caminho);
QString RetornaLinhaArquivoTexto(const QString& arquivo, int linha);
bool SalvarLinhasTXT(const QString& arquivo, const QStringList& linhas);
struct ProcessoIniciado { qint64 pid = 0; };
// Starts a command line (program and arguments, no shell); true when it started. Does not wait.
bool Executa(const QString& linhaComando, int modoExibicao, ProcessoIniciado* processo = nullptr);
// Starts and waits up to the limit (-1 or INT_MAX: no limit); the exit code, -1 when it could not start.
int ExecutaeEspera(const QString& linhaComando, int modoExibicao, int limiteMs);
QStringList DividirLinhaComando(const QString& linhaComando);
// Opens http/https addresses and existing documents with the desktop; executables are refused. While the
// main window exists, web addresses go to its web panel (RegistrarAbrirEnderecoWeb).
bool AbrirArquivoAssociado(const QString& arquivoOuEndereco);
// The main window's web panel: true when it took the address (false while there is no main window).
void RegistrarAbrirEnderecoWeb(std::function<bool(const QString& endereco)> fn);
void TrimAppMemorySize();
void AjustaJanelas(bool minimizar, bool modo, int& nivel);
void BeepErro(bool beepSistema = true);
void BeepOK(bool beepSistema = true);
int InfoUsuariosConectado(QString& texto);
// The display names of the table catalogue (its described entries, then the screen-designer tables of kind
// "P") and the physical table of one of them. The catalogue belongs to the administration, which registers
// its (description, table) pairs at start-up.
QStringList CarregarTabelas();
QString RetornarNomeTabelas(const QString& nomeExibicao);
void RegistrarCatalogoTabelas(QList<QPair<QString, QString>> descricoesTabelas);
bool CarregaImagem(const QString& arquivo, QLabel* imagem);
// A path stored in the database as a Windows station wrote it, as this station reaches it: backslashes become
// "/" and the first stored prefix of the setting "Caminhos/Prefixos" (entries "prefix|local folder", compared
// without regard to case) is replaced by its folder; an unmatched path is used as it is.
QString CaminhoLocalDoBanco(const QString& caminho);
// Reopen the pictures dataset (AUGC70FT rows of the code and kind, in sequence order) without its own
// before-open rule.
void CarregaImagemCliente(db::Query& quFoto, const QString& codigoCliente, const QString& tipo);
void CarregaImagemProduto(db::Query& quFoto, const QString& codigo, const QString& tipo);
// Pictures for the report engine's picture object (a QImage): a name holding ".BMP", ".JPG" or ".JPEG" (any
// case) of an existing file is loaded; any other name, or a missing file, leaves the picture as it was.
bool CarregaQRImagem(const QString& arquivo, QImage& imagem);
bool CarregaRLImagem(const QString& arquivo, QImage& imagem);
// The record's stored picture of the kind ("P" products) at that position (0 = the first, AUGC70FT by
// FTSEQUENCIA): the picture kept in FTFOTO, else the file FTCAMINHO names. False when there is none.
bool CarregaQRImagemTabela(const QString& codigo, const QString& tipo, int indice, QImage& imagem);
bool SetJPGECompression(int qualidade, const QString& origem, const QString& destino);
bool SetBMPCompression(int qualidade, const QString& origem, const QString& destino);
// Prints a text file on the default printer; to "<file>.pdf" beside it when there is none.
bool ImprimirArquivo(const QString& arquivo);

// ---------------------------------------------------------------- mail and downloads

bool EnviarEmail(const QString& remetente, const QString& assunto, const QString& destinatarios,
                 const QString& corpo, const QString& anexo);
bool EnviarEmailIdentificado(const QString& nomeRemetente, const QString& emailRemetente, const QString& assunto,
                             const QString& anexo, const QString& corpo, const QString& destinatarios);
// Opens the user's mail client with the message prepared; a station without one sends it through the SMTP account
// of "CfgEmail.ini" (enviadoPorSMTP says which). 0 when the client took it or the server accepted it.
int EnviaEmail(const QStringList& destinatarios, const QStringList& copias, const QStringList& copiasOcultas,
               const QStringList& anexos, const QString& emailRemetente, const QString& nomeRemetente,
               const QString& mensagem, const QString& assunto, bool carta, bool mostrarErro,
               bool* enviadoPorSMTP = nullptr);
// By SMTP with the account of "CfgEmail" + suffix + ".ini"; "OK" when sent, else the failure's text. An account
// not configured: the question, and "Sim" opens the settings window (ServicoConfigurarSMTP) before the message
// goes on. Each picture goes inline under IdImagemEmail of its path, typed by its content.
QString EnviaEmailHTML(const QStringList& para, const QStringList& cc, const QStringList& cco, const QString& assunto,
                       const QString& textoPuro, const QString& textoHTML, const QStringList& imagens,
                       const QStringList& anexos, const QString& sufixoConfiguracao = {});
// The content id a picture of EnviaEmailHTML goes under: its file name (characters a content id may not hold
// percent-encoded), so the HTML shows it as "cid:" + this id.
QString IdImagemEmail(const QString& caminho);
bool EnviarEmailOutlook(const QString& nomeRemetente, const QString& emailRemetente, const QString& assunto,
                        const QString& corpoHTML, const QString& corpoTexto, const QString& destinatarios,
                        const QStringList& anexos);
// Downloads from the update server (server and account are settings); true when downloaded.
bool BaixaArquivoFTPDrave(const QString& arquivoRemoto, const QString& pastaRemota, const QString& caminhoLocal,
                          const QString& legendaProgresso = {});
// Downloads "/AtuaMor/<name>" and runs it only when ConfereResumoAtualizacao accepts it.
bool BaixaExecuta(const QString& arquivo, const QString& textoProgresso = {});
// BaixaExecuta's pause after the download, in milliseconds, before it looks for the file (tests shorten it).
extern int iPausaBaixaExecuta;
// True when the local file's SHA-256 is the one "/AtuaMor/Resumos.sha256" gives <arquivo>, that list signed
// ("Resumos.sha256.sig", Ed25519, base64) with the key of setting Atualizacao/ChavePublica; otherwise the
// file is deleted and the user told.
bool ConfereResumoAtualizacao(const QString& local, const QString& arquivo, const QString& textoProgresso = {});

// ---------------------------------------------------------------- database helpers

bool ExisteGenerator(const QString& nome);
// Rows of a table, or of a FROM text ("from A join B ... where ..."), through "Select count(*)"; 0 after a report.
int TotalRegistros(const QString& tabelaOuFrom);
// " update table set column = value condition" on the query (the value already an SQL literal, see StrToSQL);
// with the flag the query's transaction is commit-retained. False after the report.
bool UpdateCampoQu(const QString& tabela, const QString& coluna, const QString& valor, const QString& condicao,
                   db::Query& query, bool comitar = false);
bool DeletaRegistrosQu(const QString& tabela, const QString& condicao, db::Query& query, bool comitar = false);
// The table's column names (read on the query) joined by the separator, without the excluded column
// (compared in upper case); with limite > 0 only positions 0..limite.
QString RetornarCamposQu(const QString& tabela, const QString& separador, const QString& excluido, int limite,
                         db::Query& query);
// A key drawn as the highest + 1 collides while another connection's row with that key is not committed, or
// after it was: true for those errors (unique key, lock conflict, deadlock, update conflict).
bool ConflitoDeChave(const std::exception& e);
// Runs the statement again after a short, growing wait while it fails with such a conflict (about 2 s in all);
// the last failure raises. Firebird undoes a failed statement alone, so repeating it is safe.
void RepeteEmConflitoDeChave(const std::function<void()>& instrucao);
// A product's characteristic row (ACEC11CP) and grid link (ACEC11PF, PFID "GP") through the query and its
// transaction: the key is the highest + 1 taken inside the insert, taken again when another connection took it
// first; commit-retained when asked. False after the failure was reported; they never raise otherwise.
bool InsereACEC11CP(const QString& prcodigo, int carcodigo, int cpnivel, int cpcodigopai, const QString& cpinativo,
                    const QString& prcodigonovo, const QString& prcodigopai, db::Query& q, bool comitar = true);
bool InsereACEC11PF(const QString& prcodigo, int grcodigo, db::Query& q, bool comitar = true);
// A query on the given (or the main) transaction and connection with the data module's trace handlers.
// nullptr after a message when it cannot be made.
std::unique_ptr<db::Query> CriarIBQueryCompleta(db::Transaction* transacao = nullptr, db::Database* conexao = nullptr);
std::unique_ptr<db::Query> CriarIBQueryComNomeePai(const QString& nome);
// A connection of its own (lc_ctype ISO8859_1) with a read-committed, rec_version, nowait transaction.
// The connection opens on first use; the caller owns both.
struct ConexaoPropria {
    std::unique_ptr<db::Database> conexao;
    std::unique_ptr<db::Transaction> transacao;
};
ConexaoPropria CriarConexaoBanco(const QString& usuario, const QString& senha, const QString& caminhoBanco);
void InsereEALOGPARAMS(const QString& campo, const QString& valorAntigo, const QString& valorNovo,
                       const QString& motivo, const QString& filial);
bool UpdateVersaoSPD(const QString& versao, int tipoDocumento);
struct ReferenciaACEM14REF {
    QString tipo;                                          // REFTIPO, the link kind letter
    QVariantMap valores;                                   // column of ACEM14REF -> value
};
bool InsereACEM14REF(const ReferenciaACEM14REF& referencia);
struct EnderecoCEP { QString cep, logradouro, bairro, cidade, uf, tipoLogradouro; };
bool RetornaCEPRepublicaVirtual(EnderecoCEP& endereco);
bool RetornaCEPViaCep(EnderecoCEP& endereco);
