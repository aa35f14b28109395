// A quotation revision copied into a sales order, column by column, as one unit.
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uSessao.h"
#include "sales/dmVendas.h"
#include <QString>
#include <QStringList>
#include <typeinfo>

namespace {

// The table's columns in table order, read from the table itself.
QStringList ColunasTabela(TdmGlobal& dm, const QString& tabela)
{
    // No row is wanted, only the column names. A column added to the order table therefore enters
    // the copy without a change here.
    auto q = dm.CriarIbQuery();
    q->SetSQLText("select * from " + tabela + " where 1 = 0");
    q->Open();
    return q->FieldNames();
}

// Columns A and B of table T give "insert into T (A, B) values (:A, :B)". Each parameter bears its
// column's name, which is what PreencheDaLinha relies on.
QString Insercao(const QString& tabela, const QStringList& colunas)
{
    QStringList params;
    for (const QString& c : colunas)
        params << ":" + c;
    return "insert into " + tabela + " (" + colunas.join(", ") + ") values (" + params.join(", ") + ")";
}

// Every parameter whose name is a column of the row takes that row's value; the others stay null.
void PreencheDaLinha(db::Query& destino, const QStringList& colunas, db::DataSet& linha)
{
    // The loop follows the destination's columns, so a quotation column that the order table lacks
    // is simply not copied.
    for (const QString& c : colunas) {
        db::Field* f = linha.FindField(c);
        if (f)
            destino.ParamByName(c).SetValue(f->Value());
        else
            destino.ParamByName(c).Clear();
    }
}

} // namespace

void TdmOrcamento::GeraPedido(const QString& numero, int revisao)
{
    TraceScope t("[TdmOut.GeraPedido]");
    try {
        // Leaves the header dataset on the quotation, from which the branch and seller for the
        // order number are taken later.
        CarregaOrcamento(numero);
        const QStringList colunasPedido = ColunasTabela(dm_, "avec8501");
        const QStringList colunasItem = ColunasTabela(dm_, "avec85it");
        TdmVendas* vendas = dmVendas();
        if (!vendas)
            throw std::runtime_error("Pedidos de venda não disponíveis");
        // Declared outside the unit so that the number is still at hand for the closing message.
        QString pedido;
        // Order header, items and the link back to the quotation belong together: an exception in
        // any step leaves the unit before the later steps run.
        dm_.UmaUnidade("SP_ORCAMENTO_GERA_PEDIDO", [&] {
            auto origem = dm_.CriarIbQuery();
            origem->SetSQLText("select * from avec85or where numero_pedido = :pedido and numero_revisao = :revisao ");
            origem->ParamByName("pedido").SetAsString(numero);
            origem->ParamByName("revisao").SetAsInteger(revisao);
            origem->Open();
            // Raised before an order number is asked for, so a missing revision does not use one
            // up.
            if (origem->IsEmpty())
                throw std::runtime_error(QString("Revisão %1 do orçamento %2 não encontrada").arg(revisao).arg(numero)
                                             .toStdString());
            // numbered by the branch and seller of the quotation's newest revision, the one loaded above, even when
            // an older revision is copied; the order itself keeps the copied revision's branch and seller
            pedido = vendas->ProximoNumeroVendas(quOrcamento.FieldByName("VELOCAL").AsString(), "0",
                                                 quOrcamento.FieldByName("CODIGO_VENDEDOR").AsString());
            auto destino = dm_.CriarIbQuery();
            destino->SetSQLText(Insercao("avec8501", colunasPedido));
            // The blanket copy comes first and the assignments after it replace single values. In
            // the other order the quotation's own number would overwrite the new one.
            PreencheDaLinha(*destino, colunasPedido, *origem);
            destino->ParamByName("NUMERO_PEDIDO").SetAsString(pedido);
            destino->ParamByName("VEUSUARIO").SetAsString(IbUserName);
            destino->ParamByName("DESCONTO_GERAL").SetAsFloat(
                Arredonda4Monetario(origem->FieldByName("DESCONTO_GERAL").AsFloat()));
            destino->ParamByName("AUX2").SetAsString("0");
            destino->ExecSQL();

            // The same query now moves on to the items, so header values have to be read from it
            // before this point.
            origem->Close();
            origem->SetSQLText("select * from avec85orit where numero_pedido = :pedido and numero_revisao = :revisao ");
            origem->ParamByName("pedido").SetAsString(numero);
            origem->ParamByName("revisao").SetAsInteger(revisao);
            origem->Open();
            destino->Close();
            destino->SetSQLText(Insercao("avec85it", colunasItem));
            // Prepared once and executed for each item with fresh parameters. A revision without
            // items skips the loop and yields an order with a header only.
            destino->Prepare();
            for (; !origem->Eof(); origem->Next()) {
                PreencheDaLinha(*destino, colunasItem, *origem);
                // Must be repeated for each item, because the copy above has just put the
                // quotation's number into this parameter.
                destino->ParamByName("NUMERO_PEDIDO").SetAsString(pedido);
                destino->ParamByName("DESCONTO").SetAsFloat(
                    Arredonda4Monetario(origem->FieldByName("DESCONTO").AsFloat()));
                // The null is passed on as null; reading it as text would risk storing a blank
                // instead.
                if (origem->FieldByName("VEITCFOP").IsNull())
                    destino->ParamByName("VEITCFOP").Clear();
                else
                    destino->ParamByName("VEITCFOP").SetAsString(origem->FieldByName("VEITCFOP").AsString());
                destino->ParamByName("VEITFATORPONTUACAO").SetAsFloat(
                    Arredonda4Monetario(origem->FieldByName("VEITFATORPONTUACAO").AsFloat()));
                destino->ExecSQL();
            }
            destino->Close();
            // Only the copied revision is linked to the order; other revisions of the same
            // quotation keep what they have.
            destino->SetSQLText("update avec85or set PDNUMERO_PEDIDO = :PEDIDO "
                                "where NUMERO_PEDIDO = :NUMERO and NUMERO_REVISAO = :REVISAO");
            destino->ParamByName("PEDIDO").SetAsString(pedido);
            destino->ParamByName("NUMERO").SetAsString(numero);
            destino->ParamByName("REVISAO").SetAsInteger(revisao);
            destino->ExecSQL();
        });
        // Reached only when the whole unit ended without an exception, and it precedes the message
        // so that success is not announced too early.
        dm_.ConfirmaRetendo();
        dm_.MostraAviso("Pedido nº: " + pedido + " gerado com sucesso");
    } catch (const db::EAbort&) {
        // Aborts pass through untouched, while other failures, the missing revision included, are
        // traced with their type and then shown to the user.
        throw;
    } catch (const std::exception& e) {
        t(QString(typeid(e).name()) + ": " + QString::fromUtf8(e.what()));
        dm_.MostraErro("Erro ao gerar pedido: " + QString::fromUtf8(e.what()));
    }
}
