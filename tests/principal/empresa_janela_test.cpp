// The company parameter editor: its layout table, the tabs built on demand, the search, the keys, the
// labels with actions, and the export and import of the parameters.
#include "support/BancoParametros.h"
#include "principal/uEmpresa.h"
#include "admin/uEmpresaParametros.h"
#include "admin/uServicosEmpresa.h"
#include "admin/uSite.h"
#include "support/NavegadorGravado.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/MessageHook.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include "platform/ui/Form.h"
#include <utility>
#include <QColor>
#include <QIODevice>
#include <QList>
#include <QWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>

namespace {

// The list is checked as a whole through its totals and in detail through its first three rows
// only. A row added, dropped or moved to another container changes a number here.
TEST(ListaParametros, TemAsLinhasDeCadaAbaNaOrdem)
{
    const QList<TParamList>& l = sParamList();
    // Fatal, since the rows 0 to 2 are indexed below. The fifteen counts in `esperadas` add up to
    // this same 946, so both change together when a row comes or goes.
    ASSERT_EQ(l.size(), 946);
    const int esperadas[] = {36, 36, 62, 90, 26, 87, 110, 117, 34, 106, 48, 24, 18, 112, 40};
    QStringList containers;
    QList<int> contagem;
    QSet<QString> nomes;
    for (const TParamList& r : l) {
        // A new group starts whenever the container differs from the previous row's, so the rows
        // of one container must stand together. A container that came back later would open a
        // sixteenth group and fail the size check below. The empty test goes first because last()
        // needs an element.
        if (containers.isEmpty() || containers.last() != r.Container) {
            containers << r.Container;
            contagem << 0;
        }
        ++contagem.last();
        nomes.insert(r.Name);
    }
    // The set drops repeated names, so a single duplicate would leave 945. The other tests find
    // controls by these names, which is why they must differ.
    EXPECT_EQ(nomes.size(), 946) << "names are unique";
    // Fatal, because the loop indexes both lists up to 14.
    ASSERT_EQ(contagem.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(contagem[i], esperadas[i]) << containers[i].toStdString();
    EXPECT_EQ(l[0].Name, "Label307");
    EXPECT_EQ(l[0].Field, "Fone");
    EXPECT_EQ(QList<int>({l[0].Left, l[0].Top, l[0].Width}), QList<int>({8, 4, 24}));
    EXPECT_EQ(l[0].Container, "tsCadastro");
    EXPECT_EQ(l[1].Name, "dbedFone");
    EXPECT_EQ(QList<int>({l[1].Left, l[1].Top, l[1].Width}), QList<int>({176, 4, 103}));
    EXPECT_EQ(l[1].Class, "TDBEdit");
    EXPECT_EQ(l[2].Name, "dbedUF");
    EXPECT_EQ(l[2].Class, "TDBComboBox");
    // The comparison is exact to the end: after TO comes an item of one space, then a closing
    // separator.
    EXPECT_EQ(l[2].Items, "AC;AL;AM;AP;BA;CE;DF;ES;GO;MA;MG;MS;MT;PA;PB;PE;PI;PR;RJ;RN;RO;RR;RS;SC;SE;SP;TO; ;");
    // A rule over the whole list rather than a sample: a row whose field counts as a password
    // carries "*" in Items.
    for (const TParamList& r : l)
        if (empresa::CampoSenha(r.Field)) {
            EXPECT_EQ(r.Items, "*") << r.Field.toStdString();
        }
}

TEST(ListaParametros, CorDoParametroPesquisadoVemDeBGR)
{
    // 14803455 is hex E1E1FF. The lowest byte is red, so FF is red and both E1 are green and blue,
    // a light red. Read as RGB the same number would give a light blue.
    EXPECT_EQ(CorBGR(14803455), QColor(0xFF, 0xE1, 0xE1));
}

class JanelaEmpresa : public BancoParametros {
protected:
    // Showing the window builds its first tab, and making it active lets a control take the focus,
    // which the key test needs. Call it once in a test: TearDown deletes only the window the
    // pointer holds at the end.
    TfmEmpresa& Abrir()
    {
        ConectarEmpresa();
        janela = new TfmEmpresa();
        janela->show();
        QApplication::setActiveWindow(janela);
        return *janela;
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down what it set up. Deleting a null
        // pointer does nothing, so a test that fails before opening is fine too.
        delete janela;
        ServicosEmpresa() = servicosAntes;   // what the session's start registered comes back
        BancoParametros::TearDown();
    }
    // Copied while the fixture is constructed, which is before SetUp and ConectarEmpresa run, so
    // it holds the services as they were before the test touched them.
    TServicosEmpresa servicosAntes = ServicosEmpresa();
    // Tabs are found by their exact caption, accents included, so a change in their order does not
    // break the tests. Gives -1 when no tab has the caption.
    int Aba(const QString& legenda)
    {
        for (int i = 0; i < janela->Abas()->count(); ++i)
            if (janela->Abas()->tabText(i) == legenda)
                return i;
        return -1;
    }
    // Null when no child has both this type and this name; the tests also use that null as the
    // proof that a tab's controls were freed.
    template <class T> T* Controle(const QString& nome) { return janela->findChild<T*>(nome); }
    TfmEmpresa* janela = nullptr;
};

TEST_F(JanelaEmpresa, TrocaDeAbaRefazOsControlesComAsEdicoes)
{
    TfmEmpresa& j = Abrir();
    ASSERT_NE(Controle<ui::DBEdit>("dbedFone"), nullptr) << "Cadastro is built on showing";
    j.Abas()->setCurrentIndex(Aba("Integração"));
    auto* cb = Controle<ui::DBComboBox>("dbcbCXAVISABAIXA");
    ASSERT_NE(cb, nullptr);
    // The edit goes into the dataset field, not into the control. After the control is rebuilt the
    // text can therefore only have come back from the field.
    Empresa().FieldByName("CXAVISABAIXA").SetText("L - Sem Lançamento Adicional");
    j.Abas()->setCurrentIndex(Aba("Geral"));
    EXPECT_EQ(Controle<ui::DBComboBox>("dbcbCXAVISABAIXA"), nullptr) << "freed on leaving";
    EXPECT_NE(Controle<ui::DBComboBox>("dbcbUGPEDIRFILIAL"), nullptr);
    j.Abas()->setCurrentIndex(Aba("Integração"));
    // Looked up again because the first control was destroyed on leaving the tab, and the old
    // pointer must not be used.
    cb = Controle<ui::DBComboBox>("dbcbCXAVISABAIXA");
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->currentText(), "L - Sem Lançamento Adicional");
    EXPECT_NE(Controle<ui::DBEdit>("dbedFone"), nullptr) << "Cadastro keeps its controls";
    EXPECT_NE(Controle<QLabel>("laAjustarScroll"), nullptr) << "designed controls stay";
}

// The wheel over a panel of many rows, or over its page, moves the panel as its scroll bar does; a parameter is
// named in a message by its row's caption.
TEST_F(JanelaEmpresa, RodaDoMouseRolaOPainelEOParametroTemSeuRotulo)
{
    TfmEmpresa& j = Abrir();
    j.Abas()->setCurrentIndex(Aba("Cliente/Fornecedor"));
    auto* painel = Controle<QWidget>("paClientes");
    auto* barra = Controle<QScrollBar>("sbClientes");
    ASSERT_NE(painel, nullptr);
    ASSERT_NE(barra, nullptr);
    auto* caixa = Controle<ui::DBComboBox>("dbcbCLCODIGOZERO");
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->Link().Field()->Caption(),
              QString::fromUtf8("Completar Código do Cliente com Zero a Esquerda no Pedido de Vendas"));
    // A wheel step is 120 units and a negative delta scrolls down. sendEvent delivers before it
    // returns, so the bar can be read on the next line.
    const auto roda = [](QWidget* alvo, int delta) {
        QWheelEvent e(QPointF(5, 5), alvo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(alvo, &e);
    };
    roda(painel, -120);   // one notch down
    EXPECT_GT(barra->value(), 0);
    // The panel is moved up by exactly the bar's value: a bar at 40 means a panel at y = -40.
    EXPECT_EQ(painel->y(), -barra->value());
    const int descido = barra->value();
    roda(painel->parentWidget(), -120);   // below the panel's rows, on its page
    EXPECT_GT(barra->value(), descido);
    roda(painel, 240);    // two notches up, back at the top
    EXPECT_EQ(barra->value(), 0);
    EXPECT_EQ(painel->y(), 0);
}

TEST_F(JanelaEmpresa, PesquisaMarcaRotulosEListasENomeiaAsAbas)
{
    TfmEmpresa& j = Abrir();
    // Answers are queued before the call that asks for them, here and in the tests below.
    tela->AnswerText("estoque");
    const QString aviso = j.Pesquisar();
    ASSERT_TRUE(aviso.startsWith("Registros Encontrados: ")) << aviso.toStdString();
    // Takes the third word and cuts it at the full stop: "Registros Encontrados: 12." gives "12.",
    // then 12.
    const int hits = aviso.section(' ', 2, 2).section('.', 0, 0).toInt();
    EXPECT_EQ(hits, j.sItensPesquisa.size());
    const QStringList abas = aviso.section("Aba(s) do(s) registro(s):\n", 1).split('\n');
    EXPECT_TRUE(abas.contains("Produtos"));
    EXPECT_EQ(abas.count("Produtos"), 1) << "each tab once";

    j.Abas()->setCurrentIndex(Aba("Produtos"));
    QLabel* rotulo = nullptr;
    // In a TLabel row Field holds the caption, so the label's control name is taken from the list
    // instead of being written here. If no row matches, the pointer stays null and the assertion
    // below stops the test.
    for (const TParamList& l : sParamList())
        if (l.Class == "TLabel" && l.Field == "Salvar Posição de Estoque dos Locais")
            rotulo = Controle<QLabel>(l.Name);
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->palette().color(QPalette::WindowText), QColor(Qt::red));
    auto* lista = Controle<ui::DBComboBox>("dbcbLOCALESTOQUE");
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->palette().color(QPalette::Button), CorBGR(14803455));
    // A list the search did not match keeps its white, which shows that the colour marks hits and
    // not every list.
    EXPECT_EQ(Controle<ui::DBComboBox>("dbcbPRMARCA")->palette().color(QPalette::Button), QColor(Qt::white));
}

TEST_F(JanelaEmpresa, F7MostraACunaEF2AbreOManual)
{
    // The address already has a query, so the field name must be joined to it with "&" and not
    // with a second "?".
    os::WriteSetting("Suporte/ManualParametros", "https://manual.exemplo/parametro?versao=3");
    TfmEmpresa& j = Abrir();
    j.Abas()->setCurrentIndex(Aba("Geral"));
    auto* cb = Controle<ui::DBComboBox>("dbcbUGPEDIRFILIAL");
    ASSERT_NE(cb, nullptr);
    cb->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), cb);
    ui::SendKey(cb, Qt::Key_F7);
    EXPECT_EQ(tela->LastMessage(), "UGPEDIRFILIAL");
    teste::NavegadorGravado gravado;   // the page opens in the user's browser
    QString endereco, legenda;
    // Armed before F2 is sent, because the callback reads and closes the page window while SendKey
    // is still running. If the window is missing, the assertion leaves only the callback, and the
    // empty texts then fail the checks below.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(fmSite, nullptr);
        legenda = fmSite->Caption();
        endereco = fmSite->WebBrowser->LocationURL();
        fmSite->Close();
    });
    ui::SendKey(cb, Qt::Key_F2);
    EXPECT_EQ(endereco, "https://manual.exemplo/parametro?versao=3&nome_fisico=UGPEDIRFILIAL");
    EXPECT_EQ(legenda, "Manual de Parâmetro");
    EXPECT_EQ(gravado.abertos, QStringList{endereco});
    os::DeleteSetting("Suporte/ManualParametros");
}

TEST_F(JanelaEmpresa, ExportacaoEscreveNullSemSeparadorFinalESemSenhas)
{
    // One column for each case: a null, a quote that must be doubled, and a password column with a
    // value, so that its absence from the export cannot be put down to being empty.
    Executa("update EA set FAX = null, JMD = 'O''Brien', SENHAEXCLUSAOVENDAS = 'hash'");
    TfmEmpresa& j = Abrir();
    // Trimming touches only the ends of the whole text, so the inner lines keep the trailing blank
    // of their " , " and the condition becomes the last line.
    const QStringList linhas = j.TextoExportacao().trimmed().split('\n');
    EXPECT_TRUE(linhas.contains("FAX = Null , "));
    EXPECT_TRUE(linhas.contains("JMD = 'O''Brien' , "));
    EXPECT_EQ(linhas.last(), "Where Codigo = '01'");
    // The line before the condition is the last assignment; a separator there would break the
    // statement.
    EXPECT_FALSE(linhas[linhas.size() - 2].endsWith(" , "));
    for (const QString& l : linhas) {
        // The first word is the column: "FAX = Null , " gives FAX. The condition line gives
        // "Where", which is none of the excluded names.
        const QString coluna = l.section(' ', 0, 0);
        EXPECT_FALSE(empresa::CampoSigiloso(coluna) || coluna == "SN" || coluna == "CODIGO" || coluna == "NOME" ||
                     coluna == "LOGO01")
            << l.toStdString();
    }
}

class SmtpLocal {
public:
    explicit SmtpLocal(const QString& pasta)
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/smtp_sink.py", pasta});
        p.start();
        // Waits up to ten seconds at a time for a whole line, the port number. If the process does
        // not start or prints nothing, the empty text converts to 0, which the test refuses before
        // going on.
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    ~SmtpLocal()
    {
        p.kill();   // the sink is a python process, not the database engine
        p.waitForFinished(5000);
    }
    int porta = 0;

private:
    QProcess p;
};

TEST_F(JanelaEmpresa, ExportacaoChegaAoSuporteComOAnexo)
{
    // Declared before the sink, so it is destroyed after it: the process has ended before its
    // folder is removed.
    QTemporaryDir caixa;
    SmtpLocal sink(caixa.path());
    ASSERT_GT(sink.porta, 0);
    // The file is read by position, so all 27 lines exist and those not set below stay empty. The
    // port is the one the sink reported.
    QStringList cfg(27);
    const std::pair<int, QString> linhas[] = {
        {0, "[Remetente]"}, {1, "sistema@empresa.com.br"}, {2, "[SMTP]"}, {3, "127.0.0.1"}, {4, "[POP]"},
        {6, "[Conta Usuário]"}, {7, "usuario"}, {8, "[Conta Senha]"}, {9, os::Protect("s3nha")},
        {10, "[Content Type]"}, {11, "text/plain"}, {12, QString::number(sink.porta)}, {13, "[TLS]"},
        {14, "Nenhum"}, {15, "[Nome Remetente]"}, {16, "Sistema"}, {19, "[Email Cópia]"}, {21, "[Email Cópia Oculta]"},
        {23, "[UsarCnfOutlook]"}, {24, "N"}};
    for (const auto& [i, t] : linhas)
        cfg[i] = t;
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "CfgEmail.ini", cfg));
    os::WriteSetting("Suporte/Remetente", "sistema@empresa.com.br");
    os::WriteSetting("Suporte/DominioEmail", "suporte.exemplo");
    TfmEmpresa& j = Abrir();

    tela->AnswerText("ana@outro.com");
    EXPECT_ANY_THROW(j.EnviarParametroEmail());
    EXPECT_EQ(tela->LastMessage(), "Informe apenas o nome do usuário de e-mail, sem domínio.");

    tela->AnswerText("suporte");
    j.EnviarParametroEmail();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    const QStringList recebidas = QDir(caixa.path()).entryList({"*.eml"}, QDir::Files);
    // Exactly one message also shows that the refused address above sent nothing.
    ASSERT_EQ(recebidas.size(), 1);
    QFile f(caixa.filePath(recebidas[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString m = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(m.contains("Subject: Dados Da Empresa"));
    EXPECT_TRUE(m.contains("suporte@suporte.exemplo"));
    EXPECT_TRUE(m.contains("Tmp.txt"));
    os::DeleteSetting("Suporte");
}

TEST_F(JanelaEmpresa, ImportacaoMudaAFilialDaCondicaoESoAceitaAsLinhasDaExportacao)
{
    // A second branch, so that the import can be seen to write to the row its condition names.
    Executa("insert into EA (CODIGO, NOME) values ('02', 'FILIAL 02')");
    TfmEmpresa& j = Abrir();
    const auto arquivo = [&](const QStringList& linhas) {
        EXPECT_TRUE(GravarLinhasArquivo(Pasta() + "importar.txt", linhas));
        return Pasta() + "importar.txt";
    };
    EXPECT_EQ(j.ImportarArquivoParametros(arquivo({"FAX = '5199990000' , ", "JMD = Null , ", "TEMPOOCIOSO = '15'",
                                                   "Where Codigo = '02'"})),
              "");
    EXPECT_EQ(Ea("FAX", "02"), "5199990000");
    EXPECT_EQ(Ea("TEMPOOCIOSO", "02"), "15");
    EXPECT_TRUE(dm->quEmpresa.Active());

    // Each file breaks one rule: a line that is no assignment, three columns the import does not
    // take, a column that does not exist, a branch without a row, and a separator left after the
    // last assignment.
    const QStringList ruins[] = {
        {"FAX = '1' , ", "drop table EA", "Where Codigo = '02'"},
        {"SENHAEXCLUSAOVENDAS = 'x'", "Where Codigo = '02'"},
        {"CODIGO = '09'", "Where Codigo = '02'"},
        {"SMSPWD = 'x'", "Where Codigo = '02'"},
        {"NAOEXISTE = 'x'", "Where Codigo = '02'"},
        {"FAX = '1'", "Where Codigo = '77'"},
        {"FAX = '1' , ", "Where Codigo = '02'"},
    };
    for (const QStringList& r : ruins) {
        const QString erro = j.ImportarArquivoParametros(arquivo(r));
        EXPECT_TRUE(erro.startsWith("Arquivo de parâmetros inválido: ")) << r.join('|').toStdString();
    }
    // The first file and the last two carry FAX = '1', so the old number still there shows that a
    // good line is not kept when its file is refused.
    EXPECT_EQ(Ea("FAX", "02"), "5199990000") << "nothing changed";
    EXPECT_EQ(Ea("CODIGO", "02"), "02");

    // a number the column cannot hold refuses the file, naming its line, and nothing of it is written
    const struct {
        const char* linha;
        const char* erro;
    } numeros[] = {
        {"UGMULTA = 'nan'", "O valor \"nan\" de UGMULTA na linha 2 do arquivo não é um número."},
        {"UGMULTA = '-inf'", "O valor \"-inf\" de UGMULTA na linha 2 do arquivo não é um número."},
        {"UGMULTA = '1e999'", "O valor \"1e999\" de UGMULTA na linha 2 do arquivo não é um número."},
        {"UGMULTADIAS = '40000'", "O valor \"40000\" de UGMULTADIAS na linha 2 do arquivo passa do limite da coluna (32.767)."},
        {"UGMULTADIAS = '2.5'", "O valor \"2.5\" de UGMULTADIAS na linha 2 do arquivo não é um número inteiro."},
    };
    for (const auto& n : numeros)
        EXPECT_EQ(j.ImportarArquivoParametros(arquivo({"FAX = '1' , ", QString::fromUtf8(n.linha), "Where Codigo = '02'"})),
                  QString::fromUtf8(n.erro));
    EXPECT_EQ(Ea("FAX", "02"), "5199990000") << "nothing changed";
}

TEST_F(JanelaEmpresa, ArquivosDaEstacao)
{
    TfmEmpresa& j = Abrir();
    ui::PrintOptions impressora;
    impressora.Printer = "Laser Orcamentos";
    tela->AnswerPrinter(impressora);
    j.laImpressoraClick("ACIPO.INI", "[Impressora_Padrao_Orcamento]");
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "ACIPO.INI"), (QStringList{"[Impressora_Padrao_Orcamento]", "Laser Orcamentos"}));

    for (int i = 1; i <= 7; ++i)
        tela->AnswerText(QString("origem%1@empresa.com").arg(i));
    j.laEmailBaixaClick();
    const QStringList email = LerLinhasArquivo(Pasta() + "EmailBaixaOrigMin.ini");
    // The heading and the seven addresses, so address n stands at index n.
    ASSERT_EQ(email.size(), 8);
    EXPECT_EQ(email[0], "[Envio e-mail na baixa de estoque produto abaixo mínimo]");
    EXPECT_EQ(email[7], "origem7@empresa.com");
    for (int i = 1; i <= 7; ++i)
        tela->AnswerText(QString("nova%1@empresa.com").arg(i));
    j.laEmailBaixaClick();
    QStringList iniciais;
    for (const ui::Shown& s : tela->History())
        if (s.kind == ui::PromptKind::Text)
            iniciais << s.items.value(0);
    // The history holds both runs, seven prompts each, so index 7 is the first prompt of the
    // second run and 13 its last.
    ASSERT_EQ(iniciais.size(), 14);
    EXPECT_EQ(iniciais[7], "origem1@empresa.com") << "the stored lines are offered the next time";
    EXPECT_EQ(iniciais[13], "origem7@empresa.com");

    tela->AnswerText("abc");
    EXPECT_ANY_THROW(j.laAjustarScrollClick());
    EXPECT_EQ(tela->LastMessage(), "Informe um número inteiro.");
    // The refused text must not leave a file behind; the valid 120 creates it.
    EXPECT_FALSE(QFile::exists(Pasta() + "Scroll.ini"));
    tela->AnswerText("120");
    j.laAjustarScrollClick();
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "Scroll.ini"), QStringList{"120"});
    EXPECT_EQ(ui::CurrentHookMode(), ui::HookMode::General) << "the previous hook mode is back";
}

} // namespace

namespace {

TEST_F(JanelaEmpresa, OCaminhoDoUsuarioGravaEReencontraOParametro)
{
    TfmEmpresa& j = Abrir();
    j.Abas()->setCurrentIndex(Aba("Venda/Orçamento"));
    auto* repouso = Controle<ui::DBComboBox>("dbcbREPOUSO");
    ASSERT_NE(repouso, nullptr);
    bool listaAberta = false;
    // Armed before the choice is signalled, because the list it opens is modal and would otherwise
    // hold the test there.
    QTimer::singleShot(0, [&] {
        // the price-permission list opens modally on "U"
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "fmUsuario" && w->isVisible()) {
                listaAberta = true;
                static_cast<ui::Form*>(w)->Close();
            }
    });
    const int escolha = repouso->findText("U - Alterável Por Usuário");
    repouso->setCurrentIndex(escolha);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is sent
    // by hand.
    emit repouso->activated(escolha);   // as the user's pick arrives
    EXPECT_TRUE(listaAberta);
    tela->AnswerText("Liberar preços por usuário no pedido");
    dm->SalvarAlteracoes(dm->quEmpresa);
    // Only the letter is stored; the full text belongs to the list's item.
    EXPECT_EQ(Ea("REPOUSO"), "U");
    EXPECT_EQ(Valor("select count(*) from EALOGPARAMS where LPCAMPO = 'REPOUSO' and LPNEWVALUE = 'U'").toInt(), 1);

    // A new window shows what was saved, not what the old controls held. The reference `j` is dead
    // from here on, so the member is used, and TearDown frees the second window through it.
    delete janela;
    janela = new TfmEmpresa();
    janela->show();
    janela->Abas()->setCurrentIndex(Aba("Venda/Orçamento"));
    EXPECT_EQ(Controle<ui::DBComboBox>("dbcbREPOUSO")->currentText(), "U - Alterável Por Usuário");
}

} // namespace
