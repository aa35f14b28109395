// The five files of "Data Cempro - Win Livros": each record a layout of fields (a table beside the code) over
// the columns of one statement per source, the stock documents ("Faturamento") or the fiscal books.
#include "messaging/Uexportaarquivos.h"
#include "core/uChaves.h"
#include "messaging/UexportaarquivosInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QDir>
#include <vector>

using namespace exportacao;

namespace {

// How a field of a record is written from its column.
enum class F {
    // Cod5 to OrigemFab name formats, not columns; Campo1 holds the code for each. Din and Dec2
    // give the same two decimals. Cru writes the trimmed text without quotes, so it fits columns
    // whose text holds no comma.
    Cod5, Cod9, Data, Din, Taxa, Dec2, Aspas, AspasLargura, Serie, ModeloEntrada, ModeloSaida, ModeloItem,
    Natureza, Inteiro, Fixo, Frete, FreteAspas, TipoOp, Cnpj, Cru, DoisPrimeiros, OrigemFab
};
// One field of a comma-separated record. The layouts below are lists of these, and the position in
// the list is the position in the file, so inserting or removing an entry shifts the fields after
// it.
struct Campo {
    F f;
    const char* coluna;   // the statement's column (F::Fixo: the text itself)
    int largura = 0;      // F::AspasLargura: padded on the right to it
    // Written before the field and ignored for the first one of a record.
    const char* antes = ",";
};

QString Campo1(const Campo& c, db::DataSet& ds)
{
    // Looked up only when a case asks for it: for F::Fixo the member holds literal text such as
    // 0.00, and no column has that name.
    auto v = [&]() -> db::Field& { return ds.FieldByName(c.coluna); };
    switch (c.f) {
    case F::Cod5: return Codigo5(v().Value());
    case F::Cod9: return Codigo9(v().Value());
    case F::Data: return Data8(v().AsDateTime());
    case F::Din: return Dinheiro(v().AsFloat());
    case F::Dec2: return Dinheiro(v().AsFloat());
    case F::Taxa: return Taxa(v().AsFloat());
    case F::Aspas: return Aspas(v().AsString());
    // Padding comes before quoting, so the spaces lie inside the quotes: "1234" at width 6 gets
    // two. leftJustified does not cut, so longer text makes the field longer.
    case F::AspasLargura: return Aspas(v().AsString().leftJustified(c.largura, ' '));
    case F::Serie: return Serie(v().AsString());
    case F::ModeloEntrada: return Aspas(CodigoModelo(v().AsString(), Arquivo::Entradas));
    case F::ModeloSaida: return Aspas(CodigoModelo(v().AsString(), Arquivo::Saidas));
    case F::ModeloItem:
        // Also reads the column ES, which says whether the document is an exit, so a statement
        // used with this kind has to supply it, as both item statements do.
        return Aspas(CodigoModelo(v().AsString(), Arquivo::Itens, ds.FieldByName("ES").AsString().trimmed() == "S"));
    case F::Natureza: return Aspas(Natureza(v().AsString()));
    // Drops leading zeros: "03" is written as 3, and blank text as 0.
    case F::Inteiro: return QString::number(v().AsString().trimmed().toInt());
    case F::Fixo: return QString::fromUtf8(c.coluna);
    case F::Frete: return QString::number(IndicadorFrete(v().AsString()));
    case F::FreteAspas: return Aspas(QString::number(IndicadorFrete(v().AsString())));
    // Whatever is not "1", blank included, is written as "V".
    case F::TipoOp: return Aspas(v().AsString().trimmed() == "1" ? "P" : "V");
    case F::Cnpj: return Aspas(SemPontuacao(v().AsString()));
    case F::Cru: return v().AsString().trimmed();
    case F::DoisPrimeiros: return v().AsString().trimmed().left(2);
    case F::OrigemFab: return Origem(v().AsString());
    }
    // The cases above cover the present kinds and return; a new F value without a case would end
    // here and write an empty field.
    return {};
}

QString Registro(const std::vector<Campo>& layout, db::DataSet& ds)
{
    QString r;
    // The separator goes in front, so nothing follows the last field by itself. The product layout
    // gets its final comma from a last field of empty fixed text.
    for (size_t i = 0; i < layout.size(); ++i)
        r += (i == 0 ? "" : layout[i].antes) + Campo1(layout[i], ds);
    return r;
}

// Constant fields used by the layouts: 0.00, 0.000, a bare 0 and an empty pair of quotes.
const Campo z2{F::Fixo, "0.00"}, z3{F::Fixo, "0.000"}, z0{F::Fixo, "0"}, vazio{F::Fixo, "\"\""};

// ENTRADAS.EXP, 51 fields.
const std::vector<Campo> kEntradas = {
    {F::Cod5, "DOC_ESTOQUE"}, {F::Cod5, "PARCEIRO"}, {F::Data, "EMISSAO"}, {F::Data, "ENTRADA"},
    {F::Cod9, "DOCUMENTO"}, {F::Serie, "SERIE"}, {F::ModeloEntrada, "MODELO"}, {F::Din, "VALOR"},
    {F::AspasLargura, "CTA_CONTABIL", 6}, {F::Natureza, "COD_NATUREZA"}, {F::Din, "BASE_ICMS"},
    {F::Din, "ICMS_ISENTO"}, {F::Din, "ICMS_OUTRAS"}, {F::Din, "ALIQ_ICMS"}, {F::Din, "ICMS"},
    {F::Din, "BASE_IPI"}, {F::Din, "IPI_ISENTO"}, {F::Din, "IPI_OUTRAS"}, {F::Din, "ALIQ_IPI"}, {F::Din, "IPI"},
    z2, z2, z2, {F::Natureza, "COD_NATUREZA"}, {F::Frete, "FRETE1_2"}, z0, {F::TipoOp, "TIPO_OP"}, z0, z0,
    {F::Fixo, "55"}, z0, {F::Inteiro, "FILIAL"}, {F::Din, "BASE_ST"}, {F::Taxa, "ALIQ_ST"}, {F::Taxa, "ST"},
    {F::Fixo, "\"M\""}, {F::Aspas, "PESSOA"}, {F::Cnpj, "CNPJ"}, {F::Aspas, "INSCRICAO"}, vazio,
    {F::Fixo, "\"N\""}, z2, z3, z2, z2, z2, z2, z2, {F::Aspas, "CHAVE"}, {F::Din, "VALOR_FRETE"},
    {F::FreteAspas, "FRETE1_2"}};

// SAIDAS.EXP, 86 fields; the separator before fields 77 to 80 is ", ".
const std::vector<Campo> kSaidas = {
    {F::Cod5, "DOC_ESTOQUE"}, {F::Cod5, "PARCEIRO"}, {F::Data, "EMISSAO"}, {F::Cod9, "DOCUMENTO"},
    {F::Cod9, "DOCUMENTO"}, {F::Serie, "SERIE"}, {F::ModeloSaida, "MODELO"}, {F::Din, "VALOR"},
    {F::AspasLargura, "CTA_CONTABIL", 10}, {F::Natureza, "COD_NATUREZA"}, {F::Din, "BASE_ICMS"}, z2, z2,
    {F::Din, "ALIQ_ICMS"}, {F::Din, "ICMS"}, {F::Din, "BASE_IPI"}, z2, z2, {F::Din, "ALIQ_IPI"}, {F::Din, "IPI"},
    z2, z2, z2, vazio, z0, {F::Fixo, "\"M\""}, {F::TipoOp, "TIPO_OP"}, z0, {F::Fixo, "\"N\""}, vazio, z0, z0,
    z2, z2, z2, z2, vazio, {F::Fixo, "55"}, z0, {F::Inteiro, "FILIAL"}, {F::Din, "BASE_ST"}, {F::Fixo, "\" \""},
    {F::Taxa, "ST"}, z2, z2, {F::Fixo, "\" \""}, {F::Taxa, "ALIQ_ST"}, {F::Aspas, "PESSOA"}, {F::Cnpj, "CNPJ"},
    z2, z2, {F::Frete, "FRETE1_2"}, z0, {F::Aspas, "INSCRICAO"}, vazio, {F::Fixo, "\"F\""}, {F::Fixo, "\"I\""},
    vazio, z2, {F::Fixo, "\"N\""}, z2, z3, z2, z2, z2, z2, z2, {F::FreteAspas, "FRETE1_2"}, {F::Aspas, "PLACA"},
    {F::Aspas, "PLACA_UF"}, vazio, z0, vazio, z0, {F::Din, "VALOR_FRETE"}, z2, {F::Fixo, "0.00", 0, ", "},
    {F::Fixo, "0.00", 0, ", "}, {F::Fixo, "0.00", 0, ", "}, {F::Din, "VALOR_FRETE", 0, ", "}, vazio, vazio, vazio,
    {F::Aspas, "CHAVE"}, {F::Din, "VALOR_FRETE"}, {F::FreteAspas, "FRETE1_2"}};

// ITENS.EXP: the product record (15 fields and a final comma) and the item record (42 fields).
const std::vector<Campo> kProduto = {
    {F::Fixo, "01"}, {F::Aspas, "CODIGO"}, {F::Aspas, "DESCRICAO"}, {F::Aspas, "UNIDADE_MEDIDA"},
    {F::Cru, "NCCODIGO"}, {F::DoisPrimeiros, "NUMERO_CF"}, {F::Cru, "AUX2"}, {F::Cru, "PIS_SAIDA"},
    {F::Cru, "COFINS_SAIDA"}, {F::Cru, "PIS_ENTRADA"}, {F::Cru, "COFINS_ENTRADA"}, {F::Cru, "IPI_SAIDA"},
    {F::Cru, "IPI_ENTRADA"}, {F::OrigemFab, "COM_FAB_S_FS"}, {F::Cru, "GRUPO"}, {F::Fixo, ""}};
// Shares ITENS.EXP with the product record, and the leading 02 against 01 tells the two apart. The
// names are aliases given by both item statements, so a column added here has to be added to both,
// as a constant where a source has no such value.
const std::vector<Campo> kItem = {
    {F::Fixo, "02"}, vazio, {F::Aspas, "CNPJ"}, {F::ModeloItem, "MODELO"}, {F::Aspas, "SERIE"},
    {F::Cru, "DOCUMENTO"}, {F::Cru, "ITEM"}, {F::Aspas, "PRODUTO"}, {F::Din, "QUANTIDADE"},
    {F::Natureza, "COD_NATUREZA"}, {F::Din, "VALOR"}, {F::Din, "DESCONTO"}, {F::Din, "BASE_ICMS"}, z2, z2,
    {F::Dec2, "ALIQ_ICMS"}, {F::Dec2, "ICMS"}, {F::Dec2, "BASE_ST"}, {F::Dec2, "BASE_IPI"}, {F::Dec2, "ALIQ_IPI"},
    {F::Dec2, "IPI"}, {F::Dec2, "BASE_PIS"}, {F::Dec2, "ALIQ_PIS"}, {F::Dec2, "PIS"}, {F::Dec2, "BASE_COFINS"},
    {F::Dec2, "ALIQ_COFINS"}, {F::Dec2, "COFINS"}, vazio, vazio, vazio, {F::Dec2, "ALIQ_ST"}, {F::Dec2, "ST"},
    {F::Cru, "OFCSTPIS"}, {F::Cru, "OFCSTCOFINS"}, vazio, z0, {F::Cru, "COD_TRIB"}, {F::Cru, "OFCSTIPI"},
    {F::OrigemFab, "COM_FAB_S_FS"}, {F::Dec2, "DESPESAS"}, z0, {F::Dec2, "FRETE"}};

// FORN.EXP and CLIENTES.EXP, 225 characters: {width, column or fixed text}.
struct Largura {
    // The record has no separators, so the position of a field is the sum of the widths before it.
    // The six fields ahead of CNPJ_J take 5+40+30+30+8+2 = 115 characters, so it starts at the
    // 116th; changing one width moves all that follows.
    int largura;
    const char* coluna;
    bool fixo = false;
};
// NUMERO, CNPJ_J and CPF_F are not columns: RegistroParceiro computes them. Other entries without
// the fixed mark must match an alias of the two column lists below.
const std::vector<Largura> kParceiro = {
    {5, "NUMERO"}, {40, "NOME"}, {30, "ENDERECO"}, {30, "CIDADE"}, {8, "CEP"}, {2, "ESTADO"}, {18, "CNPJ_J"},
    {18, "INSCRICAO"}, {7, "0000000", true}, {1, "0", true}, {6, "CONTA"}, {1, "N", true}, {15, "TELEFONE"},
    {11, "CPF_F"}, {20, "BAIRRO"}, {2, "55", true}, {10, "", true}, {1, "N", true}};

// The partner columns of each register, under the names of the layout.
const char* const kColunasFornecedor =
    "f.FCOD as CODIGO, f.FNOME as NOME, f.FENDERECO as ENDERECO, f.FCIDADE as CIDADE, f.FCEP as CEP, "
    "f.FUF as ESTADO, f.FJUR_FIS as PESSOA, f.FCNPJ_CIC as CNPJ, f.FIE as INSCRICAO, f.FCTACTB as CONTA, "
    "f.FFONE1 as TELEFONE, f.FBAIRRO as BAIRRO";
// Uses the same aliases as the supplier list, so one record function serves both registers. CODIGO
// is not written to the file; it must stay the first column because the partner statements end in
// "order by 1", and it keeps partners with equal data apart under "select distinct".
const char* const kColunasCliente =
    "c.CODIGO_CLIENTE as CODIGO, c.NOME as NOME, c.ENDERECO as ENDERECO, c.CIDADE as CIDADE, c.CEP as CEP, "
    "c.ESTADO as ESTADO, c.PESSOA_FISICAOUJURIDICA as PESSOA, c.CGC_CNPJ as CNPJ, "
    "c.INSCRICAO_ESTADUAL as INSCRICAO, c.CONTA_CONTABIL as CONTA, c.TELEFONE1 as TELEFONE, c.BAIRRO as BAIRRO";

// Walks the layout, works out the text of each field and lets RetornaCampoTamanho bring it to the
// field's width. The number is the partner's place in the file, not its register code: the seventh
// gets "00007".
QString RegistroParceiro(db::DataSet& ds, int numero)
{
    // Fills one of the two tax number fields and leaves the other blank. "J" sends the number as
    // stored to the 18-character field, which 12.345.678/0001-95 fills exactly. Any other kind
    // goes as digits to the 11-character field, so 123.456.789-09 becomes 12345678909.
    const bool juridica = ds.FieldByName("PESSOA").AsString().trimmed() == "J";
    QString r;
    for (const Largura& l : kParceiro) {
        const QString coluna = QString::fromLatin1(l.coluna);
        QString v;
        if (l.fixo)
            v = coluna;
        else if (coluna == "NUMERO")
            v = QString("%1").arg(numero, 5, 10, QChar('0'));
        else if (coluna == "CEP")
            v = ds.FieldByName("CEP").AsString().remove('-');
        else if (coluna == "CNPJ_J")
            v = juridica ? ds.FieldByName("CNPJ").AsString() : QString();
        else if (coluna == "CPF_F")
            v = juridica ? QString() : SoDigitos(ds.FieldByName("CNPJ").AsString());
        else
            v = ds.FieldByName(coluna).AsString();
        r += RetornaCampoTamanho(v, l.largura);
    }
    return r;
}

// The operation of a code kept as text (an item's or a book's CFOP field).
QString Operacao(const QString& alias, const QString& campo)
{
    // A left join, so a row whose operation is not found stays in the result with empty operation
    // columns.
    return "left join AFVC0901 " + alias + " on " + alias + ".COD_OP = " + chaves::SQLOperacao(campo);
}

// The book document's stock document: same number, partner, series, operation and branch.
const QString kEstoqueDoLivro =
    "left join ACEM1401 stk on nf.MEDOCUMENTO = " + chaves::SQLTextoDocumento("stk.DOCUMENTO") +
    " and stk.COD_CLI = nf.MEEMITENTE and stk.SERIE_DOC = nf.MESERIE and stk.OPERACAO_DOC = " +
    chaves::SQLOperacao("nf.MEOPERACAO") + " and stk.LOCAL_DOC = nf.MELOCAL";

} // namespace

// ---------------------------------------------------------------- the period and the run

QString TfmExportaArquivos::PastaDataCempro() const
{
    const QString pasta = QDir(sCaminhoSistema).filePath("faturamento_exportacao");
    // mkpath creates missing parent folders and accepts a folder that already exists. If it fails,
    // the error appears when GravaArquivo opens its file there.
    QDir().mkpath(pasta);
    return pasta + "/";
}

namespace {

// The period's bounds on a date column: from the first day to the end of the last.
QString Periodo(const QString& coluna, const QDate& inicio, const QDate& fim)
{
    // The upper bound is the day after the last one and is excluded, so a time of day on the last
    // day still counts. For 1 to 31 January the test is >= 1 January and < 1 February, which takes
    // in 31 January at 18:30.
    return coluna + " >= " + DateToSQL(inicio) + " and " + coluna + " < " + DateToSQL(fim.addDays(1));
}

// Cancelled (MEMODO "C", OPERACAOP "CA") and denied (MEDENEGADO "S") stock documents of a statement's rows.
int Cancelados(const QString& de)
{
    // Wraps the export's own statement as a derived table, so the count follows the same joins and
    // filters as the file. The statement must have a CANCELADO column, which kCancelado adds at
    // the end of both document column lists.
    return dmGlobal->CarregaNumeroInteiro("count(*)", "(" + de + ") d", "where d.CANCELADO = 1");
}

// With no stock document joined, the stk columns are null, no comparison holds and the result is
// 0.
const char* const kCancelado =
    "case when stk.MEMODO = 'C' or stk.OPERACAOP = 'CA' or stk.MEDENEGADO = 'S' then 1 else 0 end as CANCELADO";

} // namespace

void TfmExportaArquivos::ExportaDocumentosEntradas_DATACEMPRO()
{
    // The source is read from the radio button at each call. Both branches write the same file
    // name, so exporting from one source replaces the file made from the other.
    Livros() ? ExportaDocumentosEntradasLivros_DATACEMPRO() : ExportaDocumentosEntradasFaturamento_DATACEMPRO();
}

void TfmExportaArquivos::ExportaDocumentosSaidas_DATACEMPRO()
{
    Livros() ? ExportaDocumentosSaidasLivros_DATACEMPRO() : ExportaDocumentosSaidasFaturamento_DATACEMPRO();
}

void TfmExportaArquivos::ExportaFornecedores_DATACEMPRO()
{
    Livros() ? ExportaFornecedoresLivros_DATACEMPRO() : ExportaFornecedoresFaturamento_DATACEMPRO();
}

void TfmExportaArquivos::ExportaClientes_DATACEMPRO()
{
    Livros() ? ExportaClientesLivros_DATACEMPRO() : ExportaClientesFaturamento_DATACEMPRO();
}

void TfmExportaArquivos::ExportaItens_DATACEMPRO()
{
    Livros() ? ExportaItensLivros_DATACEMPRO() : ExportaItensFaturamento_DATACEMPRO();
}

// ---------------------------------------------------------------- documents

namespace {

// The stock document's columns under the layout's names (the stock source).
QString ColunasDocumentoEstoque(const char* parceiro)
{
    // The aliases are the names kEntradas and kSaidas look up, so renaming one here means renaming
    // it in both layouts and in ColunasDocumentoLivro. The literal zeros stand in for amounts this
    // source does not supply, and EMISSAO and ENTRADA both come from stk.DATA. The %1 takes the
    // partner's columns, and the text ends in a comma because kCancelado follows.
    return QString("stk.DOCUMENTO as DOC_ESTOQUE, stk.COD_CLI as PARCEIRO, stk.DATA as EMISSAO, stk.DATA as ENTRADA, "
                   "stk.DOCUMENTO as DOCUMENTO, stk.SERIE_DOC as SERIE, stk.MEMODELO as MODELO, "
                   "stk.TOTAL_DOC as VALOR, op.CTA_CONTABIL, op.COD_NATUREZA, coalesce(stk.BCI, 0) as BASE_ICMS, "
                   "0 as ICMS_ISENTO, 0 as ICMS_OUTRAS, coalesce(op.ICMS, 0) as ALIQ_ICMS, "
                   "coalesce(stk.TOTAL_ICMS, 0) as ICMS, coalesce(stk.RBCIIPI, 0) as BASE_IPI, 0 as IPI_ISENTO, "
                   "0 as IPI_OUTRAS, 0 as ALIQ_IPI, coalesce(stk.TOTAL_IPI, 0) as IPI, stk.FRETE1_2, op.TIPO_OP, "
                   "stk.LOCAL_DOC as FILIAL, stk.SUBST_TRIB as BASE_ST, op.OFICMSSUBST as ALIQ_ST, "
                   "stk.ICMS_SUBST as ST, %1, stk.MENFEIDNOTA as CHAVE, stk.FRETE as VALOR_FRETE, "
                   "stk.DATA_BALANCO as PLACA, stk.MEPLACAESTADO as PLACA_UF, ")
               .arg(parceiro) + kCancelado;
}

// The book document's columns, its items summed and their rates the highest (the book source).
QString ColunasDocumentoLivro(const char* parceiro)
{
    // Items of 100.00 at 18 percent and 50.00 at 12 percent, under operations with equal columns,
    // give one record with VALOR 150.00 and ALIQ_ICMS 18.00. A column added here without sum or
    // max must also be added to AgrupaLivro, or the statement is no longer valid.
    return QString("stk.DOCUMENTO as DOC_ESTOQUE, nf.MEEMITENTE as PARCEIRO, nf.FMNFDATADOCUMENTO as EMISSAO, "
                   "nf.FMNFDATAMOVIMENTO as ENTRADA, nf.MEDOCUMENTO as DOCUMENTO, nf.MESERIE as SERIE, "
                   "nf.FMNFMODELO as MODELO, sum(nfit.FMITVALORCONTABIL) as VALOR, op.CTA_CONTABIL, "
                   "op.COD_NATUREZA, sum(nfit.FMITICMSBASE) as BASE_ICMS, sum(nfit.FMITICMSISENTO) as ICMS_ISENTO, "
                   "sum(nfit.FMITICMSOUTRAS) as ICMS_OUTRAS, max(nfit.FMITICMSALIQUOTA) as ALIQ_ICMS, "
                   "sum(nfit.FMITICMSVALOR) as ICMS, sum(nfit.FMITIPIBASE) as BASE_IPI, "
                   "sum(nfit.FMITIPIISENTO) as IPI_ISENTO, sum(nfit.FMITIPIOUTRAS) as IPI_OUTRAS, "
                   "max(nfit.FMITIPIALIQUOTA) as ALIQ_IPI, sum(nfit.FMITIPIVALOR) as IPI, stk.FRETE1_2, op.TIPO_OP, "
                   "nf.MELOCAL as FILIAL, sum(nfit.FMITICMSSTBASE) as BASE_ST, "
                   "max(nfit.FMITICMSSTALIQUOTA) as ALIQ_ST, sum(nfit.FMITICMSSTVALOR) as ST, %1, "
                   "nf.FMNFCHAVENFE as CHAVE, nf.FMNFVALORFRETE as VALOR_FRETE, stk.DATA_BALANCO as PLACA, "
                   "stk.MEPLACAESTADO as PLACA_UF, ")
               .arg(parceiro) + kCancelado;
}

// The supplier's and the customer's columns get the same three aliases, so the layouts need not
// know which register the partner comes from.
const char* const kParceiroFornecedor = "f.FJUR_FIS as PESSOA, f.FCNPJ_CIC as CNPJ, f.FIE as INSCRICAO";
const char* const kParceiroCliente =
    "c.PESSOA_FISICAOUJURIDICA as PESSOA, c.CGC_CNPJ as CNPJ, c.INSCRICAO_ESTADUAL as INSCRICAO";

// The book statement's grouping: every column that is not summed or a maximum, the partner's among them.
QString AgrupaLivro(const char* parceiro)
{
    // The operation's columns are among the keys, so a document whose items fall under operations
    // with different COD_NATUREZA gives one record for each. The three stk columns near the end
    // are there for the CANCELADO expression. FMNFCODIGO keeps documents with equal data apart and
    // allows the callers to order by it.
    return QString(" group by stk.DOCUMENTO, nf.MEEMITENTE, nf.FMNFDATADOCUMENTO, nf.FMNFDATAMOVIMENTO, "
                   "nf.MEDOCUMENTO, nf.MESERIE, nf.FMNFMODELO, op.CTA_CONTABIL, op.COD_NATUREZA, stk.FRETE1_2, "
                   "op.TIPO_OP, nf.MELOCAL, %1, nf.FMNFCHAVENFE, nf.FMNFVALORFRETE, stk.DATA_BALANCO, "
                   "stk.MEPLACAESTADO, stk.MEMODO, stk.OPERACAOP, stk.MEDENEGADO, nf.FMNFCODIGO")
        .arg(parceiro);
}

} // namespace

// Reads entries from the stock documents dated in the period. The operation is an inner join, so a
// document whose operation is not in AFVC0901 is left out, while a missing supplier leaves the
// partner fields empty and keeps the document.
void TfmExportaArquivos::ExportaDocumentosEntradasFaturamento_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaDocumentosEntradasFaturamento_DATACEMPRO]");
    const QString de = "select " + ColunasDocumentoEstoque(kParceiroFornecedor) +
                       " from ACEM1401 stk join AFVC0901 op on op.COD_OP = stk.OPERACAO_DOC"
                       " left join AFVT0101 tv on tv.CODIGO = stk.TAB_VENC"
                       " left join AUGC0501 f on f.FCOD = stk.COD_CLI"
                       " where stk.ENTRADA_SAIDA = 'E' and " + Periodo("stk.DATA", Inicio(), Fim());
    // The ordering is added for the file alone; the plain statement is used again below, where the
    // order of rows does not matter to a count.
    GravaArquivo(PastaDataCempro() + "ENTRADAS.EXP",
                 Registros(de + " order by stk.DOCUMENTO, stk.COD_CLI, stk.SERIE_DOC, stk.OPERACAO_DOC, stk.LOCAL_DOC",
                           [](db::DataSet& ds) { return Registro(kEntradas, ds); }));
    // Runs after the file is written: GravaArquivo throws on failure, so a file that was not saved
    // adds nothing to the count.
    cancelados_ += Cancelados(de);
}

// Starts from the book's items and groups them back into documents, so a document without items
// gives no record. The stock document is a left join that supplies the freight kind and the
// document code; where it is missing the record is still written.
void TfmExportaArquivos::ExportaDocumentosEntradasLivros_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaDocumentosEntradasLivros_DATACEMPRO]");
    const QString de = "select " + ColunasDocumentoLivro(kParceiroFornecedor) +
                       " from ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = nfit.FMNFCODIGO " + kEstoqueDoLivro + " " +
                       Operacao("op", "nfit.MEITCFOP") + " left join AUGC0501 f on f.FCOD = nf.MEEMITENTE"
                       " where nf.FMNFINDOPERACAO = 'E' and " + Periodo("nf.FMNFDATAMOVIMENTO", Inicio(), Fim()) +
                       AgrupaLivro("f.FJUR_FIS, f.FCNPJ_CIC, f.FIE");
    GravaArquivo(PastaDataCempro() + "ENTRADAS.EXP",
                 Registros(de + " order by nf.FMNFCODIGO", [](db::DataSet& ds) { return Registro(kEntradas, ds); }));
    cancelados_ += Cancelados(de);
}

// Exit counterpart of the stock entries, with the customer register and the SAIDAS layout.
void TfmExportaArquivos::ExportaDocumentosSaidasFaturamento_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaDocumentosSaidasFaturamento_DATACEMPRO]");
    const QString de = "select " + ColunasDocumentoEstoque(kParceiroCliente) +
                       " from ACEM1401 stk join AFVC0901 op on op.COD_OP = stk.OPERACAO_DOC"
                       " left join AUGC0301 c on c.CODIGO_CLIENTE = stk.COD_CLI"
                       " where stk.ENTRADA_SAIDA = 'S' and coalesce(stk.SERIE_DOC, '') <> '03' and " +
                       Periodo("stk.DATA", Inicio(), Fim());
    GravaArquivo(PastaDataCempro() + "SAIDAS.EXP",
                 Registros(de + " order by stk.DOCUMENTO, stk.COD_CLI, stk.SERIE_DOC, stk.OPERACAO_DOC, stk.LOCAL_DOC",
                           [](db::DataSet& ds) { return Registro(kSaidas, ds); }));
    cancelados_ += Cancelados(de);
}

// Exit counterpart of the book entries. The columns passed to AgrupaLivro are those of
// kParceiroCliente without their aliases, and the two lists have to change together.
void TfmExportaArquivos::ExportaDocumentosSaidasLivros_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaDocumentosSaidasLivros_DATACEMPRO]");
    const QString de = "select " + ColunasDocumentoLivro(kParceiroCliente) +
                       " from ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = nfit.FMNFCODIGO " + kEstoqueDoLivro + " " +
                       Operacao("op", "nfit.FMITCFOP") + " left join AUGC0301 c on c.CODIGO_CLIENTE = nf.MEEMITENTE"
                       " where nf.FMNFINDOPERACAO = 'S' and " + Periodo("nf.FMNFDATAMOVIMENTO", Inicio(), Fim()) +
                       AgrupaLivro("c.PESSOA_FISICAOUJURIDICA, c.CGC_CNPJ, c.INSCRICAO_ESTADUAL");
    GravaArquivo(PastaDataCempro() + "SAIDAS.EXP",
                 Registros(de + " order by nf.FMNFCODIGO", [](db::DataSet& ds) { return Registro(kSaidas, ds); }));
    cancelados_ += Cancelados(de);
}

// ---------------------------------------------------------------- partners

namespace {

void GravaParceiros(const QString& arquivo, const QString& sql)
{
    // Counts up once per row as Registros calls the function, so numbering starts at 1 in each
    // file and follows the statement's order. Capturing it by reference is sound because Registros
    // has finished before this function returns.
    int numero = 0;
    GravaArquivo(arquivo, Registros(sql, [&](db::DataSet& ds) { return RegistroParceiro(ds, ++numero); }));
}

} // namespace

// Lists suppliers with an entry in the period, once each however many documents they have. The
// register is an inner join, so a partner code that is not in it gives no line.
void TfmExportaArquivos::ExportaFornecedoresFaturamento_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaFornecedoresFaturamento_DATACEMPRO]");
    GravaParceiros(PastaDataCempro() + "FORN.EXP",
                   QString("select distinct ") + kColunasFornecedor +
                       " from ACEM1401 stk join AUGC0501 f on f.FCOD = stk.COD_CLI where stk.ENTRADA_SAIDA = 'E' and " +
                       Periodo("stk.DATA", Inicio(), Fim()) + " order by 1");
}

// Joining the items repeats a supplier for each item, which the distinct removes, and limits the
// list to documents that have items, as in the entries file from the books.
void TfmExportaArquivos::ExportaFornecedoresLivros_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaFornecedoresLivros_DATACEMPRO]");
    GravaParceiros(PastaDataCempro() + "FORN.EXP",
                   QString("select distinct ") + kColunasFornecedor +
                       " from ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = nfit.FMNFCODIGO"
                       " join AUGC0501 f on f.FCOD = nf.MEEMITENTE where nf.FMNFINDOPERACAO = 'E' and " +
                       Periodo("nf.FMNFDATAMOVIMENTO", Inicio(), Fim()) + " order by 1");
}

// Same method as for the suppliers, taking the customers of exit documents; ordering by column 1
// sorts them by register code.
void TfmExportaArquivos::ExportaClientesFaturamento_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaClientesFaturamento_DATACEMPRO]");
    GravaParceiros(PastaDataCempro() + "CLIENTES.EXP",
                   QString("select distinct ") + kColunasCliente +
                       " from ACEM1401 stk join AUGC0301 c on c.CODIGO_CLIENTE = stk.COD_CLI"
                       " where stk.ENTRADA_SAIDA = 'S' and " + Periodo("stk.DATA", Inicio(), Fim()) + " order by 1");
}

// Takes the customers of the book's exits by movement date, through the items as the exits file
// does.
void TfmExportaArquivos::ExportaClientesLivros_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaClientesLivros_DATACEMPRO]");
    GravaParceiros(PastaDataCempro() + "CLIENTES.EXP",
                   QString("select distinct ") + kColunasCliente +
                       " from ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = nfit.FMNFCODIGO"
                       " join AUGC0301 c on c.CODIGO_CLIENTE = nf.MEEMITENTE where nf.FMNFINDOPERACAO = 'S' and " +
                       Periodo("nf.FMNFDATAMOVIMENTO", Inicio(), Fim()) + " order by 1");
}

// ---------------------------------------------------------------- items

namespace {

QString ColunasProduto(const char* grupo)
{
    // The argument is inserted as an SQL expression, not as a value: the stock export passes the
    // column p.GRUPO, and the book export passes '1' with its own quotes. The text ends in "from",
    // so the caller goes straight on with its tables.
    return QString("select distinct p.CODIGO, p.DESCRICAO, p.UNIDADE_MEDIDA, p.NCCODIGO, cf.NUMERO_CF, p.AUX2, "
                   "ose.OFCSTPIS as PIS_SAIDA, ose.OFCSTCOFINS as COFINS_SAIDA, oen.OFCSTPIS as PIS_ENTRADA, "
                   "oen.OFCSTCOFINS as COFINS_ENTRADA, ose.OFCSTIPI as IPI_SAIDA, oen.OFCSTIPI as IPI_ENTRADA, "
                   "p.COM_FAB_S_FS, %1 as GRUPO from ")
        .arg(grupo);
}

// The case lets the cast see digits alone, since text such as 12A would make the whole statement
// fail; it gives null instead, and the left join leaves NUMERO_CF empty. AFVC0901 is joined twice:
// ose through OFCODIGO for the _SAIDA columns, oen through OFCODIGOENTRADA for the _ENTRADA ones.
const QString kLigacoesProduto =
    " left join AFVC1201 cf on cf.CODIGO = case when trim(p.CLASSIFICACAO_FISCAL) similar to '[0-9]+' "
    "then cast(trim(p.CLASSIFICACAO_FISCAL) as double precision) end"
    " left join AFVC0901 ose on ose.COD_OP = " + chaves::SQLOperacao("p.OFCODIGO") +
    " left join AFVC0901 oen on oen.COD_OP = " + chaves::SQLOperacao("p.OFCODIGOENTRADA");

// The item's columns beside its own: its operation's, its product's origin, the partner's tax number by the
// kind of document (the customer's for an exit, the supplier's otherwise).
const char* const kColunasItem =
    "select i.*, op.COD_NATUREZA, op.OFCSTPIS, op.OFCSTCOFINS, op.COD_TRIB, op.OFCSTIPI, p.COM_FAB_S_FS, "
    "case when i.ES = 'S' then c.CGC_CNPJ else f.FCNPJ_CIC end as CNPJ from (select ";

} // namespace

// Writes one file from two statements: first the distinct products that moved in the period, then
// the items themselves. Registros copies the first result to text before the second statement
// takes over the shared query.
void TfmExportaArquivos::ExportaItensFaturamento_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaItensFaturamento_DATACEMPRO]");
    // Used in both statements, so both must call the item table "it". The coalesce keeps items
    // whose series is null.
    const QString itens = Periodo("it.DATA", Inicio(), Fim()) + " and coalesce(it.SERIE, '') <> '03'";
    QStringList linhas = Registros(ColunasProduto("p.GRUPO") +
                                       "ACEM14IT it join ACEC1101 p on p.CODIGO = it.CODIGOPRODUTO" + kLigacoesProduto +
                                       " where " + itens + " order by p.CODIGO",
                                   [](db::DataSet& ds) { return Registro(kProduto, ds); });
    // The inner select names the item's own columns, and the outer one adds operation, product and
    // partner. Customer and supplier are both joined by the same code, which may exist in both
    // registers, so the case on ES decides whose tax number is written. DOCUMENTO is cast to text
    // for the record, while D keeps the column as stored for the ordering.
    linhas += Registros(
        kColunasItem + QString("stk.ENTRADA_SAIDA as ES, stk.MEMODELO as MODELO, it.SERIE, "
        "cast(it.DOCUMENTO as varchar(11)) as DOCUMENTO, it.SEQUENCIA as ITEM, it.CODIGOPRODUTO as PRODUTO, "
        "it.QUNATIDADEPRODUTO as QUANTIDADE, it.VALOR_TOTAL_UNIT as VALOR, it.DESCONTOPRODUTO as DESCONTO, "
        "it.MEITBASEICMS as BASE_ICMS, it.ICMS_ITEM as ALIQ_ICMS, it.MEITVALORICMS as ICMS, "
        "it.MEITBASESUBST as BASE_ST, it.MEITBASEIPI as BASE_IPI, it.IPI_ITEM as ALIQ_IPI, it.TOTAL_IPI_ITEM as IPI, "
        "it.MEITBASEPIS as BASE_PIS, it.MEITPISALIQ as ALIQ_PIS, it.MEITPIS as PIS, "
        "it.MEITBASECOFINS as BASE_COFINS, it.MEITCOFINSALIQ as ALIQ_COFINS, it.MEITCOFINS as COFINS, "
        "it.MEITSUBST as ALIQ_ST, it.MEITVALORSUBST as ST, it.MEITDESPESASRATEADO as DESPESAS, "
        "it.MEITFRETERATEADO as FRETE, it.MEITCFOP, stk.COD_CLI as PARCEIRO, it.DOCUMENTO as D, it.COD_CLI as P1, "
        "it.COD_OP as O, it.MELOCAL as L, it.CODIGOPRODUTO as CP "
        "from ACEM14IT it join ACEM1401 stk on stk.DOCUMENTO = it.DOCUMENTO and stk.COD_CLI = it.COD_CLI "
        "and stk.SERIE_DOC = it.SERIE and stk.OPERACAO_DOC = it.COD_OP and stk.LOCAL_DOC = it.MELOCAL "
        "and stk.DATA = it.DATA where ") + itens + " and coalesce(stk.MEMODELO, '') <> '02') i "
        "join ACEC1101 p on p.CODIGO = i.CP " + Operacao("op", "i.MEITCFOP") +
            " left join AUGC0301 c on c.CODIGO_CLIENTE = i.PARCEIRO left join AUGC0501 f on f.FCOD = i.PARCEIRO "
            "order by i.D, i.P1, i.SERIE, i.O, i.L, i.ITEM",
        [](db::DataSet& ds) { return Registro(kItem, ds); });
    GravaArquivo(PastaDataCempro() + "ITENS.EXP", linhas);
}

// Builds the same two record kinds from the fiscal books. Products are found through the items'
// PRCODIGO in an inner join, so an item whose product is not registered appears in neither part.
void TfmExportaArquivos::ExportaItensLivros_DATACEMPRO()
{
    TraceScope t("[TfmExportaArquivos.ExportaItensLivros_DATACEMPRO]");
    // Begins with "from" because it follows the inner column list; the product statement writes
    // its tables out again, since ColunasProduto already ends in that word.
    const QString livros = " from ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = nfit.FMNFCODIGO ";
    const QString periodo = Periodo("nf.FMNFDATAMOVIMENTO", Inicio(), Fim());
    QStringList linhas = Registros(ColunasProduto("'1'") + "ALFM20IT nfit join ALFM20NF nf on nf.FMNFCODIGO = "
                                                            "nfit.FMNFCODIGO join ACEC1101 p on p.CODIGO = nfit.PRCODIGO" +
                                       kLigacoesProduto + " where " + periodo + " order by p.CODIGO",
                                   [](db::DataSet& ds) { return Registro(kProduto, ds); });
    // DOCUMENTO is padded here because the layout writes it as it comes: 123 becomes 000000123.
    // DESPESAS and FRETE are constant zeros so that the item layout finds both columns. Rows are
    // ordered by book document, then item sequence, with the item's own code settling ties.
    linhas += Registros(
        kColunasItem + QString("nf.FMNFINDOPERACAO as ES, nf.FMNFMODELO as MODELO, nf.MESERIE as SERIE, "
        "lpad(trim(nf.MEDOCUMENTO), 9, '0') as DOCUMENTO, nfit.MEITSEQUENCIA as ITEM, nfit.PRCODIGO as PRODUTO, "
        "nfit.FMITQUANTIDADE as QUANTIDADE, nfit.FMITVALORCONTABIL as VALOR, nfit.FMITVALORDESCONTO as DESCONTO, "
        "nfit.FMITICMSBASE as BASE_ICMS, nfit.FMITICMSALIQUOTA as ALIQ_ICMS, nfit.FMITICMSVALOR as ICMS, "
        "nfit.FMITICMSSTBASE as BASE_ST, nfit.FMITIPIBASE as BASE_IPI, nfit.FMITIPIALIQUOTA as ALIQ_IPI, "
        "nfit.FMITIPIVALOR as IPI, nfit.FMITPISBASE as BASE_PIS, nfit.FMITPISALIQUOTA as ALIQ_PIS, "
        "nfit.FMITPISVALOR as PIS, nfit.FMITCOFINSBASE as BASE_COFINS, nfit.FMITCOFINSALIQUOTA as ALIQ_COFINS, "
        "nfit.FMITCOFINSVALOR as COFINS, nfit.FMITICMSSTALIQUOTA as ALIQ_ST, nfit.FMITICMSSTVALOR as ST, "
        "0 as DESPESAS, 0 as FRETE, nfit.MEITCFOP, nf.MEEMITENTE as PARCEIRO, nfit.FMNFCODIGO as D, "
        "nfit.FMITCODIGO as P1") + livros + kEstoqueDoLivro + " where " + periodo + ") i "
        "join ACEC1101 p on p.CODIGO = i.PRODUTO " + Operacao("op", "i.MEITCFOP") +
            " left join AUGC0301 c on c.CODIGO_CLIENTE = i.PARCEIRO left join AUGC0501 f on f.FCOD = i.PARCEIRO "
            "order by i.D, i.ITEM, i.P1",
        [](db::DataSet& ds) { return Registro(kItem, ds); });
    GravaArquivo(PastaDataCempro() + "ITENS.EXP", linhas);
}
