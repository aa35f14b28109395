// The information request to a manufacturer on a real database: the request and item rules of the auxiliary
// data module (numbers, supplier, product and customer fills, the items' deletion, the audit rows), the
// window's "&Novo", the option dialog, "&Cancelar", and the letter's text.
#include "BancoParceiros.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "auxiliary/uDmOut.h"
#include "partners/uFornecedorInfo.h"
#include "platform/report/Export.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Drives the window and the auxiliary data module together and reads the result from the query
// fields, the tables and the messages recorded by tela. Janela creates and activates the form,
// after which the tests work on two queries of the global dmOut: quInfo holds the request and
// quInfoIt its items. The answer to a question has to be registered on tela before the call that
// asks it. Modal windows are handled by a zero-delay timer set before the call that opens them,
// because that call does not return until they close.
class RequisicaoInformacao : public BancoParceiros {
protected:
    void LinhasDeTodoCaso() override
    {
        // The tests count on codes missing from this set as well: 99999 is no supplier, 77777 no
        // customer and NAOEXISTE no product.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FCONTATO, FOBS2) values "
                "('00001', 'B', 'FABRICA UM', 'CARLOS', 'carlos@fabrica.com')");
        GravaCliente("00010", "CLIENTE DEZ");
        GravaCliente("00020", "CLIENTE VINTE");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')");
    }
    void TearDown() override
    {
        // The form goes before the base teardown because it works on the data module's queries.
        // Deleting null does nothing, which covers the modal test, where the window is already
        // gone. The pointer is cleared because the next Janela passes it to ui::CreateForm.
        delete fmFornecedorInfo;
        fmFornecedorInfo = nullptr;
        BancoParceiros::TearDown();
    }

public:
    TdmOut& O() { return *dmOut; }
    TfmFornecedorInfo& Janela()
    {
        TfmFornecedorInfo& f = ui::CreateForm(fmFornecedorInfo);
        f.show();
        // Called directly, so the tests do not depend on the window system sending an activation
        // event.
        f.FormActivate();
        return f;
    }
    // Ticks the option boxes when the dialog opens and confirms (or cancels) it.
    void Opcoes(TfmFornecedorInfo& f, const QStringList& caixas, bool confirma = true)
    {
        // Runs inside the dialog's own event loop. Capturing by reference works because the button
        // click at the end of this method returns only once the dialog is closed, so caixas and
        // confirma are still alive. A failing ASSERT here leaves the lambda, not the test.
        QTimer::singleShot(0, [&] {
            ASSERT_NE(fmFornecedorInfoOpcao, nullptr);
            for (const QString& c : caixas)
                fmFornecedorInfoOpcao->findChild<QCheckBox*>(c)->setChecked(true);
            fmFornecedorInfoOpcao->findChild<QPushButton*>(confirma ? "bbOk" : "bbCancelar")->click();
        });
        f.dbgdFornecedorInfoEditButtonClick("INITDUVIDA");
    }
};

TEST_F(RequisicaoInformacao, NovoSemRequisicoesComecaVazio)
{
    TfmFornecedorInfo& f = Janela();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Requisição de Informação ao Fabricante"));
    EXPECT_TRUE(O().quInfo.Active());
    // "Sim" asks for the last request's data, but the table is empty. The new row must therefore
    // get number 1 and keep the copied fields blank.
    tela->AnswerQuestion("Sim", "recuperar dados");
    f.bbNovoClick();
    EXPECT_EQ(O().quInfo.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(O().quInfo.FieldByName("INCODIGO").AsInteger(), 1);
    EXPECT_EQ(O().quInfo.FieldByName("INID").AsString(), "P");
    for (const char* c : {"FOCODIGO", "INCONTATO", "INASSUNTO", "INEMAIL", "INTEXTO", "INOBSERVACAO"})
        EXPECT_TRUE(O().quInfo.FieldByName(c).AsString().isEmpty()) << c;
    f.grab().save(Pasta() + "TfmFornecedorInfo.png");
}

TEST_F(RequisicaoInformacao, NovoCopiaOCabecalhoNuncaOsItens)
{
    TfmFornecedorInfo& f = Janela();
    tela->AnswerQuestion("Não", "recuperar dados");
    f.bbNovoClick();
    db::Query& q = O().quInfo;
    // The assignment itself triggers the fill; no Post is needed to see the contact and the
    // e-mail.
    q.FieldByName("FOCODIGO").SetAsString("00001");
    EXPECT_EQ(q.FieldByName("INCONTATO").AsString(), "CARLOS");            // the supplier fills them
    EXPECT_EQ(q.FieldByName("INEMAIL").AsString(), "carlos@fabrica.com");
    // Replaces the supplier's CARLOS, so that the copy made below shows where its contact comes
    // from: JOANA can only come from request 1.
    q.FieldByName("INCONTATO").SetAsString("JOANA");
    q.FieldByName("INASSUNTO").SetAsString("PRECOS");
    q.FieldByName("INTEXTO").SetAsString("Solicitamos as informações abaixo.");
    O().quInfoIt.Append();                                                 // saves the request first
    EXPECT_EQ(Conta("ACEC11IN"), 1);
    EXPECT_EQ(O().quInfoIt.FieldByName("INITSEQUENCIA").AsInteger(), 1);
    O().quInfoIt.FieldByName("PRCODIGO").SetAsString("P1");
    EXPECT_EQ(O().quInfoIt.FieldByName("INITDESCRICAO").AsString(), "PARAFUSO");
    O().quInfoIt.Post();
    ASSERT_EQ(Conta("ACEC11INIT"), 1);
    EXPECT_EQ(Valor("select INITDESCRICAO from ACEC11INIT").toString(), "PARAFUSO");

    tela->AnswerQuestion("Sim", "recuperar dados");
    f.bbNovoClick();
    EXPECT_EQ(q.FieldByName("INCODIGO").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("FOCODIGO").AsString(), "00001");
    EXPECT_EQ(q.FieldByName("INCONTATO").AsString(), "JOANA");            // kept over the supplier's
    EXPECT_EQ(q.FieldByName("INASSUNTO").AsString(), "PRECOS");
    // Request 2 is saved before the items are counted. The single item row in the table belongs to
    // request 1 and must stay there alone.
    dmGlobal->SalvarAlteracoes(q);
    EXPECT_EQ(Conta("ACEC11INIT", "where INCODIGO = 2"), 0);
    EXPECT_TRUE(O().quInfoIt.IsEmpty());
}

TEST_F(RequisicaoInformacao, OpcoesNaOrdemDeCriacao)
{
    TfmFornecedorInfo& f = Janela();
    tela->AnswerQuestion("Não", "recuperar dados");
    f.bbNovoClick();
    struct Caso {
        QStringList caixas;
        const char* esperado;
    };
    // Each ticked box adds a space, "(X)", its caption and " ;". The first case ticks ckPreco
    // before ckCodigo and still gets Código first, so the ticking order does not count. ckPrazo
    // and ckPrazo2 share a caption, which is why Prazo appears twice in the other two.
    const Caso casos[] = {
        {{"ckPreco", "ckCodigo"}, " (X) Código ; (X) Preço ;"},
        {{"ckPrazo", "ckPrazo2"}, " (X) Prazo ; (X) Prazo ;"},
        {{"ckDisponibilidade", "ckPrazo2", "ckCodigoBarras", "ckPrazo"},
         " (X) Código de Barras ; (X) Prazo ; (X) Prazo ; (X) Disponibilidade ;"},
    };
    for (const Caso& c : casos) {
        // The previous case leaves its item in insert state. It is dropped and the query reopened,
        // so that each case starts without items and the dialog has to begin one itself.
        if (O().quInfoIt.State() != db::DataSetState::dsBrowse)
            O().quInfoIt.Cancel();
        O().quInfoIt.Close();
        O().quInfoIt.Open();
        ASSERT_TRUE(O().quInfoIt.IsEmpty());
        Opcoes(f, c.caixas);
        EXPECT_EQ(O().quInfoIt.State(), db::DataSetState::dsInsert) << "a request without items starts one";
        EXPECT_EQ(O().quInfoIt.FieldByName("INITDUVIDA").AsString(), QString::fromUtf8(c.esperado));
    }
    // The options are appended to the text already there. The 195 letters leave room for five
    // characters, and " (X) " takes exactly those, so the caption Código is cut off whole.
    O().quInfoIt.FieldByName("INITDUVIDA").SetAsString(QString(195, 'a'));
    Opcoes(f, {"ckCodigo"});
    EXPECT_EQ(O().quInfoIt.FieldByName("INITDUVIDA").AsString(), QString(195, 'a') + " (X) ");   // 200 at most
    const QString antes = O().quInfoIt.FieldByName("INITDUVIDA").AsString();
    Opcoes(f, {"ckPreco"}, false);
    EXPECT_EQ(O().quInfoIt.FieldByName("INITDUVIDA").AsString(), antes);
    O().quInfoIt.Cancel();
}

TEST_F(RequisicaoInformacao, CodigosInexistentesERecusados)
{
    TfmFornecedorInfo& f = Janela();
    tela->AnswerQuestion("Não", "recuperar dados");
    f.bbNovoClick();
    db::Query& q = O().quInfo;
    EXPECT_THROW(q.FieldByName("FOCODIGO").SetAsString("99999"), std::exception);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código não encontrado."));
    EXPECT_TRUE(q.FieldByName("FOCODIGO").AsString().isEmpty());
    // The refused supplier code left FOCODIGO empty, and an item can still be started on such a
    // request.
    O().quInfoIt.Append();
    O().quInfoIt.FieldByName("PRCODIGO").SetAsString("P2");
    // Counted beforehand because an unknown product is refused by the exception alone, while an
    // unknown supplier or customer also shows a message. The field then keeps its former value,
    // P2.
    const int mensagens = tela->MessageTexts().size();
    EXPECT_THROW(O().quInfoIt.FieldByName("PRCODIGO").SetAsString("NAOEXISTE"), std::exception);
    EXPECT_EQ(tela->MessageTexts().size(), mensagens) << "refused without a message";
    EXPECT_EQ(O().quInfoIt.FieldByName("PRCODIGO").AsString(), "P2");
    EXPECT_THROW(O().quInfoIt.FieldByName("CLCODIGO").SetAsString("77777"), std::exception);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código não encontrado."));
    O().quInfoIt.FieldByName("CLCODIGO").SetAsString("00020");
    EXPECT_EQ(O().quInfoIt.FieldByName("CLIENTE").AsString(), "CLIENTE VINTE");
    O().quInfoIt.Post();

    // "&Cancelar" drops the header's change; the item's pending change stays
    q.Edit();
    q.FieldByName("INASSUNTO").SetAsString("DESCARTADO");
    O().quInfoIt.Edit();
    O().quInfoIt.FieldByName("INITRESPOSTA").SetAsString("PENDENTE");
    f.findChild<QPushButton*>("bbCancelar")->click();
    EXPECT_NE(q.FieldByName("INASSUNTO").AsString(), "DESCARTADO");
    EXPECT_EQ(O().quInfoIt.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(O().quInfoIt.FieldByName("INITRESPOSTA").AsString(), "PENDENTE");
    // Dropped by hand, so that no item edit is pending when the request is deleted.
    O().quInfoIt.Cancel();

    // deleting the request removes its items first and audits the request
    tela->AnswerQuestion("Sim", "excluir");
    f.findChild<QPushButton*>("bbExcluir")->click();
    EXPECT_EQ(Conta("ACEC11IN"), 0);
    EXPECT_EQ(Conta("ACEC11INIT"), 0);
    EXPECT_TRUE(Auditoria().join('\n').contains(QString::fromUtf8("Deletou Requisição de Informação|Código/Assunto:")));
}

TEST_F(RequisicaoInformacao, CartaComOCabecalhoDoPrimeiroItem)
{
    // The two items differ in customer and in INITIDENTIFICACAO, so the letter's heading reveals
    // which item it was taken from: ABC-1234 and CLIENTE DEZ belong to item 1.
    Executa("insert into ACEC11IN (INCODIGO, INID, FOCODIGO, INCONTATO, INASSUNTO, INTEXTO, INOBSERVACAO) values "
            "(7, 'P', '00001', 'CARLOS', 'PECAS', 'Pedimos informar os itens.', 'Urgente')");
    Executa("insert into ACEC11INIT (INCODIGO, INITSEQUENCIA, PRCODIGO, INITDESCRICAO, CLCODIGO, INITIDENTIFICACAO, "
            "INITDUVIDA) values (7, 1, 'P1', 'PARAFUSO', '00010', 'ABC-1234', ' (X) Preço ;')");
    Executa("insert into ACEC11INIT (INCODIGO, INITSEQUENCIA, PRCODIGO, INITDESCRICAO, CLCODIGO, INITIDENTIFICACAO, "
            "INITDUVIDA) values (7, 2, 'P2', 'PORCA', '00020', 'XYZ-9876', ' (X) Prazo ;')");
    TfmFornecedorInfo& f = Janela();
    (void)f;
    O().CarregaRequisicaoInformacao(7);
    ASSERT_EQ(O().quInfoIt.RecordCount(), 2);
    O().quInfoIt.First();
    EXPECT_EQ(O().quInfoIt.FieldByName("INITDESCRICAO").AsString(), "PARAFUSO");
    TqrFornecedorInfoImp carta(O().quInfo, O().quInfoIt);
    report::PreparedReport& pr = carta.Prepare();
    ASSERT_EQ(pr.PageCount(), 1);
    const QString igual(86, '=');
    // In printing order: the heading with the first item's data, the city and today's date, the
    // request's texts, a rule of 86 equal signs, one block for each item, the rule again and the
    // closing.
    const QStringList esperado = {
        QString::fromUtf8("Carro Nº:"), "ABC-1234", "Cliente:", "CLIENTE DEZ",
        dmGlobal->ParamEmpresa("CIDADE").trimmed() + ", " + QDate::currentDate().toString("dd/MM/yyyy"), "Ref.:", "PECAS", "Att.: ", "CARLOS",
        "Pedimos informar os itens.", "Obs.:", "Urgente", igual,
        "Produto:", "P1", "PARAFUSO", "Informar:", QString::fromUtf8(" (X) Preço ;"), QString::fromUtf8("Carro Número:"),
        "ABC-1234", "Cliente:", "CLIENTE DEZ",
        "Produto:", "P2", "PORCA", "Informar:", " (X) Prazo ;", QString::fromUtf8("Carro Número:"), "XYZ-9876",
        "Cliente:", "CLIENTE VINTE",
        igual, "Atenciosamente"};
    QStringList texto = pr.PageTexts(0);
    // Blank texts are left out of the comparison; everything else must match in content and in
    // order.
    texto.removeAll(QString());
    EXPECT_EQ(texto, esperado);
    report::ExportPdf(pr, Pasta() + "carta.pdf");
    EXPECT_TRUE(QFile::exists(Pasta() + "carta.pdf"));
}

TEST_F(RequisicaoInformacao, MenuAbreAJanelaModal)
{
    bool aberta = false;
    // ShowJanela blocks while the modal window is open, so the check and the Close have to be
    // queued first. Without the Close the test would hang.
    QTimer::singleShot(0, [&] {
        aberta = fmFornecedorInfo && fmFornecedorInfo->IsModal();
        if (fmFornecedorInfo)
            fmFornecedorInfo->Close();
    });
    pacotes::ShowJanela("Out", "fmFornecedorInfo");
    // Carries out a pending deleteLater now; otherwise the window could still exist when the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(fmFornecedorInfo, nullptr);
}

} // namespace
