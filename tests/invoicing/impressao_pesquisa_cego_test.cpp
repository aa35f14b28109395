// The exit search's print leaves out the items of a closed collection, from its lines and from its totals; the
// entry search imports into the current return only items picked one by one.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocEntImp.h"
#include "invoicing/uPesqDocSai.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include "invoicing/uPesqDocSaiImp.h"
#include <QDateEdit>

namespace impressao_pesquisa_cego {

using documentos::F;

// Documents of January 2020 only, so the fixture's own headers (this month) stay out of the prints.
void Periodo(QWidget& w)
{
    F(w, "edDataInicial")->setText("01/01/2020");
    F(w, "edDataFinal")->setText("31/01/2020");
    F<QDateEdit>(w, "dtpDataInicial")->setDate(QDate(2020, 1, 1));
    F<QDateEdit>(w, "dtpDataFinal")->setDate(QDate(2020, 1, 31));
}

QString Texto(report::Report& r)
{
    report::PreparedReport& p = r.Prepare();
    QStringList t;
    for (int i = 0; i < p.PageCount(); ++i)
        t << p.PageTexts(i);
    return t.join("\n");
}

class ImpressaoSaida : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00005', 'CARLA')");
        Executa(documentos::Cabecalho(600, "00005", 1, "DATA = '2020-01-10', TOTAL_DOC = 80"));
        Executa(documentos::Cabecalho(601, "00005", 1, "DATA = '2020-01-11', TOTAL_DOC = 40"));
        Executa(documentos::Item(600, "00005", 1, 1, "P1", 2, 10, "DATA = '2020-01-10'"));
        Executa(documentos::Item(600, "00005", 1, 2, "P2", 3, 5.5, "DATA = '2020-01-10'"));
        Executa(documentos::Item(600, "00005", 1, 3, "P3", 1, 100,
                                 "DATA = '2020-01-10', OBSERVACAO_PRODUTO = 'Colecao Fechada'"));
        Executa(documentos::Item(601, "00005", 1, 1, "P5", 4, 2.5, "DATA = '2020-01-11'"));
    }
    void TearDown() override
    {
        janela.reset();
        BancoDocumentos::TearDown();
    }
    std::unique_ptr<TfmPesquisaDocumentosSaida> janela;
};

TEST_F(ImpressaoSaida, TotaisGeraisSemOItemDeColecaoFechada)
{
    janela = std::make_unique<TfmPesquisaDocumentosSaida>();
    janela->show();
    Periodo(*janela);
    auto r = MontaImpressaoDocumentosSaida(*janela, false);
    ASSERT_NE(r, nullptr);
    const QString t = Texto(*r);
    // products: 2 x 10 + 3 x 5,50 + 4 x 2,50 = 20 + 16,50 + 10 = 46,50 (the 100,00 of "colecao fechada" left out)
    EXPECT_TRUE(t.contains("Total Geral Produto: R$ 46,50")) << t.toStdString();
    EXPECT_FALSE(t.contains("BORRACHA"));
    EXPECT_TRUE(t.contains("CANETA") && t.contains("REGUA"));
    // summary quantity 2 + 3 + 4 = 9 (the closed collection's 1 left out)
    EXPECT_TRUE(t.contains("9,00"));
}

// With PRSALVARDESCCOM "S" the item line shows the product's commercial description, in both prints.
TEST_F(ImpressaoSaida, DescricaoComercialComAOpcao)
{
    Executa("update ACEC1101 set PRDESCRICAOCOMERCIAL = 'CANETA ESFEROGRAFICA AZUL' where CODIGO = 'P1'");
    Executa(documentos::Cabecalho(700, "00009", 5, "DATA = '2020-01-15', TOTAL_DOC = 20"));
    Executa(documentos::Item(700, "00009", 5, 1, "P1", 2, 10, "DATA = '2020-01-15'"));
    for (const char* opcao : {"N", "S"}) {
        SCOPED_TRACE(opcao);
        Empresa(QString("PRSALVARDESCCOM = '%1'").arg(opcao));
        const bool comercial = QString(opcao) == "S";
        TfmPesquisaDocumentosSaida saida;
        saida.show();
        Periodo(saida);
        auto rs = MontaImpressaoDocumentosSaida(saida, false);
        const QString ts = Texto(*rs);
        EXPECT_EQ(ts.contains("CANETA ESFEROGRAFICA AZUL"), comercial) << ts.toStdString();
        TfmPesquisaDocumentosEntrada entrada;
        entrada.show();
        Periodo(entrada);
        entrada.bbOkClick();
        auto re = MontaImpressaoDocumentosEntrada(entrada, true);
        const QString te = Texto(*re);
        EXPECT_EQ(te.contains("CANETA ESFEROGRAFICA AZUL"), comercial) << te.toStdString();
        EXPECT_TRUE(te.contains("000700")) << te.toStdString();
    }
}

// With the document list focused, "Importar Para Devolução" says so and appends nothing to the current document.
TEST_F(BancoDocumentos, ImportarParaDevolucaoComAListaDeDocumentosEmFoco)
{
    Executa(documentos::Item(120, "00007", 5, 1, "P1", 2, 10));
    TfmPesquisaDocumentosEntrada janela;
    janela.show();
    janela.activateWindow();
    janela.bbOkClick();
    janela.GradeDocumentos().setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(janela.GradeDocumentos().hasFocus());
    const int itens = Valor("select count(*) from ACEM14IT").toInt();
    try {
        janela.ImportarItemDevolucaoCorrente();
    } catch (const db::EAbort&) {
    }
    EXPECT_TRUE(Mostrados().contains(
        QString::fromUtf8("Para importar para devolução corrente é necessário selecionar itens individualmente!")))
        << Mostrados().join(" / ").toStdString();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), itens);
}

} // namespace impressao_pesquisa_cego
