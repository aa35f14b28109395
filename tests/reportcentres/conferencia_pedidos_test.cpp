// The sales-order report centre and what hangs from it held against what a user sees: each report's
// description and grid columns, the kind and price filters, the groups by emission date, the commission
// listing's product range, the situation table of the print, the goals up to a seller and of a branch, the
// templates' orientation, the order dump's field list, a run stopped before its files, and the trading partners'
// interchange files refused or written.
#include "ModeloRelatorios.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "reportcentres/dmRelUG.h"
#include "reportcentres/uArquivosParceiros.h"
#include "reportcentres/uFaturaRel.h"
#include "reportcentres/uRelatoriosLegados.h"
#include "reportcentres/uTempoSituacao.h"
#include "reportcentres/uVendasRel.h"
#include "reportcentres/uVendasRelatHorizontal64.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "reportcentres/uXMLReader.h"
#include "shared/uGlobal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace conferencia_pedidos {

using teste::SessaoCentro;

// Reads the whole file as Latin-1, one character for each byte, so that the mid() positions in the
// record tests are byte offsets of the fixed-width layouts. Lines are cut at CRLF. A file that
// cannot be opened gives an empty list, which the callers' size assertions turn into a failure
// before any line is indexed.
QStringList LinhasDoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    QStringList l = QString::fromLatin1(b).split("\r\n");
    // A file closed by CRLF leaves one empty piece after the last cut: "A\r\nB\r\n" splits into A,
    // B and "", and the "" goes. Only one piece is removed, so a blank record at the end would
    // still show in the line count. An empty file also ends up as an empty list.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// ------------------------------------------------------------------ the centre window

class ConfCentro : public SessaoCentro {
protected:
    // Finds a control by class and object name together. It gives null when either does not match,
    // and the tests use the result unchecked, so a control renamed or changed to another class
    // must be changed here too.
    template <class T> T* W(const char* nome) { return Centro().findChild<T*>(nome); }
    QString Status() { return W<ui::StatusPanels>("stRelatorio")->Panels(0).Text(); }
    bool Botoes()
    {
        return W<QPushButton>("btPesquisar")->isEnabled() && W<QPushButton>("btImprimir")->isEnabled() &&
               W<QPushButton>("btVisualizar")->isEnabled() && W<QPushButton>("btExportar")->isEnabled();
    }
    bool NenhumBotao()
    {
        return !W<QPushButton>("btPesquisar")->isEnabled() && !W<QPushButton>("btImprimir")->isEnabled() &&
               !W<QPushButton>("btVisualizar")->isEnabled() && !W<QPushButton>("btExportar")->isEnabled();
    }
    // The rows of the grid, each as its 16 texts joined by "|" with trailing empty columns cut.
    QStringList Linhas()
    {
        QStringList r;
        // LinhaGrade counts rows from 1 while the list built here counts from 0, so grid row 2
        // becomes entry 1 of the result.
        for (int i = 1; i <= LinhasGrade(); ++i) {
            QStringList l = LinhaGrade(i);
            while (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
            // Only trailing empties have been cut, so an empty column in the middle keeps its bar
            // and section('|', 9, 9) still finds column 9.
            r << l.join('|');
        }
        return r;
    }
};

TEST_F(ConfCentro, DescricaoDeCadaRelatorio)
{
    Abre(teste::FixturePedidos());
    const std::pair<const char*, const char*> casos[] = {
        {"Por Pedido", "Relatório de Pedidos (por Nro. do Pedido)"},
        {"Por Item", "Relatório de Pedidos (por Item)"},
        {"Por Cliente", "Relatório de Pedidos (por Cliente)"},
        {"Por Data de Emissão", "Relatório de Pedidos (por Data de Emissão)"},
        {"Por Vendedor", "Relatório de Pedidos (por Vendedor)"},
        {"Por Data de Entrega", "Relatório de Pedidos (por Data de Entrega)"},
        {"Comissões Sobre Venda (Pedidos)", "Relatório de Comissões Sobre Venda nos Pedidos de Vendas"},
        {"Por Situação", "Relatório de Pedidos (Por Situação)"},
    };
    // One window serves all eight reports in turn, so each choice also has to replace the name and
    // description left by the one before.
    for (const auto& [relatorio, descricao] : casos) {
        SCOPED_TRACE(relatorio);
        Escolhe(relatorio);
        EXPECT_EQ(Status(), QString::fromUtf8(relatorio));
        EXPECT_EQ(W<QPlainTextEdit>("meRelatorioDescricao")->toPlainText().trimmed(), QString::fromUtf8(descricao));
    }
}

// The grid's 16 columns per report: "slot caption width alignment", every slot not listed hidden.
TEST(ConfColunasCentro, ConfiguracaoDeCadaRelatorio)
{
    // Every caption, width and letter is written out by hand instead of being taken from the code
    // under test. A column with one space as caption, width 10 and no letter, as in "10| |10|", is
    // a narrow spacer that still counts as visible.
    const std::map<QString, QStringList> tabela = {
        {"Por Pedido", {"0|Pedido|130|C", "1|Emissão|70|C", "2|Entrada|70|C", "3|Produto|200|L", "4|Qtd. Venda|80|R",
                        "5|Qtd. Saída|80|R", "6|Qtd. Saldo|80|R", "7|Pr. Venda|80|R", "8|% Desc.|60|R",
                        "9|Desc. Rateado|80|R", "10|Total Item|60|R", "11|Total Ped.|60|R", "12|Cliente|180|L",
                        "13|Vendedor|180|L", "14|Tp. Pagamento|100|L"}},
        {"Por Item", {"0|Produto|200|L", "1|Emissão|70|C", "2|Pedido|130|C", "3|Entrada|70|C", "4|Qtd. Venda|80|R",
                      "5|Qtd. Saída|80|R", "6|Qtd. Saldo|80|R", "7|Pr. Venda|80|R", "8|% Desc.|60|R", "9|Total|80|R",
                      "10| |10|", "11|Cliente|180|L", "12|Vendedor|180|L", "13|Tp. Pagamento|100|L"}},
        {"Por Cliente", {"0|Cliente|250|L", "1|Emissão|70|C", "2|NºPedido|130|C", "3|Entrada|70|C", "4|Produto|180|L",
                         "5|Qtd. Venda|80|R", "6|Qtd. Saída|80|R", "7|Qtd. Saldo|80|R", "8|Pr. Venda|80|R",
                         "9|% Desc.|60|R", "10| |10|", "11|Total|80|R", "12|Vendedor|130|L", "13|Tp. Pagamento|90|L"}},
        {"Por Data de Emissão", {"0|Emissão|70|L", "1|Pedido|130|C", "2|Entrada|60|C", "3|Produto|180|L",
                                 "4|Qtd. Venda|80|R", "5|Qtd. Saída|80|R", "6|Qtd. Saldo|80|R", "7|Pr. Venda|80|R",
                                 "8|% Desc.|60|R", "9|Total|80|R", "10| |10|", "11|Cliente|180|L", "12|Vendedor|180|L",
                                 "13|Tp. Pagamento|130|L"}},
        {"Por Data de Entrega", {"0|Entrega|70|L", "1|Pedido|130|C", "2|Entrada|60|C", "3|Produto|180|L",
                                 "4|Qtd. Venda|80|R", "5|Qtd. Saída|80|R", "6|Qtd. Saldo|80|R", "7|Pr. Venda|80|R",
                                 "8|% Desc.|60|R", "9|Total|80|R", "10| |10|", "11|Cliente|180|L", "12|Vendedor|180|L",
                                 "13|Tp. Pagamento|100|L"}},
        {"Por Vendedor", {"0|Vendedor|250|L", "1|Emissão|70|C", "2|NºPedido|130|C", "3|Entrada|70|C", "4|Produto|180|L",
                          "5|Qtd. Venda|80|R", "6|Qtd. Saída|80|R", "7|Qtd. Saldo|80|R", "8|Pr. Venda|80|R",
                          "9|% Desc.|60|R", "10| |10|", "11|Total|80|R", "12|Cliente|130|L", "13|Tp. Pagamento|90|L"}},
        {"Comissões Sobre Venda (Pedidos)", {"0|Vendedor|65|L", "1|Cod. Cliente|65|L", "2|Nome Cliente|250|L",
                                             "3|Pedido|130|L", "4|Data Emissão|80|L", "5|Desc. Produto|150|L",
                                             "6|Quantidade|70|R", "7|Valor Uni.|70|R", "8|Valor Total|75|R",
                                             "9|Documento|75|R", "10|Tt. Documento|80|R", "11|Operação|50|R",
                                             "12|Tab. Venc.|55|R"}},
        {"Por Situação", {"0|Pedido|60|C", "1|Descrição|200|L", "2|Inicio|110|C", "3|Fim|110|C", "4|Intervalo|110|C",
                          "5|Total|110|C"}},
    };
    for (const auto& [relatorio, colunas] : tabela) {
        std::map<int, QStringList> porSlot;
        // Keys each entry by its slot number and keeps the split parts: "3|Produto|200|L" becomes
        // slot 3 with e[1] the caption, e[2] the width and e[3] the alignment letter.
        for (const QString& s : colunas) porSlot[s.section('|', 0, 0).toInt()] = s.split('|');
        // All 16 slots are asked for, not only the listed ones. "Por Situação" lists slots 0 to 5,
        // so 6 to 15 must come back hidden.
        for (int n = 0; n < 16; ++n) {
            SCOPED_TRACE(relatorio.toStdString() + " " + std::to_string(n));
            // The configuration comes from a static function of report name and slot, so no window
            // or database is opened for this test.
            const TColunas c = TfmVendasRelatorios64::RetornaConfiguracaoColunasGridDados(relatorio, n);
            // For a hidden slot only the visibility counts; its caption, width and alignment are
            // left open. The continue also keeps porSlot[n] below from adding an empty entry,
            // whose parts could not be indexed.
            if (!porSlot.count(n)) {
                EXPECT_FALSE(c.Visivel);
                continue;
            }
            const QStringList& e = porSlot[n];
            EXPECT_TRUE(c.Visivel);
            EXPECT_EQ(c.Titulo, e[1]);
            EXPECT_EQ(c.Largura, e[2].toInt());
            // Masks off the vertical part, so that a vertical flag set along with the horizontal
            // one does not upset the comparison.
            const Qt::Alignment h = c.Alinhamento & Qt::AlignHorizontal_Mask;
            // A spacer has an empty letter, so the expected value falls back to the alignment just
            // read and the comparison holds whatever it is. A mistyped letter would do the same,
            // so only L, R and C really test something.
            const Qt::Alignment esperado = e[3] == "L" ? Qt::AlignLeft : e[3] == "R" ? Qt::AlignRight
                                         : e[3] == "C" ? Qt::AlignHCenter : h;
            EXPECT_EQ(h, esperado);
        }
    }
}

// ------------------------------------------------------------------ item lists and their totals

struct CasoFiltro {
    // Becomes the test's name through the lambda at the instantiation, so it must be unique and
    // made of letters, digits and underscores only.
    const char* nome;
    int tipo;           // cbTipo, -1 none
    int entrega;        // cbEntrega, -1 none
    // Lower bound of the sales price. With 0 or a negative value the cases expect the full list;
    // with 150 only the line of 5,00 from order 0000000101 remains.
    double precoDe;
    // The test compares each entry with the order number, a space and the quantity sold, for
    // example "0000000101 10,00".
    QStringList itens;  // "(code) description" of the item rows, in order
};

// Uses WithParamInterface because the test base class already comes in through ConfCentro;
// TestWithParam would bring in a second one.
class ConfFiltrosPedido : public ConfCentro, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConfFiltrosPedido, PorItem)
{
    const CasoFiltro& c = GetParam();
    Abre(teste::FixturePedidos());
    Escolhe("Por Item");
    // An index of -1 leaves a combo box with nothing chosen, which is how a case says that it sets
    // no kind or delivery filter.
    W<QComboBox>("cbTipo")->setCurrentIndex(c.tipo);
    W<QComboBox>("cbEntrega")->setCurrentIndex(c.entrega);
    W<ui::NumberEdit>("ceValorIni")->SetValue(c.precoDe);
    Pesquisa();
    // Item rows are told from the other grid rows by column 2, the order number in this report,
    // which starts with "0000". value(2) gives an empty text for a short row instead of failing,
    // so such a row is simply passed over.
    QStringList itens;
    for (int i = 1; i <= LinhasGrade(); ++i) {
        const QStringList l = LinhaGrade(i);
        if (l.value(2).startsWith("0000")) itens << l[2] + " " + l[4];   // order and quantity of an item row
    }
    // The lists are compared in order, so a case also fails when the right rows come out sorted
    // differently.
    EXPECT_EQ(itens, c.itens);
}

// Por Item lists by product code, then emission, then order: P1 of 101, P1 of 102, P2 of 101.
INSTANTIATE_TEST_SUITE_P(Casos, ConfFiltrosPedido, ::testing::Values(
    CasoFiltro{"Todos", 7, -1, 0, {"0000000101 10,00", "0000000102 2,00", "0000000101 5,00"}},
    CasoFiltro{"Preco_de_150", -1, -1, 150, {"0000000101 5,00"}},
    CasoFiltro{"Preco_negativo_nao_limita", -1, -1, -5, {"0000000101 10,00", "0000000102 2,00", "0000000101 5,00"}}),
    [](const auto& i) { return std::string(i.param.nome); });

// By emission date, ordered by order number: a new group each time the date changes.
TEST_F(ConfCentro, PorEmissaoUmGrupoPorData)
{
    Abre(teste::FixturePedidos());
    Escolhe("Por Data de Emissão");
    Pesquisa();
    const QStringList l = Linhas();
    // Rows 1, 3 and 4 are indexed below, so a shorter list has to end the test here; the message
    // then shows the whole grid. Row 0 is not compared.
    ASSERT_GE(l.size(), 7) << l.join("\n").toStdString();
    EXPECT_EQ(l[1].section('|', 0, 1), "04/03/2024|0000000101");
    // The total of 04/03 stands straight after the two item rows of that date and before the first
    // row of 05/03, which shows that the change of date closes the group.
    EXPECT_EQ(l[3].section('|', 0, 0), "TOTAL >>");
    // Column 9 is "Total" in this report's column table.
    EXPECT_EQ(l[3].section('|', 9, 9), "7.172,50");      // 1000 + 6172,50
    EXPECT_EQ(l[4].section('|', 0, 1), "05/03/2024|0000000102");
    EXPECT_EQ(l.last().section('|', 0, 0), "GERAL>>");
    // The last row adds up both dates, so a group left out of the grand total, or counted twice,
    // would show here.
    EXPECT_EQ(l.last().section('|', 9, 9), "7.372,50");  // 7172,50 + 200
}

// ------------------------------------------------------------------ commission listing

// The product range limits the listing; the kind of order does not.
TEST_F(ConfCentro, ComissaoFiltraPeloProdutoEIgnoraOTipo)
{
    // The commission report needs its own data set; the order fixture used by the other tests is
    // not loaded.
    Abre(teste::FixtureComissoes());
    Escolhe("Comissões Sobre Venda (Pedidos)");
    Periodo("01/03/24", "31/03/24");   // the edits hold two-digit years
    // The same code at both ends narrows the range to one product and also shows that both bounds
    // are inclusive.
    W<ui::MaskEdit>("edCodProdutoDe")->SetText("P2");
    W<ui::MaskEdit>("edCodProdutoAte")->SetText("P2");
    W<QComboBox>("cbTipo")->setCurrentIndex(4);   // "Cancelados": no effect here
    Pesquisa();
    // The single row is already the detail line, since no heading or total row is expected in this
    // listing. It must exist before LinhaGrade(1) is read.
    ASSERT_EQ(LinhasGrade(), 1);
    // Column 5 is "Desc. Produto" in the column table for this report.
    EXPECT_EQ(LinhaGrade(1).value(5), "PORCA");
}

// ------------------------------------------------------------------ situation timing

// The print's table: the expected time of the "F" situations (20 + 10 + 0) on every row, TOTAL in minutes.
TEST_F(ConfCentro, SituacaoTempoEsperadoEMinutos)
{
    Abre(teste::FixtureSituacoes());
    Escolhe("Por Situação");
    Pesquisa();
    // A reference to the window's own table, not a copy: the loop below moves its cursor. The rows
    // are there only after Pesquisa, hence the check that the table is open.
    db::MemTable& t = Centro().mtSituacao;
    ASSERT_TRUE(t.Active());
    QStringList linhas;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("PEDIDO").AsString() == "0000000301")
            linhas << t.FieldByName("SITUACAO").AsString() + "|" + t.FieldByName("TEMPOESPERADO").AsString() + "|" +
                          t.FieldByName("TEMPOEMMINUTOS").AsString();
    // ABERTO 10:00-10:45, SEPARACAO 10:45-11:00, FATURADO the latest (no end)
    EXPECT_EQ(linhas, (QStringList{"ABERTO|30|45", "SEPARACAO|30|15", "FATURADO|30|0"}));
}

// ------------------------------------------------------------------ the report module

class ConfModulo : public SessaoCentro {
protected:
    // Adds one document header, always for customer 00001. Branch "01" and series "1" apply unless
    // given. What makes a document a sale or a return is the operation passed in together with es,
    // "S" or "E"; the total is given positive in both cases.
    void Documento(int numero, const char* vendedor, int operacao, const char* es, const char* data, double total,
                   double ipi, const char* filial = "01", const char* serie = "1")
    {
        // Each arg call fills the lowest place marks still left, so the chain must follow the
        // column list. The two-text calls fill two marks at once: serie and filial go to %2 and
        // %3, es and data to %5 and %6. Numbers are written with a dot, so 10.60 arrives as 10.6
        // whatever the locale.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, "
                        "DATA, TOTAL_DOC, TOTAL_IPI, VENDEDOR_DOC) values (%1, '%2', '%3', '00001', %4, '%5', '%6', %7, "
                        "%8, '%9')")
                    .arg(numero).arg(serie, filial).arg(operacao).arg(es, data).arg(total).arg(ipi).arg(vendedor));
    }
};

// Seller 00010, goal 1.000: sales 600,00 (IPI 50,00) and 400,00; a return of 10,60 (to the cent).
// Seller 00011 without a goal: one sale of 200,00.
TEST_F(ConfModulo, MetasAteUmVendedorEPorFilial)
{
    // Operation 9101 is used by the sales below and 9202 by the return. Seller 00011 is inserted
    // without OBJETIVO, so that he has sales but no goal.
    Abre({"update EA set UGGERAL = '2'",
          "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA')",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME, OBJETIVO) values ('00010', 'V', 'CARLOS', 1000)",
          "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'V', 'DANIELA')",
          "insert into AFVC0901 (COD_OP, TIPO_OP) values (9101, '1')",
          "insert into AFVC0901 (COD_OP, TIPO_OP) values (9202, 'D')"});
    // Within March seller 00010 sells 600 + 400 = 1000 and takes back 10,60, which leaves 989,40.
    // Were document 8005 of 1 April let in, the sales would be 1999.
    Documento(8001, "00010", 9101, "S", "2024-03-05", 600, 50);
    Documento(8002, "00010", 9101, "S", "2024-03-06", 400, 0);
    Documento(8003, "00010", 9202, "E", "2024-03-07", 10.60, 0);
    Documento(8004, "00011", 9101, "S", "2024-03-08", 200, 0);
    Documento(8005, "00010", 9101, "S", "2024-04-01", 999, 0);   // outside the period
    // The expected list for a seller holds, in this order, META, TOTALVENDA, NUMDOCS, PRCMETA and
    // TOTALDEV, all as text. The case expects 2 for NUMDOCS, so the return is not counted as a
    // document, and since ocultarIpi is false the 50,00 of IPI stays within the 600,00.
    struct Caso { bool ocultarIpi; const char* vendedorDe; const char* vendedorAte; std::map<QString, QStringList> esperado; };
    const Caso casos[] = {
        // TOTALVENDA 1000 - 10,60 = 989,40; PRCMETA (1000 - 10,60) × 100 / 1000 = 98,94 -> 99
        // only the end bound: sellers up to it
        {false, "", "00010", {{"00010", {"1000", "989.4", "2", "99%", "10.6"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ocultarIpi ? "sem IPI " : "") + c.vendedorDe + "-" + c.vendedorAte);
        // A new module for each case, so that no query or parameter carries over from the one
        // before.
        TdmRelUG m;
        m.CarregaMetas("01/03/2024", "31/03/2024", c.vendedorDe, c.vendedorAte, "", "", "", "", c.ocultarIpi);
        // Keyed by seller, so the row order does not matter, while an extra seller such as 00011
        // makes the maps differ and fails the case.
        std::map<QString, QStringList> visto;
        for (m.quRelatorioMetas.First(); !m.quRelatorioMetas.Eof(); m.quRelatorioMetas.Next()) {
            auto& q = m.quRelatorioMetas;
            // QString::number keeps six significant digits, so 989.4 compares as plain text
            // without floating-point noise. A new case with larger amounts, from a million up,
            // would come out in exponent form.
            visto[q.FieldByName("CODVENDEDOR").AsString().trimmed()] = {
                QString::number(q.FieldByName("META").AsInteger()), QString::number(q.FieldByName("TOTALVENDA").AsFloat()),
                QString::number(q.FieldByName("NUMDOCS").AsInteger()), q.FieldByName("PRCMETA").AsString().trimmed(),
                QString::number(q.FieldByName("TOTALDEV").AsFloat())};
        }
        EXPECT_EQ(visto, c.esperado);
    }
    // A branch restricts to its documents.
    Documento(8006, "00011", 9101, "S", "2024-03-09", 50, 0, "02");
    // Seller 00011 now has 200,00 in branch 01 and 50,00 in branch 02. With "02" as branch only
    // the 50 may be left; without the filter it would be 250.
    TdmRelUG m;
    m.CarregaMetas("01/03/2024", "31/03/2024", "00011", "00011", "02", "", "", "", false);
    // Stops here when nothing was found, so that the field is not read from an empty result.
    ASSERT_FALSE(m.quRelatorioMetas.IsEmpty());
    EXPECT_DOUBLE_EQ(m.quRelatorioMetas.FieldByName("TOTALVENDA").AsFloat(), 50);
}

// The 34 templates of the module, each loaded with its orientation.
TEST_F(ConfModulo, CatalogoDosModelos)
{
    Abre({"update EA set UGGERAL = '2'"});
    // Maps each template's name to whether its page lies in landscape.
    const std::map<QString, bool> paisagem = {
        {"frPedidoPorNro", true}, {"frPedidoPorCliente", true}, {"frPedidoPorItem", true},
        {"frPedidoPorEmissao", true}, {"frPedidoPorVendedor", true}, {"frPedidoPorEntrega", true},
        {"frProdutoPorFabricante", true}, {"frProdutoPorCodigo", true}, {"frABCDesconto", true},
        {"frProdutoPorCF", true}, {"frProdutoPorCF2", true}, {"fABCClassFisc", true}, {"fABCItem", true},
        {"fABCNivel", true}, {"fABCCliente", false}, {"fABCVendedor", false}, {"fABCFabricante", false},
        {"fABCForn", false}, {"frABCGrupo", false}, {"frCurvaAbcGrupoEco", false}, {"frAnaliseInventario", true},
        {"fFATDiariaCR", true}, {"fFATMes", true}, {"fFATFabricante", true}, {"frRelatorioMetas", false},
        {"frCodigoTotalGrupo", false}, {"frProdPorOrigem", true}, {"frxVendaComissao", false},
        {"frPedidoPorSituacao", false}, {"frVendasOrcamento", false}, {"frPedidoVendas", false},
        {"frPedidoVendasComanda", false}, {"frEtqTransVol", false}, {"frxPADRAO", true}};
    // Counts the table above, not the module: a name typed twice would collapse into one map entry
    // and show up here.
    EXPECT_EQ(paisagem.size(), 34u);
    const QStringList nomes = TdmRelUG::NomesModelos();
    TdmRelUG m;
    for (const auto& [nome, deitado] : paisagem) {
        SCOPED_TRACE(nome.toStdString());
        // The check goes one way: each name listed here must be known to the module. A template
        // added there needs its own entry above to be tested.
        EXPECT_TRUE(nomes.contains(nome));
        std::unique_ptr<report::Report> r;
        // The template is handed over to r and freed at the end of each round. The null check that
        // follows has to come before the page is read.
        ASSERT_NO_THROW(r = m.ModeloRelatorio(nome));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Page.Landscape, deitado);
        // Every template must carry these three variables, even those whose name has nothing to do
        // with an order.
        for (const char* v : {"DataIni", "DataFim", "VarNroPedido"}) EXPECT_TRUE(r->HasVariable(v)) << v;
    }
}

// ------------------------------------------------------------------ legacy dump files

// The field list of "avec85.txt" in file order: name, kind (t text, n number, i integer, d date, h time) and size.
const char* const kAvec85 =
    "AUX2:n AUX3:n BAIXA:t1 CODIGO:t11 DATA_EMISSAO:d DESCONTO:n ICMS:n IPI:n NUMERO_PEDIDO:t5 OBS:t25 QUANTIDADE:n "
    "TOTAL_UNIT:n VALOR:n PEDCODCLI:t5 PEDCODOP:t5 PEDCODTAB:t5 PEDCODTRANS:t5 PEDCODVEND:t5 PEDDESCONTOGERAL:n "
    "PEDDATAENTREGA:d PEDVALORTOTAL:n PEDICMSTOTAL:n PEDIPITOTAL:n NOMECLIENTE:t60 PRODDESCRICAO:t40 PRODESTOQUE:n "
    "PRODVOLUME:n PRODCOMPL:t30 PRODCOMISSAO:n PRODMARGEM:n PRODMETA:n VENDNOME:t60 VENDCOMISSAO:n NOMETRANSP:t60 "
    "DESCRICAOOPERACAO:t60 DESCRICAOTABELA:t40 CIDADECLIENTE:t30 PRODGRUPO:t13 PRODFORNECEDOR:t6 DESCRICAOGRUPO:t50 "
    "NOMEFORNECEDOR:t60 PCO_VENDA:n ESTOQUE_MAXIMO:n ESTOQUE_MINIMO:n FONECLIENTE:t13 CEPCLIENTE:t9 CNPJCLIENTE:t18 "
    "VAZIO:t12 IMCLIENTE:t15 ENDERECOCLIENTE:t60 BAIRROCLIENTE:t30 ESTRUTURACLIENTE:t7 CIDADE_ENTREGA:t20 "
    "ENDERECO_ENTREGA:t60 PRODUNMED:t4 VALORFRETE:n TIPOPED:t10 OBSERVACAOGERAL:t50 PEDOPERADOR:t20 OC:t10 "
    "Documento:t6 BAIRRO_ENTREGA:t30 CEP_ENTREGA:t9 ESTADO_ENTREGA:t2 ENDERECOREMANEIO:t60 BAIRROREMANEIO:t30 "
    "CEPREMANEIO:t9 CIDADEREMANEIO:t30 ESTADOREMANEIO:t2 VEHORAENTREGA:h NOMEREPRESENTANTE:t60 CVALIQUOTA:t1 "
    "REPRESCOMISSAO:n CODIGO_ENTREGA:t5 ENTBAIRRO:t30 ENTCEP:t9 ENTCIDADE:t30 ENTENDERECO:t60 ENTESTADO:t2 "
    "FOCODIGOREDESPACHO:t5 REDESBAIRRO:t40 REDESCEP:t9 REDESCIDADE:t25 REDESENDERECO:t50 REDESESTADO:t2 ENTNOME:t60 "
    "VEITENTREGA:t1 VEITENTREGADATA:d VEITENTREGADOCUMENTO:t6 REDESNOME:t60 ENTIE:t20 ENTCNPJ:t18 IECLIENTE:t20 "
    "FFONE1:t14 ESTADO:t2 MEDIA_DD:t3 DESC_RAMO:t35 UGMODIFICADO:t20 FRETE_FORNECEDOR:n PESO_BRUTO:n "
    "VEITENTREGATOTAL:n VEITENTREGAQUANTIDADE:n VEITCOMISSAO:n VEQUANTIDADEIMPRESSA:n VEITUNIDADE:t2 "
    "QTDE_EMBALAGEM:n PRCODIGOFORNECEDOR:t30 NOME_FANTASIA:t40 PCO_CUSTO:n OCCODIGO:i PRPOSICIONAMENTO:t20 "
    "COD_EMB_COLECAO:t3 DESCRICAO:t15 NUMERO_PEDIDO1:t20";

// tamanho stays 0 for the kinds that carry no size in the list.
struct CampoEsperado { QString nome; char tipo; int tamanho; };
// Turns the text list into records: "CODIGO:t11" becomes CODIGO, 't', 11, and "AUX2:n" becomes
// AUX2, 'n', 0, because an empty text converts to 0. Each entry needs a colon and a kind letter,
// since the first character after the colon is read unchecked.
std::vector<CampoEsperado> Campos(const char* lista)
{
    std::vector<CampoEsperado> r;
    // The list is one text joined from several literals, so the space that ends each line is what
    // separates its last field from the first of the next.
    for (const QString& c : QString(lista).split(' ', Qt::SkipEmptyParts)) {
        const QString t = c.section(':', 1);
        r.push_back({c.section(':', 0, 0), t[0].toLatin1(), t.mid(1).toInt()});
    }
    return r;
}
TEST(ConfDumps, CamposDoArquivoDePedidos)
{
    const auto esperado = Campos(kAvec85);
    // Guards the expected list itself: a lost space between two entries would merge them and give
    // 113.
    ASSERT_EQ(esperado.size(), 114u);
    const auto& campos = CamposAvec85();
    // Both lists are walked with one index, so their lengths must agree first. Fields are compared
    // by position, which makes a swapped pair fail as well.
    ASSERT_EQ(campos.size(), esperado.size());
    for (size_t i = 0; i < campos.size(); ++i) {
        SCOPED_TRACE(std::to_string(i + 1) + " " + esperado[i].nome.toStdString());
        // Upper case on both sides, because the names are not all written in one case, as
        // "Documento" shows.
        EXPECT_EQ(QString(campos[i].nome).toUpper(), esperado[i].nome.toUpper());
        EXPECT_EQ(campos[i].tipo, esperado[i].tipo);
        // Sizes are compared for text fields only; for the other kinds the list gives none.
        if (esperado[i].tipo == 't') {
            EXPECT_EQ(campos[i].tamanho, esperado[i].tamanho);
        }
    }
}

// Kind 19 without both issue dates stops before anything is dumped.
TEST_F(ConfCentro, PedidosLegadosCotacaoSemEmissaoParaAntes)
{
    Abre(teste::FixturePedidos());
    auto* w = new TfmVendasRelatorios();
    // Index 19 is the kind that asks for the issue dates, and neither date is filled in by the
    // test.
    w->findChild<QComboBox*>("cbRelatorio")->setCurrentIndex(19);
    w->RelVendasPesquisar(false);
    // Removes what an earlier run may have left, so that the two checks at the end prove that this
    // run wrote nothing.
    QFile::remove(ArquivoLegado("avec85.txt"));
    QFile::remove(ArquivoLegado("avec85lx.txt"));
    ui.CancelUnscripted = true;
    // The exception alone would not tell which check stopped the run, so the message is compared
    // as well, as a whole text and not as a part.
    EXPECT_THROW(w->GerarRelatorioPedVendas(true, "pve15", true, ""), db::EAbort);
    EXPECT_TRUE(ui.MessageTexts().contains(QString("Informe Data de Emissão início/fim do relatório!")))
        << ui.MessageTexts().join("|").toStdString();
    EXPECT_FALSE(QFile::exists(ArquivoLegado("avec85.txt")));
    EXPECT_FALSE(QFile::exists(ArquivoLegado("avec85lx.txt")));
    // The window was made by hand and has no other owner here. The checks above are EXPECTs, which
    // do not leave the function, so this line is reached even when one fails.
    delete w;
}

// ------------------------------------------------------------------ the billing window and partner files

class ConfParceiros : public SessaoCentro {
protected:
    // Company 01 (CNPJ 12.345.678/0001-90, supplier code 123), customer 00001 (centre CF10), product P1 (unit
    // UN), payment table 01 (condition Z030); invoice 7001 series 1 of 12/03/2024 with one item of 4 × 0,85.
    void AbreNota()
    {
        // The invoice's item is P1, whose AUX2 of '7' and unit of 'UN' come back in the item
        // records of the files. The other two products are not on the invoice.
        Abre({"update EA set NOME = 'BUS PECAS LTDA', CICCGC = '12.345.678/0001-90', UGCODIGOFORNECEDOR = '123', "
              "UGGERAL = '2' where CODIGO = '01'",
              "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CGC_CNPJ, CLARQCENTRO) values ('00001', 'MARCOPOLO SA', "
              "'88.611.835/0001-29', 'CF10')",
              "insert into AFVT0101 (CODIGO, DESCRICAO, TVARQCONDICAO) values ('01', '30 DIAS', 'Z030')",
              "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PRARQUNIDADE, PRARQIMPOSTO, PRARQGRUPO, AUX2, "
              "ESTOQUE) values ('P1', 'PARAFUSO', 'UN', 'PC', 'T1', 'G001', '7', 12.5)",
              "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE) values ('12345678.9', 'PORCA', 'KG', 3)",
              "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE) values ('P3', 'ARRUELA', 'UN', 0)",
              "insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF) values (5102, '2', '5.102', 'VENDA')",
              "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, DATA, "
              "TOTAL_DOC, TOTAL_PRODUTOS, BCI, TOTAL_ICMS, RBCIIPI, TOTAL_IPI, FRETE, TAB_VENC) values (7001, '1', '01', "
              "'00001', 5102, 'S', '2024-03-12', 3.40, 3.40, 3.40, 0.41, 0, 0, 0, '01')",
              "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
              "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, UNIDADE_MEDIDA) values (7001, '00001', 5102, "
              "'1', 1, '01', 'P1', '2024-03-12', 4, 0.85, 3.40, 'UN')"});
        fatura = new TfmFaturaRelatorios();
        // The query is closed, given a text limited to document 7001 and opened again. The
        // condition is simply appended, so the base text must end where a "where" can follow and
        // have none of its own.
        fatura->quRelFat.Close();
        fatura->quRelFat.SetSQLText(TextoBaseRelFat() + " where Item.Documento = 7001");
        fatura->quRelFat.Open();
    }
    void TearDown() override
    {
        // The window goes first, while the session it was opened in still stands; the base class
        // takes down its part afterwards. Deleting null is harmless when a test failed before
        // AbreNota made the window.
        delete fatura;
        SessaoCentro::TearDown();
    }
    TfmFaturaRelatorios* fatura = nullptr;
};

TEST_F(ConfParceiros, MarcopoloSemCodigoDoFornecedorNaoGrava)
{
    AbreNota();
    ui.CancelUnscripted = true;
    // The empty third argument is the supplier code. The company record holds 123, yet the call is
    // expected to refuse, so for this layout the code has to come from the caller.
    EXPECT_THROW(GerarArquivoNotaFiscalParceiro(fatura->quRelFat, LeiauteNotaParceiro::Marcopolo23, "", Pasta()),
                 db::EAbort);
    EXPECT_TRUE(ui.MessageTexts().contains(QString("Código Fornecedor inválido (aba \"Opções de Arquivo\")!")))
        << ui.MessageTexts().join("|").toStdString();
    // No file may be left at all, not even an empty one, so the refusal has to come before the
    // file is created.
    EXPECT_TRUE(QDir(Pasta()).entryList({"MP*.txt"}).isEmpty());
}

TEST_F(ConfParceiros, MarcopoloSemCentroDoClienteNaoGrava)
{
    AbreNota();
    Executa("update AUGC0301 set CLARQCENTRO = null");
    // The query was opened before the update, so it is read again to bring in the customer with
    // the empty centre.
    fatura->quRelFat.Close();
    fatura->quRelFat.Open();
    ui.CancelUnscripted = true;
    // A supplier code is given this time, so that the run gets past that check and stops at the
    // missing centre.
    EXPECT_THROW(GerarArquivoNotaFiscalParceiro(fatura->quRelFat, LeiauteNotaParceiro::Marcopolo22, "4711", Pasta()),
                 db::EAbort);
    EXPECT_TRUE(ui.MessageTexts().contains(QString("Campo \"Centro\" não encontrado. Ver cadastro do cliente.")))
        << ui.MessageTexts().join("|").toStdString();
    EXPECT_TRUE(QDir(Pasta()).entryList({"MP*.txt"}).isEmpty());
}

// The last field of an item record is the product's AUX2 as three digits.
TEST_F(ConfParceiros, BussCarItemLevaOAux2DoProduto)
{
    AbreNota();
    // The answer to the one prompt of this layout, which is expected as the 16-character code in
    // the item record.
    ui.AnswerText("ABC123");
    const QString arquivo = GerarArquivoClienteBussCar(fatura->quRelFat, Pasta());
    ASSERT_FALSE(arquivo.isEmpty()) << ui.MessageTexts().join("|").toStdString();
    const QStringList l = LinhasDoArquivo(arquivo);
    // Two lines, of which the second is the item; the first is not compared.
    ASSERT_EQ(l.size(), 2);
    // "D": code 16, unit UN, quantity ×100 11, price ×100 12, total ×100 12, IPI 4, ICMS 4, IPI value 12, order 12,
    // description 40, AUX2 "007"
    EXPECT_TRUE(l[1].startsWith("D" "ABC123          " "UN  " "00000000400" "000000000085" "000000000340"))
        << l[1].toStdString();
    // Checking the end of the line also fixes its length: nothing may follow the three digits, not
    // even padding.
    EXPECT_TRUE(l[1].endsWith(QString("PARAFUSO").leftJustified(40, ' ') + "007")) << l[1].toStdString();
}

// The label file of the one invoice item by purchase order: the header with the company's CNPJ digits and one
// document; the document has no IPI, so record "010" carries "3" in field 11 and its total 3,40 in field 25
// (from position 215, 13 digits), and "1" in field 12 for its ICMS; the item record with the code typed at the
// customer (field 5) and "UNIDADE" for the unit UN (field 23, at 263); the closing record counts four lines.
TEST_F(ConfParceiros, EtiquetasMarcopoloRegistrosDoDocumento)
{
    AbreNota();
    // Three prompts are answered: the choice of purchase order, the product code typed at the
    // customer and a number. The last two come back in the item record as "MP-777" and "0004321".
    ui.AnswerQuestion("O.C.").AnswerText("MP-777").AnswerNumber(4321);
    ui.CancelUnscripted = true;
    const QString arquivo = GerarArquivoCliente(fatura->quRelFat, true, Pasta());
    ASSERT_FALSE(arquivo.isEmpty()) << ui.MessageTexts().join("|").toStdString();
    // The name is put together from "MP", the company's supplier code 123 and the invoice number
    // in seven digits, 0007001.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "MP1230007001.txt");
    const QStringList l = LinhasDoArquivo(arquivo);
    ASSERT_EQ(l.size(), 4) << l.join("\n").toStdString();
    EXPECT_TRUE(l[0].endsWith("0" "12345678000190" "0001")) << l[0].toStdString();
    // The customer's CNPJ stands without its punctuation, the series is padded to two characters
    // and 12/03/2024 is written as 12032024.
    EXPECT_TRUE(l[1].startsWith("010" "88611835000129" "0007001" "1 " "12032024")) << l[1].toStdString();
    // mid() counts from 0, so fields 11 and 12 are the 76th and 77th characters of the line.
    EXPECT_EQ(l[1].mid(75, 2), "31");
    EXPECT_EQ(l[1].mid(215, 13), "0000000000340");
    // After the invoice and series come item 001, the code in nine characters, 15 blanks and the
    // description padded to 80.
    EXPECT_TRUE(l[2].startsWith("02" "0007001" "1 " "001" "MP-777   " + QString(15, ' ') + QString("PARAFUSO").leftJustified(80)))
        << l[2].toStdString();
    EXPECT_EQ(l[2].mid(228, 7), "0004321");
    EXPECT_EQ(l[2].mid(263, 10), "UNIDADE   ");
    // Record "04" with the count 0004: header, document, item and this closing line itself.
    EXPECT_EQ(l[3], "040004");
}

TEST_F(ConfParceiros, VisualizarNotaMarcopoloSemDocumentosPara)
{
    AbreNota();
    // The invoice query is open with one row, but no document has been selected in the window, and
    // for this report the preview is expected to stop on that.
    fatura->findChild<QComboBox*>("cbRelatorio")->setCurrentIndex(69);
    ui.CancelUnscripted = true;
    EXPECT_THROW(fatura->bbVisualizaClick(), db::EAbort);
    EXPECT_TRUE(ui.MessageTexts().contains(QString("Para geração de arquivo é necessário selecionar documentos.")))
        << ui.MessageTexts().join("|").toStdString();
}

} // namespace conferencia_pedidos
