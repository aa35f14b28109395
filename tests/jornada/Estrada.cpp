// The road's steps: each opens its window from the main menu, types as the clerk does and closes it again.
#include "Jornada.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uProdutoContagem.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "catalogue/uProdutoInterno.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uDevolucao.h"
#include "invoicing/uNotaFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uClienteCadastro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "principal/uEmpresa.h"
#include "printing/uNotaFiscalParam.h"
#include "products/dmProdutos.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "treasury/uReceber.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// Finds a child at any depth by name and type together, so a widget of another class under the
// same name counts as missing. A miss fails the test but does not stop it: the caller receives
// null.
template <class W = QAbstractButton> W* Filho(QWidget& janela, const QString& nome)
{
    W* w = janela.findChild<W*>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return w;
}

// The click runs under the guard, so an exception in the button's handler is shown as a message,
// as it would be to the clerk, instead of ending the step. Qt ignores a click on a disabled
// button, so a step that depends on the effect has to look at the state afterwards.
void Clica(QWidget& janela, const QString& botao)
{
    if (auto* b = Filho(janela, botao))
        ui::Guard([&] { b->click(); });
}

void Tecla(QWidget* alvo, int tecla)
{
    // Sent straight to the widget and handled before the call returns, so neither keyboard focus
    // nor an active window is needed. The event can therefore live on the stack.
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(alvo, &e);
}

// An edit typed into and left, as the clerk tabs out of it.
void Digita(QLineEdit* edit, const QString& texto)
{
    // The focus events are made by hand because a test window may never be active, and the edit's
    // handling on entry and exit would then not run. The selection makes the typed text replace
    // the old one; an empty texto types nothing and leaves the old content in place.
    ASSERT_NE(edit, nullptr);
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &entra);
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &sai);
}

// A list's item chosen as a click on it does.
void Escolhe(QComboBox* lista, const QString& texto)
{
    ASSERT_NE(lista, nullptr);
    // The whole text must match, capitals and accents included; an unknown item stops here, before
    // the list is touched.
    const int i = lista->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    lista->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand for the handlers that wait for it.
    emit lista->activated(i);
}

} // namespace

// Reads the company's identity and sets the given options in one visit to the window. The first
// lambda works inside the modal window that the second one opens, and the text leaves it through
// the captured identidade. An ASSERT inside the lambda returns from the lambda alone, not from
// this method.
QString Jornada::DadosDaEmpresa(const std::vector<std::pair<QString, QString>>& opcoes)
{
    QString identidade;
    NaJanelaModal(
        [&](QWidget& w) {
            auto* e = dynamic_cast<TfmEmpresa*>(&w);
            ASSERT_NE(e, nullptr);
            QStringList vistos;
            // Each field may be an edit or a list. A name found as neither is left out, so the
            // joined text can have fewer than five parts.
            for (const char* c : {"dbedNome", "dbedCNPJ", "dbedINSC_EST", "dbedCIDADE", "dbedUF"})
                if (auto* edit = e->findChild<QLineEdit*>(c))
                    vistos << edit->text();
                else if (auto* lista = e->findChild<QComboBox*>(c))
                    vistos << lista->currentText();
            identidade = vistos.join(" | ");
            Tela("01-dados-da-empresa", e);
            for (const auto& [coluna, valor] : opcoes) {
                QWidget* controle = nullptr;
                // The option's column names its control: "dbcb" plus the column for a list,
                // otherwise "dbed" plus the column. The search spans the whole window each time,
                // so moving on to another page matters only for controls that come into being when
                // their page is shown.
                for (int i = 0; i < e->Abas()->count() && !controle; ++i) {
                    e->Abas()->setCurrentIndex(i);
                    controle = e->findChild<QWidget*>("dbcb" + coluna);
                    if (!controle)
                        controle = e->findChild<QWidget*>("dbed" + coluna);
                }
                ASSERT_NE(controle, nullptr) << coluna.toStdString();
                // Queued before the value is changed, because a question raised by the change has
                // to find its answer waiting. Each option queues its own.
                tela->AnswerText(QString::fromUtf8("Configuração da loja"));
                // Whatever is not a list is taken to be a line edit without a check, so an
                // option's control must be one of the two.
                if (auto* lista = dynamic_cast<QComboBox*>(controle))
                    Escolhe(lista, valor);
                else
                    Digita(static_cast<QLineEdit*>(controle), valor);
                Tela("01-opcao-" + coluna, e);
            }
            // Closing the window ends its modal loop; only then does the menu call below return.
            e->Close();
        },
        [&] { Menu("miPrincOutroDados"); });
    return identidade;
}

QString Jornada::Cliente()
{
    EXPECT_TRUE(Menu("miPrincClienteCadJuridica"));
    // ASSERT cannot be used in a function that returns a value, so the steps that return one
    // record the failure with EXPECT and leave with an empty result.
    if (!fmClienteJuridica)
        return {};
    TfmClienteJuridica& f = *fmClienteJuridica;
    db::Query& cli = dmParceiros->quCliente;
    Clica(f, "bbnovo");
    // The code is already there once the new record is opened, and is read before saving.
    const QString codigo = cli.FieldByName("CODIGO_CLIENTE").AsString();
    // The values go in through the dataset's fields rather than the edits. The name must be
    // clienteNome, because the receivables search and the partner list later find this customer by
    // it.
    for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, QString>>{
             {"NOME", clienteNome}, {"CGC_CNPJ", "11.444.777/0001-61"}, {"CLIE", "224/3658792"},
             {"ENDERECO", "AVENIDA IPIRANGA, 6681"}, {"BAIRRO", "PARTENON"}, {"CIDADE", "PORTO ALEGRE"},
             {"ESTADO", "RS"}, {"CEP", "90619-900"}})
        cli.FieldByName(campo).SetText(valor);
    Tela("02-cliente", &f);
    Clica(f, "bbSalvar");
    f.Close();
    // A window that deletes itself on closing goes only when its deferred delete is delivered.
    // Delivering it here keeps the next step from meeting the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return codigo;
}

// Registers one item and returns its code, or an empty string if the window did not open or the
// record was not saved. The item's texts are UTF-8; operacao may be empty, which leaves the
// product without an exit operation, but it must not be null because its first character is read.
QString Jornada::Produto(const ItemEstrada& item)
{
    EXPECT_TRUE(Menu("miPrincProdutosCadProduto"));
    if (!fmProduto)
        return {};
    TfmProduto& f = *fmProduto;
    db::Query& pr = dmProdutos()->quProdutos;
    Clica(f, "bbNovo");
    pr.FieldByName("DESCRICAO").SetText(QString::fromUtf8(item.descricao));
    pr.FieldByName("UNIDADE_MEDIDA").SetText(QString::fromUtf8(item.unidade));
    pr.FieldByName("PCO_VENDA").SetText(QString::fromUtf8(item.preco));
    // Goods keep the origin that a new record starts with; only a service has it changed.
    if (item.servico)
        Escolhe(f.findChild<QComboBox*>("dbcbOrigem"), QString::fromUtf8("7 - SERVIÇO"));
    // the product's exit operation, as its picker on the taxes tab writes it
    if (*item.operacao)
        pr.FieldByName("OFCODIGO").SetText(QString::fromUtf8(item.operacao));
    Clica(f, "sbProxReg");
    Tela("03-produto", &f);
    Clica(f, "bbSalvar");
    // Back in browse state means the post went through. A refused save leaves the record in edit
    // or insert, and the caller gets an empty code.
    const QString codigo = pr.State() == db::DataSetState::dsBrowse ? pr.FieldByName("CODIGO").AsString() : QString();
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return codigo;
}

// Gives each product the same opening stock through a count: the count is saved, then calculated,
// and the balance window that the calculation opens writes the result.
void Jornada::EstoqueInicial(const QStringList& produtos, const QString& quantidade)
{
    ASSERT_TRUE(Menu("miPrincProdutosCadContagemEst"));
    ASSERT_NE(fmProdutoContagem, nullptr);
    TfmProdutoContagem& f = *fmProdutoContagem;
    f.bbNovoClick();
    db::Query& it = dmOut->quContIt;
    for (const QString& p : produtos) {
        it.Append();
        it.FieldByName("PRCODIGO").SetText(p);
        it.FieldByName("CGQUANTIDADEC1").SetText(quantidade);
        it.Post();
    }
    f.bbSalvarClick();
    Tela("04-contagem", &f);
    ui::Guard([&] { f.bbCalcularClick(); });
    ASSERT_NE(fmProdutoContagemBalanco, nullptr);
    // The question comes up inside the OK click, so its answer must be waiting beforehand. The
    // click is wrapped to collect the previews it opens, of which there must be exactly one.
    tela->AnswerQuestion("Sim", "Inserir Balanço");
    const QStringList sincronia = Visualizados("04-balanco", [] { Clica(*fmProdutoContagemBalanco, "btOK"); });
    EXPECT_EQ(sincronia.size(), 1);
    ui::Guard([&] { f.Close(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each pair joins the product code returned by Produto to the item's data. The sales window stays
// open at the end, and PedidoEFila carries on in it. The result is empty when the save did not
// bring the dataset back to browse.
QString Jornada::Orcamento(const QString& cliente, const QString& tabela, const QString& serie,
                           const std::vector<std::pair<QString, ItemEstrada>>& itens)
{
    EXPECT_TRUE(Menu("miPrincFaturamentoPedido"));
    if (!fmVendas)
        return {};
    TfmVendas& f = *fmVendas;
    TdmVendas& v = *dmVendas();
    Escolhe(f.findChild<ui::DBComboBox*>("dbcbTipo"), QString::fromUtf8("Orçamento"));
    v.quVenda.FieldByName("CODIGO_CLIENTE").SetText(cliente);
    v.quVenda.FieldByName("OPERACAO").SetText("1");
    v.quVenda.FieldByName("TABELA_VENCIMENTO").SetText(tabela);
    // An empty serie leaves the one that the new record came with.
    if (!serie.isEmpty())
        v.quVenda.FieldByName("VESERIENF").SetText(serie);
    for (const auto& [produto, item] : itens) {
        v.quVendaItem.Append();
        v.quVendaItem.FieldByName("CODIGO").SetText(produto);
        v.quVendaItem.FieldByName("QUANTIDADE").SetText(QString::fromUtf8(item.quantidade));
        v.quVendaItem.Post();
        // Ties the item to the OFCODIGO that Produto wrote: an item with an operacao must show
        // that one, and an item without must show none. Blanks around the stored value are not
        // counted as a difference.
        EXPECT_EQ(v.quVendaItem.FieldByName("VEITCFOP").AsString().trimmed(), QString::fromUtf8(item.operacao))
            << "the item takes its product's operation";
    }
    Tela("05-pedido-tipo-orcamento", &f);
    ui::Guard([&] { f.bbSalvarClick2(); });
    return v.quVenda.State() == db::DataSetState::dsBrowse ? v.quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                                                            : QString();
}

// Turns the quotation into a sales order under the same number by changing its type and saving
// again, then sends it to the print queue. It works both in the window left by Orcamento and in
// one it opens itself.
void Jornada::PedidoEFila(const QString& numero)
{
    if (!fmVendas) {
        EXPECT_TRUE(Menu("miPrincFaturamentoPedido"));
    }
    ASSERT_NE(fmVendas, nullptr);
    TfmVendas& f = *fmVendas;
    // Loaded only when another order is on screen, as in a freshly opened window.
    if (dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero)
        dmVendas()->CarregaPedidoVenda(numero);
    Escolhe(f.findChild<ui::DBComboBox*>("dbcbTipo"), "Pedido de Venda");
    ui::Guard([&] { f.bbSalvarClick2(); });
    Tela("06-pedido", &f);
    Clica(f, "bbFila");
    FechaJanelas();
}

// Generates the invoices of a queued order and returns their numbers and series. The window stays
// open on purpose: ValorPorExtensoNoLayout and ImprimeNotas work in it.
std::vector<NotaEstrada> Jornada::GeraNotas(const QString& numero, int notas)
{
    EXPECT_TRUE(Menu("miPrincFaturamentoNF"));
    if (!fmNotaFiscal)
        return {};
    TfmNotaFiscal& f = *fmNotaFiscal;
    Digita(Filho<QLineEdit>(f, "edTexto"), numero);
    Clica(f, "bbPesquisar");
    Tela("07-fila", &f);
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    // One instalment question is expected per invoice, so notas must be the number of invoices the
    // order splits into: with 2, two answers of "Não" are queued.
    for (int n = 0; n < notas; ++n)
        tela->AnswerQuestion(QString::fromUtf8("Não"), "Deseja visualizar parcelamento?");
    Clica(f, "bbGeraNota");
    Tela("07-notas-geradas", &f);
    std::vector<NotaEstrada> geradas;
    db::Query& q = f.Regras.qnota;
    // The numbers are padded to six digits, 7 becoming "000007", the form in which Devolucao types
    // one into its search.
    if (q.Active())
        for (q.First(); !q.Eof(); q.Next())
            geradas.push_back({QString::number(q.FieldByName("DOCUMENTO").AsInteger()).rightJustified(6, '0'),
                               q.FieldByName("SERIE_DOC").AsString()});
    // The loop leaves the cursor past the last row; it goes back to the first so that the open
    // window stands on an invoice again.
    if (q.Active())
        q.First();
    return geradas;
}

// Needs the invoice window that GeraNotas left open. The width is set in the modal layout window,
// and the answer is queued before OK because the question comes up while that click is handled.
void Jornada::ValorPorExtensoNoLayout()
{
    ASSERT_NE(fmNotaFiscal, nullptr);
    NaJanelaModal(
        [&](QWidget& w) {
            Digita(Filho<QLineEdit>(w, "edValExtLarg"), "150");
            Tela("08-layout-extenso", &w);
            tela->AnswerQuestion(QString::fromUtf8("Não"), "nota fiscal de entrada");
            Clica(w, "bbOK");
        },
        [&] { Clica(*fmNotaFiscal, "bbConfiguracao"); });
}

// Returns what Visualizados collected from the print click, or an empty list when the invoice
// window is not open.
QStringList Jornada::ImprimeNotas()
{
    if (!fmNotaFiscal)
        return {};
    tela->AnswerQuestion("Sim", "Deseja Visualizar Nota Fiscal?");
    return Visualizados("08-nota", [&] { Clica(*fmNotaFiscal, "bbImprimir"); });
}

// Finds the customer's receivables, settles the one the search stops on and returns its value, or
// 0 if the window or the dataset did not open.
double Jornada::BaixaPrimeiraParcela()
{
    FechaJanelas();
    EXPECT_TRUE(Menu("miPrincCRecCadastro"));
    if (!fmReceber)
        return 0;
    TfmReceber& f = *fmReceber;
    NaJanelaModal(
        [&](QWidget& w) {
            Filho<QLineEdit>(w, "edCLi")->setText(clienteNome);
            // Set as a property, so the step need not know the date edit's class. The start date
            // is emptied so that it does not narrow the search.
            Filho<QWidget>(w, "mdDataInicio")->setProperty("text", QString());
            Tela("09-pesquisa-receber", &w);
            Tecla(&w, Qt::Key_F3);
        },
        [&] { Clica(f, "sbPesq"); });
    db::Query& r = dmFinanceiro()->quReceber;
    // Read before the settlement, while the dataset still stands on the document about to be
    // settled.
    const double valor = r.Active() ? r.FieldByName("VALOR_DOCUMENTO").AsFloat() : 0;
    tela->AnswerQuestion("Sim", "Deseja baixar este documento?");
    Clica(f, "bbBaixar");
    Tela("09-baixa", &f);
    ui::Guard([&] { f.Close(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return valor;
}

// Returns part of an invoice to stock. The order matters: the customer must exist as a partner
// before the header can name one, and the header is saved before the invoice's items are imported
// into it. The result is the return's number, or 0 if the window did not open.
int Jornada::Devolucao(const NotaEstrada& nota, const QString& produto, const QString& quantidade)
{
    EXPECT_TRUE(Menu("miPrincFaturamentoDevolucao"));
    if (!fmDevolucao)
        return 0;
    TfmDevolucao& f = *fmDevolucao;
    Clica(f, "bbNovo");
    db::Query& dev = dmFiscal()->quDev;
    const int numero = dev.FieldByName("DECODIGO").AsInteger();
    Filho<ui::DBLookupComboBox>(f, "dblcOperacao")->SetKeyValue("5");
    // the customer becomes a partner ("+") and is chosen in the partner list
    tela->AnswerQuestion("Sim", "transformar cliente em fornecedor");
    NaJanelaModal(
        [&](QWidget&) {
            // The search window is reached through its global pointer, not the widget handed in,
            // because the step needs its own members. Setting the modal result closes it with the
            // customer chosen.
            ASSERT_NE(fmPesquisaCliente, nullptr);
            fmPesquisaCliente->Texto().SetText(clienteNome);
            fmPesquisaCliente->bbOkClick();
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        },
        [&] { Clica(f, "sbImportarCliente"); });
    db::Query& parceiros = dmParceiros->quFornecedor;
    // Proves that the import really created the partner; its FCOD, not the customer's code, is
    // what the lookup takes.
    EXPECT_TRUE(parceiros.Active() && parceiros.Locate("FNOME", clienteNome));
    Filho<ui::DBLookupComboBox>(f, "dblcFornecedor")->SetKeyValue(parceiros.FieldByName("FCOD").AsString());
    Clica(f, "bbSalvar");
    // the invoice's items imported from the exit-document picker, the quantity typed afterwards
    tela->AnswerQuestion("Sim", QString::fromUtf8("importar produtos de uma nota fiscal de saída"))
        .AnswerQuestion(QString::fromUtf8("Não"), "todas quantidades");
    NaJanelaModal(
        [&](QWidget& w) {
            // Today's date at both ends and the document number narrow the search to the invoice
            // generated in this same run.
            Filho<QLineEdit>(w, "edDataInicial")->setText(QDate::currentDate().toString("dd/MM/yy"));
            Filho<QLineEdit>(w, "edDataFinal")->setText(QDate::currentDate().toString("dd/MM/yy"));
            Filho<QRadioButton>(w, "rgOnde4")->setChecked(true);
            Filho<QLineEdit>(w, "edDocumento")->setText(nota.documento);
            Clica(w, "bbOk");
            auto* g = Filho<QTableView>(w, "dbgdConsulta");
            // The row is noted only when the search found exactly one. With none or several the
            // list stays empty, which tells the caller that the filter did not single out the
            // invoice.
            vistoNaPesquisa.clear();
            for (int c = 0; g && g->model()->rowCount() == 1 && c < g->model()->columnCount(); ++c)
                vistoNaPesquisa << g->model()->index(0, c).data().toString();
            Tela("10-pesquisa-saida", &w);
            Tecla(Filho<QLineEdit>(w, "edDocumento"), Qt::Key_F3);
        },
        [&] { Clica(f, "sbImportar"); });
    db::Query& itens = dmFiscal()->quDevItem;
    // The import brings all the invoice's items, so those not being returned are set to zero: with
    // three items and a quantity of 2 for the second, the rows become 0, 2 and 0.
    if (itens.Active())
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            itens.FieldByName("DEITQUANTIDADE")
                .SetText(itens.FieldByName("PRCODIGO").AsString() == produto ? quantidade : QString("0"));
            itens.Post();
        }
    Clica(f, "bbSalvar");
    Tela("10-devolucao", &f);
    // Queued together in the order the queue button asks: the account, the choice of an invoice
    // over a plain stock entry, then the generation itself.
    tela->AnswerQuestion("Sim", QString::fromUtf8("Deseja inserir o valor como devolução da conta?"))
        .AnswerQuestion("Nota Fiscal", "Deseja gerar nota fiscal ou apenas dar entrada do estoque?")
        .AnswerQuestion("Sim", QString::fromUtf8("Deseja Gerar Nota Fiscal do Pedido de Devolução"));
    Clica(f, "bbFilaImpressao");
    if (fmNotaFiscal)
        Tela("10-nota-de-entrada", fmNotaFiscal);
    FechaJanelas();
    return numero;
}

namespace {

// A report centre's tree node by its path below the root ("Faturamento > Diário com Contas a Receber").
bool EscolheRelatorio(QWidget& centro, const QString& caminho)
{
    auto* arvore = Filho<QTreeWidget>(centro, "tvRelatorios");
    QTreeWidgetItem* no = arvore ? arvore->topLevelItem(0) : nullptr;
    // Goes down one level per part, starting below the root, whose own text is not in the path.
    // Once a part is missing, no stays null through the remaining parts, and the check after the
    // loop reports the whole path.
    for (const QString& parte : caminho.split(" > ")) {
        QTreeWidgetItem* achado = nullptr;
        for (int i = 0; no && i < no->childCount(); ++i)
            if (no->child(i)->text(0) == parte)
                achado = no->child(i);
        no = achado;
    }
    EXPECT_NE(no, nullptr) << caminho.toStdString();
    if (no)
        arvore->setCurrentItem(no);
    return no != nullptr;
}

} // namespace

// Runs one report of a centre for today alone and returns its first preview, or an empty string if
// the centre is not open, the report is not in its tree or nothing was previewed. The edits' names
// come in as de and ate because each centre names its own.
QString Jornada::RelatorioDoCentro(QWidget* centro, const QString& caminho, const char* de, const char* ate)
{
    if (!centro || !EscolheRelatorio(*centro, caminho))
        return {};
    const QString hoje = QDate::currentDate().toString("dd/MM/yy");
    Filho<ui::DateEdit>(*centro, de)->SetText(hoje);
    Filho<ui::DateEdit>(*centro, ate)->SetText(hoje);
    Clica(*centro, "btPesquisar");
    // The grid is copied as text before the preview, so a test can compare what the screen showed
    // with what was printed. Clearing it first keeps an earlier report's rows out.
    gradeDoCentro.clear();
    if (auto* g = Filho<QTableView>(*centro, "dbgdPRDRelatorios"))
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < g->model()->columnCount(); ++c)
                celulas << g->model()->index(r, c).data().toString();
            gradeDoCentro << celulas;
        }
    // Named after the last part of the path: "Faturamento > Diário com Contas a Receber" gives
    // "11-diário-com-contas-a-receber".
    const QString nome = "11-" + caminho.section(" > ", -1).toLower().replace(' ', '-');
    Tela(nome, centro);
    const QStringList pdf = Visualizados(nome, [&] { Clica(*centro, "btVisualizar"); });
    FechaJanelas();
    return pdf.value(0);
}

QString Jornada::RelatorioPedidos()
{
    EXPECT_TRUE(Menu("miPrincFaturamentoRelPedido"));
    return RelatorioDoCentro(fmVendasRelatorios64, "Por Pedido", "deEmissaoIni", "deEmissaoFin");
}

// If the menu fails to open the centre, its pointer is null and the shared step returns an empty
// string instead of going on.
QString Jornada::RelatorioProdutos(const QString& relatorio)
{
    EXPECT_TRUE(Menu("miPrincProdutosRelOut"));
    return RelatorioDoCentro(fmProdutosRelatorios64, relatorio, "deDataDe", "deDataAte");
}
