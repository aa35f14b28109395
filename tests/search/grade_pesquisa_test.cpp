// The shared grid window: its kinds, what closing saves and releases, the double click, the colours, the
// memory table's checks and dates, and the order of its key rules.
#include "support/ApoioBusca.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaTipos.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QAbstractItemView>
#include <QTimer>
#include <QColor>
#include <QSize>
#include <QKeyEvent>
#include <memory>
#include <QTime>

namespace {

// Gives each test a grid window under a known starting state and a way to finish pending releases.
// The tests share the global fmPesquisa, the stored parameters and the layout files on disk, so a
// test that depends on one of them sets or deletes it first. A window that frees itself on closing
// does so through a deferred delete, and its pointer can be checked only after Libera has run.
// Tests hold such windows in a QPointer, and use a unique_ptr or the stack where closing leaves
// the window alive.
class GradePesquisa : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        iPausaGradeLayout = 1;
        Parametro("UGDRAVECONTROL", "S");   // window layouts are stored
        // The variable is global and outlives a test, so it is cleared here rather than inherited
        // from the previous one.
        fmPesquisa = nullptr;
    }
    void TearDown() override
    {
        // Windows still waiting for deletion are destroyed before the base class takes its session
        // down, not after.
        Libera();
        teste::SessaoBusca::TearDown();
    }
    // A window of the kind over its own memory table with one row.
    TfmPesquisa* Nova(TTipoPesquisaDinamica tipo)
    {
        // The window has no parent, so the caller owns it unless its kind frees itself on closing.
        // The row is posted before the table is attached, which leaves the table browsing with one
        // record and nothing for a close to save.
        auto* f = new TfmPesquisa();
        f->tpdTipoCorrente = tipo;
        f->JvMdGeral.Append();
        f->JvMdGeral.FieldByName("Coluna1").SetAsString("A");
        f->JvMdGeral.Post();
        f->SetDataSet(&f->JvMdGeral);
        return f;
    }
    // Qt runs deferred deletes when control returns to an event loop, and a test body calling Show
    // and Close has none. The null receiver makes this flush the pending deletes of every object.
    static void Libera() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The path is worked out from the window itself, so ask for it while the window still exists.
    QString ArquivoJanela(TfmPesquisa& f, const QString& sufixo) { return dm->ArquivoConfiguracaoJanela(&f, sufixo); }
};

TEST(TiposPesquisaDinamica, UmaLinhaPorTipoNaOrdemDaEnumeracao)
{
    EXPECT_EQ(QuantidadeTiposDinamicos, 63);
    for (int i = 0; i < QuantidadeTiposDinamicos; ++i) {
        // The table is read by position, so a new kind needs its row at the same index as its
        // place in the enumeration.
        const TTipoDinamico& t = TipoDinamico(TTipoPesquisaDinamica(i));
        EXPECT_EQ(int(t.tipo), i);
        TTipoPesquisaDinamica porNome{};
        // This must stop the test on failure: porNome starts as kind 0, so for i = 0 the
        // comparison below would pass even if the name were not found.
        ASSERT_TRUE(TipoDinamicoPorNome(QString::fromUtf8(t.nome), porNome)) << t.nome;
        EXPECT_EQ(int(porNome), i);
    }
    // The loop shows only that names and positions agree with each other. These three tie a name
    // to its enumerator, which two swapped names would break.
    EXPECT_STREQ(TipoDinamico(tpdComposicaoGenerica).nome, "tpdComposicaoGenerica");
    EXPECT_STREQ(TipoDinamico(tpdCadastroRapido).nome, "tpdCadastroRapido");
    EXPECT_STREQ(TipoDinamico(tpdLoteCompGenerica).nome, "tpdLoteCompGenerica");
}

TEST_F(GradePesquisa, RetornaTipoENomeTipo)
{
    struct Caso { TTipoPesquisaDinamica tipo; const char* nome; };
    for (const Caso c : {Caso{tpdComposicaoGenerica, "_Pesq_tpdComposicaoGenerica"}, Caso{tpdCBQ, "_Pesq_tpdCBQ"},
                         Caso{tpdNSLoteAcertoConsignacao, ""}, Caso{tpdFaixaValorIntervaloCEP, ""}, Caso{tpdRegraXncm, ""}}) {
        TfmPesquisa f;
        f.tpdTipoCorrente = c.tipo;
        EXPECT_EQ(f.RetornaTipo(), c.nome);
        // NomeTipo is the same text without the six characters of "_Pesq_": "_Pesq_tpdCBQ" gives
        // "tpdCBQ". For the kinds with an empty name, mid(6) of an empty string is empty too.
        EXPECT_EQ(f.NomeTipo, QString(c.nome).mid(6));
    }
    TfmPesquisa f;   // an opener that sets no kind
    EXPECT_EQ(f.tpdTipoCorrente, tpdComposicaoGenerica);
    EXPECT_EQ(f.Caption(), "fmPesquisa");
    EXPECT_EQ(f.size(), QSize(474, 353));
    EXPECT_EQ(f.stInformacao->Count(), 1);
    EXPECT_EQ(f.stInformacao->Panels(0).Width(), 185);
    EXPECT_EQ(f.JvMdGeral.FieldCount(), 12);
    EXPECT_TRUE(f.SQLOriginal.isEmpty() && f.ArquivoGrade.isEmpty() && !f.bFaixaPreco && f.OrdemServicoNS == 0);
}

// What closing saves, whether the window went, and what its opener finds, kind by kind.
TEST_F(GradePesquisa, FechamentoPorTipo)
{
    // One kind and what its close should leave behind. With liberada true the window is destroyed
    // and fmPesquisa becomes null; with false both survive, so the opener can still read the
    // window.
    struct Caso {
        TTipoPesquisaDinamica tipo;
        const char* janela;   // window layout suffix stored, "" none
        const char* grade;    // grid layout stored, "" none
        bool liberada;
    };
    const Caso casos[] = {
        {tpdComposicaoGenerica, "_Pesq_tpdComposicaoGenerica", "", false},
        {tpdProdutoQuantidade, "_Pesq_tpdProdutoQuantidade", "", true},
        {tpdCadastroListagem, "_Pesq_tpdCadastroListagem", "dbgdListaGeralJvMdGeral", true},
        {tpdProdutoXCliente, "Prod_Cli", "dbgdPesquisa_ProdCli", true},
        {tpdClienteXProduto, "Prod_Cli", "dbgdPesquisa_CliProd", true},
        {tpdAbreContato, "_Pesq_tpdAbreContato", "dbgdPesquisa_ContatoPessoal", false},
        {tpdDocumentosReferenciados, "_Pesq_tpdDocumentosReferenciados", "dbgdPesquisa_DocumentosReferenciados", true},
        {tpdCBQ, "_Pesq_tpdCBQ", "dbgdPesquisa_tpdCBQEAN", true},
        {tpdCadastroRapido, "_Pesq_tpdCadastroRapido", "dbgdPesquisa_ProdPreCadastro", false},
        {tpdProdutoCaracteristica, "_Pesq_tpdProdutoCaracteristica", "dbgdPesquisa_CadastroCaracteristicas", true},
        {tpdRamoContato, "_Pesq_tpdRamoContato", "", true},
        {tpdCPPagamentoFixo, "_Pesq_tpdCPPagamentoFixo", "", true},
        {tpdNSLoteAcertoConsignacao, "", "", false},
        {tpdSelecionaLote, "", "", false},
        {tpdFaixaValorIntervaloCEP, "", "", true},
        {tpdRegraXncm, "", "", true},
        {tpdVeiculoKM, "_Pesq_tpdVeiculoKM", "", false},
        {tpdMostraSQL, "_Pesq_tpdMostraSQL", "", false},
    };
    for (const Caso& c : casos) {
        // QPointer turns null when the window is destroyed, which is how the release is detected
        // further down.
        QPointer<TfmPesquisa> f = Nova(c.tipo);
        fmPesquisa = f;
        // Both paths are taken before the close, because afterwards the window may be gone.
        const QString janela = ArquivoJanela(*f, c.janela);
        const QString grade = ArquivoLayoutGrade(c.grade);
        // Files from an earlier case would satisfy the checks. tpdProdutoXCliente and
        // tpdClienteXProduto share the suffix Prod_Cli, so without this the second could pass on
        // the file the first one wrote.
        QFile::remove(janela);
        QFile::remove(grade);
        f->Show();
        f->Close();
        Libera();
        EXPECT_EQ(QString(c.janela).isEmpty() ? false : QFile::exists(janela), !QString(c.janela).isEmpty()) << c.janela;
        if (*c.grade) {
            EXPECT_TRUE(QFile::exists(grade)) << c.grade;
        }
        EXPECT_EQ(f.isNull(), c.liberada) << TipoDinamico(c.tipo).nome;
        EXPECT_EQ(fmPesquisa == nullptr, c.liberada) << "a released shared window clears the variable";
        if (f && c.tipo == tpdSelecionaLote) {
            EXPECT_EQ(f->JvMdGeral.RecordCount(), 1) << "the opener reads the rows";
        }
        // Frees the windows that survived their close; for a released one the pointer is null and
        // delete does nothing.
        delete f.data();
    }
}

TEST_F(GradePesquisa, ContatoVisitaFicaComTag1)
{
    std::unique_ptr<TfmPesquisa> f(Nova(tpdContatoVisita));
    f->Show();
    f->Close();
    // Flushing here proves that the close queued no delete. The window is still read below and is
    // then freed by the unique_ptr.
    Libera();
    EXPECT_EQ(f->Tag, 1);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(GradePesquisa, FaixaDePrecoFechadaComEscSeleciona)
{
    for (const char* especifico : {"", "34"}) {
        Parametro("UGESPECIFICOEMPRESA", especifico);
        std::unique_ptr<TfmPesquisa> f(Nova(tpdComposicaoGenerica));
        f->bFaixaPreco = true;
        int resultado = -1;
        // ShowModal blocks, so the key press is queued first and arrives once the modal loop is
        // running. Escape then gives mrOk with the parameter empty and mrCancel with "34", while
        // the grid layout is stored in both cases.
        QTimer::singleShot(0, f.get(), [&] { QTest::keyClick(f->dbgdPesquisa, Qt::Key_Escape); });
        resultado = f->ShowModal();
        EXPECT_EQ(resultado, *especifico ? ui::mrCancel : ui::mrOk) << especifico;
        EXPECT_EQ(QFile::exists(ArquivoLayoutGrade("dbgdPesquisa_ProdFaixa")), true);
    }
}

TEST_F(GradePesquisa, FechamentoGravaLinhaEmEdicaoOuFicaAbertaNaFalha)
{
    ui::ScriptedInteraction it;
    // an edited row is posted and committed by the close
    Executa("insert into AUGC3301 (AGCODIGO, AGDATA, AGID, COMPROMISSO) values (1, '2026-01-01', 'F', 'ANO NOVO')");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quAgendaTeste");
    q.SetSQLText("select AGCODIGO, COMPROMISSO from AUGC3301");
    db::UpdateSQL us;
    // OLD_AGCODIGO carries the key as it was before the edit, so the update still finds its row if
    // the key itself was changed.
    us.ModifySQL = QStringList{"update AUGC3301 set COMPROMISSO = :COMPROMISSO where AGCODIGO = :OLD_AGCODIGO"};
    us.InsertSQL = QStringList{"insert into AUGC3301 (AGCODIGO, COMPROMISSO) values (:AGCODIGO, :COMPROMISSO)"};
    q.UpdateObject = &us;
    q.Open();
    {
        // The window can live on the stack because its default kind, tpdComposicaoGenerica, is not
        // freed by closing.
        TfmPesquisa f;
        f.SetDataSet(&q);
        f.Show();
        q.Edit();
        q.FieldByName("COMPROMISSO").SetAsString("CONFRATERNIZACAO");
        f.Close();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(Linhas("select COMPROMISSO from AUGC3301"), QStringList{"CONFRATERNIZACAO"});
    // a failed post keeps the window open with the row
    {
        TfmPesquisa f;
        f.SetDataSet(&q);
        f.Show();
        q.Append();
        q.FieldByName("AGCODIGO").SetAsInteger(1);   // the key exists
        f.Close();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
        EXPECT_TRUE(it.LastMessage().startsWith("Falha ao Salvar Alterações.")) << it.LastMessage().toStdString();
        // The rejected row must be dropped first, or the second Close would try to post the same
        // duplicate key again.
        q.Cancel();
        f.Close();
    }
    // a check that warned and refused lets the close go on
    {
        std::unique_ptr<TfmPesquisa> f(Nova(tpdSelecionaLote));
        f->JvMdGeral.Edit();
        // The values 1 and 3 make the quantity check refuse the row. Unlike the failed post above,
        // this refusal does not hold the window open, and the row is left unposted.
        f->JvMdGeral.FieldByName("nColuna1").SetAsFloat(1);
        f->JvMdGeral.FieldByName("nColuna2").SetAsFloat(3);
        f->Show();
        f->Close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(it.LastMessage(), "A quantidade deve ser menor que o disponível.");
        EXPECT_EQ(f->JvMdGeral.State(), db::DataSetState::dsEdit) << "the row stays in edit";
    }
}

TEST_F(GradePesquisa, DesenvolvedorPorTipo)
{
    ui::ScriptedInteraction it;
    siblings::Recorder gravador;
    for (TTipoPesquisaDinamica t : {tpdNSLoteAcertoConsignacao, tpdFaixaValorIntervaloCEP, tpdRegraXncm}) {
        std::unique_ptr<TfmPesquisa> f(Nova(t));
        // Finding the rule and running it are separate steps. These kinds, which have an empty
        // NomeTipo, still match rule 1, and only running it shows the message and aborts.
        EXPECT_EQ(RegraTeclaPesquisa(*f, Qt::Key_R, Qt::ControlModifier), 1);
        EXPECT_THROW(f->ExecutaTecla(Qt::Key_R, Qt::ControlModifier), db::EAbort);
        EXPECT_EQ(it.LastMessage(), "Janela não possui DraveDeveloper!");
    }
    std::unique_ptr<TfmPesquisa> f(Nova(tpdCBQ));
    f->Show();
    f->ExecutaTecla(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(gravador.CallsOf("Mor3Cpr70", "SelecionarDeveloper").size(), 1);
    EXPECT_EQ(RegraTeclaPesquisa(*f, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier), 0) << "exactly Ctrl";
}

// The key rules in their order: the first that matches wins.
TEST_F(GradePesquisa, PrecedenciaDasTeclas)
{
    // One key press and the number of the rule expected to take it, where 0 means that no rule
    // matches.
    struct Caso {
        TTipoPesquisaDinamica tipo;
        const char* painel;
        bool produtoXFornecedor;
        int tecla;
        Qt::KeyboardModifiers mod;
        int regra;
    };
    // Several rules depend on the exact text of the first status panel. F8 gives 9 or 10 by that
    // text alone, and one trailing space turns the F6 rule 15 into 0. With bProdutoXFornecedor
    // set, F8 gives 31 for tpdCadastroRapido but 33 for tpdComposicaoGenerica. Alt+F4 is left to
    // no rule, while adding Shift gives 6.
    const Caso casos[] = {
        {tpdNumeroSerie, "F7 - Mostrar NS Contrato Disponível", false, Qt::Key_F7, Qt::NoModifier, 12},
        {tpdNumeroSerie, "F7 - Ordem de Serviço", false, Qt::Key_F7, Qt::NoModifier, 13},
        {tpdNumeroSerie, "F8 - Mostrar NS Disponível", false, Qt::Key_F8, Qt::NoModifier, 9},
        {tpdNumeroSerie, "F8 - Pesquisar Lote", false, Qt::Key_F8, Qt::NoModifier, 10},
        {tpdNumeroSerie, "F8 - Pesquisar Lote", false, Qt::Key_F9, Qt::NoModifier, 0},
        {tpdNumeroSerie, "F6 - Mostrar Dados da Compra", false, Qt::Key_F6, Qt::NoModifier, 14},
        {tpdNumeroSerie, "F6 - Gerar Números de Série", false, Qt::Key_F6, Qt::NoModifier, 15},
        {tpdNumeroSerie, "F6 - Gerar Números de Série ", false, Qt::Key_F6, Qt::NoModifier, 0},
        {tpdCadastroRapido, "", true, Qt::Key_F8, Qt::NoModifier, 31},
        {tpdCadastroRapido, "", true, Qt::Key_Escape, Qt::NoModifier, 32},
        {tpdComposicaoGenerica, "", true, Qt::Key_F8, Qt::NoModifier, 33},
        {tpdVeiculoKM, "", false, Qt::Key_F4, Qt::AltModifier, 0},
        {tpdVeiculoKM, "", false, Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, 6},
        {tpdVeiculoKM, "", false, Qt::Key_F3, Qt::ControlModifier, 5},
        {tpdAgendaFeriado, "", false, Qt::Key_F8, Qt::NoModifier, 2},
        {tpdCPPagamentoFixo, "", false, Qt::Key_F12, Qt::NoModifier, 29},
        {tpdCadastroListagem, "", false, Qt::Key_Delete, Qt::NoModifier, 24},
        {tpdPesquisaClientePedido, "", false, Qt::Key_F10, Qt::NoModifier, 21},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<TfmPesquisa> f(Nova(c.tipo));
        f->stInformacao->Panels(0).SetText(QString::fromUtf8(c.painel));
        f->bProdutoXFornecedor = c.produtoXFornecedor;
        EXPECT_EQ(RegraTeclaPesquisa(*f, c.tecla, c.mod), c.regra) << TipoDinamico(c.tipo).nome << " " << c.painel;
    }
    std::unique_ptr<TfmPesquisa> f(Nova(tpdComposicaoGenerica));
    // Rule 36 looks at the name of the data set, not only at the kind. Nova attached JvMdGeral, so
    // renaming it is enough to trigger the rule.
    f->JvMdGeral.Name = "quPatAtivoFixo";
    EXPECT_EQ(RegraTeclaPesquisa(*f, Qt::Key_F7, Qt::NoModifier), 36);
}

TEST_F(GradePesquisa, TeclaTratadaChegaAGrade)
{
    ui::ScriptedInteraction it;
    std::unique_ptr<TfmPesquisa> f(Nova(tpdCadastroListagem));
    f->Show();
    int vistas = 0;
    // Counts the keys that reach the grid's own handler, to show that a key already handled by a
    // rule is still passed on.
    f->dbgdPesquisa->OnKeyDown = [&](QKeyEvent*) { ++vistas; };
    f->dbgdPesquisa->setFocus();
    QTest::keyClick(f->dbgdPesquisa, Qt::Key_Delete);   // rule 24 runs: nothing selected
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(it.LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(f->JvMdGeral.RecordCount(), 1) << "no row selected, nothing deleted";
    QTest::keyClick(f->dbgdPesquisa, Qt::Key_F5);
    EXPECT_EQ(vistas, 2);
}

TEST_F(GradePesquisa, DuploClique)
{
    struct Caso { TTipoPesquisaDinamica tipo; bool seleciona; };
    for (const Caso c : {Caso{tpdComposicaoGenerica, true}, Caso{tpdPedidoPendenteCliente, true}, Caso{tpdOSPendente, true},
                         Caso{tpdProdutoQuantidade, true}, Caso{tpdCadastroListagem, false}, Caso{tpdAgendaFeriado, false}}) {
        QPointer<TfmPesquisa> f = Nova(c.tipo);
        QTimer::singleShot(0, f.data(), [&] {
            f->dbgdPesquisaDblClick();
            // Kinds whose double click selects nothing stay open, and ShowModal would not return
            // without this Close.
            if (f->isVisible())
                f->Close();
        });
        EXPECT_EQ(f->ShowModal() == ui::mrOk, c.seleciona) << TipoDinamico(c.tipo).nome;
        Libera();
        delete f.data();   // the kinds their opener frees
    }
    // a quantity list with a cell editor open only edits
    QPointer<TfmPesquisa> f = Nova(tpdProdutoQuantidade);
    // Starts as true so that the check after ShowModal passes only if the callback really got as
    // far as reading the visibility.
    bool fechou = true;
    QTimer::singleShot(0, f.data(), [&] {
        f->dbgdPesquisa->setCurrentIndex(f->dbgdPesquisa->model()->index(0, 0));
        static_cast<QAbstractItemView*>(f->dbgdPesquisa)->edit(f->dbgdPesquisa->currentIndex());
        ASSERT_TRUE(f->dbgdPesquisa->EditorMode());
        f->dbgdPesquisaDblClick();
        // Read before the Close below, which hides the window in any case.
        fechou = !f->isVisible();
        f->Close();
    });
    f->ShowModal();
    EXPECT_FALSE(fechou);
    Libera();
}

TEST_F(GradePesquisa, CoresDosDocumentosReferenciados)
{
    std::unique_ptr<TfmPesquisa> f(new TfmPesquisa());
    f->tpdTipoCorrente = tpdDocumentosReferenciados;
    db::MemTable m("quSaidaDocsRef");
    const QStringList colunas = {"DFRTIPO", "DFRUF", "DFRIE", "DFRSERIE", "DFRNF", "DFRCPFCNPJ", "DFRAAMM", "DFRMOD",
                                 "DFRNFEIDNOTA", "DFRREFCTE", "DFRECF", "DFRCOO"};
    for (const QString& c : colunas)
        m.AddField(c, db::FieldType::ftString, 20);
    m.CreateDataSet();
    m.Append();
    m.FieldByName("DFRTIPO").SetAsString("3");
    m.Post();
    f->SetDataSet(&m);
    const QStringList azuis = {"DFRUF", "DFRIE", "DFRSERIE", "DFRNF", "DFRCPFCNPJ", "DFRAAMM", "DFRMOD"};
    for (const QString& c : colunas) {
        ui::GridColumn coluna;
        coluna.FieldName = c;
        ui::CellStyle estilo;
        // The handler is called directly with a fresh style per column, so the colours are tested
        // without painting. For a row with DFRTIPO "3" the seven columns in azuis turn blue and
        // the other five stay white.
        f->dbgdPesquisaDrawColumnCell(0, coluna, estilo);
        EXPECT_EQ(estilo.Background, azuis.contains(c) ? QColor(0xA6, 0xCA, 0xF0) : QColor(Qt::white)) << c.toStdString();
        EXPECT_EQ(estilo.Foreground, QColor(Qt::black));
    }
}

TEST_F(GradePesquisa, DatasDaTabelaEmMemoria)
{
    TfmPesquisa f;
    db::MemTable& m = f.JvMdGeral;
    m.Append();
    // Two neighbouring days pin the limit: 31/12/1899 is displayed as blank, just like a null, and
    // 01/01/1900 is the first date shown. An invalid QTime next to a valid date means midnight.
    m.FieldByName("dColuna1").SetAsDateTime(QDateTime(QDate(1899, 12, 31), QTime()));
    m.FieldByName("dColuna2").SetAsDateTime(QDateTime(QDate(1900, 1, 1), QTime()));
    m.Post();
    EXPECT_EQ(m.FieldByName("dColuna1").DisplayText(), "");
    EXPECT_EQ(m.FieldByName("dColuna2").DisplayText(), "01/01/1900");
    EXPECT_EQ(m.FieldByName("dColuna3").DisplayText(), "") << "null";
}

} // namespace
