// The customer windows offscreen on a real database: the state tax register query of the company window
// (the package's answer from a recorder), the general tab's links, the loading of the list tabs, the
// personal-contact rules and the city box chosen by UGCIDADEFIXA.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uClienteCadastro.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/WebView.h"
#include "support/NavegadorGravado.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QString>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Tests put rows in the BancoParceiros database, open a customer window on them with Abre and
// drive it through its handlers, captions or tab changes. The outcome is read in three places: the
// stored row through Coluna or Conta, the package calls caught by a siblings::Recorder, and the
// messages and queued answers held by tela. P() gives the datasets the window itself works on, so
// a field read there can still be an unsaved edit, while Coluna reads the table. The windows live
// in the globals fmClienteFisica, fmClienteJuridica and fmClienteSimplificado, which must be
// emptied between tests.
class LigacoesCliente : public BancoParceiros {
protected:
    // Windows are destroyed before the base fixture is torn down, because they work on its
    // datasets. A window that was never opened, or that closed itself, is a null pointer here, and
    // deleting null does nothing.
    void TearDown() override
    {
        for (ui::Form* f : std::initializer_list<ui::Form*>{fmClienteFisica, fmClienteJuridica, fmClienteSimplificado})
            delete f;
        BancoParceiros::TearDown();
    }

public:
    // Stores customer 00001, opens the window by its class name, loads the customer and returns
    // the window found in the matching global. Company parameters that act while the window is
    // built must be set before this call. The reference stays good only while the window is alive.
    TfmClienteCadastro& Abre(const char* classe = "TfmClienteJuridica", const char* pessoa = "J")
    {
        // The extra values follow the order of the column list. Later checks depend on them: the
        // CNPJ and SP go out in the register query, and representative 00009 must reappear as the
        // seller of a new contact.
        GravaCliente("00001", "ANTIGO NOME", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, ESTADO, CIDADE, CEP, CODIGO_REPRESENTACAO",
                     QString("'%1', '11.222.333/0001-81', 'SP', 'CAMPINAS', '13010000', '00009'").arg(pessoa));
        AbrirJanelaModulo(classe, ModoJanela::PrimeiroUso, "Cliente");
        P().CarregaCliente("00001");
        // The casts bring the first two branches to the common base type, which the conditional
        // operator needs. Any class name other than those two ends at fmClienteSimplificado.
        TfmClienteCadastro* f = QString(classe) == "TfmClienteFisica"      ? static_cast<TfmClienteCadastro*>(fmClienteFisica)
                                : QString(classe) == "TfmClienteJuridica" ? static_cast<TfmClienteCadastro*>(fmClienteJuridica)
                                                                          : fmClienteSimplificado;
        return *f;
    }
    // Reads one column of customer 00001 from the table rather than from the open dataset, so it
    // proves that a value was stored. Trimming makes a blank value compare equal to an empty
    // string.
    QString Coluna(const QString& coluna)
    {
        return Valor("select " + coluna + " from AUGC0301 where CODIGO_CLIENTE = '00001'").toString().trimmed();
    }
    // Brings a tab to the front by its object name, which also runs the window's tab-change
    // handling. A failed ASSERT leaves only this helper, not the test that called it.
    static void Aba(TfmClienteCadastro& f, const char* nome)
    {
        QWidget* aba = f.findChild<QWidget*>(nome);
        ASSERT_NE(aba, nullptr) << nome;
        // QTabWidget ignores a widget that is not one of its pages, so the current page is
        // compared afterwards to catch a name that belongs to some other widget.
        f.Abas().setCurrentWidget(aba);
        ASSERT_EQ(f.Abas().currentWidget(), aba) << nome;
    }
};

// ---------------------------------------------------------------- the state tax register

QString RespostaSefaz(const QString& inicio, const QString& municipio)
{
    // An accepted answer with one registration. The name carries an escaped ampersand, so a reader
    // that copies raw text would store "&amp;"; an empty inicio still leaves the dIniAtiv element
    // in place, only without content.
    return "<?xml version=\"1.0\"?><retConsCad><infCons><cStat>111</cStat><infCad><IE>110042490114</IE>"
           "<CNPJ>11222333000181</CNPJ><UF>SP</UF><xNome>EMPRESA NOVA &amp; CIA LTDA</xNome><dIniAtiv>" + inicio +
           "</dIniAtiv><ender><xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>" + municipio +
           "</cMun><xMun>Sao Paulo</xMun><CEP>01001000</CEP></ender></infCad></infCons></retConsCad>";
}

// Runs three accepted answers through the same window and checks the stored customer after each.
// The handler must save by itself: nothing here posts the dataset.
TEST_F(LigacoesCliente, SefazCopiaOsDadosDaResposta)
{
    // The only city given municipality code 3550308 is 0010. An answer with 3550308 therefore
    // turns RCCODIGO 0099 into 0010, while 1234567 matches nothing and must blank it instead of
    // leaving 0099 beside a new address.
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCIBGECIDADE) values ('0010', 'SAO PAULO', 'SP', 3550308)");
    Executa("update AUGC0301 set CLDATANASCIMENTO = '2000-01-02', RCCODIGO = '0099' where CODIGO_CLIENTE = '00001'");
    struct Caso {
        const char* inicio;
        const char* municipio;
        const char* fundacao;   // stored afterwards
        const char* cidade;     // RCCODIGO afterwards
    };
    const Caso casos[] = {
        {"2001-05-17", "3550308", "2001-05-17", "0010"},
        {"", "3550308", "2000-01-02", "0010"},            // no start date: the one stored stays
        {"2001-05-17", "1234567", "2001-05-17", ""},       // a municipality the register lacks
    };
    for (const Caso& c : casos) {
        // Undoes what the previous round stored. Without it the second case would find 2001-05-17
        // left by the first, and could not show that an empty start date keeps 2000-01-02.
        Executa("update AUGC0301 set CLDATANASCIMENTO = '2000-01-02', RCCODIGO = '0099', NOME = 'ANTIGO NOME' "
                "where CODIGO_CLIENTE = '00001'");
        // The first round opens the window and later rounds reuse it, since Abre would write
        // customer 00001 again.
        TfmClienteCadastro& f = fmClienteJuridica ? static_cast<TfmClienteCadastro&>(*fmClienteJuridica) : Abre();
        // The reset above went straight to the table, so the dataset has to be loaded again to see
        // it.
        P().CarregaCliente("00001");
        // Notes whether the two fields have a change rule before the query. The same must hold
        // afterwards, or later typing in CEP or the city would no longer trigger its rule.
        const bool regraCep = bool(P().quCliente.FieldByName("CEP").OnChange);
        const bool regraCidade = bool(P().quCliente.FieldByName("RCCODIGO").OnChange);
        // A recorder for each round keeps the count of calls to this round alone.
        siblings::Recorder gravador;
        // The XML comes back through argument 4 of the call; arguments 0 to 2 are what the window
        // sends and are checked below.
        gravador.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {}, {{4, RespostaSefaz(c.inicio, c.municipio)}});
        // The answer is queued before the click because the question is asked and answered while
        // the handler runs. The second text is a fragment of the question.
        tela->AnswerQuestion("Sim", "cadastro do contribuinte no Sefaz");
        f.btnConsultaCadSefazClick();
        const auto chamadas = gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
        // Stops the test here if the call is absent, because the next lines index the first
        // element.
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0].args.value(0).toString(), "DCCE");
        // Punctuation is dropped before comparing, so 11.222.333/0001-81 and the bare digits both
        // pass.
        EXPECT_EQ(chamadas[0].args.value(1).toString().remove(QRegularExpression("[./-]")), "11222333000181");
        EXPECT_EQ(chamadas[0].args.value(2).toString(), "SP");
        // Browse state means the copied values were posted and no edit is left open.
        EXPECT_EQ(P().quCliente.State(), db::DataSetState::dsBrowse) << c.municipio;
        EXPECT_EQ(Coluna("CLIE"), "110042490114");
        EXPECT_EQ(Coluna("NOME"), "EMPRESA NOVA & CIA LTDA");
        EXPECT_EQ(Coluna("NOME_FANTASIA"), "EMPRESA NOVA & CIA LTDA");
        EXPECT_EQ(Coluna("CLENDERECO"), "RUA DAS FLORES");
        EXPECT_EQ(Coluna("CLENDNUMERO"), "100");
        EXPECT_EQ(Coluna("BAIRRO"), "CENTRO");
        EXPECT_EQ(Coluna("CIDADE"), "SAO PAULO");
        // Accepts the CEP with or without its hyphen: 01001-000 and 01001000 are equal here.
        EXPECT_TRUE(Coluna("CEP").remove('-') == "01001000") << Coluna("CEP").toStdString();
        EXPECT_EQ(Coluna("RCCODIGO"), c.cidade) << c.municipio;
        // Only the beginning is compared, so a time part after the date does not matter.
        EXPECT_TRUE(Coluna("CLDATANASCIMENTO").startsWith(c.fundacao)) << Coluna("CLDATANASCIMENTO").toStdString();
        EXPECT_EQ(bool(P().quCliente.FieldByName("CEP").OnChange), regraCep);
        EXPECT_EQ(bool(P().quCliente.FieldByName("RCCODIGO").OnChange), regraCidade);
    }
}

// Five answers that must leave the customer as it was, each with its message. One window serves
// them all, so a change left by one answer would show in the next round as well.
TEST_F(LigacoesCliente, SefazRecusaOuRespostaIlegivelNaoMudaOCliente)
{
    TfmClienteCadastro& f = Abre();
    const bool regraCep = bool(P().quCliente.FieldByName("CEP").OnChange);
    struct Caso {
        QString resposta;
        QString mensagem;
    };
    // A refusal shows the register's own xMotivo and a soap fault has a fixed text. The other
    // three share one message: a page that is well formed but is no register answer, an answer cut
    // off after the name, and an empty one. The cut one matters most, as EMPRESA can already be
    // read when the XML breaks.
    const Caso casos[] = {
        {"<retConsCad><infCons><cStat>259</cStat><xMotivo>Rejeicao: CNPJ da consulta nao cadastrado como "
         "contribuinte na UF</xMotivo></infCons></retConsCad>",
         "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF"},
        {"<soap:Fault>Server was unable to read request. ---> There is an error</soap:Fault>",
         "Serviço não disponível para este estado."},
        {"<html><body>Erro interno</body></html>",
         "Não foi possível ler a resposta do Sefaz. Os dados do cliente não foram alterados."},
        {"<retConsCad><infCad><xNome>EMPRESA</xNome>", 
         "Não foi possível ler a resposta do Sefaz. Os dados do cliente não foram alterados."},
        {"", "Não foi possível ler a resposta do Sefaz. Os dados do cliente não foram alterados."},
    };
    for (const Caso& c : casos) {
        siblings::Recorder gravador;
        gravador.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", {}, {{4, c.resposta}});
        tela->AnswerQuestion("Sim", "Sefaz");
        f.btnConsultaCadSefazClick();
        EXPECT_EQ(tela->LastMessage(), c.mensagem) << c.resposta.toStdString();
        EXPECT_EQ(P().quCliente.State(), db::DataSetState::dsBrowse);
        // The dataset is checked as well as the table: the first would reveal a value copied but
        // not saved, the second one that was saved.
        EXPECT_EQ(P().quCliente.FieldByName("NOME").AsString(), "ANTIGO NOME");
        EXPECT_EQ(Coluna("NOME"), "ANTIGO NOME");
        EXPECT_EQ(bool(P().quCliente.FieldByName("CEP").OnChange), regraCep);
    }
    // No queued answer is left over, so the question was asked in each of the five rounds.
    EXPECT_EQ(tela->Pending(), 0);
}

// Shows the order of the checks. With only ESTADO empty the state is asked for; with both empty
// the CNPJ message comes, so the CNPJ is tested first. Both stop the handler with EAbort before
// the question.
TEST_F(LigacoesCliente, SefazPedeCNPJEEstadoAntesDeConsultar)
{
    TfmClienteCadastro& f = Abre();
    // Declared before the first attempt, so the final check for no calls covers the two stopped
    // attempts as well as the declined one.
    siblings::Recorder gravador;
    P().quCliente.Edit();
    P().quCliente.FieldByName("ESTADO").Clear();
    EXPECT_THROW(f.btnConsultaCadSefazClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o estado.");
    P().quCliente.FieldByName("CGC_CNPJ").Clear();
    EXPECT_THROW(f.btnConsultaCadSefazClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o CNPJ.");
    // Drops both cleared fields, giving the stored CNPJ and state back; otherwise the last attempt
    // would stop at a check and never reach the question.
    P().quCliente.Cancel();
    // "Não" to the question: nothing asked of the package
    tela->AnswerQuestion("Não", "Sefaz");
    f.btnConsultaCadSefazClick();
    EXPECT_TRUE(gravador.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento").isEmpty());
    EXPECT_EQ(tela->Pending(), 0);
}

// ---------------------------------------------------------------- the general tab's links

TEST_F(LigacoesCliente, LigacoesChamamOsPacotesComOCliente)
{
    TfmClienteCadastro& f = Abre();
    // The first argument is a text for some links and a number for the contract, hence the
    // QVariant. Both sides are compared as text, so 0 is matched as "0".
    struct Caso {
        const char* legenda;
        const char* pacote;
        const char* entrada;
        QVariant primeiro;
    };
    // Most links pass the customer's code; laAbrirEquipamentos passes the name of the window to
    // show instead.
    const Caso casos[] = {
        {"laVisualizarCompras", "Mor3Cli70", "AbrirClienteComprasCodigo", "00001"},
        {"laAbrirReceber", "Mor3Cxa70", "AbrirReceberRelatorioCliente", "00001"},
        {"laAbrirOrdemServico", "Mor3Tec70", "AbreOrdemServicoCliente", "00001"},
        {"laAbrirEquipamentos", "Mor3Tec70", "ShowJanelaTec", "fmAssEquipCli"},
        {"laAbrirContrato", "Mor3Tec70", "CarregaContrato", 0},   // no contract yet
    };
    for (const Caso& c : casos) {
        siblings::Recorder gravador;
        f.AbrirLigacao(c.legenda);
        const auto chamadas = gravador.CallsOf(c.pacote, c.entrada);
        ASSERT_EQ(chamadas.size(), 1u) << c.legenda;
        EXPECT_EQ(chamadas[0].args.value(0).toString(), c.primeiro.toString()) << c.legenda;
    }
    siblings::Recorder compras;
    f.AbrirLigacao("laVisualizarCompras");
    EXPECT_EQ(compras.CallsOf("Mor3Cli70", "AbrirClienteComprasCodigo")[0].args.value(1).toString(), "ANTIGO NOME");

    // the customer's latest contract at this company
    const QString empresa = dm->ParamEmpresa("CODIGO");
    // Customer 00001 gets contracts 3 and 7, and 00002 gets 9, all at the current company. The
    // link must pass 7: taking the table's highest code would give 9, and taking the customer's
    // first would give 3.
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (3, '00001', '" + empresa + "')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (7, '00001', '" + empresa + "')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACLOCAL) values (9, '00002', '" + empresa + "')");
    siblings::Recorder contrato;
    f.AbrirLigacao("laAbrirContrato");
    ASSERT_EQ(contrato.CallsOf("Mor3Tec70", "CarregaContrato").size(), 1u);
    EXPECT_EQ(contrato.CallsOf("Mor3Tec70", "CarregaContrato")[0].args.value(0).toInt(), 7);
}

// This link closes the window it was called from, so f must not be touched once the deferred
// delete below has run.
TEST_F(LigacoesCliente, AgendarTarefaFechaAJanela)
{
    TfmClienteCadastro& f = Abre();
    // The caption is hidden, so the link is called by name rather than clicked.
    EXPECT_TRUE(f.findChild<QLabel*>("laAgendarTarefa")->isHidden());
    siblings::Recorder gravador;
    f.AbrirLigacao("laAgendarTarefa");
    ASSERT_EQ(gravador.CallsOf("Mor3Age70", "ShowJanelaAge").size(), 1u);
    EXPECT_EQ(gravador.CallsOf("Mor3Age70", "ShowJanelaAge")[0].args.value(0).toString(), "fmTarefaClienteCorrente");
    // A window closed with a deferred delete is destroyed only when that event is delivered;
    // sending it here makes the result visible at once. The global must then be null, or TearDown
    // would delete the window a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fmClienteJuridica, nullptr);
}

// Opening the contact link starts a new contact already filled with the customer and its
// representative, and loads the customer list. That list holds both customers by default and only
// the current one when UGESPECIFICOEMPRESA is 3.
TEST_F(LigacoesCliente, ContatoComClienteListaSoEleSobEspecifico3)
{
    GravaCliente("00002", "OUTRO CLIENTE");
    TfmClienteCadastro& f = Abre();
    f.AbrirLigacao("laAbrirContato");
    EXPECT_EQ(P().quClienteListagem.RecordCount(), 2);
    ASSERT_EQ(P().quContato.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(P().quContato.FieldByName("COD_CLI").AsString(), "00001");
    EXPECT_EQ(P().quContato.FieldByName("VENDEDOT").AsString(), "00009");
    // Ends the pending insert, so that the second opening starts from a contact dataset at rest.
    P().quContato.Cancel();
    // Changed while the window is open: the link has to follow the new value without the window
    // being built again.
    Empresa("UGESPECIFICOEMPRESA = 3");
    f.AbrirLigacao("laAbrirContato");
    EXPECT_EQ(P().quClienteListagem.RecordCount(), 1);
    P().quContato.Cancel();
}

// Loading a code that does not exist leaves no current customer, and the notes link must refuse
// with a message instead of opening.
TEST_F(LigacoesCliente, OutrasObservacoesPedemUmCliente)
{
    TfmClienteCadastro& f = Abre();
    P().CarregaCliente("99999");
    EXPECT_THROW(f.AbrirLigacao("laIncluirObs"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione um cliente válido");
}

// A left click on a caption, as the user gives it.
void Clica(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    // Only the release is sent, so a caption has to act on the release of the button. sendEvent
    // delivers it directly, and the handler has finished when it returns.
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &solta);
}

// Goes through the mouse event instead of AbrirLigacao, so it also covers the connection between
// each caption and its action.
TEST_F(LigacoesCliente, LegendasAbremOsCadastrosDosPacotes)
{
    TfmClienteCadastro& f = Abre();
    struct Caso {
        const char* legenda;
        const char* pacote;
        const char* entrada;
        const char* primeiro;
    };
    // Three captions lead to the same accounts entry, and each passes the customer's name, not the
    // code, as its first argument.
    const Caso casos[] = {
        {"laTipoCliente", "Mor3Out70", "AbreCadastroIdentificador", "C"},
        {"laContaContabil", "Mor3Ctb70", "AbreCtbContas", "ANTIGO NOME"},
        {"laMantenedor", "Mor3Ctb70", "AbreCtbContas", "ANTIGO NOME"},
        {"laVendido", "Mor3Ctb70", "AbreCtbContas", "ANTIGO NOME"},
        {"laAbrirReceber", "Mor3Cxa70", "AbrirReceberRelatorioCliente", "00001"},
    };
    for (const Caso& c : casos) {
        siblings::Recorder gravador;
        gravador.AnswerWith(c.pacote, c.entrada, {});   // the module's own copies would open their windows
        Clica(f.findChild<QLabel*>(c.legenda));
        const auto chamadas = gravador.CallsOf(c.pacote, c.entrada);
        ASSERT_EQ(chamadas.size(), 1u) << c.legenda;
        EXPECT_EQ(chamadas[0].args.value(0).toString(), c.primeiro) << c.legenda;
    }
}

// ---------------------------------------------------------------- list tabs

TEST_F(LigacoesCliente, ListasSoCarregamComSuaAbaAberta)
{
    // Set before Abre, so that the window is built with this value.
    Empresa("CLDEFAULT = 'M'");
    // Its CLCLIENTEPRINCIPAL points at 00001, which makes it the one row expected on the branches
    // tab.
    GravaCliente("00005", "FILIAL UM", "CLCLIENTEPRINCIPAL", "'00001'");
    TfmClienteCadastro& f = Abre();
    // Each list query is open only while its tab is in front. Moving from tsOutrosRamos to
    // tsFiliais must close the first query and open the second, and returning to tsGeral must
    // close the contacts.
    Aba(f, "tsOutrosRamos");
    EXPECT_TRUE(P().quRamoRel.Active());
    Aba(f, "tsFiliais");
    EXPECT_FALSE(P().quRamoRel.Active());
    ASSERT_TRUE(P().quClientesVinculados.Active());
    EXPECT_EQ(P().quClientesVinculados.RecordCount(), 1);
    EXPECT_EQ(P().quClientesVinculados.FieldByName("CODIGO_CLIENTE").AsString(), "00005");
    Aba(f, "tsContatosPessoais");
    EXPECT_TRUE(P().quAniversariante.Active());
    Aba(f, "tsGeral");
    EXPECT_FALSE(P().quAniversariante.Active());
}

// A row typed into a list and not yet posted must survive a change of tab: the window has to post
// it before closing the query, as closing alone would discard it.
TEST_F(LigacoesCliente, SairDaAbaGuardaOQueFoiDigitadoNaLista)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'RAMO UM')");
    TfmClienteCadastro& f = Abre();
    Aba(f, "tsOutrosRamos");
    db::Query& r = P().quRamoRel;
    ASSERT_TRUE(r.Active());
    // The row is deliberately left in insert state; no Post follows, so the row counted below can
    // only come from the tab change.
    r.Append();
    r.FieldByName("RACODIGO").SetAsString("001");
    Aba(f, "tsGeral");
    EXPECT_FALSE(r.Active());
    // The messages shown are added to a failure, so a refused save gives its reason.
    EXPECT_EQ(Conta("AUGC03RR", "where CLCODIGO = '00001' and RACODIGO = '001'"), 1) << tela->MessageTexts().join("\n").toStdString();
}

// The site box mirrors a text file. Emptying the file while the window is open must empty the box
// at the next tab change, even one that leaves tsSerasa.
TEST_F(LigacoesCliente, ListaDeSitesVaziaEsvaziaACaixa)
{
    Empresa("CLDEFAULT = 'H'");
    TfmClienteCadastro& f = Abre("TfmClienteFisica", "F");
    ASSERT_TRUE(QFile::exists(ArquivoSitesSerasa()));   // written on creation with the default site
    auto* sites = f.findChild<QComboBox*>("cbSites");
    Aba(f, "tsSerasa");
    EXPECT_EQ(sites->count(), 1);
    QFile arquivo(ArquivoSitesSerasa());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Closed before the tab changes, so the window finds the emptied file and not one still held
    // open here.
    arquivo.close();
    Aba(f, "tsGeral");
    EXPECT_EQ(sites->count(), 0);
}

TEST_F(LigacoesCliente, ContatoPessoalTipoLEmBrancoSobreVermelho)
{
    // The two contacts have the same link to the customer and differ in kind, L and C, so a
    // difference in colour can only come from the kind.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values "
            "(900, 'CONTATO L', 'L', 'C', '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values "
            "(901, 'CONTATO C', 'C', 'C', '00001')");
    TfmClienteCadastro& f = Abre();
    Aba(f, "tsContatosPessoais");
    auto* grade = f.findChild<ui::DBGrid*>("dbgdContatosPessoais");
    // The handler is called directly below, so it has to be set; no painting takes place.
    ASSERT_TRUE(grade && grade->OnCellColor);
    db::Query& a = P().quAniversariante;
    // Places the dataset on the record by hand, because outside a paint nothing moves it to the
    // row being coloured.
    ASSERT_TRUE(a.Locate("ANCODIGO", 900));
    ui::GridColumn coluna;
    ui::CellStyle estilo;
    grade->OnCellColor(0, coluna, estilo);
    EXPECT_EQ(estilo.Background, QColor(Qt::red));
    EXPECT_EQ(estilo.Foreground, QColor(Qt::white));
    ASSERT_TRUE(a.Locate("ANCODIGO", 901));
    // A fresh style, since reusing the first would still carry its red. An invalid background
    // means that the handler set no colour.
    ui::CellStyle comum;
    grade->OnCellColor(1, coluna, comum);
    EXPECT_FALSE(comum.Background.isValid());
}

// The birth date is stored as text and may be no date at all. In each case the contact must be
// created with the name, e-mail and link; ANDATA is filled for 15/03/1980 and stays null for an
// empty text and for "talvez".
TEST_F(LigacoesCliente, DataNascimentoViraContatoPessoal)
{
    TfmClienteCadastro& f = Abre("TfmClienteFisica", "F");
    struct Caso {
        const char* texto;
        bool comData;
    };
    for (const Caso& c : {Caso{"15/03/1980", true}, Caso{"", false}, Caso{"talvez", false}}) {
        // Empties the contacts so that each round counts only its own; a row left by the first
        // case would spoil the count of dated contacts in the next two.
        Executa("delete from AUGC3701");
        Executa(QString("update AUGC0301 set DATA_NASCIMENTO = '%1', EMAIL = 'a@b.com' where CODIGO_CLIENTE = '00001'")
                    .arg(c.texto));
        P().CarregaCliente("00001");
        tela->AnswerQuestion("Sim", "Deseja inserir nos contatos pessoais?");
        f.laDataNascimentoClick();
        // Commits the new contact before it is counted, while keeping the transaction in use for
        // the open datasets.
        P().Dm().IBTransaction1.CommitRetaining();
        EXPECT_EQ(Conta("AUGC3701", "where ANNOME = 'ANTIGO NOME' and ANVINCULOCODIGO = '00001' and "
                                    "ANVINCULOCATEGORIA = 'C' and ANEMAIL = 'a@b.com'"),
                  1)
            << c.texto;
        EXPECT_EQ(Conta("AUGC3701", "where ANDATA is not null"), c.comData ? 1 : 0) << c.texto;
    }
}

// Only the name is typed; the customer's code and category must be set by the new record itself.
// Without them the contact would belong to no customer and be absent from this list.
TEST_F(LigacoesCliente, ContatoPessoalNovoFicaLigadoAoCliente)
{
    TfmClienteCadastro& f = Abre();
    Aba(f, "tsContatosPessoais");
    db::Query& a = P().quAniversariante;
    ASSERT_TRUE(a.Active());
    a.Append();
    a.FieldByName("ANNOME").SetAsString("MARIA");
    EXPECT_EQ(a.FieldByName("ANVINCULOCODIGO").AsString(), "00001");
    EXPECT_EQ(a.FieldByName("ANVINCULOCATEGORIA").AsString(), "C");
    a.Cancel();
    // the title of the kind offers a new kind first
    siblings::Recorder gravador;
    // An empty answer stands in for the package's window, so the title click returns at once.
    gravador.AnswerWith("Mor3Out70", "AbreCadastroIdentificador", {});
    auto* grade = f.findChild<ui::DBGrid*>("dbgdContatosPessoais");
    ui::GridColumn* tipo = grade->FindColumn("ANTIPO");
    ASSERT_NE(tipo, nullptr);
    tela->AnswerQuestion("Sim", "Deseja cadastrar um novo tipo?");
    grade->OnTitleClick(*tipo);
    ASSERT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador").size(), 1u);
    EXPECT_EQ(gravador.CallsOf("Mor3Out70", "AbreCadastroIdentificador")[0].args.value(0).toString(), "T");
}

TEST_F(LigacoesCliente, GradesDasListasTemSeusBotoes)
{
    TfmClienteCadastro& f = Abre();
    auto* ramos = f.findChild<ui::DBGrid*>("dbgdOutrosRamos");
    Aba(f, "tsOutrosRamos");
    // At least six columns, because only the first six have a fixed order; further ones may
    // follow.
    ASSERT_GE(ramos->ColumnCount(), 6);
    const char* campos[] = {"RACODIGO", "DESC_RAMO", "RROBSERVACAO", "FOCODIGO", "RRDATA", "RRCONTATO"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ramos->Columns(i).FieldName, campos[i]);
    EXPECT_TRUE(ramos->FindColumn("RACODIGO")->EllipsisButton);
    EXPECT_TRUE(ramos->FindColumn("FOCODIGO")->EllipsisButton);
    EXPECT_TRUE(ramos->FindColumn("DESC_RAMO")->ReadOnly);
    EXPECT_EQ(ramos->FindColumn("FOCODIGO")->Caption(), "Vendedor");
    // the contact notes need a customer
    P().CarregaCliente("99999");
    // Calls the action of a grid cell's button by grid name and field name. With 99999 loaded
    // there is no customer, so it must stop with EAbort.
    EXPECT_THROW(f.BotaoGrade("dbgdContatosNegocio", "OBSERVACAO"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente inválido");
}

// The tests' stand-in web server (it prints its port on the first line); its XML answers are the pages.
class ServidorLocal {
public:
    // Starts the script found under MOR3_SOURCE_DIR and takes the port from its first output line.
    // If it does not start or prints nothing in time, the empty text converts to 0, which is why
    // the tests require a port above 0.
    ServidorLocal()
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_cep.py"});
        p.start();
        // Output may arrive in pieces, so the wait goes on until a whole line is there. It ends
        // when nothing more comes for ten seconds or the process exits.
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    // Waits after the kill so that the process is really gone before its QProcess is destroyed.
    ~ServidorLocal()
    {
        p.kill();
        p.waitForFinished(5000);
    }
    int porta = 0;
private:
    QProcess p;
};

// Captures the shown page three times and checks the picture, the history row and the button. The
// button is enabled by a loaded page and disabled after a capture; the later rounds call the
// handler directly, so they run all the same.
TEST_F(LigacoesCliente, CapturaDaPaginaViraJpegNoHistorico)
{
    ServidorLocal servidor;
    ASSERT_GT(servidor.porta, 0);
    // The opener is shared beyond this window, so the earlier one is kept and put back in the last
    // line.
    const auto abridor = ui::WebView::Opener();
    ui::WebView::Opener() = [](const QString&) { return true; };   // no browser in a test
    Empresa("CLDEFAULT = 'H'");
    TfmClienteCadastro& f = Abre("TfmClienteFisica", "F");
    auto* capturar = f.findChild<QPushButton*>("btCapturar");
    EXPECT_FALSE(capturar->isEnabled());   // nothing shown yet
    auto* navegador = f.findChild<ui::WebView*>("wbSerasa");
    ASSERT_TRUE(navegador->Navigate(QString("http://127.0.0.1:%1/ws/01310100/xml/").arg(servidor.porta)));
    // Loading is asynchronous; the button's state and the captures make sense only once it has
    // ended.
    EXPECT_TRUE(navegador->WaitLoaded());
    EXPECT_EQ(navegador->Embedded(), ui::WebView::EngineBuiltIn()) << "the page shows in the tab where the engine is built in";
    EXPECT_TRUE(capturar->isEnabled());
    // An earlier row of another kind, C, with sequence 4. The first capture must take 5, so the
    // numbering runs over all of the customer's rows and not only over kind S.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA) values ('00001', 'C', 4)");
    struct Caso {
        const char* altura;
        const char* largura;
        int sequencia;
        QSize tamanho;   // width 1024 and the page's height (a screenful at least) in the short form
    };
    // The fields are height then width, while QSize takes width first: "300" and "500" give 500 by
    // 300. With "0" and "500" the given width is ignored too, and the picture is 1024 by 768.
    const Caso casos[] = {
        {"", "", 5, QSize(1024, 768)},
        {"0", "500", 6, QSize(1024, 768)},      // a zero falls back to the short form
        {"300", "500", 7, QSize(500, 300)},
    };
    for (const Caso& c : casos) {
        f.findChild<QLineEdit*>("edtSerasaAltura")->setText(c.altura);
        f.findChild<QLineEdit*>("edtSerasaLargura")->setText(c.largura);
        // A new name for each sequence, because the short form refuses a file that already exists.
        const QString arquivo = Pasta() + QString("captura%1.jpg").arg(c.sequencia);
        tela->AnswerSaveFile(arquivo);
        f.btCapturarClick();
        EXPECT_EQ(tela->Pending(), 0);
        const QImage imagem(arquivo);
        ASSERT_FALSE(imagem.isNull()) << c.sequencia << tela->MessageTexts().join("\n").toStdString();
        EXPECT_EQ(imagem.size(), c.tamanho) << c.sequencia;
        // the page's text is drawn in the picture
        int escuros = 0;
        // Samples every second pixel in both directions, 512 by 384 points in a picture of 1024 by
        // 768. A blank page has no dark points, so more than 50 shows that text was drawn.
        for (int y = 0; y < imagem.height(); y += 2)
            for (int x = 0; x < imagem.width(); x += 2)
                escuros += qGray(imagem.pixel(x, y)) < 96;
        EXPECT_GT(escuros, 50) << c.sequencia;
        EXPECT_EQ(Conta("AUGC70FT", QString("where FTCODIGO = '00001' and FTID = 'S' and FTSEQUENCIA = %1 and "
                                            "FTCAMINHO = '%2'").arg(c.sequencia).arg(arquivo)),
                  1)
            << c.sequencia;
        EXPECT_FALSE(capturar->isEnabled());
    }
    // the history lists the captures
    auto* historico = f.findChild<ui::DBGrid*>("dbgdPesquisaHistoricoSerasa");
    ASSERT_NE(historico->FindColumn("FTFOTO"), nullptr);
    EXPECT_TRUE(historico->FindColumn("FTFOTO")->EllipsisButton);
    EXPECT_EQ(historico->FindColumn("FTCAMINHO")->Caption(), "Caminho");
    Aba(f, "tsSerasa");
    // Three rows, not four: the seeded row of kind C stays out of this history.
    EXPECT_EQ(P().quFoto.RecordCount(), 3);
    // the offered name is the customer's with the next sequence
    EXPECT_TRUE(tela->History().last().items.join("|").contains("ANTIGO NOME_7.Jpg") ||
                tela->History().last().text.contains("ANTIGO NOME_7.Jpg"))
        << tela->History().last().text.toStdString();
    // an existing file ends the short form with its message, and the button is ready again
    f.findChild<QLineEdit*>("edtSerasaAltura")->clear();
    // This file was written by the first case. The height was cleared just above, which selects
    // the short form, where an existing file is refused.
    tela->AnswerSaveFile(Pasta() + "captura5.jpg");
    f.btCapturarClick();
    EXPECT_EQ(tela->LastMessage(), "Arquivo ja existe.");
    EXPECT_TRUE(capturar->isEnabled());
    ui::WebView::Opener() = abridor;
}

// Where the page goes to the user's browser, the module draws the page it reaches itself.
TEST_F(LigacoesCliente, CapturaSemNavegadorEmbutidoDesenhaAPagina)
{
    ServidorLocal servidor;
    ASSERT_GT(servidor.porta, 0);
    // Takes the place of the user's browser and keeps the addresses handed to it in abertos.
    teste::NavegadorGravado gravado;
    Empresa("CLDEFAULT = 'H'");
    TfmClienteCadastro& f = Abre("TfmClienteFisica", "F");
    auto* navegador = f.findChild<ui::WebView*>("wbSerasa");
    const QString endereco = QString("http://127.0.0.1:%1/ws/01310100/xml/").arg(servidor.porta);
    ASSERT_TRUE(navegador->Navigate(endereco));
    EXPECT_FALSE(navegador->Embedded());
    EXPECT_EQ(gravado.abertos, QStringList{endereco});
    // A page sent to the outside browser still counts as reached, so it can be captured although
    // the tab shows nothing.
    EXPECT_TRUE(f.findChild<QPushButton*>("btCapturar")->isEnabled());
    const QString arquivo = Pasta() + "desenhada.jpg";
    tela->AnswerSaveFile(arquivo);
    f.btCapturarClick();
    EXPECT_EQ(QImage(arquivo).size(), QSize(1024, 768));
    // This customer has no earlier picture rows, so the sequence starts at 1.
    EXPECT_EQ(Conta("AUGC70FT", "where FTCODIGO = '00001' and FTID = 'S' and FTSEQUENCIA = 1"), 1);
}

// ---------------------------------------------------------------- the city box

TEST_F(LigacoesCliente, CaixaDeCidadesPorUGCIDADEFIXA)
{
    struct Caso {
        const char* fixa;
        bool caixa;     // the city box instead of the text edit
        bool regioes;   // the region list loaded
    };
    GravaCliente("00001", "CLIENTE");
    // The city box and the region list are switched independently: S gives the box only, 2 the
    // regions only, C both and N neither.
    for (const Caso& c : {Caso{"N", false, false}, Caso{"S", true, false}, Caso{"C", true, true}, Caso{"2", false, true}}) {
        Empresa(QString("UGCIDADEFIXA = '%1'").arg(c.fixa));
        // A local window, destroyed at the end of each round, so that each value meets a newly
        // built one. It is never shown, so the checks use isHidden: isVisible would be false for
        // every child.
        TfmClienteJuridica janela;
        EXPECT_EQ(!janela.findChild<QWidget*>("dblcCidade")->isHidden(), c.caixa) << c.fixa;
        EXPECT_EQ(!janela.findChild<QWidget*>("dbedCidade")->isHidden(), !c.caixa) << c.fixa;
        EXPECT_EQ(!janela.findChild<QWidget*>("dblcRegiao")->isHidden(), c.regioes) << c.fixa;
        EXPECT_EQ(janela.findChild<QWidget*>("dbedRegiao")->isHidden(), c.regioes) << c.fixa;
    }
}

} // namespace

namespace {

// The range combo's design-time item only tells the user where options come from: choosing it stores nothing.
TEST_F(LigacoesCliente, DicaDaFaixaNaoEValor)
{
    TfmClienteCadastro& f = Abre();
    auto* faixa = f.findChild<ui::DBComboBox*>("dbcbFaixa");
    ASSERT_NE(faixa, nullptr);
    ASSERT_EQ(faixa->count(), 1);
    EXPECT_EQ(faixa->itemText(0), QString::fromUtf8("Use DraveCreator Para Adicionar Opções"));
    // Selecting an item in code does not emit activated, which Qt keeps for a choice by the user,
    // so the signal is sent by hand to run the handler.
    faixa->setCurrentIndex(0);
    emit faixa->activated(0);
    // The hint must not reach the field, and the box goes back to no selection, so the text does
    // not look like a stored value.
    EXPECT_TRUE(P().quCliente.FieldByName("CLFAIXAVENDA").IsNull());
    EXPECT_EQ(faixa->currentIndex(), -1);
}

} // namespace

namespace {

// A new business contact stores the customer first; a customer its checks refuse says so once for the new
// contact, not once for every value the new contact's row takes.
TEST_F(LigacoesCliente, ClienteRecusadoAvisaUmaVezPorContatoNovo)
{
    TfmClienteCadastro& f = Abre();
    db::Query& c = P().quCliente;
    // The customer stays in edit with a state registration that is invalid for AC. The new contact
    // below forces a save of it, and that save is refused.
    c.Edit();
    c.FieldByName("ESTADO").SetAsString("AC");
    c.FieldByName("CLIE").SetAsString("123");
    Aba(f, "tsContatosNegocio");
    // Lets work posted by the tab change finish, so that its messages are gone with the Clear and
    // do not mix with those of the contact.
    QCoreApplication::processEvents();
    tela->Clear();
    // Runs inside ui::Guard so that an exception from the refused save does not end the test.
    ui::Guard([&] { P().quContato.Append(); });
    // the check's own message, then the save's (as every refused save of a customer shows them)
    const QStringList esperadas{
        QString::fromUtf8("A Inscrição Estadual informada é inválida para AC. Corrija-a ou deixe-a em branco."),
        "Falha ao salvar cliente"};
    // The whole list is compared, so a repeat of either message fails as well as a missing one.
    EXPECT_EQ(tela->MessageTexts(), esperadas);
    // the next thing the user does tries again
    QCoreApplication::processEvents();
    tela->Clear();
    // The list was cleared before this Cancel, so cancelling must add no message of its own; the
    // two expected belong to the second Append.
    ui::Guard([&] { P().quContato.Cancel(); });
    ui::Guard([&] { P().quContato.Append(); });
    EXPECT_EQ(tela->MessageTexts(), esperadas);
    // Cancels the contact only if a row is still pending, then drops the customer's invalid edit,
    // so the window is closed with nothing left to save.
    if (P().quContato.State() != db::DataSetState::dsBrowse)
        P().quContato.Cancel();
    c.Cancel();
}

} // namespace
