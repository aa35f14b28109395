// The day reminders: the digests' exact lines over small fixtures, on a fixed Monday (1 June 2026).
#include "principal_fixture.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/db.h"
#include "platform/ui/Guard.h"
#include "search/uLembrete.h"
#include <QDate>
#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The weekday matters as well as the date: on a Monday the birthday digest reaches back to Friday,
// here 29 May, which also crosses a month boundary.
const QDate kSegunda(2026, 6, 1);

// A date literal the given number of days from the fixed Monday.
QString D(int dias)
{
    // The quotes are part of the result, ready to be joined into SQL: D(2) gives '2026-06-03'.
    return "'" + kSegunda.addDays(dias).toString("yyyy-MM-dd") + "'";
}
// The same offset in the short form the digests print: Curta(-5) gives 27/05/26. Some cases also
// use it inside their SQL.
QString Curta(int dias)
{
    return kSegunda.addDays(dias).toString("dd/MM/yy");
}

// Fixture that pins the reminders' day to kSegunda and turns a reminder window into a list of
// lines, so that a test can compare the whole text.
class LembreteTeste : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        DiaDosLembretes() = [] { return kSegunda; };
    }
    void TearDown() override
    {
        // The day source is global, so it is cleared before the next test can pick up the fixed
        // Monday.
        DiaDosLembretes() = nullptr;
        PrincipalTeste::TearDown();
    }
    // The lines of the reminder window the action shows (closed at once); empty when none showed.
    QStringList Lembrete(const std::function<void(TfmPrincipal&)>& acao)
    {
        // Fetched before the timer is armed, so that events handled while the main window is being
        // created cannot use up the single shot.
        TfmPrincipal& j = Janela();
        QStringList linhas;
        QTimer vigia;
        vigia.setSingleShot(true);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // The shot can also fire in some other event loop with no reminder open; then nothing
            // is read or closed.
            if (fmLembrete) {
                // A text ending in a line break yields a final empty string, which is why many
                // expected lists end in "". Even an empty text would give one element, so an empty
                // list means that no window was read.
                linhas = fmLembrete->meLembrete->toPlainText().split('\n');
                fmLembrete->Close();
            }
        });
        vigia.start(0);
        ui::Guard([&] { acao(j); });
        // If no window ran an event loop, the shot is still pending here; it is dropped and linhas
        // stays empty.
        vigia.stop();
        return linhas;
    }
};

// One row of the digest table: preparo holds SQL statements run in order, acao triggers the
// digest, and esperado is its complete text line by line, blank lines included.
struct CasoLembrete {
    const char* nome;
    QStringList preparo;
    std::function<void(TfmPrincipal&)> acao;
    QStringList esperado;
};

class Digestos : public LembreteTeste, public ::testing::WithParamInterface<CasoLembrete> {};

TEST_P(Digestos, LinhasExatas)
{
    const CasoLembrete& c = GetParam();
    for (const QString& sql : c.preparo)
        Executa(sql);
    // Setting a column to itself changes no value; the call is made only for the reopening.
    if (!c.preparo.isEmpty())
        Empresa("CODIGO = CODIGO");   // reopens the company record after its changes
    EXPECT_EQ(Lembrete(c.acao), c.esperado);
}

// These prefixes end at "values ", and each case adds its own tuple, so the order of columns here
// fixes the order of values in every case that uses them.
const QString kProduto =
    "insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, PRATIVO) values ";
const QString kCliente =
    "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLDATANASCIMENTO, DATA_CADASTRO) values ";
const QString kPagar = "insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                       "DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, SITUACAO, PGUSUARIO) values ";
const QString kSep60(60, '-');

// Named functions for the label clicks, so that a case can state its trigger as a plain value.
void Produtos(TfmPrincipal& j) { j.laEstoqueClick(); }
void Clientes(TfmPrincipal& j) { j.laClientesClick(); }
void Receber(TfmPrincipal& j) { j.laReceberClick(); }
void Pagar(TfmPrincipal& j) { j.LaPagarClick(); }
void Pedidos(TfmPrincipal& j) { j.laPedidosClick(); }
void Geral(TfmPrincipal& j) { j.laGeralClick(); }

// Most cases pair a row that must be listed with one that must not. Product 00002 has zero stock
// too but PRATIVO 'N', so only 00001 appears. With PRCADASTRO '3', Friday 29 May and Monday 1 June
// are listed and Thursday 28 May is not; the 'J' client goes under the foundation heading. A
// registration on 01/06/20 counts as an anniversary, one made on the day itself does not.
std::vector<CasoLembrete> CasosLembrete()
{
    // Later cases test the edges of a period or a limit. An order due tomorrow stays out of
    // today's list; a licence expiring in 10 days is in, one in 31 days is out, and so is a row of
    // type 'F'. For vehicles, last service 5000 plus interval 1000 gives 6000: vehicle 1 has a
    // highest reading of 6200 and is listed, though its latest trip says 5500, while vehicle 2 at
    // exactly 6000 is not yet due.
    return {
        {"ProdutosDiaSemDados", {"update EA set PRCADASTRO = 'N'"}, Produtos, {"Sobre Produtos:", "", ""}},
        {"ProdutoComEstoqueZero",
         {"update EA set PRCADASTRO = 'N'", kProduto + "('00001', 'PARAFUSO', 0, 0, 10, 'S')",
          kProduto + "('00002', 'INATIVO', 0, 0, 10, 'N')"},
         Produtos,
         {"Sobre Produtos:", "", "Foram encontrados produtos com estoque Zero.", "Veja quais são eles:",
          "00001  -  PARAFUSO", "", ""}},
        {"AniversariosDeSextaASegundaNaViradaDoMes",
         {"update EA set PRCADASTRO = '3'",
          kCliente + "('00001', 'SEXTA', 'F', '1990-05-29', '" + Curta(-400) + "')",
          kCliente + "('00002', 'QUINTA', 'F', '1991-05-28', '" + Curta(-400) + "')",
          kCliente + "('00003', 'SEGUNDA', 'F', '1992-06-01', '" + Curta(-1) + "')",
          kCliente + "('00004', 'EMPRESA', 'J', '2000-06-01', '" + Curta(0) + "')"},
         Clientes,
         {"Cliente(s) de Aniversário!", "Veja quem:", "Nascimento: 29/05/1990  -  00001  -  SEXTA",
          "Nascimento: 01/06/1992  -  00003  -  SEGUNDA", "", "", "Cliente(s) de Aniversário de Fundação! ",
          "Veja quem :", "Fundação: 01/06/2000  -  00004  -  EMPRESA", ""}},
        {"AniversarioDeCadastroDeAnoAnterior",
         {"update EA set PRCADASTRO = 'N'", kCliente + "('00005', 'ANTIGO', 'F', null, '01/06/20')",
          kCliente + "('00006', 'NOVO', 'F', null, '" + Curta(0) + "')"},
         Clientes,
         {"", "", "Cliente completando mais um ano de cadastro!", "Veja quem:",
          "Cadastramento: 01/06/20  -  00005  -  ANTIGO"}},
        {"ReceberVencendoHoje",
         {"insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00007', 'FULANO')",
          "insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
          "DATA_VENCIMENTO, VALOR_DOCUMENTO, SITUACAO_DOCUMENTO) values ('00007', '000001', 1, '01', " +
              D(-10) + ", " + D(0) + ", 1234.56, 'A')"},
         Receber,
         {"Há 1 documento vencendo hoje (" + Curta(0) + ")", "Veja quais são eles:",
          "Nº 000001/1 Emitido em  " + Curta(-10) + "  para Cliente  FULANO no Valor de R$ 1.234,56 (A)",
          "Valor Total R$ 1.234,56", ""}},
        {"PedidosDeVendaEntreguesHoje",
         {"insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00008', 'CICLANO')",
          "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_ENTREGA) values ('000010', '00008', " +
              D(-2) + ", " + D(0) + ")",
          "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, DATA_ENTREGA) values ('000011', '00008', " +
              D(-2) + ", " + D(1) + ")"},
         Pedidos,
         {"Há 1 pedido de venda a ser entregue hoje (" + Curta(0) + ")", "Veja quais são eles:",
          "Pedido nº 000010  Emitido em  " + Curta(-2) + "  para Cliente  CICLANO", "", "", ""}},
        {"GeralCNHDeMotoristaNoPeriodo",
         {"insert into AUGC0501 (FCOD, FTIPO, FNOME, FOVALIDADECNH) values ('00020', 'M', 'MOTORISTA', " + D(10) + ")",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOVALIDADECNH) values ('00021', 'M', 'DEPOIS', " + D(31) + ")",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOVALIDADECNH) values ('00022', 'F', 'FORNECEDOR', " + D(1) + ")"},
         Geral,
         {"Há 1 CNH(s) vencendo no período!", "Veja quais são elas:", kSep60,
          "Motorista: 00020 - MOTORISTA - Vencimento: " + Curta(10), ""}},
        {"PagarNoDiaComVeiculoPorQuilometragem",
         {"insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (1, 'V', 'ABC1234', 'TRUCK')",
          "insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO) values (2, 'V', 'XYZ9876', 'VAN')",
          "insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (1, 'Oleo', 'K', 1000)",
          "insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (1, 1, 5000)",
          "insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (2, 1, 5000)",
          // trips out of odometer order: the highest counts
          "insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDESTINOODOMETRO) values (1, 1, 6200)",
          "insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDESTINOODOMETRO) values (2, 1, 5500)",
          "insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDESTINOODOMETRO) values (3, 2, 5900)",
          "insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDESTINOODOMETRO) values (4, 2, 6000)"},
         Pagar,
         {"Há 1 item de verificação de veículo para manutenção hoje!", "Veja quais são eles:",
          "Veículo Placa ABC1234/TRUCK para Verificação de Oleo", ""}},
    };
}

// The name becomes part of the test's name, so googletest requires it to be unique in the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Digestos, ::testing::ValuesIn(CasosLembrete()),
                         [](const auto& i) { return std::string(i.param.nome); });

// Checks grouping by due date, the subtotals and the user filter. Two bills fall on the 3rd (100 +
// 200 = 300) and one on the 4th (300), for a grand total of 600.
TEST_F(LembreteTeste, PagarNoPeriodoComTotaisPorVencimentoEUsuarioEntreAspas)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00009', 'F', 'FORNECEDOR UM')");
    // Doubled quotes are SQL escapes: the column receives 'ANA','JOAO' with the quotes included, a
    // list of quoted user names.
    Executa(kPagar + "('00009', '0000001', '01', 'A', '01', " + D(-5) + ", " + D(2) + ", 100, 'A', '''ANA'',''JOAO''')");
    Executa(kPagar + "('00009', '0000002', '01', 'A', '01', " + D(-5) + ", " + D(2) + ", 200, 'A', '''JOAO''')");
    Executa(kPagar + "('00009', '0000003', '01', 'A', '01', " + D(-5) + ", " + D(3) + ", 300, 'A', '''JOAO''')");
    // Due inside the period and meant for the same user, but with situation '*': it must appear
    // neither in the count of 3 nor in the totals.
    Executa(kPagar + "('00009', '0000004', '01', 'A', '01', " + D(-5) + ", " + D(3) + ", 900, '*', '''JOAO''')");
    const QStringList l = Lembrete([](TfmPrincipal& j) { j.VerificaAvisoContasPagar(kSegunda, 5, "JOAO"); });
    // The name is padded to 60 characters, 13 letters and spaces plus 47 blanks, so the trailing
    // blanks belong to the exact line.
    const QString fornecedor = "FORNECEDOR UM" + QString(47, ' ');
    const QString linha = "Documento: %1/01 - Emissão: " + Curta(-5) + " - Vencimento: %2  - Valor R$: %3  - Situação: A"
                          " - Fornecedor: " + fornecedor;
    EXPECT_EQ(l, (QStringList{"Há 3 documentos vencendo no período!", "Veja quais são eles:", kSep60,
                              linha.arg("0000001", Curta(2), "100,00"), linha.arg("0000002", Curta(2), "200,00"), kSep60,
                              "Total Vencimento " + Curta(2) + ": 300,00", kSep60,
                              linha.arg("0000003", Curta(3), "300,00"), kSep60,
                              "Total Vencimento " + Curta(3) + ": 300,00", kSep60, "Valor Total Geral R$ 600,00", ""}));
    EXPECT_TRUE(Lembrete([](TfmPrincipal& j) { j.VerificaAvisoContasPagar(kSegunda, 5, "JOANA"); }).isEmpty())
        << "JOANA is not warned by 'JOAO'";
    // ANA is named only in the first bill, next to another user, so a match anywhere in the list
    // is enough.
    EXPECT_FALSE(Lembrete([](TfmPrincipal& j) { j.VerificaAvisoContasPagar(kSegunda, 5, "ANA"); }).isEmpty());
}

// Here the period and the user are not arguments: the step takes them from PGDIASAVISO and
// IbUserName.
TEST_F(LembreteTeste, EtapaDeConexaoMostraOPeriodoDoLoginSoComDiasDeAviso)
{
    IbUserName = "JOAO";
    Executa(kPagar + "('00009', '0000001', '01', 'A', '01', " + D(-5) + ", " + D(2) + ", 100, 'A', '''JOAO''')");
    // The bill is due in two days and names this user, so the zero alone keeps the window away;
    // with 5 the same bill is announced.
    Empresa("PGDIASAVISO = 0");
    EXPECT_TRUE(Lembrete([this](TfmPrincipal&) { EtapaAvisoContasPagar(*dm); }).isEmpty());
    Empresa("PGDIASAVISO = 5");
    const QStringList l = Lembrete([this](TfmPrincipal&) { EtapaAvisoContasPagar(*dm); });
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), "Há 1 documento vencendo no período!");
    // IbUserName is global and outlives the test, so it is set back by hand.
    IbUserName = "SYSDBA";
}

// One bill is due today from supplier 00008 and one tomorrow from 00009. Only the first supplier's
// row is locked, so reading today's bills fails while reading tomorrow's can still succeed.
TEST_F(LembreteTeste, FalhaDoPagarDeHojeEAvisadaEORestoAparece)
{
    dm->AdicionarParte("Financeiro", std::make_unique<TdmFinanceiro>(*dm));   // the situation texts
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00008', 'F', 'FORNECEDOR DOIS')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00009', 'F', 'FORNECEDOR UM')");
    Executa(kPagar + "('00008', '0000001', '01', 'A', '01', " + D(-5) + ", " + D(0) + ", 10, '#', null)");
    Executa(kPagar + "('00009', '0000002', '01', 'A', '01', " + D(-5) + ", " + D(1) + ", 20, '#', null)");
    // Another station holds today's supplier row in a transaction it has not ended. A session that does not
    // read the last committed version (no_rec_version, nowait) stops at that row, which only today's rows join.
    std::unique_ptr<db::Database> estacao = copia->NewConnection();
    estacao->Open();
    // Transaction and query both point to the connection and are declared after it, so they are
    // destroyed before it.
    db::Transaction trava(estacao.get());
    trava.Params = {"read_committed", "rec_version", "nowait"};
    db::Query altera(estacao.get(), &trava);
    altera.SetSQLText("update AUGC0501 set FNOME = 'FORNECEDOR TRES' where FCOD = '00008'");
    // Executed but not committed: the pending row version is what the other session runs into.
    altera.ExecSQL();
    // Transaction parameters take effect when a transaction starts, so the running one is ended
    // first; quEmpresa is then opened under the new ones.
    dm->IBTransaction1.Commit();
    dm->IBTransaction1.Params = {"read_committed", "no_rec_version", "nowait"};
    dm->quEmpresa.Open();

    const QStringList l = Lembrete(Pagar);
    // Ends the lock before the checks, and the changed supplier name is never stored.
    trava.Rollback();
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao Verificar Aviso de Contas a Pagar.\n"))
        << tela->LastMessage().toStdString();
    EXPECT_GT(tela->LastMessage().size(), QString("Falha ao Verificar Aviso de Contas a Pagar.\n").size())
        << "the translated error follows";
    // Only tomorrow's bill of 20,00 is left: the failure of today's part neither stops the digest
    // nor leaves a partial heading in it.
    EXPECT_EQ(l, (QStringList{"Há 1 documento vencendo amanhã (" + Curta(1) + ") ", "Veja quais são eles:",
                              "Nº 0000002/01 Emitido em  " + Curta(-5) +
                                  "  pelo Fornecedor  FORNECEDOR UM no Valor de R$20,00 (#  - Paga parcialmente)",
                              "Valor Total R$ 20,00", ""}));
}

TEST_F(LembreteTeste, FaixaDoDiaComRotulosQueSublinham)
{
    TfmPrincipal& j = Janela();
    EXPECT_EQ(j.paLembrete->height(), 45);
    EXPECT_EQ(j.laPedidos->text(), "Vendas & Compras");
    EXPECT_EQ(j.laEstoque->cursor().shape(), Qt::PointingHandCursor);
    // Events are sent straight to the widgets, so the result does not depend on where the real
    // pointer is.
    QEvent entra(QEvent::Enter);
    QApplication::sendEvent(j.laReceber, &entra);
    EXPECT_TRUE(j.laReceber->font().underline());
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The move goes to the panel, not the label, and no Leave event is sent: it is movement over
    // the panel that removes the underline.
    QApplication::sendEvent(j.paLembrete, &move);
    EXPECT_FALSE(j.laReceber->font().underline());
}

// Calls the function directly with a title and a text, and uses its own timer because the window
// title is needed as well as the lines.
TEST_F(LembreteTeste, MostrarTextoJanelaLembreteUsaOTitulo)
{
    QString titulo, texto;
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (fmLembrete) {
            titulo = fmLembrete->windowTitle();
            texto = fmLembrete->meLembrete->toPlainText();
            fmLembrete->Close();
        }
    });
    vigia.start(0);
    MostrarTextoJanelaLembrete("Aniversariantes", "Hoje: FULANO");
    EXPECT_EQ(titulo, "Aniversariantes");
    EXPECT_EQ(texto, "Hoje: FULANO");
    // The call returns only after the window is closed, and by then the global must be cleared.
    EXPECT_EQ(fmLembrete, nullptr);
}

} // namespace
