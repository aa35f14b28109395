// Planning quantities of purchasing: what is on its way, what customers returned, the quantity a number of
// stock days needs, and the batch that writes each product's minimum and maximum stock from its past exits.
#include "fiscal/dmFiscal.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

// A date typed in the short format; the empty masked date (or blanks) is no date. Anything else that is not a
// date is refused.
QDate DataPlanejamento(const QString& texto)
{
    // The slashes come off a copy, so an untouched mask such as "  /  /    " counts as empty while
    // texto keeps its separators for the parsing below.
    QString t = texto.trimmed();
    if (t.remove('/').trimmed().isEmpty())
        return {};
    // The formats are tried in order and the first valid one wins: "05/03/2024" matches the first,
    // "05/03/24" the second, "5/3/2024" the last.
    for (const char* formato : {"dd/MM/yyyy", "dd/MM/yy", "d/M/yyyy"}) {
        QDate d = QDate::fromString(texto.trimmed(), formato);
        if (d.isValid()) {
            // Qt reads a two-digit year as 19yy, so years below 1950 move up a century: "24"
            // becomes 1924 and then 2024, while "75" stays 1975.
            if (QString(formato) == "dd/MM/yy" && d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    // No value is returned after this call, so the function relies on it not coming back.
    MostraErro(QStringLiteral("Data Inválida"));
}

// Brazilian notation with two decimals, 1234.5 becoming "1.234,50"; it serves messages and traces,
// not SQL.
QString N2Plan(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// the window of the statements: from the first day at 00:00:00 up to the last at 23:59:59
void JanelaPlanejamento(QString& sql, QVariantList& valores, const QDate& de, const QDate& ate)
{
    // Each bound is optional, and its value is appended together with its text. The callers bind
    // by position, so text and values must grow in the same order, and the statement must name the
    // item table It.
    if (de.isValid()) {
        sql += " and It.DATA >= :DE";
        valores << QDateTime(de, QTime(0, 0));
    }
    if (ate.isValid()) {
        sql += " and It.DATA <= :ATE";
        valores << QDateTime(ate, QTime(23, 59, 59));
    }
}

// A null BAIXA has to be accepted explicitly: in SQL, null <> 'C' is not true, and such items
// would drop out of the sums.
const QString itemPlanejadoNaoCancelado = QStringLiteral(" and (It.BAIXA is null or It.BAIXA <> 'C')");

} // namespace

// Adds what is still to be received on the open order lines of the product; a null OCITBAIXADO
// counts as open, and no matching line gives 0.
double TdmFiscal::RetornaProdutoQuantidadeTransito(const QString& sProduto)
{
    TraceScope t("RetornaProdutoQuantidadeTransito");
    // The difference is tested line by line, so an over-received line cannot reduce the others:
    // with 10 ordered and 12 received on one line and 5 still open on another, the result is 5 and
    // not 3.
    const double r = Ler("select coalesce(sum(QUANTIDADE - coalesce(QUANTIDADE_RECEBIDA, 0)), 0) as Q from ACOC80IT"
                         " where CODIGO = :P and (OCITBAIXADO = 'O' or OCITBAIXADO is null)"
                         " and QUANTIDADE - coalesce(QUANTIDADE_RECEBIDA, 0) > 0",
                         {sProduto})
                         .value("Q")
                         .toDouble();
    t("Resultado:" + QString::number(r));
    return r;
}

// Sums the items of return operations (TIPO_OP 'D') whose origin is not 'F', within the same
// window and extra condition as the exits. It runs on the caller's query q, replacing its SQL and
// closing it after a successful read.
double TdmFiscal::RetornaProdutoQuantidadeDevolvida(const QString& sProduto, const QString& sCondicao,
                                                    const QString& sDe, const QString& sAte, db::Query& q)
{
    TraceScope t("RetornaProdutoQuantidadeDevolvida");
    // The coalesce on OFORIGEMDEVOLUCAO keeps operations where that column is null, which a bare
    // <> 'F' would discard.
    QString sql = "select coalesce(sum(coalesce(It.QUNATIDADEPRODUTO, 0)), 0) from ACEM14IT It"
                  " join AFVC0901 Ope on Ope.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :P" +
                  itemPlanejadoNaoCancelado + " and Ope.TIPO_OP = 'D' and coalesce(Ope.OFORIGEMDEVOLUCAO, '') <> 'F'";
    QVariantList valores{sProduto};
    try {
        JanelaPlanejamento(sql, valores, DataPlanejamento(sDe), DataPlanejamento(sAte));
        // The extra condition goes in as text after the parameters; the loop below sets values for
        // the product and dates alone, so the condition must carry no parameters of its own.
        if (!sCondicao.trimmed().isEmpty())
            sql += "\n" + sCondicao;
        q.Close();
        q.SetSQLText(sql);
        // Values follow the order of the placeholders: the product at 0, then whichever dates
        // exist. With just a final date, that date is at 1.
        for (int i = 0; i < valores.size(); ++i)
            q.GetParams()[i].SetValue(valores[i]);
        q.Open();
        const double r = q.Fields(0).AsFloat();
        q.Close();
        return r;
    } catch (const db::EAbort&) {
        // An abort goes on to the caller unchanged, without the notice given for other failures.
        throw;
    } catch (const std::exception& e) {
        q.Close();
        TratarExcecaoBanco("RetornaProdutoQuantidadeDevolvida", e, sql);
        MostraAviso(QStringLiteral("Falha ao carregar quantidade devolvida do produto\r") + TratarExcecao(e));
        // After the notice a failure counts as no returns, so CalculaQuantidadeEstimada subtracts
        // nothing and goes on.
        return 0;
    }
}

// Averages the exits of the period per day, multiplies by the stock days in Estocagem, then
// applies the adjustments the flags ask for. Their order matters: returns and quotations change
// the quantity before the average, while stock, minimum and open orders change the estimate after
// it.
double TdmFiscal::CalculaQuantidadeEstimada(const QString& sProduto, const QString& sDe, const QString& sAte,
                                            double Estocagem, int iArredondamento, bool bCotacoes,
                                            bool bOutrasSaidas, bool bSubtrairEstoque, bool bTipo8,
                                            bool bSubtrairOCAberta, const QString& sCondicao, bool bRetornarVenda,
                                            bool bIncluirMinimo, bool bTipo3, bool bSubtrairDevolucoes,
                                            bool bOutrasPorSubtipo)
{
    TraceScope t("CalculaQuantidadeEstimada");
    const QDate de = DataPlanejamento(sDe);
    const QDate ate = DataPlanejamento(sAte);
    // Without a first day there is no period to average over.
    if (!de.isValid())
        return 0;
    // A missing last day is tolerated only with positive stock days. The period then has no
    // length, so the average stays 0, though bRetornarVenda still gives the quantity found.
    if (!ate.isValid() && Estocagem <= 0)
        return 0;
    // The operation types are alternatives of a single sum. Overlapping entries, such as '8' from
    // both bOutrasSaidas and bTipo8, do not count an item twice.
    QStringList tipos{"Ope.TIPO_OP in ('1', '2', '4', '7')"};
    if (bOutrasSaidas)
        tipos << "Ope.TIPO_OP in ('3', '8', '9', 'C', 'B')";
    if (bTipo8)
        tipos << "Ope.TIPO_OP = '8'";
    if (bTipo3)
        tipos << "Ope.TIPO_OP = '3'";
    if (bOutrasPorSubtipo)
        tipos << "Ope.TIPO_OP = '8' or Ope.OFTIPOOUTRO in ('1', '2', '4', '7')";
    QString sql = "select coalesce(sum(It.QUNATIDADEPRODUTO), 0) as Q from ACEM14IT It"
                  " join AFVC0901 Ope on Ope.COD_OP = It.COD_OP where It.CODIGOPRODUTO = :P" + itemPlanejadoNaoCancelado;
    QVariantList valores{sProduto};
    JanelaPlanejamento(sql, valores, de, ate);
    if (!sCondicao.trimmed().isEmpty())
        sql += "\n" + sCondicao;
    // The parentheses keep the product, date and cancellation conditions in force for every
    // alternative; without them an "or" would let in items of other products.
    sql += "\nand (" + tipos.join(" or ") + ")";
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SQL Quantidades", sql, false, "SQL Quantidades");
    double quantidade = Ler(sql, valores).value("Q").toDouble();
    if (bDetectarErroSQL)
        MostraAviso("Quantidade: " + N2Plan(quantidade));
    // The returns are read through a query of their own, with the same dates and condition as the
    // exits, so both cover the same items.
    if (bSubtrairDevolucoes) {
        auto q = dm_.CriarIbQuery();
        quantidade -= RetornaProdutoQuantidadeDevolvida(sProduto, sCondicao, sDe, sAte, *q);
    }
    // Quotations are added on top of the exits. They are dated by DATA_EMISSAO, and sCondicao is
    // not applied to them.
    if (bCotacoes) {
        QString cotacoes = "select coalesce(sum(QUANTIDADE), 0) as Q from AVEC85LX where CODIGO = :P and LXID = 'C'";
        QVariantList v{sProduto};
        if (de.isValid()) {
            cotacoes += " and DATA_EMISSAO >= :DE";
            v << QDateTime(de, QTime(0, 0));
        }
        if (ate.isValid()) {
            cotacoes += " and DATA_EMISSAO <= :ATE";
            v << QDateTime(ate, QTime(23, 59, 59));
        }
        quantidade += Ler(cotacoes, v).value("Q").toDouble();
    }
    // The plain quantity leaves here, before the average, so the stock, minimum and open order
    // flags have no effect on it.
    if (bRetornarVenda)
        return quantidade;
    // Both ends count: from the 1st to the 30th is 30 days. No last day gives 0, and a last day
    // before the first gives 0 or less; either way the estimate stays 0.
    const qint64 dias = ate.isValid() ? de.daysTo(ate) + 1 : 0;
    double estimada = 0;
    if (dias > 0) {
        // For example, 90 units in 30 days with 45 stock days gives 90 / 30 * 45 = 135.
        estimada = quantidade / double(dias) * Estocagem;
        estimada = iArredondamento < 1 ? Trunc2Casas(estimada) : Arredondamento(iArredondamento, estimada);
    }
    t("Quantidade Estimada[" + N2Plan(estimada) + "] = (Qtde[" + N2Plan(quantidade) + "]/dias[" + N2Plan(double(dias)) +
      "])*Estocagem[" + N2Plan(Estocagem) + "]");
    // Only a positive position is deducted, so a negative one does not raise the estimate: 135
    // with 40 in stock leaves 95, and with 200 in stock leaves 0.
    if (bSubtrairEstoque) {
        const double posicao = PosicaoEstoque(sProduto);
        if (posicao > 0)
            estimada = std::max(0.0, estimada - posicao);
    }
    // The registered minimum acts as a floor after the stock deduction: an estimate of 95 with a
    // minimum of 120 becomes 120. A negative estimate, possible when returns exceed exits, is
    // raised to 0 here.
    if (bIncluirMinimo) {
        const double minimo =
            Ler("select ESTOQUE_MINIMO from ACEC1101 where CODIGO = :P", {sProduto}).value("ESTOQUE_MINIMO").toDouble();
        if (minimo > estimada)
            estimada = minimo;
        estimada = std::max(0.0, estimada);
    }
    // Open orders come off last, so they may take the result below the minimum: 120 with 50 on
    // order gives 70. A net total of 0 or less changes nothing.
    if (bSubtrairOCAberta) {
        const double aberta = Ler("select coalesce(sum(coalesce(QUANTIDADE, 0) - coalesce(QUANTIDADE_RECEBIDA, 0)), 0)"
                                  " as Q from ACOC80IT where CODIGO = :P", {sProduto})
                                  .value("Q")
                                  .toDouble();
        if (aberta > 0)
            estimada = std::max(0.0, estimada - aberta);
    }
    return estimada;
}

// Gathers filters, percentages and period from the user, loads the chosen products, then estimates
// and updates them one by one. Cancelling either date ends the batch before anything is written.
void TdmFiscal::ProdutoCalcularEstoqueMinimoMaximo(const QString& sProduto, bool bPerguntarFiltros,
                                                   bool bPerguntarMaximo, bool bMinimoFixo, bool bSilencioso)
{
    TraceScope t("TdmGlobal.ProdutoCalcularEstoqueMinimoMaximo");
    ui::BusyCursor ampulheta;
    QString produto = sProduto.trimmed(), grupo, fornecedor, filtroSQL;
    bool filtros = false, outrasSaidas = false;
    if (bPerguntarFiltros && MostraPergunta(QStringLiteral("Deseja aplicar Filtros?"), {"Sim", "Não"}) == "Sim") {
        filtros = true;
        QString descricao, r2, r3;
        // The product search is a hook that may be unset, so it is tested before the call. If it
        // is unset or the user cancels, the product received as parameter remains the filter.
        if (ServicosPesquisa().SelecionaProduto) {
            QString escolhido;
            if (ServicosPesquisa().SelecionaProduto(escolhido, descricao))
                produto = escolhido.trimmed();
        } else {
            t("Pesquisa de produtos indisponível");
        }
        if (SelecionaPesquisaGeral(tpGrupo, grupo, r2, r3, "CODIGO"))
            grupo = grupo.trimmed();
        else
            grupo.clear();
        // The parameter chooses which supplier search opens. In both cases cancelling clears the
        // code, so no supplier condition is added.
        if (dm_.ParamEmpresa("UGRECUPERAPESQ").trimmed() == "N") {
            QString tipo;
            if (!SelecionaFornecedor(fornecedor, tipo))
                fornecedor.clear();
        } else if (!SelecionaPesquisaGeral(tpFornecedor, fornecedor, r2, r3, "FCOD")) {
            fornecedor.clear();
        }
        fornecedor = fornecedor.trimmed();
    }
    // The condition that is always present lets each filter below simply start with "and".
    QString sql = "select CODIGO, UNIDADE_MEDIDA from ACEC1101 where CODIGO is not null";
    QVariantList valores;
    for (const auto& [coluna, valor] : {std::pair<const char*, QString>{"GRUPO", grupo}, {"CODIGO", produto},
                                        {"COD_FORNECEDOR", fornecedor}})
        if (!valor.isEmpty()) {
            // Both %1 take the column name, giving " and GRUPO = :GRUPO"; the names come from the
            // fixed list above and the value goes in as a parameter.
            sql += QString(" and %1 = :%1").arg(coluna);
            valores << valor;
        }
    if (filtros) {
        // the condition the user types is the feature: it goes into the product selection as typed
        Seleciona1Texto(QStringLiteral("Filtro SQL"), QStringLiteral("Informe filtro SQL (opcional)"), filtroSQL);
        if (!filtroSQL.trimmed().isEmpty())
            sql += "\n" + filtroSQL;
        outrasSaidas = MostraPergunta(QStringLiteral("Deseja incluir outras saídas?"), {"Sim", "Não"}) == "Sim";
    }
    double percMaximo = 0, percMinimo = 0;
    // The question appears only when bPerguntarMaximo is set. A cancelled percentage becomes 0,
    // and the update then leaves ESTOQUE_MAXIMO alone.
    const bool maximo = bPerguntarMaximo &&
                        MostraPergunta(QStringLiteral("Deseja calcular estoque Máximo?"), {"Sim", "Não"}) == "Sim";
    if (maximo && !SelecionaValorNumerico(QStringLiteral("Estoque Máximo"),
                                          QStringLiteral("Informe o % para cálculo do estoque Máximo"), percMaximo))
        percMaximo = 0;
    if (bMinimoFixo) {
        // The percentage is added to the estimate, so 100 doubles it: an estimate of 50 gives a
        // minimum of 100. With 0 the minimum written is the estimate itself.
        percMinimo = 100;
    } else if (MostraPergunta(QStringLiteral("Deseja calcular estoque Mínimo?"), {"Sim", "Não"}) == "Sim") {
        if (!SelecionaValorNumerico(QStringLiteral("Estoque Mínimo"),
                                    QStringLiteral("Informe o % para cálculo do estoque Mínimo"), percMinimo))
            percMinimo = 0;
    }
    const int total = Ler("select count(*) as TOTAL from ACEC1101").value("TOTAL").toInt();
    ui::ProgressWindow& progresso = ui::progress();
    progresso.Start(total, "Aguarde. Atualizando " + QString::number(total) + " Produtos... ");
    // Closes the progress window on every way out, including a cancelled date or an exception.
    struct Esconde {
        ui::ProgressWindow& p;
        ~Esconde() { p.Finish(); }
    } esconde{progresso};
    // With a fixed minimum the final date is not asked, and the period runs up to today.
    QDate de = QDate::currentDate(), ate = QDate::currentDate();
    if (!SelecionaData(QStringLiteral("Inicio"), QStringLiteral("Informe a data inicial:"), de))
        return;
    if (!bMinimoFixo && !SelecionaData(QStringLiteral("Fim"), QStringLiteral("Informe a data final:"), ate))
        return;
    struct Produto { QString codigo, unidade; };
    // The products are read into memory and the query closed before the loop, so the selection is
    // no longer open while the updates run.
    std::vector<Produto> produtos;
    auto q = dm_.CriarIbQuery();
    try {
        q->SetSQLText(sql);
        for (int i = 0; i < valores.size(); ++i)
            q->GetParams()[i].SetValue(valores[i]);
        TraceSQL(t, *q);
        q->Open();
        for (; !q->Eof(); q->Next())
            produtos.push_back({q->Fields(0).AsString(), q->Fields(1).AsString()});
        q->Close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        q->Close();
        TratarExcecaoBanco("TdmGlobal.ProdutoCalcularEstoqueMinimoMaximo", e, sql);
        return;
    }
    // CalculaQuantidadeEstimada takes dates as text, and this form is the first one
    // DataPlanejamento tries.
    const QString sDe = de.toString("dd/MM/yyyy"), sAte = ate.toString("dd/MM/yyyy");
    int atual = 0;
    for (const Produto& p : produtos) {
        t("Estocagem=30");
        // Thirty stock days with no adjustment of stock, minimum or open orders, so the minimum
        // stored by an earlier run does not feed the new one.
        const double estimada = CalculaQuantidadeEstimada(p.codigo, sDe, sAte, 30, 0, false, outrasSaidas, false,
                                                          false, false, {}, false, false, false, false, false);
        double minimo = Trunc2Casas(estimada * (1 + percMinimo / 100));
        if (bDetectarErroSQL)
            MostraAviso("Quantidade[" + N2Plan(minimo) + "] = Quantidade Estimada[" + N2Plan(estimada) + "]*" +
                        "(1+(% Estoque Minimo Informado[" + N2Plan(percMinimo) + "]/100))");
        minimo = dm_.VerificaUnidadeFracionamento(p.unidade, false, false, minimo);
        if (bDetectarErroSQL)
            MostraAviso("Quantidade ajustada à unidade: " + N2Plan(minimo));
        QStringList colunas{"ESTOQUE_MINIMO = :MINIMO"};
        QVariantList v{minimo};
        // The maximum starts from the same estimate as the minimum: with 50 and 40%, 50 * 1.4 = 70
        // before the unit adjustment.
        if (maximo && percMaximo > 0) {
            colunas << "ESTOQUE_MAXIMO = :MAXIMO";
            v << dm_.VerificaUnidadeFracionamento(p.unidade, false, false,
                                                  Trunc2Casas(estimada * (1 + percMaximo / 100)));
        }
        // The product code must be added last, because its placeholder comes after those of the
        // set columns.
        v << p.codigo;
        dm_.ExecutaNaQuery("ProdutoCalcularEstoqueMinimoMaximo",
                           "update ACEC1101 set " + colunas.join(", ") + " where CODIGO = :CODIGO", dm_.quExec, v,
                           false);
        // Runs once for each product, not once for the whole batch.
        dm_.ConfirmaRetendo();
        progresso.Step("Aguarde. Atualizando " + QString::number(++atual) + " de " + QString::number(total) +
                       " Produtos... ");
    }
    // Closes the window before the final message; the guard above calls Finish again on return.
    progresso.Finish();
    if (!bSilencioso)
        MostraAviso(QStringLiteral("Operação efetuada com Sucesso!"));
}
