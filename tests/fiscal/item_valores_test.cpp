// The amounts a user overwrites on a document item: every tax and value column read the Brazilian way and
// kept to the cent, a typed total that gives the unit value back on request, the item's own operation, and
// the words the coded columns show.
#include "BancoRegistrosFiscais.h"
#include "platform/db/Errors.h"
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixture that leaves one item of product P1 in insert on document 123, so a test types straight
// over its columns. Nothing is saved by the tests: what they check is how a column takes a text,
// refuses it, shows it or changes its neighbours.
class ItemValores : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        // P1 is stored without stock, so this setting is what lets the tests give the exit a
        // quantity.
        Empresa("ACEITA_NEGATIVO = 'S'");
        Operacao(100, "1");
        // A second operation that exists, for the item that takes one other than its header's 100.
        Operacao(101, "1");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'PRODUTO P1', 50)");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA)"
                " values (123, '01', '01', 'C1', 100, current_date, 'S')");
        Fiscal().CarregarDocumento("123", "C1", "01", "100", "01");
        Fiscal().CarregaDocumentoItem("123", "C1", "01", "100", "01", false);
        I().Append();
        C("CODIGOPRODUTO").SetText("P1");
    }
    db::Query& I() { return Fiscal().quMovItem; }
    db::Field& C(const char* c) { return I().FieldByName(c); }
};

// The point groups thousands and the comma starts the decimals: 1.234,56 is 1234.56, 12,3456 is
// rounded to 12.35, and 12.5 becomes 125 because its point is dropped. The message differs by
// column, so one wired to another's rule fails.
TEST_F(ItemValores, ValoresDigitadosAoCentavo)
{
    const std::vector<std::pair<const char*, const char*>> colunas{
        {"MEITBASEICMS", "Valor da Base de ICMS Inválido."},
        {"MEITVALORICMS", "Valor de ICMS Inválido."},
        {"MEITSUBST", "Valor da Base de ICMS ST Inválido."},
        {"MEITVALORSUBST", "Valor de ICMS ST Inválido."},
        {"TOTAL_IPI_ITEM", "Valor de IPI Inválido."},
        {"MEITPIS", "Valor de PIS Inválido."},
        {"MEITCOFINS", "Valor de COFINS Inválido."},
        {"MEITVALORDESCONTO", "Valor de Desconto Inválido."},
        {"MEITIMPIMPOSTO", "Valor do Imposto de Importação Inválido."},
        {"MEITINSS", "Valor de INSS Inválido."},
        {"MEITCSLL", "Valor de CSLL Inválido."},
        {"MEITIR", "Valor de IR Inválido."},
        {"MEITIRSUB", "Valor de IR à Subtrair Inválido."},
        {"MEITINSSSUB", "Valor de INSS à Subtrair Inválido."},
        {"MEITCOFINSSUB", "Valor de COFINS à Subtrair Inválido."},
        {"MEITCSLLSUB", "Valor de CSLL à Subtrair Inválido."},
        {"MEITPISSUB", "Valor de PIS à Subtrair Inválido."},
    };
    const std::vector<std::pair<const char*, double>> digitados{{"1.234,56", 1234.56}, {"12,3456", 12.35}, {"12.5", 125}};
    for (const auto& [coluna, mensagem] : colunas) {
        SCOPED_TRACE(coluna);
        for (const auto& [texto, valor] : digitados) {
            C(coluna).SetText(texto);
            EXPECT_DOUBLE_EQ(C(coluna).AsFloat(), valor) << texto;
        }
        tela->Clear();
        EXPECT_THROW(C(coluna).SetText("abc"), db::EAbort);
        // 125 is the last accepted text of the list above, so it is what a refused text must
        // leave; reordering that list changes this number.
        EXPECT_DOUBLE_EQ(C(coluna).AsFloat(), 125);
        EXPECT_EQ(tela->MessageTexts(), QStringList{QString::fromUtf8(mensagem)});
    }
}

// A typed total of 90 is turned back into a unit value by undoing quantity and discount: 90 / (2 x
// 0.9) = 50, or 90 / 2 = 45 without discount. With unit value 0 no question is asked; with
// quantity 0 it is asked, but there is nothing to divide by and 50 stays.
TEST_F(ItemValores, TotalDigitadoRecalculaOUnitarioAPedido)
{
    struct Caso {
        const char* nome;
        double quantidade, unitario, desconto;
        const char* resposta;        // "" no question expected
        double unitarioEsperado;
    };
    const std::vector<Caso> casos{
        {"com desconto", 2, 50, 10, "Sim", 50},
        {"sem desconto", 2, 50, 0, "Sim", 45},
        {"não recalcula", 2, 50, 10, "Não", 50},
        {"sem valor unitário não pergunta", 2, 0, 10, "", 0},
        {"sem quantidade o unitário fica", 0, 50, 10, "Sim", 50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same unsaved item serves all cases, so each sets its three inputs again before the
        // total is typed.
        C("QUNATIDADEPRODUTO").SetAsFloat(c.quantidade);
        C("VALOR_UNITARIOPRODUTO").SetAsFloat(c.unitario);
        C("DESCONTOPRODUTO").SetAsFloat(c.desconto);
        tela->Clear();
        if (*c.resposta)
            tela->AnswerQuestion(c.resposta, "Deseja recalcular valor unitário?");
        C("VALOR_TOTAL_UNIT").SetText("90");
        // The typed total stands as it is, whatever the answer.
        EXPECT_DOUBLE_EQ(C("VALOR_TOTAL_UNIT").AsFloat(), 90);
        EXPECT_NEAR(C("VALOR_UNITARIOPRODUTO").AsFloat(), c.unitarioEsperado, 1e-9);
        EXPECT_TRUE(std::isfinite(C("VALOR_UNITARIOPRODUTO").AsFloat()));
        EXPECT_EQ(tela->Pending(), 0);
        EXPECT_EQ(tela->History().size(), *c.resposta ? 1 : 0);
    }
}

// An unknown operation gives a message and the old value back, but no EAbort, unlike the amounts.
// An empty text is accepted and clears the column.
TEST_F(ItemValores, OperacaoDoItemPrecisaExistir)
{
    C("MEITCFOP").SetText("101");
    tela->Clear();
    C("MEITCFOP").SetText("999");
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Operação não cadastrada!"});
    EXPECT_EQ(C("MEITCFOP").AsString(), "101");
    C("MEITCFOP").SetText("");
    EXPECT_TRUE(C("MEITCFOP").AsString().isEmpty());
}

TEST_F(ItemValores, CodigosMostradosComoPalavras)
{
    C("MEITDEVABATERCOMISSAO").SetText("n");
    EXPECT_EQ(C("MEITDEVABATERCOMISSAO").AsString(), "N");
    // The column keeps the code and only its display is a word. Codes outside the list differ by
    // column: X reads Não in MEITROMANEIO but stays blank in MEITSERVICO, and an empty code has a
    // word of its own in two columns.
    const std::vector<std::tuple<const char*, const char*, const char*>> casos{
        {"MEITDEVABATERCOMISSAO", "N", "Não"}, {"MEITDEVABATERCOMISSAO", "", "Sim"}, {"BAIXA", "C", "Cancelado"},
        {"BAIXA", "", "OK"},                   {"MEITROMANEIO", "R", "Rejeitado"},    {"MEITROMANEIO", "S", "Sim"},
        {"MEITROMANEIO", "X", "Não"},          {"MEITSERVICO", "S", "Sim"},           {"MEITSERVICO", "X", ""},
    };
    for (const auto& [coluna, codigo, texto] : casos) {
        C(coluna).SetAsString(codigo);
        EXPECT_EQ(C(coluna).DisplayText(), QString::fromUtf8(texto)) << coluna << " " << codigo;
    }
    EXPECT_EQ(C("BAIXA").DisplayLabel, QString::fromUtf8("Situação (C=Cancelado)"));
    EXPECT_EQ(C("MEITCFOP").DisplayLabel, QString::fromUtf8("Código da Transação (Impostos)"));
}

} // namespace
