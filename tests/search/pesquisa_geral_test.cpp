// The generic search window on the template database: typing, searching, the counts, the answers, the
// window files, the keys and every kind's statement accepted by the database.
#include "support/ApoioBusca.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "search/uPesquisaLembretes.h"
#include "prompts/uFoto.h"
#include "platform/os/Station.h"
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <functional>
#include <QMenu>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <QIODevice>
#include <exception>

namespace {

using teste::Filho;
using teste::Roteiro;

// Fixture for the window tests. The expected counts rest on its four RAMO rows: the total panel
// reads 4, "ferr" finds 2, and rows are also picked by position, so another row or a changed
// description alters results in several cases.
class PesquisaGeral : public teste::SessaoBusca {
protected:
    void LinhasDeTodoCaso() override
    {
        // Each row has a part: two descriptions start with FERR, one of them has a second word for
        // the by-word search, and the doubled quote in the literal stores D'ÁVILA with a single
        // quote. The accent is why the text goes through fromUtf8.
        for (const char* sql : {"insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'FERRAGENS')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO) values ('002', 'FERRAMENTAS TALHAS')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO) values ('003', 'D''ÁVILA MODAS')",
                                "insert into RAMO (COD_RAMO, DESC_RAMO) values ('004', 'PADARIA')"})
            Executa(QString::fromUtf8(sql));
    }
    void SetUp() override
    {
        // The base set-up comes first and its tear-down last, so what this class changes lies
        // inside the base's session.
        teste::SessaoBusca::SetUp();
        RegistrarServicosGradeLayout();
        // A global, lowered to 1 for the test. TearDown puts 1000 back so that the value does not
        // carry over to other tests in the same process.
        iPausaGradeLayout = 1;
        // Grid layout files go to the test's own folder, which is where the title-click test looks
        // for dbgdPesqDinamica_ramo.ini.
        sCaminhoDbgd = Pasta();
    }
    void TearDown() override
    {
        iPausaGradeLayout = 1000;
        teste::SessaoBusca::TearDown();
    }
    // Panel 0 holds the table total or a key hint, depending on the kind; panel 1 holds the count
    // of rows found.
    static QString Painel(QWidget* d, int i)
    {
        return Filho<ui::StatusPanels>(d, "stInformacao")->Panels(i).Text();
    }
    // Search fields are found by object name, numbered from 0 in the kind's own order. For tpRamo,
    // 0 is the code and 1 the description.
    static ui::MaskEdit* Campo(QWidget* d, int i) { return Filho<ui::MaskEdit>(d, "mdCampo" + QString::number(i)); }
    // Clicks the real button, so the window's own handler runs. The search is finished when this
    // returns, which is why callers read the grid or the panels on the next line.
    static void Pesquisa(QWidget* d) { QTest::mouseClick(Filho<QPushButton>(d, "bbPesquisa"), Qt::LeftButton); }
};

TEST_F(PesquisaGeral, DigitaPesquisaEConfirmaORamo)
{
    Roteiro r;
    int linhas = -1;
    QString contagem, total, titulo;
    // The step is registered before the call that opens the window, because that call returns only
    // once the window is answered. The step works on the open window and stores what it sees in
    // locals, checked afterwards.
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        // Lower case on purpose: "ferr" has to match FERRAGENS and FERRAMENTAS TALHAS, giving 2 of
        // the 4 rows.
        Campo(d, 1)->SetText("ferr");
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        linhas = g->DataSet()->RecordCount();
        contagem = Painel(d, 1);
        total = Painel(d, 0);
        // Moves to the second row found, so the answer "002" shows that the current row is
        // returned and not simply the first.
        g->DataSet()->Locate("Cod_Ramo", "002");
        // Confirms by the Qt signal and by the grid's own handler; the handler is optional, hence
        // the test before calling it.
        emit g->doubleClicked(g->currentIndex());
        if (g->OnDblClick)
            g->OnDblClick();
    });
    // The starting texts tell the outcomes apart: "fica" must be replaced by the description,
    // while "igual" must survive because its column name is a blank.
    QString codigo, descricao = "fica", terceiro = "igual";
    EXPECT_TRUE(SelecionaPesquisaGeral(tpRamo, codigo, descricao, terceiro, "Cod_Ramo", "desc_Ramo", " "));
    EXPECT_EQ(titulo, "Pesquisa de Ramos ");
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(contagem, "Registros Encontrados: 2");
    EXPECT_EQ(total, "Total de Registros: 4");
    EXPECT_EQ(codigo, "002");
    EXPECT_EQ(descricao, "FERRAMENTAS TALHAS");
    EXPECT_EQ(terceiro, "igual") << "a blank answer column leaves its answer";
}

TEST_F(PesquisaGeral, AspasPorPalavraEContagemDesligada)
{
    // "S" turns the count off, not on: panel 1 has to stay empty below. It is set before the
    // window opens.
    Parametro("UGCONTAREGISTROPESQ", "S");
    Roteiro r;
    QStringList achados;
    QString contagem = "x";
    r.Depois([&](QWidget* d) {
        // The quote must reach the statement escaped and the accented lower-case letters must
        // match D'ÁVILA MODAS, so exactly one row is expected.
        Campo(d, 1)->SetText(QString::fromUtf8("d'ávila"));
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        achados << QString::number(g->DataSet()->RecordCount());
        // Switches to the by-word choice. "tal fer" then needs both pieces in any order:
        // FERRAMENTAS TALHAS has them, FERRAGENS has no "tal", so 1 row is found.
        Filho<QWidget>(d, "rgOnde3")->setProperty("checked", true);
        Campo(d, 1)->SetText("tal fer");
        Pesquisa(d);
        achados << QString::number(g->DataSet()->RecordCount());
        contagem = Painel(d, 1);
        // Closing without confirming makes the call return false and leaves the answers untouched.
        d->close();
    });
    QString a, b, c;
    EXPECT_FALSE(SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo"));
    EXPECT_EQ(achados, (QStringList{"1", "1"}));
    EXPECT_TRUE(contagem.isEmpty()) << "no count under UGCONTAREGISTROPESQ S: " << contagem.toStdString();
    EXPECT_TRUE(a.isEmpty());
}

TEST_F(PesquisaGeral, FormaDeListaEF3SemResultado)
{
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Campo(d, 0)->SetText("001");
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        emit g->activated(g->currentIndex());
        teste::Tecla(d, Qt::Key_F3);
    });
    // The list form joins the columns with the given separator and replaces the earlier content:
    // "antes" becomes "001|FERRAGENS".
    QString resposta = "antes";
    EXPECT_TRUE(SelecionaPesquisaGeral(tpRamo, QStringList{"Cod_Ramo", "desc_Ramo"}, "|", resposta));
    EXPECT_EQ(resposta, "001|FERRAGENS") << "F3 searches again and confirms the first row";

    // The same script serves a second window; its step is added only after the first call has
    // returned.
    r.Depois([&](QWidget* d) {
        Campo(d, 1)->SetText("nada disso");
        teste::Tecla(d, Qt::Key_F3);
    });
    // F3 with nothing found still returns true but empties all three answers. A caller therefore
    // has to look at the answers to tell this from a chosen row, whereas closing the window
    // returns false.
    QString r1 = "x", r2 = "y", r3 = "z";
    EXPECT_TRUE(SelecionaPesquisaGeral(tpRamo, r1, r2, r3, "Cod_Ramo", "desc_Ramo", "Cod_Ramo"));
    EXPECT_TRUE(r1.isEmpty() && r2.isEmpty() && r3.isEmpty());
}

TEST_F(PesquisaGeral, ArquivoDoCampoAlternativoVoltaNaProximaAbertura)
{
    // The second line of the file is the text of the alternative field, and it is the part checked
    // here: "PAD" must appear on opening and "FERR" must be in its place after closing.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "fmramo.ini", {"0", "PAD"}));
    Roteiro r;
    QString antes;
    r.Depois([&](QWidget* d) {
        auto* cb = Filho<QComboBox>(d, "cbCampos");
        antes = QString::number(cb->currentIndex()) + "|" + Filho<ui::MaskEdit>(d, "edAlternativo")->Text();
        Filho<ui::MaskEdit>(d, "edAlternativo")->SetText("FERR");
        d->close();
    });
    QString a, b, c;
    // Opened with tpSubRamo although the file is named after ramo: both kinds read the same table,
    // and the file name follows the table. The file is read back only after this call, once the
    // window has closed.
    SelecionaPesquisaGeral(tpSubRamo, a, b, c, "Cod_Ramo");
    QFile f(Pasta() + "fmramo.ini");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
    EXPECT_EQ(linhas.value(1), "FERR") << "kinds over one table share the file";
    EXPECT_TRUE(antes.endsWith("|PAD")) << antes.toStdString();
}

// "-NaoGravar" keeps the station's own text files as they were: the search's alternative field, the picture
// window's position and the minimum invoice value are read but never written.
TEST_F(PesquisaGeral, NaoGravarNaoEscreveOsArquivosDaEstacao)
{
    // The picture only has to be a valid file that the window can load; its content does not
    // matter.
    QImage imagem(12, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(Pasta() + "foto.jpg", "JPG"));
    // Pairs a file name with the action that would normally write it, so that one loop can check
    // all three in the same way.
    struct Caso {
        const char* arquivo;
        std::function<void(ui::ScriptedInteraction&)> abre;
    };
    const Caso casos[] = {
        {"fmramo.ini",
         [](ui::ScriptedInteraction&) {
             QString a, b, c;
             SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo");
         }},
        {"fmFoto.ini", [this](ui::ScriptedInteraction&) { MostrarImagemArquivo(Pasta() + "foto.jpg"); }},
        {"ACVMNF.INI",
         [](ui::ScriptedInteraction& tela) {
             // The number is queued before the call because the question is asked while the call
             // is running.
             tela.AnswerNumber(5);
             VerificaPedidoFaturamentoPorValor("01");
         }},
    };
    // A global flag, set back to false as soon as the loop ends and before the results are
    // checked.
    bNaoGravarArquivo = true;
    QStringList escritos, avisos;
    for (const Caso& caso : casos) {
        // Fresh objects for each case, so a message or a pending step of one case is not
        // attributed to the next.
        ui::ScriptedInteraction tela;
        Roteiro r;
        r.Depois([](QWidget* w) { w->close(); });
        caso.abre(tela);
        // Windows released with deleteLater are destroyed only when this event is delivered, and
        // no event loop is running here. Forcing it lets anything written on destruction reach the
        // disk before the check for the file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The lookup ignores case, so a file written with other capitals is still noticed on a
        // case-sensitive file system.
        if (QFileInfo::exists(os::FindFileNoCase(Pasta(), caso.arquivo)))
            escritos << caso.arquivo;
        for (const QString& m : tela.MessageTexts())
            avisos << QString(caso.arquivo) + ": " + m;
    }
    bNaoGravarArquivo = false;
    EXPECT_TRUE(escritos.isEmpty()) << escritos.join(", ").toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << "the minimum typed holds without its file: " << avisos.join("\n").toStdString();
}

TEST_F(PesquisaGeral, CadaJanelaUsaSuaCopiaDaCondicao)
{
    // Two windows alive at once, as when one search is opened from within another. The outer one
    // takes its condition from a shared global at definition time and must go on using its own
    // copy.
    TfmPesquisaGeral externa;
    ASSERT_TRUE(externa.PreencherArraysPesquisa(tpBanco, false));
    const QString condicao = externa.instrucaoObrigatoria;
    // This guard gives the last check its meaning: any text contains an empty string, so an empty
    // condition would pass there without proving anything.
    ASSERT_TRUE(condicao.contains("bcAtivo"));
    {
        // The inner window is both defined and destroyed in this block, so the outer statement is
        // built after the global has been cleared and the other window is gone.
        TfmPesquisaGeral interna;
        ASSERT_TRUE(interna.PreencherArraysPesquisa(tpRamo, false));
        EXPECT_TRUE(sInstrucaoSQLObrigatoria.isEmpty()) << "the inner definition cleared the hand-over";
    }
    EXPECT_TRUE(MontaSQLPesquisa(externa.Estado()).Texto().contains(condicao));
}

TEST_F(PesquisaGeral, F8MostraInativosSemPerderOFiltroDaFilial)
{
    Parametro("UGFILTRAFILIAL", "O");
    // The rows cross active and inactive with branches 01 and 02; a FOCLASSIFICACAO of 'Z' or '5'
    // marks the inactive ones. 00004 has type T, which the tpFornecedor kind also lists, so it is
    // the branch that must keep it out.
    for (const char* sql : {"insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL) values ('00001', 'F', 'ATIVO 01', '01')",
                            "insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL, FOCLASSIFICACAO) values ('00002', 'F', 'INATIVO 01', '01', 'Z')",
                            "insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL) values ('00003', 'F', 'ATIVO 02', '02')",
                            "insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL, FOCLASSIFICACAO) values ('00004', 'T', 'INATIVO 02', '02', '5')"})
        Executa(sql);
    Roteiro r;
    QStringList antes, depois;
    QString dica;
    r.Depois([&](QWidget* d) {
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        // Walks the whole result and leaves the dataset at its end. It is called again after F8
        // because the rows have been fetched anew by then.
        auto codigos = [&] {
            QStringList c;
            for (g->DataSet()->First(); !g->DataSet()->Eof(); g->DataSet()->Next())
                c << g->DataSet()->FieldByName("FCOD").AsString();
            return c;
        };
        dica = Painel(d, 0);
        // Emptied so that any text the field opens with does not narrow the result; the only
        // limits left are the branch and the inactive mark.
        Campo(d, 6)->SetText("");
        Pesquisa(d);
        antes = codigos();
        // F8 repeats the search by itself: the rows are read straight afterwards, with no click on
        // the search button.
        teste::Tecla(d, Qt::Key_F8);
        depois = codigos();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpFornecedor, a, b, c, "FCOD");
    EXPECT_EQ(dica, "F8 - Para Mostrar Inativos");
    EXPECT_EQ(antes, QStringList{"00001"});
    EXPECT_EQ(depois, (QStringList{"00001", "00002"})) << "the inactive partner of this branch, never another branch's";
}

TEST_F(PesquisaGeral, ContaAsLinhasDaPropriaPesquisaEF8MostraInativos)
{
    // CARLA has no TIPO_CLIENTE and must count as active. In SQL a plain comparison with null is
    // not true, so a condition like "not in ('5', 'Z')" alone would drop her and give 2. The
    // counts expected are 3 active and 5 with inactives.
    for (const char* sql : {"insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('00001', 'ANA', 'F')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('00002', 'BRUNO', 'J')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00003', 'CARLA')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('00004', 'DAVI', '5')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('00005', 'EVA', 'Z')"})
        Executa(sql);
    Roteiro r;
    QString ativos, todos, dica;
    r.Depois([&](QWidget* d) {
        dica = Painel(d, 0);
        Pesquisa(d);
        ativos = Painel(d, 1);
        teste::Tecla(d, Qt::Key_F8);
        todos = Painel(d, 1);
        // Narrows the list to one customer before F3, so the confirmed row does not depend on the
        // ordering.
        Campo(d, 0)->SetText("00001");
        Pesquisa(d);
        teste::Tecla(d, Qt::Key_F3);
    });
    QString resposta;
    EXPECT_TRUE(SelecionaPesquisaGeral(tpCliente, QStringList{"codigo_cliente", "nome"}, "|", resposta));
    EXPECT_EQ(dica, "F8 - Para Mostrar Inativos") << "a key hint in panel 0: no table total";
    EXPECT_EQ(ativos, "Registros Encontrados: 3");
    EXPECT_EQ(todos, "Registros Encontrados: 5");
    EXPECT_EQ(resposta, "00001|ANA");
}

// A seller user sees the customers of the seller (and of the sellers it supervises) only.
TEST_F(PesquisaGeral, ClientesDoVendedorDoUsuario)
{
    // FOUSUARIO ties seller 00012 to the user SYSDBA. ANA belongs to that seller, BRUNO to another
    // and CARLA to none; only ANA may appear, so a customer without a seller is hidden too.
    for (const char* sql : {"insert into AUGC0501 (FCOD, FNOME, FTIPO, FOUSUARIO) values ('00012', 'VENDEDOR', 'V', 'SYSDBA')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CODIGO_REPRESENTACAO) values ('00001', 'ANA', '00012')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CODIGO_REPRESENTACAO) values ('00002', 'BRUNO', '00099')",
                            "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00003', 'CARLA')"})
        Executa(sql);
    Parametro("PVUSUARIOVENDEDOR", "R");
    Roteiro r;
    QString achados;
    r.Depois([&](QWidget* d) {
        Pesquisa(d);
        achados = Painel(d, 1);
        teste::Tecla(d, Qt::Key_F3);
    });
    QString resposta;
    EXPECT_TRUE(SelecionaPesquisaGeral(tpCliente, QStringList{"codigo_cliente", "nome"}, "|", resposta));
    EXPECT_EQ(achados, "Registros Encontrados: 1");
    EXPECT_EQ(resposta, "00001|ANA");
}

TEST_F(PesquisaGeral, MultiplosRegistrosNaOrdemDosMarcadores)
{
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        EXPECT_TRUE(g->CheckBoxSelection());
        // Row positions count from 0: 3 is code 004 and 1 is code 002. They are marked in
        // descending order, yet the answer is 002, 004: it follows the rows of the grid and not
        // the order of marking.
        g->SelectRow(g->DataSet()->BookmarkAt(3), true);
        g->SelectRow(g->DataSet()->BookmarkAt(1), true);
        if (g->OnDblClick)
            g->OnDblClick();
    });
    // Records each call as text. Start puts the total before its message, hence "2 Preparando..."
    // for two marked rows.
    struct Progresso : ui::ProgressWindow {
        QStringList vistos;
        void Start(int total, const QString& texto) override { vistos << QString("%1 %2").arg(total).arg(texto); }
        void Step(const QString& texto) override { vistos << texto; }
        void SetText(const QString& texto) override { vistos << texto; }
        void Finish() override { vistos << "fim"; }
    } progresso;
    // The recorder lives on this function's stack while the pointer to it is global, so the
    // previous window has to be put back before the function ends.
    ui::ProgressWindow* anterior = ui::SetProgressWindow(&progresso);
    QStringList lista{"antes"};
    EXPECT_TRUE(SelecionaMultiplosRegistros(tpRamo, "Cod_Ramo", lista));
    ui::SetProgressWindow(anterior);
    // The codes are added to the list the caller passes in; "antes" stays first.
    EXPECT_EQ(lista, (QStringList{"antes", "002", "004"}));
    EXPECT_EQ(progresso.vistos, (QStringList{"2 Preparando a lista com os registros selecionados...",
                                             QString::fromUtf8("Carregando 0º item de 2"),
                                             QString::fromUtf8("Carregando 1º item de 2"), "fim"}))
        << "the progress window counts the rows from 0 and is hidden at the end";
}

TEST_F(PesquisaGeral, MenuDaGradeExportaOTextoEDesligaAImpressaoSemORelatorio)
{
    Roteiro r;
    bool exportou = false, imprimeDesligado = false;
    r.Depois([&](QWidget* d) {
        Campo(d, 1)->SetText("ferr");
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        exportou = ExportaGradeTexto(*g, Pasta() + "ramos.txt");
        // The menu is shared and reached through puPesq(), so the state of its action is read
        // while this window is still open.
        imprimeDesligado = !puPesq()->findChild<QAction*>("miPesqImprimir")->isEnabled();
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo");
    EXPECT_TRUE(exportou);
    EXPECT_TRUE(imprimeDesligado);
    QFile f(Pasta() + "ramos.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Columns are separated by tabs and the first line carries the column titles, not the field
    // names. The last line also ends in a line break, which gives the empty fourth element after
    // the split.
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n'),
              (QStringList{QString::fromUtf8("Código\tRamo"), "001\tFERRAGENS", "002\tFERRAMENTAS TALHAS", ""}));
}

TEST_F(PesquisaGeral, CliqueNoTituloSalvaALayoutDaTabelaQueVoltaNaProximaAbertura)
{
    ui::ScriptedInteraction tela;
    // The title click asks a question; without a queued answer nobody would reply to it. The check
    // on Pending at the end proves it was really asked.
    tela.AnswerQuestion("Cancelar");
    Roteiro r;
    int colunasDepois = -1;
    // The two chained steps serve one window each: the first changes the layout, the second sees
    // what the next opening shows.
    r.Depois([&](QWidget* d) {
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        // A changed title is easy to recognise later. ApplyColumns puts it into effect before the
        // title click, so it is part of the layout that gets saved.
        g->Columns(1).Title = "Ramo de Atividade";
        g->ApplyColumns();
        g->OnTitleClick(g->Columns(0));
        d->close();
    }).Depois([&](QWidget* d) {
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        colunasDepois = g->ColumnCount();
        EXPECT_EQ(g->Columns(1).Title, "Ramo de Atividade");
        d->close();
    });
    QString a, b, c;
    SelecionaPesquisaGeral(tpRamo, a, b, c, "Cod_Ramo");
    // Checked between the two openings, so the file can only come from the first window.
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "dbgdPesqDinamica_ramo.ini"));
    // Another kind over the same table: the layout file is named after the table, so tpRamoPai
    // must show the title changed under tpRamo, still with 2 columns.
    SelecionaPesquisaGeral(tpRamoPai, a, b, c, "Cod_Ramo");
    EXPECT_EQ(colunasDepois, 2);
    EXPECT_EQ(tela.Pending(), 0) << "the title click asked the column question";
}

TEST_F(PesquisaGeral, CidadesDoCepNaBaseDeCepDoModuloSemOPacote)
{
    ui::ScriptedInteraction tela;
    // With a path to a file that does not exist, filling the kind must return false and leave a
    // message instead of raising an error.
    dm->CEPGravarCaminhoDados(Pasta() + "nao_existe.gdb");
    {
        TfmPesquisaGeral f;
        EXPECT_FALSE(f.PreencherArraysPesquisa(tpCepCidade, false));
        EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Módulo Mor3Cep70 não instalado."));
    }
    const QString cep = Pasta() + "cep.fdb";
    {
        // Builds a small postal-code database with the one table this kind is defined on. It is
        // closed before the module is pointed at it.
        db::Database banco;
        banco.DatabaseName = cep;
        banco.Params = {"user_name=SYSDBA", "password=masterkey", "lc_ctype=ISO8859_1"};
        banco.CreateDatabase(1);
        banco.ExecuteImmediate("create table LOCALIDADES (LOC_NU integer not null primary key, LOC_NO varchar(72))");
        banco.ExecuteImmediate("insert into LOCALIDADES values (1, 'CURITIBA')");
        banco.ExecuteImmediate("insert into LOCALIDADES values (2, 'CASCAVEL')");
        banco.Close();
    }
    dm->CEPGravarCaminhoDados(cep);
    TfmPesquisaGeral f;
    ASSERT_TRUE(f.PreencherArraysPesquisa(tpCepCidade, false));
    EXPECT_EQ(f.Campos, (QStringList{"LOC_NU", "LOC_NO"})) << "the table's key and name from the postal-code database";
    // Field 1 is the name, LOC_NO. "curi" matches CURITIBA and not CASCAVEL, so one row is
    // expected.
    f.mdCampo[1]->SetText("curi");
    f.bbPesquisaClick();
    EXPECT_EQ(f.quConsulta.RecordCount(), 1);
    // The window is never shown here, so isVisible would be false in any case. isVisibleTo asks
    // whether the bar would appear if the window were, which is what the kind decides.
    EXPECT_FALSE(f.StatusBar()->isVisibleTo(&f)) << "the postal-code kinds hide the status bar";
}

// A text longer than the column it is looked up in finds what the comparison finds (nothing for an equality),
// without the server refusing it as too long.
TEST_F(PesquisaGeral, TextoMaiorQueAColunaNaoEhRecusado)
{
    ui::ScriptedInteraction tela;
    struct Caso {
        const char* rotulo;    // the field of the other-field box
        const char* texto;
        int onde;              // 0 starting, 1 containing, 2 ending, 3 by word
        QStringList codigos;
    };
    // Texts that are too long stand beside ones that fit. "0020000" has 7 characters for a column
    // of 5, and the long description has 46 for a column of 40; the short texts show that the same
    // fields and choices do find 002.
    const Caso casos[] = {
        {"COD_RAMO", "0020000", 0, {}},   // the column has 5 characters, DESC_RAMO 40
        {"COD_RAMO", "002", 0, {"002"}},
        {"DESC_RAMO", "FERRAMENTAS TALHAS E OUTRAS COISAS MAIS LONGAS", 0, {}},
        {"DESC_RAMO", "FERRAMENTAS TALHAS E OUTRAS COISAS MAIS LONGAS", 1, {}},
        {"DESC_RAMO", "FERRAMENTAS TALHAS E OUTRAS COISAS MAIS LONGAS", 3, {}},
        {"DESC_RAMO", "TALHAS", 1, {"002"}},
    };
    for (const Caso& c : casos) {
        TfmPesquisaGeral f;
        ASSERT_TRUE(f.PreencherArraysPesquisa(tpRamo, false));
        // The box is searched by field name, so the case does not depend on the order of the
        // fields. A name that is missing leaves -1 and stops the test.
        int indice = -1;
        for (int i = 0; i < f.CamposTabela.size(); ++i)
            if (f.CamposTabela[i].nome.compare(c.rotulo, Qt::CaseInsensitive) == 0)
                indice = i;
        ASSERT_GE(indice, 0) << c.rotulo;
        f.cbCampos->setCurrentIndex(indice);
        f.edAlternativo->SetText(c.texto);
        Filho<QRadioButton>(&f, "rgOnde" + QString::number(c.onde))->setChecked(true);
        f.Pesquisar();
        QStringList codigos;
        // A query that did not open gives an empty list here, just like one without rows. The
        // check that no message appeared is what separates a refusal from an honest empty result.
        for (f.quConsulta.First(); f.quConsulta.Active() && !f.quConsulta.Eof(); f.quConsulta.Next())
            codigos << f.quConsulta.Fields(0).AsString().trimmed();
        EXPECT_EQ(codigos, c.codigos) << c.rotulo << " " << c.texto << " " << c.onde;
        EXPECT_TRUE(tela.MessageTexts().isEmpty()) << tela.MessageTexts().join("\n").toStdString();
    }
}

// The cash accounts a user may pick are restricted to those naming him only where the company restricts them by
// user ("U"), and never for a master user.
TEST_F(PesquisaGeral, ContasDeCaixaRestritasPorUsuarioSoSobAOpcao)
{
    ui::ScriptedInteraction tela;
    // XCUSUARIO holds user names separated by semicolons, and null leaves the account open to
    // everybody: under "U", JOAO gets 000201 and 000202, PEDRO gets 000202 and 000203.
    for (const char* sql : {"insert into ACXC9001 (CONTA, DESCRICAO, XCUSUARIO) values ('000201', 'DO JOAO', 'JOAO;MARIA')",
                            "insert into ACXC9001 (CONTA, DESCRICAO, XCUSUARIO) values ('000202', 'DE TODOS', null)",
                            "insert into ACXC9001 (CONTA, DESCRICAO, XCUSUARIO) values ('000203', 'DO PEDRO', 'PEDRO')"})
        Executa(sql);
    struct Caso { const char* opcao; const char* usuario; QStringList contas; };
    // The query below takes only accounts starting with 0002, so any other accounts in the
    // database do not disturb this list.
    const QStringList todas{"000201", "000202", "000203"};
    const Caso casos[] = {
        {"", "JOAO", todas},
        {"C", "JOAO", todas},
        {"U", "SYSDBA", todas},
        {"U", "JOAO", {"000201", "000202"}},
        {"U", "PEDRO", {"000202", "000203"}},
    };
    const QString usuario = IbUserName;
    for (const Caso& c : casos) {
        Parametro("CXBANCODEFAULT", c.opcao);
        // The condition is built for the current IbUserName, so the name is switched before the
        // statement is put together. It is a global, and the original user is restored after the
        // loop.
        IbUserName = c.usuario;
        // the condition the cash-account kinds and the finance loaders add to their statements
        QStringList contas = Linhas("select ct.CONTA from ACXC9001 ct where ct.CONTA starting with '0002'" +
                                    CXRestricaoUsuario("acxc9001", "XCUSUARIO", "ct") + " order by 1");
        EXPECT_EQ(contas, c.contas) << "option " << c.opcao << ", user " << c.usuario;
    }
    IbUserName = usuario;
}

// The rows each kind may show, by its own condition, on rows of the database: the carriers are the active
// partners of type T; the bank accounts are the analytic ones marked as bank or numbered below 100, the
// origin-and-destination accounts the other analytic ones; a user whose visit permission is "N" and who is
// linked to no seller sees no visit; the lots are those whose available entries exceed their exits, one row
// per product, lot and expiry.
TEST_F(PesquisaGeral, CadaTipoMostraAsLinhasDaSuaCondicao)
{
    // Account 000300 is a bank by its mark, 000050 by its number, 000200 is neither, 000400 is not
    // analytic and 000500 is inactive. Lot L1 has 10 in and 4 out, leaving 6; L2 has 5 in and 5
    // out under movement 'B', leaving none; L3 has status 'I' and is not available.
    for (const char* sql : {
             "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'F', 'FORNECEDOR')",
             "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'T', 'TRANSPORTE')",
             "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00003', 'T', 'TRANSP INATIVA', '5')",
             "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00004', 'T', 'TRANSP BLOQUEADA', 'Z')",
             "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO) values ('000300', 'BANCO', 'A', 'S')",
             "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000050', 'CAIXA', 'A')",
             "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000200', 'DESPESAS', 'A')",
             "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO, CONTA_DE_BANCO) values ('000400', 'SINTETICA', 'S', 'S')",
             "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000500', 'INATIVA', 'A')",
             "update ACXC9001 set XCATIVO = 'N' where CONTA = '000500'",
             "insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT) values ('00001', 1, '00099')",
             "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSQUANTIDADE, NSSTATUS, NSMOVIMENTO) values (1, 'P1', 'L1', 10, 'D', 'E')",
             "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSQUANTIDADE, NSSTATUS, NSMOVIMENTO) values (2, 'P1', 'L1', 4, 'D', 'S')",
             "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSQUANTIDADE, NSSTATUS, NSMOVIMENTO) values (3, 'P1', 'L2', 5, 'D', 'E')",
             "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSQUANTIDADE, NSSTATUS, NSMOVIMENTO) values (4, 'P1', 'L2', 5, 'D', 'B')",
             "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSQUANTIDADE, NSSTATUS, NSMOVIMENTO) values (5, 'P1', 'L3', 3, 'I', 'E')"})
        Executa(sql);
    Parametro("PRAPLICACAO", "N");
    struct Caso {
        TTipoPesquisa tipo;
        const char* usuario;        // the logged user, empty for the master user
        const char* permissao;      // the user's visit permission, empty for none
        const char* coluna;
        QStringList esperado;
    };
    const Caso casos[] = {
        {tpTransportador, "", "", "FCOD", {"00002"}},
        {tpFornecedor, "", "", "FCOD", {"00001", "00002"}},
        {tpCXContaBanco, "", "", "CONTA", {"000050", "000300"}},
        {tpCXContaOrigDest, "", "", "CONTA", {"000200"}},
        {tpCXConta, "", "", "CONTA", {"000050", "000200", "000300", "000400"}},
        {tpContatoVisita, "JOAO", "N", "COD_CLI", {}},
        {tpContatoVisita, "JOAO", "S", "COD_CLI", {"00001"}},
        {tpNumeroSerie, "", "", "NSNUMERO", {"L1|6"}},
    };
    const QString usuario = IbUserName;
    ui::ScriptedInteraction tela;
    for (const Caso& c : casos) {
        // Cleared in every round, so the permission of an earlier case does not linger and the
        // fixed key 1 can be inserted again.
        Executa("delete from AUGC71PE");
        if (*c.permissao)
            Executa(QString("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) values (1, 'U', '%1', "
                            "'MIRELATORIOVISITA', '%2')").arg(c.usuario, c.permissao));
        // An empty user in the table means the user the session started with, saved above.
        IbUserName = *c.usuario ? QString(c.usuario) : usuario;
        TfmPesquisaGeral f;
        ASSERT_TRUE(f.PreencherArraysPesquisa(c.tipo, false));
        f.Pesquisar();
        QStringList achados;
        for (f.quConsulta.First(); !f.quConsulta.Eof(); f.quConsulta.Next()) {
            QString linha = f.quConsulta.FieldByName(c.coluna).AsString().trimmed();
            // FindField gives null for a kind without this column, so only rows that carry a
            // balance get it appended: lot L1 becomes "L1|6".
            if (db::Field* q = f.quConsulta.FindField("V_QTDE"))
                linha += "|" + QString::number(q->AsFloat());
            achados << linha;
        }
        // Each kind has its own ordering; sorting compares the set of rows and leaves their order
        // out of the test.
        achados.sort();
        EXPECT_EQ(achados, c.esperado) << DefinicaoTipo(c.tipo).nome << " " << c.usuario << " " << c.permissao;
    }
    IbUserName = usuario;
    EXPECT_TRUE(tela.MessageTexts().isEmpty()) << tela.MessageTexts().join("\n").toStdString();
}

// The multiple choice of contracts hands each chosen code back as a quoted literal, the last chosen first.
TEST_F(PesquisaGeral, ContratosEscolhidosVoltamCitadosDoUltimoAoPrimeiro)
{
    // Both %1 marks are filled by the single arg call: 1 gives code 1 and number 'C1'.
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into AATC05AC (ACCODIGO, ACNUMEROCONTRATO) values (%1, 'C%1')").arg(i));
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Pesquisa(d);
        auto* g = Filho<ui::DBGrid>(d, "dbgdPesquisaGeral");
        // Marked from first to last, yet the answer runs from last to first: '3','2','1'.
        for (int i = 0; i < 3; ++i)
            g->SelectRow(g->DataSet()->BookmarkAt(i), true);
        if (g->OnDblClick)
            g->OnDblClick();
    });
    // One answer of each sort: an empty one gets no trailing comma, "N0" is kept unquoted after
    // the new values, and the third is left alone because its column name is empty.
    QString codigos, numeros = "N0", terceiro = "fica";
    EXPECT_TRUE(SelecionaPesquisaGeral(tpAssContratoAle, codigos, numeros, terceiro, "acCodigo", "acNumeroContrato", ""));
    EXPECT_EQ(codigos, "'3','2','1'");
    EXPECT_EQ(numeros, "'C3','C2','C1',N0") << "the incoming answer stays at the end";
    EXPECT_EQ(terceiro, "fica");
}

TEST_F(PesquisaGeral, TiposSemDefinicaoSaoRecusados)
{
    // These kinds have a name in the table of kinds but must be refused before any window appears.
    // No step is registered, so a window that did open would have nothing to answer it.
    for (TTipoPesquisa t : {tpProduto, tpContatoCliente, tpDravePreview, tpAtecDefeito, tpAtecEquipamento}) {
        QString a, b, c;
        EXPECT_FALSE(SelecionaPesquisaGeral(t, a, b, c, "X")) << DefinicaoTipo(t).nome;
    }
}

// What a caller hands to the next search lasts for that window only, also when it was built and never
// shown: the final part of a cash-account kind must not join the next kind's statement.
TEST_F(PesquisaGeral, JanelaNuncaMostradaNaoDeixaEntregaParaAProxima)
{
    ui::ScriptedInteraction tela;
    // Set just as a caller would before opening a search; they must be gone after the window,
    // along with the statement parts.
    sPesqEdit1Default = "PRODUTO";
    sPesqInfoDefault = "Quantidade Necessária:1";
    {
        TfmPesquisaGeral f;
        ASSERT_TRUE(f.PreencherArraysPesquisa(tpCXConta, false));
        // Proves that the definition did fill at least one of the two globals. Otherwise the
        // emptiness checked after the block would show nothing.
        EXPECT_FALSE(sInstrucaoSQLObrigatoria.isEmpty() && sSQLFinal.isEmpty());
    }
    // The window was destroyed without being shown, so the clearing cannot depend on its close
    // event. Pointers are used to read the globals themselves and to keep the check in one loop.
    for (const QString* g : {&sInstrucaoSQLObrigatoria, &sCamposAdicionaisSQL, &sSQLFinal, &sSQLTemporario,
                             &sPesqEdit1Default, &sPesqInfoDefault})
        EXPECT_TRUE(g->isEmpty()) << g->toStdString();
}

TEST_F(PesquisaGeral, TodoTipoComTabelaTemInstrucaoAceitaPeloBanco)
{
    ui::ScriptedInteraction tela;
    // Only recusados and semJanela fail the test; semTabela and esquema are printed for
    // information.
    QStringList semTabela, recusados, esquema, semJanela;
    int abertos = 0;
    for (const TTipoPesquisaDef& def : TiposPesquisa()) {
        if (!def.tabela)
            continue;
        // The definition may carry an alias after the table name, so only the first word is kept.
        // It is put in upper case because the system tables store unquoted names that way.
        const QString tabela = QString::fromUtf8(def.tabela).trimmed().section(' ', 0, 0).toUpper();
        if (Linhas("select 1 from rdb$relations where rdb$relation_name = '" + tabela + "'").isEmpty()) {
            semTabela << def.nome;
            continue;
        }
        sSQLFinal.clear();   // as each window's close does
        try {
            TfmPesquisaGeral f;
            if (!f.PreencherArraysPesquisa(def.valor, false)) {
                recusados << QString(def.nome) + ": recusado";
                continue;
            }
            // The inner handler sits within the life of the window, so the refused statement can
            // be reported with its error. The outer one takes an EAbort raised while the window is
            // being built or filled.
            try {
                f.Pesquisar();
                ++abertos;
            } catch (const std::exception& e) {
                const QString erro = TratarExcecao(e);
                // a column or table a later step of the schema brings is listed, not counted as a fault
                if (erro.contains("inexistente no banco de dados"))
                    esquema << QString(def.nome) + " (" + erro + ")";
                else
                    recusados << QString(def.nome) + ": " + erro + "\n" + f.quConsulta.SQLText();
            }
        } catch (const db::EAbort&) {
            semJanela << def.nome;
        }
    }
    // kinds whose tables this database does not create (their subsystems' schema is not here)
    std::cout << "Sem tabela (" << semTabela.size() << "): " << semTabela.join(", ").toStdString() << "\n";
    std::cout << "Sem coluna ou tabela da junção (" << esquema.size() << "): " << esquema.join(", ").toStdString() << "\n";
    // the vehicle kinds read their captions from the auxiliary module's quVeiculo, which exists now
    EXPECT_TRUE(semJanela.isEmpty()) << "\"Query Inválida!\": " << semJanela.join(", ").toStdString();
    EXPECT_TRUE(recusados.isEmpty()) << recusados.join("\n").toStdString();
    // Without this, a database on which every kind was skipped would pass.
    EXPECT_GT(abertos, 0);
}

// Every kind builds its own fields, orderings and columns into the window: with the program's font, none of
// them cuts a caption, a title or a box (the orderings "Descrição Natureza", the "Onde" choices).
TEST_F(PesquisaGeral, NenhumTipoCortaLegendaTituloOuCaixa)
{
    // Applied before any window is built, since whether a caption fits depends on the font it is
    // measured with.
    ui::ApplyFormFont();
    ui::ScriptedInteraction tela;
    QStringList cortadas;
    int montados = 0;
    for (const TTipoPesquisaDef& def : TiposPesquisa()) {
        if (!def.tabela)
            continue;
        sSQLFinal.clear();
        // An EAbort merely skips the kind here; the statement test above is the one that reports
        // it as a failure.
        try {
            TfmPesquisaGeral f;
            if (!f.PreencherArraysPesquisa(def.valor, false))
                continue;
            // The window goes through a real show, which lays out its controls, without appearing
            // on the screen. Pending events are then processed so that sizes are final before the
            // captions are measured.
            f.setAttribute(Qt::WA_DontShowOnScreen);
            f.show();
            QCoreApplication::processEvents();
            // Collected over all kinds and checked once at the end, so a single run lists every
            // cut caption with the kind it belongs to.
            for (const QString& c : ui::ClippedCaptions(&f))
                cortadas << QString(def.nome) + " | " + c;
            f.close();
            ++montados;
        } catch (const db::EAbort&) {
        }
    }
    // Kinds that are refused or aborted are passed over silently, so this lower bound keeps the
    // test from succeeding with hardly any window measured.
    EXPECT_GT(montados, 100);
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join("\n").toStdString();
}

} // namespace
