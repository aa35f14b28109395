// The quotation window's label links and header pickers, clicked as a user clicks them: each label opens what
// its row says (a main-menu register, the message search, an address window, a routine), with the quotation's
// value; the main menu's items are replaced by recorders while the test runs.
#include "JanelaOrcamentoTeste.h"
#include "core/uEntradasPacotes.h"
#include "core/uPrincipal.h"
#include "partners/dmParceiros.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Guard.h"
#include "principal/uPrincipal.h"
#include "quotations/uOrcamento.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// The tests seed rows through the base fixture's helpers, open the quotation window with Abre, act
// on it by events or direct calls, and then check the scripted prompts in tela, the fields of C()
// or the tables. GravaMenu swaps main-menu handlers for recorders that append to executados and
// keeps the replaced ones in originais, which TearDown puts back. Answers and timers must be
// queued before the action that needs them, because prompts and modal windows run inside that
// call.
class LigacoesOrcamento : public JanelaOrcamentoTeste {
public:
    void TearDown() override
    {
        // The lookup is repeated by name instead of keeping item pointers, so a main window or
        // item that is gone by now is skipped. The map is empty for a test that never called
        // GravaMenu.
        for (auto& [item, acao] : originais)
            if (TMenuModelo::Item* i = fmPrincipal ? fmPrincipal->Menu.Encontrar(item) : nullptr)
                i->OnClick = acao;
        // The recorders capture this fixture, so the menu gets its own handlers back before the
        // base teardown and before the fixture dies.
        JanelaOrcamentoTeste::TearDown();
    }
    // The main menu's items answer by writing their names down.
    void GravaMenu(const QStringList& itens)
    {
        // The items can only be looked up once the main window exists. A failed ASSERT in this
        // helper leaves the helper, not the test that called it.
        CriarJanelaPrincipal();
        ASSERT_NE(fmPrincipal, nullptr);
        for (const QString& item : itens) {
            TMenuModelo::Item* i = fmPrincipal->Menu.Encontrar(item);
            ASSERT_NE(i, nullptr) << item.toStdString();
            // emplace keeps the first value stored for a name, so recording the same item twice
            // cannot replace the real handler with a recorder.
            originais.emplace(item, i->OnClick);
            // The name is copied into the lambda because the loop variable is gone when the item
            // runs.
            i->OnClick = [this, item] { executados << item; };
        }
    }
    // A user's click on the control.
    static void Clica(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        // No press is sent before it, so what a control does here it does on the release alone.
        // The point (2, 2) lies just inside the control's corner.
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        // sendEvent is synchronous: if the handler opens a modal window, this returns only after
        // that window closes. Whatever has to answer or close it must therefore be set up before
        // Clica is called.
        ui::Guard([&] { QApplication::sendEvent(w, &solta); });
    }

    // The real handlers by item name, as they were before the recorders.
    std::map<QString, std::function<void()>> originais;
    // Names of the items run, in order, repeats included; a test clears it before a click it wants
    // to judge alone.
    QStringList executados;
};

// Every message label writes the chosen message into the observations; the registers are the menu's.
TEST_F(LigacoesOrcamento, CadaLegendaAbreOQueSuaLinhaDiz)
{
    // The blank at the end of DESCRICAO matters: the label joins 'Entregar ' and 'pela manhã' as
    // they are, which gives the "Entregar pela manhã" expected below.
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO, MENSAGEM_1) values ('015', 'Entregar ', 'pela manhã')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'Transportes Nove', 'T')");
    // Person kind 'F' is what sends laCliente to miPrincClienteCadPFisica and not to the Juridica
    // item.
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'F' where CODIGO_CLIENTE = '00001'");
    // Carrier 00009 is stored as the redispatch carrier so that the three address labels further
    // down have a partner to open on.
    Revisao("00001", 1, "FOCODIGOREDESPACHO = '00009', VECIDADEPRESTSERV = '0001'");
    Empresa("PVCOMPLETO = 'A'");
    // Both customer registers are recorded although one is expected, so a wrong choice shows up in
    // executados instead of running the real item.
    GravaMenu({"miPrincClienteCadPFisica", "miPrincClienteCadJuridica", "miPrincFornecedorCadFornecedor",
               "miPrincProdutosCadProduto", "miPrincOutroMensagem", "miPrincOutroCidade",
               "miPrincFaturamentoCadOperacao", "miPrincFaturamentoCadTabVenc"});
    TfmOrcamento& f = Abre("00001");

    // the 25 labels of the message search
    const char* const mensagens[] = {
        "laObservacoes", "laEndereco", "laEnderecoEntrega", "laEntEndereco", "laPesoBruto", "laConferente",
        "laResumoTotal", "laResumoImposto", "laResumoImpostoPerc", "laResumoLiquido", "laResumoCMV",
        "laResumoCMVPerc", "laResumoContribuicao", "laResumoContribuicaoPerc", "laResumoFrete", "laResumoFretePerc",
        "laResumoComissao", "laResumoComissaoPerc", "laResumoCustoFixo", "laResumoCustoFixoPerc",
        "laResumoCustoFinanceiro", "laResumoCustoFinanceiroPerc", "laResumoRentabilidade",
        "laResumoRentabilidadePerc", "laResumoFCP"};
    // Keeps the list in step with the count given above it; a label dropped by accident stops the
    // test here.
    ASSERT_EQ(std::size(mensagens), 25u);
    for (const char* rotulo : mensagens) {
        // The first pass puts the header in edit and later ones find it still there, since these
        // labels write the field without posting.
        if (C().State() == db::DataSetState::dsBrowse)
            C().Edit();
        // Emptied on each pass; otherwise the text written by the previous label would satisfy the
        // check for this one.
        C().FieldByName("ENTREGUE").SetAsString("");
        // Declared before the click it answers: the search runs inside Clica, where the row with
        // CODIGO 015 is picked. It lives for one pass, so one label's choice cannot count for the
        // next.
        EscolhaNaPesquisa escolha("CODIGO", "015");
        Clica(f.findChild<QLabel*>(rotulo));
        EXPECT_TRUE(escolha.Escolhido()) << rotulo;
        EXPECT_EQ(C().FieldByName("ENTREGUE").AsString(), QString::fromUtf8("Entregar pela manhã")) << rotulo;
    }
    // The message labels go straight to the search, without passing through any recorded menu
    // item.
    EXPECT_TRUE(executados.isEmpty());
    // Drops the observations written above, so the register labels start with the header out of
    // edit.
    C().Cancel();

    // the labels of a register: the item the menu runs
    struct Registro {
        const char* rotulo;
        const char* item;
    };
    // A label is paired with the one menu item it must run. Several labels share an item, so what
    // tells them apart is the click, not the result.
    const Registro registros[] = {
        {"laCliente", "miPrincClienteCadPFisica"},          // the customer's person kind
        {"laVendedor", "miPrincFornecedorCadFornecedor"},
        {"laVendedorAux", "miPrincFornecedorCadFornecedor"},
        {"laRepresentada", "miPrincFornecedorCadFornecedor"},
        {"laTransportadora", "miPrincFornecedorCadFornecedor"},
        {"gbVendaItens", "miPrincProdutosCadProduto"},
        {"laCodMsg", "miPrincOutroMensagem"},
        {"laBanco", "miPrincOutroMensagem"},
        {"laOC", "miPrincOutroMensagem"},
        {"laDespesas", "miPrincOutroMensagem"},
        {"laCidadePrestServ", "miPrincOutroCidade"},
        {"laOperacao", "miPrincFaturamentoCadOperacao"},    // the operation lookup is enabled
    };
    for (const Registro& r : registros) {
        // With the list emptied first, the comparison below demands exactly one run: a label that
        // ran two items, or the same one twice, fails.
        executados.clear();
        // Searched as QWidget because gbVendaItens is among the names and need not be a QLabel.
        Clica(f.findChild<QWidget*>(r.rotulo));
        EXPECT_EQ(executados, QStringList{r.item}) << r.rotulo;
    }
    // The recorder replaces the register itself, so this row was loaded by the link before it ran
    // the item.
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "00001");   // loaded for the register
    // The twelve links above ask nothing, unlike the payment-term link that follows.
    EXPECT_TRUE(tela->History().isEmpty());

    // the payment-term register through the link's question
    executados.clear();
    // The first text is the answer to give, the second the question it belongs to. It has to be
    // queued before the click that asks.
    tela->AnswerQuestion("Cadastro", "Deseja abrir cadastro de tabelas de vencimento");
    Clica(f.findChild<QLabel*>("laTabVenc"));
    EXPECT_EQ(executados, QStringList{"miPrincFaturamentoCadTabVenc"});

    // the redispatch carrier's address window, on the carrier
    for (const char* rotulo : {"laRedespacho", "laFilial", "laContatoEntrega"}) {
        // Declared inside the loop so that one label's result cannot pass for the next one's.
        QString janela, fornecedor;
        // The zero timer is queued before the click and fires in the event loop of the modal
        // window the click opens. If no window shows, janela stays empty and the comparison after
        // the click fails.
        QTimer::singleShot(0, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            janela = m->objectName();
            // Read while the window is still open, which is when the partner query has to stand on
            // the redispatch carrier.
            fornecedor = dmParceiros->quPrestador.FieldByName("FCOD").AsString();
            // Closing the window ends its modal loop; without it Clica would not return.
            m->close();
        });
        Clica(f.findChild<QLabel*>(rotulo));
        EXPECT_EQ(janela, "fmClienteEndereco") << rotulo;
        EXPECT_EQ(fornecedor, "00009") << rotulo;
    }

    // the delivery date: the forecast in days
    tela->AnswerNumber(10);
    // The label asks for a number of days and takes the 10 queued just before.
    Clica(f.findChild<QLabel*>("laEntrega"));
    EXPECT_EQ(tela->History().last().title, "Dias");
    // The date is counted from today: 10 typed on 1 March gives 11 March.
    EXPECT_EQ(C().FieldByName("DATA_ENTREGA").AsDateTime().date(), QDate::currentDate().addDays(10));
    // The header was out of edit before the click and the test posts nothing itself, so finding
    // the date in the table shows that the link also saved it.
    EXPECT_EQ(Valor("select DATA_ENTREGA from AVEC85OR where NUMERO_PEDIDO = '00001'").toDate(),
              QDate::currentDate().addDays(10));
}

// CLDEFAULT "F": the register opens empty, ready for a final consumer, and its customer comes back as the
// quotation's, typed (so the customer check runs: this one was never saved in the register).
TEST_F(LigacoesOrcamento, ClienteComCLDEFAULTFTrazOClienteDoCadastro)
{
    Empresa("CLDEFAULT = 'F'");
    // Both kinds are recorded because the choice depends on the answer given to the question, not
    // on a stored customer.
    GravaMenu({"miPrincClienteCadPFisica", "miPrincClienteCadJuridica"});
    TfmOrcamento& f = Abre({});
    // "Consumidor" is the answer that leads to TIPO_CLIENTE 5 and to the Juridica register, both
    // checked below.
    tela->AnswerQuestion("Consumidor", "Selecione o tipo de cliente");
    Clica(f.findChild<QLabel*>("laCliente"));
    EXPECT_EQ(executados, QStringList{"miPrincClienteCadJuridica"});
    // Nothing left pending means the question was really asked and took the answer; an unused
    // answer would still be counted.
    EXPECT_EQ(tela->Pending(), 0);
    // Since the recorder stands in for the register, the customer is still as the link prepared
    // it, under the provisional code -0001.
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "-0001");
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("TIPO_CLIENTE").AsString(), "5");
    EXPECT_EQ(tela->LastMessage().trimmed(), QString::fromUtf8("Cliente não encontrado!"));
    // quCliente belongs to the shared data module, so the customer prepared there is cancelled and
    // not left pending after the test.
    dmParceiros->quCliente.Cancel();
    C().Cancel();
}

// The label is clicked twice: without a stored quotation it refuses with a message, and on
// quotation 00003 it asks which register to open. "Cancelar" must then end it quietly.
TEST_F(LigacoesOrcamento, AmbientesPedeUmNumeroEPerguntaOQueAbrir)
{
    // With this value the label is shown, as the option table further down also checks.
    Empresa("UGESPECIFICOEMPRESA = 17");
    TfmOrcamento& f = Abre({});
    Clica(f.findChild<QLabel*>("laAmbientes"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Para usar esta opção você deve abrir um pedido."));
    // The header pending from the empty opening is dropped before another quotation is loaded over
    // it.
    C().Cancel();
    Revisao("00003", 1);
    O().CarregaOrcamento("00003");
    // Forgets the refusal of the first click, so the empty message list at the end speaks for the
    // second click alone.
    tela->Clear();
    tela->AnswerQuestion("Cancelar", "Você deseja abrir o Cadastro de ambientes");
    Clica(f.findChild<QLabel*>("laAmbientes"));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(tela->Messages().isEmpty());
}

// Opening the composition must first save a header that is being edited. The test leaves an
// unposted text in the header, clicks the label and looks for the text in the table.
TEST_F(LigacoesOrcamento, AbrirComposicaoSalvaOOrcamentoDepois)
{
    Empresa("GPITEMGENERICO = 'P'");
    Revisao("00004", 1);
    Item("00004", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00004");
    // Created before the click so that the call to the sibling package is recorded while the test
    // runs.
    siblings::Recorder gravador;
    // The header is left in edit on purpose, with no Post in the test: the label has to do it.
    C().Edit();
    C().FieldByName("ENTREGUE").SetAsString("depois da composição");
    Clica(f.findChild<QLabel*>("laAbrirComposicao"));
    // Read from the table and not from C(), whose field would show the text even if it had never
    // been posted.
    EXPECT_EQ(Valor("select ENTREGUE from AVEC85OR where NUMERO_PEDIDO = '00004'").toString(),
              QString::fromUtf8("depois da composição"));
}

} // namespace

#include "support/ApoioBusca.h"
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The generic-search pickers: the row chosen writes its code into the header's field.
TEST_F(LigacoesOrcamento, SeletoresDaPesquisaGeralEscrevemOCodigoEscolhido)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('07', 'Trinta dias', 1)");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO, MENSAGEM_1) values ('015', 'Entregar ', 'pela manhã')");
    Executa("insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('341', 'Banco Teste')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0077', 'PORTO ALEGRE', 'RS')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00020', '1', 'REVENDA')");
    // The payment term is emptied so that the 07 expected later can only come from the picker.
    Revisao("00001", 1, "TABELA_VENCIMENTO = null");
    TfmOrcamento& f = Abre("00001");
    struct Seletor {
        const char* controle;
        // Column and value together say which row of the search is taken, one seeded row for each
        // picker.
        const char* coluna;     // of the search's grid
        const char* valor;
        const char* campo;      // of the header
        bool salva;             // the header saved afterwards
    };
    // The order has an effect: the first two pickers leave the header in edit, sbPesqMSg posts it
    // with their values too, and the last two put it in edit again.
    const Seletor seletores[] = {
        {"sbPesqOP", "cod_op", "00020", "OPERACAO", false},
        {"sbPesqTab", "codigo", "07", "TABELA_VENCIMENTO", false},
        {"sbPesqMSg", "codigo", "015", "MGCODIGO", true},
        {"sbPesqBco", "codigo_banco", "341", "BCCODIGO", false},
        {"bbPesqCid", "codigo", "0077", "VECIDADEPRESTSERV", false},
    };
    for (const Seletor& s : seletores) {
        // As with the labels, the choice is armed before the click, because the search runs inside
        // it.
        EscolhaNaPesquisa escolha(s.coluna, s.valor);
        auto* botao = f.findChild<QToolButton*>(s.controle);
        ASSERT_NE(botao, nullptr) << s.controle;
        ui::Guard([&] { botao->click(); });
        EXPECT_TRUE(escolha.Escolhido()) << s.controle;
        EXPECT_EQ(C().FieldByName(s.campo).AsString(), s.valor) << s.controle;
        // Browse state is expected exactly where salva is true. This catches both a picker that
        // fails to save and one that saves when it should leave the header open.
        EXPECT_EQ(C().State() == db::DataSetState::dsBrowse, s.salva) << s.controle;
        if (s.salva) {
            // For the saving picker the field alone proves little, so the column is also read back
            // from the table.
            EXPECT_EQ(Valor(QString("select %1 from AVEC85OR where NUMERO_PEDIDO = '00001'").arg(s.campo)).toString(),
                      s.valor);
        }
    }
    // Discards what the last two pickers wrote; the values posted by sbPesqMSg stay in the table.
    C().Cancel();
    // Picking a valid code must not raise a message in any of the five cases.
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("|").toStdString();
}

// The partner pickers start on the kind they need and refuse a partner of another kind, leaving the field.
TEST_F(LigacoesOrcamento, SeletoresDeParceiroRecusamOutroTipo)
{
    // One partner of each kind, with names whose first words differ, so the text typed in the
    // search finds a single one of them.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00008', 'REPRESENTA OITO', 'R')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'TRANSPORTES NOVE', 'T')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00012', 'VENDEDOR DOZE', 'V')");
    Revisao("00001", 1);
    TfmOrcamento& f = Abre("00001");
    // One click on a picker. An accepted partner has an empty recusa and its code in escrito; a
    // refused one has the reverse.
    struct Caso {
        const char* controle;
        const char* tipoInicial;   // the kind the search starts on
        const char* parceiro;      // the name typed, its partner taken
        const char* campo;
        const char* escrito;       // "" : refused
        const char* recusa;
    };
    // For a field that has both cases the refusal comes first, while the field is still empty, so
    // the expected "" shows that nothing was written. After an accepted partner the same check
    // would find the earlier code.
    const Caso casos[] = {
        {"sbPesqRedespacho", "Transportadora", "REPRESENTA", "FOCODIGOREDESPACHO", "",
         "Fornecedor selecionado não é do tipo Transportadora"},
        {"sbPesqRedespacho", "Transportadora", "TRANSPORTES", "FOCODIGOREDESPACHO", "00009", ""},
        {"sbPesqTrans", "Transportadora", "TRANSPORTES", "CODIG_TRANSPORTADORA", "00009", ""},
        {"sbPesqVend", "Vendedor", "TRANSPORTES", "CODIGO_VENDEDOR", "", "Fornecedor selecionado não é do tipo Vendedor"},
        {"sbPesqVend", "Vendedor", "VENDEDOR", "CODIGO_VENDEDOR", "00012", ""},
        {"sbPesqVendAux", "Vendedor", "VENDEDOR", "FOVENDEDORAUX", "00012", ""},
        {"sbPesqRepres", "Representante", "VENDEDOR", "COD_REPRES", "",
         "Fornecedor selecionado não é do tipo Representante"},
        {"sbPesqRepres", "Representante", "REPRESENTA", "COD_REPRES", "00008", ""},
    };
    for (const Caso& c : casos) {
        // Clears earlier refusals; the accepted rows expect an empty last message.
        tela->Clear();
        QString inicial;
        teste::Roteiro r;
        // The step is registered before the click and receives the search window once it is open.
        r.Depois([&](QWidget* d) {
            // The kind the search starts on is read from the checked rg4 button, and this must
            // come before the next step checks another one.
            for (QRadioButton* b : d->findChildren<QRadioButton*>())
                if (b->objectName().startsWith("rg4") && b->isChecked())
                    inicial = b->text();
            // With the starting kind still checked, a partner of another kind would not be listed
            // and the refusal could not be reached.
            teste::Filho<QRadioButton>(d, "rg417")->setChecked(true);   // every kind
            teste::Filho<QLineEdit>(d, "edTexto")->setText(c.parceiro);
            // Sent last, when the kind and the text are both in place.
            teste::Tecla(d, Qt::Key_F3);
        });
        ui::Guard([&] { f.findChild<QToolButton*>(c.controle)->click(); });
        EXPECT_EQ(inicial, c.tipoInicial) << c.controle;
        EXPECT_EQ(C().FieldByName(c.campo).AsString(), c.escrito) << c.controle << " " << c.parceiro;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.recusa)) << c.controle << " " << c.parceiro;
        // No window other than the scripted search may have come up, such as a second dialog after
        // a refusal.
        EXPECT_TRUE(r.Inesperados().isEmpty()) << r.Inesperados().join(",").toStdString();
    }
    C().Cancel();
}

} // namespace

#include "platform/ui/DBControls.h"

namespace {

// Each lookup of the header shows the description of the stored code, from its own list.
TEST_F(LigacoesOrcamento, ListasMostramADescricaoDoCodigoGravado)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00008', 'REPRESENTA OITO', 'R')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'TRANSPORTES NOVE', 'T')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00012', 'VENDEDOR DOZE', 'V')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('07', 'Trinta dias', 1)");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0077', 'PORTO ALEGRE', 'RS')");
    // The codes stored here belong to the rows just inserted. The salesman 00012 serves both
    // salesman lists, so those two expect the same name.
    Revisao("00001", 1,
            "CODIGO_VENDEDOR = '00012', FOVENDEDORAUX = '00012', COD_REPRES = '00008', CODIG_TRANSPORTADORA = '00009', "
            "TABELA_VENCIMENTO = '07', VECIDADEPRESTSERV = '0077'");
    Empresa("PVCOMPLETO = 'A'");
    TfmOrcamento& f = Abre("00001");
    // "Cliente Um" and "VENDA" are not inserted by this test; they come from the data the fixture
    // starts with.
    const std::pair<const char*, const char*> listas[] = {
        {"dblcClienteNome", "Cliente Um"},       {"dblcVendedor", "VENDEDOR DOZE"},
        {"dblcVendedorAux", "VENDEDOR DOZE"},    {"dblcRepresentada", "REPRESENTA OITO"},
        {"dblcTransp", "TRANSPORTES NOVE"},      {"dblcTabVenc", "Trinta dias"},
        {"dblcOperacao", "VENDA"},               {"dblcCidade", "PORTO ALEGRE"},
    };
    for (const auto& [controle, texto] : listas) {
        auto* l = f.findChild<ui::DBLookupComboBox*>(controle);
        ASSERT_NE(l, nullptr) << controle;
        // Compares the start of the text shown, so a list may add something after the description.
        // A list showing the bare code would fail.
        EXPECT_TRUE(l->currentText().startsWith(QString::fromUtf8(texto))) << controle << ": "
                                                                           << l->currentText().toStdString();
    }
}

// The sub-total of the other-data tab is there whichever tab is shown.
TEST_F(LigacoesOrcamento, SubTotalSemOIPIOFreteEODesconto)
{
    // The sub-total takes VALOR_IPI and AUX1 off the total and adds DESCONTO_GERAL back: 100 - 10
    // - 5 + 3 = 88, shown as "88,00".
    Revisao("00001", 1, "VALOR_TOTAL = 100, VALOR_IPI = 10, AUX1 = 5, DESCONTO_GERAL = 3");
    Empresa("PVCOMPLETO = 'A'");
    TfmOrcamento& f = Abre("00001");
    // Makes sure another tab is in front, since the point is that the label is filled without its
    // own tab being shown.
    EXPECT_EQ(f.Paginas().currentWidget()->objectName(), "tsTotalizador");
    EXPECT_EQ(f.findChild<QLabel*>("laValorSubTotal")->text(), "88,00");
}

} // namespace

#include "core/uSessao.h"
#include "platform/ui/MessageHook.h"

namespace {

// The hot keys by real key events: the exact modifiers, the document of F4, the currency of F10, the lock.
TEST_F(LigacoesOrcamento, TeclasDoDocumentoDaMoedaEDoBloqueio)
{
    Revisao("00001", 1);
    Item("00001", 1, 1, "P1", 2, 10);
    // F4 needs a document issued for the quotation; this row is tied to it through COD_PEDIDO
    // '00001'.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, COD_PEDIDO, ENTRADA_SAIDA) "
            "values (500, 'F', '01', '00001', 1, '00001', 'S')");
    TfmOrcamento& f = Abre("00001");
    // The keys go to an ordinary edit of the window, so they reach the hot-key handling the way
    // they do while the user is typing.
    QWidget* obs = f.findChild<QWidget*>("dbedEntregues");
    tela->Clear();
    // Alt+F4 is not the document's key; F4 alone asks
    ui::SendKey(obs, Qt::Key_F4, Qt::AltModifier);
    // Checked before the answer is queued: a prompt raised by Alt+F4 must not be mistaken for the
    // one F4 raises.
    EXPECT_TRUE(tela->History().isEmpty());
    // "Não" ends the key at its question, so no document window opens during the test.
    tela->AnswerQuestion("Não", "Tem certeza de que deseja visualizar documento?");
    ui::SendKey(obs, Qt::Key_F4);
    EXPECT_EQ(tela->Pending(), 0);

    // F10 on a product without currency: nothing changes, the item's rules stay attached
    db::Query& it = O().quOrcamentoItem;
    // Asserted before and after F10. The handler holds the item's rules, and a conversion that
    // detached it without putting it back would let later posts go through unchecked.
    ASSERT_TRUE(bool(it.BeforePost));
    tela->AnswerQuestion("Sim", "Deseja converter valor total para moeda associada ao produto?");
    ui::SendKey(obs, Qt::Key_F10);
    EXPECT_EQ(tela->Pending(), 0);
    // The item keeps 2 x 10 = 20: with no currency on the product, a "Sim" converts nothing.
    EXPECT_DOUBLE_EQ(it.FieldByName("VALOR").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(it.FieldByName("TOTAL_UNIT").AsFloat(), 20);
    EXPECT_TRUE(bool(it.BeforePost));

    // the lock: a wrong password asks again, the session's frees the window
    tela->Clear();
    // The two answers are consumed in this order, so the session's password is reached only if the
    // wrong one makes the lock ask again.
    tela->AnswerPassword("errada").AnswerPassword(IbPassword);
    ui::SendKey(obs, Qt::Key_B, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(tela->Pending(), 0);
    // One prompt for each password: a lock that gave way to the first would leave one entry, and
    // one that refused the second would ask a third time.
    ASSERT_EQ(tela->History().size(), 2);
    EXPECT_EQ(tela->History()[0].title, "Pedido Bloqueado");
    // The wrong password brings the prompt back without any message in between.
    EXPECT_TRUE(tela->Messages().isEmpty());
}

} // namespace

namespace {

// "&Gera Pedido": refused for a quotation that produced an order (by the header's number, without items);
// on an older revision it asks first.
TEST_F(LigacoesOrcamento, GeraPedidoRecusaOGeradoEPerguntaPelaRevisaoAntiga)
{
    // No item is inserted for this quotation, so the refusal can rest on the header's order number
    // alone.
    Revisao("00003", 1, "PDNUMERO_PEDIDO = '00050'");
    TfmOrcamento& f = Abre("00003");
    // Refreshes the label from the header's order number; the text is checked before the button is
    // tried.
    f.AtualizaPedidoGerado();
    EXPECT_EQ(f.Info().text(), "Gerou pedido: 00050");
    tela->Clear();
    ui::Guard([&] { f.bbGeraPedidoClick(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Este orçamento gerou pedido nº: 00050 e não pode gerar outro."));
    // No order was written by the refused click.
    EXPECT_EQ(Conta("AVEC8501"), 0);

    Revisao("00005", 1);
    Revisao("00005", 2);
    // The revisions differ in quantity, 2 against 3, so the order made at the end shows which one
    // it was taken from.
    Item("00005", 1, 1, "P1", 2, 10);
    Item("00005", 2, 1, "P1", 3, 10);
    O().CarregaOrcamento("00005");
    // Moves to the older revision; on the last one the question would not come up.
    ASSERT_TRUE(C().Locate("NUMERO_REVISAO", 1));
    tela->Clear();
    tela->AnswerQuestion("Não", "Esta não é a ultima revisão, deseja continuar?");
    ui::Guard([&] { f.bbGeraPedidoClick(); });
    EXPECT_EQ(tela->Pending(), 0);
    // "Não" stops before anything is written.
    EXPECT_EQ(Conta("AVEC8501"), 0);
    // The label of the quotation shown before, with order 00050, must not remain on one that has
    // produced no order.
    EXPECT_TRUE(f.Info().text().isEmpty());

    tela->Clear();
    // Set after Clear, since it must hold for the click that follows. Prompts without a queued
    // answer are then cancelled and do not count as errors.
    tela->CancelUnscripted = true;   // whatever the order rules ask on the way
    tela->AnswerQuestion("Sim", "Esta não é a ultima revisão, deseja continuar?");
    ui::Guard([&] { f.bbGeraPedidoClick(); });
    // An ASSERT because the unfiltered reads below are only meaningful when the table holds this
    // one order.
    ASSERT_EQ(Conta("AVEC8501"), 1);
    const QString pedido = Valor("select NUMERO_PEDIDO from AVEC8501").toString();
    EXPECT_EQ(Valor("select QUANTIDADE from AVEC85IT").toDouble(), 2);   // revision 1's item
    EXPECT_EQ(f.Info().text(), "Gerou pedido: " + pedido);
}

} // namespace

namespace {

// The controls each company option shows, one window per option value; with the options empty they are hidden
// (and "Preço de Venda Anterior" shown).
TEST_F(LigacoesOrcamento, OpcoesDaEmpresaMostramSeusControles)
{
    // atribuicao is an assignment as Empresa takes it; the two lists hold object names that must
    // be shown or hidden under it.
    struct Caso {
        const char* atribuicao;
        QStringList mostrados;
        QStringList ocultos;
    };
    // The first row is the base state, with the optional controls hidden. The rows after it name
    // just what their option changes.
    const Caso casos[] = {
        {"PVPCOANTERIOR = ''", {"dbcbPcoAnterior", "dblcClienteNome", "dbedOperador"},
         {"dbcbRecibo", "laRecibo", "dbteTotalPedidoParcial", "laTotalParcial", "laAbrirComposicao", "dbedFaixa",
          "laFaixa", "laDescricaoFaixa", "laCreditoVendedor", "laClienteCobranca", "dbedCodigoCobranca",
          "sbPesquisaContatoCobranca", "laAmbientes", "dblcAmbientes", "dbteNomeCli", "dblcOperador"}},
        {"PVPCOANTERIOR = 'N'", {}, {"dbcbPcoAnterior"}},
        {"ATUTILIZACONTRATOS = 'S'", {"dbcbRecibo", "laRecibo"}, {}},
        {"PVPARCIALUNICO = 'P'", {"dbteTotalPedidoParcial", "laTotalParcial"}, {}},
        {"GPITEMGENERICO = 'X'", {"laAbrirComposicao"}, {}},
        {"GPITEMGENERICO = 'E'", {}, {"laAbrirComposicao"}},
        {"PVDESCONTOPRCL = 'B'", {"dbedFaixa", "laFaixa", "laDescricaoFaixa"}, {}},
        {"AT_PRECO_VENDA = 'F'", {"laCreditoVendedor"}, {}},
        {"CLDEFAULT = 'M'", {"laClienteCobranca", "dbedCodigoCobranca", "sbPesquisaContatoCobranca"}, {}},
        {"UGESPECIFICOEMPRESA = 17", {"laAmbientes", "dblcAmbientes"}, {}},
        {"CLMOSTRALISTA = 'N'", {"dbteNomeCli"}, {"dblcClienteNome"}},
        {"PVOPERAOBRIGATORIO = 'T'", {"dblcOperador"}, {"dbedOperador"}},
    };
    for (const Caso& c : casos) {
        // The option is written before the window is opened, so the window is built under it.
        Empresa(c.atribuicao);
        TfmOrcamento& f = Abre({});
        for (const QString& nome : c.mostrados) {
            QWidget* w = f.findChild<QWidget*>(nome);
            ASSERT_NE(w, nullptr) << nome.toStdString();
            // isHidden looks at the control's own state. isVisible would also be false for a
            // control that merely sits on a tab not in front.
            EXPECT_FALSE(w->isHidden()) << c.atribuicao << ": " << nome.toStdString();
        }
        for (const QString& nome : c.ocultos) {
            QWidget* w = f.findChild<QWidget*>(nome);
            ASSERT_NE(w, nullptr) << nome.toStdString();
            EXPECT_TRUE(w->isHidden()) << c.atribuicao << ": " << nome.toStdString();
        }
        // Gives up the pending header before its window is destroyed.
        C().Cancel();
        // The window is destroyed directly, without the closing questions, so the next pass gets a
        // new one built under its own option.
        delete fmOrcamento;
        // Deferred deletions wait for an event loop the test does not return to, so they are
        // carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Keeps the part before the first '=' and sets it to null: "PVPCOANTERIOR = 'N'" becomes
        // "PVPCOANTERIOR = null". Without this the option would still be in force for the next
        // row.
        Empresa(QString(c.atribuicao).section('=', 0, 0) + "= null");
    }
}

} // namespace

namespace {

// Closing with the header in edit asks; "Sim" saves, the window goes and the partner list is reset.
TEST_F(LigacoesOrcamento, FecharPerguntaESalvaOCabecalho)
{
    Revisao("00001", 1);
    TfmOrcamento& f = Abre("00001");
    // The shared partner list is left open on a filtered query, so its reset by the closing window
    // can be seen.
    dmParceiros->quFornecedor.Close();
    dmParceiros->quFornecedor.SetSQLText("Select * from augc0501 where fTipo = 'N'");
    dmParceiros->quFornecedor.Open();
    C().Edit();
    C().FieldByName("ENTREGUE").SetAsString("guardar ao fechar");
    // Queued before Close, which asks while the header is still in edit.
    tela->AnswerQuestion("Sim", "Deseja salvar as alterações ?");
    ui::Guard([&] { f.Close(); });
    // The window goes by deferred deletion; it has to be carried out here before fmOrcamento can
    // be found null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(fmOrcamento, nullptr);
    EXPECT_EQ(Valor("select ENTREGUE from AVEC85OR where NUMERO_PEDIDO = '00001'").toString(), "guardar ao fechar");
    // The list ends closed, with its full query ordered by name restored, so the next user of the
    // shared module does not inherit the filter.
    EXPECT_FALSE(dmParceiros->quFornecedor.Active());
    EXPECT_EQ(dmParceiros->quFornecedor.SQL.join(" ").trimmed(), "Select * from augc0501 Order by FNome");
    EXPECT_FALSE(O().quOrcamento.Active());
}

} // namespace

#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include <QTest>

namespace {

// The generated-order label opens the sales-order window on that order and its items.
TEST_F(LigacoesOrcamento, RotuloDoPedidoGeradoAbreOPedido)
{
    // The quotation's PDNUMERO_PEDIDO matches this order, and the order has one item and a
    // customer whose name can be checked.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00050', '00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00050', 1, 'P1', 2, 10)");
    Revisao("00003", 1, "PDNUMERO_PEDIDO = '00050'");
    TfmOrcamento& f = Abre("00003");
    f.AtualizaPedidoGerado();
    ASSERT_EQ(f.Info().text(), "Gerou pedido: 00050");
    // A destructor does the cleaning because an ASSERT below returns from the test at once; the
    // order window is then still destroyed. Deleting a null fmVendas does nothing.
    struct Fecha {
        ~Fecha()
        {
            delete fmVendas;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    } fecha;
    // Opening the order may raise prompts this test is not about; they are cancelled.
    tela->CancelUnscripted = true;
    // The quotation window is made active first, so that activating the order window later is a
    // real change of window.
    f.activateWindow();
    QCoreApplication::processEvents();
    Clica(&f.Info());
    ASSERT_NE(fmVendas, nullptr);
    EXPECT_TRUE(fmVendas->isVisible());
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00050");
    // Order and items are both checked, since the label has to load the items along with the
    // header.
    EXPECT_EQ(dmVendas()->quVendaItem.RecordCount(), 1);
    // the order window becomes the active one, as a window manager makes it: the quotation window lets go of its
    // lists first, and the order's customer shows by name
    fmVendas->activateWindow();
    (void)QTest::qWaitForWindowActive(fmVendas, 2000);
    // Lets the work queued by the activation run before the list's text is read.
    QCoreApplication::processEvents();
    auto* cliente = fmVendas->findChild<ui::DBLookupComboBox*>("dblcCliente");
    ASSERT_NE(cliente, nullptr);
    EXPECT_EQ(cliente->currentText(), "Cliente Um");
}

} // namespace

#include "platform/ui/DBGrid.h"
#include <QDirIterator>
#include <QFile>

namespace {

// The item grid's columns by the company options, one window each (the user's saved grid layout removed
// between them, as it would win over the options).
TEST_F(LigacoesOrcamento, ColunasDaGradePelasOpcoes)
{
    // Inserted directly so that OBS can be given; "Frágil" is the text the PVCARREGAOBS case
    // expects in the pick list.
    Executa("insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, CODIGO_CLIENTE) values ('00009', 1, '00001')");
    Executa("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, OBS) values ('00009', 1, 1, 'P1', 'Frágil')");
    struct Caso {
        const char* atribuicao;
        // The checks of the case, run on the grid of a window opened under its option. Columns are
        // taken by position, so inserting or moving one means renumbering these cases.
        std::function<void(ui::DBGrid&)> confere;
    };
    // The last row, with the option empty, is the counterpart of the others: it checks that their
    // columns are hidden, read-only or without a list when no option asks otherwise.
    const Caso casos[] = {
        {"LOCALESTOQUE = 'S'", [](ui::DBGrid& g) { EXPECT_TRUE(g.Columns(12).Visible); }},
        {"I_PEDIDOS = 'S'",
         [](ui::DBGrid& g) {
             for (int i : {13, 14, 15})
                 EXPECT_TRUE(g.Columns(i).Visible) << i;
             EXPECT_EQ(g.Columns(13).PickList, (QStringList{"Imediata", "Futura", "Entregue", "Cancelado"}));
         }},
        {"PVLOCALIZACAO = 'Q'", [](ui::DBGrid& g) { EXPECT_TRUE(g.Columns(24).Visible); }},
        {"NFQTDEIMPRESSA = 'S'", [](ui::DBGrid& g) { EXPECT_TRUE(g.Columns(30).Visible); }},
        {"UGALTERAUNIDADE = 'S'",
         [](ui::DBGrid& g) {
             // The option does two things to this column: it changes the field from UNIDADE_MEDIDA
             // to VEITUNIDADE and opens it for typing.
             EXPECT_EQ(g.Columns(4).FieldName, "VEITUNIDADE");
             EXPECT_FALSE(g.Columns(4).ReadOnly);
         }},
        {"PVLIBERATOTALITEM = 'S'", [](ui::DBGrid& g) { EXPECT_FALSE(g.Columns(8).ReadOnly); }},
        {"PVCARREGAOBS = 'S'", [](ui::DBGrid& g) { EXPECT_EQ(g.Columns(11).PickList, QStringList{"Frágil"}); }},
        {"REPOUSO = 'I'", [](ui::DBGrid& g) { EXPECT_TRUE(g.Columns(2).ReadOnly); }},
        {"REPOUSO = ''",
         [](ui::DBGrid& g) {
             EXPECT_FALSE(g.Columns(2).ReadOnly);
             for (int i : {12, 13, 14, 15, 24, 30})
                 EXPECT_FALSE(g.Columns(i).Visible) << i;
             EXPECT_EQ(g.Columns(4).FieldName, "UNIDADE_MEDIDA");
             EXPECT_TRUE(g.Columns(4).ReadOnly);
             EXPECT_TRUE(g.Columns(8).ReadOnly);
             EXPECT_TRUE(g.Columns(11).PickList.isEmpty());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atribuicao);
        Empresa(c.atribuicao);
        TfmOrcamento& f = Abre({});
        c.confere(f.Itens());
        // Cancelled before Close, which would otherwise ask whether to save the header.
        C().Cancel();
        ui::Guard([&] { f.Close(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Back to null, so the next case sees its own option and not this one too.
        Empresa(QString(c.atribuicao).section('=', 0, 0) + "= null");
        // Done after the window has closed, so a layout saved on closing is removed as well. The
        // search covers subfolders and ignores case in the file name.
        for (QDirIterator i(pasta.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            if (const QString arquivo = i.next(); arquivo.contains("dbgdOrcamentoItens", Qt::CaseInsensitive))
                QFile::remove(arquivo);
    }
}

} // namespace

#include "quotations/uOrcamentoEstoque.h"

namespace {

// The stock update's refusals: each ends with its message and writes no document.
TEST_F(LigacoesOrcamento, EstoqueRecusasNaoGravamDocumento)
{
    // This is the operation of the second case: COD_OP 0 is found from the header's '00000'.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (0, '1', 'PENDENCIA')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00008', 'REPRESENTA OITO', 'R')");
    // One refusal: a revision with one item, the options in force, and the message the update must
    // end with.
    struct Caso {
        const char* numero;
        const char* cabecalho;     // columns of the revision
        double valor;              // of its one item
        double desconto;
        const char* empresa;       // company options for the case
        OpcoesEstoque opcoes;
        const char* mensagem;
    };
    // Asks for a discount on each item; together with the item's discount of 0 it produces the
    // third case's refusal.
    OpcoesEstoque porItem;
    porItem.bDescontoPorItem = true;
    // The cases differ in the one thing that stops them: a cancelled quotation, the pending
    // operation, a missing discount, a representative without customer code, and a unit value of
    // 0.
    const Caso casos[] = {
        {"00201", "AUX2 = '0', IMPRESSO_NF = 'C'", 10, 0, "PVCONTACOMISSAO = ''", {},
         "Pedido Cancelado não pode atualizar estoque!"},
        {"00202", "AUX2 = '0', OPERACAO = '00000'", 10, 0, "PVCONTACOMISSAO = ''", {},
         "Operação Pendência não pode gerar nota fiscal. Verificar a operação correta e tentar novamente"},
        {"00203", "AUX2 = '0'", 10, 0, "PVCONTACOMISSAO = ''", porItem, "Informe um desconto válido para todos itens!"},
        {"00204", "AUX2 = '0', COD_REPRES = '00008', VECOMISSAOREP = 2.5, VALOR_TOTAL = 10", 10, 0,
         "PVCONTACOMISSAO = 'S'", {}, "Representada não possui código de cliente! Verificar cadastro."},
        {"00205", "AUX2 = '0'", 0, 0, "PVCONTACOMISSAO = ''", {},
         "Não foi possível atualizar pedido de venda. Causa do Erro: \rValor Inválido"},
    };
    TfmOrcamento& f = Abre({});
    (void)f;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        // Each case writes PVCONTACOMISSAO again, so the 'S' of the fourth does not carry over
        // into the fifth.
        Empresa(c.empresa);
        Revisao(c.numero, 1, c.cabecalho);
        Item(c.numero, 1, 1, "P1", 1, c.valor, QString("DESCONTO = %1").arg(c.desconto));
        tela->Clear();
        tela->CancelUnscripted = true;
        bool feito = false;
        ui::Guard([&] { feito = orcamento::Estoque(c.numero, c.opcoes); });
        EXPECT_FALSE(feito);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // Neither a document nor one of its items may remain, including in the last case, where
        // the error comes from the update itself.
        EXPECT_EQ(Conta("ACEM1401"), 0);
        EXPECT_EQ(Conta("ACEM14IT"), 0);
        // The quotation must not be marked as updated either; a refused one can be tried again.
        EXPECT_TRUE(Valor(QString("select MEDOCUMENTOATUALIZADO from AVEC85OR where NUMERO_PEDIDO = '%1'").arg(c.numero))
                        .isNull());
    }
}

// Every item of the revision the update takes needs its discount; an older revision's item does not count.
TEST_F(LigacoesOrcamento, EstoqueComDescontoPorItemOlhaARevisaoAtualizada)
{
    Revisao("00210", 1, "AUX2 = '0'");
    Revisao("00210", 2, "AUX2 = '0'");
    // Revision 1 has no discount and revision 2 has 5. The update takes revision 2, so it must
    // succeed although an item with 0 exists under the same number.
    Item("00210", 1, 1, "P1", 1, 10, "DESCONTO = 0");
    Item("00210", 2, 1, "P1", 1, 10, "DESCONTO = 5");
    Abre({});
    OpcoesEstoque o;
    o.bDescontoPorItem = true;
    tela->CancelUnscripted = true;
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00210", o); });
    EXPECT_TRUE(feito) << tela->LastMessage().toStdString();
    // One document is written for the quotation, by contrast with the refusals above.
    EXPECT_EQ(Conta("ACEM1401", "where COD_PEDIDO = '00210'"), 1);
}

} // namespace

namespace {

// The general discount under PVDESCONTOQTDE "S": the MARGENS row above the quantity sum (TOTAL, INDICE) caps it
// for a user who is not master.
TEST_F(LigacoesOrcamento, DescontoGeralLimitadoPelasMargensDaQuantidade)
{
    // Two steps: up to a quantity of 10 the limit is 5, up to 100 it is 8. The quotation's items
    // add up to 5 + 15 = 20, which passes the first row and falls under the second, so its limit
    // is 8.
    Executa("insert into MARGENS (TOTAL, INDICE) values (10, 5)");
    Executa("insert into MARGENS (TOTAL, INDICE) values (100, 8)");
    Empresa("PVDESCONTOQTDE = 'S'");
    Revisao("00301", 1);
    Item("00301", 1, 1, "P1", 5, 10);
    Item("00301", 1, 2, "P2", 15, 5);
    Revisao("00302", 1);
    // A quantity of 150 is above both rows and finds no limit at all.
    Item("00302", 1, 1, "P1", 150, 10);
    TfmOrcamento& f = Abre("00301");
    const QString sessao = IbUserName;
    // IbUserName is global; the destructor restores it however the test ends, so later tests do
    // not run as the common user.
    struct Volta {
        QString nome;
        ~Volta() { IbUserName = nome; }
    } volta{sessao};
    IbUserName = "VENDEDOR";
    tela->Clear();
    // 8 is exactly the limit and is refused: the discount has to stay below the INDICE of the row,
    // as the accepted 7.99 shows.
    ui::Guard([&] { f.VendaItemDescontoPercentualGeral(false, 8); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Desconto concedido não é permitido para a quantidade vendida!\r"
                                                     "Desconto máximo de 8,00 para esta quantidade."));
    // The maximum over the items is 0, so the refusal came before any item was changed.
    EXPECT_DOUBLE_EQ(Valor("select max(DESCONTO) from AVEC85ORIT where NUMERO_PEDIDO = '00301'").toDouble(), 0);
    tela->Clear();
    ui::Guard([&] { f.VendaItemDescontoPercentualGeral(false, 7.99); });
    EXPECT_DOUBLE_EQ(Valor("select max(DESCONTO) from AVEC85ORIT where NUMERO_PEDIDO = '00301'").toDouble(), 7.99);
    IbUserName = sessao;   // the master user may go beyond
    ui::Guard([&] { f.VendaItemDescontoPercentualGeral(false, 8); });
    // The minimum is used this time: both items must have received the 8, not just one.
    EXPECT_DOUBLE_EQ(Valor("select min(DESCONTO) from AVEC85ORIT where NUMERO_PEDIDO = '00301'").toDouble(), 8);

    // above every row: no discount at all for a common user
    IbUserName = "VENDEDOR";
    O().CarregaOrcamento("00302");
    tela->Clear();
    // Even a discount of 0 is refused here, since no row of MARGENS covers the quantity.
    ui::Guard([&] { f.VendaItemDescontoPercentualGeral(false, 0); });
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Desconto concedido não é permitido")))
        << tela->LastMessage().toStdString();
}

} // namespace

namespace {

// F5's price by measures: width and length in centimetres over the unit value; its refusals.
TEST_F(LigacoesOrcamento, PrecoPelasMedidasEsuasRecusas)
{
    Revisao("00401", 1);
    Item("00401", 1, 1, "P1", 3, 10);
    // A unit value of 0 leaves nothing to multiply the measures by; the second case is refused for
    // it.
    Item("00401", 1, 2, "P2", 1, 0);
    TfmOrcamento& f = Abre("00401");
    db::Query& it = O().quOrcamentoItem;
    struct Caso {
        int cod;                   // 0: a new row without product
        QStringList medidas;       // typed
        const char* mensagem;      // "" : done
        double quantidade, valor;
    };
    // The price is the sum of the measures x 2 x the unit value / 100: (50 + 30) x 2 x 10 / 100 =
    // 16. The quantity becomes 1 although the item was stored with 3. The numbers in the refused
    // rows are not compared.
    const Caso casos[] = {
        {0, {}, "Informe um produto válido para cálculo do valor", 0, 0},
        {2, {}, "O Produto não possui preço unitátio, portanto não é possível calcular valor", 1, 0},
        {1, {"abc", "30"}, "Valor abc inválido.", 1, 10},
        {1, {"50", "30"}, "", 1, 16},
        {1, {"12,5", "7,5"}, "", 1, 4},   // (12.5 + 7.5) x 2 x 10 / 100, the texts read in the pt-BR form
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cod);
        // Together with the reload this brings item 1 back to its stored value. The last case
        // depends on it: it is worked out from 10, not from the 16 of the case before.
        it.Cancel();
        O().CarregaOrcamentoItem();
        if (c.cod == 0)
            it.Append();
        else
            ASSERT_TRUE(it.Locate("COD", c.cod));
        // Also throws away answers a refused case did not use, such as the "30" after "abc".
        tela->Clear();
        for (const QString& m : c.medidas)
            tela->AnswerText(m);
        ui::Guard([&] { f.PrecoArea(); });
        // Tests the first character: an empty text means the price is expected to go through.
        if (*c.mensagem) {
            EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_TRUE(tela->Messages().isEmpty());
            EXPECT_DOUBLE_EQ(it.FieldByName("QUANTIDADE").AsFloat(), c.quantidade);
            EXPECT_DOUBLE_EQ(it.FieldByName("VALOR").AsFloat(), c.valor);
        }
    }
    it.Cancel();
}

// The unit-value discount needs the unit value open to changes (REPOUSO "S" or option 3).
TEST_F(LigacoesOrcamento, DescontoNoValorUnitarioPedeOParametro)
{
    Revisao("00402", 1);
    Item("00402", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00402");
    // REPOUSO is not set in this test, so the call has to stop at its message and leave the value
    // as it is.
    ui::Guard([&] { f.VendaItemAplicaDescontoValorUnitario(); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Para usar essa opção o parâmetro \"Valor Unitário no Pedido de "
                                                     "Venda\" deve estar habilitado para alteração!"));
    EXPECT_DOUBLE_EQ(Valor("select VALOR from AVEC85ORIT where NUMERO_PEDIDO = '00402'").toDouble(), 10);
}

} // namespace

#include "quotations/uPesquisaOrcamento.h"

namespace {

// Importing a customer's undelivered line into the quotation shown: the quantity asked, the new item made from
// the source line, the source's delivered quantity raised on its own revision only.
TEST_F(LigacoesOrcamento, ImportaItemNaoEntregueSoNaRevisaoDeOrigem)
{
    Revisao("00011", 1);
    Revisao("00011", 2);
    // Both revisions hold the same line, 5 in total with 1 delivered, so the checks at the end can
    // tell which of them was changed.
    Item("00011", 1, 1, "P1", 5, 10, "VEITENTREGATOTAL = 5, VEITENTREGAQUANTIDADE = 1");
    Item("00011", 2, 1, "P1", 5, 10, "VEITENTREGATOTAL = 5, VEITENTREGAQUANTIDADE = 1");
    Revisao("00010", 1);
    TfmOrcamento& f = Abre("00010");
    (void)f;
    // Runs one import from opening the search to closing it. It can be called again because
    // nothing stays open afterwards.
    auto importa = [&](double quantidade) {
        // The search is modal, so its steps are queued first and run inside the call at the end of
        // the lambda. The quantity is captured by value.
        QTimer::singleShot(0, [&, quantidade] {
            if (!fmPesquisaOrcamento) {
                ADD_FAILURE() << "no search window";
                return;
            }
            TfmPesquisaOrcamento& p = *fmPesquisaOrcamento;
            ui::Guard([&] {
                p.PesquisarPorItem(false, false);
                ASSERT_TRUE(p.ItensConsulta().Active());
                // Number and revision are both needed to find the line; by number alone revision 1
                // would match as well.
                ASSERT_TRUE(p.ItensConsulta().Locate("NUMERO_PEDIDO;NUMERO_REVISAO", QVariantList{"00011", 2}));
                tela->AnswerNumber(quantidade);
                p.PVImportarItemCorrente();
            });
            // Placed outside the guarded block so that it is reached even when an ASSERT in there
            // returns early; otherwise the modal search would stay open and the test would hang.
            p.SetModalResult(ui::mrCancel);
        });
        ui::Guard([] { orcamento::SelecionaVendaItemNaoEntregue("00001", "Cliente Um"); });
    };
    importa(5);
    // 1 of the 5 is already delivered, which leaves 4; asking for 5 goes beyond that.
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Quantidade é maior que o total requerido no pedido de origem!"));
    EXPECT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00010'"), 0);
    tela->Clear();
    importa(2);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    ASSERT_EQ(Conta("AVEC85ORIT", "where NUMERO_PEDIDO = '00010'"), 1);
    // The five columns are joined in one text: quantity 2, total to deliver 2, delivered 0, source
    // number 00011 and source item 1. The new item starts its own delivery count and does not take
    // over the source's 5 and 1.
    EXPECT_EQ(Coluna("select QUANTIDADE || ';' || VEITENTREGATOTAL || ';' || VEITENTREGAQUANTIDADE || ';' || "
                     "VEPEDIDOORIGEM || ';' || VEITSEQUENCIAORIGEM from AVEC85ORIT where NUMERO_PEDIDO = '00010'"),
              QStringList{"2.000000000000000;2.000000000000000;0.000000000000000;00011;1"});
    // The delivered quantity goes from 1 to 1 + 2 = 3 on the revision the line was taken from.
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85ORIT where NUMERO_PEDIDO = '00011' and "
                           "NUMERO_REVISAO = 2").toDouble(), 3);
    EXPECT_DOUBLE_EQ(Valor("select VEITENTREGAQUANTIDADE from AVEC85ORIT where NUMERO_PEDIDO = '00011' and "
                           "NUMERO_REVISAO = 1").toDouble(), 1);

    // a blank customer is refused before any search
    tela->Clear();
    // No timer is queued to close a search, because the call must return before opening one.
    ui::Guard([] { orcamento::SelecionaVendaItemNaoEntregue("", ""); });
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Cliente Inválido. Selecione um cliente no pedido de venda corrente!"));
}

// The search's prints and exports are the master user's under CLDEFAULT "U".
TEST_F(LigacoesOrcamento, PesquisaExportaSoParaOMestreSobCLDEFAULTU)
{
    Empresa("CLDEFAULT = 'U'");
    Abre({});
    // The search is created directly, not through SelecionaVendaItemNaoEntregue, since only its
    // menu handlers are exercised.
    TfmPesquisaOrcamento p;
    const QString sessao = IbUserName;
    // Puts the global user name back on leaving the test, as in the discount test above.
    struct Volta {
        QString nome;
        ~Volta() { IbUserName = nome; }
    } volta{sessao};
    IbUserName = "VENDEDOR";
    // Pointers to the four handlers, run in turn on the same window.
    for (auto acao : {&TfmPesquisaOrcamento::miVisualizarClick, &TfmPesquisaOrcamento::miImprimirClick,
                      &TfmPesquisaOrcamento::miExportarTextoClick, &TfmPesquisaOrcamento::miExportarExcelClick}) {
        // Without it the message of the first handler would satisfy the check for the other three.
        tela->Clear();
        ui::Guard([&] { (p.*acao)(); });
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação permitida apenas usuário Mestre."));
    }
}

} // namespace

#include "sales/uVendasColecao.h"
#include <QPushButton>

namespace {

// The collection window from a quotation only shows the collection: no closed or open collection, and the
// sales order's pending item is left alone.
TEST_F(LigacoesOrcamento, ColecaoDoOrcamentoSoMostra)
{
    // The one product of collection 123, hence the count of 1 expected in the window.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('C1', 'Camisa', 5, '123')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL) values ('00050', '00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00050', 1, 'P1', 2, 10)");
    TfmOrcamento& f = Abre({});
    TdmVendas& v = *dmVendas();
    v.CarregaPedidoVenda("00050");
    v.CarregaPedidoVendaItem("00050", {}, {}, true);
    // The order's item is put in edit to show that the collection window, which sales orders use
    // as well, does not touch it when it comes from a quotation.
    v.quVendaItem.Edit();
    // The starting values are the opposite of what is expected, so the test fails if the timer
    // never finds the window.
    bool fechado = true, aberto = true;
    int produtos = -1;
    QTimer::singleShot(0, [&] {
        // The cast gives null both when no window is active and when another kind is, and either
        // is reported as a failure.
        auto* c = dynamic_cast<TfmVendasColecao*>(QApplication::activeModalWidget());
        if (!c) {
            ADD_FAILURE() << "no collection window";
            return;
        }
        fechado = !c->findChild<QPushButton*>("bbFechado")->isHidden();
        aberto = !c->findChild<QPushButton*>("bbAberto")->isHidden();
        produtos = c->quColecao.RecordCount();
        // Leaves by the window's own exit handler, which lets MostraColecao return.
        ui::Guard([&] { c->bbSairClick(); });
    });
    ui::Guard([&] { f.MostraColecao("123", "Verão"); });
    EXPECT_FALSE(fechado);
    EXPECT_FALSE(aberto);
    EXPECT_EQ(produtos, 1);
    // Still in edit: the item was neither posted nor cancelled. The next line drops the edit from
    // the shared module.
    EXPECT_EQ(v.quVendaItem.State(), db::DataSetState::dsEdit);
    v.quVendaItem.Cancel();
}

} // namespace

namespace {

// Under I_CR "S" the receivables question comes before anything is written; "Não" ends silently.
TEST_F(LigacoesOrcamento, EstoqueSemContasAReceberTerminaSemGravar)
{
    // COD_OP 10 is the operation the header stores as '00010'.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCREDITO) values (10, '2', 'VENDA A PRAZO', 'N')");
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES) values ('01', 'Trinta dias', 1)");
    Empresa("I_CR = 'S'");
    Revisao("00501", 1, "AUX2 = '0', OPERACAO = '00010', TABELA_VENCIMENTO = '01'");
    Item("00501", 1, 1, "P1", 1, 10);
    Abre({});
    tela->Clear();
    // With "Não" the update must give up before writing; the checks below look for a document and
    // for the mark on the quotation.
    tela->AnswerQuestion("Não", "Deseja emitir contas a receber do pedido de vendas?");
    bool feito = false;
    ui::Guard([&] { feito = orcamento::Estoque("00501", OpcoesEstoque{}); });
    EXPECT_FALSE(feito);
    EXPECT_EQ(tela->Pending(), 0);
    // The question itself is not counted among the messages, so this demands that nothing is shown
    // after the answer.
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEM1401"), 0);
    EXPECT_TRUE(Valor("select MEDOCUMENTOATUALIZADO from AVEC85OR where NUMERO_PEDIDO = '00501'").isNull());
}

} // namespace

namespace {

// The item grid's cell colours, rule by rule, as the grid asks them of the row drawn.
TEST_F(LigacoesOrcamento, CoresDasCelulasDosItens)
{
    // The minimum for the 'M' cases lies between the two markups seeded below: 1.5 reaches 1.4 and
    // turns green, 1.2 does not and turns grey.
    Executa("update AFVC0901 set OFMARKUPMINIMO = 1.4 where COD_OP = 1");
    Executa("update ACEC1101 set PRCOR = 'Laranja', MARGEM_LUCRO = 15 where CODIGO = 'P2'");
    Revisao("00601", 1);
    // This item meets two rules at once, and the red one must win; item 2 has only VEITCOLORIR and
    // keeps the green.
    Item("00601", 1, 1, "P1", 1, 10, "VEITCOLORIR = 'S', VEITENTREGA = 'C'");
    Item("00601", 1, 2, "P1", 1, 10, "VEITCOLORIR = 'S'");
    Item("00601", 1, 3, "P1", 2, 15, "VEITCMV = 10");       // markup 30 / 20 = 1.5
    Item("00601", 1, 4, "P1", 2, 15, "VEITCMV = 12.5");     // markup 1.2
    Item("00601", 1, 5, "P2", 1, 10, "DESCONTO = 5");
    struct Caso {
        const char* opcoes;
        int cod;
        const char* coluna;
        // An invalid colour stands for no answer from the grid, in which case the default look
        // applies.
        QColor fundo, fonte;   // invalid: the grid's own
    };
    // Rows with the same options but another column check that a rule stays within its column: the
    // markup and margin colours must not spread to CODIGO.
    const Caso casos[] = {
        {"PVLIBERATOTALITEM = 'C'", 1, "CODIGO", Qt::red, {}},                   // rule 6 over rule 1
        {"PVLIBERATOTALITEM = 'C'", 2, "CODIGO", QColor(0, 198, 99), {}},
        {"PVCOLORIRPROMOCAO = 'M', PVMOSTRACMV = 'S'", 3, "veitValorCMVMarkup", QColor(Qt::green), Qt::white},
        {"PVCOLORIRPROMOCAO = 'M', PVMOSTRACMV = 'S'", 4, "veitValorCMVMarkup", QColor(212, 208, 200), Qt::white},
        {"PVCOLORIRPROMOCAO = 'M', PVMOSTRACMV = 'S'", 3, "CODIGO", {}, {}},
        {"PVCOLORIRPROMOCAO = '', PVMOSTRACMV = 'S', PVMARKUPCOLORIR = 1.3", 3, "veitValorCMVMarkup", QColor(Qt::green), Qt::white},
        {"PVCOLORIRPROMOCAO = '', PVMOSTRACMV = 'S', PVMARKUPCOLORIR = 1.3", 4, "veitValorCMVMarkup", QColor(212, 208, 200), Qt::white},
        {"PVCOLORIRPROMOCAO = 'P'", 5, "CODIGO", QColor(0, 128, 128), Qt::black},      // "Laranja" is teal
        {"PVCOLORIRPROMOCAO = 'B', UGESPECIFICOEMPRESA = 20", 5, "TOTAL_UNIT", QColor(Qt::yellow), Qt::black},
        {"PVCOLORIRPROMOCAO = 'B', UGESPECIFICOEMPRESA = 20", 5, "CODIGO", {}, {}},
    };
    // Two margin steps with different colours; the 'B' case on item 5 must come out with the
    // yellow of the first and not the red of the second.
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (1, 20, 'clYellow')");
    Executa("insert into AUGC12ML (CODIGO, MARGEM, COR) values (2, 10, 'clRed')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.opcoes) + " / " + std::to_string(c.cod) + " / " + c.coluna);
        Empresa(c.opcoes);
        TfmOrcamento& f = Abre("00601");
        ui::DBGrid& g = f.Itens();
        // The markup column may be missing from the grid, so it is added where needed; the cases
        // that name it could not be checked otherwise.
        if (!g.FindColumn("veitValorCMVMarkup")) {
            g.AddColumn("veitValorCMVMarkup", "Markup");
            g.ApplyColumns();
        }
        // Finds the column by field name and accepts it only when visible; -1 remains if there is
        // none, and the ASSERT stops before a wrong cell is read.
        int coluna = -1;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (g.Columns(i).FieldName.compare(c.coluna, Qt::CaseInsensitive) == 0 && g.Columns(i).Visible)
                coluna = i;
        ASSERT_GE(coluna, 0);
        db::Query& it = O().quOrcamentoItem;
        // Counts the rows in the order of the dataset to find the item's line in the grid. The
        // walk leaves the dataset at its end, so the colours below come out right only if they are
        // worked out from the row drawn and not from the current record.
        int linha = -1;
        it.First();
        for (int r = 0; !it.Eof(); it.Next(), ++r)
            if (it.FieldByName("COD").AsInteger() == c.cod)
                linha = r;
        ASSERT_GE(linha, 0);
        const QModelIndex indice = g.model()->index(linha, coluna);
        const QVariant fundo = indice.data(Qt::BackgroundRole), fonte = indice.data(Qt::ForegroundRole);
        // A role without a value is turned into an invalid QColor, which equals the {} of the
        // table.
        EXPECT_EQ(fundo.isValid() ? fundo.value<QColor>() : QColor(), c.fundo);
        EXPECT_EQ(fonte.isValid() ? fonte.value<QColor>() : QColor(), c.fonte);
        C().Cancel();
        ui::Guard([&] { f.Close(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The layout saved by this window may contain the column added above, so it is removed
        // before the next window loads it.
        for (QDirIterator i(pasta.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
            if (const QString arquivo = i.next(); arquivo.contains("dbgdOrcamentoItens", Qt::CaseInsensitive))
                QFile::remove(arquivo);
        // All the options the cases may have set go back together, since a case writes just some
        // of them.
        Empresa("PVCOLORIRPROMOCAO = null, PVMOSTRACMV = null, PVLIBERATOTALITEM = null, PVMARKUPCOLORIR = null, "
                "UGESPECIFICOEMPRESA = 0");
    }
}

} // namespace

namespace {

// Leaving the code column: "col123" opens the collection 123 (view only); under REPOUSO "G" a generic product
// goes to its unit value, editable, any other to the quantity with the unit value read-only.
TEST_F(LigacoesOrcamento, SaidaDoCodigoColecaoEProdutoGenerico)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('C1', 'Camisa', 5, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('999', 'Genérico', 0)");
    Empresa("REPOUSO = 'G'");
    Revisao("00602", 1);
    // The code typed is "col" followed by the collection's number, not a product of the register.
    Item("00602", 1, 1, "col123", 1, 0);
    Item("00602", 1, 2, "999", 1, 0);
    Item("00602", 1, 3, "P1", 1, 10);
    TfmOrcamento& f = Abre("00602");
    db::Query& it = O().quOrcamentoItem;
    ASSERT_TRUE(it.Locate("COD", 1));
    QString visto;
    // Queued before the column is left; visto stays empty if the collection window does not show,
    // and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (auto* c = dynamic_cast<TfmVendasColecao*>(QApplication::activeModalWidget())) {
            // Joins the number of products and whether bbFechado is hidden: "1|1" means one
            // product and no button to choose, so the window is view only.
            visto = QString::number(c->quColecao.RecordCount()) + "|" +
                    QString::number(c->findChild<QPushButton*>("bbFechado")->isHidden());
            ui::Guard([&] { c->bbSairClick(); });
        }
    });
    ui::Guard([&] { f.dbgdOrcamentoItensColExit(); });
    EXPECT_EQ(visto, "1|1");

    ui::DBGrid& g = f.Itens();
    struct Caso { int cod; int coluna; bool valorSoLeitura; };
    // Item 2 is the generic product: the cursor goes to column 2, the unit value, which is
    // editable. Item 3 is a common one: it goes to column 3, the quantity, and column 2 turns
    // read-only. Both run on the same window, so the flag has to be set anew on leaving the code.
    for (const Caso& c : {Caso{2, 2, false}, Caso{3, 3, true}}) {
        SCOPED_TRACE(c.cod);
        ASSERT_TRUE(it.Locate("COD", c.cod));
        ui::Guard([&] { f.dbgdOrcamentoItensColExit(); });
        EXPECT_EQ(g.currentIndex().column(), c.coluna);
        EXPECT_EQ(g.Columns(2).ReadOnly, c.valorSoLeitura);
    }
}

} // namespace

#include <QAction>
#include <QMenu>

namespace {

// The customer's menu, item by item through its actions: the register (its own path even under CLDEFAULT "F"),
// the address windows, the purchases of the customers' package and the quick customer.
TEST_F(LigacoesOrcamento, MenuDoCliente)
{
    // Under this option the label laCliente asks for the kind of customer first; the menu's action
    // must not.
    Empresa("CLDEFAULT = 'F'");
    Revisao("00001", 1);
    GravaMenu({"miPrincClienteCadPFisica", "miPrincClienteCadJuridica"});
    TfmOrcamento& f = Abre("00001");
    auto* menu = f.findChild<QMenu*>("puCliente");
    ASSERT_NE(menu, nullptr);
    QStringList textos;
    QList<QAction*> acoes;
    // Separators are left out so that the positions in acoes match the list of texts and the
    // indexes used below.
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) {
            textos << a->text();
            acoes << a;
        }
    EXPECT_EQ(textos, (QStringList{"&Abrir Cliente no Cadastro", QString::fromUtf8("Endereço de &Entrega"),
                                   QString::fromUtf8("Endereço de &Cobrança"), "&Visualizar Compras",
                                   QString::fromUtf8("Cadastro para Orçamento"), "Texto Livre",
                                   QString::fromUtf8("Outras Informações")}));
    // Guards the indexing that follows; with fewer actions the test stops here.
    ASSERT_EQ(acoes.size(), 7);

    ui::Guard([&] { acoes[0]->trigger(); });
    EXPECT_EQ(executados, QStringList{"miPrincClienteCadJuridica"});
    EXPECT_TRUE(tela->History().isEmpty());

    // Items 1 and 2 are the delivery and the billing address; both open the same window on the
    // quotation's customer.
    for (int i : {1, 2}) {
        QString janela, cliente;
        QTimer::singleShot(0, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                janela = m->objectName();
                // Taken before the window closes, while the customer query is on the record being
                // shown.
                cliente = dmParceiros->quCliente.FieldByName("CODIGO_CLIENTE").AsString();
                m->close();
            }
        });
        ui::Guard([&] { acoes[i]->trigger(); });
        EXPECT_EQ(janela, "fmClienteEndereco") << i;
        EXPECT_EQ(cliente, "00001") << i;
        EXPECT_TRUE(dmParceiros->quClienteConsulta.Active()) << i;   // the list reopened
    }

    // From here on calls to the sibling packages are recorded, so the purchases action is judged
    // by its call and arguments.
    siblings::Recorder gravador;
    ui::Guard([&] { acoes[3]->trigger(); });
    // The size is asserted before element 0 is read, and it also rules out a double call.
    ASSERT_EQ(gravador.CallsOf("Mor3Cli70", "AbrirClienteComprasCodigo").size(), 1);
    EXPECT_EQ(gravador.CallsOf("Mor3Cli70", "AbrirClienteComprasCodigo")[0].args.value(0).toString(), "00001");
    EXPECT_EQ(gravador.CallsOf("Mor3Cli70", "AbrirClienteComprasCodigo")[0].args.value(1).toString(), "Cliente Um");

    tela->Clear();
    tela->CancelUnscripted = true;
    tela->AnswerText("Maria Rapida");
    ui::Guard([&] { acoes[4]->trigger(); });
    EXPECT_EQ(tela->History().value(0).title, QString::fromUtf8("Cliente para Orçamento"));
    // Compared in capitals, so the test does not depend on how the typed name is cased when
    // stored.
    const QString novo = Valor("select CODIGO_CLIENTE from AUGC0301 where upper(NOME) = 'MARIA RAPIDA'").toString();
    EXPECT_FALSE(novo.isEmpty());
    // The quick customer also becomes the quotation's, without the user picking it.
    EXPECT_EQ(C().FieldByName("CODIGO_CLIENTE").AsString(), novo);
    EXPECT_EQ(C().FieldByName("CODIGO_CLIENTE").Tag, 0);
    C().Cancel();
}

} // namespace

namespace {

// More hot keys through real key events: each shows its message or prompt, or calls its sibling entry.
TEST_F(LigacoesOrcamento, TeclasDasMensagensEDosPacotesIrmaos)
{
    // The customer's own code for product P1, which Ctrl+3 must show; it is tied to customer 00001
    // and to the product of the only item.
    Executa("insert into ACEC11DA (DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, PRCODIGO, DACODIGOALTERNATIVO) "
            "values (1, 'C', '00001', 'P1', 'CLI-77')");
    Revisao("00001", 1);
    // LECODIGO '01' is what the summary asked for by Ctrl+L has in its title.
    Item("00001", 1, 1, "P1", 1, 10, "LECODIGO = '01'");
    TfmOrcamento& f = Abre("00001");
    QWidget* obs = f.findChild<QWidget*>("dbedEntregues");
    siblings::Recorder gravador;
    // A key with its modifiers and the one result expected: either a prompt (tipo and texto) or a
    // call to a sibling (pacote and entrada). When pacote is filled, tipo is not looked at.
    struct Tecla {
        int tecla;
        Qt::KeyboardModifiers mods;
        ui::PromptKind tipo;       // of what shows (a message, a question or a number prompt, cancelled)
        const char* texto;         // its text or title, from the start
        const char* pacote;        // or the sibling entry called
        const char* entrada;
    };
    const Tecla teclas[] = {
        {Qt::Key_3, Qt::ControlModifier, ui::PromptKind::Message, "Código do Produto no Cliente:\nCLI-77", "", ""},
        {Qt::Key_8, Qt::ControlModifier, ui::PromptKind::Number, "Aplicar Desconto Percentual Acumulativo", "", ""},
        {Qt::Key_D, Qt::ControlModifier, ui::PromptKind::Number, "Dias", "", ""},
        {Qt::Key_NumberSign, Qt::ShiftModifier | Qt::ControlModifier, ui::PromptKind::Number,
         "Valor Por Volume (Quantidade)", "", ""},
        {Qt::Key_L, Qt::ControlModifier, ui::PromptKind::Message, "Resumo do Local 01\r", "", ""},
        {Qt::Key_U, Qt::ControlModifier, ui::PromptKind::Question, "Tem certeza de que deseja unir itens repetidos", "", ""},
        {Qt::Key_D, Qt::ShiftModifier | Qt::ControlModifier, ui::PromptKind::Question,
         "Tem certeza de que deseja duplicar item corrente?", "", ""},
        {Qt::Key_P, Qt::ShiftModifier | Qt::ControlModifier, ui::PromptKind::Message,
         "Opção não disponível para essa operação.", "", ""},
        {Qt::Key_I, Qt::ControlModifier, ui::PromptKind::Message, "", "Mor3Out70", "ShowCloseJanelaOut"},
        {Qt::Key_F12, Qt::NoModifier, ui::PromptKind::Message, "", "Mor3Pro70", "AbrirComposicao"},
    };
    tela->CancelUnscripted = true;
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(std::to_string(t.tecla) + " " + t.texto + t.entrada);
        // Each key is judged from a clean history; the cancelling of prompts is switched on again
        // after Clear.
        tela->Clear();
        tela->CancelUnscripted = true;
        gravador.Clear();
        ui::SendKey(obs, t.tecla, t.mods);
        // For the sibling keys one recorded call is enough, and the prompt checks below are
        // skipped.
        if (*t.pacote) {
            ASSERT_EQ(gravador.CallsOf(t.pacote, t.entrada).size(), 1);
            continue;
        }
        // Asserted because the first entry is read next.
        ASSERT_FALSE(tela->History().isEmpty());
        const ui::Shown& s = tela->History().first();
        EXPECT_EQ(s.kind, t.tipo);
        // A number prompt is recognised by its title, messages and questions by their text.
        const QString visto = s.kind == ui::PromptKind::Number ? s.title : s.text;
        EXPECT_TRUE(visto.startsWith(QString::fromUtf8(t.texto))) << visto.toStdString();
    }
    // The loop only counted the sibling calls; these two keys are sent again to check what is
    // passed along.
    gravador.Clear();
    ui::SendKey(obs, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(gravador.CallsOf("Mor3Out70", "ShowCloseJanelaOut").value(0).args, QVariantList{"fmOrcamentoImagem"});
    gravador.Clear();
    ui::SendKey(obs, Qt::Key_F12);
    // The first argument is the product of the current item.
    EXPECT_EQ(gravador.CallsOf("Mor3Pro70", "AbrirComposicao").value(0).args, (QVariantList{"P1", QString(), true}));
    // Keys sent above may have left the header in edit, so it is cancelled before the teardown.
    C().Cancel();
}

} // namespace
