// The compositions and grades of an order item: the production package's composition window, the billing
// package's variable composition, the automatic compositions of generic items and the grade lines, each as
// the item save calls it. The windows belong to the sibling packages; what comes back is the item's value.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "core/uDataMod.h"
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <QStringLiteral>

using vendas::Desligado;
using vendas::EmEdicao;
using vendas::NumeroDe;
using vendas::Valor;

namespace {

// The dataset travels as a bare pointer inside the variant. Nothing is copied or owned, so it must
// outlive the call, and the receiver has to cast back to exactly db::DataSet*.
QVariant ConjuntoDeItens(db::DataSet& ds) { return QVariant::fromValue(static_cast<void*>(&ds)); }

// The start-up splash, when it is still up, would cover the grade window: hidden meanwhile, back afterwards.
class SplashOculto {
public:
    SplashOculto()
    {
        // Without a QApplication there are no widgets to search, so the guard does nothing and
        // splash_ stays null.
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("SplashForm") && w->isVisible()) {
                splash_ = w;
                w->hide();
            }
    }
    // Being a destructor, this brings the splash back even when the window call leaves by an
    // exception.
    ~SplashOculto()
    {
        if (splash_)
            splash_->show();
    }
    // A copy would show the same widget a second time when it was destroyed, so copying is ruled
    // out.
    SplashOculto(const SplashOculto&) = delete;
    SplashOculto& operator=(const SplashOculto&) = delete;

private:
    QWidget* splash_ = nullptr;
};

} // namespace

// ---------------------------------------------------------------- composition windows
void TdmVendas::PVItemVerificaComposicao(bool flag) { PVItemVerificaComposicao(flag, quVenda, quVendaItem); }

// Works on whichever header and item pair it is given; the short overload passes the current
// order's. The item is left in edit state here, and posting it stays with the caller.
void TdmVendas::PVItemVerificaComposicao(bool flag, db::DataSet& cabecalho, db::DataSet& it)
{
    TraceScope t("[TdmGlobal.PVItemVerificaComposicao]");
    Desligado<db::DataSet::Event> depois(it.AfterPost);
    auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
    // The list carries values both ways: position 3 goes in as 0.0 and is read back below as the
    // chosen price.
    QVariantList a{item("CODIGO").AsString(), cabecalho.FieldByName("NUMERO_PEDIDO").AsString(),
                   cabecalho.FieldByName("AUX2").AsString(), 0.0, ConjuntoDeItens(it), flag, false};
    const bool escolheu = vendas::ChamaEntrada("SelecionaComposicaoManual", a).toBool();
    const double valor = a.at(3).toDouble();
    // Both a confirmed choice and a positive price are needed. A cancelled window, or one
    // answering 0, leaves VALOR as it was.
    if (escolheu && valor > 0) {
        // A field can't be written in browse state; a row already being inserted or edited goes on
        // as it is.
        if (it.State() == db::DataSetState::dsBrowse)
            it.Edit();
        item("VALOR").SetAsFloat(valor);
    }
}

void TdmVendas::PVItemVerificaComposicaoVariavel()
{
    // The reload follows a true result, which the overload below gives when GPITEMGENERICO is "P".
    // In the other modes the item is still being edited and rereading the items would get in its
    // way.
    if (PVItemVerificaComposicaoVariavel(quVenda, quVendaItem))
        CarregaPedidoVendaItem(quVenda.FieldByName("NUMERO_PEDIDO").AsString(), Opcao("PVOCULTAENTREGUE"), {}, true);
}

bool TdmVendas::PVItemVerificaComposicaoVariavel(db::DataSet& cabecalho, db::DataSet& it)
{
    TraceScope t("[TdmGlobal.PVItemVerificaComposicaoVariavel]");
    // The posting handler stays off until return, so the Post at the end does not start the
    // after-post steps from here.
    Desligado<db::DataSet::Event> depois(it.AfterPost);
    auto item = [&it](const char* c) -> db::Field& { return it.FieldByName(c); };
    const QString numero = cabecalho.FieldByName("NUMERO_PEDIDO").AsString();
    const bool corrente = Opcao("GPITEMGENERICO").toUpper() == "P";
    double valor = 0;
    QString texto;
    if (corrente) {
        // Results come back by position in this list: 4 is the price and 5 the text for OBS.
        // Moving an argument means changing the two reads after the call.
        QVariantList a{item("CODIGO").AsString(), numero, cabecalho.FieldByName("AUX2").AsString(),
                       item("COD").AsInteger(), 0.0, QString(), ConjuntoDeItens(it)};
        vendas::ChamaEntrada("SelecionaVendaItemComposicaoCorrente", a);
        valor = a.at(4).toDouble();
        texto = a.at(5).toString();
    } else {
        QVariantList a{item("CODIGO").AsString(), numero, cabecalho.FieldByName("AUX2").AsString(),
                       cabecalho.FieldByName("OPERACAO").AsString(), item("COD").AsInteger(),
                       item("VEITCOMPRIMENTO").AsFloat(), item("QUANTIDADE").AsFloat()};
        // The seven zeros fill positions 7 to 13, which puts the text at 14 and the dataset at 15.
        // Position 7 returns the price.
        for (int i = 0; i < 7; ++i)
            a << 0.0;
        a << QString() << ConjuntoDeItens(it);
        vendas::ChamaEntrada("SelecionaVendaItemComposicao", a);
        valor = a.at(7).toDouble();
        texto = a.at(14).toString();
    }
    // For client 19 the answer is not written: price, note and total stay as they are.
    if (NumeroCliente() != 19) {
        if (it.State() == db::DataSetState::dsBrowse)
            it.Edit();
        const double manual = item("VEITVALORMANUAL").AsFloat();
        // PCO_VENDA is not in every item dataset, so it is looked up with FindField first; when
        // absent it counts as 0.
        const double venda = it.FindField("PCO_VENDA") ? item("PCO_VENDA").AsFloat() : 0.0;
        if (valor > 0) {
            // A manual price wins over the composition's. With a manual price of 12.50 and a
            // composition of 10.00, VALOR becomes 12.50; with manual 0 it becomes 10.00, passed
            // through Arredonda2Monetario for client 34.
            item("VALOR").SetAsFloat(manual > 0 ? manual : NumeroCliente() == 34 ? Arredonda2Monetario(valor) : valor);
            if (!texto.isEmpty())
                item("OBS").SetAsString(texto);
        } else {
            // With no composition price the item falls back to the manual price, then to
            // PCO_VENDA. OBS is emptied here, while the branch above keeps it when no text came
            // back.
            item("VALOR").SetAsFloat(manual > 0 ? manual : venda);
            item("OBS").SetAsString(QString());
        }
        // another document's item takes its total on its own save
        if (&it == &quVendaItem)
            PVVerificaValorTotalItem();
    }
    // Outside mode "P" the changes stay pending in the row for the caller to post.
    if (!corrente)
        return false;
    if (EmEdicao(it))
        it.Post();
    return true;
}

// ---------------------------------------------------------------- steps of the item save
// Automatic compositions of generic items; skipped while another module saves orders.
void TdmVendas::ComposicoesAutomaticasItem(db::DataSet& ds, bool inserindo)
{
    TraceScope t("[quVendaItemBeforePost.Composicoes]");
    if (bSalvandoPedidoVendas)
        return;
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString generico = Opcao("GPITEMGENERICO").toUpper();
    const bool comQuantidade = item("QUANTIDADE").AsFloat() > 0;
    bool insere = false, verifica = false;
    // For client 34, mode "1" applies just to items whose unit is "CJ"; other clients get it for
    // any unit.
    if (generico == "1" && comQuantidade) {
        verifica = NumeroCliente() != 34 || item("UNIDADE_MEDIDA").AsString().toUpper() == "CJ";
        insere = verifica;
    } else if ((generico == "2" || generico == "Z") && comQuantidade) {
        // "Z" differs from "2" in one point: the composition is verified but no components are
        // inserted.
        insere = generico == "2";
        verifica = true;
    } else if (generico == "3" && comQuantidade && item("VEITCOMPRIMENTO").AsFloat() > 0 &&
               item("ORIGEM").AsString() == "2" && quVenda.FieldByName("AUX2").AsString() == "1") {
        insere = verifica = true;
    }
    // the generic item's components come with the production orders of the order
    if (insere && inserindo)
        PVItemInseriComposicaoAutomatica(item("NUMERO_PEDIDO").AsString(), item("CODIGO").AsString(),
                                         quVenda.FieldByName("OPERACAO").AsString(), item("COD").AsInteger());
    // Verification also runs when an existing item is edited, while insertion above needs a new
    // one. The mode here is 1, 2, 3 or Z, so the call takes its non-"P" path and does not reload
    // the items.
    if (verifica)
        PVItemVerificaComposicaoVariavel();
}

// The grade lines the product package writes as items of the order under this item.
void TdmVendas::GradeItem(db::DataSet& ds)
{
    const QString grade = Opcao("PRGRADE").toUpper();
    if (grade != "S" && grade != "M")
        return;
    TraceScope t("[quVendaItemBeforePost.Grade]");
    auto item = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    const QString produto = item("CODIGO").AsString(), numero = item("NUMERO_PEDIDO").AsString();
    const int sequencia = item("COD").AsInteger();
    // Grade lines are rows of the same item table that point back to this item by product code and
    // sequence. All the sums below share this filter and take their parameters from chave in the
    // same order.
    const QString linhas = QStringLiteral(" from AVEC85IT where NUMERO_PEDIDO = ? and VEITCODIGOGENERICO = ? and "
                                          "VEITSEQUENCIAGENERICO = ?");
    const QVariantList chave{numero, produto, sequencia};
    if (grade == "S") {
        bool gravou = false;
        {
            // The inner braces end the guard as soon as the window closes, so the splash is back
            // before the sums are read.
            SplashOculto splash;
            gravou = vendas::ChamaEntrada("SelecionaGrade", {produto, numero, sequencia, item("VEITCFOP").AsString(),
                                                             item("LECODIGO").AsString(), item("VALOR").AsFloat()})
                         .toBool();
        }
        if (!gravou)
            return;
        item("QUANTIDADE").SetAsFloat(NumeroDe(Valor(dm_, "select sum(QUANTIDADE)" + linhas, chave)));
        // The quantity is rounded to two decimals before the search, so 49.999999 still reaches a
        // step of 50. With steps at 10, 50 and 100, a quantity of 60 takes the price of step 50.
        if (Opcao("PVDESCONTOPRCL").toUpper() == "1") {
            // the price of the largest quantity step the grade reaches; no step keeps the price
            const QVariant preco = Valor(dm_,
                                         "select first 1 DAVALOR from ACEC11DA where PRCODIGO = ? and DAIDENTIFICADOR = 'Q' "
                                         "and DAQUANTIDADE <= ? order by DAQUANTIDADE desc",
                                         {produto, qRound64(item("QUANTIDADE").AsFloat() * 100) / 100.0});
            if (!preco.isNull())
                item("VALOR").SetAsFloat(preco.toDouble());
        }
        return;
    }
    {
        SplashOculto splash;
        // The answer is not examined: the sums below decide whether anything changed.
        vendas::ChamaEntrada("SelecionaArvorePedido", {numero, produto, sequencia, item("VALOR").AsFloat(),
                                                       item("VEITCFOP").AsString(), item("LECODIGO").AsString()});
    }
    const double quantidade = NumeroDe(Valor(dm_, "select sum(QUANTIDADE)" + linhas, chave));
    // a tree with no lines leaves the item as typed (no division by a zero quantity)
    if (quantidade == 0)
        return;
    const double total = NumeroDe(Valor(dm_, "select sum(TOTAL_UNIT)" + linhas, chave));
    item("QUANTIDADE").SetAsFloat(quantidade);
    item("TOTAL_UNIT").SetAsFloat(total);
    // The unit price is derived from the total. Lines adding up to 100.00 over 3 units give
    // 33.3333, and TOTAL_UNIT keeps the summed 100.00 and not 3 x 33.3333 = 99.9999.
    item("VALOR").SetAsFloat(Arredonda4Monetario(total / quantidade));
}

// The composition window of a specific generic item; what it answers is not used.
void TdmVendas::ComposicaoEspecificaItem(db::DataSet& ds)
{
    // Same argument layout as PVItemVerificaComposicao, but the last two values are fixed at false
    // and true, and position 3 is not read back.
    QVariantList a{ds.FieldByName("CODIGO").AsString(), quVenda.FieldByName("NUMERO_PEDIDO").AsString(),
                   quVenda.FieldByName("AUX2").AsString(), 0.0, ConjuntoDeItens(ds), false, true};
    vendas::ChamaEntrada("SelecionaComposicaoManual", a);
}
