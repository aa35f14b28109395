/*
 * Imports daily Z reductions from an EFD text file into the staging tables ACEM14RZTM and
 * ACEM14RZTMIT, and later writes the checked days as 'RZ' documents. The import goes from
 * btImportarClick through LeArquivoEFD and LeLinhasEFD, which touch no table, to ImportaReducoesZ,
 * which adds each day's breakdown by tax code and rate. GravaReducoesZ compares each staged day
 * with its series '03' documents, writes document, items and reduction in one unit and then
 * removes the day from staging. The steps share the queries quAux, quLaco and quExec of dmGlobal,
 * so rows needed later are copied out before a query is used again.
 */
#include "auxwindows/uPreReducaoZ.h"
#include "core/uChaves.h"
#include "ui_uPreReducaoZ.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uDocumentos.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uProgresso.h"
#include "platform/db/NumberCheck.h"
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringDecoder>
#include <cmath>
#include <functional>
#include <pugixml.hpp>

TfmPreReducaoZ* fmPreReducaoZ = nullptr;

namespace {

const bool registradaReducaoZ = [] {
    RegistrarJanelaModulo("TfmPreReducaoZ", fmPreReducaoZ);
    return true;
}();

// The statements of the import and the writing.
const char* const kSQLJaImportada =
    "select count(*) from ACEM1401 where SERIE_DOC = 'RZ' and MEMODELO = '2D'\n"
    "  and cast(DATA as date) = :DIA and abs(TOTAL_DOC - :VALOR) < 0.005";
// One row per tax code and rate with the day's summed value; ImportaReducoesZ reads the columns by
// position. The fixed order makes the item numbers come out the same for the same data.
const QString kSQLDecomposicao =
    "select op.COD_TRIB, it.MEITICMSCREDITOPERC, sum(it.VALOR_TOTAL_UNIT)\n"
    "from ACEM14IT it join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("it.MEITCFOP") + "\n"
    "where cast(it.DATA as date) = :DIA and it.SERIE = '03'\n"
    "group by op.COD_TRIB, it.MEITICMSCREDITOPERC\norder by 1, 2";
// The upper limit is exclusive, so the caller passes the day after the last one. Days without
// gross sales are not picked up.
const char* const kSQLDiasGravar =
    "select RZTMCODIGO, RZTMDTDOC, RZTMCRO, RZTMCRZ, RZTMGTFIN, RZTMVLBRT from ACEM14RZTM\n"
    "where RZTMDTDOC >= :INICIO and RZTMDTDOC < :FIM and coalesce(RZTMVLBRT, 0) <> 0\n"
    "order by RZTMDTDOC, RZTMCODIGO";
const char* const kSQLTotalDia =
    "select coalesce(sum(TOTAL_DOC), 0) from ACEM1401 where SERIE_DOC = '03' and MEMODELO = '2D'\n"
    "  and cast(DATA as date) = :DIA";
// Turns each staged breakdown row into one document item with quantity 1, its unit price equal to
// its total; a stored code 060 becomes the product CST060. The casts give a type to parameters
// that stand alone in the select list. The rates come in twice, once as the column's value and
// once for the calculation, under two names.
const char* const kSQLItensRZ =
    "insert into ACEM14IT (DOCUMENTO, SEQUENCIA, COD_CLI, DATA, SERIE, COD_OP, MELOCAL, MEITCFOP,\n"
    "  CODIGOPRODUTO, ICMS_ITEM, VALOR_UNITARIOPRODUTO, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT,\n"
    "  MEITPISALIQ, MEITPIS, MEITCOFINSALIQ, MEITCOFINS, MEITBASEPIS, MEITBASECOFINS)\n"
    "select cast(:DOCUMENTO as integer), RZTMITSEQUENCIA, cast(:CLIENTE as varchar(5)),\n"
    "  cast(:DATA as timestamp), 'RZ', cast(:OPERACAO as varchar(5)), cast(:FILIAL as varchar(2)),\n"
    "  cast(:CFOP as varchar(5)), 'CST' || RZTMITCST, RZTMITALIQICMS, RZTMITVALOR, 1, RZTMITVALOR,\n"
    "  cast(:PIS as double precision), RZTMITVALOR * cast(:PIS2 as double precision) / 100,\n"
    "  cast(:COFINS as double precision), RZTMITVALOR * cast(:COFINS2 as double precision) / 100,\n"
    "  cast(:BASEPIS as double precision), cast(:BASECOFINS as double precision)\n"
    "from ACEM14RZTMIT where RZTMITCODIGO = :CODIGO";
// Links the day's series '03' items to the reduction that sums them up.
const char* const kSQLCarimbo =
    "update ACEM14IT set RZCODIGO = :RZCODIGO where cast(DATA as date) = :DIA and SERIE = '03'";
// Works on TOTAL_DOC, so the document must already be there: a total of 1000.00 at a rate of 2
// gives 20.00.
const char* const kSQLImpostos =
    "update ACEM1401 set BCI = 0, RBCIIPI = 0, DESCONTO_GERAL = 0,\n"
    "  MEVALORPIS = TOTAL_DOC * cast(:PIS as double precision) / 100,\n"
    "  MEVALORCOFINS = TOTAL_DOC * cast(:COFINS as double precision) / 100\n"
    "where DOCUMENTO = :DOCUMENTO and COD_CLI = :CLIENTE and SERIE_DOC = 'RZ'\n"
    "  and OPERACAO_DOC = :OPERACAO and LOCAL_DOC = :FILIAL";

const char* const kSQLCabecalhoPreReducao =
    "insert into ACEM14RZTM (RZTMCODIGO, RZTMDTDOC, RZTMCRO, RZTMCRZ, RZTMNUMCOOFIN, RZTMGTFIN, RZTMVLBRT) values "
    "(:RZTMCODIGO, :RZTMDTDOC, :RZTMCRO, :RZTMCRZ, :RZTMNUMCOOFIN, :RZTMGTFIN, :RZTMVLBRT)";
// Staging numbers become reduction keys: never one that a written reduction holds.
const char* const kSQLMaiorPreReducao =
    "select max(M) from (select max(RZTMCODIGO) as M from ACEM14RZTM union all select max(RZCODIGO) from ACEM14RZ)";

const RegistroInstrucoes instrucoesReducaoZ{"TfmPreReducaoZ", [] {
    return QStringList{kSQLJaImportada, kSQLDecomposicao, kSQLDiasGravar, kSQLTotalDia, kSQLItensRZ, kSQLCarimbo,
                       kSQLImpostos, kSQLCabecalhoPreReducao, kSQLMaiorPreReducao};
}};

// Amounts are doubles, and two equal sums can differ far below a cent; rounded this way,
// 123.4499999 and 123.45 compare as equal.
double Centavos(double v) { return std::round(v * 100.0) / 100.0; }

// The pieces of a "C405" record: the piece, the field, its format and where it goes.
enum class Formato { Data, Inteiro, Decimal };
// Piece numbers count from the split at the bars: a line begins with a bar, so piece 0 is empty,
// piece 1 is the record code and the first field is piece 2.
struct PecaC405 {
    int peca;
    const char* campo;
    Formato formato;
    std::function<void(ReducaoZLida&, const QVariant&)> destino;
};
// The order matters for the notices: the first entry that fails to convert is the one named as the
// reason.
const PecaC405 kC405[] = {
    {2, "DT_DOC", Formato::Data, [](ReducaoZLida& r, const QVariant& v) { r.data = v.toDate(); }},
    {3, "CRO", Formato::Inteiro, [](ReducaoZLida& r, const QVariant& v) { r.cro = v.toInt(); }},
    {4, "CRZ", Formato::Inteiro, [](ReducaoZLida& r, const QVariant& v) { r.crz = v.toInt(); }},
    {5, "NUM_COO_FIN", Formato::Inteiro, [](ReducaoZLida& r, const QVariant& v) { r.coo = v.toInt(); }},
    {6, "GT_FIN", Formato::Decimal, [](ReducaoZLida& r, const QVariant& v) { r.grandeTotal = v.toDouble(); }},
    {7, "VL_BRT", Formato::Decimal, [](ReducaoZLida& r, const QVariant& v) { r.vendaBruta = v.toDouble(); }},
};
// The "0000" record's period: DT_INI and DT_FIN.
const int kPecaInicio = 4, kPecaFim = 5;

// The EFD writes dates as "ddmmyyyy", integers as digits and decimals with a comma and at most two places;
// a value out of that form (a sign, "nan", "1e308", more digits than the columns hold) is refused.
QVariant Converte(const QString& texto, Formato f)
{
    // Nine digits is the longest run that fits an int whatever the digits are.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    // Accepts plain digits or dots in proper groups of three: "1234,5" and "1.234,56" pass,
    // "12.34" and "1,234" do not.
    static const QRegularExpression decimal(
        QStringLiteral("^([0-9]{1,13}|[0-9]{1,3}(\\.[0-9]{3}){1,4})(,[0-9]{1,2})?$"));
    if (f != Formato::Data && db::NonFiniteText(texto))
        return {};
    switch (f) {
    case Formato::Data: {
        // The text must have eight characters and be a real day: 01022024 is 1 February 2024,
        // while 31022024 gives a null value. A null result is how a refusal is told to the caller.
        const QDate d = texto.size() == 8 ? QDate::fromString(texto, "ddMMyyyy") : QDate();
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case Formato::Inteiro:
        return inteiro.match(texto).hasMatch() ? QVariant(texto.toInt()) : QVariant();
    case Formato::Decimal:
        if (!decimal.match(texto).hasMatch())
            return {};
        // Grouping dots go first and the comma then becomes the decimal point, so "1.234,56" is
        // read as 1234.56. In the other order the new point would be removed as well.
        return QVariant(QString(texto).remove('.').replace(',', '.').toDouble());
    }
    return {};
}

// An EFD record line: "|" + four letters or digits + "|".
bool RegistroEFD(const QString& linha)
{
    static const QRegularExpression registro(QStringLiteral("^\\|[0-9A-Z]{4}\\|"));
    return registro.match(linha).hasMatch();
}

// Keeps a column beside the value meant for it. Nomes and Valores walk the same list, so the two
// lists given to InsertTable cannot get out of step when a column is added or moved.
struct ColunaValor {
    const char* coluna;
    std::function<QVariant()> valor;
};

QStringList Nomes(const std::vector<ColunaValor>& c)
{
    QStringList r;
    for (const ColunaValor& x : c)
        r << x.coluna;
    return r;
}
QVariantList Valores(const std::vector<ColunaValor>& c)
{
    QVariantList r;
    for (const ColunaValor& x : c)
        r << x.valor();
    return r;
}

// A failure that leaves the day staged (the notice was shown).
struct DiaNaoGravado {};

} // namespace

// Sorts the lines into readable reductions and refused ones without showing anything; the callers
// decide on the notices. Any well-formed record is counted, but just "0000" and "C405" are looked
// into, and a C405 with one bad field is refused whole.
ArquivoEFD LeLinhasEFD(const QStringList& linhas)
{
    ArquivoEFD a;
    for (int n = 0; n < linhas.size(); ++n) {
        const QString& linha = linhas[n];
        if (RegistroEFD(linha))
            ++a.registros;
        const QString registro = linha.mid(1, 4);
        if (registro != "0000" && registro != "C405")
            continue;
        QStringList pecas = linha.split('|');
        for (QString& p : pecas)
            p = p.trimmed();
        if (registro == "0000") {
            // A missing piece reads as empty text and converts to an invalid date, which
            // btImportarClick later shows as a blank field.
            a.inicio = Converte(pecas.value(kPecaInicio), Formato::Data).toDate();
            a.fim = Converte(pecas.value(kPecaFim), Formato::Data).toDate();
            continue;
        }
        ReducaoZLida r;
        // Counted from 1, as a text editor shows it; the notices quote this number.
        r.linha = n + 1;
        QString motivo;
        for (const PecaC405& p : kC405) {
            const QString texto = pecas.value(p.peca);
            const QVariant v = Converte(texto, p.formato);
            // The remaining fields are still tried, but the first failure stays as the reason: an
            // empty CRZ gives "CRZ vazio", a CRZ of 12a gives CRZ "12a". Long texts are cut at 30
            // characters.
            if (v.isNull()) {
                if (motivo.isEmpty())
                    motivo = QString::fromLatin1(p.campo) + (texto.isEmpty() ? QStringLiteral(" vazio")
                                                                               : " \"" + texto.left(30) + "\"");
            } else
                p.destino(r, v);
        }
        if (motivo.isEmpty())
            a.reducoes.push_back(r);
        else {
            // Must be tested before the line is added below, since the empty list is what marks
            // the first refused record.
            if (a.invalidas.isEmpty())
                a.motivoPrimeiraInvalida = motivo;
            a.invalidas << r.linha;
        }
    }
    return a;
}

namespace {

// What the bytes of a file say of their kind: a text in another encoding than the one expected, or no text.
QString CodificacaoErrada(const QByteArray& bytes, const QString& esperada)
{
    // The length is given explicitly because some marks contain zero bytes, at which a plain C
    // string would end.
    const auto comeca = [&bytes](const char* marca, int tamanho) { return bytes.startsWith(QByteArray(marca, tamanho)); };
    // The four-byte marks are tested first: the little-endian UTF-32 mark begins with the two
    // bytes of the UTF-16 one and would otherwise be reported as UTF-16.
    if (comeca("\xFF\xFE\x00\x00", 4) || comeca("\x00\x00\xFE\xFF", 4))
        return QStringLiteral("está em UTF-32");
    if (comeca("\xFF\xFE", 2) || comeca("\xFE\xFF", 2))
        return QStringLiteral("está em UTF-16");
    // Comes after the marks, as UTF-16 and UTF-32 texts hold zero bytes too and deserve their own
    // message.
    if (bytes.contains('\0'))
        return QStringLiteral("não é um arquivo de texto");
    const bool utf8Esperado = esperada.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
                              esperada.compare("UTF8", Qt::CaseInsensitive) == 0;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString comoUtf8 = utf8.decode(bytes);   // decoded here: the decoder reports errors only after it ran
    Q_UNUSED(comoUtf8);
    const bool utf8Valido = !utf8.hasError();
    if (utf8Esperado)
        return utf8Valido ? QString() : QStringLiteral("não está em UTF-8");
    // a Latin text whose accents form UTF-8 sequences is not met in practice: such a file was saved as UTF-8
    bool soAscii = true;
    // The cast is needed where char is signed: there an accented byte is negative and would never
    // reach 0x80.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            soAscii = false;
            break;
        }
    // Pure ASCII reads the same in UTF-8 and in Latin encodings, so it is accepted; the bytes
    // above 0x7F are what make the valid UTF-8 telling.
    if (!soAscii && utf8Valido)
        return QStringLiteral("está em UTF-8");
    return {};
}

} // namespace

// Returns the parsed file or leaves through the aborting notices; nothing is written to the
// database here, so a refused file imports nothing.
ArquivoEFD LeArquivoEFD(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        MostraAviso("Não foi possível abrir o arquivo " + caminho, true);
    const QString nome = os::ReadSettingString("Importacao/CodificacaoEFD", "ISO-8859-1");
    // The encoding comes from the settings, and a name Qt does not know falls back to Latin-1.
    QStringDecoder decodificador(nome.toLatin1().constData());
    if (!decodificador.isValid())
        decodificador = QStringDecoder(QStringDecoder::Latin1);
    const QByteArray bytes = f.readAll();
    const QString arquivo = QFileInfo(caminho).fileName();
    if (const QString errada = CodificacaoErrada(bytes, nome); !errada.isEmpty())
        MostraAviso("O arquivo \"" + arquivo + "\" " + errada + "; a importação espera um arquivo EFD ICMS/IPI em " +
                        nome + ". Nada foi importado.",
                    true);
    // A leading UTF-8 mark is cut off so that the first line begins with its bar, where the record
    // test and the code's position expect it.
    const QString texto = decodificador.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    // The pair \r\n stands first in the alternatives: taken as two separate breaks it would add
    // empty lines and shift the line numbers in the notices.
    const ArquivoEFD a = LeLinhasEFD(texto.split(QRegularExpression("\r\n|\n|\r")));
    // Counts records of any kind, so an EFD file without C405 passes here and is reported by
    // ImportaReducoesZ instead.
    if (a.registros == 0)
        MostraAviso("O arquivo \"" + arquivo + "\" não é um arquivo EFD ICMS/IPI (nenhum registro \"|0000|\" ou "
                    "\"|C405|\"). Nada foi importado.",
                    true);
    return a;
}

// Items go before the headers they belong to, and both deletions are made before the one
// confirmation.
void EsvaziaPreReducao()
{
    TdmGlobal& dm = *dmGlobal;
    dm.ExecutaSQL("delete from ACEM14RZTMIT");
    dm.ExecutaSQL("delete from ACEM14RZTM");
    dm.ConfirmaRetendo();
}

// Takes the parsed reductions one by one: a day already in the movement is skipped with a notice,
// any other gets a header and its breakdown items in a unit of its own. A database failure raises
// an abort, which also ends the loop over the remaining days.
void ImportaReducoesZ(const ArquivoEFD& arquivo)
{
    TraceScope t("[TfmPreReducaoZ.ImportaReducoesZ]");
    TdmGlobal& dm = *dmGlobal;
    // one notice for every record refused, whatever their number
    if (arquivo.invalidas.size() == 1)
        MostraAviso("Registro C405 inválido na linha " + QString::number(arquivo.invalidas.first()) + " (" +
                    arquivo.motivoPrimeiraInvalida + "): não foi importado.");
    else if (arquivo.invalidas.size() > 1)
        MostraAviso(QString::number(arquivo.invalidas.size()) +
                    " registros C405 inválidos não foram importados; o primeiro está na linha " +
                    QString::number(arquivo.invalidas.first()) + " (" + arquivo.motivoPrimeiraInvalida + ").");
    else if (arquivo.reducoes.empty())
        MostraAviso("O arquivo não traz reduções Z (registros C405).");
    for (const ReducaoZLida& r : arquivo.reducoes) {
        db::Query& q = dm.quAux;
        q.Close();
        q.SetSQLText(kSQLJaImportada);
        q.ParamByName("DIA").SetAsDateTime(QDateTime(r.data, QTime(0, 0)));
        // The statement allows less than half a cent of difference: a stored 100.004 counts as
        // 100.00, but 100.01 is another reduction, even on the same day.
        q.ParamByName("VALOR").SetAsFloat(Centavos(r.vendaBruta));
        q.Open();
        const bool gravada = q.Fields(0).AsInteger() > 0;
        q.Close();
        if (gravada) {
            MostraAviso("Redução Z do dia [" + r.data.toString("dd/MM/yyyy") + "] já foi importada para o movimento.");
            continue;
        }
        dm.UmaUnidade("SP_PREREDUCAOZ", [&] {
            // the number after the highest, or after the one another station staged a moment ago
            int numero = 0;
            try {
                // The lambda receives the number to try and must do the insertion itself; the
                // number that was used comes back and ties the items to this header.
                numero = int(InsereAposMaior(dm, kSQLMaiorPreReducao, {}, [&](qint64 n) {
                    db::Query& c = dm.quExec;
                    c.Close();
                    c.SetSQLText(kSQLCabecalhoPreReducao);
                    // Bound by position, so the order has to be that of the parameters in
                    // kSQLCabecalhoPreReducao.
                    const QVariantList valores{int(n), QDateTime(r.data, QTime(0, 0)), r.cro, r.crz, r.coo,
                                               r.grandeTotal, r.vendaBruta};
                    for (int i = 0; i < valores.size(); ++i)
                        c.GetParams()[i].SetValue(valores[i]);
                    c.ExecSQL();
                    c.Close();
                }));
            } catch (const std::exception& e) {
                TratarExcecaoBanco("InsertTable", e, kSQLCabecalhoPreReducao);
                throw db::EAbort();
            }
            db::Query& it = dm.quLaco;
            it.Close();
            it.SetSQLText(kSQLDecomposicao);
            it.ParamByName("DIA").SetAsDateTime(QDateTime(r.data, QTime(0, 0)));
            int sequencia = 0;
            // The groups are read into memory and the query is closed first, so the insertions
            // below do not run while a cursor is still being walked.
            std::vector<QVariantList> grupos;
            for (it.Open(); !it.Eof(); it.Next())
                grupos.push_back({it.Fields(0).AsString(), it.Fields(1).AsFloat(), it.Fields(2).AsFloat()});
            it.Close();
            // Items are numbered from 1 within the reduction, and the tax code gets a leading
            // zero, 60 becoming 060. A refused item leaves by an abort instead of letting the day
            // go on with part of its breakdown.
            for (const QVariantList& g : grupos)
                if (!dm.InsertTable("ACEM14RZTMIT",
                                    {"RZTMITCODIGO", "RZTMITSEQUENCIA", "RZTMITCST", "RZTMITALIQICMS", "RZTMITVALOR"},
                                    {numero, ++sequencia, "0" + g[0].toString(), g[1], g[2]}))
                    throw db::EAbort();
        });
    }
}

// Reads the single configuration row into dmOut's in-memory table and returns four of its fields.
// A missing or unreadable file, a file without a row and a row lacking any of the table's fields
// end in the same aborting notice.
ConfiguracaoCupom CarregaConfiguracaoCupom()
{
    static const char* const aviso = "Não foi Possível carregar informações do Cupom.";
    db::MemTable& cds = dmOut->cdsConfiguracao;
    // The table is shared and may still be open from an earlier run; it is closed so that it can
    // be created empty again.
    if (cds.Active())
        cds.Close();
    cds.CreateDataSet();
    pugi::xml_document xml;
    const QString arquivo = ArquivoPrograma("MorCfgCf.xml");
    if (!QFile::exists(arquivo) || !xml.load_file(arquivo.toLocal8Bit().constData()))
        MostraAviso(aviso, true);
    // the in-memory table's data packet: the first row of ROWDATA, its fields as attributes
    pugi::xml_node linha = xml.select_node("//ROWDATA/ROW").node();
    if (!linha)
        MostraAviso(aviso, true);
    cds.Append();
    for (int i = 0; i < cds.FieldCount(); ++i) {
        db::Field& f = cds.Fields(i);
        bool achado = false;
        // Names are compared without regard to case, and attributes the table has no field for are
        // ignored.
        for (pugi::xml_attribute a : linha.attributes())
            if (QString::fromUtf8(a.name()).compare(f.FieldName, Qt::CaseInsensitive) == 0) {
                f.SetAsString(QString::fromUtf8(a.value()));
                achado = true;
            }
        if (!achado) {
            // The row begun by Append is dropped before the abort, so the shared table is not left
            // in the middle of an insertion.
            cds.Cancel();
            MostraAviso(aviso, true);
        }
    }
    cds.Post();
    // Filled by position: the order here has to follow the members of ConfiguracaoCupom.
    return {cds.FieldByName("CFOpCodigo").AsString(), cds.FieldByName("CFClCodigo").AsString(),
            cds.FieldByName("CFFilial").AsString(), cds.FieldByName("CFCaixa").AsString()};
}

// Writes the staged days from inicio to fim, both included. A day whose documents do not add up,
// or whose writing fails, stays in staging while the next ones go on; an abort or a stop by the
// user ends the run, and the rest remains for another one.
void GravaReducoesZ(const QDate& inicio, const QDate& fim)
{
    TraceScope t("[TfmPreReducaoZ.GravaReducoesZ]");
    TdmGlobal& dm = *dmGlobal;
    const ConfiguracaoCupom cfg = CarregaConfiguracaoCupom();
    struct Dia {
        int codigo;
        QDate data;
        int cro, crz;
        double grandeTotal, vendaBruta;
    };
    // The days are copied out before the work starts, because writing a day deletes its row from
    // the very table this query reads.
    std::vector<Dia> dias;
    {
        db::Query& q = dm.quLaco;
        q.Close();
        q.SetSQLText(kSQLDiasGravar);
        q.ParamByName("INICIO").SetAsDateTime(QDateTime(inicio, QTime(0, 0)));
        // With fim on 31 January the limit is 1 February at 00:00, so a time of day stored on the
        // 31st still falls inside.
        q.ParamByName("FIM").SetAsDateTime(QDateTime(fim.addDays(1), QTime(0, 0)));
        for (q.Open(); !q.Eof(); q.Next())
            dias.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsDateTime().date(), q.Fields(2).AsInteger(),
                            q.Fields(3).AsInteger(), q.Fields(4).AsFloat(), q.Fields(5).AsFloat()});
        q.Close();
    }
    // the module's progress window, modal while it runs; its stop comes between two days: each day is written
    // whole in its own unit, those written stay, the rest stay in staging for the next run
    AndamentoProgresso andamento(int(dias.size()), "Aguarde. Gravando Documentos...");
    // Both rates belong to the configured operation, so they are read once and used for all the
    // days.
    const double pis = dm.CarregaNumero("OFPIS", "AFVC0901", "where COD_OP = " + StrToSQL(cfg.operacao));
    const double cofins = dm.CarregaNumero("OFCOFINS", "AFVC0901", "where COD_OP = " + StrToSQL(cfg.operacao));
    int linha = 0;
    for (const Dia& d : dias) {
        if (andamento.Interrompido()) {
            MostraAviso(QString("Gravação interrompida pelo usuário: %1 de %2 dias verificados.\rOs demais dias "
                                "continuam na importação; execute-a novamente para concluir.")
                            .arg(linha)
                            .arg(dias.size()));
            return;
        }
        // Raised after the stop test, so the notice counts the days already dealt with: a stop
        // before the third of five says 2 of 5, including days that were skipped.
        ++linha;
        andamento.Passo("Aguarde. Gravando Documentos. " + QString::number(linha) + "º item...");
        const QString dia = d.data.toString("dd/MM/yyyy");
        db::Query& q = dm.quAux;
        q.Close();
        q.SetSQLText(kSQLTotalDia);
        q.ParamByName("DIA").SetAsDateTime(QDateTime(d.data, QTime(0, 0)));
        q.Open();
        const double vendido = q.Fields(0).AsFloat();
        // quAux is released as soon as the total is read, before the unit below begins its own
        // work.
        q.Close();
        // both sides to the cent: a stored double just below the cent is the same money
        if (Centavos(vendido) != Centavos(d.vendaBruta)) {
            MostraAviso("Verifique os valores dos documentos de série \"03\" do dia [" + dia +
                        "]. Valores dos documentos diferem da redução Z.");
            continue;
        }
        // A tax without a rate gets no base either; otherwise the day's gross sales are the base.
        const double basePis = pis != 0 ? d.vendaBruta : 0, baseCofins = cofins != 0 ? d.vendaBruta : 0;
        try {
            // Inside the unit the document comes first, because its number goes into the items,
            // the reduction and the tax update.
            dm.UmaUnidade("SP_REDUCAOZ", [&] {
                DocumentoNovo doc;
                doc.serie = "RZ";
                doc.filial = cfg.filial;
                doc.cliente = cfg.cliente;
                doc.operacao = cfg.operacao;
                doc.entradaSaida = "S";
                doc.data = doc.dataSaida = d.data;
                doc.caixa = cfg.caixa;
                doc.observacao = "Redução Z";
                doc.totalProdutos = doc.totalDocumento = d.vendaBruta;
                const QString numero = dmFiscal()->InseriDocumentoAcem1401(doc);
                // An empty number means no document was created. This abort is not the exception
                // caught at the end of the loop, so it ends the whole run and not just this day.
                if (numero.isEmpty()) {
                    MostraAviso("Erro ao Inserir Documento: documento do dia " + dia + " não gravado.");
                    throw db::EAbort();
                }
                // Sorts the failures of the two insertions: an abort passes through untouched,
                // anything else is shown and becomes DiaNaoGravado, which crosses UmaUnidade and
                // makes the loop go on with the next day.
                try {
                    db::Query& e = dm.quExec;
                    e.Close();
                    e.SetSQLText(kSQLItensRZ);
                    const QVariantList v{numero.toInt(), cfg.cliente, QDateTime(d.data, QTime(0, 0)), cfg.operacao,
                                         cfg.filial, cfg.operacao, pis, pis, cofins, cofins, basePis, baseCofins,
                                         d.codigo};
                    // Runs parallel to the values above, index by index. The configured operation
                    // fills both OPERACAO and CFOP, and each rate fills its two parameters.
                    const char* nomes[] = {"DOCUMENTO", "CLIENTE", "DATA", "OPERACAO", "FILIAL", "CFOP", "PIS",
                                           "PIS2", "COFINS", "COFINS2", "BASEPIS", "BASECOFINS", "CODIGO"};
                    for (int i = 0; i < v.size(); ++i)
                        e.ParamByName(nomes[i]).SetValue(v[i]);
                    e.ExecSQL();
                    // The reduction keeps its staging number as its key, which is why
                    // kSQLMaiorPreReducao looks at both tables when it hands out a new one.
                    const std::vector<ColunaValor> reducao{
                        {"RZCODIGO", [&] { return QVariant(d.codigo); }},
                        {"MELOCAL", [] { return QVariant("01"); }},
                        {"MEOPCODIGO", [] { return QVariant("00000"); }},
                        {"MECLCODIGO", [] { return QVariant("00000"); }},
                        {"MEDOCUMENTO", [&] { return QVariant(numero); }},
                        {"RZDATA", [&] { return QVariant(QDateTime(d.data, QTime(0, 0))); }},
                        {"RZECFMODELO", [] { return QVariant("2D"); }},
                        {"RZEDFSERIE", [] { return QVariant("RZ"); }},
                        {"RZNUMEQUIP", [] { return QVariant("0"); }},
                        {"RZDOCINICIAL", [&] { return QVariant(QString::number(d.cro)); }},
                        {"RZDOCFINAL", [&] { return QVariant(QString::number(d.crz)); }},
                        {"RZCONTREINOPER", [] { return QVariant("0"); }},
                        {"RZVENDABRUTA", [&] { return QVariant(d.vendaBruta); }},
                        {"RZCODTOTALIZADOR", [] { return QVariant("0"); }},
                        {"RZVALORACUMULADOTOTAL", [&] { return QVariant(d.grandeTotal); }},
                        {"RZNUMEROTOTAL", [] { return QVariant("0"); }},
                        {"RZDESCNROTOTAL", [] { return QVariant("0"); }},
                    };
                    // InsertTable reports failure by its result; raising an exception here sends
                    // it through the same handler as a failed item insertion.
                    if (!dm.InsertTable("ACEM14RZ", Nomes(reducao), Valores(reducao)))
                        throw db::EDatabaseError("Redução Z não gravada.");
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    MostraAviso("Falha na gravação do documento.\rErro: " + TraduzirExcecao(e));
                    throw DiaNaoGravado{};
                }
                const QString codigo = QString::number(d.codigo);
                // The items were selected from ACEM14RZTMIT, so staging can be emptied only after
                // both insertions have succeeded. From here on a database error is no longer
                // turned into DiaNaoGravado.
                dm.DeletaRegistrosCommit("ACEM14RZTMIT", "where RZTMITCODIGO = " + codigo);
                dm.DeletaRegistrosCommit("ACEM14RZTM", "where RZTMCODIGO = " + codigo);
                db::Query& e = dm.quExec;
                e.Close();
                e.SetSQLText(kSQLCarimbo);
                e.ParamByName("RZCODIGO").SetAsInteger(d.codigo);
                e.ParamByName("DIA").SetAsDateTime(QDateTime(d.data, QTime(0, 0)));
                e.ExecSQL();
                e.Close();
                // Runs last because it calculates on the stored total; number, customer, series,
                // operation and branch together pick out the new document.
                e.SetSQLText(kSQLImpostos);
                e.ParamByName("PIS").SetAsFloat(pis);
                e.ParamByName("COFINS").SetAsFloat(cofins);
                e.ParamByName("DOCUMENTO").SetAsInteger(numero.toInt());
                e.ParamByName("CLIENTE").SetAsString(cfg.cliente);
                e.ParamByName("OPERACAO").SetAsString(cfg.operacao);
                e.ParamByName("FILIAL").SetAsString(cfg.filial);
                e.ExecSQL();
            });
        } catch (const DiaNaoGravado&) {
            continue;   // the day stays staged; the next one is written
        }
    }
}

TfmPreReducaoZ::TfmPreReducaoZ(QWidget* parent)
    : ui::Form("fmPreReducaoZ", parent), ui_(std::make_unique<Ui::TfmPreReducaoZ>())
{
    ui_->setupUi(this);
    setObjectName("fmPreReducaoZ");
    SetCaption("Redução Z - Importação e Conferência");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    const std::pair<const char*, const char*> dias[] = {
        {"RZTMCODIGO", "Sequência"}, {"RZTMDTDOC", "Data"}, {"RZTMCRO", nullptr}, {"RZTMCRZ", nullptr},
        {"RZTMNUMCOOFIN", nullptr}, {"RZTMGTFIN", nullptr}, {"RZTMVLBRT", nullptr}};
    const std::pair<const char*, const char*> itens[] = {{"RZTMITCST", nullptr}, {"RZTMITALIQICMS", nullptr},
                                                         {"RZTMITVALOR", nullptr}};
    const std::pair<const char*, const char*> saidas[] = {{"DOCUMENTO", "Documento"}, {"DATA", "Data"},
                                                          {"COD_CLI", "Cód. Cliente"}, {"TOTAL_DOC", "Total do Documento"},
                                                          {"CANCELADO", "Situação"}};
    // Generic over the lists, whose lengths differ. A null title is passed as empty text; the
    // others are decoded from UTF-8.
    const auto colunas = [](ui::DBGrid& g, auto& lista) {
        ui::ColumnsUpdate lote(g);
        for (const auto& [campo, titulo] : lista)
            g.AddColumn(campo, titulo ? QString::fromUtf8(titulo) : QString());
        g.ReadOnly = true;
    };
    colunas(*ui_->dbgdReducao, dias);
    colunas(*ui_->dbgdReducaoItens, itens);
    colunas(*ui_->dbgdSaidas, saidas);
    // The queries belong to dmOut and not to the window, so they outlive it; that is why FormClose
    // has to close them.
    BindFields({&dmOut->quPreRedZ, &dmOut->quPreRedZIt, &dmOut->quRzSaidas});
    ui::OnClick(ui_->sbPesquisar, this, [this] { sbPesquisarClick(); });
    ui::OnClick(ui_->btImportar, this, [this] { btImportarClick(); });
    ui::OnClick(ui_->btGravar, this, [this] { btGravarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmPreReducaoZ::~TfmPreReducaoZ() = default;

QLineEdit& TfmPreReducaoZ::Inicio() { return *ui_->edInicio; }
QLineEdit& TfmPreReducaoZ::Fim() { return *ui_->edFim; }

QDate TfmPreReducaoZ::Data(const QLineEdit& e) const { return TextoParaData(e.text()); }

// Opens on yesterday and today and searches at once, so staged days of that period are visible
// without a click.
void TfmPreReducaoZ::FormShow()
{
    ui_->edInicio->setText(QDate::currentDate().addDays(-1).toString("dd/MM/yy"));
    ui_->edFim->setText(QDate::currentDate().toString("dd/MM/yy"));
    sbPesquisarClick();
}

void TfmPreReducaoZ::FormClose(ui::CloseAction& action)
{
    dmOut->quRzSaidas.Close();
    dmOut->quPreRedZIt.Close();
    dmOut->quPreRedZ.Close();
    action = ui::CloseAction::caFree;
}

void TfmPreReducaoZ::sbPesquisarClick()
{
    // The items and the documents hang on the reduction shown, so they are closed before the list
    // is loaded for the new period.
    dmOut->quPreRedZIt.Close();
    dmOut->quRzSaidas.Close();
    dmOut->CarregarPreReducao(Data(*ui_->edInicio), Data(*ui_->edFim));
}

void TfmPreReducaoZ::btImportarClick()
{
    TraceScope t("[TfmPreReducaoZ.btImportarClick]");
    // as the import has always done: staging is emptied before the file is chosen
    EsvaziaPreReducao();
    const QString arquivo = ui::interaction().OpenFileName("Importar TXT", sCaminhoSistema,
                                                                    "Arquivo Texto (*.txt);;Todos (*.*)");
    // The abort also skips the refresh at the end, so the period fields keep their dates.
    if (arquivo.isEmpty())
        MostraAviso("Informar o arquivo a ser importado.", true);
    const ArquivoEFD a = LeArquivoEFD(arquivo);
    ImportaReducoesZ(a);
    // The period fields take the dates of the file's "0000" record, so the search below and a
    // following btGravarClick cover what was just imported; an unreadable date leaves its field
    // blank.
    ui_->edInicio->setText(a.inicio.isValid() ? a.inicio.toString("dd/MM/yy") : QString());
    ui_->edFim->setText(a.fim.isValid() ? a.fim.toString("dd/MM/yy") : QString());
    sbPesquisarClick();
}

void TfmPreReducaoZ::btGravarClick()
{
    GravaReducoesZ(Data(*ui_->edInicio), Data(*ui_->edFim));
    // Also reached after a stop by the user, which returns normally, so the list shows the days
    // still waiting in staging.
    sbPesquisarClick();
}
