/*
 * Works out the totals of a stock count against the book stock and writes them as formatted text
 * into one row of an in-memory table. Two entry points share the path: CalcularContagemBalanco
 * takes one count and detail, CalcularDetalhesContagem a list of details. Both open an item query
 * through AbreTotalizadores, add it up row by row in ctSoma, run separate count queries, then
 * derive differences and percentages. The summary table is touched only after the reading is done,
 * so a stopped or failed calculation leaves its earlier content in place.
 */
#include "catalogue/uProdutoContagemTotais.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include "shared/uProgresso.h"
#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <cmath>
#include <map>

namespace {

// One row per counted item, so a product with two item rows adds its count and its book stock
// twice. The where clause on ct.ctcodigo drops items without a count header despite the outer
// joins. An item whose product is absent from ACEC1101 stays, with cost and price 0: it adds
// quantity but no value.
const char* const ctTotalizadores =
    "select ctit.prcodigo, ctit.contagem, ctit.diferenca, coalesce(ctit.estoqueatual, 0) as estoqueatual,\n"
    "  ct.ctcodigo, ct.ctposicionamento, ctdt.ctdtdata, coalesce(pr.pco_venda, 0) as pco_venda,\n"
    "  coalesce(pr.prcustomedio, 0) as prcustomedio, pr.descricao, pr.prposicionamento,\n"
    "  pr.qtde_producao as reservado\n"
    "from ACEM16CTIT ctit\n"
    "left outer join ACEM16CTDT ctdt on ctdt.ctdtcodigo = ctit.ctdtcodigo\n"
    "left outer join ACEM16CT ct on ct.ctcodigo = ctdt.ctcodigo\n"
    "left outer join ACEC1101 pr on pr.codigo = ctit.prcodigo\n"
    "where ct.ctcodigo = :ctcodigo and ctit.ctdtcodigo = :ctdtcodigo";
// Counts products, not item rows: two differing rows of one product give 1. A null diferenca is
// not counted, because null <> 0 is not true in SQL.
const char* const ctComDiferenca =
    "select count(distinct ctit.prcodigo) from ACEM16CTIT ctit\n"
    "join ACEM16CTDT ctdt on ctdt.ctdtcodigo = ctit.ctdtcodigo\n"
    "join ACEM16CT ct on ct.ctcodigo = ctdt.ctcodigo\n"
    "where ctit.diferenca <> 0 and ct.ctcodigo = :ctcodigo and ctit.ctdtcodigo = :ctdtcodigo";
const char* const ctContados =
    "select count(distinct ctit.prcodigo) from ACEM16CTIT ctit\n"
    "join ACEM16CTDT ctdt on ctdt.ctdtcodigo = ctit.ctdtcodigo\n"
    "where ctdt.ctcodigo = :ctcodigo and ctit.ctdtcodigo = :ctdtcodigo";
// The coalesce keeps products whose COM_FAB_S_FS is null; a bare null <> '7' would not be true and
// would drop them.
const char* const ctCadastrados = "select count(*) from ACEC1101 where coalesce(COM_FAB_S_FS, '') <> '7'";
const char* const ctInventario =
    "select count(*) from ACEC1101 where coalesce(COM_FAB_S_FS, '') <> '7' and PRATIVO = 'S'";

const RegistroInstrucoes ctInstrucoes{"CalcularContagemBalanco", [] {
    return QStringList{ctTotalizadores, ctComDiferenca, ctContados, ctCadastrados, ctInventario};
}};

// These names must match the keys of the map in CalcularContagemBalanco, which looks its fields up
// by name. The first one also serves as the test for whether a table has been declared already.
const QStringList ctCampos = {"PRODCAD", "PRODUTOSINVENTARIO", "PRODCONT", "ITENSCOMDIF", "CONTAGEMTOTAL",
                              "ESTOQUETOTAL", "ESTOQUERESERVADO", "PRODBAL", "CUSTOMEDIOATUAL", "RESCUSTOMEDIO",
                              "PRODVENDA", "VENDAESTOQUE", "RESPRECOVENDA", "PRODDIF", "DIFERENCACUSTOMEDIO",
                              "DIFERENCAVENDA", "PRODVAR", "DIVERGENCIA", "VARCUSTOMEDIO", "VENDAVAR", "ACURACIDADE",
                              "PRPOSICIONAMENTO", "CTPOSICIONAMENTO"};

// An infinite or NaN value is written as zero, so the prints never receive such text.
QString Valor(double v) { return db::FormatFloat("###,###,###,###,##0.00", std::isfinite(v) ? v : 0.0); }

// A percentage of a base of 0 is "0,00", never infinity.
QString Percentual(double base, const std::function<double()>& calculo)
{
    // The lambda runs only for a nonzero base, which is why callers can divide by that base inside
    // it. A negative base is still calculated: base -50 with a difference of 10 gives -20.
    return base == 0 ? QString("0,00") : Valor(calculo());
}

// Runs one single-value count on a query object that is reused from call to call. The value is
// copied out before the closing, so the query is free for the next statement.
int Contador(db::Query& q, const char* sql, int contagem, int detalhe)
{
    q.Close();
    q.SetSQLText(sql);
    // The two register counts have no parameters, so their callers' arguments are ignored. A
    // statement that names :ctcodigo must name :ctdtcodigo as well, since both are bound together.
    if (q.SQLText().contains(":ctcodigo")) {
        q.ParamByName("ctcodigo").SetAsInteger(contagem);
        q.ParamByName("ctdtcodigo").SetAsInteger(detalhe);
    }
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

// The sums of the totals rows; a row that cannot be read adds nothing more.
struct ctSomas {
    // C is the counted quantity, E the book stock and R the reserved stock. A second letter C
    // values the sum at average cost, a second letter V at sale price: EC is book stock at cost,
    // RV reserved stock at sale price.
    double C = 0, E = 0, R = 0, CC = 0, EC = 0, RC = 0, CV = 0, EV = 0, RV = 0;
    // Rows added up to the end, not distinct products; a row that failed on the way is left out.
    int processados = 0;
    bool interrompido = false;                           // the progress window's stop: no totals come of it
    // Overwritten on each row, so the last row read decides both texts.
    QString posicaoProduto, posicaoContagem;
};

// Under the module's progress window, modal while it runs; its stop ends the reading at the next row.
ctSomas ctSoma(db::Query& q, bool empresa4)
{
    ctSomas t;
    // The window's size and text rely on RecordCount, which is why AbreTotalizadores fetches the
    // whole result before this runs.
    AndamentoProgresso andamento(q.RecordCount(), "Aguarde. Calculando " + QString::number(q.RecordCount()) +
                                                      " itens... ");
    // customer 4 counts reserved stock as present only in counts after 2014
    const QDateTime corte(QDate(2014, 12, 31), QTime(23, 59, 59));
    for (q.First(); !q.Eof(); q.Next()) {
        if (andamento.Interrompido()) {
            t.interrompido = true;
            break;
        }
        andamento.Passo();
        try {
            // The numbers are read into locals before any sum changes, so a failure in these reads
            // leaves the sums as they were.
            const double qt = q.FieldByName("contagem").AsFloat();
            const double s = q.FieldByName("estoqueatual").AsFloat();
            const double r = q.FieldByName("reservado").AsFloat();
            const double m = q.FieldByName("prcustomedio").AsFloat();
            const double v = q.FieldByName("pco_venda").AsFloat();
            t.posicaoProduto = q.FieldByName("prposicionamento").AsString();
            t.posicaoContagem = q.FieldByName("ctposicionamento").AsString();
            t.C += qt;
            t.CC += qt * m;
            t.CV += qt * v;
            t.E += s;
            t.EC += s * m;
            t.EV += s * v;
            // For customer 4 a count dated exactly 2014-12-31 23:59:59 still leaves the reserve
            // out; for other customers the date is not looked at. The date is read after the count
            // and book sums were raised, so a failure here keeps those and skips only the reserve
            // and the row counter.
            if (!(empresa4 && q.FieldByName("ctdtdata").AsDateTime() <= corte)) {
                t.R += r;
                t.RC += r * m;
                t.RV += r * v;
            }
            ++t.processados;
        } catch (const db::EAbort&) {
            // An abort must leave the loop; the handler below would otherwise skip it like an
            // unreadable row.
            throw;
        } catch (const std::exception&) {
        }
    }
    // Leaves the cursor on the first row, whether the loop ran out or was stopped.
    q.First();
    return t;
}

// A calculation stopped: no totals row, so nothing is printed from half the items.
bool ctInterrompido()
{
    // The false lets callers tell the user and give up in a single return statement.
    MostraAviso("Cálculo dos totais interrompido pelo usuário. Nenhum total foi calculado.");
    return false;
}

// Opens the totals read whole; a failure is logged under the routine and told as the calculation's failure.
bool AbreTotalizadores(db::Query& q, const char* rotina)
{
    // Fetching belongs inside the try as well: an error that appears only while rows arrive is
    // then reported like one from the opening.
    try {
        q.Open();
        q.FetchAll();
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e, q.SQLText());
        MostraAviso("Não foi possível processar cálculo. Verifique quantidades e valores!");
        return false;
    }
}

} // namespace

const QStringList& CamposTotaisContagem() { return ctCampos; }

void CriaTabelaTotaisContagem(db::MemTable& tabela)
{
    // The table is closed before its fields are declared. They are added only the first time,
    // since a second call would declare the same names again.
    tabela.Close();
    if (!tabela.FindField(ctCampos.first()))
        for (const QString& c : ctCampos)
            tabela.AddField(c, db::FieldType::ftString, 60);
    tabela.CreateDataSet();
}

namespace {

// While the totals are worked out: the wait cursor on.
struct EsperaTotais {
    // Qt stacks override cursors, so each set needs exactly one restore. The destructor gives it
    // on early returns and exceptions too.
    EsperaTotais() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EsperaTotais() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away one set by someone else.
    EsperaTotais(const EsperaTotais&) = delete;
    EsperaTotais& operator=(const EsperaTotais&) = delete;
};

} // namespace

bool CalcularContagemBalanco(int contagem, int detalhe, db::MemTable& tabela)
{
    TraceScope t("[TFmProdutoContagemLocal.CalcularContagemBalanco]");
    TdmGlobal& dm = *dmGlobal;
    const EsperaTotais espera;
    // A transaction already running is reused. Either way it is still open when the function
    // returns.
    if (!dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.StartTransaction();
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quTotalizadores");
    q.SetSQLText(ctTotalizadores);
    q.ParamByName("ctcodigo").SetAsInteger(contagem);
    q.ParamByName("ctdtcodigo").SetAsInteger(detalhe);
    // With the SQL diagnosis switch on, the statement is shown before it runs, so it can be seen
    // even if the opening fails.
    if (bDetectarErroSQL)
        MostraAvisoExtenso("quTotalizadores", q.SQLText(), false, "Confirmação");
    if (!AbreTotalizadores(q, "TFmProdutoContagemLocal.CalcularContagemBalanco"))
        return false;
    // A parameter that is not a number converts to 0 and so counts as another customer.
    const bool empresa4 = dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4;
    const ctSomas somas = ctSoma(q, empresa4);
    if (somas.interrompido)
        return ctInterrompido();
    const double C = somas.C, E = somas.E, R = somas.R, CC = somas.CC, EC = somas.EC, RC = somas.RC, CV = somas.CV,
                 EV = somas.EV, RV = somas.RV;
    const QString posicaoProduto = somas.posicaoProduto, posicaoContagem = somas.posicaoContagem;
    // One query object serves the four counts in turn, apart from the item query.
    db::Query c(&dm.Database1, &dm.IBTransaction1, "quContadores");
    const int comDiferenca = Contador(c, ctComDiferenca, contagem, detalhe);
    const int cadastrados = Contador(c, ctCadastrados, contagem, detalhe);
    const int inventario = Contador(c, ctInventario, contagem, detalhe);
    const int contados = Contador(c, ctContados, contagem, detalhe);

    // the reserved stock enters the differences for customer 4 only
    const double rq = empresa4 ? R : 0, rc = empresa4 ? RC : 0, rv = empresa4 ? RV : 0;
    // With C = 90, E = 100 and R = 5, customer 4 gets 90 + 5 - 100 = -5 and others get 90 - 100 =
    // -10. ESTOQUERESERVADO shows R in both cases.
    const double Q = C + rq - E;
    // PRODVAR and DIVERGENCIA are the same percentage multiplied in a different order: Q = -5 on E
    // = 100 gives -5. VARCUSTOMEDIO with 180 counted against 200 in the books gives 180 * 100 /
    // 200 - 100 = -10. ACURACIDADE with 40 products counted and 3 differing gives 37 / 40 * 100 =
    // 92.5; the cast to double is needed, as integer division would give 0.
    std::map<QString, QString> valores = {
        {"PRODCAD", QString::number(cadastrados)},
        {"PRODUTOSINVENTARIO", QString::number(inventario)},
        {"PRODCONT", QString::number(contados)},
        {"ITENSCOMDIF", QString::number(comDiferenca)},
        {"CONTAGEMTOTAL", Valor(C)},
        {"ESTOQUETOTAL", Valor(E)},
        {"ESTOQUERESERVADO", Valor(R)},
        {"PRODBAL", Valor(CC)},
        {"CUSTOMEDIOATUAL", Valor(EC)},
        {"RESCUSTOMEDIO", Valor(RC)},
        {"PRODVENDA", Valor(CV)},
        {"VENDAESTOQUE", Valor(EV)},
        {"RESPRECOVENDA", Valor(RV)},
        {"PRODDIF", Valor(Q)},
        {"DIFERENCACUSTOMEDIO", Valor(CC + rc - EC)},
        {"DIFERENCAVENDA", Valor(CV + rv - EV)},
        {"PRODVAR", Percentual(E, [&] { return 100 / E * Q; })},
        {"DIVERGENCIA", Percentual(E, [&] { return Q / E * 100; })},
        {"VARCUSTOMEDIO", Percentual(EC, [&] { return (CC + rc) * 100 / EC - 100; })},
        {"VENDAVAR", Percentual(EV, [&] { return (CV + rv) * 100 / EV - 100; })},
        {"ACURACIDADE", Percentual(contados, [&] { return double(contados - comDiferenca) / contados * 100; })},
        {"PRPOSICIONAMENTO", posicaoProduto},
        {"CTPOSICIONAMENTO", posicaoContagem},
    };
    // An open table keeps its rows, so repeated calls gather one row per count detail.
    if (!tabela.Active())
        CriaTabelaTotaisContagem(tabela);
    tabela.Append();
    for (const auto& [campo, valor] : valores)
        tabela.FieldByName(campo).SetAsString(valor);
    tabela.Post();
    return true;
}

namespace {

// Ends without a where clause; the caller appends one built for its list of details.
const char* const ctTotalizadorDetalhes =
    "select ctit.prcodigo, ctit.contagem, ctit.diferenca, coalesce(ctit.estoqueatual, 0) as estoqueatual,\n"
    "  ct.ctcodigo, ct.ctposicionamento, ctdt.ctdtdata, coalesce(pr.pco_venda, 0) as pco_venda,\n"
    "  coalesce(pr.prcustomedio, 0) as prcustomedio, pr.descricao, pr.prposicionamento,\n"
    "  pr.qtde_producao as reservado\n"
    "from ACEM16CTIT ctit\n"
    "left outer join ACEM16CTDT ctdt on ctdt.ctdtcodigo = ctit.ctdtcodigo\n"
    "left outer join ACEM16CT ct on ct.ctcodigo = ctdt.ctcodigo\n"
    "left outer join ACEC1101 pr on pr.codigo = ctit.prcodigo\n";

// Not interchangeable with ctCampos: RESERVADO, VENDADIFERENCA and CTPOSIONAMENTO are spelled
// differently here, and the map in CalcularDetalhesContagem uses these spellings.
const QStringList ctCamposDetalhes = {
    "PRODCAD", "PRODUTOSINVENTARIO", "PRODCONT", "ITENSCOMDIF", "CONTAGEMTOTAL", "ESTOQUETOTAL", "RESERVADO",
    "PRODBAL", "CUSTOMEDIOATUAL", "RESCUSTOMEDIO", "PRODVENDA", "VENDAESTOQUE", "RESPRECOVENDA", "PRODDIF",
    "DIFERENCACUSTOMEDIO", "VENDADIFERENCA", "PRODVAR", "DIVERGENCIA", "VARCUSTOMEDIO", "VENDAVAR", "ACURACIDADE",
    "PRPOSICIONAMENTO", "CTPOSIONAMENTO"};

// ctit.ctdtcodigo equal to any of the codes, each bound.
QString ctFiltro(const QList<int>& detalhes)
{
    // Two details give "ctit.ctdtcodigo = :D0 or ctit.ctdtcodigo = :D1".
    QStringList partes;
    for (int i = 0; i < detalhes.size(); ++i)
        partes << "ctit.ctdtcodigo = :D" + QString::number(i);
    // An empty list yields a condition that matches no row, so the statement stays valid and the
    // totals come out as zero.
    return partes.isEmpty() ? QString("1 = 0") : partes.join(" or ");
}

// Needs the same list that ctFiltro received, because the parameter names are formed from the
// positions in it.
void ctLiga(db::Query& q, const QList<int>& detalhes)
{
    for (int i = 0; i < detalhes.size(); ++i)
        q.ParamByName("D" + QString::number(i)).SetAsInteger(detalhes[i]);
}

} // namespace

const QStringList& CamposTotaisDetalhes() { return ctCamposDetalhes; }

bool CalcularDetalhesContagem(const QList<int>& detalhes, db::MemTable& tabela)
{
    TraceScope t("[TfmProdutoContagemLocalImp.CalcularContagemBalanco]");
    TdmGlobal& dm = *dmGlobal;
    const EsperaTotais espera;
    if (!dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.StartTransaction();
    db::Query q(&dm.Database1, &dm.IBTransaction1, "quTotalizador");
    q.SetSQLText(QString(ctTotalizadorDetalhes) + "where " + ctFiltro(detalhes));
    ctLiga(q, detalhes);
    if (!AbreTotalizadores(q, "TfmProdutoContagemLocalImp.CalcularContagemBalanco"))
        return false;
    const bool empresa4 = dm.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4;
    // An empty list is no failure: no row is read, the sums stay 0 and a summary row is still
    // written, with "0,00" as its percentages.
    const ctSomas s = ctSoma(q, empresa4);
    if (s.interrompido)
        return ctInterrompido();
    db::Query c(&dm.Database1, &dm.IBTransaction1, "quContadores");
    // The brackets around the filter matter: "and" binds tighter than "or", so without them the
    // difference test would apply to the first detail only. Contador cannot run this statement, as
    // it binds just the one count and detail.
    c.SetSQLText("select count(distinct ctit.prcodigo) from ACEM16CTIT ctit where (ctit.diferenca <> 0) and (" +
                 ctFiltro(detalhes) + ")");
    ctLiga(c, detalhes);
    c.Open();
    const int comDiferenca = c.Fields(0).AsInteger();
    c.Close();
    const int cadastrados = Contador(c, ctCadastrados, 0, 0);
    const int inventario = Contador(c, ctInventario, 0, 0);
    // Rows, whereas comDiferenca counts distinct products. A product found in two details with a
    // difference in both gives 2 counted and 1 differing, hence an accuracy of 50.
    const int contados = s.processados;
    const double rq = empresa4 ? s.R : 0, rc = empresa4 ? s.RC : 0, rv = empresa4 ? s.RV : 0;
    // Same rule as for a single detail: the reserve enters the differences for customer 4 only.
    const double Q = s.C + rq - s.E;
    const std::map<QString, QString> valores = {
        {"PRODCAD", QString::number(cadastrados)}, {"PRODUTOSINVENTARIO", QString::number(inventario)},
        {"PRODCONT", QString::number(contados)}, {"ITENSCOMDIF", QString::number(comDiferenca)},
        {"CONTAGEMTOTAL", Valor(s.C)}, {"ESTOQUETOTAL", Valor(s.E)}, {"RESERVADO", Valor(s.R)},
        {"PRODBAL", Valor(s.CC)}, {"CUSTOMEDIOATUAL", Valor(s.EC)}, {"RESCUSTOMEDIO", Valor(s.RC)},
        {"PRODVENDA", Valor(s.CV)}, {"VENDAESTOQUE", Valor(s.EV)}, {"RESPRECOVENDA", Valor(s.RV)},
        {"PRODDIF", Valor(Q)}, {"DIFERENCACUSTOMEDIO", Valor(s.CC + rc - s.EC)},
        {"VENDADIFERENCA", Valor(s.CV + rv - s.EV)},
        {"PRODVAR", Percentual(s.E, [&] { return 100 / s.E * Q; })},
        {"DIVERGENCIA", Percentual(s.E, [&] { return Q / s.E * 100; })},
        {"VARCUSTOMEDIO", Percentual(s.EC, [&] { return (s.CC + rc) * 100 / s.EC - 100; })},
        {"VENDAVAR", Percentual(s.EV, [&] { return (s.CV + rv) * 100 / s.EV - 100; })},
        {"ACURACIDADE", Percentual(contados, [&] { return double(contados - comDiferenca) / contados * 100; })},
        {"PRPOSICIONAMENTO", s.posicaoProduto}, {"CTPOSIONAMENTO", s.posicaoContagem}};
    // Unlike CalcularContagemBalanco, which adds to an open table, this one discards the earlier
    // rows, so the table ends with a single row.
    tabela.Close();
    if (!tabela.FindField("VENDADIFERENCA")) {
        for (const QString& campo : ctCamposDetalhes)
            tabela.AddField(campo, db::FieldType::ftString, 60);
    }
    tabela.CreateDataSet();
    tabela.Append();
    for (const auto& [campo, valor] : valores)
        tabela.FieldByName(campo).SetAsString(valor);
    tabela.Post();
    return true;
}
