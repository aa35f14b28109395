// The document records (quMov, quMovItem, quOperacao), their loaders, the numbering of documents and the
// creation of headers and items by statement.
#include "fiscal/dmFiscal.h"
#include "core/uChaves.h"
#include "fiscal/uOperacoes.h"
#include "fiscal/uServicosFinanceiro.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>
#include <QChar>
#include <QStringLiteral>

namespace {

// An absent key and a null column both come out as empty text, so callers test one condition for
// "no row found" and "nothing filled in".
QString DocTx(const QVariantMap& m, const char* coluna) { return m.value(coluna).toString().trimmed(); }
// An absent key, a null or a text that is no number counts as 0.0.
double DocNr(const QVariantMap& m, const char* coluna) { return m.value(coluna).toDouble(); }

// Six is a minimum width and not a limit: 123 gives "000123", while 1234567 keeps its seven
// digits.
QString SeisDigitos(qint64 n) { return QString::number(n).rightJustified(6, '0'); }

// The header and its items name the same key columns differently (SERIE_DOC and SERIE,
// OPERACAO_DOC and COD_OP, LOCAL_DOC and MELOCAL), and an item adds SEQUENCIA. MontaGravacao turns
// these names into the where clause of updates and deletes, so a column left out here would let
// one edit touch several rows.
const QStringList chaveMov{"DOCUMENTO", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "LOCAL_DOC"};
const QStringList chaveMovItem{"DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL", "SEQUENCIA"};

// The text ends after the joins, so each user appends its own where clause and relies on the alias
// Mov. The outer joins keep a header visible when its operation or customer is not found; those
// columns then read as null.
const QString selecaoMov = QStringLiteral(
    "select Mov.*, Ope.TIPO_OP, Ope.BASE_CALC_IPI, Ope.PERC_CALC, Ope.ICMS as ICMSOperacao,\n"
    " Ope.ASSUME_ICMS_SN as AssumeICMSOperacao, Ope.COD_NATUREZA as CFOP, Ope.OFCALCISSQN, Ope.OFISSQN,\n"
    " Ope.OFISENTOIE, Ope.OFCUPOMFISCAL, Cli.NOME as ClienteNome, Cli.CLINSCRICAOGP, Cli.CLIE, Cli.ESTADO\n"
    "from ACEM1401 Mov\n"
    "left outer join AFVC0901 Ope on Ope.COD_OP = Mov.OPERACAO_DOC\n"
    "left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Mov.COD_CLI");

// PosicaoEstoque is the figure kept on the product's own row, while PosicaoEstoque01 is summed
// from ACEC11PO for the item's LECODIGO, entries less exits, with 0 when nothing was recorded
// there. The loader and the refresh statement both append conditions to this text and depend on
// the alias "it".
const QString selecaoMovItem = QStringLiteral(
    "select it.*, pr.DESCRICAO as DescricaoProduto, pr.ESTOQUE as PosicaoEstoque, pr.TIPO_SUB_TRIB,\n"
    " pr.OUTRO_CODIGO, pr.COM_FAB_S_FS, pr.UNIDADE_MEDIDA as UNIDADE_MEDIDA_PRODUTO, pr.PRPOSICIONAMENTO,\n"
    " pr.NO_VOLUMES, pr.PERCENTUAL_ICMS, pr.ICMS_PARA_REDUCAO, pr.PRIMUNE, pr.PRDESCRICAOCOMERCIAL,\n"
    " pr.SERV_ISSQN, pr.COMPLEMENTO_DESC, pr.PRCODIGOFORNECEDOR, pr.PRTAMANHO, pr.PRCOR, pr.NCCODIGO,\n"
    " pr.PRCODIGOALTERNATIVO, pr.PESO_BRUTO, pr.PESO_MERCADORIA, pr.PRPRECOSUGERIDO, pr.PRORIGEMFISCAL,\n"
    " pr.CLASSIFICACAO_FISCAL, mar.MARCA, cf.NUMERO_CF,\n"
    " coalesce((select sum(po.POENTRADA - po.POSAIDA) from ACEC11PO po\n"
    "   where po.PRCODIGO = it.CODIGOPRODUTO and po.LECODIGO = it.LECODIGO), 0) as PosicaoEstoque01\n"
    "from ACEM14IT it\n"
    "left outer join ACEC1101 pr on pr.CODIGO = it.CODIGOPRODUTO\n"
    "left outer join ACEC1301 mar on mar.CODIGO = pr.COD_EMB_COLECAO\n"
    "left outer join AFVC1201 cf on cf.CODIGO = pr.CLASSIFICACAO_FISCAL");

// Insert, modify and delete statements of a table's own columns, keyed by the old key values.
} // namespace

namespace {
// the highest key plus one, which every document of the Parts takes, handed out by a generator
const SequenciaNumeros chavesDocumento =
    SequenciaRegistrada("TdmGlobal.ProximaChaveDocumento", {"GEN_MECHAVE", "select max(MECHAVE) from ACEM1401", {}});
} // namespace

// The whole number travels as a double, which represents integers exactly up to 2^53.
double TdmFiscal::ProximaChaveDocumento() { return double(ProximoNumero(dm_, chavesDocumento)); }

// Columns and keys are pasted into the text as names, so they must come from the code or the
// database's own column list. With columns A and B and key A on table T, the update becomes
// "update T set A = :A, B = :B" with "where A = :OLD_A". Because the key is compared with its old
// value, a key column can itself be edited. The key list must not be empty, since the where clause
// is built from nothing else.
void TdmFiscal::MontaGravacao(db::UpdateSQL& u, const QString& tabela, const QStringList& colunas,
                              const QStringList& chave)
{
    QStringList valores, atribuicoes, antiga;
    for (const QString& c : colunas) {
        valores << ":" + c;
        atribuicoes << c + " = :" + c;
    }
    for (const QString& k : chave)
        antiga << k + " = :OLD_" + k;
    u.InsertSQL = {"insert into " + tabela + " (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    u.ModifySQL = {"update " + tabela + " set " + atribuicoes.join(", "), "where " + antiga.join(" and ")};
    u.DeleteSQL = {"delete from " + tabela, "where " + antiga.join(" and ")};
}

namespace {

// One value of the extra-column list: quoted text (quotes doubled inside), a number or null; nothing else.
bool LiteralSQL(QStringView texto, QVariant& valor)
{
    const QStringView t = texto.trimmed();
    // Only the bare word means null; a quoted 'null' goes on to the next branch and is kept as
    // text.
    if (t.compare(QLatin1StringView("null"), Qt::CaseInsensitive) == 0) {
        valor = QVariant();
        return true;
    }
    // The length test stops a lone quote from serving as both the opening and the closing one.
    if (t.size() >= 2 && t.startsWith(u'\'') && t.endsWith(u'\'')) {
        const QStringView dentro = t.mid(1, t.size() - 2);
        if (!dentro.contains(u'\'')) {
            valor = dentro.toString();
            return true;
        }
        QString r;
        for (int i = 0; i < dentro.size(); ++i) {
            // A quote inside the text has to come in a pair, and the pair adds one quote to the
            // result: 'D''Oeste' gives D'Oeste. In 'a'b' the inner quote has no partner and the
            // value is refused.
            if (dentro[i] == '\'') {
                if (i + 1 >= dentro.size() || dentro[i + 1] != '\'')
                    return false;
                ++i;
            }
            r += dentro[i];
        }
        valor = r;
        return true;
    }
    // a plain decimal number: an optional sign, digits with an optional "." (at least one digit in all)
    qsizetype k = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    // With "-1.5" the scan starts after the sign and ends with two digits and one point. In
    // "1.2.3" the second point falls through to the digit test and is refused, as are "1e5" and
    // any expression or function call.
    int digitos = 0, pontos = 0;
    for (; k < t.size(); ++k) {
        if (t[k] == '.' && ++pontos == 1)
            continue;
        if (t[k] < '0' || t[k] > '9')
            return false;
        ++digitos;
    }
    // This refuses an empty value, a sign alone and a lone point, all of which get through the
    // loop.
    if (digitos == 0)
        return false;
    valor = t.toDouble();
    return true;
}

// The comma-separated list split outside quoted texts (the parts are views of `lista`).
QList<QStringView> PartesListaSQL(QStringView lista)
{
    QList<QStringView> r;
    qsizetype inicio = 0;
    bool aspas = false;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        // A doubled quote flips the flag twice and leaves it as it was, so no special case is
        // needed: in 'a'',b',2 the first comma stays inside the text and the list splits into
        // 'a'',b' and 2.
        if (lista[i] == u'\'') {
            aspas = !aspas;
        } else if (lista[i] == u',' && !aspas) {
            r << lista.mid(inicio, i - inicio);
            inicio = i + 1;
        }
    }
    // The tail after the last comma is added even when empty, so an empty list yields one empty
    // part and a list always has at least one. The parts point into the caller's text, which must
    // outlive them.
    r << lista.mid(inicio);
    return r;
}

// The parts are copied here, so the names do not depend on how long the list's text lives.
QStringList SeparaListaSQL(const QString& lista)
{
    QStringList r;
    for (QStringView parte : PartesListaSQL(lista))
        r << parte.toString();
    return r;
}

// Columns without values, or values without columns, count as having no extras, and the item is
// then stored with its fixed columns alone.
bool TemColunasExtras(const ItemDocumentoNovo& i)
{
    return !i.colunasExtras.trimmed().isEmpty() &&
           (!i.valoresExtrasLigados.isEmpty() || !i.valoresExtras.trimmed().isEmpty());
}

// The value of the extra column `k` (1 for the first listed): the bound one the caller gave, else its literal.
bool ValorExtra(const ItemDocumentoNovo& i, const QList<QStringView>& literais, int k, QVariant& valor)
{
    // The two sources are indexed differently. The textual lists open with a comma, so their part
    // 0 is the empty text before it and the first real entry is part 1; the bound list has no such
    // lead and its first value sits at 0. For k = 2 the bound value is number 1 and the literal is
    // part 2. Too few values answer false instead of reading past the end.
    if (!i.valoresExtrasLigados.isEmpty()) {
        if (k < 1 || k > i.valoresExtrasLigados.size())
            return false;
        valor = i.valoresExtrasLigados[k - 1];
        return true;
    }
    return k < literais.size() && LiteralSQL(literais[k], valor);
}

// The constant exists only for its initialiser, which registers the callback once while the
// program's statics are set up. The callback works on the data module it is handed, so nothing is
// read from the database at registration.
const bool etapaLocaisEstoque = [] {
    RegistrarEtapaConexao(EtapaConexao::LocaisEstoque, [](TdmGlobal& dm) {
        if (dm.ParamEmpresa("PRMOSTRAESTOQUE") == "S")
            sEstCodigoLocaisFilial = LocaisEstoqueFilial(dm.FilialAtual());
    });
    return true;
}();

} // namespace

// ---------------------------------------------------------------- records
void TdmFiscal::DataModuleCreate(TdmGlobal& dm)
{
    // open empty until a document is loaded: a false constant the engine answers without reading (a key column
    // "is null" had it walk every document and item to find none)
    quMov.SetSQLText(selecaoMov + "\nwhere 1 = 0");
    quMovItem.SetSQLText(selecaoMovItem + "\nwhere 1 = 0");
    quOperacao.SetSQLText("select Ope.* from afvc0901 Ope");
    // Only the links are made here. The statements of both update objects stay empty until
    // PreparaGravacaoDocumentos fills them on the first load, which every loader calls before
    // opening.
    quMov.UpdateObject = &usMov;
    quMovItem.UpdateObject = &usMovItem;
    for (db::Query* q : {&quMov, &quMovItem, &quOperacao}) {
        dm.RegistrarDataSet(*q);
        dm.LigarTrace(*q);
    }
    LigarRegrasDocumento();
    // The callback captures this object, so the registration must not be used after the object is
    // gone; its result is kept in a member for that span.
    estadoUnidade_ = dm.RegistrarEstadoUnidade([this] { return GuardaCabecalhoNaUnidade(); });
    PreparaItemCampos();
    PreparaDevolucao(dm);
    PreparaLivro(dm);
    PreparaOperacao();
    PreparaOperacaoEntrada();
    PreparaCadastros();
    PreparaTabelasWeb();
    PreparaNSProduto();
    dm.RegistrarDataSet(quNSProduto);
    PreparaVolumes(dm);
    LigarServicosPesquisa();
    // the supplier window's entry operations and the commission window's item columns
    ServicosParceiros().OperacoesEntrada = [this]() -> db::DataSet& { return quOperacaoEntrada; };
    // The explicit reference return type hands out the live dataset. The other module therefore
    // sees whatever document is loaded at the time of the call, including its current row and
    // unsaved edits.
    ServicosParceiros().ItensDocumento = [this]() -> db::DataSet& { return quMovItem; };
}

// The update objects take the table's own columns (the joined ones are read only); built at the first load.
void TdmFiscal::PreparaGravacaoDocumentos()
{
    // Both statements are tested because the column lists are read one after the other: if reading
    // the second one fails, the first alone does not pass for finished and the next load builds
    // both again.
    if (!usMov.ModifySQL.isEmpty() && !usMovItem.ModifySQL.isEmpty())
        return;
    // The column list comes from the connected database, so a table that lacks a column gets
    // statements without it. The columns joined in by selecaoMov never enter the list and are not
    // written.
    MontaGravacao(usMov, "ACEM1401", dm_.RetornarCampos("ACEM1401", ",").split(',', Qt::SkipEmptyParts),
                           chaveMov);
    MontaGravacao(usMovItem, "ACEM14IT",
                           dm_.RetornarCampos("ACEM14IT", ",").split(',', Qt::SkipEmptyParts), chaveMovItem);
    // the apportioned re-post and the after-post refresh read the row again, with its product's columns
    usMovItem.RefreshSQL = {selecaoMovItem, "where it.DOCUMENTO = :OLD_DOCUMENTO and it.SERIE = :OLD_SERIE and"
                                            " it.COD_CLI = :OLD_COD_CLI and it.COD_OP = :OLD_COD_OP and"
                                            " it.MELOCAL = :OLD_MELOCAL and it.SEQUENCIA = :OLD_SEQUENCIA"};
}

// Loads one header into quMov by its full five-part key, replacing whatever was loaded. Statement
// text, parameters and opening go in that order, since the parameters exist only once the text is
// set. A failure leaves the dataset closed and is handed to TratarExcecaoBanco.
void TdmFiscal::CarregarDocumento(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                  const QString& sOperacao, const QString& sFilial)
{
    TraceScope t("TdmGlobal.CarregarDocumento");
    quMov.Close();
    try {
        PreparaGravacaoDocumentos();
        quMov.SetSQLText(selecaoMov + "\nwhere Mov.documento = :DOCUMENTO and Mov.serie_doc = :SERIE_DOC"
                                      " and Mov.cod_cli = :COD_CLI and Mov.operacao_doc = :OPERACAO_DOC"
                                      " and Mov.Local_Doc = :LOCAL_DOC");
        // A blank number is bound as null and not as empty text. Comparing with null matches no
        // row, so the query opens empty instead of failing on a conversion; the operation below is
        // treated the same way.
        quMov.ParamByName("DOCUMENTO").SetValue(sDocumento.trimmed().isEmpty() ? QVariant() : QVariant(sDocumento));
        quMov.ParamByName("SERIE_DOC").SetAsString(sSerie);
        quMov.ParamByName("COD_CLI").SetAsString(sCliente);
        quMov.ParamByName("OPERACAO_DOC").SetValue(sOperacao.trimmed().isEmpty() ? QVariant() : QVariant(sOperacao));
        quMov.ParamByName("LOCAL_DOC").SetAsString(sFilial);
        // The statement is shown before it runs, so it can be read even when opening it fails.
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL Documento", GetSQLtextComParametros(quMov, true), false, "SQL Documento");
        TraceSQL(t, quMov);
        quMov.Open();
    } catch (const db::EAbort&) {
        // This handler has to stand before the general one, otherwise a deliberate abort would be
        // treated as a database error.
        throw;
    } catch (const std::exception& e) {
        quMov.Close();
        TratarExcecaoBanco("TdmGlobal.CarregarDocumento", e, quMov.SQLText());
    }
}

// The number alone is not the key: the same number in another series, branch, customer or
// operation is loaded too, so the dataset may hold several headers. The conditions keep the rows
// marked 'S' and drop series AC. Unlike CarregarDocumento, a database error goes straight to the
// caller.
void TdmFiscal::CarregarDocumentoPeloNumero(const QString& sDocumento)
{
    TraceScope t("TdmGlobal.CarregarDocumentoPeloNumero");
    quMov.Close();
    PreparaGravacaoDocumentos();
    quMov.SetSQLText(selecaoMov + "\nwhere Mov.documento = :DOCUMENTO and Mov.ENTRADA_SAIDA = 'S'"
                                  " and Mov.SERIE_DOC <> 'AC'");
    quMov.ParamByName("DOCUMENTO").SetValue(sDocumento.trimmed().isEmpty() ? QVariant() : QVariant(sDocumento));
    TraceSQL(t, quMov);
    quMov.Open();
}

// sCondicao is pasted into the statement as SQL after the fixed conditions, so a non-empty one
// must start with "and" and be text the program itself wrote, with no typed input in it. The items
// come in the order of their sequence.
void TdmFiscal::CarregaDocumentoItem(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                     const QString& sOperacao, const QString& sFilial, bool bSemColecaoFechada,
                                     const QString& sCondicao)
{
    TraceScope t("TdmGlobal.CarregaDocumentoItem");
    quMovItem.Close();
    try {
        PreparaGravacaoDocumentos();
        QString sql = selecaoMovItem + "\nwhere it.documento = :DOCUMENTO and it.cod_op = :COD_OP"
                                       " and it.cod_cli = :COD_CLI and it.serie = :SERIE and it.MELOCAL = :MELOCAL";
        if (sDocumento.trimmed().isEmpty())
            sql += "\nand  it.Documento is null";
        // Comparing a null observation with a text gives unknown, which a where clause rejects;
        // the "is null" branch is what keeps the items that have no observation.
        if (bSemColecaoFechada)
            sql += "\nand (upper(it.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or it.OBSERVACAO_PRODUTO is null)";
        sql += "\n" + sCondicao + "\norder by it.sequencia";
        quMovItem.SetSQLText(sql);
        quMovItem.ParamByName("DOCUMENTO").SetValue(sDocumento.trimmed().isEmpty() ? QVariant() : QVariant(sDocumento));
        quMovItem.ParamByName("COD_OP").SetValue(sOperacao.trimmed().isEmpty() ? QVariant() : QVariant(sOperacao));
        quMovItem.ParamByName("COD_CLI").SetAsString(sCliente);
        quMovItem.ParamByName("SERIE").SetAsString(sSerie);
        quMovItem.ParamByName("MELOCAL").SetAsString(sFilial);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL Itens do Documento", GetSQLtextComParametros(quMovItem, true), false,
                               "SQL Itens do Documento");
        TraceSQL(t, quMovItem);
        quMovItem.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The dataset is closed before the report, so no half-opened item list stays behind for
        // the windows bound to it.
        quMovItem.Close();
        TratarExcecaoBanco("TdmGlobal.CarregaDocumentoItem", e, quMovItem.SQLText());
    }
}

// ---------------------------------------------------------------- numbering
int TdmFiscal::EsperaTravaNumeracaoMs()
{
    // The answer is in milliseconds, ten seconds unless configured otherwise. A setting that is no
    // number reads as 0, and the wait in TravaNumeracaoDocumento then ends at the first conflict.
    return os::ReadSetting("Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", 10000).toInt();
}

// Makes numbering exclusive for one series and branch through a row of ACEM14TRAVA. The row stays
// locked until the transaction ends, so the caller must read the number and store the document in
// that same transaction; ending it in between would let another station read the same highest
// number. Other series and branches use other rows and do not wait.
void TdmFiscal::TravaNumeracaoDocumento(const QString& sSerie, const QString& sFilial, const QString& aviso)
{
    TraceScope t("TdmGlobal.TravaNumeracaoDocumento");
    const QString serie = sSerie.trimmed(), filial = sFilial.isEmpty() ? QString(" ") : sFilial;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quTravaNumeracao");
    QElapsedTimer relogio;
    relogio.start();
    int espera = -1;   // read at the first conflict
    // The pauses double from 20 ms and level off: 20, 40, 80, 160, 200, 200 and so on. A short
    // conflict is passed quickly, and a long one does not flood the server with attempts.
    for (int pausa = 20;; pausa = std::min(2 * pausa, 200)) {
        try {
            // A transaction opened here is left open on purpose of the lock, which lasts only as
            // long as it does. Ending it is the caller's task.
            if (!dm_.IBTransaction1.InTransaction())
                dm_.IBTransaction1.StartTransaction();
            // Setting the column to its own value changes no data, yet the server treats the row
            // as written and locks it for this transaction.
            q.SetSQLText("update ACEM14TRAVA set LOCAL_DOC = LOCAL_DOC where SERIE_DOC = :S and LOCAL_DOC = :F");
            q.ParamByName("S").SetAsString(serie);
            q.ParamByName("F").SetAsString(filial);
            q.ExecSQL();
            if (q.RowsAffected() == 0) {
                // the first document of the series and branch: its row is made here, as the lock itself
                q.SetSQLText("insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values (:S, :F)");
                q.ParamByName("S").SetAsString(serie);
                q.ParamByName("F").SetAsString(filial);
                q.ExecSQL();
            }
            t("Série " + serie + ", filial " + filial);
            return;
        } catch (const db::EIBError& e) {
            // another station holds the row, or made it a moment ago and has not committed
            if (!ConflitoDeTrava(e) && !ChaveJaUsada(e))
                throw;
            if (espera < 0)
                espera = EsperaTravaNumeracaoMs();
            // The time is checked only after a failed attempt, so even a wait of 0 gets one full
            // try. The clock counts the statements as well as the pauses.
            if (relogio.elapsed() >= espera) {
                t("Numeração em uso por outra estação: série " + serie + ", filial " + filial);
                MostraAviso(aviso.isEmpty() ? QStringLiteral("Outra estação está numerando documentos da série ") +
                                                  serie + ". Tente novamente."
                                            : aviso,
                            true);
            }
            // The next round starts again from the update, because a row that another station was
            // just inserting may exist by then and can be locked directly.
            QThread::msleep(static_cast<unsigned long>(pausa));
        }
    }
}

// Reading, adding one and writing back all happen while the lock file beside the counter is held,
// so two stations cannot draw the same number. The lock is released when the function is left, by
// return or by exception, and the number is handed out only after the file was written.
QString ProximoNumeroContador(const QString& arquivo)
{
    QLockFile trava(arquivo + ".lock");
    // A lock older than 30 seconds may be treated as abandoned, so a station that stopped halfway
    // does not block the others for good. The work below therefore has to stay well under that
    // time.
    trava.setStaleLockTime(30000);
    // The call waits until the lock is free; false means that the lock file could not be created,
    // for instance in a folder without write permission.
    if (!trava.lock())
        throw db::EDatabaseError("Não foi possível travar o arquivo " + arquivo);
    QStringList linhas = LerLinhasArquivo(arquivo);
    // The counter is on the file's 247th line, index 246. A shorter file reads as blank here, and
    // a blank counter starts the numbering at "000001".
    const QString ultimo = linhas.value(246).trimmed();
    QString numero = "000001";
    if (!ultimo.isEmpty()) {
        bool ok = false;
        const qint64 n = ultimo.toLongLong(&ok);
        // An unreadable counter stops the numbering. Starting over from 1 would issue numbers that
        // documents already carry.
        if (!ok) {
            Log("[TdmGlobal.RetornaProximoDocumentoAcem1401]",
                "Contador de documentos inválido no arquivo " + arquivo + ": " + ultimo);
            throw db::EDatabaseError("'" + ultimo + "' is not a valid integer value");
        }
        // the next number goes to the documents' INTEGER column: one beyond it is refused with the file untouched
        db::CheckNumber(double(n) + 1, ultimo, db::NumberLimit::Integer(32),
                        "da linha 247 do arquivo " + arquivo + " (o próximo número)");
        // "000123" is read as 123 and becomes "000124"; after "999999" comes "1000000", seven
        // digits wide.
        numero = SeisDigitos(n + 1);
    }
    // The list is filled up until index 246 exists: a file of ten lines gains 237, and the last of
    // them takes the number. The other lines go back as they were read.
    while (linhas.size() <= 246)
        linhas << QString();
    linhas[246] = numero;
    // a number whose counter could not be written would be issued again by the next station
    if (!GravarLinhasArquivo(arquivo, linhas)) {
        TratarExcecaoBanco("SalvarEmArquivoTexto", db::EDatabaseError("Não foi possível gravar o arquivo " + arquivo),
                           arquivo);
        MostraErro("Não foi possível gravar o contador de notas fiscais em " + arquivo + ". Nenhum número foi usado.");
    }
    return numero;
}

// Picks the number from the first source that the company's parameters enable: the counter file,
// the branch's generator, the preset ULT_NF, or the highest stored number plus one. A coupon
// number may then replace it. With a plain preset and bConsumir false, sNumero keeps what the
// caller passed, so callers have to allow for an empty one. Uniqueness under concurrent use is not
// settled here: InseriDocumentoAcem1401 takes the lock of TravaNumeracaoDocumento first.
void TdmFiscal::RetornaProximoDocumentoAcem1401(QString& sNumero, QString& sNumeroOrigem, const QString& sSerie,
                                                const QString& sFilial, const QString& sOperacao,
                                                const QString& sCliente, const QString& sCupom, bool bConsumir)
{
    TraceScope t("TdmGlobal.RetornaProximoDocumentoAcem1401");
    const QString serie = sSerie.trimmed();
    const auto maiorMaisUm = [&](const QString& condicao, const QVariantList& valores) {
        const QVariantMap r = Ler("select max(DOCUMENTO) as MAIOR from ACEM1401 where " + condicao,
                                  valores);
        // An aggregate without matching rows answers null, which reads as 0, and the first
        // document becomes "000001". With 41 as the highest stored number the result is "000042".
        const qint64 maior = r.value("MAIOR").toLongLong();
        return maior <= 0 ? QString("000001") : SeisDigitos(maior + 1);
    };

    // Series AC, A and PR, and those beginning with E, do not use the counter file even when it is
    // enabled; for them the choice goes on to the sources below.
    if (dm_.ParamEmpresa("NFNUMEROPORIMPRESSORA") == "S" && serie != "AC" && serie != "A" && serie != "PR" &&
        !serie.startsWith('E')) {
        const QString layout = RetornaArquivoConfiguracaoNotaFiscal(sFilial);
        QString nome = dm_.RetornaLinhaArquivo(layout, 247).trimmed();
        nome.replace('\\', '/');
        const QString arquivo = QFileInfo(nome).isRelative() ? ArquivoPrograma(nome) : nome;
        t("Contador: " + arquivo);
        sNumero = ProximoNumeroContador(arquivo);
    } else if (dm_.ParamEmpresa("UGNFNUMEROGENERATOR") == "S") {
        try {
            // the branch code names the generator: only letters and digits reach the statement
            static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9]{1,2}$"));
            if (!codigo.match(sFilial.trimmed()).hasMatch())
                throw db::EDatabaseError("Filial inválida para o gerador: " + sFilial);
            // A generator's name cannot be a bound parameter, hence the strict pattern before it
            // is joined to the text. Generators also work outside transactions: a number drawn for
            // a document that is then rolled back does not come back, and a gap can remain.
            const QVariantMap r = Ler("select gen_id(GEN_MEDOCUMENTO_" + sFilial.trimmed() +
                                      ", 1) as NUMERO from rdb$database");
            sNumero = SeisDigitos(r.value("NUMERO").toLongLong());
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.RetornaProximoDocumentoAcem1401", e, "UGNFNUMEROGENERATOR=\"S\"");
        }
    } else if (!dm_.ParamEmpresa("ULT_NF").isEmpty()) {
        if (dm_.ParamEmpresa("NFLACUNA") == "S" && serie != "AC") {
            const QString preset = DocTx(Ler("select ULT_NF from EA where CODIGO = :CODIGO", {sFilial}), "ULT_NF");
            bool ok = false;
            qint64 n = preset.toLongLong(&ok);
            if (!ok)
                MostraAviso("Número da próxima Nota Fiscal informada nos dados da empresa inválido!", true);
            // The preset is where the search starts, and the walk ends at the first number not
            // stored for this series and branch. With a preset of 120 and documents 120 and 121
            // stored, the answer is 122. Each step is one query, so a preset far below the stored
            // numbers costs many.
            while (!Ler("select first 1 1 as EXISTE from ACEM1401 where DOCUMENTO = :DOCUMENTO and SERIE_DOC = :SERIE"
                        " and LOCAL_DOC = :FILIAL", {n, serie, sFilial}).isEmpty())
                ++n;
            sNumero = SeisDigitos(n);
            // The number itself is saved, not the one after it: the next search starts there and
            // steps over it once its document is stored. Without bConsumir the search changes
            // nothing.
            if (bConsumir)
                dm_.ExecutaNaQuery("RetornaProximoDocumentoAcem1401", "update EA set ULT_NF = :ULT_NF where CODIGO = :CODIGO",
                                   dm_.quExec, {sNumero, sFilial});
        } else if (bConsumir) {
            // This preset serves once. It is taken, cleared and confirmed, and the company record
            // is reopened so that the following call no longer finds it and falls through to the
            // highest number plus one.
            sNumero = dm_.ParamEmpresa("ULT_NF");
            dm_.ExecutaNaQuery("RetornaProximoDocumentoAcem1401", "update EA set ULT_NF = null where CODIGO = :CODIGO",
                               dm_.quExec, {dm_.FilialAtual()});
            dm_.ConfirmaRetendo();
            dm_.quEmpresa.Close();
            dm_.quEmpresa.Open();
        }
    } else {
        try {
            sNumero = maiorMaisUm("SERIE_DOC = :SERIE and LOCAL_DOC = :FILIAL", {serie, sFilial});
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.RetornaProximoDocumentoAcem1401", e, "ULT_NF=\"\"");
        }
    }

    const QString pvSerie = dm_.ParamEmpresa("PVSERIE");
    const QStringList seriesCupom{"03", "CN", "A", "M1", "D1", "F", pvSerie, "01"};
    // For these series the document carries the coupon's own number, whichever source answered
    // above. The origin is filled only when blank, so a number the caller gave for it survives.
    if (!sCupom.trimmed().isEmpty() && seriesCupom.contains(serie)) {
        sNumero = sCupom;
        if (sNumeroOrigem.trimmed().isEmpty())
            sNumeroOrigem = sCupom;
        if (dm_.ParamEmpresa("NFVIOLACAOCHAVE") == "S") {
            // Series 03 keeps the coupon number unless a document with the full key already
            // exists. On a clash it takes the highest number plus one within the same operation,
            // customer, branch and series, which is the narrowest range that avoids the repeated
            // key.
            if (serie == "03" && serie != pvSerie) {
                const QVariantList chave{sNumero, sOperacao, sCliente, sFilial, serie};
                if (!Ler("select first 1 1 as EXISTE from ACEM1401 where DOCUMENTO = :D and OPERACAO_DOC = :O"
                         " and COD_CLI = :C and LOCAL_DOC = :F and SERIE_DOC = :S", chave).isEmpty()) {
                    sNumero = maiorMaisUm("OPERACAO_DOC = :O and COD_CLI = :C and LOCAL_DOC = :F and SERIE_DOC = :S",
                                          {sOperacao, sCliente, sFilial, serie});
                    const QString nota = "Número gerado:" + sNumero + "\r\n" + "Tabela:Acem1401 SQL: Documento =" +
                                         StrToSQL(sCupom) + " and  operacao_doc = " + StrToSQL(sOperacao) +
                                         " and cod_cli=" + StrToSQL(sCliente) + " and local_doc=" +
                                         StrToSQL(sFilial) + " and Serie_doc=" + StrToSQL(serie);
                    // The name is exact to the minute, so two clashes within the same minute share
                    // one file name.
                    const QString arquivo = sCaminhoSistema + "VCHAVE" +
                                            QDateTime::currentDateTime().toString("ddMMyy_HHmm") + ".txt";
                    dm_.SalvarEmArquivoTexto(arquivo, nota, false, 0, true);
                }
            } else if (serie == "F" || serie == pvSerie) {
                // Series F and the PVSERIE series do not test for a clash: with NFVIOLACAOCHAVE
                // on, the coupon number gives way to the highest plus one of the series and
                // branch.
                sNumero = maiorMaisUm("SERIE_DOC = :SERIE and LOCAL_DOC = :FILIAL", {serie, sFilial});
            }
        }
    }
    t("Resultado:" + sNumero);
}

// Gives the document the number of its printed form. Nothing happens unless the series is 01 or
// the company's NFSERIE and NFDADOSRODAPE is "S". Both ways of cancelling abort before anything
// has been written.
void TdmFiscal::NFSalvarNumeroImpressao(const QString& sDocumento, const QString& sFilial, const QString& sSerie,
                                        const QString& sOperacao, const QString& sCliente, bool bPerguntar)
{
    TraceScope t("TdmGlobal.NFSalvarNumeroImpressao");
    if (sSerie != "01" && sSerie != dm_.ParamEmpresa("NFSERIE"))
        return;
    if (dm_.ParamEmpresa("NFDADOSRODAPE") != "S")
        return;
    // The column is text with leading zeros, so it is cast to be compared as a number. With
    // "00000041" as the highest, the proposal is "00000042"; with no document yet, null reads as 0
    // and it is "00000001".
    const QVariantMap r = Ler("select max(cast(MENUMEROIMPRESSAO as integer)) as MAIOR from ACEM1401"
                              " where SERIE_DOC = :S and LOCAL_DOC = :F", {sSerie, sFilial});
    QString numero = QString::number(r.value("MAIOR").toLongLong() + 1).rightJustified(8, '0');
    if (bPerguntar && !SelecionaMascara("Número Impressão", "Informe a Númeração da Próxima Impressão", "00000000", numero))
        db::Abort();
    const qint64 escolhido = numero.trimmed().toLongLong();
    const int maiores = Ler("select count(*) as N from ACEM1401 where SERIE_DOC = :S and LOCAL_DOC = :F"
                            " and cast(MENUMEROIMPRESSAO as integer) > :N", {sSerie, sFilial, escolhido})
                            .value("N").toInt();
    // The next proposal is built from the highest stored number, so higher ones left in place
    // would override the user's choice. With 50 as the highest and 30 chosen, numbers 31 to 50 are
    // reset and the following proposal is 31.
    if (maiores > 0) {
        if (MostraPergunta("Há " + QString::number(maiores) +
                               " documentos com numeração maior que a informada. Caso continue essa operação, será zerado o campo \"número impresso\" de todos documentos com númeração maior. Tem certeza de que deseja continuar?",
                           {"Sim", "Não"}) == "Não")
            db::Abort();
        dm_.ExecutaNaQuery("NFSalvarNumeroImpressao",
                           "update ACEM1401 set MENUMEROIMPRESSAO = '00000000' where SERIE_DOC = :S and LOCAL_DOC = :F"
                           " and cast(MENUMEROIMPRESSAO as integer) > :N", dm_.quExec, {sSerie, sFilial, escolhido},
                           true);
    }
    dm_.ExecutaNaQuery("NFSalvarNumeroImpressao",
                       "update ACEM1401 set MENUMEROIMPRESSAO = :NUMERO where DOCUMENTO = :D and COD_CLI = :C"
                       " and SERIE_DOC = :S and OPERACAO_DOC = :O and LOCAL_DOC = :F",
                       dm_.quExec, {QString::number(escolhido).rightJustified(8, '0'), sDocumento, sCliente, sSerie,
                                    sOperacao, sFilial}, true);
}

// ---------------------------------------------------------------- creation
QString TdmFiscal::InseriDocumentoAcem1401(const DocumentoNovo& d)
{
    // Everything that does not depend on the number is read first; the lock, the numbering and the
    // insert then run together in one unit, which keeps the time others must wait short. The cash
    // entry follows only for a stored header. The answer is the number given, or empty text when
    // the insert failed and was reported.
    TraceScope t("TdmGlobal.InseriDocumentoAcem1401");
    const QString filial = d.filial.trimmed().isEmpty() ? dm_.FilialAtual() : d.filial;
    const QString serie = d.serie.trimmed();

    QString placaEstado;
    const QVariantMap transportadora =
        LerConsulta("InseriDocumentoAcem1401", "select FUF, FOPLACAUF from AUGC0501 where FCOD = :FCOD",
                    {d.transportadora});
    // Without NFE the plate's state is simply the carrier's own. With NFE it is filled only when
    // there is both a carrier and a plate; the text compared last is a plate mask with nothing
    // typed in it.
    if (dm_.ParamEmpresa("NFE") != "S")
        placaEstado = DocTx(transportadora, "FUF");
    else if (!d.transportadora.trimmed().isEmpty() && !d.placa.trimmed().isEmpty() && d.placa != "   -    ")
        placaEstado = DocTx(transportadora, "FOPLACAUF");

    // The key is drawn once, before the attempts: a retry changes the document's number but keeps
    // this key.
    const double chave = ProximaChaveDocumento();

    double percComissao = 0;
    if (!d.vendedor.isEmpty())
        percComissao = DocNr(LerConsulta("InseriDocumentoAcem1401",
                                         "select FCOMISSAO from AUGC0501 where FCOD = :FCOD", {d.vendedor}),
                             "FCOMISSAO");

    QString especie, marca;
    // The values come from the highest-numbered document of the series in any branch and are the
    // weakest choice. The company's parameters override them, and a kind given by the caller
    // overrides both; the brand has no value from the caller.
    const QVariantMap anterior = LerConsulta("tdmGlobal.InseriDocumentoAcem1401",
        "select first 1 ESPECIE, MARCA from ACEM1401 where SERIE_DOC = :S order by DOCUMENTO desc", {serie});
    especie = DocTx(anterior, "ESPECIE");
    marca = DocTx(anterior, "MARCA");
    if (!dm_.ParamEmpresa("NFESPECIE").isEmpty())
        especie = dm_.ParamEmpresa("NFESPECIE");
    if (!dm_.ParamEmpresa("NFMARCA").isEmpty())
        marca = dm_.ParamEmpresa("NFMARCA");
    if (!d.especie.trimmed().isEmpty())
        especie = d.especie;

    QString ieSubstituto;
    if (DocTx(Operacao(d.operacao, "OFIESUBSTITUTO"), "OFIESUBSTITUTO") == "S") {
        // An entry's partner is looked up among the suppliers and any other operation's among the
        // customers, because the same code field refers to one table or the other. Without a
        // registration for that state the column is stored empty.
        const QString uf = TipoOperacaoEntrada(d.operacao)
            ? DocTx(LerConsulta("InseriDocumentoAcem1401", "select FUF from AUGC0501 where FCOD = :C", {d.cliente}), "FUF")
            : DocTx(LerConsulta("InseriDocumentoAcem1401",
                                "select ESTADO from AUGC0301 where CODIGO_CLIENTE = :C", {d.cliente}), "ESTADO");
        ieSubstituto = DocTx(LerConsulta("InseriDocumentoAcem1401",
                                         "select EAIEINSCRICAO from EAIE where EACODIGO = :F and EAIEESTADO = :UF",
                                         {filial, uf}), "EAIEINSCRICAO");
    }

    QString numero, origem = d.numeroOrigem;
    // The closure works on numero and origem by reference, so each call replaces the number that
    // the next insert binds. An origin once taken from the coupon is no longer blank and stays the
    // same through the retries.
    const auto proximo = [&] {
        RetornaProximoDocumentoAcem1401(numero, origem, serie, filial, d.operacao, d.cliente, d.cupom, true);
        if (bDetectarErroSQL)
            MostraAviso("RetornaProximoDocumentoAcem1401.");
    };
    // invoice series without a preset: a number that another branch already holds is skipped once
    const auto repetido = [&] {
        // The query leaves the branch out, while the highest number plus one is worked out per
        // branch. That is how a number held by another branch of the same series is noticed.
        if ((serie == "01" || SerieNFe(serie)) && dm_.ParamEmpresa("ULT_NF").isEmpty() &&
            !Ler("select first 1 1 as EXISTE from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S",
                 {numero, serie}).isEmpty())
            proximo();
    };

    const QDate dataSaida = d.dataSaida.isValid() ? d.dataSaida : d.data;
    // The list is built before any number exists, so DOCUMENTO and MEORIGINAL hold placeholders
    // here and are bound again at each attempt. The commission is worked out on the document's
    // total: 5 percent of 200.00 stores 10.00.
    const std::vector<std::pair<QString, QVariant>> colunas{
        {"DOCUMENTO", numero}, {"DATA", QDateTime(d.data, QTime(0, 0))}, {"SERIE_DOC", serie},
        {"LOCAL_DOC", filial}, {"ENTRADA_SAIDA", d.entradaSaida}, {"HORA_SAIDA", d.horaSaida},
        {"COD_PEDIDO", d.pedido}, {"COD_CLI", d.cliente}, {"TAB_VENC", d.tabelaVencimento},
        {"OPERACAO_DOC", d.operacao}, {"FRETE1_2", d.tipoFrete.left(1)}, {"FRETE", d.frete},
        {"TRANSPORTADORA", d.transportadora}, {"ESPECIE", especie}, {"MARCA", marca}, {"VOLUME", d.volume},
        {"PESO_BRUTO", d.pesoBruto}, {"PESO_LIQ", d.pesoLiquido}, {"OBSERVACAO_NF", d.observacao.left(50)},
        {"TOTAL_DOC", d.totalDocumento}, {"TOTAL_ICMS", d.totalICMS}, {"TOTAL_IPI", d.totalIPI},
        {"TOTAL_PRODUTOS", d.totalProdutos}, {"VALOR_SEGURO", d.seguro}, {"COD_MENSAGEM", d.mensagem},
        {"DATA_BALANCO", d.placa}, {"VENDEDOR_DOC", d.vendedor}, {"DESPESAS", d.despesas},
        {"QTDE_ANTERIOR_BALANCO", d.documentoReferente}, {"DATA_SAIDA", dataSaida.toString("dd/MM/yyyy")},
        {"MEDATASAIDA", QDateTime(dataSaida, QTime(0, 0))}, {"METOTALISSQN", d.totalISSQN},
        {"MEVALORCOFINS", d.cofins}, {"MEVALORIR", d.ir}, {"MEVALORINSS", d.inss},
        {"MEOPERADOR", d.operador.left(5)}, {"MECAIXA", d.caixa.left(2)}, {"MECREDITO", d.credito},
        {"MEORIGINAL", QVariant()}, {"BCCODIGO", d.banco.left(3)}, {"MEACERTO", d.acerto},
        {"SUBST_TRIB", 0.0}, {"ICMS_SUBST", 0.0}, {"MECOMISSAOVAL", percComissao / 100 * d.totalDocumento},
        {"MECOMISSAOPER", percComissao}, {"MEVALORSERVICO", 0.0}, {"MECOMISSAOPAGO", "N"},
        {"UGMODIFICADO", QDateTime::currentDateTime()}, {"MEPLACAESTADO", placaEstado},
        {"MENUMEROIMPRESSAO", "00000000"}, {"MEIESUBSTITUTO", ieSubstituto}, {"MECHAVE", chave}};
    QStringList nomes, parametros;
    for (const auto& c : colunas) {
        nomes << c.first;
        parametros << ":" + c.first;
    }
    QString resultado;
    try {
        // the number is read under the series' and branch's lock and stored before it is let go: outside a unit
        // this one ends it, committed with the header or undone with it
        dm_.UmaUnidade("SP_INSERE_DOCUMENTO", [&] {
            // The lock has to come before the number is read. In the reverse order two stations
            // could both read 41 as the highest and both try to store 42.
            TravaNumeracaoDocumento(serie, filial);
            proximo();
            if (numero.trimmed().isEmpty())
                MostraErro("Não foi possível localizar numero do documento!");
            repetido();
            QuInsACEM1401.Close();
            QuInsACEM1401.SetSQLText("insert into ACEM1401 (" + nomes.join(", ") + ")\nvalues (" +
                                     parametros.join(", ") + ")");
            for (const auto& c : colunas)
                QuInsACEM1401.ParamByName(c.first).SetValue(c.second);
            const auto insere = [&] {
                // Only these two values differ between attempts; the others stay bound from the
                // loop above.
                QuInsACEM1401.ParamByName("DOCUMENTO").SetValue(numero);
                QuInsACEM1401.ParamByName("MEORIGINAL").SetValue(origem.left(6));
                TraceSQL(t, QuInsACEM1401);
                QuInsACEM1401.ExecSQL();
            };
            bool gravado = false;
            // Any failure other than an abort draws a new number and tries again, five times at
            // most. One last insert then runs outside the try, so its error leaves the unit,
            // undoes it and reaches the handler below. That makes six inserts in the worst case.
            for (int tentativa = 0; tentativa < 5 && !gravado; ++tentativa) {
                try {
                    insere();
                    gravado = true;
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    t("Tentativa " + QString::number(tentativa + 1) + " falhou: " + QString::fromUtf8(e.what()));
                    proximo();
                    repetido();
                }
            }
            if (!gravado) {
                proximo();
                repetido();
                insere();
            }
        });
        // This is reached only when the unit ended without an exception, so a failed insert leaves
        // the result empty even though numero already holds a candidate.
        resultado = numero;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("tdmGlobal.InseriDocumentoAcem1401", e, GetSQLtextComParametros(QuInsACEM1401, true));
        MostraAviso("Não foi possível inserir documento " + numero + "\r\n" + TratarExcecao(e));
    }

    // a header that was not stored posts nothing to the cash
    if (!resultado.isEmpty() && dm_.ParamEmpresa("CXGERAAVISTA") == "S") {
        const QVariantMap op = Operacao(d.operacao, "OFGERACAIXA, XCCODIGO, TIPO_OP");
        if (DocTx(op, "OFGERACAIXA") == "S") {
            LancamentoCaixa l;
            const bool entrada = TipoOperacaoEhEntrada(DocTx(op, "TIPO_OP"));
            // The operation's type decides both the side and the partner: an entry is money going
            // out against the supplier's account, anything else is money coming in against the
            // customer's.
            if (!entrada) {
                l.contaPartida = DocTx(LerConsulta("InseriDocumentoAcem1401",
                    "select CONTA_CONTABIL from AUGC0301 where CODIGO_CLIENTE = :C", {d.cliente}), "CONTA_CONTABIL");
                l.valorEntrada = d.totalDocumento;
            } else {
                l.contaPartida = DocTx(LerConsulta("InseriDocumentoAcem1401",
                    "select FCTACTB from AUGC0501 where FCOD = :C", {d.cliente}), "FCTACTB");
                l.valorSaida = d.totalDocumento;
            }
            l.conta = DocTx(op, "XCCODIGO");
            // Both accounts are needed. When the operation or the partner has none, the document
            // stays stored without a cash entry.
            if (!l.conta.isEmpty() && !l.contaPartida.isEmpty()) {
                l.filial = filial;
                l.documento = resultado;
                l.historico = "Lcto. Automático";
                l.dataMovimento = d.data;
                l.cliente = d.cliente;
                l.dataLancamento = QDate::currentDate();
                const int movimento = InseriCXLancamentoCompleto(l);
                // The cash entry's code is written back to the header by its full key, which ties
                // the two records together; an answer of 0 or less gives nothing to link.
                if (movimento > 0)
                    dm_.ExecutaNaQuery("InseriDocumentoAcem1401",
                                       "update ACEM1401 set XMCODIGO = :X where DOCUMENTO = :D and SERIE_DOC = :S"
                                       " and COD_CLI = :C and OPERACAO_DOC = :O and LOCAL_DOC = :F",
                                       dm_.quExec, {movimento, resultado, serie, d.cliente, d.operacao, filial});
                dm_.ConfirmaRetendo();
                MostraAviso("Lançamento efetuado no caixa com sucesso!");
            }
        }
    }
    return resultado;
}

// Stores one item in one of two ways. Inside a unit the row goes to InseriItemUnidade and an error
// is thrown to the unit's owner. Otherwise the item is committed by itself, a database error is
// reported and the answer is false, and the items stored before it remain.
bool TdmFiscal::InseriItemAcem14it(const ItemDocumentoNovo& i)
{
    TraceScope t("TdmGlobal.InseriItemAcem14it");
    // A caller that has already read the product passes the row along and saves one query per
    // item. When the product is not found, the columns taken from it are bound as null.
    const QVariantMap produto = !i.produtoLido.isEmpty()
                                    ? i.produtoLido
                                    : LerConsulta("TdmGlobal.InseriItemAcem14it",
                                                  "select PRPRECOEQUILIBRIO, PRFCI, PRCUSTOMEDIO, PRCMV from ACEC1101 "
                                                  "where CODIGO = :C",
                                                  {i.produto});
    // inside a unit (or with a transaction named for the items) the item is the unit's
    const bool daUnidade = trItensUnidade || dm_.EmUnidade();
    // Outside a unit the row is written and committed on Trans_up, a transaction of its own, so
    // what is pending so far is confirmed before it starts.
    if (!daUnidade)
        dm_.ConfirmaRetendo();

    const double custo = i.precoCusto > 0 ? i.precoCusto : 0.0;
    const QDateTime agora = QDateTime::currentDateTime();
    // The order of this array is the order of the statement's columns and of the values bound by
    // position. The tax amount comes from the rate: 10 percent on a total of 200.00 gives 20.00.
    // The hour is stored on 30 December 1899, day zero of Delphi date-times, so only its time part
    // has meaning.
    const std::pair<const char*, QVariant> colunas[]{
        {"MELOCAL", i.filial}, {"DOCUMENTO", i.documento}, {"SEQUENCIA", i.sequencia},
        {"QUNATIDADEPRODUTO", i.quantidade},
        {"MEITQUANTIDADEIMPRESSA", dm_.ParamEmpresa("NFQTDEIMPRESSA") == "S" ? i.quantidade : 0.0},
        {"COD_CLI", i.cliente}, {"DATA", QDateTime(i.data, QTime(0, 0))}, {"SERIE", i.serie},
        {"COD_OP", i.operacao}, {"CODIGOPRODUTO", i.produto}, {"VALOR_UNITARIOPRODUTO", i.valorUnitario},
        {"PCO_VENDA", i.precoVenda}, {"PCO_CUSTO", custo}, {"MEITCUSTOCADASTRO", custo},
        {"UNIDADE_MEDIDA", i.unidade}, {"IPI_ITEM", i.ipi}, {"TOTAL_IPI_ITEM", i.ipi / 100 * i.total},
        {"ICMS_ITEM", i.icms}, {"VALOR_TOTAL_UNIT", i.total},
        {"HORAMOVIMENTO", QDateTime(QDate(1899, 12, 30), i.hora.isValid() ? i.hora : QTime(0, 0))},
        {"COMISSAO", i.comissao}, {"ENCARGO", i.encargo}, {"VENDEDOR", i.vendedor},
        {"OBSERVACAO_PRODUTO", i.observacao.left(40)}, {"DESCONTOPRODUTO", i.desconto}, {"AUX1", i.aux1},
        {"LECODIGO", i.local}, {"OCCODIGO", i.ordemCompra}, {"AOCODIGO", i.ordemServico},
        {"MEITREFERENCIADOCUMENTO", chaves::NuloSeVazio(chaves::TextoDocumento(i.documentoReferente))}, {"MEITREFERENCIASERIE", i.serieReferente},
        {"VEITSEQUENCIA", i.sequenciaOrigem}, {"MEITSEQUENCIAITEMORIGEM", i.sequenciaOrigem},
        {"OPCODIGO", i.ordemProducao}, {"MEACERTO", i.acerto}, {"VALOR_MOEDA", 0.0},
        {"QTDE_ANTERIOR_BALANCO", 0.0}, {"QTDE_POSTERIOR_BALANCO", 0.0}, {"QTDE_BALANCO", 0.0}, {"BAIXA", "S"},
        {"ISSQN_ITEM", 0.0}, {"AUX2", "0"}, {"UGMODIFICADO", agora},
        {"MEITPE", produto.value("PRPRECOEQUILIBRIO")}, {"MEITNUMEROFCI", produto.value("PRFCI")},
        {"MEITPCOMEDIO", produto.value("PRCUSTOMEDIO")}, {"MEITCUSTOMEDIO", produto.value("PRCUSTOMEDIO")},
        {"MEITCMV", produto.value("PRCMV")}};
    // the same columns on every call
    static const QStringList nomes = [&colunas] {
        QStringList n;
        for (const auto& c : colunas)
            n << QString::fromLatin1(c.first);
        return n;
    }();
    if (daUnidade) {
        QVariantList valores;
        valores.reserve(qsizetype(std::size(colunas)));
        for (const auto& c : colunas)
            valores << c.second;
        InseriItemUnidade(i, nomes, valores);
        return true;
    }
    db::Query& q = dm_.QuTransUpExec;
    const QString sequencia = QString::number(i.sequencia);
    QStringList parametros;
    for (const QString& n : nomes)
        parametros << ":" + n;
    try {
        q.Close();
        q.SetSQLText("insert into ACEM14IT (" + nomes.join(", ") + ")\nvalues (" + parametros.join(", ") + ")");
        for (const auto& c : colunas)
            q.ParamByName(c.first).SetValue(c.second);
        TraceSQL(t, q);
        q.ExecSQL();
        dm_.Trans_up.Commit();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString sql = GetSQLtextComParametros(q, true);
        if (dm_.Trans_up.InTransaction())
            dm_.Trans_up.Rollback();
        TratarExcecaoBanco("TdmGlobal.InseriItemAcem14it", e, sql);
        MostraAviso("Não Foi possível inserir o item " + sequencia + "\r\n(Prod.:" + i.produto + ") do documento " +
                    i.documento + "\r\n" + TratarExcecao(e));
        return false;   // nothing of an item that was not stored
    }

    // The extras run as a second statement after the item was committed. If they are refused, the
    // user is told and the item stays without them.
    if (TemColunasExtras(i))
        AtualizaColunasExtrasItem(i);

    dm_.ConfirmaRetendo();
    ConcluiItem(i);
    return true;
}

// The row and its extra columns on the unit's transaction; a failure reaches the caller, whose unit rolls back.
// Every item of a unit has the same columns and, from one caller, the same extra column list: both
// statements are written, parsed and prepared once and the values bound by position. The item's follow-ups
// run once the unit is committed, but for the stock position, written inside the unit.
void TdmFiscal::InseriItemUnidade(const ItemDocumentoNovo& i, const QStringList& nomes, const QVariantList& valores)
{
    TraceScope t("TdmGlobal.InseriItemAcem14it");
    // A transaction named for the items takes precedence over the main one, and the same choice
    // decides where both prepared statements live.
    db::Transaction* unidade = trItensUnidade ? trItensUnidade : &dm_.IBTransaction1;
    auto naUnidade = [this, unidade](std::unique_ptr<db::Query>& q, const char* nome) -> db::Query& {
        // A query stays tied to the transaction it was created on. When the unit uses another one
        // the query is replaced, and as the new one has no text yet, the tests below write its
        // statement again.
        if (!q || q->GetTransaction() != unidade)
            q = std::make_unique<db::Query>(&dm_.Database1, unidade, nome);
        return *q;
    };
    db::Query& q = naUnidade(quInsItemUnidade_, "quInsItemUnidade");
    if (q.SQL.isEmpty() || nomes != nomesItemUnidade_) {
        QStringList parametros;
        for (const QString& n : nomes)
            parametros << ":" + n;
        q.SetSQLText("insert into ACEM14IT (" + nomes.join(", ") + ")\nvalues (" + parametros.join(", ") + ")");
        nomesItemUnidade_ = nomes;
    }
    db::Params& p = q.GetParams();
    // Each column appears once in the statement, so parameter k belongs to value k and the search
    // by name is spared. Should the parameter count differ, the values are matched by name.
    for (int k = 0; k < nomes.size(); ++k)
        (p.Count() == nomes.size() ? p[k] : p.ByName(nomes[k])).SetValue(valores[k]);
    if (bGravaLog)
        TraceSQL(t, q);
    q.ExecSQL();
    if (TemColunasExtras(i)) {
        // The table's columns are read once and kept in upper case until DescartaItensUnidade
        // clears them, so a long document does not ask for them at each item.
        if (colunasItemUnidade_.isEmpty())
            for (const QString& c : dm_.RetornarCampos("ACEM14IT", ",").split(',', Qt::SkipEmptyParts))
                colunasItemUnidade_ << c.trimmed().toUpper();
        db::Query& u = naUnidade(quAtuItemUnidade_, "quAtuItemUnidade");
        // The statement is rebuilt only when the text of the column list changes, or when the
        // query was replaced and lost its text.
        if (u.SQL.isEmpty() || i.colunasExtras != extrasUnidade_.lista) {
            // each listed column: one this database lacks is left out, a bad name stops the unit
            static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
            extrasUnidade_ = {};
            extrasUnidade_.lista = i.colunasExtras;
            const QStringList extras = SeparaListaSQL(i.colunasExtras);
            QStringList atribuicoes;
            for (int k = 1; k < extras.size(); ++k) {
                const QString nome = extras[k].trimmed();
                const bool valido = identificador.match(nome).hasMatch();
                const ExtraUnidade::Tipo tipo = valido && !colunasItemUnidade_.contains(nome.toUpper())
                                                    ? ExtraUnidade::Ausente
                                                    : valido ? ExtraUnidade::Valida : ExtraUnidade::Invalida;
                // The original position is kept even for a column the table lacks, because the
                // values are counted with it. For ",A,X,B" without X in the table, the statement
                // has :V1 and :V3, and B still takes the third value and not the second.
                extrasUnidade_.colunas.push_back({k, nome, tipo});
                if (tipo == ExtraUnidade::Valida)
                    atribuicoes << nome.toUpper() + " = :V" + QString::number(k);
            }
            if (!atribuicoes.isEmpty())
                u.SetSQLText("update ACEM14IT set " + atribuicoes.join(", ") +
                             " where DOCUMENTO = :DOCUMENTO and SEQUENCIA = :SEQUENCIA and MELOCAL = :MELOCAL"
                             " and SERIE = :SERIE and COD_OP = :COD_OP and COD_CLI = :COD_CLI");
            else
                u.SQL.clear();
        }
        const QList<QStringView> literais =
            i.valoresExtrasLigados.isEmpty() ? PartesListaSQL(i.valoresExtras) : QList<QStringView>();
        QVariantList ligados;
        ligados.reserve(qsizetype(extrasUnidade_.colunas.size()));
        for (const ExtraUnidade& e : extrasUnidade_.colunas) {
            if (e.tipo == ExtraUnidade::Ausente) {
                t("Coluna ausente: " + e.nome);
                continue;
            }
            QVariant valor;
            // The exception leaves the method after the item's row was already inserted on this
            // transaction, so the owner has to roll back; catching it and going on would keep an
            // item without its extra columns.
            if (e.tipo == ExtraUnidade::Invalida || !ValorExtra(i, literais, e.indice, valor))
                throw std::runtime_error(("Coluna ou valor inválido: " + e.nome).toStdString());
            ligados << valor;
        }
        // When the table has none of the listed columns there is no statement to run, and the item
        // stands as inserted.
        if (!ligados.isEmpty()) {
            db::Params& pu = u.GetParams();
            // The set clause comes before the where clause, so the extra values occupy the first
            // parameters in the order they were gathered. The key parameters follow them and are
            // bound by name.
            for (int k = 0; k < ligados.size(); ++k)
                pu[k].SetValue(ligados[k]);
            u.ParamByName("DOCUMENTO").SetValue(i.documento);
            u.ParamByName("SEQUENCIA").SetAsInteger(i.sequencia);
            u.ParamByName("MELOCAL").SetAsString(i.filial);
            u.ParamByName("SERIE").SetAsString(i.serie);
            u.ParamByName("COD_OP").SetValue(i.operacao);
            u.ParamByName("COD_CLI").SetAsString(i.cliente);
            if (bGravaLog)
                TraceSQL(t, u);
            u.ExecSQL();
        }
    }
    if (dm_.EmUnidade()) {
        // the product's position is a figure of the unit: written in it, its failure undoes the unit
        if (i.recalcularEstoque)
            PosicaoEstoque(i.produto);
        // A copy is taken because the caller's item may be gone when the unit commits. Its stock
        // flag is switched off, since the position was already written above and ConcluiItem would
        // otherwise compute it a second time.
        ItemDocumentoNovo depois = i;
        depois.recalcularEstoque = false;
        dm_.AposConfirmar([this, depois] { ConcluiItem(depois); });
    } else {
        // With only a transaction named for the items, no commit hook is used here: the items wait
        // in this list until ConcluiItensUnidade is called after the owner's commit, or
        // DescartaItensUnidade drops them after a rollback.
        itensUnidade_.push_back(i);
    }
}

// Forgets the waiting items and everything cached for the unit. The prepared queries go too, so
// none is left bound to a transaction that has ended, and the column list is read anew for the
// next unit.
void TdmFiscal::DescartaItensUnidade()
{
    itensUnidade_.clear();
    quInsItemUnidade_.reset();
    quAtuItemUnidade_.reset();
    colunasItemUnidade_.clear();
    nomesItemUnidade_.clear();
    extrasUnidade_ = {};
}

void TdmFiscal::ConcluiItensUnidade()
{
    // The list is emptied before the follow-ups start. If one of them fails, the items are not
    // pending any more and a later call does not repeat the ones already done.
    const std::vector<ItemDocumentoNovo> itens = std::move(itensUnidade_);
    DescartaItensUnidade();
    for (const ItemDocumentoNovo& i : itens)
        ConcluiItem(i);
}

// What follows a stored item: the product's position, the hidden composition lines and the accounting entry.
void TdmFiscal::ConcluiItem(const ItemDocumentoNovo& i)
{
    if (i.recalcularEstoque)
        PosicaoEstoque(i.produto);
    // Series AC never writes off components. For the others any one of the settings is enough, and
    // the check on the product itself comes last, so it runs only when the general settings have
    // not already decided.
    if (i.serie != "AC" && (dm_.ParamEmpresa("GPGERAPV") == "B" || dm_.ParamEmpresa("GPGERAPV") == "Q" ||
                            dm_.ParamEmpresa("NFDADOSRODAPE") == "T" || BaixaKitHabilitada(i.produto)))
        BaixaCompostoOcultoDocumento(i.filial, i.documento, i.cliente, i.serie, i.operacao, i.local, i.produto, i.data,
                                     i.hora, i.quantidade, i.quantidade, i.sequenciaOrigem);
    if (dm_.ParamEmpresa("CBLOTEDIARIO") == "1")
        CtbVerificarLancamentoAutomaticoItem(i.documento, i.cliente, i.serie, i.operacao, i.filial, i.produto,
                                             i.quantidade, i.total, i.ordemProducao);
}

// The extra columns of a new item: names that ACEM14IT has, values that are single literals, all bound.
void TdmFiscal::AtualizaColunasExtrasItem(const ItemDocumentoNovo& i)
{
    // Applies the extras of an item already committed by itself, all or none. Unlike the unit's
    // way, which leaves out a column the table lacks, here an unknown name ends the update with a
    // notice to the user.
    TraceScope t("TdmGlobal.InseriItemAcem14it");
    const QString sequencia = QString::number(i.sequencia);
    const QStringList nomes = SeparaListaSQL(i.colunasExtras);
    const QList<QStringView> valores =
        i.valoresExtrasLigados.isEmpty() ? PartesListaSQL(i.valoresExtras) : QList<QStringView>();
    QSet<QString> colunasTabela;
    for (const QString& c : dm_.RetornarCampos("ACEM14IT", ",").split(',', Qt::SkipEmptyParts))
        colunasTabela << c.trimmed().toUpper();
    QStringList atribuicoes;
    QVariantList ligados;
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    // Counting starts at 1 because the list opens with a comma and part 0 is the empty text before
    // it.
    for (int k = 1; k < nomes.size(); ++k) {
        const QString nome = nomes[k].trimmed();
        QVariant valor;
        // Names cannot be bound as parameters, so each must look like a plain identifier and exist
        // in ACEM14IT before it is joined to the statement. The values are always bound. The first
        // name or value refused leaves every extra column of the item unchanged.
        if (!identificador.match(nome).hasMatch() || !colunasTabela.contains(nome.toUpper()) ||
            !ValorExtra(i, valores, k, valor)) {
            t("Coluna ou valor inválido: " + nome);
            MostraAviso("Não foi possível atualizar o item " + sequencia + " do documento " + i.documento + "\r\n" +
                        "Coluna ou valor inválido: " + nome);
            return;
        }
        atribuicoes << nome.toUpper() + " = :V" + QString::number(k);
        ligados << valor;
    }
    if (atribuicoes.isEmpty())
        return;
    db::Query& q = dm_.QuTransUpExec;
    try {
        q.Close();
        q.SetSQLText("update ACEM14IT set " + atribuicoes.join(", ") +
                     " where DOCUMENTO = :DOCUMENTO and SEQUENCIA = :SEQUENCIA and MELOCAL = :MELOCAL"
                     " and SERIE = :SERIE and COD_OP = :COD_OP and COD_CLI = :COD_CLI and DATA = :DATA");
        // The extra values fill the first parameters, as the set clause precedes the where clause;
        // the item's key and date are then bound by name.
        for (int k = 0; k < ligados.size(); ++k)
            q.GetParams()[k].SetValue(ligados[k]);
        q.ParamByName("DOCUMENTO").SetValue(i.documento);
        q.ParamByName("SEQUENCIA").SetAsInteger(i.sequencia);
        q.ParamByName("MELOCAL").SetAsString(i.filial);
        q.ParamByName("SERIE").SetAsString(i.serie);
        q.ParamByName("COD_OP").SetValue(i.operacao);
        q.ParamByName("COD_CLI").SetAsString(i.cliente);
        q.ParamByName("DATA").SetAsDateTime(QDateTime(i.data, QTime(0, 0)));
        TraceSQL(t, q);
        q.ExecSQL();
        dm_.Trans_up.Commit();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString sql = GetSQLtextComParametros(q, true);
        // The transaction may not have started, or may have ended already, when the error arrives,
        // so it is rolled back only if it is active. The item's own row was committed earlier and
        // is not affected.
        if (dm_.Trans_up.InTransaction())
            dm_.Trans_up.Rollback();
        TratarExcecaoBanco("TdmGlobal.InseriItemAcem14it", e, sql);
        MostraAviso("Não foi possível atualizar o item " + sequencia + " do documento " + i.documento + "\r\n" +
                    TratarExcecao(e));
    }
}
