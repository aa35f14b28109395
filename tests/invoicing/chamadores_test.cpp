// The pickers as their callers reach them: the main window's slots, the sales order's service members, the
// online window that drives the fiscal data module, and the entries the sibling packages resolve by name.
#include "BancoDocumentos.h"
#include "core/uJanelasModulo.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uVendasSaldo.h"
#include "sales/uServicosVendas.h"
#include "search/uServicosPesquisa.h"
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>
#include <cstring>
#include <dlfcn.h>

namespace {

using documentos::F;

class Chamadores : public BancoDocumentos {
public:
    void TearDown() override
    {
        // Both windows are globals that a case may have created. Deleting a null pointer does
        // nothing, so cases that opened neither need no check. They go before the base takes the
        // data module away.
        delete fmVendasSaldo;
        delete fmPesquisaDocumentosSaida;
        BancoDocumentos::TearDown();
    }
};

// Types "Igual" and the number in the active search window and presses F3.
void EscolheNumero(const QString& numero)
{
    // The picker is modal and blocks its caller, so the typing is queued first and runs once the
    // window's own event loop turns. Each call serves one window, and it must come before the code
    // that opens it.
    QTimer::singleShot(0, [numero] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        // A wide period, so the headers dated this month are not filtered out and the number alone
        // decides.
        F(*w, "edDataInicial")->setText("01/01/20");
        F(*w, "edDataFinal")->setText("31/12/40");
        // The same choice has a different button name in each window: rgOnde4 in the exit search,
        // rgOnde1 in the entry one.
        w->findChild<QRadioButton*>(w->objectName() == "fmPesquisaDocumentosSaida" ? "rgOnde4" : "rgOnde1")->setChecked(true);
        F(*w, "edDocumento")->setText(numero);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent delivers the key at once, while f3 is still alive on the stack.
        QApplication::sendEvent(F(*w, "edDocumento"), &f3);
    });
}

// The fiscal rules' exit search through the table, the main window's entry search called directly: the document
// picked loads into quMov.
TEST_F(Chamadores, JanelaPrincipalCarregaODocumentoEscolhido)
{
    const TServicosPrincipal& p = ServicosPrincipal();
    ASSERT_TRUE(p.SelecionaDocumentoSaida);
    struct Caso { bool saida; const char* numero; int esperado; };
    // One exit and one entry. The entry is searched as the text "000120" but loads as the integer
    // 120.
    for (const Caso c : {Caso{true, "120001", 120001}, Caso{false, "000120", 120}}) {
        EscolheNumero(c.numero);
        DocumentoEscolhido d;
        if (c.saida) {
            ASSERT_TRUE(p.SelecionaDocumentoSaida(d)) << c.numero;
            // The exit search hands date and total over as formatted text, while the entry search
            // below fills a QDateTime and a double.
            EXPECT_EQ(d.data, QDate::currentDate().toString("dd/MM/yyyy"));
            EXPECT_EQ(d.valor, "0.00");
        } else {
            QString situacao;
            // Starts at a value the search would not give, so the 0 checked below shows that it
            // was written.
            double total = -1;
            QDateTime data;
            ASSERT_TRUE(SelecionaDocumentoEntrada(d.documento, d.serie, d.operacao, d.parceiro, d.filial, situacao, total,
                                                  data))
                << c.numero;
            EXPECT_EQ(data.date(), QDate::currentDate());
            EXPECT_EQ(total, 0);
        }
        // The order here is document, partner, series, operation, branch, unlike the entry
        // search's series, operation, partner, branch. Most of these are text, so the compiler
        // would not notice a swap.
        dmFiscal()->CarregarDocumento(d.documento, d.parceiro, d.serie, d.operacao, d.filial);
        EXPECT_EQ(dmFiscal()->quMov.FieldByName("DOCUMENTO").AsInteger(), c.esperado);
    }
}

TEST_F(Chamadores, PedidoDeVendaRecebeAsChavesEAbreOSaldoUmaVez)
{
    TServicosVendas& v = ServicosVendas();
    // These members are filled in at run time by other modules; an empty one stops the case here
    // instead of failing in the call.
    ASSERT_TRUE(v.SelecionaDocumentoSaida && v.TfmVendasSaldo && v.SelecionaDocumentoEntradaMultiplaItem);
    EscolheNumero("120001");
    DocumentoSelecionado d;
    ASSERT_TRUE(v.SelecionaDocumentoSaida(d));
    // Joined into one text so that a key landing in the wrong field shows up: number, series,
    // operation, customer, branch.
    EXPECT_EQ(d.numero + "/" + d.serie + "/" + d.operacao + "/" + d.parceiro + "/" + d.filial, "120001/01/1/00001/01");
    v.TfmVendasSaldo();
    TfmVendasSaldo* primeira = fmVendasSaldo;
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(primeira->windowTitle(), "Carregar Saldo de Consignação");
    v.TfmVendasSaldo();
    // The second call must reuse the open window, not replace it, so the pointer stays the same.
    EXPECT_EQ(fmVendasSaldo, primeira);
}

// "Pesquisa Saídas" of the invoice list reloads it on the chosen document's whole key (branch, operation and
// customer each in its place).
TEST_F(Chamadores, PesquisaSaidasDaNotaCarregaODocumentoEscolhido)
{
    TRegrasNotaFiscal regras;
    // Queued first, because the click does not return until the picker has closed.
    EscolheNumero("120001");
    regras.miPesquisarSaidaClick();
    ASSERT_TRUE(regras.qnota.Active());
    ASSERT_EQ(regras.qnota.RecordCount(), 1);
    EXPECT_EQ(regras.qnota.FieldByName("DOCUMENTO").AsString() + "/" + regras.qnota.FieldByName("LOCAL_DOC").AsString() +
                  "/" + regras.qnota.FieldByName("OPERACAO_DOC").AsString() + "/" +
                  regras.qnota.FieldByName("COD_CLI").AsString(),
              "120001/01/1/00001");
}

TEST_F(Chamadores, PesquisaOnLineLevaODocumentoAoModuloFiscal)
{
    SelecionaSaidaOnLine();
    TfmPesquisaDocumentosSaida* j = fmPesquisaDocumentosSaida;
    ASSERT_NE(j, nullptr);
    // This window is not modal: SelecionaSaidaOnLine returns with it open, so the case fills it in
    // directly instead of using EscolheNumero.
    F(*j, "edDataInicial")->setText("01/01/20");
    F(*j, "edDataFinal")->setText("31/12/40");
    j->bbOkClick();
    for (int numero : {120001, 120002}) {
        // Moving the result list to another row is enough to load that document into quMov; no
        // explicit load is called, and two numbers in turn show that it follows each move.
        ASSERT_TRUE(j->quConsulta.Locate("DOCUMENTO", numero));
        EXPECT_EQ(dmFiscal()->quMov.FieldByName("DOCUMENTO").AsInteger(), numero);
    }
    SelecionaSaidaOnLine();
    EXPECT_EQ(fmPesquisaDocumentosSaida, j);
}

TEST_F(Chamadores, EntradasExportadasPeloNome)
{
    // dlsym looks names up as plain text, so these entries need C linkage and must stay visible in
    // the running program. Renaming one still compiles and fails only when a sibling asks for it.
    for (const char* nome : {"SelecionaSaidaOnLine", "SelecionaEntradaOnLine", "SaidaImportarItemCodigo",
                             "SelecionaDocumentoSaidaMultiplaPV", "SelecionaDocumentoSaidaMultiplaOS",
                             "SelecionaInseriItemDocumentoSaida", "EntradaImportarItemCodigo",
                             "SelecionaDocumentoEntradaDevolucaoItem", "SelecionaDocumentoEntradaOC"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, nome), nullptr) << nome;
    using Pv = bool (*)(char*, int, char*, int, char*, int, char*, int, char*, int);
    // Nothing checks this cast: the five pairs of buffer and size must match the exported function
    // by hand.
    auto pv = reinterpret_cast<Pv>(dlsym(RTLD_DEFAULT, "SelecionaDocumentoSaidaMultiplaPV"));
    ASSERT_NE(pv, nullptr);
    EscolheNumero("120001");
    // Each buffer holds one character and its terminator, so the chosen "120001" cannot fit. The
    // entry must then return false and leave all five as they were, with no partly written key.
    char d[2] = "a", s[2] = "b", o[2] = "c", c[2] = "d", f[2] = "e";
    EXPECT_FALSE(pv(d, 2, s, 2, o, 2, c, 2, f, 2));
    EXPECT_EQ(std::string(d) + s + o + c + f, "abcde");
}

} // namespace

#include "invoicing/uPesqDocEnt.h"
#include <QPixmap>

namespace {

// A picture of each window after a search, for a person to look at.
TEST_F(Chamadores, FotografiaDasJanelas)
{
    // Without the variable the pictures go to the test's temporary folder and vanish with it. The
    // this-> is needed because the local pasta already hides the member inside its own
    // initializer.
    const QString pasta = qEnvironmentVariable("MOR3_BUILD_DIR", this->pasta.path());
    TfmPesquisaDocumentosSaida saida;
    TfmPesquisaDocumentosEntrada entrada;
    for (QWidget* w : std::initializer_list<QWidget*>{&saida, &entrada}) {
        w->show();
        F(*w, "edDataInicial")->setText("01/01/20");
        F(*w, "edDataFinal")->setText("31/12/40");
    }
    saida.bbOkClick();
    entrada.bbOkClick();
    TfmVendasSaldo saldo;
    saldo.show();
    saldo.SaldoInserirSaida(false, "120001", "01", "00001", "1", "01");
    // Lets pending layout and paint events run before the windows are grabbed.
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{&saida, &entrada, &saldo})
        EXPECT_TRUE(w->grab().save(pasta + "/" + w->objectName() + ".png")) << w->objectName().toStdString();
}

} // namespace

#include <QAction>

namespace {

TEST_F(Chamadores, ItensDoPedidoAbremAPesquisaDeEntradaComAImportacao)
{
    bool visivel = false;
    // Capturing visivel by reference works because the call below blocks until this lambda has
    // closed the window.
    QTimer::singleShot(0, [&visivel] {
        // The cast also proves which window was opened: another modal gives null and stops the
        // lambda.
        auto* w = dynamic_cast<TfmPesquisaDocumentosEntrada*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        visivel = w->findChild<QAction*>("miImportarPedidoVenda")->isVisible();
        // The cancel is what makes the service return false below.
        w->SetModalResult(ui::mrCancel);
    });
    EXPECT_FALSE(ServicosVendas().SelecionaDocumentoEntradaMultiplaItem("00050"));
    EXPECT_TRUE(visivel);
}

} // namespace

#include "core/uJanelasModulo.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Guard.h"
#include "principal/uPrincipal.h"

namespace {

TEST_F(Chamadores, BotoesDaBarraCarregamODocumentoNaJanelaDeSaida)
{
    siblings::Recorder gravador;
    // The recorder answers for the sibling's window, so the menu rows can run without that
    // package.
    gravador.AnswerWith("Mor3Fat70", "ShowJanelaFat", true);
    TfmPrincipal* principal = CriarFmPrincipal();
    principal->show();
    struct Caso { const char* botao; const char* numero; int esperado; };
    for (const Caso c : {Caso{"ttPesquisaSaida", "120001", 120001}, Caso{"ttPesquisaEntrada", "000120", 120}}) {
        EscolheNumero(c.numero);
        // Starts false, so a button that is not found or stops on the way is reported by name.
        bool rodou = false;
        ui::Guard([&] { rodou = principal->Menu.ExecutarBotao(c.botao); });
        EXPECT_TRUE(rodou) << c.botao;
        EXPECT_EQ(dmFiscal()->quMov.FieldByName("DOCUMENTO").AsInteger(), c.esperado) << c.botao;
    }
    // the exit and entry windows' menu rows ran (the sibling's windows until the module has its own)
    EXPECT_GE(gravador.CallsOf("Mor3Fat70", "ShowJanelaFat").size(), 2);
    // Two more globals that this case leaves behind and the fixture's TearDown does not delete.
    delete fmPrincipal;
    delete fmJanelaIndisponivel;
}

} // namespace
