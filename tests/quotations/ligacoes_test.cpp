// The quotation window's label links and header pickers, clicked as a user clicks them: each label opens what
// its row says (a main-menu register, the message search, an address window, a routine), with the quotation's
// value; the main menu's items are replaced by recorders while the test runs.
#include "BancoOrcamento.h"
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

class LigacoesOrcamento : public BancoOrcamento {
public:
    void TearDown() override
    {
        for (auto& [item, acao] : originais)
            if (TMenuModelo::Item* i = fmPrincipal ? fmPrincipal->Menu.Encontrar(item) : nullptr)
                i->OnClick = acao;
        delete fmOrcamento;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoOrcamento::TearDown();
    }
    TfmOrcamento& Abre(const QString& numero)
    {
        pacotes::ShowJanela("Out", "fmOrcamento");
        EXPECT_NE(fmOrcamento, nullptr);
        if (!numero.isEmpty()) {
            O().quOrcamento.Cancel();
            O().CarregaOrcamento(numero);
        }
        return *fmOrcamento;
    }
    // The main menu's items answer by writing their names down.
    void GravaMenu(const QStringList& itens)
    {
        CriarJanelaPrincipal();
        ASSERT_NE(fmPrincipal, nullptr);
        for (const QString& item : itens) {
            TMenuModelo::Item* i = fmPrincipal->Menu.Encontrar(item);
            ASSERT_NE(i, nullptr) << item.toStdString();
            originais.emplace(item, i->OnClick);
            i->OnClick = [this, item] { executados << item; };
        }
    }
    // A user's click on the control.
    static void Clica(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        ui::Guard([&] { QApplication::sendEvent(w, &solta); });
    }
    db::Query& C() { return O().quOrcamento; }

    std::map<QString, std::function<void()>> originais;
    QStringList executados;
};

// Every message label writes the chosen message into the observations; the registers are the menu's.
TEST_F(LigacoesOrcamento, CadaLegendaAbreOQueSuaLinhaDiz)
{
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO, MENSAGEM_1) values ('015', 'Entregar ', 'pela manhã')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'Transportes Nove', 'T')");
    Executa("update AUGC0301 set PESSOA_FISICAOUJURIDICA = 'F' where CODIGO_CLIENTE = '00001'");
    Revisao("00001", 1, "FOCODIGOREDESPACHO = '00009', VECIDADEPRESTSERV = '0001'");
    Empresa("PVCOMPLETO = 'A'");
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
    ASSERT_EQ(std::size(mensagens), 25u);
    for (const char* rotulo : mensagens) {
        if (C().State() == db::DataSetState::dsBrowse)
            C().Edit();
        C().FieldByName("ENTREGUE").SetAsString("");
        EscolhaNaPesquisa escolha("CODIGO", "015");
        Clica(f.findChild<QLabel*>(rotulo));
        EXPECT_TRUE(escolha.Escolhido()) << rotulo;
        EXPECT_EQ(C().FieldByName("ENTREGUE").AsString(), QString::fromUtf8("Entregar pela manhã")) << rotulo;
    }
    EXPECT_TRUE(executados.isEmpty());
    C().Cancel();

    // the labels of a register: the item the menu runs
    struct Registro {
        const char* rotulo;
        const char* item;
    };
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
        executados.clear();
        Clica(f.findChild<QWidget*>(r.rotulo));
        EXPECT_EQ(executados, QStringList{r.item}) << r.rotulo;
    }
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "00001");   // loaded for the register
    EXPECT_TRUE(tela->History().isEmpty());

    // the payment-term register through the link's question
    executados.clear();
    tela->AnswerQuestion("Cadastro", "Deseja abrir cadastro de tabelas de vencimento");
    Clica(f.findChild<QLabel*>("laTabVenc"));
    EXPECT_EQ(executados, QStringList{"miPrincFaturamentoCadTabVenc"});

    // the redispatch carrier's address window, on the carrier
    for (const char* rotulo : {"laRedespacho", "laFilial", "laContatoEntrega"}) {
        QString janela, fornecedor;
        QTimer::singleShot(0, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            janela = m->objectName();
            fornecedor = dmParceiros->quPrestador.FieldByName("FCOD").AsString();
            m->close();
        });
        Clica(f.findChild<QLabel*>(rotulo));
        EXPECT_EQ(janela, "fmClienteEndereco") << rotulo;
        EXPECT_EQ(fornecedor, "00009") << rotulo;
    }

    // the delivery date: the forecast in days
    tela->AnswerNumber(10);
    Clica(f.findChild<QLabel*>("laEntrega"));
    EXPECT_EQ(tela->History().last().title, "Dias");
    EXPECT_EQ(C().FieldByName("DATA_ENTREGA").AsDateTime().date(), QDate::currentDate().addDays(10));
    EXPECT_EQ(Valor("select DATA_ENTREGA from AVEC85OR where NUMERO_PEDIDO = '00001'").toDate(),
              QDate::currentDate().addDays(10));
}

// CLDEFAULT "F": the register opens empty, ready for a final consumer, and its customer comes back as the
// quotation's, typed (so the customer check runs: this one was never saved in the register).
TEST_F(LigacoesOrcamento, ClienteComCLDEFAULTFTrazOClienteDoCadastro)
{
    Empresa("CLDEFAULT = 'F'");
    GravaMenu({"miPrincClienteCadPFisica", "miPrincClienteCadJuridica"});
    TfmOrcamento& f = Abre({});
    tela->AnswerQuestion("Consumidor", "Selecione o tipo de cliente");
    Clica(f.findChild<QLabel*>("laCliente"));
    EXPECT_EQ(executados, QStringList{"miPrincClienteCadJuridica"});
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("CODIGO_CLIENTE").AsString(), "-0001");
    EXPECT_EQ(dmParceiros->quCliente.FieldByName("TIPO_CLIENTE").AsString(), "5");
    EXPECT_EQ(tela->LastMessage().trimmed(), QString::fromUtf8("Cliente não encontrado!"));
    dmParceiros->quCliente.Cancel();
    C().Cancel();
}

TEST_F(LigacoesOrcamento, AmbientesPedeUmNumeroEPerguntaOQueAbrir)
{
    Empresa("UGESPECIFICOEMPRESA = 17");
    TfmOrcamento& f = Abre({});
    Clica(f.findChild<QLabel*>("laAmbientes"));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Para usar esta opção você deve abrir um pedido."));
    C().Cancel();
    Revisao("00003", 1);
    O().CarregaOrcamento("00003");
    tela->Clear();
    tela->AnswerQuestion("Cancelar", "Você deseja abrir o Cadastro de ambientes");
    Clica(f.findChild<QLabel*>("laAmbientes"));
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_TRUE(tela->Messages().isEmpty());
}

TEST_F(LigacoesOrcamento, AbrirComposicaoSalvaOOrcamentoDepois)
{
    Empresa("GPITEMGENERICO = 'P'");
    Revisao("00004", 1);
    Item("00004", 1, 1, "P1", 1, 10);
    TfmOrcamento& f = Abre("00004");
    siblings::Recorder gravador;
    C().Edit();
    C().FieldByName("ENTREGUE").SetAsString("depois da composição");
    Clica(f.findChild<QLabel*>("laAbrirComposicao"));
    EXPECT_EQ(Valor("select ENTREGUE from AVEC85OR where NUMERO_PEDIDO = '00004'").toString(),
              QString::fromUtf8("depois da composição"));
}

} // namespace
