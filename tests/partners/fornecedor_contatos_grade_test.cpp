// The contact grids of the partner window offscreen: the note buttons of a business contact and their
// refusal without a partner, the link a new personal contact takes from the partner, and the title click
// that offers a new contact type.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uFornecedor.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTabWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include "search/uPesquisa.h"
#include <initializer_list>

namespace {

// Opens the partner window through the module's window registry and works its contact, commission
// and product parts. Abre creates the window and loads the partner, Aba brings up a tab together
// with its data, and Grade finds a grid by object name. Calls to other packages are caught by a
// siblings::Recorder. Searches that open a modal window need a timer started beforehand, because
// the triggering call does not return until that window closes.
class GradesContato : public BancoParceiros {
protected:
    void TearDown() override
    {
        // fmFornecedor is a global that outlives the fixture. Clearing it keeps the next test from
        // meeting a pointer to a destroyed window; deleting null does nothing.
        delete fmFornecedor;
        fmFornecedor = nullptr;
        BancoParceiros::TearDown();
    }
    TfmFornecedorCadastro& Abre(const QString& codigo)
    {
        AbrirJanelaModulo("TfmFornecedor", ModoJanela::PrimeiroUso, "Fornecedores");
        EXPECT_NE(fmFornecedor, nullptr);
        P().CarregaPrestador(codigo);
        return *fmFornecedor;
    }
    void Aba(TfmFornecedorCadastro& f, const char* nome)
    {
        QWidget* aba = f.findChild<QWidget*>(nome);
        // The tab may be hidden for the loaded partner, so it is shown before it is made current.
        f.Abas().setTabVisible(f.Abas().indexOf(aba), true);
        f.Abas().setCurrentWidget(aba);
        // Called by hand because QTabWidget signals a change only when the current tab really
        // changes. Returning to the same tab after loading another partner would otherwise refresh
        // nothing.
        f.pcFornecedorChange();
    }
    ui::DBGrid& Grade(TfmFornecedorCadastro& f, const char* nome) { return *f.findChild<ui::DBGrid*>(nome); }
};

TEST_F(GradesContato, ObservacaoDeContatoSemFornecedorERecusada)
{
    TfmFornecedorCadastro& f = Abre("00000");
    // The button's handler is called directly with the column name, so no tab or grid row is
    // needed. EAbort ends it once the message is shown.
    EXPECT_THROW(f.dbgdFornecedorContatoNegocioEditButtonClick("OBSERVACAO"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor inválido");
}

TEST_F(GradesContato, AsNotasDoContatoDeNegocioTemBotao)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoNegocio");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoNegocio");
    for (const char* campo : {"OBSERVACAO", "CTOBSADICIONAL"}) {
        ui::GridColumn* c = g.FindColumn(campo);
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_TRUE(c->EllipsisButton) << campo;
    }
}

TEST_F(GradesContato, UmContatoPessoalNovoTomaOVinculoDoFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    db::Query& c = P().quAniversariante;
    // The test did not open this query itself; selecting the tab did.
    ASSERT_TRUE(c.Active());
    c.Append();
    c.FieldByName("ANNOME").SetAsString("JOSE");
    // Checked before any Post: the link is filled in while the row is still being inserted, the
    // code from FCOD and the category from FTIPO.
    EXPECT_EQ(c.FieldByName("ANVINCULOCODIGO").AsString(), "00007");
    EXPECT_EQ(c.FieldByName("ANVINCULOCATEGORIA").AsString(), "F");
    c.Cancel();
}

TEST_F(GradesContato, OTituloDoTipoOfereceUmTipoNovo)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    siblings::Recorder gravador;
    // Scripts an empty result for the entry, so the click can run through without the real
    // package.
    gravador.AnswerWith("Mor3Out70", "AbreCadastroIdentificador", {});
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoPessoal");
    ui::GridColumn* tipo = g.FindColumn("ANTIPO");
    ASSERT_NE(tipo, nullptr);
    tela->AnswerQuestion("Sim", "Deseja cadastrar um novo tipo?");
    g.OnTitleClick(*tipo);
    ASSERT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador").size(), 1u);
    // value(0) yields an invalid QVariant when there are no arguments, so a wrong call fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador")[0].args.value(0).toString(), "T");
}

TEST_F(GradesContato, AsOutrasReferenciasDoContatoPessoalVaoParaAPesquisaDeCompras)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    siblings::Recorder gravador;
    TfmFornecedorCadastro& f = Abre("00007");
    Aba(f, "tsContatoPessoal");
    f.dbgdFornecedorContatoPessoalEditButtonClick("ANCIDADE");
    // For this column the window hands over the grid's name and the column's name, in that order,
    // and leaves the search to the other package.
    const auto chamadas = gravador.CallsOf("Mor3Cpr70", "AbrirPesquisaReferentePelaGrid");
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "dbgdFornecedorContatoPessoal");
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "ANCIDADE");
    ui::DBGrid& g = Grade(f, "dbgdFornecedorContatoPessoal");
    for (const char* campo : {"FOCODIGO", "RACODIGO"}) {
        ui::GridColumn* c = g.FindColumn(campo);
        ASSERT_NE(c, nullptr) << campo;
        EXPECT_TRUE(c->EllipsisButton) << campo;
    }
}

// The seller's commissions by product group: listed on the tab under PVCONTACOMISSAO "Q", a new row belongs
// to the seller and gets the group's description and the next number.
TEST_F(GradesContato, VendedorPorGrupoListaAsComissoesDoVendedor)
{
    Empresa("PVCONTACOMISSAO = 'Q'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'VENDEDOR', 'V')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00008', 'OUTRO', 'V')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'GRUPO UM')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('002', 'GRUPO DOIS')");
    Executa("insert into ACEC11PRFO (PRFOCODIGO, FOCODIGO, GRCODIGO, PRFOCOMISSAO) values (1, '00007', '001', 5)");
    // The second seller's row matters twice: it must stay out of the first seller's list, yet its
    // number 2 counts when the next one is chosen.
    Executa("insert into ACEC11PRFO (PRFOCODIGO, FOCODIGO, GRCODIGO, PRFOCOMISSAO) values (2, '00008', '002', 6)");
    TfmFornecedorCadastro& f = Abre("00007");
    // Activated again now that the seller is loaded, before the tab's visibility is checked.
    f.FormActivate();
    EXPECT_TRUE(f.Abas().isTabVisible(f.Abas().indexOf(f.findChild<QWidget*>("tsVendedorGrupo"))));
    ui::DBGrid& g = Grade(f, "dbgdVendedorGrupo");
    db::DataSet* q = g.DataSet();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Name, "quProdVend");
    ASSERT_EQ(q->RecordCount(), 1) << "only the seller's own rows";
    EXPECT_EQ(q->FieldByName("DESCRICAOGRUPO").AsString(), "GRUPO UM");
    q->Append();
    EXPECT_EQ(q->FieldByName("FOCODIGO").AsString(), "00007");
    q->FieldByName("GRCODIGO").SetAsString("002");
    // The description follows as soon as the group code is set, before the row is posted.
    EXPECT_EQ(q->FieldByName("DESCRICAOGRUPO").AsString(), "GRUPO DOIS");
    q->FieldByName("PRFOCOMISSAO").SetAsFloat(2.5);
    q->Post();
    // The new row gets 3, one above the highest number in the table; counting the seller's own
    // rows would have given 2.
    EXPECT_EQ(Valor("select PRFOCODIGO || '|' || FOCODIGO || '|' || GRCODIGO from ACEC11PRFO where GRCODIGO = '002' "
                    "and FOCODIGO = '00007'").toString(),
              "3|00007|002");
    // another seller on the tab: its own rows
    P().CarregaPrestador("00008");
    // The grid keeps its dataset, so it is fetched again through g after the tab's change handler
    // has run for the new seller.
    Aba(f, "tsVendedorGrupo");
    ASSERT_EQ(g.DataSet()->RecordCount(), 1);
    EXPECT_EQ(g.DataSet()->FieldByName("FOCODIGO").AsString(), "00008");
    // no partner: nothing, not every seller's rows
    P().CarregaPrestador("99999");
    f.pcFornecedorChange();
    EXPECT_TRUE(g.DataSet()->IsEmpty());
}

// "Produtos Fornecidos" opens the register of the partner's products.
TEST_F(GradesContato, ProdutosFornecidosAbreOsProdutosDoFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'FORNECEDOR', 'F')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRODUTO UM')");
    Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('P1', '00007', 'X-1')");
    TfmFornecedorCadastro& f = Abre("00007");
    QString titulo;
    // Stays at -1 if no window was seen or it had no dataset, which keeps that apart from an empty
    // list.
    int linhas = -1;
    QTimer vigia;
    vigia.setInterval(20);
    // Runs inside the modal window's own event loop. Ticks are ignored until a TfmPesquisa is the
    // active modal window; then the timer stops, the values are copied while the window still
    // exists, and closing it lets the click return.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* janela = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        if (!janela)
            return;
        vigia.stop();
        titulo = janela->windowTitle();
        linhas = janela->DataSet() ? janela->DataSet()->RecordCount() : -1;
        janela->close();
    });
    vigia.start();
    f.findChild<QToolButton*>("sbProdutosFornecidos")->click();
    EXPECT_EQ(titulo, "Produtos Fornecidos Por FORNECEDOR");
    EXPECT_EQ(linhas, 1);
}

// The "Contato" label opens the contact register of the partner; an international supplier's under "FI".
TEST_F(GradesContato, ALegendaContatoAbreOCadastroDeContatos)
{
    // Type "I" is what makes the category "FI".
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'IMPORTADOR', 'I')");
    TfmFornecedorCadastro& f = Abre("00007");
    QString titulo, categoria, codigo;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* janela = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        if (!janela)
            return;
        vigia.stop();
        titulo = janela->windowTitle();
        categoria = janela->VinculoCategoria;
        codigo = janela->VinculoCodigo;
        janela->close();
    });
    vigia.start();
    auto* legenda = f.findChild<QLabel*>("laContato");
    ASSERT_NE(legenda, nullptr);
    // A label has no click method, so a left-button release is sent to it. sendEvent delivers at
    // once and does not take ownership, which allows the event to live on the stack.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(legenda, &solta);
    EXPECT_EQ(titulo, "Cadastro de Contatos");
    EXPECT_EQ(categoria, "FI");
    EXPECT_EQ(codigo, "00007");
}

} // namespace
