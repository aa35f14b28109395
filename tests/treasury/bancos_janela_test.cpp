// The bank account register as its menu item opens it, on a real database: typing, saving, finding and
// printing accounts, the settings pages each bank and layout call for, the checks after a save, the fields
// formatted as the user leaves them, and the key change as one unit.
#include "ApoioBancos.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "../platform/report/ApoioRelatorio.h"
#include "support/ApoioBusca.h"
#include "support/TestDatabase.h"
#include "support/VisualizadorTeste.h"
#include "treasury/uBanco.h"
#include "treasury/uBancoValidacao.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

// inside the helpers' namespace, so that nothing here reaches the other files of the unity build
namespace apoio_bancos {
namespace {


// Drives the register through its real controls, found by object name under the global fmBanco.
// The helpers need the window open, so AbreJanela comes first in each case and again after the
// window is closed.
class JanelaBanco : public ContasBanco {
protected:
    // The assertion leaves this helper only, so after a wrong button name the test goes on with
    // the failure recorded.
    void Clica(const char* botao)
    {
        QAbstractButton* b = fmBanco->findChild<QAbstractButton*>(botao);
        ASSERT_NE(b, nullptr) << botao;
        b->click();
    }
    QTabWidget& Abas() { return *fmBanco->findChild<QTabWidget*>("pCCadastro"); }
    // The page is found by its widget and not by its position or caption, since captions change
    // with the record. A name that matches no page also reads as not visible.
    bool AbaVisivel(const char* pagina) { return Abas().isTabVisible(Abas().indexOf(fmBanco->findChild<QWidget*>(pagina))); }
    QString Aba(const char* pagina) { return Abas().tabText(Abas().indexOf(fmBanco->findChild<QWidget*>(pagina))); }
    QString Rotulo(const char* nome) { return fmBanco->findChild<QLabel*>(nome)->text(); }
    // the check boxes of "Config CNAB" shown, by caption
    QStringList Extras()
    {
        // isHidden is asked instead of isVisible because the page is usually not the current tab,
        // and then isVisible would be false for every box on it.
        QStringList r;
        for (ui::DBCheckBox* c : fmBanco->findChild<QWidget*>("TbCnab")->findChildren<ui::DBCheckBox*>())
            if (!c->isHidden() && c->isEnabled())
                r << c->text();
        // Sorted so that the result does not depend on the order in which the boxes were created;
        // the expected lists must be in the same order.
        r.sort();
        return r;
    }
    db::Query& Q() { return dmFinanceiro()->quBanco; }
    // Sends the focus-out event straight to the control, so its leaving code runs whether or not
    // it really had the focus.
    void Sai(QWidget* edit)
    {
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &saida);
    }
    // A missing control is recorded as a failure but still returned as null, so the name has to be
    // right before the result is used.
    template <class W = QWidget> W* Filho(const char* nome)
    {
        W* w = fmBanco->findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
};

// Follows one account from the empty register through insertion and saving to closing. The key
// edit is open only while the record is being inserted.
TEST_F(JanelaBanco, MenuAbreNovoSalvaESai)
{
    TfmBanco& f = AbreJanela();
    EXPECT_EQ(f.windowTitle(), "Viz09 - Cadastro Contas de Bancos");
    EXPECT_EQ(Abas().currentWidget()->objectName(), "tsCadastro");
    EXPECT_EQ(Aba("tsCANB"), "Dados CNAB && Outros");
    QWidget* codigo = Filho("dbedCodigo");
    EXPECT_FALSE(codigo->isEnabled());
    Clica("bbnovo");
    EXPECT_TRUE(codigo->isEnabled());
    Q().FieldByName("CODIGO_BANCO").SetText("020");
    Q().FieldByName("NOME_BANCO").SetText("Banco Novo");
    EXPECT_TRUE(codigo->isEnabled()) << "the whole insertion";
    Q().FieldByName("COD_AGENCIA").SetText("0001");
    Clica("bbSalvar");
    // The case never sets BCATIVO, so this also shows that a new account is stored as active.
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '020' and NOME_BANCO = 'Banco Novo' and COD_AGENCIA = '0001' and "
                                "BCATIVO = 'S'"),
              1);
    EXPECT_FALSE(codigo->isEnabled());
    Clica("bbSair");
    // The closed window is destroyed by a deferred deletion, so the global pointer can be tested
    // only after these have run.
    Libera();
    EXPECT_EQ(fmBanco, nullptr);
}

// The settings pages and their captions follow the record, the bank and the layout.
TEST_F(JanelaBanco, PaginasELegendasPorBancoELayout)
{
    Insere(Com(S1(), {{"CODIGO_BANCO", "001"}}));
    // The switch is tried with three values: N hides both settings pages, A shows the slip page
    // alone, and V, further down, shows the remittance page as well.
    Opcao("N");
    AbreJanela();
    EXPECT_FALSE(AbaVisivel("TbConfigBoleto"));
    EXPECT_FALSE(AbaVisivel("TbCnab"));
    Clica("bbSair");
    Libera();

    Opcao("A");
    AbreJanela();
    EXPECT_TRUE(AbaVisivel("TbConfigBoleto"));
    EXPECT_EQ(Aba("TbConfigBoleto"), "Config. Boleto Santander");
    EXPECT_EQ(Rotulo("LbOperacao"), u("Operação"));
    EXPECT_FALSE(AbaVisivel("TbCnab"));
    Clica("bbSair");
    Libera();

    // one record after another, as the user moves through them
    Executa("delete from AUGC0901");
    const char* bb = "Documento Cobrança (BB)";
    // One record and the captions it must give. The remittance caption follows BCNUMERO and
    // BCCNABLAYOUT, the slip caption BCBOLETOAUTORIZADO: the fifth record has number 033 under the
    // BB model and expects "Santander 240" beside "Boleto BB". For BB 400 the length of CONTA_CNAB
    // counts too: 1234567 gives "7 Posições", 123456 gives "6 Posições", while 0 and abc give
    // neither.
    const struct Passo {
        Registro r;
        const char* aba;
        QStringList extras;
        const char* boleto;
        const char* operacao;
        const char* convenio;
    } passos[] = {
        {Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "1234567"}}), "Config. CNAB BB 400 7 Posições", {"Segmento Multa"},
         "Config. Boleto BB", "Operação", "Cód. Conv. Comp."},
        {Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "123456"}}), "Config. CNAB BB 400 6 Posições", {"Segmento Multa"},
         "Config. Boleto BB", "Operação", "Cód. Conv. Comp."},
        {Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "0"}}), "Config. CNAB BB 400", {"Segmento Multa"}, "Config. Boleto BB",
         "Operação", "Cód. Conv. Comp."},
        {Com(BB(), {{"BCCNABLAYOUT", "1"}, {"CONTA_CNAB", "abc"}}), "Config. CNAB BB 400", {"Segmento Multa"},
         "Config. Boleto BB", "Operação", "Cód. Conv. Comp."},
        {Com(BB(), {{"BCCNABLAYOUT", "0"}, {"BCNUMERO", "033"}}), "Config. CNAB Santander 240", {"Segmento R"},
         "Config. Boleto BB", "Operação", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Itaú)")}, {"BCNUMERO", "341"}, {"BCCNABLAYOUT", "2"}}),
         "Config. CNAB Itaú 400 com Msg", {"Envio de e-mail pelo Banco", "Observação adicional da Conta Receber"},
         "Config. Boleto Itaú", "Operação", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Banrisul)")}, {"BCNUMERO", "041"}, {"BCCNABLAYOUT", "1"}}),
         "Config. CNAB Banrisul 400", {}, "Config. Boleto Banrisul", "Operação", "Office Banking"},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Banrisul)")}, {"BCNUMERO", "041"}, {"BCCNABLAYOUT", "0"}}),
         "Config. CNAB Banrisul 240", {"Segmento R", "Segmento S"}, "Config. Boleto Banrisul", "Operação", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Unicredi)")}, {"BCNUMERO", "091"}, {"BCCNABLAYOUT", "0"}}),
         "Config. CNAB Unicred 240", {}, "Config. Boleto Unicredi", "Singular", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Bradesco)")}, {"BCNUMERO", "237"}, {"BCCNABLAYOUT", "0"}}),
         "Config. CNAB Bradesco 240", {"Segmento R"}, "Config. Boleto Bradesco", "CIP", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Sicoob)")}, {"BCNUMERO", "756"}, {"BCCNABLAYOUT", "0"}}),
         "Config. CNAB SICOOB 240", {}, "Config. Boleto Sicoob", "Modalid.", "Cód. Conv. Comp."},
        // CECRED has no captions of its own: the tabs keep what the previous record gave them
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (CECRED)")}, {"BCNUMERO", "085"}, {"BCCNABLAYOUT", "0"}}),
         "Config. CNAB SICOOB 240", {}, "Config. Boleto Sicoob", "Operação", "Cód. Conv. Comp."},
        {Com(S1(), {{"BCCNABLAYOUT", "0"}}), "Config. CNAB Santander 240", {"Segmento R"}, "Config. Boleto Santander",
         "Operação", "Cód. Conv. Comp."},
    };
    (void)bb;
    int n = 0;
    // The codes run from 001 to 013 in the order of the array, zero-filled so that they sort as
    // text the same way. The order matters because the CECRED record expects the tabs left by the
    // Sicoob record before it.
    for (const Passo& p : passos)
        Insere(Com(p.r, {{"CODIGO_BANCO", QString("%1").arg(++n, 3, 10, QChar('0'))}}));
    Opcao("V");
    AbreJanela();
    // Counts again from one, so the number in a failure trace is also the code of the account.
    n = 0;
    for (const Passo& p : passos) {
        SCOPED_TRACE(++n);
        EXPECT_TRUE(AbaVisivel("TbCnab"));
        EXPECT_TRUE(AbaVisivel("TbConfigBoleto"));
        EXPECT_EQ(Aba("TbCnab"), u(p.aba));
        EXPECT_EQ(Extras(), p.extras);
        EXPECT_EQ(Aba("TbConfigBoleto"), u(p.boleto));
        EXPECT_EQ(Rotulo("LbOperacao"), u(p.operacao));
        EXPECT_EQ(Rotulo("Label139"), u(p.convenio));
        // The captions are refreshed by moving the query; the window stays open for the whole
        // list.
        Clica("sbProx");
    }
    // an edit of the number changes the page at once: " 033" names no bank
    Q().Edit();
    // The record shown is the last one, Santander with layout 0, whose remittance page was visible
    // until now. The leading blank alone is enough to hide it, with nothing saved.
    Q().FieldByName("BCNUMERO").SetAsString(" 033");
    EXPECT_FALSE(AbaVisivel("TbCnab"));
    Clica("bbCancelar");
}

// A save that the settings fail stores the record all the same, then shows the slip page with the marks; a
// Sicoob remittance check never moves the page.
TEST_F(JanelaBanco, SalvarGravaEDepoisMarca)
{
    // Two accounts for the two halves: 001 breaks a slip rule under A, and 002 breaks a remittance
    // rule under V.
    Insere(Com(S1(), {{"CODIGO_BANCO", "001"}}));
    Insere(Com(S1(), {{"CODIGO_BANCO", "002"}, {"BCBOLETOAUTORIZADO", u("Documento Cobrança (Sicoob)")}, {"BCNUMERO", "756"},
                      {"BCCNABLAYOUT", "0"}, {"BCULTIMONN", "0000001"}, {"BCCNABCARTEIRABOLETO", "1"},
                      {"BCCODOPERACAOCONTA", "01"}}));
    Opcao("A");
    AbreJanela();
    Q().Edit();
    // Six digits, where the Santander slip check wants seven.
    Q().FieldByName("BCCODCEDENTE").SetAsString("123456");
    Clica("bbSalvar");
    // Read through the helper's own access to the file, so the row is known to be stored and not
    // just held in the window.
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '001' and BCCODCEDENTE = '123456'"), 1);
    EXPECT_EQ(Abas().currentWidget()->objectName(), "TbConfigBoleto");
    EXPECT_EQ(Vermelhos(banco::TagConfigBoleto), QStringList{"BCCODCEDENTE"});
    EXPECT_TRUE(Filho("merros")->isVisible());
    // moving on clears the marks of the page
    Clica("sbProx");
    EXPECT_TRUE(Vermelhos(banco::TagConfigBoleto).isEmpty());
    Clica("bbSair");
    Libera();

    Opcao("V");
    AbreJanela();
    Clica("sbProx");
    // Guards the second half: an edit on account 001 would test the Santander checks again.
    ASSERT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "002");
    Q().Edit();
    // The value 3 is outside the accepted 1 and 2.
    Q().FieldByName("BCCNABIDDISTRIBUICAO").SetAsString("3");
    Clica("bbSalvar");
    // The error is in the list of the remittance page, yet the window stays on the registration
    // page.
    EXPECT_EQ(Abas().currentWidget()->objectName(), "tsCadastro");
    EXPECT_TRUE(Linhas(banco::TagConfigCnab).contains("ID Distribuição deve ser 1 ou 2"));
    // the marked page, for a person to look at
    Abas().setCurrentWidget(Filho("TbCnab"));
    // Lets the page be laid out and painted before it is grabbed.
    QApplication::processEvents();
    // The picture is only an aid: the result of save is not tested, so a folder that cannot be
    // written does not fail the case.
    fmBanco->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-banco-config-cnab.png");
}

// Before any check the dispatcher's filled checks go to the slip page, never to the registration page.
TEST_F(JanelaBanco, SemCheckAnteriorMarcaNaPaginaDoBoleto)
{
    // The bank number is left empty, which is the one required value missing here.
    Insere(Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (CECRED)")}, {"BCNUMERO", ""}}));
    Opcao("A");
    TfmBanco& f = AbreJanela();
    // Zero means that no page has been checked yet. ValidaBanco is then called directly, without a
    // save or a page change that would choose the page first.
    EXPECT_EQ(f.TagPaginaValidada(), 0);
    f.ValidaBanco();
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto).contains(u("Número do Banco")));
    EXPECT_TRUE(Vermelhos(0).isEmpty());
    EXPECT_EQ(Vermelhos(banco::TagConfigBoleto), QStringList{"BCNUMERO"});
}

// The key change rewrites every table that names the account, and the account itself, as one unit.
TEST_F(JanelaBanco, TrocaDoCodigoEmTodasAsTabelas)
{
    Insere({{"CODIGO_BANCO", "001"}, {"NOME_BANCO", "Banco Um"}, {"COD_AGENCIA", "1234"}});
    // This account points at 001 through BCCODIGOVINCULADO, which makes a reference inside the
    // register itself.
    Insere({{"CODIGO_BANCO", "002"}, {"NOME_BANCO", "Banco Dois"}, {"COD_AGENCIA", "1234"}, {"BCCODIGOVINCULADO", "001"}});
    // The tables that hold an account's code and the column each keeps it in. AUGC70FT needs a
    // second column, because its codes belong to an account only under FTID 'B'.
    const struct {
        const char* tabela;
        const char* coluna;
        const char* outras;   // more columns and values of the row
        const char* valores;
    } referencias[] = {
        {"ACPC6001", "CODIGO_BANCO", "", ""},   {"ACRC5001", "NUMERO_DO_BANCO", "", ""},
        {"AATC05AC", "BCCODIGO", "", ""},       {"AVEC8501", "BCCODIGO", "", ""},
        {"ACEM1401", "BCCODIGO", "", ""},       {"AUGC0301", "COBRANCA", "", ""},
        {"AUGC09RE", "CODIGO_BANCO", "", ""},   {"AUGC0501", "FBCO_CRED", "", ""},
        {"AUGC70FT", "FTCODIGO", "FTID", "B"},  {"AUGC0901TV", "BCCODIGO", "", ""},
        {"AUGC09CL", "BCCODIGO", "", ""},       {"AUGC72ID", "CODIGOBANCO", "", ""},
    };
    for (const auto& r : referencias) {
        QStringList c{r.coluna}, v{"'001'"};
        // An empty string in outras means that the row needs the key column alone.
        if (*r.outras) {
            c << r.outras;
            v << QString("'%1'").arg(r.valores);
        }
        LinhaMinima(r.tabela, c, v);
    }
    // Same code but another FTID, so a rewrite that looked at FTCODIGO alone would move this row
    // too.
    LinhaMinima("AUGC70FT", {"FTCODIGO", "FTID", "FTSEQUENCIA"}, {"'001'", "'P'", "1"});   // a product's picture
    // Counts the references to a code: one row in each of the twelve tables plus the linked
    // account gives 13. The same function serves the old code and the new one.
    auto todas = [&](const char* codigo) {
        int n = 0;
        for (const auto& r : referencias)
            n += Conta(r.tabela, QString("where %1 = '%2'%3").arg(r.coluna, codigo, *r.outras ? " and FTID = 'B'" : ""));
        return n + Conta("AUGC0901", QString("where BCCODIGOVINCULADO = '%1'").arg(codigo));
    };
    ASSERT_EQ(todas("001"), 13);
    TfmBanco& f = AbreJanela();
    ASSERT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "001");
    // Three keys that must be refused: 002 belongs to the other account, 1234 is one character
    // longer than the codes in use, and the last is empty. The references are counted after each.
    for (const char* novo : {"002", "1234", ""}) {
        tela->Clear();
        tela->AnswerQuestion("Sim", u("Deseja alterar código chave do banco?")).AnswerText(novo);
        ui::Guard([&] { f.Label1Click(); });
        EXPECT_EQ(tela->LastMessage(), u("Banco já cadastrado ou código inválido.")) << novo;
        EXPECT_EQ(todas("001"), 13) << novo;
    }

    // a rewrite the database refuses (another station holds the bank's return layout) undoes the others
    {
        // Setting the column to its own value changes nothing but locks the row. The lock lasts
        // until the end of this block, where the destructor rolls it back, so the next attempt is
        // free to succeed.
        OutraEstacao outra(caminhoBanco, "update AUGC09RE set CODIGO_BANCO = CODIGO_BANCO where CODIGO_BANCO = '001'");
        tela->Clear();
        tela->AnswerQuestion("Sim").AnswerText("005");
        ui::Guard([&] { f.Label1Click(); });
        // The text of the database error is not fixed here; it is enough that something was shown
        // and that it was not the success message.
        EXPECT_NE(tela->LastMessage(), u("Operação efetuada com sucesso!"));
        EXPECT_FALSE(tela->LastMessage().isEmpty());
    }
    // Still 13 under the old code: tables rewritten before the locked one was reached have been
    // restored.
    EXPECT_EQ(todas("001"), 13);
    // The record on screen must also fall back to the old key, or a later save would work on a
    // code that does not exist.
    EXPECT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "001");

    tela->Clear();
    tela->AnswerQuestion("Sim").AnswerText("005");
    ui::Guard([&] { f.Label1Click(); });
    EXPECT_EQ(tela->LastMessage(), u("Operação efetuada com sucesso!"));
    EXPECT_EQ(todas("005"), 13);
    EXPECT_EQ(todas("001"), 0);
    // One row for both codes together shows that the account was renamed and not copied.
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO in ('001', '005')"), 1);
    EXPECT_EQ(Conta("AUGC70FT", "where FTCODIGO = '001' and FTID = 'P'"), 1) << "a product's picture keeps its code";
    // The audit names the account by its new code, followed by branch and name.
    EXPECT_TRUE(Auditoria().join("\n").contains("Bco/Ag/Nome : 005-1234-Banco Um")) << Auditoria().join("\n").toStdString();
}

// A code typed as "0'1" is a value like any other.
TEST_F(JanelaBanco, TrocaDoCodigoComAspas)
{
    Insere({{"CODIGO_BANCO", "001"}, {"NOME_BANCO", "Banco Um"}, {"COD_AGENCIA", "1234"}});
    TfmBanco& f = AbreJanela();
    // The quote is typed once. It is doubled only in the literal of the check below, as SQL
    // requires.
    tela->AnswerQuestion("Sim").AnswerText("0'1");
    ui::Guard([&] { f.Label1Click(); });
    EXPECT_EQ(tela->LastMessage(), u("Operação efetuada com sucesso!"));
    EXPECT_EQ(Conta("AUGC0901", "where CODIGO_BANCO = '0''1'"), 1);
}

// Goes through the remaining buttons on one open window: next code, report, logo and the search of
// ledger accounts. Each part leaves the query in browse state for the next.
TEST_F(JanelaBanco, ProximoCodigoPesquisaRelatorioLogoEContas)
{
    Insere({{"CODIGO_BANCO", "001"}, {"NOME_BANCO", "Banco Um"}, {"COD_AGENCIA", "1234"}, {"NOME_AGENCIA", "Centro"},
            {"NUMERO_CONTA_CORRENTE", "4455"}});
    Insere({{"CODIGO_BANCO", "002"}, {"NOME_BANCO", "Banco Dois"}, {"COD_AGENCIA", "1234"}});
    AbreJanela();
    Clica("sbProxNum");
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    // With 001 and 002 taken, the insertion opens with the next number, 003.
    EXPECT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "003");
    Clica("bbCancelar");

    // The button is pressed inside the callback, so that the report it opens can be caught as a
    // PDF and its text compared.
    const QString texto = apoio::Texto(test::PdfDoVisualizador(pasta.path() + "/", [&] { Clica("BBrEL"); }));
    for (const char* t : {"Cadastro de Bancos", "Uso Geral", "Viz09", "Código", "Nome", "Agência", "Nome Agência", "Conta",
                          "Banco Um"})
        EXPECT_TRUE(texto.contains(u(t))) << t;

    {
        // The steps are registered before the click that opens the window. Title and picture key
        // are read while it is open, and the step closes it itself.
        teste::Roteiro r;
        QString titulo, foto;
        r.Depois([&](QWidget* w) {
            titulo = w->windowTitle();
            db::Query& f = dmParceiros->quFoto;
            foto = f.FieldByName("FTCODIGO").AsString() + "|" + f.FieldByName("FTID").AsString() + "|" +
                   f.FieldByName("FTSEQUENCIA").AsString();
            w->close();
        });
        // The picture key expected below is that of account 001, so the query goes back to the
        // first record.
        Q().First();
        Clica("sbFoto");
        EXPECT_EQ(titulo, "Logotipo do Banco");
        EXPECT_EQ(foto, "001|B|0");
    }

    // Records the calls made to other packages, so the ledger search can be checked by its call.
    // It must exist before the button is clicked.
    siblings::Recorder pacotes;
    tela->Clear();
    tela->AnswerQuestion("Contas", u("Deseja pesquisar Contas Contábeis ou Histórico?"));
    Clica("sbPesquisa");
    EXPECT_EQ(pacotes.CallsOf("Mor3Ctb70", "SelecionaCtbConta").size(), 1);
    // Calling the search must not leave an edit open on the account.
    EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse);
}

// The register finds inactive accounts too; other readers of quBanco keep seeing active ones only.
TEST_F(JanelaBanco, PesquisaAchaContaInativa)
{
    Insere({{"CODIGO_BANCO", "001"}, {"NOME_BANCO", "Banco Um"}, {"COD_AGENCIA", "1234"}});
    // The inactive account is 003, so the active 001 stays available as the counterpart in the
    // last two checks.
    Insere({{"CODIGO_BANCO", "003"}, {"NOME_BANCO", "Banco Tres"}, {"COD_AGENCIA", "1234"}, {"BCATIVO", "N"}});
    AbreJanela();
    {
        teste::Roteiro r;
        r.Depois([](QWidget* d) {
            ui::Guard([d] {
                QTest::keyClick(d, Qt::Key_F7);   // the search's own switch to inactive accounts
                QTest::mouseClick(d->findChild<QPushButton*>("bbPesquisa"), Qt::LeftButton);
                auto* g = d->findChild<ui::DBGrid*>("dbgdPesquisaGeral");
                // Inside the callback an assertion leaves only the callback; the checks after the
                // click still run.
                ASSERT_NE(g, nullptr);
                ASSERT_TRUE(g->DataSet()->Locate("CODIGO_BANCO", "003", db::LocateOptions{true}));
                // A double click on the row is imitated in both ways a grid can listen: the Qt
                // signal and the grid's own handler, which is called only when one is set.
                emit g->doubleClicked(g->currentIndex());
                if (g->OnDblClick)
                    g->OnDblClick();
            });
        });
        Clica("bbPesq");
    }
    EXPECT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "003");
    Clica("bbSair");
    Libera();
    // The same query is opened again once the window is gone. Account 003 is no longer found and
    // 001 is, so the register's wider view ended with the window.
    Q().Open();
    EXPECT_FALSE(Q().Locate("CODIGO_BANCO", "003", {}));
    EXPECT_TRUE(Q().Locate("CODIGO_BANCO", "001", {}));
}

// Leaving a settings edit pads its code to the bank's width; what is not a number is left for the checks.
TEST_F(JanelaBanco, CamposFormatadosAoSair)
{
    // A record, the edit to leave, and the field's value before and after. The Santander code
    // grows from 1234 to 0001234, and 12A stays. DbCNAB02 is filled to 15 digits with layout 0 and
    // to 20 with layout 1, while a value of 20 digits under layout 0 is not cut. An empty Sicoob
    // message gets the standard text, but a typed one is kept.
    const struct Caso {
        Registro r;
        const char* edit;
        const char* coluna;
        QVariant antes;
        QVariant depois;
    } casos[] = {
        {S1(), "DbCodigoCedente", "BCCODCEDENTE", "1234", "0001234"},
        {S1(), "DbCodigoCedente", "BCCODCEDENTE", "12A", "12A"},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (CEF)")}, {"BCNUMERO", "104"}}), "DbUltimoNossoNumero",
         "BCULTIMONN", "123", "000000000000123"},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Sicoob)")}, {"BCNUMERO", "756"}}), "DbMsgLocal",
         "BCMSGLOCALPGTO", QVariant(), u("Pagável em qualquer banco até o vencimento")},
        {Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Sicoob)")}, {"BCNUMERO", "756"}}), "DbMsgLocal",
         "BCMSGLOCALPGTO", "Pague no caixa", "Pague no caixa"},
        {BB(), "DbCodigoCedente", "BCCODCEDENTE", "12", "12"},
        {Com(S1(), {{"BCCNABLAYOUT", "0"}}), "DbCNAB02", "BCCNABNUMERO", "123", "000000000000123"},
        {Com(S1(), {{"BCCNABLAYOUT", "1"}}), "DbCNAB02", "BCCNABNUMERO", "123", "00000000000000000123"},
        {Com(S1(), {{"BCCNABLAYOUT", "0"}}), "DbCNAB02", "BCCNABNUMERO", "98765432109876543210", "98765432109876543210"},
    };
    Opcao("V");
    int n = 0;
    for (const Caso& c : casos) {
        // Numbered in the order of the cases, so that one step of the query goes with one step of
        // the loop below.
        Insere(Com(c.r, {{"CODIGO_BANCO", QString("%1").arg(++n, 3, 10, QChar('0'))}}));
    }
    AbreJanela();
    n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(++n);
        Q().Edit();
        // The value is put into the field directly, so only the leaving of the edit can change it.
        // A null QVariant empties the field.
        Q().FieldByName(c.coluna).SetValue(c.antes);
        Sai(Filho(c.edit));
        EXPECT_EQ(Q().FieldByName(c.coluna).AsString(), c.depois.toString());
        // The edit is dropped before moving on, so no case stores its value.
        Clica("bbCancelar");
        Clica("sbProx");
    }
}

// The Banrisul title kind: on CNAB 240 it is cleared, on any layout the user hears which field to use.
TEST_F(JanelaBanco, EspecieBanrisulUsaOutroCampo)
{
    // The title kind starts as 5, so that there is something to clear.
    const Registro banrisul =
        Com(S1(), {{"BCBOLETOAUTORIZADO", u("Documento Cobrança (Banrisul)")}, {"BCNUMERO", "041"}, {"BCCNABESPECIETITULO", 5}});
    Insere(Com(banrisul, {{"CODIGO_BANCO", "001"}, {"BCCNABLAYOUT", "0"}}));
    Insere(Com(banrisul, {{"CODIGO_BANCO", "002"}, {"BCCNABLAYOUT", "1"}}));
    Opcao("V");
    AbreJanela();
    // The flag follows the two accounts: true for 001 with layout 0, where the field is cleared,
    // and false for 002 with layout 1, where the 5 stays. The message is the same for both.
    for (bool limpa : {true, false}) {
        tela->Clear();
        // No edit is started first: leaving the control is enough to clear the field.
        Sai(Filho("DbCNAB27"));
        EXPECT_EQ(tela->LastMessage(), u("Utilizar o campo \"Espécie Doc.\""));
        EXPECT_EQ(Q().FieldByName("BCCNABESPECIETITULO").IsNull(), limpa);
        Clica("bbCancelar");
        Clica("sbProx");
    }
}

// What the digits-only edits take: Itaú only digits (the money edits the comma too), Bradesco anything.
TEST_F(JanelaBanco, SoDigitosNosCamposDoBanco)
{
    Insere(Com(S1(), {{"CODIGO_BANCO", "001"}, {"BCBOLETOAUTORIZADO", u("Documento Cobrança (Itaú)")}, {"BCNUMERO", "341"}}));
    Insere(Com(S1(), {{"CODIGO_BANCO", "002"}, {"BCBOLETOAUTORIZADO", u("Documento Cobrança (Bradesco)")}, {"BCNUMERO", "237"}}));
    Opcao("A");
    AbreJanela();
    // The edits can take the focus only while their page is the one shown.
    Abas().setCurrentWidget(Filho("TbConfigBoleto"));
    // Types key by key, because a text set from code would not pass through the key handling being
    // tested. The cast is unchecked, so the control must be a line edit. What the edit holds
    // afterwards is returned.
    auto digita = [](QWidget* w, const char* texto) {
        auto* e = static_cast<QLineEdit*>(w);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, texto);
        return e->text();
    };
    // From the same keys the percentage edit drops only the letter and gives 1,5, while the code
    // edit below drops the comma as well and gives 15.
    EXPECT_EQ(digita(Filho("dbCfgBolBCCNABMULTAPERC"), "1a,5"), "1,5");
    EXPECT_EQ(digita(Filho("DbCodigoCedente"), "1a,5"), "15");
    Clica("bbCancelar");
    Clica("sbProx");
    // The Bradesco case means nothing if the query is still on the Itaú account.
    ASSERT_EQ(Q().FieldByName("CODIGO_BANCO").AsString(), "002");
    EXPECT_EQ(digita(Filho("DbCodigoCedente"), "1a,5"), "1a,5");
    // Leaving the edit passes its text to the field, which shows that Bradesco is not filtered or
    // padded at this point either.
    Sai(Filho("DbCodigoCedente"));
    EXPECT_EQ(Q().FieldByName("BCCODCEDENTE").AsString(), "1a,5");
}

// Enter moves to the next control (a memo keeps it), Esc closes an open list, otherwise the window, saving.
TEST_F(JanelaBanco, EnterAvancaEEscFecha)
{
    Insere({{"CODIGO_BANCO", "001"}, {"NOME_BANCO", "Banco Um"}, {"COD_AGENCIA", "1234"}});
    AbreJanela();
    QWidget* nome = Filho("dbCadNOME_BANCO");
    nome->setFocus();
    QApplication::processEvents();
    // If the name edit never had the focus, the check after Enter would pass without proving
    // anything.
    ASSERT_EQ(QApplication::focusWidget(), nome);
    QTest::keyClick(nome, Qt::Key_Return);
    // Only the departure is checked, so the tab order can change without breaking the case.
    EXPECT_NE(QApplication::focusWidget(), nome);
    Q().Edit();
    Q().FieldByName("NOME_BANCO").SetAsString("Banco Primeiro");
    // Sent to whichever control Enter moved to. No list is open, so Esc closes the window, and the
    // pending edit has to be stored on the way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    Libera();
    EXPECT_EQ(fmBanco, nullptr);
    EXPECT_EQ(Conta("AUGC0901", "where NOME_BANCO = 'Banco Primeiro'"), 1);
}

// A save its own rules refuse still shows what the checks find, on the unsaved record.
TEST_F(JanelaBanco, SalvarRecusadoAindaMarca)
{
    Insere(Com(S1(), {{"CODIGO_BANCO", "001"}}));
    Opcao("A");
    AbreJanela();
    Q().Edit();
    // The empty name trips the register's own rule, and the six-digit code on the next line trips
    // the settings check. Two separate faults are needed to see that the second is still reported.
    Q().FieldByName("NOME_BANCO").Clear();
    Q().FieldByName("BCCODCEDENTE").SetAsString("123456");
    tela->Clear();
    Clica("bbSalvar");
    EXPECT_EQ(tela->LastMessage(), u("Nome do banco não preenchido."));
    // The record is still being edited and the database has nothing of it, so what the checks read
    // was the unsaved values.
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit);
    EXPECT_EQ(Conta("AUGC0901", "where BCCODCEDENTE = '123456'"), 0);
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto).contains(u("Código do cedente deve ser composto por 7 dígitos.")));
    // Drops the refused edit, so that closing the window does not try to save it again.
    Clica("bbCancelar");
}

// Entering a settings page runs the checks on the record shown.
TEST_F(JanelaBanco, EntrarNaPaginaDeConfiguracaoValida)
{
    // The short code is already stored, so no edit or save takes part: changing the page is what
    // starts the checks.
    Insere(Com(S1(), {{"CODIGO_BANCO", "001"}, {"BCCODCEDENTE", "123456"}}));
    Opcao("A");
    AbreJanela();
    // Before the page is entered its list holds only the heading, so the lines found below come
    // from this entry.
    EXPECT_TRUE(Linhas(banco::TagConfigBoleto) == QStringList{"Erros:"});
    Abas().setCurrentWidget(Filho("TbConfigBoleto"));
    // The whole list is compared, blank lines included, which also shows that the heading was
    // replaced and that only one error was found.
    EXPECT_EQ(Linhas(banco::TagConfigBoleto), QStringList({"", "", u("Código do cedente deve ser composto por 7 dígitos."), ""}));
    EXPECT_EQ(Vermelhos(banco::TagConfigBoleto), QStringList{"BCCODCEDENTE"});
}

} // namespace
} // namespace apoio_bancos
