// The product mirror case by case: the bar code a new product takes from its code, the origin indicator of
// an edited product, display texts, the serial-control kind typed, the stock's decimals, the purchase IPI of
// the fiscal classification and the commercial description.
#include "BancoProdutos.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "products/uDmUG.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Fixture over the mirror query quProdutosCaract. Tests load a product into it, change fields so
// their handlers run, and then either post and read ACEC1101 or check the field and cancel. Being
// in the unnamed namespace, it is also reachable from namespace campos further down.
class CasosEspelho : public BancoProdutos {
public:
    db::Query& E() { return Ug().quProdutosCaract; }
    db::Field& F(const char* nome) { return E().FieldByName(nome); }
    // A new product in the mirror (the mirror opened empty first).
    void Novo(const QString& codigo, const QString& descricao = "PARAFUSO")
    {
        Ug().CarregarProdutoCaract("");
        E().Append();
        // An empty code leaves CODIGO untouched instead of setting it to an empty string.
        if (!codigo.isEmpty())
            F("CODIGO").SetAsString(codigo);
        F("DESCRICAO").SetAsString(descricao);
    }
    // Posts; true when it went through, false when refused (the message is in the history).
    bool Grava()
    {
        try {
            E().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    // Reads the table, not the mirror, so the result is what the post really stored. The column
    // goes into the SQL as written, which lets a caller pass an expression such as a coalesce.
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from ACEC1101 where CODIGO = '" + codigo + "'").toString();
    }
    // Gives an empty string when nothing was shown, so it can be used in a failure text without
    // checking first.
    QString UltimaMensagem() const
    {
        const QStringList m = tela->MessageTexts();
        return m.isEmpty() ? QString() : m.last();
    }
};

// One value of the company parameter, the code typed for a new product and the bar code expected
// in OUTRO_CODIGO.
struct CasoBarrasCodigo {
    const char* nome;
    const char* parametro;   // PRBARRASVAZIO
    const char* codigo;
    const char* barras;      // the bar code saved ("" = none)
};
class BarrasDoProdutoNovo : public CasosEspelho, public ::testing::WithParamInterface<CasoBarrasCodigo> {};

TEST_P(BarrasDoProdutoNovo, CompletaPeloParametro)
{
    // The parameter is set before the product is created, so it is already in force when the
    // record is filled and posted.
    Empresa(QString("PRBARRASVAZIO = '%1'").arg(GetParam().parametro));
    Novo(GetParam().codigo);
    ASSERT_TRUE(Grava()) << UltimaMensagem().toStdString();
    // The coalesce turns a null bar code into an empty string, so the N case passes with either.
    EXPECT_EQ(Coluna(GetParam().codigo, "coalesce(OUTRO_CODIGO, '')"), GetParam().barras);
}
// G and S both copy the code to the bar code, as P77 to P77, while N leaves it blank.
INSTANTIATE_TEST_SUITE_P(
    Casos, BarrasDoProdutoNovo,
    ::testing::Values(
        CasoBarrasCodigo{"G_o_codigo", "G", "P77", "P77"},
        CasoBarrasCodigo{"S_o_codigo", "S", "P78", "P78"},
        CasoBarrasCodigo{"N_nada", "N", "P79", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The indicator is never assigned by the test. The change happens while an edited product is being
// saved, whichever field was edited.
TEST_F(CasosEspelho, IndicadorDeOrigemSobeCemNaEdicao)
{
    // 0 -> 100; 150 stays
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRINDORIGEM) values ('P1', 'PARAFUSO', 0)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRINDORIGEM) values ('P2', 'PORCA', 150)");
    for (const char* c : {"P1", "P2"}) {
        Ug().CarregarProdutoCaract(c);
        E().Edit();
        // An unrelated field is changed so that the post has something to save.
        F("COMPLEMENTO_DESC").SetAsString("X");
        ASSERT_TRUE(Grava()) << c;
    }
    EXPECT_EQ(Coluna("P1", "PRINDORIGEM"), "100");
    EXPECT_EQ(Coluna("P2", "PRINDORIGEM"), "150");
}

} // namespace

namespace campos {

// ---------------------------------------------------------------- field handlers and display texts

struct CasoTexto {
    // The same field may appear in several cases, so the test name is built from the field and its
    // value together.
    const char* campo;
    const char* valor;      // SQL value stored
    const char* mostrado;
};
class TextoDoEspelho : public CasosEspelho, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextoDoEspelho, MostraOTextoDaLista)
{
    // The value is pasted into the SQL as it stands, so a text case brings its own quotes, as '9',
    // and a numeric one does not, as 3.
    Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, %1) values ('P1', 'PARAFUSO', %2)")
                .arg(GetParam().campo, GetParam().valor));
    Ug().CarregarProdutoCaract("P1");
    EXPECT_EQ(F(GetParam().campo).DisplayText(), GetParam().mostrado);
}
// Covers the edges too: '0' of COM_FAB_S_FS shows nothing, and 's ' of PRINTEGRAPDV, in lower case
// with a trailing blank, still shows Sim.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDoEspelho,
    ::testing::Values(CasoTexto{"COM_FAB_S_FS", "'0'", ""},
                      CasoTexto{"COM_FAB_S_FS", "'9'", "9 - EMBALAGEM"},
                      CasoTexto{"PRINTERNET", "'T'", "T - Site e Mobile"},
                      CasoTexto{"PRTIPOCONTROLE", "'2'", "2 - Polícia e Exército"},
                      CasoTexto{"PRCONDICAOVEICULO", "3", "Semi-acabado"},
                      CasoTexto{"PRINTEGRAPDV", "'s '", "Sim"}, CasoTexto{"PRTIPOBARRAS", "'O'", "Outro"},
                      CasoTexto{"PRTIPOGIRO", "'S'", "Sem Entrega"}),
    [](const auto& i) {
        // GoogleTest accepts only letters, digits and underscores in these names, so the rest is
        // replaced: COM_FAB_S_FS with '9' becomes COM_FAB_S_FS__9_.
        std::string n = std::string(i.param.campo) + "_" + i.param.valor;
        // The cast matters because isalnum is undefined for a negative char, which an accented
        // letter can be.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

// The number is what stands before the dash: 1-Lote gives 1, while X-Lote has no number there and
// gives 0.
TEST_F(CasosEspelho, TipoDeControleDeSerieLidoAntesDoTraco)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    Ug().CarregarProdutoCaract("P1");
    E().Edit();
    const struct {
        const char* digitado;
        int gravado;
    } casos[] = {{"1-Lote", 1}, {"1", 0}, {"X-Lote", 0}};   // a bare number has no "-": 0
    for (const auto& c : casos) {
        // SetText takes the path of typed text, where the conversion happens; AsInteger then reads
        // the stored number.
        F("PRNSTIPOCONTROL").SetText(c.digitado);
        EXPECT_EQ(F("PRNSTIPOCONTROL").AsInteger(), c.gravado) << c.digitado;
    }
    // The edit was only a carrier for the field, so it is dropped without posting.
    E().Cancel();
}

// The stored quantity never changes; only the company's PRCADASTRO and, for 6, the product's unit
// decide how many decimals appear.
TEST_F(CasosEspelho, EstoqueMostradoComAsCasasDoCadastro)
{
    // 2,5 in stock: "E" three decimals, "G" four, "6" three only for ML, otherwise two
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 2.5, 'ML')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, UNIDADE_MEDIDA) values ('P2', 'PORCA', 2.5, 'UN')");
    const struct {
        const char* cadastro;
        const char* produto;
        const char* texto;
    } casos[] = {{"E", "P1", "2,500"}, {"G", "P1", "2,5000"}, {"6", "P1", "2,500"}, {"6", "P2", "2,50"},
                 {"N", "P1", "2,50"}};
    for (const auto& c : casos) {
        // The parameter is changed first and the product loaded again, so each text is read under
        // its own setting.
        Empresa(QString("PRCADASTRO = '%1'").arg(c.cadastro));
        Ug().CarregarProdutoCaract(c.produto);
        EXPECT_EQ(F("ESTOQUE").DisplayText(), c.texto) << c.cadastro << " " << c.produto;
    }
}

TEST_F(CasosEspelho, ClassificacaoFiscalOfereceOIPIDeCompra)
{
    Executa("insert into AFVC1201 (CODIGO, FLIPICOMPRA) values ('7318', 8)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    Ug().CarregarProdutoCaract("P1");
    E().Edit();
    // The refused offer comes first, while the product's IPI is still 0, so a value loaded despite
    // the answer would show.
    tela->AnswerQuestion("Não", "Deseja carregar % IPI de compra da classificação fiscal?");
    F("CLASSIFICACAO_FISCAL").SetAsString("7318");
    EXPECT_DOUBLE_EQ(F("PRIPIENTRADA").AsFloat(), 0);
    // Emptying the field makes the next assignment a real change from blank to 7318 instead of a
    // repeat of the same value.
    F("CLASSIFICACAO_FISCAL").SetAsString("");
    tela->AnswerQuestion("Sim", "Deseja carregar % IPI de compra da classificação fiscal?");
    F("CLASSIFICACAO_FISCAL").SetAsString("7318");
    // With Sim, the 8 stored in FLIPICOMPRA is copied to the product's purchase IPI.
    EXPECT_DOUBLE_EQ(F("PRIPIENTRADA").AsFloat(), 8);
    F("CLASSIFICACAO_FISCAL").SetAsString("9999");   // no such classification: no question, nothing changes
    EXPECT_DOUBLE_EQ(F("PRIPIENTRADA").AsFloat(), 8);
    E().Cancel();
}

TEST_F(CasosEspelho, DescricaoComercialViraADescricaoCortadaEm40)
{
    // The copy to DESCRICAO is tested with this parameter on.
    Empresa("PRSALVARDESCCOM = 'S'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
    Ug().CarregarProdutoCaract("P1");
    E().Edit();
    const QString comercial = "PARAFUSO SEXTAVADO DE ACO INOXIDAVEL COM ROSCA FINA";   // 51 characters
    F("PRDESCRICAOCOMERCIAL").SetAsString(comercial);
    // Checked before any post, so the copy happens as the field is set. The first 40 characters
    // end exactly after COM, and ROSCA FINA is dropped.
    EXPECT_EQ(F("DESCRICAO").AsString(), comercial.left(40));
    E().Cancel();
}

} // namespace campos
