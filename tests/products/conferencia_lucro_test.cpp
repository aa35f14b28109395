// The profit check, the margin colour and the cost history rows held against their texts.
#include "BancoCustos.h"
#include "products/dmCustos.h"
#include "support/TextoNoTeste.h"
#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_lucro {

class ConfLucro : public BancoCustos {};

TEST_F(ConfLucro, CorDaMargem)
{
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (1, 30, 'clRed')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (2, 15, 'clLime')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (3, 10, 'clBlue')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (4, 14, '')");
    // the smallest threshold above the margin with a colour
    EXPECT_EQ(C().RetornaCorLucro(12), QColor(0, 255, 0));
    EXPECT_EQ(C().RetornaCorLucro(40), QColor(255, 255, 255));
    EXPECT_EQ(C().RetornaCorLucro(5), QColor(0, 0, 255));
    // Delphi's $00BBGGRR order
    EXPECT_EQ(TdmCustos::CorDoTexto("$000000FF"), QColor(255, 0, 0));
}

TEST_F(ConfLucro, LinhaDoHistoricoDeCusto)
{
    Produto("P1", "PCO_CUSTO = 7, ESTOQUE = 3");
    C().CarregaProdPrecoMedio("P1", QDate(2026, 3, 1), "01", "L01");
    auto& ds = C().quProdPrecoMedio;
    tela->CancelUnscripted = true;
    ds.Append();
    // a new row: the first day of this month, zeros, the session's branch
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(ds.FieldByName("BLDATA").AsDate(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(ds.FieldByName("BLLOCAL").AsString(), "01");
    EXPECT_DOUBLE_EQ(ds.FieldByName("BLPRECOMEDIO").AsFloat(), 0);
    ds.FieldByName("BLCODIGOPRODUTO").SetText("p1");
    EXPECT_EQ(ds.FieldByName("BLCODIGOPRODUTO").AsString(), "P1");
    EXPECT_DOUBLE_EQ(ds.FieldByName("BLPRECOCUSTO").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(ds.FieldByName("BLQUANTIDADE").AsFloat(), 3);
    // no stock location: refused
    ds.FieldByName("LECODIGO").SetAsString("");
    EXPECT_THROW(ds.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Local de estoque não informado. Gravação abortada");
    ds.FieldByName("LECODIGO").SetAsString("L01");
    ds.FieldByName("BLPRECOMEDIO").SetAsFloat(6.5);
    ds.Post();
    EXPECT_EQ(Conta("ACEC11BL", "where BLCODIGOPRODUTO = 'P1'"), 1);
    EXPECT_TRUE(Auditoria().join("\n").contains("Alterou Cálculo do Preço Médio |Codigo/Data P1/")) << Auditoria().join("\n").toStdString();
    // the same product, branch, location and date again: refused
    ds.Append();
    ds.FieldByName("BLCODIGOPRODUTO").SetAsString("P1");
    ds.FieldByName("LECODIGO").SetAsString("L01");
    EXPECT_THROW(ds.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Já existe um registro com mesmo produto e data. Gravação abortada");
    ds.Cancel();
}

// ---------------------------------------------------------------- group formulas
class ConfFormula : public BancoCustos {
protected:
    void Grupo(const QString& codigo, const QString& atribuicao)
    {
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('" + codigo + "', 'GRUPO')");
        Executa("update ACEC1201 set " + atribuicao + " where CODIGO = '" + codigo + "'");
    }
    double Calcula(const QString& grupo, const TdmCustos::FlagsFormula& flags, double quantidade = 2,
                   double impressa = 3, double largura = 1.25, double comprimento = 1.1)
    {
        return C().RetornaPrecoQuantidadeCalculadoGrupoPedido("P1", grupo, "", 0, 0, quantidade, impressa, 0, 0, 0, 0,
                                                              0, 1, "", flags, largura, comprimento);
    }
};

TEST_F(ConfFormula, FormulasDoGrupo)
{
    Produto("P1", "PCO_CUSTO = 7.333, MARGEM_LUCRO = 50");
    Grupo("G1", "GRFORMULAPCO = '#PC*(1+#ML/100)#A2', GRFORMULAQTDE = '#QP*#DL*#DC#AC', "
                "GRFORMULAQUEBRA = '#QP+#ZZ', GRFORMULAQTDEIMP = '#QP*#DL*#DC#A3#FI'");
    Grupo("G2", "GRFORMULAQTDE = '#QP*#DL*#DC#IN'");
    Grupo("G3", "GRFORMULAQTDE = '#QP+abc'");
    Grupo("G4", "GRFORMULAQTDE = '#QP+abc', GRFORMULAERRO = 'N'");
    const TdmCustos::FlagsFormula preco{true, false, false, false, false, false, false, false, false};
    const TdmCustos::FlagsFormula quantidade{};
    // 7.333 x 1.5 = 10.9995 -> 11.00
    EXPECT_DOUBLE_EQ(Calcula("G1", preco), 11);
    // 2 x 1.25 x 1.1 = 2.75: up to 3, or its integer part 2
    EXPECT_DOUBLE_EQ(Calcula("G1", quantidade), 3);
    EXPECT_DOUBLE_EQ(Calcula("G2", quantidade), 2);
    // the last flag set wins; an unknown token takes the previous token's value: 4 + 4
    TdmCustos::FlagsFormula quebra = preco;
    quebra[1] = true;
    EXPECT_DOUBLE_EQ(Calcula("G1", quebra, 4), 8);
    // up to the next hundredth, times the printed quantity: 2 x 1.25 x 1.1001 = 2.75025 -> 2.76 x 3
    TdmCustos::FlagsFormula impressa{};
    impressa[3] = true;
    EXPECT_NEAR(Calcula("G1", impressa, 2, 3, 1.25, 1.1001), 8.28, 1e-9);
    // no group, or an empty formula: 0
    EXPECT_DOUBLE_EQ(Calcula("", preco), 0);
    EXPECT_DOUBLE_EQ(Calcula("G2", preco), 0);
    // an invalid formula is named to the user, unless the group says not to
    tela->CancelUnscripted = true;
    EXPECT_DOUBLE_EQ(Calcula("G3", quantidade), 0);
    EXPECT_TRUE(tela->LastMessage().startsWith("Fórmula de cálculo inválido: ")) << tela->LastMessage().toStdString();
    tela->Clear();
    EXPECT_DOUBLE_EQ(Calcula("G4", quantidade), 0);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

} // namespace conferencia_lucro
