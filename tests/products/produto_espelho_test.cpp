// The product mirror of the second data module on a real database: loading, the defaults and completions of
// a new product, the checks of the save and their messages, the release passwords, the stock kept from the
// database, the clean-up after a deletion, the field handlers and display texts, and the save that a failure
// never lets through.
#include "BancoRegrasProdutos.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Protect.h"
#include "products/uDmUG.h"
#include <QString>
#include <QStringList>
#include <string>

namespace {

// The tests put rows into the tables by plain SQL, work on them through the one data set
// DmUG->quProdutosCaract, and then read the table back. Checks made with Campo see the field
// buffer of the open record; checks made with Gravado see what the database holds, and many tests
// need the difference between the two.
class ProdutoEspelho : public BancoRegrasProdutos {
protected:
    db::Query& Q() { return DmUG->quProdutosCaract; }
    db::Field& Campo(const char* nome) { return Q().FieldByName(nome); }
    // colunas and valores are spliced into the statement as raw SQL, so each must start with a
    // comma and both must list the same number of entries, as ", ESTOQUE" goes with ", 5". The row
    // does not pass through the data set, so its save checks and completions do not touch it.
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
                "', 'PRODUTO " + codigo + "', 'UN'" + valores + ")");
    }
    // A new product as the characteristic register types it.
    void Novo(const QString& codigo)
    {
        // The load with an empty code comes before Insert, so a second Novo in the same test does
        // not start from the product loaded before it.
        DmUG->CarregarProdutoCaract("");
        Q().Insert();
        // With an empty codigo the field keeps whatever the insert left there, which the
        // pre-registration test needs. SetText is used rather than SetAsString because it takes
        // the value as typed text: "p2" arrives as "P2".
        if (!codigo.isEmpty())
            Campo("CODIGO").SetText(codigo);
        Campo("DESCRICAO").SetText("PARAFUSO");
        Campo("UNIDADE_MEDIDA").SetText("UN");
    }
    // A null column and an empty one both come back as "", so an expected "" accepts either of
    // them.
    QString Gravado(const QString& coluna, const QString& codigo)
    {
        return Valor("select " + coluna + " from ACEC1101 where CODIGO = '" + codigo + "'").toString();
    }
};

TEST_F(ProdutoEspelho, CarregaUmProdutoEGravaONovoComOsValoresIniciais)
{
    Produto("P1");
    DmUG->CarregarProdutoCaract("P1");
    ASSERT_TRUE(Q().Active());
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "PRODUTO P1");

    // The company state is set before Novo because the defaults are read from the record as soon
    // as it is inserted, before any save.
    Empresa("ESTADO = 'RS'");
    Novo("p2");
    EXPECT_EQ(Campo("CODIGO").AsString(), "P2") << "a typed code is stored upper-cased";
    // These five values are checked before Post, so they must come from the insert and the field
    // handlers; a completion made in the save would be too late for them.
    EXPECT_EQ(Campo("TIPO_SUB_TRIB").AsString(), "T");
    EXPECT_EQ(Campo("COM_FAB_S_FS").AsString(), "4");
    EXPECT_DOUBLE_EQ(Campo("PERCENTUAL_ICMS").AsFloat(), 18);
    EXPECT_DOUBLE_EQ(Campo("QTDE_EMBALAGEM").AsFloat(), 1);
    Q().Post();
    EXPECT_EQ(Gravado("DESCRICAO", "P2"), "PARAFUSO");
    // PRATIVO is never typed here, so the "S" in the table was supplied by the product rules or by
    // the database.
    EXPECT_EQ(Gravado("PRATIVO", "P2"), "S");
    // The save has to leave the data set's Tag at 0.
    EXPECT_EQ(Q().Tag, 0);
    // outside the product register the audit says "Alterou" also for a new product
    EXPECT_TRUE(Auditoria().last().startsWith("Alterou Prod.P2| Pco Venda/Custo :")) << Auditoria().last().toStdString();
    EXPECT_TRUE(Eventos("quProdutosCaract").contains("ONNEWRECORD"));
}

TEST_F(ProdutoEspelho, NuncaGravaOEstoqueNemOCustoMedio)
{
    // The stored 5 and 2 differ from the 99 typed into both fields below, so a save that wrote
    // either field would show at once.
    Produto("P1", ", ESTOQUE, PRCUSTOMEDIO", ", 5, 2");
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    Campo("ESTOQUE").SetAsFloat(99);
    Campo("PRCUSTOMEDIO").SetAsFloat(99);
    // The description changes together with the two protected fields. Finding "OUTRA" in the table
    // proves that the update ran, and that the 5 and the 2 did not survive merely because nothing
    // was written.
    Campo("DESCRICAO").SetAsString("OUTRA");
    Q().Post();
    EXPECT_EQ(Gravado("DESCRICAO", "P1"), "OUTRA");
    EXPECT_DOUBLE_EQ(Gravado("ESTOQUE", "P1").toDouble(), 5);
    EXPECT_DOUBLE_EQ(Gravado("PRCUSTOMEDIO", "P1").toDouble(), 2);
}

struct CasoBarrasEspelho {
    // Becomes the suffix of the test name, so it must be unique in the list and hold nothing but
    // letters, digits and underscores.
    const char* nome;
    const char* codigo;
    // The OUTRO_CODIGO expected in the table after the save; "" means that the save completed
    // nothing.
    const char* esperado;
};
class BarrasEspelho : public ProdutoEspelho, public ::testing::WithParamInterface<CasoBarrasEspelho> {};

TEST_P(BarrasEspelho, CompletaOEAN13SoDeUmCodigoNumericoCurto)
{
    // The setting must be in place before the save, which is where an empty bar code gets
    // completed.
    Empresa("PRBARRASVAZIO = 'E'");
    Novo(GetParam().codigo);
    Q().Post();
    EXPECT_EQ(Gravado("OUTRO_CODIGO", GetParam().codigo), GetParam().esperado);
}

// "123" is numeric and short, so ten zeros are appended to reach 13 digits: 1230000000000.
// "1234567890123" already has 13 digits and "12A" is not a number, so both leave the bar code
// empty.
INSTANTIATE_TEST_SUITE_P(Casos, BarrasEspelho,
                         ::testing::Values(CasoBarrasEspelho{"curto", "123", "1230000000000"},
                                           CasoBarrasEspelho{"treze", "1234567890123", ""},
                                           CasoBarrasEspelho{"letras", "12A", ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProdutoEspelho, ONaoDaPerguntaDoICMSDeixaOProdutoEmEdicao)
{
    Novo("P1");
    // Type "F" together with a sale ICMS of 12 is the contradiction that makes the save ask its
    // question.
    Campo("TIPO_SUB_TRIB").SetAsString("F");
    Campo("PERCENTUAL_ICMS").SetAsFloat(12);
    // The answer is queued before Post because the question comes up in the middle of the save.
    // The second argument is a piece of the question's text, so the answer belongs to that
    // question.
    tela->AnswerQuestion("Não", "Tipo de substituição não possui ICMS de Venda");
    EXPECT_THROW(Q().Post(), db::EAbort);
    // The abort must leave the new record open for correction: still inserting, with no row in the
    // table and no message besides the question.
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 0);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(ProdutoEspelho, PreCadastroTomaOProximoCodigoLivreEOGrupoPreCadastro)
{
    Empresa("PVCONTACOMISSAO = '6'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('PC', 'PRE-CADASTRO')");
    // The highest code in the padded eleven-character form is 998, so the next one is 00000000999.
    // The unpadded "999" beside it is a different text and must neither block that number nor push
    // the sequence on to 1000.
    Produto("00000000998");
    Produto("999");
    Novo("");
    // The save fills in the PRE-CADASTRO group, and a change of group offers to load the group's
    // data. The offer is declined, so nothing but the group itself is taken over.
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Q().Post();
    // The code and the group are tested in one condition, so both must sit on the same row. On
    // failure the output lists the codes that do exist.
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '00000000999' and GRUPO = 'PC'"), 1)
        << Valor("select list(CODIGO) from ACEC1101").toString().toStdString();
}

TEST_F(ProdutoEspelho, UmCodigoRepetidoEUmCodigoVazioSaoRecusados)
{
    Produto("P1");
    Novo("P1");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Código do produto já cadastrado. Gravação abortada, para continuar selecione outro código.");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    // The refused record is still being inserted, so it is dropped before Novo loads the data set
    // again.
    Q().Cancel();
    Novo("");
    // Novo("") alone would lead to an automatic code, as in the pre-registration test. Clearing
    // the field explicitly gives the case that is refused.
    Campo("CODIGO").Clear();
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código da caracteristica(produto filho) inválido.");
}

// The configurable register: composed description, its checks and the release passwords.
class LiberacaoEspelho : public ProdutoEspelho {
protected:
    // P1 starts with its group, manufacturer and location filled, because a change from one value
    // to another is what asks for a password; a group that was empty before does not. Two groups
    // and two manufacturers exist so that each field has something to change to.
    void SetUp() override
    {
        ProdutoEspelho::SetUp();
        // SENHAMORREL holds the hash of the release password, so the tests type the plain "LIBERA"
        // and the save has to verify it against the hash.
        Empresa("PRAPLICACAO = 'C', SENHAMORREL = '" + os::HashPassword("LIBERA", 1000) + "'");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G1', 'UM')");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G2', 'DOIS')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'ACME', 'B')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'OUTRA', 'B')");
        Produto("P1", ", GRUPO, FOFABRICANTE, LOCALIZACAO, NCCODIGO, PRGERANS",
                ", 'G1', '00001', '01', '12345678', 'N'");
        // SYSDBA is exempt from the release passwords, so the tests run under another user name.
        // TearDown puts SYSDBA back, so that the tests that follow do not inherit the change.
        IbUserName = "JOAO";
    }
    void TearDown() override
    {
        IbUserName = "SYSDBA";
        ProdutoEspelho::TearDown();
    }
};

TEST_F(LiberacaoEspelho, PedeASenhaDeCadaCampoMudadoMesmoDepoisDeUmaErrada)
{
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    // Queued before the assignment, because changing GRUPO asks this question right away and not
    // at Post.
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetAsString("G2");
    Campo("FOFABRICANTE").SetAsString("00002");
    // The answers are used in the order of the prompts: "ERRADA" for the group, "LIBERA" for the
    // manufacturer. The second prompt must still appear after the first password failed, and the
    // correct second password must not rescue the save.
    tela->AnswerPassword("ERRADA").AnswerPassword("LIBERA");
    EXPECT_THROW(Q().Post(), db::EAbort);
    // The history holds questions and messages too, so it is narrowed to the password prompts
    // before their order is compared.
    QStringList pedidos;
    for (const auto& s : tela->History())
        if (s.kind == ui::PromptKind::Password)
            pedidos << s.text;
    EXPECT_EQ(pedidos, (QStringList{"Informe a senha para alteração do Grupo.",
                                    "Informe a senha para alteração do Fabricante."}));
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rA Senha informada é inválida!");
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit);
    // "OUTRA" is the name of manufacturer 00002. The description had therefore been composed again
    // before the passwords were refused, and the abort does not put the old one back.
    EXPECT_EQ(Campo("DESCRICAO").AsString().trimmed(), "OUTRA") << "the composed description stays";
}

TEST_F(LiberacaoEspelho, OSysdbaEUmGrupoAntesVazioNaoPedemSenha)
{
    // The group is emptied in the table before the load, so the record's old value is null when
    // the save compares it with G2.
    Executa("update ACEC1101 set GRUPO = null where CODIGO = 'P1'");
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetAsString("G2");
    Q().Post();
    EXPECT_EQ(Gravado("GRUPO", "P1"), "G2");
    // The second half changes a filled group, G2 to G1, which would need the password under the
    // other user name; here the user alone makes the difference.
    IbUserName = "SYSDBA";
    Q().Edit();
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetAsString("G1");
    Q().Post();
    EXPECT_EQ(Gravado("GRUPO", "P1"), "G1");
    // The history covers both saves, so one loop shows that neither of them asked for a password.
    for (const auto& s : tela->History())
        EXPECT_NE(s.kind, ui::PromptKind::Password) << s.text.toStdString();
}

TEST_F(LiberacaoEspelho, ComOCadastroCincoADescricaoEOModeloSozinho)
{
    // As SYSDBA no release password gets in the way of the description, which is all this test is
    // about.
    IbUserName = "SYSDBA";
    Empresa("PRCADASTRO = '5'");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (3, 'MODELO X')");
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    // Model 3 is "MODELO X". With PRCADASTRO at 5 its text alone becomes both descriptions; the
    // manufacturer's name, which the composed description takes in the password test, stays out.
    Campo("ENCODIGO").SetAsInteger(3);
    Q().Post();
    EXPECT_EQ(Gravado("DESCRICAO", "P1"), "MODELO X");
    EXPECT_EQ(Gravado("PRDESCRICAOCOMERCIAL", "P1"), "MODELO X");
}

TEST_F(ProdutoEspelho, ComAIntegracaoOEstoqueMostradoEOCalculadoNaoOGravado)
{
    // The column says 5 but no movement was recorded for the product, so the calculated stock is 0
    // and the two sources can be told apart.
    Produto("P1", ", ESTOQUE", ", 5");
    Empresa("UGUTILIZAINTEGRA = 'S'");
    DmUG->CarregarProdutoCaract("P1");
    // The expected text is built with the same formatter, so the check does not depend on the
    // separators in use.
    EXPECT_EQ(Campo("ESTOQUE").DisplayText(), db::FormatFloat("###,###,###,###,##0.00", 0));
    // The product is not loaded again after the setting changes: the display text has to follow
    // the setting at the moment it is asked for.
    Empresa("UGUTILIZAINTEGRA = 'N'");
    EXPECT_NE(Campo("ESTOQUE").DisplayText(), db::FormatFloat("###,###,###,###,##0.00", 0));
}

TEST_F(ProdutoEspelho, OEstoqueDoBancoFicaQuandoMudouEnquantoEditava)
{
    Empresa("PVCONTACOMISSAO = 'X'");
    Produto("P1", ", ESTOQUE", ", 5");
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    // The stock goes from 5 to 8 behind the open edit, as another sale or entry would do it. The
    // record in the buffer still holds 5 when Post runs.
    Executa("update ACEC1101 set ESTOQUE = 8 where CODIGO = 'P1'");
    Campo("DESCRICAO").SetAsString("OUTRA");
    tela->AnswerQuestion("Sim", "Será mantido o Estoque do banco de dados");
    Q().Post();
    // Both sides are checked: the field must show the 8 taken from the database, and the save must
    // not have written the old 5 over it.
    EXPECT_DOUBLE_EQ(Campo("ESTOQUE").AsFloat(), 8);
    EXPECT_DOUBLE_EQ(Gravado("ESTOQUE", "P1").toDouble(), 8);
}

TEST_F(ProdutoEspelho, ExcluirLimpaSeriesObservacoesFaixasECaracteristicas)
{
    Produto("P1");
    Produto("P2");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO) values (1, 'P1', 'A')");
    // This serial number belongs to P2 and mentions P1 in CMCODIGO alone, so the clean-up has to
    // look at that column as well as at PRCODIGO.
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, CMCODIGO) values (2, 'P2', 'B', 'P1')");
    Executa("insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('P', 'P1', 0, 'A')");
    // A second note with another sequence, so that deleting just the first one would be noticed.
    Executa("insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('P', 'P1', 2, 'B')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA) values ('P1', 1)");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values (1, 'COR')");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (1, 'AZUL', 1)");
    // P1 is here the product created from P2, in PRCODIGONOVO; the link must go although its
    // PRCODIGO is another product.
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, PRCODIGONOVO) values (1, 'P2', 1, 'P1')");
    DmUG->CarregarProdutoCaract("P1");
    Q().Delete();
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 0);
    // The counts run over whole tables, so they hold as long as nothing but this test fills those
    // tables. P2 itself has no part in them.
    EXPECT_EQ(Conta("AUGC50NS"), 0);
    EXPECT_EQ(Conta("AUGC70OB"), 0);
    EXPECT_EQ(Conta("ACEC11PD"), 0);
    EXPECT_EQ(Conta("ACEC11CP"), 0);
    EXPECT_TRUE(Auditoria().contains("Deletou Produto|Cód./Nome:P1/PRODUTO P1|ACEC1101|")) << Auditoria().join("\n").toStdString();
}

TEST_F(ProdutoEspelho, UmaSenhaDeExclusaoErradaNaoExcluiNada)
{
    Empresa("SENHAEXCLUSAOPRODUTO = '" + os::HashPassword("APAGA", 1000) + "'");
    Produto("P1");
    DmUG->CarregarProdutoCaract("P1");
    // The typed password does not match the stored hash, so Delete must abort before it removes
    // anything.
    tela->AnswerPassword("OUTRA");
    EXPECT_THROW(Q().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 1);
}

TEST_F(ProdutoEspelho, ColecaoPerguntaPelaLocalizacaoDeTodosEOCustoSemRelacaoSoCarimbaAData)
{
    // COL001 is "COL" followed by its own collection number 001, and P9 belongs to the same
    // collection. That makes COL001 the product whose new location can be passed on to P9.
    Produto("COL001", ", COD_EMB_COLECAO", ", '001'");
    Produto("P9", ", COD_EMB_COLECAO", ", '001'");
    DmUG->CarregarProdutoCaract("COL001");
    Q().Edit();
    tela->AnswerQuestion("Sim", "Deseja atualizar a localização em todos os produtos desta coleção?");
    Campo("LOCALIZACAO").SetAsString("02");
    // Setting the cost stamps PRDATANOVOCUSTO at once, which is why the date is checked before
    // Post. With no supplier relation for the product, the save must not create one in AUGM2101.
    Campo("PCO_CUSTO").SetAsFloat(7);
    EXPECT_FALSE(Campo("PRDATANOVOCUSTO").IsNull());
    Q().Post();
    EXPECT_EQ(Gravado("LOCALIZACAO", "P9"), "02");
    EXPECT_EQ(Conta("AUGM2101"), 0);

    Produto("col002", ", COD_EMB_COLECAO", ", '002'");
    DmUG->CarregarProdutoCaract("col002");
    Q().Edit();
    tela->AnswerQuestion("Não", "Deseja atualizar a localização em todos os produtos desta coleção?");
    Campo("LOCALIZACAO").SetAsString("03");
    Q().Post();
    EXPECT_EQ(Gravado("LOCALIZACAO", "P9"), "02");
}

TEST_F(ProdutoEspelho, DescricaoDasCaracteristicasEOsTextosDeExibicao)
{
    // The order runs against the codes: TAMANHO has order 1 and COR order 2. "G" therefore comes
    // before "AZUL" in the text, although AZUL has the lower code and was linked first.
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 2)");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 1)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (1, 'AZUL', 1)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (2, 'G', 2)");
    Produto("PAI");
    Produto("F1", ", COM_FAB_S_FS", ", 'A'");
    Produto("F2", ", COM_FAB_S_FS", ", '0'");
    // F1 is the product created from PAI, so its characteristics are found through PRCODIGONOVO.
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, PRCODIGONOVO) values (1, 'PAI', 1, 'F1')");
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, PRCODIGONOVO) values (2, 'PAI', 2, 'F1')");
    DmUG->CarregarProdutoCaract("F1");
    EXPECT_EQ(Campo("DescricaoCaracteristica").AsString(), "Caracteristica: G    AZUL    ");
    EXPECT_EQ(Campo("COM_FAB_S_FS").DisplayText(), "A - PRODUTO EM PROCESSO");
    DmUG->CarregarProdutoCaract("F2");
    // A product without linked characteristics gets the bare prefix, and the code "0" has no
    // display text while "A" has one.
    EXPECT_EQ(Campo("DescricaoCaracteristica").AsString(), "Caracteristica: ");
    EXPECT_EQ(Campo("COM_FAB_S_FS").DisplayText(), "");
}

// ---- what the save never lets through, and what a cancel keeps
TEST_F(ProdutoEspelho, CancelarUmaEdicaoNaoDesfazOutroTrabalhoPendente)
{
    Produto("P1");
    // This insert is left uncommitted on purpose. If Cancel rolled the transaction back, the row
    // would be gone by the time of the commit below; quProdutos, the other product data set, does
    // undo such work on a cancel.
    dm->ExecutaSQL("insert into ACEC1201 (CODIGO, DESCRICAO) values ('PD', 'PENDENTE')");
    DmUG->CarregarProdutoCaract("P1");
    Q().Edit();
    Campo("DESCRICAO").SetAsString("OUTRA");
    Q().Cancel();
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "PRODUTO P1");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC1201", "where CODIGO = 'PD'"), 1);
}

TEST_F(ProdutoEspelho, UmaFalhaNaGravacaoMostraOErroEDeixaOProdutoEmEdicao)
{
    errosEsperados = 2;   // the refused item, recorded by its writer and by the product's save
    // an item left without its document under the number the opening balance takes (the first of series AC):
    // the balance's item is refused
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO) "
            "values (1, '00000', 0, 'AC', 1, '01', 'P9')");
    Novo("P1");
    EXPECT_THROW(Q().Post(), db::EAbort);
    // Just the start of the message is compared, since the rest carries the text of the database
    // error.
    EXPECT_TRUE(tela->LastMessage().startsWith("Erro ao Gravar produto\r")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    // The opening balance is part of the product's save, so its refused item must take the
    // product's row with it.
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 0);
}

TEST_F(ProdutoEspelho, UmErroDoBancoNoCodigoDeBarrasAparecePeloQueE)
{
    errosEsperados = 1;
    Produto("P0", ", OUTRO_CODIGO", ", '789'");
    Novo("P1");
    Campo("OUTRO_CODIGO").SetAsString("789");
    Campo("PRLOCAL").SetAsString("AB");
    // the branch column turned numeric: the look-up of the bar code fails on the text "AB"
    Executa("drop trigger TR_ACEC11CP_CARACT_1");
    // The column is replaced after the record was filled, so the open data set still holds "AB" as
    // text while the table expects a number. The trigger was dropped first because Firebird
    // refuses to drop a column that a trigger refers to.
    Executa("alter table ACEC1101 drop PRLOCAL");
    Executa("alter table ACEC1101 add PRLOCAL integer");
    EXPECT_ANY_THROW(Q().Post());
    // The look-up failed, which says nothing about a duplicate, although P0 does have the bar code
    // 789. The message must not claim one.
    EXPECT_FALSE(tela->LastMessage().contains("já existe no cadastro")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 0);
    // The record is still being inserted after the failure, so it is dropped before the fixture is
    // taken down.
    Q().Cancel();
}

TEST_F(ProdutoEspelho, UmCodigoDeBarrasRepetidoRespondidoNaoFicaEmEdicao)
{
    Produto("P0", ", OUTRO_CODIGO", ", '789'");
    Novo("P1");
    Campo("OUTRO_CODIGO").SetAsString("789");
    // The "no" refuses the repeated bar code: the save aborts with its message and the record
    // stays in dsInsert, ready for another code.
    tela->AnswerQuestion("Não", "Já existe um produto cadastrado com esse Código de Barras!");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rCódigo de Barras \"789\" \rjá existe no cadastro.");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
}

} // namespace
