// The document header's rules: a new header's defaults, the date carried to the items, the checks of the
// save with their messages, the access key, the key number, the special-operations password, the count
// completion and the payables and receivables against the total.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/os/Protect.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// Shared base of the header tests: each one opens a document through the inherited helpers,
// changes or saves the header, and reads the outcome from the tables or from the messages caught
// by `tela`. What it adds is an active window, because some checks of the save depend on which
// window is in front, and a save that always has a changed field.
class CabecalhoDocumento : public DocumentoRegras {
protected:
    void TearDown() override
    {
        // The window goes first, then the receivables hook. A test sets that hook to a lambda
        // holding a reference to its own local list, so it must not outlive the test in the shared
        // services object.
        janela.reset();
        ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = nullptr;
        DocumentoRegras::TearDown();
    }
    // A window of that name made the active one, as the document windows are while the user types.
    void Janela(const QString& nome)
    {
        janela = std::make_unique<ui::Form>(nome);
        janela->show();
        QApplication::setActiveWindow(janela.get());
    }
    // Saves the open header the way the screen does. When a check refuses the post, the exception
    // leaves before the commit and the header stays in edit, which is why the tests call
    // `M().Cancel()` after a refused save.
    void Grava()
    {
        M().Edit();
        M().FieldByName("OBSERVACAO_NF").SetAsString("gravado");
        M().Post();
        dm->IBTransaction1.CommitRetaining();
    }
    // Owns the one window at a time; a second call to `Janela` in the same test replaces and
    // destroys the first.
    std::unique_ptr<ui::Form> janela;
};

TEST_F(CabecalhoDocumento, NovoDocumentoComSeusPadroesSemEventosDeCampo)
{
    Abre();
    int eventos = 0;
    // The four fields get counting handlers before the insert, so a default that fired its field's
    // change event would show up as a count above zero.
    for (const char* c : {"LOCAL_DOC", "SERIE_DOC", "DATA", "HORA_SAIDA"})
        M().FieldByName(c).OnChange = [&eventos](db::Field&) { ++eventos; };
    const QTime antes = QTime::currentTime();
    M().Insert();
    EXPECT_EQ(eventos, 0);
    EXPECT_EQ(M().FieldByName("LOCAL_DOC").AsString(), "01");
    EXPECT_EQ(M().FieldByName("SERIE_DOC").AsString(), "F");
    EXPECT_EQ(M().FieldByName("MECALCULOAUTOMATICO").AsString(), "S");
    EXPECT_EQ(M().FieldByName("DATA").AsDate(), QDate::currentDate());
    const QTime hora = QTime::fromString(M().FieldByName("HORA_SAIDA").AsString(), "HH:mm");
    EXPECT_TRUE(hora.isValid());
    // The exit time keeps no seconds, so it can lie up to a minute before the clock read earlier:
    // 10:15:42 against a stored 10:15 gives 42.
    EXPECT_LE(hora.secsTo(antes), 60);
    EXPECT_DOUBLE_EQ(M().FieldByName("TOTAL_DOC").AsFloat(), 0);
    // Null is tested apart from the value, since the freight must hold a real zero and not just
    // read as one.
    EXPECT_FALSE(M().FieldByName("FRETE").IsNull());
    EXPECT_EQ(M().FieldByName("MEMODO").AsString(), "N");
    M().FieldByName("SERIE_DOC").SetAsString("02");
    EXPECT_EQ(eventos, 1);   // the handlers are back once the defaults are set
    M().Cancel();
}

TEST_F(CabecalhoDocumento, DataDoMovimentoLevadaAosItens)
{
    Abre();
    NovoItem("P1", 1, 10);
    NovoItem("P2", 1, 10);
    M().Edit();
    M().FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2026, 4, 2), QTime(0, 0)));
    // Counted while the header is still in edit, so it is the change of the date field that
    // updates both items, not the save.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DATA = '2026-04-02'").toInt(), 2);
    M().Cancel();
    Abre(124);
    M().Edit();
    M().FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2026, 4, 3), QTime(0, 0)));
    // No item is entered for document 124, so its new date must land on no row at all, those of
    // document 123 included.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DATA = '2026-04-03'").toInt(), 0);
    M().Cancel();
}

TEST_F(CabecalhoDocumento, TipoDaOperacaoConformeAJanela)
{
    // The same operation 6 is refused under `fmSaida` and accepted under `fmOutra`; only the
    // active window differs between the two saves.
    Operacao(6, "TIPO_OP = '0'");
    Abre(123, 6);
    Janela("fmSaida");
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Tipo de operação inválida para saída de mercadoria!");
    // A refusal must not lose what the clerk typed: the header remains in edit with the new text
    // still in its field.
    EXPECT_EQ(M().State(), db::DataSetState::dsEdit);
    EXPECT_EQ(M().FieldByName("OBSERVACAO_NF").AsString(), "gravado");
    M().Cancel();
    Janela("fmOutra");
    Grava();
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401 where DOCUMENTO = 123").toString(), "gravado");
    Janela("fmEntrada");
    Abre(124, 1);
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Tipo de operação inválida para entrada de mercadoria!");
    M().Cancel();
}

TEST_F(CabecalhoDocumento, ChaveDeAcesso)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'F', 'FORNECEDOR')");
    // Positions 21-22 hold the model 55, 23-25 the series 009 and 26-34 the number 000001234,
    // stored as 1234. One character is lacking at the end, so these parts can still be read.
    const QString chave = "3526031234567800019955009000001234123456789";   // 43 characters
    struct Caso {
        const char* nome;
        int especifico;
        QString chave;
        QString mensagem, serie;
    };
    // All the keys are one character short, yet only the company set to 42 refuses them. In the
    // last case the series reads 0A9, which is not a number, so it stays empty while model and
    // number are still taken.
    for (const Caso& c : {Caso{"curta_cliente_42", 42, chave, "A chave de acesso deve possuir 44 caracteres", ""},
                          Caso{"curta_outro_cliente", 0, chave, "", "009"},
                          Caso{"letras_na_serie", 0, "35260312345678000199550A9000001234123456789", "", ""}}) {
        // Each round uses document 300 again, and the selects below have no filter, so the table
        // must hold a single header.
        Executa("delete from ACEM1401");
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(c.especifico));
        Abre(300, 5, "01", "MENFEIDNOTA = '" + c.chave + "'");
        // Drops messages left by the opening, so that the last one can only come from the save.
        tela->Clear();
        if (!c.mensagem.isEmpty()) {
            EXPECT_THROW(Grava(), db::EAbort) << c.nome;
            EXPECT_EQ(tela->LastMessage(), c.mensagem) << c.nome;
            M().Cancel();
            continue;
        }
        Grava();
        EXPECT_EQ(Valor("select MEMODELO from ACEM1401").toString(), "55") << c.nome;
        EXPECT_EQ(Valor("select coalesce(MENFESERIE, '') from ACEM1401").toString(), c.serie) << c.nome;
        EXPECT_EQ(Valor("select MENFEDOCUMENTO from ACEM1401").toString(), "1234") << c.nome;
    }
}

TEST_F(CabecalhoDocumento, ChaveDoDocumento)
{
    Abre(123, 1, "01", "MECHAVE = 5");
    Grava();
    EXPECT_EQ(Valor("select MECHAVE from ACEM1401 where DOCUMENTO = 123").toInt(), 5);
    // A key of 0 asks for a new one. The expected 6 is one above the 5 saved for document 123, so
    // the two halves must run in this order.
    Abre(124, 1, "01", "MECHAVE = 0");
    Grava();
    EXPECT_EQ(Valor("select MECHAVE from ACEM1401 where DOCUMENTO = 124").toInt(), 6);
}

TEST_F(CabecalhoDocumento, NumeroDoDocumentoDuplicado)
{
    Abre(123, 1, "01");
    // Moves the dataset off document 123 before the insert. The new record then repeats its
    // number, series, client and operation, and the stored row is what the post must find.
    Fiscal().CarregarDocumento("0", "00001", "01", "1", "01");
    M().Insert();
    M().FieldByName("DOCUMENTO").SetAsString("123");
    M().FieldByName("SERIE_DOC").SetAsString("01");
    M().FieldByName("COD_CLI").SetAsString("00001");
    M().FieldByName("OPERACAO_DOC").SetAsString("1");
    EXPECT_THROW(M().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Nota Fiscal já existente. Gravação Abortada!");
    EXPECT_EQ(M().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(M().FieldByName("DOCUMENTO").AsString(), "123");
    M().Cancel();
}

TEST_F(CabecalhoDocumento, SenhaDeOperacoesEspeciais)
{
    // With no password registered, the save of series 03 is refused with a message of its own
    // instead of comparing anything.
    Empresa("SENHAMORREL = ''");
    Abre(123, 1, "03");
    Janela("fmSaida");
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Para fazer essa operação o administrador do sistema deve informar uma senha para "
                                   "operações especiais nos dados da empresa!");
    EXPECT_EQ(tela->Pending(), 0);
    M().Cancel();
    // The company row keeps the hash, while the answers below are given in plain text as a user
    // would type them.
    Empresa("SENHAMORREL = '" + os::HashPassword("segredo", 1000) + "'");
    Recarrega(123, 1, "03");
    // The answer is queued before the save because the question comes up in the middle of the
    // post.
    tela->AnswerPassword("errada");
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    M().Cancel();
    tela->AnswerPassword("segredo");
    Grava();
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401").toString(), "gravado");
}

TEST_F(CabecalhoDocumento, ContasAPagarContraOTotal)
{
    Empresa("I_CP = 'C'");
    Janela("fmEntrada");
    db::MemTable quPagar("quPagar");
    quPagar.AddField("SERIE_DCTO", db::FieldType::ftString, 3);
    quPagar.Open();
    quPagar.Append();
    quPagar.FieldByName("SERIE_DCTO").SetAsString("");
    quPagar.Post();
    // The hook set next refers to the local `quPagar`, and `TearDown` does not clear it, so the
    // whole set of services is copied here and put back at the end.
    const TServicosFinanceiro antes = ServicosFinanceiro();
    ServicosFinanceiro().ContasPagar = [&quPagar]() -> db::DataSet& { return quPagar; };
    Executa("insert into ACPC6001 (NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, CODIGO_FORNECEDOR,"
            " VALOR_DCTO) values ('300', 1, '1', '01', '00001', 100.00)");
    // The payables add up to 100.00. A total of 100.004 differs by less than a cent and is saved;
    // the later 100.01 differs by a whole cent and is refused.
    Abre(300, 5, "01", "MECALCULOAUTOMATICO = 'N', TOTAL_DOC = 100.004");
    NovoItem("P1", 1, 100);
    Grava();
    EXPECT_EQ(Valor("select OBSERVACAO_NF from ACEM1401").toString(), "gravado");
    // The row is changed behind the open dataset, so the header has to be reloaded before the save
    // can see the new total.
    Executa("update ACEM1401 set TOTAL_DOC = 100.01");
    Recarrega(300, 5);
    EXPECT_THROW(Grava(), db::EAbort);
    // Amounts are shown without padding zeros, so 100.00 appears as 100, and the lines are parted
    // by a bare carriage return.
    EXPECT_EQ(tela->LastMessage(), "Valor das contas a pagar difere do valor do documento! Operação Abortada.\r"
                                   "Valor Documento : 100.01\rValor Contas a Pagar: 100");
    M().Cancel();
    ServicosFinanceiro() = antes;
}

TEST_F(CabecalhoDocumento, ParcelasAPagarProcuradasPeloCodigoDoContasAPagar)
{
    Empresa("I_CP = 'S'");
    QStringList procurados;
    int geradas = 0;
    // Records the arguments and loads nothing, which leaves the save with no instalments and makes
    // it generate them.
    ServicosFinanceiro().CarregaParcelasPagar = [&procurados](const QString& cliente, const QString& documento,
                                                              const QString& condicao, const QString& serie) {
        procurados << cliente + "|" + documento + "|" + condicao + "|" + serie;
    };
    ServicosFinanceiro().GerarEntradaCPagar = [&geradas] { ++geradas; };
    // an entry whose payables are kept under payable code 555
    Abre(300, 5, "01", "MECALCULOAUTOMATICO = 'N', TOTAL_DOC = 100, TAB_VENC = '001', PGCODIGO = 555");
    NovoItem("P1", 1, 100);
    Grava();
    // every save looks for them under that code (the header is saved again once its totals change)
    ASSERT_FALSE(procurados.isEmpty());
    // The second part is the payable code 555, not document 300, and the third is a piece of SQL
    // that narrows the search to location 01.
    for (const QString& p : procurados)
        EXPECT_EQ(p, "00001|555| and Pag.pgLocal= '01'|01");
    EXPECT_EQ(geradas, procurados.size()) << "none loaded (the stand-in loads nothing): they are generated";
    // Both lambdas hold references to locals of this test, and `TearDown` clears only the returns
    // hook.
    ServicosFinanceiro().CarregaParcelasPagar = nullptr;
    ServicosFinanceiro().GerarEntradaCPagar = nullptr;
}

TEST_F(CabecalhoDocumento, DevolucaoRecusadaNaoLancaNoReceber)
{
    Operacao(8, "TIPO_OP = 'D', OFCUPOMFISCAL = 'J'");
    QStringList lancados;
    ServicosFinanceiro().DevolucaoNotaFiscalContasReceber = [&lancados](const QString& d, const QString&,
                                                                      const QString&, double v, const QString&) {
        lancados << d + "=" + QString::number(v);
        return 0.0;
    };
    Abre(400, 8, "01", "QTDE_ANTERIOR_BALANCO = 55, MECALCULOAUTOMATICO = 'N', TOTAL_DOC = 80");
    EXPECT_THROW(Grava(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe o Código do Modelo do documento de arrecadação.");
    // The check of the model code must come before the posting to receivables; otherwise a refused
    // return would leave an entry there with no saved document behind it.
    EXPECT_TRUE(lancados.isEmpty());
    M().Cancel();
    Executa("update AFVC0901 set OFCUPOMFISCAL = '' where COD_OP = 8");
    Recarrega(400, 8);
    Grava();
    // Exactly one posting, under the 55 of `QTDE_ANTERIOR_BALANCO` padded to six digits and not
    // under document 400, for the total of 80.
    EXPECT_EQ(lancados, QStringList{"000055=80"});
}

TEST_F(CabecalhoDocumento, BalancoCompletadoComOsLocais)
{
    Empresa("PRAVISALOCAL = 'B'");
    Operacao(99, "TIPO_OP = 'C'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('LA', 'LOCAL A', '01')");
    Abre(500, 99, "AC");
    // P1 has its general line, P2 was counted only in location LA; P2 had 5 in LA before the count
    Balanco("P2", 5, QDate(2026, 3, 1), QTime(8, 0), "LA");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
            " QUNATIDADEPRODUTO, BAIXA, DATA) values (500, 'AC', '00001', 99, '01', 1, 'P1', 4, 'S', '2026-03-10')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, LECODIGO,"
            " QUNATIDADEPRODUTO, BAIXA, DATA) values (500, 'AC', '00001', 99, '01', 2, 'P2', 'LA', 3, 'S', '2026-03-10')");
    Recarrega(500, 99, "AC");
    // The save stops to ask about products without a general line; this queued answer picks the
    // automatic completion.
    tela->AnswerQuestion("Automático", "Balanço possui itens sem balanço geral!");
    Grava();
    // An empty or null `LECODIGO` marks a general line. P1 already had one and gains no second, so
    // the 2 are P1's and the one added for P2.
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 500 and coalesce(LECODIGO, '') = ''").toInt(), 2);
    // The added line takes the next number after the existing 1 and 2.
    EXPECT_EQ(Valor("select SEQUENCIA from ACEM14IT where DOCUMENTO = 500 and CODIGOPRODUTO = 'P2' and"
                    " coalesce(LECODIGO, '') = ''").toInt(), 3);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

} // namespace

namespace {

// A whole exit typed as the exit window types it: the header's fields, two items, the save; then found again.
TEST_F(CabecalhoDocumento, SaidaDigitadaGravadaComImpostosETotais)
{
    Executa("update AFVC0901 set ICMS = 18, OFSOMARFRETE = 'S' where COD_OP = 1");
    // Sets rounding instead of truncation: the products come to 45.015, which is 45.02 rounded but
    // would be 45.01 cut off.
    Empresa("PVTRUNCAVALOR = 'N'");
    Abre(900, 1, "01", "FRETE1_2 = '2'");
    for (const auto& [produto, quantidade, valor] : {std::tuple{"P1", "3", "10.005"}, std::tuple{"P2", "2", "7.5"}}) {
        I().Append();
        I().FieldByName("CODIGOPRODUTO").SetAsString(produto);
        I().FieldByName("QUNATIDADEPRODUTO").SetAsString(quantidade);
        I().FieldByName("VALOR_UNITARIOPRODUTO").SetAsString(valor);
        I().FieldByName("ICMS_ITEM").SetAsString("18");
        I().Post();
    }
    M().Edit();
    // The freight is entered after the items are posted, so this second save has to bring it into
    // the total.
    M().FieldByName("FRETE").SetAsString("10");
    M().Post();
    dm->IBTransaction1.CommitRetaining();
    // Reads the document back by its keys, so the totals checked are the stored ones and not those
    // left in memory.
    Fiscal().CarregarDocumento("900", "00001", "01", "1", "01");
    ASSERT_FALSE(M().IsEmpty());
    // 30.015 + 15.00 of products and 10 of freight, to the cent
    EXPECT_DOUBLE_EQ(M().FieldByName("TOTAL_PRODUTOS").AsFloat(), 45.02);
    EXPECT_DOUBLE_EQ(M().FieldByName("TOTAL_DOC").AsFloat(), 55.02);
    // The tax is checked against the item's own stored base, 18 percent rounded to the cent,
    // rather than against a fixed amount.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITVALORICMS", 900).toDouble(),
                     Arredonda2Monetario(ItemGravado(1, "MEITBASEICMS", 900).toDouble() * 0.18));
    // Keeps the check above from passing on nothing, as a base of zero would also match a tax of
    // zero.
    EXPECT_GT(ItemGravado(1, "MEITBASEICMS", 900).toDouble(), 30);
}

} // namespace
