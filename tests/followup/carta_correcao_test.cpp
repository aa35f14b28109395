// The correction letters: a letter started by picking its partner, its codes and text as stored, the event
// sequence per NF-e key, the authorised letter frozen, the electronic actions handed to Mor3Nfe70 and the
// paper letter read back from the viewer's PDF.
#include "ApoioAcompanhamento.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "followup/uCartaCorrecao.h"
#include "followup/uCartaCorrecaoImp.h"
#include "invoicing/uPesqDocSai.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Field.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "platform/siblings/Siblings.h"
#include "support/ApoioBusca.h"
#include "support/VisualizadorTeste.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace {

// EA's row 01 is updated, not inserted, because the copied database already has it. CCE and
// CLMOSTRALISTA start as 'S', and the tests that need them off change them later.
QStringList FixtureCarta()
{
    return {
        "update EA set NOME = 'Loja Teste', CICCGC = '12.345.678/0001-90', CIDADE = 'Recife', CCE = 'S', "
        "CLMOSTRALISTA = 'S' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, ESTADO, CEP) values ('00001', 'Maria', "
        "'Rua A, 10', 'Olinda', 'PE', '53000-000')",
    };
}

// The window under test is the global fmCartaCorrecao. Tests reach it through Janela, write
// letters directly with Carta and save through Salva, which takes the same path as a user's save.
class CartaCorrecao : public teste::SessaoAcompanhamento {
protected:
    void SetUp() override { Abre(FixtureCarta()); }
    void TearDown() override
    {
        // Pending changes are cancelled before the close, so a letter left in edit or insert by a
        // refusal does not get in its way. The window is then destroyed before the base class
        // drops `dm`, which owns the connection its query uses.
        if (fmCartaCorrecao) {
            dm->CancelarAlteracoes(fmCartaCorrecao->quCartaCorrecao);
            fmCartaCorrecao->Close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoAcompanhamento::TearDown();
    }
    TfmCartaCorrecao& Janela()
    {
        // Opened on first use, so a test can first insert letters or change options. Later calls
        // return the same window.
        if (!fmCartaCorrecao)
            AbrirJanelaModulo("TfmCartaCorrecao", ModoJanela::NovaCadaVez, QString::fromUtf8("Carta &Correção"));
        EXPECT_NE(fmCartaCorrecao, nullptr);
        return *fmCartaCorrecao;
    }
    // The customer picker answers with the customer of that name.
    void EscolheCliente(const QString& nome)
    {
        // The picker is modal and blocks sbPesqClienteClick, so its answers are queued beforehand
        // and run inside the picker's own event loop.
        QTimer::singleShot(0, [nome] {
            ASSERT_NE(fmPesquisaCliente, nullptr);
            // Group name and index together give the button's object name, here "rg10" and "rg31".
            // A button that is not there is skipped.
            for (const auto& [grupo, i] : {std::pair{QString("rg1"), 0}, std::pair{QString("rg3"), 1}})
                if (auto* r = fmPesquisaCliente->findChild<QRadioButton*>(grupo + QString::number(i)))
                    r->setChecked(true);
            fmPesquisaCliente->EscolheCampo();
            fmPesquisaCliente->Texto().SetText(nome);
            fmPesquisaCliente->bbOkClick();
            // The search alone does not end the picker. This result does, and it tells the waiting
            // click that a customer was chosen.
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        });
        Janela().sbPesqClienteClick();
    }
    void Marca(std::initializer_list<int> codigos)
    {
        // Codes count from 1 and boxes from 0, so code 5 is Caixa(4).
        for (int c : codigos) Janela().Caixa(c - 1)->setChecked(true);
    }
    // A refused save raises an exception that Guard handles as the user interface would. Tests
    // therefore check the message and the dataset's state after the call instead of catching
    // anything.
    void Salva() { ui::Guard([this] { dm->SalvarAlteracoes(Janela().quCartaCorrecao); }); }
    void Carta(int numero, const QString& colunas, const QString& valores)
    {
        // Goes straight to the table, past the window's checks, so a test can set up letters that
        // a save would refuse or number otherwise. `valores` is SQL text and brings its own
        // quotes.
        Executa("insert into AUGC39CI (CICODIGO, CLCODIGO, CIFILIAL, " + colunas + ") values (" + QString::number(numero) +
                ", '00001', '01', " + valores + ")");
    }
};

TEST_F(CartaCorrecao, AbreSemCartaEEscolherOClienteComecaUmaNova)
{
    TfmCartaCorrecao& f = Janela();
    EXPECT_EQ(f.Caption(), QString::fromUtf8("Viz39 - Emissão de Carta de Correção"));
    EXPECT_TRUE(f.quCartaCorrecao.IsEmpty());
    EscolheCliente("Maria");
    // Choosing the partner is enough to start a letter: the dataset goes to insert with number 1,
    // the first in an empty table, and today's date.
    ASSERT_EQ(f.quCartaCorrecao.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(f.quCartaCorrecao.FieldByName("CLCODIGO").AsString(), "00001");
    EXPECT_EQ(f.quCartaCorrecao.FieldByName("CICODIGO").AsInteger(), 1);
    EXPECT_EQ(f.quCartaCorrecao.FieldByName("CIDATA").AsDateTime().date(), QDate::currentDate());
    Marca({1, 5, 12});
    f.findChild<QPlainTextEdit*>("dbmeObservacao")->setPlainText(QString::fromUtf8("  Corrigir   o   endereço  "));
    // The field is set as well as the editor, so what gets saved does not hang on the editor
    // passing its text on.
    f.quCartaCorrecao.FieldByName("CIOBSERVACAO").SetAsString(QString::fromUtf8("  Corrigir   o   endereço  "));
    Salva();
    // Codes are stored with two digits and a semicolon after each, the last included. In the text
    // below, outer blanks are dropped and inner runs shrink to one.
    EXPECT_EQ(Valor("select CICODIGOCORRECAO from AUGC39CI where CICODIGO = 1").toString(), "01;05;12;");
    EXPECT_EQ(Valor("select CIOBSERVACAO from AUGC39CI where CICODIGO = 1").toString(),
              QString::fromUtf8("Corrigir o endereço"));
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou carta de correção' and TABELA = 'AUGC39CI' "
                    "and OBSERVACAO = 'Número: 1'")
                  .toInt(),
              1);
}

TEST_F(CartaCorrecao, AsCaixasSeguemACartaMostrada)
{
    Carta(1, "CITIPO, CICODIGOCORRECAO", "'N', '01;05;'");
    Carta(2, "CITIPO, CICODIGOCORRECAO", "'N', '12;'");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    // SalvarCorrecao builds the list from the checked boxes, so it shows here what the window
    // displays, not what the table holds. Moving to letter 2 must also clear boxes 01 and 05.
    EXPECT_EQ(f.SalvarCorrecao(), "01;05;");
    f.sbAnteriorProximoClick(1);
    EXPECT_EQ(f.SalvarCorrecao(), "12;");
    // unchecking a box and saving takes its code off
    f.sbAnteriorProximoClick(-1);
    // The boxes are not the stored field itself, so the dataset is put in edit first to give the
    // save something to post. Caixa(4) is code 05, and "01;05;" becomes "01;".
    f.quCartaCorrecao.Edit();
    f.Caixa(4)->setChecked(false);
    Salva();
    EXPECT_EQ(Valor("select CICODIGOCORRECAO from AUGC39CI where CICODIGO = 1").toString(), "01;");
    // The argument is a step from the current number: 1 + 5 = 6, and there is no letter 6.
    f.sbAnteriorProximoClick(5);
    EXPECT_TRUE(f.quCartaCorrecao.IsEmpty()) << "an absent number leaves the window without a letter";
}

TEST_F(CartaCorrecao, NoMaximo33ItensSemCortarALista)
{
    Carta(1, "CITIPO, CICODIGOCORRECAO", "'N', '01;'");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    f.quCartaCorrecao.Edit();
    for (int i = 0; i < 33; ++i) f.Caixa(i)->setChecked(true);
    Salva();
    const QString lista = Valor("select CICODIGOCORRECAO from AUGC39CI where CICODIGO = 1").toString();
    // 33 codes of three characters each, as in "01;", make 99 characters. The check on the ending
    // shows that the last code was not cut.
    EXPECT_EQ(lista.size(), 99);
    EXPECT_TRUE(lista.endsWith("33;"));
    f.quCartaCorrecao.Edit();
    // Index 33 is the 34th box. The save is refused as a whole: the stored list keeps its 33
    // codes, and the user can uncheck a box and save again.
    f.Caixa(33)->setChecked(true);
    Salva();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("A carta de correção comporta no máximo 33 itens de correção."));
    EXPECT_EQ(f.quCartaCorrecao.State(), db::DataSetState::dsEdit) << "the edit stays open";
    EXPECT_EQ(Valor("select CICODIGOCORRECAO from AUGC39CI where CICODIGO = 1").toString(), lista);
}

TEST_F(CartaCorrecao, SemParceiroRecusadaEDuasCartasDaMesmaChaveTemSequencias1E2)
{
    TfmCartaCorrecao& f = Janela();
    f.bbNovoClick();
    // The new letter has no partner yet, so the save is refused and the insert stays open. The
    // loop below fills in that same letter on its first pass, which is why bbNovoClick comes only
    // after n = 1.
    Salva();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Cliente inválido"));
    EXPECT_EQ(f.quCartaCorrecao.State(), db::DataSetState::dsInsert);
    for (int n = 1; n <= 2; ++n) {
        f.quCartaCorrecao.FieldByName("CLCODIGO").SetAsString("00001");
        // Both letters carry the same key. The sequence counts letters per key, so the first save
        // gets 1 and the second 2.
        f.quCartaCorrecao.FieldByName("MENFEIDNOTA").SetAsString("26240312345678000190550010000001231000001230");
        Salva();
        if (n == 1) f.bbNovoClick();
    }
    EXPECT_EQ(Valor("select list(CISEQEVENTOCCE, ';') from (select CISEQEVENTOCCE from AUGC39CI order by CICODIGO)")
                  .toString(),
              "1;2");
}

TEST_F(CartaCorrecao, CCeAutorizadaNaoSeAlteraNemSeExclui)
{
    Carta(1, "CITIPO, CIDOCUMENTO, CISERIE, OFCODIGO, CISEQEVENTOCCE", "'N', '000123', 'E1', '00010', 1");
    // The letter itself does not say that it is authorised. That comes from this row, which agrees
    // with it in document, series, branch, customer and operation.
    Executa("insert into ACEM14NE (NESEQUENCIA, MEDOCUMENTO, MESERIE, MEFILIAL, CLCODIGO, OFCODIGO, NEAUTORIZADO, "
            "NECODIGOMOTIVO, NERECIBO) values (1, '000123', 'E1', '01', '00001', '00010', 'G', 135, '1')");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    f.quCartaCorrecao.Edit();
    f.quCartaCorrecao.FieldByName("CIDOCUMENTOOUTROS").SetAsString("X");
    Salva();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Não é possível alterar uma CC-e já autorizada"));
    // The refused edit is still open and has to be dropped before the deletion. The messages are
    // cleared too, since the same text is expected again and must come from the deletion this
    // time.
    dm->CancelarAlteracoes(f.quCartaCorrecao);
    ui.Clear();
    ui.AnswerQuestion("Sim");
    ui::Guard([&] { dm->ExcluirRegistro(f.quCartaCorrecao); });
    EXPECT_EQ(Valor("select count(*) from AUGC39CI").toInt(), 1);
    EXPECT_TRUE(ui.LastMessage().contains(QString::fromUtf8("Não é possível alterar uma CC-e já autorizada")))
        << ui.LastMessage().toStdString();
}

TEST_F(CartaCorrecao, AcoesEletronicasVaoAoPacoteSemExporASenha)
{
    Carta(1, "CITIPO, CIDOCUMENTO, CISERIE, OFCODIGO", "'N', '000123', 'E1', '00010'");
    // Records the calls meant for the sibling package so they can be inspected. It has to exist
    // before the first click.
    siblings::Recorder gravador;
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    f.btnProcessarClick();
    QList<siblings::CallRecord> chamadas = gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "G");
    EXPECT_FALSE(chamadas[0].args.value(1).toString().isEmpty());
    EXPECT_EQ(chamadas[0].args.value(2).toString(), IbUserName);
    EXPECT_EQ(chamadas[0].args.value(3).toString(), IbPassword);
    // The password goes to the package as an argument, but no line of the trace may contain it.
    for (const QString& l : Rastro()) EXPECT_FALSE(l.contains(IbPassword)) << l.toStdString();

    // The earlier "G" call is forgotten, so an empty list below means that printing made no call
    // of its own. Both printing and e-mail wait for the event's text to be on file.
    gravador.Clear();
    f.btnImprimirClick();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("A Carta de correção não está autorizada.\rProceda com o envio antes de imprimir."));
    EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
    ui.Clear();
    f.btnEmailClick();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("A Carta de correção não está autorizada.\rProceda com o envio antes de imprimir."));
    EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty()) << "no e-mail without the event";
    // OBCODIGO is the letter's branch 01, document 000123, series E1, operation 00010 and customer
    // 00001 run together. With this row present, the same two buttons pass OBTEXTO to the package.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01000123E10001000001', 'D', 2, 'EVENTO')");
    f.btnImprimirClick();
    chamadas = gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "IMPCCE");
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "EVENTO");
    gravador.Clear();
    f.btnEmailClick();
    chamadas = gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toString(), "ENVCCE");
}

TEST_F(CartaCorrecao, SerieQueNaoENFeSoSalvaEImprimeNoPapel)
{
    // Series "1" does not start with E, so this letter has no electronic event and is printed on
    // paper.
    Carta(1, "CITIPO, CIDOCUMENTO, CISERIE, OFCODIGO, CIDATA, CICODIGOCORRECAO",
          "'N', '000123', '1', '00010', '2024-03-05', '01;05;12;'");
    siblings::Recorder gravador;
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    f.quCartaCorrecao.Edit();
    // Writing the field leaves a change pending. The return to dsBrowse below then shows that the
    // buttons saved the letter, though nothing went to the package.
    f.quCartaCorrecao.FieldByName("CIDOCUMENTOOUTROS").SetAsString({});
    f.btnProcessarClick();
    f.btnEmailClick();
    EXPECT_EQ(f.quCartaCorrecao.State(), db::DataSetState::dsBrowse) << "saved";
    EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
    // With the C locale as default, the month comes out in Portuguese only if the letter asks for
    // that language itself. The Brazilian default is put back before the first assertion, which
    // could leave the test early.
    QLocale::setDefault(QLocale::c());
    const QString pdf = test::PdfDoVisualizador(Pasta(), [&] { f.btnImprimirClick(); });
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
    const QString t = apoio::Texto(pdf);
    // Runs of blanks and line breaks become single spaces, so the expected phrases match however
    // the PDF splits its lines.
    const QString s = t.simplified();
    const QDate hoje = QDate::currentDate();
    const QString data = "Recife, " + hoje.toString("dd") + "  de " +
                         QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(hoje.month());
    EXPECT_TRUE(s.contains(data.simplified())) << data.toStdString() << "\n" << s.toStdString();
    // "Recife, " has 8 characters, so mid(8) is the date without the city. The left side is cut to
    // the same length, and whatever DataPorExtenso adds after the month is not compared here.
    EXPECT_EQ(TqrCartaCorrecaoImp::DataPorExtenso(hoje).left(data.size() - 8), data.mid(8));
    for (const char* x : {"( ) Sua NOTA FISCAL Nº", "(X) Nossa NOTA FISCAL Nº000123 Série: 1 Data: 05/03/2024",
                          "Carimbo:", "Carimbo e Assinatura", "Prezado(s) Senhor(es)", "Maria", "Olinda - PE"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(x))) << x << "\n" << s.toStdString();
    // the marks stand beside their items
    for (const char* item : {"01 Razão Social", "05 Nº Inscrição CGC/MF", "12 Unidade-Produto"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(item) + " (X)")) << item << "\n" << s.toStdString();
    // Code 02 is not in the letter's list, so its item is printed with an empty mark.
    EXPECT_TRUE(s.contains(QString::fromUtf8("02 Endereço ( )"))) << s.toStdString();
}

TEST_F(CartaCorrecao, CartaSemTipoImprimeAsDuasLinhasSemMarcaEOCliente)
{
    Executa("update EA set CCE = 'N'");
    // The company row was read when the session opened. Without closing and opening the query
    // again, the window would still see CCE as 'S'.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Carta(1, "CIDOCUMENTO, CISERIE, CIDATA", "'000123', '1', '2024-03-05'");
    // Makes the kind null whatever value the column may have received from the insert above.
    Executa("update AUGC39CI set CITIPO = null");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    const QString pdf = test::PdfDoVisualizador(Pasta(), [&] { f.btnImprimirClick(); });
    ASSERT_FALSE(pdf.isEmpty());
    const QString s = apoio::Texto(pdf).simplified();
    // Without a kind neither line gets its mark, and the partner is looked up as a customer.
    for (const char* x : {"( ) Sua NOTA FISCAL Nº", "( ) Nossa NOTA FISCAL Nº", "Maria", "Olinda - PE"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(x))) << x << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains("(X) Sua")) << s.toStdString();
    EXPECT_FALSE(s.contains("(X) Nossa")) << s.toStdString();
}

TEST_F(CartaCorrecao, ImportarDocumentoComecaUmaCartaComODocumentoESuaChave)
{
    Executa("update EA set UGFILTRAFILIAL = 'N', UGRECUPERAPESQ = 'S', UGCONTAREGISTROPESQ = 'N', "
            "UGCREATORPESQUISA = 'N'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (10, '2', 'VENDA')");
    // one number in two electronic series, each with its access key: the key comes back from the authority, which
    // no run here reaches
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MENFEIDNOTA) values "
            "(123, 'E1', '01', '00001', 10, '2024-03-05', '26240312345678000190550010000001231000001230')");
    // A second document that differs in series and key. If the import looked up the key by number
    // alone, it could come back with 'OUTRA'.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MENFEIDNOTA) values "
            "(123, 'E2', '01', '00001', 10, '2024-03-05', 'OUTRA')");
    TfmCartaCorrecao& f = Janela();
    // Set inside the queued step and checked after the click. An assertion failing in the lambda
    // only leaves the lambda, so this flag shows whether the choice was really made.
    bool escolheu = false;
    QTimer::singleShot(0, [&escolheu] {
        auto* w = dynamic_cast<TfmPesquisaDocumentosSaida*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        // The wide range takes in the document's date, 2024-03-05, so number and series do the
        // narrowing. Number 123 alone matches two documents, and series E1 leaves one.
        w->findChild<QLineEdit*>("edDataInicial")->setText("01/01/20");
        w->findChild<QLineEdit*>("edDataFinal")->setText("31/12/40");
        w->findChild<QRadioButton*>("rgOnde4")->setChecked(true);
        w->findChild<QLineEdit*>("edDocumento")->setText("000123");
        w->findChild<QLineEdit*>("edSerie")->setText("E1");
        w->bbOkClick();
        escolheu = w->quConsulta.Active() && w->quConsulta.RecordCount() == 1;
        // Closes the search with OK once the single row is loaded. btnImportarClick waits for this
        // and then copies the document into the letter.
        w->SetModalResult(ui::mrOk);
    });
    ui::Guard([&f] { f.btnImportarClick(); });
    ASSERT_TRUE(escolheu);
    db::Query& c = f.quCartaCorrecao;
    ASSERT_EQ(c.State(), db::DataSetState::dsInsert) << "no letter shown: a new one";
    EXPECT_EQ(c.FieldByName("CLCODIGO").AsString(), "00001");
    EXPECT_EQ(c.FieldByName("CIFILIAL").AsString(), "01");
    // The number is stored as 123 in the document and arrives in the letter padded to six digits.
    EXPECT_EQ(c.FieldByName("CIDOCUMENTO").AsString(), "000123");
    EXPECT_EQ(c.FieldByName("CISERIE").AsString(), "E1");
    EXPECT_EQ(c.FieldByName("OFCODIGO").AsInteger(), 10);
    EXPECT_EQ(c.FieldByName("MEDATA").AsDateTime().date(), QDate(2024, 3, 5));
    EXPECT_EQ(c.FieldByName("MENFEIDNOTA").AsString(), "26240312345678000190550010000001231000001230")
        << "the key of that document, series included";
    Salva();
    EXPECT_EQ(Valor("select CISEQEVENTOCCE from AUGC39CI").toInt(), 1);
}

TEST_F(CartaCorrecao, SoSerieEletronicaComEVaiAoPacote)
{
    siblings::Recorder gravador;
    TfmCartaCorrecao& f = Janela();
    int numero = 0;
    // An electronic series is E followed by something. These come close without being one: another
    // letter in front, the E at the end, or an E alone.
    for (const char* serie : {"S1", "C1", "1E", "E"}) {
        Carta(++numero, "CITIPO, CIDOCUMENTO, CISERIE, OFCODIGO", QString("'N', '000123', '%1', '00010'").arg(serie));
        f.CarregaCartaCorrecao(numero);
        f.btnProcessarClick();
        f.btnEmailClick();
        // The recorder is not cleared between series, so the list has to stay empty over the whole
        // loop.
        EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty()) << serie;
    }
}

TEST_F(CartaCorrecao, CartaDoFornecedorComOutrosDocumentosESemFilial)
{
    // The supplier has the same code, 00001, as customer Maria. The kind 'S' alone decides whose
    // name and address are printed.
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FUF, FCEP) values ('00001', 'F', "
            "'Fornecedora Sul', 'Av B, 20', 'Caruaru', 'PE', '55000-000')");
    // Written without the Carta helper, which would set branch 01, because this letter must have
    // none.
    Executa("insert into AUGC39CI (CICODIGO, CLCODIGO, CIFILIAL, CITIPO, CIDOCUMENTO, CIDOCUMENTOOUTROS, CISERIE, "
            "CIDATA) values (1, '00001', null, 'S', '000555', '000556', '1', '2024-03-05')");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    const QString pdf = test::PdfDoVisualizador(Pasta(), [&] { f.btnImprimirClick(); });
    ASSERT_FALSE(pdf.isEmpty());
    const QString s = apoio::Texto(pdf).simplified();
    // The second document number follows the first on the same line, joined by " , ".
    for (const char* x : {"(X) Sua NOTA FISCAL Nº000555 , 000556 Série: 1 Data: 05/03/2024", "( ) Nossa NOTA FISCAL Nº",
                          "Fornecedora Sul", "Av B, 20", "Caruaru", "55000-000"})
        EXPECT_TRUE(s.contains(QString::fromUtf8(x))) << x << "\n" << s.toStdString();
    EXPECT_FALSE(s.contains("Maria")) << "the supplier's block, not the customer's";
    EXPECT_FALSE(s.contains("Filial")) << "no branch on the letter";
}

TEST_F(CartaCorrecao, SemListasONomeDoParceiroSoParaLer)
{
    Executa("update EA set CLMOSTRALISTA = 'N'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'F', 'Fornecedora Sul')");
    Carta(1, "CITIPO", "'N'");
    Carta(2, "CITIPO", "'S'");
    TfmCartaCorrecao& f = Janela();
    // The pointer stays good for both letters, because moving between them keeps the same window.
    auto* nome = f.findChild<QLineEdit*>("edNome");
    f.CarregaCartaCorrecao(1);
    EXPECT_FALSE(f.findChild<QWidget*>("dblcCliente")->isVisible()) << "the list detached";
    EXPECT_TRUE(nome->isVisible());
    EXPECT_TRUE(nome->isReadOnly());
    EXPECT_EQ(nome->text(), "Maria");
    f.sbAnteriorProximoClick(1);
    // Both letters have partner code 00001, so the name changes from customer to supplier through
    // CITIPO alone, and the move has to look it up again.
    EXPECT_EQ(nome->text(), "Fornecedora Sul") << "kind \"S\": the supplier";
}

TEST_F(CartaCorrecao, SuaNotaFiscalPesquisaOFornecedor)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00900', 'F', 'FORNECEDORA SUL')");
    Carta(1, "CITIPO", "'S'");
    TfmCartaCorrecao& f = Janela();
    f.CarregaCartaCorrecao(1);
    ASSERT_EQ(f.findChild<QComboBox*>("dbcbTipo")->currentText(), "Sua Nota Fiscal");
    teste::Roteiro r;
    // The search opened by the click below is modal, so its step is scripted first: choose the
    // field, type part of the name and press F3.
    r.Depois([](QWidget* d) {
        teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);
        teste::Filho<QLineEdit>(d, "edTexto")->setText("FORNECEDORA");
        teste::Tecla(d, Qt::Key_F3);
    });
    ui::Guard([&f] { f.sbPesqClienteClick(); });
    EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(", ").toStdString();
    // A letter is on screen, so the choice opens that one for editing and replaces its partner
    // 00001. With an empty window, choosing a partner starts a new letter instead.
    EXPECT_EQ(f.quCartaCorrecao.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(f.quCartaCorrecao.FieldByName("CLCODIGO").AsString(), "00900") << "the supplier search, not the customer's";
}

} // namespace
