// The maintenance window on an embedded copy of the template: backup, restore with its safety copy,
// validation, statistics and the connected users, through the server services.
#include "principal_fixture.h"
#include "principal/uBackup.h"
#include "principal/uCaminhoDB.h"
#include "principal/uBancoDados.h"
#include "platform/os/Settings.h"
#include "platform/os/Process.h"
#include <QLineEdit>
#include <QProgressBar>
#include "core/uJanelasModulo.h"
#include "admin/uUserConect.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <vector>
#include <functional>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Drives the maintenance window against a private database file, from backup and restore to
// validation, statistics, connected users and server shutdown. The global IbServerName and
// IbDatabaseName tell the session code which file to use, so SetUp fills them before the window
// exists and TearDown empties them. Several operations need the file to themselves, which is why
// the SQL helpers leave no connection behind them. Tests queue the answers on tela before a click
// and then compare its last message with what the database holds.
class BancoDadosTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        // Both names are the bare path with no host in front, the form the embedded engine opens.
        IbServerName = IbDatabaseName = copia->Path();
        // only the data module holds the file (restore and full validation want it to themselves)
        copia->Db().Close();
        janela = std::make_unique<TfmBancoDados>();
    }
    // the window's backup and restore need the file free of the fixture's connection
    void Executa(const QString& sql)
    {
        test::ExecOn(copia->Path(), sql);
        test::FechaConexoes(copia->Path());
    }
    QVariant Valor(const QString& sql)
    {
        // The value is kept in v so that the connections can be closed before it is returned.
        QVariant v = test::ScalarOn(copia->Path(), sql);
        test::FechaConexoes(copia->Path());
        return v;
    }
    void TearDown() override
    {
        // The window goes before the base class ends the session, and the process-wide names are
        // emptied so that a later test does not inherit this copy's path.
        janela.reset();
        IbServerName.clear();
        IbDatabaseName.clear();
        PrincipalTeste::TearDown();
    }
    QString Arquivo(const QString& nome) const { return pasta.path() + "/" + nome; }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(BancoDadosTeste, AbreSoParaMestreComAsSeisAbas)
{
    IbUserName = "JOAO";
    // The call returns true for JOAO too, so the refusal shows only in fmBancoDados staying null.
    // The fixture's own janela does not set that pointer.
    EXPECT_TRUE(Executar("miPrincOutroMenutencao"));
    EXPECT_EQ(fmBancoDados, nullptr);
    IbUserName = "SYSDBA";
    QStringList abas;
    // The window keeps Executar from returning until it is closed, so the checks are queued first
    // and run from its event loop. The final Close lets the call return; without it the test would
    // hang.
    QTimer::singleShot(0, [&abas] {
        ASSERT_NE(fmBancoDados, nullptr);
        for (int i = 0; i < fmBancoDados->pcDados->count(); ++i)
            abas << fmBancoDados->pcDados->tabText(i);
        EXPECT_EQ(fmBancoDados->Caption(), QString::fromUtf8("Manutenção do Banco de Dados"));
        fmBancoDados->Close();
    });
    EXPECT_TRUE(Executar("miPrincOutroMenutencao"));
    // The doubled ampersand is how Qt escapes one in a tab title; a single one would mark a
    // shortcut key.
    EXPECT_EQ(abas, QString::fromUtf8("Backup && Recuperação|Estatísticas/Log|Propriedades e Registro|Otimizador|"
                                      "Transferências|Criação/Manutenção de Log")
                        .split('|'));
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
}

TEST_F(BancoDadosTeste, BackupGravaGbkDuasVezesAuditaDepoisDeReconectarERecuperacaoVolta)
{
    // With the table emptied, code 1 is free for the insert and is the only row that the later
    // update, which has no where clause, can touch.
    Executa("delete from AUGC11CT");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values (1, 'ANTES')");
    // cancelled question or dialog: nothing
    tela->AnswerQuestion("Não");
    janela->BackupBtnClick();
    tela->AnswerQuestion("Sim").Cancel(ui::PromptKind::SaveFile);
    janela->BackupBtnClick();
    // The pattern also matches a doubled suffix, so neither copia.gbk nor copia.gbk.gbk may exist
    // yet.
    EXPECT_TRUE(QDir(pasta.path()).entryList({"*.gbk*"}).isEmpty());

    tela->AnswerQuestion("Sim").AnswerSaveFile(Arquivo("copia.gbk"));
    janela->BackupBtnClick();
    // The suffix is added even when the chosen name already ends with it: copia.gbk becomes
    // copia.gbk.gbk. The next test chooses "base" and gets base.gbk.
    EXPECT_TRUE(QFileInfo::exists(Arquivo("copia.gbk.gbk")));
    EXPECT_FALSE(janela->BuMemo->toPlainText().isEmpty());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! Sua conexão será reiniciada."));
    ASSERT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(Valor(QString::fromUtf8("select count(*) from ARQLOG where ACAO = 'Efetuou Cópia do banco de dados (Backup)' "
                                      "and TABELA = 'DADOSADM' and OBSERVACAO = '") +
                    QString::fromUtf8("cópia do banco realizada: ") + Arquivo("copia.gbk.gbk") + "'")
                  .toInt(),
              1);

    // the restore brings back the rows of the backup's moment and leaves the safety copy
    Executa("update AUGC11CT set TPDESCRICAO = 'DEPOIS'");
    tela->Cancel(ui::PromptKind::OpenFile);
    janela->RestoreBtnClick();
    EXPECT_TRUE(tela->History().last().kind == ui::PromptKind::OpenFile) << "a cancelled dialog asks nothing more";
    // The restore asks for the file first and for confirmation after it, with "OK" as the button;
    // the backup asks its "Sim" question first and for the file after it.
    tela->AnswerOpenFile(Arquivo("copia.gbk.gbk")).AnswerQuestion("OK");
    janela->RestoreBtnClick();
    ASSERT_TRUE(dm->Database1.Connected());
    // DEPOIS was written after the backup, so reading ANTES shows that the file's content was
    // really replaced.
    EXPECT_EQ(Valor("select TPDESCRICAO from AUGC11CT where TPCODIGO = 1").toString(), "ANTES");
    // The name is the day plus a suffix, for example 161226.Copy for 16 December 2026. It is
    // joined to the folder without a separator, so sCaminhoSistema has to end with one.
    const QString copiaSeguranca = sCaminhoSistema + QDate::currentDate().toString("ddMMyy") + ".Copy";
    EXPECT_TRUE(QFileInfo::exists(copiaSeguranca)) << copiaSeguranca.toStdString();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! Sua conexão será reiniciada."));
    // The row is looked up in the restored database. Had it been written before the restore, it
    // would have gone with the replaced content.
    EXPECT_EQ(Valor(QString::fromUtf8("select count(*) from ARQLOG where ACAO = 'Efetuou Recuperação do banco de dados (Restore)'"))
                  .toInt(),
              1);
}

TEST_F(BancoDadosTeste, CopiaDeSegurancaQueFalhaRecusaARecuperacao)
{
    tela->AnswerQuestion("Sim").AnswerSaveFile(Arquivo("base"));
    janela->BackupBtnClick();
    ASSERT_TRUE(QFileInfo::exists(Arquivo("base.gbk")));
    // Row 77 is newer than the backup, so it survives only if the restore did not take place.
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO) values (77, 'FICA')");
    // the program folder cannot take the copy: the restore is refused and nothing changes
    const QString programa = sCaminhoSistema;
    // The folder does not exist, so the safety copy cannot be written there. The closing slash is
    // kept because file names are appended directly.
    sCaminhoSistema = pasta.path() + "/nao/existe/";
    tela->AnswerOpenFile(Arquivo("base.gbk")).AnswerQuestion("OK");
    janela->RestoreBtnClick();
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Não foi possível gerar a cópia de segurança do banco atual. Recuperação cancelada."));
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_EQ(Valor("select TPDESCRICAO from AUGC11CT where TPCODIGO = 77").toString(), "FICA");
    // The program folder is global. No ASSERT stands between the change and this line, so it is
    // put back even when an expectation above fails.
    sCaminhoSistema = programa;
}

TEST_F(BancoDadosTeste, ValidacaoCompletaEBancoComPaginaDanificada)
{
    // An intact file comes first, which shows that the error reported further down comes from the
    // damage and that the window reconnects after validating.
    janela->ValidateBtnClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Validação completa."));
    EXPECT_TRUE(dm->Database1.Connected());

    // a copy whose data pages past the first ones are overwritten with a page type that does not exist
    dm->Database1.Close();
    {
        // The inner block closes f, and so flushes its writes, before the validation opens the
        // file.
        QFile f(copia->Path());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The offsets are multiples of this size, so it has to equal the page size of the copy for
        // each write to land on the start of a page.
        const qint64 pagina = 8192;
        const qint64 paginas = f.size() / pagina;
        // Starts at the middle and takes every seventh page: with 700 pages that is 350, 357 and
        // so on to 693, 50 in all. The first half stays whole, so the database can still be opened
        // and the validation gets as far as the bad pages.
        for (qint64 i = paginas / 2; i < paginas; i += 7) {
            f.seek(i * pagina);
            // A Firebird page begins with its type byte, so overwriting the first 64 bytes is
            // enough to make the page invalid.
            f.write(QByteArray(64, char(0x5A)));
        }
    }
    // The names are given again after the explicit Close, so the validation has its address
    // whatever the end of the connection did to the session's globals.
    IbServerName = IbDatabaseName = copia->Path();
    janela->ValidateBtnClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Banco de Dados possui erros."));
}

TEST_F(BancoDadosTeste, EstatisticasListaAsPaginasEEndereçoDosServicos)
{
    // The seeded text shows that the memo is replaced and not appended to.
    janela->StatsMemo->setPlainText("antes");
    janela->StatsBtnClick();
    const QString texto = janela->StatsMemo->toPlainText();
    EXPECT_FALSE(texto.startsWith("antes"));
    EXPECT_TRUE(texto.contains("AUGC11CT")) << texto.left(300).toStdString();
    EXPECT_TRUE(texto.contains("Data pages")) << texto.left(300).toStdString();

    // the services' address from the connection string
    db::Services s;
    IbServerName = copia->Path();
    dm->SetaPropriedades(s);
    // A path with no colon names no server, so ServerName stays empty.
    EXPECT_EQ(s.ServerName, "");
    IbServerName = "c:/x";
    dm->SetaPropriedades(s);
    // A single letter before the colon is a drive, not a host: c:/x gives LocalHost, and the path
    // is kept whole. With srv:/dados/base.fdb the part before the colon is the host and is cut
    // off.
    EXPECT_EQ(s.ServerName, "LocalHost");
    EXPECT_EQ(TfmBancoDados::BancoDoServico(), "c:/x");
    IbServerName = "srv:/dados/base.fdb";
    EXPECT_EQ(TfmBancoDados::BancoDoServico(), "/dados/base.fdb");
}

TEST_F(BancoDadosTeste, UsuariosConectadosContaListaESoLinhasInteiras)
{
    // the logged-in SYSDBA: the data module's attachment and the routine's own
    QString lista;
    EXPECT_EQ(RetornarNumeroUsuariosConectados(lista), 1);
    EXPECT_EQ(lista, "\r\nSYSDBA");
    // Each attachment stays open until the test body ends, which is before TearDown runs.
    std::vector<std::unique_ptr<db::Database>> anexos;
    auto anexa = [&](const char* usuario) {
        anexos.push_back(std::make_unique<db::Database>());
        anexos.back()->DatabaseName = copia->Path();
        // A user name alone is enough, since the embedded engine checks no password.
        anexos.back()->Params = {QString("user_name=") + usuario};
        anexos.back()->Open();
    };
    // a name inside a longer listed one is still listed
    anexa("ANA");
    QString outra = "\r\nMARIANA";
    EXPECT_EQ(RetornarNumeroUsuariosConectados(outra), 2);
    // Names are added to the list passed in, each after a line break, and compared with whole
    // lines. ANA is therefore added although MARIANA contains it, and MARIANA stays although
    // nobody of that name is attached.
    EXPECT_EQ(outra, "\r\nMARIANA\r\nSYSDBA\r\nANA");
    anexa("ANA");
    EXPECT_FALSE(UsuarioConectado(QString("ANA"))) << "two attachments";
    anexa("ANA");
    // Three attachments are needed before the user counts as connected; the name is matched
    // without regard to case or to the blank at its end.
    EXPECT_TRUE(UsuarioConectado(QString("ana "))) << "three attachments";
    // technical names change no count, and are listed
    anexa("SYSTEMUSER");
    anexa("REPLICADOR");
    anexa("MORAGENT");
    QString l2;
    // The number counts attachments, one for SYSDBA and three for ANA, while the list below names
    // each user once: those two and the three technical names make 5.
    EXPECT_EQ(RetornarNumeroUsuariosConectados(l2), 4);
    EXPECT_EQ(l2.split("\r\n", Qt::SkipEmptyParts).size(), 5);
    EXPECT_FALSE(UsuarioConectado(QString("REPLICADOR")));
    // a database that cannot be reached: 0, the list as it was
    IbDatabaseName = pasta.path() + "/nenhum.fdb";
    QString intacta = "X";
    // Only IbDatabaseName was changed, so that is the name the routine attaches by. Its failure is
    // swallowed and gives 0.
    EXPECT_EQ(RetornarNumeroUsuariosConectados(intacta), 0);
    EXPECT_EQ(intacta, "X");
    EXPECT_FALSE(UsuarioConectado(QString("SYSDBA")));
}

// The path window rewrites the station file with its 11 lines, and refuses a share path without server.
TEST_F(BancoDadosTeste, CaminhoDoBancoGravaOnzeLinhasERecusaCompartilhamento)
{
    // The window finds its values by line position, 0, 4 and 10; the rest is filler, there to show
    // later that the file is rewritten and not patched.
    QStringList dezessete;
    for (int i = 0; i < 17; ++i)
        dezessete << QString("linha %1").arg(i);
    dezessete[0] = "srv:/dados/base.fdb";
    dezessete[4] = "srv:/dados/dpv.fdb";
    dezessete[10] = "srv:/dados/cep.fdb";
    const QString arquivo = ArquivoPrograma("ArqCam.ini");
    ASSERT_TRUE(GravarLinhasArquivo(arquivo, dezessete));
    {
        // The fields are filled on construction, so the file has to be written before this line.
        TfmCaminhoDB f;
        EXPECT_EQ(f.Caption(), "Banco de Dados");
        EXPECT_EQ(f.edCaminho->text(), "srv:/dados/base.fdb");
        EXPECT_EQ(f.edCPrev->text(), "srv:/dados/dpv.fdb");
        EXPECT_EQ(f.edCEP->text(), "srv:/dados/cep.fdb");
        f.edCaminho->setText("\\\\srv\\dados.fdb");
        f.bbOKClick();
        EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Caminho do banco de dados inválido!")));
        // The main path is made valid again because it is checked first; otherwise its message
        // would hide the one for the second path.
        f.edCaminho->setText("srv:/dados/base.fdb");
        f.edCPrev->setText("\\dpv.fdb");
        f.bbOKClick();
        EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Caminho do banco de dados do DravePreview inválido!")));
        EXPECT_EQ(LerLinhasArquivo(arquivo).size(), 17) << "a refusal writes nothing";
        EXPECT_TRUE(dm->Database1.Connected());

        // The refusal looks at the very first character, so a blank in front is enough to pass.
        // The text is stored untrimmed, as the file's fifth line shows.
        f.edCPrev->setText(" \\srv\\dpv.fdb");   // a leading blank passes
        f.bbOKClick();
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Para aplicar alterações efetuadas reinicialize o sistema"));
    }
    const QStringList linhas = LerLinhasArquivo(arquivo);
    // The three paths are back at positions 0, 4 and 10, where the window reads them, so adding or
    // dropping a line here would break the next opening.
    EXPECT_EQ(linhas, (QStringList{"srv:/dados/base.fdb", "[Ultimo_Usuario_Conectado]", "SYSDBA",
                                   "[Banco_Dados_DravePreview]", " \\srv\\dpv.fdb", "[Modo_Abertura_DravePreview]",
                                   "False", "", "", "[Banco_Dados_CEP]", "srv:/dados/cep.fdb"}));
}

// On the loopback server: the properties in their order, the log, and the shutdown and return online.
TEST_F(BancoDadosTeste, ServidorPropriedadesLogEDesligamento)
{
    const QByteArray servidor = qgetenv("MOR3_FB_SERVER");
    if (servidor.isEmpty())
        GTEST_SKIP() << "MOR3_FB_SERVER not set";
    const QString senha = qEnvironmentVariable("MOR3_FB_PASSWORD");
    // The embedded attachment has to let go of the file before the server opens it.
    dm->Database1.Close();
    IbServerName = IbDatabaseName = QString::fromLatin1(servidor) + ":" + copia->Path();
    IbUserName = "SYSDBA";
    IbPassword = senha;
    dm->Database1.DatabaseName = IbServerName;
    dm->Database1.Params = {"user_name=SYSDBA", "password=" + senha, "lc_ctype=ISO8859_1"};
    dm->Database1.Open();

    janela->PropertiesBtnClick();
    const QStringList linhas = janela->PropMemo->toPlainText().split('\n');
    // Stops here if the report is too short, because the lines below are read by fixed index from
    // both ends.
    ASSERT_GE(linhas.size(), 12);
    EXPECT_TRUE(linhas[0].startsWith(QString::fromUtf8("Numero de conexões: "))) << linhas[0].toStdString();
    // Takes what follows the last blank, so "Numero de conexões: 2" gives 2. The data module's own
    // connection accounts for at least one.
    EXPECT_GE(linhas[0].section(' ', -1).toInt(), 1);
    EXPECT_TRUE(linhas[1].startsWith("Numero de databases: "));
    EXPECT_EQ(linhas[2], QString(50, '-'));
    EXPECT_EQ(linhas[3], "Arquivos");
    EXPECT_TRUE(linhas.contains(copia->Path())) << janela->PropMemo->toPlainText().toStdString();
    EXPECT_TRUE(janela->PropMemo->toPlainText().contains("Pasta de arquivos base: "));
    EXPECT_TRUE(linhas.last().startsWith(QString::fromUtf8("Versão do serviço: ")));
    EXPECT_TRUE(linhas[linhas.size() - 3].startsWith(QString::fromUtf8("Versão do servidor: ")));
    EXPECT_TRUE(dm->Database1.Connected());

    janela->LogBtnClick();   // the server's log, whatever it holds

    // Reads the shutdown mode through an attachment of its own and closes it again, so that none
    // is left open when the window changes the mode. It logs in as SYSDBA because maintenance mode
    // still admits that user.
    auto modo = [&] {
        db::Database b;
        b.DatabaseName = IbServerName;
        b.Params = {"user_name=SYSDBA", "password=" + senha};
        b.Open();
        db::Transaction tr(&b);
        db::Query q(&b, &tr);
        q.SetSQLText("select MON$SHUTDOWN_MODE from MON$DATABASE");
        q.Open();
        const int m = q.Fields(0).AsInteger();
        q.Close();
        tr.Commit();
        b.Close();
        return m;
    };
    dm->Database1.Close();
    // closing the connection logs the user out; the service still runs as the administrator
    IbUserName = "SYSDBA";
    IbPassword = senha;
    janela->ShutdownBtnClick();
    EXPECT_EQ(modo(), 1) << "multi-user maintenance: only SYSDBA and the owner attach";
    janela->StartBtnClick();
    EXPECT_EQ(modo(), 0);
    // A fresh login shows that the database really is back, beyond the mode it reports.
    dm->Database1.Open();
    EXPECT_TRUE(dm->Database1.Connected());
    dm->Database1.Close();
}

} // namespace
