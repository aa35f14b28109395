// The register checks of the fiscal bookkeeping file on a real database.
#include "BancoParceiros.h"
#include "partners/uSPED.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Checks the register validations for the fiscal bookkeeping file, both called directly and
// through the customer's Post. The validators read the dataset's current record, saved or not, and
// return a text that is empty when nothing is wrong and otherwise holds one line per problem.
// ClienteJ prepares a pending company customer, and LinhasDeTodoCaso supplies the city it points
// to. The UGSPED setting decides whether the save runs these checks or just the plain check of the
// state registration.
class Sped : public BancoParceiros {
protected:
    db::Query& cli() { return P().quCliente; }
    // Leaves an unposted company in which the registration given is the value under test; the
    // CNPJ, state and city are valid. NOME is not filled, so a test that posts must add it.
    void ClienteJ(const QString& ie)
    {
        P().CarregaCliente("");
        cli().Append();
        cli().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
        cli().FieldByName("CGC_CNPJ").SetAsString("11.222.333/0001-81");
        cli().FieldByName("ESTADO").SetAsString("SP");
        cli().FieldByName("RCCODIGO").SetAsString("0001");
        cli().FieldByName("CLIE").SetAsString(ie);
    }
    // City '0001' has its city, state and country codes filled, so the city part of the check
    // finds nothing to report.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS) "
                "values ('0001', 'SAO PAULO', 'SP', 3550308, 35, 1058)");
    }
};

struct CasoSpedIE {
    const char* nome;
    const char* ie;
    // True when the message about an invalid registration must appear.
    bool recusa;
};
class SpedIE : public Sped, public ::testing::WithParamInterface<CasoSpedIE> {};

TEST_P(SpedIE, PalavrasNoLugarDoNumero)
{
    ClienteJ(QString::fromUtf8(GetParam().ie));
    const QString r = SPEDValidaCadastroParticipante(cli());
    EXPECT_EQ(r.contains("A Inscrição Estadual informada é inválida."), GetParam().recusa) << r.toStdString();
}
// Words standing for no registration pass in lower case, with accents and without the space. The
// two numbers differ in their last digit, a check digit for SP: ending in 114 is right, in 115
// wrong.
INSTANTIATE_TEST_SUITE_P(Casos, SpedIE,
                         ::testing::Values(CasoSpedIE{"isento", "isento", false},
                                           CasoSpedIE{"nao_contribuinte_minusculo", "não contribuinte", false},
                                           CasoSpedIE{"naocontribuinte_da_janela", "NÃOCONTRIBUINTE", false},
                                           CasoSpedIE{"valida", "110.042.490.114", false},
                                           CasoSpedIE{"invalida", "110.042.490.115", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Sped, PessoaFisicaNaoValidaIEMasFornecedorSempre)
{
    ClienteJ("123");
    // As a person the customer passes with the registration "123", which the check would refuse
    // for a company.
    cli().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("F");
    cli().FieldByName("CGC_CNPJ").SetAsString("529.982.247-25");
    EXPECT_EQ(SPEDValidaCadastroParticipante(cli()), "");
    cli().Cancel();
    P().CarregaPrestador("00000");
    db::Query& f = P().quPrestador;
    f.Append();
    f.FieldByName("FJUR_FIS").SetAsString("F");
    f.FieldByName("FCNPJ_CIC").SetAsString("529.982.247-25");
    f.FieldByName("FIE").SetAsString("123");
    f.FieldByName("FUF").SetAsString("SP");
    f.FieldByName("RCCODIGO").SetAsString("0001");
    // The same "123" on a person is refused when the record is a supplier. Exact equality also
    // shows that nothing else was reported.
    EXPECT_EQ(SPEDValidaCadastroParticipante(f), "\nA Inscrição Estadual informada é inválida.");
}

TEST_F(Sped, Cidades)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, RCIBGEPAIS) values ('0002', 'SEM IBGE', 1058)");
    Executa("insert into AUGC1601 (CODIGO, NOME, RCIBGEPAIS) values ('0003', 'BUENOS AIRES', 639)");
    // Both missing codes are reported together; the check does not stop at the first.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE("0002"),
              "\nCódigo do Município do IBGE não informado no Cadastro de Cidades."
              "\nCódigo do Estado do IBGE não informado no Cadastro de Cidades.");
    // City '0003' lacks the same codes but has country 639 instead of the 1058 given to SAO PAULO,
    // so they are not demanded.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE("0003"), "");
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE(" "), "\nCódigo da Cidade não vinculado ao Cadastro.");
}

TEST_F(Sped, UnidadeInalteradaGravaDeNovo)
{
    Executa("insert into UNMED (CODIGO, DESCRICAO) values ('1', 'UN')");
    EXPECT_EQ(SPEDValidaCadastroUnidadesMedida("UN"), "\nAviso: operação abortada.\nUnidade de Medida \"UN\" já Cadastrada.");
    // Passing the unit's own code leaves that row out of the duplicate search, so an unchanged
    // unit can be saved again.
    EXPECT_EQ(SPEDValidaCadastroUnidadesMedida("UN", QString("1")), "");
}

TEST_F(Sped, ProdutosEOperacoes)
{
    // The validators find fields by name in the dataset they receive, so a table in memory with
    // the right columns is enough.
    db::MemTable p("quProdutos");
    for (const char* c : {"DESCRICAO", "PRDESCRICAOCOMERCIAL", "UNIDADE_MEDIDA", "COM_FAB_S_FS", "PRORIGEMFISCAL"})
        p.AddField(c, db::FieldType::ftString, 40);
    p.CreateDataSet();
    p.Append();
    p.FieldByName("PRDESCRICAOCOMERCIAL").SetAsString("PARAFUSO");
    p.FieldByName("UNIDADE_MEDIDA").SetAsString("UN");
    p.FieldByName("COM_FAB_S_FS").SetAsString("F");
    p.FieldByName("PRORIGEMFISCAL").SetAsString("0");
    // DESCRICAO was left empty and still passes, since the commercial description is filled.
    EXPECT_EQ(SPEDValidaCadastroProdutos(p), "");

    db::MemTable o("quOperacao");
    for (const char* c : {"COD_NATUREZA", "DESC_NATUREZA", "OFCSOSN", "COD_TRIB", "OFCALCCOFINS", "OFCSTCOFINS",
                          "OFCALCPIS", "OFCSTPIS", "OFCSTIPI"})
        o.AddField(c, db::FieldType::ftString, 10);
    o.CreateDataSet();
    o.Append();
    for (const char* c : {"DESC_NATUREZA", "COD_TRIB", "OFCSTIPI"})
        o.FieldByName(c).SetAsString("X");
    o.FieldByName("COD_NATUREZA").SetAsString("5.10");
    // The length includes the dot: "5.10" has four characters and is refused, "5.102" has five and
    // passes.
    EXPECT_EQ(SPEDValidaCadastroOperacoes(o), "\nAviso: operação abortada.\nCódigo da CFOP deve possuir 5 números.");
    o.FieldByName("COD_NATUREZA").SetAsString("5.102");
    // The fields left empty, such as OFCSOSN and the two OFCALC ones, do not cause a refusal here.
    EXPECT_EQ(SPEDValidaCadastroOperacoes(o), "");
}

TEST_F(Sped, InscricaoInvalidaRecusaOClienteJuridico)
{
    // With this setting Post runs the bookkeeping checks and aborts when they report a problem.
    Empresa("UGSPED = 'C'");
    ClienteJ("110.042.490.115");
    cli().FieldByName("NOME").SetAsString("A");
    EXPECT_THROW(cli().Post(), db::EAbort);
    const QString m = tela->MessageTexts().join('|');
    EXPECT_TRUE(m.contains("Validações SPED")) << m.toStdString();
    EXPECT_TRUE(m.contains("A Inscrição Estadual informada é inválida.")) << m.toStdString();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    // The refused row is still pending with its other values, so correcting one field and posting
    // again is enough.
    cli().FieldByName("CLIE").SetAsString("110.042.490.114");
    cli().Post();
    EXPECT_EQ(Conta("AUGC0301"), 1);
}

// Without the bookkeeping checks a company's state registration is still checked at the save: a wrong one is
// refused with its state and nothing is written; an empty one, the words in its place and a person's pass.
struct CasoIESemSped {
    const char* nome;
    const char* pessoa;
    const char* ie;
    bool recusa;
};
class IESemSped : public Sped, public ::testing::WithParamInterface<CasoIESemSped> {};

TEST_P(IESemSped, RecusaAInscricaoErradaDaEmpresa)
{
    const CasoIESemSped& c = GetParam();
    Empresa("UGSPED = 'N'");
    ClienteJ(QString::fromUtf8(c.ie));
    cli().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString(c.pessoa);
    // A person needs a CPF instead of the CNPJ set by ClienteJ; otherwise the document could be
    // what refuses the save.
    if (QString(c.pessoa) == "F")
        cli().FieldByName("CGC_CNPJ").SetAsString("529.982.247-25");
    cli().FieldByName("NOME").SetAsString("A");
    if (c.recusa) {
        EXPECT_THROW(cli().Post(), db::EAbort);
        // The state in the message comes from the record's ESTADO, which ClienteJ sets to SP.
        EXPECT_TRUE(tela->MessageTexts().join('|').contains(
            QString::fromUtf8("A Inscrição Estadual informada é inválida para SP. Corrija-a ou deixe-a em branco.")))
            << tela->MessageTexts().join('|').toStdString();
        EXPECT_EQ(Conta("AUGC0301"), 0);
    } else {
        cli().Post();
        EXPECT_EQ(Conta("AUGC0301"), 1);
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, IESemSped,
                         ::testing::Values(CasoIESemSped{"invalida", "J", "110.042.490.115", true},
                                           CasoIESemSped{"valida", "J", "110.042.490.114", false},
                                           CasoIESemSped{"vazia", "J", "", false},
                                           CasoIESemSped{"isento", "J", "Isento", false},
                                           CasoIESemSped{"pessoa_fisica", "F", "110.042.490.115", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Sped, VerificacaoQueFalhaRecusaAGravacao)
{
    // Removing a column that the city check reads makes its query fail. A check that cannot run
    // must refuse the save, not let it through.
    Executa("alter table AUGC1601 drop RCIBGEPAIS");
    Empresa("UGSPED = 'C'");
    // "ISENTO" is accepted as a registration, so the refusal can be put down to the failed query.
    ClienteJ("ISENTO");
    cli().FieldByName("NOME").SetAsString("A");
    EXPECT_THROW(cli().Post(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().join('|').contains("Não foi possível validar o cadastro: ")) << tela->MessageTexts().join('|').toStdString();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    errosEsperados = 1;   // the check's query on the dropped column
}

} // namespace
