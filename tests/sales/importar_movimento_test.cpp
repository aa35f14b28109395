// The text import on a real database: the layout-driven reading of a file into the grid (positions, sizes,
// divisors, number clean-ups, product and customer lookups), the window's modes, and the writers that add the
// rows to a stock document, a sales order or a purchase order; the fixed-format fiscal-book import.
#include "BancoVendas.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceirosInterno.h"
#include "platform/db/Errors.h"
#include "platform/db/StatementLog.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "products/dmCompras.h"
#include "sales/uProdutoImportarMovimento.h"
#include "sales/uProdutoImportarMovimentoInterno.h"
#include "sales/uConfiguraImpressao.h"
#include "shared/uProgresso.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------- number clean-ups (no database)
struct CasoLimpeza {
    // Becomes part of the test's name through the lambda at the end of the instantiation, so it
    // has to be unique in its suite and made of ASCII letters, digits and underscores. The other
    // case tables use their nome in the same way.
    const char* nome;
    const char* texto;
    bool ponto;                        // TirarEspacoPonto instead of TirarEspaco
    const char* limpo;
    // An empty optional means that the text is no number, which is a different result from 0.
    std::optional<double> numero;      // read with the decimal comma
};
class LimpezaNumeros : public ::testing::TestWithParam<CasoLimpeza> {};

TEST_P(LimpezaNumeros, LimpaELeComVirgula)
{
    const CasoLimpeza& c = GetParam();
    const QString limpo = c.ponto ? TirarEspacoPonto(c.texto) : TirarEspaco(c.texto);
    EXPECT_EQ(limpo, QString::fromUtf8(c.limpo));
    // The number is read from the cleaned text and not from the original, so the two steps are
    // checked as the pair that a caller would use.
    EXPECT_EQ(importacao::NumeroVirgula(limpo), c.numero);
}
// The choice of clean-up decides the size of the number: "12.50" becomes 12,50 when the dot is a
// decimal mark and 1250 when it marks thousands. With both marks present, TirarEspaco turns
// "1.234,56" into "1,234,56", whose two commas make it no number, while TirarEspacoPonto drops the
// dot and leaves 1234,56. Blanks inside the text go as well as those around it, and a blank text
// ends empty, with no number rather than 0.
INSTANTIATE_TEST_SUITE_P(Casos, LimpezaNumeros, ::testing::Values(
    CasoLimpeza{"ponto_vira_virgula", "12.50", false, "12,50", 12.5},
    CasoLimpeza{"milhar_nao_e_numero", "1.234,56", false, "1,234,56", std::nullopt},
    CasoLimpeza{"ponto_de_milhar_some", "12.50", true, "1250", 1250.0},
    CasoLimpeza{"milhar_com_virgula", "1.234,56", true, "1234,56", 1234.56},
    CasoLimpeza{"espacos_somem", "  1 2,5 ", false, "12,5", 12.5},
    CasoLimpeza{"vazio", "   ", false, "", std::nullopt}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the database fixture
struct Componente {
    const char* nome;
    // The position counts from 1: a component at 5 with size 4 takes "2500" out of "12342500".
    int posicao, tamanho;
    // Left at 0, the divisor changes nothing in what was read; the reading cases cover 0, 1, 1000
    // and a negative one.
    double divisor = 0;
};

// Shared base of the database tests. A test describes its columns with Layout, writes a text file
// with Arquivo, opens the window with Janela and then looks at the grid through Grade and Texto.
// Grade reads through the janela pointer, so Janela has to be called before it.
class Importacao : public BancoVendas {
public:
    void SetUp() override
    {
        BancoVendas::SetUp();
    }
    // Adds to the list of the parent class instead of replacing it; the derived fixtures do the
    // same. The delete at the end runs after the parent's rows, so layouts 4, 11 and 19 hold
    // nothing but the components added from here on.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, OUTRO_CODIGO, PRCODIGOFORNECEDOR, PCO_VENDA, "
            "PCO_CUSTO, ESTOQUE) values ('1234', 'Parafuso', 'UNID', '7890000000017', 'F-1', 10, 6, 0)",
            "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
            "('P2', 'Porca', 'KG', 3, 2, 0)",
            // the layouts start from what the test gives
            "delete from AUGC11IP where IPIDENTIFICADOR in (4, 11, 19)"};
    }
    void TearDown() override
    {
        // The window goes before the database of the base class does, since it holds datasets.
        // Objects that Qt was asked to delete later are still waiting at that point, and without
        // the call below they would outlive the teardown.
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoVendas::TearDown();
    }
    // Returns the statements instead of running them, so that a derived LinhasFixas can put a
    // layout among its fixed rows while Layout runs the same text at once. Each statement takes
    // the highest IPCODIGO plus 1, starting at 1 in an empty table, so they must run one after the
    // other.
    static QStringList SqlLayout(int layout, const std::vector<Componente>& componentes)
    {
        QStringList sql;
        for (const Componente& c : componentes)
            sql << QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, "
                           "IPCAMPOTAMANHO, IPDIVIDIR) select coalesce(max(IPCODIGO), 0) + 1, %1, '%2', %3, %4, %5 "
                           "from AUGC11IP")
                       .arg(layout).arg(c.nome).arg(c.posicao).arg(c.tamanho).arg(c.divisor);
        return sql;
    }
    void Layout(int layout, const std::vector<Componente>& componentes)
    {
        for (const QString& sql : SqlLayout(layout, componentes))
            Executa(sql);
    }
    QString Arquivo(const QStringList& linhas, const QString& nome = "mov.txt")
    {
        const QString caminho = pasta.filePath(nome);
        // A failed write is reported but does not stop the test: ASSERT cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(GravarLinhasArquivo(caminho, linhas));
        return caminho;
    }
    TfmProdutoImportarMovimento& Janela(const QString& tipo)
    {
        // The new window is built before the assignment destroys the old one, and a reference
        // returned by an earlier call is no longer valid afterwards. Tests that open several
        // windows therefore take a new reference each time.
        janela = std::make_unique<TfmProdutoImportarMovimento>(tipo);
        return *janela;
    }
    db::MemTable& Grade() { return janela->cdsArquivo; }
    QVariant Campo(const char* nome) { return Grade().FieldByName(nome).Value(); }
    QString Texto(const char* nome) { return Grade().FieldByName(nome).AsString(); }

    std::unique_ptr<TfmProdutoImportarMovimento> janela;
};

// The statements a routine runs on the server whose text contains each of the pieces, counted.
std::vector<int> Contagens(const std::function<void()>& rotina, const QStringList& pecas)
{
    std::vector<db::LoggedRun> log;
    // The log is a local vector, so logging is switched off again before the function returns; the
    // routine is expected to come back normally, with its errors caught inside it.
    db::SetStatementLog(&log);
    rotina();
    db::SetStatementLog(nullptr);
    std::vector<int> n(size_t(pecas.size()), 0);
    // A run counts for each piece found in its text, whatever the case of the letters, so one
    // statement can raise several counters. Log records of other kinds than Execute and Cursor are
    // left out.
    for (const db::LoggedRun& r : log)
        for (int i = 0; i < pecas.size(); ++i)
            if ((r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor) &&
                r.sql.contains(pecas[i], Qt::CaseInsensitive))
                ++n[size_t(i)];
    return n;
}

// ---------------------------------------------------------------- reading
struct CasoLeitura {
    const char* nome;
    const char* tipo;
    // Has to be the layout that the mode in tipo reads: 4 for ENTRADA and BALANÇO, 11 for
    // PEDIDOVENDA, 19 for COMPRA.
    int layout;
    std::vector<Componente> componentes;
    const char* linha;
    std::vector<std::pair<const char*, QVariant>> esperado;   // a null QVariant: the field is empty
};
class Leitura : public Importacao, public ::testing::WithParamInterface<CasoLeitura> {};

TEST_P(Leitura, PreencheALinhaPeloLayout)
{
    const CasoLeitura& c = GetParam();
    // The layout is in the table before the window opens and reads the file, because the reading
    // takes its positions from there.
    Layout(c.layout, c.componentes);
    Janela(c.tipo).AbrirMovimentoTexto(Arquivo({QString::fromUtf8(c.linha)}));
    // One line gives one row even when its product is unknown. The test stops here if not, since
    // the fields below are read from the current row.
    ASSERT_EQ(Grade().RecordCount(), 1);
    for (const auto& [campo, valor] : c.esperado) {
        // The type of the expected value picks the comparison: null asks for an empty field, a
        // double compares numbers, the rest compares text. Expected numbers are therefore written
        // as 2500.0; a plain 2500 would be compared as text.
        if (valor.isNull())
            EXPECT_TRUE(Grade().FieldByName(campo).IsNull()) << campo << " = " << Texto(campo).toStdString();
        else if (valor.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(Grade().FieldByName(campo).AsFloat(), valor.toDouble()) << campo;
        else
            EXPECT_EQ(Texto(campo), valor.toString()) << campo;
    }
}
// In the stock modes a dot is the decimal mark, so "12.5" is 12.5; in the order modes it marks
// thousands, so "1.200" is 1200. "2500" with divisor 1000 gives 2.5, while 0 and -10 leave 2500.
// Divisor 1 turns the code "0001234" into 1234, but no description is found. The bar code wins
// over the code P2 on the same line. In a stock file the bad quantity "abc" also empties the
// weight and value after it; in an order it empties just itself.
INSTANTIATE_TEST_SUITE_P(Casos, Leitura, ::testing::Values(
    CasoLeitura{"sem_barras_nem_fornecedor_codigo_como_escrito", "ENTRADA", 4, {{"CodigoItem", 1, 4}}, "1234xx",
                {{"prCodigo", "1234"}, {"prDescricao", "Parafuso"}, {"prBarCode", QVariant()}}},
    CasoLeitura{"linha_curta_valor_vazio", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Lote", 30, 5}, {"Quantidade", 40, 3}},
                "1234", {{"moLote", QVariant()}, {"moitQuantidade", QVariant()}}},
    CasoLeitura{"divisor_1_tira_os_zeros", "ENTRADA", 4, {{"CodigoItem", 1, 7, 1}}, "0001234",
                {{"prCodigo", "1234"}, {"prDescricao", QVariant()}}},
    CasoLeitura{"quantidade_em_milesimos", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 4, 1000}},
                "12342500", {{"moitQuantidade", 2.5}}},
    CasoLeitura{"divisor_0_deixa_como_lido", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 4, 0}},
                "12342500", {{"moitQuantidade", 2500.0}}},
    CasoLeitura{"divisor_negativo_nao_divide_numero", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 4, -10}},
                "12342500", {{"moitQuantidade", 2500.0}}},
    CasoLeitura{"barras_identifica_o_produto", "BALANÇO", 4, {{"BarCode", 1, 13}, {"CodigoItem", 20, 4}},
                "7890000000017      P2", {{"prCodigo", "1234"}, {"prBarCode", "7890000000017"}, {"prDescricao", "Parafuso"}}},
    CasoLeitura{"barras_sem_produto_linha_vazia", "ENTRADA", 4, {{"BarCode", 1, 13}}, "9999999999999",
                {{"prCodigo", QVariant()}, {"prDescricao", QVariant()}, {"prBarCode", "9999999999999"}}},
    CasoLeitura{"data_longa_cortada_em_8", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"DataOperacao", 5, 10}},
                "123405/03/2024", {{"moitData", "05/03/20"}}},
    CasoLeitura{"numero_invalido_esvazia_os_seguintes", "ENTRADA", 4,
                {{"CodigoItem", 1, 4}, {"Quantidade", 5, 3}, {"PesoConsiderado", 8, 4}, {"ValorUnitario", 12, 4}},
                "1234abc12.510,0", {{"moitQuantidade", QVariant()}, {"moitPeso", QVariant()}, {"moitValor", QVariant()}}},
    CasoLeitura{"numeros_com_ponto_decimal", "ENTRADA", 4,
                {{"CodigoItem", 1, 4}, {"Quantidade", 5, 3}, {"PesoConsiderado", 8, 4}, {"TaraPrimaria", 12, 4}},
                "1234  312.5 0.5", {{"moitQuantidade", 3.0}, {"moitPeso", 12.5}, {"moitTaraPrim", 0.5}}},
    CasoLeitura{"pedido_fornecedor_identifica", "PEDIDOVENDA", 11,
                {{"PRCODIGOFORNECEDOR", 1, 5}, {"Quantidade", 6, 5}, {"CodigoCliente", 12, 5}},
                "F-1  1.200 00001", {{"prCodigo", "1234"}, {"moitQuantidade", 1200.0}, {"clCodigo", "00001"}}},
    CasoLeitura{"pedido_quantidade_invalida_so_ela_vazia", "COMPRA", 19,
                {{"CodigoItem", 1, 4}, {"ValorUnitario", 5, 5}, {"Quantidade", 10, 3}},
                "123412,50abc", {{"moitValor", 12.5}, {"moitQuantidade", QVariant()}}},
    CasoLeitura{"pedido_divisor_da_observacao_sem_efeito", "PEDIDOVENDA", 11,
                {{"CodigoItem", 1, 4}, {"Observacao", 5, 4, 10}, {"DataEntrega", 9, 8}},
                "12340100050324  ", {{"moitObservacao", "0100"}, {"moitData", "050324  "}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- numbers no column holds
// After the reader's own clean-up, a number that is not finite or that its column cannot hold refuses the
// whole file, naming the line: no row of it is left in the grid to import. A text that is no number stays an
// empty value, as before.
struct CasoRecusa {
    const char* nome;
    const char* tipo;
    int layout;
    std::vector<Componente> componentes;
    std::vector<const char*> linhas;
    const char* mensagem;
};
class RecusaDoArquivo : public Importacao, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaDoArquivo, ArquivoRecusadoNaoDeixaLinhas)
{
    const CasoRecusa& c = GetParam();
    Layout(c.layout, c.componentes);
    QStringList linhas;
    for (const char* l : c.linhas)
        linhas << QString::fromUtf8(l);
    TfmProdutoImportarMovimento& j = Janela(c.tipo);
    // Guard returns false when the routine inside it raised, and the text of the error becomes the
    // last message on the screen double.
    EXPECT_FALSE(ui::Guard([&] { j.AbrirMovimentoTexto(Arquivo(linhas)); }));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    // An empty grid is the point of the test: rows read before the bad line would otherwise be
    // there to import as if they were the whole file.
    EXPECT_EQ(Grade().RecordCount(), 0);
}
// The check follows the conversion and not just the text: "1e999" is beyond a double and becomes
// infinite, and 1e300 divided by 1e-10 would be 1e310, also beyond the largest double of about
// 1.8e308. The message quotes the text as it stands in the file, with the column's title and the
// line counted from 1. Both order modes, both stock modes and the lookup by supplier code are
// covered, since the number can reach the grid by any of these ways.
INSTANTIATE_TEST_SUITE_P(Casos, RecusaDoArquivo, ::testing::Values(
    CasoRecusa{"pedido_nan", "PEDIDOVENDA", 11, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 5}}, {"1234    2", "P2  nan"},
               "O valor \"nan\" de Quantidade na linha 2 do arquivo não é um número."},
    CasoRecusa{"pedido_inf", "PEDIDOVENDA", 11, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 5}}, {"1234  inf"},
               "O valor \"inf\" de Quantidade na linha 1 do arquivo não é um número."},
    CasoRecusa{"pedido_menos_inf_pelo_fornecedor", "PEDIDOVENDA", 11,
               {{"PRCODIGOFORNECEDOR", 1, 4}, {"Quantidade", 5, 5}}, {"F-1  -inf"},
               "O valor \"-inf\" de Quantidade na linha 1 do arquivo não é um número."},
    CasoRecusa{"pedido_grande_demais", "PEDIDOVENDA", 11, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 5}},
               {"12341e999"}, "O valor \"1e999\" de Quantidade na linha 1 do arquivo não é um número."},
    CasoRecusa{"compra_valor_nan", "COMPRA", 19, {{"CodigoItem", 1, 4}, {"ValorUnitario", 5, 5}}, {"1234 10,5", "P2   NaN"},
               "O valor \"NaN\" de Valor Unitário na linha 2 do arquivo não é um número."},
    CasoRecusa{"entrada_peso_nan", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 3}, {"PesoConsiderado", 8, 4}},
               {"1234  3 nan"}, "O valor \"nan\" de Peso na linha 1 do arquivo não é um número."},
    CasoRecusa{"balanco_tara_infinita", "BALANÇO", 4, {{"CodigoItem", 1, 4}, {"TaraPrimaria", 5, 4}}, {"1234-inf"},
               "O valor \"-inf\" de Tara Primária na linha 1 do arquivo não é um número."},
    // the divisor makes a large number larger than any
    CasoRecusa{"divisao_que_estoura", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 6, 1e-10}}, {"12341e300"},
               "O valor \"1e300\" de Quantidade na linha 1 do arquivo não é um número."},
    // the package number is kept as text: 26 digits do not fit its 20 characters
    CasoRecusa{"embalagem_longa", "ENTRADA", 4, {{"CodigoItem", 1, 4}, {"NumeroEmbalagem", 5, 4}}, {"12341e25"},
               "O valor \"1e25\" de Embalagem na linha 1 do arquivo não cabe na coluna de 20 caracteres."},
    // a code read as a number by its divisor
    CasoRecusa{"codigo_dividido_infinito", "ENTRADA", 4, {{"CodigoItem", 1, 5, 1}}, {"9e999"},
               "O valor \"9e999\" de Código na linha 1 do arquivo não é um número."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Importacao, SegundoArquivoDescartaOPrimeiro)
{
    Layout(4, {{"CodigoItem", 1, 4}});
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    j.AbrirMovimentoTexto(Arquivo({"1234", "P2", "1234"}, "a.txt"));
    // Three lines give three rows although 1234 appears twice: equal codes are not merged.
    EXPECT_EQ(Grade().RecordCount(), 3);
    j.AbrirMovimentoTexto(Arquivo({"P2"}, "b.txt"));
    // One row, not four: opening a file empties the grid first. Otherwise the rows of the first
    // file would be imported along with the second.
    ASSERT_EQ(Grade().RecordCount(), 1);
    Grade().First();
    EXPECT_EQ(Texto("prCodigo"), "P2");
}

// A unit value that is no number, such as "xx", has a rule of its own: reading stops at that line
// and the rows before it stay. That differs from "NaN" in the same column, which empties the grid,
// and from a bad quantity in an order, which leaves just its own field empty.
TEST_F(Importacao, ValorUnitarioInvalidoParaNaLinhaEMantemAsLidas)
{
    Layout(19, {{"CodigoItem", 1, 4}, {"ValorUnitario", 5, 5}});
    TfmProdutoImportarMovimento& j = Janela("COMPRA");
    const QString arquivo = Arquivo({"123410,00", "P2  xx", "1234 5,00"});
    EXPECT_FALSE(ui::Guard([&] { j.AbrirMovimentoTexto(arquivo); }));
    EXPECT_EQ(tela->LastMessage(), "Linha 2: valor unitário inválido.");
    ASSERT_EQ(Grade().RecordCount(), 1);
    Grade().First();
    EXPECT_EQ(Texto("prCodigo"), "1234");
    EXPECT_DOUBLE_EQ(Grade().FieldByName("moitValor").AsFloat(), 10.0);
}

// A sales-order line with the customer at the fixed positions of the customer import.
QString LinhaCliente(const QString& produto, const QString& cnpj, const QString& nome)
{
    // The line starts as 400 blanks and the values are laid over it. Offsets count from 0 here and
    // from 1 in the layout, so the product at offset 0 is the component at position 1. Each value
    // must have the length it replaces, or the columns after it would move.
    QString l = QString(400, ' ');
    l.replace(0, 4, produto.leftJustified(4));
    l.replace(10, 20, QString("Fantasia %1").arg(nome).leftJustified(20));
    l.replace(140, 20, nome.leftJustified(20));
    // A formatted CNPJ has 18 characters, such as 04.252.011/0001-10, and fills its place exactly.
    l.replace(200, 18, cnpj.leftJustified(18));
    l.replace(333, 12, QString("Porto Alegre"));
    l.replace(363, 2, QString("RS"));
    return l;
}

// The customer record's rules on the imported customers.
class ImportacaoCliente : public Importacao {};

TEST_F(ImportacaoCliente, ImportarClienteCriaUmClientePorCNPJ)
{
    Layout(11, {{"CodigoItem", 1, 4}});
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CGC_CNPJ) values ('00007', 'Antigo', '11.222.333/0001-81')");
    // Counted before the reading, so the test checks the difference and does not depend on
    // customers that other rows may have brought in.
    const int antes = Valor("select count(*) from AUGC0301").toInt();
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    // The option is set before the file is opened, because the customers are created while the
    // lines are read and not when the rows are imported.
    j.CkImpCliente().setChecked(true);
    j.AbrirMovimentoTexto(Arquivo({LinhaCliente("1234", "04.252.011/0001-10", "Nova Loja"),
                                   LinhaCliente("P2", "04.252.011/0001-10", "Nova Loja"),
                                   LinhaCliente("P2", "11.222.333/0001-81", "Antigo")}));
    // The new customer was written on this transaction; it is committed before the table is
    // queried.
    dmGlobal->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC0301").toInt() - antes, 1);
    const QString novo = Valor("select CODIGO_CLIENTE from AUGC0301 where CGC_CNPJ = '04.252.011/0001-10'").toString();
    // Without a code the checks below would compare empty texts, so the test ends here.
    ASSERT_FALSE(novo.isEmpty());
    EXPECT_EQ(Valor("select CIDADE from AUGC0301 where CODIGO_CLIENTE = '" + novo + "'").toString(), "Porto Alegre");
    QStringList clientes;
    for (Grade().First(); !Grade().Eof(); Grade().Next())
        clientes << Texto("clCodigo");
    EXPECT_EQ(clientes, (QStringList{novo, novo, "00007"}));
}

// Customer 00009 has an empty CNPJ, and the line ends long before the place of the CNPJ. A lookup
// by that blank would wrongly find 00009; the row must keep the code 00003 from the file, and no
// customer may be created, even with the option on.
TEST_F(ImportacaoCliente, LinhaSemCNPJUsaOCodigoDoArquivo)
{
    Layout(11, {{"CodigoItem", 1, 4}, {"CodigoCliente", 5, 5}});
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CGC_CNPJ) values ('00009', 'Sem CNPJ', '')");
    const int antes = Valor("select count(*) from AUGC0301").toInt();
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    j.CkImpCliente().setChecked(true);
    j.AbrirMovimentoTexto(Arquivo({"123400003"}));
    Grade().First();
    EXPECT_EQ(Texto("clCodigo"), "00003");
    EXPECT_EQ(Valor("select count(*) from AUGC0301").toInt(), antes);
}

// ---------------------------------------------------------------- the window's modes
struct CasoModo {
    const char* tipo;
    const char* caption;
    // Whether the check boxes for partial import and for a chosen location are offered in this
    // mode.
    bool parcial, local;
    // Also tells the two groups of modes apart in the test: clCodigo stands for the order modes,
    // moLote for the stock modes.
    const char* coluna1;   // the field of the first column
    const char* titulo1;
};
class Modos : public Importacao, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(Modos, CaptionOpcoesEColunas)
{
    const CasoModo& c = GetParam();
    TfmProdutoImportarMovimento& j = Janela(QString::fromUtf8(c.tipo));
    EXPECT_EQ(j.Caption(), QString::fromUtf8(c.caption));
    // The window is not shown in this test, so isVisible would be false for its controls.
    // isVisibleTo tells whether they would appear once the window does.
    EXPECT_EQ(j.ckImpParc().isVisibleTo(&j), c.parcial);
    EXPECT_EQ(j.ckInfLoc().isVisibleTo(&j), c.local);
    EXPECT_TRUE(j.CkImpCliente().isVisibleTo(&j));
    ui::DBGrid& g = j.Grade();
    // The count is asserted first, since the columns are then reached by index.
    ASSERT_EQ(g.ColumnCount(), 14);
    EXPECT_EQ(g.Columns(0).FieldName, c.coluna1);
    EXPECT_EQ(g.Columns(0).Caption(), QString::fromUtf8(c.titulo1));
    const bool pedido = QString(c.coluna1) == "clCodigo";
    // Orders hide columns 9 and 10 and use columns 1 and 8 for other fields; the quantity keeps
    // its place and its caption in each of the modes.
    EXPECT_EQ(g.Columns(9).Visible, !pedido);
    EXPECT_EQ(g.Columns(10).Visible, !pedido);
    EXPECT_EQ(g.Columns(1).FieldName, pedido ? "tvCodigo" : "moitHora");
    EXPECT_EQ(g.Columns(8).FieldName, pedido ? "moitObservacao" : "moitTaraPrim");
    EXPECT_EQ(g.Columns(6).Caption(), "Qtde.");
}
// "entrada" in small letters shows that the mode is recognised whatever the case, and OUTRO that
// an unknown mode gets the general stock caption with neither option. The name generator replaces
// BALANÇO with BALANCO, because a test name cannot hold the Ç.
INSTANTIATE_TEST_SUITE_P(Casos, Modos, ::testing::Values(
    CasoModo{"BALANÇO", "Importação de Arquivo de Balanço de Estoque", false, true, "moLote", "Lote"},
    CasoModo{"entrada", "Importação de Arquivo de Entrada de Estoque", true, false, "moLote", "Lote"},
    CasoModo{"COMPRA", "Importação de Arquivo de Ordem de Compra", false, false, "clCodigo", "Fornecedor"},
    CasoModo{"PEDIDOVENDA", "Importação de Arquivo de Pedido de Venda", false, false, "clCodigo", "Cliente"},
    CasoModo{"OUTRO", "Importação de Movimento de Estoque", false, false, "moLote", "Lote"}),
    [](const auto& i) { return std::string(QString::fromUtf8(i.param.tipo).toUpper() == "BALANÇO" ? "BALANCO" : i.param.tipo); });

TEST_F(Importacao, ConfigurarArquivoAbreOLayoutDoModo)
{
    // the layout editor answers with the layout it holds and is cancelled
    QStringList abertos;
    for (const char* tipo : {"COMPRA", "PEDIDOVENDA", "ENTRADA", "BALANÇO", "OUTRO"}) {
        TfmProdutoImportarMovimento& j = Janela(QString::fromUtf8(tipo));
        // Queued before the click, because the editor is modal and bbConfigClick does not return
        // until it closes; the timer then fires inside the editor's own event loop. It captures
        // the list by reference, which holds because the click ends before the list does.
        QTimer::singleShot(0, [&abertos] {
            auto* editor = dynamic_cast<ui::Form*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            abertos << QString::number(dmConfImp()->quConfImp.ParamByName("IPIDENTIFICADOR").AsInteger()) + " " +
                           editor->Caption();
            // Closes the editor; without it the click below would not return.
            editor->SetModalResult(ui::mrCancel);
        });
        j.bbConfigClick();
    }
    const QString texto = QString::fromUtf8("19 Configuração do Arquivo de Importação de Arquivo Texto");
    const QString estoque = QString::fromUtf8("4 Configuração do Arquivo de Movimentação de Estoque (Entrada/Balanço)");
    // The two order modes open layouts 19 and 11 under the same caption, which is why the second
    // text is built by dropping the two digits "19". The other three modes, the unknown one
    // included, share layout 4.
    EXPECT_EQ(abertos, (QStringList{texto, "11" + texto.mid(2), estoque, estoque, estoque}));
}

// Partial import works on the rows selected in the grid, so several must be selectable while it is
// on; switching it off goes back to a single row.
TEST_F(Importacao, ImportacaoParcialSelecionaVariasLinhas)
{
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    EXPECT_FALSE(j.Grade().MultiSelect());
    j.ckImpParc().setChecked(true);
    EXPECT_TRUE(j.Grade().MultiSelect());
    j.ckImpParc().setChecked(false);
    EXPECT_FALSE(j.Grade().MultiSelect());
}

// No document is loaded and no timer stands ready to close a window, so the refusal has to come
// before the modal window opens.
TEST_F(Importacao, BalancoSemDocumentoRecusa)
{
    EXPECT_FALSE(SelecionaArquivoMovimento("BALANÇO"));
    EXPECT_EQ(tela->LastMessage(), "Documento inválido");
}

TEST_F(Importacao, JanelaModalAbreLeESaiComFalso)
{
    Layout(11, {{"CodigoItem", 1, 4}});
    // The answer to the file dialog is queued first, since the dialog opens during the click on
    // bbAbrir, inside the modal loop.
    tela->AnswerOpenFile(Arquivo({"1234", "P2"}));
    int linhas = -1;
    QString caption;
    // SelecionaArquivoMovimento blocks while its window is open, so a repeating timer acts as the
    // user: it ticks each 20 ms until the window is there, reads it and leaves through bbSair.
    QTimer relogio;
    relogio.setInterval(20);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* j = qobject_cast<QWidget*>(QApplication::activeModalWidget());
        // With no modal window yet, or another one on top, the tick does nothing and the next one
        // tries again.
        if (!j || j->objectName() != "fmProdutoImportarMovimento")
            return;
        // Stopped before the clicks, so that a tick handled while they run cannot enter this code
        // a second time.
        relogio.stop();
        caption = j->windowTitle();
        j->findChild<QPushButton*>("bbAbrir")->click();
        // The global pointer is set while the window is open; once the call has returned it must
        // be null again, as checked at the end.
        linhas = fmProdutoImportarMovimento->cdsArquivo.RecordCount();
        j->findChild<QPushButton*>("bbSair")->click();
    });
    relogio.start();
    // Reading a file is not importing it: after two rows were read and the window left, the result
    // is still false.
    EXPECT_FALSE(SelecionaArquivoMovimento("PEDIDOVENDA"));
    EXPECT_EQ(caption, "Importação de Arquivo de Pedido de Venda");
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(fmProdutoImportarMovimento, nullptr);
}

// ---------------------------------------------------------------- stock-document writer
class ImportacaoDocumento : public Importacao {
public:
    void SetUp() override
    {
        Importacao::SetUp();
        // the customer's credit date is the day's: its row is written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
    }
    // The layout here describes lines of 48 characters, and Linha builds them to the same widths;
    // the two have to change together. Operation 5 has kind '5', which adds to the stock, and
    // operation 99 has kind C, used for the counts.
    QStringList LinhasFixas() const override
    {
        return Importacao::LinhasFixas() +
               QStringList{"insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')",
                           "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (99, 'C', 'BALANCO')"} +
               // date, time, product, sequence, lot, quantity, weight, tare 1, tare 2, package, unit value
               SqlLayout(4, {{"DataOperacao", 1, 6}, {"HoraOperacao", 7, 4}, {"CodigoItem", 11, 4}, {"NumeroItem", 15, 3},
                             {"Lote", 18, 5}, {"Quantidade", 23, 5}, {"PesoConsiderado", 28, 5}, {"TaraPrimaria", 33, 4},
                             {"TaraSecundaria", 37, 4}, {"NumeroEmbalagem", 41, 3}, {"ValorUnitario", 44, 5}});
    }
    // A null time is written as SQL null, while an empty one would be written as an empty text.
    // The situation makes no such difference: empty gives null.
    void Documento(const QString& serie, int operacao, const QString& hora = "10:15", const QString& situacao = {})
    {
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, HORA_SAIDA, "
                        "OPERACAOP) values (321, '%1', '01', '00001', %2, '2026-03-10', %3, %4)")
                    .arg(serie).arg(operacao)
                    .arg(hora.isNull() ? "null" : "'" + hora + "'", situacao.isEmpty() ? "null" : "'" + situacao + "'"));
        // The import works on the document loaded in dmFiscal, so the row is loaded as soon as it
        // is written.
        dmFiscal()->CarregarDocumento("321", "00001", serie, QString::number(operacao), "01");
        // An ASSERT in a helper leaves the helper and marks the test as failed, but the test body
        // goes on.
        ASSERT_FALSE(dmFiscal()->quMov.IsEmpty());
        serie_ = serie;
    }
    static QString Linha(const QString& produto, const QString& seq, const QString& lote, const QString& qtde,
                         const QString& peso = {}, const QString& tara1 = {}, const QString& tara2 = {},
                         const QString& emb = {}, const QString& valor = {})
    {
        // Widths are 6, 4, 4, 3, 5, 5, 5, 4, 4, 3 and 5, in the order of the layout, with texts to
        // the left and numbers to the right. Justifying does not shorten, so a value longer than
        // its place would push the later ones out of position. The date is 10/03/26 and the time
        // 09:30 on each line, which leaves product and sequence to make the import keys differ.
        return "100326" "0930" + produto.leftJustified(4) + seq.leftJustified(3) + lote.leftJustified(5) +
               qtde.rightJustified(5) + peso.rightJustified(5) + tara1.rightJustified(4) + tara2.rightJustified(4) +
               emb.rightJustified(3) + valor.rightJustified(5);
    }
    // Fits runs that ask the one confirmation. A stock count asks a second question about
    // recounting, so those tests queue their answers themselves.
    void Importa(TfmProdutoImportarMovimento& j)
    {
        tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar itens?");
        EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    }
    int Itens() { return Valor("select count(*) from ACEM14IT where DOCUMENTO = 321").toInt(); }
    double Item(const QString& coluna, int sequencia)
    {
        // Read as a double, so a null column gives 0 and cannot be told from a stored 0.
        return Valor(QString("select %1 from ACEM14IT where DOCUMENTO = 321 and SEQUENCIA = %2").arg(coluna).arg(sequencia))
            .toDouble();
    }
    QStringList NaoImportados() { return LerLinhasArquivo(ArquivoNaoImportados()); }
    QString serie_;
};

TEST_F(ImportacaoDocumento, GravaOItemComOsValoresDaLinhaEOsPesosDoDocumento)
{
    Documento("E1", 5);
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    // The three lines stand for three paths: quantity 0 with a weight, quantity without weight,
    // and a product that is not registered, which goes to the list file instead of the document.
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "L1", "0", "12.5", "0.5", "0.25", "7", "2"),
                                   Linha("P2", "2", "L1", "3", "0", "1", "0", "0", "1.5"),
                                   Linha("XX", "3", "L1", "1")}));
    Importa(j);
    ASSERT_EQ(Itens(), 2);
    EXPECT_DOUBLE_EQ(Item("QUNATIDADEPRODUTO", 1), 12.5);   // quantity 0: the weight
    EXPECT_DOUBLE_EQ(Item("QTDE_BALANCO", 1), 0);
    // The sum of the two tares of the line: 0.5 + 0.25.
    EXPECT_DOUBLE_EQ(Item("QTDE_POSTERIOR_BALANCO", 1), 0.75);
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL_UNIT", 1), 25);      // value x weight
    EXPECT_DOUBLE_EQ(Item("VALOR_TOTAL_UNIT", 2), 4.5);     // value x quantity
    EXPECT_DOUBLE_EQ(Item("PCO_CUSTO", 1), 6);
    // The product's unit is UNID and the item keeps UN.
    EXPECT_EQ(Valor("select UNIDADE_MEDIDA from ACEM14IT where DOCUMENTO = 321 and SEQUENCIA = 1").toString(), "UN");
    EXPECT_EQ(Valor("select AUX2 from ACEM14IT where DOCUMENTO = 321 and SEQUENCIA = 1").toString().trimmed(), "7");
    // The key that later runs recognise is the date, time, product and sequence as they stand in
    // the file, blanks included: "100326", "0930", "1234" and "1  ". Trimming one of them would
    // make the row look new on the next import.
    EXPECT_EQ(Valor("select MEITCHAVEIMPORTA from ACEM14IT where DOCUMENTO = 321 and SEQUENCIA = 1").toString(),
              "1003260930" "12341  ");
    // kind "5": stock added
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '1234'").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P2'").toDouble(), 3);
    // net = the quantities; gross = net + the tares
    EXPECT_DOUBLE_EQ(Valor("select PESO_LIQ from ACEM1401 where DOCUMENTO = 321").toDouble(), 15.5);
    // Net is 12.5 + 3 = 15.5. Gross adds the tares of both items, 0.75 and 1, which gives 17.25;
    // the unregistered XX adds nothing.
    EXPECT_DOUBLE_EQ(Valor("select PESO_BRUTO from ACEM1401 where DOCUMENTO = 321").toDouble(), 17.25);
    // The code is padded to 11 characters, and the text after the dash is empty because XX has no
    // description.
    EXPECT_EQ(NaoImportados(), QStringList{QString("XX").leftJustified(11) + " - "});
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rOs produtos não cadastrados foram salvos no arquivo: \r" +
                                       ArquivoNaoImportados());
    // the document's rules are on again and its items reloaded
    EXPECT_TRUE(bool(dmFiscal()->quMov.BeforePost));
    EXPECT_TRUE(dmFiscal()->quMovItem.Active());
}

TEST_F(ImportacaoDocumento, RecontagemGravaNoBalanco)
{
    Documento("AC", 99);
    TfmProdutoImportarMovimento& j = Janela("BALANÇO");
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "3")}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    // The second answer decides the column: Recontagem puts the 3 in QTDE_BALANCO and leaves the
    // quantity at 0, while Quantidade, used in the next test, fills QUNATIDADEPRODUTO.
    tela->AnswerQuestion("Recontagem", "recontagem");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    ASSERT_EQ(Itens(), 1);
    EXPECT_DOUBLE_EQ(Item("QUNATIDADEPRODUTO", 1), 0);
    EXPECT_DOUBLE_EQ(Item("QTDE_BALANCO", 1), 3);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rRegistros importados: 1");
}

TEST_F(ImportacaoDocumento, SerieACNaoMexeNoEstoque)
{
    // Gives operation 99 the kind that adds stock in an entry, so a stock that stays at 0 can be
    // put down to the series AC and not to the operation. It is set before Documento loads the
    // document.
    Executa("update AFVC0901 set TIPO_OP = '5' where COD_OP = 99");
    Documento("AC", 99);
    TfmProdutoImportarMovimento& j = Janela("BALANÇO");
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "4")}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    tela->AnswerQuestion("Quantidade", "recontagem");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    EXPECT_DOUBLE_EQ(Item("QUNATIDADEPRODUTO", 1), 4);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = '1234'").toDouble(), 0);
}

TEST_F(ImportacaoDocumento, EmbalagensConsecutivasPorUnidade)
{
    Empresa("UGNSPORUNIDADE = 'C'");
    Executa("update ACEC1101 set PRULTIMAEMBALAGEM = 40 where CODIGO = '1234'");
    Documento("E1", 5);
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    // The numbers continue from the product's last package, 40, so the items get 41 and 42 and the
    // product keeps 42. The 9 in the file is not used.
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "1", "", "", "", "9"), Linha("1234", "2", "", "1")}));
    Importa(j);
    EXPECT_EQ(Valor("select list(trim(AUX2), ',') from (select AUX2 from ACEM14IT where DOCUMENTO = 321 order by "
                    "SEQUENCIA)").toString(), "41,42");
    EXPECT_DOUBLE_EQ(Valor("select PRULTIMAEMBALAGEM from ACEC1101 where CODIGO = '1234'").toDouble(), 42);
}

TEST_F(ImportacaoDocumento, ImportacaoParcialPelaChaveELote)
{
    Documento("E1", 5);
    // One file serves three runs in one document: the first takes a single row, the second the
    // rest, the third finds nothing new. Each run has a window of its own, because the grid and
    // its selection belong to the window.
    const QString arquivo = Arquivo({Linha("1234", "1", "L1", "1"), Linha("P2", "2", "L1", "1"),
                                     Linha("1234", "3", "L2", "1")});
    {
        TfmProdutoImportarMovimento& j = Janela("ENTRADA");
        j.AbrirMovimentoTexto(arquivo);
        j.ckImpParc().setChecked(true);
        // only the selected row of the first run
        j.cdsArquivo.First();
        // Moves to the second row, P2, which is then the one selected; the two rows of 1234 go to
        // the list of rows not imported.
        j.cdsArquivo.Next();
        j.Grade().SelectRow(j.cdsArquivo.GetBookmark(), true);
        Importa(j);
    }
    EXPECT_EQ(Itens(), 1);
    const QString parafuso = QString("1234").leftJustified(11) + " - Parafuso";
    EXPECT_EQ(NaoImportados(), (QStringList{parafuso, parafuso}));
    {
        // no row selected: every row not imported before
        TfmProdutoImportarMovimento& j = Janela("ENTRADA");
        j.AbrirMovimentoTexto(arquivo);
        j.ckImpParc().setChecked(true);
        Importa(j);
    }
    // The second run finds the key of P2 in the document and adds the two rows of 1234: 1 + 2 = 3.
    // P2 is now the row listed.
    EXPECT_EQ(Itens(), 3);
    EXPECT_EQ(NaoImportados(), QStringList{QString("P2").leftJustified(11) + " - Porca"});
    // Removed so that the three entries counted at the end can come from the third run alone.
    QFile::remove(ArquivoNaoImportados());
    {
        // all imported before: nothing imported, every row listed
        TfmProdutoImportarMovimento& j = Janela("ENTRADA");
        j.AbrirMovimentoTexto(arquivo);
        j.ckImpParc().setChecked(true);
        Importa(j);
    }
    EXPECT_EQ(Itens(), 3);
    EXPECT_EQ(NaoImportados().size(), 3);
}

TEST_F(ImportacaoDocumento, LocalInformadoVaiParaTodasAsLinhas)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('007', 'Depósito')");
    Documento("AC", 99);
    TfmProdutoImportarMovimento& j = Janela("BALANÇO");
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "1"), Linha("P2", "2", "", "2")}));
    j.ckInfLoc().setChecked(true);
    tela->AnswerQuestion("Sim", "Tem certeza");
    tela->AnswerQuestion("Quantidade", "recontagem");
    // Stands ready before the import starts, because the search for the location opens while the
    // import runs. Escolhido then proves that the search was really shown and answered.
    EscolhaNaPesquisa escolha("CODIGO", "007");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    EXPECT_TRUE(escolha.Escolhido());
    // One choice serves both items: the location is not asked for line by line.
    EXPECT_EQ(Valor("select list(LECODIGO, ',') from ACEM14IT where DOCUMENTO = 321").toString(), "007,007");
}

TEST_F(ImportacaoDocumento, ChaveMaiorQueAColunaEhCortadaEReconhecida)
{
    // The fixed rows already hold a layout 4; without the delete the new components would be added
    // beside the old ones.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR = 4");
    Layout(4, {{"DataOperacao", 1, 8}, {"HoraOperacao", 9, 4}, {"CodigoItem", 13, 11}, {"NumeroItem", 24, 10},
               {"Quantidade", 34, 2}});
    Documento("E1", 5);
    // The parts of the key measure 8 + 4 + 11 + 10 = 33 characters, three more than are kept.
    const QString linha = "10/03/26" "0930" "1234       " "0000000001" " 1";
    // The first pass stores the key cut to 30 characters. The second has to cut its own key in the
    // same way before comparing: with the full 33 it would find no match and add a second item.
    for (int vez = 0; vez < 2; ++vez) {
        TfmProdutoImportarMovimento& j = Janela("ENTRADA");
        j.AbrirMovimentoTexto(Arquivo({linha}));
        j.ckImpParc().setChecked(true);
        Importa(j);
    }
    EXPECT_EQ(Itens(), 1);
    EXPECT_EQ(Valor("select MEITCHAVEIMPORTA from ACEM14IT where DOCUMENTO = 321").toString(),
              QString("10/03/2609301234       0000000001").left(30));
    EXPECT_EQ(NaoImportados(), QStringList{QString("1234").leftJustified(11) + " - Parafuso"});
}

TEST_F(ImportacaoDocumento, HoraDeSaidaInvalidaNaoInsereNada)
{
    // The document itself carries a time that cannot be read, while the lines of the file are
    // good. The failure therefore has to come before the first item, and the count of 0 shows that
    // it does.
    Documento("E1", 5, "xx");
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "1"), Linha("P2", "2", "", "1")}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_FALSE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    EXPECT_EQ(Itens(), 0);
    EXPECT_TRUE(tela->LastMessage().contains("Hora inválida")) << tela->LastMessage().toStdString();
    // The import switches the document's handler off while it writes; it must be back after a
    // failure too, as must the global stock flag be off, or the next document saved would skip its
    // rules.
    EXPECT_TRUE(bool(dmFiscal()->quMov.BeforePost));
    EXPECT_FALSE(bAtualizarEstoque);
    errosEsperados = 1;   // the error report of the conversion
}

// The document's highest sequence and the keys imported before are read once for the whole file, not once per row.
TEST_F(ImportacaoDocumento, SequenciaEChavesLidasUmaVez)
{
    Documento("E1", 5);
    QStringList linhas;
    // The 30 lines alternate between two products, so a query made once per line would show as 30
    // and one per product as 2.
    for (int i = 0; i < 30; ++i)
        linhas << Linha(i % 2 ? "P2" : "1234", QString::number(i + 1), "L1", "1");
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    j.AbrirMovimentoTexto(Arquivo(linhas));
    // Partial mode makes the import look for the keys stored by earlier runs, which is the query
    // counted second.
    j.ckImpParc().setChecked(true);
    tela->AnswerQuestion("Sim", "Tem certeza");
    const std::vector<int> n = Contagens([&] { EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); })); },
                                         {"max(SEQUENCIA)", "upper(MEITCHAVEIMPORTA)", "from ACEC1101 where CODIGO"});
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(n[1], 1);
    EXPECT_EQ(n[2], 2) << "each product's data read once";
    EXPECT_EQ(Itens(), 30);
    // Read once, the highest sequence is then counted up in memory: 30 items in a document that
    // was empty end at 30.
    EXPECT_EQ(Valor("select max(SEQUENCIA) from ACEM14IT where DOCUMENTO = 321").toInt(), 30);
}

// Each number of the row fits, their product does not: the run is refused before its first row is written.
TEST_F(ImportacaoDocumento, TotalQueNaoCabeNaoGravaNada)
{
    Documento("E1", 5);
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    j.AbrirMovimentoTexto(
        Arquivo({Linha("P2", "1", "", "1"), Linha("1234", "2", "", "0", "1e200", "0", "0", "0", "1e200")}));
    // Reading accepts both lines, since 1e200 is a finite number; the problem appears when they
    // are multiplied.
    ASSERT_EQ(Grade().RecordCount(), 2);
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_FALSE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    // The quantity is 0, so the total is value x weight: 1e200 x 1e200 would be 1e400, which a
    // double cannot hold, and comes out infinite.
    EXPECT_EQ(tela->LastMessage(), "O valor \"inf\" de Valor Total na linha 2 do arquivo não é um número.");
    // The good line for P2 comes first in the file and still is not stored, so the totals are
    // checked for the whole file before writing starts.
    EXPECT_EQ(Itens(), 0);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P2'").toDouble(), 0);
    EXPECT_TRUE(bool(dmFiscal()->quMov.BeforePost));
}

TEST_F(ImportacaoDocumento, NaoNaPerguntaNaoGravaNada)
{
    Documento("E1", 5);
    TfmProdutoImportarMovimento& j = Janela("ENTRADA");
    j.AbrirMovimentoTexto(Arquivo({Linha("1234", "1", "", "1")}));
    // Declining is a normal end: Guard returns true, and no item is written.
    tela->AnswerQuestion("Não", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroMovimento(); }));
    EXPECT_EQ(Itens(), 0);
}

// ---------------------------------------------------------------- order writers
class ImportacaoPedido : public Importacao {
public:
    void SetUp() override
    {
        Importacao::SetUp();
        // the customers' credit date is the day's: their rows are written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana', 'SP')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00002', 'Bia', 'SP')");
        Empresa("CLAPENASPERMITIDO = 'N'");
    }
    // Payment table 02 exists beside 01 so that a file can change the order's table and the change
    // can be seen. The customer's code sits at 8 to 12 and the table's at 13 to 14.
    QStringList LinhasFixas() const override
    {
        return Importacao::LinhasFixas() +
               QStringList{"insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('1', '2', 'VENDA')",
                           "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
                           "insert into AFVT0101 (CODIGO, DESCRICAO) values ('02', '60 DIAS')"} +
               // product, quantity, customer, payment table, remark
               SqlLayout(11, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 3}, {"CodigoCliente", 8, 5}, {"CodigoTab", 13, 2},
                              {"Observacao", 15, 30}});
    }
    void Pedido(const QString& cliente)
    {
        // An empty customer is written as null, which gives the test of an order without a
        // customer its starting point. The order is then loaded, since the import adds to the
        // loaded order.
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, "
                        "TABELA_VENCIMENTO, DATA_EMISSAO) values ('00042', '01', '0', %1, '1', '01', current_date)")
                    .arg(cliente.isEmpty() ? "null" : "'" + cliente + "'"));
        Vendas().CarregaPedidoVenda("00042");
    }
};

TEST_F(ImportacaoPedido, TabelaNaPrimeiraLinhaMantemOCliente)
{
    Pedido("00001");
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    j.AbrirMovimentoTexto(Arquivo({"1234  20000202uma observação bem longa que passa", "XX    1", "P2    3"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    // The order already has customer 00001, so the 00002 of the file is not taken, while the
    // payment table of the first line does replace 01.
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "00001");
    EXPECT_EQ(Valor("select TABELA_VENCIMENTO from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "02");
    // XX is left out without stopping the import, and the closing message is the same as for a
    // full one.
    EXPECT_EQ(Valor("select list(CODIGO, ',') from (select CODIGO from AVEC85IT where NUMERO_PEDIDO = '00042' "
                    "order by COD)").toString(), "1234,P2");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(ImportacaoPedido, SemClienteNoPedidoNemNoArquivoAborta)
{
    Pedido({});
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    // The lines end after the quantity, so the customer is missing in the file as well as in the
    // order. The import ends before the first item.
    j.AbrirMovimentoTexto(Arquivo({"1234  2", "P2    3"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_FALSE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    EXPECT_EQ(tela->LastMessage(), "Pedido de venda não possui cliente, e no arquivo texto a primeira linha não possui "
                                   "código de cliente válido!");
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
}

// What the probe imported: a "nan" quantity stored a NaN item and said it was done; "inf" left an order that could
// not be loaded. Now the file is refused when it is read, "Importar Registros" has nothing to store and says so,
// and a large but finite quantity still imports.
TEST_F(ImportacaoPedido, QuantidadeQueNaoENumeroNaoChegaAoPedido)
{
    Pedido("00001");
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    for (const char* ruim : {"nan", "inf"}) {
        EXPECT_FALSE(ui::Guard([&] { j.AbrirMovimentoTexto(Arquivo({"1234  2", QString("P2  ") + ruim})); }));
        // Drops the refusal of the reading, so that the list checked below holds what the import
        // itself says.
        tela->Clear();
        // An empty grid is no error: Guard returns true, and the notice is the sole message. No
        // answer is queued for a confirmation, because none is expected.
        EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
        EXPECT_EQ(tela->MessageTexts(), QStringList{"Nenhum registro para importar."}) << ruim;
        EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0) << ruim;
    }
    // "1e9" fits the three characters of the quantity and is a finite number, so it is accepted.
    j.AbrirMovimentoTexto(Arquivo({"12341e9"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from AVEC85IT where NUMERO_PEDIDO = '00042'").toDouble(), 1e9);
    // the order's total is the item's, 1e9 x 10,00, and the saved order loads again
    EXPECT_DOUBLE_EQ(Vendas().quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 1e10);
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);
    // Closed so that the load below reads the saved order from the database again.
    Vendas().quVendaItem.Close();
    EXPECT_NO_THROW(Vendas().CarregaPedidoVenda("00042"));
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 1e10);
}

// The work of a line does not grow with the file: a product is looked up once per reading, and the order's totals,
// which read every item, are made once after the last line instead of after each (the import grew with the square
// of the file).
TEST_F(ImportacaoPedido, CadaLinhaNaoReleOPedidoNemOsProdutos)
{
    Pedido("00001");
    QStringList linhas;
    for (int i = 0; i < 40; ++i)
        linhas << QString(i % 2 ? "P2    1" : "1234  2");
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    // The reading and the storing are counted apart, because each has its own queries that must
    // not grow with the 40 lines.
    const std::vector<int> leitura =
        Contagens([&] { j.AbrirMovimentoTexto(Arquivo(linhas)); }, {"select DESCRICAO from ACEC1101"});
    EXPECT_EQ(leitura[0], 2) << "one look-up per product, not per line";
    tela->AnswerQuestion("Sim", "Tem certeza");
    const std::vector<int> gravacao = Contagens([&] { EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); })); },
                                                {"sum(RDB$RECORD_VERSION)", "select count(*) from ACEC1101"});
    // The bound is 1 and not an exact count, since the test is against one sum for each line.
    EXPECT_LE(gravacao[0], 1) << "the order's items summed once, not once per line";
    EXPECT_EQ(gravacao[1], 2) << "each product's existence asked once";
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 40);
    // the totals are those of the 40 items: 20 x 2 x 10,00 and 20 x 1 x 3,00
    EXPECT_DOUBLE_EQ(Vendas().quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 460);
}

// The stored columns of every item of an order, one text per item in sequence order (the order's number and the
// moments of the save are the only columns of their own).
QStringList ColunasDosItens(const QString& pedido)
{
    QStringList r;
    // Uses the main transaction, so it also sees changes that are not yet committed there.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q.SetSQLText("select * from AVEC85IT where NUMERO_PEDIDO = :N order by COD");
    q.ParamByName("N").SetAsString(pedido);
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList valores;
        for (int c = 0; c < q.FieldCount(); ++c) {
            const db::Field& f = q.Fields(c);
            // Leaves out what must differ between two orders, the number and the date-times, so
            // that the remaining texts can be compared as they are.
            if (f.FieldName != "NUMERO_PEDIDO" && f.DataType != db::FieldType::ftDateTime)
                valores << f.FieldName + "=" + f.AsString();
        }
        r << valores.join(" ");
    }
    return r;
}

// The items a file imports are the items a clerk types: every column the entry's rules write holds the same
// value (the import keeps the entry's statements prepared from line to line; a clerk's entry is the first).
TEST_F(ImportacaoPedido, ItensImportadosSaoOsDigitados)
{
    Pedido("00001");
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    j.AbrirMovimentoTexto(Arquivo({"1234  2", "P2    3"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    // Saves the header with the totals of the import before the other order is loaded in its
    // place.
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);

    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
            "DATA_EMISSAO) values ('00043', '01', '0', '00001', '1', '01', current_date)");
    // The items of the first order are closed before the second one is loaded, so that new items
    // go to 00043.
    Vendas().quVendaItem.Close();
    Vendas().CarregaPedidoVenda("00043");
    db::Query& item = Vendas().quVendaItem;
    for (const auto& [codigo, quantidade] : {std::pair{"1234", 2.0}, std::pair{"P2", 3.0}}) {
        item.Append();
        item.FieldByName("CODIGO").SetText(codigo);
        item.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
        // The file has a remark column that is blank on these lines; the typed item gets an empty
        // remark too, so that OBS can be equal on both sides.
        item.FieldByName("OBS").SetAsString(QString());
        item.Post();
    }
    const QStringList importados = ColunasDosItens("00042"), digitados = ColunasDosItens("00043");
    // Asserted first, because two empty lists would also compare as equal.
    ASSERT_EQ(importados.size(), 2);
    EXPECT_EQ(importados, digitados);
    // the prices the two products carry: 2 x 10,00 and 3 x 3,00
    EXPECT_DOUBLE_EQ(Valor("select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = '00042'").toDouble(), 29);
}


// The order's header as stored, without its number and moments.
QString ColunasDoPedido(const QString& pedido)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q.SetSQLText("select * from AVEC8501 where NUMERO_PEDIDO = :N");
    q.ParamByName("N").SetAsString(pedido);
    q.Open();
    QStringList valores;
    // The end-of-data test stands in the loop's condition, so an order that does not exist gives
    // an empty text instead of a read without a row.
    for (int c = 0; !q.Eof() && c < q.FieldCount(); ++c) {
        const db::Field& f = q.Fields(c);
        if (f.FieldName != "NUMERO_PEDIDO" && f.DataType != db::FieldType::ftDateTime)
            valores << f.FieldName + "=" + f.AsString();
    }
    return valores.join(" ");
}

// Stock refused and trimmed, and each product's reservation kept: the order queued for invoicing reserves
// what it holds, no stock goes negative and no pending order is made.
class ImportacaoPedidoEstoque : public ImportacaoPedido {
public:
    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        Empresa("ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'P'");
    }
    // P3 has little stock, 10, so that a file can run into its limit; P4 has 100 and is not cut.
    QStringList LinhasFixas() const override
    {
        return ImportacaoPedido::LinhasFixas() +
               QStringList{"insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
                           "('P3', 'Arruela', 'UN', 2.5, 1, 10)",
                           "insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
                           "('P4', 'Prego', 'UN', 0.75, 0.3, 100)"};
    }
    void PedidoNaFila(const QString& numero)
    {
        // IMPRESSO_NF 'N' is what queues the order and makes its items reserve stock; the test
        // later sets 'S' to take an order out of the queue.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, IMPRESSO_NF) values ('" + numero + "', '01', '0', '00001', '1', '01', current_date, 'N')");
        Vendas().quVendaItem.Close();
        Vendas().CarregaPedidoVenda(numero);
    }
    QString Reservas()
    {
        // Gives one text for all products, which makes two states easy to compare. The inner
        // select sets the order, the cast fixes three decimals, and a reservation that is null
        // shows as -1 instead of passing for 0.
        return Valor("select list(CODIGO || '=' || coalesce(cast(QTDE_PRODUCAO as numeric(18, 3)), -1), ' ') from (select CODIGO, QTDE_PRODUCAO "
                     "from ACEC1101 order by CODIGO)").toString();
    }
};

struct LinhaPedido {
    const char* produto;
    double quantidade;
};
// P4 with stock, P3 with 10 (twice: the second asks more than is left), 1234 with none, XX no product.
const std::vector<LinhaPedido> linhasEstoque{{"P4", 2}, {"P3", 3}, {"1234", 2}, {"P3", 6}, {"XX", 1}, {"P4", 6}};

TEST_F(ImportacaoPedidoEstoque, ArquivoGravaOQueAsLinhasDigitadasGravam)
{
    PedidoNaFila("00042");
    // The expected reservations below assume a start at zero, so the test ends here if that does
    // not hold.
    ASSERT_EQ(Reservas(), "1234=0.000 P2=0.000 P3=0.000 P4=0.000");
    QStringList arquivo;
    for (const LinhaPedido& l : linhasEstoque)
        arquivo << QString(l.produto).leftJustified(4) + QString::number(l.quantidade).rightJustified(3);
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    j.AbrirMovimentoTexto(Arquivo(arquivo));
    tela->Clear();
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    // One message for the whole file: leaving out 1234 and XX and cutting the second P3 are not
    // announced by the import.
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Operação efetuada com sucesso!"});
    // the module's progress window went through every line and is gone
    ASSERT_NE(fmProgresso, nullptr);
    // Six steps for six lines: the lines that store nothing move the progress too.
    EXPECT_EQ(fmProgresso->MaximoNivel(1), 6);
    EXPECT_EQ(fmProgresso->PosicaoNivel(1), 6);
    EXPECT_FALSE(fmProgresso->isVisible());
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);
    const QStringList importados = ColunasDosItens("00042");
    // Everything of the first order is captured here, before its items are deleted and the
    // reservations reset.
    const QString cabecalhoImportado = ColunasDoPedido("00042"), reservasImportadas = Reservas();
    // by hand: 2 x 0,75; 3 x 2,50; 1234 has no stock and is left out; the second P3 asks 6 where 10 - 3 reserved
    // leave 7 and 3 are in the order already: 7 - 3 = 4 x 2,50; 6 x 0,75
    EXPECT_EQ(Valor("select list(CODIGO || ':' || cast(QUANTIDADE as integer), ' ') from (select CODIGO, QUANTIDADE "
                    "from AVEC85IT where NUMERO_PEDIDO = '00042' order by COD)").toString(), "P4:2 P3:3 P3:4 P4:6");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), 23.5);
    // The reservations match the items stored: 3 + 4 = 7 of P3 and 2 + 6 = 8 of P4.
    EXPECT_EQ(reservasImportadas, "1234=0.000 P2=0.000 P3=7.000 P4=8.000");

    // the same lines typed one by one into another order, the first taken away
    Executa("delete from AVEC85IT where NUMERO_PEDIDO = '00042'");
    // The first order leaves the queue and the reservations go back to 0. Otherwise its 7 reserved
    // units of P3 would lower what the typed order finds, and the two could not be compared.
    Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00042'");
    Executa("update ACEC1101 set QTDE_PRODUCAO = 0");
    PedidoNaFila("00043");
    db::Query& item = Vendas().quVendaItem;
    for (const LinhaPedido& l : linhasEstoque) {
        if (QString(l.produto) == "XX")
            continue;   // no product: the import skips it before the rules
        // One guard per line, so that the refusal of 1234 ends that line and not the loop, as it
        // would for a clerk who goes on to the next item.
        ui::Guard([&] {
            try {
                item.Append();
                item.FieldByName("CODIGO").SetText(l.produto);
                item.FieldByName("QUANTIDADE").SetAsFloat(l.quantidade);
                item.FieldByName("OBS").SetAsString(QString());
                item.Post();
            } catch (...) {
                // A refused item is still open as an insert; it is cancelled so that the next
                // Append starts from a stored state. The exception is then passed on for the guard
                // to show.
                if (item.State() == db::DataSetState::dsInsert)
                    item.Cancel();
                throw;
            }
        });
    }
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);
    // Items, header and reservations are compared apart, since an import can store the right items
    // and still leave wrong totals or reservations.
    EXPECT_EQ(importados, ColunasDosItens("00043"));
    EXPECT_EQ(cabecalhoImportado, ColunasDoPedido("00043"));
    EXPECT_EQ(reservasImportadas, Reservas());
}

// The clerk's cancel in the module's progress window (modal, advancing line by line) takes the whole file back:
// no item, the header's table from the file's first line undone, the reservations as they were; the window
// stays open for another try.
TEST_F(ImportacaoPedidoEstoque, CancelarDesfazOArquivoInteiro)
{
    PedidoNaFila("00042");
    // Taken before the import; after the cancel both have to come back character by character.
    const QString cabecalho = ColunasDoPedido("00042"), reservas = Reservas();
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    // The first line also carries payment table 02, so the header has been changed too by the time
    // of the cancel and there is something to undo.
    j.AbrirMovimentoTexto(Arquivo({"P4    2     02", "P3    3", "P4    1", "P3    1", "P4    5"}));
    tela->Clear();   // the reading's own moves
    tela->AnswerQuestion("Sim", "Tem certeza");
    tela->StopProgressAt(4);   // shown, then the first three lines: the third is stored before the stop is seen
    // A cancel is a normal end for the caller, so Guard returns true and the message alone tells
    // what happened.
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal);
        EXPECT_EQ(p.maximum, 5);
        posicoes << p.position;
    }
    // The window is shown at 0 and after each of the first three lines. Since items were stored by
    // then, the count of 0 below proves that they were taken back, not that nothing had been done.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2, 3}));
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_FALSE(fmProgresso->isVisible());
    EXPECT_EQ(tela->LastMessage(), "Importação cancelada. Nenhum item do arquivo foi gravado no pedido.");
    EXPECT_EQ(Valor("select count(*) from AVEC85IT").toInt(), 0);
    EXPECT_EQ(ColunasDoPedido("00042"), cabecalho);
    EXPECT_EQ(Reservas(), reservas);
    // the order's datasets show it as stored
    EXPECT_TRUE(Vendas().quVendaItem.IsEmpty());
    // The order was changed in memory as well as in the table, so the dataset has to show 01 again
    // without the test loading it.
    EXPECT_EQ(Vendas().quVenda.FieldByName("TABELA_VENCIMENTO").AsString(), "01");
    // a second run without cancel stores the file
    tela->AnswerQuestion("Sim", "Tem certeza");
    // The file is not read again: the rows stay in the grid after the cancel and are imported from
    // there.
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 5);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

// Every stored column of an order's items, one text per item in sequence order. Three columns are left out: the
// order's number (each order has its own), UGMODIFICADO, the moment the rules saved the item, and UGINSERIDOREG, the
// moment the server stored it.
QStringList ItensGravados(const QString& pedido)
{
    QStringList r;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    q.SetSQLText("select * from AVEC85IT where NUMERO_PEDIDO = :N order by COD");
    q.ParamByName("N").SetAsString(pedido);
    for (q.Open(); !q.Eof(); q.Next()) {
        QStringList valores;
        for (int c = 0; c < q.FieldCount(); ++c) {
            const db::Field& f = q.Fields(c);
            // A null is written as <null>, so a column that one way leaves null and the other
            // fills with an empty text shows up as a difference.
            if (f.FieldName != "NUMERO_PEDIDO" && f.FieldName != "UGMODIFICADO" && f.FieldName != "UGINSERIDOREG")
                valores << f.FieldName + "=" + (f.IsNull() ? QStringLiteral("<null>") : f.AsString());
        }
        r << valores.join(" | ");
    }
    return r;
}

// A file's repeated lines stored without the rules running again for each must store what the rules store: each
// configuration imports a file into one order, then the same lines are typed one by one into another, and the
// items (every column), the order's header and the products' reservations must be the same.
struct CasoRepeticao {
    const char* nome;
    // These run for both orders alike, being done before the first is created; several of them
    // change the products or the operation as a whole, without a filter.
    std::vector<const char*> preparo;   // statements run before the orders are made
    const char* empresa;                // the company's options ("" none)
    const char* cliente;
    // Decides IMPRESSO_NF in NovoPedido: true writes 'N', so that the order holds reservations,
    // and false writes 'S'.
    bool naFila;                        // the order is queued for invoicing: its items reserve stock
    std::vector<std::pair<const char*, const char*>> linhas;   // product, quantity as the file writes it
    double total;                       // the order's total worked out by hand (< 0: not worked out)
};

// Runs one list of lines twice under the same options, by import into order 00042 and by typed
// items into 00043. The typed order is the reference, so a case needs no expected figures of its
// own beyond an optional total.
class RepeticaoDeLinhas : public ImportacaoPedido, public ::testing::WithParamInterface<CasoRepeticao> {
public:
    void NovoPedido(const QString& numero, const CasoRepeticao& c)
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                "DATA_EMISSAO, IMPRESSO_NF) values ('" + numero + "', '01', '0', '" + c.cliente + "', '1', '01', "
                "current_date, '" + (c.naFila ? "N" : "S") + "')");
        // Closes the items of the order loaded before, so that the load takes up the new one.
        Vendas().quVendaItem.Close();
        Vendas().CarregaPedidoVenda(numero);
    }
    QString Reservas()
    {
        return Valor("select list(CODIGO || '=' || coalesce(cast(QTDE_PRODUCAO as numeric(18, 3)), -1), ' ') from "
                     "(select CODIGO, QTDE_PRODUCAO from ACEC1101 order by CODIGO)").toString();
    }
};

TEST_P(RepeticaoDeLinhas, ArquivoGravaOQueAsLinhasDigitadasGravam)
{
    const CasoRepeticao& c = GetParam();
    // Inserted before the preparation statements, which can then reach P3 as well, and needed by
    // the two stock cases.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, PCO_CUSTO, ESTOQUE) values "
            "('P3', 'Arruela', 'UN', 2.5, 1, 10)");
    for (const char* sql : c.preparo)
        Executa(sql);
    if (*c.empresa)
        Empresa(c.empresa);
    // Taken before the first order exists and compared again once it has been removed, which shows
    // that the second order starts from the same state.
    const QString reservasAntes = Reservas();
    QStringList arquivo;
    for (const auto& [produto, quantidade] : c.linhas)
        arquivo << QString(produto).leftJustified(4) + QString(quantidade).rightJustified(3);

    NovoPedido("00042", c);
    TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
    j.AbrirMovimentoTexto(Arquivo(arquivo));
    tela->Clear();
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Kept now, since the messages are cleared before the lines are typed.
    const QStringList avisosImportados = tela->MessageTexts();
    // the order's dataset shows every item stored
    const int itensNaTela = Vendas().quVendaItem.RecordCount();
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);
    const QStringList importados = ItensGravados("00042");
    const QString cabecalhoImportado = ColunasDoPedido("00042"), reservasImportadas = Reservas();
    // Lines stored without the rules must still appear in the open dataset; a shortfall here would
    // mean that the screen shows fewer items than the table holds.
    EXPECT_EQ(itensNaTela, importados.size());
    if (c.total >= 0) {
        EXPECT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '00042'").toDouble(), c.total);
    }

    // the same lines typed one by one into another order, the first taken away
    Executa("delete from AVEC85IT where NUMERO_PEDIDO = '00042'");
    Executa("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = '00042'");
    Executa("update ACEC1101 set QTDE_PRODUCAO = 0");
    // Stops the comparison if the reset did not bring back the starting reservations, because then
    // the two runs would not have had the same stock.
    ASSERT_EQ(Reservas(), reservasAntes);
    NovoPedido("00043", c);
    tela->Clear();
    db::Query& item = Vendas().quVendaItem;
    for (const auto& [produto, quantidade] : c.linhas) {
        ui::Guard([&] {
            try {
                item.Append();
                item.FieldByName("CODIGO").SetText(produto);
                item.FieldByName("QUANTIDADE").SetAsFloat(QString(quantidade).replace(',', '.').toDouble());
                item.FieldByName("OBS").SetAsString(QString());
                item.Post();
            } catch (...) {
                if (item.State() == db::DataSetState::dsInsert)
                    item.Cancel();
                throw;
            }
        });
    }
    dmGlobal->SalvarAlteracoes(Vendas().quVenda);
    const QStringList digitados = ItensGravados("00043");
    // The loop below uses one index for both lists, so their sizes are settled first.
    ASSERT_EQ(importados.size(), digitados.size());
    for (int i = 0; i < importados.size(); ++i) {
        // the columns that differ, named
        const QStringList a = importados[i].split(" | "), b = digitados[i].split(" | ");
        QStringList diferentes;
        // Goes up to the shorter of the two lists; a difference in the number of columns is caught
        // by the size check that follows.
        for (int k = 0; k < std::min(a.size(), b.size()); ++k)
            if (a[k] != b[k])
                diferentes << a[k] + " (digitado " + b[k] + ")";
        // The message names the item and each column that differs with both values, so a failing
        // case shows which rule was not repeated.
        EXPECT_TRUE(diferentes.isEmpty() && a.size() == b.size())
            << "item " << i + 1 << ": " << diferentes.join(", ").toStdString();
    }
    EXPECT_EQ(cabecalhoImportado, ColunasDoPedido("00043"));
    EXPECT_EQ(reservasImportadas, Reservas());
    // the warnings the rules gave: each line's, as a clerk typing them sees them
    QStringList avisosDigitados = tela->MessageTexts();
    // Typing ends without a closing message, so the import's own is added to the typed list before
    // the two are compared. A warning has to come once for each line on both sides, and in the
    // same order.
    avisosDigitados << "Operação efetuada com sucesso!";
    EXPECT_EQ(avisosImportados, avisosDigitados);
}

// The cases look for equal lines that must not be stored equal. In the promotion the price changes
// on the fourth line: 3 x 2 x 8 = 48 and 2 x 2 x 10 = 40, together 88. In estoque_cortado five
// lines of 2 use up the 10 in stock, and the sixth finds none. In cliente_sem_preco_proprio the
// special price belongs to customer 00001 and the order to 00002. Others alternate quantities or
// products, so that a repeat is matched to its own first line.
INSTANTIATE_TEST_SUITE_P(
    Configuracoes, RepeticaoDeLinhas,
    ::testing::Values(
        // by hand: three lines of 2 x 10,00 and two of 3 x 3,00
        CasoRepeticao{"simples", {}, "", "00001", false,
                      {{"1234", "2"}, {"P2", "3"}, {"1234", "2"}, {"P2", "3"}, {"1234", "2"}}, 78},
        // by hand: three lines of 1,5 x 3,00 and two of 2,5 x 3,00
        CasoRepeticao{"fracionada", {}, "", "00001", false,
                      {{"P2", "1,5"}, {"P2", "2,5"}, {"P2", "1,5"}, {"P2", "2,5"}, {"P2", "1,5"}}, 28.5},
        CasoRepeticao{"desconto", {"update ACEC1101 set DESCONTO = 10 where CODIGO = 'P2'"}, "", "00001", false,
                      {{"P2", "3"}, {"P2", "3"}, {"1234", "1"}, {"P2", "3"}}, -1},
        CasoRepeticao{"ipi",
                      {"update ACEC1101 set AIQ_IPI = 5 where CODIGO = '1234'", "update AFVC0901 set VAL_ITEM_IPI = 'S'"},
                      "", "00001", false, {{"1234", "2"}, {"1234", "2"}, {"1234", "3"}, {"1234", "2"}}, -1},
        CasoRepeticao{"icms_base_reduzida",
                      {"update ACEC1101 set PERCENTUAL_ICMS = 18, ICMS_PARA_REDUCAO = 33.33",
                       "update AFVC0901 set ASSUME_ICMS_SN = 'S'"},
                      "", "00001", false, {{"1234", "2"}, {"P2", "1"}, {"1234", "2"}, {"P2", "1"}}, -1},
        CasoRepeticao{"imposto_do_item", {"update ACEC1101 set PERCENTUAL_ICMS = 18, AIQ_IPI = 10"}, "PVIMPOSTO = 'S'",
                      "00001", false, {{"1234", "2"}, {"1234", "2"}, {"P2", "4"}, {"P2", "4"}}, -1},
        // by hand: 8,00 while fewer than the 6 units of the promotion are sold (0, 2 and 4 before the first three
        // lines), 10,00 once they are (6 before the fourth): 3 x 2 x 8,00 + 2 x 2 x 10,00
        CasoRepeticao{"promocao_ate_uma_quantidade",
                      {"update ACEC1101 set PRPRECOPROMOCIONAL = 8, PRQUANTIDADEPROMOCAO = 6, PRINICIOPROMOCAO = "
                       "current_date - 1, PRDATAPROMOCAO = current_date + 1 where CODIGO = '1234'"},
                      "", "00001", false,
                      {{"1234", "2"}, {"1234", "2"}, {"1234", "2"}, {"1234", "2"}, {"1234", "2"}}, 88},
        CasoRepeticao{"preco_do_cliente",
                      {"insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALOR) values (1, 'P2', '00001', 0, "
                       "2.5)"},
                      "PVDESCONTOPRCL = 'S'", "00001", false, {{"P2", "2"}, {"P2", "2"}, {"1234", "1"}, {"P2", "2"}},
                      -1},
        CasoRepeticao{"cliente_sem_preco_proprio",
                      {"insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALOR) values (1, 'P2', '00001', 0, "
                       "2.5)"},
                      "PVDESCONTOPRCL = 'S'", "00002", false, {{"P2", "2"}, {"P2", "2"}, {"1234", "1"}, {"P2", "2"}},
                      -1},
        // P3 has 10 in stock and the queued order reserves what it holds: the lines are cut once it runs out
        CasoRepeticao{"estoque_cortado", {}, "ACEITA_NEGATIVO = 'N', UGDESABILITARESERVA = 'P'", "00001", true,
                      {{"P3", "2"}, {"P3", "2"}, {"P3", "2"}, {"P3", "2"}, {"P3", "2"}, {"P3", "1"}}, -1},
        // a shortfall only warns: the warning is each line's
        CasoRepeticao{"estoque_avisado", {}, "ACEITA_NEGATIVO = 'A'", "00001", true,
                      {{"1234", "2"}, {"1234", "2"}, {"P3", "4"}, {"P3", "4"}, {"P3", "4"}}, -1}),
    [](const ::testing::TestParamInfo<CasoRepeticao>& i) { return std::string(i.param.nome); });

// A line repeated is stored by its insert alone: the rules run for the first line of each kind, and each repeat
// costs the import one statement.
TEST_F(ImportacaoPedido, LinhaRepetidaCustaUmaInsercao)
{
    Pedido("00001");
    // Runs one complete import of the given number of line pairs into the emptied order and
    // returns how many statements the server executed for it. The items are closed and the order
    // loaded again, so each run starts with no items.
    auto conta = [&](int repeticoes) {
        Executa("delete from AVEC85IT");
        Vendas().quVendaItem.Close();
        Vendas().CarregaPedidoVenda("00042");
        QStringList linhas;
        for (int i = 0; i < repeticoes; ++i)
            linhas << "1234  2" << "P2    1";
        TfmProdutoImportarMovimento& j = Janela("PEDIDOVENDA");
        j.AbrirMovimentoTexto(Arquivo(linhas));
        tela->AnswerQuestion("Sim", "Tem certeza");
        std::vector<db::LoggedRun> log;
        // Switched on after the file was read and off before the check below, so neither the
        // reading nor the test's own query is counted.
        db::SetStatementLog(&log);
        EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroPedidoVenda(); }));
        db::SetStatementLog(nullptr);
        EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00042'").toInt(), 2 * repeticoes);
        return int(std::count_if(log.begin(), log.end(), [](const db::LoggedRun& r) {
            return r.kind == db::LoggedRun::Execute || r.kind == db::LoggedRun::Cursor;
        }));
    };
    conta(1);   // the order's sums are kept from its first reading on
    // Five pairs are 10 lines and ten pairs 20. Subtracting the two counts removes the fixed cost
    // of an import and of the first line of each product, which leaves the cost of the 10 added
    // repeats.
    const int dez = conta(5), vinte = conta(10);
    EXPECT_EQ(vinte - dez, 10) << "one insert for each of the 10 more lines";
    // the totals are those of the 20 items: 10 x 2 x 10,00 and 10 x 1 x 3,00
    EXPECT_DOUBLE_EQ(Vendas().quVenda.FieldByName("VALOR_TOTAL").AsFloat(), 230);
}

class ImportacaoCompra : public Importacao {
public:
    void SetUp() override
    {
        Importacao::SetUp();
        // The order's branch is taken from the company table instead of being fixed in the test;
        // Ordem needs it, so it is read here.
        filial = Valor("select first 1 CODIGO from EA").toString().trimmed();
    }
    // The supplier is seeded with type F under code 00007, the code that the file of the first
    // test carries. The layout ends with a delivery date of 8 characters at position 18.
    QStringList LinhasFixas() const override
    {
        return Importacao::LinhasFixas() + QStringList{"insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'ACME')"} +
               // product, quantity, supplier, unit value, delivery date
               SqlLayout(19, {{"CodigoItem", 1, 4}, {"Quantidade", 5, 3}, {"CodigoCliente", 8, 5}, {"ValorUnitario", 13, 5},
                              {"DataEntrega", 18, 8}});
    }
    // An empty supplier is written as null. Order 77 is then loaded into dmCompras, because the
    // import adds its items to the loaded purchase order.
    void Ordem(const QString& fornecedor)
    {
        Executa(QString("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO) values (77, '%1', "
                        "%2, 'O')").arg(filial, fornecedor.isEmpty() ? "null" : "'" + fornecedor + "'"));
        dmCompras()->CarregarCompras(77);
        ASSERT_FALSE(dmCompras()->quCompra.IsEmpty());
    }
    QString filial;
};

TEST_F(ImportacaoCompra, FornecedorDaPrimeiraLinhaEItensComValor)
{
    Ordem({});
    TfmProdutoImportarMovimento& j = Janela("COMPRA");
    j.AbrirMovimentoTexto(Arquivo({"1234  20000712,5005/03/26", "XX    1     01,00"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_TRUE(ui::Guard([&] { j.ImportarRegistroOrdemCompra(); }));
    // The order had no supplier, so the one on the first line is written to its header.
    EXPECT_EQ(Valor("select CODIGO_FORNECEDOR from ACOC8001 where NUMERO_PEDIDO = 77").toString(), "00007");
    // One item: XX is skipped, and its value of 1,00 goes nowhere.
    ASSERT_EQ(Valor("select count(*) from ACOC80IT where NUMERO_PEDIDO = 77").toInt(), 1);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_UNITARIO from ACOC80IT where NUMERO_PEDIDO = 77").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(Valor("select QUANTIDADE from ACOC80IT where NUMERO_PEDIDO = 77").toDouble(), 2);
    // The two-digit year is read as 2026.
    EXPECT_EQ(Valor("select ENTREGA from ACOC80IT where NUMERO_PEDIDO = 77").toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(ImportacaoCompra, SemFornecedorAborta)
{
    Ordem({});
    TfmProdutoImportarMovimento& j = Janela("COMPRA");
    // Blanks stand where the supplier's code belongs. With none in the order either, the import
    // ends with an error before an item is stored.
    j.AbrirMovimentoTexto(Arquivo({"1234  2     12,50"}));
    tela->AnswerQuestion("Sim", "Tem certeza");
    EXPECT_FALSE(ui::Guard([&] { j.ImportarRegistroOrdemCompra(); }));
    EXPECT_EQ(tela->LastMessage(), "Ordem de Compra não possui fornecedor, e no arquivo texto a primeira linha não "
                                   "possui código do fornecedor válido!");
    EXPECT_EQ(Valor("select count(*) from ACOC80IT").toInt(), 0);
}

// ---------------------------------------------------------------- fiscal book
class LivroFiscal : public Importacao {
public:
    // A 320-character line from the slots' values (10 characters each, the history 50).
    static QString Linha(const QStringList& partes)
    {
        QString l;
        // Each value is padded or cut to its exact width, so the place of a value follows from its
        // index: 27 x 10 + 50 = 320, with the history starting at offset 270.
        for (int i = 0; i < partes.size(); ++i)
            l += partes[i].leftJustified(i == 27 ? 50 : 10, ' ', true);
        return l;
    }
    // A complete valid line of 28 values; a test copies it and changes single entries by index.
    // Amounts in hundredths have no comma: the 1800 at index 2 is a rate of 18.
    static QStringList Slots()
    {
        return {"000123", "000125", "1800", "500", "00005", "1234", "5102", "001", "100324", "090324", "00001",
                "NF", "RS", "01", "S", "1", "0", "0", "0", "0", "10000", "500", "1800", "0", "0", "10000", "10000",
                "Histórico da linha"};
    }
};

TEST_F(LivroFiscal, GravaAsLinhasEFalhaSoAQueTemCentesimoEmBranco)
{
    QStringList com = Slots();
    QStringList semIpi = Slots();
    semIpi[0] = "000124";
    semIpi[21] = "";           // VALOR_IPI blank
    QStringList semDatas = Slots();
    semDatas[0] = "000126";
    // Both dates are blanked in a line that must still be stored, as the counterpart of the blank
    // amount above.
    semDatas[8] = semDatas[9] = "";
    tela->AnswerOpenFile(Arquivo({Linha(com), Linha(semIpi), Linha(semDatas)}, "livro.txt"));
    // The branch typed here takes the place of the 01 that the lines carry.
    tela->AnswerText("03");
    // False is also the result when lines were stored, so the outcome has to be read from the
    // messages and the table.
    EXPECT_FALSE(SelecionaArquivoMovimento("LIVROFISCAL"));
    const QStringList mensagens = tela->MessageTexts();
    // One error and the closing message: the line with the blank amount fails by itself, and the
    // line after it is still stored.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0], "Erro! Valor numérico inválido. Informe apenas algarismos e a vírgula.");
    EXPECT_EQ(mensagens[1], "Operação Concluída!");
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 2);
    EXPECT_DOUBLE_EQ(Valor("select ALIQ_ICMS from ALFM2001 where NUMERO_DOCUMENTO = 123").toDouble(), 18);
    // The amounts are divided by 100: 10000 becomes 100, as 1800 became 18.
    EXPECT_DOUBLE_EQ(Valor("select VALOR_CONTABIL from ALFM2001 where NUMERO_DOCUMENTO = 123").toDouble(), 100);
    EXPECT_EQ(Valor("select FILIAL from ALFM2001 where NUMERO_DOCUMENTO = 123").toString(), "03");
    EXPECT_EQ(Valor("select CODIGO_FISCAL from ALFM2001 where NUMERO_DOCUMENTO = 123").toString(), "5102");
    EXPECT_EQ(Valor("select FMHISTORICO from ALFM2001 where NUMERO_DOCUMENTO = 123").toString(), "Histórico da linha");
    EXPECT_EQ(Valor("select DATA_MOV_ENT from ALFM2001 where NUMERO_DOCUMENTO = 123").toDate(), QDate(2024, 3, 10));
    // Blank dates are stored as null and do not fail the line, unlike the blank hundredths.
    EXPECT_TRUE(Valor("select DATA_MOV_ENT from ALFM2001 where NUMERO_DOCUMENTO = 126").isNull());
    EXPECT_TRUE(Valor("select DATA_DOC_FIS from ALFM2001 where NUMERO_DOCUMENTO = 126").isNull());
}

// A slot read as a number that converts to none ("nan", "inf") fails its line as a blank one does; the other lines
// are stored.
TEST_F(LivroFiscal, NanOuInfinitoFalhaALinha)
{
    QStringList nan = Slots();
    nan[0] = "000124";
    nan[2] = "nan";            // ALIQ_ICMS, hundredths
    QStringList inf = Slots();
    inf[0] = "000125";
    inf[16] = "inf";           // ISENTO_IPI, as written
    // The good line comes first and the two bad ones after it; the messages below count the lines
    // of the file from 1.
    tela->AnswerOpenFile(Arquivo({Linha(Slots()), Linha(nan), Linha(inf)}, "livro.txt"));
    tela->AnswerText("03");
    EXPECT_FALSE(SelecionaArquivoMovimento("LIVROFISCAL"));
    EXPECT_EQ(tela->MessageTexts(),
              (QStringList{"Erro! O valor \"nan\" de ALIQ_ICMS na linha 2 do arquivo não é um número.",
                           "Erro! O valor \"inf\" de ISENTO_IPI na linha 3 do arquivo não é um número.",
                           "Operação Concluída!"}));
    // Compared as a list, which checks both that 123 was stored and that 124 and 125 were not.
    EXPECT_EQ(Valor("select list(NUMERO_DOCUMENTO) from ALFM2001").toString(), "123");
}

TEST_F(LivroFiscal, LinhaCurtaGuardaTextosVaziosEFilialDaLinha)
{
    QStringList s = Slots();
    // Cut at 275 characters: 270 for the 27 short values and 5 of the history, which is why
    // "Histó" is what gets stored.
    tela->AnswerOpenFile(Arquivo({Linha(s).left(275)}, "livro.txt"));
    // With the branch question cancelled, the line's own branch, 01, is used and the import goes
    // on.
    tela->Cancel(ui::PromptKind::Text);
    EXPECT_FALSE(SelecionaArquivoMovimento("LIVROFISCAL"));
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Operação Concluída!"});
    EXPECT_EQ(Valor("select FILIAL from ALFM2001").toString(), "01");
    EXPECT_EQ(Valor("select FMHISTORICO from ALFM2001").toString(), "Histó");
}

TEST_F(LivroFiscal, SemArquivoSoConclui)
{
    // Without a file nothing is read, yet the closing message still appears, and no error comes
    // before it.
    tela->Cancel(ui::PromptKind::OpenFile);
    EXPECT_FALSE(SelecionaArquivoMovimento("LIVROFISCAL"));
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Operação Concluída!"});
}

} // namespace
