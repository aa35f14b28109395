// The commission tool case by case: its period, the list of commission payables, the payment text of the
// result, and the figures its report works out per item.
#include "BancoComissao.h"
#include "partners/uFornecedorComissao.h"
#include "partners/uFornecedorComissaoImpressao.h"
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using namespace comissao_teste;

// Drives the commission window as a user would and checks what its lists and its report show. A
// test inserts its rows, opens the window, fills in the edits and reads them into the filters;
// only then does it search or calculate, and it reads the resulting dataset. The report object
// works on the row where the window's dataset stands, so moving that cursor changes the item it
// works out.
class CasosJanelaComissao : public Comissao {
public:
    void TearDown() override
    {
        // The window must be destroyed before the base fixture is taken down, since it was opened
        // on what that fixture set up.
        janela.reset();
        Comissao::TearDown();
    }
    // The reference returned is valid until the next call or the end of the test, because the
    // fixture owns the window. Pending events are processed so that the window has finished
    // showing before the test touches its controls.
    TfmFornecedorComissao& Abre()
    {
        janela = std::make_unique<TfmFornecedorComissao>();
        janela->Show();
        QApplication::processEvents();
        return *janela;
    }
    // Looks a control up by object name and type, and needs the window open. A wrong name or type
    // throws with the name in the message, so callers can use the pointer without checking it.
    template <class W>
    W* Controle(const char* nome)
    {
        W* w = janela->findChild<W*>(nome);
        if (!w)
            throw std::runtime_error(std::string("no control ") + nome);
        return w;
    }
    QLineEdit& Ed(const char* nome) { return *Controle<QLineEdit>(nome); }
    QCheckBox& Ck(const char* nome) { return *Controle<QCheckBox>(nome); }
    // The fixture's March typed into the period edits, as the user does it.
    void Periodo(TfmFornecedorComissao& j)
    {
        // Either edit may be a date edit or a plain line edit, so both types are tried; any other
        // type records a failure and the loop goes on.
        for (const auto& [nome, data] : {std::pair{"mdDataInicial", dia1}, {"mdDataFinal", dia31}}) {
            QWidget* w = Controle<QWidget>(nome);
            if (auto* d = qobject_cast<QDateEdit*>(w))
                d->setDate(data);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(data.toString("dd/MM/yy"));
            else
                ADD_FAILURE() << nome << " is a " << w->metaObject()->className();
        }
        // Filters change only when the edits are read, so a test fills in its other edits and
        // ticks before calling Periodo.
        j.LerFiltros();
    }
    // The texts of a column of the lower tabs' list.
    QStringList Lista(const char* campo) { return Coluna(janela->quPesq, campo); }
    // Gives an empty list for a closed dataset. Otherwise the cursor is left past the last row, so
    // a caller that needs a current row must position the dataset again.
    static QStringList Coluna(db::DataSet& ds, const char* campo)
    {
        QStringList r;
        if (!ds.Active())
            return r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).AsString().trimmed();
        return r;
    }
    // The value is written with QString::number, which uses a point for decimals whatever the
    // locale and keeps six significant digits; larger or finer amounts would be rounded.
    void Pagar(const QString& vendedor, const QString& numero, double valor, const QDate& emissao,
               const QString& tipo = "O")
    {
        Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                "TIPO_DCTO, VALOR_DCTO, DATA_EMISSAO) values ('" + vendedor + "', '" + numero + "', '1', 'P', '01', '" +
                tipo + "', " + QString::number(valor) + ", " + D(emissao) + ")");
    }
    std::unique_ptr<TfmFornecedorComissao> janela;
};

TEST_F(CasosJanelaComissao, PeriodoComecaNoPrimeiroDiaDoMesEAcabaHoje)
{
    TfmFornecedorComissao& j = Abre();
    // Nothing is typed before this, so the filters receive the window's own defaults: opened on 17
    // May, they run from 1 to 17 May.
    j.LerFiltros();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(j.Calculo().filtros.dataInicial, QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(j.Calculo().filtros.dataFinal, hoje);
}

TEST_F(CasosJanelaComissao, PagamentosDeComissaoDaFaixaDoPeriodoESoDoTipoO)
{
    Vendedor("V1", "VENDEDOR UM", 0);
    Vendedor("V2", "VENDEDOR DOIS", 0);
    Pagar("V1", "0000001", 30, dia10);
    Pagar("V1", "0000002", 40, abril5);        // out of the period
    Pagar("V1", "0000003", 50, dia20, "X");    // not a commission payable
    Pagar("V2", "0000004", 60, dia20);
    TfmFornecedorComissao& j = Abre();
    Ed("edVendIni").setText("V1");
    Ed("edVendFim").setText("V1");
    Periodo(j);
    j.PesquisarComissao(j.quPesq, TTipoPesquisaComissao::tpcPagamento, false, false);
    // Each of the other three payables fails exactly one condition: 0000002 the date, 0000003 the
    // kind and 0000004 the seller.
    EXPECT_EQ(Lista("NUMERO_DOCUMENTO"), QStringList{"0000001"});
    // a second click on the label brings the range back
    j.laCodigoVendedorClick();
    j.laCodigoVendedorClick();
    EXPECT_EQ(Controle<QLabel>("laCodigoVendedor")->text(), "Código Vendedor");
    Ed("edVendFim").setText("V2");
    Periodo(j);
    j.PesquisarComissao(j.quPesq, TTipoPesquisaComissao::tpcPagamento, false, false);
    // Widening the range brings in V2's payable only; 0000002 and 0000003 stay out, as their date
    // and kind still do not match.
    EXPECT_EQ(Lista("NUMERO_DOCUMENTO"), (QStringList{"0000001", "0000004"}));
}

TEST_F(CasosJanelaComissao, PagamentoDaRegraMostradoPorExtenso)
{
    Regra(1, "V", "CVPAGAMENTO", "'P'");
    // A code without a text of its own, to contrast with 'P', which is shown written out.
    Regra(2, "V", "CVPAGAMENTO", "'X'");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Vendedor("V2", "VENDEDOR DOIS", 2, 5);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);
    Documento("000002", "V2", dia10, 100);
    Item("000002", 1, "P1", 1, 100.00, dia10);
    TfmFornecedorComissao& j = Abre();
    Periodo(j);
    j.Calculo().CalcularComissao();
    db::MemTable& c = j.Calculo().cdsComissao;
    QStringList textos;
    for (c.First(); !c.Eof(); c.Next())
        textos << c.FieldByName("foCodigo").AsString() + "=" + c.FieldByName("cvPagamento").DisplayText();
    // QStringList::contains compares whole entries, so the "V2=" looked for next matches only if
    // the text after the sign is empty; "V2=X" would fail.
    EXPECT_TRUE(textos.contains("V1=P - Pelos Pagamentos do Cliente")) << textos.join(";").toStdString();
    EXPECT_TRUE(textos.contains("V2=")) << textos.join(";").toStdString();   // any other code: empty
}

// ---------------------------------------------------------------- the report's and receipt's figures

TEST_F(CasosJanelaComissao, ItemDoRelatorioDevolucaoDescontoEResultado)
{
    // Rule: amount percentage 80. Item: 5 x 40,00 = 200,00 (register price 50,00), returned 50,00, commission
    // 7,50 at 5 %, cost 20,00.
    Regra(1, "V", "CVMONPERCENTUAL", "80");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Executa("update ACEC1101 set PCO_VENDA = 50, PRCMV = 20 where CODIGO = 'P1'");
    Documento("000001", "V1", dia10, 200);
    // The last two arguments name extra columns and give their values in the same order. The
    // commission of 7,50 is stored directly, since no calculation runs in this test.
    Item("000001", 1, "P1", 5, 200.00, dia10, "101",
         "VALOR_UNITARIOPRODUTO, MEITCOMISSAODEVVALOR, COMISSAO, MEITCOMISSAOPER", "40, 50, 7.5, 5");
    TfmFornecedorComissao& j = Abre();
    Ed("edVendIni").setText("V1");
    Ed("edVendFim").setText("V1");
    Periodo(j);
    j.PesquisarComissao(j.quRelCom, TTipoPesquisaComissao::tpcProduto, false, false);
    ASSERT_EQ(Coluna(j.quRelCom, "DOCUMENTO"), QStringList{"1"});
    // Reading the column left the cursor at the end, and the report needs it on the item.
    j.quRelCom.First();
    TqrFornecedorComissaoImpRel rel(j.quRelCom, j.Calculo());
    // devolution: 50 + (100 - 80) / 100 x 200 = 90; outside the company mode the calculation's figures
    TqrFornecedorComissaoImpRel::Item i = rel.CalcularItem();
    EXPECT_NEAR(i.devolucao, 90.00, 0.001);
    EXPECT_NEAR(i.comissaoVal, 7.50, 0.001);
    EXPECT_NEAR(i.comissaoPer, 5.00, 0.001);
    // discount from the register price: 100 - 200 x 100 / (5 x 50) = 20
    EXPECT_EQ(rel.CelulaDesconto(), "20,00");
    // result with a 10 % markup: (40 x 0,90 - 20) x 100 / 40 = 40
    rel.rMarkup = 10;
    EXPECT_NEAR(rel.PercentualResultado(), 40.00, 0.001);
    // company mode, rate from the seller (5 %): 200 x 80 / 100 x 5 / 100 = 8,00
    rel.bEmpresaUnica = true;
    rel.sAliquota = "V";
    rel.sServico = "S";
    rel.rComVendedor = 5;
    rel.rPercentualMontante = 80;
    i = rel.CalcularItem();
    // The partial return does not reduce the commission in this mode: the base is 80 % of the full
    // 200,00, that is 160,00, and 5 % of it is 8,00.
    EXPECT_NEAR(i.comissaoVal, 8.00, 0.001);
    EXPECT_NEAR(i.comissaoPer, 5.00, 0.001);
}

} // namespace

namespace empresa_unica {

// One seller whose rule counts the company's sales: the report works out each item's commission itself.
TEST_F(CasosJanelaComissao, ModoEmpresaUnicaPorFonteDaTaxaEServico)
{
    // Amount percentage 80. Items: P1 goods 200,00; P2 a service 100,00; P3 goods 100,00 returned 80,00
    // (its return value 80 + 20 % of 100 = 100 equals the item: nothing). Customer rate 3 %.
    Regra(1, "C", "CVMONPERCENTUAL", "80");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Produto("P3");
    // This value is what makes P2 a service for the report; P1 and P3 remain goods.
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P2'");
    Executa("update AUGC0301 set CLCOMISSAO = 3 where CODIGO_CLIENTE = 'C0001'");
    Documento("000001", "V1", dia10, 400);
    Item("000001", 1, "P1", 1, 200.00, dia10);
    Item("000001", 2, "P2", 1, 100.00, dia10);
    Item("000001", 3, "P3", 1, 100.00, dia10, "101", "MEITCOMISSAODEVVALOR", "80");
    TfmFornecedorComissao& j = Abre();
    Ed("edVendIni").setText("V1");
    Ed("edVendFim").setText("V1");
    Periodo(j);
    j.PesquisarComissao(j.quRelCom, TTipoPesquisaComissao::tpcProduto, false, false);
    TqrFornecedorComissaoImpRel rel(j.quRelCom, j.Calculo());
    rel.bEmpresaUnica = true;
    rel.rPercentualMontante = 80;
    rel.rComVendedor = 5;
    rel.rComServico = 4;
    // Each case sets the rate source and the service mode, picks a product, and gives the expected
    // rate and value. Under "V" as service mode a service takes rComServico, 4 %, even though the
    // rate source is the customer.
    const struct {
        const char* aliquota;
        const char* servico;
        const char* produto;
        double per, val;
    } casos[] = {
        {"C", "S", "P1", 3, 4.80},   // 200 x 80 / 100 x 3 / 100
        {"V", "S", "P1", 5, 8.00},   // 200 x 80 / 100 x 5 / 100
        {"C", "N", "P2", 0, 0},      // a service under "N"
        {"C", "V", "P2", 4, 3.20},   // 100 x 80 / 100 x 4 / 100
        {"C", "S", "P3", 0, 0},      // returned whole
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.aliquota) + c.servico + c.produto);
        rel.sAliquota = c.aliquota;
        rel.sServico = c.servico;
        // The item worked out is the one under the cursor, so a failed search must stop the test;
        // otherwise the previous product would be checked against this case's figures.
        ASSERT_TRUE(j.quRelCom.Locate("CODIGOPRODUTO", c.produto));
        const TqrFornecedorComissaoImpRel::Item i = rel.CalcularItem();
        EXPECT_NEAR(i.comissaoPer, c.per, 0.001);
        EXPECT_NEAR(i.comissaoVal, c.val, 0.001);
    }
}

} // namespace empresa_unica

namespace por_documento {

TEST_F(CasosJanelaComissao, PagamentoPorDocumentoSomaAComissaoEOcultaOsPagos)
{
    // Document 1: items with commission 3,00 and 2,00 (totals 60 + 40); document 2: no commission;
    // document 3: commission 1,50 already paid by payable 0000009.
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 100);
    // The commissions are stored with the items because this search lists what is recorded and no
    // calculation is run before it.
    Item("000001", 1, "P1", 1, 60.00, dia10, "101", "COMISSAO", "3");
    Item("000001", 2, "P2", 1, 40.00, dia10, "101", "COMISSAO", "2");
    Documento("000002", "V1", dia10, 50);
    Item("000002", 1, "P1", 1, 50.00, dia10);
    // The column holds the number of the payable that settled the document's commission, which is
    // what marks it as paid.
    Documento("000003", "V1", dia20, 30, "101", "MECOMISSAODOCUMENTO", "'0000009'");
    Item("000003", 1, "P1", 1, 30.00, dia20, "101", "COMISSAO", "1.5");
    TfmFornecedorComissao& j = Abre();
    Ed("edVendIni").setText("V1");
    Ed("edVendFim").setText("V1");
    Periodo(j);
    j.PesquisarComissao(j.quPesq, TTipoPesquisaComissao::tpcPagamentoDocumento, false, false);
    // Document 2 is absent because it has no commission; document 3, already paid, still appears
    // while the hiding box is not ticked.
    EXPECT_EQ(Lista("DOCUMENTO"), (QStringList{"1", "3"}));
    ASSERT_TRUE(j.quPesq.Locate("DOCUMENTO", 1));
    // One row stands for the whole document, with its items added up: 3,00 + 2,00 = 5,00 here and
    // 60,00 + 40,00 = 100,00 below.
    EXPECT_NEAR(j.quPesq.FieldByName("COMISSAO").AsFloat(), 5.00, 0.001);
    EXPECT_NEAR(j.quPesq.FieldByName("VALOR_TOTAL_UNIT").AsFloat(), 100.00, 0.001);
    // the document tab's "Ocultar Comissão Paga"
    auto* abas = janela->findChild<QTabWidget*>("pcInferior");
    ASSERT_NE(abas, nullptr);
    QCheckBox* ocultar = nullptr;
    // The box is found by its caption within the tab at index 3, so reordering the tabs or
    // rewording the caption breaks this search.
    for (QCheckBox* c : abas->widget(3)->findChildren<QCheckBox*>())
        if (c->text() == "Ocultar Comissão Paga")
            ocultar = c;
    ASSERT_NE(ocultar, nullptr);
    ocultar->setChecked(true);
    // Reads the edits again so that the tick just made reaches the filters.
    Periodo(j);
    j.PesquisarComissao(j.quPesq, TTipoPesquisaComissao::tpcPagamentoDocumento, false, false);
    EXPECT_EQ(Lista("DOCUMENTO"), QStringList{"1"});
}

TEST_F(CasosJanelaComissao, SeriesDosItensSoAsDaListaOuMenosAsExcetuadas)
{
    Regra(1, "V");
    Vendedor("V1", "VENDEDOR UM", 1, 5);
    Documento("000001", "V1", dia10, 100);
    Item("000001", 1, "P1", 1, 100.00, dia10);   // series '1'
    TfmFornecedorComissao& j = Abre();
    Ed("edVendIni").setText("V1");
    Ed("edVendFim").setText("V1");
    // The texts carry their own quotes, as the user would type them. An empty text sets no
    // restriction, so the item of series '1' is listed when '1' is asked for or when only '2' is
    // excepted.
    const struct {
        const char* series;
        const char* exceto;
        int linhas;
    } casos[] = {{"'1'", "", 1}, {"'2'", "", 0}, {"", "'1'", 0}, {"", "'2'", 1}};
    for (const auto& c : casos) {
        // The window stays open across the cases, so both edits are rewritten each time, even with
        // an empty text; otherwise the previous case's series would still filter.
        Ed("edSeries").setText(c.series);
        Ed("edExcetoSeries").setText(c.exceto);
        Periodo(j);
        j.PesquisarComissao(j.quPesq, TTipoPesquisaComissao::tpcProduto, false, false);
        EXPECT_EQ(Lista("DOCUMENTO").size(), c.linhas) << c.series << "/" << c.exceto;
    }
}

} // namespace por_documento
