// The pre-printed invoice printed as the invoicing window prints it: the five keys, both datasets open,
// the preparation, the page count, then the preview (read back from the viewer's PDF) or the prepared pages.
#include "BancoImpressao.h"
#include "support/TextoNoTeste.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressao2.h"
#include "printing/uNotaFiscalLayout.h"
#include "core/uSessao.h"
#include "platform/report/Export.h"
#include "platform/report/Template.h"
#include <QFile>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Fixture with one invoice, number 123 of series 1 at branch 01, but no products or items: each
// test adds its own, changes company settings, rows or layout, and then calls Abre, which reads
// them all. A change made after Abre does not reach the pages it prepared.
class NotaImpressao : public BancoImpressao {
protected:
    void LinhasDeTodoCaso() override
    {
        // The first value, COD_OP, is the key that invoices and items point to; COD_NATUREZA is
        // the code that gets printed. Operation 2 prints 5933 and operation 3 prints 933.
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP, COD_TRIB, OFORIGEM) values "
                "(1, '5102', 'Venda de mercadoria', '2', '00', '0')");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP) values "
                "(2, '5933', 'Prestação de serviço', '2')");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP) values "
                "(3, '933', 'Serviço curto', '2')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLSOBRENOME, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, "
                "CGC_CNPJ, INSCRICAO_ESTADUAL) values ('00010', 'Maria', 'Souza', 'Rua A, 10', 'Centro', 'Curitiba', "
                "'80000000', 'PR', '12.345.678/0001-90', 'ISENTO')");
        // The supplier has the same code, 00010, as the client above. The direction of the invoice
        // alone decides which of the two is printed, and the Destinatario cases rest on that.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FIE) values ('00010', 'F', "
                "'Fornecedora Ltda', 'Rua do Porto, 5', 'Santos', '111')");
        // The totals stand on the invoice row and are not derived from the items, so a test may
        // add items of any value and still find 1.234,56 in the footer. MEIMPRESSO starts as 'N',
        // the state the marking tests compare with.
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, "
                "TOTAL_DOC, TOTAL_PRODUTOS, BCI, TOTAL_ICMS, MEIMPRESSO) values (123, '1', '01', '00010', 1, "
                "'2026-12-16', 'S', 1234.56, 1234.56, 1234.56, 222.22, 'N')");
    }
    void SetUp() override
    {
        BancoImpressao::SetUp();
        EmpresaDaNota();
        // This is the default for every test of the fixture. A test that needs other lines changes
        // a copy of LayoutTeste and writes ACINF.INI again before it opens the document.
        GravaLayout("ACINF.INI", LayoutTeste());
    }
    // A form of 90 mm header, 150 mm of items and the footer below, every field at a place of its own.
    static QStringList LayoutTeste()
    {
        QStringList l = LayoutCompleto();
        l[36] = "90";
        l[37] = "150";
        for (int i = 2; i <= 35; i += 2) {
            l[i] = QString::number(5 + (i % 6) * 30);
            l[i + 1] = QString::number(10 + i * 2);
        }
        l[46] = "5";
        l[47] = "85";
        const int item[] = {38, 40, 42, 44, 48, 50, 52, 54, 56, 58};
        for (int k = 0; k < 10; ++k)
            l[item[k]] = QString::number(2 + k * 20);
        // Footer tops are measured from the top of the form, not of the footer, so they start past
        // 90 + 150 = 240. Pair 60 gets left 101 and top 245, pair 126 gets left 149 and top 278.
        for (int i = 60; i <= 127; i += 2) {
            if (i == 114)
                continue;
            l[i] = QString::number(5 + ((i / 2) % 4) * 48);
            l[i + 1] = QString::number(245 + (i - 60) / 2);
        }
        l[114] = l[115] = "0";
        return l;
    }
    void TearDown() override
    {
        // The form holds open datasets, so it has to go before the base class takes down what they
        // run on.
        f.reset();
        BancoImpressao::TearDown();
    }
    // Type "7" makes the product a service, which prints in the service block and not as an item
    // line; the default "1" makes it goods.
    void Produto(const QString& codigo, const QString& descricao, const QString& tipo = "1")
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, UNIDADE_MEDIDA) values ('" + codigo + "', '" +
                descricao + "', '" + tipo + "', 'UN')");
    }
    // The line total is computed as quantity times unit price. cfop takes the COD_OP of an
    // operation, not the printed code: "3" leads to 933. Left empty, it is stored as null.
    void Item(int seq, const QString& produto, double qtde, double unitario, const QString& romaneio = "N",
              const QString& cfop = QString())
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITROMANEIO, MEITCFOP) values "
                        "(123, '1', '00010', 1, '01', %1, '%2', %3, %4, %5, '%6', %7)")
                    .arg(seq)
                    .arg(produto)
                    .arg(qtde)
                    .arg(unitario)
                    .arg(qtde * unitario)
                    .arg(romaneio)
                    .arg(cfop.isEmpty() ? "null" : "'" + cfop + "'"));
    }
    // As the invoicing window prints: created, opened by the five keys, prepared, the page count given.
    int Abre()
    {
        f = CriarNotaFiscalImpressao();
        f->AbrirDocumento("1", "000123", "01", "1", "00010");
        const int n = f->Preparar();
        f->LimparServico();
        f->sTotalPagina = QString::number(n);
        return n;
    }
    // The page index starts at 0. The text comes from the latest prepared run, so a new Prepare
    // changes what this returns.
    QString Pagina(int i) { return f->qrNotaFiscalImpressao().Prepared().PageTexts(i).join("\n"); }
    std::unique_ptr<TfmNotaFiscalImpressao> f;
};

TEST_F(NotaImpressao, UmaPaginaNoVisualizador)
{
    Produto("P1", "Parafuso sextavado");
    Produto("P2", "Porca M8");
    // 10 x 100 plus 2.5 x 93.824 is 1000 + 234.56, which matches the 1234.56 stored on the
    // invoice.
    Item(1, "P1", 10, 100);
    Item(2, "P2", 2.5, 93.824);
    ASSERT_EQ(Abre(), 1);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Impressão de Nota Fiscal"));
    const QStringList pdf = Visualizados([this] { f->Visualizar(); });
    ASSERT_EQ(pdf.size(), 1);
    const QString t = pdf[0];
    // Several values are looked for in their printed form: the operation code 5102 as 5.102, the
    // date 2026-12-16 as 16/12/26, and the client as code, name and surname in one text.
    for (const char* parte : {"00010-Maria Souza", "Parafuso sextavado", "Porca M8", "Venda de mercadoria", "5.102",
                              "1.234,56", "222,22", "000123", "16/12/26", "Rua A, 10", "Curitiba"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(parte))) << parte << "\n" << t.toStdString();
    // one page: no page number; the preview marks nothing printed
    EXPECT_FALSE(t.contains("1/1"));
    EXPECT_EQ(Valor("select MEIMPRESSO from ACEM1401 where DOCUMENTO = 123").toString(), "N");
}

TEST_F(NotaImpressao, FormularioContinuoPagina20ItensSemTocarORomaneio)
{
    Empresa("NFCONTINUA = 'S'");
    QStringList l = LayoutTeste();
    l[240] = "2";
    l[241] = "180";
    GravaLayout("ACINF.INI", l);
    Produto("P1", "Item");
    // The index is i % 3, so item 1 gets "R", item 2 "N" and item 3 "S". Over 45 items each state
    // occurs 15 times, the counts checked after printing.
    const char* estados[] = {"S", "R", "N"};
    for (int i = 1; i <= 45; ++i)
        Item(i, "P1", i, 1, estados[i % 3]);
    ASSERT_EQ(Abre(), 3);
    f->qrNotaFiscalImpressao().Prepare();   // the output run: the page count known
    // forms of 20, 20 and 5 items; the footer values only on the last form
    auto itens = [this](int pagina) {
        // An item row prints one qrdbCodigo object, so counting them counts the items. Prepared()
        // is asked on each call, which lets the same lambda look at the second run further down.
        int n = 0;
        for (const report::PageItem& it : f->qrNotaFiscalImpressao().Prepared().Pages[size_t(pagina)].items)
            n += it.objectName == "qrdbCodigo";
        return n;
    };
    EXPECT_EQ(itens(0), 20);
    EXPECT_EQ(itens(1), 20);
    EXPECT_EQ(itens(2), 5);
    // A form that is not the last prints XXX in place of the totals, so the real amount appears
    // once, on the form that ends the invoice.
    EXPECT_TRUE(Pagina(0).contains("XXX"));
    EXPECT_FALSE(Pagina(0).contains("1.234,56"));
    EXPECT_TRUE(Pagina(2).contains("1.234,56"));
    EXPECT_TRUE(Pagina(0).contains("000123")) << "the lower number prints on every form";
    EXPECT_TRUE(Pagina(0).contains("1/3"));
    EXPECT_FALSE(Pagina(0).contains(QString::fromUtf8("Venda à Vista")));
    EXPECT_TRUE(Pagina(2).contains(QString::fromUtf8("Venda à Vista"))) << "the instalment line on the last form";
    EXPECT_TRUE(Pagina(2).contains("3/3"));
    // the packing-list states stay as they were; a second print starts from the first item again
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where MEITROMANEIO = 'S'").toInt(), 15);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where MEITROMANEIO = 'R'").toInt(), 15);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where MEITROMANEIO = 'I'").toInt(), 0);
    // Nothing in the database records which items were already printed, so the position has to be
    // reset by the report itself. Without that reset this run would not begin with 20 items again.
    f->qrNotaFiscalImpressao().Prepare();
    EXPECT_EQ(itens(0), 20);
    EXPECT_EQ(f->qrNotaFiscalImpressao().Prepared().PageCount(), 3);
}

// The handler is called directly with a made-up result, so no printer is involved. The two kinds
// that must leave 'N' go first, because the 'S' written by the Printer kind stays on the row and
// would spoil their check.
TEST_F(NotaImpressao, MarcaImpressaSoNumaImpressaoDeVerdade)
{
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    report::Report& r = f->qrNotaFiscalImpressao();
    for (auto tipo : {report::PrintResult::Kind::PdfFile, report::PrintResult::Kind::Cancelled}) {
        report::PrintResult p;
        p.kind = tipo;
        r.AfterPrint(r, p);
        EXPECT_EQ(Valor("select MEIMPRESSO from ACEM1401 where DOCUMENTO = 123").toString(), "N");
    }
    report::PrintResult p;
    p.kind = report::PrintResult::Kind::Printer;
    r.AfterPrint(r, p);
    EXPECT_EQ(Valor("select MEIMPRESSO from ACEM1401 where DOCUMENTO = 123").toString(), "S");
}

struct CasoArquivoCurto {
    const char* nome;
    int linhas;
    bool numeroPagina;   // line 240 (tolerant part)
    bool dataEmissao;    // line 359
};

class ArquivoCurto : public NotaImpressao, public ::testing::WithParamInterface<CasoArquivoCurto> {};

TEST_P(ArquivoCurto, AplicaOQueOArquivoTem)
{
    const CasoArquivoCurto& c = GetParam();
    QStringList l = LayoutTeste();
    l[240] = "5";
    l[241] = "150";
    l[359] = "20";
    l[360] = "30";
    l[361] = "8";
    l[368] = "0";
    l[0] = "0";
    // The lines are set on the full list first and cut afterwards, so the cases differ in length
    // alone.
    GravaLayout("ACINF.INI", l.mid(0, c.linhas));
    Empresa("CASASVALORUNITARIO = 3");
    Produto("P1", "Item");
    Item(1, "P1", 1, 2.5);
    Abre();
    EXPECT_EQ(f->qrNotaFiscalImpressao().FindObject("qrlaNumPag")->Enabled, c.numeroPagina);
    EXPECT_EQ(f->qrNotaFiscalImpressao().FindObject("qrlaDtEmisDia")->Enabled, c.dataEmissao);
    EXPECT_DOUBLE_EQ(f->qrNotaFiscalImpressao().FindObject("qrlaNumPag")->Left, c.numeroPagina ? 150 : 185);
    // Three decimals come from CASASVALORUNITARIO, which is applied after the layout lines.
    // Finding the mask shows that a file ending early does not stop the rest of the preparation;
    // 2.5 then prints as 2,500.
    EXPECT_EQ(f->sMascaraValorUnitario, "###,###,##0.000") << "the epilogue runs";
    EXPECT_TRUE(tela->Messages().isEmpty());
    EXPECT_TRUE(Pagina(0).contains("2,500"));
}

INSTANTIATE_TEST_SUITE_P(Casos, ArquivoCurto,
                         ::testing::Values(CasoArquivoCurto{"l300", 300, true, false},
                                           CasoArquivoCurto{"l370", 370, true, true},
                                           CasoArquivoCurto{"l371", 371, true, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A fresh install has no layout file: the first print writes the branch's file from the built-in layout (the
// form as designed), applies it without a word or an error row, and prints; the form's fields stay where the
// design puts them. A file of the user's is never replaced.
struct CasoSemLayout {
    const char* nome;
    const char* filial;        // the station's branch
    const char* escrito;       // the file the print writes
    const char* ausente;       // a file it must not write
};
class SemLayout : public NotaImpressao, public ::testing::WithParamInterface<CasoSemLayout> {};

TEST_P(SemLayout, PrimeiraImpressaoGravaOLayoutEmbutido)
{
    const CasoSemLayout& c = GetParam();
    // SetUp has written this file, so it has to go to get the state of a first print.
    QFile::remove(Pasta() + "ACINF.INI");
    Filial(c.filial);
    Produto("P1", "Parafuso sextavado");
    Item(1, "P1", 10, 100);
    ASSERT_EQ(Abre(), 1);
    ASSERT_TRUE(Existe(c.escrito));
    EXPECT_FALSE(Existe(c.ausente));
    EXPECT_EQ(Linhas(c.escrito), LayoutEmbutidoNotaFiscal());
    EXPECT_EQ(Linhas(c.escrito).size(), kLinhasLayoutNotaFiscal);
    EXPECT_TRUE(tela->Messages().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0);
    EXPECT_TRUE(Pagina(0).contains("Parafuso sextavado"));
    EXPECT_TRUE(Pagina(0).contains("1.234,56"));

    // every field where the design puts it: only what any applied file sets differs
    const std::unique_ptr<report::Report> desenho = report::Template::Load(":/impressao/qrNotaFiscalImpressao.json");
    QStringList diferentes;
    for (const auto& banda : desenho->Bands())
        for (const auto& o : banda->Objects()) {
            const report::ReportObject* a = f->qrNotaFiscalImpressao().FindObject(o->Name);
            // This has to end the test, since the pointer is used right below.
            ASSERT_NE(a, nullptr) << o->Name.toStdString();
            // Positions pass through text in the layout file, so they are compared with a small
            // tolerance and not for equality.
            const auto perto = [](double x, double y) { return std::abs(x - y) < 0.006; };
            if (!perto(a->Left, o->Left) || !perto(a->Top, o->Top) || !perto(a->Width, o->Width) ||
                !perto(a->Height, o->Height) || a->Enabled != o->Enabled)
                diferentes << o->Name;
        }
    // the quantity's width, the product CFOP switched on and the discount beside the total (one line with the
    // item total) are set by every file
    EXPECT_EQ(diferentes, (QStringList{"qrdbQtde", "qrlaCFOPProd", "qrteDesconto"}));

    // the user's own file stays
    QStringList meu = Linhas(c.escrito);
    meu[36] = "80";
    GravaLayout(c.escrito, meu);
    // The old form is destroyed before the new one is made. Assigning inside Abre alone would
    // create the second while the first still has its datasets open.
    f.reset();
    Abre();
    EXPECT_EQ(Linhas(c.escrito)[36], "80");
}

INSTANTIATE_TEST_SUITE_P(Casos, SemLayout,
                         ::testing::Values(CasoSemLayout{"matriz", "01", "ACINF.INI", "ACINF01.INI"},
                                           CasoSemLayout{"filial", "02", "ACINF02.INI", "ACINF.INI"}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Under per-document-branch layouts the files are the user's: a missing one is reported as the readers do and
// nothing is written.
TEST_F(NotaImpressao, LayoutPorFilialDoDocumentoNaoECriado)
{
    QFile::remove(Pasta() + "ACINF.INI");
    Empresa("NFDADOSRODAPE = 'I'");
    Produto("P1", "Parafuso");
    Item(1, "P1", 1, 10);
    Abre();
    EXPECT_FALSE(Existe("ACINF01.INI"));
    EXPECT_FALSE(Existe("ACINF.INI"));
    // The error may be logged more than once during a print, so the check asks for at least one
    // row.
    EXPECT_GE(ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao"), 1);
    EXPECT_TRUE(Pagina(0).contains("Parafuso"));
    tela->Clear();
}

TEST_F(NotaImpressao, LinhaRuimAvisaUmaVezEImprime)
{
    QStringList l = LayoutTeste();
    l[36] = "abc";
    GravaLayout("ACINF.INI", l);
    Produto("P1", "Parafuso");
    Item(1, "P1", 1, 10);
    Abre();
    f->Preparar();
    ASSERT_EQ(tela->Messages().size(), 1);
    EXPECT_EQ(tela->Messages()[0].text,
              QString::fromUtf8("Layout de impressão incompleto: o arquivo ") + Pasta() + "ACINF.INI" +
                  QString::fromUtf8(" não foi aplicado a partir da linha 36.\rO valor \"abc\" da linha 36 do layout não é um número."));
    EXPECT_GE(ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao"), 1);
    EXPECT_TRUE(Pagina(0).contains("Parafuso"));
}

TEST_F(NotaImpressao, CamposPersonalizados)
{
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    // The leading $ asks for the money format, which turns 1234.56 into 1.234,56. The next field
    // has no $ and comes back as plain text.
    EXPECT_EQ(f->CampoPersonalizado("$Doc.TOTAL_DOC"), "1.234,56");
    EXPECT_EQ(f->CampoPersonalizado("Cli.NOME"), "Maria");
    EXPECT_EQ(f->CampoPersonalizado("(select count(*) from ACEM14IT)"), "1") << "sub-selects stay possible";
    // The rows logged so far are counted first, so that the three refused expressions below can be
    // checked as exactly three more.
    const int antes = ErrosRegistrados("TfmNotaFiscalImpressao.CampoPersonalizado");
    // An expression with a semicolon or a comment mark is refused: the field stays empty and one
    // error row is logged for it.
    for (const char* ruim : {"Doc.TOTAL_DOC from rdb$database; delete from ACEM1401 --", "Cli.NOME -- x", "1 /* x */"})
        EXPECT_EQ(f->CampoPersonalizado(ruim), QString()) << ruim;
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalImpressao.CampoPersonalizado"), antes + 3);
    EXPECT_EQ(Valor("select count(*) from ACEM1401").toInt(), 1);
    // a free column that is no column of the table prints nothing and never reaches a statement
    EXPECT_EQ(f->ColunaLivre("ACEC1101", "DESCRICAO", false), "Item");
    EXPECT_EQ(f->ColunaLivre("ACEC1101", "DESCRICAO\" from ACEC1101 --", false), QString());
}

// Services are grouped under the code of their operation. Items 1 and 2 share operation 3 and so
// one heading, 933; item 3 has operation 2 and gets its own heading, 5933, although its product S1
// is already listed under the first.
TEST_F(NotaImpressao, ServicosNumaLinhaPorCFOP)
{
    QStringList l = LayoutTeste();
    l[278] = QString::fromUtf8("Imprimir CFOP Por Serviço");
    GravaLayout("ACINF.INI", l);
    Empresa("IMPRIMIRCOMPLPRODNF = 'S'");
    Produto("S1", "Instalação", "7");
    Produto("S2", "Manutenção", "7");
    Item(1, "S1", 1, 100, "N", "3");
    Item(2, "S2", 1, 50, "N", "3");
    Item(3, "S1", 1, 70, "N", "2");
    ASSERT_EQ(Abre(), 1);
    const QString t = Pagina(0);
    // The text "CFOP: " in front keeps this count apart from the other heading: "933 - " alone
    // would also be found inside 5933.
    EXPECT_EQ(t.count(QString::fromUtf8("CFOP: 933 - Serviço curto")), 1) << t.toStdString();
    EXPECT_EQ(t.count(QString::fromUtf8("CFOP: 5933 - Prestação de serviço")), 1);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Instalação")));
    EXPECT_TRUE(t.contains("12345")) << "the municipal registration";
    EXPECT_FALSE(t.contains("Item")) << "services never print an item line";
    // the block is emptied for the next form
    EXPECT_TRUE(f->Memo("qrmeSrvDesc").isEmpty());
}

// The second layout: the items as column lines composed at each page start, forms of PRODUTOSPORNOTAFISCAL items.
TEST_F(NotaImpressao, SegundoLayoutEmFormulariosContinuos)
{
    Empresa("NFCONTINUA = 'S', PRODUTOSPORNOTAFISCAL = 10");
    Produto("P1", "Item");
    for (int i = 1; i <= 25; ++i)
        Item(i, "P1", i, 1);
    TqrNotaFiscalImpressao2 r;
    // The keys come in another order than in the first layout: the document number leads here,
    // where the other form takes the series first. The third and fifth values are both "1" in this
    // test.
    r.AbrirDocumento("000123", "01", "1", "00010", "1");
    // This form is given its layout file explicitly, and that has to happen before Prepare
    // composes the pages.
    r.CarregarConfiguracao(Pasta() + "ACINF.INI");
    report::PreparedReport& p = r.qrNotaFiscalImpressao2().Prepare();
    ASSERT_EQ(p.PageCount(), 3);
    // In this layout a column is one object whose text holds a line per item, so the items of a
    // page are counted by splitting the quantity column. A page without that object gives an empty
    // list.
    auto linhas = [&p](int pagina) {
        for (const report::PageItem& it : p.Pages[size_t(pagina)].items)
            if (it.objectName == "qrdbQtde")
                return it.text.split('\n');
        return QStringList();
    };
    // These checks end the test on an empty list, because first() and last() below need at least
    // one element.
    ASSERT_FALSE(linhas(0).isEmpty()) << p.PageTexts(0).join("|").toStdString();
    ASSERT_FALSE(linhas(1).isEmpty() || linhas(2).isEmpty());
    // Item i has quantity i, so the quantity printed tells which item it is. 25 items in forms of
    // 10 begin at 1, 11 and 21, and the last form ends at 25.
    EXPECT_EQ(linhas(0).first(), "1");
    EXPECT_EQ(linhas(0).size(), 10);
    EXPECT_EQ(linhas(1).first(), "11");
    EXPECT_EQ(linhas(2).first(), "21");
    EXPECT_EQ(linhas(2).last(), "25");
    const QString p0 = p.PageTexts(0).join("\n"), p2 = p.PageTexts(2).join("\n");
    EXPECT_TRUE(p0.contains("XXX"));
    EXPECT_FALSE(p0.contains("1.234,56"));
    EXPECT_TRUE(p2.contains("1.234,56"));
    EXPECT_TRUE(p2.contains("Banco: ")) << "the bank line closes the complementary block";
    EXPECT_TRUE(tela->Messages().isEmpty());
}

TEST_F(NotaImpressao, InformacoesComplementares)
{
    QStringList l = LayoutTeste();
    l[137] = "Documento emitido por ME";
    l[133] = "Sim";
    l[132] = "Sim";
    l[239] = "Sim";
    GravaLayout("ACINF.INI", l);
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FNOME_FANTASIA) values ('00077', 'V', 'Joaquim Vendedor', 'Jo')");
    Executa("update ACEM1401 set OBSERVACAO_NF = 'Entregar pela manhã', VENDEDOR_DOC = '00077', COD_PEDIDO = 555");
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    const QStringList b = f->Memo("qrdbInfoComplementares");
    EXPECT_TRUE(b.contains(QString::fromUtf8("Entregar pela manhã"))) << b.join("|").toStdString();
    EXPECT_TRUE(b.contains("Pedido: 555   Vendedor: Joaquim Vendedor")) << "a trade name under 3 characters gives the name";
    EXPECT_TRUE(b.contains("Documento emitido por ME"));
    // indexOf gives -1 for a text that is not found, which would pass as "before"; the two
    // contains checks above rule that out.
    EXPECT_LT(b.indexOf("Pedido: 555   Vendedor: Joaquim Vendedor"), b.indexOf("Documento emitido por ME"));
    EXPECT_TRUE(Pagina(0).contains("Documento emitido por ME"));
}

struct CasoDestinatario {
    const char* nome;
    const char* direcao;
    const char* nomeImpresso;
    const char* cidade;
};

class Destinatario : public NotaImpressao, public ::testing::WithParamInterface<CasoDestinatario> {};

// The direction picks the table: 'S' reads the client, 'E' the supplier of the same code, and
// another letter neither. In the last case the fields come back empty and the document still
// opens.
TEST_P(Destinatario, ClienteFornecedorOuNada)
{
    const CasoDestinatario& c = GetParam();
    Executa(QString("update ACEM1401 set ENTRADA_SAIDA = '%1'").arg(c.direcao));
    Produto("P1", "Item");
    Item(1, "P1", 1, 1);
    Abre();
    // The client's name is put together from NOME and CLSOBRENOME, "Maria" and "Souza"; the
    // supplier's comes from a single column.
    EXPECT_EQ(f->quNotaFiscal.FieldByName("DESREMNOME").AsString(), QString::fromUtf8(c.nomeImpresso));
    EXPECT_EQ(f->quNotaFiscal.FieldByName("DESREMCIDADE").AsString(), QString::fromUtf8(c.cidade));
}

INSTANTIATE_TEST_SUITE_P(Casos, Destinatario,
                         ::testing::Values(CasoDestinatario{"saida", "S", "Maria Souza", "Curitiba"},
                                           CasoDestinatario{"entrada", "E", "Fornecedora Ltda", "Santos"},
                                           CasoDestinatario{"outra", "X", "", ""}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(NotaImpressao, DialogoDaImpressoraCanceladoNaoMarca)
{
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    f->Tag = 9;
    // The answer has to be waiting before Imprimir opens the dialog.
    tela->Cancel(ui::PromptKind::Printer);
    const report::PrintResult r = f->Imprimir();
    EXPECT_FALSE(r.Printed());
    // last() needs a non-empty history, so this check ends the test otherwise.
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().last().kind, ui::PromptKind::Printer);
    EXPECT_EQ(Valor("select MEIMPRESSO from ACEM1401 where DOCUMENTO = 123").toString(), "N");
}

TEST_F(NotaImpressao, PerguntaQuantidadeImpressa)
{
    Empresa("NFPERGUNTAVALORIMP = 'S'");
    Produto("P1", "Item");
    Item(1, "P1", 3, 10);
    Executa("update ACEM14IT set MEITQUANTIDADEIMPRESSA = 7");
    // The question comes up while the document is prepared, so the answer is queued before Abre.
    // "Não" to the standard quantity switches the column to MEITQUANTIDADEIMPRESSA, and the unit
    // price is worked out again from the line total, 3 x 10 = 30, over the 7 printed.
    tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8("Deseja imprimir quantidade e valor total padrão do pedido?"));
    Abre();
    EXPECT_EQ(f->qrNotaFiscalImpressao().FindObject("qrdbQtde")->DataField, "MEITQUANTIDADEIMPRESSA");
    EXPECT_TRUE(Pagina(0).contains("7"));
    EXPECT_TRUE(Pagina(0).contains("4,29")) << "30,00 / 7";
}

TEST_F(NotaImpressao, ImpostoRetidoNoRodape)
{
    QStringList l = LayoutTeste();
    l[187] = "IR:";
    l[180] = "5";
    l[181] = "285";
    GravaLayout("ACINF.INI", l);
    Executa("update AFVC0901 set OFCALCIRRF = 'R', OFIRRF = 1.5 where COD_OP = 1");
    // The amount printed is this stored one. It is not computed from the rate: 1.5% of 1234.56
    // would be 18,52, while both texts below expect 15,00.
    Executa("update ACEM1401 set MEVALORIR = 15");
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    EXPECT_EQ(f->Legenda("qrlaIR"), "IR: 15,00");
    EXPECT_DOUBLE_EQ(f->qrNotaFiscalImpressao().FindObject("qrlaIR")->Top, 285 - 240) << "a footer top";
    EXPECT_EQ(f->Memo("qrlaCofins"), QStringList{QString::fromUtf8("Retenção IRRF (1,5%):     R$ 15,00")});
    EXPECT_TRUE(Pagina(0).contains("IR: 15,00"));
}

TEST_F(NotaImpressao, ZonaFrancaEValorPorExtenso)
{
    QStringList l = LayoutTeste();
    l[227] = QString::fromUtf8("Mensagem Área de Livre Comércio - Zona Franca");
    l[146] = "190";
    l[147] = "5";
    l[148] = "80";
    GravaLayout("ACINF.INI", l);
    // The free-trade texts need a client with a Suframa number; the 10 of the next update shows up
    // as the ICMS discount line.
    Executa("update AUGC0301 set CLSUFRAMA = '998877', ESTADO = 'AM', CIDADE = 'Manaus'");
    Executa("update ACEM1401 set MEVALORDESONERACAO = 10");
    Produto("P1", "Item");
    Item(1, "P1", 1, 1234.56);
    Abre();
    const QStringList b = f->Memo("qrdbInfoComplementares");
    const QStringList esperado{QString::fromUtf8("Empresa Inscrita no Suframa nº:998877"), "Venda de mercadoria",
                               "Desconto de ICMS: R$10,00",
                               QString::fromUtf8("Isenção de ICMS cfe. Art.9 Livro I Inciso 25 do Reg.ICMS RS para os produtos para Z.F.MANAUS"),
                               "IPI suspenso conforme Art.84 Decreto 7212/2010"};
    // Each line is looked up on its own, so their order in the block is not fixed by this test.
    for (const QString& e : esperado)
        EXPECT_TRUE(b.contains(e)) << e.toStdString() << "\n" << b.join("|").toStdString();
    // the amount in words fills 400 characters with asterisks
    const QString extenso = f->NFCorrenteValorExtenso();
    EXPECT_EQ(extenso.size(), 400);
    EXPECT_TRUE(extenso.contains("REAIS"));
    EXPECT_TRUE(extenso.endsWith("*"));
    EXPECT_TRUE(f->qrNotaFiscalImpressao().FindObject("qrlaValorExtenso")->Enabled);
}

TEST_F(NotaImpressao, BlocoDeServicosAlinhadoEContatoDeEntrega)
{
    QStringList l = LayoutTeste();
    l[356] = "110";
    l[357] = "290";
    l[358] = "85";
    GravaLayout("ACINF.INI", l);
    Empresa("IMPRIMIRCOMPLPRODNF = 'S'");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANENDERECO, ANBAIRRO, ANCEP, ANCIDADE, ANUF) values "
            "(7, 'Portaria 2', 'Rua B, 20', 'Centro', '80010', 'Curitiba', 'PR')");
    Executa("update ACEM1401 set ANCODIGOENTREGA = 7");
    l[116] = "5";
    l[117] = "262";
    l[318] = "25";   // a narrow description column: the long text wraps
    GravaLayout("ACINF.INI", l);
    Produto("S1", QString("Servico de instalacao completa com ajuste fino").left(60), "7");
    Produto("S2", "Visita", "7");
    Item(1, "S1", 1, 100);
    Item(2, "S2", 1, 50);
    Executa("update ACEM14IT set DESCONTOPRODUTO = 100 where SEQUENCIA = 1");
    // These are the steps of Abre without LimparServico, which would empty the service memos that
    // are read below.
    f = CriarNotaFiscalImpressao();
    f->AbrirDocumento("1", "000123", "01", "1", "00010");
    f->Preparar();
    // the long description wraps: its values keep to its first line, blanks fill the rest, the next service
    // starts on the same line in every column
    const int linhas = f->RetornaNumeroLinhaMemo("qrmeSrvDesc");
    // The service columns are separate memos that line up by line number alone. Each one needs as
    // many lines as the wrapped description, or the values of the next service would move up
    // beside the wrong text.
    const QStringList val = f->Memo("qrmeSrvVal"), cod = f->Memo("qrmeSrvCod"), desc = f->Memo("qrmeSrvDesconto");
    EXPECT_EQ(val.size(), linhas);
    EXPECT_EQ(cod.size(), val.size());
    // The first description takes at least two lines and the second service one more, so three is
    // the least that shows the wrapping.
    ASSERT_GE(val.size(), 3);
    EXPECT_EQ(val[0], "100,00");
    EXPECT_EQ(val[1], QString());
    EXPECT_EQ(val.indexOf("50,00"), cod.indexOf("S2"));
    EXPECT_EQ(desc[0], "100,0") << "five characters";
    EXPECT_EQ(f->Memo("qrmeContatoEntrega"),
              (QStringList{"Portaria 2", QString::fromUtf8("Endereço: Rua B, 20 Bairro: Centro    CEP:80010"), "Curitiba/PR"}));
}

TEST_F(NotaImpressao, NumerosDeSerieEDescontoGeral)
{
    QStringList l = LayoutTeste();
    l[288] = "Sim";
    GravaLayout("ACINF.INI", l);
    Executa("update ACEM1401 set DESCONTO_GERAL = 34.56, MEFUNRURAL = 12.5");
    Executa("update AFVC0901 set FUNRURAL = 2.3 where COD_OP = 1");
    Produto("P1", "Motor");
    Item(1, "P1", 2, 600);
    // Both serial numbers belong to item 1, which has quantity 2, and print joined as "A1 / A2".
    // The key is the highest one so far plus 1, which also works on the empty table.
    for (const char* ns : {"A1", "A2"})
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEITSEQUENCIA, MEDOCUMENTO, MESERIE, OFCODIGO, "
                        "CLCODIGO, MELOCAL) values ((select coalesce(max(NSCODIGO), 0) + 1 from AUGC50NS), '%1', 'P1', 1, "
                        "123, '1', 1, '00010', '01')")
                    .arg(ns));
    Abre();
    const QString t = Pagina(0);
    EXPECT_TRUE(t.contains("NS: A1 / A2")) << t.toStdString();
    // the last product closes with the general discount (no values on a product line) and the Funrural line
    EXPECT_TRUE(t.contains("Desconto"));
    EXPECT_TRUE(t.contains("Funrural: R$ 12,50 2,30%."));
    EXPECT_TRUE(f->qrNotaFiscalImpressao().FindObject("qrteDesconto")->Enabled);
}

TEST_F(NotaImpressao, ReciboUsaSeuProprioLayout)
{
    // The receipt is a second invoice, number 124 of series RC. Its item is inserted by hand
    // because the Item helper writes for document 123 of series 1.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, TOTAL_DOC) "
            "values (124, 'RC', '01', '00010', 1, '2026-12-16', 'S', 50)");
    Produto("P1", "Recibo");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, QUNATIDADEPRODUTO, "
            "VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT) values (124, 'RC', '00010', 1, '01', 1, 'P1', 1, 50, 50)");
    // The file must be absent at first; otherwise the later check would not show that the print
    // created it.
    ASSERT_FALSE(Existe("ACINFR.INI"));
    f = CriarNotaFiscalImpressao();
    f->AbrirDocumento("RC", "000124", "01", "1", "00010");
    EXPECT_EQ(f->Preparar(), 1);
    EXPECT_TRUE(Existe("ACINFR.INI")) << "created from the branch's layout the first time";
    // The copy is taken from the branch's current ACINF.INI, the one SetUp wrote, and not from the
    // built-in layout.
    EXPECT_EQ(Linhas("ACINFR.INI"), LayoutTeste());
    EXPECT_TRUE(Pagina(0).contains("Recibo"));
}

} // namespace
