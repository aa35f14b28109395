/*
 * Repairs data already stored in the tables: dates kept as text, telephone formats, fiscal
 * classifications, and the date and status of lot rows. Every correction works on the main
 * transaction through a Unidade, whose savepoint lets a failed correction be undone without losing
 * earlier work of the same transaction. Five of them go through EmUmaUnidade, which turns a
 * failure into a report and a notice. The lot-date step and the two readers of text dates hold a
 * Unidade themselves, so an error they do not handle reaches their caller. The objects at the end
 * pair each routine's name with a call to it.
 */
#include "Correcoes.h"
#include "Atualizacao.h"
#include "core/uSessao.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace schema {

namespace {

constexpr const char* SUCESSO = "Operação efetuada com sucesso!";
// The general failure notice, for corrections that do not show the cause.
constexpr const char* FALHA_COMANDO = "Não foi possível realizar comando";
// A prefix: the caller appends the text that TratarExcecao makes of the exception.
constexpr const char* FALHA_CAUSA = "Não foi possível executar o comando.\rCausa do Erro: ";

using Parametros = std::vector<std::pair<QString, QVariant>>;

// One correction on the main transaction inside a savepoint: confirmed whole, or undone whole when the scope
// ends without Confirma (a statement raised).
class Unidade {
public:
    // If the SAVEPOINT statement raises here, the object was never built and its destructor does
    // not run, so there is no rollback to a savepoint that does not exist.
    explicit Unidade(Esquema& e) : e_(e)
    {
        db::Transaction* t = e_.Ctx().IBTransaction1;
        // A transaction already running is joined, not restarted; the savepoint then marks where
        // this correction's own work begins.
        if (!t->InTransaction())
            t->StartTransaction();
        Executa("SAVEPOINT SP_CORRECAO_DADOS");
    }
    ~Unidade()
    {
        // After Confirma the savepoint is released, and rolling back to it would fail.
        if (!aberta_)
            return;
        // The destructor may run while another exception is unwinding, and an exception leaving it
        // would end the program, so an error of the rollback itself stops here.
        try {
            Executa("ROLLBACK TO SAVEPOINT SP_CORRECAO_DADOS");
        } catch (...) {
            // the error that ended the unit is reported by the caller
        }
    }
    // A copy would roll back to the same savepoint a second time, perhaps after the first had
    // confirmed the work.
    Unidade(const Unidade&) = delete;
    Unidade& operator=(const Unidade&) = delete;

    // Returns the number of rows affected. The savepoint statements pass through here too, so they
    // appear in the log with the others.
    int Executa(const QString& sql, const Parametros& parametros = {})
    {
        e_.Log("quExec", sql);
        // The query must use the same transaction as the savepoint, or the rollback would not
        // cover what it writes.
        db::Query q(e_.Ctx().Database1, e_.Ctx().IBTransaction1);
        q.SetSQLText(sql);
        for (const auto& [nome, valor] : parametros)
            q.ParamByName(nome).SetValue(valor);
        q.ExecSQL();
        return q.RowsAffected();
    }
    // Every row of a query, read whole before anything is written.
    std::vector<QVariantList> Linhas(const QString& sql)
    {
        // Each row comes back as a list of values in the order of the select, so callers find a
        // column by its position.
        e_.Log("quAux", sql);
        std::vector<QVariantList> linhas;
        db::Query q(e_.Ctx().Database1, e_.Ctx().IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QVariantList l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Fields(i).Value();
            linhas.push_back(std::move(l));
        }
        q.Close();
        return linhas;
    }
    void Confirma()
    {
        Executa("RELEASE SAVEPOINT SP_CORRECAO_DADOS");
        // Cleared only after the release went through: if the release raises, the destructor still
        // rolls back. It must be cleared before the commit, because from here on there is no
        // savepoint to return to.
        aberta_ = false;
        e_.CommitRetaining();
    }

private:
    Esquema& e_;
    // True while the savepoint stands and the work is unconfirmed.
    bool aberta_ = true;
};

// A correction whose statements all run or none: the success notice, or the failure reported with its notice.
bool EmUmaUnidade(Esquema& e, const QString& rotina, const std::function<void(Unidade&)>& corpo,
                  const QString& sucesso, const std::function<QString(const std::exception&)>& falha)
{
    // The unit lives inside the try block, so on an exception its destructor has already rolled
    // back when a handler below runs. The error is therefore reported, and its notice shown, with
    // the partial work already undone.
    try {
        Unidade u(e);
        corpo(u);
        u.Confirma();
    } catch (const db::EAbort&) {
        // An abort goes up to the caller with no report or notice. Handlers are tried in order, so
        // this one must stay ahead of the general one.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(rotina, &ex);
        e.MostraAviso(falha(ex));
        return false;
    }
    // An empty success text means no notice; the result is still true.
    if (!sucesso.isEmpty())
        e.MostraAviso(sucesso);
    return true;
}

// Turns the wait cursor on for as long as the object lives, and off on every way out of the scope,
// exceptions included. The callback may be unset, and then nothing happens.
struct EsperaCorrecao {
    Esquema& e;
    explicit EsperaCorrecao(Esquema& x) : e(x) { if (e.Ctx().Cursor) e.Ctx().Cursor(true); }
    ~EsperaCorrecao() { if (e.Ctx().Cursor) e.Ctx().Cursor(false); }
};

// The window's progress bar, hidden again however the correction ends.
struct Barra {
    Esquema& e;
    int maximo;
    // The maximum is set before the first call, which shows the bar at zero.
    Barra(Esquema& x, int m) : e(x), maximo(m) { Posicao(0); }
    void Posicao(int p) const { if (e.Ctx().Progresso) e.Ctx().Progresso(p, maximo); }
    // A position and maximum of zero are the signal that takes the bar away.
    ~Barra() { if (e.Ctx().Progresso) e.Ctx().Progresso(0, 0); }
};

// Null and blank cells both become an empty text, so callers need a single isEmpty test. Padding
// at either end is trimmed.
QString TextoDaCelula(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// A text code compared with an integer column: only digits convert, anything else matches nothing (and a
// stray text does not stop the statement).
QString ComoInteiro(const QString& coluna)
{
    // The case has no else branch, so a text such as "12A" gives null, and a comparison with null
    // is not true; "12" gives 12. The column name goes into the SQL as it stands.
    return QString("case when %1 similar to '[0-9]+' then cast(%1 as integer) end").arg(coluna);
}

bool TemColuna(Esquema& e, const QString& tabela, const QString& coluna)
{
    // Only a definite yes counts; another answer is treated as if the column were absent.
    return e.ExisteCampo(tabela, coluna) == Existencia::Sim;
}

} // namespace

// ---- 89: the exit date in one statement, from texts "dd/mm/yy" (a longer text is left to line 102)
void CargaNovaDataSaidaAcem1401(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.CargaNovaDataSaidaAcem1401]");
    QString filtro;
    // Asks for a non-blank character in each of the positions 1 to 8. "05/03/24" passes; the empty
    // mask "  /  /  " stops at position 1. "05/03/2024" passes these eight but is left out by the
    // test of position 9 in the statement.
    for (int i = 1; i <= 8; ++i)
        filtro += QString(" and substring(DATA_SAIDA from %1 for 1) <> ''").arg(i);
    // Day and month change places before the cast, since Firebird reads a date with slashes month
    // first: "05/03/24" becomes "03/05/24", the 5th of March. Rows with MEDATASAIDA filled are not
    // touched, so the routine can run again. One text that does not convert fails the statement
    // for all rows.
    const QString sql = e.Dialeto(
        "update ACEM1401 set MEDATASAIDA = cast(substring(DATA_SAIDA from 4 for 2) || '/' || "
        "substring(DATA_SAIDA from 1 for 2) || '/' || substring(DATA_SAIDA from 7 for 2) as {TIMESTAMP}) "
        "where MEDATASAIDA is null" + filtro + " and substring(DATA_SAIDA from 9 for 1) = ''");
    EmUmaUnidade(e, "TfmAtualizacao.CargaNovaDataSaidaAcem1401", [&](Unidade& u) { u.Executa(sql); }, SUCESSO,
                 [](const std::exception&) { return QString(FALHA_COMANDO); });
}

// ---- 82: the pending-order reference from the purchase-order number of five characters at most
void AtualizacaoCampoVECODIGOPENDENCIA(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AtualizacaoCampoVECODIGOPENDENCIA]");
    // The test of the sixth character keeps a longer number from being cut: "12345" is copied,
    // "123456" is left out. References already filled stay as they are.
    EmUmaUnidade(e, "TfmAtualizacao.AtualizacaoCampoVECODIGOPENDENCIA", [](Unidade& u) {
        u.Executa("update AVEC8501 set VECODIGOPENDENCIA = substring(NUMERO_O_COM from 1 for 5) "
                  "where VECODIGOPENDENCIA is null and NUMERO_O_COM is not null "
                  "and substring(NUMERO_O_COM from 6 for 1) = ''");
    }, SUCESSO, [](const std::exception&) { return QString(FALHA_COMANDO); });
}

// ---- 95: telephones as digits, a blank after the area code
const std::vector<ColunaTelefone>& ColunasTelefone()
{
    // Each entry gives the table, its key columns separated by commas, the telephone column and
    // its backup column. Entries of one table must carry the same key text, because
    // TelefonesDaTabela takes the key from the first one it finds.
    static const std::vector<ColunaTelefone> colunas = {
        {"AUGC0301", "CODIGO_CLIENTE", "TELEFONE1", "TELEFONE1_BACKUP"},
        {"AUGC0301", "CODIGO_CLIENTE", "TELEFONE2", "TELEFONE2_BACKUP"},
        {"AUGC0301", "CODIGO_CLIENTE", "FAX", "FAX_BACKUP"},
        {"AUGC0301", "CODIGO_CLIENTE", "TELEFONE_COBRANCA", "TELEFONE_COBRANCA_BKP"},
        {"AUGC0301", "CODIGO_CLIENTE", "CLTELEFONEENTREGA", "CLTELEFONEENTREGA_BKP"},
        {"AUGC0301", "CODIGO_CLIENTE", "CLTELEFONEENTREGA2", "CLTELEFONEENTREGA2_BKP"},
        // a supplier and another partner may share a code: the kind is part of the key
        {"AUGC0501", "FCOD,FTIPO", "FFONE1", "FFONE1_BACKUP"},
        {"AUGC0501", "FCOD,FTIPO", "FFONE2", "FFONE2_BACKUP"},
        {"AUGC0501", "FCOD,FTIPO", "FFAX", "FFAX_BACKUP"},
        {"AUGC3701", "ANCODIGO", "ANTELEFONE", "ANTELEFONE_BACKUP"},
        {"AUGC3701", "ANCODIGO", "ANCELULAR", "ANCELULAR_BACKUP"},
    };
    return colunas;
}

namespace {

void TelefonesDaTabela(Esquema& e, Unidade& u, const QString& tabela)
{
    // Works only with the listed columns that exist in this database; a table with none of them is
    // left alone.
    std::vector<ColunaTelefone> colunas;
    for (const auto& c : ColunasTelefone())
        if (tabela == c.tabela && TemColuna(e, tabela, c.coluna))
            colunas.push_back(c);
    if (colunas.empty())
        return;
    const QStringList chave = QString(colunas.front().chave).split(',');

    // the copies, of the rows not yet in the new form
    QStringList copias;
    // A missing backup column drops just its own copy; the telephone column is still converted.
    for (const auto& c : colunas)
        if (TemColuna(e, tabela, c.copia))
            copias << QString("%1 = %2").arg(c.copia, c.coluna);
    // The copies must be taken before the cleaning below changes the numbers. A blank in position
    // 3 of the first column marks a row as converted, so a later run does not replace its copies.
    if (!copias.isEmpty())
        u.Executa(QString("update %1 set %2 where substring(%3 from 3 for 1) <> ''")
                      .arg(tabela, copias.join(", "), colunas.front().coluna));

    // mask characters, blanks and accents out, row by row
    QStringList lidas = chave;
    // The key columns come first in the select, so telephone column i is found at chave.size() +
    // i.
    for (const auto& c : colunas)
        lidas << c.coluna;
    QStringList atribuicoes, condicoes;
    for (int i = 0; i < int(colunas.size()); ++i)
        atribuicoes << QString("%1 = :V%2").arg(colunas[size_t(i)].coluna).arg(i);
    for (int i = 0; i < chave.size(); ++i)
        condicoes << QString("%1 = :K%2").arg(chave[i]).arg(i);
    const QString atualiza = QString("update %1 set %2 where %3")
                                 .arg(tabela, atribuicoes.join(", "), condicoes.join(" and "));
    for (const QVariantList& l : u.Linhas(QString("select %1 from %2").arg(lidas.join(", "), tabela))) {
        Parametros p;
        bool mudou = false;
        for (int i = 0; i < int(colunas.size()); ++i) {
            const QVariant v = l[chave.size() + i];
            // A null number is written back as null, not as an empty text.
            const QVariant limpo = v.isNull() ? QVariant() : QVariant(RemoveMascaraAcento(v.toString()));
            mudou = mudou || (!v.isNull() && limpo.toString() != v.toString());
            p.emplace_back(QString("V%1").arg(i), limpo);
        }
        // The update writes all telephone columns of the row together, so a single changed one is
        // enough to need it, and a row with none is skipped.
        if (!mudou)
            continue;
        for (int i = 0; i < chave.size(); ++i)
            p.emplace_back(QString("K%1").arg(i), l[i]);
        u.Executa(atualiza, p);
    }

    for (const auto& c : colunas) {
        // Takes area code and number out of a text still in brackets: "(11)9876-5432" gives "11",
        // "9876" and "5432", joined as "1198765432". It has to come before the blank is put in,
        // which counts positions from the bare digits.
        if (tabela == "AUGC3701")
            u.Executa(QString("update %1 set %2 = substring(%2 from 2 for 2) || substring(%2 from 5 for 4) || "
                              "substring(%2 from 10 for 4) where %2 starting with '('").arg(tabela, c.coluna));
        // "1198765432" becomes "11 98765432". A number with a blank in position 3 already, or a
        // null one, does not meet the condition.
        u.Executa(QString("update %1 set %2 = substring(%2 from 1 for 2) || ' ' || substring(%2 from 3 for 15) "
                          "where substring(%2 from 3 for 1) <> ''").arg(tabela, c.coluna));
    }
}

} // namespace

void AtualizarMascaraTelefone9Digitos(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AtualizarMascaraTelefone9Digitos]");
    if (!e.UsuarioMestre()) {
        e.MostraErro("Apenas o usuário administrador pode realizar essa alteração");
        return;
    }
    // Any answer but "Sim" leaves before a transaction or savepoint is touched. The question also
    // comes before the wait cursor is switched on.
    if (e.MostraPergunta(PERGUNTA_TELEFONE_9_DIGITOS, {"Sim", "Não"}) != "Sim")
        return;
    EsperaCorrecao espera(e);
    // The three tables share one unit, so a failure in the last one also undoes the first two.
    EmUmaUnidade(e, "TfmAtualizacao.AtualizarMascaraTelefone9Digitos", [&](Unidade& u) {
        for (const char* tabela : {"AUGC0301", "AUGC0501", "AUGC3701"})
            TelefonesDaTabela(e, u, tabela);
    }, SUCESSO, [&e](const std::exception& ex) { return FALHA_CAUSA + e.TratarExcecao(ex); });
}

// ---- 97: a fiscal classification for every NCM code of the products
namespace {

// A new classification as the register makes one: numeric columns 0, the next code.
void InsereClassificacao(Unidade& u, const QString& ncm)
{
    // The new code is one above the highest, or 1 in an empty table. The NCM code serves as both
    // number and description.
    QStringList colunas{"CODIGO", "NUMERO_CF", "DESCRICAO_CF"};
    QStringList valores{"(select coalesce(max(CODIGO), 0) + 1 from AFVC1201)", ":NCM", ":NCM"};
    // The numeric columns are read from the system tables, so the insert follows the table as it
    // is in this database. Computed columns are left out because they cannot be written, and
    // CODIGO because it is in the list already.
    for (const QVariantList& l : u.Linhas(
             "select trim(rf.RDB$FIELD_NAME) from RDB$RELATION_FIELDS rf join RDB$FIELDS f"
             " on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = 'AFVC1201'"
             " and f.RDB$FIELD_TYPE in (7, 8, 10, 16, 27) and f.RDB$COMPUTED_BLR is null"
             " and rf.RDB$FIELD_NAME not in ('CODIGO')")) {
        colunas << l[0].toString();
        valores << "0";
    }
    u.Executa(QString("insert into AFVC1201 (%1) values (%2)").arg(colunas.join(", "), valores.join(", ")),
              {{"NCM", ncm}});
}

} // namespace

void AtualizaClassificacaoFiscalcomNCMdoProduto(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AtualizaClassificacaoFiscalcomNCMdoProduto]");
    // The missing classifications are inserted first, so that the update of the products at the
    // end can find them. Where several match one NCM code, the product takes the one with the
    // lowest CODIGO.
    EmUmaUnidade(e, "TfmAtualizacao.AtualizaClassificacaoFiscalcomNCMdoProduto", [&](Unidade& u) {
        const auto codigos = u.Linhas("select distinct NCCODIGO from ACEC1101 where NCCODIGO is not null"
                                      " and NCCODIGO <> '    .  .  '");
        for (const QVariantList& l : codigos) {
            // Codes are compared without dots and blanks, so "8471.30.12" and "84713012" count as
            // the same.
            const QString semPontos = TextoDaCelula(l[0]).remove('.').remove(' ');
            if (semPontos.isEmpty())
                continue;
            // The check runs for each code in the transaction that does the inserts, so it sees
            // those made earlier in this loop. Two spellings of one code in the products thus give
            // one classification, not two.
            db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
            q.SetSQLText("select count(*) from AFVC1201 where replace(replace(NUMERO_CF, '.', ''), ' ', '') = :NCM");
            q.ParamByName("NCM").SetAsString(semPontos);
            q.Open();
            const bool registrada = q.Fields(0).AsInteger() > 0;
            q.Close();
            if (!registrada)
                InsereClassificacao(u, semPontos);
        }
        // a product without an NCM code keeps the classification it has
        u.Executa("update ACEC1101 p set CLASSIFICACAO_FISCAL = (select first 1 cast(c.CODIGO as integer)"
                  " from AFVC1201 c where replace(replace(c.NUMERO_CF, '.', ''), ' ', '') ="
                  " replace(replace(p.NCCODIGO, '.', ''), ' ', '') order by c.CODIGO)"
                  " where replace(replace(p.NCCODIGO, '.', ''), ' ', '') <> ''");
    }, "Atualização da Classificacao Fiscal realizada com sucesso.",
       [&e](const std::exception& ex) { return FALHA_CAUSA + e.TratarExcecao(ex); });
}

// ---- 100: the lot and serial rows take the date and time of their document's item
void AtualizacaoDataDocumentoAugc50ns(Esquema& e)
{
    // The expression below drops the seconds of DATA, takes off its own minutes of the day and
    // adds those of HORAMOVIMENTO. With DATA at 10:20:30 and a movement at 14:45, it adds 885 -
    // 620 = 265 minutes to 10:20:00 and gives 14:45:00. A null movement time counts as 0 and gives
    // midnight.
    Rastro r(e, "[TfmAtualizacao.AtualizacaoDataDocumentoAugc50ns]");
    // the item's day at the hour and minute of its movement time
    const QString momento =
        "dateadd(minute, coalesce(extract(hour from i.HORAMOVIMENTO) * 60 + extract(minute from i.HORAMOVIMENTO), 0)"
        " - (extract(hour from i.DATA) * 60 + extract(minute from i.DATA)),"
        " dateadd(millisecond, -cast(extract(second from i.DATA) * 1000 as integer), i.DATA))";
    // Builds the condition that all six key columns are filled; a row with a null or blank in one
    // of them keeps its MEDATA.
    QString naoVazios;
    for (const char* c : {"MEDOCUMENTO", "MESERIE", "MELOCAL", "OFCODIGO", "CLCODIGO", "PRCODIGO"})
        naoVazios += QString("%1coalesce(n.%2, '') <> ''").arg(naoVazios.isEmpty() ? "" : " and ", c);
    // There is no handler here: an exception leaves the routine, the unit rolls back on the way
    // out, and the caller has to report it. When several items match, the one with the lowest
    // SEQUENCIA gives the date.
    Unidade u(e);
    u.Executa("update AUGC50NS n set n.MEDATA = (select first 1 " + momento + " from ACEM14IT i"
              " where i.DOCUMENTO = " + ComoInteiro("n.MEDOCUMENTO") + " and i.COD_CLI = n.CLCODIGO"
              " and i.SERIE = n.MESERIE and i.COD_OP = " + ComoInteiro("n.OFCODIGO") + " and i.MELOCAL = n.MELOCAL and i.CODIGOPRODUTO = n.PRCODIGO"
              " order by i.SEQUENCIA) where " + naoVazios);
    u.Confirma();
}

// ---- 101: a lot or serial number is available after its last count, unless a document cancelled it
void AtualizacaoDisponibilidadeLote(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AtualizacaoDisponibilidadeLote]");
    // The last count is the highest NSCODIGO with series 'AC' for the same number and product. If
    // that is 120, rows from 121 on become 'D' and the others keep their status; with no count the
    // limit is 0. The cancellation test goes by number and product, not by row: one row tied to a
    // 'CA' document keeps all rows of that number and product out.
    EmUmaUnidade(e, "TfmAtualizacao.AtualizacaoDisponibilidadeLote", [](Unidade& u) {
        u.Executa("update AUGC50NS n set n.NSSTATUS = 'D'"
                  " where n.NSCODIGO > coalesce((select max(a.NSCODIGO) from AUGC50NS a where a.MESERIE = 'AC'"
                  " and a.NSNUMERO = n.NSNUMERO and a.PRCODIGO = n.PRCODIGO), 0)"
                  " and not exists (select 1 from AUGC50NS b join ACEM1401 d on d.DOCUMENTO = "
                  + ComoInteiro("b.MEDOCUMENTO") + " and d.SERIE_DOC = b.MESERIE and d.OPERACAO_DOC = "
                  + ComoInteiro("b.OFCODIGO") + " and d.COD_CLI = b.CLCODIGO"
                  " and d.LOCAL_DOC = b.MELOCAL where b.NSNUMERO = n.NSNUMERO and b.PRCODIGO = n.PRCODIGO"
                  " and d.OPERACAOP = 'CA')");
    }, SUCESSO, [&e](const std::exception& ex) { return FALHA_CAUSA + e.TratarExcecao(ex); });
}

// ---- 102 and 103: text dates read row by row
namespace {

// What differs between the two corrections that read text dates; AjustaDatas does the rest.
struct AjusteData {
    const char* lista;        // the key columns first, the text date last
    // How many leading columns of the list form the key. Columns between them and the date serve
    // only the report.
    int chaves;
    const char* atualiza;     // :DATA and the key columns as :K0, :K1, ...
    bool nascimento;          // a date after today goes back a century
    std::function<QString(const QVariantList&)> quem;   // the row as the report names it
    const char* aviso;
};

void AjustaDatas(Esquema& e, const AjusteData& a)
{
    // Declared outside the inner block, because the report is shown after the unit and the
    // progress bar are gone.
    QString relatorio;
    {
        Unidade u(e);
        const auto linhas = u.Linhas(a.lista);
        const int total = int(linhas.size());
        // The maximum is two above the row count, so the bar is not full when the last row is
        // done: ten rows end at 10 of 12.
        Barra barra(e, total + 2);
        int n = 0;
        for (const QVariantList& l : linhas) {
            barra.Posicao(++n);
            const QString texto = TextoDaCelula(l.back());
            try {
                // Blanks go only from the copy that is read, as in "05/ 3/24"; the report shows
                // the text with its inner blanks.
                QDate d = TextoParaData(QString(texto).remove(' '));
                // Raised so that an unreadable date takes the same path into the report as an
                // update the server refuses.
                if (!d.isValid())
                    throw db::EDatabaseError("'" + texto + "' não é uma data válida");
                // A birth date cannot lie ahead, so one read as 10/05/2062 becomes 10/05/1962.
                // Today's date stays as it is.
                if (a.nascimento && d > QDate::currentDate())
                    d = d.addYears(-100);
                Parametros p{{"DATA", QDateTime(d, QTime(0, 0))}};
                // The parameters K0, K1 and so on follow the order of the select, so the where
                // clause must number its keys in that order.
                for (int i = 0; i < a.chaves; ++i)
                    p.emplace_back(QString("K%1").arg(i), l[i]);
                u.Executa(a.atualiza, p);
            } catch (const db::EAbort&) {
                // An abort ends the whole run, and the unit undoes the rows already written; the
                // handler below gives up a single row.
                throw;
            } catch (const std::exception& ex) {
                // the server undid the refused statement; the other rows go on
                relatorio += a.aviso + a.quem(l) + "(" + texto + ")" + ", pois " + e.TratarExcecao(ex) + "\r\r";
            }
        }
        // Confirms the converted rows even when others went into the report.
        u.Confirma();
    }
    // Shown on every completed run; with no refused row, only the first sentence appears.
    e.MostraAviso("Procedimento executado com sucesso.\r" + relatorio);
}

} // namespace

void AjustaMEDATASAIDA(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AjustaMEDATASAIDA]");
    // The five key columns are K0 to K4, and l[3] is DOCUMENTO, the name a row has in the report.
    // Only rows with MEDATASAIDA still null are read, so dates set earlier are kept.
    AjustaDatas(e, {"select OPERACAO_DOC, SERIE_DOC, COD_CLI, DOCUMENTO, LOCAL_DOC, DATA_SAIDA from ACEM1401"
                    " where MEDATASAIDA is null and SERIE_DOC <> 'AC'"
                    " and coalesce(DATA_SAIDA, '') <> '' and DATA_SAIDA <> '  /  /  '", 5,
                    "update ACEM1401 set MEDATASAIDA = :DATA where OPERACAO_DOC = :K0 and SERIE_DOC = :K1"
                    " and COD_CLI = :K2 and DOCUMENTO = :K3 and LOCAL_DOC = :K4",
                    false, [](const QVariantList& l) { return TextoDaCelula(l[3]); },
                    " Não foi possível ajustar o documento "});
}

void AjustaCLDATANASCIMENTO(Esquema& e)
{
    Rastro r(e, "[TfmAtualizacao.AjustaCLDATANASCIMENTO]");
    // Only the client code is a key; NOME is selected so that the report can show code and name.
    // The true turns on the century correction for dates after today.
    AjustaDatas(e, {"select CODIGO_CLIENTE, NOME, DATA_NASCIMENTO from AUGC0301"
                    " where CLDATANASCIMENTO is null and coalesce(DATA_NASCIMENTO, '') <> ''"
                    " and DATA_NASCIMENTO <> '  /  /  '", 1,
                    "update AUGC0301 set CLDATANASCIMENTO = :DATA where CODIGO_CLIENTE = :K0",
                    true, [](const QVariantList& l) { return TextoDaCelula(l[0]) + "-" + TextoDaCelula(l[1]); },
                    " Não foi possível ajustar a data de nascimento do cliente "});
}

namespace {
// These objects are built during static initialisation, each with a routine's name and a function
// that calls it. The bool argument is ignored, as none of the routines takes one.
const DefineDatado carga{"CargaNovaDataSaidaAcem1401", [](Esquema& e, bool) { CargaNovaDataSaidaAcem1401(e); }};
const DefineDatado pendencia{"AtualizacaoCampoVECODIGOPENDENCIA",
                             [](Esquema& e, bool) { AtualizacaoCampoVECODIGOPENDENCIA(e); }};
const DefineDatado telefones{"AtualizarMascaraTelefone9Digitos",
                             [](Esquema& e, bool) { AtualizarMascaraTelefone9Digitos(e); }};
const DefineDatado ncm{"AtualizaClassificacaoFiscalcomNCMdoProduto",
                       [](Esquema& e, bool) { AtualizaClassificacaoFiscalcomNCMdoProduto(e); }};
const DefineDatado dataNS{"AtualizacaoDataDocumentoAugc50ns",
                          [](Esquema& e, bool) { AtualizacaoDataDocumentoAugc50ns(e); }};
const DefineDatado lote{"AtualizacaoDisponibilidadeLote", [](Esquema& e, bool) { AtualizacaoDisponibilidadeLote(e); }};
const DefineDatado saida{"AjustaMEDATASAIDA", [](Esquema& e, bool) { AjustaMEDATASAIDA(e); }};
const DefineDatado nascimento{"AjustaCLDATANASCIMENTO", [](Esquema& e, bool) { AjustaCLDATANASCIMENTO(e); }};
} // namespace

} // namespace schema
