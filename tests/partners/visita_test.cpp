// The sellers' visits on a real database: the visit record (defaults, required fields, a number kept on
// edit, the year typed, the seller's contact brought in), the visited person kept as a personal contact, and
// the window offscreen (opened by its menu item, the week of "&Novo", the quick registration and the new
// customer with its lines).
#include "BancoParceiros.h"
#include "core/uEntradasPacotes.h"
#include "auxiliary/uDmOut.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "partners/uClienteContatoVisita.h"
#include "search/uPesquisaGeral.h"
#include "platform/report/Export.h"
#include "platform/report/Prepared.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "support/OutraEstacao.h"
#include <memory>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <utility>
#include <functional>
#include <deque>
#include <QTimer>
#include <QPointer>
#include <QKeyEvent>
#include <QStringList>

namespace {

// Covers sellers' visits at three levels: the visit dataset behind V(), the contact and report
// functions, and the window driven offscreen. NovaVisita prepares a pending visit whose customer
// and seller bring in their related data, and the tests post or change it. Window tests open the
// form through Abre, click or call its handlers and look at the same V() dataset. Modal windows
// are handled by Modais and prompts by answers queued in tela, both set up before the call that
// blocks. The form pointer and IbUserName are globals, so TearDown restores them.
class Visitas : public BancoParceiros {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'VENDEDOR UM', 'V')");
        GravaCliente("00010", "CLIENTE DEZ", "CIDADE, ESTADO, TELEFONE1", "'PELOTAS', 'RS', '5332220000'");
    }
    // The window is deleted while the database it uses still exists, then the pointer is cleared
    // so the next test does not meet a dead form. Deleting a null pointer is harmless when no
    // window was opened.
    void TearDown() override
    {
        delete fmClienteContatoVisita;
        fmClienteContatoVisita = nullptr;
        IbUserName = "SYSDBA";
        BancoParceiros::TearDown();
    }
    db::Query& V() { return dmOut->quVisita; }
    // Leaves the visit pending for the test to post. A week of 0 leaves CTSEMANA empty, which is
    // how the required-field test gets its refusal.
    void NovaVisita(const QString& cliente = "00010", const QString& vendedor = "00001", int semana = 3)
    {
        if (!V().Active())
            V().Open();
        V().Insert();
        V().FieldByName("COD_CLI").SetAsString(cliente);
        V().FieldByName("VENDEDOT").SetAsString(vendedor);
        if (semana > 0)
            V().FieldByName("CTSEMANA").SetAsInteger(semana);
    }
};

TEST_F(Visitas, UmaVisitaNovaTemOsValoresIniciaisEOsDadosDoCliente)
{
    NovaVisita();
    EXPECT_EQ(V().FieldByName("IDORIGEM").AsString(), "V");
    EXPECT_EQ(V().FieldByName("CTLOCAL").AsString(), "01");
    EXPECT_EQ(V().FieldByName("DATA_SOLICITADA").AsDateTime().date(), QDate::currentDate());
    // City, state and phone were not set by the test; choosing COD_CLI copied them from the
    // customer.
    EXPECT_EQ(V().FieldByName("CTCIDADE").AsString(), "PELOTAS");
    EXPECT_EQ(V().FieldByName("CTUF").AsString(), "RS");
    EXPECT_EQ(V().FieldByName("TELEFONE1").AsString(), "5332220000");
    V().Post();
    EXPECT_EQ(Conta("CADCOM", "where IDORIGEM = 'V' and COD_CLI = '00010'"), 1);
}

TEST_F(Visitas, SemSemanaAVisitaFicaEmEdicaoComAMensagem)
{
    NovaVisita("00010", "00001", 0);
    EXPECT_THROW(V().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Campo Semana não preenchido!");
    // The refused visit stays in insert, so what was typed is kept and can be completed.
    EXPECT_EQ(V().State(), db::DataSetState::dsInsert);
}

TEST_F(Visitas, UmaVisitaEditadaGuardaOSeuNumero)
{
    // This row has another customer and another origin, yet its 7 still counts: the new visit gets
    // 8.
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM) values ('00099', 7, 'C')");
    NovaVisita();
    V().Post();
    const int numero = V().FieldByName("SEQUENCIA").AsInteger();
    EXPECT_EQ(numero, 8) << "a new visit takes the table's highest number plus one";
    // Numbering belongs to new visits; saving an edit through the same Post must leave the number
    // alone.
    V().Edit();
    V().FieldByName("OBSERVACAO").SetAsString("VISITA FEITA");
    V().Post();
    EXPECT_EQ(V().FieldByName("SEQUENCIA").AsInteger(), numero);
    EXPECT_EQ(Valor("select SEQUENCIA from CADCOM where OBSERVACAO = 'VISITA FEITA'").toInt(), numero);
}

TEST_F(Visitas, OAnoDigitadoMudaSoOAno)
{
    NovaVisita();
    db::Field& ano = V().FieldByName("DATA_VISITA");
    ano.SetText("2023");
    const QDate hoje = QDate::currentDate();
    // On 29 February the date does not exist in 2023, so the full comparison is made just when it
    // does.
    if (QDate(2023, hoje.month(), hoje.day()).isValid()) {
        EXPECT_EQ(ano.AsDateTime().date(), QDate(2023, hoje.month(), hoje.day()));
    }
    EXPECT_EQ(ano.DisplayText(), "2023");
    // Text that is not a year is ignored without an exception, and the earlier value stays.
    ano.SetText("abc");
    EXPECT_EQ(ano.DisplayText(), "2023");
}

TEST_F(Visitas, OContatoDoVendedorEntraNaVisitaENaoHavendoLimpa)
{
    // The contact is tied to both the customer and the seller, so changing either side can change
    // what the visit shows.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANTELEFONE, ANPERIODO, ANVINCULOCATEGORIA, "
            "ANVINCULOCODIGO, FOCODIGO) values (1, 'MARIA', 'maria@x.com', '5399', 30, 'C', '00010', '00001')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'VENDEDOR DOIS', 'V')");
    NovaVisita();
    EXPECT_EQ(V().FieldByName("PESSOA_CONTATO").AsString(), "MARIA");
    EXPECT_EQ(V().FieldByName("RESUMIDA").AsString(), "maria@x.com");
    EXPECT_EQ(V().FieldByName("CTTEMPOTOTAL").AsInteger(), 30);
    // Seller 00002 has no contact with this customer. The fields are emptied, so the first
    // seller's contact does not stay on the visit.
    V().FieldByName("VENDEDOT").SetAsString("00002");
    EXPECT_EQ(V().FieldByName("PESSOA_CONTATO").AsString(), "");
    EXPECT_EQ(V().FieldByName("RESUMIDA").AsString(), "");
    EXPECT_TRUE(V().FieldByName("CTTEMPOTOTAL").IsNull());
}

TEST_F(Visitas, SalvarDadosDoContatoAtualizaOMesmoEUmEmailEmBrancoFica)
{
    DadosContatoVisita d;
    d.nome = "Maria";
    d.email = "maria@x.com";
    d.telefone = "5399";
    GravaContatoVisita("00010", "00001", d);
    // The name is matched without regard to case, so this updates the row written above. The blank
    // e-mail keeps the old address, while the phone is replaced.
    d.nome = "MARIA";
    d.email.clear();
    d.telefone = "5300";
    GravaContatoVisita("00010", "00001", d);
    EXPECT_EQ(Conta("AUGC3701", "where ANVINCULOCODIGO = '00010'"), 1);
    EXPECT_EQ(Valor("select ANEMAIL from AUGC3701 where ANVINCULOCODIGO = '00010'").toString(), "maria@x.com");
    EXPECT_EQ(Valor("select ANTELEFONE from AUGC3701 where ANVINCULOCODIGO = '00010'").toString(), "5300");
    // An accent makes it a different name, so a second contact is added.
    d.nome = "Mária";
    GravaContatoVisita("00010", "00001", d);
    EXPECT_EQ(Conta("AUGC3701", "where ANVINCULOCODIGO = '00010' and ANVINCULOCATEGORIA = 'C' and FOCODIGO = '00001'"),
              2);
}

TEST_F(Visitas, ORelatorioDetalhadoListaAsVisitasEmPapelOficio)
{
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, CTSEMANA, DATA_SOLICITADA, DATA_VISITA, "
                        "VENDEDOT, PESSOA_CONTATO, OBSERVACAO) values ('00010', %1, 'V', %2, '2026-03-0%1', "
                        "'2026-01-01', '00001', 'JOANA', 'VISITA %1')")
                    .arg(i)
                    .arg(10 + i));
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    q.SetSQLText("select 'EMPRESA' as NomeRep, '' as CGC, cli.NOME as NomeCli, cli.CIDADE as ctCidade, cli.ESTADO as "
                 "Estado, com.PESSOA_CONTATO, com.CTSEMANA, com.DATA_SOLICITADA, ven.FNOME as V_NomeVend, "
                 "com.OBSERVACAO as v_observacao from CADCOM com join AUGC0301 cli on cli.CODIGO_CLIENTE = com.COD_CLI "
                 "join AUGC0501 ven on ven.FCOD = com.VENDEDOT where com.IDORIGEM = 'V' order by com.SEQUENCIA");
    q.Open();
    TqrClienteContatoVisitaImp r(q);
    report::PreparedReport& pr = r.Prepare();
    const QString texto = pr.PageTexts(0).join('\n');
    for (const char* esperado : {"Relatório de Visitas", "CLIENTE DEZ", "PELOTAS", "JOANA", "VENDEDOR UM", "VISITA 1",
                                 "VISITA 2", "Nº de Visitas:", "2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Legal paper is 14 inches long, and 14 x 25.4 = 355.6 mm.
    EXPECT_NEAR(r.Page.Length, 355.6, 1) << "legal paper";
    report::ExportPdf(pr, Pasta() + "visitas.pdf");
    EXPECT_TRUE(QFile::exists(Pasta() + "visitas.pdf"));
}

// Runs one step on each modal window as it shows, in order; a window with no step left is closed.
class Modais : public QObject {
public:
    using Passo = std::function<void(QWidget*)>;
    // A modal call blocks the test but runs its own event loop, in which this timer keeps firing.
    // The object must therefore exist before the call that opens the window.
    explicit Modais(std::deque<Passo> passos) : passos_(std::move(passos))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* d = QApplication::activeModalWidget();
            // The timer fires many times while one window is open; without this test the next
            // steps would be spent on the same window.
            if (!d || d == ultimo_)
                return;
            ultimo_ = d;
            vistos << d->windowTitle();
            if (passos_.empty()) {
                d->close();
                return;
            }
            // The step leaves the queue before it runs, because it may open another modal window
            // whose loop enters this handler again and must find the following step.
            Passo p = std::move(passos_.front());
            passos_.pop_front();
            p(d);
        });
        timer_.start();
    }
    QStringList vistos;
private:
    std::deque<Passo> passos_;
    QTimer timer_;
    // Becomes null when the window is destroyed, so a new window created at the same address is
    // not taken for one already handled.
    QPointer<QWidget> ultimo_;
};

// The line search: the code typed, F3 searches and confirms the first row.
void EscolheRamo(QWidget* d, const QString& ramo)
{
    auto* g = dynamic_cast<TfmPesquisaGeral*>(d);
    ASSERT_NE(g, nullptr) << d->metaObject()->className();
    g->mdCampo.value(0)->SetText(ramo);
    // The key is sent straight to the window and handled before sendEvent returns, with no need
    // for keyboard focus.
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &f3);
}

class JanelaVisitas : public Visitas {
protected:
    // Opens the form the way the menu does. FormActivate is called by hand so the test does not
    // depend on the platform activating a window.
    TfmClienteContatoVisita& Abre()
    {
        pacotes::ShowJanela("Out", "fmClienteContatoVisita");
        EXPECT_NE(fmClienteContatoVisita, nullptr);
        fmClienteContatoVisita->FormActivate();
        return *fmClienteContatoVisita;
    }
    // Picks an entry by the code stored as its data, not by its text. It returns void because the
    // ASSERT macros need that; a missing code gives -1 and fails here.
    static void Escolhe(TfmClienteContatoVisita& f, const char* lista, const QString& ramo)
    {
        QComboBox* l = f.findChild<QComboBox*>(lista);
        ASSERT_NE(l, nullptr);
        ASSERT_GE(l->findData(ramo), 0);
        l->setCurrentIndex(l->findData(ramo));
    }
};

TEST_F(JanelaVisitas, OMenuAbreAJanelaEONovoTomaASemanaMaiorDoAno)
{
    TfmClienteContatoVisita& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Relatório de Visitas");
    f.bbNovoClick();
    EXPECT_EQ(V().FieldByName("CTSEMANA").AsInteger(), 1) << "no visit this year: week 1";
    V().Cancel();
    const int ano = QDate::currentDate().year();
    Executa(QString("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM, CTSEMANA, DATA_VISITA, VENDEDOT) values "
                    "('00010', 1, 'V', 12, '%1-02-01', '00001')")
                .arg(ano));
    // A fresh form is needed for "&Novo" to look up the week again: it then finds 12, the highest
    // one among this year's visits.
    delete fmClienteContatoVisita;
    fmClienteContatoVisita = nullptr;
    TfmClienteContatoVisita& g = Abre();
    g.bbNovoClick();
    EXPECT_EQ(V().FieldByName("CTSEMANA").AsInteger(), 12);
    V().FieldByName("COD_CLI").SetAsString("00010");
    V().FieldByName("VENDEDOT").SetAsString("00001");
    // Saving with 14 shows where the next visit gets its week: from the one just saved, along with
    // its seller.
    V().FieldByName("CTSEMANA").SetAsInteger(14);
    g.bbSalvarClick();
    g.bbNovoClick();
    EXPECT_EQ(V().FieldByName("CTSEMANA").AsInteger(), 14) << "later ones keep the visit's week";
    EXPECT_EQ(V().FieldByName("VENDEDOT").AsString(), "00001");
}

TEST_F(JanelaVisitas, OUsuarioDigitaGravaEAchaAVisita)
{
    TfmClienteContatoVisita& f = Abre();
    f.findChild<QAbstractButton*>("bbNovo")->click();
    V().FieldByName("VENDEDOT").SetText("00001");
    V().FieldByName("COD_CLI").SetText("00010");
    V().FieldByName("PESSOA_CONTATO").SetText("JOANA");
    V().FieldByName("OBSERVACAO").SetText("LEVAR CATALOGO");
    f.findChild<QAbstractButton*>("bbSalvar")->click();
    EXPECT_EQ(Conta("CADCOM", "where IDORIGEM = 'V' and COD_CLI = '00010' and PESSOA_CONTATO = 'JOANA'"), 1);
    // the seller's visits list shows it, and a double click brings it back
    ui::DBGrid* g = f.findChild<ui::DBGrid*>("dbgdVisitas");
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->DataSet(), nullptr);
    ASSERT_EQ(g->DataSet()->RecordCount(), 1);
    EXPECT_EQ(g->DataSet()->FieldByName("NOME").AsString(), "CLIENTE DEZ");
    // Starting a visit and cancelling it moves the form away from the saved one, so what appears
    // after the double click must have come from the list.
    f.findChild<QAbstractButton*>("bbNovo")->click();
    V().Cancel();
    g->OnDblClick();
    EXPECT_EQ(V().FieldByName("PESSOA_CONTATO").AsString(), "JOANA");
    f.show();
    // Leaves a picture of the form beside the test program for viewing; its result is not checked.
    f.grab().save(QCoreApplication::applicationDirPath() + "/visitas.png");
    EXPECT_EQ(V().FieldByName("OBSERVACAO").AsString(), "LEVAR CATALOGO");
}

TEST_F(JanelaVisitas, NovoClienteComAsDuasLinhasGravaDuasRelacoes)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'COMERCIO')");
    TfmClienteContatoVisita& f = Abre();
    f.bbNovoClienteClick();
    // The code is assigned as soon as the new customer is started. It is kept here because the
    // later queries need it.
    const QString codigo = V().FieldByName("COD_CLI").AsString();
    EXPECT_FALSE(codigo.isEmpty());
    f.findChild<QLineEdit*>("edNomeCliente")->setText("NOVO CLIENTE");
    Escolhe(f, "dblcRamo", "001");
    // The same line is chosen in both lists on purpose: each list writes its own relation, so two
    // rows are expected.
    Escolhe(f, "dblcRamoSecundario", "001");
    f.GravaNovoClienteCorrente();
    EXPECT_EQ(Valor("select TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = '" + codigo + "'").toString(), "8");
    EXPECT_EQ(Conta("AUGC03RR", "where CLCODIGO = '" + codigo + "' and ANCODIGO = 0"), 2);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(JanelaVisitas, UmClienteNovoRecusadoNaoDeixaLinhas)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'COMERCIO')");
    TfmClienteContatoVisita& f = Abre();
    f.bbNovoClienteClick();
    // another station is registering a customer under the code the new one takes
    OutraEstacao outra(caminhoBanco);
    // The code can be taken just after the form has picked it, so the clash comes up when the
    // customer is stored.
    outra.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('" + V().FieldByName("COD_CLI").AsString() +
                  "', 'OUTRA ESTACAO')");
    f.findChild<QLineEdit*>("edNomeCliente")->setText("D'AVILA");
    Escolhe(f, "dblcRamo", "001");
    // The type of the exception is left open; what counts is that neither the customer nor its
    // lines remain.
    EXPECT_ANY_THROW(f.GravaNovoClienteCorrente());
    EXPECT_EQ(Conta("AUGC0301", "where NOME = 'D''AVILA'"), 0);
    EXPECT_EQ(Conta("AUGC03RR"), 0) << "the lines are written only once the customer is stored";
}

TEST_F(JanelaVisitas, CadastroRapidoBuscaONomeComoValorEGravaORamoDepoisDoCliente)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'COMERCIO')");
    // GravaCliente places the value inside an SQL literal, hence the doubled quote; the stored
    // name has one.
    GravaCliente("00020", "D''AVILA 100% LTDA");
    // This name has no quote and continues after "100". It would turn up if the search dropped the
    // quote and took "%" as a wildcard.
    GravaCliente("00021", "DAVILA 1000");
    TfmClienteContatoVisita& f = Abre();
    // Starts at -1 so that a step that never ran differs from a list with no rows.
    int achados = -1;
    // The steps follow the order of the windows: first the list of found customers, which is
    // counted and closed, then the line search.
    Modais m({[&](QWidget* d) {
                  if (auto* p = d->findChild<ui::DBGrid*>(); p && p->DataSet())
                      achados = p->DataSet()->RecordCount();
                  d->close();
              },
              [](QWidget* d) { EscolheRamo(d, "001"); }});
    // closing the list of found customers marks it as used: the registration asks to go on, then the name
    tela->AnswerText("D'AVILA 100%");
    // Answers are used in the order queued, so they have to follow the dialogue: name, go on, name
    // again, no further line.
    tela->AnswerQuestion("Sim", "Deseja finalizar o cadastro?");
    tela->AnswerText("D'AVILA 100%");
    tela->AnswerQuestion("Não", "Deseja informar outro ramo?");
    f.CadastroRapido();
    ASSERT_GE(m.vistos.size(), 1);
    EXPECT_EQ(m.vistos.value(0), "Clientes encontrados!");
    EXPECT_EQ(achados, 1) << "the quote and the \"%\" are part of the value searched";
    const QString codigo = V().FieldByName("COD_CLI").AsString();
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '" + codigo + "'").toString(), "D'AVILA 100%");
    EXPECT_EQ(Conta("AUGC03RR", "where CLCODIGO = '" + codigo + "' and RACODIGO = '001'"), 1);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(JanelaVisitas, CadastroRapidoDeUmClienteRecusadoNaoDeixaRamos)
{
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO) values ('001', 'COMERCIO')");
    TfmClienteContatoVisita& f = Abre();
    // One step is enough: no stored name contains "RECUSADO", so no list of found customers comes
    // before the line search.
    Modais m({[](QWidget* d) { EscolheRamo(d, "001"); }});
    tela->AnswerText("RECUSADO");
    // while the clerk picks the branches another station registers a customer under the code this one took
    std::unique_ptr<OutraEstacao> outra;
    // The other station acts while this question is open, when COD_CLI already holds the code
    // taken. The station object is kept outside the lambda so that it still exists when the save
    // is tried.
    tela->AnswerQuestion("Não", "Deseja informar outro ramo?").Meanwhile([&] {
        outra = std::make_unique<OutraEstacao>(caminhoBanco);
        outra->Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('" + V().FieldByName("COD_CLI").AsString() +
                       "', 'OUTRA ESTACAO')");
    });
    EXPECT_ANY_THROW(f.CadastroRapido());
    EXPECT_EQ(Conta("AUGC0301", "where NOME = 'RECUSADO'"), 0);
    EXPECT_EQ(Conta("AUGC03RR"), 0) << "the chosen line is written only once the customer is stored";
}

TEST_F(JanelaVisitas, CadastroRapidoComNaoDepoisDosAchadosNaoCadastraNada)
{
    GravaCliente("00020", "MERCADO AZUL");
    TfmClienteContatoVisita& f = Abre();
    Modais m({[](QWidget* d) { d->close(); }});
    tela->AnswerText("AZUL");
    // Declining after the list has been closed ends the registration with EAbort, before a
    // customer or a line is written.
    tela->AnswerQuestion("Não", "Deseja finalizar o cadastro?");
    EXPECT_THROW(f.CadastroRapido(), db::EAbort);
    EXPECT_EQ(Conta("AUGC0301"), 2) << "the seller's customer of the fixture and the one found";
    EXPECT_EQ(Conta("AUGC03RR"), 0);
}

TEST_F(JanelaVisitas, UmVendedorSemOItemVeSoOsSeusClientesEOSysdbaVeTodos)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'VENDEDOR DOIS', 'V')");
    // The login is linked to a seller through FOUSUARIO, so JOAO acts as seller 00001.
    Executa("update AUGC0501 set FOUSUARIO = 'JOAO' where FCOD = '00001'");
    Executa("update AUGC0301 set CODIGO_REPRESENTACAO = '00001' where CODIGO_CLIENTE = '00010'");
    GravaCliente("00030", "CLIENTE TRINTA", "CODIGO_REPRESENTACAO", "'00002'");
    // Denies JOAO the visit report item. Together with the company setting below, this narrows the
    // form's lists to his own records.
    Executa("insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PENOMEOBJETO, PEPERMISSAO) values (1, 'M', 'JOAO', 'MIRELATORIOVISITA', 'N')");
    Empresa("PVUSUARIOVENDEDOR = 'S'");
    // The user must be set before the form opens, because activation reads it when it fills the
    // lists.
    IbUserName = "JOAO";
    TfmClienteContatoVisita& f = Abre();
    // Customer 00010 belongs to seller 00001 and 00030 to 00002, so one of the two is visible.
    EXPECT_EQ(dmParceiros->quClienteConsulta.RecordCount(), 1);
    EXPECT_EQ(dmParceiros->quVendedor.RecordCount(), 1);
    EXPECT_EQ(dmParceiros->quVendedor.FieldByName("FCOD").AsString(), "00001");
    IbUserName = "SYSDBA";
    // Activating the same form again must rebuild both lists for the new user; the narrowing may
    // not persist.
    f.FormActivate();
    EXPECT_EQ(dmParceiros->quClienteConsulta.RecordCount(), 2);
    EXPECT_GE(dmParceiros->quVendedor.RecordCount(), 2);
}

} // namespace
