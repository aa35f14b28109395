// The standard order print and the quotation print, read on the engine's prepared pages: the layout the
// company options switch, the computed texts, and the printed mark of the order.
#include "BancoVendas.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasOrcamento.h"
#include "platform/report/Prepared.h"
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace {

// The items an object printed, over every page.
std::vector<report::PageItem> Impressos(report::Report& r, const QString& objeto)
{
    // Items come back page by page, in the order they were placed, so a test can index the result
    // in print order. Only the already prepared pages are read, so prepare the report before
    // calling this.
    std::vector<report::PageItem> v;
    for (const report::Page& p : r.Prepared().Pages)
        for (const report::PageItem& it : p.items)
            if (it.objectName == objeto) v.push_back(it);
    return v;
}

// Gives the text of the first occurrence. The placeholder tells an object that was not printed
// apart from one printed with an empty text, which a plain empty string would hide.
QString Texto(report::Report& r, const QString& objeto)
{
    const auto v = Impressos(r, objeto);
    return v.empty() ? QString("<não impresso>") : v.front().text;
}

// Sets up one order, 000200, with its customer and salesman but no products or items. A test adds
// those with Produto and Item, changes options with Empresa, and then builds a new report.
class ImpressaoPedido : public BancoVendas {
protected:
    QStringList LinhasFixas() const override
    {
        // M12 and D12 differ in the multiply or divide flag. The factor itself comes from
        // NO_VOLUMES of the product.
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'V', 'Carlos Vendedor')",
            "insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('M12', 'Caixa', 'M')",
            "insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('D12', 'Pacote', 'D')"};
    }
    void SetUp() override
    {
        BancoVendas::SetUp();
        // A fatal failure in the base SetUp ends just that function, so without this check the
        // inserts below would run on a database that was not set up.
        if (HasFatalFailure()) return;
        // Baseline for the tests: logo on, item code shown on the quotation, complete layout,
        // services visible. A test that depends on another value changes it before it prepares its
        // report.
        Empresa("NOME = 'Loja Modelo', CIDADE = 'Porto Alegre', ESTADO = 'RS', CABECALHO = 'S', "
                "PVQTDECONTROLE = 'N', PVCODIGOORC = 'S', PVCOMPLETO = 'C', PVOCULTARSRV = 'N'");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, ESTADO, CEP, TELEFONE1, CONTATO) "
                "values ('00001', 'Ana Souza', 'Av. Ipiranga, 100', 'Porto Alegre', 'RS', '91350000', "
                "'5133334444', 'Beto')");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, OPERACAO, "
                "FRETE, DATA_EMISSAO, VALOR_TOTAL, AUX1) values ('000200', '01', '0', '00001', '00007', '05102', "
                "'1', '2024-03-05', 100, 0)");
    }
    // The extra text is "columns=values", cut at the first equals sign. "NO_VOLUMES,
    // COD_EMB_COLECAO=12, 'M12'" adds the two names to the column list and 12, 'M12' to the
    // values, so string values need their own quotes. Stock is 100 and the unit UN, which the
    // shortage and unit tests rely on.
    void Produto(const char* codigo, const char* descricao, const QString& extra = {})
    {
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, ESTOQUE%1) values ('%2', '%3', "
                        "'UN', 100%4)")
                    .arg(extra.isEmpty() ? QString() : ", " + extra.section('=', 0, 0), codigo, descricao,
                         extra.isEmpty() ? QString() : ", " + extra.section('=', 1)));
    }
    // The price is fixed at 10, so a quantity of 23 stores a total of 230. An empty unit is stored
    // as an empty string, which makes the quotation fall back to the unit of the product. Each arg
    // call fills the lowest marker left, so the calls must follow the numbering.
    void Item(int cod, const char* codigo, double q, const char* unidade = "")
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                        "VEITUNIDADE) values ('000200', %1, '%2', %3, 10, %4, '%5')")
                    .arg(cod)
                    .arg(codigo)
                    .arg(q)
                    .arg(q * 10)
                    .arg(unidade));
    }
    // The data must be open before the pages are prepared. Properties that affect the print, such
    // as Endereco, have to be set on the report before this call.
    void Padrao(TfmVendasImpressao& r)
    {
        r.AbreDados("000200");
        r.Prepare();
    }
};

} // namespace

// 23 pieces at 10 per volume are 2.3 volumes. The field keeps the fraction and the rounding up to
// 3,00 happens in the printed text, so the two expectations differ on purpose.
TEST_F(ImpressaoPedido, VolumesComFracaoArredondamParaCima)
{
    Produto("P1", "Arruela", "NO_VOLUMES=10");
    Item(1, "P1", 23);
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_DOUBLE_EQ(r.Volumes, 2.3);
    EXPECT_EQ(Texto(r, "qrlaVolumes"), "Volume (s) : 3,00");
}

// With 'M' the quantity is multiplied, 2 x 12 = 24. With 'D' it is divided, 2 / 12 = 0.1667. A
// product without NO_VOLUMES counts as one volume whatever its quantity, so P3 with 5 pieces adds
// 1 and the second total is 1.1667.
TEST_F(ImpressaoPedido, VolumesPelaRegraDaEmbalagem)
{
    Produto("P1", "Caixa de parafusos", "NO_VOLUMES, COD_EMB_COLECAO=12, 'M12'");
    Produto("P2", "Pacote de pregos", "NO_VOLUMES, COD_EMB_COLECAO=12, 'D12'");
    Produto("P3", "Sem volumes");
    Item(1, "P1", 2);
    TfmVendasImpressao um;
    Padrao(um);
    EXPECT_DOUBLE_EQ(um.Volumes, 24);
    // Clears the first case, because the total sums the items of the order and the 24 volumes of
    // P1 would otherwise be added to the second one.
    Executa("delete from AVEC85IT");
    Item(1, "P2", 2);
    Item(2, "P3", 5);
    TfmVendasImpressao outro;
    Padrao(outro);
    EXPECT_NEAR(outro.Volumes, 2.0 / 12 + 1, 1e-9);
}

// A hidden service drops out of the printed lines and of the item count, but its weight stays in
// the total: 2 x 1.5 + 3 x 2 = 9.
TEST_F(ImpressaoPedido, ServicoOcultoNaoImprimeMasPesa)
{
    Empresa("PVOCULTARSRV = 'S'");
    Produto("S1", "Instalacao", "COM_FAB_S_FS, PESO_BRUTO='7', 1.5");
    Produto("P1", "Chapa", "PESO_BRUTO=2");
    Item(1, "S1", 2);
    Item(2, "P1", 3);
    TfmVendasImpressao r;
    Padrao(r);
    const auto descricoes = Impressos(r, "qrteDescricao");
    ASSERT_EQ(descricoes.size(), 1u);
    EXPECT_EQ(descricoes[0].text, "Chapa");
    EXPECT_EQ(Texto(r, "qrlaPesoBruto"), "Peso Bruto : 9,00");
    EXPECT_EQ(Texto(r, "qrexItens"), "1");
}

// Operation 00000 turns the observation title into the pending notice, and freight codes 1 and 2
// select sender and recipient. The update has no where clause because the fixture holds a single
// order.
TEST_F(ImpressaoPedido, PendenciaEFreteEmitente)
{
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_EQ(Texto(r, "qrteTipoFrete"), "Emitente");
    EXPECT_NE(Texto(r, "qrlaObservacao"), "PENDÊNCIA");
    Executa("update AVEC8501 set OPERACAO = '00000', FRETE = '2'");
    TfmVendasImpressao p;
    Padrao(p);
    EXPECT_EQ(Texto(p, "qrlaObservacao"), "PENDÊNCIA");
    EXPECT_EQ(Texto(p, "qrteTipoFrete"), "Destinatário");
    EXPECT_EQ(Texto(p, "qrteCEP"), "91350-000");
}

TEST_F(ImpressaoPedido, OpcoesEscondemColunas)
{
    Empresa("PVQTDECONTROLE = 'D', PVCOMPLETO = 'N', CABECALHO = 'N'");
    Produto("P1", "Chapa");
    // Stock of 1 against 5 ordered is a shortage from the start, so the missing mark in the first
    // print comes from the option and not from the quantities.
    Executa("update ACEC1101 set ESTOQUE = 1");
    Item(1, "P1", 5);
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_TRUE(Impressos(r, "qrteDesc").empty());
    EXPECT_TRUE(Impressos(r, "qrlaDescontoGeral").empty());
    EXPECT_TRUE(Impressos(r, "qrlaPesoBruto").empty());
    EXPECT_TRUE(Impressos(r, "qrimLogo").empty());
    EXPECT_TRUE(Impressos(r, "qrteMarcaEstoque").empty());
    // Turning the marking on brings the stock mark and the check shape, one per item, and takes
    // the sequence column away.
    Empresa("PVQTDEASSINALA = 'S'");
    TfmVendasImpressao a;
    Padrao(a);
    EXPECT_EQ(Texto(a, "qrteMarcaEstoque"), "*");      // 5 ordered, 1 in stock
    EXPECT_TRUE(Impressos(a, "qrteSq").empty());
    EXPECT_EQ(Impressos(a, "qrshAssinala").size(), 1u);
}

// The mark goes through the order loaded in the sales window. It is written when that order is the
// one the report was opened with, and otherwise nothing is written, to either order.
TEST_F(ImpressaoPedido, MarcaSoOPedidoCorrente)
{
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('000201', '01', '0', "
            "'00001')");
    // The window holds 000201 while the report prints 000200, so the first call to
    // MarcaPedidoImpresso must leave both orders unmarked.
    Vendas().CarregaPedidoVenda("000201");
    TfmVendasImpressao r;
    r.AbreDados("000200");
    r.MarcaPedidoImpresso();
    EXPECT_TRUE(Valor("select VEPEDIDOIMPRESSO from AVEC8501 where NUMERO_PEDIDO = '000200'").toString() != "S");
    EXPECT_TRUE(Valor("select VEPEDIDOIMPRESSO from AVEC8501 where NUMERO_PEDIDO = '000201'").toString() != "S");
    Vendas().CarregaPedidoVenda("000200");
    r.MarcaPedidoImpresso();
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO from AVEC8501 where NUMERO_PEDIDO = '000200'").toString(), "S");
    // Identifier 12 is the second copy, whose mark has its own column. The first mark was set
    // above, so the test has to read VEPEDIDOIMPRESSO2VIA to see the effect of this call.
    r.IdImpressao = "12";
    r.MarcaPedidoImpresso();
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO2VIA from AVEC8501 where NUMERO_PEDIDO = '000200'").toString(), "S");
    // the order's rules are back
    EXPECT_TRUE(bool(Vendas().quVenda.BeforePost));
    EXPECT_TRUE(bool(Vendas().quVenda.BeforeEdit));
}

// The window and the report hold the same order here, so the kind of print result is what keeps
// the mark from being written.
TEST_F(ImpressaoPedido, NaoImpressoEmPdfNaoMarca)
{
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Vendas().CarregaPedidoVenda("000200");
    TfmVendasImpressao r;
    r.AbreDados("000200");
    r.Prepare();
    report::PrintResult pdf;
    pdf.kind = report::PrintResult::Kind::PdfFile;
    r.AfterPrint(r, pdf);
    EXPECT_NE(Valor("select VEPEDIDOIMPRESSO from AVEC8501 where NUMERO_PEDIDO = '000200'").toString(), "S");
}

// ---------------------------------------------------------------- quotation

class ImpressaoOrcamento : public ImpressaoPedido {
protected:
    // The quotation has no AbreDados step and prints the order loaded in the sales window. Loading
    // it on each call lets changes made through Executa reach the next print.
    void Orcamento(TfmVendasOrcamento& r)
    {
        Vendas().CarregaPedidoVenda("000200");
        r.Prepare();
    }
};

// 'R' suppresses both the logo and the company lines, and 'D' prints both. The option is changed
// between two separate report objects, so neither print can reuse the layout of the other.
TEST_F(ImpressaoOrcamento, CabecalhoDefineLogoEDadosDaEmpresa)
{
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Empresa("CABECALHO = 'R'");
    TfmVendasOrcamento r;
    Orcamento(r);
    EXPECT_TRUE(Impressos(r, "qrimLogo").empty());
    EXPECT_TRUE(Impressos(r, "qrlaRazao").empty());
    Empresa("CABECALHO = 'D'");
    TfmVendasOrcamento d;
    Orcamento(d);
    EXPECT_EQ(Impressos(d, "qrimLogo").size(), 1u);
    EXPECT_EQ(Texto(d, "qrlaRazao"), "Razão:    Loja Modelo");
    EXPECT_EQ(Texto(d, "qrlaCidade"), "Cidade:   Porto Alegre");
}

// The unit typed on the item wins. When it is blank, the unit of the product is printed, which
// Produto stores as UN.
TEST_F(ImpressaoOrcamento, UnidadeDoItemOuDoProduto)
{
    Produto("P1", "Chapa");
    Produto("P2", "Barra");
    Item(1, "P1", 1, "CX");
    Item(2, "P2", 1, "");
    TfmVendasOrcamento r;
    Orcamento(r);
    const auto un = Impressos(r, "qrteUnidade");
    ASSERT_EQ(un.size(), 2u);
    EXPECT_EQ(un[0].text, "CX");
    EXPECT_EQ(un[1].text, "UN");
}

// Three independent rules: a zero freight in AUX1 prints no freight text, the code column and its
// title disappear together and the description moves into their place, and the date line takes the
// city of the company and the issue date of the order.
TEST_F(ImpressaoOrcamento, SemFreteSemCodigoEDataPorExtenso)
{
    Empresa("PVCODIGOORC = 'N'");
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    TfmVendasOrcamento r;
    Orcamento(r);
    EXPECT_TRUE(Impressos(r, "qrteFrete").empty());
    EXPECT_TRUE(Impressos(r, "qrteCodigo").empty());
    EXPECT_TRUE(Impressos(r, "qrlaTitCodigo").empty());
    const auto d = Impressos(r, "qrteDescricao");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_DOUBLE_EQ(d[0].rect.left(), 10 + 7.0);   // left margin + 7 mm
    EXPECT_EQ(Texto(r, "qrlaData"), "Porto Alegre, 05 de março de 2024");
    EXPECT_EQ(Texto(r, "qrlaVendedor"), "Carlos Vendedor");
    // The freight appears once its value is above zero, while the code column stays hidden because
    // the company option has not changed.
    Executa("update AVEC8501 set AUX1 = 12.5");
    TfmVendasOrcamento f;
    Orcamento(f);
    EXPECT_EQ(Texto(f, "qrteFrete"), "12,50");
    EXPECT_EQ(Impressos(f, "qrteCodigo").size(), 0u);
}

// Value 'O' selects the detailed quotation, which prints the contact of the customer and the
// checker of the order and leaves out the closing line. PVCODIGOORC is 'N' here to show that the
// detailed form overrides it.
TEST_F(ImpressaoOrcamento, DetalhadoMostraContatoEEscondeAssinatura)
{
    Empresa("PVQTDECONTROLE = 'O', PVCODIGOORC = 'N'");
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Executa("update AVEC8501 set VECONFERENTE = 'Joana'");
    TfmVendasOrcamento r;
    Orcamento(r);
    EXPECT_EQ(Texto(r, "qrlaContato"), "A/C: Beto");
    EXPECT_EQ(Texto(r, "qrlaConferente"), "Conferente Joana");
    EXPECT_TRUE(Impressos(r, "qrlaAtenciosamente").empty());
    EXPECT_EQ(Impressos(r, "qrteCodigo").size(), 1u);   // a detailed quotation always shows the code
}

// Checks the function alone, without a database. The first date shows that a one-digit day gets a
// leading zero.
TEST(LinhaDataOrcamento, MesEmPortugues)
{
    EXPECT_EQ(LinhaDataOrcamento("Porto Alegre", QDate(2024, 3, 5)), "Porto Alegre, 05 de março de 2024");
    EXPECT_EQ(LinhaDataOrcamento("Canoas", QDate(2023, 12, 31)), "Canoas, 31 de dezembro de 2023");
}

TEST_F(ImpressaoOrcamento, FotoDoProdutoSoNoItemMarcadoEComAAlturaDaFoto)
{
    Produto("P1", "Chapa");
    Produto("P2", "Barra");
    Item(1, "P1", 1);
    Item(2, "P2", 1);
    QImage foto(96, 48, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    const QString arquivo = pasta.filePath("chapa.png");
    ASSERT_TRUE(foto.save(arquivo));
    // Both products get the same picture, so the mark on the item is the one thing that can decide
    // which picture prints.
    for (const char* p : {"P1", "P2"})
        Executa(QString("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('%1', 'P', 1, '%2')")
                    .arg(p, arquivo));
    Executa("update AVEC85IT set VEITFOTO = 'S' where COD = 1");
    TfmVendasOrcamento r;
    Orcamento(r);
    const auto fotos = Impressos(r, "qrimFoto");
    ASSERT_EQ(fotos.size(), 1u);
    // The band grows with the picture: 48 pixels at 96 per inch are 48 x 25.4 / 96 = 12.7 mm.
    EXPECT_NEAR(fotos[0].rect.height(), 48 * 25.4 / 96, 0.01);
    const auto itens = Impressos(r, "qrteDescricao");
    ASSERT_EQ(itens.size(), 2u);
    // the second item starts below the picture of the first
    EXPECT_GE(itens[1].rect.top(), fotos[0].rect.bottom() - 0.01);
}

// The address of the customer block by the caller's choice, under the print option "E".
struct CasoEndereco {
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // be unique among the cases.
    const char* nome;
    // Value written to the company option VLR_MVTO. The choice of the caller counts under "E".
    const char* modo;
    const char* escolha;
    // When true, the order points to customer 00002 as its delivery place, whose address is "Rua
    // do Local".
    bool localEntrega;
    const char* esperado;
};

// The database fixture is not itself parameterised, so the parameter comes in through
// WithParamInterface.
class EnderecoDoPedido : public ImpressaoPedido, public ::testing::WithParamInterface<CasoEndereco> {};

TEST_P(EnderecoDoPedido, BlocoDoClienteMostraOEnderecoEscolhido)
{
    const CasoEndereco& c = GetParam();
    Empresa(QString("VLR_MVTO = '%1'").arg(c.modo));
    Executa("update AUGC0301 set ENDERECO_ENTREGA = 'Rua da Entrega', ENDERECO_COBRANCA = 'Rua da Cobranca'");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO) values ('00002', 'Filial Ana', 'Rua do Local')");
    if (c.localEntrega) Executa("update AVEC8501 set CODIGO_ENTREGA = '00002'");
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    TfmVendasImpressao r;
    // Set before Padrao, as the address is needed by the time the data is opened and the pages are
    // prepared. The choice contains accented text, hence the explicit UTF-8 conversion.
    r.Endereco = QString::fromUtf8(c.escolha);
    Padrao(r);
    EXPECT_EQ(Texto(r, "qrteEndereco"), c.esperado);
}

// "Pedido" uses the delivery place of the order and falls back to the registered address when
// there is none. "Cadastro" takes the registered address even if the order has a delivery place,
// and mode "N" ignores the choice altogether.
INSTANTIATE_TEST_SUITE_P(
    Casos, EnderecoDoPedido,
    ::testing::Values(CasoEndereco{"entrega", "E", "Entrega", false, "Rua da Entrega"},
                      CasoEndereco{"cobranca", "E", "Cobrança", false, "Rua da Cobranca"},
                      CasoEndereco{"pedido_com_local", "E", "Pedido", true, "Rua do Local"},
                      CasoEndereco{"pedido_sem_local", "E", "Pedido", false, "Av. Ipiranga, 100"},
                      CasoEndereco{"cadastro", "E", "Cadastro", true, "Av. Ipiranga, 100"},
                      CasoEndereco{"outro_modo_ignora_a_escolha", "N", "Entrega", false, "Av. Ipiranga, 100"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The description has three levels: the plain one of the product, the commercial one once the
// options are on, and above both the one registered for this customer. Each step adds the next
// source while the earlier ones stay in place.
TEST_F(ImpressaoPedido, CodigoEDescricaoPelasOpcoes)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, CODCABECALHO) values ('G3', 'Barras', '3')");
    Produto("P1", "Chapa", "GRUPO, OUTRO_CODIGO, PRDESCRICAOCOMERCIAL='G3', '7891234', 'Chapa Premium'");
    Item(1, "P1", 1);
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_EQ(Texto(r, "qrteCodigo"), "7891234");     // the group prints the bar code
    EXPECT_EQ(Texto(r, "qrteDescricao"), "Chapa");
    Empresa("PRSALVARDESCCOM = 'S', NFDESCRICAOALT = 'S'");
    TfmVendasImpressao comercial;
    Padrao(comercial);
    EXPECT_EQ(Texto(comercial, "qrteDescricao"), "Chapa Premium");
    // The row is tied to product P1 and to customer 00001, the customer of the order, so its text
    // replaces "Chapa Premium".
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DACODIGOEMITENTE, DAIDENTIFICADOR, DADESCRICAO) values "
            "('P1', 1, '00001', 'C', 'Chapa da Ana')");
    TfmVendasImpressao cliente;
    Padrao(cliente);
    EXPECT_EQ(Texto(cliente, "qrteDescricao"), "Chapa da Ana");
}

// An item noted as a closed collection prints normally until PVQTDECONTROLE is 'C'. The export
// name depends on the same option: empty under 'C', and customer, order number and year under 'E'.
TEST_F(ImpressaoPedido, ColecaoFechadaFicaDeForaSoComAOpcao)
{
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Item(2, "P1", 2);
    Executa("update AVEC85IT set OBS = 'COLECAO FECHADA' where COD = 2");
    TfmVendasImpressao todos;
    Padrao(todos);
    EXPECT_EQ(Impressos(todos, "qrteDescricao").size(), 2u);
    Empresa("PVQTDECONTROLE = 'C'");
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_EQ(Impressos(r, "qrteDescricao").size(), 1u);
    EXPECT_EQ(NomeExportacaoPedido("Ana", "000200", QDateTime(QDate(2024, 3, 5), QTime())), "");
    Empresa("PVQTDECONTROLE = 'E'");
    EXPECT_EQ(NomeExportacaoPedido("Ana", "000200", QDateTime(QDate(2024, 3, 5), QTime())), "Ana-000200-2024");
}

// With marking, control and location all on, the location takes over the observation column, so
// the note "sem pressa" gives way to the shelf. With control off, the location has a column of its
// own and the note is printed again.
TEST_F(ImpressaoPedido, AssinalaComControleMostraALocalizacaoNaObservacao)
{
    Empresa("PVQTDEASSINALA = 'S', PVQTDECONTROLE = 'S', PVLOCALIZACAO = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('L01', 'Prateleira A')");
    Produto("P1", "Chapa");
    Item(1, "P1", 1);
    Executa("update AVEC85IT set LECODIGO = 'L01', OBS = 'sem pressa'");
    TfmVendasImpressao r;
    Padrao(r);
    EXPECT_EQ(Texto(r, "qrlaObs"), "Localização");
    EXPECT_EQ(Texto(r, "qrteObs"), "Prateleira A");
    EXPECT_TRUE(Impressos(r, "qrteLocal").empty());
    Empresa("PVQTDECONTROLE = 'N'");
    TfmVendasImpressao s;
    Padrao(s);
    EXPECT_EQ(Texto(s, "qrlaLocal"), "Em Estoque");
    EXPECT_EQ(Texto(s, "qrteLocal"), "Prateleira A");
    EXPECT_EQ(Texto(s, "qrteObs"), "sem pressa");
}
