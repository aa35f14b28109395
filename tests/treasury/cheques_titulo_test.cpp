// The cheques of a receivable or payable instalment on a real database: the list, the paid total written into
// the title, the new-row defaults and save checks, linking and unlinking, and another title taken as the cheque.
#include "BancoTesouraria.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "treasury/uChequeContas.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaReceber.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh receivable 000100 and three cheques tied to it, then works through the
// real modal window. Whatever a test wants done inside a window is queued on a zero timer first,
// since the call that opens the window does not return until it closes. Results are read
// afterwards from the database, the shared datasets or the last message shown.
class ChequesTitulo : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        // The switches are fixed here so that no test depends on what the company row held before.
        // A test that needs another setting changes it itself and reopens the dataset.
        Executa("update EA set UGRECUPERAPESQ = 'N', UGFILTRAFILIAL = 'N', UGCREATORPESQUISA = 'N', CROPCAO = '0', "
                "CRBANCOOBRIGATORIO = 'N', CROBRIGACHEQUE = 'N', UGMAXIMIZAJANELA = 'N' where CODIGO = '01'");
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'ANA LIMA'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'BRUNO COSTA'"});
        LinhaMinima("AUGC0501", {"FCOD", "FNOME"}, {"'00010'", "'FORNECEDOR DEZ'"});
        // The title starts with 30 paid out of 100, so a recalculated total of 70 or 0 cannot be
        // mistaken for the stored value.
        LinhaMinima("ACRC5001",
                    {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "SITUACAO_DOCUMENTO",
                     "TIPO_DOCUMENTO", "VALOR_DOCUMENTO", "VALOR_PAGO", "DATA_EMISSAO", "DATA_VENCIMENTO",
                     "NUMERO_DO_BANCO", "CODIGO_PORTADOR_BANCO"},
                    {"'000100'", "'00001'", "1", "'01'", "' '", "'2'", "100", "30", "'2025-01-05'", "'2025-02-05'",
                     "'001'", "'123'"});   // the bearer column holds three characters
        const QStringList colunas{"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "CHSITUACAO", "VALOR",
                                  "CLFOCODIGO", "TIPO_LANCAMENTO", "DUPLICATA_CONTRATO", "DUPLICATA_SEQUENCIA",
                                  "FILIAL", "CODIGO_EMITENTE", "DATA_EMISSAO"};
        const QStringList comum{"'C'", "'000100'", "'1'", "'01'", "'00001'", "'2010-01-10'"};
        // The three cheques share the contract, the branch and issuer 00001 and differ in partner
        // and status: 000111 has partner 00001, 000112 has none, and 000114 has partner 00002.
        // That separates what the list selects from what the total adds up.
        LinhaMinima("ARQCHE01", colunas, QStringList{"'001'", "'1234'", "'000111'", "0", "'P'", "60", "'00001'"} + comum);
        LinhaMinima("ARQCHE01", colunas, QStringList{"'001'", "'1234'", "'000112'", "0", "'A'", "40", "null"} + comum);
        LinhaMinima("ARQCHE01", colunas, QStringList{"'001'", "'1234'", "'000114'", "0", "'P'", "10", "'00002'"} + comum);
        // An open dataset keeps the row it has already read, so it is reopened to pick up the
        // updated switches.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    void TearDown() override
    {
        Libera();
        BancoTesouraria::TearDown();
    }
    // Opens the receivable's window; olha runs while it is shown, then it closes.
    bool Abre(bool receber, const QString& doc, const QString& parceiro, double valor,
              std::function<void(TfmChequeContas&)> olha)
    {
        // This has to be queued before the call below, which blocks in the window's event loop;
        // the timer fires from inside that loop.
        QTimer::singleShot(0, [olha] {
            ASSERT_NE(fmChequeContas, nullptr);
            // The guard turns an exception from olha into a message, so the Close below still runs
            // and the test does not hang in an open window.
            ui::Guard([&] { olha(*fmChequeContas); });
            if (fmChequeContas)
                fmChequeContas->Close();
        });
        return SelecionaChequeConta(receber, doc, 1, "01", parceiro, valor, {2025, 1, 5});
    }
    static QStringList Numeros(db::Query& q)
    {
        // The order of the rows is kept, because callers compare with ordered lists. The cursor is
        // left at the end, so a caller that needs a given row must locate it again.
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_CHEQUE").AsString();
        return r;
    }
};

TEST_F(ChequesTitulo, ListaEAtualizaOSaldo)
{
    tela->Clear();
    // A document of blanks only is refused before any window opens, which is why no timer is
    // queued here.
    EXPECT_THROW(SelecionaChequeConta(true, "  ", 1, "01", "00001", 100, {}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nenhum Documento Selecionado!");

    QStringList listados;
    Abre(true, "000100", "00001", 100, [&](TfmChequeContas& f) {
        EXPECT_EQ(f.Informacao(), "   Documento: 000100/1 Cliente: ANA LIMA");
        EXPECT_EQ(f.Grupo(), "Emitente");
        listados = Numeros(f.quLista);
        // Without this flag, closing the window leaves the receivable dataset alone, as the second
        // opening below shows.
        f.SetAtualizarSaldo(true);
    });
    // 000112 is listed although its partner is null, while 000114 is left out because it names
    // partner 00002.
    EXPECT_EQ(listados, (QStringList{"000111", "000112"}));
    db::Query& r = dmFinanceiro()->quReceber;
    ASSERT_TRUE(r.Active());
    // The total is only placed in the edit buffer; posting or cancelling is left to whoever opened
    // the window.
    EXPECT_EQ(r.State(), db::DataSetState::dsEdit);
    EXPECT_EQ(r.FieldByName("NUMERO_DOCUMENTO").AsString(), "000100");
    // 60 from 000111 plus 10 from 000114 gives 70. The 40 of 000112 is left out because its status
    // is A, and 000114 counts although the list does not show it.
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR_PAGO").AsFloat(), 70.0);   // K1 and K3: the total goes by issuer
    // Cancelling drops the unsaved 70, and closing lets the next check prove that a plain opening
    // does not activate the dataset.
    r.Cancel();
    r.Close();

    Abre(true, "000100", "00001", 100, [](TfmChequeContas&) {});
    EXPECT_FALSE(r.Active());

    Executa("update EA set CROBRIGACHEQUE = 'M' where CODIGO = '01'");
    Executa("update ARQCHE01 set CHSITUACAO = 'A'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    Abre(true, "000100", "00001", 100, [&](TfmChequeContas& f) {
        listados = Numeros(f.quLista);
        f.SetAtualizarSaldo(true);
    });
    // 000112 already had status A in the first part, so it is the switch that now removes the
    // cheque without a partner.
    EXPECT_EQ(listados, (QStringList{"000111"}));
    ASSERT_TRUE(r.Active());
    // With no cheque left in status P the sum is 0, and it replaces the stored 30 rather than
    // leaving it.
    EXPECT_DOUBLE_EQ(r.FieldByName("VALOR_PAGO").AsFloat(), 0.0);
    r.Cancel();
}

TEST_F(ChequesTitulo, NovaLinhaEVerificacoes)
{
    Abre(true, "000100", "00001", 100, [&](TfmChequeContas& f) {
        db::Query& q = f.quLista;
        f.Inserir();
        EXPECT_EQ(q.FieldByName("CHSITUACAO").AsString(), "A");
        EXPECT_EQ(q.FieldByName("DUPLICATA_CONTRATO").AsString(), "000100");
        EXPECT_EQ(q.FieldByName("DUPLICATA_SEQUENCIA").AsString(), "1");
        EXPECT_EQ(q.FieldByName("TIPO_LANCAMENTO").AsString(), "C");
        EXPECT_EQ(q.FieldByName("FILIAL").AsString(), "01");
        EXPECT_EQ(q.FieldByName("CLFOCODIGO").AsString(), "00001");
        EXPECT_EQ(q.FieldByName("CODIGO_EMITENTE").AsString(), "00001");
        // The default is the issue date handed over by Abre, not the current day.
        EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDate(), QDate(2025, 1, 5));
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 0.0);
        struct Caso {
            const char* campo;
            QVariant valor;
            const char* mensagem;
        };
        // The rows follow the order in which Salvar checks the fields. Each pass expects one
        // message and then fills that field, so the next pass reaches the next check; a reordered
        // check breaks the loop.
        const QList<Caso> casos{{"VALOR", 5.0, "Valor do Cheque não informado."},
                                {"NUMERO_BANCO", "001", "Nº Banco do Cheque não informado."},
                                {"AGENCIA", "1234", "Agência do Cheque não informada."},
                                {"NUMERO_CHEQUE", "000200", "Nº Cheque não informado."},
                                {"CONTA_CORRENTE", QVariant(), "Nº Conta corrente não informado."}};
        for (const Caso& c : casos) {
            tela->Clear();
            ui::Guard([&] { f.Salvar(); });
            EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.campo;
            // A refused save keeps the row in insert state with the values entered so far.
            EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
            if (c.valor.isValid())
                q.FieldByName(c.campo).SetValue(c.valor);
        }
        // The account number is still empty, yet this save succeeds: the account is demanded for a
        // cheque issued on 2025-01-05 but not for one issued on 2012-01-01.
        q.FieldByName("DATA_EMISSAO").SetAsDate({2012, 1, 1});
        f.Salvar();
        EXPECT_EQ(q.State(), db::DataSetState::dsBrowse);
        EXPECT_EQ(Conta("ARQCHE01", "where NUMERO_CHEQUE = '000200'"), 1);

        // Bank, agency and number repeat the seeded 000111, and the 2010 date keeps the account
        // check from answering first.
        f.Inserir();
        for (const auto& [c, v] : {std::pair{"NUMERO_BANCO", "001"}, std::pair{"AGENCIA", "1234"},
                                   std::pair{"NUMERO_CHEQUE", "000111"}})
            q.FieldByName(c).SetAsString(v);
        q.FieldByName("VALOR").SetAsFloat(5);
        q.FieldByName("DATA_EMISSAO").SetAsDate({2010, 1, 10});
        tela->Clear();
        ui::Guard([&] { f.Salvar(); });
        EXPECT_TRUE(tela->LastMessage().startsWith("Código do cheque já cadastrado.")) << tela->LastMessage().toStdString();
        tela->Clear();
        // 31 February does not exist, so the text is rejected and the field stays null.
        ui::Guard([&] { q.FieldByName("DATA_VCTO").SetText("31/02/25"); });
        EXPECT_TRUE(q.FieldByName("DATA_VCTO").IsNull());
        EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
        q.Cancel();
    });
}

TEST_F(ChequesTitulo, ChequesDeUmaContaAPagar)
{
    // The cheque is stored under 000777 while the window is opened with 0000777, so the match must
    // tolerate the extra leading zero. On the payable side the partner is held in CODIGODESTINO.
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "TIPO_LANCAMENTO", "CHSITUACAO",
                             "DUPLICATA_CONTRATO", "DUPLICATA_SEQUENCIA", "FILIAL", "CODIGODESTINO", "VALOR"},
                {"'341'", "'0001'", "'000300'", "0", "'F'", "'A'", "'000777'", "'1'", "'01'", "'00010'", "80"});
    Abre(false, "0000777", "00010", 80, [&](TfmChequeContas& f) {
        EXPECT_EQ(f.Informacao(), "   Documento: 0000777/1 Fornecedor: FORNECEDOR DEZ");
        EXPECT_EQ(f.Grupo(), "Destino");
        EXPECT_EQ(Numeros(f.quLista), QStringList{"000300"});
        f.Inserir();
        EXPECT_EQ(f.quLista.FieldByName("CODIGODESTINO").AsString(), "00010");
        EXPECT_EQ(f.quLista.FieldByName("NOMEDESTINO").AsString(), "FORNECEDOR DEZ");
        f.quLista.Cancel();
    });
}

// The cheque search answers with the cheque of that number.
void ChequeNaPesquisa(const QString& numero)
{
    // Call this before the key that opens the search, because the key handler blocks until the
    // search closes. The number is captured by value since this function has returned by the time
    // the timer fires.
    QTimer::singleShot(0, [numero] {
        ASSERT_NE(fmPesquisaCheque, nullptr);
        fmPesquisaCheque->Pesquisar(FiltroCheque{});
        fmPesquisaCheque->quConsulta.Locate("NUMERO_CHEQUE", numero);
        fmPesquisaCheque->SetModalResult(ui::mrOk);
    });
}

// sendEvent delivers the key straight to the widget, whatever has the focus, and returns only
// after the handler and any dialog it opened have finished.
void TeclaChequeTitulo(QWidget& w, int tecla)
{
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST_F(ChequesTitulo, VinculaEDesvincula)
{
    // Both cheques start without a contract and with issuer 00002, so any link or change of issuer
    // comes from the keys pressed below.
    for (const char* numero : {"'000113'", "'000115'"})
        LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "TIPO_LANCAMENTO",
                                 "CHSITUACAO", "CODIGO_EMITENTE", "VALOR", "DATA_EMISSAO", "CONTA_CORRENTE"},
                    {"'001'", "'1234'", numero, "0", "'C'", "'A'", "'00002'", "25", "'2025-01-20'", "'9988'"});
    QStringList depois;
    Abre(true, "000100", "00001", 100, [&](TfmChequeContas& f) {
        // F7 links the chosen cheque to the title, while F8 also turns its issuer from 00002 into
        // 00001.
        ChequeNaPesquisa("000113");
        TeclaChequeTitulo(f, Qt::Key_F7);
        ChequeNaPesquisa("000115");
        TeclaChequeTitulo(f, Qt::Key_F8);
        // F6 acts on the current row, so the cursor is moved first, and the answer is registered
        // before the key because the question comes up while the key is handled.
        f.quLista.Locate("NUMERO_CHEQUE", "000111");
        tela->AnswerQuestion("Sim", "Desvincular Cheque?");
        TeclaChequeTitulo(f, Qt::Key_F6);
        depois = Numeros(f.quLista);
    });
    // In SQL a null in any part makes the whole concatenation null, so this one comparison proves
    // that all four columns were filled.
    EXPECT_EQ(Valor("select DUPLICATA_CONTRATO || '/' || DUPLICATA_SEQUENCIA || '/' || FILIAL || '/' || CLFOCODIGO "
                    "from ARQCHE01 where NUMERO_CHEQUE = '000113'").toString(),
              "000100/1/01/00001");
    EXPECT_EQ(Valor("select CODIGO_EMITENTE || '/' || DUPLICATA_CONTRATO from ARQCHE01 where NUMERO_CHEQUE = '000115'")
                  .toString(),
              "00001/000100");
    // An unlinked cheque may hold either null or an empty contract.
    EXPECT_TRUE(Valor("select DUPLICATA_CONTRATO from ARQCHE01 where NUMERO_CHEQUE = '000111'").isNull() ||
                Valor("select DUPLICATA_CONTRATO from ARQCHE01 where NUMERO_CHEQUE = '000111'").toString().isEmpty());
    EXPECT_FALSE(depois.contains("000111"));
    EXPECT_TRUE(depois.contains("000113"));
}

TEST_F(ChequesTitulo, TituloComoChequeDeUmaContaAPagar)
{
    const auto receberNaPesquisa = [] {
        QTimer::singleShot(0, [] {
            ASSERT_NE(fmPesquisaReceber, nullptr);
            fmPesquisaReceber->Pesquisar(FiltroTitulo{});
            fmPesquisaReceber->quConsulta.Locate("NUMERO_DOCUMENTO", "000100");
            fmPesquisaReceber->SetModalResult(ui::mrOk);
        });
    };
    // without the bank the cheque is refused before the title is touched
    Executa("update ACRC5001 set NUMERO_DO_BANCO = null");
    Abre(false, "0000777", "00010", 80, [&](TfmChequeContas& f) {
        f.Inserir();
        // The title's issue date of 2025-01-05 makes the account number mandatory, so it is
        // entered before the title is picked.
        f.quLista.FieldByName("CONTA_CORRENTE").SetAsString("12345");
        receberNaPesquisa();
        tela->Clear();
        tela->AnswerQuestion("Sim", "Deseja baixar documento?");
        ui::Guard([&] { f.TituloComoCheque(); });
        EXPECT_EQ(tela->LastMessage(), "Nº Banco do Cheque não informado.");
        f.quLista.Cancel();
    });
    // The question was answered with yes, yet the status is still blank: the refused cheque left
    // the title open.
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000100'").toString(), " ");

    Executa("update ACRC5001 set NUMERO_DO_BANCO = '001'");
    Abre(false, "0000777", "00010", 80, [&](TfmChequeContas& f) {
        f.Inserir();
        f.quLista.FieldByName("CONTA_CORRENTE").SetAsString("12345");
        receberNaPesquisa();
        tela->AnswerQuestion("Sim", "Deseja baixar documento?");
        f.TituloComoCheque();
    });
    // Settling marks the title with an asterisk, raises the paid value from 30 to the full 100 and
    // dates the payment today.
    EXPECT_EQ(Valor("select SITUACAO_DOCUMENTO || '/' || cast(VALOR_PAGO as integer) || '/' || cast(DATA_PAGAMENTO as date) from ACRC5001 "
                    "where NUMERO_DOCUMENTO = '000100'").toString(),
              "*/100/" + QDate::currentDate().toString("yyyy-MM-dd"));
    // The cheque is built from the title: its number is the document number, the agency is the
    // bearer code 123 and the due date is the title's. The value is the title's full 100, neither
    // the open 70 nor the 80 of the payable.
    EXPECT_EQ(Valor("select NUMERO_BANCO || '/' || AGENCIA || '/' || cast(DATA_VCTO as date) || '/' || "
                    "cast(DATA_EMISSAO as date) || '/' || cast(VALOR as integer) || '/' || FILIAL || '/' || CODIGODESTINO from ARQCHE01 "
                    "where NUMERO_CHEQUE = '000100'").toString(),
              "001/123/2025-02-05/2025-01-05/100/01/00001");
}

} // namespace
