// The customer picker and the three customer register windows offscreen on a real database: the search
// statement as a table of cases, the picker's modes and results, and the user's path through each window
// (new code, save, find by name, code and document, step, delete).
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uClienteCadastro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/db.h"
#include "admin/uPermissoes.h"
#include "platform/os/Protect.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Checks the customer search from its statement up to the picker, and the register windows as they
// are opened through the module registry. The fixture holds the helpers that the later fixtures
// inherit: Marca and Busca set the picker's options and search, Escolhe runs it modally, Codigos
// lists what was found. The picker blocks its caller, so the steps inside it are queued on a zero
// timer before SelecionaCliente is called. Register windows are reached through the fmCliente...
// globals and share the query P().quCliente; a case opens the window first and then loads a
// customer. Answers to dialogues are queued on tela before the click that raises them.
class PesquisaCliente : public BancoParceiros {
protected:
    // Removes register windows a case left open, before the base takes the database away. Deleting
    // a null pointer does nothing, so windows never opened or already closed need no test.
    void TearDown() override
    {
        for (ui::Form* f : std::initializer_list<ui::Form*>{fmClienteFisica, fmClienteJuridica, fmClienteSimplificado})
            delete f;
        BancoParceiros::TearDown();
    }

public:
    // Runs the picker; `age` acts on the open window (choose options, search), then it is confirmed.
    bool Escolhe(QString& nome, QString& codigo, QString& tipo, std::function<void(TfmPesquisaCliente&)> age,
                 bool confirma = true)
    {
        bool abriu = false;
        // The timer fires once SelecionaCliente has entered its modal loop. The captures by
        // reference hold because that call returns only after the loop has ended. If no picker is
        // open by then, the function leaves early and the check on abriu reports it.
        QTimer::singleShot(0, [&] {
            abriu = fmPesquisaCliente != nullptr;
            if (!abriu)
                return;
            age(*fmPesquisaCliente);
            // Ends the modal loop: mrOk makes the current row the result, mrCancel leaves without
            // one.
            fmPesquisaCliente->SetModalResult(confirma ? ui::mrOk : ui::mrCancel);
        });
        const bool r = SelecionaCliente(nome, codigo, tipo, false);
        EXPECT_TRUE(abriu);
        return r;
    }
    static void Marca(TfmPesquisaCliente& f, const QString& grupo, int indice)
    {
        // Buttons are found by group name plus index: rg1 and 9 give rg19.
        auto* r = f.findChild<QRadioButton*>(grupo + QString::number(indice));
        // A fatal check leaves just this helper; the calling test carries on.
        ASSERT_NE(r, nullptr) << grupo.toStdString() << indice;
        r->setChecked(true);
        // Called by hand so that the text box takes the length and mask of the new choice.
        f.EscolheCampo();
    }
    // Field and position are set before the text, because choosing a field can cut the text or
    // change its mask. campo goes to group rg1 and onde to group rg3.
    static void Busca(TfmPesquisaCliente& f, int campo, int onde, const QString& texto)
    {
        Marca(f, "rg1", campo);
        Marca(f, "rg3", onde);
        f.Texto().SetText(texto);
        f.bbOkClick();
    }
    // Keeps the order of the rows, so comparing the list also checks the sorting. The query is
    // left at its end.
    static QStringList Codigos(db::Query& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO_CLIENTE").AsString();
        return r;
    }
};

// ---------------------------------------------------------------- the statement

TEST_F(PesquisaCliente, SentencaPorCampoEOnde)
{
    struct Caso {
        int campo, onde;
        const char* texto;
        const char* trecho;        // in the statement
        bool comParametro;
        const char* pcod;
    };
    // Each trecho is matched with its exact case and spaces. Typed text reaches the parameter in
    // capitals: silva with "ends" becomes %SILVA, and d'oeste keeps its quote there without
    // touching the statement. The state sp already fills its two characters, so "starts" adds no
    // wildcard. Phones are the exception, with the digits written into the three comparisons.
    const Caso casos[] = {
        {0, 1, "joao", "upper((nome  COLLATE PT_PT) COLLATE PT_PT) Containing :pcod", true, "JOAO"},
        {1, 0, "123", "upper(codigo_cliente COLLATE PT_PT) like :pcod", true, "123%"},
        {1, 0, "12345", "like :pcod", true, "12345"},
        {6, 2, "5566", "(Cli.TELEFONE1 like '%5566' or Cli.TELEFONE2 like '%5566' or Cli.FAX like '%5566')", false, ""},
        {6, 1, "", "Containing :pcod", false, ""},          // blank phone: nothing found
        {0, 3, "", " from augc0301 Cli where 1=1 ", false, ""},
        {5, 0, "sp", "upper(estado COLLATE PT_PT) like :pcod", true, "SP"},
        {0, 3, "d'oeste", "= :pcod", true, "D'OESTE"},
        {0, 2, "silva", "like :pcod", true, "%SILVA"},
    };
    for (const Caso& c : casos) {
        CriterioPesquisaCliente cr;
        cr.campo = c.campo;
        cr.onde = c.onde;
        cr.texto = c.texto;
        const SQLPesquisaCliente s = MontaSQLPesquisaCliente(cr);
        EXPECT_TRUE(s.sql.contains(c.trecho)) << c.texto << "\n" << s.sql.toStdString();
        EXPECT_EQ(s.comParametro, c.comParametro) << c.texto;
        // pcod means something only when a value is bound.
        if (c.comParametro) {
            EXPECT_EQ(s.pcod.toString(), c.pcod) << c.texto;
        }
        EXPECT_FALSE(s.sql.contains("d'oeste", Qt::CaseInsensitive));   // typed text never in the statement
        // No case sets the option, so hiding types 5 and Z is the criterion's default. The null
        // branch keeps customers without a type, for whom both <> comparisons are not true.
        EXPECT_TRUE(s.sql.contains("and ((tipo_Cliente<>'5' and tipo_Cliente<>'Z' )or tipo_cliente is null)"));
        // found through an index of the compared expression, the few rows are sorted by the same values
        EXPECT_TRUE(s.sql.endsWith(s.pini.isNull() ? " order by nome" : " order by coalesce(nome, nome)")) << c.texto;
    }
}

TEST_F(PesquisaCliente, ColunaAtrasoComDataDeQuatroDigitosEFiltros)
{
    CriterioPesquisaCliente c;
    // Here 1 asks for companies; together with filial and ordem it should produce one condition
    // for each and the matching order.
    c.pessoa = 1;
    c.filial = "02";
    c.ordem = 8;
    SQLPesquisaCliente s = MontaSQLPesquisaCliente(c);
    EXPECT_TRUE(s.sql.contains("as Atraso"));
    // The month comes first and the year has four digits, the way Firebird reads a date written
    // with slashes.
    EXPECT_TRUE(s.sql.contains(QDate::currentDate().toString("MM/dd/yyyy"))) << s.sql.toStdString();
    EXPECT_TRUE(s.sql.contains(" and pessoa_fisicaoujuridica = 'J'"));
    EXPECT_TRUE(s.sql.contains(" and local_empresa  = '02'"));
    EXPECT_TRUE(s.sql.endsWith(" order by cli.ugmodificado"));
    // The same criterion is built again: the parameter is read at each build, and at 1 the
    // late-payment column disappears.
    Empresa("CROPCAO = '1'");
    EXPECT_FALSE(MontaSQLPesquisaCliente(c).sql.contains("Atraso"));
}

// ---------------------------------------------------------------- the picker

TEST_F(PesquisaCliente, JanelaOcultaInativosEMantemSemTipo)
{
    GravaCliente("00001", "JOAO SEM TIPO");
    GravaCliente("00002", "JOAO INATIVO", "TIPO_CLIENTE", "'5'");
    GravaCliente("00003", "JOAO FORNECEDOR", "TIPO_CLIENTE", "'Z'");
    GravaCliente("00004", "JOAO BOM", "TIPO_CLIENTE, PESSOA_FISICAOUJURIDICA", "'1', 'F'");
    GravaCliente("00005", "MARIA", "TIPO_CLIENTE", "'1'");
    // The window is not shown or run modally; its handlers and controls are used directly.
    TfmPesquisaCliente f;
    EXPECT_EQ(f.windowTitle(), "Pesquisa Geral de Clientes");
    EXPECT_EQ(f.Grade().ColumnCount(), 46);
    Busca(f, 0, 1, "joao");
    // Sorted by name, JOAO BOM comes before JOAO SEM TIPO; the inactive customer and the supplier
    // are hidden.
    EXPECT_EQ(Codigos(f.Consulta()), (QStringList{"00004", "00001"}));
    f.findChild<QCheckBox*>("ckOcultarInativo")->setChecked(false);
    Busca(f, 0, 1, "joao");
    EXPECT_EQ(Codigos(f.Consulta()).size(), 4);
    // A blank "equal" drops the text filter, and the box is still unchecked, so all five come
    // back. With hiding on there would be three: 00001, 00004 and 00005.
    Busca(f, 1, 3, "");
    EXPECT_EQ(Codigos(f.Consulta()).size(), 5);
    EXPECT_EQ(sTrechoPesquisaCliente, "");
    Busca(f, 0, 1, "ninguem");
    EXPECT_EQ(tela->LastMessage(), "Nenhum registro foi encontrado.");
}

TEST_F(PesquisaCliente, TamanhoEMascaraPorCampo)
{
    TfmPesquisaCliente f;
    // Longer than the fields tried below, to show the cut: 70 letters become five on choosing the
    // code and two on choosing the state. The cut is lasting; a later field does not bring the
    // text back.
    f.Texto().SetText(QString(70, 'A'));
    Marca(f, "rg1", 1);                       // Código: 5
    EXPECT_EQ(f.Texto().Text(), "AAAAA");
    Marca(f, "rg1", 5);                       // Estado: 2
    EXPECT_EQ(f.Texto().Text(), "AA");
    // Group rg4 holds the kind of customer, which decides the document mask: 2 gives the person's
    // format and 1 the company's.
    Marca(f, "rg4", 2);
    Marca(f, "rg1", 9);                       // CPF/CNPJ of a person
    EXPECT_EQ(f.Texto().GetEditMask(), "999.999.999-99;1;_");
    Marca(f, "rg4", 1);
    // The field was not chosen again; changing the kind alone has to refresh the mask.
    EXPECT_EQ(f.Texto().GetEditMask(), "99.999.999/9999-99;1;_");
    Marca(f, "rg1", 8);
    EXPECT_EQ(f.Texto().GetEditMask(), "!99/99/99;1;_");
    // Going back to the name must clear the date mask, or names could not be typed.
    Marca(f, "rg1", 0);
    EXPECT_EQ(f.Texto().GetEditMask(), "");
}

TEST_F(PesquisaCliente, AtrasadosEmBrancoSobreVermelhoMenosComCROPCAO1)
{
    GravaCliente("00001", "DEVEDOR");
    GravaCliente("00002", "EM DIA");
    // Due in 2020 with nothing paid, so this customer is late on whatever day the test runs.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_VENCIMENTO, VALOR_PAGO) "
            "values ('00001', '000001', 1, '01', '2020-01-10', 0)");
    // Opens a new window for each reading, so the second call searches under the changed CROPCAO.
    auto cores = [&] {
        TfmPesquisaCliente f;
        Busca(f, 0, 3, "");
        QStringList r;
        db::Query& q = f.Consulta();
        for (q.First(); !q.Eof(); q.Next()) {
            // A new style has no valid background, which is how a row left uncoloured is
            // recognised; its entry ends at the colon.
            ui::CellStyle estilo;
            // The handler judges the query's current row, so it is called while the loop stands on
            // that customer.
            f.Grade().OnCellColor(0, f.Grade().Columns(0), estilo);
            r << q.FieldByName("CODIGO_CLIENTE").AsString() + ":" +
                     (estilo.Background.isValid() ? estilo.Background.name() + "/" + estilo.Foreground.name() : "");
        }
        return r;
    };
    EXPECT_EQ(cores(), (QStringList{"00001:#ff0000/#ffffff", "00002:"}));
    Empresa("CROPCAO = '1'");
    EXPECT_EQ(cores(), (QStringList{"00001:", "00002:"}));
}

TEST_F(PesquisaCliente, SelecionaDevolveOuDeixaOsTextos)
{
    GravaCliente("00007", "ANA INATIVA", "TIPO_CLIENTE, PESSOA_FISICAOUJURIDICA", "'5', 'f'");
    // tipo travels both ways. This customer has type 5, which the hiding option drops, yet the
    // call that passes ATIVO finds it; on return the text holds the kind in capitals, F from the
    // stored f.
    QString nome = "x", codigo = "y", tipo = "ATIVO";
    ASSERT_TRUE(Escolhe(nome, codigo, tipo, [](TfmPesquisaCliente& f) { Busca(f, 0, 1, "ana"); }));
    EXPECT_EQ(nome, "ANA INATIVA");
    EXPECT_EQ(codigo, "00007");
    EXPECT_EQ(tipo, "F");

    tipo = "";
    // Confirming an empty search is still a confirmation: the result is true and the texts left
    // from the first call are cleared.
    ASSERT_TRUE(Escolhe(nome, codigo, tipo, [](TfmPesquisaCliente& f) { Busca(f, 0, 1, "ninguem"); }));
    EXPECT_EQ(nome + codigo + tipo, "");

    nome = "n";
    codigo = "c";
    tipo = "CPF";
    bool cpf = false;
    // Passing CPF makes the picker open with rg19, the document field, already chosen. Cancelling
    // returns false and leaves the three texts as they were, hence ncCPF.
    EXPECT_FALSE(Escolhe(nome, codigo, tipo, [&](TfmPesquisaCliente& f) {
        cpf = f.findChild<QRadioButton*>("rg19")->isChecked();
    }, false));
    EXPECT_TRUE(cpf);
    EXPECT_EQ(nome + codigo + tipo, "ncCPF");
    // The global is null again after the picker closes; Escolhe relies on it to tell whether a
    // picker is open.
    EXPECT_EQ(fmPesquisaCliente, nullptr);
}

// ---------------------------------------------------------------- the register windows

struct CasoJanela {
    // Serves as the registry key, as the selector in Aberta and as the test's name.
    const char* classe;
    const char* caption;
    const char* pessoa;
    const char* documento;
    // Counts visible tabs; hidden ones still exist in the tab widget.
    int abasVisiveis;
};

// PesquisaCliente is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class JanelaCadastroCliente : public PesquisaCliente, public ::testing::WithParamInterface<CasoJanela> {};

// Reads the global at the moment of the call, so asking again after closing shows whether the
// window is gone. A name other than the first two gives the simplified window.
TfmClienteCadastro* Aberta(const QString& classe)
{
    if (classe == "TfmClienteFisica")
        return fmClienteFisica;
    if (classe == "TfmClienteJuridica")
        return fmClienteJuridica;
    return fmClienteSimplificado;
}

int AbasVisiveis(QTabWidget& t)
{
    int n = 0;
    for (int i = 0; i < t.count(); ++i)
        n += t.isTabVisible(i);
    return n;
}

TEST_P(JanelaCadastroCliente, NovoSalvaPesquisaNavegaEExclui)
{
    const CasoJanela& c = GetParam();
    ASSERT_TRUE(JanelaModuloRegistrada(c.classe));
    // The first customer has the window's own kind. It makes 00002 the next code and gives the
    // steps below a neighbour to reach.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA) values ('00001', 'AAA PRIMEIRO', '" +
            QString(c.pessoa) + "')");
    AbrirJanelaModulo(c.classe, ModoJanela::PrimeiroUso, "Cadastro");
    TfmClienteCadastro* f = Aberta(c.classe);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(AbasVisiveis(f->Abas()), c.abasVisiveis);
    db::Query& q = P().quCliente;
    // The window opens the query without a customer: active, but empty.
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.IsEmpty());

    f->findChild<QPushButton*>("bbnovo")->click();
    EXPECT_TRUE(f->findChild<QWidget*>("dbedCodigo")->isEnabled());
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "00002");
    q.FieldByName("NOME").SetAsString("ZULU CLIENTE NOVO");
    // The simplified window serves no single kind, so the case sets it by hand; in the other two
    // the check below finds the kind already filled.
    if (f->Tipo() == JanelaCliente::Simplificado)
        q.FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString(c.pessoa);
    q.FieldByName("CGC_CNPJ").SetAsString(c.documento);
    EXPECT_EQ(q.FieldByName("PESSOA_FISICAOUJURIDICA").AsString(), c.pessoa);
    f->findChild<QPushButton*>("bbSalvar")->click();
    // Fatal, since everything after it needs the saved row. The message texts are printed because
    // a refused save explains itself in a dialogue.
    ASSERT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00002'"), 1) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "ZULU CLIENTE NOVO");

    // found again by name, by code and by document
    QString nome, codigo, tipo;
    // The third text is the start of the formatted document, 529.98 for the person and 11.222 for
    // the companies, so the search must cope with its dots.
    const std::pair<int, QString> buscas[] = {{0, "zulu"}, {1, "000"}, {9, QString(c.documento).left(6)}};
    for (const auto& [campo, texto] : buscas) {
        // campo and texto are structured bindings, which C++17 does not let a lambda capture
        // directly, so they are copied under the same names.
        QTimer::singleShot(0, [&, campo = campo, texto = texto] {
            ASSERT_NE(fmPesquisaCliente, nullptr);
            Marca(*fmPesquisaCliente, "rg1", campo);
            // The code is searched by its start and the other two by content.
            Marca(*fmPesquisaCliente, "rg3", campo == 1 ? 0 : 1);
            fmPesquisaCliente->Texto().SetText(texto);
            fmPesquisaCliente->bbOkClick();
            db::Query& r = fmPesquisaCliente->Consulta();
            // The search for 000 finds 00001 as well, and the picker returns its current row, so
            // the wanted one is selected first.
            r.Locate("CODIGO_CLIENTE", "00002", {});
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        });
        ASSERT_TRUE(SelecionaCliente(nome, codigo, tipo, false));
        EXPECT_EQ(codigo, "00002") << texto.toStdString();
    }

    // previous from the new customer reaches the first, next goes back
    P().CarregaCliente("00002");
    // AAA PRIMEIRO comes before ZULU CLIENTE NOVO both by name and by code, so the steps do not
    // depend on the order in use.
    f->findChild<QToolButton*>("sbAnt")->click();
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    f->findChild<QToolButton*>("sbProx")->click();
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "00002");
    f->findChild<QToolButton*>("sbProx")->click();
    EXPECT_TRUE(q.IsEmpty());                        // past the last one: nothing shown

    // The last step left nothing loaded, and the delete button needs a customer.
    P().CarregaCliente("00002");
    tela->AnswerQuestion("Sim", "excluir");
    f->findChild<QPushButton*>("bbExcluir")->click();
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00002'"), 0);
    f->grab().save(Pasta() + QString(c.classe) + ".png");
    f->findChild<QPushButton*>("bbSair")->click();
    // The closed window is deleted by a posted event that would otherwise wait for the event loop.
    // Delivering it here lets the global become null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Aberta(c.classe), nullptr);
    EXPECT_FALSE(q.Active());
}

// The simplified window is tried with a company, since it steps through companies only.
INSTANTIATE_TEST_SUITE_P(
    TresJanelas, JanelaCadastroCliente,
    ::testing::Values(CasoJanela{"TfmClienteFisica", "Cadastro de Cliente - Pessoa Física", "F", "529.982.247-25", 14},
                      CasoJanela{"TfmClienteJuridica", "Cadastro de Clientes - Pessoa Jurídica", "J",
                                 "11.222.333/0001-81", 11},
                      CasoJanela{"TfmClienteSimplificado", "Cadastro de Clientes Simplificado", "J",
                                 "11.222.333/0001-81", 4}),
    [](const ::testing::TestParamInfo<CasoJanela>& i) { return std::string(i.param.classe); });

} // namespace

namespace {

// "Alterar Limite de Crédito": who may change it, the decimal comma, and the user the audit row names.
class LimiteCredito : public PesquisaCliente {
public:
    // The user is changed before the window opens, so the limit action takes the path that needs a
    // release. The customer starts with a limit of 100.
    TfmClienteCadastro& Abre()
    {
        IbUserName = "OPERADOR";   // not a master user
        GravaCliente("00001", "CLIENTE LIMITE", "PESSOA_FISICAOUJURIDICA, LIMITE_CREDITO", "'J', 100");
        AbrirJanelaModulo("TfmClienteJuridica", ModoJanela::PrimeiroUso, "Pessoa Jurídica");
        P().CarregaCliente("00001");
        return *fmClienteJuridica;
    }
    double Limite() { return Valor("select LIMITE_CREDITO from AUGC0301 where CODIGO_CLIENTE = '00001'").toDouble(); }
    // Gives the user of an audit row whose action begins with this text, or an empty text if there
    // is none. A case that repeats an action has to empty ARQLOG first, or an earlier row could
    // answer.
    QString Linha(const QString& acao)
    {
        return Valor("select USUARIO from ARQLOG where ACAO starting with '" + acao + "'").toString().trimmed();
    }
};

TEST_F(LimiteCredito, LiberacoesEValores)
{
    TfmClienteCadastro& f = Abre();
    // The release password is stored as a digest, so the row is built with the same function the
    // check relies on.
    Executa("insert into AUGC01USER (USERCODIGO, USERNOME, USERLIBERALIMCREDITO, USERSENHA1) values (90, 'GERENTE', "
            "'S', '" + ResumoSenhaLiberacao("abc") + "')");

    // a wrong release login: the limit stays
    tela->AnswerLogin("GERENTE", "errada");
    // The abort reaches the caller here, so it is expected openly; the limit is then read from the
    // table.
    EXPECT_THROW(f.AlterarLimiteCredito(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Usuário não encontrado ou sem permissão para continuar a operação!");
    EXPECT_DOUBLE_EQ(Limite(), 100);

    // the release login, then a value with a decimal point: refused, the customer stays in edit
    tela->AnswerLogin("GERENTE", "abc").AnswerText("1500.50");
    EXPECT_THROW(f.AlterarLimiteCredito(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Valor digitado não é válido.\n"));
    EXPECT_NE(P().quCliente.State(), db::DataSetState::dsBrowse);
    // The refused value left the customer in edit. Cancelling returns it to browse, so the next
    // attempt starts from the stored limit.
    P().quCliente.Cancel();
    EXPECT_DOUBLE_EQ(Limite(), 100);

    // The login comes first and the value second, in the order they are asked.
    tela->AnswerLogin("GERENTE", "abc").AnswerText("1500,50");
    f.AlterarLimiteCredito();
    EXPECT_DOUBLE_EQ(Limite(), 1500.5);
    EXPECT_EQ(Linha("Liberou alteração do limite de crédito: "), "GERENTE");
    EXPECT_EQ(Linha("Lim. Créd. Alt.: "), "GERENTE");   // the releasing user, not a leftover text
    EXPECT_EQ(tela->Pending(), 0);

    // the one user allowed by CLUSERLIMITE: no release asked, the logged-in user audited
    Executa("delete from ARQLOG");
    // With the logged-in user named here no login is queued: the limit changes at once and the
    // audit row names that user.
    Empresa("CLUSERLIMITE = '" + IbUserName + "'");
    tela->AnswerText("200");
    f.AlterarLimiteCredito();
    EXPECT_DOUBLE_EQ(Limite(), 200);
    EXPECT_EQ(Linha("Lim. Créd. Alt.: "), IbUserName.trimmed());

    // the seller release code under PVIMPEDIRVENDEDOROP "U", matched against the stored hashes
    Empresa("CLUSERLIMITE = null, PVIMPEDIRVENDEDOROP = 'U'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSEGLIMITE, FOVENDEDORREGISTRO) values ('00050', 'SUPERVISOR', "
            "'V', 'S', '" + os::HashPassword("7788") + "')");
    // Only a password is asked, without a user name; 1111 matches no stored hash and the action
    // aborts with no message to check.
    tela->AnswerPassword("1111");
    EXPECT_THROW(f.AlterarLimiteCredito(), db::EAbort);   // silent
    tela->AnswerPassword("7788").AnswerText("300");
    f.AlterarLimiteCredito();
    EXPECT_DOUBLE_EQ(Limite(), 300);

    // nobody may release: the action ends without a word
    Empresa("PVIMPEDIRVENDEDOROP = 'N'");
    // Takes the release right from GERENTE, the last one who could have used a login.
    Executa("update AUGC01USER set USERLIBERALIMCREDITO = 'N'");
    // Drops the earlier dialogues, so the empty history speaks for this call alone.
    tela->Clear();
    EXPECT_THROW(f.AlterarLimiteCredito(), db::EAbort);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(LimiteCredito, SaldoDePontosSemMovimento)
{
    TfmClienteCadastro& f = Abre();
    tela->AnswerQuestion("Saldo", "Deseja visualizar?");
    f.VerPontuacao();
    // With no rows there is nothing to sum, and the balance must still read as zero.
    EXPECT_EQ(tela->LastMessage(), "0,00");
}

} // namespace

namespace {

// Stepping through the register by UGSETAS, the change of kind and the person window's closing questions.
// Customers of kind J: 00001 MEIO, 00002 ALFA, 00003 ZEBRA; 00004 BETA is a person.
class RegrasJanelaCliente : public PesquisaCliente {
public:
    // The two orders pull apart around ALFA, 00002. By name the companies run 00002, 00001, 00003;
    // by code 00001, 00002, 00003. The next customer is therefore 00001 by name and 00003 by code.
    void SetUp() override
    {
        PesquisaCliente::SetUp();
        GravaCliente("00001", "MEIO", "PESSOA_FISICAOUJURIDICA", "'J'");
        GravaCliente("00002", "ALFA", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ", "'J', '11.222.333/0001-81'");
        GravaCliente("00003", "ZEBRA", "PESSOA_FISICAOUJURIDICA", "'J'");
        GravaCliente("00004", "BETA", "PESSOA_FISICAOUJURIDICA", "'F'");
    }
    TfmClienteCadastro& Abre(const QString& classe)
    {
        AbrirJanelaModulo(classe, ModoJanela::PrimeiroUso, "Cadastro");
        TfmClienteCadastro* f = Aberta(classe);
        // A fatal check cannot be used in a function that returns a value, so this one only
        // records the failure.
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // An empty text stands for both a closed query and one without rows; Active() is asked first,
    // so the field is read only when there is a row.
    QString Atual()
    {
        db::Query& q = P().quCliente;
        return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO_CLIENTE").AsString() : QString();
    }
};

struct CasoSeta {
    const char* nome;
    const char* classe;
    const char* setas;      // UGSETAS
    // The button to press when the order is asked.
    const char* resposta;   // the answer under "S" ("" = no question)
    bool proximo;
    // Compared with Atual(), where no customer is also an empty text.
    const char* esperado;   // "" = no customer
};
class SetasCliente : public RegrasJanelaCliente, public ::testing::WithParamInterface<CasoSeta> {};

TEST_P(SetasCliente, OrdemPeloParametro)
{
    const CasoSeta& c = GetParam();
    // An empty setas is written as null, not as an empty text, to cover the parameter that was
    // never filled.
    Empresa(QString("UGSETAS = ") + (*c.setas ? "'" + QString(c.setas) + "'" : QString("null")));
    TfmClienteCadastro& f = Abre(c.classe);
    P().CarregaCliente("00002");
    // the same question in both directions
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja próximo registro por código ou nome?");
    f.findChild<QToolButton*>(c.proximo ? "sbProx" : "sbAnt")->click();
    EXPECT_EQ(Atual(), QString(c.esperado));
    // For the S cases this shows that the question really came up; for the others nothing was
    // queued.
    EXPECT_EQ(tela->Pending(), 0);
}

// ALFA is the first company by name, so stepping back by name finds no customer, while stepping
// back by code from 00002 finds 00001. That pair shows the chosen answer holds in both directions.
INSTANTIATE_TEST_SUITE_P(
    Casos, SetasCliente,
    ::testing::Values(
        // by name from ALFA: MEIO comes next; BETA is a person, never met in the company windows
        CasoSeta{"vazio_pelo_nome", "TfmClienteJuridica", "", "", true, "00001"},
        CasoSeta{"n_pelo_nome", "TfmClienteJuridica", "N", "", true, "00001"},
        CasoSeta{"c_pelo_codigo", "TfmClienteJuridica", "C", "", true, "00003"},
        CasoSeta{"c_anterior_pelo_codigo", "TfmClienteJuridica", "C", "", false, "00001"},
        CasoSeta{"s_codigo", "TfmClienteJuridica", "S", "Código", true, "00003"},
        CasoSeta{"s_nome", "TfmClienteJuridica", "S", "Nome", true, "00001"},
        CasoSeta{"s_anterior_codigo", "TfmClienteJuridica", "S", "Código", false, "00001"},
        CasoSeta{"s_anterior_nome_antes_do_primeiro", "TfmClienteJuridica", "S", "Nome", false, ""},
        CasoSeta{"simplificada_so_juridicas", "TfmClienteSimplificado", "", "", true, "00001"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RegrasJanelaCliente, TornarPessoaFisicaReformataODocumentoEDeixaAJanelaVazia)
{
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    P().CarregaCliente("00002");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja tornar o cliente tipo pessoa fisica?");
    f.findChild<QToolButton*>("sbFisJur")->click();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The converted customer no longer belongs in the company window, so the query is closed
    // instead of showing it.
    EXPECT_FALSE(P().quCliente.Active());
    // the digits 11222333000181, the first eleven as a CPF
    EXPECT_EQ(Valor("select PESSOA_FISICAOUJURIDICA || '|' || CGC_CNPJ from AUGC0301 where CODIGO_CLIENTE = '00002'")
                  .toString(),
              "F|112.223.330-00");
}

TEST_F(RegrasJanelaCliente, FecharAJanelaDePessoaComAlteracaoPerguntaDuasVezes)
{
    TfmClienteCadastro& f = Abre("TfmClienteFisica");
    P().CarregaCliente("00004");
    P().quCliente.Edit();
    P().quCliente.FieldByName("NOME").SetAsString("BETA NOVO");
    // Both questions must be answered for the window to close. Sim followed by Não discards the
    // edit, so the table still holds BETA.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja salvar alterações?")
        .AnswerQuestion("Não", "Deseja salvar as alterações ?");
    f.findChild<QPushButton*>("bbSair")->click();
    // Delivers the pending deletion, without which Aberta would still return the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Aberta("TfmClienteFisica"), nullptr);
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '00004'").toString(), "BETA");
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(RegrasJanelaCliente, NovoLevaAContaContabilESemLetraNaoSorteiaCodigo)
{
    // Only the loaded customer has an account, so finding 1234 on the new record shows where it
    // was taken from.
    Executa("update AUGC0301 set CONTA_CONTABIL = '1234' where CODIGO_CLIENTE = '00002'");
    Empresa("UGLETRA = 'M'");
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    P().CarregaCliente("00002");
    f.findChild<QPushButton*>("bbnovo")->click();
    db::Query& q = P().quCliente;
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(q.FieldByName("CONTA_CONTABIL").AsString(), "1234");
    // With UGLETRA filled, the new record waits for its code instead of drawing one.
    EXPECT_TRUE(q.FieldByName("CODIGO_CLIENTE").AsString().isEmpty());
    // Drops the unposted record, so TearDown deletes the window with no pending change.
    q.Cancel();
}

} // namespace
