// The mass-mailing window's recipients: opened from its menu item, the three sources by "Destino", the
// filters of each source, typed lists that hold quotes or SQL, the contacts' birthdays across the new year.
#include "BancoMensagens.h"
#include "core/uEntradasPacotes.h"
#include "messaging/Uemailauto.h"
#include "messaging/Uemaileditorhtml.h"
#include "messaging/UemailautoInterno.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTextEdit>

namespace {

using namespace mensagens_teste;

// The eight rows below serve all the cases, which drive the window as a user would: set controls
// by their object names, press "btPesquisar", then read the result from the window's own query
// quPesq. Filters set in one step stay for the next, because Janela returns the same window until
// TearDown.
class Destinatarios : public BancoMensagens {
protected:
    // Each row has a part in some filter. Customer 00002 is type 5, the inactive one, and has its
    // own RAMO '02' but also a row in AUGC03RR that ties it to '01'. Customer 00003 has an empty
    // e-mail and no registration date. Contacts hang on a customer ("C") or a supplier ("F")
    // through ANVINCULOCODIGO.
    void LinhasDeTodoCaso() override
    {
        const char* linhas[] = {
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL, EMAILCOMERCIAL, TIPO_CLIENTE, RAMO, CIDADE, ESTADO, "
            "DATA_CADASTRO) values ('00001', 'Ana Lima', 'ana@cliente.test', 'compras@ana.test', '1', '01', "
            "'Campinas', 'SP', '15/03/24')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL, CONTATO, TIPO_CLIENTE, RAMO, ESTADO, DATA_CADASTRO) "
            "values ('00002', 'Bruno Reis', 'bruno@cliente.test', 'Carla', '5', '02', 'SP', '02/01/25')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL, TIPO_CLIENTE, RAMO, ESTADO) "
            "values ('00003', 'Casa Verde Ltda', '', '1', '03', 'RJ')",
            "insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00002', '01')",
            "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOBS2, FCONTATO, FUF) "
            "values ('00045', 'F', 'Metalúrgica Beta Ltda', 'vendas@beta.test', 'Davi', 'SP')",
            "insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANEMAIL, ANDATA, ANTIPO) "
            "values (1, 'Eva Souza', 'C', '00001', 'eva@ana.test', '1990-12-28', 'C')",
            "insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANEMAIL, ANDATA) "
            "values (2, 'Fábio Nunes', 'F', '00045', 'fabio@beta.test', '1985-01-03')",
            "insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, ANEMAIL, ANDATA) "
            "values (3, 'Gil Prado', 'C', '00002', 'gil@bruno.test', '1992-03-20')",
        };
        for (const char* l : linhas)
            Executa(QString::fromUtf8(l));
    }
    // The window goes before the base class's teardown because it holds the query. Deleting a null
    // pointer does nothing, so cases that never open the HTML editor pass here too.
    void TearDown() override
    {
        delete fmEmailAutomatico;
        delete fmEmailEditorHTML;
        BancoMensagens::TearDown();
    }
    // Opens the window by package and name, as the menu does, on the first call only.
    TfmEmailAutomatico& Janela()
    {
        if (!fmEmailAutomatico)
            pacotes::ShowJanela("Out", "fmEmailAutomatico");
        EXPECT_NE(fmEmailAutomatico, nullptr);
        return *fmEmailAutomatico;
    }
    // Opens the window if need be. The result is null when no child has both this name and this
    // type.
    template <class T> T* W(const char* nome) { return Janela().findChild<T*>(QString::fromLatin1(nome)); }
    // 0 is customers, 1 suppliers, 2 contacts and 3 all of them, the choice a new window starts
    // with.
    void Destino(int i) { W<QRadioButton>(QString("rbDestino%1").arg(i).toLatin1())->setChecked(true); }
    // A QLabel has no click(), so the left button's release is sent to it directly. sendEvent
    // returns after the label has handled it, and the effect can be checked on the next line.
    void Clica(const char* rotulo)
    {
        QLabel* l = W<QLabel>(rotulo);
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    // The search's rows as "kind code email", in the order they came.
    QStringList Pesquisa()
    {
        W<QAbstractButton>("btPesquisar")->click();
        QStringList r;
        db::Query& q = Janela().quPesq;
        // Codes and addresses are trimmed. A row without an address keeps the blank after its
        // code, as in "Cliente 00003 ".
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("ID").DisplayText() + " " + q.FieldByName("Codigo").AsString().trimmed() + " " +
                     q.FieldByName("Email").AsString().trimmed();
        return r;
    }
    QStringList Codigos()
    {
        QStringList r;
        for (const QString& l : Pesquisa())
            r << l.section(' ', 1, 1);
        return r;
    }
};

TEST_F(Destinatarios, PeloMenuTodosSemFiltro)
{
    TfmEmailAutomatico& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Ferramenta de Envio de Mala Direta Eletrônica");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.Destino(), 3);
    EXPECT_TRUE(W<QCheckBox>("ckEmailComercial")->isVisible());
    EXPECT_EQ(W<QComboBox>("cbEstado")->count(), 27);
    EXPECT_EQ(W<QTabWidget>("pcPrincipal")->currentIndex(), 0);
    const QStringList todos = Pesquisa();
    // Compared as a set, so the order in which the three sources come is left open.
    EXPECT_EQ(QSet<QString>(todos.begin(), todos.end()),
              (QSet<QString>{"Cliente 00001 ana@cliente.test", "Cliente 00002 bruno@cliente.test", "Cliente 00003 ",
                             "Fornecedor 00045 vendas@beta.test", "Contato 1 eva@ana.test",
                             "Contato 2 fabio@beta.test", "Contato 3 gil@bruno.test"}));
    auto* grade = W<ui::DBGrid>("dbgdPesquisa");
    ASSERT_EQ(grade->ColumnCount(), 4);
    EXPECT_EQ(grade->Columns(0).Title, "Código");
    EXPECT_EQ(grade->Columns(0).Width, 75);
    EXPECT_EQ(grade->Columns(1).Width, 185);
    EXPECT_EQ(grade->Columns(2).Width, 231);
    EXPECT_EQ(grade->Columns(3).Title, "Tipo");

    // Seven rows become six: 00002 drops out for its type, while contact 3, tied to that customer,
    // stays.
    W<QCheckBox>("ckExcClassInativo")->setChecked(true);
    EXPECT_EQ(Pesquisa().size(), 6);
    EXPECT_FALSE(Codigos().contains("00002")) << "Bruno is inactive";
    EXPECT_TRUE(Codigos().contains("3")) << "Bruno's contact is no customer row";
    // Lets pending layout and painting finish before the picture is taken. It is saved only when
    // the build directory is set and is not compared with anything.
    QApplication::processEvents();
    if (const QByteArray pasta = qgetenv("MOR3_BUILD_DIR"); !pasta.isEmpty())
        f.grab().save(QString::fromLocal8Bit(pasta) + "/fmEmailAutomatico.png");
}

TEST_F(Destinatarios, FiltrosDosClientesEFornecedores)
{
    Janela();
    Destino(0);
    W<QCheckBox>("ckEmailComercial")->setChecked(true);
    EXPECT_TRUE(Pesquisa().contains("Cliente 00001 compras@ana.test"));
    Destino(1);
    // The box is hidden while still checked, and the supplier's row must come out unchanged by it.
    EXPECT_FALSE(W<QCheckBox>("ckEmailComercial")->isVisible());
    EXPECT_EQ(Pesquisa(), QStringList{"Fornecedor 00045 vendas@beta.test"});
    W<QCheckBox>("ckEmailComercial")->setChecked(false);

    // Branch '01' finds 00001 by its own RAMO and 00002 through AUGC03RR; a click on the label
    // turns the list into an exclusion, which leaves 00003. The code range includes both ends. The
    // dates from 01/03/2024 to 31/12/2024 keep 15/03/24 and drop 02/01/25 and the customer without
    // a date.
    struct Caso {
        const char* nome;
        std::function<void()> filtro;
        // Compared in this order. The list with SQL in it expects no rows: read as part of the
        // statement, its "or" would have matched every customer.
        QStringList codigos;
    } casos[] = {
        {"classificacao", [&] { W<QComboBox>("cbClassificaCliente")->setCurrentText(" 1 - Bom Pagador"); },
         {"00001", "00003"}},
        {"ramos_aleatorios", [&] { W<QLineEdit>("edRamosCli")->setText("'01'"); }, {"00001", "00002"}},
        {"ramos_excetos", [&] { W<QLineEdit>("edRamosCli")->setText("'01'"); Clica("laRamosCli"); }, {"00003"}},
        {"codigos_aleatorios", [&] { W<QLineEdit>("edCodIni")->setText("'00001','00003'"); }, {"00001", "00003"}},
        {"lista_com_sql", [&] { W<QLineEdit>("edCodIni")->setText("'00001') or ('1'='1"); }, {}},
        {"cidade_e_uf", [&] { W<QLineEdit>("edCidade")->setText("Campi"); W<QComboBox>("cbEstado")->setCurrentText("SP"); },
         {"00001"}},
        {"faixa_de_codigos", [&] { W<QLineEdit>("edCodCliIni")->setText("00002"); W<QLineEdit>("edCodCliFim")->setText("00003"); },
         {"00002", "00003"}},
        {"data_de_cadastro", [&] { W<ui::DateEdit>("mdCadastroIni")->SetDate(QDate(2024, 3, 1)); W<ui::DateEdit>("mdCadastroFim")->SetDate(QDate(2024, 12, 31)); },
         {"00001"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        W<QAbstractButton>("btNovo")->click();
        // The label toggles, and "ramos_excetos" leaves it on exclusion. Its caption is read
        // first, since a click when it already says "Aleatórios" would switch it the wrong way.
        if (W<QLabel>("laRamosCli")->text() != "Ramos (Aleatórios)")
            Clica("laRamosCli");
        W<QComboBox>("cbClassificaCliente")->setCurrentIndex(0);
        Destino(0);
        c.filtro();
        // Codigos runs the search before the message is built, so a failure prints the statement
        // of this very case.
        EXPECT_EQ(Codigos(), c.codigos) << Janela().quPesq.SQLText().toStdString();
    }
    // An empty result could also come from a statement that failed; the count of logged errors
    // tells the two apart.
    EXPECT_EQ(errosEsperados, Conta("ARQLOGEXCEPT")) << "nothing but the recipient select ran";
}

// Day and month compared as month * 100 + day, a range that passes the new year wrapping round.
TEST_F(Destinatarios, AniversarioDosContatos)
{
    Janela();
    Destino(2);
    // 25/12 to 05/01 becomes 1225 to 105. The start is the larger, so a birthday matches at or
    // after 1225 (contact 1, 1228) or at or before 105 (contact 2, 103); contact 3, 320, is
    // neither. The birth years play no part. A null date leaves that end open.
    const struct {
        QDate de, ate;
        QStringList codigos;
    } casos[] = {
        {QDate(2025, 12, 25), QDate(2026, 1, 5), {"1", "2"}},
        {QDate(2025, 3, 15), QDate(2025, 4, 10), {"3"}},
        {QDate(2025, 12, 1), {}, {"1"}},
        {{}, QDate(2025, 1, 31), {"2"}},
    };
    for (const auto& c : casos) {
        // Both ends are set each time, so a null date also clears what the case before had put
        // there.
        W<ui::DateEdit>("mdAniversarioIni")->SetDate(c.de);
        W<ui::DateEdit>("mdAniversarioFim")->SetDate(c.ate);
        EXPECT_EQ(Codigos(), c.codigos) << c.de.toString().toStdString();
    }
}

TEST_F(Destinatarios, ConsultaMostradaAoMestreENovoLimpa)
{
    Janela();
    // While this global is on, the search shows its statement in a message.
    bDetectarErroSQL = true;
    Destino(0);
    W<QLineEdit>("EdAssunto")->setText("Novidades");
    W<QPlainTextEdit>("meMsgVar")->setPlainText("variável");
    W<QLineEdit>("edCfgRemete")->setText("loja@empresa.com.br");
    Pesquisa();
    const ui::Shown& mostrado = tela->History().last();
    EXPECT_EQ(mostrado.title, "Confirmação");
    EXPECT_TRUE(mostrado.text.contains("Consulta Mala Direta.")) << mostrado.text.toStdString();
    EXPECT_TRUE(mostrado.text.contains("from AUGC0301 c"));
    // Being global, the switch would otherwise stay on for the cases that follow.
    bDetectarErroSQL = false;
    W<QAbstractButton>("btNovo")->click();
    EXPECT_FALSE(Janela().quPesq.Active());
    EXPECT_EQ(W<QLineEdit>("EdAssunto")->text(), "");
    EXPECT_EQ(W<QPlainTextEdit>("meMsgVar")->toPlainText(), "");
    EXPECT_EQ(W<QLineEdit>("edCfgRemete")->text(), "loja@empresa.com.br") << "the settings stay";
}

TEST_F(Destinatarios, CodigoAleatorioDeOutroPacote)
{
    // No window is open yet: the call opens it, fills in the message and runs the search. Its last
    // argument follows the numbers of Destino, 1 for suppliers here and 0 for customers below.
    PesquisarEmailCodigoAleatorio("'00045'", "Promoção de março", 1);
    ASSERT_NE(fmEmailAutomatico, nullptr);
    TfmEmailAutomatico* f = fmEmailAutomatico;
    EXPECT_TRUE(W<QPlainTextEdit>("meMsgVar")->toPlainText().startsWith("Promoção de março"));
    EXPECT_EQ(f->quPesq.FieldByName("Codigo").AsString(), "00045");
    W<QPlainTextEdit>("meMsgVar")->appendPlainText("anterior");
    PesquisarEmailCodigoAleatorio("'00001'", "Segunda", 0);
    EXPECT_EQ(fmEmailAutomatico, f) << "the same window searches again";
    EXPECT_EQ(f->quPesq.FieldByName("Codigo").AsString(), "00001");
    // The new message goes in front of the text already there.
    EXPECT_TRUE(W<QPlainTextEdit>("meMsgVar")->toPlainText().startsWith("Segunda\nPromoção de março"));
}

// The letter paper opens in its editor from the label; saved under another name, the tab keeps its own.
TEST_F(Destinatarios, PapelDeCartaNoEditor)
{
    GravaArquivo("papel.html", "<p>#NOME#</p><p>#TEXTO#</p>");
    Janela();
    W<QLineEdit>("edCfgPapelCarta")->setText(Pasta() + "papel.html");
    Clica("laCfgPapelCarta");
    ASSERT_NE(fmEmailEditorHTML, nullptr);
    TfmEmailEditorHTML* editor = fmEmailEditorHTML;
    EXPECT_EQ(editor->windowTitle(), "Editor Mensagem Mala Direta");
    EXPECT_EQ(editor->size(), QSize(870, 500));
    // A new cursor on a document starts at position 0, so the text lands before #NOME#.
    QTextCursor c(editor->Editor()->document());
    c.insertText("Caro cliente");
    // The answer is set before the click, because the save dialog is asked for during it.
    tela->AnswerSaveFile(Pasta() + "papel2.html");
    editor->findChild<QAbstractButton*>("btSalvar")->click();
    const QString salvo = QString::fromUtf8(LeArquivo("papel2.html"));
    for (const char* t : {"Caro cliente", "#NOME#", "#TEXTO#", "charset=\"utf-8\""})
        EXPECT_TRUE(salvo.contains(t)) << t;
    EXPECT_EQ(W<QLineEdit>("edCfgPapelCarta")->text(), Pasta() + "papel.html");
    EXPECT_EQ(editor->Arquivo(), Pasta() + "papel2.html");

    // These bytes are Windows-1252 with no charset named, whereas the editor saves UTF-8; "Olá"
    // must read correctly all the same. The blanks around the path in the next call must be
    // ignored.
    GravaArquivo("outro.html", Para1252("<p>Olá</p>"));
    SelecionaEmailEditorHTML(" " + Pasta() + "outro.html ");
    EXPECT_EQ(fmEmailEditorHTML, editor);
    EXPECT_EQ(editor->Editor()->toPlainText(), "Olá");
    // A file that does not exist empties the editor without a message, and the text of the file
    // before it must not remain.
    SelecionaEmailEditorHTML(Pasta() + "nao_existe.html");
    EXPECT_EQ(editor->Editor()->toPlainText(), "");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

} // namespace
