// The grid layout files under the company column policy and the title click: who loads which file, who
// saves, every column property kept, damaged files retried, sorting and the column dialog.
#include "support/ApoioBusca.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uGradeLayout.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <QIODevice>
#include <QObject>
#include <string>
#include <sys/stat.h>

namespace {

// Gives each test an open query, a two-column grid named dbgdPesquisa and a layout folder of its
// own. The grid's object name matters because the default layout file is named after it.
class GradeLayout : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        RegistrarServicosGradeLayout();
        // Shortens the pause used by the layout code, so that the test with repeated load attempts
        // does not wait; TearDown sets it back to 1000.
        iPausaGradeLayout = 1;
        // The trailing slash is needed, because file names are appended to this text directly.
        sCaminhoDbgd = Pasta() + "layouts/";
        QDir().mkpath(sCaminhoDbgd);
        q = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1);
        q->SetSQLText("select CODIGO, NOME from EA order by CODIGO");
        q->Open();
        grade = std::make_unique<ui::DBGrid>(q.get());
        grade->setObjectName("dbgdPesquisa");
        grade->AddColumn("CODIGO", QString::fromUtf8("Código"), 50);
        grade->AddColumn("NOME", "Nome", 200);
    }
    void TearDown() override
    {
        // The grid goes before the query it reads from, and both go before the base class takes
        // its session down.
        grade.reset();
        q.reset();
        // The menu caption, the user name and the two settings below are globals that tests
        // change, and each of them steers which layout file is used or whether it is written.
        miDvControlUsuario()->setText(QString::fromUtf8("Usuário"));
        IbUserName = "SYSDBA";
        bNaoGravarArquivo = false;
        iPausaGradeLayout = 1000;
        teste::SessaoBusca::TearDown();
    }
    void Usuario(const QString& nome) { IbUserName = nome; }
    // Reopening the company record sets the layout folder again: the test's folder comes back after it.
    void Politica(const QString& letra)
    {
        const QString pasta = sCaminhoDbgd;
        Parametro("UGALTERACOLUNA", letra);
        sCaminhoDbgd = pasta;
    }
    // The field names in column order. Tests compare this list to tell whether a layout was
    // loaded.
    QStringList Campos() const
    {
        QStringList r;
        for (int i = 0; i < grade->ColumnCount(); ++i)
            r << grade->Columns(i).FieldName;
        return r;
    }
    // A layout file holding only the NOME column.
    void GravaSoNome(const QString& arquivo)
    {
        // The text comes from the same function that saving uses, so the file is a valid layout.
        // One column instead of two makes a successful load visible in Campos().
        ui::DBGrid outra(q.get());
        outra.AddColumn("NOME", "Nome", 120);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TextoLayoutGrade(outra).toUtf8());
    }
    std::unique_ptr<db::Query> q;
    std::unique_ptr<ui::DBGrid> grade;
};

// One row of the policy table: the policy letter, the current user and the menu caption go in; the
// file name and whether a save writes it come out.
struct CasoPolitica {
    const char* nome;
    const char* politica;
    const char* usuario;
    const char* legenda;         // of miDvControlUsuario
    const char* arquivo;         // the file loaded and (when salva) written
    bool salva;
};

class PoliticaLayout : public GradeLayout, public ::testing::WithParamInterface<CasoPolitica> {};

// Loading and saving are checked separately. A file planted under the expected name must be the
// one that gets loaded; it is then deleted, so whatever exists after the save was written by the
// save.
TEST_P(PoliticaLayout, CarregaESalvaOArquivoDaPolitica)
{
    const CasoPolitica& c = GetParam();
    Politica(c.politica);
    Usuario(c.usuario);
    miDvControlUsuario()->setText(QString::fromUtf8(c.legenda));
    const QString arquivo = sCaminhoDbgd + c.arquivo;
    GravaSoNome(arquivo);
    EXPECT_EQ(ArquivoLayoutGrade("dbgdPesquisa"), arquivo);
    EXPECT_TRUE(SalvarConfiguracaoDBGrid(*grade, true));
    EXPECT_EQ(Campos(), QStringList{"NOME"});
    // Without this removal the planted file would make every case look like a successful save.
    QFile::remove(arquivo);
    SalvarConfiguracaoDBGrid(*grade, false);
    EXPECT_EQ(QFileInfo::exists(arquivo), c.salva);
    // Counting the files in the folder also catches a save that went to some other name.
    EXPECT_EQ(QDir(sCaminhoDbgd).entryList(QDir::Files).size(), c.salva ? 1 : 0)
        << QDir(sCaminhoDbgd).entryList(QDir::Files).join(",").toStdString();
}

// In these cases N, P and R let only SYSDBA write, while S, O and the unknown letter X let
// OPERADOR2 write too. P and R add a user to the file name. Under P, SYSDBA can aim at another
// user through the menu caption: "Usuário = &OPERADOR1" gives dbgdPesquisaOPERADOR1.ini, and
// "../OUTRO/X" loses its dots and slashes and gives dbgdPesquisaOUTROX.ini. For OPERADOR2 the
// caption has no effect.
INSTANTIATE_TEST_SUITE_P(
    Casos, PoliticaLayout,
    ::testing::Values(CasoPolitica{"N_comum", "N", "OPERADOR2", "Usuário", "dbgdPesquisa.ini", false},
                      CasoPolitica{"N_mestre", "N", "SYSDBA", "Usuário", "dbgdPesquisa.ini", true},
                      CasoPolitica{"P_comum", "P", "OPERADOR2", "Usuário", "dbgdPesquisaOPERADOR2.ini", false},
                      CasoPolitica{"P_mestre_sem_alvo", "P", "SYSDBA", "Usuário", "dbgdPesquisaSYSDBA.ini", true},
                      CasoPolitica{"P_mestre_alvo", "P", "SYSDBA", "Usuário = OPERADOR1", "dbgdPesquisaOPERADOR1.ini", true},
                      CasoPolitica{"P_mestre_alvo_acelerador", "P", "SYSDBA", "Usuário = &OPERADOR1",
                                   "dbgdPesquisaOPERADOR1.ini", true},
                      CasoPolitica{"P_mestre_alvo_com_caminho", "P", "SYSDBA", "Usuário = ../OUTRO/X",
                                   "dbgdPesquisaOUTROX.ini", true},
                      CasoPolitica{"R_comum", "R", "OPERADOR2", "Usuário = OPERADOR1", "dbgdPesquisaOPERADOR2.ini", false},
                      CasoPolitica{"S_alvo_sem_efeito", "S", "SYSDBA", "Usuário = OPERADOR1", "dbgdPesquisa.ini", true},
                      CasoPolitica{"S_comum", "S", "OPERADOR2", "Usuário", "dbgdPesquisa.ini", true},
                      CasoPolitica{"O_comum", "O", "OPERADOR2", "Usuário", "dbgdPesquisa.ini", true},
                      CasoPolitica{"outra_letra", "X", "OPERADOR2", "Usuário", "dbgdPesquisa.ini", true}),
    [](const auto& i) { return std::string(i.param.nome); });

// The flag blocks writing but not reading, for the plain call and for the one with a given name.
TEST_F(GradeLayout, NaoGravarCarregaMasNuncaEscreve)
{
    bNaoGravarArquivo = true;
    const QString arquivo = sCaminhoDbgd + "dbgdPesquisa.ini";
    GravaSoNome(arquivo);
    EXPECT_TRUE(SalvarConfiguracaoDBGrid(*grade, true));
    // The planted file is removed first, so an empty folder at the end proves that neither save
    // wrote.
    QFile::remove(arquivo);
    SalvarConfiguracaoDBGrid(*grade, false);
    SalvarConfiguracaoDBGridComNome(*grade, false, "outro");
    EXPECT_TRUE(QDir(sCaminhoDbgd).entryList(QDir::Files).isEmpty());
}

// The layout file depends on the grid's object name and not on the grid itself, so a second grid
// called dbgdPesquisa gets the columns saved by the first. A name passed in replaces the object
// name and keeps the two apart.
TEST_F(GradeLayout, DuasGradesDeMesmoNomeDividemOArquivoEONomeDadoSeparaOs)
{
    SalvarConfiguracaoDBGrid(*grade, false);
    ui::DBGrid outra(q.get());
    outra.setObjectName("dbgdPesquisa");
    EXPECT_TRUE(SalvarConfiguracaoDBGrid(outra, true));
    EXPECT_EQ(outra.ColumnCount(), 2);
    EXPECT_EQ(outra.Columns(0).Title, QString::fromUtf8("Código"));

    ui::DBGrid nomeada(q.get());
    nomeada.setObjectName("dbgdPesquisa");
    EXPECT_FALSE(SalvarConfiguracaoDBGrid_SM_ComNome(nomeada, true, "fmPesquisa_ProdGrade")) << "no file yet";
    // False is returned both by a load that finds no file and by this save, so the result cannot
    // tell whether saving worked; the existence check below does that.
    EXPECT_FALSE(SalvarConfiguracaoDBGrid_SM_ComNome(*grade, false, "fmPesquisa_ProdGrade")) << "a save";
    EXPECT_TRUE(QFileInfo::exists(sCaminhoDbgd + "fmPesquisa_ProdGrade.ini"));
    EXPECT_TRUE(SalvarConfiguracaoDBGrid_SM_ComNome(nomeada, true, "fmPesquisa_ProdGrade"));
}

// The stored name differs from the grid's name only in case. On a case-sensitive file system a
// plain open would miss it, so the lookup has to compare without case.
TEST_F(GradeLayout, ArquivoEncontradoSemConsiderarMaiusculas)
{
    GravaSoNome(sCaminhoDbgd + "DBGDPESQUISA.INI");
    EXPECT_TRUE(SalvarConfiguracaoDBGrid(*grade, true));
    EXPECT_EQ(Campos(), QStringList{"NOME"});
}

TEST_F(GradeLayout, TodaPropriedadeDaColunaVoltaDoArquivo)
{
    // A reference into the grid's own columns, so the changes below apply to the grid itself. It
    // is used again further down to compare the fonts, and no column may be added to this grid in
    // between.
    ui::GridColumn& c = grade->Columns(1);
    c.Visible = false;
    c.ReadOnly = true;
    c.Alignment = Qt::AlignRight;
    c.Color = QColor(255, 240, 200);
    c.FontColor = Qt::red;
    c.ParentFont = false;
    c.Font = QFont("Sans", 11, QFont::Bold);
    c.PickList = QStringList{"Ativo", "Inativo"};
    c.PickListFirstChar = false;
    c.EllipsisButton = true;
    c.TitleAlignment = Qt::AlignHCenter;
    c.TitleColor = QColor(0, 0, 128);
    c.TitleFontColor = Qt::white;
    c.TitleParentFont = false;
    c.TitleFont = QFont("Serif", 9);
    grade->ApplyColumns();
    const QString texto = TextoLayoutGrade(*grade);
    ui::DBGrid outra(q.get());
    // The target begins with three columns, one of them a repeated CODIGO. Ending with two shows
    // that loading does not merge into what was there.
    outra.AddColumn("CODIGO");
    outra.AddColumn("NOME");
    outra.AddColumn("CODIGO", "repetida");
    AplicaTextoLayoutGrade(outra, texto);
    ASSERT_EQ(outra.ColumnCount(), 2) << "loading replaces the whole collection";
    const ui::GridColumn& l = outra.Columns(1);
    EXPECT_EQ(l.FieldName, "NOME");
    EXPECT_EQ(l.Title, "Nome");
    EXPECT_FALSE(l.Visible);
    EXPECT_TRUE(l.ReadOnly);
    EXPECT_EQ(l.Alignment, Qt::AlignRight);
    EXPECT_EQ(l.Color, QColor(255, 240, 200));
    EXPECT_EQ(l.FontColor, QColor(Qt::red));
    EXPECT_FALSE(l.ParentFont);
    EXPECT_EQ(l.Font.family(), c.Font.family());
    EXPECT_TRUE(l.Font.bold());
    EXPECT_EQ(l.PickList, (QStringList{"Ativo", "Inativo"}));
    EXPECT_FALSE(l.PickListFirstChar);
    EXPECT_TRUE(l.EllipsisButton);
    EXPECT_EQ(l.TitleAlignment, Qt::AlignHCenter);
    EXPECT_EQ(l.TitleColor, QColor(0, 0, 128));
    EXPECT_EQ(l.TitleFontColor, QColor(Qt::white));
    EXPECT_FALSE(l.TitleParentFont);
    // The first column was left alone, so its old width and ParentFont show that the settings of
    // the second did not spill over.
    EXPECT_EQ(outra.Columns(0).Width, 50);
    EXPECT_TRUE(outra.Columns(0).ParentFont);
    // Writing the loaded grid again must give the same text. This also covers what is not compared
    // one by one above, such as the font sizes and the title font.
    EXPECT_EQ(TextoLayoutGrade(outra), texto);
}

// Two kinds of damage: content that is not a layout text, and JSON that holds nothing but a format
// number. Both must leave the present columns untouched and produce a single message, however many
// attempts were made.
TEST_F(GradeLayout, ArquivoDanificadoTentaCincoVezesAvisaUmaVezEMantemAsColunas)
{
    for (const char* conteudo : {"\x54\x50\x46\x30\x0e\x54\x44\x42\x47\x72\x69\x64", "{\"formato\": 1}"}) {
        // Created anew in each pass, so the message count starts from zero for each content.
        ui::ScriptedInteraction tela;
        QFile f(sCaminhoDbgd + "dbgdPesquisa.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();
        // Logging is on for the failing load only. The load at the end of the pass would otherwise
        // add its own attempts to the count.
        bGravaLog = true;
        EXPECT_FALSE(SalvarConfiguracaoDBGrid(*grade, true));
        bGravaLog = false;
        EXPECT_EQ(Campos(), (QStringList{"CODIGO", "NOME"}));
        ASSERT_EQ(tela.MessageTexts().size(), 1);
        EXPECT_TRUE(tela.LastMessage().startsWith(QString::fromUtf8("Falha ao Carregar Configurações.\r")));
        // The trace is not emptied between passes: five attempts after the first content, 5 + 5 =
        // 10 after the second, which is the one that starts with a brace.
        EXPECT_EQ(LerTrace().count("Tentativas:"), conteudo[0] == '{' ? 10 : 5);
        SalvarConfiguracaoDBGrid(*grade, false);   // the next save replaces it
        EXPECT_TRUE(SalvarConfiguracaoDBGrid(*grade, true));
    }
}

// A window opened and closed again with the same columns writes nothing over the file that already holds its
// text; changed columns, or a file changed by someone else, are written again.
TEST_F(GradeLayout, SalvarSemMudancaNaoReescreveOArquivo)
{
    const QString arquivo = sCaminhoDbgd + "dbgdPesquisa.ini";
    // The inode number serves as the sign of a rewrite: a save that writes puts a new file in
    // place, so the number changes, and a skipped save leaves it alone. A missing file gives 0.
    auto inode = [&arquivo] {
        struct stat st {};
        return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    SalvarConfiguracaoDBGrid(*grade, false);
    const ino_t primeiro = inode();
    // Without this check, two missing files would compare equal below and look like a skipped
    // save.
    ASSERT_NE(primeiro, ino_t(0));
    const QString texto = TextoLayoutGrade(*grade);
    SalvarConfiguracaoDBGrid(*grade, false);
    EXPECT_EQ(inode(), primeiro);

    grade->Columns(1).Width = 150;
    grade->ApplyColumns();
    SalvarConfiguracaoDBGrid(*grade, false);
    EXPECT_NE(inode(), primeiro);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), TextoLayoutGrade(*grade));
    f.close();
    EXPECT_NE(TextoLayoutGrade(*grade), texto);

    // The grid has not changed since its last save; only the file has. The save must therefore
    // compare with what is on disk, because a remembered copy of its own last text would make it
    // skip.
    GravaSoNome(arquivo);   // someone else's text
    SalvarConfiguracaoDBGrid(*grade, false);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), TextoLayoutGrade(*grade));
    f.close();
    EXPECT_TRUE(SalvarConfiguracaoDBGrid(*grade, true));
    EXPECT_EQ(Campos(), (QStringList{"CODIGO", "NOME"}));
    // The width set before the saves comes back, not the 120 from the other text.
    EXPECT_EQ(grade->Columns(1).Width, 150);
}

// One save and one load under the same given name. The trace names the grid by its object name,
// dbgdPesquisa, and not by the name that was passed.
TEST_F(GradeLayout, TracoDasVariantes)
{
    bGravaLog = true;
    SalvarConfiguracaoDBGridComNome(*grade, false, "fmTeste");
    SalvarConfiguracaoDBGridComNome(*grade, true, "fmTeste");
    bGravaLog = false;
    const QString trace = LerTrace();
    for (const char* linha : {"[SalvarConfiguracaoDBGridComNome]", "Carregar:False", "Carregar:True", "***INICIO",
                              "Vai Salvar :dbgdPesquisa(", "Vai Carregar :dbgdPesquisa(", "Tentativas:1", "Sucesso.",
                              "***FIM"})
        EXPECT_TRUE(trace.contains(QString::fromUtf8(linha))) << linha;
    // The line with the parameters comes before the start mark of the work it belongs to.
    EXPECT_LT(trace.indexOf("Carregar:False"), trace.indexOf("***INICIO"));
}

// The typed name is put in capitals before it goes into the caption. That caption is also where
// the P policy reads its target user from.
TEST_F(GradeLayout, AlvoDoMenuDePersonalizacao)
{
    ui::ScriptedInteraction tela;
    tela.AnswerText("operador1");
    miDvControlUsuarioClick();
    // The " = " form matters: it is the one the policy cases use to point SYSDBA at another user's
    // file.
    EXPECT_EQ(miDvControlUsuario()->text(), QString::fromUtf8("Usuário = OPERADOR1"));
    EXPECT_EQ(tela.History().value(0).text, QString::fromUtf8("Informe o nome do usuário de destino da configuração"));
    EXPECT_FALSE(miDvControlUsuario()->isVisible());
}

// ---- title click

struct CasoClique {
    const char* nome;
    const char* politica;
    const char* usuario;
    // This text drives the checks of the test, so a new outcome needs a branch there too.
    const char* espera;     // "ordena", "pergunta" or "nada"
};

class CliqueTitulo : public GradeLayout, public ::testing::WithParamInterface<CasoClique> {};

TEST_P(CliqueTitulo, PoliticaDecideOQueOCliqueFaz)
{
    const CasoClique& c = GetParam();
    Politica(c.politica);
    Usuario(c.usuario);
    q->SetSQLText("select CODIGO, NOME from EA order by CODIGO desc");
    q->Open();
    ui::ScriptedInteraction tela;
    // An answer is prepared only where a question is expected. An answer left over shows up in
    // Pending().
    if (QString(c.espera) == "pergunta")
        tela.AnswerQuestion("Cancelar");
    dbgdGeralTitleClick(*grade, 1);
    EXPECT_EQ(tela.Pending(), 0);
    EXPECT_TRUE(tela.Failures().isEmpty());
    // The sort may name the column with or without its table, so either form counts.
    const bool ordenou = q->SQLText().contains("Order by EA.NOME", Qt::CaseInsensitive) ||
                         q->SQLText().contains("Order by NOME", Qt::CaseInsensitive);
    EXPECT_EQ(ordenou, QString(c.espera) == "ordena") << q->SQLText().toStdString();
    if (ordenou) {
        EXPECT_TRUE(q->Active());
        EXPECT_EQ(q->FieldByName("CODIGO").AsString(), "02") << "FILIAL CENTRO first";
    }
    // A refused click is silent: no question and no message.
    if (QString(c.espera) == "nada") {
        EXPECT_TRUE(tela.History().isEmpty());
    }
}

// Only OPERADOR2 under O sorts. SYSDBA gets the question under both O and N, and so does OPERADOR2
// under P and S. Under R and N the click of OPERADOR2 has no effect.
INSTANTIATE_TEST_SUITE_P(Casos, CliqueTitulo,
                         ::testing::Values(CasoClique{"O_comum", "O", "OPERADOR2", "ordena"},
                                           CasoClique{"O_mestre", "O", "SYSDBA", "pergunta"},
                                           CasoClique{"P_comum", "P", "OPERADOR2", "pergunta"},
                                           CasoClique{"S_comum", "S", "OPERADOR2", "pergunta"},
                                           CasoClique{"R_comum", "R", "OPERADOR2", "nada"},
                                           CasoClique{"N_comum", "N", "OPERADOR2", "nada"},
                                           CasoClique{"N_mestre", "N", "SYSDBA", "pergunta"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// CALCULADO is an expression and not a column of EA, so sorting by it fails. The recovery drops
// the order clause altogether, including the "desc" the query started with, and leaves the query
// open.
TEST_F(GradeLayout, OrdenarPorColunaCalculadaAvisaEVoltaAOrdemNatural)
{
    Politica("O");
    Usuario("OPERADOR2");
    q->SetSQLText("select CODIGO, NOME, CODIGO || NOME as CALCULADO from EA order by CODIGO desc");
    q->Open();
    grade->AddColumn("CALCULADO");
    ui::ScriptedInteraction tela;
    dbgdGeralTitleClick(*grade, 2);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Não é possível ordenar por esse campo."));
    EXPECT_TRUE(q->Active());
    EXPECT_FALSE(q->SQLText().contains("order", Qt::CaseInsensitive));
}

TEST_F(GradeLayout, GradeNuncaAbertaPedePesquisaSemPergunta)
{
    // The query has its text but is never opened. The click then stops at a message, and no
    // question about columns is asked.
    db::Query fechada(&dm->Database1, &dm->IBTransaction1);
    fechada.SetSQLText("select CODIGO from EA");
    ui::DBGrid g(&fechada);
    g.AddColumn("CODIGO");
    ui::ScriptedInteraction tela;
    dbgdGeralTitleClick(g, 0);
    EXPECT_EQ(tela.MessageTexts(), QStringList{QString::fromUtf8("Para configurar as colunas é necessário realizar a pesquisa!")});
}

TEST_F(GradeLayout, NovaEPropriedadesChamamODialogoDaColuna)
{
    siblings::Recorder gravador;
    gravador.AnswerWith("Mor3Out70", "SelecionarPropriedadesColuna", false);   // the dialog itself is not shown here
    ui::ScriptedInteraction tela;
    // The answers are used in the order given: "Nova" for the click on title 1, "Propriedades" for
    // the click on title 0.
    tela.AnswerQuestion("Nova").AnswerQuestion("Propriedades");
    dbgdGeralTitleClick(*grade, 1);
    dbgdGeralTitleClickArquivo(*grade, 0, "dbgdPesqDinamica_EA");
    const auto chamadas = gravador.CallsOf("Mor3Out70", "SelecionarPropriedadesColuna");
    ASSERT_EQ(chamadas.size(), 2);
    // The first argument tells the two answers apart, true for "Nova" and false for
    // "Propriedades". The second is the index of the clicked column and the third is the grid.
    EXPECT_EQ(chamadas[0].args.value(0).toBool(), true);
    EXPECT_EQ(chamadas[0].args.value(1).toInt(), 1);
    EXPECT_EQ(chamadas[0].args.value(2).value<QObject*>(), grade.get());
    EXPECT_EQ(chamadas[1].args.value(0).toBool(), false);
    EXPECT_EQ(chamadas[1].args.value(1).toInt(), 0);
}

// "Padrão" deletes the stored layout and closes the window, but closing also saves the layout. The
// deletion has to come last, or the save made on closing would bring the file back.
TEST_F(GradeLayout, PadraoNumaJanelaNaoModalSalvaEDepoisApaga)
{
    // The file is looked for in the system folder at the end, so the save made on closing must go
    // to that folder as well.
    sCaminhoDbgd = sCaminhoSistema;
    ui::Form janela("fmTeste");
    grade->setParent(&janela);
    int salvos = 0;
    // The hook is static and captures the local counter by reference, so it has to be cleared
    // before this test returns.
    ui::Form::SaveLayoutHook = [&](ui::Form&) {
        SalvarConfiguracaoDBGrid(*grade, false);
        ++salvos;
    };
    janela.Show();
    janela.activateWindow();
    ui::ScriptedInteraction tela;
    tela.AnswerQuestion(QString::fromUtf8("Padrão"));
    dbgdGeralTitleClick(*grade, 0);
    ui::Form::SaveLayoutHook = nullptr;
    EXPECT_EQ(salvos, 1) << "the close handler ran first";
    EXPECT_FALSE(janela.isVisible());
    EXPECT_FALSE(QFileInfo::exists(sCaminhoSistema + "dbgdPesquisa.ini"));
    // The grid belongs to the unique_ptr. Left as a child of the form, it would be deleted with
    // the form and then a second time in TearDown.
    grade->setParent(nullptr);
}

TEST_F(GradeLayout, PadraoDoClicqueNomeadoInterrompeOChamador)
{
    // An empty file is enough: the test only asks whether it is gone afterwards.
    QFile f(sCaminhoSistema + "dbgdPesqDinamica_EA.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ui::ScriptedInteraction tela;
    tela.AnswerQuestion(QString::fromUtf8("Padrão"));
    // The variant with a file name leaves by an exception, so code after the call in the caller
    // does not run. The file must already be deleted by then.
    EXPECT_THROW(dbgdGeralTitleClickArquivo(*grade, 0, "dbgdPesqDinamica_EA"), db::EAbort);
    EXPECT_FALSE(QFileInfo::exists(sCaminhoSistema + "dbgdPesqDinamica_EA.ini"));
}

} // namespace
