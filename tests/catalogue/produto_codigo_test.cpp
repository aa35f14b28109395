// The next product code of each scheme as "Procurar Último Código" proposes it for a new product, the
// generator's preview, a composite scheme's refusal, and the item codes of the equipment register.
#include "BancoCatalogo.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One row of the table: the scheme letter, the codes already on file, the group and collection
// typed, and the code expected. An empty grupo means that the group is not typed at all.
struct CasoCodigo {
    const char* nome;
    const char* esquema;
    QStringList existentes;
    const char* grupo;
    const char* colecao;
    const char* esperado;
};

class CodigoProduto : public BancoCatalogo, public ::testing::WithParamInterface<CasoCodigo> {};

// Runs the clerk's path for one row: set the scheme, store the existing codes, open the register,
// start a new product, fill group and collection, ask for the code. The record must still be in
// insert afterwards, as the code is only proposed, and no message may appear.
TEST_P(CodigoProduto, ProcurarUltimoCodigoProposto)
{
    const CasoCodigo& c = GetParam();
    Empresa(QString("PRGRUPOPREFIXO = '%1'").arg(c.esquema));
    for (const QString& codigo : c.existentes)
        Produto(codigo, "EXISTENTE");
    Abre();
    Clica("bbNovo");
    if (*c.grupo) {
        // Queued before the assignment, because setting GRUPO is what raises the question.
        tela->AnswerQuestion("Não", "informações do Grupo");
        Q().FieldByName("GRUPO").SetAsString(c.grupo);
    }
    Q().FieldByName("COD_EMB_COLECAO").SetAsString(c.colecao);
    Clica("sbProxReg");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), c.esperado);
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
}

// Codes 0001 to 0041 plus a three-digit 999. The four-digit scheme must answer 0042, so the 999
// does not count as the highest code.
QStringList De1A41()
{
    QStringList r{"999"};
    for (int i = 1; i <= 41; ++i)
        r << QString("%1").arg(i, 4, 10, QChar('0'));
    return r;
}

// The product's group column holds three characters: the four-character groups of the schemes' examples
// ("1234", "0123") are typed as their last three, which give the same codes.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoProduto,
    ::testing::Values(
        CasoCodigo{"quatro_digitos", "4", De1A41(), "", "", "0042"},
        CasoCodigo{"seis_digitos", "M", {"000001", "000010"}, "", "", "000011"},
        CasoCodigo{"menor_livre", "L", {"00000000001", "00000000002", "00000000004"}, "", "", "00000000003"},
        CasoCodigo{"padrao", " ", {"00000000005", "999"}, "", "", "00000000006"},
        CasoCodigo{"grupo_dois_digitos", "D", {}, "234", "", "34.001"},
        CasoCodigo{"grupo_dois_digitos_segue", "D", {"34.001", "34.007"}, "234", "", "34.008"},
        CasoCodigo{"grupo_local_colecao", "C", {}, "012", "001", "12000010001"},
        CasoCodigo{"grupo_sequencia", "S", {"001.000004"}, "001", "", "001.000005"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Scheme D builds its code from the group, so without one there is nothing to propose: the clerk
// gets the message, the record stays in insert and CODIGO stays blank.
TEST_F(BancoCatalogo, EsquemaCompostoSemGrupoRecusaEDeixaOCodigoVazio)
{
    Empresa("PRGRUPOPREFIXO = 'D'");
    Abre();
    Clica("bbNovo");
    Clica("sbProxReg");
    EXPECT_EQ(tela->LastMessage(), "Grupo Não Informado!");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_TRUE(Q().FieldByName("CODIGO").AsString().isEmpty());
}

TEST_F(BancoCatalogo, GeneratorMostraOValorCorrenteSemAvancar)
{
    Empresa("PRGRUPOPREFIXO = '4'");
    // the company's switch creates the generator, as the parameters window does
    tela->AnswerText("codigos pelo generator");
    // Edited through the dataset, with the text answer already queued, since the prompt comes up
    // while the switch is being saved.
    dm->quEmpresa.Edit();
    dm->quEmpresa.FieldByName("PRUSAGENERATOR").SetAsString("S");
    dm->quEmpresa.Post();
    // Moves the new generator from 0 to 57. Both clicks below must show 0057, padded to the four
    // digits of scheme 4, and gen_id with a step of 0 reads the value without moving it.
    Valor("select gen_id(G_ACEC1101_CODIGO, 57) from RDB$DATABASE");
    Abre();
    Clica("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "0057");
    Clica("sbProxReg");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "0057");
    EXPECT_EQ(Valor("select gen_id(G_ACEC1101_CODIGO, 0) from RDB$DATABASE").toInt(), 57);
}

TEST_F(BancoCatalogo, CodigoDeItemContaSoLetraENumero)
{
    struct Caso {
        QStringList existentes;
        const char* esperado;
    };
    const Caso casos[] = {
        {{}, "I1"},
        {{"I1", "I2", "I3", "I4", "I5", "I6", "I7", "I8", "I9"}, "I10"},
        {{"i5", "I3"}, "I6"},
        {{"INOX", "I2"}, "I3"},
    };
    for (const Caso& c : casos) {
        // Each row starts from an empty register; codes left by the previous row would raise the
        // next number.
        Executa("delete from ACEC1101");
        for (const QString& codigo : c.existentes)
            Produto(codigo, "ITEM");
        EXPECT_EQ(ProximoCodigoItemProduto(), c.esperado) << c.existentes.join(",").toStdString();
    }
}

} // namespace
