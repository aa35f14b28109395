/*
 * Builds the data and the session that the report-centre tests run on. The fixture functions
 * return SQL statements, which Abre turns into a model database and copies for the test; the other
 * SessaoCentro helpers then work through the one centre window that Centro creates on first use.
 * Control goes from choosing a report in the tree, to setting the period, to clicking search, to
 * reading rows back from the grid's data set or saving the viewer's PDF. TearDown takes it all
 * down in reverse order, since the windows and report module use the session and the session uses
 * the database copy.
 */
#include "ModeloRelatorios.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Station.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "reportcentres/dmRelUG.h"
#include "reportcentres/uVendasRelatorios64.h"
#include "support/VisualizadorTeste.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "shared/uGlobal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace teste {

QStringList FixturePedidos()
{
    // The two orders differ on purpose. 0000000101 has a delivery date and is partly delivered (4
    // of 10, and 0 of 5), while 0000000102 has no delivery date, carries IMPRESSO_NF 'C' and has
    // its item fully delivered and marked 'E'. The filter and grouping tests depend on these
    // differences.
    return {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGDECIMALVALORPROD = 2, "
        "PRSALVARDESCCOM = 'N', UGOUTROSRELATORIOS = 'S', UGGERAL = '2' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'BETA LTDA')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00011', 'V', 'DANIELA')",
        "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
        "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, DATA_ENTREGA, CODIGO_CLIENTE, CODIGO_VENDEDOR, "
        "TABELA_VENCIMENTO, VELOCAL, AUX2, VALOR_TOTAL) values ('0000000101', '2024-03-04', '2024-03-10', '00001', "
        "'00010', '01', '01', '0', 7167.50)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGAQUANTIDADE, VALOR, DESCONTO, "
        "VEITDESCONTORATEADO, VEITFRETERATEADO, TOTAL_UNIT) values ('0000000101', 1, 'P1', 10, 4, 100, 0, 5, 10, 1000)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGAQUANTIDADE, VALOR, DESCONTO, "
        "VEITDESCONTORATEADO, VEITFRETERATEADO, TOTAL_UNIT) values ('0000000101', 2, 'P2', 5, 0, 1234.50, 0, 0, 0, "
        "6172.50)",
        "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, TABELA_VENCIMENTO, "
        "VELOCAL, AUX2, IMPRESSO_NF, VALOR_TOTAL) values ('0000000102', '2024-03-05', '00002', '00011', '01', '01', "
        "'0', 'C', 200)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VEITENTREGAQUANTIDADE, VEITENTREGA, VALOR, "
        "DESCONTO, VEITDESCONTORATEADO, VEITFRETERATEADO, TOTAL_UNIT) values ('0000000102', 1, 'P1', 2, 2, 'E', 100, "
        "0, 0, 0, 200)",
    };
}

// Seller 00010 sells 6000 + 4000 = 10000 with a rate of 10, and seller 00011 sells 1000 with a
// rate of 5, so the two can't be confused in a total.
QStringList FixtureComissoes()
{
    QStringList l = {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGGERAL = '2' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'BETA LTDA')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FCOMISSAO) values ('00010', 'V', 'CARLOS', 10)",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME, FCOMISSAO) values ('00011', 'V', 'DANIELA', 5)",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'PORCA')",
    };
    // The item insert below writes a unit price of 100 for every row, so total has to be qtd times
    // 100 here: 60 gives 6000.
    const struct { const char* pedido; const char* vendedor; const char* cliente; const char* data; const char* produto;
                   int qtd; double total; const char* documento; } pedidos[] = {
        {"0000000201", "00010", "00001", "2024-03-04", "P1", 60, 6000, "501"},
        {"0000000202", "00010", "00002", "2024-03-05", "P2", 40, 4000, "502"},
        {"0000000203", "00011", "00001", "2024-03-06", "P1", 10, 1000, "503"},
    };
    for (const auto& p : pedidos) {
        // The four texts are filled in one pass and the number takes the placeholder left over,
        // %5. A double is written with six significant digits and a point whatever the locale, so
        // 6000 goes in as 6000, but a total from one million up would turn into exponent form.
        l << QString("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL, AUX2, "
                     "VALOR_TOTAL) values ('%1', '%2', '%3', '%4', '01', '0', %5)")
                 .arg(p.pedido, p.data, p.cliente, p.vendedor)
                 .arg(p.total);
        // Each arg call fills the lowest placeholders still open, so the chain must follow the
        // numbering: %1 and %2, then %3, then %4, then %5 and %6.
        l << QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, DATA_EMISSAO, "
                     "VEITENTREGADOCUMENTO) values ('%1', 1, '%2', %3, 100, %4, '%5', '%6')")
                 .arg(p.pedido, p.produto)
                 .arg(p.qtd)
                 .arg(p.total)
                 .arg(p.data, p.documento);
    }
    // Order 0000000203 has two documents, 503 and 504, but its item names only 503. That gives the
    // reports a document of a known order that no item points to.
    const struct { int documento; const char* pedido; const char* cliente; } documentos[] = {
        {501, "0000000201", "00001"}, {502, "0000000202", "00002"}, {503, "0000000203", "00001"},
        {504, "0000000203", "00001"}};
    for (const auto& d : documentos)
        l << QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, "
                     "COD_PEDIDO) values (%1, '1', '01', '%2', 5102, 'S', '%3')")
                 .arg(d.documento)
                 .arg(d.cliente, d.pedido);
    return l;
}

// The dates matter by weekday: 2024-03-04 is a Monday, the 8th a Friday, the 9th a Saturday, and
// the 13th, a Wednesday, is the holiday.
QStringList FixtureSituacoes()
{
    QStringList l = {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGGERAL = '2' where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ALFA COMERCIO')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')",
        "insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASTEMPOPREVISTO) values (1, 'ABERTO', 'F', 20)",
        "insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASTEMPOPREVISTO) values (2, 'SEPARACAO', 'F', 10)",
        "insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASID, ASTEMPOPREVISTO) values (3, 'FATURADO', 'F', 0)",
        "insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2024-03-13')",
    };
    // Each order's history covers one kind of interval: 301 stays within a day (45 minutes, then
    // 15), 302 crosses a night, 303 takes 20 minutes and stops at situation 2, 304 crosses a
    // weekend, 305 starts on a Saturday and 306 spans the holiday.
    const struct { const char* pedido; std::vector<std::pair<const char*, int>> historico; } pedidos[] = {
        {"0000000301", {{"2024-03-04 10:00", 1}, {"2024-03-04 10:45", 2}, {"2024-03-04 11:00", 3}}},
        {"0000000302", {{"2024-03-04 17:00", 1}, {"2024-03-05 10:00", 2}}},
        {"0000000303", {{"2024-03-04 09:00", 1}, {"2024-03-04 09:20", 2}}},
        {"0000000304", {{"2024-03-08 17:00", 1}, {"2024-03-11 10:00", 2}}},
        {"0000000305", {{"2024-03-09 10:00", 1}, {"2024-03-11 10:00", 2}}},
        {"0000000306", {{"2024-03-12 17:00", 1}, {"2024-03-14 10:00", 2}}},
    };
    for (const auto& p : pedidos) {
        l << QString("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR, VELOCAL, AUX2, "
                     "VALOR_TOTAL) values ('%1', '2024-03-04', '00001', '00010', '01', '0', 100)")
                 .arg(p.pedido);
        l << QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) "
                     "values ('%1', 1, 'P1', 1, 100, 100)")
                 .arg(p.pedido);
        // HSID is 1 in every row, so the history rows of an order differ only by their moment and
        // situation.
        for (const auto& [momento, situacao] : p.historico)
            l << QString("insert into AATC01ASHS (HSID, NUMERO_PEDIDO, DATASITUACAO, ASCODIGONOVO) values (1, '%1', '%2', %3)")
                     .arg(p.pedido, momento)
                     .arg(situacao);
    }
    return l;
}

// Must be called before the picker is opened. The zero timer waits in the event queue and fires
// inside the search window's own event loop, while the code that opened it is still blocked. It
// fires once, so each opening needs its own call.
void EscolheProduto(const QString& descricao)
{
    QTimer::singleShot(0, [descricao] {
        // A failed ASSERT returns only from this lambda, not from the test that scheduled it.
        ASSERT_NE(fmPesquisaProdutos, nullptr);
        TfmPesquisaProdutos& f = *fmPesquisaProdutos;
        f.findChild<ui::MaskEdit*>("edDescricao")->SetText(descricao);
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(f.findChild<ui::MaskEdit*>("edDescricao"), &e);
    });
}

// A failed ASSERT leaves this method only. Called from SetUp, the fatal failure also keeps the
// test body from running.
void SessaoCentro::Abre(const QStringList& linhas)
{
    const QString modelo = test::ModeloComLinhas(linhas);
    ASSERT_FALSE(modelo.isEmpty());
    banco = test::TestDatabase::CopyOf(modelo, 3);
    dm = test::AbreSessaoSysdba(banco->Folder(), banco->Path());
    ASSERT_TRUE(dm->Database1.Connected());
    sCaminhoMorRel = Pasta() + "MorRel/";
    QDir().mkpath(sCaminhoMorRel);
    os::SetExecutableName("SISTEMA");
    // Failures reported by the scripted dialogs become test failures instead of passing unnoticed.
    ui.OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
}

// The order matters: window, report module, data module, then the database copy they work on.
// Deleting a null pointer does nothing, so tests that never opened the centre end here too.
void SessaoCentro::TearDown()
{
    delete centro;
    centro = nullptr;
    // a window deleted without its close leaves the report module bound to this session's database
    delete dmRelUG;
    // Deleting does not clear the global, and a stale pointer would reach the next test in the
    // same process.
    dmRelUG = nullptr;
    dm.reset();
    banco.reset();
    // These last three settings belong to the process rather than to the fixture, so they are put
    // back by hand.
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    os::SetExecutableName({});
}

void SessaoCentro::Executa(const QString& sql) { dm->ExecutaSQLComita(sql); }

// Gives the first column of the first row, or an invalid QVariant when the query finds no row.
QVariant SessaoCentro::Valor(const QString& sql)
{
    auto q = dm->CriarIbQuery();
    q->SetSQLText(sql);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0).AsVariant();
}

TfmVendasRelatorios64& SessaoCentro::Centro()
{
    if (!centro) {
        centro = new TfmVendasRelatorios64();
        centro->Show();
    }
    return *centro;
}

// Looks at the root and its direct children only. A name that isn't found leaves the current
// selection alone and reports nothing, so a misspelt name shows up later as the wrong report.
void SessaoCentro::Escolhe(const QString& relatorio)
{
    auto* arvore = Centro().findChild<QTreeWidget*>("tvRelatorios");
    QTreeWidgetItem* raiz = arvore->topLevelItem(0);
    if (relatorio == raiz->text(0)) {
        arvore->setCurrentItem(raiz);
        return;
    }
    for (int i = 0; i < raiz->childCount(); ++i)
        if (raiz->child(i)->text(0) == relatorio) arvore->setCurrentItem(raiz->child(i));
}

void SessaoCentro::Periodo(const QString& de, const QString& ate)
{
    Centro().findChild<ui::DateEdit*>("deEmissaoIni")->SetText(de);
    Centro().findChild<ui::DateEdit*>("deEmissaoFin")->SetText(ate);
}

void SessaoCentro::Pesquisa() { Centro().findChild<QPushButton*>("btPesquisar")->click(); }

// A grid with no data set, or with a closed one, counts as 0 rows.
int SessaoCentro::LinhasGrade()
{
    db::DataSet* t = Centro().Grade()->DataSet();
    return t && t->Active() ? t->RecordCount() : 0;
}

// Rows count from 1. Reading one moves the data set's current record and leaves it there. A row
// out of range gives an empty list, from which value(n) yields "" rather than failing.
QStringList SessaoCentro::LinhaGrade(int linha)
{
    db::DataSet* t = Centro().Grade()->DataSet();
    QStringList r;
    if (!t || linha < 1 || linha > t->RecordCount()) return r;
    t->SetRecNo(linha);
    for (int i = 0; i < 16; ++i) r << t->Fields(i).AsString();
    return r;
}

QString SessaoCentro::PdfDoVisualizador(const std::function<void()>& mostrar, const QString& nome)
{
    return test::PdfDoVisualizadorFR(Pasta() + nome, mostrar);
}

} // namespace teste
