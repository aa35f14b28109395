// The serial numbers and lots of one document line (quNumSer): its loaders, the keys a new row takes from the
// serial-number context, the checks before a row is stored and the free balance of a lot.
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDmOut.h"
#include "core/uContextoNS.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include <QLocale>

namespace {

// Ends without a where clause because its users add their own: the line's condition or the key of
// one row. The outer join keeps rows that have no location.
const char* const selecaoNumSer = "select ns.*, le.DESCRICAO as LOCAL\n"
                                  "from AUGC50NS ns\n"
                                  "left outer join ACEC1401 le on le.CODIGO = ns.LECODIGO";

// The columns the update object writes (the stamp columns are the triggers').
const QStringList colunasNumSer{
    "NSCODIGO",     "NSNUMERO",      "PRCODIGO",      "VECODIGO",      "OCCODIGO",      "OPCODIGO",
    "MEDOCUMENTO",  "MESERIE",       "OFCODIGO",      "CLCODIGO",      "MELOCAL",       "NSSTATUS",
    "AOCODIGO",     "DECODIGO",      "NSMOVIMENTO",   "NSQUANTIDADE",  "NSVENCIMENTO",  "NSPOSICIONAMENTO",
    "LECODIGO",     "ACCODIGO",      "CMCODIGO",      "CMNUMEROSERIE", "VESTATUS",      "NSNUMEROFABRICANTE",
    "NSUSUARIO",    "NSFABRICACAO",  "MISEQUENCIA",   "MTUSUARIO",     "VEITSEQUENCIA", "NSSEQUENCIA",
    "OPITSEQUENCIA", "CMSEQUENCIA",  "ACITCODIGO",    "NSCODIGOINTEGRACAO", "MEITSEQUENCIA", "MEDATA",
    "NSVCTOINDETERMINADO", "DEITSEQUENCIA", "NSNUMEROCOMPLEMENTAR", "CMPRSEQUENCIA"};

// A product can stand on several items of the order; "first 1" limits the answer to a single
// location.
const char* const sqlLocalPedido =
    "select first 1 LECODIGO from AVEC85IT where CODIGO = :P and NUMERO_PEDIDO = :V";
const char* const sqlLocalDocumento =
    "select first 1 LECODIGO from ACEM14IT where CODIGOPRODUTO = :P and DOCUMENTO = :D and "
    "SERIE = :S and COD_CLI = :C and COD_OP = :O and MELOCAL = :F";
// Both dates come from one row, the one with the lowest code that has at least one of them. If it
// has only an expiry, no other row is searched for the manufacturing date.
const char* const sqlDatasLote =
    "select first 1 NSVENCIMENTO, NSFABRICACAO from AUGC50NS where PRCODIGO = :P and "
    "NSNUMERO = :N and NSCODIGO <> :C and (NSVENCIMENTO is not null or NSFABRICACAO is not null) order by NSCODIGO";
// A separate statement from the dates above, since the row that has the complementary number need
// not be the one that has the dates.
const char* const sqlComplementar =
    "select first 1 NSNUMEROCOMPLEMENTAR from AUGC50NS where PRCODIGO = :P and NSNUMERO = :N and "
    "NSCODIGO <> :C and coalesce(NSNUMEROCOMPLEMENTAR, '') <> '' order by NSCODIGO";
const char* const sqlIndeterminado =
    "select PRVCTOINDETERMINADO from ACEC1101 where CODIGO = :P";
const char* const sqlSequenciaNumero =
    "select first 1 NSSEQUENCIA from AUGC50NS where NSNUMERO = :N order by NSCODIGO";
// The coalesce makes the first lot of a product start at 1, where max alone would give null.
const char* const sqlSequenciaProduto =
    "select coalesce(max(NSSEQUENCIA), 0) + 1 from AUGC50NS where PRCODIGO = :P";
const char* const sqlTipoControle =
    "select PRNSTIPOCONTROL from ACEC1101 where CODIGO = :P";
// Used for a row without an expiry: a single other row of the same number that has one is enough
// to conflict.
const char* const sqlQualquerValidade =
    "select count(*) from AUGC50NS where NSCODIGO <> :C and NSNUMERO = :N and NSVENCIMENTO is not null";
// Used for a row with an expiry. A null expiry in another row is compared as the current time, so
// it counts as different from the date given.
const char* const sqlOutraValidade =
    "select count(*) from AUGC50NS where NSCODIGO <> :C and NSNUMERO = :N and "
    "coalesce(NSVENCIMENTO, current_timestamp) <> :V";
const char* const sqlDescricao =
    "select DESCRICAO from ACEC1101 where CODIGO = :P";
// Ends inside its where clause, so that the line's condition can be appended. It uses the alias
// ns, as the main selection does, because both receive the same condition text.
const QString sqlRepetido = "select count(*) from AUGC50NS ns where ns.NSCODIGO <> :C and ns.NSNUMERO = :N\n";
// One row comes back for each serial number, with max() there to give a single movement per group.
// The line is named twice, by plain parameters outside and by MT ones in the subquery, and both
// sets must be bound.
const char* const sqlAcerto =
    "select ns.NSNUMERO, max(ns.NSMOVIMENTO) as NSMOVIMENTO,\n"
                 "       sum(coalesce(ns.NSQUANTIDADE, 0)) -\n"
                 "       coalesce((select sum(coalesce(mt.MTACERTO, 0)) from ACEM14MT mt\n"
                 "                 where mt.MEDOCUMENTO = :MTDOCUMENTO and mt.MESERIE = :MTSERIE and\n"
                 "                       mt.MELOCAL = :MTFILIAL and mt.OFCODIGO = :MTOPERACAO and\n"
                 "                       mt.CLCODIGO = :MTCLIENTE and mt.PRCODIGO = :MTPRODUTO and\n"
                 "                       mt.MISEQUENCIA = :MISEQUENCIA and mt.MTUSUARIO = :MTUSUARIO), 0) as NSQUANTIDADE\n"
                 "from AUGC50NS ns\n"
                 "where ns.MEDOCUMENTO = :DOCUMENTO and ns.MESERIE = :SERIE and ns.MELOCAL = :FILIAL and\n"
                 "      ns.OFCODIGO = :OPERACAO and ns.CLCODIGO = :CLIENTE and ns.PRCODIGO = :PRODUTO\n"
                 "group by ns.NSNUMERO\n"
                 "order by ns.NSNUMERO";


// Every statement of the line's rules, for the test that prepares them all.
const RegistroInstrucoes instrucoesLinhaNS{"TdmOut.quNumSer", [] {
    // Two of the statements are composed from a line, so a filled one is made up here to compose
    // them with.
    LinhaNS l = LinhaNS::DeLista({"P1", "00012", "1", "2", "000010", "1", "00007", "00001", "01", "3", "4", 1, 1, 1, 1,
                                  1, 1, QDateTime::currentDateTime(), 1, 1, "K1"});
    // A statement added to this file has to be added to this list too, or the test will not
    // prepare it.
    return QStringList{sqlLocalPedido,  sqlLocalDocumento,   sqlDatasLote,       sqlComplementar,
                       sqlIndeterminado, sqlSequenciaNumero, sqlSequenciaProduto, sqlTipoControle,
                       sqlQualquerValidade, sqlOutraValidade, sqlDescricao,      sqlAcerto,
                       sqlRepetido + NSRetornaCondicaoSQL(l), SelecaoLinhaNS(l)};
}};

QString ParametroNS(const char* campo) { return dmGlobal->ParamEmpresa(campo); }

// Trimming makes a column holding only blanks count as empty in the checks below.
QString TextoNS(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed(); }
int InteiroNS(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsInteger(); }

// A text of the context into its column: an empty text leaves the column null (the integer columns too).
void CopiaContexto(db::DataSet& ds, const char* campo, const QString& valor)
{
    // " 00012 " is stored as "00012", and a text of blanks as null.
    if (valor.trimmed().isEmpty())
        ds.FieldByName(campo).Clear();
    else
        ds.FieldByName(campo).SetAsString(valor.trimmed());
}

// A statement of this file on the toolbox's scratch query, its values bound.
db::Query& ConsultaNS(const QString& sql, const QVariantMap& valores = {})
{
    // There is one scratch query for all callers, so a result lasts only until the next call here
    // or to PrimeiroValorNS. Read what is needed and close it before asking again.
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()).Value = it.value();
    q.Open();
    return q;
}


// True when the row belongs to no order or document, which is when quNumSerCalcFields shows a
// lot's balance. Zero counts as no link in the integer columns.
bool LinhaLivreNS(db::DataSet& ds)
{
    return TextoNS(ds, "VECODIGO").isEmpty() && InteiroNS(ds, "OCCODIGO") == 0 && InteiroNS(ds, "OPCODIGO") == 0 &&
           InteiroNS(ds, "AOCODIGO") == 0 && InteiroNS(ds, "DECODIGO") == 0 && TextoNS(ds, "MEDOCUMENTO").isEmpty();
}

// The line a row names, from its own columns (a null document item is no item).
LinhaNS LinhaDaLinha(db::DataSet& ds)
{
    LinhaNS l;
    l.produto = TextoNS(ds, "PRCODIGO"), l.pedido = TextoNS(ds, "VECODIGO"), l.ordemCompra = TextoNS(ds, "OCCODIGO");
    l.ordemProducao = TextoNS(ds, "OPCODIGO"), l.documento = TextoNS(ds, "MEDOCUMENTO"), l.serie = TextoNS(ds, "MESERIE");
    l.operacao = TextoNS(ds, "OFCODIGO"), l.cliente = TextoNS(ds, "CLCODIGO"), l.filial = TextoNS(ds, "MELOCAL");
    l.ordemServico = TextoNS(ds, "AOCODIGO"), l.ordemDevolucao = TextoNS(ds, "DECODIGO");
    // These codes are texts in LinhaNS but may come from integer columns holding zero. "0" would
    // look like a real order in the condition, so it becomes empty.
    for (QString* s : {&l.ordemCompra, &l.ordemProducao, &l.ordemServico, &l.ordemDevolucao})
        if (*s == "0")
            s->clear();
    l.contrato = InteiroNS(ds, "ACCODIGO"), l.sequenciaComposto = InteiroNS(ds, "CMSEQUENCIA");
    l.itemContrato = InteiroNS(ds, "ACITCODIGO"), l.itemOrdemProducao = InteiroNS(ds, "OPITSEQUENCIA");
    // The -1 keeps a missing item apart from an item numbered 0.
    l.itemDocumento = ds.FieldByName("MEITSEQUENCIA").IsNull() ? -1 : InteiroNS(ds, "MEITSEQUENCIA");
    l.itemPedido = InteiroNS(ds, "VEITSEQUENCIA");
    l.data = ds.FieldByName("MEDATA").AsDateTime();
    l.itemDevolucao = InteiroNS(ds, "DEITSEQUENCIA"), l.sequenciaComponente = InteiroNS(ds, "CMPRSEQUENCIA");
    l.composto = TextoNS(ds, "CMCODIGO");
    return l;
}

// Operation types that make step 8 of the before-post treat the row as stock going out, even when
// it names no order.
const QStringList tiposSaida{"1", "2", "4", "6", "3", "7", "8", "9", "B"};

// Brazilian format for the messages: 1234.5 becomes "1.234,50".
QString DuasCasasNS(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

} // namespace

QVariant PrimeiroValorNS(const QString& sql, const QVariantMap& valores)
{
    db::Query& q = ConsultaNS(sql, valores);
    // No row and a null value both come back as an invalid QVariant, which callers turn into 0 or
    // an empty text, or test with isValid(). The value is copied out before the shared query
    // closes.
    const QVariant v = q.Eof() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v;
}

// The not-null test on the key holds for stored rows and serves to open the where clause, so that
// the line's condition can follow it.
QString SelecaoLinhaNS(const LinhaNS& l)
{
    return QString(selecaoNumSer) + "\nWhere not(ns.nsCodigo is null)\n" + NSRetornaCondicaoSQL(l) + "\norder by ns.NSCODIGO";
}

QString TipoOperacaoNS(const QString& operacao)
{
    // An empty operation skips the lookup and gives an empty type, which is in neither the
    // outgoing nor the incoming list of the before-post.
    if (operacao.trimmed().isEmpty())
        return {};
    return dmGlobal->CarregaDado("TIPO_OP", "AFVC0901", "where COD_OP = " + StrToSQL(operacao.trimmed())).trimmed();
}

QString PalavraLoteOuNS() { return dmFiscal()->RetornaDescricaoLoteOuNs(); }

// Prepares the query without opening it. The unfiltered selection set here is replaced by
// CarregaNumeroSerie before the first rows are read there.
void TdmOut::LigaNumeroSerie()
{
    quNumSer.SetSQLText(selecaoNumSer);
    using F = db::FieldType;
    quNumSer.AddField("NSCODIGO", F::ftInteger);
    db::Field& quantidade = quNumSer.AddField("NSQUANTIDADE", F::ftFloat);
    quantidade.DisplayFormat = quantidade.EditFormat = "###,###,###,###,##0.0000";
    for (const char* c : {"NSVENCIMENTO", "NSFABRICACAO"}) {
        db::Field& d = quNumSer.AddField(c, F::ftDateTime);
        d.EditMask = "!99/99/99;1;_";
        d.OnSetText = [this](db::Field& f, const QString& texto) { ValidaData(f, texto); };
    }
    db::Field& status = quNumSer.AddField("NSSTATUS", F::ftString, 1);
    status.DisplayLabel = "Status (D - Disponível, I -  Indisponível, E - Em Devolução)";
    // Changes the display only; the column keeps its one-letter code.
    status.OnGetText = [](db::Field& f, QString& texto, bool) { texto = TextoStatusNS(f.AsString()); };
    db::Field& movimento = quNumSer.AddField("NSMOVIMENTO", F::ftString, 1);
    movimento.DisplayLabel = "Movimento (E/S)";
    movimento.OnGetText = [](db::Field& f, QString& texto, bool) { texto = TextoMovimentoNS(f.AsString()); };
    // The reverse of the display text above: what is typed or picked is turned back into the code
    // before it is stored.
    movimento.OnSetText = [](db::Field& f, const QString& texto) { f.SetAsString(CodigoMovimentoNS(texto)); };
    // Must follow the loop that adds the field. It reads two other columns of the same row, which
    // may be added further down because the handler runs only when a value is displayed.
    quNumSer.FieldByName("NSVENCIMENTO").OnGetText = [](db::Field& f, QString& texto, bool) {
        // "Indeterminado" for a lot that never expires; no expiry typed shows nothing
        texto = dmFiscal()->RetornaGetTextVencimentoLoteNs(f.Owner().FieldByName("PRCODIGO").AsString(),
                                                           f.IsNull() ? QDateTime() : f.AsDateTime(),
                                                           f.Owner().FieldByName("NSVCTOINDETERMINADO").AsString());
    };
    quNumSer.AddField("PRCODIGO", F::ftString, 11);
    quNumSer.AddField("NSVCTOINDETERMINADO", F::ftString, 1);
    for (const auto& [c, tipo, tamanho] : {std::tuple{"LOCAL", F::ftString, 40}, std::tuple{"MISEQUENCIA", F::ftInteger, 0},
                                          std::tuple{"MTUSUARIO", F::ftString, 30}})
        quNumSer.AddField(c, tipo, tamanho).DisplayLabel = "Não Disponível";
    // Exists in memory only, so it is missing from the list of written columns; quNumSerCalcFields
    // fills it.
    quNumSer.AddField("CALCNSDISPONIVEL", F::ftFloat, 0, db::FieldKind::fkCalculated);
    LigaGravacaoColunas(quNumSer, usNumSer, "AUGC50NS", colunasNumSer, {"NSCODIGO"});
    // Repeats the join, so that a refreshed row also brings the description of its location.
    usNumSer.RefreshSQL = {QString(selecaoNumSer) + "\nwhere ns.NSCODIGO = :NSCODIGO"};
    quNumSer.ForcedRefresh = true;   // the movement trigger and the location's description
    DeclararQuery(quNumSer);
    quNumSer.OnNewRecord = [this](db::DataSet& ds) { quNumSerNewRecord(ds); };
    quNumSer.BeforePost = [this](db::DataSet& ds) { quNumSerBeforePost(ds); };
    quNumSer.OnCalcFields = [this](db::DataSet& ds) { quNumSerCalcFields(ds); };
}

// Replaces the statement with one for the given line and opens it. After a database error the
// query is left closed and the error goes to the common handler.
void TdmOut::CarregaNumeroSerie(const LinhaNS& l)
{
    try {
        quNumSer.Close();
        quNumSer.SetSQLText(SelecaoLinhaNS(l));
        quNumSer.Open();
    } catch (const db::EAbort&) {
        // Caught ahead of the general case so that a deliberate cancellation passes on to the
        // caller and is not reported as a database error.
        throw;
    } catch (const std::exception& e) {
        quNumSer.Close();
        TratarExcecaoBanco("TdmOut.CarregaNumeroSerie", e);
    }
}

// Fills a new row from the shared serial-number context, which must therefore describe the current
// line before a row is added.
void TdmOut::quNumSerNewRecord(db::DataSet& ds)
{
    // Comes first, since the context's values and the default quantity are written over these
    // zeros.
    TdmGlobal::ZerarNumericField(ds);
    const TContextoNS& c = ContextoNS();
    const std::pair<const char*, const QString*> textos[] = {
        {"PRCODIGO", &c.PRCODIGO},   {"VECODIGO", &c.VECODIGO}, {"OCCODIGO", &c.OCCODIGO}, {"OPCODIGO", &c.OPCODIGO},
        {"MEDOCUMENTO", &c.MEDOCUMENTO}, {"MESERIE", &c.MESERIE}, {"OFCODIGO", &c.OFCODIGO}, {"CLCODIGO", &c.CLCODIGO},
        {"MELOCAL", &c.MELOCAL},     {"AOCODIGO", &c.AOCODIGO}, {"DECODIGO", &c.DECODIGO}, {"CMCODIGO", &c.CMCODIGO}};
    for (const auto& [campo, valor] : textos)
        CopiaContexto(ds, campo, *valor);
    const std::pair<const char*, int> inteiros[] = {
        {"OPITSEQUENCIA", c.OPITSEQUENCIA}, {"ACCODIGO", c.ACCODIGO},         {"DEITSEQUENCIA", c.DEITSEQUENCIA},
        {"ACITCODIGO", c.ACITCODIGO},       {"MEITSEQUENCIA", c.MEITSEQUENCIA}, {"VEITSEQUENCIA", c.VEITSEQUENCIA},
        {"CMPRSEQUENCIA", c.CMPRSEQUENCIA}, {"CMSEQUENCIA", c.CMSEQUENCIA}};
    // Unlike the texts, an integer of 0 is stored as 0 and not as null.
    for (const auto& [campo, valor] : inteiros)
        ds.FieldByName(campo).SetAsInteger(valor);
    // An invalid date means the context has none, and the column is left null.
    if (c.MEDATA.isValid())
        ds.FieldByName("MEDATA").SetAsDateTime(c.MEDATA);
    else
        ds.FieldByName("MEDATA").Clear();

    // the location of the order item, else of the document item
    QVariant local;
    // The order wins when both are present; the document is consulted only without an order.
    // Document and operation are bound as numbers, so "000010" searches for 10.
    if (!c.VECODIGO.trimmed().isEmpty())
        local = PrimeiroValorNS(sqlLocalPedido,
                         {{"P", c.PRCODIGO}, {"V", c.VECODIGO.trimmed()}});
    else if (!c.MEDOCUMENTO.trimmed().isEmpty())
        local = PrimeiroValorNS(sqlLocalDocumento,
                         {{"P", c.PRCODIGO}, {"D", c.MEDOCUMENTO.trimmed().toLongLong()}, {"S", c.MESERIE},
                          {"C", c.CLCODIGO}, {"O", c.OFCODIGO.trimmed().toLongLong()}, {"F", c.MELOCAL}});
    // When nothing was found the variant gives an empty text, and the location stays null.
    CopiaContexto(ds, "LECODIGO", local.toString());

    ds.FieldByName("NSSTATUS").SetAsString("D");
    // True when the context names no order, document or composite at all.
    const bool semVinculo = c.VECODIGO.trimmed().isEmpty() && c.OCCODIGO.trimmed().isEmpty() &&
                            c.OPCODIGO.trimmed().isEmpty() && c.AOCODIGO.trimmed().isEmpty() &&
                            c.DECODIGO.trimmed().isEmpty() && c.MEDOCUMENTO.trimmed().isEmpty() &&
                            c.CMCODIGO.trimmed().isEmpty();
    // The row starts as an entry in two cases: lot control with nothing linked, or series "AC"
    // whatever the links are.
    if ((ParametroNS("UGNSPORUNIDADE") == "L" && semVinculo) || c.MESERIE == "AC")
        ds.FieldByName("NSMOVIMENTO").SetAsString("E");
    // Step 5 of the before-post refuses more than one under this same setting, so one is offered
    // from the start.
    if (ParametroNS("UGNSESPECIFICO") == "L")
        ds.FieldByName("NSQUANTIDADE").SetAsFloat(1);
}

// The steps depend on their order: the key first, then values completed from the same lot, then
// the checks on the completed row. A check moved up would judge dates or a number that are not yet
// filled in.
void TdmOut::quNumSerBeforePost(db::DataSet& ds)
{
    TraceScope t("[quNumSerBeforePost]");
    // Drawn from a generator, so two users saving together get different codes; RDB$DATABASE is
    // there because it has exactly one row. The code is needed now, as the queries below use it to
    // leave this row out.
    if (ds.State() == db::DataSetState::dsInsert && InteiroNS(ds, "NSCODIGO") == 0)
        ds.FieldByName("NSCODIGO").SetAsInteger(
            dm_.CarregaNumeroInteiro("gen_id(GEN_NSCODIGO, 1)", "RDB$DATABASE", ""));
    const QString produto = TextoNS(ds, "PRCODIGO");
    const int codigo = InteiroNS(ds, "NSCODIGO");
    const QString porUnidade = ParametroNS("UGNSPORUNIDADE"), especifico = ParametroNS("UGNSESPECIFICO");
    // References, not copies: a date filled in step 1 is the one that steps 3 and 9 test.
    db::Field& vencimento = ds.FieldByName("NSVENCIMENTO");
    db::Field& fabricacao = ds.FieldByName("NSFABRICACAO");

    // 1. the dates and the complementary number of the same lot
    const QVariantMap lote{{"P", produto}, {"N", ds.FieldByName("NSNUMERO").AsString()}, {"C", codigo}};
    {
        db::Query& q = ConsultaNS(sqlDatasLote,
                                lote);
        if (!q.Eof()) {
            // Fills gaps only. If the user typed an expiry and left the manufacturing date blank,
            // the first stays and the second is taken from the lot.
            if (vencimento.IsNull() && !q.Fields(0).IsNull())
                vencimento.SetAsDateTime(q.Fields(0).AsDateTime());
            if (fabricacao.IsNull() && !q.Fields(1).IsNull())
                fabricacao.SetAsDateTime(q.Fields(1).AsDateTime());
        }
        // Closed here because the next lookup uses the same scratch query.
        q.Close();
    }
    if (TextoNS(ds, "NSNUMEROCOMPLEMENTAR").isEmpty()) {
        const QVariant complementar =
            PrimeiroValorNS(sqlComplementar,
                     lote);
        if (complementar.isValid())
            ds.FieldByName("NSNUMEROCOMPLEMENTAR").SetAsString(complementar.toString());
    }

    // 2. a lot that never expires
    if (TextoNS(ds, "NSVCTOINDETERMINADO").isEmpty()) {
        // The product decides: "S" and "N" are copied, "V" asks the user and keeps the first
        // letter of the answer, so "Sim" becomes "S". Any other value leaves the column empty.
        const QString indeterminado =
            PrimeiroValorNS(sqlIndeterminado, {{"P", produto}}).toString().trimmed();
        if (indeterminado == "S" || indeterminado == "N")
            ds.FieldByName("NSVCTOINDETERMINADO").SetAsString(indeterminado);
        else if (indeterminado == "V")
            ds.FieldByName("NSVCTOINDETERMINADO")
                .SetAsString(MostraPergunta("Este lote possui validade INDETERMINADA?", {"Sim", "Não"}).left(1));
    }

    // 3. validity control: the lot's sequence within its product
    if (porUnidade == "V") {
        // Step 1 has already tried to take the date from the same lot, so this is reached with a
        // null date only when none was typed or found.
        if (vencimento.IsNull())
            MostraAviso("Campo Validade/Vencimento deve ser informado.", true);
        // A typed number takes the sequence of the first row with that number, or 0 when the
        // number is new.
        if (!TextoNS(ds, "NSNUMERO").isEmpty()) {
            ds.FieldByName("NSSEQUENCIA").SetAsInteger(
                PrimeiroValorNS(sqlSequenciaNumero,
                         {{"N", ds.FieldByName("NSNUMERO").AsString()}})
                    .toInt());
        } else if (InteiroNS(ds, "NSSEQUENCIA") == 0) {
            // Without a number, one is made from the product and the sequence padded to six
            // digits: product "P1" with sequence 7 gives "P1000007".
            const int sequencia =
                PrimeiroValorNS(sqlSequenciaProduto, {{"P", produto}})
                    .toInt();
            ds.FieldByName("NSSEQUENCIA").SetAsInteger(sequencia);
            ds.FieldByName("NSNUMERO").SetAsString(produto + QString::number(sequencia).rightJustified(6, '0'));
        }
        ds.FieldByName("NSSTATUS").SetAsString("D");
    }

    // 4, 5. one unit per row
    const double quantidade = ds.FieldByName("NSQUANTIDADE").AsFloat();
    // The product's control type is looked up last, so rows of one unit or less cost no query.
    if (porUnidade == "L" && quantidade > 1 &&
        PrimeiroValorNS(sqlTipoControle, {{"P", produto}}).toInt() == 2)
        MostraAviso("Não é permitida mais de uma quantidade por Número de Série(Produto com controle por número de série)",
                    true);
    if (especifico == "L" && quantidade > 1)
        MostraAviso("Não é permitida mais de uma quantidade por NS/lote", true);

    // 6. a number
    const QString palavra = PalavraLoteOuNS();
    // Read only now because step 3 may have just created the number.
    const QString numero = ds.FieldByName("NSNUMERO").AsString();
    if (numero.trimmed().isEmpty())
        MostraErro(palavra + " inválido!");

    // 7. the same number twice on the line
    if (especifico != "R" && especifico != "A" && especifico != "2" &&
        PrimeiroValorNS(sqlRepetido + NSRetornaCondicaoSQL(LinhaDaLinha(ds)),
                 {{"C", codigo}, {"N", numero}})
                .toInt() > 0)
        MostraAviso(palavra + " já cadastrado!", true);

    // 8. the lot's balance
    const bool balanco = porUnidade == "L" || (especifico != "V" && porUnidade != "O");
    if (balanco && TextoNS(ds, "MESERIE") != "AC" && ParametroNS("UGESPECIFICOEMPRESA").toInt() != 39) {
        const QString tipo = TipoOperacaoNS(TextoNS(ds, "OFCODIGO"));
        // Leaves this row's stored quantity out of the balance. If the other rows leave 10 and
        // this one is changed from 4 to 6, then 6 is compared with 10.
        const QString semEsta = " and NSCODIGO <> " + QString::number(codigo);
        // Any one of the links is enough to make it an exit; the operation type decides for rows
        // without them.
        const bool saida = !TextoNS(ds, "VECODIGO").isEmpty() || InteiroNS(ds, "AOCODIGO") > 0 || InteiroNS(ds, "ACCODIGO") > 0 ||
                           tiposSaida.contains(tipo);
        if (saida) {
            const double saldo = RetornaLoteEmEstoque(produto, numero, semEsta);
            // An equal quantity passes: with 5 available, 5 is accepted and 6 gives the message.
            if (saldo < quantidade)
                MostraAviso("Lote insuficiente em estoque!\nQuantidade Disponível: " + DuasCasasNS(saldo), true);
        } else if (QStringList({"5", "A", "D", "0"}).contains(tipo) && especifico != "R" &&
                   ParametroNS("UGESPECIFICOEMPRESA").toInt() != 13 && RetornaLoteEmEstoque(produto, numero, semEsta) > 0 &&
                   MostraPergunta("Lote já possui quantidade registrada no estoque!\nDeseja continuar com a entrada desse lote?",
                                  {"Sim", "Não"}) == "Não") {
            // Reached when the user declines to add to a lot that already has stock. The abort
            // stops the post without an error message, and the question comes last so that it is
            // asked only when every other condition holds.
            db::Abort();
        }
    }

    // 9. one expiry per lot
    if (ParametroNS("UGVALIDALOTEXVENC") == "S") {
        // Without an expiry, any dated row of the number conflicts; with one, a different or
        // missing date does. Product is not part of either search.
        const bool outra =
            vencimento.IsNull()
                ? PrimeiroValorNS(sqlQualquerValidade,
                           {{"C", codigo}, {"N", numero}})
                          .toInt() > 0
                : PrimeiroValorNS(sqlOutraValidade,
                           {{"C", codigo}, {"N", numero}, {"V", vencimento.AsDateTime()}})
                          .toInt() > 0;
        if (outra)
            MostraAviso("Número de Lote já cadastrado anteriormente com outra data de validade", true);
    }
}

// Runs a balance query for each qualifying row it calculates, so the conditions also limit the
// cost. Rows linked to an order or document leave the field unset.
void TdmOut::quNumSerCalcFields(db::DataSet& ds)
{
    if (ParametroNS("UGNSPORUNIDADE") != "L")
        return;
    if (!TextoNS(ds, "PRCODIGO").isEmpty() && !TextoNS(ds, "NSNUMERO").isEmpty() && LinhaLivreNS(ds))
        ds.FieldByName("CALCNSDISPONIVEL")
            .SetAsFloat(RetornaLoteEmEstoque(ds.FieldByName("PRCODIGO").AsString(), ds.FieldByName("NSNUMERO").AsString()));
}

// Shows the numbers of one document line for choosing. It returns the sum over all rows listed and
// hands back the chosen number through numero.
double TdmOut::CarregaNumeroSerieAcerto(const QString& produto, const QString& documento, const QString& serie,
                                        const QString& operacao, const QString& cliente, const QString& filial,
                                        const QString& usuario, int linha, QString& numero)
{
    TraceScope t("[TdmOut.CarregaNumeroSerieAcerto]");
    // A query of its own, because it stays open behind the window while the product's description
    // is read through the scratch query.
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quNSAux");
    q.SetSQLText(sqlAcerto);
    // Binds each value under both names, for example DOCUMENTO and then MTDOCUMENTO.
    for (const char* p : {"", "MT"}) {
        const QString x = QString::fromLatin1(p);
        q.ParamByName(x + "DOCUMENTO").SetAsString(documento);
        q.ParamByName(x + "SERIE").SetAsString(serie);
        q.ParamByName(x + "FILIAL").SetAsString(filial);
        q.ParamByName(x + "OPERACAO").SetAsString(operacao);
        q.ParamByName(x + "CLIENTE").SetAsString(cliente);
        q.ParamByName(x + "PRODUTO").SetAsString(produto);
    }
    q.ParamByName("MISEQUENCIA").SetAsInteger(linha);
    q.ParamByName("MTUSUARIO").SetAsString(usuario);
    q.Open();

    std::vector<TColunaJanela> colunas{{"NSNUMERO", "Número de Série", 150}};
    // Under lot control the first column is retitled, and quantity and movement are added beside
    // it.
    if (ParametroNS("UGNSPORUNIDADE") == "L") {
        colunas[0].titulo = "Lote";
        colunas.push_back({"NSQUANTIDADE", "Quantidade ", 80});
        colunas.push_back({"NSMOVIMENTO", "Movimento", 80, colOculta, {"Sim", "Não"}});
    }
    const QString descricao =
        PrimeiroValorNS(sqlDescricao, {{"P", produto}}).toString();
    // Declared after the query, so it is destroyed first and the window is gone before the data it
    // displays.
    LiberaJanelaGrade libera{NovaJanelaGrade({tpdNumeroSerie, "Número Série - " + descricao, 0, janPopupGeral, colunas}, &q)};
    libera.f->ShowModal();
    double soma = 0;
    // Must be read before the loop, which moves the cursor away from the row the user left
    // current. An empty list gives an empty number.
    numero = q.IsEmpty() ? QString() : q.FieldByName("NSNUMERO").AsString();
    // Adds up the whole list, not just the chosen row: quantities 3 and 2 return 5.
    for (q.First(); !q.Eof(); q.Next())
        soma += q.FieldByName("NSQUANTIDADE").AsFloat();
    t("Resultado: " + QString::number(soma));
    return soma;
}
