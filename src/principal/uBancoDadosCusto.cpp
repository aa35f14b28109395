// The maintenance window's average-cost replay: every stock entry of a period, in date order, through the
// cost routine by the company's entry-cost method, with the results written on the item, the product and the
// product's location. Each item commits on its own, so a stopped replay keeps the work done and says how far it
// got; the replay starts again from the period's first entry, so running it again finishes it.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "products/dmCustos.h"
#include "products/dmProdutos.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QDate>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cmath>

namespace {

// The stored form of the product's and the location's costs: to the nearest hundredth.
double Centesimos(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace

void TfmBancoDados::bbRecalculaCustoMedioClick()
{
    TraceScope t("[TfmBancoDados.bbRecalculaCustoMedioClick]");
    ui_->bbRecalculaCustoMedio->setEnabled(false);
    db::Query& q = dmGlobal->quLacoAux;
    bool controlesDesligados = false;
    // the module's progress window, modal while it runs
    ui::ProgressWindow& progresso = ui::progress();
    const auto fim = qScopeGuard([&] {
        progresso.Finish();
        if (controlesDesligados)
            q.EnableControls();
        ui_->bbRecalculaCustoMedio->setEnabled(true);
    });
    QDate inicio, final_;
    if (!SelecionaPeriodo(QStringLiteral("Informe o perido:"), QStringLiteral("Informe o perido:"), inicio, final_))
        return;
    QString produto;
    if (!Seleciona1Texto("Filtro de Produto (Opcional)", QStringLiteral("Informe o Código do Produto que deseja calcular"),
                         produto))
        produto.clear();
    produto = produto.trimmed();

    q.DisableControls();
    controlesDesligados = true;
    q.Close();
    QString sql = "select it.DOCUMENTO, it.SERIE, it.COD_CLI, it.COD_OP, it.MELOCAL, it.SEQUENCIA, it.CODIGOPRODUTO,"
                  " it.DATA, it.HORAMOVIMENTO, it.QUNATIDADEPRODUTO, it.VALOR_TOTAL_UNIT, it.LECODIGO,"
                  " ope.OFPERMITECALCCUSTOMEDIO from ACEM14IT it join AFVC0901 ope on ope.COD_OP = it.COD_OP"
                  " where ope.TIPO_OP in ('5', 'D') and coalesce(ope.OFPERMITECALCCUSTOMEDIO, 'N') <> 'N'"
                  " and it.SERIE <> 'AC' and it.SERIE <> 'A'"
                  " and (it.BAIXA = 'S' or it.BAIXA = '' or it.BAIXA is null)"
                  " and it.DATA between :INICIO and :FIM";
    if (!produto.isEmpty())
        sql += " and it.CODIGOPRODUTO = :PRODUTO";
    sql += " order by it.DATA";
    if (bDetectarErroSQL)
        MostraAviso("Sql da Consulta: \n" + sql);
    q.SetSQLText(sql);
    q.ParamByName("INICIO").SetAsDate(inicio);
    q.ParamByName("FIM").SetAsDate(final_);
    if (!produto.isEmpty())
        q.ParamByName("PRODUTO").SetAsString(produto);
    q.Open();
    const QString modo = dmGlobal->ParamEmpresa("I_CE");
    if (!QStringList{"P", "9", "G", "I", "U"}.contains(modo)) {
        q.Close();
        return;
    }
    const bool porLocal = dmGlobal->ParamEmpresa("PRAVISALOCAL") == "P";
    q.FetchAll();
    const int total = q.RecordCount();
    progresso.Start(total, QStringLiteral("Atualizando 0 de ") + QString::number(total) + " produtos.");
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        // heard before the next item: the items replayed are committed, the rest wait for the next run
        if (n > 0 && progresso.AbortRequested()) {
            q.Close();
            MostraAviso(QStringLiteral("Recálculo do custo médio interrompido pelo usuário: ") + QString::number(n) +
                        " de " + QString::number(total) +
                        QStringLiteral(" itens atualizados.\rExecute-o novamente para concluir."));
            return;
        }
        ++n;
        progresso.Step("Atualizando " + QString::number(n) + " de " + QString::number(total) + " produtos.");
        const QString documento = q.FieldByName("DOCUMENTO").AsString(), serie = q.FieldByName("SERIE").AsString(),
                      cliente = q.FieldByName("COD_CLI").AsString(), operacao = q.FieldByName("COD_OP").AsString(),
                      filial = q.FieldByName("MELOCAL").AsString(), codigo = q.FieldByName("CODIGOPRODUTO").AsString();
        const int sequencia = q.FieldByName("SEQUENCIA").AsInteger();
        const QDate data = q.FieldByName("DATA").AsDateTime().date();
        const QTime hora = q.FieldByName("HORAMOVIMENTO").AsDateTime().time();
        const double quantidadeLida = q.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        const double valorTotal = q.FieldByName("VALOR_TOTAL_UNIT").AsFloat();
        if (modo == "P" &&
            !dmProdutos()->VerificaUltimaNotaEntradaItem(documento, serie, filial, operacao, cliente, codigo))
            continue;
        double quantidade = quantidadeLida;
        if (quantidade <= 0)
            continue;
        double considerado = 0;
        const QString permite = q.FieldByName("OFPERMITECALCCUSTOMEDIO").AsString().trimmed();
        // the item by its key; the values come from the row just read
        const QString chave = " where DOCUMENTO = " + StrToSQL(documento) + " and SERIE = " + StrToSQL(serie) +
                              " and COD_CLI = " + StrToSQL(cliente) + " and COD_OP = " + StrToSQL(operacao) +
                              " and MELOCAL = " + StrToSQL(filial) + " and SEQUENCIA = " + QString::number(sequencia);
        if (modo == "P") {
            if (permite == "S") {
                considerado =
                    dmCustos()->RetornaCustoMedioItemSP(documento, serie, cliente, operacao, filial, sequencia);
                dmGlobal->UpdateCampoValor("ACEM14IT", "MEITCUSTOCONSIDERADO", considerado, chave);
                if (bDetectarErroSQL)
                    MostraAviso("Atualizou custo considerado. Produto: " + codigo + " [" +
                                QString::number(considerado, 'f', 2) + "]");
            } else if (permite.isEmpty()) {
                quantidade = 0;
            }
        }
        const double medio = dmCustos()->RetornaCustoMedioProduto(codigo, data, quantidade, valorTotal, false,
                                                                  modo == "G", {}, modo == "I", 0, modo == "P",
                                                                  considerado, hora, filial);
        dmGlobal->UpdateCampoValor("ACEM14IT", "MEITCUSTOMEDIO", medio, chave);
        const QString produtoChave = " where CODIGO = " + StrToSQL(codigo);
        dmGlobal->UpdateCampoValor("ACEC1101", "PRCUSTOMEDIO", Centesimos(medio), produtoChave);
        if (!(modo == "P" && permite != "S"))
            dmGlobal->UpdateCampoValor("ACEC1101", "PCO_CUSTO", Centesimos(valorTotal / quantidadeLida), produtoChave);
        dmGlobal->IBTransaction1.CommitRetaining();
        if (porLocal) {
            const QString local = q.FieldByName("LECODIGO").AsString();
            const double medioLocal = dmCustos()->RetornaCustoMedioProduto(
                codigo, data, quantidadeLida, valorTotal, false, true, local, modo == "I", 0, false, 0, hora, filial);
            dmGlobal->UpdateCampoValor("ACEC11PO", "POPRECOMEDIO", Centesimos(medioLocal),
                                       " where PRCODIGO = " + StrToSQL(codigo) + " and LECODIGO = " + StrToSQL(local));
            dmGlobal->IBTransaction1.CommitRetaining();
        }
    }
    q.Close();
}
