// The permission checks on the main window's model in each permission mode, through the after-connect
// step as the program runs them.
#include "support/BancoAdmin.h"
#include "admin/uPermissaoMenu.h"
#include <QString>
#include <QStringList>

namespace {

// A test writes the permission mode and the rows of AUGC71PE, connects as ANA through Conectar,
// and then reads what the after-connect checks did to the window model. The rows must be in place
// before Conectar, because the checks run at the connection and the model keeps their result. The
// assertions look at items by name, at the list of disabled buttons, and at the clicks counted in
// cliques when an item or a button is run.
class PermissaoMenu : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        CriaJanela();
    }
    // The update has no where clause, so it sets the mode in every row of EA. It takes effect at
    // the next Conectar.
    void Modo(const char* modo) { Executa(QString("update EA set UGPERMISSAOMENU = '%1'").arg(modo)); }
    // The item must be one the model holds, since the result of Encontrar is dereferenced at once.
    bool Visivel(const char* item) { return janela->Encontrar(item)->Visivel; }
    bool Habilitado(const char* botao) { return janela->EncontrarBotao(botao)->Habilitado; }
    // The buttons disabled, by name.
    QStringList Desabilitados()
    {
        // The names come out in the order of Botoes(), so a test that expects several buttons has
        // to list them in that order.
        QStringList r;
        for (TMenuModelo::Botao* b : janela->Botoes())
            if (!b->Habilitado)
                r << b->Nome;
        return r;
    }
};

// Mode N ignores the refusal written for ANA, but the reset of the model still runs.
TEST_F(PermissaoMenu, ModoNaoDeixaTudoVisivelEHabilitado)
{
    Modo("N");
    Permissao("M", "ANA", "miPrincFaturamento", "N");
    // An item and a button are switched off by hand before connecting, so that the assertions hold
    // only if the checks really restore the model.
    janela->Encontrar("miPrincCPag")->Visivel = false;
    janela->EncontrarBotao("ttCheq")->Habilitado = false;
    ASSERT_TRUE(Conectar("ANA"));
    // The comparison works both ways: an item with a caption must be visible, while one without a
    // caption and MiGrade must be hidden.
    for (TMenuModelo::Item* i : janela->Itens())
        EXPECT_EQ(i->Visivel, !i->Caption.isEmpty() && i->Nome != "MiGrade") << i->Nome.toStdString();
    EXPECT_TRUE(Desabilitados().isEmpty());
    EXPECT_TRUE(janela->Executar("miPrincFaturamentoSaida"));
}

TEST_F(PermissaoMenu, ModoSEscondeOsRecusadosEDesabilitaSeusBotoes)
{
    Modo("S");
    Permissao("M", "ANA", "miPrincFaturamento", "N");
    Permissao("M", "ANA", "miprincprodutoscadproduto", "n");   // lower case still matches
    Permissao("M", "ANA", "miPrincCRecCheques", "S");
    // A row that names no item of the model is passed over, and the connection still succeeds.
    Permissao("M", "ANA", "miNaoExiste", "N");
    Permissao("M", "BRUNO", "miPrincCPagCadastro", "N");     // another user's row
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_FALSE(Visivel("miPrincFaturamento"));
    EXPECT_FALSE(Visivel("miPrincProdutosCadProduto"));
    EXPECT_TRUE(Visivel("miPrincCRecCheques"));
    EXPECT_TRUE(Visivel("miPrincCPagCadastro"));
    // ttNotaFiscal is not in the list although its menu miPrincFaturamento is refused: it is
    // disabled when miPrincFaturamentoNF itself has the refusal, as the next test shows.
    EXPECT_EQ(Desabilitados(), (QStringList{"ttProdutos", "ttPesquisaSaida", "ttPesquisaEntrada"}));

    // no route runs a refused item, nor an item under a refused menu, and its handler is kept
    EXPECT_FALSE(janela->Executar("miPrincFaturamento"));
    // This item has no row of its own; it is stopped by the refusal of the menu above it.
    EXPECT_FALSE(janela->Executar("miPrincFaturamentoNF"));
    EXPECT_FALSE(janela->ExecutarIndice(janela->IndiceComponente("miPrincProdutosCadProduto")));
    EXPECT_FALSE(janela->ExecutarBotao("ttPesquisaSaida"));
    EXPECT_TRUE(janela->Encontrar("miPrincProdutosCadProduto")->Recusado);
    // The handler has to survive the refusal, because the reset at the next connection makes the
    // same item work again.
    EXPECT_TRUE(bool(janela->Encontrar("miPrincProdutosCadProduto")->OnClick));
    EXPECT_TRUE(cliques.empty());

    // a new connection resets first: every item works again before the rows apply
    Executa("delete from AUGC71PE");
    // Closing and reopening the database repeats the after-connect step on the same window, so
    // this exercises the reset and not a freshly built model.
    dm->Database1.Close();
    dm->Database1.Open();
    EXPECT_TRUE(janela->Executar("miPrincProdutosCadProduto"));
    EXPECT_TRUE(janela->ExecutarBotao("ttPesquisaSaida"));
    EXPECT_EQ(cliques["miPrincProdutosCadProduto"], 1);
    // The button ttPesquisaSaida counts as a click on miPrincFaturamentoSaida. The count of 1 also
    // shows that the refused attempts above left no click behind.
    EXPECT_EQ(cliques["miPrincFaturamentoSaida"], 1);
}

TEST_F(PermissaoMenu, NotaRecusadaDesabilitaSoONota)
{
    Modo("S");
    Permissao("M", "ANA", "miPrincFaturamentoNF", "N");
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_EQ(Desabilitados(), QStringList{"ttNotaFiscal"});
    EXPECT_TRUE(janela->ExecutarBotao("ttVendas"));
}

TEST_F(PermissaoMenu, LinhaHAplicaAsLinhasDeOutroUsuario)
{
    Modo("S");
    // PENOMECAMPO of the H row names the profile. It is written in lower case here while the
    // profile's row is under MODELO, so the name must match regardless of case.
    Permissao("H", "ANA", "PERFILHERANCA", "S", ", PENOMECAMPO", ", 'modelo'");
    Permissao("M", "MODELO", "miPrincCPagCadastro", "N");
    Permissao("M", "ANA", "miPrincCRecCadastro", "N");       // replaced by the profile's rows
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_FALSE(Visivel("miPrincCPagCadastro"));
    EXPECT_TRUE(Visivel("miPrincCRecCadastro"));
    EXPECT_EQ(Desabilitados(), QStringList{"ttPagar"});
}

// Three subjects each refuse a different item, so the one hidden item tells whose rows were used:
// those of VENDAS, not of the profile MODELO nor of ANA.
TEST_F(PermissaoMenu, ModoGUsaAsLinhasDoGrupoMesmoComLinhaH)
{
    Modo("G");
    Executa("create role VENDAS");
    Executa("grant VENDAS to ANA");
    Permissao("M", "VENDAS", "miPrincCRecCheques", "N");
    Permissao("H", "ANA", "PERFILHERANCA", "S", ", PENOMECAMPO", ", 'MODELO'");
    Permissao("M", "MODELO", "miPrincCPagCadastro", "N");
    Permissao("M", "ANA", "miPrincLFiscalMov", "N");
    ASSERT_TRUE(Conectar("ANA", "VENDAS"));
    EXPECT_FALSE(Visivel("miPrincCRecCheques"));
    EXPECT_TRUE(Visivel("miPrincCPagCadastro"));
    EXPECT_TRUE(Visivel("miPrincLFiscalMov"));
    EXPECT_EQ(Desabilitados(), QStringList{"ttCheq"});
}

TEST_F(PermissaoMenu, ModoPMontaOsItensDoUsuario)
{
    Modo("P");
    QStringList clicados;
    // The callback takes the clicks on user-defined items, which have no entry of their own in the
    // program's menu code.
    RegistrarClickItemPersonalizado([&](const QString& nome) { clicados << nome; });
    // The values in the rows below follow this order: caption, native or not, parent, position and
    // command line.
    const QString colunas = ", PENOMECAMPO, PENATIVO, PENOMEPAI, PEINDICE, PELINHAEXECUCAO";
    // the child comes first in the row order: its parent, another user-defined item, exists by then
    Permissao("P", "ANA", "miPersonal1", "S", colunas, ", 'Planilha', 'N', 'miPersonal2', 0, 'calc --nologo'");
    Permissao("P", "ANA", "miPersonal2", "S", colunas, ", 'Ferramentas', 'N', '', 1, ''");
    // A user-defined item with permission N is still created under its parent, but stays hidden
    // and cannot be run.
    Permissao("P", "ANA", "miPersonal3", "N", colunas, ", 'Oculto', 'N', 'miPrincCPag', 0, 'oculto'");
    // With PENATIVO S the row refers to an item the menu already has, so just its permission is
    // applied.
    Permissao("P", "ANA", "miPrincFaturamentoNF", "N", ", PENATIVO", ", 'S'");
    Permissao("M", "ANA", "miPrincCRecCheques", "N");        // kind M is not read in mode P
    ASSERT_TRUE(Conectar("ANA"));

    TMenuModelo::Item* planilha = janela->Encontrar("MIPERSONAL1");
    ASSERT_NE(planilha, nullptr);
    EXPECT_TRUE(planilha->Personalizado);
    EXPECT_EQ(planilha->Caption, "Planilha");
    EXPECT_EQ(planilha->Pai, "miPersonal2");
    EXPECT_EQ(planilha->LinhaExecucao, "calc --nologo");
    EXPECT_GT(planilha->Tag, 0);
    // An empty PENOMEPAI puts the item at the top level, where PEINDICE 1 becomes its position.
    EXPECT_EQ(janela->Encontrar("miPersonal2")->Pai, "");
    EXPECT_EQ(janela->Posicao("miPersonal2"), 1);
    EXPECT_FALSE(bool(janela->Encontrar("miPersonal2")->OnClick)) << "no command line: a sub-menu";
    EXPECT_EQ(janela->Encontrar("miPersonal3")->Pai, "miPrincCPag");
    EXPECT_FALSE(Visivel("miPersonal3"));
    EXPECT_FALSE(Visivel("miPrincFaturamentoNF"));
    EXPECT_TRUE(Visivel("miPrincCRecCheques"));

    EXPECT_TRUE(janela->Executar("miPersonal1"));
    EXPECT_FALSE(janela->Executar("miPersonal3"));
    EXPECT_EQ(clicados, QStringList{"miPersonal1"});
}

TEST_F(PermissaoMenu, GradeApareceSoComMultiplasCaracteristicasEItemSemCaptionFicaOculto)
{
    Executa("update EA set PRGRADE = 'M'");
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_TRUE(Visivel("MiGrade"));
    EXPECT_FALSE(Visivel("miSemCaption"));
    Executa("update EA set PRGRADE = 'S'");
    // quEmpresa is reopened so that the changed PRGRADE reaches the check, which is then called
    // directly without a new connection.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    VerificaPermissaoUsuario("ANA", {}, *janela, true);
    EXPECT_FALSE(Visivel("MiGrade"));
}

TEST_F(PermissaoMenu, SemJanelaPrincipalAPassagemEhPulada)
{
    // The registration is removed before connecting, but the fixture still holds the window, so
    // its untouched state can be read afterwards.
    RegistrarMenuPrincipal({});
    Modo("S");
    Permissao("M", "ANA", "miPrincFaturamento", "N");
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_TRUE(Visivel("miPrincFaturamento"));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(PermissaoMenu, ExportacaoSoParaMestreQuandoCLDEFAULTEhU)
{
    Executa("update EA set CLDEFAULT = 'U'");
    ASSERT_TRUE(Conectar("ANA"));
    EXPECT_THROW(BloquearPermissaoUsuarioComum(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação permitida apenas usuário Mestre."));
    // Changing the user name alone is enough to lift the block; no new connection is made.
    IbUserName = "SYSDBA";
    EXPECT_NO_THROW(BloquearPermissaoUsuarioComum());
}

} // namespace
