// The product's save on a real database, as a register window posts it: the unit check, bar codes, the code
// schemes and the generator, the release password of the configurable register, the origin indicator, the
// save's guard, the audit row and the new product's opening count and stock.
#include "BancoRegrasProdutos.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "platform/os/Protect.h"
#include "platform/ui/Form.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <string>

namespace {

// Posts products through the same dataset a register window uses and checks what is refused, what
// is asked and what ends up stored. Most tests set company switches, start a row with Novo or load
// a stored one, queue the answers and then post. A refusal raises EAbort and leaves the row in its
// edit state, so a test can correct it and post again or must cancel it. The derived fixture adds
// the release password, which depends on the global user name.
class GravacaoProduto : public BancoRegrasProdutos {
protected:
    db::Query& Q() { return P().quProdutos; }
    db::Field& Campo(const char* nome) { return Q().FieldByName(nome); }
    // A new product typed as the window does it (code, description and unit).
    void Novo(const QString& codigo, const QString& unidade = "UN")
    {
        // Loading an empty code clears the product in view before the insert. With an empty codigo
        // the field is left untouched, so the generator, a code scheme or the invalid-code check
        // comes into play.
        P().CarregarProduto("");
        Q().Insert();
        if (!codigo.isEmpty())
            Campo("CODIGO").SetText(codigo);
        Campo("DESCRICAO").SetText("PARAFUSO");
        if (!unidade.isEmpty())
            Campo("UNIDADE_MEDIDA").SetText(unidade);
    }
    // Stores a product by plain SQL, past the checks of the post. The extra columns and values are
    // appended as they are, so each must begin with a comma and both must match in number, as in
    // ", OUTRO_CODIGO" with ", '789'".
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
                "', 'PRODUTO " + codigo + "', 'UN'" + valores + ")");
    }
    // Reads the stored value from the table, not from the dataset; a null column comes back as an
    // empty string.
    QString Gravado(const QString& coluna, const QString& codigo)
    {
        return Valor("select " + coluna + " from ACEC1101 where CODIGO = '" + codigo + "'").toString();
    }
};

TEST_F(GravacaoProduto, UmProdutoSemUnidadeERecusadoAntesDeTudoEUmServicoSemUnidadeEGravado)
{
    Empresa("UGSPED = 'C'");   // a later check that would speak if it were reached
    Novo("P1", "");
    EXPECT_THROW(Q().Post(), db::EAbort);
    // Exactly one message: the unit check runs first and stops the save before later checks can
    // speak.
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Campo Unidade de Medida do Produto \"PARAFUSO\" não preenchido!"});
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Campo("CODIGO").AsString(), "P1");
    Q().Cancel();
    // The switch goes back so that the later check does not stop the service.
    Empresa("UGSPED = 'N'");

    Novo("S1", "");
    // Type 7 is a service and needs no unit; a new product starts as type 4.
    Campo("COM_FAB_S_FS").SetAsString("7");
    Q().Post();
    EXPECT_EQ(Gravado("COM_FAB_S_FS", "S1"), "7");
    EXPECT_EQ(Conta("ACEM14IT", "where CODIGOPRODUTO = 'S1'"), 0) << "a service has no opening count";
}

TEST_F(GravacaoProduto, UmProdutoNovoTemOsValoresIniciaisEOEstadoDaEmpresa)
{
    Empresa("ESTADO = 'RS'");
    Novo("P1");
    // Novo types none of these fields; they are filled as the record is created, which is why
    // ONNEWRECORD heads the event list.
    EXPECT_EQ(Campo("TIPO_SUB_TRIB").AsString(), "T");
    EXPECT_EQ(Campo("COM_FAB_S_FS").AsString(), "4");
    EXPECT_EQ(Campo("PRATIVO").AsString(), "S");
    EXPECT_DOUBLE_EQ(Campo("PERCENTUAL_ICMS").AsFloat(), 18);
    EXPECT_DOUBLE_EQ(Campo("NO_VOLUMES").AsFloat(), 1);
    EXPECT_EQ(Campo("PRINDORIGEM").AsInteger(), 0);
    EXPECT_EQ(Eventos("quProdutos").value(0), "ONNEWRECORD");
}

// A product code typed without a bar code, and the bar code the save should store for it.
struct CasoBarras {
    const char* codigo;
    const char* barras;   // "" = none
};

class BarrasEAN : public GravacaoProduto, public ::testing::WithParamInterface<CasoBarras> {};

TEST_P(BarrasEAN, UmCodigoNumericoCurtoGanhaOCodigoDeBarrasComDigito)
{
    Empresa("PRBARRASVAZIO = 'E'");
    Novo(GetParam().codigo);
    Q().Post();
    EXPECT_EQ(Gravado("OUTRO_CODIGO", GetParam().codigo), GetParam().barras);
}

// A short numeric code is filled with zeros on the right to 12 digits and gets the EAN-13 check
// digit. 789100 becomes 789100000000, whose weighted sum is 7 + 24 + 9 + 3 = 43, so the digit is
// 7; 123 sums to 10 and gets 0. A code of 13 digits or one with a letter gets no bar code.
INSTANTIATE_TEST_SUITE_P(Casos, BarrasEAN,
                         ::testing::Values(CasoBarras{"123", "1230000000000"}, CasoBarras{"1234567890123", ""},
                                           CasoBarras{"12A", ""}, CasoBarras{"789100", "7891000000007"}));

TEST_F(GravacaoProduto, OCodigoDeBarrasRepetidoPerguntaENaoRecusa)
{
    Produto("P1", ", OUTRO_CODIGO", ", '789'");
    Novo("P2");
    Campo("OUTRO_CODIGO").SetText("789");
    // A repeated bar code is a question, not a ban. After the no, the row is still in insert and
    // the next post asks again.
    tela->AnswerQuestion("Não", "Já existe um produto cadastrado com esse Código de Barras!");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rCódigo de Barras \"789\" \rjá existe no cadastro.");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    tela->AnswerQuestion("Sim", "Já existe um produto cadastrado com esse Código de Barras!");
    Q().Post();
    EXPECT_EQ(Gravado("OUTRO_CODIGO", "P2"), "789");
}

TEST_F(GravacaoProduto, UmCodigoJaCadastradoOuVazioERecusado)
{
    Produto("P1");
    Novo("P1");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Código do produto já cadastrado. Gravação abortada, para continuar selecione outro código.");
    // The refused insert is still open and has to be dropped before the next product is started.
    Q().Cancel();
    // With no generator or scheme switched on, nothing fills the empty code, so it is refused.
    Novo("");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do produto inválido.");
}

TEST_F(GravacaoProduto, OCodigoFormadoPelaJanelaEMantidoEOEsquemaFormaOsOutros)
{
    Empresa("PRGRUPOPREFIXO = 'K'");
    Novo("001.0000090");
    // Tag 10 on the code field marks a code the window has already formed, and the save then keeps
    // it as typed.
    Campo("CODIGO").Tag = 10;
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetText("001");
    Q().Post();
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '001.0000090'"), 1);
    // The tag belongs to the field and not to the record, so it would also hold for the next
    // product.
    Campo("CODIGO").Tag = 0;

    Novo("QUALQUER");
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetText("001");
    Campo("PRORIGEMFISCAL").SetText("1");
    Q().Post();
    // With the tag cleared, the typed QUALQUER is replaced by a code the scheme forms, beginning
    // with the group.
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '001.0000011'"), 1);
}

TEST_F(GravacaoProduto, OGeradorMostraOCodigoSemConsumirEAGravacaoOAvanca)
{
    Empresa("PRGRUPOPREFIXO = '4'");
    // the company's switch creates the generator, as the parameters window does
    tela->AnswerText("codigos pelo generator");
    dm->quEmpresa.Edit();
    dm->quEmpresa.FieldByName("PRUSAGENERATOR").SetAsString("S");
    dm->quEmpresa.Post();
    Executa(test::GeradorEm("G_ACEC1101_CODIGO", 37));
    Novo("");
    EXPECT_EQ(Campo("CODIGO").AsString(), "0037");
    // gen_id with step 0 reads the generator without moving it: showing 0037 in the new row has
    // consumed nothing, and only the post takes it to 38.
    EXPECT_EQ(Valor("select gen_id(G_ACEC1101_CODIGO, 0) from RDB$DATABASE").toInt(), 37);
    Q().Post();
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '0037'"), 1);
    EXPECT_EQ(Valor("select gen_id(G_ACEC1101_CODIGO, 0) from RDB$DATABASE").toInt(), 38);
}

TEST_F(GravacaoProduto, OIndicadorDeOrigemSobeCemNaEdicaoUmaVezSo)
{
    Produto("P1");
    Produto("P5", ", PRINDORIGEM", ", 5");
    // P1 is saved twice to show that the rise happens once: it has no indicator at first, gets 99
    // and stays there. P5 goes from 5 to 105.
    for (const char* codigo : {"P1", "P1", "P5"}) {
        P().CarregarProduto(codigo);
        // An edit posted without any change is enough to raise the indicator.
        Q().Edit();
        Q().Post();
    }
    EXPECT_EQ(Gravado("PRINDORIGEM", "P1"), "99");
    EXPECT_EQ(Gravado("PRINDORIGEM", "P5"), "105");
}

TEST_F(GravacaoProduto, AFalhaDoBalancoInicialNaoDeixaGravarOProduto)
{
    // an item left without its document under the number the opening balance takes (the first of series AC):
    // the balance's item is refused
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO) "
            "values (1, '00000', 0, 'AC', 1, '01', 'P9')");
    Novo("P1");
    EXPECT_THROW(Q().Post(), db::EAbort);
    ASSERT_FALSE(tela->MessageTexts().isEmpty());
    // The message starts with a fixed text and a line break, and the cause follows, so only the
    // start is compared.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao gravar produto\r")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    Q().Cancel();
    // Committing after the cancel shows that no part of the product was left in the transaction,
    // while the failure itself is on record in the exception log.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P1'"), 0);
    EXPECT_EQ(Conta("ARQLOGEXCEPT", "where EXCPROCEDIMENTO = 'quProdutosBeforePost'"), 1);
    errosEsperados = 2;   // the refused item, recorded by its writer and by the product's save
}

TEST_F(GravacaoProduto, OProdutoDigitadoEGravadoComBalancoFaixasEFornecedorEAchadoPeloCarregador)
{
    Empresa("PVDESCONTOPRCL = 'I'");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXDESCONTO) values (1, 'FAIXA 1', 1)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    // The product code and the supplier's code are typed in lower case and stored in upper case,
    // so the queries below look for ABC9 and XF-1.
    Novo("abc9");
    Campo("COD_FORNECEDOR").SetText("00007");
    Campo("PRCODIGOFORNECEDOR").SetText("xf-1");
    Campo("ESTOQUE").SetAsFloat(7);
    Q().Post();
    // The flag for a new product must be down again after the save, or the next one would still be
    // taken as new.
    EXPECT_FALSE(dmFiscal()->bProdutoNovoCorrente);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'ABC9'").toDouble(), 0)
        << "the stock of a new product is its opening count's";
    EXPECT_EQ(Conta("ACEM14IT", "where CODIGOPRODUTO = 'ABC9' and SERIE = 'AC'"), 1);
    EXPECT_EQ(Conta("ACEC11PD", "where PRCODIGO = 'ABC9' and PXCODIGO = 1"), 1);
    EXPECT_EQ(Valor("select FICODIGOFORNECEDOR from AUGM2101 where PRODUTO = 'ABC9' and FORNECEDOR = '00007'").toString(),
              "XF-1");
    EXPECT_EQ(Q().Tag, 0);
    // Without the register window the audit text says "Alterou", even for this new product;
    // compare "Inseriu" in the test of the register window.
    EXPECT_EQ(Auditoria().value(0).section('|', 0, 0), "Alterou Prod.ABC9");

    // Clearing the view first makes sure that the row found next is read from the database and is
    // not the one just posted.
    P().CarregarProduto("");
    P().CarregarProduto("abc9");
    ASSERT_EQ(Q().RecordCount(), 1);
    EXPECT_EQ(Campo("DESCRICAO").AsString(), "PARAFUSO");
}

TEST_F(GravacaoProduto, NoCadastroDeProdutoAGravacaoPedeOSolicitanteParaAAuditoria)
{
    Empresa("PRCADASTRO = 'S'");
    ui::Form janela("fmProduto");
    janela.show();
    // The save looks at which window is active, and a bare form with the right name is enough to
    // stand for the product register.
    QApplication::setActiveWindow(&janela);
    Novo("P9");
    tela->AnswerText("MARIA");
    Q().Post();
    // The requester's name is the only prompt of this save.
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].title, "Controle de alteração");
    EXPECT_EQ(tela->History()[0].text, "Informe o usuário solicitante da alteração/inserção do produto:");
    EXPECT_EQ(Auditoria(), QStringList{"Inseriu Prod.P9|Solicitante MARIA|ACEC1101|P9"});
}

TEST_F(GravacaoProduto, NoCadastroDeProdutoAMudancaDeProdutoCarregaAsAplicacoesSoForaDaInclusao)
{
    Produto("P1");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDESCRICAO) values (1, 'P1', 'APLICAÇÃO')");
    ui::Form janela("fmProduto");
    // The widgets live on the stack and are declared after their parents, so they are destroyed
    // first and no parent deletes them. This also holds after the picker is moved to the form,
    // which was declared before it.
    QWidget grupo(&janela);
    grupo.setObjectName("gbAplicacaoInclusao");
    QWidget modelo(&grupo);
    modelo.setObjectName("dblcAplicModelo");
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Closed beforehand, so that Active tells whether loading the product opened the list.
    P().quProdAplic.Close();
    P().CarregarProduto("P1");
    EXPECT_FALSE(P().quProdAplic.Active()) << "the picker of the inclusion box is not the product's list";
    // Moving the same picker out of the inclusion box is the only change; the next load then opens
    // the applications.
    modelo.setParent(&janela);
    P().CarregarProduto("P1");
    ASSERT_TRUE(P().quProdAplic.Active());
    EXPECT_EQ(P().quProdAplic.RecordCount(), 1);
    EXPECT_TRUE(Eventos("quProdutos").contains("AFTERSCROLL"));
}

TEST_F(GravacaoProduto, SemOperacoesPorEstadoAJanelaAbreEAGravacaoERecusada)
{
    Empresa("PRCADASTRO = 'I'");
    gravador->AnswerWith("Mor3Out70", "ShowJanelaOut", {});   // the grid window is the dispatcher's own
    Novo("P1");
    // Type F needs operations per state. The product has none, so the save opens their window once
    // and, as it brings nothing back, refuses.
    Campo("TIPO_SUB_TRIB").SetAsString("F");
    EXPECT_THROW(Q().Post(), db::EAbort);   // no ICMS: no question first
    EXPECT_EQ(tela->LastMessage(), "Não foi possível salvar registro! Operações por UF não informadas.");
    ASSERT_EQ(gravador->CallsOf("Mor3Out70", "ShowJanelaOut").size(), 1);
    EXPECT_EQ(gravador->CallsOf("Mor3Out70", "ShowJanelaOut")[0].args.value(0).toString(), "fmOperacaoProduto");
}

TEST_F(GravacaoProduto, OTributoSemICMSPerguntaEOPrecoDeContratoAvisaAAssistencia)
{
    Empresa("ATREMANUFATURA = 'P'");
    Produto("P1", ", PCO_VENDA, PERCENTUAL_ICMS", ", 10, 18");
    P().CarregarProduto("P1");
    Q().Edit();
    Campo("TIPO_SUB_TRIB").SetAsString("I");
    tela->AnswerQuestion("Não", "Tipo de substituição não possui ICMS de Venda. Deseja continuar?");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit);
    // The refused save left the row in edit, so the price can be changed and the same row posted
    // again.
    Campo("PCO_VENDA").SetAsFloat(12.004);
    tela->AnswerQuestion("Sim", "Tipo de substituição não possui ICMS de Venda. Deseja continuar?");
    Q().Post();
    const auto chamadas = gravador->CallsOf("Mor3Tec70", "CtrAlteracaoPrecoProduto");
    // Only the accepted save reports the price, once, and it passes 12.004 without rounding it to
    // cents.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "P1");
    EXPECT_DOUBLE_EQ(chamadas[0].args.value(1).toDouble(), 12.004);
}

TEST_F(GravacaoProduto, OClienteEspecificoFormaSeusCodigosAutomaticamente)
{
    Empresa("UGESPECIFICOEMPRESA = 53");
    Executa("insert into ACEC12SG (SGCODIGO, SGNUMERO) values (4, 3)");
    // X1 holds number 41 in both schemes, as '41' and as '00041', so the next number is 42 in
    // each.
    Produto("X1", ", PRCODIGOINTEGRACAO, GRUPO, SGCODIGO, PRCODIGOFABRICA", ", '41', '007', 4, '00041'");
    Novo("");
    Campo("GRUPO").SetText("007");
    Campo("SGCODIGO").SetAsInteger(4);
    tela->AnswerQuestion("Automático", "Código incremental não informado.").AnswerQuestion("Automático", "Código da fábrica");
    Q().Post();
    // The product code is 42 with a P. The supplier code joins the last two digits of group 007,
    // the number 3 of subgroup 4 as two digits, and 42 as five digits: 07.03.00042. The factory
    // code is stored without leading zeros.
    EXPECT_EQ(Gravado("PRCODIGOFORNECEDOR", "42P"), "07.03.00042");
    EXPECT_EQ(Gravado("PRCODIGOFABRICA", "42P"), "42");

    Novo("");
    // Choosing manual stops the save and keeps the row in insert, so that the number can be typed.
    tela->AnswerQuestion("Manual", "Código incremental não informado.");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
}

// ---------------------------------------------------------------- release password of the configurable register
class SenhaLiberacao : public GravacaoProduto {
protected:
    void SetUp() override
    {
        GravacaoProduto::SetUp();
        Empresa("PRAPLICACAO = 'C', SENHAMORREL = '" + os::HashPassword("libera", 1000) + "'");
        Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (5, 'PARAFUSO', 0)");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'ACME', 'B')");
        // P1 has a group but no type, P2 a type but no group, so that both changing a filled field
        // and filling an empty one can be tested.
        Produto("P1", ", GRUPO, LOCALIZACAO, CLASSIFICACAO_FISCAL, FOFABRICANTE", ", '001', '001', '7318', '00003'");
        Produto("P2", ", LOCALIZACAO, CLASSIFICACAO_FISCAL, PNCODIGO", ", '001', '7318', 5");
        // SYSDBA is never asked for the password, so the tests need an ordinary user.
        IbUserName = "JOAO";
    }
    void TearDown() override
    {
        // The user name is a global that outlives the test and has to be put back for the next
        // one.
        IbUserName = "SYSDBA";
        GravacaoProduto::TearDown();
    }
    // Lists only the password prompts, in the order shown; questions such as the one about the
    // group's data are skipped.
    QStringList Rotulos()
    {
        QStringList r;
        for (const ui::Shown& s : tela->History())
            if (s.kind == ui::PromptKind::Password)
                r << s.text;
        return r;
    }
};

// One changed field and the password prompts it should cause. The list is both the expectation and
// the number of passwords to queue.
struct CasoSenha {
    const char* nome;
    const char* produto;
    const char* campo;
    const char* valor;
    QStringList rotulos;
};

class SenhaPorCampo : public SenhaLiberacao, public ::testing::WithParamInterface<CasoSenha> {};

TEST_P(SenhaPorCampo, SoUmaClassificacaoTrocadaPedeASenha)
{
    const CasoSenha& c = GetParam();
    P().CarregarProduto(c.produto);
    Q().Edit();
    // Setting the group asks whether to load its data; the no keeps the change to this one field.
    if (QString(c.campo) == "GRUPO")
        tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo(c.campo).SetText(c.valor);
    for (int i = 0; i < c.rotulos.size(); ++i)
        tela->AnswerPassword("libera");
    Q().Post();
    EXPECT_EQ(Rotulos(), c.rotulos);
    EXPECT_EQ(Gravado(c.campo, c.produto), c.valor);
}

// Filling an empty group needs no password, but filling an empty type does.
INSTANTIATE_TEST_SUITE_P(
    Casos, SenhaPorCampo,
    ::testing::Values(CasoSenha{"grupo_trocado", "P1", "GRUPO", "002", {"Informe a senha para alteração do Grupo."}},
                      CasoSenha{"grupo_vazio_preenchido", "P2", "GRUPO", "002", {}},
                      CasoSenha{"tipo_vazio_preenchido", "P1", "PNCODIGO", "5", {"Informe a senha para alteração do Tipo."}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(SenhaLiberacao, DuasTrocasEUmaSenhaErradaMostramAsDuasPerguntasERecusam)
{
    P().CarregarProduto("P1");
    Q().Edit();
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetText("002");
    Campo("UNIDADE_MEDIDA").SetText("KG");
    // The wrong password comes first and the right one second: both prompts are still shown, and
    // one wrong answer refuses the whole save.
    tela->AnswerPassword("errada").AnswerPassword("libera");
    EXPECT_THROW(Q().Post(), db::EAbort);
    EXPECT_EQ(Rotulos(), (QStringList{"Informe a senha para alteração do Grupo.",
                                      "Informe a senha para alteração da Unidade de Medida."}));
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rA Senha informada é inválida!");
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit);
    // The typed group stays in the row being edited while the table keeps the old one.
    EXPECT_EQ(Campo("GRUPO").AsString(), "002");
    EXPECT_EQ(Gravado("GRUPO", "P1"), "001");
}

TEST_F(SenhaLiberacao, OAdministradorNaoPrecisaDaSenhaEADescricaoECompostaDoTipo)
{
    IbUserName = "SYSDBA";
    P().CarregarProduto("P1");
    Q().Edit();
    tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
    Campo("GRUPO").SetText("002");
    Campo("PNCODIGO").SetText("5");
    Q().Post();
    EXPECT_TRUE(Rotulos().isEmpty());
    // The description is rebuilt from the type's PARAFUSO and the manufacturer's name ACME, and it
    // ends in a blank.
    EXPECT_EQ(Gravado("DESCRICAO", "P1"), "PARAFUSO ACME ");
}

} // namespace
