// The statements of the document searches. Every typed text reaches them through AdicionaFiltro, which writes
// it as a literal; column names come from this file or from the product dataset's own field list.
#include "invoicing/uPesqDocInterno.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Query.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QStringList>
#include <iterator>

namespace pesqdoc {

// The order is the index stored in CriterioDocumentos::onde, so a new mode needs its place here
// and its radio button alike. The affixes only matter with letter "I": "Começando com" turns "MAR"
// into "MAR%", "Terminando com" into "%MAR", and "Igual" leaves it bare. Modes with "C" or "G"
// leave the matching to AdicionaFiltro.
const ModoOnde modosOnde[5] = {
    {"Começando com", true, "I", "", "%"},
    {"Contendo", false, "C", "", ""},
    {"Terminando com", true, "I", "%", ""},
    {"Por Palavra", false, "G", "", ""},
    {"Igual", true, "I", "", ""},
};

namespace {

// The document number is an integer: compared as the six digits it is shown with.
const QString colunaDocumento = chaves::SQLTextoDocumento("Doc.DOCUMENTO");

// Fields that the prints, masks and callers look up by name. The aliases used here (Doc, Cli, Tab,
// Op, Vend, Oper) must all be joined in origemSaida.
const QString selecaoSaida =
    "select Doc.COD_CLI, Doc.DATA, Doc.DESCONTO_GERAL, Doc.DATA_SAIDA, Doc.DOCUMENTO, Doc.ENTRADA_SAIDA, "
    "Doc.HORA_SAIDA, Doc.LOCAL_DOC, Doc.OBSERVACAO_NF, Doc.OPERACAO_DOC, Doc.OPERACAOP, Doc.ORDEM_COMPRA, "
    "Doc.SERIE_DOC, Doc.TAB_VENC, Doc.TOTAL_DOC, Doc.TOTAL_ICMS, Doc.TOTAL_IPI, Doc.TRANSPORTADORA, "
    "Doc.VENDEDOR_DOC, Doc.MEOBSERVACAOPAGAMENTO, Doc.MECOMPRADOR, Doc.MECAIXA, Cli.NOME as NomeCliente, "
    "Tab.DESCRICAO as CondicaoPagamento, Op.DESC_OP_NF as DescricaoOperacao, Cli.CIDADE, "
    "Vend.FNOME as NomeVendedor, Oper.FNOME as NomeOperador, Doc.PESO_BRUTO, Doc.PESO_LIQ, "
    "Op.COD_NATUREZA as CFOP, Doc.MENFEIDNOTA, Doc.MENUMEROIMPRESSAO, Doc.MEDATASAIDA, Doc.VECODIGOIMPORTADO, "
    "Doc.FRETE, Doc.FRETE1_2, Doc.MENFEDOCUMENTO";
// The operation is an inner join because CondicaoBase tests Op.TIPO_OP. The others are left joins,
// so a document whose customer, seller, operator or payment table is missing still appears in the
// list and in the count.
const QString origemSaida =
    " from ACEM1401 Doc join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC "
    "left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI "
    "left join AUGC0501 Vend on Vend.FCOD = Doc.VENDEDOR_DOC "
    "left join AUGC0501 Oper on Oper.FCOD = Doc.MEOPERADOR "
    "left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC";

const char* const selecaoItensSaida =
    "select Prod.DESCRICAO, Prod.PRDESCRICAOCOMERCIAL, Prod.PRCODIGOFORNECEDOR, It.*, Cli.NOME, Cli.ESTADO, "
    "Cli.FOCODIGO as CodigoClienteFornecedor, Op.DESC_OP_NF, Op.COD_NATUREZA, Doc.OPERACAO_DOC, Doc.SERIE_DOC, "
    "Doc.LOCAL_DOC, Doc.OPERACAOP, Doc.TOTAL_DOC, Doc.MECAIXA, Doc.OBSERVACAO_NF, Doc.DESCONTO_GERAL, "
    "Doc.ENTRADA_SAIDA, Doc.ORDEM_COMPRA, Doc.TAB_VENC, Doc.TOTAL_ICMS, Doc.TOTAL_IPI, Doc.TRANSPORTADORA, "
    "Doc.VENDEDOR_DOC, Doc.MEOBSERVACAOPAGAMENTO, Doc.MECOMPRADOR, Cli.NOME as NomeCliente, "
    "Tab.DESCRICAO as CondicaoPagamento, Op.DESC_OP_NF as DescricaoOperacao, Cli.CIDADE, "
    "Vend.FNOME as NomeVendedor, Doc.PESO_BRUTO, Doc.PESO_LIQ, Op.COD_NATUREZA as CFOP, Doc.MENFEIDNOTA, "
    "Doc.MENUMEROIMPRESSAO, Doc.MEDATASAIDA, Doc.DATA_SAIDA, Doc.FRETE, Doc.FRETE1_2, Doc.MENFEDOCUMENTO, "
    "Doc.HORA_SAIDA";
// An item belongs to its document by five columns together: number, customer, operation, series
// and branch. Dropping one would attach items to another document that merely shares the number.
const char* const origemItensSaida =
    " from ACEM14IT It join ACEM1401 Doc on Doc.DOCUMENTO = It.DOCUMENTO and Doc.COD_CLI = It.COD_CLI "
    "and Doc.OPERACAO_DOC = It.COD_OP and Doc.SERIE_DOC = It.SERIE and Doc.LOCAL_DOC = It.MELOCAL "
    "join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO "
    "left join AUGC0501 Vend on Vend.FCOD = Doc.VENDEDOR_DOC "
    "left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI "
    "left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC";

// Chave joins the number's text and the series. The coalesce is needed because concatenating a
// null series would make the whole key null. With six digits, document 123 of series "1" gives
// "0001231".
const QString selecaoEntrada =
    "select Doc.COD_CLI, Doc.DATA, Doc.DESCONTO_GERAL, Doc.DOCUMENTO, Doc.ENTRADA_SAIDA, Doc.HORA_SAIDA, "
    "Doc.LOCAL_DOC, Doc.OBSERVACAO_NF, Doc.OPERACAO_DOC, Doc.OPERACAOP, Doc.ORDEM_COMPRA, Doc.SERIE_DOC, "
    "Doc.TAB_VENC, Doc.TOTAL_DOC, Doc.TOTAL_ICMS, Doc.TOTAL_IPI, Doc.TRANSPORTADORA, Doc.VENDEDOR_DOC, "
    "Doc.MEFRETEDOCUMENTO, Fornec.FNOME as NomeFornecedor, Doc.BCI, Doc.RBCIIPI, "
    "Tab.DESCRICAO as CondicaoPagamento, Op.DESC_OP_NF as DescricaoOperacao, Op.COD_NATUREZA as CFOP, "
    "Doc.VECODIGOIMPORTADO, Op.TIPO_OP, cast(" + chaves::SQLTextoDocumento("Doc.DOCUMENTO") + " || coalesce(Doc.SERIE_DOC, '') as "
    "varchar(8)) as Chave, Doc.PESO_BRUTO, Doc.PESO_LIQ, Doc.FRETE, Doc.FRETE1_2, Doc.MEDATASAIDA, "
    "Doc.MENFEDOCUMENTO, Doc.MENFEIDNOTA, Doc.MENFEIDNOTAREFERENTE, Doc.MENFESERIE, Doc.MENFEMOTIVOCANCELAMENTO, "
    "Doc.DATA_SAIDA";
// For entries Doc.COD_CLI holds a supplier, so it is joined to AUGC0501 as Fornec, while the exit
// statements join the same column to AUGC0301 as Cli. Conditions must therefore pick the alias by
// `entrada`.
const QString origemEntrada =
    " from ACEM1401 Doc join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC "
    "left join AUGC0501 Fornec on Fornec.FCOD = Doc.COD_CLI "
    "left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC";

const char* const selecaoItensEntrada =
    "select Prod.DESCRICAO, Prod.PRDESCRICAOCOMERCIAL, Prod.PRCODIGOFORNECEDOR, Prod.PRCMV, It.*, Doc.LOCAL_DOC, "
    "Doc.OPERACAOP, Doc.TOTAL_DOC, Doc.MECAIXA, Doc.MENFEIDNOTA, Doc.DATA_SAIDA, Fornec.FNOME, Fornec.FUF, "
    "Op.TIPO_OP, Op.DESC_OP_NF, Op.COD_NATUREZA";
// The same five-column link as in origemItensSaida; both must change together if the document key
// ever does.
const char* const origemItensEntrada =
    " from ACEM14IT It join ACEM1401 Doc on Doc.DOCUMENTO = It.DOCUMENTO and Doc.COD_CLI = It.COD_CLI "
    "and Doc.OPERACAO_DOC = It.COD_OP and Doc.SERIE_DOC = It.SERIE and Doc.LOCAL_DOC = It.MELOCAL "
    "join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC "
    "left join AUGC0501 Fornec on Fornec.FCOD = Doc.COD_CLI "
    "left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC";

// Goes together with the NumSer.nsNumero column added to the select: one without the other leaves
// an unknown alias or a useless join. It must follow the item from-part, since it refers to It.
const QString ligacaoNumeroSerie =
    " left join AUGC50NS NumSer on NumSer.meDocumento = " + chaves::SQLTextoDocumento("It.DOCUMENTO") + " and NumSer.meSerie = It.SERIE "
    "and NumSer.clCodigo = It.COD_CLI and It.COD_OP = " + chaves::SQLOperacao("NumSer.ofCodigo") + " and NumSer.meLocal = It.MELOCAL";

// "Ordenar por ": the exit search sorts by the key and then the number, the entry search by the key alone.
const char* const ordensSaida[] = {"Doc.DOCUMENTO", "Doc.SERIE_DOC, Doc.DOCUMENTO", "Doc.OPERACAO_DOC, Doc.DOCUMENTO",
                                   "Cli.NOME, Doc.DOCUMENTO", "Doc.DATA, Doc.DOCUMENTO"};
// Both arrays keep the same five positions, so one `ordem` index serves either search; only the
// name column differs, Cli.NOME against Fornec.FNOME.
const char* const ordensEntrada[] = {"Doc.DOCUMENTO", "Doc.SERIE_DOC", "Doc.OPERACAO_DOC", "Fornec.FNOME", "Doc.DATA"};

// The columns of the document label and of the city label, as the captions cycle.
const QString colunasDocumento[] = {colunaDocumento, "Doc.MENFEDOCUMENTO", "Doc.MENFEIDNOTA"};
// `collate` is handed to FiltroOnde as it stands and decides whether the column gets "collate
// PT_PT".
struct ColunaCidade { const char* coluna; bool collate; };
const ColunaCidade colunasCidade[] = {
    {"Cli.CIDADE", true}, {"Vend.FNOME", true}, {"Oper.FNOME", false}, {"Doc.MECOMPRADOR", false}};

// An invalid or unset date becomes empty text, which is how an open end of the period is handed
// on.
QString Data(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); }

} // namespace

// Trimmed and upper-cased so that callers can compare with plain letters: " s " reads as "S".
// Without dmGlobal the result is empty, which a test such as != "N" takes as not "N".
QString ParametroEmpresa(const QString& campo)
{
    return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed().toUpper() : QString();
}

QString FiltroOnde(const QString& coluna, const QString& texto, int onde, bool collate)
{
    // Out-of-range modes are clamped instead of reading past the table: -1 becomes 0 and 7 becomes
    // 4.
    const ModoOnde& m = modosOnde[qBound(0, onde, int(std::size(modosOnde)) - 1)];
    QString expressao = coluna + (collate ? " collate PT_PT" : "");
    if (m.maiusculo)
        expressao = "upper(" + expressao + ")";
    // Blank text means no condition at all. Without this test the affixes would still be sent, and
    // "Começando com" would filter by a lone "%".
    if (texto.trimmed().isEmpty())
        return {};
    // The affixes surround the text before it becomes a literal, so they end up inside the quotes.
    // With `onde` 0, column Doc.SERIE_DOC and text "A", the expression is upper(Doc.SERIE_DOC
    // collate PT_PT) and the value "A%".
    return dmGlobal->AdicionaFiltro(expressao, QString(m.prefixo) + texto + m.sufixo, {}, db::FieldType::ftString,
                                    m.operador);
}

// Supplies the " where", so it has to come first and every later condition begins with " and". The
// two sides complement each other: a null or empty TIPO_OP counts as an exit, which needs its own
// test because "not in" is not true for null. The coalesce on the series keeps documents without
// one.
QString CondicaoBase(bool entrada)
{
    if (entrada)
        return " where Op.TIPO_OP in ('5', 'A', '0', 'D') and coalesce(Doc.SERIE_DOC, '') <> 'AC'";
    return " where (Op.TIPO_OP not in ('5', 'A', 'D', '0') or coalesce(Op.TIPO_OP, '') = '') "
           "and coalesce(Doc.SERIE_DOC, '') <> 'AC'";
}

QString SelecaoDocumentos(bool entrada)
{
    return QString(entrada ? selecaoEntrada : selecaoSaida) + (entrada ? origemEntrada : origemSaida) +
           CondicaoBase(entrada);
}

// Column and join for the serial number are added under the same flag, each at the end of its own
// part. MontaSQLDocumentos repeats this assembly because it needs the from-part apart for the
// count.
QString SelecaoItens(bool entrada, bool numeroSerieUnidade)
{
    QString s = entrada ? selecaoItensEntrada : selecaoItensSaida;
    if (numeroSerieUnidade)
        s += ", NumSer.nsNumero as MEITNUMEROSERIE";
    s += entrada ? origemItensEntrada : origemItensSaida;
    if (numeroSerieUnidade)
        s += ligacaoNumeroSerie;
    return s + CondicaoBase(entrada);
}

SQLDocumentos MontaSQLDocumentos(const CriterioDocumentos& c)
{
    // Dereferenced without a test, unlike in ParametroEmpresa: dmGlobal must exist before a search
    // is built.
    TdmGlobal& dm = *dmGlobal;
    const QString ns = ParametroEmpresa("UGNSPORUNIDADE");
    // The serial number table is joined only when it is going to be filtered: item list, a number
    // typed, and UGNSPORUNIDADE at S, F or O. Otherwise the number is looked for in the item
    // itself.
    const bool numeroSerieUnidade =
        c.itens && !c.numeroSerie.trimmed().isEmpty() && (ns == "S" || ns == "F" || ns == "O");
    SQLDocumentos r;
    r.tabela = c.itens ? "ACEM14IT" : "ACEM1401";
    r.alias = c.itens ? "It" : "Doc";
    QString selecao, origem;
    if (c.itens) {
        selecao = c.entrada ? selecaoItensEntrada : selecaoItensSaida;
        if (numeroSerieUnidade)
            selecao += ", NumSer.nsNumero as MEITNUMEROSERIE";
        origem = c.entrada ? origemItensEntrada : origemItensSaida;
        if (numeroSerieUnidade)
            origem += ligacaoNumeroSerie;
    } else {
        selecao = c.entrada ? selecaoEntrada : selecaoSaida;
        origem = c.entrada ? origemEntrada : origemSaida;
    }
    // `w` collects all the conditions and is used by both statements, so anything that limits the
    // list must be appended here and not to r.sql, or the count would differ.
    QString w = CondicaoBase(c.entrada) + dm.SQLFiltroFilial("ACEM1401", "Doc");
    const int onde = c.onde;
    if (c.entrada) {
        if (c.ocultarCancelados)
            w += " and coalesce(Doc.OPERACAOP, '') <> 'CA'";
        // Entries compare the branch with a fixed "I", whatever "Onde" says.
        w += dm.AdicionaFiltro("Doc.LOCAL_DOC", c.filial, {}, db::FieldType::ftString, "I");
    } else {
        // branch or till, compared plain by the chosen operator
        w += dm.AdicionaFiltro(c.caixa ? "Doc.MECAIXA" : "Doc.LOCAL_DOC", c.filial, {}, db::FieldType::ftString,
                               modosOnde[qBound(0, onde, 4)].operador);
    }
    // Entries know only the first two labels, so index 2 falls back to 1, Doc.MENFEDOCUMENTO.
    // Index 0 is an expression over an integer column and goes without the collation; the other
    // columns are text and take it.
    const int rotulo = qBound(0, c.rotuloDocumento, c.entrada ? 1 : 2);
    w += FiltroOnde(colunasDocumento[rotulo], c.documento, onde, rotulo != 0);
    w += FiltroOnde(c.modelo ? "Doc.MEMODELO" : "Doc.SERIE_DOC", c.serie, onde);
    if (!c.entrada)
        w += FiltroOnde("Doc.COD_PEDIDO", c.pedido, onde);
    // Uses the aliases Prod and It, which exist only in the item from-parts, so it may be called
    // only when c.itens is set. The supplier's code wins over the length rule: a 13-digit code on
    // an entry is searched as contained, but by "Onde" when codigoFornecedor is on.
    const auto filtroProduto = [&] {
        if (c.codigoFornecedor)
            return FiltroOnde("Prod.PRCODIGOFORNECEDOR", c.produto, onde);
        // a long code (a bar code, a supplier's code) is searched as contained, whatever "Onde" says
        if (c.entrada && c.produto.trimmed().size() >= 10)
            return dm.AdicionaFiltro("upper(It.CODIGOPRODUTO)", c.produto.toUpper(), {}, db::FieldType::ftString, "C");
        return FiltroOnde("It.CODIGOPRODUTO", c.produto, onde);
    };
    if (c.itens && !c.entrada) {
        w += filtroProduto();
        if (!c.campoProduto.isEmpty())
            w += dm.AdicionaFiltro("Prod." + c.campoProduto, c.valorCampoProduto, {}, c.tipoCampoProduto, "=");
    }
    // The operation is joined in all four from-parts, so this needs no case; the partner's name
    // below does, since each direction has its own alias.
    w += FiltroOnde("Op.DESC_OP_NF", c.operacao, onde);
    w += FiltroOnde(c.entrada ? "Fornec.FNOME" : "Cli.NOME", c.parceiro, onde);
    if (!c.entrada)
        w += FiltroOnde("Op.COD_NATUREZA", c.cfop, onde);
    w += dm.AdicionaFiltro("Doc.DATA", Data(c.inicio), Data(c.fim), db::FieldType::ftDate, "F");
    if (!c.entrada && !c.cidade.trimmed().isEmpty()) {
        const ColunaCidade& cc = colunasCidade[qBound(0, c.rotuloCidade, 3)];
        w += FiltroOnde(cc.coluna, c.cidade, onde, cc.collate);
    }
    if (c.itens && c.entrada) {
        // Keeps items whose product has a positive balance at that location: 10 in and null out
        // gives 10 and stays, 10 in and 10 out gives 0 and goes. An exists is used so that several
        // matching stock rows don't repeat the item. The value is made a literal by StrToSQL.
        if (!c.localEstoque.trimmed().isEmpty())
            w += " and exists (select 1 from ACEC11PO Po where Po.PRCODIGO = It.CODIGOPRODUTO and Po.LECODIGO = " +
                 StrToSQL(c.localEstoque.trimmed()) + " and coalesce(Po.POENTRADA, 0) - coalesce(Po.POSAIDA, 0) > 0)";
        w += filtroProduto();
    }
    if (c.itens && !c.numeroSerie.trimmed().isEmpty()) {
        // By unit, the number is searched as contained in the joined table, upper-cased and
        // regardless of "Onde".
        if (numeroSerieUnidade)
            w += dm.AdicionaFiltro("NumSer.nsNumero", c.numeroSerie.toUpper(), {}, db::FieldType::ftString, "C");
        else if (c.entrada)
            w += dm.AdicionaFiltro("It.MEITNUMEROSERIE",
                                   QString(modosOnde[qBound(0, onde, 4)].prefixo) + c.numeroSerie +
                                       modosOnde[qBound(0, onde, 4)].sufixo,
                                   {}, db::FieldType::ftString, "I");
        else
            w += dm.AdicionaFiltro("It.MEITNUMEROSERIE", c.numeroSerie, {}, db::FieldType::ftString,
                                   modosOnde[qBound(0, onde, 4)].operador);
    }
    // Added on top of the typed branch, not in its place: the typed filter can narrow the list
    // within the current branch but never reach another one.
    if (ParametroEmpresa("UGFILTRAFILIAL") == "T")
        w += " and Doc.LOCAL_DOC = " + StrToSQL(dm.FilialAtual());
    if (!c.entrada && c.ocultarCancelados)
        w += " and coalesce(Doc.OPERACAOP, '') <> 'CA'";
    if (TdmFiscal* f = dmFiscal()) {
        // Only a carrier for text: the fiscal module writes its condition into it and it is never
        // opened. An empty SQL adds nothing; otherwise the text must itself begin with "and", as
        // only a space is put before it.
        db::Query serieF;
        f->VerificaVisualizacaoSerieF(serieF, "Doc.SERIE_DOC");
        if (!serieF.SQL.isEmpty())
            w += " " + serieF.SQLText();
    } else if (!UsuarioMestre()) {
        w += " and coalesce(Doc.SERIE_DOC, '') <> 'F'";
    }
    if (!c.entrada)
        if (TdmVendas* v = dmVendas()) {
            // Both restrictions go into `w`, so the count covers the same sellers' documents as
            // the list.
            w += v->RestricaoVendedor("Doc.VENDEDOR_DOC");
            w += v->RestricaoVendedorOuRepresentada("Doc.VENDEDOR_DOC", "Doc.VENDEDOR_DOC");
        }
    const int ordem = qBound(0, c.ordem, 4);
    QString ordemSql = c.entrada ? ordensEntrada[ordem] : ordensSaida[ordem];
    // Items tie on every document column, so their sequence is the last key. An entry item list
    // with `ordem` 3 sorts by "Fornec.FNOME, It.SEQUENCIA".
    if (c.itens)
        ordemSql += ", It.SEQUENCIA";
    r.sql = selecao + origem + w + " order by " + ordemSql;
    // No order by here, as the result is a single row. The left joins stay because the conditions
    // may refer to their aliases.
    r.contagem = "select count(*) as TotReg" + origem + w;
    return r;
}

// `tabela` and `alias` must name a table of the statement's from-part, as SQLDocumentos returns
// them. The user-defined fields are added after the text is set and before Open, and the masks
// come after Open, when the query's fields are there.
void AbreLista(db::Query& q, const QString& sql, const QString& tabela, const QString& alias)
{
    q.Close();
    q.SetSQLText(sql);
    const QString criador = ParametroEmpresa("UGCREATORPESQUISA");
    if (criador == "S" || criador == "D")
        dmGlobal->AdicionaFieldDraveCreatorAlias(q, tabela, alias);
    q.Open();
    dmGlobal->SetaMascaraField(q);
}

// "123" becomes "000123" and "1234567" keeps its seven digits, since the width is only a minimum.
// Text that isn't a number, a negative one or blank comes back just trimmed, so a typed text is
// not lost.
QString NumeroDocumento(const QString& valor)
{
    bool ok = false;
    const qint64 n = valor.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? QString("%1").arg(n, 6, 10, QChar('0')) : valor.trimmed();
}

} // namespace pesqdoc

// ---------------------------------------------------------------- what both windows do alike
#include "platform/ui/DBGrid.h"
#include "search/uGradeLayout.h"
#include "shared/uXls.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace pesqdoc {

// A caption not in the list gives index -1 and so moves to the first; the last wraps round, as (2
// + 1) % 3 is 0. `legendas` must not be empty, because its size is the divisor.
void CiclaRotulo(QAbstractButton* rotulo, const QStringList& legendas)
{
    const int i = legendas.indexOf(rotulo->text());
    rotulo->setText(legendas.value((i + 1) % legendas.size()));
}

// Tries the names grupo + "0" to "4" and skips those the window lacks. Since 0 also means none
// checked, the first option acts as the default.
int MarcadoGrupo(const QWidget& janela, const QString& grupo)
{
    for (int i = 0; i < 5; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return 0;
}

void MascaraDinheiro(db::DataSet& ds)
{
    static const char* const colunas[] = {"TOTAL_DOC", "TOTAL_ICMS", "TOTAL_IPI", "VALOR_UNITARIOPRODUTO",
                                          "VALOR_TOTAL_UNIT", "DESCONTO_GERAL"};
    // Both lists share this function, so a column the dataset lacks is simply passed over.
    for (const char* nome : colunas)
        if (db::Field* f = ds.FindField(nome))
            f->DisplayFormat = "###,###,##0.00";
    // document numbers are shown with their six digits
    if (db::Field* f = ds.FindField("DOCUMENTO"); f && f->DataType == db::FieldType::ftInteger)
        f->DisplayFormat = "000000";
}

// A field absent from the statement reads as empty text, which lets the same caller work on lists
// with different columns.
QString TextoCampo(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = ds.FindField(campo);
    return f ? f->AsString() : QString();
}

void ExportaGrade(ui::DBGrid* documentos, ui::DBGrid* itens, bool excel)
{
    ui::DBGrid* grade = dynamic_cast<ui::DBGrid*>(QApplication::focusWidget());
    if (!grade || (grade != documentos && grade != itens))
        return;
    TdmGlobal::DialogoSalvar& d = dmGlobal->s_SalvarArquivo;
    d.Filter = excel ? "Excel (*.xls)|*.xls" : "Texto (*.txt)|*.txt";
    // The save dialog is shared through dmGlobal, so the filter is cleared on every way out,
    // including cancelling and exceptions.
    struct LimpaFiltro {
        TdmGlobal::DialogoSalvar& d;
        ~LimpaFiltro() { d.Filter.clear(); }
    } limpa{d};
    if (!d.Execute() || d.FileName.trimmed().isEmpty())
        return;
    db::DataSet* ds = grade->DataSet();
    if (excel) {
        QString arquivo = d.FileName;
        // The dialog offers .xls but the file is written as .xlsx: "vendas.xls" loses four
        // characters and becomes "vendas.xlsx", "vendas" gets the ending, and "vendas.xlsx" stays.
        if (arquivo.endsWith(".xls", Qt::CaseInsensitive))
            arquivo.chop(4);
        if (!arquivo.endsWith(".xlsx", Qt::CaseInsensitive))
            arquivo += ".xlsx";
        GridToExcelFile(grade, arquivo);
        return;
    }
    if (!ds || !ds->Active())
        return;
    ds->DisableControls();
    // Declared right after DisableControls so that the controls are enabled again even if the
    // export throws.
    struct Religa {
        db::DataSet* ds;
        ~Religa() { ds->EnableControls(); }
    } religa{ds};
    dmGlobal->GeraTexto(*ds, d.FileName + ".txt", 2, 8, true);
}

void AlternaPeriodo(QLineEdit* inicio, QLineEdit* fim, QDateEdit* calendarioInicio, QDateEdit* calendarioFim)
{
    // The state is read once from the initial picker, before anything changes, and drives all four
    // controls, so the pairs can't get out of step. isHidden tells the control's own state, even
    // while its window isn't visible.
    const bool calendario = calendarioInicio->isHidden();
    calendarioInicio->setVisible(calendario);
    calendarioFim->setVisible(calendario);
    inicio->setVisible(!calendario);
    fim->setVisible(!calendario);
}

QString DataPeriodo(const QLineEdit* texto, const QDateEdit* calendario)
{
    if (!calendario->isHidden())
        return calendario->date().toString("dd/MM/yyyy");
    // The typed text is parsed and written again, so callers get either a full "dd/MM/yyyy" or an
    // empty text, never a half-typed date.
    const QDate d = TextoParaData(texto->text());
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}

void SalvaConfiguracaoPesquisa(ui::Form& janela, ui::DBGrid* documentos, ui::DBGrid* itens)
{
    // Saving needs dmGlobal, so a window closing without it just leaves the layouts unsaved.
    if (!dmGlobal)
        return;
    for (ui::DBGrid* g : {documentos, itens})
        if (!g->isHidden())
            SalvarConfiguracaoDBGrid(*g, false);
    // With bModoDraveControlAtivo on, the window's layout is saved even when UGRECUPERAPESQ is
    // "N".
    if (ParametroEmpresa("UGRECUPERAPESQ") != "N" || bModoDraveControlAtivo)
        dmGlobal->SalvarConfiguracaoJanela(&janela, bModoDraveControlAtivo);
}

} // namespace pesqdoc
