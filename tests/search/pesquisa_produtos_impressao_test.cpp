// The product search print prepared by the report engine: the title block on portrait and landscape pages,
// the columns and an empty query.
#include "support/ApoioBusca.h"
#include "platform/db/MemTable.h"
#include "platform/report/Prepared.h"
#include "search/uPesquisaProdutosImpressao.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Holds an in-memory query with the columns the report prints, so each test adds its product rows,
// prepares the report and looks up the resulting items by object name.
class ImpressaoProdutos : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        // In the type choice, || binds tighter than ?:, so CODIGOPROD and the name starting with
        // DESC become text and the rest, such as Embarcado or ESTOQUE, become floats. The fields
        // must all be declared before CreateDataSet builds the set from them.
        for (const char* c : {"CODIGOPROD", "DESCRICAO", "Embarcado", "ESTOQUE", "Disponivel", "Reservado", "Previsao",
                              "PCO_VENDA", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "QRTEAUX1"})
            consulta.AddField(c, QString(c).startsWith("DESC") || QString(c) == "CODIGOPROD" ? db::FieldType::ftString
                                                                                              : db::FieldType::ftFloat, 40);
        consulta.CreateDataSet();
    }
    void Linha(const char* codigo, const char* descricao, double estoque)
    {
        consulta.Append();
        consulta.FieldByName("CODIGOPROD").SetAsString(codigo);
        consulta.FieldByName("DESCRICAO").SetAsString(descricao);
        consulta.FieldByName("ESTOQUE").SetAsFloat(estoque);
        consulta.Post();
    }
    // The left (mm from the page's corner) of every item of an object on the first page.
    static double Esquerda(const report::PreparedReport& p, const QString& objeto)
    {
        // The first item with the name decides, which matters for objects repeated once per
        // record. A missing name records a failure and yields -1 instead of stopping the test.
        for (const report::PageItem& i : p.Pages.at(0).items)
            if (i.objectName == objeto)
                return i.rect.left();
        ADD_FAILURE() << "no " << objeto.toStdString();
        return -1;
    }
    // Repeated names are kept, so count() gives the number of times an object was printed. A
    // negative bandKind takes the items of every band.
    static QStringList Nomes(const report::PreparedReport& p, int bandKind = -1)
    {
        QStringList r;
        for (const report::PageItem& i : p.Pages.at(0).items)
            if (bandKind < 0 || i.bandKind == bandKind)
                r << i.objectName;
        return r;
    }
    db::MemTable consulta{"quConsulta"};
};

TEST_F(ImpressaoProdutos, PaisagemDeslocaOBlocoDaDireita)
{
    Linha("00001", "PARAFUSO", 10);
    Linha("00002", "PORCA", 4.5);
    TqrPesquisaProdutosImpressao r(&consulta);
    const report::PreparedReport retrato = r.Prepare();
    ASSERT_EQ(retrato.PageCount(), 1);
    EXPECT_EQ(Nomes(retrato).count("qrteCodigo"), 2) << "one detail line per product";
    EXPECT_FALSE(Nomes(retrato).contains("qrteAux1")) << "Auxiliar1 hidden unless the caller shows it";
    // The order matters: antes is filled in parallel, so antes[1] below is the position of
    // qrlaTitulo.
    const QStringList movem{"QRShape1", "qrlaTitulo", "QRShape2", "qrlaPrograma", "qrlaHoraEmissao",
                            "qrlaDataEmissao", "qrsdData", "qrsdHora"};
    QList<double> antes;
    for (const QString& n : movem)
        antes << Esquerda(retrato, n);
    const double empresa = Esquerda(retrato, "QRLabelEmpresa");
    // The distance is checked, not the absolute position, which leaves the page margin out: 303
    // for the title less 3 for the company label is 300 design units, converted to millimetres.
    EXPECT_NEAR(antes[1] - empresa, TqrPesquisaProdutosImpressao::Unidades(303 - 3), 0.01) << "title at its place";

    // The same report object is prepared three times. Each of the listed objects must move by 50
    // units in landscape, and going back to portrait must restore the first position, so the shift
    // may not accumulate between runs.
    r.Page.Landscape = true;
    const report::PreparedReport paisagem = r.Prepare();
    for (int i = 0; i < movem.size(); ++i)
        EXPECT_NEAR(Esquerda(paisagem, movem[i]) - antes[i], TqrPesquisaProdutosImpressao::Unidades(50), 0.01)
            << movem[i].toStdString();
    EXPECT_NEAR(Esquerda(paisagem, "QRLabelEmpresa"), empresa, 0.01) << "the company block stays";
    r.Page.Landscape = false;
    const report::PreparedReport deNovo = r.Prepare();
    EXPECT_NEAR(Esquerda(deNovo, "qrlaTitulo"), antes[1], 0.01) << "back at its place";
}

TEST_F(ImpressaoProdutos, ConsultaVaziaImprimeTituloCabecalhoERodape)
{
    TqrPesquisaProdutosImpressao r(&consulta);
    const report::PreparedReport p = r.Prepare();
    // Without records the report still yields one page, with title, column headings and page
    // number but no detail item.
    ASSERT_EQ(p.PageCount(), 1);
    const QStringList nomes = Nomes(p);
    EXPECT_TRUE(nomes.contains("qrlaTitulo"));
    EXPECT_TRUE(nomes.contains("qrlaCodigo"));
    EXPECT_TRUE(nomes.contains("qrsdPagina"));
    EXPECT_FALSE(nomes.contains("qrteCodigo")) << "no detail line";
    for (const report::PageItem& i : p.Pages[0].items) {
        if (i.objectName == "qrsdPagina") {
            EXPECT_EQ(i.text, QString::fromUtf8("Página 1"));
        }
    }
}

} // namespace
