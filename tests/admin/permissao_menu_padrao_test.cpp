// The standard menu, point-of-sale, automotive and branch rows of a subject, the completion list and the copy
// of a profile, on a real database.
#include "support/BancoAdmin.h"
#include "principal/uMenuPrincipal.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include <QSet>
#include <QString>
#include <set>
#include <string>
#include <utility>

namespace {

// Adds the comparison itself, as a bool counts as 0 or 1. Both fields must match, so M rows with N
// and M rows with S are counted apart.
int Contagem(const std::vector<LinhaMenuPadrao>& t, const char* id, const char* permissao)
{
    int n = 0;
    for (const auto& l : t)
        n += l.id == id && l.permissao == permissao;
    return n;
}

// The caller reads the returned pointer after the loop has ended, so the table must outlive this
// call. Returns null for an unknown object, and the first match if an object were listed twice.
const LinhaMenuPadrao* LinhaDe(const QString& objeto)
{
    for (const auto& l : TabelaPermissaoMenuPadrao())
        if (l.objeto == objeto)
            return &l;
    return nullptr;
}

TEST(PermissaoMenuPadraoTabela, LinhasTiposELegendas)
{
    const auto& t = TabelaPermissaoMenuPadrao();
    ASSERT_EQ(t.size(), 487u);
    // The three counts add up to the size above, 396 + 65 + 26 = 487, so the table has no room for
    // another mix of id and permission. A new row changes the size and one of these.
    EXPECT_EQ(Contagem(t, "M", "N"), 396);
    EXPECT_EQ(Contagem(t, "C", "N"), 65);
    EXPECT_EQ(Contagem(t, "M", "S"), 26);

    // every menu row is an item of the main menu or one of the rows with a fixed caption and parent
    const QSet<QString> semItem{"miPrincATecContObjeto", "miPrincATecContCobertura", "miPrincATecContReajuste",
                                "miHelpDesk", "miAtSistema", "miOutrosAtRede", "miPrincOutroMorvanto3Update"};
    for (const auto& l : t)
        if (l.id == "M" && l.permissao == "N") {
            EXPECT_TRUE(ItemDaTabela(l.objeto) || semItem.contains(l.objeto)) << l.objeto.toStdString();
            EXPECT_FALSE(l.legenda.isEmpty()) << l.objeto.toStdString();
        }

    struct Caso { const char* objeto; const char* pai; const char* tipo; const char* legenda; };
    // An empty pai marks a top-level row. MiGrade stands both as a child and as the parent of
    // miTiposdeCaracteristicas. Captions are compared exactly, so the trailing space of
    // miPrincOutrosConfiguraOSVia2 counts.
    const Caso casos[] = {
        {"miPrincProdutos", "", "M", "Produtos"},
        {"miPrincProdutosCad", "miPrincProdutos", "M", "Produtos - Cadastros"},
        {"miPrincProdutosCadProduto", "miPrincProdutosCad", "P", "Produtos - Cadastros - Produto"},
        {"MiGrade", "miPrincProdutosCad", "M", "Produtos - Cadastros - Grade"},
        {"miTiposdeCaracteristicas", "MiGrade", "P", "Produtos - Cadastros - Grade-Tipos Caracteristicas"},
        {"miPrincClienteCadGrupoEconomico", "miPrincClienteCad", "P", "Grupo Econômico"},
        {"miPrincLFiscalCad", "miPrincLFiscal", "M", "Livro Fiscal - Cadastros"},
        {"miPrincOutrosConfiguraOSVia2", "miPrincOutroConfiguraImpresso", "P",
         "Outros - Configurações de Impressão - Configurar 2º Via Ordem de Serviço "},
        {"miHelpDesk", "miPrincATec", "P", "Assistência - Help Desk"},
        {"miPrincOutroMorvanto3Update", "miPrincOutros", "P", "Outros - Morvanto Update"},
        {"miCFAbrirCupom", "", "M", "ECF - Abrir Cupom"},
        {"miCFSistema", "", "M", "ECF - Entrar no Morvanto3"},
        {"miSupRedZ", "", "M", "ECF Supervisão - Redução Z"},
    };
    for (const Caso& c : casos) {
        const LinhaMenuPadrao* l = LinhaDe(c.objeto);
        // Fatal on purpose: the lines below dereference the pointer, and a missing object would
        // crash the run instead of failing this test.
        ASSERT_NE(l, nullptr) << c.objeto;
        EXPECT_EQ(l->pai.toStdString(), c.pai) << c.objeto;
        EXPECT_EQ(l->tipo.toStdString(), c.tipo) << c.objeto;
        EXPECT_EQ(l->legenda.toStdString(), c.legenda) << c.objeto;
    }
}

TEST(PermissaoMenuPadraoTabela, ListaDeGarantiaTem197EntradasComSuasLegendas)
{
    int entradas = 0, passosFilial = 0;
    // the captions no one gives: stored empty, as the rows have them
    std::set<std::string> vazias;
    for (const auto& e : ListaGarantiaMenu()) {
        // The branch entry is a step, not a menu row, so it is counted apart and skipped before
        // its object name is read. The later loops do not skip it and test e.objeto for null
        // instead.
        if (e.regra == RegraGarantia::Filiais) {
            ++passosFilial;
            continue;
        }
        ++entradas;
        const QString objeto = QString::fromLatin1(e.objeto);
        // A caption given in the entry wins, even if it is empty; only a null one falls back to
        // the lookup by object name.
        const QString legenda = e.legenda ? QString::fromUtf8(e.legenda) : LegendaPermissaoMenu(objeto);
        if (legenda.isEmpty())
            vazias.insert(e.objeto);
    }
    EXPECT_EQ(entradas, 197);
    EXPECT_EQ(passosFilial, 1);
    // Builds the expected set by rule: two fixed names, the mmAutoSis objects except one, and the
    // C entries for which the lookup has no caption. Comparing whole sets catches both a caption
    // that got lost and one that was added. Repeated objects collapse here, while the count of 197
    // includes them.
    std::set<std::string> esperadas{"fmPagarAcerto", "miPrincFaturamentoOutrosOrcamentoPersonal"};
    for (const auto& e : ListaGarantiaMenu())
        if (e.objeto && QString::fromLatin1(e.objeto).startsWith("mmAutoSis") &&
            QString::fromLatin1(e.objeto) != "mmAutoSisRelVeiculoVendido")
            esperadas.insert(e.objeto);
    for (const auto& e : ListaGarantiaMenu())
        if (e.objeto && QString::fromLatin1(e.id) == "C" && LegendaPermissaoMenu(e.objeto).isEmpty())
            esperadas.insert(e.objeto);
    EXPECT_EQ(vazias, esperadas);
    EXPECT_EQ(LegendaPermissaoMenu("miPrincRHCadFunc").toStdString(), "RH - Cadastros - Funcionários");
}

// Runs the menu code against a database with three branches and checks the stored rows with SQL,
// so a result does not depend on the code under test reading its own rows back.
class PermissaoMenuPadrao : public BancoAdmin {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // A fatal failure in SetUp keeps the test body from running without a connection.
        ASSERT_TRUE(Conectar());
        Filiais({"01", "02", "03"}, false);
    }
    // The filter is pasted in as the whole where clause, so it must be valid SQL with its own
    // quotes.
    int Linhas(const QString& filtro)
    {
        return Valor("select count(*) from AUGC71PE where " + filtro).toInt();
    }
    // Changing the table alone is not enough: quEmpresa is closed and reopened so that the new
    // mode is fetched. Call it before the menu code runs.
    void Modo(const char* modo)
    {
        Executa(QString("update EA set UGPERMISSAOMENU = '%1'").arg(modo));
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    // The answer has to be queued before the call, because the question is asked while it runs.
    // The default subject is lower case and the tests look for ANA, which also checks that the
    // name is stored in upper case.
    void Padrao(const char* resposta, const QString& sujeito = "ana")
    {
        tela->AnswerQuestion(resposta, "sobrepor todos os menus");
        CriarPermissaoMenuPadrao(sujeito);
    }
};

TEST_F(PermissaoMenuPadrao, NovoSujeitoRecebeTodasAsLinhasRecusadas)
{
    Padrao("Adicionar");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'M' and PEPERMISSAO = 'N' and PENATIVO = 'S'"), 396);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'C' and PEPERMISSAO = 'N' and PETIPO = 'M'"), 65);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'M' and PEPERMISSAO = 'S'"), 26);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'F' and PEPERMISSAO = 'S'"), 3);
    EXPECT_EQ(Valor("select PENOMECAMPO from AUGC71PE where PEUSUARIO = 'ANA' and PEID = 'F' and PECODIGO = 2")
                  .toString(), "Filial02 - FILIAL 02");
    // The highest code equals the number of M rows, 396 + 26 = 422, as numbering from 1 without
    // gaps gives. Refused and permitted rows share that one sequence, and the C and F rows do not
    // push it up.
    EXPECT_EQ(Valor("select max(PECODIGO) from AUGC71PE where PEID = 'M'").toInt(), 396 + 26);
    // The stored caption is cut to 50 characters, not bytes. This one ends at "Configurar 2",
    // losing the rest of the text and its trailing space.
    EXPECT_EQ(Valor("select PENOMECAMPO from AUGC71PE where PENOMEOBJETO = 'miPrincOutrosConfiguraOSVia2'")
                  .toString(), QString("Outros - Configurações de Impressão - Configurar 2º Via Ordem de Serviço ").left(50));
    EXPECT_EQ(Valor("select PENOMEPAI || '/' || PETIPO || '/' || PENOMECAMPO from AUGC71PE"
                    " where PENOMEOBJETO = 'miPrincProdutosCadProduto'").toString(),
              "miPrincProdutosCad/P/Produtos - Cadastros - Produto");
    ASSERT_FALSE(tela->Messages().isEmpty());
    // The doubled backslash is an escape; the message itself holds one.
    EXPECT_EQ(tela->Messages().last().text, "Estrutura de permissões criadas\\Atualizadas com sucesso.");
}

TEST_F(PermissaoMenuPadrao, AdicionarDeNovoNaoAcrescentaEReescreveAsFiliais)
{
    Padrao("Adicionar");
    const int antes = Linhas("PEUSUARIO = 'ANA'");
    // Turns the refused rows into permitted ones and spoils the branch rows, so the second run
    // shows which rows it leaves alone and which it writes again.
    Executa("update AUGC71PE set PEPERMISSAO = 'S' where PEUSUARIO = 'ANA' and PEID in ('M', 'C')");
    Executa("update AUGC71PE set PEPERMISSAO = 'N', PECAMINHOCONFIGURACAO = '/tmp/x' where PEID = 'F'");
    Padrao("Adicionar");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA'"), antes);
    // Counts the branch rows too. They were set to N above, so zero also needs them back at S.
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEPERMISSAO = 'N'"), 0) << "permitted rows stay permitted";
    EXPECT_EQ(Linhas("PEID = 'F' and PECAMINHOCONFIGURACAO is null and PEPERMISSAO = 'S'"), 3);
}

TEST_F(PermissaoMenuPadrao, SobreporApagaTodasAsLinhasDoSujeito)
{
    // H and V rows are not part of the standard set, so their absence afterwards shows that the
    // whole subject was cleared, not just the ids that get rewritten. BIA holds a row with the
    // same object name to prove that the delete is limited to the subject.
    Permissao("H", "ANA", "PERFILHERANCA", "S");
    Permissao("V", "ANA", "", "S");
    Permissao("M", "ANA", "miAntigo", "S");
    Permissao("M", "BIA", "miAntigo", "S");
    Padrao("Sobrepor");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID in ('H', 'V')"), 0);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PENOMEOBJETO = 'miAntigo'"), 0);
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA'"), 1) << "other subjects untouched";
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA'"), 396 + 65 + 26 + 3);
}

TEST_F(PermissaoMenuPadrao, ModoPersonalizadoEscreveItensComALegendaCurta)
{
    // In this mode the 396 refused menu rows are written under id P, and neither M nor C rows
    // appear.
    Modo("P");
    Padrao("Adicionar");
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID = 'P'"), 396);
    EXPECT_EQ(Linhas("PEUSUARIO = 'ANA' and PEID in ('M', 'C')"), 0);
    EXPECT_EQ(Valor("select PENOMECAMPO from AUGC71PE where PENOMEOBJETO = 'miPrincProdutosCadProduto'").toString(),
              "Produto");
    // The short caption is the last part of the long one, and a hyphen without spaces also splits:
    // "Produtos - Cadastros - Grade-Tipos Caracteristicas" becomes "Tipos Caracteristicas".
    EXPECT_EQ(Valor("select PENOMECAMPO from AUGC71PE where PENOMEOBJETO = 'miTiposdeCaracteristicas'").toString(),
              "Tipos Caracteristicas");
}

TEST_F(PermissaoMenuPadrao, GarantiaRespeitaGuardasEPontoDeVenda)
{
    // BIA has the RH top item but not its register, and one point-of-sale row
    Permissao("M", "BIA", "miPrincRH", "S");
    Permissao("C", "BIA", "miCFOutro", "S");
    GarantePermissoesMenu("bia");
    // Holding miPrincRH is what keeps miPrincRHCad from being added. CARLA, who lacks it, does get
    // the register below.
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PENOMEOBJETO = 'miPrincRHCad'"), 0);
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PENOMEOBJETO = 'miCFAbrirGaveta'"), 0) << "block of the first use";
    // A single C row is enough to shut out the first-use block, but these eight are added on their
    // own and still arrive.
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PENOMEOBJETO in ('miCFOpNF01', 'miCFFatEmissaoNF', 'miCFOpEncomendaRel',"
                     " 'miCFOpFuncionarioRel', 'miCFOpAcConsig', 'miCFOpBaixaCarne', 'miSupCadCFNVincUrano',"
                     " 'miCFOpRelMovListaPresente') and PEID = 'C'"), 8);
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PEID = 'F'"), 3) << "no branch row: rebuilt";
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PENOMEOBJETO = 'miPrincOutroVeiculo'"), 1) << "listed twice, written once";
    EXPECT_EQ(Valor("select PENOMECAMPO from AUGC71PE where PEUSUARIO = 'BIA' and PENOMEOBJETO = 'miPrincOutroCepRua'")
                  .toString(), "Outros - Geral - CEP - Bairros");
    // Rows added here are permitted, unlike the standard menu, which writes most of its rows
    // refused.
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PEPERMISSAO <> 'S'"), 0);

    // Taken after BIA's run and compared at the end, so an error that is only logged during
    // CARLA's two runs still fails the test.
    const int erros = Valor("select count(*) from ARQLOGEXCEPT").toInt();
    // CARLA has nothing: the first-use block starts at 1 whatever other subjects hold; a second run adds nothing
    GarantePermissoesMenu("CARLA");
    EXPECT_EQ(Valor("select PECODIGO from AUGC71PE where PEUSUARIO = 'CARLA' and PENOMEOBJETO = 'miCFAbrirCupom'")
                  .toInt(), 1);
    // The sum is 65, the same number of C rows as in the standard table; the 8 are the objects
    // that BIA receives too.
    EXPECT_EQ(Linhas("PEUSUARIO = 'CARLA' and PEID = 'C'"), 52 + 8 + 5);
    EXPECT_EQ(Linhas("PEUSUARIO = 'CARLA' and PENOMEOBJETO = 'miPrincRHCad'"), 1);
    const int linhas = Linhas("PEUSUARIO = 'CARLA'");
    GarantePermissoesMenu("CARLA");
    EXPECT_EQ(Linhas("PEUSUARIO = 'CARLA'"), linhas);
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), erros);
}

TEST_F(PermissaoMenuPadrao, ImportarPerfilCopiaComOsNumerosERecusaOMesmo)
{
    // Codes 7 and 9 are out of sequence so that a copy which renumbered would show. The name is
    // stored as Ana and later typed as ana, so the source must be found whatever its case.
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO, PECAMINHOMORREL)"
            " values (7, 'M', 'Ana', 'miPrincProdutos', 'S', '/tmp/')");
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO)"
            " values (9, 'F', 'Ana', 'FILIAL01', 'N')");
    Permissao("M", "BIA", "miVelho", "S");

    struct Caso { const char* origem; bool cancela; const char* mensagem; };
    // The first case types bia for the destination BIA, so the two must be compared without regard
    // to case. A null mensagem means that no message is checked.
    const Caso recusas[] = {
        {"bia", false, "O perfil de origem deve ser diferente do usuário/perfil de destino."},
        {"NINGUEM", false, "Usuário não encontrado!"},
        {"", true, nullptr},
    };
    for (const Caso& c : recusas) {
        // Drops answers and messages of the previous case; otherwise last() could return an older
        // message and hide a missing one.
        tela->Clear();
        if (c.cancela)
            tela->Cancel(ui::PromptKind::Text);
        else
            tela->AnswerText(c.origem);
        EXPECT_FALSE(MenuImportarUsuario("BIA")) << c.origem;
        if (c.mensagem) {
            ASSERT_FALSE(tela->Messages().isEmpty());
            EXPECT_EQ(tela->Messages().last().text.toStdString(), c.mensagem);
        }
        EXPECT_EQ(Linhas("PEUSUARIO = 'BIA' and PENOMEOBJETO = 'miVelho'"), 1) << "nothing changed";
    }

    tela->Clear();
    tela->AnswerText("ana");
    EXPECT_TRUE(MenuImportarUsuario("bia"));
    // Two rows means that miVelho is gone: a successful import replaces the rows of the
    // destination instead of adding to them.
    EXPECT_EQ(Linhas("PEUSUARIO = 'BIA'"), 2);
    // Reads as code 7, permission S and no path: PECAMINHOMORREL was filled in the source and is
    // not copied. Without coalesce the null path would turn the whole joined text into null.
    EXPECT_EQ(Valor("select PECODIGO || PEPERMISSAO || coalesce(PECAMINHOMORREL, '-') from AUGC71PE"
                    " where PEUSUARIO = 'BIA' and PEID = 'M'").toString(), "7S-");
    EXPECT_EQ(Valor("select PECODIGO || PEPERMISSAO from AUGC71PE where PEUSUARIO = 'BIA' and PEID = 'F'").toString(),
              "9N");
    EXPECT_EQ(tela->Messages().last().text, "Operação efetuada com sucesso!");
}

} // namespace
