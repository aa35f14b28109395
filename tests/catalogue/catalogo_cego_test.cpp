// The cost calculation with its sale prices fixed and with another user's rows beside the clerk's, and the
// filter of the procedure-based calculation's product picker, on rows written straight into their tables.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "products/uCalculoCusto.h"
#include <gtest/gtest.h>

namespace {

template <class F> void AcaoC(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}


// ---------------------------------------------------------------- the cost calculation

class CalculoCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        LinhasCalculoCusto();
        c.CarregaPadrao();
        Produto("A1", "PRODUTO A1", "PCO_CUSTO, PCO_VENDA, TIPO_SUB_TRIB", "10, 20, 'T'");
    }
    // A work row of the user with every sale-side percentage 0 (sequence + 100: the table numbers its rows as
    // a whole and the reserved rows hold 0 to 2).
    void Linha(int sequencia, double valor, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE, "
                        "MCMARGEMPER, MCICMSSAIPER, MCDESCONTOPER, MCPIS, MCCOFINS, MCIR, MCCSLL, MCIS, MCOUTROS, "
                        "MCCOMISSAOPER, MCFRETE, MCSEGURO, MCDESPESAS, MCIPIVAL, MCIPIPER, MCICMSENTVAL, MCICMSENTPER, "
                        "MCCREDPISVAL, MCCREDPISPER, MCISSPER, MCDESPESAUNITARIA, MCIMPIMPOSTO, PXCODIGO%1) values "
                        "('%2', 'A1', %3, %4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0%5)")
                    .arg(colunas.isEmpty() ? QString() : ", " + colunas, c.Usuario())
                    .arg(sequencia + 100)
                    .arg(valor, 0, 'f', 4)
                    .arg(valores.isEmpty() ? QString() : ", " + valores));
    }
    double Col(const QString& coluna, int sequencia)
    {
        return Valor(QString("select %1 from ACEM14MC where MCUSUARIO = '%2' and MCSEQUENCIA = %3")
                         .arg(coluna, c.Usuario())
                         .arg(sequencia + 100))
            .toDouble();
    }
    bool Calcula()
    {
        TotaisCalculoCusto t;
        bool ok = false;
        AcaoC([&] { ok = c.CalcularProdutoTabelaTempoaria(t); });
        return ok;
    }
    TCalculoCusto c;
};

// "Fixar Valor Venda": the typed sale stays; the margin follows it and the break-even price (100 with no sale
// percentages): profit 150 - 100, margin 150 x 100 / 100 - 100.
TEST_F(CalculoCego, VendaFixada)
{
    Linha(1, 100, "MCVALORVENDA", "150");
    c.op.fixarValorVenda = true;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCVALORVENDA", 1), 150, 1e-9);
    EXPECT_NEAR(Col("MCPE", 1), 100, 1e-6);
    EXPECT_NEAR(Col("MCLUCROREAL", 1), 50, 1e-6);
    EXPECT_NEAR(Col("MCMARGEMPER", 1), 50, 1e-6);
}

// Another user's rows are not priced or cleared; the next sequence is over the whole table.
TEST_F(CalculoCego, UsuariosSeparados)
{
    Linha(10, 100);
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE) values "
            "('OUTRO', 'A1', 111, 50, 1)");
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCVALORVENDA", 10), 100, 1e-6);
    EXPECT_NEAR(Valor("select coalesce(MCVALORVENDA, 0) from ACEM14MC where MCUSUARIO = 'OUTRO'").toDouble(), 0, 1e-9);
    EXPECT_EQ(TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 112);
    c.LimparTabelaPesquisa();
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = '" + c.Usuario() + "'"), 0);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'OUTRO'"), 1);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'DEFAULT'"), 1);
}

// ---------------------------------------------------------------- the picker of the procedure-based calculation

class SeletorCego : public BancoCatalogo {
protected:
    void TearDown() override
    {
        delete fmProdutoAquiSPPesq;
        fmProdutoAquiSPPesq = nullptr;
        BancoCatalogo::TearDown();
    }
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

// A row whose value is blank adds no condition: every product is listed.
TEST_F(SeletorCego, LinhaSemValorNaoFiltra)
{
    Produto("AB1", "ABCDE");
    Produto("OK1", "D'AGUA");
    auto* f = new TfmProdutoAquiSPPesq;
    fmProdutoAquiSPPesq = f;
    Linha(*f, "pd.DESCRICAO", "  ", "Igual");
    f->btnPesquisarClick();
    EXPECT_EQ(f->sFiltro, "");
    EXPECT_EQ(f->quProdutos.RecordCount(), 2);
}

} // namespace
