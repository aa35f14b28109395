// The message agenda, opened from its menu item over the auxiliary data module's agenda (the session's own part):
// the tabs by kind, a new row, the frequency boxes, the message kinds, the recipient search, the column tokens,
// the test send.
#include "BancoMensagens.h"
#include "auxiliary/uDmOut.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "messaging/uSMSAgenda.h"
#include "messaging/Uemailsmtp.h"
#include "partners/uPesquisaCliente.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QAbstractButton>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QMenu>
#include <QTabWidget>

namespace {

using namespace mensagens_teste;

// The message kinds' captions, codes 1 to 43.
const QStringList kMensagensSMS = {
    "Total de Vendas do Dia", "Total de Vendas da Semana", "Total de Vendas do Mês", "Total de Compras do Dia",
    "Total de Compras da Semana", "Total de Compras do Mês", "Total de Orçamentos do Dia", "Total de Orçamentos da Semana",
    "Total de Orçamentos do Mês", "Total de Pedidos de Venda do Dia", "Total de Pedido de Vendas da Semana",
    "Total de Pedido de Vendas do Mês", "Total de Ordens de Compra do Dia", "Total de Ordens de Compra da Semana",
    "Total de Ordens de Compra  do Mês", "Total de Contas Recebidas do Dia", "Total de Contas Recebidas da Semana",
    "Total de Contas Recebidas do Mês", "Total de Contas a Receber Amanhã", "Total de Contas a Receber na Próxima Semana",
    "Total de Contas a Receber no Próxima Mês", "Total de Contas Pagas do Dia", "Total de Contas Pagas da Semana",
    "Total de Contas Pagas do Mês", "Total de Contas a Pagar Amanhã", "Total de Contas a Pagar na Próxima Semana",
    "Total de Contas a Pagar no Próxima Mês", "Total de Saída de Caixa do Dia", "Total de Saída de Caixa do Mês",
    "Total de Saída de Caixa do Ano", "Total de Entrada de Caixa do Dia", "Total de Entrada de Caixa do Mês",
    "Total de Entrada de Caixa do Ano", "Aniversariantes do Dia", "Produtos com Estoque Zero",
    "Produtos com Estoque Abaixo do Mínimo", "Produtos com Estoque Acima do Máximo", "Total de Ordens de Serviço do Dia",
    "Total de Ordens de Serviço do Mês", "Total de Ordens de Serviço do Ano", "Aviso de Exclusão de Contas a Receber",
    "Aviso de Exclusão de Contas a Pagar", "Lembrete de Contas a Receber Para Cliente"};

// Fixture with three agenda rows: 1 is an active daily message, 2 an inactive message, 3 an e-mail
// notice of kind "@". The tests drive the real window through its widgets' names and check the
// result in the dataset that the window shares with dmOut, or in the database through Valor.
class Agenda : public BancoMensagens {
protected:
    void LinhasDeTodoCaso() override
    {
        // Run in this order, so ENVIO_TESTE exists before its row is inserted. The doubled quotes
        // make row 3 store a statement with plain ones: ''<CODIGO>'' is kept as '<CODIGO>', a
        // token filled in for each selected record. Customer 00003 has a blank e-mail on purpose,
        // for the search that must refuse it.
        const char* linhas[] = {
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMSGCODIGO, MAHORA, MAFREQUENCIA, MAATIVO, MADATA) values "
            "(1, 'M', 'Vendas do dia', 1, '2024-01-01 18:00', 'D', 1, '2024-01-01')",
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMSGCODIGO, MAFREQUENCIA, MADATA, MAATIVO) values "
            "(2, 'M', 'Aviso exclusão', 41, 'Ú', '2024-03-20', 0)",
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, MAFREQUENCIA, "
            "MASEMSEG, MAATIVO) values (3, '@', 'Aviso <NOME>', 'select codigo, nome, email from envio_teste', "
            "'update envio_teste set situacao = ''S'' where codigo = ''<CODIGO>''', "
            "'update envio_teste set situacao = ''E'' where codigo = ''<CODIGO>''', 'S', 'S', 1)",
            // the user's own table an e-mail notice selects from
            "create table ENVIO_TESTE (CODIGO varchar(5), NOME varchar(30), EMAIL varchar(60), SITUACAO varchar(1))",
            "insert into ENVIO_TESTE values ('00001', 'Ana', 'ana@cliente.test', 'N')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana Lima', 'ana@cliente.test')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00003', 'Casa Verde Ltda', '')",
        };
        // The statements hold accented text, such as the frequency "Ú", so they are read as UTF-8.
        for (const char* l : linhas)
            Executa(QString::fromUtf8(l));
    }
    void SetUp() override
    {
        // The base class comes first because its session creates dmOut, which the window and Ds()
        // work on.
        BancoMensagens::SetUp();
        ASSERT_NE(dmOut, nullptr) << "the session makes the auxiliary part";
    }
    void TearDown() override
    {
        // The window goes before the base class takes down the data module whose data it shows.
        // Deleting a null pointer does nothing, so a case that opened no window passes here too.
        delete fmSMSAgenda;
        BancoMensagens::TearDown();
    }
    // Opens the window through the package entry on first use and returns the same one afterwards.
    // W() passes through here, so looking up a widget is enough to open it.
    TfmSMSAgenda& Janela()
    {
        if (!fmSMSAgenda)
            pacotes::ShowJanela("Out", "fmSMSAgenda");
        EXPECT_NE(fmSMSAgenda, nullptr);
        return *fmSMSAgenda;
    }
    // The type must fit as well as the name: findChild gives null when no child matches both.
    template <class T> T* W(const char* nome) { return Janela().findChild<T*>(QString::fromLatin1(nome)); }
    // The agenda's one dataset, which the window's tabs reload with their own kind. A change made
    // here shows in the window at once, without a save.
    db::Query& Ds() { return dmOut->quSMSAgenda; }
    // The kind the agenda holds: the tab's reload keeps only its rows.
    QString Carregado() { return Ds().Active() && Ds().ParamCount() ? Ds().ParamByName("MAID").AsString() : QString(); }
    // Changing the tab reloads the dataset, so a row has to be located after this call, not
    // before.
    void Aba(int i) { W<QTabWidget>("pcAgenda")->setCurrentIndex(i); }
    QStringList Textos()
    {
        // The walk ends past the last row; a test that needs a certain row afterwards must locate
        // it again.
        QStringList r;
        for (Ds().First(); !Ds().Eof(); Ds().Next())
            r << Ds().FieldByName("MATEXTO").AsString();
        return r;
    }
    // Chooses a customer in its search window by code.
    void EscolheCliente(const QString& codigo)
    {
        // To be called before the click that opens the search. That click doesn't return while the
        // modal window is up, so the choice is made by a timer that fires inside the window's own
        // event loop. The code is captured by value because this method has returned by then.
        QTimer::singleShot(0, [codigo] {
            ASSERT_NE(fmPesquisaCliente, nullptr);
            // "Pelo Campo" the code, "Igual"
            for (const char* opcao : {"rg11", "rg33"})
                if (auto* r = fmPesquisaCliente->findChild<QRadioButton*>(opcao)) {
                    // setChecked emits no clicked signal, so EscolheCampo is called to apply the
                    // option just marked.
                    r->setChecked(true);
                    fmPesquisaCliente->EscolheCampo();
                }
            fmPesquisaCliente->Texto().SetText(codigo);
            fmPesquisaCliente->bbOkClick();
            // Makes the wanted customer the current row, and fails the test if the search didn't
            // bring it.
            EXPECT_TRUE(fmPesquisaCliente->Consulta().Locate("CODIGO_CLIENTE", codigo));
            // Ends the modal loop with a positive result, which lets the click that opened the
            // window go on.
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        });
    }
};

// Row 3 is absent from the first tab because the reload keeps one kind. The second half adds a row
// of another kind and follows it to the database.
TEST_F(Agenda, PeloMenuAsMensagensEONovoDeSQL)
{
    TfmSMSAgenda& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Agenda de Mensagens");
    EXPECT_EQ(Carregado(), "M");
    EXPECT_EQ(Textos(), (QStringList{"Vendas do dia", "Aviso exclusão"}));
    auto* grade = W<ui::DBGrid>("dbgdAgenda");
    ASSERT_EQ(grade->ColumnCount(), 12);
    EXPECT_EQ(grade->Columns(4).Title, "Freq.");
    // Row index 1 is "Aviso exclusão", stored with MAATIVO 0; row 0 is active and must not have
    // the same background.
    EXPECT_EQ(grade->model()->data(grade->model()->index(1, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::lightGray)) << "the inactive row";
    EXPECT_NE(grade->model()->data(grade->model()->index(0, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::lightGray));
    QStringList abas;
    for (int i = 0; i < 5; ++i)
        abas << W<QTabWidget>("pcAgenda")->tabText(i);
    EXPECT_EQ(abas, (QStringList{"&Mensagens", "&DravePreview", "Execução de SQL", "E-commerce", "Envio de E-mail de Avisos"}));

    Aba(2);
    EXPECT_EQ(Carregado(), "S");
    EXPECT_TRUE(Ds().IsEmpty());
    W<QAbstractButton>("btNovo")->click();
    // The tab is empty, yet the new code is 4: numbering goes on after 1, 2 and 3 of the other
    // kinds instead of starting again for "S".
    EXPECT_EQ(Ds().FieldByName("MACODIGO").AsInteger(), 4);
    EXPECT_EQ(Ds().FieldByName("MAID").AsString(), "S");
    EXPECT_EQ(Ds().FieldByName("MAATIVO").AsInteger(), 1);
    EXPECT_EQ(Ds().FieldByName("MABOLANEXAR").AsString(), "N");
    // Asks the window for its focus child, which doesn't depend on the window being the active one
    // on the desktop.
    EXPECT_EQ(f.focusWidget(), W<QWidget>("meInstrucaoS"));
    // Rows of kind "S" keep their SQL statement in the e-mail column.
    Ds().FieldByName("MAEMAIL").SetAsString("execute procedure SPLIMPA");
    W<QAbstractButton>("btSalvar")->click();
    // Read on another connection, so this holds only if the save was committed.
    EXPECT_EQ(Valor("select MAEMAIL from AUGC34MA where MACODIGO = 4 and MAID = 'S'").toString(), "execute procedure SPLIMPA");
}

TEST_F(Agenda, FrequenciaEMensagem)
{
    Janela();
    ASSERT_TRUE(Ds().Locate("MACODIGO", 1));
    auto* frequencia = W<ui::DBComboBox>("cbFrequenciaM");
    EXPECT_EQ(frequencia->currentText(), "Diário");
    Ds().Edit();
    frequencia->setCurrentText("Semanal");
    // Setting the text from code doesn't emit activated, which Qt keeps for a choice by the user;
    // the test emits it so that the window's handler runs. The caption "Semanal" then reaches the
    // column as "S".
    emit frequencia->activated(frequencia->currentIndex());
    EXPECT_EQ(Ds().FieldByName("MAFREQUENCIA").AsString(), "S");
    // The letters are the name suffixes of the five tabs' widgets. One dataset serves them all, so
    // a change of frequency must switch the boxes on each tab, not just on the one in front.
    for (const char* s : {"M", "C", "S", "E", "A"}) {
        // isHidden tells whether the widget itself was hidden. isVisible would be false for
        // everything on a tab that isn't in front, and the check would prove nothing.
        EXPECT_TRUE(W<QWidget>((QString("edData") + s).toLatin1())->isHidden()) << s;
        EXPECT_FALSE(W<QWidget>((QString("gbSemanal") + s).toLatin1())->isHidden()) << s;
        EXPECT_TRUE(W<QWidget>((QString("edDia") + s).toLatin1())->isHidden()) << s;
    }
    // A frequency without a caption in the box: the text goes blank and the date, week and day
    // boxes are all hidden. Writing the field is enough, with no signal from the combo box.
    Ds().FieldByName("MAFREQUENCIA").SetAsString("I");
    EXPECT_EQ(frequencia->currentText(), "");
    EXPECT_TRUE(W<QWidget>("gbSemanalM")->isHidden());
    EXPECT_TRUE(W<QWidget>("edDataM")->isHidden());
    EXPECT_TRUE(W<QWidget>("edDiaM")->isHidden());

    auto* mensagem = W<ui::DBComboBox>("cbMensagemM");
    // 43 captions and a blank one at index 0, so the index in the box equals the message code.
    // Code 34, for example, is kMensagensSMS[33], "Aniversariantes do Dia".
    ASSERT_EQ(mensagem->count(), 44);
    EXPECT_EQ(mensagem->itemText(0), "");
    for (int i = 0; i < kMensagensSMS.size(); ++i)
        EXPECT_EQ(mensagem->itemText(i + 1), kMensagensSMS[i]) << i + 1;
    mensagem->setCurrentIndex(34);
    emit mensagem->activated(34);
    EXPECT_EQ(mensagem->currentText(), "Aniversariantes do Dia");
    EXPECT_EQ(Ds().FieldByName("MAMSGCODIGO").AsInteger(), 34);
    // The blank entry takes the message off again, and the code reads as 0.
    mensagem->setCurrentIndex(0);
    emit mensagem->activated(0);
    EXPECT_EQ(Ds().FieldByName("MAMSGCODIGO").AsInteger(), 0);
}

// "Ativo" turns a row on and off: the box writes 1 and 0 through the column's own text ("S"/"N" in the grid).
TEST_F(Agenda, AtivoLigaEDesligaALinha)
{
    Janela();
    ASSERT_TRUE(Ds().Locate("MACODIGO", 2));
    auto* ativo = W<ui::DBCheckBox>("ckAtivoM");
    EXPECT_FALSE(ativo->isChecked());
    // No Edit() before the click, unlike in the frequency test: the check box itself must bring
    // the row into editing.
    ativo->click();
    EXPECT_EQ(Ds().FieldByName("MAATIVO").AsInteger(), 1);
    W<QAbstractButton>("btSalvar")->click();
    EXPECT_EQ(Valor("select MAATIVO from AUGC34MA where MACODIGO = 2").toInt(), 1);
    // Located again so that the next checks don't depend on the row where the save left the
    // dataset.
    ASSERT_TRUE(Ds().Locate("MACODIGO", 2));
    EXPECT_TRUE(ativo->isChecked());
    ativo->click();
    W<QAbstractButton>("btSalvar")->click();
    EXPECT_EQ(Valor("select MAATIVO from AUGC34MA where MACODIGO = 2").toInt(), 0);
}

TEST_F(Agenda, PesquisaDoEmailDoCliente)
{
    Janela();
    ASSERT_TRUE(Ds().Locate("MACODIGO", 1));
    // The same customer is chosen twice. The field must hold the address once, followed by the ";
    // " that separates it from the next one.
    for (int vez = 0; vez < 2; ++vez) {
        // The answer and the timer are both prepared before the click, because the question and
        // the search window come up while the click is still running.
        tela->AnswerQuestion("Cliente", "Deseja pesquisar Clientes ou Fornecedores?");
        EscolheCliente("00001");
        W<QAbstractButton>("sbEmailM")->click();
    }
    EXPECT_EQ(Ds().FieldByName("MAEMAIL").AsString(), "ana@cliente.test; ");
    tela->AnswerQuestion("Cliente");
    EscolheCliente("00003");
    W<QAbstractButton>("sbEmailM")->click();
    EXPECT_EQ(tela->LastMessage(), "Cliente não possui email cadastrado");
    // The refused customer leaves the earlier address as it was.
    EXPECT_EQ(Ds().FieldByName("MAEMAIL").AsString(), "ana@cliente.test; ");

    // closing the question: the supplier search
    QString aberta;
    // Catches whatever modal window comes up, notes its name and closes it so that the click can
    // return. Capturing by reference works because the timer fires during that click, while the
    // locals still exist.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aberta = w->objectName();
            w->close();
        }
    });
    tela->Cancel(ui::PromptKind::Question);
    W<QAbstractButton>("sbEmailM")->click();
    EXPECT_TRUE(aberta.startsWith("fmPesquisa")) << aberta.toStdString();
}

TEST_F(Agenda, MenuDeCamposDoAvisoPorEmail)
{
    Janela();
    Aba(4);
    ASSERT_TRUE(Ds().Locate("MACODIGO", 3));
    QMenu menu;
    QWidget* corpo = W<QWidget>("meMensagemA");
    // The menu is filled directly and not popped up, so no event loop has to be served.
    Janela().MontaMenuCampos(menu, corpo);
    QStringList itens;
    for (QAction* a : menu.actions())
        itens << a->text();
    // The selection is written in lower case; Firebird gives unquoted column names in upper case.
    EXPECT_EQ(itens, (QStringList{"CODIGO", "NOME", "EMAIL"}));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());

    Ds().Edit();
    // Without an EMAIL column there are two messages, the reason and then the general failure. The
    // menu still gets the one column found, and the three items of the first call are gone.
    Ds().FieldByName("MASQLSELECAO").SetAsString("select nome from envio_teste");
    Janela().MontaMenuCampos(menu, corpo);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "NOME");
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[m.size() - 2], "Você deve ter um campo chamado \"EMAIL\" no SQL, ele irá ser o destinatário do disparo de e-mail's");
    EXPECT_EQ(m.last(), "Falha ao procurar campos disponíveis no SQL.") << "the abort's own text never reaches the box";

    // A statement that isn't a select is refused, with the reason added after the general text.
    Ds().FieldByName("MASQLSELECAO").SetAsString("update envio_teste set situacao = 'X'");
    Janela().MontaMenuCampos(menu, corpo);
    EXPECT_EQ(tela->LastMessage(), "Falha ao procurar campos disponíveis no SQL.\ra instrução de seleção deve ser um select");
    EXPECT_EQ(Valor("select SITUACAO from ENVIO_TESTE").toString(), "N") << "prepared, never run";

    // The alias gives a FOTO column to insert. Both target fields are emptied first, so the texts
    // compared below come from the insertions alone.
    Ds().FieldByName("MASQLSELECAO").SetAsString("select codigo, nome, email, nome as foto from envio_teste");
    Ds().FieldByName("MALISTAIMAGENS").SetAsString("");
    Ds().FieldByName("MAMENSAGEM").SetAsString("");
    // In the image list a token does two things: it goes into the list as <FOTO>, and the message
    // body gets an IMG tag that refers to it by cid.
    Janela().InsereToken(W<QWidget>("meImagensA"), "FOTO");
    EXPECT_EQ(Ds().FieldByName("MALISTAIMAGENS").AsString(), "<FOTO>");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\">");
    // In the body the bare token is added after what is there, without a tag.
    Janela().InsereToken(corpo, "FOTO");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\"><FOTO>");
    // A widget that is neither the body nor the image list leaves the message unchanged.
    Janela().InsereToken(W<QWidget>("tsBoletos"), "FOTO");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\"><FOTO>");
}

TEST_F(Agenda, TestarPerguntaAntesEEnviaAoEnderecoDigitado)
{
    // the notice's report gets the selection's first row as its filter
    Executa("update AUGC34MA set RPCODIGO = 12 where MACODIGO = 3");
    // Answers the calls to the report module in its place and keeps their arguments, so the test
    // can check what was asked without producing a report.
    siblings::Recorder relatorios;
    QList<QVariantList> pedidos;
    relatorios.Answer("Mor3Cpr70", "SalvarDravePreview", [&](QVariantList& a) {
        pedidos << a;
        return QVariant();
    });
    relatorios.AnswerWith("Mor3Cpr70", "RetornarRelatorioAuxiliar", 0);
    Sink sink;
    // The account points to the port the sink has just reported, so the sink has to be started
    // first.
    GravaConta("CfgEmail.ini", sink.Porta());
    Janela();
    Aba(4);
    ASSERT_TRUE(Ds().Locate("MACODIGO", 3));
    // First of three rounds: refusing the question must end the test send before anything goes
    // out.
    tela->AnswerQuestion("Não", "O teste executará a seleção");
    W<QAbstractButton>("btTestar")->click();
    EXPECT_TRUE(sink.Mensagens().isEmpty());
    // Second round: the question is accepted but the address is just blanks, which counts as none.
    // No mail, no report request and no change in the table may follow.
    tela->AnswerQuestion("Sim").AnswerText("  ");
    W<QAbstractButton>("btTestar")->click();
    EXPECT_TRUE(sink.Mensagens().isEmpty());
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(Valor("select SITUACAO from ENVIO_TESTE").toString(), "N") << "the window itself runs no statement";
    // Third round, with a real address: this one sends.
    tela->AnswerQuestion("Sim").AnswerText("teste@loja.test");
    W<QAbstractButton>("btTestar")->click();
    // The address prompt is still the last thing shown, so the send itself put up no further
    // message.
    const ui::Shown& pedido = tela->History().last();
    EXPECT_EQ(pedido.title, "Dravento");
    EXPECT_EQ(pedido.text, "EMAIL Para teste:");
    // rule 3 sent to the address typed, its subject filled from the selection
    ASSERT_EQ(sink.Mensagens().size(), 1);
    EXPECT_TRUE(sink.Mensagens()[0].contains("X-Sink-To: <teste@loja.test>")) << sink.Mensagens()[0].left(400).toStdString();
    // The rule's text "Aviso <NOME>" with NOME = "Ana" from the first row.
    EXPECT_EQ(LeMensagem(sink.Mensagens()[0])["subject"].toString(), "Aviso Ana");
    ASSERT_EQ(pedidos.size(), 1);
    // Argument 0 is the report code set at the start. Arguments 4 and 5 are parallel lists, the
    // columns and the values of the first row, so "NOME" at index 1 goes with "Ana". value() gives
    // an empty variant for a missing index, so a shorter call fails the comparison instead of
    // stopping the run.
    EXPECT_EQ(pedidos[0].value(0).toInt(), 12);
    EXPECT_EQ(pedidos[0].value(4).toStringList(), (QStringList{"CODIGO", "NOME", "EMAIL"}));
    EXPECT_EQ(pedidos[0].value(5).toStringList(), (QStringList{"00001", "Ana", "ana@cliente.test"}));
    // the positive statement is the send's, after the mail went
    EXPECT_EQ(Valor("select SITUACAO from ENVIO_TESTE").toString(), "S");
}

TEST_F(Agenda, RelatorioConfigurarSMTPEConstantes)
{
    Janela();
    // "&Relatório" previews the grid: its text read back from the PDF the viewer saves
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    // Set up before the click and polling, since the viewer appears at some point while the click
    // is being handled. It looks through all top-level windows until a visible viewer is found.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                // Stopped before saving, so that a further tick can't enter this block again if
                // events are processed meanwhile.
                vigia.stop();
                pdf = v->SalvarRelatorio(Pasta() + "agenda", 8);
                v->bbSair->click();
            }
    });
    vigia.start();
    W<QAbstractButton>("btRelatorio")->click();
    // Carries out deletions still pending from deleteLater, which would otherwise wait for an
    // event loop, before the test goes on with the window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString texto = apoio::Texto(pdf);
    // Two row texts and a column title: enough to show that both the data and the header of the
    // grid were printed.
    for (const char* t : {"Vendas do dia", "Aviso exclusão", "Freq."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    Aba(3);
    W<QAbstractButton>("btConstantes")->click();
    EXPECT_EQ(tela->LastMessage(), "Lista de constantes para criação de mensagem:\r#CODIGOPRODUTO#\r#DESCRICAOPRODUTO#\r"
                                   "#DESCRICAOCOMERCIAL#\r#DETALHEPRODUTO#\r#CODIGOCLIENTE#\r#NOMECLIENTE#\r#NOMEEMPRESA#\r");
    // the settings file the senders read, whatever the letter case of its name
    GravaConta("cfgemail.ini", 2525);
    QString remetente;
    // Waits for the settings window and reads the sender while it is open, then closes it so that
    // the click below returns. No sink is started here, as the account is just displayed.
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& s) {
        remetente = s.findChild<QLineEdit*>("edCfgRemete")->text();
        s.findChild<QAbstractButton*>("btSair")->click();
    });
    W<QAbstractButton>("btConfigurarSMTP")->click();
    EXPECT_EQ(remetente, "loja@empresa.com.br");
    // The path keeps the spelling of the file on disk, "cfgemail.ini", although the send test
    // writes it as "CfgEmail.ini".
    EXPECT_EQ(sArqConfigGlobal, Pasta() + "cfgemail.ini");
    EXPECT_EQ(sFilialGlobal, "");
}

} // namespace
