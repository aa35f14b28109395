// The customer windows' pickers behind their fields, offscreen on a real database: the partner pickers and the
// kind each one demands, the city and cash-flow searches, the delivery address and the billing data copied from
// another customer, and the fiscal-condition popup of the state registration.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uClienteCadastro.h"
#include "partners/uFornecedor.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/db.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Answers the picker that opens next: the partner search (by name, among every kind), the customer search (by
// code) or the generic search (the row whose column holds the value); `cancela` closes it unanswered.
class Escolha {
public:
    // Must be built before the click that opens the picker: the click returns only once the modal
    // window has closed, so the answer has to come from a timer that ticks inside that window's
    // own event loop.
    Escolha(QString coluna, QString valor, bool cancela = false)
        : coluna_(std::move(coluna)), valor_(std::move(valor)), cancela_(cancela)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Responde(); });
        timer_.start();
    }
    // Stays empty until a modal window has been met, so comparing it with a picker's name also
    // proves that one opened at all.
    QString janela;     // the picker that showed

private:
    void Responde()
    {
        // At 10 ms a tick this gives up after about ten seconds of running event loop, leaving
        // `janela` empty.
        if (++ticks_ > 1000) {
            timer_.stop();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        // Stopped before answering, because the clicks below may run further events and a later
        // tick would then answer again. One object therefore answers one window; a second picker
        // needs a second Escolha.
        timer_.stop();
        janela = w->objectName();
        auto* f = dynamic_cast<ui::Form*>(w);
        // A modal window that is no ui::Form has no modal result to set, so it is closed as a
        // plain widget. A form is always ended through its result, which is what the waiting code
        // gets back.
        if (cancela_ || !f) {
            if (f)
                f->SetModalResult(ui::mrCancel);
            else
                w->close();
            return;
        }
        if (janela == "fmPesquisaFornecedor") {
            // Widgets are reached by their object names, so renaming one in the search form breaks
            // this branch. The text goes in before bbOk is clicked, and the result is then set
            // here instead of being left to the click.
            w->findChild<QRadioButton*>("rg417")->setChecked(true);
            w->findChild<QLineEdit*>("edTexto")->setText(valor_);
            w->findChild<QPushButton*>("bbOk")->click();
            f->SetModalResult(ui::mrOk);
        } else if (auto* c = dynamic_cast<TfmPesquisaCliente*>(w)) {
            c->findChild<QRadioButton*>("rg11")->setChecked(true);
            // setChecked on a radio button emits toggled but not clicked, so the choice of field
            // is applied by an explicit call before the text is typed.
            c->EscolheCampo();
            c->findChild<QRadioButton*>("rg30")->setChecked(true);
            c->Texto().SetText(valor_);
            c->bbOkClick();
            // Puts the query on the row of the wanted code before accepting, so the answer does
            // not depend on which row the search left current.
            c->Consulta().Locate("CODIGO_CLIENTE", valor_, {});
            c->SetModalResult(ui::mrOk);
        } else if (janela == "fmPesquisaGeral") {
            w->findChild<QPushButton*>("bbPesquisa")->click();
            auto* grade = w->findChild<ui::DBGrid*>("dbgdPesquisaGeral");
            // The row is accepted the way a user does it, by the grid's double-click handler. If
            // the grid, its dataset, the row or the handler is missing, the picker is cancelled,
            // so the test fails on the unchanged field instead of waiting for ever on an open
            // window.
            if (grade && grade->DataSet() && grade->DataSet()->Locate(coluna_, valor_, {}) && grade->OnDblClick)
                grade->OnDblClick();
            else
                f->SetModalResult(ui::mrCancel);
        } else {
            f->SetModalResult(ui::mrCancel);
        }
    }
    QString coluna_, valor_;
    bool cancela_;
    QTimer timer_;
    int ticks_ = 0;
};

// Each test opens a customer window on the stored customer 00001, queues an Escolha, clicks a
// button and reads the outcome from quCliente. The values read are those of the record being
// edited; most tests never post them.
class SeletoresCliente : public BancoParceiros {
protected:
    // One partner for each kind, V, T, N and F, every one with a different first name. Typing
    // PAULO, CARLOS, NINA or FABIO in the search therefore leads to one partner, and the code
    // written (00030, 00020, 00040 or 00050) tells which.
    void LinhasDeTodoCaso() override
    {
        for (const char* p : {"'00030', 'V', 'PAULO VENDEDOR'", "'00020', 'T', 'CARLOS TRANSPORTES'",
                              "'00040', 'N', 'NINA FUNCIONARIA'", "'00050', 'F', 'FABIO FORNECEDOR'"})
            Executa(QString("insert into AUGC0501 (FCOD, FTIPO, FNOME) values (%1)").arg(p));
    }
    void TearDown() override
    {
        // A test opens only the windows it needs; deleting a null pointer does nothing, so the
        // others need no check. The windows go before the base class tears down the database they
        // work on.
        for (ui::Form* f : std::initializer_list<ui::Form*>{fmClienteFisica, fmClienteJuridica, fmClienteSimplificado})
            delete f;
        // Objects released with deleteLater wait for an event loop that no longer runs here, so
        // their deletion is forced while the database is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoParceiros::TearDown();
    }

public:
    // The window of the class on the stored customer 00001.
    TfmClienteCadastro& Abre(const QString& classe)
    {
        // Only the TfmClienteFisica window gets a person of kind 'F'; the other two classes both
        // open on a 'J' customer.
        GravaCliente("00001", "CLIENTE DA JANELA", "PESSOA_FISICAOUJURIDICA",
                     classe == "TfmClienteFisica" ? "'F'" : "'J'");
        // The window is opened first and the customer loaded afterwards, so the window is already
        // there when the record arrives.
        AbrirJanelaModulo(classe, ModoJanela::PrimeiroUso, "Cliente");
        P().CarregaCliente("00001");
        TfmClienteCadastro* f = fmClienteSimplificado;
        if (classe == "TfmClienteFisica")
            f = fmClienteFisica;
        else if (classe == "TfmClienteJuridica")
            f = fmClienteJuridica;
        // ASSERT_NE can only be used in a function returning void, so this one, which returns a
        // reference, reports with EXPECT_NE.
        EXPECT_NE(f, nullptr) << classe.toStdString();
        return *f;
    }
    // A missing button fails the test but returns only from this helper; the caller's next lines
    // still run. When a picker opens, the call comes back after it has been answered.
    void Clica(TfmClienteCadastro& f, const QString& botao)
    {
        auto* b = f.findChild<QToolButton*>(botao);
        ASSERT_NE(b, nullptr) << botao.toStdString();
        b->click();
    }
    // Reads the query's current row, including changes not yet posted. An empty result does not
    // tell null from an empty text; Nulo does.
    QString Campo(const QString& coluna) { return P().quCliente.FieldByName(coluna).AsString(); }
    bool Nulo(const QString& coluna) { return P().quCliente.FieldByName(coluna).IsNull(); }
};

// ---------------------------------------------------------------- the partner pickers

struct CasoParceiro {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    const char* nome;
    const char* classe;
    const char* botao;
    const char* parceiro;        // the name typed in the partner search
    const char* coluna;
    const char* gravado;         // "" : nothing written
    const char* mensagem;        // "" : none
    // Looked at only when `mensagem` is not empty.
    bool erro;                   // an error box (else a message box)
};
class ParceiroDoCliente : public SeletoresCliente, public ::testing::WithParamInterface<CasoParceiro> {};

TEST_P(ParceiroDoCliente, GravaOuRecusaPeloTipo)
{
    const CasoParceiro& c = GetParam();
    TfmClienteCadastro& f = Abre(c.classe);
    // The column is left empty because the partner search looks up by name and uses only the
    // value.
    Escolha escolha("", c.parceiro);
    Clica(f, c.botao);
    EXPECT_EQ(escolha.janela, "fmPesquisaFornecedor");
    EXPECT_EQ(Campo(c.coluna), c.gravado);
    // Tests the first character, which is the terminator when the case expects no message.
    if (*c.mensagem) {
        ASSERT_FALSE(tela->Messages().isEmpty());
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // Comparing the two booleans makes a wrong box fail in both directions: the seller and
        // carrier refusals must be errors, the operator's must not be one.
        EXPECT_EQ(tela->Messages().last().messageKind == ui::MessageKind::Error, c.erro);
    } else {
        EXPECT_TRUE(tela->Messages().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    }
}

// Each button has its own demand. The seller must be V in the two full windows, while the
// simplified one takes any kind: CARLOS, a T, is refused in TfmClienteJuridica and stored as 00020
// in TfmClienteSimplificado. The auxiliary seller must be V and the carrier T, the operator is
// refused as V and accepted as N, and the represented and maintainer fields take kinds T and F
// without a message.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParceiroDoCliente,
    ::testing::Values(
        CasoParceiro{"VendedorAceito", "TfmClienteFisica", "spPesqVendedor", "PAULO", "CODIGO_REPRESENTACAO", "00030", "", false},
        CasoParceiro{"VendedorDeOutroTipo", "TfmClienteJuridica", "spPesqVendedor", "CARLOS", "CODIGO_REPRESENTACAO", "",
                     "Fornecedor selecionado não é do tipo Vendedor", true},
        CasoParceiro{"VendedorDoSimplificadoQualquerTipo", "TfmClienteSimplificado", "spPesqVendedor", "CARLOS",
                     "CODIGO_REPRESENTACAO", "00020", "", false},
        CasoParceiro{"VendedorAuxiliarDeOutroTipo", "TfmClienteFisica", "sbVendedorOutros", "FABIO", "FOCODIGOOUTRO", "",
                     "Prestador selecionado não é do tipo Vendedor", true},
        CasoParceiro{"VendedorAuxiliarAceito", "TfmClienteJuridica", "sbVendedorOutros", "PAULO", "FOCODIGOOUTRO", "00030",
                     "", false},
        CasoParceiro{"TransportadorDeOutroTipo", "TfmClienteFisica", "sbTrans", "PAULO", "TRANSPORTADORA", "",
                     "Prestador selecionado não é do tipo Transportador", true},
        CasoParceiro{"TransportadorAceito", "TfmClienteSimplificado", "sbTrans", "CARLOS", "TRANSPORTADORA", "00020", "",
                     false},
        CasoParceiro{"OperadorVendedorRecusado", "TfmClienteJuridica", "sbPesqOperador", "PAULO", "FOCODIGOOPERADOR", "",
                     "Operador deve ser tipo Funcionário.", false},
        CasoParceiro{"OperadorFuncionario", "TfmClienteFisica", "sbPesqOperador", "NINA", "FOCODIGOOPERADOR", "00040", "",
                     false},
        CasoParceiro{"RepresentadaQualquerTipo", "TfmClienteJuridica", "sbPesqRepresentada", "CARLOS", "FOREPRESENTADA",
                     "00020", "", false},
        CasoParceiro{"MantenedorQualquerTipo", "TfmClienteFisica", "sbPesqCodMantenedor", "FABIO", "CLMANTENEDOR", "00050",
                     "", false}),
    [](const ::testing::TestParamInfo<CasoParceiro>& i) { return std::string(i.param.nome); });

TEST_F(SeletoresCliente, PesquisaCanceladaNaoMudaOCliente)
{
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    Escolha escolha("", "PAULO", true);
    Clica(f, "spPesqVendedor");
    EXPECT_EQ(escolha.janela, "fmPesquisaFornecedor");
    // Checked as null and not as empty text, so even an empty value written by the cancelled
    // search would fail.
    EXPECT_TRUE(Nulo("CODIGO_REPRESENTACAO"));
    EXPECT_TRUE(tela->Messages().isEmpty());
}

// ---------------------------------------------------------------- the generic searches

TEST_F(SeletoresCliente, CidadeDaPesquisaGravaNomeEstadoECodigo)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('4314', 'PORTO ALEGRE', 'RS')");
    TfmClienteCadastro& f = Abre("TfmClienteFisica");
    // Moves away from the first tab beforehand; otherwise the check of tab 0 at the end would pass
    // without the window doing anything.
    f.Abas().setCurrentIndex(3);
    // For the generic search the first argument is the result column to look in and the second the
    // value wanted there.
    Escolha escolha("CODIGO", "4314");
    Clica(f, "bbPesqCid");
    EXPECT_EQ(escolha.janela, "fmPesquisaGeral");
    EXPECT_EQ(Campo("CIDADE"), "PORTO ALEGRE");
    EXPECT_EQ(Campo("ESTADO"), "RS");
    EXPECT_EQ(Campo("RCCODIGO"), "4314");
    EXPECT_EQ(f.Abas().currentIndex(), 0) << "the person window goes back to its first tab";
}

struct CasoFluxo {
    const char* classe;
    const char* conta;
    // When false, the account column must stay empty and the refusal message must show.
    bool aceita;
};

TEST_F(SeletoresCliente, ContaDoFluxoSoAnaliticaForaDoSimplificado)
{
    // Account 1.1 has mode 'S' and 1.1.01 mode 'A'; the refusal asks for the analytic mode, so in
    // the full windows only 1.1.01 gets through.
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('1.1', 'RECEITAS', 'S')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('1.1.01', 'VENDAS', 'A')");
    const CasoFluxo casos[] = {{"TfmClienteFisica", "1.1", false}, {"TfmClienteJuridica", "1.1", false},
                               {"TfmClienteJuridica", "1.1.01", true}, {"TfmClienteSimplificado", "1.1", true}};
    for (const CasoFluxo& c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.conta);
        // Abre stores customer 00001 anew in each round, so the row of the round before has to go
        // first.
        Executa("delete from AUGC0301");
        TfmClienteCadastro& f = Abre(c.classe);
        // Drops the messages of the earlier rounds; without it a refusal from round one would make
        // the accepted cases fail.
        tela->Clear();
        // The button first asks which chart of accounts to search, and the picker opens only after
        // that. Both the answer and the Escolha must be waiting before the click.
        tela->AnswerQuestion("Fluxo", "fluxo de caixa ou do plano de contas");
        Escolha escolha("CONTA", c.conta);
        Clica(f, "sbPesqCtaCtb");
        EXPECT_EQ(escolha.janela, "fmPesquisaGeral");
        EXPECT_EQ(Campo("CONTA_CONTABIL"), c.aceita ? QString(c.conta) : QString());
        if (c.aceita)
            EXPECT_TRUE(tela->Messages().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
        else
            EXPECT_EQ(tela->LastMessage(),
                      QString::fromUtf8("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "));
        // Gives up the unsaved change before the window goes, so the next round loads its customer
        // into a query that is not being edited.
        P().quCliente.Cancel();
        delete &f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The partner windows' cash-flow pick: the full window demands an analytic account, the simplified one takes
// the chosen account as it is.
TEST_F(SeletoresCliente, ContaDoFluxoDoParceiroSoAnaliticaNaJanelaCompleta)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('1.1', 'RECEITAS', 'S')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('1.1.01', 'VENDAS', 'A')");
    const CasoFluxo casos[] = {{"TfmFornecedor", "1.1", false}, {"TfmFornecedor", "1.1.01", true},
                               {"TfmFornecedorSimplificado", "1.1", true}};
    for (const CasoFluxo& c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.conta);
        AbrirJanelaModulo(c.classe, ModoJanela::PrimeiroUso, "Fornecedores");
        ui::Form* f = QString(c.classe) == "TfmFornecedor" ? static_cast<ui::Form*>(fmFornecedor)
                                                          : static_cast<ui::Form*>(fmFornecedorSimplificado);
        ASSERT_NE(f, nullptr);
        // The partner is FABIO, from the rows every case starts with; his account column is empty,
        // which is what a refused choice must leave behind.
        P().CarregaPrestador("00050");
        tela->Clear();
        tela->AnswerQuestion("Fluxo", "fluxo de caixa ou do plano de contas");
        Escolha escolha("CONTA", c.conta);
        auto* b = f->findChild<QToolButton*>("sbPesqConta");
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(escolha.janela, "fmPesquisaGeral");
        db::Query& q = P().quPrestador;
        EXPECT_EQ(q.FieldByName("FCTACTB").AsString(), c.aceita ? QString(c.conta) : QString());
        if (c.aceita)
            EXPECT_TRUE(tela->Messages().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
        else
            EXPECT_EQ(tela->LastMessage(),
                      QString::fromUtf8("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" "));
        // Cancels only when the pick left the record in edit; a refused account may leave the
        // query just browsing.
        if (q.State() != db::DataSetState::dsBrowse)
            q.Cancel();
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeletoresCliente, ContaDaContabilidadePeloPacote)
{
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    siblings::Recorder pacote;
    // Output 0 is the account's code and output 1 its name. The leading zeros show the conversion:
    // "0042" becomes the integer 42 and is stored as "42". No Escolha is needed, since the
    // recorder answers in place of a window.
    pacote.AnswerWith("Mor3Ctb70", "SelecionaCtbConta", true, {{0, QString("0042")}, {1, QString("CAIXA")}});
    tela->AnswerQuestion("Contabilidade", "fluxo de caixa ou do plano de contas");
    Clica(f, "sbPesqCtaCtb");
    EXPECT_EQ(pacote.CallsOf("Mor3Ctb70", "SelecionaCtbConta").size(), 1);
    EXPECT_EQ(Campo("CONTA_CONTABIL"), "42") << "the package's integer code, as text";
}

// ---------------------------------------------------------------- copies from another customer

TEST_F(SeletoresCliente, EnderecoDeEntregaDeOutroCliente)
{
    // Customer 00002 is the source and 00001, opened next, the target. Each source column holds a
    // different value, so a copy into the wrong delivery column is noticed.
    GravaCliente("00002", "OUTRO CLIENTE",
                 "CLENDERECO, CLENDNUMERO, CLENDCOMPLEMENTO, BAIRRO, CEP, CIDADE, TELEFONE1, ESTADO",
                 "'RUA DAS FLORES', '120', 'SALA 3', 'CENTRO', '90010000', 'PORTO ALEGRE', '5133334444', 'RS'");
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    Escolha escolha("", "00002");
    Clica(f, "bbPesqCodigoEntrega");
    EXPECT_EQ(escolha.janela, "fmPesquisaCliente");
    // The postal code arrives here just as stored, 90010000, whereas the billing copy below puts a
    // hyphen into it.
    const std::pair<const char*, const char*> esperados[] = {
        {"CLCODIGOENTREGA", "00002"},    {"ENDERECO_ENTREGA", "RUA DAS FLORES"}, {"CLENTREGANUMERO", "120"},
        {"CLENTREGACOMPLEMENTO", "SALA 3"}, {"BAIRRO_ENTREGA", "CENTRO"},        {"CEP_ENTREGA", "90010000"},
        {"CIDADE_ENTREGA", "PORTO ALEGRE"}, {"CLTELEFONEENTREGA", "5133334444"}, {"ESTADO_ENTREGA", "RS"}};
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(Campo(coluna), valor) << coluna;
}

struct CasoCobranca {
    const char* nome;
    // Inserted into the statement as it stands, so a text carries its own quotes and a missing
    // value is the bare word null.
    const char* complemento;     // SQL value
    const char* cep;
    const char* rua;             // ENDERECO_COBRANCA expected
    const char* cepCobranca;
};

TEST_F(SeletoresCliente, DadosDeCobrancaDeOutroCliente)
{
    Executa("insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('041', 'BANRISUL')");
    // The street joins address, complement and number: RUA DAS FLORES, FUNDOS and 120 give "RUA
    // DAS FLORES, FUNDOS, 120". The postal code gets its hyphen after the fifth character, so
    // 90010000 becomes 90010-000, and a missing complement empties the street without touching the
    // other columns.
    const CasoCobranca casos[] = {
        {"inteiro", "'FUNDOS'", "90010000", "RUA DAS FLORES, FUNDOS, 120", "90010-000"},
        // any part of the street missing in the database: no street at all
        {"sem_complemento", "null", "90010000", "", "90010-000"},
        // a short postal code is written as it is, with the hyphen
        {"cep_curto", "'FUNDOS'", "9001", "RUA DAS FLORES, FUNDOS, 120", "9001-"},
    };
    for (const CasoCobranca& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the source as well as the target, because both are stored again with the same
        // codes in every round.
        Executa("delete from AUGC0301");
        GravaCliente("00002", "OUTRO CLIENTE",
                     "CLENDERECO, CLENDCOMPLEMENTO, CLENDNUMERO, BAIRRO, CEP, CIDADE, TELEFONE1, ESTADO, COBRANCA",
                     QString("'RUA DAS FLORES', %1, '120', 'CENTRO', '%2', 'PORTO ALEGRE', '5133334444', 'RS', '041'")
                         .arg(c.complemento, c.cep));
        TfmClienteCadastro& f = Abre("TfmClienteFisica");
        Escolha escolha("", "00002");
        Clica(f, "bbPesqCodCliCob");
        EXPECT_EQ(escolha.janela, "fmPesquisaCliente");
        EXPECT_EQ(Campo("CLCODIGOCOBRANCA"), "00002");
        EXPECT_EQ(Campo("ENDERECO_COBRANCA"), c.rua);
        EXPECT_EQ(Campo("BAIRRO_COBRANCA"), "CENTRO");
        EXPECT_EQ(Campo("CEP_COBRANCA"), c.cepCobranca);
        EXPECT_EQ(Campo("CIDADE_COBRANCA"), "PORTO ALEGRE");
        EXPECT_EQ(Campo("TELEFONE_COBRANCA"), "5133334444");
        EXPECT_EQ(Campo("ESTADO_COBRANCA"), "RS");
        EXPECT_EQ(Campo("COBRANCA"), "041");
        P().quCliente.Cancel();
        delete &f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SeletoresCliente, CopiaCanceladaNaoMudaOCliente)
{
    GravaCliente("00002", "OUTRO CLIENTE", "CLENDERECO", "'RUA DAS FLORES'");
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    Escolha escolha("", "00002", true);
    Clica(f, "bbPesqCodigoEntrega");
    EXPECT_EQ(escolha.janela, "fmPesquisaCliente");
    // Both the code and the address are checked, since a copy that stopped halfway could leave
    // either of them behind.
    EXPECT_TRUE(Nulo("CLCODIGOENTREGA"));
    EXPECT_TRUE(Nulo("ENDERECO_ENTREGA"));
}

// ---------------------------------------------------------------- the fiscal condition

TEST_F(SeletoresCliente, CondicaoFiscalGravaInscricaoEIndicador)
{
    TfmClienteCadastro& f = Abre("TfmClienteJuridica");
    auto* menu = f.findChild<QMenu*>("puCondicaoFiscal");
    ASSERT_NE(menu, nullptr);
    auto* ie = f.findChild<QWidget*>("dbedIE");
    ASSERT_NE(ie, nullptr);
    struct Caso {
        const char* item;
        const char* clie;
        const char* indicador;
        bool editavel;
    };
    // The cases run in this order on one record, so each must undo the one before: "Contribuinte"
    // has to clear the ISENTO text and enable the field that "Isento" disabled. The last case
    // leaves the indicator at 9, the value the save is checked against.
    const Caso casos[] = {{"Isento", "ISENTO", "2", false},
                          {"Contribuinte", "", "1", true},
                          {"Não Contribuinte", "NÃO CONTRIBUINTE", "9", false},
                          {"Não Contribuinte Com IE", "", "9", true}};
    ASSERT_EQ(menu->actions().size(), 4);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        QAction* acao = nullptr;
        // The whole text is compared, because "Não Contribuinte" is also how "Não Contribuinte Com
        // IE" begins.
        for (QAction* a : menu->actions())
            if (a->text() == QString::fromUtf8(c.item))
                acao = a;
        ASSERT_NE(acao, nullptr);
        // Triggering the action runs its handler without showing the popup, which would otherwise
        // wait for a user.
        acao->trigger();
        EXPECT_NE(P().quCliente.State(), db::DataSetState::dsBrowse) << "the record is put into edit";
        EXPECT_EQ(Campo("CLIE"), QString::fromUtf8(c.clie));
        EXPECT_EQ(Campo("CLINDIEDEST"), c.indicador);
        EXPECT_EQ(ie->isEnabled(), c.editavel);
    }
    f.findChild<QPushButton*>("bbSalvar")->click();
    // Read from the table and not from the query, so it proves that the save button posted the
    // record.
    EXPECT_EQ(Valor("select CLINDIEDEST from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(), "9");
}

} // namespace
