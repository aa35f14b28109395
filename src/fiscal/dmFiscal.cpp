/*
 * Gathers the settings that a document's tax figures depend on and passes them to the functions of
 * the impostos namespace, which work the figures out. A typical routine reads columns of the
 * operation, product or customer, adds company parameters, fills a configuration struct and
 * returns the calculator's result. Reads share a store of prepared statements keyed by SQL text;
 * while respostasRateio_ is set, a second store answers repeated reads from memory. The
 * constructor publishes the instance through dmFiscal() and fills its callback members, and the
 * destructor detaches what was shared.
 */
#include "dmFiscal.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFiscal.h"
#include "partners/uServicosParceiros.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisaProdutos.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <memory>
#include <optional>
#include <QStringLiteral>
#include <QVariantList>
#include <QVariantMap>
#include <utility>

namespace {

const QString nomeParteFiscal = QStringLiteral("Fiscal");
// Not owned. The constructor sets it and the destructor clears it, so dmFiscal() gives null before
// the part exists and after it is gone.
TdmFiscal* fiscalAtual = nullptr;

// The value is of no use in itself: initialising it runs the registration during static
// initialisation. The part is built later, when the factory is called with its TdmGlobal.
const bool registroFiscal = [] {
    RegistrarParteDataModule(nomeParteFiscal, [](TdmGlobal& dm) { return std::make_unique<TdmFiscal>(dm); });
    return true;
}();

double Nr(const QVariantMap& m, const char* coluna) { return m.value(coluna).toDouble(); }
// Trimmed, so padded columns compare equal to literals such as "S". A null, a column that was not
// selected and a missing row come out as empty text, and as 0 in the numeric readers below, so a
// misspelt column name raises no error.
QString Tx(const TdmFiscal::Linha& l, const char* coluna)
{
    return l.Valor(QLatin1StringView(coluna)).toString().trimmed();
}
double Nr(const TdmFiscal::Linha& l, const char* coluna) { return l.Valor(QLatin1StringView(coluna)).toDouble(); }
int In(const TdmFiscal::Linha& l, const char* coluna) { return l.Valor(QLatin1StringView(coluna)).toInt(); }

QString Tag(const char* rotina) { return QString("[TdmGlobal.%1]").arg(rotina); }

} // namespace

TdmFiscal* dmFiscal()
{
    return fiscalAtual;
}

// The queries work on the connection and transaction of dm, and the destructor still calls dm_, so
// the TdmGlobal must outlive this part.
TdmFiscal::TdmFiscal(TdmGlobal& dm)
    : quMov(&dm.Database1, &dm.IBTransaction1, "quMov"),
      quMovItem(&dm.Database1, &dm.IBTransaction1, "quMovItem"),
      quOperacao(&dm.Database1, &dm.IBTransaction1, "quOperacao"),
      QuInsACEM1401(&dm.Database1, &dm.IBTransaction1, "QuInsACEM1401"),
      quVolumeMov(&dm.Database1, &dm.IBTransaction1, "quVolumeMov"),
      quOperacaoEntrada(&dm.Database1, &dm.IBTransaction1, "quOperacaoEntrada"),
      quMensagem(&dm.Database1, &dm.IBTransaction1, "quMensagem"),
      quClasFisc(&dm.Database1, &dm.IBTransaction1, "quClasFisc"),
      quClasMonofasico(&dm.Database1, &dm.IBTransaction1, "quClasMonofasico"),
      quLFOperacao(&dm.Database1, &dm.IBTransaction1, "quLFOperacao"),
      quNSProduto(&dm.Database1, &dm.IBTransaction1, "quNSProduto"),
      quDev(&dm.Database1, &dm.IBTransaction1, "quDev"),
      quDevItem(&dm.Database1, &dm.IBTransaction1, "quDevItem"),
      quLFMov(&dm.Database1, &dm.IBTransaction1, "quLFMov"),
      quLFMovItem(&dm.Database1, &dm.IBTransaction1, "quLFMovItem"),
      quLFMovNF(&dm.Database1, &dm.IBTransaction1, "quLFMovNF"),
      dm_(dm)
{
    fiscalAtual = this;
    // purchasing may be created before this part: it fills the table, the member reaches it
    AtualizaQuantidadeRecebidaOC = [](const QString& d, const QString& s, const QString& o, const QString& c,
                                      const QString& l, const QString& p, int n) {
        if (const auto& atualiza = ServicosFiscal().AtualizaQuantidadeRecebidaOC)
            atualiza(d, s, o, c, l, p, n);
        else
            Log("[TdmGlobal.AtualizaQuantidadeRecebidaOC]", QStringLiteral("Compras não disponíveis"));
    };
    // The leading :: picks the free function. Without it the name would mean the member being
    // assigned here.
    MontarProdutoFornecedor = [](bool bAdicionar, db::DataSet* itens, const QString& sCampo, const QString& sFornecedor) {
        ::MontarProdutoFornecedor(bAdicionar, itens, sCampo, sFornecedor);
    };
    // a count line brings the product's prices from the line, through the costing part
    AtualizaPrecoProdutoIndividual = [](const QString& sPrecoAtualizado, const QString& sProduto, double rCusto,
                                        double rVenda, double rCMV, const QDate& dData) {
        if (ServicosFiscal().AtualizaPrecoProdutoIndividual)
            ServicosFiscal().AtualizaPrecoProdutoIndividual(sPrecoAtualizado, sProduto, rCusto, rVenda, rCMV, dData);
    };
    // A code that is not a number, or has no row, gives an empty type and so false. The same four
    // types are written out in the SQL of RetornaVendidoServicoClienteMes below, so the two lists
    // must change together.
    TipoOperacaoEntrada = [this](const QString& sOperacao) {
        const QString tipo = Tx(
            LerOperacao(sOperacao, QStringLiteral("select TIPO_OP from AFVC0901 where COD_OP = :COD_OP")), "TIPO_OP");
        return tipo == "0" || tipo == "5" || tipo == "A" || tipo == "D";
    };
    RetornaVendidoServicoClienteMes = [this](const QString& sCliente, const QString& sColuna, double rChave,
                                             int iSequencia, const QString& sCondicao) {
        const QDate hoje = QDate::currentDate();
        // sColuna and sCondicao are pasted in as SQL, and a condition has to begin with "and"; the
        // line break before it keeps that word apart from the closing bracket. TIPO_OP is
        // coalesced because a null tested with "not in" would drop the row.
        QString sql = "select sum(" + (sColuna.isEmpty() ? QString("It.VALOR_TOTAL_UNIT") : sColuna) +
                      ") from ACEM14IT It join AFVC0901 Op on Op.COD_OP = It.COD_OP"
                      " join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO"
                      " where It.COD_CLI = :CLIENTE and extract(year from It.DATA) = :ANO"
                      " and extract(month from It.DATA) = :MES and Pr.COM_FAB_S_FS = '7'"
                      " and coalesce(Op.TIPO_OP, '') not in ('5', 'A', '0', 'D')\n" + sCondicao;
        // Values are bound by position: customer, year, month, then the optional key and sequence,
        // each appended together with its marker. A marker inside sCondicao would shift the ones
        // after it.
        QVariantList valores{sCliente, hoje.year(), hoje.month()};
        if (rChave > 0) {
            sql += " and Coalesce(It.MECHAVE,0) <> :CHAVE";
            valores << rChave;
            if (iSequencia > 0) {
                sql += " and It.SEQUENCIA <> :SEQUENCIA";
                valores << iSequencia;
            }
        }
        // The sum is the only column. Without matching items the database still returns one row
        // holding null, which becomes 0.
        const QVariantMap r = Ler(sql, valores);
        return r.isEmpty() ? 0.0 : r.first().toDouble();
    };
}

TdmFiscal::~TdmFiscal()
{
    // Registrations that refer to this part or its queries are undone before the members are
    // destroyed; a dataset left in those lists would be reached after its end.
    dm_.RemoverEstadoUnidade(estadoUnidade_);
    DesligarRegrasCabecalho();
    for (db::Query* q : {&quMov, &quMovItem, &quOperacao, &quNSProduto, &quVolumeMov, &quOperacaoEntrada, &quMensagem,
                         &quClasFisc, &quClasMonofasico, &quLFOperacao, &quDev, &quDevItem, &quLFMov, &quLFMovItem,
                         &quLFMovNF}) {
        dm_.RemoverDataSet(*q);
        DataSetsPesquisa().Solta(*q);
    }
    // A later instance may have taken over fiscalAtual. In that case the shared search and partner
    // hooks are left as they are for it.
    if (fiscalAtual == this) {
        fiscalAtual = nullptr;
        DesligarServicosPesquisa();
        ServicosParceiros().OperacoesEntrada = nullptr;
        ServicosParceiros().ItensDocumento = nullptr;
    }
}

// Every item runs the same few statements: each is prepared once and kept.
TdmFiscal::ConsultaGuardada& TdmFiscal::Preparada(const QString& sql)
{
    auto it = consultas_.find(sql);
    if (it == consultas_.end()) {
        // At 64 statements the whole store is emptied, not just its oldest entry. References
        // returned earlier die with it, so a caller has to finish with one statement before asking
        // for another.
        if (consultas_.size() >= 64)
            consultas_.clear();
        ConsultaGuardada c{std::make_unique<db::Query>(&dm_.Database1, &dm_.IBTransaction1, "quImposto"), {}, nullptr};
        c.q->SetSQLText(sql);
        it = consultas_.emplace(sql, std::move(c)).first;
    }
    return it->second;
}

const QVariant& TdmFiscal::Linha::Valor(QLatin1StringView coluna) const
{
    // The result is a reference, so the "not found" answer needs an object that outlives the call;
    // a found value lives only as long as the row. The comparison is exact and LerLinha stores
    // names in upper case, so callers ask for "ICMS" even where the SELECT says icms.
    static const QVariant nenhum;
    if (nomes)
        for (qsizetype i = 0; i < valores.size() && i < nomes->size(); ++i)
            if ((*nomes)[i] == coluna)
                return valores[i];
    return nenhum;
}

QVariantMap TdmFiscal::Linha::Mapa() const
{
    QVariantMap r;
    for (qsizetype i = 0; nomes && i < valores.size() && i < nomes->size(); ++i)
        r.insert((*nomes)[i], valores[i]);
    return r;
}

QVariantMap TdmFiscal::Ler(const QString& sql, const QVariantList& valores)
{
    return LerLinha(sql, valores).Mapa();
}

// The row is read straight from the prepared statement: no dataset is opened, and the names are the ones
// worked out once for the statement.
TdmFiscal::Linha TdmFiscal::LerLinha(const QString& sql, const QVariantList& valores)
{
    QString chave;
    // Statements that mention ACEM14, which covers ACEM1401 and ACEM14IT, go to the database even
    // while answers are being kept. For them chave stays empty, which is also what stops the
    // answer from being stored at the end.
    if (respostasRateio_ && !sql.contains(QStringLiteral("ACEM14"), Qt::CaseInsensitive)) {
        chave = sql;
        // The type number goes into the key along with the text, so the integer 1 and the text "1"
        // are different questions, and null has its own mark so that it does not match empty text.
        // The separator keeps "a","bc" apart from "ab","c".
        for (const QVariant& v : valores)
            chave += QChar(0x1f) + (v.isNull() ? QStringLiteral("\x1e") : QString::number(v.typeId()) + ':' + v.toString());
        if (auto r = respostasRateio_->find(chave); r != respostasRateio_->end())
            return r->second;
    }
    ConsultaGuardada& c = Preparada(sql);
    db::Query& q = *c.q;
    db::Params& p = q.GetParams();
    // Surplus values are ignored. A parameter without a value is not touched here, so callers must
    // supply one for each marker of the kept statement.
    for (int i = 0; i < p.Count() && i < valores.size(); ++i)
        p[i].SetValue(valores[i]);
    Linha r;
    if (q.ReadFirstRow(r.valores)) {
        // the query's own list stays the same object while its statement stays prepared
        if (const QStringList colunas = q.ColumnNames(); !c.nomes || colunas != c.colunas) {
            QStringList nomes = colunas;
            for (QString& n : nomes)
                n = n.toUpper();
            // Rows share the name list by pointer. New columns get a new list, so rows read
            // earlier keep theirs, even after the store of statements is emptied.
            c.colunas = colunas;
            c.nomes = std::make_shared<const QStringList>(std::move(nomes));
        }
        r.nomes = c.nomes;
        // Database nulls become an invalid QVariant, which lets callers use isNull() to tell a
        // null from a stored 0 or empty text.
        for (QVariant& v : r.valores)
            if (db::IsNullValue(v))
                v = QVariant();
    } else {
        r.valores.clear();
    }
    // A missing row is stored as an answer too, so asking for it again does not reach the
    // database.
    if (!chave.isEmpty())
        respostasRateio_->emplace(chave, r);
    return r;
}

std::vector<QVariantMap> TdmFiscal::LerLinhas(const QString& sql, const QVariantList& valores,
                                              const std::function<void(db::Query&)>& antesDeAbrir)
{
    db::Query& q = ConsultaPreparada(sql);
    // Closed before new values are bound, because the statement is shared with earlier calls and
    // an exception may have left it open. antesDeAbrir runs after the binding and before Open, the
    // point where a caller can still adjust the query. The rows are copied out, so the result does
    // not depend on the query afterwards.
    q.Close();
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count() && i < valores.size(); ++i)
        p[i].SetValue(valores[i]);
    if (antesDeAbrir)
        antesDeAbrir(q);
    q.Open();
    std::vector<QVariantMap> linhas;
    for (; !q.Eof(); q.Next()) {
        QVariantMap r;
        for (int i = 0; i < q.FieldCount(); ++i)
            r.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
        linhas.push_back(std::move(r));
    }
    q.Close();
    return linhas;
}

int TdmFiscal::Executa(const QString& sql, const QVariantList& valores)
{
    db::Query& q = ConsultaPreparada(sql);
    q.Close();
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count() && i < valores.size(); ++i)
        p[i].SetValue(valores[i]);
    // Logged before it runs, so a statement that then fails is in the log with its values.
    if (bGravaLog)
        Log("[TdmGlobal.Executa]", GetSQLtextComParametros(q));
    q.ExecSQL();
    return q.RowsAffected();
}

TdmFiscal::Linha TdmFiscal::LerConsultaLinha(const QString& rotina, const QString& sql, const QVariantList& valores)
{
    // An aborted operation is passed on so that the caller stops as well. Any other error is
    // reported and answered with an empty row, which the callers read as zeros and empty text, so
    // the calculation goes on. LerLinha and LerOperacao, by contrast, let errors through.
    try {
        return LerLinha(sql, valores);
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco(rotina, e, sql);
        return {};
    }
}

TdmFiscal::Linha TdmFiscal::OperacaoLinha(const QString& sCodigo, const QString& sColunas)
{
    // sColunas becomes part of the SQL text, so each distinct column list is prepared and kept as
    // a statement of its own.
    return LerOperacao(sCodigo, "select " + sColunas + " from AFVC0901 where COD_OP = :COD_OP");
}

TdmFiscal::Linha TdmFiscal::LerOperacao(const QString& sCodigo, const QString& sql)
{
    bool ok = false;
    const int codigo = sCodigo.trimmed().toInt(&ok);
    // Blank or non-numeric codes give an empty row without a query, and " 12 " is read as 12.
    // Routines that call toInt() directly search for code 0 instead.
    if (!ok)
        return {};
    return LerLinha(sql, {codigo});
}

// ---------------------------------------------------------------- rates
impostos::ConfigPercentuais TdmFiscal::LerPercentuais(const impostos::EntradaPercentuais& e)
{
    // Reads the document's operation, then the product, and the item's operation only when PorItem
    // says the item is calculated by its own. operacaoItem stays unset otherwise, which is how the
    // calculator can tell the two cases apart.
    impostos::ConfigPercentuais c;
    const Linha doc = LerConsultaLinha(
        QStringLiteral("Carrega2Numero"),
        QStringLiteral(
            "select OFICMSSUBSTBASE, OFICMSSUBST, trim(OFISENTOIE) as OFISENTOIE from AFVC0901 where COD_OP = :COD_OP"),
        {e.sCodOpDoc.trimmed().toInt()});
    c.rMVADocumento = Nr(doc, "OFICMSSUBSTBASE");
    c.rSubstDocumento = Nr(doc, "OFICMSSUBST");
    c.sIsentoIEDocumento = Tx(doc, "OFISENTOIE");
    const Linha pr = LerConsultaLinha(
        QStringLiteral("CarregaNumero"),
        QStringLiteral("select PERCENTUAL_ICMS, PRICMSCUPOMFISCAL, PRICMSENTRADA, AIQ_IPI, PRIPIENTRADA from ACEC1101"
                       " where CODIGO = :CODIGO"),
        {e.sCodigoProduto});
    c.PERCENTUAL_ICMS = Nr(pr, "PERCENTUAL_ICMS");
    c.PRICMSCUPOMFISCAL = Nr(pr, "PRICMSCUPOMFISCAL");
    c.PRICMSENTRADA = Nr(pr, "PRICMSENTRADA");
    c.AIQ_IPI = Nr(pr, "AIQ_IPI");
    c.PRIPIENTRADA = Nr(pr, "PRIPIENTRADA");
    if (impostos::PorItem(e.sCalculaPorItem, e.sCodOpIt)) {
        const Linha op = LerOperacao(e.sCodOpIt, QStringLiteral(
            "select icms, PERC_CALC, trim(ASSUME_ICMS_SN) as ASSUME_ICMS_SN, trim(OFISENTOIE) as OFISENTOIE, "
            "OFICMSSUBSTBASE, OFICMSSUBST, trim(VAL_ITEM_IPI) as VAL_ITEM_IPI, coalesce(OFICMSALIQCPDEST, 0) "
            "as OFICMSALIQCPDEST, coalesce(OFSOMARFCPNOICMS, 'N') as OFSOMARFCPNOICMS, coalesce(OFPERCREDUCAOMVA, 0) "
            "as OFPERCREDUCAOMVA, TIPO_OP from AFVC0901 where COD_OP = :COD_OP"));
        impostos::OperacaoItemPercentuais o;
        o.icms = Nr(op, "ICMS");
        o.PERC_CALC = Nr(op, "PERC_CALC");
        o.ASSUME_ICMS_SN = Tx(op, "ASSUME_ICMS_SN");
        o.OFISENTOIE = Tx(op, "OFISENTOIE");
        o.OFICMSSUBSTBASE = Nr(op, "OFICMSSUBSTBASE");
        o.OFICMSSUBST = Nr(op, "OFICMSSUBST");
        o.VAL_ITEM_IPI = Tx(op, "VAL_ITEM_IPI");
        o.OFICMSALIQCPDEST = Nr(op, "OFICMSALIQCPDEST");
        // The coalesce in the SQL covers a null in a row that was found; this covers the operation
        // that has no row, where Tx would give empty text instead of "N".
        o.OFSOMARFCPNOICMS = op.Vazia() ? QString("N") : Tx(op, "OFSOMARFCPNOICMS");
        o.OFPERCREDUCAOMVA = Nr(op, "OFPERCREDUCAOMVA");
        o.TIPO_OP = Tx(op, "TIPO_OP");
        c.operacaoItem = o;
    }
    return c;
}

impostos::SaidaPercentuais TdmFiscal::NFCarregaPercentualIPIeICMS(const impostos::EntradaPercentuais& e)
{
    const QString tag = Tag("NFCarregaPercentualIPIeICMS");
    TraceScope t(tag);
    // A service line is calculated from an empty configuration, which spares the reads of
    // LerPercentuais. The false passed here and the true in the entry variant below are what tell
    // the calculator which kind of document it has.
    if (e.sServico == "S")
        return impostos::CalculaPercentuais(e, {}, false, tag);
    return impostos::CalculaPercentuais(e, LerPercentuais(e), false, tag);
}

impostos::SaidaPercentuais TdmFiscal::NFCarregaPercentualIPIeICMSEntrada(const impostos::EntradaPercentuais& e)
{
    return impostos::CalculaPercentuais(e, LerPercentuais(e), true, Tag("NFCarregaPercentualIPIeICMSEntrada"));
}

impostos::SaidaISSQN TdmFiscal::NFCarregaPercentualISSQN(const impostos::EntradaISSQN& e)
{
    const QString tag = Tag("NFCarregaPercentualISSQN");
    TraceScope t(tag);
    impostos::ConfigISSQN c;
    c.sTipoSubTrib = Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                                         QStringLiteral("select TIPO_SUB_TRIB from ACEC1101 where CODIGO = :CODIGO"),
                                         {e.sCodigoProduto}),
                        "TIPO_SUB_TRIB");
    // Without a per-item operation the two operation fields keep their defaults, and only the
    // product's TIPO_SUB_TRIB reaches the calculator from here.
    if (impostos::PorItem(e.sCalculaPorItem, e.sCodOpIt)) {
        const Linha op =
            LerOperacao(e.sCodOpIt, QStringLiteral("select OFISSQN, coalesce(OFTIPOCALCISSQN, 0) as OFTIPOCALCISSQN "
                                                   "from AFVC0901 where COD_OP = :COD_OP"));
        c.OFISSQN = Nr(op, "OFISSQN");
        c.OFTIPOCALCISSQN = In(op, "OFTIPOCALCISSQN");
    }
    return impostos::CalculaISSQN(e, c, tag);
}

// ---------------------------------------------------------------- IPI
impostos::SaidaIPI TdmFiscal::NFCarregaBaseValorIPI(const impostos::EntradaIPI& e)
{
    const QString tag = Tag("NFCarregaBaseValorIPI");
    TraceScope t(tag);
    try {
        impostos::ConfigIPI c;
        c.rIPISelo =
            Nr(LerConsultaLinha(
                   QStringLiteral("CarregaNumero"),
                   QStringLiteral("select Coalesce(PRIPIVALORSELO,0) as SELO from ACEC1101 where CODIGO = :CODIGO"),
                   {e.sCodigoProduto}),
               "SELO");
        c.bPorItem = dm_.ParamEmpresa("NFCALCULAPORITEM") == "S" && dm_.ParamEmpresa("NFCALCULAPORITEMOUTROS") == "I" &&
                     !e.sCodOpIt.trimmed().isEmpty();
        // The operation is read only when there is a percentage or a stamp value to apply.
        // Otherwise bPorItem can still be true while the five operation fields keep their
        // defaults.
        if (c.bPorItem && (e.rPercentualIPI > 0 || c.rIPISelo > 0)) {
            // the five columns the step uses, not the whole row: the step runs for every item
            const Linha op =
                LerOperacao(e.sCodOpIt, QStringLiteral("select OFIPIFRETE, OFIPIDESCONTO, OFIPISEGURO, OFIPIOUTROS, "
                                                       "VAL_ITEM_IPI from AFVC0901 where COD_OP = :COD_OP"));
            c.ofIPIFrete = Tx(op, "OFIPIFRETE");
            c.ofIPIDesconto = Tx(op, "OFIPIDESCONTO");
            c.ofIPISeguro = Tx(op, "OFIPISEGURO");
            c.ofIPIOutros = Tx(op, "OFIPIOUTROS");
            c.VAL_ITEM_IPI = Tx(op, "VAL_ITEM_IPI");
        }
        return impostos::CalculaBaseValorIPI(e, c, tag);
    } catch (const std::exception& ex) {
        if (OperacaoAbortada(ex))
            throw;
        TratarExcecaoBanco("TdmGlobal.NFCarregaBaseValorIPI", ex);
        MostraAviso("Não foi possível carregar Base IPI. \r" + TratarExcecao(ex));
        impostos::SaidaIPI s;
        // After a failure the totals go back as they came in, so assigning the result does not
        // wipe what earlier items added up. The other figures keep the defaults of SaidaIPI.
        s.rTotalIPI = e.rTotalIPI;
        s.rTotalBCIIPI = e.rTotalBCIIPI;
        return s;
    }
}

// ---------------------------------------------------------------- ICMS
impostos::SaidaICMS TdmFiscal::NFCarregaBaseValorICMS(const impostos::EntradaICMS& e)
{
    const QString tag = Tag("NFCarregaBaseValorICMS");
    TraceScope t(tag);
    impostos::ConfigICMS c;
    const bool porItem = dm_.ParamEmpresa("NFCALCULAPORITEM") == "S" &&
                         dm_.ParamEmpresa("NFCALCULAPORITEMOUTROS") == "I" && !e.sCodOpIt.trimmed().isEmpty();
    if (porItem) {
        const Linha op = LerOperacao(
            e.sCodOpIt,
            QStringLiteral(
                "select BASE_CALC_IPI, OFICMSFRETE, OFICMSOUTROS, OFICMSSEGURO, OFICMSDESCONTO, COD_TRIB, "
                "Coalesce(OFPERMITEICMSCREDITO,'N') as OFPERMITEICMSCREDITO, OFICMSCREDITO, "
                "Coalesce(OFPERCDIFERIMENTO,0) as OFPERCDIFERIMENTO, OFPAUTAFISCAL, OFCARGATRIBUTARIAMEDIA, "
                "OFICMSSUBSTREDTIPO, OFICMSALIQINTDEST, OFICMSALIQCPDEST, coalesce(OFPERCFCPST,0) as OFPERCFCPST, "
                "coalesce(OFSOMARFCPNOICMS,'N') as OFSOMARFCPNOICMS, OFBENEFICIOFISCALDEST, OFPERCBENEFICIOFISCALDEST, "
                "OFCALCULARDIFAL, OFCALCULARPARTILHA, OFTIPOCALCBASEDIFAL, OFOPCOESGERAIS "
                "from AFVC0901 where COD_OP = :COD_OP"));
        impostos::OperacaoItemICMS o;
        // When the operation has no row, o keeps the defaults of its struct and is still assigned,
        // so the calculator sees a per-item calculation with default settings.
        if (!op.Vazia()) {
            o.BASE_CALC_IPI = Tx(op, "BASE_CALC_IPI");
            o.OFICMSFRETE = Tx(op, "OFICMSFRETE");
            o.OFICMSOUTROS = Tx(op, "OFICMSOUTROS");
            o.OFICMSSEGURO = Tx(op, "OFICMSSEGURO");
            o.OFICMSDESCONTO = Tx(op, "OFICMSDESCONTO");
            o.COD_TRIB = Tx(op, "COD_TRIB");
            o.OFPERMITEICMSCREDITO = Tx(op, "OFPERMITEICMSCREDITO");
            o.OFICMSCREDITO = Nr(op, "OFICMSCREDITO");
            o.OFPERCDIFERIMENTO = Nr(op, "OFPERCDIFERIMENTO");
            o.OFPAUTAFISCAL = Tx(op, "OFPAUTAFISCAL");
            o.OFCARGATRIBUTARIAMEDIA = Nr(op, "OFCARGATRIBUTARIAMEDIA");
            o.OFICMSSUBSTREDTIPO = Tx(op, "OFICMSSUBSTREDTIPO");
            o.OFICMSALIQINTDEST = Nr(op, "OFICMSALIQINTDEST");
            o.OFICMSALIQCPDEST = Nr(op, "OFICMSALIQCPDEST");
            o.OFPERCFCPST = Nr(op, "OFPERCFCPST");
            o.OFSOMARFCPNOICMS = Tx(op, "OFSOMARFCPNOICMS");
            o.OFBENEFICIOFISCALDEST = In(op, "OFBENEFICIOFISCALDEST");
            o.OFPERCBENEFICIOFISCALDEST = Nr(op, "OFPERCBENEFICIOFISCALDEST");
            o.OFCALCULARDIFAL = In(op, "OFCALCULARDIFAL");
            if (!op.Valor(QLatin1StringView("OFCALCULARPARTILHA")).isNull())
                o.OFCALCULARPARTILHA = In(op, "OFCALCULARPARTILHA");
            o.OFTIPOCALCBASEDIFAL = In(op, "OFTIPOCALCBASEDIFAL");
            // In turns a null into 0, so -1 marks "not filled" apart from a stored 0.
            // OFCALCULARPARTILHA above is handled for the same reason, by leaving its default in
            // place.
            o.OFOPCOESGERAIS = op.Valor(QLatin1StringView("OFOPCOESGERAIS")).isNull() ? -1 : In(op, "OFOPCOESGERAIS");
        }
        c.operacaoItem = o;
    }
    c.UGICMSCREDITO = dm_.ParamEmpresa("UGICMSCREDITO").toDouble();
    c.UGCRT = dm_.ParamEmpresa("UGCRT").trimmed();
    // The item's operation is used when it has a code, whatever porItem says; the document's is
    // the fallback. The OFICMSZERO reads below likewise do not depend on porItem, and keep the
    // item's and the document's answers apart.
    const QString opSubstRed = e.sCodOpIt.trimmed().isEmpty() ? e.sCodOpDoc : e.sCodOpIt;
    c.rItSubstRed = Nr(LerConsultaLinha(QStringLiteral("CarregaNumero"),
                                        QStringLiteral("select OFICMSSUBSTRED from AFVC0901 where COD_OP = :COD_OP"),
                                        {opSubstRed.trimmed().toInt()}),
                       "OFICMSSUBSTRED");
    if (!e.sCodOpIt.trimmed().isEmpty())
        c.sICMSZeroItem = Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                                              QStringLiteral("select OFICMSZERO from AFVC0901 where COD_OP = :COD_OP"),
                                              {e.sCodOpIt.trimmed().toInt()}),
                             "OFICMSZERO");
    c.sICMSZeroDocumento = Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                                               QStringLiteral("select OFICMSZERO from AFVC0901 where COD_OP = :COD_OP"),
                                               {e.sCodOpDoc.trimmed().toInt()}),
                              "OFICMSZERO");
    // operacaoItem is tested first because it is empty outside the per-item calculation and must
    // not be dereferenced then.
    if (c.operacaoItem && c.operacaoItem->OFPAUTAFISCAL == "S" && !e.sCodigoProduto.isEmpty())
        RetornaPautaFiscal(e.sCodigoProduto, e.sEstado, c.rPFiscalValor, c.rPFiscalPerc);
    bool bContribuinte = false;
    // Fills both states in c as a side effect. bContribuinte is needed only to satisfy the call
    // and is not used afterwards.
    c.bPartilhar = PartilharICMS(e.sCodigoParceiro, e.sCodOpDoc, e.sFilial, e.bConsumidorFinal, c.sUFDestino,
                                 c.sUFOrigem, bContribuinte);
    // the sharing year: the referenced document's date, else the document's own
    c.dDataReferencia = e.dDataDocumento;
    if (!e.sChaveReferente.trimmed().isEmpty()) {
        const QDateTime d = LerConsultaLinha(QStringLiteral("CarregaData"),
                                             QStringLiteral("select DATA from ACEM1401 where MENFEIDNOTA = :CHAVE"),
                                             {e.sChaveReferente.trimmed()})
                                .Valor(QLatin1StringView("DATA"))
                                .toDateTime();
        // A referenced key without a row, or with an empty date, gives an invalid QDateTime. That
        // case, and dates up to 1 January 1901, leave the document's own date in force.
        if (d.isValid() && d.date() > QDate(1901, 1, 1))
            c.dDataReferencia = d.date();
    }
    return impostos::CalculaBaseValorICMS(e, c, tag);
}

bool TdmFiscal::NFVerificaSubstituicaoFE(const QString& sCodOpDoc, const QString& sCodOpIt, db::DataSet* item,
                                         double rValorSubst, double& rValorSubstFE)
{
    TraceScope t(Tag("NFVerificaSubstituicaoFE"));
    QString operacao = sCodOpDoc;
    if (dm_.ParamEmpresa("NFCALCULAPORITEM") == "S" && !sCodOpIt.trimmed().isEmpty())
        operacao = sCodOpIt;
    const QString fe = Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                                           QStringLiteral("select OFICMSSUBSTFE from AFVC0901 where COD_OP = :COD_OP"),
                                           {operacao.trimmed().toInt()}),
                          "OFICMSSUBSTFE");
    // "S" and "F" both answer true, but only "F" writes rValorSubstFE; with "S" the caller's value
    // stays as it was.
    const bool r = fe == "S" || fe == "F";
    if (fe == "F")
        rValorSubstFE = rValorSubst;
    if (!r || !item)
        return r;
    // Moves the substitution figures of one item to their FE fields: with the prefix MEIT,
    // MEITSUBST goes to MEITFESUBST and is then set to 0. VALORSUBST is kept out of the clearing
    // loop because the unit expense still has to be read from it; clearing it earlier would store
    // 0 as the expense.
    auto move = [&](const QString& p, bool despesa) {
        item->FieldByName(p + "FESUBST").SetAsFloat(item->FieldByName(p + "SUBST").AsFloat());
        item->FieldByName(p + "FEBASESUBST").SetAsFloat(item->FieldByName(p + "BASESUBST").AsFloat());
        item->FieldByName(p + "FEICMSSUBST").SetAsFloat(item->FieldByName(p + "ICMSSUBST").AsFloat());
        item->FieldByName(p + "FEVALORSUBST").SetAsFloat(item->FieldByName(p + "VALORSUBST").AsFloat());
        for (const char* c : {"SUBST", "BASESUBST", "ICMSSUBST"})
            item->FieldByName(p + c).SetAsFloat(0);
        if (despesa && fe == "F")
            item->FieldByName("MEITDESPESAUNITARIA").SetAsFloat(item->FieldByName("MEITVALORSUBST").AsFloat());
        item->FieldByName(p + "VALORSUBST").SetAsFloat(0);
    };
    // The dataset's name decides the field prefix. A dataset with another name is left untouched,
    // though the function still returns true.
    if (item->Name.compare("quMovItem", Qt::CaseInsensitive) == 0)
        move("MEIT", true);
    else if (item->Name.compare("quVendaItem", Qt::CaseInsensitive) == 0)
        move("VEIT", false);
    return r;
}

void TdmFiscal::NFOperacaoPrincipal(const QString& sOperacao, double& rBaseICMS, double& rTotalICMS,
                                    db::DataSet* cabecalho)
{
    TraceScope t(Tag("NFOperacaoPrincipal"));
    // Acts only on "T". Any other value, including the empty text that a failed read gives, leaves
    // the totals and the header alone.
    if (Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                            QStringLiteral("select OFICMSZERO from AFVC0901 where COD_OP = :COD_OP"),
                            {sOperacao.trimmed().toInt()}),
           "OFICMSZERO") != "T")
        return;
    if (bDetectarErroSQL)
        MostraAviso("OFICMSZERO = T\rZerou base e valor do icms");
    rBaseICMS = 0;
    rTotalICMS = 0;
    if (!cabecalho)
        return;
    // The header fields to clear differ by document. An unknown dataset name leaves the list
    // empty, so only the two totals passed by reference become 0.
    QStringList campos;
    if (cabecalho->Name.compare("quMov", Qt::CaseInsensitive) == 0)
        campos = {"BCI", "TOTAL_ICMS"};
    else if (cabecalho->Name.compare("quCompra", Qt::CaseInsensitive) == 0)
        campos = {"TOTAL_ICMS"};
    else if (cabecalho->Name.compare("quVenda", Qt::CaseInsensitive) == 0)
        campos = {"VEBASEICMS", "VALOR_ICMS"};
    for (const QString& c : campos)
        cabecalho->FieldByName(c).SetAsFloat(0);
}

// ---------------------------------------------------------------- other taxes
namespace {

// The columns read here must stay in step with colunasOutros below: one dropped from that list
// would arrive as 0 or empty text with no error. The coalesced columns need their "as" names
// there, since Linha finds values by the returned name.
impostos::OperacaoItemOutros OperacaoOutros(const TdmFiscal::Linha& op)
{
    impostos::OperacaoItemOutros o;
    o.OFCALCPIS = Tx(op, "OFCALCPIS");
    o.OFCALCCOFINS = Tx(op, "OFCALCCOFINS");
    o.OFCALCCSLL = Tx(op, "OFCALCCSLL");
    o.OFCALCIRRF = Tx(op, "OFCALCIRRF");
    o.OFCALCINSS = Tx(op, "OFCALCINSS");
    o.OFPIS = Nr(op, "OFPIS");
    o.OFCOFINS = Nr(op, "OFCOFINS");
    o.OFCSLL = Nr(op, "OFCSLL");
    o.OFIRRF = Nr(op, "OFIRRF");
    o.OFINSS = Nr(op, "OFINSS");
    o.OFSRVPIS = Tx(op, "OFSRVPIS");
    o.OFSRVCOFINS = Tx(op, "OFSRVCOFINS");
    o.OFSRVCSLL = Tx(op, "OFSRVCSLL");
    o.OFSRVIRRF = Tx(op, "OFSRVIRRF");
    o.OFSRVINSS = Tx(op, "OFSRVINSS");
    o.OFPISACIMA = Nr(op, "OFPISACIMA");
    o.OFCOFINSACIMA = Nr(op, "OFCOFINSACIMA");
    o.OFCSLLACIMA = Nr(op, "OFCSLLACIMA");
    o.OFIRACIMA = Nr(op, "OFIRACIMA");
    o.OFINSSACIMA = Nr(op, "OFINSSACIMA");
    o.OFCALCPISBASE = Tx(op, "OFCALCPISBASE");
    o.OFCALCCOFINSBASE = Tx(op, "OFCALCCOFINSBASE");
    o.OFPERCPISDESQNAOCUMULATIVO = Nr(op, "OFPERCPISDESQNAOCUMULATIVO");
    o.OFPERCCOFINSDESQNAOCUMULATIVO = Nr(op, "OFPERCCOFINSDESQNAOCUMULATIVO");
    o.OFENQUADRAIPI = Tx(op, "OFENQUADRAIPI");
    o.OFCUPOMFISCAL = Tx(op, "OFCUPOMFISCAL");
    o.FUNRURAL = Nr(op, "FUNRURAL");
    return o;
}

const char* const colunasOutros =
    "OFCALCPIS, OFCALCCOFINS, OFCALCCSLL, OFCALCIRRF, OFCALCINSS, OFPIS, OFCOFINS, OFCSLL, OFIRRF, OFINSS, "
    "OFSRVPIS, OFSRVCOFINS, OFSRVCSLL, OFSRVIRRF, OFSRVINSS, coalesce(OFPISACIMA,0) as OFPISACIMA, "
    "coalesce(OFCOFINSACIMA,0) as OFCOFINSACIMA, coalesce(OFCSLLACIMA,0) as OFCSLLACIMA, "
    "coalesce(OFIRACIMA,0) as OFIRACIMA, coalesce(OFINSSACIMA,0) as OFINSSACIMA, OFCALCPISBASE, OFCALCCOFINSBASE, "
    "OFPERCPISDESQNAOCUMULATIVO, OFPERCCOFINSDESQNAOCUMULATIVO, OFENQUADRAIPI, OFCUPOMFISCAL, FUNRURAL";

const QString& SelectOutros()
{
    // Built once, so both callers pass the same text and share one prepared statement.
    static const QString sql = QString("select %1 from AFVC0901 where COD_OP = :COD_OP").arg(colunasOutros);
    return sql;
}

} // namespace

impostos::SaidaOutros TdmFiscal::NFCarregaOutrosImpostosItem(const impostos::EntradaOutros& e)
{
    const QString tag = Tag("NFCarregaOutrosImpostosItem");
    TraceScope t(tag);
    impostos::ConfigOutros c;
    if (impostos::PorItem(e.sCalculaPorItem, e.sCodOpIt)) {
        c.operacaoItem = OperacaoOutros(LerOperacao(e.sCodOpIt, SelectOutros()));
        // The left join keeps the product's cost available when its fiscal classification has no
        // row; the two rates are then 0.
        const Linha pr = LerConsultaLinha(
            QStringLiteral("CarregaNumero"),
            QStringLiteral("select p.PCO_CUSTO, cf.FLPIS, cf.FLCOFINS from ACEC1101 p"
                           " left join AFVC1201 cf on cf.CODIGO = p.CLASSIFICACAO_FISCAL where p.CODIGO = :CODIGO"),
            {e.sCodigoProduto});
        c.Pco_Custo = Nr(pr, "PCO_CUSTO");
        c.FLPIS = Nr(pr, "FLPIS");
        c.FLCOFINS = Nr(pr, "FLCOFINS");
        c.CPOPCAO = dm_.ParamEmpresa("CPOPCAO").trimmed();
        c.NFTRANSACAO = dm_.ParamEmpresa("NFTRANSACAO").trimmed();
        // The month's service figures take seven queries per item, so they are read only when
        // NFTRANSACAO is "S". The current document key and sequence go along so that the line
        // being calculated is not counted in its own month.
        if (c.NFTRANSACAO == "S" && RetornaVendidoServicoClienteMes) {
            auto mes = [&](const QString& coluna, const QString& condicao) {
                return RetornaVendidoServicoClienteMes(e.sCodigoCliente, coluna, e.rChaveDocumento, e.iSequencia,
                                                       condicao);
            };
            // The cast to an integer matters: QString::number on a double keeps six significant
            // digits, so key 1234567 would be written as 1.23457e+06. The condition limits the
            // amounts already withheld to documents with a lower key.
            const QString anteriores = " and it.meChave < " + QString::number(qint64(e.rChaveDocumento));
            impostos::ServicoMes& m = c.servicoMes;
            m.rVendido = mes("It.VALOR_TOTAL_UNIT", {});
            m.rCSLLSemRetencao = mes("It.MEITCSLL", "and Coalesce(It.MEITCSLLSUB,0) =0");
            m.rCOFINSSemRetencao = mes("It.MEITCOFINS", "and Coalesce(It.MEITCOFINSSUB,0) =0");
            m.rPISSemRetencao = mes("It.MEITPIS", "and Coalesce(It.MEITPISSUB,0) =0");
            m.rCSLLRetido = mes("It.MEITCSLLSUB", anteriores);
            m.rCOFINSRetido = mes("It.MEITCOFINSSUB", anteriores);
            m.rPISRetido = mes("It.MEITPISSUB", anteriores);
        }
    }
    return impostos::CalculaOutrosImpostosItem(e, c, tag);
}

impostos::SaidaPercentuaisOutros TdmFiscal::NFRetornaOutrosImpostosItemPercentual(const QString& sCodigoProduto,
                                                                                  const QString& sCodOpIt,
                                                                                  const QString& sOrigem)
{
    const QString tag = Tag("NFRetornaOutrosImpostosItemPercentual");
    TraceScope t(tag);
    Log(tag, "Produto:" + sCodigoProduto);
    Log(tag, "Origem:" + sOrigem);
    if (sCodOpIt.trimmed().isEmpty()) {
        Log(tag, "operação do item está vazia");
        return {};
    }
    Log(tag, "Vai retornar pela da operação do item");
    const impostos::OperacaoItemOutros op = OperacaoOutros(LerOperacao(sCodOpIt, SelectOutros()));
    double flPIS = 0, flCOFINS = 0;
    // The classification's rates are read only for "G"; in the other cases, and for a product
    // without a classification, both are passed on as 0.
    if (op.OFCUPOMFISCAL == "G") {
        const Linha cf = LerConsultaLinha(
            QStringLiteral("CarregaNumero"),
            QStringLiteral(
                "select cf.FLPIS, cf.FLCOFINS from ACEC1101 p join AFVC1201 cf on cf.CODIGO = p.CLASSIFICACAO_FISCAL"
                " where p.CODIGO = :CODIGO"),
            {sCodigoProduto});
        flPIS = Nr(cf, "FLPIS");
        flCOFINS = Nr(cf, "FLCOFINS");
    }
    return impostos::RetornaPercentuaisOutros(sOrigem, op, flPIS, flCOFINS);
}

// ---------------------------------------------------------------- guideline value and sharing
void TdmFiscal::RetornaPautaFiscal(const QString& sProduto, const QString& sUF, double& rValor, double& rPercentual)
{
    TraceScope t(Tag("RetornaPautaFiscal"));
    if (bDetectarErroSQL)
        MostraAviso("Entrou no procedimento da Pauta Fiscal");
    const Linha pf = LerConsultaLinha(
        QStringLiteral("Carrega2Numero"),
        QStringLiteral("select PFVALOR, PFPERCENTUAL from ACEC11PF WHERE PRCODIGO = :PRCODIGO and PFUF = :PFUF"),
        {sProduto, sUF});
    rValor = Nr(pf, "PFVALOR");
    rPercentual = Nr(pf, "PFPERCENTUAL");
    // The value and the percentage fall back separately. A state row with value 12.50 and
    // percentage 0 keeps the 12.50 and takes just the percentage from the product.
    if (rValor != 0 && rPercentual != 0)
        return;
    const Linha pr = LerConsultaLinha(
        QStringLiteral("Carrega2Numero"),
        QStringLiteral("select PRPAUTAFISCALVALOR, PRPAUTAFISCALPERC from ACEC1101 WHERE CODIGO = :CODIGO"),
        {sProduto});
    if (rValor == 0)
        rValor = Nr(pr, "PRPAUTAFISCALVALOR");
    if (rPercentual == 0)
        rPercentual = Nr(pr, "PRPAUTAFISCALPERC");
}

bool TdmFiscal::PartilharICMS(const QString& sCliente, const QString& sOperacao, const QString& sFilial,
                              bool bConsumidorFinal, QString& sUFDestino, QString& sUFOrigem, bool& bContribuinte)
{
    const QString tag = Tag("PartilharICMS");
    TraceScope t(tag);
    // The origin state is filled before any exit. When the function leaves at the next test,
    // sUFDestino and bContribuinte still hold what the caller passed in.
    sUFOrigem = Tx(LerConsultaLinha(QStringLiteral("CarregaDado"),
                                    QStringLiteral("select ESTADO from EA where codigo = :CODIGO"), {sFilial}),
                   "ESTADO");
    if (!bConsumidorFinal || (TipoOperacaoEntrada && TipoOperacaoEntrada(sOperacao))) {
        Log(tag, "Não entrou no calculo de partilha de icms porque não é consumidor final");
        Log(tag, "Resultado:False");
        return false;
    }
    const Linha cl = LerConsultaLinha(
        QStringLiteral("CarregaDado"),
        QStringLiteral("select CLIE, CLINDIEDEST, ESTADO, ESTADO_ENTREGA, ENDERECO_ENTREGA from AUGC0301"
                       " where CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        {sCliente});
    sUFDestino = Tx(cl, "ESTADO");
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 18 && !Tx(cl, "ENDERECO_ENTREGA").isEmpty() &&
        Tx(cl, "ESTADO_ENTREGA") != "EX")
        sUFDestino = Tx(cl, "ESTADO_ENTREGA");
    // One sign is enough to make the customer a non-contributor: the text in CLIE, whatever its
    // letter case, or indicator 9. For the sharing to apply, the states must also differ.
    bContribuinte = Tx(cl, "CLIE").toUpper() != QStringLiteral("NÃO CONTRIBUINTE") && Tx(cl, "CLINDIEDEST") != "9";
    bool r = false;
    if (sUFDestino == sUFOrigem)
        Log(tag, "Não entrou no calculo de partilha de icms porque é dentro do estado");
    else if (bContribuinte)
        Log(tag, "Não entrou no calculo de partilha de icms porque é Contribuinte");
    else {
        Log(tag, " é não contribuinte");
        r = true;
    }
    Log(tag, QString("Resultado:") + (r ? "True" : "False"));
    return r;
}

// ---------------------------------------------------------------- document level
namespace {

impostos::OperacaoDocumento OperacaoDoc(db::DataSet& ds)
{
    // FindField gives null for a column that the dataset lacks, and both readers turn that into
    // empty text or 0. This lets the function take the full operation row as well as a dataset
    // supplied by a caller.
    auto tx = [&](const char* c) {
        db::Field* f = ds.FindField(c);
        return f ? f->AsString().trimmed() : QString();
    };
    auto nr = [&](const char* c) {
        db::Field* f = ds.FindField(c);
        return f ? f->AsFloat() : 0.0;
    };
    impostos::OperacaoDocumento o;
    o.BASE_CALC_IPI = tx("BASE_CALC_IPI");
    o.OFICMSFRETE = tx("OFICMSFRETE");
    o.OFICMSSEGURO = tx("OFICMSSEGURO");
    o.OFICMSOUTROS = tx("OFICMSOUTROS");
    o.OFICMSDESCONTO = tx("OFICMSDESCONTO");
    o.OFIPIFRETE = tx("OFIPIFRETE");
    o.OFIPIDESCONTO = tx("OFIPIDESCONTO");
    o.OFIPISEGURO = tx("OFIPISEGURO");
    o.OFIPIOUTROS = tx("OFIPIOUTROS");
    o.OFICMSSUBST = nr("OFICMSSUBST");
    o.OFICMSSUBSTBASE = nr("OFICMSSUBSTBASE");
    o.OFCALCIRRF = tx("OFCALCIRRF");
    o.OFCALCCOFINS = tx("OFCALCCOFINS");
    o.OFCALCCSLL = tx("OFCALCCSLL");
    o.OFCALCPIS = tx("OFCALCPIS");
    o.OFCALCINSS = tx("OFCALCINSS");
    o.OFIRRF = nr("OFIRRF");
    o.OFCOFINS = nr("OFCOFINS");
    o.OFCSLL = nr("OFCSLL");
    o.OFPIS = nr("OFPIS");
    o.OFINSS = nr("OFINSS");
    o.OFSRVIRRF = tx("OFSRVIRRF");
    o.OFSRVCOFINS = tx("OFSRVCOFINS");
    o.OFSRVCSLL = tx("OFSRVCSLL");
    o.OFSRVPIS = tx("OFSRVPIS");
    o.OFSRVINSS = tx("OFSRVINSS");
    o.OFCALCISSQN = tx("OFCALCISSQN");
    o.OFISSQN = nr("OFISSQN");
    o.FUNRURAL = nr("FUNRURAL");
    return o;
}

} // namespace

void TdmFiscal::VerificaBCIeICMSPelaOperacao(const QString& sAssumeICMS, const QString& sSomarIPI, double& rValorICMS,
                                             double& rBaseICMS, double rICMSOperacao, double rPercCalc,
                                             double rTotalDocumento, double rValorIPI, double rValorServico,
                                             double rValorImune, double rValorOutros, double rValorFrete,
                                             const QString& sOperacao)
{
    const QString tag = Tag("VerificaBCIeICMSPelaOperacao");
    TraceScope t(tag);
    // The fields are filled by position, and most of them are doubles, so a changed order in
    // EntradaBCIeICMS would still compile and mix the amounts up. The value and base enter here as
    // they stand and are overwritten with the result below.
    const impostos::EntradaBCIeICMS e{sAssumeICMS, sSomarIPI, rValorICMS, rBaseICMS, rICMSOperacao, rPercCalc,
                                      rTotalDocumento, rValorIPI, rValorServico, rValorImune, rValorOutros,
                                      rValorFrete, sOperacao};
    const QString zero = Tx(
        LerOperacao(sOperacao, QStringLiteral("select OFICMSZERO from AFVC0901 where COD_OP = :COD_OP")), "OFICMSZERO");
    const impostos::SaidaBCIeICMS s = impostos::VerificaBCIeICMS(e, zero);
    rValorICMS = s.rValorICMS;
    rBaseICMS = s.rBaseICMS;
    Log(tag, "Base ICMS:" + QString::number(rBaseICMS, 'f', 6) + " Valor ICMS:" + QString::number(rValorICMS, 'f', 6));
}

void TdmFiscal::CalculoImpostoPelaOperacao(const QString& sFilial, const QString& sOperacao, const QString& sDocumento,
                                           const QString& sSerie, const QString& sCliente,
                                           impostos::EntradaImpostoOperacao& v)
{
    const QString tag = Tag("CalculoImpostoPelaOperacao");
    TraceScope t(tag);
    impostos::ConfigImpostoOperacao c;
    // Finds the highest ICMS and IPI rates among the document's items that carry this operation.
    // With no such items the maxima are null and both rates become 0.
    const QVariantMap maiores = Ler(
        "select max(It.ICMS_ITEM) as ICMS, max(It.IPI_ITEM) as IPI from ACEM14IT It"
        " join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO where It.DOCUMENTO = :DOCUMENTO and It.SERIE = :SERIE"
        " and It.COD_CLI = :COD_CLI and It.COD_OP = :COD_OP and It.MELOCAL = :MELOCAL",
        {sDocumento.toInt(), sSerie, sCliente, sOperacao.trimmed().toInt(), sFilial});
    c.rMaiorICMSItem = Nr(maiores, "ICMS");
    c.rMaiorIPIItem = Nr(maiores, "IPI");
    // every save of the header reads its operation: the statement is prepared once and kept
    db::Query& quOperacao = ConsultaPreparada("Select * from afvc0901 Where cod_op = :COD_OP");
    quOperacao.Close();
    quOperacao.ParamByName("COD_OP").SetValue(sOperacao.trimmed().toInt());
    quOperacao.Open();
    // The operation is copied into plain values before the shared query is closed, so nothing
    // below depends on it staying open. The local quOperacao hides the member of the same name,
    // whose position is not disturbed.
    c.op = OperacaoDoc(quOperacao);
    quOperacao.Close();
    c.NFCALCULAPORITEM = dm_.ParamEmpresa("NFCALCULAPORITEM");
    c.NFCALCULAPORITEMOUTROS = dm_.ParamEmpresa("NFCALCULAPORITEMOUTROS");
    c.CPOPCAO = dm_.ParamEmpresa("CPOPCAO").trimmed();
    c.NFISENTOIR = dm_.ParamEmpresa("NFISENTOIR").toDouble();
    // v is both input and output: the calculator receives the current figures and its result
    // replaces the whole struct.
    v = impostos::CalculaImpostoOperacao(v, c, tag);
}

void TdmFiscal::CalculoImpostoPelaOperacaoContribuicao(db::DataSet& operacao, impostos::Contribuicoes& v,
                                                       const impostos::BasesContribuicao& bases)
{
    const QString tag = Tag("CalculoImpostoPelaOperacaoContribuicao");
    TraceScope t(tag);
    // Reads no operation itself: the caller's dataset must already stand on the right row. The
    // contributions are changed in place through v.
    impostos::CalculaContribuicao(OperacaoDoc(operacao), dm_.ParamEmpresa("CPOPCAO").trimmed(),
                                  dm_.ParamEmpresa("NFISENTOIR").toDouble(), bases, v, tag);
}
