#include "reportcentres/uProdutoRelatoriosApoio.h"
#include "reportcentres/dmRelUG.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

void PeriodoRelatorio(db::Query& q, const QDate& de, const QDate& ate)
{
    q.ParamByName("DATAINI").SetAsDateTime(QDateTime(de, QTime(0, 0)));
    q.ParamByName("DATAFIM").SetAsDateTime(QDateTime(ate, QTime(23, 59, 59)));
}

void AbreContandoRelatorio(db::Query& q)
{
    if (bDetectarErroSQL) MostraAviso("Vai executar o SQL: " + q.SQLText());
    q.Open();
    if (bDetectarErroSQL) MostraAviso("Executou");
    q.FetchAll();
    if (bDetectarErroSQL) MostraAviso("Contou quantos registros.");
    iContSplashForm = q.RecordCount();
    if (bDetectarErroSQL) MostraAviso("Registros encontrados: " + QString::number(iContSplashForm));
    dmGlobal->PreparaSplashForm(iContSplashForm, "Aguarde. Consultando Dados do Relatório... ", "Mostrar");
    q.First();
}

void ErroBuscaRelatorio(const std::exception& e)
{
    if (dynamic_cast<const db::EAbort*>(&e)) return;
    MostraAviso("Erro ao buscar informações do relatório: " + TratarExcecao(e));
}

QString TextoNumeroRelatorio(double v) { return QString::number(v, 'g', 15).replace('.', ','); }

QString ListaCodigosRelatorio(const QString& texto)
{
    const QString l = ListaSeriesSQL(texto);
    return l.isEmpty() ? QString("null") : l;
}

QString SeriesRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna)
{
    if (f.series.trimmed().isEmpty()) return {};
    if (f.rotuloSerie == "Série:") return " and " + coluna + " in (" + ListaCodigosRelatorio(f.series) + ")\n";
    if (f.rotuloSerie == "Exceto Série:") return " and not(" + coluna + " in (" + ListaCodigosRelatorio(f.series) + "))\n";
    return {};
}

QString LimiteRelatorio(const QString& coluna, const QString& de, const QString& ate)
{
    QString s;
    if (!de.trimmed().isEmpty()) s += " and " + coluna + " >= " + StrToSQL(de.trimmed()) + "\n";
    if (!ate.trimmed().isEmpty()) s += " and " + coluna + " <= " + StrToSQL(ate.trimmed()) + "\n";
    return s;
}

QString VendedoresRelatorio(const TFiltrosProdutoRelatorio& f, const QString& coluna)
{
    if (f.vendedorAteVisivel) return LimiteRelatorio(coluna, f.vendedorDe, f.vendedorAte);
    if (f.vendedorDe.trimmed().isEmpty()) return {};
    return " and " + coluna + " in (" + ListaCodigosRelatorio(f.vendedorDe) + ")\n";
}

TFiltrosProdutoRelatorio FiltrosPreenchidosRelatorio()
{
    TFiltrosProdutoRelatorio f;
    f.dataDe = QDate(2024, 1, 10);
    f.dataAte = QDate(2024, 3, 20);
    for (QString* s : {&f.produtoDe, &f.produtoAte, &f.clienteDe, &f.clienteAte, &f.filial, &f.ramoIni, &f.ramoFin,
                       &f.estado, &f.grupoDe, &f.grupoAte, &f.fornecedorDe, &f.fornecedorAte, &f.vendedorDe,
                       &f.vendedorAte, &f.comprador, &f.colecao, &f.cidadeIni, &f.cidadeFin, &f.localEstoque,
                       &f.grupoEconomicoIni, &f.grupoEconomicoFin})
        *s = "1";
    f.tiposOperacao = "'1', '2'";
    f.series = "'1'";
    f.tipoPessoa = "Física";
    return f;
}

MontagemTabelaRelatorio::MontagemTabelaRelatorio(db::DataSet& tabela) : t_(tabela) { t_.DisableControls(); }

MontagemTabelaRelatorio::~MontagemTabelaRelatorio()
{
    if (t_.Active()) t_.First();
    t_.EnableControls();
}
