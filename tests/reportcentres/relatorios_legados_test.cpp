// The older order and billing report windows on real rows: the fixed-width files the outside report programs
// read, the parameter blocks after the rows, the filters of both selections and the runs of the programs.
#include "ModeloRelatorios.h"
#include "core/uJanelasModulo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "reportcentres/uArquivosParceiros.h"
#include "reportcentres/uFaturaRel.h"
#include "reportcentres/uRelatoriosLegados.h"
#include "reportcentres/uVendasRel.h"
#include "sales/uServicosVendas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <functional>
#include "platform/ui/Guard.h"
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QStringList>
#include <vector>

namespace {

using teste::SessaoCentro;

// Drives the two legacy report windows over seeded rows and compares what they leave in the
// session folder, byte position by byte position, with expected text. FixtureLegados supplies the
// rows, and the Legados fixture loads them for each test and builds a window when a test first
// asks for it. A typical test fills filters found by widget name, runs the search, generates the
// report, then reads the dump through LinhasDoArquivo and cuts it with CamposDaLinha. Outside
// programs are replaced by shell scripts that write down their arguments. Scripts and queued
// prompt answers must be in place before the call that uses them.
QStringList LinhasDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    // The last line must end in CR LF like the others, since a program reading fixed records would
    // otherwise meet a short final one. An empty file passes here and comes back as an empty list,
    // just like a file that could not be opened.
    EXPECT_TRUE(b.isEmpty() || b.endsWith("\r\n")) << caminho.toStdString();
    // Latin-1 maps one byte to one character, so the positions and sizes the tests check are byte
    // positions in the file, accented letters included.
    QStringList l = QString::fromLatin1(b).split("\r\n");
    // Splitting "a\r\n" gives "a" and an empty piece after the final break. One such piece is
    // dropped, so a deliberate blank line at the end of the file still counts.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// What the script of an outside program was given.
QString Argumentos(const QString& caminho)
{
    QFile f(caminho);
    // The marker tells a program that did not run from one run without arguments: the script's
    // echo writes at least a line break, which trims down to an empty text.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QStringLiteral("<nenhum>");
}

// The viewer is started without waiting for it.
bool Espera(const QString& caminho)
{
    // Polls for at most 100 × 50 ms, about five seconds, and stops as soon as the file is there.
    // The shell creates the file before echo writes to it, so callers may rely on its existence
    // but not yet on its content.
    for (int i = 0; i < 100 && !QFile::exists(caminho); ++i)
        QThread::msleep(50);
    return QFile::exists(caminho);
}

// A dump line cut into its fields by the field list (each value is followed by one blank).
QStringList CamposDaLinha(const QString& linha, const std::vector<CampoDump>& campos)
{
    QStringList r;
    int p = 0;
    // The cut position moves by the field's width plus its separator: a first field of type 'n'
    // covers positions 0 to 10, its blank is 11 and the next field starts at 12. Text fields take
    // their width from the list; dates and the remaining types take six.
    for (const CampoDump& c : campos) {
        // "hh:mm" is five characters, an empty time six blanks
        const int largura = c.tipo == 't' ? c.tamanho : c.tipo == 'n' ? 11 : c.tipo == 'i' ? 4
                            : c.tipo == 'h' && linha.mid(p, 6) != QString(6, ' ') ? 5 : 6;
        r << linha.mid(p, largura);
        // Checking the separator after each value names the first field whose width is off.
        // Without it one wrong width would shift the later fields and show up far from its cause.
        EXPECT_EQ(linha.mid(p + largura, 1), " ") << c.nome;
        p += largura + 1;
    }
    // The widths and separators must use up the line exactly, so a field missing from the list or
    // an extra one in the file is noticed even if the blanks happen to match.
    EXPECT_EQ(p, linha.size());
    return r;
}

QStringList FixtureLegados()
{
    QStringList l = teste::FixturePedidos();
    // Order 101 gets distinctive values that the dump test reads back. Document 501 belongs to it
    // and has items P1 and P2; document 502 belongs to order 102 and its item carries BAIXA 'C',
    // which is what the ckCancelados cases tell apart. Of the purchase orders, 902 is received in
    // full (8 of 8), so 901 is the newest one still open. Changing a date or quantity here moves
    // expected values in many tests below.
    l << "update EA set FONE = '(11) 5555-0000', CIDADE = 'SAO PAULO', ESTADO = 'SP', INSC_EST = '123' "
         "where CODIGO = '01'"
      << "update AVEC8501 set VEHORAENTREGA = '2024-03-10 14:30:00', NUMERO_O_COM = 'OC-77', AUX2 = '0', "
         "ENTREGUE = 'LIGAR ANTES', AUX1 = 12.5 where NUMERO_PEDIDO = '0000000101'"
      << "update AUGC0301 set INSCRICAO_ESTADUAL = '110.042.490.114', CIDADE_ENTREGA = "
         "'SAO BERNARDO DO CAMPO - CENTRO' where CODIGO_CLIENTE = '00001'"
      << "update AVEC85IT set DESCONTO = -1.5, AUX2 = 12.3456 where NUMERO_PEDIDO = '0000000101' and COD = 1"
      << "update AVEC85IT it set DATA_EMISSAO = (select DATA_EMISSAO from AVEC8501 p where p.NUMERO_PEDIDO = "
         "it.NUMERO_PEDIDO), VEITENTREGATOTAL = QUANTIDADE"
      << "update AVEC8501 set VEHORAENTREGA = null where NUMERO_PEDIDO = '0000000102'"
      << "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
         "VENDEDOR_DOC, TOTAL_DOC, OPERACAOP, ENTRADA_SAIDA) values (501, '1', '01', '00001', 1, '2024-03-11', "
         "'0000000101', '00010', 1000, 'NF', 'S')"
      << "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO, "
         "VENDEDOR_DOC, TOTAL_DOC, OPERACAOP, ENTRADA_SAIDA) values (502, '1', '01', '00002', 1, '2024-03-20', "
         "'0000000102', '00011', 200, 'CA', 'S')"
      << "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
         "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (501, '00001', 1, '1', 1, '01', 'P1', '2024-03-11', 10, 1000)"
      << "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
         "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT) values (501, '00001', 1, '1', 2, '01', 'P2', '2024-03-11', 5, 500)"
      << "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
         "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, BAIXA) values (502, '00002', 1, '1', 1, '01', 'P1', '2024-03-20', 2, "
         "200, 'C')"
      << "insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (900, '2024-01-05')"
      << "insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (901, '2024-02-07')"
      << "insert into ACOC8001 (NUMERO_PEDIDO, DATA_EMISSAO) values (902, '2024-02-20')"
      << "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (900, 1, 'P1', 30, 0)"
      << "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (901, 1, 'P1', 20, 5)"
      << "insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) values (902, 1, 'P1', 8, 8)";
    return l;
}

// Holds at most one window of each kind per test. The windows are owned by raw pointer and
// released in TearDown, so a test must not delete them itself.
class Legados : public SessaoCentro {
protected:
    void SetUp() override { Abre(FixtureLegados()); }
    // The windows go before the base class takes the session down, because their datasets work on
    // it. Deleting a window that was not created is harmless, as the pointer is still null. The
    // program keys are reset so that a script registered by one test is not picked up by the next.
    void TearDown() override
    {
        delete vendas;
        delete fatura;
        for (const char* p : {"Programas/Pve03", "Programas/Ver.exe", "Programas/pce03del.exe"})
            os::WriteSetting(p, QVariant());
        SessaoCentro::TearDown();
    }
    // Built on the first call and returned again afterwards, so filters set in one statement are
    // still there when the search runs in another. Tests of the other window do not pay for this
    // one.
    TfmVendasRelatorios& Vendas()
    {
        if (!vendas)
            vendas = new TfmVendasRelatorios();
        return *vendas;
    }
    TfmFaturaRelatorios& Fatura()
    {
        if (!fatura)
            fatura = new TfmFaturaRelatorios();
        return *fatura;
    }
    // Looks the widget up by object name through the whole window. The type must match too: a
    // check box or combo asked for without its template argument gives null, since masked edits
    // are the default.
    template <class W = ui::MaskEdit>
    W* V(const char* nome) { return Vendas().findChild<W*>(nome); }
    // Same lookup as V, in the billing window. Both windows have widgets with equal names, such as
    // cbRelatorio and dbgdPesq, so the helper chosen decides which one is touched.
    template <class W = ui::MaskEdit>
    W* F(const char* nome) { return Fatura().findChild<W*>(nome); }
    // An outside program: a script that leaves its arguments in a file of the program folder.
    void Programa(const QString& chave, const QString& saida)
    {
        // The key is "Programas/" plus the program name as it stands in the command line: for
        // "Pve03 /p:1" the key is Programas/Pve03 and the script receives "/p:1". The setting
        // holds the shell followed by the script, so the script needs no execute permission.
        const QString script = Pasta() + saida + ".sh";
        QFile f(script);
        // An ASSERT inside a helper leaves only the helper; the test goes on and fails later, when
        // the program turns out not to be registered.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/sh\necho \"$@\" > '" + Pasta() + saida + "'\n").toUtf8());
        f.close();
        os::WriteSetting(chave, "/bin/sh " + script);
    }
    // Rewinds first, so it gives all rows wherever the dataset stood, and leaves it past the last
    // one.
    QStringList Coluna(db::DataSet& ds, const QString& campo)
    {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).AsString();
        return r;
    }
    TfmVendasRelatorios* vendas = nullptr;
    TfmFaturaRelatorios* fatura = nullptr;
};

// Pins the field lists that the dumps and CamposDaLinha both walk. A field added or removed in the
// middle would shift the later ones for the programs that read the files.
TEST(CamposLegados, AsListasTemOsCamposEOsCalculadosNoLugar)
{
    EXPECT_EQ(CamposAvec85().size(), 114u);
    EXPECT_EQ(CamposAcem14().size(), 213u);
    EXPECT_EQ(CamposAcec11().size(), 115u);
    // The numbers count from one, while the dump tests index from zero: UltimaOC is field 105 here
    // and c[104] there. A null origem marks a field with no column of the select behind it, so its
    // value has to be filled in separately.
    const struct { const std::vector<CampoDump>* lista; int numero; const char* nome; } calculados[] = {
        {&CamposAvec85(), 61, "Documento"},         {&CamposAcem14(), 48, "TipoOperacao"},
        {&CamposAcem14(), 105, "UltimaOC"},         {&CamposAcem14(), 106, "MediaConsumo"},
        {&CamposAcem14(), 107, "Sugestao"},         {&CamposAcem14(), 180, "PrecoCustoBalanco"},
        {&CamposAcec11(), 115, "PRCUSTOINVENTARIO"},
    };
    for (const auto& c : calculados) {
        const CampoDump& d = (*c.lista)[size_t(c.numero - 1)];
        EXPECT_STREQ(d.nome, c.nome);
        EXPECT_EQ(d.origem, nullptr) << c.nome;
    }
    // The order number closes the list of 114 fields, at index 113; the dump tests find it there
    // as c[113].
    EXPECT_STREQ(CamposAvec85()[113].nome, "NUMERO_PEDIDO1");
    EXPECT_STREQ(CamposAcem14()[208].nome, "COD_PEDIDO1");
    EXPECT_TRUE(TextoBaseRelFat().startsWith("select  item.documento,"));
    EXPECT_TRUE(TfmVendasRelatorios::TextoBaseRelVenda().endsWith("where not(Item.numero_pedido is null)"));
}

TEST(CamposLegados, SaldoEListasDeCodigos)
{
    // Eleven digits, a point and two decimals. A minus sign goes in front without taking a digit,
    // so -3.456 is rounded to 3.46 and the text grows from 14 to 15 characters, unlike the 'n'
    // fields of the dumps, where the sign uses one of the eleven places.
    EXPECT_EQ(SaldoLegado(0), "00000000000.00");
    EXPECT_EQ(SaldoLegado(12.5), "00000000012.50");
    EXPECT_EQ(SaldoLegado(-3.456), "-00000000003.46");
    // A list that is already quoted comes back the same, while bare codes are trimmed and quoted
    // and the empty piece after a trailing comma is dropped.
    EXPECT_EQ(ListaCodigosLegadoSQL("'01','02'"), "'01','02'");
    EXPECT_EQ(ListaCodigosLegadoSQL("01, 02 ,"), "'01','02'");
    // Quotes inside a piece are taken out before it is quoted again, so the whole text stays one
    // literal and cannot end it early.
    EXPECT_EQ(ListaCodigosLegadoSQL("'1') or (1=1"), "'1) or (1=1'");
    // A blank list becomes one empty literal, because SQL does not accept a list with nothing
    // between its parentheses.
    EXPECT_EQ(ListaCodigosLegadoSQL(" "), "''");
}

TEST_F(Legados, OMenuAbreAsDuasJanelas)
{
    // Opening by class name fills the global window pointer. It is a different instance from the
    // one Vendas() would create, so this test goes through the global throughout.
    AbrirJanelaModulo("TfmVendasRelatorios", ModoJanela::PrimeiroUso, "Relatórios Sobre Pedidos");
    ASSERT_TRUE(fmVendasRelatorios);
    EXPECT_EQ(fmVendasRelatorios->windowTitle(), QString::fromUtf8("Relatórios de Pedidos  de Vendas"));
    EXPECT_EQ(fmVendasRelatorios->findChild<QComboBox*>("cbRelatorio")->count(), 23);
    fmVendasRelatorios->resize(1200, 760);
    // The picture is only for looking at: the result of save is not checked, so a missing folder
    // does not fail the test.
    fmVendasRelatorios->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-vendas-relatorios-antigo.png");
    fmVendasRelatorios->Close();
    AbrirJanelaModulo("TfmFaturaRelatorios", ModoJanela::PrimeiroUso, "Outros Relatórios");
    ASSERT_TRUE(fmFaturaRelatorios);
    EXPECT_EQ(fmFaturaRelatorios->windowTitle(), QString::fromUtf8("Pce03 - Relatórios de Faturamento & Estoque"));
    QComboBox* tipos = fmFaturaRelatorios->findChild<QComboBox*>("cbRelatorio");
    // The entry count guards the numbers used below, since tests and filters choose reports by
    // index. With 71 entries the last index is 70.
    EXPECT_EQ(tipos->count(), 71);
    EXPECT_EQ(tipos->itemText(70), "Arquivo NF Marcopolo v 2.3");
    EXPECT_EQ(fmFaturaRelatorios->findChild<QComboBox*>("cbOrdem")->currentIndex(), 7);
    fmFaturaRelatorios->resize(1200, 760);
    fmFaturaRelatorios->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-fatura-relatorios.png");
    fmFaturaRelatorios->Close();
}

TEST_F(Legados, APesquisaRapidaDoPedidoGravaAsLinhasEOBloco)
{
    // a text is cut to its column before its line breaks go, then filled with blanks
    Executa("update AVEC85IT set OBS = 'AB' || ascii_char(13) || ascii_char(10) || 'CDEFGHIJKLMNOPQRSTUVWXYZ0123' "
            "where NUMERO_PEDIDO = '0000000101' and COD = 1");
    // This key is not among those TearDown resets, so the test clears it itself once the run is
    // over.
    Programa("Programas/pve15", "pve15.args");
    // The report is reached through a callable that has to be filled in first; asserting it here
    // gives a readable failure instead of a call on an empty function.
    ASSERT_TRUE(ServicosVendas().RelatorioPve15);
    ServicosVendas().RelatorioPve15("0000000101");
    os::WriteSetting("Programas/pve15", QVariant());
    // An empty text means that the script ran and got no arguments. It can be read at once,
    // without Espera, because the call waits for this program.
    EXPECT_EQ(Argumentos(Pasta() + "pve15.args"), "");
    const QStringList l = LinhasDoArquivo(Pasta() + "avec85.txt");
    // Order 101 has two items, and the parameter block after the rows takes twelve lines.
    ASSERT_EQ(l.size(), 2 + 12);
    const QStringList c = CamposDaLinha(l[0], CamposAvec85());
    // Numbers are written in hundredths over eleven places without a decimal point: 12.3456 × 100
    // is 1234.56, rounded to 1235.
    EXPECT_EQ(c[0], "00000001235");                  // AUX2 12.3456
    EXPECT_EQ(c[3], "P1         ");
    EXPECT_EQ(c[4], "040324");                       // the item's issue date
    EXPECT_EQ(c[19], "100324");                      // the order's delivery date
    // The sign takes the first of the eleven places, leaving ten for the digits.
    EXPECT_EQ(c[5], "-0000000150");                  // a discount of -1.50
    EXPECT_EQ(c[8], "00000");                        // the first five characters of the order number
    // The column holds 25 characters. The cut keeps AB, the two break characters and the 21
    // letters C to W; removing the breaks leaves 23, and two blanks fill the column again.
    // Removing the breaks before the cut would have let X and Y in.
    EXPECT_EQ(c[9], "ABCDEFGHIJKLMNOPQRSTUVW  ");
    EXPECT_EQ(c[47], "110.042.490.");                // VAZIO: the customer's state registration, cut to 12
    EXPECT_EQ(c[52], "SAO BERNARDO DO CAMP");        // CIDADE_ENTREGA cut to 20
    EXPECT_EQ(c[55], "00000001250");                 // VALORFRETE
    EXPECT_EQ(c[57].trimmed(), "LIGAR ANTES");
    EXPECT_EQ(c[59].trimmed(), "OC-77");
    EXPECT_EQ(c[60], "000501");                      // the order's document
    EXPECT_EQ(c[69], "14:30");
    EXPECT_EQ(c[109], "0000");
    EXPECT_EQ(c[113], "0000000101          ");
    // The block starts right after the rows, at l[2]. Its first line has no leading "+ ", and
    // dates that were not given keep their empty mask.
    EXPECT_EQ(l[2].left(56), "Relatorio: 00 Entrega  :   /  /   a   /  /   Emissao  : ");
    EXPECT_EQ(l[3], "+ Resumido : FALSE");
    EXPECT_EQ(l[4], "+ Razao Soc: EMPRESA TESTE LTDA");
    EXPECT_EQ(l[5], "+ Fone     : (11) 5555-0000");
    EXPECT_EQ(l[8], "+ Cidade   : SAO PAULO");
    EXPECT_EQ(l[11], "+ Insc.Est.: 123");
    EXPECT_EQ(l[12], "+ CNPJ     : 12.345.678/0001-90");
    EXPECT_EQ(l[13], "+ Saldo    : 00000000000.00");
}

struct CasoFiltroVenda {
    const char* nome;
    // Pairs of edit name and the text typed into it, so a case names just the filters it needs.
    std::vector<std::pair<const char*, const char*>> edicoes;
    // Indexes for cbTipo, ComboBox1 and cbRelatorio. In a QComboBox -1 means that nothing is
    // selected, which is how a case leaves that filter out.
    int tipo, posicao, relatorio;
    QStringList itens;   // NUMERO_PEDIDO1 + CODIGO of the rows, in order
};

class FiltrosVenda : public Legados, public ::testing::WithParamInterface<CasoFiltroVenda> {};

TEST_P(FiltrosVenda, SelecionaOsItens)
{
    const CasoFiltroVenda& c = GetParam();
    for (const auto& [edit, texto] : c.edicoes)
        V(edit)->SetText(QString::fromUtf8(texto));
    V<QComboBox>("cbTipo")->setCurrentIndex(c.tipo);
    V<QComboBox>("ComboBox1")->setCurrentIndex(c.posicao);
    V<QComboBox>("cbRelatorio")->setCurrentIndex(c.relatorio);
    Vendas().RelVendasPesquisar(false);
    QStringList r;
    // There is no First() here, so the loop also relies on the search leaving its dataset on the
    // first row.
    for (db::DataSet& ds = Vendas().quRelVenda; !ds.Eof(); ds.Next())
        r << ds.FieldByName("NUMERO_PEDIDO1").AsString() + "/" + ds.FieldByName("CODIGO").AsString();
    // The comparison covers the order of the rows as well as their choice, since the outside
    // programs read them in sequence.
    EXPECT_EQ(r, c.itens) << r.join(" ").toStdString();
}

// Order 101 was issued on 4 March with delivery at 14:30, and 102 on 5 March with no delivery
// time. So 14:00 to 15:00 keeps 101 alone, and from 15:00 on nothing is left: 14:30 is too early
// and a null time matches no bound. Report 14 returns the same rows as no filter at all but with
// 101 first. In the quotes case the typed text is compared as one value and equals no customer
// code.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltrosVenda,
    ::testing::Values(
        CasoFiltroVenda{"sem_filtros", {}, -1, -1, 0, {"0000000102/P1", "0000000101/P1", "0000000101/P2"}},
        CasoFiltroVenda{"cliente", {{"Edit5", "00002"}, {"Edit6", "00002"}}, -1, -1, 0, {"0000000102/P1"}},
        CasoFiltroVenda{"emissao", {{"mdDataEmissaoInicial", "05/03/24"}, {"mdDataEmissaoFinal", "05/03/24"}}, -1, -1,
                        0, {"0000000102/P1"}},
        CasoFiltroVenda{"entregues", {}, -1, 0, 0, {"0000000101/P1", "0000000101/P2"}},
        CasoFiltroVenda{"entregue_por_quantidade", {}, -1, 2, 0, {"0000000102/P1"}},
        CasoFiltroVenda{"cancelados", {}, 4, -1, 0, {"0000000102/P1"}},
        CasoFiltroVenda{"exceto_cancelados", {}, 5, -1, 0, {"0000000101/P1", "0000000101/P2"}},
        CasoFiltroVenda{"hora_entre", {{"mdHoraIni", "14:00"}, {"mdHoraFim", "15:00"}}, -1, -1, 0,
                        {"0000000101/P1", "0000000101/P2"}},
        CasoFiltroVenda{"hora_depois", {{"mdHoraIni", "15:00"}}, -1, -1, 0, {}},
        CasoFiltroVenda{"cliente_pedido", {}, -1, -1, 14, {"0000000101/P1", "0000000101/P2", "0000000102/P1"}},
        CasoFiltroVenda{"valor_com_aspas", {{"Edit6", "0' or '1'='1"}}, -1, -1, 0, {}}),
    [](const auto& i) { return std::string(i.param.nome); });

// Each row shows the highest document of its order, the same on every item of the order and empty for an
// order with none; a document issued after a search shows at the next search.
TEST_F(Legados, DocumentoDoPedidoEOMaiorELidoACadaPesquisa)
{
    // Calls to arg fill the lowest-numbered marker first, so the document number has to be given
    // before the order number.
    const QString documento = "insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                              "COD_PEDIDO, ENTRADA_SAIDA) values (%1, '2', '01', '00001', 1, '2024-03-12', '%2', 'S')";
    // Order 101 now has documents 501, 507 and 3, added in that sequence. The highest is neither
    // the first nor the last one, so picking by position would give a wrong answer.
    Executa(documento.arg(507).arg("0000000101"));
    Executa(documento.arg(3).arg("0000000101"));
    // Order 103 gets an item but no document, to show that such an order stays in the list with an
    // empty field instead of dropping out.
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, VELOCAL, AUX2) values "
            "('0000000103', '2024-03-06', '00001', '01', '0')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
            "('0000000103', 1, 'P2', 1, 10, 10)");
    // Searches anew on each call, so the two comparisons below see what the search reads and not
    // rows kept from before.
    const auto documentos = [&] {
        Vendas().RelVendasPesquisar(false);
        QStringList r;
        for (db::DataSet& ds = Vendas().quRelVenda; !ds.Eof(); ds.Next())
            r << ds.FieldByName("NUMERO_PEDIDO1").AsString().right(3) + "=" + ds.FieldByName("Documento").AsString();
        return r;
    };
    EXPECT_EQ(documentos(), QStringList({"102=000502", "103=", "101=000507", "101=000507"}));
    Executa(documento.arg(509).arg("0000000102"));
    Executa(documento.arg(511).arg("0000000103"));
    // 102 moves from 502 to 509 and 103 from empty to 511, while 101 keeps 507 on both of its
    // items. A value remembered from the first search would fail here.
    EXPECT_EQ(documentos(), QStringList({"102=000509", "103=000511", "101=000507", "101=000507"}));
}

// The selections show money with its cents: the order list's totals and the document list's values read
// "1.000,00", never "1000".
TEST_F(Legados, AsListasMostramDinheiroComCentavos)
{
    // Demands a comma and exactly two decimals, with an optional minus for discounts: "1.000,00"
    // and "-1,50" match, "1000" and "12,5" do not.
    const QRegularExpression centavos("^-?[0-9.]+,[0-9]{2}$");
    Vendas().RelVendasPesquisar(false);
    db::DataSet& v = Vendas().quRelVenda;
    // Without this check an empty result would skip the loop and the test would pass having
    // compared nothing.
    ASSERT_FALSE(v.IsEmpty());
    for (v.First(); !v.Eof(); v.Next())
        for (const char* c : {"VALOR", "TOTAL_UNIT", "PEDVALORTOTAL", "PEDDESCONTOGERAL"})
            EXPECT_TRUE(centavos.match(v.FieldByName(c).DisplayText()).hasMatch())
                << c << ": " << v.FieldByName(c).DisplayText().toStdString();
    Fatura().bbpesqClick();
    db::DataSet& f = Fatura().quRelFat;
    // Document 501 has two items, worth 1000 and 500. Locate stops at the first match, which is
    // the one the expected item value belongs to.
    ASSERT_TRUE(f.Locate("DOCUMENTO", "501"));
    EXPECT_EQ(f.FieldByName("TOTAL_DOC").DisplayText(), "1.000,00");
    EXPECT_EQ(f.FieldByName("VALOR_TOTAL_UNIT").DisplayText(), "1.000,00");
}

// The result grids title every column with its caption, the dataset closed as the window opens and open after a
// search alike: never the select's column name.
TEST_F(Legados, AsGradesTitulamCadaColunaPeloRotulo)
{
    // Listing the grids here already creates both windows, with their datasets still closed. The
    // searches are stored as functions so that they run later, between the two passes.
    const struct {
        ui::DBGrid* grade;
        const std::vector<CampoDump>* lista;
        std::function<void()> pesquisa;
    } grades[] = {
        {V<ui::DBGrid>("dbgdPesq"), &CamposAvec85(), [this] { Vendas().RelVendasPesquisar(false); }},
        {F<ui::DBGrid>("dbgdPesq"), &CamposAcem14(), [this] { Fatura().bbpesqClick(); }},
    };
    for (const auto& g : grades) {
        ASSERT_TRUE(g.grade);
        ASSERT_GT(g.grade->ColumnCount(), 0);
        // Pass 0 looks at the closed dataset and pass 1 at the open one. Opening a dataset can
        // rebuild what the grid shows, so captions that are right before the search may be lost
        // after it.
        for (int passo = 0; passo < 2; ++passo) {
            if (passo == 1)
                g.pesquisa();
            ASSERT_EQ(g.grade->DataSet()->Active(), passo == 1);
            for (int i = 0; i < g.grade->ColumnCount(); ++i) {
                const ui::GridColumn& c = g.grade->Columns(i);
                // Column i of the grid is paired with field i of the list, so the grid has to
                // follow the list's order; the name check that follows stops the test at the first
                // mismatch.
                const CampoDump& d = (*g.lista)[size_t(i)];
                ASSERT_STREQ(c.FieldName.toUtf8().constData(), d.nome);
                ASSERT_NE(d.rotulo, nullptr) << d.nome;
                EXPECT_EQ(c.Caption(), QString::fromUtf8(d.rotulo)) << d.nome << (passo ? " (aberta)" : " (fechada)");
                // Catches a list entry whose caption merely repeats the column name, which the
                // comparison before it would accept.
                EXPECT_NE(c.Caption(), QString::fromUtf8(d.nome));
            }
        }
    }
}

TEST_F(Legados, ListaDePedidosPelaPesquisaEDuploCliqueLimpa)
{
    // The label is a button that switches the order filter from a range to a list of orders. The
    // edit for the list takes codes already in quotes.
    Vendas().Label1Click();
    EXPECT_EQ(V<QPushButton>("Label1")->text(), QString::fromUtf8("Pedidos Aleatórios"));
    EXPECT_TRUE(ui.LastMessage().startsWith("Use a pesquisa para adicionar pedidos ao filtro."));
    V("edPVAleatorio")->SetText("'0000000102'");
    Vendas().RelVendasPesquisar(false);
    EXPECT_EQ(Coluna(Vendas().quRelVenda, "NUMERO_PEDIDO1"), QStringList{"0000000102"});
    V("edPVAleatorio")->SetText("");
    V("edPVIni")->SetText("0000000101");
    V("edPVFim")->SetText("0000000101");
    Vendas().RelVendasPesquisar(false);   // an empty list: the hidden bounds still filter
    // Order 101 has two items, so its number appears twice.
    EXPECT_EQ(Coluna(Vendas().quRelVenda, "NUMERO_PEDIDO1"), (QStringList{"0000000101", "0000000101"}));
    Vendas().Label1Click();
    EXPECT_EQ(V<QPushButton>("Label1")->text(), QString::fromUtf8("Número Pedido   De"));
}

TEST_F(Legados, ConferenciaSemEmissaoNaoGravaNada)
{
    V<QComboBox>("cbRelatorio")->setCurrentIndex(18);
    Vendas().RelVendasPesquisar(false);
    // The period check comes before the dumps and stops the run with EAbort, so neither file has
    // been created when the two checks at the end look for them.
    EXPECT_THROW(Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst"), db::EAbort);
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Informe um período inicial de emissão!"));
    EXPECT_FALSE(QFile::exists(Pasta() + "avec85.txt"));
    EXPECT_FALSE(QFile::exists(Pasta() + "acem14.txt"));
}

TEST_F(Legados, ConferenciaDespejaOsDocumentosDoPeriodo)
{
    V<QComboBox>("cbRelatorio")->setCurrentIndex(18);
    V("mdDataEmissaoInicial")->SetText("01/03/24");
    V("mdDataEmissaoFinal")->SetText("15/03/24");
    Vendas().RelVendasPesquisar(false);
    // No program is registered, yet the dump can be read: the rows are written before the program
    // is looked for.
    Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", true, "COBSP1.lst");
    const QStringList l = LinhasDoArquivo(Pasta() + "acem14.txt");
    // Document 501 of 11 March falls in the period with its two items, while 502 of 20 March is
    // outside. The two lines are rows alone, with no parameter block behind them.
    ASSERT_EQ(l.size(), 2);
    const QStringList c = CamposDaLinha(l[1], CamposAcem14());
    EXPECT_EQ(c[0], "501        ");
    EXPECT_EQ(c[1], "P2         ");
    EXPECT_EQ(c[15], "0002");
    EXPECT_EQ(c[23], "110324");
    // UltimaOC holds the text that RetornarUltimaOrdemCompra returns for P2, a product without
    // purchase orders: day zero, 30 December 1899, with a two-digit year.
    EXPECT_EQ(c[104], "30/12/99");
    EXPECT_EQ(c[208], "0000000101          ");
}

TEST_F(Legados, SaldoInformadoEProgramaEVisualizador)
{
    Programa("Programas/Pve03", "pve03.args");
    Programa("Programas/Ver.exe", "ver.args");
    V<QCheckBox>("ckSaldoManual")->setChecked(true);
    V<QCheckBox>("ckResumido")->setChecked(true);
    // The manual balance is asked for during the run, so the answer has to be queued beforehand.
    // 1234.5 then appears in the last line of the block in the form SaldoLegado gives.
    ui.AnswerNumber(1234.5);
    Vendas().RelVendasPesquisar(false);
    Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst");
    const QStringList l = LinhasDoArquivo(Pasta() + "avec85.txt");
    ASSERT_EQ(l.size(), 3 + 12);
    EXPECT_EQ(l[4], "+ Resumido : TRUE");
    EXPECT_EQ(l.last(), "+ Saldo    : 00000001234.50");
    // The report program is waited for, so its arguments can be read straight away; the viewer is
    // started and left running, hence the polling for its file.
    EXPECT_EQ(Argumentos(Pasta() + "pve03.args"), "/p:1");
    EXPECT_TRUE(Espera(Pasta() + "ver.args"));
}

TEST_F(Legados, ProgramaQueNaoRodaNaoMostraListagemAntiga)
{
    Vendas().RelVendasPesquisar(false);
    // Only the viewer is registered. If the report program cannot be found the viewer must stay
    // shut, or it would show a listing from an earlier run as if it were the new one.
    Programa("Programas/Ver.exe", "ver.args");
    Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst");
    EXPECT_TRUE(ui.MessageTexts().contains(QString::fromUtf8("Não foi possível localizar \"Pve03\".")));
    EXPECT_FALSE(QFile::exists(Pasta() + "ver.args"));
    // The dump is complete all the same, with three rows and twelve block lines.
    EXPECT_EQ(LinhasDoArquivo(Pasta() + "avec85.txt").size(), 3 + 12);
}

TEST_F(Legados, SemVisualizadorOAviso)
{
    // The opposite situation: the report program runs and the viewer is the one not found. That
    // warning comes last, after the program has done its work.
    Programa("Programas/Pve03", "pve03.args");
    Vendas().RelVendasPesquisar(false);
    Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst");
    EXPECT_EQ(ui.LastMessage(),
              QString::fromUtf8("Não foi possível localizar \"Ver.exe\", o visualizador de relatórios do Morvanto 3."));
}

struct CasoFiltroFatura {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> edicoes;
    // Names of the check boxes to tick; boxes that are not listed stay as the window sets them.
    std::vector<const char*> marcados;
    int relatorio;
    QStringList itens;   // DOCUMENTO/SEQUENCIA
};

class FiltrosFatura : public Legados, public ::testing::WithParamInterface<CasoFiltroFatura> {};

TEST_P(FiltrosFatura, SelecionaOsItens)
{
    const CasoFiltroFatura& c = GetParam();
    for (const auto& [edit, texto] : c.edicoes) {
        F(edit)->setVisible(true);
        F(edit)->SetText(QString::fromUtf8(texto));
    }
    for (const char* m : c.marcados)
        F<QCheckBox>(m)->setChecked(true);
    F<QComboBox>("cbRelatorio")->setCurrentIndex(c.relatorio);
    Fatura().bbpesqClick();
    QStringList r;
    for (db::DataSet& ds = Fatura().quRelFat; !ds.Eof(); ds.Next())
        r << ds.FieldByName("DOCUMENTO").AsString() + "/" + ds.FieldByName("SEQUENCIA").AsString();
    EXPECT_EQ(r, c.itens) << r.join(" ").toStdString();
}

// Document 502 shows up only with ckCancelados ticked, because of its BAIXA 'C'. The usual order
// puts the P1 items of both documents before P2, whereas report 42 goes document by document.
// Report 12 looks further back than the typed period: 12/04 to 30/04 still finds 502 of 20 March
// but not 501 of 11 March, which fits a start moved back one month to 12/03.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltrosFatura,
    ::testing::Values(
        CasoFiltroFatura{"sem_filtros", {}, {}, 0, {"501/1", "501/2"}},
        CasoFiltroFatura{"cancelados", {}, {"ckCancelados"}, 0, {"501/1", "502/1", "501/2"}},
        CasoFiltroFatura{"produto", {{"edProdIni", "P2"}, {"edProdFim", "P2"}}, {}, 0, {"501/2"}},
        CasoFiltroFatura{"periodo", {{"meDataIni", "11/03/24"}, {"meDataFim", "11/03/24"}}, {"ckCancelados"}, 0,
                         {"501/1", "501/2"}},
        CasoFiltroFatura{"periodo_alargado", {{"meDataIni", "12/04/24"}, {"meDataFim", "30/04/24"}}, {"ckCancelados"},
                         12, {"502/1"}},
        CasoFiltroFatura{"lista_de_clientes", {{"edCliAle", "'00002'"}}, {"ckCancelados"}, 0, {"502/1"}},
        CasoFiltroFatura{"lista_com_aspas", {{"edCliAle", "'0') or ('1'='1"}}, {"ckCancelados"}, 0, {}},
        CasoFiltroFatura{"etiqueta_por_documento", {}, {"ckCancelados"}, 42, {"501/1", "501/2", "502/1"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Legados, FaturamentoGravaLinhasEBlocoEFechaAJanela)
{
    Programa("Programas/pce03del.exe", "pce03.args");
    Programa("Programas/Ver.exe", "ver.args");
    F("edProdIni")->SetText("P1");
    F("edProdFim")->SetText("P1");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(5);
    Fatura().bbpesqClick();
    Fatura().GerarRelatorioFat(false, "pce03del.exe  /p:1", false, false);
    const QStringList l = LinhasDoArquivo(Pasta() + "acem14.txt");
    // The product range leaves the P1 item of document 501, followed by a block of 24 lines, twice
    // as long as that of the order window.
    ASSERT_EQ(l.size(), 1 + 24);
    EXPECT_EQ(CamposDaLinha(l[0], CamposAcem14())[1], "P1         ");
    // The report number is the combo's index in two digits. Here the first block line does carry
    // the leading "+ ".
    EXPECT_EQ(l[1], "+ Relatorio: 05");
    EXPECT_EQ(l[3], "+ Produtos : P1 a P1");
    EXPECT_EQ(l[14], "+ Sem  IPI : FALSE");
    EXPECT_EQ(l[15], "+ Razao Soc: EMPRESA TESTE LTDA");
    EXPECT_EQ(l.last(), "+ Obs.     : ");
    EXPECT_EQ(Argumentos(Pasta() + "pce03.args"), "/p:1");
    EXPECT_TRUE(Espera(Pasta() + "ver.args"));
    EXPECT_FALSE(Fatura().isVisible());
}

// Without its outside report program a legacy window says so and stays open with what was typed in its filters,
// for Visualizar and Imprimir alike.
TEST_F(Legados, SemOProgramaAJanelaAvisaEFicaComOsFiltros)
{
    // The window and the click are kept as functions, so each window is created when its case runs
    // and stays the same one for the case after it.
    struct Caso {
        const char* nome;
        std::function<QWidget&()> janela;
        const char* filtro;
        std::function<void()> botao;
        const char* aviso;
    };
    // The return type must be spelled out: without it the lambda would return the window by value,
    // and a QWidget cannot be copied.
    const Caso casos[] = {
        {"pedidos_visualizar", [this]() -> QWidget& { return Vendas(); }, "edCodProdIni",
         [this] { Vendas().bbVisualizaClick(); }, "Não foi possível localizar \"Pve03\"."},
        {"pedidos_imprimir", [this]() -> QWidget& { return Vendas(); }, "edCodProdIni",
         [this] { Vendas().bbimprimeClick(); }, "Não foi possível localizar \"Pve03\"."},
        {"faturamento_visualizar", [this]() -> QWidget& { return Fatura(); }, "edProdIni",
         [this] { Fatura().bbVisualizaClick(); }, "Não foi possível localizar \"pce03del.exe\"."},
        {"faturamento_imprimir", [this]() -> QWidget& { return Fatura(); }, "edProdIni",
         [this] { Fatura().bbimprimeClick(); }, "Não foi possível localizar \"pce03del.exe\"."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases of a window expect the same warning, so messages from the case before are
        // dropped; otherwise the second could pass on the first one's text.
        ui.Clear();
        QWidget& janela = c.janela();
        janela.show();
        auto* filtro = janela.findChild<ui::MaskEdit*>(c.filtro);
        ASSERT_NE(filtro, nullptr);
        filtro->SetText("P1");
        ui::Guard(c.botao);
        EXPECT_TRUE(ui.MessageTexts().contains(QString::fromUtf8(c.aviso))) << ui.MessageTexts().join(" | ").toStdString();
        EXPECT_TRUE(janela.isVisible());
        // The filter text is read back after the click, since closing or resetting the window
        // would make the user type it again.
        EXPECT_EQ(filtro->Text(), "P1");
    }
}

TEST_F(Legados, CadastroDeProdutosDoGrupoComCustoDeInventario)
{
    Executa("update ACEC1101 set GRUPO = '001', PRGARANTIA = 12, PREXPORTACAO = 2.5 where CODIGO = 'P1'");
    Executa("insert into ACEC11BL (BLLOCAL, LECODIGO, BLCODIGOPRODUTO, BLDATA, BLPRECOCUSTO) values ('01', '001', 'P1', "
            "'2024-03-31', 7.25)");
    Programa("Programas/pce03del.exe", "pce03.args");
    F("edGrupoIni")->SetText("001");
    F("edGrupoFim")->SetText("001");
    // The period ends on 31 March, the date of the inventory row added above, and that row's cost
    // of 7.25 is what the last field has to show.
    F("meDataIni")->SetText("01/03/24");
    F("meDataFim")->SetText("31/03/24");
    F<QCheckBox>("ckInventario")->setChecked(true);
    F<QComboBox>("cbRelatorio")->setCurrentIndex(66);
    Fatura().bbpesqClick();
    Fatura().GerarRelatorioFat(false, "pce03del.exe  /p:1", true, false);
    const QStringList l = LinhasDoArquivo(Pasta() + "acec11.txt");
    ASSERT_EQ(l.size(), 1);
    const QStringList c = CamposDaLinha(l[0], CamposAcec11());
    EXPECT_EQ(c[0], "P1         ");
    // Whole numbers take four digits without decimals, so 12 is "0012", while the amounts around
    // it are written in hundredths over eleven.
    EXPECT_EQ(c[61], "0012");
    EXPECT_EQ(c[83], "00000000250");   // the export tax, a number with its cents
    // Index 114 is PRCUSTOINVENTARIO, one of the fields without a column in the select: 7.25
    // becomes 725.
    EXPECT_EQ(c[114], "00000000725");
}

TEST_F(Legados, UltimaOrdemDeCompraNaoRecebida)
{
    double quantidade = -1;
    // Order 902 is the newest but fully received, so 901 of 7 February is chosen over 900 of
    // January. The quantity handed back is the 20 ordered, not the 15 still to come.
    EXPECT_EQ(Fatura().RetornarUltimaOrdemCompra("P1", quantidade), "07/02/24");
    EXPECT_EQ(quantidade, 20);
    // A product with no open order gives day zero and sets the quantity to 0, so callers cannot
    // take the date text alone as proof of an order.
    EXPECT_EQ(Fatura().RetornarUltimaOrdemCompra("P2", quantidade), "30/12/99");
    EXPECT_EQ(quantidade, 0);
    quantidade = 5;
    // An empty product code returns an empty text and leaves the caller's variable alone, so the 5
    // survives. Whoever passes one must have set the quantity beforehand.
    EXPECT_EQ(Fatura().RetornarUltimaOrdemCompra("", quantidade), "");
    EXPECT_EQ(quantidade, 5);
}

TEST_F(Legados, ImpressaoRapidaDoDocumento)
{
    Programa("Programas/ruv52", "ruv52.args");
    Executa("update EA set VLR_MVTO = 'A' where CODIGO = '01'");
    // The company dataset already holds its row in memory; without closing and opening it again
    // the update just made would not be seen.
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    ImprimirFaturamentoRapido("501", "1", "1");
    const QStringList l = LinhasDoArquivo(Pasta() + "acem14.txt");
    // Both items of document 501 followed by the 24 block lines, the same layout the billing
    // window writes.
    ASSERT_EQ(l.size(), 2 + 24);
    EXPECT_EQ(Argumentos(Pasta() + "ruv52.args"), "");
}

} // namespace

namespace {

TEST_F(Legados, NiveisDeEstoqueParaOFornecedor)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE, GRUPO) values ('12345678.9', "
            "'PARAFUSO', 'PC', 12.5, '002')");
    Executa("update EA set UGCODIGOFORNECEDOR = '7' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    F<QComboBox>("cbRelatorio")->setCurrentIndex(55);
    // The date asked for goes into both the file name and the first record, so it must be queued
    // before the click.
    ui.AnswerDate(QDate(2024, 3, 5));
    Fatura().bbVisualizaClick();
    // The name is the supplier code in three digits and the date as ddmmyyyy: 7 and 5 March 2024
    // give 007 and 05032024.
    const QStringList l = LinhasDoArquivo(Pasta() + "00705032024.txt");
    ASSERT_EQ(l.size(), 2);
    // A leading 0, the date, the supplier code, the number of product lines in five digits and a
    // closing C. The count of one is the product inserted above.
    EXPECT_EQ(l[0], "00503202400700001C");
    // The point is dropped from the product code, so 12345678.9 becomes 123456789, and the stock
    // of 12.5 is written without a decimal point as well.
    EXPECT_EQ(l[1], "1123456789PARAFUSO                                PC00000012500000000000               00");
    EXPECT_EQ(ui.LastMessage(), "Operação efetuada com sucesso! Arquivo gerado " + Pasta() + "00705032024.txt");

    ui.Cancel(ui::PromptKind::Date);
    F("edGrupoIni")->SetText("001");
    F("edGrupoFim")->SetText("001");
    Fatura().bbimprimeClick();   // no product of the group has stock
    // Cancelling the date does not stop the file: eight zeros take its place in the name and in
    // the record. With no product to list the count is 00000 and the first record stands alone.
    EXPECT_EQ(LinhasDoArquivo(Pasta() + "00700000000.txt"), QStringList{"00000000000700000C"});
}

TEST_F(Legados, ArquivoBussCarDosDocumentos)
{
    F("edDocIni")->SetText("501");
    F("edDocFim")->SetText("501");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(68);
    // One text is asked for per item, so two are queued in item order; they open the two D lines.
    ui.AnswerText("BC-1").AnswerText("BC-2");
    Fatura().bbVisualizaClick();
    const QString arquivo = Pasta() + "EMPRESA 11032024.txt";
    const QStringList l = LinhasDoArquivo(arquivo);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].size(), 290);
    // The record letter, document 501 in eight digits, series 1 filled with blanks to three places
    // and the date of the document.
    EXPECT_EQ(l[0].left(20), "C000005011  11032024");
    // The document total of 1000.00 in hundredths over twelve digits.
    EXPECT_EQ(l[0].mid(24, 12), "000000100000");
    // The company's CNPJ with its punctuation removed, leaving fourteen digits.
    EXPECT_EQ(l[0].mid(84, 14), "12345678000190");
    EXPECT_EQ(l[1].size(), 131);
    EXPECT_EQ(l[1].left(21), "DBC-1            PC  ");
    EXPECT_EQ(l[1].mid(21, 11), "00000001000");
    EXPECT_EQ(l[1].mid(76, 12), "0000000101  ");
    EXPECT_EQ(l[2].left(5), "DBC-2");
    EXPECT_EQ(ui.LastMessage(), "Operação efetuada com sucesso! Arquivo gerado " + arquivo);
}

TEST(ArquivosParceiros, RegistroENomeSeguro)
{
    // Type 't' fills with blanks on the right or cuts, so AB takes four places and ABCDEF becomes
    // ABC. Type 'n' fills with zeros on the left. Type 'v' writes hundredths and leaves the sign
    // out: -1.505 gives 000151 and 12.344 gives 001234.
    EXPECT_EQ(MontaRegistro({{"C", 1, 'f'}, {"AB", 4, 't'}, {"ABCDEF", 3, 't'}, {42, 5, 'n'}, {-1.505, 6, 'v'},
                             {12.344, 6, 'v'}}),
              "CAB  ABC00042000151001234");
    // Characters that cannot stand in a file name turn into underscores one for one, while blanks
    // stay, the trailing one included.
    EXPECT_EQ(NomeArquivoSeguro("A/B:C*D "), "A_B_C_D ");
    // The folder comes back with exactly one slash at its end, so callers can append a file name
    // directly. A blank setting falls back to the system folder.
    EXPECT_EQ(PastaSaida("relatorios/saida"), "relatorios/saida/");
    EXPECT_EQ(PastaSaida("relatorios/saida/"), "relatorios/saida/");
    EXPECT_EQ(PastaSaida("  "), sCaminhoSistema);
}

} // namespace

namespace {

TEST_F(Legados, ArquivoNotaMarcopolo)
{
    Executa("update ACEM1401 set TAB_VENC = '01', TOTAL_PRODUTOS = 1500, BCI = 1500, TOTAL_ICMS = 270 "
            "where DOCUMENTO = 501");
    Executa("update AFVT0101 set TVARQCONDICAO = 'Z001' where CODIGO = '01'");
    Executa("update AUGC0301 set CLARQCENTRO = 'CF10' where CODIGO_CLIENTE = '00001'");
    Executa("update ACEC1101 set PRARQUNIDADE = 'PC', PRARQIMPOSTO = '01', PRARQGRUPO = 'G1'");
    Executa("update ACEM14IT set VALOR_UNITARIOPRODUTO = 100, MEITNUMEROSERIE = 'NS-1' where DOCUMENTO = 501 "
            "and SEQUENCIA = 1");
    // One call to arg replaces every occurrence of the marker, so the same digit becomes the
    // instalment number and the end of the due date: 11 and 12 April.
    for (const char* s : {"1", "2"})
        Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                        "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('00001', '000501', %1, '01', '2024-04-1%1', 500)")
                    .arg(s));
    F("edDocIni")->SetText("501");
    F("edDocFim")->SetText("501");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(69);
    F("edArqCodigoFornecedor")->SetText("F123");
    // Each item asks for a number and then a text. An empty text keeps the product's own code, P1,
    // while "MP-P2" takes the place of P2 in the second item's record.
    ui.AnswerNumber(10).AnswerText("").AnswerNumber(20).AnswerText("MP-P2");
    Fatura().bbVisualizaClick();
    const QString arquivo = Pasta() + "MP0000501.txt";
    EXPECT_EQ(ui.LastMessage(), "Operação efetuada com sucesso! Arquivo gerado " + arquivo);
    const QStringList l = LinhasDoArquivo(arquivo);
    // One 000 record, one 001, a 002 for each of the two items, a 003 for each of the two
    // instalments and the closing 999.
    ASSERT_EQ(l.size(), 7);
    EXPECT_TRUE(l[0].startsWith("000F12312345678000190")) << l[0].toStdString();
    EXPECT_TRUE(l[0].endsWith("0001"));
    EXPECT_EQ(l[1].size(), 180);
    EXPECT_EQ(l[1].left(47), "00100000000000000BRCFCF100000000501NFF111032024");
    EXPECT_EQ(l[1].right(8), "00020002");
    EXPECT_EQ(l[2].size(), 207);
    // Document in ten digits, NFF and the series, the item's serial number filled to ten places
    // and the number answered at the prompt in five digits.
    EXPECT_EQ(l[2].mid(3, 29), "0000000501NFF1NS-1      00010");
    EXPECT_EQ(l[2].mid(32, 18), "P1                ");
    EXPECT_EQ(l[2].mid(128, 14), "00100000010000");   // factor "001", the unit price 100.00
    EXPECT_EQ(l[3].mid(32, 18), "MP-P2             ");
    EXPECT_EQ(l[3].mid(27, 5), "00020");
    // Sorted before comparing, so the test demands both instalments without fixing which one comes
    // first. Each holds the document, the due date as ddmmyyyy and 500.00 in hundredths.
    QStringList parcelas{l[4], l[5]};
    parcelas.sort();
    EXPECT_EQ(parcelas, (QStringList{"0030000000501NFF11104202400000050000", "0030000000501NFF11204202400000050000"}));
    // The closing record counts the lines of the file in ten digits, itself included: seven.
    EXPECT_EQ(l[6], "9990000000007");
}

} // namespace

namespace {

struct CasoEtiqueta {
    const char* nome;
    int relatorio;
    const char* resposta;             // "Kanban" or "O.C."
    std::vector<double> numeros;      // answers to the label prompts of the first item; then a cancel
    const char* etiquetas;            // the ten label fields of the first item
    const char* quantidadeOC;         // field 18
};

class EtiquetasMarcopolo : public Legados, public ::testing::WithParamInterface<CasoEtiqueta> {};

TEST_P(EtiquetasMarcopolo, CamposDasEtiquetas)
{
    const CasoEtiqueta& c = GetParam();
    F("edDocIni")->SetText("501");
    F("edDocFim")->SetText("501");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(c.relatorio);
    // Answers are queued in the order of the prompts: the kind of label, the first item's text,
    // then its quantities.
    ui.AnswerQuestion(c.resposta).AnswerText("");
    for (double n : c.numeros)
        ui.AnswerNumber(n);
    // Report 53 goes on asking for quantities until one prompt is cancelled, so the first item
    // needs a cancel after its numbers. Report 42 asks for one quantity, and an extra cancel would
    // be left over for the next item.
    if (c.relatorio == 53)
        ui.Cancel(ui::PromptKind::Number);
    ui.AnswerText("").Cancel(ui::PromptKind::Number);
    Fatura().bbVisualizaClick();
    const QStringList l = LinhasDoArquivo(Pasta() + "MP0000501.txt");
    ASSERT_EQ(l.size(), 5);
    EXPECT_TRUE(l[0].startsWith("00")) << l[0].toStdString();
    EXPECT_TRUE(l[1].startsWith("0100000501") || l[1].startsWith("010")) << l[1].toStdString();
    EXPECT_EQ(l[2].size(), 346);
    EXPECT_EQ(l[2].left(14), "0200005011 001");
    // Ten label fields of eleven characters side by side, 110 in all. The order quantity follows
    // directly, at 118 + 110 = 228.
    EXPECT_EQ(l[2].mid(118, 110), QString::fromLatin1(c.etiquetas));
    EXPECT_EQ(l[2].mid(228, 7), QString::fromLatin1(c.quantidadeOC));
    // Record type 04 and the number of lines in four digits, this one included.
    EXPECT_EQ(l[4], "040005");
}

// The ten label fields when no quantity was given, as happens when the first prompt is cancelled.
const char* const kZeros10 = "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000";

// A Kanban label is "29" plus the quantity in hundredths over nine digits: 45 gives 29000004500,
// and 1 and 2 fill the first two fields. With "O.C." the first field starts with two blanks and
// holds no quantity; the 123 goes whole into the separate seven-digit field, which stays at zero
// for Kanban.
INSTANTIATE_TEST_SUITE_P(
    Casos, EtiquetasMarcopolo,
    ::testing::Values(
        CasoEtiqueta{"oc_uma", 42, "O.C.", {123}, "  000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "0000123"},
        CasoEtiqueta{"kanban_uma", 42, "Kanban", {45}, "29000004500000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "0000000"},
        CasoEtiqueta{"kanban_varias", 53, "Kanban", {1, 2}, "29000000100290000002000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "0000000"},
        CasoEtiqueta{"cancela_a_primeira", 53, "Kanban", {}, kZeros10, "0000000"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace

namespace {

TEST_F(Legados, QuantidadeVendidaDespejaCotacoesEMeses)
{
    // A month on each side of the period is added, so the single line expected for March shows
    // that both ends of the range are applied.
    for (const char* m : {"202402", "202403", "202404"})
        Executa(QString("insert into AGPC7601 (ANO_MES, MOEDA) values ('%1', 'R$')").arg(m));
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, VALOR, QUANTIDADE, DATA_EMISSAO) values ('P1', 1, "
            "'0000000101', 100, 3, '2024-03-04')");
    // Issued in April and therefore outside the period; it must not reach avec85lx.txt.
    Executa("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, VALOR, QUANTIDADE, DATA_EMISSAO) values ('P2', 2, "
            "'0000000101', 10, 1, '2024-04-04')");
    Programa("Programas/Pve03", "pve03.args");
    V<QComboBox>("cbRelatorio")->setCurrentIndex(17);
    V("mdDataEmissaoInicial")->SetText("01/03/24");
    V("mdDataEmissaoFinal")->SetText("31/03/24");
    Vendas().RelVendasPesquisar(false);
    Vendas().GerarRelatorioPedVendas(false, "Pve03 /p:1", true, "COBSP1.lst");
    EXPECT_EQ(LinhasDoArquivo(Pasta() + "acec11.txt").size(), 2);
    const QStringList cotacoes = LinhasDoArquivo(Pasta() + "avec85lx.txt");
    ASSERT_EQ(cotacoes.size(), 1);
    // The code fills eleven places and its separator, then come the item number in four digits and
    // the order number.
    EXPECT_TRUE(cotacoes[0].startsWith("P1          0001 0000000101")) << cotacoes[0].toStdString();
    EXPECT_TRUE(cotacoes[0].contains("PARAFUSO")) << cotacoes[0].toStdString();
    const QStringList meses = LinhasDoArquivo(Pasta() + "agpc7601.txt");
    ASSERT_EQ(meses.size(), 1);
    EXPECT_TRUE(meses[0].startsWith("202403")) << meses[0].toStdString();
    // The extra files come on top of the usual order dump, which still has its three rows and its
    // block.
    EXPECT_EQ(LinhasDoArquivo(Pasta() + "avec85.txt").size(), 3 + 12);
}

TEST_F(Legados, FaturamentoComissoesEscreveOsPedidosEDiarioChamaOCaixa)
{
    // Has to exist before the reports run, because it is what collects the calls made to the
    // sibling modules.
    siblings::Recorder gravador;
    Programa("Programas/pce03del.exe", "pce03.args");
    F("meDataIni")->SetText("05/03/24");
    F("meDataFim")->SetText("31/03/24");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(10);
    Fatura().bbpesqClick();
    Fatura().GerarRelatorioFat(false, "pce03del.exe  /p:1", true, false);
    const QStringList pedidos = LinhasDoArquivo(Pasta() + "avec85.txt");
    // Order 102 was issued on 5 March, the first day of the range, so the start counts as inside;
    // 101, of 4 March, is left out.
    ASSERT_EQ(pedidos.size(), 1);   // the items issued in the movement range, without a block
    EXPECT_EQ(CamposDaLinha(pedidos[0], CamposAvec85())[113], "0000000102          ");
    EXPECT_TRUE(gravador.Calls().isEmpty());

    F<QComboBox>("cbRelatorio")->setCurrentIndex(61);
    // Uses the rows of the search made for report 10; changing the combo is enough to switch what
    // is generated.
    Fatura().GerarRelatorioFat(false, "pce03del.exe  /p:1", true, false);
    const auto receber = gravador.CallsOf("Mor3Cxa70", "AbrirReceberRelatorioGeraTexto");
    ASSERT_EQ(receber.size(), 1);
    // The dates are handed over as typed, as text, behind two empty arguments; the payables call
    // must come once as well.
    EXPECT_EQ(receber[0].args, (QVariantList{"", "", "05/03/24", "31/03/24"}));
    EXPECT_EQ(gravador.CallsOf("Mor3Cxa70", "AbrirPagarRelatorioGeraTexto").size(), 1);
}

TEST_F(Legados, CurvaComSugestaoPreencheUltimaOrdem)
{
    F("edProdIni")->SetText("P1");
    F("edProdFim")->SetText("P1");
    F("meDataIni")->SetText("01/03/24");
    F("meDataFim")->SetText("31/03/24");
    F<QComboBox>("cbRelatorio")->setCurrentIndex(47);
    Fatura().bbpesqClick();
    Programa("Programas/pce03del.exe", "pce03.args");
    Fatura().GerarRelatorioFat(false, "pce03del.exe  /p:1", true, false);
    const QStringList l = LinhasDoArquivo(Pasta() + "acem14.txt");
    ASSERT_EQ(l.size(), 1 + 24);
    const QStringList c = CamposDaLinha(l[0], CamposAcem14());
    // For this report the last open purchase order is filled in: the date and the 20 that
    // RetornarUltimaOrdemCompra gives for P1, the latter as 2000 hundredths.
    EXPECT_EQ(c[104], "07/02/24");
    EXPECT_EQ(c[106], "00000002000");
}

} // namespace

namespace {

TEST_F(Legados, ArquivoComilComPrecoAbaixoDeUm)
{
    Executa("update ACEM1401 set TAB_VENC = '01', TOTAL_PRODUTOS = 1.7 where DOCUMENTO = 501");
    Executa("update AFVT0101 set TVARQCONDICAO = 'Z001' where CODIGO = '01'");
    Executa("update AUGC0301 set CLARQCENTRO = 'MP01' where CODIGO_CLIENTE = '00001'");
    Executa("update ACEC1101 set PRARQUNIDADE = 'PC', PRARQIMPOSTO = '01', PRARQGRUPO = 'G1'");
    Executa("update ACEM14IT set VALOR_UNITARIOPRODUTO = 0.85, QUNATIDADEPRODUTO = 2 where DOCUMENTO = 501 "
            "and SEQUENCIA = 1");
    F("edDocIni")->SetText("501");
    F("edDocFim")->SetText("501");
    // Limits the document to P1, so a single item record is written and one pair of prompt answers
    // is enough.
    F("edProdIni")->SetText("P1");
    F("edProdFim")->SetText("P1");
    Fatura().bbpesqClick();
    F<QComboBox>("cbRelatorio")->setCurrentIndex(60);
    F("edArqCodigoFornecedor")->SetText("C9");
    ui.AnswerNumber(1).AnswerText("");
    Fatura().bbVisualizaClick();
    const QStringList l = LinhasDoArquivo(Pasta() + "MP0000501.txt");
    // Records 000, 001, 002 and 999. There are no 003 records, as this test adds no instalments.
    ASSERT_EQ(l.size(), 4);
    // "BR" followed by the first two letters of the customer's CLARQCENTRO, here MP01.
    EXPECT_EQ(l[1].mid(17, 4), "BRMP");
    EXPECT_EQ(l[1].mid(55, 13), "0000000000170");   // the products' total
    EXPECT_EQ(l[2].mid(103, 11), "00000002000");     // quantity ×1000
    // 0.85 × 10000 is 8500. Read with two decimals that is 85.00, the price of the 100 units the
    // factor states, which keeps more precision for small prices than a factor of 001.
    EXPECT_EQ(l[2].mid(128, 14), "10000000008500");  // factor "100", the price ×10000
    // The line total uses the real quantity and not the factor: 2 × 0.85 = 1.70, or 170
    // hundredths.
    EXPECT_EQ(l[2].mid(142, 11), "00000000170");     // quantity × price ×100
    EXPECT_EQ(l[3], "9990000000004");
}

} // namespace
