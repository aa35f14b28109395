// A clerk's first sale on a new database, as the program starts it (offscreen, the scripted interaction
// answering): a company customer registered from the main menu with a valid CNPJ and state registration, found
// by name and by CNPJ; three products; an order with three items and freight typed, saved, found and printed to
// PDF. The database is the new-database template as it is: the test adds rows only.
#include "EstacaoNova.h"
#include "admin/uMenuModelo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "partners/uClienteCadastro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include "principal/uPrincipal.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uVendas.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a whole sale through the real windows and checks the result both on screen and in the
// database file. SetUp opens a new station, keeps shortcuts to its file, scripted interaction and
// main window, and adds the base rows the sale needs. The single test then goes from customer to
// order, search and printing, each stage using the customer code or order number the earlier one
// produced. Windows that block are handled by a timer set just before the call that opens them.
// Afterwards the windows are deleted before the station closes.
class PrimeiraVenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(estacao.Abre(3));
        arquivo = estacao.arquivo;
        // This pointer is borrowed: the station keeps ownership, so tela must not be deleted here
        // or used after the station is gone.
        tela = estacao.tela.get();
        principal = estacao.principal;
        // what a clerk finds registered or registers first: an operation, a payment table, three products
        for (const char* sql : {
                 "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')",
                 "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P1', 'PARAFUSO', 10, 'UN')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P2', 'PORCA', 2.5, 'UN')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA) values ('P3', 'ARRUELA', 0.4, 'UN')"})
            test::ExecOn(arquivo, sql);
        tela->Clear();
    }
    void TearDown() override
    {
        // The windows go before the station they work on. Deleting a null pointer does nothing, so
        // a test that stopped before opening one of them still ends normally.
        delete fmVendas;
        delete fmClienteJuridica;
        estacao.Fecha();
    }
    // Reads from the database file and not from the windows' queries, so the expectations see what
    // was really stored.
    QVariant Valor(const QString& sql) { return test::ScalarOn(arquivo, sql); }
    void SemFalhas()
    {
        for (const ui::Shown& s : tela->History())
            EXPECT_FALSE(TextoDeFalha(s.text) || TextoDeFalha(s.title)) << s.text.toStdString();
    }
    // Finds the customer in the picker by one field ("rg1" index) containing the text.
    QString AchaCliente(int campo, const QString& texto)
    {
        QString nome, codigo, tipo;
        // Queued first because SelecionaCliente blocks until the picker ends. The locals captured
        // by reference are still alive then, since this function is waiting in that call.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(fmPesquisaCliente, nullptr);
            // A button's name is its group followed by its index, so campo 9 looks for "rg19", and
            // the second pair for "rg31".
            for (const auto& [grupo, i] : {std::pair{QString("rg1"), campo}, std::pair{QString("rg3"), 1}})
                if (auto* r = fmPesquisaCliente->findChild<QRadioButton*>(grupo + QString::number(i)))
                    r->setChecked(true);
            // setChecked does not emit clicked, so the choice of field is applied by a direct
            // call, before the text is set.
            fmPesquisaCliente->EscolheCampo();
            fmPesquisaCliente->Texto().SetText(texto);
            fmPesquisaCliente->bbOkClick();
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        });
        SelecionaCliente(nome, codigo, tipo, false);
        return codigo;
    }

    EstacaoNova estacao;
    QString arquivo;
    ui::ScriptedInteraction* tela = nullptr;
    TfmPrincipal* principal = nullptr;
};

TEST_F(PrimeiraVenda, ClienteProdutosPedidoPesquisaEImpressao)
{
    TMenuModelo& menu = principal->Menu;

    // the company customer
    ASSERT_TRUE(ui::Guard([&] { menu.Executar("miPrincClienteCadJuridica"); }));
    ASSERT_NE(fmClienteJuridica, nullptr);
    db::Query& cli = dmParceiros->quCliente;
    fmClienteJuridica->findChild<QPushButton*>("bbnovo")->click();
    // The code is already there after "bbnovo", before anything is saved; both searches below must
    // return this same one.
    const QString codigo = cli.FieldByName("CODIGO_CLIENTE").AsString();
    EXPECT_FALSE(codigo.isEmpty());
    cli.FieldByName("NOME").SetText("METALURGICA EXEMPLO LTDA");
    // The check digits are right: the first weighted sum is 102, remainder 3 by 11, which gives 8;
    // the second is 120, remainder 10, which gives 1.
    cli.FieldByName("CGC_CNPJ").SetText("11.222.333/0001-81");
    cli.FieldByName("ESTADO").SetText("SP");
    cli.FieldByName("CLIE").SetText("110.042.490.114");
    fmClienteJuridica->findChild<QPushButton*>("bbSalvar")->click();
    ASSERT_EQ(Valor("select count(*) from AUGC0301 where CGC_CNPJ = '11.222.333/0001-81'").toInt(), 1)
        << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(AchaCliente(0, "exemplo"), codigo) << "by name";
    EXPECT_EQ(AchaCliente(9, "11.222.333"), codigo) << "by CNPJ";
    fmClienteJuridica->close();
    // No event loop runs between these steps, so a deletion the close left pending is carried out
    // here, before the order begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // the order: three items and freight
    ASSERT_TRUE(ui::Guard([&] { menu.Executar("miPrincFaturamentoPedido"); }));
    ASSERT_NE(fmVendas, nullptr);
    TfmVendas& f = *fmVendas;
    TdmVendas& v = *dmVendas();
    v.quVenda.FieldByName("CODIGO_CLIENTE").SetText(codigo);
    v.quVenda.FieldByName("OPERACAO").SetText("1");
    v.quVenda.FieldByName("TABELA_VENCIMENTO").SetText("01");
    v.quVenda.FieldByName("AUX1").SetAsFloat(15);
    struct Item { const char* produto; const char* quantidade; };
    for (const Item& i : {Item{"p1", "3"}, Item{"p2", "4"}, Item{"p3", "10"}}) {
        v.quVendaItem.Append();
        // The codes are typed in lower case although the products are registered as P1 to P3. No
        // price is typed either, so the total checked below depends on the product being found.
        v.quVendaItem.FieldByName("CODIGO").SetText(i.produto);
        v.quVendaItem.FieldByName("QUANTIDADE").SetText(i.quantidade);
        v.quVendaItem.Post();
    }
    ASSERT_TRUE(ui::Guard([&] { f.bbSalvarClick2(); }));
    const QString numero = v.quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    ASSERT_FALSE(numero.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '" + numero + "'").toInt(), 3);
    EXPECT_DOUBLE_EQ(Valor("select AUX1 from AVEC8501 where NUMERO_PEDIDO = '" + numero + "'").toDouble(), 15);
    // 3 x 10 = 30, 4 x 2.5 = 10 and 10 x 0.4 = 4, together 44. The freight of 15 is kept in the
    // order's AUX1 and does not enter the item totals.
    EXPECT_DOUBLE_EQ(Valor("select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = '" + numero + "'").toDouble(),
                     30 + 10 + 4);

    // found again by the customer's name
    f.bbnovoClick2();
    bool achou = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(fmPesquisaVendas, nullptr);
        CriterioPesquisaVendas c;
        c.texto = "metalurgica";
        fmPesquisaVendas->DefineCriterio(c);
        fmPesquisaVendas->bbOkClick();
        // Counted while the search window is open; a second match would fail the test as well as
        // none.
        achou = fmPesquisaVendas->Consulta().RecordCount() == 1;
        fmPesquisaVendas->SetModalResult(ui::mrOk);
    });
    ui::Guard([&] { f.bbPesquisarClick(); });
    EXPECT_TRUE(achou);
    EXPECT_EQ(v.quVenda.FieldByName("NUMERO_PEDIDO").AsString(), numero);
    EXPECT_EQ(v.quVendaItem.RecordCount(), 3);

    // printed to PDF from its preview
    const QString pdf = estacao.pasta.filePath("pedido.pdf");
    bool gravou = false;
    QTimer vigia;
    vigia.setInterval(20);
    // The preview opens somewhere inside bbImprimirClick, so the timer repeats until it finds one
    // visible. Closing the preview lets the print call return.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<TfmVisualizadorRelatorio*>(w); p && p->isVisible()) {
                gravou = p->QuickReportToPDF(pdf, true);
                p->close();
            }
    });
    vigia.start();
    // The answer must be in place before printing starts, because the question is asked during
    // that call.
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Deseja impressão rápida?"));
    ui::Guard([&] { f.bbImprimirClick(); });
    vigia.stop();
    EXPECT_TRUE(gravou);
    // QFileInfo gives size 0 for a file that does not exist, so this also catches a PDF that was
    // never written.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    SemFalhas();
}

} // namespace
