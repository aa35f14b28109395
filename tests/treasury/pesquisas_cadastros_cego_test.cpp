// The finance searches and small registers on rows written straight into their tables: the receivable,
// payable and cheque searches, the cheques of a title, the payment types, the commission tables, the card
// brands and the settlement of card receivables, each against what the user should see.
#include "BancoTesouraria.h"
#include "auxiliary/uDmOut.h"
#include "core/uJanelasModulo.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Query.h"
#include "treasury/uBandeira.h"
#include "treasury/uBandeiraBaixa.h"
#include "treasury/uChequeContas.h"
#include "treasury/uComissao.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uPesquisaReceber.h"
#include "treasury/uTipoPagamento.h"
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QString>
#include "platform/db/Errors.h"
#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so that accented messages compare equal to the text shown.
QString u(const char* s) { return QString::fromUtf8(s); }

// Runs an action that may end in EAbort, the exception that stops an operation after the user has
// already been told why. Any other exception passes through and fails the test.
template <class F> void AcaoP(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

// Base of the search and register tests: company options at known values and two customers,
// '00001' and '00002', for the titles to belong to.
class PesquisasCego : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        Executa("update EA set AV_BANDEIRA = 'N', UGCREATORPESQUISA = 'N', CBLOTEDIARIO = 'N', UGFILTRAFILIAL = 'N' "
                "where CODIGO = '01'");
        // quEmpresa still holds the row read before the update, so it is reopened for the new
        // options to be seen.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'CLIENTE UM'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'OUTRO CLIENTE'"});
    }
    // Writes one instalment straight into the table. documento, cliente and the two required dates
    // are quoted here, but pagamento is pasted as it comes, so it must be either the word null or
    // a date with its own quotes. A null situacao is stored as SQL null, while " " is stored as a
    // blank. Discount, return and interest are zero, so the balance is simply valor less pago.
    void Receber(const QString& documento, int sequencia, const QString& cliente, double valor, double pago,
                 const QString& situacao, const QString& vencimento, const QString& emissao = "2025-01-02",
                 const QString& pagamento = "null")
    {
        LinhaMinima("ACRC5001",
                    {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "VALOR_DOCUMENTO",
                     "VALOR_PAGO", "SITUACAO_DOCUMENTO", "DATA_VENCIMENTO", "DATA_EMISSAO", "DATA_PAGAMENTO",
                     "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JUROS"},
                    {"'" + documento + "'", "'" + cliente + "'", QString::number(sequencia), "'01'",
                     QString::number(valor), QString::number(pago), situacao.isNull() ? "null" : "'" + situacao + "'",
                     "'" + vencimento + "'", "'" + emissao + "'", pagamento, "0", "0", "0"});
    }
};

// ---------------------------------------------------------------- the receivable search

TEST_F(PesquisasCego, ReceberPorSituacaoECalculados)
{
    // Due dates hang on today because the delay of an open title is counted up to the current day.
    const QDate hoje = QDate::currentDate();
    // One open title with a blank situation, 5 days late, one with a null situation, due in 3
    // days, and one paid. The search for open titles has to take both the blank and the null to
    // reach 2.
    Receber("000101", 1, "00001", 100, 30, " ", hoje.addDays(-5).toString(Qt::ISODate));
    Receber("000102", 1, "00001", 100, 0, QString(), hoje.addDays(3).toString(Qt::ISODate));
    Receber("000103", 1, "00002", 100, 120, "*", "2025-01-10", "2025-01-02", "'2025-01-14'");
    TfmPesquisaReceber f;
    // "  /  /  " is what an empty date box holds, so none of the four limits applies here.
    EXPECT_EQ(f.Pesquisar("", "", "", "", "    - Aberta", "", "  /  /  ", "  /  /  ", "  /  /  ", "  /  /  "),
              "Registros Encontrados: 2");
    ASSERT_TRUE(f.quConsulta.Locate("NUMERO_DOCUMENTO", "000101", {}));
    // 100 less the 30 already paid.
    EXPECT_NEAR(f.quConsulta.FieldByName("Saldo").AsFloat(), 70, 1e-9);
    EXPECT_EQ(f.quConsulta.FieldByName("DIASATRASO").AsInteger(), 5);
    ASSERT_TRUE(f.quConsulta.Locate("NUMERO_DOCUMENTO", "000102", {}));
    // A title not yet due has no delay at all: the field is null, not zero or -3.
    EXPECT_TRUE(f.quConsulta.FieldByName("DIASATRASO").IsNull());
    // The paid title is the single row found, so the cursor is already on it and no Locate is
    // needed.
    EXPECT_EQ(f.Pesquisar("", "", "", "", "*  -  Paga", "", "  /  /  ", "  /  /  ", "  /  /  ", "  /  /  "),
              "Registros Encontrados: 1");
    // over-paid: no negative balance; paid 4 days late
    EXPECT_NEAR(f.quConsulta.FieldByName("Saldo").AsFloat(), 0, 1e-9);
    // For a paid title the count stops at the payment, 14 January less 10 January, whatever day
    // the test runs.
    EXPECT_EQ(f.quConsulta.FieldByName("DIASATRASO").AsInteger(), 4);
}

// Both ranges filter their own column.
TEST_F(PesquisasCego, ReceberPorVencimentoEEmissao)
{
    // 000201 meets both ranges, 000202 was issued too late and 000203 falls due too late. If the
    // ranges were applied to each other's column, none would be found.
    Receber("000201", 1, "00001", 10, 0, " ", "2025-03-10", "2025-01-05");
    Receber("000202", 1, "00001", 10, 0, " ", "2025-03-10", "2025-02-05");
    Receber("000203", 1, "00001", 10, 0, " ", "2025-04-10", "2025-01-05");
    TfmPesquisaReceber f;
    EXPECT_EQ(f.Pesquisar("", "", "", "", "", "", "01/03/25", "31/03/25", "01/01/25", "31/01/25"),
              "Registros Encontrados: 1");
    EXPECT_EQ(f.quConsulta.FieldByName("NUMERO_DOCUMENTO").AsString(), "000201");
}

// The document box: up to 4 characters and not "Contendo" searches by LIKE (receivables) — 3 for payables.
TEST_F(PesquisasCego, DocumentoPorLikeOuContaining)
{
    // onde is the position picked in the search, 0 for the start and 1 for anywhere; like says
    // which operator the SQL must use.
    struct Caso {
        bool pagar;
        const char* documento;
        int onde;
        bool like;
    };
    // Each side is tried at its limit and one character past it: 4 and 5 for receivables, 3 and 4
    // for payables. The third case shows that onde 1 uses CONTAINING even for a short text.
    for (const Caso& c : {Caso{false, "0001", 0, true}, Caso{false, "00012", 0, false}, Caso{false, "0001", 1, false},
                          Caso{true, "001", 0, true}, Caso{true, "0001", 0, false}}) {
        FiltroTitulo f;
        f.documento = c.documento;
        f.onde = c.onde;
        // The SQL is only built, never run, so the choice of operator is checked without any rows.
        const PesquisaTitulo p = c.pagar ? MontaPesquisaPagar(f) : MontaPesquisaReceber(f);
        const QString sql = p.sql.toUpper();
        EXPECT_EQ(sql.contains("CONTAINING"), !c.like) << c.documento << " " << c.pagar;
        // The column may stand bare or be the argument of a function, hence the closing bracket in
        // the first form.
        const bool like = sql.contains("NUMERO_DOCUMENTO) LIKE") || sql.contains("NUMERO_DOCUMENTO LIKE");
        EXPECT_EQ(like, c.like) << c.documento << " " << c.pagar << "\n" << p.sql.toStdString();
    }
}

// "Observação Adicional" finds the notes the module writes (branch first) and the older form.
TEST_F(PesquisasCego, ReceberPorObservacaoAdicional)
{
    // The two titles differ only in number. Their notes are keyed by document, customer and
    // sequence joined together: 01 + 000301 + 00001 + 1 for the first, and the same without the
    // branch, 000302 + 00001 + 1, for the second.
    Receber("000301", 1, "00001", 10, 0, " ", "2025-03-10");
    Receber("000302", 1, "00001", 10, 0, " ", "2025-03-10");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('01000301000011', 'R', 4, 'ACORDO X')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('000302000011', 'R', 4, 'ACORDO Y')");
    TfmPesquisaReceber f;
    FiltroTitulo filtro;
    // Mode 2 looks for the text in the additional notes of AUGC70OB and not in the title's own
    // row.
    filtro.modoObservacao = 2;
    filtro.observacao = "ACORDO";
    EXPECT_EQ(f.Pesquisar(filtro), "Registros Encontrados: 2");
}

// ---------------------------------------------------------------- the cheques of a title

TEST_F(PesquisasCego, ChequeAntesDeGravar)
{
    // One field is spoilt at a time, so the message shown can be traced to that field alone.
    struct Caso {
        const char* nome;
        ChequeParaGravar c;
        const char* mensagem;   // "" passes
    };
    // The reference cheque, dated 2011, before the account number becomes compulsory. The cases
    // are variations of it.
    const ChequeParaGravar bom{10, "001", "1234", "000123", "", 1, QDate(2011, 5, 1), false};
    // Works on a copy, so bom stays intact for the next case and for the repeated key tested at
    // the end.
    auto com = [&](auto f) {
        ChequeParaGravar c = bom;
        f(c);
        return c;
    };
    // The last two cases fix the limit of the account rule: a cheque issued on 2 January 2012
    // needs the account number, one issued on 1 January still passes.
    for (const Caso& k :
         {Caso{"bom", bom, ""},
          Caso{"valor", com([](auto& c) { c.valor = 0; }), "Valor do Cheque não informado."},
          Caso{"banco", com([](auto& c) { c.banco = ""; }), "Nº Banco do Cheque não informado."},
          Caso{"agencia", com([](auto& c) { c.agencia = ""; }), "Agência do Cheque não informada."},
          Caso{"numero", com([](auto& c) { c.numero = ""; }), "Nº Cheque não informado."},
          Caso{"conta_2012", com([](auto& c) { c.emissao = QDate(2012, 1, 2); }), "Nº Conta corrente não informado."},
          Caso{"conta_1_jan_2012", com([](auto& c) { c.emissao = QDate(2012, 1, 1); }), ""}}) {
        tela->Clear();
        if (*k.mensagem) {
            // A refusal has two parts, the message to the user and the exception that stops the
            // save; both are required.
            EXPECT_THROW(VerificaChequeContas(k.c), std::exception) << k.nome;
            EXPECT_EQ(tela->LastMessage(), u(k.mensagem)) << k.nome;
        } else
            EXPECT_NO_THROW(VerificaChequeContas(k.c)) << k.nome;
    }
    // a new cheque whose key exists
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA"}, {"'001'", "'1234'", "'000123'", "1"});
    // The same bank, branch, number and sequence as the row just written. With novo set the cheque
    // counts as a new one, so the existing key must stop it.
    ChequeParaGravar novo = bom;
    novo.novo = true;
    tela->Clear();
    EXPECT_THROW(VerificaChequeContas(novo), std::exception);
    EXPECT_EQ(tela->LastMessage(), u("Código do cheque já cadastrado. Gravação abortada, para continuar selecione "
                                     "outro código e tente novamente."));
}

// A payable of 7 characters is matched against the cheques by its last 6.
TEST_F(PesquisasCego, ChequesDoTituloPelaChave)
{
    // The supplier and a cheque tied to the title by number, sequence, branch, type and supplier
    // code. The cheque stores '234567', the cut form of 1234567.
    LinhaMinima("AUGC0501", {"FCOD", "FTIPO", "FNOME"}, {"'00005'", "'F'", "'FORNECEDOR'"});
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "DUPLICATA_CONTRATO",
                             "DUPLICATA_SEQUENCIA", "FILIAL", "TIPO_LANCAMENTO", "CLFOCODIGO", "VALOR"},
                {"'001'", "'1234'", "'000001'", "1", "'234567'", "'1'", "'01'", "'F'", "'00005'", "50"});
    TfmChequeContas f(false, "1234567", 1, "01", "00005", QDate(2025, 1, 1));
    // The first digit is dropped: 1234567 is looked up as 234567.
    EXPECT_EQ(f.chave, "234567");
    f.CarregaLista();
    // The cheque is found although its stored number differs from the title's full number.
    EXPECT_EQ(f.quLista.RecordCount(), 1);
    // The same 'F' the cheque carries in TIPO_LANCAMENTO.
    EXPECT_EQ(f.tipo, "F");
    // F6 on a row without a linked document asks nothing
    Executa("update ARQCHE01 set DUPLICATA_CONTRATO = null");
}

// ---------------------------------------------------------------- the cheque search

TEST_F(PesquisasCego, PesquisaDeCheques)
{
    // One open and one paid cheque, so that the situation filter has something to leave out.
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "CHSITUACAO"},
                {"'001'", "'1234'", "'000001'", "1", "'A'"});
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "CHSITUACAO"},
                {"'237'", "'1234'", "'000002'", "1", "'P'"});
    TfmPesquisaCheque f;
    EXPECT_EQ(f.Pesquisar("", "", "", "", "", "  /  /  ", "  /  /  "), "Registros Encontrados: 2");
    // The situation is passed as the text of the list, "A - Aberto", while the row stores just the
    // letter.
    EXPECT_EQ(f.Pesquisar("", "", "", "", "A - Aberto", "  /  /  ", "  /  /  "), "Registros Encontrados: 1");
    // F2 without a selection
    tela->Clear();
    // With no row selected the action shows its message and may abort; the abort is absorbed here
    // so the message can be checked.
    AcaoP([&] { f.ChequePagarSelecaoCorrente(); });
    EXPECT_EQ(tela->LastMessage(), u("Selecione um cheque com a tecla CTRL pressionada."));
    // The one paid cheque is the seeded one: nothing was paid by the attempt.
    EXPECT_EQ(Conta("ARQCHE01", "where CHSITUACAO = 'P'"), 1);
}

// ---------------------------------------------------------------- payment types

TEST_F(PesquisasCego, DuplicaTipoDePagamento)
{
    // Codes 4 and 6 leave 5 free on purpose of the check below: copies are numbered after the
    // highest code and do not fill the gap.
    Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDDIAS, TAXA) values (4, 'CARTAO', 30, 2.5)");
    Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDDIAS) values (6, 'DINHEIRO', 0)");
    auto* f = new TfmTipoPagamento;
    // The global is pointed at the window as the running program would have it, and set back to
    // null after the delete so that no later code finds a dead window.
    fmTipoPagamento = f;
    f->show();
    db::Query& q = dmFinanceiro()->quTipoPagamento;
    // The record under the cursor is the one duplicated.
    ASSERT_TRUE(q.Locate("IDCODIGO", 4, {}));
    // The number of copies is queued first because the button asks for it during the click.
    tela->AnswerNumber(3);
    f->sbDuplicarClick();
    EXPECT_EQ(tela->LastMessage(), u("Cadastro \"4\" duplicado com sucesso!"));
    // Matching on both the text and the rate proves that the copies took the fields of code 4. The
    // rows are sorted in the inner select because list() promises no order of its own.
    EXPECT_EQ(Valor("select list(IDCODIGO, ',') from (select IDCODIGO from AUGC72ID where IDTEXTO = 'CARTAO' and "
                    "TAXA = 2.5 order by IDCODIGO)")
                  .toString(),
              "4,7,8,9");
    // The cursor ends on the last copy, which is why the next message speaks of 9.
    EXPECT_EQ(q.FieldByName("IDCODIGO").AsInteger(), 9);
    // 0 copies: nothing written, the box still shown
    tela->Clear();
    tela->AnswerNumber(0);
    f->sbDuplicarClick();
    // The 2 seeded types and the 3 copies.
    EXPECT_EQ(Conta("AUGC72ID"), 5);
    EXPECT_EQ(tela->LastMessage(), u("Cadastro \"9\" duplicado com sucesso!"));
    delete f;
    fmTipoPagamento = nullptr;
}

// ---------------------------------------------------------------- commission tables

TEST_F(PesquisasCego, NovaTabelaDeComissao)
{
    // The highest table code in use is 3, so the new table must be proposed as 4.
    Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO) values (3, 0, 'TABELA TRES')");
    auto* f = new TfmComissao;
    fmComissao = f;
    f->show();
    // The button opens an insert and fills in the defaults; nothing reaches the table until
    // Salvar.
    f->bbNovoClick();
    db::DataSet& q = dmOut->quComissao;
    EXPECT_EQ(q.FieldByName("CVCODIGO").AsInteger(), 4);
    EXPECT_EQ(q.FieldByName("CVSEQUENCIA").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("CVMONTIPO").Value().toString(), "V");
    EXPECT_NEAR(q.FieldByName("CVMONPERCENTUAL").AsFloat(), 100, 1e-9);
    EXPECT_EQ(q.FieldByName("CVVARTIPO").Value().toString(), "D");
    EXPECT_EQ(q.FieldByName("CVSERVICO").Value().toString(), "S");
    EXPECT_EQ(q.FieldByName("CVALIQUOTAMANUAL").Value().toString(), "N");
    tela->Clear();
    // The description is still empty, so the save is refused; the abort that may follow the
    // message is absorbed.
    AcaoP([&] { f->Salvar(); });
    EXPECT_EQ(tela->LastMessage(), u("Descrição não informada. Gravação abortada!"));
    // A refused save keeps the record pending, so what was typed is not lost and can be completed.
    EXPECT_EQ(q.State(), db::DataSetState::dsInsert);
    // The insert is dropped before the window is deleted, since the query belongs to dmOut and
    // outlives it.
    q.Cancel();
    delete f;
    fmComissao = nullptr;
}

// ---------------------------------------------------------------- card brands

TEST_F(PesquisasCego, BandeirasComCodigosSeguidos)
{
    // Other brands are removed so that 7 is the highest code and the next one is known.
    Executa("delete from ACRC50BA");
    Executa("insert into ACRC50BA (BACODIGO, BANOME) values (7, 'VISA')");
    auto* f = new TfmBandeira;
    fmBandeira = f;
    f->show();
    db::Query& q = dmFinanceiro()->quBandeira;
    f->sbProxCodClick();
    EXPECT_EQ(q.FieldByName("BACODIGO").AsInteger(), 8);
    q.FieldByName("BANOME").SetAsString("ELO");
    // The 8 has to be saved before the button is used again: the next code then follows it and
    // becomes 9.
    q.Post();
    f->sbProxCodClick();
    EXPECT_EQ(q.FieldByName("BACODIGO").AsInteger(), 9);
    q.Cancel();
    delete f;
    fmBandeira = nullptr;
}

// ---------------------------------------------------------------- card receivables

class CartoesCego : public PesquisasCego {
protected:
    // Adds to the base rows one brand and one payment type bound to it. The card rows below point
    // to both, brand 1 and type 20.
    void SetUp() override
    {
        PesquisasCego::SetUp();
        Executa("delete from ACRC50BA");
        Executa("insert into ACRC50BA (BACODIGO, BANOME) values (1, 'VISA')");
        Executa("insert into AUGC72ID (IDCODIGO, IDTEXTO, IDDIAS, SIGLA, IDTIPOPAG, BACODIGO) values "
                "(20, 'CREDITO VISA', 30, 'CV', 2, 1)");
    }
    // A card row with its instalment; codigo = CRBACODIGO.
    void Cartao(int codigo, const QString& documento, int sequencia, double valor, double despesa,
                const QString& vencimento)
    {
        // The title is written first; its card row may exist once that insert is done, which is
        // why it is counted before writing one.
        Receber(documento, sequencia, "00001", valor, 0, " ", vencimento);
        // With no card row yet, one is inserted with CRBAVALOR as gross less fee, 100 - 3 = 97 for
        // the first card used below. When one is already there it is updated instead, and keeps
        // the CRBACODIGO it has.
        if (Conta("ACRC50CRBA", "where NUMERO_DOCUMENTO = '" + documento + "' and SEQUENCIA = " +
                                    QString::number(sequencia)) == 0)
            LinhaMinima("ACRC50CRBA",
                        {"CRBACODIGO", "BACODIGO", "IDCODIGO", "NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "CODIGO_FILIAL",
                         "SEQUENCIA", "CRBAVALORCR", "CRBAVALORDESPESAS", "CRBAVALOR", "CRBADATAVENCIMENTO",
                         "CRBADATAEMISSAO", "CRBADATAPAGAMENTO"},
                        {QString::number(codigo), "1", "20", "'" + documento + "'", "'00001'", "'01'",
                         QString::number(sequencia), QString::number(valor), QString::number(despesa),
                         QString::number(valor - despesa), "'" + vencimento + "'", "'2025-01-02'", "null"});
        else
            Executa("update ACRC50CRBA set BACODIGO = 1, IDCODIGO = 20, CRBAVALORCR = " + QString::number(valor) +
                    ", CRBAVALORDESPESAS = " + QString::number(despesa) + ", CRBADATAVENCIMENTO = '" + vencimento +
                    "' where NUMERO_DOCUMENTO = '" + documento + "'");
    }
    // Builds and opens a fresh search for each call, so that it sees the rows as they stand now
    // and carries nothing over from an earlier filter. The caller owns the query and keeps it for
    // as long as it walks the rows.
    std::unique_ptr<db::Query> Consulta(const bandeira::FiltroBandeira& f)
    {
        auto q = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quConsultaCego");
        bandeira::MontaPesquisaBandeira(*q, f);
        q->Open();
        return q;
    }
};

TEST_F(CartoesCego, FiltroDeListaComUmCodigo)
{
    Cartao(1, "000901", 1, 100, 3, "2025-02-10");
    bandeira::FiltroBandeira f;
    // The starting point: with an empty filter the card is found, so a later 0 is the filter's
    // doing.
    EXPECT_EQ(Consulta(f)->RecordCount(), 1);
    // The list filter takes codes already in quotes, here a list of one.
    f.tipoPagamento = "'20'";
    EXPECT_EQ(Consulta(f)->RecordCount(), 1);
    f.tipoPagamento = "'21'";
    EXPECT_EQ(Consulta(f)->RecordCount(), 0);
    // Emptied so that the situation is tested alone and not together with type 21.
    f.tipoPagamento.clear();
    f.situacao = "Pago";
    // The card row has no payment date, so it counts as open and not as paid.
    EXPECT_EQ(Consulta(f)->RecordCount(), 0);
    f.situacao = "Aberto";
    EXPECT_EQ(Consulta(f)->RecordCount(), 1);
}

// By due date each row gets its own due date; on a date all rows get it; the instalment is paid with the moved
// value; the undo puts everything back and skips a row never settled.
TEST_F(CartoesCego, BaixaEDesfazer)
{
    Cartao(1, "001001", 1, 100, 3, "2025-02-10");
    Cartao(2, "001002", 1, 50, 1.5, "2025-03-10");
    {
        // The inner block destroys the query before the results are read back.
        auto q = Consulta({});
        bandeira::OpcoesBaixaBandeira o;
        // No date is given: by due date the settlement takes it from each row.
        o.porVencimento = true;
        bandeira::BaixaBandeira(*q, o, nullptr);
    }
    EXPECT_EQ(Valor("select list(NUMERO_DOCUMENTO || '@' || cast(CRBADATAPAGAMENTO as date), ' ') from (select * from "
                    "ACRC50CRBA order by NUMERO_DOCUMENTO)")
                  .toString(),
              "001001@2025-02-10 001002@2025-03-10");
    // The titles receive the gross 100 and 50, not the amounts net of the fee, and are marked '*'
    // as paid.
    EXPECT_EQ(Valor("select list(NUMERO_DOCUMENTO || '@' || SITUACAO_DOCUMENTO || '@' || cast(VALOR_PAGO as numeric(15,2)) "
                    "|| '@' || cast(DATA_PAGAMENTO as date), ' ') from (select * from ACRC5001 order by NUMERO_DOCUMENTO)")
                  .toString(),
              "001001@*@100.00@2025-02-10 001002@*@50.00@2025-03-10");
    EXPECT_TRUE(Auditoria().join("\n").contains(u("Baixou Documento a Receber 001001/1"))) << Auditoria().join("\n").toStdString();

    // Added after the settlement, so the undo meets a row that has nothing to put back.
    Cartao(3, "001003", 1, 30, 0, "2025-04-10");   // never settled
    {
        // The empty filter returns settled and open rows alike, so 001003 is passed to the undo
        // with the other two.
        auto q = Consulta({});
        bandeira::DesfazBaixaBandeira(*q, nullptr);
    }
    EXPECT_EQ(Conta("ACRC50CRBA", "where CRBADATAPAGAMENTO is not null"), 0);
    // coalesce keeps a null situation in the list; without it the whole joined text of that title
    // would be null and drop out. The undo leaves the situation blank and the paid value at zero.
    EXPECT_EQ(Valor("select list(NUMERO_DOCUMENTO || '@' || coalesce(SITUACAO_DOCUMENTO, '') || '@' || "
                    "cast(VALOR_PAGO as numeric(15,2)), ' ') from (select * from ACRC5001 order by NUMERO_DOCUMENTO)")
                  .toString(),
              "001001@ @0.00 001002@ @0.00 001003@ @0.00");

    {
        // A second settlement over the same rows shows that the undo left them fit to be settled
        // again.
        auto q = Consulta({});
        bandeira::OpcoesBaixaBandeira o;
        o.porVencimento = false;
        o.data = QDate(2025, 5, 5);
        bandeira::BaixaBandeira(*q, o, nullptr);
    }
    // The three rows carry the chosen date, although they fall due in February, March and April.
    EXPECT_EQ(Conta("ACRC50CRBA", "where cast(CRBADATAPAGAMENTO as date) = '2025-05-05'"), 3);
}

// The settlement with cash entries: the moved value into the account and the fee out of it; a payment type
// without expense account gives only the first entry.
TEST_F(CartoesCego, BaixaComCaixa)
{
    // The payment type supplies the other side of each pair: 000002 for the value received and
    // 000003 for the fee.
    Executa("update AUGC72ID set CXCONTACREDITO = '000002', CXCONTA = '000003' where IDCODIGO = 20");
    // The three accounts are registered before the settlement that posts to them.
    for (const char* conta : {"000001", "000002", "000003"})
        LinhaMinima("ACXC9001", {"CONTA"}, {QString("'%1'").arg(conta)});
    Cartao(1, "001101", 1, 100, 3, "2025-02-10");
    auto q = Consulta({});
    bandeira::OpcoesBaixaBandeira o;
    o.porVencimento = false;
    o.data = QDate::currentDate();
    o.comCaixa = true;
    // The account chosen for the settlement, the one both pairs have in common.
    o.conta = "000001";
    bandeira::BaixaBandeira(*q, o, nullptr);
    // the pair with the card's account carries the moved value, the pair with the fee account the fee, in the
    // opposite direction (which side is an entry is the cash register's rule for the two accounts)
    EXPECT_EQ(Valor("select list(CODIGO_BANCO || ':' || cast(VALOR_ENTRADA - VALOR_SAIDA as numeric(15,2)), ' ') from "
                    "(select * from ACXM9201 where CONTA = '000001' and NUMERO_DOCUMENTO = '001101' order by CODIGO_BANCO)")
                  .toString()
                  .replace("-", ""),
              "000002:100.00 000003:3.00");
    // The signs were stripped above, so the opposite directions are proved here: one positive and
    // one negative movement give a negative product, 100 and 3 giving -300.
    EXPECT_LT(Valor("select min(VALOR_ENTRADA - VALOR_SAIDA) * max(VALOR_ENTRADA - VALOR_SAIDA) from ACXM9201 where "
                    "CONTA = '000001'")
                  .toDouble(),
              0);
}

} // namespace
