// Counts by location: a count (ACEM16CT) of a shelf position, its successive counts (ACEM16CTDT: the first made
// with the count, recounts made by the count windows) and the products counted in each (ACEM16CTIT). The count
// windows finalise counts and generate the adjustments; here are the rows' rules and guards.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "products/dmProdutos.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QWidget>

namespace {

using F = db::FieldType;

// The upper limit given to the search for a free code in all three tables. It does not fit in 32
// bits, hence the qint64.
const qint64 locMaiorCodigo = 99999999999LL;

// Ends before the where: the listing appends a filter by count, the refresh one by the row's own
// code.
const char* const locSelecaoDT = "select dt.*, le.DESCRICAO as DESCLOCALESTOQUE from ACEM16CTDT dt\n"
                                 "left join ACEC1401 le on le.CODIGO = dt.CTDTLOCALESTOQUE\n";
// ESTOQUE_COMP is the stock a row is compared with. While the count row is open it is the live
// stock, of the location if the row names one and the general stock if not; afterwards it is the
// ESTOQUEATUAL saved in the item, so later movements do not change a closed count. The inner join
// drops items whose count row is gone, while a missing product, group or supplier leaves the item
// listed.
const char* const locSelecaoIT =
    "select it.*, coalesce(pr.ESTOQUE, 0) as ESTOQUE_GERAL,\n"
    "  coalesce((select sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) from ACEC11PO po\n"
    "    where po.PRCODIGO = it.PRCODIGO and po.LECODIGO = dt.CTDTLOCALESTOQUE), 0) as ESTOQUE_LOCAL,\n"
    "  case when dt.CTDTSTATUS = 'A' then\n"
    "    case when coalesce(dt.CTDTLOCALESTOQUE, '') <> '' then\n"
    "      coalesce((select sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)) from ACEC11PO po\n"
    "        where po.PRCODIGO = it.PRCODIGO and po.LECODIGO = dt.CTDTLOCALESTOQUE), 0)\n"
    "    else coalesce(pr.ESTOQUE, 0) end\n"
    "  else it.ESTOQUEATUAL end as ESTOQUE_COMP,\n"
    "  pr.PRCODIGOFORNECEDOR, pr.OUTRO_CODIGO as CODIGOBARRAS, pr.DESCRICAO as DESCPRODUTO,\n"
    "  pr.PRDESCRICAOCOMERCIAL as DESCRICAOCOMERCIAL, pr.PRCUSTOMEDIO as CUSTOMEDIO, pr.PCO_CUSTO as PRECOCUSTO,\n"
    "  pr.PCO_VENDA as PRECOVENDA, gr.CODIGO as CODGRUPO, gr.DESCRICAO as DESCGRUPO, pr.QTDE_PRODUCAO,\n"
    "  fo.FNOME as NOME_FORNECEDOR\n"
    "from ACEM16CTIT it\n"
    "join ACEM16CTDT dt on dt.CTDTCODIGO = it.CTDTCODIGO\n"
    "left join ACEC1101 pr on pr.CODIGO = it.PRCODIGO\n"
    "left join ACEC1201 gr on gr.CODIGO = pr.GRUPO\n"
    "left join AUGC0501 fo on fo.FCOD = pr.COD_FORNECEDOR\n";

// Finds the items through their count rows, so it has to run before those rows are deleted.
const char* const locSQLItensDaContagem =
    "delete from ACEM16CTIT where CTDTCODIGO in (select CTDTCODIGO from ACEM16CTDT where CTCODIGO = :CTCODIGO)";
const char* const locSQLLinhasDaContagem = "delete from ACEM16CTDT where CTCODIGO = :CTCODIGO";
const char* const locSQLItensDaLinha = "delete from ACEM16CTIT where CTDTCODIGO = :CTDTCODIGO";
// The item rule asks this of every row it posts (2,000 in a finish): one prepared statement with the code bound,
// not a statement written and prepared again for each code.
const char* const locSQLProdutoExiste = "select count(*) from ACEC1101 where CODIGO = :CODIGO";

// Registers the fixed statements of this part under one name, using the same constants that are
// executed further down.
const RegistroInstrucoes locInstrucoes{"TdmOut.ContagemLocal", [] {
    return QStringList{locSQLItensDaContagem, locSQLLinhasDaContagem, locSQLItensDaLinha, locSQLProdutoExiste};
}};

// CTSTATUS and CTDTSTATUS as the windows show them; any other value empty.
const CodigoTexto locStatus[] = {{"A", "Aberta"}, {"F", "Finalizada"}, {"G", "Gerou Acerto"}};

// comAcerto tells whether "G" has a text. The count's status is shown without it, so a "G" there
// appears empty; the count rows show it.
void locMostraStatus(db::Field& f, bool comAcerto)
{
    // Only the text on the screen changes. The field keeps its letter, so the rules that compare
    // AsString with "A" are not affected.
    f.OnGetText = [comAcerto](db::Field& c, QString& texto, bool) {
        texto.clear();
        for (const CodigoTexto& t : locStatus)
            if (c.AsString() == QLatin1String(t.codigo) && (comAcerto || QLatin1String(t.codigo) != "G"))
                texto = QString::fromUtf8(t.texto);
    };
}

QString locCampo(const db::DataSet& ds, const char* campo)
{
    // A closed or empty dataset answers an empty string instead of being read, which lets the
    // guards be asked at any moment.
    return ds.Active() && !ds.IsEmpty() ? ds.FieldByName(campo).AsString() : QString();
}

// An empty status passes as open, as when no count is loaded. Only the two guards that use this
// are so lenient; the others demand "A" itself.
bool locAbertaOuVazia(const QString& s) { return s == "A" || s.isEmpty(); }

// The guards of the three datasets, applied in order by one routine before an edit, an insert or a delete.
enum class locAcao : unsigned { Editar = 1, Inserir = 2, Excluir = 4 };
// Joins actions into a mask: Inserir with Editar gives 3. A guard for one action needs an explicit
// cast, since no operator is involved.
constexpr unsigned operator|(locAcao a, locAcao b) { return unsigned(a) | unsigned(b); }
// One rule: the dataset it belongs to, the actions it covers, the test that answers true to
// refuse, and the message. The test is a plain function pointer, so its lambda cannot capture and
// gets the module as an argument.
struct locGuarda {
    const char* dataset;
    unsigned acoes;   // bits of locAcao
    bool (*recusada)(const TdmOut& o);
    const char* mensagem;
};

// Shared by the whole module file. It is up only while a locLiberaInsercao lives; the guard
// against manual count rows reads it.
bool locInsercaoManualLiberada = false;

QString locStatusContagem(const TdmOut& o) { return locCampo(o.QuContProd, "CTSTATUS"); }
QString locStatusLinha(const TdmOut& o) { return locCampo(o.QuContProdDT, "CTDTSTATUS"); }

// Built on the first call and kept. The order is part of the rules: where two guards refuse the
// same action, the earlier one gives its message first, so a finished count is reported before the
// ban on manual rows.
const std::vector<locGuarda>& locGuardas()
{
    using A = locAcao;
    static const std::vector<locGuarda> g = {
        {"QuContProd", unsigned(A::Editar), [](const TdmOut& o) { return !locAbertaOuVazia(locStatusContagem(o)); },
         "Contagem já finalizada."},
        {"QuContProdDT", A::Inserir | A::Editar,
         [](const TdmOut& o) { return !locAbertaOuVazia(locStatusContagem(o)); }, "Contagem já finalizada"},
        {"QuContProdDT", unsigned(A::Inserir), [](const TdmOut&) { return !locInsercaoManualLiberada; },
         "Você não pode incluir nova contagem manualmente."},
        {"QuContProdDT", unsigned(A::Excluir),
         [](const TdmOut& o) {
             // Both levels must be open: a row still marked "A" cannot be deleted once its count
             // is finished.
             return o.QuContProdDT.FieldByName("CTDTSTATUS").AsString() != "A" || locStatusContagem(o) != "A";
         },
         "Você não pode excluir uma contagem já finalizada."},
        {"QuContProdIT", A::Inserir | A::Editar,
         [](const TdmOut& o) { return locStatusLinha(o) != "A" || locStatusContagem(o) != "A"; },
         "Contagem já finalizada"},
        {"QuContProdIT", unsigned(A::Inserir),
         [](const TdmOut& o) { return locCampo(o.QuContProdDT, "CTDTNUMERO").toInt() != 1; },
         "Você só pode incluir itens na primeira contagem"},
        {"QuContProdIT", unsigned(A::Excluir), [](const TdmOut& o) { return locStatusLinha(o) != "A"; },
         "Você não pode excluir uma contagem já finalizada"},
    };
    return g;
}

void locAplicaGuardas(const TdmOut& o, const QString& dataset, locAcao acao)
{
    // The name and the action are tested before the rule is asked. An insert is 2, and 2 & 3 is
    // not zero, so a guard for inserting and editing applies to it.
    for (const locGuarda& g : locGuardas())
        if (dataset == QLatin1String(g.dataset) && (g.acoes & unsigned(acao)) &&
            g.recusada(o))
            MostraAviso(QString::fromUtf8(g.mensagem), true);
}

void locLigaGuardas(TdmOut& o, db::DataSet& ds)
{
    // The name is copied into each handler, so the handlers do not depend on this local.
    const QString nome = ds.Name;
    ds.BeforeEdit = [&o, nome](db::DataSet&) { locAplicaGuardas(o, nome, locAcao::Editar); };
    ds.BeforeInsert = [&o, nome](db::DataSet&) { locAplicaGuardas(o, nome, locAcao::Inserir); };
    // A BeforeDelete already set is kept and run after the guards. This method must therefore be
    // called after that handler is assigned, or the later assignment would replace the guards.
    // BeforeEdit and BeforeInsert are replaced outright.
    auto excluir = ds.BeforeDelete;
    ds.BeforeDelete = [&o, nome, excluir](db::DataSet& d) {
        locAplicaGuardas(o, nome, locAcao::Excluir);
        if (excluir)
            excluir(d);
    };
}

// Puts the manual-insert guard of the count rows back also after a failure.
struct locLiberaInsercao {
    // The destructor lowers the flag whatever its earlier state, so two of these must not be
    // nested: the inner one would end the release of the outer one.
    locLiberaInsercao() { locInsercaoManualLiberada = true; }
    ~locLiberaInsercao() { locInsercaoManualLiberada = false; }
};

void locRecusa(const QString& texto)
{
    BeepErro();
    MostraAviso(texto, true);
}

double locEstoqueLocal(const QString& produto, const QString& local)
{
    // Without a location there is no local stock, and the database is not asked.
    if (local.trimmed().isEmpty())
        return 0;
    // Entries minus exits, the same sum that the item select gives as ESTOQUE_LOCAL: 15 in and 5
    // out make 10.
    return dmGlobal->CarregaNumero("sum(coalesce(POENTRADA, 0) - coalesce(POSAIDA, 0))", "ACEC11PO",
                                   "where PRCODIGO = " + StrToSQL(produto) + " and LECODIGO = " + StrToSQL(local));
}

int locProdutoExiste(TdmGlobal& dm, const QString& produto)
{
    // Works on the module's shared query, so it is closed before and after use, and the number is
    // copied out before the closing.
    db::Query& q = dm.QuContadorDados;
    try {
        q.Close();
        q.SetSQLText(locSQLProdutoExiste);
        q.ParamByName("CODIGO").SetAsString(produto);
        q.Open();
        const int n = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        return n;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        q.Close();
        // A failure is handed to the database error handling with the statement and then answers
        // 0, so the caller treats the product as not registered.
        TratarExcecaoBanco("ContadorDados", e, locSQLProdutoExiste);
        return 0;
    }
}

void locExecuta(const QString& rotina, const QString& sql, int numero)
{
    // The number is the statement's single parameter; each statement passed here has just one.
    dmGlobal->ExecutaNaQuery(rotina, sql, dmGlobal->quExec, {numero});
}

} // namespace

void TdmOut::LigaContagemLocal()
{
    for (QueryOut* q : {&QuContProd, &QuContProdDT, &QuContProdIT})
        ConectaQueryOut(*q);

    // ---- the count
    QuContProd.SetSQLText("select * from ACEM16CT where CTCODIGO = :CTCODIGO");
    // Only the names returned here are written. The refresh further down reads the row by the same
    // key the saving uses.
    const QStringList colunasCT =
        DeclaraCamposOut(QuContProd, {{"CTCODIGO", F::ftInteger, 0, "Código Contagem"},
                                      {"CTDATACADASTRO", F::ftDateTime, 0, "Data Cadastro", "dd/mm/yyyy"},
                                      {"CTMOTIVO", F::ftString, 500, "Motivo da Contagem"},
                                      {"CTSTATUS", F::ftString, 1, "Status"},
                                      {"CTPOSICIONAMENTO", F::ftString, 30, "Posicionamento"},
                                      {"CTVALIDAPOSIONAMENTO", F::ftString, 1, "Valida Posicionamento"}});
    locMostraStatus(QuContProd.FieldByName("CTSTATUS"), false);
    LigaGravacaoColunas(QuContProd, usContProd, "ACEM16CT", colunasCT, {"CTCODIGO"});
    usContProd.RefreshSQL = {"select * from ACEM16CT where CTCODIGO = :CTCODIGO"};
    // Carries the code from BeforeDelete to the step after the deletion, when the row can no
    // longer be asked for it. Both handlers share ownership of it.
    auto contagemExcluida = std::make_shared<int>(0);
    DeclararQuery(QuContProd,
                  {.porNome = true,
                   .aposGravar =
                       [this](db::DataSet& ds) {
                           const int codigo = ds.FieldByName("CTCODIGO").AsInteger();
                           // This runs after every save of a count, not just the first. A count
                           // that already has rows is left as it is.
                           if (dm_.CarregaNumeroInteiro("count(*)", "ACEM16CTDT",
                                                        "where CTCODIGO = " + QString::number(codigo)) > 0)
                               return;
                           // the count's first count row comes with it
                           QuContProdDT.Close();
                           // The rows are reopened for this count before the append, so the new
                           // row enters the list it belongs to.
                           QuContProdDT.ParamByName("CTCODIGO").SetAsInteger(codigo);
                           QuContProdDT.Open();
                           // Lets the append pass the guard against manual rows. It lives to the
                           // end of this step and therefore covers the Post as well.
                           locLiberaInsercao libera;
                           QuContProdDT.Append();
                           QuContProdDT.Post();
                       },
                   .aposExcluir =
                       [this, contagemExcluida](db::DataSet&) {
                           // Items before count rows: the first statement finds the items through
                           // the rows that the second one deletes.
                           locExecuta("TdmOut.QuContProdAfterDelete",
                                      locSQLItensDaContagem,
                                      *contagemExcluida);
                           locExecuta("TdmOut.QuContProdAfterDelete", locSQLLinhasDaContagem,
                                      *contagemExcluida);
                           dm_.ConfirmaRetendo();
                       }});
    QuContProd.BeforeDelete = [contagemExcluida](db::DataSet& ds) {
        *contagemExcluida = ds.FieldByName("CTCODIGO").AsInteger();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };
    QuContProd.OnNewRecord = [this](db::DataSet& ds) {
        // A count is born open; the guards on its rows and items need this "A" to let anything be
        // added.
        ds.FieldByName("CTSTATUS").SetAsString("A");
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("CTDATACADASTRO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        // The choice is stored in the count itself. The item rule asks for both this "S" and the
        // company parameter still at "V" before it checks the shelf position.
        ds.FieldByName("CTVALIDAPOSIONAMENTO").SetAsString(dm_.ParamEmpresa("PRCONTAGEM") == "V" ? "S" : "N");
    };
    // The code is drawn when the row is saved, not when it is started, so a count given up takes
    // no number.
    NumeraNaGravacao(QuContProd, [this](db::DataSet& ds) {
        ds.FieldByName("CTCODIGO").SetAsString(
            dm_.CodigoCadastralDisponivel("CTCODIGO", "ACEM16CT", "0", locMaiorCodigo, " Where ctcodigo >0 "));
    });
    // The three levels are chained: moving between counts reopens the count rows, and their own
    // AfterScroll reopens the items. An empty dataset passes 0, so rows of the previous count do
    // not stay on show.
    QuContProd.AfterScroll = [this](db::DataSet& ds) {
        QuContProdDT.Close();
        QuContProdDT.ParamByName("CTCODIGO").SetAsInteger(ds.IsEmpty() ? 0 : ds.FieldByName("CTCODIGO").AsInteger());
        QuContProdDT.Open();
        QuContProdDT.FetchAll();
    };
    // Comes after the BeforeDelete above, which it wraps: the guards run first, then the code is
    // kept and the event called.
    locLigaGuardas(*this, QuContProd);

    // ---- its successive counts
    QuContProdDT.SetSQLText(QString(locSelecaoDT) + "where dt.CTCODIGO = :CTCODIGO");
    const QStringList colunasDT =
        DeclaraCamposOut(QuContProdDT, {{"CTDTCODIGO", F::ftInteger, 0, "Código"},
                                        {"CTCODIGO", F::ftInteger, 0, "Código Contagem"},
                                        {"CTDTDATA", F::ftDateTime, 0, "Data", "dd/mm/yyyy"},
                                        {"CTDTNUMERO", F::ftInteger, 0, "Número"},
                                        {"CTDTLOCALESTOQUE", F::ftString, 3, "Local de Estoque"},
                                        {"CTDTOBS", F::ftString, 300, "Observação"},
                                        {"CTDTSTATUS", F::ftString, 1, "Status"}});
    // Declared outside the list of stored columns because it comes from the join with the
    // locations.
    QuContProdDT.AddField("DESCLOCALESTOQUE", F::ftString, 50).DisplayLabel = QStringLiteral("Descrição Local");
    locMostraStatus(QuContProdDT.FieldByName("CTDTSTATUS"), true);
    LigaGravacaoColunas(QuContProdDT, usContProdDT, "ACEM16CTDT", colunasDT, {"CTDTCODIGO"});
    usContProdDT.RefreshSQL = {QString(locSelecaoDT) + "where dt.CTDTCODIGO = :CTDTCODIGO"};
    // The same passing of a deleted code as in the count, here for the items of one count row.
    auto linhaExcluida = std::make_shared<int>(0);
    DeclararQuery(QuContProdDT, {.porNome = true, .aposExcluir = [linhaExcluida](db::DataSet&) {
                                     locExecuta("TdmOut.QuContProdDTAfterDelete",
                                                locSQLItensDaLinha, *linhaExcluida);
                                     dmGlobal->ConfirmaRetendo();
                                 }});
    QuContProdDT.BeforeDelete = [linhaExcluida](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        // An answer other than "Sim" aborts the deletion. The code is kept only after a yes, so an
        // abandoned deletion leaves nothing behind for the clean-up.
        if (MostraPergunta("Você realmente deseja excluir esta contagem?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        *linhaExcluida = ds.FieldByName("CTDTCODIGO").AsInteger();
    };
    QuContProdDT.OnNewRecord = [this](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("CTDTDATA").SetAsDateTime(QDateTime::currentDateTime());
        const int contagem = locCampo(QuContProd, "CTCODIGO").toInt();
        ds.FieldByName("CTCODIGO").SetAsInteger(contagem);
        // Numbers run within the count: the first row gets 1 and a recount after it 2. The item
        // guard relies on this, since products may be added only to number 1.
        ds.FieldByName("CTDTNUMERO").SetAsInteger(
            dm_.CarregaNumeroInteiro("max(CTDTNUMERO)", "ACEM16CTDT", "where CTCODIGO = " + QString::number(contagem)) + 1);
        ds.FieldByName("CTDTSTATUS").SetAsString("A");
    };
    QuContProdDT.BeforePost = [this](db::DataSet& ds) {
        // Checked again at the save, because the status may have changed since the guards let the
        // editing start.
        if (ds.FieldByName("CTDTSTATUS").AsString() != "A" || locStatusContagem(*this) != "A")
            MostraAviso("Contagem já finalizada", true);
        ds.FieldByName("CTCODIGO").SetAsInteger(locCampo(QuContProd, "CTCODIGO").toInt());
        db::Field& local = ds.FieldByName("CTDTLOCALESTOQUE");
        const bool locais = dm_.ParamEmpresa("LOCALESTOQUE") == "S";
        // A new row without a location gets the search window when locations are in use; closing
        // it without a choice leaves the location empty and the save goes on. The checks below are
        // for edited rows only.
        if (ds.State() == db::DataSetState::dsInsert) {
            if (locais && local.AsString().trimmed().isEmpty()) {
                QString codigo, r2, r3;
                if (SelecionaPesquisaGeral(tpLocal, codigo, r2, r3, "Codigo"))
                    local.SetAsString(codigo);
            }
            return;
        }
        // With locations switched off, a value typed is dropped after a warning and the row is
        // still saved. With them on, a code that is not registered is refused.
        if (!locais && !local.AsString().trimmed().isEmpty()) {
            MostraAviso("Os parâmetros de local de estoque estão desativados.");
            local.Clear();
        } else if (locais && dm_.ContadorDados("CODIGO", "ACEC1401", local.AsString()) == 0)
            MostraAviso("Local de Estoque Inválido.", true);
    };
    NumeraNaGravacao(QuContProdDT, [this](db::DataSet& ds) {
        ds.FieldByName("CTDTCODIGO").SetAsString(
            dm_.CodigoCadastralDisponivel("CTDTCODIGO", "ACEM16CTDT", "0", locMaiorCodigo, " Where ctdtcodigo >0 "));
    });
    // The joined description is read with the row, so a changed location looks its own up to show
    // it before the save.
    QuContProdDT.FieldByName("CTDTLOCALESTOQUE").OnChange = [this](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("DESCLOCALESTOQUE")
                .SetAsString(dm_.CarregaDado("DESCRICAO", "ACEC1401", "where CODIGO = " + StrToSQL(f.AsString())));
    };
    QuContProdDT.AfterScroll = [this](db::DataSet& ds) {
        QuContProdIT.Close();
        // The last link of the chain: the items of the current count row, or of code 0 when there
        // is none.
        QuContProdIT.ParamByName("CTDTCODIGO").SetAsInteger(ds.IsEmpty() ? 0 : ds.FieldByName("CTDTCODIGO").AsInteger());
        QuContProdIT.Open();
        QuContProdIT.FetchAll();
    };
    locLigaGuardas(*this, QuContProdDT);

    // ---- the counted products
    QuContProdIT.SetSQLText(QString(locSelecaoIT) + "where it.CTDTCODIGO = :CTDTCODIGO order by pr.DESCRICAO");
    // The stored columns. ESTOQUEATUAL and DIFERENCA are not meant to be typed:
    // QuContProdITBeforePost calculates both at each save.
    const QStringList colunasIT =
        DeclaraCamposOut(QuContProdIT, {{"CTITCODIGO", F::ftInteger, 0, "Código"},
                                        {"CTDTCODIGO", F::ftInteger, 0, "Código Contagem"},
                                        {"PRCODIGO", F::ftString, 11, "Produto"},
                                        {"CONTAGEM", F::ftFloat, 0, "Contagem Realizada", "#,####0.0000"},
                                        {"ESTOQUEATUAL", F::ftFloat, 0, "Estoque de Comparação ao Finalizar Contagem",
                                         "#,####0.0000"},
                                        {"DIFERENCA", F::ftFloat, 0, "Diferença", "#,####0.0000"}});
    // joined and derived, not stored
    DeclaraCamposOut(QuContProdIT, {{"ESTOQUE_GERAL", F::ftFloat, 0, "Estoque Geral", "#,####0.0000"},
                                    {"ESTOQUE_LOCAL", F::ftFloat, 0, "Estoque do Local", "#,####0.0000"},
                                    {"ESTOQUE_COMP", F::ftFloat, 0, "Estoque de Comparação", "#,####0.0000"},
                                    {"PRCODIGOFORNECEDOR", F::ftString, 30, "Código Fornecedor"},
                                    {"CODIGOBARRAS", F::ftString, 14, "Código de Barras"},
                                    {"DESCPRODUTO", F::ftString, 40, "Descrição"},
                                    {"DESCRICAOCOMERCIAL", F::ftString, 100, "Descrição Comercial"},
                                    {"CUSTOMEDIO", F::ftFloat, 0, "Custo Médio"},
                                    {"PRECOCUSTO", F::ftFloat, 0, "Preço Custo"},
                                    {"PRECOVENDA", F::ftFloat, 0, "Preço Venda"},
                                    {"CODGRUPO", F::ftString, 13, "Grupo"},
                                    {"DESCGRUPO", F::ftString, 50, "Descrição Grupo"},
                                    {"QTDE_PRODUCAO", F::ftFloat, 0, "Quantidade reservada do item", "#,####0.0000"},
                                    {"NOME_FORNECEDOR", F::ftString, 60, "Fornecedor"}});
    // Receives colunasIT alone, which keeps the joined and derived fields declared above out of
    // the insert and the update.
    LigaGravacaoColunas(QuContProdIT, usContProdIT, "ACEM16CTIT", colunasIT, {"CTITCODIGO"});
    usContProdIT.RefreshSQL = {QString(locSelecaoIT) + "where it.CTITCODIGO = :CTITCODIGO"};
    // The refresh reads the saved row through the full select, so ESTOQUE_COMP and the product's
    // data match what is stored.
    DeclararQuery(QuContProdIT, {.porNome = true, .aposGravar = [](db::DataSet& ds) { ds.Refresh(); }});
    QuContProdIT.OnNewRecord = [this](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("CTDTCODIGO").SetAsInteger(locCampo(QuContProdDT, "CTDTCODIGO").toInt());
    };
    QuContProdIT.FieldByName("PRCODIGO").OnChange = [this](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString produto = f.AsString();
        // The reserved quantity and both stocks are filled before the Post below, because the save
        // calculates the difference from these very fields.
        ds.FieldByName("QTDE_PRODUCAO")
            .SetAsFloat(dm_.CarregaNumero("QTDE_PRODUCAO", "ACEC1101", "where CODIGO = " + StrToSQL(produto)));
        ds.FieldByName("ESTOQUE_GERAL")
            .SetAsFloat(dm_.CarregaNumero("ESTOQUE", "ACEC1101", "where CODIGO = " + StrToSQL(produto)));
        ds.FieldByName("ESTOQUE_LOCAL").SetAsFloat(locEstoqueLocal(produto, locCampo(QuContProdDT, "CTDTLOCALESTOQUE")));
        // a scanned product is saved at once and the row stays open for its quantity
        if (!produto.trimmed().isEmpty() && ds.State() != db::DataSetState::dsBrowse) {
            // The Post runs the whole item rule, duplicates and position included. The quantity is
            // still the zero of the new row, so with 10 in stock the difference is first saved as
            // -10 and put right when the quantity is saved.
            ds.Post();
            // Reopening the row goes through the edit guard like any other edit.
            ds.Edit();
        }
    };
    QuContProdIT.BeforePost = [this](db::DataSet& ds) { QuContProdITBeforePost(ds); };
    NumeraNaGravacao(QuContProdIT, [this](db::DataSet& ds) {
        ds.FieldByName("CTITCODIGO").SetAsString(
            dm_.CodigoCadastralDisponivel("CTITCODIGO", "ACEM16CTIT", "0", locMaiorCodigo, " Where ctdtcodigo > 0 "));
    });
    locLigaGuardas(*this, QuContProdIT);
}

void TdmOut::QuContProdITBeforePost(db::DataSet& ds)
{
    // The trimmed code is used in all the checks below, so blanks around a scanned code do not
    // matter to them.
    const QString produto = ds.FieldByName("PRCODIGO").AsString().trimmed();
    if (locStatusLinha(*this) != "A")
        locRecusa("Contagem já finalizada");
    // The empty code is tested first, which spares the query for it.
    if (produto.isEmpty() || locProdutoExiste(dm_, produto) == 0)
        locRecusa("Produto Inválido.");
    // Both the company's present parameter and the mark stored in the count must ask for the
    // position check.
    if (dm_.ParamEmpresa("PRCONTAGEM") == "V" && locCampo(QuContProd, "CTVALIDAPOSIONAMENTO") == "S") {
        const QString posicao =
            dm_.CarregaDado("PRPOSICIONAMENTO", "ACEC1101", "where CODIGO = " + StrToSQL(produto)).trimmed();
        if (posicao.isEmpty())
            locRecusa("Produto sem posicionamento configurado.");
        // Blanks at the ends and letter case are ignored: "a12 " matches "A12".
        if (posicao.toUpper() != locCampo(QuContProd, "CTPOSICIONAMENTO").trimmed().toUpper()) {
            BeepErro();
            if (MostraPergunta("Produto não pertence a este posicionamento. \r\nDeseja acessar cadastro de produtos?",
                               {"Sim", "Não"}) == "Sim") {
                ExecutarItemPrincipal("miPrincProdutosCadProduto");
                // The product is loaded into the registration window only if its module exists by
                // then.
                if (TdmProdutos* produtos = dmProdutos())
                    produtos->CarregarProduto(produto);
                // If the bar code counting window exists, the pending row is given up and read
                // again before the save is aborted.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->objectName().compare("FmContagemBarras", Qt::CaseInsensitive) == 0) {
                        ds.Cancel();
                        ds.Refresh();
                        break;
                    }
            }
            // Reached with either answer: a product of another position is not saved, even when
            // its registration was opened to correct it.
            throw db::EAbort();
        }
    }
    const int linha = locCampo(QuContProdDT, "CTDTCODIGO").toInt();
    if (ds.State() == db::DataSetState::dsInsert) {
        // Only for a new row; an edited one would find itself. The same product may appear in
        // other count rows, so the search is limited to this one.
        if (dm_.ContadorDados("PRCODIGO", "ACEM16CTIT", produto, "and CTDTCODIGO = " + QString::number(linha)) > 0)
            locRecusa("Produto já consta nesta contagem.");
    }
    ds.FieldByName("CTDTCODIGO").SetAsInteger(linha);
    const bool comLocal = !locCampo(QuContProdDT, "CTDTLOCALESTOQUE").trimmed().isEmpty();
    // The same choice as ESTOQUE_COMP makes for an open row: the location's stock if the count row
    // names one, the general stock if not.
    const double estoque = ds.FieldByName(comLocal ? "ESTOQUE_LOCAL" : "ESTOQUE_GERAL").AsFloat();
    // Keeps the stock used for this comparison. Once the row is closed, the select shows this
    // value instead of the live stock.
    if (locStatusLinha(*this) == "A")
        ds.FieldByName("ESTOQUEATUAL").SetAsFloat(estoque);
    // A copy: the reserved quantity may be added to it for the difference, while CONTAGEM keeps
    // what was typed.
    double contagem = ds.FieldByName("CONTAGEM").AsFloat();
    // customer 4 counts the reserved quantity as found since the count rows of 16/02/2015
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 4 &&
        QuContProdDT.FieldByName("CTDTDATA").AsDateTime() > QDateTime(QDate(2015, 2, 15), QTime(23, 59, 59)))
        contagem += ds.FieldByName("QTDE_PRODUCAO").AsFloat();
    // Counted minus stock, so a surplus is positive: 12 against 10 gives 2. Where a reserved
    // quantity of 3 is added, it becomes 15 against 10 and gives 5.
    ds.FieldByName("DIFERENCA").SetAsFloat(contagem - estoque);
    // Called last, so the event meets the row with its stock and difference already calculated.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmOut::CarregarContagem(int contagem)
{
    TraceScope t("[TdmOut.CarregarContagem]");
    try {
        // Closed before the parameter changes. Opening it sets off the AfterScroll chain, so this
        // one call also loads the count's rows and their items.
        QuContProd.Close();
        QuContProd.ParamByName("CTCODIGO").SetAsInteger(contagem);
        QuContProd.Open();
    } catch (const db::EAbort&) {
        // A deliberate stop is passed on to the caller; only real failures go to the error
        // handling and the warning below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmOut.CarregarContagem", e, QuContProd.SQLText());
        MostraAviso("Falha ao abrir os dados da Contagem.\r" + TratarExcecao(e));
    }
}
