// The product web-text editor's plain-text form, and the product picker of the procedure-based calculation:
// the filter its rows make and the products it finds, on products written straight into ACEC1101.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "catalogue/uProdutoFormatar.h"
#include "platform/db/MemTable.h"
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class TextoFiltroCego : public BancoCatalogo {
protected:
    void TearDown() override
    {
        delete fmProdutoAquiSPPesq;
        fmProdutoAquiSPPesq = nullptr;
        BancoCatalogo::TearDown();
    }
    // A filter row: the column expression, the value and the method.
    static void Linha(TfmProdutoAquiSPPesq& f, const QString& campo, const QString& valor, const QString& metodo)
    {
        db::MemTable& m = f.cdsInclusao;
        if (m.Locate("CampoBanco", campo, {}))
            m.Edit();
        else {
            m.Append();
            m.FieldByName("Campo").SetAsString(campo);
            m.FieldByName("CampoBanco").SetAsString(campo);
        }
        m.FieldByName("valor").SetAsString(valor);
        m.FieldByName("metodo").SetAsString(metodo);
        m.Post();
    }
};

// Lines joined by ",", a line with a blank, a comma or a double quote in double quotes (inner quotes doubled).
TEST_F(TextoFiltroCego, TextoSimplesDoEditor)
{
    Produto("0001", "TEXTO");
    TfmProdutoFormatar f;
    f.Editor().setPlainText("Primeira\nsegunda, linha");
    EXPECT_EQ(f.TextoSimples(), "Primeira,\"segunda, linha\"");
    f.Editor().setPlainText("diz \"oi\"");
    EXPECT_EQ(f.TextoSimples(), "\"diz \"\"oi\"\"\"");
    f.Editor().setPlainText("");
    EXPECT_EQ(f.TextoSimples(), "\"\"");
}

TEST_F(TextoFiltroCego, FiltroDoSeletorDeProdutos)
{
    Produto("ABC1", "ABCDE");
    Produto("XABC", "XYABC");
    Produto("OK1", "D'AGUA");
    auto* f = new TfmProdutoAquiSPPesq;
    fmProdutoAquiSPPesq = f;
    Linha(*f, "pd.DESCRICAO", "ABC", QString::fromUtf8("Começando por"));
    f->btnPesquisarClick();
    EXPECT_EQ(f->sFiltro, " and pd.DESCRICAO like 'ABC%'");
    EXPECT_EQ(f->quProdutos.RecordCount(), 1);
    Linha(*f, "pd.DESCRICAO", "D'A", "Contendo");
    f->btnPesquisarClick();
    EXPECT_EQ(f->sFiltro, " and pd.DESCRICAO containing 'D''A'");
    EXPECT_EQ(f->quProdutos.RecordCount(), 1);
    // a row whose value is empty adds nothing
    Linha(*f, "pd.DESCRICAO", "  ", "Igual");
    f->btnPesquisarClick();
    EXPECT_EQ(f->sFiltro, "");
    EXPECT_EQ(f->quProdutos.RecordCount(), 3);
}

} // namespace
