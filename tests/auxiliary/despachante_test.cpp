// The auxiliary window dispatcher offscreen: names compared exactly, windows chosen by company parameters, the
// master-only trace reader, the grid windows of the fiscal operations and commissions, the close-or-open
// entry and the automated window test.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPesquisa.h"
#include "shared/uPrincipalLog.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>

namespace {

// A window that stands for one that is not in the module yet.
class JanelaDeTeste final : public ui::Form {
public:
    // The form name stays the same whichever class the window is registered under; it is the one
    // the close-or-open test asks for.
    JanelaDeTeste() : ui::Form("fmVendasImagem") {}
};
// Null until the dispatcher creates the window, which is how the tests tell that their class was
// chosen. All registrations share this pointer, so a test can follow one window at a time.
JanelaDeTeste* janelaDeTeste = nullptr;

class Despachante : public BancoOut {
protected:
    // Registrations outlive a test, so each one is overwritten with an empty entry before the
    // window goes. Deleting a null pointer is harmless when no window was opened, and the base is
    // torn down last, after the window that was using its surroundings.
    void TearDown() override
    {
        for (const QString& c : registradas)
            RegistrarJanelaModulo(c, JanelaModulo{});
        delete janelaDeTeste;
        janelaDeTeste = nullptr;
        BancoOut::TearDown();
    }
    // Binds a class name to the shared pointer and notes it, so that TearDown can undo the
    // registration.
    void Registra(const QString& classe)
    {
        RegistrarJanelaModulo(classe, janelaDeTeste);
        registradas << classe;
    }
    QString Indisponivel() const { return fmJanelaIndisponivel ? fmJanelaIndisponivel->windowTitle() : QString(); }
    QStringList registradas;
};

TEST_F(Despachante, UmNomeEmOutraCaixaOuDesconhecidoNaoAcha)
{
    // Differs from a real name in capitals alone, and is refused just like a name that does not
    // exist.
    ShowJanelaOut("fmveiculo");
    EXPECT_EQ(tela->LastMessage(), "Janela não encontrada!");
    ShowJanelaOut("fmNada");
    EXPECT_EQ(tela->LastMessage(), "Janela não encontrada!");
    bDesligarMensagens = true;
    // With messages switched off the failure must be silent, so the size of the history is
    // compared instead of the last text.
    const int antes = tela->History().size();
    ShowJanelaOut("fmNada");
    EXPECT_EQ(tela->History().size(), antes);
}

TEST_F(Despachante, UmaJanelaQueAindaNaoExisteAbreOAvisoComSeuNome)
{
    // the first plain row whose window is not in the module yet
    QString nome;
    // The name is picked at run time, so the case goes on working as windows are added. Modal rows
    // are left out because showing one would block the test.
    for (const JanelaOut& j : JanelasOut())
        if (j.tipo == TipoJanelaOut::Simples && !j.modal && !JanelaModuloRegistrada(j.classe)) {
            nome = j.nome;
            break;
        }
    if (nome.isEmpty())
        GTEST_SKIP() << "every plain window of the dispatcher is in the module";
    ShowJanelaOut(nome);
    ASSERT_TRUE(fmJanelaIndisponivel && fmJanelaIndisponivel->isVisible()) << nome.toStdString();
    EXPECT_TRUE(fmJanelaIndisponivel->Texto().contains(nome) || Indisponivel().contains(nome))
        << fmJanelaIndisponivel->Texto().toStdString();
}

struct CasoParametro {
    const char* nome;
    const char* janela;
    // A piece of SQL assignment handed to Empresa, quotes included, so that null can be given as
    // well as a letter.
    const char* atribuicao;
    const char* classe;
};
class PorParametro : public Despachante, public ::testing::WithParamInterface<CasoParametro> {};

TEST_P(PorParametro, AClasseSegueOParametroDaEmpresa)
{
    const CasoParametro& c = GetParam();
    Empresa(c.atribuicao);
    // Only the expected class is tied to the test window. If the dispatcher chose another,
    // janelaDeTeste would stay null and the assertion below would fail.
    Registra(c.classe);
    ShowJanelaOut(c.janela);
    ASSERT_NE(janelaDeTeste, nullptr) << c.classe;
    EXPECT_TRUE(janelaDeTeste->isVisible());
}

// An empty PRAPLICACAO must lead to the same window as 'S'; only 'C' leads to the serial number
// window.
INSTANTIATE_TEST_SUITE_P(
    Casos, PorParametro,
    ::testing::Values(CasoParametro{"lote_configuravel", "fmProdutoLote", "PRAPLICACAO = 'C'", "TfmNumeroSerieMvto"},
                      CasoParametro{"lote_simples", "fmProdutoLote", "PRAPLICACAO = 'S'", "TfmProdutoLote"},
                      CasoParametro{"lote_vazio", "fmProdutoLote", "PRAPLICACAO = null", "TfmProdutoLote"},
                      CasoParametro{"contagem_local", "fmProdutoContagem", "PRCONTAGEM = 'V'", "TFmProdutoContagemLocal"},
                      CasoParametro{"contagem_composta", "fmProdutoContagem", "PRCONTAGEM = 'C'", "TfmProdutoContagem"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Despachante, OLeitorDoRastroSoParaOUsuarioMestre)
{
    IbUserName = "JOAO";
    const int antes = tela->History().size();
    ShowJanelaOut("fmPrincipalLog");
    // The refusal is silent: no window is created and no message is added.
    EXPECT_EQ(FmPrincipalLog, nullptr);
    EXPECT_EQ(tela->History().size(), antes);
    // The user name is a global, so it is put back for the tests that follow.
    IbUserName = "SYSDBA";
}

TEST_F(Despachante, EstadosDaOperacao)
{
    // The state row stores the operation as '7' while the operation itself is '00007'; the single
    // row expected below shows that the two forms are matched.
    Executa("insert into AFVC09OU (OUCODIGO, OFCODIGO, OUUF, OUID) values (1, '7', 'RS', 'O')");
    db::Query* operacao = dynamic_cast<db::Query*>(dm->DataSetPorNome("quOperacao"));
    ASSERT_NE(operacao, nullptr);
    // The window works on the current row of this shared dataset, so its query is replaced to
    // leave exactly the wanted operation there.
    operacao->Close();
    operacao->SetSQLText("select * from AFVC0901 where COD_OP = '00007'");
    operacao->Open();
    QString titulo, painel;
    QStringList lista;
    // Starts at -1 so that a callback that never ran can't be mistaken for an empty list.
    int linhas = -1;
    // Set up before the window is shown, because the modal call returns only after closing. Values
    // are copied out here since the dataset is closed by the time the call returns.
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        titulo = f->windowTitle();
        painel = f->stInformacao->Panels(0).Text();
        lista = f->dbgdPesquisa->Columns(0).PickList;
        linhas = O().quOpUF.RecordCount();
    });
    ShowJanelaOut("fmOperacaoUF");
    EXPECT_EQ(titulo, "Cadastro de Estados da Operação");
    EXPECT_EQ(painel, "F3 - Copiar de Outra Operação");
    // Brazil's 26 states plus the Federal District, in alphabetical order from AC to TO.
    ASSERT_EQ(lista.size(), 27);
    EXPECT_EQ(lista.first(), "AC");
    EXPECT_EQ(lista.last(), "TO");
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(O().quOpUF.Active());
}

TEST_F(Despachante, OperacoesDoProdutoFechamODatasetELiberamAJanela)
{
    db::DataSet* produtos = dm->DataSetPorNome("quProdutos");
    ASSERT_NE(produtos, nullptr);
    auto* p = dynamic_cast<db::Query*>(produtos);
    p->Close();
    p->SetSQLText("select * from ACEC1101 where CODIGO = 'P1'");
    p->Open();
    QStringList titulos;
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
            titulos << f->dbgdPesquisa->Columns(i).Title;
    });
    ShowJanelaOut("fmOperacaoProduto");
    EXPECT_EQ(titulos, QStringList({"Código Operação", "UF", "Movimento", "Cliente", "Fornecedor"}));
    EXPECT_FALSE(O().quOpUF.Active());
    EXPECT_EQ(fmPesquisa, nullptr);
}

TEST_F(Despachante, ComissaoDoProdutoPorVendedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'VENDEDOR UM', 'V')");
    Executa("insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, FOCODIGO, PRFOCOMISSAO) values (1, 'P1', '00001', 5)");
    // A commission for another product, there to prove the filter: with P1 current, the window
    // must show one row and not two.
    Executa("insert into ACEC11PRFO (PRFOCODIGO, PRCODIGO, FOCODIGO, PRFOCOMISSAO) values (2, '12345', '00001', 7)");
    auto* p = dynamic_cast<db::Query*>(dm->DataSetPorNome("quProdutos"));
    ASSERT_NE(p, nullptr);
    p->Close();
    p->SetSQLText("select * from ACEC1101 where CODIGO = 'P1'");
    p->Open();
    QString titulo;
    int linhas = -1;
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        linhas = O().quProdVend.RecordCount();
    });
    ShowJanelaOut("fmProdutoVendedor");
    EXPECT_EQ(titulo, "Comissão de Produto Por Vendedor");
    EXPECT_EQ(linhas, 1);
    EXPECT_FALSE(O().quProdVend.Active());
}

TEST_F(Despachante, FecharOuAbrirAJanelaDeVendasPorImagem)
{
    Registra("TfmVendasImagem");
    ShowCloseJanelaOut("fmVendasImagem");
    ASSERT_NE(janelaDeTeste, nullptr);
    EXPECT_TRUE(janelaDeTeste->isVisible());
    ShowCloseJanelaOut("fmVendasImagem");
    // A window closed with deferred deletion goes away only when that event is delivered, and no
    // event loop runs here, so the event is flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janelaDeTeste == nullptr || !janelaDeTeste->isVisible());
    ShowCloseJanelaOut("fmOutra");   // any other name does nothing
}

TEST_F(Despachante, TesteAutomatizadoListaAsClassesQueOModuloAindaNaoTem)
{
    // The report has one line per class of this list, so both sizes must change together when a
    // class is added.
    EXPECT_EQ(ClassesTesteOut().size(), 78u);
    const QStringList linhas = AutomatizacaoDeTeste();
    ASSERT_EQ(linhas.size(), 78);
    EXPECT_EQ(linhas.first(), "TdmOut: não disponível neste módulo");
    EXPECT_TRUE(linhas.contains("TFmPrincipalLog: testada")) << linhas.join("\n").toStdString();
    // The test window stays alive after the run; it is deleted and its pointer cleared so that no
    // later test meets it.
    delete FmTesteAutomatizado;
    FmTesteAutomatizado = nullptr;
}

} // namespace
