// The menu commands that open the grid window over a data-module dataset, the about window, the help window and
// the web-page window.
#include "support/NavegadorGravado.h"
#include "principal_fixture.h"
#include "core/uJanelasModulo.h"
#include "admin/uSite.h"
#include "principal/uAjuda.h"
#include "principal/uSobre.h"
#include "platform/os/Process.h"
#include <QTextBrowser>
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "platform/ui/WebView.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisa.h"
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <QString>
#include <QStringList>

namespace {

// Fixture for the commands that open a secondary window. A test runs a command, by name through
// Executar or directly, then reads the window through its global pointer or a timer and closes it.
// Datasets made by Registra stay in tabelas until the fixture object itself is destroyed, which is
// after TearDown.
class JanelasMenuTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // Copied after the base SetUp, so the copy holds the pointers that set-up left behind and
        // not the ones from before it.
        dataSetsGuardados = DataSetsPesquisa();
    }
    void TearDown() override
    {
        // The global pointers go back first, so they no longer lead to a test's table when the
        // tables are unregistered. The base TearDown comes last because the loop still needs dm.
        DataSetsPesquisa() = dataSetsGuardados;
        for (auto& t : tabelas)
            dm->RemoverDataSet(*t);
        PrincipalTeste::TearDown();
    }
    // Builds an in-memory dataset whose fields are all 60-character strings and makes it known to
    // the data module. Ownership stays with tabelas; since the vector holds pointers, the returned
    // reference stays valid when later calls make it grow.
    db::MemTable& Registra(const QString& nome, const QStringList& campos)
    {
        auto m = std::make_unique<db::MemTable>(nome);
        for (const QString& c : campos)
            m->AddField(c, db::FieldType::ftString, 60);
        m->CreateDataSet();
        // Left closed, so that a later Active() of true can only come from the command under test.
        m->Close();
        dm->RegistrarDataSet(*m);
        tabelas.push_back(std::move(m));
        return *tabelas.back();
    }
    // A hidden column gives "-" and is not skipped, so a position in the list equals the column's
    // index in the grid.
    static QStringList Titulos(ui::DBGrid& g)
    {
        QStringList r;
        for (int i = 0; i < g.ColumnCount(); ++i)
            r << (g.Columns(i).Visible ? g.Columns(i).Title : QStringLiteral("-"));
        return r;
    }
    // Each panel becomes "text:width", so one list comparison checks order, wording and size
    // together.
    static QStringList Paineis(ui::StatusPanels& p)
    {
        QStringList r;
        for (int i = 0; i < p.Count(); ++i)
            r << QString("%1:%2").arg(p.Panels(i).Text()).arg(p.Panels(i).Width());
        return r;
    }
    std::vector<std::unique_ptr<db::MemTable>> tabelas;
    TDataSetsPesquisa dataSetsGuardados;   // the parts' own, back after a stand-in
};

// The same command runs twice: first with no quFixo registered, which gives the placeholder
// window, then with it registered, which gives the modal grid.
TEST_F(JanelasMenuTeste, PagamentosFixosAbreAGradeModalEFechaQuFixoDepois)
{
    Janela();
    // while the fixed payments are not in the module, the placeholder
    EXPECT_TRUE(Executar("miPrincCPagFixo"));
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    fmJanelaIndisponivel->Close();

    // Seven fields against ten expected columns: the grid's column list comes from the window, and
    // three of its columns are hidden.
    db::MemTable& fixo = Registra("quFixo", {"CODIGO_FORNECEDOR", "NomeFornecedor", "Dia_vencimento", "Valor",
                                             "PFID", "XCCODIGO", "pfLocal"});
    QStringList titulos, paineis, lista;
    QString legenda;
    // The starting values are the wrong answers, so the expectations after the run fail if the
    // callback never reaches the window.
    bool aberto = false, multi = false, leitura = true;
    int largura = 0;
    // Queued before the command because a modal run does not return until its window closes; the
    // window's own event loop fires the timer. The ASSERT inside leaves only the lambda, and the
    // Close at its end is what lets Executar return.
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<TfmPesquisa*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        legenda = f->Caption();
        aberto = fixo.Active();
        ui::DBGrid& g = *f->dbgdPesquisa;
        titulos = Titulos(g);
        // Indices count hidden columns too: 6 is "Identificador", after the hidden 3 and 5, and 1
        // is "Fornecedor".
        lista = g.Columns(6).PickList;
        largura = g.Columns(1).Width;
        multi = g.MultiSelect();
        // True if the whole grid is read-only or if the supplier column is not, so one expectation
        // of false covers both conditions.
        leitura = g.ReadOnly || !g.Columns(1).ReadOnly;
        paineis = Paineis(*f->stInformacao);
        EXPECT_EQ(f->tpdTipoCorrente, tpdCPPagamentoFixo);
        f->Close();
    });
    EXPECT_TRUE(Executar("miPrincCPagFixo"));
    EXPECT_EQ(legenda, "Cadastro de Pagamentos Fixos");
    EXPECT_TRUE(aberto);
    EXPECT_EQ(titulos, QString::fromUtf8("Código|Fornecedor|Dia/Frequência|-|Valor|-|Identificador|Conta Caixa|-|Filial").split('|'));
    EXPECT_EQ(lista, (QStringList{"P", "F"}));
    EXPECT_EQ(largura, 300);
    EXPECT_TRUE(multi);
    EXPECT_FALSE(leitura) << "the grid edits; only the supplier name is read-only";
    EXPECT_EQ(paineis, QString::fromUtf8("F8 - Geração Automática p/ Período:200|F9 - Geração Automática p/ Frequência:215|"
                                         "F11 - Período p/ Seleção:140|F12 - Frequência P/ Seleção:155|F2 - Completa:130")
                           .split('|'));
    EXPECT_FALSE(fixo.Active()) << "quFixo is closed after the modal run";
}

// These windows are not modal, so no timer is needed: the command returns with the window open,
// and a second one can be opened beside it.
TEST_F(JanelasMenuTeste, LancamentosEPPAbreUmaJanelaNovaPorVezNaGlobal)
{
    Janela();
    Executa("update AUGC01PA set PAEMPRAZAO = 'EPP MODELO LTDA'");
    // The update bypasses the open query, so it is closed and opened again to read the new company
    // name.
    dm->quEmpProc.Close();
    dm->quEmpProc.SetSQLText("select * from AUGC01PA");
    dm->quEmpProc.Open();
    // Read back from the dataset instead of repeating the literal; with no row the name is empty
    // and the expected caption is the bare prefix.
    const QString razao = dm->quEmpProc.IsEmpty() ? QString() : dm->quEmpProc.FieldByName("PAEMPRAZAO").AsString();
    db::MemTable& lf = Registra("quLFMov", {"DATA_DOC_FIS", "NUMERO_DOCUMENTO", "A_nf", "serie", "operacao",
                                            "CODIGO_FISCAL", "Emitente", "emitentenome", "base_calculo", "vl_isento",
                                            "aliq_icms", "vl_icms", "vl_outras", "CODIGO_CONTABIL", "saux3"});
    DataSetsPesquisa().quLFMov = &lf;   // what the window closes is the one it shows
    EXPECT_TRUE(Executar("miPrincLFiscalLctoEPP"));
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // closing also frees the window.
    QPointer<TfmPesquisa> primeira = fmPesquisa;
    ASSERT_NE(primeira, nullptr);
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_FALSE(primeira->isModal());
    EXPECT_TRUE(primeira->bLancamentosEPP);
    EXPECT_EQ(primeira->Caption(), QString::fromUtf8("Lançamentos da EPP - Empresa:") + razao);
    EXPECT_EQ(primeira->dbgdPesquisa->ColumnCount(), 17);
    // The 17 columns have indices 0 to 16, so mid(13) takes the last four, the final two being
    // hidden.
    EXPECT_EQ(Titulos(*primeira->dbgdPesquisa).mid(13), (QStringList{QString::fromUtf8("Cta.Contábil"), "Mensagem", "-", "-"}));
    EXPECT_EQ(Paineis(*primeira->stInformacao).value(0), "Duplo clique na data para pesquisar os lançamentos:300");
    EXPECT_TRUE(lf.Active());

    // Run while the first window is still open: the global moves to the new window, and the first
    // lives on through its own pointer.
    EXPECT_TRUE(Executar("miPrincLFiscalLctoEPP"));
    QPointer<TfmPesquisa> segunda = fmPesquisa;
    ASSERT_NE(segunda, nullptr);
    EXPECT_NE(segunda, primeira);
    primeira->Close();
    // Deferred deletion normally waits for an event loop, and none is running in the test body, so
    // the pending deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull()) << "a closed window is freed";
    EXPECT_FALSE(lf.Active()) << "closing closes quLFMov";
    // Closing the older window must leave the global alone, because it already points to the newer
    // one. Only closing the current window clears it, as the end of the test shows.
    EXPECT_EQ(fmPesquisa, segunda);
    segunda->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmPesquisa, nullptr);
}

// "Conteúdo e Índice" shows the clerk's guide in the program's own window: nothing goes to the desktop, so it opens
// on a machine without a browser; a link to the other guide stays in the window. Where the guide is missing, the
// notice says where it should be and no window opens.
TEST_F(JanelasMenuTeste, ConteudoEIndiceMostraOGuiaNumaJanelaDoPrograma)
{
    TfmPrincipal& f = Janela();
    QStringList entregues;
    // Swaps in a recorder that claims success for every address and keeps the previous opener,
    // which the last line puts back because DocumentOpener() is global.
    const auto abridor = std::exchange(os::DocumentOpener(), [&entregues](const QUrl& u, auto) {
        entregues << u.toString();
        return true;
    });
    f.HelpFile = qEnvironmentVariable("MOR3_BUILD_DIR") + "/ajuda/guia-do-balconista.html";
    EXPECT_TRUE(Executar("miAjudaConteudo"));
    ASSERT_NE(fmAjuda, nullptr);
    EXPECT_TRUE(fmAjuda->isVisible());
    EXPECT_EQ(fmAjuda->Caption(), QString::fromUtf8("Conteúdo e Índice"));
    EXPECT_TRUE(fmAjuda->tbGuia->toPlainText().contains(QString::fromUtf8("Guia do balconista"))) << "the guide's text";
    EXPECT_EQ(fmAjuda->tbGuia->source().toLocalFile(), f.HelpFile);
    // Stands for a click on a link. The address is relative, so it has to be resolved against the
    // folder of the guide being shown.
    emit fmAjuda->tbGuia->anchorClicked(QUrl("guia-do-instalador.html"));
    EXPECT_TRUE(fmAjuda->tbGuia->toPlainText().contains(QString::fromUtf8("Guia do instalador")));
    // Checked after both the first page and the link, so neither may have gone to the desktop.
    EXPECT_TRUE(entregues.isEmpty()) << entregues.join(" ").toStdString();
    EXPECT_TRUE(tela->History().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
    fmAjuda->Close();

    f.HelpFile = qEnvironmentVariable("MOR3_BUILD_DIR") + "/ajuda/nao-ha.html";
    // Closing alone would leave the pointer's state open to doubt; with the window deleted, a null
    // fmAjuda after the command proves that no new one was made.
    delete fmAjuda;
    EXPECT_TRUE(Executar("miAjudaConteudo"));
    EXPECT_EQ(fmAjuda, nullptr);
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->MessageTexts()[0].contains(f.HelpFile)) << tela->MessageTexts()[0].toStdString();
    EXPECT_TRUE(entregues.isEmpty());
    os::DocumentOpener() = abridor;
}

TEST_F(JanelasMenuTeste, SobreMostraAEmpresaEAFiguraDaInstalacao)
{
    Janela();
    struct Visto {
        QString legenda, empresa;
        bool figura = false;
    };
    // Opens the about window once and returns what it showed. The timer may hold v by reference
    // because Executar returns only after the window closes. Both globals must then be null: the
    // window is gone and the placeholder was not used in its place.
    auto abre = [this] {
        Visto v;
        QTimer::singleShot(0, [&v] {
            ASSERT_NE(fmSobre, nullptr);
            v.legenda = fmSobre->Caption();
            v.empresa = fmSobre->laEmpresa->text();
            v.figura = !fmSobre->imLogo->pixmap().isNull();
            fmSobre->Close();
        });
        EXPECT_TRUE(Executar("miAjudaSobre"));
        EXPECT_EQ(fmSobre, nullptr);
        EXPECT_EQ(fmJanelaIndisponivel, nullptr);
        return v;
    };
    // With no sobre.bmp written yet, imLogo has no pixmap, and that is the state figura reports as
    // false.
    const Visto sem = abre();
    EXPECT_EQ(sem.legenda, "Sobre o Dravento Morvanto 3");
    EXPECT_EQ(sem.empresa, dm->quEmpresa.FieldByName("NOME").AsString());
    EXPECT_FALSE(sem.empresa.isEmpty());
    EXPECT_FALSE(sem.figura);

    // a file that is not a picture leaves the built-in one; a picture (any case of the name) replaces it
    QFile texto(pasta.path() + "/sobre.bmp");
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("não é figura");
    texto.close();
    EXPECT_FALSE(abre().figura);
    // Removed first, because on a case-sensitive file system "sobre.bmp" and "Sobre.BMP" would
    // exist side by side and the text file could be the one found.
    QFile::remove(pasta.path() + "/sobre.bmp");
    QImage figura(40, 20, QImage::Format_RGB32);
    figura.fill(QColor(Qt::blue));
    ASSERT_TRUE(figura.save(pasta.path() + "/Sobre.BMP", "BMP"));
    EXPECT_TRUE(abre().figura);
}

TEST_F(JanelasMenuTeste, SiteMostraOEnderecoEAInformacaoSoQuandoHa)
{
    // Lives for the whole test, so the addresses of both runs gather in one list.
    teste::NavegadorGravado gravado;
    const QStringList& abertos = gravado.abertos;
    struct Visto {
        QString legenda, endereco, informacao;
        bool barra = false;
    };
    // Calls SelecionarSite directly, with only the information text varying. The call blocks until
    // the timer closes the window, after which fmSite must be null.
    auto abre = [](const QString& informacao) {
        Visto v;
        QTimer::singleShot(0, [&v] {
            ASSERT_NE(fmSite, nullptr);
            v.legenda = fmSite->Caption();
            v.endereco = fmSite->WebBrowser->LocationURL();
            // isHidden tells whether the bar itself was hidden, whereas isVisible would also
            // depend on its parents being shown.
            v.barra = !fmSite->sbInfo->isHidden();
            v.informacao = fmSite->sbInfo->Panels(0).Text() + "|" + fmSite->sbInfo->Panels(1).Text();
            fmSite->Close();
        });
        SelecionarSite("Manual", "https://manual.exemplo/p", informacao);
        EXPECT_EQ(fmSite, nullptr);
        return v;
    };
    const Visto sem = abre("");
    EXPECT_EQ(sem.legenda, "Manual");
    EXPECT_EQ(sem.endereco, "https://manual.exemplo/p");
    EXPECT_FALSE(sem.barra);
    const Visto com = abre("Conecte-se à internet");
    EXPECT_TRUE(com.barra);
    // The first panel holds the fixed heading and the second the text passed in.
    EXPECT_EQ(com.informacao, QString::fromUtf8("Atenção|Conecte-se à internet"));
    // Two runs, two entries: each window opens its address exactly once.
    EXPECT_EQ(abertos, (QStringList{"https://manual.exemplo/p", "https://manual.exemplo/p"}));
}

} // namespace
