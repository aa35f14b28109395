/*
 * Searches the movements of serial numbers, shows the components of the composite on the current
 * row, and lets the user reserve, release, free or move a unit. The window's boxes become a
 * CriteriosNS; one table of conditions then yields both the statement's text and its parameters,
 * so the two passes must see the same criteria. Each scroll of the upper query reloads the lower
 * one. Actions read the current or selected rows, write to AUGC50NS and run the search again.
 * Status texts and colours are shared with the serial number picker, which is why they depend on a
 * GradeNS.
 */
#include "catalogue/uNumeroSerieMvto.h"
#include "ui_uNumeroSerieMvto.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QRadioButton>

TfmNumeroSerieMvto* fmNumeroSerieMvto = nullptr;

namespace {

const bool nmRegistrada = [] {
    RegistrarJanelaModulo("TfmNumeroSerieMvto", fmNumeroSerieMvto);
    return true;
}();

// REGISTRO is missing here because it is calculated after opening. Columns the grid does not show,
// such as VECODIGO, OPCODIGO and CMCODIGO, are needed by AbrirMovimento and AlterarLocal2Click.
const char* const nmSelecao =
    "select ns.NSCODIGO, ns.NSNUMERO, pr.PRCODIGOFORNECEDOR, ns.PRCODIGO, pr.DESCRICAO as DESCPRODUTO,\n"
    "  pn.PNDESCRICAO as DESCTIPO, fa.FNOME as FABRICANTE, en.ENDESCRICAO as MODELO, ns.LECODIGO,\n"
    "  le.DESCRICAO as DESCLOCAL, ns.NSSTATUS, ns.NSUSUARIO, ac.ACNUMEROCONTRATO, cl.NOME as CLIENTECONTRATO,\n"
    "  ns.MEDOCUMENTO, me.DATA as DTEMISSAO, ns.VECODIGO, ns.OCCODIGO, ns.OPCODIGO, ns.CMCODIGO, ns.AOCODIGO,\n"
    "  ns.ACCODIGO, ns.CMNUMEROSERIE, ns.CLCODIGO, ns.OFCODIGO, ns.MELOCAL, ns.MESERIE, ns.VESTATUS, ve.AUX2\n"
    "from AUGC50NS ns\n";
// "Último Mvto.": the latest row of each product and number, grouped once (a correlated maximum per row reads
// the whole table again for every row).
const char* const nmUltimoMovimento =
    "join (select u.PRCODIGO, u.NSNUMERO, max(u.NSCODIGO) as ULTIMO from AUGC50NS u group by u.PRCODIGO, u.NSNUMERO) ult\n"
    "  on ult.ULTIMO = ns.NSCODIGO\n";
// The document's number and operation are numbers in ACEM1401 and six- or five-digit texts here: compared as
// numbers ("000010" is document 10), so the header's key reaches its index; a text that is no number matches none.
const char* const nmJuncoes =
    "left join ACEC1101 pr on pr.CODIGO = ns.PRCODIGO\n"
    "left join ACEC17PN pn on pn.PNCODIGO = pr.PNCODIGO\n"
    "left join AUGC0501 fa on fa.FCOD = pr.FOFABRICANTE\n"
    "left join AUGC23EN en on en.ENCODIGO = pr.ENCODIGO\n"
    "left join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
    "left join AATC05AC ac on ac.ACCODIGO = ns.ACCODIGO\n"
    "left join AUGC0301 cl on cl.CODIGO_CLIENTE = ac.CLCODIGO\n"
    "left join ACEM1401 me on me.DOCUMENTO = case when trim(ns.MEDOCUMENTO) similar to '[0-9]{1,9}'\n"
    "    then cast(trim(ns.MEDOCUMENTO) as integer) end\n"
    "  and me.SERIE_DOC = ns.MESERIE and me.LOCAL_DOC = ns.MELOCAL and me.COD_CLI = ns.CLCODIGO\n"
    "  and me.OPERACAO_DOC = case when trim(ns.OFCODIGO) similar to '[0-9]{1,9}' then cast(trim(ns.OFCODIGO) as integer) end\n"
    "left join AVEC8501 ve on ve.NUMERO_PEDIDO = ns.VECODIGO\n"
    "where 1 = 1\n";
// Keeps the rows of one unit together, in ascending key order.
const char* const nmOrdem = "order by ns.PRCODIGO, ns.NSNUMERO, ns.NSCODIGO";
// The latest row of each unit of the composite, grouped once over the composite's rows.
const char* const nmItens =
    "select ns.NSCODIGO, ns.NSNUMERO, ns.PRCODIGO, pr.DESCRICAO as DESCPRODUTO, ns.LECODIGO,\n"
    "  le.DESCRICAO as DESCLOCAL, ns.NSSTATUS, ns.VECODIGO, ns.OCCODIGO, ns.OPCODIGO, ns.CMCODIGO, ns.CMNUMEROSERIE,\n"
    "  ns.ACCODIGO, ns.AOCODIGO, ve.AUX2\n"
    "from AUGC50NS ns\n"
    "join (select x.PRCODIGO, x.NSNUMERO, max(x.NSCODIGO) as ULTIMO from AUGC50NS x\n"
    "  where x.CMCODIGO = :PRODUTO and x.CMNUMEROSERIE = :NUMERO group by x.PRCODIGO, x.NSNUMERO) ult\n"
    "  on ult.ULTIMO = ns.NSCODIGO\n"
    "left join ACEC1101 pr on pr.CODIGO = ns.PRCODIGO\n"
    "left join ACEC1401 le on le.CODIGO = ns.LECODIGO\n"
    "left join AVEC8501 ve on ve.NUMERO_PEDIDO = ns.VECODIGO\n"
    "where exists (select 1 from AGPC03CM cm where cm.PRCODIGO = ns.CMCODIGO and cm.PRNUMEROSERIE = ns.CMNUMEROSERIE\n"
    "    and cm.CMCODIGO = ns.PRCODIGO)\n"
    "order by ns.NSNUMERO, ns.NSCODIGO";

// A unit of a contract: its number among the AUGC50NS rows that carry a contract.
const char* const nmContratos = "select x.NSNUMERO from AUGC50NS x join AATC05AC c on c.ACCODIGO = x.ACCODIGO";

// One condition of the search: when it applies, its text (values as parameters) and what it binds.
struct nmCondicao {
    // Asked twice per search, once for the text and once for the binding, so it must depend on the
    // criteria alone; a different answer would leave a parameter unbound or bind one that is not
    // there.
    bool (*aplica)(const CriteriosNS&);
    QString (*texto)(const CriteriosNS&);
    void (*liga)(db::Query&, const CriteriosNS&);
};
// A box holding only spaces counts as empty and adds no condition.
bool Tem(const QString& s) { return !s.trimmed().isEmpty(); }

// The index is the number in the radio button's name, rbMovimento0 to rbMovimento7. Entry 6 takes
// what entries 1 to 5 leave out: rows with no order, service, contract or composite. Nulls are
// turned into '' or 0 first, as a comparison with null would drop the row.
const char* const nmMovimentos[] = {
    "",
    "and coalesce(ns.VECODIGO, '') <> '' and ve.AUX2 = 0",
    "and coalesce(ns.VECODIGO, '') <> '' and ve.AUX2 = 1",
    "and coalesce(ns.AOCODIGO, 0) > 0",
    "and coalesce(ns.ACCODIGO, 0) > 0",
    "and coalesce(ns.CMCODIGO, '') <> ''",
    "and coalesce(ns.VECODIGO, '') = '' and coalesce(ns.AOCODIGO, 0) = 0 and coalesce(ns.ACCODIGO, 0) = 0 "
    "and coalesce(ns.CMCODIGO, '') = ''",
    "",   // "Último Mvto.": a join of the statement, not a condition
};
// Indexed by the position in cbStatus, so the order must follow the items added in the
// constructor: position 2, "Indisponíveis", gives "I".
const char* const nmStatus[] = {"", "D", "I", "R"};

const std::vector<nmCondicao>& nmCondicoes()
{
    // Built at the first call rather than at start-up, so it is ready whenever the registered
    // statement list asks for it. The order of the entries is the order of the conditions in the
    // statement.
    static const std::vector<nmCondicao> c = {
        {[](const CriteriosNS& k) { return Tem(k.produto); }, [](const CriteriosNS&) { return QString("and ns.PRCODIGO = :PRODUTO"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("PRODUTO").SetAsString(k.produto.trimmed()); }},
        {[](const CriteriosNS& k) { return Tem(k.local); }, [](const CriteriosNS&) { return QString("and ns.LECODIGO = :LOCAL"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("LOCAL").SetAsString(k.local.trimmed()); }},
        {[](const CriteriosNS& k) { return Tem(k.numero); }, [](const CriteriosNS&) { return QString("and ns.NSNUMERO = :NUMERO"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("NUMERO").SetAsString(k.numero.trimmed()); }},
        {[](const CriteriosNS& k) { return k.movimento > 0 && k.movimento < 7; },
         [](const CriteriosNS& k) { return QString::fromLatin1(nmMovimentos[k.movimento]); }, [](db::Query&, const CriteriosNS&) {}},
        {[](const CriteriosNS& k) { return Tem(k.textoTecnico); },
         [](const CriteriosNS&) {
             // Only the first 999 characters of the text are searched, and Firebird's "containing"
             // ignores case. The text is bound as typed, unlike the product, place and number,
             // which are trimmed.
             return QString("and exists (select 1 from AUGC70OB ob where ob.OBCODIGO = ns.PRCODIGO and ob.OBID = 'P' "
                            "and ob.OBSEQUENCIA = 2 and substring(ob.OBTEXTO from 1 for 999) containing :TEXTOTECNICO)");
         },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("TEXTOTECNICO").SetAsString(k.textoTecnico); }},
        {[](const CriteriosNS& k) { return k.locacao == 1; },
         [](const CriteriosNS&) { return "and ns.NSNUMERO not in (" + QString(nmContratos) + ")"; }, [](db::Query&, const CriteriosNS&) {}},
        {[](const CriteriosNS& k) { return k.locacao == 2; },
         [](const CriteriosNS&) { return "and ns.NSNUMERO not in (" + QString(nmContratos) + " where c.ACDATABASE >= :LOCACAO)"; },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("LOCACAO").SetAsDateTime(QDateTime(k.data, QTime(0, 0))); }},
        {[](const CriteriosNS& k) { return k.locacao == 3; },
         [](const CriteriosNS&) { return "and ns.NSNUMERO in (" + QString(nmContratos) + ")"; }, [](db::Query&, const CriteriosNS&) {}},
        {[](const CriteriosNS& k) { return k.locacao == 4; },
         [](const CriteriosNS&) {
             // The cast drops any time of day, so the contract's date has to be exactly the day
             // given. Option 2 compares without a cast against midnight: for 10 March it leaves
             // out numbers with a contract dated 10 March or later and keeps those whose contracts
             // are all older.
             return "and ns.NSNUMERO in (" + QString(nmContratos) + " where cast(c.ACDATABASE as date) = :LOCACAO)";
         },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("LOCACAO").SetAsDate(k.data); }},
        {[](const CriteriosNS& k) { return k.vigenciaIni.isValid() && k.vigenciaFim.isValid(); },
         [](const CriteriosNS& k) {
             // The column name cannot be a parameter, so it is put into the text, chosen from two
             // fixed names.
             const QString coluna = k.vigenciaFinal ? "ACDATAVALIDADE" : "ACDATAIMPLANTACAO";
             // "between" includes both ends, so 1 to 31 January takes both days. With one of the
             // two dates missing the condition does not apply at all.
             return "and ns.NSNUMERO in (" + QString(nmContratos) + " where cast(c." + coluna +
                    " as date) between :VIGENCIAINI and :VIGENCIAFIM)";
         },
         [](db::Query& q, const CriteriosNS& k) {
             q.ParamByName("VIGENCIAINI").SetAsDate(k.vigenciaIni);
             q.ParamByName("VIGENCIAFIM").SetAsDate(k.vigenciaFim);
         }},
        {[](const CriteriosNS& k) { return k.tipo > 0; }, [](const CriteriosNS&) { return QString("and pr.PNCODIGO = :TIPO"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("TIPO").SetAsInteger(k.tipo); }},
        {[](const CriteriosNS& k) { return Tem(k.fabricante); }, [](const CriteriosNS&) { return QString("and pr.FOFABRICANTE = :FABRICANTE"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("FABRICANTE").SetAsString(k.fabricante); }},
        {[](const CriteriosNS& k) { return k.modelo > 0; }, [](const CriteriosNS&) { return QString("and pr.ENCODIGO = :MODELO"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("MODELO").SetAsInteger(k.modelo); }},
        {[](const CriteriosNS& k) { return k.status > 0 && k.status < 4; }, [](const CriteriosNS&) { return QString("and ns.NSSTATUS = :STATUS"); },
         [](db::Query& q, const CriteriosNS& k) { q.ParamByName("STATUS").SetAsString(nmStatus[k.status]); }},
    };
    return c;
}

// Fills the criteria so that one statement holds as many conditions as fit together. The options
// of locacao exclude each other, so the fourth stands for them; movimento 7 brings in the join of
// the latest rows. The "X" values do not reach the text, since values travel as parameters.
const RegistroInstrucoes nmInstrucoes{"TfmNumeroSerieMvto", [] {
    CriteriosNS todos;
    todos.produto = todos.local = todos.numero = todos.textoTecnico = todos.fabricante = "X";
    todos.tipo = todos.modelo = 1;
    todos.status = 1;
    todos.locacao = 4;
    todos.vigenciaIni = todos.vigenciaFim = QDate(2025, 1, 1);
    todos.movimento = 7;
    const QString sql = SQLPesquisaNS(todos);
    return QStringList{sql, nmItens};
}};

// The statuses, their texts and colours; "R" is painted and named on the movements and in the picker only.
struct nmStatusNS {
    const char* status;
    const char* texto;
    Qt::GlobalColor fundo, letra;
    bool soMovimentosESelecao;
};
// A status that is missing here is painted black on white. The flag on "R" hides it from the
// components' grid, where nmStatusDe then finds no entry.
const nmStatusNS nmStatusTabela[] = {
    {"D", "Disponível", Qt::white, Qt::black, false},
    {"I", "Indisponível", Qt::red, Qt::white, false},
    {"R", "Reservado", Qt::yellow, Qt::black, true},
};

// The match is exact, and the answer is null for an unknown status as well as for "R" among the
// components, so callers must handle null.
const nmStatusNS* nmStatusDe(const QString& s, GradeNS grade)
{
    for (const nmStatusNS& e : nmStatusTabela)
        if (s == QLatin1String(e.status) && !(e.soMovimentosESelecao && grade == GradeNS::Componentes))
            return &e;
    return nullptr;
}

void nmCores(const db::DataSet& ds, ui::DBGrid& g, int linha, GradeNS grade, ui::CellStyle& s)
{
    // The status comes from the dataset's current row but the selection from the painted row's
    // bookmark, so the two agree only while the dataset stands on that row.
    CoresStatusNS(ds.FieldByName("NSSTATUS").AsString(), grade, g.IsSelected(ds.BookmarkAt(linha)), s);
}

struct nmColuna {
    const char* campo;
    const char* titulo;
};
// The order here is the order of the grid's columns. REGISTRO is no column of the statement:
// nmRegistroCalculado adds it to the query.
const nmColuna nmColunas[] = {
    {"NSCODIGO", "Seq."}, {"NSNUMERO", "Nro. Série"}, {"PRCODIGOFORNECEDOR", "Cod. Fornecedor"},
    {"PRCODIGO", "Cod. Produto"}, {"DESCPRODUTO", "Descrição Produto"}, {"DESCTIPO", "Tipo"},
    {"FABRICANTE", "Fabricante"}, {"MODELO", "Modelo"}, {"LECODIGO", "Cod. Local"}, {"DESCLOCAL", "Local"},
    {"NSSTATUS", "Status"}, {"REGISTRO", "Registro"}, {"NSUSUARIO", "Usuário Reserva"},
    {"ACNUMEROCONTRATO", "Nº Contrato"}, {"CLIENTECONTRATO", "Cliente Contrato"}, {"MEDOCUMENTO", "Documento"},
    {"DTEMISSAO", "Data Emissão"},
};
const nmColuna nmColunasItens[] = {
    {"NSCODIGO", "Seq."}, {"NSNUMERO", "Nro. Série"}, {"PRCODIGO", "Cod. Produto"}, {"DESCPRODUTO", "Descrição Produto"},
    {"LECODIGO", "Cod. Local"}, {"DESCLOCAL", "Local"}, {"NSSTATUS", "Status"}, {"REGISTRO", "Registro"},
};

QString Tx(const db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsString(); }
int In(const db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsInteger(); }

// The lower grid's "Registro": the first rule that applies. AUX2 0 is a proposal and 1 an order here.
struct nmRegra {
    bool (*aplica)(const db::DataSet&);
    QString (*texto)(const db::DataSet&);
};
// The order decides. VECODIGO 000123 with AUX2 1, no production order and purchase order 45 gives
// "Pedido: 000123", because the second rule comes before the third. The same VECODIGO with
// production order 55 and no purchase order fails the first three rules and gives "Ordem Produção:
// 55".
const nmRegra nmRegras[] = {
    {[](const db::DataSet& d) { return Tem(Tx(d, "VECODIGO")) && Tx(d, "AUX2") == "0" && In(d, "OPCODIGO") == 0; },
     [](const db::DataSet& d) { return "Proposta: " + Tx(d, "VECODIGO"); }},
    {[](const db::DataSet& d) { return Tem(Tx(d, "VECODIGO")) && Tx(d, "AUX2") == "1" && In(d, "OPCODIGO") == 0; },
     [](const db::DataSet& d) { return "Pedido: " + Tx(d, "VECODIGO"); }},
    {[](const db::DataSet& d) { return In(d, "OCCODIGO") > 0; }, [](const db::DataSet& d) { return "Ordem Compra: " + Tx(d, "OCCODIGO"); }},
    {[](const db::DataSet& d) { return Tem(Tx(d, "OPCODIGO")); }, [](const db::DataSet& d) { return "Ordem Produção: " + Tx(d, "OPCODIGO"); }},
    {[](const db::DataSet& d) { return Tem(Tx(d, "CMCODIGO")); },
     [](const db::DataSet& d) { return "Composto: " + Tx(d, "CMCODIGO") + " / NS: " + Tx(d, "CMNUMEROSERIE"); }},
    {[](const db::DataSet& d) { return In(d, "ACCODIGO") > 0; }, [](const db::DataSet& d) { return "Contrato: " + Tx(d, "ACCODIGO"); }},
    {[](const db::DataSet& d) { return In(d, "AOCODIGO") > 0; }, [](const db::DataSet& d) { return "Ordem Serviço: " + Tx(d, "AOCODIGO"); }},
};

// Empty when no place has LEORIGEM 'C', so a caller must test for that before comparing.
QString nmLocalComposicao() { return dmGlobal->CarregaDado("CODIGO", "ACEC1401", "where LEORIGEM = 'C'").trimmed(); }
QString nmLocalOrigem() { return dmGlobal->CarregaDado("CODIGO", "ACEC1401", "where LEORIGEM = 'S'").trimmed(); }

QString nmCondicaoUnidade(const db::DataSet& ds)
{
    // Product and number together name a unit, so an update with this condition changes all its
    // rows, past movements included, and not just the one selected. The values go into the text
    // itself and are therefore quoted.
    return "where PRCODIGO = " + StrToSQL(Tx(ds, "PRCODIGO")) + " and NSNUMERO = " + StrToSQL(Tx(ds, "NSNUMERO"));
}

void nmAvisoContrato(const db::DataSet& ds)
{
    // The callers go on without testing a result, so it is the second argument, true, that has to
    // end the operation when the unit is in a contract.
    if (In(ds, "ACCODIGO") > 0)
        MostraAviso("Aviso: operação abortada.\rEquipamento se encontra no Contrato \"" + Tx(ds, "ACCODIGO") + "\".", true);
}

void nmAvisoComposicao(const QString& local)
{
    const QString composicao = nmLocalComposicao();
    // Without the test for an empty place, a unit with a blank place would count as part of a
    // composition wherever no such place is registered.
    if (!composicao.isEmpty() && local.trimmed() == composicao)
        MostraAviso("Aviso: operação abortada.\rTroca de Local não permitida!\rO produto está inserido em uma Composição.", true);
}

void nmRegistroCalculado(db::Query& q, bool itens)
{
    // Called before each load, but the field is added only the first time; it must exist before
    // the query opens, because fields cannot be added to an open dataset.
    if (!q.FindField("REGISTRO"))
        q.AddField("REGISTRO", db::FieldType::ftString, 60, db::FieldKind::fkCalculated);
    // Components get the first matching rule's text. Movements show their own VESTATUS, trimmed,
    // or "Movimento" when it is blank; AbrirMovimento compares with that very word.
    q.OnCalcFields = [itens](db::DataSet& ds) {
        ds.FieldByName("REGISTRO").SetAsString(itens ? RegistroItemNS(ds)
                                                     : (Tem(Tx(ds, "VESTATUS")) ? Tx(ds, "VESTATUS").trimmed() : QString("Movimento")));
    };
}

} // namespace

QString TextoStatusNS(const QString& status, GradeNS grade)
{
    // The table's texts are UTF-8 and hold accents, hence fromUtf8. A status with no entry gives
    // an empty text outside the picker, so "R" shows nothing among the components.
    if (const nmStatusNS* e = nmStatusDe(status, grade))
        return QString::fromUtf8(e->texto);
    // the picker names every other status available
    return grade == GradeNS::Selecao ? QStringLiteral("Disponível") : QString();
}

void CoresStatusNS(const QString& status, GradeNS grade, bool selecionada, ui::CellStyle& estilo)
{
    // Selection is tested first, as the status colours would otherwise hide which rows are
    // selected.
    if (selecionada) {
        estilo.Background = QApplication::palette().color(QPalette::Highlight);
        estilo.Foreground = QApplication::palette().color(QPalette::HighlightedText);
        return;
    }
    const nmStatusNS* e = nmStatusDe(status, grade);
    estilo.Background = e ? QColor(e->fundo) : QColor(Qt::white);
    estilo.Foreground = e ? QColor(e->letra) : QColor(Qt::black);
}

QString RegistroItemNS(const db::DataSet& ds)
{
    for (const nmRegra& r : nmRegras)
        if (r.aplica(ds))
            return r.texto(ds);
    // AbrirMovimento looks for this exact word to open the product of a row without links, so
    // changing it here alone would stop the double click from opening anything.
    return "Movimento";
}

QString SQLPesquisaNS(const CriteriosNS& c)
{
    // The join of the latest rows has to stand before nmJuncoes, which ends with "where 1 = 1";
    // that ending lets each condition start with "and", even the first. With movimento 7 the
    // conditions test only a unit's latest row: one that was "D" and is now "I" is not found under
    // "D".
    QString sql = QString(nmSelecao) + (c.movimento == 7 ? nmUltimoMovimento : "") + nmJuncoes;
    for (const nmCondicao& k : nmCondicoes())
        if (k.aplica(c))
            sql += k.texto(c) + "\n";
    return sql + nmOrdem;
}

void LigaPesquisaNS(db::Query& q, const CriteriosNS& c)
{
    // Must be given the criteria the statement was built from, after the text is set, as the
    // parameters come from that text.
    for (const nmCondicao& k : nmCondicoes())
        if (k.aplica(c))
            k.liga(q, c);
}

int CarregaPesquisaNS(db::Query& q, const CriteriosNS& c)
{
    TraceScope t("[TfmNumeroSerieMvto.CarregaPesquisa]");
    // Options 2 and 4 compare with a date, so without one the search ends with -1 before the query
    // is touched.
    if ((c.locacao == 2 || c.locacao == 4) && !c.data.isValid()) {
        MostraAviso("Informe a data da locação.");
        return -1;
    }
    // Built outside the try block so that the handler can log the statement that failed.
    const QString sql = SQLPesquisaNS(c);
    try {
        // Closed before its text changes; the parameters are bound between setting the text and
        // opening.
        q.Close();
        q.SetSQLText(sql);
        LigaPesquisaNS(q, c);
        q.Open();
        // All rows are fetched, so the count returned is that of the whole result.
        q.FetchAll();
    } catch (const db::EAbort&) {
        // An abort goes on to the caller unlogged; only other failures get the log entry and the
        // message.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNumeroSerieMvto.CarregaPesquisa", e, sql);
        MostraErro("Erro: ao carregar pesquisa!");
    }
    return q.RecordCount();
}

// Sets up both grids and connects the boxes, menu and events; the search itself waits for the
// button. The lists of types, makers and models are attached later, in FormShow.
TfmNumeroSerieMvto::TfmNumeroSerieMvto(QWidget* parent)
    : ui::Form("fmNumeroSerieMvto", parent), ui_(std::make_unique<Ui::TfmNumeroSerieMvto>()),
      quMvtoSerie(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMvtoSerie")),
      quMvtoSerieItens(std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMvtoSerieItens"))
{
    (void)nmRegistrada;
    ui_->setupUi(this);
    setObjectName("fmNumeroSerieMvto");
    SetCaption("Movimento por Número Série");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbOk;
    // The positions matter: Criterios passes the index on, and nmStatus turns it into the code.
    ui_->cbStatus->addItems({"Todos", "Disponíveis", "Indisponíveis", "Reservados"});
    // The positions are the values of locacao tested in nmCondicoes, and 2 and 4 are also the ones
    // that need a date.
    ui_->cbLocacao->addItems({"Todos", "Não Alugados", "Não Alugados desde", "Alugados", "Alugados em"});
    BindFields({quMvtoSerie.get(), quMvtoSerieItens.get()});
    ui::DBGrid& g = *ui_->dbgdMvtoNumeroSerie;
    ui::DBGrid& gi = *ui_->dbgdMvtoNumeroSerieItens;
    g.SetMultiSelect(true);
    // Nothing is typed into either grid; changes go through the menu's actions, with their checks
    // and questions.
    g.ReadOnly = gi.ReadOnly = true;
    {
        ui::ColumnsUpdate lote(g);
        for (const nmColuna& c : nmColunas)
            g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
    }
    {
        ui::ColumnsUpdate lote(gi);
        for (const nmColuna& c : nmColunasItens)
            gi.AddColumn(c.campo, QString::fromUtf8(c.titulo));
    }
    g.OnCellColor = [this, &g](int linha, ui::GridColumn&, ui::CellStyle& s) {
        nmCores(*quMvtoSerie, g, linha, GradeNS::Movimentos, s);
    };
    gi.OnCellColor = [this, &gi](int linha, ui::GridColumn&, ui::CellStyle& s) {
        nmCores(*quMvtoSerieItens, gi, linha, GradeNS::Componentes, s);
    };
    g.OnDblClick = [this] { AbrirMovimento(false); };
    gi.OnDblClick = [this] { AbrirMovimento(true); };
    ui_->stbMvto->AddPanel(200, "Total de Operações: ");
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The menu is built for each right click and ends with the handler, while its actions
        // belong to the form and outlive it. The point arrives in the grid's coordinates and is
        // mapped to the screen for exec.
        QMenu m(this);
        m.addActions({ui_->miAbrirMovimento, ui_->AlterarLocal2, ui_->miReservar, ui_->miLiberarReserva, ui_->Disponibilizar1});
        m.exec(ui_->dbgdMvtoNumeroSerie->viewport()->mapToGlobal(p));
    });
    ui::OnTriggered(ui_->miAbrirMovimento, this, [this] { AbrirMovimento(false); });
    ui::OnTriggered(ui_->AlterarLocal2, this, [this] { AlterarLocal2Click(); });
    ui::OnTriggered(ui_->miReservar, this, [this] { miReservarClick(); });
    ui::OnTriggered(ui_->miLiberarReserva, this, [this] { miLiberarReservaClick(); });
    ui::OnTriggered(ui_->Disponibilizar1, this, [this] { Disponibilizar1Click(); });
    ui::OnClick(ui_->bbOk, this, [this] { CarregaPesquisa(ui_->edProduto->text()); });
    ui::OnClick(ui_->sbProduto, this, [this] {
        QString codigo, descricao;
        // SelecionaProduto's parameters call for these five numbers; this window makes no use of
        // them.
        double a = 0, b = 0, c = 0, d = 0, e = 0;
        if (SelecionaProduto(codigo, descricao, a, b, c, d, e, false)) {
            ui_->edProduto->setText(codigo);
            ui_->edDescProduto->setText(descricao);
        }
    });
    ui::OnClick(ui_->sbLocal, this, [this] {
        QString codigo, descricao, r3;
        if (SelecionaPesquisaGeral(tpLocal, codigo, descricao, r3, "CODIGO", "DESCRICAO")) {
            ui_->edLocal->setText(codigo);
            ui_->edDescLocal->setText(descricao);
        }
    });
    ui::OnClick(ui_->sbNumeroSerie, this, [this] {
        QString numero, r2, r3;
        if (SelecionaPesquisaGeral(tpNumeroSerieProduto, numero, r2, r3, "NSNUMERO"))
            ui_->edNumeroSerie->setText(numero);
    });
    ui::OnFocusChange(ui_->edProduto, [this](bool entrando) {
        // The description is filled only by the search button, so it is cleared when the code is
        // emptied; otherwise it would still name the former product.
        if (!entrando && ui_->edProduto->text().trimmed().isEmpty())
            ui_->edDescProduto->clear();
    });
    ui::OnFocusChange(ui_->edLocal, [this](bool entrando) {
        if (!entrando && ui_->edLocal->text().trimmed().isEmpty())
            ui_->edDescLocal->clear();
    });
    ui::Connect(ui_->cbLocacao, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The date is cleared at each change, so a day given for one option is not carried over to
        // another, and the box is open only for the two options that use it.
        ui_->edData->SetDate({});
        ui_->edData->setEnabled(i == 2 || i == 4);
    });
    // leaving the type reloads its makers, leaving the maker its models
    ui::OnFocusChange(ui_->dblcTipo, [this](bool entrando) {
        if (!entrando)
            CarregaFabricantes(ui_->dblcTipo->KeyValue().toInt());
    });
    ui::OnFocusChange(ui_->dblcFabricante, [this](bool entrando) {
        if (entrando)
            return;
        // The models depend on both type and maker, so both keys are passed. The box is reloaded
        // afterwards because its list has been replaced.
        CarregaModelosTipoFabricante(ui_->dblcTipo->KeyValue().toInt(), ui_->dblcFabricante->KeyValue().toString());
        ui_->dblcModelo->ReloadList();
    });
    ui::OnMouseClick(ui_->lbVigencia, [this] {
        // The label's text is itself the state: Criterios compares it with "Vigência Fin. de:" to
        // choose the contract date, so the texts here and there must stay equal.
        ui_->lbVigencia->setText(ui_->lbVigencia->text() == "Vigência Ini. de:" ? "Vigência Fin. de:" : "Vigência Ini. de:");
    });
    // Keeps the lower grid on the composite of the current row. An empty result passes blank
    // texts, which replaces the components of the row shown before.
    quMvtoSerie->AfterScroll = [this](db::DataSet& ds) {
        CarregaItensComposto(ds.IsEmpty() ? QString() : Tx(ds, "PRCODIGO"), ds.IsEmpty() ? QString() : Tx(ds, "NSNUMERO"));
    };
    // Comes last, when the controls and grid columns it may concern exist.
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmNumeroSerieMvto::~TfmNumeroSerieMvto() = default;

ui::DBGrid& TfmNumeroSerieMvto::Grade() { return *ui_->dbgdMvtoNumeroSerie; }
ui::DBGrid& TfmNumeroSerieMvto::GradeItens() { return *ui_->dbgdMvtoNumeroSerieItens; }
db::Query& TfmNumeroSerieMvto::Mvto() { return *quMvtoSerie; }
db::Query& TfmNumeroSerieMvto::Itens() { return *quMvtoSerieItens; }
QComboBox& TfmNumeroSerieMvto::Locacao() { return *ui_->cbLocacao; }
ui::DateEdit& TfmNumeroSerieMvto::DataLocacao() { return *ui_->edData; }
void TfmNumeroSerieMvto::SetMovimento(int i)
{
    // A number without a button changes nothing, and the movement chosen before stays.
    if (auto* r = findChild<QRadioButton*>(QString("rbMovimento%1").arg(i)))
        r->setChecked(true);
}
QString TfmNumeroSerieMvto::TextoStatus() const { return ui_->stbMvto->Panels(0).Text(); }

// The makers of a type, their list two rows forward.
void TfmNumeroSerieMvto::CarregaFabricantes(int tipo)
{
    if (!dmProdutos())
        return;
    // The dataset is refilled before the box reloads its list, otherwise the box would go on
    // offering the former type's makers.
    CarregaFabricantesTipo(tipo);
    db::Query& fabricantes = dmProdutos()->quFabricante;
    if (fabricantes.Active()) {
        fabricantes.First();
        fabricantes.MoveBy(2);
    }
    ui_->dblcFabricante->ReloadList();
}

void TfmNumeroSerieMvto::FormShow()
{
    // the type list two rows forward, the makers and models of that row
    if (dmProdutos()) {
        // Type, makers and models are loaded in that order, since each list is filtered by the row
        // the one before it stands on.
        db::Query& tipos = dmProdutos()->quProdTipo;
        if (!tipos.Active())
            tipos.Open();
        tipos.First();
        tipos.MoveBy(2);
        // With no types registered the lists are asked for type 0 instead of reading a field of an
        // empty dataset.
        const int tipo = tipos.IsEmpty() ? 0 : tipos.FieldByName("PNCODIGO").AsInteger();
        CarregaFabricantesTipo(tipo);
        db::Query& fabricantes = dmProdutos()->quFabricante;
        CarregaModelosTipoFabricante(tipo, fabricantes.Active() && !fabricantes.IsEmpty()
                                               ? fabricantes.FieldByName("FCOD").AsString() : QString());
        ui_->dblcTipo->SetListSource(&tipos, "PNCODIGO", "PNDESCRICAO");
        ui_->dblcFabricante->SetListSource(&fabricantes, "FCOD", "FNOME");
        // The models live in another data module, so their box stays without a list when that
        // module does not exist.
        if (dmParceiros)
            ui_->dblcModelo->SetListSource(&dmParceiros->quVeicModPesq, "ENCODIGO", "ENDESCRICAO");
    }
    // Opens the lower query with blank keys, so its grid has an open dataset before the first
    // search.
    CarregaItensComposto({}, {});
}

// Delete in a list box clears it and the boxes that depend on it.
bool TfmNumeroSerieMvto::FormKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Delete)
        return false;
    // Listed from the broadest to the narrowest, which the inner loop relies on: Delete on the
    // type clears all three boxes, on the maker the last two, on the model just that one.
    ui::DBLookupComboBox* const caixas[] = {ui_->dblcTipo, ui_->dblcFabricante, ui_->dblcModelo};
    for (int i = 0; i < 3; ++i)
        if (focusWidget() == caixas[i]) {
            for (int j = i; j < 3; ++j)
                caixas[j]->SetKeyValue({});
            // Reported as handled, so the box does not act on the key as well; elsewhere Delete
            // keeps its usual meaning.
            return true;
        }
    return false;
}

CriteriosNS TfmNumeroSerieMvto::Criterios() const
{
    CriteriosNS c;
    // Texts are taken as typed; the conditions decide what counts as empty and what is trimmed.
    c.produto = ui_->edProduto->text();
    c.local = ui_->edLocal->text();
    c.numero = ui_->edNumeroSerie->text();
    c.textoTecnico = ui_->edEspecificacao->text();
    // A box with nothing chosen converts to 0, which the "greater than 0" tests treat as no
    // condition. The model works the same way.
    c.tipo = ui_->dblcTipo->KeyValue().toInt();
    c.fabricante = ui_->dblcFabricante->KeyValue().toString();
    c.modelo = ui_->dblcModelo->KeyValue().toInt();
    c.status = ui_->cbStatus->currentIndex();
    c.locacao = ui_->cbLocacao->currentIndex();
    c.data = ui_->edData->Date();
    c.vigenciaFinal = ui_->lbVigencia->text() == "Vigência Fin. de:";
    c.vigenciaIni = ui_->edVigenciaIni->Date();
    c.vigenciaFim = ui_->edVigenciaFim->Date();
    // The number in the checked button's name is the movement, used as index into nmMovimentos.
    // With none checked, CriteriosNS keeps its default.
    for (int i = 0; i < 8; ++i)
        if (auto* r = findChild<QRadioButton*>(QString("rbMovimento%1").arg(i)); r && r->isChecked())
            c.movimento = i;
    return c;
}

void TfmNumeroSerieMvto::CarregaPesquisa(const QString& produto)
{
    CriteriosNS c = Criterios();
    // The caller's product replaces the one read from the box; the calls in this file pass the
    // box's text, so there the two are the same.
    c.produto = produto;
    // Must come before the load, since REGISTRO has to be part of the query when it opens.
    nmRegistroCalculado(*quMvtoSerie, false);
    const int n = CarregaPesquisaNS(*quMvtoSerie, c);
    if (quMvtoSerie->Active()) {
        // Only the displayed text is changed. Reserva and the colours go on reading the codes "D",
        // "I" and "R" from the field.
        quMvtoSerie->FieldByName("NSSTATUS").OnGetText = [](db::Field& f, QString& t, bool) {
            t = TextoStatusNS(f.AsString(), GradeNS::Movimentos);
        };
        quMvtoSerie->FieldByName("DTEMISSAO").DisplayFormat = "dd/mm/yyyy";
    }
    // The -1 of a search refused for lack of a date is shown as 0.
    ui_->stbMvto->Panels(0).SetText("Total de Operações: " + QString::number(n < 0 ? 0 : n));
}

void TfmNumeroSerieMvto::CarregaItensComposto(const QString& produto, const QString& numero)
{
    db::Query& q = *quMvtoSerieItens;
    try {
        // Prepares REGISTRO before opening, here with the rules of nmRegras instead of VESTATUS.
        nmRegistroCalculado(q, true);
        q.Close();
        q.SetSQLText(nmItens);
        // These name the composite, not the component: the statement looks for the rows whose
        // CMCODIGO and CMNUMEROSERIE are the upper row's product and number.
        q.ParamByName("PRODUTO").SetAsString(produto);
        q.ParamByName("NUMERO").SetAsString(numero);
        q.Open();
        q.FetchAll();
        q.FieldByName("NSSTATUS").OnGetText = [](db::Field& f, QString& t, bool) { t = TextoStatusNS(f.AsString(), GradeNS::Componentes); };
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNumeroSerieMvto.CarregaItensComposto", e, q.SQLText());
        MostraErro("Erro: ao carregar itens!");
    }
}

// One routine for both directions. The checks, the question and the reason all come before the
// first write, so an operation given up on the way leaves the unit and the log untouched.
void TfmNumeroSerieMvto::Reserva(bool liberar)
{
    db::Query& q = *quMvtoSerie;
    if (!q.Active() || q.IsEmpty())
        return;
    // Number and status are read from the current row, not from the selection: with several rows
    // selected, only the unit under the cursor is handled.
    const QString numero = Tx(q, "NSNUMERO");
    const QString status = Tx(q, "NSSTATUS");
    // Only "I" bars a reservation, and only "R" can be released.
    if (!liberar && status == "I")
        MostraAviso("Aviso: operação abortada.\rNúmero de Série Indisponível.", true);
    if (liberar && status != "R")
        MostraAviso("Aviso: operação abortada.\rNúmero de Série não possui Status Reservado.", true);
    const QString pergunta = liberar ? "Confirma a Liberação da Reserva Número Série: \"" + numero + "\"."
                                     : "Confirma a Reserva Número Série: \"" + numero + "\".";
    if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
        return;
    // A cancelled prompt yields no value and becomes an empty text, so it meets the same refusal
    // as a blank reason.
    const QString motivo =
        ui::interaction()
            .PromptText("Entrada de Dados", liberar ? "Motivo da Liberação da Reserva" : "Motivo da Reserva")
            .value_or(QString());
    if (motivo.trimmed().isEmpty())
        MostraAviso(liberar ? "Aviso: operação abortada.\rMotivo da Liberação da Reserva não informado!"
                            : "Aviso: operação abortada.\rMotivo da Reserva não informado!",
                    true);
    // The reason is kept only in this log entry, written before the status changes; the unit's
    // rows receive just the status and the user.
    dmGlobal->GravaLog(IbUserName, liberar ? "Liberação da Reserva NS Nº" + numero : "Reserva NS Nº: " + numero,
                       (liberar ? "Motivo da Liberação da Reserva: " : "Motivo da Reserva: ") + motivo, "AUGC50NS",
                       QDate::currentDate(), QTime::currentTime());
    // Built once from the current row, so both updates below reach the same rows whatever the
    // first one changes.
    const QString condicao = nmCondicaoUnidade(q);
    dmGlobal->UpdateCampoCommit("AUGC50NS", "NSSTATUS", StrToSQL(liberar ? "D" : "R"), condicao);
    // The reservation stores the current user for the "Usuário Reserva" column; the release
    // empties it.
    dmGlobal->UpdateCampoCommit("AUGC50NS", "NSUSUARIO", StrToSQL(liberar ? QString() : IbUserName), condicao);
    // The search runs again with the same boxes, so a unit whose new status no longer meets them
    // leaves the list.
    CarregaPesquisa(ui_->edProduto->text());
}

void TfmNumeroSerieMvto::miReservarClick() { Reserva(false); }
void TfmNumeroSerieMvto::miLiberarReservaClick() { Reserva(true); }

void TfmNumeroSerieMvto::Disponibilizar1Click()
{
    db::Query& q = *quMvtoSerie;
    if (!q.Active() || q.IsEmpty())
        return;
    // Both checks come before the question, so the user is not asked to confirm what would be
    // refused.
    nmAvisoContrato(q);
    nmAvisoComposicao(Tx(q, "LECODIGO"));
    if (MostraPergunta("Deseja Disponibilizar o Número de Série \"" + Tx(q, "NSNUMERO") + "\" selecionado?",
                       {"Sim", "Não"}) != "Sim")
        return;
    const QString condicao = nmCondicaoUnidade(q);
    // Status and links are reset together; with the status alone at "D", the search would still
    // list the unit under its old order or service. Text columns get quoted values and the others
    // a plain 0, because the values are put into the statement as they are.
    const std::pair<const char*, QString> colunas[] = {{"NSSTATUS", StrToSQL("D")}, {"VECODIGO", StrToSQL("")},
                                                       {"OCCODIGO", "0"}, {"OPCODIGO", "0"}, {"AOCODIGO", "0"},
                                                       {"ACCODIGO", "0"}};
    // One update per column, each over all rows of the unit that nmCondicaoUnidade names.
    for (const auto& [coluna, valor] : colunas)
        dmGlobal->UpdateCampoCommit("AUGC50NS", coluna, valor, condicao);
    CarregaPesquisa(ui_->edProduto->text());
}

void TfmNumeroSerieMvto::AlterarLocal2Click()
{
    db::Query& q = *quMvtoSerie;
    if (!q.Active() || q.IsEmpty())
        return;
    nmAvisoContrato(q);
    QString destino, r2, r3;
    if (!SelecionaPesquisaGeral(tpLocal, destino, r2, r3, "CODIGO"))
        return;
    // Trimmed once here, because it is compared with the trimmed place of each row.
    destino = destino.trimmed();
    ui::DBGrid& g = *ui_->dbgdMvtoNumeroSerie;
    // With no row selected the current one is used. The bookmarks are copied before the loop,
    // which moves the cursor.
    const QList<db::Bookmark> selecionadas = g.SelectedRows().isEmpty() ? QList<db::Bookmark>{q.GetBookmark()} : g.SelectedRows();
    // the search again and the grid shown whatever way the run ends
    struct Fim {
        TfmNumeroSerieMvto& f;
        db::Query& q;
        // Runs on an ordinary end as well as on an abort, so the grid does not stay frozen. The
        // search may fail too, and an exception leaving a destructor during another one would end
        // the program, hence the catch.
        ~Fim()
        {
            q.EnableControls();
            try {
                f.CarregaPesquisa(f.ui_->edProduto->text());
            } catch (...) {
            }
        }
    } fim{*this, q};
    // The loop moves the cursor from row to row, and the grid should not follow each step.
    q.DisableControls();
    TdmFiscal& fiscal = *dmFiscal();
    QString justificativa;
    for (db::Bookmark b : selecionadas) {
        q.GotoBookmark(b);
        // Copied into variables because they are needed after the inserts and questions below.
        const QString local = Tx(q, "LECODIGO").trimmed(), produto = Tx(q, "PRCODIGO"), numero = Tx(q, "NSNUMERO");
        if (destino.isEmpty() || destino == local) {
            // A row already at the chosen place is only skipped and the run goes on; the refusals
            // below are raised with true and are meant to end it. Rows moved before that stay
            // moved.
            MostraAviso("Aviso: O Local selecionado é Inválido.\rO Local deve ser diferente do atual!");
            continue;
        }
        nmAvisoComposicao(local);
        if (!fiscal.VerificaPermissaoTrocaLocal(destino, produto, numero))
            MostraAviso(
                "Aviso: operação abortada.\rTroca de Local não permitida!\r* Verifique se Usuário possui permissão e/ou se o Local anterior permite a troca.",
                true);
        // Asked at the first row that passes the checks and kept for the rest of the run, so ten
        // selected rows bring one question. "Mudança" has 7 characters and is refused; at least 10
        // are needed, spaces at the ends not counted.
        if (justificativa.isEmpty()) {
            const QString j = ui::interaction().PromptText("Entrada de Dados", "Informe justificativa troca Local.").value_or(QString());
            if (j.trimmed().size() < 10)
                MostraAviso("Aviso: operação abortada.\rJustificativa para troca  de Local deve ter no mínimo 10 caracteres!", true);
            justificativa = j;
            dmGlobal->GravaLog(IbUserName, "Local Anterior: " + Tx(q, "DESCLOCAL"), "Motivo da Alteração: " + justificativa,
                               "AUGC50NS", QDate::currentDate(), QTime::currentTime());
        }
        // A move is passed on as a new entry for the unit, with the new place and status "D", and
        // the current row is not edited here. The order, service, contract and composite links are
        // handed over with it. The number goes quoted, the other values plain.
        InserirRegistroNumerosSerieProduto(StrToSQL(numero), produto, "D", Tx(q, "VECODIGO"), Tx(q, "OCCODIGO"),
                                           Tx(q, "OPCODIGO"), Tx(q, "AOCODIGO"), Tx(q, "ACCODIGO"), Tx(q, "CMCODIGO"),
                                           destino, {}, {}, {}, {}, {}, {});
        // Comes after the new entry, so that the entry can be taken into account.
        AtualizaDisponibilidadeNumeroSerieProduto(produto, numero);
        // "O" offers a stock count of the product. "Ú" sets its stock to 1, but only when the unit
        // goes to the place whose LEORIGEM is 'S'; other values change nothing more.
        const QString gera = dmGlobal->CarregaDado("PRGERANS", "ACEC1101", "where CODIGO = " + StrToSQL(produto));
        if (gera == "O") {
            if (MostraPergunta("Deseja efetuar balanço do Produto \"" + produto + "\" ?", {"Sim", "Não"}) == "Sim") {
                // The product is loaded first, so the count window opens on it.
                dmProdutos()->CarregarProduto(produto);
                pacotes::ShowJanela("Prd", "fmProdutoBalanco");
            }
        } else if (gera == QStringLiteral("Ú") && destino == nmLocalOrigem()) {
            dmGlobal->UpdateCampoCommit("ACEC1101", "ESTOQUE", "1", "where CODIGO = " + StrToSQL(produto));
        }
    }
}

// What a double click opens, by the row's rules.
void TfmNumeroSerieMvto::AbrirMovimento(bool itens)
{
    // The rules run from contract to document to composite or product, and what is left opens the
    // sales order. Each branch returns, so one double click opens one destination.
    db::Query& q = itens ? *quMvtoSerieItens : *quMvtoSerie;
    if (!q.Active() || q.IsEmpty())
        return;
    // A component with a contract opens the contract at once. In the upper grid a document goes
    // first: a row with contract 7 and a document opens the document, and without one contract 7.
    if (In(q, "ACCODIGO") > 0 && (itens || Tx(q, "MEDOCUMENTO").trimmed().isEmpty())) {
        siblings::Call("Mor3Tec70", "CarregaContrato", {In(q, "ACCODIGO")});
        ExecutarItemPrincipal("miPrincATecContCadastro");
        return;
    }
    if (!itens && Tem(Tx(q, "MEDOCUMENTO"))) {
        TdmFiscal& fiscal = *dmFiscal();
        // TipoOperacaoEntrada is a replaceable function and may be unset; the operation then
        // counts as outgoing and the outgoing screen opens.
        const bool entrada = fiscal.TipoOperacaoEntrada && fiscal.TipoOperacaoEntrada(Tx(q, "OFCODIGO"));
        ExecutarItemPrincipal(entrada ? "miPrincFaturamentoEntrada" : "miPrincFaturamentoSaida");
        // The screen is opened first and the document loaded afterwards, by its full key: number,
        // client, series, operation and place.
        fiscal.CarregarDocumento(Tx(q, "MEDOCUMENTO"), Tx(q, "CLCODIGO"), Tx(q, "MESERIE"), Tx(q, "OFCODIGO"), Tx(q, "MELOCAL"));
        return;
    }
    // Rows with neither a sales order nor a production order. A composite number opens that
    // composition; otherwise the product opens, but only if REGISTRO reads "Movimento", so rows
    // with another text there open nothing.
    if (!Tem(Tx(q, "VECODIGO")) && In(q, "OPCODIGO") < 1) {
        if (Tem(Tx(q, "CMCODIGO"))) {
            siblings::Call("Mor3Pro70", "AbrirComposicao", {Tx(q, "CMCODIGO"), QString(), true});
            // Loads the composite, not the component the user clicked on.
            dmProdutos()->CarregarProduto(Tx(q, "CMCODIGO"));
        } else if (q.FieldByName("REGISTRO").AsString() == "Movimento") {
            dmProdutos()->CarregarProduto(Tx(q, "PRCODIGO"));
            ExecutarItemPrincipal("miPrincProdutosCadProduto");
        }
        return;
    }
    // Reached by rows that have a sales or production order and matched no rule above. The order
    // is loaded by the sibling package before its screen opens.
    siblings::Call("Mor3Tec70", "CarregaPedidoAssVenda", {Tx(q, "VECODIGO")});
    ExecutarItemPrincipal("miPrincATecPedido");
}

void AbreNumeroSerieMvto()
{
    ui::ShowForm(fmNumeroSerieMvto);
}
