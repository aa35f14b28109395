/*
 * Turns typed text into product codes, loads product groups and vehicle-model items into the
 * caller's query, picks a stock location for an operation and switches the quick-search column.
 * Company options read through dmGlobal choose the branch in the code and location lookups. Those
 * lookups share one helper that binds the values and hands back the first row as a list, so an
 * empty list means no match. Besides the return values, results go into out-parameters, the
 * caller's dataset and two globals, the bar-code quantity and the quick-search kind, which hold
 * until a later call replaces them.
 */
#include "core/uDataModProdutos.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <initializer_list>
#include <utility>
#include <QVariantList>

bool bProdutoNovoCorrente = false;
double rFatorCodigoBarras = 0;

namespace {

// The first row's columns of a statement with bound values, on the main transaction; empty when no row.
QVariantList LinhaProdutoParametrizada(const QString& sql,
                                       std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    // The lookup runs on the main transaction, so it also sees rows written there and not yet
    // committed. dmGlobal must already be set.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCodigoProduto");
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
    // The values are copied out before the query closes. A null column still takes its place in
    // the list, so an empty list means no row rather than a null value.
    QVariantList r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            r << q.Fields(i).Value();
    q.Close();
    return r;
}

} // namespace

QString NomeJanelaAtiva() { return dm::NomeJanelaAtiva(); }

QString RetornaCodigoProduto(const QString& digitado, const QString& fornecedor, QString& produto,
                             double& quantidade)
{
    TraceScope t("TdmGlobal.RetornaCodigoProduto");
    // Both quantities are reset before the early return, so the factor of an earlier bar code
    // cannot be applied to the next text.
    quantidade = 0;
    rFatorCodigoBarras = 0;
    // The copy is taken before produto is cleared, so a caller may pass the same string as input
    // and output.
    const QString texto = digitado.trimmed().toUpper();
    produto.clear();
    if (texto.isEmpty() || !dmGlobal)
        return produto;
    const QString modo = dmGlobal->ParamEmpresa("I_ITENS_NF").trimmed();
    try {
        QVariantList linha;
        if (modo == "1") {
            linha = LinhaProdutoParametrizada("select first 1 CODIGO from ACEC1101 where upper(OUTRO_CODIGO) = :T",
                                              {{"T", texto}});
            // Bar codes are tried only when OUTRO_CODIGO gave no row. A bar code stored with
            // CBQQUANTIDADE 12 answers its product and sets both quantities to 12; a null quantity
            // reads as 0.
            if (linha.isEmpty() && dmGlobal->ParamEmpresa("PRMULTCODBARRAS").trimmed().toUpper() == "S") {
                linha = LinhaProdutoParametrizada(
                    "select first 1 PRCODIGO, CBQQUANTIDADE from ACEC11CBQ where upper(CBQEAN) = :T", {{"T", texto}});
                if (!linha.isEmpty()) {
                    quantidade = linha.value(1).toDouble();
                    rFatorCodigoBarras = quantidade;
                }
            }
        } else if (modo == "2") {
            linha = LinhaProdutoParametrizada(
                "select first 1 CODIGO from ACEC1101 where upper(PRCODIGOFORNECEDOR) = :T", {{"T", texto}});
        } else if (modo == "3") {
            linha = LinhaProdutoParametrizada("select first 1 CODIGO from ACEC1101 where upper(COMPLEMENTO_DESC) = :T",
                                              {{"T", texto}});
        } else if (modo == "4") {
            linha = LinhaProdutoParametrizada("select first 1 PRODUTO from AUGM2101 where upper(FICODIGOFORNECEDOR) = :T "
                                              "and FORNECEDOR = :F",
                                              {{"T", texto}, {"F", fornecedor.trimmed()}});
        } else {
            // The text is taken as the code without a look at the product table, so an answer here
            // does not prove that the product exists.
            linha = {texto};
        }
        if (!linha.isEmpty())
            produto = linha.first().toString().trimmed().toUpper();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.RetornaCodigoProduto", e, texto);
        produto.clear();
    }
    return produto;
}

void CarregaGrupo(const QString& pai, const QString& grupo, db::Query& ds, const QString& condicao)
{
    TraceScope t("TdmGlobal.CarregaGrupo");
    ds.Close();
    // the callers' extra conditions name the group "Gru"; the lookups show DESCCOMBO
    QStringList sql{"select Gru.*, pai.DESCRICAO as DESCRICAOGRUPOPAI, Gru.CODIGO || ' - ' || Gru.DESCRICAO as DESCCOMBO",
                    "from ACEC1201 Gru", "left join ACEC1201 pai on pai.CODIGO = Gru.GRCODIGOPAI", "where 1 = 1"};
    // The "where 1 = 1" lets each optional condition start with "and". The same two tests come
    // back after the text is set, because a parameter can be bound only if its placeholder was
    // written.
    if (!pai.trimmed().isEmpty())
        sql << "and Gru.GRCODIGOPAI = :PAI";
    if (!grupo.trimmed().isEmpty())
        sql << "and Gru.CODIGO = :GRUPO";
    // The extra condition enters as plain text, so any value in it must already be a written SQL
    // literal.
    if (!condicao.trimmed().isEmpty())
        sql << condicao;
    sql << "order by Gru.DESCRICAO";
    ds.SQL = sql;
    if (!pai.trimmed().isEmpty())
        ds.ParamByName("PAI").SetAsString(pai.trimmed());
    if (!grupo.trimmed().isEmpty())
        ds.ParamByName("GRUPO").SetAsString(grupo.trimmed());
    ds.Open();
}

void CarregaVeicModeloItens(int modelo, db::Query& query)
{
    TraceScope t("TdmGlobal.CarregaVeicModeloItens");
    query.Close();
    QStringList sql{"select * from AUGC23ENIT "};
    if (modelo > 0)
        sql << "where encodigo = :ENCODIGO";
    sql << "order by ENITDESCRICAO";
    query.SQL = sql;
    if (modelo > 0)
        query.ParamByName("ENCODIGO").SetAsInteger(modelo);
    t(query.SQL.join(' '));
    try {
        query.Open();
    } catch (const db::EAbort&) {
        // An abort is caught ahead of the general handler so that it reaches the caller without
        // being reported as a database error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregaVeicModeloItens", e);
    }
}

QWidget* ComponenteJanelaAtiva(const QString& nome)
{
    // Without an application object, or with a console one, the cast gives null and no window is
    // asked for.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    QWidget* janela = QApplication::activeWindow();
    return janela ? janela->findChild<QWidget*>(nome) : nullptr;
}

QString VerificaLocalEstoqueOperacao(const QString& operacao, const QString& coluna, const QString& cliente,
                                     db::DataSet* ds)
{
    TraceScope t("[TdmGlobal.VerificaLocalEstoqueOperacao]");
    const QString modo = dmGlobal->ParamEmpresa("OFVERIFICA").trimmed().toUpper();
    QString local;
    // A missing row and a null column both end as an empty text here, since value(0) of an empty
    // list is an invalid variant that converts to "".
    if (modo == "C") {
        local = LinhaProdutoParametrizada("select first 1 CODIGO from ACEC1401 where CLCODIGO = :CLIENTE",
                                          {{"CLIENTE", cliente}})
                    .value(0)
                    .toString();
    } else if (modo == "L" || modo == "A") {
        if (!operacao.trimmed().isEmpty())
            local = LinhaProdutoParametrizada("select LECODIGO from AFVC0901 where COD_OP = :OPERACAO",
                                              {{"OPERACAO", operacao}})
                        .value(0)
                        .toString()
                        .trimmed();
        if (local.isEmpty())
            t("Saiu do procedimento pois não achou local de estoque configurado na operação");
    }
    if (local.isEmpty())
        return {};
    if (ds && ds->Active()) {
        // A row already in insert or edit keeps that state. The change is not posted here, so
        // posting or cancelling is left to the caller.
        if (ds->State() == db::DataSetState::dsBrowse)
            ds->Edit();
        ds->FieldByName(coluna).SetAsString(local);
    }
    return local;
}

QString sTipoPesquisaRapidaProduto;

namespace {

// One quick-search kind: the letter that picks it, the text kept in sTipoPesquisaRapidaProduto,
// the column title, and the number used for both the display width and the size of the field.
struct TipoPesquisaRapida {
    const char* letra;
    const char* tipo;
    const char* titulo;
    int tamanho;
};
const TipoPesquisaRapida tiposPesquisaRapida[] = {
    {"C", "", "Código", 11},
    {"B", "BARRAS", "Código Barras", 13},
    {"F", "FORNECEDOR", "Código Fornecedor", 30},
    {"P", "POSICIONAMENTO", "Posicionamento", 20},
};

} // namespace

void PesquisaRapidaProduto(const QString& letra, const QString& campo, db::Query& query, ui::GridColumn* coluna)
{
    TraceScope t("TdmGlobal.PesquisaRapidaProduto");
    for (const TipoPesquisaRapida& k : tiposPesquisaRapida) {
        if (letra.trimmed().toUpper() != QLatin1String(k.letra))
            continue;
        sTipoPesquisaRapidaProduto = QString::fromUtf8(k.tipo);
        if (coluna)
            coluna->Title = QString::fromUtf8(k.titulo);
        // A query without that field skips the sizing, but the kind and the title have already
        // changed.
        if (db::Field* f = query.FindField(campo)) {
            f->DisplayWidth = k.tamanho;
            f->Size = k.tamanho;
        }
        // Only a query that was open is closed and opened again; a closed one stays closed.
        if (query.Active()) {
            query.Close();
            query.Open();
        }
        return;
    }
}
