// Customer and supplier contacts through the menu on a real database: the partner's rows, the seller check,
// the contact search with its patterns and counts, the prints and the contact mailed to the right partner.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxwindows/uClienteCont.h"
#include "auxwindows/uPesqCont.h"
#include "partners/dmParceiros.h"
#include "search/uEnvioEmail.h"
#include "platform/os/Settings.h"
#include "support/TextoNoTeste.h"
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTime>

namespace {

class Contatos : public BancoJanelas {
protected:
    // Four contacts: customers 00001, 00002 and 00004 and supplier 00003. Code 00003 exists both
    // as a customer and as a supplier, with different addresses, so a lookup in the wrong table
    // shows up in the result. Contact 2 has no IDORIGEM, and the search must still find it under
    // the customer's name.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TELEFONE1, EMAIL) values ('00001', 'CLIENTE UM', "
                "'(11) 1111-1111', 'cliente1@exemplo.com')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'MARIA DA SILVA')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00004', 'SILVA E FILHOS')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00003', 'OUTRO CLIENTE', 'outro@exemplo.com')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOBS2) values ('00003', 'RECICLA LTDA', 'F', 'compras@recicla.com')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00030', 'VENDEDOR UM', 'V')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT, DATA_SOLICITADA, DATA_VISITA, TIPO_CONTATO, RESUMIDA, "
                "OBSERVACAO, IDORIGEM) values ('00001', 1, '00030', '2024-03-01', '2024-03-05', 'Telefone', 'PROPOSTA', "
                "'Enviar proposta', 'C')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, TIPO_CONTATO) values ('00002', 2, 'Visita')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, TIPO_CONTATO, IDORIGEM) values ('00004', 3, 'Email', 'C')");
        Executa("insert into CADCOM (COD_CLI, SEQUENCIA, RESUMIDA, OBSERVACAO, IDORIGEM) values ('00003', 4, 'COTACAO', "
                "'Cotar papel', 'F')");
    }
    // The base class comes first, because the company name is written to the database it prepares.
    void SetUp() override
    {
        BancoJanelas::SetUp();
        Empresa("NOME = 'EMPRESA TESTE'");
    }
    // Closes the windows opened through the menu, and the main one, before the base class tears
    // down beneath them.
    void TearDown() override
    {
        FechaJanelasEPrincipal();
        BancoJanelas::TearDown();
    }
};

TEST_F(Contatos, ModoClienteListaOsContatosDoCliente)
{
    CliqueMenu("miPrincClienteContato");
    ASSERT_NE(fmClienteContato, nullptr);
    TfmClienteContato& j = *fmClienteContato;
    EXPECT_EQ(j.windowTitle(), "Contatos com Clientes");
    EXPECT_EQ(j.Modo(), 0);
    EXPECT_EQ(j.RotuloParceiro(), "Cliente");
    // Partner code and origin go together: "C" looks for the contacts of a customer, "F" for those
    // of a supplier. With "C", code 00001 has one contact.
    dmParceiros->CarregaContato("00001", "C");
    EXPECT_EQ(j.quPesquisaContato.RecordCount(), 1);
    EXPECT_TRUE(j.TelefonesVisiveis());
    EXPECT_EQ(dmParceiros->quContato.FieldByName("TELEFONE1").AsString(), "(11) 1111-1111");
    Retrato(j, "contatos");
    // a typed subject is kept when the user leaves the window
    dmParceiros->quContato.Edit();
    dmParceiros->quContato.FieldByName("RESUMIDA").SetAsString("NOVA PROPOSTA");
    // Leaving the window posts the pending edit. The value is then read from the table and not
    // from the dataset, which would show the typed text even if nothing had been saved.
    j.Desativa();
    EXPECT_EQ(Valor("select RESUMIDA from CADCOM where SEQUENCIA = 1").toString(), "NOVA PROPOSTA");
}

TEST_F(Contatos, RelatorioSemClienteEComCliente)
{
    CliqueMenu("miPrincClienteContato");
    ASSERT_NE(fmClienteContato, nullptr);
    // No partner is loaded yet, so the report is refused with a message and an exception, and no
    // preview is opened.
    EXPECT_ANY_THROW(fmClienteContato->bbRelatorioClick());
    EXPECT_EQ(tela->LastMessage(),
              "Cliente não informado. Selecione um cliente para emitir relatório dos contatos com este");
    dmParceiros->CarregaContato("00001", "C");
    // The print runs inside the helper, which gives back the texts of the preview. They are joined
    // into one string, so the checks do not depend on the page or order in which a text appears.
    const QString textos = TextosDoVisualizador([&] { fmClienteContato->bbRelatorioClick(); }).join("|");
    for (const char* t : {"Relatório de Contatos com Cliente", "CLIENTE UM", "PROPOSTA", "Enviar proposta"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " " << textos.toStdString();
}

TEST_F(Contatos, PesquisaPorPadraoEContagens)
{
    // This window is created by hand and not through the menu, so the test deletes it at the end
    // through the same global pointer.
    fmPesquisaContato = new TfmPesquisaContato();
    fmPesquisaContato->BindGlobal(&fmPesquisaContato);
    TfmPesquisaContato& p = *fmPesquisaContato;
    p.Show();
    Retrato(p, "pesquisa_contatos");
    // Walks the result from the first row and leaves the cursor at the end. The names are sorted,
    // so the comparison does not rest on the order of the query.
    const auto nomes = [&] {
        QStringList r;
        for (p.quPesquisa.First(); !p.quPesquisa.Eof(); p.quPesquisa.Next())
            r << p.quPesquisa.FieldByName("NOME").AsString();
        r.sort();
        return r;
    };
    // Typed in lower case against names in capitals: the search ignores case. "silva" is contained
    // in both names, begins only SILVA E FILHOS and ends only MARIA DA SILVA, so each pattern
    // gives a different list.
    p.Edit("Cliente").setText("silva");
    p.Onde().setCurrentText("Contendo");
    p.bbOKClick();
    EXPECT_EQ(nomes(), QStringList({"MARIA DA SILVA", "SILVA E FILHOS"}));
    // Panel 1 counts the rows found and panel 0 the contacts in total. The total of 4 includes the
    // supplier's contact, which the name filter leaves out.
    EXPECT_EQ(p.Painel(1), "Registros Encontrados: 2");
    EXPECT_EQ(p.Painel(0), "Total de Registros: 4");
    p.Onde().setCurrentText("Começando com");
    p.bbOKClick();
    EXPECT_EQ(nomes(), QStringList({"SILVA E FILHOS"}));
    p.Onde().setCurrentText("Terminando com");
    p.bbOKClick();
    EXPECT_EQ(nomes(), QStringList({"MARIA DA SILVA"}));
    // February has no day 31, so the search must stop with the message instead of running with a
    // corrected or empty date.
    p.Edit("DataSolInicial").setText("31/02/24");
    EXPECT_ANY_THROW(p.bbOKClick());
    EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
    delete fmPesquisaContato;
}

TEST_F(Contatos, ModoFornecedorEnviaAoFornecedor)
{
    CliqueMenu("miPrincFornecedoresContato");
    ASSERT_NE(fmClienteContato, nullptr);
    TfmClienteContato& j = *fmClienteContato;
    EXPECT_EQ(j.Modo(), 1);
    EXPECT_EQ(j.RotuloParceiro(), "Fornecedor");
    // The flag selects the table: true reads the supplier's address and false the customer's, for
    // the same code 00003.
    EXPECT_EQ(DestinoEmailContato("00003", true), "compras@recicla.com");
    EXPECT_EQ(DestinoEmailContato("00003", false), "outro@exemplo.com");
    dmParceiros->CarregaContato("00003", "F");
    ASSERT_EQ(dmParceiros->quContato.FieldByName("SEQUENCIA").AsInteger(), 4);
    // F8 hands the message to the station's mail program, which writes each argument on a line
    const QString cliente = pasta.filePath("cliente_email.sh"), argumentos = pasta.filePath("args.txt");
    QFile script(cliente);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> " + argumentos + "; done\n").toUtf8());
    // The script must be closed before it is run, so that its whole text is on disk; the execute
    // permission is set next, as a new file does not have it.
    script.close();
    QFile::setPermissions(cliente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", cliente);
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    // The key event is sent directly to the window, so this test needs neither focus nor
    // activation.
    QApplication::sendEvent(&j, &f8);
    QFile lidos(argumentos);
    // The arguments are read right after the key, so the handler must not return before the mail
    // program has written them.
    ASSERT_TRUE(lidos.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(lidos.readAll()).split('\n', Qt::SkipEmptyParts);
    // The first argument is skipped and not checked. Subject and body come from RESUMIDA and
    // OBSERVACAO of contact 4; each has to arrive as a single argument, since "Cotar papel" split
    // at its space would fill two lines.
    EXPECT_EQ(args.mid(1, 4), QStringList({"--subject", "COTACAO", "--body", "Cotar papel"})) << args.join('|').toStdString();
    EXPECT_EQ(args.value(args.size() - 1), "compras@recicla.com");
    // With a mail program configured, the application's own e-mail window stays closed.
    EXPECT_EQ(fmEnvioEmail, nullptr);
    const QString textos = TextosDoVisualizador([&] { j.bbRelatorioClick(); }).join("|");
    EXPECT_TRUE(textos.contains("Contato Com Fornecedor")) << textos.toStdString();
    EXPECT_TRUE(textos.contains("RECICLA LTDA"));
}

} // namespace

namespace {

// The contact's times in their "hh:mm" masks: shown as their hours and minutes, and a time typed is the time kept.
TEST_F(Contatos, HorasDoContatoMostramEGuardamOQueFoiDigitado)
{
    CliqueMenu("miPrincClienteContato");
    ASSERT_NE(fmClienteContato, nullptr);
    TfmClienteContato& j = *fmClienteContato;
    dmParceiros->CarregaContato("00001", "C");
    db::Query& c = dmParceiros->quContato;
    c.Edit();
    // The seconds are set on purpose: 14:35:20 must show as 14:35 and not push other digits into
    // the mask.
    c.FieldByName("HORA_SOLICITADA").SetValue(QTime(14, 35, 20));
    auto* solicitada = j.findChild<QLineEdit*>("dbedHoraSolicitada");
    auto* visita = j.findChild<QLineEdit*>("dbedHoraVisita");
    // findChild returns null when the name or the type does not match, so both pointers are
    // checked before use.
    ASSERT_TRUE(solicitada && visita);
    EXPECT_EQ(solicitada->displayText(), "14:35");
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    visita->setFocus(Qt::TabFocusReason);
    // In a masked field typing starts at the cursor, so it is placed at the first digit. The four
    // digits pass over the colon of the mask, and 0930 becomes 09:30.
    visita->setCursorPosition(0);
    QTest::keyClicks(visita, "0930");
    // Leaving the field hands the typed text to the dataset; before that, HORA_VISITA need not
    // hold it yet.
    QTest::keyClick(visita, Qt::Key_Tab);
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(c.FieldByName("HORA_VISITA").AsDateTime().time(), QTime(9, 30));
    EXPECT_EQ(visita->displayText(), "09:30");
    // Both times were set in an open edit, and cancelling it leaves the seeded row as it was.
    c.Cancel();
}

} // namespace
