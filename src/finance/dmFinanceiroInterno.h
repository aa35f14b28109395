#pragma once
// What only the finance folder uses: the field tables of its datasets, the code lists of their display
// handlers, the statements with bound values and the unit-of-work calls of its rules.
#include "platform/db/db.h"
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QDateTime>
#include <QList>
#include <functional>
#include <vector>

class TdmGlobal;
struct MovimentoCaixa;

namespace financeiro {

// ---------------------------------------------------------------- field tables
enum OpcaoCampo : unsigned {
    Obrigatorio = 1,
    SoLeitura = 2,
    NaoGravado = 4,     // joined by the select: never written
    Calculado = 8,      // OnCalcFields
};

struct Campo {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
    const char* formato = "";        // display format
    const char* mascara = "";        // edit mask
    unsigned opcoes = 0;
    const char* origem = "";         // select expression of a joined column
};

const std::vector<Campo>& CamposReceber();         // ACRC5001 with its joins
const std::vector<Campo>& CamposCXMov();           // ACXM9201 with its joins
const std::vector<Campo>& CamposCXContas();        // ACXC9001 with the parent's columns
const std::vector<Campo>& CamposContaVal();        // ACRC54OV
const std::vector<Campo>& CamposRecEnt();          // ACRC50CREN
const std::vector<Campo>& CamposCheque();          // ARQCHE01 with the issuer's name
const std::vector<Campo>& CamposMoeda();           // AGPC7601
const std::vector<Campo>& CamposCCusto();          // AUGC19CC
const std::vector<Campo>& CamposTipoPagamento();   // AUGC72ID
const std::vector<Campo>& CamposBandeira();        // ACRC50BA
const std::vector<Campo>& CamposPagar();           // ACPC6001 with its joins
const std::vector<Campo>& CamposFixo();            // ACPC9601 with the supplier's name
const std::vector<Campo>& CamposCXPrev();          // ACXC94XP with the account's description and mode
const std::vector<Campo>& CamposRecibo();          // AUGC40RB
const std::vector<Campo>& CamposReciboIt();        // AUGC40RBIT with two product columns

// Declares the persistent fields; a date field with the edit mask "!99/99/99;1;_" is checked by ValidaData.
void DeclaraCampos(db::DataSet& ds, const std::vector<Campo>& campos);
// The stored columns (not joined, not calculated), in table order.
QStringList ColunasGravadas(const std::vector<Campo>& campos);
// The select list of the joined columns ("cli.NOME", "tab.DESCRICAO as TABVCTO").
QStringList ColunasJuntadas(const std::vector<Campo>& campos);
// Insert, modify and delete of the stored columns by the old key; the refresh when the dataset's select (its
// table under `alias`) is given.
void MontaGravacao(db::UpdateSQL& u, const QString& tabela, const QStringList& colunas, const QStringList& chave,
                   const QString& selecaoRefresh = {}, const QString& alias = {});

// A dataset of the part: its select, its fields, the table and key its update object writes, and the refresh
// (the select without its condition, the table under `alias`) when its rows carry joined columns.
struct DefinicaoDataSet {
    QStringList sql{};
    const std::vector<Campo>& campos;
    QString tabela{};
    QStringList chave{};
    QString refresh{}, alias{};
};
// The select, the fields, the update object and the open trace of a dataset of the part.
void MontaDataSet(TdmGlobal& dm, db::Query& q, db::UpdateSQL& u, const DefinicaoDataSet& d);

// ---------------------------------------------------------------- code lists of the display handlers
// One column's list: stored code -> shown text. A domain column asks RetornaSituacaoEquivalente.
struct CodigoTexto {
    const char* codigo;
    const char* texto;
};
enum class Outro {
    Vazio,      // a code outside the list shows nothing
    Codigo,     // the code itself
    Texto,      // the text given in `outro`
};
enum class Entrada {
    Nenhuma,        // no typed text
    DaLista,        // a text of the list stores its code; any other leaves the field unchanged
    DaListaOuTexto, // the same, any other text stored as typed
    DaListaOuZero,  // a whole-number column: a text of the list stores its number, any other 0
    AntesDoHifen,   // any text stores its part before the first "-", trimmed (a number column: 0 when none)
    FormatoData,    // a text of the list, or its first code typed as itself; any other the list's last code
};
struct ListaCodigos {
    const char* dataset;
    const char* coluna;
    std::vector<CodigoTexto> codigos;
    const char* dominio = "";           // RetornaSituacaoEquivalente's domain instead of the list
    Outro outro = Outro::Vazio;
    const char* textoOutro = "";
    Entrada entrada = Entrada::Nenhuma;
    bool inteiro = false;               // the stored value is a number (IDTIPOPAG)
    const char* codigoTabela = "";      // AUGC72ID's IDID for the codes outside the list
    const char* rotulo = "";            // the column's caption, where the list gives it
};
const std::vector<ListaCodigos>& ListasFinanceiro();
const ListaCodigos* ListaDe(const QString& dataset, const QString& coluna);
// The shown text of a stored value (AUGC72ID read for the codes outside the list when the list asks it).
QString TextoDoCodigo(const ListaCodigos& l, const QVariant& valor);
// Writes the typed text into the field by the list's entry rule.
void EntradaDoTexto(const ListaCodigos& l, db::Field& f, const QString& texto);
// Every list of the dataset bound to its fields' GetText (and SetText when it takes typed text).
void LigaListas(db::DataSet& ds);

// The receivable's payment-type text: the domain, else AUGC72ID (IDID 'R') by the code, else the code.
QString TextoTipoReceber(const QString& codigo);

// ---------------------------------------------------------------- statements with bound values
// The text's parameters (":NOME") take the values in the order they first appear; an empty text binds null.
void Prepara(db::Query& q, const QString& sql, const QVariantList& valores);
// On the main transaction; failures reach the caller.
void Executa(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
QVariant Valor(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});   // null: no row
int Linhas(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});       // rows affected
// The columns of the first row (empty: no row), nulls as null variants.
QVariantList Linha(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// Every row, each as its columns.
QList<QVariantList> Todas(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});

// True for the server's refusal of a duplicate key (primary or unique).
bool ChaveDuplicada(const std::exception& e);
// Runs `inserir` with max + 1 of `maximo` (read on the main transaction); when the insert meets the key of a
// row another station wrote meanwhile (committed or not: an uncommitted one the read does not see), the number
// after the refused one, or after the highest read again, whichever is higher. Answers the number used.
int ProximoComRepeticao(TdmGlobal& dm, const QString& maximo, const QVariantList& valores,
                        const std::function<void(int numero)>& inserir);

// The dataset's post that meets the key of a row another station wrote meanwhile takes the number after the
// refused one, or `proximo()` when higher, into the key field (a new row only) and tries again instead of failing.
void NumeraNaChave(db::DataSet& ds, const QString& campo, const std::function<int()>& proximo);

// The values of a movement row as its counter-row takes them: the two accounts exchanged, the row's own
// CONTROLE in `lancamento`, every other column as the row holds it.
MovimentoCaixa ContraPartidaDe(db::DataSet& linha);
// A statement with its values written in, for the trace and the error report (its text when that fails).
QString TextoComValores(db::Query& q);

// ---------------------------------------------------------------- the unit of work
// The commit-retain of the main transaction that the rules make; nothing while a unit is open.
void ConfirmaRetendo(TdmGlobal& dm);
// One unit on the main transaction (savepoint; rolled back whole on an exception, which passes on).
void UmaUnidade(TdmGlobal& dm, const QString& ponto, const std::function<void()>& corpo);
bool EmUnidade(TdmGlobal& dm);

// ---------------------------------------------------------------- routines the receivable rules call
// The forecast, receipt and deletion-notice routines of the payable, receipt and forecast rules. The part
// that builds them fills each member (tests put their stand-ins); while one is empty the call is traced
// ("<routine> ausente") and passes over with its neutral answer.
struct TRotinasPrevisaoRecibo {
    // the forecast rows of one instalment (document, issuer, branch, kind "R"/"P", payable sequence, fallback
    // account, operation, receivable sequence, value, account of the operation, series, contract, cash entry)
    std::function<void(const QString& documento, const QString& emitente, const QString& filial,
                       const QString& tipo, const QString& sequenciaPagar, const QString& contaPadrao,
                       const QString& operacao, double sequenciaReceber, double valor, bool contaDaOperacao,
                       const QString& serie, int contrato, int movimento)>
        InserirCXPrevisao;
    // the forecast of a saved title kept in step
    std::function<void(const QString& documento, const QString& serie, const QString& emitente,
                       const QString& filial, const QString& tipo, const QString& sequenciaPagar,
                       const QString& operacao, double sequenciaReceber, double valor, db::DataSet& titulo)>
        AtualizaCXPrevCadastroConta;
    // the loaded forecast against its title: true when they agree (none loaded: true)
    std::function<bool(bool abortar, bool fechar)> CXPrevValidaValorLancado;
    // the receipt of the current receivable (document, value, flag)
    std::function<void(const QString& documento, double valor, bool flag)> EmitirReciboContaReceberCorrente;
    // the receipt of credits used (document, customer, branch, sequence, amount): its number, 0 when none
    std::function<int(const QString& documento, const QString& cliente, const QString& filial, double sequencia,
                      double valor)>
        EmitirReciboContaReceberCredito;
    std::function<void(int numero)> CarregaRecibo;
    // the deletion notice of a table (text, table)
    std::function<void(const QString& texto, const QString& tabela)> VerificaEnvioSMSExclusao;
};
TRotinasPrevisaoRecibo& RotinasPrevisaoRecibo();

// The payable routine and the forecast posting that the cash settlement calls; the payable rules fill them
// (and register quPagar by name). While one is empty the settlement shows "Rotina não disponível neste
// módulo: " + the routine and stops there (the forecast posting is traced and passed over).
struct TRotinasPagar {
    // a payable written from its columns by name (ACPC6001); true once stored
    std::function<bool(const QVariantMap& colunas)> InseriParcelaPagar;
    // one pair per forecast account of the title not excluded by the condition; answers their total
    // (document, issuer, sequence, kind "R"/"P", branch, account, date, title issue date, condition, value
    // posted, title value)
    std::function<double(const QString& documento, const QString& emitente, const QString& sequencia,
                         const QString& tipo, const QString& filial, const QString& conta, const QDateTime& data,
                         const QDateTime& emissao, const QString& condicao, double valorLancado, double valorTitulo)>
        GerarCXPrevisaoLancamento;
};
TRotinasPagar& RotinasPagar();
// quPagar reopened on the supplier's document with the extra condition (on "Pag."); the notice of a missing
// routine while the payable rules are not in the module.
db::DataSet& CarregaPagar(TdmGlobal& dm, const QString& fornecedor, const QString& documento, const QString& condicao);
// A receivable posted by the cash flow's own bookkeeping (a slot, a cancelled write-off): its rules run, but not
// the release password a person needs to change a paid title.
void PostaTituloPeloCaixa(db::DataSet& titulo);
// ---------------------------------------------------------------- a row read by column name
struct Registro {
    QVariantMap valores;   // by upper-case column name
    bool Vazio() const { return valores.isEmpty(); }
    QVariant Valor(const char* coluna) const;
    QString Texto(const char* coluna) const { return Valor(coluna).toString(); }
    double Numero(const char* coluna) const { return Valor(coluna).toDouble(); }
    bool Nulo(const char* coluna) const { return Valor(coluna).isNull(); }
};
// The first row of the statement (empty when none).
Registro LeRegistro(TdmGlobal& dm, const QString& sql, const QVariantList& valores = {});
// The current row of a dataset.
Registro RegistroDe(db::DataSet& ds);

// The windows of lower floors that the receivable rules open, as tests replace them; an empty member opens the
// search's own window.
struct TJanelasFinanceiro {
    // the forecast window of the loaded rows (kind)
    std::function<bool(const QString& tipo)> MostraJanelaPrevisao;
    // the bank search of a split (extra condition, caption); true and the bank when one was chosen
    std::function<bool(const QString& condicao, const QString& legenda, QString& banco)> SelecionaBanco;
    // the cash-flow account search of a settlement; true and the account when one was chosen
    std::function<bool(QString& conta)> SelecionaContaCaixa;
};
TJanelasFinanceiro& JanelasFinanceiro();

// The hourglass while a long rule works, the default cursor back in every case.
struct Ampulheta {
    bool ativa = false;
    Ampulheta()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            ativa = true;
        }
    }
    ~Ampulheta()
    {
        if (ativa)
            QApplication::restoreOverrideCursor();
    }
};

// The trace of a routine the module lacks yet.
void RotinaAusente(const QString& rotina);

// True for a text with more than blanks.
inline bool Preenchido(const QString& s) { return !s.trimmed().isEmpty(); }
// The audit row of a register's change (the logged-in user, today, now).
void Audita(TdmGlobal& dm, const QString& acao, const QString& observacao, const QString& tabela);

// Money in the texts a person reads: "1.234,56".
QString TextoValor(double valor, const char* formato = "###,###,##0.00");
// A date as the statements' date parameter (the day, time dropped).
QVariant DiaSQL(const QDateTime& d);
// A sequence as its integer text ("3").
inline QString TextoSequencia(double sequencia) { return QString::number(qint64(sequencia)); }
// Six digits ("000010").
QString Codigo6(qint64 numero);
// A joined (read-only) column of the current row set by a rule.
void PoeJuntada(db::DataSet& ds, const QString& campo, const QVariant& valor);
void PoeJuntada(db::DataSet& ds, const char* campo, const QVariant& valor);   // a name written in the code
// The field values of the current row for the trace.
QString ValoresDaLinha(db::DataSet& ds);
// The company's release password (SENHAMORREL, kept as a hash) against a typed one; with none configured an
// empty answer passes.
bool SenhaLiberacaoConfere(const QString& digitada);
// A typed amount ("12,345" or "12.345"); any other text shows "Valor <text> inválido." and aborts.
double ValorDigitado(const QString& texto);
// A document number as the INTEGER column of the document tables binds it; null (no row) when it is not one.
QVariant NumeroDocumento(const QString& documento);

} // namespace financeiro
